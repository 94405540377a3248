// The meshing teeth on a drawing surface: the generated flanks measured
// against the pair's thickness and the over-pin dimension of the library,
// the recorded drawing (members, reference line of a rack, circles after a
// redraw), the view commands with their limits, the epicyclic pair switch,
// the pinion and rack, and the result tab re-selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/drawing/DrawingWindow.h"
#include "core/drawing/ProfileExchangeFiles.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/drawing/ReferenceCircles.h"
#include "core/drawing/ToothDrawing.h"
#include "core/loadcap/SelecaoResultados.h"
#include "core/math/Involute.h"
#include "core/math/Measurements.h"
#include "core/math/PairGeometry.h"
#include "core/platform/Files.h"
#include "core/pair/DespachoGeo.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ResultReselection.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

namespace zarv {
namespace {

constexpr double kPiToothDrawing = 3.141592654;

// An external pair z1/z2, mn, beta, shifts x1/x2, no backlash: thicknesses,
// tip, root and usable tip diameters, base radii and the working centre
// distance as the pair geometry leaves them; tool tip radius 0.38 mn.
void parToothDrawing(float z1, float z2, float mn, double betaGraus, float x1, float x2, const char* modulo = "cgc")
{
    test::spurPair(z1, mn);
    auto& g = gGeo;
    gModulo = modulo;
    const double an = test::radians(20), beta = betaGraus * kPiToothDrawing / 180;
    const double at = std::atan(std::tan(an) / std::cos(beta));
    g.gNumDentes2 = z2;
    g.gAnguloHelice = g.gAnguloHelice1 = g.gAnguloHelice2 = static_cast<float>(beta);
    g.gAnguloPressaoT = static_cast<float>(at);
    g.gDesloc1 = x1;
    g.gDesloc2 = x2;
    const double d1 = z1 * mn / std::cos(beta), d2 = z2 * mn / std::cos(beta);
    g.gDiamRef1 = static_cast<float>(d1);
    g.gDiamRef2 = static_cast<float>(d2);
    g.gRaioBase1 = static_cast<float>(d1 / 2 * std::cos(at));
    g.gRaioBase2 = static_cast<float>(d2 / 2 * std::cos(at));
    g.gEspessura1 = static_cast<float>(mn * (kPiToothDrawing / 2 + 2 * x1 * std::tan(an)));
    g.gEspessura2 = static_cast<float>(mn * (kPiToothDrawing / 2 + 2 * x2 * std::tan(an)));
    g.gDiamCabeca1 = static_cast<float>(d1 + 2 * mn * (1 + x1));
    g.gDiamCabeca2 = static_cast<float>(d2 + 2 * mn * (1 + x2));
    g.gDiamPe1 = static_cast<float>(d1 - 2 * mn * (1.25 - x1));
    g.gDiamPe2 = static_cast<float>(d2 - 2 * mn * (1.25 - x2));
    g.gDiamUtilCab1 = g.gDiamCabeca1 - 0.2f * mn;
    g.gDiamUtilCab2 = g.gDiamCabeca2 - 0.2f * mn;
    g.gAngCabeca1 = g.gAngCabeca2 = 45;
    const double invW = fInv(at) + 2 * std::tan(an) * (x1 + x2) / (z1 + z2);
    g.gDistCentros = static_cast<float>((z1 + z2) * mn * std::cos(at) / (2 * std::cos(beta) * std::cos(fInvInversa(invW))));
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0.38f * mn;
    gPerfilRef.gAnguloFerr2 = g.gAnguloPressao;
}

// Where a flank polyline crosses the radius R: the angle from +y, clockwise.
double anguloNoRaio(const Polilinha& l, double R)
{
    for (size_t k = 1; k < l.size(); ++k) {
        const double r0 = std::hypot(l[k - 1].x, l[k - 1].y), r1 = std::hypot(l[k].x, l[k].y);
        if ((r0 - R) * (r1 - R) <= 0 && r0 != r1) {
            const double t = (R - r0) / (r1 - r0);
            const double x = l[k - 1].x + t * (l[k].x - l[k - 1].x), y = l[k - 1].y + t * (l[k].y - l[k - 1].y);
            return std::atan2(x, y);
        }
    }
    return NAN;
}

// Distance from a point to a polyline.
double distancia(const Polilinha& l, double px, double py)
{
    double best = INFINITY;
    for (size_t k = 1; k < l.size(); ++k) {
        const double ax = l[k - 1].x, ay = l[k - 1].y, bx = l[k].x - ax, by = l[k].y - ay;
        const double t = std::clamp(((px - ax) * bx + (py - ay) * by) / (bx * bx + by * by), 0.0, 1.0);
        best = std::min(best, std::hypot(px - ax - t * bx, py - ay - t * by));
    }
    return best;
}

// Over-pin dimension measured on the generated flank: the pin of diameter DM
// in the space next to the +x flank of the tooth on +y, its centre on the
// space's centre line where it touches the flank.
double medidaSobrePinos(const Polilinha& flanco, double z, double DM, double rMin, double rMax)
{
    const double fi = kPiToothDrawing / z;  // centre line of the space
    double lo = rMin, hi = rMax;
    for (int k = 0; k < 200; ++k) {
        const double m = (lo + hi) / 2;
        if (distancia(flanco, m * std::sin(fi), m * std::cos(fi)) < DM / 2)
            lo = m;
        else
            hi = m;
    }
    const double Rc = (lo + hi) / 2;
    const double fator = std::fmod(z, 2.0) == 0 ? 1.0 : std::cos(kPiToothDrawing / (2 * z));
    return 2 * Rc * fator + DM;
}

class DesenhoDentes : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;
    test::RecordingSurface tela;
    void SetUp() override
    {
        nav.windows().built.insert(kFrmDesenhoFA);
        nav.windows().pictures[std::string(kFrmDesenhoFA) + "." + kPicDesenho] = &tela;
    }
    int linhas(uint32_t cor) const
    {
        char alvo[32];
        std::snprintf(alvo, sizeof alvo, "color %06X", static_cast<unsigned>(cor));
        int n = 0;
        bool dentro = false;
        for (const std::string& l : tela.log) {
            if (l.rfind("color", 0) == 0)
                dentro = l == alvo;
            else if (dentro && l.rfind("line", 0) == 0)
                ++n;
        }
        return n;
    }
};

TEST_F(DesenhoDentes, GeneratedFlanksGiveTheThicknessAndTheOverPinDimension)
{
    // The generated points of both wheels: the tooth thickness at the
    // reference circle within 1 µm of the pair's, and (spur) the dimension
    // over two pins on those points against the library's formula.
    struct Caso {
        const char* nome;
        float z1, z2, mn;
        double beta;
        float x1, x2;
        double DM1, DM2;  // pin diameters, 0: no pin check
    } casos[] = {
        {"spur, shifted, even and odd", 24, 37, 3, 0, 0.3f, -0.1f, 5.0, 5.25},
        {"spur, few teeth", 13, 50, 2, 0, 0.5f, 0.2f, 3.5, 3.5},
        {"helical", 21, 44, 2.5, 15, 0.2f, 0.1f, 0, 0},
    };
    for (const auto& k : casos) {
        parToothDrawing(k.z1, k.z2, k.mn, k.beta, k.x1, k.x2);
        gEstado.gPerfilSoCalculo = -1;
        ASSERT_TRUE(sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0).ok) << k.nome;
        for (int roda = 1; roda <= 2; ++roda) {
            const Polilinha mais = fPerfilFlanco(roda, 1, 4000), menos = fPerfilFlanco(roda, -1, 4000);
            const double r = roda == 1 ? gGeo.gRaioRef1 : gGeo.gRaioRef2;
            const double sn = roda == 1 ? gGeo.gEspessura1 : gGeo.gEspessura2;
            const double arco = r * (anguloNoRaio(mais, r) - anguloNoRaio(menos, r));
            EXPECT_NEAR(arco * std::cos(k.beta * kPiToothDrawing / 180), sn, 1e-3) << k.nome << " wheel " << roda;
            const double DM = roda == 1 ? k.DM1 : k.DM2;
            if (DM == 0)
                continue;
            const double z = roda == 1 ? k.z1 : k.z2;
            const double d = 2 * r;
            const double M = medidaSobrePinos(mais, z, DM, r * 0.8, r * 1.3);
            EXPECT_NEAR(M, fDimM(0, sn, z, d, DM, "Ext"), 1e-3) << k.nome << " wheel " << roda;
        }
    }
}

