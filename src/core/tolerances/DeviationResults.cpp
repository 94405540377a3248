/*
 * Prepares the deviation results of one or two wheels for display and keeps them consistent with
 * the options marked there. Rows are addressed by number through tables of member pointers, so
 * values, texts and descriptions share one order. Marking a composite row merges the master gear's
 * tolerance into it, and unmarking restores the stored base value. Before calculating, the module
 * and diameters are checked against the range of the tolerance tables; a refused case shows a
 * message and the caller stops.
 */
#include "core/tolerances/DeviationResults.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/tolerances/GearDeviations.h"
#include "core/math/ThicknessAllowance.h"
#include "core/workflow/WindowUnloading.h"
#include "core/workflow/NavigationHost.h"

namespace zarv {

namespace {

using Membro = float DadosTolerancia::*;
// The position is the row number used by fValorDesvio, sCalculaDesvio and fDescricaoDesvio, so a
// reordering here must be made there too. Row 17 has no member, as it holds no number.
constexpr Membro kRoda1[17] = {
    &DadosTolerancia::gDesvioFormaPerfil1,   &DadosTolerancia::gDesvioAngularPerfil1,
    &DadosTolerancia::gFf1,                  &DadosTolerancia::gFp1,
    &DadosTolerancia::gFpe1,                 &DadosTolerancia::gFu1,
    &DadosTolerancia::gErroPassoTotal1,      &DadosTolerancia::gDesvioPassoOitavo1,
    &DadosTolerancia::gFr1,                  &DadosTolerancia::gDesvioQualidade1,
    &DadosTolerancia::gDesvioTotalFlanco1,   &DadosTolerancia::gDesvioAngularFlanco1,
    &DadosTolerancia::gDesvioFormaFlanco1,   &DadosTolerancia::gDesvioCompostoRadial1,
    &DadosTolerancia::gSaltoRadial1,         &DadosTolerancia::gDesvioCompostoTang1,
    &DadosTolerancia::gSaltoTangencial1};
constexpr Membro kRoda2[17] = {
    &DadosTolerancia::gDesvioFormaPerfil2,   &DadosTolerancia::gDesvioAngularPerfil2,
    &DadosTolerancia::gFf2,                  &DadosTolerancia::gFp2,
    &DadosTolerancia::gFpe2,                 &DadosTolerancia::gFu2,
    &DadosTolerancia::gErroPassoTotal2,      &DadosTolerancia::gDesvioPassoOitavo2,
    &DadosTolerancia::gFr2,                  &DadosTolerancia::gDesvioQualidade2,
    &DadosTolerancia::gDesvioTotalFlanco2,   &DadosTolerancia::gDesvioAngularFlanco2,
    &DadosTolerancia::gDesvioFormaFlanco2,   &DadosTolerancia::gDesvioCompostoRadial2,
    &DadosTolerancia::gSaltoRadial2,         &DadosTolerancia::gDesvioCompostoTang2,
    &DadosTolerancia::gSaltoTangencial2};
// Base copies of the composite rows 13..16.
constexpr Membro kBase1[4] = {&DadosTolerancia::gBaseCompostoRadial1, &DadosTolerancia::gBaseSaltoRadial1,
                              &DadosTolerancia::gBaseCompostoTang1, &DadosTolerancia::gBaseSaltoTangencial1};
// Index i belongs to row 13 + i, in step with kBase1 and the two wheel tables.
constexpr Membro kBase2[4] = {&DadosTolerancia::gBaseCompostoRadial2, &DadosTolerancia::gBaseSaltoRadial2,
                              &DadosTolerancia::gBaseCompostoTang2, &DadosTolerancia::gBaseSaltoTangencial2};

// True when the calculation covers a single wheel; the second column then shows dashes and its
// diameter is left out of the range check.
bool umaRoda() { return gModulo == "agm" && gOpcoes.gOpcaoAGM == 0; }

} // namespace

uint8_t fQualidadeMaster(const std::string& linha)
{
    // Text that yields no whole number from 1 to 12 falls back to quality 4.
    return num::wholeInRange<uint8_t>(num::parseNumber(linha), 1, 12).value_or(4);
}

void sAtivaResTol() { gDadosTol.gQualidadeMaster = fQualidadeMaster(gPastas.gSetupTOL[2]); }

float fValorDesvio(int linha, int roda)
{
    // Row 17 lands here as well and gives 0; its text is set separately.
    if (linha < 0 || linha > 16) return 0;
    return gDadosTol.*(roda == 2 ? kRoda2 : kRoda1)[linha];
}

// Puts the composite row 13 + i into its marked or unmarked form. gQualidadeMaster must be set
// beforehand, because the marked form reads it.
void sCombinaComposto(int i, bool marcado, bool soRoda1)
{
    if (i < 0 || i > 3) return;
    auto& t = gDadosTol;
    float& v1 = t.*kRoda1[13 + i];
    float& v2 = t.*kRoda2[13 + i];
    // Starting from the base copies rather than the displayed values makes repeated marking
    // harmless: the master's share is not added twice.
    const float b1 = t.*kBase1[i];
    const float b2 = t.*kBase2[i];
    if (!marcado) {
        v1 = b1;
        if (!soRoda1) v2 = b2;
        return;
    }
    // The tolerance formulas take class values, so module and diameters are classified again from
    // the current geometry.
    double m = 0;
    sClasseModulo(m);
    double d = t.gClasseDiametro1;
    sClasseDiametro(gGeo.gDiamRef1, d);
    t.gClasseDiametro1 = static_cast<float>(d);
    d = t.gClasseDiametro2;
    sClasseDiametro(gGeo.gDiamRef2, d);
    t.gClasseDiametro2 = static_cast<float>(d);
    const int q = t.gQualidadeMaster;
    // These calls write the master gear's own tolerances into v1 and v2, replacing the displayed
    // values until the root below joins them with the base.
    switch (i) {
    case 0: sTolDesvio13(m, t.gClasseDiametro1, t.gClasseDiametro2, q, v1, v2); break;
    case 1: sTolDesvio14(m, t.gClasseDiametro1, t.gClasseDiametro2, q, v1, v2); break;
    case 2: sTolDesvio15(m, q, v1, v2); break;
    default: sTolDesvio16(m, t.gClasseDiametro1, t.gClasseDiametro2, q, v1, v2); break;
    }
    // Independent deviations add as squares: a base of 0.040 and a master tolerance of 0.030 show
    // 0.050.
    v1 = std::sqrt(v1 * v1 + b1 * b1);
    if (!soRoda1) v2 = std::sqrt(v2 * v2 + b2 * b2);
}

// Handles a mark for both wheels. The mark goes to the options and to project slots 304 to 307, so
// the project record carries it.
void sMarcaDesvio(int i, bool marcado)
{
    if (i < 0 || i > 3) return;
    gDadosTol.gOpcoesPadraoEv[static_cast<std::size_t>(i)] = marcado ? 1 : 0;
    gDadosProjeto[static_cast<std::size_t>(304 + i)] = marcado ? "1" : "0";
    // Each of these two modules keeps the master quality in its own setup line; in another module
    // the quality already in force applies. It has to be set before the combination below.
    if (gModulo == "ccc")
        gDadosTol.gQualidadeMaster = fQualidadeMaster(gPastas.gSetup[18]);
    else if (gModulo == "cgc")
        gDadosTol.gQualidadeMaster = fQualidadeMaster(gPastas.gSetupCGC[6]);
    sCombinaComposto(i, marcado, false);
}

// Counterpart for the tolerance module: it combines wheel 1 alone and keeps the mark in
// gMarcasResTol, leaving the options and the project record untouched.
void sMarcaDesvioTOL(int i, bool marcado)
{
    if (i < 0 || i > 3) return;
    gDadosTol.gMarcasResTol[static_cast<std::size_t>(i)] = marcado;
    gDadosTol.gQualidadeMaster = fQualidadeMaster(gPastas.gSetupTOL[2]);
    sCombinaComposto(i, marcado, true);
}

// Applies the stored marks first and then reads the rows, so the texts already contain the
// master's share.
TextosDesvios sPreencheTolerancias()
{
    TextosDesvios r;
    const bool tol = gModulo == "tol";
    for (int i = 0; i < 4; ++i) {
        const bool marcado = gDadosTol.gOpcoesPadraoEv[static_cast<std::size_t>(i)] == 1;
        r.marcas[static_cast<std::size_t>(i)] = marcado;
        if (tol) gDadosTol.gMarcasResTol[static_cast<std::size_t>(i)] = marcado;
        // An unmarked row is not reset to its base here; it shows what its member holds.
        if (!marcado) continue;
        if (tol) sMarcaDesvioTOL(i, true);
        else sMarcaDesvio(i, true);
    }
    for (int linha = 0; linha <= 16; ++linha) {
        const auto textos = fTextosLinhaDesvio(linha);
        r.roda1[static_cast<std::size_t>(linha)] = textos[0];
        r.roda2[static_cast<std::size_t>(linha)] = textos[1];
    }
    // The contact zone is judged by eye, so this row has a word in place of a number.
    r.roda1[17] = "Visual";
    r.roda2[17] = "Visual";
    // Comes after the fixed texts so that row 17 of the absent wheel shows dashes as well.
    if (!tol && umaRoda())
        r.roda2.fill("---");
    return r;
}

// Gives the texts of a single row, with three decimals, so one row can be refreshed without
// filling the whole table again.
std::array<std::string, 2> fTextosLinhaDesvio(int linha)
{
    std::array<std::string, 2> t{num::formatMask(fValorDesvio(linha, 1), "#0.000"),
                                 num::formatMask(fValorDesvio(linha, 2), "#0.000")};
    if (gModulo != "tol" && umaRoda()) t[1] = "---";
    return t;
}

// Derives the force, tip relief and thickness tolerance for the patterns from module, face width
// and quality. It runs after the deviations in sCalculaResultadosTOL.
void sPreparaPadroesTOL()
{
    const double mn = gGeo.gModuloNormal;
    // One power law serves modules up to and including 10 and another those above; mn = 2 gives
    // about 3674.
    gResCap.gForcaTangencial =
        static_cast<float>(mn > 10 ? 3116 * std::pow(mn, 1.9469) : 550 * std::pow(mn, 2.74));
    // The module's own face width: the tolerance module has no common width of a pair.
    const double b = gGeo.gLargura1;
    // The load per width adds to a base of 5: a force of 3674 on 20 mm gives about 16. Without a
    // face width the base alone remains, which avoids dividing by 0.
    gDadosTol.gCaPadraoEv = b > 0 ? static_cast<float>(0.06 * gResCap.gForcaTangencial / b + 5) : 5.0f;
    gDadosTol.gCaPadrao = gDadosTol.gCaPadraoEv;
    const int q = gDadosTol.gQualidade;
    // Coarser gear qualities get a higher k: quality 8 falls in the third group and uses 5.
    const int16_t k = q <= 5 ? 3 : q <= 7 ? 4 : q <= 10 ? 5 : 6;
    // Must come before gAjusteResult3, which is computed from this tolerance.
    sTolEspessura(gDadosTol.gTolEspessura[0], gGeo.gDiamRef1, k);
    const double senoAlfa = std::sin(static_cast<double>(gGeo.gAnguloPressao));
    // Converts the thickness tolerance from um to mm with two decimals: 50 um at 20 degrees gives
    // 0.12. An angle of 0 would divide by zero, so it gives 0.
    gDadosTol.gAjusteResult3 = senoAlfa != 0
        ? static_cast<float>(num::roundDecimals(gDadosTol.gTolEspessura[0] / 1.25 / senoAlfa / 1000, 2))
        : 0.0f;
}

// Returns false after a refusal, with the earlier results cleared, so a caller can tell that there
// is nothing to show.
bool sCalculaResultadosTOL()
{
    if (fRecusaForaDasTabelas()) {
        // None of a wheel before stays: neither the deviations and
        // tolerances nor the force and tip relief the patterns take.
        sSemResultadosTolerancia();
        gResCap.gForcaTangencial = 0;
        gDadosTol.gCaPadraoEv = 0;
        gDadosTol.gCaPadrao = 0;
        return false;
    }
    // Runs through row 17 as well, one more than the member tables hold.
    for (int linha = 0; linha <= 17; ++linha)
        sCalculaDesvio(linha, gDadosTol.gQualidade);
    sPreparaPadroesTOL();
    return true;
}

// Enabled up to and including a total profile deviation of 0.4 mm on wheel 1.
bool fBotaoPadroesHabilitado() { return !(gDadosTol.gFf1 > 0.4f); }

std::string fDescricaoDesvio(int linha)
{
    static constexpr const char* kDescricoes[18] = {
        "Desvio de forma no perfil evolvente",
        "Desvio angular do perfil evolvente",
        "Desvio total no perfil evolvente",
        "Desvio de passo individual",
        "Desvio de passo base normal",
        "Desvio de divisão entre dois dentes consecutivos",
        "Desvio de passo total",
        "Desvio de passo sobre 1/8 de volta",
        "Desvio de concentricidade",
        "Variação máxima das espessuras dos dentes",
        "Desvio total na linha dos flancos",
        "Desvio angular na linha dos flancos",
        "Desvio de forma na linha dos flancos",
        "Desvio de trabalho composto radial",
        "Desvio de salto radial",
        "Desvio de trabalho composto tangencial",
        "Desvio de salto tangencial",
        "Comprovação da zona de contato",
    };
    // A row outside 0 to 17 gives an empty text rather than reading past the table.
    return linha >= 0 && linha < 18 ? kDescricoes[linha] : "";
}

std::array<std::string, 2> fCabecasRodas()
{
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 4) return {"Solar", "Planet"};
    return {"Motora", "Movida"};
}

