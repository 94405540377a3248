/*
 * Holds the constant table that ties each module and gear-train kind to its form, button, label
 * numbers and router step. The conditions are functions reading gDadosJogo when called, so the
 * table follows the current job without being rebuilt.
 */
#include "core/dialogs/PairBoxTables.h"

#include <array>

#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

int kind() { return gDadosJogo.gTipoTrem; }
bool k2() { return kind() == 2; }
bool k4() { return kind() == 4; }
bool k6() { return kind() == 6; }
bool k5One() { return kind() == 5 && gDadosJogo.gTipoVariador <= 1; }
bool k5Two()
{
    const int t = gDadosJogo.gTipoVariador;
    return kind() == 5 && (t == 2 || t == 3 || t == 4 || t == 6);
}
// Also true wherever k5One or k5Two is, so its row stands after theirs. A search taking the first
// match reaches it for the other gTipoVariador values, such as 5.
bool k5() { return kind() == 5; }

// Labels of ka1 and ka2, the step button enabled; the slots are written by
// the acceptance itself.
const std::array kToothHeight{
    OkRow{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 19, 20, 13, -1, -1, router("sNavegaCCC", 14)},
    OkRow{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 8, 9, 6, -1, -1, router("sNavegaCGC", 7)},
    OkRow{"jdr", k2, "frmJDR2", "cmdJDRAltera", 6, 7, 6, -1, -1, router("sNavegaJDR2", 7)},
    OkRow{"jdr", k4, "frmJDR4", "cmdJDRAltera", 6, 7, 6, -1, -1, router("sNavegaJDR4", 7)},
    OkRow{"jdr", k5One, "frmJDRVB1", "cmdJDRAltera", 9, 10, 8, -1, -1, router("sNavegaJDR5", 9)},
    OkRow{"jdr", k5Two, "frmJDRVB2", "cmdJDRAltera", 13, 14, 12, -1, -1, router("sNavegaJDR5", 13)},
    OkRow{"jdr", k5, "frmJDR", "cmdJDRAltera", 17, 18, 16, -1, -1, router("sNavegaJDR5", 17)},
    OkRow{"jdr", k6, "frmJDR6", "cmdJDRAltera", 8, 9, 7, -1, -1, router("sNavegaJDR6", 8)},
};

} // namespace

std::span<const OkRow> toothHeightOkTable() { return kToothHeight; }

} // namespace zarv::dialogs
