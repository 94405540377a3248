// The generated round trips of the diameters module ("Diametros"), and
// single-gear files of a tiny helix. The walk and its comparison:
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


#include "Admissions.h"
#include "RoundTrip.h"

using namespace zarv;
using namespace zarv::test::roteiros;
using namespace zarv::test::idaevolta;
namespace fs = std::filesystem;

// The family's rows, one a case key of its scripts: DiametrosScripts.ReopenEqualsLive/<case>
// and DiametrosScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class DiametrosScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(DiametrosScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 100); }
TEST_P(DiametrosScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 12); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, DiametrosScripts, ::testing::ValuesIn(linhasDe("Diametros", roteirosDiametros)), nomeDaLinha);

// Single-gear files of a helix of a few hundredths of a degree or less typed
// in degrees: in radians it has more digits than the 12 characters of record
// 12 hold, and each file reopened with the angle (and the angle worked out
// from it) off in its seventh digit, e.g. 0.02104 degrees as 0.00036721729
// for 0.000367217261.
TEST_F(RoundTripGenerator, SingleGearHelixOfAFewHundredthsOfADegreeReopensAsTyped)
{
    struct Caso {
        std::vector<Roteiro> roteiros;
        int opcao;
        const char* variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {roteirosDiametros(), 1, "", {3, 70, 0, 0.02104, 1, 1, 45.00013}},
        {roteirosDiametros(), 5, "", {2000, 11.955, 0, 0.00704, 0, 2, 20}},
        {roteirosAngulos(), 3, "diâmetro de base correto", {0, 0.00085, 1, 2, 12}},
        {roteirosDeslPerfil(), 4, "", {0, 418, 2000, 1, 0, 0.00183, 1, 2, 45.00001, 1205.996}},
    };
    for (const Caso& c : casos) {
        const auto t = std::find_if(c.roteiros.begin(), c.roteiros.end(), [&](const Roteiro& r) {
            return r.opcao == c.opcao && r.variante == c.variante;
        });
        ASSERT_NE(t, c.roteiros.end()) << c.opcao << " " << c.variante;
        SCOPED_TRACE(listaReplay(*t, c.valores));
        reabreComoViva(*t, c.valores);
    }
}
