/*
 * Gives the angle boxes their limits and suggested values, chosen by module name and case. The
 * functions compute from their arguments alone, except memberHand, which hands out a reference
 * into the shared gGeo. For the chamfer box, chamferSetup takes the results of chamferAngleRoot
 * and tableAngleSuggestion as arguments, so those two come first. Limits are in degrees while the
 * angles passed in are in radians, so the unit changes inside these functions.
 */
#include "core/pair/AngleBoxes.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/RegulaFalsi.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {
}

AngleLimits pressureAngleLimits(const std::string& modulo, int tipoTrem)
{
    if (modulo == "jdr" && tipoTrem == 4)
        return {20, 26};
    return {12, 45};
}

AngleLimits helixAngleLimits(const HelixCase& c)
{
    if (c.modulo == "jdr" && c.tipoTrem == 4)
        return {0, 30};
    if (c.modulo == "jdr" && c.tipoTrem == 6)
        return {5, 45};
    if ((c.modulo == "Tempo" || c.modulo == "dce") && c.segundoMembro)
        return {0, 45};
    if (c.modulo == "Angulos" && c.opcaoAngulos == 7)
        return {1, 45};
    return {0, 45};
}

float helixSuggestedAngle(float maxEspectro, float moduloSugerido)
{
    const double base = static_cast<double>(maxEspectro) * moduloSugerido / 50000.0;
    // fmax turns a negative base into 0, since pow of a negative number to 0.555 is NaN. A base of
    // 1 gives atan(1), the π/4 cap; one below about 0.022 stays under 0.12 rad and gives 0.
    float s = static_cast<float>(std::atan(std::pow(std::fmax(base, 0.0), 0.555)));
    if (!std::isfinite(s) || s < 0.12f)
        s = 0;
    if (s > math::kPi / 4)
        s = static_cast<float>(math::kPi / 4);
    return s;
}

float helixAssistantDegrees(const HelixCase& c, float nearestStandardAngle, float anguloHelice1)
{
    const std::string& m = c.modulo;
    if (m != "jdr" && m != "agm" && m != "dce" && m != "Angulos" && m != "DimM" && m != "DimW" &&
        m != "Tempo")
        return static_cast<float>(nearestStandardAngle * 180.0 / math::kPi);
    // 0.2618 rad is 15°, so a first helix angle of 25° gives 10°.
    if ((m == "dce" || m == "Tempo") && c.segundoMembro)
        return static_cast<float>(std::fabs(anguloHelice1 - 0.2618f) * 180.0 / math::kPi);
    if ((m == "Angulos" && c.opcaoAngulos == 7) || (m == "jdr" && c.tipoTrem == 6))
        return 30;
    return 0;
}

std::string proposedSecondMemberHand(float wheelAngle, const std::string& wheelHand)
{
    const bool right = wheelHand == "Direita";
    const bool same = wheelAngle - 0.2618f < 0;
    // Equal flags give "Direita": a right-hand wheel below 15° keeps its hand, and a left-hand
    // wheel at 20° gets "Direita" as the opposite.
    return (same == right) ? "Direita" : "Esquerda";
}

const char* handText(int optionIndex) { return optionIndex == 1 ? "Esquerda" : "Direita"; }

int handOption(const std::string& text) { return text == "Direita" ? 0 : 1; }

// Returned by reference, so an assignment through it changes gGeo itself.
std::string& memberHand(bool secondMember) { return secondMember ? gGeo.gSentidoHelice1 : gGeo.gSentidoHelice2; }

double chamferAngleRoot(const std::function<double(double)>& residual)
{
    float x = 0;
    math::RegulaFalsiSettings settings;
    settings.tolerance = 0.00001;
    settings.maxIterations = 50;
    const auto outcome = math::regulaFalsiIllinois(x, math::kPi / 10, math::kPi / 2.1, residual, settings);
    return outcome.converged() ? static_cast<double>(x) : 1.5;
}

