#include "windows/platform/QtPrinter.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <map>
#include <mutex>
#include <string_view>

#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"

namespace zarv::ui {

namespace {
// The resolution of a PDF (as a high-resolution QPrinter makes it).
constexpr int kPdfDpi = 1200;

// The pictures decoded so far, by path (the windows print from the GUI
// thread; the lock keeps a print from another thread safe all the same).
struct Figura {
    qint64 tamanho = -1;
    QDateTime alterada;
    QImage imagem;
};
std::mutex& travaFiguras()
{
    static std::mutex m;
    return m;
}
std::map<QString, Figura>& figuras()
{
    static std::map<QString, Figura> f;
    return f;
}

// The picture of a file, decoded on its first use (or when the file changed).
QImage figura(const QString& caminho)
{
    const QFileInfo info(caminho);
    const qint64 tamanho = info.exists() ? info.size() : -1;
    const QDateTime alterada = info.exists() ? info.lastModified() : QDateTime();
    const std::lock_guard<std::mutex> trava(travaFiguras());
    Figura& f = figuras()[caminho];
    if (f.tamanho != tamanho || f.alterada != alterada || (f.imagem.isNull() && tamanho >= 0)) {
        f.tamanho = tamanho;
        f.alterada = alterada;
        f.imagem = tamanho >= 0 ? QImage(caminho) : QImage();
    }
    return f.imagem;
}
} // namespace

void QtPrinter::esqueceFiguras()
{
    const std::lock_guard<std::mutex> trava(travaFiguras());
    figuras().clear();
}

std::unique_ptr<QtPrinter> QtPrinter::toPdf(const QString& path)
{
    return std::unique_ptr<QtPrinter>(new QtPrinter(path));
}

std::unique_ptr<QtPrinter> QtPrinter::fromDialog(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // "Imprimir para arquivo (PDF)": the file is made as every PDF of the
    // program is, beside the target and put in its place only when whole.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        return toPdf(printer->outputFileName());
    return std::unique_ptr<QtPrinter>(new QtPrinter(std::move(printer)));
}

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)), device_(printer_.get())
{
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(true);
    start(printer_->paperRect(QPrinter::DevicePixel));
}

QtPrinter::QtPrinter(const QString& pdfPath) : pdfPath_(pdfPath)
{
    // The temporary file beside the target is made first: a folder that
    // cannot take it stops the print before anything is drawn.
    file_ = std::make_unique<platform::AtomicFile>(pdfPath.toStdString());
    if (!file_->ok()) {
        startFailure_ = pdfPath + ": " + QString::fromStdString(platform::lastFileError());
        return;
    }
    // The buffer grows as the PDF is written (a room reserved up front for
    // a long report made every print slower: its pages faulted in and the
    // heap trimmed while each page was compressed).
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(buffer_.get());
    pdf_->setResolution(kPdfDpi);
    pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                    QPageLayout::Millimeter));
    device_ = pdf_.get();
    start(pdf_->pageLayout().fullRectPixels(kPdfDpi));
}

void QtPrinter::start(const QRectF& paper)
{
    painter_.begin(device_);
    pageArea_ = QRectF(0, 0, paper.width(), paper.height());
    unitsPerMm_ = paper.width() / kPageWidthMm;
    resetScale();
    setFont(FontSpec{});
}

QString QtPrinter::failureText() const
{
    if (pdfPath_.isEmpty())
        return printer_->printerName();
    return startFailure_.isEmpty() ? pdfPath_ : startFailure_;
}

QtPrinter::~QtPrinter()
{
    // A document never ended is not sent (a PDF's temporary file goes with file_).
    if (printer_ && painter_.isActive())
        printer_->abort();
    if (painter_.isActive())
        painter_.end();
}

void QtPrinter::doSetScale(double l, double t, double r, double b)
{
    drawing_.setDeviceArea(pageArea_);
    drawing_.setUserScale(l, t, r, b);
}

