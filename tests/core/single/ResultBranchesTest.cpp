// The branches of the common result window: each module's results from its
// inputs, checked against values worked out by hand or by an independent
// relation (a conjugate of a conjugate is the diameter given, dw1 + dw2 = 2a,
// the inverse involute of inv 20° is 20°), the edge cases of each module and
// the failure roads (message, no rows, Save and Print left alone).
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/ChamferBall.h"
#include "core/math/Involute.h"
#include "core/math/Measurements.h"
#include "core/math/ProfileShift.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using results::FolhaGeral;

namespace {

constexpr double kPiResultBranches = 3.141592654;
constexpr float kGrauResultBranches = static_cast<float>(kPiResultBranches / 180);

double valorResultBranches(const FolhaGeral& f, int i)
{
    EXPECT_TRUE(f.linhas[i].has_value()) << "row " << i;
    return f.linhas[i] ? num::parseNumber(f.linhas[i]->valor) : NAN;
}

// Every text a sheet writes, to compare two runs.
std::vector<std::string> textosResultBranches(const FolhaGeral& f)
{
    std::vector<std::string> t{f.caption, f.tituloPrinc.value_or("")};
    for (const auto& l : f.linhas)
        if (l)
            t.insert(t.end(), {l->nome, l->notacao, l->valor, l->unidade});
        else
            t.emplace_back("-");
    return t;
}

class Branches : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    // A helical pair z 20/40, mn 2, 20 deg, 15 deg, no shift.
    void par(float beta = 15 * kGrauResultBranches)
    {
        GeometriaPar& g = gGeo;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 40;
        g.gModuloNormal = 2;
        g.gAnguloPressao = 20 * kGrauResultBranches;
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
        g.gAnguloPressao = 20 * kGrauResultBranches;
        g.gAnguloHelice1 = 15 * kGrauResultBranches;
        g.gAnguloHelice2 = -5 * kGrauResultBranches;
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
    // Rows 4 and 5 show one roll value: linear, the length along the base
    // circle's tangent up to the conjugate diameter, and the angle it spans.
    const auto& g = gGeo;
    const double b1 = g.gAnguloHelice1;
    const double rb = g.gModuloNormal * g.gNumDentes1 / std::cos(b1) *
                      std::cos(std::atan(std::tan(static_cast<double>(g.gAnguloPressao)) / std::cos(b1))) / 2;
    const double rolo = std::sqrt(std::pow(gResGer.gDiamConjugado / 2.0, 2) - rb * rb);
    EXPECT_NEAR(num::parseNumber(b.linhas[4]->valor), rolo, 2e-3);
    EXPECT_NEAR(gResGer.gComprimentoRolamento, rolo / rb, 1e-5);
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
    EXPECT_NEAR(valorResultBranches(roda("Diametros"), 0), 2 * 20 / std::cos(15 * kGrauResultBranches), 5e-4);
    // Working pitch diameters: dw1 + dw2 = 2a.
    gOpcoes.gOpcaoDiametros = 7;
    const FolhaGeral w = roda("Diametros");
    EXPECT_NEAR(valorResultBranches(w, 0) + valorResultBranches(w, 1), 125.0, 1e-3);
    EXPECT_EQ(w.titulosRelac, false);
    // Profile II gives a root diameter 0.166667 mn smaller than profile I.
    gOpcoes.gOpcaoDiametros = 4;
    results::ControlesDiametros c;
    const double dfI = valorResultBranches(roda("Diametros", c), 0);
    c.perfilII = true;
    EXPECT_NEAR(dfI - valorResultBranches(roda("Diametros", c), 0), 0.166667 * 2, 2e-3);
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
    const double d = 2 * 20 / std::cos(15 * kGrauResultBranches);
    EXPECT_NEAR(valorResultBranches(f, 0), d + 4, 1e-3);
    const double infClasse10 = valorResultBranches(f, 1);
    c.textoClasseIso = "07";
    f = roda("Diametros", c);
    EXPECT_GT(valorResultBranches(f, 1), infClasse10);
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
    const double rb = 20 * std::cos(20 * kGrauResultBranches), L2 = std::sqrt(22.0 * 22 - rb * rb);
    EXPECT_NEAR(valorResultBranches(f, 0), 2 * std::sqrt(std::pow(0.3 * L2, 2) + rb * rb), 1e-3);
}

// The chamfer start of a tip chamfer of given length: z 20, mn 3, spur, no
// shift, da 66, chamfer angle 60 deg (stored in radians by the angle box) and
// the longest chamfer the length dialog takes, 1.718. Worked by hand from the
// chamfer triangle (centre, tip corner, flank point: (x/2)^2 - p^2 - (da/2)^2
// + p da cos(60 deg + gamma) = 0) by bisection: x = 64.3508. The solver
// stops within 0.01 and the row shows x rounded to two decimals.
TEST_F(Branches, ChamferStartFromTheChamferLength)
{
    par(0);
    gGeo.gModuloNormal = 3;
    gOpcoes.gOpcaoDiametros = 8;
    gDadosDes.gDiamCabDesenho = 66;
    gGeo.gCompChanfro = 1.718f;
    gPerfilRef.gAngChanfro = 60 * kGrauResultBranches;
    const FolhaGeral f = roda("Diametros");
    ASSERT_FALSE(f.falhou);
    EXPECT_EQ(f.linhas[0]->notacao, "dNk Sup");
    EXPECT_NEAR(valorResultBranches(f, 0), 64.3508, 0.01 + 0.005);
}

// ---- angles ----------------------------------------------------------------

TEST_F(Branches, AngleOptions)
{
    par();
    gOpcoes.gOpcaoAngulos = 0;
    gOpcoes.gOpcaoCalculoAng = 1;
    gGeo.gEvoluta = 0.0149044f;
    FolhaGeral f = roda("Angulos");
    EXPECT_NEAR(valorResultBranches(f, 0), 20.0, 1e-4);
    EXPECT_NEAR(valorResultBranches(f, 2), 0.349066, 2e-6);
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
    const double awt = std::acos(std::cos(std::atan(std::tan(20 * kGrauResultBranches) / std::cos(15 * kGrauResultBranches))) * 62.117 / 63);
    EXPECT_NEAR(gResGer.gAnguloResultado, awt, 2e-4);
    // From the shifts the centre distance is recomputed (x = 0: the reference one).
    gOpcoes.gOpcaoCalculoAng = 0;
    roda("Angulos");
    EXPECT_NEAR(gGeo.gDistCentros, 60 / std::cos(15 * kGrauResultBranches), 1e-3);
}

// Option 7: the helix box's OK takes the angle measured on dy (30 degrees,
// z 20, mn 2, dy 45), the result the reference angle asin(tan 30 * 40 / 45)
// = 30.87723 degrees into slot 12. Shown again, the box of the measured
// angle offers the 30 degrees measured, not the reference angle; a box of
// the reference angle (option 3) offers the one option 7 worked out.
TEST_F(Branches, TheMeasuredHelixBoxOffersTheAngleMeasured)
{
    par();
    gModulo = "Angulos";
    gOpcoes.gOpcaoAngulos = 7;
    gGeo.gDiametroY = 45;
    dialogs::sOkAnguloHelice({static_cast<float>(30 * kPiResultBranches / 180), 1, false, true});
    const FolhaGeral f = roda("Angulos");
    EXPECT_EQ(f.linhas[1]->valor, "30°52'38\"");
    EXPECT_EQ(gDadosProjeto[12], num::exactText(gResGer.gAnguloResultado));
    const auto previo = [] {
        const dialogs::HelixSlots s = dialogs::helixPreviousSlots(gModulo, 0, false, 0);
        return dialogs::previousAngleText(s.value, s.format).value_or("(none)");
    };
    EXPECT_EQ(previo(), "30°00'00\"");
    gOpcoes.gOpcaoAngulos = 3;
    EXPECT_EQ(previo(), "30°52'38\"");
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
    gGeo.gEspessura1 = static_cast<float>(kPiResultBranches * 2 / 2);
    EXPECT_EQ(roda("DeslPerfil").linhas[0]->valor, "0.000");

    // Thicknesses that exactly fill the centre distance: no backlash, x = xE.
    gOpcoes.gOpcaoDesloc = 2;
    gGeo.gDistCentros = 63;
    const double soma = fSomaDesloc(63, 20 * kGrauResultBranches, 15 * kGrauResultBranches);
    const double t = std::tan(20 * kGrauResultBranches);
    gGeo.gEspessura1 = static_cast<float>((2 * 0.3 * t + kPiResultBranches / 2) * 2);
    gGeo.gEspessura2 = static_cast<float>((2 * (soma - 0.3) * t + kPiResultBranches / 2) * 2);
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

    // The shift from a thickness and its allowance Asne in mm (the deviation
    // dialog also keeps it in µm for the allowance tables).
    gOpcoes.gOpcaoDesloc = 6;
    gDadosTol.gAfastamentoAsne = 0.05f;
    gDadosTol.gAfastamentoSup = 50;
    gGeo.gEspessura1 = static_cast<float>((2 * 0.3 * t + kPiResultBranches / 2) * 2 - 0.05);
    roda("DeslPerfil");
    EXPECT_NEAR(gGeo.gDesloc1, 0.3, 1e-4);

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
    const double rb1 = 20 * std::cos(20 * kGrauResultBranches), rb2 = 2 * rb1;
    const double ga = std::sqrt(22.0 * 22 - rb1 * rb1) + std::sqrt(42.0 * 42 - rb2 * rb2) - 60 * std::sin(20 * kGrauResultBranches);
    EXPECT_NEAR(valorResultBranches(f, 4), ga, 1e-3);
    EXPECT_NEAR(valorResultBranches(f, 0), ga / (kPiResultBranches * 2 * std::cos(20 * kGrauResultBranches)), 1e-3);
    EXPECT_EQ(f.linhas[1]->valor, "0.000");
    EXPECT_EQ(f.linhas[2]->valor, f.linhas[0]->valor);
    EXPECT_EQ(f.linhas[0]->fonteNotacao, "Symbol");
}

// The chamfer-start box of the contact-ratio module takes each wheel's
// usable tip from just above its base circle (the path of contact takes
// sqrt(dNa^2 - db^2)) up to its pointed tip, and the result has a value for
// every diameter it takes. Worked apart (python): the helical pair z 20/41,
// mn 2, 15 deg, 20 deg, x 0.2/0.1 has db1 38.75127, db2 79.44010, pointed
// tips 48.16473 and 92.16958, working angle 21.99285 deg; the driving tip
// 46.211 (the box's suggestion) with the driven 80 gives g alpha -6.5558 mm
// (the tip circles do not reach across the pitch point), with the driven
// 89.293 (its suggestion) 9.1066 mm, eps alpha 1.4961.
TEST_F(Branches, ContactRatioUsableTipsFromTheBaseCircle)
{
    par();
    GeometriaPar& g = gGeo;
    g.gNumDentes2 = 41;
    g.gDesloc1 = 0.2f;
    g.gDesloc2 = 0.1f;
    g.gLarguraDentado = 20;
    gModulo = "Recobrim";
    const dialogs::LimitesDiamUtilCab motora = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(0); });
    const dialogs::LimitesDiamUtilCab movida = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(1); });
    EXPECT_EQ(motora.limites.texto0, "42.111");  // (2 x1 + z1 / cos b) mn - 0.1, above db1
    EXPECT_EQ(motora.limites.texto1, "48.165");
    EXPECT_EQ(movida.limites.texto0, "79.441");  // db2 + 0.001
    EXPECT_EQ(movida.limites.texto1, "92.170");
    struct Caso {
        double dNa1, dNa2, ga;
    } casos[] = {
        {46.211, 80, -6.5558},
        {46.211, 89.293, 9.1066},
        {42.111, 79.441, -15.4370},
        {48.165, 92.17, 13.8043},
    };
    for (const Caso& c : casos) {
        g.gDiamUtilCab1 = static_cast<float>(c.dNa1);
        g.gDiamUtilCab2 = static_cast<float>(c.dNa2);
        const FolhaGeral f = roda("Recobrim");
        ASSERT_FALSE(f.falhou) << c.dNa1 << " / " << c.dNa2;
        EXPECT_NEAR(valorResultBranches(f, 4), c.ga, 2e-3) << c.dNa1 << " / " << c.dNa2;
    }
    // A driving wheel shifted so far down (x1 -0.8) that its rule,
    // (2 x1 + z1 / cos b) mn - 0.1 = 38.111, lies inside its base circle:
    // the box starts just above db1 instead.
    g.gDesloc1 = -0.8f;
    const dialogs::LimitesDiamUtilCab baixa = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(0); });
    EXPECT_EQ(baixa.limites.texto0, "38.752");
}

