#pragma once
// Printing a report to a PDF in the window tests: the report window's printer
// becomes a PDF file in a temporary folder while the object lives, and the
// PDF is read back with pdftotext.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "core/report/ImpressaoRelatorio.h"
#include "windows/WindowWalk.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"

namespace zarv::test {

// The text of a PDF as pdftotext lays it out (empty when it does not finish).
inline QString textoPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A word of a PDF where it stands: its sheet (from 1) and its box in
// millimetres from the top-left corner of the sheet, as pdftotext -bbox
// reads it (the box of a text line is its line height).
struct PalavraPdf {
    int folha = 0;
    QString texto;
    double esquerda = 0, topo = 0, direita = 0, base = 0;
};

inline std::vector<PalavraPdf> palavrasPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    if (!p.waitForFinished(20000))
        return {};
    constexpr double kMmPorPonto = 25.4 / 72;
    static const QRegularExpression palavra(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PalavraPdf> out;
    int folha = 0;
    for (const QString& linha : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (linha.contains("<page "))
            ++folha;
        const auto m = palavra.match(linha);
        if (!m.hasMatch())
            continue;
        out.push_back({folha, m.captured(5), m.captured(1).toDouble() * kMmPorPonto,
                       m.captured(2).toDouble() * kMmPorPonto, m.captured(3).toDouble() * kMmPorPonto,
                       m.captured(4).toDouble() * kMmPorPonto});
    }
    return out;
}

// The report window prints to the PDF named here while this object lives.
class ImpressoraPdf {
public:
    explicit ImpressoraPdf(const char* arquivo = "relatorio.pdf") : pdf_(dir_.filePath(arquivo))
    {
        const QString pdf = pdf_;
        ui::setReportPrinterSource(
            [pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(ui::QtPrinter::toPdf(pdf)); });
    }
    ~ImpressoraPdf() { ui::setReportPrinterSource({}); }
    ImpressoraPdf(const ImpressoraPdf&) = delete;
    ImpressoraPdf& operator=(const ImpressoraPdf&) = delete;

    const QString& caminho() const { return pdf_; }

    // After "&Imprimir": the events delivered, the printer dialog back; true
    // when the report window closed and the PDF was written.
    bool impresso()
    {
        esvazia();
        ui::setReportPrinterSource({});
        return janela(report::kFrmSelecPrintCCC) == nullptr && QFile::exists(pdf_);
    }

    // The text of the PDF.
    QString texto() const { return textoPdf(pdf_); }
    // Its words where they stand.
    std::vector<PalavraPdf> palavras() const { return palavrasPdf(pdf_); }

private:
    QTemporaryDir dir_;
    QString pdf_;
};

} // namespace zarv::test
