// The service, lubrication and finish inputs of the load capacity without
// their windows: tables, limits and suggestions.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>

#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/SetupCCC.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

TEST(FatorAplicacao, ShockTableAndCatalogue)
{
    EXPECT_STREQ(fFatorAplicTabela(1, 1), "1.00");
    EXPECT_STREQ(fFatorAplicTabela(3, 2), "1.60");  // driven 3, driving 2
    EXPECT_STREQ(fFatorAplicTabela(4, 4), "2.25");
    EXPECT_STREQ(fFatorAplicTabela(0, 1), "");
    const auto cat = catalogoFatorAplic();
    ASSERT_EQ(cat.size(), 39u);
    std::size_t total = 0;
    std::set<std::string> umaSo;
    for (const auto& c : cat) {
        total += c.aplicacoes.size();
        if (c.aplicacoes.size() == 1) umaSo.insert(c.nome);
        for (const auto& a : c.aplicacoes) {
            EXPECT_GE(a.motora, 1);
            EXPECT_LE(a.movida, 4);
        }
    }
    EXPECT_EQ(total, 135u);
    EXPECT_EQ(umaSo, (std::set<std::string>{"Britadores", "Classificadores", "Enlatadoras e engarrafadoras",
                                             "Escadas rolantes", "Secadores e resfriadores rotativos",
                                             "Torres de refrigeração"}));
    EXPECT_EQ(cat[13].aplicacoes.size(), 11u);  // "Fábricas de papel"
    const auto& draga = cat[6].aplicacoes[7];
    EXPECT_STREQ(draga.texto, "Cabeçotes rotat. - acionados por motor a combustão");
    EXPECT_STREQ(fFatorAplicTabela(draga.movida, draga.motora), "2.00");
    EXPECT_EQ(draga.motora, 3);
    EXPECT_EQ(draga.movida, 4);
    EXPECT_STREQ(cat[32].aplicacoes[2].texto, "Vibratórias");  // belt conveyors share the conveyor rows
}

TEST(FatorAplicacao, VibrationCheckOfTheLineLoad)
{
    test::TestEnvironment env;
    gEntCap.gPotenciaDeterminante = 10;
    gResCap.gVelocidade = 10;
    EXPECT_FLOAT_EQ(fForcaTangencialNominal(), 1000);
    EXPECT_TRUE(fRiscoVibracao(1.25f, 1000, 20, 25));     // 1250 / 25 = 50 N/mm
    EXPECT_FALSE(fRiscoVibracao(1.25f, 1000, 20, 24.9f));  // above 50
    EXPECT_FALSE(fRiscoVibracao(3, 10, 0.5f, 40));         // the smallest contact width
    EXPECT_FALSE(fRiscoVibracao(1, 1000, 0, 0));           // no width yet: no division by 0
    gResCap.gVelocidade = 0;
    EXPECT_EQ(fForcaTangencialNominal(), 0);
}

