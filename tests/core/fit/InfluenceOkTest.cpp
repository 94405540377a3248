// What "&OK" of the four backlash-influence dialogs stores, module by module:
// the value at single precision, the member it lands in and the one slot.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/fit/BacklashInfluences.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::ajuste;

// The OK test copies the fit record and the slots, makes one call and compares the state before
// and after, so a stray write fails as well as a missing one. The range checks go through
// sValidaFatorJogo, which takes a field number and returns a message only on refusal; depending on
// the field it also writes the global at once. Because of those early writes, the last test takes
// a CopiaFatoresJogo first and restores from it.
TEST(InfluenceOk, ValueMemberAndSlotByDialogAndModule)
{
    struct Caso {
        Influencia qual;
        const char* modulo;
        int slot;  // -1: no row, nothing but the value
        // Null when the value lands outside DadosAjuste; dureza then marks the Brinell hardness in
        // gDadosTempo as its target.
        float DadosAjuste::*membro;
        bool dureza;
    };
    const Caso casos[] = {
        {Influencia::DistManc, "Ajuste", 70, &DadosAjuste::gDistMancais, false},
        {Influencia::DistManc, "Jogo", 70, &DadosAjuste::gDistMancais, false},
        {Influencia::DistManc, "cgc", -1, &DadosAjuste::gDistMancais, false},
        {Influencia::ErroCruz, "Ajuste", 81, &DadosAjuste::gErroCruzamento, false},
        {Influencia::ErroCruz, "Jogo", 81, &DadosAjuste::gErroCruzamento, false},
        {Influencia::ErroCruz, "Tempo", 74, nullptr, true},
        {Influencia::Excentr, "Ajuste", 80, &DadosAjuste::gExcentricidade, false},
        {Influencia::Excentr, "Jogo", 80, &DadosAjuste::gExcentricidade, false},
        {Influencia::Elastic, "Ajuste", 79, &DadosAjuste::gElasticidade, false},
        {Influencia::Elastic, "Jogo", 79, &DadosAjuste::gElasticidade, false},
    };
    const float v = 0.0123456789f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modulo) + " " + std::to_string(static_cast<int>(c.qual)));
        // Built inside the loop, so that no case sees what the one before stored.
        test::TestEnvironment env;
        gModulo = c.modulo;
        // It must differ from 0, or the clearing could not be told from a member left alone.
        gDadosAjuste.gErroCruzamento = 0.5f;  // "Tempo" clears it
        const DadosAjuste antes = gDadosAjuste;
        const auto slotsAntes = gDadosProjeto;
        const dialogs::OkRow* row = sOkInfluencia(c.qual, v);
        EXPECT_EQ(row != nullptr, c.slot >= 0);
        // Collecting every slot that differs, instead of reading the expected one, also catches a
        // second slot written by mistake. For "cgc" the map must stay empty although the value
        // itself is stored.
        std::map<int, std::string> mudados;
        for (std::size_t i = 0; i < slotsAntes.size(); ++i)
            if (gDadosProjeto[i] != slotsAntes[i])
                mudados[static_cast<int>(i)] = gDadosProjeto[i];
        std::map<int, std::string> esperados;
        if (c.slot >= 0)
            esperados[c.slot] = dialogs::slotText(v);
        EXPECT_EQ(mudados, esperados);
        // Exactly one member of the fit record moved, to the typed float.
        for (float DadosAjuste::*m : {&DadosAjuste::gDistMancais, &DadosAjuste::gErroCruzamento,
                                      &DadosAjuste::gExcentricidade, &DadosAjuste::gElasticidade}) {
            // Exact equality is meant: v is already a float, so storing it must not change a bit.
            // With a null membro this branch is never taken, and the crossing error reaches the
            // next one.
            if (m == c.membro)
                EXPECT_EQ(gDadosAjuste.*m, v);
            else if (c.dureza && m == &DadosAjuste::gErroCruzamento)
                EXPECT_EQ(gDadosAjuste.*m, 0.0f);
            else
                EXPECT_EQ(gDadosAjuste.*m, antes.*m);
        }
        // In the other modules the hardness must stay at 0.
        EXPECT_EQ(gDadosTempo.gDurezaBrinell, c.dureza ? v : 0.0f);
    }
}

