// What "&OK" of the angle boxes (chamfer, tool flank, pressure angle), the
// normal module box and the thickness allowance box stores, module by module.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleOkTables.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/ModuloNormal.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

// The cast turns a negative index into a huge one, so rows that use -1 for no slot must not reach
// this call.
std::string& boxSlot(int i) { return gDadosProjeto[static_cast<std::size_t>(i)]; }
// Fills the slots with a text that is no number, so an untouched slot can be told from one that
// was written.
void markBoxSlots(std::initializer_list<int> slots)
{
    for (int i : slots)
        boxSlot(i) = "-";
}

constexpr float kAngulo = 0.7853981f;  // 45°, a single

} // namespace

TEST(AngleOk, ChamferAngleByModule)
{
    // The flags mark what a module adds to the common effects; the angle, its format and slots 11
    // and 3 are expected in each row.
    const struct {
        const char* modulo;
        bool largura;   // the table's useful width kept
        bool jdr;       // complement (345) and second helix angle (14)
    } cases[] = {{"Des", false, false}, {"Tempo", true, false}, {"jdr", false, true}};
    for (const auto& c : cases) {
        test::TestEnvironment env;
        gModulo = c.modulo;
        // A helix of 15 degrees makes the sign matter: less the complement of 45 degrees it gives
        // -30, and the second helix angle must come out as +30 degrees (0.5236).
        gGeo.gAnguloHelice = 0.2617994f;
        // Seeded with a width other than the 12.5 passed in, so keeping and overwriting can be
        // told apart.
        gDadosTempo.gLarguraUtilFerr = 1;
        markBoxSlots({3, 11, 14, 345});
        sOkAngChanfro(kAngulo, 2, 12.5f);
        const std::string nome = c.modulo;
        EXPECT_EQ(gPerfilRef.gAngChanfro, kAngulo) << nome;
        EXPECT_EQ(gUnidAng.gUnidadeAngChanfro, 2) << nome;
        EXPECT_EQ(boxSlot(11), num::exactText(kAngulo)) << nome;
        EXPECT_EQ(boxSlot(3), "2") << nome;
        EXPECT_EQ(gDadosTempo.gLarguraUtilFerr, c.largura ? 12.5f : 1.0f) << nome;
        if (c.jdr) {
            // The complement with the program's pi, rounded once to a single.
            const float compl_ = static_cast<float>(3.141592654 / 2 - kAngulo);
            EXPECT_EQ(gGeo.gAngChanfroCompl, compl_) << nome;
            EXPECT_EQ(boxSlot(345), num::exactText(compl_)) << nome;
            EXPECT_EQ(gGeo.gAnguloHelice2, std::fabs(0.2617994f - compl_)) << nome;
            EXPECT_EQ(boxSlot(14), num::exactText(gGeo.gAnguloHelice2)) << nome;
        } else {
            // The mark is still there: outside jdr the call must not touch these slots.
            EXPECT_EQ(boxSlot(345), "-") << nome;
            EXPECT_EQ(boxSlot(14), "-") << nome;
        }
    }
    // A field that did not read as an angle keeps the angle; its slots and format still go.
    test::TestEnvironment env;
    gModulo = "Des";
    gPerfilRef.gAngChanfro = 0.5f;
    sOkAngChanfro(std::nullopt, 0, 0);
    EXPECT_EQ(gPerfilRef.gAngChanfro, 0.5f);
    // Slot 11 is renewed from the stored 0.5, since the call itself brought no angle.
    EXPECT_EQ(boxSlot(11), num::exactText(0.5f));
    EXPECT_EQ(boxSlot(3), "0");
}

TEST(AngleOk, ToolFlankAngleAndTheToolProfile)
{
    // The profile flag depends on whether the flank angle equals the pair's normal pressure angle:
    // 0 at 20 degrees, -1 at 45. The flag is set in ccc as well, but there the two tool angles
    // keep their seed of 1.
    const struct {
        const char* modulo;
        float angulo;
        int16_t usaPerfil;
        bool ferramenta;  // "Des": the tool's angles follow
    } cases[] = {{"Des", 0.3490659f, 0, true}, {"Des", kAngulo, -1, true}, {"ccc", kAngulo, -1, false}};
    for (const auto& c : cases) {
        test::TestEnvironment env;
        test::spurPair();  // alpha n 20°
        gModulo = c.modulo;
        gPerfilRef.gAnguloFerr1 = gPerfilRef.gAnguloProtuberancia = 1;
        sOkAngFlanco(c.angulo, 1);
        const std::string nome = std::string(c.modulo) + " " + std::to_string(c.angulo);
        EXPECT_EQ(gPerfilRef.gAnguloPressaoFerr, c.angulo) << nome;
        EXPECT_EQ(gUnidAng.gUnidadeAngFlanco, 1) << nome;
        EXPECT_EQ(boxSlot(320), num::exactText(c.angulo)) << nome;
        EXPECT_EQ(boxSlot(321), "1") << nome;
        EXPECT_EQ(gPerfilRef.gUsaPerfilFerr, c.usaPerfil) << nome;
        EXPECT_EQ(gPerfilRef.gAnguloFerr1, c.ferramenta ? c.angulo : 1.0f) << nome;
        EXPECT_EQ(gPerfilRef.gAnguloProtuberancia, c.ferramenta ? c.angulo : 1.0f) << nome;
    }
}

