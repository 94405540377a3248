#pragma once
// The printer as the report sheets drive it: a text cursor in millimetres over
// a ReportPrinter. Printing an item on the line leaves the cursor just after
// it; ending the line moves it to x 0 one line height of the current font
// lower; an empty print ends the line; print zones are 14 average character
// widths apart from x 0. The font, the line width and the cursor persist from
// one sheet to the next until changed.
//
// Texts in the "Symbol" font are Latin codes of Greek letters (Adobe Symbol
// encoding: "a" alpha, "b" beta, ...); they are printed as their Unicode
// letters in the text face, since that font is not found everywhere.
#include <stdexcept>
#include <string>

#include "core/platform/ReportPrinter.h"

namespace zarv::report {

// A failure while a sheet prints (a picture that cannot be read, ...): the
// print command aborts the job and says what failed.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Unicode text of a "Symbol" font text.
std::string symbolText(const std::string& latin);

class PrintCursor {
public:
    explicit PrintCursor(ReportPrinter& printer);

    ReportPrinter& printer() { return printer_; }

    // Font of the text that follows ("Arial" or "Symbol").
    void setFontName(const std::string& name);
    void setFontSize(double points);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    const FontSpec& font() const { return font_; }
    const std::string& fontName() const { return fontName_; }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    void moveTo(double x, double y) { x_ = x; y_ = y; }

    // An item on the line (the cursor stays after it).
    void print(const std::string& text);
    // An item ending the line; with no text an empty print (a blank line
    // when nothing was printed on the line).
    void printLine(const std::string& text = "");
    // An item at x on the line; an item at x ending the line.
    void printAt(double x, const std::string& text);
    void printLineAt(double x, const std::string& text);
    // The comma separator: the cursor to the next print zone.
    void nextZone();
    double lineHeight();
    double zoneWidth();

    void setLineWidth(int width);
    int lineWidth() const { return lineWidth_; }
    void setLineStyle(LineStyle style) { printer_.setLineStyle(style); }
    void line(double x1, double y1, double x2, double y2);

    // A picture with its top-left corner at (x, y) at its own size; a file
    // that does not exist is a PrintError.
    void picture(const std::string& path, double x, double y);

    // The next sheet, the cursor at (0, 0). Ending the document right after
    // a new page adds no empty sheet; ending it twice does nothing.
    void newPage();
    void endDoc();
    void abortDoc();
    bool ended() const { return ended_; }
    // Sheets that hold output (a sheet opened by a new page and left empty
    // at the end of the document is not counted).
    int sheets() const { return sheetOpen_ ? sheetsClosed_ + 1 : sheetsClosed_; }

private:
    void applyFont();
    void markOutput();

    ReportPrinter& printer_;
    FontSpec font_;
    std::string fontName_ = "Arial";
    double x_ = 0, y_ = 0;
    int lineWidth_ = 1;
    bool pageStarted_ = false;  // a new page was asked and nothing printed since
    bool sheetOpen_ = false;    // output on the sheet in progress
    int sheetsClosed_ = 0;
    bool ended_ = false;
};

} // namespace zarv::report