// ---- tooth thickness ---------------------------------------------------------

// The measurement modules: wheel 1 of the helical pair, balls of 4 mm.
class Measurement : public Branches {
protected:
    void SetUp() override
    {
        par();
        gGeo.gDiamEsfera = 4;
        gDadosTol.gAfastamentoAsne = 0.05f;
        gDadosTol.gTolerEspes = 0.04f;
    }
    static double d(double beta = 15 * kGrauResultBranches) { return 40 / std::cos(beta); }
};

TEST_F(Measurement, ThicknessTheoreticalLowerUpper)
{
    par(0);
    gOpcoes.gOpcaoEspes = 0;
    const FolhaGeral f = roda("Espes");
    EXPECT_EQ(f.caption, " Resultados - Espessura do dente ");
    EXPECT_EQ(f.ajuda, 21300);
    EXPECT_EQ(f.titulosRelac, false);
    EXPECT_EQ(*f.tituloPrinc, "Espessura circular normal do dente");
    EXPECT_EQ(f.linhas[0]->valor, "3.142");
    EXPECT_EQ(f.linhas[1]->valor, "3.052");
    EXPECT_EQ(f.linhas[2]->valor, "3.092");
    EXPECT_EQ(f.linhas[1]->notacao, "Sni");
    EXPECT_FLOAT_EQ(gGeo.gEspessura1, 3.092f);
    EXPECT_EQ(gDadosProjeto[169], "3.092");
    EXPECT_EQ(gDadosProjeto[171], "3.052");
    // Reactivating writes the same rows and slots.
    const FolhaGeral again = roda("Espes");
    EXPECT_EQ(textosResultBranches(again), textosResultBranches(f));
    EXPECT_EQ(gDadosProjeto[169], "3.092");
}