TEST(ArranjoFisico, LimitsSuggestionAndDataBoxText)
{
    const auto l = fLimitesDistL(60, 2);
    EXPECT_EQ(l.inferior, 64);
    EXPECT_EQ(l.superior, 300);
    auto s = fLimitesDistS(5, 40, 150);
    EXPECT_EQ(s.inferior, 21);
    EXPECT_EQ(s.superior, 75);
    s = fLimitesDistS(3, 40, 150);
    EXPECT_EQ(s.inferior, 2);
    EXPECT_EQ(s.superior, 60);
    EXPECT_EQ(fLimitesDistS(3, 40, 0).superior, 0);  // no L yet: every S is refused

    // The box of L takes for an arrangement with the offset s only a
    // distance that leaves s a value (worked by hand): Int(0.4 L) >= 2 from
    // L = 5; for arrangement 5, Int(0.5 L) >= Int(b1 / 2 + 1.5) from twice
    // that. Arrangements 1 and 2 (no s) keep Int(1.07 bmax).
    struct Arranjo {
        float bmax, mn;
        int arranjo;
        float b1;
        double inferior;
    };
    const Arranjo arranjos[] = {
        {0.5f, 0.5f, 1, 0.5f, 0},   // Int(0.535)
        {0.5f, 0.5f, 2, 0.5f, 0},
        {0.5f, 0.5f, 3, 0.5f, 5},   // was 0: s 2 .. 0
        {2.9f, 0.5f, 7, 2.9f, 5},   // was 3: s 2 .. 1
        {0.7f, 0.5f, 5, 0.7f, 2},   // Int(1.85) = 1, so L 2 (was 0: s 1 .. 0)
        {31, 1.04f, 5, 31, 34},     // Int(33.17) = 33, Int(17) = 17: L 34 (s 17 .. 16 at 33)
        {11.6f, 0.5f, 5, 11.6f, 14},  // Int(12.41) = 12, Int(7.3) = 7: L 14
        {60, 2, 3, 60, 64},         // Int(64.2): room for s already
        {40, 3, 5, 40, 42},         // Int(42.8) = 42 = twice Int(21.5)
    };
    for (const Arranjo& a : arranjos) {
        const auto l = fLimitesDistL(a.bmax, a.mn, a.arranjo, a.b1);
        EXPECT_EQ(l.inferior, a.inferior) << a.bmax << " " << a.arranjo;
        EXPECT_EQ(l.superior, 150 * a.mn) << a.bmax << " " << a.arranjo;
        if (a.arranjo >= 3) {
            const auto sl = fLimitesDistS(a.arranjo, a.b1, l.inferior);
            EXPECT_LE(sl.inferior, sl.superior) << a.bmax << " " << a.arranjo << ": s sem valor no menor L";
        }
    }

    struct Caso {
        float mn;
        double inferior, superior;
        std::optional<double> valor;
    };
    // The suggestion is always within the limits it is checked against.
    for (const Caso& c : {Caso{2, 64, 64, 64}, Caso{0.5f, 64, 75, 64}, Caso{0.4f, 64, 60, std::nullopt}}) {
        const auto sug = fSugestaoDistL(60, c.mn);
        EXPECT_EQ(sug.limites.inferior, c.inferior) << c.mn;
        EXPECT_DOUBLE_EQ(sug.limites.superior, c.superior) << c.mn;
        EXPECT_EQ(sug.valor, c.valor) << c.mn;
        if (sug.valor) {
            EXPECT_LE(sug.limites.inferior, *sug.valor);
            EXPECT_LE(*sug.valor, sug.limites.superior);
        }
    }
    EXPECT_EQ(fTextoArranjo(3, 150, 40), "3 / 0150 / 040");
    EXPECT_EQ(fTextoArranjo(1, 150, 0), "1 / 0150 / 00");
    EXPECT_EQ(fTextoArranjo(4, 1500, 300), "4 / 01500 / 0300");
}

TEST(ArranjoFisico, ArrangementTwoWritesTwoDrivenWheels)
{
    test::TestEnvironment env;
    gPastas.gPastaSetup = env.root;
    for (std::size_t i = 0; i < 26; ++i) gPastas.gSetup[i] = std::to_string(i + 1);
    gPastas.gSetup[19] = "0";  // two wheels
    EXPECT_FALSE(sArranjoDuasMovidas(3));
    EXPECT_TRUE(sArranjoDuasMovidas(2));
    EXPECT_EQ(gPastas.gSetup[3], "2");
    EXPECT_EQ(gPastas.gSetup[7], "2");
    // The status bar's summary shows the two wheels, and only that panel changes.
    const workflow::UiEdits painel = loadcap::fEdicaoPainelMovidas();
    ASSERT_EQ(painel.panels.size(), 1u);
    EXPECT_EQ(painel.panels[0].panel, 4);
    EXPECT_EQ(painel.panels[0].text, std::optional<std::string>(" Nº Mov: 2 "));
    const auto linhas = platform::readLines(platform::joinPath(env.root, "ArqSetup.txt"));
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->size(), 26u);
    EXPECT_EQ((*linhas)[7], "2");
    EXPECT_EQ((*linhas)[25], "26");
    EXPECT_FALSE(sArranjoDuasMovidas(2));  // already two driven wheels
}

