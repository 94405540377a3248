#pragma once
// ISO limits of the pair: the js allowance of the centre distance, the default
// js grade by gear quality, and the tip-diameter tolerances of both wheels.
#include <cstdint>

namespace zarv {

// Aa (mm): half the ISO IT tolerance of grade 5 to 11 at the centre distance
// a, rounded to whole um. Another grade leaves Aa as it was.
void sAfastamentoDistCent(double a, float& Aa, int grau);

// The js grade of the centre distance by quality (3: 6; 4-6: 7; 7-9: 8;
// 10-12: 9) into gClasseIso, unless an "Aa" entry was chosen by hand.
void sDefineClasseIso(int qualidade);

// Tip-diameter tolerances gTolDiamCabeca1/2 by gQualidade: i T / 2000 to two
// decimals, at least 0.03 mm; the rack of a pinion and rack uses D = 10 mn.
void sToleranciaISO();

// The tolerance unit i (um) of a mean diameter D.
double fUnidadeTolerancia(double D);

// The mean diameter D that stands for a centre distance a (mm).
float fDiametroMedioIso(double a);

} // namespace zarv
