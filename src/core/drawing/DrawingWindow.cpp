/*
 * Carries out the commands of the drawing window: view commands change pan, zoom, turn or circle
 * switches in gDadosDes, then have the picture redrawn. Drawing and the generation of the meshing
 * teeth run inside a CopiasDesenho scope, which lends the shared records to the drawing and gives
 * the calculation's values back when it ends, early returns included. Pan steps are taken from
 * gGeo before that scope opens, so they follow the calculation's module. The CAD buttons generate
 * the exchange file before the export window opens, and the planetary switch works out the ring
 * pair here.
 */
#include "core/drawing/DrawingWindow.h"

#include <cmath>

#include "core/drawing/ProfileExchangeFiles.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ToolProfile.h"
#include "core/drawing/ToothDrawing.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv {

namespace {

// The caption doubles as the state of the pair switch: sComutaPares compares the button's text
// with this one and treats any other text as the ring pair.
constexpr const char* kParSolar = "Par zP, zH";
constexpr const char* kParAnel = "Par zZ, zP";

bool fPinhaoCremalheira() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 6; }

constexpr std::size_t kSlotRaioCrista2 = 155;

// Pan up, pan down and centre generate pinion and rack anew; every other
// command only redraws.
void sRedesenhaOuGera(bool gera)
{
    const bool geraCremalheira = gera && fPinhaoCremalheira();
    // Must be open before either call below. Without a rack, pan up and pan down also start from
    // the drawing's copy and only redraw.
    CopiasDesenho copias(geraCremalheira ? CopiasDesenho::Inicio::Calculo : CopiasDesenho::Inicio::Desenho);
    if (geraCremalheira)
        sGeraPerfisCremalheira(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0);
    else
        sRedesenhaTela();
}

void sHabilitaZoomMais(bool habilita)
{
    workflow::UiEdits e;
    e.enabled(kFrmDesenhoFA, "cmdZoomMais", -1, habilita);
    workflow::applyEdits(e);
}

} // namespace

namespace {

// poeJuncao writes these four values back by index, so a change of order or number must be made in
// both.
std::array<float, 4> juncao(const DadosDesenho& d)
{
    return {d.gAnguloTrocoide1, d.gAnguloTrocoide2, d.gDiamAuxGeracao1, d.gDiamAuxGeracao2};
}

void poeJuncao(DadosDesenho& d, const std::array<float, 4>& j)
{
    d.gAnguloTrocoide1 = j[0];
    d.gAnguloTrocoide2 = j[1];
    d.gDiamAuxGeracao1 = j[2];
    d.gDiamAuxGeracao2 = j[3];
}

} // namespace

CopiasDesenho::CopiasDesenho(Inicio inicio)
{
    // ativa_ stays false here, so the destructor also leaves everything alone, even if gModulo
    // changes while the scope runs.
    if (gModulo == "Des")
        return;
    ativa_ = true;
    geo_ = gGeo;
    perfil_ = gPerfilRef;
    raio155_ = gDadosProjeto[kSlotRaioCrista2];
    DadosDesenho& d = gDadosDes;
    juncao_ = juncao(d);
    // gCopiasDesenho is -1 once a scope has ended and left a copy. Before that a redraw has
    // nothing to load and goes on with the calculation's values.
    if (inicio == Inicio::Desenho && d.gCopiasDesenho == -1) {
        gGeo = d.gGeoDesenho;
        gPerfilRef = d.gPerfilDesenho;
        gDadosProjeto[kSlotRaioCrista2] = d.gRaioCristaDesenho;
        poeJuncao(d, d.gJuncaoDesenho);
    }
}

CopiasDesenho::~CopiasDesenho()
{
    if (!ativa_)
        return;
    // The drawing's values are stored before the saved ones return to the same records; in the
    // reverse order they would be lost.
    DadosDesenho& d = gDadosDes;
    d.gCopiasDesenho = -1;
    d.gGeoDesenho = gGeo;
    d.gPerfilDesenho = gPerfilRef;
    d.gRaioCristaDesenho = gDadosProjeto[kSlotRaioCrista2];
    d.gJuncaoDesenho = juncao(d);
    gGeo = geo_;
    gPerfilRef = perfil_;
    gDadosProjeto[kSlotRaioCrista2] = raio155_;
    poeJuncao(d, juncao_);
}

