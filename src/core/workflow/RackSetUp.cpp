/*
 * Pairs each module key with the option that makes its wheel 2 a rack; any other key gives false.
 */
#include "core/workflow/RackSetUp.h"

#include "core/state/ProgramState.h"

namespace zarv::workflow {

bool rackSetUp()
{
    return (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") ||
           (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6);
}

} // namespace zarv::workflow
