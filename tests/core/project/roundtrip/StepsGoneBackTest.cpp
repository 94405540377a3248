// The moves back through the data box (StepsGoneBack.h): every family's rows,
// and the single cases they found. The walk and its comparison: RoundTrip.h;
// what may differ: Admissions.h.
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


#include "Admissions.h"
#include "RoundTrip.h"
#include "StepsGoneBack.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;

namespace {

// ZARV_VOLTA=n runs n cases of each option of a module locally.
uint64_t casosDaVolta(uint64_t padrao)
{
    const char* v = std::getenv("ZARV_VOLTA");
    return v ? std::strtoull(v, nullptr, 10) : casosDaAmostra(padrao);
}

// The rows of the moves back, one a case key (RoundTrip.h).
class CgcGoneBack : public StepsGoneBack, public ::testing::WithParamInterface<LinhaDoGerador> {};
class EveryOtherModuleGoneBack : public StepsGoneBack, public ::testing::WithParamInterface<LinhaDoGerador> {};

} // namespace

// The complete geometry by its functions, six cases each:
// StepsGoneBack/CgcGoneBack.EqualsAWalkForward/<case>.
TEST_P(CgcGoneBack, EqualsAWalkForward) { voltaAosPassos(GetParam().casos(), casosDaVolta(6)); }
INSTANTIATE_TEST_SUITE_P(StepsGoneBack, CgcGoneBack, ::testing::ValuesIn(linhasDe("cgc", roteirosCGC)), nomeDaLinha);

// Every other module the same way, a case or two of each option (the
// complete geometry by its functions above), a row a case key of each
// family of kFamilias: StepsGoneBack/EveryOtherModuleGoneBack.EqualsAWalkForward/<case>;
// ZARV_VOLTA_FAMILIA=name walks the rows of that family only.
TEST_P(EveryOtherModuleGoneBack, EqualsAWalkForward)
{
    const char* so = std::getenv("ZARV_VOLTA_FAMILIA");
    if (so && GetParam().familia != so)
        return;
    voltaAosPassos(GetParam().casos(), casosDaVolta(2));
}
INSTANTIATE_TEST_SUITE_P(StepsGoneBack, EveryOtherModuleGoneBack, ::testing::ValuesIn(linhasDasFamilias("cgc")),
                         nomeDaLinha);

namespace {

// The value a sheet prints in the "Comum" column on the row of a notation
// ("fB"): the text at x 141 on the notation's line; empty when none.
std::string valorNaFolha(const std::string& folha, const std::string& notacao)
{
    const std::string marca = "\"" + notacao + "\"";
    std::istringstream s(folha);
    std::string linha, y;
    while (std::getline(s, linha)) {
        std::istringstream l(linha);
        std::string op, x, yy;
        l >> op >> x >> yy;
        if (op != "text")
            continue;
        if (y.empty() && x == "80.00" && linha.ends_with(marca))
            y = yy;
        else if (!y.empty() && yy == y && x == "141.00")
            return linha.substr(linha.find('"'));
    }
    return {};
}

} // namespace

// The complete geometry proposes the bearing eccentricity fB from d1 and the
// quality: going back to the teeth (z1 at the upper limit its box shows), the
// module (24, held within its box) or the helix (45 degrees) changes d1, and
// the sheet printed after must show the fB a walk forward with those values
// shows (once it kept the first pass's).
TEST_F(StepsGoneBack, TeethModuleOrHelixGoneBackToRecomputeTheBearingEccentricity)
{
    for (const Roteiro& t : roteirosCGC()) {
        int comparados = 0;
        for (uint64_t semente = 1; semente <= 6 && comparados < 3; ++semente) {
            for (const std::string janela : {"frmZ", "frmmodnorm", "frmAngHelice"}) {
                std::mt19937_64 rng(semente);
                const Corrida viva = andaComoOGerador(t, rng, nullptr);
                if (!viva.parou.empty())
                    break;
                const auto passo = static_cast<std::size_t>(
                    std::find_if(t.passos.begin(), t.passos.end(), [&](const Passo& p) { return p.janela == janela; }) -
                    t.passos.begin());
                ASSERT_LT(passo, t.passos.size()) << janela;
                const std::size_t de = viva.inicios[passo];
                const Valores novos = janela == "frmZ"         ? Valores{2000, viva.valores[de + 1]}
                                      : janela == "frmmodnorm" ? Valores{24}
                                                               : Valores{0, 45, 0};
                const Corrida volta = voltaAoPasso(t, viva, passo, rng, &novos);
                if (!volta.parou.empty())
                    continue;
                std::mt19937_64 outro(1);
                const Corrida adiante = andaComoOGerador(t, outro, &volta.valores);
                ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
                if (adiante.valores != volta.valores)
                    continue;  // another box holds a value otherwise (counted by the generator)
                const std::string caso = chaveDe(t) + " " + listaReplay(t, viva.valores) + "\n  voltou a " + janela +
                                         ": " + listaReplay(t, volta.valores);
                const std::string fB = valorNaFolha(volta.folha, "fB");
                EXPECT_FALSE(fB.empty()) << caso;
                EXPECT_EQ(fB, valorNaFolha(adiante.folha, "fB")) << caso;
                ++comparados;
            }
        }
        EXPECT_GT(comparados, 0) << chaveDe(t) << ": nenhuma volta chegou ao fim";
    }
}

// The service backlash follows the thickness tolerance series, which the
// grade proposes: going back to the grade (from 5 or below to 12, or from
// above to 3) the sheet printed after must show the series and the backlash
// lines a walk forward with those values shows (once the series the first
// pass's grade proposed stayed, as if chosen).
TEST_F(StepsGoneBack, QualityGoneBackToProposeItsOwnToleranceSeries)
{
    for (const Roteiro& t : roteirosCGC()) {
        int comparados = 0;
        for (uint64_t semente = 1; semente <= 8 && comparados < 2; ++semente) {
            std::mt19937_64 rng(semente);
            const Corrida viva = andaComoOGerador(t, rng, nullptr);
            if (!viva.parou.empty())
                continue;
            const auto passo = static_cast<std::size_t>(
                std::find_if(t.passos.begin(), t.passos.end(), [](const Passo& p) { return p.janela == "frmQualidade"; }) -
                t.passos.begin());
            ASSERT_LT(passo, t.passos.size());
            const Valores novos{viva.valores[viva.inicios[passo]] <= 5 ? 12.0 : 3.0};
            const Corrida volta = voltaAoPasso(t, viva, passo, rng, &novos);
            if (!volta.parou.empty())
                continue;
            const int serie1 = gDadosTol.gClasseTolerancia1, serie2 = gDadosTol.gClasseTolerancia2;
            std::mt19937_64 outro(1);
            const Corrida adiante = andaComoOGerador(t, outro, &volta.valores);
            ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
            ASSERT_EQ(adiante.valores, volta.valores);
            const std::string caso = chaveDe(t) + " " + listaReplay(t, viva.valores) + "\n  voltou à qualidade: " +
                                     listaReplay(t, volta.valores);
            for (const char* notacao : {"jn s", "jn i"}) {
                const std::string jn = valorNaFolha(volta.folha, notacao);
                EXPECT_FALSE(jn.empty()) << caso << "\n  " << notacao;
                EXPECT_EQ(jn, valorNaFolha(adiante.folha, notacao)) << caso << "\n  " << notacao;
            }
            EXPECT_EQ(serie1, gDadosTol.gClasseTolerancia1) << caso;
            EXPECT_EQ(serie2, gDadosTol.gClasseTolerancia2) << caso;
            ++comparados;
        }
        EXPECT_GT(comparados, 0) << chaveDe(t) << ": nenhuma volta chegou ao fim";
    }
}

// The parallel protuberance bounds the tooth by one of its cases: gone back
// to the protuberance height (0.082 to 0, z 200, mn 0.2), the curves fit none
// of them, and the live run printed the tooth of the case of the pass before
// where a walk forward with the same values and the file fail the drawing.
TEST_F(StepsGoneBack, ParallelProtuberanceGoneBackKeepsNoCaseOfThePassBefore)
{
    const std::vector<Roteiro> inv = roteirosInv();
    const auto t = roteiroDaOpcao(inv, 12);
    ASSERT_NE(t, inv.end());
    const std::vector<double> valores{200, 0.2, 1, 20, 2, 0, 0, 0.74, 0.314, 0.137, 0.216, 2, 20.000002830668969,
                                      0.009, 0.082, 0, 15.000007245643603, 0.167, 0.006};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAltProtub", Valores{0}, viva, volta));
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(volta.folha.substr(0, 200), adiante.folha.substr(0, 200));
    EXPECT_EQ(volta.tela, adiante.tela);
}

// The tip radius of a pass before widens the radius box only while the root
// box that follows keeps the limits the largest radius gives it: gone back
// to the module (32 to 1), the radius 48.031 of the pass before no longer
// cuts any root up to the box's limit; kept, it raised the root box's limit
// to 5.094, the root step then lowered it to the root typed, and the file
// so written was refused ("o registro 22 ("5.094") deve estar entre 1.487 e
// 4.563"); a walk forward offers 1.517 at most. A radius the thickness
// step's "r. máx" worked out (2.0378) the box shows and takes to three
// decimals: typed as shown (2.038) after going back to the radii, its file
// was refused ("o registro 20 ("2.038") deve estar entre 0.000 e 0.000");
// there a walk forward, without that record, offers 0. Gone back to the
// helix (45.00013 to 29.36997), the radius 13.006 of the pass before still
// widens wheel 2's box (its largest now 12.602), and the root step lowered
// it to the largest that cuts the roots, 12.602081: that file was refused
// ("o registro 21 ("12.602081") deve estar entre 0.000 e 12.602"). The run
// gone back writes a file that opens as it ran.
TEST_F(StepsGoneBack, TipRadiusOfAPassBeforeGoneBackWritesAFileThatOpens)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        const char* janela;
        Valores novos;
        bool comoAdiante;  // the walk forward with the final values holds them
    };
    const Caso casos[] = {
        {1,
         {0, 0, 3, 3, 0, 0, 4, 3, 750, 2, 32.75626, 32, 0, 0, 1, 0.48, 0.566, -0.3, 133.81, 23980.691, 48.031, 0, 0,
          0, 129.986, 23955.047, 70.1, 50.195, 6.4, 3},
         "frmmodnorm",
         {1},
         true},
        {3,
         {0, 0, 0, 3, 1, 1, 4, 2000, 2000, 0, 45, 12, 0, 0, 0, 1, 0.573, 0.715, 24007.77, 24012.359, 0, 0.298, 1, 1,
          23974.039, 23975.447, 10.05, 14.461, 2.4, 12},
         "frmRaiosCristas",
         {2.038, 0, 0, 1},
         false},
        {0,
         {0, 2, 0, 3, 0, 1, 4, 1352, 608, 0, 12, 14.615, 1, 45.00013, 0, 3, 3, 0.105, 2.394, 28031.717, 12724.255, 0,
          13.006, 1, 0, 27953.029, 12647.271, 37.596, 45.597, 2.9, 7},
         "frmAngHelice",
         {2, 29.36997},
         false},
    };
    const std::vector<Roteiro> cgc = roteirosCGC();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(cgc, c.opcao);
        ASSERT_NE(t, cgc.end());
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, c.janela, c.novos, viva, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
        if (!c.comoAdiante)
            continue;
        std::mt19937_64 outro(1);
        const Corrida adiante = andaComoOGerador(*t, outro, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << caso << "\n" << adiante.parou;
        EXPECT_EQ(adiante.valores, volta.valores) << caso << "\n" << listaReplay(*t, adiante.valores);
    }
}

