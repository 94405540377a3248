// The generated round trips of the fit ("Ajuste"), and fit and backlash files
// of a tiny helix. The walk and its comparison: RoundTrip.h; what may differ:
// Admissions.h.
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

// The family's rows, one a case key of its scripts: AjusteScripts.ReopenEqualsLive/<case>
// and AjusteScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class AjusteScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(AjusteScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(AjusteScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 8); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, AjusteScripts, ::testing::ValuesIn(linhasDe("Ajuste", roteirosAjuste)), nomeDaLinha);

// Fit and backlash files of a helix of 0.03905 degrees typed in degrees: in
// radians (0.000681551057) it has more digits than the 12 characters of
// record 12 hold, and the file reopened with 0.0006815511 (the contact
// width's suggestion and the fit's base helix moved with it).
TEST_F(RoundTripGenerator, FitAndBacklashHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    const std::vector<Roteiro> ajuste = roteirosAjuste(), jogo = roteirosJogo();
    reabreComoViva(ajuste.front(), {2000, 2000, 4.446, 0, 0.03905, 0, 0, 27.34763, -0.366, 3, 8918.531, 92.777, 99, 3,
                                    0.006, 0.072, 0.1, 120, 71, 150, 96, 1, 1, 0, 0, 5, 0, 0, 1});
    reabreComoViva(jogo.front(), {2000, 2000, 4.446, 0, 0.03905, 0, 0, 27.34763, -0.366, 3, 8992.906, 8992.906, 0.9,
                                  611.575, 3, 0.077, 0.139, 0.065, 57, 150, 34, 78, 1, 0, 0, 4.361, 4.361, 18.18, 20});
}
