#pragma once
// The keys of a scroll bar (or slider) that takes the focus, as the
// platform's controls move: Left and Up move the thumb one small step toward
// the left or top end, Right and Down toward the right or bottom end; Page Up
// and Page Down a large step alike; Home and End to the left or top end and
// to the other end. A horizontal scroll bar moves the value down with Left
// and up with Right; an inverted appearance (the largest value at the left
// or top) turns the values round with the ends. Qt's own keys reverse Left and
// Right on a scroll bar, and Up and Down on an inverted bar or slider.
class QAbstractSlider;
class QWidget;

namespace zarv::ui {

void usePlatformKeys(QAbstractSlider* bar);

// Whether the control is a scroll bar or slider and the key one it moves by
// (the arrows, Page Up and Page Down, Home and End): a window that uses those
// keys itself (to step its results, to pan a drawing) leaves them to a bar
// that has the focus.
bool movesBar(const QWidget* focused, int key);

} // namespace zarv::ui
