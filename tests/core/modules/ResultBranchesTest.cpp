// The branches of the common result window: each module's results from its
// inputs, checked against values worked out by hand or by an independent
// relation (a conjugate of a conjugate is the diameter given, dw1 + dw2 = 2a,
// the inverse involute of inv 20° is 20°), the edge cases of each module and
// the failure roads (message, no rows, Save and Print left alone).
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/ChamferBall.h"
#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/results/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using results::FolhaGeral;

namespace {

constexpr double kPi = 3.141592654;
constexpr float kGrau = static_cast<float>(kPi / 180);

double valor(const FolhaGeral& f, int i)
{
    EXPECT_TRUE(f.linhas[i].has_value()) << "row " << i;
    return f.linhas[i] ? num::parseNumber(f.linhas[i]->valor) : NAN;
}

class Branches : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    // A helical pair z 20/40, mn 2, 20 deg, 15 deg, no shift.
    void par(float beta = 15 * kGrau)
    {
        GeometriaPar& g = gGeo;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 40;
        g.gModuloNormal = 2;
        g.gAnguloPressao = 20 * kGrau;
        g.gAnguloHelice = beta;
        g.gDesloc1 = 0;
        g.gDesloc2 = 0;
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, beta));
    }
    FolhaGeral roda(const char* modulo, const results::ControlesDiametros& c = {})
    {
        gModulo = modulo;
        return results::sPreencheTela(c);
    }
};

TEST_F(Branches, UnknownModuleLeavesTheWindowAsDesigned)
{
    const FolhaGeral f = roda("ccc");
    EXPECT_TRUE(f.caption.empty());
    EXPECT_TRUE(results::fEditsFolha(f).empty());
}

// ---- conjugate diameters --------------------------------------------------

class Conjugate : public Branches {
protected:
    void SetUp() override
    {
        GeometriaPar& g = gGeo;
        g.gNumDentes1 = 40;   // wheel
        g.gNumDentes2 = 73;   // shaving cutter
        g.gModuloNormal = 3;
        g.gAnguloPressao = 20 * kGrau;
        g.gAnguloHelice1 = 15 * kGrau;
        g.gAnguloHelice2 = -5 * kGrau;
        g.gEspessura1 = 4.712f;
        g.gEspessura2 = 4.6f;
    }
};

TEST_F(Conjugate, TheConjugateOfTheConjugateIsTheGivenDiameter)
{
    gOpcoes.gOpcaoConjugado = 0;
    gGeo.gDiametroY = 121.0f;
    const FolhaGeral a = roda("dce");
    ASSERT_FALSE(a.falhou);
    EXPECT_EQ(a.tituloPrinc, "Diâmetro no shaving sobre o perfil da roda");
    EXPECT_EQ(a.linhas[0]->notacao, "dy0");
    const float dy0 = gResGer.gDiamConjugado;
    gOpcoes.gOpcaoConjugado = 1;
    gGeo.gDiametroY = dy0;
    const FolhaGeral b = roda("dce");
    ASSERT_FALSE(b.falhou);
    EXPECT_NEAR(gResGer.gDiamConjugado, 121.0, 2e-3);  // single precision over a 230 mm line of action
    EXPECT_EQ(b.linhas[0]->notacao, "dy");
    // Rows 4 and 5 show one roll value, linear and in degrees-minutes-seconds.
    EXPECT_EQ(b.linhas[4]->valor, num::formatMask(gResGer.gComprimentoRolamento, "####0.000"));
    EXPECT_EQ(b.linhas[5]->unidade, "g°m's\"");
}

TEST_F(Conjugate, InconsistentThicknessesReopenTheWheelStep)
{
    gGeo.gEspessura1 = 0.5f;  // J <= 0
    gGeo.gEspessura2 = 0.5f;
    const FolhaGeral f = roda("dce");
    EXPECT_TRUE(f.falhou);
    for (const auto& l : f.linhas)
        EXPECT_FALSE(l.has_value());
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text,
              "Um dos dados referente às espessuras dos dentes está incorreto.\rIdentifique o Erro e introduza o dado "
              "novamente.");
    EXPECT_FALSE(nav.host().ctl("frmDCE", "cmdDCEAltera", 6).enabled);
    EXPECT_FALSE(nav.host().ctl("frmDCE", "cmdDCEAltera", 8).enabled);
    EXPECT_EQ(nav.shown().back(), "frmEspessura");  // the wheel given by its thickness
}

TEST_F(Conjugate, AGivenDiameterInsideTheBaseCircleIsRefused)
{
    gGeo.gDiametroY = 50;  // far below the wheel's base circle
    const FolhaGeral f = roda("dce");
    EXPECT_TRUE(f.falhou);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell Info");
}

// ---- diameters ------------------------------------------------------------

