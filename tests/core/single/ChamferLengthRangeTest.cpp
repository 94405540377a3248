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
    ASSERT_GT(limites.superior, limites.inferior);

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
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Rows, ChamferLengthRange, ::testing::ValuesIn(casosChanfro()),
                         [](const ::testing::TestParamInfo<CasoChanfro>& i) {
                             std::ostringstream o;
                             o << "z" << static_cast<long>(i.param.roda.z) << "_";
                             if (i.param.valor >= 0)
                                 o << "valor" << std::lround(i.param.valor * 10000);
                             else
                                 o << "fracao" << std::lround(i.param.fracao * 100);
                             return o.str();
                         });

} // namespace
