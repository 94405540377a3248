// The program-wide values a reopened file may give otherwise than the live
// run (kDiferencasAdmitidas: a module, `Module:option`, or every module), and
// those a reopened analysis gives otherwise (kAnaliseReaberta), each with its
// reason: the round trips compare every other value.
#include "Admissions.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace zarv::test::idaevolta {

// Program-wide values a reopened file may give otherwise than the live run,
// each with its reason.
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
bool analiseReabertaAdmitida(const std::string& nome)
{
    return std::any_of(std::begin(kAnaliseReaberta), std::end(kAnaliseReaberta),
                       [&](const Admitida& k) { return nome.rfind(k.nome, 0) == 0; });
}

} // namespace zarv::test::idaevolta
