// frmRelTransJDR: the total transmission ratio u of a gear train of one or
// two stages, or of the epicyclic train, with the limits of the kind.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workflow/DialogFrame.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmRelTransJDR : public InputDialog {
public:
    FrmRelTransJDR() : InputDialog("frmRelTransJDR", " Aplicação", "u")
    {
        buildControls({
            {ControlKind::Label, "lblRelTransJDRTitulo", -1, "Relação de transmissão total:", 105, 60, 4000, 300},
            {ControlKind::TextBox, "txtRelTransJDR", -1, "", 120, 1050, 1275, 360},
            {ControlKind::Button, "cmdRelTransJDROk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdRelTransJDRLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblRelTransJDRTitulo"));
        addField(textBox("txtRelTransJDR"));
        setFieldKeptAs(0, dialogs::KeptAs::Double);
        setButtons(button("cmdRelTransJDROk"), nullptr, button("cmdRelTransJDRLimpar"));
        unitLabel()->setText("Adimens");
    }

protected:
    void onActivate() override
    {
        const trains::LimitesRelacaoJDR l = trains::fLimitesRelacaoJDR();
        gEstado.gContextoAjuda = l.ajuda;
        showLimitsText(0, l.inferior, l.superior);
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(158, "#0.000000000"));
    }

    // The number the check accepted: the leading number of the text, in
    // double precision (all nine decimals and more).
    void commit() override { trains::sOkRelacaoJDR(fieldValue(0)); }
};

} // namespace

ZARV_REGISTER_WINDOW("frmRelTransJDR", FrmRelTransJDR);

} // namespace zarv::ui
