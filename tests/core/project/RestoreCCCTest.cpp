// The load-capacity module through a project file: calculated, saved with the
// toolbar's Save, the program started afresh, opened with the toolbar's Open,
// and its data box, status panels and results rebuilt by the restore.
#include <cmath>
#include <filesystem>
#include <variant>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/NiveisCarga.h"
#include "core/loadcap/ResultCS.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/loadcap/SetupCCC.h"
#include "core/project/RestoreCCC.h"
#include "core/project/RestoreFrame.h"
#include "core/project/SlotTable.h"
#include "core/workflow/InputUtilities.h"
#include "core/loadcap/ParExemplo.h"
#include "support/NavigationRecording.h"
#include "support/ProjectSlots.h"
#include "support/ProjectShellFixture.h"

using namespace zarv;

namespace {

class RestoreCCC : public test::ProjectShellTest {
protected:

    test::ControlModel& label(int i) { return nav.host().ctl("frmCCC", "lblCxDados", i); }

    // The input dialogs of the load capacity are not on this branch: the
    // helical steel pair's inputs go into the state directly, with their
    // texts in the slots of the project record.
    void enterPair()
    {
        test::montaParComGeometria();
        gEntCap.gExtensaoVida = 6;
        gDadosProjeto[182] = "8";  // the material code of the pair (gMaterial 8)
        gDadosProjeto[183] = "8";
        gDadosProjeto[146] = "1";
        gDadosProjeto[147] = "1";
        // Hardnesses the hardness box offers (wheel 1 in HRc, 50 to 72;
        // wheel 2 in HB, 493 to 786).
        gEntCap.gDurezaSup1 = 60;
        gEntCap.gDurezaSup2 = 600;
        gDadosProjeto[77] = "60";
        gDadosProjeto[78] = "600";
        test::writeSlotsAsDialogs("ccc");
    }

    std::vector<double> results() const
    {
        const ResultadosCapacidade& r = gResCap;
        return {r.gSegFlexao1, r.gSegFlexao2,  r.gSegPressao1,  r.gSegPressao2, r.gVidaFlexao[0],
                r.gVidaPressao[1], r.gTorqueAdm[0], r.gTorqueSemPit[1], r.gTorque1, r.gForcaTangencial};
    }
};

} // namespace

TEST_F(RestoreCCC, SavedClosedAndReopenedShowsTheSameResults)
{
    enterPair();
    gEntCap.gFatorExtensao = 36;
    sEspectroCarga();  // as the load-spectrum input leaves it
    ASSERT_TRUE(calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante).ok);
    ASSERT_TRUE(sCalculaCurvaVida().ok);
    const std::vector<double> before = results();

    frame().setFileName(placeholder("prj"));
    workflow::sHabilitaSalvar();
    const std::string path = (std::filesystem::path(env.root) / "par.prj").string();
    env.files->answers = {path};
    click(4);
    ASSERT_TRUE(std::filesystem::exists(path));

    resetProgramState();
    frame().reset();
    env.messages->shown.clear();
    env.files->answers = {path};
    // Limits of an earlier sweep must not survive into the restored one.
    gResCap.gTorqueLimFlexao1 = 1;
    click(3);

    EXPECT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;
    EXPECT_EQ(gModulo, "ccc");
    EXPECT_TRUE(frame().buttonPressed(9));
    EXPECT_EQ(results(), before);
    EXPECT_EQ(label(0).caption, "Barra de Status");
    EXPECT_EQ(label(3).caption, "09/MQ");
    EXPECT_EQ(label(15).caption, "19");
    EXPECT_EQ(label(40).caption, "20000");
    EXPECT_EQ(frame().panel(1).text, "1.40 F 1.80");
    EXPECT_EQ(frame().panel(13).text, " Pot: kW ");
    // Every panel as the configuration window leaves it, the system included.
    EXPECT_EQ(frame().panel(7).text, " Sist: 2 Rodas ");
    const auto paineis = loadcap::fResumoStatusCCC(gPastas.gSetup);
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(frame().panel(i).text, paineis[static_cast<std::size_t>(i)]) << i;
    for (int b = 0; b <= 27; ++b)
        EXPECT_TRUE(nav.host().ctl("frmCCC", "cmdCCCAltera", b).enabled) << b;
    EXPECT_TRUE(nav.host().ctl("frmSelecaoRes", "optResGeo").selected);
    EXPECT_EQ(gEntCap.gFatorExtensao, 36);
}

TEST_F(RestoreCCC, RackMaterialsAndMalformedSettings)
{
    enterPair();
    gPastas.gSetup[19] = "1";
    gEntCap.gMaterial = {0, 5};
    gDadosProjeto[182] = "9";
    gDadosProjeto[146] = "2";
    gEntCap.gTipoLubrificacao = 3;
    gEntCap.gViscosidade = 220;
    gPastas.gSetup[12] = "1000";  // slot 223, line 13: out of its range
    const project::RestoreView v = project::sRestauraCCC();
    EXPECT_EQ(gEntCap.gGrupoFuncao, 1) << "an out-of-range line takes its default";
    EXPECT_EQ(v.toolbarButton, 9);
    EXPECT_EQ(label(1).caption, "Cremalheira");
    EXPECT_EQ(label(16).caption, "Crem");
    EXPECT_EQ(label(14).caption.rfind("Cremalheira / Q", 0), 0u);
    EXPECT_EQ(label(3).caption, "10/ME");
    EXPECT_EQ(label(36).caption, "220 / ");
    EXPECT_EQ(frame().panel(4).text, " Cremal ");
    EXPECT_EQ(gEntCap.gModuloElasticidade[0], 118000);
    EXPECT_EQ(gEntCap.gModuloElasticidade[1], 173000);

    project::ProjectSlots slots{};
    for (auto [slot, texto] : {std::pair{131, "19"}, {132, "53"}, {118, "4"}, {17, "0.34906584"}, {12, "0"}})
        slots[slot] = texto;
    slots[220] = "0";
    slots[371] = "1";
    slots[352] = "6";
    slots[182] = "7";
    slots[183] = " 8 ";
    EXPECT_TRUE(project::fValoresCCCAceitos(slots));
    for (const char* mau : {"", "x", "1,5", "7a"}) {
        project::ProjectSlots s = slots;
        s[183] = mau;
        EXPECT_FALSE(project::fValoresCCCAceitos(s)) << mau;
    }
}

