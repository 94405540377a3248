// What a run gone back through the data box may hold otherwise than a walk
// forward with its final values (kVoltasAdmitidas), and what the moves back
// found and is not mended yet (kVoltasConhecidas, counted and printed), each
// with its reason (StepsGoneBack.h).
#include "Admissions.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"

namespace zarv::test::idaevolta {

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

const VoltaConhecida* voltaConhecida(const std::string& chave, const std::string& oque, const std::string& detalhe)
{
    for (const VoltaConhecida& k : kVoltasConhecidas)
        if (chave.rfind(k.chave, 0) == 0 && oque.rfind(k.falha, 0) == 0 && soDosCampos(k, detalhe) && (!k.so || k.so()))
            return &k;
    return nullptr;
}

} // namespace zarv::test::idaevolta
