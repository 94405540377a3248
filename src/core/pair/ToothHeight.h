#pragma once
// Tooth-height (addendum) factor ka of the two wheels of a pair: the limits
// from the pointed-tip condition and the suggested value of each wheel, the
// protuberance angle proposed for a finishing allowance, and the three
// calculators that derive ka from a tip diameter (da), from the root diameter
// of the mating wheel (df) and from a diameter to be reached on the mating
// wheel (dy). Nothing here writes the program-wide state, apart from the
// library's own scratch values, which are restored.
#include <optional>
#include <string>
#include <string_view>

namespace zarv::dialogs {

struct ToothHeightPair {
    float z1 = 0, z2 = 0;   // numbers of teeth
    float mn = 0;           // normal module, mm
    float alphaN = 0;       // normal pressure angle, rad
    float alphaT = 0;       // transverse pressure angle, rad
    float beta = 0;         // helix angle of the pair, rad
    float beta2 = 0;        // helix angle of the rack (rack and pinion), rad
    float x1 = 0, x2 = 0;   // profile-shift coefficients
    float a = 0;            // centre distance, mm
    bool rackAndPinion = false;  // gear-train kind 6: wheel 2 is the rack
    bool rackSystem = false;     // "ccc"/"cgc" configured for pinion and rack
};

struct KaLimits {
    bool ok = false;          // false: no diameter with a positive thickness was found
    float raioRef = 0;        // r: reference radius, mm
    float raioBase = 0;       // rb: base radius, mm
    float diamPrimitivo = 0;  // dw: pitch diameter, mm
    float lower = 0;          // ka min
    float upper = 0;          // ka max
    float suggestion = 0;     // "&Assistente"
    float shiftUsed = 0;      // x with which the limits were found (wheel 1 may lower it)
};

// Upper DIN 3967 allowance (µm) of a series at a diameter, without leaving
// the lookup's values in the program-wide state.
float upperAllowance(int series, double diameter);

// The working pitch diameter dw of wheel 1 or 2 that the activation of the
// wheel's field writes: |2 z / (z1 + z2) · a|, in singles.
float workingPitchDiameter(const ToothHeightPair& p, int wheel);

// Limits of wheel 1: the tip at which the tooth with the upper thickness
// allowance of series "ab" becomes pointed; the shift is lowered, on a local
// copy, while the limit comes out negative. Each search is bounded.
KaLimits kaLimitsWheel1(const ToothHeightPair& p);
// Limits of wheel 2 (the upper limit rounded to 3 decimals and lowered by 0.001).
KaLimits kaLimitsWheel2(const ToothHeightPair& p);

// Protuberance angle (degrees) proposed for a finishing allowance: 11, 11.5
// or 15 by the pressure angle (below 14.5°, below 19°, from 19°), 3 less for
// an allowance above 0.07 mm.
float suggestedProtuberanceAngle(float anguloPressao, double allowance);

// --- the calculators (ka rounded to three decimals, halves to even)
// From the tip diameter da; `rackHeight`: da is the tip height of the rack
// above its reference line.
float kaFromTipDiameter(double da, double raioRef, double mn, double x, bool rackHeight);
// From the root diameter of the mating wheel, profile II (dedendum 5/4 mn) or I (7/6 mn).
float kaFromMatingRoot(double df, double a, double mn, double raioRef, double x, bool perfilII);

struct KaFromDiameter {
    enum class Status { Ok, ThicknessError, BelowWheel1Base, BelowWheel2Base, NoSolution };
    Status status = Status::NoSolution;
    float ka = 0;
    std::string message;  // the text the calculator shows when not Ok
};
// From the diameter dy on wheel 1 down to which the tip of wheel 2 must
// reach; `beta` is the pair's helix angle (the one of r2).
KaFromDiameter kaFromMatingDiameter(double dy, float z1, float z2, float mn, float alphaN, float beta,
                                    float x1, float x2, float raioRef2);

} // namespace zarv::dialogs

namespace zarv::dialogs {

// What "&OK" of the tooth-height box takes from its fields, with the limits
// of the two wheels found when their fields last had the focus.
struct ToothHeightEntry {
    float ka1 = 0, ka2 = 0;                // tooth-height factors
    double allowance1 = 0, allowance2 = 0; // finishing allowances, mm
    double angle1 = 0, angle2 = 0;         // protuberance angles, degrees (0: the pressure angle)
    KaLimits wheel1, wheel2;
};

// The tooth-height pair of the program-wide state (module, kinds, setups).
ToothHeightPair toothHeightPairFromState();

// "&OK" of the tooth-height box: stores the factors, allowances, tool
// protuberances and angles, the thickness allowances, theoretical and nominal
// thicknesses, virtual numbers of teeth, tip diameters (and in module "ccc"
// the usable tip diameters by the tip-chamfer option), and writes their slots.
void acceptToothHeights(const ToothHeightEntry& e);

// What "OK" of a ka calculator stores: the factor calculated (none: the
// factor in force stays) for its wheel and, when "Cremalheira" was confirmed
// in the tip calculator, that the mating member is a rack. The factor now in
// force.
float sOkKa(int roda, std::optional<float> ka, bool cremalheira);

// The wheel the box has current, as its limits frame names it: exactly
// "Limites para cálculo - Motora" is wheel 1 (0), any other caption wheel 2 (1).
int fRodaAtualKa(std::string_view tituloLimites);

// What "&Ok" of the dy calculator does: the factor it calculated stays
// wheel 2's (none: the factor in force stays), and the box's field that
// receives an answer follows the limits frame: the current wheel's, with
// that wheel's factor in force. So with wheel 1 made current meanwhile,
// the first field gets wheel 1's factor, not the wheel-2 answer.
struct RespostaKa {
    int roda;  // the field written: 0 wheel 1, 1 wheel 2
    float ka;  // the factor written there
};
RespostaKa sOkKaDy(std::string_view tituloLimites, std::optional<float> ka);

} // namespace zarv::dialogs
