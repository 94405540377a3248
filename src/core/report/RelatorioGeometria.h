#pragma once
// The sheets of the pair-geometry reports: the first and the final sheet of
// the complete geometry ("cgc"), of the geometric analysis ("agm") and of the
// gear trains that print a pair ("jdr" kinds 2, 4, 5 and 6); the one-sheet
// reports of the centre distance ("DistCen") and of the conjugate diameters
// ("dce"); and the printed involute-profile pattern chart. They read the
// values the calculation left and change none of them: what a sheet needs
// derived or rounded it works out for itself.
#include <array>
#include <optional>

#include "core/report/ReportFrame.h"

namespace zarv::report {

// Sheet 1: summary of the report and the table of geometric characteristics
// of the pair (or of the single analysed wheel); ends with a new page.
void sImprimeGeometriaFolha1(Relatorio& r);
// The final sheet: temperatures, backlash influences and materials, the
// measures taken from the part (analysis) and the transmission ratios (gear
// trains); no new page after it.
void sImprimeGeometriaFinal(Relatorio& r);
// "DistCen": the pair, the centre distance with its tolerance and, when
// `imprimeX`, the profile shifts suggested.
void sImprimeDistCen(Relatorio& r, bool imprimeX);
// "dce": wheel and shaving cutter, the given and the conjugate diameter and
// the roll value at it, as a length and as an angle.
void sImprimeDCE(Relatorio& r);

// The involute-profile pattern chart on paper, millimetres from the page's
// top-left corner: the ordinates Y0 (tip end, at 95) to Y5 (root end), the
// abscissas x0..x13 after placement between 20 and 180, the chart height H
// and the ordinate factor used (reduced when the chart at the chosen scale
// would pass y 260). No value when the chart has no height.
struct GraficoPadraoImpresso {
    std::array<float, 6> Y{};
    std::array<float, 14> x{};
    float H = 0;
    float escalaY = 0;
    bool reduzido = false;  // the chart was scaled down to fit its box
};
std::optional<GraficoPadraoImpresso> fGraficoPadraoImpresso(int roda);
// The pattern window's print: the chart of the wheel shown under the pattern
// header, its two scales and the footer; one page. A chart scaled down to fit
// or left out for want of height is told in the report's `aviso`.
void sImprimePadraoEv(Relatorio& r);

} // namespace zarv::report
