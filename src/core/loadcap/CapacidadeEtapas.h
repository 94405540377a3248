#pragma once
// The stages of the load-capacity calculation (internal to loadcap). Each
// stage reads the program-wide records and the working values of the call
// and writes its results; each returns false with a message when its results
// are not finite numbers.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/loadcap/CapacidadeCarga.h"

namespace zarv::loadcap {

// π as the calculation writes it.
inline constexpr double kPi = 3.141592654;

// The values of a call that do not depend on the power P, each as its stage
// works it out (same expression, same precision). A call works them out in
// its own record; the torque sweep lends one record to its steps and marks it
// ready once the geometry is kept: later steps take them from there and skip
// the program-wide writes they would repeat (the same values), so a step
// computes only what the power changes. Set by one call, read by the next.
struct ValoresSemCarga {
    bool prontos = false;  // worked out by an earlier step of this sweep
    // speeds and forces
    float vm = 0;                   // w.vm
    bool semForcaAxial = false;     // double-helical teeth (setup line 10)
    double tanBetaW = 0;            // tan of the working helix angle
    double tanAwt = 0;              // tan alpha wt
    double inerciaEixo = 0;         // I of the driving shaft, mm4
    double flechaEixo = 0;          // ((3L - 2S)(L + 2S)/12)^1.5
    bool somaFpe = false;           // the default tip relief adds fpe
    float qa = 0, qb = 0, ff = 0, fpe = 0;
    // contact factors
    float sigmaHlimMedia = 0;
    // dynamic factor
    double nm = 0;                  // number of driven wheels (setup line 4)
    double mred = 0;                // reduced mass
    double cLinha0 = 0;             // c' before the load and material terms
    double eEst = 0;                // material ratio
    double fatorRes1 = 0, fatorRes2 = 0;  // 30000 / (pi z)
    double cv1 = 0, cv2 = 0, cv3 = 0, cv4 = 0, cv5 = 0, cv6 = 0, cv7 = 0;
    float yAlfa = 0;
    double fpeEff = 0, ffEff = 0;   // deviations less the running-in allowance
    double caMaterial = 0;          // tip relief by running-in of the materials
    // load distribution
    double fhb = 0, fma = 0;        // helix slope deviation, flank-line modification
    bool modZero = false;           // no flank-line modification (setup line 14 "0")
    double coefFsh = 0;             // a (b dp / d1)^2 t dn
    double fhb132 = 0;              // 4.16 b^0.14 1.32
    double eg = 0, raizEg = 0;      // eps gamma, 0.4 sqrt(2 (eps gamma - 1) / eps gamma)
    double limiteKha = 0, limiteKfa = 0;  // eps gamma / (eps alpha Z^2) of KH alpha and KF alpha
    double nf = 0;                  // exponent of KF beta
    float nl1 = 0, nl2 = 0;
    // stresses and safety factors
    double sfMin = 0, shMin = 0;
    bool limitaZn = false;
    double zp = 0, zlvrw = 0;
    double zk[2] = {0, 0};
    double st[2] = {0, 0};          // static ZNT of each wheel
    double inclinacaoF[2] = {0, 0}, ynEstatico[2] = {0, 0};  // life line of the root
};

// Working values of one call, handed from stage to stage (single precision
// like the program-wide values).
struct CapacityWork {
    bool completo = false;  // full run (true) or sweep step
    float potencia = 0;     // P of the call, kW
    // speeds, forces and deviations
    float vm = 0;   // mean pitch-line speed at nm, m/s
    float qa = 0;   // quality step factor of the profile and pitch deviations
    float qb = 0;   // quality step factor of the helix slope deviation
    float ff = 0;   // profile form deviation, um
    float fpe = 0;  // base pitch deviation, um
    // contact factors
    float sigmaHlimMedia = 0;  // (sigma Hlim1 + sigma Hlim2) / 2, N/mm2
    // dynamic factor
    float cLinha = 0;      // c': single stiffness (face width of wheel 1), N/(mm um)
    float cGama = 0;       // c gamma: mesh stiffness, N/(mm um)
    float yAlfa = 0;       // y alpha: running-in allowance of the profile, um
    float cargaLinha = 0;  // w = KA Ft / b, N/mm
    // load distribution and root strength
    float nl1 = 0, nl2 = 0;  // numbers of load cycles of wheel 1, 2
    // the values without the power: the sweep's record, or the call's own
    ValoresSemCarga* mantidos = nullptr;
    ValoresSemCarga proprios;
    ValoresSemCarga& semCarga() { return mantidos ? *mantidos : proprios; }
};

// The numeric value of a line (1..26) of the load-capacity setup.
double valorSetup(int linha);
// The text of a line (1..26) of the load-capacity setup.
const std::string& textoSetup(int linha);

// True when every value is a finite number.
inline bool finitos(std::initializer_list<double> valores)
{
    for (double v : valores)
        if (!std::isfinite(v)) return false;
    return true;
}
// The status of a stage whose results are not finite.
CapacityStatus falhaEtapa(const char* etapa);

// Stage 1: the complete geometry, when gRecalculaGeometria is -1.
CapacityStatus etapaGeometria();
// Stages 2 to 5: speeds, forces, shaft deflection, quality deviations.
CapacityStatus etapaVelocidadesForcas(CapacityWork& w);
// Stage 6: the tooth-form block (virtual gears, contact ratio, 30-degree
// tangent, critical section, YF, YS, qs).
CapacityStatus etapaFormaDente(CapacityWork& w);
// Stage 7: contact-stress influence factors and working viscosity.
CapacityStatus etapaFatoresContato(CapacityWork& w);
// Stage 8: dynamic factor and resonance.
CapacityStatus etapaFatorDinamico(CapacityWork& w);
// Stage 9: load-distribution and root-strength factors.
CapacityStatus etapaDistribuicaoCarga(CapacityWork& w);
// Stages 10 to 12: stresses, safety factors, lives and (full run) lubrication.
struct SweepOutputs {
    float* torque[2];
    float* segFlexao[2];
    float* segPressao[2];
    float* segPressaoPit[2];
    double* vidaFlexao[2];
    double* vidaPressao[2];
    double* vidaPressaoPit[2];
};
CapacityStatus etapaTensoesSeguranca(CapacityWork& w, const SweepOutputs& out);

// A sweep step that lends `fixos` to its stages (see ValoresSemCarga); the
// caller marks it ready when the values no longer change from step to step.
CapacityStatus calculaPassoVarredura(float potencia, ValoresSemCarga& fixos, SweepStepResult& r);


// Pitting life in load cycles of material m from the required ZNT x: on the
// line without pitting, and on the line with limited pitting permitted
// (codes 1, 3..9; 0 for the others). Lines NL = 10^(K - c ln x).
double ciclosPressao(int m, double x);
double ciclosPitting(int m, double y);

} // namespace zarv::loadcap
