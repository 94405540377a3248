#pragma once
// The printed page of the S x T or life x T diagram that the diagram window
// shows: one A4 page in black on a millimetre frame, the curves told apart
// by point glyphs, the reference lines by tag marks, and a legend. It uses
// the torque and ordinate units the screen drawing last set, so it follows
// the window's zoom.
#include <functional>

#include "core/platform/ReportPrinter.h"

namespace zarv::loadcap {

// The page frame of the report: its header, and its footer with the sheet
// number. The report window passes its own.
struct MolduraPagina {
    std::function<void(ReportPrinter&)> cabecalho;
    std::function<void(ReportPrinter&, int folha)> rodape;
};

// Prints the page of the diagram gTipoDiagrama and clears gImprimeDiagrama.
// It does not end the document.
void sImprimeDiagramaST(ReportPrinter& p, const MolduraPagina& moldura);

} // namespace zarv::loadcap
