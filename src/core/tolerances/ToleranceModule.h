#pragma once
// The tooth-tolerance module ("tol"): its configuration and "ArqSetupTOL.txt"
// (function group, test group, master-wheel quality), the data box frmTOL and
// the limits of the inspection diameters (start at the root dMf, end at the tip dMa).
#include <array>
#include <optional>
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv {

// OK of the configuration: gSetupTOL := the option indexes and the master
// caption, written to "ArqSetupTOL.txt" atomically; the status panels; the
// data box reset with step 0 enabled. False when the file could not be
// written (the choices hold for this run, the old file stays).
bool sGravaSetupTOL(int grupoFuncao, int grupoEnsaio, const std::string& master);

// The data-box edits of the configuration's OK: buttons 0..7 disabled, labels
// 0..8 empty, label 0 "Barra de Status", button 0 enabled.
workflow::UiEdits fEdicoesCaixaTOL();

// Reopening step i of frmTOL: buttons i..7 disabled and the labels from the
// step's first label (i for 0..5, 7 for 6, 8 for 7) to 8 emptied.
workflow::UiEdits fEdicoesReabreTOL(int passo);

// The limits of an inspection box, rounded to 3 decimals. The start box (0):
// the base diameter up to mn (z / cos b + 4), or 2 rb + mn when greater. The
// end box (1): dMf + 2 mn up to the pointed-tip diameter of wheel 1 whose
// profile shift is estimated from dMf (written to gDesloc1), dMf taken as the
// single it is kept as. None for the end box without an accepted start value.
struct LimitesInspecao {
    double inferior = 0, superior = 0;
    std::string simbolo;  // "dMf" or "dMa"
    std::string textoInferior, textoSuperior;  // as shown ("###0.0" or "###0.000")
};
std::optional<LimitesInspecao> fLimitesInspecao(int caixa, std::optional<double> inicioAceito);

// What the end box's refusal names to change when its limits cross: a start
// far below the root of the wheel (a large wheel's start near its base
// circle) estimates so negative a shift that its pointed tip lies below the
// start plus 2 mn, and no end passes.
inline constexpr const char* kAlterarFimInspecao = "o início do controle no pé ou os dados da roda";

// The wheel's values the helix box's OK derives in this module from the
// teeth, the module and the angles (the inspection's limits, the deviations
// and the patterns read them): the virtual teeth, the reference diameter,
// the transverse pressure angle and the base radius.
void sGeometriaRodaTOL();

// A value checked against the limits as displayed (read back from their texts).
bool fDentroLimitesInspecao(const LimitesInspecao& l, double valor);

// OK of the inspection diameters: gDiamUtilPe1, gDiamUtilCab1, slots 57 and 53.
void sGravaDiamControle(double inicio, double fim);

} // namespace zarv
