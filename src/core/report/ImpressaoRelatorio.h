#pragma once
// The print command of the report window: the identification texts kept in
// "ArqIdentCCC.txt", and the run of the sheet procedures of the current
// module's report, in sheet order, for the sheets the user ticked.
#include <array>
#include <string>

#include "core/platform/ReportPrinter.h"

namespace zarv::report {

inline constexpr const char* kFrmSelecPrintCCC = "frmSelecPrintCCC";
inline constexpr const char* kArqIdent = "ArqIdentCCC.txt";

// The six identification texts (line n of the file into element n - 1); a
// missing or short file gives empty texts.
std::array<std::string, 6> fLeIdentificacao();
// Opening of the report window: the texts of the file become gIdentificacao
// (what the page header prints) and are returned for the boxes.
std::array<std::string, 6> sCarregaIdentificacao();
// Writes them atomically into gIdentificacao and the file; false when the
// file cannot be written.
bool sGravaIdentificacao(const std::array<std::string, 6>& textos);
// After sGravaIdentificacao failed: the message that names the file, the
// system's reason and that nothing was printed.
std::string fTextoFalhaIdentificacao();

struct PedidoImpressao {
    std::array<std::string, 6> id{};                                 // txtId(0..5)
    std::array<bool, 7> folhas{true, true, true, true, true, true, true};  // chkSelecPag(0..6)
    std::string ultimaPagina = "1";                                  // txtUltimaPg
    bool divisao = true;  // optPrint: the change gears' division table (else the differential one)
    bool padraoRodaMotora = true;  // the pattern window shows the driving wheel
    bool imprimeX = true;          // chkImprimeX: the centre distance's suggested shifts
};

struct ResultadoImpressao {
    bool ok = true;
    std::string mensagem;  // what failed, for the user
    int folhas = 0;        // sheets printed
    std::string aviso;     // printed, but something the user must know (a chart reduced or left out)
};

// Prints the report of the current module on the printer and ends the
// document (a document without any sheet is dropped, not sent). A failure
// while a sheet prints drops the whole job and says what failed; a document
// the printer could not finish (a PDF not written whole) is a failure that
// names the file and the reason. The print
// modes (pattern, diagram) are read from gEstado; a completed print clears
// both, a failed one leaves them for the next print.
ResultadoImpressao sImprimeRelatorio(ReportPrinter& impressora, const PedidoImpressao& pedido);

// The report window closed without printing: the pattern window's print
// request ends, so the next Print prints the module's report.
void sRetiraPedidoPadrao();

} // namespace zarv::report
