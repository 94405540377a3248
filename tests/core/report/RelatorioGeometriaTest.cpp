// The pair-geometry reports on the recording printer: the first and final
// sheets of the complete geometry, the analysis and the gear trains by case,
// the centre-distance and conjugate-diameter sheets by option, the printed
// pattern chart, and the print command's run of their sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/report/ImpressaoRelatorio.h"
#include "core/numeric/NumberText.h"
#include "core/report/RelatorioGeometria.h"
#include "core/single/ConjugateDiameters.h"
#include "core/state/ProgramState.h"
#include "EstadoSnapshot.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

using LinhaRelatorioGeometria = std::vector<std::string>;

// One sheet printed after a preparation: its rule positions, texts that are
// and are not printed, and whole rows.
struct CasoFolha {
    // Appended to each failed expectation in confere, so a failing row of a table can be told from
    // its neighbours.
    const char* nome;
    // A plain function pointer, so the tables fill it with lambdas that capture nothing. Such a
    // lambda can reach its case's inputs through the global program state and in no other way, and
    // it must run before the sheet is printed.
    void (*prepara)();
    // Compared as a whole with the rules found on the page, in printing order. A missing, extra or
    // moved rule fails the case even when the texts are right.
    std::vector<double> regras;
    // Each entry must equal one whole printed text. A fragment of a longer text does not match, so
    // leading and trailing blanks count.
    std::vector<const char*> textos;  // printed
    std::vector<const char*> fora;    // not printed
    // The first element of a row is the caption used to find it, and the rest are the texts that
    // follow on the same line. Units, symbols and "-" placeholders are part of the expectation.
    std::vector<LinhaRelatorioGeometria> linhas;
};

// The y of every text entry, and its text.
struct TextoRelatorioGeometria {
    // Position read back from the log text, so it has the rounding of the log and not that of the
    // printer call. Texts of one row compare equal in y because they went through the same
    // formatting.
    double x, y;
    std::string s;
};
// Turns the printer's text log back into positions and strings, keeping printing order. The row
// lookup and the summary reader both depend on that order.
std::vector<TextoRelatorioGeometria> textosRelatorioGeometria(const test::RecordingPrinter& p)
{
    std::vector<TextoRelatorioGeometria> out;
    for (const auto& l : p.entries("text")) {
        // Skips the five characters of "text " so the stream starts at the x coordinate.
        std::istringstream in(l.substr(5));
        TextoRelatorioGeometria t;
        in >> t.x >> t.y;
        // The first quote opens the text, and the final character of the entry is taken as the
        // closing one. Searching for the next quote instead would cut angles such as 15°00'00",
        // which contain a quote themselves.
        const auto a = l.find('"');
        t.s = l.substr(a + 1, l.size() - a - 2);
        out.push_back(t);
    }
    return out;
}

// The texts on the line of the row whose caption (at x 20) is given; the
// n-th such row (from 0).
LinhaRelatorioGeometria linhaRelatorioGeometria(const test::RecordingPrinter& p, const std::string& rotulo, int n = 0)
{
    // Rows are recognised by position alone: a caption sits exactly at x 20 and its cells follow
    // it in the log at the same y. Cells printed before the caption, or after a text at another
    // height, are not collected.
    const auto t = textosRelatorioGeometria(p);
    int visto = 0;
    // The counter goes up only when both position and caption match, because the && stops earlier
    // otherwise. With n = 1 the first matching row is passed over and the second returned.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].x == 20 && t[i].s == rotulo && visto++ == n) {
            LinhaRelatorioGeometria out;
            for (size_t j = i; j < t.size() && t[j].y == t[i].y; ++j)
                out.push_back(t[j].s);
            return out;
        }
    // An empty row stands for "caption not found". It never equals an expected row, which holds at
    // least its caption, so a missing row shows up as a failed comparison. Indexing the result
    // needs the row to exist.
    return {};
}

// Counts whole-string matches. It serves both for texts and for raw log entries such as "newpage".
int contaRelatorioGeometria(const std::vector<std::string>& v, const std::string& s) { return static_cast<int>(std::count(v.begin(), v.end(), s)); }
bool contemRelatorioGeometria(const std::vector<std::string>& v, const std::string& s) { return contaRelatorioGeometria(v, s) > 0; }

// Horizontal rules from x 20 to 180 (y of each).
std::vector<double> regrasRelatorioGeometria(const test::RecordingPrinter& p)
{
    std::vector<double> y;
    for (const auto& l : p.entries("line")) {
        double x1, y1, x2, y2;
        std::istringstream in(l.substr(5));
        in >> x1 >> y1 >> x2 >> y2;
        // Exact comparison works here because the coordinates are parsed from the log's decimal
        // text. Shorter lines, sloping lines and lines with another start are left out, so chart
        // strokes and partial underlines do not count as sheet rules.
        if (x1 == 20 && x2 == 180 && y1 == y2)
            y.push_back(y1);
    }
    return y;
}

// Fixture shared by the tests here. par() builds the reference pair, imprime() goes through the
// print command, folha1() and folhaFinal() call one sheet directly, and confere() compares the
// recorded page with a table case. A test changes the global state between par() and the printing
// call.
class RelatorioGeometria : public ::testing::Test {
protected:
    void SetUp() override { par(); }

    // A helical pair of module 3 as the complete geometry leaves it.
    void par()
    {
        // The reset has to come first: it clears what an earlier test left in the globals, and the
        // assignments below cover just the fields these sheets need.
        resetProgramState();
        gModulo = "cgc";
        auto& g = gGeo;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 41;
        g.gModuloNormal = 3;
        g.gAnguloPressao = 0.3490659f;
        g.gAnguloPressaoNormalOper = 0.3665191;
        g.gAnguloHelice = 0.2617994f;
        g.gDirecaoHelice = 0;
        // Agrees with the teeth, module and helix above: 3 × 20 / cos 15° = 62.117, and 3 × 41 /
        // cos 15° gives 127.340 to within a thousandth. The radii below are the halves, so a
        // change to teeth, module or helix has to be carried through all four.
        g.gDiamRef1 = 62.117f;
        g.gDiamRef2 = 127.340f;
        g.gRaioRef1 = 31.0585f;
        g.gRaioRef2 = 63.67f;
        g.gRaioBase1 = 29.0f;
        g.gRaioBase2 = 59.5f;
        g.gDesloc1 = 0.2f;
        g.gDesloc2 = -0.1f;
        g.gDistCentros = 95.0f;
        // Deliberately distinguishable from the value that follows from the centre distance: 2 ×
        // 95 × 20 / 61 = 62.295. A row showing 62.300 therefore took the stored diameter, and one
        // showing 62.295 worked it out.
        g.gDiamPrimitivo1 = 62.3f;
        g.gDiamPrimitivo2 = 127.7f;
        g.gDiamCabeca1 = 69.317f;
        g.gDiamCabeca2 = 132.740f;
        g.gDiamPe1 = 55.817f;
        g.gDiamPe2 = 119.240f;
        g.gDiamUtilCab1 = 68.9f;
        // Equal to the tip diameter of the second wheel, which together with its zero chamfer
        // angle describes a wheel without tip chamfer. The first wheel has 68.9 against 69.317 and
        // does have one.
        g.gDiamUtilCab2 = 132.740f;
        g.gDiamChanfro1 = 68.5f;
        g.gDiamChanfro2 = 131.9f;
        g.gDiamUtilPe1 = 58.9f;
        g.gDiamUtilPe2 = 122.3f;
        g.gLarguraDentado = 30;
        g.gLargura1 = 32;
        g.gRecobrimentoPerfil = 1.5f;
        g.gRecobrimentoHelice = 0.8f;
        // Whole degrees for the first wheel. The analysed-pair case below gives the second wheel's
        // angle in radians, so the two fields cannot be handled alike.
        g.gAngCabeca1 = 30;
        g.gAngCabeca2 = 0;
        auto& t = gDadosTol;
        t.gTolDiamCabeca1 = 0.1f;
        t.gTolDiamCabeca2 = 0.2f;
        t.gAjusteResult1 = 0.15f;
        t.gAjusteResult2 = 0.25f;
        t.gAjusteResult3 = 0.12f;
        t.gAjusteResult4 = 0.14f;
        t.gAbaulamento = 0.02f;
        t.gAlivioHelice = 0.005f;
        t.gClasseIso = 7;
        gDadosAjuste.gAfastDistCentros = 0.027f;
        gPerfilRef.gRaioCrista1 = 0.9f;
        gPerfilRef.gRaioCrista2 = 1.1f;
        gPerfilRef.gValorSobremetal = 0.05f;
        gPerfilRef.gKa1 = 1.0f;
        gPerfilRef.gKa2 = 0.95f;
        // Entry 2 selects the flank form in the cases below: "1" prints crowning, "2" end relief,
        // "0" straight flanks. Entry 7 set to "1" turns the second wheel into a rack.
        gPastas.gSetupCGC[2] = "1";
        gPastas.gSetupCGC[7] = "0";
    }

