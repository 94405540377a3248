// Limits, suggestions and derived quantities of the pair dialogs, compared
// as the dialogs show them (the masked texts), so a difference in the last
// displayed digit is caught.
#include <gtest/gtest.h>

#include <cmath>

#include "core/pair/PairDialogs.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

constexpr float kVinteGraus = 0.3490659f;

// Rounds through the dialog's own mask, so the expected values are texts and a change in the
// number of decimals fails as well.
std::string mostraPairDialogs(double v, const char* mask) { return num::formatMask(v, mask); }

// Writes the pair into the program state the limit functions read. It puts the pressure angle back
// to 20° on each call, so a test that wants another one must set it afterwards. Without beta the
// pair is a spur pair.
void parPairDialogs(float z1, float z2, float mn, float beta = 0)
{
    gGeo.gNumDentes1 = z1;
    gGeo.gNumDentes2 = z2;
    gGeo.gModuloNormal = mn;
    gGeo.gAnguloPressao = kVinteGraus;
    gGeo.gAnguloHelice = beta;
}

} // namespace

// ---------------------------------------------------------------------------
// Number of teeth

struct LimiteZCase {
    const char* name;
    const char* modulo;
    int funcao;
    int tipo;
    // 0 is the first field and 1 the second; z1 is the first field's value, which can move the
    // second field's limits.
    int campo;
    double z1;
    const char* lower;
    const char* upper;
};

class TeethLimits : public ::testing::TestWithParam<LimiteZCase> {};

TEST_P(TeethLimits, AsTheFieldShowsThem)
{
    test::TestEnvironment env;
    const auto& c = GetParam();
    gModulo = c.modulo;
    gOpcoes.gFuncaoPar = static_cast<uint8_t>(c.funcao);
    gOpcoes.gTipoTransmissao = static_cast<uint8_t>(c.tipo);
    const LimitesCampo l = fLimitesZ(c.campo, c.z1);
    // The text is made with the mask that came with the limits, so "3.000" against "3" also checks
    // which mask the field gets.
    EXPECT_EQ(mostraPairDialogs(l.inferior, l.mascara), c.lower);
    EXPECT_EQ(mostraPairDialogs(l.superior, l.mascara), c.upper);
}

