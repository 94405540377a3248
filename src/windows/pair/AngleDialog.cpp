/*
 * Runs an angle entry whose text, unit label and limits change together between three formats. The
 * selected option drives formatChange, which stores the format, converts the field and rewrites
 * the limits from the degrees kept in limits_. On activation activateAngle takes up the selected
 * format and then the one stored with the previous value. The range check and entry() both
 * complete an unfinished text in the same way, so the angle checked is the angle handed on.
 * Derived boxes supply limits and suggestions and use the write helpers to pass the result to the
 * data box and the slots.
 */
#include "windows/pair/AngleDialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/math/AngleTexts.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {
// Rounded to nine decimals, about 4e-10 above pi. At 90 degrees the error is near 2e-10 rad, far
// below the six decimals of the radian pattern.
constexpr double kPi = 3.141592654;
}

AngleDialog::AngleDialog(const QString& name, const AngleBoxNames& n, const char* titleText, const char* symbol)
    : InputDialog(name, " Geometria", symbol), names_(n)
{
    std::vector<ControlSpec> specs{
        {ControlKind::Label, n.title, -1, titleText, 100, 60, 4500, 300},
        {ControlKind::Frame, n.formatFrame, -1, "Formato angular", 1650, n.formatFrameTop, 2500, 1095},
        {ControlKind::Option, n.options, 0, dialogs::angleFormat(0)->optionCaption, 120, 240, 2300, 255, n.formatFrame},
        {ControlKind::Option, n.options, 1, dialogs::angleFormat(1)->optionCaption, 120, 510, 2300, 255, n.formatFrame},
        {ControlKind::Option, n.options, 2, dialogs::angleFormat(2)->optionCaption, 120, 780, 2300, 255, n.formatFrame},
        {ControlKind::Button, n.clear, -1, "&Limpar", 0, 0, 1212, 375},
        {ControlKind::Button, n.suggestion, -1, "&Assistente", 0, 0, 1212, 375},
        {ControlKind::Button, n.ok, -1, "&OK", 0, 0, 1212, 375},
    };
    // The left position 4300 is provisional: onLoad sets it again from the window's width.
    if (n.definitionFrame) {
        specs.push_back({ControlKind::Frame, "fraExemplos", -1, "Definição", 4300, 950, 1900, 1095});
        specs.push_back({ControlKind::Image, "imgExemplo", -1, "", 100, 240, 1700, 800, "fraExemplos"});
    }
    buildControls(specs);
    field_ = new AngleField(this);
    addControl(QString::fromUtf8(n.field), -1, field_);
    setTitle(label(n.title));
    addField(field_);
    // The pattern admits digits only: no numeric key filter on this field.
    setKeyPressFilter(field_, [](int code) { return code; });
    setAlignOnFocus(false);
    setButtons(button(n.ok), button(n.suggestion), button(n.clear));
    // A freshly loaded box is in format 1 with a blank field.
    option(n.options, 1)->setChecked(true);
    // Set by hand because the options are not connected until the loop below. Running formatChange
    // here would also call formatChanged, which cannot reach a derived override while the base is
    // under construction.
    field_->setFormat(1);
    unitLabel()->setText(QString::fromUtf8(dialogs::angleFormat(1)->unitLabel));
    for (int k = 0; k < 3; ++k) {
        setCausesValidation(option(n.options, k), false);
        onSelected(option(n.options, k), [this, k] { formatChange(k); });
    }
}

void AngleDialog::onLoad()
{
    InputDialog::onLoad();
    setControlTwips(frame(names_.formatFrame), 1650, names_.formatFrameTop);
    // The frame is 1900 wide and leaves 1400 to its right: a window 7600 wide puts it at 7600 -
    // 3300 = 4300.
    if (names_.definitionFrame)
        setControlTwips(frame("fraExemplos"), widthTwips() - 1900 - 1400, 950);
}

QRadioButton* AngleDialog::formatOption(int k) const { return option(names_.options, k); }

void AngleDialog::setAngleLimits(const dialogs::AngleLimits& limits)
{
    limits_ = limits;
    writeAngleLimits();
}

// The texts are derived from the stored degrees each time, never from the texts shown, so
// switching formats back and forth adds no rounding to the limits.
void AngleDialog::writeAngleLimits()
{
    if (!dialogs::angleFormat(format_))
        return;
    const auto t = dialogs::limitTexts(limits_, format_);
    showLimitsText(0, t.lower, t.upper);
}

void AngleDialog::selectFormat(int k)
{
    if (QRadioButton* o = formatOption(k))
        o->setChecked(true);  // runs the format change when the selection changes
}

void AngleDialog::formatChange(int k)
{
    const dialogs::AngleFormat* f = dialogs::angleFormat(k);
    if (!f)
        return;
    // Changed first because writeAngleLimits reads it. By the time formatChanged runs, the field,
    // the unit and the limits are already in the new format, and an override may rely on that.
    format_ = k;
    field_->setFormat(k);  // converts the text shown into the new pattern
    unitLabel()->setText(QString::fromUtf8(f->unitLabel));
    writeAngleLimits();
    formatChanged(k);
    field_->setFocus();
}