// Thickness from a measurement: the measurement of a known thickness gives
// that thickness back (span, over balls, between balls of an internal gear
// entered with its negative tooth count, which it keeps).
TEST_F(Measurement, ThicknessFromMeasurementsRoundTrip)
{
    const double sn = 3.3;
    gGeo.gKMedido = 3;
    gGeo.gWk = static_cast<float>(fDimW(sn, 20, 3));
    gOpcoes.gOpcaoEspes = 1;
    FolhaGeral f = roda("Espes");
    EXPECT_EQ(f.linhas[0]->valor, "3.300");
    EXPECT_EQ(f.linhas[0]->nome, "Nominal");
    EXPECT_EQ(gDadosProjeto[169], "3.3");

    gOpcoes.gOpcaoEspes = 2;
    gGeo.gMMedido = static_cast<float>(fDimM(15 * kGrauResultBranches, sn, 20, d(), 4, "Ext"));
    f = roda("Espes");
    EXPECT_NEAR(gGeo.gEspessura1, sn, 1e-3);

    gOpcoes.gOpcaoEspes = 5;
    gGeo.gNumDentes1 = -60;
    gGeo.gDiamEsfera = 3;
    gGeo.gMMedido = static_cast<float>(fDimM(15 * kGrauResultBranches, sn, -60, 120 / std::cos(15 * kGrauResultBranches), 3, "Int"));
    f = roda("Espes");
    ASSERT_FALSE(f.falhou);
    EXPECT_NEAR(gGeo.gEspessura1, sn, 1e-3);
    EXPECT_EQ(gGeo.gNumDentes1, -60);
}

