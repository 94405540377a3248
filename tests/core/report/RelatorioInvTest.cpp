// The involutometry report on the recording printer, through the print
// command: sheet 1 with its rows and notable diameters by kind, the figure
// sheets chosen by the two boxes, their scale and placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/involutometry/InvolutometryProfile.h"
#include "core/involutometry/NotablePoints.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/ReportFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "support/InvolutometryGear.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

bool contemRelatorioInv(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The text printed at x 100 on the line of a label printed at x 20.
std::string valorDe(const test::RecordingPrinter& p, const std::string& rotulo)
{
    std::string y;
    for (const auto& l : p.entries("text"))
        if (l.rfind("text 20.00 ", 0) == 0 && l.find("\"" + rotulo + "\"") != std::string::npos)
            y = l.substr(11, l.find(' ', 11) - 11);
    for (const auto& l : p.entries("text"))
        if (l.rfind("text 100.00 " + y + " ", 0) == 0)
            return l.substr(l.find('"') + 1, l.size() - l.find('"') - 2);
    return "?";
}

class RelatorioInv : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::RecordingPrinter pr;

    // The module's state after its result window drew the figure.
    void prepara(int tipo)
    {
        resetProgramState();
        gModulo = "Inv";
        test::sDadosInv(tipo);
        sCalculaCremalheiraInv();
        sCalculaPerfilFerr();
        sCalculaPontosNotaveis();
    }
    ResultadoImpressao imprime(bool involutometria, bool dente, const std::string& ampliacao = "8")
    {
        pr = {};
        PedidoImpressao pedido;
        pedido.id = {"Roda 24", "Fresa M3", "", "", "", ""};
        pedido.folhas = {involutometria, dente, false, false, false, false, false};
        pedido.ultimaPagina = ampliacao;
        return sImprimeRelatorio(pr, pedido);
    }
    // The page points of the lines drawn after the frame of the figure sheet.
    std::vector<std::string> linhasDaFolha(int folha) const
    {
        std::vector<std::string> out;
        int pagina = 1;
        for (const auto& l : pr.log) {
            if (l == "newpage")
                ++pagina;
            else if (pagina == folha && l.rfind("line ", 0) == 0)
                out.push_back(l);
        }
        return out;
    }
};

} // namespace

TEST_F(RelatorioInv, Sheet1ListsTheGearTheDiametersAndTheHob)
{
    prepara(6);
    const auto res = imprime(false, false);
    ASSERT_TRUE(res.ok) << res.mensagem;
    EXPECT_EQ(res.folhas, 1) << "sheet 1 prints whatever the boxes say";
    const auto tx = pr.texts();
    EXPECT_EQ(tx.front(), "Engrenagens cilíndricas - Involutometria do dente");
    for (const char* t : {"Sumário", "1. Características geométricas", "2. Diâmetros notáveis",
                          "3. Características da ferramenta", "Sobremetal por flanco", "Protuberância",
                          "Altura útil do caracol", "Raio na cabeça da ferramenta", "Roda", "Fresa"})
        EXPECT_TRUE(contemRelatorioInv(tx, t)) << t;
    EXPECT_EQ(valorDe(pr, "Para chanfrar:"), "Sim");
    EXPECT_EQ(valorDe(pr, "Sobremetal para acabamento posterior:"), "Sim");
    EXPECT_EQ(valorDe(pr, "Protuberância:"), "Tipo paralela");
    const auto& i = gDadosInv;
    auto mm = [](double v) { return fTextoValor(Valor(static_cast<float>(v)), 0, "####0.000"); };
    EXPECT_EQ(valorDe(pr, "Diâmetro de pé:"), mm(i.gModuloDesenho));
    EXPECT_EQ(valorDe(pr, "Diâmetro do início do chanfro - acabado:"), mm(2 * i.gDesenhoAux1));
    EXPECT_EQ(valorDe(pr, "Diâmetro do início da evolvente - acabado:"), mm(i.gDobroAux1));
    EXPECT_EQ(tx.back(), "Zarvell - Folha 1 de 3");
    for (const auto& t : tx)
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
}

TEST_F(RelatorioInv, RowsAndDiametersFollowTheValuesAndTheKind)
{
    // Without stock, chamfer and protuberance the optional rows are left out.
    prepara(8);
    imprime(false, false);
    auto tx = pr.texts();
    for (const char* t : {"Sobremetal por flanco", "Altura útil do caracol", "Ângulo do chanfro normal",
                          "Altura da protuberância"})
        EXPECT_FALSE(contemRelatorioInv(tx, t)) << t;
    EXPECT_EQ(valorDe(pr, "Protuberância:"), "Não");

    struct Caso {
        int tipo;
        bool chanfroAcabado, chanfroFresado, evolventeAcabado;
    };
    for (const Caso c : {Caso{1, true, true, false}, Caso{4, false, true, false}, Caso{5, false, true, false},
                         Caso{11, false, false, true}, Caso{12, false, false, true}, Caso{7, false, false, false}}) {
        SCOPED_TRACE(c.tipo);
        prepara(c.tipo);
        imprime(false, false);
        EXPECT_EQ(valorDe(pr, "Diâmetro do início do chanfro - acabado:") != "-", c.chanfroAcabado);
        EXPECT_EQ(valorDe(pr, "Diâmetro do início do chanfro - fresado:") != "-", c.chanfroFresado);
        EXPECT_EQ(valorDe(pr, "Diâmetro do início da evolvente - acabado:") != "-", c.evolventeAcabado);
        EXPECT_NE(valorDe(pr, "Diâmetro do início da evolvente - fresado:"), "-");
    }
}

