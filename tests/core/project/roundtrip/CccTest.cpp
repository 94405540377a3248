// The generated round trips of the load capacity ("ccc"), its files that once
// failed, and its scripts against its step router. The walk and its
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

#include "core/pair/DespachoGeo.h"
#include "core/project/ProjectFilesHook.h"
#include "core/workflow/Routers.h"
#include "support/RecordRefusals.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The family's rows, one a spectrum (and system) of its scripts:
// CccScripts.ReopenEqualsLive/<case> and CccScripts.EveryEnteredValueCounts/<case>
// in the suite RoundTripGenerator. The load capacity: four cases of each
// spectrum reopened (some six seconds alone); every input of one case of
// each moved within its limits (a walk takes about half a second: some
// eighty walks a case). ZARV_CCC=n (150: about four minutes) and
// ZARV_VALOR_CCC=n run n cases locally.
namespace {
class CccScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(CccScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), contagem("ZARV_CCC", 4)); }
TEST_P(CccScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), contagem("ZARV_VALOR_CCC", 1)); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, CccScripts, ::testing::ValuesIn(linhasDe("ccc", roteirosCCC)), nomeDaLinha);

// Load-capacity files the steps wrote open: a module the pre-design's box
// offers above the series' 70 (its upper limit 1.3 x 70 = 91, and 84.539
// with the tip radii, thicknesses and bearing distance that grow with it),
// and a time share the spectrum's single-precision sum leaves at 1.0000001.
// Each was refused on opening (record 11, record 43); reopened, each keeps
// the usable tips the tooth-height step worked out (no later step asks for
// them; the file kept none and the restore's geometry failed).
TEST_F(RoundTripGenerator, LoadCapacityFilesTheStepsWroteOpen)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        std::size_t variante;
        std::vector<double> valores;
        const char* modulo;  // as the file keeps it
    };
    const Caso casos[] = {
        {0, {28, 15, 80, 33, 6, 1, 4, 0, 0, 1, 0, 0, 3, 0, 1, 0.9852, 0.1, 1, 100, 2, 0, 0, 1, 0, 0, 283, 0, 0, 280, 134, 220, 537, 260, 1, 12, 91, 2, 45, 0, 5886.917, 8, 3, 1, 141.05, 2.078, 2.325, 0, 0, 0, 0, 5604.076, 5163.311, 202.905, 96.7, 11.5, 2730, 11.5, 1, 1, 13650, 0, 561.8, 1, 3183.687, 4542, -1, -6, 1258, 1, 6, 320, 214, 148343, 7},
         "91"},
        {1, {15, 20, 25, 30, 6, 1, 4, 1, 0, 2, 0, 0, 0, 0, 0, 1.0001, 1800, 1, 1, 0.1, 0.01, 98, 0.1, 26.18, 1, 0, 12, 2, 0, 0, 0, 280, 0, 0, 288, 192, 230, 530, 650, 0, 45, 84.539, 1, 45, 1, 425.87, 6, 0, 0, 0.039, 0.743, -0.3, 7.764, 0, 0, 0, 532.253, 213.119, 138.728, 25.439, 2536, 2536, 2536, 3, 7, 8947, 3273, 122.28, 0, 122.28, 122.28, -1, 62, 8822, -1, 16, 30, 1, 974705, 1},
         "84.539"},
        {0, {28, 80, 36, 80, 6, 5, 4, 1, 0, 0, 3, 2, 0, 0, 1, 0.6519, 1800, 4270.41, 100, 2, 2, 2, 2, 0, 0, 140, 0, 0, 300, 500, 124, 393, 700, 1, 20, 7, 2, 45, 1, 917.999, 8, 3, 0, -1.2, -0.3, 1.281, 1.4, 3.696, 0, 0, 1067.084, 728.739, 4.881, 17.889, 210, 210, 210, 1.5, 7, 224, 2, 108.1, 1, 108.1, 108.1, -1, 150, 30000, 2, 29, 283, 29, 999999, 1},
         "7"},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[c.variante];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        ASSERT_EQ(gDadosProjeto[118], c.modulo);
        const float util1 = gGeo.gDiamUtilCab1, util2 = gGeo.gDiamUtilCab2;
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.modulo << ": " << r.motivo;
        // The usable tips the tooth-height step worked out come back, and the
        // calculation ends as the live one did.
        EXPECT_EQ(gGeo.gDiamUtilCab1, util1) << c.modulo;
        EXPECT_EQ(gGeo.gDiamUtilCab2, util2) << c.modulo;
        EXPECT_EQ(r.reaberta.tela, viva.tela) << c.modulo;
    }
}

// A load-capacity file whose wheel-1 tool tip radius was taken with the
// radius box's "r. máx" ticked and then moved by the thickness step to the
// largest radius its thickness and root cut (24.256332 with the box's
// largest 23.701): found by the generator, refused on opening (record 26).
// It opens and reopens as it ran.
TEST_F(RoundTripGenerator, LoadCapacityLargestTipRadiusOfTheThicknessOpens)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    const std::vector<double> valores = {
        23, 15, 80, 80, 1, 8, 4, 0, 0, 2, 2, 0, 0, 1, 2, 1, 1800, 13596.24, 100, 0, 6, 1, 0, 0, 0, 225, 0, 0, 210,
        37, 436, 260, 626, 0, 19.10279, 20.973, 2, 45, 1, 1111, 6, 4, 0, -0.116, 1.597, -0.3, 7.699, 0, 1, 0,
        1126.827, 1025.797, 31.259, 23.827, 629, 629, 629, 3, 5, 3145, 1450, 671.398, 1, 671.398, 723.561, -1, 150,
        30000, -1, 2, 1, 30, 1, 2};
    reabreComoViva(ccc[0], valores);
}

