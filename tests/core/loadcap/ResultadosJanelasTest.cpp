// The result windows of the load capacity: the rows their tabs build.
#include <gtest/gtest.h>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/ResultCS.h"
#include "core/loadcap/ResultCap.h"
#include "core/loadcap/ResultDin.h"
#include "core/loadcap/ResultFI.h"
#include "core/loadcap/SelecaoResultados.h"
#include "core/state/ProgramState.h"
#include "core/loadcap/ParExemplo.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::loadcap;
using results::Icone;

namespace {

// Drives the result windows by putting values into the global state, building each window's rows
// and applying them to a recording host, whose captions, pictures and visibility are then
// compared. Small helpers that choose icons, arrows and rounded texts are also called directly at
// the edges of their ranges. Two of the tests go through the result tab instead, so that the
// calculation itself fills the state first. The state has to be complete before a fill is applied,
// because a later change shows only after the next apply. Display rounding must stay in the
// windows and never reach the stored results.
std::string iconeResultadosJanelas(Icone i) { return results::fCaminhoIcone(i); }

} // namespace

// Both icon helpers take the row index first, because the row decides which limits apply: row 0 is
// judged against the SF band, rows 2 and 3 against the SH band.
TEST(ResultCS, StatusOfSafetyFactorsAndLives)
{
    test::TestEnvironment env;
    test::defineSetupPadrao();  // SF 1.40 .. 1.80, SH 1.00 .. 1.20
    gEntCap.gVidaRequerida = 20000;
    // Both ends of a band belong to it: 1.40 and 1.80 are Ok, 1.39 is Bad and 1.81 gets the
    // exclamation mark. A factor of 0 means no value and gives no icon, not Bad.
    struct {
        int linha;
        float fator;
        Icone esperado;
    } seg[] = {{0, 1.40f, Icone::Ok},      {0, 1.80f, Icone::Ok},      {0, 1.81f, Icone::Exclama},
               {0, 1.39f, Icone::Bad},     {2, 1.00f, Icone::Ok},      {3, 0.0f, Icone::Nenhum},
               {3, 1.21f, Icone::Exclama}, {2, 0.99f, Icone::Bad}};
    for (const auto& k : seg)
        EXPECT_EQ(fIconeSeguranca(k.linha, k.fator), k.esperado) << k.linha << " " << k.fator;
    // Lives are judged against the required 20000, which itself is enough: 19999 is Bad and 20000
    // with factor 1.0 is Ok. The factor matters too, since the same 20000 on row 2 with 0.95 gives
    // the infinity icon. A life of 0 gives no icon.
    struct {
        int linha;
        double vida, fator;
        Icone esperado;
    } vidas[] = {{0, 19999, 0.9, Icone::Bad},      {0, 999999, 1.2, Icone::Infinito}, {2, 5000 + 15000, 0.95, Icone::Infinito},
                 {2, 20000, 1.0, Icone::Ok},       {3, 0, 1.0, Icone::Nenhum}};
    for (const auto& k : vidas)
        EXPECT_EQ(fIconeVida(k.linha, k.vida, k.fator), k.esperado) << k.linha << " " << k.vida;
}