    // Prints through the command with the given sheets ticked; by default the first alone. The
    // result carries the number of sheets, and the recorded page stays in pr for the checks.
    ResultadoImpressao imprime(std::array<bool, 7> folhas = {true, false, false, false, false, false, false})
    {
        // Starts a fresh recording, so a test can print several times and the page-break counts
        // and last entries belong to the latest run.
        pr = {};
        PedidoImpressao pedido;
        pedido.id = {"Pinhão", "Coroa", "Redutor", "Eng.", "Empresa", ""};
        pedido.folhas = folhas;
        // The second and third sheets need the tolerance results opened beforehand. The other
        // sheets are printed without this step.
        if (folhas[1] || folhas[2]) test::abreResultadosTolerancia();
        return test::semMudarEstado(gModulo, [&] { return sImprimeRelatorio(pr, pedido); });
    }
    // Sheet 1 alone, without the print command (for the gear-train cases,
    // which the command dispatches elsewhere).
    void folha1()
    {
        // Builds the cursor and the report by hand, so the module dispatch of the print command
        // plays no part. The cursor writes into pr, which must therefore be cleared before it is
        // created.
        pr = {};
        PrintCursor c(pr);
        Relatorio r{c, {"Pinhão", "Coroa", "", "", "Empresa", ""}};
        test::semMudarEstado(gModulo + " sheet 1", [&] { sImprimeGeometriaFolha1(r); });
        // The first sheet leaves its page break to the next line printed. Without this extra line
        // the break would not reach the log, and confere(c, 1) would count none.
        c.printLine("(seguinte)");  // what follows goes on a new page
        c.endDoc();
    }
    void folhaFinal()
    {
        pr = {};
        PrintCursor c(pr);
        Relatorio r{c, {"Pinhão", "Coroa", "", "", "Empresa", ""}};
        test::semMudarEstado(gModulo + " final sheet", [&] { sImprimeGeometriaFinal(r); });
        // The counterpart of the probe line in folha1(): after the final sheet it must not open a
        // page, which the table test checks with an expected count of zero.
        c.printLine("(seguinte)");  // what follows stays on the page
        c.endDoc();
    }

    // The sheet just printed against its case; novasPaginas: the page breaks.
    void confere(const CasoFolha& c, int novasPaginas)
    {
        // Works on whatever pr holds, so it must follow a printing call directly. The checks are
        // expectations and not assertions, so one run reports all differences of a case.
        const auto t = pr.texts();
        EXPECT_EQ(regrasRelatorioGeometria(pr), c.regras) << c.nome;
        for (const char* s : c.textos)
            EXPECT_TRUE(contemRelatorioGeometria(t, s)) << c.nome << ": " << s;
        for (const char* s : c.fora)
            EXPECT_FALSE(contemRelatorioGeometria(t, s)) << c.nome << ": " << s;
        // Looks a row up by its own caption and compares the first such row on the page. A
        // repeated caption further down is not reached from here.
        for (const LinhaRelatorioGeometria& l : c.linhas)
            EXPECT_EQ(linhaRelatorioGeometria(pr, l.front()), l) << c.nome;
        EXPECT_EQ(contaRelatorioGeometria(pr.log, "newpage"), novasPaginas) << c.nome;
    }

    test::TestEnvironment env;
    test::RecordingPrinter pr;
};

} // namespace

// The reference pair printed through the command, with rows whose values can be worked out from
// the fixture by hand.
TEST_F(RelatorioGeometria, FirstSheetOfACompleteGeometry)
{
    const ResultadoImpressao res = imprime();
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    const auto t = pr.texts();
    EXPECT_TRUE(contemRelatorioGeometria(t, "Engrenagens cilíndricas - Cálculo geométrico completo do par"));
    // Header, summary, table and footer are separated by these four rules. Other modules move the
    // second and third ones, as the tables below show.
    EXPECT_EQ(regrasRelatorioGeometria(pr), (std::vector<double>{30, 58, 103, 275}));
    EXPECT_TRUE(contemRelatorioGeometria(t, "Sumário"));
    for (const char* s : {"Características geométricas", "Características de ajuste", "Desvios máximos",
                          "Padrões para evolvente", "Temperaturas", "Características de influência no jogo",
                          "Materiais"})
        EXPECT_TRUE(contemRelatorioGeometria(t, s)) << s;
    EXPECT_FALSE(contemRelatorioGeometria(t, "Grandezas auxiliares para o cálculo"));
    EXPECT_TRUE(contemRelatorioGeometria(t, "1. Características geométricas"));
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Número de dentes"), (LinhaRelatorioGeometria{"Número de dentes", "z", "qtd", "20", "-", "41"}));
    // A value common to both wheels stands in the middle column between two dashes, while values
    // per wheel stand left and right with the dash between them.
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Ângulo de hélice sobre d"),
              (LinhaRelatorioGeometria{"Ângulo de hélice sobre d", "β ", "gms", "-", "15°00'00\"", "-"}));
    // One direction is stored for the pair. The second wheel of an external pair has the opposite
    // hand, so 0 prints "Direita" for the first and "Esquerda" for the second.
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Direção da hélice"), (LinhaRelatorioGeometria{"Direção da hélice", "DirH", "-", "Direita", "-", "Esquerda"}));
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Relação de transmissão (z2/z1)"),
              (LinhaRelatorioGeometria{"Relação de transmissão (z2/z1)", "u", "-", "-", "2.050000", "-"}));
    // Reference diameter plus twice shift times module: 62.117 + 2 × 0.2 × 3 = 63.317, and 127.340
    // - 2 × 0.1 × 3 = 126.740.
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro de ref. deslocado"),
              (LinhaRelatorioGeometria{"Diâmetro de ref. deslocado", "dv", "mm", "63.317", "-", "126.740"}));
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro primitivo"), (LinhaRelatorioGeometria{"Diâmetro primitivo", "dw", "mm", "62.300", "-", "127.700"}));
    // Lower limit is the tip diameter less its tolerance: 69.317 - 0.1 = 69.217 and 132.740 - 0.2
    // = 132.540.
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro de cabeça inferior"),
              (LinhaRelatorioGeometria{"Diâmetro de cabeça inferior", "da i", "mm", "69.217", "-", "132.540"}));
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Extensão de contato"), (LinhaRelatorioGeometria{"Extensão de contato", "bc", "mm", "-", "30.000", "-"}));
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Fator de altura do dente"), (LinhaRelatorioGeometria{"Fator de altura do dente", "ka", "-", "1.000", "-", "0.950"}));
    // Crowning less its tolerance, 0.020 - 0.005 = 0.015, for the first wheel; the second shows
    // zero. The symbol is printed in pieces, so this row has more texts than an ordinary one.
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Abaulamento (Crowning) inferior"),
              (LinhaRelatorioGeometria{"Abaulamento (Crowning) inferior", "c", "β ", " i", "mm", "0.015", "-", "0.000"}));
    // Sum of the profile and helix overlap of the fixture: 1.5 + 0.8 = 2.300.
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Grau de recobrimento total"), (LinhaRelatorioGeometria{"Grau de recobrimento total", "ετ ", "-", "2.300", "-"}));
    // The second wheel has no chamfer: "-" in its column, the row one line.
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Ângulo do chanfro de cabeça"),
              (LinhaRelatorioGeometria{"Ângulo do chanfro de cabeça", "α", "a", "gms", "30°00'00\"", "-", "-"}));
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Distância entre centros"), (LinhaRelatorioGeometria{"Distância entre centros", "a", "mm", "-", "95.000", "-"}));
    // Element 4 is the middle value after caption, symbol, unit and dash. The 7 comes from the ISO
    // class and 0.027 from the centre-distance deviation set in par().
    EXPECT_EQ(linhaRelatorioGeometria(pr, "Tolerância para dist entre centros")[4], "js 7  ±0.027");
    EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 4");
    EXPECT_EQ(pr.log.back(), "enddoc");
}

