// The generated round trips of the gear trains that end in a complete pair
// ("jdr" 2 and 6), and their files that once failed. The walk and its
// comparison: RoundTrip.h; what may differ: Admissions.h.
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

// The gear-train kinds that end in a complete pair: one stage by ratio and
// centre distance (2) and the rack and pinion (6), a row each:
// JdrPairScripts.ReopenEqualsLive/<case> and
// JdrPairScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class JdrPairScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(JdrPairScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), contagem("ZARV_JDR_PAR", 20)); }
TEST_P(JdrPairScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 2); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, JdrPairScripts, ::testing::ValuesIn(linhasDe("jdr-par", roteirosJDRPar)), nomeDaLinha);

// Gear-train files of kinds 2 and 6 the steps wrote, each once refused on
// opening or reopened otherwise than live: a pair of 8808 mm whose default
// thickness allowance is 2000 um (record 84 held to 1000 um); a left-hand
// pair of module 1 with a contact width of 50 modules (record 33 held to 30
// modules, and the hand, kept in no record, came back right-hand on the
// sheet); a rack and pinion with a crossing angle of 99 degrees (record 133,
// its complement -9 degrees, held to 0..90) whose shifted working distance
// and factor C (taken as a face width for the bearing distance) gave the
// reopened backlash otherwise. Each opens, and its sheet, result window and
// program-wide values are those of the live run.
TEST_F(RoundTripGenerator, JdrPairFilesTheStepsWroteReopenAsLive)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    struct Caso {
        std::size_t roteiro;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {0, {0, 1.0001, 70, 8808.155, 2, 20, 2, 0.50154, 1, 11, 3, 0, 0, 0, 1.551, -0.3, 9016.606, 8766.158, 14,
             12.723, 0, 0, 8616.275, 8567.682, 105.523, 105.522, 1897.193, 3}},
        {0, {2, 1, 1, 236, 2, 38.37276, 0, 34.64121, 1, 10, 3, 0, 1, 1, 0.689, 0.86, 237.114, 237.72, 0, 0.143, 0, 0,
             234.094, 234.477, 1.673, 1.673, 50, 11}},
        // (The rack's tooth-height factor -0.3: its box worked the rack's
        // pointed tip with the pinion's transverse angle and took -1.079 only.)
        {1, {54.456, 0, 14, 0, 20, 0, 5, 0, 2, 99, 4, 3, 3, 2, -1.093, 2.245, 1.464, -0.3, 4.737, 0.785, 0, 0, 0, 0,
             3.475, 0.049, 0.219, 0.885, 10, 108.97}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = jdr[c.roteiro];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << listaReplay(t, viva.valores) << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << listaReplay(t, viva.valores);
        }
    }
}

// Gear-train files of kind 2 the steps wrote and the opening refused (lost
// work), found by this generator at 150 and 300 cases: the opening worked the
// table of pairs out again from the file's ratio, distance and angles with
// the transverse pressure angle of a program just started (0), not the one
// the helix box's OK leaves, and found no pair (record 131, "não tem par") or
// another pair at the file's row. Each opens, and reopens as it ran.
TEST_F(RoundTripGenerator, JdrPairFilesReopenWithTheTableTheStepsShowed)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const std::vector<std::vector<double>> casos = {
        {1, 0.9981, 0.2, 1.2, 0, 45, 2, 0, 1, 1, 3, 0, 2, 0, 0.532, 0.531, 1.378, 1.412, 0.026, 0.011, 1, 0, 0.988,
         0.873, 0.114, 0.391, 0.1, 4},
        {0, 50, 49.574, 7164.227, 0, 12, 0, 0, 1, 4, 3, 0, 1, 0, 0.851, 2.668, 432.47, 14255.5, 8.178, 9.9, 1, 0,
         56.431, 13732.674, 89.511, 99.306, 344.018, 10},
        {1, 0.9999, 0.2, 1.2, 2, 20, 2, 16.28212, 1, 1, 3, 0, 0, 1, 1.029, 0.822, 1.62, 1.517, 0, 0, 0, 0, 0.285,
         0.455, 0.224, 0.274, 0.1, 12},
        {0, 1.0001, 70, 420, 1, 45, 0, 21.94169, 0, 1, 3, 0, 0, 1, 0.587, 0.752, 496.13, 440.019, 0, 0, 0, 1,
         278.561, 301.661, 77.9, 78.731, 3162.907, 12},
    };
    for (const std::vector<double>& valores : casos) {
        const Roteiro& t = jdr[0];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou << "\n  " << listaReplay(t, valores);
        ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << listaReplay(t, valores) << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << listaReplay(t, valores);
        }
    }
}

