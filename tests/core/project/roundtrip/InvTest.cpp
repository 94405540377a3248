// The generated round trips of the involutometry ("Inv"). The walk and its
// comparison: RoundTrip.h; what may differ: Admissions.h.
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

// The family's rows, one a case key of its scripts: InvScripts.ReopenEqualsLive/<case>
// and InvScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class InvScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(InvScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 10); }
TEST_P(InvScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 2); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, InvScripts, ::testing::ValuesIn(linhasDe("Inv", roteirosInv)), nomeDaLinha);
