// The quality grade: the suggestion, the previous grade (only a grade 3 to
// 12 counts), the difficulty table and what a grade does per module.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/pair/Qualidade.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

TEST(Quality, SuggestionFromTheModule)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    const std::pair<float, int> casos[] = {{1, 5}, {2.5f, 6}, {5, 6}, {15, 10}, {25, 12}, {30, 12}, {0, 5}};
    for (auto [mn, grau] : casos) {
        gGeo.gModuloNormal = mn;
        EXPECT_EQ(fQualidadeSugerida(), grau) << mn;
    }
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    EXPECT_EQ(fQualidadeSugerida(), 10);
}

TEST(Quality, PreviousGradeOnlyFromAGrade3To12)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    EXPECT_FALSE(fQualidadePrevia());
    gDadosProjeto[145] = std::string("9");
    EXPECT_EQ(*fQualidadePrevia(), 9);
    for (const char* ruim : {"0", "2", "13", "7.5", "-4", "abc"}) {
        gDadosProjeto[145] = ruim;
        EXPECT_FALSE(fQualidadePrevia()) << ruim;
    }
    gDadosProjeto[145] = std::string("9");
    gModulo = "Espes";
    EXPECT_FALSE(fQualidadePrevia());
}

TEST(Quality, DifficultyTableRows)
{
    int porColuna[3] = {0, 0, 0};
    for (const auto& c : kDificuldade)
        ++porColuna[c.coluna];
    EXPECT_EQ(porColuna[0], 5);
    EXPECT_EQ(kDificuldade[1].grau, 7);  // label 1 of the grinding column is grade 07
    EXPECT_STREQ(kDificuldade[1].texto, "Muito baixo");
    EXPECT_EQ(kDificuldade[10].grau, 8);
    EXPECT_STREQ(kDificuldade[10].texto, "Muito alto");
    EXPECT_EQ(fTextoQualidade(10), "Cremalheira / Q10");
}

namespace {
int gCalculos = 0;
SaidaGeometria contaCalculo()
{
    ++gCalculos;
    return SaidaGeometria::Completa;
}
SaidaGeometria epicicloCurto()
{
    ++gCalculos;
    gGeo.gRecobrimentoPlanetaAnel = 1.09f;
    return SaidaGeometria::Completa;
}
SaidaGeometria epicicloJusto()
{
    ++gCalculos;
    gGeo.gRecobrimentoPlanetaAnel = 1.1f;
    return SaidaGeometria::Completa;
}
} // namespace

TEST(Quality, CompleteGeometrySetsMaterialsAndStartsTheCalculation)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gPastas.gSetupTOL[1] = std::string("2");
    gCalculos = 0;
    QualidadeSaida s = sAplicaQualidade(7, false, contaCalculo);
    EXPECT_EQ(gCalculos, 1);
    EXPECT_EQ(gDadosTol.gQualidade, 7);
    EXPECT_EQ(gDadosTol.gQualidadeTolerancia, 7);
    EXPECT_EQ(gDadosTol.gGrupoEnsaio, 2);
    EXPECT_EQ(gDadosProjeto[145], "7");
    EXPECT_EQ(gEntCap.gClasseMaterial[1], 4);
    EXPECT_EQ(gDadosAjuste.gMaterialCaixa, 3);
    EXPECT_STREQ(s.dataBox, "frmCGC");
    EXPECT_EQ(s.rotulo, 19);
    EXPECT_EQ(s.botao, 12);
    EXPECT_EQ(s.texto, "7");
    EXPECT_EQ(s.fim, FimQualidade::ResultadoGeometria);
    // The previous-value road: no materials, no test group; the grade stays in its slot.
    resetProgramState();
    gModulo = "cgc";
    gDadosProjeto[145] = std::string("9");
    gPastas.gSetupTOL[1] = std::string("2");
    s = sAplicaQualidade(9, true, contaCalculo);
    EXPECT_EQ(gDadosTol.gQualidade, 9);
    EXPECT_EQ(gDadosTol.gGrupoEnsaio, 0);
    EXPECT_EQ(gEntCap.gClasseMaterial[1], 0);
    EXPECT_EQ(s.rotulo, 19);
}

