#pragma once
// The commands of the drawing window of the meshing teeth (frmDesenhoFA):
// every button, key, mouse release and animation tick changes the view
// state in gDadosDes and redraws the picture; the window itself draws
// nothing. Also the planetary pair switch and the layout of the window's
// load by module.
#include <array>
#include <string>

#include "core/drawing/ReferenceCircles.h"
#include "core/state/GeometriaPar.h"
#include "core/state/PerfilReferencia.h"
#include "core/state/TextoProjeto.h"

namespace zarv {

enum class ComandoVista {
    PanEsquerda,  // cmdPanEsq
    PanDireita,   // cmdPanDir
    Acima,        // cmdAcima
    Abaixo,       // cmdAbaixo
    ZoomMais,     // cmdZoomMais
    ZoomMenos,    // cmdZoomMenos
    Tamanho,      // cmdTamanho: standard size
    Centraliza,   // cmdCentraliza
    GiraAntiHorario,  // cmdGiraAH
    GiraHorario,      // cmdGiraH
    RemoveCirculos,   // cmdRefresh ("C")
};

// The drawing of the meshing teeth, a result option of the pair modules,
// works on its own copies of the pair and tool records (and of the tool tip
// radius text, slot 155, and the junction values of the generation, whose
// involute start diameter the analysis sheet prints): generating the profiles recomputes the imaginary
// pair, the tip diameters and the reference radii in its own way, and none of
// that may reach a value another window or the sheet shows. While a scope
// runs, the records hold the drawing's values; when it ends, the drawing's
// values are kept for its next command and the calculation's are put back.
// A scope that generates starts from the calculation's values; a command that
// only redraws starts from the drawing's copy of its last generation. In the
// tooth-drawing module "Des" the drawing is the calculation itself: the scope
// then changes nothing.
class CopiasDesenho {
public:
    enum class Inicio { Calculo, Desenho };
    explicit CopiasDesenho(Inicio inicio);
    ~CopiasDesenho();
    CopiasDesenho(const CopiasDesenho&) = delete;
    CopiasDesenho& operator=(const CopiasDesenho&) = delete;

private:
    bool ativa_ = false;
    GeometriaPar geo_{};
    PerfilReferencia perfil_{};
    TextoProjeto raio155_;  // the slot with its mark: putting it back writes nothing new
    std::array<float, 4> juncao_{};  // the junction values of the generation (the sheet prints du from them)
};

// Step of one turn command and of one animation tick, rad.
inline constexpr float kPassoGiro = 0.02f;

// Runs a view command and redraws on the screen.
void sComandoVista(ComandoVista c);
// A circle button: its switch on and its circles drawn over the picture.
void sBotaoCirculo(Circulo c);
// Mouse release at (x, y) in the drawing's scale: the picture moves towards
// the quarter clicked, 0.2 mn with the left button, 1 mn with another.
void sSoltaMouse(double x, double y, bool botaoEsquerdo);
// One animation tick: the driving wheel turns back 0.02 rad, from -0.8 to 0.8.
void sTiqueAnimacao();
// Timer interval of the animation for a slider value 1..10, ms.
int fIntervaloAnimacao(int slider);
// A CAD button: the profile exchange file of wheel 1 or 2, then the export
// window (not modal).
void sBotaoCad(int roda);
// "&Perfil de ref" of module "Des": the reference profile of wheel 1's tool.
void sBotaoPerfilRef();

// The planetary pair switch: from the sun and planet ("Par zP, zH") to the
// planet and ring, and back ("Par zZ, zP"). Returns the caption the button
// shows afterwards.
std::string sComutaPares(const std::string& legendaAtual);

// What the window's load sets by module.
struct CargaDesenhoFA {
    std::string titulo;
    std::string cad1 = "CAD Motora", cad2 = "CAD Movida", motora = "Motora", movida = "Movida";
    std::string ok = "&OK";
    bool okVisivel = false;       // cmdDesenhoOk (module "Des")
    bool comutaVisivel = false;   // cmdComutaPares (epicyclic train)
    bool cad2Visivel = true;
    bool rotulosVisiveis = true;  // lblMotora, lblMovida
    bool denHabilitado = true, dnfHabilitado = true, dwHabilitado = true;
    int altura = 0, topo = 0;     // twips
    int ajuda = 13600;
};
// Also resets the pair switch to the sun and planet.
CargaDesenhoFA fCargaDesenhoFA();

} // namespace zarv
