#pragma once
// The two-stage ratio search as it was first written: every fraction z3/z4 of
// the range built and sorted before the first consultation of the caller (a
// bucket sort on the bits of the single-precision value, two lists of 32 MB at
// the widest range), then the first stages that some second stage completes,
// then the scan. Kept here only as the reference that the tests and the
// benchmark compare trains::fPesquisaDoisEstagios with: the same sets in the
// same order.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "core/trains/RatioSearch.h"

namespace zarv::test::referencia {

using trains::FaixaDentes;
using trains::JogoRodas;
using trains::Pesquisa;
using trains::Prossegue;

// The ratio of a set, in the order of the operations of the search.
inline double razao(int z1, int z2, int z3, int z4) { return ((static_cast<double>(z1) / z2) * z3) / z4; }

inline bool continua(const Prossegue& p, int z1) { return !p || p(z1); }

// A set found before with the same wheels: driven wheels exchanged, driving
// wheels exchanged, or the stages exchanged (all three give the same ratio).
inline bool repetido(const std::vector<JogoRodas>& achados, int z1, int z2, int z3, int z4)
{
    for (const JogoRodas& k : achados) {
        if ((z1 == k.z1 && z2 == k.z4 && z3 == k.z3 && z4 == k.z2) ||
            (z1 == k.z3 && z2 == k.z2 && z3 == k.z1 && z4 == k.z4) ||
            (z1 == k.z3 && z2 == k.z4 && z3 == k.z1 && z4 == k.z2))
            return true;
    }
    return false;
}

// Every fraction z3/z4 of the range (with z3 + z4 = soma when soma is not 0),
// sorted by its value, so that the second stages that complete a first stage
// are found by their value instead of by a scan of the whole range. The sort is
// a bucket sort on the leading bits of the single-precision value (which order
// positive numbers as their values do); the buckets also index the list.
struct Fracao {
    float valor;
    int16_t z3, z4;
};

class Fracoes {
public:
    Fracoes(FaixaDentes f, int soma)
    {
        std::vector<Fracao> todas;
        const int n = f.zmax - f.zmin + 1;
        todas.reserve(soma ? static_cast<size_t>(n) : static_cast<size_t>(n) * n);
        auto junta = [&](int z3, int z4) {
            todas.push_back({static_cast<float>(static_cast<double>(z3) / z4), static_cast<int16_t>(z3),
                             static_cast<int16_t>(z4)});
        };
        for (int z3 = f.zmin; z3 <= f.zmax; ++z3) {
            if (soma) {
                if (soma - z3 >= f.zmin && soma - z3 <= f.zmax)
                    junta(z3, soma - z3);
                continue;
            }
            for (int z4 = f.zmin; z4 <= f.zmax; ++z4)
                junta(z3, z4);
        }
        base_ = chave(static_cast<float>(static_cast<double>(f.zmin) / f.zmax));
        const uint32_t topo = chave(static_cast<float>(static_cast<double>(f.zmax) / f.zmin));
        inicio_.assign(static_cast<size_t>(topo - base_) + 2, 0);
        for (const Fracao& x : todas)
            ++inicio_[balde(x.valor) + 1];
        for (size_t i = 1; i < inicio_.size(); ++i)
            inicio_[i] += inicio_[i - 1];
        lista_.resize(todas.size());
        std::vector<uint32_t> proximo(inicio_.begin(), inicio_.end() - 1);
        for (const Fracao& x : todas)
            lista_[proximo[balde(x.valor)]++] = x;
        for (size_t b = 0; b + 1 < inicio_.size(); ++b)
            if (inicio_[b + 1] - inicio_[b] > 1)
                std::sort(lista_.begin() + inicio_[b], lista_.begin() + inicio_[b + 1],
                          [](const Fracao& a, const Fracao& c) { return a.valor < c.valor; });
    }

    // The first fraction not below v.
    std::vector<Fracao>::const_iterator aPartirDe(double v) const
    {
        if (!(v > 0))
            return lista_.begin();
        const float fv = static_cast<float>(v);
        const uint32_t k = chave(fv);
        if (k < base_)
            return lista_.begin();
        const size_t b = k - base_;
        if (b + 1 >= inicio_.size())
            return lista_.end();
        auto it = lista_.begin() + inicio_[b];
        while (it != lista_.end() && it->valor < v)
            ++it;
        return it;
    }
    std::vector<Fracao>::const_iterator fim() const { return lista_.end(); }
    const std::vector<Fracao>& lista() const { return lista_; }

private:
    static constexpr int kDeslocamento = 8;  // 15 bits of mantissa per bucket
    static uint32_t chave(float v)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return bits >> kDeslocamento;
    }
    size_t balde(float v) const { return chave(v) - base_; }

