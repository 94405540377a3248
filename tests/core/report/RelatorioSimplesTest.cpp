// The one-sheet reports of the single-quantity modules on the recording
// printer, through the print command: the frame, the option's title and
// rows, the computed values and the footer.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/report/ImpressaoRelatorio.h"
#include "core/report/RelatorioSimples.h"
#include "core/state/ProgramState.h"
#include "EstadoSnapshot.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

// The texts printed on the line of the row whose caption is given (the
// last line that starts with it: a row may repeat the sheet's title).
std::vector<std::string> linhaRelatorioSimples(const test::RecordingPrinter& p, const std::string& rotulo)
{
    // An entry has the form text x y "content", so the prefix "text 20.00 " takes 11 characters
    // and y runs from index 11 to the next blank. Demanding x = 20.00 limits the search to the
    // left margin, and the quotes around the caption make the match exact: "Diâmetro de base" does
    // not hit "Diâmetro de base aproximado".
    std::string y;
    for (const auto& l : p.entries("text"))
        if (l.find("\"" + rotulo + "\"") != std::string::npos && l.rfind("text 20.00 ", 0) == 0)
            y = l.substr(11, l.find(' ', 11) - 11);
    // Without a caption at the margin the result stays empty, so the caller's comparison fails and
    // shows an empty row beside the expected one.
    std::vector<std::string> out;
    if (y.empty())
        return out;
    // Second pass: collects the texts that share the caption's y, compared as strings, in the
    // order they were printed. The x position plays no part here, so a unit, a hand letter or a
    // note in brackets comes back as its own element.
    for (const auto& l : p.entries("text")) {
        // Index 5 is where x begins after "text ", so a is the blank that separates x from y.
        const auto a = l.find(' ', 5);
        // The content runs from the first quote to the one that ends the entry. Cutting by
        // position instead of looking for the next quote keeps the seconds mark in texts such as
        // 23°01'30".
        if (l.substr(a + 1, l.find(' ', a + 1) - a - 1) == y)
            out.push_back(l.substr(l.find('"') + 1, l.size() - l.find('"') - 2));
    }
    return out;
}

// Compares whole texts, not fragments: a caption passed here must match what is printed to the
// last character, trailing blanks included.
bool contemRelatorioSimples(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

using LinhaRelatorioSimples = std::vector<std::string>;

// Holds the input state and the recording printer that the sheet tests share. The table-driven
// tests call SetUp again by hand for each case, and since SetUp does not touch pr, they also empty
// the recording themselves.
class RelatorioSimples : public ::testing::Test {
protected:
    // The values are chosen so that a printed row points back to its input, and the expected
    // tables below depend on them. Changing one here means recalculating the rows in several
    // tests.
    void SetUp() override
    {
        // Comes first because the assignments below are laid over the reset state; fields not set
        // here keep their reset values.
        resetProgramState();
        // The module name selects which report is printed. Tests of other modules overwrite it
        // after SetUp.
        gModulo = "Diametros";
        auto& g = gGeo;
        g.gNumDentes1 = 23;
        g.gNumDentes2 = 41;
        g.gModuloNormal = 2.5f;
        // Angles are held in radians: 20 × π / 180 = 0.3490659, which the sheets print as
        // 20°00'00".
        g.gAnguloPressao = 0.3490659f;
        // A spur gear by default, which is why the lead row of the angle sheet prints "Infinito"
        // until a test sets a helix angle.
        g.gAnguloHelice = 0;
        g.gDesloc1 = 0.25f;
        g.gDesloc2 = -0.1f;
        g.gDistCentros = 80.5f;
        // Held as a radius but printed as a diameter: 2 × 25.5 gives the 51.000 expected in the db
        // row.
        g.gRaioBase1 = 25.5f;
        g.gDiamUtilCab1 = 97.85f;
        // Subtracted from the usable tip diameter above for the lower chamfer diameter: 97.85 -
        // 0.12 = 97.730.
        gDadosTol.gAjusteResult3 = 0.12f;
        // The linear development values feed the rows "sup" (12.500) and "inf" (10.250); they
        // differ so that swapped rows would show.
        gResGer.gAngDesenvolvimento = 12.5f;
        gResGer.gRolamentoInf = 10.25f;
        // These angles are ready-made texts that are printed as they stand. Number 2 belongs to
        // the "sup" row and number 1 to the "inf" row.
        gResGer.gTextoAngulo2 = "28°38'52\"";
        gResGer.gTextoAngulo1 = "23°01'30\"";
    }

    // Prints the report of the current gModulo with the request's default choice of sheets. Tests
    // that need one particular sheet build their own PedidoImpressao and call sImprimeRelatorio
    // directly.
    ResultadoImpressao imprime()
    {
        PedidoImpressao pedido;
        pedido.id = {"Pinhão 23", "Coroa 41", "", "", "", ""};
        return test::semMudarEstado(gModulo, [&] { return sImprimeRelatorio(pr, pedido); });
    }

    test::TestEnvironment env;
    // Recordings accumulate, so it has to be emptied between two prints of the same test;
    // otherwise front(), back() and the search for the last matching row would mix sheets.
    test::RecordingPrinter pr;
};

} // namespace