// A tool tip radius of 0 (wheel 2's; record 155 "0") the calculation's
// fillet takes as 0.001 and leaves so: gone back to the quality (4 to 12),
// the second calculation once started from that 0.001 and worked wheel 2's
// radius centre height as 10.2255 and the chamfer diameter of wheel 1 as
// 98.584, where a walk forward with the same values and the file reopened
// start from the record's 0 (10.2265, 98.581).
TEST_F(StepsGoneBack, ToolTipRadiusOfZeroCalculatedTwiceGivesTheFiguresOfOnce)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 1);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0,      2,      0,      0,      0, 0, 4, 4,      3,      0,
                                      20,     15.51,  2,      0,      0, 1.53, 0.681, 0.493, 107.047, 83.85,
                                      3.805,  0,      1,      0,      47.723, 26.077, 33.056, 32.933, 471.423, 3};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const float h2 = gGeo.gAlturaCentroRaio2;
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmQualidade", Valores{12}, volta));
    EXPECT_EQ(gDadosProjeto[155], "0");
    EXPECT_EQ(gGeo.gAlturaCentroRaio2, h2) << "the quality does not move the radius centre";
    EXPECT_EQ(num::formatMask(h2, "0.0000"), "10.2265");
    const std::string caso = listaReplay(*t, volta.valores);
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
}

// A tool tip radius of 0 typed: the calculation's fillet leaves it as
// 0.001, and a step gone back to through the data box starts from the 0 its
// record keeps, as a walk forward (no fillet before those steps) does. Gone
// back to the thicknesses (37.015 to 39.199, 0.349 to -2), wheel 2 of 8
// teeth with rk2 0: the thickness step's OK once recorded the 0.001 in force
// ("0.001" in record 155), the calculation after started its fillet from it,
// and the chamfer start of wheel 1 printed 33993.688 where a walk forward
// prints 33993.703. Gone back to the roots, the root step's OK records the
// 0 of wheel 1 (the radii the radius box took are put back), as forward.
TEST_F(StepsGoneBack, ToolTipRadiusOfZeroGoneBackStartsFromTheRadiusRecorded)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        const char* janela;
        Valores novos;
        std::size_t registro;
        const char* chanfro1;  // dNk1 as the sheet prints it
    };
    const Caso casos[] = {
        {2,
         {0, 2, 2, 0, 0, 1, 4, 2000, 8, 2, 30.84644, 12, 1, 45.00013, 1, 17038.445, 1.196, 0.645, 34005.828,
          114.391, 2.4, 0, 0, 0, 33948.199, 70.826, 37.015, 0.349, 2.4, 9},
         "frmEspessuras",
         {39.199, -2},
         155,
         "33993.703"},
        {3,
         {0, 2, 0, 0, 1, 1, 4, 4, 3, 1, 11.99987, 70, 2, 0, 0, 11, -0.3, 0.21, 309.26, 290.499, 0, 0, 0, 0, 151.743,
          254.106, 124.603, 125.304, 614.885, 12},
         "frmDiamPes",
         {230.775, 12.319},
         154,
         nullptr},
    };
    const std::vector<Roteiro> cgc = roteirosCGC();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(cgc, c.opcao);
        ASSERT_NE(t, cgc.end());
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, c.janela, c.novos, viva, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        EXPECT_EQ(gDadosProjeto[c.registro], "0") << caso;
        if (c.chanfro1) {
            EXPECT_EQ(num::formatMask(gGeo.gDiamChanfro1, "####0.000"), c.chanfro1) << caso;
        }
        Corrida adiante;
        ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
        EXPECT_EQ(gDadosProjeto[c.registro], "0") << caso;
        EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
    }
}

// Every step reads one reference radius. Wheel 2 of 1291 teeth, module 0.2,
// helix 41.03656 degrees: its reference diameter is 342.308289 in single
// precision (1291 · 0.2 / cos β, the product in double); the tooth-height
// step once worked it with the product in single, 342.308319. Gone back to
// the helix ("r. máx" of wheel 2 ticked), opened, gone back to the
// thicknesses: the live thickness step ticked the radius for sn2 0.115 from
// the calculation's diameter, 0.3114806, the opening's replay of the steps
// from the tooth-height step's, 0.3114438, and, its tick not put back, the
// file written was refused ("o registro 21 ("0.3114806") deve estar entre
// 0.000 e 0.191").
TEST_F(StepsGoneBack, TickedRadiusOfAThinToothOfAWideWheelWritesAFileThatOpens)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 3);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0, 0,     0,     2,      0,       0,     1,     344, 1291,   0,
                                      45, 0.2,  0,     45,     0,       1,     0.328, 0.053, 97.35, 365.033,
                                      0.181, 0, 0,     1,      97.142,  364.827, -0.081, 0.114, 0.889, 5};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAngHelice", Valores{0, 41.03656, 0}, viva, volta));
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1);
    EXPECT_EQ(num::formatMask(2 * gGeo.gRaioRef2, "0.000000"), "342.308289");
    const Resultado aberto = reabre(*t, &volta);
    ASSERT_TRUE(aberto.abriu) << listaReplay(*t, volta.valores) << "\n" << aberto.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1) << "the radius of the file is the one the tick gives";
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmEspessuras", Valores{0.239, 0.115}, volta2));
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "0.0000000"), "0.3114806");
    const std::string caso = listaReplay(*t, volta2.valores);
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
}

// The "r. máx" ticks have no record. A file whose radius is exactly the one
// the tick gives for its thicknesses (4.3637056, worked out by a ticked
// thickness step for the thicker tooth) opens with the tick back, so gone
// back to the thicknesses (89.652 to 86.952) its thickness step works out the
// radius for the thinner tooth, 6.2917032, as a walk forward with the tick
// typed does (it once kept 4.364 there, the radius of the file); the file
// saved then opens as it ran.
TEST_F(StepsGoneBack, AnOpenedFileGoneBackToTheThicknessesWorksItsTickedRadiusAsForward)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 2);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0, 0, 0, 2, 2, 0, 1, 540, 1174, 2, 20, 20, 2, 15.88019, 0, 17937.447,
                                      1.217, 1.606, 11437.209, 24555.889, 0, 0.063, 1, 0, 11319.005, 24437.686,
                                      89.652, 57.321, 4, 3};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_EQ(gPerfilRef.gRaioCristaMax1, -1);
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), "4.364");
    const Resultado aberto = reabre(*t, &viva);
    ASSERT_TRUE(aberto.abriu) << aberto.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax1, -1) << "the radius of the file is the one the tick gives";
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", Valores{86.952, 59.233}, volta));
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), "6.292");
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));

    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), "6.292");
    EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
}

// The root box tests the tip radius the radius box took: gone back to the
// roots of a pair whose wheel 2 took the largest radius ("r. máx", 0 typed),
// the radius the thickness step moved for that tick stayed in force, and
// the root box of wheel 2 showed 398.915 .. 399.091 where a walk forward
// with the same values shows 399.091 .. 399.091 (398.977 typed there was
// taken live, held at 399.091 forward).
TEST_F(StepsGoneBack, RootsGoneBackTestTheRadiusTheRadiusBoxTook)
{
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    ASSERT_EQ(cgc.size(), 5u);
    const Roteiro& t = cgc[0];
    const std::vector<double> valores{0, 0, 2, 0, 0, 1, 4, 725, 2000, 0, 36.6494, 0.2, 2, -0.00002, 1, 3, -2.269,
                                      -0.3, 0.108, 146.08, 399.092, 0, 0, 0, 1, 145.702, 399.091, 1.151, -0.305, 10,
                                      12};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores);
    const auto passo = static_cast<std::size_t>(
        std::find_if(t.passos.begin(), t.passos.end(), [](const Passo& p) { return p.janela == "frmDiamPes"; }) -
        t.passos.begin());
    ASSERT_LT(passo, t.passos.size());
    const Valores novos{145.702, 398.977};
    const Corrida volta = voltaAoPasso(t, viva, passo, rng, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    const std::size_t df2 = volta.inicios[passo] + 1;
    EXPECT_EQ(num::formatMask(volta.ofertas[df2].inferior, "0.000"), "399.091");
    EXPECT_EQ(num::formatMask(volta.valores[df2], "0.000"), "399.091");
    std::mt19937_64 outro(1);
    const Corrida adiante = andaComoOGerador(t, outro, &volta.valores);
    ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
    ASSERT_EQ(adiante.valores, volta.valores) << listaReplay(t, adiante.valores);
    EXPECT_EQ(adiante.ofertas[df2].inferior, volta.ofertas[df2].inferior);
    EXPECT_EQ(diferencasDaVolta(t, adiante, volta), std::vector<std::string>{});
}

// "r. máx" of the radius box ticked, gone back to the module (0.2 or 1.575
// to 12), saved, opened, and gone back to the roots: the tick has no record,
// and the opened run kept the radius the thickness step had moved it to
// (rk1 13.2883673 for sn1 6.245); the root box showed its limits for it, the
// root step lowered it to the largest for the root typed (11.2531376), and
// the thickness step, its tick lost, left it there. That file was refused
// ("o registro 22 ("23701.71") deve estar entre 23649.783 e 23699.084").
// The opening puts the tick back where the radius is exactly the one it
// gives: the run opened goes on as before the save, and its file opens.
TEST_F(StepsGoneBack, RMaxTickedOpenedAndGoneBackToTheRootsWritesAFileThatOpens)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        Valores modulo, raizes;
    };
    const Caso casos[] = {
        {0,
         {1, 0, 0, 3, 1, 1, 1, 1823, 2, 20, 0.2, 0, 22.78949, 0, -1, -0.985, -2.259, 0.231, 0.219, 395.171, -0.44, 0,
          0, 1, 0, 394.985, -0.534, 0.171, -0.09, 10, 5},
         {12},
         {23701.711, -32.077}},
        {1,
         {0, 2, 0, 3, 2, 1, 4, 2000, 1999, 0, 12, 1.575, 2, 0, 1, 0.516, 1.884, 2.264, 3157.28, 3148.421, 0.228, 0.799,
          1, 0, 3144.262, 3141.958, 1.86, 2.223, 0.3, 5},
         {12},
         {23960.128, 23938.721}},
    };
    const std::vector<Roteiro> cgc = roteirosCGC();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(cgc, c.opcao);
        ASSERT_NE(t, cgc.end());
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, "frmmodnorm", c.modulo, viva, volta));
        const Resultado aberto = reabre(*t, &volta);
        ASSERT_TRUE(aberto.abriu) << listaReplay(*t, volta.valores) << "\n" << aberto.motivo;
        Corrida volta2;
        ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", c.raizes, volta2));
        const std::string caso = listaReplay(*t, volta2.valores);
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
    }
}