TEST_F(DesenhoDentes, ScreenDrawingOfThePairAndOfOneWheel)
{
    struct Caso {
        const char* modulo;
        const char* setupCgc;
        bool roda2, retaCremalheira;
    } casos[] = {
        {"cgc", "0", true, false},
        {"cgc", "1", true, true},  // second member a rack: its reference is a straight line
        {"Des", "0", false, false},
    };
    for (const auto& k : casos) {
        parToothDrawing(24, 37, 3, 0, 0.3f, -0.1f, k.modulo);
        gPastas.gSetupCGC[7] = k.setupCgc;
        tela.log.clear();
        ASSERT_TRUE(sGeraPerfis(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0).ok) << k.modulo;
        EXPECT_EQ(nav.windows().entries("show").front(), std::string("show ") + kFrmDesenhoFA);
        EXPECT_EQ(tela.log.front(), "clear");
        // The view: 8 mn square, centred on the pitch point.
        const auto& d = gDadosDes;
        EXPECT_NEAR(d.gJanelaXMax - d.gJanelaXMin, 24, 1e-4) << k.modulo;
        EXPECT_GT(linhas(kCorRoda1), 100) << k.modulo;
        EXPECT_EQ(linhas(kCorRoda2) > 100, k.roda2) << k.modulo;
        bool achouReta = false;
        for (const std::string& l : tela.log)
            if (l.rfind("line", 0) == 0 && std::count(l.begin(), l.end(), ' ') == 4) {
                double x1, y1, x2, y2;
                std::sscanf(l.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2);
                if (std::fabs(y1 - (gGeo.gDistCentros - gGeo.gRaioRef2)) < 1e-3 && y1 == y2 &&
                    std::fabs(x1 - d.gJanelaXMin) < 1e-3)
                    achouReta = true;
            }
        EXPECT_EQ(achouReta, k.retaCremalheira) << k.modulo << " " << k.setupCgc;
    }
}