TEST(ResultCS, CellsOfBothWheelsAndPreviousCalculation)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    test::defineSetupPadrao();
    auto& r = gResCap;
    gEntCap.gMaterial = {7, 12};  // wheel 2 admits no pitting
    gEntCap.gVidaRequerida = 1000;
    // Safety factors are capped for display: 120 shows as 99.990 in the current column and as
    // 99.99 in the previous one, which has one decimal fewer.
    r.gSegFlexao1 = 120;
    r.gSegPressao1 = 1.1f;
    // Zero still shows as 0.000 but takes its icon away, and with it the life icon of the same
    // row, although that row's life below is 3000.
    r.gSegPressaoPit1 = 0;
    r.gSegFlexao2 = 1.5f;
    r.gSegPressaoPit2 = 1.3f;
    r.gVidaFlexao = {999999, 0.4};
    // A life of exactly 1 already reads "< 1", just as 0.4 does. Elements 0 and 2 feed rows 2 and
    // 3 of the driving wheel.
    r.gVidaPressao = {1, 5000, 3000, 4000};
    r.gFatoresInfluencia[35] = 0.9f;
    r.gYdeltaYR1 = 0.9f;  // equal: static
    r.gYdeltaYR2 = 0.8f;
    r.gSegFlexao1Ant = 120;
    // The zeros leave their previous cells blank, 250.4 shows as 250, and 17 is hidden behind "-"
    // because wheel 2 admits no pitting.
    r.gVidaPressaoAnt = {0, 0, 250.4, 17};
    nav.host().apply(fPreencheResultCS());
    auto cap = [&](const char* c, int i) { return nav.ctl(kFrmResultCS, c, i).caption; };
    auto pic = [&](const char* c, int i) { return nav.ctl(kFrmResultCS, c, i).picture; };
    EXPECT_EQ(cap("lblCSEntAtu", 0), "99.990");
    EXPECT_EQ(cap("lblCSEntAnt", 0), "99.99");
    EXPECT_EQ(cap("lblCSEntAtu", 3), "0.000");
    EXPECT_EQ(pic("imaCSEntAtu", 3), "");
    EXPECT_EQ(pic("imaVUEntAtu", 3), "");  // no SH with pitting: no life icon either
    EXPECT_EQ(cap("lblCSSaiAtu", 3), "-");
    // 1.3 is above the SH maximum of 1.20, hence the exclamation mark even though the caption is
    // only a dash.
    EXPECT_EQ(pic("imaCSSaiAtu", 3), iconeResultadosJanelas(Icone::Exclama));  // the icon follows the value
    EXPECT_EQ(cap("lblVUSaiAtu", 3), "-");
    EXPECT_EQ(cap("lblVUSaiAnt", 3), "-");
    EXPECT_EQ(cap("lblVUEntAnt", 3), "250");
    EXPECT_EQ(cap("lblVUEntAnt", 0), "");  // no previous value
    EXPECT_FALSE(nav.ctl(kFrmResultCS, "lblTituloPressaoCP").enabled);
    EXPECT_FALSE(nav.ctl(kFrmResultCS, "lblTituloVidaUtilCP").enabled);
    EXPECT_EQ(cap("lblVUEntAtu", 0), "999999");
    EXPECT_EQ(pic("imaVUEntAtu", 0), iconeResultadosJanelas(Icone::Infinito));
    EXPECT_EQ(cap("lblVUEntAtu", 2), "< 1");
    EXPECT_EQ(cap("lblVUSaiAtu", 0), "< 1");
    EXPECT_EQ(pic("imaFadExt", 0), iconeResultadosJanelas(Icone::Estatico));
    EXPECT_EQ(pic("imaFadExt", 2), iconeResultadosJanelas(Icone::Estatico));
    EXPECT_EQ(pic("imaFadExt", 1), iconeResultadosJanelas(Icone::Estatico));  // 0.8 >= element 36 (0)
    // Element 36 is still 0, so a negative value is needed to fall below it and turn the picture
    // from static to fatigue.
    r.gYdeltaYR2 = -1;
    nav.host().apply(fPreencheResultCS());
    EXPECT_EQ(pic("imaFadExt", 3), iconeResultadosJanelas(Icone::Fadiga));
    gPastas.gSetup[19] = "1";
    EXPECT_EQ(fLegendaResultCS(), " Resultados - Coef de seg e Vidas úteis - Cremalheira = roda com 2000 dentes");
}

TEST(ResultFI, TextsAndChangeArrows)
{
    // The value is rounded before its form is chosen: 99.9996 becomes 100 and takes the
    // one-decimal form of 189.812, while 99.9994 stays below 100 and keeps three decimals.
    EXPECT_EQ(fTextoFator(189.812), "189.8");
    EXPECT_EQ(fTextoFator(99.9996), "100.0");
    EXPECT_EQ(fTextoFator(99.9994), "99.999");
    // The arrow points from the second argument to the third, and the row decides the colour: a
    // rise is red on rows 0 and 15 but green on row 9.
    EXPECT_EQ(fSetaAlteracao(0, 1.100, 1.150), Icone::CimaVermelha);
    EXPECT_EQ(fSetaAlteracao(9, 1.100, 1.150), Icone::CimaVerde);
    EXPECT_EQ(fSetaAlteracao(9, 1.150, 1.100), Icone::BaixoVermelha);
    EXPECT_EQ(fSetaAlteracao(15, 0.9, 1.0), Icone::CimaVermelha);
    // A change from 1.0004 to 1.0 vanishes at the three decimals shown and gives no arrow; 1.002
    // to 1.0 remains visible and does.
    EXPECT_EQ(fSetaAlteracao(0, 1.0004, 1.0), Icone::Nenhum);
    EXPECT_EQ(fSetaAlteracao(0, 1.002, 1.0), Icone::BaixoVerde);
}

