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

    // --- load capacity: shared working values of the tooth-form block
    float gAuxFormaDente = 0;        // pi mn - sn of the wheel computed last, mm
    float gAnguloPonto = 0;          // y: distance of the fillet point from the tooth centre line, mm
    float gEspessuraRelativa1 = 0;   // gamma e of wheel 1, rad
    float gEspessuraRelativa2 = 0;   // gamma e of wheel 2, rad

    // --- math library: measuring ranges
    std::array<int16_t, 2> gAuxInteiro{};  // working integers; element 0: proposed span tooth count k
    float gLimiteCalc1 = 0;                // first calculated limit of the dialog in front

    // --- pair geometry: limits and working values
    float gLimiteCalc2 = 0;           // upper limit computed for the dialog in front
    double gResiduoGeometria = 0;     // half tooth-thickness angle at the usable tip diameter, rad
};

} // namespace zarv
