#pragma once
// The damage of a project file's records and its check, shared by the tests
// of the valid seeds and of the files the generator writes
// (DamagedRecordsTest.cpp, DamagedGeneratedTest.cpp): each numeric record
// at ten times its value, a tenth, the negative, just past each limit its
// dialog shows (the module's step script replayed on the file, never the
// opening check), NaN and a text. A damaged file is either refused, naming
// the damaged record, a later one or one it depends on, with its limits in
// order; or it opens, and the step script replayed on its values finds each
// within the limits its dialog would show given the values before it. The
// work in hand is unchanged either way.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectRecords.h"
#include "support/StepScripts.h"

namespace zarv::test {
class FotoPlana;
}

namespace zarv::test::dano {

// Where a value of a step is kept: its slot, in radians when the dialog takes
// degrees; no slot when the step keeps it in no record (an angle's format).
struct Campo {
    int slot = -1;
    bool radianos = false;
};

// A step script with the slots of its values, found by walking it with
// values drawn within each dialog's limits and reading the slots each OK
// wrote (`roteirosMapeados`).
struct Mapeado {
    const roteiros::Roteiro* roteiro = nullptr;
    std::map<int, std::string> slotsInicio;   // what the module's first window writes
    std::vector<std::vector<Campo>> campos;  // per step, per value
    std::vector<std::vector<double>> andados;  // the walk's values (for a value kept in no slot)
    project::ProjectSlots fim{};               // what the walk wrote
    std::vector<std::vector<std::map<int, bool>>> candidatos;  // per step, per value: the slots that held it
    std::set<int> primeiroPasso;                                // the slots the first step's OK wrote
    // Per step, the fields of another number of values than the first walk's.
    std::map<std::size_t, std::map<std::size_t, std::vector<Campo>>> outrosQuantos;
    // The records the module's first window or the first step writes
    // whatever the values drawn (its option, its function): a file of the
    // script holds them so.
    std::map<int, std::string> slotsFixos;
};

// The step scripts of every module, each option, kind and configuration the
// round-trip generator walks ("cgc" with the system of its first window
// fixed), each mapped once by walks of its own and of the other scripts of
// its module (DamagedRecordsTest.cpp).
const std::vector<Mapeado>& roteirosMapeados();

// A field of the replay: its slot, and the limits its dialog showed.
struct Visto {
    Campo campo;
    roteiros::Oferta oferta;
    std::string nome;
};

// The replay of a script on a file's values (`guardados`: the slots the file
// keeps): the first field outside the limits its dialog shows given the
// fields before it ("" when none), and the fields seen with their limits.
std::string repete(const Mapeado& m, const project::ProjectSlots& f, const std::set<int>& guardados,
                   std::vector<Visto>* vistos);

std::string lido(const std::filesystem::path& p);
// The records `bytes` with record r (counted from 1) holding `texto`.
std::string comRegistro(std::string bytes, std::size_t r, const std::string& texto);
std::string textoDoRegistro(const std::string& bytes, std::size_t r);
// The record (counted from 1) that holds a slot: the last that names it.
std::size_t registroDoSlot(const project::FileType& tipo, int slot);
// The slots a file of `tamanho` bytes keeps (an older file lacks the later records).
std::set<int> slotsGuardados(const project::FileType& tipo, std::size_t tamanho);

// Whether a refusal naming record `nomeado` is right for the damage of
// `danificado`: the records whose dialog follows that of an earlier-listed
// record in the module's steps (DamagedRecordsTest.cpp, `kDependencias`).
bool nomeiaDependencia(const project::FileType& tipo, std::size_t nomeado, std::size_t danificado);

// The figures of a module.
struct Figuras {
    int arquivos = 0, casos = 0, recusados = 0, abertos = 0, conferidos = 0, semRoteiro = 0, fora = 0, listados = 0;
    std::set<std::string> dezVezes;  // records (of a file) that open at ten times their value
};

// A file to damage: its records, its type, the script that wrote it (none:
// its opened cases are counted, not replayed), and what names it in a
// failure and in the list of opened cases left for now.
struct ArquivoADanificar {
    std::string nome;     // "prj-valid"; "cgc 2 par semente 3"
    std::string replay;   // what runs one case of it, before "record text" ("ZARV_DANO=\"prj-valid")
    std::string base;     // its records
    const project::FileType* tipo = nullptr;
    const Mapeado* roteiro = nullptr;
};

struct Conferencia {
    std::string path;              // where the damaged file is written (its type's ending)
    const FotoPlana* antes = nullptr;  // the work in hand, which no open may change
    // A refusal naming record `nomeado` for the damage of `danificado` is
    // right (its dialog follows the damaged one's in the steps).
    std::function<bool(const project::FileType&, std::size_t nomeado, std::size_t danificado)> depende;
    // An opened case outside its dialogs' limits left for now (record,
    // damage, and the replay's reason).
    std::function<bool(std::size_t registro, const std::string& dano, const std::string& motivo)> listado;
    // The share of the numeric records damaged (each record of the file
    // taken or not by its name and number, the same in every run): 1, all.
    double parte = 1;
    // One case alone: "<nome> <record> <text>" (none: every case).
    const char* unico = nullptr;
    std::function<void(const std::string&)> falha;
};

// Damages every numeric record of `a` in turn and checks each damaged file
// (the file itself must open and replay within its limits first).
void danificaEConfere(const ArquivoADanificar& a, const Conferencia& c, Figuras& fig);

} // namespace zarv::test::dano