TEST_F(Measurement, ThicknessOnADiameterAndChordal)
{
    par(0);
    gGeo.gEspessura1 = 3.3f;
    gGeo.gDiametroY = 40;  // the reference diameter
    gOpcoes.gOpcaoEspes = 3;
    gDadosProjeto[169] = "x";
    FolhaGeral f = roda("Espes");
    EXPECT_EQ(f.linhas[0]->nome, "Nominal sobre o diâmetro 40.000");
    EXPECT_EQ(f.linhas[0]->valor, "3.300");
    EXPECT_EQ(gDadosProjeto[169], "x");

    // Chordal thickness and height on the virtual circle: the arc over the
    // chord is r (1 - cos(sn / 2r)) above the chord.
    gOpcoes.gOpcaoEspes = 4;
    gDadosDes.gDiamCabDesenho = 44;
    f = roda("Espes");
    EXPECT_EQ(*f.tituloPrinc, "Espessura cordal normal do dente");
    EXPECT_EQ(f.titulosRelac, true);
    const double r = 20, th = 3.3 / (2 * r);
    EXPECT_NEAR(valorResultBranches(f, 0), 2 * r * std::sin(th), 1e-3);
    EXPECT_NEAR(valorResultBranches(f, 4), 2 + r * (1 - std::cos(th)), 1e-3);
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_FALSE(f.linhas[i]) << i;
    EXPECT_FLOAT_EQ(gResGer.gAlturaCordal, static_cast<float>(num::parseNumber(f.linhas[4]->valor)));
}

// Arithmetic without a real value (a zero module slipped through): the
// message, no row, and the thickness and slot as they were.
TEST_F(Measurement, NoRealValueChangesNothing)
{
    gGeo.gModuloNormal = 0;
    gGeo.gEspessura1 = 3.2f;
    gDadosProjeto[169] = "3.2";
    gGeo.gMMedido = 45;
    for (const char* m : {"Espes", "DimW", "DimM"}) {
        gOpcoes.gOpcaoEspes = 2;
        gOpcoes.gOpcaoDimW = 3;
        gOpcoes.gOpcaoDimM = 0;
        const FolhaGeral f = roda(m);
        EXPECT_TRUE(f.falhou) << m;
        for (const auto& l : f.linhas)
            EXPECT_FALSE(l) << m;
        EXPECT_EQ(gGeo.gEspessura1, 3.2f) << m;
        EXPECT_EQ(gDadosProjeto[169], "3.2") << m;
    }
    EXPECT_EQ(env.messages->shown.size(), 3u);
}

// ---- span over k teeth ---------------------------------------------------------

TEST_F(Measurement, SpanTheoreticalLowerUpperOfASpurWheel)
{
    par(0);
    gGeo.gKMedido = 3;
    gOpcoes.gOpcaoDimW = 0;
    const FolhaGeral f = roda("DimW");
    EXPECT_EQ(*f.tituloPrinc, "Dimensão W sobre 3 dentes consecutivos");
    EXPECT_EQ(f.linhas[0]->notacao, "W3");
    EXPECT_EQ(f.linhas[2]->notacao, "W3s");
    // mn = 2: twice the check value 7.6604 of module 1; the limits move by
    // the thickness allowances times cos(alpha n).
    const double c = std::cos(20 * kGrauResultBranches);
    EXPECT_NEAR(valorResultBranches(f, 0), 2 * 7.6604, 2e-3);
    EXPECT_NEAR(gResGer.gDimW, 2 * 7.66044 - 0.09 * c, 1e-4);
    EXPECT_NEAR(gResGer.gDimWRes4, 2 * 7.66044 - 0.05 * c, 1e-4);
    const double db = 40 * std::cos(20 * kGrauResultBranches);
    EXPECT_NEAR(valorResultBranches(f, 4), std::sqrt(db * db + std::pow(gResGer.gDimW, 2)), 1e-3);
    EXPECT_EQ(f.linhas[5]->valor, "0.000");  // spur: no face width needed
    EXPECT_FALSE(f.linhas[3]);
    EXPECT_FLOAT_EQ(gGeo.gEspessura1, static_cast<float>(kPiResultBranches - 0.05));
    EXPECT_EQ(gDadosProjeto[169], num::generalText(gGeo.gEspessura1));
    EXPECT_EQ(gDadosProjeto[200], num::generalText(gResGer.gDimWRes4));
}

