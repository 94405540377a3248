// The involutometry core: the generating rack and tool profile of the twelve
// profile kinds, the notable points, the figure and the tooth section on the
// screen, on paper and in DXF files that ezdxf reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "core/drawing/DxfBuffer.h"
#include "core/drawing/DxfSurface.h"
#include "core/involutometry/InvolutometryDxf.h"
#include "core/involutometry/InvolutometryFigure.h"
#include "core/involutometry/InvolutometryProfile.h"
#include "core/involutometry/NotablePoints.h"
#include "core/involutometry/ToothSection.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/DxfReadBack.h"
#include "support/InvolutometryGear.h"
#include "support/Recording.h"

using namespace zarv;
using test::kGrau;
using test::kOpcoes;
using test::Opcoes;
using test::sDadosInv;

namespace {

class Involutometria : public ::testing::Test {
protected:
    test::TestEnvironment env;
    std::string pasta = env.root;

    void prepara(int tipo, double beta = 15 * kGrau)
    {
        sDadosInv(tipo, beta);
        ASSERT_EQ(gDadosInv.gTipoPerfilFerr, tipo);
        sCalculaCremalheiraInv();
        sCalculaPerfilFerr();
    }
};

bool finito(double v) { return std::isfinite(v); }

// The layers of a DXF file the buffer holds, read back by ezdxf.
std::optional<test::LeituraDxf> releDxf(const std::string& arquivo, int ultima)
{
    if (!fGravaDxf(arquivo, ultima))
        return test::LeituraDxf{{}, "not written"};
    return test::fLeDxfComEzdxf(arquivo);
}

std::set<std::string> camadas(const test::LeituraDxf& l)
{
    std::set<std::string> s;
    for (const auto& [chave, n] : l.entidades)
        s.insert(chave.substr(chave.find(' ') + 1));
    return s;
}

} // namespace

// The generating rack and the tool profile against the hand-worked values.
TEST_F(Involutometria, RackAndToolProfileFollowTheHob)
{
    prepara(8, 0);
    const auto& i = gDadosInv;
    // Hob angle = pressure angle: the pair's own module, helix and thickness.
    EXPECT_FLOAT_EQ(i.gInvModulo, 3);
    EXPECT_FLOAT_EQ(i.gInvDiamRef, 72);
    EXPECT_NEAR(i.gPerfilInvAux1, 3.141592654 * 3 / 2, 1e-5);  // one pitch less the tooth
    EXPECT_NEAR(i.gPerfilInvAux2, 3.75, 1e-5);                 // generating line = hob reference line
    EXPECT_NEAR(i.gModuloDesenho, 72 - 7.5, 1e-4);
    EXPECT_NEAR(i.gDiamCabDesenho, 72 - 7.5 + 13.5, 1e-4);
    // Spur, tip radius 1.14: x0 = S0t/2 - (rT/cos at + c0 tan at), rT = rk.
    const double at = 20 * kGrau;
    EXPECT_NEAR(i.gPerfilFerrPontos, 3.141592654 * 3 / 4 - (1.14 / std::cos(at) + (3.75 - 1.14) * std::tan(at)), 1e-5);
    EXPECT_NEAR(i.gInvEscala, i.gPerfilFerrPontos / 36.0, 1e-9);

    // A hob of 17.5 degrees on a spur gear: d' cos a0 = d cos an.
    gPerfilRef.gAnguloPressaoFerr = static_cast<float>(17.5 * kGrau);
    sCalculaCremalheiraInv();
    EXPECT_FLOAT_EQ(i.gInvAnguloHelice, 0);
    EXPECT_NEAR(i.gInvDiamRef * std::cos(17.5 * kGrau), 72 * std::cos(20 * kGrau), 1e-4);

    // A tool without tip radius: rT = 0 and x0 = S0t/2 - hf tan at'.
    prepara(8, 0);
    gPerfilRef.gRaioCrista1 = 0;
    sCalculaPerfilFerr();
    EXPECT_EQ(i.gRaioTrocoide, 0);
    EXPECT_NEAR(i.gPerfilFerrPontos, i.gRazaoInvolut / 2 - i.gPerfilInvAux2 * std::tan(at), 1e-5);
}

