// The geometry sheets: the load variants of frmResultGeo, the fills of the
// load-capacity, complete-geometry and gear-train pairs with their icons,
// the crowning row, the epicyclic and analysis sheets, the imaginary plane
// and the dispatch with its project slots. The edits are applied to the
// recording model, so each check reads a control as the window would show it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/math/PairGeometryFixture.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/pair/DespachoGeo.h"
#include "core/pair/IconesEstado.h"
#include "core/pair/Imaginarios.h"
#include "core/pair/ResultGeo.h"
#include "core/pair/ResultGeoModulos.h"
#include "core/state/ProgramState.h"
#include "core/pair/PinhaoCremalheiraHelicoidal.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::results;
using test::kGrau;

namespace {

// The members are built and destroyed per test, nav after env and gone before it. Fills only
// return or collect edits, so a control reads as changed once aplica has run, while
// sClicaResultGeo needs no such call.
struct ResultGeo : ::testing::Test {
    test::TestEnvironment env;
    test::NavigationScope nav;

    // Every icon check compares a full path, so the folder is fixed here; an empty picture then
    // means that no icon was set.
    void SetUp() override { gPastas.gPastaImagens = "/img"; }

    // Applies edits as the window side does and reads a control back.
    void aplica(const workflow::UiEdits& e) { nav.host().apply(e); }
    // Index -1 addresses a control that is not part of an array, such as lblAbaul or imgRecobr.
    test::ControlModel& c(const std::string& ctl, int i, const std::string& w = kFrmResultGeo)
    {
        return nav.ctl(w, ctl, i);
    }
    // Returns the text of the cell, not a number, so the checks also cover the rounding and the
    // mask: 12.3456 has to read "12.346".
    std::string v(int i, const std::string& w = kFrmResultGeo) { return c("lblGeometria", i, w).caption; }
    std::string img(const std::string& ctl, int i = -1) { return c(ctl, i).picture; }
    // Only fills from the global records; it calculates nothing and shows no window. Whatever a
    // test needs in gGeo, gModulo or the setup has to be set before the call.
    void preencheCGC()
    {
        workflow::UiEdits e;
        sPreencheResultGeo(e);
        aplica(e);
    }
};

// A small wheel pair whose values are set by hand (no calculation).
void parManual()
{
    // The values agree with each other: 20 and 40 teeth at mn 4 give reference diameters 80 and
    // 160, a centre distance of (80 + 160) / 2 = 120 and tips of 88 and 168. It also sets gModulo
    // to "cgc", so a test for another module must assign its own afterwards.
    auto& g = gGeo;
    gModulo = "cgc";
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 40;
    g.gModuloNormal = 4;
    g.gAnguloPressao = g.gAnguloPressaoT = static_cast<float>(20 * kGrau);
    g.gDiamRef1 = 80;
    g.gDiamRef2 = 160;
    g.gRaioRef2 = 80;
    // Base diameter 75 by this value. UsableDiameterIcons leans on it: a dNf1 of 75 is not below
    // the base circle, 74 is.
    g.gRaioBase1 = 37.5f;
    g.gRaioBase2 = 75.2f;
    g.gDiamUtilPe1 = 76;
    g.gDiamUtilPe2 = 154;
    // Kept below the usable root diameter 76, so the pair starts without a root warning and a test
    // has to ask for one.
    gDadosDes.gDiamAuxGeracao1 = 75.5f;
    // Chamfer and usable tip diameters are equal, which raises no warning; a chamfer diameter
    // below the usable one does.
    g.gDiamChanfro1 = g.gDiamUtilCab1 = 87;
    g.gDiamChanfro2 = g.gDiamUtilCab2 = 167;
    g.gDiamCabeca1 = 88;
    g.gDiamCabeca2 = 168;
    g.gDistCentros = 120;
    g.gEspessuraCabeca1 = g.gEspessuraCabeca2 = g.gEspCabecaChanfro1 = g.gEspCabecaChanfro2 = 2;
    g.gRecobrimentoPerfil = 1.6f;
}

} // namespace

// ---------------------------------------------------------------- icons
TEST(IconesEstado, FileNamesAndThresholds)
{
    test::TestEnvironment env;
    gPastas.gPastaImagens = "/dados/zvimage";
    EXPECT_EQ(fCaminhoIcone(Icone::Ok), "/dados/zvimage/Ok.png");
    EXPECT_EQ(fCaminhoIcone(Icone::Exclama), "/dados/zvimage/exclama.png");
    EXPECT_EQ(fCaminhoIcone(Icone::Bad), "/dados/zvimage/bad.png");
    // No icon gives an empty path rather than the folder alone, so the picture is cleared.
    EXPECT_EQ(fCaminhoIcone(Icone::Nenhum), "");
    // Tip thickness as shown, normal module 4: the limit 1.1 mm is 27.5 % of it.
    struct Caso {
        const char* texto;
        Icone esperado;
    } casos[] = {{"1.100", Icone::Ok}, {"1.099", Icone::Exclama}, {"0.000", Icone::Exclama}, {"-0.001", Icone::Bad}};
    // The function takes the displayed text, so the icon agrees with the figure beside it. The
    // limit itself passes, zero still only warns, and the bad icon needs a negative value.
    for (const auto& k : casos)
        EXPECT_EQ(fIconeEspessuraCabeca(k.texto, 4), k.esperado) << k.texto;
    // A contact ratio of exactly 1 passes. The flag only softens the icon below that; it
    // corresponds to the rack and pinion, type 6, in ContactRatioIconByPair.
    EXPECT_EQ(fIconeRecobrimento(1.0f, false), Icone::Ok);
    EXPECT_EQ(fIconeRecobrimento(0.999f, false), Icone::Bad);
    EXPECT_EQ(fIconeRecobrimento(0.999f, true), Icone::Exclama);
}