// Helical wheel: the anvils touch the flanks at the ends of the span laid
// along the common normal, in the plane tangent to the base cylinder; there
// the normal makes the angle beta b with the transverse plane, so each end
// lies W cos(beta b) / 2 from the line of tangency (and the two ends lie
// W sin(beta b) apart along the axis: the face width the measurement needs,
// cut to 0.1 mm).
TEST_F(Measurement, SpanTangencyDiameterOfAHelicalWheel)
{
    gGeo.gKMedido = 4;
    gGeo.gEspessuraMin1 = 3.1f;
    gGeo.gEspessura1 = 3.2f;
    gOpcoes.gOpcaoDimW = 1;
    const FolhaGeral f = roda("DimW");
    const double b = 15 * kGrauResultBranches, at = gGeo.gAnguloPressaoT, mt = 2 / std::cos(b), db = d() * std::cos(at);
    const double bb = std::asin(std::sin(b) * std::cos(20 * kGrauResultBranches));
    const double wt = mt * std::cos(at) * (3 * kPiResultBranches + 20 * fInv(at) + 3.1 / std::cos(b) / mt);  // transverse
    const double w = wt * std::cos(bb);                                                         // normal: Wi
    EXPECT_NEAR(gResGer.gDimW, w, 1e-4);
    EXPECT_NEAR(valorResultBranches(f, 4), std::sqrt(db * db + std::pow(w * std::cos(bb), 2)), 1e-3);
    EXPECT_EQ(f.linhas[4]->notacao, "dMti");
    EXPECT_NEAR(valorResultBranches(f, 6), std::floor(10 * gResGer.gDimW * std::sin(bb)) / 10, 1e-9);
    EXPECT_EQ(gGeo.gEspessura1, 3.2f);  // entered thicknesses unchanged
    EXPECT_EQ(gGeo.gEspessuraMin1, 3.1f);
}

// Spans measured over q teeth: the results over k teeth lie (k - q) base
// pitches further, the measured spans (and their slots) stay as entered, and
// a second run gives the same results.
TEST_F(Measurement, SpanFromSpansOverQTeeth)
{
    gGeo.gKMedido = 10;
    gGeo.gKDimW = 3;
    gGeo.gWMax = 15.1f;  // lower, slot 206
    gGeo.gWMin = 15.2f;  // upper, slot 205
    gDadosProjeto[206] = "15.1";
    gDadosProjeto[205] = "15.2";
    gOpcoes.gOpcaoDimW = 2;
    const FolhaGeral f = roda("DimW");
    EXPECT_EQ(f.linhas[0]->notacao, "W10i");
    const double pb = kPiResultBranches * 2 * std::cos(20 * kGrauResultBranches);
    EXPECT_NEAR(valorResultBranches(f, 0), 15.1 + 7 * pb, 1e-3);
    EXPECT_NEAR(valorResultBranches(f, 1), 15.2 + 7 * pb, 1e-3);
    EXPECT_EQ(gGeo.gWMax, 15.1f);
    EXPECT_EQ(gDadosProjeto[205], "15.2");
    EXPECT_EQ(gDadosProjeto[206], "15.1");
    EXPECT_EQ(textosResultBranches(roda("DimW")), textosResultBranches(f));
    // q = k gives the measured spans back.
    gGeo.gKMedido = 3;
    const FolhaGeral g = roda("DimW");
    EXPECT_NEAR(valorResultBranches(g, 0), 15.1, 1e-3);
    EXPECT_NEAR(valorResultBranches(g, 1), 15.2, 1e-3);
}

TEST_F(Measurement, SpanFromDimensionsOverBalls)
{
    gGeo.gKMedido = 3;
    gGeo.gMMax = static_cast<float>(fDimM(15 * kGrauResultBranches, 3.1, 20, d(), 4, "Ext"));  // lower, slot 113
    gGeo.gMMin = static_cast<float>(fDimM(15 * kGrauResultBranches, 3.2, 20, d(), 4, "Ext"));  // upper, slot 112
    const float mMin = gGeo.gMMin;
    gOpcoes.gOpcaoDimW = 3;
    const FolhaGeral f = roda("DimW");
    EXPECT_NEAR(valorResultBranches(f, 0), fDimW(3.1, 20, 3), 1e-3);
    EXPECT_NEAR(valorResultBranches(f, 1), fDimW(3.2, 20, 3), 1e-3);
    EXPECT_EQ(gGeo.gMMin, mMin);
}

// ---- dimension over balls ------------------------------------------------------

