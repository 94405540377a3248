/*
 * Turns the computed geometry of a gear pair into the labels, icons and titles of its result
 * sheet. The layout routine picks titles and positions by module and option, and the fills then
 * write the values under the same label indices, so a row that changes meaning has to change in
 * both places. Everything shown is collected in a UiEdits list that the caller owns. The fills
 * also store the working pressure angle and the working pitch diameters in gGeo, the latter before
 * the rows that read them back.
 */
#include "core/pair/ResultGeo.h"

#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/math/WorkingAngle.h"
#include "core/numeric/NumberText.h"
#include "core/pair/IconesEstado.h"
#include "core/state/ProgramState.h"

namespace zarv::results {

namespace {

const std::string kJanela = kFrmResultGeo;

std::string fmt(double v, const char* mask) { return num::formatMask(v, mask); }

void valor(workflow::UiEdits& e, int i, const std::string& texto) { e.caption(kJanela, "lblGeometria", i, texto); }
void valor(workflow::UiEdits& e, int i, double v, const char* mask) { valor(e, i, fmt(v, mask)); }
void icone(workflow::UiEdits& e, const char* imagem, int i, Icone ic)
{
    e.picture(kJanela, imagem, i, fCaminhoIcone(ic));
}

// This test does not look at the module, so it holds only where "ccc" is already known, as in its
// two callers.
bool fCremalheiraCCC() { return gPastas.gSetup[19] == "1"; }
bool fPinhaoCremalheira() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }
bool fCremalheira()
{
    // The rack and pinion train counts as a rack too, so wherever fPinhaoCremalheira is true this
    // is true as well.
    return (gPastas.gSetupCGC[7] == "1" && gModulo == "cgc") || fPinhaoCremalheira();
}

// Working pitch diameters from the centre distance and the ratio.
void sDiametrosPrimitivos()
{
    const GeometriaPar& g = gGeo;
    // The two diameters keep the ratio of the teeth and add up to twice the centre distance. With
    // 20 and 60 teeth at 80 mm, u is 3 and the diameters are 40 and 120. The driving wheel must
    // have a tooth number other than 0.
    const float u = g.gNumDentes2 / g.gNumDentes1;
    gGeo.gDiamPrimitivo1 = 2 * g.gDistCentros / (u + 1);
    gGeo.gDiamPrimitivo2 = u * gGeo.gDiamPrimitivo1;
}

// Rows 12, 13, 14, 18 and 19 of the driven wheel; for a rack its diameters
// become heights above its reference line and its db, Wk and k do not exist.
void colunaMovida(workflow::UiEdits& e, bool rack)
{
    const GeometriaPar& g = gGeo;
    if (rack) {
        // The reference line is the origin of the rack's heights, hence a fixed zero instead of a
        // computed value.
        valor(e, 12, "0.000");
        valor(e, 13, "---");
        // Half the difference of two diameters is a height: 3996 against a reference of 4000 gives
        // -2.000, that is 2 mm below the reference line.
        valor(e, 14, (g.gDiamUtilPe2 - g.gDiamRef2) / 2, "##0.000");
        valor(e, 18, "---");
        valor(e, 19, "---");
    } else {
        valor(e, 12, g.gDiamRef2, "##0.000");
        valor(e, 13, 2 * g.gRaioBase2, "##0.000");
        valor(e, 14, g.gDiamUtilPe2, "##0.000");
        valor(e, 18, g.gDimWk2, "##0.000");
        valor(e, 19, g.gKDentes2, "##0");
    }
}

constexpr const char* kTituloCremalheira = "Dist entre o centro da roda à LR da crem.";
constexpr const char* kSomaDesloc = "Soma dos fatores de deslocam do perfil";
constexpr const char* kFatoresDesloc = "Fatores de deslocamento do perfil";

} // namespace

RetanguloTwips fPosicaoResultGeo()
{
    return {40, 450, gLayoutJan.gLarguraJanelas, gLayoutJan.gAlturaJanelas - 410};
}

