// The number of teeth spanned and the span over k teeth: limits and
// recommendation against their formulas and against the geometry of the
// span (the measuring faces touch the flanks near the reference circle), the
// OK rows per module, and the search of k of the conjugate diameters.
#include <gtest/gtest.h>

#include <cmath>

#include "core/measurements/SpanTeethBoxes.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

constexpr double kPiSpanTeethBoxes = 3.141592654;
constexpr double kGrauSpanTeethBoxes = kPiSpanTeethBoxes / 180;
double invSpanTeethBoxes(double a) { return std::tan(a) - a; }

class SpanTeeth : public ::testing::Test {
protected:
    test::TestEnvironment env;

    void roda(float z, float mn, double betaGraus, float x, double alfaGraus = 20)
    {
        gGeo.gNumDentes1 = z;
        gGeo.gModuloNormal = mn;
        gGeo.gAnguloPressao = static_cast<float>(alfaGraus * kGrauSpanTeethBoxes);
        gGeo.gAnguloHelice = static_cast<float>(betaGraus * kGrauSpanTeethBoxes);
        gGeo.gDesloc1 = x;
    }
};

struct CasoSpanTeethBoxes {
    float z, mn;
    double beta, x, alfa;
};
constexpr CasoSpanTeethBoxes kCasosSpanTeethBoxes[] = {
    {20, 2, 0, 0, 20}, {40, 3, 0, 0.5, 20}, {25, 2, 15, 0.2, 20}, {60, 1.5, 0, -0.3, 20},
    {15, 4, 20, 0.8, 20}, {100, 2, 30, -0.5, 20}, {33, 5, 10, 0, 14.5}, {48, 2.5, 25, 1.2, 25},
};

// The recommendation and the limits after the formulas, and the
// recommendation as the k whose span touches nearest the circle d + 2 x mn.
TEST_F(SpanTeeth, LimitsAndRecommendationOfTheTeethSpanned)
{
    gModulo = "DimW";
    for (const CasoSpanTeethBoxes& c : kCasosSpanTeethBoxes) {
        SCOPED_TRACE(c.z);
        roda(c.z, c.mn, c.beta, static_cast<float>(c.x), c.alfa);
        const double an = gGeo.gAnguloPressao, b = gGeo.gAnguloHelice, z = c.z, x = c.x, mn = c.mn;
        const double at = std::atan(std::tan(an) / std::cos(b)), d = mn * z / std::cos(b);
        const double bb = std::asin(std::sin(b) * std::cos(an)), db = d * std::cos(at);
        const double dl = x * std::cos(b) / z;
        const double E = std::max((std::pow(std::tan(an), 2) + std::pow(std::cos(b), 2)) * 4 * dl * (dl + 1) +
                                      std::pow(std::tan(an), 2),
                                  0.0);
        const double C = (std::pow(std::cos(b) * std::cos(an), 2) + std::pow(std::sin(an), 2)) * std::cos(b);
        auto contagem = [&](double dd) {
            return ((std::sqrt(std::max(dd * dd - db * db, 0.0)) / std::cos(bb) - 2 * x * mn * std::sin(an)) /
                        (mn * std::cos(an)) -
                    z * invSpanTeethBoxes(at)) /
                       kPiSpanTeethBoxes +
                   0.5;
        };
        const double sup = std::max(1 + std::floor(contagem(d + (2 * x + 1.4) * mn)), 2.0);
        const double infe = std::max(std::floor(contagem(d + (2 * x - 1) * mn)), 2.0);
        const double rec =
            std::max(std::floor(z / kPiSpanTeethBoxes * (std::sqrt(E) / C + at - std::tan(at)) - 2 * x * std::tan(an) / kPiSpanTeethBoxes + 1),
                     infe);

        const LimitesKdentes l = fLimitesKdentes();
        EXPECT_EQ(l.inferior, infe);
        EXPECT_EQ(l.superior, sup);
        EXPECT_EQ(fSugestaoKdentes(), rec);
        EXPECT_LE(l.inferior, rec);
        EXPECT_LE(rec, l.superior);

        // The span over k teeth (normal section) and the diameter where it touches.
        auto toque = [&](int k) {
            const double W = mn * std::cos(an) * ((k - 0.5) * kPiSpanTeethBoxes + 2 * x * std::tan(an) + z * invSpanTeethBoxes(at));
            return 2 * std::hypot(db / 2, W * std::cos(bb) / 2);
        };
        const double alvo = d + 2 * x * mn;
        const int k = fSugestaoKdentes();
        if (k > infe) {  // not raised to the lower limit
            EXPECT_LE(std::fabs(toque(k) - alvo), std::fabs(toque(k - 1) - alvo));
            EXPECT_LE(std::fabs(toque(k) - alvo), std::fabs(toque(k + 1) - alvo));
        }
    }
    // The worked case: z = 20, x = 0, 20°: k = 3, touching within 0.6 mm of d.
    roda(20, 2, 0, 0);
    fLimitesKdentes();
    EXPECT_EQ(fSugestaoKdentes(), 3);
}

