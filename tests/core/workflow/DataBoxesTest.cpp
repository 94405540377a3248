// Data boxes: the designs on the grid and the click of a step button.
#include <gtest/gtest.h>

#include <string>

#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::workflow;

namespace {
const std::string kValor = "v";  // a value shown in a label
} // namespace

TEST(DataBoxes, DesignsStandOnTheGrid)
{
    for (const DataBoxDesign* d : dataBoxDesigns()) {
        SCOPED_TRACE(d->window);
        EXPECT_EQ(dataBoxDesign(d->window), d);
        EXPECT_EQ(d->firstLabel.size(), d->buttons.size());
        for (std::size_t b = 0; b < d->buttons.size(); ++b) {
            // The first label of a step stands on the button's row.
            const int first = d->firstLabel[b];
            ASSERT_LT(first, int(d->labels.size()));
            EXPECT_NEAR(d->labels[first].top, d->buttons[b].top, 3) << b;
            EXPECT_NEAR(d->labels[first].left, kLeftValor, 3) << b;
        }
    }
    EXPECT_EQ(dataBoxDesign("frmNaoExiste"), nullptr);
}

TEST(DataBoxes, StepClickDisablesLaterButtonsClearsLaterLabelsAndReopensTheStep)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    const DataBoxDesign& cgc = *dataBoxDesign("frmCGC");
    for (int i = 0; i < 20; ++i)
        nav.ctl("frmCGC", "lblCxDados", i).caption = std::to_string(i);
    gEstado.gResultadoDesatualizado = 0;
    gEstado.gPedidoDesenho = -1;
    mainFrame().setButtonEnabled(4, true);

    sCliqueCaixaDados(cgc, 3);

    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmmodnorm"});
    for (int b = 0; b < 13; ++b)
        EXPECT_EQ(nav.ctl("frmCGC", "cmdCGCAltera", b).enabled, b < 3) << b;
    for (int i = 0; i < 20; ++i)  // labels 0 to 3 kept, 4 to 19 emptied
        EXPECT_EQ(nav.ctl("frmCGC", "lblCxDados", i).caption, i < 4 ? std::to_string(i) : "") << i;
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    EXPECT_FALSE(mainFrame().buttonEnabled(4));
    EXPECT_EQ(gEstado.gPedidoDesenho, 0);
    EXPECT_EQ(gEstado.gCalculoAberto, -1);

    // Button 0 empties every label and shows the configuration again.
    nav.clear();
    sCliqueCaixaDados(cgc, 0);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmCGCFuncao"});
    EXPECT_EQ(nav.ctl("frmCGC", "lblCxDados", 0).caption, "");
    EXPECT_FALSE(nav.ctl("frmCGC", "cmdCGCAltera", 0).enabled);
}

