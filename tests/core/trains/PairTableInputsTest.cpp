// The table of pairs of one stage by ratio and centre distance (kind 2)
// depends on its inputs alone: the ratio, the module, the centre distance and
// the angles. The opening of a file checks the pair it keeps against the
// table worked out again from the file's values, in a program that has not
// walked the helix box; a table that read the transverse pressure angle some
// earlier box left refused the program's own files (record 131, "não tem
// par") or named another row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loadcap/RelacaoTransmissao.h"
#include "core/math/RootFillet.h"
#include "core/state/ProgramState.h"
#include "core/trains/PairOptions.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::trains;

namespace {

struct ParDaTabela {
    const char* nome;
    float u, mn, a, alfaGraus, betaGraus;
};

std::vector<std::vector<std::string>> textos(const TabelaPares& t)
{
    std::vector<std::vector<std::string>> r;
    for (const OpcaoPar& o : t.linhas)
        r.push_back(fTextosOpcaoPar(o));
    return r;
}

} // namespace

// Pairs the generated walks took (each row as the helix box's OK left the
// transverse angle), the table worked out again after a fresh start (the
// transverse angle 0) and after another pair's angle: the same rows.
TEST(PairTableInputs, TheTableIsTheSameWhateverTheTransverseAngleBefore)
{
    test::TestEnvironment env;
    const double grau = 3.141592654 / 180;
    const ParDaTabela casos[] = {
        {"u 0.9981, mn 0.2, a 1.2, 45°", 0.9981f, 0.2f, 1.2f, 45, 0},
        {"u 0.9999, mn 0.2, a 1.2, 20°, β 16.28212°", 0.9999f, 0.2f, 1.2f, 20, 16.28212f},
        {"u 1.0001, mn 70, a 420, 45°, β 21.94169°", 1.0001f, 70, 420, 45, 21.94169f},
        {"u 50, mn 49.574, a 7164.227, 12°", 50, 49.574f, 7164.227f, 12, 0},
    };
    for (const ParDaTabela& c : casos) {
        auto poePar = [&](float alfaTAntes) {
            resetProgramState();
            gModulo = "jdr";
            gGeo.gModuloNormal = c.mn;
            gGeo.gDistCentros = c.a;
            gGeo.gAnguloPressao = static_cast<float>(c.alfaGraus * grau);
            gGeo.gAnguloHelice = static_cast<float>(c.betaGraus * grau);
            gGeo.gRelacao = c.u;
            loadcap::sDefineArranjo(loadcap::fArranjoDaRelacao(c.u));
            loadcap::sGravaRelacao(c.u);
            gGeo.gAnguloPressaoT = alfaTAntes;
        };
        // As the helix box's OK leaves it.
        poePar(0);
        const float doOk = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
        poePar(doOk);
        const auto vivo = textos(fTabelaPares());
        ASSERT_FALSE(vivo.empty()) << c.nome;
        for (const float antes : {0.0F, static_cast<float>(20 * grau), static_cast<float>(40 * grau)}) {
            poePar(antes);
            EXPECT_EQ(textos(fTabelaPares()), vivo) << c.nome << ", transverse angle before " << antes;
        }
    }
}