// Table test of the first sheet over module, train type, rack, flank form and analysis option.
// Each case starts again from the reference pair and changes a few globals.
TEST_F(RelatorioGeometria, FirstSheetHeadingsAndRowsByCase)
{
    const CasoFolha casos[] = {
        {"speed increase",
         [] {
             // The two options together ask for the speed-increase wording, which is appended to
             // the section heading.
             gOpcoes.gFuncaoPar = 1;
             gOpcoes.gTipoTransmissao = 2;
         },
         {30, 58, 103, 275},
         {"1. Características geométricas - Ampliação de velocidade"},
         {},
         {}},
        {"spur, fractional teeth, end relief",
         [] {
             gGeo.gAnguloHelice = 0;
             // A single fractional count switches the whole row to three decimals, so the 41 of
             // the other wheel appears as 41.000. With whole counts both are printed as integers.
             gGeo.gNumDentes1 = 20.5f;
             gPastas.gSetupCGC[2] = "2";
         },
         {30, 58, 103, 275},
         {"Alívios (End relief)"},
         {"Direção da hélice", "Abaulamento (Crowning) superior"},
         {{"Número de dentes", "z", "qtd", "20.500", "-", "41.000"}}},
        {"straight flanks",
         [] { gPastas.gSetupCGC[2] = "0"; },
         {30, 58, 103, 275},
         {},
         {},
         {{"Abaulamento (Crowning) superior", "c", "β ", " s", "mm", "0.000", "-", "0.000"}}},
        {"rack, inclined teeth",
         [] {
             gPastas.gSetupCGC[7] = "1";
             // Marks the rack's teeth as inclined. The travel per pinion turn is then π × 62.3 ×
             // cos 15° = 189.052; without the mark it is π × 62.3 = 195.721. For the rack,
             // diameters become distances from the reference line: (132.740 - 127.340) / 2 = 2.700
             // at the tip and (119.240 - 0.25 - 127.340) / 2 = -4.175 at the lower root limit.
             gGeo.gRackInclinado = -1;
         },
         {30, 58, 103, 275},
         {"Engrenagens cilíndricas - Cálculo geométrico completo do par - Pinhão\\Cremalheira", "1. Características geométricas",
          " - Para a cremalheira: Diâmetro = Distância até a linha de referência.", "Cremalheira"},
         {"Relação de transmissão (z2/z1)", "Direção da hélice"},
         {{"Número de dentes", "z", "qtd", "20", "-", "-"},
          {"Ângulo de hélice sobre d", "β ", "gms", "15°00'00\"", "-", "00°00'00\""},
          {"Deslocam para 1 volta do pinhão", "uc", "mm", "-", "-", "189.052"},
          {"Diâmetro de referência", "d", "mm", "62.117", "-", "0.000"},
          {"Diâmetro de ref. deslocado", "dv", "mm", "63.317", "-", "-0.300"},
          {"Diâmetro de base", "db", "mm", "58.000", "-", "-"},
          {"Diâmetro de cabeça superior", "da s", "mm", "69.317", "-", "2.700"},
          {"Diâmetro de pé inferior", "df i", "mm", "55.667", "-", "-4.175"}}},
        {"rack, straight teeth",
         [] { gPastas.gSetupCGC[7] = "1"; },
         {30, 58, 103, 275},
         {},
         {"Direção da hélice"},
         {{"Ângulo de hélice sobre d", "β ", "gms", "-", "15°00'00\"", "-"},
          {"Deslocam para 1 volta do pinhão", "uc", "mm", "-", "-", "195.721"}}},
        {"epicyclic train",
         [] {
             gModulo = "jdr";
             // Type 4 names the wheels "Solar" and "Planetária", moves the rules to 62 and 115 and
             // counts five sheets instead of four. Its pitch diameters follow from the centre
             // distance, 2 × 95 × 20 / 61 = 62.295, and not from the stored 62.3.
             gDadosJogo.gTipoTrem = 4;
             gPastas.gSetupJDR[0] = "0";
         },
         {30, 62, 115, 275},
         {"1", "Características geométricas do par zZ, zP", "Relações de transmissão", "Solar", "Planetária",
          "Zarvell - Folha 1 de 5"},
         {"Relação de transmissão (z2/z1)", "Motora"},
         {{"Diâmetro primitivo", "dw", "mm", "62.295", "-", "127.705"}}},
        {"one-stage train",
         [] {
             gModulo = "jdr";
             // Type 2 keeps the ordinary four sheets but adds the required ratio to the summary,
             // and the rule under the summary moves from 103 to 107.
             gDadosJogo.gTipoTrem = 2;
         },
         {30, 58, 107, 275},
         {"Relação de transmissão requerida", "Zarvell - Folha 1 de 4"},
         {},
         {}},
        {"analysed pair",
         [] {
             gModulo = "agm";
             // Option 1 of this module analyses a pair, option 0 a single wheel. The helix angle
             // is set in its own field for this module, next to the one used by the complete
             // geometry.
             gOpcoes.gOpcaoAGM = 1;
             gGeo.gAnguloHeliceAGM = 0.2617994f;
             gGeo.gDirecaoHelice = 1;
             // Now below the tip diameter of 132.740, so the second wheel has a chamfer and its
             // angle is printed, unlike in the reference pair. The addendum factor of this wheel
             // comes out as (132.740 - 127.340) / 2 / 3 + 0.1 = 1.000, not the stored 0.95.
             gGeo.gDiamUtilCab2 = 132.5f;
             gGeo.gAngCabeca2 = 0.5235988f;  // the second wheel's in radians
         },
         {30, 58, 107, 275},
         {"Engrenagens cilíndricas - Análise geométrica do par", "Grandezas auxiliares para o cálculo"},
         {"Direção da hélice", "Extensão de contato"},
         {{"Ângulo de hélice sobre d", "β ", "gms", "-", "15°00'00\"", " E", "-"},
          {"Diâmetro primitivo", "dw", "mm", "62.295", "-", "127.705"},
          {"Largura da engrenagem", "bc", "mm", "30.000", "-", "-"},
          {"Ângulo do chanfro de cabeça", "α", "a", "gms", "30°00'00\"", "-", "30°00'00\""},
          // ka from the tip diameter: ((69.317 - 62.117) / 2) / 3 - 0.2 = 1.000
          {"Fator de altura do dente", "ka", "-", "1.000", "-", "1.000"}}},
        {"one analysed wheel, diametral pitch",
         [] {
             gModulo = "agm";
             gOpcoes.gOpcaoAGM = 0;
             // Selects the diametral pitch system: the module row gives way to 25.4 / 3 = 8.467.
             gGeo.gSistemaAGM = 1;
             gGeo.gAnguloHeliceAGM = 0.2617994f;
             // Source of the involute start diameter printed for a single wheel. The fixture's
             // usable root diameter is 58.9, so 57.500 in the row proves which field was read.
             gDadosDes.gDiamAuxGeracao1 = 57.5f;
         },
         {30, 58, 107, 275},
         {"Engrenagens cilíndricas - Análise geométrica de uma única roda", "Grandezas auxiliares para o cálculo",
          "Zarvell - Folha 1 de 4"},
         {"Módulo normal", "Grau de recobrimento total", "Distância entre centros", "Relação de transmissão (z2/z1)"},
         {{"Número de dentes", "z", "qtd", "20", "-", "-"},
          {"D Pitch normal", "P", "-", "8.467", "-", "-"},
          {"Ângulo de hélice sobre d", "β ", "gms", "15°00'00\"", "-", "-"},
          {"Diâmetro de início da evolvente", "du", "mm", "57.500", "-", "-"},
          {"Largura da engrenagem", "bc", "mm", "32.000", "-", "-"},
          {"Fator de desloc do perfil p/ produção", "xE", "-", "0.200", "-", "-"},
          {"Abaulamento (Crowning) superior", "c", "β ", " s", "mm", "0.000", "-", "-"},
          // The analysis keeps the first wheel's chamfer angle in whole degrees.
          {"Ângulo do chanfro de cabeça", "α", "a", "gms", "30°00'00\"", "-", "-"}}},
        {"one analysed spur wheel: its face width is never asked",
         [] {
             gModulo = "agm";
             gOpcoes.gOpcaoAGM = 0;
             gGeo.gAnguloHelice = 0;
             gGeo.gAnguloHeliceAGM = 0;
             // A value that must not reach the page. The case expects "-" for the face width and
             // also forbids "47.250" anywhere among the texts, whereas the helical single wheel
             // above does print its 32.000.
             gGeo.gLargura1 = 47.25f;  // left by another module
         },
         {30, 58, 107, 275},
         {"Engrenagens cilíndricas - Análise geométrica de uma única roda"},
         {"47.250"},
         {{"Largura da engrenagem", "bc", "mm", "-", "-", "-"}}},
    };
    for (const CasoFolha& c : casos) {
        // Rebuilds the pair before each case, so nothing a previous preparation set can leak on
        // and the order of the table does not matter.
        par();
        c.prepara();
        folha1();
        // One page break is expected, the one released by the probe line of folha1().
        confere(c, 1);
    }
}

