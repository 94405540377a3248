#include "core/project/FileValuesScope.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/math/PairDiameters.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleFormats.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/RestoreFrame.h"
#include "core/project/SlotTable.h"
#include "core/workflow/DialogFrame.h"

namespace zarv::project {

// An opened file starts from the start values: nothing of the work before it
// (a tip diameter kept for the next run, a flag, a computed value) reaches the
// file's results. The folders and setup lines, the window layout and the
// session's help topic, report identification and open-calculation flag stay.
namespace {

template <class Guarda>
void comValoresDoArquivo(const ProjectSlots& slots, Guarda&& guarda)
{
    resetCalculationState();
    gDadosProjeto = slots;
    guarda();
    gGeo.gRackInclinado = fRackInclinado(gGeo.gDentesCremalheiraRetos);
}

} // namespace

void setFileValues(const ProjectSlots& slots)
{
    comValoresDoArquivo(slots, [&] {
        for (const SlotRow& row : slotTable())
            if (auto value = convertSlotText(row.kind, slots[static_cast<std::size_t>(row.slot)]))
                storeSlotValue(row.target(), *value);
    });
}

void setFileValues(const ProjectSlots& slots, const std::vector<std::pair<const SlotRow*, SlotValue>>& converted)
{
    comValoresDoArquivo(slots, [&] {
        for (const auto& [row, value] : converted)
            storeSlotValue(row->target(), value);
    });
}

FileValuesScope::FileValuesScope(const ProjectSlots& slots)
    : geo_(gGeo), perfil_(gPerfilRef), entCap_(gEntCap), resCap_(gResCap), resGer_(gResGer), tol_(gDadosTol),
      ajuste_(gDadosAjuste), jogo_(gDadosJogo), tempo_(gDadosTempo), des_(gDadosDes), inv_(gDadosInv),
      opcoes_(gOpcoes), unidades_(gUnidAng), layout_(gLayoutJan), pastas_(gPastas), estado_(gEstado), aux_(gAux),
      modulo_(gModulo), moduloAnterior_(gModuloAnterior), projeto_(gDadosProjeto), dxf_(gLinhasDxf)
{
    setFileValues(slots);
}

FileValuesScope::~FileValuesScope()
{
    gGeo = geo_;
    gPerfilRef = perfil_;
    gEntCap = entCap_;
    gResCap = resCap_;
    gResGer = resGer_;
    gDadosTol = tol_;
    gDadosAjuste = ajuste_;
    gDadosJogo = jogo_;
    gDadosTempo = tempo_;
    gDadosDes = des_;
    gDadosInv = inv_;
    gOpcoes = opcoes_;
    gUnidAng = unidades_;
    gLayoutJan = layout_;
    gPastas = pastas_;
    gEstado = estado_;
    gAux = aux_;
    gModulo = modulo_;
    gModuloAnterior = moduloAnterior_;
    gDadosProjeto = projeto_;
    gLinhasDxf = dxf_;
}

namespace {

// "registro 3", "registros 1, 2 e 5": the records of the module's file type
// that hold the slots.
std::string registrosDe(std::string_view moduleKey, std::initializer_list<int> origem)
{
    std::vector<int> registros;
    if (const FileType* tipo = fileTypeOfModule(moduleKey))
        for (int slot : origem) {
            const auto& lista = tipo->records;
            const auto at = std::find(lista.rbegin(), lista.rend(), slot);
            if (at != lista.rend())
                registros.push_back(static_cast<int>(lista.rend() - at));
        }
    std::sort(registros.begin(), registros.end());
    registros.erase(std::unique(registros.begin(), registros.end()), registros.end());
    std::string texto = registros.size() == 1 ? "registro " : "registros ";
    for (std::size_t i = 0; i < registros.size(); ++i) {
        if (i > 0)
            texto += i + 1 == registros.size() ? " e " : ", ";
        texto += std::to_string(registros[i]);
    }
    return texto;
}

} // namespace

bool recusaLimitesCruzados(int slot, std::string_view moduleKey, std::initializer_list<int> origem,
                           const std::string& inferior, const std::string& superior)
{
    return recusaValor(slot, "não pode ser aceito: os valores dos " + registrosDe(moduleKey, origem) +
                                 " não deixam nenhum valor admissível (limite inferior " + inferior +
                                 " acima do superior " + superior + ")");
}

bool recusaSemValorAdmissivel(int slot, std::string_view moduleKey, std::initializer_list<int> origem)
{
    return recusaPelosRegistros(slot, moduleKey, origem, "nenhum valor admissível");
}

bool recusaPelosRegistros(int slot, std::string_view moduleKey, std::initializer_list<int> origem,
                          const std::string& naoDeixam)
{
    return recusaValor(slot, "não pode ser aceito: os valores dos " + registrosDe(moduleKey, origem) +
                                 " não deixam " + naoDeixam);
}

bool recusaSemRaiz(int slot, std::string_view moduleKey, std::initializer_list<int> origem)
{
    return recusaPelosRegistros(slot, moduleKey, origem,
                                "nenhum diâmetro de pé acima de 0: não é possível calcular essa geometria");
}

bool dentroDaCaixa(const ProjectSlots& slots, int slot, const std::string& inferior, const std::string& superior,
                   std::string_view moduleKey, std::initializer_list<int> origem)
{
    const std::string& valor = slots[static_cast<std::size_t>(slot)];
    const double de = num::parseNumber(inferior), ate = num::parseNumber(superior);
    if (!std::isfinite(de) || !std::isfinite(ate) || de > ate)
        return recusaLimitesCruzados(slot, moduleKey, origem, inferior, superior);
    if (valorNaCaixa(valor, inferior, superior))
        return true;
    return recusaValor(slot, "deve estar entre " + inferior + " e " + superior);
}

bool valorNaCaixa(const std::string& valor, const std::string& inferior, const std::string& superior)
{
    // The record holds the single the dialog stored, written in its shortest
    // text: 49093.129 typed at the upper limit 49093.129 is kept as
    // "49093.13", the same single. The value is compared as that single.
    const double de = num::parseNumber(inferior), ate = num::parseNumber(superior);
    const double v = valor.empty() ? std::nan("") : num::parseNumber(valor);
    return std::isfinite(v) && (dialogs::withinDisplayedLimits(inferior, superior, valor) ||
                                (static_cast<float>(de) <= static_cast<float>(v) &&
                                 static_cast<float>(v) <= static_cast<float>(ate)));
}

// An angle (radians in the slot) within the limits its angle box shows in
// the format the file keeps for it, compared as the box compares them.
bool anguloNaCaixa(const ProjectSlots& slots, int slot, int formato, const dialogs::AngleLimits& l,
                   std::string_view modulo, std::initializer_list<int> origem)
{
    const dialogs::AngleLimitTexts t = dialogs::limitTexts(l, formato);
    if (!(l.lowerDegrees <= l.upperDegrees))
        return recusaLimitesCruzados(slot, modulo, origem, t.lower, t.upper);
    const double v = slotNumero(slots, slot);
    if (std::isfinite(v) &&
        dialogs::angleWithinLimits(dialogs::angleTextFromRadians(v, formato), t.lower, t.upper, formato))
        return true;
    // The record holds the single the box stored: 69.99999 degrees typed at
    // the upper limit is kept as "1.2217304" radians, which reads back as
    // 70.00000. Compared as that single, as the other boxes' values are.
    const std::optional<double> de = dialogs::angleOfText(t.lower, formato);
    const std::optional<double> ate = dialogs::angleOfText(t.upper, formato);
    if (std::isfinite(v) && de && ate && static_cast<float>(*de) <= static_cast<float>(v) &&
        static_cast<float>(v) <= static_cast<float>(*ate))
        return true;
    return recusaValor(slot, "deve estar entre " + t.lower + " e " + t.upper + " (em radianos no arquivo)");
}

} // namespace zarv::project