// A variator pair opened and gone back to the thicknesses goes on as a walk
// forward with the same values, and its file opens as it ran:
// - wheel 1's tip radius typed 0 (record 154 "0"): the opening's geometry
//   works it as 0.001 and leaves it so; the thickness step's OK once wrote
//   that 0.001 into record 154 and the calculation after it started its
//   fillet from it (gValorTransversal1 2.15427 where a walk forward has
//   2.15541);
// - wheel 2's "r. máx" ticked: the file's radius is the one the tick gave for
//   its thicknesses (2.0732179 for sn2 7.398), so the opening puts the tick
//   back and the thickness step gone back to (sn2 7.673) works it out again,
//   1.903, as a walk forward does; the opened run once kept 2.073 and printed
//   a chamfer start of 311.731 for 311.647.
TEST_F(StepsGoneBack, AVariatorOpenedAndGoneBackToTheThicknessesWorksItsRadiiAsForward)
{
    struct Caso {
        const char* variante;
        std::vector<double> valores;
        Valores novos;
        const char* rk1;  // in force after the run; null: not compared
        const char* rk2;
        const char* registro154;
    };
    const Caso casos[] = {
        {"variador 1x2",
         {4, 0, 10, 20, 4.834, 0, 12, 0, 45, 234.015, 2, 1, 1, 2, 0, 0, 0, 1, 1.891, 1.766, 250.66, 251.142, 0, 0.149, 0,
          0, 212.688, 206.056, 7.441, 7.94, 39.749, 6},
         {7.941, 7.833},
         nullptr,  // the calculation after the step leaves its 0.001 in force
         "0.149",
         "0"},
        {"variador 1x3",
         {4, 0, 10, 20, 4.834, 0, 12, 2, 0, 234.015, 2, 8, 1, 1, 0, 0, 2, 0, 2.062, 0.349, 327.924, 159.145, 0.645, 1, 0,
          1, 305.511, 138.677, 7.18, 7.398, 1, 6},
         {6.833, 7.673},
         "0.645",
         "1.903",
         "0.645"},
    };
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    for (const Caso& c : casos) {
        const auto t = std::find_if(jdr.begin(), jdr.end(), [&](const Roteiro& r) { return r.variante == c.variante; });
        ASSERT_NE(t, jdr.end()) << c.variante;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, viva)) << c.variante;
        const Resultado aberto = reabre(*t, &viva);
        ASSERT_TRUE(aberto.abriu) << c.variante << ": " << aberto.motivo;
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", c.novos, volta)) << c.variante;
        if (c.rk1) {
            EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), c.rk1) << c.variante;
        }
        EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "#0.000"), c.rk2) << c.variante;
        EXPECT_EQ(gDadosProjeto[154], c.registro154) << c.variante;
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// A known row admits what its rule leaves otherwise, in the cases where the
// rule acts, and nothing else. The change gears of {"jdr", 3, {1, 2, 2, 0, 1,
// 1, 3, 1, 179, 0, 0, 0, 1, 1161, 2000, 1, 7}} gone back to the teeth at
// 2000: the run stops at the division's sufficiency test (message 1), before
// it takes the precision and the largest numbers of sets and writes their
// records, so the live program keeps those of the run before (1, 1161, 2000)
// where a walk forward, whose only run stops there, has none; the window's
// scroll bars, which show the records, offer them too.
TEST_F(StepsGoneBack, AKnownRowAdmitsItsRulesValuesInTheCasesItActsOnly)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto troca = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 3; });
    const auto epiciclo = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 4; });
    ASSERT_NE(troca, jdr.end());
    ASSERT_NE(epiciclo, jdr.end());
    const std::vector<double> valores{1, 2, 2, 0, 1, 1, 3, 1, 179, 0, 0, 0, 1, 1161, 2000, 1, 7};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*troca, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores);
    const Valores dentes{2000};
    const Corrida volta = voltaAoPasso(*troca, viva, passoDaJanela(*troca, "frmZ"), rng, &dentes);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    ASSERT_TRUE(trocaParouNaSuficiencia());
    const std::vector<Mostra> mostraViva = mostrasDosPassos(*troca, volta.valores, volta.inicios);
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*troca, volta, adiante));
    // Both runs stop at the same test, with its message.
    EXPECT_NE(volta.tela.find("As rodas dentadas disponíveis (da divisão) não são suficientes"), std::string::npos)
        << volta.tela;
    const std::vector<std::string> d = diferencasDaVolta(*troca, adiante, volta);
    EXPECT_EQ(d, (std::vector<std::string>{"gDadosJogo.gRigorPrecisao: 0 -> 1", "gDadosJogo.gMaxResultados: 0 -> 1161",
                                           "gDadosJogo.gRigorDiferencial: 0 -> 1",
                                           "gDadosJogo.gMaxResultadosDif: 0 -> 2000", "gDadosProjeto[327]: \"\" -> \"1\"",
                                           "gDadosProjeto[328]: \"\" -> \"1161\"", "gDadosProjeto[333]: \"\" -> \"1\"",
                                           "gDadosProjeto[334]: \"\" -> \"2000\""}));
    const std::vector<std::string> m = diferencasMostradas(
        mostrasDosPassos(*troca, adiante.valores, adiante.inicios), mostraViva, [](const std::string&) { return false; });
    EXPECT_EQ(m, (std::vector<std::string>{"passo 6 frmResultJDR.máximo divisão sugestão: 100 -> 1161",
                                           "passo 6 frmResultJDR.máximo diferencial sugestão: 100 -> 2000",
                                           "passo 6 frmResultJDR.rigor sugestão: 5 -> 1"}));
    const std::string oque = "o vivo depois de voltar difere da caminhada adiante";
    const VoltaConhecida* k = conhecida(*troca, oque, junta(d));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(std::string(k->chave), "jdr 3");
    for (const char* nome :
         {"frmResultJDR.máximo divisão sugestão", "frmResultJDR.máximo diferencial sugestão", "frmResultJDR.rigor sugestão"})
        EXPECT_TRUE(mostraAdmitida(*troca, nome)) << nome;
    // Not with a value the rule leaves as a walk forward, nor in another
    // kind's case.
    EXPECT_EQ(conhecida(*troca, oque, junta(d) + "  gDadosProjeto[9]: \"67\" -> \"68\"\n"), nullptr);
    EXPECT_EQ(conhecida(*troca, oque, junta(d) + "  a janela de resultado:\nmensagem: outra\n"), nullptr);
    EXPECT_EQ(conhecida(*epiciclo, oque, junta(d)), nullptr);
    // Nor once the run passes the tests (the first pass walked again).
    std::mt19937_64 outro(1);
    ASSERT_TRUE(andaComoOGerador(*troca, outro, &valores).parou.empty());
    ASSERT_FALSE(trocaParouNaSuficiencia());
    EXPECT_EQ(conhecida(*troca, oque, junta(d)), nullptr);
    EXPECT_FALSE(mostraAdmitida(*troca, "frmResultJDR.rigor sugestão"));
}

namespace {

// The axial feed the change gears' division sheet prints: the text at x 110
// on the line of "Avanço axial (mm/rot):"; empty when none.
std::string avancoNaFolha(const std::string& folha)
{
    std::istringstream s(folha);
    std::string linha, y;
    while (std::getline(s, linha)) {
        std::istringstream l(linha);
        std::string op, x, yy;
        l >> op >> x >> yy;
        if (op != "text")
            continue;
        if (y.empty() && linha.ends_with("\"Avanço axial (mm/rot):\""))
            y = yy;
        else if (!y.empty() && yy == y && x == "110.00")
            return linha.substr(linha.find('"'));
    }
    return {};
}

} // namespace

// The change gears' search works with an axial feed only for a prime tooth
// number the division wheels cannot cut; a composite one needs none, and the
// division sheet then prints 0.00, as in a fresh program. A prime of the
// example machine beyond its division wheels (z 101 of 20 .. 100, spur teeth)
// prints the feed of its option; gone back to the teeth at a composite 100
// (the search runs) or 2000 (one start: the run stops at the division's
// sufficiency test), then to the machine with a rule and the cutting system
// changed, the sheet once kept the feed of the prime's pass (1.41 where a
// walk forward and the file reopened print 0.00).
TEST_F(StepsGoneBack, ChangeGearsOfACompositeToothNumberPrintNoFeedOfAPassBefore)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto troca = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 3; });
    ASSERT_NE(troca, jdr.end());
    const std::vector<double> primo{1, 0, 0, 0, 0, 1, 1, 0, 101, 2, 0, 0, 2, 100, 100, 5, 7};
    for (const double z : {100.0, 2000.0}) {
        Corrida viva, dentes, volta;
        ASSERT_NO_FATAL_FAILURE(anda(*troca, primo, viva));
        ASSERT_EQ(gDadosJogo.gPrimoDisponivel, 0);
        EXPECT_EQ(avancoNaFolha(viva.folha), "\"1.41\"");
        ASSERT_NO_FATAL_FAILURE(voltaA(*troca, viva, "frmZ", Valores{z}, dentes)) << z;
        ASSERT_EQ(gDadosJogo.gPrimoDisponivel, 1) << z;
        ASSERT_EQ(trocaParouNaSuficiencia(), z == 2000) << z;
        EXPECT_EQ(avancoNaFolha(dentes.folha), "\"0.00\"") << z;
        ASSERT_NO_FATAL_FAILURE(voltaA(*troca, dentes, "frmMaquina", Valores{1, 0, 1, 0, 0, 0}, volta)) << z;
        EXPECT_EQ(avancoNaFolha(volta.folha), "\"0.00\"") << z;
        const std::string caso = listaReplay(*troca, volta.valores);
        const Resultado r = reabre(*troca, &volta);
        ASSERT_TRUE(r.abriu) << caso << "\n" << r.motivo;
        EXPECT_EQ(primeiraDiferenca(volta.folha, r.reaberta.folha), "") << caso;
        Corrida adiante;
        ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*troca, volta, adiante)) << caso;
        EXPECT_EQ(primeiraDiferenca(volta.folha, adiante.folha), "") << caso;
        // The search ran: the whole of the live run as forward and reopened.
        if (z == 100) {
            ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*troca, volta, caso));
        }
    }
}

// A prime the division wheels cannot cut takes the feed of the option checked
// for the run, which the file keeps (record 410), also when the run stops at
// the sufficiency tests. z 607 with two starts (u 0.079, of 0.04 the least
// the wheels 20 .. 100 reach) runs; gone back to one start (u 0.0395) its run
// stops at the division's test, and gone back to the window with 0.40 checked
// it stops again: the sheet printed the 1.41 of the first pass, with 0.40
// checked and kept in the file, where a walk forward and the file reopened,
// whose only runs stop, printed 0.00. All three print the 0.40 checked.
TEST_F(StepsGoneBack, ChangeGearsOfAPrimeStoppedByTheSufficiencyTestPrintTheFeedChecked)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto troca = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 3; });
    ASSERT_NE(troca, jdr.end());
    Corrida viva, hob, volta;
    ASSERT_NO_FATAL_FAILURE(anda(*troca, {1, 0, 0, 0, 0, 1, 2, 0, 607, 2, 0, 0, 2, 100, 100, 5, 7}, viva));
    ASSERT_EQ(gDadosJogo.gPrimoDisponivel, 0);
    ASSERT_FALSE(trocaParouNaSuficiencia());
    EXPECT_EQ(avancoNaFolha(viva.folha), "\"1.41\"");
    ASSERT_NO_FATAL_FAILURE(voltaA(*troca, viva, "frmZ0", Valores{1, 0}, hob));
    ASSERT_TRUE(trocaParouNaSuficiencia());
    EXPECT_EQ(avancoNaFolha(hob.folha), "\"1.41\"");
    ASSERT_NO_FATAL_FAILURE(voltaA(*troca, hob, "frmResultJDR", Valores{100, 100, 5, 1}, volta));
    ASSERT_TRUE(trocaParouNaSuficiencia());
    EXPECT_EQ(gDadosProjeto[410], "1");
    EXPECT_EQ(avancoNaFolha(volta.folha), "\"0.40\"");
    const std::string caso = listaReplay(*troca, volta.valores);
    const Resultado r = reabre(*troca, &volta);
    ASSERT_TRUE(r.abriu) << caso << "\n" << r.motivo;
    EXPECT_EQ(primeiraDiferenca(volta.folha, r.reaberta.folha), "") << caso;
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*troca, volta, adiante)) << caso;
    EXPECT_EQ(primeiraDiferenca(volta.folha, adiante.folha), "") << caso;
}