// Load-capacity files whose records lie beyond the bounds the opening took
// before, where the boxes and steps gave them: x2 is what the sum of the
// centre distance leaves after x1; the tooth-height box's lowest factors
// once left the tip inside the base circle (now the box keeps it above); the
// tip radius box offers beyond a quarter pitch (a largest radius follows the
// thickness typed after it); the root box once offered below 0 (now from the
// thousandth above 0); the thickness box above the
// pitch. Each was refused on opening (found by the generator); each opens
// and reopens as it ran. And a tool tip radius of 0, whose run after the
// restore's printed another usable tip, and a pointed tooth of wheel 2,
// whose run after the restore's printed another root form diameter of
// wheel 1.
TEST_F(RoundTripGenerator, LoadCapacityFilesOfTheBoxesOwnLimitsOpen)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;
        std::size_t variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"x2 que a soma deixa acima de 3 (registro 19)", 1,
         {80, 46, 20, 20, 5, 8, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0.9999, 0.1, 8.62, 1, 50000, 3276.21, 8, 0.1, 0.01, 91, 0, 8, 0, 2, 0, 0, 140, 0, 0, 620, 37, 554, 260, 2240, 2, 45, 60, 2, 45, 0, 11498.983, 7, 0, 0, -0.85, 0.772, 0.735, 0, 0, 0, 0, 11161.626, 11637.052, -7.752, 450.383, 1800, 1800, 1800, 3, 1, 7939, 0, 1117.56, 0, 1117.56, 11208, 10, -19, 30000, -1, 4, 30, 30, 41848, 4}},
        {"fator ka mais baixo da caixa: a cabeça fora do círculo de base (registros 24, 25)", 0,
         {80, 80, 80, 20, 6, 1, 1, 0, 1, 0, 0, 2, 2, 0, 2, 1, 0.1, 26.18, 100, 0, 8, 1, 1, 0, 0, 210, 1, 2, 56, 220, 2009, 851, 1846, 2, 20, 70, 1, 0, 2336.866, 9, 2, 0, -1.2, 0.205, 0.836, 14, 0, 0, 0, 1949.766, 2343.665, 47.169, 191.485, 2100, 2100, 2100, 3, 7, 10500, 1984, 981.9, 1, 981.9, 981.9, -1, 108, 30000, -1, 25, 125, 53, 999999, 2}},
        {"raio da ferramenta acima de um quarto do passo (registro 26)", 0,
         {28, 45, 20, 80, 4, 1, 4, 0, 0, 0, 0, 2, 3, 1, 2, 1, 0.1, 0.02, 100, 0, 6, 0, 0, 0, 0, 280, 0, 0, 210, 220, 160, 260, 571, 1, 20, 46.8, 2, 0, 0, 12080.742, 8, 1, 0, 0.836, -0.3, 0.036, 24.479, 15.568, 1, 1, 12030.968, 12109.408, 101.994, 102.063, 1403, 1403.424, 1403, 1, 5, 1501, 703, 2601.053, 1, 2601.053, 11795, -1, -25, 32, -1, 16, 30, 60, 317119, 4}},
        {"diâmetro de pé no limite da caixa, acima de 0 (registro 29)", 0,
         {28, 20, 62, 80, 5, 8, 4, 1, 0, 3, 2, 2, 0, 0, 1, 0.1, 1800, 10000, 100, 8, 0, 2, 1, 0, 1, 673, 0, 0, 210, 1021, 37, 1400, 260, 0, 20, 62.4, 0, 27.73764, 0, 1510.12, 3, 4, 0, 0.6, 0.3, 1.467, 0.783, 12.5, 0, 0, 2684.101, 0.001, 125.272, 43.514, 21.3, 21.3, 1872, 3, 1, 2003, 0, 2033.995, 0, 2033.995, 2033.995, 10, 121, 2957, -1, 2, 320, 1, 497481, 1}},
        // A tool tip radius of 0 (wheel 2's, the radius box's largest) the
        // geometry works as 0.001 and leaves so: the restore's run and the
        // result's run after it printed the usable tip dNa 2.131 as 2.130.
        {"raio da ferramenta 0, que a geometria toma como 0.001 (dNa na folha 2)", 0,
         {15, 23, 80, 80, 5, 8, 4, 1, 1, 3, 0, 0, 3, 0, 2, 1, 1800, 0.01, 100, 6, 8, 2, 1, 0, 0, 210, 2, 2, 745, 460, 310, 570, 1100, 0, 20, 0.5, 2, 21.49956, 2.01, 8, 0, 1, 0.5, 0.198, 1.053, 0.217, 0, 1, 1, 2.016, 0.426, 1.149, 0.35, 0.5, 11.931, 0.5, 3, 1, 73, 0, 1.115, 0, 1.115, 1.115, -1, 50, 30000, -1, 5, 1, 201, 999999, 4}},
        // Case-hardened steel, core class 2 (56 to 72 HRc), in HV: the
        // hardness box offers up to 1155, which the opening once held to 1000.
        {"dureza de 1155 HV da classe de núcleo 2 (registro 4)", 0,
         {80, 69, 74, 80, 6, 1, 4, 1, 1, 0, 2, 0, 0, 1, 0, 1.0001, 13880.3, 2190.1, 100, 8, 0, 0, 0, 2, 2, 1155, 0, 0, 141, 310, 37, 1100, 260, 2, 12, 32.923, 0, 40.40286, 166.581, 4, 0, 1, -39.508, 1.877, -0.3, 6.6, 0, 0, 1, 109.548, 104.675, 34.75, 66.516, 987, 987, 987, 3, 2, 4938, 0, 217.4, 0, 217.4, 217.4, -1, -25, 32, -1, 6, 111, 30, 999999, 1}},
        // A pointed tooth of wheel 2 (its tip thickness below 0): the
        // geometry takes its usable tip as the tip after it worked out the
        // root form diameter of wheel 1 from the usable tip the tooth-height
        // step gave (17.794), and left it so; the run after the restore's
        // started from the tip (17.851) and printed dNf s of wheel 1 as
        // 13.516, not 13.545.
        {"dente pontudo da roda 2: dNf s da roda 1 da cabeça útil do passo (folha 2)", 0,
         {80, 80, 80, 24, 3, 1, 1, 1, 0, 3, 2, 1, 0, 0, 2, 1, 46726.3, 0.01, 100, 8, 0, 0, 0, 2, 0, 813, 0, 0, 210, 2100, 160, 1100, 330, 0, 25.89549, 0.5, 0, 30.26014, 0, 15.347, 3, 0, 0, -1.1, 1.106, 0.379, 0.349, 0.067, 1, 0, 12.593, 16.049, 0.221, 2.212, 10.518, 15, 10.518, 3, 1, 21, 0, 2.4, 0, 2.4, 2.4, 1, -25, 30000, 0, 1, 1, 30, 1, 7}},
        {"dente pontudo da roda 2, espectro de 3 linhas (dNf s na folha 2)", 1,
         {80, 20, 36, 20, 5, 1, 4, 0, 0, 3, 1, 2, 0, 0, 0, 41.7567, 1800, 1, 61, 6847.7, 3890.32, 1, 48713, 0.01, 38, 8, 10, 0, 2, 2, 0, 835, 0, 0, 620, 310, 940, 1276, 1450, 1, 45, 12.689, 0, 44.42699, 1, 1511.56, 3, 2, 1, -15.227, 0.42, -0.176, 12.419, 2.5, 0, 0, 40.856, 2965.498, -10.627, 52.301, 379, 379.908, 379, 1, 1, 406, 0, 8.179, 1, 8.179, 8.179, -1, -25, 32, 1, 1, 30, 219, 1, 1}},
        // x2 = 3.02 (the sum less x1 -1) at 45 degrees and module 91: the
        // thickness box offered sn2 up to some 693, above (pi/2 + 6) 91.
        {"espessura da roda 2 de x2 acima de 3 no módulo 91 (registro 31)", 1,
         {15, 80, 36, 55, 1, 8, 4, 0, 0, 3, 3, 0, 3, 1, 2, 1, 39682.6, 13596.24, 58, 21493, 1953.19, 33, 0.1, 12.4, 9, 8, 8, 1, 0, 1, 0, 50, 1, 0, 53, 546, 310, 1100, 2240, 0, 45, 91, 2, 45, 1, 45224.5, 8, 0, 0, -1, 0.621, 0.609, 0, 0, 1, 1, 44749.492, 45475.281, -43.058, 692.916, 320.984, 2315.669, 1216.397, 1, 1, 2477, 0, 4476.34, 1, 4476.34, 4476.34, -1, 150, 30000, -1, 16, 1, 223, 1, 1}},
        // x1 1.5 (first found at 2.01, which left wheel 2 a band of negative
        // thickness): sn1 82.274 still above the pitch π 18.
        {"espessura acima do passo (registro 30)", 0,
         {80, 15, 20, 74, 6, 8, 4, 0, 1, 0, 3, 0, 3, 0, 2, 1, 1800, 9343.39, 100, 12, 12, 2, 0, 0, 0, 378, 0, 0, 288, 780, 780, 1520, 650, 0, 45, 18, 0, 37.77048, 173.666, 5, 2, 0, 1.5, 0.217, 0.611, 0, 0, 1, 0, 190.682, 106.21, 82.274, 3.03, 132.903, 540, 266.027, 1, 6, 2700, 887, 221.1, 0, 221.1, 221.1, 10, 150, 68, -1, 10, 1, 262, 371641, 1}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[c.variante];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        EXPECT_EQ(r.reaberta.tela, viva.tela) << c.nome;
        EXPECT_EQ(primeiraDiferenca(viva.folha, r.reaberta.folha), "") << c.nome;
    }
}

