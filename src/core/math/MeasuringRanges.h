#pragma once
// The measuring set-up the program proposes and the ranges the measurement
// dialogs accept: the span tooth count k, the standard ball diameter, the
// ranges of k, of the ball diameter and of the normal tooth thickness.
// Wheel 1 is the wheel measured.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv {

// The 65 standard ball diameters, mm.
inline constexpr std::array<float, 65> kDiametrosEsfera{
    0.17f, 0.195f, 0.22f, 0.25f, 0.29f, 0.335f, 0.39f, 0.455f, 0.53f, 0.62f, 0.725f, 0.895f, 1, 1.1f, 1.25f, 1.4f,
    1.5f,  1.75f,  2,     2.25f, 2.5f,  2.75f,  3,     3.25f,  3.5f,  3.75f, 4,      4.25f,  4.5f, 5, 5.25f, 5.5f,
    6,     6.5f,   7,     7.5f,  8,     9,      10,    10.5f,  11,    12,    14,     15,     16,   18, 20,    22,
    25,    28,     30,    35,    40,    45,     50,    60,     70,    80,    90,     100,    120,  140, 160,  180,
    200};

namespace math {
// Walk of the ball table toward the ideal diameter f (single precision): the
// out value becomes each ball while the distance does not grow; false when
// not even the first ball was taken (the out value is then unchanged).
bool walkBallTable(float f, double& bola);

// Proposed span tooth count before rounding (S and H in single precision
// when `singleSH`).
double spanTeethReal(double x, double z, double alfaT, bool singleSH);
// Spans touching the flanks at d + mn*(2x + 1.4) and d + mn*(2x - 1),
// single precision.
struct Spans { float wMax; float wMin; };
Spans measuringSpans(double x, double d, double alfaT, double betaB);
// k of a span W: ((W - 2x*mn*sin(alpha n))/mn/cos(alpha n) - z*inv(alpha t))/π + 0.5.
double spanToTeeth(double W, double x, double z, double alfaT);
} // namespace math

// The out arguments are doubles (k counts hold whole numbers). The arguments
// that the callers pass and no routine reads are dropped.

// Number of teeth k to span for W: the rounded count (halves to even), a
// count of 1 raised to 2.
void sDentesAbrangidos(double x, double z, double alfaT, double& k);

// Standard ball diameter for the shift x and z teeth (beta and alpha n as
// passed); overwrites gAnguloPressaoT. The out value keeps its value when the
// ideal diameter lies just below the smallest ball.
void sDiamEsfera(double x, double z, double& bola, double beta, double alfaN);

// Limits of the normal tooth thickness for the measurement dialogs.
void sLimitesAngMedicao(double& snMin, double& snMax);
// The same with the shift x1 of wheel 1 given (the above takes gDesloc1).
void sLimitesAngMedicao(double x1, double& snMin, double& snMax);

// Range of k for the span dialog.
void sFaixaK(double z, double x, double alfaT, double d, double betaB, double& kMin, double& kMax);

// Base data of the W and M dialogs.
void sDadosMedicao(double& zv, double z, double beta, double& d, double& betaB, double& alfaT, double& xMin,
                   double& xMax, double& snMin, double& snMax);

// Range of ball diameters for the ball dialog from the virtual number of
// teeth zv; also sets gEspessuraTeorica1, gAfastamentoSup and gLimiteCalc1.
void sFaixaDiamEsfera(double zv, double x, double& dMin, double& dMax);

// Limits of the k dialog (frmKdentes) when it is activated: sets
// gNumDentes1 := |z1|, gAnguloPressaoT, gDiamRef1, gAnguloHeliceBase and the
// proposed k in gAuxInteiro[0]; returns the lower and upper limits for its
// two limit labels (shown with "##0").
struct LimitesK {
    double inferior = 0;
    double superior = 0;
    std::string textoInferior;  // lblLimite(0), "##0"
    std::string textoSuperior;  // lblLimite(1), "##0"
};
LimitesK sCalculaKDentes();

} // namespace zarv
