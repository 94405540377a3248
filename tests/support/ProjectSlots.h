#pragma once
// Project-record slots as the input dialogs of a module leave them: the text
// of every typed value that the module's file type stores, and the typed
// value read back from that text (a dialog's value is the one its text gives).
#include <string>

namespace zarv::test {

void writeSlotsAsDialogs(const std::string& moduleKey);

} // namespace zarv::test