TEST_F(DesenhoDentes, CirclesComeBackInButtonOrderAfterARedraw)
{
    parToothDrawing(24, 37, 3, 0, 0.3f, -0.1f);
    ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok);
    sBotaoCirculo(Circulo::Dw);
    sBotaoCirculo(Circulo::Db);
    tela.log.clear();
    sComandoVista(ComandoVista::PanEsquerda);
    std::vector<std::string> cores;
    for (const std::string& l : tela.log)
        if (l == "color 32BE14" || l == "color 0ABE8C")
            cores.push_back(l);
    ASSERT_GE(cores.size(), 2u);
    EXPECT_EQ(cores.front(), "color 32BE14") << "db before dw";
    EXPECT_EQ(cores.back(), "color 0ABE8C");
    // "C" removes every set.
    sComandoVista(ComandoVista::RemoveCirculos);
    EXPECT_EQ(std::count(tela.log.begin(), tela.log.end(), "color 32BE14"), 1) << "only the drawing before C";
    tela.log.clear();
    sComandoVista(ComandoVista::GiraHorario);
    EXPECT_EQ(std::count(tela.log.begin(), tela.log.end(), "color 32BE14"), 0);
    EXPECT_NEAR(gDadosDes.gAnguloGiro, 0.02, 1e-7);
}

TEST_F(DesenhoDentes, CirclesByArrangement)
{
    // What each set draws: circles for wheels, a line across the view for a rack.
    struct Caso {
        const char* nome;
        const char* modulo;
        const char* setupCgc;
        Circulo c;
        size_t circulos, linhas;
    } casos[] = {
        {"pair dNf", "cgc", "0", Circulo::Dnf, 2, 0},
        {"rack pair dNf", "cgc", "1", Circulo::Dnf, 1, 1},
        {"rack pair dv: the line alone", "cgc", "1", Circulo::Dv, 0, 1},
        {"pair dv: wheel 1 alone", "cgc", "0", Circulo::Dv, 1, 0},
        {"pair db: base circles, line of action", "cgc", "0", Circulo::Db, 2, 3},
        {"one wheel db: its base circle", "Des", "0", Circulo::Db, 1, 0},
        {"pair dw: path of contact", "cgc", "0", Circulo::Dw, 2, 3},
    };
    for (const auto& k : casos) {
        parToothDrawing(24, 37, 3, 0, 0.3f, -0.1f, k.modulo);
        gPastas.gSetupCGC[7] = k.setupCgc;
        gGeo.gDiamChanfro1 = gGeo.gDiamUtilCab1;
        gGeo.gDiamChanfro2 = gGeo.gDiamUtilCab2;
        ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok) << k.nome;
        tela.log.clear();
        sDesenhaCirculo(tela, k.c);
        EXPECT_EQ(tela.entries("circle").size(), k.circulos) << k.nome;
        EXPECT_EQ(tela.entries("line").size(), k.linhas) << k.nome;
    }
}

