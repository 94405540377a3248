#pragma once
// Normal backlash of the pair built up in seven steps (thickness allowances,
// centre distance, axis crossing, individual deviations, eccentricity,
// elasticity, temperatures), as a lower and an upper value, with the
// inspection backlash and the extremes; and the axis-crossing defaults.
#include <string_view>

namespace zarv {

// gJogoMin / gJogoMax (mm): elements 0..6 jn1..jn7, 7 the inspection
// backlash, 8 the extreme of 0..6. In modules "Ajuste", "cgc" and "Jogo" it
// first computes the deviations it needs itself (ff, fH alpha, Ff, fp, F beta,
// Rs) at gQualidade.
void sCalculaJogo();

// Size class of the bearing span gDistMancais, and the axis-crossing error:
// `campoCruzamento` is the text of the axis-crossing field of the backlash
// factors (empty reads 0); a 0 takes the default for gQualidade. Writes
// gErroCruzamento, gLimiteCruzInf, gLimiteCruzSup.
void sClasseDistMancais(std::string_view campoCruzamento);

// Does nothing (the validation of the backlash-factor fields calls it).
inline void sNada() {}

} // namespace zarv
