/*
 * Holds the two fixed tables behind the angle menu and finds a menu row by its option number. Rows
 * stand in screen order, not option order, so an option number can't serve as an index into the
 * table.
 */
#include "core/single/AngleMenu.h"

namespace zarv::dialogs {

const std::array<AngleMenuOption, 9> kAngleMenu{{
    {0, "Ângulo de perfil transversal", 18100, 1},
    {1, "Ângulo de pressão transversal e normal", 18300, 1},
    {2, "Ângulo de perfil normal num círculo dado", 18400, 2},
    {3, "Ângulo de hélice no diâmetro de base", 18600, 1},
    {8, "Ângulo de hélice de corte", 28900, 5},
    {4, "Ângulo de hélice no diâmetro de ref. deslocado", 18900, 2},
    {5, "Ângulo de hélice num diâmetro dado", 19000, 2},
    {7, "Âng de hélice no diâm de ref. e passo de hélice", 19100, 2},
    {6, "Ângulo de desenvolvimento num círculo dado", 19200, 2},
}};

// Options 1 and 7 carry two symbols each, so a symbol is told apart by its index, not its option.
const std::array<AngleMenuSymbol, 11> kAngleMenuSymbols{{
    {0, "αT", 0}, {1, "αwT", 1}, {10, "αw", 1}, {2, "αUN", 2}, {3, "βB", 3}, {9, "βk", 8},
    {4, "βn", 4}, {5, "βU", 5}, {7, "β0", 7}, {8, "Ph", 7}, {6, "Ldy", 6},
}};

const AngleMenuOption* angleMenuOption(int option)
{
    // Option 8, for example, is found in the fifth row.
    for (const auto& o : kAngleMenu)
        if (o.option == option)
            return &o;
    return nullptr;
}

} // namespace zarv::dialogs
