// The flank hardness (units, limits, suggestions, conversions, what OK
// stores) and the limit stresses (ranges, suggestion at the hardness in the
// tables' scale, what OK stores).
#include <gtest/gtest.h>

#include <cmath>

#include "core/loadcap/Durezas.h"
#include "core/loadcap/TensoesLimite.h"
#include "core/math/HardnessStress.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

namespace {

struct CasoDureza {
    const char* nome;
    int material;
    int unidade;  // asked for
    int emVigor;  // the unit the material allows
    int16_t inferior, superior, sugestao;
};

// The material table, in the default unit and converted (direct from the
// default unit, whole numbers halves to even).
const CasoDureza kCasosDureza[] = {
    {"ferroFundidoCinzento", 0, kHB, kHB, 140, 280, 210},
    {"ferroFundidoSoHB", 0, kHRC, kHB, 140, 280, 210},
    {"acoFundido", 4, kHB, kHB, 110, 210, 160},
    {"temperadoHRc", 7, kHRC, kHRC, 20, 58, 29},  // 280 HB shown as 29 HRc
    {"temperadoHV", 7, kHV, kHV, 223, 701, 282},
    {"cementadoHRc", 8, kHRC, kHRC, 56, 72, 60},
    {"cementadoHB", 8, kHB, kHB, 568, 786, 620},
    {"inducao", 9, kHRC, kHRC, 48, 64, 55},
    {"nitretadoGas", 10, kHRC, kHRC, 55, 66, 60},
    {"nitretadoLiquido", 11, kHV, kHV, 462, 701, 519},
    {"carbonitretado", 12, kHB, kHV, 288, 701, 462},
};

class DurezaMaterial : public ::testing::TestWithParam<CasoDureza> {};

} // namespace

TEST_P(DurezaMaterial, LimitsAndSuggestionInTheUnitInForce)
{
    const CasoDureza& c = GetParam();
    EXPECT_EQ(fUnidadeEmVigor(c.material, c.unidade), c.emVigor);
    const LimitesDureza l = fLimitesDureza(c.material, c.unidade);
    EXPECT_EQ(l.inferior, c.inferior);
    EXPECT_EQ(l.superior, c.superior);
    EXPECT_EQ(fSugestaoDureza(c.material, c.unidade, l), c.sugestao);
    // The suggestion lies within the limits it is checked against.
    EXPECT_GE(c.sugestao, l.inferior);
    EXPECT_LE(c.sugestao, l.superior);
}

INSTANTIATE_TEST_SUITE_P(Materiais, DurezaMaterial, ::testing::ValuesIn(kCasosDureza),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Durezas, CoreClassesConversionsAndTexts)
{
    EXPECT_EQ(fLimitesNucleo(0, kHRC).inferior, 50);
    EXPECT_EQ(fLimitesNucleo(1, kHRC).superior, 64);
    EXPECT_EQ(fLimitesNucleo(2, kHB).inferior, 568);
    EXPECT_EQ(fLimitesNucleo(2, kHB).superior, 786);
    EXPECT_TRUE(fNucleoOferecido(8));
    EXPECT_FALSE(fNucleoOferecido(7));
    // No value: below 20 HRc, beyond the Brinell-Vickers table.
    EXPECT_EQ(fConverteDureza(19, kHRC, kHB), 0);
    EXPECT_EQ(fConverteDureza(1200, kHB, kHV), 0);
    EXPECT_EQ(fConverteDureza(60, kHRC, kHRC), 60);
    // A suggestion outside the limits shown comes to the nearest limit.
    EXPECT_EQ(fSugestaoDureza(8, kHRC, {50, 58}), 58);
    EXPECT_EQ(fTextoUnidade(kHRC), "HR");
    EXPECT_EQ(fTextoUnidade(kSemUnidade), "");
    EXPECT_EQ(fLegendaPassoDureza(kHRC, kHB), "Dureza do material HR, HB");
    // The tables' scale: Vickers for through-hardened steel, Rockwell C for
    // 8 to 12, the value itself below.
    EXPECT_EQ(fDurezaTabela(7, kHB, 280), 282);
    EXPECT_EQ(fDurezaTabela(7, kHRC, 29), fConverteDureza(29, kHRC, kHV));
    EXPECT_EQ(fDurezaTabela(8, kHRC, 60), 60);
    EXPECT_EQ(fDurezaTabela(11, kHV, 519), 49);
    EXPECT_EQ(fDurezaTabela(3, kHB, 200), 200);
    EXPECT_EQ(fModuloElasticidade(0), 118000);
    EXPECT_EQ(fModuloElasticidade(5), 173000);
    EXPECT_EQ(fModuloElasticidade(6), 206000);
}

