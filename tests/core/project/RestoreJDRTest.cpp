// The gear-train restores of the change gears, the epicyclic train and the
// rack and pinion, from the values a file put back: the data box of the kind,
// its results, and nothing written to disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/machining/MachineDatabase.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/ThicknessAllowance.h"
#include "core/project/RestoreJDR.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "core/pair/PinhaoCremalheiraHelicoidal.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

class RestoreJDR : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    void SetUp() override { workflow::registerStepRouters(); }

    std::string rotulo(const char* caixa, int i) { return nav.host().ctl(caixa, "lblCxDados", i).caption; }
    bool botao(const char* caixa, int i) { return nav.host().ctl(caixa, "cmdJDRAltera", i).enabled; }
    bool geometriaMostrada() { return nav.host().ctl("frmSelecaoRes", "optResGeo").selected; }
    bool mostrada(const std::string& w)
    {
        for (const auto& s : nav.shown())
            if (s == w || s == "show " + w) return true;
        return false;
    }
};

} // namespace

TEST_F(RestoreJDR, EpicyclicTrainShowsItsBoxAndTheSheetOfTheSystem)
{
    test::carregaParEpicicloidal();
    gDadosJogo.gDiamCentrosPlan = 78;
    gDadosJogo.gRelacaoJDR = 3.9;
    gGeo.gDesloc1 = 0.4f;
    gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
    gGeo.gEspessura2 = 3.4f;
    gDadosTol.gAfastamentoSup = 123;  // left by an earlier lookup
    const auto vista = trains::sRestauraJDR();
    EXPECT_EQ(vista.moduleKey, "jdr");
    EXPECT_EQ(rotulo("frmJDR4", 0), "Barra de Status");
    EXPECT_EQ(rotulo("frmJDR4", 1), "78.000");
    EXPECT_EQ(rotulo("frmJDR4", 2), "3.900000000");
    EXPECT_EQ(rotulo("frmJDR4", 3), "2.000");
    EXPECT_EQ(rotulo("frmJDR4", 10), "0.760") << "the mask its dialog writes";
    EXPECT_EQ(rotulo("frmJDR4", 15), "3.400");
    EXPECT_EQ(rotulo("frmJDR4", 17), "7");
    for (int b = 0; b <= 12; ++b)
        EXPECT_TRUE(botao("frmJDR4", b)) << b;
    EXPECT_TRUE(geometriaMostrada());
    EXPECT_EQ(gEstado.gSemAvisos, 0) << "later calculations warn again";
    // The ring's thickness does not take the allowance left by another lookup.
    const float espessura3 = gGeo.gEspessura3;
    sAfastamentoSuperior(fSeriePadraoModulo(), 116);
    EXPECT_NEAR(espessura3, gGeo.gEspessuraTeorica3 + gDadosTol.gAfastamentoSup / 1000.0, 1e-6);
}

TEST_F(RestoreJDR, RackAndPinionShowsItsTwentyRowsAndNoSheetForAFailedGeometry)
{
    test::carregaPinhaoCremalheiraHelicoidal();
    gEntCap.gLarguraContato = 100;
    gGeo.gDiamCremalheira = 34;
    gGeo.gDiamUtilCab1 = 44;
    gGeo.gDiamUtilCabAux = 3.5f;
    gGeo.gDiamPeAux = -2.5f;
    gDadosTol.gQualidade = 8;
    gUnidAng.gUnidadeAngChanfro = 2;
    gPerfilRef.gAngChanfro = 1.2f;
    trains::sRestauraJDR();
    const char* c = "frmJDR6";
    EXPECT_EQ(rotulo(c, 1), "34.000");
    EXPECT_EQ(rotulo(c, 2), "100.000");
    EXPECT_EQ(rotulo(c, 5), "1.200000");
    EXPECT_EQ(nav.host().ctl(c, "cmdJDRAltera", 5).caption, "Ângulo de intersecção (rad)");
    for (int b = 0; b <= 6; ++b)
        EXPECT_TRUE(botao(c, b)) << b;
    // This pinion's geometry cannot be completed (its tip and root data are
    // those of the imaginary plane only): no sheet, Save disabled, the rows
    // from the tooth height on emptied and that step asked again.
    EXPECT_FALSE(geometriaMostrada());
    EXPECT_FALSE(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
    EXPECT_EQ(gEstado.gSemAvisos, 0);
    for (int i = 8; i <= 19; ++i)
        EXPECT_EQ(rotulo(c, i), "") << i;
    for (int b = 7; b <= 13; ++b)
        EXPECT_FALSE(botao(c, b)) << b;
    EXPECT_TRUE(botao(c, 6));
    EXPECT_EQ(rotulo(c, 7), "0.000") << "the rows before the tooth height stay";
    EXPECT_TRUE(mostrada("frmFatorKa"));
}

TEST_F(RestoreJDR, ChangeGearsCreateNoFileAndRunTheSearchAgain)
{
    const std::string codigos = gPastas.gPastaCodMaq;
    const auto antes = std::distance(std::filesystem::directory_iterator(codigos), std::filesystem::directory_iterator{});
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 3;
    gDadosJogo.gCodMaquina = "SEM-LISTA";
    gDadosJogo.gZMinDiv = 20;
    gDadosJogo.gZMaxDiv = 100;
    gPerfilRef.gEntradasFerramenta = 2;
    gPerfilRef.gDirecaoHob = 0;
    gGeo.gNumDentes1 = 101;
    gGeo.gModuloNormal = 3;
    gGeo.gAnguloHelice = 0.2f;
    gGeo.gDirecaoHelice = 1;
    gUnidAng.gUnidAngHelice = 2;
    trains::sRestauraJDR();
    EXPECT_EQ(rotulo("frmJDR3", 1), "SEM-LISTA");
    EXPECT_EQ(rotulo("frmJDR3", 2), "2 à direita");
    EXPECT_EQ(rotulo("frmJDR3", 3), "101");
    EXPECT_EQ(rotulo("frmJDR3", 4), "0.200000 à esq.");
    EXPECT_EQ(rotulo("frmJDR3", 5), "3.000");
    for (int b = 0; b <= 5; ++b)
        EXPECT_TRUE(botao("frmJDR3", b)) << b;
    EXPECT_TRUE(mostrada("frmResultJDR"));
    EXPECT_EQ(gEstado.gSemAvisos, -1) << "the change-gear window runs its search by itself";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(codigos), std::filesystem::directory_iterator{}), antes);
    // The missing division list is read as the range, one of each wheel.
    const auto q = machining::BaseMaquinas::programa().fQuantidades("SEM-LISTA", machining::Trem::Divisao, 20, 100);
    EXPECT_EQ(q[20] + q[100], 2);
}

