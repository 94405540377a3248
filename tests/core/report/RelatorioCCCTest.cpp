// The sheets of the load-capacity report and the print command, on the
// recording printer, after a full calculation of a helical steel pair. The
// input dialogs of the module are not on this branch: the pair's inputs are
// written into the program-wide records as those dialogs leave them, and the
// core calculation runs on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/ParExemplo.h"
#include "core/loadcap/ResultCap.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/RelatorioCCC.h"
#include "core/math/RootFillet.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/math/ThicknessAllowance.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "EstadoSnapshot.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

std::vector<std::string> textosRelatorioCCC(const test::RecordingPrinter& p) { return p.texts(); }

// The texts of one printed row: those printed at the cursor's y of the
// row whose caption is given.
std::vector<std::string> linhaRelatorioCCC(const test::RecordingPrinter& p, const std::string& rotulo)
{
    std::string y;
    for (const auto& l : p.entries("text"))
        if (l.find("\"" + rotulo + "\"") != std::string::npos && l.rfind("text 20.00 ", 0) == 0) {
            y = l.substr(11, l.find(' ', 11) - 11);
            break;
        }
    std::vector<std::string> out;
    if (y.empty())
        return out;
    for (const auto& l : p.entries("text")) {
        const auto a = l.find(' ', 5);
        if (l.substr(a + 1, l.find(' ', a + 1) - a - 1) == y)
            out.push_back(l.substr(l.find('"') + 1, l.size() - l.find('"') - 2));
    }
    return out;
}

const char* const kCaptionsDesvios[17] = {
    "Desvio de forma no perfil evolvente", "Desvio angular no perfil evolvente", "Desvio total no perfil evolvente",
    "Desvio de passo individual", "Desvio de passo base normal", "Erro de divisão entre 2 dentes consec",
    "Erro de passo total", "Desvio de passo sobre 1/8 de volta", "Desvio de concentricidade",
    "Variação das espessuras dos dentes", "Desvio total na linha dos flancos", "Desvio angular na linha dos flancos",
    "Desvio de forma na linha dos flancos", "Desvio de trabalho composto radial", "Erro de salto radial",
    "Desvio de trabalho composto tangencial", "Erro de salto tangencial"};

class RelatorioCCC : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::montaParHelicoidalAco();
        ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
        gModulo = "ccc";
    }
    test::TestEnvironment env;
    test::RecordingPrinter pr;
    PrintCursor p{pr};
    Relatorio r{p, {"Pinhão 19", "Coroa 53", "Redutor", "Responsável", "Zarvell Engrenagens", ""}};
};

} // namespace

TEST_F(RelatorioCCC, Sheet1AssemblyForcesAndArrangement)
{
    sImprimeCCCFolha1(r);
    const auto t = textosRelatorioCCC(pr);
    EXPECT_EQ(t.front(), "Zarvell Engrenagens");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Ajuste da roda motora com o eixo:").back(), "AP (Ajuste prensado ou Peça integral)");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Distância L entre os mancais:").back(), "200 mm");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Distância s da roda motora:").back(), "20 mm");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Número de rodas movidas:").back(), "1");
    const std::string ft = linhaRelatorioCCC(pr, "Força tangencial (sobre o dw):").back();
    EXPECT_EQ(ft.substr(ft.size() - 2), " N");
    EXPECT_NEAR(std::stod(ft), gResCap.gForcaTangencial, 0.005);
    // All 18 sections of the contents, their sheet numbers in one column.
    const auto ultima = linhaRelatorioCCC(pr, "18");
    ASSERT_EQ(ultima.size(), 3u);
    EXPECT_EQ(ultima[1], "Capacidade pelo critério de pressão");
    EXPECT_EQ(ultima[2], "7");
    EXPECT_EQ(pr.entries("picture").size(), 1u);
    EXPECT_NE(pr.entries("picture")[0].find("arranjo1Print.jpg\" 20.000 215.000"), std::string::npos);
    EXPECT_EQ(t.back(), "Zarvell - Folha 1 de 7");

    // Pinion and rack: a blank line in place of the number of driven wheels,
    // so the forces keep their places.
    const auto yForca = [&] {
        for (const auto& l : pr.entries("text"))
            if (l.find("Força radial:") != std::string::npos) return l.substr(11, 6);
        return std::string();
    };
    const std::string antes = yForca();
    pr.log.clear();
    gPastas.gSetup[19] = "1";
    PrintCursor p2(pr);
    Relatorio r2{p2};
    sImprimeCCCFolha1(r2);
    EXPECT_TRUE(linhaRelatorioCCC(pr, "Número de rodas movidas:").empty());
    EXPECT_EQ(yForca(), antes);
}

