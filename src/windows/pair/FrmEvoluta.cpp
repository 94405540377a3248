// frmEvoluta: the value of the involute function of the transverse profile
// angle (module "Angulos"); the common result window finds the angle.
#include <QLabel>
#include <QPushButton>

#include "core/pair/ChamferBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes one dimensionless involute value, checks it against fixed limits and stores it through
// sOkEvoluta. Values and suggestion carry seven decimals because the function, tan a - a with a in
// radians, is small at usual angles: 20 degrees gives 0.0149044, which three decimals would
// flatten to 0.015.
constexpr int kAjuda = 18200;  // help topic of the window and its field

class FrmEvoluta : public InputDialog {
public:
    FrmEvoluta() : InputDialog("frmEvoluta", " Geometria", "Ev")
    {
        buildControls({
            {ControlKind::Label, "lblEvTitulo", -1, "Involuta do ângulo:", 100, 60, 4500, 300},
            {ControlKind::TextBox, "txtEv", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdEvOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEvPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEvLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblEvTitulo"));
        QFont f = titleLabel()->font();
        f.setBold(true);
        titleLabel()->setFont(f);
        addField(textBox("txtEv"));
        setButtons(button("cmdEvOk"), button("cmdEvPadrao"), button("cmdEvLimpar"));
        unitLabel()->setText("Adimens");
        setHelpTopic(kAjuda);
    }

protected:
    void onActivate() override
    {
        // Other windows write the same shared help topic, so it is set again at each activation.
        gEstado.gContextoAjuda = kAjuda;
        showLimits(0, dialogs::kEvolutaInferior, dialogs::kEvolutaSuperior, "0.000");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(88, "0.0000000"));
    }

    std::optional<QString> suggestedText(int) override
    {
        // Rounded to the seven decimals the mask shows.
        return fmt(num::roundDecimals(dialogs::kSugestaoEvoluta, 7), "0.0000000");
    }

    void commit() override
    {
        const float v = static_cast<float>(fieldValue(0));
        // Stores the value first; applyOkRow then shows it and gets the slot text made from the
        // same single-precision number, so both agree.
        dialogs::sOkEvoluta(v);
        applyOkRow(dialogs::okEvoluta(), fmt(v, "0.0000000"), {}, dialogs::slotText(v), {});
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmEvoluta", FrmEvoluta);

} // namespace zarv::ui
