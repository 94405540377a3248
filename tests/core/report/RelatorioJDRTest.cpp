// The gear-train reports on the recording printer, through the print
// command: the ratio and change-gear tables with their continuation sheets
// and page counts, the epicyclic sheet 2 and the rack-and-pinion sheet 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/machining/ChangeGearState.h"
#include "core/numeric/TextTable.h"
#include "core/platform/Files.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/JanelaRelatorio.h"
#include "core/report/RelatorioJDR.h"
#include "core/state/ProgramState.h"
#include "core/state/SolucaoVariador.h"
#include "core/state/TabelasJogoRodas.h"
#include "EstadoSnapshot.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

// Prints gear-train reports onto a recording printer and checks the texts, row by row, against
// hand-set program state. The tests fill global state and result tables, run the print command or
// one of its parts, then cut the recorder's log into sheets of positioned texts, which the small
// finders here search by content, column and height. Kind of train, table size and requested last
// page decide the sheets expected, so most expected values follow from row counts. State is global
// and shared between the calls, so it must be reset or set again before a print that depends on
// it.
struct TextoRelatorioJDR {
    double x = 0, y = 0;
    std::string s;
};

// The texts of each printed sheet, in order (a sheet begins after "newpage").
std::vector<std::vector<TextoRelatorioJDR>> folhasRelatorioJDR(const test::RecordingPrinter& p)
{
    // Starts with one empty sheet, so the result has an element 0 even for an empty log, and a log
    // with n "newpage" entries gives n + 1 sheets.
    std::vector<std::vector<TextoRelatorioJDR>> out(1);
    for (const auto& l : p.log) {
        if (l == "newpage") {
            out.emplace_back();
            continue;
        }
        // A prefix test: rfind with position 0 can match only at the start, so lines, pictures and
        // other log entries are passed over.
        if (l.rfind("text ", 0) != 0)
            continue;
        TextoRelatorioJDR t;
        char aspas = 0;
        int n = 0;
        // The %c takes the opening quote and %n then holds the offset of the first character of
        // the text. No blank follows %c in the format, so leading spaces of the text survive: a
        // cell printed as " 1 " stays different from "1".
        std::sscanf(l.c_str(), "text %lf %lf %c%n", &t.x, &t.y, &aspas, &n);
        // The length leaves out the closing quote, the last character of the entry. Quotes inside
        // the text are kept, as in 00°00'00", because only the outer pair is cut by position.
        t.s = l.substr(static_cast<size_t>(n), l.size() - static_cast<size_t>(n) - 1);
        out.back().push_back(t);
    }
    return out;
}

// Drops the positions and keeps the print order; the tests take back() of the result to check that
// the footer is the last text of a sheet.
std::vector<std::string> textosRelatorioJDR(const std::vector<TextoRelatorioJDR>& folha)
{
    std::vector<std::string> out;
    for (const auto& t : folha) out.push_back(t.s);
    return out;
}

// Compares whole texts, padding included: " 85 " is a row number of the tables and does not match
// "085" or "85".
bool contemRelatorioJDR(const std::vector<TextoRelatorioJDR>& folha, const std::string& s)
{
    return std::any_of(folha.begin(), folha.end(), [&](const TextoRelatorioJDR& t) { return t.s == s; });
}

// Counts whole-text matches; the tests use it to tell one block of column heads from two, since
// each block prints its own "Ítem".
size_t contaRelatorioJDR(const std::vector<TextoRelatorioJDR>& folha, const std::string& s)
{
    return static_cast<size_t>(std::count_if(folha.begin(), folha.end(), [&](const TextoRelatorioJDR& t) { return t.s == s; }));
}

// The texts on the line of the first text equal to `inicio` (from `x`).
std::vector<std::string> linhaRelatorioJDR(const std::vector<TextoRelatorioJDR>& folha, const std::string& inicio, double x = 20)
{
    std::vector<std::string> out;
    // The column is part of the search because the same text can stand elsewhere on the sheet. The
    // default of 20 is the left edge of the rows; the tolerance of 0.01 absorbs the rounding of
    // positions written as decimal text.
    const auto a = std::find_if(folha.begin(), folha.end(),
                                [&](const TextoRelatorioJDR& t) { return t.s == inicio && std::abs(t.x - x) < 0.01; });
    // A caption that is not found gives an empty row, so a comparison with the expected cells
    // fails with a readable difference.
    if (a == folha.end())
        return out;
    // Collects by height alone, in print order, so a row of a sheet with two blocks side by side
    // returns the cells of both: ten for the one-stage table instead of five.
    for (const auto& t : folha)
        if (std::abs(t.y - a->y) < 0.01)
            out.push_back(t.s);
    return out;
}

using LinhaRelatorioJDR = std::vector<std::string>;

// A one-stage table of n sets: z1 = 20 + i % 50, z2 = 30 + i, ratio and error.
num::TabelaTextos tabelaUmEstagio(int n)
{
    // Row 1 is 1, 21, 31, 0.500000000, 0.000001001. The error cell carries the row number in its
    // last digits, which shows whether a printed row comes from the right table row; it keeps nine
    // decimals while 1000 + i has four digits.
    num::TabelaTextos t;
    for (int i = 1; i <= n; ++i)
        t.push_back({std::to_string(i), std::to_string(20 + i % 50), std::to_string(30 + i), "0.500000000",
                     "0.00000" + std::to_string(1000 + i)});
    return t;
}

// The seven-cell rows of the two-stage tables: number, four tooth numbers, ratio and error. Only
// the number and the second tooth number, 30 + i, change from row to row. The change-gear tables
// use the same shape.
num::TabelaTextos tabelaDoisEstagios(int n)
{
    num::TabelaTextos t;
    for (int i = 1; i <= n; ++i)
        t.push_back({std::to_string(i), "20", std::to_string(30 + i), "25", "40", "1.234567890", "0.000000001"});
    return t;
}

