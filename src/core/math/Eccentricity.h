#pragma once
// Bearing eccentricity: default value and input limits by quality grade and
// the reference diameter of wheel 1.
namespace zarv {

// e := the default for gQualidade when it is 0; eMin := f(4), lowered to e;
// eMax := f(7), raised to e. All in mm.
void sExcentricidade(float& e, float& eMin, float& eMax);

// The bearing eccentricity a pair's calculation starts from: the one given
// for it (the backlash factors' OK, or the file opened, keep it in record
// 80), else 0, so that the geometry proposes it from the pair in force. The
// one it proposed on an earlier pass is no entry: going back to the teeth,
// the module, the helix or the quality changes it.
void sExcentricidadeDada();

} // namespace zarv
