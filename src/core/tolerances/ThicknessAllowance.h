#pragma once
// DIN 3967 upper tooth-thickness allowance by series and reference-diameter
// class.
#include <cstdint>

namespace zarv {

// Series index 0 to 10 ("a", "ab", "b", "bc", "c", "cd", "d", "e", "f", "g",
// "h") and reference diameter d (mm): writes the allowance magnitude (um) into
// gAfastamentoSup and the series formula C*e^(k*class) into gAfastTabela.
// Series "h" and any other index give 0 (gAfastTabela unchanged).
void sAfastamentoSuperior(int16_t serie, double diametro);

} // namespace zarv
