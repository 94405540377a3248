/*
 * Collects the panel edits shared by the status routines: showPanels and hidePanels add an
 * inclusive range to the caller's UiEdits, while applyStatusOfOption builds and applies a batch of
 * its own.
 */
#include "core/workflow/SetupCommon.h"

#include "core/workflow/NavigationHost.h"

namespace zarv::workflow {

void showPanels(UiEdits& e, int first, int last)
{
    for (int p = first; p <= last; ++p)
        e.panelVisible(p, true);
}

void hidePanels(UiEdits& e, int first, int last)
{
    for (int p = first; p <= last; ++p)
        e.panelVisible(p, false);
}

void applyStatusOfOption(const char* text)
{
    UiEdits e;
    e.panelMinWidth(1, kLarguraMinimaPainel);
    if (text)
        e.panelText(1, text);
    hidePanels(e, 2, 12);
    applyEdits(e);
}

} // namespace zarv::workflow
