#pragma once
// Standard helix angles after DIN 3978 series 1 and the tooth numbers of a
// shaper cutter for the six standard helical guides of a gear shaper.
//
// The standard angles are the arc sines of a grid of sines s0, s0 + ds, ...
// whose step is 0.025 times the base module of the module's family (1,
// 1.125, 1.25, 1.375, 1.5; any other module 1.75). The guide leads are
// k*pi mm with k = 960, 640, 480, 320, 240, 160; a lead L generates the helix
// angle beta with a cutter of z = L*sin(beta)/(pi*m) teeth.
#include <array>
#include <string>
#include <vector>

namespace zarv::dialogs {

struct SineGrid {
    float start;  // s0
    float step;   // ds
    float bound;  // last sine of the list
};

// The grid of the family of module m (exact equality with the family's modules).
SineGrid sineGridOfModule(float m);

// fFormataAngulo: an angle in degrees as a text of format 0, 1 or 2 (empty
// for another format): the signed text without blanks, two integer digits at
// least, then cut to 8 characters (format 0), converted by fGrausParaGMS and
// cut to 9 characters (format 1), or converted by fGrausParaRad and cut to 8
// characters with "0" written "0.000000" (format 2).
std::string fFormataAngulo(int format, double degrees);
std::string fFormataAngulo(int format, float degrees);

// sPreencheLista: the entries of the standard-angle list for the suggested
// module, in the format of the field.
std::vector<std::string> standardHelixAngleList(float moduloSugerido, int format);

// sAngHeliceProximo: the grid angle (radians) nearest to the target sine,
// climbing the grid from `start` while the distance does not grow; of two
// grid values at equal distance the larger. A target below the start, or a
// start above the bound, gives 0. The first grid point is always taken when
// the target is not below it; the walk has a step bound.
double sAngHeliceProximo(float target, float start, float bound, float step);

// The guide leads of the frame "Gerador-shaping".
inline constexpr std::array<int, 6> kShaperLeadFactors{960, 640, 480, 320, 240, 160};
extern const std::array<const char*, 6> kShaperLeadCaptions;

struct ShaperWindow {
    float normalModule = 0;   // the normal module rounded to 4 decimals (the family's key)
    float nearestAngle = 0;   // nearest standard helix angle, rad (single precision)
    bool teethShown = false;  // false in "DimM", "Angulos", "DimW": the labels keep their texts
    std::array<std::string, 6> teeth{};  // tooth numbers 8..216, else "-"
};

// sJanelaShaper: the nearest standard angle to `helixAngle` in the family of
// the normal module, and for each guide lead the whole tooth number of a
// cutter of module `cutterModule` that generates it. The normal module is
// rounded to 4 decimals in place: the box passes the program-wide module,
// which keeps the rounded value.
ShaperWindow sJanelaShaper(float cutterModule, float helixAngle, float& normalModule,
                           const std::string& modulo);

} // namespace zarv::dialogs