// Checks the length and numbering of the summary for the complete geometry, a single analysed
// wheel and a train. The state carries over from step to step here, with the module and its option
// changed in between.
TEST_F(RelatorioGeometria, FirstSheetSummaryByCase)
{
    // (case, lines of the summary: number and sheet)
    auto sumario = [&] {
        // The summary lines stand between "Sumário" and the section heading.
        std::vector<std::string> out;
        // Off until the title "Sumário" is met, so header texts are skipped. The title itself is
        // not collected.
        bool dentro = false;
        for (const TextoRelatorioGeometria& a : textosRelatorioGeometria(pr)) {
            if (a.s == "Sumário") { dentro = true; continue; }
            if (!dentro) continue;
            // The section heading or the caption of the table's first column ends the summary;
            // without such a stop the rows of the geometry table would be counted as summary
            // texts.
            if (a.s.rfind("1. ", 0) == 0 || a.s == "Característica" || (a.s == "1" && !out.empty() && out.back().size() > 2 && a.y > 110))
                break;
            out.push_back(a.s);
        }
        return out;
    };
    folha1();
    // The number is in texts, not lines: section number, title and sheet number for each line.
    EXPECT_EQ(sumario().size(), 21u);  // seven lines of three texts
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    folha1();
    // Five lines of three texts. The last six texts are the final two lines, which is why the
    // comparison starts at end() - 6; the assertion on the size above keeps that iterator valid.
    const auto uma = sumario();
    // One wheel: its pattern chart is section 4 (sheet 3), the measures of
    // the part section 5: no number twice.
    ASSERT_EQ(uma.size(), 15u);
    EXPECT_EQ((std::vector<std::string>(uma.end() - 6, uma.end())),
              (std::vector<std::string>{"4", "Padrões para evolvente", "3", "5", "Grandezas auxiliares para o cálculo",
                                        "4"}));
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 5;
    folha1();
    EXPECT_EQ(sumario().size(), 21u);
    EXPECT_EQ(regrasRelatorioGeometria(pr), (std::vector<double>{30, 58, 107, 275}));
}

// The analysed pair prints pitch diameters and addendum factors that differ from the stored ones:
// 62.295 against 62.3, and 1.000 against 0.95 for the second wheel. Exact comparison with copies
// taken beforehand shows that these results stay on the page and are not written back.
TEST_F(RelatorioGeometria, FirstSheetStoresNothing)
{
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 1;
    const GeometriaPar antes = gGeo;
    const PerfilReferencia perfil = gPerfilRef;
    folha1();
    EXPECT_EQ(gGeo.gDiamPrimitivo1, antes.gDiamPrimitivo1);
    EXPECT_EQ(gGeo.gDiamPrimitivo2, antes.gDiamPrimitivo2);
    EXPECT_EQ(gPerfilRef.gKa1, perfil.gKa1);
    EXPECT_EQ(gPerfilRef.gKa2, perfil.gKa2);
}