// ---------------------------------------------------------------- the complete-geometry pair
TEST_F(ResultGeo, HelicalPairWithShiftShowsTheCalculatedGeometry)
{
    test::carregaParHelicoidal();
    // The options go in before the calculation and the click. Function 0 makes x1 and x2 inputs,
    // which decides below whether slot 39 may be overwritten.
    gOpcoes.gFuncaoPar = 0;
    // Flank-line option "1" is the one that gives the crowning title and shows gAbaulamento in
    // cell 4.
    gPastas.gSetupCGC[2] = "1";
    // An assertion, not an expectation: every later check compares with results of this
    // calculation and would mean nothing without them.
    ASSERT_EQ(sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida, SaidaGeometria::Completa);
    // Put in after the calculation and before the click, so that the check on slot 39 at the end
    // shows what the click itself does to it.
    gDadosProjeto[39] = "0.3";
    gDadosProjeto[40] = "0.1";
    // Runs the whole dispatch: the fill, the window shown, the number of the result window and the
    // project slots, each of which is checked below.
    sClicaResultGeo();
    const auto& g = gGeo;
    // Formats the expected values with the masks of the sheet, so the strings can be compared
    // exactly without fixing the calculated figures here.
    auto f = [](double x, const char* m) { return num::formatMask(x, m); };
    EXPECT_EQ(v(0), f(g.gDiamRef1, "##0.000"));
    EXPECT_EQ(v(12), f(g.gDiamRef2, "##0.000"));
    EXPECT_EQ(v(1), f(2 * g.gRaioBase1, "##0.000"));
    EXPECT_EQ(v(5), f(g.gDiamCabeca1, "##0.000"));
    EXPECT_EQ(v(17), f(g.gDiamCabeca2, "####0.000"));
    EXPECT_EQ(v(6), f(g.gDimWk1, "##0.000"));
    EXPECT_EQ(v(7), std::to_string(g.gKDentes1));
    EXPECT_EQ(v(8), f(g.gDimMd1, "##0.000"));
    EXPECT_EQ(v(29), f(g.gDiamChanfro1, "####0.000"));
    EXPECT_EQ(v(31), f(g.gDiamUtilCab1, "####0.000"));
    EXPECT_EQ(v(25), f(g.gRecobrimentoPerfil, "0.000"));
    // Total contact ratio: the overlap ratio added to the profile contact ratio before rounding,
    // not the sum of two rounded texts.
    EXPECT_EQ(v(27), f(g.gRecobrimentoHelice + g.gRecobrimentoPerfil, "0.000"));
    EXPECT_EQ(v(24), "0.400") << "x1 + x2";
    EXPECT_EQ(v(28), f(g.gDistCentros, "####0.000"));
    EXPECT_EQ(v(4), f(gDadosTol.gAbaulamento, "##0.000"));
    EXPECT_EQ(c("lblGeomTit", 8).caption, "Abaulamento (Crowning)");
    // Working normal pressure angle: above alpha n for a positive shift sum.
    EXPECT_GT(g.gAnguloPressaoNormalOper, g.gAnguloPressao);
    EXPECT_EQ(v(33), fRadParaGMS(num::generalText(g.gAnguloPressaoNormalOper)));
    // Working pitch diameters from a and the ratio.
    EXPECT_NEAR(gGeo.gDiamPrimitivo1 + gGeo.gDiamPrimitivo2, 2 * g.gDistCentros, 1e-3);
    EXPECT_EQ(v(35), f(gGeo.gDiamPrimitivo1, "##0.000"));
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResultGeo"});
    EXPECT_EQ(gEstado.gJanelaResultado, "4");
    EXPECT_EQ(img("imgRecobr"), "/img/Ok.png");
    // x1 and x2 were entered (pair function 0): the slots keep the input.
    EXPECT_EQ(gDadosProjeto[39], "0.3");
    // The slot holds the value rounded to three decimals as general text, without the fixed zeros
    // of the mask: 123.45678 becomes "123.457" and 0.5 stays "0.5".
    EXPECT_EQ(gDadosProjeto[43], num::generalText(num::roundDecimals(g.gDiamCabeca1, 3)));
}

// Icons 0 and 1 judge the thickness at the tip of each wheel, 2 and 3 the thickness at the
// chamfer. At mn 4 the limit is 1.1, so the four values cover the limit, just under it, zero and a
// negative one.
TEST_F(ResultGeo, TipThicknessIconsAgainstTheModule)
{
    parManual();
    gGeo.gEspessuraCabeca1 = 1.1f;
    gGeo.gEspessuraCabeca2 = 1.0994f;  // shown as 1.099
    gGeo.gEspCabecaChanfro1 = 0;
    gGeo.gEspCabecaChanfro2 = -0.2f;
    preencheCGC();
    EXPECT_EQ(img("ImgEsp", 0), "/img/Ok.png");
    EXPECT_EQ(img("ImgEsp", 1), "/img/exclama.png");
    EXPECT_EQ(img("ImgEsp", 2), "/img/exclama.png");
    EXPECT_EQ(img("ImgEsp", 3), "/img/bad.png");
}

