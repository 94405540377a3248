#pragma once
// A long fixed text on one line: the label keeps its place and width and
// takes the program's font a little smaller until the text fits.
#include <QFontMetrics>
#include <QLabel>

#include "windows/workflow/ControlEdits.h"

namespace zarv::ui {

inline void fitTextToLabel(QLabel* l)
{
    QFont f = programFont();
    for (int i = 0; i < 8 && QFontMetrics(f).horizontalAdvance(l->text()) + 2 * l->frameWidth() > l->width(); ++i)
        f.setPointSizeF(f.pointSizeF() * 0.93);
    l->setFont(f);
}

} // namespace zarv::ui
