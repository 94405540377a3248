// What "&OK" of the four backlash-influence dialogs stores, module by module:
// the value at single precision, the member it lands in and the one slot.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/fit/InfluenceDialogs.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::ajuste;

TEST(InfluenceOk, ValueMemberAndSlotByDialogAndModule)
{
    struct Caso {
        Influencia qual;
        const char* modulo;
        int slot;  // -1: no row, nothing but the value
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
        test::TestEnvironment env;
        gModulo = c.modulo;
        gDadosAjuste.gErroCruzamento = 0.5f;  // "Tempo" clears it
        const DadosAjuste antes = gDadosAjuste;
        const auto slotsAntes = gDadosProjeto;
        const dialogs::OkRow* row = sOkInfluencia(c.qual, v);
        EXPECT_EQ(row != nullptr, c.slot >= 0);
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
            if (m == c.membro)
                EXPECT_EQ(gDadosAjuste.*m, v);
            else if (c.dureza && m == &DadosAjuste::gErroCruzamento)
                EXPECT_EQ(gDadosAjuste.*m, 0.0f);
            else
                EXPECT_EQ(gDadosAjuste.*m, antes.*m);
        }
        EXPECT_EQ(gDadosTempo.gDurezaBrinell, c.dureza ? v : 0.0f);
    }
}
