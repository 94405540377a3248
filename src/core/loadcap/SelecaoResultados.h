#pragma once
// The result selector (frmSelecaoRes): a strip of nine tabs, one per result
// window of the module. Each tab closes every result window, records its
// result index and opens its own window. The layout of the strip depends on
// the module: nine tabs for the load capacity, none for the tolerances and
// the drawing, five for every other module.
#include <array>

#include "core/workflow/UiEdits.h"

namespace zarv::loadcap {

inline constexpr const char* kFrmSelecaoRes = "frmSelecaoRes";

enum class AbaResultado { Geo, Tol, Des, CS, FI, Cap, Din, Desenho, Ger };

struct AbaInfo {
    AbaResultado aba;
    const char* opcao;    // option button
    const char* dica;     // tooltip
    int ajuda;            // help topic
    char indice;          // value of gJanelaResultado, 0 when the tab leaves it
    const char* janela;   // the window it opens
    const char* figura;   // its picture in the images folder
};
extern const std::array<AbaInfo, 9> kAbasResultado;

// Place of the strip (twips): left, top, width, height.
struct PosicaoSelecao {
    int left, top, width, height;
};
PosicaoSelecao fPosicaoSelecaoRes();

// Visibility, lefts and widths of the tabs for the current module.
workflow::UiEdits fLayoutSelecaoRes();

// The action of a tab (by the user or by code).
void sClicaAbaResultado(AbaResultado aba);

} // namespace zarv::loadcap
