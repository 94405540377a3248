#pragma once
// The program-wide values of the change gears that only this room computes
// and reads: the hand sign and ideal ratios, the increments of an unavailable
// prime, the feed option's values, the bounds and counts of the last run,
// the chosen machine's division-list path and the hob-hand text. Each is
// computed again before it is read (on the result window's activation, at
// the start of a run, by the machine's OK, the hob dialog or the restore).
#include <cstdint>
#include <string>

namespace zarv {

struct DadosTrocaRodas {
    int16_t gSinalDiferencial = 0;    // h: sign of the differential ratio, -1 same hands, +1 opposite
    double gUIdealDiv = 0;            // ideal ratio of the division train
    double gUIdealDif = 0;            // ideal ratio of the differential train, signed
    int16_t gContadorIncremento = 0;  // k: step of the tooth-number increment sequence
    float gSinalIncremento = 1.0f;    // s: sign of the increment, +1 or -1
    double gIncrementoZ = 0;          // dz: increment of the current attempt (unavailable prime)
    float gFatorCasoJDR = 0;          // axial feed of the chosen option, mm/rot
    double gRelacaoAvanco = 0;        // fixed feed-train ratio of the chosen option
    float gErroRelacaoAdm = 0;        // bound of the division search (1e-9)
    float gErroRelacaoAdmDif = 0;     // bound of the differential search (10^-n)
    int16_t gNumJogosDiv = 0;         // division sets found by the last run
    int16_t gNumJogosDif = 0;         // differential sets found by the last run
    std::string gArqCodMaquina;       // path of the chosen machine's division wheel list
    std::string gSentidoHeliceFerr;   // hand of the hob as text: " à direita" or " à esquerda"
};

extern DadosTrocaRodas gTrocaRodas;

} // namespace zarv