// True means refused: the user has seen the warning and the caller must not go on calculating.
bool fRecusaForaDasTabelas()
{
    const auto fora = fForaDasTabelasTolerancia();
    if (!fora) return false;
    platform::msgBox(*fora, "Atenção", platform::Icon::Warning, platform::Buttons::Ok);
    return true;
}

// Sets the tolerance results of both wheels to 0, base copies included, so a later unmarking
// cannot bring back values of an earlier wheel.
void sSemResultadosTolerancia()
{
    auto& t = gDadosTol;
    for (float* v : {&t.gDesvioFormaPerfil1, &t.gDesvioFormaPerfil2, &t.gDesvioAngularPerfil1, &t.gDesvioAngularPerfil2,
                     &t.gFf1, &t.gFf2, &t.gFp1, &t.gFp2, &t.gFpe1, &t.gFpe2, &t.gFu1, &t.gFu2, &t.gErroPassoTotal1,
                     &t.gErroPassoTotal2, &t.gDesvioPassoOitavo1, &t.gDesvioPassoOitavo2, &t.gFr1, &t.gFr2,
                     &t.gDesvioQualidade1, &t.gDesvioQualidade2, &t.gDesvioTotalFlanco1, &t.gDesvioTotalFlanco2,
                     &t.gDesvioAngularFlanco1, &t.gDesvioAngularFlanco2, &t.gDesvioFormaFlanco1,
                     &t.gDesvioFormaFlanco2, &t.gDesvioCompostoRadial1, &t.gDesvioCompostoRadial2, &t.gSaltoRadial1,
                     &t.gSaltoRadial2, &t.gDesvioCompostoTang1, &t.gDesvioCompostoTang2, &t.gSaltoTangencial1,
                     &t.gSaltoTangencial2, &t.gClasseDiametro1, &t.gClasseDiametro2, &t.gClasseLargura1,
                     &t.gClasseLargura2, &t.gBaseCompostoRadial1, &t.gBaseCompostoRadial2, &t.gBaseSaltoRadial1,
                     &t.gBaseSaltoRadial2, &t.gBaseCompostoTang1, &t.gBaseCompostoTang2, &t.gBaseSaltoTangencial1,
                     &t.gBaseSaltoTangencial2, &t.gTolDiamCabeca1, &t.gTolDiamCabeca2, &t.gAjusteResult1,
                     &t.gAjusteResult2, &t.gAjusteResult3, &t.gAjusteResult4, &t.gDimWAjuste1, &t.gDimWAjuste2,
                     &t.gTolDimW1, &t.gTolDimW2, &t.gDimMAjuste1, &t.gDimMAjuste2, &t.gTolDimM1, &t.gTolDimM2,
                     &t.gTolDiamCremalheira})
        *v = 0;
    t.gTolEspessura = {};
    auto& aj = gDadosAjuste;
    // The load capacity's centre-distance step (the rack's quality step)
    // works out the js grade and its allowance Aa from the grade itself:
    // they are that step's, not a result of the tolerance windows.
    if (gModulo != "ccc") {
        t.gClasseIso = 0;
        aj.gAfastDistCentros = 0;
    }
    for (float* v : {&aj.gPadraoLimite1, &aj.gPadraoLimite2, &aj.gPadraoLimite3, &aj.gPadraoLimite4})
        *v = 0;
    aj.gJogoMin = {};
    aj.gJogoMax = {};
}

