#include "windows/workflow/InputDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/KeyRules.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/ValidationTarget.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Designed sizes of the frame (twips).
constexpr int kButtonWidth = 1212;
constexpr int kButtonHeight = 375;
constexpr int kButtonStep = 472;
constexpr int kUnitWidth = 855;

QLineEdit* editOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return nullptr;
}

} // namespace

InputDialog::InputDialog(const QString& name, const char* caption, const char* symbol) : Window(name)
{
    setWindowTitle(QString::fromUtf8(caption));
    buildControls({
        {ControlKind::Label, "lblUnidade", -1, "", 0, 100, kUnitWidth, 285},
        {ControlKind::Frame, "fraLimites", -1, "Limites para cálculo", 120, 2000, 3225, 840},
        {ControlKind::Label, "lblLimite", 0, "", 140, 400, 972, 252, "fraLimites"},
        {ControlKind::Image, "imgMenorIgual", 0, "", 1205, 420, 192, 192, "fraLimites"},
        {ControlKind::Label, "lblTexto", -1, symbol, 1270, 400, 636, 192, "fraLimites"},
        {ControlKind::Image, "imgMenorIgual", 1, "", 1785, 420, 192, 192, "fraLimites"},
        {ControlKind::Label, "lblLimite", 1, "", 2100, 400, 972, 252, "fraLimites"},
        {ControlKind::Frame, "fraPrevio", -1, "Prévio", 3465, 2000, 2325, 840},
        {ControlKind::Label, "lblPrevio", -1, "", 140, 400, 1300, 252, "fraPrevio"},
        {ControlKind::Button, "cmdPrevio", -1, "", 1575, 210, 645, 540, "fraPrevio"},
    });
    styleLimitRow(label("lblLimite", 0), label("imgMenorIgual", 0), label("lblTexto"), label("imgMenorIgual", 1),
                  label("lblLimite", 1));
    label("lblPrevio")->setAlignment(Qt::AlignCenter);
    label("lblPrevio")->setFrameShape(QFrame::Box);
    label("lblUnidade")->setAlignment(Qt::AlignCenter);
    label("lblUnidade")->setFrameShape(QFrame::Box);
    QPushButton* previous = button("cmdPrevio");
    previous->setText(QString::fromUtf8("◄"));
    previous->setToolTip(QString::fromUtf8("Prévio (F9)"));
    onClick(previous, [this] { previousAction(); });
    // A click on the dialog's body is no move to a control: it checks nothing.
    setCausesValidation(this, false);
}

void InputDialog::styleLimitRow(QLabel* lower, QLabel* sign0, QLabel* symbol, QLabel* sign1, QLabel* upper)
{
    for (QLabel* sign : {sign0, sign1}) {
        sign->setScaledContents(false);
        sign->setText(QString::fromUtf8("≤"));
        sign->setAlignment(Qt::AlignCenter);
    }
    for (QLabel* limit : {lower, upper}) {
        limit->setAlignment(Qt::AlignCenter);
        limit->setFrameShape(QFrame::Box);
    }
    symbol->setAlignment(Qt::AlignCenter);
}

QString InputDialog::fmt(double value, const char* mask)
{
    return QString::fromStdString(num::formatMask(value, mask));
}

double InputDialog::num(const QString& text) { return num::parseNumber(text.toStdString()); }

QLabel* InputDialog::unitLabel() const { return label("lblUnidade"); }
QPushButton* InputDialog::previousButton() const { return button("cmdPrevio"); }
QString InputDialog::previousText() const { return label("lblPrevio")->text(); }
QString InputDialog::limitText(int i) const { return label("lblLimite", i)->text(); }

QWidget* InputDialog::field(int i) const
{
    return i >= 0 && i < fieldCount() ? fields_[static_cast<std::size_t>(i)] : nullptr;
}

QString InputDialog::fieldText(int i) const
{
    QLineEdit* e = editOf(field(i));
    return e ? e->text() : QString();
}

double InputDialog::fieldValue(int i) const { return num(fieldText(i)); }

