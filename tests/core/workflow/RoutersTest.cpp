// Step routers: every step shows the window of its table after the step
// windows are unloaded, sets the selectors the shared windows read, and a
// step outside the table shows nothing but still closes and marks the
// calculation open.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::workflow;

namespace {

// The index in windows is the step number, so size() is the first step that shows nothing: the
// eight entries of sNavegaTOL cover steps 0 to 7, and step 8 is past the table. A window name may
// occur twice in one list, as frmEspCab does at steps 8 and 15 of sNavegaD, so an entry is
// identified by its position and not by its name. The five routers left out here, sNavegaCGC,
// sNavegaA, sNavegaDC, sNavegaM and sNavegaJDR5, depend on options or types and have tests of
// their own below.
struct RouterCase {
    const char* router;
    std::vector<const char*> windows;  // window of step 0, 1, ...; the next step shows nothing
};

// The windows of the plain tables (no option decides the window).
const std::vector<RouterCase> kPlainRouters = {
    {"sNavegaCCC",
     {"frmccc0", "frmccc2", "frmccc4", "frmccc3", "frmccc6", "frmccc7", "frmccc8", "frmAngPressao", "frmmodnorm",
      "frmAngHelice", "frmDistCent", "frmNumDentes", "frmDeslocPerf", "frmFatorKa", "frmRaiosCristas",
      "frmDiamPes", "frmEspessuras", "frmLargCont", "frmLargura", "frmFatorAplic", "frmArranjoFisico",
      "frmDiamEixo", "frmDiamAro", "frmTemperatura", "frmViscosidade", "frmAcabFlancos", "frmAcabRaiz",
      "frmVida", "frmQualidade", "frmZ"}},
    {"sNavegaAGM",
     {"frmAGMFuncao", "frmAngHelice", "frmZ", "frmDistC", "frmDiamHel", "frmLargura", "frmKdentes", "frmWk",
      "frmWkMenos1", "frmJogoMedido", "frmQualidAGM", "frmPrecInstr", "frmDimCristas", "frmEspCab",
      "frmDimRaizes"}},
    {"sNavegaTOL",
     {"frmTOLFuncao", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice", "frmDiamContr", "frmLargura",
      "frmQualidade"}},
    {"sNavegaJDR0", {"frmJDRFuncao", "frmRelTransJDR", "frmZ"}},
    {"sNavegaJDR2",
     {"frmJDRFuncao", "frmccc2", "frmmodnorm", "frmDistC", "frmAngPressao", "frmAngHelice", "frmFatorKa",
      "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras", "frmLargCont", "frmQualidade"}},
    {"sNavegaJDR3",
     {"frmJDRFuncao", "frmMaquina", "frmZ0", "frmZ", "frmAngHelice", "frmmodnorm", "frmAvancoS"}},
    {"sNavegaJDR4",
     {"frmJDRFuncao", "frmEpicicloidal", "frmRelTransJDR", "frmmodnorm", "frmAngPressao", "frmAngHelice",
      "frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras", "frmLargCont",
      "frmQualidade"}},
    {"sNavegaJDR6",
     {"frmJDRFuncao", "frmDistC", "frmLargCont", "frmAngPressao", "frmAngHelice", "frmAngChanfro", "frmX",
      "frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras", "frmQualidade",
      "frmAltCabCar"}},
    {"sNavegaD",
     {"frmDFuncao", "frmZ", "frmmodnorm", "frmDistC", "frmAngHelice", "frmAngPressao", "frmX", "frmEspessura",
      "frmEspCab", "frmDiamCab", "frmAngChanfro", "frmDiamPe", "frmFolgaRaiz", "frmCompChanf", "frmDimCristas",
      "frmEspCab", "frmDimRaizes"}},
    {"sNavegaAng",
     {"frmAngFuncao", "frmFuncaoAng", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice", "frmX", "frmSomaX",
      "frmDistC", "frmDiametro", "frmEvoluta", "frmAngFlancoCar"}},
    {"sNavegaDesloc",
     {"frmDeslocFuncao", "frmFuncaoAng", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice", "frmAfastamento",
      "frmDistC", "frmPropriedade", "frmEspessura", "frmX", "frmEspessuras", "frmSomaX"}},
    {"sNavegaRecobrim",
     {"frmZ", "frmmodnorm", "frmAngHelice", "frmAngPressao", "frmX", "frmDiamUtilCab", "frmLargCont"}},
    {"sNavegaEspes",
     {"frmEspFuncao", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice", "frmAfastamento", "frmKdentes",
      "frmEsferas", "frmEspessura", "frmX", "frmDiamCab", "frmWk", "frmTolerEsps", "frmMd", "frmDiametro"}},
    {"sNavegaAjuste",
     {"frmZ", "frmmodnorm", "frmAngHelice", "frmAngPressao", "frmX", "frmDistC", "frmLargCont", "frmDistManc",
      "frmQualidade", "frmErroCruz", "frmExcentr", "frmElastic", "frmTemperatura", "frmDifTemperat",
      "frmTelaAjuste"}},
    {"sNavegaW",
     {"frmWFuncao", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice", "frmAfastamento", "frmKdentes",
      "frmEsferas", "frmEspesMaxMin", "frmX", "frmWMaxMin", "frmKdentes", "frmTolerEsps", "frmMMaxMin"}},
    {"sNavegaJogo",
     {"frmZ", "frmmodnorm", "frmAngHelice", "frmAngPressao", "frmX", "frmDistCentMaxMin", "frmLargCont",
      "frmDistManc", "frmQualidade", "frmErroCruz", "frmExcentr", "frmElastic", "frmTemperatura",
      "frmDifTemperat", "frmEspesMaxMin", "frmEspesMaxMin"}},
    {"sNavegaDes",
     {"frmZ", "frmmodnorm", "frmAngPressao", "frmAngFlancoCar", "frmAngHelice", "frmEspessura", "frmDiamCab",
      "frmDiamCab", "frmDiamPe", "frmRCrista"}},
    {"sNavegaTempo",
     {"frmTempoFuncao", "frmZ", "frmmodnorm", "frmAngHelice", "frmZ0", "frmDiamCab", "frmLargCont", "frmLargura",
      "frmAvancoD", "frmAvancoS", "frmAvancoD", "frmAvancoS", "frmKdentes", "frmVida", "frmAngHelice",
      "frmAvancoD", "frmAngChanfro", "frmErroCruz", "frmKdentes", "frmAvancoD"}},
    {"sNavegaPermuta",
     {"frmProtubFuncao", "frmZ", "frmmodnorm", "frmAngPressao", "frmAngHelice", "frmEspessura", "frmEspDenteCar",
      "frmAltCabCar", "frmAltTotal", "frmAngFlancoCar", "frmAltChanfro", "frmAngChanfro", "frmProtub",
      "frmAltProtub", "frmAngProtub", "frmRCrista", "frmSobremetal"}},
};

// Runs one router by name and returns the windows it showed. The looked-up pointer is dereferenced
// unchecked, so the name must be a known router. The step is a double so that tests can also pass
// fractions. Options and selectors in the global state are left as the caller set them, which is
// why the tests prepare those before calling.
std::vector<std::string> route(const char* router, double step, test::NavigationScope& nav)
{
    // Clears the recorded log only. The windows still loaded from the previous call stay loaded,
    // so the next router has something to unload.
    nav.clear();
    // Starting from 0 means that a -1 seen afterwards was written by this run and is not left from
    // an earlier one.
    gEstado.gCalculoAberto = 0;
    runRouter(*routerByName(router), step);
    return nav.shown();
}

} // namespace

