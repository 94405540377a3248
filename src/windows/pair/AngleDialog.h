#pragma once
// The base of the five angle boxes (pressure, helix, chamfer, tool flank,
// protuberance angle): an input dialog whose value field is the masked angle
// field, with the frame "Formato angular" of three options (decimal degrees,
// degrees-minutes-seconds, radians).
//
// The box keeps its format byte and its limits (one pair in degrees per
// module and case) to itself: a format change converts the field's text and
// shows the same limits in the new format; the range check compares the whole
// angle of the field with the limits shown; "&OK" alone writes the angle, the
// format byte, the data box and the slots.
#include <optional>

#include "core/pair/AngleFormats.h"
#include "core/pair/AngleOkTables.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"

class QRadioButton;

namespace zarv::ui {

struct AngleBoxNames {
    const char* field;        // "mskAngPressao"
    const char* options;      // "optAngPre"
    const char* formatFrame;  // "fraAPFormatoAng"
    const char* title;        // "lblTituloAngP"
    const char* ok;           // "cmdAngPressaoOk"
    const char* suggestion;   // "cmdAngPressaoPadrao"
    const char* clear;        // "cmdAngPressaoLimpar"
    int formatFrameTop;       // 950 (the helix box: 650)
    bool definitionFrame;     // the frame "Definição" with its picture
};

class AngleDialog : public InputDialog {
    Q_OBJECT
public:
    AngleDialog(const QString& name, const AngleBoxNames& names, const char* titleText, const char* symbol);

    AngleField* angleField() const { return field_; }
    QRadioButton* formatOption(int k) const;
    int formatByte() const { return format_; }

    // The angle and the data-box text of the field as "&OK" takes them.
    struct Entry {
        float radians = 0;
        bool valid = false;
        QString dataBoxText;
    };
    Entry entry() const;

protected:
    void setAngleLimits(const dialogs::AngleLimits& limits);
    const dialogs::AngleLimits& angleLimits() const { return limits_; }
    void writeAngleLimits();
    // Selects the option of a format as the box's own code does: the format
    // change runs when the selection changes.
    void selectFormat(int k);
    // The activation common to the angle boxes: limits in the selected
    // format, the previous value from the slots in its stored format.
    void activateAngle(int valueSlot, int formatSlot);
    // A box's addition to the format change (the helix box refills its list).
    virtual void formatChanged(int /*k*/) {}
    // The suggested angle in degrees; nothing when the box has none.
    virtual std::optional<double> suggestionDegrees() { return std::nullopt; }
    // The suggestion as a text of the current format (signed-text boxes by default).
    virtual QString suggestionText(double degrees) const;

    // Writes a step of a data box: the caption of a step button (the name and
    // the format's suffix), the value label, the enabled step button.
    void writeAngleStep(const dialogs::AngleOkRow& row, const QString& captionName, const QString& text);
    // Writes the value and format slots.
    void writeAngleSlots(int valueSlot, int formatSlot, float radians) const;

    bool rangeCheck(int i) override;
    // The masked field is empty while no digit is typed.
    bool fieldEmpty(int) const override { return field_->typedDigits().isEmpty(); }
    std::optional<QString> suggestedText(int field) override;

    void onLoad() override;

private:
    void formatChange(int k);

    AngleBoxNames names_;
    AngleField* field_ = nullptr;
    int format_ = 1;
    dialogs::AngleLimits limits_{};
};

} // namespace zarv::ui
