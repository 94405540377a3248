#pragma once
// Series of standard normal modules (DIN 780 part 1) and the rounding of a
// module to its nearest value.
#include <array>

namespace zarv {

namespace math {

inline constexpr int kNumModulosNormalizados = 43;

// DIN 780 part 1, series of normal modules in mm, ascending, held in single precision.
inline constexpr std::array<float, kNumModulosNormalizados> kModulosNormalizados{
    0.5f, 0.6f,  0.7f, 0.8f, 0.9f, 1.0f, 1.125f, 1.25f, 1.375f, 1.5f,
    1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f,
    5.5f, 6.0f,  7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 14.0f, 16.0f,
    18.0f, 20.0f, 22.0f, 24.0f, 28.0f, 32.0f, 36.0f, 40.0f, 44.0f, 48.0f,
    56.0f, 60.0f, 70.0f};

} // namespace math

// Fills gGeo.gModulosNormalizados with the series.
void sSerieModulos();

// The pair's normal module mn chosen: gModuloNormal and the module of the
// tool's reference profile, gModuloFerr, both mn (a tool of the gear's own
// module; a tool of another module is the tool window's "Long Lead").
void sDefineModuloNormal(float mn);

// The module of the tool's reference profile: its own where one was given
// (gModuloFerr not 0: the module dialog, a file that holds one), the pair's
// where none was (a pair whose mn no dialog asked, as the rack and pinion's;
// a file without slot 303).
float fModuloFerramenta();

// The series module nearest to m (an exact tie goes to the larger); 0.5 below
// 0.5 and 70 above 70. Distances are taken against the single-precision entries.
double fModuloNormalizado(double m);

} // namespace zarv
