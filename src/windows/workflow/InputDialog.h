#pragma once
// The one input-dialog base that every dialog of every module is built on.
//
// It builds the common controls (unit label, the limits frame "Limites para
// cálculo" with lblLimite(0..1), imgMenorIgual(0..1) and lblTexto, the
// previous-value frame "Prévio" with cmdPrevio and lblPrevio) and holds the
// shared life cycle:
//   - layout from the layout values (gLayoutJan) on loading;
//   - the limits of the field in hand, worked out and shown on activation
//     whatever control has the focus, and again when a field gets the focus;
//   - the value fields: key filter, left-aligned while edited and
//     right-aligned after, the range check when the focus leaves a field for a
//     control that causes validation (a failed check empties the field, keeps
//     the focus, cancels the move and sets gErroValidacao); an empty field is
//     left alone there (unless the dialog reads it as 0), and clearing never
//     checks;
//   - the window keys: F9 takes the previous value when cmdPrevio is enabled,
//     F4 brings the module's data box forward, Enter presses the default
//     button (or the focused button), Esc the clear button;
//   - the suggestion makes OK the default button (unless the table of the
//     key rules keeps the suggestion the default for the dialog), the clear
//     button gives the default back to the suggestion;
//   - clear, suggestion, previous value (one-value, and the three presses of
//     the two-value dialogs: first value, second value, OK); a stored
//     previous value is always offered, and the range check of its field
//     refuses it (message, field emptied, OK not run) when the limits in
//     force now exclude it;
//   - OK refuses the field in hand left empty (with its message), gives the
//     focus to another visible field still empty (no message), and checks
//     every visible field against its limits before anything is stored;
//   - the OK contract: the dialog keeps what is typed in its own fields and
//     writes program-wide values only in its OK action; a row of its OK table
//     then writes the data box, the step button and the slots and moves on.
// A dialog declares its own controls, names its fields and buttons, and
// states its variation points (limits, suggestion, slots, OK table).
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/workflow/DialogFrame.h"
#include "windows/framework/Window.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zarv::ui {

class InputDialog : public Window {
    Q_OBJECT
public:
    // caption: window caption (" Geometria"); symbol: text of lblTexto.
    InputDialog(const QString& name, const char* caption, const char* symbol);

