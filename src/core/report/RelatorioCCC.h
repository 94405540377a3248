#pragma once
// The sheets of the load-capacity report ("ccc"): each prints its header,
// its content and its footer "Folha n de 7" on the page in progress and
// starts a new page when another sheet may follow.
#include <array>

#include "core/report/ReportFrame.h"

namespace zarv::report {

// Sheet 1: identification, the table of contents, assembly and forces, and
// the picture of the reference arrangement.
void sImprimeCCCFolha1(Relatorio& r);
// Sheet 2: geometric characteristics and surface finish.
void sImprimeCCCFolha2(Relatorio& r);
// Sheet 3, the fit characteristics: thicknesses, spans, dimensions over
// balls, root clearances and the service backlash, with the charts of the
// minimum and maximum backlash chain jn1..jn7. It serves the reports of the
// other pair modules too (title and sheet number by module).
void sImprimeCaracAjuste(Relatorio& r);
// Sheet 4, the maximum deviations: the rows of the deviation window (values,
// families, marks) and the involute-profile limit patterns of the wheels to
// scale. It serves the other pair modules and the tolerance module too.
void sImprimeDesvios(Relatorio& r);
// The scale texts of a single pattern chart (the line numbers and abscissas
// under it, the level captions beside it) kept by the pattern window; `y`
// holds the chart's levels y0..y5 on the paper.
void sImprimeAbscissas(Relatorio& r, const std::array<float, 6>& y);
// Sheet 5: influence factors, safety factors and lives.
void sImprimeCCCFolha5(Relatorio& r);
// Sheet 6: materials, metallurgy, temperatures, lubrication and dynamics.
void sImprimeCCCFolha6(Relatorio& r);
// Sheet 7: duty cycle, utilisation histogram and capacities (no new page).
void sImprimeCCCFolha7(Relatorio& r);

} // namespace zarv::report