// Going back to the chamfer start, the tip radii or the roots of a pair
// (after the tooth heights, before the thicknesses) drops the thicknesses
// the thickness step of the pass before chose: the boxes read the tooth
// heights' again, theoretical less the default series' allowance. mn 2
// (series "e"), αn 20°, β 0, z 20 and 40, x 0.5 and 0: sn1 = (2 · 0.5 ·
// tan 20° + π/2) · 2 − 0.030 = 3.839533 (d1 40, class 1: 30 um), sn2 = π −
// 0.040 = 3.101593 (d2 80, class 2: 40 um). Earlier steps, the thickness
// step itself and the later ones leave them. Going back to the roots also
// puts back the tip radii the radius box took (the root and thickness steps
// of the pass before may have moved them), with their records. The
// variators' boxes of one, two and three groups go back to their pair's
// steps alike.
TEST(DataBoxes, GoingBackBeforeTheThicknessesTakesTheToothHeightsThicknesses)
{
    struct Caixa {
        const char* janela;
        const char* modulo;
        int16_t tipoTrem, tipoVariador;
        int altura;  // the tooth-height step's button
    };
    const Caixa caixas[] = {
        {"frmCGC", "cgc", 0, 0, 6},
        {"frmJDRVB1", "jdr", 5, 0, 8},
        {"frmJDRVB2", "jdr", 5, 2, 12},
        {"frmJDR", "jdr", 5, 5, 16},
    };
    for (const Caixa& c : caixas) {
        test::TestEnvironment env;
        test::NavigationScope nav;
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = c.tipoTrem;
        gDadosJogo.gTipoVariador = c.tipoVariador;
        auto& g = gGeo;
        g.gModuloNormal = 2;
        g.gAnguloPressao = 0.34906585f;
        g.gAnguloHelice = 0;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 40;
        g.gDesloc1 = 0.5f;
        g.gDesloc2 = 0;
        const DataBoxDesign& caixa = *dataBoxDesign(c.janela);
        const int a = c.altura;
        for (int botao : {1, a - 1, a, a + 4, a + 5, a + 6, a + 1, a + 2, a + 3}) {
            SCOPED_TRACE(std::string(c.janela) + " " + std::to_string(botao));
            g.gEspessura1 = g.gEspessura2 = 1.0f;
            gDadosTol.gAfastamentoSup = 123;
            auto& f = gPerfilRef;
            f.gRaioCrista1 = f.gRaioCrista2 = 0.5f;
            f.gRaioCristaCaixa1 = 0.25f;
            f.gRaioCristaCaixa2 = 0.375f;
            gDadosProjeto[154] = gDadosProjeto[155] = "0.5";
            sCliqueCaixaDados(caixa, botao);
            const bool volta = botao > a && botao < a + 4;
            EXPECT_NEAR(g.gEspessura1, volta ? 3.839533 : 1.0, 1e-5);
            EXPECT_NEAR(g.gEspessura2, volta ? 3.101593 : 1.0, 1e-5);
            EXPECT_EQ(gDadosTol.gAfastamentoSup, 123);
            const bool pes = botao == a + 3;
            EXPECT_EQ(f.gRaioCrista1, pes ? 0.25f : 0.5f);
            EXPECT_EQ(f.gRaioCrista2, pes ? 0.375f : 0.5f);
            EXPECT_EQ(gDadosProjeto[154], pes ? "0.25" : "0.5");
            EXPECT_EQ(gDadosProjeto[155], pes ? "0.375" : "0.5");
        }
    }
}

// Every step button of every data box that reopens a step puts the shown
// result out of date: Save, Save as and Print are disabled.
TEST(DataBoxes, EveryStepButtonOfEveryBoxDisablesSaveAndPrint)
{
    for (const DataBoxDesign* d : dataBoxDesigns()) {
        for (int b = 0; b < static_cast<int>(d->buttons.size()); ++b) {
            SCOPED_TRACE(std::string(d->window) + " button " + std::to_string(b));
            test::TestEnvironment env;
            test::NavigationScope nav;
            sHabilitaSalvar();
            sHabilitaImprimir();
            sCliqueCaixaDados(*d, b);
            EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
            EXPECT_FALSE(mainFrame().buttonEnabled(4));
            EXPECT_FALSE(mainFrame().buttonEnabled(6));
            EXPECT_FALSE(mainFrame().menuEnabled("mdiArqSalvar"));
            EXPECT_FALSE(mainFrame().menuEnabled("mdiArqImprimir"));
        }
    }
}