TEST_F(SpanTeeth, TypedCountRoundsHalvesToEven)
{
    EXPECT_EQ(fKdentesDigitado(4.5), 4);
    EXPECT_EQ(fKdentesDigitado(5.5), 6);
    EXPECT_EQ(fKdentesDigitado(4.49), 4);
    EXPECT_EQ(fKdentesDigitado(7), 7);
}

// The machining time's counts: the limits of each use and what "&Assistente"
// enters, always within them.
TEST_F(SpanTeeth, MachiningTimeCountsAndTheirAssistant)
{
    struct Linha {
        const char* caso;
        int16_t modo;  // gModoKdentes: 0 pieces, -1 passes
        int operacao, ferramenta, direcao;
        float mn;
        double inferior, superior;
        int16_t sugestao;
    };
    const Linha linhas[] = {
        {"pieces, hobbing", 0, 0, 0, 0, 3, 1, 500, 1},
        {"pieces, shaving", 0, 2, 0, 2, 3, 1, 500, 1},
        {"passes, hobbing with a hob", -1, 0, 0, 0, 3, 1, 5, 2},
        {"passes, hobbing with bits", -1, 0, 1, 0, 3, 1, 5, 3},
        {"passes, hobbing with bits, mn 5.9", -1, 0, 1, 0, 5.9f, 1, 5, 4},
        {"passes, hobbing with bits, mn 8: held at the limit", -1, 0, 1, 0, 8, 1, 5, 5},
        {"passes, shaving, transversal table", -1, 2, 0, 2, 3, 1, 3, 1},
        {"passes, shaving, diagonal table", -1, 2, 0, 0, 3, 1, 20, 6},
        {"passes, shaving, longitudinal table", -1, 2, 0, 1, 3, 1, 20, 6},
    };
    gModulo = "Tempo";
    for (const Linha& c : linhas) {
        SCOPED_TRACE(c.caso);
        gEstado.gModoKdentes = c.modo;
        gDadosTempo.gOperacaoTempo = static_cast<uint8_t>(c.operacao);
        gDadosTempo.gTipoFerramenta = static_cast<uint8_t>(c.ferramenta);
        gDadosTempo.gDirecaoMesa = static_cast<uint8_t>(c.direcao);
        gGeo.gModuloNormal = c.mn;
        const LimitesKdentes l = fLimitesKdentes();
        EXPECT_EQ(l.inferior, c.inferior);
        EXPECT_EQ(l.superior, c.superior);
        EXPECT_EQ(fSugestaoKdentes(), c.sugestao);
    }
}

