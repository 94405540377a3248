#pragma once
// The report window frmSelecPrintCCC: identification texts, the sheets to
// print and "&Imprimir". The printer comes from the printer dialog; tests
// put a printer of their own (a PDF file) in its place.
#include <QWidget>
#include <functional>
#include <memory>

#include "core/platform/ReportPrinter.h"

namespace zarv::ui {

// Gives the printer of a print command, or null when the user cancelled.
using PrinterSource = std::function<std::unique_ptr<ReportPrinter>(QWidget* parent)>;

// Replaces the printer dialog (an empty source restores it); returns the one before.
PrinterSource setReportPrinterSource(PrinterSource source);

} // namespace zarv::ui
