#pragma once
// Torque sweep: the load-capacity calculation run over the transmitted power
// in 10000 equal steps, from 0.01 kW to several times the regime load. It
// fills the curves of the S x T and life x T diagrams, the limit torques, the
// admissible torques and powers and the pitting lives at the regime torque,
// and ends with a full run at the regime power.
#include <functional>

#include "core/loadcap/CapacidadeCarga.h"

namespace zarv {

// Progress of the sweep: the bar's minimum, maximum and value (kW). The window
// side moves its progress bar and lets the windowing system process its
// pending events; it is called once before the first step (value = minimum)
// and once per step. No message box opens during the sweep: a message that a
// called routine would show is returned in the status instead.
using ProgressoVarredura = std::function<void(double minimo, double maximo, double valor)>;

// The sweep; the caller shows the result selector when it returns ok, and the
// message otherwise.
CapacityStatus sCalculaCurvaVida(const ProgressoVarredura& progresso = {});

// The diagram curves of gResCap at their full length (70011 S and torque
// points, 50011 life points), all zero: no point of an earlier sweep. A reset
// leaves them empty, so a start or an Open pays nothing for diagrams that
// are not drawn; the sweep sizes them before its first step.
void sDimensionaDiagramas();

// The steps the last sweep filled (0 when none): its points run from step 1
// to this one. Every swept step has a torque above 0 (the power starts at
// 0.01 kW), and the entries past the sweep's end hold 0: no point.
int sPassosVarridos();

} // namespace zarv
