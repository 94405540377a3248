/*
 * Replaces Qt's own key handling on a scroll bar or slider. An event filter sees each key press
 * first, works out which end of the value range lies at the left or top, and triggers the slider
 * action that moves the thumb the way the key points. movesBar names the same keys for windows
 * that handle keys themselves, so the two lists must stay equal.
 */
#include "windows/framework/SliderKeys.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QScrollBar>

namespace zarv::ui {

namespace {

class PlatformKeys : public QObject {
public:
    // The bar is also the parent, so the filter is deleted with it.
    explicit PlatformKeys(QAbstractSlider* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != bar_ || e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Shift is not in this mask: a shifted arrow still moves the bar.
        if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        // Which value lies at the left or top end: a scroll bar and a
        // horizontal slider hold the minimum there, a vertical slider the
        // maximum; an inverted appearance turns that round.
        const bool vertical = bar_->orientation() == Qt::Vertical;
        // A plain vertical slider gives false, so Up becomes SliderSingleStepAdd and the thumb
        // rises; a plain vertical scroll bar gives true, and Up subtracts.
        const bool startIsMin = (vertical && !qobject_cast<QScrollBar*>(bar_)) ? bar_->invertedAppearance()
                                                                               : !bar_->invertedAppearance();
        using A = QAbstractSlider::SliderAction;
        const A back = startIsMin ? A::SliderSingleStepSub : A::SliderSingleStepAdd;
        const A forth = startIsMin ? A::SliderSingleStepAdd : A::SliderSingleStepSub;
        A action = A::SliderNoAction;
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: action = back; break;
        case Qt::Key_Right:
        case Qt::Key_Down: action = forth; break;
        case Qt::Key_PageUp: action = startIsMin ? A::SliderPageStepSub : A::SliderPageStepAdd; break;
        case Qt::Key_PageDown: action = startIsMin ? A::SliderPageStepAdd : A::SliderPageStepSub; break;
        case Qt::Key_Home: action = startIsMin ? A::SliderToMinimum : A::SliderToMaximum; break;
        case Qt::Key_End: action = startIsMin ? A::SliderToMaximum : A::SliderToMinimum; break;
        default: return false;
        }
        bar_->triggerAction(action);
        // Consumed even when the bar is already at its end; passed on, the key would reach Qt's
        // own handling and step again.
        return true;
    }

private:
    QAbstractSlider* bar_;
};

} // namespace

void usePlatformKeys(QAbstractSlider* bar)
{
    if (bar)
        bar->installEventFilter(new PlatformKeys(bar));
}

bool movesBar(const QWidget* focused, int key)
{
    // A null focus fails the cast as well and gives false.
    if (!qobject_cast<const QAbstractSlider*>(focused))
        return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

} // namespace zarv::ui
