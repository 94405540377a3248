#include "windows/framework/Window.h"
#include "windows/framework/ValidationTarget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "core/platform/Help.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The control whose taking of the focus (or click) runs the range check in hand.
QWidget* gAlvoValidacao = nullptr;

bool validateFor(Window* w, QWidget* field, QWidget* target)
{
    QWidget* before = gAlvoValidacao;
    gAlvoValidacao = target;
    const bool ok = w->validate(field);
    gAlvoValidacao = before;
    return ok;
}

} // namespace

QWidget* validationTarget() { return gAlvoValidacao; }


namespace {

// A frame drawn as a classic dialog frame: an etched rectangle whose top
// edge runs through the middle of the caption, the caption on that edge near
// the left corner. Children keep their places relative to the frame's
// top-left corner, as the tables give them.
class ClassicFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette& pal = palette();
        const QString text = title();
        const QFontMetrics fm(font());
        const int edge = text.isEmpty() ? 0 : fm.height() / 2;
        const int w = width() - 2;
        const int h = height() - edge - 2;
        p.setPen(pal.color(QPalette::Light));
        p.drawRect(1, edge + 1, w, h);
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(0, edge, w, h);
        if (text.isEmpty())
            return;
        // The caption's width without its access-key marks ("&&" shows one "&").
        QString plain = text;
        plain.replace(QStringLiteral("&&"), QString(QChar(1))).remove(QLatin1Char('&'));
        plain.replace(QChar(1), QLatin1Char('&'));
        const QRect caption(6, 0, std::min(fm.horizontalAdvance(plain) + 4, width() - 8), fm.height());
        p.fillRect(caption, pal.window());
        style()->drawItemText(&p, caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                              pal, isEnabled(), text, QPalette::WindowText);
    }
};

} // namespace

Window::Window(const QString& name, QWidget* parent) : QWidget(parent), name_(name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Window::~Window() = default;

QString Window::key(const QString& name, int index)
{
    return index < 0 ? name : name + "(" + QString::number(index) + ")";
}

void Window::buildControls(const std::vector<ControlSpec>& specs)
{
    for (const auto& s : specs) {
        QWidget* parentWidget = this;
        if (s.parent) {
            if (QWidget* p = control(QString::fromUtf8(s.parent), s.parentIndex))
                parentWidget = p;
        }
        const QString caption = QString::fromUtf8(s.caption ? s.caption : "");
        QWidget* w = nullptr;
        switch (s.kind) {
        case ControlKind::Label: w = new QLabel(caption, parentWidget); break;
        case ControlKind::TextBox: {
            auto* e = new QLineEdit(parentWidget);
            e->setText(caption);
            w = e;
            break;
        }
        case ControlKind::Button: w = new QPushButton(caption, parentWidget); break;
        case ControlKind::Option: w = new QRadioButton(caption, parentWidget); break;
        case ControlKind::Check: w = new QCheckBox(caption, parentWidget); break;
        case ControlKind::Frame: w = new ClassicFrame(caption, parentWidget); break;
        case ControlKind::Picture:
        case ControlKind::Image: {
            auto* l = new QLabel(parentWidget);
            l->setScaledContents(true);
            w = l;
            break;
        }
        case ControlKind::List: w = new QListWidget(parentWidget); break;
        case ControlKind::Line: {
            auto* f = new QFrame(parentWidget);
            f->setFrameShape(px(s.height) <= 1 ? QFrame::HLine : QFrame::VLine);
            f->setFrameShadow(QFrame::Plain);
            w = f;
            break;
        }
        case ControlKind::Combo: {
            auto* c = new QComboBox(parentWidget);
            c->setEditable(true);
            c->setEditText(caption);
            w = c;
            break;
        }
        }
        setControlTwips(w, s.left, s.top, s.width, s.height);
        addControl(QString::fromUtf8(s.name), s.index, w);
        if (s.kind == ControlKind::Option || s.kind == ControlKind::Check || s.kind == ControlKind::Label) {
            widenCandidates_.push_back(w);
            builtWidths_[w] = w->width();
        }
    }
    groupSiblingOptions();
}

void Window::groupSiblingOptions()
{
    // Qt makes an option exclusive among every option under its parent, those
    // inside the parent's frames included: options standing beside frames of
    // options of their own were not exclusive (a click selected a second one;
    // a click on the one selected cleared it, while a framed option stayed
    // selected). Options of one parent with options deeper under it form an
    // exclusive group of their own.
    std::map<QWidget*, std::vector<QRadioButton*>> byParent;
    for (QRadioButton* o : findChildren<QRadioButton*>())
        byParent[o->parentWidget()].push_back(o);
    for (auto& [parent, options] : byParent) {
        const auto deeper = parent->findChildren<QRadioButton*>();
        if (std::none_of(deeper.begin(), deeper.end(), [p = parent](QRadioButton* o) { return o->parentWidget() != p; }))
            continue;
        QButtonGroup* group = nullptr;
        for (QRadioButton* o : options)
            if (!group && o->group())
                group = o->group();
        if (!group)
            group = new QButtonGroup(parent);
        for (QRadioButton* o : options)
            if (!o->group())
                group->addButton(o);
    }
}

void Window::setOptionChecked(QAbstractButton* option, bool on)
{
    if (!option)
        return;
    if (on || !option->isChecked()) {
        option->setChecked(on);
        return;
    }
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (group)
        group->setExclusive(false);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(groupExclusive);
}

void Window::refitCaption(QWidget* control)
{
    const auto built = builtWidths_.find(control);
    if (!control || built == builtWidths_.end())
        return;
    control->resize(built->second, control->height());
    widenToCaption(control, true);
}

void Window::widenToCaption(QWidget* b, bool pastHidden)
{
    // Our indicators and font are a few pixels wider than the ones the tables
    // were drawn for: a caption that does not fit takes the free room to its
    // right, up to the next control on its row or the edge of its frame. A
    // label grows only while its text starts at its left edge on one line.
    if (!b)
        return;
    if (auto* l = qobject_cast<QLabel*>(b)) {
        if (l->text().isEmpty() || l->wordWrap() || !(l->alignment() & Qt::AlignLeft) || l->alignment() & Qt::AlignHCenter)
            return;
    } else if (auto* button = qobject_cast<QAbstractButton*>(b); !button || button->text().isEmpty()) {
        return;
    }
    const int wanted = b->sizeHint().width();
    if (wanted <= b->width())
        return;
    QRect r = b->geometry();
    int right = r.x() + wanted;
    QWidget* parent = b->parentWidget();
    if (parent)
        right = std::min(right, parent->width() - 2);
    for (QObject* o : parent ? parent->children() : QObjectList{}) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == b || other->isWindow() || (pastHidden && !other->isVisibleTo(parent)))
            continue;
        const QRect g = other->geometry();
        const bool sameRow = g.top() < r.bottom() && g.bottom() > r.top();
        if (sameRow && g.left() >= r.right())
            right = std::min(right, g.left());
    }
    if (right > r.x() + r.width())  // right: the first pixel the control may not cover
        b->resize(right - r.x(), r.height());
}

