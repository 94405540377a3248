// What "OK" of the ka calculators stores.
#include <gtest/gtest.h>

#include "core/pair/ToothHeight.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

TEST(KaOk, TheWheelsFactorAndTheRackMark)
{
    const struct {
        int roda;
        bool calculado;
        bool cremalheira;
    } cases[] = {{0, true, false}, {1, true, true}, {1, false, false}};
    for (const auto& c : cases) {
        test::TestEnvironment env;
        gPerfilRef.gKa1 = 1.0f;
        gPerfilRef.gKa2 = 0.9f;
        gEstado.gKaCremalheira = 0;
        const float ka = sOkKa(c.roda, c.calculado ? std::optional<float>(1.125f) : std::nullopt, c.cremalheira);
        const float emVigor = c.roda == 0 ? 1.0f : 0.9f;
        const float esperado = c.calculado ? 1.125f : emVigor;
        EXPECT_EQ(ka, esperado) << c.roda;
        EXPECT_EQ(c.roda == 0 ? gPerfilRef.gKa1 : gPerfilRef.gKa2, esperado) << c.roda;
        EXPECT_EQ(c.roda == 0 ? gPerfilRef.gKa2 : gPerfilRef.gKa1, c.roda == 0 ? 0.9f : 1.0f) << c.roda;
        EXPECT_EQ(gEstado.gKaCremalheira, c.cremalheira ? -1 : 0) << c.roda;
    }
}

// "&Ok" of the dy calculator: its factor is wheel 2's; the field it writes is
// the one the limits frame names current, with that wheel's factor in force.
TEST(KaOk, TheDyAnswerFollowsTheLimitsCaption)
{
    const struct {
        const char* titulo;
        bool calculado;
        int roda;
        float escrito;
    } cases[] = {
        {"Limites para cálculo - Movida", true, 1, 1.125f},
        {"Limites para cálculo - Motora", true, 0, 1.0f},   // wheel 1 made current meanwhile
        {"Limites para cálculo - Motora", false, 0, 1.0f},
        {"Limites para cálculo - Motora ", true, 1, 1.125f}, // only the exact caption is wheel 1
        {"", false, 1, 0.9f},
    };
    for (const auto& c : cases) {
        test::TestEnvironment env;
        gPerfilRef.gKa1 = 1.0f;
        gPerfilRef.gKa2 = 0.9f;
        const RespostaKa r = sOkKaDy(c.titulo, c.calculado ? std::optional<float>(1.125f) : std::nullopt);
        EXPECT_EQ(r.roda, c.roda) << c.titulo;
        EXPECT_EQ(r.ka, c.escrito) << c.titulo;
        EXPECT_EQ(gPerfilRef.gKa1, 1.0f) << c.titulo;
        EXPECT_EQ(gPerfilRef.gKa2, c.calculado ? 1.125f : 0.9f) << c.titulo;
    }
}