    // Controls of the frame and of the dialog ----------------------------------
    QLabel* titleLabel() const { return title_; }
    QLabel* unitLabel() const;
    QWidget* field(int i = 0) const;
    QString fieldText(int i = 0) const;
    // The number the field's text reads as (an empty text reads as 0).
    double fieldValue(int i = 0) const;
    void setFieldText(int i, const QString& text);
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    bool fieldVisible(int i) const;
    int activeField() const { return activeField_; }
    QPushButton* okButton() const { return ok_; }
    // Whether a refused value stays in its field (setRefusalKeepsText).
    bool refusalKeepsText() const { return refusalKeepsText_; }
    QPushButton* suggestionButton() const { return suggestion_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* previousButton() const;
    QString previousText() const;
    QString limitText(int i) const;
    // The control that has the focus when the dialog opens, unless its
    // activation put the focus on a field: by default the first visible,
    // enabled field; nothing when no field can take it (the first control of
    // the Tab order then has it, never Prévio).
    virtual QWidget* firstFocus() const;

    // The actions, as the buttons and keys run them ------------------------------
    // (a dialog whose clear, suggestion or previous value does more overrides
    // them; a suggestion may move the focus its own way)
    virtual void clearAction();
    virtual void suggestionAction();
    virtual void previousAction();
    void okAction();

    // A number as a mask shows it.
    static QString fmt(double value, const char* mask);
    // The number a text reads as (point as decimal symbol; empty reads as 0).
    static double num(const QString& text);

protected:
    // Set-up (from the constructor, after buildControls) ----------------------
    // A row "lower <= symbol <= upper" of a limits frame: the two signs, the
    // symbol centred, the limits centred in their boxes.
    static void styleLimitRow(QLabel* lower, QLabel* sign0, QLabel* symbol, QLabel* sign1, QLabel* upper);
    void setTitle(QLabel* title, const char* text = nullptr);
    // A value field: a text box or an editable list. The key filter of the
    // input utilities, the alignment on focus, the range check.
    void addField(QLineEdit* field);
    void addField(QComboBox* field);
    // The button column: OK at the bottom, then upwards the suggestion (may be
    // null), the clear button, and further buttons 472 twips apart.
    void setButtons(QPushButton* ok, QPushButton* suggestion, QPushButton* clear,
                    std::vector<QPushButton*> further = {});
    // Two-value dialogs take the first value, the second value and OK on three
    // presses of the previous-value button; the second value's slot and mask.
    // With okOnSecond the second press runs OK as soon as the second value
    // passes (two presses in all).
    void setTwoValuePrevious(int slot2, const char* mask, bool okOnSecond = false)
    {
        previousSlot2_ = slot2;
        previousMask2_ = mask;
        previousOkOnSecond_ = okOnSecond;
    }
    // The text of the refusal message (a longer wording for some dialogs).
    void setRangeMessage(const char* text) { rangeMessage_ = text; }
    // The fields whose refusal empties them and whose alignment follows the focus.
    void setAlignOnFocus(bool on) { alignOnFocus_ = on; }
    // A field whose text reads as 0 is emptied as it is typed (a zero, a lone
    // minus sign or a lone point disappears at once).
    void setZeroEmpties(bool on) { zeroEmpties_ = on; }
    // An empty field reads as 0 when the focus leaves it: refused, with the
    // message, when 0 lies outside its limits (by default an empty field is
    // left alone there and OK refuses it).
    void setEmptyReadsAsZero(bool on) { emptyReadsAsZero_ = on; }
    // An empty field is refused when the focus leaves it, with the range
    // message, as a value outside its limits. A move to "Prévio", which
    // fills it, is no leaving it empty: the check runs on what "Prévio" puts
    // there.
    void setEmptyRefusedOnLeaving(bool on) { emptyRefusedOnLeaving_ = on; }
    // While the keyboard is on a control that is no field (an arrangement
    // bar that comes first), the activation shows no limits: the limits
    // frame waits for a field to take the focus.
    void setLimitsWaitForAField(bool on) { limitsWaitForAField_ = on; }
    // A value the range check refuses stays in its field, which keeps the
    // focus (by default the refusal empties it).
    void setRefusalKeepsText(bool on) { refusalKeepsText_ = on; }
    // The suggestion gives the focus back to its field instead of to OK
    // (Enter there then accepts the suggested value).
    void setSuggestionFocusesField(bool on) { suggestionFocusesField_ = on; }
    // How field i keeps its value (a single unless said): the range check
    // compares its text and its limits as that.
    void setFieldKeptAs(int i, dialogs::KeptAs kept) { keptAs_[static_cast<std::size_t>(i)] = kept; }
    dialogs::KeptAs fieldKeptAs(int i) const { return keptAs_[static_cast<std::size_t>(i)]; }

    // Helpers for the variation points ----------------------------------------
    // Writes the limits of a field with its mask; the range check of that
    // field compares with exactly these texts (unless the dialog works its
    // limits out in fieldLimits).
    void showLimits(int field, double lower, double upper, const char* mask);
    void showLimitsText(int field, const std::string& lower, const std::string& upper);
    // Shows the previous value of field i (or disables cmdPrevio and focuses
    // the field when there is none).
    void showPrevious(const std::optional<std::string>& text, int field = 0);
    // The range check of field i (as leaving the field runs it); true when it passed.
    bool checkField(int i);
    // Writes a suggested text into field i, runs its range check (the result
    // is not looked at) and gives the focus to OK (or back to the field).
    void putSuggestion(int i, const QString& text);
    // Two-wheel dialogs: the first field got the focus: its previous value
    // from the slot (the suggestion becomes the default button when there is none).
    void showFirstPrevious(int slot, const char* mask);
    // Two-value dialogs: field i took the focus; the label shows that
    // field's own previous value (the first as showPrevious last gave it,
    // the second from secondPrevious), the button off when it has none.
    void showOwnPrevious(int i);
    // Two-wheel dialogs: the suggestion of field i: OK becomes the default
    // button, the text is checked, and the focus goes from the first field to
    // the second (when shown), from the second to OK.
    void putPairSuggestion(int i, const QString& text);
    // Applies a row of the dialog's OK table: value labels, step button,
    // slots, then the next step. Returns false when no row matched.
    bool applyOkRow(const dialogs::OkRow* row, const QString& label1, const QString& label2,
                    const std::string& slot1, const std::string& slot2);
    // The same for a row whose slots the core's OK effect has written: the
    // value labels, the step button, then the next step.
    void showOkRow(const dialogs::OkRow& row, const QString& label1, const QString& label2);
    // Writes a value label of a data box and enables one of its step buttons.
    void writeDataBox(const char* dataBox, const char* stepButtons, int label, const QString& text,
                      int stepButton);
    void goNext(const dialogs::NextStep& next);
    // Shows a picture of the images folder (gPastaImagens) in the image
    // imgExemplo of the "Definição" frame; a picture that cannot be read
    // leaves it blank.
    void showExample(const char* file);
    // The same into another image of the window (the picture of a choice).
    void showExample(const char* file, const char* image);
    void setAlignment(int i, bool left);

    // The Tab order of the frame: the fields in the order they were added,
    // OK, the suggestion, the clear button, Prévio, then the further buttons.
    // setButtons applies it; a dialog whose order differs sets its own after.
    void applyTabOrder();
    // The default button the dialog opens with, from the table of the key rules.
    void applyOpeningDefault();
    // The default button a press of the suggestion leaves, from the same table
    // (as a rule "&OK"; the suggestion itself where the dialog keeps it).
    void applySuggestionDefault();

    // Works out the limits of field i (fieldLimits) and shows them; a limit
    // that cannot be worked out yet shows as blank boxes.
    void showFieldLimits(int i);

    // Variation points -----------------------------------------------------------
    // The limits of field i worked out now, as the limits frame shows them;
    // nothing when they cannot be (they depend on an empty field). By default
    // the limits the dialog last showed for that field.
    virtual std::optional<dialogs::ShownLimits> fieldLimits(int i);
    // The limits of field i were shown: the captions that name its wheel.
    virtual void limitsShown(int /*i*/) {}
    // True when field i holds no value.
    virtual bool fieldEmpty(int i) const { return fieldText(i).trimmed().isEmpty(); }
    // Whether OK needs a value in a visible field (a dialog whose rows may
    // stay empty, such as a table of load levels, checks them in its commit).
    virtual bool fieldRequired(int /*i*/) const { return true; }
    // Whether OK refuses field i empty; by default every required field. A
    // dialog whose OK reads an empty field as 0 says so here (the keys of
    // an empty field stay those of a required one).
    virtual bool okNeedsValue(int i) const { return fieldRequired(i); }
    // The range check of field i; by default the frame's check against the
    // field's limits (an empty field, or one whose limits cannot be worked
    // out yet, passes: OK refuses it).
    virtual bool rangeCheck(int i);
    // The message that refuses a value of field i outside its limits (or
    // empty, read as 0); by default the dialog's one (setRangeMessage).
    virtual const char* rangeMessage(int /*i*/) const { return rangeMessage_; }
    // What to change when the limits of field i cross (no value passes its
    // check): the refusal names it. By default the earlier steps.
    virtual std::string crossedLimitsAdvice(int /*i*/) const { return "os valores dos passos anteriores"; }
    // The refusal of the range check: the frames show the field's limits,
    // the message, the field emptied (kept where setRefusalKeepsText says so)
    // and focused, gErroValidacao set. Returns
    // false (the check's answer). A refusal asked while one is in hand
    // (its focus moves) refuses at once, without a second message.
    bool refuse(int i);
    bool refusing() const { return refusing_; }
    // The same refusal with a message of the dialog's own; `empty` false
    // keeps the text (a value that waits for another field, not refused).
    bool refuse(int i, const char* message, bool empty = true);
    // The refusal of an empty field i: read as 0 it lies outside its limits
    // (the range message), or, where 0 lies within them, it asks for a value.
    const char* emptyFieldMessage(int i);
    // The second value's previous value of a two-value dialog as lblPrevio
    // shows it: by default its slot with its mask; nothing for an empty slot.
    virtual std::optional<std::string> secondPrevious();
    // The suggested text of the active field; nothing when the dialog has no suggestion.
    virtual std::optional<QString> suggestedText(int /*field*/) { return std::nullopt; }
    // Stores the typed values and applies the module's OK row.
    virtual void commit() = 0;
    // Field i gained / lost the focus (after the frame's own handling).
    virtual void fieldFocused(int /*i*/) {}
    virtual void fieldLeft(int /*i*/) {}
    // The text of field i changed.
    virtual void fieldChanged(int /*i*/) {}

    void onLoad() override;
    void frameActivated() override;
    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override;
    void layoutFrame();
    // The right edge of "&OK" in twips, after the layout: frames beside the
    // button column end there.
    int okRightTwips() const;

private:
    void registerField(QWidget* w, QWidget* focusTarget);
    // At the first activation of a shown dialog: the focus to firstFocus()
    // unless the activation put it on a field (Prévio never keeps it).
    void settleFirstFocus();
    int indexOf(const QWidget* w) const;
    int focusedField() const;
    // The first visible field the user can type into that holds a text (-1: none).
    int firstTypedField() const;

    QLabel* title_ = nullptr;
    std::vector<QWidget*> fields_;
    std::vector<std::optional<dialogs::ShownLimits>> shown_;
    // The frames as a field last had the focus: caption, limits, symbol, unit.
    struct Frames {
        QString caption, lower, upper, symbol, unit;
    };
    std::vector<std::optional<Frames>> frames_;
    std::vector<dialogs::KeptAs> keptAs_;
    QPushButton* ok_ = nullptr;
    QPushButton* suggestion_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::vector<QPushButton*> further_;
    int activeField_ = 0;
    int16_t okPending_ = 0;
    int previousSlot2_ = -1;
    const char* previousMask2_ = "0.000";
    bool previousOkOnSecond_ = false;
    // The first value's previous value as showPrevious last showed it.
    bool firstPreviousKnown_ = false;
    std::optional<std::string> firstPrevious_;
    const char* rangeMessage_ = dialogs::kMsgForaLimites;
    bool alignOnFocus_ = true;
    bool refusing_ = false;  // a refusal's message is up
    bool zeroEmpties_ = false;
    bool emptyReadsAsZero_ = false;
    bool emptyRefusedOnLeaving_ = false;
    bool refusalKeepsText_ = false;
    bool limitsWaitForAField_ = false;
    bool suggestionFocusesField_ = false;
    bool focusSettled_ = false;
};

} // namespace zarv::ui
