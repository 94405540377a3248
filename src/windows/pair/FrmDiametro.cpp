// frmDiametro: one diameter on the tooth flank: the diameter of a conjugate
// ("dce"), the circle of the thickness Sny ("Espes") or of an angle
// ("Angulos"); from the base diameter up to the pointed tip.
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "core/pair/DiameterBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmDiametro : public InputDialog {
public:
    FrmDiametro() : InputDialog("frmDiametro", " Geometria", "")
    {
        buildControls({
            {ControlKind::Label, "lblDiamConjTitulo", -1, "Diâmetro sobre o perfil da roda:", 100, 60, 4000, 300},
            {ControlKind::TextBox, "txtDiamConj", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdDiamConjOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamConjPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamConjLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblDiamConjTitulo"));
        addField(textBox("txtDiamConj"));
        setButtons(button("cmdDiamConjOk"), button("cmdDiamConjPadrao"), button("cmdDiamConjLimpar"));
        unitLabel()->setText("mm");
    }

protected:
    void onLoad() override
    {
        const dialogs::CargaDiametro c = dialogs::cargaDiametro();
        titleLabel()->setText(QString::fromUtf8(c.titulo));
        label("lblTexto")->setText(QString::fromUtf8(c.simbolo));
        gEstado.gContextoAjuda = c.contexto;
        if (c.semAssistente)
            suggestionButton()->hide();
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        caixa_ = dialogs::provisional([] { return dialogs::caixaDiametro(); });
        showLimitsText(0, caixa_.limites.texto0, caixa_.limites.texto1);
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(47, "###0.000"));
        if (!caixa_.ok && !warned_) {
            warned_ = true;  // once: the message box brings the dialog back to the front
            dialogs::avisaGeometriaImpossivel();
        }
    }

    std::string crossedLimitsAdvice(int) const override { return caixa_.alterar; }

    std::optional<QString> suggestedText(int) override
    {
        if (!caixa_.sugestao)
            return std::nullopt;
        return fmt(*caixa_.sugestao, "##0.000");
    }

    void commit() override
    {
        const dialogs::OkRow* row = dialogs::okDiametro();
        const float v = static_cast<float>(fieldValue(0));
        // A value that single precision cannot hold, or limits that could not
        // be computed, stop OK with a message; nothing is stored.
        if (!std::isfinite(v) || !caixa_.ok) {
            dialogs::avisaGeometriaImpossivel();
            return;
        }
        dialogs::sOkDiametro(v, caixa_);
        applyOkRow(row, fmt(v, "###0.000"), {}, dialogs::slotText(v), {});
    }

private:
    dialogs::CaixaDiametro caixa_;
    bool warned_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiametro", FrmDiametro);

} // namespace zarv::ui
