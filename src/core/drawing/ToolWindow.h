#pragma once
// What the tool windows do, as core functions: the reference-profile and
// generation window frmFerramenta (its set-up by module, the wheel it shows,
// the view commands, the modes, starts and blades) and the characteristics
// window frmCaractFerr (ToolProfile.h computes its table).
#include <cstdint>
#include <string>

namespace zarv {

// The set-up of frmFerramenta as it loads, by module.
struct JanelaFerramenta {
    std::string titulo;      // lblTitulo: "Motora" or "Solar"
    std::string botaoRoda;   // cmdRoda: "Mo&vida" or "Planetária"
    bool rodaVisivel = true;      // cmdRoda and lblTitulo (not in "Des")
    bool rodaHabilitada = true;   // a second wheel to show
    bool okVisivel = false;       // cmdFerramentaOK ("Des" only)
    bool dnfPermitido = true;     // dNf in the generation mode (not in "Des" nor "agm")
    bool dentroDes = false;       // layout of module "Des"
};
JanelaFerramenta fCarregaFerramenta();

// The caption of the reference-profile mode.
std::string fCaptionPerfilRef();
inline constexpr const char* kCaptionGeracao = " Geração do dente";

// The wheel a title names: wheel 1 for "Motora" and "Solar".
bool fRoda1(const std::string& titulo);
// The wheel switch: the new title and button caption.
struct TrocaRoda {
    std::string titulo, botao;
};
TrocaRoda fTrocaRoda(const std::string& tituloAtual);

enum class ComandoFerramenta { ZoomMais, ZoomMenos, Tamanho, Padrao, Cima, Baixo, Direita, Esquerda, Dna, Dnf };
// Changes the view state and draws the tool of the wheel the title names
// ("Ampliação máxima" when the zoom-in would pass the view's edge).
void sComandoFerramenta(ComandoFerramenta c, bool roda1);
// The reference-profile (geracao false) or generation mode, drawn.
void sModoFerramenta(bool geracao, bool roda1);
// Starts and blades from their scroll bars, drawn.
void sEntradasFerramenta(int n, bool roda1);
// "Uma entrada" and the window's activation: one start, without a redraw
// (the scroll bar's change draws when it moves).
void sUmaEntradaFerramenta();
void sLaminasFerramenta(int n, bool roda1);
// The blade label's background: white for 8 to 16 blades, red otherwise.
uint32_t fCorLaminas(int n);
// "&OK" of module "Des": the teeth of the pair generated and drawn again.
void sOkFerramenta();
// F5 or right arrow (proximo) and left arrow: the tool window closes and the
// result selector shows the next (geometry) or previous (drawing) result.
void sNavegaResultadoFerramenta(bool proximo);

} // namespace zarv
