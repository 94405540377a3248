// The backlash report (two sheets) and the tooth-drawing report on the
// recording printer, through the print command: contents, rows, the backlash
// table and charts, the printed tooth section; printing changes neither the
// calculation nor the CAD exchange files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/PrintedToothSection.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/platform/Files.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/JanelaRelatorio.h"
#include "core/report/RelatorioSimples.h"
#include "core/state/ProgramState.h"
#include "EstadoSnapshot.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "support/StepScripts.h"

using namespace zarv;
using namespace zarv::report;

namespace {

using LinhaRelatorioJogoDesenho = std::vector<std::string>;

// The texts on the line of the row whose caption is given (the last such line).
LinhaRelatorioJogoDesenho linhaRelatorioJogoDesenho(const test::RecordingPrinter& p, const std::string& rotulo)
{
    std::string y;
    for (const auto& l : p.entries("text"))
        if (l.find("\"" + rotulo + "\"") != std::string::npos && l.rfind("text 20.00 ", 0) == 0)
            y = l.substr(11, l.find(' ', 11) - 11);
    LinhaRelatorioJogoDesenho out;
    if (y.empty())
        return out;
    for (const auto& l : p.entries("text")) {
        const auto a = l.find(' ', 5);
        if (l.substr(a + 1, l.find(' ', a + 1) - a - 1) == y)
            out.push_back(l.substr(l.find('"') + 1, l.size() - l.find('"') - 2));
    }
    return out;
}

bool contemRelatorioJogoDesenho(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

std::size_t contaRelatorioJogoDesenho(const std::vector<std::string>& v, const std::string& s)
{
    return static_cast<std::size_t>(std::count(v.begin(), v.end(), s));
}

// The chart segment from column x to column x + 10: its two heights.
std::pair<double, double> segmento(const test::RecordingPrinter& p, double x)
{
    for (const auto& l : p.entries("line")) {
        double x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && x1 == x && x2 == x + 10)
            return {y1, y2};
    }
    return {-1, -1};
}

// The lines drawn, in order.
std::vector<std::string> linhasDesenhadas(const test::RecordingPrinter& p)
{
    std::vector<std::string> out;
    for (const auto& l : p.log)
        if (l.rfind("line ", 0) == 0)
            out.push_back(l);
    return out;
}

class RelatorioJogo : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::RecordingPrinter pr;
    void SetUp() override
    {
        gModulo = "Jogo";
        auto& g = gGeo;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 40;
        g.gModuloNormal = 2;
        g.gAnguloPressao = 0.3490659f;
        g.gAnguloHelice = 0;
        g.gLarguraDentado = 20;
        g.gEspessura1 = 3.0625f;
        g.gEspessuraMin1 = 3;
        g.gEspessura2 = 3.125f;
        g.gEspessuraMin2 = 2.95f;
        auto& a = gDadosAjuste;
        a.gDistCentrosMin = 59.95f;
        a.gDistCentrosMax = 60.05f;
        a.gDistMancais = 60;
        a.gErroCruzamento = 0.02f;
        gDadosTol.gQualidade = 7;
        gEntCap.gTemperaturaRodas = 50;
        a.gTempCaixaMax = 40;
        // The chain jn1..jn7, inspection in a device, service extremes.
        a.gJogoMin = {0.1f, 0.05f, 0.04f, 0.02f, 0.0f, -0.01f, -0.02f, 0.08f, -0.02f};
        a.gJogoMax = {0.3f, 0.35f, 0.36f, 0.38f, 0.39f, 0.40f, 0.35f, 0.32f, 0.40f};
    }
    ResultadoImpressao imprime(bool f1, bool f2)
    {
        PedidoImpressao pedido;
        pedido.id = {"Pinhão", "Coroa", "", "", "", ""};
        pedido.folhas = {f1, f2, false, false, false, false, false};
        return test::semMudarEstado(gModulo, [&] { return sImprimeRelatorio(pr, pedido); });
    }
};

} // namespace