// Walks each table in order without resetting the loaded windows between steps, so every step
// after the first also has to remove the window of the step before. The loop bound is inclusive in
// order to take the first step past the table as well.
TEST(StepRouters, EveryStepShowsTheWindowOfItsTableAfterUnloading)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    for (const RouterCase& c : kPlainRouters) {
        SCOPED_TRACE(c.router);
        // Must come before route(), which dereferences the same lookup. A failed ASSERT leaves the
        // whole test, so the routers after an unknown name are not run.
        ASSERT_NE(routerByName(c.router), nullptr);
        for (std::size_t step = 0; step <= c.windows.size(); ++step) {
            SCOPED_TRACE(step);
            const auto shown = route(c.router, double(step), nav);
            // Checked ahead of the branch because it holds for both cases, a step with a window
            // and the step past the table.
            EXPECT_EQ(gEstado.gCalculoAberto, -1);
            // The window of the step before is gone: only the shown one is loaded.
            const auto& loaded = nav.windows().loaded;
            if (step < c.windows.size()) {
                EXPECT_EQ(shown, std::vector<std::string>{c.windows[step]});
                // The shown list alone would not reveal a window left over from the previous step;
                // comparing the entire loaded set does.
                EXPECT_EQ(loaded, std::set<std::string>{c.windows[step]});
            } else {
                EXPECT_TRUE(shown.empty());  // one past the table shows nothing
                EXPECT_TRUE(loaded.empty());
            }
        }
        // A negative step and the largest 16-bit value must fall outside every table, just like
        // the step directly after its end.
        EXPECT_TRUE(route(c.router, -1, nav).empty());
        EXPECT_TRUE(route(c.router, 32767, nav).empty());
    }
}

