#pragma once
// What the input dialogs use of the module machinery, in one place: the
// numeric key filter and F4 of the input utilities (sFiltraTecla,
// sFocaCaixaDados), the closing of the input windows (sDescarregaJanelas)
// and the step routers of the modules (sNavegaCGC, ...), called by name.
// Each link forwards to its subsystem's routine; a test may put a recorder
// in place of a link and must restore it.
#include <functional>

namespace zarv::ui::links {

struct Links {
    std::function<int(int)> filterKey;                  // sFiltraTecla: character code in, code out (0 refused)
    std::function<void()> focusDataBox;                 // sFocaCaixaDados
    std::function<void()> unloadInputWindows;           // sDescarregaJanelas
    std::function<void(const char*, int)> callRouter;   // the module's step router with a step
};

// The links in force.
Links& current();

int filterKey(int code);
void focusDataBox();
void unloadInputWindows();
void callRouter(const char* router, int step);
// "&Voltar" of a module's first window: that window and the module's data box
// unloaded; when nothing was entered since the module start, Open or Save,
// the module's toolbar button released and the calculation closed. Entries
// made before (the first window shown again from the data box) keep both,
// so the way out that follows asks about them.
void abandonModule(const char* window, const char* dataBox, int toolbarButton);

} // namespace zarv::ui::links