void QtPrinter::setColor(uint32_t rgb) { drawing_.color = QColor::fromRgb(rgb); }
void QtPrinter::doLine(double x1, double y1, double x2, double y2) { drawing_.drawLine(painter_, x1, y1, x2, y2); }
void QtPrinter::doCircle(double cx, double cy, double r) { drawing_.drawCircle(painter_, cx, cy, r); }
void QtPrinter::doArc(double cx, double cy, double r, double a1, double a2)
{
    drawing_.drawArc(painter_, cx, cy, r, a1, a2);
}
void QtPrinter::doText(double x, double y, const std::string& s)
{
    if (!fonte_)  // a printer that did not start
        drawing_.drawText(painter_, x, y, QString::fromStdString(s));
    else
        drawing_.drawText(painter_, x, y, QString::fromStdString(s), fonte_->ascent);
}

void QtPrinter::setFont(const FontSpec& font)
{
    for (const auto& f : fontes_) {
        const FontSpec& e = f->spec;
        if (e.name == font.name && e.size == font.size && e.bold == font.bold && e.italic == font.italic &&
            e.underline == font.underline) {
            painter_.setFont(f->font);
            fonte_ = f.get();
            return;
        }
    }
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    painter_.setFont(f);
    // What each text measured before, once per font: the metrics on the
    // device and the ascent of the font the painter holds.
    const QFont& emUso = painter_.font();
    fontes_.push_back(std::unique_ptr<Fonte>(
        new Fonte{font, f, QFontMetricsF(emUso, device_), QFontMetricsF(emUso).ascent(), {}}));
    fonte_ = fontes_.back().get();
}

double QtPrinter::textWidth(const std::string& s)
{
    const QString t = QString::fromStdString(s);
    if (!fonte_)  // a printer that did not start
        return QFontMetricsF(painter_.font(), device_).horizontalAdvance(t) / unitsPerMm_;
    const auto achada = fonte_->widths.constFind(t);
    if (achada != fonte_->widths.constEnd())
        return *achada;
    const double largura = fonte_->metrics.horizontalAdvance(t) / unitsPerMm_;
    fonte_->widths.insert(t, largura);
    return largura;
}

double QtPrinter::textHeight()
{
    return (fonte_ ? fonte_->metrics : QFontMetricsF(painter_.font(), device_)).height() / unitsPerMm_;
}

void QtPrinter::doBox(double x1, double y1, double x2, double y2, bool filled)
{
    painter_.setPen(drawing_.pen());
    painter_.setBrush(filled ? QBrush(drawing_.color) : Qt::NoBrush);
    painter_.drawRect(QRectF(drawing_.map(x1, y1), drawing_.map(x2, y2)).normalized());
    painter_.setBrush(Qt::NoBrush);
}

void QtPrinter::doPicture(const std::string& path, double x, double y, double w, double h)
{
    const QImage img = figura(QString::fromStdString(path));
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
    if (device_)
        device_->newPage();
    ++page_;
}

void QtPrinter::endDoc()
{
    if (!painter_.isActive())
        return;
    const bool ended = painter_.end();
    if (!file_) {
        if (!ended)
            endFailure_ = "Não foi possível concluir a impressão na impressora \"" + printer_->printerName().toStdString()
                          + "\".";
        return;
    }
    // The whole PDF, or nothing: the temporary file replaces the target only when written.
    const QByteArray& bytes = buffer_->data();
    const bool written =
        ended && file_->write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) &&
        file_->commit();
    if (!written)
        endFailure_ = platform::fTextoFalhaGravacao(pdfPath_.toStdString(),
                                                    ended ? platform::lastFileError() : "o documento não foi concluído");
    file_.reset();
}

void QtPrinter::abortDoc()
{
    if (printer_)
        printer_->abort();
    if (painter_.isActive())
        painter_.end();
    file_.reset();  // the temporary file goes; the target stays as it was
}

} // namespace zarv::ui
