#pragma once
// The gear an engineer measures for the geometric analysis ("agm"): drawn
// once per walk from what was typed before it (the teeth, the helix angle as
// measured) and from the analysis's own ranges (the standard modules its
// search finds, the pressure angles of its table, the shifts a row may
// have), then the measurements that gear shows, worked out here by the
// textbook involute formulas (never by the analysis under test): the centre
// distance, the diameter of the measured helix, the teeth spanned, the two
// spans, the backlash, the dimensions over tips and roots and the tip
// thickness. The walks type them, each held within its dialog's limits.
#include <optional>

namespace zarv::test::roteiros::agm {

struct Engrenagem {
    int z1 = 0, z2 = 0;
    double mn = 0;     // normal module, mm
    double alfa = 0;   // normal pressure angle, rad
    double beta = 0;   // helix angle at the reference circle, rad
    double x1 = 0, x2 = 0;
    double fDh = 1;    // the diameter of the measured helix over the reference diameter
    double ks = 0;     // tip shortening (pair), in modules
    double chanfro[2] = {1, 1};  // the tip land measured over the land without chamfer
};

// A new walk: the next use draws a new gear.
void esquece();
// The gear of this walk (drawn on its first use from the state typed so far).
const Engrenagem& engrenagem();

// The measurements, as the gear shows them.
double distanciaCentros();
double diametroHelice();
int dentesMedidos();
// The span over n teeth of wheel 1 (the backlash thins the teeth).
double vao(int n);
// The transverse backlash the engineer measures on the pair (0 for one
// wheel); drawn on its first use within the limits the backlash dialog
// would show then (its limits, its suggestion or a value between).
double jogo();
double cristas(int roda);
double espessuraCabeca(int roda);
double raizes(int roda);

} // namespace zarv::test::roteiros::agm