TEST(Durezas, OkStoresBothWheelsOrNothing)
{
    test::TestEnvironment env;
    gEntCap.gMaterial = {8, 0};
    EXPECT_TRUE(sGravaDurezas({60.5, kHRC, 2, {56, 72}}, {210, kHB, 0, {140, 280}}));
    const auto& e = gEntCap;
    EXPECT_EQ(e.gDurezaSup1, 60);  // halves to even
    EXPECT_EQ(e.gDurezaSup2, 210);
    EXPECT_EQ(e.gUnidadeDureza1, kHRC);
    EXPECT_EQ(e.gNucleo1, 2);
    EXPECT_EQ(e.gModuloElasticidade[0], 206000);
    EXPECT_EQ(e.gModuloElasticidade[1], 118000);
    EXPECT_EQ(e.gDurezaMax[1], 280);
    EXPECT_EQ(gDadosProjeto[77], "60");
    EXPECT_EQ(gDadosProjeto[116], "0");
    EXPECT_EQ(gDadosProjeto[75], "2");
    EXPECT_EQ(*fPrevioDureza(1), "210");
    EXPECT_EQ(*fUnidadeGravada(0), kHRC);
    EXPECT_EQ(*fNucleoGravado(0), 2);

    gEntCap.gMaterial = {8, 8};
    EXPECT_TRUE(sGravaDurezas({60, kHRC, 0, {56, 72}}, {60, kHRC, 0, {56, 72}}));
    EXPECT_NEAR(gResCap.gZE2, 36028, 1);  // ZE about 189.8 for two steels
    gEntCap.gMaterial = {0, 0};
    EXPECT_TRUE(sGravaDurezas({210, kHB, 0, {}}, {210, kHB, 0, {}}));
    EXPECT_NEAR(gResCap.gZE2, 118000 / (2 * 0.91 * math::kPi), 0.01);

    // A value that is no 16-bit number changes nothing.
    EXPECT_FALSE(sGravaDurezas({40000, kHB, 0, {}}, {210, kHB, 0, {}}));
    EXPECT_EQ(gDadosProjeto[77], "210");
    EXPECT_EQ(gEntCap.gDurezaSup1, 210);
    gDadosProjeto[115] = "3";
    EXPECT_FALSE(fUnidadeGravada(0));
}