TEST(DataBoxes, FirstLabelOfEachStep)
{
    struct Row {
        const char* box;
        std::vector<int16_t> first;
        std::size_t labels;
    };
    const Row rows[] = {
        {"frmCCC",
         {0, 1, 2, 3, 5, 7, 9, 11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 27, 28, 30, 31, 32, 33, 35, 36, 37, 38, 40},
         41},
        {"frmDCE", {0, 1, 3, 4, 5, 6, 7, 9, 11}, 12},
        {"frmA", {0, 1, 3, 4, 5, 6}, 8},
        {"frmRecobrim", {0, 2, 3, 4, 5, 7, 9}, 10},
        {"frmAjuste", {0, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 17},
        {"frmJogo", {0, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}, 21},
        {"frmDes", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
        {"frmCGC", {0, 1, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 19}, 20},  // not even the quality before the configuration
    };
    for (const Row& r : rows) {
        const DataBoxDesign* d = dataBoxDesign(r.box);
        ASSERT_NE(d, nullptr) << r.box;
        EXPECT_EQ(d->firstLabel, r.first) << r.box;
        EXPECT_EQ(d->labels.size(), r.labels) << r.box;
        EXPECT_EQ(d->disabledOnLoad, int16_t(d->buttons.size())) << r.box;  // every button starts disabled
    }
    EXPECT_EQ(dataBoxDesign("frmCCC")->title, std::string(" Caixa de Dados"));
}

TEST(DataBoxes, LoadCapacityClickWithTheRackAndTheDiagram)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    const DataBoxDesign& ccc = *dataBoxDesign("frmCCC");
    nav.windows().loaded = {"frmDiagrama", "frmDistCent"};
    for (int i = 0; i < 41; ++i)
        nav.ctl("frmCCC", "lblCxDados", i).caption = kValor;
    gPastas.gSetup[19] = "1";  // pinion and rack
    gEstado.gPedidoDesenho = -1;
    sCliqueCaixaDados(ccc, 10);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmQualidade"});
    EXPECT_FALSE(nav.windows().loaded.count("frmDiagrama"));  // the S-T diagram is closed
    EXPECT_EQ(nav.ctl("frmCCC", "lblCxDados", 13).caption, "v");
    EXPECT_EQ(nav.ctl("frmCCC", "lblCxDados", 14).caption, "");
    EXPECT_EQ(gEstado.gPedidoDesenho, 0);
    nav.clear();
    sCliqueCaixaDados(ccc, 11);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmZ"});
    gPastas.gSetup[19] = "0";
    nav.clear();
    sCliqueCaixaDados(ccc, 11);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmNumDentes"});
}

TEST(DataBoxes, ClickVariantsOfTheBoxes)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    // Contact ratio: the step of the helix angle.
    sCliqueCaixaDados(*dataBoxDesign("frmRecobrim"), 2);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmAngHelice"});
    // Fit: an earlier step hides the status summary; the last step keeps it.
    mainFrame().reset();
    sCliqueCaixaDados(*dataBoxDesign("frmAjuste"), 14);
    EXPECT_TRUE(mainFrame().panel(3).visible);
    sCliqueCaixaDados(*dataBoxDesign("frmAjuste"), 5);
    for (int p = 1; p <= 13; ++p)
        EXPECT_FALSE(mainFrame().panel(p).visible) << p;
    mainFrame().reset();
    // Backlash: step 15 clears only the labels of wheel 2.
    for (int i = 0; i < 21; ++i)
        nav.ctl("frmJogo", "lblCxDados", i).caption = kValor;
    sCliqueCaixaDados(*dataBoxDesign("frmJogo"), 15);
    EXPECT_EQ(nav.ctl("frmJogo", "lblCxDados", 18).caption, "v");
    EXPECT_EQ(nav.ctl("frmJogo", "lblCxDados", 19).caption, "");
    EXPECT_EQ(gEstado.gRodaMaxMin, 2);
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
}

