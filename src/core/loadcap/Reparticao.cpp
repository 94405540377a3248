/*
 * Checks the text of a total transmission ratio, splits the ratio over two or three stages and
 * formats the stage ratios for display.
 */
#include "core/loadcap/Reparticao.h"

#include <cmath>

#include "core/numeric/NumberText.h"

namespace zarv::loadcap {

std::optional<std::string> fErroTotalReparticao(const std::string& campo)
{
    // A text with no digit (empty, a lone point or sign) is no total.
    if (campo.find_first_of("0123456789") == std::string::npos)
        return std::string("Introduzir a Relação de transmissão total.");
    // The narrowing to float means a value too small for a float is refused as zero too.
    if (static_cast<float>(num::parseNumber(campo)) == 0)
        return std::string("A Relação de transmissão total não pode ser zero.");
    return std::nullopt;
}

std::array<double, 3> fReparticao(float total, int estagios, float s1, float s2)
{
    const double i = total;
    if (estagios == 2) {
        // A zero total would end in 0 / 0 here, so the field check has to come first. With i = 10
        // and s1 = 1.25, i1 = 0.8 * cbrt(80) = 3.447 and the second stage is 10 / 3.447 = 2.901.
        const double i1 = 0.8 * std::cbrt(i * i / s1);
        return {i1, i / i1, 0};
    }
    const double a = static_cast<double>(s1);
    const double b = static_cast<double>(s2);
    // Only the first two stages come from a formula; the last takes what remains of i, which keeps
    // the product equal to i.
    const double i1 = 0.6 * std::pow(i * i * i * i / (a * a * a * b * b), 1.0 / 7);
    const double i2 = 1.1 * std::pow(a * a * i * i / b, 1.0 / 7);
    return {i1, i2, i / i1 / i2};
}

std::array<std::string, 3> fTextosReparticao(const std::array<double, 3>& r, int estagios)
{
    if (estagios == 2)
        return {num::formatMask(r[0], "0.00000"), num::formatMask(r[1], "0.00000"), ""};
    return {num::formatMask(r[0], "#0.00000"), num::formatMask(r[1], "#0.00000"), num::formatMask(r[2], "#0.00000")};
}

} // namespace zarv::loadcap
