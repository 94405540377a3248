/*
 * Turns the transmission ratio between its typed, stored and displayed forms. The activation reads
 * the slots and sets the arrangement flags from the stored ratio in "ccc"; those flags then choose
 * the limits and, at OK, how gRelacaoPar is formed from u. The flags therefore have to be set
 * before sGravaRelacao runs. Both OK paths end in the same slot writer, which the next activation
 * reads back.
 */
#include "core/loadcap/RelacaoTransmissao.h"

#include <charconv>
#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

bool cremalheira() { return gPastas.gSetup[19] == "1"; }

// A 16-bit integer text (blanks around it allowed).
std::optional<int16_t> inteiro16(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is removed first.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    int v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed, so "17a" is refused. Reading into a wider int lets 40000 be
    // parsed and then refused by the 16-bit range.
    if (t.empty() || ec != std::errc() || p != t.data() + t.size() || v < -32768 || v > 32767)
        return std::nullopt;
    return static_cast<int16_t>(v);
}

} // namespace

Arranjo fArranjoAtual()
{
    const auto& e = gEntCap;
    if (e.gRodaMotoraMaior == -1 && e.gRodaMotoraMenor == 0)
        return Arranjo::MotoraMenor;
    if (e.gRodaMotoraMaior == 0 && e.gRodaMotoraMenor == -1)
        return Arranjo::MotoraMaior;
    return Arranjo::Nenhum;
}

void sDefineArranjo(Arranjo a)
{
    // The flags work crosswise: -1 in gRodaMotoraMaior stands for MotoraMenor. At most one is set,
    // and Nenhum clears both, which fArranjoAtual relies on.
    gEntCap.gRodaMotoraMaior = a == Arranjo::MotoraMenor ? -1 : 0;
    gEntCap.gRodaMotoraMenor = a == Arranjo::MotoraMaior ? -1 : 0;
}

Arranjo fArranjoDaRelacao(float u)
{
    if (u < 1)
        return Arranjo::MotoraMaior;
    if (u > 1)
        return Arranjo::MotoraMenor;
    return Arranjo::Nenhum;
}

LimitesRelacao fLimitesRelacao(Arranjo a, bool restaurado)
{
    switch (a) {
    // The limits on both sides stop just short of 1, because a ratio of exactly 1 belongs to
    // Nenhum, which has empty limit texts.
    case Arranjo::MotoraMenor: return {num::generalText(1.000001f), num::generalText(50.0f)};
    case Arranjo::MotoraMaior:
        return {num::generalText(restaurado ? 0.000001f : 0.1f), num::generalText(0.999999f)};
    case Arranjo::Nenhum: break;
    }
    return {};
}

Fracao fLeFracao(const std::string& campo)
{
    Fracao f;
    if (campo.empty() || campo.front() != '(')
        return f;
    f.ehFracao = true;
    const std::size_t barra = campo.find('/');
    // Returning with ehFracao set and no texto is how the caller tells an unreadable fraction from
    // a plain number.
    if (barra == std::string::npos || campo.back() != ')' || campo.size() < barra + 2)
        return f;
    const auto a = inteiro16(std::string_view(campo).substr(1, barra - 1));
    // For "(17/53)" the slash is at 3 and the length is 7, so the second part is the 7 - 3 - 2 = 2
    // characters from position 4.
    const auto b = inteiro16(std::string_view(campo).substr(barra + 1, campo.size() - barra - 2));
    if (!a || !b || *b == 0)
        return f;
    const double v = num::roundDecimals(static_cast<double>(*a) / *b, 4);
    std::string t = num::generalText(v);
    if (t.rfind("0.", 0) == 0)
        t.erase(0, 1);
    else if (t.rfind("-0.", 0) == 0)
        t.erase(1, 1);
    f.texto = t;
    return f;
}

bool fTeclaFracao(int keyAscii) { return keyAscii == '(' || keyAscii == '/' || keyAscii == ')'; }

AtivacaoRelacao fAtivacaoRelacao()
{
    AtivacaoRelacao r;
    auto& e = gEntCap;
    const std::string& s161 = gDadosProjeto[161];
    if (gModulo == "jdr") {
        r.semCremalheira = true;
        if (s161.empty())
            return r;
        e.gRelacaoDefinida = -1;
        r.restaura = true;
        r.previo = num::formatMask(num::parseNumber(s161), "#0.000000");
        r.previoHabilitado = true;
        return r;
    }
    if (cremalheira()) {
        r.cremalheira = true;
        r.previo = "Cremalheira";
        r.previoHabilitado = true;
        return r;
    }
    if (s161.empty())
        return r;
    // Slot 161 only shows that a ratio exists; the direction must come from slot 210. A ratio of
    // 0.4 with the larger wheel driving is stored as 2.5 in slot 161, which would read as a
    // reduction.
    const float x = static_cast<float>(num::parseNumber(gDadosProjeto[210]));
    sDefineArranjo(fArranjoDaRelacao(x));
    r.campoVisivel = x != 1;
    e.gRelacaoDefinida = -1;
    r.restaura = true;
    // 50 is the upper limit of the field, so the 300 stored for a rack is not offered as a
    // previous value.
    if (x <= 50) {
        r.previo = num::formatMask(x, "#0.000000");
        r.previoHabilitado = true;
    }
    return r;
}

std::optional<LimitesRelacao> fLimitesRestaurados()
{
    const Arranjo a = fArranjoAtual();
    if (a == Arranjo::Nenhum)
        return std::nullopt;
    return fLimitesRelacao(a, true);
}

namespace {

void gravaSlots()
{
    gDadosProjeto[161] = dialogs::slotText(gGeo.gRelacaoPar);
    gDadosProjeto[210] = dialogs::slotText(gGeo.gRelacao);
    // The flags are held as -1 and 0 but written as "1" and "0".
    gDadosProjeto[361] = gEntCap.gRodaMotoraMaior == -1 ? "1" : "0";
    gDadosProjeto[370] = gEntCap.gRodaMotoraMenor == -1 ? "1" : "0";
}

} // namespace

std::string sGravaRelacaoCremalheira()
{
    gGeo.gRelacao = 300;
    gGeo.gRelacaoPar = 300;
    gravaSlots();
    return "Cremalheira";
}

std::string sGravaRelacao(float u)
{
    gGeo.gRelacao = u;
    const auto& e = gEntCap;
    // With both flags 0 the pair ratio is 1 whatever u is. Otherwise it is u or its reciprocal, so
    // u = 0.25 with gRodaMotoraMenor at -1 gives 4; u must not be 0 there.
    if (e.gRodaMotoraMaior == 0 && e.gRodaMotoraMenor == 0)
        gGeo.gRelacaoPar = 1;
    else
        gGeo.gRelacaoPar = e.gRodaMotoraMaior == -1 ? u : 1 / u;
    gravaSlots();
    return num::formatMask(u, "#0.000000");
}

namespace {
constexpr dialogs::OkRow kOkRelacao[] = {
    {"ccc", nullptr, "frmCCC", "cmdCCCAltera", 1, -1, 1, -1, -1, dialogs::router("sNavegaCCC", 2)},
    {"jdr", nullptr, "frmJDR2", "cmdJDRAltera", 1, -1, 1, -1, -1, dialogs::router("sNavegaJDR2", 2)},
};
} // namespace

std::span<const dialogs::OkRow> okTableRelacao() { return kOkRelacao; }

} // namespace zarv::loadcap