void InputDialog::setFieldText(int i, const QString& text)
{
    if (auto* c = qobject_cast<QComboBox*>(field(i)))
        c->setEditText(text);
    else if (QLineEdit* e = editOf(field(i)))
        e->setText(text);
}

bool InputDialog::fieldVisible(int i) const
{
    QWidget* f = field(i);
    return f && !f->isHidden();
}

void InputDialog::setTitle(QLabel* title, const char* text)
{
    title_ = title;
    if (text)
        title_->setText(QString::fromUtf8(text));
}

void InputDialog::addField(QLineEdit* f) { registerField(f, f); }
void InputDialog::addField(QComboBox* f) { registerField(f, f); }

void InputDialog::registerField(QWidget* w, QWidget* focusTarget)
{
    const int i = fieldCount();
    fields_.push_back(w);
    shown_.emplace_back();
    frames_.emplace_back();
    keptAs_.push_back(dialogs::KeptAs::Single);
    if (QLineEdit* e = editOf(w)) {
        setKeyPressFilter(e, [](int code) { return links::filterKey(code); });
        connect(e, &QLineEdit::textChanged, this, [this, e, i](const QString& t) {
            if (isUnloaded())
                return;
            if (zeroEmpties_ && !t.isEmpty() && num(t) == 0) {
                e->clear();  // the emptying comes back here with an empty text
                return;
            }
            runHandler([&] { fieldChanged(i); });
        });
    }
    setValidation(focusTarget, [this, i] { return rangeCheck(i); });
    onFocusIn(focusTarget, [this, i] {
        activeField_ = i;
        if (i == 0)
            okPending_ = 0;  // entering the first field starts the previous values over
        if (alignOnFocus_)
            setAlignment(i, true);
        showFieldLimits(i);
        showOwnPrevious(i);
        fieldFocused(i);
    });
    onFocusOut(focusTarget, [this, i] {
        // What the frames show for this field as the user leaves it, shown
        // again while a refusal of it is up.
        frames_[static_cast<std::size_t>(i)] = {frame("fraLimites")->title(), label("lblLimite", 0)->text(),
                                                label("lblLimite", 1)->text(), label("lblTexto")->text(),
                                                unitLabel()->text()};
        if (alignOnFocus_)
            setAlignment(i, false);
        fieldLeft(i);
    });
}

