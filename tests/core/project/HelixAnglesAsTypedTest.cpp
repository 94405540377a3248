// An opened file's helix angles of a few hundredths of a degree typed in
// degrees come back as the helix box took them: in radians they have more
// digits than a record of 12 characters holds, and read from the record they
// differ from the typed angle in the seventh digit.
#include <gtest/gtest.h>

#include <string>

#include "core/numeric/NumberText.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

namespace zarv {
namespace {

// The singles the helix box stores for angles typed in degrees (format 0),
// as the live runs left them: 0.03905, 0.01295 and 0.02104 degrees.
constexpr float kA = 0.000681551057f;
constexpr float kB = 0.000226020144f;
constexpr float kC = 0.000367217261f;

// The record of an angle as the box's OK writes it, and the angle as the
// opening reads that record.
void grava(int slot, int formatSlot, float angulo, const char* formato)
{
    gDadosProjeto[static_cast<std::size_t>(slot)] = num::exactText(angulo);
    gDadosProjeto[static_cast<std::size_t>(formatSlot)] = formato;
}
float lido(int slot) { return static_cast<float>(num::parseNumber(gDadosProjeto[static_cast<std::size_t>(slot)])); }

TEST(HelixAnglesAsTyped, TheRecordAloneDiffersFromTheTypedAngle)
{
    test::TestEnvironment env;
    for (const float a : {kA, kB, kC}) {
        grava(12, 7, a, "0");
        EXPECT_NE(lido(12), a) << gDadosProjeto[12];
    }
}

// The variable-ratio trains keep each base variator's angle in its own
// record and format (13 to 15, 207 to 209); on opening no variator is chosen
// and record 7 keeps the format of the last one typed (here radians).
TEST(HelixAnglesAsTyped, EachBaseVariatorOfTheVariableRatioTrain)
{
    test::TestEnvironment env;
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gVariadorAngHelice = 0;
    grava(12, 7, 0.5f, "2");
    grava(13, 207, kA, "0");
    grava(14, 208, kB, "0");
    grava(15, 209, kC, "0");
    gGeo.gAnguloHelice = lido(12);
    gGeo.gAnguloHelice1 = lido(13);
    gGeo.gAnguloHelice2 = lido(14);
    gGeo.gAnguloHelice3 = lido(15);
    project::helixAnglesAsTyped("jdr");
    EXPECT_EQ(gGeo.gAnguloHelice, 0.5f);
    EXPECT_EQ(gGeo.gAnguloHelice1, kA);
    EXPECT_EQ(gGeo.gAnguloHelice2, kB);
    EXPECT_EQ(gGeo.gAnguloHelice3, kC);
}

// Record 12 of the angles' option 7 keeps the reference helix the result
// worked out, which no box typed: it stays as the record reads; the other
// options and the other single-gear modules take the typed angle.
TEST(HelixAnglesAsTyped, RecordTwelveOfTheModulesWithAHelixBox)
{
    const struct {
        const char* modulo;
        int opcaoAngulos;
        bool comoDigitado;
    } casos[] = {
        {"Angulos", 7, false}, {"Angulos", 0, true}, {"Diametros", 0, true}, {"DistCen", 0, true},
        {"ccc", 0, true},      {"agm", 0, true},     {"dce", 0, true},       {"Tempo", 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modulo) + " " + std::to_string(c.opcaoAngulos));
        test::TestEnvironment env;
        gOpcoes.gOpcaoAngulos = static_cast<decltype(gOpcoes.gOpcaoAngulos)>(c.opcaoAngulos);
        grava(12, 7, kA, "0");
        gGeo.gAnguloHelice = lido(12);
        project::helixAnglesAsTyped(c.modulo);
        EXPECT_EQ(gGeo.gAnguloHelice, c.comoDigitado ? kA : lido(12));
    }
}

// The two members of the shaving modules: the wheel in record 13 and the
// cutter in record 14, with the formats each module keeps for them.
TEST(HelixAnglesAsTyped, BothMembersOfTheShavingModules)
{
    const struct {
        const char* modulo;
        int formatoRoda, formatoShaving;
    } casos[] = {{"dce", 207, 208}, {"Tempo", 7, 207}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modulo);
        test::TestEnvironment env;
        grava(13, c.formatoRoda, kA, "0");
        grava(14, c.formatoShaving, kB, "0");
        gGeo.gAnguloHelice1 = lido(13);
        gGeo.gAnguloHelice2 = lido(14);
        project::helixAnglesAsTyped(c.modulo);
        EXPECT_EQ(gGeo.gAnguloHelice1, kA);
        EXPECT_EQ(gGeo.gAnguloHelice2, kB);
    }
}

} // namespace
} // namespace zarv