// Table test of the closing sheet: section numbers, the sections left out for each module, and the
// last block, which holds either the measures of the physical part, the train's ratios or the
// required ratio.
TEST_F(RelatorioGeometria, FinalSheetByModuleAndKind)
{
    gEntCap.gTemperaturaRodas = 70;
    gDadosAjuste.gTempCaixaMax = 55;
    gDadosAjuste.gDistMancais = 120;
    gDadosAjuste.gErroCruzamento = 0.012f;
    gGeo.gKMedido = 3;
    gGeo.gWk = 23.456f;
    gGeo.gJogoMedido = 0.1f;
    gGeo.gPrecisaoInstr = 0.01f;
    gGeo.gDimCristas = 69.3f;
    gGeo.gDimCristas2 = 132.7f;
    const CasoFolha casos[] = {
        {"complete geometry",
         [] {},
         {30, 78, 120, 275},
         {"5. Temperaturas", "6. Características de influência no jogo entre flancos", "7. Materiais",
          "IMD = Instante da máxima diferença de temperatura entre a caixa e as rodas", "Zarvell - Folha 4 de 4"},
         {"8. Grandezas auxiliares para o cálculo, tomadas da peça física", "8. Relação de transmissão requerida"},
         {{"Temperatura máxima das rodas", "Ts", "ºC", "-", "70", "-"},
          {"Distância entre mancais", "L", "mm", "-", "120.000", "-"},
          {"Erro de cruzamento dos eixos", "fSb", "mm", "-", "0.012", "-"}}},
        {"analysed pair",
         [] {
             gModulo = "agm";
             gOpcoes.gOpcaoAGM = 1;
         },
         {30, 78, 120, 149, 275},
         {"5. Temperaturas", "8. Grandezas auxiliares para o cálculo, tomadas da peça física", "0.010"},
         {},
         {{"Número k de dentes medidos", "k", "-", "3", "-", "-"},
          {"Dimensão W sobre k dentes", "W(k)", "mm", "23.456", "-", "-"},
          {"Jogo entre flancos", "jn", "mm", "-", "0.100", "-"},
          {"Dimensão sobre cristas", "Ma", "mm", "69.300", "-", "132.700"},
          {"Precisão do instrumento utilizado: ", "0.010"}}},
        {"one analysed wheel",
         [] {
             gModulo = "agm";
             // A single wheel has no temperatures, backlash influences or materials, so the rules
             // at 78 and 149 disappear and the measures become section 5, the number its summary
             // on the first sheet announces.
             gOpcoes.gOpcaoAGM = 0;
         },
         {30, 120, 275},
         {"5. Grandezas auxiliares para o cálculo, tomadas da peça física", "Zarvell - Folha 4 de 4"},
         {"4. Grandezas auxiliares para o cálculo, tomadas da peça física", "5. Temperaturas", "Jogo entre flancos",
          "7. Materiais"},
         {{"Dimensão sobre cristas", "Ma", "mm", "69.300", "-", "-"}}},
        {"epicyclic train",
         [] {
             gModulo = "jdr";
             gDadosJogo.gTipoTrem = 4;
             gDadosJogo.gRelacaoJDR = 5.1;
             // The ring's tooth count is negative, and the ratios use its magnitude: 1 + 62 / 20 =
             // 4.1 in total, 41 / 20 = 2.05 between sun and planet, 62 / 41 = 1.512195 between
             // planet and ring. The required 5.1 is printed beside the effective ratio without
             // being adjusted.
             gGeo.gNumDentesAnel = -62;
         },
         {30, 78, 120, 149, 275},
         {"7. Temperaturas", "8. Características de influência no jogo entre flancos do par zZ, zP",
          "9. Materiais das rodas Solar e Planetárias", "10. Relações de transmissão", "Zarvell - Folha 5 de 5"},
         {"8. Relação de transmissão requerida"},
         {{"Total requerida", "5.100000"},
          {"Total efetiva", "4.100000"},
          {"Entre as rodas Solar e Planetária", "2.050000"},
          {"Entre as rodas Planetária e Fixa", "1.512195"}}},
        {"variator pair",
         [] {
             gModulo = "jdr";
             gDadosJogo.gTipoTrem = 5;
             // Type 5 with this mark ends after the materials: no required ratio, and therefore no
             // rule at 149.
             gDadosJogo.gParVariador = 1;
         },
         {30, 78, 120, 275},
         {"7. Materiais", "Zarvell - Folha 4 de 4"},
         {"8. Relação de transmissão requerida"},
         {}},
        {"one-stage train, speed increase",
         [] {
             gModulo = "jdr";
             gDadosJogo.gTipoTrem = 2;
             // With this mark the pair runs as a speed increase, and the ratio printed is the 0.5
             // of gRelacao, not the 2 of gRelacaoPar.
             gEntCap.gRodaMotoraMenor = -1;
             gGeo.gRelacao = 0.5f;
             gGeo.gRelacaoPar = 2;
         },
         {30, 78, 120, 149, 275},
         {"8. Relação de transmissão requerida", "Ampliação de velocidade"},
         {},
         {{"Relação de transmissão requerida", "u", "-", "-", "0.5000000", "-"}}},
        {"one-stage train, equal speeds",
         [] {
             gModulo = "jdr";
             gDadosJogo.gTipoTrem = 2;
             // gRelacao still holds 0.5 from the case before, since gGeo survives the reset in the
             // loop. The expected 1.0000000 thus shows that the ratio is taken from gRelacaoPar
             // here.
             gGeo.gRelacaoPar = 1;
         },
         {30, 78, 120, 149, 275},
         {"Velocidades iguais em ambas as rodas"},
         {},
         {{"Relação de transmissão requerida", "u", "-", "-", "1.0000000", "-"}}},
        {"rack and pinion",
         [] {
             gModulo = "jdr";
             // Type 6 prints its ratio without any of the three speed wordings, and the material
             // line names the pinion.
             gDadosJogo.gTipoTrem = 6;
             gGeo.gRelacaoPar = 3.25f;
         },
         {30, 78, 120, 149, 275},
         {"Material do pinhão: "},
         {"Redução de velocidade", "Ampliação de velocidade", "Velocidades iguais em ambas as rodas"},
         {{"Relação de transmissão requerida", "u", "-", "-", "3.2500000", "-"}}},
    };
    for (const CasoFolha& c : casos) {
        // The geometry and the measured values were set once before the table, so they are saved
        // around the reset and put back. Changes a case makes to gGeo therefore stay for the later
        // cases, and the order of the table matters for those fields.
        const auto geo = gGeo;
        const auto ent = gEntCap;
        resetProgramState();
        gGeo = geo;
        gEntCap = ent;
        gModulo = "cgc";
        // These belong to a structure that is not saved, so they have to be set again after each
        // reset and before the preparation.
        gDadosAjuste.gTempCaixaMax = 55;
        gDadosAjuste.gDistMancais = 120;
        gDadosAjuste.gErroCruzamento = 0.012f;
        c.prepara();
        folhaFinal();
        confere(c, 0);
        // gEntCap is carried over the reset, so the speed-increase mark of one case would
        // otherwise turn the following ones into speed increases too.
        gEntCap.gRodaMotoraMenor = 0;
    }
}

// Prints the centre-distance sheet for each way of computing it, including an option outside the
// known range.
TEST_F(RelatorioGeometria, CentreDistanceSheetByOption)
{
    gModulo = "DistCen";
    // Distinct values for each option's own input, so a row printed under the wrong option can be
    // recognised: the sum of shifts, the meshing property, the two tooth thicknesses and the
    // distance without backlash.
    gGeo.gSomaDesloc = 0.1f;
    gGeo.gPropriedade = 5;
    gGeo.gEspessura1 = 4.9f;
    gGeo.gEspessura2 = 4.5f;
    gResGer.gValorAuxResultado = 94.5f;
    struct Caso {
        int opcao;
        // Whether the profile shifts may be printed. Clearing it under option 1 takes away one of
        // the two shift rows and also the transmission note.
        bool imprimeX;
        // The first wheel has 20 teeth, so 41 gives a reduction and 20 equal speeds. With equal
        // teeth the note is not expected.
        float z2;
        const char* titulo;
        int linhasX;   // profile-shift rows printed
        bool nota;     // the transmission note
        std::vector<LinhaRelatorioGeometria> linhas;
        std::vector<const char*> fora;
    } casos[] = {
        {0, true, 41, "Distância entre centros - função dos fatores de desloc dos perfís", 1, false,
         {{"Ângulo de hélice sobre d", "β ", "gms", "-", "15°00'00\"", " D", "-"}},
         {"Soma dos fatores de desloc do perfil", "Distância entre centros sem jogo"}},
        {1, true, 41, "Distância entre centros - função da somatória de x", 2, true,
         {{"Soma dos fatores de desloc do perfil", "Σ ", "x", "-", "-", "0.100", "-"}}, {}},
        {1, false, 41, "Distância entre centros - função da somatória de x", 1, false, {}, {}},
        {1, true, 20, "Distância entre centros - função da somatória de x", 2, false, {}, {}},
        {2, true, 41, "Distância entre centros - função das espessuras dos dentes", 2, false,
         {{"Espessura circular normal do dente", "Sn", "mm", "4.900", "-", "4.500"},
          {"Distância entre centros sem jogo", "a\" ", "mm", "-", "94.500", "-"}},
         {}},
        {3, true, 41, "Distância entre centros - função da propriedade de engrenamento", 2, true,
         {{"Propriedade de engrenamento", "PE", "-", "-", "05", "-"}}, {}},
        // An option the window does not know: no title and no rows of the
        // pair, the centre distance and the suggestion.
        {7, true, 41, "", 1, false, {}, {"Número de dentes", "Característica"}},
    };
    for (const Caso& c : casos) {
        gOpcoes.gFuncaoPar = static_cast<uint8_t>(c.opcao);
        gGeo.gNumDentes2 = c.z2;
        // The request is built here and not through imprime(), because imprimeX has to be set. The
        // recording must be cleared by hand for the same reason.
        pr = {};
        PedidoImpressao pedido;
        pedido.imprimeX = c.imprimeX;
        const auto res = sImprimeRelatorio(pr, pedido);
        ASSERT_TRUE(res.ok);
        EXPECT_EQ(res.folhas, 1);
        const auto t = pr.texts();
        EXPECT_TRUE(contemRelatorioGeometria(t, "Engrenagens cilíndricas - Distância entre centros"));
        // The unknown option has an empty title, and there is nothing to look for then.
        if (*c.titulo) {
            EXPECT_TRUE(contemRelatorioGeometria(t, c.titulo)) << c.opcao;
        }
        // Counts the caption over the whole page, since the same text can appear once among the
        // pair's rows and once in the suggestion.
        EXPECT_EQ(contaRelatorioGeometria(t, "Fator de deslocamento do perfil"), c.linhasX) << c.opcao << c.imprimeX;
        EXPECT_EQ(contemRelatorioGeometria(t, "Transmissão para mais lento"), c.nota) << c.opcao;
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Distância entre centros"), (LinhaRelatorioGeometria{"Distância entre centros", "a", "mm", "-", "95.000", "-"}));
        // The tolerance row is checked by its number of texts alone; its wording is covered by the
        // first-sheet test.
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Tolerância para dist entre centros").size(), 6u);
        for (const LinhaRelatorioGeometria& l : c.linhas)
            EXPECT_EQ(linhaRelatorioGeometria(pr, l.front()), l) << c.opcao;
        for (const char* f : c.fora)
            EXPECT_FALSE(contemRelatorioGeometria(t, f)) << c.opcao << " " << f;
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
        EXPECT_EQ(regrasRelatorioGeometria(pr), (std::vector<double>{30, 58, 275}));
    }
}

