#pragma once
// One degree in radians, with the program's pi, for the test fixtures.
namespace zarv::test {

inline constexpr double kGrau = 3.141592654 / 180;

} // namespace zarv::test