TEST_F(Involutometria, StockChamferAndKindActAsTheHobSays)
{
    // The stock lowers the cut: hf falls by q / sin a0.
    prepara(8);
    const float hfSem = gDadosInv.gPerfilInvAux2, x0 = gDadosInv.gPerfilFerrPontos;
    prepara(7);
    EXPECT_NEAR(hfSem - gDadosInv.gPerfilInvAux2, 0.08 / std::sin(20 * kGrau), 1e-4);
    // Kinds that differ in the chamfer only give the same x0.
    prepara(2);
    EXPECT_FLOAT_EQ(gDadosInv.gPerfilFerrPontos, x0);
    // A tangent kind computes its protuberance height on every run.
    prepara(10);
    const float hp = gPerfilRef.gAltProtub;
    EXPECT_NE(hp, 1.6f);
    gPerfilRef.gAltProtub = 9;
    sCalculaPerfilFerr();
    EXPECT_FLOAT_EQ(gPerfilRef.gAltProtub, hp);
    // A kind outside 1..12 keeps x0, hp, xc and hc.
    prepara(11);
    const auto antes = gDadosInv;
    gDadosInv.gTipoPerfilFerr = 13;
    gPerfilRef.gAltProtub = 2.5f;
    sCalculaPerfilFerr();
    EXPECT_EQ(gDadosInv.gPerfilFerrPontos, antes.gPerfilFerrPontos);
    EXPECT_EQ(gDadosInv.gPerfilFerrAux, antes.gPerfilFerrAux);
    EXPECT_EQ(gDadosInv.gPerfilFerrDif1, antes.gPerfilFerrDif1);
    EXPECT_EQ(gPerfilRef.gAltProtub, 2.5f);
}