TEST_F(DesenhoDentes, ZoomLimitsAndTheCollapsedView)
{
    parToothDrawing(24, 37, 0.5f, 0, 0, 0);
    ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok);
    // mn 0.5: a 4 mm view. Zooming in by 1 mm a side twice would leave it
    // without width: the second press is refused and nothing changes.
    sComandoVista(ComandoVista::ZoomMais);
    EXPECT_FLOAT_EQ(gDadosDes.gNivelZoom, -1);
    EXPECT_NEAR(gDadosDes.gJanelaXMax - gDadosDes.gJanelaXMin, 2, 1e-5);
    tela.log.clear();
    env.messages->shown.clear();
    sComandoVista(ComandoVista::ZoomMais);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, "Ampliação máxima");
    EXPECT_FLOAT_EQ(gDadosDes.gNivelZoom, -1);
    EXPECT_TRUE(tela.log.empty()) << "nothing redrawn";
    EXPECT_FALSE(nav.ctl(kFrmDesenhoFA, "cmdZoomMais").enabled);
    sComandoVista(ComandoVista::ZoomMenos);
    EXPECT_TRUE(nav.ctl(kFrmDesenhoFA, "cmdZoomMais").enabled);
    // A view set to no width by other means is not drawn: the message, zoom + 1.
    gDadosDes.gNivelZoom = -2;
    tela.log.clear();
    env.messages->shown.clear();
    EXPECT_EQ(sDesenhaPar(tela, 0), ResultadoDesenho::Colapsado);
    EXPECT_TRUE(tela.log.empty());
    EXPECT_FLOAT_EQ(gDadosDes.gNivelZoom, -1);
    EXPECT_EQ(env.messages->shown.size(), 1u);
}

TEST_F(DesenhoDentes, AFailingDrawingRetriesABoundedNumberOfTimes)
{
    parToothDrawing(24, 37, 3, 0, 0, 0);
    ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok);
    gGeo.gDiamUtilCab1 = NAN;  // every flank of wheel 1 fails, whatever the view
    env.messages->shown.clear();
    const float zoom = gDadosDes.gNivelZoom;
    EXPECT_EQ(sDesenhaPar(tela, 0), ResultadoDesenho::Falhou);
    EXPECT_EQ(env.messages->shown.size(), static_cast<size_t>(kTentativasDesenho + 1));
    EXPECT_NEAR(gDadosDes.gNivelZoom, zoom + 0.2 * (kTentativasDesenho + 1), 1e-4);
}

TEST_F(DesenhoDentes, MouseAndAnimationMoveTheView)
{
    parToothDrawing(24, 37, 3, 0, 0, 0);
    ASSERT_TRUE(sGeraPerfis(0, gGeo.gAnguloPressao, 0).ok);
    const auto& d = gDadosDes;
    // Right button in the upper-right quarter: up and right by one module.
    sSoltaMouse(d.gJanelaXMax - 1, d.gJanelaYMin - 1, false);
    EXPECT_FLOAT_EQ(d.gPanDireita, 3);
    EXPECT_FLOAT_EQ(d.gPanAcima, 3);
    sComandoVista(ComandoVista::Centraliza);
    EXPECT_EQ(d.gPanDireita, 0);
    EXPECT_EQ(d.gPanAcima, 0);
    // Forty ticks from 0 reach -0.80, the 41st draws 0.80.
    for (int i = 0; i < 40; ++i)
        sTiqueAnimacao();
    EXPECT_NEAR(d.gAnguloGiro, -0.8, 1e-5);
    sTiqueAnimacao();
    EXPECT_FLOAT_EQ(d.gAnguloGiro, 0.8f);
    EXPECT_EQ(fIntervaloAnimacao(5), 150);
}

