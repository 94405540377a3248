#pragma once
// The calculations the single-quantity window tests start from: the shifted
// pair z 20 / 40 of module 2 and 20 degrees with a helix angle of choice, and
// the angle, contact-ratio and backlash calculations of that pair up to their
// result window, as every step leaves them.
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

// The module's slots written as its dialogs write them and its chain run as
// the data box runs it after every step.
inline void calculaComoNosPassos(const char* modulo)
{
    writeSlotsAsDialogs(modulo);
    project::runCoreRestore(modulo);
}

// The transverse working pressure angle from the shifts, helix 15 degrees.
inline void calculoDeAngulos()
{
    gModulo = "Angulos";
    parDeslocado(15 * kGrauTeste);
    gOpcoes.gOpcaoAngulos = 1;
    gOpcoes.gOpcaoCalculoAng = 0;
    calculaComoNosPassos("Angulos");
}

// The contact ratios at helix 12 degrees, usable tip diameters 45.5 and 84.5,
// face width 25; not yet computed, so that a unit can still be chosen.
inline void dadosDeRecobrimento()
{
    gModulo = "Recobrim";
    parDeslocado(12 * kGrauTeste);
    gGeo.gDiamUtilCab1 = 45.5f;
    gGeo.gDiamUtilCab2 = 84.5f;
    gGeo.gLarguraDentado = 25;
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
    calculaComoNosPassos("Jogo");
}

} // namespace zarv::test
