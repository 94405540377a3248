// Generated round trips of the single-quantity modules: each case walks the
// steps of a module's option (tests/support/StepScripts.h, walked by
// tests/support/GeneratorWalk.h) with values drawn from each dialog's own
// limits and suggestion given the values before it (the lower limit, the
// upper limit, the suggestion or a seeded value between), computes the result
// window and prints the report; then Save, a program as
// at a fresh start, Open as the toolbar's Open does (prepareOpen, the commit
// and the module's restore), and the reopened result, sheet and program-wide
// values must be those of the live run; each step opened again (in the live
// program after Save, and after Open) shows the same limits, suggestion and
// previous value (tests/support/StepShows.h; differences only from its
// written list). A file the program wrote always opens. Every entered value counts: moving one value within its limits
// changes the sheet, the result window or a value the module sets.
// A failing case prints its option and values as a list `Replay` takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/machining/ChangeGearState.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/DespachoGeo.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/pair/SetupCGC.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"
#include "core/workflow/StepRouter.h"
#include "core/trains/GearTrains.h"
#include "core/trains/Variators.h"
#include "core/workflow/DataBoxes.h"
#include "support/FlatSnapshot.h"
#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/RecordRefusals.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "support/StepShows.h"

using namespace zarv;
using namespace zarv::test::roteiros;
namespace fs = std::filesystem;

namespace {

std::string junta(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const auto& l : linhas)
        s += "  " + l + "\n";
    return s;
}

// The case's name: module, option and, where the option has several, the variant.
std::string chaveDe(const Roteiro& t)
{
    return t.modulo + " " + std::to_string(t.opcao) + (t.variante.empty() ? "" : " (" + t.variante + ")");
}

// Local runs at larger counts: ZARV_VEZES=n walks n times the cases of
// every generated round trip and "every entered value counts" check (the
// counts the variables below set too); ZARV_OPCOES="2 3 4" walks only the
// scripts of those options. Under the sanitizers fewer (casosDaAmostra).
uint64_t vezesLocais(uint64_t sementes)
{
    const char* v = std::getenv("ZARV_VEZES");
    const uint64_t n = v ? std::strtoull(v, nullptr, 10) : 0;
    return n > 0 ? sementes * n : sementes;
}

uint64_t casosLocais(uint64_t sementes) { return casosDaAmostra(vezesLocais(sementes)); }

bool opcaoEscolhida(const Roteiro& t)
{
    const char* v = std::getenv("ZARV_OPCOES");
    if (!v)
        return true;
    std::istringstream s(v);
    for (int o; s >> o;)
        if (o == t.opcao)
            return true;
    return false;
}

std::string listaReplay(const Roteiro& t, const std::vector<double>& v)
{
    std::ostringstream s;
    s.precision(17);
    s << "{\"" << t.modulo << "\", " << t.opcao << ", ";
    if (!t.variante.empty())
        s << "\"" << t.variante << "\", ";
    s << "{";
    for (std::size_t i = 0; i < v.size(); ++i)
        s << (i ? ", " : "") << v[i];
    s << "}}";
    return s.str();
}

// Program-wide values a reopened file may give otherwise than the live run,
// each with its reason.
struct Admitida {
    const char* modulo;  // null: every module; else the modules ("Angulos:4": its option 4 only), separated by blanks
    const char* nome;    // the value (a prefix of its name)
    const char* motivo;
    // The gone-back lists: only in the runs whose values it holds for (null: all).
    bool (*so)(const std::vector<double>& valores) = nullptr;
};
const Admitida kDiferencasAdmitidas[] = {
    {nullptr, "gEstado.gArquivoCarregado", "opening marks the calculation as loaded from a file"},
    // The setup lines of other modules: the live run never read its setup
    // files (the test's fresh program has empty lines); the file holds them
    // as the program reads an empty line, "0".
    {nullptr, "gPastas.gSetup[", "setup lines of other modules: an empty line comes back as 0"},
    {nullptr, "gPastas.gSetupCGC[", "setup lines of the complete geometry: an empty line comes back as 0"},
    // Records of other modules the opening converts from their empty texts to
    // their start values; the single-quantity diameter calculation, its
    // result window and sheet read none of them.
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Diametros Angulos DeslPerfil Recobrim dce", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in a diameters file"},
    {nullptr, "gEstado.gCaixaAtual", "the dialog last shown, a window state"},
    {"DeslPerfil Recobrim DistCen dce", "gEstado.gRodaAtual", "the field of a two-wheel box last in focus, a window state"},
    // The complete geometry: the save writes the configuration's lines
    // into their records (the live run keeps them in the setup lines
    // alone); records of other modules come back from their empty texts;
    // the "r. máx" ticks have no record (opening leaves them as they were),
    // nor has the standard shift of the shift box's suggestion, which this
    // module's sheet and result window do not read.
    {"cgc", "gDadosProjeto[23", "setup lines of the complete geometry, written into their records by the save"},
    {"cgc", "gDadosProjeto[339]", "setup line 8 of the complete geometry, written into its record by the save"},
    {"cgc", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"cgc", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"cgc", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in a complete-geometry file"},
    {"cgc", "gPerfilRef.gRaioCristaMax", "the \"r. máx\" ticks have no record; opening puts one back only where the radius is exactly the one it gives"},
    // The radii the tip radius box took, which the root and thickness steps
    // may move: the file keeps only the radii in force (records 154 and
    // 155), which its box takes on opening.
    {"cgc jdr", "gPerfilRef.gRaioCristaCaixa", "the radii the tip radius box took; the file keeps those in force"},
    {"cgc", "gGeo.gDeslocPadrao", "the shift suggestion's standard shift, no record; not read by this module's results"},
    // The load capacity: the module box's pre-design reads the ratio as
    // typed, which the teeth's OK replaces in the file (records 161 and 210)
    // by the teeth's; run again on opening with the teeth's ratio, a module
    // of its within the series fills the program-wide series of standard
    // modules where the live box's lay beyond it (and left it empty). Only
    // the geometric analysis reads that series, and it fills it first.
    {"ccc", "gGeo.gModulosNormalizados", "filled by the module box's pre-design of the ratio in force; read only by the geometric analysis, which fills it first"},
    // The setup lines of "DistCen" (gSetupA) a save writes into records 15
    // to 17; the live run keeps them in the setup lines, which come back.
    {"DistCen", "gDadosProjeto[251]", "setup line 1 of the centre distance, written into its record by the save"},
    {"DistCen", "gDadosProjeto[252]", "setup line 2 of the centre distance, written into its record by the save"},
    {"DistCen", "gDadosProjeto[253]", "setup line 3 of the centre distance, written into its record by the save"},
    // What the dialogs keep between them and the file does not hold; the
    // diameter calculation, its result window and its sheet read none of them
    // (each reopened sheet and result agree). The module box's suggestion is
    // also where the helix box's standard list starts: after Open that box
    // proposes from a module of 0 (to be mended with the restore of the
    // dialogs' own values).
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in a diameters file"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Diametros", "gGeo.gNumDentesVirtual1", "virtual teeth the shift box derives for its limits"},
    {"Diametros", "gGeo.gDeslocLimite", "the lowest shift of the shift box's last focus"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen", "gGeo.gDeslocPadrao", "the shift box's standard shift of its suggestion"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Diametros", "gGeo.gDiamRef2", "written by the tip-diameter box's activation for its limits"},
    {"Diametros", "gGeo.gRaioBase1", "written by the tip-diameter box's activation for its limits"},
    // The fit and the backlash: the same values of the pair's boxes as above,
    // none read by their results or sheets (each reopened sheet and result agree).
    {"Ajuste Jogo", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Ajuste Jogo", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Ajuste Jogo", "gGeo.gNumDentesVirtual", "virtual teeth the helix box derives for the shift box's limits"},
    {"Ajuste Jogo", "gGeo.gDeslocLimite", "the lowest shift of the shift box's last focus"},
    {"Ajuste Jogo", "gGeo.gDeslocPadrao", "the shift box's standard shift of its suggestion"},
    {"Ajuste Jogo", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Ajuste Jogo", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in these files"},
    {"Ajuste Jogo", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Ajuste Jogo", "gDadosTol.gSerieAaTexto", "centre-distance series of the tolerance module, empty record as 0"},
    {"Ajuste Jogo", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Ajuste Jogo", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in these files"},
    // The wheel materials of the thermal box are kept as codes in records
    // 182 and 183, which every opening reads into the load capacity's
    // materials too; the fit and the backlash read gClasseMaterial.
    {"Ajuste Jogo", "gEntCap.gMaterial[", "the thermal box's material codes open into the load capacity's materials too"},
    // What the influence boxes work out for their own limits, again each
    // time they show (the crossing limits of the class and quality, the
    // eccentricity's limits); the results read the values typed.
    {"Ajuste Jogo", "gDadosAjuste.gLimiteCruz", "the crossing box's limits, worked out again when it shows"},
    {"Ajuste Jogo", "gDadosAjuste.gAuxAjuste", "the eccentricity box's limits, worked out again when it shows"},
    {"Ajuste Jogo", "gDadosTol.gAfastTabela", "the formula value of the last allowance lookup, read by none"},
    // The fit screen's OK keeps the series chosen as list positions, the
    // restore as the letters the data box shows (so the program does); the
    // fit sheets print the deviations, not these texts.
    {"Ajuste", "gDadosTol.gIndiceAfast1", "the fit screen's OK keeps the position, the restore the letters"},
    {"Ajuste", "gDadosAjuste.gIndiceAfast2", "the fit screen's OK keeps the position, the restore the letters"},
    // The backlash file holds no material texts: the restore writes them
    // from the codes into the values the panels and sheets read, not into
    // their records.
    {"Jogo", "gDadosProjeto[106]", "material text rebuilt from its code on opening, not in a .jef"},
    {"Jogo", "gDadosProjeto[108]", "material text rebuilt from its code on opening, not in a .jef"},
    {"Jogo", "gDadosProjeto[109]", "material text rebuilt from its code on opening, not in a .jef"},
    {"Jogo", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Jogo", "gEstado.gRodaMaxMin", "the wheel of the thickness box last shown, a window state"},
    {"Jogo", "gEstado.gRodaAtual", "the field of a two-wheel box last in focus, a window state"},
    // The machining time: records of other modules the opening converts from
    // their empty texts, the dialogs' own values and the router's selectors;
    // its result window and sheet read none of them (each reopened sheet and
    // result agree).
    {"Tempo", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Tempo", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Tempo", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"Tempo", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Tempo", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in a machining-time file"},
    {"Tempo", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Tempo", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in a machining-time file"},
    {"Tempo", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Tempo", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Tempo", "gOpcoes.gTipoTransmissao", "the teeth box's transmission type; no quantity of the machining time"},
    {"Tempo", "gEstado.gEditaMembro2", "the helix box's member, the router's selector (a window state)"},
    {"Tempo", "gEstado.gModoKdentes", "the count box's use, the router's selector (a window state)"},
    {"Tempo", "gDadosTempo.gEtapaAvanco", "the feed box's use, the router's selector (a window state)"},
    {"Tempo", "gDadosTempo.gModoAvancoS", "the single-feed box's use, the router's selector (a window state)"},
    // The helix box's own slot and hand of the last member typed: the file
    // keeps each member's angle (13, 14) and hand, which the sheet prints.
    {"Tempo", "gDadosProjeto[12]", "the helix box's slot of the last member; each member's angle is in 13 and 14"},
    {"Tempo", "gGeo.gDirecaoHelice", "the hand of the last helix typed; each member's hand is kept apart"},
    // The hob's hand: kept in slot 399 for the change gears only.
    {"Tempo", "gPerfilRef.gDirecaoHob", "the hob's hand, kept for the change gears only (slot 399 not in a .tpo)"},
    // The width-of-cut box also writes wheel 1's face width; hobbing,
    // shaping and transversal shaving compute with the width of cut.
    {"Tempo", "gGeo.gLargura1", "written by the width-of-cut box; these configurations read the width of cut"},
    // The tip-diameter box of shaving works its limits out with a module of
    // 70 and 20 degrees (the workpiece's module is not asked).
    {"Tempo", "gDadosDes.gDiamCabDesenho", "written by the tip-diameter box for its limits"},
    {"Tempo", "gGeo.gAnguloPressaoT", "written by the tip-diameter box for its limits"},
    {"Tempo", "gGeo.gDiamRef1", "written by the tip-diameter box for its limits"},
    {"Tempo", "gGeo.gRaioBase1", "written by the tip-diameter box for its limits"},
    // The module button of these scripts records the module left before it
    // (a session value, not in the file).
    {"Tempo agm jdr", "gModuloAnterior", "the module left by the module button, a session value"},
    // The open-calculation flag (see its reason).
    {nullptr, "gEstado.gCalculoAberto", "raised by the steps' routers and by the menu's Open (comandoAbre), which this generator's Open bypasses"},
    // The gear trains' ratio tables: records of other modules the opening
    // converts from their empty texts; the ratio table reads none of them.
    {"jdr", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"jdr", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"jdr", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"jdr", "gDadosJogo.gTituloVariadorAux", "variator title of kind 5, empty record as 0"},
    {"jdr", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in a gear-train file"},
    // The kinds that end in a complete pair (2, 6): what the pair's dialogs
    // keep between them for their own limits and suggestions, worked out
    // again each time a box shows (their geometry, result window and sheet
    // read none of them: each reopened sheet and result agree).
    {"jdr:2 jdr:6", "gGeo.gFatorAlturaM", "the tooth-height box's limits, worked out again when it shows"},
    {"jdr:2 jdr:6", "gGeo.gDiamUtilCab2Ant", "the usable-tip box's previous wheel-2 value, a box state"},
    {"jdr:2 jdr:6", "gGeo.gLimiteRaioCrista", "the tip-radius box's limits, worked out again when it shows"},
    {"jdr:2 jdr:6", "gGeo.gDeslocLimite", "the lowest shift of the shift box's last focus"},
    {"jdr:2 jdr:6", "gGeo.gResultadoCabeca", "the tip thicknesses the usable-tip box checks; the geometry works them out"},
    {"jdr:2 jdr:6", "gGeo.gLinhaRack2", "the rack's root line the root box works out for its limits"},
    {"jdr:2 jdr:6", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"jdr:2 jdr:6", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in a gear-train file"},
    {"jdr:2 jdr:6", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"jdr:2 jdr:6", "gDadosTol.gAfastTabela", "the formula value of the last allowance lookup, read by none"},
    {"jdr:2 jdr:6", "gDadosTol.gAfastamentoSup", "the last allowance a box looked up for its suggestion"},
    {"jdr:2 jdr:6", "gDadosTol.gAfastamentoAsne", "record 4 keeps the default series' allowance the tooth-height box looked up; no pair sheet reads Asne"},
    {"jdr:2 jdr:6", "gAux.gEspessuraRelativa", "relative thicknesses of the tooth-height box's limits"},
    {"jdr:2 jdr:6", "gAux.gLimiteCalc2", "a scratch limit of the thickness box"},
    {"jdr:2 jdr:6", "gEstado.gEspessurasLayout", "the thickness box's layout, the router's selector (a window state)"},
    {"jdr:2 jdr:6", "gEstado.gRodaAtual", "the field of a two-wheel box last in focus, a window state"},
    {"jdr:2 jdr:6", "gDadosProjeto[317]", "written by the tooth-height box; not in a .jdr"},
    // The setup lines of the pair's options (records 73 to 76): the save
    // writes them from the options the table stored; the live snapshot is
    // taken before the save.
    {"jdr:2 jdr:6", "gDadosProjeto[244]", "setup line 1 of the pair's options, written into its record by the save"},
    {"jdr:2 jdr:6", "gDadosProjeto[245]", "setup line 2 of the pair's options, written into its record by the save"},
    {"jdr:2 jdr:6", "gDadosProjeto[246]", "setup line 3 of the pair's options, written into its record by the save"},
    {"jdr:2 jdr:6", "gDadosProjeto[247]", "setup line 4 of the pair's options, written into its record by the save"},
    // Kind 2: the table of pairs' search (the tooth sum of its last target)
    // and the arrangement flags of the ratio window, which a .jdr does not
    // keep (the restore takes the arrangement from the ratio).
    {"jdr:2", "gGeo.gSomaDentes", "the table search's tooth sum of its last target"},
    {"jdr:2", "gAux.gAuxInteiro[1]", "the table search's whole tooth sum of its last row"},
    {"jdr:2", "gDadosProjeto[361]", "the ratio window's arrangement flag, not in a .jdr (taken from the ratio)"},
    {"jdr:2", "gDadosProjeto[370]", "the ratio window's arrangement flag, not in a .jdr (taken from the ratio)"},
    // Kind 6: the rack diameter's box is the hob addendum box of the
    // involutometry, which it writes too (the rack diameter, record 135,
    // comes back); the pair flag the variators' report reads (kind 5 only).
    {"jdr:6", "gGeo.gDeslocPadrao", "the shift box's standard shift of its suggestion, read by none"},
    {"jdr:6", "gDadosInv.gAltCabCar", "the hob addendum the rack diameter's box writes too; the rack diameter comes back"},
    {"jdr:6", "gDadosJogo.gParVariador", "the variators' pair flag the rack diameter's OK sets; read by kind 5 only"},
    // The change gears, the epicyclic train and the variators: what the
    // dialogs keep between them and the file does not hold (each reopened
    // sheet and status bar agree), the router's selectors and the records
    // the Save writes from the settings lines.
    {"jdr:3 jdr:4 jdr:5", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"jdr:3 jdr:4 jdr:5", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in a gear-train file"},
    {"jdr:3 jdr:4 jdr:5", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"jdr:2 jdr:3 jdr:4 jdr:5", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"jdr:4", "gGeo.gModulosNormalizados", "the module box's standard list of the epicyclic train, filled when it shows"},
    {"jdr:4", "gGeo.gRelacao", "the options table's working ratio (u - 2) / 2, worked out again when the table shows"},
    {"jdr:4", "gEstado.gAvisoPendente", "the epicyclic train's message of the ring's tip, a window state"},
    {"jdr:4 jdr:5", "gGeo.gDiamUtilCab2Ant", "the chamfer box's previous usable tip, kept for its own limits"},
    {"jdr:4 jdr:5", "gGeo.gFatorAlturaM", "the limits the tooth-height box keeps, worked out again when it shows"},
    {"jdr:4 jdr:5", "gGeo.gLimiteRaioCrista", "the limits the tip-radius box keeps, worked out again when it shows"},
    {"jdr:2 jdr:4 jdr:5 jdr:6", "gPerfilRef.gRaioCristaMax", "the tip-radius box's \"largest\" ticks, a window state"},
    {"jdr:4 jdr:5", "gGeo.gSomaDentes", "the working tooth sum of the table's (the search's) solve"},
    {"jdr:5", "gGeo.gRelacaoPar", "the working ratio the variator search leaves"},
    {"jdr:5", "gGeo.gDiamPrimitivo", "the working pitch diameters the variator search leaves"},
    {"jdr:4 jdr:5", "gAux.", "scratch values of the dialogs' solves"},
    {"jdr:4 jdr:5", "gEstado.gEspessurasLayout", "the thickness box's layout, the router's selector (a window state)"},
    {"jdr:4 jdr:5", "gEstado.gRodaAtual", "the field of a two-wheel box last in focus, a window state"},
    {"jdr:5", "gDadosJogo.gVariador", "the group of the module, angle and distance boxes, the router's selectors"},
    {"jdr:4 jdr:5", "gDadosProjeto[244]", "the settings line 1 the Save writes from the pair's options"},
    {"jdr:4 jdr:5", "gDadosProjeto[245]", "the settings line 2 the Save writes from the pair's options"},
    {"jdr:4 jdr:5", "gDadosProjeto[246]", "the settings line 3 the Save writes from the pair's options"},
    {"jdr:4 jdr:5", "gDadosProjeto[247]", "the settings line 4 the Save writes from the pair's options"},
    {"jdr:4 jdr:5", "gDadosProjeto[317]", "the stock the tooth-height box writes; not in a .jdr, the gear trains' tool has none"},
    // The allowance lookups' scratch: live, the last lookup of a box (the
    // tooth-height box's default series, the thickness box's suggestion)
    // leaves its allowance and formula value; opened, none ran. Every reader
    // in a gear train looks its own allowance up first (the epicyclic ring
    // by its diameter, the fit screen by its series, each box for its
    // limits), and the sheets print the thicknesses the file keeps. Record 4
    // holds wheel 1's allowance the tooth-height box looked up, read back
    // as Asne: only the thickness, span and over-ball modules and the shift
    // module read Asne, each after its own allowance box, and a module switch
    // clears the calculation's values.
    {"jdr:4 jdr:5", "gDadosTol.gAfastTabela", "the formula value of the last allowance lookup, read by none"},
    {"jdr:4 jdr:5", "gDadosTol.gAfastamentoSup", "the last allowance a box looked up; every reader looks its own up first"},
    {"jdr:4 jdr:5", "gDadosTol.gAfastamentoAsne", "record 4 keeps wheel 1's default-series allowance; no gear-train window or sheet reads Asne"},
    {"jdr:5", "gEstado.gResultadoDesatualizado", "an opened calculation counts as saved"},
    // The opening asks the kind's result window to search by itself
    // (gSemAvisos -1); the data box's next step clears it.
    {"jdr:3 jdr:5", "gEstado.gSemAvisos", "the opening's request that the result window search by itself"},
    // The change gears: the restore's finish for the fit and backlash (the
    // theoretical thicknesses, the wheel temperature) and the result-window
    // index every gear train takes; the change gears read none of them.
    {"jdr:3", "gGeo.gEspessuraTeorica", "the opening's finish for the fit; the change gears read none"},
    {"jdr:3", "gEntCap.gTemperaturaRodas", "the opening's default wheel temperature for the fit; the change gears read none"},
    {"jdr:3 jdr:5", "gEstado.gJanelaResultado", "the result-window index every opened gear train takes; the change gears and a variator without its pair show their own window"},
    // A variator saved before a pair was chosen: the current pair's angle
    // format is that of the last pressure-angle box typed; each group keeps
    // its own, which a chosen pair takes.
    {"jdr:5", "gUnidAng.gUnidAngPressao", "the last group's pressure-angle format; a chosen pair takes its group's own"},
    // Record 254 holds the machine's division constant and the centre
    // distance's setup line 4 (which that module reads from its setup file
    // when it starts).
    {"jdr:3", "gPastas.gSetupA[3]", "record 254 holds the division constant and the centre distance's setup line 4"},
    // The thickness, span and over-ball modules: the same records of other
    // modules and values the dialogs keep between them (their calculations,
    // result windows and sheets read none of them: each reopened sheet and
    // result agree).
    {"Espes DimW DimM", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Espes DimW DimM", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Espes DimW DimM", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"Espes DimW DimM", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Espes DimW DimM", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Espes DimW DimM", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in these files"},
    {"Espes DimW DimM", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Espes DimW DimM", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Espes DimW DimM", "gGeo.gDeslocLimite", "the lowest shift of the shift box's last focus"},
    {"Espes DimW DimM", "gGeo.gDeslocPadrao", "the shift box's standard shift of its suggestion"},
    {"Espes DimW DimM", "gGeo.gNumDentesVirtual1", "virtual teeth the shift box derives for its limits"},
    {"Espes DimW DimM", "gDadosProjeto[40]", "x2 the shift box's OK writes; a file of one wheel holds no x2"},
    {"Espes DimW DimM", "gEstado.gRodaEsferas", "the router's ball selector, set again before its step shows"},
    {"Espes DimW DimM", "gEstado.gRodaKdentes", "the router's teeth-spanned selector, set again before its step shows"},
    {"DimW DimM", "gEstado.gRodaAtual", "the field of the limit-thickness box last in focus, a window state"},
    // The toothing: the thickness data box writes it for the over-ball
    // options 2 and 5, which alone read it (restored there).
    {"Espes", "gOpcoes.gExt", "written and read by the over-ball options only"},
    {"Espes", "gGeo.gFatorAlturaMax", "set by the diameter box's OK for the diameter module's combo"},
    // The involutometry: the same records of other modules and values the
    // dialogs keep; its sheet and figure print no helix hand.
    {"Inv", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Inv", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Inv", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"Inv", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Inv", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Inv", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in the file"},
    {"Inv", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Inv", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Inv", "gGeo.gNumDentesVirtual1", "virtual teeth the helix box derives"},
    {"Inv", "gOpcoes.gExt", "the over-ball toothing, not in the file; the module reads it not"},
    {"Inv", "gGeo.gDirecaoHelice", "the sheet and the figure of the involutometry print no hand"},
    {"Inv", "gPerfilRef.gAuxSobremetal", "working values of the stock box, set again on its activation"},
    {"Inv", "gPerfilRef.gAuxKa1", "the stock's record also fills the tooth-height box's first value on opening"},
    // The shift box's suggestion takes 20 degrees while no pressure angle was
    // given, and OK keeps it; option 4 asks no pressure angle and its angle
    // atan(tan β (2 x mn + d) / d) reads none (the file holds none). The
    // shift box's lower limit reads it: going back through the data box puts
    // it back to none first (ShiftOfAngleOption4GoneBackShowsTheLimitsOfAWalkForward).
    {"Angulos:4", "gGeo.gAnguloPressao", "taken by the shift suggestion; option 4 reads no pressure angle"},
    // The tooth tolerances: the records of other modules the opening
    // converts from their empty texts and the values the dialogs keep
    // between them (the deviations, the result window and the sheet read
    // none of them: each reopened sheet and result agree).
    {"tol", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"tol", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"tol", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"tol", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"tol", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in a tolerance file"},
    {"tol", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"tol", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in a tolerance file"},
    {"tol", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"tol", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"tol", "gModuloAnterior", "the module left by the module button, a session value"},
    // The end box of the inspection estimates wheel 1's shift from the start
    // for its own limits (again each time it takes the keyboard); the
    // deviations, patterns and sheets of the module read no shift.
    {"tol", "gGeo.gDesloc1", "the end box's estimate of the shift for its limits; no result reads it"},
    // The configuration lines a save writes into records 248 to 250; the
    // live run keeps them in the setup lines, which come back.
    {"tol", "gDadosProjeto[248]", "setup line 1 of the tolerances, written into its record by the save"},
    {"tol", "gDadosProjeto[249]", "setup line 2 of the tolerances, written into its record by the save"},
    {"tol", "gDadosProjeto[250]", "setup line 3 of the tolerances, written into its record by the save"},
    // The tooth drawing: the same records of other modules and values the
    // dialogs keep between them; its screen and sheet read none of them
    // (each reopened picture and sheet agree).
    {"Des", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Des", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Des", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"Des", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Des", "gOpcoes.gExt", "the over-ball toothing, not in the file; the module reads it not"},
    {"Des", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Des", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Des", "gPerfilRef.gModuloFerr", "the tool module the module box sets; the drawing reads mn when it is 0"},
    {"Des", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Des", "gGeo.gNumDentesVirtual1", "virtual teeth the helix box derives; the drawing reads them not"},
    {"Des", "gEstado.gModoDiamCab", "the router's selector of the tip box, set again before its step shows"},
    // The chamfer-start box works out the tip thickness and the usable tip
    // of the wheel for its limits; the drawing takes the chamfer start typed
    // and the tip angle, both in the file.
    {"Des", "gGeo.gResultadoCabeca1", "the chamfer depth the chamfer-start box works out for its limits"},
    {"Des", "gGeo.gEspessuraCabeca1", "the tip thickness the chamfer-start box works out for its limits"},
    {"Des", "gGeo.gDiamUtilCalc", "the usable tip the chamfer-start box works out for its lower limit"},
    // The load capacity (each reopened sheet and calculation agree). The
    // save writes the configuration's lines into their records; the live
    // run keeps them in the setup lines, which come back.
    {"ccc", "gDadosProjeto[211]", "setup line 1 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[212]", "setup line 2 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[213]", "setup line 3 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[214]", "setup line 4 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[215]", "setup line 5 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[216]", "setup line 6 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[217]", "setup line 7 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[218]", "setup line 8 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[219]", "setup line 9 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[220]", "setup line 10 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[221]", "setup line 11 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[222]", "setup line 12 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[223]", "setup line 13 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[224]", "setup line 14 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[225]", "setup line 15 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[226]", "setup line 16 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[227]", "setup line 17 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[228]", "setup line 18 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[229]", "setup line 19 of the load capacity, written into its record by the save"},
    {"ccc", "gDadosProjeto[341]", "setup line 20 of the load capacity (the system), written into its record by the save"},
    {"ccc", "gDadosProjeto[351]", "setup line 22 of the load capacity (the chamfer), written into its record by the save"},
    {"ccc", "gDadosProjeto[371]", "setup line 23 of the load capacity (the power unit), written into its record by the save"},
    // Records of other modules the opening converts from their empty texts.
    {"ccc", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"ccc", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"ccc", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in a load-capacity file"},
    // The pre-design of the ratio as typed: the teeth table's OK writes the
    // ratio of the teeth over it (records 161 and 210), so the file keeps no
    // typed ratio; the driven speed, the pre-design's module, distance and
    // width factors and the life factors the module box suggests with follow
    // from it. Only the boxes' limits and suggestions read them (admitted
    // apart where they show otherwise); no sheet, result or calculation.
    {"ccc", "gEntCap.gRotacaoMovida", "pre-design driven speed from the ratio as typed, not in the file"},
    {"ccc", "gEntCap.gPreModulo", "pre-design factor of the ratio as typed, read by the module box only"},
    {"ccc", "gEntCap.gPreDistCentros", "pre-design factor of the ratio as typed, read by the distance box only"},
    {"ccc", "gEntCap.gPreLargura", "pre-design factor of the ratio as typed, read by the width box's suggestion only"},
    {"ccc", "gEntCap.gFatorVidaSug", "the pre-design's life factor, written for the boxes, read by none"},
    {"ccc", "gEntCap.gInclinacaoVidaSug", "the pre-design's life factor, written for the boxes, read by none"},
    {"ccc", "gEntCap.gEstaticoVidaSug", "the pre-design's life factor, written for the boxes, read by none"},
    {"ccc", "gEntCap.gFatorVidaFlancoSug", "the module box's life factor, written when it shows, read by none"},
    {"ccc", "gEntCap.gFatorSugestao", "the module box's suggestion, worked out again when it shows"},
    {"ccc", "gGeo.gModuloSugerido", "the module box's suggestion, worked out again when it shows (helix box after it)"},
    {"ccc", "gPerfilRef.gModuloFerr", "the tool module the module box sets; its readers take mn where it is 0"},
    // What the boxes write for their own limits and nothing reads after
    // them: the hardness box's limits and the table hardness of the bending
    // stress box (each box works its limits out when it shows), the scratch
    // largest radius of the radius and root boxes, the upper allowance of the
    // last table lookup (each reader looks it up first).
    {"ccc", "gEntCap.gDurezaMin[", "the hardness box's limits, written by its OK, read by none"},
    {"ccc", "gEntCap.gDurezaMax[", "the hardness box's limits, written by its OK, read by none"},
    {"ccc", "gEntCap.gDurezaMinTab[", "the bending stress box's table hardness, written by its OK, read by none"},
    {"ccc", "gEntCap.gDurezaMaxTab[", "the bending stress box's table hardness, written by its OK, read by none"},
    {"ccc", "gAux.gLimiteCalc2", "a scratch limit the radius and root boxes work out before they read it"},
    {"ccc", "gDadosTol.gAfastamentoSup", "the allowance of the last table lookup; each reader looks it up first"},
    {"ccc", "gDadosTol.gAfastTabela", "the formula value of the last allowance lookup, read by none"},
    // The sum of the shifts as the teeth table rounds it: the shift box and
    // the calculation take the sum of the distance, the geometry tab x1 + x2.
    {"ccc", "gGeo.gSomaDesloc", "the teeth table's rounded sum of shifts; no box, sheet or result of the module reads it"},
    // The "largest" ticks of the tip radii have no record: the radius the
    // tick gave is in the file and the calculation takes it; opening puts a
    // tick back where the file's radius is exactly the one it gives
    // (AnOpenedLoadCapacityPairGoneBackToTheThicknessesWorksItsTickedRadiusAsForward).
    {"ccc", "gPerfilRef.gRaioCristaMax", "the \"r. máx\" ticks have no record; opening puts one back only where the radius is exactly the one it gives"},
    // The theoretical thicknesses the restore works out from the records
    // (the tooth-height OK from the shifts as typed): the last digits of a
    // single, beyond the three decimals sheet 3 prints.
    {"ccc", "gGeo.gEspessuraTeorica", "worked out again from the records, beyond the digits shown"},
    // The extension factor of the graphs: every run of the sweep works it
    // out from the extension (record 352) first; the restore's only when its
    // calculation goes through.
    {"ccc", "gEntCap.gFatorExtensao", "worked out from record 352 by each run before the sweep reads it"},
    // Window states: the result window the geometry tab shows (the restore
    // sets it, live the window when it shows), the router's selector of the
    // thickness box and the field of a two-wheel box last in focus.
    {"ccc", "gEstado.gJanelaResultado", "the result window shown, set by the window (live) or the restore"},
    {"ccc", "gEstado.gEspessurasLayout", "the router's selector of the thickness box, set again before its step shows"},
    {"ccc", "gEstado.gRodaAtual", "the field of a two-wheel box last in focus, a window state"},
    // Pinion and rack (option 1 of the configuration window): its root box
    // takes the offset J of the root line, which the file keeps only as the
    // root diameter dRack + 2 J (record 29) in single precision; from some
    // 16000 mm on, two offsets a thousandth apart give one diameter, and the
    // opening takes the one nearest the diameter's (the calculation takes the
    // diameter, the same): J, its root line and its slot reopen within a
    // unit in the last place of the diameter.
    // The constant series of standard modules, copied into its record when a
    // lookup first needs it: the module box's pre-design from the ratio in
    // force (the ratio of the teeth on reopening) may fall within the series
    // where the live one's fell beyond it.
    {"ccc", "gGeo.gModulosNormalizados", "the constant series of standard modules, copied when a lookup first needs it"},
    {"ccc:1", "gGeo.gDiamPeAux", "the rack's J, kept only as the root diameter dRack + 2 J: within its last place"},
    {"ccc:1", "gGeo.gLinhaRack2", "the rack's root line from J, kept only as the root diameter: within its last place"},
    {"ccc:1", "gDadosProjeto[353]", "the rack's J, no record of the file: worked out from the root diameter"},
};
// What a reopened analysis gives otherwise than the live one (defined with
// its list below).
bool analiseReabertaAdmitida(const std::string& nome);

bool diferencaAdmitida(const std::string& modulo, int opcao, const std::string& nome)
{
    if (modulo == "agm" && analiseReabertaAdmitida(nome) && !getenv("ZARV_TUDO"))
        return true;
    for (const Admitida& k : kDiferencasAdmitidas)
        if ((!k.modulo || (" " + std::string(k.modulo) + " ").find(" " + modulo + " ") != std::string::npos ||
             (" " + std::string(k.modulo) + " ").find(" " + modulo + ":" + std::to_string(opcao) + " ") !=
                 std::string::npos) &&
            nome.rfind(k.nome, 0) == 0)
            return true;
    return false;
}

// Dialogs that show crossed limits (a lower limit above the upper one) for
// the values before them, so that no value passes and the walk cannot go on.
// Each is a fault to mend in its dialog's limits; until then the generator
// counts these cases apart.
struct Parada {
    const char* modulo;
    int opcao;
    const char* janela;
    const char* falha;  // in kParadasAvisadas: the start of what the dialog names to change
};
const std::vector<Parada> kParadasConhecidas = {
    // The tip chamfer of a wheel whose shift is so far below its teeth and
    // pressure angle that the tooth has no thickness on the base circle (3
    // teeth at 45 degrees, x below -1.2): the tip box offers the base circle
    // (its pointed tip falls inside it) and the chamfer box finds no flank
    // point; it says the geometry is impossible and offers 0 .. 0.
    {"Diametros", 8, "frmCompChanf", "dente sem espessura no círculo de base: a janela diz que a geometria é impossível"},
    // The load capacity: a centre distance within the pre-design's limits
    // that no pair of teeth reaches with admissible shifts; the table shows
    // its message and the user goes back to the distance.
    {"ccc", 0, "frmNumDentes", "nenhum par de dentes atinge a distância com deslocamentos admissíveis"},
    // The geometric analysis measures one gear (support/MeasuredGearAGM.h)
    // with teeth from 5 to 2000 and helix angles up to 45 degrees; the tip
    // thickness and the roots are worked out by the module at its
    // 20-degree estimate of the spans, so a gear of another pressure angle
    // or a large shift may meet a tooth pointed below its tip (frmEspCab
    // shows no limits: "dados incompatíveis", back to step 6) or roots no
    // usable tip reaches (frmDimRaizes without limits, or limits crossed by
    // a few tenths); a gear whose rows all lie outside the shifts or the
    // acceptance index of the precision typed finds no option to confirm.
    // Of 80 cases 21 stop so (seeds 1 to 20): 5 of one wheel, 16 of the pair.
    {"agm", 0, "frmEspCab", "medidas incompatíveis: volta ao passo 6"},
    {"agm", 1, "frmEspCab", "medidas incompatíveis: volta ao passo 6"},
    {"agm", 0, "frmDimRaizes", "medidas incompatíveis: volta ao passo 6"},
    {"agm", 1, "frmDimRaizes", "medidas incompatíveis ou limites cruzados pela estimativa a 20 graus"},
    {"agm", 0, "frmResultAGM", "nenhuma opção dentro do índice de aceitação ou dos deslocamentos, ou cuja geometria se complete"},
    {"agm", 1, "frmResultAGM", "nenhuma opção dentro do índice de aceitação ou dos deslocamentos, ou cuja geometria se complete"},
    // The ratio tables: a tooth range that cannot give the ratio is
    // refused by the search window, which sends the module back to the
    // range (its message), as the module's description has it.
    {"jdr", 0, "frmResultJDR", "faixa de dentes que não dá a relação: volta ao passo 2"},
    {"jdr", 1, "frmResultJDR", "faixa de dentes que não dá a relação: volta ao passo 2"},
    // One stage by ratio and centre distance: a ratio and distance that no
    // pair of 6 to 360 teeth meets with admissible shifts; the table of pairs
    // says so and sends the module back to the distance (step 3).
    {"jdr", 2, "frmResJDR2", "nenhum par atende a relação e a distância: volta ao passo 3"},
    // A rack travel per pinion revolution so short (below some 9.4 mm at
    // 0 degrees) that the table lists no pinion of 6 teeth or more with a
    // module of 0.5 to 70: the window says so and offers no row.
    {"jdr", 6, "frmResJDR2", "nenhum pinhão de 6 a 360 dentes com módulo de 0.5 a 70"},
    // The rack diameter's OK computes the pair's geometry; where it fails
    // (its message) the pair goes back to its tooth heights, Save disabled.
    {"jdr", 6, "frmAltCabCar", "a geometria do par falha: volta ao passo 7"},
    // The pair of an epicyclic train or a variator whose geometry ends on
    // one of its failure exits at the quality's OK: its message, Save off.
    {"jdr", 4, "frmQualidade", "a geometria do par falha: Salvar desligado"},
    {"jdr", 5, "frmQualidade", "a geometria do par falha: Salvar desligado"},
    // The variator: a band and group data whose search finds no set, or
    // only solutions with a pair without teeth ("&Cálculo completo"
    // disabled): the window's message, the user goes back to the groups.
    {"jdr", 5, "frmResJDR5", "nenhuma solução da faixa, ou só soluções com um par sem dentes"},
    // The epicyclic train: the planet and ring mesh below its contact ratio
    // of 1.1, the window's message that takes the train back to its tooth
    // heights.
    {"jdr", 4, "frmQualidade", "recobrimento planeta-anel abaixo de 1.1: volta ao passo 6"},
    // The epicyclic options table: the module box offers 0.5 to a tenth of
    // the planet's teeth at module 1 whatever the circle and the ratio, so a
    // small module on a large circle gives wheels of more than 360 teeth
    // ({580.983, 6.73091, 0.5}: sun 295 to 300, planet 698 to 710) and a
    // large one at a large ratio a sun of 5 teeth or fewer ({312.423,
    // 8.45472, 24}); elsewhere the meshes' shift sums leave no split of xP
    // within -1 .. 2 with xZ and xH. The table shows its message and offers
    // no row; the user goes back to the steps before it. (Of 72 such stops in
    // 150 walks, none had a candidate of the search's rules without the
    // split.)
    {"jdr", 4, "frmResJDR4", "nenhum jogo de rodas do círculo, da relação, do módulo e dos ângulos"},
};
// Limits the dialog's own formulas cross for values its earlier dialogs
// take: no value passes, and OK refuses with the crossed-limits message that
// names the earlier values to change. The walk ends there as the user's
// would; the case counts only when the dialog names something of its own.
const Parada kParadasAvisadas[] = {
    // The chamfer angle from the profile angle at the tip to the longest
    // chamfer angle (at least 45): a tip near the pointed tip passes the
    // second ({3, 0.2, 0, 14.75103, 0, 0, 14.11568, -0.899, 0.98, 0}).
    {"Diametros", 8, "frmAngChanfro", "o diâmetro de cabeça ou os dados da roda"},
    // The chamfer angle box takes 45 degrees where the longest chamfer angle
    // is below it: no chamfer length fits ({1211, 17.323, 2, 45, 1, 2, 20, 0.214, 29749.336, 1, 45}: 0 .. -0.002).
    {"Diametros", 8, "frmCompChanf", "o ângulo do chanfro ou o diâmetro de cabeça"},
    // A tooth with no thickness on the base circle (3 teeth at 45 degrees, x
    // below -1.2; the tip box offers the base circle): a search that ends
    // below the tip leaves a length below 0 ({3, 70, 0, 0, 0, 2, 45, -1.288,
    // 148.171, 1, 60.80595}: 0 .. -14.169); the box names the shift.
    {"Diametros", 8, "frmCompChanf", "o deslocamento de perfil ou os dados da roda"},
    // A shift the shift box takes so negative that (z / cos β + 2x) mn lies
    // below the base circle ({3, 1, 2, 45, 0, 0, 29.64591, -1.318}: 4.119 .. 1.607).
    {"Diametros", 10, "frmDiamPe", "o deslocamento de perfil ou os dados da roda"},
    // The mating tip from 4 to 2 (a - 2) after a centre distance below 4.
    {"Diametros", 11, "frmDiamCab", "a distância entre centros"},
    // The chamfer angle of the hob from αn + 1 to 90 - αn degrees: a
    // pressure angle above 44.5 degrees crosses them (at 45: 46 .. 45).
    {"Inv", 1, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 2, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 3, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 4, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 5, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 6, "frmAngChanfro", "o ângulo de perfil normal"},
    // The root clearance of a large centre distance and a small mating tip:
    // (2a - da2)/3480 above da2/16 ({9075.793, 4}: 5.21 .. 0.25).
    {"Diametros", 11, "frmFolgaRaiz", "o diâmetro de cabeça da roda conjugada ou a distância entre centros"},
    // The end of the tolerances' inspection: its lower limit is the start
    // plus 2 mn, its upper the pointed tip of the wheel whose shift the
    // start gives (read as a root diameter). A start far below the root of
    // a large wheel ({"tol", 3, "grupo de função G", {0, 4, 1057, 0, 20.0526,
    // 1, 0, 43.87888, 0, 1308.2}}: 1310.2 .. 1308.24) or at the top of its
    // box on a wheel of few teeth at a low pressure angle ({"tol", 3, "grupo
    // de função G", {1, 1, 3, 1, 12, 5.639, 0, 0, 1, 39.5}}: 50.778 ..
    // 38.744) leaves no end; the box names the start to change.
    // The backlash's thickness of a wheel whose shift is low for its
    // pressure angle: the theoretical tooth (2 x tan αn + π/2) mn is not
    // positive ({20, 1, x -3, 20 degrees}: 0.001 .. -0.613); the box names
    // the shift or the wheel's data.
    {"Jogo", 0, "frmEspesMaxMin", "o deslocamento de perfil ou os dados da roda"},
    {"tol", 0, "frmDiamContr", "o início do controle no pé"},
    {"tol", 1, "frmDiamContr", "o início do controle no pé"},
    {"tol", 2, "frmDiamContr", "o início do controle no pé"},
    {"tol", 3, "frmDiamContr", "o início do controle no pé"},
    // The tooth drawing: the tip from 1.05 db to the pointed tip crosses for
    // many teeth and a thin tooth ({2000, 5.75, 0, 12, 0, 12, 0, 0, 0,
    // 6.877}: 11811.1 .. 11531.4); the root from d - (π mn - Sn) / tan αn to
    // the chamfer start less mn crosses for a thin tooth or a chamfer start
    // near the base circle ({471, 52, 0, 45, 0, 45, 0, 0, 0, 0.001,
    // 18184.381, 18184.381}: 24328.6 .. 18132.4).
    {"Des", 0, "frmDiamCab", "a espessura ou os dados da roda"},
    {"Des", 1, "frmDiamCab", "a espessura ou os dados da roda"},
    {"Des", 0, "frmDiamPe", "a espessura ou o diâmetro de início do chanfro"},
    {"Des", 1, "frmDiamPe", "a espessura ou o diâmetro de início do chanfro"},
    // The measurement modules: the shift box admits -3 .. 3 whatever the
    // pressure angle. The limit thicknesses at x = -3 and 45 degrees leave
    // a tooth of no thickness ({1748, 14, 2, 15.4009, 0, 0, 45, -3}: the
    // thickest -62.009, so 0.001 .. -62.009); x = 3 on a wheel of 3 teeth
    // at 45 degrees leaves no room for a ball ({3, 1, 2, 45, 0, 0, 45, 3, ...}:
    // 0.17 .. -2.134); a ball three times the largest suitable one leaves
    // the internal wheel's dimension between balls below 0 ({-3, 15.462, 0,
    // 0, 0, 2, 45, -1.288, 156.069}: 0.001 .. -127.663; {-5, 70, 1, 0, 0, 2,
    // 45, 0.316, 315.975}: 0.001 .. -45.6).
    {"DimW", 1, "frmEspesMaxMin", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 1, "frmEspesMaxMin", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 0, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 1, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 2, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 3, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimW", 3, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"Espes", 2, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"Espes", 5, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 3, "frmMMaxMin", "o diâmetro das esferas ou os dados da roda"},
    // The diameter of the thickness Sny from the base circle up to the
    // pointed tip of the theoretical tooth of x1 (whole hundredths of the
    // addendum factor): a shift the shift box takes so negative on a wheel
    // of few teeth at a large pressure angle that the flanks meet at or
    // inside the base circle leaves no diameter ({3, 0.2, 0, 45, 0, 1, 45,
    // -1.746, 1.514}: 0.49 .. 0.486).
    {"Espes", 3, "frmDiametro", "o deslocamento de perfil ou os dados da roda"},
    {"Espes", 5, "frmMd", "o diâmetro das esferas ou os dados da roda"},
    // The epicyclic train's module from 0.5 to zP / 10 (rounded): a planet
    // of 5 teeth or fewer at module 1 leaves 0.5 .. 0 (a planet circle of
    // 9 mm at a ratio of 3: zS 6, zR 12, zP 3; {9, 3}).
    {"jdr", 4, "frmmodnorm", "o círculo dos centros das planetárias ou a relação de transmissão"},
    // The rack diameter from -0.25 mn to 2 (10 mn + kd1), kd1 = ac - r1 plus
    // the rack's addendum: a pinion whose reference circle passes the rack's
    // tip line by more than some ten modules leaves no diameter.
    {"jdr", 6, "frmAltCabCar", "a distância ac, ou a largura de contato e os ângulos que dão o pinhão"},
    // The thickness box of the gear trains' pair offers above 0 only: a
    // shift so negative that the theoretical thickness (π/2 + 2 x tan αn) mn
    // is not above 0.001 (x below -0.79 at 45 degrees) leaves no tooth; wheel
    // 2's band, which follows wheel 1's field, names that field.
    {"jdr", 2, "frmEspessuras", "o deslocamento de perfil"},
    {"jdr", 2, "frmEspessuras", "a espessura da roda 1"},
    {"jdr", 6, "frmEspessuras", "o deslocamento de perfil"},
    {"jdr", 6, "frmEspessuras", "a espessura da roda 1"},
};
bool paradaAvisada(const Roteiro& t, const Corrida& c)
{
    return std::any_of(std::begin(kParadasAvisadas), std::end(kParadasAvisadas), [&](const Parada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao && c.parou.rfind(std::string(k.janela) + ".", 0) == 0 &&
               c.parou.find(": limites cruzados ") != std::string::npos && c.alterar.rfind(k.falha, 0) == 0;
    });
}
bool paradaConhecida(const Roteiro& t, const std::string& parou)
{
    // A dialog that warns that it cannot calculate the geometry of the data
    // before (the core's own limit function found no tooth): the user's walk
    // ends there too, in any module that shows the dialog.
    if (parou.find(std::string(": ") + kJanelaAvisa) != std::string::npos)
        return true;
    return std::any_of(std::begin(kParadasConhecidas), std::end(kParadasConhecidas), [&](const Parada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao &&
               (parou.rfind(std::string(k.janela) + ".", 0) == 0 || parou.rfind(std::string(k.janela) + ":", 0) == 0);
    });
}

// The known faults being mended on other branches: a case of these options
// that differs after reopening, or whose file is refused, is counted here
// until the mends are merged.
struct Conhecida {
    const char* modulo;
    int opcao;
    const char* falha;
};
// (none now: every reopened case equals its live run, or each value that
// differs stands in the admitted lists with its reason)
const std::vector<Conhecida> kDiferencasConhecidas;
// (none now: a file the program wrote always opens)
const std::vector<Conhecida> kRecusasConhecidas;
// Refusals this generator found that the opening checks of those branches
// may not yet cover: the record a dialog took, bounded on opening by other
// limits than the dialog shows. Reported to be mended there (the opening
// checks of the single-quantity modules); the entry names the record.
struct RecusaEncontrada {
    const char* modulo;
    int opcao;
    const char* registro;  // the start of the refusal's text
    const char* falha;
};
// (none now: the search's tool tip radius of wheel 2 below 0 fits its
// record and opens)
const std::vector<RecusaEncontrada> kRecusasEncontradas;
bool recusaEncontrada(const Roteiro& t, const std::string& motivo)
{
    return std::any_of(kRecusasEncontradas.begin(), kRecusasEncontradas.end(), [&](const RecusaEncontrada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao && motivo.rfind(k.registro, 0) == 0;
    });
}

bool conhecida(const Conhecida* de, const Conhecida* ate, const Roteiro& t)
{
    return std::any_of(de, ate, [&](const Conhecida& k) { return t.modulo == k.modulo && t.opcao == k.opcao; });
}

// The first line where two sheets differ, as "live -> reopened".
std::string primeiraDiferenca(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string l, m;
    while (true) {
        const bool temL = static_cast<bool>(std::getline(x, l));
        const bool temM = static_cast<bool>(std::getline(y, m));
        if (!temL && !temM)
            return {};
        if (!temL || !temM || l != m)
            return (temL ? l : "(fim)") + " -> " + (temM ? m : "(fim)");
    }
}

class RoundTripGenerator : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    struct Resultado {
        bool abriu = true;
        std::string motivo;
        Corrida reaberta;
        // What each step's dialog shows reopened, in the live program after
        // Save and after Open (asked when `reabre` is given the live run).
        std::vector<Mostra> mostraViva, mostraReaberta;
    };

    // The files of the cases: in memory where the system offers it (each Save
    // waits for the disk), else in the test's folder.
    fs::path pasta()
    {
        if (pasta_.empty()) {
            std::error_code e;
            const fs::path shm = "/dev/shm";
            pasta_ = fs::is_directory(shm, e) ? shm / ("zarv-roundtrip-" + std::to_string(::getpid())) : fs::path(env.root);
            fs::create_directories(pasta_, e);
        }
        return pasta_;
    }
    ~RoundTripGenerator() override
    {
        std::error_code e;
        if (!pasta_.empty() && pasta_ != fs::path(env.root))
            fs::remove_all(pasta_, e);
    }
    fs::path pasta_;

    // Save, a fresh program, Open and the module's restore, then the result
    // window and the sheet again.
    Resultado reabre(const Roteiro& t, const Corrida* viva = nullptr)
    {
        Resultado r;
        const std::string path = (pasta() / ("caso." + t.extensao)).string();
        const project::SaveResult s = project::saveProjectFile(path, t.modulo);
        if (s.status != project::SaveStatus::Ok) {
            r.abriu = false;
            r.motivo = "Salvar falhou (" + std::to_string(static_cast<int>(s.status)) + ", slot " +
                       std::to_string(s.slot) + ": \"" + s.text + "\")";
            return r;
        }
        if (viva)
            r.mostraViva = mostrasDosPassos(t, viva->valores, viva->inicios);
        resetProgramState();
        gTrocaRodas = {};
        workflow::mainFrame().reset();  // the status bar of a program just started
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (o.status != project::OpenStatus::Ok) {
            r.abriu = false;
            r.motivo = o.motivo;
            return r;
        }
        project::commitProject(*o.project);
        project::restoreModule(o.project->type->moduleKey);
        if (t.aoReabrir)
            t.aoReabrir();
        calculaEImprime(t, r.reaberta);
        r.reaberta.estado = test::FotoPlana::tira();
        if (viva)
            r.mostraReaberta = mostrasDosPassos(t, viva->valores, viva->inicios);
        return r;
    }

    void idaEVolta(const std::vector<Roteiro>& roteiros, uint64_t sementes);
    void cadaValorConta(const std::vector<Roteiro>& roteiros, uint64_t sementes);
    // A case of given values (a replay list): walked to its end with each
    // value within its limits, saved, opened in a clean state, and the same
    // as the live run.
    void reabreComoViva(const Roteiro& t, const std::vector<double>& valores);
    void reabreOpcao7ComoViva(std::initializer_list<std::vector<double>> casos);

    static std::vector<std::string> diferencas(const Roteiro& t, const Corrida& viva, const Corrida& reaberta)
    {
        std::vector<std::string> d;
        if (viva.folha != reaberta.folha)
            d.push_back("a folha impressa: " + primeiraDiferenca(viva.folha, reaberta.folha));
        if (viva.tela != reaberta.tela)
            d.push_back("a janela de resultado:\n" + viva.tela + "  ->\n" + reaberta.tela);
        for (const std::string& l : viva.estado.diferencas(reaberta.estado)) {
            // A zero kept with its sign (a single's -0) is the same number.
            if (l.ends_with(": -0 -> 0") || l.ends_with(": 0 -> -0"))
                continue;
            if (!diferencaAdmitida(t.modulo, t.opcao, l.substr(0, l.find(':'))))
                d.push_back(l);
        }
        return d;
    }
};

} // namespace

namespace {

// Inputs whose moving within its limits changes neither the sheet nor the
// result window in any generated case, each with its reason.
struct SemEfeito {
    const char* modulo;  // the modules, separated by blanks
    int opcao;           // -1: every option
    const char* entrada;
    const char* motivo;
    const char* excetoVariante = nullptr;  // the variants whose name holds it are not meant
    // The input counts only through the limits of a later box: moved, it
    // changes the sheet only where that box's value stood at the limit it
    // moves (held within its new limits), which few cases meet.
    bool soPeloLimiteSeguinte = false;
};
bool valeParaVariante(const SemEfeito& s, const std::string& variante)
{
    return !s.excetoVariante || variante.find(s.excetoVariante) == std::string::npos;
}
const SemEfeito kEntradasSemEfeito[] = {
    // The angle format only chooses how the box and its data-box row show the
    // angle (kept in its slot for the box); these sheets and result rows
    // print the angle in degrees, minutes and seconds whatever it is. (Moved
    // with the angle held, the angle is typed again in the other format and
    // may round otherwise: then the sheet changes, so these stand for every
    // option.)
    {"Diametros", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Diametros", -1, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"Angulos DeslPerfil Recobrim DistCen dce", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Angulos DeslPerfil Recobrim DistCen dce", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The hand of the helix: this sheet prints no hand and no quantity
    // depends on it (the hob's flank angle). (The sheets of the profile
    // shift and of the contact ratio print the helix angle with its hand.)
    {"Angulos", 8, "frmAngHelice.mão", "nenhuma grandeza da opção depende da mão da hélice"},
    // The series clicked only fills the deviation label; the thickness typed
    // is what the calculation takes (the sheet of option 2 prints no series).
    {"DeslPerfil", 2, "frmEspessuras.série 1", "a série só preenche o rótulo do afastamento"},
    {"DeslPerfil", 2, "frmEspessuras.série 2", "a série só preenche o rótulo do afastamento"},
    // The diameter range only chooses the class the suggestion looks up; the
    // value typed is what the calculation takes.
    {"DeslPerfil", 6, "frmAfastamento.faixa", "a faixa só escolhe a classe da sugestão"},
    // The fit and the backlash print the angles in degrees, minutes and
    // seconds whatever format they were typed in.
    {"Ajuste Jogo", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"agm", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    // One wheel's sheet prints the helix angle without its hand (the
    // pair's sheet 4 prints it, and the file keeps it for both).
    {"agm", 0, "frmAngHelice.mão", "a folha de uma roda não imprime a mão da hélice"},
    {"Ajuste Jogo", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The machining time: its sheet prints the angles in degrees, minutes
    // and seconds; shaping prints no hand and none of its times depends on
    // it; the hob's hand serves the change gears only (slot 399 is of the
    // gear trains).
    {"Tempo", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Tempo", -1, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"Tempo", 1, "frmAngHelice.mão", "o aplainamento não imprime a mão e nenhum tempo depende dela"},
    {"Tempo", 0, "frmZ0.mão do hob", "a mão do hob só serve às rodas de troca (registro 399 do jogo de rodas)"},
    // The largest number of results bounds the table only when the search
    // finds more sets than the smaller bound.
    {"jdr", -1, "frmResultJDR.máximo / 100", "só muda a tabela quando a pesquisa acha mais jogos que o menor máximo"},
    // The rack and pinion prints the crossing angle in degrees, minutes and
    // seconds whatever its format; its sheet prints the pinion's crowning
    // (or end relief) only for flank-line options 1 and 2, and in the
    // generated cases that value shows 0.000 (whether a wider rack pair
    // shows it is to be followed up).
    {"jdr", 6, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"jdr", -1, "frmResJDR2.linha de flanco", "o abaulamento do pinhão sai 0.000 nos casos gerados da cremalheira"},
    // The gear trains print their angles in degrees, minutes and seconds.
    {"jdr", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"jdr", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The change gears: the sample machine of the database leaves its four
    // sums free ("[S/R]"), so no rule of a sum counts.
    {"jdr", 3, "frmMaquina.regra Div z1+z2", "a máquina de exemplo deixa a soma livre"},
    {"jdr", 3, "frmMaquina.regra Div z3+z4", "a máquina de exemplo deixa a soma livre"},
    {"jdr", 3, "frmMaquina.regra Dif z1+z2", "a máquina de exemplo deixa a soma livre"},
    {"jdr", 3, "frmMaquina.regra Dif z3+z4", "a máquina de exemplo deixa a soma livre"},
    // The report prints the division table (its "optPrint" as the window
    // opens); the largest number of differential sets bounds only the
    // differential table, and whether the differential finds a set at all
    // (which offers the next feed, printed on the division sheet) does not
    // depend on it. (It seemed to count while the division sheet printed the
    // feed an earlier run had left.)
    {"jdr", 3, "frmResultJDR.máximo diferencial", "só limita a tabela do diferencial, que a folha da divisão não imprime"},
    // The thickness, span and over-ball modules print the angles in
    // degrees, minutes and seconds whatever their format; the diameter range
    // of the allowance box only chooses the class of the assistants'
    // lookups, Asne's and the tolerance box's after it: moved with every value
    // held, it changes the sheet only where the tolerance held was that
    // box's suggestion and is no more, so the sheet no longer names its series.
    {"Espes DimW DimM", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Espes DimW DimM", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Espes", -1, "frmAfastamento.faixa", "a faixa só escolhe a classe das sugestões de Asne e de Tsn"},
    // The involutometry prints no helix hand and its angles in degrees; for
    // the tangent protuberance (kinds 3, 9, 10; kind 4 prints it) the height
    // typed is replaced by the one the flank and protuberance angles give. The
    // tip radius box after it takes its upper limit from the height typed: a
    // radius typed at that limit follows a lower height.
    {"Inv", -1, "frmAngHelice.mão", "a folha e a figura não mostram a mão da hélice"},
    {"Inv", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngFlancoCar.formato alfa0", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", -1, "frmAngProtub.formato protuberância", "a folha mostra o ângulo sempre em g°m's\""},
    {"Inv", 3, "frmAltProtub.hp", "protuberância tangente: a altura vem dos ângulos; só limita o raio da crista", nullptr, true},
    {"Inv", 9, "frmAltProtub.hp", "protuberância tangente: a altura vem dos ângulos; só limita o raio da crista", nullptr, true},
    {"Inv", 10, "frmAltProtub.hp", "protuberância tangente: a altura vem dos ângulos; só limita o raio da crista", nullptr, true},
    // The tooth tolerances print the angles in degrees, minutes and seconds
    // whatever format they were typed in.
    {"tol", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"tol", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The tooth drawing with the hob's flank angle taken from the assistant
    // (the pressure angle): its format only chooses how the data box shows
    // it; the sheet and the picture do not show it.
    {"Des", 0, "frmAngFlancoCar.formato alfa0", "o ângulo do flanco não aparece na folha nem no desenho"},
    // The complete geometry and the load capacity: the master gear's
    // quality counts only in a composite deviation ticked in the deviations
    // window of the results (sheet 4), which no step asks.
    {"cgc", -1, "frmCGCFuncao.qualidade master", "só conta num desvio composto marcado na janela de desvios"},
    {"ccc", -1, "frmccc0.master", "só conta num desvio composto marcado na janela de desvios"},
};

} // namespace

void RoundTripGenerator::idaEVolta(const std::vector<Roteiro>& roteiros, uint64_t sementes)
{
    std::map<std::string, int> casos, paradas, recusasConhecidas, diferencasConhecidas;
    sementes = casosLocais(sementes);
    for (const Roteiro& t : roteiros) {
        if (!opcaoEscolhida(t))
            continue;
        const std::string chave = chaveDe(t);
        for (uint64_t semente = 1; semente <= sementes; ++semente) {
            std::mt19937_64 rng(semente * 7919 + static_cast<uint64_t>(t.opcao));
            const Corrida viva = andaComoOGerador(t, rng, nullptr);
            ++casos[chave];
            if (!viva.parou.empty()) {
                EXPECT_TRUE(paradaConhecida(t, viva.parou) || paradaAvisada(t, viva))
                    << chave << ": " << viva.parou << (viva.alterar.empty() ? "" : "; a janela diz: Altere " + viva.alterar)
                    << "\n  " << listaReplay(t, viva.valores);
                ++paradas[chave + ": " + viva.parou.substr(0, viva.parou.find(':'))];
                if (getenv("ZARV_PARADAS"))
                    std::cout << chave << " " << viva.parou << " " << listaReplay(t, viva.valores) << "\n";
                continue;
            }
            const Resultado r = reabre(t, &viva);
            if (!r.abriu) {
                if (conhecida(kRecusasConhecidas.data(), kRecusasConhecidas.data() + kRecusasConhecidas.size(), t)) {
                    ++recusasConhecidas[chave];
                    continue;
                }
                if (recusaEncontrada(t, r.motivo)) {
                    ++recusasConhecidas[chave + " (" + r.motivo.substr(0, r.motivo.find('(')) + ")"];
                    continue;
                }
                ADD_FAILURE() << chave << ": o arquivo salvo não abre: " << r.motivo << "\n  "
                              << listaReplay(t, viva.valores);
                continue;
            }
            // Each step opened again shows the limits, the suggestion and
            // the previous value the live program's showed.
            const std::vector<std::string> m = diferencasMostradas(
                r.mostraViva, r.mostraReaberta, [&](const std::string& nome) { return mostraAdmitida(t, nome); });
            if (!m.empty())
                ADD_FAILURE() << chave << ": um passo reaberto mostra outros limites, sugestão ou prévio\n  "
                              << listaReplay(t, viva.valores) << "\n" << junta(m);
            const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
            if (d.empty())
                continue;
            if (conhecida(kDiferencasConhecidas.data(), kDiferencasConhecidas.data() + kDiferencasConhecidas.size(), t)) {
                ++diferencasConhecidas[chave];
                continue;
            }
            ADD_FAILURE() << chave << ": reaberto difere do vivo\n  " << listaReplay(t, viva.valores) << "\n"
                          << junta(d);
        }
    }
    for (const auto& [k, n] : casos)
        std::cout << "casos " << k << ": " << n << "\n";
    for (const auto& [k, n] : paradas)
        std::cout << "parados " << k << ": " << n << "\n";
    for (const auto& [k, n] : recusasConhecidas)
        std::cout << "recusas conhecidas " << k << ": " << n << "\n";
    for (const auto& [k, n] : diferencasConhecidas)
        std::cout << "diferenças conhecidas " << k << ": " << n << "\n";
}

void RoundTripGenerator::cadaValorConta(const std::vector<Roteiro>& roteiros, uint64_t sementes)
{
    struct Entrada {
        const Roteiro* t;
        std::string nome;
    };
    std::map<std::string, int> mudou, naoMudou;
    std::map<std::string, Entrada> entradas;
    // Input k of a walk moved to another value within its limits (the next
    // choice, or the upper limit, or the lower one when it stood there):
    // whether the sheet or the result window changed; nothing when the
    // input has nowhere to go or the moved walk stops.
    auto move = [&](const Roteiro& t, const Corrida& viva, std::size_t k, std::mt19937_64& rng) -> std::optional<bool> {
        const Oferta& o = viva.ofertas[k];
        if (o.inferior == o.superior)
            return std::nullopt;  // nothing to move to
        std::vector<double> fixos = viva.valores;
        fixos[k] = o.escolha ? (fixos[k] < o.superior ? fixos[k] + 1 : o.inferior)
                             : (fixos[k] != o.superior ? o.superior : o.inferior);
        const Corrida movida = andaComoOGerador(t, rng, &fixos);
        if (!movida.parou.empty())
            return std::nullopt;
        return movida.folha != viva.folha || movida.tela != viva.tela;
    };
    // Under the sanitizers (ZARV_AMOSTRA=k) fewer cases, and in each the
    // inputs of a k-th share moved (another share in each case): each move
    // walks the case again with one value changed, along the paths the
    // case itself takes. The verdict that an input never
    // changes the sheet needs every case and the further ones below: the
    // build without the sanitizers gives it, walking every case; an input
    // listed as changing nothing that changes the sheet fails in both.
    const uint64_t amostra = passoDaAmostra();
    const bool todos = amostra == 1;
    sementes = casosLocais(sementes);
    for (const Roteiro& t : roteiros) {
        if (!opcaoEscolhida(t))
            continue;
        for (uint64_t semente = 1; semente <= sementes; ++semente) {
            std::mt19937_64 rng(semente * 104729 + static_cast<uint64_t>(t.opcao));
            const Corrida viva = andaComoOGerador(t, rng, nullptr);
            if (!viva.parou.empty())
                continue;
            for (std::size_t k = 0; k < viva.valores.size(); ++k) {
                if ((k + semente) % amostra != 0)
                    continue;
                const std::optional<bool> m = move(t, viva, k, rng);
                if (!m)
                    continue;
                const std::string chave = chaveDe(t) + " " + viva.nomes[k];
                entradas.emplace(chave, Entrada{&t, viva.nomes[k]});
                ++(*m ? mudou : naoMudou)[chave];
            }
        }
    }
    auto listada = [](const Roteiro& t, const std::string& nome) {
        return std::any_of(std::begin(kEntradasSemEfeito), std::end(kEntradasSemEfeito), [&](const SemEfeito& s) {
            return (" " + std::string(s.modulo) + " ").find(" " + t.modulo + " ") != std::string::npos &&
                   (s.opcao < 0 || t.opcao == s.opcao) && nome == s.entrada && valeParaVariante(s, t.variante);
        });
    };
    // An input unlisted that changed nothing in those cases may have met
    // only values where it cannot show (a hand on a spur wheel): it is
    // moved alone in further cases until it changes the sheet, or the
    // cases run out.
    constexpr uint64_t kMaisCasos = 24;
    for (auto& [chave, n] : naoMudou) {
        const Entrada& e = entradas.at(chave);
        if (!todos || mudou.contains(chave) || listada(*e.t, e.nome))
            continue;
        for (uint64_t semente = sementes + 1; semente <= sementes + kMaisCasos && !mudou.contains(chave); ++semente) {
            std::mt19937_64 rng(semente * 104729 + static_cast<uint64_t>(e.t->opcao));
            const Corrida viva = andaComoOGerador(*e.t, rng, nullptr);
            if (!viva.parou.empty())
                continue;
            for (std::size_t k = 0; k < viva.valores.size(); ++k) {
                if (viva.nomes[k] != e.nome)
                    continue;
                if (const std::optional<bool> m = move(*e.t, viva, k, rng))
                    ++(*m ? mudou : naoMudou)[chave];
                break;
            }
        }
    }
    for (const auto& [chave, n] : naoMudou) {
        if (!todos || mudou.contains(chave))
            continue;
        const Entrada& e = entradas.at(chave);
        EXPECT_TRUE(listada(*e.t, e.nome)) << chave << ": moved within its limits in " << n
                                           << " cases, it never changed the sheet or the result window";
    }
    // An entry of every option (-1) may change nothing: a format changes the
    // sheet only where the typed angle rounds otherwise; nor may an input that
    // counts only through a later box's limits.
    auto listadaNaOpcao = [](const Roteiro& t, const std::string& nome) {
        return std::any_of(std::begin(kEntradasSemEfeito), std::end(kEntradasSemEfeito), [&](const SemEfeito& s) {
            return t.modulo == s.modulo && t.opcao == s.opcao && nome == s.entrada && valeParaVariante(s, t.variante) &&
                   !s.soPeloLimiteSeguinte;
        });
    };
    for (const auto& [chave, n] : mudou) {
        const Entrada& e = entradas.at(chave);
        EXPECT_FALSE(listadaNaOpcao(*e.t, e.nome)) << chave << " is listed as changing nothing, but it changes the sheet";
    }
}

void RoundTripGenerator::reabreComoViva(const Roteiro& t, const std::vector<double>& valores)
{
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou << "\n  " << listaReplay(t, valores);
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
    const Resultado r = reabre(t);
    ASSERT_TRUE(r.abriu) << listaReplay(t, viva.valores) << ": " << r.motivo;
    const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
    EXPECT_TRUE(d.empty()) << listaReplay(t, viva.valores) << "\n" << junta(d);
}

TEST_F(RoundTripGenerator, DiametrosReopenEqualsLive) { idaEVolta(roteirosDiametros(), 100); }
TEST_F(RoundTripGenerator, DiametrosEveryEnteredValueCounts) { cadaValorConta(roteirosDiametros(), 12); }

// Cases of "Angulos" option 7 (z1, mn, helix format, measured helix, hand,
// dy), each reopened as it ran.
void RoundTripGenerator::reabreOpcao7ComoViva(std::initializer_list<std::vector<double>> casos)
{
    const std::vector<Roteiro> r = roteirosAngulos();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 7; });
    ASSERT_NE(t, r.end());
    for (const std::vector<double>& valores : casos) {
        SCOPED_TRACE(listaReplay(*t, valores));
        reabreComoViva(*t, valores);
    }
}

TEST_F(RoundTripGenerator, AngulosReopenEqualsLive) { idaEVolta(roteirosAngulos(), 20); }
TEST_F(RoundTripGenerator, AngulosEveryEnteredValueCounts) { cadaValorConta(roteirosAngulos(), 3); }
// "Angulos" option 7 files of large tooth counts whose measured helix the
// opening took back a few places off the one typed (the lead on the sheet
// moved in its last digits): the reference angle kept in the file was worked
// out in singles, whose roundings let neighbouring measured angles give the
// same reference one.
TEST_F(RoundTripGenerator, MeasuredHelixOfLargeGearsReopens)
{
    reabreOpcao7ComoViva({
        {497, 13.052, 0, 45, 0, 9212.939},
        {1621, 15, 1, 5.19321, 0, 17264.006},
        {1096, 22, 2, 30, 0, 23403.059},
        {739, 0.2, 2, 1, 1, 148.423},
        {453, 5.234, 2, 1, 1, 2371.363},
    });
}
// "Angulos" option 7 files whose measured helix could not be taken back as
// typed from the reference angle the file kept with dy: 45 degrees with dy
// at its box's lower limit (the arc sine at its floor, where neighbouring
// measured angles give the same reference one: the sheet showed 44°59'59"
// and the dy box other limits), and a module of 70 on 313 teeth where a step
// of the reference angle is coarser than a step of the measured one (the
// lead moved in its last digits). The file keeps the measured angle as
// typed: each reopens as it ran, the measured angle the very single typed.
TEST_F(RoundTripGenerator, MeasuredHelixAtTheArcSineFloorReopensAsTyped)
{
    reabreOpcao7ComoViva({
        {1914, 1, 2, 45.00001, 1, 1913.981},
        {1243, 19, 0, 45, 0, 23616.775},
        {3, 70, 1, 45.00013, 0, 209.998},
        {972, 0.2, 2, 45.00001, 0, 194.398},
        {313, 70, 0, 3.19955, 0, 16508.145},
    });
}

// "Angulos" option 7 files and the record of the measured helix (record 19
// of ".ang"): a file written before it (18 records, or 17 without the hand
// too) opens with the angle taken back from the reference one, and Save
// writes the record; a damaged record 19 is refused naming it: past its box
// (1 to 45 degrees), or one that does not give the reference angle of
// record 7 with dy.
TEST_F(RoundTripGenerator, MeasuredHelixRecordOfOlderAndDamagedFiles)
{
    const std::vector<Roteiro> r = roteirosAngulos();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 7; });
    ASSERT_NE(t, r.end());
    const project::FileType* tipo = project::fileTypeOfModule("Angulos");
    ASSERT_NE(tipo, nullptr);
    ASSERT_EQ(tipo->records.size(), 19u);
    const std::vector<double> valores = {453, 5.234, 2, 1, 1, 2371.363};
    struct Caso {
        const char* nome;
        std::size_t registros;  // the file cut to as many records
        const char* registro19; // the text of record 19 (null: as Save wrote it)
        const char* recusa;     // the refusal's start; null: it opens
    };
    const Caso casos[] = {
        {"sem a hélice medida", 18, nullptr, nullptr},
        {"sem a hélice medida nem a mão", 17, nullptr, nullptr},
        {"hélice medida de 46 graus", 19, "0.80285146", "o registro 19 "},
        {"hélice medida de 0.5 grau", 19, "0.0087266463", "o registro 19 "},
        {"hélice medida que não dá o registro 7", 19, "0.5", "o registro 19 "},
        {"hélice medida em texto", 19, "abc", "o registro 19 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*t, rng, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        const float digitada = gGeo.gAnguloHelice;
        const std::string texto = gDadosProjeto[418];
        ASSERT_EQ(static_cast<float>(num::parseNumber(texto)), digitada) << "the result keeps the angle typed";
        if (c.registro19)
            gDadosProjeto[418] = c.registro19;
        const std::string path = (pasta() / "medida.ang").string();
        const project::SaveResult s = project::saveProjectFile(path, t->modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok);
        fs::resize_file(s.fileName, c.registros * project::kTamanhoRegistro);
        resetProgramState();
        workflow::mainFrame().reset();
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (c.recusa) {
            EXPECT_EQ(o.status, project::OpenStatus::ValuesRefused);
            EXPECT_TRUE(o.motivo.starts_with(c.recusa)) << o.motivo;
            continue;
        }
        ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
        project::commitProject(*o.project);
        ASSERT_TRUE(project::restoreModule(tipo->moduleKey));
        Corrida reaberta;
        calculaEImprime(*t, reaberta);
        reaberta.estado = test::FotoPlana::tira();
        EXPECT_EQ(gGeo.gAnguloHelice, digitada);
        if (c.registros >= 18)
            EXPECT_EQ(diferencas(*t, viva, reaberta), std::vector<std::string>{});
        else  // the left hand typed: a file without the hand opens right-handed
            EXPECT_EQ(gGeo.gDirecaoHelice, 0);
        // Saved again, the file holds every record, the measured angle in record 19.
        const project::SaveResult denovo = project::saveProjectFile(path, t->modulo);
        ASSERT_EQ(denovo.status, project::SaveStatus::Ok);
        EXPECT_EQ(fs::file_size(denovo.fileName), 19u * project::kTamanhoRegistro);
        resetProgramState();
        const project::OpenResult outra = project::prepareOpen(denovo.fileName);
        ASSERT_EQ(outra.status, project::OpenStatus::Ok) << outra.motivo;
        EXPECT_EQ(outra.project->slotTexts[418], texto);
    }
}
// "Angulos" option 1 files of a pinion of 1125 teeth and a mate of 4: the
// teeth box offers the mate from 1125 / 250 = 4.5, halves to even 4, and the
// opening once held it to 5 (a half rounded away from zero) and refused
// the file the steps wrote (found by the generator at large counts).
TEST_F(RoundTripGenerator, MateTeethAtAHalfOfTheirLowerLimitOpen)
{
    const std::vector<Roteiro> r = roteirosAngulos();
    struct Caso {
        const char* variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"x1 e x2", {1125, 4, 0.2, 2, 45.00001, 0, 1, 11.99987, 0, 3}},
        {"x1 + x2", {1125, 4, 0.2, 2, 45.00001, 0, 1, 11.99987, 0.72}},
        {"distância entre centros", {1125, 4, 0.2, 2, 45.00001, 0, 1, 11.99987, 159.665}},
    };
    for (const Caso& c : casos) {
        const auto t = std::find_if(r.begin(), r.end(),
                                    [&](const Roteiro& s) { return s.opcao == 1 && s.variante == c.variante; });
        ASSERT_NE(t, r.end()) << c.variante;
        SCOPED_TRACE(listaReplay(*t, c.valores));
        reabreComoViva(*t, c.valores);
    }
}
TEST_F(RoundTripGenerator, DeslPerfilReopenEqualsLive) { idaEVolta(roteirosDeslPerfil(), 20); }
TEST_F(RoundTripGenerator, DeslPerfilEveryEnteredValueCounts) { cadaValorConta(roteirosDeslPerfil(), 3); }
// A profile-shift file of option 4 whose centre distance at its box's lower
// limit leaves the sum of the shifts a thousandth below -3 (-3.001): the
// result the file keeps, once refused on opening by the sum box's -3 (found
// by the generated window walk).
TEST_F(RoundTripGenerator, ProfileShiftSumOfADistanceOpens)
{
    const std::vector<Roteiro> d = roteirosDeslPerfil();
    const auto t = std::find_if(d.begin(), d.end(), [](const Roteiro& r) { return r.opcao == 4; });
    ASSERT_NE(t, d.end());
    reabreComoViva(*t, {0, 3, 421, 0.2, 0, 33.04506, 1, 0, 20, 49.961});
}
// Files whose thickness stands at its box's upper limit for module 70 at 45
// degrees and a shift of 3, shown as 529.956 mm: once refused on opening by
// the records' widest theoretical thickness of 529.9557 mm.
TEST_F(RoundTripGenerator, ThicknessAtTheLargestBoxLimitOpens)
{
    struct Caso {
        std::vector<Roteiro> (*roteiros)();
        int opcao;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {roteirosDistCen, 2, {2, 3, 3, 3, 0, 45, 70, 0, 0, 1, 1, 529.956, 3, 529.956}},
        {roteirosDeslPerfil, 2, {3, 3, 70, 0, 0, 1, 0, 45, 8, 529.956, 11, 109.956, 299.278}},
        {roteirosJogo, 0, {3, 3, 70, 0, 0, 1, 2, 45, 3, 3, 541.024, 547.119, 487, 10000, 12, 0.323, 0.04, 0.1, 50,
                           147, 1, 150, 2, 0, 0, 529.61, 529.956, 529.874, 529.956}},
    };
    for (const Caso& c : casos) {
        const std::vector<Roteiro> r = c.roteiros();
        const auto t = std::find_if(r.begin(), r.end(), [&](const Roteiro& s) { return s.opcao == c.opcao; });
        ASSERT_NE(t, r.end());
        SCOPED_TRACE(chaveDe(*t));
        reabreComoViva(*t, c.valores);
    }
}
// Cases of the generated runs at large counts, each walked, saved and opened
// as the live run: a dimension between balls of an internal wheel below 0,
// which its box offers (the file was refused by a bound of 0 on its record);
// the conjugate diameter of a thick member, whose pointed tip the search
// reached only to a single's step (its box showed no limits); a tip at its
// box's upper limit, the pointed tip, which carries no chamfer (the chamfer
// box said the geometry was impossible); a helix angle below a thousandth of
// a radian, which its record holds to seven digits; the helix of the option
// an analysis chose (1.06543136 rad, a helix measured at 45 degrees on a
// diameter of 1000), once recorded to seven digits (1.065431), so that the
// file reopened with another transverse angle and centre distance.
TEST_F(RoundTripGenerator, CasesOfTheLargeRunsReopenAsLive)
{
    struct Caso {
        std::vector<Roteiro> (*roteiros)();
        int opcao;
        const char* variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {roteirosDimM, 3, "dentado interno", {-3, 1, 2, 45.00001, 0, 0, 45, 0, 3.203, -1.082, 2.879, 3.507}},
        {roteirosDimM, 3, "dentado interno", {-3, 40.825, 2, 0, 0, 2, 35.93273, -1.134, 100, -14.117, 108.157, 100}},
        {roteirosDCE, 1, "roda W, shaving Sn", {63, 3, 2, 45.00001, 37.733, 1, -0.00013, 0, 0, 45, 1, 1784.979, 282.365, 92.427}},
        {roteirosDiametros, 8, "", {3, 1, 2, 14.76064, 0, 1, 45, 0.01, 4.505, 0, 67.5, 0}},
        {roteirosDiametros, 5, "", {2000, 11.955, 0, 0.00704, 0, 2, 20}},
        {roteirosAngulos, 3, "diâmetro de base correto", {0, 0.00085, 1, 2, 12}},
        {roteirosDiametros, 3, "", {60, 0.2, 0, 0.00639, 0, 2, 20, 0.751, 0.791}},
        {roteirosAGM, 0, "módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0",
         {0, 45, 0, 5, 4, 1000, 3, 5.215, 3.149, 3, 0.2, 7.174, 0.256, 1.7, 13}},
    };
    for (const Caso& c : casos) {
        const std::vector<Roteiro> r = c.roteiros();
        const auto t = std::find_if(r.begin(), r.end(),
                                    [&](const Roteiro& s) { return s.opcao == c.opcao && s.variante == c.variante; });
        ASSERT_NE(t, r.end());
        SCOPED_TRACE(chaveDe(*t));
        reabreComoViva(*t, c.valores);
    }
}
TEST_F(RoundTripGenerator, RecobrimReopenEqualsLive) { idaEVolta(roteirosRecobrim(), 20); }
TEST_F(RoundTripGenerator, RecobrimEveryEnteredValueCounts) { cadaValorConta(roteirosRecobrim(), 3); }
TEST_F(RoundTripGenerator, DistCenReopenEqualsLive) { idaEVolta(roteirosDistCen(), 20); }
TEST_F(RoundTripGenerator, DistCenEveryEnteredValueCounts) { cadaValorConta(roteirosDistCen(), 3); }
TEST_F(RoundTripGenerator, DceReopenEqualsLive) { idaEVolta(roteirosDCE(), 20); }
TEST_F(RoundTripGenerator, DceEveryEnteredValueCounts) { cadaValorConta(roteirosDCE(), 3); }
// A shaving-cutter design for a wheel of a helix of 0.03558 degrees typed in
// degrees: in radians (0.000620988139) it has more digits than the 12
// characters of the wheel's record (13) hold, and the file reopened with
// 0.000620988081 (the wheel's base helix moved with it where the wheel is
// measured over spans), for every measurement of the wheel and cutter.
TEST_F(RoundTripGenerator, ShavedWheelHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    const std::vector<Roteiro> dce = roteirosDCE();
    for (const char* variante : {"roda Sn, shaving Sn", "roda W, shaving Sn"}) {
        const auto t = std::find_if(dce.begin(), dce.end(),
                                    [&](const Roteiro& r) { return r.opcao == 1 && r.variante == variante; });
        ASSERT_NE(t, dce.end()) << variante;
        const double medida = std::string_view(variante).starts_with("roda W") ? 504.169 : 168.221;
        reabreComoViva(*t, {3, 3, 2, 24.2115, 67.313, 0, 0.03558, 0, 0, 14.96445, 0, medida, 0.001,
                            209.028});
    }
}
TEST_F(RoundTripGenerator, AjusteReopenEqualsLive) { idaEVolta(roteirosAjuste(), 20); }
TEST_F(RoundTripGenerator, AjusteEveryEnteredValueCounts) { cadaValorConta(roteirosAjuste(), 8); }
TEST_F(RoundTripGenerator, JogoReopenEqualsLive) { idaEVolta(roteirosJogo(), 20); }
TEST_F(RoundTripGenerator, JogoEveryEnteredValueCounts) { cadaValorConta(roteirosJogo(), 16); }
// Fit and backlash files of a helix of 0.03905 degrees typed in degrees: in
// radians (0.000681551057) it has more digits than the 12 characters of
// record 12 hold, and the file reopened with 0.0006815511 (the contact
// width's suggestion and the fit's base helix moved with it).
TEST_F(RoundTripGenerator, FitAndBacklashHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    const std::vector<Roteiro> ajuste = roteirosAjuste(), jogo = roteirosJogo();
    reabreComoViva(ajuste.front(), {2000, 2000, 4.446, 0, 0.03905, 0, 0, 27.34763, -0.366, 3, 8918.531, 92.777, 99, 3,
                                    0.006, 0.072, 0.1, 120, 71, 150, 96, 1, 1, 0, 0, 5, 0, 0, 1});
    reabreComoViva(jogo.front(), {2000, 2000, 4.446, 0, 0.03905, 0, 0, 27.34763, -0.366, 3, 8992.906, 8992.906, 0.9,
                                  611.575, 3, 0.077, 0.139, 0.065, 57, 150, 34, 78, 1, 0, 0, 4.361, 4.361, 18.18, 20});
}
// Single-gear files of a helix of a few hundredths of a degree or less typed
// in degrees: in radians it has more digits than the 12 characters of record
// 12 hold, and each file reopened with the angle (and the angle worked out
// from it) off in its seventh digit, e.g. 0.02104 degrees as 0.00036721729
// for 0.000367217261.
TEST_F(RoundTripGenerator, SingleGearHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    struct Caso {
        std::vector<Roteiro> roteiros;
        int opcao;
        const char* variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {roteirosDiametros(), 1, "", {3, 70, 0, 0.02104, 1, 1, 45.00013}},
        {roteirosDiametros(), 5, "", {2000, 11.955, 0, 0.00704, 0, 2, 20}},
        {roteirosAngulos(), 3, "diâmetro de base correto", {0, 0.00085, 1, 2, 12}},
        {roteirosDeslPerfil(), 4, "", {0, 418, 2000, 1, 0, 0.00183, 1, 2, 45.00001, 1205.996}},
    };
    for (const Caso& c : casos) {
        const auto t = std::find_if(c.roteiros.begin(), c.roteiros.end(), [&](const Roteiro& r) {
            return r.opcao == c.opcao && r.variante == c.variante;
        });
        ASSERT_NE(t, c.roteiros.end()) << c.opcao << " " << c.variante;
        SCOPED_TRACE(listaReplay(*t, c.valores));
        reabreComoViva(*t, c.valores);
    }
}
// A walk of the complete geometry takes about a quarter of a second (the
// usable-tip solves of its boxes): six cases of each function here; the
// every-value check of this module (some thirty walks a case) is left out
// until those solves are faster.
// ZARV_CGC=n runs n cases of each function locally.
TEST_F(RoundTripGenerator, CgcReopenEqualsLive)
{
    idaEVolta(roteirosCGC(), getenv("ZARV_CGC") ? std::strtoull(getenv("ZARV_CGC"), nullptr, 10) : 6);
}

// A pinion of 3 teeth whose centre distance (function 2) gives it a shift
// well above 3: its thickness box offers a thickness above that of a shift of
// 3 at 45 degrees (561.799 mm at module 70), which the file's record bound
// refused on opening (found by the generated window walk, seed 21).
TEST_F(RoundTripGenerator, CompleteGeometryThicknessOfAShiftFromTheDistanceOpens)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    reabreComoViva(cgc[2], {0,        0,         3,       3,         2,       1,         4,   3,        338, 0,
                            38.90041, 70,        0,       0,         0,       12344.726, -0.001, 0.611, 769.858,
                            24025.539, 0,        0,       0,         0,       648.266,   23801.254, 561.799,
                            333.891,  14,        4});
}

// Complete-geometry files the steps wrote open and reopen as the live run
// left them: a root diameter at the root box's upper limit (function 3;
// the box once offered it above the tip, now a thousandth below the usable
// tip 221.47), a usable tip the root once stood above (function 1; the root
// box now keeps below it) and one of a wheel of 6 teeth (function 0; its
// box once offered it below the base circle, now above, the tooth-height
// box keeping the tip above it too), each once
// refused by an opening check of its own limits; the radii the thickness box's
// "r. máx" took (both ticked in each case), once lost on saving; the shifts
// a centre distance leads to beyond -3 .. 3 (function 2).
TEST_F(RoundTripGenerator, CompleteGeometryFilesTheStepsWroteOpen)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const std::pair<int, std::vector<double>> casos[] = {
        {3, {0, 0, 0, 0, 2, 0, 4, 1045, 2000, 1, 32.09925, 0.2, 1, 19.31332, 0, 11, -0.3, -0.3, 221.47, 424.149, 0.346, 0, 0, 1, 221.469, 424.148, 0.314, 0.314, 10, 3}},
        {1, {0, 0, 0, 0, 2, 1, 1, 55, 931, 0, 45, 8.25, 0, 0, 1, 6, -0.3, 0.091, 514.789, 7713.75, 0.895, 0, 0, 1, 507.377, 7713.749, 78.959, 41.959, 54.75, 7}},
        {0, {0, 0, 0, 3, 1, 0, 4, 1409, 6, 0, 36.3874, 15.978, 2, 45, 1, 0, 0, 0.994, 0.976, 31869.648, 135.578, 0, 0, 1, 1, 31799.008, 95.823, 21.098, 28.598, 340.844, 10}},
        {0, {0, 0, 2, 2, 0, 0, 4, 3, 3, 0, 19.75488, 56.722, 1, 0, 1, 2.821, 2.274, -0.053, -0.324, 484.179, 391.382, 0, 0, 1, 1, 198.319, 114.977, 203.53, 181.745, 11.3, 12}},
        {2, {0, 0, 0, 2, 1, 1, 1, 648, 1593, 2, 16.20269, 1, 0, 43.24944, 1, 1535.332, 2.064, 1.226, 890.761, 2186.48, 0.534, 0.2, 1, 0, 883.66, 2179.699, 0.699, 0.699, 4.585, 12}},
    };
    for (const auto& [funcao, valores] : casos) {
        reabreComoViva(cgc[static_cast<std::size_t>(funcao)], valores);
    }
}
// A pinion of 3 teeth whose sum of shifts (function 1) leaves its tooth
// pointed far below its tip: the tip thickness the geometry sheet writes
// into its record (the flanks' crossing beyond the point, -251 mm), once
// refused on opening by a bound of the largest pitch (found by the
// generated window walk).
TEST_F(RoundTripGenerator, CompleteGeometryTipThicknessOfAPointedToothOpens)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const std::vector<double> valores = {0,     0,        0,         3,     0,          0,          4, 3, 423, 0,
                                         12,    57,       0,         45,    0,          6,          -0.003, 3.167,
                                         697.489, 34687.145, 0,      0.028, 0,          0,          278.417,
                                         33895.684, 186.461, 133.998, 253.244, 4};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(cgc[1], rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(cgc[1], viva.valores);
    // The result's geometry sheet shows, as the live program's does after
    // the calculation, and writes its results into their records.
    results::sGravaGeometriaProjeto();
    ASSERT_LT(num::parseNumber(gDadosProjeto[325]), -math::kPi * 70) << "the tip lies beyond a pitch past the point";
    const Resultado r = reabre(cgc[1], &viva);
    EXPECT_TRUE(r.abriu) << r.motivo;
}

// A box that cannot work out a field's limits from the data before says
// "Não é possível calcular essa geometria." when the field takes the focus;
// the drawn walk ends there as the user's (who types other data) and draws
// another case, the window walk too (both found by the generated window
// walk, seeds 18 and 21). The values before are given, the rest drawn:
// - a pinion of 3 teeth at 45 degrees with the lowest shift its box takes
//   (-1.288) has no tooth: (pi/2 + 2 x tan an) mn = -12.06 mm, so wheel 1's
//   tooth heights find no diameter with a thickness; a shift of -0.5
//   leaves a tooth (6.85 mm);
// - a pair of 237 teeth at module 70 whose ka1 stands at the top its box
//   shows (0.773, the point of the tooth thinned by series 1's 1650 um)
//   while OK thins it by the module's own series (2000 um): the tooth comes
//   to a point below its tip and the chamfer start has no diameter; 0.5
//   leaves a tip land.
TEST_F(RoundTripGenerator, WalkEndsWhereTheBoxCannotCalculateTheGeometry)
{
    const std::vector<Roteiro> cgc = roteirosCGC(), jdr = roteirosJDRPar();
    const std::string avisa = std::string(": ") + kJanelaAvisa + "Não é possível calcular essa geometria.";
    struct Caso {
        const Roteiro* t;
        std::vector<double> antes;  // the values before, given
        const char* campo;          // the field whose box warns
        bool avisa;
    };
    const Caso casos[] = {
        {&cgc[0], {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 0, 0, -1.288, 0}, "frmFatorKa.ka1", true},
        {&cgc[0], {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 0, 0, -0.5, 0}, "frmFatorKa.ka1", false},
        {&jdr[0], {2, 1, 70, 16520, 0, 45, 0, 0, 0, 14, 1, 0, 0, 0, 0.773, 0.772}, "frmDiamUtilCab.dNa1", true},
        {&jdr[0], {2, 1, 70, 16520, 0, 45, 0, 0, 0, 14, 1, 0, 0, 0, 0.5, 0.772}, "frmDiamUtilCab.dNa1", false},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(c.t->opcao, c.t == &jdr[0] ? 2 : 0);
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*c.t, rng, &c.antes);
        ASSERT_GE(viva.valores.size(), c.antes.size()) << viva.parou;
        EXPECT_EQ(std::vector<double>(viva.valores.begin(), viva.valores.begin() + static_cast<long>(c.antes.size())),
                  c.antes)
            << "os valores mudaram de limites: " << listaReplay(*c.t, viva.valores);
        if (c.avisa) {
            EXPECT_EQ(viva.parou, c.campo + avisa) << listaReplay(*c.t, viva.valores);
            EXPECT_TRUE(paradaConhecida(*c.t, viva.parou));
        } else {
            EXPECT_EQ(viva.parou.rfind(c.campo, 0), std::string::npos) << viva.parou;
        }
    }
}

// Pinion and rack: the rack's usable tip and root line are typed as heights
// over its reference line, which the file kept only as diameters some 2000
// modules wide; in single precision such a diameter holds a height only to
// a few thousandths (found by the generated window walk). The opening ran
// the rack's geometry twice, the second from what the first left.
TEST_F(RoundTripGenerator, CompleteGeometryRackHeightsReopenAsTyped)
{
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    ASSERT_EQ(cgc.size(), 5u);
    const Roteiro& t = cgc[4];
    ASSERT_EQ(t.variante, "cremalheira");
    struct Caso {
        const char* nome;
        std::vector<double> valores;
        const char* altura;  // the usable tip's height and the root line's offset as typed
        const char* linha;
    };
    const Caso casos[] = {
        {"módulo 12, altura útil 22.111",
         {1, 0, 2, 2, 0, 0, 4, 3, 0, 20, 12, 0, 0, 1, 0, 0.693, 0, 0.657, 1.852, 65.473, 22.111, 0.391, 8.612, 1, 0, 8.14, -10.906, 24.903, 14.85, 81, 3},
         "22.111", "-10.906"},
        {"módulo 1, 721 dentes (a distância de funcionamento do passo dos deslocamentos)",
         {1, 0, 3, 3, 0, 1, 4, 721, 0, 20, 1, 0, 0, 0, 0, 2.377, 0, 1.198, 0.974, 728.15, 0.974, 0.549, 0.49, 0, 1, 723.442, -1.462, 3.201, 1.471, 0.2, 5},
         "0.974", "-1.462"},
        {"módulo 11.637, linha de pé -42.706",
         {1, 0, 0, 3, 2, 1, 4, 1517, 0, 12, 11.637, 0, 0, 1, 0, -3, 0, 3.36, 1, 17661.677, 10.456, 7.996, 0.787, 1, 0, 17553.025, -42.706, -0.562, 22.28, 2.3, 3},
         "10.456", "-42.706"},
        {"módulo 12, hélice 45°, linha de pé -24.167",
         {1, 0, 0, 2, 2, 0, 4, 156, 0, 18.92357, 12, 0, 45, 1, 0, -0.057, 0, 1.681, 1, 2686.384, 11.998, 0, 2.4, 0, 0, 2622.042, -24.167, 18.381, 14.849, 2.4, 7},
         "11.998", "-24.167"},
        {"módulo 12, 2000 dentes, linha de pé -22.072",
         {1, 0, 3, 3, 0, 0, 4, 2000, 0, 20, 12, 0, 3.08846, 1, 0, -3, 0, 1.572, 1, 23998.193, 12, 4.375, 1.738, 0, 1, 23924.795, -22.072, -8.506, 17.7, 479.931, 12},
         "12.000", "-22.072"},
        {"raio da ferramenta 0 no pinhão (a geração do pé o toma por 0.001): uma só geometria ao abrir",
         {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 1, 0, 0, 0, 0.683, 0.715, 35.901, 8.58, 0, 0, 0, 1, 12.84, -11.196, 18.58, 18.981, 2.4, 9},
         "8.580", "-11.196"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reabreComoViva(t, c.valores);
        // The reopened data box shows the heights as typed.
        EXPECT_EQ(nav.host().ctl("frmCGC", "lblCxDados", 11).caption, c.altura);
        EXPECT_EQ(nav.host().ctl("frmCGC", "lblCxDados", 15).caption, c.linha);
    }
}

// Pinion and rack files: one written before the file kept the rack's
// heights (records 96 and 97 of ".cgc", 170 of ".prj") opens, the heights
// worked out from the diameters; a height that does not give the diameter
// the file keeps is refused naming its record.
TEST_F(RoundTripGenerator, RackHeightRecordsOfOlderAndDamagedFiles)
{
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(cgc.size(), 5u);
    ASSERT_EQ(ccc.size(), 3u);
    const std::vector<double> casoCGC = {1, 0, 2, 2, 0, 0, 4, 3, 0, 20, 12, 0, 0, 1, 0, 0.693, 0, 0.657, 1.852, 65.473, 22.111, 0.391, 8.612, 1, 0, 8.14, -10.906, 24.903, 14.85, 81, 3};
    const std::vector<double> casoCCC = {15, 76, 50, 20, 6, 1, 4, 1, 0, 0, 1, 2, 0, 1, 0, 404.2, 13596.24, 100, 8, 0, 1, 1, 2, 0, 1155, 0, 0, 237, 2100, 69, 1625, 260, 0, 45, 91, 0, 23.34645, 0, 0, 12, 2000, 1, 0, 0.621, 0.775, 0, 0, 0, 0, 198043.453, -75.816, 138.942, 145.772, 11.4, 11.4, 1247.4, 1, 1, 13650, 0, 19805.74, 1, 19805.74, 93, 68, -1, 250, 320, 1, 2998, 4};
    struct Caso {
        const Roteiro* t;
        const std::vector<double>* valores;
        int slot;            // the record damaged (0: the file cut before the later records)
        const char* texto;
        const char* recusa;  // the refusal's start; none: it opens
    };
    const Caso casos[] = {
        {&cgc[4], &casoCGC, 0, "", nullptr},
        {&cgc[4], &casoCGC, 354, "22.2", "o registro 96 "},
        {&cgc[4], &casoCGC, 353, "-10.9", "o registro 97 "},
        {&ccc[2], &casoCCC, 0, "", nullptr},
        {&ccc[2], &casoCCC, 353, "-75.8", "o registro 170 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.t->extensao + " " + std::to_string(c.slot) + " " + c.texto);
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*c.t, rng, c.valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_FALSE(gDadosProjeto[353].empty()) << "the root step's OK keeps the offset";
        if (c.slot)
            gDadosProjeto[static_cast<std::size_t>(c.slot)] = c.texto;
        const project::FileType* tipo = project::fileTypeOfModule(c.t->modulo);
        ASSERT_NE(tipo, nullptr);
        const std::string path = (pasta() / ("cremalheira." + c.t->extensao)).string();
        const project::SaveResult s = project::saveProjectFile(path, c.t->modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok);
        if (!c.slot)
            fs::resize_file(s.fileName, (tipo->records.size() - tipo->laterRecords) * project::kTamanhoRegistro);
        resetProgramState();
        workflow::mainFrame().reset();
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (c.recusa) {
            EXPECT_EQ(o.status, project::OpenStatus::ValuesRefused);
            EXPECT_TRUE(o.motivo.starts_with(c.recusa)) << o.motivo;
            continue;
        }
        ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
        project::commitProject(*o.project);
        EXPECT_TRUE(project::restoreModule(tipo->moduleKey));
    }
}

// The load capacity: four cases of each spectrum here (some six seconds
// alone); ZARV_CCC=n runs n locally (150: about four minutes).
TEST_F(RoundTripGenerator, CccReopenEqualsLive)
{
    idaEVolta(roteirosCCC(), getenv("ZARV_CCC") ? std::strtoull(getenv("ZARV_CCC"), nullptr, 10) : 4);
}

// Load-capacity files the steps wrote open: a module the pre-design's box
// offers above the series' 70 (its upper limit 1.3 x 70 = 91, and 84.539
// with the tip radii, thicknesses and bearing distance that grow with it),
// and a time share the spectrum's single-precision sum leaves at 1.0000001.
// Each was refused on opening (record 11, record 43); reopened, each keeps
// the usable tips the tooth-height step worked out (no later step asks for
// them; the file kept none and the restore's geometry failed).
TEST_F(RoundTripGenerator, LoadCapacityFilesTheStepsWroteOpen)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        std::size_t variante;
        std::vector<double> valores;
        const char* modulo;  // as the file keeps it
    };
    const Caso casos[] = {
        {0, {28, 15, 80, 33, 6, 1, 4, 0, 0, 1, 0, 0, 3, 0, 1, 0.9852, 0.1, 1, 100, 2, 0, 0, 1, 0, 0, 283, 0, 0, 280, 134, 220, 537, 260, 1, 12, 91, 2, 45, 0, 5886.917, 8, 3, 1, 141.05, 2.078, 2.325, 0, 0, 0, 0, 5604.076, 5163.311, 202.905, 96.7, 11.5, 2730, 11.5, 1, 1, 13650, 0, 561.8, 1, 3183.687, 4542, -1, -6, 1258, 1, 6, 320, 214, 148343, 7},
         "91"},
        {1, {15, 20, 25, 30, 6, 1, 4, 1, 0, 2, 0, 0, 0, 0, 0, 1.0001, 1800, 1, 1, 0.1, 0.01, 98, 0.1, 26.18, 1, 0, 12, 2, 0, 0, 0, 280, 0, 0, 288, 192, 230, 530, 650, 0, 45, 84.539, 1, 45, 1, 425.87, 6, 0, 0, 0.039, 0.743, -0.3, 7.764, 0, 0, 0, 532.253, 213.119, 138.728, 25.439, 2536, 2536, 2536, 3, 7, 8947, 3273, 122.28, 0, 122.28, 122.28, -1, 62, 8822, -1, 16, 30, 1, 974705, 1},
         "84.539"},
        {0, {28, 80, 36, 80, 6, 5, 4, 1, 0, 0, 3, 2, 0, 0, 1, 0.6519, 1800, 4270.41, 100, 2, 2, 2, 2, 0, 0, 140, 0, 0, 300, 500, 124, 393, 700, 1, 20, 7, 2, 45, 1, 917.999, 8, 3, 0, -1.2, -0.3, 1.281, 1.4, 3.696, 0, 0, 1067.084, 728.739, 4.881, 17.889, 210, 210, 210, 1.5, 7, 224, 2, 108.1, 1, 108.1, 108.1, -1, 150, 30000, 2, 29, 283, 29, 999999, 1},
         "7"},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[c.variante];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        ASSERT_EQ(gDadosProjeto[118], c.modulo);
        const float util1 = gGeo.gDiamUtilCab1, util2 = gGeo.gDiamUtilCab2;
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.modulo << ": " << r.motivo;
        // The usable tips the tooth-height step worked out come back, and the
        // calculation ends as the live one did.
        EXPECT_EQ(gGeo.gDiamUtilCab1, util1) << c.modulo;
        EXPECT_EQ(gGeo.gDiamUtilCab2, util2) << c.modulo;
        EXPECT_EQ(r.reaberta.tela, viva.tela) << c.modulo;
    }
}

// A load-capacity file whose wheel-1 tool tip radius was taken with the
// radius box's "r. máx" ticked and then moved by the thickness step to the
// largest radius its thickness and root cut (24.256332 with the box's
// largest 23.701): found by the generator, refused on opening (record 26).
// It opens and reopens as it ran.
TEST_F(RoundTripGenerator, LoadCapacityLargestTipRadiusOfTheThicknessOpens)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    const std::vector<double> valores = {
        23, 15, 80, 80, 1, 8, 4, 0, 0, 2, 2, 0, 0, 1, 2, 1, 1800, 13596.24, 100, 0, 6, 1, 0, 0, 0, 225, 0, 0, 210,
        37, 436, 260, 626, 0, 19.10279, 20.973, 2, 45, 1, 1111, 6, 4, 0, -0.116, 1.597, -0.3, 7.699, 0, 1, 0,
        1126.827, 1025.797, 31.259, 23.827, 629, 629, 629, 3, 5, 3145, 1450, 671.398, 1, 671.398, 723.561, -1, 150,
        30000, -1, 2, 1, 30, 1, 2};
    reabreComoViva(ccc[0], valores);
}

// Load-capacity files whose records lie beyond the bounds the opening took
// before, where the boxes and steps gave them: x2 is what the sum of the
// centre distance leaves after x1; the tooth-height box's lowest factors
// once left the tip inside the base circle (now the box keeps it above); the
// tip radius box offers beyond a quarter pitch (a largest radius follows the
// thickness typed after it); the root box once offered below 0 (now from the
// thousandth above 0); the thickness box above the
// pitch. Each was refused on opening (found by the generator); each opens
// and reopens as it ran. And a tool tip radius of 0, whose run after the
// restore's printed another usable tip, and a pointed tooth of wheel 2,
// whose run after the restore's printed another root form diameter of
// wheel 1.
TEST_F(RoundTripGenerator, LoadCapacityFilesOfTheBoxesOwnLimitsOpen)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;
        std::size_t variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"x2 que a soma deixa acima de 3 (registro 19)", 1,
         {80, 46, 20, 20, 5, 8, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0.9999, 0.1, 8.62, 1, 50000, 3276.21, 8, 0.1, 0.01, 91, 0, 8, 0, 2, 0, 0, 140, 0, 0, 620, 37, 554, 260, 2240, 2, 45, 60, 2, 45, 0, 11498.983, 7, 0, 0, -0.85, 0.772, 0.735, 0, 0, 0, 0, 11161.626, 11637.052, -7.752, 450.383, 1800, 1800, 1800, 3, 1, 7939, 0, 1117.56, 0, 1117.56, 11208, 10, -19, 30000, -1, 4, 30, 30, 41848, 4}},
        {"fator ka mais baixo da caixa: a cabeça fora do círculo de base (registros 24, 25)", 0,
         {80, 80, 80, 20, 6, 1, 1, 0, 1, 0, 0, 2, 2, 0, 2, 1, 0.1, 26.18, 100, 0, 8, 1, 1, 0, 0, 210, 1, 2, 56, 220, 2009, 851, 1846, 2, 20, 70, 1, 0, 2336.866, 9, 2, 0, -1.2, 0.205, 0.836, 14, 0, 0, 0, 1949.766, 2343.665, 47.169, 191.485, 2100, 2100, 2100, 3, 7, 10500, 1984, 981.9, 1, 981.9, 981.9, -1, 108, 30000, -1, 25, 125, 53, 999999, 2}},
        {"raio da ferramenta acima de um quarto do passo (registro 26)", 0,
         {28, 45, 20, 80, 4, 1, 4, 0, 0, 0, 0, 2, 3, 1, 2, 1, 0.1, 0.02, 100, 0, 6, 0, 0, 0, 0, 280, 0, 0, 210, 220, 160, 260, 571, 1, 20, 46.8, 2, 0, 0, 12080.742, 8, 1, 0, 0.836, -0.3, 0.036, 24.479, 15.568, 1, 1, 12030.968, 12109.408, 101.994, 102.063, 1403, 1403.424, 1403, 1, 5, 1501, 703, 2601.053, 1, 2601.053, 11795, -1, -25, 32, -1, 16, 30, 60, 317119, 4}},
        {"diâmetro de pé no limite da caixa, acima de 0 (registro 29)", 0,
         {28, 20, 62, 80, 5, 8, 4, 1, 0, 3, 2, 2, 0, 0, 1, 0.1, 1800, 10000, 100, 8, 0, 2, 1, 0, 1, 673, 0, 0, 210, 1021, 37, 1400, 260, 0, 20, 62.4, 0, 27.73764, 0, 1510.12, 3, 4, 0, 0.6, 0.3, 1.467, 0.783, 12.5, 0, 0, 2684.101, 0.001, 125.272, 43.514, 21.3, 21.3, 1872, 3, 1, 2003, 0, 2033.995, 0, 2033.995, 2033.995, 10, 121, 2957, -1, 2, 320, 1, 497481, 1}},
        // A tool tip radius of 0 (wheel 2's, the radius box's largest) the
        // geometry works as 0.001 and leaves so: the restore's run and the
        // result's run after it printed the usable tip dNa 2.131 as 2.130.
        {"raio da ferramenta 0, que a geometria toma como 0.001 (dNa na folha 2)", 0,
         {15, 23, 80, 80, 5, 8, 4, 1, 1, 3, 0, 0, 3, 0, 2, 1, 1800, 0.01, 100, 6, 8, 2, 1, 0, 0, 210, 2, 2, 745, 460, 310, 570, 1100, 0, 20, 0.5, 2, 21.49956, 2.01, 8, 0, 1, 0.5, 0.198, 1.053, 0.217, 0, 1, 1, 2.016, 0.426, 1.149, 0.35, 0.5, 11.931, 0.5, 3, 1, 73, 0, 1.115, 0, 1.115, 1.115, -1, 50, 30000, -1, 5, 1, 201, 999999, 4}},
        // Case-hardened steel, core class 2 (56 to 72 HRc), in HV: the
        // hardness box offers up to 1155, which the opening once held to 1000.
        {"dureza de 1155 HV da classe de núcleo 2 (registro 4)", 0,
         {80, 69, 74, 80, 6, 1, 4, 1, 1, 0, 2, 0, 0, 1, 0, 1.0001, 13880.3, 2190.1, 100, 8, 0, 0, 0, 2, 2, 1155, 0, 0, 141, 310, 37, 1100, 260, 2, 12, 32.923, 0, 40.40286, 166.581, 4, 0, 1, -39.508, 1.877, -0.3, 6.6, 0, 0, 1, 109.548, 104.675, 34.75, 66.516, 987, 987, 987, 3, 2, 4938, 0, 217.4, 0, 217.4, 217.4, -1, -25, 32, -1, 6, 111, 30, 999999, 1}},
        // A pointed tooth of wheel 2 (its tip thickness below 0): the
        // geometry takes its usable tip as the tip after it worked out the
        // root form diameter of wheel 1 from the usable tip the tooth-height
        // step gave (17.794), and left it so; the run after the restore's
        // started from the tip (17.851) and printed dNf s of wheel 1 as
        // 13.516, not 13.545.
        {"dente pontudo da roda 2: dNf s da roda 1 da cabeça útil do passo (folha 2)", 0,
         {80, 80, 80, 24, 3, 1, 1, 1, 0, 3, 2, 1, 0, 0, 2, 1, 46726.3, 0.01, 100, 8, 0, 0, 0, 2, 0, 813, 0, 0, 210, 2100, 160, 1100, 330, 0, 25.89549, 0.5, 0, 30.26014, 0, 15.347, 3, 0, 0, -1.1, 1.106, 0.379, 0.349, 0.067, 1, 0, 12.593, 16.049, 0.221, 2.212, 10.518, 15, 10.518, 3, 1, 21, 0, 2.4, 0, 2.4, 2.4, 1, -25, 30000, 0, 1, 1, 30, 1, 7}},
        {"dente pontudo da roda 2, espectro de 3 linhas (dNf s na folha 2)", 1,
         {80, 20, 36, 20, 5, 1, 4, 0, 0, 3, 1, 2, 0, 0, 0, 41.7567, 1800, 1, 61, 6847.7, 3890.32, 1, 48713, 0.01, 38, 8, 10, 0, 2, 2, 0, 835, 0, 0, 620, 310, 940, 1276, 1450, 1, 45, 12.689, 0, 44.42699, 1, 1511.56, 3, 2, 1, -15.227, 0.42, -0.176, 12.419, 2.5, 0, 0, 40.856, 2965.498, -10.627, 52.301, 379, 379.908, 379, 1, 1, 406, 0, 8.179, 1, 8.179, 8.179, -1, -25, 32, 1, 1, 30, 219, 1, 1}},
        // x2 = 3.02 (the sum less x1 -1) at 45 degrees and module 91: the
        // thickness box offered sn2 up to some 693, above (pi/2 + 6) 91.
        {"espessura da roda 2 de x2 acima de 3 no módulo 91 (registro 31)", 1,
         {15, 80, 36, 55, 1, 8, 4, 0, 0, 3, 3, 0, 3, 1, 2, 1, 39682.6, 13596.24, 58, 21493, 1953.19, 33, 0.1, 12.4, 9, 8, 8, 1, 0, 1, 0, 50, 1, 0, 53, 546, 310, 1100, 2240, 0, 45, 91, 2, 45, 1, 45224.5, 8, 0, 0, -1, 0.621, 0.609, 0, 0, 1, 1, 44749.492, 45475.281, -43.058, 692.916, 320.984, 2315.669, 1216.397, 1, 1, 2477, 0, 4476.34, 1, 4476.34, 4476.34, -1, 150, 30000, -1, 16, 1, 223, 1, 1}},
        // x1 1.5 (first found at 2.01, which left wheel 2 a band of negative
        // thickness): sn1 82.274 still above the pitch π 18.
        {"espessura acima do passo (registro 30)", 0,
         {80, 15, 20, 74, 6, 8, 4, 0, 1, 0, 3, 0, 3, 0, 2, 1, 1800, 9343.39, 100, 12, 12, 2, 0, 0, 0, 378, 0, 0, 288, 780, 780, 1520, 650, 0, 45, 18, 0, 37.77048, 173.666, 5, 2, 0, 1.5, 0.217, 0.611, 0, 0, 1, 0, 190.682, 106.21, 82.274, 3.03, 132.903, 540, 266.027, 1, 6, 2700, 887, 221.1, 0, 221.1, 221.1, 10, 150, 68, -1, 10, 1, 262, 371641, 1}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[c.variante];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        EXPECT_EQ(r.reaberta.tela, viva.tela) << c.nome;
        EXPECT_EQ(primeiraDiferenca(viva.folha, r.reaberta.folha), "") << c.nome;
    }
}

// Files of a wheel with no root above 0, as an older build wrote them: its
// root box showed 0.001 .. 0.001 and took 0.001. The load capacity's wheel 2
// under wheel 1's tip past its centre (ka1 1.299), the complete geometry's
// pinion of 3 teeth at 45 degrees with x1 -1.288 under the rack's tip: the
// box now takes no value ("Não é possível calcular essa geometria."), so
// the opening refuses the file naming it, the root's record and why, the
// work in hand unchanged. The same root at the box's limit of a wheel that
// has one (ka1 0.3) opens.
TEST_F(RoundTripGenerator, FilesOfAWheelWithNoRootAreRefused)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    ASSERT_EQ(ccc.size(), 3u);
    ASSERT_EQ(cgc.size(), 5u);
    ASSERT_EQ(cgc[4].variante, "cremalheira");
    struct Caso {
        const char* nome;
        const Roteiro* t;
        std::vector<double> valores;
        int registro;  // the root's record refused (0: the file opens)
    };
    const Caso casos[] = {
        {"carga: pé da roda 2 sob a cabeça da roda 1 além do centro", &ccc[0],
         {28, 20, 62, 80, 5, 8, 4, 1, 0, 3, 2, 2, 0, 0, 1, 0.1, 1800, 10000, 100, 8, 0, 2, 1, 0, 1, 673, 0, 0, 210, 1021, 37, 1400, 260, 0, 20, 62.4, 0, 27.73764, 0, 1510.12, 3, 4, 0, 0.6, 1.299, 1.467, 0.783, 12.5, 0, 0, 2684.101, 0.001, 125.272, 43.514, 21.3, 21.3, 1872, 3, 1, 2003, 0, 2033.995, 0, 2033.995, 2033.995, 10, 121, 2957, -1, 2, 320, 1, 497481, 1},
         29},
        {"carga: o mesmo pé no limite da caixa (ka1 0.3)", &ccc[0],
         {28, 20, 62, 80, 5, 8, 4, 1, 0, 3, 2, 2, 0, 0, 1, 0.1, 1800, 10000, 100, 8, 0, 2, 1, 0, 1, 673, 0, 0, 210, 1021, 37, 1400, 260, 0, 20, 62.4, 0, 27.73764, 0, 1510.12, 3, 4, 0, 0.6, 0.3, 1.467, 0.783, 12.5, 0, 0, 2684.101, 0.001, 125.272, 43.514, 21.3, 21.3, 1872, 3, 1, 2003, 0, 2033.995, 0, 2033.995, 2033.995, 10, 121, 2957, -1, 2, 320, 1, 497481, 1},
         0},
        {"geometria completa: pinhão de 3 dentes, x1 -1.288, sob a cabeça da cremalheira", &cgc[4],
         {1, 0, 0, 0, 1, 1, 1, 3, 0, 45, 12, 0, 0, 1, 0, -1.288, 0, 0.849, 0.715, 25.464, 8.58, 0, 0, 0, 1, 0.001, -13.198, -12.194, 18.981, 2.4, 9},
         22},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The older build's root box: the same limits, no refusal.
        Roteiro antigo = *c.t;
        const auto pe = std::find_if(antigo.passos.begin(), antigo.passos.end(),
                                     [](const Passo& p) { return p.janela == "frmDiamPes"; });
        ASSERT_NE(pe, antigo.passos.end());
        pe->recusa = nullptr;
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(antigo, rng, &c.valores, {.passaAvisos = true, .semFoto = true});
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << listaReplay(antigo, viva.valores);
        const std::string path = (pasta() / ("semraiz." + c.t->extensao)).string();
        const project::SaveResult s = project::saveProjectFile(path, c.t->modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok);
        test::poeTrabalhoEmMaos();
        const test::FotoPlana antes = test::FotoPlana::tira();
        env.messages->shown.clear();
        project::ProjectFiles arquivos;
        const app::FileStatus aberto = arquivos.prepareOpen(s.fileName);
        if (c.registro == 0) {
            EXPECT_EQ(aberto, app::FileStatus::Ok)
                << (env.messages->shown.empty() ? "" : env.messages->shown.back().text);
            continue;
        }
        EXPECT_EQ(aberto, app::FileStatus::Refused);
        EXPECT_EQ(env.messages->shown.size(), 1u);
        const std::string m = env.messages->shown.empty() ? "" : env.messages->shown.back().text;
        const std::string inicio = std::string(project::kTextoValoresRecusados) + "\n" + s.fileName + ": o registro " +
                                   std::to_string(c.registro) + " (\"0.001\") ";
        EXPECT_EQ(m.rfind(inicio, 0), 0u) << m;
        EXPECT_NE(m.find("não deixam nenhum diâmetro de pé acima de 0: não é possível calcular essa geometria"),
                  std::string::npos)
            << m;
        EXPECT_TRUE(antes.emVigor()) << "the work in hand changed";
    }
}

// What the steps of the load capacity worked out that the file keeps
// otherwise, reopened as the live run left it: the working pressure angle
// and tooth sum the shift's OK takes from the centre distance (reopened 0
// where the calculation stops before it works them out), and the share of
// time the spectrum's OK works out from its rows (its record keeps fewer
// digits: reopened, the lives and the curves of the sweep differed in their
// last digits), and x2 as the shift's OK leaves it, the sum less x1 (a
// small x2's record keeps fewer digits). Found by the generator.
TEST_F(RoundTripGenerator, LoadCapacityReopensWhatItsStepsWorkedOut)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;
        std::size_t variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"a geometria falha: o ângulo de pressão de operação do deslocamento", 0,
         {15, 80, 20, 24, 5, 8, 4, 1, 1, 2, 2, 1, 3, 1, 1, 0.1, 0.1, 10.06, 100, 0, 0, 0, 2, 0, 0, 210, 0, 0, 210, 64, 217, 1200, 1200, 0, 12, 70, 0, 0, 13602.54, 12, 3, 0, 1.215, 0.055, 0.505, 30.777, 14, 0, 0, 24587.895, 1988.087, 145.012, 83.386, 611, 2048.393, 2100, 1.56, 1, 2247, 0, 24887.7, 0, 24887.699, 24887.699, -1, 50, 30000, 0, 107, 107, 320, 999999, 1}},
        {"parcela de tempo 1.6e-05 (espectro de 3 linhas)", 1,
         {15, 20, 20, 80, 6, 1, 1, 1, 0, 1, 3, 1, 3, 0, 0, 1.0001, 1800, 1, 56, 12506.6, 0.01, 9, 0.1, 26.18, 35, 8, 0, 2, 0, 2, 0, 745, 0, 0, 164, 709, 37, 1100, 1150, 0, 45, 91, 2, 28.53737, 1, 21337.44, 8, 6, 1, 4.55, 0.059, -0.3, 29.271, 106.596, 1, 0, 21423.518, 21168.206, 150.042, -73.064, 2379.908, 2478.201, 2524.836, 1, 1, 4986, 0, 2143.76, 1, 15734.141, 2143.76, 4, -25, 30000, -1, 40, 1, 40, 999999, 4}},
        {"x2 -0.0026366487 que o registro guarda com menos algarismos", 0,
         {23, 15, 54, 80, 6, 8, 4, 1, 0, 3, 0, 0, 0, 0, 2, 1, 50000, 6519.51, 100, 0, 7, 2, 1, 0, 0, 277, 2, 0, 223, 109, 1000, 526, 2272, 2, 41.32404, 1.375, 1, 0, 0, 39.999, 3, 4, 1, 0.128, 0.814, 0.819, 0, 0, 1, 1, 37.191, 36.941, 2.115, 2.355, 41, 41, 41, 3, 1, 43, 0, 35.3, 1, 35.3, 35.3, 10, -25, 32, -1, 1, 101, 1, 1, 4}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[c.variante];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
        EXPECT_TRUE(d.empty()) << c.nome << "\n" << junta(d);
    }
}

// Load-capacity files reopened as the live run left them, found by the
// generator: a tip radius of wheel 2 the thickness's OK moved to its largest,
// 4.23273959e-05, whose record holds 4.23274E-05 (twelve characters): the
// restore took the record's single and the drawing's transverse value of
// wheel 2 followed it. And two files whose module box, on opening, works its
// pre-design out from the teeth's ratio rather than the ratio typed (the file
// keeps the former): its suggestion, where the helix box starts, and the
// series of standard modules it fills, each admitted with its reason.
TEST_F(RoundTripGenerator, LoadCapacityReopensWhatItsBoxesKept)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"sugestão da hélice do módulo sugerido com a relação dos dentes (admitida)",
         {28, 15, 20, 33, 1, 8, 4, 1, 0, 2, 2, 2, 0, 0, 0, 50, 1800, 5053.35, 100, 12, 0, 1, 1, 0, 0, 701, 0, 0, 207, 425, 63, 650, 1200, 0, 45, 20, 2, 45, 1, 2872.99, 3, 0, 0, -1.2, 0.097, -0.291, 21.727, 0, 0, 1, 69.016, 5668.772, -16.584, 137.419, 585, 585, 597.918, 1, 1, 639, 0, 8.3, 0, 8.3, 5533, -1, 65, 6381, 2, 1, 320, 1, 1, 4}},
        {"série de módulos normalizados preenchida na reabertura (admitida)",
         {28, 15, 36, 24, 2, 8, 4, 0, 0, 3, 3, 2, 0, 0, 0, 50, 0.1, 12.43, 100, 0, 0, 1, 0, 0, 0, 256, 0, 0, 210, 105, 37, 397, 840, 0, 41.41017, 89.217, 1, 45, 0, 11234.129, 5, 0, 1, 49.069, 0.75, 0.703, 0, 0, 1, 0, 459.213, 21731.605, 226.694, -50.995, 61.2, 2676, 61.2, 1, 1, 2863, 0, 736.6, 0, 736.6, 2388.143, 10, 50, 9030, -1, 4, 320, 204, 885861, 1}},
        {"raio da ferramenta da roda 2 de 4.23273959e-05 que o registro guarda com menos algarismos",
         {15, 15, 36, 22, 3, 8, 4, 0, 0, 0, 0, 2, 0, 0, 2, 1, 35590.7, 1, 100, 12, 0, 1, 1, 0, 0, 517, 0, 0, 170, 320, 220, 1452, 1200, 0, 45, 0.65, 0, 0, 1, 2.17, 8, 1, 1, -0.78, 0.615, 0.488, 0, 0, 0, 1, 0.084, 2.57, -0.649, 1.362, 10.531, 10.531, 10.531, 1.15, 1, 11, 0, 0.1, 0, 0.1, 0.1, -1, -25, 32, -1, 19, 320, 238, 6786, 2}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[0];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t, &viva);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        const std::vector<std::string> m = diferencasMostradas(
            r.mostraViva, r.mostraReaberta, [&](const std::string& nome) { return mostraAdmitida(t, nome); });
        EXPECT_TRUE(m.empty()) << c.nome << "\n" << junta(m);
        const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
        EXPECT_TRUE(d.empty()) << c.nome << "\n" << junta(d);
    }
}

// Load-capacity files whose centre distance the box of the ratio typed took
// (at its limits), while the file keeps the teeth's ratio z2 / z1, whose box
// lies apart by some tooth sums: the ratio 0.5706 typed, 872.999 mm at the
// upper limit (the teeth's ratio's box ends at 872.000); 0.3144, 33.27 mm
// (its box 29.350 to 29.351); 1, 10.93 mm at the lower limit (its box from
// 12.570). Each was refused on opening naming record 13 when the opening
// replayed the box with the ratio the file keeps (found by the generator);
// each opens and reopens as it ran.
TEST_F(RoundTripGenerator, LoadCapacityCentreDistanceOfTheRatioTypedOpens)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    const std::vector<double> casos[] = {
        {28, 50, 36, 55, 6, 1, 4, 0, 0, 0, 3, 2, 3, 1, 1, 0.5706, 1800, 13596.24, 100, 0, 8, 1, 0, 0, 0, 280, 0, 0, 566,
         79, 310, 422, 1100, 2, 28.21941, 8, 1, 44.42699, 0, 872.999, 7, 4, 1, -6.823, -0.3, -0.3, 0, 11, 0,
         0, 1087.132, 634.705, 4.952, 12.819, 240, 240, 240, 1, 1, 1200, 0, 110.12, 0, 110.12, 547.926, 10, 150, 24328,
         2, 10, 1, 30, 1, 7},
        {80, 80, 20, 71, 6, 1, 1, 1, 0, 3, 3, 1, 3, 0, 1, 0.3144, 50000, 3793.35, 100, 0, 8, 2, 1, 0, 0, 228, 0, 1, 620,
         37, 2100, 632, 1658, 0, 12, 4, 2, 0, 0, 33.27, 5, 0, 0, 2.63, -0.039, 1.159, 1.786, 0.8, 1, 1, 49.552, 1.69,
         10.485, 4.331, 120, 120, 120, 1.52, 3, 600, 2, 19.109, 0, 21.646, 19.109, -1, 50, 30000, -1, 6, 1, 320, 81995,
         4},
        {80, 80, 20, 80, 4, 1, 1, 1, 1, 0, 2, 0, 0, 0, 2, 1, 49785.7, 10000, 100, 0, 0, 1, 2, 0, 0, 140, 0, 0, 280, 48, 37,
         260, 1200, 0, 45, 3, 0, 21.35945, 10.93, 3, 1, 0, 0.2, 0.666, 0.717, 0, 0, 0, 1, 7.134, 2.779, 5.912, -2.514,
         90, 90, 90, 2.43, 7, 338, 115, 6.8, 0, 6.8, 6.8, -1, 150, 32, -1, 1, 30, 1, 999999, 7},
    };
    for (const std::vector<double>& valores : casos) {
        reabreComoViva(ccc[0], valores);
    }
}

// Pinion and rack files the steps wrote, found by the generator: a rack of
// module 91 (the pre-design's largest), whose tip and centre distance lie
// beyond those of a module of 70 (refused on opening: records 23 and 13); a
// helix box whose suggestion followed the module box's pre-design from the
// ratio of the virtual wheel of 2000 teeth, which the pinion's teeth step
// works out after the module (reopened, the suggestion of the shaper window
// moved by some 3 degrees); and a rack whose root-line offset J the file keeps
// only as the root diameter (reopened, J, the quality's text and the test
// group differed); and racks of module 91 whose sheet 4 printed the rack's
// thickness allowance a thousandth otherwise (the theoretical thickness of
// the tooth-height step's formula, not the thickness step's); and a rack
// whose usable tip the geometry tab wrote back as the calculation left it
// (its tip), from which the reopened run gave the pinion another root form
// diameter (found by the generated window walk); and a rack of module 91
// whose root diameter of some 198 m holds J only to a hundredth (-75.816
// reopened as -75.820; found by the generated window walk). Each opens and
// reopens as it ran, the rack's J as typed.
TEST_F(RoundTripGenerator, LoadCapacityRackFilesReopenAsTheyRan)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    const Roteiro& t = ccc[2];
    ASSERT_EQ(t.variante, "cremalheira");
    struct Caso {
        const char* nome;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"módulo 91: a cabeça da cremalheira acima da de um módulo 70 (registro 23)",
         {28, 15, 80, 33, 6, 1, 4, 0, 0, 1, 0, 0, 3, 0, 0, 100, 2030.16, 100, 8, 2, 0, 0, 1, 0, 50, 0, 0, 300, 2100, 134, 2240, 561, 0, 20, 91, 0, 45, 0, 1, 12, 3, 0, 1.2, 0.65, 2.085, 0, 60.927, 1, 0, 179.51, -191.101, 221.986, 63.121, 2730, 2730, 2730, 3, 1, 13650, 0, 19.36, 0, 19.36, -25, 32, 2, 161, 320, 1, 105902, 4}},
        {"sugestão da hélice pelo pré-projeto da relação da cremalheira",
         {28, 80, 36, 80, 6, 1, 4, 1, 0, 0, 3, 2, 0, 0, 0, 500, 6132.63, 100, 5, 8, 0, 0, 0, 0, 339, 0, 0, 620, 228, 2100, 1344, 1100, 0, 20, 40, 2, 31.66824, -1, 1, 12, 2000, 0, 1.2, 1.661, -0.15, 0, 0, 1, 0, 94083.75, -136.583, 94.402, 27.426, 5, 5, 5, 1, 5, 1893, 424, 72834.938, 0, 93817, -25, 32, -1, 250, 1, 1, 1, 7}},
        {"módulo 91: a espessura teórica da cremalheira como o OK das espessuras (Asne 0.660 na folha 4)",
         {28, 47, 36, 24, 5, 1, 4, 0, 0, 1, 3, 2, 3, 1, 0, 240.2, 10823.23, 100, 8, 12, 0, 2, 1, 0, 60, 0, 0, 288, 310, 290, 1708, 650, 0, 45, 91, 0, 30.4608, 0, 1, 12, 3, 0, -1.2, 0.695, -0.3, 18.2, 0, 1, 1, 122.588, 30.792, -76.118, 362.003, 2730, 2730, 2730, 3, 7, 12619, 5047, 224.7, 0, 224.7, -25, 30000, 2, 40, 320, 320, 1, 7}},
        {"módulo 91: a espessura teórica da cremalheira como o OK das espessuras (Asne 2.000 na folha 4)",
         {80, 80, 20, 80, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 500, 8461.88, 100, 8, 0, 0, 0, 1, 0, 60, 0, 0, 140, 310, 37, 1401, 260, 0, 45, 91, 2, 0, 0, 0, 12, 2000, 0, -1.2, 0.776, 0.618, 0, 0, 0, 1, 181633.058, 15.836, -77.458, 363.343, 2684.633, 2730, 2712.712, 2.82, 1, 2921, 0, 90823.5, 1, 107072.145, -25, 28702, 1, 148, 320, 320, 1, 5}},
        {"a cabeça útil da cremalheira do passo das alturas, não a da geometria (dNf do pinhão)",
         {28, 20, 36, 20, 5, 7, 1, 0, 0, 3, 0, 2, 1, 0, 0, 500, 10000, 100, 5, 11, 0, 0, 0, 0, 284, 0, 0, 519, 174, 860, 370, 865, 0, 20, 10.523, 0, 0, 0, 0, 8, 3, 0, 0.486, 0.625, 1.934, 0, 2.1, 0, 0, 1.094, -25.361, 19.982, 10.952, 315, 315, 315, 3, 1, 1578, 0, 0.2, 0, 0.2, 50, 30000, -1, 6, 14, 33, 999999, 4}},
        {"J -2.259 da cremalheira, o texto da qualidade",
         {15, 54, 36, 20, 1, 1, 4, 0, 0, 0, 0, 0, 3, 1, 0, 500, 1, 100, 8, 8, 0, 2, 2, 0, 736, 2, 2, 1026, 310, 2100, 1100, 1108, 0, 45, 1.212, 2, 22.09732, 0, 0, 3, 633, 1, 1.182, 0.503, 0.404, 0.506, 0, 1, 0, 828.997, -2.259, 4.167, -2.559, 36, 36, 36, 1, 7, 181, 63, 831.5, 1, 831.5, 150, 32, 2, 1, 1, 320, 676488, 7}},
        {"módulo 91: J -75.816 de um diâmetro de pé de 198 m",
         {15, 76, 50, 20, 6, 1, 4, 1, 0, 0, 1, 2, 0, 1, 0, 404.2, 13596.24, 100, 8, 0, 1, 1, 2, 0, 1155, 0, 0, 237, 2100, 69, 1625, 260, 0, 45, 91, 0, 23.34645, 0, 0, 12, 2000, 1, 0, 0.621, 0.775, 0, 0, 0, 0, 198043.453, -75.816, 138.942, 145.772, 11.4, 11.4, 1247.4, 1, 1, 13650, 0, 19805.74, 1, 19805.74, 93, 68, -1, 250, 320, 1, 2998, 4}},
    };
    for (const Caso& c : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const float j = gGeo.gDiamPeAux;
        const float dNf1 = gGeo.gDiamUtilPe1;
        // The result's geometry tab shows, as the live program's does after
        // the calculation, and writes its results into their records.
        results::sGravaGeometriaProjeto();
        const std::string slotJ = gDadosProjeto[353];
        const Resultado r = reabre(t, &viva);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        EXPECT_EQ(gGeo.gDiamUtilPe1, dNf1) << c.nome;
        EXPECT_EQ(diferencasMostradas(r.mostraViva, r.mostraReaberta, [&](const std::string& nome) { return mostraAdmitida(t, nome); }),
                  std::vector<std::string>{})
            << c.nome;
        EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.nome;
        EXPECT_EQ(gGeo.gDiamPeAux, j) << c.nome;
        EXPECT_EQ(gDadosProjeto[353], slotJ) << c.nome;
    }
}

// The bearing arrangement's distance L with no room for the offset s: a
// distance the box took (from Int(1.07 bmax), 0 for narrow wheels) whose
// limits of s then crossed (2 .. Int(0.4 L), Int(b1 / 2 + 1.5) .. Int(0.5 L)
// for arrangement 5), so no s passed and the walk stopped (found by the
// generator). The box of L now offers only what leaves s a value: each walk,
// its L held within the box's limits, goes on past the arrangement.
TEST_F(RoundTripGenerator, LoadCapacityArrangementLeavesTheOffsetAValue)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 3u);
    struct Caso {
        const char* nome;  // the limits of s that crossed
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"arranjo 7, L 0: 2 .. 0",
         {15, 20, 37, 24, 5, 8, 4, 1, 0, 0, 3, 1, 3, 1, 2, 1, 28078.7, 0.02, 100, 0, 12, 2, 2, 0, 0, 140, 0, 0, 462, 75, 390, 1065, 950, 2, 20, 0.5, 2, 1.61208, 0, 38.179, 8, 0, 0, 1.792, -0.3, 1.579, 0.066, 0.1, 0, 0, 36.905, 37.684, 1.408, 0.826, 0.5, 0.5, 0.5, 1.06, 7, 0}},
        {"arranjo 5, L 0: 1 .. 0",
         {17, 15, 29, 24, 6, 2, 4, 0, 1, 3, 0, 0, 0, 0, 0, 50, 18963.7, 1, 100, 0, 3, 1, 2, 0, 0, 210, 0, 0, 300, 37, 494, 303, 401, 0, 28.2025, 1, 0, 0, 180.45, 8, 3, 0, 1.337, 0.411, -0.3, 0.2, 0.311, 0, 1, 10.27, 350.093, 2.983, 0.547, 0.7, 0.7, 0.7, 1.07, 5, 0}},
        // x1 0 (first found at 0.18, which left wheel 2 a band of negative
        // thickness).
        {"arranjo 5, b1 31, L 33 (o menor da caixa): 17 .. 16",
         {80, 80, 20, 24, 6, 1, 4, 0, 0, 3, 0, 2, 2, 1, 0, 41.212, 1800, 0.02, 100, 12, 8, 0, 1, 0, 0, 701, 0, 0, 673, 230, 430, 1520, 1270, 2, 38.57868, 1.04, 0, 0, 1, 177.29, 10, 5, 0, 0, -0.3, 0.291, 0.2, 0.278, 0, 0, 7.28, 344.464, 1.434, 0.001, 31, 31, 31, 1, 5, 33}},
    };
    // The walk up to the arrangement and the step after it (the
    // calculation at its end is not what this asks).
    Roteiro t = ccc[0];
    const auto arranjo = std::find_if(t.passos.begin(), t.passos.end(),
                                      [](const Passo& p) { return p.janela == "frmArranjoFisico"; });
    ASSERT_NE(arranjo, t.passos.end());
    ASSERT_LT(arranjo + 1, t.passos.end());
    t.passos.erase(arranjo + 2, t.passos.end());
    t.tela = [] { return std::string(); };
    for (const Caso& c : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        EXPECT_EQ(viva.parou.rfind("frmArranjoFisico", 0), std::string::npos)
            << c.nome << ": " << viva.parou << "\n  " << listaReplay(t, viva.valores);
        EXPECT_GT(viva.valores.size(), c.valores.size()) << c.nome << ": a caminhada parou no arranjo";
    }
}

// The thickness on a given circle (option 3 of "Espes"): a shift whose
// theoretical tooth is pointed at or inside the base circle crossed the
// limits of the diameter box (found by the generator: about 3 % of the
// walks), and its refusal named only "the earlier steps". The box names the
// shift or the wheel's data, and the walk stops there as the user's would.
TEST_F(RoundTripGenerator, ThicknessOnACircleNamesTheShiftWhenItsLimitsCross)
{
    const std::vector<Roteiro> espes = roteirosEspes();
    ASSERT_GT(espes.size(), 3u);
    const Roteiro& t = espes[3];
    const std::vector<double> casos[] = {
        {3, 0.2, 0, 45, 0, 1, 45, -1.746, 1.514},           // 0.49 .. 0.486
        {3, 59.165, 0, 8.47299, 0, 2, 45, -1.299, 447.926},  // 126.195 .. 125.14
        {3, 1, 2, 0, 1, 0, 45, -1.288, 0.001},               // 2.121 .. 2.104
    };
    for (const std::vector<double>& valores : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &valores);
        EXPECT_EQ(viva.parou.rfind("frmDiametro.d: limites cruzados ", 0), 0u) << viva.parou << "\n  " << listaReplay(t, viva.valores);
        EXPECT_EQ(viva.alterar, "o deslocamento de perfil ou os dados da roda") << listaReplay(t, viva.valores);
        EXPECT_TRUE(paradaAvisada(t, viva)) << listaReplay(t, viva.valores);
    }
}

// None of the steps or functions of the fit, backlash and complete-geometry
// modules is left out: each script walks the windows of its module's step
// router in the router's order (for "cgc" the rows of its function), and
// "cgc" has a script for every function its configuration file takes.
TEST(RoundTripScripts, FitBacklashAndCompleteGeometryWalkEveryStepOfTheirRouters)
{
    auto janelas = [](const Roteiro& t) {
        std::vector<std::string> j;
        for (const Passo& p : t.passos)
            j.push_back(p.janela);
        return j;
    };
    auto doRouter = [](const char* nome, int funcao) {
        std::vector<std::string> j;
        const workflow::RouterSpec* r = workflow::routerByName(nome);
        if (!r)
            return j;
        for (const workflow::Route& rota : r->routes)
            if (rota.window && (rota.condition == workflow::Condition::Always ||
                                (rota.condition == workflow::Condition::FuncaoPar && rota.conditionValue == funcao)))
                j.push_back(rota.window);
        return j;
    };
    const std::vector<Roteiro> ajuste = roteirosAjuste(), jogo = roteirosJogo(), cgc = roteirosCGC();
    ASSERT_EQ(ajuste.size(), 1u);
    ASSERT_EQ(jogo.size(), 1u);
    EXPECT_EQ(janelas(ajuste[0]), doRouter("sNavegaAjuste", -1));
    EXPECT_EQ(janelas(jogo[0]), doRouter("sNavegaJogo", -1));
    std::set<int> funcoes;
    for (int f = -1; f <= 9; ++f)
        if (dialogs::fLinhaSetupCGCAceita(0, std::to_string(f)))
            funcoes.insert(f);
    ASSERT_FALSE(funcoes.empty());
    std::set<int> cobertas;
    for (const Roteiro& t : cgc) {
        cobertas.insert(t.opcao);
        EXPECT_EQ(janelas(t), doRouter("sNavegaCGC", t.opcao)) << "função " << t.opcao;
    }
    EXPECT_EQ(cobertas, funcoes);
}

// The load-capacity scripts walk every window of their module's step router
// in the order its data box runs them: two wheels steps 0 to 27; pinion and
// rack the quality (28) and the pinion's teeth (29) after the helix (9) in
// place of the centre distance (10) and the teeth table (11), then on from
// the shift (12), as the router hands on.
TEST(RoundTripScripts, LoadCapacityWalksEveryStepOfItsRouterForEachSystem)
{
    const workflow::RouterSpec* r = workflow::routerByName("sNavegaCCC");
    ASSERT_NE(r, nullptr);
    auto doRouter = [r](std::initializer_list<int> passos) {
        std::vector<std::string> j;
        for (int passo : passos)
            for (const workflow::Route& rota : r->routes)
                if (rota.window && rota.step == passo)
                    j.push_back(rota.window);
        return j;
    };
    std::vector<int> duasRodas, cremalheira;
    for (int passo = 0; passo < 28; ++passo) {
        duasRodas.push_back(passo);
        if (passo == 10)
            cremalheira.insert(cremalheira.end(), {28, 29});
        else if (passo != 11)
            cremalheira.push_back(passo);
    }
    auto janelasDe = [&](const std::vector<int>& passos) {
        std::vector<std::string> j;
        for (int passo : passos)
            for (const std::string& w : doRouter({passo}))
                j.push_back(w);
        return j;
    };
    const std::vector<std::string> roteadas = janelasDe(duasRodas), daCremalheira = janelasDe(cremalheira);
    ASSERT_EQ(roteadas.size(), 28u);
    ASSERT_EQ(daCremalheira.size(), 28u);
    const std::vector<Roteiro> ccc = roteirosCCC();
    std::set<std::string> sistemas;
    for (const Roteiro& t : ccc) {
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        const bool rack = t.variante == "cremalheira";
        sistemas.insert(rack ? "cremalheira" : "duas rodas");
        EXPECT_EQ(janelas, rack ? daCremalheira : roteadas) << chaveDe(t);
    }
    EXPECT_EQ(sistemas, (std::set<std::string>{"cremalheira", "duas rodas"}));
}

TEST_F(RoundTripGenerator, TempoReopenEqualsLive) { idaEVolta(roteirosTempo(), 20); }
TEST_F(RoundTripGenerator, TempoEveryEnteredValueCounts) { cadaValorConta(roteirosTempo(), 3); }
// A shaving file of the longitudinal table whose shaved wheel's tip diameter
// stands at its box's upper limit (2000 teeth at 45 degrees: 200257.312 mm,
// the box measuring the wheel at module 70), once refused on opening by the
// records' widest diameter of 198829.9 mm.
TEST_F(RoundTripGenerator, ShavedWheelTipDiameterAtItsUpperLimitOpens)
{
    const std::vector<Roteiro> tempo = roteirosTempo();
    const auto t = std::find_if(tempo.begin(), tempo.end(),
                                [](const Roteiro& r) { return r.opcao == 2 && r.variante == "longitudinal, eixo"; });
    ASSERT_NE(t, tempo.end());
    reabreComoViva(*t, {2000, 941, 540.781, 1, 2, 0, 0, 0, 45, 1, 200257.312, 1, 0.2, 892.148});
}
// Shaving across the table with a cutter's helix of 0.01295 degrees: in
// radians (0.000226020144) it has more digits than the 12 characters of its
// record hold, and the file reopened with 0.0002260201.
TEST_F(RoundTripGenerator, ShavingCutterHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    const std::vector<Roteiro> tempo = roteirosTempo();
    for (const char* variante : {"transversal, disco", "transversal, eixo"}) {
        const auto t = std::find_if(tempo.begin(), tempo.end(),
                                    [&](const Roteiro& r) { return r.opcao == 2 && r.variante == variante; });
        ASSERT_NE(t, tempo.end());
        reabreComoViva(*t, {500, 2, 15.01296, 0, 0, 0.01295, 1, 1, 10, 0});
    }
}

TEST_F(RoundTripGenerator, AgmReopenEqualsLive) { idaEVolta(roteirosAGM(), getenv("ZARV_AGM") ? std::strtoull(getenv("ZARV_AGM"), nullptr, 10) : 20); }
TEST_F(RoundTripGenerator, AgmEveryEnteredValueCounts) { cadaValorConta(roteirosAGM(), 3); }
// An analysis of a wheel of 2000 teeth whose dimension over tips (17228.922
// mm) gives a tip diameter above 10000 mm: the file keeps the tip to seven
// digits (17228.92, the tips' step) and the usable tip, the same diameter,
// to three decimals (17228.922, the result's geometry tab): once refused on
// opening as a usable tip above the tip (found by the generated window walk).
TEST_F(RoundTripGenerator, AnalysisFileOfAWideTipOpens)
{
    const std::vector<Roteiro> a = roteirosAGM();
    const auto t = std::find_if(a.begin(), a.end(), [](const Roteiro& r) {
        return r.opcao == 0 && r.variante == "diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0";
    });
    ASSERT_NE(t, a.end());
    const std::vector<double> valores{0, 9.79273, 0, 2000, 16636.937, 364, 227, 5913.13, 5888.135, 3, 0.002,
                                      17228.922, 7.069, 17177.9, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(*t, viva.valores);
    // The result's geometry tab shown, as the live program writes it.
    results::sGravaGeometriaProjeto();
    ASSERT_EQ(gDadosProjeto[44], "17228.92");
    ASSERT_EQ(gDadosProjeto[53], "17228.922");
    const Resultado r = reabre(*t, &viva);
    EXPECT_TRUE(r.abriu) << r.motivo;
}

TEST_F(RoundTripGenerator, JdrReopenEqualsLive) { idaEVolta(roteirosJDR(), 20); }
TEST_F(RoundTripGenerator, JdrEveryEnteredValueCounts) { cadaValorConta(roteirosJDR(), 3); }
// The change gears, the epicyclic train and every variator type: each walk
// ends in a search or in the pair's complete geometry, so a few cases each.
TEST_F(RoundTripGenerator, JdrSystemsReopenEqualsLive) { idaEVolta(roteirosJDRSistemas(), 3); }
// A change-gear file of a prime number of teeth (853) with no wheel for it,
// the axial-feed option 12 checked: its search ended without a set before
// the option's record was written, and the file reopened with the default
// option 7 checked.
TEST_F(RoundTripGenerator, ChangeGearsFeedOptionOfASearchThatFoundNoSetReopens)
{
    const std::vector<Roteiro> r = roteirosJDRSistemas();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 3; });
    ASSERT_NE(t, r.end());
    reabreComoViva(*t, {1, 0, 0, 0, 0, 1, 5, 0, 853, 2, 1.40263, 1, 28, 100, 2000, 8, 12});
}
// A value counts when it changes the sheet or the status bar in some walk
// of its kind: the variator's types are taken together (a band counts only
// where it leaves out a combination of two or three groups; a tip radius
// only where its "largest" box is not ticked); those saved with no pair,
// whose sheet lists the band's solutions, apart.
TEST_F(RoundTripGenerator, JdrSystemsEveryEnteredValueCounts)
{
    std::vector<Roteiro> r = roteirosJDRSistemas();
    for (Roteiro& t : r)
        t.variante = t.variante.find("sem par") == std::string::npos ? "" : "sem par";
    cadaValorConta(r, 2);
}

// The kinds that end in a complete pair: one stage by ratio and centre
// distance (2) and the rack and pinion (6).
TEST_F(RoundTripGenerator, JdrPairKindsReopenEqualsLive)
{
    idaEVolta(roteirosJDRPar(), getenv("ZARV_JDR_PAR") ? std::strtoull(getenv("ZARV_JDR_PAR"), nullptr, 10) : 20);
}
TEST_F(RoundTripGenerator, JdrPairKindsEveryEnteredValueCounts) { cadaValorConta(roteirosJDRPar(), 2); }

// Gear-train files of kinds 2 and 6 the steps wrote, each once refused on
// opening or reopened otherwise than live: a pair of 8808 mm whose default
// thickness allowance is 2000 um (record 84 held to 1000 um); a left-hand
// pair of module 1 with a contact width of 50 modules (record 33 held to 30
// modules, and the hand, kept in no record, came back right-hand on the
// sheet); a rack and pinion with a crossing angle of 99 degrees (record 133,
// its complement -9 degrees, held to 0..90) whose shifted working distance
// and factor C (taken as a face width for the bearing distance) gave the
// reopened backlash otherwise. Each opens, and its sheet, result window and
// program-wide values are those of the live run.
TEST_F(RoundTripGenerator, JdrPairFilesTheStepsWroteReopenAsLive)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    struct Caso {
        std::size_t roteiro;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {0, {0, 1.0001, 70, 8808.155, 2, 20, 2, 0.50154, 1, 11, 3, 0, 0, 0, 1.551, -0.3, 9016.606, 8766.158, 14,
             12.723, 0, 0, 8616.275, 8567.682, 105.523, 105.522, 1897.193, 3}},
        {0, {2, 1, 1, 236, 2, 38.37276, 0, 34.64121, 1, 10, 3, 0, 1, 1, 0.689, 0.86, 237.114, 237.72, 0, 0.143, 0, 0,
             234.094, 234.477, 1.673, 1.673, 50, 11}},
        // (The rack's tooth-height factor -0.3: its box worked the rack's
        // pointed tip with the pinion's transverse angle and took -1.079 only.)
        {1, {54.456, 0, 14, 0, 20, 0, 5, 0, 2, 99, 4, 3, 3, 2, -1.093, 2.245, 1.464, -0.3, 4.737, 0.785, 0, 0, 0, 0,
             3.475, 0.049, 0.219, 0.885, 10, 108.97}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = jdr[c.roteiro];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << listaReplay(t, viva.valores) << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << listaReplay(t, viva.valores);
        }
    }
}

// Gear-train files of kind 2 the steps wrote and the opening refused (lost
// work), found by this generator at 150 and 300 cases: the opening worked the
// table of pairs out again from the file's ratio, distance and angles with
// the transverse pressure angle of a program just started (0), not the one
// the helix box's OK leaves, and found no pair (record 131, "não tem par") or
// another pair at the file's row. Each opens, and reopens as it ran.
TEST_F(RoundTripGenerator, JdrPairFilesReopenWithTheTableTheStepsShowed)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const std::vector<std::vector<double>> casos = {
        {1, 0.9981, 0.2, 1.2, 0, 45, 2, 0, 1, 1, 3, 0, 2, 0, 0.532, 0.531, 1.378, 1.412, 0.026, 0.011, 1, 0, 0.988,
         0.873, 0.114, 0.391, 0.1, 4},
        {0, 50, 49.574, 7164.227, 0, 12, 0, 0, 1, 4, 3, 0, 1, 0, 0.851, 2.668, 432.47, 14255.5, 8.178, 9.9, 1, 0,
         56.431, 13732.674, 89.511, 99.306, 344.018, 10},
        {1, 0.9999, 0.2, 1.2, 2, 20, 2, 16.28212, 1, 1, 3, 0, 0, 1, 1.029, 0.822, 1.62, 1.517, 0, 0, 0, 0, 0.285,
         0.455, 0.224, 0.274, 0.1, 12},
        {0, 1.0001, 70, 420, 1, 45, 0, 21.94169, 0, 1, 3, 0, 0, 1, 0.587, 0.752, 496.13, 440.019, 0, 0, 0, 1,
         278.561, 301.661, 77.9, 78.731, 3162.907, 12},
    };
    for (const std::vector<double>& valores : casos) {
        const Roteiro& t = jdr[0];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou << "\n  " << listaReplay(t, valores);
        ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << listaReplay(t, valores) << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << listaReplay(t, valores);
        }
    }
}

// A pair of kind 2 whose wheel-1 thickness is the box's lowest, 0.001 mm (a
// pinion of module 0.2 whose band starts at the floor of the gear trains'
// box), found by the generator: its file opens; a tenth of that thickness,
// 0.0001, shows as 0.000, within the thousandth the opening grants a series'
// thickness beyond the band it shows, and opened. It is refused, naming
// record 25 and the box's limits.
TEST_F(RoundTripGenerator, JdrPairThicknessBelowTheBoxFloorIsRefused)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const Roteiro& t = jdr[0];
    const std::vector<double> valores = {2, 1, 0.2, 25.777, 1, 20, 0, 7.05153, 0, 18, 1, 0, 0, 1, 1.392, 1.391,
                                         26.361, 26.36, 0, 0, 1, 0, 25.194, 25.193, 0.001, 0.179, 5.118, 12};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
    ASSERT_EQ(gDadosProjeto[169], "0.001");
    const std::string path = (pasta() / "fina.jdr").string();
    for (const char* texto : {"0.001", "0.0001", "0.0009"}) {
        gDadosProjeto[169] = texto;
        const project::SaveResult s = project::saveProjectFile(path, t.modulo);
        ASSERT_EQ(s.status, project::SaveStatus::Ok) << texto;
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (std::string(texto) == "0.001") {
            EXPECT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
            continue;
        }
        EXPECT_EQ(o.status, project::OpenStatus::ValuesRefused) << texto;
        EXPECT_EQ(o.motivo.rfind("o registro 25 (\"" + std::string(texto) + "\") deve estar entre 0.001 e ", 0), 0u)
            << o.motivo;
    }
}

// A rack and pinion whose pinion tip radius the thickness step's "r. máx"
// took (the radius box's "largest" 0 ticked, then the thickness 1.454 gave
// 0.000275731465): a record holds 12 characters, so the file keeps
// 0.0002757315, and the reopened calculation took a radius (and a transverse
// profile value) otherwise than live. Found in 1 case of 300. The largest
// radius of the file's thicknesses, which writes as the file's text, is the
// one the opening takes: the file reopens as it ran.
TEST_F(RoundTripGenerator, JdrRadiusOfTheThicknessStepReopensWithAllItsDigits)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const Roteiro& t = jdr[1];
    const std::vector<double> valores = {100, 0, 567.56, 2, 12, 0, 5, 0, 0, 45, 267, 3, 0, 0, 3, 3, 0.994, 3.489,
                                         143.092, 3.316, 0, 0, 1, 0, 138.3, 0.86, 1.454, 1.455, 10, 69.97};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
    // The radius the walk took has more digits than the record keeps.
    const float raio = gPerfilRef.gRaioCrista1;
    ASSERT_EQ(gDadosProjeto[154], "0.0002757315");
    ASSERT_NE(static_cast<float>(num::parseNumber(gDadosProjeto[154])), raio);
    const Resultado r = reabre(t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCrista1, raio);
    EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{});
}

// Gear-train files whose tool tip radius or thickness lies beyond the bound
// the opening took before (a quarter pitch, the pitch) where the boxes gave
// it, each found by the generator and refused on opening: a radius at the
// radius box's largest (kind 2, module 1: 0.893 above 0.785); one the
// thickness box's "r. máx" took (1.9429516); one of module 70 above the
// widest quarter pitch (54.983); a thickness the box offers above the pitch
// (248.5 above 219.9); the variator's pair at module 70 (93.15681). Each
// opens and reopens as it ran.
TEST_F(RoundTripGenerator, JdrPairFilesOfTheBoxesOwnLimitsOpen)
{
    const std::vector<Roteiro> par = roteirosJDRPar();
    const std::vector<Roteiro> sistemas = roteirosJDRSistemas();
    auto variador = [&](const char* v) -> const Roteiro& {
        const auto t = std::find_if(sistemas.begin(), sistemas.end(),
                                    [&](const Roteiro& r) { return r.opcao == 5 && r.variante == v; });
        return *t;
    };
    ASSERT_EQ(par.size(), 2u);
    struct Caso {
        const char* nome;
        const Roteiro* t;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"raio no maior da caixa (registro 22)", &par[0],
         {0, 14.9845, 1, 192.962, 1, 12, 2, 7.83833, 1, 1, 2, 0, 0, 1, -0.3, 1.711, 25.931, 363.75, 0.2, 0.893, 1, 0,
          21.673, 359.393, 2.026, 2.031, 23.036, 5}},
        {"raio do r. máx da espessura (registro 22)", &par[0],
         {0, 3.5439, 1, 36, 1, 45, 0, 0, 1, 9, 0, 3, 0, 0, -0.3, 0.665, 15.79, 55.61, 0, 0.2, 1, 1, 15.06, 55.609,
          1.961, 1.141, 0.2, 10}},
        {"raio de módulo 70 (registro 21)", &par[0],
         {2, 1, 70, 420, 0, 20, 2, 0, 0, 1, 2, 1, 2, 0, 0.98, 0.403, 557.2, 420, 54.983, 0, 0, 1, 340.249, 259.469,
          109.296, 110.11, 1455.543, 12}},
        {"espessura acima do passo (registro 25)", &par[0],
         {2, 1, 70, 16520, 0, 45, 0, 0, 0, 6, 3, 0, 0, 1, 0.608, -0.3, 16605.68, 16478.561, 14, 0, 0, 1, 16561.439,
          16399.32, 248.5, 252.531, 14, 12}},
        // The radius box's largest (0.17) at the root box, which showed
        // from 6.924; the thickness step's "r. máx" then took 0.2801213,
        // from which the root box would start at 6.925.
        {"pé da caixa do raio que o r. máx da espessura depois aumentou (registro 23)", &par[0],
         {2, 1, 0.2, 7.2, 0, 12, 1, 0, 0, 4, 0, 3, 0, 0, 0.829, -0.096, 7.47, 7.375, 0.132, 0, 1, 0, 6.924, 6.858,
          0.201, 0.602, 0.1, 5}},
        {"raio do par do variador (registro 21)", &variador("variador 1x2"),
         {2, 0, 2421, 4842, 70, 2, 25.7623, 0, 0, 16520, 1, 9, 1, 1, 1, 3, 0, 1, 1.57, -0.3, 22199.801, 11018, 54.386,
          0, 1, 1, 21987, 10816.868, 106.33, 110.243, 14, 5}},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = *c.t;
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << c.nome << ": " << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << c.nome << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.nome << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.nome << primeiraDiferenca(viva.folha, r.reaberta.folha) << "\n" << [&]{ std::string o; std::istringstream in(viva.folha); std::string l; std::vector<std::string> v; while (std::getline(in,l)) v.push_back(l); for (size_t i=0;i<v.size();++i) if (v[i].find("166.00 56.17")!=std::string::npos) for (size_t k=(i>40?i-40:0);k<std::min(v.size(),i+5);++k) o+=v[k]+"\n"; return o; }();
        }
    }
}

// Rack-and-pinion files the steps wrote and the opening then refused (lost
// work), each found by this generator: the tip radius box offered radii of
// hundreds of millimetres (records 21, 22: 722.026, and 36488.43 with the
// "largest" tick); the root box put the rack's default line some thousand
// modules below its reference line (record 24: its imaginary centre distance
// read before any calculation had set it, 0); the thickness box offered a
// thickness below 0 (records 25, 26); the pair table offered a pinion of 5
// teeth (record 77). Replayed with the values typed then, each value is now
// kept within what its box offers (or the box refuses it, naming what to
// change) and the walk either stops where the user's would, or its file
// opens and reopens as it ran.
TEST_F(RoundTripGenerator, RackPinionFilesTheBoxesOfferOpen)
{
    const std::vector<Roteiro> par = roteirosJDRPar();
    ASSERT_EQ(par.size(), 2u);
    const Roteiro& t = par[1];
    ASSERT_EQ(t.opcao, 6);
    struct Caso {
        const char* nome;
        std::size_t valor;  // the value the box no longer takes
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"raio da cremalheira 722.026 (registro 22)", 21,
         {100, 1, 82.934, 1, 45, 2, 45, 1, 2, 54.1113, 31, 0, 3, 2, -3, 3, 0.53, 0.777, 33.195, 2.812, 0, 722.026, 1, 0,
          31, 313.792, -3.57, 4.27, 12, 160.984}},
        {"raio do pinhão 36488.43 pelo máximo (registro 21)", 20,
         {100, 1, 572, 2, 45, 0, 45, 0, 0, 45, 1, 1, 3, 0, 0.78, -1.254, 0.68, -0.3, 363.825, -57.656, 36488.43,
          36402.273, 1, 1, 324.011, 15004.058, 113.508, -34.128, 3, 6.97}},
        {"linha de pé da cremalheira -560.666 (registro 24)", 25,
         {14.75, 0, 44.12, 2, 20, 0, 5, 0, 0, 99, 23, 0, 0, 1, 2.026, 2.282, -0.3, 2.091, 15.33, 2.003, 0, 0, 1, 0,
          13.555, -560.666, 1.538, 1.632, 11, 30.33}},
        {"espessura do pinhão -1.125 (registro 25)", 26,
         {100, 1, 572, 2, 20, 2, 30.6131, 1, 0, 68.316665649414062, 132, 0, 0, 0, -3, 3, 1.296, 1, 203.929, 5.292,
          0.3, 103.353, 0, 1, 198.483, 203.666, -1.125, 3.081, 3, 0.001}},
        {"espessura da cremalheira -0.419 (registro 26)", 27,
         {100, 0, 146.202, 0, 20, 2, 24.37819, 0, 2, 99, 31, 2, 0, 0, 0, -2.221, 1.128, 1.424, 44.799, -1.435, 0, 0, 0,
          0, 39.09, -1286.527, 1.744, -0.419, 10, 10.05}},
        {"pinhão de 5 dentes (registro 77)", 10,
         {5, 1, 23, 0, 12, 0, 30, 1, 0, 45, 1, 3, 0, 1, -0.932, 0.984, 1.402, -0.3, 9.493, 0.56, 0.3, 23.591, 1, 1,
          5.67, -247.643, 1.661, 1.43, 7, 0.001}},
    };
    for (const Caso& c : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        const std::string replay = listaReplay(t, viva.valores);
        // The box took another value than the one typed then, or its OK
        // refused it (the walk stops there); or the walk stopped before it.
        const bool recusado = viva.parou.find(": recusado: ") != std::string::npos && !viva.inicios.empty() &&
                              c.valor >= viva.inicios.back();
        if (viva.valores.size() > c.valor && !recusado) {
            EXPECT_NE(viva.valores[c.valor], c.valores[c.valor]) << c.nome << ": " << replay;
        }
        if (!viva.parou.empty()) {
            EXPECT_TRUE(paradaConhecida(t, viva.parou) || paradaAvisada(t, viva))
                << c.nome << ": " << viva.parou << "; " << replay;
            continue;
        }
        const Resultado r = reabre(t, &viva);
        ASSERT_TRUE(r.abriu) << c.nome << ": " << r.motivo << "; " << replay;
        EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.nome << ": " << replay;
    }
}

// The scripts of kinds 2 and 6 walk every window of their kind's step
// router in the router's order, with the table of pairs (of pinions) the
// helix or crossing angle opens between them.
TEST(RoundTripScripts, JdrPairKindsWalkEveryStepOfTheirRouters)
{
    for (const Roteiro& t : roteirosJDRPar()) {
        const workflow::RouterSpec* r = workflow::routerByName(t.opcao == 2 ? "sNavegaJDR2" : "sNavegaJDR6");
        ASSERT_NE(r, nullptr) << chaveDe(t);
        std::vector<std::string> doRouter;
        for (const workflow::Route& rota : r->routes)
            if (rota.window && rota.step > 0)
                doRouter.push_back(rota.window);
        // The table follows the helix angle (kind 2) or the crossing angle (kind 6).
        doRouter.insert(doRouter.begin() + 5, "frmResJDR2");
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        EXPECT_EQ(janelas, doRouter) << chaveDe(t);
    }
}

namespace {

// A gear (or spur pair) of module 3 at 20 degrees as it is measured (the
// model of the analysis's window walk): what the analysis must find again.
struct RodaMedida {
    int z1, z2;
    double x1, x2, jt;
    double betaGraus;
    int k = 3;
    double beta() const { return betaGraus * 3.141592654 / 180; }
    double alfa() const { return 20 * 3.141592654 / 180; }
    double alfaT() const { return std::atan(std::tan(alfa()) / std::cos(beta())); }
    static double inv(double a) { return std::tan(a) - a; }
    double d(int z) const { return 3.0 * z / std::cos(beta()); }
    double a() const
    {
        const double w = fInvInversa(2 * std::tan(alfa()) * (x1 + x2) / (z1 + z2) + inv(alfa()));
        return 3.0 * (z1 + z2) / 2 * std::cos(alfa()) / std::cos(w);
    }
    double sn(double x) const { return 3 * (3.141592654 / 2 + 2 * x * std::tan(alfa())) - jt / 2; }
    double vao(int n) const { return std::cos(alfa()) * 3 * (z1 * inv(alfaT()) + (n - 1) * 3.141592654 + sn(x1) / 3); }
    double da(int z, double x) const { return d(z) + 6 * (1 + x); }

    // The values typed, in the walk's order, with their names; the tip
    // thickness at its upper limit, the roots at their middle, the option
    // of the smallest error.
    std::vector<std::pair<std::string, double>> digitados() const
    {
        const bool par = z2 != 0;
        std::vector<std::pair<std::string, double>> v{
            {"frmAngHelice.formato beta", 0}, {"frmAngHelice.beta", betaGraus}, {"frmAngHelice.mão", 0},
            {"frmZ.z1", z1}};
        if (par) {
            v.push_back({"frmZ.z2", z2});
            v.push_back({"frmDistC.a", a()});
        }
        if (betaGraus != 0)
            v.push_back({"frmDiamHel.dh", d(z1)});
        if (par || betaGraus != 0)
            v.push_back({"frmLargura.b1", 30});
        v.push_back({"frmKdentes.k", k});
        v.push_back({"frmWk.Wk", vao(k)});
        v.push_back({"frmWkMenos1.Wk-1", vao(k - 1)});
        if (par)
            v.push_back({"frmJogoMedido.jt", jt});
        v.push_back({"frmQualidAGM.qualidade", 7});
        v.push_back({"frmPrecInstr.precisão", 0.01});
        v.push_back({"frmDimCristas.Ma1", da(z1, x1)});
        if (par)
            v.push_back({"frmDimCristas.Ma2", da(z2, x2)});
        v.push_back({"frmEspCab.Snca1", 1e9});  // held at the upper limit
        if (par)
            v.push_back({"frmEspCab.Snca2", 1e9});
        v.push_back({"frmDimRaizes.Mf1", -1});  // replaced by the middle of the limits
        if (par)
            v.push_back({"frmDimRaizes.Mf2", -1});
        v.push_back({"frmResultAGM.opção", 0});
        return v;
    }
};

} // namespace

// What a reopened analysis gives otherwise than the live one (the sheet,
// its option and its data box agree): each with its reason, or, where it is
// not yet judged whether the analysis or a module after it reads the value,
// said so (to be followed up).
const Admitida kAnaliseReaberta[] = {
    // The table of options of the search: the file keeps the option chosen;
    // the reopened analysis shows its sheet, and its table comes from a new
    // search (step 14).
    {"agm", "gGeo.gModulosNormalizados", "the search's list of standard modules, filled by the search"},
    {"agm", "gGeo.gModuloOpcoes", "the table of options of the search"},
    {"agm", "gGeo.gModuloNormOpcoes", "the table of options of the search"},
    {"agm", "gGeo.gEspessura1AGM", "the table of options of the search"},
    {"agm", "gGeo.gEspessura2AGM", "the table of options of the search"},
    {"agm", "gGeo.gDesloc1AGM", "the table of options of the search"},
    {"agm", "gGeo.gDesloc2AGM", "the table of options of the search"},
    {"agm", "gGeo.gAngulosPressaoRadOpcoes", "the table of options of the search"},
    {"agm", "gGeo.gAngulosPressaoOpcoes", "the table of options of the search"},
    {"agm", "gGeo.gStatusOpcaoAGM", "the table of options of the search"},
    {"agm", "gGeo.gDiamRefAux", "the exact-module row of the table"},
    {"agm", "gGeo.gPassoBaseAGM", "the base pitch the search measured from the spans"},
    {"agm", "gAux.gLimiteCalc2", "a scratch limit of the search"},
    // Records the Save writes from the calculation's values (root diameter,
    // tooth-height factors, the configuration lines), which the live
    // snapshot, taken before the Save, does not hold yet.
    {"agm", "gDadosProjeto[", "records the Save writes from the calculation"},
    {"agm", "gPerfilRef.gKa", "the tooth-height factors the Save writes as 1 (records 89, 90)"},
    // Records of other modules the opening converts from their empty texts.
    {"agm", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"agm", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"agm", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"agm", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"agm", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in an analysis file"},
    {"agm", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"agm", "gPerfilRef.gModuloFerr", "the tool module the module box sets; the analysis asks no module"},
    {"agm", "gOpcoes.gTipoTransmissao", "the teeth box's transmission type; the analysis reads none"},
    {"agm", "gGeo.gAnguloHeliceOpcoes", "the table of options of the search"},
    {"agm", "gGeo.gPassosDiametrais", "the table of options of the search (diametral pitches)"},
    // The width's default wheel temperature (50 degC): the reopened pair
    // takes it, the live single spur wheel asks no width; no sheet of the
    // analysis prints it.
    {"agm", "gEntCap.gTemperaturaRodas", "the width's default temperature; no analysis sheet reads it"},
    // Beyond the digits shown (the sheets agree): a shift too small for its
    // 12-byte record keeps eight digits; the option's helix and the tip
    // thickness of wheel 2 are worked out again from their records.
    {"agm", "gGeo.gDesloc1", "a shift below 0.001 keeps the digits its 12-byte record holds"},
    {"agm", "gGeo.gDesloc2", "a shift below 0.001 keeps the digits its 12-byte record holds"},
    // One wheel: the sheet's profile generation works wheel 2's tip-radius
    // centre out from its empty records before it draws wheel 1 alone (live
    // 0 from a tool tip radius of 0, opened -1e-5 from the 1e-5 the
    // generation itself left in record 155); the generation of one wheel,
    // its sheet (wheel 2 "---") and its report never read it, and a module
    // after it works its own out from its own steps.
    {"agm", "gGeo.gAlturaCentroRaio2", "one wheel: wheel 2's tip-radius centre, which nothing of one wheel reads"},
    {"agm", "gGeo.gEspCab", "worked out again from the records, beyond the digits shown"},
    // The sum of the shifts at the 20-degree estimate: a scratch value of the
    // pair's measurement steps (tip thickness, roots), each of which works
    // it out again from the centre distance before it reads it; the file
    // keeps none (record 173 is not in an analysis file), no analysis sheet
    // or window prints it, and the modules that print a sum set their own.
    {"agm", "gGeo.gSomaDesloc", "the measurement steps' 20-degree sum of shifts, worked out again by each before reading"},
};

namespace {
bool analiseReabertaAdmitida(const std::string& nome)
{
    return std::any_of(std::begin(kAnaliseReaberta), std::end(kAnaliseReaberta),
                       [&](const Admitida& k) { return nome.rfind(k.nome, 0) == 0; });
}

// The walk of the measured gear m through the analysis' script t: the
// measurements typed, the roots at the middle of their limits (as the walk
// types them), and the valid row of the smallest error (the rows in that
// order until the table takes one).
Corrida andaMedida(const Roteiro& t, const RodaMedida& m)
{
    std::vector<double> fixos;
    for (const auto& [nome, valor] : m.digitados())
        fixos.push_back(valor);
    std::mt19937_64 rng(1);
    Corrida viva = andaComoOGerador(t, rng, &fixos);
    for (std::size_t i = 0; i < viva.nomes.size(); ++i)
        if (viva.nomes[i].starts_with("frmDimRaizes.")) {
            const Oferta& o = viva.ofertas[i];
            fixos[i] = std::round((o.inferior + o.superior) / 2 * 10) / 10;
        }
    for (int linha = 0; linha < 15; ++linha) {
        fixos.back() = linha;
        viva = andaComoOGerador(t, rng, &fixos);
        if (!viva.parou.starts_with("frmResultAGM: recusado"))
            break;
    }
    return viva;
}
} // namespace

// Measured gears: the analysis of one wheel and of a pair, in every
// configuration of its kind, saved and opened again as it was live.
TEST_F(RoundTripGenerator, AgmMeasuredGearsReopenEqualsLive)
{
    const RodaMedida rodas[] = {
        {20, 40, 0.2, 0.1, 0.1, 0.0}, {18, 35, 0.3, -0.1, 0.15, 0.0}, {24, 0, 0.1, 0, 0, 15.0}, {30, 0, 0, 0, 0, 0.0},
    };
    int idas = 0;
    for (const RodaMedida& m : rodas)
        for (const Roteiro& t : roteirosAGM()) {
            if ((t.opcao != 0) != (m.z2 != 0))
                continue;
            const auto digitados = m.digitados();
            Corrida viva = andaMedida(t, m);
            std::vector<std::string> nomes;
            for (const auto& d : digitados)
                nomes.push_back(d.first);
            EXPECT_EQ(viva.nomes, nomes) << chaveDe(t) << ": the walk asked other values than the measured gear's";
            EXPECT_EQ(viva.parou, "") << chaveDe(t) << "\n  " << listaReplay(t, viva.valores);
            if (viva.nomes != nomes || !viva.parou.empty())
                continue;
            ++idas;
            const Resultado r = reabre(t);
            EXPECT_TRUE(r.abriu) << chaveDe(t) << ": o arquivo salvo não abre: " << r.motivo << "\n  "
                                 << listaReplay(t, viva.valores);
            if (!r.abriu)
                continue;
            std::vector<std::string> d = diferencas(t, viva, r.reaberta);
            std::erase_if(d, [](const std::string& l) {
                return std::any_of(std::begin(kAnaliseReaberta), std::end(kAnaliseReaberta),
                                   [&](const Admitida& k) { return l.rfind(k.nome, 0) == 0; });
            });
            EXPECT_TRUE(d.empty()) << chaveDe(t) << ": reaberto difere do vivo\n  " << listaReplay(t, viva.valores)
                                   << "\n" << junta(d);
        }
    EXPECT_EQ(idas, 8);
    std::cout << "agm medido: " << idas << " idas e voltas\n";
}

// The pair analysed with the full root radius, wheel 2's roots typed at the
// lowest its dialog takes (a pointed tool, as the dialog's lower limit
// says): the option confirmed, the data box's "Tabela" brings the table back
// (the search again, Save still on, as the result stands); the file Save
// then writes opens. The search's tool tip radius of wheel 2 there (the
// spans' 20-degree estimate, a hair below 0 as the limit is rounded; the
// geometry of the option works its own radius out) once did not fit its
// 12-byte record, or was refused on opening.
TEST_F(RoundTripGenerator, AgmTableAgainAfterAResultSavesAndOpens)
{
    // Of the module variant -0.00014: its seven-digit text did not fit the
    // record, and below 0 the opening refused it.
    const RodaMedida rodas[] = {{20, 40, 0.2, 0.0, 0.112, 0.0}};
    const project::FileType* tipo = project::fileTypeOf("x.agm");
    ASSERT_TRUE(tipo);
    int idas = 0;
    for (const RodaMedida& m : rodas)
        for (const Roteiro& t : roteirosAGM()) {
            if (t.opcao != 1 || t.variante.find("raio total 1") == std::string::npos)
                continue;
            Corrida viva = andaMedida(t, m);
            ASSERT_EQ(viva.parou, "") << listaReplay(t, viva.valores);
            std::vector<double> fixos = viva.valores;
            for (std::size_t i = 0; i < viva.nomes.size(); ++i)
                if (viva.nomes[i] == "frmDimRaizes.Mf2")
                    fixos[i] = viva.ofertas[i].inferior;
            std::mt19937_64 rng(1);
            for (int linha = 0; linha < 15; ++linha) {
                fixos.back() = linha;
                viva = andaComoOGerador(t, rng, &fixos);
                if (!viva.parou.starts_with("frmResultAGM: recusado"))
                    break;
            }
            ASSERT_EQ(viva.parou, "") << listaReplay(t, viva.valores);
            analysis::sResultadoMostradoAGM();
            workflow::sMostraTabelaAGM();
            ASSERT_TRUE(workflow::mainFrame().menuEnabled("mdiArqSalvar")) << "the table again leaves Save on";
            ++idas;
            const Resultado r = reabre(t);
            EXPECT_TRUE(r.abriu) << chaveDe(t) << ": " << r.motivo << "\n  " << listaReplay(t, viva.valores);
        }
    EXPECT_EQ(idas, 2);
}

// A left-handed helical pair: sheet 4 prints " E" after the helix angle
// live, and the file keeps the hand, so the opened sheet prints it too (it
// printed " D", the right hand of a fresh program, when the file kept none).
// A file of the analysis written before the hand was kept (83 records)
// still opens, right-handed.
TEST_F(RoundTripGenerator, AgmHelixHandReopensAsTyped)
{
    const Roteiro* par = nullptr;
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Roteiro& t : roteiros)
        if (t.opcao == 1 && t.variante == "módulo, flanco 2, grupos 3/2, protuberância 0, raio total 1")
            par = &t;
    ASSERT_TRUE(par);
    const std::vector<double> fixos = {0,    7.05013, 1,     5,     1250,  1896.175, 15.474, 1000, 3,      21.749, 12.892,
                                       1.301, 6,      0.089, 20.187, 3783.241, 0.284, 1.323, 7.2,  3769.7, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*par, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*par, viva.valores);
    ASSERT_NE(gGeo.gDirecaoHelice, 0) << "the case types the left hand";
    // The row's texts, from its caption to the "-" that ends it.
    const auto maoDaHelice = [](const std::string& folha) {
        const std::size_t i = folha.find("Ângulo de hélice sobre d");
        const std::size_t fim = folha.find("text 166.00", i);
        return i == std::string::npos || fim == std::string::npos ? std::string() : folha.substr(i, fim - i);
    };
    const std::string linhaViva = maoDaHelice(viva.folha);
    ASSERT_NE(linhaViva.find("\" E\""), std::string::npos) << linhaViva;
    const Resultado r = reabre(*par);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(maoDaHelice(r.reaberta.folha), linhaViva);
    EXPECT_EQ(r.reaberta.folha, viva.folha);

    // The same file less its last record: an analysis written before.
    const std::string path = (pasta() / "antigo.agm").string();
    {
        std::ifstream in(pasta() / ("caso." + par->extensao), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bytes.size(), 84u * 14u);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, 83 * 14);
    }
    resetProgramState();
    gGeo.gDirecaoHelice = 1;  // the work in hand's hand does not carry over
    const project::OpenResult o = project::prepareOpen(path);
    ASSERT_EQ(o.status, project::OpenStatus::Ok) << o.motivo;
    project::commitProject(*o.project);
    project::restoreModule(o.project->type->moduleKey);
    EXPECT_EQ(gGeo.gDirecaoHelice, 0);
}

// Files the analysis wrote from values its dialogs offered open again: a
// dimension over tips above 25000 mm (the tips' dialog works its limits out
// from the spans, with no bound of its own; wheel 1 of one wheel, wheel 1 of a
// pair), and a pair's dimension over roots above the one over tips, within the
// roots' upper limit as the dialog shows it (one decimal).
TEST_F(RoundTripGenerator, AgmMeasurementsTheDialogsTookReopen)
{
    struct Caso {
        int opcao;
        const char* variante;
        std::vector<double> fixos;
    };
    const Caso casos[] = {
        {0, "diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0",
         {0, 45, 0, 1972, 35717.722, 837.486, 269, 10855.927, 10817.982, 12, 0.074, 35144.299, 8.293, 35003.7, 0}},
        {0, "diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0",
         {2, 45, 0, 1685, 30200.243, 1000, 256, 10374.56, 10337.068, 3, 0.002, 30349.876, 10.478, 30235.6, 0}},
        {1, "módulo, flanco 2, grupos 3/2, protuberância 0, raio total 1",
         {1, 38.56487, 0, 1595, 1115, 1382.746, 1637.601, 1000, 221, 555.574, 553.212, 1.51, 3, 0.132, 1629.526,
          1135.176, 0.08, 0.067, 1626.3, 1135.7, 0}},
        {1, "diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1",
         {2, 0, 1, 2000, 718, 17260.304, 1, 223, 8696.675, 8659.183, 3.499, 12, 0.002, 25427.132, 9144.274, 8.405,
          6.414, 25370, 9087.1, 0}},
        {1, "diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1",
         {2, 0, 0, 2000, 1237, 20553.279, 1000, 195, 7638.46, 7600.409, 2.066, 3, 0.002, 25423.417, 15733.927, 8.555,
          10.698, 25366.3, 15676.8, 0}},
    };
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Caso& c : casos) {
        const Roteiro* t = nullptr;
        for (const Roteiro& r : roteiros)
            if (r.opcao == c.opcao && r.variante == c.variante)
                t = &r;
        ASSERT_TRUE(t) << c.variante;
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*t, rng, &c.fixos);
        ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
        const Resultado r = reabre(*t);
        EXPECT_TRUE(r.abriu) << chaveDe(*t) << ": " << r.motivo << "\n  " << listaReplay(*t, viva.valores);
    }
}

// One wheel analysed without the full root radius, small spans over few
// teeth: the chosen option's shift is near -1.5 and its thickness at the
// reference circle below 0 (the tip lies below it), as the option's row
// gives it; the file the program wrote opens and shows the same sheets
// (the thickness was refused, as if it had to be above 0).
TEST_F(RoundTripGenerator, AgmOneWheelSmallSpansReopen)
{
    const char* variante = "módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0";
    const std::vector<std::vector<double>> casos = {
        {1, 45, 1, 5, 6.97, 1, 3, 6.987, 4.2, 5, 0.143, 7.806, 0.359, 3.5, 10},
        {1, 45, 0, 13, 20.392, 572.274, 3, 9.345, 5.975, 12, 0.002, 24.83, 0.49, 19.6, 14},
    };
    const Roteiro* t = nullptr;
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Roteiro& r : roteiros)
        if (r.opcao == 0 && r.variante == variante)
            t = &r;
    ASSERT_TRUE(t) << variante;
    for (const std::vector<double>& fixos : casos) {
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(*t, rng, &fixos);
        ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
        const Resultado r = reabre(*t);
        EXPECT_TRUE(r.abriu) << chaveDe(*t) << ": " << r.motivo << "\n  " << listaReplay(*t, viva.valores);
        if (r.abriu) {
            EXPECT_EQ(r.reaberta.folha, viva.folha) << listaReplay(*t, viva.valores);
        }
    }
}

// A pair whose option of the smallest error has a pressure angle of 22.5
// degrees (jn 1.018 mm, module 0.7): the row shows x1 -0.422, x2 0.467,
// Sn1 0.346, Sn2 0.862, and the pair takes them as shown, so the allowances,
// ((2 tan 22.5 x + pi/2) 0.7 - Sn) 1000, are 508.84 -> 509 and
// 508.37 -> 508 um whatever was confirmed before (the unrounded row would
// give 509 both, half the backlash), and the tool that cut the pair has the
// option's flank angle, from either grid; the opened file gives the same.
TEST_F(RoundTripGenerator, AgmOptionAllowancesAndToolFollowTheOptionsAngle)
{
    const Roteiro* par = nullptr;
    const std::vector<Roteiro> roteiros = roteirosAGM();
    for (const Roteiro& t : roteiros)
        if (t.opcao == 1 && t.variante.rfind("módulo", 0) == 0)
            par = &t;
    ASSERT_TRUE(par);
    const std::vector<double> fixos = {2,    0,    0,     1349,  1614,  1037.082, 1,     151,    323.847, 321.78,
                                       1.018, 3,   0.091, 945.97, 1130.993, 0.072, 0.057, 942.8,  1127.8,  14};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*par, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*par, viva.valores);
    const float alfa = static_cast<float>(22.5 * 3.141592654 / 180);
    ASSERT_NEAR(gGeo.gValorOpcaoAGM, alfa, 1e-6);
    auto confere = [&](const char* quando) {
        EXPECT_EQ(gGeo.gAfastamento1, 509) << quando;
        EXPECT_EQ(gGeo.gAfastamento2, 508) << quando;
        EXPECT_NEAR(gPerfilRef.gAnguloFerr1, alfa, 1e-6) << quando;
    };
    confere("live, the first option confirmed");
    // The table again and the same option: the allowances of the option.
    workflow::sMostraTabelaAGM();
    std::vector<analysis::LinhaTabelaAGM> linhas = analysis::fLinhasTabelaAGM();
    const analysis::LinhaTabelaAGM linha = linhas[9];
    ASSERT_EQ(analysis::fEscolheLinhaAGM(linha, false), analysis::EscolhaAGM::Valida);
    ASSERT_TRUE(analysis::sConfirmaOpcaoAGM(linha, std::nullopt));
    confere("live, the option confirmed a second time");
    // An exact-module row sets the tool's flank angle to its angle too.
    bool exata = false;
    for (int e = 0; e < 15 && !exata; ++e) {
        gPerfilRef.gAnguloFerr1 = 0;
        const analysis::LinhaTabelaAGM l = analysis::fLinhaExataAGM(e);
        exata = analysis::fEscolheLinhaAGM(l, true) == analysis::EscolhaAGM::Valida &&
                analysis::sConfirmaOpcaoAGM(l, std::nullopt);
        if (exata) {
            EXPECT_NEAR(gPerfilRef.gAnguloFerr1, gGeo.gAngulosPressaoOpcoes[e] * 3.141592654 / 180, 1e-6)
                << "the exact-module row of option " << e;
        }
    }
    EXPECT_TRUE(exata) << "no exact-module row confirmed";
    ASSERT_EQ(analysis::fEscolheLinhaAGM(linha, false), analysis::EscolhaAGM::Valida);
    ASSERT_TRUE(analysis::sConfirmaOpcaoAGM(linha, std::nullopt));
    const Resultado r = reabre(*par);
    ASSERT_TRUE(r.abriu) << r.motivo;
    confere("reopened");
}

// Both wheels, z 20/40, a 91.42, b 30, k 3, W3 23.597, W2 14.741, jt 0.1,
// Q 8, precision 0.01, tips 67.8/127.2 with lands of 1, roots 54.3/113.7,
// the 20-degree row (module 3, Sn2 5.049 shown, 5.04929 in the row): the
// pair works with the Sn2 shown, so wheel 2's usable tip is 126.176
// (126.1757 by hand from 5.049), live and reopened. A file written while the
// option took the row's own digits (5.04929 in its records) opens with them
// and shows the 126.175 it showed then (126.1754 by hand).
TEST_F(RoundTripGenerator, AgmPairUsableTipOfWheel2FromTheThicknessItsRecordKeeps)
{
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const Roteiro& r) { return r.opcao == 1 && r.variante.rfind("módulo", 0) == 0; });
    ASSERT_NE(t, roteiros.end());
    const std::vector<double> fixos = {2,    0, 0,   20,   40,    91.42, 30, 3, 23.597, 14.741,
                                       0.1,  8, 0.01, 67.8, 127.2, 1,     1,  54.3, 113.7, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    ASSERT_NEAR(gGeo.gValorOpcaoAGM, 20 * 3.141592654 / 180, 1e-6);
    const auto dNk2 = [] { return num::formatMask(gGeo.gDiamUtilCab2, "###0.000"); };
    EXPECT_EQ(gGeo.gEspessura2, 5.049f);
    EXPECT_EQ(dNk2(), "126.176");
    Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gGeo.gEspessura2, 5.049f) << "reopened";
    EXPECT_EQ(dNk2(), "126.176") << "reopened";

    // The records as the option wrote them before: the row's own digits.
    resetProgramState();
    const Corrida antes = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(antes.parou, "") << listaReplay(*t, antes.valores);
    const std::vector<analysis::LinhaTabelaAGM> linhas = analysis::fLinhasTabelaAGM();
    const analysis::LinhaTabelaAGM& vinte = linhas[8];
    ASSERT_EQ(vinte.celulas[1], "20°00'");
    ASSERT_EQ(vinte.celulas[6], "5.049");
    ASSERT_NEAR(vinte.sn2, 5.04929, 1e-5);
    gDadosProjeto[39] = num::exactText(vinte.x1);
    gDadosProjeto[40] = num::exactText(vinte.x2);
    gDadosProjeto[169] = num::exactText(vinte.sn1);
    gDadosProjeto[170] = num::exactText(vinte.sn2);
    r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gGeo.gEspessura2, vinte.sn2);
    EXPECT_EQ(dNk2(), "126.175");
}

// One wheel whose allowance rounds to 0 from a hair below it: the 20-degree
// option of module 6 shows x1 0.000 (0.00013) and Sn1 9.425 (9.42535), so
// the allowance is (pi/2 6 - 9.425) 1000 = -0.22 um: live and reopened it
// is 0, not -0 live and 0 reopened.
TEST_F(RoundTripGenerator, AgmAllowanceRoundingToZeroIsZero)
{
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const Roteiro& r) { return r.opcao == 0 && r.variante.rfind("módulo", 0) == 0; });
    ASSERT_NE(t, roteiros.end());
    const std::vector<double> fixos = {2, 1.29434, 1, 5, 29.151, 617.542, 3, 44.703, 26.99, 3, 0.04, 40.196, 1.796, 14.3, 0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    EXPECT_EQ(gGeo.gAfastamento1, 0);
    EXPECT_FALSE(std::signbit(gGeo.gAfastamento1)) << "live";
    const Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_FALSE(std::signbit(gGeo.gAfastamento1)) << "reopened";
}

// A pair in diametral pitch (z 205 / 2000) whose wheel 2 has a tip thickness
// without chamfer of 1.8625004 mm, worked out by the tip-thickness step: the
// sheet shows 1.863 live and, opened, showed 1.862, the seven digits its
// record keeps (1.8625). The opening works it out again as the step does.
TEST_F(RoundTripGenerator, AgmPairTipThicknessOfWheel2ReopensAsLive)
{
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(), [](const Roteiro& r) {
        return r.opcao == 1 && r.variante == "diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1";
    });
    ASSERT_NE(t, roteiros.end());
    const std::vector<double> fixos = {1,       0,        0,    205,   2000, 3999.948, 1000,  23,   250.106, 239.394,
                                       2.377,   3,        0.2,  750.46, 7263.928, 1.67, 1.458, 734.1, 7247.6,  0};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    const float vivo = gGeo.gEspessuraCabeca2;
    const Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(num::formatMask(gGeo.gEspessuraCabeca2, "##0.000"), num::formatMask(vivo, "##0.000"));
    EXPECT_EQ(r.reaberta.folha, viva.folha);
}

// A helical pair measured and saved: the roots' step opened again in the
// reopened program shows the limits it showed live (they follow from the
// reference helix of the spans' 20-degree estimate, which the search left).
TEST_F(RoundTripGenerator, AgmReopenedRootStepOfAHelicalPairShowsTheLiveLimits)
{
    // z 437 / 887, a helix of 17.72559 degrees measured at dh 2786.849.
    const std::vector<double> fixos = {2,      17.72559, 0,     437,    887,      4161.053, 2786.849,
                                       1,      51,       934.45, 916.737, 2.585,   12,       0.2,
                                       2758.522, 5587.535, 3.691, 2.922, 2731.5,   5560.6,   0};
    const std::vector<Roteiro> roteiros = roteirosAGM();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const Roteiro& r) { return r.opcao == 1 && r.variante.rfind("módulo", 0) == 0; });
    ASSERT_NE(t, roteiros.end());
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &fixos);
    ASSERT_EQ(viva.parou, "") << listaReplay(*t, viva.valores);
    const Resultado r = reabre(*t, &viva);
    ASSERT_TRUE(r.abriu) << r.motivo;
    auto raizes = [](const std::vector<Mostra>& v) {
        std::vector<std::string> s;
        for (const Mostra& x : v)
            if (x.nome.starts_with("frmDimRaizes."))
                s.push_back(x.nome + ": " + x.texto);
        return s;
    };
    EXPECT_FALSE(raizes(r.mostraViva).empty());
    EXPECT_EQ(raizes(r.mostraReaberta), raizes(r.mostraViva));
}

// The opening check of an analysis replays its measurement dialogs in step
// order: a pair of d 60 / 120 (z 20 / 40, module 3) whose centre distance
// is damaged to ten times its value (which the distance's own box, z 0.25
// to z 35, takes) is refused by the first dialog after it that would not
// have taken its value, named with its limits; the file as saved opens.
TEST_F(RoundTripGenerator, AgmOpeningRefusesACentreDistanceNoLaterDialogTakes)
{
    const RodaMedida m{20, 40, 0.2, 0.1, 0.1, 0.0};
    const project::FileType* tipo = project::fileTypeOf("x.agm");
    ASSERT_TRUE(tipo);
    for (const Roteiro& t : roteirosAGM()) {
        if (t.opcao != 1 || t.variante.rfind("módulo", 0) != 0)
            continue;
        Corrida viva = andaMedida(t, m);
        ASSERT_EQ(viva.parou, "") << listaReplay(t, viva.valores);
        project::ProjectSlots slots = project::slotsToSave(*tipo);
        ASSERT_NEAR(num::parseNumber(slots[64]), 90.869, 0.001);
        EXPECT_FALSE(project::restoreRefusal("agm", slots).has_value()) << "the file as saved";
        slots[64] = num::generalText(static_cast<float>(10 * num::parseNumber(slots[64])));
        const auto r = project::restoreRefusal("agm", slots);
        ASSERT_TRUE(r.has_value()) << "a centre distance of " << slots[64] << " opens";
        // The span over k teeth: the smallest module the distance gives
        // (a / ((z1 + z2) / 1.414 + 4)) lifts the span's lower limit above
        // the span measured; the refusal names its record and its limits.
        EXPECT_EQ(r->slot, 200) << r->limites;
        EXPECT_EQ(r->limites, "deve estar entre 141.110 e 304.500");
        return;
    }
    FAIL() << "no script of the pair in modules";
}

namespace {

// Gear-train kinds (and variator types of kind 5, `variador` >= 0) without a
// script yet, each with its reason; every other kind must have one.
struct SemRoteiro {
    int tipo;
    int variador;
    const char* motivo;
};
// (none now: every kind and variator type has its script)
const std::vector<SemRoteiro> kTremSemRoteiro;

} // namespace

// Every option of the three modules' first windows has its script (or, for
// a gear-train kind, a listed reason why not yet): the option tables are the
// code's own, the data box's steps of the machining time, the ranges the
// analysis's configuration file holds, the kinds and variator types.
TEST_F(RoundTripGenerator, EveryOptionOfTheTrainFamilyHasItsScript)
{
    // The machining time: each operation with each feed kind or table
    // direction the data box has steps for; the tool kind of tangential
    // hobbing and the workpiece form of shaving.
    std::set<std::array<int, 5>> tempo;
    for (const Roteiro& t : roteirosTempo()) {
        resetProgramState();
        t.inicia();
        const auto& d = gDadosTempo;
        const int op = d.gOperacaoTempo;
        tempo.insert({op, op == 0 ? d.gTipoAvanco : 0, op == 0 && d.gTipoAvanco == 2 ? d.gTipoFerramenta : 0,
                      op == 2 ? d.gDirecaoMesa : 0, op == 2 ? d.gFormatoPeca : 0});
    }
    int configuracoes = 0;
    for (int op = 0; op < 3; ++op)
        for (int av = 0; av < (op == 0 ? 3 : 1); ++av)
            for (int dir = 0; dir < (op == 2 ? 3 : 1); ++dir) {
                ASSERT_GE(workflow::fPassoBotaoTempo(op, av, dir, 1), 0) << op << " " << av << " " << dir;
                for (int fer = 0; fer < (op == 0 && av == 2 ? 2 : 1); ++fer)
                    for (int forma = 0; forma < (op == 2 ? 2 : 1); ++forma) {
                        ++configuracoes;
                        EXPECT_TRUE(tempo.contains({op, av, fer, dir, forma}))
                            << "Tempo: operação " << op << ", avanço " << av << ", ferramenta " << fer << ", mesa "
                            << dir << ", forma " << forma << " sem roteiro";
                    }
            }
    EXPECT_EQ(workflow::fPassoBotaoTempo(3, 0, 0, 1), -1) << "an operation beyond the three";
    EXPECT_EQ(static_cast<int>(tempo.size()), configuracoes);

    // The analysis: every value of every line of its configuration (the
    // highest a line takes is where the file's reader holds a line above it).
    std::array<std::string, 7> maiores;
    maiores.fill("99");
    analysis::fCorrigeLinhasSetupAGM(maiores);
    std::array<std::set<int>, 7> vistos;
    for (const Roteiro& t : roteirosAGM()) {
        resetProgramState();
        t.inicia();
        const analysis::ConfigAGM c = analysis::configAtualAGM();
        const int linha[7] = {c.funcao, c.sistema, c.modifHelice, c.grupoFuncao, c.grupoEnsaio, c.protuberancia,
                              c.raioTotal};
        for (int i = 0; i < 7; ++i)
            vistos[static_cast<std::size_t>(i)].insert(linha[i]);
    }
    for (int i = 0; i < 7; ++i)
        for (int v = 0; v <= std::stoi(maiores[static_cast<std::size_t>(i)]); ++v)
            EXPECT_TRUE(vistos[static_cast<std::size_t>(i)].contains(v)) << "agm: linha " << i + 1 << " = " << v << " sem roteiro";

    // The gear trains: every kind, kind 5 with every variator type.
    std::set<std::pair<int, int>> trens;
    std::vector<Roteiro> jdr = roteirosJDR();
    for (Roteiro& t : roteirosJDRPar())
        jdr.push_back(std::move(t));
    for (Roteiro& t : roteirosJDRSistemas())
        jdr.push_back(std::move(t));
    for (const Roteiro& t : jdr) {
        resetProgramState();
        t.inicia();
        trens.insert({gDadosJogo.gTipoTrem, gDadosJogo.gTipoTrem == 5 ? gDadosJogo.gTipoVariador : -1});
    }
    auto semRoteiro = [](int tipo, int variador) {
        return std::any_of(std::begin(kTremSemRoteiro), std::end(kTremSemRoteiro),
                           [&](const SemRoteiro& s) { return s.tipo == tipo && s.variador == variador; });
    };
    for (int tipo = 0; tipo < trains::kTiposTrem; ++tipo)
        for (int v = tipo == 5 ? 0 : -1; v < (tipo == 5 ? trains::kTiposVariador : 0); ++v) {
            const bool roteiro = trens.contains({tipo, v});
            EXPECT_NE(roteiro, semRoteiro(tipo, v))
                << "jdr: tipo " << tipo << ", variador " << v
                << (roteiro ? " tem roteiro e está em kTremSemRoteiro" : " sem roteiro nem motivo listado");
        }
}

TEST_F(RoundTripGenerator, EspesReopenEqualsLive) { idaEVolta(roteirosEspes(), getenv("ZARV_ESPES") ? std::strtoull(getenv("ZARV_ESPES"), nullptr, 10) : 20); }
TEST_F(RoundTripGenerator, EspesEveryEnteredValueCounts) { cadaValorConta(roteirosEspes(), 3); }
TEST_F(RoundTripGenerator, DimWReopenEqualsLive) { idaEVolta(roteirosDimW(), 20); }
TEST_F(RoundTripGenerator, DimWEveryEnteredValueCounts) { cadaValorConta(roteirosDimW(), 3); }
// A span file of option 3 with a ball its box offers beyond 10000 mm (z 3,
// mn 64.855, helix 45 degrees, x 3: the box ends at 3 x 3505 mm), once
// refused on opening by the records' widest ball of 10000 (found by the
// generated window walk).
TEST_F(RoundTripGenerator, SpanFileOfALargeBallOpens)
{
    const std::vector<Roteiro> w = roteirosDimW();
    const auto t = std::find_if(w.begin(), w.end(), [](const Roteiro& r) { return r.opcao == 3; });
    ASSERT_NE(t, w.end());
    reabreComoViva(*t, {3, 64.855, 0, 45, 1, 0, 13.10462, 3, 10514.445, 23336.356, 23353.953, 4});
}
TEST_F(RoundTripGenerator, DimMReopenEqualsLive) { idaEVolta(roteirosDimM(), 20); }
TEST_F(RoundTripGenerator, DimMEveryEnteredValueCounts) { cadaValorConta(roteirosDimM(), 3); }
TEST_F(RoundTripGenerator, InvReopenEqualsLive) { idaEVolta(roteirosInv(), 10); }
TEST_F(RoundTripGenerator, InvEveryEnteredValueCounts) { cadaValorConta(roteirosInv(), 2); }

// The scripts of the measurement modules cover every option their first
// window lists (the menus' own option tables).
TEST(RoundTripGeneratorScripts, MeasurementScriptsCoverEveryOption)
{
    auto opcoes = [](const std::vector<Roteiro>& r) {
        std::set<int> s;
        for (const Roteiro& t : r)
            s.insert(t.opcao);
        return s;
    };
    auto todas = [](std::size_t n) {
        std::set<int> s;
        for (int i = 0; i < static_cast<int>(n); ++i)
            s.insert(i);
        return s;
    };
    EXPECT_EQ(opcoes(roteirosEspes()), todas(modules::kEspesOpcoes.size()));
    EXPECT_EQ(opcoes(roteirosDimW()), todas(modules::kWOpcoes.size()));
    EXPECT_EQ(opcoes(roteirosDimM()), todas(modules::kMOpcoes.size()));
    // The involutometry's kinds 1 to 12, one for each combination of its choices.
    std::set<int> tipos;
    for (int t = 1; t <= 12; ++t)
        tipos.insert(t);
    EXPECT_EQ(opcoes(roteirosInv()), tipos);
    // Options 0 to 3 of the over-ball module for both toothings.
    std::set<std::string> dimM;
    for (const Roteiro& t : roteirosDimM())
        dimM.insert(chaveDe(t));
    EXPECT_EQ(dimM.size(), 9u);
}

// The tooth tolerances: each function group with the test group and master
// quality drawn in its first step, saved and opened again as it was live.
TEST_F(RoundTripGenerator, TolReopenEqualsLive) { idaEVolta(roteirosTol(), 40); }

// Every value entered counts; so does the function group, the option of
// each script: the same values walked under each group print as many
// different sheets (every row's family label names its group).
TEST_F(RoundTripGenerator, TolEveryEnteredValueCounts)
{
    const std::vector<Roteiro> tol = roteirosTol();
    cadaValorConta(tol, 6);
    // The first walk of the first group that reaches the end (a start the
    // end box cannot follow stops a walk).
    std::mt19937_64 rng(5);
    Corrida primeira = andaComoOGerador(tol.front(), rng, nullptr);
    for (int i = 0; i < 20 && !primeira.parou.empty(); ++i)
        primeira = andaComoOGerador(tol.front(), rng, nullptr);
    ASSERT_EQ(primeira.parou, "") << listaReplay(tol.front(), primeira.valores);
    std::set<std::string> folhas;
    for (const Roteiro& t : tol) {
        const Corrida c = andaComoOGerador(t, rng, &primeira.valores);
        ASSERT_EQ(c.parou, "") << chaveDe(t);
        EXPECT_EQ(c.valores, primeira.valores) << chaveDe(t) << ": the same values did not fit its limits";
        folhas.insert(c.folha);
    }
    EXPECT_EQ(folhas.size(), tol.size()) << "two function groups print the same sheet\n  "
                                         << listaReplay(tol.front(), primeira.valores);
}

// The tolerance scripts cover every option of the configuration window: a
// script for each function group, and the first step offering every test
// group and master quality, as the table the opening of a ".tol" holds those
// lines to has them (the tolerance configuration offers the same groups and
// master qualities as lines 4, 5 and 7 of the complete geometry's); and each
// walks the windows of the module's step router in its order.
TEST(RoundTripScripts, TolScriptsCoverEveryOptionOfItsFirstWindow)
{
    auto aceitos = [](std::size_t linha) {
        std::set<int> s;
        for (int v = -5; v <= 20; ++v)
            if (dialogs::fLinhaSetupCGCAceita(linha, std::to_string(v)))
                s.insert(v);
        return s;
    };
    auto oferecidos = [](const Passo& p, int i) {
        std::set<int> s;
        const std::optional<Oferta> o = p.oferta(i, {});
        if (o && o->escolha)
            for (int v = static_cast<int>(o->inferior); v <= static_cast<int>(o->superior); ++v)
                s.insert(v);
        return s;
    };
    const workflow::RouterSpec* router = workflow::routerByName("sNavegaTOL");
    ASSERT_NE(router, nullptr);
    std::vector<std::string> doRouter;
    for (const workflow::Route& rota : router->routes)
        if (rota.window)
            doRouter.push_back(rota.window);
    std::set<int> grupos;
    for (const Roteiro& t : roteirosTol()) {
        grupos.insert(t.opcao);
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        EXPECT_EQ(janelas, doRouter) << chaveDe(t);
        ASSERT_FALSE(t.passos.empty());
        EXPECT_EQ(oferecidos(t.passos.front(), 0), aceitos(4)) << chaveDe(t) << ": test groups";
        EXPECT_EQ(oferecidos(t.passos.front(), 1), aceitos(6)) << chaveDe(t) << ": master qualities";
    }
    EXPECT_EQ(grupos, aceitos(3));
}

// The thickness deviation's diameter range is drawn as the window lets it be
// chosen: with a series (the assistant pressed) one of the ranges the
// assistant leaves enabled, from the first range not wholly below 6 mn to the
// last starting below 350 mn / cos 45° (494.97 mn), the first suggested; with
// no series, or where the module takes the gear's own class, none (11).
TEST(RoundTripScripts, ThicknessDeviationRangeIsOneTheWindowEnables)
{
    struct Caso {
        const char* modulo;
        float mn;
        double serie;
        int primeira, ultima;
    } casos[] = {
        // d from 3 to 247: up to 10 .. above 125 up to 280
        {"Espes", 0.5f, 7, 0, 3},
        // d from 6 to 495
        {"DeslPerfil", 1, 0, 0, 4},
        // d from 12 to 990: 10-50 .. 560-1000 (the first range lies below)
        {"Espes", 2, 10, 1, 5},
        // d from 60 to 4950: 50-125 .. 4000-6300
        {"DeslPerfil", 10, 3, 2, 9},
        // d from 150 to 12374: 125-280 .. above 6300
        {"Espes", 25, 7, 3, 10},
        {"Espes", 2, 11, 11, 11},
        {"DimW", 2, 7, 11, 11},
        {"DimM", 25, 0, 11, 11},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        gModulo = c.modulo;
        gGeo.gModuloNormal = c.mn;
        const std::string nome = std::string(c.modulo) + " mn " + std::to_string(c.mn) + " series " + std::to_string(c.serie);
        const std::optional<Oferta> o = comuns::afastamento().oferta(1, {c.serie});
        ASSERT_TRUE(o) << nome;
        EXPECT_TRUE(o->escolha) << nome;
        EXPECT_EQ(o->inferior, c.primeira) << nome;
        EXPECT_EQ(o->superior, c.ultima) << nome;
        if (c.primeira < 11) {
            EXPECT_EQ(o->sugestao, std::optional<double>(c.primeira)) << nome;
        }
    }
}

// Twelve cases of each script (a walk with its profile generation and its
// picture of up to 2000 teeth takes some tens of milliseconds).
TEST_F(RoundTripGenerator, DesReopenEqualsLive) { idaEVolta(roteirosDes(), 12); }
TEST_F(RoundTripGenerator, DesEveryEnteredValueCounts) { cadaValorConta(roteirosDes(), 3); }

// The tooth drawing has no configuration window: its scripts walk every
// window of the module's router in the router's order (the tip box in both
// of its modes), and each option gives the generation it names, as the
// code's own test of a tool profile other than the wheel's decides it.
TEST_F(RoundTripGenerator, DesScriptsWalkEveryStepAndBothGenerations)
{
    const workflow::RouterSpec* router = workflow::routerByName("sNavegaDes");
    ASSERT_NE(router, nullptr);
    std::vector<std::string> doRouter;
    for (const workflow::Route& rota : router->routes)
        if (rota.window)
            doRouter.push_back(rota.window);
    ASSERT_EQ(doRouter.size(), 10u);
    const std::vector<Roteiro> des = roteirosDes();
    std::set<std::string> variantes;
    std::map<int, std::set<bool>> geracoes;  // option: tool-profile generation seen
    for (const Roteiro& t : des) {
        variantes.insert(chaveDe(t));
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        EXPECT_EQ(janelas, doRouter) << chaveDe(t);
        // The tip box's mode, set by the router before each of its steps.
        std::vector<int> modos;
        for (const Passo& p : t.passos)
            if (p.janela == "frmDiamCab") {
                ASSERT_TRUE(p.seleciona) << chaveDe(t);
                p.seleciona();
                modos.push_back(gEstado.gModoDiamCab);
            }
        EXPECT_EQ(modos, (std::vector<int>{0, 1})) << chaveDe(t);
        // Walks until one reaches the drawing (for option 1, one with a
        // flank angle of its own), at most eight.
        int chegaram = 0;
        for (uint64_t semente = 1; semente <= 8; ++semente) {
            std::mt19937_64 rng(semente);
            const Corrida c = andaComoOGerador(t, rng, nullptr);
            if (!c.parou.empty())
                continue;
            ++chegaram;
            const bool propria = dialogs::usesToolProfile(gGeo.gAnguloPressao, gPerfilRef.gAnguloPressaoFerr) != 0;
            geracoes[t.opcao].insert(propria);
            if (t.opcao == 0 || propria)
                break;
        }
        EXPECT_GT(chegaram, 0) << chaveDe(t) << ": no walk reaches the drawing";
    }
    EXPECT_EQ(variantes.size(), 4u);
    EXPECT_EQ(geracoes[0], std::set<bool>{false}) << "option 0 is the standard generation";
    EXPECT_TRUE(geracoes[1].contains(true)) << "option 1 reaches the tool-profile generation";
}

// Drawings the steps wrote, each refused on opening or reopened otherwise
// than it was live: a thickness the box offers above four modules (record
// 11, module 70 at 45 degrees), a tool tip radius the box offers above the
// module or a quarter pitch (record 9), a radius of 0 kept as 1E-05; a left
// hand the sheet printed as right, a profile shift of the thickness lost
// (the picture's centre moved) and a base circle worked out otherwise.
TEST_F(RoundTripGenerator, DrawingFilesTheStepsWroteReopenAsTheyWere)
{
    const std::vector<Roteiro> des = roteirosDes();
    ASSERT_EQ(des.size(), 4u);
    struct Caso {
        std::size_t roteiro;  // 0, 1: option 0 (Perfil I, II); 2, 3: option 1
        std::vector<double> valores;
        const char* falha;
    };
    const Caso casos[] = {
        {0, {3, 70, 2, 45, 0, 44.99999, 2, 0, 1, 529.956, 622.044, 622.04, 522.309, 2.733}, "espessura acima de 4 mn"},
        {0, {3, 0.2, 0, 45, 2, 45, 0, 30.09923, 1, 0.001, 0.695, 0.69, 0.258, 0.232}, "raio acima do módulo"},
        {2, {3, 65.291, 1, 12, 2, 32.90102, 1, 7.11765, 0, 72.165, 287.442, 280.38, 215.089, 84.414},
         "raio acima de um quarto do passo"},
        {0, {948, 1, 0, 20, 0, 19.99999, 2, 45, 0, 0.001, 1340.677, 1340.677, 1332.045, 0}, "raio 0 guardado como 1E-05"},
        {0, {3, 1, 2, 45, 0, 44.99999, 2, 45, 1, 1.571, 5.722, 5.72, 2.813, 0.17}, "hélice à esquerda"},
        {0, {3, 1, 0, 45, 2, 45, 0, 45, 0, 3.494, 7.416, 7.416, 6.073, 0.277}, "deslocamento da espessura"},
        {2, {2000, 0.2, 2, 45, 2, 45, 0, 0, 1, 0.036, 400.036, 400.036, 399.71, 0.365},
         "círculo de base"},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = des[c.roteiro];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &c.valores);
        EXPECT_EQ(viva.parou, "") << c.falha;
        EXPECT_EQ(viva.valores, c.valores) << c.falha << ": os valores mudaram de limites: " << listaReplay(t, viva.valores);
        if (!viva.parou.empty() || viva.valores != c.valores)
            continue;
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.falha << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << c.falha;
        }
    }
}
// Rack-and-pinion files the steps wrote that an opening replaying the
// boxes in step order once refused. Two whose tool tip radius the thickness
// step's "r. máx" replaced after the roots (the radius box's "máximo"
// ticked: 0.566 and 1.101 for the rack, where the radius box's upper limit
// was 0): the root box showed the rack's root line for the radius of then
// (0.438 within 0.438 .. 1.414; 0.03 within -0.582 .. 0.189), not for the
// file's radius (1.288 .. 1.578 and 0.032 .. 0.189; record 140 refused).
// Two whose geometry, which the rack diameter's OK works out, needs the
// theoretical thicknesses the thickness box's OK leaves (without them it
// failed: record 135 refused). Each opens and reopens as it ran.
TEST_F(RoundTripGenerator, JdrRackFilesTheStepsWroteOpen)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    ASSERT_EQ(jdr.size(), 2u);
    const std::vector<double> casos[] = {
        {100, 1, 572, 1, 20, 0, 5, 0, 2, 99, 346, 3, 3, 0, 1.516, 3, 0.142, 1, 178.924, 1.978, 0, 0, 1, 1, 176.777,
         0.438, 1.351, 0.696, 3, 30.97},
        {100, 0, 572, 2, 41.59287, 2, 5, 1, 0, 68.31667, 273, 3, 2, 2, 0, 0, -0.3, 0.877, 174.799, 0.552, 0,
         0, 0, 1, 174.025, 0.03, 0.919, 0.001, 9, 28.549},
        {5, 0, 14, 2, 45, 2, 28.49349, 0, 1, 45, 3, 0, 3, 2, 0.36, 1.036, -0.3, -0.3, 4.932, 0.431, 0, 0.1, 1, 1, 4.931,
         0.713, 1.264, 2.222, 3, 18.239},
        {67.643, 1, 14, 1, 45, 2, 30, 0, 0, 52.46877, 2, 0, 3, 0, 0.61, -0.61, -0.3, 0.749, 5.555, 0.014, 0.1, 0, 1, 0,
         5.554, -0.228, 1.854, 0.258, 4, 145.111},
    };
    for (const std::vector<double>& valores : casos) {
        const Roteiro& t = jdr[1];
        std::mt19937_64 rng(1);
        const Corrida viva = andaComoOGerador(t, rng, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        const Resultado r = reabre(t, &viva);
        EXPECT_TRUE(r.abriu) << listaReplay(t, viva.valores) << ": " << r.motivo;
        if (r.abriu) {
            EXPECT_EQ(diferencas(t, viva, r.reaberta), std::vector<std::string>{}) << listaReplay(t, viva.valores);
        }
    }
}

// The complete geometry and the load capacity: every input of one case of
// each function or spectrum moved within its limits (a walk of these
// modules takes a quarter to half a second: some thirty to eighty walks a
// case); ZARV_VALOR_CGC / ZARV_VALOR_CCC = n runs n cases locally.
TEST_F(RoundTripGenerator, CgcEveryEnteredValueCounts)
{
    cadaValorConta(roteirosCGC(), getenv("ZARV_VALOR_CGC") ? std::strtoull(getenv("ZARV_VALOR_CGC"), nullptr, 10) : 1);
}
TEST_F(RoundTripGenerator, CccEveryEnteredValueCounts)
{
    cadaValorConta(roteirosCCC(), getenv("ZARV_VALOR_CCC") ? std::strtoull(getenv("ZARV_VALOR_CCC"), nullptr, 10) : 1);
}
// Epicyclic files of wheels whose fillets the geometry does not follow
// (neither is undercut): the working pitch diameters the tooth-height step
// wrote reopened as 0, since the epicyclic sheet does not work them out.
TEST_F(RoundTripGenerator, EpicyclicPitchDiametersOfTheToothHeightStepReopen)
{
    const std::vector<Roteiro> r = roteirosJDRSistemas();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 4; });
    ASSERT_NE(t, r.end());
    const std::vector<double> casos[] = {
        {268.386, 11.473825539, 2.75, 0, 26, 1, 0, 3, 0, 0, 0, 1, 0.938, 1.149, 53.29, 226.27, 0, 0, 1, 0, 41.199,
         214.772, 5.151, 4.296, 0.6, 12},
        {1393.283, 5.274770934, 32, 0, 26, 2, 0, 1, 1, 3, 2, 0, 1.292, 1.412, 626.48, 940.224, 0, 1.805, 0, 1,
         437.059, 766.787, 49.512, 43.74, 6.4, 12},
        {742.915, 5.274867894, 16, 2, 24.28014, 1, 0, 1, 3, 1, 2, 1, 1.109, 0.974, 328.649, 481.479, 2.759, 0, 0, 1,
         250.578, 411.769, 34.563, 35.349, 64.668, 10},
    };
    for (const auto& c : casos)
        reabreComoViva(*t, c);
}

namespace {

// Suggestions found outside their shown limits when the check below was
// written, each waiting for its own mend (case, dialog.field): most in walks
// whose earlier values leave the field's limits pinched to a point or crossed
// by the wheel's own tip (tooth-height factors below 0, thin teeth, the
// largest angles and modules), where the suggestion keeps its formula. A case
// names the module and option, and the variant where one is given ("jdr 5"
// is every variator); a seed, where given, holds the entry to that one walk
// (the rack's root diameters, whose usual walks must stay within).
struct SugestaoForaConhecida {
    const char* caso;
    const char* campo;
    uint64_t semente = 0;
};
const SugestaoForaConhecida kSugestoesForaConhecidas[] = {
    {"Ajuste 0", "frmLargCont.b"},
    {"Angulos 8", "frmAngFlancoCar.alfa0"},
    {"Des 0", "frmDiamPe.df"},
    {"Des 1", "frmAngFlancoCar.alfa0"},
    {"Des 1", "frmDiamPe.df"},
    {"DeslPerfil 2", "frmEspessuras.sn1"},
    {"DeslPerfil 2", "frmEspessuras.sn2"},
    {"Diametros 8", "frmAngChanfro.ângulo do chanfro"},
    {"Diametros 9", "frmDiamCab.da"},
    {"DistCen 2", "frmEspessuras.sn1"},
    {"DistCen 2", "frmEspessuras.sn2"},
    {"Inv 1", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 1", "frmAngFlancoCar.alfa0"},
    {"Inv 10", "frmAltProtub.hp"},
    {"Inv 10", "frmAngFlancoCar.alfa0"},
    {"Inv 11", "frmAltProtub.hp"},
    {"Inv 11", "frmAngFlancoCar.alfa0"},
    {"Inv 12", "frmAltProtub.hp"},
    {"Inv 12", "frmSobremetal.s"},
    {"Inv 2", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 2", "frmAngFlancoCar.alfa0"},
    {"Inv 3", "frmAltProtub.hp"},
    {"Inv 3", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 3", "frmAngFlancoCar.alfa0"},
    {"Inv 3", "frmSobremetal.s"},
    {"Inv 4", "frmAltProtub.hp"},
    {"Inv 4", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 4", "frmAngFlancoCar.alfa0"},
    {"Inv 5", "frmAltProtub.hp"},
    {"Inv 5", "frmAngFlancoCar.alfa0"},
    {"Inv 6", "frmAltProtub.hp"},
    {"Inv 6", "frmAngChanfro.ângulo do chanfro"},
    {"Inv 6", "frmAngFlancoCar.alfa0"},
    {"Inv 6", "frmSobremetal.s"},
    {"Inv 7", "frmAngFlancoCar.alfa0"},
    {"Inv 9", "frmAltProtub.hp"},
    {"Inv 9", "frmSobremetal.s"},
    {"Jogo 0", "frmDistCentMaxMin.a superior"},
    {"Jogo 0", "frmEspesMaxMin.Sn máx 1"},
    {"Jogo 0", "frmEspesMaxMin.Sn máx 2"},
    {"Jogo 0", "frmLargCont.b"},
    {"Recobrim 0", "frmDiamUtilCab.dNa2"},
    {"Recobrim 0", "frmLargCont.b"},
    {"Tempo 1", "frmAvancoD.valor 1"},
    {"Tempo 1", "frmAvancoD.valor 2"},
    {"Tempo 2", "frmAngChanfro.ângulo do chanfro"},
    {"ccc 0 (1 linha)", "frmDiamPes.df1"},
    {"ccc 0 (1 linha)", "frmDiamPes.df2"},
    {"ccc 0 (1 linha)", "frmEspessuras.sn2"},
    {"ccc 0 (3 linhas)", "frmArranjoFisico.L"},
    {"ccc 0 (3 linhas)", "frmDiamPes.df1"},
    {"ccc 0 (3 linhas)", "frmDiamPes.df2"},
    {"ccc 0 (3 linhas)", "frmEspessuras.sn2"},
    {"ccc 1 (cremalheira)", "frmDiamPes.df1"},
    {"ccc 1 (cremalheira)", "frmDiamPes.df2", 10},
    {"ccc 1 (cremalheira)", "frmDiamPes.df2", 12},
    {"ccc 1 (cremalheira)", "frmEspessuras.sn2"},
    {"cgc 0 (cremalheira)", "frmDiamPes.df1", 1},
    {"cgc 0 (cremalheira)", "frmDiamPes.df2", 8},
    {"cgc 0 (cremalheira)", "frmDiamPes.df1", 8},
    {"cgc 0 (cremalheira)", "frmDiamPes.df2", 9},
    {"cgc 0 (cremalheira)", "frmDiamPes.df1", 9},
    {"cgc 0 (cremalheira)", "frmEspessuras.sn2"},
    {"cgc 0 (cremalheira)", "frmFatorKa.ka2"},
    {"cgc 0 (par)", "frmDiamPes.df1"},
    {"cgc 0 (par)", "frmDiamPes.df2"},
    {"cgc 0 (par)", "frmEspessuras.sn2"},
    {"cgc 1 (par)", "frmDiamPes.df1"},
    {"cgc 1 (par)", "frmDiamPes.df2"},
    {"cgc 1 (par)", "frmEspessuras.sn2"},
    {"cgc 1 (par)", "frmFatorKa.ka1"},
    {"cgc 2 (par)", "frmDiamPes.df1"},
    {"cgc 2 (par)", "frmDiamPes.df2"},
    {"cgc 2 (par)", "frmEspessuras.sn2"},
    {"cgc 2 (par)", "frmFatorKa.ka1"},
    {"cgc 3 (par)", "frmDiamPes.df1"},
    {"cgc 3 (par)", "frmDiamPes.df2"},
    {"cgc 3 (par)", "frmEspessuras.sn2"},
    {"jdr 2", "frmDiamPes.df1"},
    {"jdr 2", "frmDiamPes.df2"},
    {"jdr 2", "frmEspessuras.sn2"},
    {"jdr 4", "frmEspessuras.sn2"},
    {"jdr 5", "frmDiamPes.df1"},
    {"jdr 5", "frmDiamPes.df2"},
    {"jdr 5", "frmEspessuras.sn2"},
    {"jdr 6", "frmAltCabCar.dC"},
    {"jdr 6", "frmDiamPes.df1"},
    {"jdr 6", "frmEspessuras.sn2"},
    {"jdr 6", "frmLargCont.b"},
    {"jdr 6", "frmX.x2"},
};
bool sugestaoForaConhecida(const std::string& caso, const std::string& campo, uint64_t semente)
{
    for (const SugestaoForaConhecida& k : kSugestoesForaConhecidas) {
        const std::string c = k.caso;
        const bool doCaso = caso == c || (caso.starts_with(c) && caso[c.size()] == ' ');
        if (doCaso && campo == k.campo && (k.semente == 0 || k.semente == semente))
            return true;
    }
    return false;
}

// Every module's step scripts, by family.
struct Familia {
    const char* nome;
    std::vector<Roteiro> (*roteiros)();
};
const Familia kFamilias[] = {
    {"Diametros", roteirosDiametros}, {"Angulos", roteirosAngulos}, {"DeslPerfil", roteirosDeslPerfil},
    {"Recobrim", roteirosRecobrim}, {"DistCen", roteirosDistCen}, {"dce", roteirosDCE},
    {"Ajuste", roteirosAjuste}, {"Jogo", roteirosJogo}, {"cgc", roteirosCGCPorSistema},
    {"ccc", roteirosCCC}, {"agm", roteirosAGM}, {"jdr", roteirosJDR}, {"jdr-par", roteirosJDRPar},
    {"jdr-sistemas", roteirosJDRSistemas}, {"Tempo", roteirosTempo}, {"tol", roteirosTol},
    {"Espes", roteirosEspes}, {"DimW", roteirosDimW}, {"DimM", roteirosDimM}, {"Inv", roteirosInv},
    {"Des", roteirosDes},
};

// The moves users make after a first pass: back through the data box to a
// step, another value typed there from the limits its dialog then shows, on
// as the data box leads to the result; then Save, and in the opened file the
// same move to another step, saved again. The live program after each move
// must be that of a walk forward with the final values, in a clean program
// (sheet, result window, program-wide values, and every step opened again
// showing the same limits, suggestion and previous value), and the file
// reopened must be the live run.
// Program-wide values a live run after going back may hold otherwise than a
// walk forward with its final values, each with its reason.
// The complete geometry's walk in the gear-pair system (its first value,
// the configuration's system, 0).
bool sistemaDePar(const std::vector<double>& valores) { return !valores.empty() && valores[0] == 0; }
// A stepped variator saved with its solution and no pair chosen (the runs
// compared are of one script and its final values: the program in hand is
// either of them).
bool variadorSemPar(const std::vector<double>&) { return gDadosJogo.gTipoTrem == 5 && gDadosJogo.gParVariador == 0; }
// The load capacity's walk in the gear-pair system (setup line 20 not "1";
// the runs compared are of one script: the program in hand is either).
bool cccSistemaDePar(const std::vector<double>&) { return gPastas.gSetup[19] != "1"; }

const Admitida kVoltasAdmitidas[] = {
    // The tooth-height step's OK copies the usable tip of wheel 2 in force
    // into record 272, before the usable-tip step after it works the new one
    // out: a walk forward copies 0, one gone back the tip of the pass before.
    // No box, sheet or calculation reads the copy (the trains' pair steps
    // go through the same box).
    {"cgc jdr", "gDadosProjeto[272]", "a copy of the usable tip before the usable-tip step; read by none"},
    // The ratio box's showing sets the flag once a ratio is stored, and
    // nothing clears it: a walk forward shows the box before any ratio is
    // stored and ends at 0, one answered again or gone back at -1, as does
    // a file opened after it (its ratio stored). Only the router reads it,
    // right after that box's showing, which has just set it whenever a
    // ratio is stored, so every showing reads the same as a walk forward.
    {"ccc jdr", "gEntCap.gRelacaoDefinida", "set by the ratio box's showing once a ratio is stored, never cleared"},
    // The largest tip radius the radius box's OK keeps, worked out by each
    // showing of the box; read by none.
    {"cgc ccc", "gGeo.gLimiteRaioCrista", "the radius box's largest radius at its OK, read by none"},
    // The helix box's OK works the transverse pressure angle out of the
    // pressure angle in force: 0 in a walk forward, where the helix comes
    // first, that of the pass before gone back. No step or sheet of the
    // module reads it; every calculation that needs it works its own.
    {"Angulos", "gGeo.gAnguloPressaoT", "the helix box's OK works it from the pressure angle of the pass before"},
    // The lowest shift the shift box last admitted, worked out by the box
    // from the values in force when it shows; kept for the thickness boxes
    // of the measurement modules (an opened file takes it at the lowest).
    // No step or sheet of the angle module reads it.
    {"Angulos", "gGeo.gDeslocLimite", "the shift box's lowest shift at its last showing, read by no step here"},
    // The same transverse angle here, and the centre distance the sum-of-
    // shifts box's OK works out of it "as the earlier steps left it" (its
    // dialog's own words): the options that go through that box print no
    // centre distance (the sheets are compared).
    {"DeslPerfil", "gGeo.gAnguloPressaoT", "the helix box's OK works it from the pressure angle of the pass before"},
    {"DeslPerfil", "gGeo.gDistCentros", "worked by the sum-of-shifts OK from that angle; printed by none of its options"},
    // The allowances step works both wheels' upper allowances out of the
    // shifts and thicknesses in force; wheel 2's, with the values of wheel 2
    // at that moment (in the one-wheel analysis those of no wheel), differs
    // between a first walk and one answered again. No step, sheet or window
    // of the analysis reads it (the fit, backlash and centre-distance
    // modules work their own).
    {"agm", "gGeo.gAfastamento2", "worked by the allowances step from wheel 2's values of that moment; read by none here"},
    // Setup line 21, kept in slot 342: an opened file sets the line from the
    // slot as a number ("" becomes "0"), so the file saved after it holds
    // "0" where the live slot is still empty. Only the configuration's OK
    // reads the slot, to copy it back into line 21, which nothing reads.
    {"ccc", "gDadosProjeto[342]", "setup line 21 as an opened file sets it; read by none but its copy back"},
    // The tooth drawing has one wheel; its generation ends by taking wheel 2
    // as the same wheel (z2 = z1 where 0, for the working centre distance).
    // The helix box's OK and the generation work wheel 2's virtual teeth and
    // tip-radius centre height from that z2: 0 in a walk forward, z1 of the
    // pass before gone back. The drawing, its CAD (wheel 1 only) and the
    // reference profile read wheel 1 alone.
    {"Des", "gGeo.gNumDentesVirtual2", "wheel 2 of the one-wheel drawing, from the z2 the pass before left; read by none"},
    {"Des", "gGeo.gAlturaCentroRaio2", "wheel 2 of the one-wheel drawing, from the z2 the pass before left; read by none"},
    // The involutometry's pointed-tooth correction (sheet 5, the tooth
    // figure) writes the base radius of wheel 1 beside the tip diameter it
    // lowers; a pass before whose tooth was pointed leaves it where the
    // tooth gone back to is not. Nothing of the module reads it (its own
    // base radius is gDadosInv.gInvRaioBase; the chamfer box's limits of
    // the module follow the pressure angle alone).
    {"Inv", "gGeo.gRaioBase1", "written by the pointed-tooth correction of a pass before; read by none here"},
    // The extents of the last figure the result window drew, kept when the
    // figure gone back to cannot be drawn (Save disabled); every drawing of
    // the module works its view out again.
    {"Inv", "gDadosDes.gJanela", "extents of the figure a pass before drew; every figure works its own"},
    // The base radius of the chamfer's involute: each drawing of the
    // chamfer and the chamfer-start search write it just before they read
    // it; a pass before with a chamfer drawn leaves it.
    {"Inv", "gDadosInv.gInvRaioAux2", "scratch of the chamfer involute, written before every reading"},
    // The helix box hides the rack's teeth in the gear-pair system and keeps
    // the choice in force (its showing selects the option from it, its OK
    // takes the option back): straight after a pass at 0 degrees, so gone
    // back to another angle the pair keeps them straight where a walk
    // forward has them inclined. In the gear-pair system nothing reads them
    // (the sheet prints them and the rack's travel for the rack only; the
    // file keeps the record as it keeps the choice); in the rack system
    // the box shows them and the walk chooses them.
    {"cgc", "gGeo.gDentesCremalheiraRetos", "the rack's teeth the helix box hides in the gear pair; read by none there", sistemaDePar},
    {"cgc", "gGeo.gRackInclinado", "the rack's teeth the helix box hides in the gear pair; read by none there", sistemaDePar},
    {"cgc", "gDadosProjeto[340]", "the rack's teeth the helix box hides in the gear pair; read by none there", sistemaDePar},
    // The same in the load capacity's gear-pair system (the frame shows for
    // the pinion and rack alone, setup line 20 "1"): {"ccc", 0, "1 linha",
    // {28, 15, 69, 31, 5, 6, 4, 1, 1, ...}} at 0 degrees, gone back to the
    // helix at 45.00001, keeps them straight (record 340 "-1") where a walk
    // forward has them inclined ("0"); the file opened keeps the record.
    // There nothing reads them either: the sheets print the helix row by
    // them and the rack's travel for the rack only, the speed window the
    // travel for the rack only.
    {"ccc", "gGeo.gDentesCremalheiraRetos", "the rack's teeth the helix box hides in the gear pair; read by none there", cccSistemaDePar},
    {"ccc", "gGeo.gRackInclinado", "the rack's teeth the helix box hides in the gear pair; read by none there", cccSistemaDePar},
    {"ccc", "gDadosProjeto[340]", "the rack's teeth the helix box hides in the gear pair; read by none there", cccSistemaDePar},
    // The radii the tip radius box took, which only a click back to the
    // roots reads (it puts them back, as the root box tests the radius
    // chosen in the step before). The box's upper limit is never below the
    // radius its record holds, and "r. máx" then writes that radius: a walk
    // answered by "Pré&vio", or gone back to a step before the box with the
    // radius the thickness step moved in its record, took that radius where
    // the first walk, or a walk forward, took the largest; an opened file
    // has only the radii in force (neither the ticks nor the box's radii
    // have a record), and its box took those. Each run's box took its own,
    // and each run's click back to the roots puts back its own.
    {"cgc jdr", "gPerfilRef.gRaioCristaCaixa", "the radii the tip radius box took: a stored radius by \"Pré&vio\" or on opening"},
    // The largest root (and radius) the radius and root boxes work out and
    // read at once; the last box shown leaves its own.
    {"cgc", "gAux.gLimiteCalc2", "a scratch limit the radius and root boxes work out before they read it"},
    // The variator's tooth search works each candidate's shifts out with its
    // virtual teeth, program-wide working values it leaves of its last
    // candidate: a search gone back to that reaches no candidate leaves those
    // of the search before, where a walk forward has none. Without a pair
    // nothing reads them: the variator's sheet prints its speed and solution
    // grids, no box of the module shows before a pair is handed over (the
    // meshing-property box is on no route of the trains), and a pair's
    // calculation works them out from its own teeth.
    {"jdr", "gGeo.gNumDentesVirtual", "the variator search's working virtual teeth; read by none without a pair", variadorSemPar},
};
bool voltaAdmitida(const Roteiro& t, const std::string& nome, const std::vector<double>& valores)
{
    return std::any_of(std::begin(kVoltasAdmitidas), std::end(kVoltasAdmitidas), [&](const Admitida& k) {
        return (" " + std::string(k.modulo) + " ").find(" " + t.modulo + " ") != std::string::npos &&
               nome.rfind(k.nome, 0) == 0 && (!k.so || k.so(valores));
    });
}

// What this generator found and is not mended yet, by the cases it is found
// in and by what fails (the start of its message); counted and printed, each
// with what is known of its cause. Once mended, its entry goes.
struct VoltaConhecida {
    // The cases: the start of their name (chaveDe), "jdr 3", "jdr 5 (variador".
    const char* chave;
    const char* falha;
    const char* motivo;
    // A row of one rule names what that rule leaves otherwise: the start of
    // every line the failure details ("gDadosProjeto[327]:"); any other line
    // is not that rule's. None: the details are not looked at.
    std::vector<std::string> campos = {};
    // ... and the cases where the rule acts, asked of the program as the
    // comparison leaves it (none: every case of the key).
    bool (*so)() = nullptr;
};
// Whether the details of a failure (one difference a line) are all of the
// row's named values.
bool soDosCampos(const VoltaConhecida& k, const std::string& detalhe)
{
    if (k.campos.empty())
        return true;
    std::istringstream s(detalhe);
    for (std::string l; std::getline(s, l);) {
        l.erase(0, l.find_first_not_of(' '));
        if (!l.empty() && std::none_of(k.campos.begin(), k.campos.end(),
                                       [&](const std::string& c) { return l.rfind(c, 0) == 0; }))
            return false;
    }
    return true;
}
// Whether the run in hand has a tool tip radius "r. máx" ticked.
bool raioMaximoMarcado() { return gPerfilRef.gRaioCristaMax1 == -1 || gPerfilRef.gRaioCristaMax2 == -1; }
// The values the tooth drawing's generation and its drawing write, which a
// generation that fails at wheel 1's junction leaves as they were.
const std::vector<std::string> kCamposDaGeracaoDes = {
    "a folha impressa: text 120.00 101.87", "gGeo.gNumDentes2:", "gGeo.gDesloc2:", "gGeo.gDistCentros:",
    "gGeo.gDiamUtilCab2:", "gGeo.gRaioRef2:", "gGeo.gRaioBase2:", "gGeo.gDiamUtilPe1:", "gGeo.gAlturaPe:",
    "gPerfilRef.gRaioCrista2:", "gDadosProjeto[155]:", "gDadosDes.gDiamCabDesenho:", "gDadosDes.gAnguloPerfil3:",
    "gDadosDes.gRaioPeAtual:", "gDadosDes.gAnguloCabeca1Rad:", "gDadosDes.gPontoX:", "gDadosDes.gPontoY:",
    "gDadosDes.gJanelaXMin:", "gDadosDes.gJanelaXMax:", "gDadosDes.gJanelaYMin:", "gDadosDes.gJanelaYMax:",
    "gDadosDes.gYCentro2:", "gDadosDes.gRaioRefAtual:", "gDadosDes.gRaioArcoVemor:", "gDadosDes.gNumDentesDesenho:",
    "gDadosDes.gRaioCabecaAtual:", "gDadosDes.gDeslocAtual:", "gDadosDes.gAnguloDenteAtual:",
    "gDadosDes.gSinalFlanco:", "gDadosDes.gAnguloPonto:", "gDadosDes.gAnguloPontoAux:", "gDadosDes.gRaioPonto:"};
// A generation with a hob of its own flank angle carries wheel 1's thickness
// to the generating circle from the base radius in force.
const std::vector<std::string> kCamposEspessuraGeracaoDes = {"gDadosDes.gEspessuraAtual:", "gDadosDes.gAuxDesenho1:",
                                                             "gDadosDes.gPontoX:", "gDadosDes.gAnguloPonto:"};
const VoltaConhecida kVoltasConhecidas[] = {
    // Going back to the quality no longer keeps the tolerance series of the
    // grade before (QualityGoneBackToProposeItsOwnToleranceSeries); a run
    // whose geometry fails ends at the window's error path (geometriaFalha);
    // a pair beyond the tolerance tables keeps no tolerance results of a pass
    // before, nor the series chosen for that pair in the tolerance window,
    // which never shows for this one (the fit sheet's "Tsn" of {"cgc", 0, {0,
    // 0, 2, 0, 0, 1, 4, 725, 2000, ...}} back to the roots, opened, back to
    // the module at 10.703: "00" as forward, no longer the 27 proposed
    // before; APairBeyondTheToleranceTablesKeepsNoToleranceOfAPassBefore);
    // a thickness gone back to no longer keeps the usable tip a pointed
    // tooth of the pass before set to the tip diameter
    // (PointedToothGoneBackToTheThicknessesKeepsTheUsableTipTyped); the
    // radius in force that no walk forward types (the radius box widened to
    // it, or an opened file's, whose "r. máx" tick has no record) is counted
    // apart (raioQueNenhumaCaminhadaDigita,
    // AnOpenedFileGoneBackToTheThicknessesWorksItsTickedRadiusAsForward: an opened
    // file whose radius is the ticked one gets its tick back); a
    // tip radius of 0 a calculation took as 0.001 no longer stays in force
    // for the next calculation of the run
    // (ToolTipRadiusOfZeroCalculatedTwiceGivesTheFiguresOfOnce), nor for the
    // steps gone back to, whose OK records it (the thickness step's record
    // 155 "0.001" and the printed chamfer start 33993.688 for a walk
    // forward's 33993.703; the root step's record 154:
    // ToolTipRadiusOfZeroGoneBackStartsFromTheRadiusRecorded).
    // Going back to a step between the tooth-height and the thickness steps
    // (the chamfer start, the tip radii, the roots) takes back the
    // thicknesses the thickness step of the pass before chose: the radius
    // and root boxes read the tooth-height step's, as a walk forward and the
    // opening do (record 22 1261.033 of {"cgc", 2, {0, 0, 0, 3, 2, 0, 4, 298,
    // 1722, 1, 20, 4.331, 2, 0, 0, 4361.167, -0.3, 1.633, 1274.948,
    // 7459.134, 0, 5.449, 0, 1, 1258.296, 7447.286, 1.24, 1.406, 6.793, 6}}
    // back to the radii at {1.136, 0, 0, 0}, once refused, opens; so does
    // record 97 of {"cgc", 0, {1, 0, 3, 0, ...}} opened and gone back to the
    // roots). Gone back to the roots, the radius the thickness step's "r.
    // máx" moved (or the root box's OK lowered) no longer stays in force:
    // the click puts back the radii the radius box took
    // (RootsGoneBackTestTheRadiusTheRadiusBoxTook). What remains
    // (ZARV_VOLTA=12) is the program's own rules for a radius stored before
    // and for the ticks:
    // - the radius box's upper limit is never below the radius its record
    //   holds, and "r. máx" then writes that radius, not the smaller
    //   largest radius: opened and gone back to the helix, {"cgc", 0, {0, 1,
    //   0, 0, 0, 0, 4, 1963, 2, 20, 12, 1, 45.00013, 0, -3, -3, -0.289, -0.3,
    //   33234.176, 33234.016, 14.439, 6.133, 1, 1, ...}} at 0 degrees takes
    //   rk1 14.439, the radius of the file, where a walk forward, with no
    //   radius stored, offers 0 .. 14.146;
    // - the ticks have no record: opening puts one back only where the
    //   file's radius is exactly the one it gives, so the file
    //   opened and gone back to the roots or the thicknesses keeps the
    //   radius of the file where the walk forward, ticked, has the thickness
    //   step's largest one; the radius and root boxes shown after the run
    //   read it (rk1 0 .. 0.131 for 0 .. 0.163 of {"cgc", 2, {0, 1, 0, 0, 0,
    //   0, 1, 684, ...}} back to the module, opened, back to the roots; df1
    //   443.189 .. 443.304 for 442.271 .. 443.289 of {"cgc", 3, {0, 1, 1, 3,
    //   2, 0, 4, 1567, ...}} back to the helix, opened, back to the
    //   thicknesses), as the printed radius of the "raio alargado" rows.
    {"cgc", "a caminhada adiante segura os valores de outro modo", "o raio guardado no registro, que a caixa de raios aceita e \"r. máx\" toma"},
    {"cgc", "um passo reaberto depois de voltar", "as marcas de \"r. máx\" sem registro: o arquivo aberto segue com o raio dele"},
    // A radius "r. máx" ticked for a thin tooth of a wheel of many teeth,
    // opened and gone back to the thicknesses, writes a file that opens:
    // every step and the opening work one reference radius
    // (TickedRadiusOfAThinToothOfAWideWheelWritesAFileThatOpens).
    // Answered by "Pré&vio" from the teeth (ZARV_VOLTA=60), the same rule of
    // the radius box as "ccc"'s below: its upper limit is the larger of the
    // largest radius and the radius of its record, and "r. máx" takes that
    // limit. The thickness step of the first walk moved the ticked rk1 to the
    // largest radius its thickness allows (29.836) and kept it in record 154;
    // the answer ticks rk1 at that radius where the first walk had the
    // box's 29.654, and its deeper cut lifts the root box's lower limit to
    // 64.45, which holds the df1 64.449 typed: {"cgc", 2, {0, 1, 0, 2, 0, 0,
    // 4, 3, 0, 21.09855, 70, 2, -0.00002, 1, 236.368, -0.3, 0.919, 202.526,
    // 373.286, 14, 19.596, 1, 0, 64.449, 246.779, 122.816, 123.816,
    // 3469.289, 12}}.
    {"cgc", "Prévio dá outros valores", "admitido: o raio máximo alargado ao registro que o passo das espessuras gravou"},
    // Found by the walks of the other modules and by the answers by
    // "Pré&vio", not traced yet (ZARV_VOLTA=n, ZARV_VOLTA_FAMILIA=name print
    // the cases with their inputs).
    // The thickness box with the deviation lists ("DistCen", "DeslPerfil")
    // no longer reads the shifts a result of the pass before left: its
    // suggestion (a value typed that was the suggestion live, with the
    // default series, was a plain thickness forward) and its upper limit (a
    // thicker tooth than a walk forward offers, whose file did not open) are
    // those of a walk forward
    // (ThicknessesOfTheDeviationListsGoneBackOfferWhatAWalkForwardOffers).
    // A calculation that fails after going back keeps the results of the
    // last one that completed and offers no sheet and no file (compared by
    // its window and steps above). An opened file gone back to a later step
    // goes on from the file as opened, not from the look at every step's
    // window the comparison takes after Open (the ratio window's showing
    // takes the arrangement from record 210, 1 for equal teeth typed after
    // the ratio 0.9999: no user reaches a later step from that showing but
    // by its OK). The bearing eccentricity follows the pair in force on every
    // pass (LoadCapacityGoneBackRecomputesTheBearingEccentricity). Every
    // torque sweep starts from curves without points, so one that ends a
    // step sooner than the sweep before keeps no point of it past its end
    // (gResCap.gSerieDiagrama1..8[10000], drawn by both diagrams;
    // CurvaVida.ASweepAfterALongerOneKeepsNoPointOfIt); the root-fillet
    // values of gDadosDes no longer show at ZARV_VOLTA=30; nor does rk1 in
    // its last bits after opening and going back to the roots (the root
    // step lowered it to the largest radius for the root as typed, a double,
    // where the thickness step's "r. máx" works it out for the root the box
    // stored, a single: 0.271215886 for 0.271215975 at df1 23.385).

    // The radius box no longer widens to a record's radius that lifts the
    // root box's limit (gone back to the load spectrum of {"ccc", 1,
    // "cremalheira", {42, 20, 67, 80, 6, ...}} the live run takes rk2 1.538,
    // as a walk forward, where it kept the 5.535 of the pass before). What
    // these three rows count (ZARV_VOLTA=8 to 30) are two rules of the
    // module's boxes, kept on purpose; no run and no window changes the
    // values the boxes read (a second run leaves the root box's limits as
    // they were):
    // - the teeth step's OK writes the ratio of the pair chosen, zG/zT, over
    //   the ratio typed (gRelacao and gRelacaoPar, records 161 and 210; the
    //   data box's row 1 shows it), and its table reads the ratio in force,
    //   so gone back to a step between the ratio and the teeth the table is
    //   that of the pass before's teeth: of {"ccc", 0, "1 linha", {80, 76,
    //   80, 20, 1, 1, 1, 0, 0, 3, 2, 2, 0, 1, 2, 1, ...}} (equal wheels, u 1)
    //   back to the materials, the live table reads u 1.002841 (353/352) and
    //   offers 4 pairs, option 3 is 352/352, where a walk forward reads u 1,
    //   offers 7 and option 3 is 350/351 (ka2 3.337 for 3.007, and the roots
    //   and thickness after it). No walk forward types that ratio: the equal
    //   wheels' OK takes u 1;
    // - "máximo" ticked takes the radius box's upper limit, the larger of
    //   the largest radius and the radius of its record (154, 155), and the
    //   thickness step's OK moves a ticked radius to the largest its
    //   thickness and root allow and keeps that one in the record. Of {"ccc",
    //   1, "cremalheira", {80, 20, 80, 20, 6, 8, 1, 0, 0, 3, ...}} back to
    //   the pressure angle at 20, the record holds the 66.922 the thickness
    //   step of the pass before moved the ticked radius to; it fits the root
    //   box, so rk2 is 66.922 live where a walk forward's box ends at 62.846
    //   (the field keeps the 66.148 typed, so the widened box above does not
    //   count it). Answered by "Pré&vio", the same: of {"ccc", 1,
    //   "cremalheira", {80, 20, 80, 20, 1, 1, 3, 0, 1, 3, 0, 2, 0, 0, 0,
    //   328.5, 10000, 100, 8, 8, 2, 2, 1, 0, 60, 2, 2, 658, 550, 2100, 2240,
    //   1100, 0, 12, 24, 2, 10.00982, 0, 12, 2000, 0, 1.2, 2.659, 3.478,
    //   0.626, 0, 0, 1, 48624.609, -98.617, 48.602, 22.796, 76.266, 76.266,
    //   76.266, 2.75, 1, 475, 0, 24319.3, 0, 24319.301, 134, 26293, -1, 250,
    //   320, 320, 999999, 1}} the walk from a fresh program ticks rk2 at the
    //   largest radius 5.785 (the root box -98.617 .. -92.615); the thickness
    //   step moves it to 6.59307 (sn2 22.796) and keeps it in record 155;
    //   Prévio from step 2 ticks it at 6.593, whose deeper cut lifts the
    //   root box's lower limit to -98.615, and the root typed at -98.617 is
    //   held to it ("Prévio dá outros valores"). The case then goes back to
    //   the life from the state that answer left (the root -98.615 and the
    //   thickness step's radius worked from it), so its step 16 reopened
    //   after the run shows df2 -98.615 .. -92.615 where the walk forward
    //   shows -98.619 .. -92.615 ("um passo reaberto"; after the answer
    //   rk2 is 6.594, after the walk forward 6.593). The helix gives no
    //   other value by "Pré&vio": its previous value is the angle in its
    //   format's digits, kept wherever that text stores the angle typed (a
    //   walk stops, "a caminhada por Prévio para", where it does not); nor
    //   does the radius box of an opened case gone back to the roots (its
    //   0 .. 1.679 for 0 .. 0.867 no longer shows at ZARV_VOLTA=6 and 8).
    {"ccc", "a caminhada adiante segura os valores de outro modo", "admitido: a relação dos dentes da passada anterior; o raio máximo alargado ao registro"},
    {"ccc", "um passo reaberto depois de voltar", "admitido: o raio máximo alargado ao registro, depois de uma resposta por Prévio"},
    {"ccc", "Prévio dá outros valores", "admitido: o raio máximo alargado ao registro que o passo das espessuras gravou"},
    // Working values of a pass before no longer stay: the pair geometry
    // clears the fillet values of a wheel without undercut
    // (APinionWithoutUndercutKeepsNoFilletOfThePairBefore), the variator
    // search's window empties the speeds of a showing before, and the
    // search's virtual teeth are admitted without a pair (above). A variator
    // pair opened and gone back to the thicknesses goes on as a walk forward
    // (ZARV_VOLTA=4 to 10, jdr-sistemas): the thickness step's OK records a
    // tip radius of 0 the opening's geometry took as 0.001 as the 0 its step
    // entered, and the data box's click puts back the 0 recorded, as in "cgc" ({"jdr", 5, "variador 1x2", {4, 0, 10, 20, 4.834, 0, 12, 0, 45,
    // 234.015, 2, 1, 1, 2, 0, 0, 0, 1, 1.891, 1.766, 250.66, 251.142, 0,
    // 0.149, 0, 0, 212.688, 206.056, 7.941, 7.833, 39.749, 6}}: record 154
    // "0", no longer "0.001"), and the opening puts back the "r. máx" tick of
    // a radius that is exactly the largest for the file's thicknesses and
    // roots, so that a thickness changed moves it again (rk2 1.903 of
    // {"jdr", 5, "variador 1x3", {4, 0, 10, 20, 4.834, 0, 12, 2, 0, 234.015,
    // 2, 8, 1, 1, 0, 0, 2, 0, 2.062, 0.349, 327.924, 159.145, 0.645, 1, 0, 1,
    // 305.511, 138.677, 6.833, 7.673, 1, 6}}, the printed chamfer start
    // 311.647, no longer the file's 2.073 and 311.731; the 2x2 .. 3x3 types'
    // radius boxes reopened after the run, which no longer show at
    // ZARV_VOLTA=10).
    // The change-gear window's run (jdr 3) tests first whether the machine's
    // wheels can reach the ideal ratios of the division and of the
    // differential, and only then takes the precision n and the two largest
    // numbers of sets and writes their records (328, 333, 334; 327 with n):
    // a run stopped by those tests leaves them as the last run that passed
    // them wrote them. Of {"jdr", 3, {1, 2, 2, 1, 0, 0, 5, 1, 2000, 0, 45, 1,
    // 0.2, 926, 100, 9, 7}} back to the module at 1 (its run passes the
    // tests: 9, 926, 9, 100), opened (the window's run on opening passes them
    // with the file's 926, 100, 9), back to the hob at one start (values 1,
    // 0): the run then stops at the division's test, so the live program
    // holds 9, 926, 9, 100 where a walk forward with the final values, whose
    // only run stops there, holds 0 and empty records; the window reopened
    // after it offers the records' 926 and 9 live, 100 and 5 forward
    // (kMostrasAdmitidas). The sheet is the same (a stopped run lists no
    // set), and the window's message is the same (both runs stop at the same
    // test: the message is part of what the change gears show). Only cases
    // whose last run stopped so, and only those values
    // (ARunStoppedByTheSufficiencyTestKeepsThePrecisionInForceAndItsRecord
    // holds the order of the run).
    {"jdr 3", "o vivo depois de voltar difere da caminhada adiante",
     "admitido: a precisão e os máximos da passada anterior, a pesquisa parada nos testes de suficiência",
     {"gDadosJogo.gRigorPrecisao:", "gDadosJogo.gMaxResultados:", "gDadosJogo.gRigorDiferencial:",
      "gDadosJogo.gMaxResultadosDif:", "gDadosProjeto[327]:", "gDadosProjeto[328]:", "gDadosProjeto[333]:",
      "gDadosProjeto[334]:"},
     trocaParouNaSuficiencia},
    // The change-gear run (jdr 3) takes the precision n after its
    // sufficiency tests, so one that stops there keeps the n of the run
    // before: it keeps it in record 327 too (ARunStoppedByTheSufficiencyTest
    // KeepsThePrecisionInForceAndItsRecord), so that gone back to the teeth
    // (z 2000, {"jdr", 3, {1, 1, 0, 0, 2, 1, 3, 1, 3, 2, 36.01583, 1, 0.2,
    // 100, 10, 9, 7}}, ZARV_VOLTA=4) the file reopened has the live 9 the
    // differential sheet prints, no longer 0.
    // jdr 5 gone back to the module (31.515 to 14.214) now takes the radius
    // 24.817 a walk forward offers (the 54.618 of the pass before widens the
    // box no more). Opened and gone back to the radii, the box offers rk1 0
    // .. 32.648, the radius record 154 holds (the thickness step moved the
    // ticked rk1 there), and takes the 29.049 typed, where a walk forward
    // offers 0 .. 24.817 and holds it to 24.817 (admitted, the radius box's
    // rule: its upper limit is the larger of the largest radius and the
    // radius its record holds, and "r. máx" writes that stored radius, not
    // the smaller largest one; the thickness step's tick works the radius
    // out again, to 32.648 in both runs), e.g. {"jdr", 5, "variador
    // 1x2", {4, 0, 10, 10, 31.515, 1, 45.00013, 1, -0.00013, 4912.819, 1, 9,
    // 1, 1, 3, 0, 2, 1, 0.61, -0.166, 4944.318, 4902.347, 54.618, 0, 1, 0,
    // 4923.291, 4859.732, 44.954, 43.994, 217.605, 11}} (ZARV_VOLTA=6,
    // family jdr-sistemas); and gone back to the roots with "r. máx" ticked
    // the root box has the radius the thickness step set, as in "cgc" above
    // (df2 55.242: live 55.121 .. 55.288, forward 55.121 .. 55.221). Not
    // opened, the click now puts back the radii the radius box took, as in
    // "cgc" (ATrainsRootsGoneBackTestTheRadiusTheRadiusBoxTook); an opened
    // file keeps only the radius in force, which its radius box takes, so
    // opened the case above still tests the radius the thickness step moved
    // for the tick, as "cgc"'s opened files do. The
    // gear trains' boxes take the tooth-height step's thicknesses back as
    // "cgc"'s do (jdr 4 opened and gone back to the radii at 4.8, root
    // 642.419, once refused on opening, opens).
    // (ZARV_VOLTA=10 to 30, jdr-sistemas: the 1x2 case above; a 2x2x2 gone
    // back to the radii with rk2 ticked, 0.164 live for the 0.156 forward.)
    {"jdr 5 (variador", "a caminhada adiante segura os valores de outro modo", "o raio de \"r. máx\" da espessura depois de voltar aos pés"},
    // The rack and pinion (jdr 6) under the same rule: the "r. máx" ticks
    // have no record, and an opened file keeps the rack radius in force, the
    // one its radius box took. Of {"jdr", 6, {14.75, 0, 36, 1, 19.81976, 1,
    // 4.99987, 0, 2, 99.00003, ...}} back to the helix at 45.00001 (rk2
    // ticked; the radius box offers 0 .. 0, the thickness step's tick moves
    // rk2 to 1.255, record 155), opened (rk2 1.255 in force, no tick: 1.255
    // is not the largest radius the opening works out again), back to the
    // roots at {13.487, 2.071}: the root box reads rk2 1.255 and offers the
    // rack's root line 1.404 .. 3.628, taking 2.071, where a walk forward's
    // radius box takes its largest radius 0 and the root box then offers
    // -1.414 .. 1.684, holding 2.071 to 1.684. Both runs end with rk2 1.255
    // (AnOpenedRackRadiusAboveItsBoxGoneBackToTheRootsWritesAFileThatOpens).
    {"jdr 6", "a caminhada adiante segura os valores de outro modo", "o raio da cremalheira em vigor no arquivo aberto, lido pela caixa dos pés"},
    // The pair of kind 2 (jdr 2) under the radius box's rule above, with
    // "r. máx" ticked; a row names the only fields it admits (one held value
    // a line):
    // - the radius box's upper limit is the larger of the largest radius and
    //   the radius of its record, where that radius leaves the root box's
    //   upper limit as the largest does, and the tick takes that limit. Of
    //   {"jdr", 2, {2, 1, 19.579, 3509.037, 2, 45.00001, 0, 45, 0, 9, 0, 3,
    //   0, 1, -0.193, -0.114, 3487.604, 3518.368, 18.24, 3.9, 1, 0, ...}}
    //   (rk1 ticked, moved by the thickness step to 30.535236, record 154)
    //   back to the module at 0.2, the box offers rk1 0 .. 30.535 and rk2 0
    //   .. 3.9 (the root box shows 47.122 .. 47.122 with them, the usable
    //   tip's, as with the largest radii) and keeps the 18.24 and 3.9 typed,
    //   where a walk forward offers 0 .. 0.35 and 0 .. 0.388; opened and
    //   gone back to the centre distance at 629.857, {"jdr", 2, {2, 1,
    //   16.847, 3975.892, 2, 44.76782, 0, 15.65488, ..., 0, 30.312, 1, 1,
    //   ...}} offers rk2 0 .. 34.602, the file's radius, for the walk
    //   forward's 0 .. 27.634. The root step lowers an unticked radius to
    //   the largest its root allows and the thickness step works a ticked
    //   one out again: both runs end alike (rk1 0.285585, rk2 0.358783; rk2
    //   37.29);
    // - the root box reads the radius in force, and an opened file's is the
    //   file's (the thickness step's for the tick, ticked again on opening),
    //   where a walk forward's is the one its radius box's tick took. Of
    //   {"jdr", 2, {2, 1, 0.2, 47.2, 1, 20.523, 0, 45, 1, 1, 0, 1, 1, 1,
    //   -0.159, -0.081, 46.92, 47.327, 0, 0, 0, 1, 46.154, 47.326, 0.302,
    //   0.748, 0.889, 3}} back to the centre distance at 20.871 (the tick
    //   takes rk2 0.22, the thickness step moves it to 0.0895104), opened,
    //   back to the roots at {20.278, 20.649}: the root box reads rk2
    //   0.0895104 and offers df2 20.493 .. 21.016, taking 20.649 (the root
    //   step then lowers rk2 to 0), where a walk forward ticks rk2 at 0.22
    //   and offers 20.944 .. 21.016, holding 20.649 to 20.944 (rk2 then
    //   0.0700758). The file written live reopens as the live run
    //   (APairsTickedRadiusGoneBackIsHeldOnlyByTheRadiusBoxsRule).
    {"jdr 2", "a caminhada adiante segura os valores de outro modo",
     "admitido: a caixa de raios alargada ao raio do registro, que \"r. máx\" toma",
     {"frmRaiosCristas.rk1:", "frmRaiosCristas.rk2:"},
     raioMaximoMarcado},
    {"jdr 2", "a caminhada adiante segura os valores de outro modo",
     "admitido: o raio em vigor no arquivo aberto, lido pela caixa dos pés",
     {"frmDiamPes.df1:", "frmDiamPes.df2:"},
     raioMaximoMarcado},
    // Answered by "Pré&vio" from the variator's configuration (ZARV_VOLTA=10
    // to 12, the types 2x2x2 .. 3x2x2 of {"jdr", 5, "variador 2x2x2", {0, 3,
    // 8036, 53993, 70, ...}}), the radius box's rule of "ccc" and "cgc"
    // above: rk2 53.849 typed with "r. máx" ticked; the thickness step moved
    // it to 54.909256, the largest its thickness allows, and kept that in
    // record 155. The box's upper limit is the larger of the largest radius
    // and the radius of its record, and "r. máx" takes that limit, so the
    // answer ticks rk2 at 54.909, whose deeper cut lifts the root box's
    // lower limit to 10512.393 and holds the df2 10512.391 typed to it; the
    // sheet differs in that root alone (the tool's tip-radius centre height
    // moves from 8.8954 to 8.8942, rk2 from 54.909256 to 54.90951).
    // The configuration itself answers as typed (records 82 and 273).
    {"jdr 5 (variador", "Prévio dá outros valores", "admitido: o raio máximo alargado ao registro que o passo das espessuras gravou"},
    // The pairs of the epicyclic train (jdr 4) and of kind 2 (jdr 2) go
    // through the same boxes, under the same rule, answered by "Pré&vio"
    // from their first step (ZARV_VOLTA=30) with rk2 ticked. The radius box
    // of the first walk offers rk2 up to the largest radius for the
    // tooth-height step's thickness and the default root, and the tick takes
    // it; the root box's lower limit is worked out with it and the root
    // typed is that limit; the thickness step moves the ticked rk2 to the
    // largest its thickness and that root allow, a larger one, and keeps it
    // in record 155. Answered, the box's upper limit is that record (it is
    // larger than the largest radius), the tick takes it to three decimals,
    // its deeper cut lifts the root box's lower limit, and the root the
    // button offers is refused there (held to the limit); the thickness step
    // then works rk2 out from that root. Only the ticked wheel's root
    // differs: the rows count no other value, and only with a radius
    // ticked. The figures:
    // - {"jdr", 4, {1246.668, 3, 19.84, 2, 20, 1, 0, 3, 0, 3, 0, 0, 1.38,
    //   1.554, 879.815, 476.81, 3.16, 4, 0, 1, 757.177, 350.493, 30.205,
    //   30.28, 4, 11}} (jdr-sistemas): rk2 0 .. 5.608 ticked at 5.608, df2
    //   350.493 .. 360.415 typed 350.493, sn2 30.28 moves rk2 to 5.693775
    //   (record 155); answered, rk2 0 .. 5.694 ticked at 5.694, df2 350.495
    //   .. 360.415, the 350.493 held to 350.495 (rk2 then 5.6942906);
    // - {"jdr", 2, {0, 14.3972, 1, 187.014, 1, 11.99987, 2, 0, 1, 1, 3, 3,
    //   0, 1, -0.3, -0.3, 26.367, 347.4, 0.2, 0.845, 0, 1, 26.366, 347.122,
    //   2.179, 1.791, 0.2, 12}} (jdr-par): rk2 0 .. 0.901 ticked, df2 347.122
    //   .. 347.399, sn2 1.791 moves rk2 to 1.2436626; answered, rk2 0 ..
    //   1.244, df2 347.126 .. 347.399, the 347.122 held to 347.126;
    // - {"jdr", 2, {2, 1, 23.976, 143.856, 2, 12.55078, 0, 0, 1, 1, 3, 3, 1,
    //   0, 1.341, 1.34, 208.155, 143.856, 0, 11.602, 0, 1, 79.6, 67.563,
    //   37.639, 37.184, 4.8, 12}} (jdr-par): rk2 0 .. 12.999 ticked, df2
    //   67.563 .. 79.552, sn2 37.184 moves rk2 to 13.190731; answered, rk2 0
    //   .. 13.191, df2 67.564 .. 79.552, the 67.563 held to 67.564.
    {"jdr 4", "Prévio dá outros valores", "admitido: o raio máximo alargado ao registro que o passo das espessuras gravou",
     {"frmDiamPes.df1:", "frmDiamPes.df2:"},
     raioMaximoMarcado},
    {"jdr 2", "Prévio dá outros valores", "admitido: o raio máximo alargado ao registro que o passo das espessuras gravou",
     {"frmDiamPes.df1:", "frmDiamPes.df2:"},
     raioMaximoMarcado},
    // The rack and pinion (jdr 6) under the same rule, answered by "Pré&vio"
    // from the centre distance (ZARV_VOLTA=60, jdr-par): the radius box of
    // the first walk offers 0 .. 0 for the ticked wheel (no radius fits the
    // default root), the tick takes 0, and the root typed lies below the
    // lower limit a larger radius gives; the thickness step moves the ticked
    // radius to the largest its thickness and that root allow (at most the
    // full radius the rack and pinion's boxes cap it to) and keeps it in its
    // record. Answered,
    // the box's upper limit is that record, the tick takes it, and the root
    // box's lower limit rises above the root the button offers:
    // - {"jdr", 6, {14.75, 0, 36, 0, 26.83573, 0, 5, 1, 0, 75.61111, 2, 3,
    //   3, 1, 0.595, -0.595, -0.3, 1, 12.369, 0.744, 0, 0, 1, 1, 8.822,
    //   -0.556, 3.824, 0.001, 8, 57.359}}: df1 7.74 .. 9.821 typed 8.822, sn1
    //   3.824 moves rk1 to 0.664653 (record 154); answered, rk1 0 .. 0.665
    //   ticked at 0.665, df1 8.879 .. 9.821, the 8.822 held to 8.879;
    // - {"jdr", 6, {100, 1, 619, 0, 20, 2, 14.52657, 1, 2, 99.00003, 93, 0,
    //   0, 2, 0, 0, -0.3, -0.3, 185.392, -0.559, 0, 0, 0, 1, 185.391, -2.757,
    //   2.925, 1.521, 3, 49.544}}: the rack's root line -4.382 .. 0.559 typed
    //   -2.757, sn2 1.521 moves rk2 to 1.6577069 (record 155); answered, rk2
    //   0 .. 1.658 ticked at 1.658, the root line -0.753 .. 0.559, the -2.757
    //   held to -0.753 (AnsweredRackRootOfATickedRadiusIsHeldToItsBox).
    {"jdr 6", "Prévio dá outros valores", "admitido: o raio máximo alargado ao registro que o passo das espessuras gravou",
     {"frmDiamPes.df1:", "frmDiamPes.df2:"},
     raioMaximoMarcado},
    // The machining time's helix box serves two members, the workpiece and
    // the tool; each keeps its angle (13, 14), the tool its format (207), and
    // every OK writes the format of the member it took into record 7, which
    // the workpiece's box goes on to when it shows its previous value. A
    // workpiece typed in one format and a tool in another: the workpiece's
    // previous value is its angle in the tool's format and to that format's
    // digits ("0.211115" for 12.096 degrees typed of {"Tempo", 2, "diagonal,
    // disco", {1124, 1307, 1000, 1, 0, 12.096, 0, 2, 2.904034, 1, ...}}; its
    // "43.61022" for 43.61024, "45°00'00"" for 45.00001), and its "Pré&vio"
    // takes that text with the format of record 7. The box's rules as given
    // (record 7 written by both members, read by the workpiece's showing and
    // "Pré&vio"); how the two formats are kept apart is not settled.
    {"Tempo 2", "a caminhada por Prévio para em frmAngHelice.beta", "admitido: o prévio da peça no formato do registro 7, que os dois membros gravam"},
    // The tooth drawing: what a generation writes stays until another
    // generation writes it. One that cannot join wheel 1's fillet and
    // involute shows "O sistema não consegue desenhar esta geometria." and
    // stops there: the copy of wheel 1 to wheel 2, the centre distance, the
    // root form diameter, record 155 and the drawing's values stay those of
    // the generation before, and Save and Print, enabled first, stay so; the
    // sheet draws from the values in force. Gone back to the tip radius of
    // {"Des", 0, "Perfil I", {2000, 0.2, 1, 20, 2, 20, 2, 0, 1, 0.001,
    // 399.54, 399.49, 399.29, 0.04}} at 0.263 (which fails), the live sheet
    // prints the drawn tip 399.540 of the pass before, a walk forward and the
    // file reopened 0.000. A generation with the wheel's own flank angle
    // writes no root form diameter nor dedendum: gone back to the hob's angle
    // of {"Des", 1, "Perfil I", {2000, 2.989, 2, 45.00001, 0, 12, ...}} from 12
    // to 45, the wheel's own, those of the hob's generation stay.
    {"Des 0", "reaberto difere do vivo", "admitido: a geração que falha deixa o que a anterior escreveu", kCamposDaGeracaoDes},
    {"Des 0", "o vivo depois de voltar difere da caminhada adiante",
     "admitido: a geração que falha deixa o que a anterior escreveu", kCamposDaGeracaoDes},
    {"Des 1", "reaberto difere do vivo", "admitido: a geração que falha deixa o que a anterior escreveu", kCamposDaGeracaoDes},
    {"Des 1", "o vivo depois de voltar difere da caminhada adiante",
     "admitido: a geração que falha deixa o que a anterior escreveu", kCamposDaGeracaoDes},
    // A hob of its own flank angle: its generation carries wheel 1's
    // thickness to the generating circle from the base radius in force,
    // which a generation with the hob before leaves as the hob's module and
    // angle give it (the same circle, rounded otherwise in single): gone back
    // to the roots of {"Des", 1, "Perfil I", {1145, 3.783, 2, 45.00001, 1,
    // 21.50989, 0, 0, 1, 18.789, 4350.284, 4350.28, 4338.44, 0}}, the
    // generating thickness is 659.244019 live, 659.24408 forward and reopened.
    {"Des 1", "reaberto difere do vivo", "admitido: o raio de base em vigor da geração anterior com a ferramenta",
     kCamposEspessuraGeracaoDes},
    {"Des 1", "o vivo depois de voltar difere da caminhada adiante",
     "admitido: o raio de base em vigor da geração anterior com a ferramenta", kCamposEspessuraGeracaoDes},
};

class StepsGoneBack : public RoundTripGenerator {
protected:
    std::map<std::string, int> conhecidas_;

    // The row of the list above that knows a failure of case t (none: a
    // failure).
    static const VoltaConhecida* conhecida(const Roteiro& t, const std::string& oque, const std::string& detalhe)
    {
        for (const VoltaConhecida& k : kVoltasConhecidas)
            if (chaveDe(t).rfind(k.chave, 0) == 0 && oque.rfind(k.falha, 0) == 0 && soDosCampos(k, detalhe) &&
                (!k.so || k.so()))
                return &k;
        return nullptr;
    }

    // A failure of the case, unless the list above knows it (then counted).
    void falha(const Roteiro& t, const std::string& caso, const std::string& oque, const std::string& detalhe)
    {
        if (const VoltaConhecida* k = conhecida(t, oque, detalhe)) {
            ++conhecidas_[chaveDe(t) + ": " + k->falha];
            if (std::getenv("ZARV_VOLTA_MOSTRA"))  // the known ones shown too, for tracing
                std::cout << "conhecida: " << caso << ": " << oque << "\n" << detalhe << "\n";
            return;
        }
        ADD_FAILURE() << caso << ": " << oque << "\n" << detalhe;
    }

    // A box whose limits widen to the value in force (the tip radius, the
    // bearing eccentricity) keeps, gone back, the value of the pass before
    // beyond what a walk forward offers: the live box's limit is that value
    // itself. Where the runs hold only such values otherwise, no walk forward
    // gives the live run (its reopened file has been compared).
    static bool alargadaAoValorEmVigor(const Corrida& volta, const Corrida& adiante)
    {
        if (volta.valores.size() != adiante.valores.size() || volta.ofertas.size() != volta.valores.size() ||
            adiante.ofertas.size() != volta.valores.size())
            return false;
        for (std::size_t k = 0; k < volta.valores.size(); ++k) {
            const double v = volta.valores[k];
            const Oferta &viva = volta.ofertas[k], &seguinte = adiante.ofertas[k];
            if (v != adiante.valores[k] && !(v == viva.superior && v > seguinte.superior) &&
                !(v == viva.inferior && v < seguinte.inferior))
                return false;
        }
        return true;
    }

    // The tip radius in force, which no walk forward types. The radius box
    // offers up to the larger of the largest radius and the radius of its
    // record, the radius in force, and its "r. máx" takes that upper limit;
    // the "r. máx" ticks have no record, so a program that opened a file has
    // none, and its thickness step keeps the radius the file holds (one a
    // ticked thickness step of a pass before worked out, of more than the
    // three decimals a box takes) where a walk forward with the ticks typed
    // before the file was opened works it out again. So does the radius the
    // root box's OK lowered to the largest its root allows, which it records
    // (154, 155) over the radius the radius box took: the file keeps only
    // the radius in force, its radius box takes that one, and gone back to
    // the roots the opened program tests it where a walk forward tests the
    // radius typed (of {"cgc", 0, {0, 0, 3, 0, 1, 1, 4, 1192, 2000, ...}}
    // gone back to the module at 8.278, the root box lowers rk2 0.2 to
    // 0.19898249; opened and gone back to the roots at df2 16540.037, which
    // takes 0.2, rk2 stays 0.19898249 where a walk forward keeps 0.2). And
    // the opening puts a tick back only where the file's radius has more
    // decimals than the box takes: a ticked radius whose largest was 0 (or
    // one of three decimals) opens unticked, and a thickness changed after
    // leaves it where a walk forward, ticked, moves it (of {"cgc", 2, {0, 1,
    // 0, 2, 2, 0, 4, 495, 2, ...}} gone back to the helix at 21.0577, rk1
    // ticked at 0 and kept 0 by the thickness step; opened and gone back to
    // the thicknesses, rk1 stays 0 where a walk forward moves it to 0.5511).
    // Where the runs (values alike; `d` the walk forward to the live run)
    // differ only in the radius of a wheel and what the calculation works
    // out of it, the sheet printing it, and the live radius lies above what
    // the walk forward's box offered, or is such a radius of an opened file
    // (`aberto`), of more decimals than the box takes or ticked, no walk
    // forward gives the live run.
    static bool raioQueNenhumaCaminhadaDigita(const Corrida& volta, const Corrida& adiante, bool aberto,
                                              const std::vector<std::string>& d)
    {
        static const char* const kDoRaio[] = {"gPerfilRef.gRaioCrista", "gGeo.gAlturaCentroRaio",
                                              "gDadosDes.gValorTransversal", "gDadosProjeto[154]",
                                              "gDadosProjeto[155]", "a folha impressa"};
        if (volta.tela != adiante.tela || volta.nomes != adiante.nomes || volta.ofertas.size() != volta.nomes.size() ||
            volta.valores.size() != volta.nomes.size())
            return false;
        auto indice = [&](const std::string& nome) -> std::optional<std::size_t> {
            const auto k = std::find(volta.nomes.begin(), volta.nomes.end(), nome);
            if (k == volta.nomes.end())
                return std::nullopt;
            return static_cast<std::size_t>(k - volta.nomes.begin());
        };
        std::vector<std::pair<std::string, std::string>> raios;  // forward, live, as printed
        for (const std::string& l : d) {
            if (std::none_of(std::begin(kDoRaio), std::end(kDoRaio),
                             [&](const char* p) { return l.rfind(p, 0) == 0; }))
                return false;
            if (l.rfind("gPerfilRef.gRaioCrista", 0) != 0)
                continue;
            const std::size_t dois = l.find(": "), seta = l.find(" -> ");
            const std::string roda = l.substr(std::string("gPerfilRef.gRaioCrista").size(), 1);
            const auto rk = indice("frmRaiosCristas.rk" + roda), tique = indice("frmRaiosCristas.máximo rk" + roda);
            if (dois == std::string::npos || seta == std::string::npos || !rk || !tique)
                return false;
            const double antes = num::parseNumber(l.substr(dois + 2, seta - dois - 2));
            const double viva = num::parseNumber(l.substr(seta + 4));
            if (!std::isfinite(antes) || !std::isfinite(viva))
                return false;
            const bool alemDaCaixa = num::roundDecimals(viva, 3) > adiante.ofertas[*rk].superior;
            const bool doArquivo = aberto && (volta.valores[*tique] == 1 ||
                                              static_cast<float>(num::roundDecimals(viva, 3)) != static_cast<float>(viva));
            if (!alemDaCaixa && !doArquivo)
                return false;
            raios.emplace_back(num::formatMask(antes, "#0.000"), num::formatMask(viva, "#0.000"));
        }
        if (raios.empty())
            return false;
        // The sheets differ only where they print the radii.
        std::istringstream a(adiante.folha), v(volta.folha);
        for (std::string la, lv;;) {
            const bool temA = static_cast<bool>(std::getline(a, la)), temV = static_cast<bool>(std::getline(v, lv));
            if (temA != temV)
                return false;
            if (!temA)
                return true;
            if (la != lv && std::none_of(raios.begin(), raios.end(), [&](const auto& r) {
                    const std::string ta = "\"" + r.first + "\"", tv = "\"" + r.second + "\"";
                    return la.ends_with(ta) && lv.ends_with(tv) &&
                           la.substr(0, la.size() - ta.size()) == lv.substr(0, lv.size() - tv.size());
                }))
                return false;
        }
    }

    // The values a walk forward held otherwise than the live run, one a line
    // ("frmDiamPes.df2: live -> forward"); its whole list where the steps
    // took other values.
    static std::string seguradosDeOutroModo(const Roteiro& t, const Corrida& volta, const Corrida& adiante)
    {
        if (adiante.valores.size() != volta.valores.size() || adiante.nomes != volta.nomes ||
            volta.nomes.size() != volta.valores.size())
            return listaReplay(t, adiante.valores);
        std::ostringstream s;
        s.precision(10);
        for (std::size_t k = 0; k < volta.valores.size(); ++k)
            if (volta.valores[k] != adiante.valores[k])
                s << volta.nomes[k] << ": " << volta.valores[k] << " -> " << adiante.valores[k] << "\n";
        return s.str();
    }

    static std::vector<std::string> diferencasDaVolta(const Roteiro& t, const Corrida& a, const Corrida& b)
    {
        std::vector<std::string> d;
        for (std::string& l : diferencas(t, a, b))
            if (!voltaAdmitida(t, l.substr(0, l.find(':')), a.valores))
                d.push_back(std::move(l));
        return d;
    }

    // The step of the case that shows `janela` (past the end when none does).
    static std::size_t passoDaJanela(const Roteiro& t, const std::string& janela)
    {
        return static_cast<std::size_t>(
            std::find_if(t.passos.begin(), t.passos.end(), [&](const Passo& p) { return p.janela == janela; }) -
            t.passos.begin());
    }

    // The case of `roteiros` whose key is `chave`, or of option `opcao`
    // (their end when none is).
    static std::vector<Roteiro>::const_iterator roteiroDe(const std::vector<Roteiro>& roteiros,
                                                          const std::string& chave)
    {
        return std::find_if(roteiros.begin(), roteiros.end(), [&](const Roteiro& r) { return chaveDe(r) == chave; });
    }
    static std::vector<Roteiro>::const_iterator roteiroDaOpcao(const std::vector<Roteiro>& roteiros, int opcao)
    {
        return std::find_if(roteiros.begin(), roteiros.end(), [&](const Roteiro& r) { return r.opcao == opcao; });
    }

    // The random stream of a focused case: `anda` starts it anew, and the
    // steps gone back after draw from where the walk left it.
    std::mt19937_64 rng_{1};

    // The live run of case t typing `valores`: it must take them all.
    void anda(const Roteiro& t, const std::vector<double>& valores, Corrida& viva)
    {
        rng_.seed(1);
        viva = andaComoOGerador(t, rng_, &valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, valores) << listaReplay(t, viva.valores);
    }

    // The live run `viva` gone back to the step that shows `janela` (into
    // `passo`, where given), typing `novos` there: it must run to the end.
    void voltaA(const Roteiro& t, const Corrida& viva, const std::string& janela, const Valores& novos,
                Corrida& volta, std::size_t* passo = nullptr)
    {
        const auto p = passoDaJanela(t, janela);
        ASSERT_LT(p, t.passos.size()) << janela;
        if (passo)
            *passo = p;
        volta = voltaAoPasso(t, viva, p, rng_, &novos);
        ASSERT_TRUE(volta.parou.empty()) << janela << ": " << volta.parou;
    }

    // The live run of case t typing `valores`, gone back then to the step
    // that shows `janela` typing `novos` there.
    void andaEVolta(const Roteiro& t, const std::vector<double>& valores, const std::string& janela,
                    const Valores& novos, Corrida& viva, Corrida& volta, std::size_t* passo = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(anda(t, valores, viva));
        ASSERT_NO_FATAL_FAILURE(voltaA(t, viva, janela, novos, volta, passo));
    }

    // The file the run gone back (`volta`) writes, reopened in a clean
    // program, holds what the run holds; `caso` names the moves.
    void confereReaberta(const Roteiro& t, const Corrida& volta, const std::string& caso)
    {
        const Resultado r = reabre(t, &volta);
        ASSERT_TRUE(r.abriu) << caso << "\n" << r.motivo;
        EXPECT_EQ(diferencasDaVolta(t, volta, r.reaberta), std::vector<std::string>{}) << caso;
    }

    // A walk forward from a fresh program with the final values of the run
    // gone back (`volta`): it must take them all, as the run did.
    static void andaAdianteComo(const Roteiro& t, const Corrida& volta, Corrida& adiante)
    {
        std::mt19937_64 outro(1);
        adiante = andaComoOGerador(t, outro, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
        ASSERT_EQ(adiante.valores, volta.valores) << listaReplay(t, adiante.valores);
    }

    // The run gone back equals its file reopened in a clean program, then a
    // walk forward with its final values (kept in `adiante` for a test's own
    // checks); `caso` names the moves.
    void confereReabertaEAdiante(const Roteiro& t, const Corrida& volta, const std::string& caso,
                                 Corrida* adiante = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(confereReaberta(t, volta, caso));
        Corrida a;
        ASSERT_NO_FATAL_FAILURE(andaAdianteComo(t, volta, a)) << caso;
        EXPECT_EQ(diferencasDaVolta(t, a, volta), std::vector<std::string>{}) << caso;
        if (adiante)
            *adiante = std::move(a);
    }

    // As confereReabertaEAdiante, and the walk forward's steps show what the
    // live run's steps showed.
    void confereReabertaEMostras(const Roteiro& t, const Corrida& volta, const std::string& caso)
    {
        Corrida adiante;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(t, volta, caso, &adiante));
        EXPECT_EQ(diferencasMostradas(mostrasDosPassos(t, adiante.valores, adiante.inicios),
                                      mostrasDosPassos(t, volta.valores, volta.inicios),
                                      [&](const std::string& nome) { return mostraAdmitida(t, nome); }),
                  std::vector<std::string>{})
            << caso;
    }

    // The steps of the case's data box, in the program as the walk left it.
    static std::vector<std::size_t> passosDaCaixa(const Roteiro& t)
    {
        std::vector<std::size_t> p;
        for (std::size_t j = 0; j < t.passos.size(); ++j)
            if (passoDaCaixa(t, j))
                p.push_back(j);
        return p;
    }

    // The live run after going back (`volta`) against a walk forward with its
    // final values and against its reopened file `r`; `caso` names the moves.
    // A calculation that fails takes its error path: its message, no result
    // shown, Save and Print off (the common result window empties its rows,
    // the load capacity opens no result window). The results of the last
    // calculation that completed stay as they were, which nothing shows,
    // prints or saves then (the load capacity's required-life box takes them
    // as the calculation before the next one). Such a run (`r` none) offers
    // no sheet and no file: it must show the failure as the walk forward
    // does, and its steps opened again (`mostraViva`) what they show there.
    // `aberto`: the run went back in a program that opened the file before.
    void confere(const Roteiro& t, const Corrida& volta, const Resultado* r, const std::vector<Mostra>& mostraViva,
                 const std::string& caso, bool aberto = false)
    {
        if (r && !r->abriu) {
            falha(t, caso, "o arquivo salvo não abre", r->motivo);
            return;
        }
        if (r) {
            const std::vector<std::string> dr = diferencasDaVolta(t, volta, r->reaberta);
            if (!dr.empty())
                falha(t, caso, "reaberto difere do vivo", junta(dr));
        }
        std::mt19937_64 rng(1);
        const Corrida adiante = andaComoOGerador(t, rng, &volta.valores);
        if (!adiante.parou.empty()) {
            falha(t, caso, "a caminhada adiante com os valores finais para", adiante.parou);
            return;
        }
        if (adiante.valores != volta.valores) {
            if (alargadaAoValorEmVigor(volta, adiante))
                ++conhecidas_[chaveDe(t) + ": caixa alargada ao valor em vigor"];
            else
                falha(t, caso, "a caminhada adiante segura os valores de outro modo",
                      seguradosDeOutroModo(t, volta, adiante));
            return;
        }
        if (volta.semResultado && adiante.tela != volta.tela)
            falha(t, caso, "o vivo depois de voltar difere da caminhada adiante",
                  "a janela de resultado:\n" + adiante.tela + "  ->\n" + volta.tela);
        if (!volta.semResultado) {
            const std::vector<std::string> d = diferencasDaVolta(t, adiante, volta);
            if (!d.empty() && raioQueNenhumaCaminhadaDigita(volta, adiante, aberto, d)) {
                ++conhecidas_[chaveDe(t) + ": raio em vigor que nenhuma caminhada adiante digita"];
                if (std::getenv("ZARV_VOLTA_MOSTRA"))
                    std::cout << "raio em vigor: " << caso << "\n" << junta(d) << "\n";
            } else if (!d.empty())
                falha(t, caso, "o vivo depois de voltar difere da caminhada adiante", junta(d));
        }
        const std::vector<std::string> m =
            diferencasMostradas(mostrasDosPassos(t, adiante.valores, adiante.inicios), mostraViva,
                                [&](const std::string& nome) { return mostraAdmitida(t, nome); });
        if (!m.empty())
            falha(t, caso,
                  "um passo reaberto depois de voltar mostra outros limites, sugestão ou prévio que na caminhada "
                  "adiante",
                  junta(m));
    }

    // The run `viva` answered again from step `passo` on by "Pré&vio" must
    // be the run `viva`. Whether it was: where it was not, the program holds
    // the answered run, not `viva`.
    bool confereOPrevio(const Roteiro& t, const Corrida& viva, std::size_t passo)
    {
        const Corrida p = respondePorPrevio(t, viva, passo);
        const std::string caso = chaveDe(t) + " " + listaReplay(t, viva.valores) + "\n  respondido por Prévio do passo " +
                                 std::to_string(passo + 1) + " (" + t.passos[passo].janela + ")";
        if (!p.parou.empty()) {
            // Named by the field where it stops.
            falha(t, caso, "a caminhada por Prévio para em " + p.parou.substr(0, p.parou.find(':')), p.parou);
            return false;
        }
        if (p.valores != viva.valores) {
            // One line a value answered otherwise ("frmDiamPes.df2: typed ->
            // answered"); the whole list where the steps took other values.
            std::string d;
            if (p.valores.size() == viva.valores.size() && p.nomes.size() == p.valores.size()) {
                std::ostringstream s;
                s.precision(10);
                for (std::size_t k = 0; k < p.valores.size(); ++k)
                    if (p.valores[k] != viva.valores[k])
                        s << p.nomes[k] << ": " << viva.valores[k] << " -> " << p.valores[k] << "\n";
                d = s.str();
            } else
                d = listaReplay(t, p.valores);
            falha(t, caso, "Prévio dá outros valores que os digitados", d);
            return false;
        }
        const std::vector<std::string> d = diferencasDaVolta(t, viva, p);
        if (!d.empty()) {
            falha(t, caso, "a caminhada por Prévio difere da primeira", junta(d));
            return false;
        }
        return true;
    }

    // Whether the complete geometry of the run in hand fails, its last step
    // gone back to values it cannot calculate. The window then shows its
    // message, no result, and turns Save and Print off; the geometry's exits
    // keep the values of the runs before, so the live run holds the results
    // of the pass before where a walk forward holds none: what nothing shows,
    // prints or saves. The walks themselves go on there (the round trips
    // compare the files of such walks). So do the gear trains of one pair
    // and the epicyclic train, whose quality step ends in the pair's
    // geometry as "cgc"'s does: a chamfer of a tooth pointed at its tip
    // ({"jdr", 2, {2, 1, 23.976, 143.856, ...}}: z 6, dNa1 208.155 of da1
    // 208.16) cannot be calculated, and the usable tip reached of the pass
    // before (208.085) stays where a walk forward and the file hold none.
    static constexpr const char* kGeometriaFalha = "a geometria do par falha, Salvar desligado";
    static bool geometriaFalha(const Roteiro& t)
    {
        const bool doPar =
            t.modulo == "cgc" || (t.modulo == "jdr" && (gDadosJogo.gTipoTrem == 2 || gDadosJogo.gTipoTrem == 4));
        return doPar && dialogs::provisional([] {
                   return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida;
               }) != SaidaGeometria::Completa;
    }

    void voltaAosPassos(const std::vector<Roteiro>& roteiros, uint64_t sementes)
    {
        // semResultado: the cases whose calculation failed (no sheet, no file).
        std::map<std::string, int> casos, paradas, semResultado;
        sementes = casosLocais(sementes);
        for (const Roteiro& t : roteiros) {
            if (!opcaoEscolhida(t))
                continue;
            const std::string chave = chaveDe(t);
            for (uint64_t semente = 1; semente <= sementes; ++semente) {
                std::mt19937_64 rng(semente * 6007 + static_cast<uint64_t>(t.opcao));
                const Corrida viva = andaComoOGerador(t, rng, nullptr);
                if (!viva.parou.empty())
                    continue;
                const std::vector<std::size_t> caixa = passosDaCaixa(t);
                ASSERT_FALSE(caixa.empty()) << chave << ": nenhum passo da caixa de dados";
                // A run answered otherwise by "Pré&vio" (counted or failed
                // above) is walked again, so that the moves below go back
                // from the run `viva` they compare with.
                if (!confereOPrevio(t, viva, caixa.front())) {
                    std::mt19937_64 outro(1);
                    const Corrida denovo = andaComoOGerador(t, outro, &viva.valores);
                    ASSERT_TRUE(denovo.parou.empty() && denovo.valores == viva.valores)
                        << chave << " " << listaReplay(t, viva.valores) << ": a caminhada de novo " << denovo.parou;
                }
                // Each case goes back to another step, in turn; the opened
                // file to the step half the box further on.
                const std::size_t k1 = caixa[(semente - 1) % caixa.size()];
                const std::size_t k2 = caixa[(semente - 1 + caixa.size() / 2) % caixa.size()];
                const std::string de = chave + " " + listaReplay(t, viva.valores);
                const Corrida volta = voltaAoPasso(t, viva, k1, rng);
                const std::string caso1 = de + "\n  voltou ao passo " + std::to_string(k1 + 1) + " (" +
                                          t.passos[k1].janela + "): " + listaReplay(t, volta.valores);
                if (!volta.parou.empty()) {
                    ++paradas[chave + ": " + volta.parou.substr(0, volta.parou.find(':'))];
                    continue;
                }
                if (geometriaFalha(t)) {
                    ++paradas[chave + ": " + kGeometriaFalha];
                    continue;
                }
                ++casos[chave];
                if (volta.semResultado) {
                    ++semResultado[chave];
                    confere(t, volta, nullptr, mostrasDosPassos(t, volta.valores, volta.inicios), caso1);
                    continue;
                }
                const Resultado r = reabre(t, &volta);
                if (!r.abriu) {
                    confere(t, volta, &r, r.mostraViva, caso1);
                    continue;
                }
                // The file opened: back to another step, saved again.
                const Corrida volta2 = voltaAoPasso(t, volta, k2, rng);
                const std::string caso2 = caso1 + "\n  aberto, voltou ao passo " + std::to_string(k2 + 1) + " (" +
                                          t.passos[k2].janela + "): " + listaReplay(t, volta2.valores);
                std::optional<Resultado> r2;
                std::vector<Mostra> mostra2;
                if (!volta2.parou.empty())
                    ++paradas[chave + " (aberto): " + volta2.parou.substr(0, volta2.parou.find(':'))];
                else if (geometriaFalha(t))
                    ++paradas[chave + " (aberto): " + kGeometriaFalha];
                else if (volta2.semResultado) {
                    ++semResultado[chave + " (aberto)"];
                    mostra2 = mostrasDosPassos(t, volta2.valores, volta2.inicios);
                } else {
                    r2 = reabre(t, &volta2);
                    mostra2 = r2->mostraViva;
                }
                confere(t, volta, &r, r.mostraViva, caso1);
                if (r2 || volta2.semResultado)
                    confere(t, volta2, r2 ? &*r2 : nullptr, mostra2, caso2, true);
            }
        }
        for (const auto& [k, n] : casos)
            std::cout << "casos " << k << ": " << n << "\n";
        for (const auto& [k, n] : paradas)
            std::cout << "parados " << k << ": " << n << "\n";
        for (const auto& [k, n] : semResultado)
            std::cout << "sem resultado " << k << ": " << n << "\n";
        for (const auto& [k, n] : conhecidas_)
            std::cout << "conhecidas " << k << ": " << n << "\n";
    }
};

} // namespace

namespace {

// ZARV_VOLTA=n runs n cases of each option of a module locally.
uint64_t casosDaVolta(uint64_t padrao)
{
    const char* v = std::getenv("ZARV_VOLTA");
    return v ? std::strtoull(v, nullptr, 10) : casosDaAmostra(padrao);
}

} // namespace

TEST_F(StepsGoneBack, CgcGoneBackEqualsAWalkForward) { voltaAosPassos(roteirosCGC(), casosDaVolta(6)); }

// Every other module the same way, a case or two of each option (the
// complete geometry by its functions above).
TEST_F(StepsGoneBack, EveryOtherModuleGoneBackEqualsAWalkForward)
{
    const char* so = std::getenv("ZARV_VOLTA_FAMILIA");
    for (const Familia& f : kFamilias) {
        if (std::string(f.nome) == "cgc" || (so && std::string(so) != f.nome))
            continue;
        const auto inicio = std::chrono::steady_clock::now();
        voltaAosPassos(f.roteiros(), casosDaVolta(2));
        std::cout << f.nome << ": "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() << " s\n";
    }
}

namespace {

// The value a sheet prints in the "Comum" column on the row of a notation
// ("fB"): the text at x 141 on the notation's line; empty when none.
std::string valorNaFolha(const std::string& folha, const std::string& notacao)
{
    const std::string marca = "\"" + notacao + "\"";
    std::istringstream s(folha);
    std::string linha, y;
    while (std::getline(s, linha)) {
        std::istringstream l(linha);
        std::string op, x, yy;
        l >> op >> x >> yy;
        if (op != "text")
            continue;
        if (y.empty() && x == "80.00" && linha.ends_with(marca))
            y = yy;
        else if (!y.empty() && yy == y && x == "141.00")
            return linha.substr(linha.find('"'));
    }
    return {};
}

} // namespace

// A suggestion lies within the limits its dialog shows: every module's step
// scripts walked as the generator walks them, and each value whose dialog
// offers a suggestion ("&Assistente") checked against the limits the same
// dialog shows for that field, both as the shown texts round them. A field
// found outside is reported once, with the values typed before it in its
// first case, unless it stands in kSugestoesForaConhecidas.
// Its own suite, so CTest runs it beside the round trips.
class SuggestionsWithinLimits : public RoundTripGenerator {};

TEST_F(SuggestionsWithinLimits, EverySuggestionLiesWithinItsShownLimits)
{
    const uint64_t sementes = casosLocais(12);
    std::map<std::string, int> fora;
    for (const Familia& f : kFamilias) {
        for (const Roteiro& t : f.roteiros()) {
            if (!opcaoEscolhida(t))
                continue;
            for (uint64_t semente = 1; semente <= sementes; ++semente) {
                std::mt19937_64 rng(semente * 7919 + static_cast<uint64_t>(t.opcao));
                const Corrida c = andaComoOGerador(t, rng, nullptr);
                for (std::size_t k = 0; k < c.ofertas.size(); ++k) {
                    const Oferta& o = c.ofertas[k];
                    if (!o.sugestao || (o.inferior <= *o.sugestao && *o.sugestao <= o.superior))
                        continue;
                    const std::string chave = chaveDe(t) + ": " + c.nomes[k];
                    if (sugestaoForaConhecida(chaveDe(t), c.nomes[k], semente) || fora[chave]++ > 0)
                        continue;
                    std::ostringstream antes;
                    antes.precision(10);
                    for (std::size_t i = 0; i < k; ++i)
                        antes << (i ? ", " : "") << c.nomes[i] << " = " << c.valores[i];
                    ADD_FAILURE() << chave << " (semente " << semente << ") sugere " << *o.sugestao << " fora de "
                                  << o.inferior << " .. " << o.superior << "\n  depois de " << antes.str();
                }
            }
        }
    }
}

// The complete geometry proposes the bearing eccentricity fB from d1 and the
// quality: going back to the teeth (z1 at the upper limit its box shows), the
// module (24, held within its box) or the helix (45 degrees) changes d1, and
// the sheet printed after must show the fB a walk forward with those values
// shows (once it kept the first pass's).
TEST_F(StepsGoneBack, TeethModuleOrHelixGoneBackToRecomputeTheBearingEccentricity)
{
    for (const Roteiro& t : roteirosCGC()) {
        int comparados = 0;
        for (uint64_t semente = 1; semente <= 6 && comparados < 3; ++semente) {
            for (const std::string janela : {"frmZ", "frmmodnorm", "frmAngHelice"}) {
                std::mt19937_64 rng(semente);
                const Corrida viva = andaComoOGerador(t, rng, nullptr);
                if (!viva.parou.empty())
                    break;
                const auto passo = static_cast<std::size_t>(
                    std::find_if(t.passos.begin(), t.passos.end(), [&](const Passo& p) { return p.janela == janela; }) -
                    t.passos.begin());
                ASSERT_LT(passo, t.passos.size()) << janela;
                const std::size_t de = viva.inicios[passo];
                const Valores novos = janela == "frmZ"         ? Valores{2000, viva.valores[de + 1]}
                                      : janela == "frmmodnorm" ? Valores{24}
                                                               : Valores{0, 45, 0};
                const Corrida volta = voltaAoPasso(t, viva, passo, rng, &novos);
                if (!volta.parou.empty())
                    continue;
                std::mt19937_64 outro(1);
                const Corrida adiante = andaComoOGerador(t, outro, &volta.valores);
                ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
                if (adiante.valores != volta.valores)
                    continue;  // another box holds a value otherwise (counted by the generator)
                const std::string caso = chaveDe(t) + " " + listaReplay(t, viva.valores) + "\n  voltou a " + janela +
                                         ": " + listaReplay(t, volta.valores);
                const std::string fB = valorNaFolha(volta.folha, "fB");
                EXPECT_FALSE(fB.empty()) << caso;
                EXPECT_EQ(fB, valorNaFolha(adiante.folha, "fB")) << caso;
                ++comparados;
            }
        }
        EXPECT_GT(comparados, 0) << chaveDe(t) << ": nenhuma volta chegou ao fim";
    }
}

// The service backlash follows the thickness tolerance series, which the
// grade proposes: going back to the grade (from 5 or below to 12, or from
// above to 3) the sheet printed after must show the series and the backlash
// lines a walk forward with those values shows (once the series the first
// pass's grade proposed stayed, as if chosen).
TEST_F(StepsGoneBack, QualityGoneBackToProposeItsOwnToleranceSeries)
{
    for (const Roteiro& t : roteirosCGC()) {
        int comparados = 0;
        for (uint64_t semente = 1; semente <= 8 && comparados < 2; ++semente) {
            std::mt19937_64 rng(semente);
            const Corrida viva = andaComoOGerador(t, rng, nullptr);
            if (!viva.parou.empty())
                continue;
            const auto passo = static_cast<std::size_t>(
                std::find_if(t.passos.begin(), t.passos.end(), [](const Passo& p) { return p.janela == "frmQualidade"; }) -
                t.passos.begin());
            ASSERT_LT(passo, t.passos.size());
            const Valores novos{viva.valores[viva.inicios[passo]] <= 5 ? 12.0 : 3.0};
            const Corrida volta = voltaAoPasso(t, viva, passo, rng, &novos);
            if (!volta.parou.empty())
                continue;
            const int serie1 = gDadosTol.gClasseTolerancia1, serie2 = gDadosTol.gClasseTolerancia2;
            std::mt19937_64 outro(1);
            const Corrida adiante = andaComoOGerador(t, outro, &volta.valores);
            ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
            ASSERT_EQ(adiante.valores, volta.valores);
            const std::string caso = chaveDe(t) + " " + listaReplay(t, viva.valores) + "\n  voltou à qualidade: " +
                                     listaReplay(t, volta.valores);
            for (const char* notacao : {"jn s", "jn i"}) {
                const std::string jn = valorNaFolha(volta.folha, notacao);
                EXPECT_FALSE(jn.empty()) << caso << "\n  " << notacao;
                EXPECT_EQ(jn, valorNaFolha(adiante.folha, notacao)) << caso << "\n  " << notacao;
            }
            EXPECT_EQ(serie1, gDadosTol.gClasseTolerancia1) << caso;
            EXPECT_EQ(serie2, gDadosTol.gClasseTolerancia2) << caso;
            ++comparados;
        }
        EXPECT_GT(comparados, 0) << chaveDe(t) << ": nenhuma volta chegou ao fim";
    }
}

// The parallel protuberance bounds the tooth by one of its cases: gone back
// to the protuberance height (0.082 to 0, z 200, mn 0.2), the curves fit none
// of them, and the live run printed the tooth of the case of the pass before
// where a walk forward with the same values and the file fail the drawing.
TEST_F(StepsGoneBack, ParallelProtuberanceGoneBackKeepsNoCaseOfThePassBefore)
{
    const std::vector<Roteiro> inv = roteirosInv();
    const auto t = roteiroDaOpcao(inv, 12);
    ASSERT_NE(t, inv.end());
    const std::vector<double> valores{200, 0.2, 1, 20, 2, 0, 0, 0.74, 0.314, 0.137, 0.216, 2, 20.000002830668969,
                                      0.009, 0.082, 0, 15.000007245643603, 0.167, 0.006};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAltProtub", Valores{0}, viva, volta));
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(volta.folha.substr(0, 200), adiante.folha.substr(0, 200));
    EXPECT_EQ(volta.tela, adiante.tela);
}

// The tip radius of a pass before widens the radius box only while the root
// box that follows keeps the limits the largest radius gives it: gone back
// to the module (32 to 1), the radius 48.031 of the pass before no longer
// cuts any root up to the box's limit; kept, it raised the root box's limit
// to 5.094, the root step then lowered it to the root typed, and the file
// so written was refused ("o registro 22 ("5.094") deve estar entre 1.487 e
// 4.563"); a walk forward offers 1.517 at most. A radius the thickness
// step's "r. máx" worked out (2.0378) the box shows and takes to three
// decimals: typed as shown (2.038) after going back to the radii, its file
// was refused ("o registro 20 ("2.038") deve estar entre 0.000 e 0.000");
// there a walk forward, without that record, offers 0. Gone back to the
// helix (45.00013 to 29.36997), the radius 13.006 of the pass before still
// widens wheel 2's box (its largest now 12.602), and the root step lowered
// it to the largest that cuts the roots, 12.602081: that file was refused
// ("o registro 21 ("12.602081") deve estar entre 0.000 e 12.602"). The run
// gone back writes a file that opens as it ran.
TEST_F(StepsGoneBack, TipRadiusOfAPassBeforeGoneBackWritesAFileThatOpens)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        const char* janela;
        Valores novos;
        bool comoAdiante;  // the walk forward with the final values holds them
    };
    const Caso casos[] = {
        {1,
         {0, 0, 3, 3, 0, 0, 4, 3, 750, 2, 32.75626, 32, 0, 0, 1, 0.48, 0.566, -0.3, 133.81, 23980.691, 48.031, 0, 0,
          0, 129.986, 23955.047, 70.1, 50.195, 6.4, 3},
         "frmmodnorm",
         {1},
         true},
        {3,
         {0, 0, 0, 3, 1, 1, 4, 2000, 2000, 0, 45, 12, 0, 0, 0, 1, 0.573, 0.715, 24007.77, 24012.359, 0, 0.298, 1, 1,
          23974.039, 23975.447, 10.05, 14.461, 2.4, 12},
         "frmRaiosCristas",
         {2.038, 0, 0, 1},
         false},
        {0,
         {0, 2, 0, 3, 0, 1, 4, 1352, 608, 0, 12, 14.615, 1, 45.00013, 0, 3, 3, 0.105, 2.394, 28031.717, 12724.255, 0,
          13.006, 1, 0, 27953.029, 12647.271, 37.596, 45.597, 2.9, 7},
         "frmAngHelice",
         {2, 29.36997},
         false},
    };
    const std::vector<Roteiro> cgc = roteirosCGC();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(cgc, c.opcao);
        ASSERT_NE(t, cgc.end());
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, c.janela, c.novos, viva, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
        if (!c.comoAdiante)
            continue;
        std::mt19937_64 outro(1);
        const Corrida adiante = andaComoOGerador(*t, outro, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << caso << "\n" << adiante.parou;
        EXPECT_EQ(adiante.valores, volta.valores) << caso << "\n" << listaReplay(*t, adiante.valores);
    }
}

// A tool tip radius of 0 (wheel 2's; record 155 "0") the calculation's
// fillet takes as 0.001 and leaves so: gone back to the quality (4 to 12),
// the second calculation once started from that 0.001 and worked wheel 2's
// radius centre height as 10.2255 and the chamfer diameter of wheel 1 as
// 98.584, where a walk forward with the same values and the file reopened
// start from the record's 0 (10.2265, 98.581).
TEST_F(StepsGoneBack, ToolTipRadiusOfZeroCalculatedTwiceGivesTheFiguresOfOnce)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 1);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0,      2,      0,      0,      0, 0, 4, 4,      3,      0,
                                      20,     15.51,  2,      0,      0, 1.53, 0.681, 0.493, 107.047, 83.85,
                                      3.805,  0,      1,      0,      47.723, 26.077, 33.056, 32.933, 471.423, 3};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const float h2 = gGeo.gAlturaCentroRaio2;
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmQualidade", Valores{12}, volta));
    EXPECT_EQ(gDadosProjeto[155], "0");
    EXPECT_EQ(gGeo.gAlturaCentroRaio2, h2) << "the quality does not move the radius centre";
    EXPECT_EQ(num::formatMask(h2, "0.0000"), "10.2265");
    const std::string caso = listaReplay(*t, volta.valores);
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
}

// A tool tip radius of 0 typed: the calculation's fillet leaves it as
// 0.001, and a step gone back to through the data box starts from the 0 its
// record keeps, as a walk forward (no fillet before those steps) does. Gone
// back to the thicknesses (37.015 to 39.199, 0.349 to -2), wheel 2 of 8
// teeth with rk2 0: the thickness step's OK once recorded the 0.001 in force
// ("0.001" in record 155), the calculation after started its fillet from it,
// and the chamfer start of wheel 1 printed 33993.688 where a walk forward
// prints 33993.703. Gone back to the roots, the root step's OK records the
// 0 of wheel 1 (the radii the radius box took are put back), as forward.
TEST_F(StepsGoneBack, ToolTipRadiusOfZeroGoneBackStartsFromTheRadiusRecorded)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        const char* janela;
        Valores novos;
        std::size_t registro;
        const char* chanfro1;  // dNk1 as the sheet prints it
    };
    const Caso casos[] = {
        {2,
         {0, 2, 2, 0, 0, 1, 4, 2000, 8, 2, 30.84644, 12, 1, 45.00013, 1, 17038.445, 1.196, 0.645, 34005.828,
          114.391, 2.4, 0, 0, 0, 33948.199, 70.826, 37.015, 0.349, 2.4, 9},
         "frmEspessuras",
         {39.199, -2},
         155,
         "33993.703"},
        {3,
         {0, 2, 0, 0, 1, 1, 4, 4, 3, 1, 11.99987, 70, 2, 0, 0, 11, -0.3, 0.21, 309.26, 290.499, 0, 0, 0, 0, 151.743,
          254.106, 124.603, 125.304, 614.885, 12},
         "frmDiamPes",
         {230.775, 12.319},
         154,
         nullptr},
    };
    const std::vector<Roteiro> cgc = roteirosCGC();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(cgc, c.opcao);
        ASSERT_NE(t, cgc.end());
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, c.janela, c.novos, viva, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        EXPECT_EQ(gDadosProjeto[c.registro], "0") << caso;
        if (c.chanfro1) {
            EXPECT_EQ(num::formatMask(gGeo.gDiamChanfro1, "####0.000"), c.chanfro1) << caso;
        }
        Corrida adiante;
        ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
        EXPECT_EQ(gDadosProjeto[c.registro], "0") << caso;
        EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
    }
}

// Every step reads one reference radius. Wheel 2 of 1291 teeth, module 0.2,
// helix 41.03656 degrees: its reference diameter is 342.308289 in single
// precision (1291 · 0.2 / cos β, the product in double); the tooth-height
// step once worked it with the product in single, 342.308319. Gone back to
// the helix ("r. máx" of wheel 2 ticked), opened, gone back to the
// thicknesses: the live thickness step ticked the radius for sn2 0.115 from
// the calculation's diameter, 0.3114806, the opening's replay of the steps
// from the tooth-height step's, 0.3114438, and, its tick not put back, the
// file written was refused ("o registro 21 ("0.3114806") deve estar entre
// 0.000 e 0.191").
TEST_F(StepsGoneBack, TickedRadiusOfAThinToothOfAWideWheelWritesAFileThatOpens)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 3);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0, 0,     0,     2,      0,       0,     1,     344, 1291,   0,
                                      45, 0.2,  0,     45,     0,       1,     0.328, 0.053, 97.35, 365.033,
                                      0.181, 0, 0,     1,      97.142,  364.827, -0.081, 0.114, 0.889, 5};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAngHelice", Valores{0, 41.03656, 0}, viva, volta));
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1);
    EXPECT_EQ(num::formatMask(2 * gGeo.gRaioRef2, "0.000000"), "342.308289");
    const Resultado aberto = reabre(*t, &volta);
    ASSERT_TRUE(aberto.abriu) << listaReplay(*t, volta.valores) << "\n" << aberto.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1) << "the radius of the file is the one the tick gives";
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmEspessuras", Valores{0.239, 0.115}, volta2));
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "0.0000000"), "0.3114806");
    const std::string caso = listaReplay(*t, volta2.valores);
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
}

// The "r. máx" ticks have no record. A file whose radius is exactly the one
// the tick gives for its thicknesses (4.3637056, worked out by a ticked
// thickness step for the thicker tooth) opens with the tick back, so gone
// back to the thicknesses (89.652 to 86.952) its thickness step works out the
// radius for the thinner tooth, 6.2917032, as a walk forward with the tick
// typed does (it once kept 4.364 there, the radius of the file); the file
// saved then opens as it ran.
TEST_F(StepsGoneBack, AnOpenedFileGoneBackToTheThicknessesWorksItsTickedRadiusAsForward)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 2);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0, 0, 0, 2, 2, 0, 1, 540, 1174, 2, 20, 20, 2, 15.88019, 0, 17937.447,
                                      1.217, 1.606, 11437.209, 24555.889, 0, 0.063, 1, 0, 11319.005, 24437.686,
                                      89.652, 57.321, 4, 3};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_EQ(gPerfilRef.gRaioCristaMax1, -1);
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), "4.364");
    const Resultado aberto = reabre(*t, &viva);
    ASSERT_TRUE(aberto.abriu) << aberto.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax1, -1) << "the radius of the file is the one the tick gives";
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", Valores{86.952, 59.233}, volta));
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), "6.292");
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));

    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), "6.292");
    EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
}

// The root box tests the tip radius the radius box took: gone back to the
// roots of a pair whose wheel 2 took the largest radius ("r. máx", 0 typed),
// the radius the thickness step moved for that tick stayed in force, and
// the root box of wheel 2 showed 398.915 .. 399.091 where a walk forward
// with the same values shows 399.091 .. 399.091 (398.977 typed there was
// taken live, held at 399.091 forward).
TEST_F(StepsGoneBack, RootsGoneBackTestTheRadiusTheRadiusBoxTook)
{
    const std::vector<Roteiro> cgc = roteirosCGCPorSistema();
    ASSERT_EQ(cgc.size(), 5u);
    const Roteiro& t = cgc[0];
    const std::vector<double> valores{0, 0, 2, 0, 0, 1, 4, 725, 2000, 0, 36.6494, 0.2, 2, -0.00002, 1, 3, -2.269,
                                      -0.3, 0.108, 146.08, 399.092, 0, 0, 0, 1, 145.702, 399.091, 1.151, -0.305, 10,
                                      12};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores);
    const auto passo = static_cast<std::size_t>(
        std::find_if(t.passos.begin(), t.passos.end(), [](const Passo& p) { return p.janela == "frmDiamPes"; }) -
        t.passos.begin());
    ASSERT_LT(passo, t.passos.size());
    const Valores novos{145.702, 398.977};
    const Corrida volta = voltaAoPasso(t, viva, passo, rng, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    const std::size_t df2 = volta.inicios[passo] + 1;
    EXPECT_EQ(num::formatMask(volta.ofertas[df2].inferior, "0.000"), "399.091");
    EXPECT_EQ(num::formatMask(volta.valores[df2], "0.000"), "399.091");
    std::mt19937_64 outro(1);
    const Corrida adiante = andaComoOGerador(t, outro, &volta.valores);
    ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
    ASSERT_EQ(adiante.valores, volta.valores) << listaReplay(t, adiante.valores);
    EXPECT_EQ(adiante.ofertas[df2].inferior, volta.ofertas[df2].inferior);
    EXPECT_EQ(diferencasDaVolta(t, adiante, volta), std::vector<std::string>{});
}

// "r. máx" of the radius box ticked, gone back to the module (0.2 or 1.575
// to 12), saved, opened, and gone back to the roots: the tick has no record,
// and the opened run kept the radius the thickness step had moved it to
// (rk1 13.2883673 for sn1 6.245); the root box showed its limits for it, the
// root step lowered it to the largest for the root typed (11.2531376), and
// the thickness step, its tick lost, left it there. That file was refused
// ("o registro 22 ("23701.71") deve estar entre 23649.783 e 23699.084").
// The opening puts the tick back where the radius is exactly the one it
// gives: the run opened goes on as before the save, and its file opens.
TEST_F(StepsGoneBack, RMaxTickedOpenedAndGoneBackToTheRootsWritesAFileThatOpens)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        Valores modulo, raizes;
    };
    const Caso casos[] = {
        {0,
         {1, 0, 0, 3, 1, 1, 1, 1823, 2, 20, 0.2, 0, 22.78949, 0, -1, -0.985, -2.259, 0.231, 0.219, 395.171, -0.44, 0,
          0, 1, 0, 394.985, -0.534, 0.171, -0.09, 10, 5},
         {12},
         {23701.711, -32.077}},
        {1,
         {0, 2, 0, 3, 2, 1, 4, 2000, 1999, 0, 12, 1.575, 2, 0, 1, 0.516, 1.884, 2.264, 3157.28, 3148.421, 0.228, 0.799,
          1, 0, 3144.262, 3141.958, 1.86, 2.223, 0.3, 5},
         {12},
         {23960.128, 23938.721}},
    };
    const std::vector<Roteiro> cgc = roteirosCGC();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(cgc, c.opcao);
        ASSERT_NE(t, cgc.end());
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, "frmmodnorm", c.modulo, viva, volta));
        const Resultado aberto = reabre(*t, &volta);
        ASSERT_TRUE(aberto.abriu) << listaReplay(*t, volta.valores) << "\n" << aberto.motivo;
        Corrida volta2;
        ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", c.raizes, volta2));
        const std::string caso = listaReplay(*t, volta2.valores);
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
    }
}

// A variator pair opened and gone back to the thicknesses goes on as a walk
// forward with the same values, and its file opens as it ran:
// - wheel 1's tip radius typed 0 (record 154 "0"): the opening's geometry
//   works it as 0.001 and leaves it so; the thickness step's OK once wrote
//   that 0.001 into record 154 and the calculation after it started its
//   fillet from it (gValorTransversal1 2.15427 where a walk forward has
//   2.15541);
// - wheel 2's "r. máx" ticked: the file's radius is the one the tick gave for
//   its thicknesses (2.0732179 for sn2 7.398), so the opening puts the tick
//   back and the thickness step gone back to (sn2 7.673) works it out again,
//   1.903, as a walk forward does; the opened run once kept 2.073 and printed
//   a chamfer start of 311.731 for 311.647.
TEST_F(StepsGoneBack, AVariatorOpenedAndGoneBackToTheThicknessesWorksItsRadiiAsForward)
{
    struct Caso {
        const char* variante;
        std::vector<double> valores;
        Valores novos;
        const char* rk1;  // in force after the run; null: not compared
        const char* rk2;
        const char* registro154;
    };
    const Caso casos[] = {
        {"variador 1x2",
         {4, 0, 10, 20, 4.834, 0, 12, 0, 45, 234.015, 2, 1, 1, 2, 0, 0, 0, 1, 1.891, 1.766, 250.66, 251.142, 0, 0.149, 0,
          0, 212.688, 206.056, 7.441, 7.94, 39.749, 6},
         {7.941, 7.833},
         nullptr,  // the calculation after the step leaves its 0.001 in force
         "0.149",
         "0"},
        {"variador 1x3",
         {4, 0, 10, 20, 4.834, 0, 12, 2, 0, 234.015, 2, 8, 1, 1, 0, 0, 2, 0, 2.062, 0.349, 327.924, 159.145, 0.645, 1, 0,
          1, 305.511, 138.677, 7.18, 7.398, 1, 6},
         {6.833, 7.673},
         "0.645",
         "1.903",
         "0.645"},
    };
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    for (const Caso& c : casos) {
        const auto t = std::find_if(jdr.begin(), jdr.end(), [&](const Roteiro& r) { return r.variante == c.variante; });
        ASSERT_NE(t, jdr.end()) << c.variante;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, viva)) << c.variante;
        const Resultado aberto = reabre(*t, &viva);
        ASSERT_TRUE(aberto.abriu) << c.variante << ": " << aberto.motivo;
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", c.novos, volta)) << c.variante;
        if (c.rk1) {
            EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista1, "#0.000"), c.rk1) << c.variante;
        }
        EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "#0.000"), c.rk2) << c.variante;
        EXPECT_EQ(gDadosProjeto[154], c.registro154) << c.variante;
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// A known row admits what its rule leaves otherwise, in the cases where the
// rule acts, and nothing else. The change gears of {"jdr", 3, {1, 2, 2, 0, 1,
// 1, 3, 1, 179, 0, 0, 0, 1, 1161, 2000, 1, 7}} gone back to the teeth at
// 2000: the run stops at the division's sufficiency test (message 1), before
// it takes the precision and the largest numbers of sets and writes their
// records, so the live program keeps those of the run before (1, 1161, 2000)
// where a walk forward, whose only run stops there, has none; the window's
// scroll bars, which show the records, offer them too.
TEST_F(StepsGoneBack, AKnownRowAdmitsItsRulesValuesInTheCasesItActsOnly)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto troca = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 3; });
    const auto epiciclo = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 4; });
    ASSERT_NE(troca, jdr.end());
    ASSERT_NE(epiciclo, jdr.end());
    const std::vector<double> valores{1, 2, 2, 0, 1, 1, 3, 1, 179, 0, 0, 0, 1, 1161, 2000, 1, 7};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*troca, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores);
    const Valores dentes{2000};
    const Corrida volta = voltaAoPasso(*troca, viva, passoDaJanela(*troca, "frmZ"), rng, &dentes);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    ASSERT_TRUE(trocaParouNaSuficiencia());
    const std::vector<Mostra> mostraViva = mostrasDosPassos(*troca, volta.valores, volta.inicios);
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*troca, volta, adiante));
    // Both runs stop at the same test, with its message.
    EXPECT_NE(volta.tela.find("As rodas dentadas disponíveis (da divisão) não são suficientes"), std::string::npos)
        << volta.tela;
    const std::vector<std::string> d = diferencasDaVolta(*troca, adiante, volta);
    EXPECT_EQ(d, (std::vector<std::string>{"gDadosJogo.gRigorPrecisao: 0 -> 1", "gDadosJogo.gMaxResultados: 0 -> 1161",
                                           "gDadosJogo.gRigorDiferencial: 0 -> 1",
                                           "gDadosJogo.gMaxResultadosDif: 0 -> 2000", "gDadosProjeto[327]: \"\" -> \"1\"",
                                           "gDadosProjeto[328]: \"\" -> \"1161\"", "gDadosProjeto[333]: \"\" -> \"1\"",
                                           "gDadosProjeto[334]: \"\" -> \"2000\""}));
    const std::vector<std::string> m = diferencasMostradas(
        mostrasDosPassos(*troca, adiante.valores, adiante.inicios), mostraViva, [](const std::string&) { return false; });
    EXPECT_EQ(m, (std::vector<std::string>{"passo 6 frmResultJDR.máximo divisão sugestão: 100 -> 1161",
                                           "passo 6 frmResultJDR.máximo diferencial sugestão: 100 -> 2000",
                                           "passo 6 frmResultJDR.rigor sugestão: 5 -> 1"}));
    const std::string oque = "o vivo depois de voltar difere da caminhada adiante";
    const VoltaConhecida* k = conhecida(*troca, oque, junta(d));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(std::string(k->chave), "jdr 3");
    for (const char* nome :
         {"frmResultJDR.máximo divisão sugestão", "frmResultJDR.máximo diferencial sugestão", "frmResultJDR.rigor sugestão"})
        EXPECT_TRUE(mostraAdmitida(*troca, nome)) << nome;
    // Not with a value the rule leaves as a walk forward, nor in another
    // kind's case.
    EXPECT_EQ(conhecida(*troca, oque, junta(d) + "  gDadosProjeto[9]: \"67\" -> \"68\"\n"), nullptr);
    EXPECT_EQ(conhecida(*troca, oque, junta(d) + "  a janela de resultado:\nmensagem: outra\n"), nullptr);
    EXPECT_EQ(conhecida(*epiciclo, oque, junta(d)), nullptr);
    // Nor once the run passes the tests (the first pass walked again).
    std::mt19937_64 outro(1);
    ASSERT_TRUE(andaComoOGerador(*troca, outro, &valores).parou.empty());
    ASSERT_FALSE(trocaParouNaSuficiencia());
    EXPECT_EQ(conhecida(*troca, oque, junta(d)), nullptr);
    EXPECT_FALSE(mostraAdmitida(*troca, "frmResultJDR.rigor sugestão"));
}

namespace {

// The axial feed the change gears' division sheet prints: the text at x 110
// on the line of "Avanço axial (mm/rot):"; empty when none.
std::string avancoNaFolha(const std::string& folha)
{
    std::istringstream s(folha);
    std::string linha, y;
    while (std::getline(s, linha)) {
        std::istringstream l(linha);
        std::string op, x, yy;
        l >> op >> x >> yy;
        if (op != "text")
            continue;
        if (y.empty() && linha.ends_with("\"Avanço axial (mm/rot):\""))
            y = yy;
        else if (!y.empty() && yy == y && x == "110.00")
            return linha.substr(linha.find('"'));
    }
    return {};
}

} // namespace

// The change gears' search works with an axial feed only for a prime tooth
// number the division wheels cannot cut; a composite one needs none, and the
// division sheet then prints 0.00, as in a fresh program. A prime of the
// example machine beyond its division wheels (z 101 of 20 .. 100, spur teeth)
// prints the feed of its option; gone back to the teeth at a composite 100
// (the search runs) or 2000 (one start: the run stops at the division's
// sufficiency test), then to the machine with a rule and the cutting system
// changed, the sheet once kept the feed of the prime's pass (1.41 where a
// walk forward and the file reopened print 0.00).
TEST_F(StepsGoneBack, ChangeGearsOfACompositeToothNumberPrintNoFeedOfAPassBefore)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto troca = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 3; });
    ASSERT_NE(troca, jdr.end());
    const std::vector<double> primo{1, 0, 0, 0, 0, 1, 1, 0, 101, 2, 0, 0, 2, 100, 100, 5, 7};
    for (const double z : {100.0, 2000.0}) {
        Corrida viva, dentes, volta;
        ASSERT_NO_FATAL_FAILURE(anda(*troca, primo, viva));
        ASSERT_EQ(gDadosJogo.gPrimoDisponivel, 0);
        EXPECT_EQ(avancoNaFolha(viva.folha), "\"1.41\"");
        ASSERT_NO_FATAL_FAILURE(voltaA(*troca, viva, "frmZ", Valores{z}, dentes)) << z;
        ASSERT_EQ(gDadosJogo.gPrimoDisponivel, 1) << z;
        ASSERT_EQ(trocaParouNaSuficiencia(), z == 2000) << z;
        EXPECT_EQ(avancoNaFolha(dentes.folha), "\"0.00\"") << z;
        ASSERT_NO_FATAL_FAILURE(voltaA(*troca, dentes, "frmMaquina", Valores{1, 0, 1, 0, 0, 0}, volta)) << z;
        EXPECT_EQ(avancoNaFolha(volta.folha), "\"0.00\"") << z;
        const std::string caso = listaReplay(*troca, volta.valores);
        const Resultado r = reabre(*troca, &volta);
        ASSERT_TRUE(r.abriu) << caso << "\n" << r.motivo;
        EXPECT_EQ(primeiraDiferenca(volta.folha, r.reaberta.folha), "") << caso;
        Corrida adiante;
        ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*troca, volta, adiante)) << caso;
        EXPECT_EQ(primeiraDiferenca(volta.folha, adiante.folha), "") << caso;
        // The search ran: the whole of the live run as forward and reopened.
        if (z == 100) {
            ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*troca, volta, caso));
        }
    }
}

// A prime the division wheels cannot cut takes the feed of the option checked
// for the run, which the file keeps (record 410), also when the run stops at
// the sufficiency tests. z 607 with two starts (u 0.079, of 0.04 the least
// the wheels 20 .. 100 reach) runs; gone back to one start (u 0.0395) its run
// stops at the division's test, and gone back to the window with 0.40 checked
// it stops again: the sheet printed the 1.41 of the first pass, with 0.40
// checked and kept in the file, where a walk forward and the file reopened,
// whose only runs stop, printed 0.00. All three print the 0.40 checked.
TEST_F(StepsGoneBack, ChangeGearsOfAPrimeStoppedByTheSufficiencyTestPrintTheFeedChecked)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto troca = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.opcao == 3; });
    ASSERT_NE(troca, jdr.end());
    Corrida viva, hob, volta;
    ASSERT_NO_FATAL_FAILURE(anda(*troca, {1, 0, 0, 0, 0, 1, 2, 0, 607, 2, 0, 0, 2, 100, 100, 5, 7}, viva));
    ASSERT_EQ(gDadosJogo.gPrimoDisponivel, 0);
    ASSERT_FALSE(trocaParouNaSuficiencia());
    EXPECT_EQ(avancoNaFolha(viva.folha), "\"1.41\"");
    ASSERT_NO_FATAL_FAILURE(voltaA(*troca, viva, "frmZ0", Valores{1, 0}, hob));
    ASSERT_TRUE(trocaParouNaSuficiencia());
    EXPECT_EQ(avancoNaFolha(hob.folha), "\"1.41\"");
    ASSERT_NO_FATAL_FAILURE(voltaA(*troca, hob, "frmResultJDR", Valores{100, 100, 5, 1}, volta));
    ASSERT_TRUE(trocaParouNaSuficiencia());
    EXPECT_EQ(gDadosProjeto[410], "1");
    EXPECT_EQ(avancoNaFolha(volta.folha), "\"0.40\"");
    const std::string caso = listaReplay(*troca, volta.valores);
    const Resultado r = reabre(*troca, &volta);
    ASSERT_TRUE(r.abriu) << caso << "\n" << r.motivo;
    EXPECT_EQ(primeiraDiferenca(volta.folha, r.reaberta.folha), "") << caso;
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*troca, volta, adiante)) << caso;
    EXPECT_EQ(primeiraDiferenca(volta.folha, adiante.folha), "") << caso;
}

// The roll angle on a diameter at or inside the base circle has no value:
// gone back to the module (1 to 33), the diameter held at its new lower
// limit (17174.045) lies inside the base circle in single precision. The
// result window once kept the angle of the pass before (57°45'43"); it shows
// the failure as a walk forward with the same values does, and offers no
// sheet and no file.
TEST_F(StepsGoneBack, RollAngleInsideTheBaseCircleGoneBackShowsTheFailureAsForward)
{
    const std::vector<Roteiro> ang = roteirosAngulos();
    const auto t = roteiroDaOpcao(ang, 6);
    ASSERT_NE(t, ang.end());
    const std::vector<double> valores{736, 1, 0, 0, 0, 2, 45.00001, 739};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_FALSE(viva.semResultado) << viva.tela;
    const auto passo = passoDaJanela(*t, "frmmodnorm");
    ASSERT_LT(passo, t->passos.size());
    const Valores novos{33};
    const Corrida volta = voltaAoPasso(*t, viva, passo, rng, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_TRUE(volta.semResultado) << volta.tela;
    EXPECT_EQ(volta.tela, adiante.tela);
}

// A centre distance typed at its upper limit (20117.449 for the spur teeth
// 1000/1000 of the profile shift's option 4, mn 20, 20 degrees) is kept as
// the single 20117.44921875, whose record keeps the shortest text that reads
// back as it, "20117.45". Answered again by "Prévio", the box showed
// 20117.450 and refused it as above the limit shown: the walk by "Prévio"
// stopped there. A value kept as a single is checked as that single, so the
// value typed and the value "Prévio" brings back are one, and taken again.
TEST_F(StepsGoneBack, CentreDistanceTypedAtItsUpperLimitIsTakenAgainByPrevio)
{
    const std::vector<Roteiro> dp = roteirosDeslPerfil();
    const auto t = roteiroDaOpcao(dp, 4);
    ASSERT_NE(t, dp.end());
    const std::vector<double> valores{0, 1000, 1000, 20, 0, 0, 0, 0, 20, 20117.449};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const auto a = passoDaJanela(*t, "frmDistC");
    ASSERT_LT(a, t->passos.size());
    EXPECT_EQ(viva.ofertas[viva.inicios[a]].superior, 20117.449);  // typed on the limit shown
    const auto z = passoDaJanela(*t, "frmZ");
    ASSERT_LT(z, t->passos.size());
    const Corrida previo = respondePorPrevio(*t, viva, z);
    EXPECT_TRUE(previo.parou.empty()) << previo.parou;
    const std::vector<std::string>& mostrados = previo.previos;
    EXPECT_NE(std::find(mostrados.begin(), mostrados.end(), "frmDistC.0 prévio: 20117.450"), mostrados.end())
        << junta(mostrados);
    EXPECT_TRUE(confereOPrevio(*t, viva, z));
}

// Option 4 of the angle module asks no pressure angle; the shift box's
// suggestion takes 20 degrees, which its OK keeps. Gone back to the shift,
// the box worked its lower limit out of that angle (-0.992 for z 3, mn 0.2,
// helix 31.92102) where a walk forward, with none, shows -0.849: the file
// saved with the -0.992 typed there did not open ("o registro 11 ... deve
// estar entre -0.849 e 3.000").
TEST_F(StepsGoneBack, ShiftOfAngleOption4GoneBackShowsTheLimitsOfAWalkForward)
{
    const std::vector<Roteiro> ang = roteirosAngulos();
    const auto t = roteiroDaOpcao(ang, 4);
    ASSERT_NE(t, ang.end());
    const std::vector<double> valores{3, 0.2, 2, 31.92102, 1, 0.67};  // x the suggestion's
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const auto passo = passoDaJanela(*t, "frmX");
    ASSERT_LT(passo, t->passos.size());
    const Valores novos{-0.992};  // the live box's lower limit before the mend
    const Corrida volta = voltaAoPasso(*t, viva, passo, rng_, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    const std::size_t x = volta.inicios[passo];
    EXPECT_DOUBLE_EQ(volta.ofertas[x].inferior, -0.849);
    EXPECT_DOUBLE_EQ(volta.ofertas[x].superior, 3);
    EXPECT_DOUBLE_EQ(volta.valores[x], -0.849);
    // The file saved after going back opens, and reopened is the live run.
    const Resultado r = reabre(*t);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(r.reaberta.folha, volta.folha);
    EXPECT_EQ(r.reaberta.tela, volta.tela);
    std::mt19937_64 outro(1);
    const Corrida adiante = andaComoOGerador(*t, outro, &volta.valores);
    ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
    EXPECT_EQ(adiante.ofertas[x].inferior, volta.ofertas[x].inferior);
    EXPECT_EQ(adiante.folha, volta.folha);
}

// A tooth the thickness makes pointed has its usable tip at the tip
// diameter (the geometry sets it so), but the usable tip typed stays what
// the steps after its box work from: gone back to the thicknesses (3.283 to
// 4.483, no longer pointed), the live run kept the tip diameter 1553.414 as
// the usable tip of wheel 1 (contact ratio 1.683) where a walk forward with
// the same values and the file have the 1553.344 typed (1.650).
TEST_F(StepsGoneBack, PointedToothGoneBackToTheThicknessesKeepsTheUsableTipTyped)
{
    const std::vector<Roteiro> cgc = roteirosCGC();
    const auto t = roteiroDaOpcao(cgc, 2);
    ASSERT_NE(t, cgc.end());
    const std::vector<double> valores{0, 0, 3, 2, 2, 1, 1, 1543, 2000, 0, 20, 1, 0, 0, 0, 1777.426, 1.207, 0.599,
                                      1553.344, 2004.989, 0.738, 0.2, 1, 1, 1549.242, 2001.105, 3.283, 3.596, 22.941,
                                      12};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_EQ(gGeo.gDiamUtilCab1, gGeo.gDiamCabeca1);  // the pointed tooth's
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", Valores{4.483, 2.952}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gGeo.gDiamUtilCab1, 1553.344f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The load capacity proposes the bearing eccentricity fB from d1 and the
// grade on every pass, as the complete geometry does: the one a pass before
// proposed is no entry. Gone back to the ratio (1.0001 to 0.1522: other
// teeth, other d1), the live run kept 0.008 where a walk forward with the
// same values and the file have 0.009; gone back to the thicknesses, opened
// and gone back to the spectrum (the teeth after it held at 58 for 202), it
// kept 0.009 for 0.008. Its backlash limits, printed, followed it.
TEST_F(StepsGoneBack, LoadCapacityGoneBackRecomputesTheBearingEccentricity)
{
    struct Volta {
        const char* janela;
        std::vector<double> depois;  // the values of the walk gone back
    };
    struct Caso {
        std::vector<double> valores;
        std::vector<Volta> voltas;  // the file written and opened between two
        float fB;                   // the walk forward's
    };
    const Caso casos[] = {
        {{21, 80, 36, 80, 1, 8, 4, 0, 0, 1, 0, 0, 3, 0, 0, 1.0001, 50000, 10000, 12, 36151.9, 10000, 1, 50000, 10000,
          87, 8, 12, 0, 2, 0, 1, 786, 0, 0, 288, 310, 230, 1486, 770, 1, 11.99987, 5.5, 2, 43.432548522949219, 0,
          43.192, 3, 1, 0, -1.2, 2.22, 0.631, 0, 0, 0, 0, 0.001, 37.295, 5.78, 12.165, 85.731, 112.175, 85.731, 3, 7,
          120, 40, 45.14, 0, 45.14, 45.14, 8, 49, 32, 0, 2, 320, 1, 334899, 3},
         {{"frmccc2",
           {21, 80, 36, 80, 1, 8, 4, 0, 0, 1, 0, 0, 3, 0, 1, 0.1522, 50000, 10000, 12, 36151.9, 10000, 1, 50000,
            10000, 87, 8, 12, 0, 2, 0, 1, 786, 0, 0, 288, 310, 230, 1486, 770, 1, 11.99987, 5.5, 2,
            43.432548522949219, 0, 105.41, 3, 1, 0, -1.2, 2.22, 0.631, 0, 0, 0, 0, 127.48, 17.828, 5.78, 11.243,
            85.731, 112.175, 85.731, 3, 7, 120, 40, 45.14, 0, 45.14, 45.14, 8, 49, 32, 0, 2, 320, 1, 334899, 3}}},
         0.009f},
        {{43, 20, 20, 24, 1, 1, 1, 1, 0, 3, 0, 1, 0, 1, 2, 1, 50000, 13596.24, 98, 29859.4, 0.02, 1, 9893.1, 3943.91,
          1, 8, 8, 1, 1, 1, 0, 67, 0, 0, 493, 310, 2100, 2195, 1271, 1, 25.05485, 4.5, 2, 44.32521, 1, 202, 3, 2, 1,
          5.335, 1.08, 1.291, 0, 1.23, 0, 1, 196.642, 182.316, 12.058, 2.746, 78.522, 78.522, 95.996, 1, 7, 675, 219,
          205.645, 0, 205.645, 205.645, 1, -25, 30000, -1, 4, 279, 254, 589661, 7},
         {{"frmEspessuras",
           {43, 20, 20, 24, 1, 1, 1, 1, 0, 3, 0, 1, 0, 1, 2, 1, 50000, 13596.24, 98, 29859.4, 0.02, 1, 9893.1,
            3943.91, 1, 8, 8, 1, 1, 1, 0, 67, 0, 0, 493, 310, 2100, 2195, 1271, 1, 25.05485, 4.5, 2, 44.32521, 1, 202,
            3, 2, 1, 5.335, 1.08, 1.291, 0, 1.23, 0, 1, 196.642, 182.316, 12.058, 2.65, 78.522, 78.522, 95.996, 1, 7,
            675, 219, 205.645, 0, 205.645, 205.645, 1, -25, 30000, -1, 4, 279, 254, 589661, 7}},
          {"frmccc4",
           {43, 20, 20, 24, 1, 1, 1, 1, 0, 3, 0, 1, 0, 1, 2, 1, 50000, 1, 9, 0.1, 0.02, 90, 34269.6, 8659.39, 1, 8, 8,
            1, 1, 1, 0, 67, 0, 0, 493, 310, 2100, 2195, 1271, 1, 25.05485, 4.5, 2, 44.32521, 1, 58, 3, 2, 1, 5.335,
            1.052, 1.291, 0, 1.23, 0, 1, 55.592, 39.245, 12.058, 3.052, 78.522, 78.522, 95.996, 1, 7, 675, 219, 76.7,
            0, 76.7, 76.7, 1, -25, 30000, -1, 4, 279, 254, 589661, 7}}},
         0.008f},
    };
    const std::vector<Roteiro> ccc = roteirosCCC();
    const auto t = roteiroDe(ccc, "ccc 0 (3 linhas)");
    ASSERT_NE(t, ccc.end());
    for (const Caso& c : casos) {
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, volta));
        for (std::size_t i = 0; i < c.voltas.size(); ++i) {
            const Volta& v = c.voltas[i];
            if (i > 0) {
                const Resultado r = reabre(*t, &volta);
                ASSERT_TRUE(r.abriu) << r.motivo;
            }
            const auto passo = passoDaJanela(*t, v.janela);
            ASSERT_LT(passo, t->passos.size()) << v.janela;
            const std::size_t fim = passo + 1 < volta.inicios.size() ? volta.inicios[passo + 1] : v.depois.size();
            const Valores novos(v.depois.begin() + static_cast<std::ptrdiff_t>(volta.inicios[passo]),
                                v.depois.begin() + static_cast<std::ptrdiff_t>(fim));
            volta = voltaAoPasso(*t, volta, passo, rng_, &novos);
            ASSERT_TRUE(volta.parou.empty()) << v.janela << ": " << volta.parou;
            ASSERT_EQ(volta.valores, v.depois) << v.janela << ": " << listaReplay(*t, volta.valores);
        }
        const std::string caso = listaReplay(*t, volta.valores);
        EXPECT_EQ(gDadosAjuste.gExcentricidade, c.fB) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The load capacity's geometry, as the quality step of the other pairs,
// leaves a pair beyond the tolerance tables no tolerance results nor series
// of a pass before. Of a pair of 80/80 teeth at mn 20, grade 11, the first
// sheet worked the tolerance results out (series 27 of each wheel and "Aa"
// chosen, Tsn 600, the backlash); gone back to the module at 91 (beyond the
// tables, whose windows refuse the pair), the live run kept them all and
// printed W and M with their allowances (10299.127 for 10300.877), where a
// walk forward and the file reopened have none; opened so (records 286 to
// 288 "27", "27", "1") and gone back to the shaft diameter, the live run had
// the series again. The js grade and its allowance Aa stay: the module's
// centre-distance step works them out from the grade.
TEST_F(StepsGoneBack, ALoadCapacityPairBeyondTheToleranceTablesKeepsNoToleranceOfAPassBefore)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    const auto t = roteiroDe(ccc, "ccc 0 (3 linhas)");
    ASSERT_NE(t, ccc.end());
    const std::vector<double> valores{
        77,     80,       80,      20,      6,       1,       1,       1,      0,      1,     0,    0,
        0,      1,        2,       1,       0.1,     35.59,   1,       11415.2, 10088.93, 89,   5676.8, 0.02,
        10,     8,        12,      1,       2,       0,       2,       568,     0,      0,      462,  2100,
        390,    1270,     1520,    0,       35.71837, 20,     0,       45,      1,      9939.4, 11,   2,
        0,      1.78,     0.621,   0.827,   0,       3.737,   0,       0,       9953.411, 9854.981, 81.263, -5.265,
        276.602, 323.889, 276.602, 1,       1,       3000,    0,       996.74,  1,      4702.475, 9711, 10,
        50,     32,       2,       25,      240,     320,     52938,   7};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    // Within the tables: the sheet worked the tolerance results out.
    ASSERT_EQ(gDadosTol.gClasseTolerancia1, 27);
    ASSERT_EQ(gDadosTol.gSerieAaManual, -1);
    ASSERT_GT(gDadosTol.gTolEspessura[0], 0);
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmmodnorm", Valores{91}, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_EQ(volta.valores[volta.inicios[passo]], 91) << caso;
    ASSERT_GT(gGeo.gModuloNormal, 70.0f) << caso;  // beyond the tolerance tables
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 0) << caso;
    EXPECT_EQ(gDadosTol.gSerieAaManual, 0) << caso;
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 0) << caso;
    EXPECT_EQ(gDadosTol.gTolDimW1, 0.0f) << caso;
    EXPECT_EQ(gDadosProjeto[286], "") << caso;
    EXPECT_EQ(gDadosTol.gClasseIso, 9) << caso;  // js 9 of grade 11, +-0.183
    EXPECT_EQ(num::formatMask(gDadosAjuste.gAfastDistCentros, "#0.000"), "0.183") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));

    // Opened and gone back to the shaft diameter.
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmmodnorm", Valores{91}, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamEixo", Valores{1000.02, 0}, volta2));
    const std::string caso2 = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosTol.gClasseTolerancia1, 0) << caso2;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso2));
}

// The "r. máx" ticks have no record. A load-capacity file whose tip radius
// is exactly the one the tick gives for its thicknesses and roots opens
// with the tick back, as "cgc" and the gear trains do: of a pair whose rk2
// was ticked (gone back to the materials, the thickness step moved it to
// 47.3248329 for sn2 39.705), opened and gone back to the thicknesses (sn2
// 44.076), the thickness step works the radius out for the thicker tooth,
// 44.2036171, as a walk forward does, no longer keeping the file's 47.325
// and the tooth-root figures worked from it.
TEST_F(StepsGoneBack, AnOpenedLoadCapacityPairGoneBackToTheThicknessesWorksItsTickedRadiusAsForward)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    const auto t = roteiroDe(ccc, "ccc 0 (3 linhas)");
    ASSERT_NE(t, ccc.end());
    const std::vector<double> valores{
        28,     44,     80,    41,      4,       1,      4,     1,      0,      0,       2,       0,
        0,      0,      0,     38.4849, 50000,   9000.12, 43,   0.1,    26.18,  46,      50000,   0.01,
        11,     8,      8,     2,       2,       2,      2,     1036,   1,      0,       62,      310,
        1068,   1400,   1100,  0,       20,      62.4,   0,     0,      0,      4859.79, 12,      6,
        0,      0.14,   0.474, 1.666,   0.424,   15.468, 0,     1,      0.001,  9393.354, 104.377, 39.705,
        1872,   1872,   1872,  1,       7,       2003,   2,     261.04, 0,      261.04,  2301.211, -1,
        50,     18557,  2,     160,     195,     320,    999999, 1};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmccc3", Valores{0, 0, 1, 0}, viva, volta));
    ASSERT_EQ(gPerfilRef.gRaioCristaMax2, -1);
    ASSERT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "#0.0000000"), "47.3248329");
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1) << "the radius of the file is the one the tick gives";
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmEspessuras", Valores{103.912, 44.076}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(num::formatMask(gPerfilRef.gRaioCrista2, "#0.0000000"), "44.2036171") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso));
}

// The root box of a gear train tests the tip radii the radius box took, as
// cgc's does: a variator pair with both "r. máx" ticked (rk2 0.076 taken by
// the radius box), whose thickness step moved rk2 to 0.2333791 for sn2
// 0.001, gone back to the roots showed df2 55.121 .. 55.288 (the moved
// radius) where a walk forward with the same values shows 55.121 .. 55.221,
// and printed the root 55.242 typed live, held at 55.221 forward.
TEST_F(StepsGoneBack, ATrainsRootsGoneBackTestTheRadiusTheRadiusBoxTook)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto t = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.variante == "variador 1x2"; });
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{2, 0,     10,     2,      0.2,    2,      40.81605, 2,     0,     33.28, 1,
                                      9, 1,     1,      0,      0,      2,      1,        0.574, -0.116, 11.339, 55.404,
                                      0, 0.076, 1,      1,      11.056, 55.121, 0.348,    0.001, 0.5,   12};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_EQ(gDadosProjeto[155], "0.2333791");
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmDiamPes", Valores{11.156, 55.242}, volta, &passo));
    const std::size_t df2 = volta.inicios[passo] + 1;
    EXPECT_EQ(num::formatMask(volta.ofertas[df2].superior, "0.000"), "55.221");
    EXPECT_EQ(num::formatMask(volta.valores[df2], "0.000"), "55.221");
    Corrida adiante;
    ASSERT_NO_FATAL_FAILURE(andaAdianteComo(*t, volta, adiante));
    EXPECT_EQ(adiante.ofertas[df2].superior, volta.ofertas[df2].superior);
    EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{});
}

// A variator of two groups gone back to the chamfer start works the tip
// angles its OK records (9, 10) from the tooth-height step's thicknesses, as
// a walk forward does, not from those the thickness step of the pass before
// chose: the 2x2 case below, gone back to 22037.705 and 11060, recorded 68
// degrees for wheel 1 where a walk forward with the same values records 67.
TEST_F(StepsGoneBack, VariatorPairGoneBackToTheChamferStartRecordsTheTipAngleOfAWalkForward)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    const auto t = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return r.variante == "variador 2x2"; });
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{0,         0,         5641,    22564,   70,      1,     0,     45,
                                      2,         45.00001,  2,       -2e-05,  0,       0,     16520, 36,
                                      2,         9,         1,       1,       0,       0,     0,     0,
                                      0.554,     0.053,     22036.311, 11066.251, 80.269, 0,   1,     0,
                                      21949.248, 10959.108, 105.956, 111.122, 2698.54, 12};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDiamUtilCab", Valores{22037.705, 11060}, viva, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosProjeto[9], "67") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The analysis gone back to its grade or to the instrument's precision must
// print and hold what a walk forward with the final values does, and its
// file reopen so: the thickness series the grade before proposed (taken as
// chosen) no longer stays for the new grade, the pair's bearing eccentricity
// follows the new grade, and one wheel keeps no reference diameter of a
// wheel 2 (the teeth its profile generation copied from wheel 1 in the pass
// before).
TEST_F(StepsGoneBack, AnalysisGoneBackToTheGradeOrPrecisionEqualsAWalkForward)
{
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        const char* janela;
        double novo;
    };
    const Caso casos[] = {
        {"agm 0 (módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0)",
         {2, 45.00001, 0, 5, 39.202, 1, 3, 43.516, 27.279, 6, 0.2, 52.522, 1.763, 29, 14}, "frmQualidAGM", 8},
        {"agm 1 (diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1)",
         {0, 45, 0, 5, 1250, 2809.584, 22.525, 1000, 3, 25.284, 15.627, 0.314, 3, 0.002, 31.186, 5599.071, 1.173,
          2.555, 17.6, 5584.8, 0},
         "frmQualidAGM", 12},
        {"agm 0 (diametral pitch, flanco 1, grupos 2/1, protuberância 1, raio total 0)",
         {1, 45.00013, 0, 2000, 3596.683, 1000, 302, 1223.608, 1219.859, 12, 0.04, 3588.864, 0.774, 3585.4, 0},
         "frmPrecInstr", 0.01},
    };
    const std::vector<Roteiro> agm = roteirosAGM();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(agm, c.roteiro);
        ASSERT_NE(t, agm.end()) << c.roteiro;
        Corrida viva, volta;
        std::size_t passo = 0;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, c.janela, Valores{c.novo}, viva, volta, &passo));
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_EQ(volta.valores[volta.inicios[passo]], c.novo) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The roots gone back to after the table chose an option offer the limits a
// walk forward offers: they follow from the 20-degree estimate of the spans
// that the tip-thickness step works out, not from the module, angle and
// shift of the option chosen. One wheel of 1736 teeth at 45 degrees: gone
// back, the box offered 5513.8 .. 5519.0 (a walk forward 5513.7 .. 5518.9),
// took 5519, and the file so written did not open ("o registro 18 ("5519")
// deve estar entre 5513.7 e 5518.9"). A pair of 5 and 1250 teeth gone back
// to the roots as they were: the OK once took the tip diameter of wheel 1
// that the option's geometry left, and the usable tip printed 31.798 where
// a walk forward and the file reopened print 31.808.
TEST_F(StepsGoneBack, RootsGoneBackAfterTheTableOfferWhatAWalkForwardOffers)
{
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        Valores novos;
    };
    const Caso casos[] = {
        {"agm 0 (módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0)",
         {0, 45, 0, 1736, 5440.692, 1, 267, 1920.855, 1914.212, 12, 0.002, 5615.18, 1.752, 5518.9, 0},
         {5519}},
        {"agm 1 (diametral pitch, flanco 3, grupos 0/0, protuberância 1, raio total 1)",
         {0, 45, 0, 5, 1250, 2809.584, 22.525, 1000, 3, 25.284, 15.627, 0.314, 3, 0.002, 31.186, 5599.071, 1.173,
          2.555, 17.6, 5584.8, 0},
         {17.6, 5584.8}},
    };
    const std::vector<Roteiro> agm = roteirosAGM();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(agm, c.roteiro);
        ASSERT_NE(t, agm.end()) << c.roteiro;
        Corrida viva, volta;
        std::size_t passo = 0;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, "frmDimRaizes", c.novos, viva, volta, &passo));
        const std::string caso = listaReplay(*t, volta.valores);
        for (std::size_t k = viva.inicios[passo]; k < viva.inicios[passo] + c.novos.size(); ++k) {
            EXPECT_EQ(volta.ofertas[k].inferior, viva.ofertas[k].inferior) << caso << "\n" << viva.nomes[k];
            EXPECT_EQ(volta.ofertas[k].superior, viva.ofertas[k].superior) << caso << "\n" << viva.nomes[k];
        }
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The tolerance module gone back to the module of a wheel of 254 teeth (0.2
// to 70, d 17780 mm): beyond the tolerance tables its quality says so and
// shows no result, and none of the pass before stays (the pattern's force
// and relief Ca 5.001, the thickness tolerance 40 and the fit result the
// sheet prints), as a walk forward and the file reopened have none.
TEST_F(StepsGoneBack, ToleranceWheelBeyondTheTablesGoneBackKeepsNoResultOfAPassBefore)
{
    const std::vector<Roteiro> tol = roteirosTol();
    const auto t = roteiroDe(tol, "tol 2 (grupo de função N)");
    ASSERT_NE(t, tol.end());
    const std::vector<double> valores{2, 1, 254, 0, 20, 0.2, 0, 0, 1, 51.6, 52.109, 376.379, 7};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_NE(gDadosTol.gCaPadrao, 0.0f);
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmmodnorm", Valores{70}, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_EQ(volta.valores[volta.inicios[passo]], 70) << caso;
    EXPECT_EQ(gDadosTol.gCaPadrao, 0.0f) << caso;
    EXPECT_EQ(gDadosTol.gTolEspessura[0], 0) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The thickness box with the deviation lists ("DistCen", "DeslPerfil") asks
// for the thicknesses the shifts follow from; gone back to a step before it,
// its limits and suggestion are those of a walk forward, not widened by the
// shift a result of the pass before left (DeslPerfil: x1 4.194 left, a
// thickness of 55.484 taken at mn 12 and a file that did not open, where a
// walk forward offers up to mn (pi/2 + 2 * 3 tan 20) = 45.055).
TEST_F(StepsGoneBack, ThicknessesOfTheDeviationListsGoneBackOfferWhatAWalkForwardOffers)
{
    struct Volta {
        const char* janela;
        Valores novos;
    };
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        std::vector<Volta> voltas;  // the file written and opened between two
        double sn1Superior;         // hand-worked, the thickness box's after the last move (0 not checked)
    };
    const Caso casos[] = {
        {"DeslPerfil 2",
         {1124, 1307, 18, 0, 0, 0, 1, 45.00013, 3, 59.561, 11, 28.274, 21986.736},
         {{"frmAngPressao", {2, 20}}, {"frmZ", {2000, 2000}}},
         45.055},
        {"DistCen 2",
         {0, 2, 777, 2000, 2, 45.00001, 9.619, 0, 0, 0, 7, 72.823, 0, 53.297},
         {{"frmAngPressao", {1, 11.99987}}, {"frmAngHelice", {0, 0, 1}}},
         0},
        {"DistCen 2",
         {0, 0, 3, 750, 2, 20, 1, 0, 37.65859, 1, 10, 3.755, 10, 1.571},
         {{"frmmodnorm", {0.2}}, {"frmEspessuras", {0, 0.139, 11, 0.695}}},
         0},
    };
    std::vector<Roteiro> roteiros = roteirosDeslPerfil();
    for (Roteiro& t : roteirosDistCen())
        roteiros.push_back(std::move(t));
    for (const Caso& c : casos) {
        const auto t = roteiroDe(roteiros, c.roteiro);
        ASSERT_NE(t, roteiros.end()) << c.roteiro;
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, volta));
        for (std::size_t i = 0; i < c.voltas.size(); ++i) {
            const Volta& v = c.voltas[i];
            if (i > 0) {
                const Resultado r = reabre(*t, &volta);
                ASSERT_TRUE(r.abriu) << listaReplay(*t, volta.valores) << "\n" << r.motivo;
            }
            ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, v.janela, v.novos, volta));
        }
        const std::string caso = std::string(c.roteiro) + " " + listaReplay(*t, volta.valores);
        if (c.sn1Superior != 0) {
            const auto sn1 = std::find(volta.nomes.begin(), volta.nomes.end(), "frmEspessuras.sn1");
            ASSERT_NE(sn1, volta.nomes.end()) << caso;
            EXPECT_DOUBLE_EQ(volta.ofertas[static_cast<std::size_t>(sn1 - volta.nomes.begin())].superior, c.sn1Superior)
                << caso;
        }
        ASSERT_NO_FATAL_FAILURE(confereReabertaEMostras(*t, volta, caso));
    }
}

// No step of the gear trains asks for the bearing distance: gone back to the
// face width (10 to 1.782), the pair's sheet prints l = 1.2 b to one decimal,
// 2.1, as a walk forward and the file reopened do (once the 12 of the width
// before stayed).
TEST_F(StepsGoneBack, GearTrainPairGoneBackToTheWidthTakesTheBearingDistanceFromIt)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 2");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{0, 37.3329, 0.2, 26.932, 1,      11.99987, 2,     0,     0,    1,
                                      0, 3,       2,   0,      0.276,  0.887,    1.93,  52.555, 0,   0.017,
                                      0, 0,       1.243, 51.816, 0.238, 0.504,   10,    4};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_EQ(gDadosAjuste.gDistMancais, 12.0f);
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmLargCont", Valores{1.782}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosAjuste.gDistMancais, 2.1f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// One wheel of straight teeth asks neither the diameter of the measured helix
// nor the face width; a pair of straight teeth does not ask the diameter (a
// pair at 4.07712 degrees gone back to 0 printed the 121.837 typed before).
// Gone back to the helix at an angle that counts as 0 (one wheel: 45.00001
// to -0.00002), the diameter 39.202, the width 457.649 and the bearing
// distance 549.2 the width gave stayed in force: the sheet printed that
// diameter, and the flank-line tolerances of that width's class (Fβ 0.010,
// fHβ 0.005, ffβ 0.009 where a walk forward and the file reopened print
// 0.005, 0.004, 0.004).
TEST_F(StepsGoneBack, SpurTeethGoneBackToTheHelixKeepNoDiameterNorWidthOfAPassBefore)
{
    struct Caso {
        const char* roteiro;
        std::vector<double> valores;
        Valores novos;
        float largura, mancais;  // the width and bearing distance in force after going back
    };
    const Caso casos[] = {
        {"agm 0 (módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0)",
         {2, 45.00001, 0, 5, 39.202, 457.649, 3, 43.516, 27.279, 3, 0.01, 52.522, 1.763, 29, 2},
         {2, -0.00002},
         0,
         0},
        {"agm 1 (módulo, flanco 2, grupos 3/2, protuberância 0, raio total 1)",
         {2, 4.07712, 0, 132, 522, 295.458, 121.837, 1000, 16, 42.928, 40.271, 0.113, 5, 0.01, 121.243, 473.268,
          0.476, 0.555, 117.2, 469.2, 0},
         {2, 0},
         1000,
         1200},
    };
    const std::vector<Roteiro> agm = roteirosAGM();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(agm, c.roteiro);
        ASSERT_NE(t, agm.end()) << c.roteiro;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, viva));
        ASSERT_NE(gGeo.gDiamHeliceAGM, 0.0f);
        Corrida volta;
        ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmAngHelice", c.novos, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_EQ(gGeo.gAnguloHelice, 0.0f) << caso;
        EXPECT_EQ(gGeo.gDiamHeliceAGM, 0.0f) << caso;
        EXPECT_EQ(gGeo.gLargura1, c.largura) << caso;
        EXPECT_EQ(gDadosAjuste.gDistMancais, c.mancais) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The rack and pinion's geometry of a rack tooth the thickness makes pointed
// (sn2 0.001) sets the rack's usable tip to its tip diameter, after the
// pinion's usable root was worked out from the usable tip typed. A run gone
// back to a step after the usable-tip box (the rack diameter, 23.118 to
// 9.97, in a file opened) calculates again from the usable tip typed, as the
// file reopened does: no longer dNf1 72.2522507 live (from the tip
// diameter 1223.359 the pass before left) for the 72.2515335 reopened (from
// the usable tip 1223.36 typed as a height of 0.227).
TEST_F(StepsGoneBack, PointedRackToothGoneBackAfterTheUsableTipKeepsTheUsableTipTyped)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{39.863, 1,     194,   2,     12,    0,   35.00493, 1,     2,     68.316665649414062,
                                      97,     0,     0,     1,     3,     0.681, 0.936,  3.48,  77.857, 2.476,
                                      0.11,   0.1,   0,     1,     73.389, -0.32, 1.693, 0.001, 7,     23.118};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmFatorKa", Valores{0.936, -0.3}, viva, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    std::size_t cremalheira = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmAltCabCar", Valores{9.97}, volta2, &cremalheira));
    const std::string caso = listaReplay(*t, volta2.valores);
    ASSERT_EQ(volta2.valores[volta2.inicios[cremalheira]], 9.97) << caso;
    EXPECT_LT(gGeo.gEspessuraCabeca2, 0) << caso;  // the pointed rack tooth
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso));
}

// An opened file whose tip radius is the one the thickness step's "r. máx"
// worked out gets its tick back (the largest radius worked out again for the
// file's thicknesses and roots), with the driven wheel's reference radius of
// the pair, not the 0 of a program just started: a pair of one stage (mn 1,
// rk2 ticked) gone back to the centre distance (6 to 126.425, rk2 moved to
// 0.7492582), opened and gone back to the roots (df2 124.886 to 125.255)
// moves rk2 to 0.7976862 as a walk forward does, no longer keeping the
// file's 0.749 (the radius box shown after the run offered 0 .. 0.749 for
// the walk forward's 0 .. 0.798).
TEST_F(StepsGoneBack, AnOpenedPairGoneBackToTheRootsWorksItsTickedRadiusAsForward)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 2");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{1, 0.9999, 1,     6,     0,     12,    2,     -2e-05, 1,     1,
                                      3, 1,      2,     0,     -0.064, 1.296, 5.87,  6.781, 0.578, 0.935,
                                      0, 1,      3.075, 5.795, 1.571, 1.549, 4,     5};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDistC", Valores{126.425}, viva, volta));
    ASSERT_EQ(gDadosProjeto[155], "0.7492582") << listaReplay(*t, volta.valores);
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    EXPECT_EQ(gPerfilRef.gRaioCristaMax2, -1);
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{123.19, 125.255}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosProjeto[155], "0.7976862") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEMostras(*t, volta2, caso));
}

// The rack and pinion's geometry proposes the bearing eccentricity fB from
// d1 and the grade, as the quality step of the other pairs has it do on
// every pass: gone back to the grade (3 to 10), the fB of grade 3 (0.009)
// no longer stays where a walk forward and the file reopened have grade
// 10's 0.038, nor the backlash worked out from it.
TEST_F(StepsGoneBack, RackAndPinionGoneBackToTheGradeProposesItsBearingEccentricity)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{100,   1,     572,     2,     20,    0,     8.56976, 0,     1, 68.316665649414062,
                                      346,   0,     0,       0,     3,     1.662, 1.265,   2.107, 183.778, 1.911,
                                      0,     0,     0,       0,     180.124, 0.085, 1.904, 0.209, 3,     27.97};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    EXPECT_FLOAT_EQ(gDadosAjuste.gExcentricidade, 0.009f);
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmQualidade", Valores{10}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_FLOAT_EQ(gDadosAjuste.gExcentricidade, 0.038f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The rack's root diameter from its root line (the root box's OK) works with
// the rack's virtual teeth of its own helix (z2 2000, pinion 45 degrees,
// rack 42.247 degrees): gone back to the usable tips (0.775 to 0.76), the
// pair's diameters of the calculation before had left z2 / cos^3 of the
// pinion's helix (5656.85 for 4930.49), and the live run held df2 1486.93958
// (record 51 "1486.9396") where a walk forward and the file have
// 1486.93933.
TEST_F(StepsGoneBack, RackRootGoneBackWorksWithTheRacksOwnVirtualTeeth)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{5,     0,     14,    0,     45,    2,     45.00001, 0,     0,     87.24707,
                                      2,     0,     3,     0,     0.27,  1.2,   0.453,    0.209, 5.462, 0.775,
                                      0.132, 0.189, 1,     0,     4.93,  0.48,  0.961,    2.194, 3,     9.97};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDiamUtilCab", Valores{5.462, 0.76}, viva, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosProjeto[51], "1486.9393") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// A rack tip radius that "r. máx" of the thickness step took above its box
// (rk2 1.255 where the radius box offers 0 .. 0), opened: the radius box
// widens to the file's radius and takes it, and the root box gone back to
// shows its limits for it (the rack's root line 1.403 .. 3.628). The file
// written then, root line 2.071, opens (it was refused: the check took only
// the root box's limits for the radius box's upper limit, -1.414 .. 1.684).
TEST_F(StepsGoneBack, AnOpenedRackRadiusAboveItsBoxGoneBackToTheRootsWritesAFileThatOpens)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{14.75, 0,     36,     1,      19.81976, 1,      4.99987, 0,     2,     99.00003,
                                      2,     3,     0,      2,      2.221,    1.439,  -0.071,  -0.194, 19.035, 2.286,
                                      0,     0,     0,      1,      16.797,   2.405,  5.877,   3.497, 12,    24.97};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAngHelice", Valores{2, 45.00001, 0}, viva, volta));
    ASSERT_EQ(gDadosProjeto[155], "1.255") << listaReplay(*t, volta.valores);
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    std::size_t raizes = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{13.487, 2.071}, volta2, &raizes));
    const std::string caso = listaReplay(*t, volta2.valores);
    ASSERT_EQ(volta2.valores[volta2.inicios[raizes] + 1], 2.071) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
}

// A rack tool tip radius of 0 (rk2, record 155 "0"): the junction of the
// fillet and the flank in the rack and pinion's geometry works it as 1e-8
// and leaves it so. Gone back to the thicknesses (0.96 to 0.933, 1.993 to
// 1.75), after the run or after going back to the chamfer (68.31667 to
// 44.99997 degrees) and opening the file, the thickness step's OK once
// recorded the 1e-8 in force ("1E-08" in record 155) where a walk forward,
// which reaches that step before any calculation, records the 0 typed.
TEST_F(StepsGoneBack, RackRadiusOfZeroGoneBackToTheThicknessesRecordsTheZeroTyped)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{14.75, 0,     14,    2,     12,    2,     30,    0,     1,     68.316665649414062,
                                      3,     1,     1,     2,     0.637, 3,     1.058, 1,     7.22,  2.52,
                                      0.201, 0,     0,     0,     4.445, -0.442, 0.96, 1.993, 3,     33.97};
    const Valores espessuras{0.933, 1.75};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmEspessuras", espessuras, viva, volta));
    std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(gDadosProjeto[155], "0") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));

    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmAngChanfro", Valores{2, 44.99997}, viva, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmEspessuras", espessuras, volta2));
    caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosProjeto[155], "0") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta2, caso));
}

// A rack tooth pointed at its tip (sn2 1.281): the geometry takes its tip
// angle as 0.01 and leaves it so. Gone back to the thicknesses (2.682 to
// 2.691, 1.281 to 3.472), the tooth is no longer pointed, and the
// calculation worked its chamfer from that 0.01 (tip chamfer thickness
// 0.992, the sheet's tip angle "00°00'36"") where a walk forward works it
// from the 51 degrees the usable-tip step took (-0.132, "51°00'00"").
TEST_F(StepsGoneBack, RackTipAngleOfAPointedToothGoneBackStartsFromTheUsableTipStep)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{5,      0,     23,    0,     12,    0,     45,    1,     0,     45,
                                      2,      3,     3,     0,     1.493, 3,     0.806, 2.072, 15.962, 5.733,
                                      0,      0.566, 0,     0,     8.349, 2.234, 2.682, 1.281, 3,      15.97};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_EQ(gGeo.gAngCabeca2, 0.01f) << "the rack's tip is pointed";
    Corrida volta;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmEspessuras", Valores{2.691, 3.472}, volta));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(num::generalText(gGeo.gAngCabeca2), gDadosProjeto[10]) << caso;
    EXPECT_NE(volta.folha.find("\"51°00'00\"\""), std::string::npos) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The rack and pinion answered by "Pré&vio" from its first step with a
// radius "r. máx" ticked: the thickness step of the first walk moved the
// ticked radius above the radius box's largest (0) and kept it in its
// record; the box's upper limit is that record, the tick takes it, and its
// deeper cut lifts the root box's lower limit above the root typed, which
// the answer is held to. The known row counts that root alone, and only
// with a radius ticked.
TEST_F(StepsGoneBack, AnsweredRackRootOfATickedRadiusIsHeldToItsBox)
{
    struct Caso {
        std::vector<double> valores;
        const char* campo;
        double digitado, respondido;
    };
    const Caso casos[] = {
        {{14.75, 0, 36, 0, 26.83573, 0, 5, 1, 0, 75.61111, 2, 3, 3, 1, 0.595, -0.595, -0.3, 1, 12.369, 0.744, 0, 0, 1,
          1, 8.822, -0.556, 3.824, 0.001, 8, 57.359},
         "frmDiamPes.df1",
         8.822,
         8.879},
        {{100, 1, 619, 0, 20, 2, 14.52657, 1, 2, 99.00003, 93, 0, 0, 2, 0, 0, -0.3, -0.3, 185.392, -0.559, 0, 0, 0, 1,
          185.391, -2.757, 2.925, 1.521, 3, 49.544},
         "frmDiamPes.df2",
         -2.757,
         -0.753},
    };
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::size_t primeiro = passosDaCaixa(*t).front();
    const std::string oque = "Prévio dá outros valores que os digitados";
    for (const Caso& c : casos) {
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.valores, viva));
        const std::string caso = listaReplay(*t, viva.valores);
        const Corrida p = respondePorPrevio(*t, viva, primeiro);
        ASSERT_TRUE(p.parou.empty()) << caso << "\n" << p.parou;
        ASSERT_EQ(p.nomes, viva.nomes) << caso;
        std::string detalhe;
        for (std::size_t k = 0; k < p.valores.size(); ++k)
            if (p.valores[k] != viva.valores[k]) {
                EXPECT_EQ(p.nomes[k], c.campo) << caso;
                EXPECT_EQ(viva.valores[k], c.digitado) << caso;
                EXPECT_EQ(p.valores[k], c.respondido) << caso;
                EXPECT_EQ(p.ofertas[k].inferior, c.respondido) << caso << ": held to the box's lower limit";
                detalhe += p.nomes[k] + ": typed -> answered\n";
            }
        ASSERT_FALSE(detalhe.empty()) << caso;
        ASSERT_TRUE(raioMaximoMarcado()) << caso;
        const VoltaConhecida* k = conhecida(*t, oque, detalhe);
        ASSERT_NE(k, nullptr) << caso;
        EXPECT_EQ(std::string(k->chave), "jdr 6");
        // Not with another value answered otherwise, nor with no radius ticked.
        EXPECT_EQ(conhecida(*t, oque, detalhe + "frmEspessuras.sn2: typed -> answered\n"), nullptr) << caso;
        gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = 0;
        EXPECT_EQ(conhecida(*t, oque, detalhe), nullptr) << caso;
    }
}

// A rack root diameter of five integer digits keeps in its record the
// single's text of seven digits ("42300.33" for 42300.328): the file opens,
// the root line of record 353 giving that single.
TEST_F(RoundTripGenerator, RackRootOfFiveIntegerDigitsOpens)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = std::find_if(jdr.begin(), jdr.end(), [](const Roteiro& r) { return chaveDe(r) == "jdr 6"; });
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{93.592,  1,      532,     0,     23.12712, 2,       4.99995, 0,     2,
                                      68.316665649414062, 4, 3, 3,     2,        3,       -1.174,  -0.3,  1.836,
                                      272.231, 13.416, 0,       0,     0,        0,       199.543, -17.882, 83.312,
                                      8.017,   12,     186.97};
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(*t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou;
    ASSERT_EQ(viva.valores, valores) << listaReplay(*t, viva.valores);
    EXPECT_EQ(gDadosProjeto[51], "42300.33");
    const Resultado r = reabre(*t, &viva);
    EXPECT_TRUE(r.abriu) << r.motivo;
}

namespace {

// The involutometry's calculation replaces the protuberance height of a
// tangent kind by the one that fits the tip rounding (kind 4, 3 teeth, mn
// 0.2: 1.016 typed, 3.940 worked out). Gone back to the tip radius, the box
// bounded the radius by the worked-out height, 0.280 at most where a walk
// forward and the opening offer 0 (kind 9: 53.026 taken, 50.914 the limit
// forward), and the file so written was refused ("o registro 21 ("0.046")
// deve estar entre 0.000 e 0.000"). The box works from the height the data
// box shows.
TEST_F(StepsGoneBack, TangentProtuberanceTipRadiusGoneBackIsBoundedByTheHeightTyped)
{
    struct Caso {
        int opcao;
        std::vector<double> valores;
        double novo;
    };
    const Caso casos[] = {
        {4,
         {3, 0.2, 0, 12, 0, 0, 0, 0.314, 0.314, 0.85, 1.477, 0, 19.56208, 1.359, 1, 40.4311, 0.34, 1.016, 0, 14.77514,
          0},
         0.046},
        {9,
         {200, 69.541, 0, 12, 2, 0, 1, 178.881, 109.235, 32.995, 156.467, 2, 12, 0.228, 0, 0, 3.8481, 13.908, 0.113},
         53.026},
    };
    const std::vector<Roteiro> inv = roteirosInv();
    for (const Caso& c : casos) {
        const auto t = roteiroDaOpcao(inv, c.opcao);
        ASSERT_NE(t, inv.end());
        Corrida viva, volta;
        std::size_t passo = 0;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, c.valores, "frmRCrista", Valores{c.novo}, viva, volta, &passo));
        const std::string caso = listaReplay(*t, volta.valores);
        EXPECT_LT(volta.valores[volta.inicios[passo]], c.novo) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

} // namespace

namespace {

// A hob of its own flank angle (45.00013 degrees, the wheel's 12) generates
// on its own pitch circle and leaves it as wheel 1's reference circle. Gone
// back straight to the chamfer start (566 teeth, mn 0.2, helix 45.00013),
// the box worked from that circle: it offered 160.42, where a walk forward
// through the tip step and the opening offer 161.500 only, and the file so
// written was refused ("o registro 8 ("160.42") deve estar entre 161.500 e
// 161.500").
TEST_F(StepsGoneBack, ChamferStartGoneBackAfterAHobOfItsOwnAngleWorksFromTheWheelsCircles)
{
    const std::vector<Roteiro> des = roteirosDes();
    const auto t = roteiroDaOpcao(des, 1);
    ASSERT_NE(t, des.end());
    const std::vector<double> valores{566, 0.2, 0, 12, 1, 45.00013, 0, 45, 0, 0.314, 161.5, 161.5, 161.3, 0.219};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    const auto passo = passoDaJanela(*t, "frmDiamCab") + 1;
    ASSERT_LT(passo, t->passos.size());
    ASSERT_EQ(t->passos[passo].janela, "frmDiamCab");
    const Valores novos{160.42};
    const Corrida volta = voltaAoPasso(*t, viva, passo, rng_, &novos);
    ASSERT_TRUE(volta.parou.empty()) << volta.parou;
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(volta.valores[volta.inicios[passo]], 161.5) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

} // namespace

// The rack and pinion's geometry, like the quality step of the other pairs,
// leaves a pair beyond the tolerance tables no tolerance results of a pass
// before: gone back to the teeth (14 to 532, d1 12362 mm), the profile
// deviations 0.063 and 0.056 and the total deviations 0.08 of the 14 teeth
// stayed live where a walk forward and the file reopened have none.
TEST_F(StepsGoneBack, RackAndPinionBeyondTheToleranceTablesKeepsNoToleranceOfAPassBefore)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{93.592, 1,     14,    0,      23.12712, 2,     4.99995, 0,     2,
                                      68.316665649414062, 4, 3, 3,  2,        3,     -1.174,  -0.3,  1.836,
                                      7.139,  0.354, 0,     0,      0,        0,     5.344,   -1.68, 2.207,
                                      0.036,  12,    186.97};
    Corrida viva;
    ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
    ASSERT_GT(gDadosTol.gFf1, 0.0f);  // within the tables
    Corrida volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, viva, "frmLargCont", Valores{532}, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    ASSERT_EQ(volta.valores[volta.inicios[passo]], 532) << caso;
    EXPECT_EQ(gDadosTol.gFf1, 0.0f) << caso;
    EXPECT_EQ(gDadosTol.gDesvioFormaPerfil1, 0.0f) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// The rack's usable-tip box of the rack and pinion works its chamfer scan
// with the rack's virtual teeth of its own helix (z2 2000, rack 0 degrees,
// pinion 45): gone back to the usable tips, the pair's diameters of the
// calculation before had left z2 / cos^3 of the pinion's helix (5656.85),
// and the box offered the rack height 4.869 .. 4.912 and took 4.869, where a
// walk forward offers 4.912 .. 4.912; the file written then did not open
// (record 142 "4.869").
TEST_F(StepsGoneBack, RackUsableTipGoneBackWorksWithTheRacksOwnVirtualTeeth)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 6");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{5,     0,     23,    2,     12,    2,     45.00001, 1,     1,     44.99987,
                                      3,     3,     3,     0,     3,     1.238, -0.085,   3.458, 16.453, 4.912,
                                      1.015, 0.856, 0,     0,     8.734, 1.026, 2.769,    0.202, 12,    12.97};
    Corrida viva, volta;
    std::size_t passo = 0;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDiamUtilCab", Valores{16.453, 4.869}, viva, volta, &passo));
    const std::string caso = listaReplay(*t, volta.valores);
    EXPECT_EQ(volta.valores[volta.inicios[passo] + 1], 4.912) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
}

// A tool tip radius of 0 (wheel 1's, record 154 "0") the opening's fillet
// takes as 0.001: the radius box of the opened file took the 0 its record
// keeps, so a pair of one stage gone back to the centre distance (7.2 to
// 8.671), opened and gone back to the roots (df1 6.649 to 8.129) tests and
// records rk1 0 as a walk forward does: no longer the root box's df1
// limits 6.591 .. 8.129 for the walk forward's 6.584 .. 8.129, record 154
// "0.001" and the printed radius 0.001.
TEST_F(StepsGoneBack, AnOpenedPairOfRadiusZeroGoneBackToTheRootsTestsTheRadiusRecorded)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar();
    const auto t = roteiroDe(jdr, "jdr 2");
    ASSERT_NE(t, jdr.end());
    const std::vector<double> valores{2,      1,     0.2,   7.2,   2,     12,    2,     33.86518, 0,     1,
                                      3,      3,     0,     0,     -0.116, 0.936, 7.331, 7.72,     0,     0.151,
                                      0,      0,     6.649, 7.002, 0.287, 0.459, 7.07,  5};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDistC", Valores{8.671}, viva, volta));
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{8.129, 8.422}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    EXPECT_EQ(gDadosProjeto[154], "0") << caso;
    ASSERT_NO_FATAL_FAILURE(confereReabertaEMostras(*t, volta2, caso));
}

// A pair of kind 2 with "r. máx" ticked gone back holds values a walk
// forward holds otherwise only by the radius box's rule, and only in the
// fields that rule gives:
// - gone back to the module (19.579 to 0.2), the radius box offers up to
//   the radius of its record (rk1 30.535, the thickness step's for the
//   tick; rk2 3.9, as typed) and keeps the 18.24 and 3.9 typed, where a
//   walk forward holds them to 0.35 and 0.388; the tick, the root step and
//   the thickness step then leave both runs alike;
// - gone back to the centre distance (47.2 to 20.871), opened (rk2
//   0.0895104 of the thickness step, ticked again) and gone back to the
//   roots, the root box reads that radius (df2 20.493 .. 21.016) and takes
//   the 20.649 a walk forward, whose tick takes rk2 0.22, holds to 20.944.
TEST_F(StepsGoneBack, APairsTickedRadiusGoneBackIsHeldOnlyByTheRadiusBoxsRule)
{
    const std::vector<Roteiro> jdr = roteirosJDRPar(), sistemas = roteirosJDRSistemas();
    const auto t = roteiroDe(jdr, "jdr 2");
    const auto epiciclo = roteiroDaOpcao(sistemas, 4);
    ASSERT_NE(t, jdr.end());
    ASSERT_NE(epiciclo, sistemas.end());
    const std::string oque = "a caminhada adiante segura os valores de outro modo";
    const std::size_t raios = passoDaJanela(*t, "frmRaiosCristas"), pes = passoDaJanela(*t, "frmDiamPes");
    ASSERT_LT(pes, t->passos.size());
    {
        const std::vector<double> valores{2,        1,     19.579, 3509.037, 2,        45.00001, 0,      45,
                                          0,        9,     0,      3,        0,        1,        -0.193, -0.114,
                                          3487.604, 3518.368, 18.24, 3.9,    1,        0,        3487.603, 3505.676,
                                          35.016,   37.098, 979,   7};
        Corrida viva, volta;
        ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmmodnorm", Valores{0.2}, viva, volta));
        const std::string caso = listaReplay(*t, volta.valores);
        const std::size_t rk1 = volta.inicios[raios], rk2 = rk1 + 1;
        EXPECT_EQ(num::formatMask(volta.ofertas[rk1].superior, "0.000"), "30.535") << caso;
        EXPECT_EQ(num::formatMask(volta.ofertas[rk2].superior, "0.000"), "3.900") << caso;
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
        std::mt19937_64 rng(1);
        const Corrida adiante = andaComoOGerador(*t, rng, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
        EXPECT_EQ(diferencasDaVolta(*t, adiante, volta), std::vector<std::string>{}) << caso;
        const std::string d = seguradosDeOutroModo(*t, volta, adiante);
        EXPECT_EQ(d, "frmRaiosCristas.rk1: 18.24 -> 0.35\nfrmRaiosCristas.rk2: 3.9 -> 0.388\n");
        const VoltaConhecida* k = conhecida(*t, oque, d);
        ASSERT_NE(k, nullptr);
        EXPECT_NE(std::string(k->motivo).find("caixa de raios"), std::string::npos) << k->motivo;
        // Not with a value the rule leaves as a walk forward, nor in another
        // kind's case, nor without a tick.
        EXPECT_EQ(conhecida(*t, oque, d + "frmEspessuras.sn1: 0.279 -> 0.278\n"), nullptr);
        EXPECT_EQ(conhecida(*epiciclo, oque, d), nullptr);
        gPerfilRef.gRaioCristaMax1 = gPerfilRef.gRaioCristaMax2 = 0;
        EXPECT_EQ(conhecida(*t, oque, d), nullptr);
    }
    const std::vector<double> valores{2,     1,      0.2,    47.2,  1,     20.523, 0,      45,     1,      1,
                                      0,     1,      1,      1,     -0.159, -0.081, 46.92, 47.327, 0,      0,
                                      0,     1,      46.154, 47.326, 0.302, 0.748,  0.889, 3};
    Corrida viva, volta;
    ASSERT_NO_FATAL_FAILURE(andaEVolta(*t, valores, "frmDistC", Valores{20.871}, viva, volta));
    ASSERT_EQ(gDadosProjeto[155], "0.0895104") << listaReplay(*t, volta.valores);
    const Resultado r = reabre(*t, &volta);
    ASSERT_TRUE(r.abriu) << r.motivo;
    Corrida volta2;
    ASSERT_NO_FATAL_FAILURE(voltaA(*t, volta, "frmDiamPes", Valores{20.278, 20.649}, volta2));
    const std::string caso = listaReplay(*t, volta2.valores);
    const std::size_t df2 = volta2.inicios[pes] + 1;
    EXPECT_EQ(num::formatMask(volta2.ofertas[df2].inferior, "0.000"), "20.493") << caso;
    ASSERT_EQ(volta2.valores[df2], 20.649) << caso;
    ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta2, caso));
    std::mt19937_64 rng(1);
    const Corrida adiante = andaComoOGerador(*t, rng, &volta2.valores);
    ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
    EXPECT_EQ(num::formatMask(adiante.ofertas[df2].inferior, "0.000"), "20.944") << caso;
    const std::string d = seguradosDeOutroModo(*t, volta2, adiante);
    EXPECT_EQ(d, "frmDiamPes.df2: 20.649 -> 20.944\n");
    const VoltaConhecida* k = conhecida(*t, oque, d);
    ASSERT_NE(k, nullptr);
    EXPECT_NE(std::string(k->motivo).find("caixa dos pés"), std::string::npos) << k->motivo;
    EXPECT_EQ(conhecida(*t, oque, d + "frmRaiosCristas.rk2: 0.1 -> 0.22\n"), nullptr);
    EXPECT_EQ(conhecida(*epiciclo, oque, d), nullptr);
}

// A variator's pair whose tool tip radius rk2 is 0 (record 155 "0", wheel 2
// of 15 teeth), the fillet of its calculation followed, so 0.001 in force,
// gone back to the second group's pressure angle (12 to 20 degrees): the
// largest rk2 its roots allow is then 0 as well, and the opening, which puts
// back the largest radius where the record holds its text, put the 0 back
// over the 0.001 its calculation had left. The file printed rk2 "0.000"
// where the live run and a walk forward print "0.001".
TEST_F(StepsGoneBack, AnOpenedVariatorWithRadiusZeroKeepsTheRadiusItsFilletTook)
{
    const std::vector<Roteiro> jdr = roteirosJDRSistemas();
    // The two types' cases differ in one value.
    struct Caso {
        const char* chave;
        double valor18;
    };
    for (const Caso c : {Caso{"jdr 5 (variador 2x2)", 5}, Caso{"jdr 5 (variador 2x3)", 1}}) {
        const auto t = roteiroDe(jdr, c.chave);
        ASSERT_NE(t, jdr.end()) << c.chave;
        std::vector<double> valores{4,      0,     1750,  7000,   70,    1,     2,     45.00001, 0,     12,
                                    1,      -0.00013, 2,  45.00001, 3563.818, 50.912, 1, 4,     0,     3,
                                    3,      0,     0,     1,      2.082, 1.664, 84.64, 24.541,   0.492, 0,
                                    0,      0,     76.783, 16.717, 1.211, 1.81, 4.443, 9};
        valores[18] = c.valor18;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, valores, viva));
        // The second of the groups' pressure-angle steps.
        const std::size_t primeira = passoDaJanela(*t, "frmAngPressao");
        ASSERT_LT(primeira + 1, t->passos.size());
        ASSERT_EQ(t->passos[primeira + 1].janela, "frmAngPressao");
        const Valores novos{0, 20};
        const Corrida volta = voltaAoPasso(*t, viva, primeira + 1, rng_, &novos);
        ASSERT_TRUE(volta.parou.empty()) << volta.parou;
        const std::string caso = chaveDe(*t) + " " + listaReplay(*t, volta.valores);
        ASSERT_EQ(gDadosProjeto[155], "0") << caso;
        EXPECT_EQ(gPerfilRef.gRaioCrista2, 0.001f) << caso;
        ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
    }
}

// The load capacity's centre-distance step gives the grade typed there the
// tolerance proposals of its own, as a first pass does: the thickness series
// and the js grade of the centre distance the tolerance results of the pass
// before selected by default for the grade before follow the grade typed
// anew. A pair of 24/80 teeth worked at grade 3 (series 24, js 6 of the "Aa"
// list) gone back to the centre distance at grade 12:
// - (3 linhas) a 254.544: the live run kept series 24 of each wheel (Tsn 25
//   and 40, W 91.179 for 91.126), where a walk forward and the file reopened
//   propose 27;
// - (1 linha) a 8397.26, mn 70, beyond the tolerance tables: the live run
//   kept js 6 (+-0.046) of the "Aa" entry of the pass before, where a walk
//   forward and the file reopened give js 9 of grade 12 (+-0.183).
TEST_F(StepsGoneBack, CentreDistanceGoneBackToAnotherGradeProposesItsOwnTolerances)
{
    struct Caso {
        const char* chave;
        std::vector<double> antes, depois;
        int serie;              // the thickness series after (0: none, beyond the tables)
        const char* aa;         // the allowance Aa of js 9 at the distance after
        bool adianteDigitaIgual;  // the walk forward takes the values of the run gone back
    };
    const Caso casos[] = {
        {"ccc 0 (3 linhas)",
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 86, 6988.6, 2053.09, 13, 33586.3,
          1550.44, 1, 0, 7, 2, 1, 0, 0, 140, 1, 0, 58, 37, 194, 260, 481, 1, 45.00013, 24, 0, 0, 1, 5135.759, 3, 6, 0,
          -0.091, 0.765, 0.6, 0, 0, 1, 1, 1758.804, 8427.166, 31.691, 15.254, 5.8, 701.144, 720, 1, 1, 770, 0,
          1832.3, 1, 1832.3, 8267, 3, 50, 25443, -1, 4, 1, 30, 342587, 1},
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 86, 6988.6, 2053.09, 13, 33586.3,
          1550.44, 1, 0, 7, 2, 1, 0, 0, 140, 1, 0, 58, 37, 194, 260, 481, 1, 45.00013, 24, 0, 0, 1, 254.544, 12, 3, 0,
          -0.091, 0.713, 0.6, 0, 0, 1, 1, 60.968, 383.232, 32.971, 1.379, 5.8, 701.144, 720, 1, 1, 770, 0, 125.8, 1,
          125.8, 211, 3, 50, 25443, -1, 40, 1, 30, 342587, 1},
         27, "0.064", true},
        {"ccc 0 (1 linha)",
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 100, 8, 0, 0, 1, 1, 0, 60, 0, 0, 140,
          1376, 177, 1100, 1050, 2, 12, 70, 0, 45, 0, 1042.86, 3, 0, 1, 149.8, -0.3, 2.259, 18.62, 0, 1, 0, 318.604,
          1432.14, 173.308, 74.066, 2100, 2100, 2100, 1, 7, 7735, 185, 33.26, 0, 33.26, 907.299, 10, 50, 32, -1, 1,
          320, 286, 500, 7},
         {28, 80, 36, 24, 1, 1, 4, 0, 0, 3, 3, 2, 0, 0, 0, 4.7343, 0.1, 26.18, 100, 8, 0, 0, 1, 1, 0, 60, 0, 0, 140,
          1376, 177, 1100, 1050, 2, 12, 70, 0, 45, 0, 8397.26, 12, 0, 1, 149.8, -0.3, 2.259, 18.62, 0, 1, 0, 3193.652,
          12722.897, 173.308, 102.945, 2100, 2100, 2100, 1, 7, 7735, 185, 320.76, 0, 320.76, 907.299, 10, 50, 32, -1,
          40, 320, 286, 500, 7},
         0, "0.183", false},
    };
    const std::vector<Roteiro> ccc = roteirosCCC();
    for (const Caso& c : casos) {
        const auto t = roteiroDe(ccc, c.chave);
        ASSERT_NE(t, ccc.end()) << c.chave;
        Corrida viva;
        ASSERT_NO_FATAL_FAILURE(anda(*t, c.antes, viva));
        // The sheet of grade 3 selected the tolerance results of its grade.
        ASSERT_EQ(gDadosTol.gSerieAaManual, -1) << c.chave;
        ASSERT_EQ(gDadosTol.gClasseIso, 6) << c.chave;
        ASSERT_EQ(gDadosTol.gClasseTolerancia1, 24) << c.chave;
        const auto passo = passoDaJanela(*t, "frmDistCent");
        ASSERT_LT(passo, t->passos.size());
        const std::size_t fim = passo + 1 < viva.inicios.size() ? viva.inicios[passo + 1] : c.depois.size();
        const Valores novos(c.depois.begin() + static_cast<std::ptrdiff_t>(viva.inicios[passo]),
                            c.depois.begin() + static_cast<std::ptrdiff_t>(fim));
        const Corrida volta = voltaAoPasso(*t, viva, passo, rng_, &novos);
        ASSERT_TRUE(volta.parou.empty()) << volta.parou;
        const std::string caso = listaReplay(*t, volta.valores);
        ASSERT_EQ(volta.valores, c.depois) << caso;
        EXPECT_EQ(gDadosTol.gClasseIso, 9) << caso;
        EXPECT_EQ(num::formatMask(gDadosAjuste.gAfastDistCentros, "#0.000"), c.aa) << caso;
        EXPECT_EQ(gDadosTol.gClasseTolerancia1, c.serie) << caso;
        EXPECT_EQ(gDadosTol.gClasseTolerancia2, c.serie) << caso;
        if (c.adianteDigitaIgual) {
            ASSERT_NO_FATAL_FAILURE(confereReabertaEAdiante(*t, volta, caso));
            continue;
        }
        // The teeth step of a walk forward holds its ratio otherwise (the
        // ratio of the pass before stays in the live run): the grade and
        // allowance of the distance are still those of the walk forward.
        ASSERT_NO_FATAL_FAILURE(confereReaberta(*t, volta, caso));
        std::mt19937_64 outro(1);
        const Corrida adiante = andaComoOGerador(*t, outro, &volta.valores);
        ASSERT_TRUE(adiante.parou.empty()) << adiante.parou;
        EXPECT_EQ(gDadosTol.gClasseIso, 9) << caso;
        EXPECT_EQ(num::formatMask(gDadosAjuste.gAfastDistCentros, "#0.000"), c.aa) << caso;
    }
}