// Clears the chosen tolerance series together with their project slots. With gSerieAaManual at 0,
// sDefineClasseIso may again set the centre-distance grade by quality.
void sSemSeriesTolerancia()
{
    auto& t = gDadosTol;
    t.gClasseTolerancia1 = 0;
    t.gClasseTolerancia2 = 0;
    t.gSerieAa = 0;
    t.gSerieAaManual = 0;
    for (std::size_t slot : {286u, 287u, 288u})
        gDadosProjeto[slot] = std::string();
}

// Closes the open results before the range check, so a refusal leaves no old values on view. The
// calculation precedes the opening of the window, and false means that it was not opened.
bool sClicaResultDes()
{
    workflow::sFechaResultados();
    if (fRecusaForaDasTabelas()) return false;
    sCalculaResultTol(-1, -1);
    gEstado.gJanelaResultado.assign(1, '5');
    platform::windows().show("frmResultDes");
    workflow::navigationHost().processPendingEvents();
    return true;
}

std::optional<std::string> fForaDasTabelasTolerancia()
{
    // The tolerance module and the single-wheel case ignore gDiamRef2, which could otherwise cause
    // a refusal for a wheel that is not calculated.
    const bool segunda = !(gModulo == "tol" || umaRoda());
    // The limits themselves are accepted: module 70 and diameter 10000 still pass.
    if (gGeo.gModuloNormal > 70 || gGeo.gDiamRef1 > 10000 || (segunda && gGeo.gDiamRef2 > 10000))
        return std::string("Módulo acima de 70 mm ou diâmetro acima de 10000 mm: fora das tabelas de tolerâncias.");
    return std::nullopt;
}

} // namespace zarv
