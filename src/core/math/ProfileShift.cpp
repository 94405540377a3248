/*
 * Splits a sum of profile-shift coefficients between two wheels by drawing a tangent from the mean
 * point (zm, xm) to a parabola and reading each wheel's coefficient off that line at its own
 * virtual tooth number. The virtual tooth numbers in gGeo are shared input: sNumDentesVirtuais
 * fills them, and both the direct split and the table average them, so they must be current before
 * either runs. sDivideSomaDesloc writes the split into the records, while sTabelaDesloc returns
 * eleven candidate rows and uses gGeo fields as working storage.
 */
#include "core/math/ProfileShift.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

enum class SplitLine { Reducing, IncreasingMinusRoot, IncreasingPlusRoot };

// Slope of the split line through (zm, xm). The reducing line touches
// x = 0.5 - (zn + 26)^2/4400; the increasing lines touch x = (zn + 75)^2/16000
// left (minus root) or right (plus root) of zm.
float splitSlope(SplitLine line, float zm, float xm)
{
    const double z26 = static_cast<double>(zm) + 26;
    const double z75 = static_cast<double>(zm) + 75;
    // The discriminants are stored in single precision.
    float A = static_cast<float>(z26 * z26 - 2200 * (1 - 2 * static_cast<double>(xm)));
    // A negative discriminant means that no tangent passes through the point. With 0 the line
    // takes the parabola's own slope at zm. Example: zm = 30, xm = 0 gives A = 56^2 - 2200 = 936
    // and a slope of (30.59 - 56)/2200 = -0.0115.
    if (A < 0)
        A = 0;
    float B = static_cast<float>(z75 * z75 - 16000 * static_cast<double>(xm));
    if (B < 0)
        B = 0;
    switch (line) {
    case SplitLine::Reducing: return static_cast<float>((std::sqrt(static_cast<double>(A)) - z26) / 2200);
    case SplitLine::IncreasingMinusRoot: return static_cast<float>((z75 - std::sqrt(static_cast<double>(B))) / 8000);
    case SplitLine::IncreasingPlusRoot: return static_cast<float>((z75 + std::sqrt(static_cast<double>(B))) / 8000);
    }
    return 0;
}

float meanVirtualTeeth() { return (gGeo.gNumDentesVirtual1 + gGeo.gNumDentesVirtual2) / 2; }

} // namespace

void sNumDentesVirtuais(double z1, double z2)
{
    const double c3 = std::pow(std::cos(static_cast<double>(gGeo.gAnguloHelice)), 3);
    gGeo.gNumDentesVirtual1 = static_cast<float>(z1 / c3);
    gGeo.gNumDentesVirtual2 = static_cast<float>(z2 / c3);
}

void sDistribuiDesloc(float& s, float& zm, float xm) { sDistribuiDesloc(s, zm, xm, gGeo.gRelacao >= 1); }

void sDistribuiDesloc(float& s, float& zm, float xm, bool reducao)
{
    zm = meanVirtualTeeth();
    s = splitSlope(reducao ? SplitLine::Reducing : SplitLine::IncreasingMinusRoot, zm, xm);
}

void sDivideSomaDesloc()
{
    const float S = gGeo.gSomaDesloc;
    const float xm = S / 2;
    const float zm = meanVirtualTeeth();
    const float s =
        splitSlope(gOpcoes.gTipoTransmissao == 0 ? SplitLine::Reducing : SplitLine::IncreasingPlusRoot, zm, xm);
    float& x1 = gGeo.gDesloc1;
    float& x2 = gGeo.gDesloc2;
    x1 = xm + (gGeo.gNumDentesVirtual1 - zm) * s;
    if (x1 > 2)
        x1 = 2;
    if (x1 < -1.5f)
        x1 = -1.5f;
    // x2 is formed as the remainder, not from the line, so that x1 + x2 stays S even after x1 was
    // clamped. Example: S = 3.8, x1 = 1.5 gives x2 = 2.3; the move makes it 1.8 and 2.
    x2 = S - x1;
    // The excess of x2 above 2 moves to x1; a second move catches a rounding step.
    for (int move = 0; move < 2 && x2 > 2; ++move) {
        x1 = x1 + (x2 - 2);
        x2 = S - x1;
    }
    if (x2 < -1.5f) {
        x1 = x1 + (x2 + 1.5f);
        x2 = S - x1;
    }
}

// zn1 and zn2 must agree with the virtual tooth numbers in gGeo, because zm comes from there;
// otherwise x1 + x2 drifts from the row's sum.
TabelaDesloc sTabelaDesloc(double zn1, double zn2)
{
    TabelaDesloc tabela;
    tabela.janela = gModulo == "ccc" ? "frmDeslocPerf" : "frmPropriedade";
    for (int i = 1; i <= 11; ++i) {
        // t runs from -0.4 to 1.6 in steps of 0.2. A small tooth sum pulls the row towards 1: for
        // row 3 (t = 0) and zn1 + zn2 = 40, u = 1 - 34/53 = 0.358 replaces 0.
        const float t = static_cast<float>((i - 3) / 5.0);
        const float q = (t - 1) / (10 * t + 53);
        const float u = static_cast<float>(1 + (zn1 + zn2 - 6) * q);
        const float v = std::fabs(t - 1) > std::fabs(u - 1) ? u : t;  // the one nearer to 1; a tie keeps t

        gGeo.gAnguloPressaoOperN = static_cast<float>(fInvInversa(fInvAlfaW(v)));
        const float a = static_cast<float>(num::roundDecimals(fDistCentros(gGeo.gAnguloPressaoOperN), 3));

        const float xm = v / 2;
        sDistribuiDesloc(gGeo.gInclinacaoDesloc, gGeo.gNumDentesVirtualMedio, xm);
        const double s = gGeo.gInclinacaoDesloc;
        const double zm = gGeo.gNumDentesVirtualMedio;
        auto& linha = tabela.linhas[static_cast<std::size_t>(i - 1)];
        linha.somaLinha = v;
        // Each coefficient is rounded on its own, so soma can differ slightly from somaLinha: two
        // equal wheels at v = 0.3585 get 0.179 each and show 0.358.
        linha.x1 = static_cast<float>(num::roundDecimals(xm + (zn1 - zm) * s, 3));
        linha.x2 = static_cast<float>(num::roundDecimals(xm + (zn2 - zm) * s, 3));
        linha.soma = linha.x1 + linha.x2;
        linha.distancia = a;
        linha.textoX1 = num::formatMask(linha.x1, "0.000");
        linha.textoX2 = num::formatMask(linha.x2, "0.000");
        linha.textoSoma = num::formatMask(linha.soma, "0.000");
        linha.textoDistancia = num::formatMask(linha.distancia, "#####0.000");
    }
    return tabela;
}

} // namespace zarv