// Fixture for the report tests: a reset program state with the values of a one-stage report, and a
// print helper whose output stays in `pr` until the next print.
class RelatorioJDR : public ::testing::Test {
protected:
    // Also called by hand inside a test to start each case afresh. That second call resets the
    // state but builds no new `env` or `pr`, which are constructed once per test, before the first
    // SetUp.
    void SetUp() override
    {
        resetProgramState();
        gModulo = "jdr";
        // These values reappear in the texts expected from the one-stage sheet: ratio
        // "0.500000000", wheels from 20 to 80, and precision 5 printed as an error below 1E-05.
        gDadosJogo.gRelacaoJDR = 0.5;
        gGeo.gNumDentes1 = 20;
        gGeo.gNumDentes2 = 80;
        gDadosJogo.gRigorPrecisao = 5;
    }

    // Prints through the command and returns its result. `ultima` is the text of the last-page
    // box, not a number, so limits and unreadable input can be tried too; `divisao` picks the
    // division or the differential table for kind 3.
    ResultadoImpressao imprime(const std::string& ultima = "1", bool divisao = true)
    {
        // A fresh recorder for each print; otherwise the sheets of the previous one would stand in
        // front and index 0 would show the old report.
        pr = {};
        PedidoImpressao pedido;
        pedido.id = {"Pinhão", "Coroa", "Redutor", "Eng.", "Empresa", "Planeta"};
        pedido.ultimaPagina = ultima;
        pedido.divisao = divisao;
        return test::semMudarEstado("jdr kind " + std::to_string(gDadosJogo.gTipoTrem),
                                    [&] { return sImprimeRelatorio(pr, pedido); });
    }

    test::TestEnvironment env;
    test::RecordingPrinter pr;
};

} // namespace

// The sheet count of a table counts its rows: the rows of the first sheet
// make one sheet, every further sheet's rows (or part of them) one more; a
// table that fills its sheets exactly has no empty sheet after them.
TEST_F(RelatorioJDR, PageCountsCountTheResultRows)
{
    // Each group sits on both sides of a sheet boundary. Kind 0 holds 84 rows on sheet 1 and 110
    // on each further one, so 84 + 110 = 194 rows still make two sheets and 195 make three. Kind 1
    // holds 42 and then 55 (42, 97); kind 3 starts with 28 for the division or 34 for the
    // differential, then 55 (83 and 89). No rows at all still make one sheet.
    struct Caso {
        int tipo;
        bool divisao;
        int linhas;
        int paginas;
    } casos[] = {
        {0, true, 0, 1},   {0, true, 84, 1},  {0, true, 85, 2},  {0, true, 194, 2}, {0, true, 195, 3},
        {1, true, 0, 1},   {1, true, 42, 1},  {1, true, 43, 2},  {1, true, 97, 2},  {1, true, 98, 3},
        {3, true, 28, 1},  {3, true, 29, 2},  {3, true, 83, 2},  {3, true, 84, 3},  {3, false, 34, 1},
        {3, false, 35, 2}, {3, false, 89, 2}, {3, false, 90, 3}, {3, false, 0, 1},
    };
    for (const Caso& c : casos) {
        // Each case needs a cleared state, because rows left in a table by the previous case could
        // enter the count.
        SetUp();
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.tipo);
        // A reference, so the assignment that follows fills the global table itself. Only kind 3
        // has separate tables for division and differential; the other two kinds here share one.
        auto& t = c.tipo == 3 ? (c.divisao ? gTabelas.gTabelaDiv : gTabelas.gTabelaDif) : gTabelas.gTabelaJDR;
        t = c.tipo == 0 ? tabelaUmEstagio(c.linhas) : tabelaDoisEstagios(c.linhas);
        // Runs once the table is filled and before the page count and its caption are read; a
        // count taken earlier would describe the old rows.
        sContaPaginasJDR();
        EXPECT_EQ(fPaginasJDR(c.divisao), c.paginas) << c.tipo << " " << c.linhas;
        EXPECT_EQ(fTextoNumPaginas(c.divisao), "O relatório completo contém " + std::to_string(c.paginas) + " páginas");
        // Asking for every sheet prints exactly that many, the last one full.
        const ResultadoImpressao res = imprime("255", c.divisao);
        // Has to stop the test on failure: the index folhas - 1 used further on is only valid when
        // at least one sheet was printed.
        ASSERT_TRUE(res.ok) << res.mensagem;
        EXPECT_EQ(res.folhas, c.paginas) << c.tipo << " " << c.linhas;
        const auto f = folhasRelatorioJDR(pr);
        // The footer must be the last text of the last sheet, with the sheet number equal to the
        // total. This catches a wrong total as well as a table that leaves an empty sheet at its
        // end.
        EXPECT_EQ(textosRelatorioJDR(f[static_cast<size_t>(res.folhas - 1)]).back(),
                  "Zarvell - Folha " + std::to_string(c.paginas) + " de " + std::to_string(c.paginas));
    }
}

// The box text is limited to 1 up to the sheet count. With 100 two-stage rows, 42 + 55 = 97 fall
// short by three, so the count is 3: "9" becomes "3", while zero, a negative number and an empty
// box become "1".
TEST_F(RelatorioJDR, LastPageBoxIsKeptWithinTheSheetCount)
{
    gDadosJogo.gTipoTrem = 1;
    gTabelas.gTabelaJDR = tabelaDoisEstagios(100);  // 3 sheets
    sContaPaginasJDR();
    for (const auto& [digitado, fica] : std::vector<std::pair<std::string, std::string>>{
             {"9", "3"}, {"2", "2"}, {"0", "1"}, {"-4", "1"}, {"", "1"}}) {
        EXPECT_EQ(fLimitaUltimaPagina(digitado, true), fica) << digitado;
    }
    // On print the same limits hold (the box may still have the focus).
    EXPECT_EQ(imprime("9").folhas, 3);
    // The state keeps the limited value, 3, and not the 9 that was typed.
    EXPECT_EQ(gEstado.gUltimaPagina, 3);
    EXPECT_EQ(imprime("0").folhas, 1);
    // The total in the footer is the number of sheets asked for, not the size of the table: one
    // sheet of a three-sheet table reads "1 de 1".
    EXPECT_EQ(textosRelatorioJDR(folhasRelatorioJDR(pr)[0]).back(), "Zarvell - Folha 1 de 1");
}

