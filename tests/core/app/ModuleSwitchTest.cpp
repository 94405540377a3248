// The module switch: one table row per module, read by one switch.
#include <algorithm>
#include <optional>
#include <string>

#include "support/ShellFixture.h"
#include "core/app/SetupFiles.h"
#include "core/platform/Files.h"
#include "core/project/ProjectFileTypes.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/Routers.h"

using namespace zarv;
using namespace zarv::app;
using platform::Answer;

namespace {

class SwitchRow : public test::ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchRow, FirstStartAsksNothingAndStartsTheModule)
{
    const LinhaModulo& m = modulos()[GetParam()];
    click(m.botao);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_EQ(gModulo, m.modulo);
    EXPECT_EQ(gModuloAnterior, "ccc");
    const auto* tipo = project::fileTypeOfModule(m.modulo);
    ASSERT_NE(tipo, nullptr);
    const std::string nome = placeholder(tipo->extension);
    EXPECT_EQ(frame().fileName(), nome);
    EXPECT_EQ(frame().caption(), tipo->captionTitle + nome);
    EXPECT_EQ(tipo->toolbarButton, m.botao);
    EXPECT_TRUE(frame().buttonPressed(m.botao));  // pressed by the click itself
    const auto shown = win.windows->entries("show");
    if (std::string(m.modulo) == "jdr") {
        EXPECT_EQ(shown, (std::vector<std::string>{"show frmJDRFuncao", "show frmJDR3"}));
        EXPECT_TRUE(routerCalls.empty());
        EXPECT_EQ(gEstado.gCalculoAberto, 0);
        EXPECT_EQ(frame().panel(1).autoSize, 2);
    } else {
        EXPECT_EQ(shown.front(), std::string("show ") + m.caixaDados);
        EXPECT_EQ(routerCalls, std::vector<std::string>{std::string(m.roteador) + " 0"});
    }
    if (m.arquivoSetup) {
        const auto setup = fArraySetup(m.setup);
        const auto padrao = fSetupPadrao(m.setup);
        ASSERT_EQ(setup.size(), padrao.size());
        for (std::size_t i = 0; i < setup.size(); ++i)
            EXPECT_EQ(setup[i], padrao[i]) << m.arquivoSetup << " line " << i + 1;
    }
    const auto& p1 = frame().panel(1);
    if (m.paineis.mostrar > 0) {
        EXPECT_TRUE(p1.visible && p1.minWidth == 100) << m.modulo;
    }
    if (m.paineis.esconder > 0) {
        EXPECT_FALSE(p1.visible) << m.modulo;
    }
}

INSTANTIATE_TEST_SUITE_P(AllModules, SwitchRow, ::testing::Range(0, 19));

using ModuleSwitch = test::ShellTest;

TEST_F(ModuleSwitch, ButtonKeysMapToModuleKeysAndPositions)
{
    EXPECT_EQ(fModuloDoBotao("Espessura")->modulo, std::string("Espes"));
    EXPECT_EQ(fModuloDoBotao("Espes"), nullptr);
    int comChave = 0;
    for (const auto& b : botoesBarra())
        comChave += *b.chave ? 1 : 0;
    EXPECT_EQ(comChave, 26);
    for (const auto& m : modulos())
        EXPECT_EQ(botaoBarra(m.botao).chave, std::string(m.chaveBotao));
}

TEST(ModuleRouters, EveryModuleRowNamesARouterOfTheRouterTable)
{
    workflow::registerStepRouters();
    for (const auto& m : modulos())
        EXPECT_TRUE(workflow::hasRouter(m.roteador)) << m.roteador;
    for (const auto& name : workflow::routerNames())
        workflow::unregisterRouter(name);
}

