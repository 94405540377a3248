#pragma once
// What the diagram window (frmDiagrama) does with its buttons and clicks:
// the zoom steps of both axes with their bounds, the zoom by a click into the
// picture, the common scales of both wheels and the print request. The
// window redraws with sDesenhaDiagramaSxT after each of them.
#include <array>

namespace zarv::loadcap {

inline constexpr const char* kFrmDiagrama = "frmDiagrama";

// The enabled state of the four range buttons and the one that takes the
// focus (-1: none) after a press.
struct BotoesZoom {
    std::array<bool, 4> habilitado{true, true, true, true};
    int foco = -1;
};

// cmdTorque(indice): 0 and 1 narrow and widen the torque axis, 2 and 3 the
// vertical axis, 4 ("Padrão") sets both factors back to 1.
void sBotaoZoom(int indice, BotoesZoom& b);
// The pictures of cmdTorque(0) to (3) in the images folder: arrows towards
// each other (narrow) or apart (widen), along the torque axis, then the
// vertical axis.
inline constexpr std::array<const char*, 4> kFigurasZoom{"EscalaReduzX.bmp", "EscalaAmpliaX.bmp",
                                                          "EscalaReduzY.bmp", "EscalaAmpliaY.bmp"};

// A click at (x, y) in the user scale of the last drawing: the right half of
// the torque axis widens it, the left half narrows it; the upper half of the
// vertical axis widens it, the lower narrows it; by 1.2 for the left button,
// by 2 for any other. The factors stay within the range a diagram can be
// drawn in.
void sCliqueDiagrama(bool botaoEsquerdo, double x, double y);

// The limits of the zoom factors.
inline constexpr float kZoomMinimo = 0.01f;
inline constexpr float kZoomMaximo = 1000.0f;

// "=": both wheels on common scales, or each on its own.
void sAlternaEscalasIguais();

// "&Imprime": the prints of the report window print this diagram until one
// of them is completed.
void sPedeImpressaoDiagrama();
// The report window closed: the next print prints the report again.
void sRetiraPedidoDiagrama();

} // namespace zarv::loadcap
