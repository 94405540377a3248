// The generated round trips of the machining time ("Tempo"). The walk and its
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

// The family's rows, one a case key of its scripts: TempoScripts.ReopenEqualsLive/<case>
// and TempoScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class TempoScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(TempoScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(TempoScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, TempoScripts, ::testing::ValuesIn(linhasDe("Tempo", roteirosTempo)), nomeDaLinha);
// A shaving file of the longitudinal table whose shaved wheel's tip diameter
// stands at its box's upper limit (2000 teeth at 45 degrees: 200257.312 mm,
// the box measuring the wheel at module 70), once refused on opening by the
// records' widest diameter of 198829.9 mm.
TEST_F(RoundTripGenerator, ShavedWheelTipDiameterAtItsUpperLimitOpens)
{
    const std::vector<Roteiro> tempo = roteirosTempo();
    const auto t = std::find_if(tempo.begin(), tempo.end(),
                                [](const Roteiro& r) { return r.opcao == 2 && r.variante == "longitudinal, eixo"; });
    ASSERT_NE(t, tempo.end());
    reabreComoViva(*t, {2000, 941, 540.781, 1, 2, 0, 0, 0, 45, 1, 200257.312, 1, 0.2, 892.148});
}
// Shaving across the table with a cutter's helix of 0.01295 degrees: in
// radians (0.000226020144) it has more digits than the 12 characters of its
// record hold, and the file reopened with 0.0002260201.
TEST_F(RoundTripGenerator, ShavingCutterHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    const std::vector<Roteiro> tempo = roteirosTempo();
    for (const char* variante : {"transversal, disco", "transversal, eixo"}) {
        const auto t = std::find_if(tempo.begin(), tempo.end(),
                                    [&](const Roteiro& r) { return r.opcao == 2 && r.variante == variante; });
        ASSERT_NE(t, tempo.end());
        reabreComoViva(*t, {500, 2, 15.01296, 0, 0, 0.01295, 1, 1, 10, 0});
    }
}