// Runs a table of options through the same print path. For each one it checks the heading, the
// title, complete rows, captions that must be missing and the footer.
TEST_F(RelatorioSimples, DiameterSheetByOption)
{
    // A row lists caption, symbol, unit and then three value columns: wheel 1, the pair, wheel 2.
    // A "-" marks a column without a value, as in "23", "-", "41" for the teeth against "-",
    // "80.500", "-" for the centre distance. A symbol with a subscript is printed in two pieces
    // and adds an element.
    struct Caso {
        int opcao;
        const char* titulo;
        std::vector<LinhaRelatorioSimples> linhas;      // rows expected (caption first)
        std::vector<const char*> fora;  // captions that must not be printed
    } casos[] = {
        {0, "Diâmetro de referência", {{"Número de dentes", "z", "qtd", "23", "-", "-"}}, {"Ângulo de perfil normal"}},
        {1,
         "Diâmetro de base",
         {{"Diâmetro de base", "db", "mm", "51.000", "-", "-"}, {"Ângulo de perfil normal", "α ", "gms", "-", "20°00'00\"", "-"}},
         {}},
        {2,
         "Diâmetro de cabeça",
         {{"Valor de desenvolvimento linear sup", "Lda s", "mm", "12.500", "-", "-"},
          {"Valor de desenvolvimento linear inf", "Lda i", "mm", "10.250", "-", "-"},
          {"Valor de desenvolvimento ang sup", "Lda s", "gms", "28°38'52\"", "-", "-"},
          {"Valor de desenvolvimento angular inf", "Lda i", "gms", "23°01'30\"", "-", "-"}},
         {"Espessura circular normal do dente"}},
        {3,
         "Diâmetro de cabeça - função da espessura de cabeça",
         {{"Espessura circular normal de cabeça", "Sna", "mm", "0.000", "-", "-"}},
         {"Fator de deslocamento do perfil", "Percentual da altura máx do dente"}},
        {7,
         "Diâmetro primitivo",
         {{"Número de dentes", "z", "qtd", "23", "-", "41"}, {"Distância entre centros", "a", "mm", "-", "80.500", "-"}},
         {"Módulo normal"}},
        {8,
         "Diâmetro de início do chanfro",
         {{"Diâmetro de início do chanfro inf", "dNk i", "mm", "97.730", "-", "-"},
          {"Ângulo do chanfro de cabeça normal", "α ", "a", "gms", "00°00'00\"", "-", "-"}},
         {}},
        {9,
         "Diâmetro útil de pé",
         {{"Fator de deslocamento do perfil", "x", "-", "0.250", "-", "-0.100"},
          {"Diâmetro de início do chanfro", "dNk2", "mm", "-", "-", "0.000"}},
         {}},
        {11, "Diâmetro de pé - função do diâmetro de cabeça da roda conjugada", {}, {"Número de dentes"}},
        {12, "Diâmetro de cabeça - função da dimensão sobre cristas", {}, {"Módulo normal", "Ângulo de hélice sobre d"}},
        {13, "Diâmetro de pé - função da dimensão sobre raízes", {}, {"Módulo normal", "Ângulo de hélice sobre d"}},
    };
    for (const Caso& c : casos) {
        // Restores the inputs so that no case sees what an earlier one left. It has to come before
        // the option is set, because it resets the program state.
        SetUp();
        gOpcoes.gOpcaoDiametros = static_cast<int16_t>(c.opcao);
        pr = {};
        const ResultadoImpressao res = imprime();
        ASSERT_TRUE(res.ok) << res.mensagem;
        EXPECT_EQ(res.folhas, 1);
        const auto t = pr.texts();
        // The first recorded text must be the heading and the last one the footer, so anything
        // printed before or after the frame makes the test fail.
        EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Diâmetros");
        EXPECT_TRUE(contemRelatorioSimples(t, c.titulo)) << c.opcao;
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
        // The first element is the caption used to find the row, and the whole row is then
        // compared, so an extra or missing column fails as well as a wrong value.
        for (const LinhaRelatorioSimples& l : c.linhas)
            EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l) << c.opcao;
        for (const char* f : c.fora)
            EXPECT_FALSE(contemRelatorioSimples(t, f)) << c.opcao << " " << f;
    }
    // The sheet only reads: the values it computes are not stored.
    EXPECT_EQ(gGeo.gRaioBase1, 25.5f);
    // The chamfer option prints 97.730, worked out from this field, so a result written back into
    // it would show up here.
    EXPECT_EQ(gGeo.gDiamUtilCab1, 97.85f);
}

// Covers the two ways a row changes its number of texts, a hand letter added and an empty value
// left out, and then an option without a body.
TEST_F(RelatorioSimples, DiameterSheetHelixHandAndUnknownOption)
{
    gOpcoes.gOpcaoDiametros = 0;
    // 15 degrees in radians. The hand comes from the sign in gDirecaoHelice: -1 prints " E" as a
    // separate text after the angle, which makes the row seven texts long.
    gGeo.gAnguloHelice = 0.2617994f;
    gGeo.gDirecaoHelice = -1;
    // Zero teeth leave the first value column without a text, so the row comes back with five
    // elements instead of six.
    gGeo.gNumDentes1 = 0;
    imprime();
    EXPECT_EQ(linhaRelatorioSimples(pr, "Ângulo de hélice sobre d"), (LinhaRelatorioSimples{"Ângulo de hélice sobre d", "β ", "gms", "-", "15°00'00\"", " E", "-"}));
    // No teeth: "###" prints nothing in the first value column.
    EXPECT_EQ(linhaRelatorioSimples(pr, "Número de dentes"), (LinhaRelatorioSimples{"Número de dentes", "z", "qtd", "-", "-"}));

    // An option the menu does not know: the frame alone, still one sheet.
    gOpcoes.gOpcaoDiametros = 14;
    // The sheet just printed contains "Número de dentes", so the absence check below needs an
    // empty recording.
    pr = {};
    EXPECT_EQ(imprime().folhas, 1);
    const auto t = pr.texts();
    EXPECT_FALSE(contemRelatorioSimples(t, "Número de dentes"));
    EXPECT_FALSE(contemRelatorioSimples(t, "Motora"));
    EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
    EXPECT_EQ(pr.entries("line").size(), 3u);  // header, frame and footer rules
}