// Files of a wheel with no root above 0, as an older build wrote them: its
// root box showed 0.001 .. 0.001 and took 0.001. The load capacity's wheel 2
// under wheel 1's tip past its centre (ka1 1.299), the complete geometry's
// pinion of 3 teeth at 45 degrees with x1 -1.288 under the rack's tip: the
// box now takes no value ("Não é possível calcular essa geometria."), so
// the opening refuses the file naming it, the root's record and why, the
// work in hand unchanged. The same root at the box's limit of a wheel that
// has one (ka1 0.3) opens.
TEST_F(RoundTripGenerator, FilesOfAWheelWithNoRootAreRefused)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    ASSERT_EQ(ccc.size(), 3u);
    ASSERT_EQ(cgc.size(), 5u);
    ASSERT_EQ(cgc[4].variante, "cremalheira");
    struct Caso {
        const char* nome;
        const Roteiro* t;
        std::vector<double> valores;
        int registro;  // the root's record refused (0: the file opens)
    };
    const Caso casos[] = {
        {"carga: pé da roda 2 sob a cabeça da roda 1 além do centro", &ccc[0],
         {28, 20, 62, 80, 5, 8, 4, 1, 0, 3, 2, 2, 0, 0, 1, 0.1, 1800, 10000, 100, 8, 0, 2, 1, 0, 1, 673, 0, 0, 210, 1021, 37, 1400, 260, 0, 20, 62.4, 0, 27.73764, 0, 1510.12, 3, 4, 0, 0.6, 1.299, 1.467, 0.783, 12.5, 0, 0, 2684.101, 0.001, 125.272, 43.514, 21.3, 21.3, 1872, 3, 1, 2003, 0, 2033.995, 0, 2033.995, 2033.995, 10, 121, 2957, -1, 2, 320, 1, 497481, 1},
         29},
        {"carga: o mesmo pé no limite da caixa (ka1 0.3)", &ccc[0],
         {28, 20, 62, 80, 5, 8, 4, 1, 0, 3, 2, 2, 0, 0, 1, 0.1, 1800, 10000, 100, 8, 0, 2, 1, 0, 1, 673, 0, 0, 210, 1021, 37, 1400, 260, 0, 20, 62.4, 0, 27.73764, 0, 1510.12, 3, 4, 0, 0.6, 0.3, 1.467, 0.783, 12.5, 0, 0, 2684.101, 0.001, 125.272, 43.514, 21.3, 21.3, 1872, 3, 1, 2003, 0, 2033.995, 0, 2033.995, 2033.995, 10, 121, 2957, -1, 2, 320, 1, 497481, 1},
         0},
        {"geometria completa: pinhão de 3 dentes, x1 -1.288, sob a cabeça da cremalheira", &cgc[4],
         {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 1, 0, -1.288, 0, 0.849, 0.715, 25.464, 8.58, 0, 0, 0, 1, 0.001, -13.198, -12.194, 18.981, 2.4, 9},
         22},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The older build's root box: the same limits, no refusal.
        Roteiro antigo = *c.t;
        const auto pe = std::find_if(antigo.passos.begin(), antigo.passos.end(),
                                     [](const Passo& p) { return p.janela == "frmDiamPes"; });
        ASSERT_NE(pe, antigo.passos.end());
        pe->recusa = nullptr;
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(antigo, rng, &c.valores, {.passaAvisos = true, .semFoto = true});
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << listaReplay(antigo, viva.valores);
        const std::string path = (pasta() / ("semraiz." + c.t->extensao)).string();
        const project::SaveResult s = project::saveProjectFile(path, c.t->modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok);
        test::poeTrabalhoEmMaos();
        const test::FotoPlana antes = test::FotoPlana::tira();
        env.messages->shown.clear();
        project::ProjectFiles arquivos;
        const app::FileStatus aberto = arquivos.prepareOpen(s.fileName);
        if (c.registro == 0) {
            EXPECT_EQ(aberto, app::FileStatus::Ok)
                << (env.messages->shown.empty() ? "" : env.messages->shown.back().text);
            continue;
        }
        EXPECT_EQ(aberto, app::FileStatus::Refused);
        EXPECT_EQ(env.messages->shown.size(), 1u);
        const std::string m = env.messages->shown.empty() ? "" : env.messages->shown.back().text;
        const std::string inicio = std::string(project::kTextoValoresRecusados) + "\n" + s.fileName + ": o registro " +
                                   std::to_string(c.registro) + " (\"0.001\") ";
        EXPECT_EQ(m.rfind(inicio, 0), 0u) << m;
        EXPECT_NE(m.find("não deixam nenhum diâmetro de pé acima de 0: não é possível calcular essa geometria"),
                  std::string::npos)
            << m;
        EXPECT_TRUE(antes.emVigor()) << "the work in hand changed";
    }
}

