#pragma once
// The help class: opens the help file at a topic number, or a given file at
// its default topic. Help goes through the desktop service, which opens the
// help pages where they exist and otherwise says plainly that help is not
// available; it never fails.
#include <cstdint>
#include <optional>
#include <string>

namespace zarv::platform {

// The application's help file, set at each activation of the main window.
void setApplicationHelpFile(const std::string& path);
const std::string& applicationHelpFile();

class vbhelp {
public:
    // With a topic: the application's help file at that topic. Without one:
    // NewFile at its default topic. WindowPane is not used.
    void Show(const std::string& NewFile, const std::string& WindowPane,
              std::optional<int32_t> ContextID = std::nullopt);
};

} // namespace zarv::platform