void InputDialog::setAlignment(int i, bool left)
{
    if (QLineEdit* e = editOf(field(i)))
        e->setAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void InputDialog::setButtons(QPushButton* ok, QPushButton* suggestion, QPushButton* clear,
                             std::vector<QPushButton*> further)
{
    ok_ = ok;
    suggestion_ = suggestion;
    clear_ = clear;
    further_ = std::move(further);
    if (ok_)
        onClick(ok_, [this] { okAction(); });
    if (suggestion_) {
        setCausesValidation(suggestion_, false);
        // The suggestion makes the default button the one its row names
        // before it acts: as a rule OK (Enter then accepts, never runs the
        // assistant again; "&Limpar" gives the default back to the assistant),
        // whatever its question was answered.
        onClick(suggestion_, [this] {
            applySuggestionDefault();
            suggestionAction();
        });
    }
    applyOpeningDefault();
    if (clear_) {
        setCausesValidation(clear_, false);
        // Clearing checks nothing, however it is pressed: Esc presses it with
        // the focus still in a field, whose check would refuse the moves the
        // clearing makes (an empty share of the load spectrum).
        onClick(clear_, [this] { withoutValidation([this] { clearAction(); }); });
    }
    for (QPushButton* b : further_)
        setCausesValidation(b, false);
    applyTabOrder();
}

void InputDialog::applyOpeningDefault()
{
    // The default button the dialog opens with is data (core/workflow/KeyRules.h);
    // a name the table does not hold follows the rule: the suggestion, if any.
    namespace k = dialogs::keys;
    const k::DialogDefault* row = k::dialogDefault(windowName().toStdString());
    const k::Default d = row ? row->atOpening : suggestion_ ? k::Default::Suggestion : k::Default::None;
    switch (d) {
    case k::Default::Suggestion: setDefaultButton(suggestion_); break;
    case k::Default::Ok: setDefaultButton(ok_); break;
    case k::Default::Own: setDefaultButton(row && row->ownButton ? button(row->ownButton) : nullptr); break;
    case k::Default::None: setDefaultButton(nullptr); break;
    }
}

void InputDialog::applySuggestionDefault()
{
    namespace k = dialogs::keys;
    const k::DialogDefault* row = k::dialogDefault(windowName().toStdString());
    const k::Default d = row ? row->afterSuggestion : k::Default::Ok;
    if (d == k::Default::Suggestion)
        setDefaultButton(suggestion_);
    else if (ok_)
        setDefaultButton(ok_);
}

void InputDialog::applyTabOrder()
{
    // The buttons and the frame's own controls are created before or between
    // the fields; Tab follows the fields, then OK, not the creation order.
    std::vector<QWidget*> order(fields_.begin(), fields_.end());
    for (QWidget* b : {static_cast<QWidget*>(ok_), static_cast<QWidget*>(suggestion_),
                       static_cast<QWidget*>(clear_), static_cast<QWidget*>(previousButton())})
        if (b)
            order.push_back(b);
    order.insert(order.end(), further_.begin(), further_.end());
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

QWidget* InputDialog::firstFocus() const
{
    for (QWidget* f : fields_)
        if (f->isVisibleTo(this) && f->isEnabled())
            return f;
    return nullptr;
}

void InputDialog::settleFirstFocus()
{
    if (focusSettled_ || !isVisible())
        return;
    focusSettled_ = true;
    QWidget* now = focusWidget();
    const bool usable = now && now != this && isAncestorOf(now) && now->isVisible() && now->isEnabled()
                        && now != previousButton();
    QWidget* target = firstFocus();
    if (target) {
        if (usable && focusedField() >= 0)
            return;  // the activation chose a field
    } else {
        if (usable)
            return;
        // No field to take it: the first control of the Tab order.
        QWidget* w = nextInFocusChain();
        for (int n = 0; w && w != this && n < 1000; ++n, w = w->nextInFocusChain())
            if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
                && w != previousButton()) {
                target = w;
                break;
            }
    }
    if (target)
        withoutValidation([target] { target->setFocus(Qt::OtherFocusReason); });
}

void InputDialog::onLoad() { layoutFrame(); }

void InputDialog::layoutFrame()
{
    const auto& lay = gLayoutJan;
    setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
    const int inner = widthTwips();
    const int buttonLeft = inner - kButtonWidth - 100;
    int top = lay.gPosicaoBotoes;
    if (ok_)
        setControlTwips(ok_, buttonLeft, top, kButtonWidth, kButtonHeight);
    std::vector<QPushButton*> column;
    if (suggestion_ && !suggestion_->isHidden())
        column.push_back(suggestion_);
    if (clear_)
        column.push_back(clear_);
    for (QPushButton* b : further_)
        column.push_back(b);
    for (QPushButton* b : column) {
        top = static_cast<int16_t>(top - kButtonStep);  // 16-bit arithmetic, as the layout values
        setControlTwips(b, buttonLeft, top, kButtonWidth, kButtonHeight);
    }
    if (title_)
        setControlTwips(title_, 100, 60, buttonLeft - 200 > 3000 ? buttonLeft - 200 : 3000, 300);
    setControlTwips(unitLabel(), inner - kUnitWidth - 100, 100, kUnitWidth, 285);
    for (int i = 0; i < fieldCount() && i < 2; ++i)
        setControlTwips(field(i), i == 0 ? 120 : 1365, 1050, 1000, 360);
    setControlTwips(frame("fraLimites"), 120, lay.gPosicaoJanelasRef, 3225, 840);
    setControlTwips(frame("fraPrevio"), 3465, lay.gPosicaoJanelasRef, 2325, 840);
}

int InputDialog::okRightTwips() const { return (ok_->x() + ok_->width()) * kTwipsPerPixel; }

bool InputDialog::onKeyDown(int key, Qt::KeyboardModifiers)
{
    // F9 runs Prévio once: the key ends here, so it never travels on to the
    // parents of the field (a refusal's message box in between would let it
    // run Prévio again from each of them).
    if (key == Qt::Key_F9 && previousButton()->isEnabled()) {
        previousAction();
        return true;
    }
    if (key == Qt::Key_F4) {
        links::focusDataBox();
        return true;
    }
    if (key == Qt::Key_F1 && helpTopic() == 0) {
        workflow::sAbreAjuda();  // the topic the dialog set on activation
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter on a push button of the dialog presses it (every window does);
        // elsewhere the key rules decide (core/workflow/KeyRules.h).
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->window() == window())
            return false;  // the framework presses the focused button
        const int inField = focusedField();
        // With the focus on another control of the dialog (a bar, a list),
        // the first field holding a typed value stands for the field in hand.
        const int typed = inField >= 0 ? (fieldEmpty(inField) ? -1 : inField) : firstTypedField();
        const int inHand = inField >= 0 ? inField : typed;
        QPushButton* def = defaultButton();
        dialogs::keys::Shape shape;
        shape.suggestion = suggestion_ && suggestion_->isVisible() && suggestion_->isEnabled();
        shape.defaultButton = def && def->isVisible() && def->isEnabled();
        shape.ownDefault = shape.defaultButton && def != suggestion_ && def != ok_;
        shape.okDefault = shape.defaultButton && def == ok_;
        shape.required = inHand < 0 || fieldRequired(inHand);
        shape.okAvailable = ok_ && ok_->isVisible() && ok_->isEnabled();
        int waiting = -1;
        for (int i = 0; i < fieldCount() && waiting < 0; ++i)
            if (i != inHand && fieldVisible(i) && fieldRequired(i) && fieldEmpty(i))
                waiting = i;
        shape.otherFieldWaiting = typed >= 0 && waiting >= 0;
        // "&OK" as the default stands for an accepted suggestion only where the
        // dialog has one; a dialog that makes "&OK" its default from the start
        // (the two dimensions of frmWMaxMin) still moves on to a field that waits.
        const bool suggested = typed >= 0 && def && def == ok_ && shape.suggestion;
        switch (dialogs::keys::enterAction(typed >= 0, suggested, shape)) {
        case dialogs::keys::Acts::Ok: ok_->click(); return true;
        case dialogs::keys::Acts::Suggestion: suggestion_->click(); return true;
        case dialogs::keys::Acts::Default: def->click(); return true;
        case dialogs::keys::Acts::MoveOn:
            // The move checks the value being left.
            if (inField < 0 && waiting >= 0 && field(waiting)->isEnabled())
                field(waiting)->setFocus(Qt::TabFocusReason);
            else
                focusNextChild();
            return true;
        case dialogs::keys::Acts::Beep:
            if (inField < 0)
                return false;  // another control (a list, a bar) keeps its own Enter
            platform::beep();
            return true;
        default: return true;
        }
    }
    if (key == Qt::Key_Escape && clear_ && clear_->isVisible()) {
        clear_->click();
        return true;
    }
    return false;
}

