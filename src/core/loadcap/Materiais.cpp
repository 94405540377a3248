/*
 * Keeps the material codes and quality grades of the two wheels in step between the numeric fields
 * of gEntCap and the text slots of gDadosProjeto. Reading goes through one strict slot parser,
 * whose failure becomes a missing part in the display text and a default in the pair of codes.
 * Storing fills gMaterial first, because the material classes are derived from it.
 */
#include "core/loadcap/Materiais.h"

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

// A slot holding a whole number within 0..n-1.
std::optional<int> indiceSlot(int slot, int n)
{
    const std::string& s = gDadosProjeto[static_cast<std::size_t>(slot)];
    // Signs, letters and decimal separators are refused here, so "-1" or "8.5" gives nothing
    // instead of a negative or cut-off index.
    if (s.empty() || s.find_first_not_of("0123456789 ") != std::string::npos)
        return std::nullopt;
    const double v = num::parseNumber(s);
    if (v < 0 || v >= n)
        return std::nullopt;
    return static_cast<int>(v);
}

std::string entrada(int slotMaterial, int slotGrau)
{
    static const char* const kGrau[] = {"ML", "MQ", "ME"};
    std::string t;
    if (const auto m = indiceSlot(slotMaterial, 13))
        t = std::string(kTextosMaterial[static_cast<std::size_t>(*m)]).substr(0, 2);
    // The slash is added even when a part is missing, so an unreadable material with grade 1 shows
    // as "/MQ".
    t += "/";
    if (const auto g = indiceSlot(slotGrau, 3))
        t += kGrau[*g];
    return t;
}

} // namespace

int fClasseMaterial(int codigo) { return codigo < 4 ? 3 : 4; }

// Both arguments index the tables unchecked: codigo must be 0 to 12 and grau 0 to 2.
std::string fTextoMaterial(int codigo, int grau)
{
    return std::string(kTextosMaterial[static_cast<std::size_t>(codigo)]).substr(0, 2) + "/" +
           std::string(kTextosGrau[static_cast<std::size_t>(grau)]).substr(0, 2);
}

std::optional<std::string> fPrevioMateriais()
{
    if (gDadosProjeto[182].empty())
        return std::nullopt;
    return entrada(182, 146) + " " + entrada(183, 147);
}

MateriaisPar fMateriaisDosSlots()
{
    MateriaisPar m;
    // A code outside the table falls back to the default, not to the nearest end: slot 182 holding
    // "13" gives 8, not 12.
    m.material1 = indiceSlot(182, 13).value_or(kMaterialPadrao);
    m.material2 = indiceSlot(183, 13).value_or(kMaterialPadrao);
    m.grau1 = indiceSlot(146, 3).value_or(kGrauPadrao);
    m.grau2 = indiceSlot(147, 3).value_or(kGrauPadrao);
    return m;
}

void sClassesMateriais()
{
    auto& e = gEntCap;
    e.gClasseMaterial = {static_cast<uint8_t>(fClasseMaterial(e.gMaterial[0])),
                         static_cast<uint8_t>(fClasseMaterial(e.gMaterial[1]))};
    gDadosAjuste.gMaterialCaixa = 3;
    // Their slots, as the backlash factors write them: the project file keeps
    // them and its opening reads them back.
    gDadosProjeto[107] = std::to_string(gDadosAjuste.gMaterialCaixa);
    gDadosProjeto[335] = std::to_string(e.gClasseMaterial[0]);
    gDadosProjeto[336] = std::to_string(e.gClasseMaterial[1]);
}

void sGravaMateriais(const MateriaisPar& m)
{
    auto& e = gEntCap;
    e.gMaterial = {static_cast<uint8_t>(m.material1), static_cast<uint8_t>(m.material2)};
    e.gGrauQualidade1 = static_cast<uint8_t>(m.grau1);
    e.gGrauQualidade2 = static_cast<uint8_t>(m.grau2);
    sClassesMateriais();
    gDadosProjeto[182] = std::to_string(m.material1);
    gDadosProjeto[183] = std::to_string(m.material2);
    gDadosProjeto[146] = std::to_string(m.grau1);
    gDadosProjeto[147] = std::to_string(m.grau2);
}

} // namespace zarv::loadcap
