#pragma once
// Load-capacity inputs.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct EntradasCapacidade {
    float gFatorSugestao = 0;  // normal module suggested by the normal-module dialog, mm

    // --- project files: values kept in the project record (slot table)
    int16_t gRugosidadeFlanco = 0;  // flank roughness Rz in um
    int16_t gRugosidadePe1 = 0;  // root roughness Rz of wheel 1 in um
    int16_t gRugosidadePe2 = 0;  // root roughness Rz of wheel 2
    uint8_t gAjusteEixo = 0;  // fit of the wheel on the shaft chosen in the shaft-diameter input
    uint8_t gArranjoFisico = 0;  // reference physical arrangement 1 to 7
    float gDiamAro1 = 0;  // rim inner diameter di1
    float gDiamAro2 = 0;  // rim inner diameter di2
    float gDiamEixo = 0;  // shaft diameter
    float gDistS = 0;  // distance S of the physical arrangement
    uint8_t gNucleo1 = 0;  // core-hardness class of wheel 1
    uint8_t gNucleo2 = 0;  // core-hardness class of wheel 2
    int16_t gDurezaSup1 = 0;  // surface hardness of the flanks of wheel 1
    int16_t gDurezaSup2 = 0;  // surface hardness of wheel 2
    float gFatorAplicacao = 0;  // application factor KA
    uint8_t gUnidadeDureza1 = 0;  // unit of the surface hardness of wheel 1: 0 HB, 1 HRc, 2 HV
    uint8_t gUnidadeDureza2 = 0;  // unit of the surface hardness of wheel 2
    uint8_t gPotenciaEmCv = 0;  // power unit: 0 kW, other cv
    std::array<float, 6> gPotencia{};  // power of each load-spectrum row, kW
    float gParcelaTempo = 0;  // time share used for the lives
    float gSigmaHlim1 = 0;  // contact endurance limit sigma Hlim of wheel 1, N/mm2
    float gSigmaHlim2 = 0;  // contact endurance limit sigma Hlim of wheel 2, N/mm2
    uint8_t gGrauQualidade1 = 0;  // material quality grade of wheel 1: 0 ML, 1 MQ, 2 ME
    uint8_t gGrauQualidade2 = 0;  // material quality grade of wheel 2
    std::array<float, 6> gRotacoes{};  // speed of each load-spectrum row, rpm
    float gMaxEspectro = 0;  // largest entry of the load-spectrum table
    float gRotacaoMedia = 0;  // mean speed of the load spectrum
    int16_t gTemperaturaRodas = 0;  // operating temperature of the wheels in deg C
    uint8_t gTipoLubrificacao = 0;  // lubrication type chosen in the viscosity input
    std::array<uint8_t, 2> gMaterial{};  // material code 0 to 12 per wheel (element 0 wheel 1)
    float gSigmaFlim1 = 0;  // bending endurance limit sigma Flim of wheel 1, N/mm2
    float gSigmaFlim2 = 0;  // bending endurance limit sigma Flim of wheel 2, N/mm2
    std::array<float, 6> gUtilizacao{};  // utilization share of each load-spectrum row, %
    int32_t gVidaRequerida = 0;  // required life in hours
    int16_t gViscosidade = 0;  // oil viscosity at 40 deg C
    std::array<uint8_t, 2> gClasseMaterial{};  // material class per wheel (element 0 wheel 1)
    float gBs = 0;  // rim value chosen in frmDiamAro
    int16_t gIndiceBs = 0;  // list index of that rim value
    float gLarguraContato = 0;  // contact face width bc0
    uint8_t gExtensaoVida = 0;  // life-extension step
    int16_t gRodaMotoraMaior = 0;  // the driving wheel is the smaller wheel
    std::array<float, 6> gPotenciaDigitada{};  // power of each load-spectrum row as typed (before conversion from cv)
    int16_t gRodaMotoraMenor = 0;  // the driving wheel is the larger wheel

    // --- module navigation: service step of the load-capacity module
    int16_t gRelacaoDefinida = 0;  // -1 when a transmission ratio is stored
};

} // namespace zarv
