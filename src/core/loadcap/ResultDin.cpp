/*
 * Fills the window of speeds, resonance, forces and lubrication from gResCap, gEntCap and gGeo.
 * The tab click closes the other results, runs the regime calculation and goes on to show and fill
 * the window only if that succeeds. Filling builds a list of edits whose content depends on two
 * choices: common pair or rack, and the type of lubrication.
 */
#include "core/loadcap/ResultDin.h"

#include <cmath>

#include "core/loadcap/ResultadosRegime.h"
#include "core/math/PairDiameters.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::loadcap {

using results::Icone;

namespace {
const std::string kJanela = kFrmResultDin;
}

Icone fIconeRessonancia(float n, float nSubcritico)
{
    // With nSubcritico = 0.85, a ratio of 0.80 is Ok, 0.85 and 1.15 both give the red mark, and
    // 1.20 gives ExclamaRessonancia.
    if (n < nSubcritico)
        return Icone::Ok;
    if (n <= 1.15f)
        return Icone::ExclamaVermelho;
    return Icone::ExclamaRessonancia;
}

float fVazaoArredondada(float vazao)
{
    // Both 1 and 9 fall in the one-decimal range: 0.456 becomes 0.46, 4.56 becomes 4.6 and 12.3
    // becomes 12.
    const int decimais = vazao < 1 ? 2 : (vazao <= 9 ? 1 : 0);
    return static_cast<float>(num::roundDecimals(vazao, decimais));
}

workflow::UiEdits fLayoutResultDin()
{
    workflow::UiEdits e;
    e.caption(kJanela, "lblDinamicaTit", 2,
              gPastas.gSetup[19] == "1" ? "Rot no maior torque (rpm) \\ Deslocam (mm)"
                                        : "Rotação no maior torque (rpm)");
    return e;
}

workflow::UiEdits fPreencheResultDin()
{
    const ResultadosCapacidade& r = gResCap;
    const GeometriaPar& g = gGeo;
    workflow::UiEdits e;
    const bool cremalheira = gPastas.gSetup[19] == "1";
    auto cel = [&](const char* c, double v, const char* mascara) { e.caption(kJanela, c, -1, num::formatMask(v, mascara)); };
    auto ressonancia = [&](const char* c, float n) {
        e.picture(kJanela, c, -1, results::fCaminhoIcone(fIconeRessonancia(n, r.gNSubcritico)));
    };

    cel("lblVeloDesl1", r.gVelDeslizamento1, "##0.000");
    cel("lblVeloPerif1", r.gVelocidade, "##0.000");
    cel("lblRotMaior1", gEntCap.gRotacaoMotora, "#######0");
    cel("lblRotResson1", r.gRotacaoRessonancia1, "#######0");
    cel("lblCoefResson1", r.gRazaoRessonancia1, "####0.000");
    ressonancia("imaN1", r.gRazaoRessonancia1);

    cel("lblVeloDesl2", r.gVelDeslizamento2, "##0.000");
    cel("lblVeloPerif2", r.gVelocidade, "##0.000");
    if (!cremalheira) {
        // The speed of wheel 2 follows from the ratio: 1750 rpm at a ratio of 3.5 gives 500. The
        // ratio must not be zero.
        cel("lblRotMaior2", gEntCap.gRotacaoMotora / static_cast<double>(g.gRelacao), "#######0");
        cel("lblRotResson2", r.gRotacaoRessonancia2, "#######0");
        cel("lblCoefResson2", r.gRazaoRessonancia2, "####0.000");
    } else {
        // The rack's travel per turn of the pinion.
        const float s = fDeslocamentoCremalheira(g.gDiamPrimitivo1, g.gAnguloHelice, g.gRackInclinado);
        e.caption(kJanela, "lblRotMaior2", -1, num::formatMask(s, "###0.000") + " / volta");
        e.caption(kJanela, "lblRotResson2", -1, "-");
        e.caption(kJanela, "lblCoefResson2", -1, "-");
    }
    // Tests for "0" and not for the absence of a rack, so with any other setup value the ratio is
    // shown without an icon.
    if (gPastas.gSetup[19] == "0")
        ressonancia("imaN2", r.gRazaoRessonancia2);

    cel("lblForcaPerif", r.gForcaTangencial, "#######0.00");
    cel("lblForcaNormal", r.gForcaRadial, "#######0.00");
    cel("lblForcaAxial", r.gForcaAxial, "#######0.00");

    // Blanks the titles from index de up to 5. Grease clears from 2 on; circulation keeps title 2
    // for the oil flow and clears from 3.
    auto titulosVazios = [&](int de) {
        for (int i = de; i <= 5; ++i)
            e.caption(kJanela, "lblLubrifTit", i, "");
    };
    // A type outside 0 to 2 adds no edit, which leaves the lubrication frame as it was.
    switch (gEntCap.gTipoLubrificacao) {
    case 0:
        e.caption(kJanela, "lblTipoLubrif", -1, "Engraxamento");
        titulosVazios(2);
        break;
    case 1:
        e.caption(kJanela, "lblTipoLubrif", -1, "Imersão");
        cel("lblQuantMin", r.gOleoMin, "#######0.00");
        cel("lblQuantMax", r.gOleoMax, "#######0.00");
        cel("lblProfMin", r.gImersaoMin, "#######0.00");
        cel("lblProfMax", r.gImersaoMax, "#######0.00");
        break;
    case 2:
        e.caption(kJanela, "lblTipoLubrif", -1, "Circulação");
        e.caption(kJanela, "lblLubrifTit", 2, "Vazão aproximada (litros/min)");
        titulosVazios(3);
        // A rounded copy: displaying the results never changes them.
        cel("lblQuantMin", fVazaoArredondada(r.gVazaoOleo), "#######0.00");
        break;
    default: break;
    }
    return e;
}

void sClicaResultDin()
{
    workflow::sFechaResultados();
    gEstado.gJanelaResultado.assign(1, '3');
    // The calculation runs after the other results are closed and the tab code is set, so a
    // failure leaves those windows closed and '3' stored.
    if (!fCalculaRegime())
        return;
    platform::windows().show(kFrmResultDin);
    workflow::navigationHost().processPendingEvents();  // the empty window paints first
    workflow::applyEdits(fPreencheResultDin());
}

} // namespace zarv::loadcap
