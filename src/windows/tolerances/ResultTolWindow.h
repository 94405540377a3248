#pragma once
// frmResultTol, when it is loaded, shows the dimension tolerances and the
// backlash again (after the backlash factors changed them).
namespace zarv::ui {

void refreshResultTol();

} // namespace zarv::ui