// Where OK puts k (or q), which data-box row it fills, and where it goes.
TEST_F(SpanTeeth, OkRowsOfTheTeethSpanned)
{
    struct Linha {
        const char* modulo;
        int opcaoW, rodaK;
        bool q;
        const char* titulo;
        int slot, rotulo, botao;
        NextKind proximo;
        int passo;
    };
    const Linha linhas[] = {
        {"Espes", 0, 0, false, kTituloKdentes, 102, 6, 6, NextKind::Router, 11},
        {"DimW", 0, 1, false, kTituloKdentes, 102, 8, 8, NextKind::UnloadAndShow, 0},
        {"DimW", 1, 1, false, kTituloKdentes, 102, 8, 7, NextKind::UnloadAndShow, 0},
        {"DimW", 2, 1, false, kTituloKdentes, 102, 9, 8, NextKind::UnloadAndShow, 0},
        {"DimW", 3, 1, false, kTituloKdentes, 102, 9, 8, NextKind::UnloadAndShow, 0},
        {"DimW", 2, 2, true, kTituloQdentes, 144, 6, 6, NextKind::Router, 10},
        {"DimM", 2, 2, true, kTituloQdentes, 144, 6, 6, NextKind::Router, 10},
    };
    for (const Linha& c : linhas) {
        SCOPED_TRACE(std::string(c.modulo) + std::to_string(c.opcaoW) + std::to_string(c.rodaK));
        gModulo = c.modulo;
        gOpcoes.gOpcaoDimW = static_cast<uint8_t>(c.opcaoW);
        gEstado.gRodaKdentes = static_cast<uint8_t>(c.rodaK);
        gGeo.gKMedido = 9;
        gGeo.gKDimW = 9;
        EXPECT_EQ(fTituloKdentes(), c.titulo);
        EXPECT_EQ(fSlotArmazenaKdentes(), c.slot);
        const OkRow* r = okKdentes();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->label1, c.rotulo);
        EXPECT_EQ(r->stepButton, c.botao);
        EXPECT_EQ(r->slot1, c.slot);
        EXPECT_EQ(r->next.kind, c.proximo);
        EXPECT_EQ(r->next.step, c.passo);
        sArmazenaKdentes(4);
        EXPECT_EQ(gGeo.gKMedido, c.q ? 0 : 4);
        EXPECT_EQ(gGeo.gKDimW, c.q ? 4 : 9);
    }
    // "DimM": the previous q, or the k of slot 102 when no q was stored.
    gModulo = "DimM";
    gDadosProjeto[102] = "5";
    gDadosProjeto[144] = "";
    EXPECT_EQ(fSlotKdentes(), 102);
    gDadosProjeto[144] = "4";
    EXPECT_EQ(fSlotKdentes(), 144);
}

// "Espes": the span of the thinnest and thickest tooth of the profile-shift range over k teeth.
TEST_F(SpanTeeth, SpanLimitsOfTheThicknessModule)
{
    gModulo = "Espes";
    roda(25, 2, 15, 0.2f);
    gGeo.gDeslocLimite = -0.5f;
    gGeo.gKMedido = 4;
    const double an = 20 * kGrauSpanTeethBoxes, b = gGeo.gAnguloHelice, at = std::atan(std::tan(an) / std::cos(b));
    auto W = [&](double x) {
        return std::cos(an) * 2 * (25 * invSpanTeethBoxes(at) + 3 * kPiSpanTeethBoxes + kPiSpanTeethBoxes / 2 + 2 * x * std::tan(an));
    };
    const FaixaWk f = fFaixaWk();
    EXPECT_NEAR(f.inferior, std::round(W(-0.5) * 100) / 100, 1e-9);
    EXPECT_NEAR(f.superior, std::round(W(3) * 100) / 100, 1e-9);
    EXPECT_EQ(fTextoXMinWk(), "-.500");
    EXPECT_EQ(fTextoXMaxWk(), "+3.000");
    EXPECT_TRUE(sArmazenaWk(25.5f));
    EXPECT_EQ(gGeo.gWk, 25.5f);
    const OkRow* r = okWk();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->label1, 7);
    EXPECT_EQ(r->slot1, 200);
    EXPECT_EQ(r->next.kind, NextKind::UnloadAndShow);
}