// Steps 14 and 15 of sNavegaJogo use the same window, so the router cannot simply keep it when the
// name matches. The log must show an unload before the load, which gives the dialog a new start
// for the second wheel.
TEST(StepRouters, TheWindowOnScreenComesBackFresh)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    sNavegaJogo(14);
    // Drops the entries of step 14 while frmEspesMaxMin stays loaded, so the log compared below
    // belongs to step 15 alone.
    nav.clear();
    sNavegaJogo(15);  // the same dialog, now for wheel 2
    EXPECT_EQ(nav.log(), (std::vector<std::string>{"unload frmEspesMaxMin", "load frmEspesMaxMin",
                                                   "show frmEspesMaxMin"}));
    EXPECT_EQ(gEstado.gRodaMaxMin, 2);
}

// The same step value must select the same window whether it arrives as a byte, a 16-bit integer
// or a double. Step 4 of sNavegaAGM is frmDiamHel in all three forms.
TEST(StepRouters, StepComparesNumerically)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    const uint8_t byteFive = 5;
    const int16_t intFive = 5;
    const auto expected = std::vector<std::string>{"frmDiamHel"};
    nav.clear();
    // The subtraction is done in int, so the cast is needed to hand the router a real uint8_t
    // holding 4. The int16_t call below does the same for its type.
    sNavegaAGM(uint8_t(byteFive - 1));
    EXPECT_EQ(nav.shown(), expected);
    nav.clear();
    sNavegaAGM(int16_t(intFive - 1));
    EXPECT_EQ(nav.shown(), expected);
    EXPECT_EQ(route("sNavegaAGM", 4.0, nav), expected);
    // 4.5 equals neither 4 nor 5 and shows nothing. Truncating the step would open frmDiamHel, and
    // rounding it up would open frmLargura.
    EXPECT_TRUE(route("sNavegaAGM", 4.5, nav).empty());
    EXPECT_EQ(gEstado.gCalculoAberto, -1);
}