workflow::UiEdits fLayoutResultGeo()
{
    workflow::UiEdits e;
    const std::string& w = kJanela;
    // The "ccc" and "jdr" branches return early, so the titles by pair function further down reach
    // only the other modules.
    if (gModulo == "ccc") {
        e.visible(w, "lblGeometria", 3, true);
        e.visible(w, "lblGeometria", 24, true);
        if (fCremalheiraCCC()) {
            // Taking the rack's reference radius off the centre distance leaves the distance from
            // the wheel's centre to the reference line. Without a rack the whole row is hidden,
            // title and symbol included.
            valor(e, 28, gGeo.gDistCentros - gGeo.gRaioRef2, "####0.000");
            e.caption(w, "lblGeomTit", 7, kTituloCremalheira);
            e.caption(w, "Label10", 12, "a");
        } else {
            e.visible(w, "lblGeometria", 28, false);
            e.visible(w, "lblGeomTit", 7, false);
            e.visible(w, "Label10", 12, false);
        }
        e.left(w, "lblGeometria", 24, 4200);
        return e;
    }
    if (gModulo == "jdr") {
        if (gDadosJogo.gTipoTrem != 6)
            return e;  // the design layout
        e.visible(w, "cmdImaginario", -1, true);
        e.caption(w, "lblGeomTit", 7, "Dist: Centro do pinhão à LR da cremalheira");
        e.caption(w, "lblGeomTit", 31, "Dist: Centro da crem. à cabeça dos dentes");
        e.caption(w, "lblGeomTit", 30, "Dist: Centro da cremalheira à sua LR");
        e.caption(w, "lblGeomTit", 21, "Diâmetro início da evolvente");
        e.caption(w, "lblGeomTit", 18, "Grau de recobrimento de perfil imaginário");
        e.caption(w, "Label10", 12, "aLR");
        e.caption(w, "Label10", 19, "du");
        e.caption(w, "Label10", 17, "dC");
        e.caption(w, "Label10", 18, "daC");
        e.left(w, "lblGeometria", 15, 5880);
        return e;
    }
    // Only the title changes for a rack here; the matching value, with the reference radius taken
    // off, is computed in sPreencheResultGeo.
    const std::string titulo7 =
        gModulo == "cgc" && gPastas.gSetupCGC[7] == "1" ? kTituloCremalheira : "Distância entre centros";
    auto simboloSoma = [&](int i) {
        // In the Symbol font the letters S and c appear as capital sigma and chi, so the font and
        // the caption belong together.
        workflow::ControlEdit& s = e.on(w, "Label10", i);
        s.fontName = "Symbol";
        s.caption = "Sc";
    };
    // These cases pair with the switch on gFuncaoPar in sPreencheResultGeo. Title 7 names what row
    // 28 receives, and title 31 what rows 24 and 3 receive. In case 2 row 28 therefore holds the
    // sum of the shifts and not a distance.
    switch (gOpcoes.gFuncaoPar) {
    case 0:
        e.caption(w, "lblGeomTit", 7, titulo7);
        e.caption(w, "Label10", 12, "a");
        e.caption(w, "lblGeomTit", 31, kSomaDesloc);
        simboloSoma(18);
        // The sum is one value for both wheels, so it sits between the columns at 4200 and 5880.
        e.left(w, "lblGeometria", 24, 4935);
        break;
    case 1:
        e.caption(w, "lblGeomTit", 7, titulo7);
        e.caption(w, "Label10", 12, "a");
        e.caption(w, "lblGeomTit", 31, kFatoresDesloc);
        e.caption(w, "Label10", 18, "x");
        break;
    case 2:
        e.caption(w, "lblGeomTit", 7, kSomaDesloc);
        simboloSoma(12);
        e.caption(w, "lblGeomTit", 31, kFatoresDesloc);
        e.caption(w, "Label10", 18, "x");
        break;
    case 3:
        e.caption(w, "lblGeomTit", 7, "Distância entre centros");
        e.caption(w, "Label10", 12, "a");
        e.caption(w, "lblGeomTit", 31, kFatoresDesloc);
        e.caption(w, "Label10", 18, "x");
        break;
    default: break;
    }
    e.visible(w, "lblGeometria", 3, true);
    e.left(w, "lblGeometria", 3, 5880);
    return e;
}