TEST(DataBoxes, StepsOfTheButtonsByOption)
{
    struct Row {
        int16_t (*passo)(int, int);
        int opcao;
        std::vector<int16_t> steps;  // buttons 0 to 8
    };
    const Row rows[] = {
        {fPassoBotaoW, 0, {0, 1, 3, 4, 2, 9, 5, 12, 6}},
        {fPassoBotaoW, 1, {0, 1, 3, 4, 2, 9, 8, 6, -1}},
        {fPassoBotaoW, 2, {0, 1, 3, 4, 2, 9, 11, 10, 6}},
        {fPassoBotaoW, 3, {0, 1, 3, 4, 2, 9, 7, 13, 6}},
        {fPassoBotaoM, 3, {0, 1, 3, 4, 2, 9, 7, 13, 6}},
        {fPassoBotaoM, 4, {0, -1, 1, -1, 2, 3, 4, -1, 5}},
        {fPassoBotaoW, 4, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Row& r : rows) {
        std::vector<int16_t> steps;
        for (int b = 0; b <= 8; ++b)
            steps.push_back(r.passo(r.opcao, b));
        EXPECT_EQ(steps, r.steps) << r.opcao;
    }
    // Machining time: by operation, feed kind and table direction.
    EXPECT_EQ(fPassoBotaoTempo(0, 0, 0, 7), 10);   // axial: cutting speed of the two passes
    EXPECT_EQ(fPassoBotaoTempo(0, 1, 0, 5), 9);    // radial: the feed
    EXPECT_EQ(fPassoBotaoTempo(0, 1, 0, 8), -1);   // radial shows buttons 0 to 7
    EXPECT_EQ(fPassoBotaoTempo(0, 2, 0, 7), 18);   // tangential: total passes
    EXPECT_EQ(fPassoBotaoTempo(1, 0, 0, 6), 17);   // shaping: Brinell hardness
    EXPECT_EQ(fPassoBotaoTempo(1, 0, 0, 11), 13);
    EXPECT_EQ(fPassoBotaoTempo(2, 0, 0, 7), 16);   // diagonal shaving: table angle
    EXPECT_EQ(fPassoBotaoTempo(2, 0, 1, 7), 9);    // longitudinal: table speed
    EXPECT_EQ(fPassoBotaoTempo(2, 0, 2, 1), 6);    // transversal: width of the shaving cutter
    EXPECT_EQ(fPassoBotaoTempo(2, 0, 2, 7), -1);
    EXPECT_EQ(fPassoBotaoTempo(3, 0, 0, 0), -1);
}

TEST(DataBoxes, ClicksFollowTheOptionOfTheModule)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    struct Row {
        const char* box;
        void (*option)(int);
        int value, button;
        const char* window;  // null: none
        int lastButton;      // buttons button..lastButton disabled, the others left
        int firstLabel, lastLabel;
    };
    auto espes = [](int v) { gOpcoes.gOpcaoEspes = uint8_t(v); };
    auto diam = [](int v) { gOpcoes.gOpcaoDiametros = int16_t(v); };
    auto ang = [](int v) {  // option * 10 + sub-option
        gOpcoes.gOpcaoAngulos = uint8_t(v / 10);
        gOpcoes.gOpcaoCalculoAng = uint8_t(v % 10);
    };
    auto desloc = [](int v) { gOpcoes.gOpcaoDesloc = uint8_t(v); };
    auto tempo = [](int v) {  // operation * 10 + feed kind (hobbing) or table direction (shaving)
        gDadosTempo.gOperacaoTempo = uint8_t(v / 10);
        gDadosTempo.gTipoAvanco = gDadosTempo.gDirecaoMesa = uint8_t(v % 10);
    };
    auto nada = [](int) {};
    auto w = [](int v) { gOpcoes.gOpcaoDimW = uint8_t(v); };
    auto m = [](int v) { gOpcoes.gOpcaoDimM = uint8_t(v); };
    const Row rows[] = {
        {"frmEspes", espes, 0, 2, "frmAngPressao", 5, 2, 5},
        {"frmEspes", espes, 3, 7, "frmDiametro", 7, 7, 7},
        {"frmW", w, 1, 7, "frmKdentes", 7, 8, 8},
        {"frmW", w, 2, 8, "frmKdentes", 8, 9, 9},
        {"frmW", w, 2, 7, "frmWMaxMin", 8, 7, 9},
        {"frmM", m, 3, 6, "frmEsferas", 8, 6, 9},
        {"frmM", m, 4, 5, "frmEspessura", 8, 5, 9},
        {"frmD", diam, 7, 2, "frmDistC", 2, 3, 3},  // the numbers of teeth stay
        {"frmD", diam, 11, 1, "frmDistC", 3, 1, 3},
        {"frmD", diam, 9, 6, "frmDiamCab", 6, 8, 8},
        {"frmAng", ang, 10, 3, "frmmodnorm", 6, 4, 8},
        {"frmAng", ang, 12, 6, "frmDistC", 6, 7, 7},
        {"frmAng", ang, 80, 3, "frmAngFlancoCar", 3, 3, 3},
        {"frmDesloc", desloc, 2, 6, "frmDistC", 6, 8, 8},
        {"frmDesloc", desloc, 6, 1, "frmmodnorm", 4, 1, 4},
        {"frmTOL", nada, 0, 5, "frmDiamContr", 7, 5, 8},
        {"frmTempo", tempo, 10, 8, "frmAvancoD", 11, 11, 16},
        {"frmTempo", tempo, 1, 5, "frmAvancoS", 11, 5, 16},
        {"frmTempo", tempo, 20, 2, "frmLargura", 11, 3, 16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.box) + " option " + std::to_string(r.value) + " button " +
                     std::to_string(r.button));
        const DataBoxDesign& d = *dataBoxDesign(r.box);
        const int nb = int(d.buttons.size()), nl = int(d.labels.size());
        for (int i = 0; i < nb; ++i)
            nav.ctl(r.box, d.buttonArray, i).enabled = true;
        for (int i = 0; i < nl; ++i)
            nav.ctl(r.box, "lblCxDados", i).caption = kValor;
        r.option(r.value);
        nav.clear();
        sCliqueCaixaDados(d, r.button);
        EXPECT_EQ(nav.shown(), std::vector<std::string>{r.window});
        for (int i = 0; i < nb; ++i)
            EXPECT_EQ(nav.ctl(r.box, d.buttonArray, i).enabled, i < r.button || i > r.lastButton) << i;
        for (int i = 0; i < nl; ++i)
            EXPECT_EQ(nav.ctl(r.box, "lblCxDados", i).caption.empty(), i >= r.firstLabel && i <= r.lastLabel) << i;
    }
    // An option the box does not know only disables Save and Print.
    gOpcoes.gOpcaoDimW = 7;
    gEstado.gResultadoDesatualizado = 0;
    nav.clear();
    sCliqueCaixaDados(*dataBoxDesign("frmW"), 3);
    EXPECT_TRUE(nav.shown().empty());
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
}