// First checks the steps whose window depends on an option, including option values that match no
// window, then walks the fixed steps of the same routers with the options at 0.
TEST(StepRouters, WindowsChosenByAnOption)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    struct Row {
        const char* router;
        int step;
        uint8_t option;  // gFuncaoPar, gFuncaoRoda or gFuncaoShaving by the router and step
        const char* window;  // null: none
    };
    const Row rows[] = {
        {"sNavegaCGC", 5, 0, "frmX"},         {"sNavegaCGC", 5, 1, "frmSomaX"},
        {"sNavegaCGC", 5, 2, "frmDistC"},     {"sNavegaCGC", 5, 3, "frmPropriedade"},
        {"sNavegaCGC", 5, 4, nullptr},        {"sNavegaA", 5, 0, "frmX"},
        {"sNavegaA", 5, 1, "frmSomaX"},       {"sNavegaA", 5, 2, "frmEspessuras"},
        {"sNavegaA", 5, 3, "frmPropriedade"}, {"sNavegaA", 5, 9, nullptr},
        {"sNavegaDC", 6, 0, "frmEspessura"},  {"sNavegaDC", 6, 1, "frmWk"},
        {"sNavegaDC", 6, 2, "frmDimM"},       {"sNavegaDC", 6, 3, nullptr},
        {"sNavegaDC", 7, 0, "frmEspessura"},  {"sNavegaDC", 7, 1, "frmWk"},
        {"sNavegaDC", 7, 2, "frmDimM"},       {"sNavegaDC", 7, 7, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.router) + " " + std::to_string(r.step) + " option " + std::to_string(r.option));
        // Clearing all three options first leaves only the one chosen for this row different from
        // 0, so a router that reads the wrong option shows the wrong window.
        gOpcoes.gFuncaoPar = gOpcoes.gFuncaoRoda = gOpcoes.gFuncaoShaving = 0;
        // For sNavegaDC, step 6 is decided by gFuncaoRoda and step 7 by gFuncaoShaving. The
        // conditional yields the member itself, so the assignment writes to the selected one. The
        // other routers in the table use gFuncaoPar.
        if (std::string(r.router) == "sNavegaDC")
            (r.step == 6 ? gOpcoes.gFuncaoRoda : gOpcoes.gFuncaoShaving) = r.option;
        else
            gOpcoes.gFuncaoPar = r.option;
        const auto shown = route(r.router, r.step, nav);
        if (r.window)
            EXPECT_EQ(shown, std::vector<std::string>{r.window});
        else
            EXPECT_TRUE(shown.empty());
        EXPECT_EQ(gEstado.gCalculoAberto, -1);
    }
    // The rest of the two tables.
    const std::vector<const char*> cgc = {"frmCGCFuncao", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice",
                                          "frmX", "frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes",
                                          "frmEspessuras", "frmLargCont", "frmQualidade"};
    // Option 0 makes step 5 open frmX, which is what cgc[5] expects.
    gOpcoes.gFuncaoPar = 0;
    for (std::size_t s = 0; s < cgc.size(); ++s)
        EXPECT_EQ(route("sNavegaCGC", double(s), nav), std::vector<std::string>{cgc[s]}) << s;
    EXPECT_TRUE(route("sNavegaCGC", 13, nav).empty());
    const std::vector<const char*> dce = {"frmDCfuncao", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice",
                                          "frmAngHelice", "frmEspessura", "frmEspessura", "frmDiametro"};
    // The last row above left gFuncaoShaving at 7, which opens nothing at step 7. Both options
    // must be 0 for steps 6 and 7 to show frmEspessura as listed.
    gOpcoes.gFuncaoRoda = gOpcoes.gFuncaoShaving = 0;
    for (std::size_t s = 0; s < dce.size(); ++s)
        EXPECT_EQ(route("sNavegaDC", double(s), nav), std::vector<std::string>{dce[s]}) << s;
    EXPECT_TRUE(route("sNavegaDC", 9, nav).empty());
    const std::vector<const char*> a = {"frmAFuncao", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice"};
    // Covers steps 0 to 4 only; step 5 depends on gFuncaoPar and was checked in the rows above.
    // Step 6 is the first one past this table.
    for (std::size_t s = 0; s < a.size(); ++s)
        EXPECT_EQ(route("sNavegaA", double(s), nav), std::vector<std::string>{a[s]}) << s;
    EXPECT_TRUE(route("sNavegaA", 6, nav).empty());
}

