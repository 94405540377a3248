// The gear-fit and backlash modules through their project files: saved with
// the toolbar's Save, the program started afresh, opened with Open, and the
// data box, status panels and results rebuilt by the restore.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/pair/AngleBoxes.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToothDrawing.h"
#include "core/fit/BacklashInfluences.h"
#include "core/fit/FitResults.h"
#include "core/fit/FitScreen.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/PairDialogs.h"
#include "core/workflow/DialogFrame.h"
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
#include "support/StepScripts.h"

using namespace zarv;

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
        const std::string path = (std::filesystem::path(env.root) / (std::string("par.") + ext)).string();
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
    std::filesystem::resize_file(path, 14 * 14);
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

// A small drawn wheel whose root box offers a root diameter below 0 (3
// teeth, module 0.2, 12 degrees, the hob's own flank angle): the root taken
// from the box is saved, and the file opens with it (it once was refused by
// the record's own bound, 0 and up: the work saved was lost on Open).
TEST_F(RestoreFit, ToothDrawingRootItsBoxOffersBelowZeroReopens)
{
    namespace rt = test::roteiros;
    const std::vector<rt::Roteiro> roteiros = rt::roteirosDes();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const rt::Roteiro& r) { return r.opcao == 1 && r.variante == "Perfil I"; });
    ASSERT_NE(t, roteiros.end());
    // Each step's values in the order typed; nullopt: the dialog's suggestion.
    const std::vector<std::vector<std::optional<double>>> valores = {
        {3},    {0.2},  {0, 12},        {0, std::nullopt}, {0, 23.97324, 1}, {0.056},
        {std::nullopt}, {0.64}, {-2.036}, {std::nullopt},
    };
    t->inicia();
    ASSERT_EQ(t->passos.size(), valores.size());
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const rt::Passo& p = t->passos[i];
        if (p.seleciona)
            p.seleciona();
        rt::Valores v;
        std::vector<bool> sugeridos;
        ASSERT_EQ(p.quantos(), static_cast<int>(valores[i].size())) << p.janela;
        for (std::size_t j = 0; j < valores[i].size(); ++j) {
            const std::optional<rt::Oferta> o = p.oferta(static_cast<int>(j), v);
            ASSERT_TRUE(o) << p.janela;
            const double x = valores[i][j] ? *valores[i][j] : o->sugestao.value_or(o->inferior);
            ASSERT_TRUE(x >= o->inferior && x <= o->superior) << p.janela << " " << x;
            if (p.janela == "frmDiamPe") {
                ASSERT_LT(o->inferior, 0) << "the root box of this wheel offers below 0";
            }
            v.push_back(x);
            sugeridos.push_back(!valores[i][j].has_value());
        }
        p.ok(v, sugeridos);
    }
    ASSERT_FLOAT_EQ(gGeo.gDiamPe1, -2.036f);
    workflow::sHabilitaSalvar();

    salvaEAbre("des");
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "Des");
    EXPECT_FLOAT_EQ(gGeo.gDiamPe1, -2.036f);
    EXPECT_EQ(label("frmDes", 8).caption, "-2.036");
}

TEST_F(RestoreFit, BacklashSavedAndReopened)
{
    entraPar("Jogo");
    gDadosAjuste.gDistCentrosMin = 60.35f;
    gDadosAjuste.gDistCentrosMax = 60.45f;
    // Limits within their boxes, exact in binary: tolerances of 125 and 62.5 um.
    gGeo.gEspessura1 = 3.375f;
    gGeo.gEspessuraMin1 = 3.25f;
    gGeo.gEspessura2 = 3.125f;
    gGeo.gEspessuraMin2 = 3.0625f;
    for (int s : {68, 69, 169, 170, 171, 172}) gDadosProjeto[s].clear();
    test::writeSlotsAsDialogs("Jogo");

    salvaEAbre("jef");
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "Jogo");
    EXPECT_NEAR(gGeo.gDistCentros, 60.4, 1e-4);
    EXPECT_NEAR(gDadosAjuste.gAfastDistCentros, 0.05, 1e-5);
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 125);
    EXPECT_EQ(gDadosTol.gTolEspessura[1], 62);  // 62.5 to the even 62
    // The allowances in whole micrometres, as the thickness step leaves them:
    // (pi/2 + 2 0.2 tan 20°) 2 - 3.375 = 0.057 77 mm, pi - 3.125 = 0.016 59 mm.
    EXPECT_EQ(gGeo.gAfastamento1, 58.0f);
    EXPECT_EQ(gGeo.gAfastamento2, 17.0f);
    EXPECT_EQ(label("frmJogo", 7).caption, "60.350");
    EXPECT_EQ(label("frmJogo", 16).caption, "Barra de Status");
    EXPECT_EQ(label("frmJogo", 20).caption, "3.125");
    EXPECT_EQ(frame().panel(1).text, " Tr no IMD: 40°C ");
    EXPECT_EQ(frame().panel(6).text, " Mat caixa: F°F° ");
    EXPECT_EQ(gEntCap.gClasseMaterial[1], 13);
}