// What the steps of the load capacity worked out that the file keeps
// otherwise, reopened as the live run left it: the working pressure angle
// and tooth sum the shift's OK takes from the centre distance (reopened 0
// where the calculation stops before it works them out), and the share of
// time the spectrum's OK works out from its rows (its record keeps fewer
// digits: reopened, the lives and the curves of the sweep differed in their
// last digits), and x2 as the shift's OK leaves it, the sum less x1 (a
// small x2's record keeps fewer digits). Found by the generator.
TEST_F(RoundTripGenerator, LoadCapacityReopensWhatItsStepsWorkedOut)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;
        std::size_t variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"a geometria falha: o ângulo de pressão de operação do deslocamento", 0,
         {15, 80, 20, 24, 5, 8, 4, 1, 1, 2, 2, 1, 3, 1, 1, 0.1, 0.1, 10.06, 100, 0, 0, 0, 2, 0, 0, 210, 0, 0, 210, 64, 217, 1200, 1200, 0, 12, 70, 0, 0, 13602.54, 12, 3, 0, 1.215, 0.055, 0.505, 30.777, 14, 0, 0, 24587.895, 1988.087, 145.012, 83.386, 611, 2048.393, 2100, 1.56, 1, 2247, 0, 24887.7, 0, 24887.699, 24887.699, -1, 50, 30000, 0, 107, 107, 320, 999999, 1}},
        {"parcela de tempo 1.6e-05 (espectro de 3 linhas)", 1,
         {15, 20, 20, 80, 6, 1, 1, 1, 0, 1, 3, 1, 3, 0, 0, 1.0001, 1800, 1, 56, 12506.6, 0.01, 9, 0.1, 26.18, 35, 8, 0, 2, 0, 2, 0, 745, 0, 0, 164, 709, 37, 1100, 1150, 0, 45, 91, 2, 28.53737, 1, 21337.44, 8, 6, 1, 4.55, 0.059, -0.3, 29.271, 106.596, 1, 0, 21423.518, 21168.206, 150.042, -73.064, 2379.908, 2478.201, 2524.836, 1, 1, 4986, 0, 2143.76, 1, 15734.141, 2143.76, 4, -25, 30000, -1, 40, 1, 40, 999999, 4}},
        {"x2 -0.0026366487 que o registro guarda com menos algarismos", 0,
         {23, 15, 54, 80, 6, 8, 4, 1, 0, 3, 0, 0, 0, 0, 2, 1, 50000, 6519.51, 100, 0, 7, 2, 1, 0, 0, 277, 2, 0, 223, 109, 1000, 526, 2272, 2, 41.32404, 1.375, 1, 0, 0, 39.999, 3, 4, 1, 0.128, 0.814, 0.819, 0, 0, 1, 1, 37.191, 36.941, 2.115, 2.355, 41, 41, 41, 3, 1, 43, 0, 35.3, 1, 35.3, 35.3, 10, -25, 32, -1, 1, 101, 1, 1, 4}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[c.variante];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
        EXPECT_TRUE(d.empty()) << c.nome << "\n" << junta(d);
    }
}