// Several steps open the same window for different purposes, and a selector in the global state
// tells the window which one is meant. For example, steps 3 and 14 of sNavegaTempo both show
// frmAngHelice, but set gEditaMembro2 to 0 and -1.
TEST(StepRouters, SelectorsAreSetBeforeTheSharedWindow)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    // Exactly one of flag16 and flag8 is set in each row, because the selectors have two different
    // integer types and one member pointer cannot address both.
    struct Row {
        const char* router;
        int step;
        int16_t EstadoPrograma::*flag16;  // or
        uint8_t EstadoPrograma::*flag8;
        int expected;
    };
    const Row rows[] = {
        {"sNavegaCCC", 16, &EstadoPrograma::gEspessurasLayout, nullptr, -1},
        {"sNavegaCGC", 10, &EstadoPrograma::gEspessurasLayout, nullptr, -1},
        {"sNavegaJDR2", 10, &EstadoPrograma::gEspessurasLayout, nullptr, -1},
        {"sNavegaJDR4", 10, &EstadoPrograma::gEspessurasLayout, nullptr, -1},
        {"sNavegaJDR6", 11, &EstadoPrograma::gEspessurasLayout, nullptr, -1},
        {"sNavegaDesloc", 11, &EstadoPrograma::gEspessurasLayout, nullptr, 0},
        {"sNavegaDC", 4, &EstadoPrograma::gEditaMembro2, nullptr, 0},
        {"sNavegaDC", 5, &EstadoPrograma::gEditaMembro2, nullptr, -1},
        {"sNavegaTempo", 3, &EstadoPrograma::gEditaMembro2, nullptr, 0},
        {"sNavegaTempo", 14, &EstadoPrograma::gEditaMembro2, nullptr, -1},
        {"sNavegaTempo", 12, &EstadoPrograma::gModoKdentes, nullptr, 0},
        {"sNavegaTempo", 18, &EstadoPrograma::gModoKdentes, nullptr, -1},
        {"sNavegaDC", 6, nullptr, &EstadoPrograma::gEtapaShaving, 1},
        {"sNavegaDC", 7, nullptr, &EstadoPrograma::gEtapaShaving, 2},
        {"sNavegaJDR6", 2, nullptr, &EstadoPrograma::gEtapaLargCont, 0},
        {"sNavegaJogo", 14, nullptr, &EstadoPrograma::gRodaMaxMin, 1},
        {"sNavegaJogo", 15, nullptr, &EstadoPrograma::gRodaMaxMin, 2},
        {"sNavegaDes", 6, nullptr, &EstadoPrograma::gModoDiamCab, 0},
        {"sNavegaDes", 7, nullptr, &EstadoPrograma::gModoDiamCab, 1},
        {"sNavegaW", 6, nullptr, &EstadoPrograma::gRodaKdentes, 1},
        {"sNavegaW", 11, nullptr, &EstadoPrograma::gRodaKdentes, 2},
        {"sNavegaM", 6, nullptr, &EstadoPrograma::gRodaEsferas, 1},
        {"sNavegaM", 7, nullptr, &EstadoPrograma::gRodaEsferas, 2},
        {"sNavegaM", 11, nullptr, &EstadoPrograma::gRodaKdentes, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.router) + " step " + std::to_string(r.step));
        // Whatever another module left in the selector.
        gEstado.gEspessurasLayout = gEstado.gEditaMembro2 = gEstado.gModoKdentes = 7;
        // 7 is not an expected value in any row, so a selector that the router fails to write is
        // caught even where the expected value is 0.
        gEstado.gEtapaShaving = gEstado.gEtapaLargCont = gEstado.gRodaMaxMin = gEstado.gModoDiamCab = 7;
        gEstado.gRodaKdentes = gEstado.gRodaEsferas = 7;
        gOpcoes.gFuncaoRoda = gOpcoes.gFuncaoShaving = 9;  // dce: no window follows, the member is set all the same
        route(r.router, r.step, nav);
        // Both types are widened to int, so that -1 from a signed selector and 1 or 2 from a byte
        // selector compare with the same expected field.
        const int value = r.flag16 ? int(gEstado.*r.flag16) : int(gEstado.*r.flag8);
        EXPECT_EQ(value, r.expected);
    }

    // The centre-distance module sets the thickness layout only for its choice 2.
    gEstado.gEspessurasLayout = -1;
    gOpcoes.gFuncaoPar = 1;
    route("sNavegaA", 5, nav);
    EXPECT_EQ(gEstado.gEspessurasLayout, -1);
    gOpcoes.gFuncaoPar = 2;
    route("sNavegaA", 5, nav);
    EXPECT_EQ(gEstado.gEspessurasLayout, 0);

    // Machining time: the feed dialogs learn which values they ask.
    const std::pair<int, int> avancoD[] = {{8, 0}, {10, 1}, {15, 2}, {19, 3}};
    // frmAvancoD appears four times in the sNavegaTempo table, at steps 8, 10, 15 and 19, and
    // gEtapaAvanco numbers these uses from 0 to 3.
    for (auto [step, etapa] : avancoD) {
        route("sNavegaTempo", step, nav);
        EXPECT_EQ(gDadosTempo.gEtapaAvanco, etapa) << step;
    }
    // frmAvancoS appears twice, at steps 9 and 11, so a flag of 0 or -1 is enough to tell the two
    // uses apart.
    route("sNavegaTempo", 9, nav);
    EXPECT_EQ(gDadosTempo.gModoAvancoS, 0);
    route("sNavegaTempo", 11, nav);
    EXPECT_EQ(gDadosTempo.gModoAvancoS, -1);
}

