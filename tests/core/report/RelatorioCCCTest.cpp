// The sheets of the load-capacity report and the print command, on the
// recording printer, after a full calculation of a helical steel pair. The
// input dialogs of the module are not on this branch: the pair's inputs are
// written into the program-wide records as those dialogs leave them, and the
// core calculation runs on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/ParExemplo.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/RelatorioCCC.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

std::vector<std::string> textos(const test::RecordingPrinter& p) { return p.texts(); }

// The texts of one printed row: those printed at the cursor's y of the
// row whose caption is given.
std::vector<std::string> linha(const test::RecordingPrinter& p, const std::string& rotulo)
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
    const auto t = textos(pr);
    EXPECT_EQ(t.front(), "Zarvell Engrenagens");
    EXPECT_EQ(linha(pr, "Ajuste da roda motora com o eixo:").back(), "AP (Ajuste prensado ou Peça integral)");
    EXPECT_EQ(linha(pr, "Distância L entre os mancais:").back(), "200 mm");
    EXPECT_EQ(linha(pr, "Distância s da roda motora:").back(), "20 mm");
    EXPECT_EQ(linha(pr, "Número de rodas movidas:").back(), "1");
    const std::string ft = linha(pr, "Força tangencial (sobre o dw):").back();
    EXPECT_EQ(ft.substr(ft.size() - 2), " N");
    EXPECT_NEAR(std::stod(ft), gResCap.gForcaTangencial, 0.005);
    // All 18 sections of the contents, their sheet numbers in one column.
    const auto ultima = linha(pr, "18");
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
    EXPECT_TRUE(linha(pr, "Número de rodas movidas:").empty());
    EXPECT_EQ(yForca(), antes);
}

TEST_F(RelatorioCCC, Sheet2GeometryAndFinish)
{
    sImprimeCCCFolha2(r);
    EXPECT_EQ(linha(pr, "Número de dentes"),
              (std::vector<std::string>{"Número de dentes", "z", "qtd", "19", "-", "53"}));
    EXPECT_EQ(linha(pr, "Módulo normal"), (std::vector<std::string>{"Módulo normal", "mn", "mm", "-", "4.000", "-"}));
    EXPECT_EQ(linha(pr, "Ângulo de perfil normal"),
              (std::vector<std::string>{"Ângulo de perfil normal", "α ", "gms", "-", "20°00'00\"", "-"}));
    EXPECT_EQ(linha(pr, "Ângulo de hélice sobre d"),
              (std::vector<std::string>{"Ângulo de hélice sobre d", "β ", "gms", "Dir", "12°00'00\"", "Esq"}));
    EXPECT_EQ(linha(pr, "Diâmetro de referência")[3], "77.698");
    EXPECT_EQ(linha(pr, "Linha de flancos normal"),
              (std::vector<std::string>{"Linha de flancos normal", "c", "β ", " s", "mm", "0.000", "-", "0.000"}));
    EXPECT_EQ(linha(pr, "Grau de recobrimento total")[1], "ετ ");
    EXPECT_EQ(linha(pr, "Ângulo do chanfro de cabeça"),
              (std::vector<std::string>{"Ângulo do chanfro de cabeça", "α", "a", "gms", "-", "-", "-"}));
    EXPECT_EQ(linha(pr, "Tolerância para dist entre centros")[4], "js 0  ±0.000");
    EXPECT_EQ(linha(pr, "Rugosidade do pé do dente"),
              (std::vector<std::string>{"Rugosidade do pé do dente", "Rzf", "µm", "10", "-", "10"}));
    EXPECT_TRUE(std::find(pr.log.begin(), pr.log.end(), "text 20.00 243.00 \"3. Acabamento superficial\"") != pr.log.end());
    EXPECT_EQ(textos(pr).back(), "Zarvell - Folha 2 de 7");
}

