/*
 * Computes one flank point from the pressure angle at its radius and the matching half-thickness
 * angle, in the transverse or the normal section, and also leaves it in gDadosDes, where the next
 * call overwrites it.
 */
#include "core/drawing/InvolutePoint.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/ToothThickness.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

PontoEvolvente ponto(double rho, double psi, double anguloDente, double sinal, double giro)
{
    // Theta is rounded to single precision before the sine and cosine are taken, so both
    // coordinates come from the same rounded angle.
    const float theta = static_cast<float>(psi + anguloDente * sinal - giro);
    PontoEvolvente p;
    p.x = static_cast<float>(rho * std::sin(theta));
    p.y = static_cast<float>(rho * std::cos(theta));
    gDadosDes.gPontoX = p.x;
    gDadosDes.gPontoY = p.y;
    return p;
}

} // namespace

PontoEvolvente sPontoEvolvente(double vpEspessura, double vpRaioRef, double vpRaioPonto, double vpAnguloDente,
                               double vpSinal, double vpGiro)
{
    const double alfaT = gGeo.gAnguloPressaoT;
    // The factors 2 cancel, leaving base radius over point radius; at vpRaioPonto = vpRaioRef, phi
    // is alfaT itself.
    const double phi = fArcCos(2 * vpRaioRef * std::cos(alfaT) / (2 * vpRaioPonto));
    return ponto(vpRaioPonto, fAngEspessura(phi, vpRaioRef, vpEspessura), vpAnguloDente, vpSinal, vpGiro);
}

PontoEvolvente sPontoEvolventeN(double vpEspessura, double vpRaioRef, double vpRaioPonto, double vpAnguloDente,
                                double vpSinal, double vpGiro)
{
    const double alfaN = gGeo.gAnguloPressao;
    const double phi = fArcCos(2 * vpRaioRef * std::cos(alfaN) / (2 * vpRaioPonto));
    return ponto(vpRaioPonto, fAngEspessuraN(phi, vpRaioRef, vpEspessura), vpAnguloDente, vpSinal, vpGiro);
}

} // namespace zarv