// Mend: a damaged test-group setting takes the configuration's default "B".
TEST(Quality, TestGroupOutOfRangeTakesItsDefault)
{
    test::TestEnvironment env;
    for (const char* linha : {"1e400", "300", "-1", "3", "2.5e9"}) {
        gModulo = std::string("tol");
        gPastas.gSetupTOL[1] = linha;
        gDadosTol.gGrupoEnsaio = 7;
        sAplicaQualidade(7, false, nullptr);
        EXPECT_EQ(gDadosTol.gGrupoEnsaio, 1) << linha;
    }
    gModulo = std::string("ccc");
    gPastas.gSetup[12] = "1e400";
    sAplicaQualidade(7, false, nullptr);
    EXPECT_EQ(gDadosTol.gGrupoEnsaio, 1);
}

TEST(Quality, LoadCapacityRackAndOtherModules)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    gPastas.gSetup[12] = std::string("1");
    gGeo.gDistCentros = 75.5f;
    QualidadeSaida s = sAplicaQualidade(10, false, nullptr);
    EXPECT_EQ(s.texto, "Cremalheira / Q10");
    EXPECT_EQ(gDadosProjeto[64], "75.5");
    EXPECT_EQ(gDadosTol.gGrupoEnsaio, 1);
    EXPECT_STREQ(s.router, "sNavegaCCC");
    EXPECT_EQ(s.passo, 29);
    gModulo = "Jogo";
    s = sAplicaQualidade(8, false, nullptr);
    EXPECT_STREQ(s.dataBox, "frmJogo");
    EXPECT_EQ(s.rotulo, 11);
    EXPECT_EQ(s.passo, 9);
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gTipoVariador = 7;
    s = sAplicaQualidade(8, false, contaCalculo);
    EXPECT_STREQ(s.dataBox, "frmJDR");
    EXPECT_EQ(s.rotulo, 28);
    EXPECT_EQ(s.botao, 22);
    EXPECT_STREQ(s.moldura, "fraComplem5");
    EXPECT_EQ(gDadosJogo.gParVariador, 1);
    gModulo = "Espes";
    gDadosProjeto[145].clear();
    s = sAplicaQualidade(8, false, nullptr);
    EXPECT_EQ(s.dataBox, nullptr);
    EXPECT_TRUE(gDadosProjeto[145].empty());
}

TEST(Quality, EpicyclicCheckAtExactly1Point1)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    QualidadeSaida s = sAplicaQualidade(7, false, epicicloJusto);
    EXPECT_EQ(s.fim, FimQualidade::ResultadoGeometria);
    EXPECT_EQ(gDadosProjeto[145], "7");
    gDadosProjeto[145] = std::string("6");
    s = sAplicaQualidade(7, false, epicicloCurto);
    EXPECT_EQ(s.fim, FimQualidade::Epiciclico);
    EXPECT_EQ(s.epiciclo, EpicicloFalha::Pergunta);
    EXPECT_EQ(gDadosProjeto[145], "6");  // slot 145 stays
    gEstado.gAvisoPendente = -1;
    s = sAplicaQualidade(7, false, epicicloCurto);
    EXPECT_EQ(s.epiciclo, EpicicloFalha::Informacao);
    EXPECT_EQ(gEstado.gAvisoPendente, 0);
}

// A geometry that ends on a failure exit asks for no result sheet; the
// epicyclic contact-ratio check does not run on the values of a failed run.
TEST(Quality, FailedGeometryShowsNoResultSheet)
{
    test::TestEnvironment env;
    auto falha = []() {
        gGeo.gRecobrimentoPlanetaAnel = 0.5f;
        return SaidaGeometria::FalhaCalculo;
    };
    struct Caso {
        const char* modulo;
        int tipoTrem;
    };
    for (const Caso c : {Caso{"cgc", 0}, Caso{"jdr", 2}, Caso{"jdr", 4}, Caso{"jdr", 5}}) {
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.tipoTrem);
        const QualidadeSaida s = sAplicaQualidade(8, false, falha);
        EXPECT_EQ(s.fim, FimQualidade::FalhaGeometria) << c.modulo << c.tipoTrem;
        EXPECT_EQ(s.epiciclo, EpicicloFalha::Nenhuma) << c.modulo << c.tipoTrem;
    }
}