TEST(AngleOk, PressureAngleOfThePairAndOfTheSteppedVariators)
{
    // In jdr, train 5 with variator 1 sends value and format to slots 18 and 23 instead of the 17
    // and 22 used by cgc.
    const struct {
        const char* modulo;
        uint8_t trem;
        int16_t variador;
        int slotValor, slotFormato;  // -1: no row, only the angle is stored
    } cases[] = {
        {"cgc", 0, 0, 17, 22}, {"jdr", 5, 1, 18, 23}, {"agm", 0, 0, -1, -1},
    };
    for (const auto& c : cases) {
        test::TestEnvironment env;
        test::spurPair();
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = c.trem;
        gDadosJogo.gTipoVariador = 0;
        gDadosJogo.gVariadorAngPressao = static_cast<uint8_t>(c.variador);
        gDadosJogo.gAnguloPressaoGrupo1 = 1;
        gUnidAng.gUnidAngPressao = 7;
        markBoxSlots({17, 18, 22, 23});
        // The returned row is null where the table has no entry; the angle is stored even then,
        // but the format and slots are left alone.
        const AngleOkRow* row = sOkAngPressao(0.3f, 2);
        const std::string nome = c.modulo;
        EXPECT_EQ(gGeo.gAnguloPressao, 0.3f) << nome;
        EXPECT_EQ(row != nullptr, c.slotValor >= 0) << nome;
        if (c.slotValor < 0) {
            EXPECT_EQ(gUnidAng.gUnidAngPressao, 7) << nome;
            EXPECT_EQ(boxSlot(17), "-") << nome;
            // Skips the checks below, which would index the slots with -1.
            continue;
        }
        EXPECT_EQ(gUnidAng.gUnidAngPressao, 2) << nome;
        EXPECT_EQ(boxSlot(c.slotValor), num::exactText(0.3f)) << nome;
        EXPECT_EQ(boxSlot(c.slotFormato), "2") << nome;
        // Train 5 copies the angle into group 1 as well; the other rows keep the seed of 1.
        EXPECT_EQ(gDadosJogo.gAnguloPressaoGrupo1, c.trem == 5 ? 0.3f : 1.0f) << nome;
        if (c.trem == 5) {
            EXPECT_EQ(gUnidAng.gUnidadeAngPressaoVB1, 2) << nome;
            EXPECT_EQ(boxSlot(17), "-") << nome;  // the pair's slots stay
        }
    }
}

TEST(AngleOk, ProfileShiftModuleRenewsTheVirtualTeeth)
{
    test::TestEnvironment env;
    test::spurPair();
    gGeo.gAnguloHelice = 0.2617994f;
    gModulo = "DeslPerfil";
    // Cleared after the pair is set up, so a value left by spurPair cannot satisfy the check
    // below.
    gGeo.gNumDentesVirtual1 = 0;
    ASSERT_TRUE(sOkAngPressao(0.3f, 0)) << "no row for the module's option";
    EXPECT_GT(gGeo.gNumDentesVirtual1, gGeo.gNumDentes1);  // helical: zn > z
}

// ---------------------------------------------------------------------------
// Normal module (frmModNorm)

