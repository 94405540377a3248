#pragma once
// The Qt side of the platform services: message boxes, file dialogs, help,
// the calculator and the decimal symbol. installQtPlatform() puts them in
// force for the running program.

class QObject;

namespace zarv::ui {

void installQtPlatform();

// Qt's own Brazilian Portuguese texts (the buttons and the standard file
// dialogs); null when the translation files are not installed.
QObject* installQtTranslations();

} // namespace zarv::ui
