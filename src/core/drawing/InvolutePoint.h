#pragma once
// One point of an involute flank at a given radius, for the routines that
// draw or export a tooth point by point. The wheel centre is the origin, the
// tooth axis the +y axis: x = rho sin(theta), y = rho cos(theta).

namespace zarv {

struct PontoEvolvente {
    float x = 0;  // mm
    float y = 0;  // mm
};

// Transverse section: phi = fArcCos(r cos(alpha t) / rho), psi =
// fAngEspessura(phi, r, s) and the polar angle theta = psi + anguloDente *
// sinal - giro (single precision). s is the normal thickness at the reference
// circle, r the reference radius, rho the radius of the point (positive).
// Writes gPontoX, gPontoY and returns the same point.
PontoEvolvente sPontoEvolvente(double vpEspessura, double vpRaioRef, double vpRaioPonto, double vpAnguloDente,
                               double vpSinal, double vpGiro);

// Normal section (virtual spur gear): alpha n and fAngEspessuraN, the
// thickness not divided by cos(beta).
PontoEvolvente sPontoEvolventeN(double vpEspessura, double vpRaioRef, double vpRaioPonto, double vpAnguloDente,
                                double vpSinal, double vpGiro);

} // namespace zarv
