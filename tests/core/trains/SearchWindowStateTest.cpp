// What "Processar" of the gear-train search windows and the opening of the
// variator's pair menu store: the settings and conditions of a search with
// their slots, by number of stages, and the previous row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <string>

#include "core/state/ProgramState.h"
#include "core/trains/RatioSearch.h"
#include "core/trains/VariatorSearch.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::trains;

namespace {

std::map<int, std::string> slotsDaPesquisa(const std::function<void()>& action)
{
    const auto antes = gDadosProjeto;
    action();
    std::map<int, std::string> s;
    for (std::size_t i = 0; i < antes.size(); ++i)
        if (gDadosProjeto[i] != antes[i])
            s[static_cast<int>(i)] = gDadosProjeto[i];
    return s;
}

} // namespace

TEST(SearchWindowState, ConditionsAndSettingsByNumberOfStages)
{
    struct Caso {
        int estagios;
        const char *z12, *z34;
        int16_t cond12, cond34;
        std::map<int, std::string> slots;
    };
    const Caso casos[] = {
        // One stage: the condition boxes are not read, the conditions stay as they were.
        {1, "99", "77", 5, 6, {{327, "7"}, {328, "400"}}},
        // Two stages: halves to the even neighbour, empty means free (0).
        {2, "120.5", "", 120, 0, {{327, "7"}, {328, "400"}, {330, "120"}, {331, "0"}}},
        {2, "81.5", "40000", 82, 0, {{327, "7"}, {328, "400"}, {330, "82"}, {331, "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.estagios) + " " + c.z12);
        test::TestEnvironment env;
        gDadosJogo.gCondZ12 = 5;
        gDadosJogo.gCondZ34 = 6;
        CondicoesSoma cond;
        EXPECT_TRUE(slotsDaPesquisa([&] { cond = sCondicoesSomaJDR(c.estagios, c.z12, c.z34); }).empty());
        EXPECT_EQ(gDadosJogo.gCondZ12, c.cond12);
        EXPECT_EQ(gDadosJogo.gCondZ34, c.cond34);
        EXPECT_EQ(cond.z12, c.estagios == 2 ? c.cond12 : 0);
        EXPECT_EQ(cond.z34, c.estagios == 2 ? c.cond34 : 0);
        EXPECT_EQ(slotsDaPesquisa([&] { sGravaParametrosJDR(c.estagios, 7, 400, cond); }), c.slots);
        EXPECT_EQ(gDadosJogo.gRigorPrecisao, 7);
        EXPECT_EQ(gDadosJogo.gMaxResultados, 400);
    }
}

// A stored condition shows in its box as stored; the condition 0 ("free",
// stored for a box left empty) shows an empty box.
TEST(SearchWindowState, ConditionBoxTextOfAStoredCondition)
{
    for (const auto& [slot, caixa] : {std::pair<std::string, std::string>{"0", ""}, {"", ""}, {"120", "120"},
                                      {"82", "82"}})
        EXPECT_EQ(fTextoCondicaoSoma(slot), caixa) << slot;
}

TEST(SearchWindowState, SearchRequestedByARestoreRunsOnce)
{
    test::TestEnvironment env;
    EXPECT_FALSE(sPesquisaPedida());
    gEstado.gSemAvisos = -1;
    EXPECT_TRUE(sPesquisaPedida());
    EXPECT_EQ(gEstado.gSemAvisos, 0);
    EXPECT_FALSE(sPesquisaPedida());
}

TEST(SearchWindowState, VariatorBandAndPreviousRow)
{
    test::TestEnvironment env;
    sFaixaRelacaoPar(0.2512345f, 3.9812345f);
    EXPECT_EQ(gDadosJogo.gRelacaoMinPar, 0.2512345f);
    EXPECT_EQ(gDadosJogo.gRelacaoMaxPar, 3.9812345f);
    gSolVariador.gLinhaSolucao = 12;
    EXPECT_EQ(slotsDaPesquisa([] { sLinhaPreviaVariador(); }), (std::map<int, std::string>{{275, "12"}}));
    EXPECT_EQ(gDadosJogo.gLinhaPrevia, 12);
}
