// frmDistCentMaxMin: the lower and upper centre distance of the backlash
// module, within 1 % outside the usual js9 limits of the working centre
// distance.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workflow/ProvisionalState.h"
#include "core/fit/CentreDistanceLimits.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The two fields share one set of limits, computed in onActivate and kept in limites_. Moving
// between the fields only redraws them and notes the field in lado_, suggestionAction fills the
// field noted there, and commit judges both values as a pair before anything is stored.
class FrmDistCentMaxMin : public InputDialog {
public:
    FrmDistCentMaxMin() : InputDialog("frmDistCentMaxMin", " Geometria", "a")
    {
        buildControls({
            {ControlKind::Label, "lblDCMaxMinTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, "lblDCMaxMinTexto1", -1, "Inferior", 120, 765, 1000, 250},
            {ControlKind::Label, "lblDCMaxMinTexto2", -1, "Superior", 1365, 765, 1000, 250},
            {ControlKind::TextBox, "txtDCMaxMin", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtDCMaxMin", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Frame, "fraSugestao", -1, "Limite usual (js9)", 120, 1600, 3300, 600},
            {ControlKind::Label, "lblSugestao", 0, "", 100, 260, 1100, 250, "fraSugestao"},
            {ControlKind::Label, "lblTextoSug", -1, "a", 1300, 260, 600, 250, "fraSugestao"},
            {ControlKind::Label, "lblSugestao", 1, "", 2000, 260, 1100, 250, "fraSugestao"},
            {ControlKind::Button, "cmdDCMaxMinOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDCMaxMinPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDCMaxMinLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblDCMaxMinTitulo"), "Distância entre centros:");
        unitLabel()->setText("mm");
        // The order of the two calls fixes the indices: 0 is the lower distance, 1 the upper.
        // suggestionAction, fieldFocused and commit rely on it.
        addField(textBox("txtDCMaxMin", 0));
        addField(textBox("txtDCMaxMin", 1));
        setButtons(button("cmdDCMaxMinOk"), button("cmdDCMaxMinPadrao"), button("cmdDCMaxMinLimpar"));
        setTwoValuePrevious(68, "###0.000");
        setHelpTopic(20400);
    }

    void suggestionAction() override
    {
        // gAfastDistCentros is put back after the call, so asking for a suggestion leaves the
        // stored distance as it was, whatever the calculation writes there.
        const float aa = gDadosAjuste.gAfastDistCentros;
        const auto s = dialogs::provisional([] { return ajuste::fSugestaoDistCentMaxMin(); });
        gDadosAjuste.gAfastDistCentros = aa;
        setDefaultButton(okButton());
        // One press fills one side. From the lower field the focus goes on to the upper one, where
        // fieldFocused sets lado_ to 1, so a second press fills the upper field and moves to
        // "&OK".
        if (lado_ == 1) {
            setFieldText(1, fmt(s.superior, "#####0.000"));
            checkField(1);
            okButton()->setFocus();
        } else {
            setFieldText(0, fmt(s.inferior, "#####0.000"));
            checkField(0);
            field(1)->setFocus();
        }
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        const auto& l = gLayoutJan;
        // The height comes from the layout in use; the 1600 given in the control list holds only
        // until the window is loaded.
        setControlTwips(frame("fraSugestao"), 120, l.gPosicaoJanelasDIN);
    }

    void onActivate() override
    {
        // As in suggestionAction, the stored distance has to survive the calculation of the
        // limits.
        const float aa = gDadosAjuste.gAfastDistCentros;
        limites_ = dialogs::provisional([] { return ajuste::fAtivaDistCentMaxMin(); });
        gDadosAjuste.gAfastDistCentros = aa;
        showPrevious(dialogs::previousValue(69, "###0.000"));
    }

    void fieldFocused(int i) override
    {
        // Kept because pressing "&Assistente" takes the focus off the field, and the suggestion
        // must still know which side was being edited.
        lado_ = i;
        label("lblSugestao", 0)->setText(fmt(limites_.usualInf, "####0.000"));
        label("lblSugestao", 1)->setText(fmt(limites_.usualSup, "####0.000"));
        // Both fields show the same range; only the titles set below differ with the index.
        showLimits(i, limites_.inferior, limites_.superior, "####0.000");
        // The frames name the field as the pair's other two-field boxes do,
        // "Roda 1" for the lower limit and "Roda 2" for the upper.
        const char* roda = i == 0 ? " - Roda 1" : " - Roda 2";
        frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo") + roda);
        frame("fraSugestao")->setTitle(QString::fromUtf8("Limite usual (js9)") + roda);
    }

    void commit() override
    {
        // With the upper field still empty, confirming moves the focus there and stores nothing.
        if (fieldText(1).trimmed().isEmpty()) {
            field(1)->setFocus();
            return;
        }
        // Narrowed to float before the check, so that the pair tested is exactly the pair stored.
        const float inferior = static_cast<float>(fieldValue(0));
        const float superior = static_cast<float>(fieldValue(1));
        // A pair that is not accepted is reported at the upper field, and the return keeps both
        // the edits and the navigation from happening.
        if (!ajuste::fDistCentMaxMinAceita(inferior, superior)) {
            refuse(1, ajuste::kMsgLimitesCruzados);
            return;
        }
        // The edits go in before the router is called, so the next step already finds the new
        // distances.
        workflow::applyEdits(ajuste::sOkDistCentMaxMin(inferior, superior));
        links::callRouter("sNavegaJogo", 6);
    }

private:
    ajuste::LimitesDistCentMaxMin limites_;
    int lado_ = 0;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDistCentMaxMin", FrmDistCentMaxMin);

} // namespace zarv::ui
