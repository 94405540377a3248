// An opened file names the helix rows of the two-member modules ("dce",
// "Tempo") as the helix angle's OK names them for each member: the wheel's
// row and the shaving cutter's, each with its own format.
#include <gtest/gtest.h>

#include "core/pair/HelixOkTable.h"
#include "core/project/RestoreSingle.h"
#include "core/project/RestoreTempo.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

namespace zarv {
namespace {

class RestoredHelixCaptions : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    void SetUp() override
    {
        gGeo.gNumDentes1 = 40;
        gGeo.gNumDentes2 = 61;
        gGeo.gModuloNormal = 3;
        gGeo.gAnguloHelice1 = 0.2617994f;
        gGeo.gAnguloHelice2 = 0.4363323f;
        gGeo.gSentidoHelice1 = "Esquerda";
        gGeo.gSentidoHelice2 = "Direita";
        gUnidAng.gUnidAngHelice = 1;
        gUnidAng.gUnidadeAngHeliceVB1 = 1;
        gUnidAng.gUnidadeAngHeliceVB2 = 1;
    }
    std::string legenda(const char* caixa, const char* botoes, int i) { return nav.ctl(caixa, botoes, i).caption; }
    // The caption the helix angle's OK writes for a member, format "(sex)".
    static std::string doPasso(const char* modulo, bool segundo)
    {
        const dialogs::HelixOkRow* row = dialogs::findHelixOkRowOfMember(modulo, segundo);
        return row ? dialogs::helixCaption(row->name, 1) : std::string();
    }
};

TEST_F(RestoredHelixCaptions, ConjugateDiameters)
{
    gModulo = "dce";
    project::sRestauraDCE();
    EXPECT_EQ(legenda("frmDCE", "cmdDCEAltera", 4), "Ang de hélice da roda (sex)");
    EXPECT_EQ(legenda("frmDCE", "cmdDCEAltera", 4), doPasso("dce", false));
    EXPECT_EQ(legenda("frmDCE", "cmdDCEAltera", 5), "Ang de hélice do shaving (sex)");
    EXPECT_EQ(legenda("frmDCE", "cmdDCEAltera", 5), doPasso("dce", true));
}

TEST_F(RestoredHelixCaptions, ShavingWithADiagonalTable)
{
    gModulo = "Tempo";
    gDadosTempo.gOperacaoTempo = 2;
    gDadosTempo.gDirecaoMesa = 0;
    machining::sRestauraTempo();
    EXPECT_EQ(legenda("frmTempo", "cmdTempoAltera", 3), "Ang de hélice da roda (sex)");
    EXPECT_EQ(legenda("frmTempo", "cmdTempoAltera", 4), "Ang de hélice do shaving (sex)");
}

// The helix rows of an opened shaving file as the helix angle's OK writes
// them: a spur wheel's angle alone (no hand), the cutter's angle with the
// first letter of its hand; for a diagonal table (rows 5 and 6) and a
// transverse one (rows 2 and 3).
TEST_F(RestoredHelixCaptions, ShavingRowsOfASpurWheelShowNoHand)
{
    gModulo = "Tempo";
    gDadosTempo.gOperacaoTempo = 2;
    gGeo.gAnguloHelice1 = 0;
    for (const auto& [direcao, roda] : {std::pair{0, 5}, std::pair{2, 2}}) {
        SCOPED_TRACE(direcao);
        gDadosTempo.gDirecaoMesa = static_cast<uint8_t>(direcao);
        machining::sRestauraTempo();
        const std::string r = nav.ctl("frmTempo", "lblCxDados", roda).caption;
        const std::string s = nav.ctl("frmTempo", "lblCxDados", roda + 1).caption;
        EXPECT_FALSE(r.empty());
        EXPECT_EQ(r.find('\\'), std::string::npos) << r;
        ASSERT_GE(s.size(), 4u);
        EXPECT_EQ(s.substr(s.size() - 4), " \\ E") << s;
    }
}

} // namespace
} // namespace zarv
