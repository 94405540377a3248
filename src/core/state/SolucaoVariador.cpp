#include "core/state/SolucaoVariador.h"

namespace zarv {

SolucaoVariador gSolVariador;

} // namespace zarv
