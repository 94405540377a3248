#pragma once
// The limit stresses of the materials (steps 5 and 6 of the load capacity):
// the bending stress number sigma Flim and the contact stress number sigma
// Hlim of each wheel, with the range of the stress-number tables for the
// wheel's material, grade and hardness range, the wider range the value must
// respect, the table value suggested at the wheel's hardness, and what OK
// stores. The hardness goes into the tables in their own scale (Rockwell C
// for materials 7 to 12), limits and suggestion alike.
#include <cstdint>
#include <span>

#include "core/workflow/DialogFrame.h"

namespace zarv::loadcap {

enum class TipoTensao { Flexao, Contato };

struct LimitesTensao {
    int32_t dinInferior = 0;  // range of the stress-number tables (information)
    int32_t dinSuperior = 0;
    int32_t inferior = 0;     // range a value must respect
    int32_t superior = 0;
    int16_t durezaMinTab = 0;  // the wheel's hardness limits in the tables' scale
    int16_t durezaMaxTab = 0;
};

// The limits of wheel 0 (driving) or 1 (driven), from its material, grade,
// core class, hardness unit (gEntCap).
LimitesTensao fLimitesTensao(TipoTensao tipo, int roda);

// The table value at the wheel's surface hardness (gDurezaSup1/2 in its unit,
// converted to the tables' scale), within the limits.
int32_t fSugestaoTensao(TipoTensao tipo, int roda);

// OK: gSigmaFlim1/2 (and gDurezaMinTab/MaxTab of both wheels) or gSigmaHlim1/2,
// and their slots (184, 185 or 141, 142).
void sGravaTensoes(TipoTensao tipo, float valor1, float valor2);

// The slots of the previous values of a kind (driving, driven wheel).
int fSlotTensao(TipoTensao tipo, int roda);

// The OK row of each window: data-box rows 7, 8 / 9, 10, step button 5 / 6,
// next step 6 / 7 (the values and slots are stored by sGravaTensoes).
std::span<const dialogs::OkRow> fOkTensao(TipoTensao tipo);

} // namespace zarv::loadcap