TEST_F(ModuleSwitch, CaptionsOfTheModuleStarts)
{
    const std::tuple<int, const char*, const char*> rows[] = {
        {9, "Zarvell 4  -  Projeto / Comprovação - ", "prj"},
        {21, "Zarvell 4  -  Espessura do dente - ", "esp"},
        {31, "Zarvell 4  -  Desenho do dente - ", "des"},
        {33, "Zarvell 4  -  Involutometria do dente - ", "inv"},
        {12, "Zarvell 4  -  Diâmetros conjugados - ", "dcg"},
    };
    for (const auto& [botao, legenda, ext] : rows) {
        gEstado.gCalculoAberto = 0;
        click(botao);
        EXPECT_EQ(frame().caption(), legenda + placeholder(ext));
    }
}

TEST_F(ModuleSwitch, RecobrimCaptionAndHiddenPanelsKeepTheirTexts)
{
    frame().setPanelText(3, "texto");
    click(17);
    EXPECT_EQ(frame().caption(), "Zarvell 4  -  Grau de recobrimento - " + placeholder("grb"));
    for (int p = 1; p <= 12; ++p)
        EXPECT_FALSE(frame().panel(p).visible);
    EXPECT_EQ(frame().panel(3).text, "texto");
    click(14);  // "Diametros" shows panel 1 again
    EXPECT_TRUE(frame().panel(1).visible);
    EXPECT_FALSE(frame().panel(2).visible);
}

TEST_F(ModuleSwitch, SecondModuleWithCalculationOpenAsksAndNoKeepsEverything)
{
    click(11);  // cgc; its router opens the calculation
    gDadosProjeto[131] = "17";  // an entry made
    win.windows->log.clear();
    routerCalls.clear();
    env.messages->answers = {Answer::No};
    click(13);
    EXPECT_EQ(texts(), std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?"});
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell");
    EXPECT_EQ(gModulo, "cgc");
    EXPECT_EQ(gModuloAnterior, "cgc");
    EXPECT_TRUE(frame().buttonPressed(11));
    EXPECT_FALSE(frame().buttonPressed(13));
    EXPECT_TRUE(win.windows->log.empty());  // no window closed or opened
    EXPECT_TRUE(routerCalls.empty());
}

TEST_F(ModuleSwitch, YesClosesTheOldWindowsAndRestartsWithTheSavePromptWhenUnsaved)
{
    moduloComResultado(11);
    const std::string antigo = frame().fileName();
    env.messages->answers = {Answer::Yes, Answer::No};  // new calculation; do not save
    click(13);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1], "Salvar arquivo: " + antigo);
    EXPECT_EQ(env.messages->shown[1].title, "Zarvell Info");
    EXPECT_EQ(gModulo, "DistCen");
    EXPECT_EQ(win.windows->entries("unload"), std::vector<std::string>{"unload frmCGC"});
    EXPECT_FALSE(frame().buttonEnabled(4));
    EXPECT_FALSE(frame().buttonEnabled(6));
    EXPECT_FALSE(frame().buttonPressed(11));
    EXPECT_TRUE(frame().buttonPressed(13));
    EXPECT_EQ(routerCalls, std::vector<std::string>{"sNavegaA 0"});
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(frame().panel(p).visible);
    EXPECT_EQ(gPastas.gSetupA[0], "2");  // "ArqSetupA.txt" read
}

// Mend: the save prompt comes before anything of the switch, so a cancel
// keeps the old module whole, its status panels included.
TEST_F(ModuleSwitch, CancelInTheSavePromptKeepsTheOldModuleAndItsPanels)
{
    moduloComResultado(9);  // ccc: panels 1-13 shown
    frame().setPanelText(2, "antigo");
    gPastas.gSetupCGC[0] = "9";
    env.messages->answers = {Answer::Yes, Answer::Cancel};
    click(11);  // cgc would read its setup file and clear the panels
    EXPECT_EQ(gModulo, "ccc");
    EXPECT_TRUE(frame().buttonPressed(9));
    EXPECT_FALSE(frame().buttonPressed(11));
    EXPECT_TRUE(frame().panel(2).visible);
    EXPECT_EQ(frame().panel(2).text, "antigo");
    EXPECT_EQ(gPastas.gSetupCGC[0], "9");
    EXPECT_TRUE(win.windows->entries("unload").empty());
    EXPECT_EQ(gEstado.gResultadoDesatualizado, 0);  // still unsaved
}

