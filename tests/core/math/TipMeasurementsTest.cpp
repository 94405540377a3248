#include <gtest/gtest.h>

#include <cmath>

#include "core/math/TipMeasurements.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;

TEST(TipMeasurements, TipDiameterOverTheTips)
{
    test::TestEnvironment env;
    gGeo.gAnguloHelice = 0;
    struct Case { const char* name; double s, M, z; double sT, da; double tol; };
    const Case cases[] = {
        {"spur keeps the land, even z takes M", 1.3, 100, 20, 1.3, 100, 0},
        {"odd z corrects for the offset tips", 1.0, 100, 21, 1.0, 100.2105, 5e-5},
    };
    for (const auto& c : cases) {
        double sT = 0;
        float da = 0;
        sDiamPorEspCabeca(c.s, c.M, c.z, 100.0, sT, da);
        EXPECT_EQ(sT, c.sT) << c.name;
        EXPECT_NEAR(da, c.da, c.tol) << c.name;
    }
    // A helical gear turns the land into the transverse section at the tip's helix.
    gGeo.gAnguloHelice = 0.2f;
    gGeo.gAnguloHeliceOpcaoAGM = 0.2f;
    double sT = 0, da = 0;
    sDiamPorEspCabeca(1.0, 104.0, 20.0, 100.0, sT, da);
    const double betaA = std::atan(104 * std::tan(static_cast<double>(0.2f)) / (100 * std::cos(3.141592654 / 40)));
    EXPECT_NEAR(sT, 1 / std::cos(betaA), 1e-12);
    EXPECT_EQ(da, 104.0);
}

TEST(TipMeasurements, ChamferAngleFromTheTipLand)
{
    test::TestEnvironment env;
    gGeo.gModuloNormal = 2;
    const double alfaN = 0.3490659, zn = 20, d = 40, sn = 3.141592654, dNa = 42.6, da = 44;
    double dn = 0, psiC = 0, alfaC = 0, theta = 0;
    float alfaNan = 0;
    // Chord 0: theta is the angle of the line from the tooth's tip on its
    // centre line to the flank point at dNa.
    sCalculaRaiz(alfaN, dn, zn, d, sn, psiC, alfaC, theta, dNa, da, 0.0, alfaNan);
    EXPECT_EQ(dn, 40);
    const double psiN = sn / 40 + fInv(alfaN) - fInv(static_cast<double>(alfaNan));
    const double fx = 21.3 * std::sin(psiN), fy = 21.3 * std::cos(psiN);
    EXPECT_NEAR(theta, std::atan(fx / (22 - fy)), 1e-6);
    EXPECT_NEAR(psiC, theta + psiN, 1e-7);
    EXPECT_NEAR(alfaNan, std::acos(40 * std::cos(alfaN) / 42.6), 1e-6);
    // With a land the chamfer runs from the corner at half-angle phi to the
    // flank point; theta is its angle with the tooth's centre line.
    double theta2 = 0;
    sCalculaRaiz(alfaN, dn, zn, d, sn, psiC, alfaC, theta2, dNa, da, 0.4, alfaNan);
    const float sa = static_cast<float>(22 * std::asin(0.4 / 44) * 2);  // arc of the chord on dan = 44
    const double phi = sa / 44.0;
    const double cx = 22 * std::sin(phi), cy = 22 * std::cos(phi);
    const double ang = std::atan2(cx - fx, cy - fy);  // chamfer direction from the y axis
    EXPECT_NEAR(theta2, -ang, 1e-5);
}
