#include "windows/workflow/ControlEdits.h"

#include <cmath>

#include <QAbstractButton>
#include <QIcon>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QFontInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

#include "windows/framework/Window.h"

namespace zarv::ui {

namespace {

constexpr const char* kSymbol = "symbolFont";
constexpr const char* kLatin = "latinText";
// The margin a control's caption is fitted with (fitCaption), kept for the captions set later.
constexpr const char* kFitMargin = "fitCaptionMargin";

void setCaption(QWidget* c, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(c)) {
        setLabelText(l, text);
        if (!l->wordWrap())
            fitCaption(l, 2 * l->frameWidth());
    }
    else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        b->setText(text);
        // A button whose caption is fitted (a data box's step) fits its new one too.
        if (const QVariant margem = b->property(kFitMargin); margem.isValid())
            fitCaption(b, margem.toInt());
    }
    else if (auto* t = qobject_cast<QLineEdit*>(c))
        t->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(c))
        g->setTitle(text);
}

// A colour value of the program (blue * 65536 + green * 256 + red).
QColor colourOf(int32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

QString symbolFontText(const QString& latin)
{
    // Letters of the Symbol font's encoding (upper and lower case).
    static const QString from = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString to = QString::fromUtf8("αβχδεφγηιϕκλμνοπθρστυϖωξψζΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QString out = latin;
    for (QChar& c : out) {
        const qsizetype i = from.indexOf(c);
        if (i >= 0)
            c = to.at(i);
    }
    return out;
}

void setLabelText(QLabel* label, const QString& latin)
{
    label->setProperty(kLatin, latin);
    label->setText(label->property(kSymbol).toBool() ? symbolFontText(latin) : latin);
}

void setSymbolFont(QLabel* label, bool symbol)
{
    const QVariant kept = label->property(kLatin);
    const QString latin = kept.isValid() ? kept.toString() : label->text();
    label->setProperty(kSymbol, symbol);
    setLabelText(label, latin);
}

namespace {
// Families in order of preference; fontconfig's generic sans-serif (often a
// wide face) only when none of them is installed.
void setNarrowSansFamilies(QFont& f)
{
    f.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"), QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
}
} // namespace

QFont programFont()
{
    QFont f;
    setNarrowSansFamilies(f);
    f.setPixelSize(11);
    return f;
}

QFont sansSerifFont(double pointSize, bool bold)
{
    QFont f;
    setNarrowSansFamilies(f);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void fitFontsToWidth(const std::vector<QLabel*>& labels, double minimumPointSize)
{
    if (labels.empty())
        return;
    QFont f = labels.front()->font();
    auto fits = [&labels](const QFont& font) {
        const QFontMetrics fm(font);
        for (const QLabel* l : labels)
            if (fm.horizontalAdvance(l->text()) > l->width())
                return false;
        return true;
    };
    if (!fits(f))
        f.setStretch(QFont::SemiCondensed);  // a narrower cut of the family, where it has one
    if (f.pointSizeF() > 0) {
        while (f.pointSizeF() - 0.25 >= minimumPointSize && !fits(f))
            f.setPointSizeF(f.pointSizeF() - 0.25);
    } else {
        // A font given in pixels (the program's font) has no size in points:
        // it shrinks by whole pixels down to the smallest size in pixels.
        const int menor = static_cast<int>(std::ceil(minimumPointSize * 96.0 / 72.0));
        for (int px = QFontInfo(f).pixelSize(); px > menor && !fits(f);)
            f.setPixelSize(--px);
    }
    for (QLabel* l : labels)
        l->setFont(f);
}

void fitCaption(QWidget* c, int margin)
{
    constexpr const char* kOwnFont = "fitCaptionFont";
    QString text;
    if (auto* l = qobject_cast<QLabel*>(c))
        text = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(c))
        text = b->text();
    else
        return;
    text.remove(QLatin1Char('&'));
    c->setProperty(kFitMargin, margin);
    const QVariant own = c->property(kOwnFont);
    if (own.isValid())
        c->setFont(own.value<QFont>());
    QFont f = c->font();
    if (QFontMetrics(f).horizontalAdvance(text) + margin <= c->width())
        return;
    if (!own.isValid())
        c->setProperty(kOwnFont, f);
    for (int size = QFontInfo(f).pixelSize() - 1; size >= 8; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) + margin <= c->width())
            break;
    }
    c->setFont(f);
}

void applyControlEdit(Window& w, QWidget* c, const workflow::ControlEdit& e)
{
    if (!c)
        return;
    if (e.fontName)
        if (auto* l = qobject_cast<QLabel*>(c))
            setSymbolFont(l, *e.fontName == "Symbol");
    if (e.caption)
        setCaption(c, q(*e.caption));
    if (e.left || e.top || e.width)
        w.setControlTwips(c, e.left ? *e.left : twips(c->x()), e.top ? *e.top : twips(c->y()),
                          e.width ? *e.width : twips(c->width()), twips(c->height()));
    if (e.enabled)
        c->setEnabled(*e.enabled);
    if (e.visible)
        c->setVisible(*e.visible);
    if (e.backColor) {
        c->setAutoFillBackground(true);
        QPalette p = c->palette();
        p.setColor(QPalette::Window, colourOf(*e.backColor));
        c->setPalette(p);
    }
    if (e.select && *e.select)
        if (auto* o = qobject_cast<QAbstractButton*>(c))
            o->setChecked(true);
    if (e.focus && *e.focus)
        c->setFocus(Qt::OtherFocusReason);
    if (e.picture) {
        if (auto* l = qobject_cast<QLabel*>(c)) {
            // A picture that cannot be read leaves the image blank.
            QPixmap pm;
            if (!e.picture->empty())
                pm.load(q(*e.picture));
            l->setPixmap(pm);
            l->setProperty("picture", q(*e.picture));
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            // On a button (an option shown by its picture) the picture is its icon.
            QPixmap pm;
            if (!e.picture->empty())
                pm.load(q(*e.picture));
            b->setIcon(QIcon(pm));
            b->setIconSize(pm.size());
            b->setProperty("picture", q(*e.picture));
        }
    }
    if (e.toolTip)
        c->setToolTip(q(*e.toolTip));
    if (e.maximum)
        if (auto* bar = qobject_cast<QAbstractSlider*>(c))
            bar->setMaximum(*e.maximum);
}

void applyOwnEdits(Window& w, const workflow::UiEdits& edits)
{
    const std::string name = w.windowName().toStdString();
    for (const workflow::ControlEdit& e : edits.controls)
        if (e.window == name)
            applyControlEdit(w, w.control(q(e.control), e.index), e);
}

} // namespace zarv::ui
