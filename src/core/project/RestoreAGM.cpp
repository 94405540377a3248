#include "core/project/RestoreAGM.h"

#include <cmath>

#include "core/analysis/AnalysisInputs.h"
#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/math/AnalysisOptions.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/math/Solvers.h"
#include "core/math/TipMeasurements.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/project/FileValuesScope.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::analysis {

bool fMedidasAGMAceitas(const project::ProjectSlots& slots)
{
    project::FileValuesScope arquivo(slots);
    gModulo = "agm";
    auto& g = gGeo;
    const bool par = gOpcoes.gOpcaoAGM != 0;
    // The records each step's limits follow from (they name the cause when
    // the limits cross).
    auto caixa = [&](int slot, double de, double ate, const char* mascara, std::initializer_list<int> origem) {
        const dialogs::ShownLimits t = dialogs::showLimits(de, ate, mascara);
        return project::dentroDaCaixa(slots, slot, t.lower, t.upper, "agm", origem);
    };
    auto incompativeis = [](int slot) {
        return project::recusaValor(slot, std::string("não cabe nas medidas anteriores: ") + kMsgIncompativeis);
    };
    // Step 4: the diameter of the measured helix.
    if (g.gAnguloHelice != 0) {
        if (fRecusaDivisaoAGM(false, false))
            return project::recusaValor(49, kMsgDivisaoZero);
        const Limites l = dialogs::provisional([] { return fLimitesDiamHel(); });
        if (!caixa(49, l.inferior, l.superior, "###0.000", {131, 132, 12, 64}))
            return false;
    }
    // Step 5: the face width, asked of a pair or a helical wheel.
    if (par || g.gAnguloHelice != 0) {
        const dialogs::ShownLimits b = dialogs::fLimitesLargura();
        if (!project::dentroDaCaixa(slots, 104, b.lower, b.upper, "agm", {}))
            return false;
    }
    if (fRecusaDivisaoAGM(false))
        return project::recusaValor(102, kMsgDivisaoZero);
    // Step 6: the teeth spanned, and the module bounds of the search.
    {
        const dialogs::LimitesKdentes l = dialogs::provisional([] { return dialogs::fLimitesKdentes(); });
        if (!caixa(102, l.inferior, l.superior, "##0", {131, 132, 12, 64}))
            return false;
        dialogs::sArmazenaKdentes(g.gKMedido);
    }
    // Steps 7 and 8: the spans over k and k - 1 teeth.
    {
        const dialogs::FaixaWkAGM f = dialogs::provisional([] { return dialogs::fFaixaWkAGM(); });
        if (!caixa(200, f.inferior, f.superior, "##0.000", {131, 132, 12, 64, 49, 102}))
            return false;
        dialogs::sArmazenaWk(g.gWk);
        const Limites l = dialogs::provisional([] { return fLimitesWkMenos1(); });
        if (!caixa(203, l.inferior, l.superior, "##0.000", {131, 200, 102}))
            return false;
        sOkWkMenos1(g.gWkMenos1);
    }
    // Step 9: the backlash, kept as jt cos(beta) and typed as jt.
    if (par) {
        const LimitesJogo l = dialogs::provisional([] { return fLimitesJogoMedido(); });
        const dialogs::ShownLimits t = dialogs::showLimits(l.inferior, l.superior, "#0.000");
        const double jt = g.gJogoMedido / std::cos(static_cast<double>(g.gAnguloHelice));
        const std::string texto = num::formatMask(jt, "#0.000");
        if (!(std::isfinite(jt) && dialogs::withinDisplayedLimits(t.lower, t.upper, texto)))
            return project::recusaValor(101, "dá a folga " + texto + ", que deve estar entre " + t.lower + " e " +
                                                 t.upper);
    }
    // Steps 10 and 11: the quality (one button per grade) and the
    // instrument's precision.
    if (!project::dentroDaCaixa(slots, 145, "3", "12", "agm", {}) ||
        !project::dentroDaCaixa(slots, 140, kPrecisaoMin, kPrecisaoMax, "agm", {}))
        return false;
    // Step 12: the dimensions over tips.
    if (fRecusaDivisaoAGM(true))
        return project::recusaValor(203, kMsgDivisaoZero);
    for (int roda = 0; roda < (par ? 2 : 1); ++roda) {
        const Limites c = dialogs::provisional([roda] { return fLimitesCristas(roda); });
        if (!caixa(36 + roda, std::max(c.inferior, 0.001), c.superior, "###0.000",
                   {131, 132, 12, 64, 49, 200, 203, 101}))
            return false;
    }
    sOkCristas(g.gDimCristas, g.gDimCristas2);
    // Step 13: the tip thicknesses, up to the tooth without chamfer.
    for (int roda = 0; roda < (par ? 2 : 1); ++roda) {
        const double bruto = dialogs::provisional([roda] { return fLimiteEspCab(roda); });
        const auto superior = fSuperiorEspCab(bruto);
        if (!superior)
            return incompativeis(36 + roda);
        if (!caixa(85 + roda, 0, *superior, "##0.000", {131, 132, 12, 64, 49, 200, 203, 101, 36, 37}))
            return false;
    }
    sOkEspCab(g.gEspCab1, g.gEspCab2);
    // Step 14: the dimensions over roots.
    for (int roda = 0; roda < (par ? 2 : 1); ++roda) {
        const auto l = dialogs::provisional([roda] { return fLimitesRaizes(roda); });
        if (!l)
            return incompativeis(85 + roda);
        if (!caixa(156 + roda, std::max(l->inferior, 0.1), l->superior, "###0.0",
                   {131, 132, 12, 64, 49, 200, 203, 101, 36, 37, 85, 86}))
            return false;
    }
    return true;
}


