#pragma once
// The window of influence factors (frmResultFI): 34 factors in two frames,
// each with its current and previous value and an arrow for its change. The
// window shows rounded copies; the program-wide factors are not changed.
#include <array>
#include <string>

#include "core/pair/IconesEstado.h"
#include "core/workflow/UiEdits.h"

namespace zarv::loadcap {

inline constexpr const char* kFrmResultFI = "frmResultFI";

// A row of the window: symbol, subscript (Greek letters in the Symbol font:
// a, b, d, e), long name, marks of the bending and pressure columns
// (0 none, 1 down, 2 up).
struct FatorInfluencia {
    const char* simbolo;
    const char* indice;
    bool indiceGrego;
    const char* nome;
    int flexao;
    int pressao;
};
extern const std::array<FatorInfluencia, 34> kFatoresInfluencia;
// The fixed marks of the bending and pressure columns, icons of the images
// folder: a white arrow with a black outline, down (1) or up (2).
inline constexpr const char* kFiguraMarcaBaixo = "ProporcaoBaixo.ico";
inline constexpr const char* kFiguraMarcaCima = "ProporcaoCima.ico";

// The text of a factor: rounded to three decimals, one decimal from 100 on.
std::string fTextoFator(double valor);
// The change arrow of row r from the previous to the current value (both
// rounded to three decimals): none within 0.001.
results::Icone fSetaAlteracao(int linha, double anterior, double atual);

// The element of gFatoresInfluencia that row r shows: the life-factor rows
// (YN 1/2, ZN 1/2 without and with pitting) show the life factors of the
// required life (elements 37..42); the other rows show element r + 1.
int fElementoLinhaFI(int linha);

// The values, previous values and arrows of the 34 rows.
workflow::UiEdits fPreencheResultFI();

// The tab: runs the full calculation at the regime power, then shows and
// fills the window; a failed calculation shows its message and no window.
void sClicaResultFI();

} // namespace zarv::loadcap
