#pragma once
// The window of safety factors and lives (frmResultCS): per wheel the current
// and previous safety factors against bending and pitting and the lives,
// each current value with a status icon against the configuration limits or
// the required life, and the domain icons of the tooth roots. The core builds
// every cell as a control edit; the window applies them.
#include <string>

#include "core/pair/IconesEstado.h"
#include "core/workflow/UiEdits.h"

namespace zarv::loadcap {

inline constexpr const char* kFrmResultCS = "frmResultCS";

// Caption of the window (pinion and rack by setup line 20).
std::string fLegendaResultCS();

// A material that admits limited pitting (codes 1 and 3 to 9).
bool fMaterialAdmitePitting(int codigo);

// Status of a current safety factor of row 0 (bending), 2 (pitting) or 3
// (pitting with limited pitting permitted).
results::Icone fIconeSeguranca(int linha, float fator);
// Status of a current life L against the required life, with its life factor.
results::Icone fIconeVida(int linha, double vida, double fatorVida);

// All cells, icons and greyed row titles of the window.
workflow::UiEdits fPreencheResultCS();

// The tab: closes the result windows, shows the window and fills it.
void sClicaResultCS();

// A diagram button (0 CS wheel 1, 1 CS wheel 2, 2 life wheel 1, 3 life wheel 2).
void sClicaDiagramaCS(int indice);

} // namespace zarv::loadcap
