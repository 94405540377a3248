// The split of a total ratio over two or three stages.
#include <gtest/gtest.h>

#include "core/loadcap/Reparticao.h"

using namespace zarv::loadcap;

// Checks the split of a total ratio from the numbers to the message texts: fReparticao gives the
// stage ratios, fTextosReparticao turns them into fixed texts with blanks for the stages not used,
// and fErroTotalReparticao returns a message or nothing for the typed total.
TEST(Reparticao, StagesAsShownAndTheirProductIsTheTotal)
{
    const auto dois = fReparticao(16.0f, 2, 1.25f, 1.25f);
    EXPECT_EQ(fTextosReparticao(dois, 2), (std::array<std::string, 3>{"4.71556", "3.39302", ""}));
    // The product uses the unrounded stages: the texts alone give 4.71556 * 3.39302 = 15.99999,
    // outside the 1e-9 tolerance.
    EXPECT_NEAR(dois[0] * dois[1], 16.0, 1e-9);
    const auto tres = fReparticao(100.0f, 3, 1.25f, 1.25f);
    EXPECT_EQ(fTextosReparticao(tres, 3), (std::array<std::string, 3>{"7.10865", "4.23317", "3.32313"}));
    EXPECT_NEAR(tres[0] * tres[1] * tres[2], 100.0, 1e-9);
    // A small total gives a first stage below 1.
    EXPECT_LT(fReparticao(1.2f, 2, 1.12f, 1.25f)[0], 1.0);
}

TEST(Reparticao, TheTotalFieldIsRefusedWhenEmptyNoNumberOrZero)
{
    // A lone "." or "-" counts as no entry, whereas "0.0" is a number and gets its own message.
    EXPECT_EQ(*fErroTotalReparticao(""), "Introduzir a Relação de transmissão total.");
    EXPECT_EQ(*fErroTotalReparticao("."), "Introduzir a Relação de transmissão total.");
    EXPECT_EQ(*fErroTotalReparticao("-"), "Introduzir a Relação de transmissão total.");
    EXPECT_EQ(*fErroTotalReparticao("0.0"), "A Relação de transmissão total não pode ser zero.");
    EXPECT_FALSE(fErroTotalReparticao("16"));
}
