#include "windows/framework/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "windows/framework/Window.h"

namespace zarv::ui {

namespace {

Window* owningWindow(QObject* o)
{
    for (QObject* p = o; p; p = p->parent()) {
        if (auto* w = qobject_cast<Window*>(p))
            return w;
        // A dialog of the platform (printer, file, colour, message) owns its
        // keys and clicks, whichever window opened it.
        if (qobject_cast<QDialog*>(p))
            return nullptr;
    }
    // A child window of the main window's area without a control that takes
    // the keyboard (a result window of labels): its frame in the area, or the
    // area itself, holds the focus on the window's behalf.
    auto* sub = qobject_cast<QMdiSubWindow*>(o);
    if (auto* area = qobject_cast<QMdiArea*>(o))
        sub = area->activeSubWindow();
    return sub ? qobject_cast<Window*>(sub->widget()) : nullptr;
}

} // namespace

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry* registry = new WindowRegistry();  // lives for the whole run
    return *registry;
}

WindowRegistry::WindowRegistry() = default;

void WindowRegistry::installFilters()
{
    if (filtersInstalled_ || !qApp)
        return;
    filtersInstalled_ = true;
    qApp->installEventFilter(this);
}

bool WindowRegistry::checkFocusMove(QWidget* from, Qt::FocusReason reason)
{
    // Qt names the control taking the focus before it tells the one losing it.
    QWidget* to = QApplication::focusWidget();
    if (!from || !to || to == from)
        return true;
    Window* w = owningWindow(from);
    if (!w || w != owningWindow(to) || !w->hasValidation(from))
        return true;
    // The window's own frame or body (a click on a disabled button, on
    // the frame in the main window's area) is no move to a control: it
    // checks nothing. Refused there, the field taking the focus back from
    // the frame would hand it to the frame again, without end.
    if (to == w || !w->isAncestorOf(to))
        return true;
    for (QObject* p = to->parent(); p; p = p->parent())
        if (p == from)
            return true;  // the field's own list opened: nothing is left
    return w->focusLeaving(from, to, reason == Qt::MouseFocusReason);
}

void WindowRegistry::registerWindow(const QString& name, Factory factory, WindowKind kind, WindowPlacement placement)
{
    auto it = factories_.find(name);
    if (it != factories_.end())
        replaced_[name].push_back(std::move(it->second));
    factories_[name] = Entry{std::move(factory), kind, placement};
}

void WindowRegistry::unregisterWindow(const QString& name)
{
    factories_.erase(name);
    auto it = replaced_.find(name);
    if (it != replaced_.end() && !it->second.empty()) {
        factories_[name] = std::move(it->second.back());
        it->second.pop_back();
    }
}

bool WindowRegistry::isRegistered(const QString& name) const { return factories_.count(name) != 0; }

QStringList WindowRegistry::registeredNames() const
{
    QStringList names;
    for (const auto& [n, e] : factories_)
        names << n;
    return names;
}

WindowKind WindowRegistry::kind(const QString& name) const
{
    auto it = factories_.find(name);
    return it == factories_.end() ? WindowKind::Child : it->second.kind;
}

WindowPlacement WindowRegistry::placement(const QString& name) const
{
    auto it = factories_.find(name);
    return it == factories_.end() ? WindowPlacement::AsLoaded : it->second.placement;
}