// A pair of kind 2 whose wheel-1 thickness is the box's lowest, 0.001 mm (a
// pinion of module 0.2 whose band starts at the floor of the gear trains'
// box), found by the generator: its file opens; a tenth of that thickness,
// 0.0001, shows as 0.000, within the thousandth the opening grants a series'
// thickness beyond the band it shows, and opened. It is refused, naming
// record 25 and the box's limits.
TEST_F(RoundTripGenerator, JdrPairThicknessBelowTheBoxFloorIsRefused)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const Roteiro& t = jdr[0];
    const std::vector<double> valores = {2, 1, 0.2, 25.777, 1, 20, 0, 7.05153, 0, 18, 1, 0, 0, 1, 1.392, 1.391,
                                         26.361, 26.36, 0, 0, 1, 0, 25.194, 25.193, 0.001, 0.179, 5.118, 12};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
    ASSERT_EQ(gDadosProjeto[169], "0.001");
    const std::string path = (pasta() / "fina.jdr").string();
    for (const char* texto : {"0.001", "0.0001", "0.0009"}) {
        gDadosProjeto[169] = texto;
        const project::SaveResult s = project::saveProjectFile(path, t.modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok) << texto;
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (std::string(texto) == "0.001") {
            EXPECT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
            continue;
        }
        EXPECT_EQ(o.status, project::OpenStatus::ValuesRefused) << texto;
        EXPECT_EQ(o.motivo.rfind("o registro 25 (\"" + std::string(texto) + "\") deve estar entre 0.001 e ", 0), 0u)
            << o.motivo;
    }
}

// A rack and pinion whose pinion tip radius the thickness step's "r. máx"
// took (the radius box's "largest" 0 ticked, then the thickness 1.454 gave
// 0.000275731465): a record holds 12 characters, so the file keeps
// 0.0002757315, and the reopened calculation took a radius (and a transverse
// profile value) otherwise than live. Found in 1 case of 300. The largest
// radius of the file's thicknesses, which writes as the file's text, is the
// one the opening takes: the file reopens as it ran.
TEST_F(RoundTripGenerator, JdrRadiusOfTheThicknessStepReopensWithAllItsDigits)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const Roteiro& t = jdr[1];
    const std::vector<double> valores = {100, 0, 567.56, 2, 12, 0, 5, 0, 0, 45, 267, 3, 0, 0, 3, 3, 0.994, 3.489,
                                         143.092, 3.316, 0, 0, 1, 0, 138.3, 0.86, 1.454, 1.455, 10, 69.97};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
    // The radius the walk took has more digits than the record keeps.
    const float raio = gPerfilRef.gRaioCrista1;
    ASSERT_EQ(gDadosProjeto[154], "0.0002757315");
    ASSERT_NE(static_cast<float>(num::parseNumber(gDadosProjeto[154])), raio);
    const Resultado r = reabre(t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCrista1, raio);
    EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{});
}

