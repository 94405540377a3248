#pragma once
// The surface hardness of the flanks (step 4 of the load capacity): the
// units each material allows (HB, HRc, HV), its limits and suggested value,
// the core-hardness classes of case-hardened steel, the conversion of limits
// and values between the units, and what the step stores.
//
// A hardness in a unit is shown as a whole number ("####"); a conversion
// without a value (below 20 HRc, beyond the Brinell-Vickers table) gives 0,
// which shows as an empty text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zarv::loadcap {

// Units of hardness, the indexes of the unit options.
inline constexpr int kHB = 0;
inline constexpr int kHRC = 1;
inline constexpr int kHV = 2;
inline constexpr int kSemUnidade = 3;  // no unit option selected

// Captions of the unit options and of the core-hardness classes.
inline constexpr std::array<const char*, 3> kOpcoesUnidade = {"HB", "HRc", "HV"};
inline constexpr std::array<const char*, 3> kClassesNucleo = {"> 28 até 34 HRc", "> 34 até 40 HRc", "> 40 HRc"};

struct LimitesDureza {
    int16_t inferior = 0;
    int16_t superior = 0;
};

// What a material allows and proposes (codes 0..12).
struct MaterialDureza {
    std::array<bool, 3> unidades;  // units enabled, by index
    int padrao;                    // default unit
    LimitesDureza limites;         // in the default unit
    int16_t sugestao;              // in the default unit, or in HB when sugestaoBrinell
    bool sugestaoBrinell;
};

// The row of a material code; nothing outside 0..12.
const MaterialDureza* fMaterialDureza(int codigo);

// "HB", "HR" or "HV" (the text between the limits and in the step's caption); "" for no unit.
std::string fTextoUnidade(int unidade);
// The unit label beside the value: "kgf/mm²" for Brinell and Vickers, the
// scale itself ("HRc") for Rockwell C, which is a number without a unit.
std::string fUnidadeMedidaDureza(int unidade);

// A hardness converted between two units, as a whole number (halves to the
// even neighbour); 0 when the conversion has no value.
int16_t fConverteDureza(double valor, int de, int para);

// The unit in force for a wheel: the given one when the material allows it,
// else the material's default unit.
int fUnidadeEmVigor(int material, int unidade);

// The material's limits in a unit (converted from its default unit).
LimitesDureza fLimitesDureza(int material, int unidade);
// The limits of a core-hardness class (0, 1: 50 to 64 HRc; 2: 56 to 72 HRc) in a unit.
LimitesDureza fLimitesNucleo(int classe, int unidade);
// Limits shown in another unit.
LimitesDureza fLimitesNaUnidade(const LimitesDureza& l, int de, int para);
// The core-hardness classes are offered for case-hardened steel (code 8) only.
bool fNucleoOferecido(int material);
// The limits the hardness box shows for a wheel of the material in the unit:
// the material's own; where the material offers core classes, those of the
// class once one is clicked (`classeClicada`), in that unit.
LimitesDureza fLimitesCaixaDureza(int material, int unidade, std::optional<int> classeClicada);

// The suggested hardness of a material in a unit, within the limits shown.
int16_t fSugestaoDureza(int material, int unidade, const LimitesDureza& limites);

// Caption of the data box's step button: "Dureza do material HR, HB".
std::string fLegendaPassoDureza(int unidade1, int unidade2);

// The hardness of a wheel as the step confirms it.
struct DurezaRoda {
    double valor = 0;  // as typed, in the wheel's unit
    int unidade = kSemUnidade;
    int nucleo = 0;
    LimitesDureza limites;  // the limits shown for the wheel
};
// OK: gDurezaSup1/2 (16-bit, halves to even), units, core classes, the moduli
// of elasticity of both materials, gZE2, gDurezaMin/Max and slots 77, 78,
// 115, 116, 75, 76. Nothing is written when a value is not a 16-bit number.
bool sGravaDurezas(const DurezaRoda& roda1, const DurezaRoda& roda2);

// The previous hardness of a wheel as "Prévio" shows it (slot 77 or 78, "###0").
std::optional<std::string> fPrevioDureza(int roda);
// The unit and core class stored for a wheel (slots 115/116, 75/76); nothing
// for a slot that holds no unit 0..2 or class 0..2.
std::optional<int> fUnidadeGravada(int roda);
std::optional<int> fNucleoGravado(int roda);

// A wheel's hardness in the scale of the stress-number tables: Vickers for
// through-hardened steel (7), Rockwell C for materials 8 to 12 (from the
// wheel's unit), the value itself (Brinell) for 0 to 6.
int16_t fDurezaTabela(int material, int unidade, double valor);

} // namespace zarv::loadcap
