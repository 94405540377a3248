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

// The life factors of wheel 1 that the pre-designs (normal module, contact
// width) use at lg NL cycles: YN = e^((6.477121 - lg) / k) with the slope k of
// the bending line, and the pitting factors of sFatorVidaFlanco. The static
// factors the two lines leave are returned; the program-wide values stay as
// they were.
struct VidaPreProjeto {
    double yN = 0;           // bending life factor
    float zN = 0;            // pitting life factor (line without pitting)
    float zNPitting = 0;     // the second pitting value (limited pitting permitted)
    float zNEstatico = 0;    // static ZNT
    float yNTEstatico = 0;   // static YNT
};
VidaPreProjeto fVidaPreProjeto(int vpMaterial, float vpLogCiclos);

} // namespace zarv
