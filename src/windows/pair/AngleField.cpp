#include "windows/pair/AngleField.h"

#include <QKeyEvent>

#include "core/pair/AngleFormats.h"

namespace zarv::ui {

AngleField::AngleField(QWidget* parent) : QLineEdit(parent)
{
    setText(QString::fromUtf8(dialogs::angleFormat(format_)->blankText));
    connect(this, &QLineEdit::textChanged, this, [this] { layIn(); });
}

void AngleField::setFormat(int format)
{
    if (!dialogs::angleFormat(format))
        return;
    format_ = format;
    layIn();
}

QString AngleField::typedDigits() const
{
    return QString::fromStdString(dialogs::typedDigitsOf(text().toStdString(), format_));
}

void AngleField::layIn()
{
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
    int pos = 0, digits = 0;
    const QString mask = QString::fromUtf8(dialogs::angleFormat(format_)->mask);
    for (; pos < mask.size(); ++pos) {
        const bool place = mask[pos] == '9' || mask[pos] == '#';
        if (place && digits++ == typed)
            break;
    }
    setCursorPosition(pos);
}

void AngleField::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    std::string digits = typedDigits().toStdString();
    const auto* f = dialogs::angleFormat(format_);
    if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128) {
        // A full field (a converted or suggested angle) starts over with the new digit.
        if (static_cast<int>(digits.size()) >= f->digits)
            digits.clear();
        setText(QString::fromStdString(dialogs::patternText(digits + static_cast<char>(t[0].unicode()), format_)));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (!digits.empty())
            digits.pop_back();
        setText(QString::fromStdString(dialogs::patternText(digits, format_)));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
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

} // namespace zarv::ui