TEST(DiamEixo, LimitsAndSuggestion)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    struct Caso {
        float df, da;
        double sugestao, inferior, superior;
    };
    for (const Caso& c : {Caso{50, 56, 47.5, 9.5, 55.9}, Caso{60, 70, 37, 7.4, 69.9}, Caso{200, 212, 107, 21.4, 211.9},
                          Caso{20, 20.5, 19, 3.8, 20.4}}) {
        gGeo.gDiamPe1 = c.df;
        gGeo.gDiamCabeca1 = c.da;
        const auto l = fLimitesDiamEixo();
        ASSERT_TRUE(l.sugestao);
        EXPECT_NEAR(*l.sugestao, c.sugestao, 1e-6) << c.df;
        EXPECT_NEAR(l.inferior, c.inferior, 1e-6) << c.df;
        EXPECT_NEAR(l.superior, c.superior, 1e-6) << c.df;
    }
    gModulo = "DimM";
    gGeo.gModuloNormal = 2;
    const auto l = fLimitesDiamEixo();
    EXPECT_FALSE(l.sugestao);
    EXPECT_EQ(l.inferior, 4);
    EXPECT_EQ(l.superior, 200);
}

// A root diameter that gives no shaft: the box never offers a diameter at or
// below 0. A tooth taller than two thirds of a large root (df1 60, da1 110:
// 60 - 1.5 x 50 = -15) takes the other term, 60 / 2 + 7 = 37 (lower limit
// 7.4); a root below the axis (the root box offered -64.547 for a pinion of
// 12 teeth of module 11.087, and the box then offered -12.26 .. 28.7, which
// no file takes) gives no suggestion and the box takes from 0.001.
TEST(DiamEixo, NeverOffersADiameterAtOrBelowZero)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    struct Caso {
        float df, da;
        std::optional<double> sugestao;
        double inferior, superior;
    };
    for (const Caso& c : {Caso{60, 110, 37, 7.4, 109.9}, Caso{-64.547f, 28.8f, std::nullopt, 0.001, 28.7},
                          Caso{0, 12, std::nullopt, 0.001, 11.9}, Caso{0.05f, 12, std::nullopt, 0.001, 11.9}}) {
        gGeo.gDiamPe1 = c.df;
        gGeo.gDiamCabeca1 = c.da;
        const auto l = fLimitesDiamEixo();
        EXPECT_EQ(l.sugestao.has_value(), c.sugestao.has_value()) << c.df;
        if (l.sugestao && c.sugestao) {
            EXPECT_NEAR(*l.sugestao, *c.sugestao, 1e-6) << c.df;
        }
        EXPECT_NEAR(l.inferior, c.inferior, 1e-9) << c.df;
        EXPECT_NEAR(l.superior, c.superior, 1e-5) << c.df;
    }
}

TEST(DiamAro, RimLimitsAndWebList)
{
    EXPECT_EQ(fDiamAroMax(100, 2, 154, 25), 31);
    EXPECT_EQ(fDiamAroMax(100, 2, 54, 25), 131);
    EXPECT_EQ(fDiamAroMax(30, 2, 40, 25), 25);  // small pair: only the shaft diameter
    const auto l = fListaBs(30);
    const float esperado[11] = {6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36};
    for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(l[static_cast<std::size_t>(i)], esperado[i]);
}

