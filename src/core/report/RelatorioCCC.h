#pragma once
// The sheets of the load-capacity report ("ccc"): each prints its header,
// its content and its footer "Folha n de 7" on the page in progress and
// starts a new page when another sheet may follow.
#include "core/report/ReportFrame.h"

namespace zarv::report {

// Sheet 1: identification, the table of contents, assembly and forces, and
// the picture of the reference arrangement.
void sImprimeCCCFolha1(Relatorio& r);
// Sheet 2: geometric characteristics and surface finish.
void sImprimeCCCFolha2(Relatorio& r);
// Sheet 5: influence factors, safety factors and lives.
void sImprimeCCCFolha5(Relatorio& r);
// Sheet 6: materials, metallurgy, temperatures, lubrication and dynamics.
void sImprimeCCCFolha6(Relatorio& r);
// Sheet 7: duty cycle, utilisation histogram and capacities (no new page).
void sImprimeCCCFolha7(Relatorio& r);

} // namespace zarv::report
