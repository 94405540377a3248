/*
 * Lays out the tabs of the result selector and carries out a click on one. A single table drives
 * both: the layout walks it from left to right, and the click handler indexes it by the enum
 * value. gModulo decides which tabs appear and, for the drawing tab, which generation runs and
 * with which angles. The layout is only returned as edits, while a click acts at once on the
 * shared state and the windows.
 */
#include "core/loadcap/SelecaoResultados.h"

#include "core/drawing/DrawingWindow.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToolProfile.h"
#include "core/loadcap/ResultCS.h"
#include "core/loadcap/ResultCap.h"
#include "core/loadcap/ResultDin.h"
#include "core/loadcap/ResultFI.h"
#include "core/platform/WindowService.h"
#include "core/pair/DespachoGeo.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::loadcap {

// The rows must stand in the order of AbaResultado, because sClicaAbaResultado uses the enum value
// as the index. The same order places the tabs from left to right.
const std::array<AbaInfo, 9> kAbasResultado{{
    {AbaResultado::Geo, "optResGeo", " Características geométricas ", 28400, '4', "frmResultGeo", "AbaGeo.bmp"},
    {AbaResultado::Tol, "optResTol", " Tolerâncias ", 9000, '6', "frmResultTol", "AbaTol.bmp"},
    {AbaResultado::Des, "optResDes", " Desvios ", 9500, '5', "frmResultDes", "AbaDes.bmp"},
    {AbaResultado::CS, "optResCS", " Coeficientes de segurança e vidas úteis ", 9900, '0', "frmResultCS", "AbaCS.bmp"},
    {AbaResultado::FI, "optResFI", " Fatores de influência ", 10200, '1', "frmResultFI", "AbaFI.bmp"},
    {AbaResultado::Cap, "optResCap", " Capacidade de carga ", 12700, '2', "frmResultCap", "AbaCap.bmp"},
    {AbaResultado::Din, "optResDin", " Forças, Velocidades e lubrificação ", 12900, '3', "frmResultDin", "AbaDin.bmp"},
    {AbaResultado::Desenho, "optResDesenho", " Desenho dos dentes engrenados ", 13600, 0, "frmDesenhoFA", "AbaDesenho.jpg"},
    {AbaResultado::Ger, "optResGer", " Perfil de referência e geração ", 13700, 0, "frmFerramenta", "AbaGer.bmp"},
}};

PosicaoSelecao fPosicaoSelecaoRes() { return {40, 50, gLayoutJan.gLarguraJanelas - 20, 700}; }

workflow::UiEdits fLayoutSelecaoRes()
{
    workflow::UiEdits e;
    const std::string w = kFrmSelecaoRes;
    if (gModulo == "tol" || gModulo == "Des") {
        for (const AbaInfo& a : kAbasResultado)
            e.visible(w, a.opcao, -1, false);
        return e;
    }
    if (gModulo == "ccc") {
        int left = 200;
        for (const AbaInfo& a : kAbasResultado) {
            // Tabs 700 wide at a pitch of 835 leave gaps of 135; the last of the nine starts at
            // 200 + 8 * 835 = 6880.
            e.place(w, a.opcao, -1, left, 50, 700);
            e.visible(w, a.opcao, -1, true);
            left += 835;
        }
        return e;
    }
    int left = 200;
    for (const AbaInfo& a : kAbasResultado) {
        const bool capacidade =
            a.aba == AbaResultado::CS || a.aba == AbaResultado::FI || a.aba == AbaResultado::Cap || a.aba == AbaResultado::Din;
        e.visible(w, a.opcao, -1, !capacidade);
        // left advances only for a shown tab, so the four hidden ones leave no hole: the others
        // land at 200, 1704, 3208, 4712 and 6216.
        if (!capacidade) {
            e.place(w, a.opcao, -1, left, 50, 1369);
            left += 1504;
        }
    }
    return e;
}

void sClicaAbaResultado(AbaResultado aba)
{
    const AbaInfo& a = kAbasResultado[static_cast<size_t>(aba)];
    switch (aba) {
    case AbaResultado::Geo: results::sClicaResultGeo(); return;
    case AbaResultado::CS: sClicaResultCS(); return;
    case AbaResultado::FI: sClicaResultFI(); return;
    case AbaResultado::Cap: sClicaResultCap(); return;
    case AbaResultado::Din: sClicaResultDin(); return;
    case AbaResultado::Tol: sClicaResultTol(); return;
    case AbaResultado::Des: sClicaResultDes(); return;
    case AbaResultado::Desenho: {
        gEstado.gPedidoDesenho = 0;
        workflow::sFechaResultados();
        // The drawing generates on its own copies of the records.
        CopiasDesenho copias(CopiasDesenho::Inicio::Calculo);
        // Train type 6 selects the rack generation only within jdr; in another module the same
        // value still goes to sGeraPerfis.
        if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6)
            sGeraPerfisCremalheira(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0);
        else if (gModulo == "agm")
            sGeraPerfis(gGeo.gAnguloHeliceAGM, gGeo.gValorOpcaoAGM, 0);
        else
            sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0);
        return;
    }
    case AbaResultado::Ger:
        workflow::sFechaResultados();
        gEstado.gPedidoDesenho = 0;
        gDadosDes.gNivelZoom = 0;
        // The zoom level is reset before the window opens, and the tool is drawn only when show
        // reports success.
        if (platform::windows().show(kFrmFerramenta))
            sDesenhaFerramenta(true);
        return;
    default:
        workflow::sFechaResultados();
        gEstado.gJanelaResultado.assign(1, a.indice);
        platform::windows().show(a.janela);
        return;
    }
}

} // namespace zarv::loadcap
