// The page machinery of the reports on the recording printer: the text
// cursor, the header and footer, the identification block, the table rows,
// the material names and the page counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/report/ReportFrame.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

std::vector<std::string> textosReportFrame(const test::RecordingPrinter& p) { return p.texts(); }

// Matches a whole recorded entry, not a part of it, so the log lines looked up below must agree to
// the last decimal.
bool contemReportFrame(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

} // namespace

TEST(PrintCursor, LinesZonesPagesAndSymbolTexts)
{
    test::RecordingPrinter pr;
    PrintCursor p(pr);
    p.setFontSize(10);
    // Read after setFontSize, because the line height belongs to the font in use.
    const double h = p.lineHeight();
    p.moveTo(20, 35);
    p.print("ab");
    const double depois = p.x();
    EXPECT_NEAR(depois, 20 + pr.textWidth("ab"), 1e-9) << "an item on the line leaves the cursor after it";
    p.printLine("c");
    EXPECT_EQ(p.x(), 0);
    EXPECT_NEAR(p.y(), 35 + h, 1e-9);
    p.printLine();  // a blank line
    EXPECT_NEAR(p.y(), 35 + 2 * h, 1e-9);
    // Starting at 1 instead of 0 shows that nextZone goes to the zone boundary: adding a zone
    // width would end at zoneWidth + 1.
    p.setX(1);
    p.nextZone();
    EXPECT_NEAR(p.x(), p.zoneWidth(), 1e-9);

    p.setFontName("Symbol");
    p.print("a b e t w");
    p.setFontName("Arial");
    p.print("a");
    // Index 2, because "ab" and "c" are texts 0 and 1 and the blank line records no text. The
    // second "a" stays a Latin letter since the font is Arial again.
    EXPECT_EQ(textosReportFrame(pr).at(2), "α β ε τ ω");
    EXPECT_EQ(textosReportFrame(pr).at(3), "a");
    EXPECT_EQ(symbolText("Ö ¥ Þ"), "√ ∞ ⇒");

    // A new page opens only when something is printed on it; the end right
    // after a new page adds no empty sheet.
    p.newPage();
    EXPECT_EQ(p.sheets(), 1);
    EXPECT_TRUE(pr.entries("newpage").empty());
    p.endDoc();
    // The second call must do nothing: a single enddoc entry is expected.
    p.endDoc();
    EXPECT_EQ(pr.entries("enddoc").size(), 1u);
    EXPECT_EQ(p.sheets(), 1);
}

TEST(ReportFrame, FooterCountsTheSheetsOfEachReport)
{
    // One row per combination of program values, with the expected sheet total last. Flags use -1
    // for set and 0 for clear: "ccc" counts 7 sheets, but 1 once diagrama is -1. The only row with
    // ultima other than 1 is train type 1 of "jdr", where the total is that same 3.
    struct Caso {
        const char* modulo;
        int tipoTrem, parVariador, jogoZero, padrao, diagrama, ultima;
        int esperado;
    } casos[] = {
        {"ccc", 0, 0, 0, 0, 0, 1, 7},     {"ccc", 0, 0, 0, 0, -1, 1, 1},  {"Diametros", 0, 0, 0, -1, 0, 1, 1},
        {"cgc", 0, 0, 0, 0, 0, 1, 4},     {"Jogo", 0, 0, 0, 0, 0, 1, 2},  {"Inv", 0, 0, 0, 0, 0, 1, 3},
        {"jdr", 4, 0, 0, 0, 0, 1, 5},     {"jdr", 5, 0, 0, 0, 0, 1, 1},   {"jdr", 5, 2, 0, 0, 0, 1, 4},
        {"jdr", 6, 0, -1, 0, 0, 1, 3},    {"jdr", 6, 0, 0, 0, 0, 1, 4},   {"jdr", 1, 0, 0, 0, 0, 3, 3},
        {"Tempo", 0, 0, 0, 0, 0, 1, 1},
    };
    for (const Caso& c : casos) {
        // Without the reset, a flag set by one row, such as diagrama = -1, would carry over into
        // the totals of the next ones.
        resetProgramState();
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.tipoTrem);
        gDadosJogo.gParVariador = static_cast<int16_t>(c.parVariador);
        gGeo.gJogoZeroRack = static_cast<int16_t>(c.jogoZero);
        gEstado.gImprimePadraoEv = static_cast<int16_t>(c.padrao);
        gEstado.gImprimeDiagrama = static_cast<int16_t>(c.diagrama);
        gEstado.gUltimaPagina = static_cast<uint8_t>(c.ultima);
        test::RecordingPrinter pr;
        PrintCursor p(pr);
        Relatorio r{p};
        // The sheet number is printed as given, without comparing it to the total: a one-sheet
        // report reads "Folha 2 de 1" here.
        sImprimeRodape(r, 2);
        EXPECT_EQ(textosReportFrame(pr).back(), "Zarvell - Folha 2 de " + std::to_string(c.esperado)) << c.modulo << c.tipoTrem;
        // The drawing report has no footer rule.
        EXPECT_EQ(pr.entries("line").size(), gModulo == "Des" ? 0u : 1u);
    }
    resetProgramState();
}

