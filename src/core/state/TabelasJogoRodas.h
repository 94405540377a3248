#pragma once
// Gear trains: the result tables of the ratio searches and of the change
// gears as their grids show them (one row of texts per set, column 0 the
// running number), which the printed report reads, and the sheet counts of
// that report. A record of its own beside ProgramState.h: only the windows
// that fill the tables, the report and the reset include it.
#include <string>
#include <vector>

namespace zarv {

struct TabelasJogoRodas {
    std::vector<std::vector<std::string>> gTabelaJDR;  // frmResJDR0/frmResJDR1: z1, z2[, z3, z4], ratio, error
    std::vector<std::vector<std::string>> gTabelaDiv;  // frmResultJDR division sets: z1..z4, ratio, error
    std::vector<std::vector<std::string>> gTabelaDif;  // frmResultJDR differential sets
    float gPaginasJDR = 1;          // sheets of the one- or two-stage ratio table
    float gPaginasDivisao = 1;      // sheets of the change-gear division table
    float gPaginasDiferencial = 1;  // sheets of the change-gear differential table
};

extern TabelasJogoRodas gTabelas;

} // namespace zarv
