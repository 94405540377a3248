// The generated round trips of the gear trains' change gears, epicyclic train
// and variators ("jdr" 3, 4, 5). The walk and its comparison: RoundTrip.h;
// what may differ: Admissions.h.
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


#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The change gears, the epicyclic train and every variator type: each walk
// ends in a search or in the pair's complete geometry, so a few cases each,
// a row a case key: JdrSystemsScripts.ReopenEqualsLive/<case> in the suite
// RoundTripGenerator.
namespace {
class JdrSystemsScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(JdrSystemsScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, JdrSystemsScripts,
                         ::testing::ValuesIn(linhasDe("jdr-sistemas", roteirosJDRSistemas)), nomeDaLinha);
// A change-gear file of a prime number of teeth (853) with no wheel for it,
// the axial-feed option 12 checked: its search ended without a set before
// the option's record was written, and the file reopened with the default
// option 7 checked.
TEST_F(RoundTripGenerator, ChangeGearsFeedOptionOfASearchThatFoundNoSetReopens)
{
    const std::vector<Roteiro> r = roteirosJDRSistemas();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 3; });
    ASSERT_NE(t, r.end());
    reabreComoViva(*t, {1, 0, 0, 0, 0, 1, 5, 0, 853, 2, 1.40263, 1, 28, 100, 2000, 8, 12});
}
// A value counts when it changes the sheet or the status bar in some walk
// of its kind: the variator's types are taken together (a band counts only
// where it leaves out a combination of two or three groups; a tip radius
// only where its "largest" box is not ticked); those saved with no pair,
// whose sheet lists the band's solutions, apart. So the scripts of a kind
// are one case key here ("jdr 5", "jdr 5 (sem par)"), a row each:
// JdrSystemsKinds.EveryEnteredValueCounts/<kind> in the suite RoundTripGenerator.
namespace {
std::vector<Roteiro> roteirosJDRSistemasPorTipo()
{
    std::vector<Roteiro> r = roteirosJDRSistemas();
    for (Roteiro& t : r)
        t.variante = t.variante.find("sem par") == std::string::npos ? "" : "sem par";
    return r;
}
class JdrSystemsKinds : public GeradorPorLinhas {};
} // namespace
TEST_P(JdrSystemsKinds, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 2); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, JdrSystemsKinds,
                         ::testing::ValuesIn(linhasDe("jdr-sistemas", roteirosJDRSistemasPorTipo)), nomeDaLinha);


// Epicyclic files of wheels whose fillets the geometry does not follow
// (neither is undercut): the working pitch diameters the tooth-height step
// wrote reopened as 0, since the epicyclic sheet does not work them out.
TEST_F(RoundTripGenerator, EpicyclicPitchDiametersOfTheToothHeightStepReopen)
{
    const std::vector<Roteiro> r = roteirosJDRSistemas();
    const auto t = std::find_if(r.begin(), r.end(), [](const Roteiro& s) { return s.opcao == 4; });
    ASSERT_NE(t, r.end());
    const std::vector<double> casos[] = {
        {268.386, 11.473825539, 2.75, 0, 26, 1, 0, 3, 0, 0, 0, 1, 0.938, 1.149, 53.29, 226.27, 0, 0, 1, 0, 41.199,
         214.772, 5.151, 4.296, 0.6, 12},
        {1393.283, 5.274770934, 32, 0, 26, 2, 0, 1, 1, 3, 2, 0, 1.292, 1.412, 626.48, 940.224, 0, 1.805, 0, 1,
         437.059, 766.787, 49.512, 43.74, 6.4, 12},
        {742.915, 5.274867894, 16, 2, 24.28014, 1, 0, 1, 3, 1, 2, 1, 1.109, 0.974, 328.649, 481.479, 2.759, 0, 0, 1,
         250.578, 411.769, 34.563, 35.349, 64.668, 10},
    };
    for (const auto& c : casos)
        reabreComoViva(*t, c);
}

