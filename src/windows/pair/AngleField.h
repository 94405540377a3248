#pragma once
// The masked angle field of the angle boxes: a pattern of digit places and
// fixed characters in one of the three angle formats ("9#.99999",
// "##°##'##\"", "#.999999"). Only digits can be typed; they fill the digit
// places from the left, stepping over the fixed characters; an unfilled
// place shows a blank; Backspace takes back the last digit, Delete empties
// the field. A text written by code is laid into the pattern (an angle text
// of another format is converted, either minute mark is accepted); a digit
// typed into a full field that code wrote starts the entry over, while an
// entry the user typed full takes no more digits (a beep). Typing over a selection
// (Ctrl+A selects all) keeps the digits before it; a decimal mark fills the
// integer places with leading zeros; a pasted text is taken when the
// pattern holds it exactly and refused (with a beep) otherwise. The
// field gives its whole text (fixed characters and blanks included) and the
// typed digits alone.
#include <QLineEdit>

namespace zarv::ui {

class AngleField : public QLineEdit {
    Q_OBJECT
public:
    explicit AngleField(QWidget* parent = nullptr);

    // Sets the pattern of a format (0, 1, 2) and lays the text into it; a
    // format outside 0..2 changes nothing.
    void setFormat(int format);
    int format() const { return format_; }

    QString wholeText() const { return text(); }
    QString typedDigits() const;

    // A text put over the field as a paste does; false (field unchanged,
    // beep) when the pattern cannot hold it.
    bool pasteText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void layIn();
    void placeCursor();
    // The typed digits that lie before the selection (all of them without one).
    std::string digitsBeforeSelection() const;
    void setDigits(const std::string& digits);
    void setTypedDigits(const std::string& digits);  // as a key leaves them

    int format_ = 1;
    bool laying_ = false;
    bool typing_ = false;  // a key is laying its digits in
    bool typed_ = false;   // the text is the one the user's keys left
};

} // namespace zarv::ui
