#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/involutometry/InvSteps.h"
#include "core/numeric/NumberText.h"
#include "core/project/RestoreInv.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

namespace zarv::involutometry {
namespace {

constexpr double kGrauInvSteps = 3.141592654 / 180;

class InvSteps : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    void SetUp() override
    {
        gModulo = "Inv";
        gGeo.gModuloNormal = 2;
        gGeo.gAnguloPressao = static_cast<float>(20 * kGrauInvSteps);
        gPerfilRef.gAnguloPressaoFerr = static_cast<float>(20 * kGrauInvSteps);
    }

    test::ControlModel& linha(int i) { return nav.ctl(kCaixa, kBotoes, i); }
    test::ControlModel& rotulo(int i) { return nav.ctl(kCaixa, "lblCxDados", i); }
    static std::string limites(Membro m)
    {
        const auto l = fLimitesMembro(m);
        return l ? l->lower + ".." + l->upper : "-";
    }
    static std::string painel(int p) { return workflow::mainFrame().panel(p).text; }
};

// First use in a run: kind 3, every row shown, every step button disabled;
// then each combination of the choices gives its kind and its rows at once.
TEST_F(InvSteps, ProfileKindFromTheChoicesLaysOutTheDataBox)
{
    const EscolhaPerfil e = sCarregaProtubFuncao();
    EXPECT_TRUE(e.chanfrar);
    EXPECT_EQ(e.protuberancia, 1);
    EXPECT_TRUE(e.sobremetal);
    EXPECT_EQ(gDadosInv.gTipoPerfilFerr, 3);
    for (int i = 0; i <= 16; ++i) {
        EXPECT_FALSE(linha(i).enabled) << i;
        EXPECT_TRUE(linha(i).visible) << i;
        EXPECT_EQ(linha(i).top, 255 * i) << i;
    }
    EXPECT_EQ(nav.ctl("frmProtubFuncao", "pctProtub", 1).backColor, 32896);
    EXPECT_EQ(nav.ctl("frmProtubFuncao", "pctProtub", 2).backColor, 65535);

    struct Caso {
        bool chanfrar;
        int protuberancia;
        bool sobremetal;
        int tipo;
        std::vector<int> ocultas;
        int topo15;
    };
    const Caso casos[] = {
        {true, 0, true, 1, {12, 13, 14}, 3060},      {true, 0, false, 2, {12, 13, 14, 16}, 3060},
        {true, 1, true, 3, {}, 3825},                {true, 1, false, 4, {16}, 3825},
        {true, 2, false, 5, {16}, 3825},             {true, 2, true, 6, {}, 3825},
        {false, 0, true, 7, {10, 11, 12, 13, 14}, 2550}, {false, 0, false, 8, {10, 11, 12, 13, 14, 16}, 2550},
        {false, 1, true, 9, {10, 11}, 3315},         {false, 1, false, 10, {10, 11, 16}, 3315},
        {false, 2, false, 11, {10, 11, 16}, 3315},   {false, 2, true, 12, {10, 11}, 3315},
    };
    for (const Caso& c : casos) {
        sEscolhePerfil({c.chanfrar, c.protuberancia, c.sobremetal});
        EXPECT_EQ(gDadosInv.gTipoPerfilFerr, c.tipo);
        for (int i = 0; i <= 16; ++i) {
            const bool oculta = std::find(c.ocultas.begin(), c.ocultas.end(), i) != c.ocultas.end();
            EXPECT_EQ(linha(i).visible, !oculta) << "kind " << c.tipo << " row " << i;
            EXPECT_EQ(rotulo(i).visible, !oculta) << "kind " << c.tipo << " row " << i;
        }
        EXPECT_EQ(linha(15).top, c.topo15) << "kind " << c.tipo;
        EXPECT_EQ(rotulo(15).top, c.topo15) << "kind " << c.tipo;
    }
}

TEST_F(InvSteps, OkKeepsTheChoiceInTheStatusBarAndTheSlots)
{
    sCarregaProtubFuncao();
    const EscolhaPerfil oito{false, 0, false};
    sEscolhePerfil(oito);
    sOkProtubFuncao(oito);
    EXPECT_EQ(gDadosProjeto[316], "8");
    EXPECT_EQ(gDadosProjeto[322], "0");
    EXPECT_EQ(gDadosProjeto[323], "0");
    EXPECT_EQ(gDadosProjeto[300], "0");
    EXPECT_EQ(painel(1), " Caracol para chanfrar: Não ");
    EXPECT_EQ(painel(2), " Protuberância: Não ");
    EXPECT_EQ(painel(3), " Sobremetal: Não ");
    EXPECT_EQ(rotulo(0).caption, "Barra de Status");
    EXPECT_TRUE(linha(0).enabled);

    // Reopening step 0 shows the stored choice, not the default.
    const EscolhaPerfil de_novo = sCarregaProtubFuncao();
    EXPECT_FALSE(de_novo.chanfrar);
    EXPECT_EQ(de_novo.protuberancia, 0);
    EXPECT_FALSE(de_novo.sobremetal);
    EXPECT_EQ(gDadosInv.gTipoPerfilFerr, 8);
}

TEST_F(InvSteps, HobLimitsAndSuggestions)
{
    gDadosInv.gTipoPerfilFerr = 3;
    // mn = 2, alpha n = 20, no profile-shift limit: Smin = pi, Smax = 7.509.
    EXPECT_EQ(limites(Membro::EspDenteCar), "0.000..3.142");
    EXPECT_EQ(fSugestaoMembro(Membro::EspDenteCar).value(), "3.142");
    EXPECT_EQ(limites(Membro::AltCabCar), "-0.500..8.500");  // a negative addendum down to -0.25 mn

    gDadosInv.gEspessuraFerr = 3.142f;
    const double t20 = std::tan(20 * kGrauInvSteps);
    EXPECT_EQ(limites(Membro::AltTotal), dialogs::showLimits(3.142 / t20 / 4, 3.142 / t20, "##0.000").lower + ".." +
                                             dialogs::showLimits(3.142 / t20 / 4, 3.142 / t20, "##0.000").upper);
    EXPECT_EQ(fSugestaoMembro(Membro::AltTotal).value(), "4.500");
    // A thin hob tooth, 0.5 mm (its limits take it): h within 0.5 / tan 20 / 4
    // = 0.343 and 0.5 / tan 20 = 1.374; 2.25 mn = 4.5 lies above, the
    // suggestion is the upper limit shown. A wide pressure angle of 36
    // degrees with the tooth 3.142: h up to 3.142 / tan 36 = 4.325.
    {
        const float sn0 = gDadosInv.gEspessuraFerr, an = gGeo.gAnguloPressao;
        gDadosInv.gEspessuraFerr = 0.5f;
        EXPECT_EQ(limites(Membro::AltTotal), "0.343..1.374");
        EXPECT_EQ(fSugestaoMembro(Membro::AltTotal).value(), "1.374");
        gDadosInv.gEspessuraFerr = 3.142f;
        gGeo.gAnguloPressao = static_cast<float>(36 * kGrauInvSteps);
        EXPECT_EQ(fSugestaoMembro(Membro::AltTotal).value(), "4.325");
        gDadosInv.gEspessuraFerr = sn0;
        gGeo.gAnguloPressao = an;
    }
    gDadosInv.gAltTotal = 4.5f;
    EXPECT_EQ(limites(Membro::AltChanfro), "2.500..4.500");
    EXPECT_EQ(fSugestaoMembro(Membro::AltChanfro).value(), "4.140");
    gPerfilRef.gAltChanfro = 5;
    EXPECT_EQ(limites(Membro::AltProtub), "0.000..5.000");

    // mn = 4 with kind 3: the default stock 0.036 in the addendum; the
    // protuberance limit (0.76 cos 20 + 0.0257) 2 + 0.008.
    gGeo.gModuloNormal = 4;
    EXPECT_EQ(fSugestaoMembro(Membro::AltCabCar).value(),
              num::formatMask(num::roundDecimals(0.036 / std::sin(20 * kGrauInvSteps) + 5, 3), "##0.000"));
    EXPECT_EQ(limites(Membro::Protub), "0.000..1.488");
    // Without stock the addendum has no stock term.
    gDadosInv.gTipoPerfilFerr = 4;
    EXPECT_EQ(fSugestaoMembro(Membro::AltCabCar).value(), "5.000");
}

TEST_F(InvSteps, DefaultStockByModule)
{
    const std::pair<double, double> casos[] = {{1.9, 0.02275}, {3, 0.03}, {5.5, 0.036}, {8.5, 0.046}, {9, 0.06}};
    for (auto [mn, s] : casos)
        EXPECT_NEAR(fSobremetalPadrao(mn), s, 1e-9) << mn;
}

// The stock cannot exceed the protuberance (kinds with one), else the
// protuberance formula bounds it.
TEST_F(InvSteps, StockLimitsByKind)
{
    gGeo.gModuloNormal = 4;
    gPerfilRef.gValorSobremetal = 0.07f;
    gDadosInv.gTipoPerfilFerr = 6;
    sAtivaMembro(Membro::Sobremetal);
    EXPECT_EQ(limites(Membro::Sobremetal), "0.000..0.070");
    EXPECT_EQ(fSugestaoMembro(Membro::Sobremetal).value(), "0.036");
    gDadosInv.gTipoPerfilFerr = 7;
    sAtivaMembro(Membro::Sobremetal);
    EXPECT_EQ(limites(Membro::Sobremetal), "0.000..1.488");
}

// The protuberance-height assistant: the tangent and parallel formulas with
// the tip radius 0.2 mn and the protuberance angle of the flank angle; it
// proposes a value and changes no datum of the hob.
TEST_F(InvSteps, ProtuberanceHeightAssistant)
{
    gGeo.gModuloNormal = 4;
    auto& p = gPerfilRef;
    p.gValorSobremetal = 0.1f;
    p.gAnguloProtuberancia = static_cast<float>(15 * kGrauInvSteps);
    p.gRaioCrista1 = 1.23f;
    const double a0 = 20 * kGrauInvSteps, apAntes = 15 * kGrauInvSteps, ap = a0 - 5 * kGrauInvSteps, rk = 0.8, pp = 0.1;
    const double c = a0 - apAntes;

    gDadosInv.gTipoPerfilFerr = 3;
    const double e = rk / std::cos(c), o = (1.570796327 - ap) / 2, d = rk / std::cos(o), t = ap + o - a0;
    const double f = (e - rk + pp) / std::sin(c);
    const double tangente = (std::sqrt(d * d + e * e - 2 * d * e * std::cos(t)) + f) * std::cos(ap);
    EXPECT_NEAR(fAlturaProtubSugerida(), tangente, 1e-5);

    gDadosInv.gTipoPerfilFerr = 12;
    const double paralela = 0.16 * 4 * std::cos(a0) + (1 - std::sin(a0)) * rk + pp * std::cos(ap) / std::sin(c);
    EXPECT_NEAR(fAlturaProtubSugerida(), paralela, 1e-5);
    EXPECT_EQ(fSugestaoMembro(Membro::AltProtub).value(), num::formatMask(paralela, "#0.000"));

    EXPECT_FLOAT_EQ(p.gRaioCrista1, 1.23f);
    EXPECT_FLOAT_EQ(p.gAnguloProtuberancia, static_cast<float>(15 * kGrauInvSteps));

    // A flank angle of 15 degrees (not above 0.2618) lowers it 3.5 degrees.
    p.gAnguloPressaoFerr = static_cast<float>(15 * kGrauInvSteps);
    p.gAnguloProtuberancia = static_cast<float>(10 * kGrauInvSteps);
    const double a15 = 15 * kGrauInvSteps, ap15 = a15 - 0.061086524, c15 = 5 * kGrauInvSteps;
    const double p15 = 0.16 * 4 * std::cos(a15) + (1 - std::sin(a15)) * rk + pp * std::cos(ap15) / std::sin(c15);
    EXPECT_NEAR(fAlturaProtubSugerida(), p15, 1e-5);
}

TEST_F(InvSteps, OkStoresLabelsSlotsAndTheNextStepByMember)
{
    struct Caso {
        Membro m;
        double valor;
        const char* rotulo;
        int linha, slot, proximo;
    };
    const Caso casos[] = {
        {Membro::EspDenteCar, 3.1416, "3.142", 6, 310, 7}, {Membro::AltCabCar, -0.25, "-0.250", 7, 311, 8},
        {Membro::AltTotal, 4.5, "4.500", 8, 313, 9},       {Membro::AltChanfro, 4.14, "4.140", 10, 312, 11},
        {Membro::Protub, 0.0704, "0.070", 12, 314, 13},    {Membro::AltProtub, 1.25, "1.250", 13, 315, 14},
    };
    for (const Caso& c : casos) {
        const OkMembro ok = sOkMembro(c.m, c.valor);
        EXPECT_EQ(ok.rotulo, c.rotulo);
        EXPECT_EQ(ok.linha.label1, c.linha);
        EXPECT_EQ(ok.linha.stepButton, c.linha);
        EXPECT_EQ(ok.linha.slot1, c.slot);
        EXPECT_EQ(ok.linha.next.kind, dialogs::NextKind::Router);
        EXPECT_EQ(ok.linha.next.step, c.proximo);
    }
    EXPECT_FLOAT_EQ(gPerfilRef.gValorSobremetal, 0.07f);  // rounded to 3 decimals first
    EXPECT_EQ(sOkMembro(Membro::Protub, 0.0704).slot, "0.07");
    const OkMembro ultimo = sOkMembro(Membro::Sobremetal, 0.03);
    EXPECT_EQ(ultimo.rotulo, "0.030");
    EXPECT_EQ(ultimo.linha.next.kind, dialogs::NextKind::UnloadAndShow);
    EXPECT_STREQ(ultimo.linha.next.target, "frmResultPermuta");
    EXPECT_FLOAT_EQ(gPerfilRef.gSobremetalFlanco, 0.03f);
}

TEST_F(InvSteps, RackDiameterVariantOfTheAddendumDialog)
{
    gModulo = "jdr";
    const auto t = fTitulosAltCabCar();
    EXPECT_EQ(t.titulo, "Diâmetro da cremalheira:");
    EXPECT_EQ(t.simbolo, "dC");
    EXPECT_EQ(t.ajuda, 30800);
    gPerfilRef.gKaDif1 = 10;
    EXPECT_EQ(fSugestaoMembro(Membro::AltCabCar).value(), "21.970");
    // A diameter: above 0 (the hob addendum's -0.25 mn no rack has), up to
    // 2 (10 mn + the addendum difference).
    EXPECT_EQ(limites(Membro::AltCabCar), "0.001..60.000");
    gPerfilRef.gKaDif1 = 1;
    EXPECT_EQ(fSugestaoMembro(Membro::AltCabCar).value(), "6.970");
    gPerfilRef.gKaDif1 = 100;
    EXPECT_EQ(fSugestaoMembro(Membro::AltCabCar).value(), "198.970");
    const OkMembro ok = sOkMembro(Membro::AltCabCar, 21.97);
    EXPECT_FLOAT_EQ(gGeo.gDiamCremalheira, 21.97f);
    EXPECT_STREQ(ok.linha.dataBox, "frmJDR6");
    EXPECT_EQ(ok.linha.label1, 19);
    EXPECT_EQ(ok.linha.slot1, 347);
    EXPECT_NE(ok.depois, nullptr);
}

// The rack diameter's limits cross where kd1 lies more than ten modules
// below 0 (the pinion's reference circle beyond the rack's tip line): at mn
// 2 and kd1 -50, 0.001 .. 2 (20 - 50) = -60.000. The refusal names the
// distance and the pinion's data, not the steps before in general; the hob
// addendum of the involutometry keeps the general advice.
TEST_F(InvSteps, CrossedRackDiameterNamesTheDistanceAndThePinion)
{
    gModulo = "jdr";
    gGeo.gModuloNormal = 2;
    gPerfilRef.gKaDif1 = -50;
    EXPECT_EQ(limites(Membro::AltCabCar), "0.001..-60.000");
    EXPECT_EQ(fAlterarMembro(Membro::AltCabCar).rfind("a distância ac, ou a largura de contato e os ângulos", 0), 0u);
    gModulo = "Inv";
    EXPECT_EQ(fAlterarMembro(Membro::AltCabCar), "os valores dos passos anteriores");
}

TEST_F(InvSteps, RestoreTurnsTheKeptOptionsBackIntoTheKind)
{
    auto& inv = gDadosInv;
    inv.gTipoPerfilFerr = 3;
    inv.gComChanfro = 1;
    inv.gProtuberancia = 2;
    inv.gComSobremetal = 0;
    gGeo.gNumDentes1 = 23;
    gUnidAng.gUnidadeAngFlanco = 1;
    gPerfilRef.gAnguloPressaoFerr = static_cast<float>(20 * kGrauInvSteps);
    nav.clear();
    const auto v = sRestauraInv();
    EXPECT_EQ(v.toolbarButton, 33);
    EXPECT_EQ(gModulo, "Inv");
    EXPECT_EQ(inv.gTipoPerfilFerr, 5);
    EXPECT_EQ(painel(2), " Protuberância: Tipo paralela ");
    EXPECT_EQ(painel(3), " Sobremetal: Não ");
    EXPECT_EQ(rotulo(1).caption, "23");
    EXPECT_EQ(linha(9).caption, "Ângulo do Flanco normal (sex)");
    EXPECT_EQ(rotulo(9).caption, "20°00'00\"");
    for (int i = 0; i <= 16; ++i)
        EXPECT_TRUE(linha(i).enabled) << i;
    EXPECT_FALSE(linha(16).visible);
    EXPECT_EQ(nav.shown().back(), "frmResultPermuta");
    // The restore ends by yielding once to the message loop, after the window is shown.
    ASSERT_GE(nav.log().size(), 2u);
    EXPECT_EQ(nav.log().back(), "yield");
    EXPECT_EQ(nav.log()[nav.log().size() - 2], "show frmResultPermuta");

    // A protuberance kind outside 0 to 2 keeps the default profile's tangent one.
    inv.gProtuberancia = 7;
    inv.gComSobremetal = 1;
    sRestauraInv();
    EXPECT_EQ(inv.gTipoPerfilFerr, 3);
    EXPECT_EQ(inv.gProtuberancia, 1);
    EXPECT_EQ(painel(2), " Protuberância: Tipo tangente ");
}

} // namespace
} // namespace zarv::involutometry
