// What "&OK" of the load-capacity input dialogs stores: each function's
// values at their precision and exactly the project slots it writes, module
// by module.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/state/ProgramState.h"
#include "support/LoadCapacityPair.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

using SlotsOkEntradasCCC = std::map<int, std::string>;

// The slots an action changed, with their new texts.
SlotsOkEntradasCCC slotsDoOk(const std::function<void()>& action)
{
    // The whole table is copied before the action runs. A slot rewritten with the text it already
    // had does not show up as changed, so the cases need values that differ from the starting
    // texts.
    const auto antes = gDadosProjeto;
    action();
    SlotsOkEntradasCCC s;
    for (std::size_t i = 0; i < antes.size(); ++i)
        if (gDadosProjeto[i] != antes[i])
            s[static_cast<int>(i)] = gDadosProjeto[i];
    return s;
}

} // namespace

// 12.3456789 keeps single precision: the slot holds the float's text, not the typed one.
TEST(OkEntradasCCC, ContactWidthSlotsAndValuesByModule)
{
    // The first four fields set up the state the dialog is opened in; the rest is what OK must
    // give back. linha tells whether a row comes back, which the second rack question does not
    // have although it still writes slot 103.
    struct Caso {
        const char* modulo;
        int trem, operacao, etapa;
        SlotsOkEntradasCCC slots;
        bool proximoAntes;
        bool fatorC;
        bool linha;
    };
    // The expected text comes from slotText on the same float, so the cases check which value
    // lands in which slot and at what precision, not how the number is formatted.
    const std::string t = slotText(12.3456789f);
    const Caso casos[] = {
        {"ccc", 0, 0, 0, {{103, t}}, false, false, true},
        {"cgc", 0, 0, 0, {{103, t}}, false, false, true},
        {"jdr", 6, 0, 0, {{344, t}}, false, true, true},
        {"jdr", 6, 0, 1, {{103, t}}, false, true, false},  // the rack's second question: no row
        {"Tempo", 0, 0, 0, {{103, t}, {104, t}}, true, false, true},
        {"Tempo", 0, 1, 0, {{103, t}, {104, t}}, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modulo) + " " + std::to_string(c.operacao) + " " + std::to_string(c.etapa));
        test::TestEnvironment env;
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = static_cast<uint8_t>(c.trem);
        gDadosTempo.gOperacaoTempo = static_cast<uint8_t>(c.operacao);
        gEstado.gEtapaLargCont = static_cast<int16_t>(c.etapa);
        // The values are nonzero and differ from each other, so a value that is swapped with
        // another or stored for the wrong module shows up in the checks below.
        PreProjetoLargura pre;
        pre.fatorVidaSug = 1.7f;
        pre.inclinacaoVidaSug = 1.6f;
        pre.estaticoVidaSug = 1.5f;
        pre.velocidade = 4.5f;
        pre.yntEstatico = 2.5f;
        pre.zntEstatico = 1.3f;
        // fUsoLargCont takes no arguments and goes by the program state, so module, train type,
        // operation and step must be set before this call. The factor C cases pass their use
        // directly instead.
        const UsoLargCont uso = c.fatorC ? UsoLargCont::FatorC : fUsoLargCont();
        OkLargCont ok;
        // ok is captured by reference because the row and the proximoAntes flag are checked after
        // the action has run.
        EXPECT_EQ(slotsDoOk([&] { ok = sOkLargCont(12.3456789f, uso, pre); }), c.slots);
        EXPECT_EQ(ok.row != nullptr, c.linha);
        EXPECT_EQ(ok.proximoAntes, c.proximoAntes);
        // Every use keeps the number as the width, factor C too.
        EXPECT_EQ(gGeo.gLarguraDentado, 12.3456789f);
        EXPECT_EQ(gEntCap.gLarguraContato, c.fatorC ? 12.3456789f : 0.0f);
        // Only module "ccc" takes over the pre-design values. For the other modules the zeros
        // prove that nothing was written, which holds only because each case starts with its own
        // environment.
        const bool ccc = std::string(c.modulo) == "ccc";
        EXPECT_EQ(gEntCap.gFatorVidaSug, ccc ? 1.7f : 0.0f);
        EXPECT_EQ(gEntCap.gInclinacaoVidaSug, ccc ? 1.6f : 0.0f);
        EXPECT_EQ(gEntCap.gEstaticoVidaSug, ccc ? 1.5f : 0.0f);
        EXPECT_EQ(gResCap.gVelocidade, ccc ? 4.5f : 0.0f);
        EXPECT_EQ(gResCap.gYNTEstatico1, ccc ? 2.5f : 0.0f);
        EXPECT_EQ(gResCap.gZNTEstatico1, ccc ? 1.3f : 0.0f);
    }
}

