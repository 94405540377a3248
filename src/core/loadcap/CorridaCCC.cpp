/*
 * Runs the full capacity calculation, then the torque sweep, and opens the result selector only
 * when both succeed; the first failure is shown and returned instead. The flags and limits are set
 * first because both stages work on that shared state. The progress wrapper leaves showing a
 * failure to its caller.
 */
#include "core/loadcap/CorridaCCC.h"

#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/SelecaoResultados.h"
#include "core/platform/Progress.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

CapacityStatus sCorreCalculoCCC()
{
    auto& r = gResCap;
    gEstado.gRecalculaGeometria = -1;
    // The limits of an earlier run never stand for this one.
    r.gTorqueLimFlexao1 = r.gTorqueLimFlexao2 = 0;
    r.gTorqueLimPressao1 = r.gTorqueLimPressao2 = 0;
    r.gTorqueLimPitting1 = r.gTorqueLimPitting2 = 0;
    gEstado.gArquivoCarregado = -1;

    CapacityStatus st = calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante);
    if (st.ok)
        st = sCalculaCurvaVidaComProgresso();
    if (!st.ok) {
        mostraFalhaCapacidade(st);
        return st;
    }
    platform::windows().show(kFrmSelecaoRes);
    platform::windows().selectOption(kFrmSelecaoRes, "optResGeo", -1);
    return st;
}

CapacityStatus sCalculaCurvaVidaComProgresso()
{
    auto& progresso = platform::progress();
    bool iniciado = false;
    // The range is worked out inside the sweep, so the bar starts on the first callback; a sweep
    // that fails before it never starts the bar.
    const CapacityStatus st = sCalculaCurvaVida([&](double minimo, double maximo, double valor) {
        if (!iniciado) {
            progresso.start(minimo, maximo);
            iniciado = true;
        }
        progresso.value(valor);
    });
    progresso.end();
    return st;
}

} // namespace zarv::loadcap
