#pragma once
// Stepped variators: the solution clicked in the variator result window and
// its speeds, which the pair menu and the variator report read. A record of
// its own (not part of ProgramState.h, which every file includes); reset with
// the others by resetProgramState().
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

// One gear pair of a stepped-variator solution, from its driving wheel T to
// its driven wheel V. A pair whose tooth search kept no candidate has
// zT = zV = 0 (shown as "---").
struct ParVariador {
    int16_t zT = 0;  // teeth of the driving wheel ("Motora")
    int16_t zV = 0;  // teeth of the driven wheel ("Movida")
    float xT = 0;    // profile-shift coefficient of the driving wheel
    float xV = 0;    // profile-shift coefficient of the driven wheel
    float u = 0;     // zV / zT
    bool temDentes() const { return zT > 0 && zV > 0; }
};

struct SolucaoVariador {
    std::vector<ParVariador> gParesSolucao;  // pairs 1..P of the solution last clicked (empty: none)
    int16_t gLinhaSolucao = 0;               // its row in the solutions grid, 1-based (0: none)
    std::vector<std::array<std::string, 4>> gRotacoesVariador;  // speed-grid rows 1..N as shown: n, RPM, Escalon, Rede
    int16_t gLinhaRotacoes = 0;  // solution row whose speeds gRotacoesVariador holds (0: none)
};

extern SolucaoVariador gSolVariador;

} // namespace zarv
