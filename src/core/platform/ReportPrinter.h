#pragma once
// The printer as the report sheets use it: A4 portrait pages, user scale in
// millimetres from the top-left corner of the page, fonts, text, lines,
// boxes, circles and pictures. It is a drawing surface too, so a drawing
// routine can draw on paper after setting its own scale. The Qt printer (PDF
// file or system printer) implements it, and tests record the pages.
#include <string>

#include "core/platform/DrawingSurface.h"

namespace zarv {

struct FontSpec {
    std::string name = "Arial";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class ReportPrinter : public DrawingSurface {
public:
    static constexpr double kPageWidthMm = 210.0;
    static constexpr double kPageHeightMm = 297.0;

    virtual void setFont(const FontSpec& font) = 0;
    virtual double textWidth(const std::string& text) = 0;  // mm in the font in force
    virtual double textHeight() = 0;                        // mm in the font in force
    void box(double x1, double y1, double x2, double y2, bool filled)
    {
        if (aceita({x1, y1, x2, y2}))
            doBox(x1, y1, x2, y2, filled);
    }
    // A picture in the box of the given size; a width and height of 0 paint
    // it at its own size (its pixels at its stored density).
    void picture(const std::string& path, double x, double y, double width, double height)
    {
        if (aceita({x, y, width, height}))
            doPicture(path, x, y, width, height);
    }
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // After endDoc: why the document could not be finished, as a sentence that
    // names the file or the printer and the reason; empty when it was finished.
    virtual std::string endFailure() const { return {}; }
    // Drops the job: nothing of it is sent (a PDF file is not left behind).
    virtual void abortDoc() = 0;
    virtual int page() const = 0;  // 1-based page in progress
    // Back to millimetres from the top-left corner of the page.
    void resetScale() { setScale(0, 0, kPageWidthMm, kPageHeightMm); }

protected:
    virtual void doBox(double x1, double y1, double x2, double y2, bool filled) = 0;
    virtual void doPicture(const std::string& path, double x, double y, double width, double height) = 0;
};

} // namespace zarv
