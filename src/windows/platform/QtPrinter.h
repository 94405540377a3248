#pragma once
// The printer of the reports on Qt: A4 portrait, millimetres from the top-left
// corner of the page. Output goes to a PDF file or to a system printer chosen
// in Qt's print dialog. A PDF is made in memory and written at endDoc through
// a temporary file beside the target that replaces it only when complete: a
// full disk leaves the old file whole and says so (endFailure).
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/ReportPrinter.h"
#include "windows/platform/PainterSurface.h"

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace zarv::platform {
class AtomicFile;
}

namespace zarv::ui {

class QtPrinter final : public ReportPrinter {
public:
    // A printer that writes a PDF file.
    static std::unique_ptr<QtPrinter> toPdf(const QString& path);
    // A system printer chosen by the user in Qt's print dialog, or the PDF
    // file chosen there ("Imprimir para arquivo"), made as toPdf makes it;
    // null when the dialog was cancelled.
    static std::unique_ptr<QtPrinter> fromDialog(QWidget* parent);
    ~QtPrinter() override;

    // Each picture is decoded once while the program runs and kept (with
    // its file's size and time, so a file changed since is decoded again).
    // This forgets them all: the next print decodes again, as a benchmark
    // measures it.
    static void esqueceFiguras();

    bool isOpen() const { return painter_.isActive(); }
    // When the printer could not start: the PDF file or the printer's name,
    // with the reason where one is known.
    QString failureText() const;

    void doSetScale(double l, double t, double r, double b) override;
    void doClear() override {}
    void setColor(uint32_t rgb) override;
    void setLineStyle(LineStyle style) override { drawing_.style = style; }
    void setLineWidth(int w) override { drawing_.width = w; }
    void doLine(double x1, double y1, double x2, double y2) override;
    void doCircle(double cx, double cy, double r) override;
    void doArc(double cx, double cy, double r, double a1, double a2) override;
    void doText(double x, double y, const std::string& s) override;
    void setFont(const FontSpec& font) override;
    double textWidth(const std::string& s) override;
    double textHeight() override;
    void doBox(double x1, double y1, double x2, double y2, bool filled) override;
    void doPicture(const std::string& path, double x, double y, double w, double h) override;
    void newPage() override;
    void endDoc() override;
    std::string endFailure() const override { return endFailure_; }
    void abortDoc() override;
    int page() const override { return page_; }

private:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    explicit QtPrinter(const QString& pdfPath);
    void start(const QRectF& paper);
    std::unique_ptr<QPrinter> printer_;              // a system printer
    std::unique_ptr<QBuffer> buffer_;                // a PDF: its bytes,
    std::unique_ptr<QPdfWriter> pdf_;                // made here,
    std::unique_ptr<platform::AtomicFile> file_;     // and the file they go to
    QPagedPaintDevice* device_ = nullptr;
    QString startFailure_;
    std::string endFailure_;
    QPainter painter_;
    PainterDrawing drawing_;
    QRectF pageArea_;
    // Each font a print used, made once: the font as the painter holds it,
    // its metrics on the device, its ascent as the text is placed, and the
    // widths of the texts measured in it so far (a report measures the same
    // numbers and captions again and again, and sets its fonts often).
    struct Fonte {
        FontSpec spec;
        QFont font;
        QFontMetricsF metrics;
        double ascent;
        QHash<QString, double> widths;
    };
    std::vector<std::unique_ptr<Fonte>> fontes_;
    Fonte* fonte_ = nullptr;  // the font in force
    double unitsPerMm_ = 1;
    int page_ = 1;
    QString pdfPath_;  // the file of a PDF printer
};

} // namespace zarv::ui
