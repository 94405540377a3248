// The generated round trips of the span measurement ("DimW"). The walk and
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

// The family's rows, one a case key of its scripts: DimWScripts.ReopenEqualsLive/<case>
// and DimWScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class DimWScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(DimWScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(DimWScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, DimWScripts, ::testing::ValuesIn(linhasDe("DimW", roteirosDimW)), nomeDaLinha);
// A span file of option 3 with a ball its box offers beyond 10000 mm (z 3,
// mn 64.855, helix 45 degrees, x 3: the box ends at 3 x 3505 mm), once
// refused on opening by the records' widest ball of 10000 (found by the
// generated window walk).
TEST_F(RoundTripGenerator, SpanFileOfALargeBallOpens)
{
    const std::vector<Roteiro> w = roteirosDimW();
    const auto t = std::find_if(w.begin(), w.end(), [](const Roteiro& r) { return r.opcao == 3; });
    ASSERT_NE(t, w.end());
    reabreComoViva(*t, {3, 64.855, 0, 45, 1, 0, 13.10462, 3, 10514.445, 23336.356, 23353.953, 4});
}