TEST_F(Measurement, OverBallsExternalAndInternal)
{
    gOpcoes.gOpcaoDimM = 0;
    FolhaGeral f = roda("DimM");
    EXPECT_EQ(f.caption, " Resultados - Dimensão M sobre esferas ");
    const double snT = kPiResultBranches;
    EXPECT_FLOAT_EQ(gGeo.gEspessura1, static_cast<float>(snT - 0.05));
    EXPECT_FLOAT_EQ(gGeo.gEspessuraMin1, static_cast<float>(snT - 0.09));
    // Each dimension gives its thickness back through the inverse (1 µm).
    const double at = gGeo.gAnguloPressaoT;
    EXPECT_NEAR(fSnDeM(gResGer.gDimMTeorica, 4, 15 * kGrauResultBranches, at, 20, d(), "Ext"), snT, 1e-3);
    EXPECT_NEAR(fSnDeM(gResGer.gDimMRes1, 4, 15 * kGrauResultBranches, at, 20, d(), "Ext"), gGeo.gEspessuraMin1, 1e-3);
    EXPECT_NEAR(fSnDeM(gResGer.gDimMRes2, 4, 15 * kGrauResultBranches, at, 20, d(), "Ext"), gGeo.gEspessura1, 1e-3);
    EXPECT_LT(valorResultBranches(f, 1), valorResultBranches(f, 2));
    EXPECT_EQ(f.linhas[6]->notacao, "dMs");
    EXPECT_EQ(gDadosProjeto[111], num::generalText(gResGer.gDimMRes2));

    // Internal: the allowance raises the lower thickness, the tolerance is
    // added on top; the negative tooth count stays.
    gOpcoes.gExt = "Int";
    gGeo.gNumDentes1 = -60;
    gGeo.gDiamEsfera = 3;
    f = roda("DimM");
    ASSERT_FALSE(f.falhou);
    EXPECT_EQ(f.caption, " Resultados - Dimensão M entre esferas ");
    EXPECT_EQ(*f.tituloPrinc, "Dimensão M entre esferas");
    EXPECT_FLOAT_EQ(gGeo.gEspessuraMin1, static_cast<float>(kPiResultBranches + 0.05));
    EXPECT_FLOAT_EQ(gGeo.gEspessura1, static_cast<float>(kPiResultBranches + 0.09));
    EXPECT_EQ(gGeo.gNumDentes1, -60);
    EXPECT_LT(valorResultBranches(f, 1), valorResultBranches(f, 2));  // thicker teeth push the balls outwards
    EXPECT_NEAR(fSnDeM(gResGer.gDimMRes1, 3, 15 * kGrauResultBranches, at, -60, gGeo.gDiamRef1, "Int"), kPiResultBranches + 0.05, 1e-3);
}

// Dimensions measured over balls DM2 converted to the balls DM: with equal
// diameters the measured values come back, and the measured values (and
// their slots) stay as entered.
TEST_F(Measurement, OverBallsFromMeasurements)
{
    gGeo.gDiamEsfera2 = 4;
    gGeo.gMMax = 45.1f;
    gGeo.gMMin = 45.2f;
    gDadosProjeto[112] = "45.2";
    gDadosProjeto[113] = "45.1";
    gOpcoes.gOpcaoDimM = 3;
    FolhaGeral f = roda("DimM");
    EXPECT_NEAR(valorResultBranches(f, 0), 45.1, 1e-3);
    EXPECT_NEAR(valorResultBranches(f, 1), 45.2, 1e-3);
    EXPECT_EQ(f.linhas[4]->notacao, "dMi");
    EXPECT_EQ(gGeo.gMMin, 45.2f);
    EXPECT_EQ(gDadosProjeto[112], "45.2");
    EXPECT_EQ(gDadosProjeto[113], "45.1");
    EXPECT_EQ(textosResultBranches(roda("DimM")), textosResultBranches(f));

    // From spans over q teeth: the thickness of the span, then its M.
    gGeo.gKDimW = 3;
    gGeo.gWMax = static_cast<float>(fDimW(3.1, 20, 3));
    gGeo.gWMin = static_cast<float>(fDimW(3.2, 20, 3));
    gOpcoes.gOpcaoDimM = 2;
    f = roda("DimM");
    EXPECT_NEAR(valorResultBranches(f, 0), fDimM(15 * kGrauResultBranches, 3.1, 20, d(), 4, "Ext"), 1e-3);
    EXPECT_NEAR(valorResultBranches(f, 1), fDimM(15 * kGrauResultBranches, 3.2, 20, d(), 4, "Ext"), 1e-3);
}

TEST_F(Measurement, OnePinInARack)
{
    gGeo.gEspessura1 = static_cast<float>(kPiResultBranches);  // mn π / 2
    gGeo.gDiamEsfera = 3.5f;
    gEntCap.gDiamEixo = 0;
    gOpcoes.gOpcaoDimM = 4;
    const FolhaGeral f = roda("DimM");
    EXPECT_EQ(f.linhas[0]->valor, "2.551");
    EXPECT_EQ(f.linhas[4]->valor, "0.202");
    EXPECT_EQ(f.linhas[1]->nome, "");
    EXPECT_EQ(f.linhas[5]->unidade, "");
    EXPECT_EQ(f.info, true);
    EXPECT_EQ(*f.textos[0], "A dimensão dM é tomada na direção perpendicular à linha de centro da cremalheira.");
    EXPECT_EQ(gDadosProjeto[111], num::generalText(gResGer.gDimMRes2));
}

// Balls whose centres would fall inside the base circle (inv aK <= 0: too
// small for an external tooth, too large for an internal space) give no
// dimension: the message, no row, thicknesses and slot as they were. Just
// above the border the dimension is real.
TEST_F(Measurement, BallCentresInsideTheBaseCircleGiveNoDimension)
{
    struct Caso { const char* ext; float z; float dm; bool real; };
    const Caso casos[] = {{"Ext", 20, 1.0f, false}, {"Ext", 20, 2.5f, true}, {"Int", -60, 6.0f, false},
                          {"Int", -60, 3.0f, true}};
    gOpcoes.gOpcaoDimM = 0;
    for (const Caso& c : casos) {
        gOpcoes.gExt = c.ext;
        gGeo.gNumDentes1 = c.z;
        gGeo.gDiamEsfera = c.dm;
        gGeo.gEspessura1 = 3.2f;
        gDadosProjeto[111] = "45";
        const std::size_t mensagens = env.messages->shown.size();
        const FolhaGeral f = roda("DimM");
        const double d = gGeo.gDiamRef1, at = gGeo.gAnguloPressaoT;
        const double inv = fInvCentroEsferas(gGeo.gAnguloHelice, gGeo.gEspessuraMin1, c.z, d, c.dm, c.ext);
        EXPECT_EQ(f.falhou, !c.real) << c.ext << " " << c.dm;
        if (c.real) {
            EXPECT_GT(inv, 0);
            EXPECT_NEAR(fSnDeM(gResGer.gDimMRes1, c.dm, 15 * kGrauResultBranches, at, c.z, d, c.ext), gGeo.gEspessuraMin1, 1e-3);
            continue;
        }
        EXPECT_EQ(env.messages->shown.size(), mensagens + 1);
        for (const auto& l : f.linhas)
            EXPECT_FALSE(l);
        EXPECT_EQ(gGeo.gEspessura1, 3.2f);
        EXPECT_EQ(gDadosProjeto[111], "45");
    }
}

