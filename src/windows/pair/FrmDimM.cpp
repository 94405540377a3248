// frmDimM: the dimension M over balls and the ball diameter DM of one member
// of the conjugate-diameter pair ("dce"); OK derives the member's thickness.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/pair/DiameterBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmDimM : public InputDialog {
public:
    FrmDimM() : InputDialog("frmDimM", " Geometria", "Md1")
    {
        buildControls({
            {ControlKind::Label, "lblDimMTitulo", -1, "Dimensão M (sobre esferas) e Diâmetro das esferas:", 100, 60,
             4500, 300},
            {ControlKind::Label, "lblTituloComplem", -1, "Para a roda:", 100, 340, 3000, 300},
            {ControlKind::Label, "lblDimMTexto1", -1, "Dimensão M", 100, 765, 1200, 250},
            {ControlKind::Label, "lblDimMTexto2", -1, "Diâmetro das esferas", 1385, 765, 1800, 250},
            {ControlKind::TextBox, "txtDimM", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtDimM", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, "cmdDimMok", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDimMLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblDimMTitulo"));
        addField(textBox("txtDimM", 0));
        addField(textBox("txtDimM", 1));
        setButtons(button("cmdDimMok"), nullptr, button("cmdDimMLimpar"));
        // Both values feed the thickness: OK needs both.
        unitLabel()->setText("mm");
    }

protected:
    void onLoad() override
    {
        const bool roda = gEstado.gEtapaShaving == 1;
        label("lblTexto")->setText(roda ? "Md1" : "DM1");
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        caixa_ = dialogs::provisional([] { return dialogs::caixaDimM(); });
        label("lblTituloComplem")->setText(caixa_.roda ? "Para a roda" : "Para o shaving");
        setTwoValuePrevious(caixa_.roda ? 72 : 73, "####0.000");
        showPrevious(dialogs::previousValue(caixa_.roda ? 58 : 59, "####0.000"));
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        return i == 0 ? dialogs::showLimits(caixa_.mInferior, caixa_.mSuperior, "###0.000")
                      : dialogs::showLimits(caixa_.dmInferior, caixa_.dmSuperior, "###0.000");
    }

    void limitsShown(int i) override
    {
        frame("fraLimites")->setTitle(QString::fromUtf8(i == 0 ? "Limites para cálculo - Dim M"
                                                               : "Limites para cálculo - Diâm DM"));
    }

    // A zero (or less) is refused here, like a value outside the limits.
    bool rangeCheck(int i) override
    {
        if (!InputDialog::rangeCheck(i))
            return false;
        return fieldEmpty(i) || fieldValue(i) > 0 ? true : refuse(i);
    }

    void commit() override
    {
        const dialogs::OkRow* row = dialogs::okDimM();
        const float M = static_cast<float>(fieldValue(0));
        const float DM = static_cast<float>(fieldValue(1));
        // A pair that gives no thickness of the range is refused; nothing is stored.
        if (const auto recusa = dialogs::provisional([&] { return dialogs::recusaDimM(dialogs::caixaDimM(), M, DM); })) {
            platform::msgBox(*recusa, dialogs::kTituloErro, platform::Icon::Critical, platform::Buttons::Ok);
            withoutValidation([this] { field(0)->setFocus(); });
            return;
        }
        // What activation derived for the member is written now.
        dialogs::sGuardaMembroDimM(dialogs::caixaDimM(), M, DM);
        applyOkRow(row, fmt(M, "####0.000"), fmt(DM, "#0.000"), dialogs::slotText(M), dialogs::slotText(DM));
    }

private:
    dialogs::CaixaDimM caixa_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDimM", FrmDimM);

} // namespace zarv::ui
