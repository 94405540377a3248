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
    double gResiduoGeometria = 0;    // theta of the 30-degree tangent (last value), rad
    float gAuxFormaDente = 0;        // pi mn - sn of the wheel computed last, mm
    double gIndiceR8 = 0;            // r: distance of the tool tip-radius centre from the gear centre, mm
    float gAnguloRolamento = 0;      // phi: roll angle of the tip-radius centre, rad
    float gAnguloPerfil = 0;         // psi: polar angle of the tip-radius centre, rad
    double gAuxPerfilR8 = 0;         // q: auxiliary root of the fillet search, mm
    float gAnguloPerfil2 = 0;        // chi: inclination of the fillet normal, rad
    float gAnguloPonto = 0;          // y: distance of the fillet point from the tooth centre line, mm
    float gEspessuraRelativa1 = 0;   // gamma e of wheel 1, rad
    float gEspessuraRelativa2 = 0;   // gamma e of wheel 2, rad
};

} // namespace zarv
