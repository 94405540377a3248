#include "core/math/AnalysisOptions.h"

#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/math/ModuleSeries.h"
#include "core/math/Solvers.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv {


namespace {

// The fifteen standard pressure angles of the option rows, degrees.
constexpr std::array<float, 15> kAngulosOpcoes{14.5f, 15, 16, 16.5f, 17, 17.5f, 18, 18.5f,
                                               20,    22.5f, 25, 27.5f, 30, 37.5f, 45};
// Diametral pitches of the grid, 1/in (38 is not among them).
constexpr std::array<float, 36> kPassosDiametrais{0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1,  2,  3,  4,  5,  6,  7,
                                                  8,    9,    10,   11,   12,   14, 15, 16, 18, 20, 22, 24,
                                                  26,   28,   30,   32,   34,   36, 40, 42, 44, 46, 48, 50};

constexpr double kCos20 = 0.93969;  // cos 20 degrees as the analysis takes it
constexpr int kPassosGrade = 100000;  // bound of the grid walks (they end far sooner)

// Step of the module grid at m: 0.025 up to 3.5, 0.05 from 3.55 to 7.5, 0.5
// from 7.55 to 28, 2 from 30; between those bands the previous step.
double passoGrade(double m, double anterior)
{
    if (m <= 3.5) return 0.025;
    if (m >= 3.55 && m <= 7.5) return 0.05;
    if (m >= 7.55 && m <= 28) return 0.5;
    if (m >= 30) return 2;
    return anterior;
}

// Helix angle at the reference circle for module m from the helix measured at gDiamHeliceAGM.
double helice(double m)
{
    const auto& g = gGeo;
    if (g.gAnguloHelice == 0) return 0;
    return fArcSen(std::tan(g.gAnguloHelice) * g.gNumDentes1 * m / g.gDiamHeliceAGM);
}

bool duasRodas() { return gOpcoes.gOpcaoAGM == 1; }

} // namespace

void sDesviosMedidosAGM()
{
    const auto& g = gGeo;
    auto& t = gDadosTol;
    const double m20 = (g.gWk - g.gWkMenos1) / (kCos20 * math::kPi);
    const double d1 = static_cast<float>(g.gNumDentes1 * m20 / std::cos(static_cast<float>(helice(m20))));
    const int Q = t.gQualidade;
    t.gDesvioQualidade1 = static_cast<float>(
        std::pow(1.4, Q - 5) * (std::pow(d1, 0.25) * (0.7 * std::log10(m20) + 1.33) + 1.28 * std::sqrt(m20) + 1) /
        1000);
    const double fQ = Q < 10 ? std::pow(1.4, Q - 5) : std::pow(1.4, 4) * std::pow(1.6, Q - 9);
    t.gFp1 = static_cast<float>((0.315 * (m20 + 0.25 * std::sqrt(d1)) + 4) * fQ / 1000);
}

float fHeliceOpcaoAGM()
{
    const auto& g = gGeo;
    return static_cast<float>(helice((g.gWk - g.gWkMenos1) / (kCos20 * math::kPi)));
}

