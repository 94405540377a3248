/*
 * Forwards help requests to the desktop service; topic requests use the stored application help
 * file, whose name is empty until set.
 */
#include "core/platform/Help.h"

#include "core/platform/Desktop.h"

namespace zarv::platform {

namespace {
std::string gHelpFile;
}

void setApplicationHelpFile(const std::string& path) { gHelpFile = path; }
const std::string& applicationHelpFile() { return gHelpFile; }

void vbhelp::Show(const std::string& NewFile, const std::string& /*WindowPane*/, std::optional<int32_t> ContextID)
{
    // Tests presence, not value: topic 0 still opens gHelpFile, and NewFile is then ignored.
    if (ContextID)
        desktop().showHelp(gHelpFile, *ContextID);
    else
        desktop().showHelp(NewFile, kDefaultHelpTopic);
}

} // namespace zarv::platform
