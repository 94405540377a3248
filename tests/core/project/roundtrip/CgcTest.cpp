// The generated round trips of the complete geometry ("cgc"), its files that
// once failed, and its scripts against its step routers. The walk and its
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

#include "core/math/Involute.h"
#include "core/pair/DespachoGeo.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/pair/SetupCGC.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The family's rows, one a function (and system) of its scripts:
// CgcScripts.ReopenEqualsLive/<case> and CgcScripts.EveryEnteredValueCounts/<case>
// in the suite RoundTripGenerator. A walk of the complete geometry takes
// about a quarter of a second (the usable-tip solves of its boxes): six cases
// of each function reopened; every input of one case of each function moved
// within its limits (some thirty walks a case). ZARV_CGC=n and ZARV_VALOR_CGC=n
// run n cases of each function locally.
namespace {
class CgcScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(CgcScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), contagem("ZARV_CGC", 6)); }
TEST_P(CgcScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), contagem("ZARV_VALOR_CGC", 1)); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, CgcScripts, ::testing::ValuesIn(linhasDe("cgc", roteirosCGC)), nomeDaLinha);

// A pinion of 3 teeth whose centre distance (function 2) gives it a shift
// well above 3: its thickness box offers a thickness above that of a shift of
// 3 at 45 degrees (561.799 mm at module 70), which the file's record bound
// refused on opening (found by the generated window walk, seed 21).
TEST_F(RoundTripGenerator, CompleteGeometryThicknessOfAShiftFromTheDistanceOpens)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    reabreComoViva(cgc[2], {0,        0,         3,       3,         2,       1,         4,   3,        338, 0,
                            38.90041, 70,        0,       0,         0,       12344.726, -0.001, 0.611, 769.858,
                            24025.539, 0,        0,       0,         0,       648.266,   23801.254, 561.799,
                            333.891,  14,        4});
}

// Complete-geometry files the steps wrote open and reopen as the live run
// left them: a root diameter at the root box's upper limit (function 3;
// the box once offered it above the tip, now a thousandth below the usable
// tip 221.47), a usable tip the root once stood above (function 1; the root
// box now keeps below it) and one of a wheel of 6 teeth (function 0; its
// box once offered it below the base circle, now above, the tooth-height
// box keeping the tip above it too), each once
// refused by an opening check of its own limits; the radii the thickness box's
// "r. máx" took (both ticked in each case), once lost on saving; the shifts
// a centre distance leads to beyond -3 .. 3 (function 2).
TEST_F(RoundTripGenerator, CompleteGeometryFilesTheStepsWroteOpen)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const std::pair<int, std::vector<double>> casos[] = {
        {3, {0, 0, 0, 0, 2, 0, 4, 1045, 2000, 1, 32.09925, 0.2, 1, 19.31332, 0, 11, -0.3, -0.3, 221.47, 424.149, 0.346, 0, 0, 1, 221.469, 424.148, 0.314, 0.314, 10, 3}},
        {1, {0, 0, 0, 0, 2, 1, 1, 55, 931, 0, 45, 8.25, 0, 0, 1, 6, -0.3, 0.091, 514.789, 7713.75, 0.895, 0, 0, 1, 507.377, 7713.749, 78.959, 41.959, 54.75, 7}},
        {0, {0, 0, 0, 3, 1, 0, 4, 1409, 6, 0, 36.3874, 15.978, 2, 45, 1, 0, 0, 0.994, 0.976, 31869.648, 135.578, 0, 0, 1, 1, 31799.008, 95.823, 21.098, 28.598, 340.844, 10}},
        {0, {0, 0, 2, 2, 0, 0, 4, 3, 3, 0, 19.75488, 56.722, 1, 0, 1, 2.821, 2.274, -0.053, -0.324, 484.179, 391.382, 0, 0, 1, 1, 198.319, 114.977, 203.53, 181.745, 11.3, 12}},
        {2, {0, 0, 0, 2, 1, 1, 1, 648, 1593, 2, 16.20269, 1, 0, 43.24944, 1, 1535.332, 2.064, 1.226, 890.761, 2186.48, 0.534, 0.2, 1, 0, 883.66, 2179.699, 0.699, 0.699, 4.585, 12}},
    };
    for (const auto& [funcao, valores] : casos) {
        reabreComoViva(cgc[static_cast<std::size_t>(funcao)], valores);
    }
}
// A pinion of 3 teeth whose sum of shifts (function 1) leaves its tooth
// pointed far below its tip: the tip thickness the geometry sheet writes
// into its record (the flanks' crossing beyond the point, -251 mm), once
// refused on opening by a bound of the largest pitch (found by the
// generated window walk).
TEST_F(RoundTripGenerator, CompleteGeometryTipThicknessOfAPointedToothOpens)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const std::vector<double> valores = {0,     0,        0,         3,     0,          0,          4, 3, 423, 0,
                                         12,    57,       0,         45,    0,          6,          -0.003, 3.167,
                                         697.489, 34687.145, 0,      0.028, 0,          0,          278.417,
                                         33895.684, 186.461, 133.998, 253.244, 4};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(cgc[1], rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(cgc[1], viva.valores);
    // The result's geometry sheet shows, as the live program's does after
    // the calculation, and writes its results into their records.
    results::sGravaGeometriaProjeto();
    ASSERT_LT(num::parseNumber(gDadosProjeto[325]), -math::kPi * 70) << "the tip lies beyond a pitch past the point";
    const Resultado r = reabre(cgc[1], &viva);
    EXPECT_TRUE(r.abriu) << r.motivo;
}

