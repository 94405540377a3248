#pragma once
// Results of the single-quantity modules shown by their common result window.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct ResultadosGerais {
    int16_t gResultadoPronto = 0;  // -1 once the common result window has values
    // --- single-quantity modules: results of the common result window
    float gDiamConjugado = 0;         // dy0 / dy: conjugate diameter, mm
    float gComprimentoRolamento = 0;  // Ly: roll value at the conjugate diameter, rad
    float gValorAuxResultado = 0;     // a": centre distance without backlash (centre-distance module), mm
    float gAnguloResultado = 0;       // the angle computed by the angle module, rad
    float gAngDesenvolvimento = 0;    // roll length at the single or upper diameter, mm
    float gRolamentoInf = 0;          // roll length at the lower diameter, mm
    std::string gTextoAngulo1;        // roll angle at the lower diameter, degrees-minutes-seconds text
    std::string gTextoAngulo2;        // roll angle at the single or upper diameter, degrees-minutes-seconds text
    float gDeslocRes1 = 0;            // xE1: production profile shift of wheel 1
    float gDeslocRes2 = 0;            // xE2: production profile shift of wheel 2
    float gJogoTeoricoMin = 0;        // jn min: theoretical minimum normal backlash, mm
    float gDiamCabMin = 0;            // da inf: lower tip diameter, mm
    float gPercentualKa = 0;          // ka%: tooth-height factor as a percentage of its largest value
    float gDiametrosRes = 0;          // df inf: lower root diameter, mm
    float gDiamRefEquivalente = 0;    // dn: equivalent (virtual) reference diameter, mm
    float gDiamRefDeslocado = 0;      // dv: shifted reference diameter, mm
};

} // namespace zarv
