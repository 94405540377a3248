// The centre distance from the sum of the shifts through its ".dec" file:
// the sum is kept in slot 39 (x2 in slot 40); saved with the toolbar's Save,
// the program started afresh and the file opened, the data box shows the sum
// and the centre distance is the sum's again. Files written while the
// results put x1 into slot 39 still open with the sum x1 + x2.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/math/RootFillet.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/RecordLimits.h"
#include "core/numeric/NumberText.h"
#include "core/pair/PairDialogs.h"
#include "core/project/RestoreSingle.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/single/ModuleConfig.h"
#include "core/workflow/DialogFrame.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "support/NavigationRecording.h"
#include "support/ProjectShellFixture.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;

namespace {

class RestoreDistCen : public test::ProjectShellTest {
protected:
    test::ControlModel& label(int i) { return nav.host().ctl("frmA", "lblCxDados", i); }

    // The helical pair 20/40, mn 2, 20 degrees, 15 degrees of helix, by the
    // function x1 + x2, with slots 39 and 40 as given.
    void entra(const char* s39, const char* s40)
    {
        gModulo = "DistCen";
        test::spurPair(20, 2);
        gGeo.gAnguloHelice = test::radians(15);
        gOpcoes.gFuncaoPar = 1;
        test::writeSlotsAsDialogs("DistCen");
        gDadosProjeto[39] = s39;
        gDadosProjeto[40] = s40;
    }

    // Saved with the toolbar's Save; the program started afresh opens the
    // file, cut to its first `registros` records when given (a file written
    // before the list grew).
    void salvaEAbre(std::size_t registros = 0)
    {
        frame().setFileName(placeholder("dec"));
        workflow::sHabilitaSalvar();
        const std::string path = (std::filesystem::path(env.root) / "soma.dec").string();
        env.files->answers = {path};
        click(4);
        tamanho = std::filesystem::file_size(path);
        if (registros)
            std::filesystem::resize_file(path, registros * 14);
        resetProgramState();
        frame().reset();
        env.messages->shown.clear();
        env.files->answers = {path};
        click(3);
    }
    std::uintmax_t tamanho = 0;
};

} // namespace

// Sum 0.31: a = 62.717 by hand (alpha t 20.6469 degrees, alpha wt 22.056
// degrees); a sum lost would give 62.117, slot 39 taken for x1 62.868.
TEST_F(RestoreDistCen, TheSumComesBackFromSlot39AndFromAnOlderFile)
{
    struct Caso {
        const char* nome;
        const char* s39;
        const char* s40;
    };
    // x1 and x2 of the sum 0.31 split for this pair: 0.229 and 0.081.
    for (const Caso& c : {Caso{"the sum", "0.31", "0.081"}, Caso{"an older file: x1 and x2", "0.229", "0.081"}}) {
        SCOPED_TRACE(c.nome);
        resetProgramState();
        frame().reset();
        entra(c.s39, c.s40);
        salvaEAbre();
        ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
        EXPECT_EQ(gModulo, "DistCen");
        EXPECT_EQ(label(6).caption, "0.310");
        EXPECT_FLOAT_EQ(gGeo.gSomaDesloc, 0.31f);
        EXPECT_NEAR(gGeo.gDistCentros, 62.717, 6e-4);
        EXPECT_NEAR(gGeo.gDesloc1 + gGeo.gDesloc2, 0.31, 1e-6);
        EXPECT_EQ(gDadosProjeto[39], "0.31") << "the sum step's previous value";
    }

    // Slot 39 that is neither layout's is the sum, as the step keeps it.
    resetProgramState();
    frame().reset();
    entra("0.31", "-0.5");
    salvaEAbre();
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(label(6).caption, "0.310");
    EXPECT_NEAR(gGeo.gDistCentros, 62.717, 6e-4);
}

