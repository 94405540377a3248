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

    // --- load capacity: materials and temperature
    std::array<uint8_t, 2> gMaterial{};      // material code 0..12 of wheel 1, 2
    std::array<int32_t, 2> gModuloElasticidade{};  // E1, E2: moduli of elasticity, N/mm2
    int32_t gTemperaturaRodas = 0;           // operating temperature of the wheels, degC

    // --- load capacity: load spectrum and determining level
    std::array<float, 6> gPotencia{};    // P of each spectrum row, kW
    std::array<float, 6> gRotacoes{};    // n1 of each spectrum row, rpm
    std::array<float, 6> gUtilizacao{};  // share of running time of each row, %
    float gPotenciaDeterminante = 0;     // P of the determining level (regime power), kW
    double gRotacaoMotora = 0;           // n1 of the determining level, rpm
    double gRotacaoMovida = 0;           // speed of the faster wheel of the pair, rpm
    float gParcelaPercentual = 0;        // equivalent time share at the determining level, %
    float gParcelaTempo = 0;             // time share at the determining level, fraction
    float gRotacaoMedia = 0;             // nm: mean speed of the load spectrum, rpm
    float gMaxEspectro = 0;              // nmax: largest speed of the load spectrum, rpm
    float gPreDistCentros = 0;           // pre-design factor of the centre-distance limits
    float gPreLargura = 0;               // pre-design value of the contact-width dialog
    float gPreModulo = 0;                // pre-design factor of the normal-module limits

    // --- load capacity: service, arrangement, materials, lubrication
    float gFatorAplicacao = 0;               // KA: application factor
    int16_t gArranjoFisico = 0;              // physical arrangement of the driving wheel, 1..7
    float gDistS = 0;                        // s: offset of the gear in the arrangement, mm
    float gDiamEixo = 0;                     // dsh: diameter of the driving shaft, mm
    int16_t gAjusteEixo = 0;                 // fit on the shaft: 0 press fit (AP), 1 sliding fit (AD)
    float gDiamAro1 = 0;                     // di1: rim inner diameter of wheel 1, mm
    float gDiamAro2 = 0;                     // di2: rim inner diameter of wheel 2, mm
    float gBs = 0;                           // bs: web (rim) width of the rim input, mm
    int16_t gUnidadeDureza1 = 0;             // unit of the surface hardness of wheel 1: 0 HB, 1 HRC, 2 HV
    int32_t gDurezaSup1 = 0;                 // surface hardness of wheel 1, in its unit
    float gSigmaHlim1 = 0;                   // sigma Hlim of wheel 1, N/mm2
    float gSigmaHlim2 = 0;                   // sigma Hlim of wheel 2, N/mm2
    float gSigmaFlim1 = 0;                   // sigma Flim of wheel 1, N/mm2
    float gSigmaFlim2 = 0;                   // sigma Flim of wheel 2, N/mm2
    int32_t gRugosidadeFlanco = 0;           // Rz: flank roughness of the pair, um
    int32_t gRugosidadePe1 = 0;              // Rz: root roughness of wheel 1, um (0 = not given)
    int32_t gRugosidadePe2 = 0;              // Rz: root roughness of wheel 2, um (0 = not given)
    int32_t gViscosidade = 0;                // nu 40: oil viscosity at 40 degC, mm2/s
    int32_t gVidaRequerida = 0;              // Lh: required life, h
    int16_t gFatorExtensao = 0;              // Int(8 (8 - e)^2.2) of the graph-extension step e

    // --- module navigation: service step of the load-capacity module
    int16_t gRodaMotoraMaior = 0;  // -1: the driving wheel is the larger one
    int16_t gRodaMotoraMenor = 0;  // -1: the driving wheel is the smaller one
    int16_t gRelacaoDefinida = 0;  // -1 when a transmission ratio is stored

    // --- project files: values kept in the project record (slot table)
    uint8_t gNucleo1 = 0;  // core-hardness class of wheel 1
    uint8_t gNucleo2 = 0;  // core-hardness class of wheel 2
    int16_t gDurezaSup2 = 0;  // surface hardness of wheel 2
    uint8_t gUnidadeDureza2 = 0;  // unit of the surface hardness of wheel 2
    uint8_t gPotenciaEmCv = 0;  // power unit: 0 kW, other cv
    uint8_t gGrauQualidade1 = 0;  // material quality grade of wheel 1: 0 ML, 1 MQ, 2 ME
    uint8_t gGrauQualidade2 = 0;  // material quality grade of wheel 2
    uint8_t gTipoLubrificacao = 0;  // lubrication type chosen in the viscosity input
    std::array<uint8_t, 2> gClasseMaterial{};  // material class per wheel (element 0 wheel 1)
    int16_t gIndiceBs = 0;  // list index of that rim value
    float gLarguraContato = 0;  // contact face width bc0
    uint8_t gExtensaoVida = 0;  // life-extension step
    std::array<float, 6> gPotenciaDigitada{};  // power of each load-spectrum row as typed (before conversion from cv)

    // --- module navigation: service step of the load-capacity module

    // --- load capacity: load spectrum and determining level
    // --- load capacity: service, arrangement, materials, lubrication

    // --- load capacity: materials and temperature

    // --- input dialogs of the pair geometry: pre-design of the normal module
    float gFatorVidaSug = 0;        // YN: bending life factor of the module pre-design
    float gFatorVidaFlancoSug = 0;  // ZN: pitting life factor of the module pre-design
    float gEstaticoVidaSug = 0;     // second pitting life factor returned with ZN

    // --- load-capacity inputs: load spectrum window
    uint8_t gLinhaEspectro = 0;      // spectrum row (0..5) whose power box last had the focus
    int16_t gHistogramaPadrao = 0;   // -1 after the assistant filled row 1, until the histogram is drawn

    // --- contact-width input: pre-design of the width
    float gInclinacaoVidaSug = 0;  // ZN: pitting life factor of the width pre-design

    // --- shaft-diameter input: the fit as the data box shows it
    std::string gTextoAjusteEixo;  // " / AP" or " / AD"
    // --- restore of a load-capacity project
    uint8_t gGrupoFuncao = 0;        // test group of the configuration (line 13)

    // --- load-capacity inputs: hardness limits of the hardness and limit-stress steps
    std::array<int16_t, 2> gDurezaMin{};     // lower hardness limit per wheel, in the wheel's unit (hardness OK)
    std::array<int16_t, 2> gDurezaMax{};     // upper hardness limit per wheel, in the wheel's unit (hardness OK)
    std::array<int16_t, 2> gDurezaMinTab{};  // lower hardness limit per wheel, scale of the stress tables (bending OK)
    std::array<int16_t, 2> gDurezaMaxTab{};  // upper hardness limit per wheel, scale of the stress tables (bending OK)
};

} // namespace zarv
