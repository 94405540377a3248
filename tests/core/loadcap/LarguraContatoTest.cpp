// The contact-width dialog without its window: the use of each module, the
// limits and suggestions of each use, the load-capacity pre-design of the
// width (against a hand calculation), the vibration limit, the OK table and
// the defaults for the later steps.
#include <gtest/gtest.h>

#include <cmath>

#include "core/loadcap/LarguraContato.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "support/LoadCapacityPair.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

std::string mostraLarguraContato(double v) { return num::formatMask(v, "###0.000"); }
std::string sugestaoLarguraContato(const PreProjetoLargura& pre = {}, const std::string& larguraMax = {})
{
    auto s = fSugestaoLargCont(pre, larguraMax);
    return s ? s->texto : "<none>";
}

} // namespace

TEST(ContactWidth, UseTitleAndSlotOfEachModule)
{
    test::TestEnvironment env;
    struct Caso {
        const char* modulo;
        int trem, etapa, direcao;
        UsoLargCont uso;
        const char* simbolo;
        int ajuda, slot;
        const char* figura;
        int operacao = 0;  // machining time: 0 hobbing, 2 shaving
    };
    const Caso casos[] = {
        {"ccc", 0, 0, 0, UsoLargCont::Contato, "bc0", 6200, 103, "LargCont.jpg"},
        {"cgc", 0, 0, 0, UsoLargCont::Contato, "bc0", 6200, 103, "LargCont.jpg"},
        {"jdr", 2, 0, 0, UsoLargCont::Contato, "bc0", 6200, 103, "LargCont.jpg"},
        {"jdr", 6, 0, 0, UsoLargCont::FatorC, "fC", 30600, 344, "LargCont.jpg"},
        {"jdr", 6, 1, 0, UsoLargCont::Contato, "bc0", 6200, 103, "LargCont.jpg"},  // the selector's second question
        {"Tempo", 0, 0, 1, UsoLargCont::LarguraPeca, "b", 26500, 104, "Largura.jpg"},
        {"Tempo", 0, 0, 2, UsoLargCont::LarguraShaving, "b", 6300, 104, nullptr, 2},
        {"Tempo", 0, 0, 1, UsoLargCont::LarguraPeca, "b", 26500, 104, "Largura.jpg", 2},  // shaving, diagonal
        // hobbing after a transversal-table shaving: the direction stays stored
        {"Tempo", 0, 0, 2, UsoLargCont::LarguraPeca, "b", 26500, 104, "Largura.jpg", 0},
    };
    for (const Caso& c : casos) {
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.trem);
        gEstado.gEtapaLargCont = static_cast<uint8_t>(c.etapa);
        gDadosTempo.gDirecaoMesa = static_cast<uint8_t>(c.direcao);
        gDadosTempo.gOperacaoTempo = static_cast<decltype(gDadosTempo.gOperacaoTempo)>(c.operacao);
        SCOPED_TRACE(std::string(c.modulo) + " kind " + std::to_string(c.trem) + " table " +
                     std::to_string(c.direcao) + " operation " + std::to_string(c.operacao));
        EXPECT_EQ(fUsoLargCont(), c.uso);
        EXPECT_STREQ(fTextosLargCont(c.uso).simbolo, c.simbolo);
        EXPECT_EQ(fTextosLargCont(c.uso).ajuda, c.ajuda);
        EXPECT_EQ(fSlotLargCont(), c.slot);
        EXPECT_STREQ(fFiguraLargCont(), c.figura);
    }
    EXPECT_STREQ(fTextosLargCont(UsoLargCont::FatorC).titulo,
                 "Fator C (Desloc da cremalheira para 1 volta do pinhão):");
}

TEST(ContactWidth, LimitsAndSuggestionOutsideTheLoadCapacity)
{
    test::TestEnvironment env;
    gModulo = "cgc";
    gGeo.gModuloNormal = 2;
    LimitesLargCont l = fLimitesLargCont({});
    EXPECT_EQ(mostraLarguraContato(l.inferior), "0.400");
    EXPECT_EQ(mostraLarguraContato(l.superior), "100.000");
    EXPECT_EQ(sugestaoLarguraContato(), "11.000");  // 7 mn - 3 for spur gears
    EXPECT_FALSE(fSugestaoLargCont({}, {})->notaRecobrimento);
    gGeo.gAnguloHelice = 15 * 3.141592654f / 180;
    EXPECT_EQ(sugestaoLarguraContato(), "24.276");  // mn pi / sin beta: overlap ratio 1
    EXPECT_TRUE(fSugestaoLargCont({}, {})->notaRecobrimento);

    gGeo.gAnguloHelice = 0;
    gGeo.gModuloNormal = 0.3f;  // 7 mn - 3 < 0: raised to 0.5
    EXPECT_EQ(sugestaoLarguraContato(), "0.500");
    EXPECT_EQ(mostraLarguraContato(fLimitesLargCont({}).inferior), "0.100");
    // Below a module of 0.25 mm, 0.2 mn rounds to 0.0 at the tenth: the box
    // starts at the tenth above 0 (no gear has a width of 0).
    for (const float mn : {0.2f, 0.1f}) {
        gGeo.gModuloNormal = mn;
        EXPECT_EQ(mostraLarguraContato(fLimitesLargCont({}).inferior), "0.100") << mn;
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 2;
        EXPECT_EQ(mostraLarguraContato(fLimitesLargCont({}).inferior), "0.100") << mn;
        gModulo = "cgc";
    }
}

