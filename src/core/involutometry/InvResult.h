#pragma once
// What the involutometry result window frmResultPermuta does, as core
// functions on its drawing surface: the first drawing when it loads, the
// state its activation sets, the view commands (pan, zoom, the two figures),
// the circles over the figure, the notable diameters and the DXF export.
// The window only forwards its buttons and keys and shows the captions.
#include <optional>
#include <string>

#include "core/platform/DrawingSurface.h"

namespace zarv::involutometry {

inline constexpr const char* kCaptionInvolutometria = " Involutometria do dente";
inline constexpr const char* kCaptionDente = " Desenho do dente - Seção transversal";
inline constexpr const char* kDiametros = "frmPermutaDiam";
// A view that cannot be formed is widened 0.2 mm at a time, this many times at most.
inline constexpr int kTentativasVista = 50;

enum class ComandoInv {
    PanEsquerda, PanDireita, PanCima, PanBaixo,
    ZoomMais, ZoomMenos, Tamanho, Centraliza,
    Inicio,     // Home: standard size and centred in one step
    Redesenha,  // "C": the figure shown, drawn again
};

// The stock and protuberance flags the figure reads, from the kept options
// (the stock per flank is 0 for a profile without stock).
void sAjustaOpcoesResultado();

// Load: the generating rack, then the involutometry figure (gDesenhoDente 0).
// False when the data give no figure (the user was told).
bool sCarregaResultadoInv(DrawingSurface& tela);

// Activation: Save enabled when the figure in hand drew (disabled when not).
void sAtivaResultadoInv();

// Draws the figure gDesenhoDente names: a view that cannot be formed shows
// "Ampliação máxima" and is widened (bounded); a figure the data do not give
// ends with a message that names the data. True when it drew.
bool sDesenhaFiguraInv(DrawingSurface& tela);
// The switch between the figures (zoom and pans back to 0). Returns the
// caption of the figure now shown.
std::string sAlternaFiguraInv(DrawingSurface& tela);
void sComandoInv(DrawingSurface& tela, ComandoInv c);

// A circle about the gear centre, over the figure (gone at the next redraw).
void sCirculoInv(DrawingSurface& tela, double diametro);
// The number at the start of a text (0 when there is none), as the typed
// diameter of "&Desenha círculo =" reads.
double fNumeroInicial(const std::string& texto);
// The tip diameter of the tooth this module computed; nothing before the
// first figure.
std::optional<double> fDiametroCabecaInv();

// "Diâmetros notáveis": computes them; false (the user was told) when the
// data give none.
bool sCalculaNotaveisInv();
// The six value texts of frmPermutaDiam, rows 0 to 5 ("####0.000" or "---").
struct TextosNotaveis {
    std::string linhas[6];
    bool definidos = false;  // false for a kind outside 1 to 12: rows 1 to 4 stay empty
};
TextosNotaveis fTextosNotaveis();

// The DXF buttons: save dialog, replacement question and the export of the
// figure shown with ten layers (varias) or one. False when nothing was
// written (a cancel, a No, or a failure the user was told of with the file
// and the reason).
bool sExportaDxfResultado(bool varias);

// Whether the last figure drew (Save follows it).
bool fFiguraDesenhada();

} // namespace zarv::involutometry
