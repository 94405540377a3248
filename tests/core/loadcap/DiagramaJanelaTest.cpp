// The diagram window's zoom and print request, and the printed diagram page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/DiagramaImpresso.h"
#include "core/loadcap/DiagramaSxT.h"
#include "core/loadcap/JanelaDiagrama.h"
#include "core/loadcap/ParExemplo.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;

TEST(JanelaDiagrama, RangeButtonsDisableAtTheirBounds)
{
    test::TestEnvironment env;
    struct {
        int botao;
        int pressao;    // press that disables the button
        double fator;   // factor after that press
    } casos[] = {{0, 10, 1 / std::pow(1.2, 10)}, {1, 18, std::pow(1.2, 18)}, {2, 14, 1 / std::pow(1.2, 14)},
                 {3, 36, std::pow(1.2, 36)}};
    for (const auto& k : casos) {
        gResCap.gZoomDiagramaX = gResCap.gZoomDiagramaY = 1;
        BotoesZoom b;
        for (int n = 1; n <= k.pressao; ++n) {
            sBotaoZoom(k.botao, b);
            EXPECT_EQ(b.habilitado[static_cast<size_t>(k.botao)], n < k.pressao) << k.botao << " press " << n;
        }
        const float z = k.botao < 2 ? gResCap.gZoomDiagramaX : gResCap.gZoomDiagramaY;
        EXPECT_NEAR(z, k.fator, k.fator * 1e-4) << k.botao;
        EXPECT_EQ(b.foco, k.botao % 2 == 0 ? k.botao + 1 : k.botao - 1);
        // "Padrão" sets the factors back and leaves the buttons as they are.
        sBotaoZoom(4, b);
        EXPECT_EQ(gResCap.gZoomDiagramaX, 1);
        EXPECT_EQ(gResCap.gZoomDiagramaY, 1);
        EXPECT_FALSE(b.habilitado[static_cast<size_t>(k.botao)]);
    }
}

TEST(JanelaDiagrama, ClickZoomIsBoundedAndPrintRequestIsWithdrawn)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    auto& r = gResCap;
    r.gPassoDiagrama = 10;
    r.gEscalaDiagrama = 3;
    r.gZoomDiagramaX = r.gZoomDiagramaY = 1;
    sCliqueDiagrama(true, 40, 1.5);  // the middle: narrows by 1.2
    EXPECT_FLOAT_EQ(r.gZoomDiagramaX, 1 / 1.2f);
    EXPECT_FLOAT_EQ(r.gZoomDiagramaY, 1 / 1.2f);
    sCliqueDiagrama(false, 40.1, 2);
    EXPECT_FLOAT_EQ(r.gZoomDiagramaX, 2 / 1.2f);
    for (int i = 0; i < 200; ++i)
        sCliqueDiagrama(false, 0, 0);
    EXPECT_EQ(r.gZoomDiagramaX, kZoomMinimo);
    EXPECT_EQ(r.gZoomDiagramaY, kZoomMinimo);
    for (int i = 0; i < 200; ++i)
        sCliqueDiagrama(false, 80, 3);
    EXPECT_EQ(r.gZoomDiagramaX, kZoomMaximo);

    sAlternaEscalasIguais();
    EXPECT_EQ(r.gEscalasIguais, -1);
    sAlternaEscalasIguais();
    EXPECT_EQ(r.gEscalasIguais, 0);

    sPedeImpressaoDiagrama();
    EXPECT_EQ(gEstado.gImprimeDiagrama, -1);
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmSelecPrintCCC"});
    sRetiraPedidoDiagrama();
    EXPECT_EQ(gEstado.gImprimeDiagrama, 0);
}

namespace {

// The example pair after its full run and sweep, drawn once on screen so that
// the page takes the screen's units.
void preparaPagina(int tipo)
{
    test::montaParHelicoidalAco();
    gEntCap.gFatorExtensao = 89;
    ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
    ASSERT_TRUE(sCalculaCurvaVida().ok);
    gResCap.gTipoDiagrama = static_cast<uint8_t>(tipo);
    test::RecordingSurface tela;
    DiagramaTextos t;
    ASSERT_TRUE(sDesenhaDiagramaSxT(tela, t).ok);
    gEstado.gImprimeDiagrama = -1;
}

size_t contemDiagramaJanela(const std::vector<std::string>& log, const std::string& parte)
{
    return static_cast<size_t>(std::count_if(log.begin(), log.end(),
                                             [&](const std::string& l) { return l.find(parte) != std::string::npos; }));
}

} // namespace

