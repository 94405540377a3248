#pragma once
// The calculations the single-quantity window tests start from: the shifted
// pair z 20 / 40 of module 2 and 20 degrees with a helix angle of choice, and
// a backlash calculation of that pair up to its result window, as every step
// leaves it.
#include "core/fit/BacklashInfluences.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "support/ProjectSlots.h"

namespace zarv::test {

inline constexpr float kGrauTeste = static_cast<float>(3.141592654 / 180);

inline void parDeslocado(float beta)
{
    GeometriaPar& g = gGeo;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 40;
    g.gModuloNormal = 2;
    g.gAnguloPressao = 20 * kGrauTeste;
    g.gAnguloHelice = beta;
    g.gDesloc1 = 0.2f;
    g.gDesloc2 = -0.1f;
}

inline void calculoDeJogo()
{
    gModulo = "Jogo";
    parDeslocado(0);
    gGeo.gLarguraDentado = 20;
    gDadosTol.gQualidade = 7;
    gDadosAjuste.gDistMancais = 60;
    gDadosAjuste.gErroCruzamento = 0.02f;
    gDadosAjuste.gExcentricidade = 0.015f;
    gDadosAjuste.gDistCentrosMin = 59.95f;
    gDadosAjuste.gDistCentrosMax = 60.05f;
    // Each wheel's thickness limits within their boxes (x1 0.2, x2 -0.1).
    gGeo.gEspessura1 = 3.375f;
    gGeo.gEspessuraMin1 = 3.25f;
    gGeo.gEspessura2 = 2.95f;
    gGeo.gEspessuraMin2 = 2.875f;
    gEntCap.gTemperaturaRodas = 50;
    ajuste::TemperaturasJogo t(50);
    t.ativa({}, {}, {});
    ajuste::sOkDifTemperat(t, 1, 2, 0);
    writeSlotsAsDialogs("Jogo");
    project::runCoreRestore("Jogo");
}

} // namespace zarv::test