// Load-capacity files reopened as the live run left them, found by the
// generator: a tip radius of wheel 2 the thickness's OK moved to its largest,
// 4.23273959e-05, whose record holds 4.23274E-05 (twelve characters): the
// restore took the record's single and the drawing's transverse value of
// wheel 2 followed it. And two files whose module box, on opening, works its
// pre-design out from the teeth's ratio rather than the ratio typed (the file
// keeps the former): its suggestion, where the helix box starts, and the
// series of standard modules it fills, each admitted with its reason.
TEST_F(RoundTripGenerator, LoadCapacityReopensWhatItsBoxesKept)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"sugestão da hélice do módulo sugerido com a relação dos dentes (admitida)",
         {28, 15, 20, 33, 1, 8, 4, 1, 0, 2, 2, 2, 0, 0, 0, 50, 1800, 5053.35, 100, 12, 0, 1, 1, 0, 0, 701, 0, 0, 207, 425, 63, 650, 1200, 0, 45, 20, 2, 45, 1, 2872.99, 3, 0, 0, -1.2, 0.097, -0.291, 21.727, 0, 0, 1, 69.016, 5668.772, -16.584, 137.419, 585, 585, 597.918, 1, 1, 639, 0, 8.3, 0, 8.3, 5533, -1, 65, 6381, 2, 1, 320, 1, 1, 4}},
        {"série de módulos normalizados preenchida na reabertura (admitida)",
         {28, 15, 36, 24, 2, 8, 4, 0, 0, 3, 3, 2, 0, 0, 0, 50, 0.1, 12.43, 100, 0, 0, 1, 0, 0, 0, 256, 0, 0, 210, 105, 37, 397, 840, 0, 41.41017, 89.217, 1, 45, 0, 11234.129, 5, 0, 1, 49.069, 0.75, 0.703, 0, 0, 1, 0, 459.213, 21731.605, 226.694, -50.995, 61.2, 2676, 61.2, 1, 1, 2863, 0, 736.6, 0, 736.6, 2388.143, 10, 50, 9030, -1, 4, 320, 204, 885861, 1}},
        {"raio da ferramenta da roda 2 de 4.23273959e-05 que o registro guarda com menos algarismos",
         {15, 15, 36, 22, 3, 8, 4, 0, 0, 0, 0, 2, 0, 0, 2, 1, 35590.7, 1, 100, 12, 0, 1, 1, 0, 0, 517, 0, 0, 170, 320, 220, 1452, 1200, 0, 45, 0.65, 0, 0, 1, 2.17, 8, 1, 1, -0.78, 0.615, 0.488, 0, 0, 0, 1, 0.084, 2.57, -0.649, 1.362, 10.531, 10.531, 10.531, 1.15, 1, 11, 0, 0.1, 0, 0.1, 0.1, -1, -25, 32, -1, 19, 320, 238, 6786, 2}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[0];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t, &viva);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        const std::vector<std::string> m = diferencasMostradas(
            r.mostraViva, r.mostraReaberta, [&](const std::string& nome) { return mostraAdmitida(t, nome); });
        EXPECT_TRUE(m.empty()) << c.nome << "\n" << junta(m);
        const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
        EXPECT_TRUE(d.empty()) << c.nome << "\n" << junta(d);
    }
}

