// The complete-geometry module through a project file: saved with the
// toolbar's Save, the program started afresh, opened with the toolbar's Open,
// and its data box, status panels and results rebuilt by the restore.
#include <filesystem>
#include <tuple>

#include "core/math/PairDiameters.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/PairGeometry.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/workflow/InputUtilities.h"
#include "support/NavigationRecording.h"
#include "support/ProjectSlots.h"
#include "support/ResultTexts.h"
#include "support/ProjectShellFixture.h"

using namespace zarv;

namespace {

class RestoreCGC : public test::ProjectShellTest {
protected:

    test::ControlModel& label(int i) { return nav.host().ctl("frmCGC", "lblCxDados", i); }
    test::ControlModel& button(int i) { return nav.host().ctl("frmCGC", "cmdCGCAltera", i); }

    // A pair as the module's dialogs leave it: typed values, and their texts in
    // the slots of the project record.
    void enterPair()
    {
        test::carregaParHelicoidal();  // z 20/41, mn 3, 20 deg, 15 deg, x 0.3/0.1
        gPastas.gSetupCGC = {"0", "0", "0", "2", "1", "0", "3", "0"};
        gOpcoes.gFuncaoPar = 0;
        gOpcoes.gTipoTransmissao = 0;  // z 20/41: type 1 would take z2 = z1
        gUnidAng.gUnidAngPressao = 0;
        gUnidAng.gUnidAngHelice = 1;
        gPerfilRef.gKa1 = 1;
        gPerfilRef.gKa2 = 1;
        test::writeSlotsAsDialogs("cgc");
    }

    // The results of the complete geometry that the geometry sheet shows.
    std::vector<double> results() const
    {
        const GeometriaPar& g = gGeo;
        return {g.gDistCentros, g.gAnguloPressaoT, g.gRaioBase1, g.gRaioBase2, g.gDimWk1, g.gDimWk2,
                static_cast<double>(g.gKDentes1), static_cast<double>(g.gKDentes2), g.gDimMd1, g.gDimMd2,
                g.gDiamUtilPe2, g.gAfastamento1, g.gAfastamento2, gDadosAjuste.gDistMancais,
                static_cast<double>(gEntCap.gTemperaturaRodas)};
    }
};

} // namespace

TEST_F(RestoreCGC, SavedClosedAndReopenedShowsTheSameDataBoxAndResults)
{
    enterPair();
    // The calculation as the last step runs it, and the data box as the dialogs wrote it.
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa)
        << (env.messages->shown.empty() ? "" : env.messages->shown[0].text);
    const std::vector<double> before = results();
    using num::formatMask;
    const GeometriaPar& g = gGeo;
    const std::vector<std::string> labels{
        "Barra de Status", "20", "41", "20.00000", "3.000", "15°00'00\"", "0.300", "0.100", "1.000", "1.000",
        formatMask(g.gDiamUtilCab1, "####0.000"), formatMask(g.gDiamUtilCab2, "####0.000"), "1.140", "1.140",
        formatMask(g.gDiamPe1, "####0.000"), formatMask(g.gDiamPe2, "####0.000"),
        formatMask(g.gEspessura1, "##0.000"), formatMask(g.gEspessura2, "##0.000"), "30.000", "7"};

    // Save: the placeholder name asks for a name.
    frame().setFileName(placeholder("cgc"));
    workflow::sHabilitaSalvar();
    const std::string path = (std::filesystem::path(env.root) / "par.cgc").string();
    env.files->answers = {path};
    click(4);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 97u * 14u);

    // A fresh program, then Open.
    resetProgramState();
    frame().reset();
    env.messages->shown.clear();
    env.files->answers = {path};
    click(3);

    EXPECT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "cgc");
    EXPECT_TRUE(frame().buttonPressed(11));
    EXPECT_EQ(gEstado.gCalculoAberto, -1);
    EXPECT_EQ(frame().caption(), "Zarvell 4  -  Cálculo completo de um par - " + path);
    EXPECT_EQ(frame().mArquivoAberto, path);
    EXPECT_EQ(results(), before);

    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(label(i).caption, labels[i]) << "label " << i;
    EXPECT_EQ(button(2).caption, "Angulo de perfil normal (dec)");
    EXPECT_EQ(button(4).caption, "Angulo de hélice (sex)");
    for (int b = 0; b <= 12; ++b)
        EXPECT_TRUE(button(b).enabled) << "step button " << b;
    EXPECT_EQ(label(6).width, 735);
    EXPECT_EQ(label(7).width, 720);
    EXPECT_TRUE(label(7).visible);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_TRUE(frame().panel(p).visible);
        EXPECT_EQ(frame().panel(p).minWidth, 100);
    }
    // The module's own set-up ran between: step 5 named by the function, the configuration summary.
    EXPECT_EQ(button(5).caption, "Fator de deslocamento do perfil");
    EXPECT_EQ(frame().panel(1).text, " Função de x1 e x2 ");
    EXPECT_EQ(frame().panel(6).text, " Q Master: 3 ");
    EXPECT_EQ(frame().panel(7).text, " Cremal: Não ");
    EXPECT_FALSE(frame().panel(8).visible);
    EXPECT_TRUE(nav.host().ctl("frmSelecaoRes", "optResGeo").selected) << "the geometry sheet is shown";
    EXPECT_EQ(gPastas.gSetupCGC[6], "3");
    EXPECT_EQ(gDadosTol.gQualidadeTolerancia, 7);
}

