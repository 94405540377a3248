#pragma once
// A gear of the involutometry module and the hob that cuts it, set as the
// module's dialogs leave them, for each of the twelve profile kinds.
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"

namespace zarv::test {

constexpr double kGrau = 3.141592654 / 180;

// The options each kind stands for: chamfering hob, protuberance (0 none,
// 1 tangent, 2 parallel), finishing stock.
struct Opcoes {
    bool chanfro;
    int protub;
    bool sobremetal;
};
constexpr Opcoes kOpcoes[13] = {{},
                                {true, 0, true},  {true, 0, false},  {true, 1, true},   {true, 1, false},
                                {true, 2, false}, {true, 2, true},   {false, 0, true},  {false, 0, false},
                                {false, 1, true}, {false, 1, false}, {false, 2, false}, {false, 2, true}};

// A gear of 24 teeth, module 3, 20 degrees, helix 15 degrees, cut by a hob of
// the basic rack with tip radius 0.38 m, chamfer and protuberance where the
// kind has them; the options as the kind dialog sets them.
inline void sDadosInv(int tipo, double beta = 15 * kGrau)
{
    const Opcoes o = kOpcoes[tipo];
    auto& g = gGeo;
    auto& p = gPerfilRef;
    auto& i = gDadosInv;
    g.gNumDentes1 = 24;
    g.gModuloNormal = 3;
    g.gAnguloPressao = static_cast<float>(20 * kGrau);
    g.gAnguloHelice = static_cast<float>(beta);
    g.gEspessura1 = static_cast<float>(3.141592654 * 3 / 2);
    i.gEspessuraFerr = static_cast<float>(3.141592654 * 3 / 2);
    i.gAltCabCar = 3.75f;
    i.gAltTotal = 6.75f;
    p.gAnguloPressaoFerr = static_cast<float>(20 * kGrau);
    p.gRaioCrista1 = 1.14f;
    p.gAltChanfro = o.chanfro ? 6.2f : 0;
    p.gAngChanfro = o.chanfro ? static_cast<float>(35 * kGrau) : 0;
    p.gValorSobremetal = o.protub ? 0.15f : 0;
    p.gAltProtub = o.protub ? 1.6f : 0;
    p.gAnguloProtuberancia = o.protub ? static_cast<float>(10 * kGrau) : 0;
    p.gSobremetalFlanco = o.sobremetal ? 0.08f : 0;
    p.gCaracolChanfrar = o.chanfro;
    p.gSemProtuberancia = o.protub == 0;
    p.gProtubTangente = o.protub == 1;
    p.gProtubParalela = o.protub == 2;
    p.gSobremetal = o.sobremetal;
    i.gComChanfro = o.chanfro;
    i.gComSobremetal = o.sobremetal;
    i.gTipoPerfilFerr = 0;
    workflow::sCodificaPerfilRef();
}

} // namespace zarv::test
