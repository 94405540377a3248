#pragma once
// The report window frmSelecPrintCCC as data: which options it shows for
// the current module and print mode, and the maximum magnification of a
// printed tooth drawing.
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv::report {

// The edits of the window's loading (captions and places of the wheel row,
// the options frame and its sheet boxes by module).
workflow::UiEdits fLayoutSelecPrint();

// The sheet counts of the ratio-search and change-gear reports ("jdr" kinds
// 0, 1 and 3) from the rows of their result tables: the rows the first sheet
// holds make one sheet, every further sheet's rows (or part of them) one
// more, so a table that fills its sheets exactly has no empty sheet after
// them. Stored in gPaginasJDR, gPaginasDivisao and gPaginasDiferencial.
void sContaPaginasJDR();
// The count of the table the report prints: kinds 0 and 1 their table, kind 3
// the division table (`divisao`) or the differential one.
int fPaginasJDR(bool divisao);
// "O relatório completo contém " n " páginas".
std::string fTextoNumPaginas(bool divisao);
// The last-page box left: a number above the sheet count becomes the count,
// 0 or less becomes 1 (jdr); for the drawings a magnification above the
// maximum becomes the maximum. Returns the box's text.
std::string fLimitaUltimaPagina(const std::string& texto, bool divisao);

// Largest whole magnification at which one tooth (pitch chord on the root
// circle, height to the tip circle) fits in a square of `lado` mm, at most
// 32767 (the drawing keeps it in 16 bits); 0 when the tooth has no extent.
int fAmpliacaoMaxima(float numDentes, float diamPe, float diamCabeca, double lado);

} // namespace zarv::report
