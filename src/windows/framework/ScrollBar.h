#pragma once
// The scroll bars the user moves, built in one place: a Tab stop, as the
// platform's scroll bars are, moved by the platform's keys (SliderKeys.h),
// framed while it has the keyboard, its arrows and trough moving the thumb
// toward the click also when its values run the other way (an inverted
// appearance). A bar that must not take the focus sets its own policy after.
#include <Qt>

class QScrollBar;
class QWidget;

namespace zarv::ui {

QScrollBar* newScrollBar(Qt::Orientation orientation, QWidget* parent);

} // namespace zarv::ui