// The input dialogs of the load capacity are not on this branch: the tests
// below put the helical steel pair's inputs into the state directly.
TEST(ResultFI, TabRunsTheCalculationAndShowsRoundedCopies)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    sClicaAbaResultado(AbaResultado::FI);
    EXPECT_EQ(gEstado.gJanelaResultado, "1");
    EXPECT_EQ(nav.shown(), std::vector<std::string>{kFrmResultFI});
    // This has to be a copy, not a reference: it is compared with the state again after the second
    // click.
    const auto f = gResCap.gFatoresInfluencia;
    // The life-factor rows show the life factors of the required life
    // (elements 37..42) without writing them over 16, 17 and 31..34; the
    // window rounds nothing in the state.
    const std::pair<int, int> linhas[] = {{15, 37}, {16, 38}, {30, 39}, {31, 40}, {32, 41}, {33, 42}, {14, 15}};
    // An ordinary row shows the element one above its index, as 14 shows 15 and 0 shows 1. The six
    // life-factor rows leave that pattern, so row 15 reads element 37 and not 16.
    for (auto [linha, elemento] : linhas) {
        EXPECT_EQ(fElementoLinhaFI(linha), elemento) << linha;
        EXPECT_EQ(nav.ctl(kFrmResultFI, "lblAtual", linha).caption, fTextoFator(f[static_cast<size_t>(elemento)]))
            << linha;
    }
    EXPECT_NE(f[16], f[37]) << "the calculation's own life factor stays";
    EXPECT_EQ(nav.ctl(kFrmResultFI, "lblAtual", 0).caption, fTextoFator(f[1]));
    // The first run has no earlier results, so the previous column is blank.
    EXPECT_EQ(nav.ctl(kFrmResultFI, "lblAnterior", 0).caption, "");
    sClicaAbaResultado(AbaResultado::FI);
    // Exact equality of all elements: had the first display written its rounded values back, or
    // had a run changed its own inputs, the second run would differ.
    EXPECT_EQ(gResCap.gFatoresInfluencia, f);
    // A failed calculation shows its message and no window.
    gEntCap.gPotenciaDeterminante = 0;
    // Without this the window opened by the earlier clicks would still be on record and the check
    // for no window would fail.
    nav.clear();
    sClicaAbaResultado(AbaResultado::FI);
    EXPECT_TRUE(nav.shown().empty());
    // The count covers the whole test, so it also shows that the two successful clicks raised no
    // message.
    EXPECT_EQ(env.messages->shown.size(), 1u);
}

// The calculation run again with nothing changed, after the required-life
// step kept its results: every row's previous value is its current one, the
// life-factor rows included, and no row is marked as changed.
TEST(ResultFI, AnUnchangedRerunShowsEveryRowUnchanged)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    sClicaAbaResultado(AbaResultado::FI);
    dialogs::sGuardaResultadosAnteriores();  // what the required-life step does when it opens
    nav.clear();
    sClicaAbaResultado(AbaResultado::FI);
    // The range takes in rows 15, 16 and 30 to 33, whose values come from elements 37 to 42. Their
    // previous values must come from the same elements, or these rows would be marked as changed.
    for (int linha = 0; linha < 34; ++linha) {
        EXPECT_EQ(nav.ctl(kFrmResultFI, "lblAnterior", linha).caption,
                  nav.ctl(kFrmResultFI, "lblAtual", linha).caption)
            << linha;
        EXPECT_EQ(nav.ctl(kFrmResultFI, "imaAlterado", linha).picture, iconeResultadosJanelas(Icone::Nenhum)) << linha;
    }
}

