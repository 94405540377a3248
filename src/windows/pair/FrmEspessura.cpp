// frmEspessura: the normal circular tooth thickness Sn of one gear (the wheel
// or the shaving cutter of "dce", the finished tooth of "Inv", the rack tooth
// of "DimM", ...), with the two calculators Sn = f(Wk) and Sn = f(Md).
#include <QLabel>
#include <QPushButton>

#include "core/pair/DiameterBoxes.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmEspessura : public InputDialog {
public:
    FrmEspessura() : InputDialog("frmEspessura", " Geometria", "Sn")
    {
        buildControls({
            {ControlKind::Label, "lblEspesTitulo", -1, "Espessura circular normal do dente:", 100, 60, 4000, 300},
            {ControlKind::TextBox, "txtEspes", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdEspesOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEspesPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEspesLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdfMd", -1, "&Sn = f(Md)", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdfWk", -1, "Sn = &f(Wk)", 0, 0, 1212, 375},
        });
        setTitle(label("lblEspesTitulo"));
        addField(textBox("txtEspes"));
        setButtons(button("cmdEspesOk"), button("cmdEspesPadrao"), button("cmdEspesLimpar"),
                   {button("cmdfMd"), button("cmdfWk")});
        setRangeMessage(dialogs::kMsgForaLimitesEspessura);
        unitLabel()->setText("mm");
        button("cmdfWk")->setToolTip(
            QString::fromUtf8(" Calcula a espessura circular normal do dente em função da dimensão W "));
        button("cmdfMd")->setToolTip(
            QString::fromUtf8(" Calcula a espessura circular normal do dente em função da dimensão M "));
        onClick(button("cmdfWk"), [] { WindowRegistry::instance().show("frmSnWk"); });
        onClick(button("cmdfMd"), [] { WindowRegistry::instance().show("frmSnMd"); });
    }

protected:
    void onLoad() override
    {
        if (gModulo == "DeslPerfil" && gOpcoes.gOpcaoDesloc != 2) {
            button("cmdfMd")->hide();
            button("cmdfWk")->hide();
        }
        InputDialog::onLoad();
    }

    void onActivate() override
    {
        gEstado.gCaixaAtual = 1;
        caixa_ = dialogs::provisional([] { return dialogs::caixaEspessura(); });
        if (caixa_.rodaAtual >= 0)
            gEstado.gRodaAtual = caixa_.rodaAtual;
        titleLabel()->setText(QString::fromUtf8(caixa_.titulo));
        showLimitsText(0, caixa_.limites.texto0, caixa_.limites.texto1);
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(caixa_.slot, "###0.000"));
        gEstado.gContextoAjuda = caixa_.contexto;
    }

    // A thickness of zero or less is refused besides one outside the limits.
    bool rangeCheck(int i) override
    {
        if (fieldEmpty(i))
            return true;  // OK refuses it
        if (dialogs::espessuraAceita(limitText(0).toStdString(), limitText(1).toStdString(),
                                     fieldText(i).toStdString()))
            return true;
        return refuse(i);
    }

    std::optional<QString> suggestedText(int) override
    {
        // In "Des" the suggestion rests on a shift from the number of teeth;
        // the program-wide shift follows the thickness on OK.
        const double x1 = gModulo == "Des" ? dialogs::deslocSugeridoDes() : gGeo.gDesloc1;
        return fmt(dialogs::sugestaoEspessura(x1, caixa_.limites), "##0.000");
    }

    void commit() override
    {
        const dialogs::OkRow* row = dialogs::okEspessura();
        if (!row)
            return;
        const float v = static_cast<float>(fieldValue(0));
        dialogs::sOkEspessura(v);
        applyOkRow(row, fmt(v, "###0.000"), {}, dialogs::slotText(v), {});
    }

private:
    dialogs::CaixaEspessura caixa_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmEspessura", FrmEspessura);

} // namespace zarv::ui
