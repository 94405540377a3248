/*
 * Keeps the tooth figure on the result surface in step with the global data, zoom and pans.
 * Loading copies the options into the profile flags, computes the rack and draws; the view
 * commands and the figure switch change gDadosDes or gDadosInv and then go through the same
 * drawing function. Whether that drawing succeeded is kept in one flag, which the Save state, the
 * circles and the tip diameter depend on. The rack must therefore be computed, and a figure drawn,
 * before the other functions have anything to work on.
 */
#include "core/involutometry/InvResult.h"

#include <charconv>
#include <cmath>

#include "core/involutometry/InvSteps.h"
#include "core/involutometry/InvolutometryDxf.h"
#include "core/involutometry/InvolutometryFigure.h"
#include "core/involutometry/InvolutometryProfile.h"
#include "core/involutometry/NotablePoints.h"
#include "core/numeric/NumberText.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"

namespace zarv::involutometry {

namespace {

// True only between a completed drawing and the start of the next one or a data error.
bool desenhada = false;

void info(const std::string& texto)
{
    platform::msgBox(texto, "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
}

// A figure the data do not give: the message names the data, nothing is
// drawn again and Save stays off.
void erroDados(const ErroInvolutometria& e)
{
    info(std::string("Não é possível calcular o dente com os dados do caracol e da roda: ") + e.what() +
         ". Verifique os dados na caixa de dados.");
    desenhada = false;
    workflow::sDesabilitaSalvar();
}

// The result is filled by position, so the order zoom, left, right, up, down must match the
// members of ZoomPanInv.
ZoomPanInv zoomPan()
{
    const auto& d = gDadosDes;
    return {d.gNivelZoom, d.gPanEsquerda, d.gPanDireita, d.gPanAcima, d.gPanAbaixo};
}

// Built anew from the globals at each call, so a changed zoom takes effect on the next call. Only
// -1 selects the tooth section; any other value gives the involutometry.
VistaInv vista()
{
    return gDadosInv.gDesenhoDente == -1 ? fVistaDente(zoomPan()) : fVistaInvolutometria(zoomPan());
}

// Equal left and right edges would give a view of no width, and a non-finite edge could not be
// scaled, so both count as not formed even when valida is set.
bool vistaFormada(const VistaInv& v)
{
    return v.valida && v.esquerda != v.direita && std::isfinite(v.esquerda) && std::isfinite(v.direita) &&
           std::isfinite(v.topo) && std::isfinite(v.base);
}

} // namespace

void sAjustaOpcoesResultado()
{
    auto& p = gPerfilRef;
    switch (gDadosInv.gProtuberancia) {
    case 0: p.gSemProtuberancia = 1; break;
    case 1: p.gProtubTangente = 1; break;
    case 2: p.gProtubParalela = 1; break;
    default: break;
    }
    if (gDadosInv.gComSobremetal == 1)
        p.gSobremetal = 1;
    else
        p.gSobremetalFlanco = 0;
}

bool sCarregaResultadoInv(DrawingSurface& tela)
{
    sAjustaOpcoesResultado();
    gDadosInv.gDesenhoDente = 0;
    try {
        sCalculaCremalheiraInv();
    } catch (const ErroInvolutometria& e) {
        erroDados(e);
        return false;
    }
    return sDesenhaFiguraInv(tela);
}

// Draws nothing: it only brings Save into line with the outcome of the last drawing.
void sAtivaResultadoInv()
{
    sAjustaOpcoesResultado();
    if (desenhada)
        workflow::sHabilitaSalvar();
    else
        workflow::sDesabilitaSalvar();
}

bool sDesenhaFiguraInv(DrawingSurface& tela)
{
    // Cleared first, so that each early return below leaves no figure counted as drawn.
    desenhada = false;
    // The involutometry's view is that of the tool profile in force.
    if (gDadosInv.gDesenhoDente != -1) {
        try {
            sCalculaPerfilFerr();
        } catch (const ErroInvolutometria& e) {
            erroDados(e);
            return false;
        }
    }
    // The view is read inside the loop because each refusal raises gNivelZoom: from -1.0, two
    // refusals give -0.6 and the third attempt uses that. The widened level stays in force
    // afterwards.
    for (int tentativa = 0; tentativa <= kTentativasVista; ++tentativa) {
        VistaInv v = vista();
        bool fechada = !vistaFormada(v);
        if (!fechada) {
            try {
                if (gDadosInv.gDesenhoDente == -1)
                    sFiguraDente(tela, v);
                else
                    sFiguraInvolutometria(tela, v);
            } catch (const ErroVistaInv&) {
                // A refusal found while drawing is handled like one found beforehand. A data error
                // instead ends the loop, since widening cannot cure it.
                fechada = true;
            } catch (const ErroInvolutometria& e) {
                erroDados(e);
                return false;
            }
        }
        if (fechada) {
            // Caused by the view: widened and drawn again, a bounded number of times.
            info("Ampliação máxima");
            gDadosDes.gNivelZoom += 0.2f;
            continue;
        }
        // The window edges are stored only after a successful drawing, so a failed one leaves the
        // previous edges.
        auto& d = gDadosDes;
        d.gJanelaXMin = static_cast<float>(v.esquerda);
        d.gJanelaXMax = static_cast<float>(v.direita);
        d.gJanelaYMin = static_cast<float>(v.topo);
        d.gJanelaYMax = static_cast<float>(v.base);
        desenhada = true;
        return true;
    }
    workflow::sDesabilitaSalvar();
    return false;
}

// The caption follows gDesenhoDente, even when the drawing itself failed.
std::string sAlternaFiguraInv(DrawingSurface& tela)
{
    auto& d = gDadosDes;
    d.gNivelZoom = 0;
    d.gPanEsquerda = d.gPanDireita = d.gPanAcima = d.gPanAbaixo = 0;
    auto& inv = gDadosInv;
    inv.gDesenhoDente = inv.gDesenhoDente == -1 ? 0 : -1;
    sDesenhaFiguraInv(tela);
    return inv.gDesenhoDente == -1 ? kCaptionDente : kCaptionInvolutometria;
}

void sComandoInv(DrawingSurface& tela, ComandoInv c)
{
    auto& d = gDadosDes;
    // A tenth of the module: module 5 pans by 0.5. Each direction adds to its own total, so one
    // step left and one right leave both at 0.5.
    const float passo = 0.1f * gGeo.gModuloNormal;
    switch (c) {
    case ComandoInv::PanEsquerda: d.gPanEsquerda += passo; break;
    case ComandoInv::PanDireita: d.gPanDireita += passo; break;
    case ComandoInv::PanCima: d.gPanAcima += passo; break;
    case ComandoInv::PanBaixo: d.gPanAbaixo += passo; break;
    case ComandoInv::ZoomMais: {
        // The height is tested before zooming in; at 0.5 or less the level stays and the figure is
        // only redrawn.
        const VistaInv v = vista();
        if (std::fabs(v.topo - v.base) <= 0.5)
            info("Ampliação máxima");
        else
            d.gNivelZoom -= 0.2f;
        break;
    }
    case ComandoInv::ZoomMenos: d.gNivelZoom += 0.2f; break;
    case ComandoInv::Tamanho: d.gNivelZoom = 0; break;
    case ComandoInv::Centraliza: d.gPanEsquerda = d.gPanDireita = d.gPanAcima = d.gPanAbaixo = 0; break;
    case ComandoInv::Inicio:
        d.gNivelZoom = 0;
        d.gPanEsquerda = d.gPanDireita = d.gPanAcima = d.gPanAbaixo = 0;
        break;
    case ComandoInv::Redesenha: break;
    }
    sDesenhaFiguraInv(tela);
}

void sCirculoInv(DrawingSurface& tela, double diametro)
{
    // Without a figure there is nothing to draw the circle over. The sign is dropped, so -40 gives
    // radius 20.
    if (!desenhada || !std::isfinite(diametro))
        return;
    tela.setColor(0xC8C800);  // RGB(200, 200, 0)
    tela.circle(0, 0, std::fabs(diametro) / 2);
}

double fNumeroInicial(const std::string& texto)
{
    // The longest start of the text that reads as a number ("12.5mm" -> 12.5).
    std::size_t i = 0;
    // from_chars does not skip leading spaces, so they are passed over here. It takes only a point
    // as decimal sign and no leading plus: "12,5" gives 12 and "+5" gives 0. Overflow and "inf"
    // also give 0.
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    double v = 0;
    const char* inicio = texto.data() + i;
    const auto r = std::from_chars(inicio, texto.data() + texto.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v))
        return 0;
    return v;
}

std::optional<double> fDiametroCabecaInv()
{
    // Written as a negated comparison so that a NaN diameter is refused too.
    if (!desenhada || !(gDadosInv.gDiamCabDesenho > 0))
        return std::nullopt;
    return gDadosInv.gDiamCabDesenho;
}

bool sCalculaNotaveisInv()
{
    try {
        sCalculaPontosNotaveis();
    } catch (const ErroInvolutometria& e) {
        erroDados(e);
        return false;
    }
    return true;
}

TextosNotaveis fTextosNotaveis()
{
    TextosNotaveis t;
    const int tipo = gDadosInv.gTipoPerfilFerr;
    // Called before the kind is checked, so it has to accept a kind outside 1 to 12.
    const DiametrosNotaveis d = fDiametrosNotaveis(tipo);
    auto f = [](double v) { return num::formatMask(v, "####0.000"); };
    t.linhas[0] = f(gDadosInv.gDiamCabDesenho);
    t.linhas[5] = f(gDadosInv.gModuloDesenho);
    if (tipo < 1 || tipo > 12)
        return t;
    t.definidos = true;
    t.linhas[1] = d.temChanfroAcabado ? f(d.chanfroAcabado) : "---";
    t.linhas[2] = d.temChanfroFresado ? f(d.chanfroFresado) : "---";
    t.linhas[3] = f(d.evolventeFresado);
    t.linhas[4] = d.temEvolventeAcabado ? f(d.evolventeAcabado) : "---";
    return t;
}

bool sExportaDxfResultado(bool varias)
{
    platform::FileDialogRequest r;
    r.filter = "DXF|*.dxf";
    r.initialName = platform::joinPath(gPastas.gPastaDXF, "");
    const auto nome = platform::saveFileName(r);
    if (!nome)
        return false;
    // The question comes before the export, so answering No leaves the existing file untouched.
    if (platform::fileExists(*nome) &&
        platform::msgBox("Deseja substituir " + *nome + " existente?", "Zarvell", platform::Icon::Question,
                         platform::Buttons::YesNo) != platform::Answer::Yes)
        return false;
    std::string erro;
    if (!fExportaDxfInv(varias, *nome, erro)) {
        platform::msgBox("Erro abrindo arquivo " + *nome + ": " + erro, "Zarvell4", platform::Icon::None,
                         platform::Buttons::Ok);
        return false;
    }
    return true;
}

bool fFiguraDesenhada() { return desenhada; }

} // namespace zarv::involutometry