void InputDialog::showLimits(int i, double lower, double upper, const char* mask)
{
    const auto s = dialogs::showLimits(lower, upper, mask);
    showLimitsText(i, s.lower, s.upper);
}

void InputDialog::showLimitsText(int i, const std::string& lower, const std::string& upper)
{
    if (i >= 0 && i < fieldCount())
        shown_[static_cast<std::size_t>(i)] = dialogs::ShownLimits{lower, upper};
    label("lblLimite", 0)->setText(QString::fromStdString(lower));
    label("lblLimite", 1)->setText(QString::fromStdString(upper));
}

std::optional<dialogs::ShownLimits> InputDialog::fieldLimits(int i)
{
    if (i < 0 || i >= fieldCount())
        return std::nullopt;
    return shown_[static_cast<std::size_t>(i)];
}

void InputDialog::showFieldLimits(int i)
{
    if (i < 0 || i >= fieldCount())
        return;
    const auto l = fieldLimits(i);
    if (l) {
        showLimitsText(i, l->lower, l->upper);
    } else {
        shown_[static_cast<std::size_t>(i)].reset();
        label("lblLimite", 0)->clear();
        label("lblLimite", 1)->clear();
    }
    limitsShown(i);
}

int InputDialog::firstTypedField() const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (fieldVisible(i) && field(i)->isEnabled() && !fieldEmpty(i))
            return i;
    return -1;
}