std::string sAnguloPressaoOperacao()
{
    // The angle is stored unrounded in radians; only the returned text is converted to degrees,
    // minutes and seconds.
    const double alfaWn = fAnguloPressaoNormalOper();
    gGeo.gAnguloPressaoNormalOper = alfaWn;
    return fRadParaGMS(num::generalText(alfaWn));
}

std::string fTextoAbaulamento(const std::string& opcao)
{
    if (opcao == "1" || opcao == "2")
        return fmt(gDadosTol.gAbaulamento, "##0.000");
    return fmt(0, "##0.000");
}

void sTituloAbaulamento(workflow::UiEdits& e, const std::string& janela, int tituloIndice, const std::string& opcao)
{
    // Font, letter and title travel together: "b" reads as beta only in Symbol. The variant
    // without correction names its font too, so a label set to Symbol by an earlier fill returns
    // to plain letters.
    struct Variante {
        std::string fonte, letra, titulo;
    };
    static const Variante kCrowning{"Symbol", "b", "Abaulamento (Crowning)"};
    static const Variante kEndRelief{"MS Sans Serif", "i", "Alívios (End relief)"};
    static const Variante kNenhum{"MS Sans Serif", "n", "Crowning ou End relief"};
    const Variante& v = opcao == "1" ? kCrowning : opcao == "2" ? kEndRelief : kNenhum;
    // The font is set before the letter.
    workflow::ControlEdit& simbolo = e.on(janela, "lblAbaul");
    simbolo.fontName = v.fonte;
    simbolo.caption = v.letra;
    e.caption(janela, "lblGeomTit", tituloIndice, v.titulo);
}

void sPreencheAbaulamento(workflow::UiEdits& e, const std::string& opcao)
{
    valor(e, 4, fTextoAbaulamento(opcao));
    // The driven wheel gets a fixed 0 whatever the option, as the correction is shown on the
    // driving wheel.
    valor(e, 16, 0, "##0.000");
    sTituloAbaulamento(e, kJanela, 8, opcao);
}

