/*
 * Builds the three small windows that work out a tooth-height factor ka from a diameter and hand
 * it back to the frmFatorKa box. One class serves them all: a table entry gives texts, size and
 * kind, and the kind selects extra controls, formula and focus behaviour. openKaCalculator puts
 * the pair's data into the window before showing it. calculate then reads the entry field and
 * keeps the factor in result_, and ok passes result_ on, writes the returned factor into the box
 * and unloads the window.
 */
#include "windows/pair/KaCalculators.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

enum class Kind { Tip, Root, Diameter };

// What differs between the windows. The field member is the control name of the entry box, used
// both to create it and to look it up again; width and height are inner sizes in twips.
struct CalculatorSpec {
    const char* name;
    Kind kind;
    const char* caption;
    const char* field;
    const char* fieldLabel;
    const char* emptyMessage;
    int width, height;
};

// The window classes below pick their entry by index, so the order matters. The df and dy windows
// share the field name txtDf2, which is looked up per window.
constexpr CalculatorSpec kSpecs[] = {
    {"frmKafda", Kind::Tip, " Calcula ka em função de da", "txtDa", "da - Diâmetro de cabeça",
     "Introduza um valor para o Diâmetro de cabeça", 5340, 2535},
    {"frmkafdf", Kind::Root, "Calcula ka em função de df2", "txtDf2", "df - Diâmetro de pé da roda conjugada",
     "Introduza um valor para o Diâmetro de pé da roda conjugada", 5340, 3165},
    {"frmkafdy", Kind::Diameter, "Calcula ka em função de dy2", "txtDf2",
     "dy - Diâmetro na roda conjugada que se deseja alcançar",
     "Introduza um valor para o Diâmetro na roda conjugada que se deseja alcançar", 5520, 2550},
};

class KaCalculator : public Window {
public:
    explicit KaCalculator(const CalculatorSpec& s) : Window(QString::fromUtf8(s.name)), spec_(s)
    {
        setWindowTitle(QString::fromUtf8(s.caption));
        // Positions are in twips. The label ends at 120 + 3780 = 3900 and the button column starts
        // at 3960, so a wider label would run under the buttons.
        std::vector<ControlSpec> specs{
            {ControlKind::Label, s.kind == Kind::Tip ? "lblDa" : "lblDf", -1, s.fieldLabel, 120, 60, 3780, 450},
            {ControlKind::TextBox, s.field, -1, "", 120, 540, 1200, 360},
            {ControlKind::Label, "lblTitKa", -1, "ka - Fator de altura do dente", 120, 960, 3000, 255},
            {ControlKind::Label, "lblKa", -1, "", 120, 1260, 1200, 300},
            {ControlKind::Button, "cmdCalcula", -1, "C&alcula", 3960, 120, 1212, 375},
            {ControlKind::Button, "cmdKafDaOk", -1, "&Ok", 3960, 600, 1212, 375},
            {ControlKind::Button, "cmdkaFdaLimpar", -1, "&Limpar", 3960, 1080, 1212, 375},
            {ControlKind::Button, "cmdKafDaCancelar", -1, "&Cancelar", 3960, 1560, 1212, 375},
        };
        if (s.kind == Kind::Tip)
            specs.push_back({ControlKind::Check, "chkCrema", -1, "Cremalheira", 1560, 570, 1800, 300});
        // The frame ends at 1800 + 1100 = 2900, which is why the df window is 3165 high while the
        // others stay near 2550.
        if (s.kind == Kind::Root) {
            specs.push_back({ControlKind::Frame, "fraDedendum", -1, "Dedendum para rk = 0,2 mn", 120, 1800, 3700, 1100});
            specs.push_back({ControlKind::Option, "opt2", -1, "Dedendum = 5/4 . mn = Perfil II", 120, 300, 3400, 300, "fraDedendum"});
            specs.push_back({ControlKind::Option, "opt1", -1, "Dedendum = 7/6 . mn = Perfil I", 120, 650, 3400, 300, "fraDedendum"});
        }
        // The kind's extra controls must be in the list by now, and every lookup by name below
        // needs the controls to exist.
        buildControls(specs);
        label(s.kind == Kind::Tip ? "lblDa" : "lblDf")->setWordWrap(true);  // the long texts on two lines, clear of the buttons
        // calculate reads only opt2, with opt1 as its false case. For mn = 2 the captions mean a
        // dedendum of 2.5 with opt2 and about 2.33 with opt1.
        if (s.kind == Kind::Root)
            option("opt2")->setChecked(true);
        setKeyPressFilter(textBox(s.field), [](int code) { return links::filterKey(code); });
        onClick(button("cmdCalcula"), [this] { calculate(); });
        onClick(button("cmdKafDaOk"), [this] { ok(); });
        onClick(button("cmdkaFdaLimpar"), [this] { clear(); });
        onClick(button("cmdKafDaCancelar"), [this] { cancel(); });
        for (const char* b : {"cmdCalcula", "cmdKafDaOk", "cmdkaFdaLimpar", "cmdKafDaCancelar"})
            setCausesValidation(button(b), false);
        // The answer of the dy calculator is there only after a calculation succeeded.
        button("cmdKafDaOk")->setEnabled(s.kind != Kind::Diameter);
        followTheFocus();
    }