TEST_F(ResultGeo, UsableDiameterIcons)
{
    // The base diameter is 75 throughout. In the second case dNf 75 is under du 75.5 and dNa 86.9
    // under dNk 87, so both warn. In the third, 74 is under du and the base circle alike, and the
    // red X takes precedence.
    struct Caso {
        const char* nome;
        float dNf1, du1, dNa1, dNk1;
        const char* dna2;
        const char* dna0;
    } casos[] = {
        {"all clear", 76, 75.5f, 87, 87, "", ""},
        {"dNf below du", 75, 75.5f, 86.9f, 87, "/img/exclama.png", "/img/exclama.png"},
        {"dNf below db: red X even below du", 74, 75.5f, 87, 87, "/img/bad.png", ""},
    };
    for (const auto& k : casos) {
        // An icon left by the previous case would otherwise pass for a result of this one, above
        // all where no icon is expected.
        nav.host().controls.clear();
        parManual();
        gGeo.gDiamUtilPe1 = k.dNf1;
        gDadosDes.gDiamAuxGeracao1 = k.du1;
        gGeo.gDiamChanfro1 = k.dNa1;
        gGeo.gDiamUtilCab1 = k.dNk1;
        preencheCGC();
        EXPECT_EQ(img("ImgDNA", 2), k.dna2) << k.nome;
        EXPECT_EQ(img("ImgDNA", 0), k.dna0) << k.nome;
    }
}

TEST_F(ResultGeo, ContactRatioIconByPair)
{
    // The same ratio 0.999 is bad for a wheel pair and for train types 2 and 5, but only a warning
    // for type 6, the rack and pinion.
    struct Caso {
        const char* modulo;
        int tipo;
        float ea;
        const char* icone;
    } casos[] = {{"cgc", 0, 1.0f, "/img/Ok.png"},   {"cgc", 0, 0.999f, "/img/bad.png"},
                 {"jdr", 2, 0.999f, "/img/bad.png"}, {"jdr", 5, 0.999f, "/img/bad.png"},
                 {"jdr", 6, 0.999f, "/img/exclama.png"}};
    for (const auto& k : casos) {
        nav.host().controls.clear();
        parManual();
        gModulo = k.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(k.tipo);
        // parManual does not set the virtual tooth numbers. Type 6 takes its pitch diameter from
        // the ratio zn2 / zn1, so zn1 must not be zero when the fill runs.
        gGeo.gNumDentesVirtual1 = gGeo.gNumDentesVirtual2 = 20;
        gGeo.gRecobrimentoPerfil = k.ea;
        preencheCGC();
        EXPECT_EQ(img("imgRecobr"), k.icone) << k.modulo << " " << k.tipo;
    }
}

TEST_F(ResultGeo, PairFunctionRowsAndTitles)
{
    // Cell 28 is the centre distance 120, or with a rack 120 less the reference radius 80 of wheel
    // 2, which is 40. Function 2 shows the shift sum there instead. Function 0 puts that sum in
    // cell 24 and leaves cell 3 empty; the others show x1 and x2 in these two cells.
    struct Caso {
        int funcao;
        bool rack;
        const char* v24;
        const char* v3;
        const char* v28;
        const char* tit7;
        const char* tit31;
        const char* sim12;
    } casos[] = {
        {0, false, "0.400", "", "120.000", "Distância entre centros", "Soma dos fatores de deslocam do perfil", "a"},
        {0, true, "0.400", "", "40.000", "Dist entre o centro da roda à LR da crem.",
         "Soma dos fatores de deslocam do perfil", "a"},
        {1, false, "0.300", "0.100", "120.000", "Distância entre centros", "Fatores de deslocamento do perfil", "a"},
        {1, true, "0.300", "0.100", "40.000", "Dist entre o centro da roda à LR da crem.",
         "Fatores de deslocamento do perfil", "a"},
        {2, false, "0.300", "0.100", "0.400", "Soma dos fatores de deslocam do perfil",
         "Fatores de deslocamento do perfil", "Sc"},
        {3, false, "0.300", "0.100", "120.000", "Distância entre centros", "Fatores de deslocamento do perfil", "a"},
        {7, false, "", "", "", "", "", ""},  // outside 0 to 3: the layout's own
    };
    for (const auto& k : casos) {
        nav.host().controls.clear();
        parManual();
        gOpcoes.gFuncaoPar = static_cast<uint8_t>(k.funcao);
        // Setup entry 7 switches the complete-geometry pair to a rack; entry 2 of the same array
        // is the flank-line option.
        gPastas.gSetupCGC[7] = std::string(k.rack ? "1" : "0");
        gGeo.gDesloc1 = 0.3f;
        gGeo.gDesloc2 = 0.1f;
        gGeo.gSomaDesloc = 0.4f;
        // Titles, symbols and positions come from the layout edits and the values from the fill,
        // so a case needs both. For function 7 neither writes these controls, and they stay empty
        // after the clear.
        aplica(fLayoutResultGeo());
        preencheCGC();
        const std::string caso = std::to_string(k.funcao) + (k.rack ? " rack" : "");
        EXPECT_EQ(v(24), k.v24) << caso;
        EXPECT_EQ(v(3), k.v3) << caso;
        EXPECT_EQ(v(28), k.v28) << caso;
        EXPECT_EQ(c("lblGeomTit", 7).caption, k.tit7) << caso;
        EXPECT_EQ(c("lblGeomTit", 31).caption, k.tit31) << caso;
        EXPECT_EQ(c("Label10", 12).caption, k.sim12) << caso;
    }
    // Option 0: the sum stands centred, its symbol in the Symbol font (Greek sigma chi).
    nav.host().controls.clear();
    gOpcoes.gFuncaoPar = 0;
    aplica(fLayoutResultGeo());
    EXPECT_EQ(c("lblGeometria", 24).left, 4935);
    EXPECT_EQ(c("Label10", 18).fontName, "Symbol");
    EXPECT_EQ(c("Label10", 18).caption, "Sc");
    EXPECT_EQ(c("lblGeometria", 3).left, 5880);
}