// The check before the open reads the sum from slot 39, within the limits
// the sum step shows for the pair (-3 raised to the lowest sum the pair
// meshes with, up to 6); x1 of the function x1 and x2 within the shift
// step's limits (up to 3).
TEST(RestoreDistCenCheck, TheSumIsCheckedInSlot39)
{
    resetProgramState();
    gModulo = "DistCen";
    test::spurPair(20, 2);
    gGeo.gAnguloHelice = test::radians(15);
    const dialogs::LimitesCampo soma = dialogs::fLimitesSomaX();
    ASSERT_GT(soma.inferior, -3) << "the pair raises the lowest sum";
    test::writeSlotsAsDialogs("DistCen");
    project::ProjectSlots slots{};
    auto valores = [&](const char* funcao, const std::string& s39) {
        for (int s = 0; s < kSlotsProjeto; ++s)
            slots[static_cast<std::size_t>(s)] = gDadosProjeto[static_cast<std::size_t>(s)];
        slots[95] = funcao;
        slots[39] = s39;
        slots[40] = "0.081";
        slots[173].clear();
        return project::fValoresDistCenAceitos(slots);
    };
    const dialogs::ShownLimits t = dialogs::showLimits(soma.inferior, soma.superior, soma.mascara);
    EXPECT_TRUE(valores("1", "0.31"));
    EXPECT_TRUE(valores("1", "5.5"));
    EXPECT_TRUE(valores("1", t.lower));
    EXPECT_TRUE(valores("1", t.upper));
    EXPECT_FALSE(valores("1", "6.5"));
    EXPECT_FALSE(valores("1", num::formatMask(num::parseNumber(t.lower) - 0.001, "0.000")));
    EXPECT_FALSE(valores("1", "-3"));
    EXPECT_TRUE(valores("0", "0.2"));
    EXPECT_FALSE(valores("0", "5.5"));

    // The record limits let a ".dec" hold in slot 39 the sum or the shift
    // its thicknesses give (the check above bounds what a step enters);
    // other types keep x1's.
    const project::RecordLimit* dec = project::recordLimitOf(*project::fileTypeOf("a.dec"), 39);
    ASSERT_TRUE(dec);
    EXPECT_LE(dec->lower, -3);
    EXPECT_GE(dec->upper, 6);
    const project::RecordLimit* grb = project::recordLimitOf(*project::fileTypeOf("a.grb"), 39);
    ASSERT_TRUE(grb);
    EXPECT_EQ(grb->upper, 3);
}

// The function "Sn1 e Sn2": the file keeps both thicknesses (records 24 and 25,
// added to the list) and the series letters of the thickness step (slots 5
// and 6); reopened, its results add each series' allowance back as the step
// left it. Wheel 1 of d1 = 40 / cos 15° = 41.41 mm, series c: 65 µm (DIN 3967,
// 10 < d <= 50 mm), its thickness 3.14159 - 0.065 = 3.077 gives x1 =
// ((3.077 + 0.065) / 2 - pi / 2) / (2 tan 20°) = 0.0003; wheel 2 typed 3.2
// without a series: no allowance, x2 = (1.6 - pi / 2) / (2 tan 20°) = 0.0401.
TEST_F(RestoreDistCen, TheThicknessesComeBackWithTheAllowancesOfTheirSeries)
{
    gModulo = "DistCen";
    test::spurPair(20, 2);
    gGeo.gAnguloHelice = test::radians(15);
    gOpcoes.gFuncaoPar = 2;
    gGeo.gEspessura1 = 3.077f;
    gGeo.gEspessura2 = 3.2f;
    gDadosTol.gSerieAfast1 = "c ";
    gDadosTol.gSerieAfast2 = "  ";
    test::writeSlotsAsDialogs("DistCen");
    salvaEAbre();
    EXPECT_EQ(tamanho, 26u * 14u) << "23 records, the two thicknesses and the kind of transmission";
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "DistCen");
    EXPECT_EQ(label(6).caption, "3.077");
    EXPECT_EQ(label(7).caption, "3.200");
    EXPECT_FLOAT_EQ(gGeo.gAfastamento1, 65.0f);
    EXPECT_FLOAT_EQ(gGeo.gAfastamento2, 0.0f);
    results::sPreencheTela();
    EXPECT_NEAR(gGeo.gDesloc1, 0.0003, 1e-4);
    EXPECT_NEAR(gGeo.gDesloc2, 0.0401, 1e-4);
}