// ---- backlash -------------------------------------------------------------------

TEST_F(Branches, BacklashRowsFollowTheChain)
{
    par(0);
    gGeo.gDistCentros = 60;
    gGeo.gLarguraDentado = 20;
    gGeo.gAfastamento1 = 10;
    gGeo.gAfastamento2 = 0;
    gDadosTol.gTolEspessura = {50, 60};
    gDadosTol.gQualidade = 8;
    gDadosAjuste.gDistMancais = 30;
    gDadosAjuste.gTempRodaMedia = gDadosAjuste.gTempCaixaMedia = 20;
    const FolhaGeral f = roda("Jogo");
    EXPECT_EQ(f.caption, " Resultados - Jogo entre flancos ");
    EXPECT_EQ(*f.tituloRelac, "Jogo entre flancos...");
    const auto& mn = gDadosAjuste.gJogoMin;
    const auto& mx = gDadosAjuste.gJogoMax;
    const int indice[] = {6, 6, 8, 8, 4, 4, 7, 7, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.linhas[i]->valor, num::formatMask((i % 2 ? mx : mn)[indice[i]], "#0.000")) << i;
    float menor = 1000, maior = 0;
    for (int i = 0; i <= 6; ++i) {
        menor = std::min(menor, mn[i]);
        maior = std::max(maior, mx[i]);
    }
    EXPECT_EQ(mn[8], menor);
    EXPECT_EQ(mx[8], maior);
    EXPECT_LT(menor, 0);  // the deviations eat the small allowance: shown with its sign
    EXPECT_EQ(f.linhas[2]->valor[0], '-');
    EXPECT_EQ(f.linhas[9]->notacao, "Jnt s");
}

// ---- machining time -------------------------------------------------------------

class Tempo : public Branches {
protected:
    void SetUp() override
    {
        gGeo.gNumDentes1 = 40;
        gGeo.gModuloNormal = 2;
        gGeo.gKMedido2 = 2;
        gPerfilRef.gEntradasFerramenta = 1;
        gDadosDes.gDiamCabDesenho = 80;
        gGeo.gLarguraDentado = 30;
        DadosTempo& t = gDadosTempo;
        t.gVidaFerramenta = 1;
        t.gAvancoTempo1 = 2;
        t.gAvancoTempo3 = 30;
        t.gAvancoTempoS = 1.5f;
        t.gAvancoTempoS2 = 40;
        t.gQuantidadeTempo = 3;
    }
};

TEST_F(Tempo, Hobbing)
{
    // Axial, second pass without feed: the first pass over the pieces, plus Tp.
    FolhaGeral f = roda("Tempo");
    EXPECT_EQ(f.ajuda, 26300);
    EXPECT_EQ(*f.tituloPrinc, "Tempo para fresamento axial");
    EXPECT_NEAR(gResGer.gTempoRes, 5.560110, 1e-5);
    EXPECT_EQ(f.linhas[0]->unidade, "minutos");
    EXPECT_EQ(f.titulosRelac, false);
    EXPECT_FALSE(f.linhas[4]);
    gDadosTempo.gAvancoTempo2 = 2;  // a second pass like the first, speed still 0
    roda("Tempo");
    EXPECT_NEAR(gResGer.gTempoRes, 5.560110, 1e-5);
    gDadosTempo.gAvancoTempo4 = 30;
    roda("Tempo");
    EXPECT_NEAR(gResGer.gTempoRes, 2 * 4.560110 + 1, 1e-5);

    // Radial: pieces and passes play no part.
    gDadosTempo.gTipoAvanco = 1;
    f = roda("Tempo");
    EXPECT_EQ(*f.tituloPrinc, "Tempo para fresamento radial");
    EXPECT_NEAR(gResGer.gTempoRes, 2.089085, 1e-5);

    // Tangential with a single-tooth cutter: the factor of z / i.
    gDadosTempo.gTipoAvanco = 2;
    gDadosTempo.gTipoFerramenta = 1;
    gDadosTempo.gVidaFerramenta = 0;
    struct Caso { float z; uint8_t i; double t; };
    for (const Caso& c : {Caso{40, 2, 24.041257}, Caso{41, 2, 12.442962}, Caso{42, 4, 12.869716}, Caso{41, 3, 8.295308}}) {
        gGeo.gNumDentes1 = c.z;
        gPerfilRef.gEntradasFerramenta = c.i;
        roda("Tempo");
        EXPECT_NEAR(gResGer.gTempoRes, c.t, 1e-4) << c.z << " / " << int(c.i);
    }
}

