#pragma once
// Applies the core's control edits (workflow::UiEdits) to the widgets of a
// window: caption, place, enabled and visible state, background colour,
// selection, focus, picture, font and tooltip. The navigation host applies
// edits to any named window through this; a window applies the edits the
// core computed for its own load with applyOwnEdits.
//
// Labels in the "Symbol" font: the program writes Greek symbols as Latin
// letters in that font (a -> alpha, b -> beta, e -> epsilon, ...). Fonts with
// that encoding are not found on every platform, so such a label shows the
// Greek letters themselves in the window's font; the Latin text it was given
// is kept in the label's "latinText" property.
#include <QFont>
#include <QString>
#include <vector>

#include "core/workflow/UiEdits.h"

class QLabel;
class QWidget;

namespace zarv::ui {

class Window;

// Applies one edit to one control of the window.
void applyControlEdit(Window& window, QWidget* control, const workflow::ControlEdit& edit);
// Applies, in order, the edits addressed to this window (by its name).
void applyOwnEdits(Window& window, const workflow::UiEdits& edits);

// The Greek letters that Latin letters stand for in the Symbol font.
QString symbolFontText(const QString& latin);
// Switches a label to or from the Symbol font (its text is kept in Latin letters).
void setSymbolFont(QLabel* label, bool symbol);
// Sets the text of a label, shown as Greek letters while it is in the Symbol font.
void setLabelText(QLabel* label, const QString& latin);

// The sans-serif font of the program's headings and sheets at a point size.
QFont sansSerifFont(double pointSize, bool bold = false);
// The program's dialog font: 11 pixels (8 points at 96 dpi) of a sans-serif
// family with the narrow metrics the layouts in twips were drawn for (the
// classic dialog font where it exists, else an Arial-metric family).
QFont programFont();

// Narrows the labels' font (a condensed cut where the family has one), then
// lowers its point size, all to one size and not below the minimum, until
// every text fits its label's width: the layouts in twips were drawn for
// narrower fonts.
void fitFontsToWidth(const std::vector<QLabel*>& labels, double minimumPointSize);

// A single-line caption (label or button) a little wider than its control is
// drawn smaller, a pixel at a time down to 8 pixels, until it fits whole; a
// later caption starts again from the control's own font. The margin is the
// room the control keeps beside its text (frames, padding), in pixels.
void fitCaption(QWidget* control, int margin);

} // namespace zarv::ui