// gOpcaoDimM switches sNavegaM between two tables: values 0 to 3 all use the plain one with 14
// steps, and 4 uses the rack table with 6.
TEST(StepRouters, OverBallRackHasItsOwnSteps)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    const std::vector<const char*> plain = {"frmMFuncao", "frmZ", "frmAngPressao", "frmmodnorm", "frmAngHelice",
                                            "frmAfastamento", "frmEsferas", "frmEsferas", "frmEspesMaxMin", "frmX",
                                            "frmWMaxMin", "frmKdentes", "frmTolerEsps", "frmMMaxMin"};
    const std::vector<const char*> rack = {"frmMFuncao", "frmmodnorm", "frmAngPressao", "frmEspessura",
                                           "frmEsferas", "frmDiamEixo"};
    for (uint8_t option = 0; option <= 3; ++option) {
        gOpcoes.gOpcaoDimM = option;
        // The inclusive bound also tests step 14, the first one past the plain table, under each
        // of the four options.
        for (std::size_t s = 0; s <= plain.size(); ++s) {
            const auto shown = route("sNavegaM", double(s), nav);
            if (s < plain.size())
                EXPECT_EQ(shown, std::vector<std::string>{plain[s]}) << int(option) << " " << s;
            else
                EXPECT_TRUE(shown.empty());
        }
    }
    gOpcoes.gOpcaoDimM = 4;
    // In the plain table, frmEsferas at steps 6 and 7 sets this selector to 1 and 2. The rack
    // opens the same window at step 4 without writing it, so the 2 placed here must survive the
    // loop.
    gEstado.gRodaEsferas = 2;
    // Runs to the length of the plain table, not that of the rack, so that a fall through to the
    // plain windows at steps 6 to 13 would be noticed.
    for (std::size_t s = 0; s < 14; ++s) {
        const auto shown = route("sNavegaM", double(s), nav);
        if (s < rack.size())
            EXPECT_EQ(shown, std::vector<std::string>{rack[s]}) << s;
        else
            EXPECT_TRUE(shown.empty()) << s;  // steps 6 to 13 open nothing for the rack
    }
    EXPECT_EQ(gEstado.gRodaEsferas, 2);  // the pin diameter leaves the ball selector alone
}

// With n groups, each of the four quantities takes n consecutive steps from step 4 on, in the
// order module, pressure angle, helix angle, centre distance. Group g of quantity k, counted from
// 0, is therefore at step 4 + n*k + g - 1. For type 8 with three groups, the pressure angle of
// group 3 is at 4 + 3 + 2 = 9. Seven common steps follow, so the last step is 4n + 10: 14, 18 or
// 22.
TEST(StepRouters, VariatorStepsFollowTheNumberOfGroups)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    struct Row {
        uint8_t type;
        int step;
        const char* window;
        uint8_t DadosJogoRodas::*selector;
        int group;
    };
    // The rows imply one group for types 0 and 1, two for 2, 3, 4 and 6, and three for 5, 7, 8, 9
    // and other values. Type 5 has three groups although 6 has two, so the count does not rise
    // with the type number.
    const Row rows[] = {
        {0, 4, "frmmodnorm", &DadosJogoRodas::gVariadorModulo, 1},
        {0, 5, "frmAngPressao", &DadosJogoRodas::gVariadorAngPressao, 1},
        {0, 6, "frmAngHelice", &DadosJogoRodas::gVariadorAngHelice, 1},
        {0, 7, "frmDistC", &DadosJogoRodas::gVariadorDistC, 1},
        {1, 14, "frmQualidade", nullptr, 0},
        {1, 15, nullptr, nullptr, 0},
        {2, 5, "frmmodnorm", &DadosJogoRodas::gVariadorModulo, 2},
        {3, 10, "frmDistC", &DadosJogoRodas::gVariadorDistC, 1},
        {4, 11, "frmDistC", &DadosJogoRodas::gVariadorDistC, 2},
        {6, 9, "frmAngHelice", &DadosJogoRodas::gVariadorAngHelice, 2},
        {3, 18, "frmQualidade", nullptr, 0},
        {3, 19, nullptr, nullptr, 0},
        {5, 5, "frmmodnorm", &DadosJogoRodas::gVariadorModulo, 2},
        {5, 6, "frmmodnorm", &DadosJogoRodas::gVariadorModulo, 3},
        {8, 9, "frmAngPressao", &DadosJogoRodas::gVariadorAngPressao, 3},
        {9, 15, "frmDistC", &DadosJogoRodas::gVariadorDistC, 3},
        {7, 16, "frmFatorKa", nullptr, 0},
        {7, 22, "frmQualidade", nullptr, 0},
        {7, 23, nullptr, nullptr, 0},
        {200, 13, "frmDistC", &DadosJogoRodas::gVariadorDistC, 1},  // any other type: three groups
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type) + " step " + std::to_string(r.step));
        gDadosJogo.gTipoVariador = r.type;
        // Group numbers run from 1 to 3, so 9 marks a selector that the router has not written.
        gDadosJogo.gVariadorModulo = gDadosJogo.gVariadorAngPressao = 9;
        gDadosJogo.gVariadorAngHelice = gDadosJogo.gVariadorDistC = 9;
        const auto shown = route("sNavegaJDR5", r.step, nav);
        if (r.window)
            EXPECT_EQ(shown, std::vector<std::string>{r.window});
        else
            EXPECT_TRUE(shown.empty());
        // Rows without a selector check only the window, because the steps after the groups do not
        // belong to a particular group.
        if (r.selector) {
            EXPECT_EQ(gDadosJogo.*r.selector, r.group);
        }
    }
    // The common steps and the thickness layout.
    for (uint8_t type : {0, 2, 9}) {
        gDadosJogo.gTipoVariador = type;
        // Steps before 4 do not move with the number of groups, so one type with one group, one
        // with two and one with three must give the same windows.
        EXPECT_EQ(route("sNavegaJDR5", 1, nav), std::vector<std::string>{"frmMenuVarEsc"});
        EXPECT_EQ(route("sNavegaJDR5", 3, nav), std::vector<std::string>{"frmRotacoes"});
    }
    // With two groups the common steps begin at 4 + 4*2 = 12, which puts the thickness window at
    // step 16.
    gDadosJogo.gTipoVariador = 2;
    gEstado.gEspessurasLayout = 0;
    EXPECT_EQ(route("sNavegaJDR5", 16, nav), std::vector<std::string>{"frmEspessuras"});
    EXPECT_EQ(gEstado.gEspessurasLayout, -1);
}