namespace {

struct CasoTensao {
    const char* nome;
    TipoTensao tipo;
    int material, grau, nucleo, unidade, dureza;
    int32_t dinInferior, dinSuperior, inferior, superior, sugestao;
};

const CasoTensao kCasosTensao[] = {
    // Case-hardened steel: table values that do not depend on the hardness;
    // 500 added to the bending upper limits before doubling.
    {"flexaoCementado", TipoTensao::Flexao, 8, 1, 0, kHRC, 60, 430, 930, 310, 2100, 430},
    {"contatoCementado", TipoTensao::Contato, 8, 1, 0, kHRC, 60, 1270, 1270, 1100, 2240, 1270},
    // Grey cast iron in HB; the contact upper limit is never below 1200.
    {"flexaoFerroFundido", TipoTensao::Flexao, 0, 0, 0, kHB, 210, 37, 76, 37, 220, 56},
    {"contatoFerroFundido", TipoTensao::Contato, 0, 0, 0, kHB, 210, 260, 400, 260, 1200, 330},
    // Induction hardening: 500 on both bending upper limits, none on the lower.
    {"flexaoInducao", TipoTensao::Flexao, 9, 1, 0, kHRC, 55, 359, 882, 225, 1922, 369},
    // Through-hardened steel entered in HB: the tables take Vickers, for the
    // limits and for the suggestion (280 HB is 282 HV; at MQ 0.375 HV + 195
    // gives 301 and 1.375 HV + 355 gives 743, the stress numbers of a
    // quenched and tempered steel, not the third of them that Rockwell C
    // values would give).
    {"flexaoTemperadoHB", TipoTensao::Flexao, 7, 1, 0, kHB, 280, 279, 458, 194, 1000, 301},
    {"contatoTemperadoHV", TipoTensao::Contato, 7, 1, 0, kHV, 282, 662, 1319, 481, 2272, 743},
    // A hardness below the range: the suggestion comes to the lower limit.
    {"contatoAbaixo", TipoTensao::Contato, 9, 0, 0, kHRC, 30, 970, 1162, 970, 2253, 970},
};

class TensaoLimite : public ::testing::TestWithParam<CasoTensao> {};

} // namespace

TEST_P(TensaoLimite, RangesAndSuggestion)
{
    const CasoTensao& c = GetParam();
    test::TestEnvironment env;
    auto& e = gEntCap;
    // The case on the driven wheel, something else on the driving wheel.
    e.gMaterial = {0, static_cast<uint8_t>(c.material)};
    e.gGrauQualidade2 = static_cast<uint8_t>(c.grau);
    e.gNucleo2 = static_cast<uint8_t>(c.nucleo);
    e.gUnidadeDureza2 = static_cast<uint8_t>(c.unidade);
    e.gDurezaSup2 = static_cast<int16_t>(c.dureza);
    const LimitesTensao l = fLimitesTensao(c.tipo, 1);
    EXPECT_EQ(l.dinInferior, c.dinInferior);
    EXPECT_EQ(l.dinSuperior, c.dinSuperior);
    EXPECT_EQ(l.inferior, c.inferior);
    EXPECT_EQ(l.superior, c.superior);
    const int32_t s = fSugestaoTensao(c.tipo, 1);
    EXPECT_EQ(s, c.sugestao);
    EXPECT_GE(s, l.inferior);
    EXPECT_LE(s, l.superior);
    if (c.tipo == TipoTensao::Flexao) {
        EXPECT_EQ(l.superior % 2, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TensaoLimite, ::testing::ValuesIn(kCasosTensao),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(TensoesLimite, OkStoresValuesSlotsAndTableHardness)
{
    test::TestEnvironment env;
    gEntCap.gMaterial = {8, 7};
    gEntCap.gUnidadeDureza1 = kHRC;
    gEntCap.gUnidadeDureza2 = kHB;
    sGravaTensoes(TipoTensao::Flexao, 312.5f, 400);
    EXPECT_EQ(gEntCap.gSigmaFlim1, 312.5f);
    EXPECT_EQ(gDadosProjeto[184], "312.5");
    EXPECT_EQ(gDadosProjeto[185], "400");
    EXPECT_EQ(gEntCap.gDurezaMinTab[0], 56);
    EXPECT_EQ(gEntCap.gDurezaMaxTab[1], 700);  // 58 HRc in the Vickers scale
    sGravaTensoes(TipoTensao::Contato, 1270, 1200);
    EXPECT_EQ(gEntCap.gSigmaHlim2, 1200.0f);
    EXPECT_EQ(gDadosProjeto[141], "1270");
    EXPECT_EQ(fSlotTensao(TipoTensao::Contato, 1), 142);
    EXPECT_EQ(fOkTensao(TipoTensao::Contato)[0].next.step, 7);
}
