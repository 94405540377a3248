// The chamfer length of the diameter module's option "Diâmetro de início do
// chanfro de cabeça" takes every value between the limits its dialog shows:
// each row walks the module's dialogs as a user answers them (the wheel's
// values typed, then the chamfer length at a point of the range the dialog
// shows: its lower limit, its upper limit and points between) and the
// result window shows the chamfer start.
//
// The wheels: 694 teeth with what the dialogs suggest after them (mn 1,
// spur, 20 degrees, no shift, tip 696, chamfer angle 55 degrees; shown
// 0 .. 0.690; 0.2069, typed 0.207 here with the three decimals the limits
// show, was refused there), 1093 teeth the same way (tip 1095),
// a small wheel (20 teeth, mn 3, tip 66, 60 degrees; 0 .. 1.718), 100 teeth
// mn 2 with its tip 200 at 45 degrees (0 .. 3.186), and the widest tip a
// generated walk met (1701 teeth, mn 12.969, 12 degrees, tip 22086.207,
// 51 degrees; 0 .. 11.548).
//
// Then shallow teeth, whose tip lies at or just above the base circle (a
// shift far below zero, few teeth): a chamfer longer than the one that
// starts on the base circle starts where the flank has no involute, and the
// chamfer start has no roll length. 80 teeth, mn 0.2, 12 degrees, x -1.723,
// tip 15.711 over the base circle 15.650, 56.2 degrees: shown 0 .. 0.128,
// where every length above 0 failed (0.05 leaves dNk 15.66 and its lower
// value 15.64 inside the circle); now 0 .. 0.055. And walks a seeded sweep
// of the option's dialogs met (each value drawn from what its dialog shows,
// typed in the formats drawn), among them 3 teeth, x -0.955, whose tip box
// showed 2.788 as its lower limit over the base circle 2.78834 (now 2.789).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/StepScripts.h"

using namespace zarv;
using namespace zarv::test::roteiros;

