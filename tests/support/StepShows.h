#pragma once
// What each step's dialog shows when the user opens it again from the data
// box: for every value, the limits and the suggestion (the step script's
// offer, the same core functions the dialog calls) given the values typed in
// that step, and the previous value its "Pré&vio" button offers. The round-
// trip generator asks them in the live program after Save and again after
// Open: a reopened dialog must show what the live one showed.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "support/StepScripts.h"

namespace zarv::test::roteiros {

// One thing a dialog shows: "frmZ.z1 limites" and its text.
struct Mostra {
    std::size_t passo = 0;  // the step's place in its script
    std::string nome;       // "janela.valor o quê"
    std::string texto;
};

// Every step of the script asked in turn (each step's router selector set
// first, as the data box's step button does), with the values the case typed
// (`valores`, step j's values starting at `inicios[j]`). The program's values
// are left as they were.
std::vector<Mostra> mostrasDosPassos(const Roteiro& t, const std::vector<double>& valores,
                                     const std::vector<std::size_t>& inicios);

// A case walked again with its values (a replay list of the round-trip
// generator): the module's start, then each step's selector and OK with the
// values given, a value counted as the suggestion where it equals the
// suggestion shown. Gives where each step's values start; stops (fewer
// starts than steps) where a step shows no limits or the values run out.
std::vector<std::size_t> andaComValores(const Roteiro& t, const std::vector<double>& valores);

// Whether what the dialog shows for `nome` ("frmZ.z1 limites") may differ
// after Open in module t, from a written list with the reason of each entry.
bool mostraAdmitida(const Roteiro& t, const std::string& nome);

// "step k name: live -> reopened" for each thing shown otherwise after Open,
// except those `admitida(janelaValor)` allows.
template <class Admitida>
std::vector<std::string> diferencasMostradas(const std::vector<Mostra>& viva, const std::vector<Mostra>& reaberta,
                                             Admitida admitida)
{
    std::vector<std::string> d;
    const std::size_t n = std::min(viva.size(), reaberta.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Mostra& a = viva[i];
        const Mostra& b = reaberta[i];
        if (a.nome != b.nome) {
            d.push_back("passo " + std::to_string(a.passo + 1) + ": mostra " + a.nome + " -> " + b.nome);
            return d;  // the rest no longer lines up
        }
        if (a.texto != b.texto && !admitida(a.nome))
            d.push_back("passo " + std::to_string(a.passo + 1) + " " + a.nome + ": " + a.texto + " -> " + b.texto);
    }
    if (viva.size() != reaberta.size())
        d.push_back("o número de coisas mostradas: " + std::to_string(viva.size()) + " -> " +
                    std::to_string(reaberta.size()));
    return d;
}

} // namespace zarv::test::roteiros
