#pragma once
// The involutometry report ("Inv"): sheet 1 (the gear, its notable
// diameters and the hob), sheet 2 (the involutometry figure at the largest
// whole scale at which one pitch fits into 150 mm) and sheet 3 (the tooth
// section at the report window's magnification gAmpliacaoInv).
#include "core/report/ReportFrame.h"

namespace zarv::report {

// Sheet 1; ends with a new page.
void sImprimeInvFolha1(Relatorio& r);
// Sheet 2; ends with a new page. A figure larger than the page prints at a
// fractional scale 1:n (the title then shows "1:n").
void sImprimeInvolutometria(Relatorio& r);
// Sheet 3; the last sheet of the report. A magnification below 1 is a
// PrintError.
void sImprimeInvDesenhoDente(Relatorio& r);

} // namespace zarv::report