TEST_F(RelatorioJogo, Sheet1ContentsLimitsAndMaterials)
{
    const ResultadoImpressao res = imprime(true, false);
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    const auto t = pr.texts();
    EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Jogo entre flancos (JEF)");
    for (const char* s : {"Sumário", "Materias", "Jogo entre flancos", "1. Características geométricas", "2. Temperaturas",
                          "3. Materiais", "Material da caixa: ", "Ferro fundido", "Pinhão", "Zarvell - Folha 1 de 2",
                          "IMD = Instante da máxima diferença de temperatura entre a caixa e as rodas"})
        EXPECT_TRUE(contemRelatorioJogoDesenho(t, s)) << s;
    EXPECT_FALSE(contemRelatorioJogoDesenho(t, "Características de ajuste"));
    EXPECT_FALSE(contemRelatorioJogoDesenho(t, "Tolerância para dist entre centros")) << "the limits take its place";
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Distância entre centros inferior"),
              (LinhaRelatorioJogoDesenho{"Distância entre centros inferior", "a i", "mm", "-", "59.950", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Distância entre centros superior"),
              (LinhaRelatorioJogoDesenho{"Distância entre centros superior", "a s", "mm", "-", "60.050", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Espessura circ normal do dente inf"),
              (LinhaRelatorioJogoDesenho{"Espessura circ normal do dente inf", "Sn i", "mm", "3.000", "-", "2.950"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Espessura circ normal do dente sup"),
              (LinhaRelatorioJogoDesenho{"Espessura circ normal do dente sup", "Sn s", "mm", "3.062", "-", "3.125"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Ângulo de hélice sobre d"),
              (LinhaRelatorioJogoDesenho{"Ângulo de hélice sobre d", "β ", "gms", "-", "00°00'00\"", "-"}))
        << "no hand for a spur gear";
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Temperatura máxima da caixa"), (LinhaRelatorioJogoDesenho{"Temperatura máxima da caixa", "Tc", "ºC", "-", "40", "-"}));
    // The four rules at their heights; header and footer rules beside them.
    for (const char* r : {"line 20.000 58.000 180.000 58.000", "line 20.000 90.000 180.000 90.000",
                          "line 20.000 193.000 180.000 193.000", "line 20.000 241.000 180.000 241.000"})
        EXPECT_EQ(contaRelatorioJogoDesenho(pr.log, r), 1u) << r;
    EXPECT_EQ(pr.entries("line").size(), 6u);
    EXPECT_EQ(gDadosAjuste.gMaterialCaixa, 0) << "printing stores no default housing";
}

TEST_F(RelatorioJogo, Sheet2TableChartsAndLegend)
{
    const ResultadoImpressao res = imprime(false, true);
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    const auto t = pr.texts();
    EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Jogo entre flancos (JEF)");
    EXPECT_FALSE(contemRelatorioJogoDesenho(t, "Pinhão")) << "no identification block";
    EXPECT_TRUE(contemRelatorioJogoDesenho(t, "4. Jogo entre flancos"));
    EXPECT_TRUE(contemRelatorioJogoDesenho(t, "Zarvell - Folha 2 de 2"));
    struct Caso {
        const char* caracteristica;
        const char* notacao;
        const char* valor;
    };
    // The first notation begins with a capital J, as the result window writes
    // it; every other one is in lower case.
    for (const Caso c : {Caso{"JEF de serviço, estabilizado inferior", "Jns i", "-0.020"},
                         Caso{"JEF de serviço, estabilizado superior", "jns s", "0.350"},
                         Caso{"JEF de serviço, mínimo atingido", "jne i", "-0.020"},
                         Caso{"JEF de serviço, máximo alcançado", "jne s", "0.400"},
                         Caso{"JEF de insp na própria máquina inf", "jni i", "0.000"},
                         Caso{"JEF de insp na própria máquina sup", "jni s", "0.390"},
                         Caso{"JEF de inspeção em dispositivo inf", "jnr i", "0.080"},
                         Caso{"JEF de inspeção em dispositivo sup", "jnr s", "0.320"},
                         Caso{"JEF teórico inferior", "jnt i", "0.100"},
                         Caso{"JEF teórico superior", "jnt s", "0.300"}})
        EXPECT_EQ(linhaRelatorioJogoDesenho(pr, c.caracteristica), (LinhaRelatorioJogoDesenho{c.caracteristica, c.notacao, "mm", "-", c.valor, "-"}))
            << c.caracteristica;
    // Charts: one scale from the largest upper value (0.40 -> 35 mm); a
    // lower value of 0 on the zero line, a negative one below it.
    const auto linhas = linhasDesenhadas(pr);
    EXPECT_NEAR(segmento(pr, 150).first, 200 - 35 * 0.39 / 0.4, 1e-3) << "jn5 max";
    EXPECT_NEAR(segmento(pr, 150).second, 165, 1e-3) << "jn6 max (0.40) at the top";
    EXPECT_NEAR(segmento(pr, 60).first, 200, 1e-3) << "jn5 min 0 on the zero line";
    EXPECT_NEAR(segmento(pr, 60).second, 200 + 35 * 0.01 / 0.4, 1e-3) << "jn6 min -0.01 below it";
    EXPECT_NEAR(segmento(pr, 20).first, 200 - 35 * 0.1 / 0.4, 1e-3) << "the lower chart on the upper values' scale";
    EXPECT_TRUE(contemRelatorioJogoDesenho(linhas, "line 20.000 165.000 20.000 225.000"));
    EXPECT_FALSE(contemRelatorioJogoDesenho(linhas, "line 90.000 165.000 90.000 225.000"));
    EXPECT_TRUE(contemRelatorioJogoDesenho(linhas, "line 20.000 147.000 180.000 147.000"));
    for (const char* s : {"Gráfico do jogo mínimo entre flancos", "Gráfico do jogo máximo entre flancos", "jn7", "jnMín",
                          "jnMáx", "Folga", "0", "Interferência", "jn1 = Jogo teórico", " Σ", "Aste,",
                          "jn4 = jn3 + influência dos erros individuais do dentado"})
        EXPECT_TRUE(contemRelatorioJogoDesenho(t, s)) << s;
    EXPECT_EQ(pr.entries("newpage").size(), 0u) << "the last sheet starts no page";
}

TEST_F(RelatorioJogo, BothSheetsAndAChainWithoutPositiveUpperValues)
{
    ASSERT_TRUE(imprime(true, true).ok);
    EXPECT_EQ(pr.entries("newpage").size(), 1u);
    EXPECT_TRUE(contemRelatorioJogoDesenho(pr.texts(), "Zarvell - Folha 1 de 2"));
    EXPECT_TRUE(contemRelatorioJogoDesenho(pr.texts(), "Zarvell - Folha 2 de 2"));
    // No upper value above 0: the charts are still drawn, finite, on the
    // scale of the largest magnitude.
    gDadosAjuste.gJogoMax = {-0.1f, -0.1f, -0.2f, -0.2f, -0.2f, -0.3f, -0.3f, -0.1f, -0.1f};
    gDadosAjuste.gJogoMin = {-0.4f, -0.5f, -0.5f, -0.6f, -0.6f, -0.7f, -0.7f, -0.5f, -0.7f};
    pr = {};
    ASSERT_TRUE(imprime(false, true).ok);
    for (const auto& l : linhasDesenhadas(pr)) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
    EXPECT_NEAR(segmento(pr, 70).second, 235, 1e-3) << "jn7 min -0.7, the largest magnitude, 35 mm below the zero line";
    // Nothing ticked: nothing printed, the job dropped.
    pr = {};
    EXPECT_EQ(imprime(false, false).folhas, 0);
}

namespace {

class RelatorioDesenho : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::RecordingPrinter pr;
    std::string troca;
    void SetUp() override
    {
        // The module's spur gear z 20, mn 4 as its drawing leaves it.
        test::drawingPair();
        gModulo = "Des";
        gGeo.gDiamRefAux1 = 2 * gGeo.gRaioRef1;
        gDadosDes.gDiamCabDesenho = gGeo.gDiamCabeca1;
        ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 1).ok);
        troca = platform::joinPath(gPastas.gPastaSetup, "zvfrome.dat");
        ASSERT_TRUE(platform::writeFileAtomically(troca, "1\n2\n"));
    }
    ResultadoImpressao imprime(const std::string& escala)
    {
        PedidoImpressao pedido;
        pedido.id = {"Pinhão", "", "", "", "", ""};
        pedido.ultimaPagina = escala;
        return test::semMudarEstado(gModulo, [&] { return sImprimeRelatorio(pr, pedido); });
    }
};

} // namespace

TEST_F(RelatorioDesenho, RowsSectionAndFooterOnOneSheet)
{
    const GeometriaPar antes = gGeo;
    const DadosDesenho desAntes = gDadosDes;
    gDadosDes.gGeraCad = -1;  // a CAD export window waits for its file
    const ResultadoImpressao res = imprime("7");
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1);
    EXPECT_EQ(pr.entries("newpage").size(), 0u);
    EXPECT_EQ(gEstado.gAmpliacaoDes, 7);
    const auto t = pr.texts();
    EXPECT_EQ(t.front(), "Engrenagens cilíndricas - Desenho dos dentes");
    for (const char* s : {"1. Características geométricas", "Escala 7:1     Seção transversal", "Zarvell - Folha 1 de 1"})
        EXPECT_TRUE(contemRelatorioJogoDesenho(t, s)) << s;
    EXPECT_EQ(contaRelatorioJogoDesenho(t, "Escala 7:1     Seção transversal"), 1u) << "the section is printed once";
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Número de dentes"), (LinhaRelatorioJogoDesenho{"Número de dentes", "z", "qtd", "20", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Módulo normal"), (LinhaRelatorioJogoDesenho{"Módulo normal", "mn", "mm", "-", "4.000", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Ângulo de perfil normal"), (LinhaRelatorioJogoDesenho{"Ângulo de perfil normal", "α ", "gms", "-", "20°00'00\"", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Diâmetro de cabeça"), (LinhaRelatorioJogoDesenho{"Diâmetro de cabeça", "da", "mm", "88.000", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Diâmetro de início do chanfro"),
              (LinhaRelatorioJogoDesenho{"Diâmetro de início do chanfro", "dNk", "mm", "88.000", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Diâmetro de pé"), (LinhaRelatorioJogoDesenho{"Diâmetro de pé", "df", "mm", "70.000", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Espessura circular normal do dente"),
              (LinhaRelatorioJogoDesenho{"Espessura circular normal do dente", "Sn", "mm", "6.283", "-", "-"}));
    EXPECT_EQ(linhaRelatorioJogoDesenho(pr, "Raio na cabeça da ferramenta"),
              (LinhaRelatorioJogoDesenho{"Raio na cabeça da ferramenta", "rk0", "mm", "1.520", "-", "-"}));
    // The frame of the section and no footer rule.
    const auto linhas = linhasDesenhadas(pr);
    EXPECT_TRUE(contemRelatorioJogoDesenho(linhas, "line 20.000 125.000 170.000 125.000"));
    EXPECT_TRUE(contemRelatorioJogoDesenho(linhas, "line 95.000 130.000 95.000 270.000"));
    EXPECT_TRUE(contemRelatorioJogoDesenho(linhas, "line 20.000 62.000 180.000 62.000"));
    EXPECT_FALSE(contemRelatorioJogoDesenho(linhas, "line 20.000 275.000 180.000 275.000"));
    EXPECT_GT(linhas.size(), 100u);
    // Nothing of the calculation changed; the exchange file is kept.
    EXPECT_EQ(gGeo.gRaioBase1, antes.gRaioBase1);
    EXPECT_EQ(gGeo.gAlturaCentroRaio1, antes.gAlturaCentroRaio1);
    EXPECT_EQ(gDadosDes.gAnguloTrocoide1, desAntes.gAnguloTrocoide1);
    EXPECT_EQ(gDadosDes.gXDesenho, desAntes.gXDesenho);
    EXPECT_EQ(gDadosDes.gGeraCad, -1);
    EXPECT_EQ(gEstado.gImprimeSecao, 0);
    EXPECT_EQ(*platform::readRegularFile(troca, 100), "1\n2\n");
    EXPECT_TRUE(platform::readRegularFile(platform::joinPath(gPastas.gPastaSetup, "zvfroma.dat"), 100) == std::nullopt)
        << "no exchange file of the other wheel written";
}

TEST_F(RelatorioDesenho, ScaleFromTheBoxAndAFailedGeneration)
{
    struct Caso {
        const char* caixa;
        int escala;
    };
    for (const Caso c : {Caso{"12", 12}, Caso{"3.4", 3}, Caso{"0", 1}, Caso{"-4", 1}, Caso{"", 1}}) {
        SCOPED_TRACE(c.caixa);
        pr = {};
        ASSERT_TRUE(imprime(c.caixa).ok);
        EXPECT_EQ(gEstado.gAmpliacaoDes, c.escala);
        EXPECT_TRUE(contemRelatorioJogoDesenho(pr.texts(), fLegendaSecaoDente(c.escala)));
    }
    // A tool tip the generation cannot follow: its message, and the section
    // still printed from the values that stand.
    gEstado.gPerfilSoCalculo = 0;
    gPerfilRef.gRaioCrista1 = 1e6f;
    pr = {};
    const ResultadoImpressao res = imprime("5");
    ASSERT_TRUE(res.ok);
    EXPECT_TRUE(contemRelatorioJogoDesenho(pr.texts(), "Zarvell - Folha 1 de 1"));
    EXPECT_EQ(gEstado.gImprimeSecao, 0);
    for (const auto& l : pr.entries("text")) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
}

// The largest magnification of a tooth: the pitch chord on the root circle or
// the height to the tip, whichever is larger, fits the square; a tooth too
// small for any integer scale gets the largest the drawing keeps.
TEST(AmpliacaoMaxima, LargestWholeScaleWithinSixteenBits)
{
    // z 20, df 70, da 88: chord 70 sin(9 deg) = 10.950 mm, height 9.431 mm; 140 / 10.950 = 12.8.
    EXPECT_EQ(fAmpliacaoMaxima(20, 70, 88, 140), 12);
    EXPECT_EQ(fAmpliacaoMaxima(20, 1e-30f, 2e-30f, 140), 32767);
    EXPECT_EQ(fAmpliacaoMaxima(20, 0.001f, 0.002f, 140), 32767);
    EXPECT_EQ(fAmpliacaoMaxima(0, 70, 88, 140), 0);
}

// The tooth drawing walked step by step with a hob whose flank angle is not
// the wheel's pressure angle (z 24, mn 3, 20 degrees, hob flank 22.5 degrees,
// helix 15 degrees, sn = 3 pi / 2), then printed at scale 10: the reference
// arc of the section lies on the wheel's reference circle, d = z mn / cos beta
// = 72 / cos 15 = 74.540 mm (r 37.270), and reaches 1.1 times the half
// angular thickness there, 1.1 sn / (d cos beta) = 0.071991 rad = 4.125
// degrees, to each side; not on the hob's generating pitch circle (75.910 mm,
// +-4.050 degrees).
TEST(RelatorioDesenhoFerramenta, TheReferenceArcIsOnTheWheelsReferenceCircle)
{
    namespace rt = test::roteiros;
    test::TestEnvironment env;
    const std::vector<rt::Roteiro> roteiros = rt::roteirosDes();
    const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                [](const rt::Roteiro& r) { return r.opcao == 1 && r.variante == "Perfil I"; });
    ASSERT_NE(t, roteiros.end());
    // Each step's values in the order typed; nullopt: the dialog's suggestion.
    const std::vector<std::vector<std::optional<double>>> valores = {
        {24},           {3},           {0, 20},       {0, 22.5},     {0, 15, 1},
        {4.712},        {std::nullopt}, {std::nullopt}, {std::nullopt}, {std::nullopt},
    };
    t->inicia();
    ASSERT_EQ(t->passos.size(), valores.size());
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const rt::Passo& p = t->passos[i];
        if (p.seleciona)
            p.seleciona();
        rt::Valores v;
        std::vector<bool> sugeridos;
        ASSERT_EQ(p.quantos(), static_cast<int>(valores[i].size())) << p.janela;
        for (std::size_t j = 0; j < valores[i].size(); ++j) {
            const std::optional<rt::Oferta> o = p.oferta(static_cast<int>(j), v);
            ASSERT_TRUE(o) << p.janela;
            const double x = valores[i][j] ? *valores[i][j] : o->sugestao.value_or(o->inferior);
            ASSERT_TRUE(x >= o->inferior && x <= o->superior) << p.janela << " " << x;
            v.push_back(x);
            sugeridos.push_back(!valores[i][j].has_value());
        }
        p.ok(v, sugeridos);
    }
    ASSERT_TRUE(env.messages->shown.empty()) << env.messages->shown[0].text;

    test::RecordingPrinter pr;
    PedidoImpressao pedido;
    pedido.id = {"Pinhão", "", "", "", "", ""};
    pedido.ultimaPagina = "10";
    ASSERT_TRUE(test::semMudarEstado(gModulo, [&] { return sImprimeRelatorio(pr, pedido); }).ok);
    ASSERT_TRUE(contemRelatorioJogoDesenho(pr.texts(), "Escala 10:1     Seção transversal"));

    // The centre of the drawn wheel: the middle between root chord and tip at 200 mm.
    const auto& g = gGeo;
    const double n = 10;
    const double yc = 200 + n * (g.gDiamPe1 / 2 * std::cos(3.141592654 / 24) + g.gDiamCabeca1 / 2) / 2;
    const double rRef = 37.270;  // 72 / cos 15 / 2, by hand
    double menor = 1e9, maior = -1e9;
    int noArco = 0;
    for (const auto& l : pr.entries("line")) {
        double x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4)
            continue;
        if (std::fabs(std::hypot(x1 - 95, y1 - yc) - n * rRef) > 0.01 ||
            std::fabs(std::hypot(x2 - 95, y2 - yc) - n * rRef) > 0.01)
            continue;
        ++noArco;
        for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            const double graus = std::atan2(x - 95, yc - y) * 180 / 3.141592654;
            menor = std::min(menor, graus);
            maior = std::max(maior, graus);
        }
    }
    EXPECT_EQ(noArco, 20) << "twenty segments on the circle of radius 10 x 37.270 mm";
    EXPECT_NEAR(menor, -4.125, 0.001);
    EXPECT_NEAR(maior, 4.125, 0.001);
}
