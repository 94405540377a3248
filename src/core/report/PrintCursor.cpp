/*
 * Places text, lines and pictures on a ReportPrinter through a cursor, and opens printer pages
 * late. newPage() only records the request and homes the cursor; the first output afterwards goes
 * through markOutput(), which opens the page and sends scale, font and line width again. The flags
 * pageStarted_, sheetOpen_ and ended_ carry that state, so output has to pass markOutput() before
 * it reaches the printer. Once endDoc() or abortDoc() has closed the document, further output
 * throws PrintError.
 */
#include "core/report/PrintCursor.h"

#include "core/platform/Files.h"

namespace zarv::report {

// Bytes outside the tables are copied unchanged, so digits, spaces and other UTF-8 sequences
// survive: "a1" gives "α1".
std::string symbolText(const std::string& latin)
{
    // Adobe Symbol encoding of the Latin letters, lower then upper case.
    static const char* const kLower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                           "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static const char* const kUpper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                           "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    std::string out;
    for (size_t i = 0; i < latin.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(latin[i]);
        if (c >= 'a' && c <= 'z')
            out += kLower[c - 'a'];
        else if (c >= 'A' && c <= 'Z')
            out += kUpper[c - 'A'];
        else if (c == '"')  // code 34: the universal quantifier
            out += "∀";
        else if (latin.compare(i, 2, "Ö") == 0) {  // the radical sign of the font
            out += "√";
            // The sign takes two bytes in UTF-8; the loop steps over one, and this skips the
            // other, which would end up as a stray byte.
            ++i;
        } else if (latin.compare(i, 2, "¥") == 0) {  // the infinity sign of the font
            out += "∞";
            ++i;
        } else if (latin.compare(i, 2, "Þ") == 0) {  // the double arrow to the right
            out += "⇒";
            ++i;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

PrintCursor::PrintCursor(ReportPrinter& printer) : printer_(printer)
{
    printer_.resetScale();
    applyFont();
}

void PrintCursor::applyFont()
{
    FontSpec f = font_;
    f.name = "Arial";
    printer_.setFont(f);
}

void PrintCursor::setFontName(const std::string& name)
{
    // Nothing is sent to the printer: the face stays Arial for both names, and print() reads the
    // name to decide on the conversion.
    fontName_ = name;
}
void PrintCursor::setFontSize(double points)
{
    font_.size = points;
    applyFont();
}
void PrintCursor::setBold(bool on)
{
    font_.bold = on;
    applyFont();
}
void PrintCursor::setItalic(bool on)
{
    font_.italic = on;
    applyFont();
}
void PrintCursor::setUnderline(bool on)
{
    font_.underline = on;
    applyFont();
}

void PrintCursor::markOutput()
{
    if (ended_)
        throw PrintError("o documento já foi encerrado");
    if (pageStarted_) {
        printer_.newPage();
        printer_.resetScale();
        applyFont();
        printer_.setLineWidth(lineWidth_);
        pageStarted_ = false;
    }
    sheetOpen_ = true;
}

void PrintCursor::print(const std::string& text)
{
    // Returns before markOutput(), so an empty text neither opens a pending page nor throws after
    // the end of the document.
    if (text.empty())
        return;
    markOutput();
    const std::string shown = fontName_ == "Symbol" ? symbolText(text) : text;
    printer_.text(x_, y_, shown);
    x_ += printer_.textWidth(shown);
}

void PrintCursor::printLine(const std::string& text)
{
    print(text);
    x_ = 0;
    y_ += lineHeight();
}

void PrintCursor::printAt(double x, const std::string& text)
{
    x_ = x;
    print(text);
}

void PrintCursor::printLineAt(double x, const std::string& text)
{
    x_ = x;
    printLine(text);
}

double PrintCursor::lineHeight() { return printer_.textHeight(); }

double PrintCursor::zoneWidth()
{
    static const std::string kSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return 14 * printer_.textWidth(kSample) / static_cast<double>(kSample.size());
}

void PrintCursor::nextZone()
{
    const double z = zoneWidth();
    if (z <= 0)
        return;
    // With zones of 28, x 30 gives 1 + 1 = 2 and moves to 56; x 28, already on a boundary, also
    // moves to 56. The 1e-9 keeps an x that rounding left just under a boundary from stopping at
    // that same boundary.
    const double n = static_cast<int>(x_ / z + 1e-9) + 1;
    x_ = n * z;
}

void PrintCursor::setLineWidth(int width)
{
    lineWidth_ = width;
    printer_.setLineWidth(width);
}

void PrintCursor::line(double x1, double y1, double x2, double y2)
{
    markOutput();
    printer_.setColor(0);
    printer_.line(x1, y1, x2, y2);
}

void PrintCursor::picture(const std::string& path, double x, double y)
{
    // Checked before markOutput(), so a missing file leaves the pending page and the sheet count
    // as they were.
    if (!platform::fileExists(path))
        throw PrintError("a figura \"" + path + "\" não foi encontrada");
    markOutput();
    printer_.picture(path, x, y, 0, 0);
}

void PrintCursor::newPage()
{
    if (ended_)
        return;
    // Only a sheet with output is counted, and repeated calls before the next output still lead to
    // a single printer page.
    if (sheetOpen_) {
        ++sheetsClosed_;
        sheetOpen_ = false;
    }
    pageStarted_ = true;
    x_ = 0;
    y_ = 0;
}

void PrintCursor::endDoc()
{
    if (ended_)
        return;
    // Set before the printer call, so a failure there cannot lead to a second endDoc() or a later
    // abortDoc().
    ended_ = true;
    printer_.endDoc();
}

void PrintCursor::abortDoc()
{
    if (ended_)
        return;
    ended_ = true;
    printer_.abortDoc();
}

} // namespace zarv::report
