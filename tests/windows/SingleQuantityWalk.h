#pragma once
// The step lists of the single-quantity modules, the fit, the backlash, the
// measurement modules and the tolerances, from the module's button (already
// pressed) to their result window, through their real dialogs as a user
// answers them (test::passos::anda with the mouse, andaPeloTeclado with the
// keyboard): the pair 20/40, mn 2, 20 degrees, a spur or a 15-degree helix,
// shifts 0.2 / -0.1.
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

// The centre distance of the helical pair from the sum of its shifts.
inline std::vector<Passo> distCenSoma()
{
    return {{"frmAFuncao", {}, {{"optAFuncao", 1}}, "cmdAFuncao"}, kZ2040, alfa(), kMn2, kBeta15, {"frmSomaX", {"0.310"}}};
}

// The centre distance of the helical pair from the normal tooth thickness of
// each wheel, the suggestion of each.
inline std::vector<Passo> distCenEspessuras()
{
    return {{"frmAFuncao", {}, {{"optAFuncao", 2}}, "cmdAFuncao"}, kZ2040, alfa(), kMn2, kBeta15,
            {"frmEspessuras", {"*", "*"}}};
}

// The centre distance of the helical pair from its meshing property, the
// property the window proposes.
inline std::vector<Passo> distCenPropriedade()
{
    return {{"frmAFuncao", {}, {{"optAFuncao", 3}}, "cmdAFuncao"}, kZ2040, alfa(), kMn2, kBeta15,
            {"frmPropriedade", {}, {}, "cmdPropriedadeOk"}};
}

// The diameters of the helical pair (the menu's first option).
inline std::vector<Passo> diametros()
{
    return {{"frmDFuncao", {}, {{"optDOpcoes", 0}}, "cmdDFuncao"}, kZ2040, kMn2, kBeta15};
}

// The limit diameters of the tip and root reliefs (the menu's eleventh
// option) of a wheel of 20 teeth, mn 2, helix 10 degrees, x 0.2: the usable
// root diameter 39, the chamfer start 45.
inline std::vector<Passo> diametrosAlivios()
{
    return {{"frmDFuncao", {}, {{"optDOpcoes", 10}}, "cmdDFuncao"},
            {"frmZ", {"20"}},
            kMn2,
            {"frmAngHelice", {"10"}},
            alfa(),
            {"frmX", {"0.2"}},
            {"frmDiamPe", {"39"}},
            {"frmDiamCab", {"45"}}};
}

// The tip diameter from the tip thickness (the menu's fourth option) of a
// spur wheel of 1000 teeth, mn 1: the thickness by the suggestion, the tip
// thickness in the middle of its limits (up to the thickness at the base
// circle, far above the thickness at the reference circle).
inline std::vector<Passo> diametrosEspCab()
{
    return {{"frmDFuncao", {}, {{"optDOpcoes", 3}}, "cmdDFuncao"},
            {"frmZ", {"1000"}},
            {"frmmodnorm", {"1"}},
            kBeta0,
            alfa(),
            {"frmEspessura", {"*"}},
            {"frmEspCab", {"="}}};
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

// The shift of a wheel from its normal tooth thickness 3.3 mm and the
// allowance Asne of the module's series (the menu's seventh option).
inline std::vector<Passo> deslPerfilAsne()
{
    return {{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 6}}, "cmdDeslocFuncao"}, kMn2, alfa(),
            {"frmEspessura", {"3.3"}}, {"frmAfastamento", {"*"}}};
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

// The same wheel and shaving cutter, the diameter on the cutter's flank
// (the menu's second option) at its box's suggestion: above the wheel's tip.
inline std::vector<Passo> dceNoShaving()
{
    std::vector<Passo> p = dce();
    p.front().opcoes = {{"optDCOpcao", 1}, {"optDCFuncaoR", 0}, {"optDCFuncaoS", 0}};
    p.back() = {"frmDiametro", {"*"}};
    return p;
}

