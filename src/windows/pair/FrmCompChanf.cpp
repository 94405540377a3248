// frmCompChanf: the length of the tip chamfer (module "Diametros", option
// "Diâmetro de início do chanfro de cabeça"), up to the longest chamfer the
// tip carries at the chamfer angle entered before.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/pair/ChamferBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr int kAjuda = 17600;  // help topic of the window and its field

class FrmCompChanf : public InputDialog {
public:
    FrmCompChanf() : InputDialog("frmCompChanf", " Geometria", "ca")
    {
        buildControls({
            {ControlKind::Label, "lblCompChanfTitulo", -1, "Comprimento do chanfro da cabeça do dente:", 100, 60, 4500,
             300},
            {ControlKind::TextBox, "txtCompChanf", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraExemplos", -1, "Exemplo", 1650, 950, 1740, 1860},
            {ControlKind::Image, "imgExemplo", -1, "", 120, 240, 1500, 1500, "fraExemplos"},
            {ControlKind::Button, "cmdCompChanfOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCompChanfPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCompChanfLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setHelpTopic(kAjuda);
        setTitle(label("lblCompChanfTitulo"));
        QFont f = titleLabel()->font();
        f.setBold(true);
        titleLabel()->setFont(f);
        addField(textBox("txtCompChanf"));
        setButtons(button("cmdCompChanfOk"), button("cmdCompChanfPadrao"), button("cmdCompChanfLimpar"));
        unitLabel()->setText("mm");
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        showExample("CompChanfro.bmp");  // a tooth tip with its chamfer, the length along it
    }

    void onActivate() override
    {
        gEstado.gContextoAjuda = kAjuda;
        calc_ = dialogs::compChanfro();
        showLimitsText(0, calc_.limites.texto0, calc_.limites.texto1);
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(35, "#0.000"));
        if (!calc_.ok && !warned_) {
            warned_ = true;  // the solve found no flank point: no chamfer length passes
            dialogs::avisaGeometriaImpossivel();
        }
    }

    std::optional<QString> suggestedText(int) override { return fmt(calc_.sugestao, "#0.0"); }
    std::string crossedLimitsAdvice(int) const override { return calc_.alterar; }

    void commit() override
    {
        const float v = static_cast<float>(fieldValue(0));
        dialogs::sOkCompChanfro(v);
        applyOkRow(dialogs::okCompChanfro(), fmt(v, "#0.000"), {}, dialogs::slotText(v), {});
    }

private:
    dialogs::CompChanfro calc_;
    bool warned_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmCompChanf", FrmCompChanf);

} // namespace zarv::ui
