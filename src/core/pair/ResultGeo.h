#pragma once
// The sheet of geometric characteristics of a pair (frmResultGeo): the
// title variants its load applies by module and option, and the fills of the
// load-capacity pair, of the complete-geometry pair and of the gear-train
// pairs, with the crowning row. Each routine computes the texts, masks,
// icons and positions and adds them as control edits of the named window;
// the window side applies them. The working normal pressure angle and the
// working pitch diameters (and, for the rack and pinion, the rack distance
// gImagAux5) are the only program-wide values a fill writes.
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv::results {

inline constexpr const char* kFrmResultGeo = "frmResultGeo";

// Place and size of the window (twips): left, top, width, height.
struct RetanguloTwips {
    int left, top, width, height;
};
RetanguloTwips fPosicaoResultGeo();

// The variant of the window's load by module key, rack option, gear-train
// kind and pair-function option.
workflow::UiEdits fLayoutResultGeo();

// The load-capacity pair ("ccc").
void sPreencheResultGeoCCC(workflow::UiEdits& e);
// The complete-geometry pair ("cgc") and the gear-train kinds 2, 5 and 6.
void sPreencheResultGeo(workflow::UiEdits& e);

// The crowning and end-relief row of frmResultGeo by the flank-line option
// ("1" crowning, "2" end relief, any other text none): both values, the
// title lblGeomTit(8) and the symbol letter lblAbaul.
void sPreencheAbaulamento(workflow::UiEdits& e, const std::string& opcao);

// The symbol letter (with its font) and the title of a crowning row, shared
// by the result windows: lblAbaul and lblGeomTit(tituloIndice) of a window.
void sTituloAbaulamento(workflow::UiEdits& e, const std::string& janela, int tituloIndice, const std::string& opcao);
// The driving wheel's crowning value: gAbaulamento for crowning or end
// relief, otherwise 0 ("0.000").
std::string fTextoAbaulamento(const std::string& opcao);

// Working normal pressure angle of the current pair from the involute
// equation of the working transverse angle (z2 = 2000 for a rack); stored in
// gAnguloPressaoNormalOper, returned as the degrees-minutes-seconds text.
std::string sAnguloPressaoOperacao();

} // namespace zarv::results
