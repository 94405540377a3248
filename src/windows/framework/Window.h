#pragma once
// The base of every window of the program: a named widget whose controls are
// declared as a table in twips and addressed by name and index, with the
// life-cycle events of the program's windows:
//   onLoad        once, when the registry creates the window (shown or not);
//   onActivate    each time the window becomes the active one;
//   onKeyDown     every key, before the control that has the focus sees it;
//   onQueryUnload before it is unloaded (false cancels a user's close);
//   onUnload      when it is unloaded.
// A field can have a range check that runs when the focus leaves it for a
// control of the same window that causes validation; a failed check keeps
// the focus in the field and the click that moved it does not run.
// Click handlers run inside a handler scope: a window unloaded while one of
// its handlers runs is deleted only after that handler returned.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zarv::ui {

// 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

// Line: a rule, horizontal when its height is at most one pixel, else vertical.
enum class ControlKind { Label, TextBox, Button, Option, Check, Frame, Picture, List, Combo, Image, Line };

struct ControlSpec {
    ControlKind kind;
    const char* name;
    int index;            // -1 for a single control, 0.. for a member of a control array
    const char* caption;  // UTF-8; "&" marks the access key
    int left, top, width, height;  // twips, relative to the parent
    const char* parent = nullptr;  // frame name, or null for the window itself
    int parentIndex = -1;
};

