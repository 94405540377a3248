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

    // --- thickness, span, over-ball and machining-time results
    float gEspNominalDiam = 0;        // Sny: normal circular thickness on the diameter dy, mm
    float gEspCordal = 0;             // Sc: normal chordal thickness, mm
    float gAlturaCordal = 0;          // hc: chordal height from the tip, mm
    float gDimW = 0;                  // Wi: lower span over k teeth, mm
    float gDimWRes1 = 0;              // dMt / dMti: tangency diameter of the lower span, mm
    float gDimWRes2 = 0;              // dMts: tangency diameter of the upper span, mm
    float gDimWRes3 = 0;              // W: theoretical span over k teeth, mm
    float gDimWRes4 = 0;              // Ws: upper span over k teeth, mm
    float gLarguraMinW = 0;           // b: least face width that permits the span measurement, mm
    float gDimMTeorica = 0;           // Md: theoretical dimension over balls, mm
    float gDimMRes1 = 0;              // Mdi: lower dimension over balls, mm
    float gDimMRes2 = 0;              // Mds: upper dimension over balls (the rack's Md), mm
    float gDiamTangM = 0;             // dM: tangency diameter of the ball, theoretical thickness, mm
    float gDiamTangMInf = 0;          // dMi: tangency diameter, lower thickness (rack: support to tangency), mm
    float gDiamTangMSup = 0;          // dMs: tangency diameter, upper thickness, mm
    float gTempoRes = 0;              // t: machining time with passive and manual times, min
    std::string gTextoAngulo3;        // t: machining time as hours, minutes and seconds text
};

} // namespace zarv
