#pragma once
// The lower and upper centre distance of the backlash module
// (frmDistCentMaxMin): the working centre distance of the pair, the usual
// limits from its js9 allowance, the accepted range 1 % outside them, and
// the storing of the two limits.
#include "core/workflow/DialogFrame.h"
#include "core/workflow/UiEdits.h"

namespace zarv::ajuste {

// Working centre distance from the profile shifts: writes gAnguloPressaoT and
// gDistCentros and returns the distance.
float fDistCentrosTrabalho();

struct LimitesDistCentMaxMin {
    float usualInf = 0, usualSup = 0;  // a -+ Aa (js9), the "Limite usual (js9)"
    float inferior = 0, superior = 0;  // 0.99 and 1.01 times the usual limits, to 3 decimals
};
// Activation: the working centre distance, its js9 allowance into
// gAfastDistCentros, and the usual and accepted limits.
LimitesDistCentMaxMin fAtivaDistCentMaxMin();

// "&Assistente": the js8 limits of the working centre distance (writes
// gDistCentros and gAfastDistCentros); the lower and the upper value.
struct SugestaoDistCent {
    float inferior = 0, superior = 0;
};
SugestaoDistCent fSugestaoDistCentMaxMin();

// A pair of limits "&OK" stores: the lower not above the upper; the refusal
// of a pair that crosses.
inline bool fDistCentMaxMinAceita(double inferior, double superior) { return inferior <= superior; }
inline constexpr const char* kMsgLimitesCruzados = dialogs::kMsgLimitesCruzados;

// "&OK": the limits, their mean and half range, slots 69 and 68, and the
// data-box labels 7 and 8 with step button 5 of frmJogo.
workflow::UiEdits sOkDistCentMaxMin(float inferior, float superior);

} // namespace zarv::ajuste
