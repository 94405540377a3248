// frmAvancoS: one feed or speed of the machining time (radial or tangential
// feed, cutting speed, table speed of shaving) and the axial feed of the
// change gears.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workflow/DialogFrame.h"
#include "core/machining/TempoDialogs.h"
#include "core/numeric/NumberText.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/OkEffect.h"

namespace zarv::ui {

namespace {

// Takes a single feed or speed and passes it to the core when confirmed. Activation fetches an
// optional range, which then supplies the limits, the number mask and the suggestion. Without a
// range the limits are blank and the assistant button changes nothing.
class FrmAvancoS : public InputDialog {
public:
    FrmAvancoS() : InputDialog("frmAvancoS", " Operação", "Af")
    {
        buildControls({
            {ControlKind::Label, "lblAvSTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::TextBox, "txtAvS", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdAvSOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAvSPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAvSLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblAvSTitulo"));
        textBox("txtAvS")->setMaxLength(8);
        addField(textBox("txtAvS"));
        setButtons(button("cmdAvSOk"), button("cmdAvSPadrao"), button("cmdAvSLimpar"));
    }

protected:
    void onLoad() override
    {
        const machining::TextosAvancoS t = machining::fTextosAvancoS();
        titleLabel()->setText(QString::fromStdString(t.titulo));
        unitLabel()->setText(QString::fromStdString(t.unidade));
        label("lblTexto")->setText(QString::fromStdString(t.simbolo));
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        faixa_ = machining::fFaixaAvancoS();
        // The mask is settled before the limits and the previous value are written, since both use
        // it; without a range it falls back to three decimals.
        mascara_ = faixa_ ? faixa_->mascara : "#0.000";
        if (faixa_)
            showLimits(0, faixa_->inferior, faixa_->superior, mascara_);
        else
            showLimitsText(0, "", "");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(machining::fSlotPrevioAvancoS(), mascara_));
    }

    std::optional<QString> suggestedText(int) override
    {
        if (!faixa_)
            return std::nullopt;
        // The suggestion keeps three decimals whatever mask the range carries: 1.23456 is offered
        // as 1.235.
        return fmt(num::roundDecimals(faixa_->sugestao, 3), "0.000");
    }

    void suggestionAction() override
    {
        // Goes through suggestedText so that the value put in the field has the same rounding and
        // the same test for a missing range.
        if (const auto s = suggestedText(0))
            putSuggestion(0, *s);
    }

    void commit() override { applyOkEffect(machining::sOkAvancoS(fieldValue(0))); }

private:
    // Empty until activation, and again whenever the core gives no range; test it before reading
    // it.
    std::optional<machining::FaixaAvancoS> faixa_;
    const char* mascara_ = "#0.000";
};

} // namespace

ZARV_REGISTER_WINDOW("frmAvancoS", FrmAvancoS);

} // namespace zarv::ui