TEST_F(DesenhoDentes, LoadByModule)
{
    struct Caso {
        const char* modulo;
        uint8_t trem;
        const char* titulo;
        const char* cad1;
        bool ok, comuta, den;
        int ajuda;
    } casos[] = {
        {"Des", 0, "Desenho dos dentes engrenados - Seção Transversal ", "CAD", true, false, false, 25500},
        {"cgc", 0, "Desenho dos dentes engrenados - Seção Transversal ", "CAD Motora", false, false, true, 13600},
        {"jdr", 6, " Desenho dos dentes engrenados - Seção Imaginária", "CAD Motora", false, false, false, 13600},
        {"jdr", 4, "Desenho dos dentes engrenados - Seção Transversal ", "CAD Solar", false, true, true, 13600},
    };
    for (const auto& k : casos) {
        gModulo = k.modulo;
        gDadosJogo.gTipoTrem = k.trem;
        gGeo.gDiamPerfilSup1 = 50;
        gDadosDes.gDesenhoEpicicloidal = -1;
        const CargaDesenhoFA c = fCargaDesenhoFA();
        EXPECT_EQ(c.titulo, k.titulo) << k.modulo;
        EXPECT_EQ(c.cad1, k.cad1) << k.modulo;
        EXPECT_EQ(c.okVisivel, k.ok) << k.modulo;
        EXPECT_EQ(c.comutaVisivel, k.comuta) << k.modulo;
        EXPECT_EQ(c.denHabilitado, k.den) << k.modulo;
        EXPECT_EQ(c.ajuda, k.ajuda) << k.modulo;
        EXPECT_EQ(gDadosDes.gDesenhoEpicicloidal, 0) << "a load puts the pair switch back on the sun and planet";
    }
    EXPECT_EQ(fCargaDesenhoFA().ok, "&OK");
    gModulo = "Des";
    EXPECT_EQ(fCargaDesenhoFA().ok, "&Perfil de ref");
}

// Sun 18, planet 21, ring -60 (mn 2): the pair switch to planet and ring and back.
TEST_F(DesenhoDentes, PlanetaryPairSwitch)
{
    parToothDrawing(18, 21, 2, 0, 0, 0, "jdr");
    gDadosJogo.gTipoTrem = 4;
    auto& g = gGeo;
    g.gNumDentesAnel = -60;
    g.gDeslocAnel = 0;
    g.gEspessura3 = static_cast<float>(kPiToothDrawing);  // mn pi / 2
    g.gDiamAnel1 = static_cast<float>(-120 - 2 * 2 * 1.25);  // root, outer
    g.gDiamAnel2 = static_cast<float>(-120 + 2 * 2);         // tip, inner
    g.gDiamAnel3 = -118;
    ASSERT_TRUE(sGeraPerfis(0, g.gAnguloPressao, 0).ok);
    const float aSolar = g.gDistCentros;
    gDadosDes.gMostraDb = -1;
    gPerfilRef.gRaioCrista2 = 0;
    g.gDistCentros = 39;  // planet and ring: (60 - 21) mn / 2
    tela.log.clear();
    EXPECT_EQ(sComutaPares("Par zP, zH"), "Par zZ, zP");
    EXPECT_EQ(gDadosDes.gDesenhoEpicicloidal, -1);
    EXPECT_EQ(gDadosDes.gMostraDb, 0) << "the circles are switched off";
    // The ring's radii and the planet's tip radius are the drawing's own
    // values; the calculation's records are as they were.
    EXPECT_FLOAT_EQ(gDadosDes.gGeoDesenho.gRaioRef3, -60);
    EXPECT_FLOAT_EQ(gDadosDes.gPerfilDesenho.gRaioCrista2, 1e-5f);
    EXPECT_EQ(g.gRaioRef3, 0);
    EXPECT_EQ(gPerfilRef.gRaioCrista2, 0);
    EXPECT_EQ(nav.ctl(kFrmDesenhoFA, "lblMovida").caption, "Anelar");
    EXPECT_FALSE(nav.ctl(kFrmDesenhoFA, "cmdCad1").enabled);
    EXPECT_GT(linhas(kCorRoda2), 100) << "the ring";
    // Centred on the pitch point of planet and ring: rw = a / (|zH| / z2 - 1).
    EXPECT_NEAR((gDadosDes.gJanelaYMin + gDadosDes.gJanelaYMax) / 2, 39 / (60.0 / 21 - 1), 1e-4);
    // Turning the planet by one pitch turns the ring by one ring pitch.
    const float ring0 = gDadosDes.gAnguloRodaAtual;
    gDadosDes.gAnguloGiro = static_cast<float>(2 * kPiToothDrawing / 21) + kPassoGiro;
    sTiqueAnimacao();
    EXPECT_NEAR(ring0 - gDadosDes.gAnguloRodaAtual, 2 * kPiToothDrawing / 60, 1e-5);

    g.gDistCentros = aSolar;
    EXPECT_EQ(sComutaPares("Par zZ, zP"), "Par zP, zH");
    EXPECT_EQ(gDadosDes.gDesenhoEpicicloidal, 0);
    EXPECT_EQ(nav.ctl(kFrmDesenhoFA, "lblMovida").caption, "Planetária");
    EXPECT_TRUE(nav.ctl(kFrmDesenhoFA, "cmdCad1").enabled);
}