void Window::addControl(const QString& name, int index, QWidget* widget)
{
    widget->setObjectName(key(name, index));
    controls_[key(name, index)] = widget;
}

QWidget* Window::control(const QString& name, int index) const
{
    auto it = controls_.find(key(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

QLabel* Window::label(const QString& n, int i) const { return ctl<QLabel>(n, i); }
QLineEdit* Window::textBox(const QString& n, int i) const { return ctl<QLineEdit>(n, i); }
QPushButton* Window::button(const QString& n, int i) const { return ctl<QPushButton>(n, i); }
QRadioButton* Window::option(const QString& n, int i) const { return ctl<QRadioButton>(n, i); }
QCheckBox* Window::check(const QString& n, int i) const { return ctl<QCheckBox>(n, i); }
QGroupBox* Window::frame(const QString& n, int i) const { return ctl<QGroupBox>(n, i); }
QListWidget* Window::list(const QString& n, int i) const { return ctl<QListWidget>(n, i); }
QComboBox* Window::combo(const QString& n, int i) const { return ctl<QComboBox>(n, i); }

QWidget* Window::frameWidget()
{
    // Inside the main window's area the window sits in a frame of its own.
    return parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
}

void Window::hideWindow()
{
    if (WindowRegistry::instance().find(windowName()) == this)
        WindowRegistry::instance().hide(windowName());
    else
        frameWidget()->hide();
}

void Window::setTwipsGeometry(int left, int top, int width, int height)
{
    // The window's position is that of its frame in the parent area.
    QWidget* frame = frameWidget();
    frame->move(px(left), px(top));
    if (frame == this) {
        resize(px(width), px(height));
        return;
    }
    // Width and height are those of the whole window, borders and title bar
    // included; the window's own area (its inner width and height, on which
    // the controls are placed) is what the frame leaves inside.
    frame->resize(px(width), px(height));
    const QMargins m = frame->contentsMargins();
    resize(std::max(0, px(width) - m.left() - m.right()), std::max(0, px(height) - m.top() - m.bottom()));
}

void Window::setTwipsClientGeometry(int left, int top, int innerWidth, int innerHeight)
{
    QWidget* frame = frameWidget();
    frame->move(px(left), px(top));
    resize(px(innerWidth), px(innerHeight));
    if (frame != this) {
        const QMargins m = frame->contentsMargins();
        frame->resize(px(innerWidth) + m.left() + m.right(), px(innerHeight) + m.top() + m.bottom());
    }
}

void Window::setControlTwips(QWidget* w, int left, int top, int width, int height)
{
    if (!w)
        return;
    w->move(px(left), px(top));
    if (width >= 0 && height >= 0)
        w->resize(px(width), px(height));
}

int Window::widthTwips() const { return twips(width()); }
int Window::heightTwips() const { return twips(height()); }

// The whole window, frame included; its inner size stays (a frame that has
// not been sized yet is sized around it).
QWidget* Window::sizedFrame()
{
    QWidget* frame = frameWidget();
    if (frame != this) {
        frame->ensurePolished();  // its borders are known once its style has laid them
        const QMargins m = frame->contentsMargins();
        frame->resize(width() + m.left() + m.right(), height() + m.top() + m.bottom());
    }
    return frame;
}

void Window::centreIn(int areaWidthTwips, int areaHeightTwips)
{
    QWidget* frame = sizedFrame();
    frame->move(px((areaWidthTwips - twips(frame->width())) / 2), px((areaHeightTwips - twips(frame->height())) / 2));
}

void Window::centreOnScreen()
{
    QWidget* frame = sizedFrame();
    const QScreen* tela = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect g = tela->geometry();
    const QPoint canto(g.x() + (g.width() - frame->width()) / 2, g.y() + (g.height() - frame->height()) / 2);
    if (frame->isWindow()) {
        // A window of its own: its area is centred, whatever borders the
        // window system adds later around it.
        frame->setGeometry(QRect(canto, frame->size()));
        return;
    }
    frame->move(frame->parentWidget() ? frame->parentWidget()->mapFromGlobal(canto) : canto);
}

QSize mainWindowTwips()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "MDIForm1")
            return QSize(twips(w->width()), twips(w->height()));
    return QSize(12000, 9000);
}

void Window::centreOnMainWindow()
{
    const QSize main = mainWindowTwips();
    centreIn(main.width(), main.height());
}

void Window::runHandler(const std::function<void()>& f)
{
    ++handlerDepth_;
    struct Leave {
        Window& w;
        ~Leave()
        {
            if (--w.handlerDepth_ == 0 && w.deleteWhenIdle_)
                std::exchange(w.deleteWhenIdle_, nullptr)->deleteLater();
        }
    } leave{*this};
    f();
}

void Window::deleteWhenIdle(QWidget* frame)
{
    if (handlerDepth_ > 0)
        deleteWhenIdle_ = frame;
    else
        frame->deleteLater();
}

void Window::onClick(QAbstractButton* button, std::function<void()> handler)
{
    if (!button)
        return;
    connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
        if (unloaded_)
            return;
        if (blockedClick_ == button) {
            blockedClick_ = nullptr;
            return;
        }
        blockedClick_ = nullptr;
        if (causesValidation(button)) {
            QWidget* f = focusWidget();
            if (f && f != button && hasValidation(f) && !validateFor(this, f, button))
                return;
        }
        runHandler(handler);
    });
}