TEST(ReportFrame, HeaderAndIdentificationBlock)
{
    resetProgramState();
    gModulo = "ccc";
    gPastas.gSetup[19] = "1";  // pinion and rack
    test::RecordingPrinter pr;
    PrintCursor p(pr);
    // The positions are fixed: 0 driving wheel, 1 driven wheel, 3 person responsible, 4 company, 5
    // planet wheel. Empty strings leave an entry blank.
    Relatorio r{p, {"Pinhão 12", "Cremalheira 3", "Elevador", "Ana", "", ""}};
    // The header goes first and the identification block ends with the date, which is why the
    // title is looked for at the front of the texts and the date at the back.
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    const auto t = textosReportFrame(pr);
    // An empty company prints nothing; the title follows.
    EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Projeto / Comprovação da capacidade de carga");
    EXPECT_TRUE(contemReportFrame(t, "Cremalheira:"));
    EXPECT_TRUE(contemReportFrame(t, "Nome do responsável:"));
    EXPECT_TRUE(contemReportFrame(pr.log, "line 20.000 30.000 180.000 30.000"));
    EXPECT_TRUE(contemReportFrame(pr.log, "text 20.00 35.00 \"Roda motora:\""));
    EXPECT_TRUE(contemReportFrame(pr.log, "text 110.00 35.00 \"Pinhão 12\""));
    // The date changes with the day of the run, so just its shape is checked: ten characters with
    // slashes at positions 2 and 5.
    const std::string data = t.back();
    ASSERT_EQ(data.size(), 10u);
    EXPECT_EQ(data[2], '/');
    EXPECT_EQ(data[5], '/');
    // The block leaves the cursor in italic at size 10, and whatever prints next inherits that.
    EXPECT_TRUE(p.font().italic);
    EXPECT_EQ(p.font().size, 10);

    // The epicyclic train: sun, planet and fixed wheel.
    resetProgramState();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    test::RecordingPrinter pr2;
    PrintCursor p2(pr2);
    Relatorio r2{p2, {"sol", "fixa", "", "", "", "planeta"}};
    sImprimeIdentificacao(r2);
    const auto t2 = textosReportFrame(pr2);
    // Labels and names alternate. The planet wheel prints second although its name is the last
    // entry, and the fixed wheel, entry 1, prints third.
    EXPECT_EQ(std::vector<std::string>(t2.begin(), t2.begin() + 6),
              (std::vector<std::string>{"Roda solar:", "sol", "Rodas planetárias:", "planeta", "Roda fixa:", "fixa"}));
    resetProgramState();
}

