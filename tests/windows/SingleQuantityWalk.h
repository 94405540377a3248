#pragma once
// The single-quantity modules and the backlash walked from the module's
// button (already pressed) to their common result window, through their
// real dialogs as a user answers them (test::passos::anda): the pair 20/40,
// mn 2, 20 degrees, a spur or a 15-degree helix, shifts 0.2 / -0.1.
#include <vector>

#include "windows/StepWalk.h"

namespace zarv::test::simples {

using passos::Passo;

inline const Passo kZ2040{"frmZ", {"20", "40"}};
inline const Passo kMn2{"frmmodnorm", {"2"}};
// The pressure angle typed at its step (20 degrees unless a walk asks another).
inline const char* gAlfa = "20";
inline Passo alfa() { return {"frmAngPressao", {gAlfa}}; }
inline const Passo kBeta15{"frmAngHelice", {"15"}};
inline const Passo kBeta0{"frmAngHelice", {"0"}};
inline const Passo kX{"frmX", {"0.2", "-0.1"}};

// The centre distance of the pair from its shifts, helical 15 degrees.
inline std::vector<Passo> distCen()
{
    return {{"frmAFuncao", {}, {{"optAFuncao", 0}}, "cmdAFuncao"}, kZ2040, alfa(), kMn2, kBeta15, kX};
}

// The diameters of the helical pair (the menu's first option).
inline std::vector<Passo> diametros()
{
    return {{"frmDFuncao", {}, {{"optDOpcoes", 0}}, "cmdDFuncao"}, kZ2040, kMn2, kBeta15};
}

// The angles of the helical pair (the menu's second option, its function as
// the menu proposes it).
inline std::vector<Passo> angulos()
{
    return {{"frmAngFuncao", {}, {{"optAngOpcoes", 1}}, "cmdAngFuncao"},
            {"frmFuncaoAng", {}, {}, "cmdAngFuncao"},
            kZ2040,
            kMn2,
            kBeta15,
            alfa(),
            kX};
}

// The sum of the shifts of the helical pair from a centre distance in the
// middle of its limits (the menu's fifth option).
inline std::vector<Passo> deslPerfil()
{
    return {{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 4}}, "cmdDeslocFuncao"},
            {"frmFuncaoAng", {}, {}, "cmdAngFuncao"},
            kZ2040,
            kMn2,
            kBeta15,
            alfa(),
            {"frmDistC", {"="}}};
}

// The shift of a wheel from its normal tooth thickness 3.3 mm (the menu's
// first option: no teeth asked).
inline std::vector<Passo> deslPerfilEspessura()
{
    return {{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 0}}, "cmdDeslocFuncao"}, kMn2, alfa(),
            {"frmEspessura", {"3.3"}}};
}

// The contact ratio of the pair, helical 12 degrees, tips by the suggestion,
// 25 mm wide.
inline std::vector<Passo> recobrim()
{
    return {kZ2040, kMn2, {"frmAngHelice", {"12"}}, alfa(), kX, {"frmDiamUtilCab", {"*", "*"}},
            {"frmLargCont", {"25"}}};
}

// The conjugate diameters of a wheel 40 and a shaving cutter 73.
inline std::vector<Passo> dce()
{
    return {{"frmDCfuncao", {}, {{"optDCOpcao", 0}, {"optDCFuncaoR", 0}, {"optDCFuncaoS", 0}}, "cmdDCOK"},
            {"frmZ", {"40", "73"}},
            alfa(),
            kMn2,
            kBeta0,
            kBeta15,
            {"frmEspessura", {"3.2"}},
            {"frmEspessura", {"3.1"}},
            {"frmDiametro", {"78.5"}}};
}

// The backlash of the spur pair as the fit, the centre-distance limits by the
// assistant, each wheel's thickness limits a quarter in from the limits shown.
inline std::vector<Passo> jogo()
{
    return {kZ2040,
            kMn2,
            kBeta0,
            alfa(),
            kX,
            {"frmDistCentMaxMin", {"*", "*"}},
            {"frmLargCont", {"20"}},
            {"frmDistManc", {"60"}},
            {"frmQualidade", {}, {}, "cmdQualidade", 4},
            {"frmErroCruz", {"*"}},
            {"frmExcentr", {"*"}},
            {"frmElastic", {"*"}},
            {"frmTemperatura", {"50"}},
            {"frmDifTemperat", {}, {}, "cmdJogoOk"},
            {"frmEspesMaxMin", {"<", ">"}},
            {"frmEspesMaxMin", {"<", ">"}}};
}

} // namespace zarv::test::simples
