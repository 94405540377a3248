#pragma once
// The geometry tab ("Geo") of the result selector: closes the result
// windows, records the result window, fills the geometry sheet of the module
// (and, for the gear trains, the lines of the chosen pair in the data box),
// shows it, and stores the computed geometry values in the project record.
#include <string>
#include <vector>

#include "core/workflow/UiEdits.h"

namespace zarv::results {

// The whole action of the tab.
void sClicaResultGeo();

// The fill alone, by module key and gear-train kind (the result windows are
// already closed): sets gJanelaResultado, returns the edits of the windows
// and the windows to show.
struct PreenchimentoGeo {
    workflow::UiEdits edits;
    std::vector<std::string> mostrar;
};
PreenchimentoGeo fPreencheGeo();

// The slots of the computed geometry values, in writing order.
inline constexpr int kSlotsGeometria[18] = {39, 40, 43, 44, 53, 54, 64, 72, 85, 325, 326, 102, 144, 200, 111, 169, 173, 314};

// Whether a slot of the project record holds a result of the current module
// (gModulo, with its pair-function option and analysis): false for a slot
// that one of the module's own dialogs writes with the user's input or
// measurement, and for every slot of a module that has no geometry result.
bool fSlotResultadoGeo(int slot);

// Writes the computed geometry values (rounded to three decimals, halves to
// even, in plain text; the span tooth counts as integers; the shifts, their
// sum and the centre distance, which an open reads back as inputs, with every
// digit of the single) into the slots that are results of the current module.
void sGravaGeometriaProjeto();

} // namespace zarv::results