// Gone back to the module, a pair beyond the tolerance tables (d2 21357 mm)
// has no tolerance results: those worked out for the pair of the pass before
// (module 0.2) do not stay for the first sheet to subtract from the tip
// diameters ("da i") or for the fit sheet to print, as a fresh calculation
// of the same pair, which never worked them out, has none. Nor do the series
// chosen in the tolerance window for that pair (the fit sheet's "Tsn"): the
// window never shows for this one. Within the tables
// the grade leaves them to the tolerance windows and the print.
namespace {
float gDiamRef2DoPar = 0;  // the reference diameter of wheel 2 the geometry below gives
} // namespace

TEST(Quality, APairBeyondTheToleranceTablesKeepsNoToleranceOfAPassBefore)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    for (const float d2 : {399.092f, 21357.43f}) {
        gDiamRef2DoPar = d2;
        auto& t = gDadosTol;
        auto& aj = gDadosAjuste;
        t.gTolDiamCabeca1 = 0.24f;
        t.gTolDiamCabeca2 = 0.36f;
        t.gAjusteResult1 = 0.26f;
        t.gFp1 = 0.08f;
        t.gDesvioQualidade2 = 0.11f;
        t.gTolEspessura = {130, 160};
        t.gTolDimW1 = 0.104f;
        t.gTolDimM2 = 0.216f;
        t.gClasseIso = 9;
        aj.gAfastDistCentros = 0.0645f;
        aj.gPadraoLimite3 = 0.47f;
        aj.gJogoMin[6] = -0.347f;
        aj.gJogoMax[4] = 0.212f;
        // The series chosen in the tolerance window for the pair before.
        t.gClasseTolerancia1 = 27;
        t.gClasseTolerancia2 = 26;
        t.gSerieAa = 2;
        t.gSerieAaManual = -1;
        gDadosProjeto[286] = std::string("27");
        gDadosProjeto[287] = std::string("26");
        gDadosProjeto[288] = std::string("2");
        auto geometria = [] {
            const bool grande = gDiamRef2DoPar > 10000;
            gGeo.gModuloNormal = grande ? 10.703f : 0.2f;
            gGeo.gDiamRef1 = grande ? 7781.1f : 145.0f;
            gGeo.gDiamRef2 = gDiamRef2DoPar;
            return SaidaGeometria::Completa;
        };
        EXPECT_EQ(sAplicaQualidade(10, false, geometria).fim, FimQualidade::ResultadoGeometria);
        const bool fora = d2 > 10000;
        EXPECT_EQ(t.gTolDiamCabeca1, fora ? 0.0f : 0.24f) << d2;
        EXPECT_EQ(t.gTolDiamCabeca2, fora ? 0.0f : 0.36f) << d2;
        EXPECT_EQ(t.gAjusteResult1, fora ? 0.0f : 0.26f) << d2;
        EXPECT_EQ(t.gFp1, fora ? 0.0f : 0.08f) << d2;
        EXPECT_EQ(t.gDesvioQualidade2, fora ? 0.0f : 0.11f) << d2;
        EXPECT_EQ(t.gTolEspessura, (fora ? std::array<int16_t, 2>{0, 0} : std::array<int16_t, 2>{130, 160})) << d2;
        EXPECT_EQ(t.gTolDimW1, fora ? 0.0f : 0.104f) << d2;
        EXPECT_EQ(t.gTolDimM2, fora ? 0.0f : 0.216f) << d2;
        EXPECT_EQ(t.gClasseIso, fora ? 0 : 9) << d2;
        EXPECT_EQ(aj.gAfastDistCentros, fora ? 0.0f : 0.0645f) << d2;
        EXPECT_EQ(aj.gPadraoLimite3, fora ? 0.0f : 0.47f) << d2;
        EXPECT_EQ(aj.gJogoMin[6], fora ? 0.0f : -0.347f) << d2;
        EXPECT_EQ(aj.gJogoMax[4], fora ? 0.0f : 0.212f) << d2;
        EXPECT_EQ(t.gClasseTolerancia1, fora ? 0 : 27) << d2;
        EXPECT_EQ(t.gClasseTolerancia2, fora ? 0 : 26) << d2;
        EXPECT_EQ(t.gSerieAa, fora ? 0 : 2) << d2;
        EXPECT_EQ(t.gSerieAaManual, fora ? 0 : -1) << d2;
        EXPECT_EQ(gDadosProjeto[286], fora ? "" : "27") << d2;
        EXPECT_EQ(gDadosProjeto[287], fora ? "" : "26") << d2;
        EXPECT_EQ(gDadosProjeto[288], fora ? "" : "2") << d2;
    }
}
