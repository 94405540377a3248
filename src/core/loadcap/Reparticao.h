#pragma once
// The split of a total transmission ratio over the stages of a two- or
// three-stage reducer, so that consecutive stages are loaded in a chosen
// ratio of their allowable stresses (frmReparticao).
#include <array>
#include <optional>
#include <string>

namespace zarv::loadcap {

// The ratios of the allowable stress of a stage to that of the stage before it.
inline constexpr const char* kRazoesTensao[5] = {"1.12", "1.25", "1.40", "1.60", "2.00"};

// The refusal of the total field: "Introduzir a Relação de transmissão
// total." for an empty text or one that is no number, "A Relação de
// transmissão total não pode ser zero." for zero; nothing when it is usable.
std::optional<std::string> fErroTotalReparticao(const std::string& campo);

// The stage ratios (the third is 0 for two stages) of the total i, with s1 =
// stress ratio of stage 2 to stage 1 and s2 = of stage 3 to stage 2. Their
// product is i.
std::array<double, 3> fReparticao(float total, int estagios, float s1, float s2);

// The results as the window shows them ("0.00000" for two stages,
// "#0.00000" for three; empty for a stage that does not exist).
std::array<std::string, 3> fTextosReparticao(const std::array<double, 3>& r, int estagios);

} // namespace zarv::loadcap