void sComandoVista(ComandoVista c)
{
    auto& d = gDadosDes;
    const float passo = static_cast<float>(0.2 * gGeo.gModuloNormal);
    bool gera = false;
    switch (c) {
    case ComandoVista::PanEsquerda: d.gPanEsquerda += passo; break;
    case ComandoVista::PanDireita: d.gPanDireita += passo; break;
    case ComandoVista::Acima:
        d.gPanAcima += passo;
        gera = true;
        break;
    case ComandoVista::Abaixo:
        d.gPanAbaixo += passo;
        gera = true;
        break;
    case ComandoVista::ZoomMais: {
        // The limit of the standard drawing, and a zoom that would leave the
        // view without width, are refused.
        const bool limite = d.gJanelaXMin - d.gNivelZoom >= 5;
        // A view 2 wide gives 0 and is refused; one 2.5 wide passes.
        const bool semLargura = (d.gJanelaXMax - d.gJanelaXMin) - 2 <= 0;
        if (limite || semLargura) {
            platform::msgBox("Ampliação máxima", "Zarvell Info", platform::Icon::Information);
            sHabilitaZoomMais(false);
            // Only the limit takes the level back by one, from -3 to -2 in that example; a refusal
            // for width leaves it unchanged. Neither redraws.
            if (limite)
                d.gNivelZoom += 1;
            return;
        }
        d.gNivelZoom -= 1;
        break;
    }
    case ComandoVista::ZoomMenos:
        // A refused zoom in may have disabled the button, so zooming out enables it again.
        sHabilitaZoomMais(true);
        d.gNivelZoom += 1;
        break;
    // Resets zoom and turn but keeps the pans; Centraliza resets turn and pans but keeps the zoom.
    case ComandoVista::Tamanho:
        sHabilitaZoomMais(true);
        d.gNivelZoom = 0;
        d.gAnguloGiro = 0;
        break;
    case ComandoVista::Centraliza:
        d.gAnguloGiro = 0;
        d.gPanDireita = d.gPanEsquerda = d.gPanAcima = d.gPanAbaixo = 0;
        gera = true;
        break;
    case ComandoVista::GiraAntiHorario: d.gAnguloGiro -= kPassoGiro; break;
    case ComandoVista::GiraHorario: d.gAnguloGiro += kPassoGiro; break;
    case ComandoVista::RemoveCirculos:
        for (Circulo k : {Circulo::Db, Circulo::Dnf, Circulo::Dna, Circulo::De, Circulo::Du, Circulo::Dv, Circulo::Dw})
            fFlagCirculo(k) = 0;
        break;
    }
    sRedesenhaOuGera(gera);
}

// Adds to the existing picture without a full redraw. With no drawing surface the switch still
// stays on.
void sBotaoCirculo(Circulo c)
{
    CopiasDesenho copias(CopiasDesenho::Inicio::Desenho);
    fFlagCirculo(c) = -1;
    if (DrawingSurface* s = fTelaDesenho(false))
        sDesenhaCirculo(*s, c);
}

// Each release moves the picture on both axes, and a point exactly on a middle line counts as left
// or lower. With module 3 and another button than the left, a click in the upper right adds 3 to
// gPanDireita and 3 to gPanAcima. Unlike the pan buttons, this never generates the rack anew.
void sSoltaMouse(double x, double y, bool botaoEsquerdo)
{
    auto& d = gDadosDes;
    const float passo = static_cast<float>((botaoEsquerdo ? 0.2 : 1.0) * gGeo.gModuloNormal);
    if (x <= (d.gJanelaXMin + d.gJanelaXMax) / 2.0)
        d.gPanEsquerda += passo;
    else
        d.gPanDireita += passo;
    if (y <= (d.gJanelaYMin + d.gJanelaYMax) / 2.0)
        d.gPanAbaixo += passo;
    else
        d.gPanAcima += passo;
    CopiasDesenho copias(CopiasDesenho::Inicio::Desenho);
    sRedesenhaTela();
}

void sTiqueAnimacao()
{
    auto& d = gDadosDes;
    d.gAnguloGiro -= kPassoGiro;
    // Past -0.8 the angle jumps to 0.8 instead of reversing, so a sweep of 1.6 rad takes about 80
    // ticks.
    if (d.gAnguloGiro < -0.8f)
        d.gAnguloGiro = 0.8f;
    CopiasDesenho copias(CopiasDesenho::Inicio::Desenho);
    sRedesenhaTela();
}

