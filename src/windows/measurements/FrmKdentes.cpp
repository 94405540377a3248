// frmKdentes: the number k of consecutive teeth of a span (or q of the
// measured span), for the tooth-thickness, span and over-ball modules, and
// the pieces machined at once or the passes of the machining time;
// frmWk: the span measured over k teeth, for the tooth-thickness and
// conjugate-diameter modules.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/measurements/MeasurementBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// "Roda 1" heads the field when the analysis measures both wheels of the pair.
bool rodaUmDoPar() { return gModulo == "agm" && gOpcoes.gOpcaoAGM != 0; }

// Asks for one whole number on behalf of several modules. Title, help topic, limits and slot
// therefore depend on the module and are asked for again at each activation, so a new module needs
// its case in those functions as well as in the tests of gModulo here.
class FrmKdentes : public InputDialog {
public:
    FrmKdentes() : InputDialog("frmKdentes", " Geometria", "k")
    {
        buildControls({
            {ControlKind::Label, "lblKdentesTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::Label, "lblRoda1", -1, "Roda 1", 120, 765, 1000, 250},
            {ControlKind::TextBox, "txtKdentes", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdKdentesOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdKDentesPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdKdentesLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        // A starting text: onActivate replaces it with the title of the current module, and does
        // the same with the help topic set below.
        setTitle(label("lblKdentesTitulo"), dialogs::kTituloKdentes);
        addField(textBox("txtKdentes"));
        setButtons(button("cmdKdentesOk"), button("cmdKDentesPadrao"), button("cmdKdentesLimpar"));
        unitLabel()->setText("Adimens");
        setHelpTopic(7900);
        setZeroEmpties(true);
    }

protected:
    void onActivate() override
    {
        const std::string titulo = dialogs::fTituloKdentes();
        titleLabel()->setText(QString::fromStdString(titulo));
        // The machining time counts pieces or passes ("n"); its assistant
        // offers the usual count of the machining configured.
        label("lblTexto")->setText(gModulo == "Tempo" ? "n" : "k");
        setHelpTopic(dialogs::fAjudaKdentes());
        label("lblRoda1")->setVisible(rodaUmDoPar());
        if (gModulo == "agm") {
            // The analysis offers no number: the limits come from the module bounds.
            // "&Limpar" takes the place of the hidden assistant, right above "&OK".
            suggestionButton()->hide();
            clearButton()->move(suggestionButton()->pos());
            // Just the flag is taken from this result; the limits shown are those of
            // fLimitesKdentes further down, in this module too.
            const bool indeterminada =
                dialogs::provisional([] { return dialogs::fLimitesKdentesAGM().indeterminada; });
            if (indeterminada && !avisado_) {
                // Set before the message opens: should closing the box activate this window again,
                // onActivate runs once more and finds the warning already given.
                avisado_ = true;
                platform::msgBox("Solução indeterminada", "Zarvell Info", platform::Icon::Information,
                                 platform::Buttons::Ok);
            }
        }
        const auto l = dialogs::provisional([] { return dialogs::fLimitesKdentes(); });
        showLimits(0, l.inferior, l.superior, "##0");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(dialogs::fSlotKdentes(), "##0"));
    }

    std::optional<QString> suggestedText(int) override
    {
        const int16_t k = dialogs::provisional([] {
            // The result is dropped. The call stands here so that the limits are worked out before
            // the suggestion, inside the same provisional call; keep the two together and in this
            // order.
            dialogs::fLimitesKdentes();
            return dialogs::fSugestaoKdentes();
        });
        return fmt(k, "##0");
    }

    // The assistant's k makes OK the default button.
    void suggestionAction() override
    {
        setDefaultButton(okButton());
        InputDialog::suggestionAction();
    }

    void commit() override
    {
        // The typed number becomes a 16-bit count through fKdentesDigitado, not by a cast, so the
        // conversion is decided in one place. The store and both texts below use this k, not the
        // field.
        const int16_t k = dialogs::fKdentesDigitado(fieldValue(0));
        // Fetched before sArmazenaKdentes changes the stored count, so the choice of the row sees
        // the earlier state.
        const dialogs::OkRow* row = dialogs::okKdentes();
        dialogs::sArmazenaKdentes(k);
        // The row may be null, hence the first test. The window is closed here for UnloadAndShow
        // alone; with another kind, or with no row, it is still loaded when applyOkRow runs.
        if (row && row->next.kind == dialogs::NextKind::UnloadAndShow)
            WindowRegistry::instance().unload(windowName());
        applyOkRow(row, fmt(k, "##0"), {}, std::to_string(k), {});
    }

private:
    // Lives as long as the window object: a window built anew warns again, one merely activated
    // again does not.
    bool avisado_ = false;
};

// Takes the span in millimetres. The limits come from fFaixaWkAGM in module "agm" and from
// fFaixaWk elsewhere. OK can end in three ways: the value is refused and the dialog stays open,
// module "dce" passes on the span together with a k, or the window is unloaded and the span goes
// on alone.
class FrmWk : public InputDialog {
public:
    FrmWk() : InputDialog("frmWk", " Geometria", "W(k)")
    {
        // Label2 and FatXMin each occur twice and are told apart by index: 0 is the row of the
        // minimum x, 1 that of the maximum, in spite of the name FatXMin.
        buildControls({
            {ControlKind::Label, "lblWkTitulo", -1, "", 100, 60, 4500, 300},
            {ControlKind::Label, "lblRoda1", -1, "Roda 1", 120, 765, 1000, 250},
            {ControlKind::TextBox, "txtWk", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Label, "Label1", -1, "Os limites foram calculados com:", 1500, 760, 3000, 250},
            {ControlKind::Label, "Label2", 0, "x mínimo = ", 1500, 1040, 1000, 250},
            {ControlKind::Label, "FatXMin", 0, "", 2600, 1040, 800, 250},
            {ControlKind::Label, "Label2", 1, "x máximo = ", 1500, 1320, 1000, 250},
            {ControlKind::Label, "FatXMin", 1, "", 2600, 1320, 800, 250},
            {ControlKind::Button, "cmdWkOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdWkLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblWkTitulo"), "Dimensão sobre k dentes consecutivos:");
        addField(textBox("txtWk"));
        setButtons(button("cmdWkOk"), nullptr, button("cmdWkLimpar"));
        setZeroEmpties(true);
        unitLabel()->setText("mm");
        setRangeMessage(dialogs::kMsgForaLimitesX);
    }

protected:
    void onActivate() override
    {
        const std::string titulo = dialogs::fTituloWk();
        titleLabel()->setText(QString::fromStdString(titulo));
        label("lblRoda1")->setVisible(rodaUmDoPar());
        if (gModulo == "agm") {
            // Runs ahead of the range in this module; the other branch has no such step.
            dialogs::sLegendasPassosWkAGM();
            const auto f = dialogs::provisional([] { return dialogs::fFaixaWkAGM(); });
            showLimits(0, f.inferior, f.superior, "##0.000");
        } else {
            const auto f = dialogs::provisional([] { return dialogs::fFaixaWk(); });
            showLimits(0, f.inferior, f.superior, "##0.000");
        }
        // The coefficients of the limits are shown in the thickness module only.
        const bool x = gModulo == "Espes";
        label("Label1")->setVisible(x);
        for (int i = 0; i < 2; ++i) {
            label("Label2", i)->setVisible(x);
            label("FatXMin", i)->setVisible(x);
        }
        // Both texts are set whatever the module, since visibility alone, settled in the lines
        // above, decides whether they are seen.
        label("FatXMin", 0)->setText(QString::fromStdString(dialogs::fTextoXMinWk()));
        label("FatXMin", 1)->setText(QString::fromStdString(dialogs::fTextoXMaxWk()));
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(dialogs::fSlotWk(), "##0.000"));
    }

    void commit() override
    {
        const float W = static_cast<float>(fieldValue(0));
        // Fetched before the store, as in FrmKdentes. If the span is then refused, the row is
        // simply left unused.
        const dialogs::OkRow* row = dialogs::okWk();
        // The return value tells whether the span was accepted. On false the user gets a message,
        // the field is emptied and focused for another entry, and neither the unload nor the row
        // below is reached.
        if (!dialogs::sArmazenaWk(W)) {
            platform::msgBox(dialogs::kMsgSemKInteiro, "Zarvell Info", platform::Icon::Information,
                             platform::Buttons::Ok);
            setFieldText(0, QString());
            setAlignment(0, true);
            field(0)->setFocus();
            return;
        }
        // This module hands over two values: the span and a k, read from gZ1AGM or gZ2AGM once the
        // store has succeeded. For a span of 32.5 and a k of 4, the first text has three decimals
        // and the second is "4". Unlike the path below, this one does not unload the window
        // itself.
        if (gModulo == "dce") {
            const int16_t k = dialogs::fWkRoda() ? gGeo.gZ1AGM : gGeo.gZ2AGM;
            applyOkRow(row, fmt(W, "##0.000"), fmt(k, "##0"), dialogs::slotText(W), std::to_string(k));
            return;
        }
        WindowRegistry::instance().unload(windowName());
        applyOkRow(row, fmt(W, "##0.000"), {}, dialogs::slotText(W), {});
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmKdentes", FrmKdentes);
ZARV_REGISTER_WINDOW("frmWk", FrmWk);

} // namespace zarv::ui
