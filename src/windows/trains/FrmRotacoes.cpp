// frmRotacoes: the input speed of a stepped variator and the highest output
// speed, whose limits follow the input speed and the number of variator groups.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workflow/DialogFrame.h"
#include "core/state/ProgramState.h"
#include "core/trains/Variators.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmRotacoes : public InputDialog {
public:
    FrmRotacoes() : InputDialog("frmRotacoes", " Rotações", "na")
    {
        buildControls({
            {ControlKind::Label, "lblRotacoesTitulo", -1, "Rotaçõe de entrada e saída máxima no variador:", 100, 60,
             5000, 300},
            {ControlKind::Label, "lbRotTexto1", -1, "Entrada", 120, 800, 1000, 250},
            {ControlKind::Label, "lblRotTexto2", -1, "Saída Máxima", 1365, 800, 1300, 250},
            {ControlKind::TextBox, "txtRotacoes", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtRotacoes", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, "cmdRotacoesOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdRotacoesPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdRotacoesLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblRotacoesTitulo"));
        addField(textBox("txtRotacoes", 0));
        addField(textBox("txtRotacoes", 1));
        setButtons(button("cmdRotacoesOk"), button("cmdRotacoesPadrao"), button("cmdRotacoesLimpar"));
        // The output's previous value, once accepted, ends the step at once.
        setTwoValuePrevious(166, "######0", true);
        unitLabel()->setText("rpm");
    }

protected:
    void onActivate() override
    {
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(163, "######0"));
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        if (i == 0)
            return dialogs::showLimits(trains::kRotacaoEntradaMin, trains::kRotacaoEntradaMax, "######0");
        const trains::LimitesRotacao l =
            trains::fLimitesSaida(gDadosJogo.gTipoVariador, static_cast<float>(num(fieldText(0))));
        return dialogs::showLimits(l.inferior, l.superior, "######0");
    }

    void limitsShown(int i) override
    {
        frame("fraLimites")->setTitle(QString::fromUtf8(i == 0 ? "Limites para cálculo - RPM de entrada"
                                                               : "Limites para cálculo - RPM máx de saída"));
        label("lblTexto")->setText(i == 0 ? "na" : "ng");
    }

    // The input: 1750 rpm; the output: the input speed.
    std::optional<QString> suggestedText(int i) override { return i == 0 ? QString("1750") : fieldText(0); }

    // "&OK" becomes the default; the input's suggestion takes the keyboard on
    // to the output field, whose limits then follow from 1750 rpm, the
    // output's to "&OK".
    void suggestionAction() override
    {
        const int i = activeField();
        if (auto text = suggestedText(i))
            putPairSuggestion(i, *text);
    }

    void commit() override { trains::sOkRotacoes(fieldValue(0), fieldValue(1)); }
};

} // namespace

ZARV_REGISTER_WINDOW("frmRotacoes", FrmRotacoes);

} // namespace zarv::ui