TEST_F(RestoreCGC, LabelsSixAndSevenFollowTheFunction)
{
    enterPair();
    gOpcoes.gFuncaoPar = 1;
    gGeo.gSomaDesloc = 0.15f;
    ASSERT_TRUE(project::restoreModule("cgc"));
    EXPECT_EQ(label(6).caption, "0.150");
    EXPECT_EQ(label(6).width, 1455) << "the width of label 0";
    EXPECT_FALSE(label(7).visible);

    enterPair();
    gOpcoes.gFuncaoPar = 3;
    gGeo.gPropriedade = 2;
    const std::string dNa2 = num::formatMask(gGeo.gDiamUtilCab2, "####0.000");
    ASSERT_TRUE(project::restoreModule("cgc"));
    EXPECT_EQ(label(6).caption, "2");
    EXPECT_EQ(label(11).caption, dNa2) << "three decimals with the meshing property, as its dialog writes them";
    EXPECT_EQ(dNa2.size() - dNa2.find('.'), 4u);

    enterPair();
    gOpcoes.gFuncaoPar = 2;
    gGeo.gDistCentros = 84.75f;
    ASSERT_TRUE(project::restoreModule("cgc"));
    EXPECT_EQ(label(6).caption, "84.750") << "the centre distance of the file stands";

    nav.host().controls.clear();
    enterPair();
    gOpcoes.gFuncaoPar = 7;
    ASSERT_TRUE(project::restoreModule("cgc"));
    EXPECT_EQ(nav.host().controls.count({"frmCGC", "lblCxDados", 8}), 0u) << "labels 6 to 19 are left";
    EXPECT_FALSE(label(7).visible) << "the layout of labels 6 and 7 is still set";
}