// A box that cannot work out a field's limits from the data before says
// "Não é possível calcular essa geometria." when the field takes the focus;
// the drawn walk ends there as the user's (who types other data) and draws
// another case, the window walk too (both found by the generated window
// walk, seeds 18 and 21). The values before are given, the rest drawn:
// - a pinion of 3 teeth at 45 degrees with the lowest shift its box takes
//   (-1.288) has no tooth: (pi/2 + 2 x tan an) mn = -12.06 mm, so wheel 1's
//   tooth heights find no diameter with a thickness; a shift of -0.5
//   leaves a tooth (6.85 mm);
// - a pair of 237 teeth at module 70 whose ka1 stands at the top its box
//   shows (0.773, the point of the tooth thinned by series 1's 1650 um)
//   while OK thins it by the module's own series (2000 um): the tooth comes
//   to a point below its tip and the chamfer start has no diameter; 0.5
//   leaves a tip land.
TEST_F(RoundTripGenerator, WalkEndsWhereTheBoxCannotCalculateTheGeometry)
{
    const std::vector<Roteiro> cgc = roteirosCGC(), jdr = roteirosJDRPar();
    const std::string avisa = std::string(": ") + kJanelaAvisa + "Não é possível calcular essa geometria.";
    struct Caso {
        const Roteiro* t;
        std::vector<double> antes;  // the values before, given
        const char* campo;          // the field whose box warns
        bool avisa;
    };
    const Caso casos[] = {
        {&cgc[0], {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 0, 0, -1.288, 0}, "frmFatorKa.ka1", true},
        {&cgc[0], {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 0, 0, -0.5, 0}, "frmFatorKa.ka1", false},
        {&jdr[0], {2, 1, 70, 16520, 0, 45, 0, 0, 0, 14, 1, 0, 0, 0, 0.773, 0.772}, "frmDiamUtilCab.dNa1", true},
        {&jdr[0], {2, 1, 70, 16520, 0, 45, 0, 0, 0, 14, 1, 0, 0, 0, 0.5, 0.772}, "frmDiamUtilCab.dNa1", false},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(c.t->opcao, c.t == &jdr[0] ? 2 : 0);
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*c.t, rng, &c.antes);
        ASSERT_GE(viva.valores.size(), c.antes.size()) << viva.parou;
        EXPECT_EQ(std::vector<double>(viva.valores.begin(), viva.valores.begin() + static_cast<long>(c.antes.size())),
                  c.antes)
            << "os valores mudaram de limites: " << listaReplay(*c.t, viva.valores);
        if (c.avisa) {
            EXPECT_EQ(viva.parou, c.campo + avisa) << listaReplay(*c.t, viva.valores);
            EXPECT_TRUE(paradaConhecida(*c.t, viva.parou));
        } else {
            EXPECT_EQ(viva.parou.rfind(c.campo, 0), std::string::npos) << viva.parou;
        }
    }
}

