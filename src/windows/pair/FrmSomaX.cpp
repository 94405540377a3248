// frmSomaX: the sum of the profile-shift coefficients x1 + x2, split into x1
// and x2, with the centre distance that follows from it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/math/ProfileShift.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// A dialog with one field. The base class runs the buttons and calls the overrides below; the
// calculation itself is left to the dialogs functions.
class FrmSomaX : public InputDialog {
public:
    FrmSomaX() : InputDialog("frmSomaX", " Geometria", "x")
    {
        buildControls({
            {ControlKind::Label, "lblSomaXTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::TextBox, "txtSomaX", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdSomaXLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdSomaXPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdSomaXOk", -1, "&OK", 0, 0, 1212, 375},
        });
        setTitle(label("lblSomaXTitulo"), "Soma dos fatores de deslocamento do perfil:");
        unitLabel()->setText("Adimens");
        addField(textBox("txtSomaX"));
        setButtons(button("cmdSomaXOk"), button("cmdSomaXPadrao"), button("cmdSomaXLimpar"));
    }

protected:
    // Limits and previous value are worked out again on each activation, because both depend on
    // the program state at that moment.
    void onActivate() override
    {
        const dialogs::LimitesCampo l = dialogs::fLimitesSomaX();
        showLimits(0, l.inferior, l.superior, l.mascara);
        showPrevious(dialogs::previousValue(dialogs::fSlotSomaX(), "0.000"));
    }

    std::optional<QString> suggestedText(int) override
    {
        setDefaultButton(okButton());
        // Keeps the number itself beside the text: 0.12345 would appear as 0.123 in the field,
        // while padrao_ still holds the float. Typing over the field does not clear it, so commit
        // hands over both and sOkSomaX decides between them.
        padrao_ = dialogs::fSugestaoSomaX();
        return fmt(*padrao_, "###0.000");
    }

    void commit() override
    {
        // Must run before gSomaDesloc is read, since the row below shows the stored result and not
        // the typed text. The second value stays empty because the dialog has one field.
        dialogs::sOkSomaX(padrao_, num(fieldText()));
        const auto& g = gGeo;
        applyOkRow(dialogs::findOkRow(dialogs::okTableSomaX(), gModulo), fmt(g.gSomaDesloc, "0.000"), {},
                   dialogs::slotText(g.gSomaDesloc), {});
    }

private:
    std::optional<float> padrao_;  // the last suggestion, kept until OK
};

} // namespace

ZARV_REGISTER_WINDOW("frmSomaX", FrmSomaX);

} // namespace zarv::ui