TEST(DataBoxes, AnalysisBoxHidesTheChosenOptionAndBringsTheTableBack)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    const DataBoxDesign& agm = *dataBoxDesign("frmAGM");
    EXPECT_EQ(agm.firstLabel, (std::vector<int16_t>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17}));
    EXPECT_EQ(agm.labels[14].width, 735);
    EXPECT_EQ(agm.labels[3].width, 720);
    for (int i = 0; i < 15; ++i)
        nav.ctl("frmAGM", "cmdAGMAltera", i).enabled = true;
    for (int i = 0; i < 19; ++i)
        nav.ctl("frmAGM", "lblCxDados", i).caption = kValor;
    nav.ctl("frmAGM", "fraComplemento").visible = true;
    sCliqueCaixaDados(agm, 6);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmKdentes"});
    EXPECT_FALSE(nav.ctl("frmAGM", "fraComplemento").visible);
    EXPECT_TRUE(nav.ctl("frmAGM", "cmdAGMAltera", 5).enabled);
    EXPECT_FALSE(nav.ctl("frmAGM", "cmdAGMAltera", 6).enabled);
    EXPECT_EQ(nav.ctl("frmAGM", "lblCxDados", 6).caption, "v");
    EXPECT_EQ(nav.ctl("frmAGM", "lblCxDados", 7).caption, "");

    // "Tabela": the rigour steps follow the precision of the instrument.
    const std::pair<float, int> precisoes[] = {{0.010f, 20}, {0.5f, 1}, {0.0f, 1}, {-1.0f, 1}, {1e-9f, 32767}};
    for (auto [precisao, maximo] : precisoes) {
        gGeo.gPrecisaoInstr = precisao;
        nav.windows().loaded.insert("frmZ");
        nav.clear();
        agm.onExtraClick(agm, "cmdTabela");
        EXPECT_EQ(nav.ctl("frmResultAGM", "brhRigor").maximum, maximo) << precisao;
        EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResultAGM"});
        EXPECT_FALSE(nav.windows().loaded.count("frmZ"));  // the step windows are closed first
    }
}

