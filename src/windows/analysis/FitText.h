#pragma once
// A long fixed text on one line: the label keeps its place and width and
// takes the program's font a pixel smaller at a time until the text fits.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include "windows/workflow/ControlEdits.h"

namespace zarv::ui {

inline void fitTextToLabel(QLabel* l)
{
    // The program's font is given in pixels (its size in points reads -1):
    // it shrinks by whole pixels, not below 6.
    QFont f = programFont();
    for (int px = QFontInfo(f).pixelSize();
         px > 6 && QFontMetrics(f).horizontalAdvance(l->text()) + 2 * l->frameWidth() > l->width();)
        f.setPixelSize(--px);
    l->setFont(f);
}

} // namespace zarv::ui