void AngleDialog::activateAngle(int valueSlot, int formatSlot)
{
    // Takes the format from the option checked, so the limits written next match what the user
    // sees.
    for (int k = 0; k < 3; ++k)
        if (formatOption(k)->isChecked())
            format_ = k;
    writeAngleLimits();
    const std::optional<std::string> previo = dialogs::previousAngleText(valueSlot, formatSlot);
    // Without a previous value the button is disabled and the box returns to format 1. An empty
    // text is a different case: the button stays enabled, but the label and the format are left
    // alone.
    if (!previo) {
        previousButton()->setEnabled(false);
        field_->setFocus();
        selectFormat(1);
        return;
    }
    if (!previo->empty()) {
        label("lblPrevio")->setText(QString::fromStdString(*previo));
        // Goes to the format stored with the value, so the field and limits are in the same format
        // as the previous text.
        selectFormat(dialogs::formatFromSlot(gDadosProjeto[static_cast<std::size_t>(formatSlot)]));
    }
    previousButton()->setEnabled(true);
}

// The data-box text is filled in even when the digits give no angle; radians then stays 0, so a
// caller has to test valid before using it.
AngleDialog::Entry AngleDialog::entry() const
{
    Entry e;
    const std::string digits = field_->typedDigits().toStdString();
    const std::string whole = field_->wholeText().toStdString();
    e.dataBoxText = QString::fromStdString(dialogs::completedText(format_, digits, whole));
    if (auto a = dialogs::storedAngle(format_, digits, whole)) {
        e.radians = *a;
        e.valid = true;
    }
    return e;
}

bool AngleDialog::rangeCheck(int)
{
    if (fieldEmpty(0))
        return true;  // OK refuses it
    // Compares the completed text, so an unfinished entry is judged by the angle it would become.
    const std::string text = dialogs::completedText(format_, field_->typedDigits().toStdString(),
                                                    field_->wholeText().toStdString());
    if (dialogs::angleWithinLimits(text, limitText(0).toStdString(), limitText(1).toStdString(), format_))
        return true;
    // Crossed limits, such as a lower limit of 12 and an upper one of 10, get a message with
    // advice about the limits instead of the plain out-of-range text.
    const bool cruzados = limits_.lowerDegrees > limits_.upperDegrees;
    platform::msgBox(cruzados ? dialogs::mensagemLimitesCruzados(crossedLimitsAdvice(0)) : dialogs::kMsgForaLimites,
                     dialogs::kTituloErro, platform::Icon::Critical, platform::Buttons::Ok);
    // The refused entry is cleared before the focus returns, so the user starts from the blank
    // pattern; the global error flag is raised along with the false result.
    if (const auto* f = dialogs::angleFormat(format_))
        field_->setText(QString::fromUtf8(f->blankText));
    field_->setFocus();
    gEstado.gErroValidacao = -1;
    return false;
}

// The suggestion arrives in degrees and is converted here to the current format: 20 stays 20 in
// format 0, becomes degrees, minutes and seconds in format 1, and about 0.349066 in format 2.
QString AngleDialog::suggestionText(double degrees) const
{
    switch (format_) {
    case 0: return QString::fromStdString(num::signedText(degrees));
    case 1: return QString::fromStdString(fGrausParaGMS(num::signedText(degrees)));
    case 2: return QString::fromStdString(num::signedText(degrees * kPi / 180.0));
    default: return {};
    }
}

std::optional<QString> AngleDialog::suggestedText(int)
{
    const auto d = suggestionDegrees();
    // No text is given when the box has no suggestion or the format is unknown.
    if (!d || !dialogs::angleFormat(format_))
        return std::nullopt;
    return suggestionText(*d);
}

void AngleDialog::writeAngleStep(const dialogs::AngleOkRow& row, const QString& captionName, const QString& text)
{
    Window* box = WindowRegistry::instance().get(QString::fromUtf8(row.dataBox));
    if (!box)
        return;  // the module's data box is not built yet
    // A negative index means the step has no button to caption. The cast gives null if the control
    // is not a button, and the caption is then skipped while the value is still written.
    if (row.captionButton >= 0) {
        const auto caption = dialogs::stepCaption(captionName.toStdString(), format_);
        auto* b = qobject_cast<QAbstractButton*>(box->control(QString::fromUtf8(row.stepButtons), row.captionButton));
        if (caption && b)
            b->setText(QString::fromStdString(*caption));
    }
    writeDataBox(row.dataBox, row.stepButtons, row.label, text, row.enabledButton);
}

void AngleDialog::writeAngleSlots(int valueSlot, int formatSlot, float radians) const
{
    // The angle goes in as radians whatever the format shown; the format has its own slot, so the
    // value can be shown again as it was entered.
    dialogs::sOkSlotsAngulo(valueSlot, formatSlot, radians, format_);
}

} // namespace zarv::ui