TEST_F(DesenhoDentes, PinionAndRackInTheNormalSection)
{
    // Pinion 17 teeth, the rack a wheel of 2000 teeth, helical 12 degrees.
    parToothDrawing(17, 2000, 2, 12, 0.2f, 0, "jdr");
    gDadosJogo.gTipoTrem = 6;
    ASSERT_TRUE(sGeraPerfisCremalheira(gGeo.gAnguloHelice, gGeo.gAnguloPressao, 0).ok);
    const auto& g = gGeo;
    const double zn1 = g.gNumDentesVirtual1, zn2 = g.gNumDentesVirtual2;
    EXPECT_NEAR(zn1, 17 / std::pow(std::cos(12 * kPiToothDrawing / 180), 3), 1e-3);
    // Centred on the virtual pitch point.
    EXPECT_NEAR((gDadosDes.gJanelaYMin + gDadosDes.gJanelaYMax) / 2, g.gImagAux1 * zn1 / (zn1 + zn2), 1e-3);
    EXPECT_GT(linhas(kCorRoda2), 100);
    // Pan up generates anew (the same values) and draws again.
    tela.log.clear();
    sComandoVista(ComandoVista::Acima);
    EXPECT_EQ(tela.log.front(), "clear");
}

// The pinion and rack of the gear train as its steps leave them before the
// complete geometry: pinion z 10 of mn 1.134, helical 30 degrees, the rack's
// teeth at 8 deg 19', shifts +-0.66, tooth-height factors 0.76 and 1, tool
// tip radii 0.2, no backlash, on a bar of 21.97 mm 14.75 mm from the pinion
// (the rows the assistant proposes for the pinion of 10 teeth).
void pinhaoCremalheiraDoTrem()
{
    auto& g = gGeo;
    auto& p = gPerfilRef;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gPastas.gSetupJDR = {"0", "2", "1", "0"};
    g.gNumDentes1 = 10;
    g.gNumDentes2 = 2000;
    g.gModuloNormal = 1.134f;
    g.gAnguloPressao = static_cast<float>(20 * kPiToothDrawing / 180);
    g.gAnguloHelice = static_cast<float>(30 * kPiToothDrawing / 180);
    g.gAnguloHelice2 = static_cast<float>((8 + 19.0 / 60) * kPiToothDrawing / 180);
    g.gAngChanfroCompl = static_cast<float>((21 + 41.0 / 60) * kPiToothDrawing / 180);
    g.gDesloc1 = 0.66f;
    g.gDesloc2 = -0.66f;
    g.gEspessura1 = 2.326f;
    g.gEspessura2 = 1.236f;
    g.gDiamCabeca1 = g.gDiamUtilCab1 = 16.315f;
    g.gDiamCabeca2 = g.gDiamCabeca2Ant = 2292.875f;
    g.gDiamUtilCab2 = 2292.726f;
    g.gDiamPe1 = 11.756f;
    g.gDiamPe2 = 2288.316f;
    g.gAngCabeca1 = 63;
    g.gAngCabeca2 = 55;
    g.gDistCentros = 1315.978f;
    g.gDistCentrosRack = 14.75f;
    g.gDiamCremalheira = 21.97f;
    g.gJogoZeroRack = -1;
    g.gDentesCremalheiraRetos = -1;
    p.gKa1 = 0.76f;
    p.gKa2 = 1;
    p.gRaioCrista1 = p.gRaioCrista2 = 0.2f;
    p.gAnguloFerr1 = p.gAnguloFerr2 = g.gAnguloPressao;
    gDadosTol.gQualidade = 7;
}