// The box of each rim field shows the shaft diameter (typed with three
// decimals in frmDiamEixo) and the upper limit as plain numbers on a
// field's focus and checks those: the assistant's shaft diameter is taken
// at any size, also where seven significant digits of the single no longer
// hold it (22083.689 would read 22083.69), and a value a thousandth below
// the shaft or above the upper limit is refused. On activation the box
// shows the same numbers with "#####0.000".
TEST(DiamAro, TheBoxTakesTheShaftDiameterItSuggests)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    struct Caso {
        float dsh, a, mn, da1, da2;
        const char* inferior;
        const char* superior1;  // di1, against da2
        const char* superior2;  // di2, against da1
    };
    const Caso casos[] = {
        {25, 100, 2, 54, 154, "25", "31", "131"},
        {47.1f, 30, 2, 40, 40, "47.1", "47.1", "47.1"},
        {22083.689f, 25622.631f, 72.8f, 2000, 30000, "22083.689", "22083.689", "48724"},
        {1234.567f, 1000, 4, 500, 1500, "1234.567", "1234.567", "1471"},
    };
    for (const Caso& c : casos) {
        gEntCap.gDiamEixo = c.dsh;
        gGeo.gDistCentros = c.a;
        gGeo.gModuloNormal = c.mn;
        gGeo.gDiamCabeca1 = c.da1;
        gGeo.gDiamCabeca2 = c.da2;
        const std::string sugestao = fSugestaoDiamAro();
        EXPECT_EQ(num::parseNumber(sugestao), num::parseNumber(c.inferior)) << sugestao;
        for (int campo : {0, 1}) {
            const LimitesNum l = fLimitesDiamAro(campo);
            const std::string inferior = num::generalText(l.inferior), superior = num::generalText(l.superior);
            EXPECT_EQ(inferior, c.inferior) << c.dsh;
            EXPECT_EQ(superior, campo == 0 ? c.superior1 : c.superior2) << c.dsh;
            const ShownLimits ativacao = showLimits(l.inferior, l.superior, "#####0.000");
            EXPECT_EQ(num::parseNumber(ativacao.lower), num::parseNumber(inferior)) << ativacao.lower;
            EXPECT_EQ(num::parseNumber(ativacao.upper), num::parseNumber(superior)) << ativacao.upper;
            EXPECT_TRUE(withinDisplayedLimits(inferior, superior, sugestao)) << c.dsh << " " << campo;
            EXPECT_TRUE(withinDisplayedLimits(inferior, superior, num::formatMask(l.superior, "0.000")))
                << c.dsh << " " << campo;
            EXPECT_FALSE(withinDisplayedLimits(inferior, superior, num::formatMask(l.inferior - 0.001, "0.000")))
                << c.dsh << " " << campo;
            // The diameters are kept as singles: where a single no longer
            // holds the third decimal (22083.689 steps by 0.002, 48724 by
            // 0.004) the text 0.001 above is the limit's own single, taken;
            // the next single's text is refused.
            const bool alemDoSingle = l.superior > 8192;
            EXPECT_EQ(withinDisplayedLimits(inferior, superior, num::formatMask(l.superior + 0.001, "0.000")),
                      alemDoSingle)
                << c.dsh << " " << campo;
            EXPECT_FALSE(withinDisplayedLimits(inferior, superior, num::formatMask(l.superior + 0.004, "0.000")))
                << c.dsh << " " << campo;
        }
    }
}

TEST(Viscosidade, SuggestionOnTheGrades)
{
    struct Caso {
        float u, a, n;
        int32_t nu;
    };
    for (const Caso& c : {Caso{3, 100, 1500, 150}, Caso{5, 300, 100, 460}, Caso{3, 100, 5, 1584},
                          Caso{1, 2000, 20000, 32}})
        EXPECT_EQ(fViscosidadeSugerida(c.u, c.a, c.n), c.nu) << c.n;
    EXPECT_FALSE(fViscosidadeSugerida(3, 0, 1500));  // no centre distance yet
    EXPECT_FALSE(fViscosidadeSugerida(3, 100, 0));
}

