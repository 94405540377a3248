#pragma once
// DIN 3967 tooth-thickness allowances: the upper allowance of the series
// a, ab, b, bc, c, cd, d, e, f, g (index 0..9; 10 "h" and beyond give 0) by
// reference-diameter class.
namespace zarv {

// Writes gAfastTabela (the series formula C e^(k class)) and gAfastamentoSup
// (the table value, µm) for `serie` at the reference diameter `diametro` (mm).
void sAfastamentoSuperior(int serie, double diametro);

} // namespace zarv