// The first sheet holds two blocks of 42 rows side by side. The right-hand heads appear only when
// row 43 exists, which is why 42 and 43 sets are both tried, and an empty table still prints its
// left heads.
TEST_F(RelatorioJDR, OneStageFirstSheetAndItsBlocks)
{
    gDadosJogo.gTipoTrem = 0;
    struct Caso {
        int sets;
        size_t cabecas;  // "Ítem" heads on sheet 1
    } casos[] = {{0, 1}, {42, 1}, {43, 2}, {100, 2}};
    for (const Caso& c : casos) {
        gTabelas.gTabelaJDR = tabelaUmEstagio(c.sets);
        ASSERT_TRUE(imprime().ok);
        const auto f = folhasRelatorioJDR(pr);
        ASSERT_EQ(f.size(), 1u);  // one sheet asked: the new page after it adds none
        const auto& s = f[0];
        EXPECT_EQ(contaRelatorioJDR(s, "Ítem"), c.cabecas) << c.sets;
        EXPECT_TRUE(contemRelatorioJDR(s, "Um estágio - Função da relação de transmissão"));
        EXPECT_EQ(linhaRelatorioJDR(s, "Relação de transmissão (u):"), (LinhaRelatorioJDR{"Relação de transmissão (u):", "0.500000000"}));
        EXPECT_EQ(linhaRelatorioJDR(s, "Intervalo de rodas (número de dentes) disponíveis:"),
                  (LinhaRelatorioJDR{"Intervalo de rodas (número de dentes) disponíveis:", "de  20  a 80  inclusive"}));
        // Precision 5 stands for an error below ten to the minus five. The row is printed as
        // separate texts, and the blanks around them are part of the comparison.
        EXPECT_EQ(linhaRelatorioJDR(s, "Rigor de precisão:"), (LinhaRelatorioJDR{"Rigor de precisão:", "5 ", "   ( Erro < ", " 1E-05 ", "mm )"}));
        EXPECT_EQ(textosRelatorioJDR(s).back(), "Zarvell - Folha 1 de 1");
    }
    // 100 sets: 1 to 42 on the left, 43 to 84 beside them; 85 is not on sheet 1.
    const auto s = folhasRelatorioJDR(pr)[0];
    // Row 1 and row 43 share a height. Row 43 has z1 = 20 + 43 = 63 and z2 = 30 + 43 = 73; tooth
    // numbers print with three digits, so 21 becomes "021".
    EXPECT_EQ(linhaRelatorioJDR(s, " 1 "), (LinhaRelatorioJDR{" 1 ", "021", "031", "0.500000000", "0.000001001", " 43 ", "063", "073",
                                      "0.500000000", "0.000001043"}));
    // Ten cells show that the right-hand block is full down to its last line, with row 84 beside
    // row 42.
    EXPECT_EQ(linhaRelatorioJDR(s, " 42 ").size(), 10u);
    EXPECT_FALSE(contemRelatorioJDR(s, " 85 "));
    EXPECT_FALSE(contemRelatorioJDR(s, "Continuação..."));
}

// A continuation sheet holds two blocks of 55 rows. Sheet 2 starts at row 85, so its left block
// ends at 139 and row 140 is the first that needs the right-hand block and its heads.
TEST_F(RelatorioJDR, ContinuationSheetsOfTheOneStageTable)
{
    gDadosJogo.gTipoTrem = 0;
    // 100 sets: sheet 2 prints 85 to 100 on the left and no right-hand heads.
    gTabelas.gTabelaJDR = tabelaUmEstagio(100);
    // No page count is taken here before printing, so the command must limit the box by the table
    // as it now stands.
    ASSERT_EQ(imprime("2").folhas, 2);
    auto f = folhasRelatorioJDR(pr);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(contemRelatorioJDR(f[1], "Continuação..."));
    EXPECT_EQ(contaRelatorioJDR(f[1], "Ítem"), 1u);
    // Five cells only: with 100 rows nothing stands to the right of row 85.
    EXPECT_EQ(linhaRelatorioJDR(f[1], " 85 ").size(), 5u);
    EXPECT_TRUE(contemRelatorioJDR(f[1], " 100 "));
    // The identification block with the date belongs to the first sheet only.
    EXPECT_FALSE(contemRelatorioJDR(f[1], "Data:"));
    EXPECT_EQ(textosRelatorioJDR(f[1]).back(), "Zarvell - Folha 2 de 2");
    EXPECT_EQ(textosRelatorioJDR(f[0]).back(), "Zarvell - Folha 1 de 2");

    // 140 sets: sheet 2 has the right-hand heads and row 140 at the top of it.
    gTabelas.gTabelaJDR = tabelaUmEstagio(140);
    ASSERT_EQ(imprime("2").folhas, 2);
    f = folhasRelatorioJDR(pr);
    EXPECT_EQ(contaRelatorioJDR(f[1], "Ítem"), 2u);
    const LinhaRelatorioJDR primeira = linhaRelatorioJDR(f[1], " 85 ");
    // Ten cells must be certain before index 5, the first cell of the right-hand block, is read.
    ASSERT_EQ(primeira.size(), 10u);
    EXPECT_EQ(primeira[5], " 140 ");
    EXPECT_FALSE(contemRelatorioJDR(f[1], " 141 "));
}

TEST_F(RelatorioJDR, ContinuationBeyondTheTablePrintsItsFrame)
{
    // A sheet asked past the rows (state set as a caller may leave it):
    // header, "Continuação...", the left heads and the footer, no rows.
    gDadosJogo.gTipoTrem = 0;
    gTabelas.gTabelaJDR = tabelaUmEstagio(90);
    // Ninety rows need two sheets, but three are set directly in the state, past the limits the
    // print command applies to the box.
    gEstado.gUltimaPagina = 3;
    PrintCursor cursor(pr);
    Relatorio r{cursor};
    uint8_t folha = 0;
    // Called without the first sheet, so the recorder's sheet 0 is "Folha 2 de 3" and its sheet 1
    // is the one beyond the rows.
    sImprimeContinuacaoJDR(r, folha, true);
    cursor.endDoc();
    EXPECT_EQ(folha, 1);
    const auto f = folhasRelatorioJDR(pr);
    ASSERT_EQ(f.size(), 2u);  // the new page after the last one stays unprinted
    EXPECT_EQ(contaRelatorioJDR(f[1], "Ítem"), 1u);
    EXPECT_TRUE(contemRelatorioJDR(f[1], "Continuação..."));
    // Row 195 would open sheet 3 of a longer table: 84 + 110 = 194 rows come before it.
    EXPECT_FALSE(contemRelatorioJDR(f[1], " 195 "));
    EXPECT_EQ(textosRelatorioJDR(f[1]).back(), "Zarvell - Folha 3 de 3");
    EXPECT_EQ(textosRelatorioJDR(f[0]).back(), "Zarvell - Folha 2 de 3");

    // The other kinds print nothing and keep the counter.
    for (int tipo : {2, 4, 5, 6}) {
        // Only the kind changes; the last page in the state is still 3, so the kind alone must
        // stop the printing.
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(tipo);
        // A new recorder for each kind, because `pr` already holds the texts of the sheets printed
        // above.
        test::RecordingPrinter outro;
        PrintCursor c2(outro);
        Relatorio r2{c2};
        uint8_t k = 0;
        sImprimeContinuacaoJDR(r2, k, true);
        EXPECT_EQ(k, 0);
        EXPECT_TRUE(outro.entries("text").empty()) << tipo;
    }
}

