#pragma once
// The values of a file being opened, set as the opening would set them, for
// the time a check asks the dialogs' own limit functions about them. The
// scope keeps the whole program state and puts it back when it ends: a file
// refused, or accepted and not yet opened, leaves the work in hand as it was.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/pair/AngleFormats.h"
#include "core/project/ProjectRecords.h"
#include "core/project/SlotTable.h"
#include "core/state/ProgramState.h"

namespace zarv::project {

// What the opening sets from a file: the start values, the record texts and
// every value the slot table converts (a text it cannot convert leaves the
// start value; the opening refuses such a file before it commits).
void setFileValues(const ProjectSlots& slots);
// The same, with the values the opening's read converted already (every row
// of the slot table, in its order): the commit converts no text again.
void setFileValues(const ProjectSlots& slots, const std::vector<std::pair<const SlotRow*, SlotValue>>& converted);

// A box whose limits widen to the value in force (the bearing
// eccentricity) finds, within the scope, the record's own value in
// force: its check asks the box's own limit function, which then takes the
// record exactly as the box would, and the limits after it follow.
class FileValuesScope {
public:
    // Keeps the program state, then sets the file's values (setFileValues).
    explicit FileValuesScope(const ProjectSlots& slots);
    ~FileValuesScope();
    FileValuesScope(const FileValuesScope&) = delete;
    FileValuesScope& operator=(const FileValuesScope&) = delete;

private:
    GeometriaPar geo_;
    PerfilReferencia perfil_;
    EntradasCapacidade entCap_;
    ResultadosCapacidade resCap_;
    ResultadosGerais resGer_;
    DadosTolerancia tol_;
    DadosAjuste ajuste_;
    DadosJogoRodas jogo_;
    DadosTempo tempo_;
    DadosDesenho des_;
    DadosInvolutometria inv_;
    OpcoesModulo opcoes_;
    UnidadesAngulos unidades_;
    LayoutJanelas layout_;
    PastasSetup pastas_;
    EstadoPrograma estado_;
    AuxiliaresCalculo aux_;
    std::string modulo_;
    std::string moduloAnterior_;
    RegistroProjeto projeto_;
    std::vector<std::string> dxf_;
};

// Whether a record lies within the limits its dialog shows (the texts of its
// limit labels, both included, checked as the dialog checks them). When it
// does not, records the refusal of the slot with its limits in order or,
// when the records before it leave no value admissible (a lower limit above
// the upper), names the records those limits come from (`origem`: slots of
// the module's file type).
// Records the refusal of a slot whose limits the records before it crossed
// (`inferior` above `superior`, as shown): names those records (`origem`)
// and says no value is admissible. Returns false.
bool recusaLimitesCruzados(int slot, std::string_view moduleKey, std::initializer_list<int> origem,
                           const std::string& inferior, const std::string& superior);
bool dentroDaCaixa(const ProjectSlots& slots, int slot, const std::string& inferior, const std::string& superior,
                   std::string_view moduleKey, std::initializer_list<int> origem);
// Whether a record's text lies within the limit texts a box shows, as
// dentroDaCaixa compares it (no refusal recorded).
bool valorNaCaixa(const std::string& valor, const std::string& inferior, const std::string& superior);
// Records the refusal of a slot whose box the records before it leave
// without any value to offer (no limits shown): names those records
// (`origem`). Returns false.
bool recusaSemValorAdmissivel(int slot, std::string_view moduleKey, std::initializer_list<int> origem);
// The same with what those records leave in words ("nenhum valor
// admissível"; "um ângulo ... entre 1 e 45 graus"): for a value the file
// keeps in several records together. Returns false.
bool recusaPelosRegistros(int slot, std::string_view moduleKey, std::initializer_list<int> origem,
                          const std::string& naoDeixam);
// Records the refusal of a root record (the root diameter, or the rack's
// root-line offset) whose box, given the records before it (`origem`),
// has no root above 0 (dialogs::RootLimits::ok false: the mating tip past
// the wheel's centre, or the wheel's own tip at or below 0): the box takes
// no value and says it cannot calculate the geometry. Returns false.
bool recusaSemRaiz(int slot, std::string_view moduleKey, std::initializer_list<int> origem);
// An angle (radians in the slot) within the limits its angle box shows in
// the format the file keeps for it (`formato`), compared as the box compares
// them; limits the records before it crossed name those records (`origem`).
bool anguloNaCaixa(const ProjectSlots& slots, int slot, int formato, const dialogs::AngleLimits& l,
                   std::string_view modulo, std::initializer_list<int> origem);

} // namespace zarv::project