// Rack heights are half the difference to the reference diameter 8000: the usable root (7994 -
// 8000) / 2 = -3, the chamfer 3, the usable tip 3.5 and the tip 4. Cells with no meaning for a
// rack show "---".
TEST_F(ResultGeo, RackOfTheCompleteGeometry)
{
    parManual();
    gPastas.gSetupCGC[7] = "1";
    gGeo.gNumDentes2 = 2000;
    gGeo.gDiamRef2 = 8000;
    gGeo.gRaioRef2 = 4000;
    gGeo.gDiamUtilPe2 = 7994;
    // One less than the usable tip diameter 8007, which is what raises the warning icon on the
    // driven side.
    gGeo.gDiamChanfro2 = 8006;
    gGeo.gDiamUtilCab2 = 8007;
    gGeo.gDiamCabeca2 = 8008;
    gPerfilRef.gValorSobremetal = 0.05f;
    preencheCGC();
    EXPECT_EQ(v(12), "0.000");
    EXPECT_EQ(v(13), "---");
    EXPECT_EQ(v(18), "---");
    EXPECT_EQ(v(19), "---");
    EXPECT_EQ(v(14), "-3.000");
    EXPECT_EQ(v(30), "3.000");
    EXPECT_EQ(v(32), "3.500");
    EXPECT_EQ(v(17), "4.000");
    EXPECT_EQ(img("ImgDNA", 1), "/img/exclama.png") << "the check runs for the rack too";
    EXPECT_EQ(v(15), "0.050") << "Spr stays that of a wheel pair";
}

// The rack of a train works on the virtual pair held in the gImagAux fields, not on gDistCentros,
// which still holds 120 from parManual. The distance to the reference line is 4040 - 4000 = 40.
TEST_F(ResultGeo, RackAndPinionOfTheGearTrains)
{
    parManual();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gOpcoes.gFuncaoPar = 0;
    auto& g = gGeo;
    g.gNumDentes2 = 2000;
    g.gDiamRef2 = 8000;
    g.gRaioRef2 = 4000;
    g.gDiamCabeca2 = 8008;
    // With no helix z1 / cos b equals zn1, so the first term of cell 3 vanishes and the cell shows
    // g2 = 30 alone.
    g.gAnguloHelice = 0;
    g.gNumDentesVirtual1 = 20;
    g.gNumDentesVirtual2 = 2000;
    g.gImagAux1 = 4040;
    g.gImagAux2 = 30;
    g.gImagAux6 = 75.8f;
    g.gImagAux7 = 7995;
    g.gDistCentrosCalc = 4040;
    // The two overlap values are each added to the profile contact ratio 1.6, giving two totals
    // side by side: 2.100 and 1.850.
    g.gRecobrimentoAux1 = 0.5f;
    g.gRecobrimentoAux2 = 0.25f;
    aplica(fLayoutResultGeo());
    preencheCGC();
    EXPECT_TRUE(c("cmdImaginario", -1).visible);
    EXPECT_EQ(c("lblGeomTit", 21).caption, "Diâmetro início da evolvente");
    EXPECT_EQ(c("Label10", 12).caption, "aLR");
    EXPECT_EQ(v(26), "0.500");
    EXPECT_EQ(v(52), "0.250");
    EXPECT_EQ(v(27), "2.100");
    EXPECT_EQ(v(53), "1.850");
    EXPECT_EQ(c("lblGeometria", 26).left, 4200);
    EXPECT_EQ(c("lblGeometria", 53).left, 5880);
    EXPECT_EQ(v(24), "");
    EXPECT_EQ(v(3), "30.000") << "(zn1 - z1 / cos b) mn / 2 + g2 with a spur pinion";
    EXPECT_EQ(v(28), "40.000");
    // The fill also writes its result back to the record: 30 - (8008 - 8000) / 2 = 26.
    EXPECT_FLOAT_EQ(g.gImagAux5, 26);
    EXPECT_EQ(v(15), "26.000") << "g2 less the height of the rack tip over its reference line";
    EXPECT_EQ(v(35), "75.800");
    // Height of the involute start relative to the reference line: (7995 - 8000) / 2 = -2.5.
    EXPECT_EQ(v(34), "-2.500");
    // Twice the virtual centre distance over zn2 / zn1 + 1, with 2000 / 20 = 100: 8080 / 101 = 80.
    EXPECT_FLOAT_EQ(gGeo.gDiamPrimitivo1, 2 * 4040.0f / (100 + 1));
}

