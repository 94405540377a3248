/*
 * Fills the geometry results that differ by module: the planetary sheet, the gear trains by kind,
 * and the sheet for one or two wheels of the AGM module. The train routine reuses the common pair
 * fill for kinds 2, 5 and 6 and adds the data box lines, while the planetary kind has a sheet of
 * its own. Values come from gGeo, so the calculation must have run before; the AGM fill
 * additionally runs a profile generation itself. Edits left in the list at the end are for the
 * caller to apply.
 */
#include "core/pair/ResultGeoModulos.h"

#include <array>
#include <cstdlib>

#include "core/drawing/ProfileGeneration.h"
#include "core/math/AngleTexts.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/pair/ResultGeo.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::results {

namespace {

std::string fmt(double v, const char* mask) { return num::formatMask(v, mask); }

// Tooth numbers, ratio, and (variators) the group and the pair number of the
// pair lines of a gear-train data box.
void linhasPar(workflow::UiEdits& e, const char* caixa)
{
    const GeometriaPar& g = gGeo;
    e.caption(caixa, "lblOpcSelecionada", 0, num::generalText(g.gNumDentes1));
    e.caption(caixa, "lblOpcSelecionada", 1, num::generalText(g.gNumDentes2));
    e.caption(caixa, "lblOpcSelecionada", 2, fmt(g.gNumDentes2 / g.gNumDentes1, "#0.00"));
}

void tabelaJDR4(workflow::UiEdits& e)
{
    const GeometriaPar& g = gGeo;
    const char* w = "frmJDR4";
    auto cel = [&](int i, const std::string& t) { e.caption(w, "lblOpcSelecionada", i, t); };
    // The sign of the ring's tooth number is dropped for the ratios, while cell 2 shows the number
    // as it is held.
    const float zH = static_cast<float>(std::abs(static_cast<int>(g.gNumDentesAnel)));
    cel(0, num::generalText(g.gNumDentes1));
    cel(1, num::generalText(g.gNumDentes2));
    cel(2, num::generalText(static_cast<int>(g.gNumDentesAnel)));
    cel(3, num::generalText(g.gDesloc1));
    cel(4, num::generalText(g.gDesloc2));
    cel(5, num::generalText(g.gDeslocAnel));
    cel(6, fmt(g.gDesloc1 + g.gDesloc2, "0.000"));
    cel(7, fmt(g.gDesloc2 + g.gDeslocAnel, "0.000"));
    cel(8, fmt(g.gNumDentes2 / g.gNumDentes1, "#0.000000"));
    cel(9, fmt(zH / g.gNumDentes2, "#0.000000"));
    // Ratio between sun and planet carrier with the ring held still. With 20 sun, 30 planet and 80
    // ring teeth, cells 8 to 10 read 1.500000, 2.666667 and 5.000000.
    cel(10, fmt(zH / g.gNumDentes1 + 1, "#0.000000"));
}

} // namespace

