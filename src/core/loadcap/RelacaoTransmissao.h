#pragma once
// The transmission-ratio input (frmccc2) without its window: the limits of
// each arrangement of the pair, the fraction "(a/b)" typed into the field,
// what the activation restores from the stored ratio, and what OK stores
// (the ratio in its two forms, the arrangement flags and their slots). The
// gear-train module (one stage by ratio and centre distance) uses the same
// window; its OK row differs.
#include <optional>
#include <span>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::loadcap {

// Which wheel drives, as the two flags gRodaMotoraMaior / gRodaMotoraMenor hold it.
enum class Arranjo {
    Nenhum,          // both flags 0: equal wheels or nothing chosen
    MotoraMenor,     // gRodaMotoraMaior -1: speed reduction, u above 1
    MotoraMaior,     // gRodaMotoraMenor -1: speed increase, u below 1
};
Arranjo fArranjoAtual();
void sDefineArranjo(Arranjo a);
// The arrangement a stored ratio stands for (slot 210, driven over driving as
// typed): below 1 the larger wheel drives, above 1 the smaller one, 1 equal
// wheels. The ratio window's activation and the restore of a gear train by
// ratio and centre distance (whose file holds no flags) read it so.
Arranjo fArranjoDaRelacao(float u);

// The limits shown for an arrangement, as texts (the number's shortest form).
// A stored ratio below 1 is restored with the lower limit 0.000001.
struct LimitesRelacao {
    std::string inferior;
    std::string superior;
};
LimitesRelacao fLimitesRelacao(Arranjo a, bool restaurado = false);

// A field text "(a/b)": the text of a / b rounded to four decimals, without
// the 0 before the point (17/53 gives ".3208"). Nothing for a text that does
// not start with "(", and an error for a fraction that cannot be read (no
// "/", no closing ")", a part that is not a 16-bit integer, b = 0).
struct Fracao {
    bool ehFracao = false;  // the text starts with "("
    std::optional<std::string> texto;  // the value, when it could be read
};
Fracao fLeFracao(const std::string& campo);
// The keys of a fraction that the numeric key filter refuses: "(", "/" and
// ")". The ratio field takes them as typed, so a fraction can be typed, not
// only pasted.
bool fTeclaFracao(int keyAscii);
inline constexpr const char* kMsgEntradaInvalida = "Entrada inválida";

// What the activation shows in the load-capacity module ("ccc") and in the
// gear-train module ("jdr"): sets the flags from the stored ratio (slot 210,
// "ccc" only) and gRelacaoDefinida, and returns what the window shows.
struct AtivacaoRelacao {
    bool cremalheira = false;   // "ccc" with pinion and rack: only the rack button
    bool semCremalheira = false;  // "jdr": the rack button and its text hidden
    std::optional<bool> campoVisivel;  // the field and its caption, when the activation sets them
    bool restaura = false;      // sRestauraCCC2 runs (indicators and limits of the flags)
    std::optional<std::string> previo;  // the text of lblPrevio, when it changes
    bool previoHabilitado = false;      // cmdPrevio
};
AtivacaoRelacao fAtivacaoRelacao();

// sRestauraCCC2: the limits of the arrangement the flags hold (a ratio below
// 1 restored with the lower limit 0.000001); nothing for equal wheels.
std::optional<LimitesRelacao> fLimitesRestaurados();

// OK of the rack (ccc with pinion and rack): row text "Cremalheira", both ratios 300.
// OK otherwise: u from the field (already checked); the flags decide gRelacaoPar.
// Both write the slots 161, 210, 361 and 370. Return the data-box row text.
std::string sGravaRelacaoCremalheira();
std::string sGravaRelacao(float u);

// The OK rows of the ratio window: the data box, step button and next step of
// each module.
std::span<const dialogs::OkRow> okTableRelacao();

} // namespace zarv::loadcap
