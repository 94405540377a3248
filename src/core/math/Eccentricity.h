#pragma once
// Bearing eccentricity: default value and input limits by quality grade and
// the reference diameter of wheel 1.
namespace zarv {

// e := the default for gQualidade when it is 0; eMin := f(4), lowered to e;
// eMax := f(7), raised to e. All in mm.
void sExcentricidade(float& e, float& eMin, float& eMax);

} // namespace zarv