void sPreencheResGeoPlan(workflow::UiEdits& e)
{
    const GeometriaPar& g = gGeo;
    auto v = [&](int i, double x, const char* mask) { e.caption(kFrmResGeoPlan, "lblGeometria", i, fmt(x, mask)); };
    auto t = [&](int i, const char* s) { e.caption(kFrmResGeoPlan, "lblGeometria", i, s); };
    // The rows of the three wheels: label of the sun, the planet and the ring.
    struct Linha {
        // Both arrays follow the order sun, planet, ring, and a position in one must match the
        // same position in the other.
        std::array<int, 3> rotulo;
        std::array<double, 3> valor;
        const char* mascara;
    };
    const char* m = "##0.000";
    // The ring's span and dimension between balls are held negative.
    const Linha linhas[] = {
        {{0, 35, 12}, {g.gDiamRef1, g.gDiamRef2, g.gDiamRef3}, m},
        {{1, 36, 13}, {2 * g.gRaioBase1, 2 * g.gRaioBase2, 2 * g.gRaioBase3}, m},
        {{2, 37, 14}, {g.gDiamCabeca1, g.gDiamCabeca2, g.gDiamAnel2}, m},
        {{5, 38, 17}, {g.gDiamPe1, g.gDiamPe2, g.gDiamAnel1}, m},
        {{6, 39, 18}, {g.gDiamUtilCab1, g.gDiamUtilCab2, g.gDiamAnel3}, m},
        {{7, 40, 19}, {g.gDiamUtilPe1, g.gDiamUtilPe2, g.gDiamUtil3}, m},
        {{8, 41, 20}, {g.gDimWk1, g.gDimWk2, -g.gDimWk3}, m},
        {{9, 42, 21}, {double(g.gKDentes1), double(g.gKDentes2), double(g.gKDentesAnel)}, "##0"},
        {{10, 43, 22}, {g.gDimMd1, g.gDimMd2, -g.gDimMd3}, m},
        {{11, 44, 23}, {g.gDimM1, g.gDimM2, g.gDiamEsferaCalc3}, m},
        {{4, 45, 16}, {g.gEspessuraCabeca1, g.gEspessuraCabeca2, g.gEspessuraCabeca3}, m},
        {{15, 46, 29}, {g.gEspessura1, g.gEspessura2, g.gEspessura3}, m},
    };
    // The first entry, for example, writes gDiamRef1 to label 0, gDiamRef2 to label 35 and
    // gDiamRef3 to label 12. A new characteristic needs only another entry in the table.
    for (const Linha& l : linhas)
        for (size_t roda = 0; roda < 3; ++roda)
            v(l.rotulo[roda], l.valor[roda], l.mascara);
    // Crowning placeholders of sun and ring (the planet's value by the option).
    t(24, "---");
    t(3, "---");
    // Centre distances, contact ratios, protuberance, interference factor.
    v(30, g.gDistCentros, "####0.000");
    // The sun-planet and planet-ring meshes share one centre distance; the second label shows it
    // with the sign reversed.
    v(31, -g.gDistCentros, "####0.000");
    v(25, g.gRecobrimentoPerfil, "0.000");
    v(48, g.gRecobrimentoPlanetaAnel, "0.000");
    v(26, g.gRecobrimentoHelice, "0.000");
    // The overlap ratio is the same figure for both meshes, so their totals differ only by the
    // profile contact ratio: 1.0 with 1.5 and 1.8 gives 2.5 and 2.8.
    v(49, g.gRecobrimentoHelice, "0.000");
    v(27, g.gRecobrimentoHelice + g.gRecobrimentoPerfil, "0.000");
    v(50, g.gRecobrimentoHelice + g.gRecobrimentoPlanetaAnel, "0.000");
    v(28, gPerfilRef.gValorSobremetal, "#0.000");
    v(32, gPerfilRef.gValorSobremetal, "#0.000");
    t(33, "---");
    t(51, "---");
    v(34, g.gRecobrimentoAnel, "#0.000");
    // Crowning row: the planet's value, the symbol letter and the title.
    const std::string& opcao = gPastas.gSetupJDR[0];
    e.caption(kFrmResGeoPlan, "lblGeometria", 47, fTextoAbaulamento(opcao));
    // The title index depends on the window: 31 on this sheet, 8 on the common pair sheet.
    sTituloAbaulamento(e, kFrmResGeoPlan, 31, opcao);
}

void sPreencheResultGeoJDR(workflow::UiEdits& e, std::vector<std::string>& mostrar)
{
    const std::string& opcao = gPastas.gSetupJDR[0];
    // Kinds 2, 5 and 6 put the sheet's name into mostrar and leave the showing to the caller. Kind
    // 4 shows its sheet itself and therefore adds no name.
    switch (gDadosJogo.gTipoTrem) {
    case 2:
        e.visible("frmJDR2", "fraComplem5", -1, true);
        sPreencheResultGeo(e);
        sPreencheAbaulamento(e, opcao);
        linhasPar(e, "frmJDR2");
        mostrar.push_back(kFrmResultGeo);
        break;
    case 5: {
        // The data box depends on the type of variator, and the pair lines, the group and the pair
        // number must all go to that same box.
        const char* caixa = workflow::fCaixaVariador(gDadosJogo.gTipoVariador);
        linhasPar(e, caixa);
        e.caption(caixa, "lblOpcSelecionada", 3, gDadosJogo.gRotuloGrupoVB);
        e.caption(caixa, "lblOpcSelecionada", 4, "Par nº " + num::generalText(static_cast<int>(gDadosJogo.gNumeroPar)));
        sPreencheResultGeo(e);
        sPreencheAbaulamento(e, opcao);
        mostrar.push_back(kFrmResultGeo);
        break;
    }
    case 6:
        e.visible("frmJDR6", "fraComplem6", -1, true);
        sPreencheResultGeo(e);
        sPreencheAbaulamento(e, opcao);
        // The edits take effect before the data box is filled by its own routine. The list is then
        // emptied, otherwise the caller would apply them a second time.
        workflow::applyEdits(e);
        e = {};
        workflow::sPreencheCaixaJDR6();
        mostrar.push_back(kFrmResultGeo);
        break;
    case 4:
        gEstado.gJanelaResultado.assign(1, '9');
        e.visible("frmJDR4", "fraComplemento", -1, true);
        tabelaJDR4(e);
        // The sheet appears before it is filled.
        workflow::applyEdits(e);
        e = {};
        platform::windows().show(kFrmResGeoPlan);
        // Handling the pending events lets the empty window appear first; the values follow with
        // the edits the caller applies.
        workflow::navigationHost().processPendingEvents();
        sPreencheResGeoPlan(e);
        break;
    default: break;  // kinds 0, 1 and 3 have no geometry result
    }
}