TEST(ReportFrame, RowPrinters)
{
    resetProgramState();
    gModulo = "ccc";
    test::RecordingPrinter pr;
    PrintCursor p(pr);
    Relatorio r{p};
    p.setFontSize(10);
    // An angle pair row: 9999 marks a value that does not apply.
    sImprimeLinhaPar(r, "Ângulo", {1, "a", "a"}, "gms", 1, 0.3490659f, 9999.0, "");
    // A pair row of numbers prints 9999 through its mask.
    sImprimeLinhaPar(r, "Número", {0, "", "z"}, "qtd", 0, 9999.0, "-", "###");
    // Common angle with the hand of the helix; mode 2 notation.
    gGeo.gDirecaoHelice = 0;
    // In mode 2 the plain part "KH" comes before the Greek letter; mode 1 prints the letter first
    // and mode 0 the plain part alone. The angle is in radians: 0.3490659 gives 20°00'00", and the
    // hand " D" follows it.
    sImprimeLinhaComum(r, "Hélice", {2, "b ", "KH"}, "gms", 1, 0.3490659f, "", 1);
    // Same final argument, but a zero angle gets no hand letter, and the empty plain part adds no
    // text.
    sImprimeLinhaComum(r, "Hélice", {1, "b ", ""}, "gms", 1, 0.0f, "", 1);
    // A remark only while a thickness series is chosen.
    sImprimeLinhaMotora(r, "Afastamento", {0, "", "Asne"}, "mm", 0, 0.05, "0.000", 1, "cd");
    gDadosTol.gIndiceAfast1 = "cd";
    sImprimeLinhaMotora(r, "Afastamento", {0, "", "Asne"}, "mm", 0, 0.05, "0.000", 1, "cd");
    const auto t = textosReportFrame(pr);
    // All six rows as one flat list of 40 texts. Row lengths differ (7, 6, 8, 6, 6, 7) because the
    // symbol parts, the hand and the remark are recorded only when printed.
    const std::vector<std::string> esperado = {
        "Ângulo", "α",     "a",  "gms", "20°00'00\"", "-",     "-",     "Número", "z",          "qtd",
        "9999",   "-",     "-",  "Hélice", "KH",     "β ",    "gms",   "-",      "20°00'00\"", " D",
        "-",      "Hélice", "β ", "gms", "-",         "00°00'00\"", "-", "Afastamento", "Asne", "mm",
        "0.050",  "-",     "-",  "Afastamento", "Asne", "mm", "0.050", "(cd)", "-",          "-"};
    EXPECT_EQ(t, esperado);
    resetProgramState();
}

TEST(ReportFrame, MaterialNamesAndPageCounts)
{
    resetProgramState();
    gModulo = "Jogo";
    // The name depends on the module as well as the code: 4 is "Aço" here and "Aço fundido" under
    // "ccc".
    EXPECT_EQ(fNomeMaterial(4), "Aço");
    EXPECT_EQ(fNomeMaterial(13), "Metal leve");
    gModulo = "ccc";
    EXPECT_EQ(fNomeMaterial(4), "Aço fundido");
    EXPECT_EQ(fNomeMaterial(3), "Ferro fundido nodular perlítico tratado termicamente");
    test::RecordingPrinter pr;
    PrintCursor p(pr);
    Relatorio r{p};
    p.moveTo(20, 50);
    sPrintMaterial(r, 14);  // outside the codes: nothing, the line stays open
    EXPECT_EQ(p.y(), 50);
    EXPECT_TRUE(pr.entries("text").empty());

    struct Caso {
        double n, f, c;
        int folhas;
    } casos[] = {{0, 84, 110, 1},  {84, 84, 110, 1}, {85, 84, 110, 2}, {194, 84, 110, 2}, {195, 84, 110, 3},
                 {42, 42, 55, 1},  {43, 42, 55, 2},  {98, 42, 55, 3},  {34, 34, 55, 1},   {35, 34, 55, 2},
                 {89, 34, 55, 2},  {90, 34, 55, 3}};
    for (const Caso& c : casos) EXPECT_EQ(fContaPaginas(c.n, c.f, c.c), c.folhas) << c.n << " " << c.f;

    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gGeo.gJogoZeroRack = -1;
    // The same settings give 3 sheets instead of 4 in the footer test, so the summary and the
    // footer total must change together.
    const auto s = fSumarioRelatorio();
    EXPECT_FALSE(s[2].empty());
    EXPECT_TRUE(s[3].empty()) << "zero backlash: no temperatures sheet";
    resetProgramState();
}