TEST_F(RelatorioInv, FigureSheetsByBoxScaleAndPlacement)
{
    struct Caso {
        bool involutometria, dente;
        int folhas;
        const char* ultimoRodape;
    };
    for (const Caso c : {Caso{true, true, 3, "Zarvell - Folha 3 de 3"}, Caso{false, true, 2, "Zarvell - Folha 3 de 3"},
                         Caso{true, false, 2, "Zarvell - Folha 2 de 3"}}) {
        prepara(3);
        const auto res = imprime(c.involutometria, c.dente);
        ASSERT_TRUE(res.ok) << res.mensagem;
        EXPECT_EQ(res.folhas, c.folhas);
        EXPECT_EQ(pr.texts().back(), c.ultimoRodape);
    }
    prepara(3);
    imprime(true, true);
    const auto tx = pr.texts();
    // One pitch of 24 teeth of module 3: the larger extent is about 12 mm.
    const double da = gDadosInv.gDiamCabDesenho, df = gDadosInv.gModuloDesenho, z = 24;
    const double s = std::max(da / 2 * std::cos(3.141592654 / z) - df / 2, da * std::sin(3.141592654 / z));
    const int n = static_cast<int>(150 / s);
    EXPECT_TRUE(contemRelatorioInv(tx, "4. Involutometria - Escala: " + std::to_string(n) + ":1"));
    EXPECT_TRUE(contemRelatorioInv(tx, "5. Desenho do dente - Escala: 8:1"));
    EXPECT_EQ(gEstado.gAmpliacaoDes, n);
    // The tooth section drawn on paper is not the figure the result window shows.
    EXPECT_EQ(gDadosInv.gDesenhoDente, 0);
    // Both figures stay inside the drawing area of the sheet.
    for (int folha : {2, 3}) {
        SCOPED_TRACE(folha);
        const auto linhas = linhasDaFolha(folha);
        ASSERT_GT(linhas.size(), 200u);
        int dentro = 0;
        for (const auto& l : linhas) {
            double x1, y1, x2, y2;
            ASSERT_EQ(std::sscanf(l.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4) << l;
            dentro += x2 >= 20 && x2 <= 180 && y2 >= 45 && y2 <= 260;
        }
        EXPECT_GT(dentro, static_cast<int>(linhas.size() * 9 / 10));
    }
}

// A figure larger than the page prints at 1:n, never collapsed at scale 0.
TEST_F(RelatorioInv, LargeFigurePrintsAtAFractionalScale)
{
    prepara(8);
    gGeo.gNumDentes1 = 3;  // one pitch of three teeth
    gGeo.gModuloNormal = 40;
    gGeo.gEspessura1 = static_cast<float>(3.141592654 * 20);
    gDadosInv.gEspessuraFerr = gGeo.gEspessura1;
    gDadosInv.gAltCabCar = 50;
    gDadosInv.gAltTotal = 90;
    gPerfilRef.gRaioCrista1 = 15;
    sCalculaCremalheiraInv();
    sCalculaPerfilFerr();
    const auto res = imprime(true, false);
    ASSERT_TRUE(res.ok) << res.mensagem;
    bool titulo = false;
    for (const auto& t : pr.texts())
        titulo = titulo || t.rfind("4. Involutometria - Escala: 1:", 0) == 0;
    EXPECT_TRUE(titulo);
    EXPECT_GT(gDadosInv.gEscalaFigura, 0);
    EXPECT_LT(gDadosInv.gEscalaFigura, 1);
    std::set<std::string> pontos;
    for (const auto& l : linhasDaFolha(2))
        pontos.insert(l);
    EXPECT_GT(pontos.size(), 100u) << "the figure does not collapse onto one point";
}

// A failure while drawing drops the job and says what failed.
TEST_F(RelatorioInv, AFigureThatCannotBeDrawnDropsTheJob)
{
    prepara(4);
    gGeo.gNumDentes1 = 0;
    const auto res = imprime(true, false);
    EXPECT_FALSE(res.ok);
    EXPECT_FALSE(res.mensagem.empty());
    // A tooth magnification of 0 (a tooth larger than the drawing area
    // proposes it) is drawn at 1:1, as in the tooth drawing, never onto one
    // point.
    prepara(4);
    const auto zero = imprime(false, true, "0");
    EXPECT_TRUE(zero.ok) << zero.mensagem;
    EXPECT_EQ(gEstado.gAmpliacaoInv, 1);
    // A pitch whose scale no integer holds, either way (a tip diameter near
    // the single's range, or one of a thousand-billion-billionth of a mm):
    // no figure at a scale of no number.
    for (const float da : {3e38f, 1e-24f}) {
        prepara(4);
        gDadosInv.gDiamCabDesenho = da;
        gDadosInv.gModuloDesenho = 0;  // the root diameter
        const auto res = imprime(true, false);
        EXPECT_FALSE(res.ok) << da;
        EXPECT_NE(res.mensagem.find("os diâmetros de cabeça e de pé do dente não formam uma figura"),
                  std::string::npos)
            << res.mensagem;
    }
}

// The module's whole report prints: a result enables Print, as in every
// module with a report.
TEST_F(RelatorioInv, AResultEnablesPrint)
{
    gModulo = "Inv";
    workflow::mainFrame().setButtonEnabled(6, false);
    workflow::sHabilitaSalvar();
    EXPECT_TRUE(workflow::mainFrame().buttonEnabled(6));
}