// ---------------------------------------------------------------- the load-capacity pair
TEST_F(ResultGeo, LoadCapacityPair)
{
    parManual();
    gModulo = "ccc";
    // Entry 19 tells the two load-capacity variants apart: empty is a pair of wheels, "1" a rack,
    // as the next test sets it.
    gPastas.gSetup[19] = "";
    // Flank-line option "3" stands for neither crowning nor relief, so cell 4 reads 0.000 although
    // gAbaulamento holds 0.02.
    gPastas.gSetup[13] = "3";
    gDadosTol.gAbaulamento = 0.02f;
    gResCap.gFlexaoDente = 12.3456f;
    gGeo.gRecobrimentoPerfil = 0.999f;
    gGeo.gDiamChanfro1 = gGeo.gDiamUtilCab1;  // equal: no warning
    aplica(fLayoutResultGeo());
    workflow::UiEdits e;
    sPreencheResultGeoCCC(e);
    aplica(e);
    EXPECT_FALSE(c("lblGeometria", 28).visible) << "a pair of two wheels has no centre-distance row";
    EXPECT_FALSE(c("lblGeomTit", 7).visible);
    EXPECT_EQ(v(24), "12.346");
    EXPECT_EQ(v(3), "---");
    EXPECT_EQ(img("imgRecobr"), "/img/bad.png");
    EXPECT_EQ(img("ImgDNA", 0), "");
    EXPECT_EQ(img("ImgEsp", 0), "") << "no tip-thickness icons in this module";
    EXPECT_EQ(v(4), "0.000");
    EXPECT_EQ(v(16), "0.000");
    EXPECT_EQ(c("lblGeomTit", 8).caption, "Crowning ou End relief");
    // x1 + x2 = 0: the working normal angle is the normal pressure angle.
    EXPECT_NEAR(gGeo.gAnguloPressaoNormalOper, gGeo.gAnguloPressao, 1e-6);
    // The fill works this out itself, since parManual leaves the field alone: 2 x 120 / (40 / 20 +
    // 1) = 80, and 160 for the wheel.
    EXPECT_FLOAT_EQ(gGeo.gDiamPrimitivo1, 80);
    EXPECT_EQ(v(34), "160.000");
}

TEST_F(ResultGeo, LoadCapacityRack)
{
    parManual();
    gModulo = "ccc";
    gPastas.gSetup[19] = "1";
    // Cell 28 becomes the distance from the wheel centre to the reference line, 100 - 80 = 20. The
    // layout shows this row again for a rack, with its own title.
    gGeo.gDistCentros = 100;
    gGeo.gRaioRef2 = 80;
    gGeo.gDiamChanfro2 = 165;  // below dNk2: the driven-wheel warning still runs
    aplica(fLayoutResultGeo());
    workflow::UiEdits e;
    sPreencheResultGeoCCC(e);
    aplica(e);
    EXPECT_EQ(v(28), "20.000");
    EXPECT_EQ(c("lblGeomTit", 7).caption, "Dist entre o centro da roda à LR da crem.");
    EXPECT_EQ(v(12), "0.000");
    EXPECT_EQ(v(13), "---");
    EXPECT_EQ(v(18), "---");
    EXPECT_EQ(v(19), "---");
    EXPECT_EQ(v(14), "-3.000");
    EXPECT_EQ(v(17), "4.000");
    // (165 - 160) / 2: the chamfer diameter set above, measured from the reference line.
    EXPECT_EQ(v(30), "2.500");
    EXPECT_EQ(img("ImgDNA", 1), "/img/exclama.png");
}

// ---------------------------------------------------------------- crowning row
TEST_F(ResultGeo, CrowningRowByTheFlankLineOption)
{
    // The option is matched as exact text: " 1" and "01" are not "1" and fall to the neutral row
    // with the value at zero. Anyone converting it to a number would change these cases.
    struct Caso {
        const char* opcao;
        const char* valor;
        const char* titulo;
        const char* letra;
        const char* fonte;
    } casos[] = {{"1", "0.012", "Abaulamento (Crowning)", "b", "Symbol"},
                 {"2", "0.012", "Alívios (End relief)", "i", "MS Sans Serif"},
                 {"0", "0.000", "Crowning ou End relief", "n", "MS Sans Serif"},
                 {"3", "0.000", "Crowning ou End relief", "n", "MS Sans Serif"},
                 {"", "0.000", "Crowning ou End relief", "n", "MS Sans Serif"},
                 {" 1", "0.000", "Crowning ou End relief", "n", "MS Sans Serif"},
                 {"01", "0.000", "Crowning ou End relief", "n", "MS Sans Serif"}};
    // Stays the same for all cases, so a 0.000 comes from the option and not from an empty
    // tolerance.
    gDadosTol.gAbaulamento = 0.012f;
    for (const auto& k : casos) {
        workflow::UiEdits e;
        sPreencheAbaulamento(e, k.opcao);
        aplica(e);
        EXPECT_EQ(v(4), k.valor) << "'" << k.opcao << "'";
        EXPECT_EQ(v(16), "0.000");
        EXPECT_EQ(c("lblGeomTit", 8).caption, k.titulo);
        EXPECT_EQ(c("lblAbaul", -1).caption, k.letra);
        EXPECT_EQ(c("lblAbaul", -1).fontName, k.fonte);
    }
}

TEST_F(ResultGeo, GearTrainsOtherThanRackAndPinionKeepTheDesignTitles)
{
    gModulo = "jdr";
    // The comma expression sets the train type first and then asks for the layout. An empty edit
    // list means that the titles drawn in the window remain.
    for (int tipo : {0, 1, 2, 3, 4, 5})
        EXPECT_TRUE((gDadosJogo.gTipoTrem = static_cast<uint8_t>(tipo), fLayoutResultGeo().empty())) << tipo;
}