TEST_F(Branches, DiameterOptions)
{
    par();
    gGeo.gDistCentros = 62.5f;
    gOpcoes.gOpcaoDiametros = 0;
    EXPECT_NEAR(valor(roda("Diametros"), 0), 2 * 20 / std::cos(15 * kGrau), 5e-4);
    // Working pitch diameters: dw1 + dw2 = 2a.
    gOpcoes.gOpcaoDiametros = 7;
    const FolhaGeral w = roda("Diametros");
    EXPECT_NEAR(valor(w, 0) + valor(w, 1), 125.0, 1e-3);
    EXPECT_EQ(w.titulosRelac, false);
    // Profile II gives a root diameter 0.166667 mn smaller than profile I.
    gOpcoes.gOpcaoDiametros = 4;
    results::ControlesDiametros c;
    const double dfI = valor(roda("Diametros", c), 0);
    c.perfilII = true;
    EXPECT_NEAR(dfI - valor(roda("Diametros", c), 0), 0.166667 * 2, 2e-3);
}

TEST_F(Branches, TipDiameterFromKa)
{
    par();
    gOpcoes.gOpcaoDiametros = 2;
    results::ControlesDiametros c;
    FolhaGeral f = roda("Diametros", c);
    ASSERT_TRUE(f.itensFatorAlt);
    ASSERT_GT(f.itensFatorAlt->size(), 2u);
    EXPECT_EQ((*f.itensFatorAlt)[0], ".4");
    EXPECT_EQ((*f.itensFatorAlt)[1], ".41");
    EXPECT_EQ(f.itensFatorAlt->back(), num::signedText(gGeo.gFatorAlturaMax).substr(1));
    // ka = 1: da = 2 mn + d; its lower limit follows the ISO class.
    const double d = 2 * 20 / std::cos(15 * kGrau);
    EXPECT_NEAR(valor(f, 0), d + 4, 1e-3);
    const double infClasse10 = valor(f, 1);
    c.textoClasseIso = "07";
    f = roda("Diametros", c);
    EXPECT_GT(valor(f, 1), infClasse10);
    EXPECT_EQ(gDadosTol.gClasseIso, 7);
    EXPECT_EQ(gDadosProjeto[299], "7");
    // ka at its largest is 100 %.
    c.textoFatorAlt = num::generalText(gGeo.gFatorAlturaMax);
    f = roda("Diametros", c);
    EXPECT_EQ(f.linhas[2]->valor, "100.000");
    EXPECT_TRUE(results::fFatorAltAceito("0.4"));
    EXPECT_FALSE(results::fFatorAltAceito("0.3"));
    EXPECT_FALSE(results::fClasseIsoAceita("4"));
    EXPECT_FALSE(results::fClasseIsoAceita("12"));
    EXPECT_TRUE(results::fClasseIsoAceita("07"));
}

TEST_F(Branches, ReliefLimitsWithTheRootInsideTheBaseCircle)
{
    par(0);
    gOpcoes.gOpcaoDiametros = 10;
    gGeo.gDiamPeUtil = 30;  // inside db = 37.59
    gPerfilRef.gDiamExtHob = 44;
    const FolhaGeral f = roda("Diametros");
    ASSERT_FALSE(f.falhou);
    // L1 = 0: the root relief ends at 30 % of the tip's roll length.
    const double rb = 20 * std::cos(20 * kGrau), L2 = std::sqrt(22.0 * 22 - rb * rb);
    EXPECT_NEAR(valor(f, 0), 2 * std::sqrt(std::pow(0.3 * L2, 2) + rb * rb), 1e-3);
}

// ---- angles ----------------------------------------------------------------

TEST_F(Branches, AngleOptions)
{
    par();
    gOpcoes.gOpcaoAngulos = 0;
    gOpcoes.gOpcaoCalculoAng = 1;
    gGeo.gEvoluta = 0.0149044f;
    FolhaGeral f = roda("Angulos");
    EXPECT_NEAR(valor(f, 0), 20.0, 1e-4);
    EXPECT_NEAR(valor(f, 2), 0.349066, 2e-6);
    EXPECT_EQ(f.linhas[0]->fonteNotacao, "Symbol");
    EXPECT_EQ(f.titulosRelac, false);

    // Spur gear: base helix angle 0 in both sub-options.
    par(0);
    gOpcoes.gOpcaoAngulos = 3;
    for (uint8_t sub : {0, 1}) {
        gOpcoes.gOpcaoCalculoAng = sub;
        gGeo.gDiametroY = 37;
        EXPECT_EQ(roda("Angulos").linhas[2]->valor, "0.000000");
    }
    // Lead of a spur gear: "Infinito".
    gOpcoes.gOpcaoAngulos = 7;
    f = roda("Angulos");
    EXPECT_EQ(f.linhas[4]->valor, "Infinito");
    EXPECT_EQ(f.linhas[0]->valor, "0.00000");

    // Working pressure angle from the centre distance leaves it as entered.
    par();
    gOpcoes.gOpcaoAngulos = 1;
    gOpcoes.gOpcaoCalculoAng = 2;
    gGeo.gDistCentros = 63;
    f = roda("Angulos");
    EXPECT_EQ(gGeo.gDistCentros, 63.0f);
    const double awt = std::acos(std::cos(std::atan(std::tan(20 * kGrau) / std::cos(15 * kGrau))) * 62.117 / 63);
    EXPECT_NEAR(gResGer.gAnguloResultado, awt, 2e-4);
    // From the shifts the centre distance is recomputed (x = 0: the reference one).
    gOpcoes.gOpcaoCalculoAng = 0;
    roda("Angulos");
    EXPECT_NEAR(gGeo.gDistCentros, 60 / std::cos(15 * kGrau), 1e-3);
}