Window* WindowRegistry::find(const QString& name) const
{
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

bool WindowRegistry::isLoaded(const QString& name) const { return find(name) != nullptr; }

QStringList WindowRegistry::loadedNames() const
{
    QStringList names;
    for (const auto& [n, w] : loaded_)
        names << n;
    return names;
}

Window* WindowRegistry::get(const QString& name)
{
    if (Window* w = find(name))
        return w;
    auto it = factories_.find(name);
    if (it == factories_.end())
        return nullptr;
    installFilters();
    Window* w = it->second.factory();
    loaded_[name] = w;
    if (it->second.kind == WindowKind::Child && attach_)
        attach_(w);
    const WindowPlacement placement = it->second.placement;
    w->load();
    // Placed once its onLoad has sized it (a failed load may have unloaded it).
    if (placement == WindowPlacement::ScreenCentre && find(name) == w && !w->isUnloaded())
        w->centreOnScreen();
    return w;
}

Window* WindowRegistry::show(const QString& name)
{
    Window* w = get(name);
    if (!w)
        return nullptr;
    const WindowKind kind = factories_.at(name).kind;
    QWidget* frame = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
    // The window that had the keyboard opened this one: it gets the keyboard
    // back when this one closes.
    if (!w->isVisible()) {
        opener_.erase(name);
        for (const auto& [n, other] : loaded_)
            if (other != w && other->isActiveInProgram())
                opener_[name] = n;
    }
    if (kind == WindowKind::Modal)
        w->setWindowModality(Qt::ApplicationModal);
    frame->show();
    w->show();
    activate(name);
    if (kind == WindowKind::Modal) {
        QPointer<Window> guard(w);
        QEventLoop loop;
        while (guard && !guard->isUnloaded() && guard->isVisible())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return find(name);
}

namespace {

// The widget of a window that takes the keyboard first: the one that had it
// last (while still shown and enabled), else the first in the focus chain
// that takes it, else the window's frame.
QWidget* primeiroFoco(Window* w)
{
    auto usavel = [w](QWidget* c) { return c->isVisibleTo(w) && c->isEnabled(); };
    if (QWidget* f = w->focusWidget(); f && f != w && usavel(f))
        return f;
    int passos = 0;  // the chain is a ring; bounded all the same
    for (QWidget* c = w->nextInFocusChain(); c && c != w && passos < 10000; c = c->nextInFocusChain(), ++passos)
        if (w->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) && usavel(c))
            return c;
    return w->frameWidget();
}

QWidget* primeiroFoco(QMdiSubWindow* sub)
{
    auto* w = qobject_cast<Window*>(sub->widget());
    return w ? primeiroFoco(w) : sub;
}

} // namespace

void WindowRegistry::activate(const QString& name)
{
    Window* w = find(name);
    if (!w)
        return;
    ++activations_;
    QWidget* frame = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
    frame->raise();
    frame->activateWindow();
    // A child window already shown (the data box on F4) becomes the active
    // one of the area, with the keyboard, as a newly shown one does.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
        // The window has the keyboard also when none of its controls takes it
        // (a result sheet of labels): its frame holds it for it, so F4, F5
        // and the arrows reach it without a click first.
        if (sub->window()->isActiveWindow()) {
            QWidget* foco = QApplication::focusWidget();
            if (!foco || !sub->isAncestorOf(foco))
                primeiroFoco(sub)->setFocus(Qt::ActiveWindowFocusReason);
        }
        // While the main window is not the active one (a file dialog just
        // closed over it), the area takes no keyboard focus; the main window
        // would give it back, once active again, to the window that last had
        // it and raise that one over this (the result strip over the sheet it
        // just showed, hiding the sheet's title). The keyboard is left in this
        // window for then.
        if (!sub->window()->isActiveWindow()) {
            QWidget* foco = sub->window()->focusWidget();
            if (!foco || !sub->isAncestorOf(foco))
                primeiroFoco(sub)->setFocus();
        }
    }
    for (const auto& [n, other] : loaded_)
        if (other != w)
            other->notifyDeactivated();
    w->notifyActivated();
}

bool WindowRegistry::unload(const QString& name, bool byUser)
{
    Window* w = find(name);
    if (!w)
        return true;
    if (!w->queryUnload(byUser) && byUser)
        return false;
    const bool hadKeyboard = w->isActiveInProgram();
    loaded_.erase(name);  // the next use creates a fresh instance
    w->unloadNow();
    QWidget* frame = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
    if (frame != w && detach_)
        detach_(w);
    frame->hide();
    if (!unloadingAll_)
        giveKeyboardBackLater(name, hadKeyboard);
    // Deleted when control is back in the event loop, after every running
    // handler of the window (also one that yields to the loop meanwhile).
    w->deleteWhenIdle(frame);
    return true;
}

void WindowRegistry::hide(const QString& name)
{
    Window* w = find(name);
    if (!w)
        return;
    const bool hadKeyboard = w->isActiveInProgram();
    // A control of the hidden window would keep the keyboard otherwise: hiding
    // a frame of the area moves the focus only among the frame's own controls.
    w->frameWidget()->hide();
    w->notifyDeactivated();
    giveKeyboardBackLater(name, hadKeyboard);
}

void WindowRegistry::giveKeyboardBackLater(const QString& closed, bool hadKeyboard)
{
    // Once the handler that closed it has returned, and only when it showed no
    // other window meanwhile (a router's next step takes the keyboard itself).
    const quint64 seen = activations_;
    QTimer::singleShot(0, this, [this, closed, hadKeyboard, seen] {
        if (activations_ == seen)
            giveKeyboardBack(closed, hadKeyboard);
    });
}

void WindowRegistry::giveKeyboardBack(const QString& closed, bool hadKeyboard)
{
    // The window that had the keyboard closed: the window that opened it takes
    // it back (or the one that opened that one, when it is gone too), never
    // whichever window the area would pick. A window closed after another
    // was shown in its place (a step's dialog after the results it showed)
    // leaves the keyboard with that one.
    Window* target = nullptr;
    if (hadKeyboard) {
        QString n = closed;
        for (int passos = 0; passos < 64 && !target; ++passos) {  // a chain of openers, bounded
            auto it = opener_.find(n);
            if (it == opener_.end())
                break;
            n = it->second;
            if (Window* o = find(n); o && o->isVisible())
                target = o;
        }
    } else {
        for (const auto& [n, other] : loaded_)
            if (other->isActiveInProgram() && other->isVisible())
                target = other;
    }
    if (!target)
        return;
    QWidget* frame = target->frameWidget();
    QWidget* foco = QApplication::focusWidget();
    if (foco && (frame == foco || frame->isAncestorOf(foco)))
        return;  // it has the keyboard already
    if (hadKeyboard)
        activate(target->windowName());
    else if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->window()->isActiveWindow())
        primeiroFoco(sub)->setFocus(Qt::ActiveWindowFocusReason);
}

