#pragma once
// Life lines (S-N lines) of the thirteen materials: the tooth-root life
// factor YNT (ISO 6336-3) and the pitting life factor ZNT (ISO 6336-2).
#include <cstdint>

namespace zarv {

// Slope of the bending line below its knee at 3e6 cycles and the static YNT
// of the material; also stores the static value into gYNTEstatico1 (wheel
// index 0) or gYNTEstatico2. A code outside 0..12 leaves the outputs as they
// were.
void sFatorVidaFlexao(int vpRoda, int vpMaterial, float& vpInclinacao, float& vpEstatico);

// ZNT on the line without pitting, ZNT with limited pitting permitted (written
// for the codes 1 and 3..9 only) and the static ZNT at lg NL; also stores the
// static value into gZNTEstatico1 (wheel index 0) or gZNTEstatico2.
void sFatorVidaFlanco(int vpRoda, int vpMaterial, float vpLogCiclos, float& vpZNT,
                      float& vpZNTPitting, float& vpEstatico);

} // namespace zarv