// sNavegaCCC ends with a yield to the host, during which user input may call a router again. The
// test checks that the yield comes last for steps inside and outside the table, and that calls
// arriving during it are ignored.
TEST(StepRouters, LoadCapacityRouterYieldsOnEveryPathAndIsNotReentered)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    for (int16_t step : {int16_t(3), int16_t(30), int16_t(-1), int16_t(32767)}) {
        // Without this, the last entry of the log could be the yield of the previous step.
        nav.clear();
        gEstado.gCalculoAberto = 0;
        sNavegaCCC(step);
        EXPECT_EQ(nav.log().back(), "yield") << step;
        EXPECT_EQ(gEstado.gCalculoAberto, -1);
    }
    // Other routers do not yield.
    nav.windows().loaded = {"frmccc7"};
    nav.clear();
    sNavegaCGC(1);
    EXPECT_EQ(nav.log(), (std::vector<std::string>{"unload frmccc7", "load frmZ", "show frmZ"}));

    // A second click during the yield starts no router inside the first.
    nav.clear();
    // The callback calls the same router and a different one, so the block has to cover other
    // routers too while sNavegaCCC has not yet returned.
    nav.host().duringYield = [] {
        sNavegaCCC(5);
        sNavegaCGC(2);
    };
    sNavegaCCC(4);
    // Removes the callback before the next direct call, which has to run by itself.
    nav.host().duringYield = nullptr;
    // A single yield and a single show prove that both nested calls left no trace. The unloaded
    // frmZ is the window that sNavegaCGC(1) opened above.
    EXPECT_EQ(nav.log(), (std::vector<std::string>{"unload frmZ", "load frmccc6", "show frmccc6", "yield"}));
    sNavegaCCC(5);  // after the router returned, the next call runs
    // The log was not cleared after the previous call, so frmccc6 is still in it and only the last
    // shown window belongs to this call.
    EXPECT_EQ(nav.shown().back(), "frmccc7");
}

