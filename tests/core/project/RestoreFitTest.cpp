// The gear-fit and backlash modules through their project files: saved with
// the toolbar's Save, the program started afresh, opened with Open, and the
// data box, status panels and results rebuilt by the restore.
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>

#include "core/pair/AngleBoxes.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToothDrawing.h"
#include "core/fit/BacklashInfluences.h"
#include "core/fit/FitResults.h"
#include "core/fit/FitScreen.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/RestoreFit.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/tolerances/Backlash.h"
#include "core/workflow/InputUtilities.h"
#include "support/NavigationRecording.h"
#include "support/ProjectSlots.h"
#include "support/ProjectShellFixture.h"
#include "support/SpurPair.h"

using namespace zarv;
namespace fs = std::filesystem;

namespace {

class RestoreFit : public test::ProjectShellTest {
protected:

    test::ControlModel& label(const char* box, int i) { return nav.host().ctl(box, "lblCxDados", i); }

    // The inputs of both modules as their dialogs leave them.
    void entraPar(const char* modulo)
    {
        gModulo = modulo;
        test::spurPair(20, 2);
        gGeo.gDesloc1 = 0.2f;
        gGeo.gDistCentros = 60.4f;
        gGeo.gLarguraDentado = 20;
        gDadosTol.gQualidade = 7;
        gDadosAjuste.gDistMancais = 60;
        gDadosAjuste.gErroCruzamento = 0.02f;
        gDadosAjuste.gExcentricidade = 0.015f;
        gEntCap.gTemperaturaRodas = 50;
        ajuste::TemperaturasJogo t(50);
        t.ativa({}, {}, {});
        ajuste::sOkDifTemperat(t, 1, 2, 0);  // steel, light metal, cast iron
        test::writeSlotsAsDialogs(modulo);
        for (int slot : {5, 6, 32, 33, 186}) gDadosProjeto[slot].clear();  // the fit screen's own
    }

    std::string salvaEAbre(const char* ext)
    {
        frame().setFileName(placeholder(ext));
        workflow::sHabilitaSalvar();
        const std::string path = (fs::path(env.root) / (std::string("par.") + ext)).string();
        env.files->answers = {path};
        click(4);
        resetProgramState();
        frame().reset();
        env.messages->shown.clear();
        env.files->answers = {path};
        click(3);
        return path;
    }
};

} // namespace

TEST_F(RestoreFit, FitSavedAndReopenedGivesTheSameResults)
{
    entraPar("Ajuste");
    ajuste::TelaAjuste tela;
    tela.ativa();
    tela.selecionaAfast(0, 5);  // cd
    tela.selecionaClasse(1, 6);
    tela.ok();
    const auto antes = ajuste::sCalculaResultAjuste();
    sCalculaJogo();
    const auto jogo = gDadosAjuste.gJogoMin;
    // What the sheet prints of the choices: series letters and classes.
    const auto& tol = gDadosTol;
    const auto escolhas = std::tuple(tol.gSerieAfast1, tol.gSerieAfast2, tol.gClasseTolerancia1, tol.gClasseTolerancia2);
    ASSERT_EQ(escolhas, std::tuple(std::string("cd"), std::string("e "), uint8_t(25), uint8_t(27)));

    salvaEAbre("aje");
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "Ajuste");
    EXPECT_EQ(label("frmAjuste", 16).caption, "cd/e /25/27/8");
    EXPECT_EQ(label("frmAjuste", 15).caption, "Barra de Status");
    EXPECT_EQ(label("frmAjuste", 9).caption, "60.000");
    EXPECT_EQ(frame().panel(4).text, " Mat motora: Aço ");
    EXPECT_EQ(frame().panel(5).text, " Mat movida: Metal leve ");
    EXPECT_FALSE(frame().panel(7).visible);
    EXPECT_EQ(ajuste::sCalculaResultAjuste(), antes);
    sCalculaJogo();
    EXPECT_EQ(gDadosAjuste.gJogoMin, jogo) << "the thermal term uses the wheel materials of the file";
    EXPECT_EQ(std::tuple(tol.gSerieAfast1, tol.gSerieAfast2, tol.gClasseTolerancia1, tol.gClasseTolerancia2), escolhas);
}

TEST_F(RestoreFit, FitPositionsOutsideTheirListsAreTakenAtTheirEnds)
{
    entraPar("Ajuste");
    gDadosTol.gSerieAfast1 = "15";
    gDadosTol.gSerieAfast2 = "  ";
    gDadosAjuste.gIndiceClasse1 = 12;
    gDadosAjuste.gIndiceAa = 1;
    ASSERT_TRUE(project::restoreModule("Ajuste"));
    EXPECT_EQ(label("frmAjuste", 16).caption, "h /a /30/21/8");
}