// A higher value is slower: 1 gives 30 ms, 10 gives 300 ms.
int fIntervaloAnimacao(int slider) { return slider * 30; }

void sBotaoCad(int roda)
{
    CopiasDesenho copias(CopiasDesenho::Inicio::Calculo);
    auto& g = gGeo;
    gDadosDes.gGeraCad = -1;
    gEstado.gRodaAtual = static_cast<int16_t>(roda);
    GeracaoPerfis r;
    // The rack and pinion is tested first because it needs its own generator; module "agm" differs
    // only in the helix angle it passes.
    if (fPinhaoCremalheira())
        r = sGeraPerfisCremalheira(g.gAnguloHelice, g.gAnguloPressao, roda);
    else if (gModulo == "agm")
        r = sGeraPerfis(g.gAnguloHeliceAGM, g.gAnguloPressao, roda);
    else
        r = sGeraPerfis(g.gAnguloHelice, g.gAnguloPressao, roda);
    if (!r.ok)
        return;  // the generation said why
    // The export window reads the exchange file: without it nothing is shown.
    if (r.destino == DestinoPerfis::ArquivoCad && !r.arquivoGravado) {
        platform::msgFalhaGravacao(platform::joinPath(gPastas.gPastaSetup, fArquivoPerfilDente(roda == 1 ? 30 : 31)));
        return;
    }
    // The window is not modal, so the scope ends while it is open and its later commands find the
    // calculation's records.
    platform::windows().show("frmVemor");
}

void sBotaoPerfilRef()
{
    platform::windows().unload(kFrmDesenhoFA);
    ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
    sPerfilReferencia(a, true);
}

std::string sComutaPares(const std::string& legendaAtual)
{
    CopiasDesenho copias(CopiasDesenho::Inicio::Desenho);
    auto& g = gGeo;
    auto& d = gDadosDes;
    auto& f = gPerfilRef;
    for (Circulo k : {Circulo::Db, Circulo::Dnf, Circulo::Dna, Circulo::De, Circulo::Du, Circulo::Dv, Circulo::Dw})
        fFlagCirculo(k) = 0;
    workflow::sFechaResultados();
    workflow::UiEdits e;
    if (legendaAtual == kParSolar) {
        DrawingSurface* tela = fTelaDesenho(true);  // the window comes back with the defaults of its load
        // Set after the window is fetched, because its load clears this switch and restores the
        // captions; the edits below must follow it for the same reason.
        d.gDesenhoEpicicloidal = -1;
        e.caption(kFrmDesenhoFA, "cmdComutaPares", -1, kParAnel);
        e.enabled(kFrmDesenhoFA, "cmdCad1", -1, false);
        e.enabled(kFrmDesenhoFA, "cmdCad2", -1, false);
        e.caption(kFrmDesenhoFA, "lblMotora", -1, "Planetária");
        e.caption(kFrmDesenhoFA, "lblMovida", -1, "Anelar");
        workflow::applyEdits(e);
        const double beta = g.gAnguloHelice;
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(static_cast<double>(g.gAnguloPressao), beta));
        const double alfaT = g.gAnguloPressaoT, mn = g.gModuloNormal, z3 = g.gNumDentesAnel;
        g.gRaioRef3 = static_cast<float>(z3 * mn / std::cos(beta) / 2);
        g.gRaioBase3 = static_cast<float>(z3 * mn / std::cos(beta) * std::cos(alfaT) / 2);
        d.gNivelZoom = 0;
        // A zero tip radius becomes 1e-5 for the drawing; the calculation's own value returns with
        // the end of the scope.
        if (f.gRaioCrista2 == 0)
            f.gRaioCrista2 = 1e-5f;
        const double a = g.gDistCentros, r2 = g.gRaioRef2, r3 = g.gRaioRef3;
        const double rb2 = g.gRaioBase2, rb3 = g.gRaioBase3;
        const double aw = fArcCos((r2 + r3) * std::cos(alfaT) / a);
        const double sa = 2 * a * std::sin(aw);
        const double dNa3 = g.gDiamAnel3, dNa2 = g.gDiamUtilCab2;
        // Each useful diameter is the hypotenuse of a length along the line of action, left by the
        // mate's tip circle, and the wheel's own base diameter: a length of 30 with base radius 20
        // gives 50.
        g.gDiamUtilPe2 = static_cast<float>(std::sqrt(std::pow(sa + fRaizDifQuad(dNa3, 2 * rb3), 2) + 4 * rb2 * rb2));
        g.gDiamUtil3 = static_cast<float>(std::sqrt(std::pow(sa - fRaizDifQuad(dNa2, 2 * rb2), 2) + 4 * rb3 * rb3));
        // The signs suit a ring with negative radii. With a = 42, rb2 = 20 and rb3 = -60, dw2 is
        // -84 / (-3 + 1) = 42 and dw3 below is -126.
        const double dw2 = -2 * a / (rb3 / rb2 + 1);
        const double aw2 = fArcCos(2 * r2 * std::cos(alfaT) / dw2);
        // Thickness over diameter is half the tooth angle, and the involute difference carries it
        // from the reference to the working circle: 0.1571 at 20 degrees becomes 0.1519 at 22. For
        // the ring the involute terms change sign.
        d.gFaseRoda2 = static_cast<float>(g.gEspessura2 / fParaNormal(2 * r2) + fInv(alfaT) - fInv(aw2));
        const double dw3 = -2 * a / (rb2 / rb3 + 1);
        const double aw3 = fArcCos(2 * r3 * std::cos(alfaT) / dw3);
        d.gFaseRoda3 = static_cast<float>(g.gEspessura3 / fParaNormal(2 * r3) - fInv(alfaT) + fInv(aw3));
        d.gAnguloCabeca2Rad = static_cast<float>(g.gAngCabeca2 * math::kPi / 180);
        if (tela)
            sDesenhaEpicicloidal(*tela);
        return kParAnel;
    }
    // Back to the sun and planet: generated anew and drawn (which resets the switch).
    sGeraPerfis(g.gAnguloHelice, g.gAnguloPressao, 0);
    d.gDesenhoEpicicloidal = 0;
    // These edits undo those of the other branch, so a control changed there needs its counterpart
    // here.
    e.caption(kFrmDesenhoFA, "cmdComutaPares", -1, kParSolar);
    e.enabled(kFrmDesenhoFA, "cmdCad1", -1, true);
    e.enabled(kFrmDesenhoFA, "cmdCad2", -1, true);
    e.caption(kFrmDesenhoFA, "lblMotora", -1, "Solar");
    e.caption(kFrmDesenhoFA, "lblMovida", -1, "Planetária");
    workflow::applyEdits(e);
    return kParSolar;
}