// ---------------------------------------------------------------- gear-train kinds
TEST_F(ResultGeo, GearTrainPairLines)
{
    parManual();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 2;
    gGeo.gNumDentes1 = 17;
    gGeo.gNumDentes2 = 52;
    // Returns the edits and the names of the windows to show without doing either, so the result
    // can be checked before it takes effect.
    PreenchimentoGeo p = fPreencheGeo();
    aplica(p.edits);
    EXPECT_EQ(c("lblOpcSelecionada", 0, "frmJDR2").caption, "17");
    EXPECT_EQ(c("lblOpcSelecionada", 1, "frmJDR2").caption, "52");
    // 52 / 17 = 3.0588, shown with two decimals.
    EXPECT_EQ(c("lblOpcSelecionada", 2, "frmJDR2").caption, "3.06");
    EXPECT_TRUE(c("fraComplem5", -1, "frmJDR2").visible);
    EXPECT_EQ(p.mostrar, std::vector<std::string>{"frmResultGeo"});

    gDadosJogo.gTipoTrem = 5;
    gDadosJogo.gTipoVariador = 7;  // 2x2x3: three groups
    gDadosJogo.gRotuloGrupoVB = "2º VB";
    gDadosJogo.gNumeroPar = 3;
    aplica(fPreencheGeo().edits);
    EXPECT_EQ(c("lblOpcSelecionada", 3, "frmJDR").caption, "2º VB");
    EXPECT_EQ(c("lblOpcSelecionada", 4, "frmJDR").caption, "Par nº 3");

    // For these types the result is entirely empty: no edit is made and no window is asked for.
    for (int tipo : {0, 1, 3}) {
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(tipo);
        PreenchimentoGeo q = fPreencheGeo();
        EXPECT_TRUE(q.edits.empty() && q.mostrar.empty()) << tipo;
    }
}

TEST_F(ResultGeo, EpicyclicTrain)
{
    parManual();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 4;
    gGeo.gNumDentes1 = 20;
    gGeo.gNumDentes2 = 31;
    // Negative on purpose: the sheet shows the ring's measurements without their sign.
    gGeo.gDimWk3 = -50.5f;
    gGeo.gDimMd3 = -120.25f;
    gDadosTol.gAbaulamento = 0.015f;
    // The ring's tooth number may be held with either sign. The ratios use its magnitude: 82 / 31
    // = 2.645161 and 1 + 82 / 20 = 5.1.
    for (int16_t zH : {int16_t(-82), int16_t(82)}) {
        nav.host().controls.clear();
        // Forgets the windows shown in the first pass; the exact comparison with a single name
        // would fail in the second one otherwise.
        nav.clear();
        gGeo.gNumDentesAnel = zH;
        gPastas.gSetupJDR[0] = "2";
        sClicaResultGeo();
        EXPECT_EQ(c("lblOpcSelecionada", 9, "frmJDR4").caption, "2.645161") << zH;
        EXPECT_EQ(c("lblOpcSelecionada", 10, "frmJDR4").caption, "5.100000") << zH;
        EXPECT_EQ(gEstado.gJanelaResultado, "9");
        EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResGeoPlan"});
    }
    EXPECT_EQ(c("lblOpcSelecionada", 2, "frmJDR4").caption, "82");
    EXPECT_EQ(v(20, kFrmResGeoPlan), "50.500") << "the ring's span held negative";
    EXPECT_EQ(v(22, kFrmResGeoPlan), "120.250");
    EXPECT_EQ(v(47, kFrmResGeoPlan), "0.015");
    EXPECT_EQ(v(24, kFrmResGeoPlan), "---");
    EXPECT_EQ(v(3, kFrmResGeoPlan), "---");
    EXPECT_EQ(c("lblGeomTit", 31, kFrmResGeoPlan).caption, "Alívios (End relief)");
    // The same sheet is filled again over the relief of option "2", so value and title both have
    // to be rewritten, not just left out.
    for (const char* opcao : {"0", "3"}) {
        workflow::UiEdits e;
        gPastas.gSetupJDR[0] = opcao;
        sPreencheResGeoPlan(e);
        aplica(e);
        EXPECT_EQ(v(47, kFrmResGeoPlan), "0.000") << opcao;
        EXPECT_EQ(c("lblGeomTit", 31, kFrmResGeoPlan).caption, "Crowning ou End relief");
    }
}

