#pragma once
// The three angle formats of the angle input boxes and the pieces of text
// every angle box shares: masks, unit labels, blank field texts, caption
// suffixes, the reading of an angle field or limit text as a whole angle, the
// writing of a limit or a previous value in a format, and the completion of a
// partly typed entry.
//
//   format 0, decimal degrees          mask "9#.99999"      «20.50000»
//   format 1, degrees-minutes-seconds  mask "##°##'##\""    «20°30'15"»
//   format 2, radians                  mask "#.999999"      «0.357792»
//
// The minute mark may be the apostrophe (') or the acute accent (´); both
// read alike. π is 3.141592654 throughout.
#include <optional>
#include <string>

namespace zarv::dialogs {

struct AngleFormat {
    const char* optionCaption;  // caption of the option button in "Formato angular"
    const char* mask;           // pattern of the masked field
    const char* unitLabel;      // text of lblUnidade
    const char* blankText;      // the field with nothing typed
    int digits;                 // digit places of the mask
    const char* captionSuffix;  // " (dec)", " (sex)", " (rad)" of the data-box step button
};

// The format's description; null for a byte outside 0..2.
const AngleFormat* angleFormat(int format);

// Replaces every acute accent (´) by the apostrophe, so that both minute
// marks read alike.
std::string normalizeMinuteMark(const std::string& text);

// The whole angle (radians, double precision) that a text in `format` holds:
// format 0 the degrees, format 1 degrees + minutes/60 + seconds/3600 (a sign
// before the degrees applying to the whole), format 2 the radians. Blanks are skipped; degrees, minutes or seconds left blank read as 0. Nullopt for a
// format outside 0..2.
std::optional<double> angleOfText(const std::string& text, int format);

// Completes a field whose digits were typed from the left to the full
// pattern of the format ("205" in format 0 gives 20.50000); the field text
// unchanged when the digit count is not one the pattern knows.
std::string completedText(int format, const std::string& typedDigits, const std::string& wholeText);

// The angle (radians, single precision) that "&OK" stores for a field: the
// library's reading (sConverteAngulo) of the completed text, so that the
// stored angle and the data-box text always agree.
std::optional<float> storedAngle(int format, const std::string& typedDigits, const std::string& wholeText);

// An angle given in degrees written in a format as limits and previous
// values are shown: format 0 "00.00000", format 1 by fGrausParaGMS (whole
// seconds), format 2 the radians "0.000000". Empty for a format outside 0..2.
std::string angleTextFromDegrees(double degrees, int format);
// The same from radians (format 1 by fRadParaGMS of the plain text).
std::string angleTextFromRadians(double radians, int format);

// A value and its display range for the range check of an angle field.
struct AngleLimits {
    double lowerDegrees = 0;
    double upperDegrees = 0;
};
struct AngleLimitTexts {
    std::string lower;
    std::string upper;
};
AngleLimitTexts limitTexts(const AngleLimits& limits, int format);

// The range check of an angle field against the limit texts shown: the whole
// angles are compared (45°59'59" is above 45°00'00"), both ends included.
bool angleWithinLimits(const std::string& fieldText, const std::string& lowerText,
                       const std::string& upperText, int format);

// Texts of the previous value of an angle box from its value slot (radians
// as text) in the stored format.
std::string previousValueText(const std::string& valueSlot, int format);
// The previous value an angle box offers from its slots: none when the value
// slot is empty (or the box has none, -1); the angle in the format the format
// slot keeps, or an empty text when that is no format of the box (the box
// then keeps the text it showed).
std::optional<std::string> previousAngleText(int valueSlot, int formatSlot);
// The angle (radians, single) that the box's "&OK" stores from that previous
// value, where it writes as the value slot's own text: the angle as typed,
// with the digits a record of 12 characters cannot hold (a small angle in
// radians keeps seven or eight); none otherwise.
std::optional<float> previousAngleAsTyped(int valueSlot, int formatSlot);

// Caption of a data-box step button: the name and the suffix of the format;
// nullopt for a format outside 0..2 (the caption stays).
std::optional<std::string> stepCaption(const std::string& name, int format);

// The masked angle field: a pattern of digit places ("9", "#") and fixed
// characters, filled from the left; an unfilled place shows a blank.
// fitToPattern lays a text into the pattern of a format: a text that fits
// (blanks allowed in digit places, either minute mark) stays; a text without
// a digit (the blank of another format) gives the blank text, since it holds
// no angle; an angle text of another format is converted (sConverteAngulo);
// any other text is read
// as a number in the format and written in the pattern; what still does not
// fit (an angle of 100° or more in format 0) gives the blank text. A format
// outside 0..2 returns the text unchanged.
std::string fitToPattern(const std::string& text, int format);
// The digits typed into a field text of the format, in order (the filled
// digit places).
std::string typedDigitsOf(const std::string& wholeText, int format);
// The field text with the first `digits` digit places taken from `digits`
// and the rest blank.
std::string patternText(const std::string& digits, int format);

// A text pasted into (or otherwise put over) a field of the format, as the
// field takes it: a text that fits the pattern stays; a plain number (point
// or comma, no sign) is the angle in the format's own unit, written in the
// pattern when every digit finds its place (format 1: degrees, taken when
// they make whole seconds); a degrees-minutes-seconds text is converted when
// it is whole. Nothing for a text the pattern cannot hold exactly.
std::optional<std::string> pastedText(const std::string& text, int format);

// The typed digits after a decimal mark typed into the field: the integer
// places filled with leading zeros (format 0 "1" gives "01", format 2 ""
// gives "0"); unchanged when the integer places are already passed or the
// format has no decimal places (format 1).
std::string digitsAtDecimalMark(const std::string& digits, int format);

// The format number stored in a format slot ("0", "1", "2"; empty reads 0).
int formatFromSlot(const std::string& slot);

} // namespace zarv::dialogs
