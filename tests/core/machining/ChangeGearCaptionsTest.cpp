// The captions of the change-gear run's progress frame: each division
// attempt of an unavailable prime counts itself, and the differential's
// caption follows the division, as the run goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/machining/ChangeGears.h"
#include "core/machining/ChangeGearState.h"
#include "core/machining/MachineChoice.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

namespace zarv::machining {
namespace {

// Runs the whole change-gear run once per case and compares every caption it sends, in order, so a
// missing, extra or swapped caption fails the case.
TEST(ChangeGearCaptions, EachAttemptAndTheDifferential)
{
    const std::string div1 = "Calculando jogo de rodas para divisão...   1ª tentativa";
    const std::string dif = "Calculando jogo de rodas para diferencial...";
    const std::string pesquisaDif = "Calculando rodas para diferencial...";  // the search itself
    const struct {
        const char* caso;
        // The helix angle is in radians: 0.2617994 is 15 degrees.
        float z, beta;
        uint8_t disponivel;
        int16_t primo;
        // Expected captions in order. For 101 the first increment, 1/5, already gives division
        // sets, so only attempt 1 appears. The spur composite has neither helix nor increment, so
        // its differential ratio is zero and the search's own caption is not expected.
        std::vector<std::string> legendas;
    } casos[] = {
        {"unavailable prime, spur", 101, 0, 0, -1, {div1, dif, pesquisaDif}},
        {"composite, helical", 40, 0.2617994f, 1, 0, {dif, pesquisaDif}},
        {"composite, spur", 24, 0, 1, 0, {dif}},
    };
    for (const auto& k : casos) {
        test::TestEnvironment env;
        const BaseMaquinas base = BaseMaquinas::programa();
        const RegistroMaquina m = base.fLe(base.fProcura("HM-250", base.fContagem()));
        // A reference, not a copy: the machine code and wheel ranges passed to the run below are
        // those in force after the machine choice and the activation.
        auto& j = gDadosJogo;
        // The machine as its window's OK takes it, conventional cutting.
        sEscolheMaquina(m, fRegrasPrevias(), false);
        gPerfilRef.gEntradasFerramenta = 1;
        gGeo.gModuloNormal = 3;
        gGeo.gNumDentes1 = k.z;
        gGeo.gAnguloHelice = k.beta;
        j.gPrimoDisponivel = k.disponivel;
        j.gPrimo = k.primo;
        sAtivacaoJogoRodas();
        std::vector<std::string> legendas;
        ControlePesquisa c;
        c.legenda = [&](const std::string& t) { legendas.push_back(t); };
        ParametrosExecucao p;
        // Option 7 is the axial feed of 1.41 mm/rot.
        p.opcaoAvanco = 7;
        const ExecucaoJogos r =
            sExecutaJogoRodas(p, base.fQuantidades(j.gCodMaquina, Trem::Divisao, j.gZMinDiv, j.gZMaxDiv),
                              base.fQuantidades(j.gCodMaquina, Trem::Diferencial, j.gZMinDif, j.gZMaxDif), c);
        EXPECT_EQ(r.fim, FimExecucao::Concluida) << k.caso;
        EXPECT_EQ(legendas, k.legendas) << k.caso;
    }
    // No case above gets past the first attempt, so a two-digit count is checked directly.
    EXPECT_EQ(fLegendaTentativaDivisao(12), "Calculando jogo de rodas para divisão...   12ª tentativa");
}

} // namespace
} // namespace zarv::machining