void sPreencheResultGeoCCC(workflow::UiEdits& e)
{
    const GeometriaPar& g = gGeo;
    const bool rack = fCremalheiraCCC();
    // Driving wheel.
    valor(e, 0, g.gDiamRef1, "##0.000");
    valor(e, 1, 2 * g.gRaioBase1, "##0.000");
    valor(e, 2, g.gDiamUtilPe1, "##0.000");
    // The "ccc" layout makes this row visible, so it needs a text although the module has no value
    // for it.
    valor(e, 3, "---");
    valor(e, 5, g.gDiamCabeca1, "###0.000");
    valor(e, 6, g.gDimWk1, "##0.000");
    valor(e, 7, g.gKDentes1, "##0");
    valor(e, 8, g.gDimMd1, "####0.000");
    valor(e, 9, g.gDimM1, "##0.000");
    valor(e, 10, g.gEspessuraCabeca1, "##0.000");
    valor(e, 11, g.gEspCabecaChanfro1, "##0.000");
    colunaMovida(e, rack);
    valor(e, 15, gPerfilRef.gValorSobremetal, "#0.000");
    // For a rack the row shows the tip height above the reference line: a tip diameter of 404 with
    // a reference radius of 200 gives 2.000.
    valor(e, 17, rack ? g.gDiamCabeca2 / 2 - g.gRaioRef2 : g.gDiamCabeca2, "####0.000");
    valor(e, 20, g.gDimMd2, "####0.000");
    valor(e, 21, g.gDimM2, "##0.000");
    valor(e, 22, g.gEspessuraCabeca2, "##0.000");
    valor(e, 23, g.gEspCabecaChanfro2, "##0.000");
    // In this module row 24 holds a result of the load calculation, whereas sPreencheResultGeo
    // uses the same label for profile shifts.
    valor(e, 24, gResCap.gFlexaoDente, "#0.000");
    valor(e, 25, g.gRecobrimentoPerfil, "0.000");
    icone(e, "imgRecobr", -1, fIconeRecobrimento(g.gRecobrimentoPerfil, false));
    valor(e, 26, g.gRecobrimentoHelice, "0.000");
    valor(e, 29, g.gDiamChanfro1, "####0.000");
    // A chamfer diameter smaller than the usable tip diameter means the chamfer reaches into the
    // usable flank, which the mark points out.
    if (g.gDiamChanfro1 < g.gDiamUtilCab1)
        icone(e, "ImgDNA", 0, Icone::Exclama);
    // Here the usable flank would begin below the diameter where the generated involute starts.
    // The comparison relies on gDiamAuxGeracao1, which a profile generation leaves in gDadosDes.
    if (g.gDiamUtilPe1 < gDadosDes.gDiamAuxGeracao1)
        icone(e, "ImgDNA", 2, Icone::Exclama);
    valor(e, 30, rack ? g.gDiamChanfro2 / 2 - g.gRaioRef2 : g.gDiamChanfro2, "####0.000");
    valor(e, 31, g.gDiamUtilCab1, "####0.000");
    valor(e, 32, rack ? g.gDiamUtilCab2 / 2 - g.gRaioRef2 : g.gDiamUtilCab2, "####0.000");
    if (g.gDiamChanfro2 < g.gDiamUtilCab2)
        icone(e, "ImgDNA", 1, Icone::Exclama);
    valor(e, 27, g.gRecobrimentoHelice + g.gRecobrimentoPerfil, "0.000");
    // Crowning row by the flank-line option of the load-capacity configuration.
    sPreencheAbaulamento(e, gPastas.gSetup[13]);
    valor(e, 33, sAnguloPressaoOperacao());
    // This call must precede the next two rows, which read the diameters it stores. Row 34 belongs
    // to the driven wheel and row 35 to the driving one.
    sDiametrosPrimitivos();
    valor(e, 34, gGeo.gDiamPrimitivo2, "##0.000");
    valor(e, 35, gGeo.gDiamPrimitivo1, "##0.000");
}

