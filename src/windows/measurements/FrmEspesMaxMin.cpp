// frmEspesMaxMin: the lower and upper normal tooth thickness (the space
// width of an internal gear in "DimM") of one wheel: span and over-ball
// modules, and both wheels of the backlash module; with the thickness
// calculators Sn = f(Wk) and Sn = f(Md).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/measurements/MeasurementBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes the lower and upper tooth thickness of one wheel as a pair of fields in a single dialog.
// The constructor sets up the layout, with the assistant for module "Jogo" only; fieldLimits
// supplies the bounds of each field, those of the upper one depending on the lower value typed.
// Two buttons open the calculators, which write their result back into a field of this box, so
// fieldFocused keeps the index of the field in gEstado. On OK, commit stores the pair and reads it
// back from gGeo for the wheel in hand.
bool jogo() { return gModulo == "Jogo"; }

class FrmEspesMaxMin : public InputDialog {
public:
    FrmEspesMaxMin() : InputDialog("frmEspesMaxMin", " Geometria", "Sn")
    {
        buildControls({
            {ControlKind::Label, "lblEspMaxMinTitulo", -1, "Espessura circular normal do dente:", 100, 60, 4500, 300},
            {ControlKind::Label, "lblEspMaxMinTexto1", -1, "Inferior", 120, 765, 1000, 250},
            {ControlKind::Label, "lblEspMaxMinTexto2", -1, "Superior", 1365, 765, 1000, 250},
            {ControlKind::TextBox, "txtEspMaxMin", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtEspMaxMin", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, "cmdEspMaxMinOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEspMaxMinPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEspMaxMinLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdfMd", -1, "&Sn = f(Md)", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdfWk", -1, "Sn = &f(Wk)", 0, 0, 1212, 375},
        });
        const std::string titulo = dialogs::fTituloEspMaxMin();
        setTitle(label("lblEspMaxMinTitulo"), titulo.c_str());
        unitLabel()->setText("mm");
        addField(textBox("txtEspMaxMin", 0));
        addField(textBox("txtEspMaxMin", 1));
        // Read once, so the visibility of the button is settled when the window is built;
        // suggestionAction tests the module again for itself.
        const bool assistente = jogo();
        button("cmdEspMaxMinPadrao")->setVisible(assistente);
        setButtons(button("cmdEspMaxMinOk"), assistente ? button("cmdEspMaxMinPadrao") : nullptr,
                   button("cmdEspMaxMinLimpar"), {button("cmdfMd"), button("cmdfWk")});
        // The previous pair comes from two places: the slot of the upper value is registered here,
        // and the lower value is handed over in onActivate.
        setTwoValuePrevious(dialogs::fSlotSuperiorEspMaxMin(), "###0.000");
        setRangeMessage(dialogs::kMsgForaLimitesX);
        setHelpTopic(7700);
        onClick(button("cmdfWk"), [] { WindowRegistry::instance().show("frmSnWk"); });
        onClick(button("cmdfMd"), [] { WindowRegistry::instance().show("frmSnMd"); });
    }

    void suggestionAction() override
    {
        if (!jogo())
            return;
        const auto s = dialogs::provisional([] { return dialogs::fSugestaoEspMaxMin(); });
        // The suggestion holds both values, but just the one for the active field is put in: with
        // 4.900 and 5.000 suggested and field 1 active, the text is that of 5.000.
        const int i = activeField();
        putPairSuggestion(i, fmt(i == 0 ? s.inferior : s.superior, "##0.000"));
    }

protected:
    void onActivate() override
    {
        gEstado.gCaixaAtual = 0;
        showPrevious(dialogs::previousValue(dialogs::fSlotInferiorEspMaxMin(), "###0.000"));
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        // Read at each call and captured by value, so the bounds of the upper field follow what
        // the lower field holds at that moment. For field 0 the value is not used.
        const double inferior = fieldValue(0);
        const auto l = dialogs::provisional([i, inferior] {
            return i == 0 ? dialogs::fLimitesEspMaxMinInferior() : dialogs::fLimitesEspMaxMinSuperior(inferior);
        });
        // This is the function in dialogs, not the member showLimits that the one-field dialogs
        // call: it returns the limits to the caller instead of taking a field index.
        return dialogs::showLimits(l.inferior, l.superior, "##0.000");
    }

    std::string crossedLimitsAdvice(int) const override { return dialogs::kAlterarEspMaxMin; }

    void fieldFocused(int i) override
    {
        // The calculators write into the field focused last, of either wheel.
        gEstado.gRodaAtual = static_cast<int16_t>(i);
        frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo") +
                                      (dialogs::fRoda2MaxMin() ? " - Roda 2" : " - Roda 1"));
    }

    void commit() override
    {
        dialogs::sArmazenaEspMaxMin(static_cast<float>(fieldValue(0)), static_cast<float>(fieldValue(1)));
        // The pair is read back from gGeo after the store, so the texts show what was kept for
        // this wheel. Mind the names: the lower values end in Min1 and Min2, the upper ones are
        // plain gEspessura1 and gEspessura2.
        const bool roda2 = dialogs::fRoda2MaxMin();
        const float inferior = roda2 ? gGeo.gEspessuraMin2 : gGeo.gEspessuraMin1;
        const float superior = roda2 ? gGeo.gEspessura2 : gGeo.gEspessura1;
        applyOkRow(dialogs::okEspMaxMin(), fmt(inferior, "###0.000"), fmt(superior, "###0.000"),
                   dialogs::slotText(inferior), dialogs::slotText(superior));
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmEspesMaxMin", FrmEspesMaxMin);

} // namespace zarv::ui
