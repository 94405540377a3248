/*
 * Builds the limit titles and messages of the input dialogs, checks typed values against the
 * limits, and carries values to and from the project slots. Limits become masked text first, and
 * the checks parse that text back, so a value is judged against the rounded figures on display.
 * Reading and saving share the global gDadosProjeto, where an empty string means no value yet.
 */
#include "core/workflow/DialogFrame.h"

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {
std::string comRoda(const char* titulo, std::string_view roda)
{
    std::string t = titulo;
    // An empty or all-blank roda leaves the bare title, without a dangling " - ".
    if (roda.find_first_not_of(' ') != std::string_view::npos)
        t.append(" - ").append(roda);
    return t;
}
} // namespace

std::string fTituloLimites(std::string_view roda) { return comRoda("Limites para cálculo", roda); }
std::string fTituloRecomendados(std::string_view roda) { return comRoda("Limites recomendados", roda); }

namespace {
// A number as the field keeps it (a number beyond the range of a single is
// compared as it reads).
double comoGuardado(double v, KeptAs kept)
{
    // A value outside single range falls through unchanged as a double.
    if (kept == KeptAs::Single)
        if (const auto f = num::floatInRange(v))
            return static_cast<double>(*f);
    return v;
}
} // namespace

bool withinDisplayedLimits(std::string_view lowerText, std::string_view upperText, std::string_view valueText,
                           KeptAs kept)
{
    // All three numbers get the same rounding, so text equal to a displayed limit passes the
    // inclusive comparison.
    const double lower = comoGuardado(num::parseNumber(lowerText), kept);
    const double upper = comoGuardado(num::parseNumber(upperText), kept);
    const double v = comoGuardado(num::parseNumber(valueText), kept);
    return lower <= v && v <= upper;
}

std::string mensagemLimitesCruzados(std::string_view oQueAlterar)
{
    return std::string(kMsgLimitesCruzados) + ": nenhum valor pode ser aceito com os dados anteriores. Altere " +
           std::string(oQueAlterar) + ".";
}

bool limitesCruzados(std::string_view lowerText, std::string_view upperText)
{
    return num::parseNumber(lowerText) > num::parseNumber(upperText);
}

ShownLimits showLimits(double lower, double upper, std::string_view mask)
{
    return {num::formatMask(lower, mask), num::formatMask(upper, mask)};
}

std::optional<std::string> previousValue(int slot, std::string_view mask)
{
    // The range test must come first: a negative slot cast to size_t would index far past the end.
    if (slot < 0 || slot >= kSlotsProjeto || gDadosProjeto[static_cast<std::size_t>(slot)].empty())
        return std::nullopt;
    return num::formatMask(num::parseNumber(gDadosProjeto[static_cast<std::size_t>(slot)]), mask);
}

std::string slotText(float value) { return num::exactText(value); }

std::string booleanText(int16_t value) { return value != 0 ? "True" : "False"; }

int16_t readBoolean(std::string_view text)
{
    if (text == "True" || text == "true" || text == "TRUE")
        return -1;
    // Other spellings are read as numbers, nonzero giving -1, the value stored for true.
    return num::parseNumber(text) != 0 ? int16_t(-1) : int16_t(0);
}

const OkRow* findOkRow(std::span<const OkRow> table, std::string_view modulo)
{
    // The first match wins, so a conditional row must precede an unconditional one for the same
    // module.
    for (const OkRow& row : table)
        if (modulo == row.modulo && (!row.when || row.when()))
            return &row;
    return nullptr;
}

void sGravaSlotsOk(const OkRow& row, const std::string& slot1, const std::string& slot2)
{
    // A negative slot number means that text is not stored.
    if (row.slot1 >= 0)
        gDadosProjeto[static_cast<std::size_t>(row.slot1)] = slot1;
    if (row.slot2 >= 0)
        gDadosProjeto[static_cast<std::size_t>(row.slot2)] = slot2;
}

} // namespace zarv::dialogs
