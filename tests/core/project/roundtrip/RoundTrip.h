// The generated round trips of every scripted module (the suites
// RoundTripGenerator, StepsGoneBack and SuggestionsWithinLimits): each case
// walks the steps of a module's option (tests/support/StepScripts.h, walked
// by tests/support/GeneratorWalk.h) with values drawn from each dialog's own
// limits and suggestion given the values before it (the lower limit, the
// upper limit, the suggestion or a seeded value between), computes the result
// window and prints the report; then Save, a program as at a fresh start,
// Open as the toolbar's Open does (prepareOpen, the commit and the module's
// restore), and the reopened result, sheet and program-wide values must be
// those of the live run; each step opened again (in the live program after
// Save, and after Open) shows the same limits, suggestion and previous value
// (tests/support/StepShows.h; differences only from its written list). A file
// the program wrote always opens. Every entered value counts: moving one
// value within its limits changes the sheet, the result window or a value
// the module sets. A failing case prints its option and values as a list
// `Replay` takes.
//
// This folder: this header and RoundTrip.cpp are the walk and its
// comparison (the fixture RoundTripGenerator: `idaEVolta`, `cadaValorConta`,
// `reabre`, `diferencas`) and the rows the families walk (`LinhaDoGerador`:
// one row a case key, module, option and variant); Admissions.h declares
// what a case may give otherwise, each with its reason, kept as data in
// AdmittedDifferences.cpp, AdmittedStops.cpp, InputsWithoutEffect.cpp and
// GoneBackAdmissions.cpp; each family's rows and its single cases stand in
// <Family>Test.cpp; StepsGoneBack.h is the fixture of the moves back through
// the data box (StepsGoneBackTest.cpp).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "support/StepShows.h"

namespace zarv::test::idaevolta {

using namespace zarv::test::roteiros;

// The lines, each indented, one a line.
std::string junta(const std::vector<std::string>& linhas);
// The case's name: module, option and, where the option has several, the variant.
std::string chaveDe(const Roteiro& t);
// Local runs at larger counts: ZARV_VEZES=n walks n times the cases of
// every generated round trip and "every entered value counts" check (the
// counts the variables of each family set too); ZARV_OPCOES="2 3 4" walks
// only the scripts of those options. Under the sanitizers fewer
// (casosDaAmostra).
std::uint64_t vezesLocais(std::uint64_t sementes);
std::uint64_t casosLocais(std::uint64_t sementes);
bool opcaoEscolhida(const Roteiro& t);
// A family's count of cases, or the count the environment variable sets
// for a local run (ZARV_CGC=150).
std::uint64_t contagem(const char* variavel, std::uint64_t padrao);
// The case as a list `Replay` takes.
std::string listaReplay(const Roteiro& t, const std::vector<double>& v);
// The first line where two sheets differ, as "live -> reopened".
std::string primeiraDiferenca(const std::string& a, const std::string& b);

class RoundTripGenerator : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    struct Resultado {
        bool abriu = true;
        std::string motivo;
        Corrida reaberta;
        // What each step's dialog shows reopened, in the live program after
        // Save and after Open (asked when `reabre` is given the live run).
        std::vector<Mostra> mostraViva, mostraReaberta;
    };

    // The files of the cases: in memory where the system offers it (each Save
    // waits for the disk), else in the test's folder.
    std::filesystem::path pasta();
    ~RoundTripGenerator() override;
    std::filesystem::path pasta_;

    // Save, a fresh program, Open and the module's restore, then the result
    // window and the sheet again.
    Resultado reabre(const Roteiro& t, const Corrida* viva = nullptr);

    // The generated round trips of `roteiros`, `sementes` cases of each:
    // reopen equals live.
    void idaEVolta(const std::vector<Roteiro>& roteiros, std::uint64_t sementes);
    // Every entered value counts, over `sementes` cases of each script (an
    // input is judged over all cases of its case key).
    void cadaValorConta(const std::vector<Roteiro>& roteiros, std::uint64_t sementes);
    // A case of given values (a replay list): walked to its end with each
    // value within its limits, saved, opened in a clean state, and the same
    // as the live run.
    void reabreComoViva(const Roteiro& t, const std::vector<double>& valores);
    void reabreOpcao7ComoViva(std::initializer_list<std::vector<double>> casos);

    // What the reopened run gives otherwise than the live one (sheet, result
    // window, program-wide values), but what Admissions.h admits.
    static std::vector<std::string> diferencas(const Roteiro& t, const Corrida& viva, const Corrida& reaberta);
};

// Every module's step scripts, by family.
struct Familia {
    const char* nome;
    std::vector<Roteiro> (*roteiros)();
};
extern const std::span<const Familia> kFamilias;

// A row of a generated family: the scripts of one case key (`chaveDe`:
// module, option and variant) of a family, walked as the family's check
// walks them, with the family's seeds. Its name in the test's name is the
// key ("jdr_5_variador_de_engrenagens_escalonadas"), so a failing row names
// its case and runs alone (--gtest_filter='*/jdr_5_*').
struct LinhaDoGerador {
    std::string familia;
    std::vector<Roteiro> (*roteiros)() = nullptr;
    std::string chave;
    // The family's scripts of this key, in the family's order.
    std::vector<Roteiro> casos() const;
};
// The rows of a family, one a case key in the order of its scripts.
std::vector<LinhaDoGerador> linhasDe(const char* familia, std::vector<Roteiro> (*roteiros)());
// The rows of every family of kFamilias (but `exceto`, where given).
std::vector<LinhaDoGerador> linhasDasFamilias(const char* exceto = nullptr);
// The row's name: its case key in letters, digits and underscores; the
// family's name before it where the family walks the scripts of another
// ("jdr_sistemas__jdr_3").
std::string nomeDaLinha(const ::testing::TestParamInfo<LinhaDoGerador>& info);
void PrintTo(const LinhaDoGerador& linha, std::ostream* os);

// The fixture of a family's rows (each family derives its own, so that its
// suite names it: RoundTripGenerator/DiametrosScripts.ReopenEqualsLive/Diametros_1).
class GeradorPorLinhas : public RoundTripGenerator, public ::testing::WithParamInterface<LinhaDoGerador> {
protected:
    std::vector<Roteiro> casosDaLinha() const { return GetParam().casos(); }
};

} // namespace zarv::test::idaevolta
