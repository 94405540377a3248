/*
 * Finds sets of four wheels whose ratio z1/z2 * z3/z4 lies within a limit of a wanted ratio u,
 * using nested loops. A candidate must pass the error limit, the stock of wheels, the duplicate
 * test and the two sum rules, in that order, before it joins the list. The caller's control object
 * is told of progress and can stop the scan between values of z1.
 */
#pragma once
// The change-gear search as it was first written: a scan over z1, z2, z3 and
// z4, each from the smallest wheel (105-131 s a pass with every wheel of 1 to
// 400). Kept here only as the reference the tests and the benchmark compare
// machining::sPesquisaJogoRodas with: the same sets in the same order.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/machining/ChangeGears.h"

namespace zarv::test {

namespace varredura {

using machining::ControlePesquisa;
using machining::JogoRodas;
using machining::Quantidades;
using machining::RegrasSoma;

// A limit m of 0 switches the rule off; an unknown rule number refuses every sum.
inline bool regraAceita(int soma, int16_t m, uint8_t regra)
{
    if (m == 0)
        return true;
    switch (regra) {
    case 0: return soma == m;
    case 1: return soma < m;
    case 2: return soma > m;
    default: return false;
    }
}

// Swapping z1 with z3, z2 with z4, or both leaves the ratio unchanged, so such a set counts as
// already found. The identical order needs no test, since the loops reach each combination once.
inline bool duplicado(const std::vector<JogoRodas>& jogos, int z1, int z2, int z3, int z4)
{
    for (const JogoRodas& j : jogos) {
        if ((j.z1 == z1 && j.z2 == z4 && j.z3 == z3 && j.z4 == z2) ||
            (j.z1 == z3 && j.z2 == z2 && j.z3 == z1 && j.z4 == z4) ||
            (j.z1 == z3 && j.z2 == z4 && j.z3 == z1 && j.z4 == z2))
            return true;
    }
    return false;
}

// The set 20, 40, 20, 60 needs two wheels of 20, so q[20] = 1 refuses it.
inline bool quantidadesBastam(const Quantidades& q, int z1, int z2, int z3, int z4)
{
    const int z[4] = {z1, z2, z3, z4};
    for (int i = 0; i < 4; ++i) {
        int n = 0;
        for (int k = 0; k < 4; ++k)
            n += z[k] == z[i];
        if (q[static_cast<std::size_t>(z[i])] < n)
            return false;
    }
    return true;
}

inline bool parado(const ControlePesquisa& c) { return c.parar && c.parar->load(); }

// Returns false only when stopped, with the sets found so far left in jogos; an empty range or a
// full list returns true.
inline bool pesquisaJogoRodasVarredura(double u, int zmin, int zmax, const Quantidades& quantidades,
                                       const RegrasSoma& regras, float limite, int maxJogos,
                                       std::vector<JogoRodas>& jogos, const ControlePesquisa& controle)
{
    jogos.clear();
    // Tooth numbers of a wheel list lie within 6 to 400; anything outside has no wheel.
    zmin = std::max(zmin, 6);
    zmax = std::min(zmax, 400);
    if (!std::isfinite(u) || zmin > zmax || maxJogos < 1)
        return true;
    jogos.reserve(static_cast<std::size_t>(maxJogos));
    // With zmin 20 and u 4 this is floor(20 * 2) = 40, where z1 and z3 both start; for u below 1
    // it stays at zmin.
    const int s0 = std::max(zmin, static_cast<int>(std::floor(zmin * std::sqrt(u))));
    for (int z1 = s0; z1 <= zmax; ++z1) {
        if (controle.passo)
            controle.passo(z1, zmin, zmax);
        if (parado(controle))
            return false;
        if (quantidades[static_cast<std::size_t>(z1)] < 1)
            continue;  // no set can hold a wheel the shop does not own
        for (int z2 = zmin; z2 <= zmax; ++z2) {
            if (quantidades[static_cast<std::size_t>(z2)] < 1)
                continue;
            const double r12 = static_cast<double>(z1) / z2;
            for (int z3 = s0; z3 <= zmax; ++z3) {
                if (quantidades[static_cast<std::size_t>(z3)] < 1)
                    continue;
                float anterior = 30000.0f;
                for (int z4 = zmin; z4 <= zmax; ++z4) {
                    const double razao = r12 * z3 / z4;
                    const float erro = static_cast<float>(std::fabs(u - razao));
                    // The ratio falls as z4 grows, so the error shrinks and then rises; once it
                    // rises, no later z4 can do better. Unowned z4 wheels still take part here and
                    // are refused below.
                    if (erro > anterior)
                        break;
                    anterior = erro;
                    if (!(erro < limite))
                        continue;
                    if (!quantidadesBastam(quantidades, z1, z2, z3, z4))
                        continue;
                    if (!jogos.empty() && duplicado(jogos, z1, z2, z3, z4))
                        continue;
                    if (!regraAceita(z1 + z2, regras.m12, regras.regra12) ||
                        !regraAceita(z3 + z4, regras.m34, regras.regra34))
                        continue;
                    JogoRodas j;
                    j.z1 = static_cast<int16_t>(z1);
                    j.z2 = static_cast<int16_t>(z2);
                    j.z3 = static_cast<int16_t>(z3);
                    j.z4 = static_cast<int16_t>(z4);
                    // Kept in double, while the limit was tested on the error rounded to float.
                    j.erro = std::fabs(static_cast<double>(z1) / z2 * z3 / z4 - u);
                    jogos.push_back(j);
                    if (controle.encontrado)
                        controle.encontrado(static_cast<int>(jogos.size()));
                    if (static_cast<int>(jogos.size()) >= maxJogos)
                        return true;
                }
            }
        }
    }
    return true;
}

} // namespace varredura

using varredura::pesquisaJogoRodasVarredura;

} // namespace zarv::test
