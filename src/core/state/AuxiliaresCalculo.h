#pragma once
// Working values shared by unrelated routines.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct AuxiliaresCalculo {
    int32_t gContador = 0;  // loop counter
    double gResiduo = 0;    // solver residual
    double gLimiteInf = 0;  // lower limit of the dialog in front
    double gLimiteSup = 0;  // upper limit of the dialog in front

    // --- math library: measuring ranges
    std::array<int16_t, 2> gAuxInteiro{};  // working integers; element 0: proposed span tooth count k
    float gLimiteCalc1 = 0;                // first calculated limit of the dialog in front
};

} // namespace zarv
