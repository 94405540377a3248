// The ratio-search and change-gear tables of the gear-train report: the
// first sheet with the data of the search and the first sets, and the
// continuation sheets. The sets are the rows of the result tables as their
// windows show them (sorted as the user left them); a cell is printed as the
// number its text spells, through the column's mask.
#include "core/report/RelatorioJDR.h"

#include <algorithm>

#include "core/machining/ChangeGearState.h"
#include "core/numeric/NumberText.h"
#include "core/numeric/TextTable.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/trains/RatioSearch.h"

namespace zarv::report {

namespace {

constexpr const char* kMascaraZ = "000";
constexpr const char* kMascaraRazao = "0.000000000";

// A number printed as an item: a blank in place of the plus sign, the
// shortest text and a blank after it.
std::string item(double v) { return num::signedText(v) + " "; }
std::string item(float v) { return num::signedText(v) + " "; }

// Kind 3 has two tables, chosen by divisao. Every other kind falls through to gTabelaJDR, even one
// that prints no table, so callers have to check the kind themselves.
const num::TabelaTextos& tabela(int tipo, bool divisao)
{
    if (tipo == 3)
        return divisao ? gTabelas.gTabelaDiv : gTabelas.gTabelaDif;
    return gTabelas.gTabelaJDR;
}

// Rows count from 1, as the item numbers on paper do, and are shifted to the table's count from 0;
// row 1 reads index 0. A row of 0 would wrap to a huge index, so linha must be at least 1. The
// column passes through unchanged.
std::string celula(const num::TabelaTextos& t, int linha, int coluna, const char* mascara)
{
    return num::formatMask(num::fValorCelula(t, static_cast<std::size_t>(linha - 1), static_cast<std::size_t>(coluna)),
                           mascara);
}

// One set of the one-stage table in the block starting at x0 (20 or 110).
void linhaUmEstagio(PrintCursor& p, const num::TabelaTextos& t, int linha, double x0, bool terminaLinha)
{
    // The offsets 0, 10, 20, 30 and 55 are the same as in cabecasUmEstagio; change both together
    // or the columns no longer stand under their heads.
    p.printAt(x0, item(static_cast<double>(linha)));
    p.printAt(x0 + 10, celula(t, linha, 1, kMascaraZ));
    p.printAt(x0 + 20, celula(t, linha, 2, kMascaraZ));
    p.printAt(x0 + 30, celula(t, linha, 3, kMascaraRazao));
    // The last cell ends the line only when terminaLinha is set. The left block leaves the line
    // open when a right block follows, so both sets share one printed line.
    const std::string erro = celula(t, linha, 4, kMascaraRazao);
    if (terminaLinha)
        p.printLineAt(x0 + 55, erro);
    else
        p.printAt(x0 + 55, erro);
}

void cabecasUmEstagio(PrintCursor& p, double x0, bool terminaLinha)
{
    p.printAt(x0, "Ítem");
    p.printAt(x0 + 10, "z1");
    p.printAt(x0 + 20, "z2");
    p.printAt(x0 + 30, "z1/z2");
    if (terminaLinha)
        p.printLineAt(x0 + 55, "Erro de u");
    else
        p.printAt(x0 + 55, "Erro de u");
}

// One set of the two-stage and change-gear tables.
void linhaDoisEstagios(PrintCursor& p, const num::TabelaTextos& t, int linha)
{
    // The x positions repeat those of cabecasDoisEstagios and have to stay equal to them. The last
    // cell ends the line, as this table has a single block.
    p.printAt(20, item(static_cast<double>(linha)));
    p.printAt(30, celula(t, linha, 1, kMascaraZ));
    p.printAt(40, celula(t, linha, 2, kMascaraZ));
    p.printAt(50, celula(t, linha, 3, kMascaraZ));
    p.printAt(60, celula(t, linha, 4, kMascaraZ));
    p.printAt(70, celula(t, linha, 5, kMascaraRazao));
    p.printLineAt(95, celula(t, linha, 6, kMascaraRazao));
}

void cabecasDoisEstagios(PrintCursor& p)
{
    p.printAt(20, "Ítem");
    p.printAt(30, "z1");
    p.printAt(40, "z2");
    p.printAt(50, "z3");
    p.printAt(60, "z4");
    p.printAt(70, "z1/z2xz3/z4");
    p.printLineAt(95, "Erro de u");
}

// The heading of a set table (underlined, upright), an empty line, then the
// rows in italic.
template <typename Cabecas>
void cabecalhoTabela(PrintCursor& p, Cabecas cabecas)
{
    // The underline covers only what the callback prints. The callback must end its own line,
    // because the printLine after it is meant to give the empty line between heads and rows.
    p.setUnderline(true);
    p.setItalic(false);
    cabecas();
    p.printLine();
    p.setUnderline(false);
    p.setItalic(true);
}

void rotulo(PrintCursor& p, const std::string& texto, const std::string& valor)
{
    p.printAt(20, texto);
    p.printLineAt(110, valor);
}

// "Condições:" of the two-stage search and of the differential: a sum, or
// the universal sign in the Symbol font for no condition.
void linhaCondicoes(PrintCursor& p, const char* rotuloTexto, int16_t z12, int16_t z34, const std::string& semCondicao)
{
    // A sum of 0 means no condition. The font goes to Symbol for that one sign and back to Arial
    // at once, otherwise the text that follows would come out in Greek letters.
    auto soma = [&](const char* nome, int16_t v) {
        p.print(nome);
        if (v != 0) {
            p.print(item(static_cast<double>(v)));
        } else {
            p.setFontName("Symbol");
            p.print(semCondicao);
            p.setFontName("Arial");
        }
    };
    p.printAt(20, rotuloTexto);
    // The pieces inside soma are printed from the current position, so x is set before each call
    // instead of being passed along.
    p.setX(110);
    soma("z1+z2 = ", z12);
    p.printAt(135, "e");
    p.setX(140);
    soma("z3+z4 = ", z34);
    p.printLine();
}

void linhaRigor(PrintCursor& p, uint8_t rigor)
{
    p.printAt(20, "Rigor de precisão:");
    p.printAt(110, num::formatMask(rigor, "0 "));
    // The rigor is printed as its number and, in brackets, as the error limit fErroAdmissivel
    // gives for it, so the limit on paper follows the search module's own rule.
    p.print("   ( Erro < ");
    p.print(item(trains::fErroAdmissivel(rigor)));
    p.printLine("mm )");
}

// The data lines every ratio search shares (lines 3 to 5).
void dadosPesquisa(PrintCursor& p)
{
    const auto& j = gDadosJogo;
    rotulo(p, "Relação de transmissão (u):", num::formatMask(j.gRelacaoJDR, "#0.000000000"));
    // The text " a" has no blank after it because item puts one in place of the plus sign: 20 and
    // 80 print as "de  20  a 80  inclusive".
    rotulo(p, "Intervalo de rodas (número de dentes) disponíveis:",
           "de " + item(gGeo.gNumDentes1) + " a" + item(gGeo.gNumDentes2) + " inclusive");
    linhaRigor(p, j.gRigorPrecisao);
}

// The title takes the bold set in sImprimeTabelaJDR before the body is chosen. Bold is turned off
// afterwards, so the data lines come out in plain italic.
void titulo(PrintCursor& p, const std::string& texto)
{
    p.printLineAt(20, texto);
    p.printLine();
    p.setBold(false);
    p.setItalic(true);
}

void corpoUmEstagio(PrintCursor& p)
{
    const auto& t = gTabelas.gTabelaJDR;
    const int n = static_cast<int>(t.size());
    titulo(p, "Um estágio - Função da relação de transmissão");
    dadosPesquisa(p);
    p.printLine();
    p.printLine();
    cabecalhoTabela(p, [&] {
        // The right block gets its heads only when set 43 exists, the first one that no longer
        // fits in the left block.
        const bool direita = n >= 43;
        cabecasUmEstagio(p, 20, !direita);
        if (direita)
            cabecasUmEstagio(p, 110, true);
    });
    for (int i = 1; i <= 42; ++i) {
        const bool esquerda = i <= n, direita = i + 42 <= n;
        if (esquerda)
            linhaUmEstagio(p, t, i, 20, !direita);
        if (direita)
            linhaUmEstagio(p, t, i + 42, 110, true);
        if (!esquerda && !direita)
            p.printLine();
    }
}

void corpoDoisEstagios(PrintCursor& p)
{
    const auto& j = gDadosJogo;
    const auto& t = gTabelas.gTabelaJDR;
    titulo(p, "Dois estágios - Função da relação de transmissão");
    dadosPesquisa(p);
    linhaCondicoes(p, "Condições:", j.gCondZ12, j.gCondZ34, "\"");
    p.printLine();
    cabecalhoTabela(p, [&] { cabecasDoisEstagios(p); });
    // Sets after the 42nd are left to the continuation sheets, which start at 43 through
    // fCapacidadeTabela.
    for (int i = 1; i <= 42 && i <= static_cast<int>(t.size()); ++i)
        linhaDoisEstagios(p, t, i);
}

// The three value rows of the change gears (number of teeth, module, helix).
void linhasPecaDivisao(Relatorio& r)
{
    const auto& g = gGeo;
    const Notacao beta{1, "b ", ""};
    sImprimeLinhaMotora(r, "Número de dentes", {0, "", "z"}, "qtd", 0, g.gNumDentes1, "###");
    sImprimeLinhaMotora(r, "Módulo normal", {0, "", "m"}, "mm", 0, g.gModuloNormal, "###.000");
    // This row is put together by hand because the helix angle and its hand go into two separate
    // columns. A direction of 0 prints as right-handed and any other value as left-handed.
    sImprimeInicioLinha(r, "Ângulo de hélice sobre d", beta, "gms");
    r.p.printAt(120, fTextoValor(g.gAnguloHelice, 1, ""));
    r.p.printLineAt(141, g.gDirecaoHelice == 0 ? "à direita" : "à esquerda");
}

void linhasPecaDiferencial(Relatorio& r)
{
    const auto& g = gGeo;
    sImprimeLinhaMotora(r, "Número de dentes", {0, "", "z"}, "qtd", 0, g.gNumDentes1, "###");
    sImprimeLinhaComum(r, "Módulo normal", {0, "", "mn"}, "mm", 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", {1, "b ", ""}, "gms", 1, g.gAnguloHelice, "", 1);
}

// The opening rows of a change-gear set (division or differential): title,
// machine code, the set's constant and the range of wheels available.
void inicioVariador(PrintCursor& p, const char* conjunto, const char* textoConstante, double constante,
                    const char* textoRodas, int16_t zMin, int16_t zMax)
{
    // Shared by both change-gear sets. It starts with titulo, so it has to be the first thing
    // printed in the body.
    titulo(p, std::string("Dois estágios - Variadores com engrenagens substituíveis - ") + conjunto);
    rotulo(p, "Código da máquina:", gDadosJogo.gCodMaquina);
    rotulo(p, textoConstante, num::formatMask(constante, "##0.000000000"));
    rotulo(p, textoRodas,
           "de " + item(static_cast<double>(zMin)) + " a" + item(static_cast<double>(zMax)) + " inclusive");
}

void corpoDivisao(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& j = gDadosJogo;
    const auto& tr = gTrocaRodas;
    inicioVariador(p, "Divisão", "Constanste de divisão:", j.gCteDivisao, "Jogo de rodas (número de dentes) disponíveis:",
                   j.gZMinDiv, j.gZMaxDiv);
    p.printAt(20, "Restrições de montagem (limites máximos):");
    // Here a limit of 0 prints as "N/E", in the current font, unlike linhaCondicoes, which
    // switches to Symbol for the same case.
    p.printAt(110, "z1+z2 = " + (j.gZ12Div != 0 ? item(static_cast<double>(j.gZ12Div)) : std::string("N/E")));
    p.printAt(135, "e");
    p.printLineAt(140, "z3+z4 = " + (j.gZ34Div != 0 ? item(static_cast<double>(j.gZ34Div)) : std::string("N/E")));
    rotulo(p, "Relação de transmissão ideal (u):", num::formatMask(tr.gUIdealDiv, "#0.000000000"));
    // The division set prints a fixed rigor; gRigorPrecisao is used by the differential set and by
    // the ratio searches.
    rotulo(p, "Rigor de precisão:", "9 (Erro menor que 0,000000001)");
    rotulo(p, "Número de entradas da ferramenta:",
           num::formatMask(gPerfilRef.gEntradasFerramenta, "0") + " " + tr.gSentidoHeliceFerr);
    rotulo(p, "Avanço axial (mm/rot):", num::formatMask(tr.gFatorCasoJDR, "0.00"));
    rotulo(p, "Sistema de corte:", j.gSistemaCorte == 1 ? "Climb" : "Convencional");
    rotulo(p, "Primalidade do número de dentes:", j.gTextoPrimo);
    const bool disponivel = j.gPrimoDisponivel == 1;
    rotulo(p, "Apoio do diferencial:", disponivel ? "Desnecessário" : "Necessário");
    // The text for a needed intermediate gear takes two lines, the second set under the value
    // column at 110. This branch therefore pushes the table one line further down.
    if (disponivel) {
        rotulo(p, "Engrenagem intermediária:", "Desnecessário");
    } else {
        rotulo(p, "Engrenagem intermediária:", "Pode ser necessária dependendo");
        p.printLineAt(110, "da cinemática da máquina");
    }
    sImprimeTitulosColunas(r);
    linhasPecaDivisao(r);
    p.printLine();
    p.printLine();
    p.printLine();
    cabecalhoTabela(p, [&] { cabecasDoisEstagios(p); });
    const auto& t = gTabelas.gTabelaDiv;
    // The data above takes more lines than in the other tables, so only 28 sets fit here. The
    // limit has to equal the first value fCapacidadeTabela gives for the division table.
    for (int i = 1; i <= 28 && i <= static_cast<int>(t.size()); ++i)
        linhaDoisEstagios(p, t, i);
}

void corpoDiferencial(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& j = gDadosJogo;
    const auto& tr = gTrocaRodas;
    inicioVariador(p, "Diferencial", "Constanste do diferencial:", j.gCteDiferencial,
                   "Intervalo de rodas (número de dentes) disponíveis:", j.gZMinDif, j.gZMaxDif);
    linhaCondicoes(p, "Condições:", j.gZ12Dif, j.gZ34Dif, "\" ");
    rotulo(p, "Relação de transmissão ideal:", num::formatMask(tr.gUIdealDif, "#0.000000000"));
    linhaRigor(p, j.gRigorPrecisao);
    rotulo(p, "Número de entradas da ferramenta:", num::formatMask(gPerfilRef.gEntradasFerramenta, "0"));
    sImprimeTitulosColunas(r);
    linhasPecaDiferencial(r);
    p.printLine();
    cabecalhoTabela(p, [&] { cabecasDoisEstagios(p); });
    const auto& t = gTabelas.gTabelaDif;
    // The limit of 34 is tied in the same way to the differential entry of fCapacidadeTabela.
    for (int i = 1; i <= 34 && i <= static_cast<int>(t.size()); ++i)
        linhaDoisEstagios(p, t, i);
}

// The sets of continuation sheet k (0 for sheet 2).
void continuacao(PrintCursor& p, int tipo, bool divisao, int k)
{
    const auto& t = tabela(tipo, divisao);
    const int n = static_cast<int>(t.size());
    if (tipo == 0) {
        // The first sheet holds 84 sets and each continuation sheet 110. For k = 0 the left block
        // runs from 85 to 139 and the right one from 140 to 194; k = 1 starts at 195.
        const int primeira = 110 * k + 85;
        cabecalhoTabela(p, [&] {
            const bool direita = primeira + 55 <= n;
            cabecasUmEstagio(p, 20, !direita);
            if (direita)
                cabecasUmEstagio(p, 110, true);
        });
        for (int linha = primeira; linha <= primeira + 54; ++linha) {
            const bool esquerda = linha <= n, direita = linha + 55 <= n;
            if (esquerda)
                linhaUmEstagio(p, t, linha, 20, !direita);
            if (direita)
                linhaUmEstagio(p, t, linha + 55, 110, true);
            if (!esquerda && !direita)
                p.printLine();
        }
        return;
    }
    cabecalhoTabela(p, [&] { cabecasDoisEstagios(p); });
    // Starts right after the sets already printed. For the division table sheet 2 (k = 0) begins
    // at 29 and ends at 83, and sheet 3 (k = 1) begins at 55 + 28 + 1 = 84.
    const int primeira = 55 * k + fCapacidadeTabela(tipo, divisao).primeira + 1;
    for (int linha = primeira; linha <= primeira + 54 && linha <= n; ++linha)
        linhaDoisEstagios(p, t, linha);
}

bool tipoTabela(int tipo) { return tipo == 0 || tipo == 1 || tipo == 3; }

} // namespace

// These capacities mirror the loop limits of the bodies and of continuacao; if they drift apart,
// sets are skipped or printed twice. Example: 200 sets of kind 0 fill 84 + 110 and leave 6 for a
// third sheet. Other kinds give 0 for both values, so check the kind before dividing by one of
// them.
CapacidadeTabela fCapacidadeTabela(int tipo, bool divisao)
{
    switch (tipo) {
    case 0: return {84, 110};
    case 1: return {42, 55};
    case 3: return divisao ? CapacidadeTabela{28, 55} : CapacidadeTabela{34, 55};
    default: return {};
    }
}

int fLinhasTabelaJDR(int tipo, bool divisao) { return static_cast<int>(tabela(tipo, divisao).size()); }

void sImprimeTabelaJDR(Relatorio& r, bool divisao)
{
    PrintCursor& p = r.p;
    const int tipo = gDadosJogo.gTipoTrem;
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    p.line(20, 58, 180, 58);
    // Sets the position to the end of the rule just drawn, so that the next printLine steps down
    // from the rule; setX then returns to the left margin for the body.
    p.moveTo(180, 58);
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.setX(20);
    switch (tipo) {
    case 0: corpoUmEstagio(p); break;
    case 1: corpoDoisEstagios(p); break;
    case 3:
        if (divisao)
            corpoDivisao(r);
        else
            corpoDiferencial(r);
        break;
    default: break;
    }
    sImprimeRodape(r, 1);
    p.newPage();
    // The check is needed because sImprimeContinuacaoJDR prints a sheet before it looks at
    // gUltimaPagina; without it a one-sheet report would get a second sheet.
    if (gEstado.gUltimaPagina >= 2) {
        uint8_t folha = 0;
        sImprimeContinuacaoJDR(r, folha, divisao);
    }
}

void sImprimeContinuacaoJDR(Relatorio& r, uint8_t& folha, bool divisao)
{
    PrintCursor& p = r.p;
    const int tipo = gDadosJogo.gTipoTrem;
    if (!tipoTabela(tipo))
        return;
    // The counter is a byte and the last sheet at most 255: the loop ends.
    for (;;) {
        sImprimeCabecalho(r);
        // The table goes on from the header's rule (as the drawn rule leaves
        // the position): one empty line under it, then "Continuação...".
        p.moveTo(180, 30);
        // The sheet before ended in italic rows, so font size and styles are set anew for each
        // sheet.
        p.setFontSize(10);
        p.setUnderline(false);
        p.setItalic(false);
        p.printLine();
        p.printLineAt(20, "Continuação...");
        p.printLine();
        // The counter doubles as the sheet index k: 0 is sheet 2, which is why the footer adds 2.
        continuacao(p, tipo, divisao, folha);
        sImprimeRodape(r, folha + 2);
        // With gUltimaPagina = 4 the counter runs through 0, 1 and 2 and prints sheets 2, 3 and 4.
        // The sum is done in int, so it cannot wrap as the byte would. The counter is not raised
        // after the last sheet, so the caller gets back the value of the sheet printed last.
        if (folha + 2 >= gEstado.gUltimaPagina || folha >= 253) {
            p.newPage();
            return;
        }
        ++folha;
        p.newPage();
    }
}

} // namespace zarv::report
