// The common end of the gear-train restore, for every kind but the ratio
// searches: the fit's bearing distance and the wheels' temperature that a
// file does not keep take their defaults (1.2 x face width to one decimal,
// 50 degrees C), the theoretical thicknesses are derived, and the
// result-window code is 4, the epicyclic sheet's 9 (as its quality step
// leaves it live).
#include <gtest/gtest.h>

#include "core/math/PairGeometryFixture.h"
#include "core/pair/PinhaoCremalheiraHelicoidal.h"
#include "core/project/RestoreJDR.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;

namespace {

void trocaRodas()
{
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 3;
    gDadosJogo.gCodMaquina = "HM-250";
    gDadosJogo.gZMinDiv = gDadosJogo.gZMinDif = 20;
    gDadosJogo.gZMaxDiv = gDadosJogo.gZMaxDif = 100;
    gPerfilRef.gEntradasFerramenta = 1;
    gGeo.gNumDentes1 = 101;
    gGeo.gModuloNormal = 3;
    gGeo.gLarguraDentado = 25;
}

void parPorDistancia()
{
    test::carregaParHelicoidal();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 2;
}

struct CasoRestoreJDRCommonEnd {
    const char* nome;
    void (*carrega)();
    bool espessuras;  // a pair whose theoretical thicknesses are derived
    const char* janela;  // the result-window code
};

} // namespace

TEST(RestoreJDRCommonEnd, EveryKindButTheSearchesTakesTheFitDefaults)
{
    const CasoRestoreJDRCommonEnd casos[] = {
        {"pair by ratio and centre distance", parPorDistancia, true, "4"},
        {"change gears", trocaRodas, false, "4"},
        {"epicyclic train", test::carregaParEpicicloidal, true, "9"},
        {"rack and pinion", test::carregaPinhaoCremalheiraHelicoidal, true, "4"},
    };
    for (const CasoRestoreJDRCommonEnd& c : casos) {
        test::TestEnvironment env;
        test::NavigationScope nav;
        workflow::registerStepRouters();
        c.carrega();
        gDadosAjuste.gDistMancais = 0;
        gEntCap.gTemperaturaRodas = 0;
        gGeo.gEspessuraTeorica1 = gGeo.gEspessuraTeorica2 = 0;
        const float largura = gGeo.gLarguraDentado;
        trains::sRestauraJDR();
        EXPECT_FLOAT_EQ(gDadosAjuste.gDistMancais, std::round(12.0f * largura) / 10.0f) << c.nome;
        EXPECT_EQ(gEntCap.gTemperaturaRodas, 50) << c.nome;
        EXPECT_EQ(gEstado.gJanelaResultado, c.janela) << c.nome;
        if (c.espessuras) {
            EXPECT_GT(gGeo.gEspessuraTeorica1, 0) << c.nome;
        }
    }
}

TEST(RestoreJDRCommonEnd, StoredBearingDistanceAndTemperatureStay)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    workflow::registerStepRouters();
    parPorDistancia();
    gDadosAjuste.gDistMancais = 100;
    gEntCap.gTemperaturaRodas = 70;
    trains::sRestauraJDR();
    EXPECT_EQ(gDadosAjuste.gDistMancais, 100);
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 70);
}