// A condition of 0 on a sum of teeth means no condition and prints as "∀"; any other value, here
// 60, prints as the number. Two cells are spoiled to show that a bad table cell yields zeros and
// not a failed print.
TEST_F(RelatorioJDR, TwoStageSheetConditionsAndCells)
{
    gDadosJogo.gTipoTrem = 1;
    gDadosJogo.gCondZ12 = 0;
    gDadosJogo.gCondZ34 = 60;
    gTabelas.gTabelaJDR = tabelaDoisEstagios(50);
    // Indices count from 0: this is the row numbered 2, first z2 (column 2), then the ratio
    // (column 5). They print as "000" and "0.000000000", while the other cells of the row keep
    // their values.
    gTabelas.gTabelaJDR[1][2] = "";     // an empty cell prints as zero
    gTabelas.gTabelaJDR[1][5] = "abc";  // so does a cell that is no number
    ASSERT_EQ(imprime("2").folhas, 2);
    const auto f = folhasRelatorioJDR(pr);
    EXPECT_EQ(linhaRelatorioJDR(f[0], "Condições:"), (LinhaRelatorioJDR{"Condições:", "z1+z2 = ", "∀", "e", "z3+z4 = ", " 60 "}));
    EXPECT_EQ(linhaRelatorioJDR(f[0], " 1 "), (LinhaRelatorioJDR{" 1 ", "020", "031", "025", "040", "1.234567890", "0.000000001"}));
    EXPECT_EQ(linhaRelatorioJDR(f[0], " 2 "), (LinhaRelatorioJDR{" 2 ", "020", "000", "025", "040", "0.000000000", "0.000000001"}));
    EXPECT_TRUE(contemRelatorioJDR(f[0], " 42 "));
    EXPECT_FALSE(contemRelatorioJDR(f[0], " 43 "));
    // Sheet 2 goes on from 43; rows beyond the table take no line.
    EXPECT_TRUE(contemRelatorioJDR(f[1], " 43 "));
    EXPECT_TRUE(contemRelatorioJDR(f[1], " 50 "));
    // One block per sheet for the two-stage table, so its heads appear once even on a continuation
    // sheet.
    EXPECT_EQ(contaRelatorioJDR(f[1], "z1/z2xz3/z4"), 1u);
}

