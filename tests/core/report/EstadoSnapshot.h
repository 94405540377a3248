#pragma once
// A snapshot of the whole program-wide state, member by member, to show that
// printing a report leaves the calculation as it was. Every member of every
// record (the generated member list follows the state headers), the module
// keys, the project record and the DXF buffer are in it, and the saved values
// once more by the slot table's names.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/platform/WindowService.h"
#include "core/project/SlotTable.h"
#include "core/state/ProgramState.h"
#include "core/state/SolucaoVariador.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"

#include "CamposEstado.inc"

namespace zarv::test {

using FotoEstado = std::map<std::string, std::string>;

namespace estado_detalhe {

template <class T> struct EhSequencia : std::false_type {};
template <class T, std::size_t N> struct EhSequencia<std::array<T, N>> : std::true_type {};
template <class T, class A> struct EhSequencia<std::vector<T, A>> : std::true_type {};

template <class T> void grava(FotoEstado& e, const std::string& nome, const T& v);

template <class T> std::string textoNumero(T v)
{
    std::ostringstream s;
    if constexpr (std::is_floating_point_v<T>) {
        s.precision(17);
        s << v;
        if (!std::isnan(v)) s << " [" << std::hex << std::bit_cast<std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>(v) << ']';
    } else {
        s << static_cast<long long>(v);
    }
    return s.str();
}

template <class T> void grava(FotoEstado& e, const std::string& nome, const T& v)
{
    if constexpr (std::is_arithmetic_v<T>) {
        e[nome] = textoNumero(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        e[nome] = '"' + v + '"';
    } else if constexpr (std::is_same_v<T, TextoProjeto>) {
        // A slot of the project record: its text and whether this calculation wrote it.
        e[nome] = '"' + static_cast<const std::string&>(v) + (v.escrito() ? "\" written" : "\"");
    } else if constexpr (EhSequencia<T>::value) {
        e[nome + ".size"] = std::to_string(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            grava(e, nome + "[" + std::to_string(i) + "]", v[i]);
    } else {
        visitaCampos(v, [&](const char* campo, const auto& m) { grava(e, nome + "." + campo, m); });
    }
}

} // namespace estado_detalhe

// Every program-wide value by its name ("gGeo.gEspessura1", "gDadosTol.gTolEspessura[0]",
// "slot 312 gAfastamentoSup").
inline FotoEstado fotografaEstado()
{
    FotoEstado e;
    visitaGlobais([&](const char* nome, const auto& v) { estado_detalhe::grava(e, nome, v); });
    for (const auto& row : project::slotTable())
        e["slot " + std::to_string(row.slot) + " " + row.name] = project::slotTextOf(row);
    return e;
}

// The report window's own settings, which the print command keeps by design:
// the last sheet or magnification typed in txtUltimaPg, the end of the
// pattern and diagram windows' print requests, and the sheet counts of the gear-train
// tables (counted from the table as the report window counts them when it
// opens, to hold txtUltimaPg within them).
inline bool ehAjusteDaImpressao(const std::string& nome)
{
    static const char* const kProprios[] = {"gEstado.gUltimaPagina",    "gEstado.gAmpliacaoDes",
                                            "gEstado.gAmpliacaoInv",    "gEstado.gImprimePadraoEv",
                                            "gEstado.gImprimeDiagrama",
                                            "gTabelas.gPaginasJDR",     "gTabelas.gPaginasDivisao",
                                            "gTabelas.gPaginasDiferencial"};
    for (const char* k : kProprios)
        if (nome == k) return true;
    return false;
}

// What differs between two snapshots, one line per value: name, before, after.
inline std::vector<std::string> diferencasEstado(const FotoEstado& antes, const FotoEstado& depois)
{
    std::vector<std::string> d;
    for (const auto& [nome, valor] : depois) {
        if (ehAjusteDaImpressao(nome)) continue;
        const auto it = antes.find(nome);
        if (it == antes.end())
            d.push_back(nome + ": (none) -> " + valor);
        else if (it->second != valor)
            d.push_back(nome + ": " + it->second + " -> " + valor);
    }
    for (const auto& [nome, valor] : antes)
        if (!depois.contains(nome) && !ehAjusteDaImpressao(nome)) d.push_back(nome + ": " + valor + " -> (none)");
    return d;
}

inline std::string juntaLinhas(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const auto& l : linhas) s += "  " + l + "\n";
    return s;
}

// The tolerance results the fit and deviation sheets print, computed as the
// tolerance window's opening computes them when the print finds the window
// not opened (the print command does the same before those sheets).
inline void abreResultadosTolerancia()
{
    if (!platform::windows().isLoaded("frmResultTol") && !fForaDasTabelasTolerancia()) sAbreResultTol();
}

// Runs a print and fails, naming every value it changed, when the print
// changed the program-wide state; gives back what the print gave.
template <class F> decltype(auto) semMudarEstado(const std::string& caso, F&& imprimir)
{
    struct Verifica {
        const std::string& caso;
        FotoEstado antes = fotografaEstado();
        ~Verifica()
        {
            const auto d = diferencasEstado(antes, fotografaEstado());
            EXPECT_TRUE(d.empty()) << "printing (" << caso << ") changed the program-wide state:\n" << juntaLinhas(d);
        }
    } verifica{caso};
    return imprimir();
}

} // namespace zarv::test