TEST_F(RelatorioCCC, Sheet2GeometryAndFinish)
{
    sImprimeCCCFolha2(r);
    EXPECT_EQ(linhaRelatorioCCC(pr, "Número de dentes"),
              (std::vector<std::string>{"Número de dentes", "z", "qtd", "19", "-", "53"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Módulo normal"), (std::vector<std::string>{"Módulo normal", "mn", "mm", "-", "4.000", "-"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Ângulo de perfil normal"),
              (std::vector<std::string>{"Ângulo de perfil normal", "α ", "gms", "-", "20°00'00\"", "-"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Ângulo de hélice sobre d"),
              (std::vector<std::string>{"Ângulo de hélice sobre d", "β ", "gms", "Dir", "12°00'00\"", "Esq"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Diâmetro de referência")[3], "77.698");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Linha de flancos normal"),
              (std::vector<std::string>{"Linha de flancos normal", "c", "β ", " s", "mm", "0.000", "-", "0.000"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Grau de recobrimento total")[1], "ετ ");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Ângulo do chanfro de cabeça"),
              (std::vector<std::string>{"Ângulo do chanfro de cabeça", "α", "a", "gms", "-", "-", "-"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Tolerância para dist entre centros")[4], "js 0  ±0.000");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Rugosidade do pé do dente"),
              (std::vector<std::string>{"Rugosidade do pé do dente", "Rzf", "µm", "10", "-", "10"}));
    EXPECT_TRUE(std::find(pr.log.begin(), pr.log.end(), "text 20.00 243.00 \"3. Acabamento superficial\"") != pr.log.end());
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 2 de 7");
}

TEST_F(RelatorioCCC, Sheet2PinionAndRackAndSpurHands)
{
    gPastas.gSetup[19] = "1";
    gGeo.gAnguloHelice = 0;
    gGeo.gDiamCabeca1 = gGeo.gDiamUtilCab1 + 1;  // wheel 1 chamfered
    gGeo.gAngCabeca1 = 45;
    sImprimeCCCFolha2(r);
    EXPECT_EQ(linhaRelatorioCCC(pr, "Número de dentes").back(), "-");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Relação de transmissão")[4], "-");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Diâmetro de referência").back(), "0.000");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Diâmetro de ref. deslocado").back(), "-0.800");
    EXPECT_FALSE(linhaRelatorioCCC(pr, "Diâmetro de início do chanfro sup").empty()) << "single-blank caption for the rack";
    EXPECT_EQ(linhaRelatorioCCC(pr, "Ângulo de hélice sobre d"),
              (std::vector<std::string>{"Ângulo de hélice sobre d", "β ", "gms", "-", "00°00'00\"", "-"}));
    const auto chanfro = linhaRelatorioCCC(pr, "Ângulo do chanfro de cabeça");
    EXPECT_EQ(chanfro[4], "45°00'00\"");
    EXPECT_EQ(chanfro[6], "-");
}

TEST_F(RelatorioCCC, Sheet5FactorsSafetiesAndLives)
{
    auto& c = gResCap;
    c.gSegFlexao2 = 150;                    // above the cap
    c.gYdeltaYR1 = static_cast<float>(c.gFatoresInfluencia[35]);  // equal: static
    c.gYdeltaYR2 = static_cast<float>(c.gFatoresInfluencia[36] - 1);
    c.gVidaPressao[0] = 999999;
    c.gFatoresInfluencia[16] = 1.2;
    c.gFatoresInfluencia[31] = 1.1;
    c.gFatoresInfluencia[33] = 1.1;
    c.gVidaPressao[2] = 5000;
    c.gVidaFlexao = {1234.4, 56};
    sImprimeCCCFolha5(r);
    EXPECT_EQ(linhaRelatorioCCC(pr, "Carga de face para pressão"),
              (std::vector<std::string>{"Carga de face para pressão", "KH", "β ", "-", "-",
                                        num::formatMask(c.gFatoresInfluencia[3], "##0.000"), "-"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Elasticidade"), (std::vector<std::string>{"Elasticidade", "ZE", "√ ", "(N/mm²)", "-", "189.8", "-"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Sensibilidade")[2], "δ ");
    const auto sf = linhaRelatorioCCC(pr, "Flexão (estática, fadiga)");
    ASSERT_EQ(sf.size(), 6u);
    EXPECT_EQ(sf[5], "99.990");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Mínima requerida")[4], "     20000");
    // Lives: whole hours padded to six digits; the mark follows wheel 1 only.
    const auto vidas = pr.entries("text");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Pressão sem pitting").size(), 6u) << "the safety row";
    const auto n = std::count_if(vidas.begin(), vidas.end(), [](const std::string& l) { return l.find("\" ∞ \"") != std::string::npos; });
    EXPECT_EQ(n, 1) << "only the VH row is marked";
    EXPECT_NE(std::find_if(vidas.begin(), vidas.end(), [](const std::string& l) { return l.find("\"001234\"") != std::string::npos; }), vidas.end());
    EXPECT_TRUE(std::find(pr.log.begin(), pr.log.end(), "text 20.00 218.00 \"9. Vidas úteis\"") != pr.log.end());
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 5 de 7");
}

TEST_F(RelatorioCCC, Sheet6MaterialsLubricationAndDynamics)
{
    // Section 14 stands in one place whatever the lubrication; the resonance
    // zone by its limits.
    struct Caso {
        int lubrificacao;
        float razao;
        const char* zona;
    } casos[] = {{0, 0.5f, "Subcrítica"}, {1, 1.15f, "Principal"}, {2, 1.5f, "Intermediária"}, {1, 1.6f, "Supercrítica"}};
    gResCap.gVelDeslizamento1 = 1.733f;
    gResCap.gVelDeslizamento2 = 1.88f;
    std::string yDinamica;
    for (const Caso& c : casos) {
        pr.log.clear();
        gEntCap.gTipoLubrificacao = static_cast<uint8_t>(c.lubrificacao);
        gResCap.gRazaoRessonancia1 = c.razao;
        gResCap.gNSubcritico = 0.85f;
        PrintCursor cursor(pr);
        Relatorio rel{cursor};
        sImprimeCCCFolha6(rel);
        std::string y;
        for (const auto& l : pr.entries("text"))
            if (l.find("14. Dinâmica") != std::string::npos) y = l.substr(11, 7);
        if (yDinamica.empty()) yDinamica = y;
        EXPECT_EQ(y, yDinamica) << c.lubrificacao;
        EXPECT_EQ(linhaRelatorioCCC(pr, "Zona de ressonância:").back(), c.zona);
    }
    // The sliding speeds at the tips the calculation left, as the Din tab shows them.
    EXPECT_EQ(linhaRelatorioCCC(pr, "Veloc de deslizamento na cabeça"),
              (std::vector<std::string>{"Veloc de deslizamento na cabeça", "vg (relat)", "m/s", "1.733", "-", "1.880"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Material da roda motora: ").back(), "Aço cement ou Carbonit c/ camada > 0.3, temperado e revenido");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Material da caixa: ").back(), "Ferro fundido");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Coeficiente de Poisson"), (std::vector<std::string>{"Coeficiente de Poisson", "v", "-", "0.3", "-", "0.3"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Módulo de elasticidade")[3], "206000");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Tensão limite à flexão")[1], "σ ");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Método de medição da dureza")[3], "Rc");

    // Pinion and rack: the rack travel per pinion turn, no resonance rows.
    pr.log.clear();
    gPastas.gSetup[19] = "1";
    gGeo.gRackInclinado = 0;
    gGeo.gDiamPrimitivo1 = 100;
    PrintCursor cursor(pr);
    Relatorio rel{cursor};
    sImprimeCCCFolha6(rel);
    EXPECT_EQ(linhaRelatorioCCC(pr, "Deslocam para 1 volta do pinhão"),
              (std::vector<std::string>{"Deslocam para 1 volta do pinhão", "uc", "mm", "-", "-", "314.159"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Rotação no maior torque").back(), "-");
    EXPECT_TRUE(linhaRelatorioCCC(pr, "Zona de ressonância:").empty());
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 6 de 7");
}

TEST_F(RelatorioCCC, Sheet7DutyCycleHistogramAndCapacities)
{
    auto& e = gEntCap;
    e.gPotencia = {37.5f, 20, 10, 0, 0, 0};
    e.gUtilizacao = {12.5f, 12.5f, 75, 0, 0, 0};
    e.gPotenciaEmCv = 1;
    sImprimeCCCFolha7(r);
    const auto potencia = linhaRelatorioCCC(pr, "Potência");
    ASSERT_GE(potencia.size(), 4u);
    EXPECT_EQ(potencia[1], "cv");
    EXPECT_EQ(potencia[2], "50.986");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Utilização")[2], "12.5");
    // Bar edges rounded one from the other, halves to even: 32, 44, 119.
    const auto& l = pr.log;
    for (const char* lado : {"line 32.000 95.000 32.000 145.000", "line 44.000 118.333 44.000 145.000",
                             "line 119.000 131.667 119.000 145.000"})
        EXPECT_TRUE(std::find(l.begin(), l.end(), lado) != l.end()) << lado;
    EXPECT_EQ(linhaRelatorioCCC(pr, "Potência máxima admissível")[2], "cv");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Tensão de flexão máx de regime")[1], "σ ");
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 7 de 7");
    EXPECT_TRUE(pr.entries("newpage").empty()) << "the last sheet ends no page";

    // Pinion and rack: torques of the rack are "-". No positive power: no
    // bars, and the page is finished.
    pr.log.clear();
    gPastas.gSetup[19] = "1";
    e.gPotencia = {};
    e.gPotenciaEmCv = 0;
    PrintCursor cursor(pr);
    Relatorio rel{cursor};
    sImprimeCCCFolha7(rel);
    EXPECT_EQ(linhaRelatorioCCC(pr, "Torque máximo admissível").back(), "-");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Potência máxima admissível").back(),
              num::formatMask(gResCap.gPotenciaAdm[1], "#######0.000"));
    EXPECT_FALSE(linhaRelatorioCCC(pr, "Torque máximo de regime c/ pitting").empty());
    EXPECT_EQ(pr.entries("width 3").size(), 1u) << "only the footer's width: no bars";
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 7 de 7");
}

// A power in cv is printed as the result window shows it: the kW value
// divided by 0.735497 in double precision (held in single precision in the
// duty cycle). A single-precision factor puts the last digit one higher for
// these powers (6798.125 and 8331.646 cv), and 8331.646 disagrees with the
// window's 8331.64.
TEST_F(RelatorioCCC, Sheet7PowersInCvAsTheResultWindow)
{
    struct Caso {
        float kw;
        const char* folha;
        const char* janela;
    };
    for (const Caso& c : {Caso{5000, "6798.124", "6798.12"}, Caso{6127.9f, "8331.645", "8331.64"}}) {
        SCOPED_TRACE(c.folha);
        gEntCap.gPotencia = {c.kw, 10, 0, 0, 0, 0};
        gEntCap.gPotenciaEmCv = 1;
        gResCap.gPotenciaAdm = {c.kw, c.kw};
        gResCap.gTorque1 = 1000;  // the window's cells with two decimals
        pr.log.clear();
        PrintCursor cursor(pr);
        Relatorio rel{cursor};
        sImprimeCCCFolha7(rel);
        const auto regime = linhaRelatorioCCC(pr, "Potência");
        ASSERT_GE(regime.size(), 3u);
        EXPECT_EQ(regime[2], c.folha);
        const auto admissivel = linhaRelatorioCCC(pr, "Potência máxima admissível");
        ASSERT_GE(admissivel.size(), 4u);
        EXPECT_EQ(admissivel[3], c.folha);
        EXPECT_EQ(admissivel.back(), c.folha);
        std::string tela;
        for (const auto& e : loadcap::fPreencheResultCap().controls)
            if (e.control == "lblEntAdmPotF" && e.caption)
                tela = *e.caption;
        EXPECT_EQ(tela, c.janela);
    }
}

// The y of the first text printed with the given content ("" when none).
std::string yTexto(const test::RecordingPrinter& p, const std::string& texto)
{
    for (const auto& l : p.entries("text"))
        if (l.find("\"" + texto + "\"") != std::string::npos) return l.substr(l.find(' ', 5) + 1, l.find(' ', l.find(' ', 5) + 1) - l.find(' ', 5) - 1);
    return {};
}

bool temLinha(const test::RecordingPrinter& p, const std::string& l)
{
    return std::find(p.log.begin(), p.log.end(), l) != p.log.end();
}

// The segments drawn at the given pen width (up to the next width change).
std::vector<std::string> segmentos(const test::RecordingPrinter& p, int largura)
{
    std::vector<std::string> out;
    bool dentro = false;
    for (const auto& l : p.log) {
        if (l.rfind("width ", 0) == 0) dentro = l == "width " + std::to_string(largura);
        else if (dentro && l.rfind("line ", 0) == 0) out.push_back(l);
    }
    return out;
}

TEST_F(RelatorioCCC, Sheet3FitCharacteristicsAndBacklashCharts)
{
    // As the thickness step leaves wheel 1: its theoretical thickness kept
    // beside the thickness thinned by 60 um.
    gGeo.gEspessuraTeorica1 = gGeo.gEspessura1;
    gGeo.gEspessura1 -= 0.06f;
    sCalculaResultTol(-1, -1);  // what the tolerance result window computes
    auto& t = gDadosTol;
    t.gSerieAfast1 = "  ";
    t.gSerieAfast2 = "e ";
    sImprimeCaracAjuste(r);
    const auto& g = gGeo;
    EXPECT_EQ(yTexto(pr, "4. Características de ajuste"), "35.00");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Espessura circular normal sup"),
              (std::vector<std::string>{"Espessura circular normal sup", "Sn s", "mm", num::formatMask(g.gEspessura1, "##0.000"),
                                        "-", num::formatMask(g.gEspessura2, "##0.000")}));
    // Wheel 1 without a series: its thinning; wheel 2 the allowance of "e"
    // (56 um at d2 = 216.7 mm); both as the amount the tooth is thinner.
    const auto asne = linhaRelatorioCCC(pr, "Afastam na espes circular normal");
    ASSERT_EQ(asne.size(), 6u);
    EXPECT_EQ(asne[3], "0.060");
    EXPECT_EQ(asne[4], "-");
    EXPECT_EQ(asne[5], "0.056 (e)");
    EXPECT_GT(t.gTolEspessura[0], 0);
    EXPECT_EQ(linhaRelatorioCCC(pr, "Espessura circular normal inf")[3],
              num::formatMask(g.gEspessura1 - t.gTolEspessura[0] / 1000.0, "##0.000"));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Número k de dentes")[3], std::to_string(g.gKDentes1));
    const auto& aj = gDadosAjuste;
    EXPECT_EQ(linhaRelatorioCCC(pr, "Jogo entre flancos de serviço sup"),
              (std::vector<std::string>{"Jogo entre flancos de serviço sup", "jn s", "mm", "-",
                                        num::formatMask(aj.gJogoMax[6], "#0.000"), "-"}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Folga no pé do dente inf")[3], num::formatMask(aj.gPadraoLimite2, "#0.000"));
    // The charts: fourteen grid lines, six segments each; the largest maximum at y 165.
    EXPECT_EQ(segmentos(pr, 1).size(), 16u);
    const auto grossos = segmentos(pr, 10);
    ASSERT_EQ(grossos.size(), 12u);
    EXPECT_TRUE(std::any_of(grossos.begin(), grossos.end(), [](const std::string& l) {
        return l.find(" 165.000") != std::string::npos;
    }));
    const auto legenda = linhaRelatorioCCC(pr, "jn7 = jn6 + influência da temperatura = Jogo resultante");
    EXPECT_EQ(legenda.back(), num::formatMask(aj.gJogoMax[6], "#0.000"));
    EXPECT_EQ(linhaRelatorioCCC(pr, "jn1 = Jogo teórico"),
              (std::vector<std::string>{"jn1 = Jogo teórico", " Σ", "Aste,", " Σ", "Asti",
                                        num::formatMask(aj.gJogoMin[0], "#0.000"), num::formatMask(aj.gJogoMax[0], "#0.000")}));
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 3 de 7");
}

// The complete geometry's sheet 2 with a thickness typed beside a chosen
// series (z1 19, z2 53, mn 4, beta 12 deg, x1 0.2, x2 -0.2): the row gives
// the amount each tooth is thinner than the theoretical one, in mm. With a
// series it is the series' allowance at the wheel's reference diameter,
// whatever thickness was typed; without one the thinning of the thickness.
TEST_F(RelatorioCCC, CompleteGeometryAllowanceRowIsTheThinning)
{
    gModulo = "cgc";
    gPastas.gSetupCGC[7] = "0";
    auto& g = gGeo;
    auto& t = gDadosTol;
    // snT1 = (2 * 0.2 * tan 20 deg + pi / 2) * 4 = 6.866; snT2 = 5.701.
    g.gEspessuraTeorica1 = 6.8655f;
    g.gEspessuraTeorica2 = 5.7008f;
    struct Caso {
        const char* serie1;
        const char* serie2;
        float afinamento1, afinamento2;  // mm
        const char* roda1;
        const char* roda2;
    } casos[] = {
        // d1 = 77.7 mm: series "d" 60 um, though 68 um were typed off;
        // d2 = 216.7 mm: series "d" 80 um.
        {"d ", "d ", 0.068f, 0.080f, "0.060 (d)", "0.080 (d)"},
        {"d ", "  ", 0.068f, 0.061f, "0.060 (d)", "0.061"},
        {"  ", "h ", 0.025f, 0.0f, "0.025", "0.000 (h)"},
        // A tooth typed thicker than the theoretical one.
        {"  ", "  ", -0.010f, 0.0f, "-0.010", "0.000"},
    };
    for (const Caso& c : casos) {
        pr.log.clear();
        t.gSerieAfast1 = c.serie1;
        t.gSerieAfast2 = c.serie2;
        g.gEspessura1 = g.gEspessuraTeorica1 - c.afinamento1;
        g.gEspessura2 = g.gEspessuraTeorica2 - c.afinamento2;
        PrintCursor cursor(pr);
        Relatorio rel{cursor};
        sImprimeCaracAjuste(rel);
        EXPECT_EQ(linhaRelatorioCCC(pr, "Afastam na espes circular normal"),
                  (std::vector<std::string>{"Afastam na espes circular normal", "Asne", "mm", c.roda1, "-", c.roda2}))
            << c.serie1 << "/" << c.serie2;
        EXPECT_EQ(yTexto(pr, "2. Características de ajuste"), "35.00");
    }
}

TEST_F(RelatorioCCC, Sheet3BacklashChartsWithoutAPositiveMaximum)
{
    // No positive maximum: the charts take the largest magnitude (35 mm) and
    // the page is finished; a value that is not a number draws no chart.
    struct Caso {
        float min, max;
        int segmentos;
        const char* extremo;  // y of the largest magnitude
    } casos[] = {{-0.2f, -0.1f, 12, " 235.000"}, {0, 0, 12, " 200.000"}, {NAN, 0.1f, 0, nullptr}};
    for (const Caso& c : casos) {
        pr.log.clear();
        gDadosAjuste.gJogoMin.fill(c.min);
        gDadosAjuste.gJogoMax.fill(c.max);
        PrintCursor cursor(pr);
        Relatorio rel{cursor};
        sImprimeCaracAjuste(rel);
        const auto grossos = segmentos(pr, 10);
        EXPECT_EQ(grossos.size(), static_cast<size_t>(c.segmentos)) << c.min;
        if (c.extremo) {
            EXPECT_NE(grossos.front().find(c.extremo), std::string::npos) << grossos.front();
        }
        for (const auto& l : pr.log)
            EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 3 de 7");
    }
}

TEST_F(RelatorioCCC, Sheet3ByModuleAndRack)
{
    sCalculaResultTol(-1, -1);
    // Pinion and rack: no span of the rack.
    gPastas.gSetup[19] = "1";
    sImprimeCaracAjuste(r);
    EXPECT_EQ(linhaRelatorioCCC(pr, "Dimensão W sobre k dentes sup").back(), "-");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Número k de dentes").back(), "-");

    struct Caso {
        const char* modulo;
        int tipoTrem;
        int16_t zeroRack;
        const char* titulo;
        bool cabeca, jogo;
        const char* rodape;
    } casos[] = {
        {"Ajuste", 0, 0, "4. Características de ajuste", false, true, "Zarvell - Folha 2 de 2"},
        {"jdr", 4, 0, "4. Características de ajuste do par zZ, zP", true, true, "Zarvell - Folha 3 de 5"},
        {"jdr", 6, -1, "2. Características de ajuste", true, false, "Zarvell - Folha 2 de 3"},
    };
    for (const Caso& c : casos) {
        pr.log.clear();
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.tipoTrem);
        gGeo.gJogoZeroRack = c.zeroRack;
        PrintCursor cursor(pr);
        Relatorio rel{cursor};
        sImprimeCaracAjuste(rel);
        EXPECT_EQ(yTexto(pr, c.titulo), "35.00") << c.modulo;
        EXPECT_EQ(linhaRelatorioCCC(pr, "Espessura de cabeça sem chanfro").empty(), !c.cabeca) << c.modulo;
        EXPECT_EQ(linhaRelatorioCCC(pr, "Folga no pé do dente sup").empty(), !c.cabeca) << c.modulo;
        EXPECT_EQ(linhaRelatorioCCC(pr, "Jogo entre flancos de serviço inf").empty(), !c.jogo) << c.modulo;
        EXPECT_EQ(yTexto(pr, "Gráfico do jogo mínimo entre flancos").empty(), !c.jogo) << c.modulo;
        EXPECT_TRUE(temLinha(pr, "line 20.000 147.000 180.000 147.000")) << c.modulo;
        EXPECT_EQ(textosRelatorioCCC(pr).back(), c.rodape) << c.modulo;
    }
}

TEST_F(RelatorioCCC, Sheet4PrintsTheRowsTheDeviationWindowShows)
{
    gDadosTol.gOpcoesPadraoEv = {1, 0, 0, 0};  // composite radial with the master wheel
    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);  // the default family marks its rows
    sImprimeDesvios(r);
    const JanelaDesvios j = fPreencheJanelaDesvios();
    ASSERT_TRUE(std::any_of(j.icones.begin(), j.icones.begin() + 17, [](const std::string& i) { return !i.empty(); }));
    EXPECT_EQ(yTexto(pr, "5. Desvios máximos (mm)"), "35.00");
    for (int i = 0; i <= 16; ++i) {
        const auto l = linhaRelatorioCCC(pr, kCaptionsDesvios[i]);
        ASSERT_GE(l.size(), 6u) << i;
        const auto n = l.size();
        EXPECT_EQ(l[n - 4], j.familias[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(l[n - 3], j.icones[static_cast<size_t>(i)].empty() ? ". " : "⇒ ") << i;
        EXPECT_EQ(l[n - 2], j.textos.roda1[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(l[n - 1], j.textos.roda2[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(linhaRelatorioCCC(pr, "Desvio total no perfil evolvente").at(5), num::formatMask(gDadosTol.gFf1, "#0.000"));
    const auto fha = linhaRelatorioCCC(pr, "Desvio angular no perfil evolvente");
    EXPECT_EQ(std::vector<std::string>(fha.begin(), fha.begin() + 4),
              (std::vector<std::string>{"Desvio angular no perfil evolvente", "FH", "α ", ". "}));
    EXPECT_EQ(linhaRelatorioCCC(pr, "Desvio de trabalho composto radial")[1], "√ ");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Erro de salto radial")[1], ".");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Comprovação da zona de contato").back(), "Visual");
    EXPECT_TRUE(temLinha(pr, "line 20.000 144.000 180.000 144.000"));

    // The pattern charts: quality 7 gives 500:1, the ordinate factor keeps the
    // active profile of wheel 1 within 85 mm; both charts hang from y 175.
    const auto& g = gGeo;
    const double h = fRaizDifQuad(g.gDiamUtilCab1 / 2, g.gRaioBase1) - fRaizDifQuad(g.gDiamUtilPe1 / 2, g.gRaioBase1);
    const int fator = static_cast<int>(85 / h);
    ASSERT_GE(fator, 1);
    EXPECT_FALSE(yTexto(pr, " - Escala na abscissa 500:1 e Escala na ordenada " + std::to_string(fator) + ":1").empty());
    EXPECT_EQ(yTexto(pr, "6. Padrões para evolvente"), "150.00");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Roda motora"), (std::vector<std::string>{"Roda motora", "Roda movida"}));
    EXPECT_TRUE(temLinha(pr, "line 20.000 175.000 90.000 175.000"));
    EXPECT_TRUE(temLinha(pr, "line 105.000 175.000 180.000 175.000"));
    EXPECT_FALSE(segmentos(pr, 5).empty()) << "pattern outlines";
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 4 de 7");
}

TEST_F(RelatorioCCC, Sheet4PatternChartsWithoutExtentOrTallerThanTheBox)
{
    auto& g = gGeo;
    // Wheel 1 without an active profile: no chart, no ordinate factor in the
    // heading; wheel 2 is drawn and the sheet finished.
    const float dNa = g.gDiamUtilCab1;
    g.gDiamUtilCab1 = g.gDiamUtilPe1;
    sImprimeDesvios(r);
    EXPECT_FALSE(yTexto(pr, " - Escala na abscissa 500:1 e Escala na ordenada -").empty());
    EXPECT_FALSE(temLinha(pr, "line 20.000 175.000 90.000 175.000"));
    EXPECT_TRUE(temLinha(pr, "line 105.000 175.000 180.000 175.000"));
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 4 de 7");

    // A profile longer than the box: scaled down by a fraction, within 85 mm.
    pr.log.clear();
    g.gDiamUtilCab1 = dNa;
    g.gDiamUtilPe1 = 2 * g.gRaioBase1;
    g.gDiamUtilCab1 = 2 * std::hypot(g.gRaioBase1, 200.0f);
    gDadosTol.gQualidade = 11;
    PrintCursor cursor(pr);
    Relatorio rel{cursor};
    sImprimeDesvios(rel);
    EXPECT_FALSE(yTexto(pr, " - Escala na abscissa 250:1 e Escala na ordenada 0.42:1").empty());
    EXPECT_TRUE(temLinha(pr, "line 90.000 259.000 90.000 175.000")) << "the right border, 84 mm high";
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 4 de 7");
}

TEST_F(RelatorioCCC, Sheet4OfTheToleranceModuleHasOneChartWithItsScaleTexts)
{
    gModulo = "tol";
    gDadosTol.gRotulosAbscissa = {"0.000", "0.014"};
    sImprimeDesvios(r);
    EXPECT_EQ(yTexto(pr, "2. Desvios máximos (mm)"), "35.00");
    EXPECT_FALSE(yTexto(pr, "Desvio").empty());
    EXPECT_TRUE(yTexto(pr, "Movida").empty());
    EXPECT_EQ(linhaRelatorioCCC(pr, "Comprovação da zona de contato").back(), "Visual");
    EXPECT_EQ(linhaRelatorioCCC(pr, "Erro de passo total").size(), 6u) << "one value column";
    EXPECT_FALSE(yTexto(pr, "3. Padrões para evolvente").empty());
    EXPECT_TRUE(yTexto(pr, "Roda motora").empty());
    EXPECT_TRUE(temLinha(pr, "line 20.000 175.000 90.000 175.000"));
    EXPECT_FALSE(temLinha(pr, "line 105.000 175.000 180.000 175.000"));
    EXPECT_EQ(yTexto(pr, "Linhas verticais:"), "264.00");
    EXPECT_EQ(textosRelatorioCCC(pr).back(), "Zarvell - Folha 2 de 2");
}

TEST(EscalaPadraoImpresso, ScaleTextsOfASingleChart)
{
    test::TestEnvironment env;
    auto& t = gDadosTol;
    const std::array<float, 6> y{255, 250, 231, 215, 199, 175};
    struct Caso {
        int opcao;
        bool abscissa;
        std::vector<std::string> esperado;
    } casos[] = {
        {7, false, {"text 95.00 174.00 \"L6\""}},
        {4, true, {"text 50.00 264.00 \"1\"", "text 50.00 268.00 \"0.012\"", "text 20.00 264.00 \"Linhas verticais:\"",
                   "text 20.00 268.00 \"Abscissas (mm):\"", "text 95.00 174.00 \"L6\"", "text 95.00 178.00 \"L7\"",
                   "text 95.00 197.00 \"L8\"", "text 95.00 213.00 \"L9\"", "text 95.00 253.00 \"L10\""}},
    };
    for (const Caso& c : casos) {
        t.gPadraoEvAtual = static_cast<uint8_t>(c.opcao);
        t.gRotulosAbscissa = {};
        if (c.abscissa) t.gRotulosAbscissa[0] = "0.012";
        for (int j = 0; j < 11; ++j) t.gRotulosOrdenada[static_cast<size_t>(j)] = "L" + std::to_string(j);
        test::RecordingPrinter pr;
        PrintCursor p(pr);
        Relatorio r{p};
        sImprimeAbscissas(r, y);
        EXPECT_EQ(pr.entries("text"), c.esperado) << c.opcao;
    }
}

TEST_F(RelatorioCCC, PrintCommandRunsTheTickedSheetsAndKeepsTheTexts)
{
    PedidoImpressao pedido;
    pedido.id = r.id;
    pedido.folhas[1] = false;
    ASSERT_TRUE(sGravaIdentificacao(pedido.id));
    EXPECT_EQ(fLeIdentificacao(), pedido.id);
    const ResultadoImpressao res = sImprimeRelatorio(pr, pedido);
    ASSERT_TRUE(res.ok) << res.mensagem;
    const auto t = textosRelatorioCCC(pr);
    EXPECT_TRUE(std::find(t.begin(), t.end(), "Zarvell - Folha 1 de 7") != t.end());
    EXPECT_TRUE(std::find(t.begin(), t.end(), "Zarvell - Folha 2 de 7") == t.end()) << "sheet 2 unticked";
    EXPECT_EQ(pr.log.back(), "enddoc");
    EXPECT_EQ(pr.entries("newpage").size(), static_cast<size_t>(res.folhas - 1));

    // Nothing ticked: the document is dropped, not sent.
    test::RecordingPrinter vazio;
    pedido.folhas = {};
    EXPECT_EQ(sImprimeRelatorio(vazio, pedido).folhas, 0);
    EXPECT_EQ(vazio.log.back(), "abortdoc");

    // The box of the last sheet: the last sheet of a ratio table, or the
    // magnification of a printed drawing.
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 1;
    gTabelas.gTabelaJDR.assign(100, {"1", "20", "21", "21", "20", "1.000000000", "0.000000000"});  // 3 sheets
    pedido.ultimaPagina = "3";
    test::RecordingPrinter outro;
    sImprimeRelatorio(outro, pedido);
    EXPECT_EQ(gEstado.gUltimaPagina, 3);
    gModulo = "Des";
    pedido.ultimaPagina = "12";
    sImprimeRelatorio(outro, pedido);
    EXPECT_EQ(gEstado.gAmpliacaoDes, 12);
}

TEST_F(RelatorioCCC, TheSevenSheetsPrintInOrderEachNumberedOfSeven)
{
    sCalculaResultTol(-1, -1);
    // All seven, then without sheets 3 and 4: the sheets keep their numbers.
    for (const auto& folhas : {std::array<bool, 7>{true, true, true, true, true, true, true},
                               std::array<bool, 7>{true, true, false, false, true, true, true}}) {
        test::RecordingPrinter impressora;
        PedidoImpressao pedido;
        pedido.folhas = folhas;
        const ResultadoImpressao res = sImprimeRelatorio(impressora, pedido);
        ASSERT_TRUE(res.ok) << res.mensagem;
        std::vector<std::string> rodapes, esperados;
        for (const auto& t : impressora.texts())
            if (t.rfind("Zarvell - Folha ", 0) == 0) rodapes.push_back(t);
        for (int k = 0; k < 7; ++k)
            if (folhas[static_cast<size_t>(k)]) esperados.push_back("Zarvell - Folha " + std::to_string(k + 1) + " de 7");
        EXPECT_EQ(rodapes, esperados);
        EXPECT_EQ(res.folhas, static_cast<int>(esperados.size()));
        EXPECT_EQ(impressora.entries("newpage").size(), esperados.size() - 1);
        EXPECT_EQ(impressora.log.back(), "enddoc");
    }
}

// Printed straight after the calculation, the tolerance window never opened:
// the fit sheet prints what that window's opening computes, not zeros.
TEST_F(RelatorioCCC, FitSheetWithoutTheToleranceWindowComputesAsItsOpeningDoes)
{
    gDadosTol.gTolEspessura = {0, 0};
    PedidoImpressao pedido;
    pedido.folhas = {false, false, true, false, false, false, false};
    test::RecordingPrinter impressora;
    ASSERT_TRUE(sImprimeRelatorio(impressora, pedido).ok);
    EXPECT_GT(gDadosTol.gTolEspessura[0], 0);
    const std::vector<int16_t> impresso{gDadosTol.gTolEspessura[0], gDadosTol.gTolEspessura[1]};
    sAbreResultTol();
    EXPECT_EQ(impresso, (std::vector<int16_t>{gDadosTol.gTolEspessura[0], gDadosTol.gTolEspessura[1]}));
}

// Sheet 4 printed alone straight after a calculation: its pattern charts take
// the tip-relief depth the tolerance window's opening computes, so each
// outline has its relief level between the tip and the root form lines.
TEST_F(RelatorioCCC, PatternChartsAloneHaveTheirReliefLevel)
{
    gGeo.gDiamUtilPe1 = gGeo.gDiamRef1 - 2 * gGeo.gModuloNormal * (1 - gGeo.gDesloc1);
    gGeo.gDiamUtilPe2 = gGeo.gDiamRef2 - 2 * gGeo.gModuloNormal * (1 - gGeo.gDesloc2);
    gDadosTol.gAjusteResult3 = gDadosTol.gAjusteResult4 = 0;
    PedidoImpressao pedido;
    pedido.folhas = {false, false, false, true, false, false, false};
    test::RecordingPrinter impressora;
    ASSERT_TRUE(sImprimeRelatorio(impressora, pedido).ok);
    EXPECT_GT(gDadosTol.gAjusteResult3, 0);
    std::set<std::string> y[2];
    for (const std::string& l : segmentos(impressora, 5)) {
        std::istringstream in(l.substr(5));
        double x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        y[x1 < 100 ? 0 : 1].insert(std::to_string(y1));
        y[x1 < 100 ? 0 : 1].insert(std::to_string(y2));
    }
    EXPECT_EQ(y[0].size(), 3u) << "tip, relief and root form lines of wheel 1";
    EXPECT_EQ(y[1].size(), 3u);
}

TEST_F(RelatorioCCC, AFailingSheetAbortsTheJobWithAMessage)
{
    gPastas.gPastaImagens = env.root + "/sem-figuras";
    PedidoImpressao pedido;
    const ResultadoImpressao res = sImprimeRelatorio(pr, pedido);
    EXPECT_FALSE(res.ok);
    EXPECT_NE(res.mensagem.find("arranjo1Print.jpg"), std::string::npos) << res.mensagem;
    EXPECT_EQ(pr.log.back(), "abortdoc");
    EXPECT_TRUE(pr.entries("enddoc").empty());
}

TEST(IdentificacaoRelatorio, MissingOrShortFileGivesEmptyBoxes)
{
    test::TestEnvironment env;
    const std::string arq = platform::joinPath(gPastas.gPastaSetup, kArqIdent);
    std::filesystem::remove(arq);
    EXPECT_EQ(fLeIdentificacao(), (std::array<std::string, 6>{}));
    std::ofstream(arq) << "Motora\r\nMovida\r\n";
    EXPECT_EQ(fLeIdentificacao(), (std::array<std::string, 6>{"Motora", "Movida", "", "", "", ""}));
}

// Printing never changes the calculation: the report of every module that
// prints the pair's sheets, on the pair calculated in full, with its
// tolerance results computed, leaves every program-wide value as it was
// (the report window's own boxes aside). The sheets that need a rounded or
// derived value compute it for themselves.
TEST_F(RelatorioCCC, PrintingEveryPairReportLeavesTheProgramStateAlone)
{
    enum Modo { Relatorio, Padrao, Diagrama };  // the report, the pattern chart alone, the S-T diagram alone
    struct Caso {
        const char* modulo;
        int tipoTrem;    // gear-train kind ("jdr")
        int opcaoAgm;    // 0: one wheel, 1: the pair ("agm")
        const char* setupRack;  // pinion and rack ("ccc", "cgc")
        Modo modo = Relatorio;
    } casos[] = {
        {"ccc", 0, 0, "0"}, {"ccc", 0, 0, "1"}, {"cgc", 0, 0, "0"}, {"cgc", 0, 0, "1"}, {"agm", 0, 0, "0"},
        {"agm", 0, 1, "0"}, {"Ajuste", 0, 0, "0"}, {"tol", 0, 0, "0"}, {"jdr", 2, 0, "0"}, {"jdr", 4, 0, "0"},
        {"jdr", 5, 0, "0"}, {"jdr", 6, 0, "0"}, {"ccc", 0, 0, "0", Padrao}, {"cgc", 0, 0, "0", Padrao},
        {"ccc", 0, 0, "0", Diagrama},
    };
    for (const Caso& c : casos) {
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.tipoTrem);
        gDadosJogo.gParVariador = c.tipoTrem == 5 ? 1 : 0;
        gOpcoes.gOpcaoAGM = static_cast<int16_t>(c.opcaoAgm);
        gPastas.gSetup[19] = c.setupRack;
        gPastas.gSetupCGC[7] = c.setupRack;
        gDadosTol.gSerieAfast1 = "  ";
        gDadosTol.gSerieAfast2 = "e ";
        sAbreResultTol();  // the tolerance window's results, as its opening computes them
        const std::string caso = std::string(c.modulo) + " kind " + std::to_string(c.tipoTrem) + " option " +
                                 std::to_string(c.opcaoAgm) + " rack " + c.setupRack + " mode " +
                                 std::to_string(static_cast<int>(c.modo));
        PedidoImpressao pedido;
        auto pedeModo = [&] {
            gEstado.gImprimePadraoEv = c.modo == Padrao ? -1 : 0;
            gEstado.gImprimeDiagrama = c.modo == Diagrama ? -1 : 0;
        };
        pedeModo();
        test::RecordingPrinter impressora;
        const ResultadoImpressao res =
            test::semMudarEstado(caso, [&] { return sImprimeRelatorio(impressora, pedido); });
        EXPECT_TRUE(res.ok) << caso << ": " << res.mensagem;
        EXPECT_GT(res.folhas, 0) << caso;
        // A second print prints the same texts.
        pedeModo();
        test::RecordingPrinter outra;
        sImprimeRelatorio(outra, pedido);
        EXPECT_EQ(outra.texts(), impressora.texts()) << caso;
    }
    gEstado.gImprimeDiagrama = 0;
}
