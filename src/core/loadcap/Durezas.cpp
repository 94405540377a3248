/*
 * Turns a table of limits, default units and suggestions per material into the hardness values
 * that an entry step shows, stores and later looks up. Limits and suggestions start from the
 * material's row and are converted by fConverteDureza from the unit they are kept in.
 * sGravaDurezas writes the confirmed pair to the global records and to the gDadosProjeto slots,
 * from which the previous value, unit and core class are read back. fDurezaTabela then brings a
 * hardness to the scale in which the stress numbers are tabulated.
 */
#include "core/loadcap/Durezas.h"

#include <algorithm>

#include "core/workflow/DialogFrame.h"
#include "core/math/HardnessStress.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

// Units, limits and suggestions of the surface hardness by material code.
constexpr std::array<MaterialDureza, 13> kMateriais{{
    {{true, false, false}, kHB, {140, 280}, 210, false},  // grey cast iron
    {{true, false, false}, kHB, {140, 300}, 220, false},  // nodular cast irons
    {{true, false, false}, kHB, {140, 300}, 220, false},
    {{true, false, false}, kHB, {140, 300}, 220, false},
    {{true, false, false}, kHB, {110, 210}, 160, false},  // cast steel
    {{true, false, false}, kHB, {200, 360}, 280, false},  // cast steel, heat-treated
    {{true, false, false}, kHB, {110, 210}, 160, false},  // normalized steel
    {{true, true, true}, kHRC, {20, 58}, 280, true},      // through-hardened steel
    {{true, true, true}, kHRC, {56, 72}, 620, true},      // case-hardened steel
    {{true, true, true}, kHRC, {48, 64}, 555, true},      // induction or flame hardened
    {{true, true, true}, kHRC, {55, 66}, 620, true},      // gas nitrided
    {{false, false, true}, kHV, {462, 701}, 519, false},  // bath nitrided
    {{false, false, true}, kHV, {288, 701}, 462, false},  // nitrocarburized
}};

// A value that does not fit 16 bits becomes 0, the same mark as a conversion without a result.
int16_t inteira(double v) { return num::wholeInRange<int16_t>(v).value_or(0); }

bool unidadeValida(int u) { return u >= kHB && u <= kHV; }

// Accepts only a whole number from 0 to 2. Empty text is refused by its own test, so an unset slot
// cannot pass for HB or for the first core class, which are both 0.
std::optional<int> indiceSlot(int slot)
{
    const auto v = num::parseWholeText(gDadosProjeto[static_cast<std::size_t>(slot)]);
    if (!v || gDadosProjeto[static_cast<std::size_t>(slot)].empty() || *v < 0 || *v > 2)
        return std::nullopt;
    return static_cast<int>(*v);
}

} // namespace

// The pointer leads into a constant table, so it stays valid for the whole run and is not to be
// freed.
const MaterialDureza* fMaterialDureza(int codigo)
{
    if (codigo < 0 || codigo >= static_cast<int>(kMateriais.size()))
        return nullptr;
    return &kMateriais[static_cast<std::size_t>(codigo)];
}

std::string fTextoUnidade(int unidade)
{
    static const char* const kTexto[] = {"HB", "HR", "HV"};
    return unidadeValida(unidade) ? kTexto[unidade] : "";
}

std::string fUnidadeMedidaDureza(int unidade)
{
    return unidade == kHRC ? "HRc" : "kgf/mm²";
}

// With equal units, or with one outside 0 to 2 such as kSemUnidade, the number is only rounded:
// 210 without a unit stays 210.
int16_t fConverteDureza(double valor, int de, int para)
{
    if (de == para || !unidadeValida(de) || !unidadeValida(para))
        return inteira(valor);
    double v = 0;
    if (de == kHB)
        v = para == kHRC ? fHBparaHRC(valor) : static_cast<double>(fHBparaHV(valor));
    else if (de == kHRC)
        v = para == kHB ? static_cast<double>(fHRCparaHB(valor)) : static_cast<double>(fHRCparaHV(valor));
    else
        v = para == kHB ? fHVparaHB(valor) : fHVparaHRC(valor);
    return inteira(v);
}

// The range test has to come before the subscript, since kSemUnidade is 3 and the array has three
// entries. Material 0 asked for HRc falls back to HB, and material 11 asked for HB falls back to
// HV. For an unknown material a valid unit is kept and anything else becomes HB.
int fUnidadeEmVigor(int material, int unidade)
{
    const MaterialDureza* m = fMaterialDureza(material);
    if (!m)
        return unidadeValida(unidade) ? unidade : kHB;
    return unidadeValida(unidade) && m->unidades[static_cast<std::size_t>(unidade)] ? unidade : m->padrao;
}

LimitesDureza fLimitesNaUnidade(const LimitesDureza& l, int de, int para)
{
    return {fConverteDureza(l.inferior, de, para), fConverteDureza(l.superior, de, para)};
}

// Converts to the unit in force, so a unit the material does not allow yields limits in its
// default unit. An unknown material gives 0 and 0.
LimitesDureza fLimitesDureza(int material, int unidade)
{
    const MaterialDureza* m = fMaterialDureza(material);
    if (!m)
        return {};
    return fLimitesNaUnidade(m->limites, m->padrao, fUnidadeEmVigor(material, unidade));
}