// With function 2 the transmission type orders the wheels: for z1 = 20, type 0 starts z2 at 20 and
// type 2 ends it at 19, one tooth below z1. With z1 = 3, type 2 would therefore offer 3 to 2, an
// empty range, which is why its first field starts at 4. Function 0 drops this order, so both
// types give 3 to 2000 and the first field starts at 3 again.
INSTANTIATE_TEST_SUITE_P(
    Teeth, TeethLimits,
    ::testing::Values(LimiteZCase{"firstField", "cgc", 2, 0, 0, 0, "3.000", "2000.000"},
                      LimiteZCase{"pairOf20", "Ajuste", 0, 0, 1, 20, "3", "2000"},
                      LimiteZCase{"pairOf2000", "Ajuste", 0, 0, 1, 2000, "8", "2000"},
                      LimiteZCase{"pairOf3", "Ajuste", 0, 0, 1, 3, "3", "750"},
                      LimiteZCase{"cgcDrivingSmaller", "cgc", 2, 0, 1, 20, "20", "2000"},
                      LimiteZCase{"cgcDrivingLarger", "cgc", 2, 2, 1, 20, "3", "19"},
                      LimiteZCase{"cgcLargerZ1of3", "cgc", 2, 2, 1, 3, "3", "2"},
                      LimiteZCase{"cgcLargerFirstField", "cgc", 2, 2, 0, 0, "4.000", "2000.000"},
                      LimiteZCase{"cgcShiftsLargerFirstField", "cgc", 0, 2, 0, 0, "3.000", "2000.000"},
                      LimiteZCase{"cgcShiftsSmaller", "cgc", 0, 0, 1, 20, "3", "2000"},
                      LimiteZCase{"cgcShiftsLarger", "cgc", 0, 2, 1, 20, "3", "2000"},
                      LimiteZCase{"agm", "agm", 0, 0, 0, 0, "5.000", "2000.000"},
                      LimiteZCase{"involutometry", "Inv", 0, 0, 0, 0, "3.000", "200.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Internal teeth are counted as negative numbers, so the lower limit -350 is the wheel with the
// most teeth. The train afterwards gets a positive range although gExt still holds "Int", and its
// second field starts one tooth above the first: 21 for 20.
TEST(Teeth, InternalToothingAndGearTrainSearchRange)
{
    test::TestEnvironment env;
    gModulo = "DimM";
    gOpcoes.gExt = std::string("Int");
    LimitesCampo l = fLimitesZ(0, 0);
    EXPECT_EQ(mostraPairDialogs(l.inferior, l.mascara), "-350");
    EXPECT_EQ(mostraPairDialogs(l.superior, l.mascara), "-3");
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 0;
    l = fLimitesZ(1, 20);
    EXPECT_EQ(mostraPairDialogs(l.inferior, l.mascara), "21");
    EXPECT_EQ(mostraPairDialogs(l.superior, l.mascara), "2000");
}

// The tooth range of a gear train's ratio table: every smallest wheel the
// first field takes leaves the second field a largest wheel to take.
TEST(PairDialogs, TheTrainsToothRangeAlwaysLeavesALargestWheel)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    for (int tipo : {0, 1}) {
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(tipo);
        const LimitesCampo primeiro = fLimitesZ(0, 0);
        // The first field's upper end is the hardest case, because the second field's lower limit
        // rises with the value typed in the first.
        const double menor = primeiro.superior;
        const LimitesCampo segundo = fLimitesZ(1, menor);
        EXPECT_LE(segundo.inferior, segundo.superior) << "kind " << tipo << ", smallest wheel " << menor;
    }
}

// The complete geometry: every driving wheel the first field takes, at
// either end, leaves the driven wheel a number of teeth, for each function
// and transmission type (the driving wheel the larger took z1 = 3 and then
// offered 3 to 2 for z2).
TEST(PairDialogs, TheCompleteGeometrysDrivingWheelAlwaysLeavesADrivenWheel)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    // "0" here is a pair of two wheels; "1" makes it pinion and rack, where the second wheel is
    // not asked for.
    gPastas.gSetupCGC[7] = std::string("0");
    for (int funcao = 0; funcao <= 3; ++funcao)
        for (int tipo : {0, 2}) {
            gOpcoes.gFuncaoPar = static_cast<uint8_t>(funcao);
            gOpcoes.gTipoTransmissao = static_cast<uint8_t>(tipo);
            const LimitesCampo primeiro = fLimitesZ(0, 0);
            // Tries both ends and a fractional value just above the lower one, since a range that
            // holds for whole teeth could still come out empty between them.
            for (double z1 : {primeiro.inferior, primeiro.inferior + 0.5, primeiro.superior}) {
                const LimitesCampo segundo = fLimitesZ(1, z1);
                EXPECT_LE(segundo.inferior, segundo.superior)
                    << "função " << funcao << ", tipo " << tipo << ", z1 = " << z1;
            }
        }
}

TEST(Teeth, OneAndTwoValueModulesAndTheirCaptions)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = std::string("0");
    // Type 1 is two equal wheels, so a single number serves both and the caption names both.
    gOpcoes.gTipoTransmissao = 1;
    EXPECT_FALSE(fZDoisValores());
    EXPECT_EQ(*fAtivacaoZ().rotulo1, "Motora e Movida");
    gOpcoes.gTipoTransmissao = 0;
    EXPECT_TRUE(fZDoisValores());
    // The type is still 0, which asked for two values a moment ago; the rack setting alone reduces
    // the box to one.
    gPastas.gSetupCGC[7] = std::string("1");
    EXPECT_FALSE(fZDoisValores());
    EXPECT_EQ(*fAtivacaoZ().rotulo1, "Roda");
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 1;
    const AtivacaoZ a = fAtivacaoZ();
    EXPECT_EQ(*a.titulo, "Número de dentes mínimo e máximo disponíveis:");
    EXPECT_EQ(*a.ajuda, 23200);
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    EXPECT_TRUE(fAtivacaoZ().transmissaoIgual);
    gModulo = "Ajuste";
    EXPECT_TRUE(fAtivacaoZ().voltar);
}

