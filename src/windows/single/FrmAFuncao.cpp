// frmAFuncao: the initial configuration of the centre-distance module: how
// the thicknesses are stated, the quality group, the ISO js class of the
// tolerance and the transmission type; kept in "ArqSetupA.txt".
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/platform/FileFailures.h"
#include "core/single/ModuleConfig.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

// The position in this table is the value kept as EscolhaA::funcao, so reordering the captions
// would change the meaning of stored choices. The "&" marks the Alt key of each option.
constexpr const char* kFuncao[4] = {"x1 &e x2  (Fatores de deslocamentos dos perfís de ambas as rodas)",
                                    "&x1 + x2  (Soma dos fatores de deslocamentos dos perfís)",
                                    "&Sn1 e Sn2  (Espessuras circulares normais de ambas as rodas)",
                                    "&Propriedade de engrenamento"};
constexpr const char* kQualidade[4] = {"3", "4  ou   5  ou   6", "7  ou   8  ou   9", "10  ou   11  ou   12"};

// The constructor sets provisional choices, onLoad places the window and loads the pictures,
// onActivate replaces the choices with the stored ones, and ok() stores them and moves on.
class FrmAFuncao : public ConfigWindow {
public:
    FrmAFuncao() : ConfigWindow("frmAFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Configurações iniciais"));
        // The two buttons start at 0, 0 because placeWindow gives them their place in onLoad.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraAFuncao", -1, "Função de...", 120, 100, 7300, 1800},
            {ControlKind::Frame, "fraQualidade", -1, "Qualidade das engrenagens", 120, 2050, 3000, 1800},
            {ControlKind::Frame, "fraSerieAa", -1, "Série de Aa Tolerâncias ISO js", 3220, 2050, 4200, 1800},
            {ControlKind::List, "lstAa", -1, "", 300, 320, 1300, 1300, "fraSerieAa"},
            {ControlKind::Frame, "fraTipoTransm", -1, "Tipo de transmissão", 120, 4000, 7300, 800},
            {ControlKind::Option, "optTipoTransm", 0, "Para mais lento ou igual", 300, 350, 3200, 280, "fraTipoTransm"},
            {ControlKind::Option, "optTipoTransm", 1, "Para mais veloz", 3800, 350, 3200, 280, "fraTipoTransm"},
            {ControlKind::Button, "cmdAFuncao", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdACancela", -1, "&Voltar", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 4; ++i) {
            s.push_back({ControlKind::Image, "imgAFuncao", i, "", 120, 300 + 360 * i, 300, 280, "fraAFuncao"});
            s.push_back({ControlKind::Option, "optAFuncao", i, kFuncao[i], 480, 300 + 360 * i, 6700, 280, "fraAFuncao"});
            s.push_back({ControlKind::Option, "optQualidade", i, kQualidade[i], 200, 300 + 360 * i, 2600, 280,
                         "fraQualidade"});
        }
        buildControls(s);
        option("optAFuncao", 0)->setChecked(true);
        option("optQualidade", 2)->setChecked(true);
        option("optTipoTransm", 0)->setChecked(true);
        // The options above were checked before their handlers existed, so the list is filled by
        // hand for the same group, 2.
        encheLista(2);
        for (int i = 0; i < 4; ++i) {
            linkToOption(label("imgAFuncao", i), option("optAFuncao", i));
            onSelected(option("optAFuncao", i), [this] { regraTipo(); });
            onSelected(option("optQualidade", i), [this, i] { encheLista(i); });
        }
        // itemClicked comes from the user's mouse and not from setCurrentRow, so filling the list
        // or restoring its row does not call sEscolheClasseAa.
        connect(list("lstAa"), &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
            runHandler([it] { modules::sEscolheClasseAa(it->text().toInt()); });
        });
        onClick(button("cmdAFuncao"), [this] { ok(); });
        onClick(button("cmdACancela"), [this] { abandonModule("frmA", 13); });
        // Enter confirms the configuration, Esc goes back as "&Voltar".
        setDefaultAndCancel(button("cmdAFuncao"), button("cmdACancela"));
    }

protected:
    void onLoad() override
    {
        for (int i = 0; i < 4; ++i)
            showPicture(label("imgAFuncao", i), "MenuA" + std::to_string(i) + ".bmp");
        placeWindow(button("cmdAFuncao"), button("cmdACancela"));
        list("lstAa")->setCurrentRow(1);
    }

    void onActivate() override
    {
        gEstado.gContextoAjuda = 15000;
        const modules::EscolhaA e = modules::fEscolhaA();
        option("optAFuncao", e.funcao)->setChecked(true);
        option("optQualidade", e.qualidade)->setChecked(true);
        // The order matters. Checking an option that is already checked signals no change, so the
        // list is filled here explicitly; encheLista then leaves row 1 selected, so the stored row
        // must be set after it.
        encheLista(e.qualidade);
        list("lstAa")->setCurrentRow(e.posicaoAa);
        option("optTipoTransm", e.tipo)->setChecked(true);
        regraTipo();
    }

private:
    // The transmission type can be chosen only for the functions it applies to. Disabling the
    // options keeps their checked state, and ok() still stores it.
    void regraTipo()
    {
        const bool on = modules::fTipoTransmissaoAplica(selected("optAFuncao", 4));
        for (int i = 0; i < 2; ++i)
            option("optTipoTransm", i)->setEnabled(on);
    }

    // The list of ISO classes of a quality group; the second entry when none is selected.
    void encheLista(int qualidade)
    {
        QListWidget* l = list("lstAa");
        l->clear();
        for (int c : modules::fClassesAa(qualidade))
            l->addItem(QString::number(c));
        // With fewer than two classes there is no row 1, and the list is left without a current
        // row; ok() then stores position 0.
        l->setCurrentRow(1);
    }

    void ok()
    {
        modules::EscolhaA e;
        // A group with nothing selected is stored as its first option, since a negative index
        // becomes 0.
        e.funcao = std::max(0, selected("optAFuncao", 4));
        e.qualidade = std::max(0, selected("optQualidade", 4));
        // Keeps the position within 0 to 3: no current row (-1) becomes 0, and a row 5 would
        // become 3.
        e.posicaoAa = std::clamp(list("lstAa")->currentRow(), 0, 3);
        e.tipo = option("optTipoTransm", 0)->isChecked() ? 0 : 1;
        // A failed save is reported but does not hold the user back: the window still closes and
        // the module goes to step 1.
        if (!modules::sOkAFuncao(e))
            platform::msgFalhaGravacao(modules::caminhoSetupA());
        // The window closes before the router opens the next step. Nothing after this line may use
        // its controls or members.
        WindowRegistry::instance().unload("frmAFuncao");
        links::callRouter("sNavegaA", 1);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmAFuncao", FrmAFuncao);

} // namespace zarv::ui
