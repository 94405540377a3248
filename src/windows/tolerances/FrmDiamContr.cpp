// frmDiamContr: the diameters at which the profile inspection starts at the
// root (dMf) and ends at the tip (dMa), in the tooth-tolerance module.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workflow/DialogFrame.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/ToleranceModule.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmDiamContr : public InputDialog {
public:
    FrmDiamContr() : InputDialog("frmDiamContr", " Geometria", "dMf")
    {
        buildControls({
            {ControlKind::Label, "lblDiamContrTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, "lblDiamContrTexto", 0, "Início no pé", 120, 765, 1200, 255},
            {ControlKind::Label, "lblDiamContrTexto", 1, "Fim na cabeça", 1365, 765, 1200, 255},
            {ControlKind::TextBox, "txtDiamContr", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtDiamContr", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, "cmdDiamContrLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamContrOk", -1, "&OK", 0, 0, 1212, 375},
        });
        setTitle(label("lblDiamContrTitulo"), "Diâmetros de início e fim do controle:");
        unitLabel()->setText("mm");
        addField(textBox("txtDiamContr", 0));
        addField(textBox("txtDiamContr", 1));
        setButtons(button("cmdDiamContrOk"), nullptr, button("cmdDiamContrLimpar"));
        setTwoValuePrevious(53, "####0.0");
        // A diameter is never 0: a text that reads as 0 ("0", "-", ".")
        // empties its box as it is typed.
        setZeroEmpties(true);
        // A box left empty reads as 0, below its lower limit (the base
        // diameter, the start plus 2 mn): refused with the message, so Tab in
        // an empty start says why the end box cannot be entered yet (its
        // limits are worked out from an accepted start).
        setEmptyReadsAsZero(true);
    }

protected:
    void onActivate() override
    {
        showPrevious(dialogs::previousValue(57, "####0.0"));
        if (!focusWidget() || focusWidget() == this)
            field(0)->setFocus();
    }

    void fieldFocused(int i) override
    {
        const auto l = fLimitesInspecao(i, i == 1 ? inicioAceito() : std::nullopt);
        if (!l) {
            // The end's limits follow from an accepted start only.
            field(0)->setFocus();
            return;
        }
        label("lblTexto")->setText(QString::fromStdString(l->simbolo));
        showLimitsText(i, l->textoInferior, l->textoSuperior);
    }

    // The end's limits cross for a start that leaves no tooth tip above it.
    std::string crossedLimitsAdvice(int i) const override
    {
        return i == 1 ? std::string(kAlterarFimInspecao) : InputDialog::crossedLimitsAdvice(i);
    }

    void commit() override
    {
        const double inicio = fieldValue(0), fim = fieldValue(1);
        sGravaDiamControle(inicio, fim);
        writeDataBox("frmTOL", "cmdTOLAltera", 5, fmt(inicio, "####0.0"), 5);
        writeDataBox("frmTOL", "cmdTOLAltera", 6, fmt(fim, "####0.0"), 5);
        WindowRegistry::instance().unload("frmDiamContr");
        links::callRouter("sNavegaTOL", 6);
    }

private:
    // The start value when it stands within its limits as displayed.
    std::optional<double> inicioAceito() const
    {
        const auto l = fLimitesInspecao(0, std::nullopt);
        if (fieldText(0).isEmpty() || !l || !fDentroLimitesInspecao(*l, fieldValue(0)))
            return std::nullopt;
        return fieldValue(0);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiamContr", FrmDiamContr);

} // namespace zarv::ui