// The arguments are the two fields and the z2 in force. Which of them becomes z2 depends on the
// module, the rack setting and the transmission type.
TEST(Teeth, OkValuesRackEqualWheelsAndRatio)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = std::string("0");
    gOpcoes.gTipoTransmissao = 1;
    // Equal wheels: the second field's 0 is ignored and z2 takes the 23 of the first, so the ratio
    // is 1.
    ValoresZ v = fValoresZ(23, 0, 0);
    EXPECT_EQ(v.z2, 23.0f);
    EXPECT_EQ(*v.relacao, 1.0f);
    gOpcoes.gTipoTransmissao = 0;
    v = fValoresZ(20, 50, 0);
    EXPECT_FLOAT_EQ(*v.relacao, 2.5f);
    // With the driving wheel the larger, the ratio is still z2 / z1 and falls below 1: 20 / 50
    // would be 2.5 the other way round, so the expected 0.4 fixes the direction of the division.
    gOpcoes.gTipoTransmissao = 2;
    v = fValoresZ(20, 50, 0);
    EXPECT_FLOAT_EQ(*v.relacao, 0.4f);
    gPastas.gSetupCGC[7] = std::string("1");  // pinion and rack: the ratio is not touched
    v = fValoresZ(20, 0, 0);
    EXPECT_EQ(v.z2, 2000.0f);
    EXPECT_FALSE(v.relacao);
    gModulo = "ccc";
    gPastas.gSetup[19] = std::string("1");
    // Type 1 would copy 20 into z2. The rack setting has to be looked at first, giving 2000 teeth,
    // the number that stands for a rack, and a ratio of 2000 / 20 = 100.
    gOpcoes.gTipoTransmissao = 1;  // left by another module: the rack holds
    v = fValoresZ(20, 0, 0);
    EXPECT_EQ(v.z2, 2000.0f);
    EXPECT_FLOAT_EQ(*v.relacao, 100.0f);
    gModulo = "tol";  // z2 keeps its value
    EXPECT_EQ(fValoresZ(20, 0, 37).z2, 37.0f);
    gModulo = "agm";  // a hidden empty field gives 0
    EXPECT_EQ(fValoresZ(20, 0, 37).z2, 0.0f);
}

struct PrimoCase {
    const char* name;
    double z1;
    bool listaAberta;
    // -1 marks a prime and 0 a composite number; disponivel is kept apart from it, as a prime can
    // be in or out of reach.
    int16_t primo;
    uint8_t disponivel;
    const char* texto;
};

class PrimeTest : public ::testing::TestWithParam<PrimoCase> {};

// A machine with division wheels 20 to 100, all available but 89.
TEST_P(PrimeTest, ChangeGearsDivideTheNumberOfTeeth)
{
    const auto& c = GetParam();
    std::vector<RodaDivisora> rodas;
    // 89 stays in the list but is flagged as not available, so a test of presence or of the range
    // 20 to 100 alone would give the wrong answer for it.
    for (int z = 20; z <= 100; ++z)
        rodas.push_back({z, z != 89});
    // An empty optional means that no list is open, which is different from an open list without
    // wheels.
    const std::optional<std::vector<RodaDivisora>> lista =
        c.listaAberta ? std::optional<std::vector<RodaDivisora>>(rodas) : std::nullopt;
    const StatusPrimo s = fTestePrimo(c.z1, 0, StatusPrimo{}, 20, 100, lista);
    EXPECT_EQ(s.primo, c.primo);
    EXPECT_EQ(s.disponivel, c.disponivel);
    EXPECT_EQ(s.texto, c.texto);
}