// ---------------------------------------------------------------- geometric analysis
TEST_F(ResultGeo, AnalysisOfOneWheelAndOfBoth)
{
    parManual();
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 0;
    // The chosen option: spur, 20°, standard thickness; root 70 / 150 and a
    // tool tip radius of 1.52 mm (0.38 mn) for the profile generation.
    gGeo.gAnguloHeliceAGM = 0;
    gGeo.gValorOpcaoAGM = gGeo.gAnguloPressao;
    // The standard thickness is half the pitch, pi x 4 / 2 = 6.2831855.
    gGeo.gEspessura1 = gGeo.gEspessura2 = 6.2831855f;
    gGeo.gDiamPe1 = 70;
    gGeo.gDiamPe2 = 150;
    // Must not come through: cell 7 has to show the freshly generated 75.783, not this leftover.
    gDadosDes.gDiamAuxGeracao1 = 75.25f;  // left by an earlier calculation
    // Wheel 1 holds its angle in degrees, wheel 2 in radians. Both cells have to read 45°00'00",
    // so the two conversions must not be unified.
    gGeo.gAngCabeca1 = 45;
    gGeo.gAngCabeca2 = static_cast<float>(45 * 3.141592654 / 180);
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 1.52f;
    gPastas.gSetupAGM[2] = "2";
    gDadosTol.gAbaulamento = 0.01f;
    aplica(fPreencheGeo().edits);
    const std::string w = kFrmResultGeoAGM;
    // One wheel: where the generated involute begins, from the profile
    // generation run for its numbers only (no file written).
    EXPECT_EQ(v(7, w), "75.783") << "one wheel: where the generated involute begins";
    EXPECT_FALSE(platform::fileExists(platform::joinPath(gPastas.gPastaSetup, "zvfrome.dat")));
    // The calculation-only flag has to be back at 0 after the fill; left set, it would still be in
    // force for the next profile generation.
    EXPECT_EQ(gEstado.gPerfilSoCalculo, 0);
    EXPECT_EQ(v(12, w), "---");
    EXPECT_EQ(v(25, w), "---");
    EXPECT_EQ(v(34, w), "\\ ---");
    EXPECT_EQ(v(3, w), "---");
    EXPECT_EQ(v(32, w), "\\ 1.520");
    EXPECT_EQ(v(24, w), "0.010");
    EXPECT_EQ(c("lblAbaul", -1, w).caption, "i");
    // With both wheels the usable root diameters come from the record, 76 and 154, instead of a
    // generated profile. The controls are not cleared, so the "---" of the first fill has to be
    // overwritten.
    gOpcoes.gOpcaoAGM = 1;
    aplica(fPreencheGeo().edits);
    EXPECT_EQ(v(7, w), "76.000");
    EXPECT_EQ(v(19, w), "154.000");
    EXPECT_EQ(v(3, w), "0.000");
    EXPECT_EQ(v(30, w), v(31, w)) << "45 degrees held in degrees and in radians";
    EXPECT_EQ(v(30, w), "45°00'00\"");
    EXPECT_EQ(c("lblGeomTit", 31, w).caption, "Alívios (End relief)");
    EXPECT_EQ(gEstado.gPerfilSoCalculo, 0);
}

// ---------------------------------------------------------------- dispatch and project slots
TEST_F(ResultGeo, SlotsTextAndTheSlotsLeftAlone)
{
    parManual();
    gOpcoes.gFuncaoPar = 3;  // the meshing proposal: x, a and the sum chosen by the user
    gGeo.gDiamCabeca1 = 123.45678f;
    gGeo.gKDentes1 = 3;
    // Differs from the text in slot 169, so an unwanted write to that slot would show. Slots 39
    // and 53 are set up in the same way against gDesloc1 and the usable tip diameter 87.
    gGeo.gEspessura1 = 0.5f;
    gDadosProjeto[45] = "da2";
    gDadosProjeto[53] = "87.05";
    gDadosProjeto[39] = "0.2567";
    gDadosProjeto[169] = "6.4321";
    sGravaGeometriaProjeto();
    EXPECT_EQ(gDadosProjeto[43], "123.457");
    EXPECT_EQ(gDadosProjeto[44], "") << "da1 is the tooth-height factor dialog's";
    EXPECT_EQ(gDadosProjeto[45], "da2");
    // The number of teeth spanned goes into two slots, 102 and 144; a change to one has to be made
    // to the other as well.
    EXPECT_EQ(gDadosProjeto[102], "3");
    EXPECT_EQ(gDadosProjeto[144], "3");
    EXPECT_EQ(gDadosProjeto[169], "6.4321") << "sn1 is entered in cgc";
    EXPECT_EQ(gDadosProjeto[53], "87.05") << "the usable tip diameter is entered in cgc";
    EXPECT_EQ(gDadosProjeto[39], "0.2567");

    // With the sum given, x1 is calculated, so the same slot that was left alone above is now
    // overwritten.
    gOpcoes.gFuncaoPar = 1;
    gGeo.gDesloc1 = 0.5f;
    sGravaGeometriaProjeto();
    EXPECT_EQ(gDadosProjeto[39], "0.5") << "a result when the sum is given";
}

TEST_F(ResultGeo, AnalysisKeepsItsMeasurements)
{
    parManual();
    gModulo = "agm";
    gOpcoes.gOpcaoAGM = 1;
    // Marker text in slots that an analysis must not touch. The complete-geometry module does
    // write several of them, among them 64, 102 and 144, so the choice depends on the module.
    for (int s : {64, 85, 102, 111, 144, 200, 325, 326})
        gDadosProjeto[s] = "medido";
    gGeo.gDesloc1 = 0.25f;
    sClicaResultGeo();
    for (int s : {64, 85, 102, 111, 144, 200, 325, 326})
        EXPECT_EQ(gDadosProjeto[s], "medido") << s;
    EXPECT_EQ(gDadosProjeto[39], "0.25");
    EXPECT_EQ(nav.shown(), std::vector<std::string>{"frmResultGeoAGM"});
}

// The click still sets the window number to "4" and unloads the result windows that are loaded, in
// their order, but shows nothing and writes no slot. The old number "2" and the text in slot 44
// make both halves visible.
TEST_F(ResultGeo, ModuleWithoutGeometryResult)
{
    parManual();
    gModulo = "tol";
    gEstado.gJanelaResultado.assign(1, '2');
    gDadosProjeto[44] = "x";
    nav.windows().loaded = {"frmResultGeo", "frmResultTol"};
    sClicaResultGeo();
    EXPECT_EQ(gEstado.gJanelaResultado, "4");
    EXPECT_TRUE(nav.shown().empty());
    EXPECT_EQ(nav.windows().entries("unload"),
              (std::vector<std::string>{"unload frmResultGeo", "unload frmResultTol"}));
    EXPECT_EQ(gDadosProjeto[44], "x");
}

