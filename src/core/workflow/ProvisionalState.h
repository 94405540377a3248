#pragma once
// Runs a dialog's preview calculations (limits, suggestions shown when it is
// activated or a field gets the focus) on the program-wide values and puts
// the calculation records back as they were when the scope ends: opening a
// dialog or moving between its fields never changes calculation data; only
// its OK does, by running the same calculations outside such a scope.
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

class ProvisionalState {
public:
    ProvisionalState() : geo_(gGeo), perfil_(gPerfilRef), tol_(gDadosTol), aux_(gAux), des_(gDadosDes) {}
    ~ProvisionalState()
    {
        gGeo = geo_;
        gPerfilRef = perfil_;
        gDadosTol = tol_;
        gAux = aux_;
        gDadosDes = des_;
    }
    ProvisionalState(const ProvisionalState&) = delete;
    ProvisionalState& operator=(const ProvisionalState&) = delete;

private:
    GeometriaPar geo_;
    PerfilReferencia perfil_;
    DadosTolerancia tol_;
    AuxiliaresCalculo aux_;
    DadosDesenho des_;
};

// Runs f inside a provisional scope and returns its result.
template <class F>
auto provisional(F&& f)
{
    ProvisionalState scope;
    return f();
}

} // namespace zarv::dialogs