int InputDialog::focusedField() const
{
    QWidget* f = focusWidget();
    for (int i = 0; i < fieldCount(); ++i)
        if (f && (f == field(i) || field(i)->isAncestorOf(f)))
            return i;
    return -1;
}

void InputDialog::frameActivated()
{
    settleFirstFocus();
    // Whatever has the focus (the previous-value button, a list, the body),
    // the limits of the field in hand are worked out and shown; a dialog that
    // works them out when its field gets the focus does that work now.
    const int f = focusedField();
    if (f < 0 && limitsWaitForAField_)
        return;
    const int i = f >= 0 ? f : activeField_;
    if (i < 0 || i >= fieldCount())
        return;
    showFieldLimits(i);
    if (f != i && !shown_[static_cast<std::size_t>(i)] && fieldVisible(i)) {
        fieldFocused(i);
        limitsShown(i);
    }
}

void InputDialog::showOwnPrevious(int i)
{
    // Two-value dialogs: the label follows the field in hand, so what it
    // shows is what F9 puts there (the second press's "OK" stays).
    if (previousSlot2_ < 0 || fieldCount() < 2)
        return;
    std::optional<std::string> own;
    if (i == 1 && okPending_ == 0)
        own = secondPrevious();
    else if (i == 0 && firstPreviousKnown_)
        own = firstPrevious_;
    else
        return;
    if (own)
        label("lblPrevio")->setText(QString::fromStdString(*own));
    previousButton()->setEnabled(own.has_value());
}

void InputDialog::showPrevious(const std::optional<std::string>& text, int i)
{
    if (i == 0) {
        firstPreviousKnown_ = true;
        firstPrevious_ = text;
    }
    if (text) {
        label("lblPrevio")->setText(QString::fromStdString(*text));
        previousButton()->setEnabled(true);
        return;
    }
    previousButton()->setEnabled(false);
    if (field(i) && fieldVisible(i) && focusedField() != i)
        field(i)->setFocus();
}

bool InputDialog::rangeCheck(int i)
{
    // An empty field is left alone, unless the dialog reads it as 0 (then it
    // is checked as 0) or refuses it empty; never on the way to Prévio, which
    // fills it and checks what it put there.
    if (fieldEmpty(i)) {
        if (validationTarget() == previousButton())
            return true;
        if (emptyRefusedOnLeaving_)
            return refuse(i);  // with the range message, as a value outside
        if (!emptyReadsAsZero_)
            return true;
    }
    const auto lim = fieldLimits(i);
    if (!lim)
        return true;  // they depend on a field still empty: OK checks again
    if (dialogs::withinDisplayedLimits(lim->lower, lim->upper, fieldText(i).toStdString(), fieldKeptAs(i)))
        return true;
    if (dialogs::limitesCruzados(lim->lower, lim->upper))
        return refuse(i, dialogs::mensagemLimitesCruzados(crossedLimitsAdvice(i)).c_str());
    return refuse(i);
}

bool InputDialog::refuse(int i) { return refuse(i, rangeMessage(i), !refusalKeepsText_); }