// Data that divide by zero end the calculation with the datum named, before
// any drawing.
TEST_F(Involutometria, DataThatCannotBeCalculatedAreNamed)
{
    struct Caso {
        const char* nome;
        void (*estraga)();
        bool perfil;  // the failure shows in the profile stage (else in the rack)
    };
    const Caso casos[] = {
        {"no flank angle", [] { gPerfilRef.gAnguloPressaoFerr = 0; }, false},
        {"protuberance angle = flank angle",
         [] { gPerfilRef.gAnguloProtuberancia = gPerfilRef.gAnguloPressaoFerr; }, true},
        {"no teeth", [] { gGeo.gNumDentes1 = 0; }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sDadosInv(4);
        c.estraga();
        try {
            sCalculaCremalheiraInv();
            ASSERT_TRUE(c.perfil) << "the rack accepted it";
            sCalculaPerfilFerr();
            ADD_FAILURE() << "the profile accepted it";
        } catch (const ErroInvolutometria& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
    // The export says so and leaves nothing to write.
    sDadosInv(4);
    gPerfilRef.gAnguloProtuberancia = gPerfilRef.gAnguloPressaoFerr;
    const auto m = fMontaDxfInvolutometria();
    EXPECT_EQ(m.ultima, 0);
    EXPECT_NE(m.erro.find("protuberância"), std::string::npos) << m.erro;
    std::string erro;
    const std::string f = platform::joinPath(pasta, "falha.dxf");
    EXPECT_FALSE(fExportaDxfInv(true, f, erro));
    EXPECT_FALSE(std::filesystem::exists(f));
}

// Every kind from its options to the notable diameters, the figure and the
// tooth section as DXF files that ezdxf reads with the layers of its curves.
TEST_F(Involutometria, EveryKindGivesItsPointsFigureAndDxf)
{
    for (int tipo = 1; tipo <= 12; ++tipo) {
        SCOPED_TRACE("kind " + std::to_string(tipo));
        prepara(tipo);
        const Opcoes o = kOpcoes[tipo];
        const auto& i = gDadosInv;
        for (float v : {i.gPerfilFerrPontos, i.gModuloDesenho, i.gDiamCabDesenho, static_cast<float>(i.gInvEscala)})
            EXPECT_TRUE(finito(v));
        if (o.protub == 2) {
            EXPECT_TRUE(finito(i.gPerfilFerrAux));
            EXPECT_FLOAT_EQ(i.gPerfilFerrDif1, i.gPerfilInvAux2 - gPerfilRef.gAltProtub);
        }

        // The figure.
        sDefineCamadasInv(true);
        const auto fig = fMontaDxfInvolutometria();
        ASSERT_GT(fig.ultima, 0) << fig.erro;
        EXPECT_EQ(gLinhasDxf[5 + 1], "LINE");
        EXPECT_EQ(gLinhasDxf[47 + 1], "ARC");
        EXPECT_EQ(gLinhasDxf[95 + 1], "LINE") << "the figure starts at line 95";
        EXPECT_EQ(gLinhasDxf[static_cast<size_t>(fig.ultima)], "EOF");

        // The notable diameters lie on the tooth.
        sCalculaPontosNotaveis();
        const auto dn = fDiametrosNotaveis(tipo);
        for (float v : {dn.evolventeFresado, dn.evolventeAcabado}) {
            EXPECT_GE(v, i.gModuloDesenho - 1e-3f);
            EXPECT_LE(v, i.gDiamCabDesenho + 1e-3f);
        }
        EXPECT_EQ(dn.temChanfroFresado, o.chanfro);
        if (o.chanfro) {
            EXPECT_GT(dn.chanfroFresado, dn.evolventeFresado);
            EXPECT_LT(dn.chanfroFresado, i.gDiamCabDesenho);
        }
        if (!o.sobremetal) {
            EXPECT_FLOAT_EQ(i.gRaioTrocEvFresada, i.gRaioTrocEvAcabada);
        }

        std::set<std::string> esperadas = {"LCentro", "RaioCab", "RaioPe", "EvAcabada", "TrocRaio"};
        if (o.sobremetal)
            esperadas.insert("EvFresada");
        if (o.chanfro)
            esperadas.insert("EvChanfro");
        if (o.protub)
            esperadas.insert("EvProtub");
        if (o.protub == 2)
            esperadas.insert({"TrocProtub", "EvParalela"});
        const std::string arq = platform::joinPath(pasta, "inv" + std::to_string(tipo) + ".dxf");
        if (const auto r = releDxf(arq, fig.ultima)) {
            EXPECT_EQ(r->erro, "");
            EXPECT_EQ(camadas(*r), esperadas);
            EXPECT_EQ(r->entidades.at("ARC LCentro"), 2);
            EXPECT_EQ(r->entidades.at("ARC RaioPe"), 1);
        }

        // The tooth section, on one layer.
        gDadosInv.gDesenhoDente = -1;
        std::string erro;
        const std::string arqDente = platform::joinPath(pasta, "dente" + std::to_string(tipo) + ".dxf");
        ASSERT_TRUE(fExportaDxfInv(false, arqDente, erro)) << erro;
        if (const auto r = test::fLeDxfComEzdxf(arqDente)) {
            EXPECT_EQ(r->erro, "");
            EXPECT_EQ(camadas(*r), std::set<std::string>{"Linhas"});
            EXPECT_GT(r->entidades.at("LINE Linhas"), 100);
        }
        gDadosInv.gDesenhoDente = 0;
    }
}

// Kind 6 holds every curve of the figure: seven polylines per flank, each
// starting with a LINE of zero length, and the index grows by 14 per LINE.
TEST_F(Involutometria, FigureCurvesPolylinesAndIndex)
{
    prepara(6);
    sDefineCamadasInv(true);
    DxfSurface dxf;
    for (int k = 0; k < 6; ++k)
        dxf.line(0, 0, 0, 1);  // the six frame entities in place
    ASSERT_EQ(dxf.proximaLinha(), 89);
    float angulo = -1;
    int n = 0;
    sDesenhaInvolutometria("DXF", dxf, angulo, n);
    int linhas = 0, zero = 0;
    std::map<std::string, int> porCamada;
    for (int l = 89; l < n; l += 14) {
        ASSERT_EQ(gLinhasDxf[static_cast<size_t>(l + 1)], "LINE");
        ++linhas;
        const auto& c = gLinhasDxf;
        if (c[l + 7] == c[l + 11] && c[l + 9] == c[l + 13]) {
            ++zero;
            ++porCamada[c[static_cast<size_t>(l + 3)]];
        }
    }
    EXPECT_EQ(n, 89 + 14 * linhas);
    EXPECT_EQ(zero, 14) << "seven polylines per flank";
    for (const char* c : {"EvAcabada", "EvFresada", "EvChanfro", "TrocRaio", "TrocProtub", "EvProtub", "EvParalela"})
        EXPECT_EQ(porCamada[c], 2) << c;
    // The fillet starts on the root circle at the angle of the tip-radius centre.
    EXPECT_NEAR(angulo, std::fabs(gDadosInv.gInvEscala), 1e-3);
}

TEST_F(Involutometria, ScreenFigureEndsOnTheTipAndRoot)
{
    prepara(8);
    test::RecordingSurface tela;
    const VistaInv v = fVistaInvolutometria({});
    ASSERT_TRUE(v.valida);
    sFiguraInvolutometria(tela, v);
    EXPECT_EQ(tela.entries("scale").size(), 1u);
    // The last point of each flank involute lies on the tip circle.
    const double ra = gDadosInv.gDiamCabDesenho / 2.0;
    int naCabeca = 0;
    for (const auto& l : tela.entries("line")) {
        double x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 &&
            std::fabs(std::hypot(x2, y2) - ra) < 2e-3 && std::fabs(std::hypot(x1, y1) - ra) > 1e-2)
            ++naCabeca;
    }
    EXPECT_GE(naCabeca, 2);
    for (const auto& l : tela.log)
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    // A zoom that closes the view stops the drawing.
    ZoomPanInv zp;
    zp.zoom = -(v.direita - v.esquerda) / 2;
    EXPECT_FALSE(fVistaInvolutometria(zp).valida);
    EXPECT_THROW(sFiguraInvolutometria(tela, fVistaInvolutometria(zp)), ErroVistaInv);

    test::RecordingSurface dente;
    sFiguraDente(dente, fVistaDente({}));
    EXPECT_EQ(gDadosInv.gDesenhoDente, -1);
    EXPECT_GT(dente.entries("line").size(), 100u);
}

// A tooth thinner than 0.01 mm at the tip ends in a point: the pointed-tip
// diameter, no tip land and no chamfer.
TEST_F(Involutometria, PointedToothEndsInAPoint)
{
    prepara(2);
    gDadosInv.gAltTotal = 9;  // far too high a hob tooth
    sCalculaPerfilFerr();
    const float daNominal = gDadosInv.gDiamCabDesenho;
    sCalculaPontosNotaveis();
    float a2 = 0, razao = 0;
    int n = 0;
    test::RecordingSurface s;
    sDesenhaDenteInv2("Tela", s, a2, razao, n);
    EXPECT_EQ(gDadosInv.gAmpliacao, 0);
    EXPECT_EQ(razao, 0);
    EXPECT_LT(gDadosInv.gDiamCabDesenho, daNominal);
    sDefineCamadasInv(true);
    gDadosInv.gDesenhoDente = -1;
    gDadosInv.gDiamCabDesenho = daNominal;
    const auto m = fMontaDxfDenteInv();
    ASSERT_GT(m.ultima, 0) << m.erro;
    const std::string arq = platform::joinPath(pasta, "pontudo.dxf");
    if (const auto r = releDxf(arq, m.ultima)) {
        EXPECT_EQ(r->entidades.count("ARC RaioCab"), 0u) << "no tip arc";
        EXPECT_EQ(r->entidades.count("LINE EvChanfro"), 0u) << "no chamfer";
    }
}

// Looking at a pointed tooth changes nothing: the section ends at the point
// while the tip diameter df + 2h, the notable diameters, the next drawing and
// the DXF file stay those of the calculation.
TEST_F(Involutometria, LookingAtAPointedToothChangesNothing)
{
    prepara(2);
    gDadosInv.gAltTotal = 9;  // far too high a hob tooth
    sCalculaPerfilFerr();
    const float da = static_cast<float>(static_cast<double>(gDadosInv.gModuloDesenho) + 2.0 * gDadosInv.gAltTotal);
    ASSERT_EQ(gDadosInv.gDiamCabDesenho, da);
    sCalculaPontosNotaveis();
    const DiametrosNotaveis antes = fDiametrosNotaveis(2);

    test::RecordingSurface primeira, segunda;
    sFiguraDente(primeira, fVistaDente({}));
    EXPECT_EQ(gDadosInv.gDiamCabDesenho, da);
    // The centre line of the drawn tooth ends mn/10 above its point, short of
    // da/2 + mn/10, where the uncorrected tip would take it.
    double topo = 0;
    for (const std::string& e : primeira.entries("line")) {
        double x1, y1, x2, y2;
        if (std::sscanf(e.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && x1 == 0 && x2 == 0)
            topo = y2;
    }
    EXPECT_GT(topo, 0);
    EXPECT_LT(topo, da / 2.0 + gGeo.gModuloNormal / 10.0);

    sFiguraDente(segunda, fVistaDente({}));
    EXPECT_EQ(primeira.log, segunda.log) << "the second look draws the first one's tooth";
    sDefineCamadasInv(true);
    ASSERT_GT(fMontaDxfDenteInv().ultima, 0);
    EXPECT_EQ(gDadosInv.gDiamCabDesenho, da);
    sCalculaPontosNotaveis();
    const DiametrosNotaveis depois = fDiametrosNotaveis(2);
    EXPECT_EQ(depois.cabeca, antes.cabeca);
    EXPECT_EQ(depois.chanfroAcabado, antes.chanfroAcabado);
    EXPECT_EQ(depois.chanfroFresado, antes.chanfroFresado);
    EXPECT_EQ(depois.evolventeFresado, antes.evolventeFresado);
    EXPECT_EQ(depois.evolventeAcabado, antes.evolventeAcabado);
    EXPECT_EQ(depois.pe, antes.pe);
}

// A tip radius cut by the rolling line: the fillet in 50 directions and its
// continuation; every search ends and gives finite radii.
TEST_F(Involutometria, LargeTipRadiusStillEnds)
{
    for (int tipo : {8, 10, 12}) {
        SCOPED_TRACE(tipo);
        prepara(tipo);
        gPerfilRef.gRaioCrista1 = 6;
        sCalculaPerfilFerr();
        ASSERT_GE(static_cast<float>((1 - std::sin(gPerfilRef.gAnguloPressaoFerr)) * gPerfilRef.gRaioCrista1),
                  gDadosInv.gPerfilInvAux2);
        sCalculaPontosNotaveis();
        EXPECT_TRUE(finito(gDadosInv.gRaioFimTrocRaio));
        const auto m = fMontaDxfInvolutometria();
        EXPECT_GT(m.ultima, 0) << m.erro;
    }
    // A chamfer parallel to the flank: the chamfer searches cannot converge
    // and stop at their bound with a radius; nothing hangs.
    prepara(3);
    gPerfilRef.gAngChanfro = gPerfilRef.gAnguloPressaoFerr;
    gPerfilRef.gAltChanfro = gDadosInv.gPerfilInvAux2 + 0.5f;
    sCalculaPontosNotaveis();
    EXPECT_TRUE(finito(gDadosInv.gDesenhoAux1));
    EXPECT_TRUE(finito(gDadosInv.gDesenhoAux2));
}