TEST(ResultDin, ResonanceFlowAndRack)
{
    // The resonance band runs from the second argument to 1.15 with both ends included. Above it,
    // 1.16 gets the milder resonance mark; below it, 0.84 is Ok.
    EXPECT_EQ(fIconeRessonancia(0.85f, 0.85f), Icone::ExclamaVermelho);
    EXPECT_EQ(fIconeRessonancia(1.15f, 0.85f), Icone::ExclamaVermelho);
    EXPECT_EQ(fIconeRessonancia(1.16f, 0.85f), Icone::ExclamaRessonancia);
    EXPECT_EQ(fIconeRessonancia(0.84f, 0.85f), Icone::Ok);
    // The rounding gets coarser as the flow grows: 0.456 keeps two decimals, 5.47 one, and larger
    // flows none. Halves go to the even neighbour, so 9.5 gives 10 but 12.5 gives 12.
    const struct {
        float v, r;
    } vazoes[] = {{0.456f, 0.46f}, {5.47f, 5.5f}, {9, 9}, {9.5f, 10}, {12.5f, 12}, {12.6f, 13}};
    for (const auto& k : vazoes)
        EXPECT_FLOAT_EQ(fVazaoArredondada(k.v), k.r) << k.v;

    test::TestEnvironment env;
    test::NavigationScope nav;
    gPastas.gSetup[19] = "1";
    // The rack has a travel per pinion turn in place of a speed: pi * 40 = 125.664 mm. Its
    // resonance speed is therefore a dash, and its icon is blank.
    gGeo.gDiamPrimitivo1 = 40;
    gGeo.gRackInclinado = 0;
    gEntCap.gTipoLubrificacao = 2;
    gResCap.gVazaoOleo = 5.47f;
    nav.host().apply(fPreencheResultDin());
    nav.host().apply(fLayoutResultDin());
    auto cap = [&](const char* c, int i = -1) { return nav.ctl(kFrmResultDin, c, i).caption; };
    EXPECT_EQ(cap("lblRotMaior2"), "125.664 / volta");
    EXPECT_EQ(cap("lblRotResson2"), "-");
    EXPECT_EQ(nav.ctl(kFrmResultDin, "imaN2").picture, "");
    EXPECT_EQ(cap("lblDinamicaTit", 2), "Rot no maior torque (rpm) \\ Deslocam (mm)");
    EXPECT_EQ(cap("lblQuantMin"), "5.50");
    EXPECT_FLOAT_EQ(gResCap.gVazaoOleo, 5.47f);  // the window shows a rounded copy
    EXPECT_EQ(cap("lblLubrifTit", 2), "Vazão aproximada (litros/min)");
    gGeo.gRackInclinado = -1;
    // The angle is stored in radians. At 60 degrees the cosine is 0.5, and the travel drops from
    // 125.664 to 62.832.
    gGeo.gAnguloHelice = static_cast<float>(60 * test::kGrau);
    nav.host().apply(fPreencheResultDin());
    EXPECT_EQ(cap("lblRotMaior2"), "62.832 / volta");
}