TEST_F(RestoreCGC, RackShowsHeightsFromTheReferenceLine)
{
    enterPair();
    gPastas.gSetupCGC[7] = "1";
    // A file written before it kept the rack's heights (records 96, 97):
    // they are worked out from the diameters.
    gDadosProjeto[353].clear();
    gDadosProjeto[354].clear();
    const float dNa2 = gGeo.gDiamUtilCab2, df2 = gGeo.gDiamPe2;
    ASSERT_TRUE(project::restoreModule("cgc"));
    // r2 of the 41 teeth of the file, not of the 2000 of the rack: 3 x 41 / cos 15 deg / 2.
    const float r2 = static_cast<float>(3.0 * 41 / std::cos(static_cast<double>(static_cast<float>(15 * test::kGrau))) / 2);
    EXPECT_EQ(label(2).caption, "Crem");
    EXPECT_EQ(gGeo.gNumDentes2, 2000);
    EXPECT_EQ(label(11).caption, num::formatMask(dNa2 / 2.0f - r2, "####0.000"));
    EXPECT_EQ(label(15).caption, num::formatMask(df2 / 2.0f - r2, "####0.000"));
    EXPECT_EQ(label(15).caption.front(), '-') << "the root line lies below the reference line";
    // The working centre distance of the pinion with a wheel of 2000 teeth.
    EXPECT_GT(gGeo.gDiamPrimitivo1, 0);
    EXPECT_NEAR(gGeo.gDiamPrimitivo1, 2.0 * 20 / 2020 * gGeo.gDistCentros, 1e-3);
}

TEST_F(RestoreCGC, DefaultsOfBearingDistanceAndWheelTemperature)
{
    enterPair();
    gGeo.gLarguraDentado = 25;
    gDadosAjuste.gDistMancais = 0;
    gEntCap.gTemperaturaRodas = 0;
    ASSERT_TRUE(project::restoreModule("cgc"));
    EXPECT_FLOAT_EQ(gDadosAjuste.gDistMancais, 30.0f);
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 50);
    EXPECT_EQ(frame().mBotaoModulo, 11);

    enterPair();
    gDadosAjuste.gDistMancais = 42;
    gEntCap.gTemperaturaRodas = 70;
    ASSERT_TRUE(project::restoreModule("cgc"));
    EXPECT_FLOAT_EQ(gDadosAjuste.gDistMancais, 42.0f);
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 70);
}

TEST_F(RestoreCGC, ANameTypedWithoutExtensionIsSavedAsTheModulesType)
{
    enterPair();
    frame().setFileName(placeholder("cgc"));
    workflow::sHabilitaSalvar();
    const std::string bare = (std::filesystem::path(env.root) / "par").string();
    env.files->answers = {bare};
    click(4);
    EXPECT_TRUE(std::filesystem::exists(bare + ".cgc"));
    EXPECT_FALSE(std::filesystem::exists(bare));
    EXPECT_EQ(frame().fileName(), bare + ".cgc");

    // The overwrite question names the file that would be replaced.
    frame().setFileName(placeholder("cgc"));
    workflow::sHabilitaSalvar();
    env.files->answers = {bare};
    env.messages->answers = {platform::Answer::No};
    click(4);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, "Deseja substituir " + bare + ".cgc existente?");
}