bool InputDialog::refuse(int i, const char* message, bool empty)
{
    // A refusal never runs inside another one: whatever answers its message
    // (a box that gives the focus back at once), the focus moves it makes
    // find the field already refused.
    if (refusing_)
        return false;
    refusing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{refusing_};
    // A field checked while another has the focus ("&OK" checking every
    // field, Prévio): while the message is up the frames show the limits of
    // the field refused, as it had them when the user left it.
    if (i != activeField_) {
        showFieldLimits(i);
        if (const auto& f = frames_[static_cast<std::size_t>(i)]) {
            frame("fraLimites")->setTitle(f->caption);
            label("lblLimite", 0)->setText(f->lower);
            label("lblLimite", 1)->setText(f->upper);
            label("lblTexto")->setText(f->symbol);
            unitLabel()->setText(f->unit);
        }
    }
    platform::msgBox(message, dialogs::kTituloErro, platform::Icon::Critical, platform::Buttons::Ok);
    if (empty)
        setFieldText(i, QString());
    setAlignment(i, true);
    field(i)->setFocus();
    gEstado.gErroValidacao = -1;
    return false;
}

const char* InputDialog::emptyFieldMessage(int i)
{
    const auto lim = fieldLimits(i);
    if (lim && dialogs::withinDisplayedLimits(lim->lower, lim->upper, "0", fieldKeptAs(i)))
        return dialogs::kMsgCampoVazio;
    return rangeMessage(i);
}

bool InputDialog::checkField(int i)
{
    // The check the platform runs when the focus leaves the field.
    return validate(field(i));
}

void InputDialog::clearAction()
{
    for (int i = 0; i < fieldCount(); ++i) {
        setFieldText(i, QString());
        setAlignment(i, true);
    }
    if (field(0))
        withoutValidation([this] { field(0)->setFocus(); });
    if (suggestion_)
        setDefaultButton(suggestion_);
}

void InputDialog::suggestionAction()
{
    const int i = activeField_;
    if (auto text = suggestedText(i))
        putSuggestion(i, *text);
}

void InputDialog::putSuggestion(int i, const QString& text)
{
    setFieldText(i, text);
    checkField(i);  // its answer is not looked at
    if (suggestionFocusesField_ && field(i) && fieldVisible(i))
        withoutValidation([this, i] { field(i)->setFocus(); });
    else if (ok_)
        ok_->setFocus();
}

void InputDialog::showFirstPrevious(int slot, const char* mask)
{
    const auto prev = dialogs::previousValue(slot, mask);
    showPrevious(prev);
    if (!prev && suggestion_)
        setDefaultButton(suggestion_);
}

void InputDialog::putPairSuggestion(int i, const QString& text)
{
    setDefaultButton(ok_);
    setFieldText(i, text);
    checkField(i);
    if (i == 0 && fieldVisible(1))
        field(1)->setFocus();
    else if (ok_)
        ok_->setFocus();
}

void InputDialog::previousAction()
{
    if (okPending_ == -1) {
        okPending_ = 0;
        // A refused value is never stored: OK runs only when every visible field passes.
        for (int i = 0; i < fieldCount(); ++i)
            if (fieldVisible(i) && !checkField(i))
                return;
        okAction();
        return;
    }
    const bool twoValues = previousSlot2_ >= 0 && fieldVisible(1);
    if (!twoValues) {
        setFieldText(0, previousText());
        if (checkField(0))
            okAction();
        return;
    }
    if (activeField_ == 0) {
        const QString first = previousText();
        setFieldText(0, first);
        // An empty slot shows as zero here.
        const auto s2 = secondPrevious();
        label("lblPrevio")->setText(
            QString::fromStdString(s2 ? *s2 : num::formatMask(0, previousMask2_)));
        if (checkField(0)) {
            field(1)->setFocus();
        } else {
            // Refused: the field keeps the focus and Prévio starts over.
            label("lblPrevio")->setText(first);
        }
        return;
    }
    const auto second = secondPrevious();
    if (second) {
        label("lblPrevio")->setText(QString::fromStdString(*second));
        previousButton()->setEnabled(true);
    } else {
        previousButton()->setEnabled(false);
    }
    setFieldText(1, previousText());
    if (previousOkOnSecond_) {
        // Refused: the field keeps the focus and the previous value stays offered.
        if (checkField(1))
            okAction();
        return;
    }
    okPending_ = -1;
    checkField(1);
    label("lblPrevio")->setText("OK");
}