// The range checks of the modifying-factors window: what passes, what is
// stored at once (as a preview its cancel takes back) and the message of a refusal.
TEST(BacklashFactorsCheck, FieldsStoreWhatPassesAndNameTheLimits)
{
    // The last two members are the state expected after the check, not inputs. Field 0 is the
    // bearing span, 1 the wheel temperature and 2 the elasticity. A refused span is still stored,
    // held to the nearer limit (500 becomes 118), while a refused temperature leaves the former
    // 40.
    struct Caso {
        const char* nome;
        int campo;
        double v;
        const char* mensagem;  // null: accepted
        float distMancais;
        int32_t temperatura;
    };
    const Caso casos[] = {
        {"span within 21..118 (b = 20)", 0, 50.25, nullptr, 50.25f, 40},
        {"span above: held to the upper limit", 0, 500, dialogs::kMsgForaLimites, 118, 40},
        {"span below: held to the lower limit", 0, 10, dialogs::kMsgForaLimites, 21, 40},
        {"temperature, halves to even", 1, 70.5, nullptr, 30, 70},
        {"temperature at its top", 1, 150, nullptr, 30, 150},
        {"temperature above 150 kept out", 1, 151, dialogs::kMsgForaLimites, 30, 40},
        {"elasticity within the bending", 2, 0.015, nullptr, 30, 40},
        // The limit as its message shows it (0.02 for the single 0.0199999996).
        {"elasticity typed at its upper limit", 2, 0.02, nullptr, 30, 40},
        {"elasticity outside names the bending", 2, 0.03, "O valor está fora dos limites permitidos. Máx. = 0.02 e Mín. = -0.01",
         30, 40},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::TestEnvironment env;
        gGeo.gLarguraDentado = 20;
        // The starting span 30 and temperature 40 reappear in the table wherever a case must leave
        // them untouched.
        gDadosAjuste.gDistMancais = 30;
        gEntCap.gTemperaturaRodas = 40;
        // The shaft bending bounds the elasticity here, so the refusal message quotes these two
        // numbers.
        gResCap.gFlexaoEixoNeg = -0.01f;
        gResCap.gFlexaoEixoPos = 0.02f;
        const auto slots = gDadosProjeto;
        const auto r = sValidaFatorJogo(c.campo, c.v);
        EXPECT_EQ(r.has_value(), c.mensagem != nullptr);
        if (r) {
            EXPECT_EQ(*r, c.mensagem);
        }
        EXPECT_EQ(gDadosAjuste.gDistMancais, c.distMancais);
        EXPECT_EQ(gEntCap.gTemperaturaRodas, c.temperatura);
        EXPECT_EQ(gDadosAjuste.gElasticidade, 0.0f);  // the elasticity is taken by OK, not by its check
        // Even an accepted value reaches only the globals; the check writes no project slot.
        EXPECT_EQ(gDadosProjeto, slots);
    }
}

TEST(BacklashFactorsCheck, AxisCrossingAndEccentricity)
{
    test::TestEnvironment env;
    gGeo.gLarguraDentado = 20;
    gDadosAjuste.gDistMancais = 30;
    gGeo.gNumDentes1 = 20;
    gGeo.gModuloNormal = 3;
    gDadosTol.gQualidade = 7;
    const auto l = fLimitesCruzamento();
    // A suggestion of 0 would make the comparisons below meaningless, since the member is reset to
    // 0 first.
    ASSERT_GT(l.sugestao, 0.0f);
    gDadosAjuste.gErroCruzamento = 0;
    // Field 4 is the crossing error, which is stored as soon as it passes.
    EXPECT_FALSE(sValidaFatorJogo(4, l.sugestao).has_value());
    EXPECT_EQ(gDadosAjuste.gErroCruzamento, l.sugestao);
    const auto zero = sValidaFatorJogo(4, 0);  // a crossing error is above 0
    ASSERT_TRUE(zero.has_value());
    // Only the start of the message is compared, as the limits behind it are computed.
    EXPECT_EQ(zero->rfind(std::string(dialogs::kMsgForaLimites) + ". Máx. = ", 0), 0u);
    // Unlike the span, a refused crossing error is not held to a limit: the last accepted value
    // stays.
    EXPECT_EQ(gDadosAjuste.gErroCruzamento, l.sugestao);
    const auto e = fAtivaExcentricidade();
    // Field 3 is the eccentricity, and its upper limit itself still passes.
    EXPECT_FALSE(sValidaFatorJogo(3, e.superior).has_value());
    EXPECT_TRUE(sValidaFatorJogo(3, e.superior + 1).has_value());
    EXPECT_EQ(gDadosAjuste.gExcentricidade, 0.0f);  // checked only
}

TEST(BacklashFactorsCheck, PreviewsAreTakenBackByTheCancel)
{
    test::TestEnvironment env;
    gGeo.gLarguraDentado = 20;
    gDadosAjuste.gDistMancais = 30;
    gEntCap.gTemperaturaRodas = 40;
    // The copy must be taken before the first preview, because restaura brings back the state of
    // this moment.
    const CopiaFatoresJogo copia;
    // The three bars do not map to neighbouring slots: 0, 1 and 2 write 174, 110 and 176.
    sBarraTemperaturaJogo(0, 61);
    sBarraTemperaturaJogo(1, 62);
    sBarraTemperaturaJogo(2, 63);
    EXPECT_EQ(gDadosProjeto[174], "61");
    EXPECT_EQ(gDadosProjeto[110], "62");
    EXPECT_EQ(gDadosProjeto[176], "63");
    // Both values are within their limits and therefore overwrite the globals, which gives the
    // restore something to undo.
    sValidaFatorJogo(0, 50);
    sValidaFatorJogo(1, 90);
    copia.restaura();
    EXPECT_EQ(gDadosProjeto[174], "");
    EXPECT_EQ(gDadosProjeto[110], "");
    EXPECT_EQ(gDadosProjeto[176], "");
    EXPECT_EQ(gDadosAjuste.gDistMancais, 30.0f);
    EXPECT_EQ(gEntCap.gTemperaturaRodas, 40);
}
