#pragma once
// Set-ups of the change-gear window tests.
#include "core/machining/MachineChoice.h"
#include "core/machining/MachineDatabase.h"
#include "core/state/ProgramState.h"

namespace zarv::test {

// The first machine of the program's base ("HM-250") and a single-start hob.
inline void maquinaEFresaSimples()
{
    machining::BaseMaquinas base = machining::BaseMaquinas::programa();
    machining::sEscolheMaquina(base.fLe(1), {0, 0, 0, 0}, false);
    gPerfilRef.gEntradasFerramenta = 1;
}

// That machine and hob and a spur wheel of 101 teeth, module 3: a prime
// beyond the division list.
inline void primoForaDaLista()
{
    maquinaEFresaSimples();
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

// That machine and hob and a helical wheel of 40 teeth, module 3, helix 15
// degrees: a composite number, the differential train in play.
inline void helicoidalDe40Dentes()
{
    maquinaEFresaSimples();
    gGeo.gNumDentes1 = 40;
    gGeo.gModuloNormal = 3;
    gGeo.gAnguloHelice = 0.2617994f;
    gDadosJogo.gPrimoDisponivel = 1;
}

} // namespace zarv::test