    uint32_t base_ = 0;
    std::vector<uint32_t> inicio_;
    std::vector<Fracao> lista_;
};

inline Pesquisa fPesquisaDoisEstagios(double u, FaixaDentes f, float erroAdm, int maxResultados, int condZ12,
                                      int condZ34, const Prossegue& prossegue = {})
{
    Pesquisa p;
    const double bound = erroAdm;
    const Fracoes segundo(f, condZ34);
    const double rmin = static_cast<double>(f.zmin) / f.zmax;
    const double rmax = static_cast<double>(f.zmax) / f.zmin;
    struct Candidato {
        int16_t z3, z4;
        double e;
    };
    std::vector<Candidato> candidatos;
    // The value window of the second stages for y = z2 / z1, widened by four
    // units in the last place of a single beyond the bound.
    auto janelaDe = [&](double y) {  // y = z2 / z1
        return std::pair{(u - bound) * y * (1 - 2.5e-7), (u + bound) * y * (1 + 2.5e-7)};
    };
    // Without a condition on the second stage, the first stages that some
    // second stage may complete are marked beforehand in one pass over the
    // sorted fractions: read as z2/z1 they ask for windows that move up the
    // same list, so one pointer serves them all.
    const int n = f.zmax - f.zmin + 1;
    std::vector<bool> possivel;
    if (!condZ34) {
        possivel.assign(static_cast<size_t>(n) * n, false);
        const auto& l = segundo.lista();
        size_t p = 0;
        for (const Fracao& y : l) {
            const auto [lo, hi] = janelaDe(static_cast<double>(y.z3) / y.z4);
            while (p < l.size() && l[p].valor < lo)
                ++p;
            if (p < l.size() && l[p].valor <= hi)
                possivel[static_cast<size_t>(y.z4 - f.zmin) * n + static_cast<size_t>(y.z3 - f.zmin)] = true;
        }
    }
    for (int z1 = f.zmin; z1 <= f.zmax; ++z1) {
        if (!continua(prossegue, z1)) {
            p.interrompida = true;
            return p;
        }
        int z2de = f.zmin, z2ate = f.zmax;
        if (condZ12) {
            z2de = std::max(z2de, condZ12 - z1);
            z2ate = std::min(z2ate, condZ12 - z1);
        }
        for (int z2 = z2de; z2 <= z2ate; ++z2) {
            if (!possivel.empty() &&
                !possivel[static_cast<size_t>(z1 - f.zmin) * n + static_cast<size_t>(z2 - f.zmin)])
                continue;
            const double q = static_cast<double>(z1) / z2;
            // No second stage of the range brings this first stage to u.
            if (q * rmax < u - bound - 1e-9 * u || q * rmin > u + bound + 1e-9 * u)
                continue;
            // The second stages whose ratio lies near (u -+ bound) / q, with a
            // margin beyond the single-precision value of each fraction; each
            // is then judged by the ratio of the whole set.
            const auto [lo, hi] = janelaDe(static_cast<double>(z2) / z1);
            candidatos.clear();
            for (auto it = segundo.aPartirDe(lo); it != segundo.fim() && it->valor <= hi; ++it) {
                const double e = std::abs(razao(z1, z2, it->z3, it->z4) - u);
                if (e < bound)
                    candidatos.push_back({it->z3, it->z4, e});
            }
            if (candidatos.empty())
                continue;
            // In the order of the scan: z3, then z4, ascending.
            std::sort(candidatos.begin(), candidatos.end(), [](const Candidato& a, const Candidato& b) {
                return a.z3 != b.z3 ? a.z3 < b.z3 : a.z4 < b.z4;
            });
            for (const Candidato& c : candidatos) {
                if (repetido(p.jogos, z1, z2, c.z3, c.z4))
                    continue;
                p.jogos.push_back({static_cast<int16_t>(z1), static_cast<int16_t>(z2), c.z3, c.z4, c.e});
                if (static_cast<int>(p.jogos.size()) >= maxResultados) {
                    p.cheia = true;
                    return p;
                }
            }
        }
    }
    return p;
}

} // namespace zarv::test::referencia