// "dce": the smallest k whose thickness lies in the range; a span no whole k
// explains stores nothing.
TEST_F(SpanTeeth, ConjugateDiametersSearchTheTeethSpanned)
{
    gModulo = "dce";
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = static_cast<float>(20 * kGrauSpanTeethBoxes);
    gGeo.gNumDentes1 = 40;
    gGeo.gNumDentes2 = 53;
    gGeo.gAnguloHelice1 = static_cast<float>(10 * kGrauSpanTeethBoxes);
    gGeo.gAnguloHelice2 = static_cast<float>(-12 * kGrauSpanTeethBoxes);
    const double an = 20 * kGrauSpanTeethBoxes;
    auto sn = [&](double W, double z, double b, int k) {
        const double at = std::atan(std::tan(an) / std::cos(b));
        return W / std::cos(an) - 2 * ((k - 1) * kPiSpanTeethBoxes + z * invSpanTeethBoxes(at));
    };
    auto spanDe = [&](double s, double z, double b, int k) {
        const double at = std::atan(std::tan(an) / std::cos(b));
        return std::cos(an) * 2 * (z * invSpanTeethBoxes(at) + (k - 1) * kPiSpanTeethBoxes + s / 2);
    };
    for (int membro : {1, 2}) {
        SCOPED_TRACE(membro);
        gEstado.gEtapaShaving = static_cast<uint8_t>(membro);
        const double z = membro == 1 ? 40 : 53, b = membro == 1 ? 10 * kGrauSpanTeethBoxes : -12 * kGrauSpanTeethBoxes;
        // A wide thickness range: a span fits two neighbouring k; the smaller is taken.
        gGeo.gDeslocLimite = -1.5f;
        gGeo.gDesloc1 = 0;
        const FaixaWk f = fFaixaWk();
        EXPECT_EQ(fTituloWk(), membro == 1 ? "Dimensão sobre k dentes consecutivos da roda:"
                                           : "Dimensão sobre k dentes consecutivos do shaving:");
        EXPECT_NEAR(f.inferior, std::round(spanDe(f.snMin, z, b, f.kMin) * 100) / 100, 1e-9);
        EXPECT_NEAR(f.superior, std::round(spanDe(f.snMax, z, b, f.kMax) * 100) / 100, 1e-9);
        const int k0 = std::max<int>(f.kMin, 2) + 1;
        const float W = static_cast<float>(spanDe(f.snMin + 0.1, z, b, k0));  // near the thinnest tooth over k0
        int esperado = 0;
        for (int k = std::max<int>(f.kMin, 2); k <= f.kMax && !esperado; ++k)
            if (sn(W, z, b, k) >= f.snMin && sn(W, z, b, k) <= f.snMax)
                esperado = k;
        ASSERT_LT(esperado, k0);  // k0 - 1 fits as well
        ASSERT_TRUE(sArmazenaWk(W));
        EXPECT_EQ(membro == 1 ? gGeo.gZ1AGM : gGeo.gZ2AGM, esperado);
        EXPECT_NEAR(membro == 1 ? gGeo.gEspessura1 : gGeo.gEspessura2, sn(W, z, b, esperado), 1e-4);
        EXPECT_EQ(membro == 1 ? gGeo.gWk1 : gGeo.gWk2, W);
        EXPECT_FALSE(gDadosProjeto[membro == 1 ? 169 : 170].empty());
        const OkRow* r = okWk();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->label1, membro == 1 ? 7 : 9);
        EXPECT_EQ(r->slot2, membro == 1 ? 297 : 298);
        EXPECT_EQ(r->next.step, membro == 1 ? 7 : 8);

        // A narrow range leaves gaps between the k: such a span is refused untouched.
        gGeo.gDeslocLimite = 1.5f;
        const FaixaWk g = fFaixaWk();
        const float lacuna = static_cast<float>(spanDe(g.snMax, z, b, g.kMin) + 0.3);
        ASSERT_LT(lacuna, spanDe(g.snMin, z, b, g.kMin + 1));
        ASSERT_GT(lacuna, g.inferior);
        ASSERT_LT(lacuna, g.superior);
        const float antes = membro == 1 ? gGeo.gEspessura1 : gGeo.gEspessura2;
        EXPECT_FALSE(sArmazenaWk(lacuna));
        EXPECT_EQ(membro == 1 ? gGeo.gEspessura1 : gGeo.gEspessura2, antes);
        EXPECT_EQ(membro == 1 ? gGeo.gWk1 : gGeo.gWk2, W);
    }
}

} // namespace
