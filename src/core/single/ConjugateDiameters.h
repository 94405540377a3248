#pragma once
// What the conjugate-diameter calculation ("dce") leaves besides its result
// window: the roll value at the conjugate diameter as a length.
#include <optional>

namespace zarv::modules {

// The roll length (mm) at the conjugate diameter: the roll angle kept in
// gComprimentoRolamento times the transverse base radius of the member whose
// diameter was sought (the shaving cutter in option 0, the wheel in option
// 1). No value when that base radius is not known or the length is not finite.
std::optional<float> fDesenvolvimentoLinearDCE();

} // namespace zarv::modules