void sPreencheResultGeo(workflow::UiEdits& e)
{
    // The reference is not const because row 15 of the rack and pinion stores gImagAux5 through
    // it.
    GeometriaPar& g = gGeo;
    const bool rack = fCremalheira();
    const bool rp = fPinhaoCremalheira();
    // Driving wheel, rows 0 to 2 with the check of the usable root diameter.
    valor(e, 0, g.gDiamRef1, "##0.000");
    valor(e, 1, 2 * g.gRaioBase1, "##0.000");
    valor(e, 2, g.gDiamUtilPe1, "##0.000");
    const float du1 = rp ? g.gImagAux6 : gDadosDes.gDiamAuxGeracao1;
    // Both checks settle on one icon before any edit is made, so the more serious finding wins
    // whether or not the first check also failed.
    Icone dna2 = Icone::Nenhum;
    if (g.gDiamUtilPe1 < du1)
        dna2 = Icone::Exclama;
    if (2 * g.gRaioBase1 > g.gDiamUtilPe1)
        dna2 = Icone::Bad;  // the red X replaces the exclamation mark
    if (dna2 != Icone::Nenhum)
        icone(e, "ImgDNA", 2, dna2);
    valor(e, 5, g.gDiamCabeca1, "##0.000");
    valor(e, 6, g.gDimWk1, "##0.000");
    valor(e, 7, g.gKDentes1, "##0");
    valor(e, 8, g.gDimMd1, "##0.000");
    valor(e, 9, g.gDimM1, "##0.000");
    // The four tip thicknesses are kept as texts because the icons further down judge the rounded
    // figure the user sees. With a normal module of 2 the bound is 0.55, and a thickness of 0.5497
    // is judged as 0.550.
    const std::string sna1 = fmt(g.gEspessuraCabeca1, "##0.000");
    const std::string snk1 = fmt(g.gEspCabecaChanfro1, "##0.000");
    valor(e, 10, sna1);
    valor(e, 11, snk1);
    colunaMovida(e, rack);
    // Row 15: the protuberance, or for the rack and pinion the rack's distance (step 4).
    if (rp) {
        // The first term is half the normal module times the excess of the virtual over the
        // transverse tooth number; the second takes the rack's tip height off gImagAux2. With 24
        // virtual and 20 real teeth, no helix, module 2, gImagAux2 30 and tip height 2, it gives 4
        // + 28 = 32.
        g.gImagAux5 = (g.gNumDentesVirtual1 - g.gNumDentes1 / std::cos(g.gAnguloHelice)) * g.gModuloNormal / 2 +
                      (g.gImagAux2 - (g.gDiamCabeca2 / 2 - g.gRaioRef2));
        valor(e, 15, g.gImagAux5, "##0.000");
    } else {
        valor(e, 15, gPerfilRef.gValorSobremetal, "#0.000");
    }
    valor(e, 17, rack ? g.gDiamCabeca2 / 2 - g.gRaioRef2 : g.gDiamCabeca2, "####0.000");
    e.caption(kJanela, "lblGeomTit", 15, "Diâmetro útil de cabeça");
    e.caption(kJanela, "Label10", 16, "dNa");
    valor(e, 20, g.gDimMd2, "##0.000");
    valor(e, 21, g.gDimM2, "##0.000");
    const std::string sna2 = fmt(g.gEspessuraCabeca2, "##0.000");
    const std::string snk2 = fmt(g.gEspCabecaChanfro2, "##0.000");
    valor(e, 22, sna2);
    valor(e, 23, snk2);
    valor(e, 25, g.gRecobrimentoPerfil, "0.000");
    // Overlap rows: one value per member for the rack and pinion.
    if (rp) {
        // Two overlap ratios need two columns, so rows 26 and 27 move to the left one and rows 52
        // and 53 fill the right one. Both totals add the same profile contact ratio.
        e.left(kJanela, "lblGeometria", 26, 4200);
        e.left(kJanela, "lblGeometria", 27, 4200);
        e.left(kJanela, "lblGeometria", 52, 5880);
        e.left(kJanela, "lblGeometria", 53, 5880);
        valor(e, 26, g.gRecobrimentoAux1, "0.000");
        valor(e, 52, g.gRecobrimentoAux2, "0.000");
        valor(e, 27, g.gRecobrimentoAux1 + g.gRecobrimentoPerfil, "0.000");
        valor(e, 53, g.gRecobrimentoAux2 + g.gRecobrimentoPerfil, "0.000");
    } else {
        valor(e, 26, g.gRecobrimentoHelice, "0.000");
        valor(e, 27, g.gRecobrimentoHelice + g.gRecobrimentoPerfil, "0.000");
    }
    sDiametrosPrimitivos();
    valor(e, 29, g.gDiamChanfro1, "####0.000");
    // Same height above the reference line as in the tip row, here written with the reference
    // diameter instead of the radius.
    valor(e, 30, rack ? (g.gDiamChanfro2 - g.gDiamRef2) / 2 : g.gDiamChanfro2, "####0.000");
    if (g.gDiamChanfro1 < g.gDiamUtilCab1)
        icone(e, "ImgDNA", 0, Icone::Exclama);
    if (g.gDiamChanfro2 < g.gDiamUtilCab2)
        icone(e, "ImgDNA", 1, Icone::Exclama);
    valor(e, 31, g.gDiamUtilCab1, "####0.000");
    valor(e, 32, rack ? (g.gDiamUtilCab2 - g.gDiamRef2) / 2 : g.gDiamUtilCab2, "####0.000");
    // Tip thicknesses against 27.5 % of the normal module, as shown.
    icone(e, "ImgEsp", 0, fIconeEspessuraCabeca(sna1, g.gModuloNormal));
    icone(e, "ImgEsp", 1, fIconeEspessuraCabeca(sna2, g.gModuloNormal));
    icone(e, "ImgEsp", 2, fIconeEspessuraCabeca(snk1, g.gModuloNormal));
    icone(e, "ImgEsp", 3, fIconeEspessuraCabeca(snk2, g.gModuloNormal));
    icone(e, "imgRecobr", -1, fIconeRecobrimento(g.gRecobrimentoPerfil, rp));
    // Pair-function rows.
    const float aCentros = rack ? g.gDistCentros - g.gRaioRef2 : g.gDistCentros;
    switch (gOpcoes.gFuncaoPar) {
    case 0:
        if (rp) {
            valor(e, 24, "");
            // Same sum as gImagAux5 but without taking off the rack's tip height, so with the
            // numbers of row 15 it gives 34 against 32: the reference line instead of the tooth
            // tips. Row 24 is blanked because no shift sum is shown for this train.
            const double d = (static_cast<double>(g.gNumDentesVirtual1) -
                              static_cast<double>(g.gNumDentes1) / std::cos(static_cast<double>(g.gAnguloHelice))) *
                                 static_cast<double>(g.gModuloNormal) / 2 +
                             static_cast<double>(g.gImagAux2);
            valor(e, 3, d, "##0.000");
            valor(e, 28, g.gDistCentrosCalc - g.gRaioRef2, "####0.000");
        } else {
            valor(e, 24, g.gDesloc1 + g.gDesloc2, "0.000");
            // Outside "cgc" no rack reaches this branch, so the plain centre distance is already
            // the right value.
            valor(e, 28, gModulo == "cgc" ? aCentros : g.gDistCentros, "####0.000");
        }
        break;
    case 1:
    case 3:
        valor(e, 24, g.gDesloc1, "0.000");
        valor(e, 3, g.gDesloc2, "0.000");
        valor(e, 28, aCentros, "####0.000");
        break;
    case 2:
        valor(e, 24, g.gDesloc1, "0.000");
        valor(e, 3, g.gDesloc2, "0.000");
        valor(e, 28, g.gSomaDesloc, "0.000");
        break;
    default: break;
    }
    valor(e, 33, sAnguloPressaoOperacao());
    // Pitch-diameter row.
    if (!rp) {
        sDiametrosPrimitivos();
        valor(e, 34, gGeo.gDiamPrimitivo2, "##0.000");
        valor(e, 35, gGeo.gDiamPrimitivo1, "##0.000");
    } else {
        // The rack and pinion takes its pitch diameters from the virtual tooth numbers and
        // gImagAux1, replacing those stored earlier in this fill. Virtual numbers 20 and 80 with
        // gImagAux1 100 give 40 and 160. They are stored in gGeo only; rows 34 and 35 show other
        // values.
        const float un = g.gNumDentesVirtual2 / g.gNumDentesVirtual1;
        gGeo.gDiamPrimitivo1 = 2 * g.gImagAux1 / (un + 1);
        gGeo.gDiamPrimitivo2 = un * gGeo.gDiamPrimitivo1;
        valor(e, 35, g.gImagAux6, "##0.000");
        valor(e, 34, (g.gImagAux7 - g.gDiamRef2) / 2, "##0.000");
    }
    // Ends the numbers-only mode of the profile generation, the one sPreencheResultGeoAGM switches
    // on with -1.
    gEstado.gPerfilSoCalculo = 0;
}

} // namespace zarv::results