// The angle sheet depends on two selectors, the option and, for some options, the kind of
// calculation. The table pairs them, and the helix lead is then checked with a real helix.
TEST_F(RelatorioSimples, AngleSheetByOptionAndSubOption)
{
    // With option 1 the second selector changes the body: 1 prints the sum of the profile shifts,
    // while 3 leaves out the shift factors and the centre distance. Titles that begin with " - "
    // are recorded as texts of their own, so they are matched without the part before them.
    struct Caso {
        int opcao, sub;
        const char* titulo;
        std::vector<LinhaRelatorioSimples> linhas;
        std::vector<const char*> fora;
    } casos[] = {
        {0, 1, " - função da evoluta do ang de perfil transv.",
         {{"Ev do âng de perfil transv.", "Ev", "-", "0.0149044", "-", "-"},
          {"Âng de perfil transv.", "g°m's\"", "α", "t", "20°00'00\"", "-", "-"}},
         {"Ângulo de perfil normal"}},
        {1, 3, "Ângulo de perfil transv.",
         {{"Âng de perfil transv", "g°m's\"", "α", "wt", "20°00'00\"", "-", "-"}},
         {"Fator de deslocamento do perfil", "Distância entre centros"}},
        {1, 1, "Ângulo de perfil transv.", {{"Soma dos fatores de desloc do perfil", "Σ ", "x", "-", "-", "0.150", "-"}}, {}},
        {3, 1, "Ângulo de hélice sobre um círculo de base aproximado",
         {{"Diâmetro de base aproximado", "dh", "mm", "50.000", "-", "-"}}, {"Ângulo de perfil normal"}},
        {6, 0, "Ângulo de desenvolvimento num círculo de referência",
         {{"Âng de desenvolv no círc de ref", "g°m's\"", "Ldn", "20°00'00\"", "-", "-"},
          {"Valor de desenvolvimento linear", "Ldn", "mm", "12.500", "-", "-"}},
         {}},
        {7, 0, "Ângulo de hélice no diâmetro de ref. e passo de hélice",
         {{"Passo de hélice", "Ph", "mm", "Infinito", "-", "-"},
          {"Âng de hélice no diâm de ref.", "g°m's\"", "β ", "20°00'00\"", "-", "-"}},
         {}},
        {8, 0, "Ângulo de hélice de corte",
         {{"Ângulo de hélice de corte", "β", "k", "gms", "-", "20°00'00\"", "-"},
          {"Ângulo do flanco normal", "α0 ", "gms", "-", "-", "00°00'00\""}},
         {"Número de dentes"}},
    };
    for (const Caso& c : casos) {
        SetUp();
        // Must follow SetUp, which puts the module back to "Diametros".
        gModulo = "Angulos";
        gOpcoes.gOpcaoAngulos = static_cast<uint8_t>(c.opcao);
        gOpcoes.gOpcaoCalculoAng = static_cast<uint8_t>(c.sub);
        // The involute of 20 degrees, tan(20°) - 0.3490659 = 0.0149044, printed with seven
        // decimals where the lengths have three.
        gGeo.gEvoluta = 0.0149044f;
        gGeo.gSomaDesloc = 0.15f;
        // Printed as the approximate base diameter dh, 50.000, in option 3.
        gGeo.gDiametroY = 50;
        gResGer.gAnguloResultado = 0.3490659f;
        pr = {};
        const ResultadoImpressao res = imprime();
        ASSERT_TRUE(res.ok) << res.mensagem;
        EXPECT_EQ(res.folhas, 1);
        const auto t = pr.texts();
        EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Ângulos");
        EXPECT_TRUE(contemRelatorioSimples(t, c.titulo)) << c.opcao;
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
        for (const LinhaRelatorioSimples& l : c.linhas)
            EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l) << c.opcao << "/" << c.sub;
        for (const char* f : c.fora)
            EXPECT_FALSE(contemRelatorioSimples(t, f)) << c.opcao << " " << f;
        // Tested in both directions: option 8 must print the machine head, and the other options
        // in the table must not.
        EXPECT_EQ(contemRelatorioSimples(t, "Máquina"), c.opcao == 8) << "the heads of the cutting helix angle";
    }

    // The helix lead of a helical gear: z1 = 20, mn = 2, 30 degrees.
    gOpcoes.gOpcaoAngulos = 7;
    // The lead is π × mn × z / sin β = π × 2 × 20 / 0.5 = 251.327. The module name is still
    // "Angulos" from the last case of the loop, so no new SetUp is needed, and calling it would
    // undo that.
    gGeo.gNumDentes1 = 20;
    gGeo.gModuloNormal = 2;
    gGeo.gAnguloHelice = 0.5235988f;
    pr = {};
    imprime();
    EXPECT_EQ(linhaRelatorioSimples(pr, "Passo de hélice"), (LinhaRelatorioSimples{"Passo de hélice", "Ph", "mm", "251.327", "-", "-"}));

    // No option chosen: the frame alone.
    gOpcoes.gOpcaoAngulos = 9;
    // The previous sheet has the "Motora" head, so the recording is emptied before its absence is
    // checked.
    pr = {};
    EXPECT_EQ(imprime().folhas, 1);
    EXPECT_FALSE(contemRelatorioSimples(pr.texts(), "Motora"));
    EXPECT_EQ(pr.texts().back(), "Zarvell - Folha 1 de 1");
}

