/*
 * Keeps a line edit's text in the shape of the current angle pattern by rebuilding it from its
 * digits after each key. Keys and pastes end in setText, whose textChanged signal runs layIn to
 * fit the text and place the cursor. Two flags steer this: laying_ stops layIn from answering its
 * own change, and typing_ tells a key's text from one written by code. The result, typed_, decides
 * what a digit does in a full field: a beep after typing, a new entry after a text from code.
 */
#include "windows/pair/AngleField.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "core/pair/AngleFormats.h"
#include "core/platform/Messages.h"

namespace zarv::ui {

AngleField::AngleField(QWidget* parent) : QLineEdit(parent)
{
    // Written before the connection below, so the first blank text does not pass through layIn.
    setText(QString::fromUtf8(dialogs::angleFormat(format_)->blankText));
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Keys raise typing_ around their setText, so other changes of the text, pastes included,
        // end the typed state.
        if (!typing_)
            typed_ = false;  // written by code
        layIn();
    });
    setAcceptDrops(false);  // a dropped text would bypass the pattern
}

void AngleField::setFormat(int format)
{
    if (!dialogs::angleFormat(format))
        return;
    if (format != format_) {
        // An entry left unfinished is completed as "&OK" completes it (the
        // digits 2, 0, 3 are 20°30'), so the new format shows the angle
        // "&OK" would take.
        const QString completo = QString::fromStdString(
            dialogs::completedText(format_, typedDigits().toStdString(), text().toStdString()));
        // Done while format_ still names the old pattern, since the signal lays the text in at
        // once. The layIn after the assignment then converts the completed text to the new
        // pattern.
        if (completo != text())
            setText(completo);
    }
    format_ = format;
    layIn();
}

QString AngleField::typedDigits() const
{
    return QString::fromStdString(dialogs::typedDigitsOf(text().toStdString(), format_));
}

void AngleField::layIn()
{
    // The setText below emits textChanged, which calls this method again; the flag ends that
    // second call.
    if (laying_)
        return;
    laying_ = true;
    const std::string fitted = dialogs::fitToPattern(text().toStdString(), format_);
    if (QString::fromStdString(fitted) != text())
        setText(QString::fromStdString(fitted));
    placeCursor();
    laying_ = false;
}

void AngleField::placeCursor()
{
    // The cursor stands on the next digit place to fill.
    const int typed = static_cast<int>(typedDigits().size());
    // In ##°##'##" with three digits typed, the loop passes places 0, 1 and 3 and stops at
    // position 4, stepping over the degree sign. With every place filled it runs to the end of the
    // text.
    int pos = 0, digits = 0;
    const QString mask = QString::fromUtf8(dialogs::angleFormat(format_)->mask);
    for (; pos < mask.size(); ++pos) {
        const bool place = mask[pos] == '9' || mask[pos] == '#';
        if (place && digits++ == typed)
            break;
    }
    setCursorPosition(pos);
}

std::string AngleField::digitsBeforeSelection() const
{
    std::string digits = typedDigits().toStdString();
    if (!hasSelectedText())
        return digits;
    // Digit places before the selection's start.
    const QString mask = QString::fromUtf8(dialogs::angleFormat(format_)->mask);
    // Counts digit places, not characters. With 20°30'00" and a selection from position 3, two
    // places lie before it, so "20" is kept; digits after the selection are dropped too.
    std::size_t places = 0;
    for (int pos = 0; pos < selectionStart() && pos < mask.size(); ++pos)
        if (mask[pos] == '9' || mask[pos] == '#')
            ++places;
    if (places < digits.size())
        digits.resize(places);
    return digits;
}

void AngleField::setDigits(const std::string& digits)
{
    deselect();
    setText(QString::fromStdString(dialogs::patternText(digits, format_)));
    // Needed when the text is unchanged: setText then emits no textChanged, and layIn does not
    // place the cursor.
    placeCursor();
}

void AngleField::setTypedDigits(const std::string& digits)
{
    typing_ = true;
    setDigits(digits);
    typing_ = false;
    // Set explicitly because an unchanged text emits no signal, and the state must still count as
    // typed.
    typed_ = true;
}

bool AngleField::pasteText(const QString& text)
{
    // The text is tested before the field is touched, so a refusal leaves text and selection as
    // they were.
    const auto t = dialogs::pastedText(text.toStdString(), format_);
    if (!t) {
        platform::beep();
        return false;
    }
    deselect();
    setText(QString::fromStdString(*t));
    return true;
}

void AngleField::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    const auto* f = dialogs::angleFormat(format_);
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // isDigit also accepts digits of other scripts, which the cast to char below would cut short;
    // the test below 128 keeps to 0 to 9.
    if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128) {
        std::string digits = digitsBeforeSelection();
        if (!hasSelectedText() && static_cast<int>(digits.size()) >= f->digits) {
            // An entry the user typed full takes no more digits; a full field
            // written by code (a converted or suggested angle) starts over.
            if (typed_) {
                platform::beep();
                event->accept();
                return;
            }
            digits.clear();
        }
        setTypedDigits(digits + static_cast<char>(t[0].unicode()));
        event->accept();
        return;
    }
    if (t == "." || t == ",") {
        std::string digits = digitsBeforeSelection();
        if (!hasSelectedText() && static_cast<int>(digits.size()) >= f->digits) {
            if (typed_) {
                platform::beep();
                event->accept();
                return;
            }
            // The mark follows the same rule as a digit: in a full field written by code it begins
            // a new entry from no digits.
            digits.clear();
        }
        setTypedDigits(dialogs::digitsAtDecimalMark(digits, format_));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Without a selection the last digit goes, wherever the cursor stands; with one, the
        // digits from its start onward go.
        std::string digits = typedDigits().toStdString();
        if (hasSelectedText())
            digits = digitsBeforeSelection();
        else if (!digits.empty())
            digits.pop_back();
        setTypedDigits(digits);
        event->accept();
        return;
    }
    // Both branches leave the text marked as written by code. That has no effect on the next key
    // until the field is full, because typed_ is read in that case alone.
    if (event->key() == Qt::Key_Delete) {
        if (hasSelectedText())
            setDigits(digitsBeforeSelection());
        else
            setText(QString::fromUtf8(f->blankText));
        event->accept();
        return;
    }
    if (!t.isEmpty() && t[0].isPrint()) {
        event->accept();  // the pattern takes digits only
        return;
    }
    event->ignore();  // Enter, Esc, Tab, function keys: for the window
}

void AngleField::contextMenuEvent(QContextMenuEvent* event)
{
    // Copy, paste (through the pattern) and select all; no editing that
    // would bypass the pattern.
    QMenu menu(this);
    QAction* copia = menu.addAction(QString::fromUtf8("&Copiar"));
    copia->setEnabled(hasSelectedText());
    connect(copia, &QAction::triggered, this, [this] { copy(); });
    QAction* cola = menu.addAction(QString::fromUtf8("C&olar"));
    // Tests just for some text on the clipboard; whether it fits the pattern is decided in
    // pasteText, which may still refuse it.
    cola->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    connect(cola, &QAction::triggered, this, [this] { pasteText(QGuiApplication::clipboard()->text()); });
    menu.addSeparator();
    QAction* all = menu.addAction(QString::fromUtf8("Selecionar &tudo"));
    connect(all, &QAction::triggered, this, [this] { selectAll(); });
    // exec returns when the menu closes, so the local menu and its actions live as long as they
    // are needed.
    menu.exec(event->globalPos());
}

} // namespace zarv::ui