// The roll angle on a diameter at or inside the base circle has no value:
// gone back to the module (1 to 33), the diameter held at its new lower
// limit (17174.045) lies inside the base circle in single precision. The
// result window once kept the angle of the pass before (57°45'43"); it shows
// the failure as a walk forward with the same values does, and offers no
// sheet and no file.
TEST_F(StepsGoneBack, RollAngleInsideTheBaseCircleGoneBackShowsTheFailureAsForward)
{
    const std::vector<Roteiro> ang = roteirosAngulos();
    const auto t = roteiroDaOpcao(ang, 6);
    ASSERT_NE(t, ang.end());
    const std::vector<double> valores{736, 1, 0, 0, 0, 2, 45.00001, 739};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_FALSE(viva.semResultado) << viva.tela;
    const auto passo = passoDaJanela(*t, "frmmodnorm");
    ASSERT_LT(passo, t->passos.size());
    const Valores novos{33};
    const Corrida volta = voltaAoPasso(*t, viva, passo, rng, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_TRUE(volta.semResultado) << volta.tela;
    EXPECT_EQ(volta.tela, adiante.tela);
}

// A centre distance typed at its upper limit (20117.449 for the spur teeth
// 1000/1000 of the profile shift's option 4, mn 20, 20 degrees) is kept as
// the single 20117.44921875, whose record keeps the shortest text that reads
// back as it, "20117.45". Answered again by "Prévio", the box showed
// 20117.450 and refused it as above the limit shown: the walk by "Prévio"
// stopped there. A value kept as a single is checked as that single, so the
// value typed and the value "Prévio" brings back are one, and taken again.
TEST_F(StepsGoneBack, CentreDistanceTypedAtItsUpperLimitIsTakenAgainByPrevio)
{
    const std::vector<Roteiro> dp = roteirosDeslPerfil();
    const auto t = roteiroDaOpcao(dp, 4);
    ASSERT_NE(t, dp.end());
    const std::vector<double> valores{0, 1000, 1000, 20, 0, 0, 0, 0, 20, 20117.449};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const auto a = passoDaJanela(*t, "frmDistC");
    ASSERT_LT(a, t->passos.size());
    EXPECT_EQ(viva.ofertas[viva.inicios[a]].superior, 20117.449);  // typed on the limit shown
    const auto z = passoDaJanela(*t, "frmZ");
    ASSERT_LT(z, t->passos.size());
    const Corrida previo = respondePorPrevio(*t, viva, z);
    EXPECT_TRUE(previo.parou.empty()) << previo.parou;
    const std::vector<std::string>& mostrados = previo.previos;
    EXPECT_NE(std::find(mostrados.begin(), mostrados.end(), "frmDistC.0 prévio: 20117.450"), mostrados.end())
        << junta(mostrados);
    EXPECT_TRUE(confereOPrevio(*t, viva, z));
}

// Option 4 of the angle module asks no pressure angle; the shift box's
// suggestion takes 20 degrees, which its OK keeps. Gone back to the shift,
// the box worked its lower limit out of that angle (-0.992 for z 3, mn 0.2,
// helix 31.92102) where a walk forward, with none, shows -0.849: the file
// saved with the -0.992 typed there did not open ("o registro 11 ... deve
// estar entre -0.849 e 3.000").
TEST_F(StepsGoneBack, ShiftOfAngleOption4GoneBackShowsTheLimitsOfAWalkForward)
{
    const std::vector<Roteiro> ang = roteirosAngulos();
    const auto t = roteiroDaOpcao(ang, 4);
    ASSERT_NE(t, ang.end());
    const std::vector<double> valores{3, 0.2, 2, 31.92102, 1, 0.67};  // x the suggestion's
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const auto passo = passoDaJanela(*t, "frmX");
    ASSERT_LT(passo, t->passos.size());
    const Valores novos{-0.992};  // the live box's lower limit before the mend
    const Corrida volta = voltaAoPasso(*t, viva, passo, rng_, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    const std::size_t x = volta.inicios[passo];
    EXPECT_DOUBLE_EQ(volta.ofertas[x].inferior, -0.849);
    EXPECT_DOUBLE_EQ(volta.ofertas[x].superior, 3);
    EXPECT_DOUBLE_EQ(volta.valores[x], -0.849);
    // The file saved after going back opens, and reopened is the live run.
    const Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(r.reaberta.folha, volta.folha);
    EXPECT_EQ(r.reaberta.tela, volta.tela);
    std::mt19937_64 outro(1);
    const Corrida adiante = andaComoOGerador(*t, outro, &volta.valores);
    ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
    EXPECT_EQ(adiante.ofertas[x].inferior, volta.ofertas[x].inferior);
    EXPECT_EQ(adiante.folha, volta.folha);
}

// A tooth the thickness makes pointed has its usable tip at the tip
// diameter (the geometry sets it so), but the usable tip typed stays what
// the steps after its box work from: gone back to the thicknesses (3.283 to
// 4.483, no longer pointed), the live run kept the tip diameter 1553.414 as
// the usable tip of wheel 1 (contact ratio 1.683) where a walk forward with
// the same values and the file have the 1553.344 typed (1.650).
TEST_F(StepsGoneBack, PointedToothGoneBackToTheThicknessesKeepsTheUsableTipTyped)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 2);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0, 0, 3, 2, 2, 1, 1, 1543, 2000, 0, 20, 1, 0, 0, 0, 1777.426, 1.207, 0.599,
                                      1553.344, 2004.989, 0.738, 0.2, 1, 1, 1549.242, 2001.105, 3.283, 3.596, 22.941,
                                      12};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_EQ(gGeo.gDiamUtilCab1, gGeo.gDiamCabeca1);  // the pointed tooth's
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", Valores{4.483, 2.952}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gGeo.gDiamUtilCab1, 1553.344f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The load capacity proposes the bearing eccentricity fB from d1 and the
// grade on every pass, as the complete geometry does: the one a pass before
// proposed is no entry. Gone back to the ratio (1.0001 to 0.1522: other
// teeth, other d1), the live run kept 0.008 where a walk forward with the
// same values and the file have 0.009; gone back to the thicknesses, opened
// and gone back to the spectrum (the teeth after it held at 58 for 202), it
// kept 0.009 for 0.008. Its backlash limits, printed, followed it.
TEST_F(StepsGoneBack, LoadCapacityGoneBackRecomputesTheBearingEccentricity)
{
    struct Volta {
        const char* janela;
        std::vector<double> depois;  // the values of the walk gone back
    };
    struct Caso {
        std::vector<double> valores;
        std::vector<Volta> voltas;  // the file written and opened between two
        float fB;                   // the walk forward's
    };
    const Caso casos[] = {
        {{21, 80, 36, 80, 1, 8, 4, 0, 0, 1, 0, 0, 3, 0, 0, 1.0001, 50000, 10000, 12, 36151.9, 10000, 1, 50000, 10000,
          87, 8, 12, 0, 2, 0, 1, 786, 0, 0, 288, 310, 230, 1486, 770, 1, 11.99987, 5.5, 2, 43.432548522949219, 0,
          43.192, 3, 1, 0, -1.2, 2.22, 0.631, 0, 0, 0, 0, 0.001, 37.295, 5.78, 12.165, 85.731, 112.175, 85.731, 3, 7,
          120, 40, 45.14, 0, 45.14, 45.14, 8, 49, 32, 0, 2, 320, 1, 334899, 3},
         {{"frmccc2",
           {21, 80, 36, 80, 1, 8, 4, 0, 0, 1, 0, 0, 3, 0, 1, 0.1522, 50000, 10000, 12, 36151.9, 10000, 1, 50000,
            10000, 87, 8, 12, 0, 2, 0, 1, 786, 0, 0, 288, 310, 230, 1486, 770, 1, 11.99987, 5.5, 2,
            43.432548522949219, 0, 105.41, 3, 1, 0, -1.2, 2.22, 0.631, 0, 0, 0, 0, 127.48, 17.828, 5.78, 11.243,
            85.731, 112.175, 85.731, 3, 7, 120, 40, 45.14, 0, 45.14, 45.14, 8, 49, 32, 0, 2, 320, 1, 334899, 3}}},
         0.009f},
        {{43, 20, 20, 24, 1, 1, 1, 1, 0, 3, 0, 1, 0, 1, 2, 1, 50000, 13596.24, 98, 29859.4, 0.02, 1, 9893.1, 3943.91,
          1, 8, 8, 1, 1, 1, 0, 67, 0, 0, 493, 310, 2100, 2195, 1271, 1, 25.05485, 4.5, 2, 44.32521, 1, 202, 3, 2, 1,
          5.335, 1.08, 1.291, 0, 1.23, 0, 1, 196.642, 182.316, 12.058, 2.746, 78.522, 78.522, 95.996, 1, 7, 675, 219,
          205.645, 0, 205.645, 205.645, 1, -25, 30000, -1, 4, 279, 254, 589661, 7},
         {{"frmEspessuras",
           {43, 20, 20, 24, 1, 1, 1, 1, 0, 3, 0, 1, 0, 1, 2, 1, 50000, 13596.24, 98, 29859.4, 0.02, 1, 9893.1,
            3943.91, 1, 8, 8, 1, 1, 1, 0, 67, 0, 0, 493, 310, 2100, 2195, 1271, 1, 25.05485, 4.5, 2, 44.32521, 1, 202,
            3, 2, 1, 5.335, 1.08, 1.291, 0, 1.23, 0, 1, 196.642, 182.316, 12.058, 2.65, 78.522, 78.522, 95.996, 1, 7,
            675, 219, 205.645, 0, 205.645, 205.645, 1, -25, 30000, -1, 4, 279, 254, 589661, 7}},
          {"frmccc4",
           {43, 20, 20, 24, 1, 1, 1, 1, 0, 3, 0, 1, 0, 1, 2, 1, 50000, 1, 9, 0.1, 0.02, 90, 34269.6, 8659.39, 1, 8, 8,
            1, 1, 1, 0, 67, 0, 0, 493, 310, 2100, 2195, 1271, 1, 25.05485, 4.5, 2, 44.32521, 1, 58, 3, 2, 1, 5.335,
            1.052, 1.291, 0, 1.23, 0, 1, 55.592, 39.245, 12.058, 3.052, 78.522, 78.522, 95.996, 1, 7, 675, 219, 76.7,
            0, 76.7, 76.7, 1, -25, 30000, -1, 4, 279, 254, 589661, 7}}},
         0.008f},
    };
    const std::vector<Roteiro> ccc = roteirosCCC();
    const auto t = roteiroDe(ccc, "ccc 0 (3 linhas)");
    ASSERT_NE(t, ccc.end());
    for (const Caso& c : casos) {
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, volta));
        for (std::size_t i = 0; i < c.voltas.size(); ++i) {
            const Volta& v = c.voltas[i];
            if (i > 0) {
                const Resultado r = reabre(*t, &volta);
                ASSERT_TRUE(r.abriu) << r.motivo;
            }
            const auto passo = passoDaJanela(*t, v.janela);
            ASSERT_LT(passo, t->passos.size()) << v.janela;
            const std::size_t fim = passo + 1 < volta.inicios.size() ? volta.inicios[passo + 1] : v.depois.size();
            const Valores novos(v.depois.begin() + static_cast<std::ptrdiff_t>(volta.inicios[passo]),
                                v.depois.begin() + static_cast<std::ptrdiff_t>(fim));
            volta = voltaAoPasso(*t, volta, passo, rng_, &novos);
            ASSERT_TRUE(volta.parou.empty()) << v.janela << ": " << volta.parou;
            ASSERT_EQ(volta.valores, v.depois) << v.janela << ": " << listaReplay(*t, volta.valores);
        }
        const std::string caso = listaReplay(*t, volta.valores);
        EXPECT_EQ(gDadosAjuste.gExcentricidade, c.fB) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The load capacity's geometry, as the quality step of the other pairs,
