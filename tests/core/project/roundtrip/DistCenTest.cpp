// The generated round trips of the centre distance ("DistCen"). The walk and
// its comparison: RoundTrip.h; what may differ: Admissions.h.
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

// The family's rows, one a case key of its scripts: DistCenScripts.ReopenEqualsLive/<case>
// and DistCenScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class DistCenScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(DistCenScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(DistCenScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, DistCenScripts, ::testing::ValuesIn(linhasDe("DistCen", roteirosDistCen)), nomeDaLinha);
