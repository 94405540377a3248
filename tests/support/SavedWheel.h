#pragma once
// The wheel the restore tests of the thickness, span and over-ball modules
// save and open again, and the opening of their files as Open does it.
#include <string>

namespace zarv::test {

// The program afresh with `modulo` active and the pair's first wheel as its
// dialogs' OK leave it: 25 teeth, module 2, 20 degrees, shift 0.2, external
// teeth, thickness 3.3 and ball diameter 3.5.
void rodaDeEnsaio(const std::string& modulo);

// The program started afresh and the file at `path` opened, as Open does it;
// false when the file's checks refuse it.
bool abreDeNovo(const std::string& path);

} // namespace zarv::test