// The thickness step of wheel 1 reopened from the data box: its assistant
// takes the tolerance from the class of d1 = 20 x 2 = 40 mm (30 um for the
// quality's series 25, DIN 3967), as it does when the step follows the
// eccentricity step, not from a diameter left by the program's start.
TEST_F(RestoreFit, BacklashReopenedSuggestsThicknessesOfTheReferenceDiameter)
{
    entraPar("Jogo");
    gDadosAjuste.gDistCentrosMin = 60.35f;
    gDadosAjuste.gDistCentrosMax = 60.45f;
    gGeo.gEspessura1 = 3.4f;
    gGeo.gEspessuraMin1 = 3.37f;
    gGeo.gEspessura2 = 3.1f;
    gGeo.gEspessuraMin2 = 3.07f;
    for (int s : {68, 69, 169, 170, 171, 172}) gDadosProjeto[s].clear();
    test::writeSlotsAsDialogs("Jogo");
    salvaEAbre("jef");
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    ASSERT_EQ(gModulo, "Jogo");
    EXPECT_FLOAT_EQ(gGeo.gDiamRef1, 40.0f);
    gEstado.gRodaMaxMin = 1;
    const dialogs::Limites2 s = dialogs::fSugestaoEspMaxMin();
    EXPECT_NEAR(s.superior - s.inferior, 0.030, 1e-5);
}

// The fit keeps its deviation series as positions in their lists (records 24
// and 25: 0 "a" to 10 "h"), and the thermal dialog's material texts (records
// 21 to 23): a file holding anything else is refused, naming the record,
// before anything of the work in hand changes.
TEST_F(RestoreFit, FitRecordsHoldWhatTheirDialogsOffer)
{
    struct Caso {
        int slot;
        const char* texto;
        const char* registro;  // the record named; null: the file opens
    };
    const Caso casos[] = {
        {5, "0", nullptr},          {5, "10", nullptr},        {6, "7", nullptr},
        {5, "NaN", "registro 24"},  {5, "inf", "registro 24"}, {5, "-1E+30", "registro 24"},
        {5, "1E+30", "registro 24"}, {5, "7E+30", "registro 24"}, {5, "0x1p99", "registro 24"},
        {5, "abc", "registro 24"},  {5, "7,5", "registro 24"}, {5, "7.5", "registro 24"},
        {5, "11", "registro 24"},   {5, "-1", "registro 24"},  {6, "70", "registro 25"},
        {6, "e", "registro 25"},    {106, "Aço", nullptr},     {106, "Ferro", "registro 21"},
        {108, "NaN", "registro 22"}, {109, "Metal leve", nullptr},
    };
    entraPar("Ajuste");
    ajuste::TelaAjuste tela;
    tela.ativa();
    tela.ok();
    const project::ProjectSlots feitos = gDadosProjeto;
    const std::string path = (std::filesystem::path(env.root) / "serie.aje").string();
    for (const Caso& c : casos) {
        gDadosProjeto = feitos;
        gDadosProjeto[static_cast<std::size_t>(c.slot)] = c.texto;
        ASSERT_EQ(project::saveProjectFile(path, "Ajuste").status, project::SaveStatus::Ok) << c.texto;
        gGeo.gNumDentes1 = 17;  // work in hand
        const project::OpenResult r = project::prepareOpen(path);
        if (!c.registro) {
            EXPECT_EQ(r.status, project::OpenStatus::Ok) << c.slot << " " << c.texto << ": " << r.motivo;
            continue;
        }
        EXPECT_EQ(r.status, project::OpenStatus::ValuesRefused) << c.slot << " " << c.texto;
        EXPECT_NE(r.motivo.find(std::string("o ") + c.registro + " (\"" + c.texto + "\")"), std::string::npos)
            << c.texto << ": " << r.motivo;
        EXPECT_EQ(gGeo.gNumDentes1, 17.0f) << c.texto;
    }
}