// Besides the title and the rows, this looks at how the body ends, because some options close with
// a line that gives the direction of the transmission.
TEST_F(RelatorioSimples, ProfileShiftSheetByOption)
{
    struct Caso {
        int opcao;
        // Equal to z1 = 23 in one case, so that the pair has ratio 1 and the direction line drops
        // out.
        float z2;
        const char* titulo;
        std::vector<LinhaRelatorioSimples> linhas;
        // For a body that ends in a row this is that row's last column, usually "-"; with equal
        // wheels in option 4 it is the shift of wheel 2, "-0.250".
        const char* ultimo;  // the last text before the footer
    } casos[] = {
        {0, 41, " - função da espes circ normal do dente",
         {{"Fator de desloc do perfil de prod", "xE", "-", "0.250", "-", "-"}}, "-"},
        {1, 41, " - função da dist entre centros e de x2",
         {{"Deslocamento do perfil", "xm", "mm", "1.500", "-", "-"}}, "-"},
        {2, 41, " - função da distância entre centros, de Sn1 e Sn2",
         {{"Fator de deslocamento do perfil", "x", "-", "0.500", "-", "-0.250"},
          {"Deslocamento do perfil", "xm", "mm", "1.500", "-", "-0.750"},
          {"Jogo entre flancos normal teór mín", "Jn", "mm", "-", "0.120", "-"}},
         "-"},
        {3, 41, " - função da somatória de x", {}, "Transmissão para mais veloz"},
        {4, 23, " - função da distância entre centros", {}, "-0.250"},  // equal wheels: no direction
        {5, 41, " - função da propriedade de engrenamento",
         {{"Propriedade de engrenamento", "PE", "-", "-", "05", "-"}}, "Transmissão para mais veloz"},
        {6, 41, " - função da espes circ normal do dente e afast Asne",
         {{"Afastamento na espes do dente", "Asne", "mm", "-0.080", "(c)", "-", "-"},
          {"Deslocamento do perfil", "xm", "mm", "1.500", "-", "-"}},
         "-"},
    };
    for (const Caso& c : casos) {
        SetUp();
        gModulo = "DeslPerfil";
        gOpcoes.gOpcaoDesloc = static_cast<uint8_t>(c.opcao);
        gOpcoes.gTipoTransmissao = 1;
        // Printed with two digits, as "05".
        gGeo.gPropriedade = 5;
        gGeo.gNumDentes2 = c.z2;
        // The shift in millimetres is factor times module: 0.5 × 3 = 1.500 and -0.25 × 3 = -0.750.
        gGeo.gModuloNormal = 3;
        gGeo.gDesloc1 = 0.5f;
        gGeo.gDesloc2 = -0.25f;
        gDadosDes.gDeslocAtual = 0.25f;
        gResGer.gJogoTeoricoMin = 0.12f;
        gDadosTol.gAfastamentoAsne = -0.08f;  // mm, as the allowance dialog leaves it
        gDadosTol.gAfastamentoSup = -80;
        // The blanks are dropped in print: " c " appears as "(c)", a separate text after the
        // allowance, which is why that row has seven elements.
        gDadosTol.gIndiceAfast1 = " c ";
        pr = {};
        const ResultadoImpressao res = imprime();
        ASSERT_TRUE(res.ok) << res.mensagem;
        const auto t = pr.texts();
        EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Deslocamento do perfil");
        EXPECT_TRUE(contemRelatorioSimples(t, c.titulo)) << c.opcao;
        for (const LinhaRelatorioSimples& l : c.linhas)
            EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l) << c.opcao;
        // The index below is unsigned, so with fewer than two texts size() - 2 would wrap around;
        // the assertion stops the test first.
        ASSERT_GE(t.size(), 2u);
        // The footer is the last text, so the one before it closes the body.
        EXPECT_EQ(t[t.size() - 2], c.ultimo) << c.opcao;
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
    }
    // No option chosen: the frame alone.
    gOpcoes.gOpcaoDesloc = 7;
    pr = {};
    EXPECT_EQ(imprime().folhas, 1);
    EXPECT_FALSE(contemRelatorioSimples(pr.texts(), "Motora"));
}

// This module has no option to choose. The fixture supplies the general gear data, and the test
// adds the ratios and the tip diameters.
TEST_F(RelatorioSimples, ContactRatioSheet)
{
    gModulo = "Recobrim";
    gGeo.gRecobrimentoPerfil = 1.234f;
    gGeo.gRecobrimentoHelice = 0.5f;
    // Despite its name this is printed as the contact length, 11.750. The total contact ratio is
    // computed instead: 1.234 + 0.5 = 1.734.
    gGeo.gRecobrimento = 11.75f;
    gGeo.gDiamUtilCab1 = 62.1f;
    gGeo.gDiamUtilCab2 = 107.4f;
    const ResultadoImpressao res = imprime();
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    const auto t = pr.texts();
    EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Graus de recobrimento");
    const std::vector<LinhaRelatorioSimples> linhas = {
        {"Diâmetro útil de cabeça", "dNa", "mm", "62.100", "-", "107.400"},
        {"Grau de recobrimento de perfil", "δα ", "-", "-", "1.234", "-"},
        {"Grau de recobrimento de hélice", "δβ ", "-", "-", "0.500", "-"},
        {"Grau de recobrimento total", "δτ ", "-", "-", "1.734", "-"},
        {"Comprimento de contato", "γα ", "mm", "-", "11.750", "-"},
    };
    for (const LinhaRelatorioSimples& l : linhas)
        EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l);
    EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
}

