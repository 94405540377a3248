#include "windows/framework/ScrollBar.h"

#include <QScrollBar>

#include "windows/framework/SliderKeys.h"

namespace zarv::ui {

QScrollBar* newScrollBar(Qt::Orientation orientation, QWidget* parent)
{
    auto* b = new QScrollBar(orientation, parent);
    b->setFocusPolicy(Qt::StrongFocus);
    usePlatformKeys(b);
    return b;
}

} // namespace zarv::ui