void Window::onSelected(QAbstractButton* option, std::function<void()> handler)
{
    if (!option)
        return;
    connect(option, &QAbstractButton::toggled, this, [this, handler](bool on) {
        if (on && !unloaded_)
            runHandler(handler);
    });
}

void Window::onFocusIn(QWidget* w, std::function<void()> handler)
{
    if (!w)
        return;
    focusIn_[w] = std::move(handler);
    w->installEventFilter(this);
}

void Window::onFocusOut(QWidget* w, std::function<void()> handler)
{
    if (!w)
        return;
    focusOut_[w] = std::move(handler);
    w->installEventFilter(this);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // While a move of the focus is being checked no control of the window
    // has the focus or loses it: a refused move never happened for the
    // window (the control the focus was going to, and the field getting it
    // back, run no handler); a passed one runs them once it is done.
    if (checkingMove_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        return QWidget::eventFilter(watched, event);
    if (!unloaded_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool devolvido = event->type() == QEvent::FocusIn && watched == voltaSemAtivacao_.data() &&
                               static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
        voltaSemAtivacao_ = nullptr;
        if (devolvido)
            return QWidget::eventFilter(watched, event);
        auto& handlers = event->type() == QEvent::FocusIn ? focusIn_ : focusOut_;
        auto it = handlers.find(watched);
        if (it != handlers.end()) {
            auto handler = it->second;
            runHandler(handler);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Window::setValidation(QWidget* field, std::function<bool()> check) { validations_[field] = std::move(check); }
bool Window::hasValidation(QWidget* field) const { return validations_.count(field) != 0; }

bool Window::validate(QWidget* field)
{
    auto it = validations_.find(field);
    if (it == validations_.end() || inValidation_)
        return true;
    inValidation_ = true;
    bool ok = true;
    runHandler([&] { ok = it->second(); });
    inValidation_ = false;
    return ok;
}

void Window::setCausesValidation(QWidget* w, bool causes) { causesValidation_[w] = causes; }

void Window::withoutValidation(const std::function<void()>& f)
{
    const bool was = inValidation_;
    inValidation_ = true;  // validate() passes while this runs
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{inValidation_, was};
    f();
}
bool Window::causesValidation(QWidget* w) const
{
    auto it = causesValidation_.find(w);
    return it == causesValidation_.end() ? true : it->second;
}

void Window::setKeyPressFilter(QLineEdit* field, std::function<int(int)> filter)
{
    keyFilters_[field] = std::move(filter);
}

void Window::setTypingLimit(QLineEdit* field, int characters) { typingLimits_[field] = characters; }

bool Window::filterKeyPress(QLineEdit* field, const QString& text)
{
    if (text.isEmpty())
        return false;
    const int code = text.at(0).unicode();
    // Tab, Enter and Escape move the focus or press buttons; they never reach
    // a key filter (Backspace does). Delete (whose key carries the DEL
    // character on X11) edits the field like the arrows: no typed character.
    if ((code < 32 && code != 8) || code == 127)
        return false;
    // A character typed over the limit is dropped (what it would replace,
    // the selection, makes room).
    if (const auto limite = typingLimits_.find(field); limite != typingLimits_.end() && code != 8 &&
                                                       field->text().size() - field->selectedText().size() >= limite->second)
        return true;
    auto it = keyFilters_.find(field);
    if (it == keyFilters_.end())
        return false;
    int out = code;
    runHandler([&] { out = it->second(code); });
    if (out == code)
        return false;  // the control handles the key as typed
    if (out != 0 && out != 8)
        field->insert(QString(QChar(out)));
    return true;
}

bool Window::focusLeaving(QWidget* from, QWidget* to, bool byMouse)
{
    if (unloaded_ || !hasValidation(from) || !to || !causesValidation(to))
        return true;
    {
        const bool was = checkingMove_;
        checkingMove_ = true;
        struct Restore {
            bool& flag;
            bool value;
            ~Restore() { flag = value; }
        } restore{checkingMove_, was};
        if (validateFor(this, from, to))
            return true;
        // The check keeps the keyboard in the field (as a refusal puts it back).
        if (QApplication::focusWidget() != from && from->isVisible() && from->isEnabled())
            from->setFocus(Qt::OtherFocusReason);
    }
    ++refusals_;
    // Only the press that made this move is kept from its control; a Tab
    // refused leaves the next click, Enter or access key free to act.
    blockedClick_ = byMouse ? to : nullptr;
    return false;
}

bool Window::takeRefusedPress(QObject* control)
{
    QWidget* blocked = std::exchange(blockedClick_, nullptr);
    if (!blocked || !control)
        return false;
    // The press reaches the control or a part of it (a grid's cells).
    auto* w = qobject_cast<QWidget*>(control);
    return blocked == control || (w && blocked->isAncestorOf(w));
}

std::vector<QAbstractButton*> Window::accessKeyButtons(int key) const
{
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!b->isEnabled() || !b->isVisibleTo(this) || !ownControl(b))
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == key)
            found.push_back(b);
    }
    return found;
}

void Window::pressAccessKey(int key)
{
    const std::vector<QAbstractButton*> found = accessKeyButtons(key);
    if (found.empty())
        return;
    if (found.size() > 1) {
        // A key that marks several controls only moves the focus to the next of them.
        auto at = std::find(found.begin(), found.end(), focusWidget());
        QAbstractButton* next = (at == found.end() || at + 1 == found.end()) ? found.front() : *(at + 1);
        next->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // The focus moves first (a field's range check may refuse it and cancel
    // the click, as with the mouse), then the control is clicked.
    QAbstractButton* button = found.front();
    const int refusedBefore = refusals_;
    button->setFocus(Qt::ShortcutFocusReason);
    if (refusals_ != refusedBefore)
        return;  // the field kept the focus: this key's click does not run
    button->click();
}

int Window::selected(const char* name, int n, int none) const
{
    for (int i = 0; i < n; ++i)
        if (QRadioButton* o = option(name, i); o && o->isChecked())
            return i;
    return none;
}

std::function<void()>& Window::dataBoxKey()
{
    static std::function<void()> handler;
    return handler;
}

void Window::setDataBoxKey(std::function<void()> handler) { dataBoxKey() = std::move(handler); }

bool Window::dispatchKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (unloaded_)
        return false;
    bool consumed = false;
    runHandler([&] { consumed = onKeyDown(key, mods); });
    if (unloaded_)
        return true;
    // F4 brings the module's data box back from every window of the module,
    // also from those that have no key handling of their own.
    if (!consumed && key == Qt::Key_F4 && !(mods & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier))) {
        if (dataBoxKey())
            runHandler(dataBoxKey());
        consumed = true;
    }
    // Enter presses the focused push button, in every window; with the focus
    // elsewhere, the window's default button (a window with none leaves the
    // key to its controls).
    if (!consumed && (key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(mods & (Qt::AltModifier | Qt::ControlModifier))) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused && ownControl(focused) ? focused : defaultButton();
        if (target && target->isVisible() && target->isEnabled()) {
            target->click();
            consumed = true;
        }
    }
    // Esc presses the window's cancel button.
    if (!consumed && key == Qt::Key_Escape && !(mods & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier))
        && cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled()) {
        cancelButton_->click();
        consumed = true;
    }
    if (!consumed && key == Qt::Key_F1 && helpTopic_ != 0) {
        platform::vbhelp().Show(platform::applicationHelpFile(), "", helpTopic_);
        consumed = true;
    }
    return consumed;
}