std::optional<std::string> InputDialog::secondPrevious()
{
    return dialogs::previousValue(previousSlot2_, previousMask2_);
}

void InputDialog::okAction()
{
    // Nothing is stored unless every visible field OK needs holds a value, and
    // every value lies within its limits. The field in hand left empty is
    // refused with its message; another field still empty (the second wheel's
    // not typed yet) only gets the focus, without a message.
    auto waits = [this](int i) {
        return i >= 0 && i < fieldCount() && fieldVisible(i) && okNeedsValue(i) && fieldEmpty(i);
    };
    if (waits(activeField_)) {
        const int i = activeField_;
        platform::beep();
        platform::msgBox(emptyFieldMessage(i), dialogs::kTituloErro, platform::Icon::Critical,
                         platform::Buttons::Ok);
        gEstado.gErroValidacao = -1;
        withoutValidation([this, i] { field(i)->setFocus(); });
        return;
    }
    for (int i = 0; i < fieldCount(); ++i) {
        if (waits(i)) {
            withoutValidation([this, i] { field(i)->setFocus(); });
            return;
        }
    }
    for (int i = 0; i < fieldCount(); ++i) {
        if (!fieldVisible(i) || (!fieldRequired(i) && fieldEmpty(i)))
            continue;  // an optional field left empty has nothing to check
        if (!checkField(i))
            return;
    }
    commit();
}

int InputDialog::indexOf(const QWidget* w) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (fields_[static_cast<std::size_t>(i)] == w)
            return i;
    return -1;
}

void InputDialog::writeDataBox(const char* dataBox, const char* stepButtons, int labelIndex, const QString& text,
                               int stepButton)
{
    if (!dataBox)
        return;
    Window* box = WindowRegistry::instance().get(QString::fromUtf8(dataBox));
    if (!box)
        return;  // the module's data box is not built yet
    if (labelIndex >= 0)
        if (QLabel* l = box->label("lblCxDados", labelIndex))
            l->setText(text);
    if (stepButton >= 0 && stepButtons)
        if (QWidget* b = box->control(QString::fromUtf8(stepButtons), stepButton))
            b->setEnabled(true);
}

bool InputDialog::applyOkRow(const dialogs::OkRow* row, const QString& label1, const QString& label2,
                             const std::string& slot1, const std::string& slot2)
{
    if (!row)
        return false;
    writeDataBox(row->dataBox, row->stepButtons, row->label1, label1, -1);
    writeDataBox(row->dataBox, row->stepButtons, row->label2, label2, row->stepButton);
    dialogs::sGravaSlotsOk(*row, slot1, slot2);
    goNext(row->next);
    return true;
}

void InputDialog::showOkRow(const dialogs::OkRow& row, const QString& label1, const QString& label2)
{
    writeDataBox(row.dataBox, row.stepButtons, row.label1, label1, -1);
    writeDataBox(row.dataBox, row.stepButtons, row.label2, label2, row.stepButton);
    goNext(row.next);
}

void InputDialog::goNext(const dialogs::NextStep& next)
{
    switch (next.kind) {
    case dialogs::NextKind::None: break;
    case dialogs::NextKind::Router: links::callRouter(next.target, next.step); break;
    case dialogs::NextKind::ShowWindow: WindowRegistry::instance().show(QString::fromUtf8(next.target)); break;
    case dialogs::NextKind::UnloadAndShow:
        links::unloadInputWindows();
        WindowRegistry::instance().show(QString::fromUtf8(next.target));
        break;
    }
}

void InputDialog::showExample(const char* file) { showExample(file, "imgExemplo"); }

void InputDialog::showExample(const char* file, const char* image)
{
    const std::string path = platform::joinPath(gPastas.gPastaImagens, file);
    label(image)->setPixmap(QPixmap(QString::fromStdString(path)));  // empty when missing
}

} // namespace zarv::ui
