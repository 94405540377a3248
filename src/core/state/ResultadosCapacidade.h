#pragma once
// Load-capacity results.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct ResultadosCapacidade {
    std::array<double, 43> gFatoresInfluencia{};  // influence factors 1..42 of the current calculation
    std::array<double, 43> gFatoresAnteriores{};  // influence factors 1..42 of the previous calculation

    // --- load capacity: defaults from the complete geometry
    float gZE2 = 0;                  // ZE^2: square of the elasticity factor, N/mm2
    float gForcaTangencial = 0;     // Ft: nominal tangential force, N

    // --- load capacity: speeds, forces and shaft deflection
    float gRotacao1 = 0;            // n1: speed of wheel 1, rpm
    float gRotacao2 = 0;            // n2: speed of wheel 2, rpm
    float gVelocidade = 0;          // v: pitch-line speed, m/s
    float gForcaAxial = 0;          // Fa: axial force, N
    float gForcaRadial = 0;         // Fr: radial force, N
    float gFlexaoEixoNeg = 0;       // -15000 x deflection: lower limit of the elasticity input
    float gFlexaoEixoPos = 0;       // +15000 x deflection: upper limit of the elasticity input

    // --- load capacity: influence factors and stage values
    std::array<float, 2> gParametroEntalhe{};  // qs: notch parameter of wheel 1, 2
    float gViscosidadeOperacao = 0;  // nu: oil viscosity at the wheel temperature, mm2/s
    float gRotacaoRessonancia1 = 0;  // nE1: resonance speed of wheel 1, rpm
    float gRotacaoRessonancia2 = 0;  // nE2: resonance speed of wheel 2, rpm
    float gRazaoRessonancia1 = 0;    // N: resonance ratio
    float gRazaoRessonancia2 = 0;    // N: resonance ratio (same value)
    float gNSubcritico = 0;          // NS: limit of the subcritical range
    float gFlexaoDente = 0;          // w / (eps alpha c gamma): tooth deflection, um
    float gModuloDesenho = 0;        // root diameter of the rim wheel, mm
    float gFsh = 0;                  // fsh: mesh misalignment from shaft deformation, um
    float gYdeltaYR1 = 0;            // Y delta YR of wheel 1
    float gYdeltaYR2 = 0;            // Y delta YR of wheel 2
    float gYNTEstatico1 = 0;         // static YNT of wheel 1
    float gYNTEstatico2 = 0;         // static YNT of wheel 2
    float gZNTEstatico1 = 0;         // static ZNT of wheel 1
    float gZNTEstatico2 = 0;         // static ZNT of wheel 2

    // --- load capacity: stresses, safety factors and lives
    std::array<float, 2> gTensaoHertz{};         // sigma H of wheel 1, 2, N/mm2
    std::array<float, 2> gPressaoAdm{};          // sigma HP (no pitting) of wheel 1, 2, N/mm2
    std::array<float, 2> gTensaoFlexao{};        // sigma F of wheel 1, 2, N/mm2
    std::array<float, 2> gTensaoFlexaoAdm{};     // sigma FP of wheel 1, 2, N/mm2
    std::array<double, 2> gTensaoLimitePressao{};  // sigma HG of wheel 1, 2, N/mm2
    std::array<float, 2> gTensaoLimitePit{};     // sigma HG with pitting permitted, N/mm2
    std::array<double, 2> gTensaoLimiteFlexao{};   // sigma FG of wheel 1, 2, N/mm2
    std::array<double, 2> gSegPressaoCalc{};     // SH of wheel 1, 2, unrounded
    std::array<double, 2> gSegPressaoPitCalc{};  // SH with pitting permitted, unrounded
    std::array<double, 2> gSegFlexaoCalc{};      // SF of wheel 1, 2
    std::array<double, 4> gVidaPressaoHoras{};   // pitting lives of a sweep step (1, 2 no pitting; 1, 2 pitting), h
    std::array<double, 2> gVidaFlexaoHoras{};    // bending lives of a sweep step, h
    float gSegPressao1 = 0;          // SH of wheel 1, two decimals
    float gSegPressao2 = 0;          // SH of wheel 2, two decimals
    float gSegPressaoPit1 = 0;       // SH with pitting of wheel 1, two decimals
    float gSegPressaoPit2 = 0;       // SH with pitting of wheel 2, two decimals
    float gSegFlexao1 = 0;           // SF of wheel 1, two decimals
    float gSegFlexao2 = 0;           // SF of wheel 2, two decimals
    std::array<double, 2> gVidaFlexao{};  // bending life of wheel 1, 2 (full run), h
    float gPerdas = 0;               // power losses, kW
    float gPotenciaSaida = 0;        // output power, kW
    float gTorque1 = 0;              // regime torque of wheel 1, N m
    float gTorque2 = 0;              // regime torque of wheel 2, N m
    float gImersaoMin = 0;           // least immersion depth, whole mm
    float gImersaoMax = 0;           // largest immersion depth, whole mm
    float gOleoMin = 0;              // least oil quantity, l
    float gOleoMax = 0;              // largest oil quantity, l
    float gVazaoOleo = 0;            // oil flow, l/min

    // --- load capacity: limit torques of the sweep
    float gTorqueLimPressao1 = 0;    // torque of wheel 1 where SH first reaches SH min, N m
    float gTorqueLimPressao2 = 0;    // torque of wheel 2 where SH first reaches SH min, N m
    float gTorqueLimPitting1 = 0;    // torque of wheel 1 where SH (pitting) first reaches SH min, N m
    float gTorqueLimPitting2 = 0;    // torque of wheel 2 where SH (pitting) first reaches SH min, N m
    float gTorqueLimFlexao1 = 0;     // torque of wheel 1 where SF first reaches SF min, N m
    float gTorqueLimFlexao2 = 0;     // torque of wheel 2 where SF first reaches SF min, N m
    int16_t gLimPressaoEncontrado1 = 0;  // -1 once gTorqueLimPressao1 was recorded
    int16_t gLimPressaoEncontrado2 = 0;  // -1 once gTorqueLimPressao2 was recorded
    int16_t gLimPittingEncontrado1 = 0;  // -1 once gTorqueLimPitting1 was recorded
    int16_t gLimPittingEncontrado2 = 0;  // -1 once gTorqueLimPitting2 was recorded
    int16_t gLimFlexaoEncontrado1 = 0;   // -1 once gTorqueLimFlexao1 was recorded
    int16_t gLimFlexaoEncontrado2 = 0;   // -1 once gTorqueLimFlexao2 was recorded
    int16_t gTorqueNaoAtingido1 = 0;     // -1: bending limit of wheel 1 beyond the sweep
    int16_t gTorqueNaoAtingido2 = 0;     // -1: bending limit of wheel 2 beyond the sweep
    int16_t gTorqueNaoAtingidoH1 = 0;    // -1: pitting limit of wheel 1 beyond the sweep
    int16_t gTorqueNaoAtingidoH2 = 0;    // -1: pitting limit of wheel 2 beyond the sweep
    int16_t gTorqueNaoAtingidoPit1 = 0;  // -1: pitting (permitted) limit of wheel 1 beyond the sweep
    int16_t gTorqueNaoAtingidoPit2 = 0;  // -1: pitting (permitted) limit of wheel 2 beyond the sweep
    float gTorqueLimite = 0;         // torque of wheel 1 at the start of the static pitting range, N m
    float gTorqueLimite2 = 0;        // torque of wheel 2 at the start of the static pitting range, N m
    std::array<double, 4> gVidaPressao{};  // pitting lives at the regime torque (1, 2 no pitting; 1, 2 pitting), h
    std::array<float, 2> gTorqueAdm{};       // admissible torque (bending) of wheel 1, 2, N m
    std::array<float, 2> gPotenciaAdm{};     // admissible power (bending), kW
    std::array<float, 2> gTorqueSemPit{};    // admissible torque (pitting, none permitted), N m
    std::array<float, 2> gPotenciaSemPit{};  // admissible power (pitting, none permitted), kW
    std::array<float, 2> gTorqueComPit{};    // admissible torque (limited pitting permitted), N m
    std::array<float, 2> gPotenciaComPit{};  // admissible power (limited pitting permitted), kW

    // --- load capacity: curves and scales of the S-T and life-T diagrams
    // (empty until a torque sweep sizes them: 70011 and 50011 points)
    std::vector<float> gSerieDiagrama1;                                // SF of wheel 1 per sweep step
    std::vector<float> gSerieDiagrama2;                                // SF of wheel 2 per sweep step
    std::vector<float> gSerieDiagrama3;                                // SH of wheel 1 per sweep step
    std::vector<float> gSerieDiagrama4;                                // SH of wheel 2 per sweep step
    std::vector<float> gSerieDiagrama5;                                // SH (pitting) of wheel 1 per step
    std::vector<float> gSerieDiagrama6;                                // SH (pitting) of wheel 2 per step
    std::vector<float> gSerieDiagrama7;                                // torque of wheel 1 per step, N m
    std::vector<float> gSerieDiagrama8;                                // torque of wheel 2 per step, N m
    std::vector<double> gCurvaDiagrama1;                               // bending life of wheel 1 per step, h
    std::vector<double> gCurvaDiagrama2;                               // bending life of wheel 2 per step, h
    std::vector<double> gCurvaDiagrama3;                               // pitting life of wheel 1 per step, h
    std::vector<double> gCurvaDiagrama4;                               // pitting life (permitted) of wheel 1, h
    std::vector<double> gCurvaDiagrama5;                               // pitting life of wheel 2 per step, h
    std::vector<double> gCurvaDiagrama6;                               // pitting life (permitted) of wheel 2, h
    float gPassoDiagrama = 0;        // torque step (one of eight diagram columns), N m
    float gEscalaDiagrama = 0;       // top of the S or life axis
    float gEscalaDiagramaY = 0;      // step of the S or life axis
    float gZoomDiagramaX = 1;        // zoom of the torque axis
    float gZoomDiagramaY = 1;        // zoom of the S or life axis
    int16_t gEscalasIguais = 0;      // -1: both wheels drawn with the same scales
    uint8_t gTipoDiagrama = 0;       // 0 S x T wheel 1, 1 S x T wheel 2, 2 life x T wheel 1, 3 wheel 2

    // --- required-life input: the results of the previous calculation, kept for comparison
    float gSegFlexao1Ant = 0;        // SF of wheel 1, previous calculation
    float gSegFlexao2Ant = 0;        // SF of wheel 2, previous calculation
    float gSegPressao1Ant = 0;       // SH of wheel 1, previous calculation
    float gSegPressao2Ant = 0;       // SH of wheel 2, previous calculation
    float gSegPressaoPit1Ant = 0;    // SH with pitting of wheel 1, previous calculation
    float gSegPressaoPit2Ant = 0;    // SH with pitting of wheel 2, previous calculation
    std::array<double, 2> gVidaFlexaoAnt{};   // bending lives of wheel 1, 2, previous calculation, h
    std::array<double, 4> gVidaPressaoAnt{};  // pitting lives, previous calculation, h
    // --- load capacity: results of the calculation before the last one (0: none)
    float gVelDeslizamento1 = 0;     // vga1: sliding speed at the tip of wheel 1, m/s
    float gVelDeslizamento2 = 0;     // vga2: sliding speed at the tip of wheel 2, m/s
};

} // namespace zarv