// Load-capacity files whose centre distance the box of the ratio typed took
// (at its limits), while the file keeps the teeth's ratio z2 / z1, whose box
// lies apart by some tooth sums: the ratio 0.5706 typed, 872.999 mm at the
// upper limit (the teeth's ratio's box ends at 872.000); 0.3144, 33.27 mm
// (its box 29.350 to 29.351); 1, 10.93 mm at the lower limit (its box from
// 12.570). Each was refused on opening naming record 13 when the opening
// replayed the box with the ratio the file keeps (found by the generator);
// each opens and reopens as it ran.
TEST_F(RoundTripGenerator, LoadCapacityCentreDistanceOfTheRatioTypedOpens)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    const std::vector<double> casos[] = {
        {28, 50, 36, 55, 6, 1, 4, 0, 0, 0, 3, 2, 3, 1, 1, 0.5706, 1800, 13596.24, 100, 0, 8, 1, 0, 0, 0, 280, 0, 0, 566,
         79, 310, 422, 1100, 2, 28.21941, 8, 1, 44.42699, 0, 872.999, 7, 4, 1, -6.823, -0.3, -0.3, 0, 11, 0,
         0, 1087.132, 634.705, 4.952, 12.819, 240, 240, 240, 1, 1, 1200, 0, 110.12, 0, 110.12, 547.926, 10, 150, 24328,
         2, 10, 1, 30, 1, 7},
        {80, 80, 20, 71, 6, 1, 1, 1, 0, 3, 3, 1, 3, 0, 1, 0.3144, 50000, 3793.35, 100, 0, 8, 2, 1, 0, 0, 228, 0, 1, 620,
         37, 2100, 632, 1658, 0, 12, 4, 2, 0, 0, 33.27, 5, 0, 0, 2.63, -0.039, 1.159, 1.786, 0.8, 1, 1, 49.552, 1.69,
         10.485, 4.331, 120, 120, 120, 1.52, 3, 600, 2, 19.109, 0, 21.646, 19.109, -1, 50, 30000, -1, 6, 1, 320, 81995,
         4},
        {80, 80, 20, 80, 4, 1, 1, 1, 1, 0, 2, 0, 0, 0, 2, 1, 49785.7, 10000, 100, 0, 0, 1, 2, 0, 0, 140, 0, 0, 280, 48, 37,
         260, 1200, 0, 45, 3, 0, 21.35945, 10.93, 3, 1, 0, 0.2, 0.666, 0.717, 0, 0, 0, 1, 7.134, 2.779, 5.912, -2.514,
         90, 90, 90, 2.43, 7, 338, 115, 6.8, 0, 6.8, 6.8, -1, 150, 32, -1, 1, 30, 1, 999999, 7},
    };
    for (const std::vector<double>& valores : casos) {
        reabreComoViva(ccc[0], valores);
    }
}