CargaDesenhoFA fCargaDesenhoFA()
{
    CargaDesenhoFA c;
    const auto& lay = gLayoutJan;
    gDadosDes.gDesenhoEpicicloidal = 0;
    c.okVisivel = gModulo == "Des";
    if (gModulo == "Des") {
        c.altura = lay.gAlturaJanelas;
        c.topo = 50;
    } else {
        // With a layout height of 8000 the window ends at 450 + 7590 = 8040, against 50 + 8000 =
        // 8050 in module "Des".
        c.altura = lay.gAlturaJanelas - 410;
        c.topo = 450;
    }
    // The branches below can only switch this off, never on again.
    c.denHabilitado = gGeo.gDiamPerfilSup1 != 0;
    if (fPinhaoCremalheira()) {
        c.titulo = " Desenho dos dentes engrenados - Seção Imaginária";
        c.denHabilitado = false;
    } else {
        c.titulo = "Desenho dos dentes engrenados - Seção Transversal ";
    }
    // The first match wins, and what a branch leaves alone keeps the defaults of CargaDesenhoFA.
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 4) {
        c.comutaVisivel = true;
        c.cad1 = "CAD Solar";
        c.cad2 = "CAD Planet";
        c.motora = "Solar";
        c.movida = "Planetária";
    } else if ((gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1")) {
        c.cad2 = "CAD Cremal";
    } else if (fDesenhoUmaRoda()) {
        c.cad1 = "CAD";
        c.cad2Visivel = false;
        c.denHabilitado = c.dnfHabilitado = c.dwHabilitado = false;
        c.rotulosVisiveis = false;
        if (gModulo == "Des")
            c.ok = "&Perfil de ref";
    }
    c.ajuda = fDesenhoUmaRoda() ? 25500 : 13600;
    gEstado.gContextoAjuda = c.ajuda;
    return c;
}

} // namespace zarv
