// The one-sheet report of a stepped speed variator: identification, the
// speeds of the solution last clicked, its gear pairs and the picture of the
// arrangement network. It ends the document itself.
#include "core/report/RelatorioJDR.h"

#include <array>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/state/SolucaoVariador.h"
#include "core/trains/VariatorSearch.h"

namespace zarv::report {

namespace {

// Today's local date as dd/mm/yyyy. The tm fields count months from 0 and years from 1900, so
// tm_mon 0 prints as 01 and tm_year 100 as 2000.
std::string hoje()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[40];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return b;
}

std::string item(double v) { return num::signedText(v) + " "; }

// Table cells are stored as text, so the number is parsed back before the mask is applied. A
// result that is not finite prints as zero in that mask.
std::string celula(const std::string& texto, const char* mascara)
{
    const double v = num::parseNumber(texto);
    return num::formatMask(std::isfinite(v) ? v : 0.0, mascara);
}

} // namespace

// Joins the digits of the variator type to a letter for the network: type 8 with network 5 gives
// "232f.jpg". An empty result means there is no picture, and the caller then draws none.
std::string fFiguraRedeVariador(int tipo, int rede)
{
    auto letra = [rede](const char* letras) -> std::string {
        const std::string l = letras;
        // The range test comes before the indexing and keeps it in bounds. A '-' in the list holds
        // the place of a network without a picture: type 8 with network 4 reads '-' from "abcd-f"
        // and gives an empty name.
        if (rede < 0 || rede >= static_cast<int>(l.size()) || l[static_cast<size_t>(rede)] == '-')
            return "";
        return std::string(1, l[static_cast<size_t>(rede)]);
    };
    std::string base, sufixo;
    switch (tipo) {
    case 0: return "12a.jpg";
    case 1: return "13a.jpg";
    // The two-network types take "a" for network 0 and "b" for any other value.
    case 2: base = "22"; sufixo = rede == 0 ? "a" : "b"; break;
    case 3: base = "23"; sufixo = rede == 0 ? "a" : "b"; break;
    case 4: base = "32"; sufixo = rede == 0 ? "a" : "b"; break;
    case 5: base = "222"; sufixo = letra("abcdef"); break;
    case 6: base = "33"; sufixo = rede == 0 ? "a" : "b"; break;
    case 7: base = "223"; sufixo = letra("abcdef"); break;
    case 8: base = "232"; sufixo = letra("abcd-f"); break;
    case 9: base = "322"; sufixo = letra("a-cdef"); break;
    default: return "";
    }
    return sufixo.empty() ? "" : base + sufixo + ".jpg";
}

// The first section flows down from the identification block, while the second and third are
// placed by moveTo. The number of speeds therefore does not shift the pair table, nor the number
// of pairs the picture.
void sImprimeVariador(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& j = gDadosJogo;
    sImprimeCabecalho(r);
    // The rules stand above the three sections; a change to one of these heights goes together
    // with the section's moveTo below.
    for (double y : {62.0, 136.0, 190.0}) p.line(20, y, 180, y);
    p.setFontSize(10);
    p.moveTo(20, 35);
    p.setItalic(true);
    const std::pair<const char*, std::string> ident[] = {{"Identificação do variador:", r.id[0]},
                                                         {"Identificação complementar:", r.id[1]},
                                                         {"Aplicação:", r.id[2]},
                                                         {"Nome do responsável:", r.id[3]},
                                                         {"Data:", hoje()}};
    for (const auto& [rotulo, texto] : ident) {
        p.printAt(20, rotulo);
        // Shrinks a long text to the 70 mm between x 110 and 180 and ends the line.
        sImprimeLinhaAjustada(p, 110, 180, texto);
    }

    // 1. The speeds of the solution.
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printLine();
    p.printLine();
    p.printLineAt(20, "1. Características do variador " + j.gTituloVariadorAux);
    p.printLine();
    p.setBold(false);
    p.setUnderline(true);
    p.setItalic(false);
    p.printAt(20, "n");
    p.printAt(40, "RPM");
    p.printAt(60, "Escalon");
    p.printLineAt(80, "Rede");
    p.printLine();
    p.setUnderline(false);
    p.setItalic(true);
    const auto& rotacoes = gSolVariador.gRotacoesVariador;
    for (size_t i = 0; i < rotacoes.size(); ++i) {
        const auto& l = rotacoes[i];
        p.printAt(20, celula(l[0], "00"));
        p.printAt(40, celula(l[1], "#0000"));
        // The first speed shows a dash in this column, whatever its cell holds.
        p.printAt(60, i == 0 ? std::string("-") : celula(l[2], "0.00"));
        p.printLineAt(80, l[3]);
    }

    // 2. The gear pairs.
    p.setItalic(false);
    p.moveTo(20, 142);
    p.setBold(true);
    p.printLine("2. Jogo de rodas");
    p.printLine();
    p.setBold(false);
    p.setUnderline(true);
    p.setItalic(false);
    const std::pair<double, const char*> cabecas[] = {{20, "Par"},      {40, "z Motora"}, {60, "z Movida"},
                                                      {80, "x Motora"}, {100, "x Movida"}, {120, "u"}};
    for (const auto& [x, c] : cabecas) p.printAt(x, c);
    p.printLineAt(140, "VB");
    p.printLine();
    p.setUnderline(false);
    p.setItalic(true);
    // The row count follows from the variator type and not from the stored solution, so the table
    // keeps its length when the solution holds fewer pairs.
    const int pares = trains::fNumeroPares(j.gTipoVariador);
    for (int i = 1; i <= pares; ++i) {
        // A new object on each pass: a pair beyond the end of gParesSolucao prints the defaults of
        // ParVariador and not the previous row's values. Pairs count from 1, the vector from 0.
        ParVariador par;
        if (static_cast<size_t>(i) <= gSolVariador.gParesSolucao.size())
            par = gSolVariador.gParesSolucao[static_cast<size_t>(i - 1)];
        p.printAt(20, item(i));
        p.printAt(40, num::formatMask(par.zT, "#00"));
        p.printAt(60, num::formatMask(par.zV, "#00"));
        p.printAt(80, num::formatMask(par.xT, "0.000"));
        p.printAt(100, num::formatMask(par.xV, "0.000"));
        p.printAt(120, num::formatMask(par.u, "0.000"));
        static const char* const kGrupos[4] = {"", "1º", "2º", "3º"};
        const int grupo = trains::fGrupoDoPar(j.gTipoVariador, i);
        // A group outside 1..3 falls back to entry 0, the empty text, which also keeps the index
        // inside the table.
        p.printLineAt(140, kGrupos[grupo >= 1 && grupo <= 3 ? grupo : 0]);
    }

    // 3. The arrangement network.
    p.setItalic(false);
    p.moveTo(20, 197);
    p.setBold(true);
    p.printLine("3. Rede de arranjo " + j.gTituloVariador + ", configuração " + j.gEsquemaVariador);
    p.printLine();
    p.setBold(false);
    const std::string figura = fFiguraRedeVariador(j.gTipoVariador, j.gRedeVariador);
    if (!figura.empty())
        p.picture(platform::joinPath(gPastas.gPastaImagens, figura), 17, 208);
    sImprimeRodape(r, 1);
    // Comes last, after the footer, because nothing more can be printed once the document is
    // ended.
    p.endDoc();
}

} // namespace zarv::report
