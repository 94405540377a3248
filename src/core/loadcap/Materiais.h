#pragma once
// The material codes of the load capacity (material groups of the stress
// numbers and life factors) and the quality grades of material and heat
// treatment, with what the material step (frmccc3) stores.
#include <array>
#include <optional>
#include <string>

namespace zarv::loadcap {

// Code 0..12: the text shown (its first two characters are the number the data box shows).
inline constexpr std::array<const char*, 13> kTextosMaterial = {
    "01  Ferro Fundido Cinzento",
    "02  Ferro Fundido Nodular (perlítico, bainítico)",
    "03  Ferro Fundido Nodular (ferrítico)",
    "04  Ferro Fundido Nodular perlítico tratado",
    "05  Aço Fundido",
    "06  Aço Fundido Tratado",
    "07  Aço Normalizado ou recozido",
    "08  Aço Temperado e Revenido",
    "09  Aço Cementado Temp e Reven ou Carbonitretado com camada > 0.3",
    "10  Aço ou Ferro Fundido Nodular Temperado por Indução ou Chama",
    "11  Aço para nitretação: Temperado, Revenido e Nitretado em Gás ",
    "12  Aço p/ beneficiamento: Temper, Revenido e Nitretado em Líquido",
    "13  Aço p/ beneficiam: Benefic ou Normaliz e Carbonitr com camada < 0.3",
};
// Grade 0 ML, 1 MQ, 2 ME.
inline constexpr std::array<const char*, 3> kTextosGrau = {"ML  Brando", "MQ  Médio", "ME  Rigoroso"};

inline constexpr int kMaterialPadrao = 8;  // case-hardened steel
inline constexpr int kGrauPadrao = 1;      // MQ

// Class of the material: 3 cast iron (codes 0 to 3), 4 steel.
int fClasseMaterial(int codigo);

// The data-box text of a wheel: the material's number, "/", the grade's name ("09/MQ").
std::string fTextoMaterial(int codigo, int grau);

// The previous entries as "Prévio" shows them ("09/MQ 07/ML"), from slots
// 182, 183 (materials) and 146, 147 (grades); nothing when slot 182 is empty.
// A slot that is no code gives no number, a grade other than 0 to 2 no name.
std::optional<std::string> fPrevioMateriais();
// The codes and grades of the slots (each clamped to its options).
struct MateriaisPar {
    int material1 = kMaterialPadrao, material2 = kMaterialPadrao;
    int grau1 = kGrauPadrao, grau2 = kGrauPadrao;
};
MateriaisPar fMateriaisDosSlots();

// The classes of the two materials of gMaterial (gClasseMaterial) and the
// cast-iron housing (gMaterialCaixa = 3), with their slots 335, 336 and 107.
void sClassesMateriais();
// OK: gMaterial, gGrauQualidade1/2, the classes and housing of
// sClassesMateriais, and slots 182, 183, 146, 147.
void sGravaMateriais(const MateriaisPar& m);

} // namespace zarv::loadcap
