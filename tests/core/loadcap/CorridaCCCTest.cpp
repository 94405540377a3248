// The run of the load-capacity module: progress, result selector, and a
// failed run that opens no result.
#include <gtest/gtest.h>

#include "core/loadcap/CorridaCCC.h"
#include "core/loadcap/ParExemplo.h"
#include "core/platform/Progress.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/RecordingServices.h"

using namespace zarv;

namespace {

// Counts the calls and drops the figures, so a test can check that each start is paired with one
// end.
class ProgressoCorridaCCC : public platform::ProgressService {
public:
    int inicios = 0, valores = 0, fins = 0;
    void start(double, double) override { ++inicios; }
    void value(double) override { ++valores; }
    void end() override { ++fins; }
};

struct ProgressoInstalado {
    std::shared_ptr<ProgressoCorridaCCC> p = std::make_shared<ProgressoCorridaCCC>();
    // Must stay declared after p: members initialise in declaration order, and this initialiser
    // installs p while keeping the service it replaces for the destructor to put back.
    std::shared_ptr<platform::ProgressService> antigo = platform::installProgress(p);
    ~ProgressoInstalado() { platform::installProgress(antigo); }
};

} // namespace

TEST(CorridaCCC, RunsTheSweepAndOpensTheGeometricResults)
{
    test::TestEnvironment env;
    test::WindowsInstalled w;
    w.windows->allBuilt = true;
    ProgressoInstalado prog;
    test::montaParComGeometria();
    gEntCap.gFatorExtensao = 168;
    // Set absurdly high so that the check after the run can only pass if the sweep has written its
    // own limit over it.
    gResCap.gTorqueLimPressao2 = 1e9f;  // an earlier run's limit
    ASSERT_TRUE(loadcap::sCorreCalculoCCC().ok);
    EXPECT_EQ(gEstado.gRecalculaGeometria, -1);
    EXPECT_LT(gResCap.gTorqueLimPressao2, 1e9f);
    EXPECT_EQ(prog.p->inicios, 1);
    // The sweep reports once before its first step and once per step, so 10000 steps give 10001
    // calls.
    EXPECT_GT(prog.p->valores, 10000);
    EXPECT_EQ(prog.p->fins, 1);
    EXPECT_EQ(w.windows->entries("show"), std::vector<std::string>{"show frmSelecaoRes"});
    EXPECT_EQ(w.windows->entries("option").size(), 1u);
    EXPECT_TRUE(env.messages->shown.empty());
}

TEST(CorridaCCC, AFailedRunShowsItsMessageAndNoResult)
{
    test::TestEnvironment env;
    test::WindowsInstalled w;
    w.windows->allBuilt = true;
    ProgressoInstalado prog;
    test::montaParComGeometria();
    // The factor divides the sweep's end power, so zero leaves no usable range.
    gEntCap.gFatorExtensao = 0;  // no extent: the sweep cannot run
    EXPECT_FALSE(loadcap::sCorreCalculoCCC().ok);
    // The sweep itself only returns its failure status; the single box comes from the run around
    // it.
    EXPECT_EQ(env.messages->shown.size(), 1u);
    EXPECT_TRUE(w.windows->entries("show").empty());
    EXPECT_EQ(prog.p->fins, 1);  // the progress window is closed
}