// leaves a pair beyond the tolerance tables no tolerance results nor series
// of a pass before. Of a pair of 80/80 teeth at mn 20, grade 11, the first
// sheet worked the tolerance results out (series 27 of each wheel and "Aa"
// chosen, Tsn 600, the backlash); gone back to the module at 91 (beyond the
// tables, whose windows refuse the pair), the live run kept them all and
// printed W and M with their allowances (10299.127 for 10300.877), where a
// walk forward and the file reopened have none; opened so (records 286 to
// 288 "27", "27", "1") and gone back to the shaft diameter, the live run had
// the series again. The js grade and its allowance Aa stay: the module's
// centre-distance step works them out from the grade.
TEST_F(StepsGoneBack, ALoadCapacityPairBeyondTheToleranceTablesKeepsNoToleranceOfAPassBefore)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    const auto t = roteiroDe(ccc, "ccc 0 (3 linhas)");
    ASSERT_NE(t, ccc.end());
    const std::vector<double> valores{
        77,     80,       80,      20,      6,       1,       1,       1,      0,      1,     0,    0,
        0,      1,        2,       1,       0.1,     35.59,   1,       11415.2, 10088.93, 89,   5676.8, 0.02,
        10,     8,        12,      1,       2,       0,       2,       568,     0,      0,      462,  2100,
        390,    1270,     1520,    0,       35.71837, 20,     0,       45,      1,      9939.4, 11,   2,
        0,      1.78,     0.621,   0.827,   0,       3.737,   0,       0,       9953.411, 9854.981, 81.263, -5.265,
        276.602, 323.889, 276.602, 1,       1,       3000,    0,       996.74,  1,      4702.475, 9711, 10,
        50,     32,       2,       25,      240,     320,     52938,   7};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    // Within the tables: the sheet worked the tolerance results out.
    ASSERT_EQ(gDadosTol.gClasseTolerancia1, 27);
    ASSERT_EQ(gDadosTol.gSerieAaManual, -1);
    ASSERT_GT(gDadosTol.gTolEspessura[0], 0);
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmmodnorm", Valores{91}, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_EQ(volta.valores[volta.inicios[passo]], 91) << caso;
    ASSERT_GT(gGeo.gModuloNormal, 70.0f) << caso;  // beyond the tolerance tables
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 0) << caso;
    EXPECT_EQ(gDadosTol.gSerieAaManual, 0) << caso;
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 0) << caso;
    EXPECT_EQ(gDadosTol.gTolDimW1, 0.0f) << caso;
    EXPECT_EQ(gDadosProjeto[286], "") << caso;
    EXPECT_EQ(gDadosTol.gClasseIso, 9) << caso;  // js 9 of grade 11, +-0.183
    EXPECT_EQ(num::formatMask(gDadosAjuste.gAfastDistCentros, "#0.000"), "0.183") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));

    // Opened and gone back to the shaft diameter.
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmmodnorm", Valores{91}, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamEixo", Valores{1000.02, 0}, volta2));
    const std::string caso2 = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 0) << caso2;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso2));
}

// The "r. máx" ticks have no record. A load-capacity file whose tip radius
// is exactly the one the tick gives for its thicknesses and roots opens
// with the tick back, as "cgc" and the gear trains do: of a pair whose rk2
// was ticked (gone back to the materials, the thickness step moved it to
// 47.3248329 for sn2 39.705), opened and gone back to the thicknesses (sn2
// 44.076), the thickness step works the radius out for the thicker tooth,
// 44.2036171, as a walk forward does, no longer keeping the file's 47.325
// and the tooth-root figures worked from it.
TEST_F(StepsGoneBack, AnOpenedLoadCapacityPairGoneBackToTheThicknessesWorksItsTickedRadiusAsForward)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    const auto t = roteiroDe(ccc, "ccc 0 (3 linhas)");
    ASSERT_NE(t, ccc.end());
    const std::vector<double> valores{
        28,     44,     80,    41,      4,       1,      4,     1,      0,      0,       2,       0,
        0,      0,      0,     38.4849, 50000,   9000.12, 43,   0.1,    26.18,  46,      50000,   0.01,
        11,     8,      8,     2,       2,       2,      2,     1036,   1,      0,       62,      310,
        1068,   1400,   1100,  0,       20,      62.4,   0,     0,      0,      4859.79, 12,      6,
        0,      0.14,   0.474, 1.666,   0.424,   15.468, 0,     1,      0.001,  9393.354, 104.377, 39.705,
        1872,   1872,   1872,  1,       7,       2003,   2,     261.04, 0,      261.04,  2301.211, -1,
        50,     18557,  2,     160,     195,     320,    999999, 1};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmccc3", Valores{0, 0, 1, 0}, viva, volta));
    ASSERT_EQ(gPerfilRef.gRaioCristaMax2, -1);
    ASSERT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "#0.0000000"), "47.3248329");
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1) << "the radius of the file is the one the tick gives";
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmEspessuras", Valores{103.912, 44.076}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "#0.0000000"), "44.2036171") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso));
}

// The root box of a gear train tests the tip radii the radius box took, as
// cgc's does: a variator pair with both "r. máx" ticked (rk2 0.076 taken by
// the radius box), whose thickness step moved rk2 to 0.2333791 for sn2
// 0.001, gone back to the roots showed df2 55.121 .. 55.288 (the moved
// radius) where a walk forward with the same values shows 55.121 .. 55.221,
// and printed the root 55.242 typed live, held at 55.221 forward.
TEST_F(StepsGoneBack, ATrainsRootsGoneBackTestTheRadiusTheRadiusBoxTook)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto t = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.variante == "variador 1x2"; });
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{2, 0,     10,     2,      0.2,    2,      40.81605, 2,     0,     33.28, 1,
                                      9, 1,     1,      0,      0,      2,      1,        0.574, -0.116, 11.339, 55.404,
                                      0, 0.076, 1,      1,      11.056, 55.121, 0.348,    0.001, 0.5,   12};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_EQ(gDadosProjeto[155], "0.2333791");
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmDiamPes", Valores{11.156, 55.242}, volta, &passo));
    const std::size_t df2 = volta.inicios[passo] + 1;
    EXPECT_EQ(num::formatMask(volta.ofertas[df2].superior, "0.000"), "55.221");
    EXPECT_EQ(num::formatMask(volta.valores[df2], "0.000"), "55.221");
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(adiante.ofertas[df2].superior, volta.ofertas[df2].superior);
    EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{});
}

// A variator of two groups gone back to the chamfer start works the tip
// angles its OK records (9, 10) from the tooth-height step's thicknesses, as
// a walk forward does, not from those the thickness step of the pass before
// chose: the 2x2 case below, gone back to 22037.705 and 11060, recorded 68
// degrees for wheel 1 where a walk forward with the same values records 67.
TEST_F(StepsGoneBack, VariatorPairGoneBackToTheChamferStartRecordsTheTipAngleOfAWalkForward)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto t = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.variante == "variador 2x2"; });
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{0,         0,         5641,    22564,   70,      1,     0,     45,
                                      2,         45.00001,  2,       -2e-05,  0,       0,     16520, 36,
                                      2,         9,         1,       1,       0,       0,     0,     0,
                                      0.554,     0.053,     22036.311, 11066.251, 80.269, 0,   1,     0,
                                      21949.248, 10959.108, 105.956, 111.122, 2698.54, 12};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDiamUtilCab", Valores{22037.705, 11060}, viva, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosProjeto[9], "67") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The analysis gone back to its grade or to the instrument's precision must
// print and hold what a walk forward with the final values does, and its
// file reopen so: the thickness series the grade before proposed (taken as
// chosen) no longer stays for the new grade, the pair's bearing eccentricity
// follows the new grade, and one wheel keeps no reference diameter of a
// wheel 2 (the teeth its profile generation copied from wheel 1 in the pass
// before).
TEST_F(StepsGoneBack, AnalysisGoneBackToTheGradeOrPrecisionEqualsAWalkForward)
{
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        const char* janela;
        double novo;
    };
    const Caso casos[] = {
        {"agm 0 (módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0)",
         {2, 45.00001, 0, 5, 39.202, 1, 3, 43.516, 27.279, 6, 0.2, 52.522, 1.763, 29, 14}, "frmQualidAGM", 8},
        {"agm 1 (diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1)",
         {0, 45, 0, 5, 1250, 2809.584, 22.525, 1000, 3, 25.284, 15.627, 0.314, 3, 0.002, 31.186, 5599.071, 1.173,
          2.555, 17.6, 5584.8, 0},
         "frmQualidAGM", 12},
        {"agm 0 (diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0)",
         {1, 45.00013, 0, 2000, 3596.683, 1000, 302, 1223.608, 1219.859, 12, 0.04, 3588.864, 0.774, 3585.4, 0},
         "frmPrecInstr", 0.01},
    };
    const std::vector<Roteiro> agm = roteirosAGM();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(agm, c.roteiro);
        ASSERT_NE(t, agm.end()) << c.roteiro;
        Corrida viva, volta;
        std::size_t passo = 0;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, c.janela, Valores{c.novo}, viva, volta, &passo));
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_EQ(volta.valores[volta.inicios[passo]], c.novo) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The roots gone back to after the table chose an option offer the limits a
// walk forward offers: they follow from the 20-degree estimate of the spans
// that the tip-thickness step works out, not from the module, angle and
// shift of the option chosen. One wheel of 1736 teeth at 45 degrees: gone
// back, the box offered 5513.8 .. 5519.0 (a walk forward 5513.7 .. 5518.9),
// took 5519, and the file so written did not open ("o registro 18 ("5519")
// deve estar entre 5513.7 e 5518.9"). A pair of 5 and 1250 teeth gone back
// to the roots as they were: the OK once took the tip diameter of wheel 1
// that the option's geometry left, and the usable tip printed 31.798 where
// a walk forward and the file reopened print 31.808.
TEST_F(StepsGoneBack, RootsGoneBackAfterTheTableOfferWhatAWalkForwardOffers)
{
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        Valores novos;
    };
    const Caso casos[] = {
        {"agm 0 (módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0)",
         {0, 45, 0, 1736, 5440.692, 1, 267, 1920.855, 1914.212, 12, 0.002, 5615.18, 1.752, 5518.9, 0},
         {5519}},
        {"agm 1 (diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1)",
         {0, 45, 0, 5, 1250, 2809.584, 22.525, 1000, 3, 25.284, 15.627, 0.314, 3, 0.002, 31.186, 5599.071, 1.173,
          2.555, 17.6, 5584.8, 0},
         {17.6, 5584.8}},
    };
    const std::vector<Roteiro> agm = roteirosAGM();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(agm, c.roteiro);
        ASSERT_NE(t, agm.end()) << c.roteiro;
        Corrida viva, volta;
        std::size_t passo = 0;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, "frmDimRaizes", c.novos, viva, volta, &passo));
        const std::string caso = listaReplay(*t, volta.valores);
        for (std::size_t k = viva.inicios[passo]; k < viva.inicios[passo] + c.novos.size(); ++k) {
            EXPECT_EQ(volta.ofertas[k].inferior, viva.ofertas[k].inferior) << caso << "\n" << viva.nomes[k];
            EXPECT_EQ(volta.ofertas[k].superior, viva.ofertas[k].superior) << caso << "\n" << viva.nomes[k];
        }
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The tolerance module gone back to the module of a wheel of 254 teeth (0.2
// to 70, d 17780 mm): beyond the tolerance tables its quality says so and
// shows no result, and none of the pass before stays (the pattern's force
// and relief Ca 5.001, the thickness tolerance 40 and the fit result the
// sheet prints), as a walk forward and the file reopened have none.
TEST_F(StepsGoneBack, ToleranceWheelBeyondTheTablesGoneBackKeepsNoResultOfAPassBefore)
{
    const std::vector<Roteiro> tol = roteirosTol();
    const auto t = roteiroDe(tol, "tol 2 (grupo de função N)");
    ASSERT_NE(t, tol.end());
    const std::vector<double> valores{2, 1, 254, 0, 20, 0.2, 0, 0, 1, 51.6, 52.109, 376.379, 7};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_NE(gDadosTol.gCaPadrao, 0.0f);
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmmodnorm", Valores{70}, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_EQ(volta.valores[volta.inicios[passo]], 70) << caso;
    EXPECT_EQ(gDadosTol.gCaPadrao, 0.0f) << caso;
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 0) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The thickness box with the deviation lists ("DistCen", "DeslPerfil") asks
// for the thicknesses the shifts follow from; gone back to a step before it,
// its limits and suggestion are those of a walk forward, not widened by the
// shift a result of the pass before left (DeslPerfil: x1 4.194 left, a
// thickness of 55.484 taken at mn 12 and a file that did not open, where a
// walk forward offers up to mn (pi/2 + 2 * 3 tan 20) = 45.055).
TEST_F(StepsGoneBack, ThicknessesOfTheDeviationListsGoneBackOfferWhatAWalkForwardOffers)
{
    struct Volta {
        const char* janela;
        Valores novos;
    };
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        std::vector<Volta> voltas;  // the file written and opened between two
        double sn1Superior;         // hand-worked, the thickness box's after the last move (0 not checked)
    };
    const Caso casos[] = {
        {"DeslPerfil 2",
         {1124, 1307, 18, 0, 0, 0, 1, 45.00013, 3, 59.561, 11, 28.274, 21986.736},
         {{"frmAngPressao", {2, 20}}, {"frmZ", {2000, 2000}}},
         45.055},
        {"DistCen 2",
         {0, 2, 777, 2000, 2, 45.00001, 9.619, 0, 0, 0, 7, 72.823, 0, 53.297},
         {{"frmAngPressao", {1, 11.99987}}, {"frmAngHelice", {0, 0, 1}}},
         0},
        {"DistCen 2",
         {0, 0, 3, 750, 2, 20, 1, 0, 37.65859, 1, 10, 3.755, 10, 1.571},
         {{"frmmodnorm", {0.2}}, {"frmEspessuras", {0, 0.139, 11, 0.695}}},
         0},
    };
    std::vector<Roteiro> roteiros = roteirosDeslPerfil();
    for (Roteiro& t : roteirosDistCen())
        roteiros.push_back(std::move(t));
    for (const Caso& c : casos) {
        const auto t = roteiroDe(roteiros, c.roteiro);
        ASSERT_NE(t, roteiros.end()) << c.roteiro;
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, volta));
        for (std::size_t i = 0; i < c.voltas.size(); ++i) {
            const Volta& v = c.voltas[i];
            if (i > 0) {
                const Resultado r = reabre(*t, &volta);
                ASSERT_TRUE(r.abriu) << listaReplay(*t, volta.valores) << "\n" << r.motivo;
            }
            ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, v.janela, v.novos, volta));
        }
        const std::string caso = std::string(c.roteiro) + " " + listaReplay(*t, volta.valores);
        if (c.sn1Superior != 0) {
            const auto sn1 = std::find(volta.nomes.begin(), volta.nomes.end(), "frmEspessuras.sn1");
            ASSERT_NE(sn1, volta.nomes.end()) << caso;
            EXPECT_DOUBLE_EQ(volta.ofertas[static_cast<std::size_t>(sn1 - volta.nomes.begin())].superior, c.sn1Superior)
                << caso;
        }
        ASSERT_NO_FATAL_FAILURE(confereReabertaEMostras(*t, volta, caso));
    }
}

