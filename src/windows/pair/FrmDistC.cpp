// frmDistC: the centre distance a of the pair (the distance ac of the pinion
// and rack), with the preferred values of the gear trains and the zero
// backlash choice of the rack and pinion.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/math/ChamferBall.h"
#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes one centre distance in millimetres and stores it for the current module. Loading adapts
// the title, the check box and the suggestion button to the module and the type of gear train;
// activation then shows the limits and the previous value. The suggestion is kept in sugestao_, so
// that OK can hand it to sOkDistC together with the number in the field. When it carries preferred
// values, eight option buttons appear, and a click on one copies its caption into the field.
bool modulo(const char* m) { return gModulo == m; }
bool pinhaoCremalheira() { return modulo("jdr") && gDadosJogo.gTipoTrem == 6; }

class FrmDistC : public InputDialog {
public:
    // The symbol beside the field is chosen here, once, so gModulo and gTipoTrem must be set
    // before the window is created.
    FrmDistC() : InputDialog("frmDistC", " Geometria", pinhaoCremalheira() ? "ac" : "a")
    {
        std::vector<ControlSpec> specs{
            {ControlKind::Label, "lblDistCTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::TextBox, "txtDistC", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdDistCLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDistCPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDistCOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Frame, "fraDistCPref", -1, "Preferenciais", 0, 1050, 1400, 3450},
            {ControlKind::Check, "chkMola", -1, "Jogo entre flancos = 0   (Ajuste sob pressão)", 100, 1550, 4500, 300},
            {ControlKind::Frame, "fraExemplos", -1, "Definição", 1650, 950, 1500, 1000},
            {ControlKind::Image, "imgExemplo", -1, "", 100, 250, 1300, 700, "fraExemplos"},
        };
        // Eight options, 405 twips apart: the last one starts at 250 + 405 * 7 = 3085 and ends at
        // 3385, just inside the frame's height of 3450.
        for (int i = 0; i < 8; ++i)
            specs.push_back({ControlKind::Option, "optPref", i, "", 100, 250 + 405 * i, 1200, 300, "fraDistCPref"});
        buildControls(specs);
        setTitle(label("lblDistCTitulo"), "Distância entre centros:");
        unitLabel()->setText("mm");
        addField(textBox("txtDistC"));
        setButtons(button("cmdDistCOk"), button("cmdDistCPadrao"), button("cmdDistCLimpar"));
        frame("fraDistCPref")->hide();
        option("optPref", 3)->setChecked(true);
        for (int i = 0; i < 8; ++i) {
            QRadioButton* o = option("optPref", i);
            // The caption is the data: it is parsed and written to the field. The captions stay
            // blank until suggestedText fills them, which is why the frame starts hidden.
            onClick(o, [this, o] { setFieldText(0, fmt(num(o->text()), "#####0.000")); });
            setCausesValidation(o, false);
        }
    }

protected:
    void onLoad() override
    {
        if (modulo("jdr") && gDadosJogo.gTipoTrem == 5) {
            static const char* kTitulos[] = {"Distância entre centros do 1º variador básico:",
                                             "Distância entre centros do 2º variador básico:",
                                             "Distância entre centros do 3º variador básico:"};
            // Numbered from 1: a 2 picks kTitulos[1]. Outside 1 to 3 the title from the
            // constructor stays.
            const int v = gDadosJogo.gVariadorDistC;
            if (v >= 1 && v <= 3)
                titleLabel()->setText(QString::fromUtf8(kTitulos[v - 1]));
        }
        check("chkMola")->setVisible(pinhaoCremalheira());
        frame("fraExemplos")->setVisible(pinhaoCremalheira());
        suggestionButton()->setVisible(!dialogs::fDistCSemSugestao());
        InputDialog::onLoad();
        // Read after the base class has loaded, since the buttons are built at 0,0. The frame ends
        // flush with OK's right edge: OK at 300 with width 80 and a frame 100 wide give a left
        // edge of 280.
        const QWidget* ok = okButton();
        QGroupBox* pref = frame("fraDistCPref");
        setControlTwips(pref, twips(ok->x() + ok->width() - pref->width()), 1050);
    }

    void onActivate() override
    {
        frame("fraExemplos")->hide();
        const dialogs::LimitesCampo l = dialogs::fLimitesDistC();
        showLimits(0, l.inferior, l.superior, l.mascara);
        // With nothing stored in slot 350 the box starts ticked; otherwise the stored choice is
        // restored.
        if (pinhaoCremalheira())
            check("chkMola")->setChecked(gDadosProjeto[350].empty() || dialogs::readBoolean(gDadosProjeto[350]) != 0);
        showPrevious(dialogs::previousValue(dialogs::fSlotDistC(), "###0.000"));
    }

    // A text that reads as 0 never stays; a lone point stays so that ".5" can be typed.
    void fieldChanged(int) override
    {
        const QString t = fieldText();
        // A typed "0" is removed at once, so 0.5 has to be entered as ".5". The test for empty
        // text keeps the clearing from repeating itself.
        if (num(t) == 0 && !t.isEmpty() && t != ".")
            setFieldText(0, QString());
    }

    std::optional<QString> suggestedText(int) override
    {
        sugestao_ = dialogs::fSugestaoDistC();
        if (sugestao_->preferenciais.empty())
            return fmt(sugestao_->valor, "#####0.000");
        // The gear trains: the preferred centre distances of the tooth sums.
        frame("fraDistCPref")->show();
        setFieldText(0, fmt(sugestao_->valor, "#####0.000"));
        option("optPref", 3)->setFocus();
        // A list that is not empty must hold at least eight values, one for each option.
        for (int i = 0; i < 8; ++i)
            option("optPref", i)->setText(fmt(sugestao_->preferenciais[static_cast<std::size_t>(i)], "#####0.000"));
        return fieldText();
    }

    void commit() override
    {
        const float a = static_cast<float>(num(fieldText()));
        // Null tells sOkDistC that no suggestion was asked for in this window.
        dialogs::sOkDistC(sugestao_ ? &*sugestao_ : nullptr, a, check("chkMola")->isChecked());
        const QString rotulo = fmt(a, pinhaoCremalheira() ? "##0.000" : "####0.000");
        applyOkRow(dialogs::findOkRow(dialogs::okTableDistC(), gModulo), rotulo, {}, dialogs::slotText(a), {});
    }

private:
    // Stays set when the user types another value afterwards, so OK passes it along with a number
    // that may differ from it.
    std::optional<dialogs::SugestaoDistC> sugestao_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDistC", FrmDistC);

} // namespace zarv::ui
