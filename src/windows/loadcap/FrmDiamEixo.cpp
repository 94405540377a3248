// frmDiamEixo: the diameter of the driving wheel's shaft and the fit of the
// wheel on it (load capacity); the over-ball module of a rack asks here for
// the distance from the instrument support to the pitch line.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// One window serves two modules: ccc() picks the caption, help topic, visible controls and
// destination of OK. The methods ask it afresh each time, so gModulo has to stay the same while
// the window is open. onActivate fetches the limits into limites_, which the focus and suggestion
// handlers then reuse. A diameter accepted by rangeCheck goes through commit to sOkDiamEixo, and
// the calling module's data box is then filled from gEntCap.
bool ccc() { return gModulo == "ccc"; }

class FrmDiamEixo : public InputDialog {
public:
    FrmDiamEixo() : InputDialog("frmDiamEixo", " Aplicação", ccc() ? "dsh" : "dL")
    {
        buildControls({
            {ControlKind::Label, "lblTituloDiamEixo", -1, "", 100, 60, 5000, 300},
            {ControlKind::TextBox, "txtDiamEixo", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Frame, "fraAjuste", -1, "Ajuste da roda motora sobre o eixo", 1650, 950, 4300, 1350},
            {ControlKind::Option, "optAjuste", 0, "", 100, 330, 240, 255, "fraAjuste"},
            {ControlKind::Label, "lblAjuste", 0,
             "AP - Ajuste Prensado (Peça única ou montada no eixo com interferência)", 380, 270, 3850, 420,
             "fraAjuste"},
            {ControlKind::Option, "optAjuste", 1, "", 100, 830, 240, 255, "fraAjuste"},
            {ControlKind::Label, "lblAjuste", 1,
             "AD - Ajuste Deslizante (Ajuste no eixo através de estriado ou chavetas)", 380, 770, 3850, 420,
             "fraAjuste"},
            {ControlKind::Button, "cmdDiamEixoOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamEixoPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamEixoLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblTituloDiamEixo"), ccc() ? "Diâmetro do eixo da roda motora"
                                                   : "Distância entre o apoio do instrumento até a Linha Primitiva");
        unitLabel()->setText("mm");
        for (int i = 0; i < 2; ++i)
            label("lblAjuste", i)->setWordWrap(true);
        addField(textBox("txtDiamEixo"));
        setButtons(button("cmdDiamEixoOk"), button("cmdDiamEixoPadrao"), button("cmdDiamEixoLimpar"));
        setHelpTopic(ccc() ? 6700 : 30900);
        // Leaving a fit option moves the focus on to OK, so the keyboard path ends there once the
        // fit is chosen.
        for (int i = 0; i < 2; ++i)
            onFocusOut(option("optAjuste", i), [this] { okButton()->setFocus(); });
    }

protected:
    void onLoad() override
    {
        const bool c = ccc();
        frame("fraAjuste")->setVisible(c);
        suggestionButton()->setVisible(c);
        // AP is preset, so commit has a defined fit to pass even in the rack module, where the
        // frame is hidden.
        option("optAjuste", 0)->setChecked(true);
        frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo - Roda motora"));
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        // The same pair of topics as in the constructor; a change to one has to be made in both.
        gEstado.gContextoAjuda = ccc() ? 6700 : 30900;
        // Fetched at each activation and not once at load, so the limits follow data changed while
        // another window was in front.
        limites_ = dialogs::fLimitesDiamEixo();
        showLimits(0, limites_.inferior, limites_.superior, "#####0.000");
        showPrevious(dialogs::previousValue(48, "#####0.0"));
    }

    void fieldFocused(int) override { showLimits(0, limites_.inferior, limites_.superior, "#####0.000"); }

    bool rangeCheck(int i) override
    {
        if (!InputDialog::rangeCheck(i))
            return false;
        if (fieldEmpty(i))
            return true;  // an empty field is never written as 0: OK refuses it
        // Runs only for a value that passed the base check. 25.4 is rewritten as 25.400, and
        // commit later reads the field in this form.
        setFieldText(i, fmt(fieldValue(i), "##0.000"));
        setAlignment(i, false);
        return true;
    }

    // The suggestion is written without a check; OK becomes the default button
    // and takes the keyboard, as after every suggestion, so Enter accepts it
    // (the focus would stay on "&Assistente" after its access key, and Enter
    // would press it again).
    void suggestionAction() override
    {
        // The suggestion is optional; without one the field and the focus stay as they are.
        if (!limites_.sugestao)
            return;
        setFieldText(0, fmt(*limites_.sugestao, "##0.000"));
        setDefaultButton(okButton());
        okButton()->setFocus();
    }

    // In the load-capacity module this takes three presses, and the caption of lblPrevio remembers
    // the step. With 30.0 shown, the first press writes 30.0 in the field and turns the caption
    // into AD or AP. The second selects that fit, shows OK and sets confirma_. The third runs
    // okAction. The rack module has no fit to restore and uses the base behaviour.
    void previousAction() override
    {
        if (confirma_) {
            confirma_ = false;
            okAction();
            return;
        }
        if (!ccc()) {
            InputDialog::previousAction();
            return;
        }
        const QString p = previousText();
        if (p == "AP" || p == "AD") {
            option("optAjuste", p == "AP" ? 0 : 1)->setChecked(true);
            label("lblPrevio")->setText("OK");
            checkField(0);
            confirma_ = true;
            return;
        }
        setFieldText(0, p);
        // A non-zero number in gDadosProjeto[8] stands for the sliding fit, zero for the press
        // fit.
        label("lblPrevio")->setText(num::parseNumber(gDadosProjeto[8]) != 0 ? "AD" : "AP");
        checkField(0);
    }

    void commit() override
    {
        // The flag is true for AD. This call has to come before the boxes are written, because
        // their text is read from gEntCap and not from the field.
        dialogs::sOkDiamEixo(fieldValue(0), !option("optAjuste", 0)->isChecked());
        const auto& e = gEntCap;
        if (!ccc()) {
            writeDataBox("frmM", "cmdMAltera", 9, fmt(e.gDiamEixo, "##0.000"), 8);
            goNext(dialogs::showWindow("frmResultGeral"));
            return;
        }
        // One decimal here against three in the rack's box: 25.375 appears as 25.4, followed
        // directly by the fit text.
        writeDataBox("frmCCC", "cmdCCCAltera", 32,
                     fmt(e.gDiamEixo, "##0.0") + QString::fromStdString(e.gTextoAjusteEixo), 21);
        links::callRouter("sNavegaCCC", 22);
    }

private:
    dialogs::LimitesDiamEixo limites_;
    bool confirma_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiamEixo", FrmDiamEixo);

} // namespace zarv::ui