TEST(ModuloNormalOk, ActivationValuesModuleAndTheVariatorGroup)
{
    // A group is written only in the jdr row with train 5, where variator 3 selects group 3; the
    // same variator under train 4 changes no group.
    const struct {
        const char* modulo;
        uint8_t trem, variador;
        bool preProjeto, valido;
        int grupo;  // group whose module is written, 0 none
    } cases[] = {
        {"ccc", 0, 0, true, true, 0}, {"ccc", 0, 0, true, false, 0}, {"jdr", 5, 3, false, true, 3},
        {"jdr", 4, 3, false, true, 0},
    };
    for (const auto& c : cases) {
        test::TestEnvironment env;
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = c.trem;
        gDadosJogo.gVariadorModulo = c.variador;
        auto& j = gDadosJogo;
        j.gModuloGrupo1 = j.gModuloGrupo2 = j.gModuloGrupo3 = 1;
        // Differs from the suggested 1.1, which replaces it only when the pre-design is both on
        // and valid. The second row is on but invalid, so 9 stays.
        gEntCap.gFatorVidaSug = 9;
        LimitesModulo l;
        l.sugestao = 2.5f;
        l.alfaT = 0.36f;
        l.preProjeto = c.preProjeto;
        l.preProjetoValido = c.valido;
        l.fatorVidaSug = 1.1f;
        l.fatorVidaFlancoSug = 1.2f;
        l.estaticoVidaSug = 1.3f;
        // The literal has more digits than a single holds; rounding it here gives the very value
        // the stored module is compared with.
        const float mn = static_cast<float>(3.1234567891);
        sOkModuloNormal(l, mn);
        const std::string nome = std::string(c.modulo) + std::to_string(c.trem) + (c.valido ? "" : " invalid");
        EXPECT_EQ(gEntCap.gFatorSugestao, 2.5f) << nome;
        EXPECT_EQ(gGeo.gModuloSugerido, 2.5f) << nome;
        EXPECT_EQ(gGeo.gAnguloPressaoT, 0.36f) << nome;
        EXPECT_EQ(gEntCap.gFatorVidaSug, c.preProjeto && c.valido ? 1.1f : 9.0f) << nome;
        EXPECT_EQ(gGeo.gModuloNormal, mn) << nome;
        EXPECT_EQ(boxSlot(118), slotText(mn)) << nome;
        EXPECT_EQ(j.gModuloGrupo3, c.grupo == 3 ? mn : 1.0f) << nome;
        EXPECT_EQ(j.gModuloGrupo1, 1.0f) << nome;
    }
}

// ---------------------------------------------------------------------------
// Thickness allowance Asne (frmAfastamento)

TEST(AfastamentoOk, AllowancesRangeAndDiameter)
{
    // A range of -1 is stored as 11, while 4 goes in unchanged. In DimW neither slot 301 nor the
    // series changes, though the allowance and diameter are still stored.
    const struct {
        const char* modulo;
        int faixa;
        const char* slot301;  // "-": not written
    } cases[] = {{"Espes", 4, "4"}, {"DeslPerfil", -1, "11"}, {"DimW", 4, "-"}};
    for (const auto& c : cases) {
        test::TestEnvironment env;
        gModulo = c.modulo;
        gDadosTol.gSerieAfastamento = 0;
        markBoxSlots({301});
        CaixaAfastamento caixa;
        caixa.diametro = 123.456789;
        const float asne = static_cast<float>(0.0843);
        sOkAfastamento(asne, "cd", c.faixa, caixa);
        const std::string nome = c.modulo;
        EXPECT_EQ(gDadosTol.gAfastamentoAsne, asne) << nome;
        EXPECT_EQ(gDadosTol.gAfastamentoSup, asne * 1000) << nome;  // a single product
        EXPECT_EQ(gGeo.gAfastamento1, asne * 1000) << nome;
        EXPECT_EQ(gDadosTol.gIndiceAfast1, "cd") << nome;
        EXPECT_EQ(boxSlot(301), c.slot301) << nome;
        // std::stoi throws on a text without digits, so the mark must be kept out of the
        // conversion.
        if (std::string(c.slot301) != "-")
            EXPECT_EQ(gDadosTol.gSerieAfastamento, std::stoi(c.slot301)) << nome;
        else
            EXPECT_EQ(gDadosTol.gSerieAfastamento, 0) << nome;
        // The box holds the diameter as a double and it is narrowed on storing; a comparison with
        // the unrounded 123.456789 would fail.
        EXPECT_EQ(gGeo.gDiamRef1, static_cast<float>(123.456789)) << nome;
    }
}

TEST(AngleOk, ProtuberanceAngleFormatAndSlots)
{
    test::TestEnvironment env;
    sOkAngProtub(0.1745329f, 1);
    EXPECT_EQ(gPerfilRef.gAnguloProtuberancia, 0.1745329f);
    EXPECT_EQ(gUnidAng.gUnidadeAngProtub, 1);
    EXPECT_EQ(boxSlot(318), num::exactText(0.1745329f));
    EXPECT_EQ(boxSlot(319), "1");
    sOkAngProtub(std::nullopt, 2);  // not read as an angle: the angle stays
    EXPECT_EQ(gPerfilRef.gAnguloProtuberancia, 0.1745329f);
    EXPECT_EQ(boxSlot(319), "2");
}

TEST(ChamferOk, LengthAndInvoluteFunction)
{
    test::TestEnvironment env;
    // Both values are kept as the very singles passed in, so the checks can ask for exact
    // equality.
    sOkCompChanfro(1.25f);
    sOkEvoluta(0.0149044f);
    EXPECT_EQ(gGeo.gCompChanfro, 1.25f);
    EXPECT_EQ(gGeo.gEvoluta, 0.0149044f);
}