// No step of the gear trains asks for the bearing distance: gone back to the
// face width (10 to 1.782), the pair's sheet prints l = 1.2 b to one decimal,
// 2.1, as a walk forward and the file reopened do (once the 12 of the width
// before stayed).
TEST_F(StepsGoneBack, GearTrainPairGoneBackToTheWidthTakesTheBearingDistanceFromIt)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 2");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{0, 37.3329, 0.2, 26.932, 1,      11.99987, 2,     0,     0,    1,
                                      0, 3,       2,   0,      0.276,  0.887,    1.93,  52.555, 0,   0.017,
                                      0, 0,       1.243, 51.816, 0.238, 0.504,   10,    4};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_EQ(gDadosAjuste.gDistMancais, 12.0f);
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmLargCont", Valores{1.782}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosAjuste.gDistMancais, 2.1f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// One wheel of straight teeth asks neither the diameter of the measured helix
// nor the face width; a pair of straight teeth does not ask the diameter (a
// pair at 4.07712 degrees gone back to 0 printed the 121.837 typed before).
// Gone back to the helix at an angle that counts as 0 (one wheel: 45.00001
// to -0.00002), the diameter 39.202, the width 457.649 and the bearing
// distance 549.2 the width gave stayed in force: the sheet printed that
// diameter, and the flank-line tolerances of that width's class (Fβ 0.010,
// fHβ 0.005, ffβ 0.009 where a walk forward and the file reopened print
// 0.005, 0.004, 0.004).
TEST_F(StepsGoneBack, SpurTeethGoneBackToTheHelixKeepNoDiameterNorWidthOfAPassBefore)
{
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        Valores novos;
        float largura, mancais;  // the width and bearing distance in force after going back
    };
    const Caso casos[] = {
        {"agm 0 (módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0)",
         {2, 45.00001, 0, 5, 39.202, 457.649, 3, 43.516, 27.279, 3, 0.01, 52.522, 1.763, 29, 2},
         {2, -0.00002},
         0,
         0},
        {"agm 1 (módulo, flanco 2, grupos 3/2, protuberância 0, raio total 1)",
         {2, 4.07712, 0, 132, 522, 295.458, 121.837, 1000, 16, 42.928, 40.271, 0.113, 5, 0.01, 121.243, 473.268,
          0.476, 0.555, 117.2, 469.2, 0},
         {2, 0},
         1000,
         1200},
    };
    const std::vector<Roteiro> agm = roteirosAGM();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(agm, c.roteiro);
        ASSERT_NE(t, agm.end()) << c.roteiro;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, viva));
        ASSERT_NE(gGeo.gDiamHeliceAGM, 0.0f);
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmAngHelice", c.novos, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_EQ(gGeo.gAnguloHelice, 0.0f) << caso;
        EXPECT_EQ(gGeo.gDiamHeliceAGM, 0.0f) << caso;
        EXPECT_EQ(gGeo.gLargura1, c.largura) << caso;
        EXPECT_EQ(gDadosAjuste.gDistMancais, c.mancais) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The rack and pinion's geometry of a rack tooth the thickness makes pointed
// (sn2 0.001) sets the rack's usable tip to its tip diameter, after the
// pinion's usable root was worked out from the usable tip typed. A run gone
// back to a step after the usable-tip box (the rack diameter, 23.118 to
// 9.97, in a file opened) calculates again from the usable tip typed, as the
// file reopened does: no longer dNf1 72.2522507 live (from the tip
// diameter 1223.359 the pass before left) for the 72.2515335 reopened (from
// the usable tip 1223.36 typed as a height of 0.227).
TEST_F(StepsGoneBack, PointedRackToothGoneBackAfterTheUsableTipKeepsTheUsableTipTyped)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{39.863, 1,     194,   2,     12,    0,   35.00493, 1,     2,     68.316665649414062,
                                      97,     0,     0,     1,     3,     0.681, 0.936,  3.48,  77.857, 2.476,
                                      0.11,   0.1,   0,     1,     73.389, -0.32, 1.693, 0.001, 7,     23.118};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmFatorKa", Valores{0.936, -0.3}, viva, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    std::size_t cremalheira = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmAltCabCar", Valores{9.97}, volta2, &cremalheira));
    const std::string caso = listaReplay(*t, volta2.valores);
    ASSERT_EQ(volta2.valores[volta2.inicios[cremalheira]], 9.97) << caso;
    EXPECT_LT(gGeo.gEspessuraCabeca2, 0) << caso;  // the pointed rack tooth
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso));
}

// An opened file whose tip radius is the one the thickness step's "r. máx"
// worked out gets its tick back (the largest radius worked out again for the
// file's thicknesses and roots), with the driven wheel's reference radius of
// the pair, not the 0 of a program just started: a pair of one stage (mn 1,
// rk2 ticked) gone back to the centre distance (6 to 126.425, rk2 moved to
// 0.7492582), opened and gone back to the roots (df2 124.886 to 125.255)
// moves rk2 to 0.7976862 as a walk forward does, no longer keeping the
// file's 0.749 (the radius box shown after the run offered 0 .. 0.749 for
// the walk forward's 0 .. 0.798).
TEST_F(StepsGoneBack, AnOpenedPairGoneBackToTheRootsWorksItsTickedRadiusAsForward)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 2");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{1, 0.9999, 1,     6,     0,     12,    2,     -2e-05, 1,     1,
                                      3, 1,      2,     0,     -0.064, 1.296, 5.87,  6.781, 0.578, 0.935,
                                      0, 1,      3.075, 5.795, 1.571, 1.549, 4,     5};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDistC", Valores{126.425}, viva, volta));
    ASSERT_EQ(gDadosProjeto[155], "0.7492582") << listaReplay(*t, volta.valores);
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1);
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{123.19, 125.255}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosProjeto[155], "0.7976862") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEMostras(*t, volta2, caso));
}

// The rack and pinion's geometry proposes the bearing eccentricity fB from
// d1 and the grade, as the quality step of the other pairs has it do on
// every pass: gone back to the grade (3 to 10), the fB of grade 3 (0.009)
// no longer stays where a walk forward and the file reopened have grade
// 10's 0.038, nor the backlash worked out from it.
TEST_F(StepsGoneBack, RackAndPinionGoneBackToTheGradeProposesItsBearingEccentricity)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{100,   1,     572,     2,     20,    0,     8.56976, 0,     1, 68.316665649414062,
                                      346,   0,     0,       0,     3,     1.662, 1.265,   2.107, 183.778, 1.911,
                                      0,     0,     0,       0,     180.124, 0.085, 1.904, 0.209, 3,     27.97};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_FLOAT_EQ(gDadosAjuste.gExcentricidade, 0.009f);
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmQualidade", Valores{10}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_FLOAT_EQ(gDadosAjuste.gExcentricidade, 0.038f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The rack's root diameter from its root line (the root box's OK) works with
// the rack's virtual teeth of its own helix (z2 2000, pinion 45 degrees,
// rack 42.247 degrees): gone back to the usable tips (0.775 to 0.76), the
// pair's diameters of the calculation before had left z2 / cos^3 of the
// pinion's helix (5656.85 for 4930.49), and the live run held df2 1486.93958
// (record 51 "1486.9396") where a walk forward and the file have
// 1486.93933.
TEST_F(StepsGoneBack, RackRootGoneBackWorksWithTheRacksOwnVirtualTeeth)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{5,     0,     14,    0,     45,    2,     45.00001, 0,     0,     87.24707,
                                      2,     0,     3,     0,     0.27,  1.2,   0.453,    0.209, 5.462, 0.775,
                                      0.132, 0.189, 1,     0,     4.93,  0.48,  0.961,    2.194, 3,     9.97};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDiamUtilCab", Valores{5.462, 0.76}, viva, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosProjeto[51], "1486.9393") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// A rack tip radius that "r. máx" of the thickness step took above its box
// (rk2 1.255 where the radius box offers 0 .. 0), opened: the radius box
// widens to the file's radius and takes it, and the root box gone back to
// shows its limits for it (the rack's root line 1.403 .. 3.628). The file
// written then, root line 2.071, opens (it was refused: the check took only
// the root box's limits for the radius box's upper limit, -1.414 .. 1.684).
TEST_F(StepsGoneBack, AnOpenedRackRadiusAboveItsBoxGoneBackToTheRootsWritesAFileThatOpens)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{14.75, 0,     36,     1,      19.81976, 1,      4.99987, 0,     2,     99.00003,
                                      2,     3,     0,      2,      2.221,    1.439,  -0.071,  -0.194, 19.035, 2.286,
                                      0,     0,     0,      1,      16.797,   2.405,  5.877,   3.497, 12,    24.97};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAngHelice", Valores{2, 45.00001, 0}, viva, volta));
    ASSERT_EQ(gDadosProjeto[155], "1.255") << listaReplay(*t, volta.valores);
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    std::size_t raizes = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{13.487, 2.071}, volta2, &raizes));
    const std::string caso = listaReplay(*t, volta2.valores);
    ASSERT_EQ(volta2.valores[volta2.inicios[raizes] + 1], 2.071) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
}

// A rack tool tip radius of 0 (rk2, record 155 "0"): the junction of the
// fillet and the flank in the rack and pinion's geometry works it as 1e-8
// and leaves it so. Gone back to the thicknesses (0.96 to 0.933, 1.993 to
// 1.75), after the run or after going back to the chamfer (68.31667 to
// 44.99997 degrees) and opening the file, the thickness step's OK once
// recorded the 1e-8 in force ("1E-08" in record 155) where a walk forward,
// which reaches that step before any calculation, records the 0 typed.
TEST_F(StepsGoneBack, RackRadiusOfZeroGoneBackToTheThicknessesRecordsTheZeroTyped)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{14.75, 0,     14,    2,     12,    2,     30,    0,     1,     68.316665649414062,
                                      3,     1,     1,     2,     0.637, 3,     1.058, 1,     7.22,  2.52,
                                      0.201, 0,     0,     0,     4.445, -0.442, 0.96, 1.993, 3,     33.97};
    const Valores espessuras{0.933, 1.75};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmEspessuras", espessuras, viva, volta));
    std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosProjeto[155], "0") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));

    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAngChanfro", Valores{2, 44.99997}, viva, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmEspessuras", espessuras, volta2));
    caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosProjeto[155], "0") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso));
}

