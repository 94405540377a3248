#pragma once
// Load-capacity calculation of the current gear pair after ISO 6336 parts 1
// to 3 (DIN 3990 method B): speeds, forces, influence factors, contact and
// tooth-root stresses, safety factors, lives and lubrication values.
//
// sCalculaCapacidade runs a fixed sequence of stages over the program-wide
// records. A full run leaves every result program-wide; a sweep step returns
// its safety factors and lives in its arguments and records the torques at
// which the safety factors first reach their minimum.
//
// After each stage the values it wrote are checked for finiteness; a
// calculation that cannot be done stops there and returns a status with a
// message for the user (the caller shows it: no box opens inside the
// calculation).
#include <cstdint>
#include <string>

namespace zarv {

struct CapacityStatus {
    bool ok = true;
    std::string mensagem;  // text for the user when !ok
};

// The sixteen arguments; all by reference as the callers pass their own
// variables. In a full run arguments 3 to 16 are left as they were.
CapacityStatus sCalculaCapacidade(bool vpCalculoCompleto, float& vpPotencia, float& vpTorque1,
                                  float& vpTorque2, float& vpSegFlexao1, float& vpSegFlexao2,
                                  float& vpSegPressao1, float& vpSegPressao2, float& vpSegPressaoPit1,
                                  float& vpSegPressaoPit2, double& vpVidaFlexao1, double& vpVidaFlexao2,
                                  double& vpVidaPressao1, double& vpVidaPressao2,
                                  double& vpVidaPressaoPit1, double& vpVidaPressaoPit2);

// The values a sweep step returns (arguments 3 to 16), for callers that do
// not keep sixteen variables of their own.
struct SweepStepResult {
    float torque1 = 0, torque2 = 0;
    float segFlexao1 = 0, segFlexao2 = 0;
    float segPressao1 = 0, segPressao2 = 0;
    float segPressaoPit1 = 0, segPressaoPit2 = 0;
    double vidaFlexao1 = 0, vidaFlexao2 = 0;
    double vidaPressao1 = 0, vidaPressao2 = 0;
    double vidaPressaoPit1 = 0, vidaPressaoPit2 = 0;
};

// Full run at the power P (kW).
CapacityStatus calculaCapacidadeCompleta(float potencia);
// Sweep step at the power P (kW); the results go into r.
CapacityStatus calculaPassoVarredura(float potencia, SweepStepResult& r);
// A point of a diagram at the power P (kW): a sweep step whose results go
// into r alone; the program-wide values of the calculation (forces, factors,
// elasticity, limits and the file's slots) stay as the last run left them.
CapacityStatus calculaPontoDiagrama(float potencia, SweepStepResult& r);

// Shows the message of a failed calculation (title "Atenção"). For the
// window side, after the calculation has returned.
void mostraFalhaCapacidade(const CapacityStatus& status);

// Working viscosity of the oil at the wheel temperature (whole degC) from the
// viscosity at 40 degC (mm2/s); writes gViscosidadeOperacao.
void sViscosidadeTrabalho(int vpViscosidade40, int vpTemperatura);

// Running-in allowance y alpha (um) of a material; vpAmaciamento is left
// unchanged for a material code outside 0..12.
void sAmaciamento(uint8_t& vpMaterial, float& vpSigmaHlim, float& vpAmaciamento, float& vpDesvio,
                  float& vpVelocidade);

} // namespace zarv
