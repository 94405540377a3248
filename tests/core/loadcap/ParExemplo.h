#pragma once
// A helical pair of case-hardened steel (z 19/53, mn 4, 20 deg, 12 deg helix,
// x +0.2/-0.2) with its geometry written straight into the program-wide
// records, as the complete geometry leaves it, and the load-capacity inputs of
// a 30 kW drive at 1450 rpm.
#include <cmath>
#include <string>

#include "core/state/ProgramState.h"
#include "support/Degrees.h"

namespace zarv::test {

// Sets line n (1..26) of the load-capacity setup.
inline void defineLinhaSetup(int linha, const std::string& texto)
{
    gPastas.gSetup[static_cast<std::size_t>(linha - 1)] = texto;
}

inline void defineSetupPadrao()
{
    // Lines 1..26 of the load-capacity setup (element n - 1 holds line n).
    const char* linhas[26] = {"1.40", "1.00", "5", "1", "28", "20", "5", "1", "0", "0", "", "2", "1",
                              "0",    "1.80", "1.20", "36", "24", "4", "0", "", "3", "0", "", "0", "0"};
    for (int i = 0; i < 26; ++i) gPastas.gSetup[static_cast<std::size_t>(i)] = linhas[i];
}

// Pair geometry from the usual formulas (no tip chamfer: dNa = da).
inline void defineGeometria(float z1, float z2, float mn, double anGraus, double betaGraus, float x1, float x2,
                            float b)
{
    auto& g = gGeo;
    const double an = anGraus * kGrau, beta = betaGraus * kGrau;
    g.gNumDentes1 = z1;
    g.gNumDentes2 = z2;
    g.gModuloNormal = mn;
    g.gAnguloPressao = static_cast<float>(an);
    g.gAnguloHelice = static_cast<float>(beta);
    g.gDesloc1 = x1;
    g.gDesloc2 = x2;
    g.gSomaDesloc = x1 + x2;
    g.gRelacao = z2 / z1;
    g.gRelacaoPar = z2 / z1;
    const double d1 = z1 * mn / std::cos(beta), d2 = z2 * mn / std::cos(beta);
    g.gDiamRef1 = static_cast<float>(d1);
    g.gDiamRef2 = static_cast<float>(d2);
    g.gRaioRef1 = static_cast<float>(d1 / 2);
    g.gRaioRef2 = static_cast<float>(d2 / 2);
    const double at = std::atan(std::tan(an) / std::cos(beta));
    g.gAnguloPressaoT = static_cast<float>(at);
    g.gRaioBase1 = static_cast<float>(d1 / 2 * std::cos(at));
    g.gRaioBase2 = static_cast<float>(d2 / 2 * std::cos(at));
    g.gDistCentros = static_cast<float>((d1 + d2) / 2);  // x1 + x2 = 0 in the examples
    g.gDiamCabeca1 = static_cast<float>(d1 + 2 * mn * (1 + x1));
    g.gDiamCabeca2 = static_cast<float>(d2 + 2 * mn * (1 + x2));
    g.gDiamPe1 = static_cast<float>(d1 - 2 * mn * (1.25 - x1));
    g.gDiamPe2 = static_cast<float>(d2 - 2 * mn * (1.25 - x2));
    g.gDiamUtilCab1 = g.gDiamCabeca1;
    g.gDiamUtilCab2 = g.gDiamCabeca2;
    g.gEspessura1 = static_cast<float>(mn * (3.141592654 / 2 + 2 * x1 * std::tan(an)));
    g.gEspessura2 = static_cast<float>(mn * (3.141592654 / 2 + 2 * x2 * std::tan(an)));
    g.gLarguraDentado = b;
    g.gLargura1 = b + 2;
    g.gLargura2 = b;
    g.gAnguloHeliceBase = static_cast<float>(std::asin(std::sin(beta) * std::cos(an)));
    g.gRecobrimentoHelice = static_cast<float>(b * std::sin(beta) / mn / 3.141592654);
    gPerfilRef.gRaioCrista1 = 0.38f * mn;
    gPerfilRef.gRaioCrista2 = 0.38f * mn;
    gPerfilRef.gAnguloProtuberancia = static_cast<float>(an);
}

inline void defineEntradas()
{
    auto& e = gEntCap;
    e.gPotencia = {30, 0, 0, 0, 0, 0};
    e.gRotacoes = {1450, 0, 0, 0, 0, 0};
    e.gUtilizacao = {100, 0, 0, 0, 0, 0};
    e.gPotenciaDeterminante = 30;
    e.gRotacaoMotora = 1450;
    e.gRotacaoMovida = 1450;
    e.gParcelaPercentual = 100;
    e.gParcelaTempo = 1;
    e.gRotacaoMedia = 1450;
    e.gMaxEspectro = 1450;
    e.gFatorAplicacao = 1.25f;
    e.gArranjoFisico = 1;
    e.gDistS = 20;
    e.gDiamEixo = 50;
    e.gAjusteEixo = 0;
    e.gBs = 40;
    e.gMaterial = {8, 8};
    e.gUnidadeDureza1 = 1;
    e.gDurezaSup1 = 60;
    e.gModuloElasticidade = {206000, 206000};
    e.gSigmaHlim1 = 1500;
    e.gSigmaHlim2 = 1500;
    e.gSigmaFlim1 = 460;
    e.gSigmaFlim2 = 460;
    e.gRugosidadeFlanco = 3;
    e.gRugosidadePe1 = 10;
    e.gRugosidadePe2 = 10;
    e.gViscosidade = 220;
    e.gTemperaturaRodas = 70;
    e.gVidaRequerida = 20000;
    e.gFatorExtensao = 578;
    gDadosAjuste.gDistMancais = 200;
    gDadosTol.gQualidade = 6;
}

// The whole example: setup, geometry and inputs; the next calculation runs
// its tooth-form block and keeps the geometry as given.
inline void montaParHelicoidalAco()
{
    defineSetupPadrao();
    defineGeometria(19, 53, 4, 20, 12, 0.2f, -0.2f, 40);
    defineEntradas();
    gEstado.gArquivoCarregado = -1;
    gEstado.gRecalculaGeometria = 0;
}

// The example in module "ccc" as the load-capacity dialogs leave it: the
// complete geometry runs first in every calculation (gRecalculaGeometria -1)
// and derives the diameters, radii, contact and overlap ratios itself.
inline void montaParComGeometria()
{
    montaParHelicoidalAco();
    gModulo = "ccc";
    gGeo.gDiamCabeca2Ant = gGeo.gDiamCabeca2;
    gGeo.gAngCabeca1 = gGeo.gAngCabeca2 = 45;
    gPerfilRef.gAnguloFerr1 = gGeo.gAnguloPressao;
    gEstado.gRecalculaGeometria = -1;
}

} // namespace zarv::test
