/*
 * Places the buttons of a configuration window and turns mouse events on its pictures and options
 * into choices. The link and confirm methods record a widget and install this window as its event
 * filter; eventFilter later looks the widget up in those lists. Confirmation needs a handler from
 * setConfirm first.
 */
#include "windows/single/ConfigWindow.h"

#include <QEvent>
#include <QPushButton>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {

void ConfigWindow::placeWindow(QPushButton* ok, QPushButton* voltar)
{
    const auto& lay = gLayoutJan;
    setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
    // Read after the window is sized. OK ends 100 twips from the right edge, and "&Voltar" ends at
    // inner - 1412, 100 twips before OK.
    const int inner = widthTwips();
    setControlTwips(ok, inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
    setControlTwips(voltar, inner - 2624, lay.gPosicaoBotoes, 1212, 375);
}

void ConfigWindow::linkToOption(QWidget* beside, QRadioButton* option)
{
    beside->installEventFilter(this);
    links_.push_back({beside, option});
}

void ConfigWindow::confirmOnDoubleClick(QRadioButton* option)
{
    option->installEventFilter(this);
    // Pairing the option with itself tells eventFilter to leave its single click to Qt.
    links_.push_back({option, option});
}

void ConfigWindow::showPicture(QLabel* image, const std::string& file)
{
    if (image)
        image->setPixmap(QPixmap(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, file))));
}

void ConfigWindow::confirmOnClick(QWidget* picture)
{
    picture->installEventFilter(this);
    confirmers_.push_back(picture);
}

void ConfigWindow::abandonModule(const char* dataBox, int toolbarButton)
{
    links::abandonModule(windowName().toUtf8().constData(), dataBox, toolbarButton);
}

bool ConfigWindow::eventFilter(QObject* o, QEvent* e)
{
    const bool click = e->type() == QEvent::MouseButtonRelease;
    const bool dbl = e->type() == QEvent::MouseButtonDblClick;
    // A double click also brings mouse releases, so isUnloaded() keeps a picture from confirming
    // again once the window is gone.
    if ((click || dbl) && confirm_ && !isUnloaded())
        for (QWidget* w : confirmers_)
            if (w == o) {
                runHandler(confirm_);
                return true;
            }
    if (click || dbl)
        for (auto& [w, opt] : links_)
            if (w == o && opt->isEnabled()) {
                if (click && w != opt)
                    runHandler([opt = opt] { opt->setChecked(true); });
                if (dbl && confirm_) {
                    // The option is selected first, so the confirm handler reads the new choice.
                    runHandler([opt = opt] { opt->setChecked(true); });
                    runHandler(confirm_);
                    return true;
                }
            }
    return Window::eventFilter(o, e);
}

} // namespace zarv::ui