// The line segments of the last picture drawn in one colour.
struct Segmento {
    double x1, y1, x2, y2;
};
std::vector<Segmento> segmentosToothDrawing(const std::vector<std::string>& log, uint32_t cor)
{
    char alvo[32];
    std::snprintf(alvo, sizeof alvo, "color %06X", static_cast<unsigned>(cor));
    std::vector<Segmento> v;
    bool dentro = false;
    for (const std::string& l : log) {
        if (l == "clear")
            v.clear();
        if (l.rfind("color", 0) == 0)
            dentro = l == alvo;
        Segmento s;
        if (dentro && std::sscanf(l.c_str(), "line %lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4)
            v.push_back(s);
    }
    return v;
}

// Where the lines of the pinion cross those of the rack farther than tol from
// the lines of action, the two lines through the pitch point (0, rw) at the
// working pressure angle alfaW to either side: teeth in mesh meet only there.
std::vector<std::string> cruzamentosForaDoContato(const std::vector<std::string>& log, double rw, double alfaW,
                                                 double tol)
{
    const auto a = segmentosToothDrawing(log, kCorRoda1), b = segmentosToothDrawing(log, kCorRoda2);
    std::vector<std::string> fora;
    for (const Segmento& p : a)
        for (const Segmento& q : b) {
            const double rx = p.x2 - p.x1, ry = p.y2 - p.y1, sx = q.x2 - q.x1, sy = q.y2 - q.y1;
            const double den = rx * sy - ry * sx;
            if (den == 0)
                continue;
            const double t = ((q.x1 - p.x1) * sy - (q.y1 - p.y1) * sx) / den;
            const double u = ((q.x1 - p.x1) * ry - (q.y1 - p.y1) * rx) / den;
            if (t < 0 || t > 1 || u < 0 || u > 1)
                continue;
            const double x = p.x1 + t * rx, y = p.y1 + t * ry - rw;
            const double dist = std::min(std::fabs(x * std::sin(alfaW) - y * std::cos(alfaW)),
                                         std::fabs(x * std::sin(alfaW) + y * std::cos(alfaW)));
            if (dist > tol) {
                char texto[96];
                std::snprintf(texto, sizeof texto, "(%.3f, %.3f) %.3f mm off", x, y + rw, dist);
                fora.push_back(texto);
            }
        }
    return fora;
}

TEST_F(DesenhoDentes, PinionAndRackTeethMeshAtEveryTurn)
{
    // Pairs without backlash and with x1 + x2 = 0, drawn from the result
    // option "Desenho": the pitch point lies on the pinion's reference circle
    // and the working pressure angle is the tool's, normal in the virtual pair
    // of the gear train, transverse in the pairs with a rack of the complete
    // geometry and of the load capacity.
    const double grau = kPiToothDrawing / 180;
    struct Caso {
        const char* nome;
        void (*prepara)();
        double rw, alfaW, mn;
    } casos[] = {
        {"gear train, helical pinion, inclined rack teeth", pinhaoCremalheiraDoTrem,
         10 / std::pow(std::cos(30 * grau), 3) * 1.134 / 2, 20 * grau, 1.134},
        {"gear train, spur",
         [] {
             pinhaoCremalheiraDoTrem();
             auto& g = gGeo;
             g.gNumDentes1 = 20;
             g.gModuloNormal = 2;
             g.gAnguloHelice = g.gAnguloHelice2 = g.gAngChanfroCompl = 0;
             g.gDesloc1 = g.gDesloc2 = 0;
             g.gEspessura1 = g.gEspessura2 = static_cast<float>(kPiToothDrawing);
             g.gDiamCabeca1 = g.gDiamUtilCab1 = 44;
             g.gDiamPe1 = 35;
             g.gDiamCabeca2 = g.gDiamUtilCab2 = g.gDiamCabeca2Ant = 4004;
             g.gDiamPe2 = 3995;
             g.gDistCentros = 2020;
             g.gDiamCremalheira = 40;
             g.gDistCentrosRack = 34;
             gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
             gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0.76f;
         },
         20, 20 * grau, 2},
        {"complete geometry with a rack",
         [] {
             parToothDrawing(17, 2000, 2, 12, 0.3f, -0.3f, "cgc");
             gPastas.gSetupCGC[7] = "1";
         },
         17 * 2 / std::cos(12 * grau) / 2, std::atan(std::tan(20 * grau) / std::cos(12 * grau)), 2},
        {"load capacity with a rack",
         [] {
             parToothDrawing(23, 2000, 3, 0, 0.2f, -0.2f, "ccc");
             gPastas.gSetup[19] = "1";
         },
         23 * 3 / 2.0, 20 * grau, 3},
    };
    for (const auto& k : casos) {
        k.prepara();
        if (gModulo == "jdr") {
            ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa)
                << k.nome;
        }
        gDadosDes.gAnguloGiro = 0;
        tela.log.clear();
        loadcap::sClicaAbaResultado(loadcap::AbaResultado::Desenho);
        // Flanks that touch cross in their drawn chords a little to the side
        // of the contact; teeth out of mesh cross a good part of a module off.
        const double tol = 0.1 * k.mn;
        // As drawn, then the pinion turned by the keys one way, back past the
        // start, and further.
        for (int giro : {0, 7, -14, -7}) {
            if (giro != 0)
                tela.log.clear();
            for (int i = 0; i < std::abs(giro); ++i)
                sComandoVista(giro > 0 ? ComandoVista::GiraHorario : ComandoVista::GiraAntiHorario);
            ASSERT_GT(segmentosToothDrawing(tela.log, kCorRoda1).size(), 100u) << k.nome;
            ASSERT_GT(segmentosToothDrawing(tela.log, kCorRoda2).size(), 100u) << k.nome;
            const auto fora = cruzamentosForaDoContato(tela.log, k.rw, k.alfaW, tol);
            EXPECT_TRUE(fora.empty()) << k.nome << ", turn " << gDadosDes.gAnguloGiro << ": " << fora.size()
                                      << " crossings, the first at " << (fora.empty() ? "" : fora[0]);
        }
    }
}

TEST_F(DesenhoDentes, AFailedGenerationLeavesNoAnalysisSheet)
{
    // The analysis sheet generates the profiles (numbers only); when that
    // fails the user is told and no sheet is shown.
    parToothDrawing(24, 37, 3, 0, 0, 0, "agm");
    gOpcoes.gOpcaoAGM = 1;
    gGeo.gAnguloHeliceAGM = NAN;
    nav.windows().built.insert("frmResultGeoAGM");
    results::sClicaResultGeo();
    EXPECT_TRUE(nav.windows().entries("show").empty());
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, "O sistema não consegue desenhar esta geometria.");
    EXPECT_FALSE(workflow::mainFrame().buttonEnabled(4));
}

