#include "windows/workflow/QtNavigationHost.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

void setCaption(QWidget* c, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(c))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(c))
        b->setText(text);
    else if (auto* t = qobject_cast<QLineEdit*>(c))
        t->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(c))
        g->setTitle(text);
}

// A colour value of the program (blue * 65536 + green * 256 + red).
QColor colourOf(int32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

class QtNavigationHost final : public workflow::NavigationHost {
public:
    void processPendingEvents() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    void apply(const workflow::UiEdits& edits) override
    {
        for (const workflow::ControlEdit& e : edits.controls) {
            Window* w = WindowRegistry::instance().get(QString::fromStdString(e.window));
            if (!w)
                continue;  // a window not built yet
            QWidget* c = w->control(QString::fromStdString(e.control), e.index);
            if (!c)
                continue;
            if (e.caption)
                setCaption(c, QString::fromStdString(*e.caption));
            if (e.left || e.top || e.width)
                w->setControlTwips(c, e.left ? *e.left : twips(c->x()), e.top ? *e.top : twips(c->y()),
                                   e.width ? *e.width : twips(c->width()), twips(c->height()));
            if (e.enabled)
                c->setEnabled(*e.enabled);
            if (e.visible)
                c->setVisible(*e.visible);
            if (e.backColor) {
                c->setAutoFillBackground(true);
                QPalette p = c->palette();
                p.setColor(QPalette::Window, colourOf(*e.backColor));
                c->setPalette(p);
            }
            if (e.select && *e.select) {
                if (auto* o = qobject_cast<QAbstractButton*>(c))
                    o->setChecked(true);
            }
            if (e.focus && *e.focus)
                c->setFocus(Qt::OtherFocusReason);
            if (e.maximum) {
                if (auto* bar = qobject_cast<QAbstractSlider*>(c))
                    bar->setMaximum(*e.maximum);
            }
        }
    }

    bool isSelected(const std::string& window, const std::string& control, int index) override
    {
        Window* w = WindowRegistry::instance().get(QString::fromStdString(window));
        if (!w)
            return false;
        auto* b = qobject_cast<QAbstractButton*>(w->control(QString::fromStdString(control), index));
        return b && b->isChecked();
    }
};

} // namespace

std::shared_ptr<workflow::NavigationHost> makeQtNavigationHost() { return std::make_shared<QtNavigationHost>(); }

} // namespace zarv::ui
