#pragma once
// The inputs of the stepped speed variators (gear-train kind 5): the ten
// variator types and the menu's OK, the step ratio and arrangement network of
// the configuration, and the input and highest output speeds.
#include <array>
#include <cstdint>
#include <string>

namespace zarv::trains {

inline constexpr int kTiposVariador = 10;
inline constexpr int kRedes = 6;  // networks "A" to "F"

struct TipoVariador {
    const char* titulo;     // "1x2" .. "3x2x2"
    const char* descricao;  // "02 marchas, 2 eixos, 2 pares de engrenagens" ...
    const char* esquema;    // scheme picture of the images folder
    const char* legenda;    // caption of the scheme window
    int grupos;             // variator groups in series
    std::array<const char*, kRedes> redes;  // network pictures; null: not offered
    int redePadrao;         // network selected when the configuration opens
};
extern const TipoVariador kVariadores[kTiposVariador];

// The type as a valid index (0 for anything else).
int fTipoVariadorValido(int tipo);

// The menu's OK with type `tipo` (0..9): the type, its captions and slots,
// the type's data box with its first two rows, the status bar, then step 2.
void sOkMenuVarEsc(int tipo);

// The step ratios of the configuration ("1.12" .. "2.00").
extern const char* const kEscalonamentos[5];
// A network the type offers: the network itself; any other index gives the
// type's default network.
int fRedeOferecida(int tipo, int rede);
// The configuration's OK: step ratio index 0..4 and network index; a network
// the type does not offer is stored as the type's default.
void sOkVariadConfig(int escalonamento, int rede);
// The stored choices for "&Previo": no value when slot 82 is empty; the
// network held within the type's offer.
struct ConfigGuardada {
    int escalonamento = 2;
    int rede = 0;
};
bool fConfigGuardada(ConfigGuardada& c);

// The speeds dialog: the input limits, and the output limits for input n
// (per group at most four times slower and twice faster), whole numbers.
inline constexpr int kRotacaoEntradaMin = 10, kRotacaoEntradaMax = 10000;
struct LimitesRotacao {
    double inferior = 0, superior = 0;
};
LimitesRotacao fLimitesSaida(int tipo, float n);
// The OK: both speeds as whole numbers (the highest output may exceed 16
// bits), the type's box rows, the slots, then step 4.
void sOkRotacoes(double entrada, double saidaMax);

} // namespace zarv::trains
