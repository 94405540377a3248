/*
 * Sorts rows of cell texts by one column and reads single cells as numbers.
 */
#include "core/numeric/TextTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/numeric/NumberText.h"

namespace zarv::num {

namespace {

// A blank cell is refused first, because parseWholeText would give 0 for it and sort it among the
// numbers. Infinities and NaN are refused so that the comparison stays a consistent order.
std::optional<double> numero(const std::string& t)
{
    if (t.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    const auto v = parseWholeText(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

} // namespace

void sOrdenaTabela(TabelaTextos& tabela, int coluna)
{
    if (coluna < 0)
        return;
    const auto c = static_cast<std::size_t>(coluna);
    if (std::none_of(tabela.begin(), tabela.end(), [c](const auto& l) { return c < l.size(); }))
        return;
    auto celula = [c](const std::vector<std::string>& l) { return c < l.size() ? l[c] : std::string(); };
    std::stable_sort(tabela.begin(), tabela.end(), [&](const auto& a, const auto& b) {
        const std::string ta = celula(a), tb = celula(b);
        const auto va = numero(ta), vb = numero(tb);
        if (va && vb)
            return *va < *vb;
        // Exactly one side is a number here: "10", "abc", "9" end as "9", "10", "abc".
        if (va != vb)
            return va.has_value();  // numbers first
        return ta < tb;
    });
}

double fValorCelula(const TabelaTextos& tabela, std::size_t linha, std::size_t coluna)
{
    if (linha >= tabela.size() || coluna >= tabela[linha].size())
        return 0;
    // Unlike the sort, this takes a leading number, so "23abc" gives 23.
    const double v = parseNumber(tabela[linha][coluna]);
    return std::isfinite(v) ? v : 0;
}

} // namespace zarv::num
