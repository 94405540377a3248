// The generated round trips of the thickness module ("Espes"), and the
// measurement scripts cover every option. The walk and its comparison:
// RoundTrip.h; what may differ: Admissions.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/analysis/AnalysisSetup.h"
#include "core/analysis/AnalysisTable.h"
#include "core/machining/ChangeGearState.h"
#include "core/math/Involute.h"
#include "core/math/PairGeometry.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/DespachoGeo.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/RestoreFrame.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/pair/SetupCGC.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"
#include "core/workflow/StepRouter.h"
#include "core/trains/GearTrains.h"
#include "core/trains/Variators.h"
#include "core/workflow/DataBoxes.h"
#include "support/FlatSnapshot.h"
#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/RecordRefusals.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "support/StepShows.h"

#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The family's rows, one a case key of its scripts: EspesScripts.ReopenEqualsLive/<case>
// and EspesScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class EspesScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(EspesScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), contagem("ZARV_ESPES", 20)); }
TEST_P(EspesScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, EspesScripts, ::testing::ValuesIn(linhasDe("Espes", roteirosEspes)), nomeDaLinha);


// The scripts of the measurement modules cover every option their first
// window lists (the menus' own option tables).
TEST(RoundTripGeneratorScripts, MeasurementScriptsCoverEveryOption)
{
    auto opcoes = [](const std::vector<Roteiro>& r) {
        std::set<int> s;
        for (const Roteiro& t : r)
            s.insert(t.opcao);
        return s;
    };
    auto todas = [](std::size_t n) {
        std::set<int> s;
        for (int i = 0; i < static_cast<int>(n); ++i)
            s.insert(i);
        return s;
    };
    EXPECT_EQ(opcoes(roteirosEspes()), todas(modules::kEspesOpcoes.size()));
    EXPECT_EQ(opcoes(roteirosDimW()), todas(modules::kWOpcoes.size()));
    EXPECT_EQ(opcoes(roteirosDimM()), todas(modules::kMOpcoes.size()));
    // The involutometry's kinds 1 to 12, one for each combination of its choices.
    std::set<int> tipos;
    for (int t = 1; t <= 12; ++t)
        tipos.insert(t);
    EXPECT_EQ(opcoes(roteirosInv()), tipos);
    // Options 0 to 3 of the over-ball module for both toothings.
    std::set<std::string> dimM;
    for (const Roteiro& t : roteirosDimM())
        dimM.insert(chaveDe(t));
    EXPECT_EQ(dimM.size(), 9u);
}

