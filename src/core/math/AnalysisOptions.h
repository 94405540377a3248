#pragma once
// The option table of the geometric analysis: one row per standard pressure
// angle from 14.5 to 45 degrees with the module from the measured base pitch,
// its nearest grid module (or diametral pitch), the helix angle, thicknesses,
// profile shifts and an acceptance status; and the taking of a chosen row
// into the pair data.
#include <array>
#include <string>

namespace zarv {

// Fills the option lists of GeometriaPar from the measurements.
void sTabelaOpcoesAGM();
// The quality-scaled deviations of wheel 1 at the module of the measured base
// pitch (gDesvioQualidade1, gFp1) that the table works out first; the restore
// of an analysis works them out again, for the backlash the sheets print.
void sDesviosMedidosAGM();
// The reference helix angle of the spans' 20-degree module estimate (0 for
// a spur gear): the search's gAnguloHeliceOpcaoAGM, which the roots' step
// reads for its limits; the restore of an analysis leaves it so too.
float fHeliceOpcaoAGM();
// The upper bound of the module grid (gWkAGM) as the option search leaves
// it: for a pair the largest module its last row (45 degrees) allows at the
// measured centre distance; for one wheel the bound the W(k-1) step set from
// the two spans, which the search keeps. The restore of an analysis leaves
// it so, as the live steps did.
void sModuloMaxBuscaAGM();

// Takes the current row of the grid chosen by gAvisoPendenteAGM (not 0: the
// computed modules, 0: the standardised ones) into the pair data and the
// project record. colunas[1..6]: pressure angle (degree text), module (or
// diametral pitch), x1, x2, Sn1, Sn2; colunas[0] is not read.
void sAplicaOpcaoAGM(const std::array<std::string, 7>& colunas);

} // namespace zarv
