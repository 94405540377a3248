#pragma once
// Limits and suggested values of the five angle boxes (pressure angle, helix
// angle, tip chamfer / crossing / table angle, tool flank angle, protuberance
// angle). One limit pair per module and case, in degrees; the box shows it in
// the format in force.
#include <functional>
#include <string>

#include "core/pair/AngleFormats.h"

namespace zarv::dialogs {

// --- pressure angle: 12° to 45°, in the epicyclic train 20° to 26°; suggestion 20°
AngleLimits pressureAngleLimits(const std::string& modulo, int tipoTrem);
inline constexpr double kPressureAngleSuggestionDegrees = 20.0;

// --- helix angle
struct HelixCase {
    std::string modulo;
    int tipoTrem = 0;
    int opcaoAngulos = 0;
    bool segundoMembro = false;  // gEditaMembro2 nonzero ("dce", "Tempo")
};
// 0° to 45°; epicyclic 0° to 30°; rack and pinion 5° to 45°; measured angle of
// the angle module 1° to 45°.
AngleLimits helixAngleLimits(const HelixCase& c);
// The suggested helix angle from the load spectrum: atan((Fmax*m/50000)^0.555),
// 0 below 0.12 rad, at most π/4 (radians, single precision).
float helixSuggestedAngle(float maxEspectro, float moduloSugerido);
// What "&Assistente" writes, in degrees: the nearest standard angle in the
// modules that offer the standard list, |β1 - 15°| for the shaving cutter or
// tool, 30° for the measured angle and the rack and pinion, else 0.
float helixAssistantDegrees(const HelixCase& c, float nearestStandardAngle, float anguloHelice1);
// The hand proposed for the shaving cutter or tool from the wheel's angle and
// hand: the same below 15° (0.2618 rad), the opposite from there on.
std::string proposedSecondMemberHand(float wheelAngle, const std::string& wheelHand);
// The hands the helix dialogs offer, by option index.
inline constexpr const char* kTextosMao[2] = {"Direita", "Esquerda"};
// "Direita" or "Esquerda" of a hand option index, and back.
const char* handText(int optionIndex);
int handOption(const std::string& text);
// The hand text of a member of "dce" and "Tempo": the first member's (wheel or
// workpiece, beside gAnguloHelice1, slot 62) is gSentidoHelice2, the second
// member's (shaving cutter or tool, beside gAnguloHelice2, slot 63)
// gSentidoHelice1, the crossing a reopened file and the reports follow.
std::string& memberHand(bool secondMember);

// --- chamfer box ("Diametros" tip chamfer, "Inv" hob chamfer, "jdr" crossing
// angle, "Tempo" machine table angle)
struct ChamferSetup {
    const char* title;
    const char* picture;  // file in the images folder; null: "Definição" hidden
    int helpTopic;
    const char* symbol;   // "aA" (αA) or "d" (δ)
    AngleLimits limits;
    float suggestionDegrees;
};
// The zero (rad) of the chamfer-angle residual by regula falsi from π/10 and
// π/2.1, |r| < 1e-5; a search that does not converge within 50 steps gives 1.5 rad.
double chamferAngleRoot(const std::function<double(double)>& residual);
// Useful shaving-tool width w = min(b1, b2 - 2) and the machine table angle
// atan(h sin Σ / (b1 - h cos Σ)) in degrees (h = w, or w - 2 when b1 >= b2),
// at most 30, and 1 instead of 0. With a zero denominator the angle is 90°
// (so 30) when Σ is not 0, else 0 (so 1).
struct TableAngle {
    float usefulWidth;
    float suggestionDegrees;
};
TableAngle tableAngleSuggestion(float b1, float b2, float anguloHelice1, float anguloHelice2);
// `chamferRootRad` and `table` are used by "Diametros" and "Tempo" only.
ChamferSetup chamferSetup(const std::string& modulo, float anguloPressao, float raioBase1,
                          float diamCabDesenho, double chamferRootRad, const TableAngle& table);

// --- tool flank angle: 12° to 45°; suggestion the pair's pressure angle
AngleLimits flankAngleLimits();
// -1 when the tool's flank angle differs from the pair's pressure angle by
// 0.001 rad or more, else 0.
int16_t usesToolProfile(float anguloPressao, float anguloPressaoFerr);

// --- protuberance angle, from the tool's flank angle α0: suggestion α0 - 3.5°
// (α0 ≤ 0.2618 rad) or α0 - 5°; limits α0 - 10° to α0 - 3°.
struct ProtuberanceSetup {
    float suggestion;  // rad
    AngleLimits limits;
};
ProtuberanceSetup protuberanceAngleSetup(float anguloPressaoFerr);

} // namespace zarv::dialogs