QPushButton* Window::defaultButton() const
{
    if (defaultButton_)
        return defaultButton_;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault() && ownControl(b))
            return b;
    return nullptr;
}

bool Window::ownControl(const QWidget* w) const
{
    // A dialog of the platform opened over this window (the printer's, a
    // message) is its child, but its controls are its own.
    return w && w->window() == window() && isAncestorOf(w);
}

void Window::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    runHandler([this] { onLoad(); });
    // Once the window has its size and its captions their alignment.
    for (const QPointer<QWidget>& c : widenCandidates_)
        widenToCaption(c);
    widenCandidates_.clear();
}

void Window::notifyActivated()
{
    if (active_ || unloaded_)
        return;
    active_ = true;
    runHandler([this] {
        onActivate();
        frameActivated();
    });
}

bool Window::queryUnload(bool byUser)
{
    bool ok = true;
    runHandler([&] { ok = onQueryUnload(byUser); });
    return ok;
}

void Window::unloadNow()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    active_ = false;
    runHandler([this] { onUnload(); });
}

void Window::closeEvent(QCloseEvent* e)
{
    if (unloaded_) {
        e->accept();
        return;
    }
    // A close by the user (the close box) is an unload that may be cancelled;
    // the focus moves it makes check no field.
    e->ignore();
    withoutValidation([this] { WindowRegistry::instance().unload(windowName(), true); });
}

void Window::changeEvent(QEvent* e)
{
    // Only another window of the program takes the activation away from a
    // window of its own on the desktop. The window system moving it to no
    // window of the program (the manager between two focus moves of its own,
    // late under load; another application) and back is no new activation:
    // what the window fills and resets on activation stays as the user left it.
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            // Back without a new activation: the control that had the
            // keyboard gets it back and runs no focus handler again (a
            // dialog's previous value or frames stay as the user left them).
            QWidget* foco = window()->focusWidget();
            voltaSemAtivacao_ = foiParaNenhuma_ && active_ && foco && focusIn_.count(foco) ? foco : nullptr;
            foiParaNenhuma_ = false;
            notifyActivated();
        } else {
            foiParaNenhuma_ = active_ && !QApplication::activeWindow();
            if (!parentWidget() && QApplication::activeWindow())
                notifyDeactivated();
        }
    }
    QWidget::changeEvent(e);
}

} // namespace zarv::ui
