#pragma once
// Pieces the status routines of the modules share.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/workflow/UiEdits.h"

namespace zarv::workflow {

inline constexpr int kLarguraMinimaPainel = 100;  // twips: minimum width of a panel whose text varies

// Panels first .. last made visible or hidden.
void showPanels(UiEdits& e, int first, int last);
void hidePanels(UiEdits& e, int first, int last);

// The text of a setup line "0", "1", ... (exact); empty for any other line.
template <std::size_t N>
std::string textByLine(const std::string& linha, const char* const (&texts)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (linha == std::to_string(i))
            return texts[i];
    return "";
}

// Panel 1 gets the minimum width and the text (null leaves the text),
// panels 2 to 12 are hidden.
void applyStatusOfOption(const char* text);

// The status of a menu option: panel 1 gets the minimum width and the text of
// the option (an option outside the table leaves the text), panels 2 to 12
// are hidden; the visibility of panel 1 is not changed.
template <std::size_t N>
void statusOfOption(int opcao, const char* const (&texts)[N])
{
    applyStatusOfOption(opcao >= 0 && static_cast<std::size_t>(opcao) < N ? texts[opcao] : nullptr);
}

} // namespace zarv::workflow