// Reopened, the fit keeps what its thermal and helix boxes took: the
// material texts of the driving wheel, the driven wheel and the housing
// (the thermal box writes them into records 108, 109 and 106) and the
// helix hand, which the sheet prints after the helix angle.
TEST_F(RestoreFit, FitReopenedKeepsTheMaterialTextsAndTheHand)
{
    entraPar("Ajuste");
    ajuste::TemperaturasJogo t(50);
    t.ativa({}, {}, {});
    ajuste::sOkDifTemperat(t, 1, 2, 0);  // steel, light metal, cast iron
    dialogs::sOkAnguloHelice({0.2f, 0, false, false});  // left-handed
    ajuste::TelaAjuste tela;
    tela.ativa();
    tela.ok();
    salvaEAbre("aje");
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    const auto& aj = gDadosAjuste;
    EXPECT_EQ(aj.gMaterialRoda1Texto, "Aço");
    EXPECT_EQ(aj.gMaterialRoda2Texto, "Metal leve");
    EXPECT_EQ(aj.gMaterialCaixaTexto, "F°F°");
    EXPECT_EQ(gGeo.gDirecaoHelice, 1);
    EXPECT_FLOAT_EQ(gGeo.gAnguloHelice, 0.2f);
}

// A backlash file holding what its boxes take opens: a wheel temperature of
// -25 degrees (the box's lower limit), a face width of 50 modules (the
// contact-width box's upper limit). A shift of -3 of the wheel of 40 teeth,
// below the lower limit its shift box shows (it rises with the wheel), is
// refused naming its record, though the thickness box after it would offer
// limits for it.
TEST_F(RestoreFit, BacklashRecordsWithinTheirBoxesOpen)
{
    entraPar("Jogo");
    gDadosAjuste.gDistCentrosMin = 60.35f;
    gDadosAjuste.gDistCentrosMax = 60.45f;
    gGeo.gEspessura1 = 3.375f;
    gGeo.gEspessuraMin1 = 3.25f;
    gGeo.gEspessura2 = 3.125f;
    gGeo.gEspessuraMin2 = 3.0625f;
    for (int s : {68, 69, 169, 170, 171, 172}) gDadosProjeto[s].clear();
    test::writeSlotsAsDialogs("Jogo");
    const project::ProjectSlots feitos = gDadosProjeto;

    // The shift box of wheel 2, and its thickness box after a shift of -3.
    const dialogs::LimitesCampo x2 = dialogs::fLimitesX(1).calculo;
    const dialogs::ShownLimits caixaX2 = dialogs::showLimits(x2.inferior, x2.superior, x2.mascara);
    ASSERT_GT(num::parseNumber(caixaX2.lower), -3);
    gGeo.gDesloc2 = -3;
    gEstado.gRodaMaxMin = 2;
    const dialogs::Limites2 l = dialogs::fLimitesEspMaxMinInferior();
    const dialogs::ShownLimits mostrado = dialogs::showLimits(l.inferior, l.superior, "##0.000");
    ASSERT_EQ(mostrado.upper, "-1.226");

    struct Caso {
        std::vector<std::pair<int, std::string>> registros;
        const char* oQue;
    };
    const Caso casos[] = {
        {{{175, "-25"}}, "temperatura de -25"},
        {{{103, "100"}, {70, "110"}}, "largura de 50 módulos"},  // the bearings from 1.07 b
    };
    const std::string path = (std::filesystem::path(env.root) / "caixas.jef").string();
    for (const Caso& c : casos) {
        gDadosProjeto = feitos;
        for (const auto& [slot, texto] : c.registros)
            gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
        ASSERT_EQ(project::saveProjectFile(path, "Jogo").status, project::SaveStatus::Ok) << c.oQue;
        const project::OpenResult r = project::prepareOpen(path);
        EXPECT_EQ(r.status, project::OpenStatus::Ok) << c.oQue << ": " << r.motivo;
    }
    gDadosProjeto = feitos;
    for (const auto& [slot, texto] :
         {std::pair<int, std::string>{40, "-3"}, {172, mostrado.lower}, {170, mostrado.upper}})
        gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
    ASSERT_EQ(project::saveProjectFile(path, "Jogo").status, project::SaveStatus::Ok);
    const project::OpenResult r = project::prepareOpen(path);
    EXPECT_EQ(r.status, project::OpenStatus::ValuesRefused);
    EXPECT_EQ(r.motivo, "o registro 9 (\"-3\") deve estar entre " + caixaX2.lower + " e " + caixaX2.upper);
}
