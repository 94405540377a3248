/*
 * Three parallel tables place the paired results of the tool-data boxes on the form of the current
 * module. They list the same eight targets in the same order and share the tests below, so a
 * change to a kind or variator group must be made in all of them. Kinds 0, 1 and 3 have no row.
 * The variator type counts only within kind 5.
 */
#include "core/pair/PairBoxTables.h"

#include <array>

#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

int kind() { return gDadosJogo.gTipoTrem; }
bool k2() { return kind() == 2; }
bool k4() { return kind() == 4; }
bool k6() { return kind() == 6; }
// Also true for a negative type, as only the upper bound is tested.
bool k5One() { return kind() == 5 && gDadosJogo.gTipoVariador <= 1; }
// Type 5 is left out on purpose of the set and falls to k5.
bool k5Two()
{
    const int t = gDadosJogo.gTipoVariador;
    return kind() == 5 && (t == 2 || t == 3 || t == 4 || t == 6);
}
// True for every variator type, so its rows must stand after those of k5One and k5Two. Type 5 gets
// there and uses frmJDR; type 3 stops earlier at frmJDRVB2.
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

// Here the rows do name slots, the same pair for every target; only labels, button and step vary.
const std::array kTipRadius{
    OkRow{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 21, 22, 14, 154, 155, router("sNavegaCCC", 15)},
    OkRow{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 12, 13, 8, 154, 155, router("sNavegaCGC", 9)},
    OkRow{"jdr", k2, "frmJDR2", "cmdJDRAltera", 10, 11, 8, 154, 155, router("sNavegaJDR2", 9)},
    OkRow{"jdr", k4, "frmJDR4", "cmdJDRAltera", 10, 11, 8, 154, 155, router("sNavegaJDR4", 9)},
    OkRow{"jdr", k5One, "frmJDRVB1", "cmdJDRAltera", 13, 14, 10, 154, 155, router("sNavegaJDR5", 11)},
    OkRow{"jdr", k5Two, "frmJDRVB2", "cmdJDRAltera", 17, 18, 14, 154, 155, router("sNavegaJDR5", 15)},
    OkRow{"jdr", k5, "frmJDR", "cmdJDRAltera", 21, 22, 18, 154, 155, router("sNavegaJDR5", 19)},
    OkRow{"jdr", k6, "frmJDR6", "cmdJDRAltera", 12, 13, 9, 154, 155, router("sNavegaJDR6", 10)},
};

const std::array kRootDiameter{
    OkRow{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 23, 24, 15, 50, 51, router("sNavegaCCC", 16)},
    OkRow{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 14, 15, 9, 50, 51, router("sNavegaCGC", 10)},
    OkRow{"jdr", k2, "frmJDR2", "cmdJDRAltera", 12, 13, 9, 50, 51, router("sNavegaJDR2", 10)},
    OkRow{"jdr", k4, "frmJDR4", "cmdJDRAltera", 12, 13, 9, 50, 51, router("sNavegaJDR4", 10)},
    OkRow{"jdr", k5One, "frmJDRVB1", "cmdJDRAltera", 15, 16, 11, 50, 51, router("sNavegaJDR5", 12)},
    OkRow{"jdr", k5Two, "frmJDRVB2", "cmdJDRAltera", 19, 20, 15, 50, 51, router("sNavegaJDR5", 16)},
    OkRow{"jdr", k5, "frmJDR", "cmdJDRAltera", 23, 24, 19, 50, 51, router("sNavegaJDR5", 20)},
    OkRow{"jdr", k6, "frmJDR6", "cmdJDRAltera", 14, 15, 10, 50, 51, router("sNavegaJDR6", 11)},
};

} // namespace

// The spans refer to arrays that live as long as the program, so callers may keep them.
std::span<const OkRow> toothHeightOkTable() { return kToothHeight; }
std::span<const OkRow> tipRadiusOkTable() { return kTipRadius; }
std::span<const OkRow> rootDiameterOkTable() { return kRootDiameter; }

} // namespace zarv::dialogs