// Gear-train files whose tool tip radius or thickness lies beyond the bound
// the opening took before (a quarter pitch, the pitch) where the boxes gave
// it, each found by the generator and refused on opening: a radius at the
// radius box's largest (kind 2, module 1: 0.893 above 0.785); one the
// thickness box's "r. máx" took (1.9429516); one of module 70 above the
// widest quarter pitch (54.983); a thickness the box offers above the pitch
// (248.5 above 219.9); the variator's pair at module 70 (93.15681). Each
// opens and reopens as it ran.
TEST_F(RoundTripGenerator, JdrPairFilesOfTheBoxesOwnLimitsOpen)
{
    const std::vector<Roteiro> par = roteirosJDRPar();
    const std::vector<Roteiro> sistemas = roteirosJDRSistemas();
    auto variador = [&](const char* v) -> const Roteiro& {
        const auto t = std::find_if(sistemas.begin(), sistemas.end(),
                                    [&](const Roteiro& r) { return r.opcao == 5 && r.variante == v; });
        return *t;
    };
    ASSERT_EQ(par.size(), 2u);
    struct Caso {
        const char* nome;
        const Roteiro* t;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"raio no maior da caixa (registro 22)", &par[0],
         {0, 14.9845, 1, 192.962, 1, 12, 2, 7.83833, 1, 1, 2, 0, 0, 1, -0.3, 1.711, 25.931, 363.75, 0.2, 0.893, 1, 0,
          21.673, 359.393, 2.026, 2.031, 23.036, 5}},
        {"raio do r. máx da espessura (registro 22)", &par[0],
         {0, 3.5439, 1, 36, 1, 45, 0, 0, 1, 9, 0, 3, 0, 0, -0.3, 0.665, 15.79, 55.61, 0, 0.2, 1, 1, 15.06, 55.609,
          1.961, 1.141, 0.2, 10}},
        {"raio de módulo 70 (registro 21)", &par[0],
         {2, 1, 70, 420, 0, 20, 2, 0, 0, 1, 2, 1, 2, 0, 0.98, 0.403, 557.2, 420, 54.983, 0, 0, 1, 340.249, 259.469,
          109.296, 110.11, 1455.543, 12}},
        {"espessura acima do passo (registro 25)", &par[0],
         {2, 1, 70, 16520, 0, 45, 0, 0, 0, 6, 3, 0, 0, 1, 0.608, -0.3, 16605.68, 16478.561, 14, 0, 0, 1, 16561.439,
          16399.32, 248.5, 252.531, 14, 12}},
        // The radius box's largest (0.17) at the root box, which showed
        // from 6.924; the thickness step's "r. máx" then took 0.2801213,
        // from which the root box would start at 6.925.
        {"pé da caixa do raio que o r. máx da espessura depois aumentou (registro 23)", &par[0],
         {2, 1, 0.2, 7.2, 0, 12, 1, 0, 0, 4, 0, 3, 0, 0, 0.829, -0.096, 7.47, 7.375, 0.132, 0, 1, 0, 6.924, 6.858,
          0.201, 0.602, 0.1, 5}},
        {"raio do par do variador (registro 21)", &variador("variador 1x2"),
         {2, 0, 2421, 4842, 70, 2, 25.7623, 0, 0, 16520, 1, 9, 1, 1, 1, 3, 0, 1, 1.57, -0.3, 22199.801, 11018, 54.386,
          0, 1, 1, 21987, 10816.868, 106.33, 110.243, 14, 5}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = *c.t;
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.nome << primeiraDiferenca(viva.folha, r.reaberta.folha) << "\n" << [&]{ std::string o; std::istringstream in(viva.folha); std::string l; std::vector<std::string> v; while (std::getline(in,l)) v.push_back(l); for (size_t i=0;i<v.size();++i) if (v[i].find("166.00 56.17")!=std::string::npos) for (size_t k=(i>40?i-40:0);k<std::min(v.size(),i+5);++k) o+=v[k]+"\n"; return o; }();
        }
    }
}