    // Must run before the user calculates, since until then radii and wheel are the defaults. The
    // dy window works on wheel 2 whatever wheel the caller passes, so the index is forced to 1.
    void setContext(const KaCalculatorContext& c)
    {
        context_ = c;
        if (spec_.kind == Kind::Diameter)
            context_.wheel = 1;
    }
    int wheel() const { return context_.wheel; }

protected:
    void onLoad() override
    {
        setTwipsClientGeometry(0, 0, spec_.width, spec_.height);  // inner sizes
        // Comes after the sizing because the centring uses the window's own width and height.
        centreOnMainWindow();  // (main window width - own width) / 2, likewise the top
        // chkCrema exists only in the da window, so the kind is tested before the control is
        // looked up.
        if (spec_.kind == Kind::Tip && gEstado.gKaCremalheira)
            check("chkCrema")->setChecked(true);
        field()->setFocus();
    }

private:
    QLineEdit* field() const { return textBox(spec_.field); }

    // The control of this window that takes the focus now (null when the
    // focus goes to another window).
    QWidget* focusTaker() const
    {
        QWidget* to = QApplication::focusWidget();
        return to && to->window() == window() ? to : nullptr;
    }

    // The entry field: typed left-aligned, shown right-aligned once left (da
    // and df2 when the focus moves on, dy2 when the focus leaves the window).
    // While nothing is calculated, the focus that leaves "C&alcula" of the da
    // calculator for another of its buttons comes back: the factor is
    // calculated before it is confirmed. The entry field stays reachable.
    void followTheFocus()
    {
        auto align = [this](Qt::Alignment a) { field()->setAlignment(a | Qt::AlignVCenter); };
        switch (spec_.kind) {
        case Kind::Tip:
            onFocusIn(field(), [align] { align(Qt::AlignLeft); });
            onFocusOut(field(), [align] { align(Qt::AlignRight); });
            onFocusOut(button("cmdCalcula"), [this] {
                QWidget* to = focusTaker();
                // A null target means the focus went to another window, and it is not pulled back
                // then. Once result_ holds a factor this never triggers again, as nothing empties
                // it.
                if (!result_ && to && to != field())
                    button("cmdCalcula")->setFocus();
            });
            break;
        case Kind::Root: onFocusOut(field(), [align] { align(Qt::AlignRight); }); break;
        case Kind::Diameter:
            onFocusOut(field(), [this, align] {
                if (!focusTaker())
                    align(Qt::AlignRight);
            });
            break;
        }
    }

