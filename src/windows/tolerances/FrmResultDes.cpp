// frmResultDes: the permitted gear deviations of both wheels of a pair, one
// row per deviation with its family label and icon, the combination of the
// composite rows with the master wheel, the description of the notation under
// the mouse, and the buttons of the tolerance families and of the
// involute-profile limit patterns. The "Desvios" tab of the result selector
// builds it afresh each time.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/workflow/InputUtilities.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/tolerances/DeviationWindow.h"
#include "windows/tolerances/ToleranceWindowPlace.h"

namespace zarv::ui {

namespace {

// The design's columns, a little narrower where the two value columns need room.
constexpr DeviationColumns kColunas{3480, 3540, 3960, 4520, 5200, 5480, 6260, 760};

// The mouse over a notation (enter) or over the empty frame (move).
class HoverFilter : public QObject {
public:
    // The window passed as parent owns the filter and deletes it with its other children, so
    // nothing here has to free it.
    HoverFilter(QObject* parent, std::function<void(QObject*, QEvent*)> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The callback sees each event of a watched control before the control does. Returning
        // false afterwards lets the event go on, so the controls behave as if nobody were
        // watching.
        f_(o, e);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> f_;
};

class FrmResultDes : public Window {
public:
    FrmResultDes() : Window("frmResultDes")
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Desvios"));
        setHelpTopic(9500);
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "Frame4", -1, "", 300, 100, 7150, 5900},
            {ControlKind::Label, "lblGeomTit", 0, "Desvios máximos (mm)", 120, 250, 2900, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 1, "Not", kColunas.notation, 250, 500, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 2, "Família", kColunas.family, 250, 660, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 3, "DI", kColunas.icon, 250, 260, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 4, "Motora", kColunas.value1 + 40, 250, kColunas.valueWidth, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 5, "Movida", kColunas.value2, 250, kColunas.valueWidth, 255, "Frame4"},
            {ControlKind::Label, "lblDescricao", -1, "", 300, 6080, 7150, 255},
            {ControlKind::Button, "cmdFamiliaTol", -1, "Família de tolerâncias", 300, 0, 2100, 375},
            {ControlKind::Button, "cmdPadroes", -1, "Padrões de limites para o perfil evolvente", 2508, 0, 3800, 375},
        };
        // The row specs must join the list before buildControls turns it into controls;
        // finishDeviationRows and the lookups below need those controls to exist.
        addDeviationRows(s, kColunas);
        buildControls(s);
        finishDeviationRows(*this);
        for (int c : {4, 5}) label("lblGeomTit", c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The four boxes belong to rows 13 to 16. The number is captured by value, so each box
        // keeps its own after the loop has ended.
        for (int i = 0; i < 4; ++i)
            onClick(check("Check1", i), [this, i] { marca(i); });
        onClick(button("cmdFamiliaTol"), [] { platform::windows().show("frmFamilia"); });
        onClick(button("cmdPadroes"), [] { platform::windows().show("frmAlivios"); });

        QGroupBox* quadro = frame("Frame4");
        // Without mouse tracking Qt reports moves only while a button is held down, and the
        // description would stay when the pointer merely leaves a notation.
        quadro->setMouseTracking(true);
        auto* filtro = new HoverFilter(this, [this, quadro](QObject* o, QEvent* e) {
            // The row is found by comparing the entered object with the 18 notation labels. An
            // Enter on the frame itself matches none of them and leaves the description as it is.
            if (e->type() == QEvent::Enter) {
                for (int r = 0; r < 18; ++r)
                    if (o == label("Label10", r))
                        label("lblDescricao")->setText(QString::fromStdString(fDescricaoDesvio(r)));
            } else if (o == quadro && e->type() == QEvent::MouseMove) {
                const auto* m = static_cast<QMouseEvent*>(e);
                // The position is relative to the frame, as childAt expects. It gives null only
                // where no child control lies under the pointer, so a move over a row does not
                // wipe the text.
                if (!quadro->childAt(m->position().toPoint())) label("lblDescricao")->clear();
            }
        });
        quadro->installEventFilter(filtro);
        for (int r = 0; r < 18; ++r) label("Label10", r)->installEventFilter(filtro);
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        placeToleranceWindow(*this, false);
        // The specs gave both buttons a top of 0; their real place comes from the program-wide
        // layout, which is read at each load.
        setControlTwips(button("cmdFamiliaTol"), 300, lay.gPosicaoJanelasRef, 2100, 375);
        setControlTwips(button("cmdPadroes"), 2508, lay.gPosicaoJanelasRef, 3800, 375);
        button("cmdPadroes")->setEnabled(fBotaoPadroesHabilitado());
        // The wheel captions in the specs are only initial texts; the headings for the current
        // state replace them here.
        const auto cabecas = fCabecasRodas();
        label("lblGeomTit", 4)->setText(QString::fromStdString(cabecas[0]));
        label("lblGeomTit", 5)->setText(QString::fromStdString(cabecas[1]));
        writeDeviationWindow(*this);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // Returning true reports the key as handled. F5 leads to a different result tab in module
        // "ccc" than in the others.
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        case Qt::Key_F5:
            platform::windows().selectOption("frmSelecaoRes", gModulo == "ccc" ? "optResCS" : "optResDesenho", -1);
            return true;
        case Qt::Key_Left: platform::windows().selectOption("frmSelecaoRes", "optResTol", -1); return true;
        default: return false;
        }
    }

private:
    // The mark is stored first, because the texts are fetched again after it. One row yields two
    // texts, and the second wheel's value labels are numbered 18 above the first's: box 2 rewrites
    // labels 15 and 33.
    void marca(int i)
    {
        sMarcaDesvio(i, check("Check1", i)->isChecked());
        const auto textos = fTextosLinhaDesvio(13 + i);
        setDeviationText(*this, 13 + i, textos[0]);
        setDeviationText(*this, 31 + i, textos[1]);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultDes", FrmResultDes);

} // namespace zarv::ui