LimitesDureza fLimitesNucleo(int classe, int unidade)
{
    const LimitesDureza hrc = classe == 2 ? LimitesDureza{56, 72} : LimitesDureza{50, 64};
    return fLimitesNaUnidade(hrc, kHRC, unidade);
}

bool fNucleoOferecido(int material) { return material == 8; }

// The source unit depends on sugestaoBrinell, because a row can mix units: material 7 keeps 280 HB
// beside limits of 20 to 58 HRc. The limits passed in must be in the unit in force. A lower limit
// of 0 or a reversed pair skips the clamp, as std::clamp needs its bounds in order.
int16_t fSugestaoDureza(int material, int unidade, const LimitesDureza& limites)
{
    const MaterialDureza* m = fMaterialDureza(material);
    if (!m)
        return 0;
    const int u = fUnidadeEmVigor(material, unidade);
    int16_t v = fConverteDureza(m->sugestao, m->sugestaoBrinell ? kHB : m->padrao, u);
    // Never a value the field's own check refuses.
    if (limites.inferior > 0 && limites.superior >= limites.inferior)
        v = std::clamp(v, limites.inferior, limites.superior);
    return v;
}

std::string fLegendaPassoDureza(int unidade1, int unidade2)
{
    return "Dureza do material " + fTextoUnidade(unidade1) + ", " + fTextoUnidade(unidade2);
}

bool sGravaDurezas(const DurezaRoda& roda1, const DurezaRoda& roda2)
{
    // Both values are tested before the first write, so one bad value leaves the records of both
    // wheels as they were. The limits are stored below but not compared with the values here.
    const auto d1 = num::wholeInRange<int16_t>(roda1.valor);
    const auto d2 = num::wholeInRange<int16_t>(roda2.valor);
    if (!d1 || !d2)
        return false;
    auto& e = gEntCap;
    e.gDurezaSup1 = *d1;
    e.gDurezaSup2 = *d2;
    e.gUnidadeDureza1 = static_cast<int16_t>(roda1.unidade);
    e.gUnidadeDureza2 = static_cast<uint8_t>(roda2.unidade);
    e.gNucleo1 = static_cast<uint8_t>(roda1.nucleo);
    e.gNucleo2 = static_cast<uint8_t>(roda2.nucleo);
    const DurezaRoda* rodas[] = {&roda1, &roda2};
    for (std::size_t i = 0; i < 2; ++i) {
        // An unknown material code keeps the modulus already stored. Both moduli must be settled
        // before gZE2, which is computed from the pair after the loop.
        if (fMaterialDureza(e.gMaterial[i]))
            e.gModuloElasticidade[i] = fModuloElasticidade(e.gMaterial[i]);
        e.gDurezaMin[i] = rodas[i]->limites.inferior;
        e.gDurezaMax[i] = rodas[i]->limites.superior;
    }
    gResCap.gZE2 = static_cast<float>(fQuadradoFatorElasticidade(e.gModuloElasticidade[0], e.gModuloElasticidade[1]));
    gDadosProjeto[77] = std::to_string(*d1);
    gDadosProjeto[78] = std::to_string(*d2);
    gDadosProjeto[115] = std::to_string(roda1.unidade);
    gDadosProjeto[116] = std::to_string(roda2.unidade);
    gDadosProjeto[75] = std::to_string(roda1.nucleo);
    gDadosProjeto[76] = std::to_string(roda2.nucleo);
    return true;
}

// Unlike fLimitesDureza, this converts to the given unit without falling back to an allowed one.
// In HRc, material 8 gives 50 to 64 for class 0 and 56 to 72 for class 2, while material 7 ignores
// the class and keeps 20 to 58.
LimitesDureza fLimitesCaixaDureza(int material, int unidade, std::optional<int> classeClicada)
{
    const MaterialDureza* m = fMaterialDureza(material);
    LimitesDureza origem = m ? m->limites : LimitesDureza{};
    int unidadeOrigem = m ? m->padrao : kHB;
    if (classeClicada && fNucleoOferecido(material)) {
        origem = fLimitesNucleo(*classeClicada, kHRC);
        unidadeOrigem = kHRC;
    }
    return fLimitesNaUnidade(origem, unidadeOrigem, unidade);
}

std::optional<std::string> fPrevioDureza(int roda) { return dialogs::previousValue(roda == 0 ? 77 : 78, "###0"); }

std::optional<int> fUnidadeGravada(int roda) { return indiceSlot(roda == 0 ? 115 : 116); }
std::optional<int> fNucleoGravado(int roda) { return indiceSlot(roda == 0 ? 75 : 76); }

int16_t fDurezaTabela(int material, int unidade, double valor)
{
    // The table allows these two materials HV only, so the value is taken as HV whatever unit is
    // passed.
    if (material == 11 || material == 12)
        return inteira(fHVparaHRC(valor));
    // Through-hardened (quenched and tempered) steel: its lines run over the
    // Vickers hardness (1.3125 HV + 188 at ML); Rockwell C values there give
    // a third of the stress numbers the material has.
    if (material == 7)
        return fConverteDureza(valor, fUnidadeEmVigor(material, unidade), kHV);
    // The source is the unit in force, so a value with no unit selected is read as HRc, the
    // default of these materials.
    if (material >= 8 && material <= 10)
        return fConverteDureza(valor, fUnidadeEmVigor(material, unidade), kHRC);
    return inteira(valor);
}

} // namespace zarv::loadcap
