/*
 * Defines the program-wide records and the two ways of returning them to their start values.
 * resetProgramState assigns a fresh value to each record in turn and carries over the folder names
 * and the capacity of the diagram curves. resetCalculationState wraps it: it sets the session's
 * values aside, runs the full reset, then writes them back, so a record added to the full reset is
 * covered by both.
 */
#include "core/state/ProgramState.h"

#include "core/state/SolucaoVariador.h"
#include "core/state/TabelasJogoRodas.h"

namespace zarv {

GeometriaPar gGeo;
PerfilReferencia gPerfilRef;
EntradasCapacidade gEntCap;
ResultadosCapacidade gResCap;
ResultadosGerais gResGer;
DadosTolerancia gDadosTol;
DadosAjuste gDadosAjuste;
DadosJogoRodas gDadosJogo;
TabelasJogoRodas gTabelas;
DadosTempo gDadosTempo;
DadosDesenho gDadosDes;
DadosInvolutometria gDadosInv = [] {
    DadosInvolutometria d;
    d.gTipoPerfilFerr = 0;  // no profile kind chosen yet in this run
    return d;
}();
OpcoesModulo gOpcoes;
UnidadesAngulos gUnidAng;
LayoutJanelas gLayoutJan;
PastasSetup gPastas;
EstadoPrograma gEstado;
AuxiliaresCalculo gAux;

std::string gModulo = "ccc";
std::string gModuloAnterior;
RegistroProjeto gDadosProjeto{};
std::vector<std::string> gLinhasDxf;

void resetProgramState()
{
    // Folders survive a reset: they name where the data is, not the calculation.
    PastasSetup pastas = gPastas;
    gGeo = {};
    gPerfilRef = {};
    gEntCap = {};
    {
        // The diagram curves hold no points until a sweep sizes them; the
        // memory of an earlier sweep is kept, so that the sweep of an opened
        // project fills it again without asking the system for 4.6 MB anew.
        ResultadosCapacidade limpo;
        // Moving a curve takes over its buffer, and clear() then drops the points but keeps the
        // capacity. Eight float curves of 70011 points take about 2.2 MB, the six double curves of
        // 50011 points below about 2.4 MB.
        for (auto m : {&ResultadosCapacidade::gSerieDiagrama1, &ResultadosCapacidade::gSerieDiagrama2,
                       &ResultadosCapacidade::gSerieDiagrama3, &ResultadosCapacidade::gSerieDiagrama4,
                       &ResultadosCapacidade::gSerieDiagrama5, &ResultadosCapacidade::gSerieDiagrama6,
                       &ResultadosCapacidade::gSerieDiagrama7, &ResultadosCapacidade::gSerieDiagrama8}) {
            limpo.*m = std::move(gResCap.*m);
            (limpo.*m).clear();
        }
        // A separate loop because these curves hold double, and one braced list of member pointers
        // must have a single type.
        for (auto m : {&ResultadosCapacidade::gCurvaDiagrama1, &ResultadosCapacidade::gCurvaDiagrama2,
                       &ResultadosCapacidade::gCurvaDiagrama3, &ResultadosCapacidade::gCurvaDiagrama4,
                       &ResultadosCapacidade::gCurvaDiagrama5, &ResultadosCapacidade::gCurvaDiagrama6}) {
            limpo.*m = std::move(gResCap.*m);
            (limpo.*m).clear();
        }
        // Has to be a move: a copy would allocate for the empty curves and lose the kept capacity.
        gResCap = std::move(limpo);
    }
    gResGer = {};
    gDadosTol = {};
    gDadosAjuste = {};
    gDadosJogo = {};
    gTabelas = {};
    gSolVariador = {};
    gDadosTempo = {};
    gDadosDes = {};
    gDadosInv = {};
    // The assignment above brings back the struct's own default, so the start value set at the
    // definition is repeated here.
    gDadosInv.gTipoPerfilFerr = 0;  // no profile kind chosen yet in this run
    gOpcoes = {};
    gUnidAng = {};
    gLayoutJan = {};
    // Also empties the setup arrays; only the eight folder names come back below.
    gPastas = {};
    gPastas.gPastaAparencia = pastas.gPastaAparencia;
    gPastas.gPastaSetup = pastas.gPastaSetup;
    gPastas.gPastaAjuda = pastas.gPastaAjuda;
    gPastas.gPastaImagens = pastas.gPastaImagens;
    gPastas.gPastaCodMaq = pastas.gPastaCodMaq;
    gPastas.gPastaMaquinas = pastas.gPastaMaquinas;
    gPastas.gPastaDXF = pastas.gPastaDXF;
    gPastas.gPastaVemor = pastas.gPastaVemor;
    gEstado = {};
    gAux = {};
    gModulo = "ccc";
    gModuloAnterior.clear();
    gDadosProjeto.fill(TextoProjeto());
    gLinhasDxf.clear();
    registrosAnterioresPorModulo().clear();
}

RegistrosPorModulo& registrosAnterioresPorModulo()
{
    // Built on the first call, so it is ready whenever a caller asks for it.
    static RegistrosPorModulo r;
    return r;
}

void resetCalculationState()
{
    const PastasSetup pastas = gPastas;
    const LayoutJanelas layout = gLayoutJan;
    const EstadoPrograma estado = gEstado;
    const std::string anterior = gModuloAnterior;
    // Moved out before the reset, which clears this map.
    RegistrosPorModulo anteriores = std::move(registrosAnterioresPorModulo());
    resetProgramState();
    registrosAnterioresPorModulo() = std::move(anteriores);
    // Restores the whole record, setup lines included, where the full reset keeps the folders
    // alone.
    gPastas = pastas;
    gLayoutJan = layout;
    gModuloAnterior = anterior;
    // Only these four members return; the rest of gEstado stays at its start values.
    gEstado.gCalculoAberto = estado.gCalculoAberto;
    gEstado.gResultadoDesatualizado = estado.gResultadoDesatualizado;
    gEstado.gContextoAjuda = estado.gContextoAjuda;
    gEstado.gIdentificacao = estado.gIdentificacao;
}

} // namespace zarv
