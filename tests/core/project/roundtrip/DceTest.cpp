// The generated round trips of the shaving-cutter design ("dce"). The walk
// and its comparison: RoundTrip.h; what may differ: Admissions.h.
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

// The family's rows, one a case key of its scripts: DceScripts.ReopenEqualsLive/<case>
// and DceScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class DceScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(DceScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(DceScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, DceScripts, ::testing::ValuesIn(linhasDe("dce", roteirosDCE)), nomeDaLinha);
// A shaving-cutter design for a wheel of a helix of 0.03558 degrees typed in
// degrees: in radians (0.000620988139) it has more digits than the 12
// characters of the wheel's record (13) hold, and the file reopened with
// 0.000620988081 (the wheel's base helix moved with it where the wheel is
// measured over spans), for every measurement of the wheel and cutter.
TEST_F(RoundTripGenerator, ShavedWheelHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    const std::vector<Roteiro> dce = roteirosDCE();
    for (const char* variante : {"roda Sn, shaving Sn", "roda W, shaving Sn"}) {
        const auto t = std::find_if(dce.begin(), dce.end(),
                                    [&](const Roteiro& r) { return r.opcao == 1 && r.variante == variante; });
        ASSERT_NE(t, dce.end()) << variante;
        const double medida = std::string_view(variante).starts_with("roda W") ? 504.169 : 168.221;
        reabreComoViva(*t, {3, 3, 2, 24.2115, 67.313, 0, 0.03558, 0, 0, 14.96445, 0, medida, 0.001,
                            209.028});
    }
}
