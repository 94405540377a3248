#include "core/pair/DespachoGeo.h"

#include <algorithm>
#include <initializer_list>

#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/pair/ResultGeo.h"
#include "core/pair/ResultGeoModulos.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::results {

namespace {

bool em(int slot, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), slot) != lista.end(); }

std::string texto3(float v) { return num::generalText(num::roundDecimals(static_cast<double>(v), 3)); }

// The shifts, their sum and the centre distance are read back as the pair's
// inputs when the project is opened: they keep every digit of the single, so
// the reopened pair gives the same results.
std::string textoEntrada(float v) { return num::exactText(v); }

} // namespace

PreenchimentoGeo fPreencheGeo()
{
    PreenchimentoGeo p;
    gEstado.gJanelaResultado.assign(1, '4');
    if (gModulo == "ccc") {
        sPreencheResultGeoCCC(p.edits);
        p.mostrar.push_back(kFrmResultGeo);
    } else if (gModulo == "cgc") {
        sPreencheResultGeo(p.edits);
        sPreencheAbaulamento(p.edits, gPastas.gSetupCGC[2]);
        p.mostrar.push_back(kFrmResultGeo);
    } else if (gModulo == "jdr") {
        sPreencheResultGeoJDR(p.edits, p.mostrar);
    } else if (gModulo == "agm") {
        if (sPreencheResultGeoAGM(p.edits))
            p.mostrar.push_back(kFrmResultGeoAGM);
    }
    return p;
}

void sClicaResultGeo()
{
    workflow::sFechaResultados();
    PreenchimentoGeo p = fPreencheGeo();
    workflow::applyEdits(p.edits);
    for (const std::string& janela : p.mostrar)
        platform::windows().show(janela);
    sGravaGeometriaProjeto();
}

bool fSlotResultadoGeo(int slot)
{
    // Slot 44, the tip diameter da1, is written by the tooth-height factor
    // dialog of the pair modules and by the dimension over tips of the
    // analysis, and read back as an input of the complete geometry.
    if (slot == 44)
        return false;
    if (gModulo == "ccc") {
        // The load-capacity pair's own inputs: the profile shifts and the
        // centre distance; and the usable tips the tooth-height step worked
        // out, from which each run of its calculation starts (the geometry
        // takes a pointed tooth's tip, and the rack's, as its usable tip and
        // leaves it so: written back, a file reopened from it gave the
        // pinion another root form diameter).
        return !em(slot, {39, 40, 53, 54, 64});
    }
    if (gModulo == "cgc") {
        // The usable tip diameters and the tooth thickness are entered.
        if (em(slot, {53, 54, 169}))
            return false;
        switch (gOpcoes.gFuncaoPar) {
        case 0: return !em(slot, {39, 40});               // x1 and x2 given
        case 1: return slot != 173;                       // x1 + x2 given
        case 2: return slot != 64;                        // the centre distance given
        case 3: return !em(slot, {39, 40, 64, 173});      // the chosen meshing proposal
        default: return true;
        }
    }
    if (gModulo == "jdr") {
        // The usable tip diameters and the centre distance are entered.
        return !em(slot, {53, 54, 64});
    }
    if (gModulo == "agm") {
        // The measurements: centre distance, tip thicknesses, teeth spanned,
        // spans and the dimension over balls; and the tooth thickness of the
        // chosen option, which the file gives back to its geometry.
        return !em(slot, {64, 85, 102, 111, 144, 169, 200, 325, 326});
    }
    return false;  // a module without a geometry result keeps every slot as it is
}

void sGravaGeometriaProjeto()
{
    const GeometriaPar& g = gGeo;
    auto grava = [](int slot, const std::string& texto) {
        if (fSlotResultadoGeo(slot))
            gDadosProjeto[slot] = texto;
    };
    grava(39, textoEntrada(g.gDesloc1));
    grava(40, textoEntrada(g.gDesloc2));
    grava(43, texto3(g.gDiamCabeca1));
    grava(44, texto3(g.gDiamCabeca1));
    grava(53, texto3(g.gDiamUtilCab1));
    grava(54, texto3(g.gDiamUtilCab2));
    grava(64, textoEntrada(g.gDistCentros));
    grava(72, texto3(g.gDimM1));
    grava(85, texto3(g.gEspCabecaChanfro1));
    grava(325, texto3(g.gEspessuraCabeca1));
    grava(326, texto3(g.gEspessuraCabeca2));
    grava(102, num::generalText(static_cast<int>(g.gKDentes1)));
    grava(144, num::generalText(static_cast<int>(g.gKDentes1)));
    grava(200, texto3(g.gDimWk1));
    grava(111, texto3(g.gDimMd1));
    grava(169, texto3(g.gEspessura1));
    grava(173, textoEntrada(g.gSomaDesloc));
    grava(314, texto3(gPerfilRef.gValorSobremetal));
}

} // namespace zarv::results