// Size of the main window "MDIForm1" in twips (12000 x 9000 when it does not exist).
QSize mainWindowTwips();

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QString& name, QWidget* parent = nullptr);
    ~Window() override;

    const QString& windowName() const { return name_; }

    // Controls ---------------------------------------------------------------
    // Builds the controls of the table. When the window has loaded, an option,
    // check box or left-aligned single-line label whose caption is wider than
    // its width grows into the free room to its right.
    void buildControls(const std::vector<ControlSpec>& specs);
    // pastHidden: the controls hidden on its row do not bound the room.
    void widenToCaption(QWidget* control, bool pastHidden = false);
    // A caption set after the window loaded, or the controls beside it shown
    // or hidden: the control takes its built width again and grows into the
    // room its row leaves free now (past the controls hidden).
    void refitCaption(QWidget* control);
    void addControl(const QString& name, int index, QWidget* widget);
    QWidget* control(const QString& name, int index = -1) const;
    template <class T> T* ctl(const QString& name, int index = -1) const
    {
        return qobject_cast<T*>(control(name, index));
    }
    QLabel* label(const QString& name, int index = -1) const;
    QLineEdit* textBox(const QString& name, int index = -1) const;
    QPushButton* button(const QString& name, int index = -1) const;
    QRadioButton* option(const QString& name, int index = -1) const;
    QCheckBox* check(const QString& name, int index = -1) const;
    QGroupBox* frame(const QString& name, int index = -1) const;
    QListWidget* list(const QString& name, int index = -1) const;
    QComboBox* combo(const QString& name, int index = -1) const;

    // Geometry in twips (the window's client area) ---------------------------
    // Position and outer size (borders and title bar included, as a form's
    // Width and Height); the controls' area is what the frame leaves inside.
    void setTwipsGeometry(int left, int top, int width, int height);
    // Position and inner size (the controls' area, as a form's ScaleWidth and
    // ScaleHeight); the frame grows around it.
    void setTwipsClientGeometry(int left, int top, int innerWidth, int innerHeight);
    // The widget that is moved and sized as the whole window: the frame of a
    // window in the main window's area, else the window itself.
    QWidget* frameWidget();
    void setControlTwips(QWidget* w, int left, int top, int width = -1, int height = -1);
    // Inner width and height (the controls' area).
    int widthTwips() const;
    int heightTwips() const;
    // Hides the window whole, its frame in the main window's area included
    // (hide() alone would leave the empty frame standing over the windows
    // beneath), and gives the keyboard back (WindowRegistry::hide); show()
    // of the registry brings it back.
    void hideWindow();
    // Centres the window, frame included, in the area of the given size (twips).
    void centreIn(int areaWidthTwips, int areaHeightTwips);
    // Centres the window on the main window "MDIForm1", as small windows do
    // when they load: left = (main width - own width) / 2, top likewise.
    void centreOnMainWindow();
    // Centres the window on the screen it stands on: left = (screen width -
    // own width) / 2, top likewise; a window in the main window's area by its
    // frame, a window of its own by its area (the window system's borders
    // come later around it).
    void centreOnScreen();

    // Handlers ---------------------------------------------------------------
    // Runs the handler on a click (mouse, keyboard or click() by code). A button
    // that causes validation first runs the range check of the field that has
    // the focus; a failed check cancels the click.
    void onClick(QAbstractButton* button, std::function<void()> handler);
    // Runs the handler whenever the option becomes selected, by the user or by code.
    void onSelected(QAbstractButton* option, std::function<void()> handler);
    // Selects or clears an option by code; clearing works also where the
    // option's group would keep one selected.
    static void setOptionChecked(QAbstractButton* option, bool on);
    // Range check of a field: returns false to cancel the move of the focus.
    void setValidation(QWidget* field, std::function<bool()> check);
    bool hasValidation(QWidget* field) const;
    // Runs the range check of a field now (as the previous-value and suggestion
    // actions do); true when it passed or the field has none.
    bool validate(QWidget* field);
    // Controls that do not run the range check when they take the focus ("&Limpar").
    void setCausesValidation(QWidget* w, bool causes);
    bool causesValidation(QWidget* w) const;
    // Runs f with every range check of this window passing unasked: the focus
    // moves that clearing or closing a window makes never validate.
    void withoutValidation(const std::function<void()>& f);
    // A key filter of a text box: gets the character code, returns the code to
    // insert (0 refuses the key). Backspace (8) reaches the filter as well.
    void setKeyPressFilter(QLineEdit* field, std::function<int(int)> filter);
    // At most `characters` characters typed into the text box (a key that
    // would add one more is dropped; Backspace and Delete still edit). Unlike
    // QLineEdit's maximum length it binds only the keyboard: a text the
    // window puts there (a suggestion, a previous value) stays whole.
    void setTypingLimit(QLineEdit* field, int characters);
    // Runs the handler when the control gains or loses the keyboard focus
    // (GotFocus, LostFocus), inside a handler scope.
    void onFocusIn(QWidget* w, std::function<void()> handler);
    void onFocusOut(QWidget* w, std::function<void()> handler);
    // The window's help topic, opened by F1 when the window's own key handling
    // does not take the key (0: none).
    void setHelpTopic(int topic) { helpTopic_ = topic; }
    int helpTopic() const { return helpTopic_; }
    // Enter presses the push button that has the focus, in every window; with
    // the focus on another control, the window's default button, when no
    // handler of the window took the key. Without one named here, a button marked as default
    // (QPushButton::setDefault) is it; a window with neither leaves Enter to
    // its controls.
    void setDefaultButton(QPushButton* b) { defaultButton_ = b; }
    QPushButton* defaultButton() const;
    // A control of this window itself, not of a dialog opened over it.
    bool ownControl(const QWidget* w) const;
    // The window's cancel button: Esc presses it (when shown and enabled) once
    // no handler of the window took the key; a window without one leaves Esc
    // to its controls.
    void setCancelButton(QPushButton* b) { cancelButton_ = b; }
    QPushButton* cancelButton() const { return cancelButton_; }
    // Runs any handler-like code inside a handler scope.
    void runHandler(const std::function<void()>& f);
    bool handlerRunning() const { return handlerDepth_ > 0; }

    // Life cycle (called by the registry) ------------------------------------
    void load();
    void notifyActivated();
    void notifyDeactivated() { active_ = false; }
    bool isActiveInProgram() const { return active_; }
    bool queryUnload(bool byUser);
    void unloadNow();
    bool isUnloaded() const { return unloaded_; }
    // Deletes the window's frame (deleteLater) once no handler of the window
    // runs: a handler that yields to the event loop (a search with its
    // progress) and meanwhile sees its window unloaded goes on with the
    // window alive, and the frame goes when that handler returns.
    void deleteWhenIdle(QWidget* frame);
    bool loaded() const { return loaded_; }

    // The enabled, visible buttons, options and check boxes of this window
    // whose captions mark the key as their access key ("&Assistente": A).
    std::vector<QAbstractButton*> accessKeyButtons(int key) const;
    // The access key pressed: the one control it marks takes the focus and is
    // clicked; a key that marks several moves the focus to the next of them.
    void pressAccessKey(int key);

    // Used by the framework's event filter.
    bool dispatchKeyDown(int key, Qt::KeyboardModifiers mods);
    // The index of the checked option of the group name(0..n-1); none when
    // no option is checked.
    int selected(const char* name, int n, int none = -1) const;
    // What F4 does in a window that does not handle it itself: the module's
    // data box comes back (set once by the module links).
    static void setDataBoxKey(std::function<void()> handler);
    bool filterKeyPress(QLineEdit* field, const QString& text);
    // The focus leaving a field for another control of this window: runs the
    // field's range check before either control's focus handlers; false when
    // it refused the move (the field has the keyboard back and no focus
    // handler ran). A refused move made by a mouse press blocks that press
    // (and only that one); a refused Tab blocks nothing that follows.
    bool focusLeaving(QWidget* from, QWidget* to, bool byMouse);
    // The mouse press that moved the focus a failed check refused: true once,
    // and the press is not delivered (no click, no option selected). Any other
    // press (or key) forgets the mark.
    bool takeRefusedPress(QObject* control);
    void forgetRefusedPress() { blockedClick_ = nullptr; }

