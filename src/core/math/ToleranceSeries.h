#pragma once
// The program's series of tolerance values (µm), 1 to 1100, to which every gear
// deviation tolerance is rounded.
#include <array>

namespace zarv {

namespace math {
inline constexpr std::array<double, 54> kSerieTolerancias{
    1,   2,   2.5, 3,   3.5, 4,   4.5, 5,   6,   7,   8,   9,   10,  11,  12,  14,  16,  18,
    20,  22,  25,  28,  32,  36,  40,  45,  50,  56,  63,  71,  80,  90,  100, 110, 125, 140,
    160, 180, 200, 220, 250, 280, 320, 360, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1100};
} // namespace math

// The series value nearest to v (an exact tie goes to the larger); 1 below 1,
// 1100 above 1100.
double fArredSerieTol(double v);

} // namespace zarv
