#pragma once
// Every window of the program is one program-wide instance addressed by its
// name ("frmZ", "frmCCC", "MDIForm1", ...). The registry creates it on first
// use and loads it without showing it when code only addresses it; unloading
// releases the instance (the next use creates a fresh one) and deletes the
// widget only after every handler that runs returned.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace zarv::ui {

class Window;

enum class WindowKind {
    Child,     // a child window of the main multiple-document window
    TopLevel,  // a window of its own (the main window, the splash)
    Modal      // shown modal: show() returns when it is hidden or unloaded
};

// Where a window stands once it has loaded (its onLoad sized it).
enum class WindowPlacement {
    AsLoaded,     // where its onLoad put it (or its area, or the window system)
    ScreenCentre  // centred on the screen (Window::centreOnScreen)
};

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Window*()>;

    static WindowRegistry& instance();

    // Declares a window class under its name. A second registration replaces
    // the first (tests register test windows under real names); unregistering
    // it brings the one it replaced back.
    void registerWindow(const QString& name, Factory factory, WindowKind kind = WindowKind::Child,
                        WindowPlacement placement = WindowPlacement::AsLoaded);
    void unregisterWindow(const QString& name);
    bool isRegistered(const QString& name) const;
    // Every registered name, in name order (the window tests walk them all).
    QStringList registeredNames() const;
    WindowKind kind(const QString& name) const;
    WindowPlacement placement(const QString& name) const;

    // The loaded instance, created and loaded (not shown) when needed; null
    // when no window of that name is built.
    Window* get(const QString& name);
    // The loaded instance or null; never creates one.
    Window* find(const QString& name) const;
    bool isLoaded(const QString& name) const;
    QStringList loadedNames() const;

    // Loads when needed and shows the window (modal windows block until they
    // are hidden or unloaded). Returns null, showing nothing, when no window
    // of that name is built.
    Window* show(const QString& name);
    // Brings a loaded window to the front and activates it.
    void activate(const QString& name);
    // Unloads a loaded window (nothing when it is not loaded). A close by the
    // user may be cancelled by the window; an unload by code is not.
    bool unload(const QString& name, bool byUser = false);
    // Hides a loaded window whole, its frame in the main window's area
    // included, and gives the keyboard back as an unload does; show() brings
    // it back as it was.
    void hide(const QString& name);
    // Unloads every loaded window (used at the exit and by tests).
    void unloadAll();

    // Where child windows live: the main window hands its area over here.
    void setChildHost(std::function<void(Window*)> attach, std::function<void(Window*)> detach);

    // Key, focus and activation plumbing for all windows of the program.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowRegistry();
    void installFilters();
    // A control of a window losing the focus to another control of the same
    // window that causes validation: the range check of the control left;
    // false when it refused the move (the control has the focus back).
    bool checkFocusMove(QWidget* from, Qt::FocusReason reason);
    void giveKeyboardBack(const QString& closed, bool hadKeyboard);
    // The same, once the handler that closed or hid the window has returned,
    // and only when no other window was shown meanwhile.
    void giveKeyboardBackLater(const QString& closed, bool hadKeyboard);
    // A control just hidden that Qt left with its window's keyboard (no other
    // control took it) hands it to the window's first control or frame.
    void keyboardOffHidden(QWidget* hidden);
    struct Entry {
        Factory factory;
        WindowKind kind;
        WindowPlacement placement;
    };
    std::map<QString, Entry> factories_;
    std::map<QString, std::vector<Entry>> replaced_;
    std::map<QString, Window*> loaded_;
    std::map<QString, QString> opener_;  // window name -> the window that had the keyboard when it was shown
    std::function<void(Window*)> attach_;
    std::function<void(Window*)> detach_;
    bool filtersInstalled_ = false;
    bool unloadingAll_ = false;
    quint64 activations_ = 0;  // windows activated so far
    const void* lastKeyEvent_ = nullptr;
    QPointer<QWidget> lastKeyWidget_;
    int lastKey_ = 0;
    quint64 lastKeyTime_ = 0;
};

// Registers a window class at start-up: ZARV_REGISTER_WINDOW("frmZ", FrmZ)
#define ZARV_REGISTER_WINDOW_PLACED(NAME, CLASS, KIND, PLACEMENT)                                             \
    static const bool zarvRegistered_##CLASS = [] {                                                            \
        ::zarv::ui::WindowRegistry::instance().registerWindow(NAME, [] { return new CLASS(); }, KIND, PLACEMENT); \
        return true;                                                                                           \
    }()
#define ZARV_REGISTER_WINDOW_KIND(NAME, CLASS, KIND) \
    ZARV_REGISTER_WINDOW_PLACED(NAME, CLASS, KIND, ::zarv::ui::WindowPlacement::AsLoaded)
// A window that centres itself on the screen when it loads.
#define ZARV_REGISTER_WINDOW_CENTRED(NAME, CLASS, KIND) \
    ZARV_REGISTER_WINDOW_PLACED(NAME, CLASS, KIND, ::zarv::ui::WindowPlacement::ScreenCentre)
#define ZARV_REGISTER_WINDOW(NAME, CLASS) ZARV_REGISTER_WINDOW_KIND(NAME, CLASS, ::zarv::ui::WindowKind::Child)

} // namespace zarv::ui
