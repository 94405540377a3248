/*
 * Turns the stored one-digit tab number into the name of an option button and selects it.
 */
#include "core/workflow/ResultReselection.h"

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"

namespace zarv::workflow {

void sMarcaOpcaoResultado()
{
    static constexpr const char* kOpcoes[] = {"optResCS",  "optResFI",  "optResCap",     "optResDin", "optResGeo",
                                              "optResDes", "optResTol", "optResDesenho", "optResGer"};
    const std::string& v = gEstado.gJanelaResultado;
    // The length is tested before v[0] is read. "8" gives index 8, the last of the nine names.
    if (v.size() != 1 || v[0] < '0' || v[0] > '8')
        return;
    platform::windows().selectOption("frmSelecaoRes", kOpcoes[v[0] - '0'], -1);
}

} // namespace zarv::workflow
