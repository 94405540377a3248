#pragma once
// Reference circles laid over the meshing teeth: base circles with the line
// of action, active root and tip circles, relief limits, start of the
// involute, shifted reference circles, working pitch circles with the path
// of contact. Each routine draws at once, in the scale of the last drawing,
// for the arrangement on screen (planet and ring, pinion and rack, a pair
// with a rack, an ordinary pair); a rack's circle is a line across the view.
#include <cstdint>

#include "core/platform/DrawingSurface.h"

namespace zarv {

enum class Circulo { Db, Dnf, Dna, De, Du, Dv, Dw };

void sDesenhaDb(DrawingSurface& s);
void sDesenhaDnf(DrawingSurface& s);
void sDesenhaDna(DrawingSurface& s);
void sDesenhaDe(DrawingSurface& s);
void sDesenhaDu(DrawingSurface& s);
void sDesenhaDv(DrawingSurface& s);
void sDesenhaDw(DrawingSurface& s);

// The switch (gMostraDb ... gMostraDw) of a set of circles.
int16_t& fFlagCirculo(Circulo c);
// Draws one set.
void sDesenhaCirculo(DrawingSurface& s, Circulo c);
// Every set whose switch is on, in the order of the buttons.
void sDesenhaCirculosLigados(DrawingSurface& s);

} // namespace zarv
