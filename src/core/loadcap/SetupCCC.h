#pragma once
// The configuration of the load-capacity module ("ccc") and its file
// "ArqSetup.txt" (26 lines, gSetup element i-1 = line i): what the initial
// configuration window shows, what its "&OK" stores, and the status-bar
// summary of the module.
//
// Lines: 1 SFmin text, 2 SHmin text, 3 assistance factor, 4 driven wheels,
// 5 to 8 the selector positions of 1 to 4 (SF and SH x 20), 9 limited life
// factors, 10 double helical, 11 kept, 12 function group, 13 test group,
// 14 flank line, 15 SFmax text, 16 SHmax text, 17 and 18 their positions,
// 19 master quality, 20 system (0 two wheels, 1 pinion and rack), 21 the
// number of project slot 342, 22 tip chamfer (0 none, 1 driving, 2 driven,
// 3 both), 23 power unit (0 kW, 1 cv), 24 kept, 25 and 26 "0".
#include <array>
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv::loadcap {

struct ConfigCCC {
    int posSFmin = 28;  // SF min x 20, 15..80
    int posSHmin = 20;  // SH min x 20, 15..80
    int posSFmax = 36;  // SF max x 20, 20..80
    int posSHmax = 24;  // SH max x 20, 20..80
    int fatorAssist = 5;  // assistance factor 1..6
    int numRodas = 1;     // driven wheels 1..8
    int master = 4;       // master-gear quality 1..4
    int limiteVida = 0;   // life factors limited as ISO 6336: 0, 1
    int heliceV = 0;      // double-helical toothing: 0, 1
    int grupoFuncao = 2;  // 0 L, 1 T, 2 N, 3 G
    int grupoEnsaio = 1;  // 0 A, 1 B, 2 C
    int modifHelice = 0;  // flank line 0..3
    int sistema = 0;      // 0 two wheels, 1 pinion and rack
    int chanfro = 3;      // semi-topping: bit 0 driving wheel, bit 1 driven wheel
    int unidadePotencia = 0;  // 0 kW, 1 cv

    bool operator==(const ConfigCCC&) const = default;
};

// "&Padrão".
inline constexpr ConfigCCC kPadraoCCC{};
// What the window shows when the stored lines cannot be applied (the
// system keeps what was shown: the caller's choice).
inline constexpr ConfigCCC kReservaCCC{20, 20, 30, 30, 5, 1, 4, 0, 0, 2, 1, 0, 0, 3, 0};

// The ranges of the selectors.
inline constexpr int kPosMinimoMin = 15, kPosMinimoMax = 80;  // SF min, SH min
inline constexpr int kPosMaximoMin = 20, kPosMaximoMax = 80;  // SF max, SH max

// A safety-factor selector's value as its label shows it: position / 20, "0.00".
std::string fTextoSeguranca(int posicao);

// The configuration the stored lines give, applied in the window's order;
// when a line cannot be applied, the fallback configuration with the system
// applied so far.
ConfigCCC fConfigDeSetup(const std::array<std::string, 26>& linhas);
// The configuration of gSetup.
ConfigCCC configAtualCCC();

// "&OK": gSetup lines 1 to 23, 25 and 26 (11 and 24 kept; line 21 the number
// of slot 342, empty for an empty slot), gPotenciaEmCv, slot 117, and the
// file written atomically. False when the file could not be written (the
// old file stays; the configuration holds for this run).
bool sGravaSetupCCC(const ConfigCCC& c);

// Writes gSetup to "ArqSetup.txt" (atomically); false when it failed.
bool sGravaArquivoSetupCCC();

// The status-bar summary of the module, panels 1 to 13 (index 0 unused).
std::array<std::string, 14> fResumoStatusCCC(const std::array<std::string, 26>& linhas);
// What the "&OK" of the configuration shows: the summary of gSetup in the
// status-bar panels 1 to 13 (made visible), "Barra de Status" in row 0 of the
// data box frmCCC and its step button 0 enabled.
workflow::UiEdits fEdicoesConfigCCC();
// The panel of the driven wheels (4) from gSetup as it stands: arrangement 2
// sets two driven wheels in the configuration, which the summary then shows.
workflow::UiEdits fEdicaoPainelMovidas();

} // namespace zarv::loadcap
