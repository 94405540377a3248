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

// The reference-diameter class of the allowance table, the one rule every
// caller uses: 0 below 10 mm, 1 for 10 to 50 mm, then up to 125, 280, 560,
// 1000, 1600, 2500, 4000, 6300 and 10000 mm (each upper bound included).
// Diameters above 10000 mm lie beyond the table and take its last class, 10;
// a diameter that is not a number takes class 0.
int16_t fClasseDiametroAfast(double diametro);

// The allowance of a series at a class given directly (the range a user
// picked): class 0 to 10; 11 (no range picked) reads the series' last entry.
// Same outputs as sAfastamentoSuperior.
void sAfastamentoSuperiorClasse(int16_t serie, int16_t classe);

// Default allowance series for the current pair: 10 ("h") in the rack and
// pinion of the gear trains; otherwise by the normal module, each bound in
// the lower range: up to 2.5 "e" (7), 4 "d", 6 "cd", 10 "c", 16 "bc",
// 33 "b", 40 "ab", above 40 "a" (0).
int16_t fSeriePadraoModulo();

// Letters of the allowance series, index 0 to 10.
inline constexpr const char* kSeriesAfastamento[11] = {"a", "ab", "b", "bc", "c", "cd", "d", "e", "f", "g", "h"};

} // namespace zarv