// The status bar of reopened change gears is the one their steps left: the
// kind, the machine's cutting system, the number of teeth and the rule of
// each of the machine's four sums (a sum of 0 leaves the search free: no
// restriction), every panel shown whatever hid it before, none of the
// tolerance options the change gears do not have.
TEST_F(RestoreJDR, ChangeGearsShowTheMachineAndTheTeethInTheStatusBar)
{
    auto& f = workflow::mainFrame();
    for (int p = 2; p <= 12; ++p)
        f.setPanelVisible(p, false);  // as the machining time leaves them
    gModulo = "jdr";
    auto& j = gDadosJogo;
    j.gTipoTrem = 3;
    j.gCodMaquina = "SEM-LISTA";
    j.gZMinDiv = 20;
    j.gZMaxDiv = 100;
    j.gSistemaCorte = 1;
    j.gZ12Div = 100;
    j.gZ34Div = 0;
    j.gZ12Dif = 90;
    j.gZ34Dif = 80;
    j.gAceitaDiv12 = 1;
    j.gAceitaDiv34 = 0;
    j.gAceitaDif12 = 2;
    j.gAceitaDif34 = 1;
    j.gPrimo = -1;
    j.gPrimoDisponivel = 0;
    gPastas.gSetupJDR = {"1", "0", "2", "1"};
    gGeo.gNumDentes1 = 101;
    gGeo.gModuloNormal = 3;
    trains::sRestauraJDR();
    const char* const esperados[] = {" Dois estágios  ( Variad. com engr. substituíveis ) ",
                                     " Sist corte: Climb ",
                                     " Nº dentes = Nº primo indisp. ",
                                     " Div.z1+z2 [<] ",
                                     " Div.z3+z4 [S/R] ",
                                     " Dif.z1+z2 [>] ",
                                     " Dif.z3+z4 [<] "};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_TRUE(f.panel(p).visible) << p;
        EXPECT_EQ(f.panel(p).text, esperados[p - 1]) << p;
    }
    for (int p = 8; p <= 12; ++p)
        EXPECT_FALSE(f.panel(p).visible) << p;

    // Conventional cutting.
    j.gSistemaCorte = -1;
    trains::sRestauraJDR();
    EXPECT_EQ(f.panel(2).text, " Sist corte: Conven ");
}

// A reopened train shows the status bar its last step left: the gear pairs
// (kinds 2, 4 and 6) the options of the pair's calculation that their table
// wrote into panels 2 to 5, the ratio searches (kinds 0 and 1) the kind
// alone, whatever a fresh program showed before.
TEST_F(RestoreJDR, PairsReopenToTheOptionsOfTheirCalculationAndSearchesToTheKindAlone)
{
    auto& f = workflow::mainFrame();
    auto abreComTudoVisivel = [&] {
        for (int p = 1; p <= 12; ++p) {
            f.setPanelVisible(p, true);
            f.setPanelText(p, "");
        }
        gPastas.gSetupJDR = {"1", "3", "0", "1"};
        trains::sRestauraJDR();
    };
    for (const int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        gDadosJogo.gTipoTrem = tipo;
        gDadosJogo.gRelacaoJDR = 2.5;
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 50;
        abreComTudoVisivel();
        EXPECT_TRUE(f.panel(1).visible);
        for (int p = 2; p <= 12; ++p)
            EXPECT_FALSE(f.panel(p).visible) << p;
    }
    const char* const opcoes[] = {"LF: Crown", "Gr Funç: G", "Gr Ens: A", "Protub: Sim"};
    for (void (*carrega)() : {&test::carregaParEpicicloidal, &test::carregaPinhaoCremalheiraHelicoidal}) {
        carrega();
        SCOPED_TRACE(int(gDadosJogo.gTipoTrem));
        abreComTudoVisivel();
        for (int p = 1; p <= 5; ++p)
            EXPECT_TRUE(f.panel(p).visible) << p;
        for (int p = 2; p <= 5; ++p)
            EXPECT_EQ(f.panel(p).text, opcoes[p - 2]) << p;
        for (int p = 6; p <= 12; ++p)
            EXPECT_FALSE(f.panel(p).visible) << p;
    }
}
