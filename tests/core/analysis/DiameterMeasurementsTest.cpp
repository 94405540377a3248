// The dimension over tips, tip thickness and dimension over roots as steps of
// the diameters module: the limits by option, the diameters worked out from
// the measurements, what OK stores (and what it leaves alone), the OK rows.
#include <gtest/gtest.h>

#include <cmath>

#include "core/analysis/AnalysisInputs.h"
#include "core/math/TipMeasurements.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {

struct CasoDiametro {
    double s, M, z, esperado;  // three decimals as the result shows
};

TEST(DiameterMeasurements, TipAndRootDiametersFromTheMeasurements)
{
    for (const CasoDiametro& c : {CasoDiametro{0, 65, 21, 65.182}, CasoDiametro{2, 65, 21, 65.063},
                                  CasoDiametro{2, 65, 20, 65.0}})
        EXPECT_NEAR(fDiamCabecaPorCristas(c.s, c.M, c.z), c.esperado, 5e-4) << c.s << " " << c.z;
    EXPECT_NEAR(fDiamPePorRaizes(70, 21), 70.196, 5e-4);
    EXPECT_DOUBLE_EQ(fDiamPePorRaizes(70, 20), 70.0);
}

struct CasoLimite {
    int opcao;
    float dimCristas;
    double superior;  // as shown
};

TEST(DiameterMeasurements, TipThicknessLimitByOption)
{
    test::TestEnvironment env;
    gModulo = "Diametros";
    test::spurPair(20, 2);  // sn = pi: at the base circle 37.588 (pi / 40 + inv 20°) = 3.512
    for (const CasoLimite& c : {CasoLimite{12, 100, 39.009}, CasoLimite{0, 100, 100.009}, CasoLimite{3, 100, 3.511}}) {
        gOpcoes.gOpcaoDiametros = static_cast<int16_t>(c.opcao);
        gGeo.gDimCristas = c.dimCristas;
        const auto sup = analysis::fSuperiorEspCab(analysis::fLimiteEspCab(0));
        ASSERT_TRUE(sup) << c.opcao;
        EXPECT_NEAR(*sup, c.superior, 1e-9) << c.opcao;
    }
    EXPECT_STREQ(analysis::fTituloEspCab().titulo, "Espessura circular normal da cabeça do dente:");
    EXPECT_EQ(analysis::fTituloEspCab().ajuda, 16100);
    EXPECT_EQ(analysis::fLimitesCristas(0).superior, 25000);
    EXPECT_EQ(analysis::fLimitesRaizes(0)->inferior, 1);
}

TEST(DiameterMeasurements, OkStoresTheDiametersOfThisModuleOnly)
{
    test::TestEnvironment env;
    gModulo = "Diametros";
    gOpcoes.gOpcaoDiametros = 12;
    gOpcoes.gOpcaoAGM = 1;  // left by an earlier analysis of a pair
    auto& g = gGeo;
    g.gNumDentes1 = 21;
    g.gDiamCabeca2 = 7;
    analysis::sOkCristas(65, 99);
    EXPECT_EQ(g.gDimCristas, 65.0f);
    EXPECT_EQ(g.gDimCristas2, 0.0f) << "one wheel in this module";
    analysis::sOkEspCab(2, 0);
    EXPECT_EQ(g.gEspCab, 2.0f);
    EXPECT_NEAR(g.gDiamCabeca1, 65.063, 5e-4);
    EXPECT_EQ(g.gDiamCabeca2, 7.0f);
    EXPECT_EQ(gDadosProjeto[85], "2");
    const dialogs::OkRow* r = analysis::okEspCab();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->label1, 3);
    EXPECT_EQ(r->stepButton, 3);
    gOpcoes.gOpcaoDiametros = 3;
    EXPECT_EQ(analysis::okEspCab()->label1, 6);
    gOpcoes.gOpcaoDiametros = 13;
    analysis::sOkRaizes(70, 0);
    EXPECT_NEAR(g.gDiamPe1, 70.196, 5e-4);
    EXPECT_EQ(gDadosProjeto[156], "70");
    EXPECT_EQ(analysis::okRaizes()->next.kind, dialogs::NextKind::UnloadAndShow);
    EXPECT_EQ(analysis::okCristas()->next.step, 15);
}

} // namespace
} // namespace zarv