// The ratio field appears only when gRelacaoDefinida is set together with either gRodaMotoraMaior
// or gRodaMotoraMenor. The window frmccc2 itself opens in every case; only its controls differ.
TEST(StepRouters, ServiceStepShowsTheRatioOnlyForAnUnequalArrangement)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    struct Row {
        int16_t defined, larger, smaller;
        bool shown;
    };
    const Row rows[] = {
        {-1, -1, 0, true}, {-1, 0, -1, true}, {-1, 0, 0, false}, {0, -1, 0, false}, {0, 0, 0, false},
    };
    for (const char* router : {"sNavegaCCC", "sNavegaJDR2"}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(router) + " " + std::to_string(r.defined) + std::to_string(r.larger) +
                         std::to_string(r.smaller));
            // Drops the controls changed by the previous row, so that visibility and focus are not
            // inherited from it.
            nav.host().controls.clear();
            auto& field = nav.host().ctl("frmccc2", "txtccc21");
            // The field, the picture and the limit label get recognisable contents first. The
            // hidden case must erase both texts and change the colour from 65535 to 32896, and the
            // shown case must leave all three as they are.
            field.caption = "2.5";
            nav.host().ctl("frmccc2", "Picture1", 0).backColor = 65535;
            nav.host().ctl("frmccc2", "lblLimite", 1).caption = "1 a 8";
            gEntCap.gRelacaoDefinida = r.defined;
            gEntCap.gRodaMotoraMaior = r.larger;
            gEntCap.gRodaMotoraMenor = r.smaller;
            route(router, 1, nav);
            EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmccc2"});
            const auto& f = nav.host().ctl("frmccc2", "txtccc21");
            EXPECT_EQ(f.visible, r.shown);
            EXPECT_EQ(nav.host().ctl("frmccc2", "lblccc2Texto1").visible, r.shown);
            EXPECT_EQ(f.focus, r.shown);
            EXPECT_EQ(f.caption, r.shown ? "2.5" : "");
            EXPECT_EQ(nav.host().ctl("frmccc2", "Picture1", 0).backColor, r.shown ? 65535 : 32896);
            EXPECT_EQ(nav.host().ctl("frmccc2", "lblLimite", 1).caption, r.shown ? "1 a 8" : "");
        }
    }
}

// gModulo selects the router by its key, except for "jdr", where gTipoTrem decides. An unknown key
// yields a null pointer, which callers must check before using the result.
TEST(StepRouters, CurrentModuleChoosesTheRouter)
{
    test::TestEnvironment env;
    const std::pair<const char*, const char*> keys[] = {
        {"ccc", "sNavegaCCC"},       {"cgc", "sNavegaCGC"},       {"agm", "sNavegaAGM"},
        {"tol", "sNavegaTOL"},       {"dce", "sNavegaDC"},        {"DistCen", "sNavegaA"},
        {"Diametros", "sNavegaD"},   {"Angulos", "sNavegaAng"},   {"DeslPerfil", "sNavegaDesloc"},
        {"Recobrim", "sNavegaRecobrim"}, {"Espes", "sNavegaEspes"}, {"Ajuste", "sNavegaAjuste"},
        {"DimW", "sNavegaW"},        {"DimM", "sNavegaM"},        {"Jogo", "sNavegaJogo"},
        {"Des", "sNavegaDes"},       {"Tempo", "sNavegaTempo"},   {"Inv", "sNavegaPermuta"},
    };
    for (auto [key, router] : keys) {
        gModulo = key;
        ASSERT_NE(routerOfCurrentModule(), nullptr) << key;
        EXPECT_STREQ(routerOfCurrentModule()->name, router);
    }
    gModulo = "jdr";
    const char* kinds[] = {"sNavegaJDR0", "sNavegaJDR0", "sNavegaJDR2", "sNavegaJDR3",
                           "sNavegaJDR4", "sNavegaJDR5", "sNavegaJDR6"};
    // Types 0 and 1 share sNavegaJDR0, so seven types lead to six routers.
    for (uint8_t k = 0; k < 7; ++k) {
        gDadosJogo.gTipoTrem = k;
        EXPECT_STREQ(routerOfCurrentModule()->name, kinds[k]);
    }
    gModulo = "Novo";
    EXPECT_EQ(routerOfCurrentModule(), nullptr);
    // The 18 keys above plus the six routers behind "jdr" make 24. Adding a router means updating
    // this number.
    EXPECT_EQ(routerNames().size(), 24u);

    // The module switch reaches every router by its name.
    test::NavigationScope nav;
    // Registration has to come before the checks by name, because hasRouter and callRouter are
    // expected to find each router under its own name.
    registerStepRouters();
    for (const std::string& name : routerNames())
        EXPECT_TRUE(hasRouter(name)) << name;
    nav.clear();
    EXPECT_TRUE(callRouter("sNavegaTOL", 5));
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmDiamContr"});
}
