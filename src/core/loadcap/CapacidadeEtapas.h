#pragma once
// The stages of the load-capacity calculation (internal to loadcap). Each
// stage reads the program-wide records and the working values of the call
// and writes its results; each returns false with a message when its results
// are not finite numbers.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/loadcap/CapacidadeCarga.h"

namespace zarv::loadcap {

// π as the calculation writes it.
inline constexpr double kPi = 3.141592654;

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
};

// The numeric value of a line (1..26) of the load-capacity setup.
double valorSetup(int linha);
// The text of a line (1..26) of the load-capacity setup.
const std::string& textoSetup(int linha);

// True when every value is a finite number.
bool finitos(std::initializer_list<double> valores);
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


// Pitting life in load cycles of material m from the required ZNT x: on the
// line without pitting, and on the line with limited pitting permitted
// (codes 1, 3..9; 0 for the others). Lines NL = 10^(K - c ln x).
double ciclosPressao(int m, double x);
double ciclosPitting(int m, double y);

} // namespace zarv::loadcap