TEST(OkEntradasCCC, ContactWidthDefaultsOfTheLaterSteps)
{
    test::TestEnvironment env;
    gModulo = "Jogo";
    // With b = 20 the bearing distance becomes 1.2 * 20 = 24. The pre-design values are left
    // empty, as the defaults do not depend on them.
    sOkLargCont(20, UsoLargCont::Contato, {});
    EXPECT_EQ(gDadosAjuste.gDistMancais, 24.0f);  // 1.2 b, read from the width just stored
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 50);
}

TEST(OkEntradasCCC, VibrationWidthIsShownOnceAndClearsTheFlag)
{
    test::TestEnvironment env;
    test::loadCapacityPair(10, 1400);
    gEntCap.gFatorAplicacao = 1.25f;
    gResCap.gForcaTangencial = 2000;
    // All inputs for the width are in place, yet nothing is returned while the risk flag is 0: the
    // flag decides, not the numbers.
    EXPECT_FALSE(sLarguraSemVibracao().has_value());
    // -1 is the set state of the flag, the same value that sOkFatorAplic leaves when the user goes
    // back to the width. Reading the width resets it to 0, so the second call returns nothing.
    gEstado.gRiscoVibracao = -1;
    const auto b = sLarguraSemVibracao();
    ASSERT_TRUE(b.has_value());
    EXPECT_DOUBLE_EQ(*b, fLarguraMaxVibracao());
    EXPECT_EQ(gEstado.gRiscoVibracao, 0);
    EXPECT_FALSE(sLarguraSemVibracao().has_value());
}

TEST(OkEntradasCCC, FaceWidthByModule)
{
    // dois tells whether the dialog gives a second width. largura2 is what gLargura2 must hold
    // afterwards: the new value, or the 7 set before the call.
    struct Caso {
        const char* modulo;
        bool dois;
        SlotsOkEntradasCCC slots;
        float largura2;
    };
    const std::string b1 = slotText(30.123456f), b2 = slotText(25.654321f), antigo = slotText(7.0f);
    const Caso casos[] = {
        {"ccc", true, {{104, b1}, {105, b2}}, 25.654321f},
        {"Tempo", true, {{104, b1}, {105, b2}}, 25.654321f},
        {"agm", false, {{104, b1}}, 7.0f},  // the second width stays, its slot too
        {"tol", false, {{104, b1}}, 7.0f},
        {"cgc", true, {}, 7.0f},            // no row: nothing stored
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modulo);
        test::TestEnvironment env;
        gModulo = c.modulo;
        // Both widths start at 7, so a width that OK leaves alone can be told from one it stores.
        gGeo.gLargura1 = 7;
        gGeo.gLargura2 = 7;
        const OkRow* row = nullptr;
        EXPECT_EQ(slotsDoOk([&] { row = sOkLargura(30.123456, 25.654321, c.dois); }), c.slots);
        // An empty slot map stands for a module without a row: the returned pointer is then null
        // and both widths keep their old values.
        EXPECT_EQ(row != nullptr, !c.slots.empty());
        EXPECT_EQ(gGeo.gLargura1, c.slots.empty() ? 7.0f : 30.123456f);
        EXPECT_EQ(gGeo.gLargura2, c.largura2);
    }
}

