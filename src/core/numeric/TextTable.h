#pragma once
// Tables of texts as the result grids show them: one row of cell texts per
// line. Sorting by a column compares numbers as numbers (a cell that is no
// number after a number) and keeps the order of equal cells.
#include <string>
#include <vector>

namespace zarv::num {

using TabelaTextos = std::vector<std::vector<std::string>>;

// Rows in ascending order of the column; a column that no row has changes nothing.
void sOrdenaTabela(TabelaTextos& tabela, int coluna);

// The number a cell spells (an empty cell, one that is no number or a row
// without that column reads as 0).
double fValorCelula(const TabelaTextos& tabela, std::size_t linha, std::size_t coluna);

} // namespace zarv::num