TEST_F(Tempo, ShapingTwoPassesAndOneRefused)
{
    DadosTempo& t = gDadosTempo;
    t.gOperacaoTempo = 1;
    t.gAvancoTempo1 = 0.2f;
    t.gAvancoTempo2 = 0.1f;
    t.gAvancoTempo3 = 10;
    t.gAvancoTempo4 = 12;
    t.gAvancoAngDesbaste = 0.3f;
    t.gAvancoAngAcabamento = 0.15f;
    t.gPassesAdicionais = 1;
    t.gVidaFerramenta = 0;
    gGeo.gKMedido2 = 1;
    FolhaGeral f = roda("Tempo");
    EXPECT_EQ(f.ajuda, 27200);
    EXPECT_NEAR(gResGer.gTempoRes, 227.102144, 1e-3);
    EXPECT_EQ(f.linhas[4]->valor, "0.300");
    EXPECT_EQ(f.linhas[5]->unidade, "mm/golpe");
    EXPECT_EQ(f.titulosRelac, true);
    // One pass has no formula: refused, the earlier time neither shown nor changed.
    t.gPassesAdicionais = 0;
    f = roda("Tempo");
    EXPECT_TRUE(f.falhou);
    for (const auto& l : f.linhas)
        EXPECT_FALSE(l);
    EXPECT_NEAR(gResGer.gTempoRes, 227.102144, 1e-3);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].title, "Zarvell Info");
}

TEST_F(Tempo, ShavingStrokesAndNotes)
{
    DadosTempo& t = gDadosTempo;
    t.gOperacaoTempo = 2;
    t.gVidaFerramenta = 0;
    t.gAvancoTempoS = 100;  // table speed
    t.gQuantidadeTempo = 4;
    gGeo.gLargura1 = 25;
    gGeo.gLargura2 = 22;  // useful width min(25, 22 - 2) = 20
    gGeo.gAnguloHelice1 = 15 * kGrauResultBranches;
    gGeo.gAnguloHelice2 = 0;
    t.gDirecaoMesa = 1;
    FolhaGeral f = roda("Tempo");
    EXPECT_EQ(*f.tituloPrinc, "Tempo para rasqueteamento longitudinal");
    EXPECT_EQ(f.linhas[4]->valor, "25.000");
    EXPECT_NEAR(gResGer.gTempoRes, 1.0, 1e-6);
    EXPECT_EQ(*f.textos[0], "O cálculo foi processado com a largura da ferramenta igual a 20 (Largura útil).");
    EXPECT_EQ(*f.textos[1], "Rasqueteado longitudinal");
    EXPECT_EQ(f.info, true);

    t.gDirecaoMesa = 2;
    f = roda("Tempo");
    EXPECT_NEAR(valorResultBranches(f, 4), 30 * std::sin(15 * kGrauResultBranches) + 1, 1e-3);
    EXPECT_EQ(*f.textos[0], "Foi adotado sobre-curso total de 1 mm.");
    EXPECT_EQ(*f.textos[1], "Rasqueteado transversal (Underpass)");

    // Diagonal: the stroke over the usable width less 2 mm.
    t.gDirecaoMesa = 0;
    gPerfilRef.gAngChanfro = static_cast<float>(kPiResultBranches / 4);
    f = roda("Tempo");
    const double L = (25 - 18 * std::cos(15 * kGrauResultBranches)) / std::cos(static_cast<double>(gPerfilRef.gAngChanfro));
    EXPECT_NEAR(valorResultBranches(f, 4), L, 1e-3);
    gPerfilRef.gAngChanfro = 30 * kGrauResultBranches;
    f = roda("Tempo");
    EXPECT_EQ(*f.tituloPrinc, "Tempo para rasqueteamento diagonal");
    EXPECT_EQ(*f.textos[1], "Rasqueteado diagonal-longitudinal");
}

// The time in hours, minutes and seconds, the seconds rounded; a zero feed
// that slipped through fails with its message instead of showing "inf".
TEST_F(Tempo, TimeTextsAndAZeroFeed)
{
    DadosTempo& t = gDadosTempo;
    t.gOperacaoTempo = 2;
    t.gDirecaoMesa = 1;
    gGeo.gLargura1 = 1;
    t.gAvancoTempoS = 1;
    t.gQuantidadeTempo = 1;
    t.gVidaFerramenta = 74.5f;
    FolhaGeral f = roda("Tempo");
    EXPECT_EQ(f.linhas[1]->valor, "01°15'30\"");
    EXPECT_EQ(gResGer.gTextoAngulo3, "01°15'30\"");
    t.gVidaFerramenta = 58.9996f;
    f = roda("Tempo");
    EXPECT_EQ(f.linhas[0]->valor, "60.000");
    EXPECT_EQ(f.linhas[1]->valor, "01°00'00\"");
    const float antes = gResGer.gTempoRes;
    t.gAvancoTempoS = 0;
    f = roda("Tempo");
    EXPECT_TRUE(f.falhou);
    EXPECT_FALSE(f.linhas[0]);
    EXPECT_EQ(gResGer.gTempoRes, antes);
}

} // namespace