TEST(DiagramaImpresso, SafetyFactorPageOfTheDrivingWheel)
{
    test::TestEnvironment env;
    preparaPagina(0);
    test::RecordingPrinter p;
    int rodape = 0;
    sImprimeDiagramaST(p, {[](ReportPrinter&) {}, [&](ReportPrinter&, int folha) { rodape = folha; }});
    EXPECT_EQ(rodape, 1);
    EXPECT_EQ(gEstado.gImprimeDiagrama, 0);
    EXPECT_EQ(contemDiagramaJanela(p.log, "Diagrama: Coeficiente de segurança (S) em função do Torque"), 1u);
    EXPECT_EQ(contemDiagramaJanela(p.log, "Roda motora"), 1u);
    EXPECT_EQ(contemDiagramaJanela(p.log, "Torque máx à pressão com pitting"), 1u);
    // Grid: 8 vertical and 16 horizontal grey lines.
    EXPECT_GE(contemDiagramaJanela(p.log, "color 969696"), 1u);
    // The three curves carry glyphs: circles and boxes on the grid lines.
    EXPECT_GE(p.entries("circle").size(), 2u);
    EXPECT_GE(p.entries("box").size(), 2u);
    // The first torque label: half a step.
    const float P = gResCap.gPassoDiagrama;
    EXPECT_EQ(contemDiagramaJanela(p.log, "\"" + num::formatMask(0.5f * P, P >= 1000 ? "######0" : "###0.00") + "\""), 1u);
}

TEST(DiagramaImpresso, LifePageOfTheDrivenWheel)
{
    test::TestEnvironment env;
    preparaPagina(3);
    test::RecordingPrinter p;
    sImprimeDiagramaST(p, {});
    EXPECT_EQ(contemDiagramaJanela(p.log, "Diagrama: Vida útil nominal em função do Torque"), 1u);
    EXPECT_EQ(contemDiagramaJanela(p.log, "Roda movida"), 1u);
    EXPECT_EQ(contemDiagramaJanela(p.log, "\"Vida útil requerida\""), 1u);
    EXPECT_EQ(contemDiagramaJanela(p.log, "\"0000000\""), 1u);
    EXPECT_EQ(gEstado.gImprimeDiagrama, 0);
}

// A torque line that lands exactly on the first grid line is printed: half a
// step of 1000 N m lies at x 40 (the grid's first line), the regime torque of
// the life diagram of wheel 1 and the static limit of wheel 2 alike. The
// page goes through the print command as the diagram window's print asks it.
TEST(DiagramaImpresso, ATorqueOnTheFirstGridLineIsDrawn)
{
    struct Caso {
        int tipo;
        const char* linha;  // what is drawn at x 40 over the box
        const char* marca;  // its tag over the box
    };
    const Caso casos[] = {
        {2, "regime torque", "line 39.000 64.000 41.000 64.000"},
        {3, "static limit", "line 41.000 62.000 39.000 62.000"},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        preparaPagina(c.tipo);
        gModulo = "ccc";
        gResCap.gPassoDiagrama = 1000;
        gResCap.gEscalaDiagramaY = 5000;
        if (c.tipo == 2)
            gResCap.gTorque1 = 500;
        else
            gResCap.gTorqueLimite2 = 500;
        test::RecordingPrinter p;
        const auto res = report::sImprimeRelatorio(p, report::PedidoImpressao{});
        ASSERT_TRUE(res.ok) << res.mensagem;
        // The grey grid line and the torque's own line.
        EXPECT_EQ(contemDiagramaJanela(p.log, "line 40.000 215.000 40.000 65.000"), 2u) << c.linha;
        EXPECT_EQ(contemDiagramaJanela(p.log, c.marca), 1u) << c.linha;
    }
}

// The diagrams work their operating points and life glyphs at powers of
// their own: looking at a diagram or printing it leaves the forces, the
// factors and the elasticity of the calculation (and the file's slot of it)
// as the calculation gave them.
TEST(DiagramaImpresso, DrawingAndPrintingLeaveTheCalculationAsItWas)
{
    for (int tipo = 0; tipo < 4; ++tipo) {
        test::TestEnvironment env;
        test::montaParHelicoidalAco();
        gEntCap.gFatorExtensao = 89;
        ASSERT_TRUE(calculaCapacidadeCompleta(30).ok);
        ASSERT_TRUE(sCalculaCurvaVida().ok);
        const float ft = gResCap.gForcaTangencial, fr = gResCap.gForcaRadial, sf = gResCap.gSegFlexao1;
        const float el = gDadosAjuste.gElasticidade;
        const std::string slot79 = std::string(gDadosProjeto[79]);
        gResCap.gTipoDiagrama = static_cast<uint8_t>(tipo);
        test::RecordingSurface tela;
        DiagramaTextos t;
        ASSERT_TRUE(sDesenhaDiagramaSxT(tela, t).ok);
        gEstado.gImprimeDiagrama = -1;
        test::RecordingPrinter p;
        sImprimeDiagramaST(p, {});
        EXPECT_EQ(gResCap.gForcaTangencial, ft) << "diagram " << tipo;
        EXPECT_EQ(gResCap.gForcaRadial, fr) << "diagram " << tipo;
        EXPECT_EQ(gResCap.gSegFlexao1, sf) << "diagram " << tipo;
        EXPECT_EQ(gDadosAjuste.gElasticidade, el) << "diagram " << tipo;
        EXPECT_EQ(std::string(gDadosProjeto[79]), slot79) << "diagram " << tipo;
    }
}