TEST(DataBoxes, GearTrainBoxes)
{
    struct Row {
        const char* box;
        std::vector<int16_t> first;
        int16_t tableButton, tableLabel;
    };
    const Row rows[] = {
        {"frmJDR", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 27, 28}, 16, 17},
        {"frmJDRVB2", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 19, 21, 23, 24}, 12, 13},
        {"frmJDRVB1", {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 13, 15, 17, 19, 20}, 8, 9},
        {"frmJDR2", {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 17}, 6, 6},
        {"frmJDR4", {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 17}, 6, 6},
        {"frmJDR6", {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 19}, 6, 6},
        {"frmJDR0", {0, 1, 2}, -1, -1},
        {"frmJDR3", {0, 1, 2, 3, 4, 5}, -1, -1},
    };
    for (const Row& r : rows) {
        const DataBoxDesign* d = dataBoxDesign(r.box);
        ASSERT_NE(d, nullptr) << r.box;
        EXPECT_EQ(d->firstLabel, r.first) << r.box;
        EXPECT_EQ(d->tableButton, r.tableButton) << r.box;
        EXPECT_EQ(d->tableLabel, r.tableLabel) << r.box;
        // Every button before the table starts disabled (all of them without a table).
        EXPECT_EQ(d->disabledOnLoad, r.tableButton >= 0 ? r.tableButton : int16_t(d->buttons.size())) << r.box;
    }
    EXPECT_EQ(dataBoxDesign("frmJDRVB1")->buttons[9].caption, std::string("Diâmetro de início do chanfro"));
    EXPECT_EQ(dataBoxDesign("frmJDRVB2")->buttons[13].caption, std::string("Diâmetro útil de pé"));
    EXPECT_EQ(dataBoxDesign("frmJDR")->buttons[15].caption, std::string("Distância entre centros do 3º VB"));
    EXPECT_TRUE(dataBoxDesign("frmJDR")->enterClicks);
    EXPECT_FALSE(dataBoxDesign("frmJDR2")->enterClicks);
    EXPECT_EQ(dataBoxDesigns().size(), 26u);  // every data box of the program
}

TEST(DataBoxes, GearTrainClicksAndTheTableOfOptions)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    // A step before the table hides the rows after it and the pair frame.
    const DataBoxDesign& jdr2 = *dataBoxDesign("frmJDR2");
    for (int i = 0; i < 13; ++i)
        nav.ctl("frmJDR2", "cmdJDRAltera", i).visible = true;
    nav.ctl("frmJDR2", "fraComplem5").visible = true;
    gEstado.gResultadoDesatualizado = 0;
    sCliqueCaixaDados(jdr2, 3);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmDistC"});
    EXPECT_TRUE(nav.ctl("frmJDR2", "cmdJDRAltera", 5).visible);
    EXPECT_FALSE(nav.ctl("frmJDR2", "cmdJDRAltera", 6).visible);
    EXPECT_FALSE(nav.ctl("frmJDR2", "lblCxDados", 17).visible);
    EXPECT_FALSE(nav.ctl("frmJDR2", "fraComplem5").visible);
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    // A step after the table keeps the rows.
    nav.ctl("frmJDR2", "cmdJDRAltera", 9).visible = true;
    sCliqueCaixaDados(jdr2, 8);
    EXPECT_TRUE(nav.ctl("frmJDR2", "cmdJDRAltera", 9).visible);

    // The three-group variator box: the centre distance of the step.
    gDadosJogo.gTipoVariador = 7;
    sCliqueCaixaDados(*dataBoxDesign("frmJDR"), 13);
    EXPECT_EQ(gDadosJogo.gVariadorDistC, 1);
    // The change-gear box lets the result window search again by itself.
    gEstado.gSemAvisos = -1;
    nav.clear();
    sCliqueCaixaDados(*dataBoxDesign("frmJDR3"), 1);
    EXPECT_EQ(gEstado.gSemAvisos, 0);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmMaquina"});

    // "Tabela": kind 2 hides its rows and returns to its table; the epicyclic box keeps them.
    nav.ctl("frmJDR2", "cmdJDRAltera", 9).visible = true;
    gEstado.gResultadoDesatualizado = 0;
    nav.clear();
    jdr2.onExtraClick(jdr2, "cmdTabela5");
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResJDR2"});
    EXPECT_FALSE(nav.ctl("frmJDR2", "cmdJDRAltera", 9).visible);
    EXPECT_EQ(gEstado.gResultadoDesatualizado, -1);
    const DataBoxDesign& jdr4 = *dataBoxDesign("frmJDR4");
    nav.ctl("frmJDR4", "cmdJDRAltera", 9).visible = true;
    nav.ctl("frmJDR4", "fraComplemento").visible = true;
    gEstado.gResultadoDesatualizado = 0;
    nav.clear();
    jdr4.onExtraClick(jdr4, "cmdTabela");
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResJDR4"});
    EXPECT_TRUE(nav.ctl("frmJDR4", "cmdJDRAltera", 9).visible);
    EXPECT_FALSE(nav.ctl("frmJDR4", "fraComplemento").visible);
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);
}
