// The caption of a dialog's limits frame names the wheel, and reads without
// a dash when there is no wheel to name (a one-value module).
#include <gtest/gtest.h>

#include "core/workflow/DialogFrame.h"

using namespace zarv;

TEST(LimitsCaption, NamesTheWheelOrStandsAlone)
{
    struct Caso {
        const char* roda;
        const char* limites;
        const char* recomendados;
    };
    const Caso casos[] = {
        {"Motora", "Limites para cálculo - Motora", "Limites recomendados - Motora"},
        {"Roda 2", "Limites para cálculo - Roda 2", "Limites recomendados - Roda 2"},
        {"", "Limites para cálculo", "Limites recomendados"},
        {"  ", "Limites para cálculo", "Limites recomendados"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(dialogs::fTituloLimites(c.roda), c.limites) << c.roda;
        EXPECT_EQ(dialogs::fTituloRecomendados(c.roda), c.recomendados) << c.roda;
    }
}