// Calls the materials block directly on a cursor, without the report's frame, so the recording
// holds exactly three pairs of label and name and can be compared as a whole.
TEST_F(RelatorioSimples, MaterialsBlockLabelsNamesAndNoStoredDefaults)
{
    struct Caso {
        const char* modulo;
        // Picks the wheel labels: 0 gives driving and driven wheel, 4 sun and planet, 6 pinion and
        // rack.
        int tipoTrem;
        // Class codes of the two wheels, in the order the labels are printed. In this table 3 is
        // cast iron, 4 steel and 13 light metal; 0 means unset and prints as steel.
        std::array<uint8_t, 2> classe;
        // Uses the same codes as the wheels, but unset (0) prints as cast iron, not steel.
        uint8_t caixa;
        std::vector<std::string> esperado;
    } casos[] = {
        {"cgc", 0, {0, 0}, 0,
         {"Material da roda motora: ", "Aço", "Material da roda movida: ", "Aço", "Material da caixa: ", "Ferro fundido"}},
        {"jdr", 4, {3, 13}, 4,
         {"Material da roda solar: ", "Ferro fundido", "Material da roda planetária: ", "Metal leve",
          "Material da caixa: ", "Aço"}},
        {"jdr", 6, {0, 4}, 13,
         {"Material do pinhão: ", "Aço", "Material da cremalheira: ", "Aço", "Material da caixa: ", "Metal leve"}},
        // The fit module keeps its classes as they are; the housing still
        // prints cast iron when unset.
        {"Ajuste", 0, {4, 3}, 0,
         {"Material da roda motora: ", "Aço", "Material da roda movida: ", "Ferro fundido", "Material da caixa: ",
          "Ferro fundido"}},
    };
    for (const Caso& c : casos) {
        SetUp();
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.tipoTrem);
        gEntCap.gClasseMaterial = c.classe;
        gDadosAjuste.gMaterialCaixa = c.caixa;
        pr = {};
        // The cursor and the report refer to the printer, so they are built anew for each case
        // once the recording has been emptied.
        PrintCursor p(pr);
        Relatorio r{p};
        sImprimeMateriais(r);
        EXPECT_EQ(pr.texts(), c.esperado) << c.modulo << c.tipoTrem;
        // The font the block leaves behind is part of what is tested: whatever is printed next on
        // this cursor starts in italic, not bold.
        EXPECT_TRUE(p.font().italic);
        EXPECT_FALSE(p.font().bold);
        // In the first case 0 is printed as "Aço" but must still be 0 afterwards: the default
        // exists on paper, not in the state.
        EXPECT_EQ(gEntCap.gClasseMaterial, c.classe) << "printing changes no material of the calculation";
        EXPECT_EQ(gDadosAjuste.gMaterialCaixa, c.caixa);
    }

    // The load-capacity module names its own materials.
    SetUp();
    gModulo = "ccc";
    // This module reads gMaterial instead of the class codes, and 0 is a material here: 7 prints
    // quenched and tempered steel, 0 grey cast iron.
    gEntCap.gMaterial = {7, 0};
    pr = {};
    PrintCursor p(pr);
    Relatorio r{p};
    sImprimeMateriais(r);
    // Names follow their labels, so the two wheels' names are at 1 and 3. at() throws when the
    // block prints too little, which fails the test instead of reading past the end.
    EXPECT_EQ(pr.texts().at(1), "Aço temperado e revenido");
    EXPECT_EQ(pr.texts().at(3), "Ferro fundido cinzento");
}

// Prints a single row on a cursor placed by hand, to check both its text and where it leaves the
// cursor.
TEST_F(RelatorioSimples, CentreDistanceToleranceRow)
{
    gDadosTol.gClasseIso = 7;
    // Rounded to three decimals in print: 0.0195 appears as ±0.020, after "js" and the ISO class
    // 7.
    gDadosAjuste.gAfastDistCentros = 0.0195f;
    PrintCursor p(pr);
    Relatorio r{p};
    // Font size and position are fixed first because the line advance checked below is measured
    // from them.
    p.setFontSize(10);
    p.moveTo(0, 100);
    sImprimeTolDistCentros(r);
    EXPECT_EQ(pr.texts(), (LinhaRelatorioSimples{"Tolerância para dist entre centros", "Aa", "mm", "-", "js 7  ±0.020", "-"}));
    // lineHeight() is read after the call, so it measures the font that the row leaves set.
    EXPECT_NEAR(p.y(), 100 + p.lineHeight(), 1e-9) << "the row ends its line";
    EXPECT_EQ(p.x(), 0);
}

// Checks the computed theoretical thickness, the notes that depend on the allowance series, and an
// option without a body.
TEST_F(RelatorioSimples, ThicknessSheetByOption)
{
    struct Caso {
        int opcao;
        float x;
        // With a series such as " b " the rows gain "(b)" after the allowance and "(24)", the
        // tolerance class, after the tolerance; with an empty series both notes are left out.
        const char* serie;
        // The last case has no title, so it looks for the footer text instead; its real check is
        // that "Motora" is missing.
        const char* titulo;
        std::vector<LinhaRelatorioSimples> linhas;
        std::vector<const char*> fora;
    } casos[] = {
        {0, 0.5f, "",
         "Espessura circular normal teórica, inferior e superior",
         {{"Espessura circular normal teórica", "Sn t", "mm", "3.870", "-", "-"},
          {"Afastamento na espes do dente", "Asne", "mm", "-0.080", "-", "-"},
          {"Tolerância p/ espes circ normal", "Tsn", "mm", "0.050", "-", "-"}},
         {"Número de dentes", "Ângulo de hélice sobre d"}},
        {0, 0, " b ",
         "Espessura circular normal teórica, inferior e superior",
         {{"Espessura circular normal teórica", "Sn t", "mm", "3.142", "-", "-"},
          {"Afastamento na espes do dente", "Asne", "mm", "-0.080", "(b)", "-", "-"},
          {"Tolerância p/ espes circ normal", "Tsn", "mm", "0.050", "(24)", "-", "-"}},
         {}},
        {1, 0, "", "Espessura circular normal - Função da dimensão W (sobre dentes)",
         {{"Número k de dentes", "k", "qtd", "3", "-", "-"}, {"Número de dentes", "z", "qtd", "23", "-", "-"}}, {}},
        {5, 0, "", "Dimensão circular normal do vão - Função da dimensão M (entre esferas)",
         {{"Dimensão circular normal do vão", "Sn", "mm", "3.300", "-", "-"}}, {"Espessura circular normal do dente"}},
        {6, 0, "", "Zarvell - Folha 1 de 1", {}, {"Motora"}},
    };
    for (const Caso& c : casos) {
        SetUp();
        gModulo = "Espes";
        gOpcoes.gOpcaoEspes = static_cast<uint8_t>(c.opcao);
        gGeo.gModuloNormal = 2;
        // Enters the theoretical thickness mn × (π/2 + 2 × x × tan α). With x = 0.5 that is 2 ×
        // (1.5708 + 0.3640) = 3.870, and with x = 0 it is π, printed as 3.142.
        gGeo.gDesloc1 = c.x;
        gGeo.gKMedido = 3;
        // One field serves two captions: option 5 prints it as the width of the space, 3.300, and
        // must not show the tooth thickness caption.
        gGeo.gEspessura1 = 3.3f;
        gDadosTol.gAfastamentoAsne = -0.08f;
        gDadosTol.gTolerEspes = 0.05f;
        gDadosTol.gClasseTolerancia1 = 24;
        gDadosTol.gIndiceAfast1 = c.serie;
        pr = {};
        const ResultadoImpressao res = imprime();
        ASSERT_TRUE(res.ok) << res.mensagem;
        EXPECT_EQ(res.folhas, 1);
        const auto t = pr.texts();
        EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Espessura do dente");
        EXPECT_TRUE(contemRelatorioSimples(t, c.titulo)) << c.opcao;
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
        for (const LinhaRelatorioSimples& l : c.linhas)
            EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l) << c.opcao;
        for (const char* f : c.fora)
            EXPECT_FALSE(contemRelatorioSimples(t, f)) << c.opcao << " " << f;
    }
}

