// What "&OK" of the helix angle box stores, module by module: the angle and
// its slots everywhere, the rack's teeth, the hand, each module's own values
// and, last, the transverse pressure angle of the angle accepted.
#include <gtest/gtest.h>

#include <cmath>

#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

// In radians. The tests compare this float exactly with what OK stores, so the angle must reach
// the state without a round trip through degrees.
constexpr float kBeta = 0.2617994f;  // 15°

// Gives the pair the transverse pressure angle and the diameters are worked out from: 20 and 60
// teeth, module 2, pressure angle 20° in radians. It must run before sOkAnguloHelice.
void parHelixOk()
{
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 60;
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloPressao = 0.3490659f;
}

} // namespace

TEST(HelixOk, EveryModuleKeepsItsValues)
{
    struct Caso {
        const char* modulo;
        int tipoTrem, membro2, variador;
        int slotValor, slotFormato;  // -1: none beyond slots 12 and 7
    };
    // The value slot depends on more than the module: "dce" fills 13 and 207 for member 0 but 14
    // and 208 for member -1, while "Tempo" with member -1 pairs 14 with 207.
    const Caso casos[] = {
        {"ccc", 0, 0, 0, -1, -1},  {"tol", 0, 0, 0, -1, -1},   {"dce", 0, 0, 0, 13, 207},
        {"dce", 0, -1, 0, 14, 208}, {"Tempo", 0, -1, 0, 14, 207}, {"jdr", 5, 0, 2, 14, 208},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        test::NavigationScope nav;
        parHelixOk();
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.tipoTrem);
        gDadosJogo.gVariadorAngHelice = static_cast<int16_t>(c.variador);
        gEstado.gEditaMembro2 = static_cast<int16_t>(c.membro2);
        const HelixOkRow* row = sOkAnguloHelice({kBeta, 2, true, false});
        const std::string nome = std::string(c.modulo) + "/" + std::to_string(c.membro2);
        ASSERT_NE(row, nullptr) << nome;
        EXPECT_EQ(gGeo.gAnguloHelice, kBeta) << nome;
        EXPECT_EQ(gUnidAng.gUnidAngHelice, 2) << nome;
        EXPECT_EQ(gGeo.gDirecaoHelice, 1) << nome;
        EXPECT_EQ(gDadosProjeto[12], num::exactText(kBeta)) << nome;
        EXPECT_EQ(gDadosProjeto[7], "2") << nome;
        // Compared as float, the precision of the stored field, so that the match can be exact.
        EXPECT_EQ(gGeo.gAnguloPressaoT, static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, kBeta))) << nome;
        // The guard matters: -1 cast to size_t would be a huge index.
        if (c.slotValor >= 0) {
            EXPECT_EQ(gDadosProjeto[static_cast<std::size_t>(c.slotValor)], num::exactText(kBeta)) << nome;
            EXPECT_EQ(gDadosProjeto[static_cast<std::size_t>(c.slotFormato)], "2") << nome;
        }
    }
}

TEST(HelixOk, RackTeethHandAndTheToleranceDiameters)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    parHelixOk();
    gModulo = "ccc";
    sOkAnguloHelice({kBeta, 0, true, true});
    EXPECT_EQ(gGeo.gDentesCremalheiraRetos, 0);  // inclined
    EXPECT_EQ(gDadosProjeto[340], "0");
    EXPECT_EQ(gDadosProjeto[61], "0");
    sOkAnguloHelice({0, 0, true, true});
    EXPECT_EQ(gGeo.gDentesCremalheiraRetos, -1);  // an angle of 0 has straight teeth
    EXPECT_EQ(gDadosProjeto[340], "-1");

    // Goes on from the state left by the zero angle, so OK has to replace the 0 with 15° before
    // the diameters come out: 40 / cos 15° is about 41.411 and 20 / cos³ 15° about 22.192.
    gModulo = "tol";
    sOkAnguloHelice({kBeta, 0, false, true});
    const double cb = std::cos(kBeta);
    EXPECT_FLOAT_EQ(gGeo.gDiamRef1, static_cast<float>(2 * 20 / cb));
    EXPECT_FLOAT_EQ(gGeo.gNumDentesVirtual1, static_cast<float>(20 / (cb * cb * cb)));
    EXPECT_FLOAT_EQ(gGeo.gRaioBase1, static_cast<float>(2 * 20 / cb * std::cos(gGeo.gAnguloPressaoT) / 2));

    // Tempo, first member: the angle and hand of the wheel, no format slot.
    gModulo = "Tempo";
    gEstado.gEditaMembro2 = 0;
    // A marker no angle format would write; finding it unchanged below proves that the first
    // member leaves slot 207 alone, unlike member -1 in the table above.
    gDadosProjeto[207] = "x";
    sOkAnguloHelice({kBeta, 1, false, true});
    EXPECT_EQ(gGeo.gAnguloHelice1, kBeta);
    EXPECT_EQ(gDadosProjeto[62], memberHand(false));  // the wheel's hand
    EXPECT_EQ(gDadosProjeto[207], "x");
}
