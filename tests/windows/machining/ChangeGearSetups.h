#pragma once
// Set-ups of the change-gear window tests.
#include "core/machining/MachineChoice.h"
#include "core/machining/MachineDatabase.h"
#include "core/state/ProgramState.h"

namespace zarv::test {

// The first machine of the program's base, a single-start hob and a spur
// wheel of 101 teeth, module 3: a prime beyond the division list.
inline void primoForaDaLista()
{
    machining::BaseMaquinas base = machining::BaseMaquinas::programa();
    machining::sEscolheMaquina(base.fLe(1), {0, 0, 0, 0}, false);
    gPerfilRef.gEntradasFerramenta = 1;
    gGeo.gNumDentes1 = 101;
    gGeo.gModuloNormal = 3;
    gGeo.gAnguloHelice = 0;
    gDadosJogo.gPrimoDisponivel = 0;
    gDadosJogo.gPrimo = -1;
}

// The first machine of the program's base ("HM-250"), a single-start hob and
// a spur wheel of 100 teeth, module 3: the division train alone, its sets
// with three-digit wheels.
inline void cemDentes()
{
    primoForaDaLista();
    gGeo.gNumDentes1 = 100;
    gDadosJogo.gPrimoDisponivel = 1;
}

} // namespace zarv::test
