// The tooth-height factors the rack and pinion's box offers stay within the
// ±10 modules a ".jdr" record of a factor may hold (records 15 and 16). The
// rack (2000 teeth) becomes pointed at most π / (4 tan αn) modules above
// its shifted reference line whatever its helix: its factor's upper limit
// lies below π / 4 + 0.05 (αn 45°, the box's highest angle) to 3.745 (αn 12°,
// its lowest), its lower limit is -0.3. Before the rack's pointed tip was worked with its own
// transverse angle, a crossing that parted the rack's helix from the
// pinion's put that tip tens of modules away, and the opening refused the
// file the steps wrote (record 16).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pair/ToothHeight.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {
constexpr double kPiRackToothHeight = 3.141592654;
float radRackToothHeight(double degrees) { return static_cast<float>(degrees * kPiRackToothHeight / 180); }
} // namespace

// The corners of the boxes before the factors: pressure angle 12° and 45°,
// pinion helix 0 and 45°, rack helix |β - (90° - crossing)| from 0 to 54°
// (crossing 45° to 99°), shifts -3 and 3, pinions of 6 and 350 teeth.
TEST(RackToothHeight, TheFactorsTheBoxOffersStayWithinTheRecordsTenModules)
{
    test::TestEnvironment env;
    int vistos = 0;
    for (const double alfa : {12.0, 45.0})
        for (const double beta : {0.0, 45.0})
            for (const double beta2 : {0.0, 54.0})
                for (const float x : {-3.0F, 3.0F})
                    for (const float z1 : {6.0F, 350.0F}) {
                        ToothHeightPair p;
                        p.z1 = z1;
                        p.z2 = 2000;
                        p.mn = 2;
                        p.alphaN = radRackToothHeight(alfa);
                        p.beta = radRackToothHeight(beta);
                        p.beta2 = radRackToothHeight(beta2);
                        p.alphaT = static_cast<float>(std::atan(std::tan(p.alphaN) / std::cos(p.beta)));
                        p.x1 = p.x2 = x;
                        p.a = 100;
                        p.rackAndPinion = true;
                        const auto caso = [&] {
                            return "αn " + std::to_string(alfa) + ", β " + std::to_string(beta) + ", β2 " +
                                   std::to_string(beta2) + ", x " + std::to_string(x) + ", z1 " + std::to_string(z1);
                        };
                        const KaLimits rack = kaLimitsWheel2(p);
                        ASSERT_TRUE(rack.ok) << caso();
                        ++vistos;
                        const double ponta = kPiRackToothHeight / (4 * std::tan(alfa * kPiRackToothHeight / 180));
                        // A wheel of 2000 teeth: its flanks curve in, it is
                        // pointed a little below the straight rack (3.278 for
                        // 3.695 at 12° and a shift of 3).
                        EXPECT_LE(rack.upper, ponta + 0.05) << caso();
                        EXPECT_GE(rack.upper, ponta - 0.5) << caso();
                        EXPECT_FLOAT_EQ(rack.lower, -0.3F) << caso();
                        const KaLimits pinhao = kaLimitsWheel1(p);
                        if (!pinhao.ok)
                            continue;  // the box shows no limits: the walk stops there, no file
                        EXPECT_LE(pinhao.upper, 10) << caso();
                        EXPECT_GE(pinhao.lower, -10) << caso();
                    }
    EXPECT_EQ(vistos, 32);
}