protected:
    virtual void onLoad() {}
    virtual void onActivate() {}
    // A base class's own part of the activation, run after onActivate.
    virtual void frameActivated() {}
    virtual bool onKeyDown(int /*key*/, Qt::KeyboardModifiers /*mods*/) { return false; }
    virtual bool onQueryUnload(bool /*byUser*/) { return true; }
    virtual void onUnload() {}
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* e) override;

private:
    static QString key(const QString& name, int index);
    QWidget* sizedFrame();
    void groupSiblingOptions();

    QString name_;
    std::map<QString, QWidget*> controls_;
    std::vector<QPointer<QWidget>> widenCandidates_;
    std::map<const QWidget*, int> builtWidths_;  // pixels, of the controls that widen to their caption
    std::map<QWidget*, std::function<bool()>> validations_;
    std::map<QWidget*, bool> causesValidation_;
    std::map<QWidget*, std::function<int(int)>> keyFilters_;
    std::map<QWidget*, int> typingLimits_;
    std::map<QObject*, std::function<void()>> focusIn_;
    std::map<QObject*, std::function<void()>> focusOut_;
    QWidget* blockedClick_ = nullptr;  // the control whose mouse press a refusal blocks
    int refusals_ = 0;                 // focus moves refused so far
    QPushButton* defaultButton_ = nullptr;  // one of the window's own buttons
    QPushButton* cancelButton_ = nullptr;   // likewise
    int handlerDepth_ = 0;
    QPointer<QWidget> deleteWhenIdle_;  // the frame to delete when the last handler returns
    int helpTopic_ = 0;
    static std::function<void()>& dataBoxKey();
    bool loaded_ = false;
    bool active_ = false;
    bool unloaded_ = false;
    bool inValidation_ = false;
    bool checkingMove_ = false;  // the range check of a focus move runs (focusLeaving)
    // The window came back from the window system's move to no window: the
    // keyboard its control gets back is no new focus.
    QPointer<QWidget> voltaSemAtivacao_;
    bool foiParaNenhuma_ = false;  // the window system moved the activation to no window
};

} // namespace zarv::ui