// A rack tooth pointed at its tip (sn2 1.281): the geometry takes its tip
// angle as 0.01 and leaves it so. Gone back to the thicknesses (2.682 to
// 2.691, 1.281 to 3.472), the tooth is no longer pointed, and the
// calculation worked its chamfer from that 0.01 (tip chamfer thickness
// 0.992, the sheet's tip angle "00°00'36"") where a walk forward works it
// from the 51 degrees the usable-tip step took (-0.132, "51°00'00"").
TEST_F(StepsGoneBack, RackTipAngleOfAPointedToothGoneBackStartsFromTheUsableTipStep)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{5,      0,     23,    0,     12,    0,     45,    1,     0,     45,
                                      2,      3,     3,     0,     1.493, 3,     0.806, 2.072, 15.962, 5.733,
                                      0,      0.566, 0,     0,     8.349, 2.234, 2.682, 1.281, 3,      15.97};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_EQ(gGeo.gAngCabeca2, 0.01f) << "the rack's tip is pointed";
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", Valores{2.691, 3.472}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(num::generalText(gGeo.gAngCabeca2), gDadosProjeto[10]) << caso;
    EXPECT_NE(volta.folha.find("\"51°00'00\"\""), std::string::npos) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The rack and pinion answered by "Pré&vio" from its first step with a
// radius "r. máx" ticked: the thickness step of the first walk moved the
// ticked radius above the radius box's largest (0) and kept it in its
// record; the box's upper limit is that record, the tick takes it, and its
// deeper cut lifts the root box's lower limit above the root typed, which
// the answer is held to. The known row counts that root alone, and only
// with a radius ticked.
TEST_F(StepsGoneBack, AnsweredRackRootOfATickedRadiusIsHeldToItsBox)
{
    struct Caso {
        std::vector<double> valores;
        const char* campo;
        double digitado, respondido;
    };
    const Caso casos[] = {
        {{14.75, 0, 36, 0, 26.83573, 0, 5, 1, 0, 75.61111, 2, 3, 3, 1, 0.595, -0.595, -0.3, 1, 12.369, 0.744, 0, 0, 1,
          1, 8.822, -0.556, 3.824, 0.001, 8, 57.359},
         "frmDiamPes.df1",
         8.822,
         8.879},
        {{100, 1, 619, 0, 20, 2, 14.52657, 1, 2, 99.00003, 93, 0, 0, 2, 0, 0, -0.3, -0.3, 185.392, -0.559, 0, 0, 0, 1,
          185.391, -2.757, 2.925, 1.521, 3, 49.544},
         "frmDiamPes.df2",
         -2.757,
         -0.753},
    };
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::size_t primeiro = passosDaCaixa(*t).front();
    const std::string oque = "Prévio dá outros valores que os digitados";
    for (const Caso& c : casos) {
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, viva));
        const std::string caso = listaReplay(*t, viva.valores);
        const Corrida p = respondePorPrevio(*t, viva, primeiro);
        ASSERT_TRUE(p.parou.empty()) << caso << "\n" << p.parou;
        ASSERT_EQ(p.nomes, viva.nomes) << caso;
        std::string detalhe;
        for (std::size_t k = 0; k < p.valores.size(); ++k)
            if (p.valores[k] != viva.valores[k]) {
                EXPECT_EQ(p.nomes[k], c.campo) << caso;
                EXPECT_EQ(viva.valores[k], c.digitado) << caso;
                EXPECT_EQ(p.valores[k], c.respondido) << caso;
                EXPECT_EQ(p.ofertas[k].inferior, c.respondido) << caso << ": held to the box's lower limit";
                detalhe += p.nomes[k] + ": typed -> answered\n";
            }
        ASSERT_FALSE(detalhe.empty()) << caso;
        ASSERT_TRUE(raioMaximoMarcado()) << caso;
        const VoltaConhecida* k = conhecida(*t, oque, detalhe);
        ASSERT_NE(k, nullptr) << caso;
        EXPECT_EQ(std::string(k->chave), "jdr 6");
        // Not with another value answered otherwise, nor with no radius ticked.
        EXPECT_EQ(conhecida(*t, oque, detalhe + "frmEspessuras.sn2: typed -> answered\n"), nullptr) << caso;
        gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = 0;
        EXPECT_EQ(conhecida(*t, oque, detalhe), nullptr) << caso;
    }
}


namespace {

// The involutometry's calculation replaces the protuberance height of a
// tangent kind by the one that fits the tip rounding (kind 4, 3 teeth, mn
// 0.2: 1.016 typed, 3.940 worked out). Gone back to the tip radius, the box
// bounded the radius by the worked-out height, 0.280 at most where a walk
// forward and the opening offer 0 (kind 9: 53.026 taken, 50.914 the limit
// forward), and the file so written was refused ("o registro 21 ("0.046")
// deve estar entre 0.000 e 0.000"). The box works from the height the data
// box shows.
TEST_F(StepsGoneBack, TangentProtuberanceTipRadiusGoneBackIsBoundedByTheHeightTyped)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        double novo;
    };
    const Caso casos[] = {
        {4,
         {3, 0.2, 0, 12, 0, 0, 0, 0.314, 0.314, 0.85, 1.477, 0, 19.56208, 1.359, 1, 40.4311, 0.34, 1.016, 0, 14.77514,
          0},
         0.046},
        {9,
         {200, 69.541, 0, 12, 2, 0, 1, 178.881, 109.235, 32.995, 156.467, 2, 12, 0.228, 0, 0, 3.8481, 13.908, 0.113},
         53.026},
    };
    const std::vector<Roteiro> inv = roteirosInv();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(inv, c.opcao);
        ASSERT_NE(t, inv.end());
        Corrida viva, volta;
        std::size_t passo = 0;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, "frmRCrista", Valores{c.novo}, viva, volta, &passo));
        const std::string caso = listaReplay(*t, volta.valores);
        EXPECT_LT(volta.valores[volta.inicios[passo]], c.novo) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

} // namespace