project::RestoreView sRestauraAGM()
{
    project::RestoreView v;
    v.moduleKey = "agm";
    v.toolbarButton = 25;
    gModulo = "agm";
    project::restorePatternAndFamilies();
    auto& g = gGeo;
    const bool par = gOpcoes.gOpcaoAGM != 0;
    {
        workflow::UiEdits paineis;
        project::preparePanels(paineis, 1, 8);
        workflow::applyEdits(paineis);
    }
    workflow::sPreencheStatusAGM(fTextoOpcaoAGM(par ? 1 : 0), fTextoSistemaAGM(g.gSistemaAGM != 0 ? 1 : 0));
    workflow::sMontaCaixaDadosAGM();

    project::CaixaRestauro caixa("frmAGM", "cmdAGMAltera");
    caixa.rotulo(0, "Barra de Status");
    caixa.angulo(1, 1, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice medido");
    caixa.rotulo(2, g.gNumDentes1, "##0");
    caixa.rotulo(3, g.gNumDentes2, "##0");
    caixa.rotulo(4, g.gDistCentros, "####0.000");
    caixa.rotulo(5, g.gDiamHeliceAGM, "###0.000");
    caixa.rotulo(6, g.gLargura1, "###0.0");
    caixa.rotulo(7, g.gKMedido, "##0");
    caixa.rotulo(8, g.gWk, "##0.000");
    caixa.rotulo(9, g.gWkMenos1, "##0.000");
    caixa.rotulo(10, g.gJogoMedido / std::cos(static_cast<double>(g.gAnguloHelice)), "#0.000");
    caixa.rotulo(11, gDadosTol.gQualidade, "##0");
    caixa.rotulo(12, g.gPrecisaoInstr, "0.000");
    caixa.rotulo(13, g.gDimCristas, "####0.00");
    caixa.rotulo(14, g.gDimCristas2, "####0.00");
    caixa.rotulo(15, g.gEspCab1, "#0.000");
    caixa.rotulo(16, g.gEspCab2, "#0.000");
    caixa.rotulo(17, g.gDimRaizes1, "####0.00");
    caixa.rotulo(18, g.gDimRaizes2, "####0.00");
    caixa.aplica();
    // The captions of the two spans as the step of k writes them.
    dialogs::sLegendasPassosWkAGM();

    // The module bounds of the search as the live steps left them: the
    // search's last row for a pair, the spans' step for one wheel (the
    // dialogs shown again after the opening, the spans', the backlash's and
    // the quality's, work their limits and suggestions from it).
    g.gToleranciaAGM = 1.0;
    sModuloMaxBuscaAGM();
    if (!std::isfinite(g.gWkAGM))
        g.gWkAGM = 70.0;

    // Tip and root diameters from the measured dimensions.
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2;
    if (fParteFrac(z1 / 2) == 0) {
        g.gDiamPe1 = g.gDimRaizes1;
        g.gDiamCabeca1 = g.gDimCristas;
    } else {
        g.gDiamPe1 = static_cast<float>(g.gDimRaizes1 / std::cos(math::kPi / 2 / z1));
        g.gDiamCabeca1 = static_cast<float>(g.gDimCristas / std::cos(math::kPi / 2 / z1));
    }
    gDadosProjeto[44] = num::generalText(g.gDiamCabeca1);
    gDadosProjeto[50] = num::generalText(g.gDiamPe1);
    if (fParteFrac(z2 / 2) == 0) {
        g.gDiamPe2 = g.gDimRaizes2;
        g.gDiamCabeca2 = g.gDimCristas2;
    } else {
        g.gDiamPe2 = static_cast<float>(g.gDimRaizes2 / std::cos(math::kPi / 2 / z2));
        g.gDiamCabeca2 = static_cast<float>(g.gDimCristas2 / std::cos(math::kPi / 2 / z2));
    }

    g.gLarguraDentado = g.gLargura1;
    if (gDadosAjuste.gDistMancais == 0)
        gDadosAjuste.gDistMancais = static_cast<float>(num::roundDecimals(1.2 * g.gLargura1, 1));
    if (gEntCap.gTemperaturaRodas == 0)
        gEntCap.gTemperaturaRodas = 50;

    caixa.habilita(14);
    caixa.aplica();

    // Analysis angles and the tip values.
    g.gAnguloHeliceOpcaoAGM = g.gAnguloHelice;
    g.gValorOpcaoAGM = g.gAnguloPressao;
    // The tool's flank angle is the option's, as the table's OK set it (the
    // file keeps none; the geometry's fillet of wheel 1 reads it).
    gPerfilRef.gAnguloFerr1 = g.gAnguloPressao;
    const double mn = g.gModuloNormal, cb = std::cos(static_cast<double>(g.gAnguloHelice));
    g.gDiamRef1 = static_cast<float>(mn * z1 / cb);
    g.gDiamRef2 = static_cast<float>(mn * z2 / cb);
    if (mn != 0) {
        gPerfilRef.gKa1 =
            static_cast<float>(num::roundDecimals((g.gDiamCabeca1 - g.gDiamRef1) / 2 / mn - g.gDesloc1, 3));
        gDadosProjeto[89] = num::generalText(gPerfilRef.gKa1);
    }
    // The tip diameters, the transverse tip land and wheel 2's tip thickness
    // without chamfer as the tip-thickness step's OK worked them out: from
    // the spans' estimate at 20 degrees (its helix and reference diameter),
    // which an odd number of teeth reads. The geometry works wheel 1's
    // thickness out again, not wheel 2's: its record keeps seven digits,
    // which may round a shown digit otherwise than the live single.
    struct Pontas {
        float espCab, da1, da2, sna2;
    };
    // Spans that give no module (no estimate): from the option's own
    // reference diameters.
    const Pontas pontas = dialogs::provisional([] {
        auto& x = gGeo;
        if (!fRecusaDivisaoAGM(true)) {
            // The tip diameters as the dimensions over tips' OK left them
            // (the measured dimensions, odd numbers of teeth too).
            sOkCristas(x.gDimCristas, x.gDimCristas2);
            sOkEspCab(x.gEspCab1, x.gEspCab2);
        } else {
            sDiamPorEspCabeca(x.gEspCab1, x.gDimCristas, x.gNumDentes1, x.gDiamRef1, x.gEspCab, x.gDiamCabeca1);
            float transversal2 = 0;
            if (gOpcoes.gOpcaoAGM != 0)
                sDiamPorEspCabeca(x.gEspCab2, x.gDimCristas2, x.gNumDentes2, x.gDiamRef2, transversal2,
                                  x.gDiamCabeca2);
        }
        return Pontas{x.gEspCab, x.gDiamCabeca1, x.gDiamCabeca2, x.gEspessuraCabeca2};
    });
    // Then the reference helix of the spans' 20-degree estimate, as the
    // search left it (the roots' step reads it for its limits); the geometry
    // takes the option's own helix.
    if (!fRecusaDivisaoAGM(true))
        g.gAnguloHeliceOpcaoAGM = fHeliceOpcaoAGM();
    g.gEspCab = pontas.espCab;
    g.gDiamCabeca1 = pontas.da1;
    gDadosProjeto[44] = num::generalText(g.gDiamCabeca1);
    if (par) {
        g.gDiamCabeca2 = pontas.da2;
        g.gEspessuraCabeca2 = pontas.sna2;
        gDadosProjeto[326] = num::generalText(g.gEspessuraCabeca2);
        if (mn != 0) {
            gPerfilRef.gKa2 =
                static_cast<float>(num::roundDecimals((g.gDiamCabeca2 - g.gDiamRef2) / 2 / mn - g.gDesloc2, 3));
            gDadosProjeto[90] = num::generalText(gPerfilRef.gKa2);
        }
    }
    // The deviations the option table worked out, which the backlash reads.
    sDesviosMedidosAGM();
    gEstado.gErroGeometria = 0;
    const ResultadoGeometria r = sCalculaGeometria(g.gAnguloHeliceAGM, g.gAnguloPressao);
    // A failed run takes the analysis back to the step of the measurement it names.
    const bool ok = sFimGeometriaAGM(r);
    project::showGeometryTabOrDisable(ok);
    return v;
}

} // namespace zarv::analysis
