// What a generated case may give otherwise, each entry with its reason: the
// tables are data, one file each (AdmittedDifferences.cpp: the program-wide
// values a reopened file may give otherwise than the live run, and those of
// a reopened analysis; AdmittedStops.cpp: the dialogs where a walk may end,
// and the known faults; InputsWithoutEffect.cpp: the inputs that change no
// sheet; GoneBackAdmissions.cpp: what a run gone back may hold otherwise
// than a walk forward, and what the moves back found and is not mended),
// and the walks ask them through the functions below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/GeneratorWalk.h"
#include "support/StepScripts.h"

namespace zarv::test::idaevolta {

using namespace zarv::test::roteiros;

// Program-wide values a reopened file may give otherwise than the live run,
// each with its reason.
struct Admitida {
    const char* modulo;  // null: every module; else the modules ("Angulos:4": its option 4 only), separated by blanks
    const char* nome;    // the value (a prefix of its name)
    const char* motivo;
    // The gone-back lists: only in the runs whose values it holds for (null: all).
    bool (*so)(const std::vector<double>& valores) = nullptr;
};
// Whether the value `nome` of a reopened case of `modulo`, option `opcao`,
// may differ (kDiferencasAdmitidas, and kAnaliseReaberta for "agm").
bool diferencaAdmitida(const std::string& modulo, int opcao, const std::string& nome);
// What a reopened analysis gives otherwise than the live one (kAnaliseReaberta).
bool analiseReabertaAdmitida(const std::string& nome);

// A dialog where a walk ends (kParadasConhecidas, kParadasAvisadas).
struct Parada {
    const char* modulo;
    int opcao;
    const char* janela;
    const char* falha;  // in kParadasAvisadas: the start of what the dialog names to change
};
// The walk of case t stopped where the dialog's own formulas cross its
// limits and it names what to change (kParadasAvisadas).
bool paradaAvisada(const Roteiro& t, const Corrida& c);
// The walk of case t stopped where a dialog warns it cannot work out the
// geometry, or at a stop of kParadasConhecidas.
bool paradaConhecida(const Roteiro& t, const std::string& parou);

// Known faults being mended on other branches, by module and option.
struct Conhecida {
    const char* modulo;
    int opcao;
    const char* falha;
};
extern const std::vector<Conhecida> kDiferencasConhecidas;
extern const std::vector<Conhecida> kRecusasConhecidas;
bool conhecida(const Conhecida* de, const Conhecida* ate, const Roteiro& t);
// A refusal of a file the steps wrote that stands in kRecusasEncontradas.
bool recusaEncontrada(const Roteiro& t, const std::string& motivo);

// Inputs of case t whose moving changes no sheet (kEntradasSemEfeito): for
// the case's module (every option an entry names), and for its option alone
// (an entry whose input counts through the limits of a later box left out).
bool semEfeitoListada(const Roteiro& t, const std::string& entrada);
bool semEfeitoListadaNaOpcao(const Roteiro& t, const std::string& entrada);

// A value a live run gone back may hold otherwise than a walk forward with
// its final values (kVoltasAdmitidas).
bool voltaAdmitida(const Roteiro& t, const std::string& nome, const std::vector<double>& valores);

// What the moves back found and is not mended yet, by the cases it is found
// in and by what fails (the start of its message); counted and printed, each
// with what is known of its cause. Once mended, its entry goes.
struct VoltaConhecida {
    // The cases: the start of their name (chaveDe), "jdr 3", "jdr 5 (variador".
    const char* chave;
    const char* falha;
    const char* motivo;
    // A row of one rule names what that rule leaves otherwise: the start of
    // every line the failure details ("gDadosProjeto[327]:"); any other line
    // is not that rule's. None: the details are not looked at.
    std::vector<std::string> campos = {};
    // ... and the cases where the rule acts, asked of the program as the
    // comparison leaves it (none: every case of the key).
    bool (*so)() = nullptr;
};
// The row of kVoltasConhecidas that knows the failure `oque` (its details
// `detalhe`, one difference a line) of the case whose key is `chave` (none:
// a failure).
const VoltaConhecida* voltaConhecida(const std::string& chave, const std::string& oque, const std::string& detalhe);
// Whether the run in hand has a tool tip radius "r. máx" ticked.
bool raioMaximoMarcado();

} // namespace zarv::test::idaevolta
