#pragma once
// The fit results (frmResultAjuste): thicknesses, spans over k teeth and
// dimensions over balls of both wheels at the chosen deviations and
// tolerances.
#include <array>
#include <string>

namespace zarv::ajuste {

// Recomputes the results from the program-wide pair, deviations and
// tolerances, stores them (program-wide values and slots 72, 73, 102, 111,
// 112, 144, 169, 170, 173, 200 to 202) and returns the 22 value texts: row r
// of wheel 1 at 2r, of wheel 2 at 2r + 1.
std::array<std::string, 22> sCalculaResultAjuste();

} // namespace zarv::ajuste
