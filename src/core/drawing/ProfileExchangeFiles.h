#pragma once
// Tooth profile exchange files of the CAD export: the complete transverse
// profile of one wheel (root fillet traced by the tool's tip rounding, root
// arc, involute, tip point and tip arc of both flanks) as 208 numbers, one a
// line, in "zvfrome.dat" (first wheel) or "zvfroma.dat" (second wheel) of the
// configuration folder.
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

// The wheel whose profile is written (single-precision values as the
// generation leaves them; lengths in mm, angles in rad).
struct PerfilDente {
    float hc = 0;      // depth of the tool tip-circle centre below the rolling circle
    float Re = 0;      // wheel centre to tip-circle centre at the fillet/involute junction
    float r = 0;       // rolling (reference) radius
    float rk = 0;      // tool tip radius, never 0
    float sn = 0;      // normal tooth thickness
    float z = 0;       // number of teeth
    float da = 0;      // tip diameter
    float df = 0;      // root diameter
    float dNk = 0;     // diameter where the involute ends and the tip chamfer starts
    float x = 0;       // profile-shift coefficient (not used)
    float gamma = 0;   // tip chamfer angle
    int16_t roda = 0;  // 0 the first wheel, 1 the second
    double giro = 0;   // turn handed to the involute point: 0 or pi
    float beta = 0;    // helix angle
    float snk = 0;     // normal tip thickness with the chamfer
    float ka = 0;      // finishing stock per flank
    float pr = 0;      // protuberance allowance: ka + 0.01, 0 without stock
};

// One point of the root fillet traced by the tool's tip rounding: rho its
// radius, theta its polar angle from the tooth axis.
struct PontoFilete {
    double rho = 0;
    double theta = 0;
};

// The angular offset term of the fillet: e - (r - df/2) tan(a) - rk tan((pi -
// 2 tan(a)) / 4), e = (2 pi r / z - st) / 2 the half space width at the
// reference circle from the transverse cutting thickness st.
double fFolgaFilete(double r, double z, double df, double rk, double st, double alfa);

// The fillet point whose tip-circle centre lies at radius R from the wheel
// centre (c0 = r - hc is the first), w from fFolgaFilete.
PontoFilete fPontoFilete(double R, double r, double hc, double rk, double z, double w);

// True when sweep step j is the next fillet step Int(k^1.7403) (k from 0, at
// most 21); then k moves on.
bool fPassoDoFilete(int j, int& k);

// Selector 30: "zvfrome.dat"; any other value: "zvfroma.dat".
std::string fArquivoPerfilDente(int16_t seletor);

// The 208 values of the file, in file order. Empty when a value is not
// finite (nothing is then written).
std::vector<float> fValoresPerfilDente(const PerfilDente& p, bool secaoNormal);

// Pair wheel, transverse section: writes the selected file atomically (the
// old file stays when the write fails or a value is not finite). Sets
// gAnguloPerfil3 to the transverse chamfer angle. True when written.
bool sGeraPerfilDente(int16_t seletor, const PerfilDente& p);
// Pinion and rack, normal section of the virtual pair.
bool sGeraPerfilDente2(int16_t seletor, const PerfilDente& p);

} // namespace zarv
