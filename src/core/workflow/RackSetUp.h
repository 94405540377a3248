#pragma once
// Whether wheel 2 of the pair in hand is a rack (2000 teeth): "ccc" or "cgc"
// configured for pinion and rack, or gear-train kind 6. The tool dialogs and
// the tolerance calculations both ask it.

namespace zarv::workflow {

bool rackSetUp();

} // namespace zarv::workflow