TEST(ResultCap, CellsMarksAndUnits)
{
    test::TestEnvironment env;
    test::NavigationScope nav;
    gPastas.gSetup[19] = "0";
    auto& r = gResCap;
    // One cv is about 0.7355 kW, so with the cv flag set 73.5497 kW shows as 100.00.
    gEntCap.gPotenciaDeterminante = 73.5497f;
    gEntCap.gPotenciaEmCv = 1;
    r.gPotenciaAdm = {73.5497f, 80};
    // The first admissible power equals the actual one and must still count as Ok; only exceeding
    // the limit is Bad, as with the torque of 6 against 5 on wheel 2.
    r.gTorque1 = 99999.99f;
    r.gTorqueAdm = {99999.99f, 5};
    r.gTorque2 = 6;
    // The flag counts as set at -1. It makes the driving wheel's mark visible, while wheel 2's
    // flag is not set here and its mark stays hidden.
    r.gTorqueNaoAtingido1 = -1;
    nav.host().apply(fPreencheResultCap());
    auto cap = [&](const char* c) { return nav.ctl(kFrmResultCap, c).caption; };
    auto pic = [&](const char* c) { return nav.ctl(kFrmResultCap, c).picture; };
    EXPECT_EQ(cap("lblEntRegPotF"), "100.00");
    EXPECT_EQ(pic("imaPotFE"), iconeResultadosJanelas(Icone::Ok));   // equal: ok
    EXPECT_EQ(pic("imaTorFS"), iconeResultadosJanelas(Icone::Bad));  // 6 > 5
    EXPECT_TRUE(nav.ctl(kFrmResultCap, "ImaTorFEMaior").visible);
    EXPECT_FALSE(nav.ctl(kFrmResultCap, "ImaTorFSMaior").visible);
    r.gTorque1 = 100000;
    nav.host().apply(fPreencheResultCap());
    EXPECT_EQ(cap("lblEntRegTenF"), "0");
    // Pinion and rack.
    gPastas.gSetup[19] = "1";
    // Captions and pictures of the two-wheel case would otherwise remain on record and hide
    // whether the rack case sets its own cells.
    nav.host().controls.clear();
    nav.host().apply(fPreencheResultCap());
    EXPECT_EQ(cap("lblSaiRegTorF"), "-");
    EXPECT_EQ(cap("lblSaiAdmTorPc"), "");
    EXPECT_EQ(cap("lblSaiAdmPotP"), "");
    EXPECT_EQ(pic("imaTorFS"), "");
    EXPECT_FALSE(nav.ctl(kFrmResultCap, "ImaPotHsSMaior").visible);
    EXPECT_TRUE(nav.ctl(kFrmResultCap, "ImaPotFSMaior").visible == (r.gTorqueNaoAtingido2 == -1));
    // The rack loses its torque and pitting values, but its admissible root power is still shown.
    EXPECT_NE(cap("lblSaiAdmPotF"), "");
    nav.host().apply(fLayoutResultCap());
    EXPECT_EQ(nav.ctl(kFrmResultCap, "lblCapacTit", 9).caption, "Potência (cv)");
}

TEST(ResultCap, ExtensionOfTheAbscissae)
{
    test::TestEnvironment env;
    // The extension runs from 1 to 7 and the factor falls as it rises, from 578 to 8, so the
    // expected value sits at eag - 1.
    const int esperado[] = {578, 412, 275, 168, 89, 36, 8};
    for (int eag = 1; eag <= 7; ++eag) {
        gEntCap.gExtensaoVida = static_cast<uint8_t>(eag);
        EXPECT_TRUE(sAplicaFatorExtensao().ok) << eag;
        EXPECT_EQ(gEntCap.gFatorExtensao, esperado[eag - 1]) << eag;
    }
    // An EAG no scroll bar gives (8 - EAG below 0: its power is no number) is
    // the calculation's failure, said by name, with the factor left as it was.
    for (int eag : {8, 9, 40, 255}) {
        gEntCap.gExtensaoVida = static_cast<uint8_t>(eag);
        // 36 is the valid factor of extension 6. Set beforehand, it shows that a refused extension
        // leaves the factor alone.
        gEntCap.gFatorExtensao = 36;
        const CapacityStatus s = sAplicaFatorExtensao();
        EXPECT_FALSE(s.ok) << eag;
        EXPECT_EQ(s.mensagem, "Não é possível calcular a capacidade de carga com estes dados "
                              "(extensão das abscissas dos gráficos).") << eag;
        EXPECT_EQ(gEntCap.gFatorExtensao, 36) << eag;
    }
    // An empty slot 352 starts at 6, a value in range is taken as it is, and 40 is held to the
    // upper end, 7.
    gDadosProjeto[352] = "";
    EXPECT_EQ(fExtensaoInicial(), 6);
    gDadosProjeto[352] = "4";
    EXPECT_EQ(fExtensaoInicial(), 4);
    gDadosProjeto[352] = "40";
    EXPECT_EQ(fExtensaoInicial(), 7);

    test::NavigationScope nav;
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    // A marker value: the check at the end proves that the change of extension ran the calculation
    // again and did not just store the new factor.
    gResCap.gTorqueLimFlexao1 = 123;
    ASSERT_TRUE(sRecalculaExtensao(7).ok);
    EXPECT_EQ(gEntCap.gFatorExtensao, 8);
    EXPECT_EQ(gDadosProjeto[352], "7");
    EXPECT_EQ(gDadosProjeto[198], "20000");
    EXPECT_NE(gResCap.gTorqueLimFlexao1, 123);
}