// Separates the values that the sheet takes from stored results from the limits it works out
// itself in option 0.
TEST_F(RelatorioSimples, SpanSheetByOption)
{
    struct Caso {
        int opcao;
        int k;
        std::vector<LinhaRelatorioSimples> linhas;
        std::vector<const char*> fora;
    } casos[] = {
        // The limits of option 0 are computed from the thickness limits held.
        {0, 3,
         {{"Dimensão Wk teórica", "Wk t", "mm", "15.250", "-", "-"},
          {"Dimensão Wk inferior", "Wk i", "mm", "15.188", "-", "-"},
          {"Dimensão Wk superior", "Wk s", "mm", "15.282", "-", "-"},
          {"Diâm do ponto de tang no flanco", "dMt", "mm", "41.000", "-", "-"}},
         {"Diâm do pt de tang inf no flanco"}},
        {1, 1,
         {{"Dimensão Wk inferior", "Wk i", "mm", "15.100", "-", "-"},
          {"Diâm do ponto de tang sup no flanco", "dMt s", "mm", "42.000", "-", "-"}},
         {"Dimensão Wk teórica"}},
        {2, 3,
         {{"Dimensão W sobre q dentes inf", "Wq i", "mm", "9.100", "-", "-"},
          {"Dimensão W sobre q dentes sup", "Wq s", "mm", "9.200", "-", "-"},
          {"Diâm do pt de tang inf no flanco", "dMt i", "mm", "41.000", "-", "-"}},
         {}},
        {3, 3, {{"Dimensão M sobre esferas inf", "Md i", "mm", "44.100", "-", "-"}}, {}},
    };
    for (const Caso& c : casos) {
        SetUp();
        gModulo = "DimW";
        gOpcoes.gOpcaoDimW = static_cast<uint8_t>(c.opcao);
        auto& g = gGeo;
        g.gNumDentes1 = 20;
        g.gModuloNormal = 2;
        // With a zero helix angle the transverse and normal pressure angles coincide, so the copy
        // keeps the span calculation consistent.
        g.gAnguloPressaoT = g.gAnguloPressao;
        g.gKMedido = static_cast<int16_t>(c.k);
        // Lower limit of option 0: W = cos α × ((k - 1) × π × mn + Sn + z × mn × inv α) = 0.93969
        // × (12.5664 + 3.0 + 0.5962) = 15.188. The upper thickness, 3.1, adds 0.1 × 0.93969 and
        // gives 15.282.
        g.gEspessuraMin1 = 3.0f;
        g.gEspessura1 = 3.1f;
        // The names run against the printed order: gWMax supplies the lower row "Wq i" (9.100) and
        // gWMin the upper row "Wq s" (9.200). gMMax likewise supplies the lower "Md i".
        g.gWMax = 9.1f;
        g.gWMin = 9.2f;
        g.gMMax = 44.1f;
        // The stored results land in different rows: gDimWRes3 is the theoretical span, gDimW the
        // lower one of option 1, and gDimWRes1 and gDimWRes2 are the contact diameters 41.000 and
        // 42.000.
        gResGer.gDimWRes3 = 15.25f;
        gResGer.gDimW = 15.1f;
        gResGer.gDimWRes1 = 41;
        gResGer.gDimWRes2 = 42;
        pr = {};
        const ResultadoImpressao res = imprime();
        ASSERT_TRUE(res.ok) << res.mensagem;
        const auto t = pr.texts();
        EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Dimensão W (sobre dentes)");
        for (const LinhaRelatorioSimples& l : c.linhas)
            EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l) << c.opcao;
        for (const char* f : c.fora)
            EXPECT_FALSE(contemRelatorioSimples(t, f)) << c.opcao << " " << f;
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[t.size() - 7], "Larg mín do dentado para medição") << "every body ends with the face width";
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
    }
    gOpcoes.gOpcaoDimW = 4;
    pr = {};
    EXPECT_EQ(imprime().folhas, 1);
    EXPECT_FALSE(contemRelatorioSimples(pr.texts(), "Motora"));
}