void sTabelaOpcoesAGM()
{
    auto& g = gGeo;
    auto& t = gDadosTol;
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2, alfaN = g.gAnguloPressao;
    const double m20 = (g.gWk - g.gWkMenos1) / (kCos20 * math::kPi);  // module of the base pitch at 20 degrees

    // 1. The rows.
    g.gAngulosPressaoOpcoes = kAngulosOpcoes;

    // 2. Root diameter and tool tip radius of wheel 2.
    if (duasRodas()) {
        g.gDiamPe2 = fParteFrac(z2 / 2) == 0 ? g.gDimRaizes2
                                              : static_cast<float>(g.gDimRaizes2 / std::cos(math::kPi / (2 * z2)));
        if (num::parseNumber(gPastas.gSetupAGM[6]) != 0)  // "Raio máximo no pé do dente ( r. full )"
            gPerfilRef.gRaioCrista2 = static_cast<float>(
                ((math::kPi * m20 - g.gEspessura2) - (g.gDiamRef2 - g.gDiamPe2) * std::tan(alfaN)) /
                (2 * std::tan((math::kPi / 2 - alfaN) / 2)));
        else
            gPerfilRef.gRaioCrista2 = static_cast<float>(0.2 * m20);
        // Below 0 where the root leaves no room at 20 degrees; its text fits
        // the 12-byte record (a general text of -0.0008165788 did not).
        gDadosProjeto[155] = num::exactText(gPerfilRef.gRaioCrista2);
    }

    // 3.-6. Helix angle, reference diameter and quality-scaled deviations of wheel 1 at 20 degrees.
    g.gAnguloHeliceOpcaoAGM = fHeliceOpcaoAGM();
    g.gDiamRef1 = static_cast<float>(z1 * m20 / std::cos(g.gAnguloHeliceOpcaoAGM));
    sDesviosMedidosAGM();

    // 7. Acceptance band of the module.
    const double k = g.gKMedido;
    const double F1 = std::pow(t.gDesvioQualidade1 * std::cos(math::kPi / z1 * (k - 1.5)), 2);
    const double F2 = std::pow(t.gFp1 * std::cos(math::kPi / z1 * (k - 1.25)), 2);
    const double F3 = 4.0 * g.gPrecisaoInstr * g.gPrecisaoInstr * g.gToleranciaAGM;
    g.gPassoBaseAGM = static_cast<float>(std::sqrt(F1 + F2 + F3) / 2 / math::kPi / kCos20);

    // 8. The grid of standard values.
    const bool passoDiametral = g.gSistemaAGM == 1;
    if (passoDiametral)
        g.gPassosDiametrais = kPassosDiametrais;
    else
        sSerieModulos();

    // 9. The rows.
    const double j = g.gJogoMedido;
    for (int w = 0; w < 15; ++w) {
        const double alfa = g.gAngulosPressaoOpcoes[w] * math::kPi / 180;
        g.gAngulosPressaoRadOpcoes[w] = static_cast<float>(alfa);
        g.gModuloOpcoes[w] = static_cast<float>((g.gWk - g.gWkMenos1) / (std::cos(alfa) * math::kPi));
        const double modulo = g.gModuloOpcoes[w];
        const double P = 25.4 / modulo;
        if (duasRodas()) sResolveKDentes(alfa, g.gWkAGM, helice(modulo));

        if (!passoDiametral) {
            // Nearest module of the grid 0.525, 0.55, ... (ties keep the larger).
            double m = 0.5, passo = 0.025, melhor = modulo;
            for (int n = 0; m <= g.gWkAGM && n < kPassosGrade; ++n) {
                passo = passoGrade(m, passo);
                m = num::roundDecimals(m + passo, 3);
                const double D = std::fabs(m - modulo);
                if (D > melhor) break;
                melhor = D;
                g.gModuloNormOpcoes[w] = static_cast<float>(m);
            }
        } else {
            // Nearest diametral pitch of the grid 0.25, 0.375, ... 50.
            double p = 0.125, melhor = P, achado = 0;
            for (int n = 0; p <= 50 && n < kPassosGrade; ++n) {
                p = num::roundDecimals(p + 0.125, 3);
                const double D = std::fabs(p - P);
                if (D > melhor) break;
                melhor = D;
                achado = p;
            }
            if (achado != 0) g.gModuloNormOpcoes[w] = static_cast<float>(25.4 / achado);
        }

        const double m = g.gModuloNormOpcoes[w];
        g.gAnguloHeliceOpcoes[w] = static_cast<float>(helice(m));
        const double betaW = g.gAnguloHeliceOpcoes[w];
        g.gDiamRefAux1 = static_cast<float>(z1 * m / std::cos(betaW));
        const double alfaT = std::atan(std::tan(alfa) / std::cos(betaW));
        const double invT = std::tan(alfaT) - alfaT;
        g.gEspessura1AGM[w] =
            static_cast<float>(m * (g.gWk / (m * std::cos(alfa)) - (z1 * invT + (k - 1) * math::kPi)));
        g.gDesloc1AGM[w] = static_cast<float>(((j / 2 + g.gEspessura1AGM[w]) / m - math::kPi / 2) / (2 * std::tan(alfa)));
        if (duasRodas()) {
            g.gDiamRefAux2 = static_cast<float>(g.gDiamRefAux1 * z2 / z1);
            const double alfaWt =
                fArcCos((g.gDiamRefAux1 + g.gDiamRefAux2) * std::cos(alfaT) / (2.0 * g.gDistCentros));
            const double somaX = (z1 + z2) * (fInv(alfaWt) - invT) / (2 * std::tan(alfa));
            g.gDesloc2AGM[w] = static_cast<float>(somaX - g.gDesloc1AGM[w]);
            g.gEspessura2AGM[w] = static_cast<float>((2 * g.gDesloc2AGM[w] * std::tan(alfa) + math::kPi / 2) * m - j / 2);
        }

        // Status: the band admits an equal difference; x1 and x2 limits exclusive.
        uint8_t status = 0;
        const double x1 = g.gDesloc1AGM[w], x2 = g.gDesloc2AGM[w];
        if (std::fabs(m - modulo) <= g.gPassoBaseAGM && x1 > -1.5 && x1 < 2 &&
            (!duasRodas() || (x2 > -1 && x2 < 2))) {
            status = 1;
            if (!passoDiametral) {
                for (float s : g.gModulosNormalizados)
                    if (static_cast<float>(m) == s) status = 2;
            } else {
                const double passo = num::roundDecimals(25.4 / m, 1);
                for (float s : g.gPassosDiametrais)
                    if (passo == s) status = 2;
            }
        }
        g.gStatusOpcaoAGM[w] = status;
    }
}