TEST(SelecaoResultados, TabOfTheLastResultSelectedAgain)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    nav.windows().built.insert(loadcap::kFrmSelecaoRes);
    struct Caso {
        const char* valor;
        const char* opcao;
    } casos[] = {{"7", "optResDesenho"}, {"0", "optResCS"}, {"8", "optResGer"}, {"9", nullptr}, {"", nullptr}};
    for (const auto& k : casos) {
        nav.clear();
        gEstado.gJanelaResultado = k.valor;
        workflow::sMarcaOpcaoResultado();
        const auto op = nav.windows().entries("option");
        if (k.opcao) {
            ASSERT_EQ(op.size(), 1u) << k.valor;
            EXPECT_EQ(op[0], std::string("option frmSelecaoRes ") + k.opcao);
        } else {
            EXPECT_TRUE(op.empty()) << k.valor;
        }
    }
}

// The CAD buttons: the exchange file of the wheel, then the export window; a
// file that cannot be written is said, with its name and the reason, and the
// export window is not shown.
TEST(BotaoCad, ExchangeFileWrittenOrItsFailureSaid)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    parToothDrawing(24, 37, 3, 0, 0.3f, -0.1f);
    gModulo = "cgc";
    sBotaoCad(1);
    EXPECT_TRUE(env.messages->shown.empty());
    EXPECT_TRUE(platform::fileExists(platform::joinPath(gPastas.gPastaSetup, fArquivoPerfilDente(30))));
    ASSERT_EQ(nav.shown(), std::vector<std::string>{"frmVemor"});

    nav.clear();
    const std::string arquivo = platform::joinPath(gPastas.gPastaSetup, fArquivoPerfilDente(30));
    gPastas.gPastaSetup = arquivo;  // a file where the folder should be
    sBotaoCad(2);
    ASSERT_EQ(env.messages->shown.size(), 1u);
    EXPECT_EQ(env.messages->shown[0].text, "Não foi possível gravar o arquivo \"" +
                                               platform::joinPath(arquivo, fArquivoPerfilDente(31)) +
                                               "\": Parte do caminho não é uma pasta.");
    EXPECT_TRUE(nav.shown().empty()) << "no export window without its file";
}

} // namespace
} // namespace zarv