// 97 and 89 are both primes inside 20 to 100 and differ in the flag alone; 101 fails on the range.
// Without a list 97 is still answered from the range, but no text is written.
INSTANTIATE_TEST_SUITE_P(
    Teeth, PrimeTest,
    ::testing::Values(PrimoCase{"availablePrime", 97, true, -1, 1, "Nº primo disp. "},
                      PrimoCase{"primeAboveTheRange", 101, true, -1, 0, "Nº primo indisp. "},
                      PrimoCase{"composite", 96, true, 0, 1, "Nº composto "},
                      PrimoCase{"primeFlaggedUnavailable", 89, true, -1, 0, "Nº primo indisp. "},
                      PrimoCase{"noListOpenKeepsTheRangeAnswer", 97, false, -1, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Profile shift

struct LimiteXCase {
    const char* name;
    float z1, z2, mn;
    int campo;
    bool cremalheira;
    // The calculation limits and the recommended ones are separate ranges and need not nest: for
    // the second wheel the recommended -1.500 lies below the calculation's -1.452.
    const char* lower;
    const char* upper;
    const char* recLower;
    const char* recUpper;
    const char* sugestao;
};

class ShiftLimits : public ::testing::TestWithParam<LimiteXCase> {};

TEST_P(ShiftLimits, CalculationAndRecommendedLimitsAndTheSuggestion)
{
    test::TestEnvironment env;
    const auto& c = GetParam();
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = c.cremalheira ? "1" : "0";
    parPairDialogs(c.z1, c.z2, c.mn);
    const auto l = fLimitesX(c.campo);
    EXPECT_EQ(mostraPairDialogs(l.calculo.inferior, "###0.000"), c.lower);
    EXPECT_EQ(mostraPairDialogs(l.calculo.superior, "###0.000"), c.upper);
    EXPECT_EQ(mostraPairDialogs(l.recomendado.inferior, "###0.000"), c.recLower);
    EXPECT_EQ(mostraPairDialogs(l.recomendado.superior, "###0.000"), c.recUpper);
    EXPECT_EQ(fSugestaoX(c.campo, "").texto, c.sugestao);
}

// Few teeth push the suggestion just above the recommended lower limit: 0.170 over 0.158 for 12
// teeth, 0.450 over 0.439 for 8. For the rack both upper limits drop to 0, where the wheel with 40
// teeth has 3.000 and 2.000.
INSTANTIATE_TEST_SUITE_P(
    Shift, ShiftLimits,
    ::testing::Values(LimiteXCase{"z12", 12, 30, 1, 0, false, "-1.211", "3.000", "0.158", "0.772", "0.170"},
                      LimiteXCase{"z8mn3", 8, 30, 3, 0, false, "-1.090", "3.000", "0.439", "2.000", "0.450"},
                      LimiteXCase{"secondWheel", 20, 40, 2, 1, false, "-1.452", "3.000", "-1.500", "2.000", "0.000"},
                      LimiteXCase{"rack", 20, 2000, 2, 1, true, "-1.452", "0.000", "-1.500", "0.000", "0.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// x1 -1.45 with x2 0 lies inside the first field's limit, but the pair has no
// working pressure angle below x1 + x2 = -1.2285 (z 20/40, 20 deg): the second
// field and the sum dialog offer nothing below it.
TEST(Shift, LimitsKeepAWorkingPressureAngle)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    parPairDialogs(20, 40, 2);
    // The sum at which inv alpha wt reaches 0: -(20 + 40) * inv 20° / (2 * tan 20°) = -60 *
    // 0.014904 / 0.72794 = -1.2285.
    EXPECT_EQ(mostraPairDialogs(fSomaDeslocMinima(), "###0.000"), "-1.228");
    // What the first shift leaves of that sum: -1.2285 + 1.45 = 0.2215. With x1 = 0.5 the same
    // step gives -1.7285, below the usual -1.452, so the usual limit stays in force on the next
    // line.
    EXPECT_EQ(mostraPairDialogs(fLimitesX(1, -1.45).calculo.inferior, "###0.000"), "0.222");
    EXPECT_EQ(mostraPairDialogs(fLimitesX(1, 0.5).calculo.inferior, "###0.000"), "-1.452") << "the usual limit where it is higher";
    EXPECT_EQ(mostraPairDialogs(fLimitesSomaX().inferior, "###0.000"), "-1.228");
    const double alfaN = gGeo.gAnguloPressao;
    // Checks the rounded limit a user would type, not the exact one. At -1.228 the involute is
    // about 0.000006; one thousandth lower it would be negative.
    EXPECT_GT(2 * -1.228 * std::tan(alfaN) / 60 + std::tan(alfaN) - alfaN, 0) << "inv alpha wt at the shown limit";
}

TEST(Shift, PinionAndRackSuggestionAndThicknessModule)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    // From 10 to 20 teeth the suggestion falls by 0.042 a tooth. Carried on to 30 it would be
    // -0.06, but 0 is expected there, not a negative shift.
    for (auto [z1, texto] : {std::pair{10.0f, "0.780"}, {20.0f, "0.360"}, {30.0f, "0.000"}}) {
        parPairDialogs(z1, 2000, 2);
        EXPECT_EQ(fSugestaoX(0, "").texto, texto) << z1;
    }
    // The second field mirrors the text of the first with its sign turned, so the two shifts
    // cancel.
    EXPECT_EQ(fSugestaoX(1, "0.78").texto, "-0.780");
    gModulo = "Espes";
    parPairDialogs(12, 0, 1);
    EXPECT_EQ(fSugestaoX(0, "").texto, "0.000");
    // Set after parPairDialogs, which would otherwise write 20° over the 0.
    gGeo.gAnguloPressao = 0;  // 20 degrees is used and handed back for OK
    EXPECT_FLOAT_EQ(fSugestaoX(0, "").alfaN, 0.349066f);
}

// ---------------------------------------------------------------------------
// Sum of profile shifts and centre distance

TEST(SumOfShifts, SuggestionPerWheel)
{
    test::TestEnvironment env;
    // Each wheel adds its own suggestion: 10 teeth bring 0.310, while 30, 40 and the rack's 2000
    // add nothing.
    parPairDialogs(10, 30, 2);
    EXPECT_EQ(mostraPairDialogs(fSugestaoSomaX(), "###0.000"), "0.310");
    parPairDialogs(20, 40, 2);
    EXPECT_EQ(mostraPairDialogs(fSugestaoSomaX(), "###0.000"), "0.000");
    parPairDialogs(10, 2000, 2);
    // The added 1e-9 is far below the spacing of floats near 0.31, so the expected value is simply
    // 0.31f.
    EXPECT_FLOAT_EQ(fSugestaoSomaX(), 0.31f + 1e-9f);
}

TEST(SumOfShifts, CentreDistanceOfASumAndItsFloor)
{
    // z 20 + 40, mn 2, 20 degrees, beta 0: zero sum gives the reference distance.
    const float at = fAlfaTransversal(kVinteGraus, 0);
    EXPECT_NEAR(fDistCentrosDaSoma(0, 20, 40, 2, kVinteGraus, at, 0), 60.0, 1e-4);
    // A sum so negative that inv alpha wt is below 0: alpha wt = 0.
    EXPECT_EQ(mostraPairDialogs(fDistCentrosDaSoma(-3, 20, 40, 2, kVinteGraus, at, 0), "###0.000"), "56.382");
    // 6 is the sum reached when both wheels stand at the upper shift limit of 3.000.
    EXPECT_EQ(mostraPairDialogs(fDistCentrosDaSoma(6, 20, 40, 2, kVinteGraus, at, 0), "###0.000"), "68.667");
}

struct DistCCase {
    const char* name;
    const char* modulo;
    int opcao;
    int trem;
    const char* lower;
    const char* upper;
};

class CentreLimits : public ::testing::TestWithParam<DistCCase> {};

TEST_P(CentreLimits, ByModule)
{
    test::TestEnvironment env;
    const auto& c = GetParam();
    gModulo = c.modulo;
    // Both options are set for each module, though a module's limits may follow just one of them
    // or neither.
    gOpcoes.gOpcaoDiametros = static_cast<int16_t>(c.opcao);
    gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.trem);
    parPairDialogs(20, 40, 2);
    const LimitesCampo l = fLimitesDistC();
    EXPECT_EQ(mostraPairDialogs(l.inferior, l.mascara), c.lower);
    EXPECT_EQ(mostraPairDialogs(l.superior, l.mascara), c.upper);
}

// For "cgc" the ends are the distances found above for the sums -3 and 6. The lower one is the
// reference distance times cos 20°: 60 * 0.93969 = 56.382. Train 2 goes by the module instead: 6 *
// 2 = 12 and 236 * 2 = 472.
INSTANTIATE_TEST_SUITE_P(
    CentreDistance, CentreLimits,
    ::testing::Values(DistCCase{"cgc", "cgc", 0, 0, "56.382", "68.667"}, DistCCase{"agm", "agm", 0, 0, "15.000", "2100.000"},
                      DistCCase{"diameters11", "Diametros", 11, 0, "3.000", "30000.000"},
                      DistCCase{"gearTrain2", "jdr", 0, 2, "12.000", "472.000"},
                      DistCCase{"rackAndPinion", "jdr", 0, 6, "5.000", "100.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CentreDistance, SuggestionsAndPreferredValues)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    // No second wheel yet: the suggestion takes 20 teeth for it too and hands them back, so the
    // distance is 2 * (20 + 20) / 2 = 40.
    parPairDialogs(20, 0, 2);
    SugestaoDistC s = fSugestaoDistC();
    EXPECT_EQ(mostraPairDialogs(s.valor, "#####0.000"), "40.000");
    EXPECT_EQ(*s.z2, 20.0f);
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    EXPECT_EQ(mostraPairDialogs(fSugestaoDistC().valor, "#####0.000"), "14.750");
    gDadosJogo.gTipoTrem = 2;
    s = fSugestaoDistC();
    EXPECT_EQ(mostraPairDialogs(s.valor, "#####0.000"), "72.000");
    std::vector<std::string> textos;
    for (double v : s.preferenciais)
        textos.push_back(mostraPairDialogs(v, "#####0.000"));
    // Compared as texts, so float noise in the products does not matter. The suggestion 72 is
    // itself one of the preferred values, which run in rising order.
    EXPECT_EQ(textos, (std::vector<std::string>{"48.000", "54.000", "60.000", "72.000", "84.000", "90.000", "96.000",
                                                 "108.000"}));
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gVariadorDistC = 2;
    // Differs from the current module 2, so the result shows which one is used: 72 * 3 / 2 = 108,
    // where module 2 would give 72.
    gDadosJogo.gModuloGrupo2 = 3;
    s = fSugestaoDistC();
    EXPECT_EQ(*s.modulo, 3.0f);
    EXPECT_EQ(mostraPairDialogs(s.valor, "#####0.000"), "108.000");
    EXPECT_EQ(fSlotDistC(), 66);
}

// A variator group's distance box, asked after the modules of every group
// (the current module the last group's 1): its limits and its suggestion
// both follow the group's own module 7.754, 6 and 236 times it, and the
// suggestion 72 teeth of it over 2 at beta 0 lies between them.
TEST(CentreDistance, VariatorGroupBoxFollowsTheGroupsModule)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    // The current module 1 is set apart from group 1's 7.754 on purpose: a box that followed it
    // would show 6 to 236 and suggest 36.
    parPairDialogs(20, 40, 1);
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gModuloGrupo1 = 7.754f;
    gDadosJogo.gModuloGrupo2 = 1;
    gDadosJogo.gVariadorDistC = 1;
    const LimitesCampo l = fLimitesDistC();
    EXPECT_EQ(mostraPairDialogs(l.inferior, l.mascara), "46.524");
    EXPECT_EQ(mostraPairDialogs(l.superior, l.mascara), "1829.944");
    EXPECT_EQ(mostraPairDialogs(fSugestaoDistC().valor, "#####0.000"), "279.144");
}

TEST(CentreDistance, WorkingPitchDiameters)
{
    test::TestEnvironment env;
    parPairDialogs(20, 40, 2);
    // The distance is shared out by the teeth: 2 * 60 * 20 / 60 = 40 and 2 * 60 * 40 / 60 = 80.
    // Together they make twice the distance.
    const auto dw = fDiamPrimitivos(60);
    EXPECT_FLOAT_EQ(dw[0], 40.0f);
    EXPECT_FLOAT_EQ(dw[1], 80.0f);
}

TEST(MeshingProperty, PreviousProposalMustHaveARow)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gDadosProjeto[143] = std::string("7");
    EXPECT_EQ(*fPropriedadePrevia(), 7);
    gDadosProjeto[143] = std::string("12");
    EXPECT_FALSE(fPropriedadePrevia());
    gModulo = "Novo";
    // Puts back the 7 that was accepted for "cgc", so that the empty answer comes from the module
    // and not from the 12 left in the slot.
    gDadosProjeto[143] = std::string("7");
    EXPECT_FALSE(fPropriedadePrevia());
}
