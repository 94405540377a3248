#pragma once
// What every report sheet shares: the page header and footer, the
// identification block of a first sheet, the six-column table (heads and the
// four row printers) and the material names. They print through the text
// cursor of the report in progress and read the identification texts of the
// report window that started it.
#include <array>
#include <string>
#include <vector>

#include "core/report/PrintCursor.h"

namespace zarv::report {

// The report in progress: the cursor and the texts of the identification
// boxes txtId(0..5) (4: the company, printed in the header).
struct Relatorio {
    PrintCursor& p;
    std::array<std::string, 6> id{};
    bool padraoRodaMotora = true;  // the pattern window shows the driving wheel's pattern
    std::string aviso{};           // what the user must know of a completed print
};

// A value of a table cell: a number (printed through a mask, or as an angle)
// or a text printed unchanged ("-").
struct Valor {
    Valor(double v) : numero(v) {}
    Valor(float v) : numero(v), simples(true) {}
    Valor(int v) : numero(v) {}
    Valor(const char* t) : texto(t), eTexto(true) {}
    Valor(std::string t) : texto(std::move(t)), eTexto(true) {}
    double numero = 0;
    bool simples = false;  // a single-precision value (its text has 7 digits)
    std::string texto;
    bool eTexto = false;
};

// Notation of a row: mode 0 Latin only, 1 Greek then Latin, 2 Latin then
// Greek, any other none. The Greek part is written in "Symbol" codes.
struct Notacao {
    int modo = 0;
    std::string grega;
    std::string latina;
};

// The text of a value: an angle (value mode 1) as degrees, minutes and
// seconds; a number through its mask (an empty mask: general text); a text
// unchanged.
std::string fTextoValor(const Valor& v, int modoValor, const std::string& formato);

// Report title of the current module ("" for a module without one).
std::string fTituloRelatorio();
// Sheet count N of "Folha n de N" for the current module and print mode.
int fTotalFolhas();

void sImprimeCabecalho(Relatorio& r);
void sImprimeRodape(Relatorio& r, int folha);
void sImprimeIdentificacao(Relatorio& r);
// A text the user typed, printed at x on the line and ending it: when it runs
// past `direita` (mm) it is printed in a smaller size that fits (not below 5
// points); the font size is back as before for the lines that follow.
void sImprimeLinhaAjustada(PrintCursor& p, double x, double direita, const std::string& texto);
void sImprimeTitulosColunas(Relatorio& r);

// The "Sumário" heading of a first sheet at (20, y), bold and upright; the
// contents rows after it are italic, below one empty line.
void sImprimeTituloSumario(PrintCursor& p, double y);
// The contents rows of a first sheet: each section number at x 20, its title
// in the next print zone, and the sheet numbers in one column, at the first
// zone to the right of the longest title.
struct LinhaSumario {
    const char* numero;
    const char* titulo;
    std::string folha;
};
void sImprimeSumario(PrintCursor& p, const std::vector<LinhaSumario>& linhas);

void sImprimeLinhaMotora(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                         const std::string& unidade, int modoValor, const Valor& valor, const std::string& formato,
                         int comObs = 0, const Valor& obs = Valor(0));
void sImprimeLinhaMovida(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                         const std::string& unidade, int modoValor, const Valor& valor, const std::string& formato,
                         int comObs = 0, const Valor& obs = Valor(0));
void sImprimeLinhaComum(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                        const std::string& unidade, int modoValor, const Valor& valor, const std::string& formato,
                        int comMao = 0);
void sImprimeLinhaPar(Relatorio& r, const std::string& caracteristica, const Notacao& n, const std::string& unidade,
                      int modoValor, const Valor& valor1, const Valor& valor2, const std::string& formato);
// The caption, notation and unit of a row (the start the row printers share).
void sImprimeInicioLinha(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                         const std::string& unidade);

// The row of the centre-distance tolerance.
void sImprimeTolDistCentros(Relatorio& r);

// Name of a material code 0..13 on paper, by module ("" outside the codes).
std::string fNomeMaterial(int codigo);
// Prints it at the cursor ending the line; a code outside 0..13 prints nothing
// and leaves the line open.
void sPrintMaterial(Relatorio& r, int codigo);

// The materials of both wheels and of the housing (an empty line, then three
// lines: label at x 20, name at x 80). An unset housing prints as cast iron,
// an unset wheel class of "agm", "cgc" and "jdr" as steel; nothing is stored.
void sImprimeMateriais(Relatorio& r);

// Sheets of a report of n table rows, f on the first sheet and c on each
// further one: up to f rows one sheet, every c more (or part of c) one more.
int fContaPaginas(double n, double f, double c);

// The lines of the report summary (frmSumario) of the current module.
std::array<std::string, 7> fSumarioRelatorio();

} // namespace zarv::report