// A file of the 23 records the list had before still opens (the shifts'
// function); of the thicknesses' function it holds no thickness and is refused,
// naming the record it lacks.
TEST_F(RestoreDistCen, AFileOfTheOlderLengthStillOpens)
{
    gModulo = "DistCen";
    test::spurPair(20, 2);
    gGeo.gAnguloHelice = test::radians(15);
    gOpcoes.gFuncaoPar = 0;
    gGeo.gDesloc1 = 0.2f;
    gGeo.gDesloc2 = -0.1f;
    test::writeSlotsAsDialogs("DistCen");
    salvaEAbre(23);
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "DistCen");
    EXPECT_EQ(label(6).caption, "0.200");
    EXPECT_EQ(label(7).caption, "-0.100");

    resetProgramState();
    frame().reset();
    gModulo = "DistCen";
    test::spurPair(20, 2);
    gOpcoes.gFuncaoPar = 2;
    gGeo.gEspessura1 = 3.077f;
    gGeo.gEspessura2 = 3.2f;
    test::writeSlotsAsDialogs("DistCen");
    salvaEAbre(23);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_NE(env.messages->shown[0].text.find("soma.dec"), std::string::npos) << env.messages->shown[0].text;
    EXPECT_NE(env.messages->shown[0].text.find("registro 24"), std::string::npos) << env.messages->shown[0].text;
    EXPECT_NE(gModulo, "DistCen") << "nothing of the file restored";
}

namespace {

// The printed sheet of the calculation in hand.
std::string folhaImpressa()
{
    results::sPreencheTela();
    test::RecordingPrinter pr;
    report::PedidoImpressao pedido;
    pedido.id = {"Pinhão", "Coroa", "", "", "", ""};
    report::sImprimeRelatorio(pr, pedido);
    std::string folha;
    for (const auto& l : pr.log)
        folha += l + "\n";
    return folha;
}

} // namespace

// The function x1 + x2 of a pair chosen "Para mais veloz" in the function's
// window, the sum 0.5 entered: its sheet says so and splits the sum for an
// increasing pair. Saved and opened, the sheet is the same (the kind is
// record 26). A file written before that record (25 records) opens as a
// reduction, as the window starts.
TEST_F(RestoreDistCen, AnIncreasingPairComesBackAsOne)
{
    auto entraVeloz = [] {
        gModulo = "DistCen";
        test::spurPair(20, 2);
        gGeo.gAnguloHelice = test::radians(15);
        // The transverse angle as the helix step's OK leaves it.
        gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
        modules::EscolhaA e;
        e.funcao = 1;
        e.tipo = 1;
        modules::sOkAFuncao(e);
        dialogs::sOkSomaX(std::nullopt, 0.5);
        gDadosProjeto[39] = dialogs::slotText(gGeo.gSomaDesloc);
        test::writeSlotsAsDialogs("DistCen");
    };
    entraVeloz();
    const std::string viva = folhaImpressa();
    EXPECT_NE(viva.find("Transmissão para mais veloz"), std::string::npos) << viva;
    salvaEAbre();
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gOpcoes.gTipoTransmissao, 1);
    EXPECT_EQ(folhaImpressa(), viva);

    resetProgramState();
    frame().reset();
    entraVeloz();
    salvaEAbre(25);
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gOpcoes.gTipoTransmissao, 0);
    EXPECT_NE(folhaImpressa().find("Transmissão para mais lento"), std::string::npos);
}
