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

bool modulo(const char* m) { return gModulo == m; }
bool pinhaoCremalheira() { return modulo("jdr") && gDadosJogo.gTipoTrem == 6; }

class FrmDistC : public InputDialog {
public:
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
            const int v = gDadosJogo.gVariadorDistC;
            if (v >= 1 && v <= 3)
                titleLabel()->setText(QString::fromUtf8(kTitulos[v - 1]));
        }
        check("chkMola")->setVisible(pinhaoCremalheira());
        frame("fraExemplos")->setVisible(pinhaoCremalheira());
        suggestionButton()->setVisible(!dialogs::fDistCSemSugestao());
        InputDialog::onLoad();
        const QWidget* ok = okButton();
        QGroupBox* pref = frame("fraDistCPref");
        setControlTwips(pref, twips(ok->x() + ok->width() - pref->width()), 1050);
    }

    void onActivate() override
    {
        frame("fraExemplos")->hide();
        const dialogs::LimitesCampo l = dialogs::fLimitesDistC();
        showLimits(0, l.inferior, l.superior, l.mascara);
        if (pinhaoCremalheira())
            check("chkMola")->setChecked(gDadosProjeto[350].empty() || dialogs::readBoolean(gDadosProjeto[350]) != 0);
        showPrevious(dialogs::previousValue(dialogs::fSlotDistC(), "###0.000"));
    }

    // A text that reads as 0 never stays; a lone point stays so that ".5" can be typed.
    void fieldChanged(int) override
    {
        const QString t = fieldText();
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
        for (int i = 0; i < 8; ++i)
            option("optPref", i)->setText(fmt(sugestao_->preferenciais[static_cast<std::size_t>(i)], "#####0.000"));
        return fieldText();
    }

    void commit() override
    {
        auto& g = gGeo;
        if (sugestao_) {
            if (sugestao_->z2)
                g.gNumDentes2 = *sugestao_->z2;
            if (sugestao_->modulo)
                g.gModuloNormal = *sugestao_->modulo;
        }
        const float a = static_cast<float>(num(fieldText()));
        g.gDistCentros = a;
        const auto& o = gOpcoes;
        bool primitivos = false;
        QString rotulo = fmt(a, "####0.000");
        if (modulo("cgc")) {
            g.gAnguloPressaoT = dialogs::fAlfaTransversal(g.gAnguloPressao, g.gAnguloHelice);
            g.gSomaDesloc = static_cast<float>(fSomaDesloc(a, g.gAnguloPressao, g.gAnguloHelice));
            gDadosProjeto[173] = dialogs::slotText(g.gSomaDesloc);
            sNumDentesVirtuais(g.gNumDentes1, g.gNumDentes2);
            sDivideSomaDesloc();
            gDadosProjeto[39] = dialogs::slotText(g.gDesloc1);
            gDadosProjeto[40] = dialogs::slotText(g.gDesloc2);
        } else if (modulo("Diametros")) {
            primitivos = o.gOpcaoDiametros == 7 || o.gOpcaoDiametros == 9;
        } else if (modulo("DeslPerfil")) {
            primitivos = true;
        } else if (modulo("Angulos")) {
            primitivos = o.gOpcaoAngulos == 1;
        } else if (modulo("jdr") && gDadosJogo.gTipoTrem == 5) {
            auto& j = gDadosJogo;
            if (float* v = dialogs::fValorDoVariador(j.gDistCentrosGrupo1, j.gDistCentrosGrupo2, j.gDistCentrosGrupo3,
                                                     j.gVariadorDistC))
                *v = a;
        } else if (pinhaoCremalheira()) {
            g.gDistCentrosRack = a;
            g.gJogoZeroRack = check("chkMola")->isChecked() ? -1 : 0;
            gDadosProjeto[350] = dialogs::booleanText(g.gJogoZeroRack);
            rotulo = fmt(a, "##0.000");
        }
        if (primitivos) {
            const auto dw = dialogs::fDiamPrimitivos(a);
            gGeo.gDiamPrimitivo1 = dw[0];
            gGeo.gDiamPrimitivo2 = dw[1];
        }
        applyOkRow(dialogs::findOkRow(dialogs::okTableDistC(), gModulo), rotulo, {}, dialogs::slotText(a), {});
    }

private:
    std::optional<dialogs::SugestaoDistC> sugestao_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDistC", FrmDistC);

} // namespace zarv::ui
