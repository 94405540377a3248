/*
 * Works through one chain for both wheels: tooth thickness at three levels (nominal, lower limit,
 * upper limit), then the span and ball dimensions that belong to each level. The order matters,
 * since the spans need the tooth counts k and the ball dimensions need the ball diameters found
 * just before them. Results at the upper thickness go to the pair's values in gGeo and those at
 * the lower thickness to gDadosTol. The same numbers then leave as masked texts for the screen and
 * as slot texts.
 */
#include "core/fit/FitResults.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/Measurements.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::ajuste {

namespace {


std::string t3(double v) { return num::generalText(static_cast<float>(num::roundDecimals(v, 3))); }

} // namespace

std::array<std::string, 22> sCalculaResultAjuste()
{
    auto& g = gGeo;
    auto& tol = gDadosTol;
    auto& aj = gDadosAjuste;
    const double an = g.gAnguloPressao, beta = g.gAnguloHelice, mn = g.gModuloNormal;
    const double tn = std::tan(an);

    std::array<float, 2> sn0{}, sn{}, snInf{};
    const float x[2] = {g.gDesloc1, g.gDesloc2};
    const float z[2] = {g.gNumDentes1, g.gNumDentes2};
    const float afast[2] = {g.gAfastamento1, g.gAfastamento2};
    for (int i = 0; i < 2; ++i) {
        // Nominal thickness in mm: without profile shift, a module of 2 gives pi/2 * 2 = 3.142.
        sn0[i] = static_cast<float>((2 * x[i] * tn + math::kPi / 2) * mn);
        // Deviation and tolerance are in micrometres, hence the division by 1000. A nominal 3.142
        // with deviation 80 and tolerance 40 gives an upper limit of 3.062 and a lower one of
        // 3.022.
        sn[i] = sn0[i] - afast[i] / 1000;
        snInf[i] = sn[i] - tol.gTolEspessura[i] / 1000.0f;
    }
    g.gEspessuraTeorica1 = sn0[0];
    g.gEspessuraTeorica2 = sn0[1];
    g.gEspessura1 = sn[0];
    g.gEspessura2 = sn[1];
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, beta));
    g.gAnguloHeliceBase = static_cast<float>(fArcSen(std::sin(beta) * std::cos(an)));
    // Local copies at the stored float precision; alfaT is also what restores gAnguloPressaoT
    // after the ball diameters have been found.
    const double alfaT = g.gAnguloPressaoT, betaB = g.gAnguloHeliceBase;

    float d[2]{};
    for (int i = 0; i < 2; ++i) {
        d[i] = static_cast<float>(z[i] * mn / std::cos(beta));
        (i == 0 ? g.gRaioBase1 : g.gRaioBase2) = static_cast<float>(d[i] * std::cos(alfaT) / 2);
    }
    g.gDiamRef1 = d[0];
    g.gDiamRef2 = d[1];

    int16_t k[2]{};
    for (int i = 0; i < 2; ++i) {
        double kk = 0;
        sDentesAbrangidos(x[i], z[i], alfaT, kk);
        // One whole tooth count per wheel serves the three spans below, so they differ by
        // thickness alone and can be compared.
        k[i] = num::toInt16(kk);
    }
    g.gKDentes1 = k[0];
    g.gKDentes2 = k[1];

    float wTeo[2]{}, wInf[2]{}, wSup[2]{};
    for (int i = 0; i < 2; ++i) {
        wTeo[i] = static_cast<float>(fDimW(sn0[i], z[i], k[i]));
        wInf[i] = static_cast<float>(fDimW(snInf[i], z[i], k[i]));
        wSup[i] = static_cast<float>(fDimW(sn[i], z[i], k[i]));
    }
    tol.gDimWAjuste1 = wInf[0];
    tol.gDimWAjuste2 = wInf[1];
    g.gDimWk1 = wSup[0];
    g.gDimWk2 = wSup[1];

    const double cb = std::cos(betaB);
    // For a spur gear both cosines are 1 and the virtual tooth number equals z.
    g.gNumDentesVirtualM1 = static_cast<float>(z[0] / (cb * cb * std::cos(beta)));
    g.gNumDentesVirtualM2 = static_cast<float>(z[1] / (cb * cb * std::cos(beta)));

    float dm[2]{};
    for (int i = 0; i < 2; ++i) {
        // The call receives the last ball diameter as its starting value, so wheel 2 starts from
        // the result of wheel 1, and gDiamEsferaCalc ends up holding the one of wheel 2.
        double bola = g.gDiamEsferaCalc;
        sDiamEsfera(x[i], z[i], bola, beta, an);
        g.gDiamEsferaCalc = static_cast<float>(bola);
        dm[i] = g.gDiamEsferaCalc;
    }
    aj.gDiamEsferaRoda1 = dm[0];
    aj.gDiamEsferaRoda2 = dm[1];
    // sDiamEsfera leaves its own transverse angle; the measurements use the pair's.
    g.gAnguloPressaoT = static_cast<float>(alfaT);

    float mTeo[2]{}, mInf[2]{}, mSup[2]{};
    for (int i = 0; i < 2; ++i) {
        mTeo[i] = static_cast<float>(fDimM(beta, sn0[i], z[i], d[i], dm[i], "Ext"));
        mInf[i] = static_cast<float>(fDimM(beta, snInf[i], z[i], d[i], dm[i], "Ext"));
        mSup[i] = static_cast<float>(fDimM(beta, sn[i], z[i], d[i], dm[i], "Ext"));
    }
    tol.gDimMAjuste1 = mInf[0];
    tol.gDimMAjuste2 = mInf[1];
    g.gDimMd1 = mSup[0];
    g.gDimMd2 = mSup[1];

    std::array<std::string, 22> t;
    for (int i = 0; i < 2; ++i) {
        t[0 + i] = num::formatMask(sn0[i], "#0.000");
        t[2 + i] = num::formatMask(snInf[i], "#0.000");
        t[4 + i] = num::formatMask(sn[i], "#0.000");
        t[6 + i] = num::formatMask(wTeo[i], "###0.000");
        t[8 + i] = num::formatMask(wInf[i], "###0.000");
        t[10 + i] = num::formatMask(wSup[i], "###0.000");
        t[12 + i] = num::formatMask(k[i], "##0");
        t[14 + i] = num::formatMask(mTeo[i], "###0.000");
        t[16 + i] = num::formatMask(mInf[i], "###0.000");
        t[18 + i] = num::formatMask(mSup[i], "###0.000");
        t[20 + i] = num::formatMask(dm[i], "#0.000");
    }

    gDadosProjeto[72] = t3(dm[0]);
    gDadosProjeto[73] = t3(dm[1]);
    gDadosProjeto[102] = std::to_string(k[0]);
    gDadosProjeto[111] = t3(mSup[0]);
    gDadosProjeto[112] = t3(mSup[1]);
    gDadosProjeto[144] = std::to_string(k[0]);
    gDadosProjeto[169] = t3(sn[0]);
    gDadosProjeto[170] = t3(sn[1]);
    gDadosProjeto[173] = t3(g.gSomaDesloc);
    gDadosProjeto[200] = t3(wSup[0]);
    gDadosProjeto[201] = t3(wSup[0]);
    gDadosProjeto[202] = t3(wSup[1]);
    return t;
}

} // namespace zarv::ajuste
