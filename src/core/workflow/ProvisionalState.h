#pragma once
// Runs a dialog's preview calculations (limits, suggestions shown when it is
// activated or a field gets the focus) on the program-wide values and puts
// the calculation records back as they were when the scope ends: opening a
// dialog or moving between its fields never changes calculation data; only
// its OK does, by running the same calculations outside such a scope.
#include "core/state/KeptRecords.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

class ProvisionalState {
public:
    ProvisionalState() : kept_(gGeo, gPerfilRef, gDadosTol, gAux, gDadosDes) {}

private:
    KeptRecords<GeometriaPar, PerfilReferencia, DadosTolerancia, AuxiliaresCalculo, DadosDesenho> kept_;
};

// Runs f inside a provisional scope and returns its result.
template <class F>
auto provisional(F&& f)
{
    ProvisionalState scope;
    return f();
}

} // namespace zarv::dialogs
