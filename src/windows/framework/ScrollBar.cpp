#include "windows/framework/ScrollBar.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "windows/framework/SliderKeys.h"

namespace zarv::ui {

namespace {

// The bar has the keyboard: a frame shows it, however the focus came (a
// click too), since the next arrow key moves the bar. The arrows and the
// trough clicked move the thumb toward the click, also on a bar whose values
// run the other way (an inverted appearance), which Qt steps as if they did not.
class Barra : public QScrollBar {
public:
    Barra(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
    {
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int acao) { pelaMouse(acao); });
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QScrollBar::paintEvent(e);
        if (!hasFocus())
            return;
        QStylePainter p(this);
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.state |= QStyle::State_KeyboardFocusChange;  // the style draws the frame only with it
        o.backgroundColor = palette().color(QPalette::Window);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QScrollBar::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QScrollBar::focusOutEvent(e);
        update();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        mouse_ = true;
        QScrollBar::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QScrollBar::mouseReleaseEvent(e);
        mouse_ = false;
    }

private:
    // A step of the mouse (the press and its repeats): on an inverted bar the
    // step goes the other way in values, so the thumb moves as the arrow
    // points. While the action runs, value() still holds the value before it.
    void pelaMouse(int acao)
    {
        if (!mouse_ || !invertedAppearance())
            return;
        switch (acao) {
        case SliderSingleStepAdd: setSliderPosition(value() - singleStep()); break;
        case SliderSingleStepSub: setSliderPosition(value() + singleStep()); break;
        case SliderPageStepAdd: setSliderPosition(value() - pageStep()); break;
        case SliderPageStepSub: setSliderPosition(value() + pageStep()); break;
        default: break;
        }
    }

    bool mouse_ = false;
};

} // namespace

QScrollBar* newScrollBar(Qt::Orientation orientation, QWidget* parent)
{
    auto* b = new Barra(orientation, parent);
    b->setFocusPolicy(Qt::StrongFocus);
    usePlatformKeys(b);
    return b;
}

} // namespace zarv::ui