// One state holds the data of both change-gear reports, with different limits for each, so a sheet
// that read the other's fields would show wrong values. The same state is printed as division, as
// differential, and again as division with the prime-number flag changed.
TEST_F(RelatorioJDR, ChangeGearTables)
{
    auto& j = gDadosJogo;
    j.gTipoTrem = 3;
    j.gCodMaquina = "HM-250";
    j.gCteDivisao = 24;
    j.gZMinDiv = 20;
    j.gZMaxDiv = 100;
    // Zero means no limit, but the two reports write it differently: "N/E" on the division sheet
    // and "∀ " on the differential one.
    j.gZ12Div = 0;
    j.gZ34Div = 0;
    j.gZMinDif = 25;
    j.gZMaxDif = 90;
    j.gZ12Dif = 150;
    j.gZ34Dif = 0;
    j.gSistemaCorte = 1;
    j.gTextoPrimo = "Nº primo indisp. ";
    // With 0 the division sheet asks for the differential support ("Necessário"); the last part of
    // the test sets 1 and expects "Desnecessário".
    j.gPrimoDisponivel = 0;
    j.gRigorPrecisao = 6;
    gTrocaRodas.gUIdealDiv = 0.45;
    gTrocaRodas.gUIdealDif = 0.123456789;
    gTrocaRodas.gSentidoHeliceFerr = " à direita";
    gTrocaRodas.gFatorCasoJDR = 1.41f;
    gPerfilRef.gEntradasFerramenta = 1;
    gGeo.gNumDentes1 = 53;
    gGeo.gModuloNormal = 0.75f;
    gGeo.gAnguloHelice = 0;
    gGeo.gDirecaoHelice = 0;
    // One row more than the 28 of the first division sheet, so row 29 opens sheet 2.
    gTabelas.gTabelaDiv = tabelaDoisEstagios(29);
    gTabelas.gTabelaDif = tabelaDoisEstagios(90);

    // The box asks for five sheets; the count of the division table limits it to two.
    ASSERT_EQ(imprime("5", true).folhas, 2);
    auto f = folhasRelatorioJDR(pr);
    // Refers into `f`, so it is valid only until `f` takes the sheets of the next print; the
    // differential sheet gets its own reference.
    const auto& d = f[0];
    EXPECT_TRUE(contemRelatorioJDR(d, "Dois estágios - Variadores com engrenagens substituíveis - Divisão"));
    EXPECT_EQ(linhaRelatorioJDR(d, "Restrições de montagem (limites máximos):"),
              (LinhaRelatorioJDR{"Restrições de montagem (limites máximos):", "z1+z2 = N/E", "e", "z3+z4 = N/E"}));
    EXPECT_EQ(linhaRelatorioJDR(d, "Número de entradas da ferramenta:"),
              (LinhaRelatorioJDR{"Número de entradas da ferramenta:", "1  à direita"}));
    EXPECT_EQ(linhaRelatorioJDR(d, "Avanço axial (mm/rot):"), (LinhaRelatorioJDR{"Avanço axial (mm/rot):", "1.41"}));
    EXPECT_EQ(linhaRelatorioJDR(d, "Sistema de corte:"), (LinhaRelatorioJDR{"Sistema de corte:", "Climb"}));
    EXPECT_EQ(linhaRelatorioJDR(d, "Apoio do diferencial:"), (LinhaRelatorioJDR{"Apoio do diferencial:", "Necessário"}));
    // The second line of a caption, printed in the column at 110, hence the explicit x.
    EXPECT_EQ(linhaRelatorioJDR(d, "da cinemática da máquina", 110), (LinhaRelatorioJDR{"da cinemática da máquina"}));
    // The division sheet has a single value column and writes the module without a leading zero;
    // the differential sheet has three columns and writes "0.750" under the notation "mn".
    EXPECT_EQ(linhaRelatorioJDR(d, "Módulo normal"), (LinhaRelatorioJDR{"Módulo normal", "m", "mm", ".750"}));
    // Here the hand is printed even though the angle is 0, unlike on the differential sheet, where
    // the same row ends in "-".
    EXPECT_EQ(linhaRelatorioJDR(d, "Ângulo de hélice sobre d"),
              (LinhaRelatorioJDR{"Ângulo de hélice sobre d", "β ", "gms", "00°00'00\"", "à direita"}));
    EXPECT_EQ(linhaRelatorioJDR(d, "Característica"), (LinhaRelatorioJDR{"Característica", "Notação", "Unidade", "Valor"}));
    EXPECT_TRUE(contemRelatorioJDR(d, " 28 "));
    EXPECT_FALSE(contemRelatorioJDR(d, " 29 "));
    EXPECT_TRUE(contemRelatorioJDR(f[1], " 29 "));
    EXPECT_EQ(textosRelatorioJDR(f[1]).back(), "Zarvell - Folha 2 de 2");

    // The differential table: 90 rows make three sheets, row 90 opens sheet 3.
    ASSERT_EQ(imprime("5", false).folhas, 3);
    f = folhasRelatorioJDR(pr);
    const auto& e = f[0];
    EXPECT_TRUE(contemRelatorioJDR(e, "Dois estágios - Variadores com engrenagens substituíveis - Diferencial"));
    EXPECT_EQ(linhaRelatorioJDR(e, "Condições:"), (LinhaRelatorioJDR{"Condições:", "z1+z2 = ", " 150 ", "e", "z3+z4 = ", "∀ "}));
    EXPECT_EQ(linhaRelatorioJDR(e, "Relação de transmissão ideal:"), (LinhaRelatorioJDR{"Relação de transmissão ideal:", "0.123456789"}));
    EXPECT_EQ(linhaRelatorioJDR(e, "Rigor de precisão:"), (LinhaRelatorioJDR{"Rigor de precisão:", "6 ", "   ( Erro < ", " 1E-06 ", "mm )"}));
    EXPECT_EQ(linhaRelatorioJDR(e, "Número de entradas da ferramenta:"), (LinhaRelatorioJDR{"Número de entradas da ferramenta:", "1"}));
    EXPECT_EQ(linhaRelatorioJDR(e, "Módulo normal"), (LinhaRelatorioJDR{"Módulo normal", "mn", "mm", "-", "0.750", "-"}));
    // A helix angle of 0 has no hand letter.
    EXPECT_EQ(linhaRelatorioJDR(e, "Ângulo de hélice sobre d"), (LinhaRelatorioJDR{"Ângulo de hélice sobre d", "β ", "gms", "-", "00°00'00\"", "-"}));
    EXPECT_TRUE(contemRelatorioJDR(e, " 34 "));
    EXPECT_FALSE(contemRelatorioJDR(e, " 35 "));
    EXPECT_TRUE(contemRelatorioJDR(f[1], " 35 "));
    EXPECT_TRUE(contemRelatorioJDR(f[1], " 89 "));
    EXPECT_FALSE(contemRelatorioJDR(f[1], " 90 "));
    // The first differential sheet ends at row 34 and the second at 34 + 55 = 89, which leaves row
    // 90 alone on the third.
    EXPECT_TRUE(contemRelatorioJDR(f[2], " 90 "));

    // A composite tooth number: no differential, no intermediate gear (one line less).
    j.gPrimoDisponivel = 1;
    imprime("1", true);
    // Held by value: the list of sheets returned by the helper is a temporary, and a reference to
    // its element would not outlive this statement.
    const auto g = folhasRelatorioJDR(pr)[0];
    EXPECT_EQ(linhaRelatorioJDR(g, "Engrenagem intermediária:"), (LinhaRelatorioJDR{"Engrenagem intermediária:", "Desnecessário"}));
    EXPECT_FALSE(contemRelatorioJDR(g, "da cinemática da máquina"));
}

// Sorts by column 1 with the values 9, 10, empty, 9 and 2.5. As text, "10" would come before "2.5"
// and "9"; as numbers the order is 2.5, 9, 9, 10, and the empty cell goes last.
TEST_F(RelatorioJDR, TextTableSortsNumbersAsNumbers)
{
    num::TabelaTextos t{{"1", "9", "x"}, {"2", "10", "y"}, {"3", "", "z"}, {"4", "9", "w"}, {"5", "2.5"}};
    num::sOrdenaTabela(t, 1);
    std::vector<std::string> ordem;
    for (const auto& l : t) ordem.push_back(l[0]);
    EXPECT_EQ(ordem, (std::vector<std::string>{"5", "1", "4", "2", "3"}));  // equal cells keep their order
    num::sOrdenaTabela(t, 7);  // no such column: nothing moves
    EXPECT_EQ(t.front()[0], "5");
    EXPECT_EQ(num::fValorCelula(t, 4, 2), 0);   // the row has no such cell
    EXPECT_EQ(num::fValorCelula(t, 99, 0), 0);  // no such row
}