TEST_F(Branches, RollAngleBelowTheBaseCircleFails)
{
    par();
    gOpcoes.gOpcaoAngulos = 6;
    gGeo.gDiametroY = 10;
    EXPECT_TRUE(roda("Angulos").falhou);
    EXPECT_EQ(env.messages->shown.size(), 1u);
}

// ---- profile shift ---------------------------------------------------------

TEST_F(Branches, ProfileShiftOptions)
{
    par();
    gOpcoes.gOpcaoDesloc = 0;
    gGeo.gEspessura1 = static_cast<float>(kPi * 2 / 2);
    EXPECT_EQ(roda("DeslPerfil").linhas[0]->valor, "0.000");

    // Thicknesses that exactly fill the centre distance: no backlash, x = xE.
    gOpcoes.gOpcaoDesloc = 2;
    gGeo.gDistCentros = 63;
    const double soma = fSomaDesloc(63, 20 * kGrau, 15 * kGrau);
    const double t = std::tan(20 * kGrau);
    gGeo.gEspessura1 = static_cast<float>((2 * 0.3 * t + kPi / 2) * 2);
    gGeo.gEspessura2 = static_cast<float>((2 * (soma - 0.3) * t + kPi / 2) * 2);
    FolhaGeral f = roda("DeslPerfil");
    EXPECT_NEAR(gResGer.gJogoTeoricoMin, 0, 1e-4);
    EXPECT_NEAR(gGeo.gDesloc1, gResGer.gDeslocRes1, 1e-4);
    EXPECT_NEAR(gGeo.gDesloc2, gResGer.gDeslocRes2, 1e-4);
    EXPECT_EQ(f.linhas[9]->notacao, "jn mín");

    // The notation of the centre distance by the shifts.
    gOpcoes.gOpcaoDesloc = 5;
    struct Caso {
        float x1, x2;
        const char* nota;
    };
    for (const Caso& c : {Caso{0, 0, "a"}, Caso{0.3f, -0.3f, "aV0"}, Caso{0.3f, 0.3f, "aV"}}) {
        gGeo.gDesloc1 = c.x1;
        gGeo.gDesloc2 = c.x2;
        EXPECT_EQ(roda("DeslPerfil").linhas[6]->notacao, c.nota);
    }

    // One wheel's shift from the centre distance, stored to three decimals.
    gOpcoes.gOpcaoDesloc = 1;
    gGeo.gDesloc1 = 0.25f;
    gGeo.gDistCentros = 63;
    f = roda("DeslPerfil");
    EXPECT_FLOAT_EQ(gGeo.gDesloc2, static_cast<float>(num::roundDecimals(soma - 0.25, 3)));
    EXPECT_EQ(gDadosProjeto[40], num::generalText(gGeo.gDesloc2));
}

// ---- contact ratio -----------------------------------------------------------

TEST_F(Branches, ContactRatioOfAStandardSpurPair)
{
    par(0);
    gGeo.gDiamUtilCab1 = 44;
    gGeo.gDiamUtilCab2 = 84;
    gGeo.gLarguraDentado = 20;
    const FolhaGeral f = roda("Recobrim");
    // g alpha = sqrt(ra1^2 - rb1^2) + sqrt(ra2^2 - rb2^2) - a sin(alpha).
    const double rb1 = 20 * std::cos(20 * kGrau), rb2 = 2 * rb1;
    const double ga = std::sqrt(22.0 * 22 - rb1 * rb1) + std::sqrt(42.0 * 42 - rb2 * rb2) - 60 * std::sin(20 * kGrau);
    EXPECT_NEAR(valor(f, 4), ga, 1e-3);
    EXPECT_NEAR(valor(f, 0), ga / (kPi * 2 * std::cos(20 * kGrau)), 1e-3);
    EXPECT_EQ(f.linhas[1]->valor, "0.000");
    EXPECT_EQ(f.linhas[2]->valor, f.linhas[0]->valor);
    EXPECT_EQ(f.linhas[0]->fonteNotacao, "Symbol");
}

} // namespace