void WindowRegistry::keyboardOffHidden(QWidget* hidden)
{
    // Qt has already tried the next control of the window (the event comes
    // after its own move); only a keyboard it left on the hidden control moves.
    if (hidden->isWindow())
        return;
    Window* w = owningWindow(hidden);
    if (!w || w == hidden || !w->isAncestorOf(hidden) || w->isUnloaded() || !w->isVisible())
        return;
    QWidget* foco = w->window()->focusWidget();  // also while another top-level window is active
    if (!foco || (foco != hidden && !hidden->isAncestorOf(foco)))
        return;
    // A move the program makes, not the user: it checks no field.
    QWidget* novo = primeiroFoco(w);
    const bool ativa = w->window()->isActiveWindow();
    w->withoutValidation([&] { ativa ? novo->setFocus(Qt::OtherFocusReason) : novo->setFocus(); });
}

void WindowRegistry::unloadAll()
{
    // Nothing takes the keyboard back while everything closes.
    const bool was = std::exchange(unloadingAll_, true);
    const QStringList names = loadedNames();
    for (const QString& n : names)
        unload(n);
    unloadingAll_ = was;
    opener_.clear();
}

void WindowRegistry::setChildHost(std::function<void(Window*)> attach, std::function<void(Window*)> detach)
{
    attach_ = std::move(attach);
    detach_ = std::move(detach);
}

namespace {

// Alt and a letter or digit, without Ctrl: the access key of a control.
bool isAccessKey(const QKeyEvent* ke)
{
    const auto mods = ke->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::AltModifier
        && ((ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z) || (ke->key() >= Qt::Key_0 && ke->key() <= Qt::Key_9));
}

} // namespace

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    // The access keys of the controls of the window that has the focus come
    // before those of the main window's menus ("&Assistente" before "&Arquivo"):
    // the key is kept from the menus and reaches the window as a key press.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        auto* ke = static_cast<QKeyEvent*>(event);
        Window* w = owningWindow(watched);
        if (w && !w->isUnloaded() && isAccessKey(ke) && !w->accessKeyButtons(ke->key()).empty()) {
            ke->accept();
            return true;
        }
    }
    // A control hidden while it has the keyboard of its window, with no other
    // control there to take it (every step of a data box disabled or hidden
    // at load), would keep it while unseen; the window system's next
    // activation of the window finds it hidden and gives the keyboard to
    // nothing. It goes to the window's first control, or its frame.
    if (event->type() == QEvent::HideToParent && watched->isWidgetType())
        keyboardOffHidden(static_cast<QWidget*>(watched));
    // Why the focus moves (a mouse press, Tab, code): the focus events come
    // before the application hears of the move.
    // The range check of a field runs as it loses the focus, before the
    // control taking it hears of the move: refused, the field keeps the
    // keyboard and neither control's focus handlers run, so the frames
    // still describe the field while its message is up.
    if (event->type() == QEvent::FocusOut && watched->isWidgetType()
        && !checkFocusMove(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason()))
        return true;
    // A press whose focus move a field's range check refused does not reach
    // its control (the focus moves before the press is delivered).
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && watched->isWidgetType()) {
        Window* w = owningWindow(watched);
        if (w && w->takeRefusedPress(watched))
            return true;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // An unhandled key travels on to the parents of its widget: handle it once.
        auto* widget = static_cast<QWidget*>(watched);
        if (event == lastKeyEvent_ && lastKeyWidget_ && widget != lastKeyWidget_
            && widget->isAncestorOf(lastKeyWidget_) && ke->key() == lastKey_ && ke->timestamp() == lastKeyTime_)
            return QObject::eventFilter(watched, event);
        lastKeyEvent_ = event;
        lastKeyWidget_ = widget;
        lastKey_ = ke->key();
        lastKeyTime_ = ke->timestamp();
        Window* w = owningWindow(watched);
        // The keys of an open list (Esc closes it) are the list's own.
        if (widget->window()->windowType() == Qt::Popup)
            w = nullptr;
        if (w && !w->isUnloaded()) {
            w->forgetRefusedPress();  // a key comes between: no press is pending
            QPointer<Window> guard(w);
            if (w->dispatchKeyDown(ke->key(), ke->modifiers()))
                return true;
            if (!guard || guard->isUnloaded())
                return true;
            if (isAccessKey(ke) && !w->accessKeyButtons(ke->key()).empty()) {
                w->pressAccessKey(ke->key());
                return true;
            }
            auto* field = qobject_cast<QLineEdit*>(watched);
            if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->isEditable())
                field = combo->lineEdit();  // an editable list types into its editor
            if (field) {
                QString text = ke->text();
                if (ke->key() == Qt::Key_Backspace)
                    text = QString(QChar(8));
                if (w->filterKeyPress(field, text))
                    return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zarv::ui