// Values that no dialog of the module accepts and that leave no geometry: the
// file is refused with its message, and the work in hand stays as it was.
TEST_F(RestoreCGC, AFileWithValuesNoDialogAcceptsIsRefused)
{
    struct Caso {
        int slot;
        const char* texto;
    };
    const Caso casos[] = {
        {131, "0"},      {132, "-40"},  {131, "2001"}, {118, "0"},  {118, "-3"}, {17, "0"},  {17, "0.1"},
        {12, "0.8"},     {12, "-0.1"},  {39, "3.5"},   {145, "0"},  {145, "13"}, {95, "9"},
    };
    const std::string path = (std::filesystem::path(env.root) / "recusado.cgc").string();
    for (const Caso& c : casos) {
        resetProgramState();
        enterPair();
        gDadosProjeto[c.slot] = c.texto;
        ASSERT_EQ(project::saveProjectFile(path, "cgc").status, project::SaveStatus::Ok);

        // The work in hand: another module with a pair of its own.
        resetProgramState();
        gModulo = "Diametros";
        gGeo.gNumDentes1 = 17;
        gDadosProjeto[131] = "17";
        frame().reset();
        env.messages->shown.clear();
        env.files->answers = {path};
        click(3);

        ASSERT_EQ(env.messages->shown.size(), 1u) << c.slot << " " << c.texto;
        // The message names the file and the record refused, with its text.
        const std::string& texto = env.messages->shown[0].text;
        EXPECT_TRUE(texto.starts_with(project::kTextoValoresRecusados)) << texto;
        EXPECT_NE(texto.find(path + ": o registro "), std::string::npos) << texto;
        EXPECT_NE(texto.find("(\"" + std::string(c.texto) + "\")"), std::string::npos) << texto;
        EXPECT_EQ(gModulo, "Diametros") << c.slot << " " << c.texto;
        EXPECT_EQ(gGeo.gNumDentes1, 17);
        EXPECT_EQ(gDadosProjeto[131], "17");
        EXPECT_TRUE(frame().mArquivoAberto.empty());
    }
    // The function of the centre distance needs a centre distance; the sum its own range.
    for (const auto& [funcao, slot, texto] :
         {std::tuple{2, 64, "0"}, std::tuple{1, 173, "-3.5"}, std::tuple{3, 143, "12"}}) {
        resetProgramState();
        enterPair();
        gDadosProjeto[95] = std::to_string(funcao);
        gDadosProjeto[slot] = texto;
        ASSERT_EQ(project::saveProjectFile(path, "cgc").status, project::SaveStatus::Ok);
        EXPECT_FALSE(project::restoreAccepts("cgc", project::readProject(path).project->slotTexts)) << slot;
    }
}

// A file gives the same sheet whatever was opened before it.
TEST_F(RestoreCGC, OneFileGivesTheSameSheetWhateverWasOpenedBefore)
{
    const std::string a = (std::filesystem::path(env.root) / "a.cgc").string();
    const std::string b = (std::filesystem::path(env.root) / "b.cgc").string();
    // a: an undercut pinion of mn 6, whose fillet ends on a diameter above the
    // usable root diameter of b's pinion.
    enterPair();
    gGeo.gNumDentes1 = 12;
    gGeo.gModuloNormal = 6;
    gGeo.gDesloc1 = gGeo.gDesloc2 = 0;
    test::completaParComCremalheiraBasica();
    gDadosProjeto.fill(std::string());
    test::writeSlotsAsDialogs("cgc");
    ASSERT_EQ(project::saveProjectFile(a, "cgc").status, project::SaveStatus::Ok);
    resetProgramState();
    enterPair();
    ASSERT_EQ(project::saveProjectFile(b, "cgc").status, project::SaveStatus::Ok);

    auto abre = [&](const std::string& path) {
        env.files->answers = {path};
        click(3);
        return test::textosFolhaGeo();
    };
    resetProgramState();
    frame().reset();
    const std::vector<std::string> sozinho = abre(b);
    abre(a);
    EXPECT_GT(gDadosDes.gDiamAuxGeracao1, 60) << "a's fillet";
    EXPECT_EQ(abre(b), sozinho);
    EXPECT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
}

// A file whose geometry cannot be computed: the message once, no sheet,
// nothing to save or print.
TEST_F(RestoreCGC, AGeometryThatFailsOnOpeningShowsNoSheet)
{
    enterPair();
    gGeo.gDiamUtilCab1 = 50;  // below the base circle of wheel 1 (2 rb1 = 58.3 mm)
    gDadosProjeto[53] = "50";
    workflow::sHabilitaSalvar();
    ASSERT_TRUE(project::restoreModule("cgc"));
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, "Não é possível calcular essa geometria.");
    EXPECT_FALSE(nav.host().ctl("frmSelecaoRes", "optResGeo").selected);
    EXPECT_FALSE(frame().menuEnabled("mdiArqSalvar"));
    EXPECT_FALSE(frame().menuEnabled("mdiArqImprimir"));
    EXPECT_EQ(label(1).caption, "20") << "the data box shows the file's values";
}
