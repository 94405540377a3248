#pragma once
// The critical section on the generated root fillet of a virtual gear: the
// fillet point whose distance from the tooth centre line is sFn / 2.
//
// The fillet is walked from the tool tip-centre radius rc towards the tip in
// steps of mn * 1e-6 (the radius summed step by step, r += step); the section
// is the first step whose half thickness, in single precision, lies within
// 1e-4 of sFn / 2. The search finds that step without walking every one: a
// coarse scan brackets the point where the half thickness crosses sFn / 2 and
// a bisection over the step numbers finds the first step within the band.
#include <cstdint>
#include <functional>

#include "core/loadcap/CapacidadeCarga.h"

namespace zarv::loadcap {

// The values of one wheel the search reads.
struct FiletePe {
    double mn = 0;   // normal module, mm
    double zn = 0;   // virtual number of teeth
    double dn = 0;   // virtual reference diameter, mm
    double dan = 0;  // virtual tip diameter, mm
    double hcr = 0;  // height of the tool tip centre below the reference line, mm
    double e = 0;    // E of the tool, mm
    float sFn = 0;   // chord of the critical section, mm
    float rho = 0;   // tool tip radius, mm
};

// One point of the fillet, at the radius r of the tool tip-centre path.
struct PontoFilete {
    double r = 0, phi = 0, psi = 0, q = 0, chi = 0;
    double y = 0;     // distance from the tooth centre line, mm
    double rhoP = 0;  // radius of the fillet point, mm
};

// The result of the search: the point found, or (achado false) the radius
// where the walk stopped and the half thickness of its last step.
struct SecaoCritica {
    bool achado = false;
    PontoFilete ponto;
};

PontoFilete fPontoFilete(const FiletePe& f, double r);
// True when the half thickness of the point is within the band around sFn / 2.
bool fNaSecao(const FiletePe& f, const PontoFilete& p);
// r after n steps of r += passo, rounded at every step as the walk rounds it.
double fRaioAposPassos(double r, double passo, int64_t n);
// The most steps the walk takes.
inline constexpr int64_t kMaxPassosSecao = 200'000'000;

SecaoCritica fSecaoCritica(const FiletePe& f);

// The tooth-form block with the critical section found by `busca`
// (etapaFormaDente uses fSecaoCritica).
using BuscaSecao = std::function<SecaoCritica(const FiletePe&)>;
CapacityStatus sFormaDente(const BuscaSecao& busca);

} // namespace zarv::loadcap
