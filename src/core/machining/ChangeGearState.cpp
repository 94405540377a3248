#include "core/machining/ChangeGearState.h"

namespace zarv {

DadosTrocaRodas gTrocaRodas;

} // namespace zarv
