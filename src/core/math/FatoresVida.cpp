/*
 * Evaluates life factors as exponentials that are linear in the logarithm of the cycles, with
 * constants chosen by material code. The two line functions also store the static factor of the
 * chosen wheel in gResCap; the pre-design function calls both for wheel 1, collects their results
 * and then puts the stored values back.
 */
#include "core/math/FatoresVida.h"

#include <cmath>

#include "core/state/ProgramState.h"

namespace zarv {

void sFatorVidaFlexao(int vpRoda, int vpMaterial, float& vpInclinacao, float& vpEstatico)
{
    // The slope fixes where the line reaches the static value: for code 1, lg 4 gives e^(2.477121
    // / 2.703423) = 2.5.
    switch (vpMaterial) {
    case 1: case 3: case 4: case 5: case 6: case 7:
        vpInclinacao = 2.703423f; vpEstatico = 2.5f; break;
    case 8: case 9:
        vpInclinacao = 3.799779f; vpEstatico = 2.5f; break;
    case 0: case 2: case 10: case 11:
        vpInclinacao = 7.398073f; vpEstatico = 1.6f; break;
    case 12:
        vpInclinacao = 36.48216f; vpEstatico = 1.1f; break;
    default: break;
    }
    (vpRoda == 0 ? gResCap.gYNTEstatico1 : gResCap.gYNTEstatico2) = vpEstatico;
}

void sFatorVidaFlanco(int vpRoda, int vpMaterial, float vpLogCiclos, float& vpZNT,
                      float& vpZNTPitting, float& vpEstatico)
{
    double knee = 0, cLow = 0, cHigh = 0;
    float estatico = 0;
    switch (vpMaterial) {
    case 1: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        knee = 7.69897; cLow = 5.742445; cHigh = 14.15854; estatico = 1.6f; break;
    case 0: case 2: case 10: case 11:
        knee = 6.30103; cLow = 4.958869; cHigh = 22.76024; estatico = 1.3f; break;
    case 12:
        knee = 6.30103; cLow = 13.65048; cHigh = 22.76024; estatico = 1.1f; break;
    // The caller's own vpEstatico is stored, and the two ZNT outputs keep their values.
    default:
        (vpRoda == 0 ? gResCap.gZNTEstatico1 : gResCap.gZNTEstatico2) = vpEstatico;
        return;
    }
    const double lg = vpLogCiclos;
    // The line is 1 at the knee. For code 1 it gives 1.6 at lg 5 and 0.85 at lg 10. It is not
    // capped at the static value: lg 3 gives about 2.27.
    const float z0 = static_cast<float>(std::exp((knee - lg) / (lg <= knee ? cLow : cHigh)));
    vpZNT = z0;
    if (vpMaterial != 0 && vpMaterial != 2 && vpMaterial < 10) {
        // Line with limited pitting permitted, its segment chosen by Z0 (the
        // single-precision value, compared with the limits as written: the
        // single nearest 1.3 lies below 1.3 and takes the middle segment).
        const double z0d = z0;
        double k, c;
        if (z0d >= 1.3) { k = 8.543876; c = 5.884475; }
        else if (z0d >= 1.0) { k = 9; c = 7.622989; }
        else { k = 9; c = 6.153129; }
        // Code 1 at lg 8 has Z0 = 0.98, so the last segment applies and gives e^(1 / 6.153129) =
        // 1.18.
        vpZNTPitting = static_cast<float>(std::exp((k - lg) / c));
    }
    vpEstatico = estatico;
    (vpRoda == 0 ? gResCap.gZNTEstatico1 : gResCap.gZNTEstatico2) = vpEstatico;
}

VidaPreProjeto fVidaPreProjeto(int vpMaterial, float vpLogCiclos)
{
    // Only the static factors of wheel 1 change below (the record itself holds the sweep curves).
    const float yntGuardado = gResCap.gYNTEstatico1;
    const float zntGuardado = gResCap.gZNTEstatico1;
    VidaPreProjeto r;
    float kF = 0, estaticoF = 0;
    sFatorVidaFlexao(0, vpMaterial, kF, estaticoF);
    r.yN = std::exp((6.477121 - vpLogCiclos) / kF);
    sFatorVidaFlanco(0, vpMaterial, vpLogCiclos, r.zN, r.zNPitting, r.zNEstatico);
    // Must be read before the next two lines restore the shared values. zNPitting stays 0 for
    // materials without a pitting line.
    r.yNTEstatico = gResCap.gYNTEstatico1;
    gResCap.gYNTEstatico1 = yntGuardado;
    gResCap.gZNTEstatico1 = zntGuardado;
    return r;
}

} // namespace zarv
