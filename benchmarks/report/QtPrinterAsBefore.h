/*
 * Turns the report's drawing calls into a PDF held in memory: one QPainter stays open on a
 * QPdfWriter that fills a QBuffer. Positions and sizes go through the shared drawing helper, which
 * maps the user scale to the page, while text measures come back in millimetres. Only the end of
 * the document touches the target file's content, by writing the whole buffer and committing it,
 * so the painter has to be ended first. An object serves one document.
 */
#pragma once
// The PDF side of ui::QtPrinter as it was before it kept its pictures decoded
// and its font's metrics (each picture decoded again on every print, the
// metrics and the widths measured again on every text, the PDF buffer grown
// as it filled and copied once more to be written). Kept here only for the
// report benchmark, beside the printer that replaced it.
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/ReportPrinter.h"
#include "windows/platform/PainterSurface.h"

namespace zarv::bench {

class QtPrinterAsBefore final : public ReportPrinter {
public:
    explicit QtPrinterAsBefore(const QString& pdfPath) : pdfPath_(pdfPath)
    {
        file_ = std::make_unique<platform::AtomicFile>(pdfPath.toStdString());
        buffer_ = std::make_unique<QBuffer>();
        // The buffer must be open for writing before the painter starts the PDF on it.
        buffer_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(buffer_.get());
        pdf_->setResolution(kPdfDpi);
        // With zero margins the painter's origin is the corner of the paper, which pageArea_
        // relies on.
        pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                        QPageLayout::Millimeter));
        device_ = pdf_.get();
        // At 1200 dpi the 210 mm width of A4 is about 9921 pixels; with kPageWidthMm at 210 that
        // gives about 47.2 device units per mm.
        const QRectF paper = pdf_->pageLayout().fullRectPixels(kPdfDpi);
        painter_.begin(device_);
        pageArea_ = QRectF(0, 0, paper.width(), paper.height());
        unitsPerMm_ = paper.width() / kPageWidthMm;
        // The page area has to be known before a scale is set, because doSetScale hands it to
        // drawing_; the font needs the painter already begun.
        resetScale();
        setFont(FontSpec{});
    }
    ~QtPrinterAsBefore() override
    {
        // Covers a document dropped without endDoc or abortDoc: the painter ends while its device
        // still exists, and nothing is committed.
        if (painter_.isActive())
            painter_.end();
    }

    void doSetScale(double l, double t, double r, double b) override
    {
        drawing_.setDeviceArea(pageArea_);
        drawing_.setUserScale(l, t, r, b);
    }
    void doClear() override {}
    void setColor(uint32_t rgb) override { drawing_.color = QColor::fromRgb(rgb); }
    void setLineStyle(LineStyle style) override { drawing_.style = style; }
    void setLineWidth(int w) override { drawing_.width = w; }
    void doLine(double x1, double y1, double x2, double y2) override { drawing_.drawLine(painter_, x1, y1, x2, y2); }
    void doCircle(double cx, double cy, double r) override { drawing_.drawCircle(painter_, cx, cy, r); }
    void doArc(double cx, double cy, double r, double a1, double a2) override
    {
        drawing_.drawArc(painter_, cx, cy, r, a1, a2);
    }
    void doText(double x, double y, const std::string& s) override
    {
        drawing_.drawText(painter_, x, y, QString::fromStdString(s));
    }
    void setFont(const FontSpec& font) override
    {
        QFont f(QString::fromStdString(font.name));
        f.setPointSizeF(font.size);
        f.setBold(font.bold);
        f.setItalic(font.italic);
        f.setUnderline(font.underline);
        painter_.setFont(f);
    }
    double textWidth(const std::string& s) override
    {
        // Measured against the PDF device, so the advance is in its pixels and the division gives
        // millimetres, whatever user scale is set: 472 pixels are about 10 mm.
        return QFontMetricsF(painter_.font(), device_).horizontalAdvance(QString::fromStdString(s)) / unitsPerMm_;
    }
    double textHeight() override { return QFontMetricsF(painter_.font(), device_).height() / unitsPerMm_; }
    void doBox(double x1, double y1, double x2, double y2, bool filled) override
    {
        painter_.setPen(drawing_.pen());
        painter_.setBrush(filled ? QBrush(drawing_.color) : Qt::NoBrush);
        // Normalized because the corners may come in either order, or the scale may flip an axis,
        // which would give a negative width or height.
        painter_.drawRect(QRectF(drawing_.map(x1, y1), drawing_.map(x2, y2)).normalized());
        painter_.setBrush(Qt::NoBrush);
    }
    void doPicture(const std::string& path, double x, double y, double w, double h) override
    {
        QImage img(QString::fromStdString(path));
        // A picture that cannot be loaded is left out and the report goes on.
        if (img.isNull())
            return;
        // If either size is zero or negative, both are replaced by the picture's natural size.
        // Pixels * 1000 / dots per metre gives mm: 378 pixels at the fallback of 3780 (about 96
        // dpi) are 100 mm, or about 4724 device units. Only the corner follows the user scale
        // then.
        if (w <= 0 || h <= 0) {
            const double dpmX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() : 3780;
            const double dpmY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() : 3780;
            const QPointF o = drawing_.map(x, y);
            painter_.drawImage(QRectF(o.x(), o.y(), img.width() * 1000.0 / dpmX * unitsPerMm_,
                                      img.height() * 1000.0 / dpmY * unitsPerMm_),
                               img);
            return;
        }
        painter_.drawImage(QRectF(drawing_.map(x, y), drawing_.map(x + w, y + h)).normalized(), img);
    }
    void newPage() override
    {
        device_->newPage();
        ++page_;
    }
    void endDoc() override
    {
        // A second call, or one after abortDoc, finds the painter ended and does nothing; file_ is
        // already null by then.
        if (!painter_.isActive())
            return;
        // Ending the painter completes the PDF in the buffer, so the bytes are taken only
        // afterwards.
        const bool ended = painter_.end();
        const QByteArray& bytes = buffer_->data();
        // Each step runs only if the one before succeeded, so an incomplete document is never
        // committed.
        const bool written =
            ended && file_->write(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))) &&
            file_->commit();
        if (!written)
            endFailure_ = platform::fTextoFalhaGravacao(pdfPath_.toStdString(), platform::lastFileError());
        file_.reset();
    }
    std::string endFailure() const override { return endFailure_; }
    void abortDoc() override
    {
        if (painter_.isActive())
            painter_.end();
        // The file is let go without a write or commit, and endFailure_ stays empty: an abort is
        // not reported as a failure.
        file_.reset();
    }
    int page() const override { return page_; }

private:
    static constexpr int kPdfDpi = 1200;
    // Members are destroyed in reverse order, so the painter goes before the writer it paints on,
    // and the writer before its buffer. Keep this order.
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<platform::AtomicFile> file_;
    // Not owned: points to the writer held by pdf_.
    QPagedPaintDevice* device_ = nullptr;
    std::string endFailure_;
    QPainter painter_;
    ui::PainterDrawing drawing_;
    QRectF pageArea_;
    double unitsPerMm_ = 1;
    int page_ = 1;
    QString pdfPath_;
};

} // namespace zarv::bench
