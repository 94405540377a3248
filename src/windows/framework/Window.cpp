#include "windows/framework/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/platform/Help.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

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
        case ControlKind::Frame: w = new QGroupBox(caption, parentWidget); break;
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
    }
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

void Window::setTwipsGeometry(int left, int top, int width, int height)
{
    // The window's position is that of its frame in the parent area.
    QWidget* frameWidget = parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
    frameWidget->move(px(left), px(top));
    if (frameWidget != this)
        frameWidget->resize(px(width), px(height));
    resize(px(width), px(height));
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

void Window::centreIn(int areaWidthTwips, int areaHeightTwips)
{
    setTwipsGeometry((areaWidthTwips - widthTwips()) / 2, (areaHeightTwips - heightTwips()) / 2, widthTwips(),
                     heightTwips());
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
        int& d;
        ~Leave() { --d; }
    } leave{handlerDepth_};
    f();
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
            if (f && f != button && hasValidation(f) && !validate(f))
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
    if (!unloaded_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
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
bool Window::causesValidation(QWidget* w) const
{
    auto it = causesValidation_.find(w);
    return it == causesValidation_.end() ? true : it->second;
}

void Window::setKeyPressFilter(QLineEdit* field, std::function<int(int)> filter)
{
    keyFilters_[field] = std::move(filter);
}

bool Window::filterKeyPress(QLineEdit* field, const QString& text)
{
    auto it = keyFilters_.find(field);
    if (it == keyFilters_.end() || text.isEmpty())
        return false;
    const int code = text.at(0).unicode();
    // Tab, Enter and Escape move the focus or press buttons; they never reach
    // a key filter (Backspace does).
    if (code < 32 && code != 8)
        return false;
    int out = code;
    runHandler([&] { out = it->second(code); });
    if (out == code)
        return false;  // the control handles the key as typed
    if (out != 0 && out != 8)
        field->insert(QString(QChar(out)));
    return true;
}

bool Window::focusLeaving(QWidget* from, QWidget* to)
{
    if (unloaded_ || !hasValidation(from) || !to || !causesValidation(to))
        return true;
    if (validate(from))
        return true;
    blockedClick_ = to;
    return false;
}

bool Window::dispatchKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (unloaded_)
        return false;
    bool consumed = false;
    runHandler([&] { consumed = onKeyDown(key, mods); });
    if (!consumed && key == Qt::Key_F1 && helpTopic_ != 0) {
        platform::vbhelp().Show(platform::applicationHelpFile(), "", helpTopic_);
        consumed = true;
    }
    return consumed;
}

void Window::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    runHandler([this] { onLoad(); });
}

void Window::notifyActivated()
{
    if (active_ || unloaded_)
        return;
    active_ = true;
    runHandler([this] { onActivate(); });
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
    // A close by the user (the close box) is an unload that may be cancelled.
    e->ignore();
    WindowRegistry::instance().unload(windowName(), true);
}

void Window::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            notifyActivated();
        else if (!parentWidget())
            notifyDeactivated();
    }
    QWidget::changeEvent(e);
}

} // namespace zarv::ui
