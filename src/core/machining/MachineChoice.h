#pragma once
// The OK of the machine window: the machine shown becomes the chosen machine
// of the change gears (program-wide values, slots, the gear-train data box
// and the status bar), with the acceptance rules and the cutting system.
#include <array>
#include <string>

#include "core/machining/MachineDatabase.h"

namespace zarv::machining {

// "Características da máquina  1 de  3:" (each number with its sign position).
std::string fTituloMaquina(int atual, int contagem);

// rules: z1+z2 and z3+z4 of the division, then of the differential (0 equal,
// 1 smaller, 2 larger); climb: the cutting system.
void sEscolheMaquina(const RegistroMaquina& m, const std::array<int, 4>& regras, bool climb);

// The status panels of the chosen machine: panel 2 the cutting system,
// panels 4 to 7 the rule of each sum (z1+z2 and z3+z4 of the division, then
// of the differential; "[S/R]" for a sum the machine leaves free), all shown.
void sPreencheStatusMaquina(bool climb, const std::array<int, 4>& regras, const std::array<bool, 4>& somasLivres);

// The rules and the cutting system of the previous choice (slots 412 to 415
// and 408): -1 for a rule whose slot is empty.
std::array<int, 4> fRegrasPrevias();
bool fClimbPrevio();

} // namespace zarv::machining