// The conjugate-diameter sheet in both directions: option 0 goes from a wheel diameter to the
// cutter's, option 1 from a cutter diameter to the wheel's. The same two numbers, 118.5 and
// 215.25, change columns with the option.
TEST_F(RelatorioGeometria, ConjugateDiameterSheetByOption)
{
    gModulo = "dce";
    auto& g = gGeo;
    g.gNumDentes1 = 40;
    g.gNumDentes2 = 73;
    // The wheel is spur although a hand is stored for it. Its angle is printed with a blank where
    // the cutter's has "E", so the hand has to be left out at zero helix.
    g.gAnguloHelice1 = 0;
    g.gAnguloHelice2 = 0.2617994f;
    g.gSentidoHelice2 = "Direita";  // the wheel's hand
    g.gSentidoHelice1 = "Esquerda";  // the shaving cutter's
    g.gWk1 = 41.234f;
    g.gZ1AGM = 5;
    g.gDiamEsferaPar2 = 230.5f;  // M over balls of the cutter, in this module
    g.gDimM2 = 5.25f;            // and its ball diameter
    g.gDiametroY = 118.5f;
    gResGer.gDiamConjugado = 215.25f;
    gResGer.gComprimentoRolamento = 0.5f;
    // These choose how each member was measured: the wheel by W over k teeth, the cutter by M over
    // balls. The rows expected below follow from this pair of choices.
    gOpcoes.gFuncaoRoda = 1;
    gOpcoes.gFuncaoShaving = 2;
    for (int opcao : {0, 1}) {
        gOpcoes.gOpcaoConjugado = static_cast<uint8_t>(opcao);
        // Computed apart from the report, checked against the geometry first and then used as the
        // expected text, so the row is compared with a verified value.
        const auto linear = modules::fDesenvolvimentoLinearDCE();
        ASSERT_TRUE(linear.has_value());
        // The roll length over the base radius is the roll angle kept.
        const double z = opcao == 0 ? 73 : 40, beta = opcao == 0 ? 0.2617994 : 0;
        // Base radius from teeth, module and helix, with the transverse pressure angle inside.
        // Option 1: 3 × 40 × cos 20° / 2 = 56.382, so the length is 28.191. Option 0, with 73
        // teeth at 15°: 106.082 and 53.041.
        const double rb = 3 * z / std::cos(beta) * std::cos(std::atan(std::tan(0.3490659) / std::cos(beta))) / 2;
        EXPECT_NEAR(*linear, 0.5 * rb, 1e-3);
        imprime();
        const auto t = pr.texts();
        EXPECT_TRUE(contemRelatorioGeometria(t, "Engrenagens cilíndricas - Diâmetros conjugados"));
        EXPECT_TRUE(contemRelatorioGeometria(t, "Diâmetro conjugado e valor de desenvolvimento"));
        EXPECT_TRUE(contemRelatorioGeometria(t, "Shaving"));
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Ângulo de hélice sobre d"),
                  (LinhaRelatorioGeometria{"Ângulo de hélice sobre d", "β ", "gms", "00°00'00\" ", "-", "15°00'00\"E"}));
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Dimensão W sobre k dentes"), (LinhaRelatorioGeometria{"Dimensão W sobre k dentes", "Wk", "mm", "41.234", "-", "-"}));
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Número k de dentes"), (LinhaRelatorioGeometria{"Número k de dentes", "k", "qtd", "5", "-", "-"}));
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Dimensão M sobre esferas"),
                  (LinhaRelatorioGeometria{"Dimensão M sobre esferas", "Md0", "mm", "-", "-", "230.500"}));
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro das esferas"), (LinhaRelatorioGeometria{"Diâmetro das esferas", "DM0", "mm", "-", "-", "5.250"}));
        const std::string lin = num::formatMask(*linear, "####0.000");
        if (opcao == 0) {
            EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro de referência"), (LinhaRelatorioGeometria{"Diâmetro de referência", "dy", "mm", "118.500", "-", "-"}));
            EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro conjugado"), (LinhaRelatorioGeometria{"Diâmetro conjugado", "dy0", "mm", "-", "-", "215.250"}));
            EXPECT_EQ(linhaRelatorioGeometria(pr, "Valor de desenvolvimento linear"),
                      (LinhaRelatorioGeometria{"Valor de desenvolvimento linear", "Ly0", "mm", "-", "-", lin}));
            // The angle is the roll value of 0.5 rad written in degrees, minutes and seconds:
            // 28.6479° = 28°38'52".
            EXPECT_EQ(linhaRelatorioGeometria(pr, "Valor de desenvolvimento angular"),
                      (LinhaRelatorioGeometria{"Valor de desenvolvimento angular", "Ly0", "gms", "-", "-", "28°38'52\""}));
        } else {
            EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro de referência"), (LinhaRelatorioGeometria{"Diâmetro de referência", "dy0", "mm", "-", "-", "118.500"}));
            EXPECT_EQ(linhaRelatorioGeometria(pr, "Diâmetro conjugado"), (LinhaRelatorioGeometria{"Diâmetro conjugado", "dy", "mm", "215.250", "-", "-"}));
            EXPECT_EQ(linhaRelatorioGeometria(pr, "Valor de desenvolvimento linear"),
                      (LinhaRelatorioGeometria{"Valor de desenvolvimento linear", "Ly", "mm", lin, "-", "-"}));
        }
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
    }
    // A member given by a way the menus do not know prints no rows of its own.
    gOpcoes.gFuncaoRoda = 5;
    imprime();
    EXPECT_FALSE(contemRelatorioGeometria(pr.texts(), "Número k de dentes"));
    EXPECT_TRUE(contemRelatorioGeometria(pr.texts(), "Diâmetro das esferas"));
}

