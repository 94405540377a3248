#pragma once
// A flat snapshot of every program-wide value (the members the generated
// member list gives, as test::fotografaEstado takes them), kept as bits and
// texts in visiting order, for generators that compare thousands of states:
// the names are built only for the values that differ. The project record's
// texts are compared without their "written by this calculation" mark (an
// opened file writes every record).
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "core/state/ProgramState.h"
#include "core/state/SolucaoVariador.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"

#include "CamposEstado.inc"

namespace zarv::test {

class FotoPlana {
public:
    static FotoPlana tira()
    {
        // Made as large as the last one at once: grown value by value, the
        // tens of thousands of values already taken were moved again at
        // every growth (half of a generator's time).
        thread_local std::size_t folhas = 0, nos = 0;
        FotoPlana f;
        f.folhas_.reserve(folhas);
        f.nos_.reserve(nos);
        visitaGlobais([&](const char* nome, const auto& v) { f.grava(-1, nome, -1, v); });
        folhas = std::max(folhas, f.folhas_.size());
        nos = std::max(nos, f.nos_.size());
        return f;
    }

    // Whether the program-wide values are still those of the snapshot,
    // compared in place (nothing built: for generators that check the work
    // in hand after thousands of cases; `diferencas` then names them).
    bool emVigor() const
    {
        std::size_t i = 0;
        bool igual = true;
        visitaGlobais([&](const char*, const auto& v) { igual = igual && confere(i, v); });
        return igual && i == folhas_.size();
    }

    // "name: before -> after" for each value that differs (or whose place differs).
    std::vector<std::string> diferencas(const FotoPlana& depois) const
    {
        std::vector<std::string> d;
        const std::size_t n = std::min(folhas_.size(), depois.folhas_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const Folha& a = folhas_[i];
            const Folha& b = depois.folhas_[i];
            if (a.bits != b.bits || a.texto != b.texto || a.tipo != b.tipo) {
                const std::string na = nome(a.no), nb = depois.nome(b.no);
                d.push_back(nb + ": " + texto(a) + " -> " + depois.texto(b) + (na == nb ? "" : " (at " + na + ")"));
            }
        }
        if (folhas_.size() != depois.folhas_.size())
            d.push_back("the number of values: " + std::to_string(folhas_.size()) + " -> " +
                        std::to_string(depois.folhas_.size()));
        return d;
    }

    std::string nome(int no) const
    {
        std::string s;
        for (int k = no; k >= 0; k = nos_[static_cast<std::size_t>(k)].pai) {
            const No& x = nos_[static_cast<std::size_t>(k)];
            s = (x.campo ? (x.pai >= 0 ? std::string(".") : std::string()) + x.campo
                         : "[" + std::to_string(x.indice) + "]") +
                s;
        }
        return s;
    }

private:
    struct No {
        int pai;
        const char* campo;  // null: an element `indice` of a sequence
        long indice;
    };
    enum class Tipo : uint8_t { Inteiro, Float, Double, Texto };
    struct Folha {
        int no;
        Tipo tipo;
        uint64_t bits;
        std::string texto;
    };
    std::vector<No> nos_;
    std::vector<Folha> folhas_;

    template <class T> struct Sequencia : std::false_type {};
    template <class T, std::size_t N> struct Sequencia<std::array<T, N>> : std::true_type {};
    template <class T, class A> struct Sequencia<std::vector<T, A>> : std::true_type {};

    int no(int pai, const char* campo, long indice)
    {
        nos_.push_back({pai, campo, indice});
        return static_cast<int>(nos_.size() - 1);
    }

    template <class T> void grava(int pai, const char* campo, long indice, const T& v)
    {
        const int k = no(pai, campo, indice);
        if constexpr (std::is_same_v<T, float>) {
            folhas_.push_back({k, Tipo::Float, std::bit_cast<uint32_t>(v), {}});
        } else if constexpr (std::is_same_v<T, double>) {
            folhas_.push_back({k, Tipo::Double, std::bit_cast<uint64_t>(v), {}});
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            folhas_.push_back({k, Tipo::Inteiro, static_cast<uint64_t>(static_cast<long long>(v)), {}});
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, TextoProjeto>) {
            folhas_.push_back({k, Tipo::Texto, 0, static_cast<const std::string&>(v)});
        } else if constexpr (Sequencia<T>::value) {
            folhas_.push_back({k, Tipo::Inteiro, v.size(), {}});
            for (std::size_t i = 0; i < v.size(); ++i)
                grava(k, nullptr, static_cast<long>(i), v[i]);
        } else {
            visitaCampos(v, [&](const char* c, const auto& m) { grava(k, c, -1, m); });
        }
    }

    template <class T> bool confere(std::size_t& i, const T& v) const
    {
        constexpr bool folha = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                               std::is_same_v<T, TextoProjeto> || Sequencia<T>::value;
        if (folhas_.empty() || (folha && i >= folhas_.size()))
            return false;
        const Folha& f = folhas_[folha ? i++ : 0];
        if constexpr (std::is_same_v<T, float>) {
            return f.tipo == Tipo::Float && f.bits == std::bit_cast<uint32_t>(v);
        } else if constexpr (std::is_same_v<T, double>) {
            return f.tipo == Tipo::Double && f.bits == std::bit_cast<uint64_t>(v);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return f.tipo == Tipo::Inteiro && f.bits == static_cast<uint64_t>(static_cast<long long>(v));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, TextoProjeto>) {
            return f.tipo == Tipo::Texto && f.texto == static_cast<const std::string&>(v);
        } else if constexpr (Sequencia<T>::value) {
            if (f.tipo != Tipo::Inteiro || f.bits != v.size())
                return false;
            for (std::size_t k = 0; k < v.size(); ++k)
                if (!confere(i, v[k]))
                    return false;
            return true;
        } else {
            bool igual = true;
            visitaCampos(v, [&](const char*, const auto& m) { igual = igual && confere(i, m); });
            return igual;
        }
    }

    static std::string numero(const char* formato, double v)
    {
        char b[40];
        std::snprintf(b, sizeof b, formato, v);
        return b;
    }

    std::string texto(const Folha& f) const
    {
        switch (f.tipo) {
        case Tipo::Texto: return '"' + f.texto + '"';
        case Tipo::Float: return numero("%.9g", std::bit_cast<float>(static_cast<uint32_t>(f.bits)));
        case Tipo::Double: return numero("%.17g", std::bit_cast<double>(f.bits));
        case Tipo::Inteiro: return std::to_string(static_cast<long long>(f.bits));
        }
        return {};
    }
};

} // namespace zarv::test