// Row 1 of the data box after opening: the ratio of the teeth, as the teeth
// step wrote it last. A data-box click disables Save until the steps after it
// are walked again, so a two-wheel file was saved after the teeth step; its
// "Prévio" shows the pair's ratio and leaves gRelacao as the ratio step typed it.
TEST_F(RestoreCCC, RatioRowShowsTheRatioOfTheTeeth)
{
    struct CasoLinhaRelacao {
        const char* nome;
        float z1, z2, relacao;  // gRelacao as the file keeps it
        const char* linha;
    };
    const CasoLinhaRelacao casos[] = {
        {"a row of the teeth table", 19, 53, 53.0f / 19.0f, "2.789474"},
        {"\"Prévio\" after the ratio typed again", 19, 53, 2.8f, "2.789474"},
        {"a large ratio", 10, 364, 364.0f / 10.0f, "36.400002"},
        {"a large ratio by \"Prévio\"", 10, 364, 36.2517f, "36.400002"},
    };
    for (const CasoLinhaRelacao& c : casos) {
        SCOPED_TRACE(c.nome);
        enterPair();
        gGeo.gNumDentes1 = c.z1;
        gGeo.gNumDentes2 = c.z2;
        gGeo.gRelacao = c.relacao;
        project::sRestauraCCC();
        EXPECT_EQ(label(1).caption, c.linha);
    }
}

// A pair whose driven wheel has its usable tip inside its base circle (no
// involute there): the usable-tip box offers no such value, so the file is
// refused before anything changes, with the program's message, and the
// geometry never runs on it.
TEST_F(RestoreCCC, AUsableTipInsideTheBaseCircleIsRefusedOnOpening)
{
    enterPair();
    gDadosProjeto[54] = "100";  // base circle of wheel 2: 203.13 mm
    frame().setFileName(placeholder("prj"));
    workflow::sHabilitaSalvar();
    const std::string path = (std::filesystem::path(env.root) / "dentro.prj").string();
    env.files->answers = {path};
    click(4);
    ASSERT_TRUE(std::filesystem::exists(path));

    resetProgramState();
    frame().reset();
    gModulo = "Diametros";  // work in hand
    gGeo.gNumDentes1 = 17;
    env.messages->shown.clear();
    env.files->answers = {path};
    click(3);

    ASSERT_EQ(env.messages->shown.size(), 1u);
    // The file and the record refused (record 25 holds wheel 2's usable tip) with its limits.
    const std::string& texto = env.messages->shown[0].text;
    EXPECT_TRUE(texto.starts_with(project::kTextoValoresRecusados)) << texto;
    EXPECT_NE(texto.find(path + ": o registro 25 (\"100\") deve estar entre "), std::string::npos) << texto;
    EXPECT_EQ(gModulo, "Diametros");
    EXPECT_EQ(gGeo.gNumDentes1, 17);
}

// The extension of the graphs' abscissae (EAG, record 145) beyond the 1 to 7
// of the required-life dialog's scroll bar is refused on opening, naming file
// and record. One that reaches the restore all the same takes the
// calculation's error path: the sweep's factor of an EAG above 8 would be the
// power of a negative number, no number at all.
TEST_F(RestoreCCC, AnExtensionBeyondTheScrollBarIsRefusedAndNeverReachesTheSweep)
{
    const std::string path = (std::filesystem::path(env.root) / "eag.prj").string();
    for (const char* eag : {"9", "40", "255", "8", "0", "4.5", ""}) {
        resetProgramState();
        frame().reset();
        enterPair();
        gDadosProjeto[352] = eag;
        frame().setFileName(placeholder("prj"));
        workflow::sHabilitaSalvar();
        env.files->answers = {path};
        click(4);
        ASSERT_TRUE(std::filesystem::exists(path)) << eag;

        resetProgramState();
        frame().reset();
        gModulo = "Diametros";  // work in hand
        gGeo.gNumDentes1 = 17;
        env.messages->shown.clear();
        env.files->answers = {path};
        click(3);
        ASSERT_EQ(env.messages->shown.size(), 1u) << eag;
        const std::string& texto = env.messages->shown[0].text;
        EXPECT_TRUE(texto.starts_with(project::kTextoValoresRecusados)) << texto;
        EXPECT_NE(texto.find(path + ": o registro 145 (\"" + eag + "\") deve ser um número inteiro entre 1 e 7"),
                  std::string::npos)
            << texto;
        EXPECT_EQ(gModulo, "Diametros") << eag;
        EXPECT_EQ(gGeo.gNumDentes1, 17) << eag;
    }

    resetProgramState();
    frame().reset();
    enterPair();
    gEntCap.gExtensaoVida = 9;
    gEntCap.gFatorExtensao = 36;
    env.messages->shown.clear();
    project::sRestauraCCC();
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text,
              "Não é possível calcular a capacidade de carga com estes dados (extensão das abscissas dos gráficos).");
    EXPECT_EQ(gEntCap.gFatorExtensao, 36);
    EXPECT_FALSE(frame().menuEnabled("mdiArqSalvar"));
}