TEST(ContactWidth, FactorCWorkpieceAndShavingWidth)
{
    test::TestEnvironment env;
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gGeo.gDistCentrosRack = 30;
    LimitesLargCont l = fLimitesLargCont({});
    EXPECT_EQ(mostraLarguraContato(l.inferior), "14.000");
    EXPECT_EQ(mostraLarguraContato(l.superior), "180.000");  // Int(pi (2 a - 2.67))
    EXPECT_EQ(sugestaoLarguraContato(), "132.0");             // (a - 9) 2 pi = 131.9 to a whole number

    gModulo = "Tempo";
    gDadosTempo.gDirecaoMesa = 0;
    gGeo.gModuloNormal = 20;
    l = fLimitesLargCont({});
    EXPECT_EQ(mostraLarguraContato(l.inferior), "4.000");
    EXPECT_EQ(mostraLarguraContato(l.superior), "3500.000");
    gDadosTempo.gDirecaoMesa = 2;  // stored from an earlier shaving: hobbing still asks the wheels' width
    EXPECT_EQ(mostraLarguraContato(fLimitesLargCont({}).superior), "3500.000");
    gDadosTempo.gOperacaoTempo = 2;
    l = fLimitesLargCont({});
    EXPECT_EQ(mostraLarguraContato(l.inferior), "5.000");
    EXPECT_EQ(mostraLarguraContato(l.superior), "500.000");
    EXPECT_EQ(sugestaoLarguraContato(), "<none>");
}

// Hand calculation of the pair of test::loadCapacityPair: lg NL = 4.9395, YN = 1.76608,
// v = 4.55531 m/s, ZN = 1.61694, ZH = 2.49458; bF = 29.003 mm with the
// pre-design value 10 (pitting 2.42 mm); with value 1 and sigma Hlim 600,
// bF = 2.90 and bH = 13.18 mm.
TEST(ContactWidth, LoadCapacityPreDesign)
{
    struct Caso {
        float preLargura, sigmaHlim;
        double sugestao;
    };
    for (const Caso& c : {Caso{10, 1400, 29}, Caso{1, 600, 13}}) {
        test::TestEnvironment env;
        test::loadCapacityPair(c.preLargura, c.sigmaHlim);
        const ResultadosCapacidade antes = gResCap;
        const PreProjetoLargura p = fPreProjetoLargura();
        EXPECT_TRUE(p.valido);
        EXPECT_EQ(p.sugestao, c.sugestao);
        EXPECT_NEAR(p.fatorVidaSug, 1.766078, 1e-5);     // single precision
        EXPECT_NEAR(p.velocidade, 4.555309, 1e-5);
        EXPECT_NEAR(p.inclinacaoVidaSug, 1.616941, 1e-5);
        EXPECT_FLOAT_EQ(p.yntEstatico, 2.5f);            // the static factors of material 5
        EXPECT_FLOAT_EQ(p.zntEstatico, 1.6f);
        // Nothing program-wide changed.
        EXPECT_EQ(gResCap.gYNTEstatico1, antes.gYNTEstatico1);
        EXPECT_EQ(gResCap.gVelocidade, antes.gVelocidade);
        EXPECT_EQ(gEntCap.gFatorVidaSug, 0.0f);
        // Limits u_p = 4, mn = 3: 0.675 shown 0.700, Int(30 mn) = 90.
        const LimitesLargCont l = fLimitesLargCont(p);
        EXPECT_EQ(mostraLarguraContato(l.inferior), "0.700");
        EXPECT_EQ(mostraLarguraContato(l.superior), "90.000");
        EXPECT_EQ(sugestaoLarguraContato(p), mostraLarguraContato(c.sugestao));
    }
}

TEST(ContactWidth, PreDesignWithoutItsInputsSuggestsTheLowerLimit)
{
    test::TestEnvironment env;
    test::loadCapacityPair(10, 1400);
    gEntCap.gRotacaoMotora = 0;  // no speed: v = 0
    gEntCap.gParcelaTempo = 0;   // no share: lg infinite
    const PreProjetoLargura p = fPreProjetoLargura();
    EXPECT_FALSE(p.valido);
    EXPECT_TRUE(std::isfinite(p.velocidade));
    EXPECT_EQ(p.sugestao, p.inferior);
    EXPECT_EQ(sugestaoLarguraContato(p), "0.700");
}