// ---- the printed pattern chart

class PadraoImpresso : public RelatorioGeometria {
protected:
    // Starts from the reference pair and replaces what the chart needs. Tests call it again before
    // each further print, because printing clears the request flag set here.
    void SetUp() override
    {
        par();
        gModulo = "cgc";
        // Asks the print command for the pattern chart instead of the ticked sheets. The command
        // sets it back to 0, as the page test checks.
        gEstado.gImprimePadraoEv = -1;
        auto& g = gGeo;
        g.gRaioBase1 = 42.286f;
        g.gDiamUtilCab1 = 96;
        g.gDiamUtilPe1 = 86.5f;
        auto& t = gDadosTol;
        t.gAjusteResult3 = 0.14f;
        t.gFf1 = 0.012f;
        t.gCaPadraoEv = 10;
        t.gEscalaPadraoX = 500;
        t.gEscalaPadraoY = 2;
        t.gPadraoEvAtual = 1;
        t.gPadraoEvAplicado1 = 1;
    }
};

TEST_F(PadraoImpresso, ChartOfTheExample)
{
    const auto g = fGraficoPadraoImpresso(1);
    ASSERT_TRUE(g.has_value());
    // Height is the difference of the roll lengths at both diameters times the ordinate scale.
    // With base radius 42.286: √(48² - 42.286²) = 22.713, √(43.25² - 42.286²) = 9.081, difference
    // 13.633, times 2 = 27.27.
    EXPECT_NEAR(g->H, 27.27, 0.01);
    // The chart starts at y 95 and ends at 95 + 27.27 = 122.27. The third to fifth values lie at
    // 30, 50 and 70 per cent of the height: 103.18, 108.63 and 114.09.
    const double Y[6] = {95.00, 95.30, 103.18, 108.63, 114.09, 122.27};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(g->Y[static_cast<size_t>(k)], Y[k], 0.01) << k;
    // The first step shows the abscissa scale: from 20 to 26 is the form deviation 0.012 mm
    // magnified 500 times.
    const double x[14] = {20.00, 26.00, 25.00, 30.91, 52.72, 41.81, 28.50,
                          30.00, 35.83, 22.50, 28.46, 21.67, 27.67, 23.00};
    for (int k = 0; k < 14; ++k)
        EXPECT_NEAR(g->x[static_cast<size_t>(k)], x[k], 0.01) << k;
    EXPECT_FALSE(g->reduzido);
}

TEST_F(PadraoImpresso, PageOfThePatternPrint)
{
    const ResultadoImpressao res = imprime();
    ASSERT_TRUE(res.ok);
    EXPECT_TRUE(res.aviso.empty());
    EXPECT_EQ(res.folhas, 1);
    // The request is used up by the print, so the next print command returns to the ordinary
    // sheets unless the flag is set again.
    EXPECT_EQ(gEstado.gImprimePadraoEv, 0);
    const auto t = pr.texts();
    EXPECT_TRUE(contemRelatorioGeometria(t, "Padrão de evolvente nº 1"));
    EXPECT_TRUE(contemRelatorioGeometria(t, "Escala na abscissa = 500:1"));
    EXPECT_TRUE(contemRelatorioGeometria(t, "Escala na ordenada = 2:1"));
    EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
    EXPECT_FALSE(contemRelatorioGeometria(t, "Roda motora:"));  // no identification block
    // Pattern 1: an outline of eight sides in width 6, then four thin lines.
    const auto& log = pr.log;
    // The outline is the run between the switch to width 6 and the return to width 1. Counting
    // within that run keeps the frame and the thin pattern lines out of the eight sides.
    const auto w6 = std::find(log.begin(), log.end(), "width 6");
    ASSERT_NE(w6, log.end());
    EXPECT_EQ(std::count_if(w6, std::find(w6, log.end(), "width 1"), [](const std::string& l) { return l.rfind("line ", 0) == 0; }), 8);
    EXPECT_EQ(pr.entries("line").front(), "line 20.000 30.000 180.000 30.000");
    EXPECT_TRUE(contemRelatorioGeometria(pr.entries("line"), "line 20.000 95.000 180.000 95.000"));
    // The calculation keeps its values.
    EXPECT_EQ(gGeo.gDiamUtilCalc, 0.0);
    EXPECT_EQ(gGeo.gDiamPeUtil, 0.0f);
}

// The limits of the chart: a fractional scale, a height beyond the page, a pattern number without
// outline, and equal diameters that leave nothing to draw.
TEST_F(PadraoImpresso, ChartsTooTallNoneAndWithoutHeight)
{
    struct Caso {
        const char* nome;
        void (*prepara)();
        bool aviso;
        bool grafico;
        // Null when the scale on the page is not the chosen one. The scale that was fitted is
        // examined after the loop.
        const char* escala;
    } casos[] = {
        {"a third", [] { gDadosTol.gEscalaPadraoY = 1.0f / 3.0f; }, false, true, "Escala na ordenada = 0.3333333:1"},
        {"too tall", [] { gDadosTol.gEscalaPadraoY = 20; }, true, true, nullptr},
        {"no pattern", [] { gDadosTol.gPadraoEvAtual = 7; }, false, true, "Escala na ordenada = 2:1"},
        {"no height", [] { gGeo.gDiamUtilPe1 = 96; }, true, false, "Escala na ordenada = 2:1"},
    };
    for (const Caso& c : casos) {
        // Needed in each round: it undoes the previous preparation and sets the print request that
        // the last run cleared.
        SetUp();
        c.prepara();
        const auto res = imprime();
        ASSERT_TRUE(res.ok) << c.nome;
        EXPECT_EQ(!res.aviso.empty(), c.aviso) << c.nome;
        EXPECT_EQ(res.folhas, 1) << c.nome;
        const auto t = pr.texts();
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1") << c.nome;
        if (c.escala) {
            EXPECT_TRUE(contemRelatorioGeometria(t, c.escala)) << c.nome;
        }
        // Header and footer rules, plus the frame when there is a chart.
        const auto n = pr.entries("line").size();
        // With both diameters at 96 the roll lengths are equal and the height is zero. The page is
        // still printed with its scales and a notice, but holds just the header and footer rules.
        if (!c.grafico)
            EXPECT_EQ(n, 2u) << c.nome;
        else if (gDadosTol.gPadraoEvAtual == 7) {
            EXPECT_EQ(n, 2u + 6u) << c.nome;
        }
        for (const auto& l : pr.entries("line")) {
            std::istringstream in(l.substr(5));
            double x1, y1, x2, y2;
            in >> x1 >> y1 >> x2 >> y2;
            // Applies to all four cases and keeps each stroke above the footer rule and left of
            // the right margin; the small excess allows for rounding.
            EXPECT_LE(std::max(y1, y2), 275.001) << c.nome << ": " << l;
            EXPECT_LE(std::max(x1, x2), 180.001) << c.nome << ": " << l;
        }
    }
    // The tall chart is drawn down to y 260 at the factor that fits, which
    // its scale line says.
    SetUp();
    // At 20:1 the chart would be 13.633 × 20 = 272.7 mm tall, against 165 mm between y 95 and y
    // 260. The factor that fits is about 165 / 13.633 = 12.1.
    gDadosTol.gEscalaPadraoY = 20;
    const auto g = fGraficoPadraoImpresso(1);
    ASSERT_TRUE(g.has_value());
    EXPECT_TRUE(g->reduzido);
    EXPECT_NEAR(g->Y[5], 260, 0.01);
    EXPECT_LT(g->escalaY, 20);
    // Fitting affects the returned chart alone; the user's scale stays in the program state.
    EXPECT_EQ(gDadosTol.gEscalaPadraoY, 20.0f);
    // Exactly 165 mm tall: drawn as chosen.
    gDadosTol.gEscalaPadraoY = 2 * 165 / 27.2652f;
    const auto justo = fGraficoPadraoImpresso(1);
    ASSERT_TRUE(justo.has_value());
    // An upper limit and not an equality, because the scale computed from a rounded height may
    // land slightly to either side of y 260.
    EXPECT_LE(justo->Y[5], 260.01);
}

