#pragma once
// Every text, picture and visibility that the geometry sheet of the current
// module would show, one line per property ("frmResultGeo.lblX(3) 1.508"),
// in filling order: two sheets are the same when their lists are.
#include <string>
#include <vector>

namespace zarv::test {

std::vector<std::string> textosFolhaGeo();

} // namespace zarv::test
