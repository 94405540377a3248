#include "windows/platform/QtPrinter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace zarv::ui {

std::unique_ptr<QtPrinter> QtPrinter::toPdf(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    auto p = std::unique_ptr<QtPrinter>(new QtPrinter(std::move(printer)));
    p->pdfPath_ = path;
    return p;
}

std::unique_ptr<QtPrinter> QtPrinter::fromDialog(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::unique_ptr<QtPrinter>(new QtPrinter(std::move(printer)));
}

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(true);
    painter_.begin(printer_.get());
    const QRectF full = printer_->paperRect(QPrinter::DevicePixel);
    pageArea_ = QRectF(0, 0, full.width(), full.height());
    unitsPerMm_ = full.width() / kPageWidthMm;
    resetScale();
    setFont(FontSpec{});
}

QString QtPrinter::failureText() const
{
    if (pdfPath_.isEmpty())
        return printer_->printerName();
    // The reason the engine keeps to itself: the file opened the way it opens it.
    QFile f(pdfPath_);
    const bool existia = f.exists();
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        f.close();
        if (!existia) f.remove();
        return pdfPath_;
    }
    return pdfPath_ + ": " + f.errorString();
}

QtPrinter::~QtPrinter()
{
    if (painter_.isActive())
        painter_.end();
}

void QtPrinter::setScale(double l, double t, double r, double b)
{
    drawing_.setDeviceArea(pageArea_);
    drawing_.setUserScale(l, t, r, b);
}

void QtPrinter::setColor(uint32_t rgb) { drawing_.color = QColor::fromRgb(rgb); }
void QtPrinter::line(double x1, double y1, double x2, double y2) { drawing_.drawLine(painter_, x1, y1, x2, y2); }
void QtPrinter::circle(double cx, double cy, double r) { drawing_.drawCircle(painter_, cx, cy, r); }
void QtPrinter::arc(double cx, double cy, double r, double a1, double a2)
{
    drawing_.drawArc(painter_, cx, cy, r, a1, a2);
}
void QtPrinter::text(double x, double y, const std::string& s)
{
    drawing_.drawText(painter_, x, y, QString::fromStdString(s));
}

void QtPrinter::setFont(const FontSpec& font)
{
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    painter_.setFont(f);
}

double QtPrinter::textWidth(const std::string& s)
{
    return QFontMetricsF(painter_.font(), printer_.get()).horizontalAdvance(QString::fromStdString(s)) / unitsPerMm_;
}

double QtPrinter::textHeight() { return QFontMetricsF(painter_.font(), printer_.get()).height() / unitsPerMm_; }

void QtPrinter::box(double x1, double y1, double x2, double y2, bool filled)
{
    painter_.setPen(drawing_.pen());
    painter_.setBrush(filled ? QBrush(drawing_.color) : Qt::NoBrush);
    painter_.drawRect(QRectF(drawing_.map(x1, y1), drawing_.map(x2, y2)).normalized());
    painter_.setBrush(Qt::NoBrush);
}

void QtPrinter::picture(const std::string& path, double x, double y, double w, double h)
{
    QImage img(QString::fromStdString(path));
    if (img.isNull())
        return;
    if (w <= 0 || h <= 0) {
        // Its own size: the pixels at the density stored in the file (96 dpi when none).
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

void QtPrinter::newPage()
{
    printer_->newPage();
    ++page_;
}

void QtPrinter::endDoc()
{
    if (painter_.isActive())
        painter_.end();
}

void QtPrinter::abortDoc()
{
    printer_->abort();
    if (painter_.isActive())
        painter_.end();
    if (!pdfPath_.isEmpty())
        QFile::remove(pdfPath_);
}

} // namespace zarv::ui
