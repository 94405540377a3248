// The generated round trips of the backlash ("Jogo"). The walk and its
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

// The family's rows, one a case key of its scripts: JogoScripts.ReopenEqualsLive/<case>
// and JogoScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class JogoScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(JogoScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(JogoScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 16); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, JogoScripts, ::testing::ValuesIn(linhasDe("Jogo", roteirosJogo)), nomeDaLinha);