TEST(ContactWidth, VibrationLimitAndItsSuggestion)
{
    test::TestEnvironment env;
    test::loadCapacityPair(10, 1400);
    gEntCap.gFatorAplicacao = 1.25f;
    gResCap.gForcaTangencial = 2000;
    EXPECT_EQ(mostraLarguraContato(fLarguraMaxVibracao()), "50.000");
    EXPECT_EQ(sugestaoLarguraContato(fPreProjetoLargura(), "50.000"), "49.900");
    EXPECT_EQ(sugestaoLarguraContato(fPreProjetoLargura(), "0.300"), "0.500");  // raised to 0.5
}

TEST(ContactWidth, OkTableByModule)
{
    test::TestEnvironment env;
    struct Caso {
        const char* modulo;
        int trem, variador, operacao;
        const char* caixa;
        int rotulo, botao, slot1, slot2;
        const char* destino;
        int passo;
    };
    const Caso casos[] = {
        {"ccc", 0, 0, 0, "frmCCC", 27, 17, 103, -1, "sNavegaCCC", 18},
        {"cgc", 0, 0, 0, "frmCGC", 18, 11, 103, -1, "sNavegaCGC", 12},
        {"jdr", 2, 0, 0, "frmJDR2", 16, 11, 103, -1, "sNavegaJDR2", 12},
        {"jdr", 4, 0, 0, "frmJDR4", 16, 11, 103, -1, "sNavegaJDR4", 12},
        {"jdr", 5, 1, 0, "frmJDRVB1", 19, 13, 103, -1, "sNavegaJDR5", 14},
        {"jdr", 5, 6, 0, "frmJDRVB2", 23, 17, 103, -1, "sNavegaJDR5", 18},
        {"jdr", 5, 8, 0, "frmJDR", 27, 21, 103, -1, "sNavegaJDR5", 22},
        {"jdr", 6, 0, 0, "frmJDR6", 2, 2, 344, -1, "sNavegaJDR6", 3},
        {"Recobrim", 0, 0, 0, "frmRecobrim", 9, 6, 103, -1, "frmResultGeral", 0},
        {"Ajuste", 0, 0, 0, "frmAjuste", 8, 6, 103, -1, "sNavegaAjuste", 7},
        {"Jogo", 0, 0, 0, "frmJogo", 9, 6, 103, -1, "sNavegaJogo", 7},
        {"Tempo", 0, 0, 0, "frmTempo", 5, 5, 103, 104, "sNavegaTempo", 8},
        {"Tempo", 0, 0, 1, "frmTempo", 5, 4, 103, 104, "sNavegaTempo", 15},
        {"Tempo", 0, 0, 2, "frmTempo", 1, 1, 103, 104, "sNavegaTempo", 3},
    };
    for (const Caso& c : casos) {
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.trem);
        gDadosJogo.gTipoVariador = static_cast<uint8_t>(c.variador);
        gDadosTempo.gOperacaoTempo = static_cast<uint8_t>(c.operacao);
        SCOPED_TRACE(std::string(c.modulo) + " " + std::to_string(c.trem) + " " + std::to_string(c.variador));
        const OkRow* r = findOkRow(okTableLargCont(), gModulo);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->dataBox, c.caixa);
        EXPECT_EQ(r->label1, c.rotulo);
        EXPECT_EQ(r->stepButton, c.botao);
        EXPECT_EQ(r->slot1, c.slot1);
        EXPECT_EQ(r->slot2, c.slot2);
        EXPECT_STREQ(r->next.target, c.destino);
        EXPECT_EQ(r->next.step, c.passo);
        EXPECT_EQ(fLargContProximoAntes(), std::string(c.modulo) == "Tempo" && c.operacao == 0);
    }
    // The second question of the rack and pinion has no row of its own.
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    gEstado.gEtapaLargCont = 1;
    EXPECT_EQ(findOkRow(okTableLargCont(), gModulo), nullptr);
}

TEST(ContactWidth, BearingDistanceAndTemperatureDefaults)
{
    test::TestEnvironment env;
    struct Caso {
        const char* modulo;
        float mancaisAntes;
        float mancaisDepois;
        int32_t temperatura;
    };
    const Caso casos[] = {
        {"cgc", 30, 24, 50},      // replaced even when set
        {"Ajuste", 30, 30, 50},   // kept when set
        {"Jogo", 0, 24, 50},
        {"jdr", 30, 24, 50},      // replaced even when set: no step of the trains asks for it
        {"Recobrim", 0, 18, 50},  // from b1 = 15
        {"ccc", 0, 0, 0},
        {"Tempo", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modulo);
        gModulo = c.modulo;
        gGeo.gLarguraDentado = 20;
        gGeo.gLargura1 = 15;
        gDadosAjuste.gDistMancais = c.mancaisAntes;
        gEntCap.gTemperaturaRodas = 0;
        sPadroesLargCont();
        EXPECT_FLOAT_EQ(gDadosAjuste.gDistMancais, c.mancaisDepois);
        EXPECT_EQ(gEntCap.gTemperaturaRodas, c.temperatura);
    }
    gModulo = "cgc";
    gEntCap.gTemperaturaRodas = 80;  // an entered temperature stays
    sPadroesLargCont();
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 80);
}
