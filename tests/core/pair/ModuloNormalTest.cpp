// Limits and suggestion of the normal-module dialog: the general rule, the
// modules without an upper bound from the teeth, the epicyclic rule and the
// load-capacity pre-design (bounded, and without program-wide side effects).
#include <gtest/gtest.h>

#include "core/pair/ModuloNormal.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {
std::string mostraModuloNormal(double v) { return num::formatMask(v, "#0.000"); }
}

TEST(NormalModule, GeneralRuleFromTheTeeth)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 2000;  // rack
    LimitesModulo l = fLimitesModulo();
    EXPECT_EQ(mostraModuloNormal(l.inferior), "0.200");
    EXPECT_EQ(mostraModuloNormal(l.superior), "12.000");
    EXPECT_EQ(num::formatMask(l.sugestao, "#0.000"), "1.000");
    gGeo.gNumDentes2 = 400;
    EXPECT_EQ(mostraModuloNormal(fLimitesModulo().superior), "61.000");
    gGeo.gNumDentes1 = 0;
    gGeo.gNumDentes2 = 0;  // nothing entered: 70
    EXPECT_EQ(mostraModuloNormal(fLimitesModulo().superior), "70.000");
}

TEST(NormalModule, ModulesWithoutAnUpperBoundFromTheTeeth)
{
    test::TestEnvironment env;
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 400;
    const auto upper = [] { return mostraModuloNormal(fLimitesModulo().superior); };
    gModulo = "DeslPerfil";
    gOpcoes.gOpcaoDesloc = 6;
    EXPECT_EQ(upper(), "70.000");
    gModulo = "Espes";
    gOpcoes.gOpcaoEspes = 0;
    EXPECT_EQ(upper(), "70.000");
    gModulo = "DimM";
    gOpcoes.gOpcaoDimM = 4;
    EXPECT_EQ(upper(), "70.000");
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 5;
    EXPECT_EQ(upper(), "70.000");
    gDadosJogo.gTipoTrem = 3;
    EXPECT_EQ(upper(), "61.000");
}

TEST(NormalModule, EpicyclicTrainFromTheRatio)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    gDadosJogo.gDiamCentrosPlan = 120;
    gDadosJogo.gRelacaoJDR = 4;
    LimitesModulo l = fLimitesModulo();
    EXPECT_EQ(mostraModuloNormal(l.sugestao), "3.500");
    EXPECT_EQ(mostraModuloNormal(l.inferior), "0.500");
    EXPECT_EQ(mostraModuloNormal(l.superior), "6.000");
    EXPECT_EQ(std::string(l.alterar).rfind("o círculo dos centros das planetárias ou a relação de transmissão", 0), 0u);
    gDadosJogo.gDiamCentrosPlan = 10;  // zP of 5 or less: upper limit 0
    l = fLimitesModulo();
    EXPECT_EQ(mostraModuloNormal(l.superior), "0.000");
    // The smallest circle and ratio the dialogs before take: zS = CInt(18 / 3)
    // = 6, zR = 12, zP = 3, so 0.5 .. 0; the refusal names the circle and the
    // ratio to change, not "the previous steps".
    gDadosJogo.gDiamCentrosPlan = 9;
    gDadosJogo.gRelacaoJDR = 3;
    l = fLimitesModulo();
    EXPECT_GT(l.inferior, l.superior);
    EXPECT_EQ(mostraModuloNormal(l.superior), "0.000");
    EXPECT_EQ(std::string(l.alterar).rfind("o círculo dos centros das planetárias ou a relação de transmissão", 0), 0u)
        << l.alterar;
    // Other modules name the previous steps.
    gDadosJogo.gTipoTrem = 2;
    EXPECT_EQ(std::string(fLimitesModulo().alterar), "os valores dos passos anteriores");
    gDadosJogo.gTipoTrem = 4;
    gDadosJogo.gRelacaoJDR = 0;  // no ratio yet: no crash, nothing accepted
    EXPECT_NO_FATAL_FAILURE(l = fLimitesModulo());
}

TEST(NormalModule, PreDesignByTheLoadCapacity)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    gPastas.gSetup[0] = "1.4";  // SFmin
    gPastas.gSetup[1] = "1.1";  // SHmin
    gPastas.gSetup[2] = std::string("3");    // assistance factor
    gGeo.gAnguloPressao = 0.3490659f;
    gGeo.gRelacaoPar = 3;
    auto& e = gEntCap;
    e.gRotacaoMotora = 1450;
    e.gParcelaTempo = 100;
    e.gPotenciaDeterminante = 30;
    e.gPreModulo = 2;
    e.gSigmaFlim1 = e.gSigmaFlim2 = 430;
    e.gSigmaHlim1 = e.gSigmaHlim2 = 1500;
    e.gMaterial[0] = 5;
    gResCap.gZE2 = 189.8f * 189.8f;
    const ResultadosCapacidade antes = gResCap;
    const LimitesModulo l = fLimitesModulo();
    EXPECT_TRUE(l.preProjeto && l.preProjetoValido);
    EXPECT_GT(l.sugestao, 0.49f);
    EXPECT_GE(l.sugestao, l.inferior);
    EXPECT_GT(l.superior, l.inferior);
    // 30 kW at 1450 rpm, u = 3 (computed by hand from the pre-design steps:
    // lg N = 4.94, YN = 1.766; F and H give 2.25 within 0.9 and 1.3 * 3.5).
    EXPECT_EQ(mostraModuloNormal(l.sugestao), "2.250");
    EXPECT_EQ(mostraModuloNormal(l.inferior), "0.900");
    EXPECT_EQ(mostraModuloNormal(l.superior), "4.550");
    EXPECT_NEAR(l.fatorVidaSug, 1.766, 5e-4);
    EXPECT_EQ(gResCap.gYNTEstatico1, antes.gYNTEstatico1);  // activation writes nothing program-wide
    EXPECT_EQ(gResCap.gZNTEstatico1, antes.gZNTEstatico1);
    EXPECT_EQ(gEntCap.gFatorSugestao, 0.0f);
    // Inputs not entered: the general rule, no NaN.
    e.gRotacaoMotora = 0;
    const LimitesModulo vazio = fLimitesModulo();
    EXPECT_FALSE(vazio.preProjetoValido);
    EXPECT_EQ(mostraModuloNormal(vazio.inferior), "0.200");
}

TEST(NormalModule, PreviousSlotAndList)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    EXPECT_EQ(fSlotModulo(), 118);
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gVariadorModulo = 2;
    EXPECT_EQ(fSlotModulo(), 120);
    gDadosJogo.gVariadorModulo = 4;
    EXPECT_EQ(fSlotModulo(), -1);
    EXPECT_STREQ(kListaModulos[1], "0.550");
    EXPECT_STREQ(kListaModulos[58], "70.000");
}
