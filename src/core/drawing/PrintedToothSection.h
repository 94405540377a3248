#pragma once
// The printed tooth cross-section of the tooth-drawing report: one tooth of
// the first wheel in the transverse section, magnified by the whole-number
// scale gAmpliacaoDes, in the frame (20, 125)-(170, 275) mm of the page, with
// the caption "Escala N:1     Seção transversal". The profile generation of
// the pair computes the fillet values (hc, Re) just before.
#include <string>

namespace zarv {

class ReportPrinter;

// Draws the section on the printer's current page (page millimetres, y
// downwards), sets gRaioBase1, gAnguloPerfil3, gXDesenho and gYDesenho and
// clears gImprimeSecao; the CAD exchange files are left as they are.
// Returns false when a value of the tooth is not finite: nothing is drawn then.
bool sImprimeSecaoDente(ReportPrinter& impressora);

// The caption of the section for scale n.
std::string fLegendaSecaoDente(int n);

} // namespace zarv
