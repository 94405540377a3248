// The generated round trips of the tooth tolerances ("tol"), and its scripts
// against its first window. The walk and its comparison: RoundTrip.h; what
// may differ: Admissions.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/machining/ChangeGearState.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/DespachoGeo.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/pair/SetupCGC.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"
#include "core/workflow/StepRouter.h"
#include "core/trains/GearTrains.h"
#include "core/trains/Variators.h"
#include "core/workflow/DataBoxes.h"
#include "support/FlatSnapshot.h"
#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/RecordRefusals.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "support/StepShows.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The tooth tolerances: each function group with the test group and master
// quality drawn in its first step, saved and opened again as it was live,
// and every value entered counts; a row a function group:
// TolScripts.ReopenEqualsLive/<case> and TolScripts.EveryEnteredValueCounts/<case>
// in the suite RoundTripGenerator.
namespace {
class TolScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(TolScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 40); }
TEST_P(TolScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 6); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, TolScripts, ::testing::ValuesIn(linhasDe("tol", roteirosTol)), nomeDaLinha);

// So does the function group, the option of each script: the same values
// walked under each group print as many different sheets (every row's
// family label names its group).
TEST_F(RoundTripGenerator, TolFunctionGroupsPrintDifferentSheets)
{
    const std::vector<Roteiro> tol = roteirosTol();
    // The first walk of the first group that reaches the end (a start the
    // end box cannot follow stops a walk).
    std::mt19937_64 rng(5);
    Corrida primeira = andaComoOGerador(tol.front(), rng, nullptr);
    for (int i = 0; i < 20 && !primeira.parou.empty(); ++i)
        primeira = andaComoOGerador(tol.front(), rng, nullptr);
    ASSERT_EQ(primeira.parou, "") << listaReplay(tol.front(), primeira.valores);
    std::set<std::string> folhas;
    for (const Roteiro& t : tol) {
        const Corrida c = andaComoOGerador(t, rng, &primeira.valores);
        ASSERT_EQ(c.parou, "") << chaveDe(t);
        EXPECT_EQ(c.valores, primeira.valores) << chaveDe(t) << ": the same values did not fit its limits";
        folhas.insert(c.folha);
    }
    EXPECT_EQ(folhas.size(), tol.size()) << "two function groups print the same sheet\n  "
                                         << listaReplay(tol.front(), primeira.valores);
}

// The tolerance scripts cover every option of the configuration window: a
// script for each function group, and the first step offering every test
// group and master quality, as the table the opening of a ".tol" holds those
// lines to has them (the tolerance configuration offers the same groups and
// master qualities as lines 4, 5 and 7 of the complete geometry's); and each
// walks the windows of the module's step router in its order.
TEST(RoundTripScripts, TolScriptsCoverEveryOptionOfItsFirstWindow)
{
    auto aceitos = [](std::size_t linha) {
        std::set<int> s;
        for (int v = -5; v <= 20; ++v)
            if (dialogs::fLinhaSetupCGCAceita(linha, std::to_string(v)))
                s.insert(v);
        return s;
    };
    auto oferecidos = [](const Passo& p, int i) {
        std::set<int> s;
        const std::optional<Oferta> o = p.oferta(i, {});
        if (o && o->escolha)
            for (int v = static_cast<int>(o->inferior); v <= static_cast<int>(o->superior); ++v)
                s.insert(v);
        return s;
    };
    const workflow::RouterSpec* router = workflow::routerByName("sNavegaTOL");
    ASSERT_NE(router, nullptr);
    std::vector<std::string> doRouter;
    for (const workflow::Route& rota : router->routes)
        if (rota.window)
            doRouter.push_back(rota.window);
    std::set<int> grupos;
    for (const Roteiro& t : roteirosTol()) {
        grupos.insert(t.opcao);
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        EXPECT_EQ(janelas, doRouter) << chaveDe(t);
        ASSERT_FALSE(t.passos.empty());
        EXPECT_EQ(oferecidos(t.passos.front(), 0), aceitos(4)) << chaveDe(t) << ": test groups";
        EXPECT_EQ(oferecidos(t.passos.front(), 1), aceitos(6)) << chaveDe(t) << ": master qualities";
    }
    EXPECT_EQ(grupos, aceitos(3));
}

// The thickness deviation's diameter range is drawn as the window lets it be
// chosen: with a series (the assistant pressed) one of the ranges the
// assistant leaves enabled, from the first range not wholly below 6 mn to the
// last starting below 350 mn / cos 45° (494.97 mn), the first suggested; with
// no series, or where the module takes the gear's own class, none (11).
TEST(RoundTripScripts, ThicknessDeviationRangeIsOneTheWindowEnables)
{
    struct Caso {
        const char* modulo;
        float mn;
        double serie;
        int primeira, ultima;
    } casos[] = {
        // d from 3 to 247: up to 10 .. above 125 up to 280
        {"Espes", 0.5f, 7, 0, 3},
        // d from 6 to 495
        {"DeslPerfil", 1, 0, 0, 4},
        // d from 12 to 990: 10-50 .. 560-1000 (the first range lies below)
        {"Espes", 2, 10, 1, 5},
        // d from 60 to 4950: 50-125 .. 4000-6300
        {"DeslPerfil", 10, 3, 2, 9},
        // d from 150 to 12374: 125-280 .. above 6300
        {"Espes", 25, 7, 3, 10},
        {"Espes", 2, 11, 11, 11},
        {"DimW", 2, 7, 11, 11},
        {"DimM", 25, 0, 11, 11},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        gModulo = c.modulo;
        gGeo.gModuloNormal = c.mn;
        const std::string nome = std::string(c.modulo) + " mn " + std::to_string(c.mn) + " series " + std::to_string(c.serie);
        const std::optional<Oferta> o = comuns::afastamento().oferta(1, {c.serie});
        ASSERT_TRUE(o) << nome;
        EXPECT_TRUE(o->escolha) << nome;
        EXPECT_EQ(o->inferior, c.primeira) << nome;
        EXPECT_EQ(o->superior, c.ultima) << nome;
        if (c.primeira < 11) {
            EXPECT_EQ(o->sugestao, std::optional<double>(c.primeira)) << nome;
        }
    }
}