// Gives the second wheel the first one's dimensions and another pattern number, so the number in
// the title shows which wheel's pattern was taken.
TEST_F(PadraoImpresso, ChartOfTheDrivenWheelUnderItsPattern)
{
    gGeo.gRaioBase2 = 42.286f;
    gGeo.gDiamUtilCab2 = 96;
    gGeo.gDiamUtilPe2 = 86.5f;
    gDadosTol.gAjusteResult4 = 0.14f;
    gDadosTol.gFf2 = 0.012f;
    gDadosTol.gPadraoEvAplicado2 = 3;
    pr = {};
    PedidoImpressao pedido;
    // Switches the chart to the driven wheel. It is a field of the request and not of the program
    // state, so the command is called directly instead of through imprime().
    pedido.padraoRodaMotora = false;
    ASSERT_TRUE(sImprimeRelatorio(pr, pedido).ok);
    EXPECT_TRUE(contemRelatorioGeometria(pr.texts(), "Padrão de evolvente nº 3"));
    EXPECT_TRUE(contemRelatorioGeometria(pr.entries("line"), "line 20.000 95.000 180.000 95.000"));
}

// ---- the print command

TEST_F(RelatorioGeometria, PrintCommandRunsTheTickedSheetsOfTheCompleteGeometry)
{
    const ResultadoImpressao res = imprime({true, false, false, true, false, false, false});
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 2);
    const auto t = pr.texts();
    EXPECT_TRUE(contemRelatorioGeometria(t, "Zarvell - Folha 1 de 4"));
    EXPECT_TRUE(contemRelatorioGeometria(t, "Zarvell - Folha 4 de 4"));
    EXPECT_EQ(contaRelatorioGeometria(pr.log, "newpage"), 1);
    // Only the final sheet: one page, nothing else.
    EXPECT_EQ(imprime({false, false, false, true, false, false, false}).folhas, 1);
    EXPECT_FALSE(contemRelatorioGeometria(pr.texts(), "Sumário"));
    // No sheet ticked: no document.
    const auto vazio = imprime({false, false, false, false, false, false, false});
    EXPECT_EQ(vazio.folhas, 0);
    EXPECT_EQ(pr.log.back(), "abortdoc");
}

// Runs all four sheets with pattern scales other than the 500:1 of the report's own charts. If the
// report borrowed the stored scales for drawing and did not put them back, 250 and 4 would be
// lost.
TEST_F(RelatorioGeometria, TheWholeReportLeavesThePatternScalesAsChosen)
{
    gDadosTol.gQualidade = 7;  // the sheet's own charts: 500:1
    gDadosTol.gEscalaPadraoX = 250;
    gDadosTol.gEscalaPadraoY = 4;
    gDadosTol.gFf1 = gDadosTol.gFf2 = 0.012f;
    const ResultadoImpressao res = imprime({true, true, true, true, false, false, false});
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 4);
    const auto t = pr.texts();
    for (const char* s : {"Zarvell - Folha 1 de 4", "Zarvell - Folha 2 de 4", "Zarvell - Folha 3 de 4",
                          "Zarvell - Folha 4 de 4"})
        EXPECT_TRUE(contemRelatorioGeometria(t, s)) << s;
    EXPECT_EQ(contaRelatorioGeometria(pr.log, "newpage"), 3);
    EXPECT_EQ(gDadosTol.gEscalaPadraoX, 250);
    EXPECT_EQ(gDadosTol.gEscalaPadraoY, 4.0f);
    EXPECT_EQ(gGeo.gDiamPrimitivo1, 62.3f);
}

// The working pressure angle row prints the pair of the sheet, whichever
// module computed it, never a value another module's window left: hand
// values from inv awt = 2 (x1 + x2) tan an / (z1 + z2) + inv at, the inverse
// involute by Newton's method, awn = atan(tan awt cos b).
TEST_F(RelatorioGeometria, WorkingPressureAngleOfEachModulesOwnPair)
{
    constexpr double pi = 3.141592654;
    auto inv = [](double a) { return std::tan(a) - a; };
    // Rounds to whole seconds before splitting, so a carry passes properly into minutes and
    // degrees and 60 seconds can never be printed.
    auto gms = [](double rad) {
        const long s = std::lround(rad * 180 / 3.141592654 * 3600);
        char t[32];
        std::snprintf(t, sizeof t, "%02ld°%02ld'%02ld\"", s / 3600, s / 60 % 60, s % 60);
        return std::string(t);
    };
    // Works in the transverse plane and returns to the normal plane at the end. It needs a
    // pressure angle above zero, because the Newton step divides by tan² of the angle.
    auto manual = [&](double z1, double z2, double xs, double an, double b) {
        const double at = std::atan(std::tan(an) / std::cos(b));
        const double alvo = 2 * xs * std::tan(an) / (z1 + z2) + inv(at);
        // The transverse pressure angle is a close start. When the shifts add up to zero it is
        // already the solution and the steps leave it in place.
        double w = at;
        // tan² is the derivative of the involute function, so this is the plain Newton step. The
        // fixed number of rounds takes the place of a convergence test.
        for (int i = 0; i < 50; ++i)
            w -= (inv(w) - alvo) / (std::tan(w) * std::tan(w));
        return gms(std::atan(std::tan(w) * std::cos(b)));
    };
    struct Caso {
        const char* nome;
        const char* modulo;
        int tipoTrem;
        float z1, z2, x1, x2, beta;
    };
    const Caso casos[] = {
        {"analysis pair", "agm", 0, 20, 40, 0.25f, 0.23f, 0},
        {"helical analysis pair", "agm", 0, 24, 37, 0.4f, -0.1f, 0.2617994f},
        {"epicyclic sun and planet, x = 0", "jdr", 4, 18, 27, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        par();
        gModulo = c.modulo;
        // Matters for the analysis module, where it selects a pair; the train case is governed by
        // its train type.
        gOpcoes.gOpcaoAGM = 1;
        gDadosJogo.gTipoTrem = static_cast<int16_t>(c.tipoTrem);
        auto& g = gGeo;
        g.gNumDentes1 = c.z1;
        g.gNumDentes2 = c.z2;
        g.gDesloc1 = c.x1;
        g.gDesloc2 = c.x2;
        // Both helix fields are set because the analysis has its own, and the cases cover both
        // modules.
        g.gAnguloHelice = g.gAnguloHeliceAGM = c.beta;
        g.gAnguloPressaoT = static_cast<float>(std::atan(std::tan(20 * pi / 180) / std::cos(c.beta)));
        // 0.45 rad is about 25°47', far from the 20° to 23° of the three pairs, so taking the
        // stored angle would show at once.
        g.gAnguloPressaoNormalOper = 0.45;  // what a "cgc" pair's window left earlier in the run
        folha1();
        const std::string esperado = manual(c.z1, c.z2, static_cast<double>(c.x1) + c.x2, 20 * pi / 180, c.beta);
        EXPECT_EQ(linhaRelatorioGeometria(pr, "Ângulo de pressão normal"),
                  (LinhaRelatorioGeometria{"Ângulo de pressão normal", "αω", "gms", "-", esperado, "-"}))
            << c.nome;
    }
    // Checks the helper itself: without shift or helix the working angle equals the 20° of the
    // tool.
    EXPECT_EQ(manual(18, 27, 0, 20 * pi / 180, 0), "20°00'00\"");
}
