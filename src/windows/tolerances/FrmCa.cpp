// frmCa: a new relief Ca (um) for the involute-profile pattern; its OK
// stores it and the pattern window draws the wheel shown again.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/InvolutePattern.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmCa : public Window {
public:
    FrmCa() : Window("frmCa")
    {
        setWindowTitle(QString::fromUtf8(" Geometria"));
        buildControls({
            {ControlKind::Label, "lblPergunta", -1, "Novo valor do alívio Ca em µm ?", 120, 120, 3000, 255},
            {ControlKind::TextBox, "txtCa", -1, "", 120, 450, 1200, 360},
            {ControlKind::Button, "cmdCaOk", -1, "&Ok", 3300, 120, 1212, 375},
            {ControlKind::Button, "cmdCaCancelar", -1, "&Cancelar", 3300, 600, 1212, 375},
        });
        setCausesValidation(button("cmdCaCancelar"), false);
        // Enter in the field takes the typed relief, as in every dialog.
        setDefaultButton(button("cmdCaOk"));
        setKeyPressFilter(textBox("txtCa"), [](int k) { return links::filterKey(k); });
        setValidation(textBox("txtCa"), [this] {
            if (fCaAceito(InputDialog::num(textBox("txtCa")->text()))) return true;
            platform::msgBox("O valor está fora dos limites permitidos", "Erro", platform::Icon::Critical,
                             platform::Buttons::Ok);
            textBox("txtCa")->clear();
            textBox("txtCa")->setAlignment(Qt::AlignLeft);
            gEstado.gErroValidacao = -1;
            return false;
        });
        onClick(button("cmdCaOk"), [this] { ok(); });
        onClick(button("cmdCaCancelar"), [] { WindowRegistry::instance().unload("frmCa"); });
    }

protected:
    void onLoad() override
    {
        setTwipsClientGeometry(0, 0, 4700, 1300);
        centreOnMainWindow();
    }

private:
    void ok()
    {
        sGravaCa(static_cast<float>(InputDialog::num(textBox("txtCa")->text())));
        WindowRegistry::instance().unload("frmCa");
        workflow::sDesabilitaSalvar();
        // The pattern window draws again with the new relief when it becomes active.
        platform::windows().activate("frmPadraoEv");
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmCa", FrmCa);

} // namespace zarv::ui