TEST_F(ModuleSwitch, SameModuleAgainAsksAndRestartsWithAFreshDataBox)
{
    click(11);
    gDadosProjeto[131] = "17";  // an entry made
    win.windows->log.clear();
    env.messages->answers = {Answer::Yes};
    click(11);  // the click releases it; the switch presses it again
    EXPECT_EQ(texts(), std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?"});
    EXPECT_TRUE(frame().buttonPressed(11));
    EXPECT_EQ(win.windows->entries("unload"), std::vector<std::string>{"unload frmCGC"});
    EXPECT_EQ(win.windows->entries("load"), std::vector<std::string>{"load frmCGC"});
}

// The analysis left for good gives its helix angle to the pair, with the
// format it was entered in (the helix box shows and takes a previous angle
// in the format of slot 7); a refused switch changes nothing of the module
// in hand (its slot 12, the fit's "Ext").
TEST_F(ModuleSwitch, LeavingTheAnalysisCopiesItsHelixAngleOnlyWhenItIsLeft)
{
    gModulo = "agm";
    gEstado.gCalculoAberto = -1;
    gDadosProjeto[12] = "0.1";
    gDadosProjeto[324] = "0.2";
    gDadosProjeto[7] = "1";  // degrees, minutes and seconds
    gOpcoes.gExt = "Int";
    sGuardaEntradas();
    gDadosProjeto[325] = "3";  // an entry made: the switch asks
    env.messages->answers = {Answer::No};
    click(20);
    EXPECT_EQ(gDadosProjeto[12], "0.1");
    EXPECT_EQ(gModulo, "agm");
    EXPECT_EQ(gOpcoes.gExt, "Int");
    env.messages->answers = {Answer::Yes};
    click(20);
    EXPECT_EQ(gModulo, "Jogo");
    EXPECT_EQ(gDadosProjeto[12], "0.2");
    EXPECT_EQ(gDadosProjeto[7], "1");
    EXPECT_EQ(gOpcoes.gExt, "Ext");
    // To "Inv" an empty angle becomes "0"; to "jdr" nothing is copied.
    gModulo = "agm";
    gDadosProjeto[324].clear();
    gEstado.gCalculoAberto = 0;
    click(33);
    EXPECT_EQ(gDadosProjeto[12], "0");
    gModulo = "agm";
    gDadosProjeto[324] = "0.5";
    gEstado.gCalculoAberto = 0;
    click(27);
    EXPECT_TRUE(gDadosProjeto[12].empty());
}

// One record serves every module, each writing its slots with values of its
// own meaning and unit: a gear train keeps its thickness allowance in slot 4
// in micrometres, the measurements theirs in millimetres. A module's dialogs
// offer only its own previous values, and get them back after another module.
TEST_F(ModuleSwitch, EachModuleOffersOnlyItsOwnPreviousValues)
{
    auto previoAsne = [] { return dialogs::previousValue(4, "#0.000"); };
    gModulo = "jdr";
    gEstado.gCalculoAberto = -1;
    gDadosProjeto[4] = "30";     // kind 2's allowance, µm
    gDadosProjeto[12] = "0.2";   // its helix angle
    env.messages->answers = {Answer::Yes};
    click(21);  // "Espes"
    ASSERT_EQ(gModulo, "Espes");
    EXPECT_EQ(previoAsne(), std::nullopt);
    EXPECT_TRUE(gDadosProjeto[12].empty());
    gDadosProjeto[4] = "0.05";  // Espes' own allowance, mm
    gEstado.gCalculoAberto = -1;
    env.messages->answers = {Answer::Yes};
    click(21);  // Espes again: its own previous value
    EXPECT_EQ(previoAsne(), std::optional<std::string>("0.050"));
    EXPECT_FALSE(gDadosProjeto[4].escrito());
    gEstado.gCalculoAberto = -1;
    env.messages->answers = {Answer::Yes};
    click(27);  // back to the gear trains: theirs
    EXPECT_EQ(gDadosProjeto[4], "30");
    EXPECT_EQ(gDadosProjeto[12], "0.2");
    gEstado.gCalculoAberto = -1;
    env.messages->answers = {Answer::Yes};
    click(21);
    EXPECT_EQ(previoAsne(), std::optional<std::string>("0.050"));
}

TEST_F(ModuleSwitch, ResetsOfTheInvolutePatternAndTheGearTrainSlots)
{
    gDadosTol.gPadraoEvAtual = 3;
    gDadosTol.gPadraoEvAplicado2 = 4;
    gDadosTol.gSerieAaManual = -1;
    click(9);
    EXPECT_EQ(gDadosTol.gPadraoEvAtual, 0);
    EXPECT_EQ(gDadosTol.gPadraoEvAplicado2, 0);
    EXPECT_EQ(gDadosTol.gSerieAaManual, 0);
    gEstado.gCalculoAberto = 0;
    gDadosProjeto[327] = "x";
    gDadosTol.gEscalaPadraoY = 4;
    click(27);
    EXPECT_EQ(gDadosTol.gPadraoEvAtual, 7);
    EXPECT_EQ(gDadosTol.gPadraoEvAplicado1, 7);
    EXPECT_TRUE(gDadosProjeto[327].empty());
    EXPECT_EQ(gDadosTol.gEscalaPadraoY, 4);  // nothing was open: no Yes, no reset of the scale
    // The tolerances reset none of them: the pattern chosen last stays
    // offered, also over a calculation left after Yes (the scale goes back);
    // the patterns applied are the calculation's own, printed on its sheet,
    // and start afresh.
    gDadosTol.gPadraoEvAtual = 4;
    gDadosTol.gPadraoEvAplicado1 = 4;
    gDadosTol.gPadraoEvAplicado2 = 1;
    gEstado.gCalculoAberto = -1;
    env.messages->answers = {Answer::Yes};
    click(29);
    EXPECT_EQ(gModulo, "tol");
    EXPECT_EQ(gDadosTol.gPadraoEvAtual, 4);
    EXPECT_EQ(gDadosTol.gPadraoEvAplicado1, 0);
    EXPECT_EQ(gDadosTol.gPadraoEvAplicado2, 0);
    EXPECT_EQ(gDadosTol.gEscalaPadraoY, 0);
}

TEST_F(ModuleSwitch, JdrWithNothingOpenLetsTheNextModuleAskNothing)
{
    click(27);
    EXPECT_EQ(gEstado.gCalculoAberto, 0);
    click(14);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_EQ(gModulo, "Diametros");
}

TEST_F(ModuleSwitch, MissingOrShortSetupFileStartsTheModuleWithDefaultsAndIsWrittenWhole)
{
    const std::string cgc = platform::joinPath(gPastas.gPastaSetup, "ArqSetupCGC.txt");
    platform::writeLinesAtomically(cgc, {"1", "2"});
    click(11);
    EXPECT_EQ(gPastas.gSetupCGC[0], "1");
    EXPECT_EQ(gPastas.gSetupCGC[1], "2");
    EXPECT_EQ(gPastas.gSetupCGC[6], "4");  // the configuration window's default
    EXPECT_EQ(platform::readLines(cgc)->size(), 8u);
    std::remove(platform::joinPath(gPastas.gPastaSetup, "ArqSetupTOL.txt").c_str());
    gEstado.gCalculoAberto = 0;
    click(29);
    EXPECT_EQ(gPastas.gSetupTOL[0], "2");
    EXPECT_EQ(gModulo, "tol");
}

TEST_F(ModuleSwitch, RouterNotBuiltYetStartsNothingVisibleBeyondTheDataBox)
{
    workflow::unregisterRouter("sNavegaW");
    click(22);
    EXPECT_EQ(gModulo, "DimW");
    EXPECT_TRUE(routerCalls.empty());
    EXPECT_EQ(win.windows->entries("show"), std::vector<std::string>{"show frmW"});
}

} // namespace