// Covers external and internal gears and the rack, whose body has rows of its own and drops the
// tooth count and the helix angle.
TEST_F(RelatorioSimples, OverBallSheetByOption)
{
    struct Caso {
        int opcao;
        // Changes the wording of the title in option 3: "Ext" gives "sobre esferas", "Int" gives
        // "entre esferas".
        const char* ext;
        const char* titulo;
        std::vector<LinhaRelatorioSimples> linhas;
        std::vector<const char*> fora;
        // Compared exactly, so the blank at the end of the rack's caption belongs to the expected
        // text.
        const char* ultima;  // caption of the last row
    } casos[] = {
        {0, "Ext", "Dimensão M teórica, inferior e superior",
         {{"Dimensão M teórica", "Md", "mm", "50.500", "-", "-"},
          {"Diâm do ponto de tang no flanco teor", "dM", "mm", "41.000", "-", "-"}},
         {}, "Diâm do ponto de tang no flanco sup"},
        {3, "Ext", "Dimensão M = Função da dimensão M (sobre esferas)",
         {{"Dimensão M superior (nova)", "Md s", "mm", "50.700", "-", "-"}}, {}, "Diâm do ponto de tang no flanco sup"},
        {3, "Int", "Dimensão M = Função da dimensão M (entre esferas)", {}, {}, "Diâm do ponto de tang no flanco sup"},
        {4, "Ext", "Dimensão M para cremalheira",
         {{"Dimensão M", "Md", "mm", "50.700", "-", "-"}, {"Dist: Apoio do instr à L prim", "dL", "mm", "12.000", "-", "-"}},
         {"Número de dentes", "Ângulo de hélice sobre d", "Diâm do ponto de tang no flanco inf"},
         "Dist: Apoio do instr à tang do pino "},
    };
    for (const Caso& c : casos) {
        SetUp();
        gModulo = "DimM";
        gOpcoes.gOpcaoDimM = static_cast<uint8_t>(c.opcao);
        gOpcoes.gExt = c.ext;
        // Printed by the rack option as the distance dL, 12.000.
        gEntCap.gDiamEixo = 12;
        gResGer.gDimMTeorica = 50.5f;
        // The same result appears under two captions: "Dimensão M superior (nova)" in option 3 and
        // plain "Dimensão M" for the rack.
        gResGer.gDimMRes2 = 50.7f;
        gResGer.gDiamTangM = 41;
        pr = {};
        const ResultadoImpressao res = imprime();
        ASSERT_TRUE(res.ok) << res.mensagem;
        const auto t = pr.texts();
        EXPECT_TRUE(contemRelatorioSimples(t, c.titulo)) << c.opcao;
        for (const LinhaRelatorioSimples& l : c.linhas)
            EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l) << c.opcao;
        for (const char* f : c.fora)
            EXPECT_FALSE(contemRelatorioSimples(t, f)) << c.opcao << " " << f;
        ASSERT_GE(t.size(), 7u);
        // The last row has six texts and the footer follows it, so its caption is seventh from the
        // end. The assertion above makes sure that index exists.
        EXPECT_EQ(t[t.size() - 7], c.ultima) << c.opcao;
        EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 1");
    }
    gOpcoes.gOpcaoDimM = 5;
    pr = {};
    EXPECT_EQ(imprime().folhas, 1);
    EXPECT_FALSE(contemRelatorioSimples(pr.texts(), "Motora"));
}

// This report has two sheets, and the request's flags decide which are printed. Each is printed
// alone, with its page number still counted against the whole report.
TEST_F(RelatorioSimples, ToleranceSheet1AloneAndWithTheDeviations)
{
    gModulo = "tol";
    // Control diameters are printed with one decimal, so 125.46 becomes 125.5, while the face
    // width keeps three.
    gGeo.gDiamUtilPe1 = 125.46f;
    gGeo.gDiamUtilCab1 = 139.94f;
    gGeo.gLarguraDentado = 30;
    gDadosTol.gQualidadeMaster = 4;
    PedidoImpressao pedido;
    // One flag per sheet, in order; the first selects sheet 1. The footer still says "1 de 2"
    // although a single sheet comes out.
    pedido.folhas = {true, false, false, false, false, false, false};
    const ResultadoImpressao res = sImprimeRelatorio(pr, pedido);
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1) << "the new page at the end ejects no empty sheet";
    EXPECT_TRUE(pr.entries("newpage").empty());
    const auto t = pr.texts();
    EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Tolerâncias do dentado");
    for (const char* s : {"Sumário", "Características geométricas", "Desvios máximos", "Padrões para evolvente",
                          "1. Características geométricas", "Qualidade da roda master (DIN) = 4",
                          "Zarvell - Folha 1 de 2"})
        EXPECT_TRUE(contemRelatorioSimples(t, s)) << s;
    EXPECT_EQ(linhaRelatorioSimples(pr, "Diâmetro de controle - pé"), (LinhaRelatorioSimples{"Diâmetro de controle - pé", "dMf", "mm", "125.5", "-", "-"}));
    EXPECT_EQ(linhaRelatorioSimples(pr, "Extensão da engrenagem"), (LinhaRelatorioSimples{"Extensão da engrenagem", "b", "mm", "30.000", "-", "-"}));

    // Sheet 2 alone: the first sheet is not printed.
    test::RecordingPrinter so2;
    pedido.folhas = {false, true, false, false, false, false, false};
    ASSERT_TRUE(sImprimeRelatorio(so2, pedido).ok);
    EXPECT_FALSE(contemRelatorioSimples(so2.texts(), "Sumário"));
    EXPECT_TRUE(contemRelatorioSimples(so2.texts(), "Zarvell - Folha 2 de 2"));
}

