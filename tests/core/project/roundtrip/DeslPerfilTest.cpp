// The generated round trips of the profile shift ("DeslPerfil"), and files of
// the large runs that once failed. The walk and its comparison: RoundTrip.h;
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

// The family's rows, one a case key of its scripts: DeslPerfilScripts.ReopenEqualsLive/<case>
// and DeslPerfilScripts.EveryEnteredValueCounts/<case> in the suite RoundTripGenerator.
namespace {
class DeslPerfilScripts : public GeradorPorLinhas {};
} // namespace
TEST_P(DeslPerfilScripts, ReopenEqualsLive) { idaEVolta(casosDaLinha(), 20); }
TEST_P(DeslPerfilScripts, EveryEnteredValueCounts) { cadaValorConta(casosDaLinha(), 3); }
INSTANTIATE_TEST_SUITE_P(RoundTripGenerator, DeslPerfilScripts, ::testing::ValuesIn(linhasDe("DeslPerfil", roteirosDeslPerfil)), nomeDaLinha);
// A profile-shift file of option 4 whose centre distance at its box's lower
// limit leaves the sum of the shifts a thousandth below -3 (-3.001): the
// result the file keeps, once refused on opening by the sum box's -3 (found
// by the generated window walk).
TEST_F(RoundTripGenerator, ProfileShiftSumOfADistanceOpens)
{
    const std::vector<Roteiro> d = roteirosDeslPerfil();
    const auto t = std::find_if(d.begin(), d.end(), [](const Roteiro& r) { return r.opcao == 4; });
    ASSERT_NE(t, d.end());
    reabreComoViva(*t, {0, 3, 421, 0.2, 0, 33.04506, 1, 0, 20, 49.961});
}
// Files whose thickness stands at its box's upper limit for module 70 at 45
// degrees and a shift of 3, shown as 529.956 mm: once refused on opening by
// the records' widest theoretical thickness of 529.9557 mm.
TEST_F(RoundTripGenerator, ThicknessAtTheLargestBoxLimitOpens)
{
    struct Caso {
        std::vector<Roteiro> (*roteiros)();
        int opcao;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {roteirosDistCen, 2, {2, 3, 3, 3, 0, 45, 70, 0, 0, 1, 1, 529.956, 3, 529.956}},
        {roteirosDeslPerfil, 2, {3, 3, 70, 0, 0, 1, 0, 45, 8, 529.956, 11, 109.956, 299.278}},
        {roteirosJogo, 0, {3, 3, 70, 0, 0, 1, 2, 45, 3, 3, 541.024, 547.119, 487, 10000, 12, 0.323, 0.04, 0.1, 50,
                           147, 1, 150, 2, 0, 0, 529.61, 529.956, 529.874, 529.956}},
    };
    for (const Caso& c : casos) {
        const std::vector<Roteiro> r = c.roteiros();
        const auto t = std::find_if(r.begin(), r.end(), [&](const Roteiro& s) { return s.opcao == c.opcao; });
        ASSERT_NE(t, r.end());
        SCOPED_TRACE(chaveDe(*t));
        reabreComoViva(*t, c.valores);
    }
}
// Cases of the generated runs at large counts, each walked, saved and opened
// as the live run: a dimension between balls of an internal wheel below 0,
// which its box offers (the file was refused by a bound of 0 on its record);
// the conjugate diameter of a thick member, whose pointed tip the search
// reached only to a single's step (its box showed no limits); a tip at its
// box's upper limit, the pointed tip, which carries no chamfer (the chamfer
// box said the geometry was impossible); a helix angle below a thousandth of
// a radian, which its record holds to seven digits; the helix of the option
// an analysis chose (1.06543136 rad, a helix measured at 45 degrees on a
// diameter of 1000), once recorded to seven digits (1.065431), so that the
// file reopened with another transverse angle and centre distance.
TEST_F(RoundTripGenerator, CasesOfTheLargeRunsReopenAsLive)
{
    struct Caso {
        std::vector<Roteiro> (*roteiros)();
        int opcao;
        const char* variante;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {roteirosDimM, 3, "dentado interno", {-3, 1, 2, 45.00001, 0, 0, 45, 0, 3.203, -1.082, 2.879, 3.507}},
        {roteirosDimM, 3, "dentado interno", {-3, 40.825, 2, 0, 0, 2, 35.93273, -1.134, 100, -14.117, 108.157, 100}},
        {roteirosDCE, 1, "roda W, shaving Sn", {63, 3, 2, 45.00001, 37.733, 1, -0.00013, 0, 0, 45, 1, 1784.979, 282.365, 92.427}},
        {roteirosDiametros, 8, "", {3, 1, 2, 14.76064, 0, 1, 45, 0.01, 4.505, 0, 67.5, 0}},
        {roteirosDiametros, 5, "", {2000, 11.955, 0, 0.00704, 0, 2, 20}},
        {roteirosAngulos, 3, "diâmetro de base correto", {0, 0.00085, 1, 2, 12}},
        {roteirosDiametros, 3, "", {60, 0.2, 0, 0.00639, 0, 2, 20, 0.751, 0.791}},
        {roteirosAGM, 0, "módulo, flanco 0, grupos 1/0, protuberância 0, raio total 0",
         {0, 45, 0, 5, 4, 1000, 3, 5.215, 3.149, 3, 0.2, 7.174, 0.256, 1.7, 13}},
    };
    for (const Caso& c : casos) {
        const std::vector<Roteiro> r = c.roteiros();
        const auto t = std::find_if(r.begin(), r.end(),
                                    [&](const Roteiro& s) { return s.opcao == c.opcao && s.variante == c.variante; });
        ASSERT_NE(t, r.end());
        SCOPED_TRACE(chaveDe(*t));
        reabreComoViva(*t, c.valores);
    }
}
