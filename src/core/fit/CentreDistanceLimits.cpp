/*
 * Turns the two profile shifts into a working centre distance and derives limits from it.
 * Activation and the assistant both recompute that distance first and overwrite the shared
 * gDistCentros and gAfastDistCentros, differing in the js grade, 9 against 8. Confirming a pair
 * replaces both values with the mean and half range of the entered limits.
 */
#include "core/fit/CentreDistanceLimits.h"

#include "core/pair/PairDialogs.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"

namespace zarv::ajuste {

float fDistCentrosTrabalho()
{
    auto& g = gGeo;
    // The transverse angle has to be refreshed first, because the distance call below takes it as
    // an argument.
    g.gAnguloPressaoT = dialogs::fAlfaTransversal(g.gAnguloPressao, g.gAnguloHelice);
    g.gDistCentros = dialogs::fDistCentrosDaSoma(static_cast<double>(g.gDesloc1) + g.gDesloc2, g.gNumDentes1,
                                                 g.gNumDentes2, g.gModuloNormal, g.gAnguloPressao,
                                                 g.gAnguloPressaoT, g.gAnguloHelice);
    return g.gDistCentros;
}

LimitesDistCentMaxMin fAtivaDistCentMaxMin()
{
    const float a = fDistCentrosTrabalho();
    float& aa = gDadosAjuste.gAfastDistCentros;
    sAfastamentoDistCent(a, aa, 9);
    LimitesDistCentMaxMin l;
    l.usualInf = a - aa;
    l.usualSup = a + aa;
    // Usual limits of 99.9 and 100.1 widen to 98.901 and 101.101.
    l.inferior = static_cast<float>(num::roundDecimals(0.99 * l.usualInf, 3));
    l.superior = static_cast<float>(num::roundDecimals(1.01 * l.usualSup, 3));
    return l;
}

SugestaoDistCent fSugestaoDistCentMaxMin()
{
    const float a = fDistCentrosTrabalho();
    float& aa = gDadosAjuste.gAfastDistCentros;
    sAfastamentoDistCent(a, aa, 8);
    return {a - aa, a + aa};
}

workflow::UiEdits sOkDistCentMaxMin(float inferior, float superior)
{
    auto& aj = gDadosAjuste;
    aj.gDistCentrosMin = inferior;
    aj.gDistCentrosMax = superior;
    // Expects inferior not above superior, otherwise the half range turns negative; 99.9 and 100.1
    // store 0.1 around a mean of 100.
    aj.gAfastDistCentros = (superior - inferior) / 2;
    gGeo.gDistCentros = (superior + inferior) / 2;
    gDadosProjeto[69] = num::exactText(inferior);
    gDadosProjeto[68] = num::exactText(superior);
    workflow::UiEdits e;
    e.caption("frmJogo", "lblCxDados", 7, num::formatMask(inferior, "###0.000"));
    e.caption("frmJogo", "lblCxDados", 8, num::formatMask(superior, "###0.000"));
    e.enabled("frmJogo", "cmdJogoAltera", 5, true);
    return e;
}

} // namespace zarv::ajuste
