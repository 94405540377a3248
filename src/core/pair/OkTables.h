#pragma once
// The per-module OK tables of the pair dialogs: which data box, value
// labels, step button and slots a dialog's OK writes, and where the module
// goes next. First matching row (module key, then its option) applies.
#include <span>

#include "core/workflow/DialogFrame.h"

namespace zarv::dialogs {

std::span<const OkRow> okTableZ();         // frmZ: labels of z1 and z2, slots 131 and 132
std::span<const OkRow> okTableModulo();    // frmmodnorm: label of mn (slot 118 is written before)
std::span<const OkRow> okTableX();         // frmX: labels of x1 and x2 (slots 39 and 40 before)
std::span<const OkRow> okTableSomaX();     // frmSomaX: label and slot of the sum
std::span<const OkRow> okTableDistC();     // frmDistC: label and slot of the centre distance
std::span<const OkRow> okTablePropriedade();  // frmPropriedade: label of the proposal

} // namespace zarv::dialogs
