#pragma once
// The sheets of the gear-train reports ("jdr"): the ratio-search and
// change-gear tables (kinds 0, 1 and 3) with their continuation sheets, the
// second sheet of the epicyclic train (kind 4), the stepped variator (kind 5)
// and the first sheet of the rack and pinion (kind 6). They read the values
// and result tables the module left and change none of them.
#include <cstdint>
#include <string>

#include "core/report/ReportFrame.h"

namespace zarv::report {

// Kinds 0, 1 and 3: the first sheet (search data and the first sets), its
// footer "Folha 1 de gUltimaPagina" and a new page, then the continuation
// sheets 2 to gUltimaPagina. Kind 3 prints the division table when
// `divisao`, else the differential table; other kinds print the frame alone.
void sImprimeTabelaJDR(Relatorio& r, bool divisao);
// The continuation sheets from sheet `folha` + 2 to gUltimaPagina, each
// ending with a new page; `folha` holds the counter of the last one printed.
// Other kinds print nothing.
void sImprimeContinuacaoJDR(Relatorio& r, uint8_t& folha, bool divisao);

// Sets on the first sheet and on each continuation sheet of a table.
struct CapacidadeTabela {
    int primeira = 0;
    int demais = 0;
};
// Kind 0 (84, 110), 1 (42, 55), 3 division (28, 55) or differential (34, 55).
CapacidadeTabela fCapacidadeTabela(int tipo, bool divisao);
// The rows of the table the report prints (kinds 0, 1 and 3).
int fLinhasTabelaJDR(int tipo, bool divisao);

// Kind 4, sheet 2: geometry and fit of the pair planet / ring gear. The
// working pitch diameters and theoretical thicknesses it prints are worked
// out for the sheet only.
void sImprimeEpicicloidalFolha2(Relatorio& r);
// The column heads of the planet / ring tables ("Planetária", "Comum", "Fixa").
void sImprimeTitulosPlanetaria(Relatorio& r);

// Kind 5 with no pair chosen: the one-sheet variator report (the speeds and
// the pairs of the solution last clicked, the network picture); it ends the
// document.
void sImprimeVariador(Relatorio& r);
// The picture of the network `rede` (0 = "A") of variator type `tipo` in the
// images folder; "" for a network the type does not offer a picture for.
std::string fFiguraRedeVariador(int tipo, int rede);

// Kind 6, sheet 1: the summary, the identification and the geometry of
// pinion and rack.
void sImprimeCremalheiraFolha1(Relatorio& r);

} // namespace zarv::report