TEST(OkEntradasCCC, WheelTemperatureByModule)
{
    struct Caso {
        const char* modulo;
        double digitado;
        int32_t guardado;
        SlotsOkEntradasCCC slots;
    };
    // The two halves are needed together: 70.5 must give 70, where rounding up would give 71, and
    // 71.5 must give 72, where cutting off would give 71. 90.4 is a plain rounding case.
    const Caso casos[] = {
        {"ccc", 70.5, 70, {{175, "70"}}},  // halves to even
        {"Ajuste", 71.5, 72, {{175, "72"}}},
        {"Jogo", 90.4, 90, {{175, "90"}}},
        {"cgc", 80, 80, {}},  // no row: the temperature alone
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modulo);
        test::TestEnvironment env;
        gModulo = c.modulo;
        const OkRow* row = nullptr;
        EXPECT_EQ(slotsDoOk([&] { row = sOkTemperatura(c.digitado); }), c.slots);
        EXPECT_EQ(row != nullptr, !c.slots.empty());
        EXPECT_EQ(gEntCap.gTemperaturaRodas, c.guardado);
    }
}

// One row per OK: what it is given, the slots it writes and the values it keeps.
TEST(OkEntradasCCC, ServiceInputsStoreTheirValuesAndSlots)
{
    // ok runs inside slotsDoOk and confere runs after it, in the same environment, so confere sees
    // the records just as that OK left them.
    struct Caso {
        const char* nome;
        const char* modulo;
        std::function<void()> ok;
        SlotsOkEntradasCCC slots;
        std::function<void()> confere;
    };
    const Caso casos[] = {
        {"flank roughness, halves to even", "ccc", [] { EXPECT_EQ(sOkAcabFlancos(6.5), 6); }, {{0, "6"}},
         [] { EXPECT_EQ(gEntCap.gRugosidadeFlanco, 6); }},
        {"root roughness", "ccc", [] { sOkAcabRaiz(2.5, 3.5); }, {{1, "2"}, {2, "4"}},
         [] {
             EXPECT_EQ(gEntCap.gRugosidadePe1, 2);
             EXPECT_EQ(gEntCap.gRugosidadePe2, 4);
         }},
        {"required life", "ccc", [] { sOkVida(20000.5, 5); }, {{198, "20000"}, {352, "5"}},
         [] {
             // 20000.5 is a half as well and goes to the even 20000. The extension is stored as
             // its index, and the factor derived from it is kept beside it.
             EXPECT_EQ(gEntCap.gVidaRequerida, 20000);
             EXPECT_EQ(gEntCap.gExtensaoVida, 5);
             EXPECT_EQ(gEntCap.gFatorExtensao, fFatorExtensao(5));
             EXPECT_EQ(gDadosTempo.gVidaFerramenta, 0.0f);
         }},
        {"passive times", "Tempo", [] { sOkVidaTempo(1.1); }, {{177, slotText(1.1f)}},
         [] {
             // The life goes to a different record by module: here gVidaFerramenta is filled and
             // gVidaRequerida stays 0, the reverse of the "ccc" case above.
             EXPECT_EQ(gDadosTempo.gVidaFerramenta, 1.1f);
             EXPECT_EQ(gEntCap.gVidaRequerida, 0);
         }},
        {"rim with a web", "ccc", [] { sOkDiamAro(80.123456, 150.654321, 12.3456789, 3); },
         {{41, slotText(80.123456f)}, {42, slotText(150.654321f)}, {337, slotText(12.3456789f)}, {338, "3"}},
         [] {
             EXPECT_EQ(gEntCap.gDiamAro1, 80.123456f);
             EXPECT_EQ(gEntCap.gDiamAro2, 150.654321f);
             EXPECT_EQ(gEntCap.gBs, 12.3456789f);
             EXPECT_EQ(gEntCap.gIndiceBs, 3);
         }},
        {"rim without a web", "ccc", [] { sOkDiamAro(80, 0, 12, -1); },
         {{41, slotText(80.0f)}, {42, slotText(0.0f)}, {337, slotText(0.0f)}, {338, "-1"}},
         [] {
             EXPECT_EQ(gEntCap.gBs, 0.0f);  // the value read is dropped without a row
             EXPECT_EQ(gEntCap.gIndiceBs, -1);
         }},
        {"shaft, sliding fit", "ccc", [] { sOkDiamEixo(40.123456, true); },
         {{48, slotText(40.123456f)}, {8, "1"}},
         [] {
             EXPECT_EQ(gEntCap.gDiamEixo, 40.123456f);
             EXPECT_EQ(gEntCap.gTextoAjusteEixo, " / AD");
             EXPECT_EQ(gGeo.gRaioRef1, 30.0f);  // z1 mn / 2 of the pair stored before
         }},
        {"shaft, press fit", "ccc", [] { sOkDiamEixo(40, false); }, {{48, slotText(40.0f)}, {8, "0"}},
         [] { EXPECT_EQ(gEntCap.gTextoAjusteEixo, " / AP"); }},
        {"instrument distance of DimM: no fit", "DimM", [] { sOkDiamEixo(12.5, true); },
         {{48, slotText(12.5f)}},
         [] {
             // In DimM the same function stores the diameter alone: slot 8, the fit text and the
             // reference radius stay untouched even though the fit argument is true.
             EXPECT_EQ(gEntCap.gDiamEixo, 12.5f);
             EXPECT_EQ(gEntCap.gTextoAjusteEixo, "");
             EXPECT_EQ(gGeo.gRaioRef1, 0.0f);
         }},
        {"viscosity with its kind", "ccc", [] { EXPECT_EQ(sOkViscosidade(220.5, 2), 2); },
         {{199, "220"}, {181, "2"}}, [] {
             EXPECT_EQ(gEntCap.gViscosidade, 220);
             EXPECT_EQ(gEntCap.gTipoLubrificacao, 2);
         }},
        {"viscosity, kind of a slow pitch line", "ccc",
         [] {
             // A kind of -1 leaves the choice to the function, which goes by the pitch line
             // velocity: 0.5 gives kind 0, and 15 in the next case gives kind 2. The velocity must
             // therefore be set before the call.
             gResCap.gVelocidade = 0.5f;
             EXPECT_EQ(sOkViscosidade(460, -1), 0);
         },
         {{199, "460"}, {181, "0"}}, [] { EXPECT_EQ(gEntCap.gTipoLubrificacao, 0); }},
        {"viscosity, kind of a fast pitch line", "ccc",
         [] {
             gResCap.gVelocidade = 15;
             EXPECT_EQ(sOkViscosidade(68, -1), 2);
         },
         {{199, "68"}, {181, "2"}}, [] { EXPECT_EQ(gEntCap.gTipoLubrificacao, 2); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::TestEnvironment env;
        gModulo = c.modulo;
        // 20 teeth with module 3 give the reference radius 20 * 3 / 2 = 30 that the sliding fit
        // case expects.
        gGeo.gNumDentes1 = 20;
        gGeo.gModuloNormal = 3;
        // Starting from kind 1, which none of the viscosity cases expects, shows that the 0 or 2
        // found afterwards was really written.
        gEntCap.gTipoLubrificacao = 1;
        EXPECT_EQ(slotsDoOk(c.ok), c.slots);
        c.confere();
    }
}

TEST(OkEntradasCCC, ApplicationFactorAsksOnlyWithAVibrationRisk)
{
    // resposta is what the question would be answered with, pergunta whether it may be asked at
    // all. The wide-wheel case answers true on purpose: the answer must have no effect when there
    // is no risk.
    struct Caso {
        const char* nome;
        float largura;
        bool resposta;
        bool pergunta;
        SaidaFatorAplic saida;
        SlotsOkEntradasCCC slots;
        int16_t risco;
    };
    const std::string ka = slotText(1.2345678f);
    // With KA Ft = 2469 N, a width of 40 gives about 61.7 N/mm, above the limit of 50, and 400
    // gives about 6.2, below it. Going back to the width stores no slot and leaves the flag at -1;
    // keeping the factor stores slot 91 and leaves the flag at 0.
    const Caso casos[] = {
        {"no risk: wide wheels", 40, true, false, SaidaFatorAplic::Proximo, {{91, ka}}, 0},
        {"risk, back to the width", 400, true, true, SaidaFatorAplic::Largura, {}, -1},
        {"risk, the factor stands", 400, false, true, SaidaFatorAplic::Proximo, {{91, ka}}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::TestEnvironment env;
        // Ft follows from power over velocity, 10 kW / 5 m/s = 2000 N, so both must be set before
        // OK.
        gResCap.gVelocidade = 5;
        gEntCap.gPotenciaDeterminante = 10;  // Ft = 2000 N: KA Ft / b above 50 N/mm up to b = 49.4 mm
        gGeo.gLargura1 = c.largura;
        gGeo.gLargura2 = c.largura;
        bool perguntou = false;
        SaidaFatorAplic saida{};
        EXPECT_EQ(slotsDoOk([&] {
                      saida = sOkFatorAplic(1.2345678, [&] {
                          // Records that the question was put, since the result alone cannot tell
                          // "not asked" from "asked and declined".
                          perguntou = true;
                          return c.resposta;
                      });
                  }),
                  c.slots);
        EXPECT_EQ(perguntou, c.pergunta);
        EXPECT_EQ(saida, c.saida);
        EXPECT_EQ(gEstado.gRiscoVibracao, c.risco);
        EXPECT_EQ(gEntCap.gFatorAplicacao, 1.2345678f);  // kept either way, single precision
        EXPECT_EQ(gResCap.gForcaTangencial, 2000.0f);
    }
}

// The assistant of the load levels marks the histogram as its own whatever row
// it proposes; the row of a focused power box is the one frmNfT fills.
TEST(OkEntradasCCC, LoadLevelAssistantAndFocusedPowerRow)
{
    // rotacao is the speed of the proposed row, or empty when no row is proposed. That happens
    // only for a rack whose first speed is already filled; without a rack the proposal comes
    // either way.
    struct Caso {
        bool cremalheira, rotacao1Vazia;
        std::optional<float> rotacao;
    };
    for (const Caso& c : {Caso{false, true, 1800.0f}, Caso{true, true, 100.0f}, Caso{false, false, 1800.0f},
                          Caso{true, false, std::nullopt}}) {
        test::TestEnvironment env;
        const auto antes = gDadosProjeto;
        const auto l = loadcap::sAssistenteEspectro(c.cremalheira, c.rotacao1Vazia);
        EXPECT_EQ(gEntCap.gHistogramaPadrao, -1);
        // This must stop the test on a mismatch, because the next check reads c.rotacao, which may
        // be empty.
        ASSERT_EQ(l.has_value(), c.rotacao.has_value());
        if (l) {
            EXPECT_EQ(l->rotacao, *c.rotacao);
        }
        EXPECT_EQ(gDadosProjeto, antes);  // nothing is stored before OK
    }
    test::TestEnvironment env;
    loadcap::sLinhaEspectroFocada(4);
    EXPECT_EQ(gEntCap.gLinhaEspectro, 4);
}

// The power from a torque lands in the row whose power box had the focus; a
// row index past the table is the last row, and without a calculation the row
// keeps its power.
TEST(OkEntradasCCC, PowerFromTorqueFillsTheFocusedRow)
{
    struct Caso {
        int linhaFocada;
        std::optional<float> calculada;
        std::size_t linha;
        float resultado;
    };
    // The table has six rows, so focus 9 lands on index 5. In the last case nothing was calculated
    // and row 2 keeps its 3.
    const Caso casos[] = {
        {0, 12.345678f, 0, 12.345678f},
        {3, 7.5f, 3, 7.5f},
        {9, 2.25f, 5, 2.25f},
        {2, std::nullopt, 2, 3.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhaFocada);
        test::TestEnvironment env;
        // Six different powers make a write to the wrong row visible: the whole table is compared,
        // and only the row in c.linha may differ from this one.
        gEntCap.gPotencia = {1, 2, 3, 4, 5, 6};
        auto esperado = gEntCap.gPotencia;
        esperado[c.linha] = c.resultado;
        gEntCap.gLinhaEspectro = static_cast<uint8_t>(c.linhaFocada);
        const auto slots = gDadosProjeto;
        // The return value is the power the row ends up with, so without a calculation it is the
        // old one.
        EXPECT_EQ(loadcap::sOkNfT(c.calculada), c.resultado);
        EXPECT_EQ(gEntCap.gPotencia, esperado);
        // The calculated power changes only the table in gEntCap; the project slots must stay as
        // they were.
        EXPECT_EQ(gDadosProjeto, slots);
    }
}
