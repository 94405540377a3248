#pragma once
// Tooth-tip and tooth-root quantities: tip angle, tip thickness and default
// tip chamfer of both wheels; the largest tool tip radius that fits the tooth
// space; the limits of the root diameter; the default finishing stock and
// protuberance; the largest and smallest root clearances.
namespace zarv {

// Tip angles gAngCabeca1/2 (whole degrees), tip thicknesses
// gEspessuraCabeca1/2 and default chamfer sizes c1, c2 for helix angle beta and
// normal pressure angle alfaN. Writes gAnguloPressaoT.
void sEspessuraCabeca(float& c1, float& c2, double beta, double alfaN);

// Largest tool tip radius rhoMax for the normal thickness s at the reference
// circle, reference and root diameters d, df and an allowance q per flank;
// x, zn and dNf take no part. Clears gLimiteCalc1.
void sRaioCristaMax(double s, double x, double d, double df, double zn, double dNf, float& rhoMax, double q);

// Limits gLimiteCalc1 (root cut by a full tip radius rho) and gLimiteCalc2
// (root reached by the mating tip daMate) of the root diameter of a wheel.
void sCalculaDiamPe(double d, double z, double rho, double sn, double daMate);

// Suggested finishing stock per flank gAuxSobremetal2 by module, default
// protuberance gValorSobremetal (kept in module "Inv") and its limits.
void sSobremetalPadrao();

// Largest (gPadraoLimite1, 3) and smallest (gPadraoLimite2, 4) root clearances
// at the roots of wheels 1 and 2, mm, two decimals.
void sCalculaFolgas();

// The same four clearances without writing them: largest and smallest at the
// root of wheel 1, then of wheel 2.
struct FolgasPe {
    float max1 = 0, min1 = 0, max2 = 0, min2 = 0;
};
FolgasPe fFolgasPe();

} // namespace zarv