TableAngle tableAngleSuggestion(float b1, float b2, float anguloHelice1, float anguloHelice2)
{
    float w = b1 < b2 ? b1 : b2;
    if (b2 - 2 < w)
        w = b2 - 2;
    const double sigma = std::fabs(anguloHelice2 - anguloHelice1);
    // With b1 = 30 and b2 = 20, w is 18 and h is 16; helix angles 15° apart then give atan(4.14 /
    // 14.55), about 15.9°.
    const double h = b1 < b2 ? w : w - 2;
    const double num = h * std::sin(sigma);
    const double den = b1 - h * std::cos(sigma);
    double psi;
    // For b1 = 20, b2 = 30 and equal helix angles, h equals b1 and den is 0; num is 0 too, so psi
    // is 0 and the suggestion becomes 1.
    if (den == 0 || !std::isfinite(num / den))
        psi = num == 0 ? 0.0 : 90.0;
    else
        psi = std::atan(num / den) * 180.0 / math::kPi;
    float s = static_cast<float>(psi);
    if (s > 30)
        s = 30;
    if (s == 0)
        s = 1;
    return {w, s};
}

ChamferSetup chamferSetup(const std::string& modulo, float anguloPressao, float raioBase1,
                          float diamCabDesenho, double chamferRootRad, const TableAngle& table)
{
    const double alphaDeg = anguloPressao * 180.0 / math::kPi;
    // A pressure angle of 20° gives 10 + 45 = 55°.
    const float halfPlus45 = static_cast<float>((anguloPressao / 2.0 + math::kPi / 4) * 180.0 / math::kPi);
    if (modulo == "Diametros") {
        const double tip = fArcCos(2.0 * raioBase1 / diamCabDesenho) * 180.0 / math::kPi;
        // A tip angle that is not finite cannot serve as a limit, so 45 takes its place.
        const double lower = std::isfinite(tip) ? fMaximo(45.0, tip) : 45.0;
        const double upper = fMaximo(45.0, chamferRootRad * 180.0 / math::kPi);
        // The lower limit is the profile angle at the tip: a tip diameter
        // too near the pointed tip leaves no chamfer angle.
        return {"Ângulo do chanfro de cabeça normal:", "AngChanfro.bmp", 17500, "aA", {lower, upper}, halfPlus45,
                "o diâmetro de cabeça ou os dados da roda"};
    }
    if (modulo == "Inv")
        // The limits cross for a pressure angle above 44.5 degrees.
        return {"Ângulo do chanfro do caracol:", "CaracolAngChanfro.bmp", 17500, "aA",
                {alphaDeg + 1, 90 - alphaDeg}, halfPlus45, "o ângulo de perfil normal"};
    if (modulo == "jdr")
        return {"Ângulo de intersecção dos eixos:", "AngInterseccao.bmp", 30700, "d", {45, 99}, 68.316666f};
    // Any other module name ends here; the limits 1 to 30 match the clamps in
    // tableAngleSuggestion.
    return {"Ângulo da mesa da máquina:", nullptr, 28100, "aA", {1, 30}, table.suggestionDegrees};
}

AngleLimits flankAngleLimits() { return {12, 45}; }

int16_t usesToolProfile(float anguloPressao, float anguloPressaoFerr)
{
    return std::fabs(anguloPressao - anguloPressaoFerr) >= 0.001f ? int16_t(-1) : int16_t(0);
}

ProtuberanceSetup protuberanceAngleSetup(float anguloPressaoFerr)
{
    const float a0 = anguloPressaoFerr;
    // The offsets are 3.5° and 5° in radians. Both lie between the 3° and 10° used for the limits,
    // so the suggestion falls inside them: 20° gives 15°, within 10° to 17°.
    const float suggestion = a0 <= 0.2618f ? static_cast<float>(a0 - 0.061086524)
                                           : static_cast<float>(a0 - 0.087266463);
    const double d0 = a0 * 180.0 / math::kPi;
    return {suggestion, {d0 - 10, d0 - 3}};
}

} // namespace zarv::dialogs