namespace {

// A hob of its own flank angle (45.00013 degrees, the wheel's 12) generates
// on its own pitch circle and leaves it as wheel 1's reference circle. Gone
// back straight to the chamfer start (566 teeth, mn 0.2, helix 45.00013),
// the box worked from that circle: it offered 160.42, where a walk forward
// through the tip step and the opening offer 161.500 only, and the file so
// written was refused ("o registro 8 ("160.42") deve estar entre 161.500 e
// 161.500").
TEST_F(StepsGoneBack, ChamferStartGoneBackAfterAHobOfItsOwnAngleWorksFromTheWheelsCircles)
{
    const std::vector<Roteiro> des = roteirosDes();
    const auto t = roteiroDaOpcao(des, 1);
    ASSERT_NE(t, des.end());
    const std::vector<double> valores{566, 0.2, 0, 12, 1, 45.00013, 0, 45, 0, 0.314, 161.5, 161.5, 161.3, 0.219};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const auto passo = passoDaJanela(*t, "frmDiamCab") + 1;
    ASSERT_LT(passo, t->passos.size());
    ASSERT_EQ(t->passos[passo].janela, "frmDiamCab");
    const Valores novos{160.42};
    const Corrida volta = voltaAoPasso(*t, viva, passo, rng_, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(volta.valores[volta.inicios[passo]], 161.5) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

} // namespace

// The rack and pinion's geometry, like the quality step of the other pairs,
// leaves a pair beyond the tolerance tables no tolerance results of a pass
// before: gone back to the teeth (14 to 532, d1 12362 mm), the profile
// deviations 0.063 and 0.056 and the total deviations 0.08 of the 14 teeth
// stayed live where a walk forward and the file reopened have none.
TEST_F(StepsGoneBack, RackAndPinionBeyondTheToleranceTablesKeepsNoToleranceOfAPassBefore)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{93.592, 1,     14,    0,      23.12712, 2,     4.99995, 0,     2,
                                      68.316665649414062, 4, 3, 3,  2,        3,     -1.174,  -0.3,  1.836,
                                      7.139,  0.354, 0,     0,      0,        0,     5.344,   -1.68, 2.207,
                                      0.036,  12,    186.97};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_GT(gDadosTol.gFf1, 0.0f);  // within the tables
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmLargCont", Valores{532}, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_EQ(volta.valores[volta.inicios[passo]], 532) << caso;
    EXPECT_EQ(gDadosTol.gFf1, 0.0f) << caso;
    EXPECT_EQ(gDadosTol.gDesvioFormaPerfil1, 0.0f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The rack's usable-tip box of the rack and pinion works its chamfer scan
// with the rack's virtual teeth of its own helix (z2 2000, rack 0 degrees,
// pinion 45): gone back to the usable tips, the pair's diameters of the
// calculation before had left z2 / cos^3 of the pinion's helix (5656.85),
// and the box offered the rack height 4.869 .. 4.912 and took 4.869, where a
// walk forward offers 4.912 .. 4.912; the file written then did not open
// (record 142 "4.869").
TEST_F(StepsGoneBack, RackUsableTipGoneBackWorksWithTheRacksOwnVirtualTeeth)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{5,     0,     23,    2,     12,    2,     45.00001, 1,     1,     44.99987,
                                      3,     3,     3,     0,     3,     1.238, -0.085,   3.458, 16.453, 4.912,
                                      1.015, 0.856, 0,     0,     8.734, 1.026, 2.769,    0.202, 12,    12.97};
    Corrida viva, volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDiamUtilCab", Valores{16.453, 4.869}, viva, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(volta.valores[volta.inicios[passo] + 1], 4.912) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// A tool tip radius of 0 (wheel 1's, record 154 "0") the opening's fillet
// takes as 0.001: the radius box of the opened file took the 0 its record
// keeps, so a pair of one stage gone back to the centre distance (7.2 to
// 8.671), opened and gone back to the roots (df1 6.649 to 8.129) tests and
// records rk1 0 as a walk forward does: no longer the root box's df1
// limits 6.591 .. 8.129 for the walk forward's 6.584 .. 8.129, record 154
// "0.001" and the printed radius 0.001.
TEST_F(StepsGoneBack, AnOpenedPairOfRadiusZeroGoneBackToTheRootsTestsTheRadiusRecorded)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 2");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{2,      1,     0.2,   7.2,   2,     12,    2,     33.86518, 0,     1,
                                      3,      3,     0,     0,     -0.116, 0.936, 7.331, 7.72,     0,     0.151,
                                      0,      0,     6.649, 7.002, 0.287, 0.459, 7.07,  5};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDistC", Valores{8.671}, viva, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{8.129, 8.422}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosProjeto[154], "0") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEMostras(*t, volta2, caso));
}

// A pair of kind 2 with "r. máx" ticked gone back holds values a walk
// forward holds otherwise only by the radius box's rule, and only in the
// fields that rule gives:
// - gone back to the module (19.579 to 0.2), the radius box offers up to
//   the radius of its record (rk1 30.535, the thickness step's for the
//   tick; rk2 3.9, as typed) and keeps the 18.24 and 3.9 typed, where a
//   walk forward holds them to 0.35 and 0.388; the tick, the root step and
//   the thickness step then leave both runs alike;
// - gone back to the centre distance (47.2 to 20.871), opened (rk2
//   0.0895104 of the thickness step, ticked again) and gone back to the
//   roots, the root box reads that radius (df2 20.493 .. 21.016) and takes
//   the 20.649 a walk forward, whose tick takes rk2 0.22, holds to 20.944.
TEST_F(StepsGoneBack, APairsTickedRadiusGoneBackIsHeldOnlyByTheRadiusBoxsRule)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar(), sistemas = roteirosJDRSistemas();
    const auto t = roteiroDe(jdr, "jdr 2");
    const auto epiciclo = roteiroDaOpcao(sistemas, 4);
    ASSERT_NE(t, jdr.end());
    ASSERT_NE(epiciclo, sistemas.end());
    const std::string oque = "a caminhada adiante segura os valores de outro modo";
    const std::size_t raios = passoDaJanela(*t, "frmRaiosCristas"), pes = passoDaJanela(*t, "frmDiamPes");
    ASSERT_LT(pes, t->passos.size());
    {
        const std::vector<double> valores{2,        1,     19.579, 3509.037, 2,        45.00001, 0,      45,
                                          0,        9,     0,      3,        0,        1,        -0.193, -0.114,
                                          3487.604, 3518.368, 18.24, 3.9,    1,        0,        3487.603, 3505.676,
                                          35.016,   37.098, 979,   7};
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmmodnorm", Valores{0.2}, viva, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        const std::size_t rk1 = volta.inicios[raios], rk2 = rk1 + 1;
        EXPECT_EQ(num::formatMask(volta.ofertas[rk1].superior, "0.000"), "30.535") << caso;
        EXPECT_EQ(num::formatMask(volta.ofertas[rk2].superior, "0.000"), "3.900") << caso;
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
        std::mt19937_64 rng(1);
        const Corrida adiante = andaComoOGerador(*t, rng, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
        EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
        const std::string d = seguradosDeOutroModo(*t, volta, adiante);
        EXPECT_EQ(d, "frmRaiosCristas.rk1: 18.24 -> 0.35\nfrmRaiosCristas.rk2: 3.9 -> 0.388\n");
        const VoltaConhecida* k = conhecida(*t, oque, d);
        ASSERT_NE(k, nullptr);
        EXPECT_NE(std::string(k->motivo).find("caixa de raios"), std::string::npos) << k->motivo;
        // Not with a value the rule leaves as a walk forward, nor in another
        // kind's case, nor without a tick.
        EXPECT_EQ(conhecida(*t, oque, d + "frmEspessuras.sn1: 0.279 -> 0.278\n"), nullptr);
        EXPECT_EQ(conhecida(*epiciclo, oque, d), nullptr);
        gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = 0;
        EXPECT_EQ(conhecida(*t, oque, d), nullptr);
    }
    const std::vector<double> valores{2,     1,      0.2,    47.2,  1,     20.523, 0,      45,     1,      1,
                                      0,     1,      1,      1,     -0.159, -0.081, 46.92, 47.327, 0,      0,
                                      0,     1,      46.154, 47.326, 0.302, 0.748,  0.889, 3};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDistC", Valores{20.871}, viva, volta));
    ASSERT_EQ(gDadosProjeto[155], "0.0895104") << listaReplay(*t, volta.valores);
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{20.278, 20.649}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    const std::size_t df2 = volta2.inicios[pes] + 1;
    EXPECT_EQ(num::formatMask(volta2.ofertas[df2].inferior, "0.000"), "20.493") << caso;
    ASSERT_EQ(volta2.valores[df2], 20.649) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
    std::mt19937_64 rng(1);
    const Corrida adiante = andaComoOGerador(*t, rng, &volta2.valores);
    ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
    EXPECT_EQ(num::formatMask(adiante.ofertas[df2].inferior, "0.000"), "20.944") << caso;
    const std::string d = seguradosDeOutroModo(*t, volta2, adiante);
    EXPECT_EQ(d, "frmDiamPes.df2: 20.649 -> 20.944\n");
    const VoltaConhecida* k = conhecida(*t, oque, d);
    ASSERT_NE(k, nullptr);
    EXPECT_NE(std::string(k->motivo).find("caixa dos pés"), std::string::npos) << k->motivo;
    EXPECT_EQ(conhecida(*t, oque, d + "frmRaiosCristas.rk2: 0.1 -> 0.22\n"), nullptr);
    EXPECT_EQ(conhecida(*epiciclo, oque, d), nullptr);
}

// A variator's pair whose tool tip radius rk2 is 0 (record 155 "0", wheel 2
// of 15 teeth), the fillet of its calculation followed, so 0.001 in force,
// gone back to the second group's pressure angle (12 to 20 degrees): the
// largest rk2 its roots allow is then 0 as well, and the opening, which puts
// back the largest radius where the record holds its text, put the 0 back
// over the 0.001 its calculation had left. The file printed rk2 "0.000"
// where the live run and a walk forward print "0.001".
TEST_F(StepsGoneBack, AnOpenedVariatorWithRadiusZeroKeepsTheRadiusItsFilletTook)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    // The two types' cases differ in one value.
    struct Caso {
        const char* chave;
        double valor18;
    };
    for (const Caso c : {Caso{"jdr 5 (variador 2x2)", 5}, Caso{"jdr 5 (variador 2x3)", 1}}) {
        const auto t = roteiroDe(jdr, c.chave);
        ASSERT_NE(t, jdr.end()) << c.chave;
        std::vector<double> valores{4,      0,     1750,  7000,   70,    1,     2,     45.00001, 0,     12,
                                    1,      -0.00013, 2,  45.00001, 3563.818, 50.912, 1, 4,     0,     3,
                                    3,      0,     0,     1,      2.082, 1.664, 84.64, 24.541,   0.492, 0,
                                    0,      0,     76.783, 16.717, 1.211, 1.81, 4.443, 9};
        valores[18] = c.valor18;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
        // The second of the groups' pressure-angle steps.
        const std::size_t primeira = passoDaJanela(*t, "frmAngPressao");
        ASSERT_LT(primeira + 1, t->passos.size());
        ASSERT_EQ(t->passos[primeira + 1].janela, "frmAngPressao");
        const Valores novos{0, 20};
        const Corrida volta = voltaAoPasso(*t, viva, primeira + 1, rng_, &novos);
        ASSERT_TRUE(volta.parou.empty()) << volta.parou;
        const std::string caso = chaveDe(*t) + " " + listaReplay(*t, volta.valores);
        ASSERT_EQ(gDadosProjeto[155], "0") << caso;
        EXPECT_EQ(gPerfilRef.gRaioCrista2, 0.001f) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The load capacity's centre-distance step gives the grade typed there the
// tolerance proposals of its own, as a first pass does: the thickness series
// and the js grade of the centre distance the tolerance results of the pass
// before selected by default for the grade before follow the grade typed
// anew. A pair of 24/80 teeth worked at grade 3 (series 24, js 6 of the "Aa"
// list) gone back to the centre distance at grade 12:
// - (3 linhas) a 254.544: the live run kept series 24 of each wheel (Tsn 25
//   and 40, W 91.179 for 91.126), where a walk forward and the file reopened
//   propose 27;
// - (1 linha) a 8397.26, mn 70, beyond the tolerance tables: the live run
//   kept js 6 (+-0.046) of the "Aa" entry of the pass before, where a walk
//   forward and the file reopened give js 9 of grade 12 (+-0.183).
TEST_F(StepsGoneBack, CentreDistanceGoneBackToAnotherGradeProposesItsOwnTolerances)
{
    struct Caso {
        const char* chave;
        std::vector<double> antes, depois;
        int serie;              // the thickness series after (0: none, beyond the tables)
        const char* aa;         // the allowance Aa of js 9 at the distance after
        bool adianteDigitaIgual;  // the walk forward takes the values of the run gone back
    };
    const Caso casos[] = {
        {"ccc 0 (3 linhas)",
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 86, 6988.6, 2053.09, 13, 33586.3,
          1550.44, 1, 0, 7, 2, 1, 0, 0, 140, 1, 0, 58, 37, 194, 260, 481, 1, 45.00013, 24, 0, 0, 1, 5135.759, 3, 6, 0,
          -0.091, 0.765, 0.6, 0, 0, 1, 1, 1758.804, 8427.166, 31.691, 15.254, 5.8, 701.144, 720, 1, 1, 770, 0,
          1832.3, 1, 1832.3, 8267, 3, 50, 25443, -1, 4, 1, 30, 342587, 1},
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 86, 6988.6, 2053.09, 13, 33586.3,
          1550.44, 1, 0, 7, 2, 1, 0, 0, 140, 1, 0, 58, 37, 194, 260, 481, 1, 45.00013, 24, 0, 0, 1, 254.544, 12, 3, 0,
          -0.091, 0.713, 0.6, 0, 0, 1, 1, 60.968, 383.232, 32.971, 1.379, 5.8, 701.144, 720, 1, 1, 770, 0, 125.8, 1,
          125.8, 211, 3, 50, 25443, -1, 40, 1, 30, 342587, 1},
         27, "0.064", true},
        {"ccc 0 (1 linha)",
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 100, 8, 0, 0, 1, 1, 0, 60, 0, 0, 140,
          1376, 177, 1100, 1050, 2, 12, 70, 0, 45, 0, 1042.86, 3, 0, 1, 149.8, -0.3, 2.259, 18.62, 0, 1, 0, 318.604,
          1432.14, 173.308, 74.066, 2100, 2100, 2100, 1, 7, 7735, 185, 33.26, 0, 33.26, 907.299, 10, 50, 32, -1, 1,
          320, 286, 500, 7},
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 100, 8, 0, 0, 1, 1, 0, 60, 0, 0, 140,
          1376, 177, 1100, 1050, 2, 12, 70, 0, 45, 0, 8397.26, 12, 0, 1, 149.8, -0.3, 2.259, 18.62, 0, 1, 0, 3193.652,
          12722.897, 173.308, 102.945, 2100, 2100, 2100, 1, 7, 7735, 185, 320.76, 0, 320.76, 907.299, 10, 50, 32, -1,
          40, 320, 286, 500, 7},
         0, "0.183", false},
    };
    const std::vector<Roteiro> ccc = roteirosCCC();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(ccc, c.chave);
        ASSERT_NE(t, ccc.end()) << c.chave;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.antes, viva));
        // The sheet of grade 3 selected the tolerance results of its grade.
        ASSERT_EQ(gDadosTol.gSerieAaManual, -1) << c.chave;
        ASSERT_EQ(gDadosTol.gClasseIso, 6) << c.chave;
        ASSERT_EQ(gDadosTol.gClasseTolerancia1, 24) << c.chave;
        const auto passo = passoDaJanela(*t, "frmDistCent");
        ASSERT_LT(passo, t->passos.size());
        const std::size_t fim = passo + 1 < viva.inicios.size() ? viva.inicios[passo + 1] : c.depois.size();
        const Valores novos(c.depois.begin() + static_cast<std::ptrdiff_t>(viva.inicios[passo]),
                            c.depois.begin() + static_cast<std::ptrdiff_t>(fim));
        const Corrida volta = voltaAoPasso(*t, viva, passo, rng_, &novos);
        ASSERT_TRUE(volta.parou.empty()) << volta.parou;
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_EQ(volta.valores, c.depois) << caso;
        EXPECT_EQ(gDadosTol.gClasseIso, 9) << caso;
        EXPECT_EQ(num::formatMask(gDadosAjuste.gAfastDistCentros, "#0.000"), c.aa) << caso;
        EXPECT_EQ(gDadosTol.gClasseTolerancia1, c.serie) << caso;
        EXPECT_EQ(gDadosTol.gClasseTolerancia2, c.serie) << caso;
        if (c.adianteDigitaIgual) {
            ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
            continue;
        }
        // The teeth step of a walk forward holds its ratio otherwise (the
        // ratio of the pass before stays in the live run): the grade and
        // allowance of the distance are still those of the walk forward.
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
        std::mt19937_64 outro(1);
        const Corrida adiante = andaComoOGerador(*t, outro, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
        EXPECT_EQ(gDadosTol.gClasseIso, 9) << caso;
        EXPECT_EQ(num::formatMask(gDadosAjuste.gAfastDistCentros, "#0.000"), c.aa) << caso;
    }
}