// Rack-and-pinion files the steps wrote and the opening then refused (lost
// work), each found by this generator: the tip radius box offered radii of
// hundreds of millimetres (records 21, 22: 722.026, and 36488.43 with the
// "largest" tick); the root box put the rack's default line some thousand
// modules below its reference line (record 24: its imaginary centre distance
// read before any calculation had set it, 0); the thickness box offered a
// thickness below 0 (records 25, 26); the pair table offered a pinion of 5
// teeth (record 77). Replayed with the values typed then, each value is now
// kept within what its box offers (or the box refuses it, naming what to
// change) and the walk either stops where the user's would, or its file
// opens and reopens as it ran.
TEST_F(RoundTripGenerator, RackPinionFilesTheBoxesOfferOpen)
{
    const std::vector<Roteiro> par = roteirosJDRPar();
    ASSERT_EQ(par.size(), 2u);
    const Roteiro& t = par[1];
    ASSERT_EQ(t.opcao, 6);
    struct Caso {
        const char* nome;
        std::size_t valor;  // the value the box no longer takes
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"raio da cremalheira 722.026 (registro 22)", 21,
         {100, 1, 82.934, 1, 45, 2, 45, 1, 2, 54.1113, 31, 0, 3, 2, -3, 3, 0.53, 0.777, 33.195, 2.812, 0, 722.026, 1, 0,
          31, 313.792, -3.57, 4.27, 12, 160.984}},
        {"raio do pinhão 36488.43 pelo máximo (registro 21)", 20,
         {100, 1, 572, 2, 45, 0, 45, 0, 0, 45, 1, 1, 3, 0, 0.78, -1.254, 0.68, -0.3, 363.825, -57.656, 36488.43,
          36402.273, 1, 1, 324.011, 15004.058, 113.508, -34.128, 3, 6.97}},
        {"linha de pé da cremalheira -560.666 (registro 24)", 25,
         {14.75, 0, 44.12, 2, 20, 0, 5, 0, 0, 99, 23, 0, 0, 1, 2.026, 2.282, -0.3, 2.091, 15.33, 2.003, 0, 0, 1, 0,
          13.555, -560.666, 1.538, 1.632, 11, 30.33}},
        {"espessura do pinhão -1.125 (registro 25)", 26,
         {100, 1, 572, 2, 20, 2, 30.6131, 1, 0, 68.316665649414062, 132, 0, 0, 0, -3, 3, 1.296, 1, 203.929, 5.292,
          0.3, 103.353, 0, 1, 198.483, 203.666, -1.125, 3.081, 3, 0.001}},
        {"espessura da cremalheira -0.419 (registro 26)", 27,
         {100, 0, 146.202, 0, 20, 2, 24.37819, 0, 2, 99, 31, 2, 0, 0, 0, -2.221, 1.128, 1.424, 44.799, -1.435, 0, 0, 0,
          0, 39.09, -1286.527, 1.744, -0.419, 10, 10.05}},
        {"pinhão de 5 dentes (registro 77)", 10,
         {5, 1, 23, 0, 12, 0, 30, 1, 0, 45, 1, 3, 0, 1, -0.932, 0.984, 1.402, -0.3, 9.493, 0.56, 0.3, 23.591, 1, 1,
          5.67, -247.643, 1.661, 1.43, 7, 0.001}},
    };
    for (const Caso& c : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        const std::string replay = listaReplay(t, viva.valores);
        // The box took another value than the one typed then, or its OK
        // refused it (the walk stops there); or the walk stopped before it.
        const bool recusado = viva.parou.find(": recusado: ") != std::string::npos && !viva.inicios.empty() &&
                              c.valor >= viva.inicios.back();
        if (viva.valores.size() > c.valor && !recusado) {
            EXPECT_NE(viva.valores[c.valor], c.valores[c.valor]) << c.nome << ": " << replay;
        }
        if (!viva.parou.empty()) {
            EXPECT_TRUE(paradaConhecida(t, viva.parou) || paradaAvisada(t, viva))
                << c.nome << ": " << viva.parou << "; " << replay;
            continue;
        }
        const Resultado r = reabre(t, &viva);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo << "; " << replay;
        EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.nome << ": " << replay;
    }
}

