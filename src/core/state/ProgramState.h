#pragma once
// The program-wide state: one instance of each record, the module keys, the
// project record and the DXF line buffer. All of it lives for the whole run;
// no window owns any of it. resetProgramState() puts everything back to the
// start values (used at start-up and by every test).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/state/AuxiliaresCalculo.h"
#include "core/state/DadosAjuste.h"
#include "core/state/DadosDesenho.h"
#include "core/state/DadosInvolutometria.h"
#include "core/state/DadosJogoRodas.h"
#include "core/state/DadosTempo.h"
#include "core/state/DadosTolerancia.h"
#include "core/state/EntradasCapacidade.h"
#include "core/state/EstadoPrograma.h"
#include "core/state/GeometriaPar.h"
#include "core/state/KeptRecords.h"
#include "core/state/LayoutJanelas.h"
#include "core/state/OpcoesModulo.h"
#include "core/state/PastasSetup.h"
#include "core/state/PerfilReferencia.h"
#include "core/state/ResultadosCapacidade.h"
#include "core/state/ResultadosGerais.h"
#include "core/state/TextoProjeto.h"
#include "core/state/UnidadesAngulos.h"

namespace zarv {

inline constexpr int kSlotsProjeto = 451;  // project record slots 0..450
inline constexpr std::size_t kMaxTextoSlot = 12;  // characters a slot holds

extern GeometriaPar gGeo;
extern PerfilReferencia gPerfilRef;
extern EntradasCapacidade gEntCap;
extern ResultadosCapacidade gResCap;
extern ResultadosGerais gResGer;
extern DadosTolerancia gDadosTol;
extern DadosAjuste gDadosAjuste;
extern DadosJogoRodas gDadosJogo;
extern DadosTempo gDadosTempo;
extern DadosDesenho gDadosDes;
extern DadosInvolutometria gDadosInv;
extern OpcoesModulo gOpcoes;
extern UnidadesAngulos gUnidAng;
extern LayoutJanelas gLayoutJan;
extern PastasSetup gPastas;
extern EstadoPrograma gEstado;
extern AuxiliaresCalculo gAux;

extern std::string gModulo;          // key of the active module ("ccc", "cgc", ...; "Novo", "Sair")
extern std::string gModuloAnterior;  // key before the last toolbar command
// The project record: one text per slot, each marked when the calculation in
// hand wrote it (TextoProjeto).
using RegistroProjeto = std::array<TextoProjeto, kSlotsProjeto>;
extern RegistroProjeto gDadosProjeto;  // project record, slots 0..450
extern std::vector<std::string> gLinhasDxf;  // DXF buffer: group code and value on alternate lines

// The previous values of each module while another one runs: the project
// record as the module's last calculation left it, by module key (the module
// switch keeps and gives them back). Part of the session: a new calculation
// keeps them, a fresh program has none.
using RegistrosPorModulo = std::map<std::string, RegistroProjeto, std::less<>>;
RegistrosPorModulo& registrosAnterioresPorModulo();

// Every record, key, slot and buffer back to its start value.
void resetProgramState();

// A new calculation's start values (an opened file, a module started): every
// record back to its start, keeping what belongs to the session: the folders
// and setup lines, the window layout, the previous module key and the
// session's open-calculation, unsaved, help-topic and identification flags.
void resetCalculationState();

// The values a calculation run may write, taken when this is made and put
// back when it goes: a figure worked out on the side (a diagram's point, the
// backlash graphs) leaves the calculation as it stood.
class ValoresGuardados {
public:
    ValoresGuardados()
        : kept_(gGeo, gPerfilRef, gEntCap, gResCap, gResGer, gDadosTol, gDadosAjuste, gDadosDes, gAux, gEstado,
                gDadosProjeto)
    {
    }

private:
    KeptRecords<GeometriaPar, PerfilReferencia, EntradasCapacidade, ResultadosCapacidade, ResultadosGerais,
                DadosTolerancia, DadosAjuste, DadosDesenho, AuxiliaresCalculo, EstadoPrograma, RegistroProjeto>
        kept_;
};

} // namespace zarv
