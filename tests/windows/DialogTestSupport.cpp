#include "windows/DialogTestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QEvent>
#include <QtTest/QtTest>

#include <QLabel>

#include "core/workflow/DataBoxes.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::test {

namespace {

// The pointers are kept as they are by the window factories, so they must outlive the harness, as
// string literals do.
struct BoxSpec {
    const char* name;
    const char* buttons;
};

// The data boxes the dialog tests write into, with their step-button arrays.
constexpr BoxSpec kBoxes[] = {
    {"frmCGC", "cmdCGCAltera"},   {"frmCCC", "cmdCCCAltera"},     {"frmA", "cmdAAltera"},
    {"frmAGM", "cmdAGMAltera"},   {"frmJDR0", "cmdJDRAltera"},    {"frmJDR2", "cmdJDRAltera"},
    {"frmJDR3", "cmdJDRAltera"},  {"frmJDR4", "cmdJDRAltera"},    {"frmJDR6", "cmdJDRAltera"},
    {"frmJDRVB1", "cmdJDRAltera"}, {"frmJDRVB2", "cmdJDRAltera"}, {"frmJDR", "cmdJDRAltera"},
    {"frmDCE", "cmdDCEAltera"},   {"frmTOL", "cmdTOLAltera"},     {"frmD", "cmdDAltera"},
    {"frmAng", "cmdAngAltera"},   {"frmDesloc", "cmdDeslocAltera"}, {"frmRecobrim", "cmdRecobrimAltera"},
    {"frmAjuste", "cmdAjusteAltera"}, {"frmJogo", "cmdJogoAltera"}, {"frmEspes", "cmdEspesAltera"},
    {"frmW", "cmdWAltera"},       {"frmM", "cmdMAltera"},         {"frmDes", "cmdDesAltera"},
    {"frmPermuta", "cmdPermutaAltera"}, {"frmTempo", "cmdTempoAltera"},
};

// Label i and button i share a row: index 3 puts both at 765, the button ending at 2415 and the
// label starting at 2475.
class TestDataBox : public ui::Window {
public:
    TestDataBox(const char* name, const char* buttons) : Window(QString::fromUtf8(name))
    {
        std::vector<ui::ControlSpec> specs;
        for (int i = 0; i <= 40; ++i)
            specs.push_back({ui::ControlKind::Label, "lblCxDados", i, "", 2475, 255 * i, 1455, 255});
        for (int i = 0; i <= 27; ++i)
            specs.push_back({ui::ControlKind::Button, buttons, i, "", 0, 255 * i, 2415, 255});
        buildControls(specs);
        // Every button starts disabled, so one found enabled later was enabled by the code under
        // test.
        for (int i = 0; i <= 27; ++i)
            control(QString::fromUtf8(buttons), i)->setEnabled(false);
    }
};

} // namespace

ui::Window* showActive(const QString& name)
{
    ui::Window* w = ui::WindowRegistry::instance().show(name);
    // A window that show() leaves hidden is returned without being activated; null is passed on
    // too.
    if (w && w->isVisible())
        ativaJanela(w);
    return w;
}

ui::InputDialog* showDialog(const char* name)
{
    // The cast is unchecked: the name must belong to an input dialog.
    return static_cast<ui::InputDialog*>(showActive(QString::fromUtf8(name)));
}

QString dataBoxLabel(const char* box, int label)
{
    return rotuloCaixa(box, label);  // as the user sees it: a hidden label's text is marked
}

void boxAfterItsTable(const char* box)
{
    const workflow::DataBoxDesign* d = workflow::dataBoxDesign(box);
    ui::Window* w = ui::WindowRegistry::instance().get(QString::fromUtf8(box));
    QVERIFY2(d && w && d->tableButton >= 0, box);
    // Both loops start at the table's own entry and run to the end of the design's lists.
    for (int i = d->tableButton; i < static_cast<int>(d->buttons.size()); ++i)
        w->control(QString::fromUtf8(d->buttonArray), i)->show();
    for (int i = d->tableLabel; i < static_cast<int>(d->labels.size()); ++i)
        w->label("lblCxDados", i)->show();
}

bool dataBoxButtonEnabled(const char* box, const char* buttons, int button)
{
    ui::Window* w = ui::WindowRegistry::instance().find(QString::fromUtf8(box));
    // find() here, against get() in the caption reader: asking for the state does not load the
    // box.
    return w && w->control(QString::fromUtf8(buttons), button)->isEnabled();
}

QString dataBoxButtonCaption(const char* box, const char* buttons, int button)
{
    ui::Window* w = ui::WindowRegistry::instance().get(QString::fromUtf8(box));
    auto* b = w ? qobject_cast<QAbstractButton*>(w->control(QString::fromUtf8(buttons), button)) : nullptr;
    return b ? b->text() : QString();
}

void unloadNow(const char* name)
{
    ui::WindowRegistry::instance().unload(QString::fromUtf8(name));
    // Deferred deletions otherwise wait for the event loop; the null receiver flushes those of all
    // objects, not just this window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void typeInto(ui::InputDialog* dialog, int field, const char* text)
{
    QVERIFY2(dialog && dialog->field(field), text);
    if (*text)
        digitaEm(dialog->field(field), QString::fromUtf8(text));
    else
        clica(dialog->field(field));  // nothing typed: the click alone (a refusal may keep the focus where it was)
}

// The links are copied before the body overwrites them.
DialogHarness::DialogHarness() : saved_(ui::links::current())
{
    auto& l = ui::links::current();
    l.callRouter = [this](const char* router, int step) {
        routerCalls << QString("%1 %2").arg(QString::fromUtf8(router)).arg(step);
    };
    l.focusDataBox = [this] { ++dataBoxFocused; };
    l.unloadInputWindows = [this] { ++inputWindowsUnloaded; };
    auto& r = ui::WindowRegistry::instance();
    for (const BoxSpec& b : kBoxes) {
        const QString name = QString::fromUtf8(b.name);
        // A name already taken keeps its window and stays out of registered_, so the destructor
        // unregisters only what was added here.
        if (r.isRegistered(name))
            continue;
        const char* n = b.name;
        const char* buttons = b.buttons;
        r.registerWindow(name, [n, buttons] { return new TestDataBox(n, buttons); });
        registered_.push_back(name);
    }
}

DialogHarness::~DialogHarness()
{
    // Windows go first, while the recorders they may call still exist. The links come back last,
    // but before the members die, since the callbacks capture this.
    auto& r = ui::WindowRegistry::instance();
    r.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& n : registered_)
        r.unregisterWindow(n);
    ui::links::current() = saved_;
}

} // namespace zarv::test
