#pragma once
// Fixed lists of window names: the windows that sDescarregaJanelas closes
// between the steps of a module, the result windows that sFechaResultados
// closes, and the data box of each module key.
#include <array>
#include <span>
#include <string_view>

namespace zarv::workflow {

// The 141 windows closed between steps: configuration and option windows (19),
// input dialogs (86), result windows (23), drawing, scheme and export windows
// (7) and a few other dialogs (6). Never the main window, the splash, the data
// boxes, the appearance and progress windows, the S-T diagram, the imaginary
// plane, the report window with its summary, or the small calculators of the
// input dialogs. A new window is closed here only when it is added to the list.
std::span<const std::string_view> janelasDescarregaveis();

// The result windows closed by sFechaResultados, in their closing order.
std::span<const std::string_view> janelasResultado();

// The data box of a module key ("ccc" -> "frmCCC", "Inv" -> "frmPermuta");
// empty for any other key ("Novo", "Sair").
std::string_view fCaixaDados(std::string_view modulo);

} // namespace zarv::workflow
