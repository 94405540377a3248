#pragma once
// The point of a part of a scroll bar where a user clicks it (an arrow, the
// trough on either side of the thumb, the thumb), from the bar's own style.
#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace zarv::test {

inline QPoint pontoDaBarra(const QScrollBar* barra, QStyle::SubControl parte)
{
    QStyleOptionSlider o;
    o.initFrom(barra);
    o.subControls = QStyle::SC_All;
    o.activeSubControls = QStyle::SC_None;
    o.orientation = barra->orientation();
    if (o.orientation == Qt::Horizontal)
        o.state |= QStyle::State_Horizontal;
    o.minimum = barra->minimum();
    o.maximum = barra->maximum();
    o.sliderPosition = barra->sliderPosition();
    o.sliderValue = barra->value();
    o.singleStep = barra->singleStep();
    o.pageStep = barra->pageStep();
    o.upsideDown = o.orientation == Qt::Horizontal
                       ? barra->invertedAppearance() != (barra->layoutDirection() == Qt::RightToLeft)
                       : barra->invertedAppearance();
    return barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, parte, barra).center();
}

} // namespace zarv::test