// Pinion and rack files the steps wrote, found by the generator: a rack of
// module 91 (the pre-design's largest), whose tip and centre distance lie
// beyond those of a module of 70 (refused on opening: records 23 and 13); a
// helix box whose suggestion followed the module box's pre-design from the
// ratio of the virtual wheel of 2000 teeth, which the pinion's teeth step
// works out after the module (reopened, the suggestion of the shaper window
// moved by some 3 degrees); and a rack whose root-line offset J the file keeps
// only as the root diameter (reopened, J, the quality's text and the test
// group differed); and racks of module 91 whose sheet 4 printed the rack's
// thickness allowance a thousandth otherwise (the theoretical thickness of
// the tooth-height step's formula, not the thickness step's); and a rack
// whose usable tip the geometry tab wrote back as the calculation left it
// (its tip), from which the reopened run gave the pinion another root form
// diameter (found by the generated window walk); and a rack of module 91
// whose root diameter of some 198 m holds J only to a hundredth (-75.816
// reopened as -75.820; found by the generated window walk). Each opens and
// reopens as it ran, the rack's J as typed.
TEST_F(RoundTripGenerator, LoadCapacityRackFilesReopenAsTheyRan)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    const Roteiro& t = ccc[2];
    ASSERT_EQ(t.variante, "cremalheira");
    struct Caso {
        const char* nome;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"módulo 91: a cabeça da cremalheira acima da de um módulo 70 (registro 23)",
         {28, 15, 80, 33, 6, 1, 4, 0, 0, 1, 0, 0, 3, 0, 0, 100, 2030.16, 100, 8, 2, 0, 0, 1, 0, 50, 0, 0, 300, 2100, 134, 2240, 561, 0, 20, 91, 0, 45, 0, 1, 12, 3, 0, 1.2, 0.65, 2.085, 0, 60.927, 1, 0, 179.51, -191.101, 221.986, 63.121, 2730, 2730, 2730, 3, 1, 13650, 0, 19.36, 0, 19.36, -25, 32, 2, 161, 320, 1, 105902, 4}},
        {"sugestão da hélice pelo pré-projeto da relação da cremalheira",
         {28, 80, 36, 80, 6, 1, 4, 1, 0, 0, 3, 2, 0, 0, 0, 500, 6132.63, 100, 5, 8, 0, 0, 0, 0, 339, 0, 0, 620, 228, 2100, 1344, 1100, 0, 20, 40, 2, 31.66824, -1, 1, 12, 2000, 0, 1.2, 1.661, -0.15, 0, 0, 1, 0, 94083.75, -136.583, 94.402, 27.426, 5, 5, 5, 1, 5, 1893, 424, 72834.938, 0, 93817, -25, 32, -1, 250, 1, 1, 1, 7}},
        {"módulo 91: a espessura teórica da cremalheira como o OK das espessuras (Asne 0.660 na folha 4)",
         {28, 47, 36, 24, 5, 1, 4, 0, 0, 1, 3, 2, 3, 1, 0, 240.2, 10823.23, 100, 8, 12, 0, 2, 1, 0, 60, 0, 0, 288, 310, 290, 1708, 650, 0, 45, 91, 0, 30.4608, 0, 1, 12, 3, 0, -1.2, 0.695, -0.3, 18.2, 0, 1, 1, 122.588, 30.792, -76.118, 362.003, 2730, 2730, 2730, 3, 7, 12619, 5047, 224.7, 0, 224.7, -25, 30000, 2, 40, 320, 320, 1, 7}},
        {"módulo 91: a espessura teórica da cremalheira como o OK das espessuras (Asne 2.000 na folha 4)",
         {80, 80, 20, 80, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 500, 8461.88, 100, 8, 0, 0, 0, 1, 0, 60, 0, 0, 140, 310, 37, 1401, 260, 0, 45, 91, 2, 0, 0, 0, 12, 2000, 0, -1.2, 0.776, 0.618, 0, 0, 0, 1, 181633.058, 15.836, -77.458, 363.343, 2684.633, 2730, 2712.712, 2.82, 1, 2921, 0, 90823.5, 1, 107072.145, -25, 28702, 1, 148, 320, 320, 1, 5}},
        {"a cabeça útil da cremalheira do passo das alturas, não a da geometria (dNf do pinhão)",
         {28, 20, 36, 20, 5, 7, 1, 0, 0, 3, 0, 2, 1, 0, 0, 500, 10000, 100, 5, 11, 0, 0, 0, 0, 284, 0, 0, 519, 174, 860, 370, 865, 0, 20, 10.523, 0, 0, 0, 0, 8, 3, 0, 0.486, 0.625, 1.934, 0, 2.1, 0, 0, 1.094, -25.361, 19.982, 10.952, 315, 315, 315, 3, 1, 1578, 0, 0.2, 0, 0.2, 50, 30000, -1, 6, 14, 33, 999999, 4}},
        {"J -2.259 da cremalheira, o texto da qualidade",
         {15, 54, 36, 20, 1, 1, 4, 0, 0, 0, 0, 0, 3, 1, 0, 500, 1, 100, 8, 8, 0, 2, 2, 0, 736, 2, 2, 1026, 310, 2100, 1100, 1108, 0, 45, 1.212, 2, 22.09732, 0, 0, 3, 633, 1, 1.182, 0.503, 0.404, 0.506, 0, 1, 0, 828.997, -2.259, 4.167, -2.559, 36, 36, 36, 1, 7, 181, 63, 831.5, 1, 831.5, 150, 32, 2, 1, 1, 320, 676488, 7}},
        {"módulo 91: J -75.816 de um diâmetro de pé de 198 m",
         {15, 76, 50, 20, 6, 1, 4, 1, 0, 0, 1, 2, 0, 1, 0, 404.2, 13596.24, 100, 8, 0, 1, 1, 2, 0, 1155, 0, 0, 237, 2100, 69, 1625, 260, 0, 45, 91, 0, 23.34645, 0, 0, 12, 2000, 1, 0, 0.621, 0.775, 0, 0, 0, 0, 198043.453, -75.816, 138.942, 145.772, 11.4, 11.4, 1247.4, 1, 1, 13650, 0, 19805.74, 1, 19805.74, 93, 68, -1, 250, 320, 1, 2998, 4}},
    };
    for (const Caso& c : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const float j = gGeo.gDiamPeAux;
        const float dNf1 = gGeo.gDiamUtilPe1;
        // The result's geometry tab shows, as the live program's does after
        // the calculation, and writes its results into their records.
        results::sGravaGeometriaProjeto();
        const std::string slotJ = gDadosProjeto[353];
        const Resultado r = reabre(t, &viva);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        EXPECT_EQ(gGeo.gDiamUtilPe1, dNf1) << c.nome;
        EXPECT_EQ(diferencasMostradas(r.mostraViva, r.mostraReaberta, [&](const std::string& nome) { return mostraAdmitida(t, nome); }),
                  std::vector<std::string>{})
            << c.nome;
        EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.nome;
        EXPECT_EQ(gGeo.gDiamPeAux, j) << c.nome;
        EXPECT_EQ(gDadosProjeto[353], slotJ) << c.nome;
    }
}