TEST_F(RelatorioCCC, Sheet2PinionAndRackAndSpurHands)
{
    gPastas.gSetup[19] = "1";
    gGeo.gAnguloHelice = 0;
    gGeo.gDiamCabeca1 = gGeo.gDiamUtilCab1 + 1;  // wheel 1 chamfered
    gGeo.gAngCabeca1 = 45;
    sImprimeCCCFolha2(r);
    EXPECT_EQ(linha(pr, "Número de dentes").back(), "-");
    EXPECT_EQ(linha(pr, "Relação de transmissão")[4], "-");
    EXPECT_EQ(linha(pr, "Diâmetro de referência").back(), "0.000");
    EXPECT_EQ(linha(pr, "Diâmetro de ref. deslocado").back(), "-0.800");
    EXPECT_FALSE(linha(pr, "Diâmetro de início do chanfro sup").empty()) << "single-blank caption for the rack";
    EXPECT_EQ(linha(pr, "Ângulo de hélice sobre d"),
              (std::vector<std::string>{"Ângulo de hélice sobre d", "β ", "gms", "-", "00°00'00\"", "-"}));
    const auto chanfro = linha(pr, "Ângulo do chanfro de cabeça");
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
    EXPECT_EQ(linha(pr, "Carga de face para pressão"),
              (std::vector<std::string>{"Carga de face para pressão", "KH", "β ", "-", "-",
                                        num::formatMask(c.gFatoresInfluencia[3], "##0.000"), "-"}));
    EXPECT_EQ(linha(pr, "Elasticidade"), (std::vector<std::string>{"Elasticidade", "ZE", "√ ", "(N/mm²)", "-", "189.8", "-"}));
    EXPECT_EQ(linha(pr, "Sensibilidade")[2], "δ ");
    const auto sf = linha(pr, "Flexão (estática, fadiga)");
    ASSERT_EQ(sf.size(), 6u);
    EXPECT_EQ(sf[5], "99.990");
    EXPECT_EQ(linha(pr, "Mínima requerida")[4], "     20000");
    // Lives: whole hours padded to six digits; the mark follows wheel 1 only.
    const auto vidas = pr.entries("text");
    EXPECT_EQ(linha(pr, "Pressão sem pitting").size(), 6u) << "the safety row";
    const auto n = std::count_if(vidas.begin(), vidas.end(), [](const std::string& l) { return l.find("\" ∞ \"") != std::string::npos; });
    EXPECT_EQ(n, 1) << "only the VH row is marked";
    EXPECT_NE(std::find_if(vidas.begin(), vidas.end(), [](const std::string& l) { return l.find("\"001234\"") != std::string::npos; }), vidas.end());
    EXPECT_TRUE(std::find(pr.log.begin(), pr.log.end(), "text 20.00 218.00 \"9. Vidas úteis\"") != pr.log.end());
    EXPECT_EQ(textos(pr).back(), "Zarvell - Folha 5 de 7");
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
        EXPECT_EQ(linha(pr, "Zona de ressonância:").back(), c.zona);
    }
    EXPECT_EQ(linha(pr, "Material da roda motora: ").back(), "Aço cement ou Carbonit c/ camada > 0.3, temperado e revenido");
    EXPECT_EQ(linha(pr, "Material da caixa: ").back(), "Ferro fundido");
    EXPECT_EQ(linha(pr, "Coeficiente de Poisson"), (std::vector<std::string>{"Coeficiente de Poisson", "v", "-", "0.3", "-", "0.3"}));
    EXPECT_EQ(linha(pr, "Módulo de elasticidade")[3], "206000");
    EXPECT_EQ(linha(pr, "Tensão limite à flexão")[1], "σ ");
    EXPECT_EQ(linha(pr, "Método de medição da dureza")[3], "Rc");

    // Pinion and rack: the rack travel per pinion turn, no resonance rows.
    pr.log.clear();
    gPastas.gSetup[19] = "1";
    gGeo.gRackInclinado = 0;
    gGeo.gDiamPrimitivo1 = 100;
    PrintCursor cursor(pr);
    Relatorio rel{cursor};
    sImprimeCCCFolha6(rel);
    EXPECT_EQ(linha(pr, "Deslocam para 1 volta do pinhão"),
              (std::vector<std::string>{"Deslocam para 1 volta do pinhão", "uc", "mm", "-", "-", "314.159"}));
    EXPECT_EQ(linha(pr, "Rotação no maior torque").back(), "-");
    EXPECT_TRUE(linha(pr, "Zona de ressonância:").empty());
    EXPECT_EQ(textos(pr).back(), "Zarvell - Folha 6 de 7");
}

TEST_F(RelatorioCCC, Sheet7DutyCycleHistogramAndCapacities)
{
    auto& e = gEntCap;
    e.gPotencia = {37.5f, 20, 10, 0, 0, 0};
    e.gUtilizacao = {12.5f, 12.5f, 75, 0, 0, 0};
    e.gPotenciaEmCv = 1;
    sImprimeCCCFolha7(r);
    const auto potencia = linha(pr, "Potência");
    ASSERT_GE(potencia.size(), 4u);
    EXPECT_EQ(potencia[1], "cv");
    EXPECT_EQ(potencia[2], "50.986");
    EXPECT_EQ(linha(pr, "Utilização")[2], "12.5");
    // Bar edges rounded one from the other, halves to even: 32, 44, 119.
    const auto& l = pr.log;
    for (const char* lado : {"line 32.000 95.000 32.000 145.000", "line 44.000 118.333 44.000 145.000",
                             "line 119.000 131.667 119.000 145.000"})
        EXPECT_TRUE(std::find(l.begin(), l.end(), lado) != l.end()) << lado;
    EXPECT_EQ(linha(pr, "Potência máxima admissível")[2], "cv");
    EXPECT_EQ(linha(pr, "Tensão de flexão máx de regime")[1], "σ ");
    EXPECT_EQ(textos(pr).back(), "Zarvell - Folha 7 de 7");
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
    EXPECT_EQ(linha(pr, "Torque máximo admissível").back(), "-");
    EXPECT_EQ(linha(pr, "Potência máxima admissível").back(),
              num::formatMask(gResCap.gPotenciaAdm[1], "#######0.000"));
    EXPECT_FALSE(linha(pr, "Torque máximo de regime c/ pitting").empty());
    EXPECT_EQ(pr.entries("width 3").size(), 1u) << "only the footer's width: no bars";
    EXPECT_EQ(textos(pr).back(), "Zarvell - Folha 7 de 7");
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
    const auto t = textos(pr);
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
    pedido.ultimaPagina = "3";
    test::RecordingPrinter outro;
    sImprimeRelatorio(outro, pedido);
    EXPECT_EQ(gEstado.gUltimaPagina, 3);
    gModulo = "Des";
    pedido.ultimaPagina = "12";
    sImprimeRelatorio(outro, pedido);
    EXPECT_EQ(gEstado.gAmpliacaoDes, 12);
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