// The fit of the spur pair 20/40, quality 7 (the fifth button), the
// influences by their assistants, the thermal dialog and the fit screen as
// they open.
inline std::vector<Passo> ajuste()
{
    return {kZ2040, kMn2, kBeta0, alfa(), {"frmX", {"0.2", "-0.1"}}, {"frmDistC", {"60.1"}},
            {"frmLargCont", {"20"}}, {"frmDistManc", {"60"}}, {"frmQualidade", {}, {}, "cmdQualidade", 4},
            {"frmErroCruz", {"*"}}, {"frmExcentr", {"*"}}, {"frmElastic", {"*"}}, {"frmTemperatura", {"50"}},
            {"frmDifTemperat", {}, {}, "cmdJogoOk"}, {"frmTelaAjuste", {}, {}, "cmdTelaAjOk"}};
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

// The thickness of a helical wheel of 25 teeth from its span over 4 teeth.
inline std::vector<Passo> espes()
{
    return {{"frmEspFuncao", {}, {{"optEspesOpcoes", 1}}, "cmdEspesFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta15, alfa(),
            {"frmX", {"0.2"}}, {"frmKdentes", {"4"}}, {"frmWk", {"="}}};
}

// The thickness of a wheel with the shift 0.2 from the allowance and the
// tolerance of their series (the menu's first function).
inline std::vector<Passo> espesAsne()
{
    return {{"frmEspFuncao", {}, {{"optEspesOpcoes", 0}}, "cmdEspesFuncao"}, kMn2, alfa(), {"frmX", {"0.2"}},
            {"frmAfastamento", {"*"}}, {"frmTolerEsps", {"*"}}};
}

// The span of a spur wheel of 25 teeth from its thickness limits.
inline std::vector<Passo> dimW()
{
    return {{"frmWFuncao", {}, {{"optWOpcoes", 1}}, "cmdWFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta0, alfa(),
            {"frmX", {"0.2"}}, {"frmEspesMaxMin", {"=", "="}}, {"frmKdentes", {"4"}}};
}

// The span of a spur wheel of 25 teeth over 4 teeth from the allowance and
// the tolerance of their series (the menu's first option).
inline std::vector<Passo> dimWAsne()
{
    return {{"frmWFuncao", {}, {{"optWOpcoes", 0}}, "cmdWFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta0, alfa(),
            {"frmX", {"0.2"}}, {"frmAfastamento", {"*"}}, {"frmTolerEsps", {"*"}}, {"frmKdentes", {"4"}}};
}

// The dimension over balls of a helical wheel of 25 teeth, theoretical (the
// menu shows the toothing the module stored last: external is chosen).
inline std::vector<Passo> dimM()
{
    return {{"frmMFuncao", {}, {{"optMOpcoes", 0}, {"optMTipo", 0}}, "cmdMFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta15, alfa(),
            {"frmX", {"0.2"}}, {"frmAfastamento", {"0.05"}}, {"frmTolerEsps", {"="}}, {"frmEsferas", {"3.5"}}};
}

// The dimension over balls of a helical wheel of 25 teeth (an internal
// gear of 60, spur, between balls) from the allowance and the tolerance of
// their series.
inline std::vector<Passo> dimMAsne(bool interna)
{
    if (interna)
        return {{"frmMFuncao", {}, {{"optMOpcoes", 0}, {"optMTipo", 1}}, "cmdMFuncao"}, {"frmZ", {"-60"}}, kMn2,
                kBeta0, alfa(), {"frmX", {"0.2"}}, {"frmAfastamento", {"*"}}, {"frmTolerEsps", {"*"}},
                {"frmEsferas", {"3.5"}}};
    return {{"frmMFuncao", {}, {{"optMOpcoes", 0}, {"optMTipo", 0}}, "cmdMFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta15,
            alfa(), {"frmX", {"0.2"}}, {"frmAfastamento", {"*"}}, {"frmTolerEsps", {"*"}}, {"frmEsferas", {"3.5"}}};
}

// The tolerances of the pair 20/40, mn 2, quality 7.
inline std::vector<Passo> tolerancias()
{
    return {{"frmTOLFuncao", {}, {}, "cmdTOLFuncao"}, kZ2040, alfa(), kMn2, kBeta0, {"frmDiamContr", {"=", "="}},
            {"frmLargura", {"20"}}, {"frmQualidade", {}, {}, "cmdQualidade", 4}};
}

} // namespace zarv::test::simples