void sModuloMaxBuscaAGM()
{
    auto& g = gGeo;
    if (!duasRodas()) {
        g.gWkAGM = (g.gWk - g.gWkMenos1) / math::kPi / 0.7071;
        return;
    }
    const double alfa = kAngulosOpcoes.back() * math::kPi / 180;
    const double modulo = static_cast<float>((g.gWk - g.gWkMenos1) / (std::cos(alfa) * math::kPi));
    sResolveKDentes(alfa, g.gWkAGM, helice(modulo));
}

void sAplicaOpcaoAGM(const std::array<std::string, 7>& colunas)
{
    auto& g = gGeo;
    g.gValorOpcaoAGM = static_cast<float>(num::parseNumber(fGMSParaRad(colunas[1])));
    // The tool that cut the gear has the option's flank angle, from either
    // grid (the exact-module row does not leave the flank angle of an
    // earlier option, or none).
    gPerfilRef.gAnguloFerr1 = g.gValorOpcaoAGM;
    const float coluna2 = static_cast<float>(num::parseNumber(colunas[2]));
    sDefineModuloNormal(g.gSistemaAGM == 1 ? static_cast<float>(25.4 / coluna2) : coluna2);
    g.gDesloc1 = static_cast<float>(num::parseNumber(colunas[3]));
    g.gEspessura1 = static_cast<float>(num::parseNumber(colunas[5]));
    if (!(gModulo == "agm" && gOpcoes.gOpcaoAGM == 0)) {
        g.gDesloc2 = static_cast<float>(num::parseNumber(colunas[4]));
        g.gEspessura2 = static_cast<float>(num::parseNumber(colunas[6]));
        gDadosProjeto[40] = num::exactText(g.gDesloc2);
        gDadosProjeto[170] = num::exactText(g.gEspessura2);
    }
    // Each record as the float it keeps, within its 12 bytes: a small shift
    // ("-0.0002364677" at seven digits) would not fit and Save would refuse it.
    gDadosProjeto[17] = num::exactText(g.gValorOpcaoAGM);
    gDadosProjeto[22].assign(1, '0');
    gDadosProjeto[118] = num::exactText(g.gModuloNormal);
    gDadosProjeto[39] = num::exactText(g.gDesloc1);
    gDadosProjeto[169] = num::exactText(g.gEspessura1);
}

} // namespace zarv
