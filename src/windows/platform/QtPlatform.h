#pragma once
// The Qt side of the platform services: message boxes, file dialogs, help,
// the calculator and the decimal symbol. installQtPlatform() puts them in
// force for the running program.

namespace zarv::ui {

void installQtPlatform();

} // namespace zarv::ui