TEST(Viscosidade, KindsOfLubrication)
{
    EXPECT_EQ(fTipoPorVelocidade(0.79f), Graxa);
    EXPECT_EQ(fTipoPorVelocidade(0.8f), Imersao);
    EXPECT_EQ(fTipoPorVelocidade(12), Imersao);
    EXPECT_EQ(fTipoPorVelocidade(12.01f), Circulacao);
    EXPECT_EQ(fTipoPorViscosidade(74).tipo, Circulacao);
    EXPECT_EQ(fTipoPorViscosidade(75).tipo, Imersao);
    EXPECT_EQ(fTipoPorViscosidade(1000).tipo, Graxa);
    EXPECT_EQ(fTipoPorViscosidade(1000).habilitados, 1);
    const auto eq = tabelaEquivalencias();
    ASSERT_EQ(eq.size(), 9u);
    EXPECT_EQ(eq[8].valor, 1000);
    EXPECT_EQ(eq[8].tipo, Graxa);
    EXPECT_EQ(eq[6].habilitados, 1 << Imersao);
    EXPECT_STREQ(fNomeCurtoTipoLub(Graxa), "Engraxam");
    EXPECT_STREQ(fNomeCurtoTipoLub(Imersao), "Imersão");
}

TEST(Rugosidade, FlankLimitsByQualityAndModule)
{
    struct Caso {
        int q;
        float mn;
        int16_t inf, sup, sug;
    };
    for (const Caso& c : {Caso{7, 6, 3, 20, 8}, Caso{7, 6.01f, 4, 25, 10}, Caso{12, 2, 32, 200, 125},
                          Caso{4, 10, 1, 6, 2},
                          Caso{3, 2, 1, 4, 1},  // the table's 0 is raised: a roughness of 0 never passes
                          Caso{13, 2, 1, 0, 0}}) {
        const auto l = fLimitesRugosidadeFlanco(c.q, c.mn);
        EXPECT_EQ(l.inferior, c.inf) << c.q;
        EXPECT_EQ(l.superior, c.sup) << c.q;
        EXPECT_EQ(l.sugestao, c.sug) << c.q;
    }
    struct Classe {
        int rz;
        const char* texto;
    };
    for (const Classe& c : {Classe{6, "Acabamento retificado"}, Classe{7, "Acabamento rasqueteado"},
                            Classe{20, "Acabamento rasqueteado"}, Classe{21, "Acabamento fresado fino"},
                            Classe{30, "Acabamento fresado fino"}, Classe{31, "Acabamento fresado médio"},
                            Classe{63, "Acabamento fresado médio"}, Classe{64, "Acabamento fresado grosso"}})
        EXPECT_STREQ(fTextoAcabamento(c.rz), c.texto) << c.rz;
    EXPECT_EQ(fSugestaoRugosidadePe(16), 30);
    EXPECT_EQ(fSugestaoRugosidadePe(17), 17);
    EXPECT_EQ(fSugestaoRugosidadePe(250), 250);
    EXPECT_EQ(fSugestaoRugosidadePe(0), 30);
}

TEST(VidaRequerida, LimitsExtentAndAssistant)
{
    test::TestEnvironment env;
    EXPECT_EQ(fVidaMinima(1800), 1);
    EXPECT_EQ(fVidaMinima(0.1f), 500);
    EXPECT_EQ(fVidaMinima(40), 1);
    EXPECT_EQ(fVidaMinima(0), 1);  // no load spectrum yet
    const int16_t fatores[8] = {0, 578, 412, 275, 168, 89, 36, 8};
    for (int e = 1; e <= 7; ++e) EXPECT_EQ(fFatorExtensao(e), fatores[e]) << e;
    for (int e : {8, 9, 40, 255}) EXPECT_EQ(fFatorExtensao(e), std::nullopt) << e;
    EXPECT_EQ(fExtensaoGuardada(), 4);
    gDadosProjeto[352] = "9";
    EXPECT_EQ(fExtensaoGuardada(), 7);
    gDadosProjeto[352] = "-3";
    EXPECT_EQ(fExtensaoGuardada(), 1);
    EXPECT_EQ(fVidaAssistente(8, 3, true), 6240);
    EXPECT_EQ(fVidaAssistente(24, 10, false), 87360);
    EXPECT_EQ(fVidaAssistente(4, 1, true), 1040);
}

