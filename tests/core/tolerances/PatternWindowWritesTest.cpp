// What the pattern, relief and deviation windows write into the program-wide values: every write
// goes through these functions, so they are tested without a window.
#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/InvolutePattern.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

// The state is global and shared by the tests, so it is reset first; the checks for empty slots
// and zero choices count on that.
struct EscritasPadrao : ::testing::Test {
    test::TestEnvironment env;
    void SetUp() override { resetProgramState(); }
};

TEST_F(EscritasPadrao, PrintRequestIsTheChartAlone)
{
    ASSERT_EQ(gEstado.gImprimePadraoEv, 0);
    sPedeImpressaoPadraoEv();
    EXPECT_EQ(gEstado.gImprimePadraoEv, -1);
}

TEST_F(EscritasPadrao, ReliefArrangementIntoItsSlot)
{
    for (int k : {0, 3, 6, 7}) {
        sGravaArranjoAlivios(k);
        EXPECT_EQ(gDadosTol.gArranjoAlivios, k);
        EXPECT_EQ(gDadosProjeto[293], std::to_string(k));
    }
}

// A wheel's choice is held twice: as kept (gPadraoEv1, gPadraoEv2) and as applied
// (gPadraoEvAplicado1, gPadraoEvAplicado2). gPadraoEvAtual is the one current pattern. The steps
// below build on each other and cannot be reordered.
TEST_F(EscritasPadrao, ChoiceKeepApplyAndWheelChange)
{
    auto& t = gDadosTol;
    // Choosing writes the applied value and the slots but leaves the kept one alone, which is why
    // slot 309 falls back from 5 to 0 at the next step.
    sEscolhePadraoEv(2, 5);
    EXPECT_EQ(t.gPadraoEvAplicado2, 5);
    EXPECT_EQ(t.gPadraoEvAtual, 5);
    EXPECT_EQ(gDadosProjeto[309], "5");
    EXPECT_EQ(gDadosProjeto[292], "5");
    EXPECT_EQ(gDadosProjeto[308], "");

    sGuardaEscolhaPadraoEv(1, 3);
    EXPECT_EQ(t.gPadraoEv1, 3);
    EXPECT_EQ(gDadosProjeto[308], "3");
    EXPECT_EQ(gDadosProjeto[309], "0");  // the kept choice of wheel 2, not its applied one
    EXPECT_EQ(t.gPadraoEvAplicado1, 0);

    // Applying for wheel 2 also brings wheel 1's kept 3 into its applied value.
    sAplicaPadraoEv(2, 6);
    EXPECT_EQ(t.gPadraoEvAplicado1, 3);
    EXPECT_EQ(t.gPadraoEvAplicado2, 6);
    EXPECT_EQ(gDadosProjeto[292], "6");

    // Leaving wheel 1 with option 4 selected: kept, and wheel 2's choice comes back.
    EXPECT_EQ(sTrocaRodaPadraoEv(1, 4), 6);
    EXPECT_EQ(t.gPadraoEv1, 4);
    EXPECT_EQ(t.gPadraoEvAtual, 4);
    // Both slots are written from the kept choices: 4 from the wheel just left, 6 from the earlier
    // apply.
    sGravaSlotsPadraoEv();
    EXPECT_EQ(gDadosProjeto[308], "4");
    EXPECT_EQ(gDadosProjeto[309], "6");
}

// An empty slot 411 leaves gCa at its earlier 7, and only "-1" in slot 296 turns on the angular
// unit. Slot 308 starts empty and is written back as "0", so activation also normalises the slots
// it reads.
TEST_F(EscritasPadrao, ActivationReadsTheSlots)
{
    struct Caso {
        const char* ca;       // slot 411
        const char* unidade;  // slot 296
        const char* guardado2;
        bool angular;
        float gCa;
        int padrao2;
    };
    const Caso casos[] = {
        {"", "", "", false, 7.0f, 0},
        {"12", "-1", "4", true, 12.0f, 4},
        {"8", "0", "9", false, 8.0f, 0},  // out of range: the first pattern
    };
    for (const auto& c : casos) {
        resetProgramState();
        gDadosTol.gCa = 7;
        gDadosTol.gPadraoEvAtual = 2;
        gDadosProjeto[411] = c.ca;
        gDadosProjeto[296] = c.unidade;
        gDadosProjeto[309] = c.guardado2;
        EXPECT_EQ(sAtivaPadraoEv(), c.angular) << c.ca;
        EXPECT_FLOAT_EQ(gDadosTol.gCa, c.gCa);
        // With slot 411 empty nothing is asserted about gCaPadraoEv; otherwise it must follow the
        // new gCa for pattern 2, the current one.
        if (*c.ca) {
            EXPECT_FLOAT_EQ(gDadosTol.gCaPadraoEv, fCaDoPadrao(c.gCa, 2));
        }
        EXPECT_EQ(gDadosProjeto[308], "0");
        EXPECT_EQ(fPadraoGuardado(2), c.padrao2);
    }
}

// The unit flag is -1 or 0, and its slot is the one activation reads, so the text must stay "-1"
// for the angular unit to come back.
TEST_F(EscritasPadrao, UnitSwitchSliderAndUnload)
{
    EXPECT_TRUE(sComutaUnidadePadraoEv());
    EXPECT_EQ(gDadosDes.gAnguloFerrAtual, -1.0f);
    EXPECT_EQ(gDadosProjeto[296], "-1");
    EXPECT_FALSE(sComutaUnidadePadraoEv());
    EXPECT_EQ(gDadosProjeto[296], "0");

    sGuardaEscalaYPadraoEv(7);
    EXPECT_EQ(gDadosProjeto[295], "7");

    std::array<std::string, 6> a{"-10", "0", "10", "", "", ""};
    std::array<std::string, 11> o{};
    o[0] = "25.0";
    // Closing stores the final slider positions, so the 7 kept in slot 295 gives way to 9.
    sFechaPadraoEv(2, 9, a, o);
    EXPECT_EQ(gDadosTol.gBarraPadraoX, 2);
    EXPECT_EQ(gDadosTol.gBarraPadraoY, 9);
    EXPECT_EQ(gDadosProjeto[294], "2");
    EXPECT_EQ(gDadosProjeto[295], "9");
    EXPECT_EQ(gDadosTol.gRotulosAbscissa, a);
    EXPECT_EQ(gDadosTol.gRotulosOrdenada[0], "25.0");
}

TEST_F(EscritasPadrao, ToleranceWindowActivationTakesTheMasterQuality)
{
    gPastas.gSetupTOL[2] = "9";
    sAtivaResTol();
    EXPECT_EQ(gDadosTol.gQualidadeMaster, 9);
    // Text that is not a number replaces the earlier 9 with the default 4 instead of leaving it.
    gPastas.gSetupTOL[2] = "x";
    sAtivaResTol();
    EXPECT_EQ(gDadosTol.gQualidadeMaster, 4);
}

} // namespace