    // Turns the entry into result_ and moves on to Ok. An empty field or a refused dy diameter
    // returns early, leaving result_ and the shown factor as they were.
    void calculate()
    {
        if (field()->text().isEmpty()) {
            field()->setFocus();
            // Only the da window aligns left on focus-in, so the other kinds need it set here, as
            // in clear.
            field()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            platform::msgBox(spec_.emptyMessage, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
            return;
        }
        const double v = num::parseNumber(field()->text().toStdString());
        const auto& p = context_.pair;
        const float x = context_.wheel == 0 ? p.x1 : p.x2;
        std::optional<float> ka;
        switch (spec_.kind) {
        case Kind::Tip: {
            // A rack is considered only for wheel 2 (index 1), either from the pair's data or from
            // the check box; for wheel 1 a ticked box has no effect on the formula.
            const bool rack = context_.wheel == 1 && (p.rackAndPinion || check("chkCrema")->isChecked());
            ka = dialogs::kaFromTipDiameter(v, context_.raioRef, p.mn, x, rack);
            break;
        }
        case Kind::Root:
            ka = dialogs::kaFromMatingRoot(v, p.a, p.mn, context_.raioRef, x, option("opt2")->isChecked());
            break;
        case Kind::Diameter: {
            // Takes both profile shifts and wheel 2's own reference radius, so neither x nor
            // raioRef plays a part here.
            const auto r = dialogs::kaFromMatingDiameter(v, p.z1, p.z2, p.mn, p.alphaN, context_.helixAngle, p.x1,
                                                         p.x2, context_.raioRef2);
            if (r.status != dialogs::KaFromDiameter::Status::Ok) {
                platform::msgBox(r.message, "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
                // For BelowWheel2Base the focus is left where it is; the other refusals send the
                // user back to the entry.
                if (r.status != dialogs::KaFromDiameter::Status::BelowWheel2Base)
                    field()->setFocus();
                return;
            }
            ka = r.ka;
            break;
        }
        }
        // Every kind has set ka or returned by now, and a new kind must do the same. result_ has
        // to be set before Ok takes the focus: in the da window the focus-out handler of
        // cmdCalcula would otherwise pull it straight back.
        result_ = *ka;
        label("lblKa")->setText(QString::fromStdString(num::formatMask(*ka, "0.000")));
        button("cmdKafDaOk")->setEnabled(true);
        button("cmdKafDaOk")->setFocus();
    }

    // Empties only what is shown. result_ stays, so Ok still passes on the last calculated factor.
    void clear()
    {
        label("lblKa")->clear();
        field()->clear();
        field()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        field()->setFocus();
    }

    // Null when the box is not open, so callers test the result before using it.
    QLineEdit* boxField(int wheel) const
    {
        Window* box = WindowRegistry::instance().find("frmFatorKa");
        return box ? box->textBox("txtKa", wheel) : nullptr;
    }
    QLineEdit* boxField() const { return boxField(context_.wheel); }

    void ok()
    {
        // The factor is stored when it is confirmed; without a calculation the
        // factor in force is written back. The dy answer goes to the wheel the
        // box's limits frame names current (the first field once wheel 1 was
        // made current, with wheel 1's factor).
        int wheel = context_.wheel;
        float ka = 0;
        if (spec_.kind == Kind::Diameter) {
            Window* box = WindowRegistry::instance().find("frmFatorKa");
            const QGroupBox* limites = box ? box->frame("fraLimites") : nullptr;
            // Without the box or its frame an empty title is passed. The wheel to write to comes
            // from the answer, not from context_.
            const auto r = dialogs::sOkKaDy(limites ? limites->title().toStdString() : std::string(), result_);
            wheel = r.roda;
            ka = r.ka;
        } else {
            ka = dialogs::sOkKa(wheel, result_, spec_.kind == Kind::Tip && check("chkCrema")->isChecked());
        }
        // The factor has already been handed over above, so a closed box only skips the display.
        if (QLineEdit* f = boxField(wheel)) {
            f->setText(QString::fromStdString(num::formatMask(ka, "0.000")));
            f->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            f->setFocus();
        }
        // Kept as the last step, so no member is used after the unload.
        WindowRegistry::instance().unload(windowName());
    }

    void cancel()
    {
        if (QLineEdit* f = boxField())
            f->setFocus();
        WindowRegistry::instance().unload(windowName());
    }

    CalculatorSpec spec_;
    KaCalculatorContext context_;
    // Empty until the first successful calculation; ok passes it on even then.
    std::optional<float> result_;
};

// The registration below takes one type per window name, so each class just binds its table entry.
class FrmKafda : public KaCalculator {
public:
    FrmKafda() : KaCalculator(kSpecs[0]) {}
};
class FrmKafdf : public KaCalculator {
public:
    FrmKafdf() : KaCalculator(kSpecs[1]) {}
};
class FrmKafdy : public KaCalculator {
public:
    FrmKafdy() : KaCalculator(kSpecs[2]) {}
};

} // namespace

void openKaCalculator(const QString& name, const KaCalculatorContext& context)
{
    auto& r = WindowRegistry::instance();
    // The cast gives null for a window of another type, and nothing is opened then.
    if (auto* c = dynamic_cast<KaCalculator*>(r.get(name))) {
        c->setContext(context);
        r.show(name);
    }
}

ZARV_REGISTER_WINDOW("frmKafda", FrmKafda);
ZARV_REGISTER_WINDOW("frmkafdf", FrmKafdf);
ZARV_REGISTER_WINDOW("frmkafdy", FrmKafdy);

} // namespace zarv::ui
