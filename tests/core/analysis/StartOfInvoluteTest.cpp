// One gear, one tool, two windows: z 24, mn 3, x 0.4, cut by the basic rack
// of addendum 3.75 and tip radius 0.6. The involutometry's "do início da
// evolvente - fresado" is the scan of its notable points: where the fillet
// of the tool's tip radius meets the involute, the hand value of generation
// by that rack within its scan's step. The analysis sheet's "Diâmetro de
// início da evolvente" (du) is the junction walk of the profile generation
// (sIteraPontoPerfil), whose tool half-width at the tip line takes the
// rounding's share as rk tan((pi - 2 tan at) / 4): a point of the fillet
// higher up, 69.017 for this gear. Each window keeps its own routine; the
// test holds both, so neither drifts unnoticed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/analysis/AnalysisInputs.h"
#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/involutometry/InvolutometryProfile.h"
#include "core/involutometry/NotablePoints.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"
#include "support/InvolutometryGear.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::analysis;

namespace {

constexpr double kPiStartOfInvolute = 3.141592654;
constexpr int kZ = 24;
constexpr double kMStartOfInvolute = 3, kX = 0.4, kHk = 3.75, kRk = 0.6;
const double kAlfa = 20 * kPiStartOfInvolute / 180;

double invStartOfInvolute(double a) { return std::tan(a) - a; }

// Generation by the rack: the straight flank ends rk (1 - sin a) above the
// tool's tip line; that point meets the gear on the line of action at the
// height hk - rk (1 - sin a) - x m below the rolling line.
double duDaCremalheira()
{
    const double r = kZ * kMStartOfInvolute / 2, rb = r * std::cos(kAlfa);
    const double t = (kHk - kRk * (1 - std::sin(kAlfa)) - kX * kMStartOfInvolute) / std::sin(kAlfa);
    return 2 * std::hypot(rb, r * std::sin(kAlfa) - t);
}

double vaoStartOfInvolute(int k, double sn) { return std::cos(kAlfa) * kMStartOfInvolute * (kZ * invStartOfInvolute(kAlfa) + (k - 1) * kPiStartOfInvolute + sn / kMStartOfInvolute); }

} // namespace

TEST(StartOfInvolute, EachWindowByItsOwnRoutine)
{
    test::TestEnvironment env;
    const double du = duDaCremalheira();
    EXPECT_NEAR(du, 68.718, 5e-4);

    // The involutometry: the hob without chamfer, protuberance or stock.
    test::sDadosInv(8, 0);
    gGeo.gEspessura1 = static_cast<float>(kMStartOfInvolute * (kPiStartOfInvolute / 2 + 2 * kX * std::tan(kAlfa)));
    gPerfilRef.gRaioCrista1 = static_cast<float>(kRk);
    gDadosInv.gAltCabCar = static_cast<float>(kHk);
    sCalculaCremalheiraInv();
    sCalculaPerfilFerr();
    sCalculaPontosNotaveis();
    const float involutometria = fDiametrosNotaveis(8).evolventeFresado;
    EXPECT_NEAR(involutometria, du, 5e-3);
    EXPECT_NEAR(involutometria, 68.720, 1e-3);

    // The analysis of the one wheel, measured from that gear.
    test::NavigationScope nav;
    gModulo = "agm";
    ConfigAGM c;
    c.funcao = 0;
    sOkAGMFuncao(c);
    gGeo.gAnguloHelice = 0;
    gGeo.gNumDentes1 = kZ;
    gGeo.gNumDentes2 = 0;
    gGeo.gLargura1 = 30;
    const double sn = kMStartOfInvolute * (kPiStartOfInvolute / 2 + 2 * kX * std::tan(kAlfa)), d = kZ * kMStartOfInvolute;
    dialogs::sArmazenaKdentes(4);
    dialogs::sArmazenaWk(static_cast<float>(vaoStartOfInvolute(4, sn)));
    sOkWkMenos1(static_cast<float>(vaoStartOfInvolute(3, sn)));
    sOkQualidAGM(7);
    sOkPrecInstr(0.01f);
    sOkCristas(static_cast<float>(d + 2 * kMStartOfInvolute * (1 + kX)), 0);
    const float s1 = static_cast<float>(*fSuperiorEspCab(dialogs::provisional([] { return fLimiteEspCab(0); })));
    sOkEspCab(s1, 0);
    sOkRaizes(static_cast<float>(d + 2 * kX * kMStartOfInvolute - 2 * kHk), 0);
    auto linhas = fLinhasTabelaAGM();
    sOrdenaLinhasAGM(linhas, 8);
    ASSERT_EQ(fEscolheLinhaAGM(linhas.front(), false), EscolhaAGM::Valida);
    ASSERT_TRUE(sConfirmaOpcaoAGM(linhas.front(), std::nullopt));
    ASSERT_NEAR(gGeo.gDiamPe1, d + 2 * kX * kMStartOfInvolute - 2 * kHk, 1e-3);
    ASSERT_FLOAT_EQ(gPerfilRef.gRaioCrista1, static_cast<float>(kRk));
    gEstado.gPerfilSoCalculo = -1;
    ASSERT_TRUE(sGeraPerfis(gGeo.gAnguloHeliceAGM, gGeo.gValorOpcaoAGM, 0).ok);
    gEstado.gPerfilSoCalculo = 0;
    EXPECT_NEAR(gDadosDes.gDiamAuxGeracao1, 69.017, 1e-3);
}