namespace {

struct RodaChanfro {
    double z, mn, alfa, x, da, chanfro;  // degrees for the angles
    // The values of the steps before the length as a walk typed them (the
    // angles in the formats it drew); empty: the values above, in degrees.
    std::vector<double> digitados = {};
};

struct CasoChanfro {
    RodaChanfro roda;
    // Where in the range shown: lower + fracao (upper - lower); `valor`, when
    // not negative, is typed as it is instead.
    double fracao;
    double valor = -1;
};

std::ostream& operator<<(std::ostream& o, const CasoChanfro& c)
{
    o << "z " << c.roda.z << ", mn " << c.roda.mn << ", alfa " << c.roda.alfa << ", x " << c.roda.x << ", da "
      << c.roda.da << ", chanfro " << c.roda.chanfro << " graus; ";
    if (c.valor >= 0)
        return o << "comprimento " << c.valor;
    return o << "comprimento na fração " << c.fracao << " dos limites";
}

// The values the option's steps take: z1; mn; helix format, angle, hand;
// pressure-angle format, angle; x1; da; chamfer-angle format, angle; length.
std::vector<double> valoresChanfro(const RodaChanfro& r, double comprimento)
{
    if (!r.digitados.empty()) {
        std::vector<double> v = r.digitados;
        v.push_back(comprimento);
        return v;
    }
    return {r.z, r.mn, 0, 0, 0, 0, r.alfa, r.x, r.da, 0, r.chanfro, comprimento};
}

class ChamferLengthRange : public ::testing::TestWithParam<CasoChanfro> {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;
};

TEST_P(ChamferLengthRange, TheResultShowsTheChamferStart)
{
    const CasoChanfro& c = GetParam();
    const Roteiro t = roteirosDiametros()[8];
    ASSERT_EQ(t.passos.size(), 8u);
    std::vector<double> valores = valoresChanfro(c.roda, 0);

    // The limits the length's dialog shows after the wheel's values.
    std::mt19937_64 rng(1);
    const Corrida primeira = andaComoOGerador(t, rng, &valores);
    ASSERT_EQ(primeira.parou, "");
    ASSERT_EQ(primeira.valores, valores) << "the wheel's values left their dialogs' limits";
    const Oferta& limites = primeira.ofertas.back();
    ASSERT_GE(limites.superior, limites.inferior);
    // The tip box takes no tip inside the base circle, as its lower limit
    // shows it.
    const double db = gGeo.gDiamRef1 * std::cos(static_cast<double>(gGeo.gAnguloPressaoT));
    EXPECT_GE(primeira.ofertas[8].inferior, db) << "the tip box's lower limit lies inside the base circle";

    const double comprimento =
        c.valor >= 0 ? c.valor
                     : num::roundDecimals(limites.inferior + c.fracao * (limites.superior - limites.inferior), 3);
    ASSERT_GE(comprimento, limites.inferior);
    ASSERT_LE(comprimento, limites.superior);
    valores.back() = comprimento;
    std::mt19937_64 rng2(1);
    const Corrida r = andaComoOGerador(t, rng2, &valores);
    ASSERT_EQ(r.parou, "");
    ASSERT_EQ(r.valores, valores);
    EXPECT_FALSE(r.semResultado) << "typed " << comprimento << " within " << limites.inferior << " .. "
                                 << limites.superior << "; the window shows: " << r.tela;
    // The chamfer start lies on the flank below the tip, at most one
    // chamfer length (radially) below it.
    const double dNk = gGeo.gDiamUtilCab1;
    EXPECT_LE(dNk, c.roda.da + 0.005);
    EXPECT_GE(dNk, c.roda.da - 2 * comprimento - 0.02);
    // On or above the base circle, to its two decimals.
    EXPECT_GE(dNk, db - 0.005);
    EXPECT_NE(r.tela.find("dNk Sup"), std::string::npos) << r.tela;
}

std::vector<CasoChanfro> casosChanfro()
{
    const RodaChanfro rodas[] = {
        {694, 1, 20, 0, 696, 55},
        {1093, 1, 20, 0, 1095, 55},
        {20, 3, 20, 0, 66, 60},
        {100, 2, 20, 0, 200, 45},
        {1701, 12.969, 12, 0, 22086.207, 51},
    };
    std::vector<CasoChanfro> casos;
    for (const RodaChanfro& r : rodas)
        for (double f : {0.0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0})
            casos.push_back({r, f});
    casos.push_back({rodas[0], 0, 0.207});
    casos.push_back({rodas[0], 0, 0.2});
    // Shallow teeth: the example typed in degrees, then walks of the sweep
    // (seeds 80, 126, 212 and 481 of the option's walks).
    const RodaChanfro rasas[] = {
        {80, 0.2, 12, -1.723, 15.711, 56.2},
        {3, 1, 21.6515, -0.955, 2.789, 51.40619, {3, 1, 0, 0, 1, 2, 21.6515, -0.955, 2.789, 2, 51.40619}},
        {3, 0.2, 32.22093, -1.387, 0.667, 45.00001, {3, 0.2, 0, 45, 1, 0, 32.22093, -1.387, 0.667, 2, 45.00001}},
        {3, 27.971, 20, -1.084, 112.773, 55, {3, 27.971, 1, 45.00013, 1, 0, 20, -1.084, 112.773, 0, 55}},
        {197, 38.553, 11.99987, -3, 7428.974, 66.67195,
         {197, 38.553, 1, -0.00013, 1, 1, 11.99987, -3, 7428.974, 0, 66.67195}},
    };
    for (const RodaChanfro& r : rasas)
        for (double f : {0.0, 0.5, 0.9, 1.0})
            casos.push_back({r, f});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Rows, ChamferLengthRange, ::testing::ValuesIn(casosChanfro()),
                         [](const ::testing::TestParamInfo<CasoChanfro>& i) {
                             std::ostringstream o;
                             o << "z" << static_cast<long>(i.param.roda.z) << "_";
                             if (i.param.roda.x != 0)
                                 o << "x" << std::lround(-i.param.roda.x * 1000) << "_mn"
                                   << std::lround(i.param.roda.mn * 1000) << "_";
                             if (i.param.valor >= 0)
                                 o << "valor" << std::lround(i.param.valor * 10000);
                             else
                                 o << "fracao" << std::lround(i.param.fracao * 100);
                             return o.str();
                         });

} // namespace