// An internal ring is kept with negative teeth and diameters, and the sheet prints most of those
// signs. Several rows are worked out while printing, so the test also checks that the state behind
// them is left as it was.
TEST_F(RelatorioJDR, EpicyclicSheetTwo)
{
    gDadosJogo.gTipoTrem = 4;
    auto& g = gGeo;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 20;
    g.gNumDentesAnel = -60;
    g.gModuloNormal = 2;
    g.gAnguloPressao = 0.3490659f;
    g.gAnguloHelice = 0;
    g.gDistCentros = 40;
    g.gDiamRef2 = 40;
    g.gDiamRef3 = -120;
    // The profile shifts give the shifted diameters d + 2 x m: 40 + 2 · 0.1 · 2 = 40.400 for the
    // planet and -120 + 2 · 0.2 · 2 = -119.200 for the ring.
    g.gDesloc2 = 0.1f;
    g.gDeslocAnel = 0.2f;
    g.gRaioBase2 = 18.79385f;
    g.gRaioBase3 = -56.38156f;
    g.gRecobrimentoPerfil = 1.65f;
    g.gRecobrimentoHelice = 0;
    g.gEspessura2 = 3.2f;
    g.gEspessura3 = 2.9f;
    g.gDimWk2 = 15.4f;
    // The ring's measurements with the signs the calculation keeps: the span
    // negative like the ring's diameters, the spanned count as the negative of
    // the (negative) count of a negative number of teeth, so 7, and the
    // dimension between balls a positive length. The sheet prints the count
    // negative and both dimensions positive.
    g.gDimWk3 = -21.7f;
    g.gKDentes2 = 3;
    g.gKDentesAnel = 7;
    g.gDimMd2 = 44.5f;
    g.gDimMd3 = 116.2f;
    g.gRecobrimentoAnel = 1.25f;
    // These values and the next four are markers to be found unchanged after printing. The
    // theoretical thicknesses 1 and 2 also differ from the printed 3.287 and 2.850, so those must
    // come from the print's own calculation.
    g.gDiamPrimitivo2 = 40;
    g.gEspessuraTeorica2 = 1;
    g.gEspessuraTeorica3 = 2;
    gDadosTol.gAfastamentoSup = 7;
    gDadosDes.gDiamCirculoDes = 3;

    // Only "Folha 2": the sheet alone, header but no identification block.
    PedidoImpressao pedido;
    // Position 1 of the list is sheet 2. One sheet is printed, yet its footer keeps its place in
    // the whole report, "2 de 5".
    pedido.folhas = {false, true, false, false, false, false, false};
    pr = {};
    const ResultadoImpressao res = sImprimeRelatorio(pr, pedido);
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    const auto f = folhasRelatorioJDR(pr);
    const auto& s = f[0];
    EXPECT_TRUE(contemRelatorioJDR(s, "Engrenagens cilíndricas - Jogo de rodas para sistemas epicicloidais"));
    EXPECT_FALSE(contemRelatorioJDR(s, "Data:"));
    EXPECT_EQ(textosRelatorioJDR(s).back(), "Zarvell - Folha 2 de 5");
    EXPECT_EQ(linhaRelatorioJDR(s, "Característica"),
              (LinhaRelatorioJDR{"Característica", "Notação", "Unidade", "Planetária", "Comum", "Fixa"}));
    EXPECT_EQ(contaRelatorioJDR(s, "Planetária"), 2u);
    EXPECT_EQ(linhaRelatorioJDR(s, "Número de dentes"), (LinhaRelatorioJDR{"Número de dentes", "z", "qtd", "20", "-", "-60"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Diâmetro primitivo"), (LinhaRelatorioJDR{"Diâmetro primitivo", "dw", "mm", "40.000", "-", "-120.000"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Diâmetro de ref. deslocado"),
              (LinhaRelatorioJDR{"Diâmetro de ref. deslocado", "dv", "mm", "40.400", "-", "-119.200"}));
    // A spur train: no hand letter, the total contact ratio is the transverse one.
    EXPECT_EQ(linhaRelatorioJDR(s, "Ângulo de hélice sobre d"), (LinhaRelatorioJDR{"Ângulo de hélice sobre d", "β ", "gms", "-", "00°00'00\"", "-"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Grau de recobrimento total"), (LinhaRelatorioJDR{"Grau de recobrimento total", "ετ ", "-", "1.650", "-"}));
    // The planet has m (π/2 + 2 x tan α) = 2 (1.5708 + 0.0728) = 3.287. For the ring the shift
    // counts the other way: 2 (1.5708 - 0.1456) = 2.850.
    EXPECT_EQ(linhaRelatorioJDR(s, "Espes e vão circular normal teóricos"),
              (LinhaRelatorioJDR{"Espes e vão circular normal teóricos", "Sn t", "mm", "3.287", "-", "2.850"}));
    // The ring's span and over-ball dimensions positive, its k as kept.
    EXPECT_EQ(linhaRelatorioJDR(s, "Dim W sobre k dentes (Max Mat)"),
              (LinhaRelatorioJDR{"Dim W sobre k dentes (Max Mat)", "Wk s", "mm", "15.400", "-", "21.700"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Número k de dentes"), (LinhaRelatorioJDR{"Número k de dentes", "k", "qtd", "3", "-", "-7"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Dim M sobre esferas (Max Mat)"),
              (LinhaRelatorioJDR{"Dim M sobre esferas (Max Mat)", "Md s", "mm", "44.500", "-", "116.200"}));
    EXPECT_TRUE(contemRelatorioJDR(s, "Tolerância para dist entre centros"));
    EXPECT_TRUE(contemRelatorioJDR(s, "Max Mat = Condição de máximo material"));
    // Printing changes nothing of the calculation.
    EXPECT_EQ(g.gDiamPrimitivo2, 40);
    EXPECT_EQ(gDadosDes.gDiamCirculoDes, 3);
    EXPECT_EQ(g.gEspessuraTeorica2, 1);
    EXPECT_EQ(g.gEspessuraTeorica3, 2);
    EXPECT_EQ(gDadosTol.gAfastamentoSup, 7);

    // A ring of as many teeth as the planet has no working pitch circle:
    // the row stays empty, with no "inf" anywhere.
    g.gNumDentesAnel = -20;
    pr = {};
    ASSERT_TRUE(sImprimeRelatorio(pr, pedido).ok);
    const auto t = pr.texts();
    for (const char* n : {"inf", "-inf", "nan", "-nan"}) EXPECT_EQ(std::count(t.begin(), t.end(), n), 0) << n;
    EXPECT_EQ(linhaRelatorioJDR(folhasRelatorioJDR(pr)[0], "Diâmetro primitivo"), (LinhaRelatorioJDR{"Diâmetro primitivo", "dw", "mm", "-"}));
}

// The rack is held as a wheel of 2000 teeth and reference diameter 4000, but its column shows
// distances from the reference line, half the difference of the diameters: (4004 - 4000) / 2 =
// 2.000 at the tip and (3995 - 4000) / 2 = -2.500 at the root.
TEST_F(RelatorioJDR, RackAndPinionSheetOne)
{
    gDadosJogo.gTipoTrem = 6;
    auto& g = gGeo;
    g.gNumDentes1 = 18;
    g.gNumDentes2 = 2000;
    g.gModuloNormal = 2;
    g.gAnguloPressao = 0.3490659f;
    g.gAnguloHelice = 0;
    g.gAnguloHelice2 = 0;
    g.gSentidoHelice2 = "Direita";
    g.gSentidoHelice1 = "Esquerda";
    g.gAngChanfroCompl = 0;
    g.gDiamRef1 = 36;
    g.gDiamRef2 = 4000;
    g.gDiamCabeca1 = 40;
    g.gDiamUtilCab1 = 40;  // no tip chamfer on the pinion
    g.gDiamCabeca2 = 4004;
    // Smaller than the tip diameter of 4004, so the rack has a tip chamfer and its angle of 30
    // degrees is printed; the pinion's two diameters are equal and its cell is "-".
    g.gDiamUtilCab2 = 4003.5f;
    g.gAngCabeca2 = 30;
    g.gDiamPe2 = 3995;
    g.gRaioRef1 = 18;
    g.gDistCentrosRack = 18;
    g.gDiamCremalheira = 30;
    gPerfilRef.gKaDif1 = 2;
    // Where the option prints values, the upper line shows the crowning, 0.020, and the lower one
    // the crowning less the helix relief, 0.020 - 0.005 = 0.015.
    gDadosTol.gAbaulamento = 0.02f;
    gDadosTol.gAlivioHelice = 0.005f;
    // Options "0" and "3" print zeros, "1" and "2" the values, and "2" also changes the caption to
    // end relief. The case with -1 expects a report of three sheets with four sections in its
    // contents, the others four sheets with seven sections.
    struct Caso {
        int16_t zeroJogo;
        const char* opcao;
        const char* legendaSup;
        const char* pinhaoSup;
        const char* pinhaoInf;
        const char* rodape;
        size_t sumario;
    } casos[] = {
        {0, "0", "Abaulamento (Crowning) superior", "0.000", "0.000", "Zarvell - Folha 1 de 4", 7},
        {0, "1", "Abaulamento (Crowning) superior", "0.020", "0.015", "Zarvell - Folha 1 de 4", 7},
        {-1, "2", "Alívios (End relief)", "0.020", "0.015", "Zarvell - Folha 1 de 3", 4},
        {0, "3", "Abaulamento (Crowning) superior", "0.000", "0.000", "Zarvell - Folha 1 de 4", 7},
    };
    for (const Caso& c : casos) {
        g.gJogoZeroRack = c.zeroJogo;
        gPastas.gSetupJDR[0] = c.opcao;
        pr = {};
        PedidoImpressao pedido;
        pedido.folhas = {true, false, false, false, false, false, false};
        ASSERT_TRUE(sImprimeRelatorio(pr, pedido).ok);
        const auto s = folhasRelatorioJDR(pr)[0];
        EXPECT_EQ(textosRelatorioJDR(s).back(), c.rodape) << c.opcao;
        EXPECT_TRUE(contemRelatorioJDR(s, "Pinhão:"));
        EXPECT_TRUE(contemRelatorioJDR(s, "Sumário"));
        size_t secoes = 0;
        // Counts how many of the section numbers stand on the sheet as texts of their own, each
        // once however often it occurs; a value such as "18" does not match.
        for (const char* n : {"1", "2", "3", "4", "5", "6", "7"}) secoes += contaRelatorioJDR(s, n) > 0 ? 1 : 0;
        EXPECT_EQ(secoes, c.sumario) << c.opcao;
        const LinhaRelatorioJDR sup = linhaRelatorioJDR(s, c.legendaSup);
        // Guards the indices used below: 3 is the end of the notation (" i" for the lower line)
        // and 5 the pinion's value.
        ASSERT_EQ(sup.size(), 8u) << c.opcao;
        EXPECT_EQ(sup[5], c.pinhaoSup);
        const std::string legendaInf = std::string(c.opcao) == "2" ? "Alívios (End relief)" : "Abaulamento (Crowning) inferior";
        // The lower line is the second line of that caption.
        std::vector<LinhaRelatorioJDR> linhas;
        // With option "2" the upper and lower lines have the same caption, and the row helper
        // would return the upper one. All rows with the caption are gathered instead, and the last
        // is the lower line.
        for (const auto& t : s)
            if (t.s == legendaInf && t.x == 20) {
                LinhaRelatorioJDR l;
                for (const auto& u : s)
                    if (u.y == t.y) l.push_back(u.s);
                linhas.push_back(l);
            }
        ASSERT_FALSE(linhas.empty());
        EXPECT_EQ(linhas.back()[5], c.pinhaoInf) << c.opcao;
        EXPECT_EQ(linhas.back()[3], std::string(" i"));
    }
    // The recorder still holds the last case of the loop, option "3"; the rows checked from here
    // on are read from that sheet.
    const auto s = folhasRelatorioJDR(pr)[0];
    EXPECT_EQ(linhaRelatorioJDR(s, "Característica"),
              (LinhaRelatorioJDR{"Característica", "Notação", "Unidade", "Pinhão", "Comum", "Cremalheira"}));
    // A rack with no helix: no hand; the rack's distances from LR.
    EXPECT_EQ(linhaRelatorioJDR(s, "Direção da hélice"), (LinhaRelatorioJDR{"Direção da hélice", "Dir", "-", "Direita", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Diâmetro de referência"), (LinhaRelatorioJDR{"Diâmetro de referência", "d", "mm", "36.000", "-", "0.000"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Diâmetro de cabeça superior"),
              (LinhaRelatorioJDR{"Diâmetro de cabeça superior", "da s", "mm", "40.000", "-", "2.000"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Diâmetro de pé superior"), (LinhaRelatorioJDR{"Diâmetro de pé superior", "df s", "mm", "0.000", "-", "-2.500"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Diâmetro de base")[5], "-");
    EXPECT_EQ(linhaRelatorioJDR(s, "Número de dentes"), (LinhaRelatorioJDR{"Número de dentes", "z", "qtd", "18", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Dimensão sobre cristas (Ref)"),
              (LinhaRelatorioJDR{"Dimensão sobre cristas (Ref)", "Ma", "mm", "-", "-", "17.000"}));
    // A spur pinion's lead has no value; no chamfer on the pinion: "-".
    EXPECT_EQ(linhaRelatorioJDR(s, "Passo de hélice"), (LinhaRelatorioJDR{"Passo de hélice", "Ph", "mm", "-", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Ângulo do chanfro de cabeça"),
              (LinhaRelatorioJDR{"Ângulo do chanfro de cabeça", "α", "a", "gms", "-", "-", "30°00'00\""}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Ângulo de intersecção"), (LinhaRelatorioJDR{"Ângulo de intersecção", "δ ", "gms", "-", "90°00'00\"", "-"}));
}

// The variator report is one sheet built from the solution's speeds and gear pairs, with a picture
// of the network. The test covers its tables, then the choice of picture over the types and
// networks.
TEST_F(RelatorioJDR, SteppedVariatorSheet)
{
    auto& j = gDadosJogo;
    j.gTipoTrem = 5;
    j.gParVariador = 0;
    j.gTipoVariador = 9;  // "3x2x2"
    j.gTituloVariador = "3x2x2";
    j.gTituloVariadorAux = "12 marchas, 4 eixos, 7 pares de engrenagens";
    j.gEsquemaVariador = "C";
    j.gRedeVariador = 2;
    // Speeds print with four digits and positions with two, so 875 becomes "0875"; the "---" of
    // the first speed, which has no step before it, prints as "-".
    gSolVariador.gRotacoesVariador = {{"1", "875", "---", "1,4,6"}, {"2", "1225", "1.40", "2,4,6"}};
    // Seven pairs, as 3x2x2 needs 3 + 2 + 2, with first tooth numbers 9 to 15; the 9 prints as
    // "09".
    for (int i = 0; i < 7; ++i) gSolVariador.gParesSolucao.push_back({static_cast<int16_t>(9 + i), 40, -0.25f, 0.1f, 2.5f});
    pr = {};
    PedidoImpressao pedido;  // the sheet boxes do not matter
    pedido.id = {"VE-12", "", "Torno", "", "Empresa", ""};
    // No sheet is ticked, and the variator's sheet must be printed all the same.
    pedido.folhas = {};
    const ResultadoImpressao res = sImprimeRelatorio(pr, pedido);
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    const auto s = folhasRelatorioJDR(pr)[0];
    EXPECT_TRUE(contemRelatorioJDR(s, "Engrenagens cilíndricas - Jogo de rodas para variadores escalonados de velocidade"));
    EXPECT_EQ(linhaRelatorioJDR(s, "Identificação do variador:"), (LinhaRelatorioJDR{"Identificação do variador:", "VE-12"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "Identificação complementar:"), (LinhaRelatorioJDR{"Identificação complementar:"}));
    EXPECT_TRUE(contemRelatorioJDR(s, "1. Características do variador 12 marchas, 4 eixos, 7 pares de engrenagens"));
    EXPECT_EQ(linhaRelatorioJDR(s, "01"), (LinhaRelatorioJDR{"01", "0875", "-", "1,4,6"}));
    EXPECT_EQ(linhaRelatorioJDR(s, "02"), (LinhaRelatorioJDR{"02", "1225", "1.40", "2,4,6"}));
    EXPECT_EQ(linhaRelatorioJDR(s, " 1 "), (LinhaRelatorioJDR{" 1 ", "09", "40", "-0.250", "0.100", "2.500", "1º"}));
    std::vector<std::string> grupos;
    // The last text of a pair's row is its group. The sizes 3, 2 and 2 of the arrangement give
    // pairs 1 to 3 to the first group, 4 and 5 to the second, 6 and 7 to the third.
    for (int i = 1; i <= 7; ++i) grupos.push_back(linhaRelatorioJDR(s, " " + std::to_string(i) + " ").back());
    EXPECT_EQ(grupos, (std::vector<std::string>{"1º", "1º", "1º", "2º", "2º", "3º", "3º"}));
    EXPECT_FALSE(contemRelatorioJDR(s, " 8 "));
    EXPECT_TRUE(contemRelatorioJDR(s, "3. Rede de arranjo 3x2x2, configuração C"));
    const auto fig = pr.entries("picture");
    ASSERT_EQ(fig.size(), 1u);
    // Checks the end of the file name and the position together; the folder in front depends on
    // the installation and is left out.
    EXPECT_NE(fig[0].find("322c.jpg\" 17.000 208.000"), std::string::npos) << fig[0];
    EXPECT_EQ(textosRelatorioJDR(s).back(), "Zarvell - Folha 1 de 1");
    EXPECT_EQ(pr.log.back(), "enddoc");

    // Every type and network the configuration offers names a shipped picture;
    // the two it hides have none, and the sheet is finished without it.
    for (int tipo = 0; tipo <= 9; ++tipo)
        for (int rede = 0; rede <= 5; ++rede) {
            const std::string f = fFiguraRedeVariador(tipo, rede);
            // These two combinations must give an empty name; each other one must name a file that
            // exists in the picture folder.
            const bool oculta = (tipo == 8 && rede == 4) || (tipo == 9 && rede == 1);
            EXPECT_EQ(f.empty(), oculta) << tipo << " " << rede;
            if (!f.empty()) {
                EXPECT_TRUE(platform::fileExists(platform::joinPath(gPastas.gPastaImagens, f))) << f;
            }
        }
    j.gTipoVariador = 8;
    j.gRedeVariador = 4;
    // Prints one of the hidden combinations: the missing picture must neither fail the print nor
    // keep the footer from being written.
    ASSERT_TRUE(imprime().ok);
    EXPECT_TRUE(pr.entries("picture").empty());
    EXPECT_EQ(textosRelatorioJDR(folhasRelatorioJDR(pr)[0]).back(), "Zarvell - Folha 1 de 1");
}
