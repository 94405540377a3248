// frmDiamCab: one diameter at the tooth tip: the tip diameter of the wheel
// or of the mating wheel, a chamfer start, or the hob's outside diameter;
// nine cases by module ("Tempo", "Espes", "Des", "Diametros").
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <string>

#include "core/pair/DiameterBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmDiamCab : public InputDialog {
public:
    FrmDiamCab() : InputDialog("frmDiamCab", " Geometria", "")
    {
        buildControls({
            {ControlKind::Label, "lblTituloDiamCab", -1, "Diâmetro de cabeça:", 100, 60, 4500, 300},
            {ControlKind::TextBox, "txtDiamCab", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraExemplos", -1, "Definição", 2100, 840, 2000, 2220},
            {ControlKind::Image, "imgExemplo", -1, "", 120, 240, 1760, 1860, "fraExemplos"},
            {ControlKind::Button, "cmdDiamCabOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamCabPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamCabLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblTituloDiamCab"));
        addField(textBox("txtDiamCab"));
        setButtons(button("cmdDiamCabOk"), button("cmdDiamCabPadrao"), button("cmdDiamCabLimpar"));
        unitLabel()->setText("mm");
    }

protected:
    void onLoad() override
    {
        caso_ = dialogs::casoDiamCab();
        const dialogs::CargaDiamCab c = dialogs::cargaDiamCab(caso_);
        if (c.titulo)
            titleLabel()->setText(QString::fromUtf8(c.titulo));
        label("lblTexto")->setText(QString::fromUtf8(c.simbolo));
        if (c.contexto >= 0)
            gEstado.gContextoAjuda = c.contexto;
        if (c.semAssistente)
            suggestionButton()->hide();
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        frame("fraExemplos")->hide();
        caixa_ = dialogs::provisional([] { return dialogs::caixaDiamCab(); });
        frame("fraExemplos")->setVisible(caixa_.definicao);
        if (caso_ == 5 || caso_ == 8)
            showExample("DiamInicioChanfro.bmp");
        else if (caso_ == 7)
            showExample("DiamInicioChanfroConj.bmp");  // the chamfer start of the mating wheel, dNa2
        showLimitsText(0, caixa_.limites.texto0, caixa_.limites.texto1);
        showPrevious(dialogs::previousValue(caixa_.slot, "####0.000"));
        if (!caixa_.ok && !warned_) {
            warned_ = true;
            dialogs::avisaGeometriaImpossivel();
        }
    }

    // An accepted value is written back with "####0.000".
    bool rangeCheck(int i) override
    {
        if (!InputDialog::rangeCheck(i))
            return false;
        if (fieldEmpty(i))
            return true;  // an empty field is never written as 0: OK refuses it
        setFieldText(i, fmt(fieldValue(i), "####0.000"));
        return true;
    }

    std::optional<QString> suggestedText(int) override
    {
        if (!caixa_.temSugestao)
            return std::nullopt;
        return fmt(caixa_.sugestao, "####0.000");
    }

    std::string crossedLimitsAdvice(int) const override { return caixa_.alterar; }

    void commit() override
    {
        const float v = static_cast<float>(fieldValue(0));
        if (caso_ == 4 && v < caixa_.minimoUsual) {
            const auto a = platform::msgBox(dialogs::kMsgDiamCabMenor, "Atenção", platform::Icon::Warning,
                                            platform::Buttons::RetryCancel);
            if (a == platform::Answer::Retry) {
                // Nothing is stored: the dialog stays with an empty field.
                setFieldText(0, QString());
                setAlignment(0, true);
                field(0)->setFocus();
                return;
            }
        }
        const dialogs::OkRow* row = dialogs::okDiamCab();
        // The values the activation derives (reference diameters, base radii,
        // transverse angle, the chamfer start of case 5) are written now.
        dialogs::caixaDiamCab();
        dialogs::guardaDiamCab(caso_, v);
        const std::string slot1 = dialogs::slotText(caso_ == 1 ? gGeo.gDiamCabeca1 : v);
        const std::string slot2 = caso_ == 5 ? dialogs::slotText(gGeo.gAngCabeca1) : std::string();
        applyOkRow(row, fmt(v, "####0.000"), {}, slot1, slot2);
    }

private:
    int caso_ = 0;
    dialogs::CaixaDiamCab caixa_;
    bool warned_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiamCab", FrmDiamCab);

} // namespace zarv::ui
