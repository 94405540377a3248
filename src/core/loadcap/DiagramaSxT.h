#pragma once
// The S x T and life x T diagrams of the load-capacity module, drawn from the
// curves of the torque sweep on a drawing surface in user scale (screen or
// paper): grid, limit lines, curves and the operating point. The texts and
// label positions of the diagram window come back in DiagramaTextos.
#include <array>
#include <string>

#include "core/platform/DrawingSurface.h"
#include "core/loadcap/CapacidadeCarga.h"

namespace zarv {

// Picture box and label geometry of the diagram window (twips).
struct DiagramaLayout {
    int esquerda = 800;      // left of the picture box
    int largura = 6347;      // width of the picture box
    int altura = 4960;       // height of the picture box
    int larguraTorque = 735; // width of a torque label
};

// What the window shows around the picture box.
struct DiagramaTextos {
    std::string legenda;                    // caption of the window
    std::array<std::string, 8> torque;      // lblTorque(0..7)
    std::array<int, 8> torqueEsquerda{};    // left of lblTorque(i), twips
    std::array<std::string, 16> cs;         // lblCS(0..15); 15 is the axis title
    std::array<int, 16> csTopo{};           // top of lblCS(i), twips
    std::string label6, label7;             // legend texts of the two dotted lines
};

// Draws the diagram gTipoDiagrama (0 S x T wheel 1, 1 S x T wheel 2, 2 life x
// T wheel 1, 3 life x T wheel 2) with gEscalasIguais and the zoom factors;
// writes gPassoDiagrama, gEscalaDiagrama, gEscalaDiagramaY. The S x T diagrams
// run one sweep step for the operating point: its failure is returned.
CapacityStatus sDesenhaDiagramaSxT(DrawingSurface& s, DiagramaTextos& t, const DiagramaLayout& layout = {});

} // namespace zarv