// The scripts of kinds 2 and 6 walk every window of their kind's step
// router in the router's order, with the table of pairs (of pinions) the
// helix or crossing angle opens between them.
TEST(RoundTripScripts, JdrPairKindsWalkEveryStepOfTheirRouters)
{
    for (const Roteiro& t : roteirosJDRPar()) {
        const workflow::RouterSpec* r = workflow::routerByName(t.opcao == 2 ? "sNavegaJDR2" : "sNavegaJDR6");
        ASSERT_NE(r, nullptr) << chaveDe(t);
        std::vector<std::string> doRouter;
        for (const workflow::Route& rota : r->routes)
            if (rota.window && rota.step > 0)
                doRouter.push_back(rota.window);
        // The table follows the helix angle (kind 2) or the crossing angle (kind 6).
        doRouter.insert(doRouter.begin() + 5, "frmResJDR2");
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        EXPECT_EQ(janelas, doRouter) << chaveDe(t);
    }
}


// Rack-and-pinion files the steps wrote that an opening replaying the
// boxes in step order once refused. Two whose tool tip radius the thickness
// step's "r. máx" replaced after the roots (the radius box's "máximo"
// ticked: 0.566 and 1.101 for the rack, where the radius box's upper limit
// was 0): the root box showed the rack's root line for the radius of then
// (0.438 within 0.438 .. 1.414; 0.03 within -0.582 .. 0.189), not for the
// file's radius (1.288 .. 1.578 and 0.032 .. 0.189; record 140 refused).
// Two whose geometry, which the rack diameter's OK works out, needs the
// theoretical thicknesses the thickness box's OK leaves (without them it
// failed: record 135 refused). Each opens and reopens as it ran.
TEST_F(RoundTripGenerator, JdrRackFilesTheStepsWroteOpen)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const std::vector<double> casos[] = {
        {100, 1, 572, 1, 20, 0, 5, 0, 2, 99, 346, 3, 3, 0, 1.516, 3, 0.142, 1, 178.924, 1.978, 0, 0, 1, 1, 176.777,
         0.438, 1.351, 0.696, 3, 30.97},
        {100, 0, 572, 2, 41.59287, 2, 5, 1, 0, 68.31667, 273, 3, 2, 2, 0, 0, -0.3, 0.877, 174.799, 0.552, 0,
         0, 0, 1, 174.025, 0.03, 0.919, 0.001, 9, 28.549},
        {5, 0, 14, 2, 45, 2, 28.49349, 0, 1, 45, 3, 0, 3, 2, 0.36, 1.036, -0.3, -0.3, 4.932, 0.431, 0, 0.1, 1, 1, 4.931,
         0.713, 1.264, 2.222, 3, 18.239},
        {67.643, 1, 14, 1, 45, 2, 30, 0, 0, 52.46877, 2, 0, 3, 0, 0.61, -0.61, -0.3, 0.749, 5.555, 0.014, 0.1, 0, 1, 0,
         5.554, -0.228, 1.854, 0.258, 4, 145.111},
    };
    for (const std::vector<double>& valores : casos) {
        const Roteiro& t = jdr[1];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t, &viva);
        EXPECT_TRUE(r.abriu) << listaReplay(t, viva.valores) << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << listaReplay(t, viva.valores);
        }
    }
}


// A rack root diameter of five integer digits keeps in its record the
// single's text of seven digits ("42300.33" for 42300.328): the file opens,
// the root line of record 353 giving that single.
TEST_F(RoundTripGenerator, RackRootOfFiveIntegerDigitsOpens)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return chaveDe(r) == "jdr 6"; });
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{93.592,  1,      532,     0,     23.12712, 2,       4.99995, 0,     2,
                                      68.316665649414062, 4, 3, 3,     2,        3,       -1.174,  -0.3,  1.836,
                                      272.231, 13.416, 0,       0,     0,        0,       199.543, -17.882, 83.312,
                                      8.017,   12,     186.97};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << listaReplay(*t, viva.valores);
    EXPECT_EQ(gDadosProjeto[51], "42300.33");
    const Resultado r = reabre(*t, &viva);
    EXPECT_TRUE(r.abriu) << r.motivo;
}

