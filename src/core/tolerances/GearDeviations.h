#pragma once
// Tolerances of the seventeen gear deviations of the DIN quality system
// (0 ff, 1 fH alpha, 2 Ff, 3 fp, 4 fpe, 5 fu, 6 Fp, 7 Fp z/8, 8 Fr, 9 Rs,
// 10 F beta, 11 fH beta, 12 ff beta, 13 F''i, 14 f''i, 15 F'i, 16 f'i) for
// wheels 1 and 2: computed at quality 5 from the size classes of module,
// diameter and face width, carried grade by grade to the requested quality
// and rounded to the tolerance series at every step. Results in mm.
namespace zarv {

// Computes deviation `indice` at `qualidade` for wheel 1 and, unless module
// "tol" or the one-wheel analysis, for wheel 2; refreshes the class values and
// the base copies of the composite deviations. Callers run indices ascending
// (index 2 reads 0 and 1, index 4 reads 3 as stored).
void sCalculaDesvio(int indice, int qualidade);

// Module class of gModuloNormal into `classe`; unchanged above 70 mm.
void sClasseModulo(double& classe);
// Diameter class (representative diameter) of `diametro` into `classe`.
void sClasseDiametro(double diametro, double& classe);
// Face-width class of `largura`.
double fClasseLargura(double largura);

// Quality scaling: v enters as a quality-5 tolerance in µm and leaves as the
// tolerance at `qualidade` in mm.
void sEscalonaQualidadeA(double& v, int qualidade);  // pitch and profile
void sEscalonaQualidadeB(double& v, int qualidade);  // total helix
void sEscalonaQualidadeC(double& v, int qualidade);  // helix slope
void sEscalonaQualidadeD(double& v, int qualidade);  // runout and radial composite

// Composite deviations of both wheels (results in mm).
void sTolDesvio13(double m, double d1, double d2, int qualidade, float& r1, float& r2);
void sTolDesvio14(double m, double d1, double d2, int qualidade, float& r1, float& r2);
void sTolDesvio15(double m, int qualidade, float& r1, float& r2);
void sTolDesvio16(double m, double d1, double d2, int qualidade, float& r1, float& r2);

} // namespace zarv
