// frmFolgaRaiz: the minimum root clearance common to the pair, the last
// datum of option 11 of the diameters module; OK closes the box and shows
// the result window.
#include <QLabel>
#include <QPushButton>

#include "core/pair/DiameterBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Asks for one clearance value in mm and closes the input with it. Activation fetches the limits
// as ready-made texts, focuses the field and offers the value of slot 93 as the previous one. On
// OK the value is narrowed to float and handed to sOkFolgaRaiz before it is written to the frmD
// data box and the result window opens, so the results come up with the new clearance already
// accepted.
class FrmFolgaRaiz : public InputDialog {
public:
    FrmFolgaRaiz() : InputDialog("frmFolgaRaiz", " Geometria", "c")
    {
        buildControls({
            {ControlKind::Label, "lblFolgaRaizTitulo", -1, "Folga de raiz mínima comum para o par:", 100, 60, 4500,
             300},
            {ControlKind::TextBox, "txtFolgaRaiz", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdFolgaRaizOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdFolgaRaizLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblFolgaRaizTitulo"));
        addField(textBox("txtFolgaRaiz"));
        setButtons(button("cmdFolgaRaizOk"), nullptr, button("cmdFolgaRaizLimpar"));
        unitLabel()->setText("mm");
        // These two labels are not in the list above, so the base constructor must have created
        // them by now; here they are only moved to suit the limit texts.
        setControlTwips(label("imgMenorIgual", 0), 1105, 420, 192, 192);
        setControlTwips(label("imgMenorIgual", 1), 1885, 420, 192, 192);
    }

protected:
    void onActivate() override
    {
        const dialogs::Limites l = dialogs::limitesFolgaRaiz();
        showLimitsText(0, l.texto0, l.texto1);
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(93, "#0.000"));
    }

    std::string crossedLimitsAdvice(int) const override { return dialogs::kAlterarFolgaRaiz; }

    void commit() override
    {
        const float v = static_cast<float>(fieldValue(0));
        dialogs::sOkFolgaRaiz(v);
        writeDataBox("frmD", "cmdDAltera", 3, QString::fromStdString(num::formatMask(v, "#0.000")), 3);
        auto& r = WindowRegistry::instance();
        r.unload(windowName());  // deleted once this handler has returned
        r.show("frmResultGeral");
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmFolgaRaiz", FrmFolgaRaiz);

} // namespace zarv::ui