// The bearing arrangement's distance L with no room for the offset s: a
// distance the box took (from Int(1.07 bmax), 0 for narrow wheels) whose
// limits of s then crossed (2 .. Int(0.4 L), Int(b1 / 2 + 1.5) .. Int(0.5 L)
// for arrangement 5), so no s passed and the walk stopped (found by the
// generator). The box of L now offers only what leaves s a value: each walk,
// its L held within the box's limits, goes on past the arrangement.
TEST_F(RoundTripGenerator, LoadCapacityArrangementLeavesTheOffsetAValue)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;  // the limits of s that crossed
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"arranjo 7, L 0: 2 .. 0",
         {15, 20, 37, 24, 5, 8, 4, 1, 0, 0, 3, 1, 3, 1, 2, 1, 28078.7, 0.02, 100, 0, 12, 2, 2, 0, 0, 140, 0, 0, 462, 75, 390, 1065, 950, 2, 20, 0.5, 2, 1.61208, 0, 38.179, 8, 0, 0, 1.792, -0.3, 1.579, 0.066, 0.1, 0, 0, 36.905, 37.684, 1.408, 0.826, 0.5, 0.5, 0.5, 1.06, 7, 0}},
        {"arranjo 5, L 0: 1 .. 0",
         {17, 15, 29, 24, 6, 2, 4, 0, 1, 3, 0, 0, 0, 0, 0, 50, 18963.7, 1, 100, 0, 3, 1, 2, 0, 0, 210, 0, 0, 300, 37, 494, 303, 401, 0, 28.2025, 1, 0, 0, 180.45, 8, 3, 0, 1.337, 0.411, -0.3, 0.2, 0.311, 0, 1, 10.27, 350.093, 2.983, 0.547, 0.7, 0.7, 0.7, 1.07, 5, 0}},
        // x1 0 (first found at 0.18, which left wheel 2 a band of negative
        // thickness).
        {"arranjo 5, b1 31, L 33 (o menor da caixa): 17 .. 16",
         {80, 80, 20, 24, 6, 1, 4, 0, 0, 3, 0, 2, 2, 1, 0, 41.212, 1800, 0.02, 100, 12, 8, 0, 1, 0, 0, 701, 0, 0, 673, 230, 430, 1520, 1270, 2, 38.57868, 1.04, 0, 0, 1, 177.29, 10, 5, 0, 0, -0.3, 0.291, 0.2, 0.278, 0, 0, 7.28, 344.464, 1.434, 0.001, 31, 31, 31, 1, 5, 33}},
    };
    // The walk up to the arrangement and the step after it (the
    // calculation at its end is not what this asks).
    Roteiro t = ccc[0];
    const auto arranjo = std::find_if(t.passos.begin(), t.passos.end(),
                                      [](const Passo& p) { return p.janela == "frmArranjoFisico"; });
    ASSERT_NE(arranjo, t.passos.end());
    ASSERT_LT(arranjo + 1, t.passos.end());
    t.passos.erase(arranjo + 2, t.passos.end());
    t.tela = [] { return std::string(); };
    for (const Caso& c : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        EXPECT_EQ(viva.parou.rfind("frmArranjoFisico", 0), std::string::npos)
            << c.nome << ": " << viva.parou << "\n  " << listaReplay(t, viva.valores);
        EXPECT_GT(viva.valores.size(), c.valores.size()) << c.nome << ": a caminhada parou no arranjo";
    }
}

// The thickness on a given circle (option 3 of "Espes"): a shift whose
// theoretical tooth is pointed at or inside the base circle crossed the
// limits of the diameter box (found by the generator: about 3 % of the
// walks), and its refusal named only "the earlier steps". The box names the
// shift or the wheel's data, and the walk stops there as the user's would.
TEST_F(RoundTripGenerator, ThicknessOnACircleNamesTheShiftWhenItsLimitsCross)
{
    const std::vector<Roteiro> espes = roteirosEspes();
    ASSERT_GT(espes.size(), 3u);
    const Roteiro& t = espes[3];
    const std::vector<double> casos[] = {
        {3, 0.2, 0, 45, 0, 1, 45, -1.746, 1.514},           // 0.49 .. 0.486
        {3, 59.165, 0, 8.47299, 0, 2, 45, -1.299, 447.926},  // 126.195 .. 125.14
        {3, 1, 2, 0, 1, 0, 45, -1.288, 0.001},               // 2.121 .. 2.104
    };
    for (const std::vector<double>& valores : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &valores);
        EXPECT_EQ(viva.parou.rfind("frmDiametro.d: limites cruzados ", 0), 0u) << viva.parou << "\n  " << listaReplay(t, viva.valores);
        EXPECT_EQ(viva.alterar, "o deslocamento de perfil ou os dados da roda") << listaReplay(t, viva.valores);
        EXPECT_TRUE(paradaAvisada(t, viva)) << listaReplay(t, viva.valores);
    }
}


// The load-capacity scripts walk every window of their module's step router
// in the order its data box runs them: two wheels steps 0 to 27; pinion and
// rack the quality (28) and the pinion's teeth (29) after the helix (9) in
// place of the centre distance (10) and the teeth table (11), then on from
// the shift (12), as the router hands on.
TEST(RoundTripScripts, LoadCapacityWalksEveryStepOfItsRouterForEachSystem)
{
    const workflow::RouterSpec* r = workflow::routerByName("sNavegaCCC");
    ASSERT_NE(r, nullptr);
    auto doRouter = [r](std::initializer_list<int> passos) {
        std::vector<std::string> j;
        for (int passo : passos)
            for (const workflow::Route& rota : r->routes)
                if (rota.window && rota.step == passo)
                    j.push_back(rota.window);
        return j;
    };
    std::vector<int> duasRodas, cremalheira;
    for (int passo = 0; passo < 28; ++passo) {
        duasRodas.push_back(passo);
        if (passo == 10)
            cremalheira.insert(cremalheira.end(), {28, 29});
        else if (passo != 11)
            cremalheira.push_back(passo);
    }
    auto janelasDe = [&](const std::vector<int>& passos) {
        std::vector<std::string> j;
        for (int passo : passos)
            for (const std::string& w : doRouter({passo}))
                j.push_back(w);
        return j;
    };
    const std::vector<std::string> roteadas = janelasDe(duasRodas), daCremalheira = janelasDe(cremalheira);
    ASSERT_EQ(roteadas.size(), 28u);
    ASSERT_EQ(daCremalheira.size(), 28u);
    const std::vector<Roteiro> ccc = roteirosCCC();
    std::set<std::string> sistemas;
    for (const Roteiro& t : ccc) {
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        const bool rack = t.variante == "cremalheira";
        sistemas.insert(rack ? "cremalheira" : "duas rodas");
        EXPECT_EQ(janelas, rack ? daCremalheira : roteadas) << chaveDe(t);
    }
    EXPECT_EQ(sistemas, (std::set<std::string>{"cremalheira", "duas rodas"}));
}
