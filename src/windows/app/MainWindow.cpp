#include "windows/app/MainWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    setObjectName("MDIForm1");
    setWindowTitle("Zarvell 4");
    setCentralWidget(area_);
    resize(px(12000), px(9000));
    auto& registry = WindowRegistry::instance();
    registry.setChildHost(
        [this](Window* w) {
            QMdiSubWindow* sub = area_->addSubWindow(w, Qt::SubWindow | Qt::WindowTitleHint
                                                            | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub->setWindowTitle(w->windowTitle());
            QObject::connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        },
        [this](Window* w) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                area_->removeSubWindow(sub);
        });
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (!sub)
            return;
        if (auto* w = qobject_cast<Window*>(sub->widget())) {
            for (const QString& n : WindowRegistry::instance().loadedNames())
                if (Window* other = WindowRegistry::instance().find(n); other && other != w)
                    other->notifyDeactivated();
            w->notifyActivated();
        }
    });
}

MainWindow::~MainWindow()
{
    WindowRegistry::instance().setChildHost(nullptr, nullptr);
}

} // namespace zarv::ui
