// The geometry dispatch stores its computed values only where they are
// results: a complete-geometry project whose inputs carry more than three
// decimals, shown, saved, closed and reopened, gives the same results.
#include <filesystem>

#include "core/math/PairDiameters.h"
#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/project/ProjectFilesHook.h"
#include "core/pair/DespachoGeo.h"
#include "core/workflow/InputUtilities.h"
#include "support/NavigationRecording.h"
#include "support/ProjectSlots.h"
#include "support/ShellFixture.h"

using namespace zarv;

namespace {

class DespachoProjeto : public test::ShellTest {
protected:
    test::NavigationScope nav;
    std::shared_ptr<app::ProjectFileHook> anterior;

    void SetUp() override
    {
        ShellTest::SetUp();
        anterior = app::installProjectFiles(std::make_shared<project::ProjectFiles>());
    }
    void TearDown() override
    {
        app::installProjectFiles(anterior);
        ShellTest::TearDown();
    }

    std::vector<double> resultados() const
    {
        const GeometriaPar& g = gGeo;
        return {g.gDistCentros, g.gDiamCabeca1, g.gDimWk1, g.gDimMd1, g.gEspessuraCabeca1, g.gEspCabecaChanfro1,
                g.gRecobrimentoPerfil, static_cast<double>(g.gKDentes1)};
    }
};

} // namespace

TEST_F(DespachoProjeto, ShownSavedAndReopenedGivesTheSameResults)
{
    test::carregaParHelicoidal();
    gGeo.gDesloc1 = 0.31274f;          // entered with five decimals
    gGeo.gEspessura1 += 0.0123456f;    // a thickness entered with its own digits
    sDistCentrosFuncionamento(gGeo.gAnguloHelice, gGeo.gAnguloPressao, gGeo.gModuloNormal);
    gPastas.gSetupCGC = {"0", "0", "0", "2", "1", "0", "3", "0"};
    gOpcoes.gFuncaoPar = 0;
    gOpcoes.gTipoTransmissao = 0;  // z 20/41: type 1 would take z2 = z1
    gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
    test::writeSlotsAsDialogs("cgc");
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    results::sClicaResultGeo();
    EXPECT_EQ(gDadosProjeto[39], "0.31274");
    const std::vector<double> antes = resultados();

    frame().setFileName(placeholder("cgc"));
    workflow::sHabilitaSalvar();
    const std::string arquivo = (std::filesystem::path(env.root) / "par.cgc").string();
    env.files->answers = {arquivo};
    click(4);
    ASSERT_TRUE(std::filesystem::exists(arquivo));

    resetProgramState();
    frame().reset();
    env.files->answers = {arquivo};
    click(3);
    ASSERT_EQ(gModulo, "cgc");
    EXPECT_FLOAT_EQ(gGeo.gDesloc1, 0.31274f);
    EXPECT_EQ(resultados(), antes);
}
