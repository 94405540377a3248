// The search of the fillet junction against the walk it replaces (tests/
// support/FilletJunctionReference.h): over a table of wheels, from a pinion
// of 8 teeth to the rack of a rack and pinion, in the transverse section of
// the wheel and in the normal section of its virtual spur wheel, with the
// tool's dedendum and tip radius and the profile shifts of practice, both
// give the same outcome and the same shown digits: the junction diameter and
// the radius where the search ends, to the thousandth of a millimetre as the
// windows and sheets show them (in single precision, as the program keeps
// them), and for a rack its distance from the reference line as the
// imaginary plane window shows it (the window shows it for the rack alone).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "core/math/FilletJunction.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/FilletJunctionReference.h"
#include "support/Recording.h"

namespace zarv {
namespace {

constexpr double kGrauFilletJunctionTable = 3.141592654 / 180;

struct CasoFilletJunctionTable {
    double sn, sa, r, hC, z, rf, rho, ra, pt, alfa;
    float alfaT;
    int16_t z1;  // gNumDentes1: the transverse section when z equals it
};

std::string mmFilletJunctionTable(double v) { return num::formatMask(static_cast<float>(v), "####0.000"); }

struct SaidaFilletJunctionTable {
    bool convergiu;
    std::string rc, dJ, linhaReferencia;
};

template <class Busca>
SaidaFilletJunctionTable rodaFilletJunctionTable(const CasoFilletJunctionTable& c, Busca busca)
{
    gModulo = "jdr";
    gGeo.gNumDentes1 = c.z1;
    gGeo.gNumDentes2 = 0;
    gGeo.gAnguloPressaoT = c.alfaT;
    const math::JuncaoPerfil j = busca(c.sn, c.sa, c.r, c.hC, c.z, c.rf, c.rho, c.ra, c.pt, c.alfa);
    // The rack's column of the imaginary plane: (dJ - d) / 2 in single precision.
    const float dJ = static_cast<float>(j.dJ), d = static_cast<float>(2 * c.r);
    return {j.convergiu, mmFilletJunctionTable(j.rc), mmFilletJunctionTable(j.dJ), num::formatMask((dJ - d) / 2, "####0.000")};
}

// A wheel of z teeth cut by the basic rack: dedendum hfP and tip radius rho
// (both x mn), shift x; its transverse section (z1 = z) or the normal section
// of its virtual wheel (z / cos^3 beta).
CasoFilletJunctionTable casoFilletJunctionTable(int z, double mn, double alfaGraus, double betaGraus, double x, double hfP, double rho, bool transversal,
          double sa = 0, double pt = 0)
{
    const double alfa = alfaGraus * kGrauFilletJunctionTable, beta = betaGraus * kGrauFilletJunctionTable;
    const double zv = transversal ? z : z / std::pow(std::cos(beta), 3);
    const double r = transversal ? mn * z / std::cos(beta) / 2 : mn * zv / 2;
    const double hf = (hfP - x) * mn;
    CasoFilletJunctionTable c;
    c.sn = mn * (3.141592654 / 2 + 2 * x * std::tan(alfa));
    c.sa = sa;
    c.r = r;
    c.hC = hf - rho * mn;
    c.z = zv;
    c.rf = r - hf;
    c.rho = rho * mn;
    c.ra = r + (1 + x) * mn;
    c.pt = pt;
    c.alfa = alfa;
    c.alfaT = static_cast<float>(std::atan(std::tan(alfa) / std::cos(beta)));
    c.z1 = static_cast<int16_t>(transversal ? z : 1);
    return c;
}

TEST(FilletJunctionTable, SameShownDigitsAsTheWalk)
{
    test::TestEnvironment env;
    int casos = 0, rapidos = 0;
    double antigo = 0, novo = 0;
    const auto compara = [&](const CasoFilletJunctionTable& c, const std::string& nome, bool cremalheira) {
        SCOPED_TRACE(nome);
        const auto t0 = std::chrono::steady_clock::now();
        const SaidaFilletJunctionTable a = rodaFilletJunctionTable(c, test::iteraPontoPerfilReferencia);
        const auto t1 = std::chrono::steady_clock::now();
        const SaidaFilletJunctionTable b = rodaFilletJunctionTable(c, math::iteraPontoPerfil);
        const auto t2 = std::chrono::steady_clock::now();
        antigo += std::chrono::duration<double>(t1 - t0).count();
        novo += std::chrono::duration<double>(t2 - t1).count();
        EXPECT_EQ(b.convergiu, a.convergiu);
        EXPECT_EQ(b.dJ, a.dJ);
        EXPECT_EQ(b.rc, a.rc);
        if (cremalheira) {
            EXPECT_EQ(b.linhaReferencia, a.linhaReferencia);
        }
        ++casos;
    };
    // Pinions and wheels: every combination, taken with a stride so that the
    // table stays short and still varies every column.
    const int dentes[] = {8, 12, 17, 24, 35, 50, 80, 130, 300};
    const double modulos[] = {1, 2.5, 6};
    const double angulos[] = {17.5, 20, 25};
    const double helices[] = {0, 15, 30};
    const double deslocamentos[] = {-0.2, 0, 0.4, 0.8};
    const double raios[] = {0.25, 0.38};
    int k = 0;
    for (int z : dentes)
        for (double mn : modulos)
            for (double a : angulos)
                for (double b : helices)
                    for (double x : deslocamentos)
                        for (double rho : raios)
                            for (bool t : {true, false}) {
                                if (k++ % 5 != 0 || (x > 0.5 && z > 50))
                                    continue;
                                const std::string nome = "z " + std::to_string(z) + " mn " + std::to_string(mn) +
                                                         " a " + std::to_string(a) + " b " + std::to_string(b) +
                                                         " x " + std::to_string(x) + " rho " + std::to_string(rho) +
                                                         (t ? " transverse" : " normal");
                                compara(casoFilletJunctionTable(z, mn, a, b, x, 1.25, rho, t, k % 7 == 0 ? 0.05 : 0,
                                             k % 11 == 0 ? 0.1 : 0),
                                        nome, false);
                                rapidos += z <= 50;
                            }
    // Racks of a rack and pinion: 2000 teeth (the rack of the imaginary plane),
    // module 2 to 4, 15 and 20 degrees of helix, both sections.
    for (double mn : {2.0, 4.0})
        for (double b : {15.0, 20.0})
            for (double x : {0.0, 0.1})
                for (bool t : {true, false})
                    compara(casoFilletJunctionTable(2000, mn, 20, b, x, 1.25, 0.38, t),
                            "rack mn " + std::to_string(mn) + " b " + std::to_string(b) + " x " + std::to_string(x) +
                                (t ? " transverse" : " normal"),
                            true);
    EXPECT_GT(casos, 300);
    EXPECT_GT(rapidos, 100);
    // Side by side (information only: the benchmark measures).
    std::printf("[ fillet    ] %d cases: walk %.0f ms, search %.0f ms\n", casos, 1000 * antigo, 1000 * novo);
}

// Where the search is the walk itself, it is so to the last bit: the
// outcome, the passes and the working values of its last pass. A walk that
// starts near its end (within its first passes), and a search that finds no
// junction (a tip radius far too large: bounded, the pass nearest to it,
// after a million passes).
struct ValoresFilletJunctionTable {
    double rc, dJ, r8, aux;
    float rol, perfil, perfil2;
    int64_t passos;
    bool convergiu;
};

template <class Busca>
ValoresFilletJunctionTable valoresFilletJunctionTable(const CasoFilletJunctionTable& c, Busca busca)
{
    gModulo = "jdr";
    gGeo.gNumDentes1 = c.z1;
    gGeo.gAnguloPressaoT = c.alfaT;
    const math::JuncaoPerfil j = busca(c.sn, c.sa, c.r, c.hC, c.z, c.rf, c.rho, c.ra, c.pt, c.alfa);
    const auto& d = gDadosDes;
    return ValoresFilletJunctionTable{j.rc, j.dJ, d.gIndiceR8, d.gAuxPerfilR8, d.gAnguloRolamento, d.gAnguloPerfil, d.gAnguloPerfil2,
                   j.passos, j.convergiu};
}

void mesmos(const CasoFilletJunctionTable& c)
{
    const ValoresFilletJunctionTable a = valoresFilletJunctionTable(c, test::iteraPontoPerfilReferencia);
    const ValoresFilletJunctionTable b = valoresFilletJunctionTable(c, math::iteraPontoPerfil);
    EXPECT_EQ(b.rc, a.rc);
    EXPECT_EQ(b.dJ, a.dJ);
    EXPECT_EQ(b.r8, a.r8);
    EXPECT_EQ(b.aux, a.aux);
    EXPECT_EQ(b.rol, a.rol);
    EXPECT_EQ(b.perfil, a.perfil);
    EXPECT_EQ(b.perfil2, a.perfil2);
    EXPECT_EQ(b.passos, a.passos);
    EXPECT_EQ(b.convergiu, a.convergiu);
}

TEST(FilletJunctionTable, WhereTheSearchIsTheWalkItIsSoToTheLastBit)
{
    test::TestEnvironment env;
    CasoFilletJunctionTable c = casoFilletJunctionTable(20, 2, 20, 0, 0, 1.25, 0.38, true);
    const ValoresFilletJunctionTable fim = valoresFilletJunctionTable(c, test::iteraPontoPerfilReferencia);
    ASSERT_TRUE(fim.convergiu);
    c.ra = fim.rc + 3e-6;  // a few passes from the end
    {
        SCOPED_TRACE("a walk of a few passes");
        const ValoresFilletJunctionTable curta = valoresFilletJunctionTable(c, test::iteraPontoPerfilReferencia);
        EXPECT_LT(curta.passos, 24);
        mesmos(c);
    }
    {
        SCOPED_TRACE("no junction");
        // z 20, mn 2, 20 degrees, a tip radius of 6 mm, the walk from 19 mm.
        const CasoFilletJunctionTable sem{3.141592654, 0, 20, 1.74, 20, 17.5, 6.0, 19, 0, 0.3490659, 0.3490659f, 20};
        EXPECT_FALSE(valoresFilletJunctionTable(sem, test::iteraPontoPerfilReferencia).convergiu);
        mesmos(sem);
    }
}

// The rack of a rack and pinion: the walk takes tens of thousands of passes;
// the search a few hundred, and ends on the same digits.
TEST(FilletJunctionTable, TheRackTakesFewPasses)
{
    test::TestEnvironment env;
    const CasoFilletJunctionTable c = casoFilletJunctionTable(2000, 2, 20, 15, 0, 1.25, 0.38, false);
    gModulo = "jdr";
    gGeo.gNumDentes1 = c.z1;
    gGeo.gAnguloPressaoT = c.alfaT;
    const math::JuncaoPerfil a =
        test::iteraPontoPerfilReferencia(c.sn, c.sa, c.r, c.hC, c.z, c.rf, c.rho, c.ra, c.pt, c.alfa);
    const math::JuncaoPerfil b = math::iteraPontoPerfil(c.sn, c.sa, c.r, c.hC, c.z, c.rf, c.rho, c.ra, c.pt, c.alfa);
    EXPECT_TRUE(a.convergiu);
    EXPECT_TRUE(b.convergiu);
    EXPECT_GT(a.passos, 20000);
    EXPECT_LT(b.passos, a.passos / 20);
    EXPECT_EQ(mmFilletJunctionTable(b.dJ), mmFilletJunctionTable(a.dJ));
}

} // namespace
} // namespace zarv
