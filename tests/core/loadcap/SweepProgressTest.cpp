// The torque sweep of the load capacity shows its progress window for every
// caller: the module's run, the extension of the diagrams and the opening of
// a project file (the restore). The window opens once, follows every step and
// closes at the end.
#include <gtest/gtest.h>

#include <functional>

#include "core/loadcap/CorridaCCC.h"
#include "core/loadcap/ParExemplo.h"
#include "core/loadcap/ResultCap.h"
#include "core/platform/Progress.h"
#include "core/project/RestoreCCC.h"
#include "core/state/ProgramState.h"
#include "support/ProjectShellFixture.h"
#include "support/ProjectSlots.h"

using namespace zarv;

namespace {

class ProgressoSweepProgress : public platform::ProgressService {
public:
    int inicios = 0, valores = 0, fins = 0;
    void start(double, double) override { ++inicios; }
    void value(double) override { ++valores; }
    void end() override { ++fins; }
};

class SweepProgress : public test::ProjectShellTest {};

TEST_F(SweepProgress, EveryCallerShowsTheProgressWindow)
{
    const struct {
        const char* caller;
        std::function<bool()> run;
    } casos[] = {
        {"the module's run", [] { return loadcap::sCorreCalculoCCC().ok; }},
        {"the extension of the diagrams", [] { return loadcap::sRecalculaExtensao(6).ok; }},
        {"the opening of a project", [] {
             project::sRestauraCCC();
             return gResCap.gTorqueLimFlexao1 > 0;
         }},
    };
    for (const auto& k : casos) {
        test::montaParComGeometria();
        gModulo = "ccc";
        gEntCap.gExtensaoVida = 6;
        gEntCap.gFatorExtensao = 36;
        gDadosProjeto[182] = gDadosProjeto[183] = "8";
        gDadosProjeto[146] = gDadosProjeto[147] = "1";
        test::writeSlotsAsDialogs("ccc");
        auto p = std::make_shared<ProgressoSweepProgress>();
        auto antigo = platform::installProgress(p);
        const bool ok = k.run();
        platform::installProgress(antigo);
        EXPECT_TRUE(ok) << k.caller;
        EXPECT_EQ(p->inicios, 1) << k.caller;
        EXPECT_GT(p->valores, 10000) << k.caller;
        EXPECT_EQ(p->fins, 1) << k.caller;
    }
}

} // namespace
