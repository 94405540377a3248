#pragma once
// The capacity window (frmResultCap): per wheel the regime values beside the
// admissible ones for bending and pressure, a status icon on every regime
// value and a ">" mark where the admissible torque lies beyond the sweep; the
// extension of the diagram abscissae (EAG) reruns the calculation and sweep.
#include <string>

#include "core/loadcap/CurvaVida.h"
#include "core/workflow/UiEdits.h"

namespace zarv::loadcap {

inline constexpr const char* kFrmResultCap = "frmResultCap";

// gFatorExtensao from the EAG in force (gExtensaoVida): ok, or the failure of
// the calculation ("extensão das abscissas dos gráficos") where the EAG has
// no factor, with the factor left as it was.
CapacityStatus sAplicaFatorExtensao();

// The EAG the window's scroll bar takes at load: slot 352, 6 when empty,
// kept within 1..7.
int fExtensaoInicial();

// The titles of the power rows in kW or cv.
workflow::UiEdits fLayoutResultCap();

// Cells, icons and marks.
workflow::UiEdits fPreencheResultCap();

// The tab: no calculation, the values of the last one.
void sClicaResultCap();

// "&Ok" with the EAG: clears the limit torques, stores slots 198 and 352,
// reruns the full calculation and the sweep. The caller shows the failure.
CapacityStatus sRecalculaExtensao(int eag, const ProgressoVarredura& progresso = {});
// "&Ok" as the window runs it: the rerun, then the capacity tab again (which
// brings the strip back); a failure shows its message and disables Save and
// Print.
void sClicaOkExtensao(int eag, const ProgressoVarredura& progresso = {});

} // namespace zarv::loadcap
