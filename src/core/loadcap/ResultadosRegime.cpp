/*
 * Turns the full calculation into a yes or no for its caller; a failure's status is shown here,
 * since only the bool is returned.
 */
#include "core/loadcap/ResultadosRegime.h"

#include "core/loadcap/CapacidadeCarga.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"

namespace zarv::loadcap {

bool fCalculaRegime()
{
    const CapacityStatus s = calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante);
    if (s.ok)
        return true;
    mostraFalhaCapacidade(s);
    workflow::sDesabilitaSalvar();
    return false;
}

} // namespace zarv::loadcap