TEST_F(RestoreFit, ToothDrawingFillsItsBoxAndDraws)
{
    test::drawingPair();
    gUnidAng.gUnidAngPressao = 0;
    gUnidAng.gUnidAngHelice = 2;
    ASSERT_TRUE(project::restoreModule("Des"));
    EXPECT_EQ(gModulo, "Des");
    EXPECT_EQ(label("frmDes", 0).caption, "20");
    EXPECT_EQ(label("frmDes", 3).caption, "") << "a file without the hob's flank angle";
    EXPECT_EQ(label("frmDes", 5).caption, "6.283");
    EXPECT_EQ(label("frmDes", 9).caption, "1.520");
    EXPECT_EQ(nav.host().ctl("frmDes", "cmdDesAltera", 2).caption, "Angulo de perfil normal (dec)");
    EXPECT_EQ(nav.host().ctl("frmDes", "cmdDesAltera", 4).caption, "Angulo de hélice (rad)");
    EXPECT_TRUE(nav.host().ctl("frmDes", "cmdDesAltera", 9).enabled);
    EXPECT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
}

// Save then Open of a drawing whose hob has its own flank angle: the data box
// row and every point of the generated flank come back; a file written before
// the flank angle was kept (14 records) still opens.
TEST_F(RestoreFit, ToothDrawingSavedAndReopenedDrawsTheSameFlanks)
{
    gModulo = "Des";
    test::drawingPair();
    auto& f = gPerfilRef;
    f.gAnguloPressaoFerr = f.gAnguloFerr1 = f.gAnguloProtuberancia = static_cast<float>(22.5 * 3.141592654 / 180);
    f.gUsaPerfilFerr = dialogs::usesToolProfile(gGeo.gAnguloPressao, f.gAnguloPressaoFerr);
    ASSERT_EQ(f.gUsaPerfilFerr, -1);
    gUnidAng.gUnidadeAngFlanco = 0;
    test::writeSlotsAsDialogs("Des");
    ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok);
    const auto antes = fPerfilFlanco(1, 0, 40);
    ASSERT_GT(antes.size(), 10u);

    const std::string path = salvaEAbre("des");
    EXPECT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "Des");
    EXPECT_EQ(label("frmDes", 3).caption, "22.50000");
    EXPECT_EQ(nav.host().ctl("frmDes", "cmdDesAltera", 3).caption, "Ângulo do Flanco normal (dec)");
    const auto depois = fPerfilFlanco(1, 0, 40);
    ASSERT_EQ(depois.size(), antes.size());
    for (std::size_t i = 0; i < antes.size(); ++i) {
        EXPECT_EQ(depois[i].x, antes[i].x) << i;
        EXPECT_EQ(depois[i].y, antes[i].y) << i;
    }

    // The same file cut to the 14 records of before: opened, drawn with the
    // pressure angle, the flank angle's row empty.
    fs::resize_file(path, 14 * 14);
    resetProgramState();
    frame().reset();
    env.files->answers = {path};
    click(3);
    EXPECT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "Des");
    EXPECT_EQ(label("frmDes", 3).caption, "");
    EXPECT_EQ(gPerfilRef.gAnguloPressaoFerr, gGeo.gAnguloPressao);

    // A tooth no dialog of the module accepts is refused before anything changes.
    project::ProjectSlots slots{};
    EXPECT_FALSE(project::fValoresDesAceitos(slots)) << "an empty file";
    for (int s = 0; s < kSlotsProjeto; ++s) slots[static_cast<std::size_t>(s)] = gDadosProjeto[static_cast<std::size_t>(s)];
    EXPECT_TRUE(project::fValoresDesAceitos(slots));
    slots[118] = "0";
    EXPECT_FALSE(project::fValoresDesAceitos(slots)) << "no module";
}

TEST_F(RestoreFit, BacklashSavedAndReopened)
{
    entraPar("Jogo");
    gDadosAjuste.gDistCentrosMin = 99.95f;
    gDadosAjuste.gDistCentrosMax = 100.05f;
    gGeo.gEspessura1 = 3.0625f;  // limits exact in binary: a tolerance of 62.5 um
    gGeo.gEspessuraMin1 = 3;
    gGeo.gEspessura2 = 3.125f;
    gGeo.gEspessuraMin2 = 3;
    for (int s : {68, 69, 169, 170, 171, 172}) gDadosProjeto[s].clear();
    test::writeSlotsAsDialogs("Jogo");

    salvaEAbre("jef");
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "Jogo");
    EXPECT_NEAR(gGeo.gDistCentros, 100, 1e-4);
    EXPECT_NEAR(gDadosAjuste.gAfastDistCentros, 0.05, 1e-5);
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 62);  // 62.5 to the even 62
    EXPECT_EQ(gDadosTol.gTolEspessura[1], 125);
    // The allowances in whole micrometres, as the thickness step leaves them:
    // (pi/2 + 2 0.2 tan 20°) 2 - 3.0625 = 0.370 27 mm, pi - 3.125 = 0.016 59 mm.
    EXPECT_EQ(gGeo.gAfastamento1, 370.0f);
    EXPECT_EQ(gGeo.gAfastamento2, 17.0f);
    EXPECT_EQ(label("frmJogo", 7).caption, "99.950");
    EXPECT_EQ(label("frmJogo", 16).caption, "Barra de Status");
    EXPECT_EQ(label("frmJogo", 20).caption, "3.125");
    EXPECT_EQ(frame().panel(1).text, " Tr no IMD: 40°C ");
    EXPECT_EQ(frame().panel(6).text, " Mat caixa: F°F° ");
    EXPECT_EQ(gEntCap.gClasseMaterial[1], 13);
}