TEST(VidaRequerida, PreviousResultsAndMachiningRows)
{
    test::TestEnvironment env;
    auto& r = gResCap;
    r.gFatoresInfluencia[1] = 1.5;
    r.gFatoresInfluencia[36] = 2.5;
    r.gFatoresInfluencia[37] = 9;
    r.gSegFlexao2 = 1.8f;
    r.gSegPressaoPit1 = 1.2f;
    r.gVidaFlexao = {100, 200};
    r.gVidaPressao = {1, 2, 3, 4};
    sGuardaResultadosAnteriores();
    EXPECT_EQ(r.gFatoresAnteriores[1], 1.5);
    EXPECT_EQ(r.gFatoresAnteriores[36], 2.5);
    EXPECT_EQ(r.gFatoresAnteriores[37], 9);  // the life factors the factor window shows
    EXPECT_FLOAT_EQ(r.gSegFlexao2Ant, 1.8f);
    EXPECT_FLOAT_EQ(r.gSegPressaoPit1Ant, 1.2f);
    EXPECT_EQ(r.gVidaFlexaoAnt[1], 200);
    EXPECT_EQ(r.gVidaPressaoAnt[3], 4);

    struct Caso {
        uint8_t op, avanco, direcao;
        int linha, botao;
    };
    for (const Caso& c : {Caso{0, 0, 0, 11, 9}, Caso{0, 1, 0, 7, 7}, Caso{0, 2, 0, 8, 8}, Caso{1, 0, 0, 16, 11},
                          Caso{2, 0, 0, 11, 9}, Caso{2, 0, 1, 10, 8}, Caso{2, 0, 2, 6, 6}, Caso{3, 0, 0, -1, -1}}) {
        gDadosTempo.gOperacaoTempo = c.op;
        gDadosTempo.gTipoAvanco = c.avanco;
        gDadosTempo.gDirecaoMesa = c.direcao;
        const auto l = fLinhaTempoVida();
        EXPECT_EQ(l.linha, c.linha);
        EXPECT_EQ(l.botao, c.botao);
    }
}

TEST(Largura, LimitsByModuleAndDefaults)
{
    test::TestEnvironment env;
    gModulo = "ccc";
    gGeo.gModuloNormal = 2.25f;
    gGeo.gLarguraDentado = 20.5f;
    auto l = fLimitesLargura();
    EXPECT_EQ(l.lower, "20.500");
    EXPECT_EQ(l.upper, "67.000");
    EXPECT_TRUE(fVarianteLargura().observacao);
    gModulo = "tol";
    l = fLimitesLargura();
    EXPECT_EQ(l.lower, "1");
    EXPECT_EQ(l.upper, "1000");
    EXPECT_EQ(fVarianteLargura().rotulo1, nullptr);
    // Transversal shaving: the cutter's field from 3 mm above the workpiece's.
    gModulo = "Tempo";
    l = fLimitesLarguraDoShaving(20.5, true);
    EXPECT_EQ(l.lower, "23.5");
    EXPECT_EQ(l.upper, "1000");
    l = fLimitesLarguraDoShaving(20.5, false);
    EXPECT_EQ(l.lower, "1");
    gModulo = "agm";
    gGeo.gLargura1 = 33;
    sPadroesLargura();
    EXPECT_FLOAT_EQ(gDadosAjuste.gDistMancais, 39.6f);
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 50);
    EXPECT_FLOAT_EQ(gGeo.gLarguraDentado, 33);
    gGeo.gLargura1 = 50;
    gEntCap.gTemperaturaRodas = 70;
    sPadroesLargura();
    EXPECT_FLOAT_EQ(gDadosAjuste.gDistMancais, 60);  // no step asks for it: it follows the width
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 70);         // a set temperature stays
}
