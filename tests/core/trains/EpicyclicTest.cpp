/*
 * Exercises the epicyclic train from its inputs to the accepted row and the drawing. The inputs go
 * into the globals gDadosJogo and gGeo, fTabelaEpicicloidal reads them and returns the candidate
 * rows, and a row is then formatted, accepted or compared with the rules it must keep. Because the
 * state is global, each test creates its TestEnvironment before it writes an input. Accepting a
 * row spreads it over the project slots, the geometry, the setup file and the recorded windows,
 * and the checks follow it to each of these.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/trains/Epicyclic.h"
#include "core/trains/SetupJDR.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::trains;

namespace {

constexpr double kGrauEpicyclic = 3.141592654 / 180;

// The train's inputs: dP, u, mn, alpha n, beta.
void entradasEpicyclic(float dP, double u, float mn = 2, double alfa = 20, double beta = 0)
{
    // The planet circle is given as a diameter, so the centre distance the table works with is
    // half of it: 100 gives 50.
    gDadosJogo.gDiamCentrosPlan = dP;
    gDadosJogo.gRelacaoJDR = u;
    gGeo.gModuloNormal = mn;
    gGeo.gAnguloPressao = static_cast<float>(alfa * kGrauEpicyclic);
    gGeo.gAnguloHelice = static_cast<float>(beta * kGrauEpicyclic);
}

// The pointer leads into t.linhas, so it holds only while that table lives unchanged. A pair that
// is not listed gives null, which callers must assert before they dereference it.
const OpcaoEpicicloidal* linhaEpicyclic(const TabelaEpicicloidal& t, int zZ, int zP)
{
    auto it = std::find_if(t.linhas.begin(), t.linhas.end(),
                           [&](const OpcaoEpicicloidal& o) { return o.zZ == zZ && o.zP == zP; });
    return it == t.linhas.end() ? nullptr : &*it;
}

} // namespace

// Sun 20, planet 30 and ring 80 at module 2 meet the inputs exactly: 1 + 80/20 = 5, the sun mesh
// needs 2 (20 + 30) / 2 = 50 mm and the ring mesh 2 (80 - 30) / 2 = 50 mm, half the planet circle
// of 100.
TEST(Epicyclic, ExactTrainIsFoundAndPreferred)
{
    test::TestEnvironment env;
    entradasEpicyclic(100, 5);
    const TabelaEpicicloidal t = fTabelaEpicicloidal();
    EXPECT_FLOAT_EQ(gGeo.gDistCentros, 50);
    EXPECT_EQ(gDadosProjeto[64], "50");
    // Planet to sun, 30/20, which follows from the train ratio as 5/2 - 1.
    EXPECT_FLOAT_EQ(gGeo.gRelacao, 1.5f);
    const OpcaoEpicicloidal* o = linhaEpicyclic(t, 20, 30);
    ASSERT_NE(o, nullptr);
    const auto textos = fTextosEpicicloidal(*o);
    EXPECT_EQ(textos[1], "020");
    EXPECT_EQ(textos[2], "030");
    EXPECT_EQ(textos[3], "-080");
    EXPECT_EQ(textos[9], "5.000000");
    EXPECT_EQ(textos[10], "0.000000");
    EXPECT_EQ(textos[5], "0.000");  // both meshes at their standard centre distance
    ASSERT_GT(t.linhaPreferida, 0);
    // The preferred row counts from 1 and 0 means none, hence the check above and the subtraction
    // before indexing.
    EXPECT_EQ(t.linhas[static_cast<size_t>(t.linhaPreferida - 1)].zZ, 20);
}

TEST(Epicyclic, EveryRowKeepsTheRulesOfTheTrain)
{
    test::TestEnvironment env;
    struct Caso { float dP; double u; float mn; double beta; };
    for (const Caso& c : {Caso{100, 5, 2, 0}, Caso{100, 4.3, 2, 0}, Caso{240, 7.7, 3, 15}, Caso{60, 3.2, 1, 8},
                          Caso{300, 8.5, 2.5, 20}}) {
        SCOPED_TRACE(std::to_string(c.dP) + " " + std::to_string(c.u));
        entradasEpicyclic(c.dP, c.u, c.mn, 20, c.beta);
        const TabelaEpicicloidal t = fTabelaEpicicloidal();
        ASSERT_FALSE(t.linhas.empty());
        for (size_t r = 0; r < t.linhas.size(); ++r) {
            const OpcaoEpicicloidal& o = t.linhas[r];
            EXPECT_GT(o.zZ, 5);
            EXPECT_LT(o.zP, 361);
            // The planet to sun ratio is u/2 - 1, which reaches 1 at u = 4. The case with u = 3.2
            // gives 0.6, so its planets may be smaller than the sun and the rule is not applied.
            if (c.u >= 4) {
                EXPECT_GE(o.zP, o.zZ) << "u' >= 1: no planet smaller than the sun";
            }
            EXPECT_LT(o.zH, 0);
            // The ring is the sun times (u - 1) rounded to a whole tooth and kept negative.
            // nearbyint takes halves to the even number in the default rounding mode: 7 teeth at u
            // = 8.5 give 52.5 and so 52, where std::round would give 53.
            EXPECT_EQ(-o.zH, static_cast<int>(std::nearbyint(o.zZ * (c.u - 1))));
            for (float x : {o.xZ, o.xP, o.xH}) {
                EXPECT_GE(x, -1.0f);
                EXPECT_LE(x, 2.0f);
            }
            EXPECT_NEAR(o.xZ + o.xP, o.somaZP, 1e-5);
            EXPECT_NEAR(o.xP + o.xH, o.somaPH, 1e-5);
            EXPECT_GE(o.erro, 0);
            // The error comes from the whole tooth counts. A sun of 21 at u = 4.3 needs 69.3 ring
            // teeth, takes 69 and is off by 0.0143. The cast to double keeps 69/21 from being cut
            // to 3.
            EXPECT_NEAR(o.erro, std::abs(1 + double(-o.zH) / o.zZ - c.u), 1e-12);
            // Only neighbouring rows are compared, so this finds a pair listed twice in a row.
            if (r > 0) {
                EXPECT_FALSE(o.zZ == t.linhas[r - 1].zZ && o.zP == t.linhas[r - 1].zP) << "repeated row";
            }
            // The picture says whether the split of B had to be corrected.
            EXPECT_EQ(fTextosEpicicloidal(o)[0], o.corrigida ? "\\Exclama.bmp" : "\\Ok.bmp");
        }
        // The preferred row has the smallest |xP + xH| as shown.
        ASSERT_GT(t.linhaPreferida, 0);
        // Rows are ranked by the three decimals on display, so 0.0004 and 0.0001 count as equal
        // and either may be preferred.
        auto mostrado = [](const OpcaoEpicicloidal& o) { return std::abs(std::round(o.somaPH * 1000) / 1000); };
        const double melhor = mostrado(t.linhas[static_cast<size_t>(t.linhaPreferida - 1)]);
        for (const OpcaoEpicicloidal& o : t.linhas)
            EXPECT_GE(mostrado(o) + 1e-9, melhor);
    }
}

TEST(Epicyclic, NothingFitsGivesAnEmptyTable)
{
    test::TestEnvironment env;
    // A planet circle of 9 mm cannot hold teeth of 10 mm module.
    entradasEpicyclic(9, 5, 10);
    // Sun and planet together would have 9/10 = 0.9 teeth.
    TabelaEpicicloidal t = fTabelaEpicicloidal();
    EXPECT_TRUE(t.linhas.empty());
    EXPECT_EQ(t.linhaPreferida, 0);
    // Inputs that are not there yet (no module) give no row and no fault.
    entradasEpicyclic(100, 5, 0);
    t = fTabelaEpicicloidal();
    EXPECT_TRUE(t.linhas.empty());
    // A planet circle near the single's range (an opened file's): tooth
    // sums beyond every integer are no candidates, and never compared as
    // integers with the next one.
    entradasEpicyclic(3e38f, 5, 2);
    // The tooth sum would be about 3e38/2 = 1.5e38, while the input itself is still a finite
    // single.
    t = fTabelaEpicicloidal();
    EXPECT_TRUE(t.linhas.empty());
}

TEST(Epicyclic, PlanetCircleAndChoiceFillTheBoxSlotsAndSettings)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    workflow::registerStepRouters();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    sOkEpicicloidal(120);
    EXPECT_FLOAT_EQ(gDadosJogo.gDiamCentrosPlan, 120);
    EXPECT_EQ(gDadosProjeto[266], "120");
    EXPECT_EQ(nav.host().ctl("frmJDR4", "lblCxDados", 1).caption, "120.000");
    EXPECT_TRUE(nav.host().ctl("frmJDR4", "cmdJDRAltera", 1).enabled);
    EXPECT_NE(std::find(nav.log().begin(), nav.log().end(), "show frmRelTransJDR"), nav.log().end());

    // The OK above left the planet circle at 120, so the inputs are set again to the train that
    // has the 20/30 row.
    entradasEpicyclic(100, 5);
    const TabelaEpicicloidal t = fTabelaEpicicloidal();
    const OpcaoEpicicloidal* o = linhaEpicyclic(t, 20, 30);
    ASSERT_NE(o, nullptr);
    // Emptied so that a window found in the log further down was shown by the row's acceptance and
    // not by the first OK.
    nav.windows().log.clear();
    // Each of the four values differs from the one a missing setup file gives (0, 2, 1, 0), so
    // defaults cannot pass the checks below.
    OpcoesJDR opcoes;
    opcoes.linhaFlanco = 2;
    opcoes.grupoFuncao = 3;
    opcoes.grupoEnsaio = 0;
    opcoes.protuberancia = 1;
    // The 4 is only the row number to be stored in slot 343. The teeth and shifts come from the
    // row passed with it, wherever that stands in the table.
    EXPECT_TRUE(sOkOpcaoEpicicloidal(*o, 4, opcoes));
    EXPECT_EQ(gDadosProjeto[343], "4");
    EXPECT_EQ(gDadosProjeto[131], "20");
    EXPECT_EQ(gDadosProjeto[132], "30");
    EXPECT_EQ(gDadosProjeto[269], "-80");
    EXPECT_EQ(gGeo.gNumDentesAnel, -80);
    EXPECT_FLOAT_EQ(gGeo.gRelacaoPar, 1.5f);
    EXPECT_EQ(gDadosProjeto[161], "1.5");
    // How the sum is divided between the two wheels is left open; only the total must agree with
    // the row's text.
    EXPECT_FLOAT_EQ(gGeo.gDesloc1 + gGeo.gDesloc2, std::stof(fTextosEpicicloidal(*o)[4]));
    EXPECT_EQ(gPastas.gSetupJDR, (std::array<std::string, 4>{"2", "3", "0", "1"}));
    EXPECT_EQ(platform::readLines(platform::joinPath(gPastas.gPastaSetup, kArquivoSetupJDR)).value(),
              (std::vector<std::string>{"2", "3", "0", "1"}));
    EXPECT_EQ(workflow::mainFrame().panel(2).text, "LF: E Relief");
    // The steps after the table start anew; the tooth-height step follows.
    for (int b = 6; b <= 12; ++b)
        EXPECT_FALSE(nav.host().ctl("frmJDR4", "cmdJDRAltera", b).enabled) << b;
    EXPECT_EQ(nav.host().ctl("frmJDR4", "lblCxDados", 17).caption, "");
    EXPECT_NE(std::find(nav.log().begin(), nav.log().end(), "show frmFatorKa"), nav.log().end());
}

TEST(Epicyclic, SchemeDrawsThePitchCirclesToScale)
{
    test::TestEnvironment env;
    entradasEpicyclic(100, 5);
    test::RecordingSurface s;
    ASSERT_TRUE(sDesenhaEsquema(s, 20, 30, -80));
    // The ring's radius is 2 x 80 / 2 = 80, and the window reaches 1.2 times that on each side. Y
    // runs from 96 down to -96, so positive y is up and the planet at y = 50 is the upper one.
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaXMin, -96);
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaXMax, 96);
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaYMin, 96);
    EXPECT_FLOAT_EQ(gDadosDes.gJanelaYMax, -96);
    // Matches whole log lines wherever they stand, so the order of drawing is free but the three
    // decimals are not.
    auto tem = [&](const std::string& l) { return std::find(s.log.begin(), s.log.end(), l) != s.log.end(); };
    EXPECT_TRUE(tem("scale -96.000 96.000 96.000 -96.000"));
    EXPECT_TRUE(tem("circle 0.000 0.000 20.000")) << "the sun";
    EXPECT_TRUE(tem("circle 0.000 0.000 80.000")) << "the ring";
    EXPECT_TRUE(tem("circle 0.000 50.000 30.000")) << "the upper planet";
    // The planets stand 120 degrees apart on the circle of radius 50: at 210 degrees x = 50 cos
    // 210 = -43.301 and y = 50 sin 210 = -25.
    EXPECT_TRUE(tem("circle -43.301 -25.000 30.000"));
    EXPECT_TRUE(tem("circle 43.301 -25.000 30.000"));
    EXPECT_TRUE(tem("circle 0.000 0.000 50.000")) << "the circle of the planet centres";
    EXPECT_TRUE(tem("line 0.000 0.000 0.000 88.000"));
    // Each planet touches the ring from inside: centre distance + radius = ring radius.
    EXPECT_EQ(std::count_if(s.log.begin(), s.log.end(), [](const std::string& l) { return l.rfind("circle", 0) == 0; }),
              6);
    // No ring: nothing drawn.
    test::RecordingSurface vazio;
    // The surface is cleared before the refusal, so an old drawing does not stay behind.
    EXPECT_FALSE(sDesenhaEsquema(vazio, 0, 0, 0));
    EXPECT_EQ(vazio.log, std::vector<std::string>{"clear"});
}
