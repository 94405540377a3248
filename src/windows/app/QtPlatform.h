#pragma once
// The Qt side of the platform services: message boxes, file dialogs, help,
// the calculator and the decimal symbol. installQtPlatform() puts them in
// force for the running program.

#include <memory>
#include <string>

#include "core/platform/Messages.h"

class QMessageBox;
class QObject;
class QString;
class QWidget;

namespace zarv::ui {

void installQtPlatform();

// The message box of msgBox, not yet shown: the texts, icon and buttons in
// Portuguese, and wide enough that the title bar shows the whole title
// beside the window's buttons.
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& title, platform::Icon icon,
                                            platform::Buttons buttons, QWidget* parent);
// The width a window needs for its whole title in the title bar, pixels.
int titleBarWidth(const QString& title);

// Qt's own Brazilian Portuguese texts (the buttons and the standard file
// dialogs); null when the translation files are not installed.
QObject* installQtTranslations();

} // namespace zarv::ui