// Four selectors together choose the title and the body; the two time rows are expected after each
// known operation.
TEST_F(RelatorioSimples, MachiningTimeSheetByOperation)
{
    struct Caso {
        // Which selector counts depends on the operation: for milling (0) the feed gives axial,
        // radial or tangential and the tool adds "com bits"; for shaving (2) the table direction
        // gives diagonal (0) or transverse (2).
        int operacao, avanco, ferramenta, mesa;
        const char* titulo;
        std::vector<LinhaRelatorioSimples> linhas;
        std::vector<const char*> fora;
    } casos[] = {
        {0, 0, 0, 0, "Tempo em operação de fresamento axial",
         {{"Velocidade de corte 2º passe", "Vc2", "m/min", "-", "80", "-"}}, {"Número total de passes"}},
        {0, 2, 1, 0, "Tempo em operação de fresamento tangencial com bits",
         {{"Número total de passes", "n", "qtd", "-", "4", "-"}}, {"Velocidade de corte 1º passe"}},
        {0, 1, 0, 0, "Tempo em operação de fresamento radial", {}, {"Número total de passes"}},
        {1, 7, 0, 0, "Tempo em operação de aplainamento (shaped)",
         {{"Dureza Brinell do material", "HB", "kg/mm2", "-", "200.000", "-"}}, {}},
        // A cutter without helix: no hand letter after its angle.
        {2, 0, 0, 0, "Tempo em operação de rasqueteamento (shaving) diagonal",
         {{"Ângulo de hélice sobre d", "β ", "gms", "15°00'00\" D", "-", "00°00'00\""},
          {"Ângulo da mesa", "αΜ", "gms", "-", "00°00'00\"", "-"}},
         {"Largura da ferramenta"}},
        {2, 0, 0, 2, "Tempo em operação de rasqueteamento (shaving) transversal",
         {{"Largura da ferramenta", "b", "mm", "-", "-", "25.000"}}, {"Ângulo da mesa", "Diâmetro de cabeça"}},
    };
    for (const Caso& c : casos) {
        SetUp();
        gModulo = "Tempo";
        auto& t = gDadosTempo;
        t.gOperacaoTempo = static_cast<uint8_t>(c.operacao);
        t.gTipoAvanco = static_cast<uint8_t>(c.avanco);
        t.gTipoFerramenta = static_cast<uint8_t>(c.ferramenta);
        t.gDirecaoMesa = static_cast<uint8_t>(c.mesa);
        t.gAvancoTempo4 = 80;
        // The number of passes, printed for tangential milling and absent for axial and radial.
        t.gQuantidadeTempo = 4;
        t.gDurezaBrinell = 200;
        gGeo.gAnguloHelice1 = 0.2617994f;
        gGeo.gAnguloHelice2 = 0;
        // Set although the cutter's angle is zero, so a missing hand letter must come from the
        // angle and not from an empty hand.
        gGeo.gSentidoHelice2 = "Direita";
        gGeo.gLarguraDentado = 25;
        // The decimal and sexagesimal times are separate inputs that agree by hand: 12.5 min is 12
        // min 30 s. The text below is printed unchanged, degree sign included.
        gResGer.gTempoRes = 12.5f;
        gResGer.gTextoAngulo3 = "00°12'30\"";
        pr = {};
        const ResultadoImpressao res = imprime();
        ASSERT_TRUE(res.ok) << res.mensagem;
        const auto tx = pr.texts();
        EXPECT_EQ(tx.front(), "Engrenagens cilíndricas - Tempo de usinagem");
        EXPECT_TRUE(contemRelatorioSimples(tx, c.titulo)) << c.operacao;
        EXPECT_TRUE(contemRelatorioSimples(tx, "Operação"));
        for (const LinhaRelatorioSimples& l : c.linhas)
            EXPECT_EQ(linhaRelatorioSimples(pr, l.front()), l) << c.operacao << "/" << c.avanco;
        for (const char* f : c.fora)
            EXPECT_FALSE(contemRelatorioSimples(tx, f)) << c.operacao << " " << f;
        EXPECT_EQ(linhaRelatorioSimples(pr, "Tempo (decimal)"), (LinhaRelatorioSimples{"Tempo (decimal)", "t", "min", "-", "12.500", "-"}));
        EXPECT_EQ(linhaRelatorioSimples(pr, "Tempo (sexagesimal)"), (LinhaRelatorioSimples{"Tempo (sexagesimal)", "t", "hms", "-", "00°12'30\"", "-"}));
        EXPECT_EQ(tx.back(), "Zarvell - Folha 1 de 1");
    }
    // An operation the menu does not know: no title and no times.
    gDadosTempo.gOperacaoTempo = 3;
    // The last case printed both time rows, so they have to be cleared before their absence is
    // tested.
    pr = {};
    imprime();
    EXPECT_FALSE(contemRelatorioSimples(pr.texts(), "Tempo (decimal)"));
}

// Prints the first of the report's two sheets and checks that it brings together the centre
// distance tolerance row and the materials block tested on their own above.
TEST_F(RelatorioSimples, FitSheet1)
{
    gModulo = "Ajuste";
    gDadosTol.gClasseIso = 7;
    gDadosAjuste.gAfastDistCentros = 0.0195f;
    gDadosAjuste.gDistMancais = 60;
    gDadosTol.gQualidade = 8;
    gEntCap.gTemperaturaRodas = 70;
    // Both wheels are steel, so the "Ferro fundido" expected below can come only from the housing,
    // which is left unset.
    gEntCap.gClasseMaterial = {4, 4};
    PedidoImpressao pedido;
    // Selects sheet 1 alone; the footer still counts two sheets.
    pedido.folhas = {true, false, false, false, false, false, false};
    const ResultadoImpressao res = sImprimeRelatorio(pr, pedido);
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    const auto t = pr.texts();
    EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Ajuste das engrenagens");
    for (const char* s : {"Sumário", "Materias", "Características de ajuste", "1. Características geométricas",
                          "2. Temperaturas", "3. Materiais", "js 7  ±0.020", "Material da caixa: ", "Ferro fundido",
                          "Zarvell - Folha 1 de 2"})
        EXPECT_TRUE(contemRelatorioSimples(t, s)) << s;
    EXPECT_EQ(linhaRelatorioSimples(pr, "Distância entre mancais"), (LinhaRelatorioSimples{"Distância entre mancais", "L", "mm", "-", "60.000", "-"}));
    EXPECT_EQ(linhaRelatorioSimples(pr, "Qualidade do dentado"), (LinhaRelatorioSimples{"Qualidade do dentado", "Qd", "-", "-", "8", "-"}));
    EXPECT_EQ(linhaRelatorioSimples(pr, "Temperatura máxima das rodas"),
              (LinhaRelatorioSimples{"Temperatura máxima das rodas", "Ts", "ºC", "-", "70", "-"}));
    // Temperatures are printed without decimals, and an unset one appears as "0", not as "-".
    EXPECT_EQ(linhaRelatorioSimples(pr, "Temperatura da caixa no IMD"), (LinhaRelatorioSimples{"Temperatura da caixa no IMD", "TCmd", "ºC", "-", "0", "-"}));
    EXPECT_EQ(pr.entries("line").size(), 6u);  // header, four rules, footer
    EXPECT_EQ(gDadosAjuste.gMaterialCaixa, 0) << "printing stores no default housing";
}
