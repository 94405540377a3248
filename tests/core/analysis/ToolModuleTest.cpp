// The option the analysis applies gives the tool the gear's module: the tool
// window then names the plain reference profile, not "Long Lead".
#include <gtest/gtest.h>

#include "core/drawing/ToolWindow.h"
#include "core/math/AnalysisOptions.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

TEST(AnalysisToolModule, AppliedOptionIsTheToolsModule)
{
    struct Caso {
        int16_t sistema;  // 0 module, 1 diametral pitch
        const char* coluna;
        float mn;
    };
    for (const Caso c : {Caso{0, "2.5", 2.5f}, Caso{1, "10", static_cast<float>(25.4 / 10.0f)}}) {
        test::TestEnvironment env;
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 1;
        gGeo.gSistemaAGM = c.sistema;
        gPerfilRef.gModuloFerr = 4;  // a tool of an earlier pair
        sAplicaOpcaoAGM({"", "20°00'00\"", c.coluna, "0.25", "0.1", "3.2", "3.1"});
        EXPECT_EQ(gGeo.gModuloNormal, c.mn);
        EXPECT_EQ(gPerfilRef.gModuloFerr, c.mn) << c.coluna;
        EXPECT_EQ(fCaptionPerfilRef(), "Perfil de referência") << c.coluna;
    }
}
