/*
 * Holds the window names as compile-time tables and hands them out as views, without copying. Two
 * tables are plain lists that the unloading routines walk from front to back, so their order is
 * the closing order. The third pairs a module key with its data box and is searched by
 * fCaixaDados. The two lists are independent: a window may stand in one, in both or in neither.
 */
#include "core/workflow/WindowLists.h"

#include <utility>

namespace zarv::workflow {

namespace {

// The names must match the window service's names exactly. A misspelt entry still passes the count
// check below and is then merely skipped as not loaded, so its window would stay open between
// steps.
constexpr std::string_view kDescarregaveis[] = {
    // Module configuration and option windows (19)
    "frmccc0", "frmCGCFuncao", "frmAGMFuncao", "frmTOLFuncao", "frmDCfuncao", "frmAFuncao", "frmDFuncao",
    "frmAngFuncao", "frmDeslocFuncao", "frmFuncaoAng", "frmEspFuncao", "frmWFuncao", "frmMFuncao",
    "frmJDRFuncao", "frmMenuVarEsc", "frmVariadConfig", "frmPar7", "frmTempoFuncao", "frmProtubFuncao",
    // Input dialogs (86): pair geometry
    "frmZ", "frmmodnorm", "frmX", "frmSomaX", "frmDistC", "frmPropriedade", "frmQualidade",
    // angles and tooth heights
    "frmAngPressao", "frmAngHelice", "frmAngChanfro", "frmAngFlancoCar", "frmAngProtub", "frmRaiosCristas",
    "frmDiamPes", "frmFatorKa",
    // diameters, thicknesses and chamfers
    "frmDiametro", "frmDiamCab", "frmDiamPe", "frmDiamUtilCab", "frmDimM", "frmEspessura", "frmEspessuras",
    "frmEvoluta", "frmFolgaRaiz", "frmCompChanf", "frmAfastamento",
    // load capacity
    "frmccc2", "frmccc3", "frmccc4", "frmccc6", "frmccc7", "frmccc8", "frmDistCent", "frmNumDentes",
    "frmDeslocPerf", "frmLargCont", "frmLargura", "frmFatorAplic", "frmArranjoFisico", "frmDiamEixo",
    "frmDiamAro", "frmTemperatura", "frmViscosidade", "frmAcabFlancos", "frmAcabRaiz", "frmVida",
    // thickness, span and over-ball measurement
    "frmEsferas", "frmEspesMaxMin", "frmMd", "frmMMaxMin", "frmTolerEsps", "frmWMaxMin",
    // gear fit and backlash
    "frmDistManc", "frmElastic", "frmErroCruz", "frmExcentr", "frmDifTemperat", "frmDistCentMaxMin",
    "frmTelaAjuste",
    // geometric analysis
    "frmDiamHel", "frmDimCristas", "frmDimRaizes", "frmEspCab", "frmJogoMedido", "frmKdentes", "frmPrecInstr",
    "frmQualidAGM", "frmWk", "frmWkMenos1", "frmAHCorrige",
    // gear trains, variators, change gears and machining time
    "frmRelTransJDR", "frmEpicicloidal", "frmRotacoes", "frmZ0", "frmAvancoD", "frmAvancoS",
    // tolerances
    "frmCa", "frmDiamContr",
    // generating tool and involutometry
    "frmAltCabCar", "frmAltChanfro", "frmAltProtub", "frmAltTotal", "frmProtub", "frmEspDenteCar",
    "frmSobremetal", "frmRCrista",
    // Result windows (23)
    "frmSelecaoRes", "frmResultGeo", "frmResultFI", "frmResultCap", "frmResultDin", "frmResultCS",
    "frmResultDes", "frmResultTol", "frmResTol", "frmResultGeral", "frmResultAjuste", "frmGraficoJn",
    "frmResultAGM", "frmResultGeoAGM", "frmResultJDR", "frmResJDR0", "frmResJDR1", "frmResJDR2", "frmResJDR4",
    "frmResGeoPlan", "frmResJDR5", "frmResultPermuta", "frmPermutaDiam",
    // Drawing, scheme and export windows (7)
    "frmDesenhoFA", "frmFerramenta", "frmCaractFerr", "frmVemor", "frmPadraoEv", "frmEsquema", "frmEsqVraEsc",
    // Other dialogs (6)
    "frmAbout", "frmLimites", "frmMaquina", "frmFamilia", "frmAlivios", "frmJogoFlancos",
};
// 19 + 86 + 23 + 7 + 6 = 141, the group sizes in the comments above. Adding or removing a name
// stops the build until this number is changed too.
static_assert(std::size(kDescarregaveis) == 141);

// Not a part of the list above: frmDiagrama stands only here, so it survives a change of step but
// not sFechaResultados. In turn, frmResultAGM and frmResultAjuste stand only above.
constexpr std::string_view kResultados[] = {
    "frmResultCS",  "frmResultFI", "frmResultCap", "frmResultDin",  "frmResultGeo",  "frmResGeoPlan",
    "frmResultGeoAGM", "frmResultDes", "frmResultTol", "frmFerramenta", "frmDesenhoFA", "frmCaractFerr",
    "frmFamilia",   "frmPadraoEv", "frmGraficoJn", "frmJogoFlancos", "frmAlivios",   "frmDiagrama",
};
static_assert(std::size(kResultados) == 18);

// None of these boxes may enter kDescarregaveis, or moving to the next step would close the box
// that shows the values entered so far.
constexpr std::pair<std::string_view, std::string_view> kCaixas[] = {
    {"ccc", "frmCCC"},           {"cgc", "frmCGC"},           {"tol", "frmTOL"},       {"agm", "frmAGM"},
    {"dce", "frmDCE"},           {"jdr", "frmJDR"},           {"DistCen", "frmA"},     {"Diametros", "frmD"},
    {"Angulos", "frmAng"},       {"DeslPerfil", "frmDesloc"}, {"Recobrim", "frmRecobrim"},
    {"Ajuste", "frmAjuste"},     {"Jogo", "frmJogo"},         {"Espes", "frmEspes"},   {"DimW", "frmW"},
    {"DimM", "frmM"},            {"Des", "frmDes"},           {"Tempo", "frmTempo"},   {"Inv", "frmPermuta"},
};

} // namespace

// The spans point at static arrays of string literals, so callers may keep them for the whole run.
std::span<const std::string_view> janelasDescarregaveis() { return kDescarregaveis; }
std::span<const std::string_view> janelasResultado() { return kResultados; }

std::string_view fCaixaDados(std::string_view modulo)
{
    // The comparison is exact and case-sensitive: "Inv" finds frmPermuta, "inv" finds nothing.
    for (const auto& [key, box] : kCaixas)
        if (key == modulo)
            return box;
    return {};
}

} // namespace zarv::workflow
