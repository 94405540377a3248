// frmTOLFuncao: the initial configuration of the tooth-tolerance module
// (function group, test group, master-wheel quality), kept in "ArqSetupTOL.txt".
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "core/platform/FileFailures.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/ToleranceModule.h"
#include "core/workflow/MainFrame.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/ScrollBar.h"

namespace zarv::ui {

namespace {

class FrmTOLFuncao : public Window {
public:
    FrmTOLFuncao() : Window("frmTOLFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Configurações iniciais "));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraGrupoFuncao", -1, "Grupo de Função", 120, 100, 2000, 1700},
            {ControlKind::Frame, "fraGrupoEnsaio", -1, "Grupo de Ensaio", 2300, 100, 2000, 1700},
            {ControlKind::Label, "lblQualMaster", -1, "Qualidade da roda Master", 120, 2000, 2400, 250},
            {ControlKind::Label, "lblMaster", -1, "4", 1800, 2330, 300, 250},
            {ControlKind::Button, "cmdTOLPadrao", -1, "&Padrão", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdTOLVoltar", -1, "&Voltar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdTOLFuncao", -1, "&OK", 0, 0, 1212, 375},
        };
        static const char* kGrf[] = {"L", "T", "N", "G"};
        static const char* kGre[] = {"A", "B", "C"};
        for (int i = 0; i < 4; ++i)
            s.push_back({ControlKind::Option, "optgrf", i, kGrf[i], 300, 300 + 340 * i, 1300, 280, "fraGrupoFuncao"});
        for (int i = 0; i < 3; ++i)
            s.push_back({ControlKind::Option, "optgre", i, kGre[i], 300, 300 + 340 * i, 1300, 280, "fraGrupoEnsaio"});
        buildControls(s);
        auto* barra = newScrollBar(Qt::Horizontal, this);
        barra->setRange(1, 4);
        barra->setSingleStep(1);
        barra->setPageStep(2);
        barra->setValue(4);
        // A tab stop like the options: Left lowers the quality, Right raises
        // it, as the thumb moves.
        addControl("brhMaster", -1, barra);
        setControlTwips(barra, 120, 2330, 1500, 255);
        connect(barra, &QScrollBar::valueChanged, this,
                [this](int v) { runHandler([&] { label("lblMaster")->setText(QString::number(v)); }); });
        onClick(button("cmdTOLPadrao"), [this] { padrao(); });
        onClick(button("cmdTOLVoltar"), [this] { voltar(); });
        onClick(button("cmdTOLFuncao"), [this] { ok(); });
        setDefaultButton(button("cmdTOLFuncao"));  // Enter confirms the configuration
        // Tab runs through the groups and the bar to "&OK", and only then to
        // the buttons that go back or reset the choice.
        QWidget* anterior = nullptr;
        auto segue = [&](QWidget* w) {
            if (anterior)
                setTabOrder(anterior, w);
            anterior = w;
        };
        for (int i = 0; i < 4; ++i)
            segue(option("optgrf", i));
        for (int i = 0; i < 3; ++i)
            segue(option("optgre", i));
        for (QWidget* w : {static_cast<QWidget*>(barra), static_cast<QWidget*>(button("cmdTOLFuncao")),
                           static_cast<QWidget*>(button("cmdTOLVoltar")), static_cast<QWidget*>(button("cmdTOLPadrao"))})
            segue(w);
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int inner = widthTwips();
        setControlTwips(button("cmdTOLFuncao"), inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdTOLVoltar"), inner - 2624, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdTOLPadrao"), inner - 3936, lay.gPosicaoBotoes, 1212, 375);
    }

    // The stored configuration on every activation; the bar keeps its own position.
    void onActivate() override
    {
        const auto& s = gPastas.gSetupTOL;
        const int f = num::wholeInRange<int>(num::parseNumber(s[0]), 0, 3).value_or(2);
        const int e = num::wholeInRange<int>(num::parseNumber(s[1]), 0, 2).value_or(1);
        if (f >= 0 && f <= 3) option("optgrf", f)->setChecked(true);
        if (e >= 0 && e <= 2) option("optgre", e)->setChecked(true);
        mostraMaster(fQualidadeMaster(s[2]));
        // The window opens with the keyboard on the chosen function group, as
        // its sibling configurations do (Enter confirms, the arrows choose).
        if (!focoInicial_) {
            focoInicial_ = true;
            option("optgrf", selected("optgrf", 4, 0))->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    bool focoInicial_ = false;

    void padrao()
    {
        option("optgrf", 2)->setChecked(true);
        option("optgre", 1)->setChecked(true);
        mostraMaster(4);
    }

    // The master wheel's quality: one value, shown by the bar and its label.
    void mostraMaster(int q)
    {
        auto* barra = ctl<QScrollBar>("brhMaster");
        q = std::clamp(q, barra->minimum(), barra->maximum());
        barra->setValue(q);
        label("lblMaster")->setText(QString::number(barra->value()));
    }

    void voltar() { links::abandonModule("frmTOLFuncao", "frmTOL", 29); }

    void ok()
    {
        if (!sGravaSetupTOL(selected("optgrf", 4, 0), selected("optgre", 3, 0), label("lblMaster")->text().toStdString()))
            platform::msgFalhaGravacao(platform::joinPath(gPastas.gPastaSetup, "ArqSetupTOL.txt"));
        if (Window* box = WindowRegistry::instance().get("frmTOL"))
            applyOwnEdits(*box, fEdicoesCaixaTOL());
        WindowRegistry::instance().unload("frmTOLFuncao");
        links::callRouter("sNavegaTOL", 1);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmTOLFuncao", FrmTOLFuncao);

} // namespace zarv::ui