// ---------------------------------------------------------------- imaginary plane
TEST_F(ResultGeo, ImaginaryPlaneOfPinionAndRack)
{
    test::carregaPinhaoCremalheiraHelicoidal();
    auto& g = gGeo;
    // Reference radius of the rack wheel: 2000 teeth at mn 2 give 2000 mm, divided by the cosine
    // of the helix angle.
    g.gRaioRef2 = 2000 / std::cos(g.gAnguloHelice);
    // A copy, not a reference: g refers to the live record, and comparing it with itself would
    // prove nothing.
    const GeometriaPar antes = g;
    aplica(fPreencheImaginarios());
    // The window only shows: the records stay as the calculation left them.
    EXPECT_EQ(g.gDiamCabeca2, antes.gDiamCabeca2);
    EXPECT_EQ(g.gNumDentesVirtual1, antes.gNumDentesVirtual1);
    const std::string w = kFrmImaginarios;
    auto d = [&](int i) { return c("lblDiametros", i, w).caption; };
    EXPECT_EQ(d(17), "24.103") << "20 / cos^3 20 deg";
    EXPECT_EQ(d(18), "---");
    EXPECT_EQ(d(8), "0.000");
    EXPECT_EQ(d(10), "---");
    EXPECT_EQ(d(22), "---");
    EXPECT_EQ(d(23), "---");
    EXPECT_EQ(d(0), "48.206") << "mn zn1, 2 x 24.103";
    // Goes over all 24 labels, since the rack's undefined quantities have to end as "---" or a
    // number and never as the text of a NaN.
    for (int i = 0; i <= 23; ++i)
        EXPECT_EQ(d(i).find("nan"), std::string::npos) << i;

    // Spur: the virtual pinion is the real one and "aim" equals aLR.
    g.gAnguloHelice = g.gAnguloHelice2 = 0;
    aplica(fPreencheImaginarios());
    EXPECT_EQ(d(17), "20.000");
    EXPECT_EQ(d(16), "34.000");
}

// A rack with straight teeth under the helical pinion (axes crossed): the
// calculation's virtual pair takes the rack wheel with the pinion's helix
// angle (zn2 = 2000 / cos^3 20 = 2410.308), the window's quantities with the
// rack's own (zn2 = 2000). The rack's pitch line is still a few tenths over
// its reference line, not the 411 mm between the two virtual wheels.
TEST_F(ResultGeo, ImaginaryPlaneOfAStraightRack)
{
    test::carregaPinhaoCremalheiraHelicoidal();
    auto& g = gGeo;
    g.gAnguloHelice2 = 0;
    // No cosine here: with straight rack teeth the reference radius is 2 x 2000 / 2 = 2000.
    g.gRaioRef2 = 2000;
    g.gEspessura1 = 3.869533f;  // x1 0.5: mn (pi/2 + 2 x1 tan 20)
    // The virtual pair as the calculation leaves it, worked out by hand:
    // zn1 = 24.103080, zn2 = 2410.308023; inv awn = inv 20 + 0.36397 / 2434.411;
    // aI = 2435.409560, dw1 = 2 aI / (zn2/zn1 + 1) = 48.225932, dw2 = dw1 zn2/zn1.
    g.gNumDentesVirtual1 = 24.103080f;
    g.gNumDentesVirtual2 = 2410.308023f;
    g.gImagAux1 = 2435.409560f;
    g.gDiamPrimitivo1 = 48.225932f;
    g.gDiamPrimitivo2 = 4822.593187f;
    aplica(fPreencheImaginarios());
    auto d = [&](int i) { return c("lblDiametros", i, kFrmImaginarios).caption; };
    EXPECT_EQ(d(1), "48.226");
    // dw2/2 - dn2/2 = 4822.593187/2 - 2410.308023 = 0.988571 (x1 mn = 1 for a
    // true rack), shown in single precision.
    EXPECT_NEAR(std::stod(d(9)), 0.988571, 0.0015) << d(9);
    EXPECT_EQ(d(11), "2.000") << "the tip over the reference line, mn (x2 + ka2)";
}

// Mend: a value that is not finite is never written into a project slot (a
// later Save would write "NaN" and Open read it back as 0).
TEST(DespachoGeo, ValuesThatAreNotFiniteLeaveTheirSlotsEmpty)
{
    test::TestEnvironment env;
    gModulo = std::string("cgc");
    gOpcoes.gFuncaoPar = 0;
    const float nan = std::nanf("");
    // A NaN and infinities of both signs are used, so a test for NaN alone would not be enough to
    // pass.
    gGeo.gDistCentros = nan;
    gGeo.gDimMd1 = nan;
    gGeo.gDimWk1 = HUGE_VALF;
    gPerfilRef.gValorSobremetal = -HUGE_VALF;
    // Filled beforehand, so that an empty slot proves it was cleared; a slot merely skipped would
    // keep the "1".
    for (int slot : {64, 111, 200, 314})
        gDadosProjeto[slot] = std::string("1");
    sGravaGeometriaProjeto();
    for (int slot : {64, 111, 200, 314})
        EXPECT_EQ(gDadosProjeto[slot], "") << slot;
}