bool sPreencheResultGeoAGM(workflow::UiEdits& e)
{
    const GeometriaPar& g = gGeo;
    // The profile generation, numbers only (no drawing, no file): among its
    // results du1, where the generated involute of the driving wheel begins.
    // A generation that failed (the user was told) leaves no sheet, and so
    // nothing to save or print.
    gEstado.gPerfilSoCalculo = -1;
    const bool gerou = sGeraPerfis(gGeo.gAnguloHeliceAGM, gGeo.gValorOpcaoAGM, 0).ok;
    // The flag is cleared before the outcome is looked at, so a failed generation does not leave
    // later ones in numbers-only mode.
    gEstado.gPerfilSoCalculo = 0;
    if (!gerou) {
        workflow::sDesabilitaSalvar();
        return false;
    }
    auto v = [&](int i, double x, const char* mask) { e.caption(kFrmResultGeoAGM, "lblGeometria", i, fmt(x, mask)); };
    auto t = [&](int i, const std::string& s) { e.caption(kFrmResultGeoAGM, "lblGeometria", i, s); };
    // Option 0 means a single wheel; any other value fills the second column and the contact
    // ratios as well.
    const bool duas = gOpcoes.gOpcaoAGM != 0;
    v(0, g.gDiamRef1, "###0.000");
    v(1, 2 * g.gRaioBase1, "###0.000");
    v(2, g.gDiamCabeca1, "###0.000");
    v(4, g.gEspessuraCabeca1, "##0.000");
    v(5, g.gDiamPe1, "###0.000");
    v(6, g.gDiamUtilCab1, "###0.000");
    // A usable root diameter depends on the mating wheel. With a single wheel the row shows where
    // the generated involute begins instead, which is why the generation has to come first.
    v(7, duas ? g.gDiamUtilPe1 : gDadosDes.gDiamAuxGeracao1, "##0.000");
    v(8, g.gDimWk1, "##0.000");
    v(9, g.gKDentes1, "##0");
    v(10, g.gDimMd1, "###0.000");
    v(11, g.gDimM1, "##0.000");
    v(15, g.gEspCabecaChanfro1, "##0.000");
    v(28, gPerfilRef.gValorSobremetal, "#0.000");
    // The driving wheel's chamfer angle is held in degrees, the driven wheel's in radians.
    t(30, fRadParaGMS(num::generalText(static_cast<double>(g.gAngCabeca1) / 180 * 3.141592654)));
    t(32, "\\ " + fmt(gPerfilRef.gRaioCrista1, "#0.000"));
    const std::string& opcao = gPastas.gSetupAGM[2];
    t(24, fTextoAbaulamento(opcao));
    if (duas) {
        v(12, g.gDiamRef2, "###0.000");
        v(13, 2 * g.gRaioBase2, "###0.000");
        v(14, g.gDiamCabeca2, "###0.000");
        v(16, g.gEspessuraCabeca2, "##0.000");
        v(17, g.gDiamPe2, "###0.000");
        v(18, g.gDiamUtilCab2, "###0.000");
        v(19, g.gDiamUtilPe2, "###0.000");
        v(20, g.gDimWk2, "##0.000");
        v(21, g.gKDentes2, "##0");
        v(22, g.gDimMd2, "###0.000");
        v(23, g.gDimM2, "##0.000");
        v(25, g.gRecobrimentoPerfil, "0.000");
        v(26, g.gRecobrimentoHelice, "0.000");
        v(27, g.gRecobrimentoHelice + g.gRecobrimentoPerfil, "0.000");
        v(29, g.gEspCabecaChanfro2, "##0.000");
        t(31, fRadParaGMS(num::generalText(static_cast<double>(g.gAngCabeca2))));
        v(33, gPerfilRef.gValorSobremetal, "#0.000");
        t(34, "\\ " + fmt(gPerfilRef.gRaioCrista2, "#0.000"));
        v(3, 0, "##0.000");
    } else {
        // These are the labels the branch above fills, apart from 34 and 3, which follow on their
        // own. A label added there needs its index here too, or with a single wheel it would keep
        // its former text.
        for (int i : {12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 29, 31, 33})
            t(i, "---");
        t(34, "\\ ---");
        t(3, "---");
    }
    sTituloAbaulamento(e, kFrmResultGeoAGM, 31, opcao);
    return true;
}

} // namespace zarv::results
