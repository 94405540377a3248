/*
 * Turns presses and clicks in the diagram window into zoom factors, a common-scale flag and a
 * print request. The functions draw nothing: they write gResCap and gEstado, and a later drawing
 * picks the values up. The caller owns the BotoesZoom and has to pass the same one again, because
 * the enabled states carry over between presses.
 */
#include "core/loadcap/JanelaDiagrama.h"

#include <algorithm>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

float limitado(float z) { return std::clamp(z, kZoomMinimo, kZoomMaximo); }

// One range button pair: bounds tested on the factor before the step.
void passo(float& zoom, int menos, int mais, float minimo, float maximo, bool amplia, BotoesZoom& b)
{
    auto& h = b.habilitado;
    if (zoom < minimo) {
        h[static_cast<size_t>(menos)] = false;
        // The focus moves to the partner button only if that one was already enabled on entry.
        if (h[static_cast<size_t>(mais)]) b.foco = mais;
    } else {
        h[static_cast<size_t>(menos)] = true;
    }
    if (zoom > maximo) {
        h[static_cast<size_t>(mais)] = false;
        if (h[static_cast<size_t>(menos)]) b.foco = menos;
    } else {
        h[static_cast<size_t>(mais)] = true;
    }
    // The bound tests do not stop the step: widening from 20 gives 24 with the button still
    // enabled, and the next press disables it.
    zoom = amplia ? zoom * 1.2f : zoom / 1.2f;
}

} // namespace

void sBotaoZoom(int indice, BotoesZoom& b)
{
    ResultadosCapacidade& r = gResCap;
    b.foco = -1;
    switch (indice) {
    case 0:
    case 1: passo(r.gZoomDiagramaX, 0, 1, 0.2f, 20.0f, indice == 1, b); break;
    case 2:
    case 3: passo(r.gZoomDiagramaY, 2, 3, 0.1f, 500.0f, indice == 3, b); break;
    default:
        r.gZoomDiagramaX = 1;
        r.gZoomDiagramaY = 1;
        break;
    }
}

void sCliqueDiagrama(bool botaoEsquerdo, double x, double y)
{
    ResultadosCapacidade& r = gResCap;
    const float c = botaoEsquerdo ? 1.2f : 2.0f;
    // A click exactly on the dividing value counts as the lower half and narrows.
    r.gZoomDiagramaX = limitado(x > 4.0 * r.gPassoDiagrama ? r.gZoomDiagramaX * c : r.gZoomDiagramaX / c);
    r.gZoomDiagramaY = limitado(y > r.gEscalaDiagrama / 2.0 ? r.gZoomDiagramaY * c : r.gZoomDiagramaY / c);
}

void sAlternaEscalasIguais() { gResCap.gEscalasIguais = gResCap.gEscalasIguais == 0 ? -1 : 0; }

void sPedeImpressaoDiagrama()
{
    gEstado.gImprimeDiagrama = -1;
    platform::windows().show("frmSelecPrintCCC");
}

void sRetiraPedidoDiagrama() { gEstado.gImprimeDiagrama = 0; }

} // namespace zarv::loadcap