// Pinion and rack: the rack's usable tip and root line are typed as heights
// over its reference line, which the file kept only as diameters some 2000
// modules wide; in single precision such a diameter holds a height only to
// a few thousandths (found by the generated window walk). The opening ran
// the rack's geometry twice, the second from what the first left.
TEST_F(RoundTripGenerator, CompleteGeometryRackHeightsReopenAsTyped)
{
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    ASSERT_EQ(cgc.size(), 5u);
    const Roteiro& t = cgc[4];
    ASSERT_EQ(t.variante, "cremalheira");
    struct Caso {
        const char* nome;
        std::vector<double> valores;
        const char* altura;  // the usable tip's height and the root line's offset as typed
        const char* linha;
    };
    const Caso casos[] = {
        {"módulo 12, altura útil 22.111",
         {1, 0, 2, 2, 0, 0, 4, 3, 0, 20, 12, 0, 0, 1, 0, 0.693, 0, 0.657, 1.852, 65.473, 22.111, 0.391, 8.612, 1, 0, 8.14, -10.906, 24.903, 14.85, 81, 3},
         "22.111", "-10.906"},
        {"módulo 1, 721 dentes (a distância de funcionamento do passo dos deslocamentos)",
         {1, 0, 3, 3, 0, 1, 4, 721, 0, 20, 1, 0, 0, 0, 0, 2.377, 0, 1.198, 0.974, 728.15, 0.974, 0.549, 0.49, 0, 1, 723.442, -1.462, 3.201, 1.471, 0.2, 5},
         "0.974", "-1.462"},
        {"módulo 11.637, linha de pé -42.706",
         {1, 0, 0, 3, 2, 1, 4, 1517, 0, 12, 11.637, 0, 0, 1, 0, -3, 0, 3.36, 1, 17661.677, 10.456, 7.996, 0.787, 1, 0, 17553.025, -42.706, -0.562, 22.28, 2.3, 3},
         "10.456", "-42.706"},
        {"módulo 12, hélice 45°, linha de pé -24.167",
         {1, 0, 0, 2, 2, 0, 4, 156, 0, 18.92357, 12, 0, 45, 1, 0, -0.057, 0, 1.681, 1, 2686.384, 11.998, 0, 2.4, 0, 0, 2622.042, -24.167, 18.381, 14.849, 2.4, 7},
         "11.998", "-24.167"},
        {"módulo 12, 2000 dentes, linha de pé -22.072",
         {1, 0, 3, 3, 0, 0, 4, 2000, 0, 20, 12, 0, 3.08846, 1, 0, -3, 0, 1.572, 1, 23998.193, 12, 4.375, 1.738, 0, 1, 23924.795, -22.072, -8.506, 17.7, 479.931, 12},
         "12.000", "-22.072"},
        {"raio da ferramenta 0 no pinhão (a geração do pé o toma por 0.001): uma só geometria ao abrir",
         {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 1, 0, 0, 0, 0.683, 0.715, 35.901, 8.58, 0, 0, 0, 1, 12.84, -11.196, 18.58, 18.981, 2.4, 9},
         "8.580", "-11.196"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reabreComoViva(t, c.valores);
        // The reopened data box shows the heights as typed.
        EXPECT_EQ(nav.host().ctl("frmCGC", "lblCxDados", 11).caption, c.altura);
        EXPECT_EQ(nav.host().ctl("frmCGC", "lblCxDados", 15).caption, c.linha);
    }
}

// Pinion and rack files: one written before the file kept the rack's
// heights (records 96 and 97 of ".cgc", 170 of ".prj") opens, the heights
// worked out from the diameters; a height that does not give the diameter
// the file keeps is refused naming its record.
TEST_F(RoundTripGenerator, RackHeightRecordsOfOlderAndDamagedFiles)
{
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(cgc.size(), 5u);
    ASSERT_EQ(ccc.size(), 3u);
    const std::vector<double> casoCGC = {1, 0, 2, 2, 0, 0, 4, 3, 0, 20, 12, 0, 0, 1, 0, 0.693, 0, 0.657, 1.852, 65.473, 22.111, 0.391, 8.612, 1, 0, 8.14, -10.906, 24.903, 14.85, 81, 3};
    const std::vector<double> casoCCC = {15, 76, 50, 20, 6, 1, 4, 1, 0, 0, 1, 2, 0, 1, 0, 404.2, 13596.24, 100, 8, 0, 1, 1, 2, 0, 1155, 0, 0, 237, 2100, 69, 1625, 260, 0, 45, 91, 0, 23.34645, 0, 0, 12, 2000, 1, 0, 0.621, 0.775, 0, 0, 0, 0, 198043.453, -75.816, 138.942, 145.772, 11.4, 11.4, 1247.4, 1, 1, 13650, 0, 19805.74, 1, 19805.74, 93, 68, -1, 250, 320, 1, 2998, 4};
    struct Caso {
        const Roteiro* t;
        const std::vector<double>* valores;
        int slot;            // the record damaged (0: the file cut before the later records)
        const char* texto;
        const char* recusa;  // the refusal's start; none: it opens
    };
    const Caso casos[] = {
        {&cgc[4], &casoCGC, 0, "", nullptr},
        {&cgc[4], &casoCGC, 354, "22.2", "o registro 96 "},
        {&cgc[4], &casoCGC, 353, "-10.9", "o registro 97 "},
        {&ccc[2], &casoCCC, 0, "", nullptr},
        {&ccc[2], &casoCCC, 353, "-75.8", "o registro 170 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.t->extensao + " " + std::to_string(c.slot) + " " + c.texto);
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*c.t, rng, c.valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_FALSE(gDadosProjeto[353].empty()) << "the root step's OK keeps the offset";
        if (c.slot)
            gDadosProjeto[static_cast<std::size_t>(c.slot)] = c.texto;
        const project::FileType* tipo = project::fileTypeOfModule(c.t->modulo);
        ASSERT_NE(tipo, nullptr);
        const std::string path = (pasta() / ("cremalheira." + c.t->extensao)).string();
        const project::SaveResult s = project::saveProjectFile(path, c.t->modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok);
        if (!c.slot)
            fs::resize_file(s.fileName, (tipo->records.size() - tipo->laterRecords) * project::kTamanhoRegistro);
        resetProgramState();
        workflow::mainFrame().reset();
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (c.recusa) {
            EXPECT_EQ(o.status, project::OpenStatus::ValuesRefused);
            EXPECT_TRUE(o.motivo.starts_with(c.recusa)) << o.motivo;
            continue;
        }
        ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
        project::commitProject(*o.project);
        EXPECT_TRUE(project::restoreModule(tipo->moduleKey));
    }
}


// None of the steps or functions of the fit, backlash and complete-geometry
// modules is left out: each script walks the windows of its module's step
// router in the router's order (for "cgc" the rows of its function), and
// "cgc" has a script for every function its configuration file takes.
TEST(RoundTripScripts, FitBacklashAndCompleteGeometryWalkEveryStepOfTheirRouters)
{
    auto janelas = [](const Roteiro& t) {
        std::vector<std::string> j;
        for (const Passo& p : t.passos)
            j.push_back(p.janela);
        return j;
    };
    auto doRouter = [](const char* nome, int funcao) {
        std::vector<std::string> j;
        const workflow::RouterSpec* r = workflow::routerByName(nome);
        if (!r)
            return j;
        for (const workflow::Route& rota : r->routes)
            if (rota.window && (rota.condition == workflow::Condition::Always ||
                                (rota.condition == workflow::Condition::FuncaoPar && rota.conditionValue == funcao)))
                j.push_back(rota.window);
        return j;
    };
    const std::vector<Roteiro> ajuste = roteirosAjuste(), jogo = roteirosJogo(), cgc = roteirosCGC();
    ASSERT_EQ(ajuste.size(), 1u);
    ASSERT_EQ(jogo.size(), 1u);
    EXPECT_EQ(janelas(ajuste[0]), doRouter("sNavegaAjuste", -1));
    EXPECT_EQ(janelas(jogo[0]), doRouter("sNavegaJogo", -1));
    std::set<int> funcoes;
    for (int f = -1; f <= 9; ++f)
        if (dialogs::fLinhaSetupCGCAceita(0, std::to_string(f)))
            funcoes.insert(f);
    ASSERT_FALSE(funcoes.empty());
    std::set<int> cobertas;
    for (const Roteiro& t : cgc) {
        cobertas.insert(t.opcao);
        EXPECT_EQ(janelas(t), doRouter("sNavegaCGC", t.opcao)) << "função " << t.opcao;
    }
    EXPECT_EQ(cobertas, funcoes);
}
