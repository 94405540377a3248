/*
 * Works out the choices that fix a gear pair: centre distance with quality grade, numbers of
 * teeth, then profile shifts. For each, one group of functions computes limits, options and a
 * suggestion, and another writes the accepted choice into the global state and the text slots of
 * gDadosProjeto. The order matters, since the teeth are searched for the centre distance already
 * stored, and the shift sum follows from both. Searches that go through shared working fields run
 * under a ProvisionalState.
 */
#include "core/loadcap/GeometriaCCC.h"

#include <cmath>
#include <limits>

#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/pair/Qualidade.h"
#include "core/math/FatoresVida.h"
#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/math/Solvers.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"

namespace zarv::dialogs {

namespace {

double linhaSetup(int linha) { return num::parseNumber(gPastas.gSetup[static_cast<std::size_t>(linha - 1)]); }
bool finito(double v) { return std::isfinite(v); }
// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, which decides tooth numbers that fall
// exactly between two.
float rnd(double v) { return static_cast<float>(num::roundHalfEven(v)); }

// The tooth sums of the searches are 16-bit numbers: a search stops before it
// would pass the largest one, which also bounds its steps.
constexpr int kSomaMaxima = std::numeric_limits<int16_t>::max();

} // namespace

// --- working centre distance and quality ---------------------------------------

void sLimitesQualid(uint8_t& inf, uint8_t& sup)
{
    // The first setting decides alone when it is 1 or 2; for 0 and 3 the second one narrows the
    // range. Any other text leaves both outputs as they were, so the caller must initialise them.
    const std::string& f = gPastas.gSetup[11];
    const std::string& e = gPastas.gSetup[12];
    auto faixa = [&](int i, int s) {
        inf = static_cast<uint8_t>(i);
        sup = static_cast<uint8_t>(s);
    };
    if (f == "1")
        return faixa(3, 11);
    if (f == "2")
        return faixa(3, 12);
    if (f == "0") {
        if (e == "0") return faixa(3, 8);
        if (e == "1") return faixa(3, 10);
        if (e == "2") return faixa(4, 10);
    } else if (f == "3") {
        if (e == "0") return faixa(3, 8);
        if (e == "1") return faixa(4, 8);
        if (e == "2") return faixa(5, 8);
    }
}

// Estimates a centre distance from power, speed, limit stresses and ratio before any tooth number
// is known. It reads the global state without changing it; sAplicaDistCent later makes the result
// program-wide.
PreProjetoDistCent fPreProjetoDistCent()
{
    PreProjetoDistCent r;
    const auto& g = gGeo;
    const auto& e = gEntCap;
    const float beta = g.gAnguloHelice;
    const double alfaN = g.gAnguloPressao;
    const double mn = g.gModuloNormal;
    const double u = g.gRelacao;
    const double P = e.gPotenciaDeterminante;
    const double n1 = e.gRotacaoMotora;
    const double np = e.gRotacaoMovida;
    const double K = e.gPreDistCentros;

    r.recobrimento = static_cast<float>(fMinimo(4.6 * std::sin(static_cast<double>(beta)), 1.0));
    // The helix angle is in radians. At 0.2 the overlap is 0.914 and the factor 0.913; above 0.5
    // the overlap is capped at 1 and the factor is 0.75.
    r.yBeta = beta <= 0.5f ? static_cast<float>(1 - r.recobrimento * static_cast<double>(beta) / 2.1)
                           : static_cast<float>(1 - r.recobrimento / 4.0);
    const double ciclos = std::pow(10.0, linhaSetup(3) - 1) * 60 * np / (e.gParcelaTempo * 100.0) * 100;
    r.lg = static_cast<float>(std::log(ciclos) / std::log(10.0));
    const VidaPreProjeto vida = fVidaPreProjeto(e.gMaterial[0], r.lg);
    r.fatorVida = static_cast<float>(vida.yN);
    r.zN = vida.zN;
    r.zNEstatico = vida.zNPitting;

    // The weaker wheel sets the limit stress, while the life factors above come from the material
    // of the first wheel alone.
    const double sigF = fMinimo(e.gSigmaFlim1, e.gSigmaFlim2);
    const double sigH = fMinimo(e.gSigmaHlim1, e.gSigmaHlim2);
    r.distFlexao = static_cast<float>(1317144 * static_cast<double>(r.yBeta) * P * linhaSetup(1) * (u + 1) * K /
                                      (sigF * r.fatorVida * np * mn * mn));
    const double betaB = fAngHeliceBase(beta, alfaN);
    const float zH =
        static_cast<float>(2 * std::sqrt(std::cos(betaB) / std::sin(2 * static_cast<double>(g.gAnguloPressaoT))));
    // gZE2 is held squared, hence the root.
    const float zE = static_cast<float>(std::sqrt(static_cast<double>(gResCap.gZE2)));
    r.distPressao = static_cast<float>(linhaSetup(2) * zH * zE * 574 * std::sqrt(std::pow(u + 1, 3) * P / (n1 * mn * u)) /
                                       (sigH * r.zN));
    const double senA = std::sin(alfaN);
    // This is the distance at which the first wheel has 2 / sin² of the pressure angle teeth, the
    // classic undercut limit, 17.1 teeth at 20 degrees.
    r.distPenetracao = static_cast<float>((u + 1) * mn / (std::cos(static_cast<double>(beta)) * senA * senA));
    // The undercut distance is a floor under the smaller of the other two: with K = 1, distances
    // of 120, 150 and 90 suggest 120, and an undercut distance of 130 would suggest 130.
    r.sugestao = static_cast<float>(fMaximo(fMinimo(r.distFlexao, r.distPressao), r.distPenetracao) * K);
    // A limit stress, speed, power, ratio or share not entered yet leaves no
    // finite (or no positive) distance: no pre-design then.
    r.valido = finito(r.distFlexao) && finito(r.distPressao) && finito(r.distPenetracao) && finito(r.sugestao) &&
               r.distFlexao > 0 && r.distPressao > 0 && r.sugestao > 0 && mn > 0 && n1 > 0 && u > 0;
    return r;
}

// Gives the centre distances a tooth sum can reach when the sum of the shifts runs from -0.6 to 2.
// Each sum fixes the working pressure angle through the involute function, and the distance is the
// base value over its cosine. gAnguloPressaoT must already match the normal pressure angle and the
// helix.
FaixaDistCent sCalculaDistCentAux(int Z, double mn)
{
    FaixaDistCent f;
    const double beta = gGeo.gAnguloHelice;
    const double alfaN = gGeo.gAnguloPressao;
    const double alfaT = gGeo.gAnguloPressaoT;
    const double base = Z * mn / 2 / std::cos(beta) * std::cos(alfaT);
    constexpr double somaAlta = 2;     // x1 up to 1, x2 up to 1
    constexpr double somaBaixa = -0.6; // x1 from -0.6, x2 from 0
    f.alfaWSuperior = static_cast<float>(fInvInversa(fInv(alfaT) + 2 * somaAlta * std::tan(alfaN) / Z));
    const float aHi = static_cast<float>(base / std::cos(static_cast<double>(f.alfaWSuperior)));
    // The limits are cut to hundredths and drawn in by 0.01: 125.437 becomes 125.42 above, and
    // 118.234 becomes 118.24 below.
    f.superior = static_cast<float>(num::intFloor(100 * static_cast<double>(aHi)) / 100 - 0.01);
    const float iLo = static_cast<float>(fInv(alfaT) + 2 * somaBaixa * std::tan(alfaN) / Z);
    // Small tooth sums push the involute below 0, where no angle exists: for 20 degree spur teeth
    // a sum of 29 gives 0.0149 - 0.0151. The angle is then taken as 0.
    const float alfaWLo = iLo < 0 ? 0.0f : static_cast<float>(fInvInversa(static_cast<double>(iLo)));
    const float aLo = static_cast<float>(base / std::cos(static_cast<double>(alfaWLo)));
    f.inferior = static_cast<float>(num::intFloor(100 * static_cast<double>(aLo) + 0.5) / 100 + 0.01);
    return f;
}

// Gives one tooth sum a single likely distance, from a shift sum that depends on the virtual
// teeth, and tests it against the range of sCalculaDistCentAux.
CandidatoDistCent fCandidatoDistCent(int Z)
{
    CandidatoDistCent c;
    c.Z = Z;
    const double mn = gGeo.gModuloNormal;
    const double beta = gGeo.gAnguloHelice;
    const double alfaN = gGeo.gAnguloPressao;
    const double betaB = fArcSen(std::sin(beta) * std::cos(alfaN));
    const float zv = static_cast<float>(Z / (std::cos(beta) * std::cos(betaB) * std::cos(betaB)));
    const float y = static_cast<float>(1 + (zv - 4.0) * -0.6 / 57);
    // The shift sum falls in a straight line from 1 at 4 virtual teeth to 0.4 at 61 and stays
    // there; 32.5 virtual teeth give 0.7.
    const float somaX = std::fabs(y - 1.0f) < 0.6f ? y : 0.4f;
    const double alfaT1 = std::atan(std::tan(alfaN) / std::cos(beta));
    c.alfaWN = static_cast<float>(fInvInversa(fInv(alfaT1) + 2 * static_cast<double>(somaX) * std::tan(alfaN) / Z));
    c.distancia =
        static_cast<float>(Z * mn / 2 / std::cos(beta) * std::cos(alfaT1) / std::cos(static_cast<double>(c.alfaWN)));
    c.faixa = sCalculaDistCentAux(Z, mn);
    // A NaN in the range also fails the comparisons, so the candidate is refused.
    c.admissivel = finito(c.distancia) && c.faixa.inferior <= c.distancia && c.distancia <= c.faixa.superior;
    return c;
}

// Searches tooth sums in two passes around the pre-design: upwards through all candidates for the
// lower limit and the suggestion, then downwards to the first admissible one for the upper limit.
LimitesDistCent sLimitesDistCent()
{
    LimitesDistCent r;
    r.pre = fPreProjetoDistCent();
    // The limits and the suggestion are not worked out in this case, so the caller must look at
    // estado first.
    if (!r.pre.valido) {
        r.estado = EstadoDistCent::DadosIncompletos;
        return r;
    }
    const double u = gGeo.gRelacao;
    const double mn = gGeo.gModuloNormal;
    const double cosB = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    const float s0 = r.pre.sugestao;

    // The tooth sums of a first tooth number: z1 + trunc(z1 u) .. z1 + ceil(z1 u);
    // none when z1 u lies beyond the largest sum (a ratio near the single's range).
    auto somas = [u](int z1, auto&& examina) {
        // Rounding the product to single removes the error of the stored ratio: 10 teeth at 2.3
        // give 22.9999995, which becomes 23, so the sum 33 is tried alone and not 32 as well.
        const double zu = static_cast<float>(z1 * u);
        const auto de = num::wholeInRange<int>(zu, -kSomaMaxima, kSomaMaxima, num::Rounding::TowardZero);
        const auto ate = num::wholeInRange<int>(zu, -kSomaMaxima, kSomaMaxima, num::Rounding::Ceiling);
        if (!de || !ate)
            return false;
        for (int Z = z1 + *de; Z <= z1 + *ate && Z <= kSomaMaxima; ++Z)
            if (examina(Z))
                return true;
        return false;
    };

    // Lower limit and suggestion, tooth numbers counted upwards.
    float aMin = 5000, dMelhor = s0, aS = 0;
    bool algum = false;
    // For a ratio below 1 the count starts where the second wheel has about 4 teeth, 8 for a ratio
    // of 0.5. The cap keeps the conversion to int in range and, one above the largest sum, leaves
    // the loop empty.
    const int zLo = u >= 1 ? 4 : static_cast<int>(fMinimo(static_cast<double>(rnd(4 / u)), kSomaMaxima + 1.0));
    // This is the first tooth number belonging to the suggested distance, and four more are tried:
    // 100 mm, module 2, ratio 3 and no helix give 25, so the pass runs from 4 to 29.
    const double z1s = fMaximo(static_cast<double>(rnd(2 * s0 * cosB / (mn * (u + 1)))), static_cast<double>(zLo));
    const int z1Fim = static_cast<int>(fMinimo(static_cast<double>(rnd(z1s + 4)), static_cast<double>(kSomaMaxima)));
    for (int z1 = zLo; z1 <= z1Fim; ++z1) {
        // The examiner returns false in every case, so no sum ends this pass.
        somas(z1, [&](int Z) {
            ++r.avaliacoes;
            const CandidatoDistCent c = fCandidatoDistCent(Z);
            if (!c.admissivel)
                return false;
            algum = true;
            if (c.faixa.inferior < aMin)
                aMin = c.faixa.inferior;
            const float d = std::fabs(s0 - c.distancia);
            if (d < dMelhor) {
                dMelhor = d;
                aS = c.distancia;
            }
            return false;
        });
    }
    float s = aS < aMin ? aMin : aS;

    // Upper limit, tooth numbers counted downwards; the first admissible candidate ends it.
    float aMax = rnd(1e6 * (u + 1) / gEntCap.gRotacaoMotora);
    double z1t = num::intFloor(2 * static_cast<double>(aMax) * cosB / (mn * (u + 1)));
    // Holds the larger wheel to about 350 teeth: with a ratio of 2 the first wheel starts at 175
    // at most.
    const double teto = u >= 1 ? 350 / u : 350.0;
    if (z1t > teto)
        z1t = teto;
    // No first tooth number when the top is no number (a speed or ratio at the
    // ends of the single's range).
    for (int z1 = num::wholeInRange<int>(rnd(z1t), 0, 350).value_or(0); z1 >= 4; --z1) {
        const bool fim = somas(z1, [&](int Z) {
            ++r.avaliacoes;
            const CandidatoDistCent c = fCandidatoDistCent(Z);
            if (!c.admissivel)
                return false;
            // The candidate can only lower the limit set by the speed. One whose range reaches
            // higher still ends the search and leaves that limit as it is.
            if (c.faixa.superior <= aMax)
                aMax = c.faixa.superior;
            return true;
        });
        if (fim)
            break;
    }

    // Keeps the limits in order by at least a thousandth, and the suggestion below is then moved
    // under the upper limit.
    if (aMax < aMin)
        aMax = aMin + 0.001f;
    if (s > aMax)
        s = aMax - 0.001f;
    r.inferior = aMin;
    r.superior = aMax;
    r.sugestao = s;
    // No candidate: there is no centre distance to offer (the limits would read 5000).
    if (!algum)
        r.estado = EstadoDistCent::SemCandidato;
    return r;
}

// Faster pairs get a finer grade: 1500 rpm, 100 mm and a ratio of 2 give 12 - 75.8 / 16 = 7.26, so
// grade 7.
int fQualidadeSugeridaDistCent(double a)
{
    const double n1 = gEntCap.gRotacaoMotora;
    const double q = num::roundHalfEven(12 - std::pow(n1 * a / (gGeo.gRelacao + 1), 0.4) / 16);
    if (!finito(q) || q < kQualidadeMinDistCent)
        return kQualidadeMinDistCent;  // pitch-line speeds beyond the finest grade's range: the slider's lowest grade
    return q > kQualidadeMaxDistCent ? kQualidadeMaxDistCent : static_cast<int>(q);
}

void sMoveQualidadeDistCent(int16_t qualidade) { gDadosTol.gQualidade = qualidade; }

std::string sAplicaDistCent(float a, int qualidade, const PreProjetoDistCent& pre)
{
    // The grade the tolerances used so far (the slider moves gQualidade
    // before the OK): their proposals follow the grade typed now.
    sSerieSegueQualidade(gDadosTol.gQualidadeTolerancia, qualidade);
    gGeo.gDistCentros = a;
    gDadosTol.gQualidade = static_cast<int16_t>(qualidade);
    sDefineClasseIso(qualidade);
    // The ISO class goes into this call, so sDefineClasseIso has to run before it.
    sAfastamentoDistCent(a, gDadosAjuste.gAfastDistCentros, gDadosTol.gClasseIso);
    std::string texto = num::formatMask(a, "#####0.000") + " / Q" + std::to_string(qualidade);
    gDadosTol.gTextoQualidade = texto;
    // Updated after sSerieSegueQualidade has read the former grade; moved above that call, the
    // change of grade would go unnoticed.
    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(qualidade);
    gEntCap.gGrupoFuncao = num::wholeInRange<uint8_t>(linhaSetup(13), 0, 2).value_or(1);
    sDefineGrupoEnsaio();  // the tolerance tables read the same line under their own name
    // The pre-design the window showed becomes program-wide with the distance.
    gGeo.gRecobrimentoHelice = pre.recobrimento;
    gEntCap.gFatorVidaSug = pre.fatorVida;
    gEntCap.gInclinacaoVidaSug = pre.zN;
    gEntCap.gEstaticoVidaSug = pre.zNEstatico;
    gDadosProjeto[64] = slotText(a);
    gDadosProjeto[145] = std::to_string(qualidade);
    return texto;
}

// --- numbers of teeth ------------------------------------------------------------

DivisaoDesloc fCorrigeDivisao(float somaX, float x1)
{
    // Brings a split of the shift sum into -0.6 to 1.2 for both wheels. x2 is recomputed from the
    // sum after each change to x1, so the centre distance the sum belongs to is kept.
    DivisaoDesloc r;
    if (x1 > 1.2f) {
        x1 = 1.2f;
        r.corrigida = true;
    }
    if (x1 < -0.6f) {
        x1 = -0.6f;
        r.corrigida = true;
    }
    float x2 = somaX - x1;
    if (x2 > 1.2f) {
        // The part of x2 above its whole number moves to x1.
        r.corrigida = true;
        // With a sum of 1.8 and x1 = 0.3, x2 = 1.5 gives up 0.5 and the split becomes 0.8 and 1.0.
        // An x2 of 2.1 drops just to 2.0 and is refused by the last test.
        x1 = x1 + (x2 - std::floor(x2));
        x2 = somaX - x1;
    }
    if (x2 < -0.6f) {
        r.corrigida = true;
        // Sets x2 to -0.6 and lets x1 take the rest: 0.3 and -0.9 become 0 and -0.6.
        x1 = x1 + x2 + 0.6f;
        x2 = somaX - x1;
    }
    r.x1 = x1;
    r.x2 = x2;
    r.admissivel = x1 >= -0.6f && x1 <= 1.2f && x2 >= -0.6f && x2 <= 1.2f;
    return r;
}

// Lists up to ten tooth pairs for the stored centre distance. Each trial shift sum yields a tooth
// sum, which is rounded to whole teeth; the shift sum is then recomputed so that those teeth fit
// the distance exactly, and split between the wheels.
OpcoesNumDentes sNumDentes()
{
    ProvisionalState provisorio;  // the solves and the split write working values
    OpcoesNumDentes r;
    auto& g = gGeo;
    const float a = g.gDistCentros;
    const double mn = g.gModuloNormal;
    const double beta = g.gAnguloHelice;
    const double alfaN = g.gAnguloPressao;
    const double alfaT = g.gAnguloPressaoT;
    const float up = g.gRelacaoPar;
    const float u = g.gRelacao;
    const bool motoraMenor = gEntCap.gRodaMotoraMenor == -1;
    int d = 1;
    float somaAnterior = 0, somaUltima = 0;
    // Eleven places because the options count from 1 to 10 here, while r.opcoes counts from 0.
    std::array<float, 11> auxZ1{}, auxZ2{};
    int k = 0;
    for (int t = 0; t <= 32 && k < 10; ++t) {
        // The trial sums fall from 2.0 to -1.2 in steps of 0.1, so tooth sums with large positive
        // shifts come first.
        const float somaT = static_cast<float>((32 - t) / 10.0 - 1.2);
        // A solve cut at its step limit still leaves its last estimate: the
        // tests below judge the pair it rounds to.
        sProcuraNumDentes(somaT);
        const double zSoma = g.gSomaDentes;
        if (!finito(zSoma)) {
            ++r.solucoesFalhas;  // no tooth sum for this trial: the next one
            continue;
        }
        // The ratio used is larger over smaller, so z1 is the smaller wheel: a tooth sum of 75.3
        // and a ratio of 2 give 25 and 50.
        const float z1 = rnd(zSoma / (up + 1.0));
        float z2 = rnd(zSoma - z1);
        if (u >= 1 && z2 < z1)
            z2 = z1;
        // Stored before the pair is judged, because the repetition test compares with the trial
        // just before, accepted or not.
        r.candidatosZ1[static_cast<std::size_t>(t)] = z1;
        r.candidatosZ2[static_cast<std::size_t>(t)] = z2;
        if (!(z1 > 3 && z1 < 2001 && z2 > 3 && z2 < 2001))
            continue;
        somaAnterior = somaUltima;
        const int Z = static_cast<int>(rnd(static_cast<double>(z1) + z2));
        gAux.gAuxInteiro[1] = static_cast<int16_t>(Z);
        const float c = static_cast<float>(mn * std::cos(alfaT) / std::cos(beta) * Z / 2 / a);
        // A cosine above 1 means the teeth need more room than the distance offers, so no working
        // angle exists. Written as a negation, the test refuses NaN too.
        if (!(c <= 1))
            continue;
        const double alfaWt = fArcCos(c);
        const float somaX = static_cast<float>(Z * (fInv(alfaWt) - fInv(alfaT)) / (2 * std::tan(alfaN)));
        somaUltima = somaX;
        // The bounds are twice the single-wheel limits of -0.6 and 1.2; beyond them no split could
        // be admissible.
        if (!(somaX >= -1.2f && somaX <= 2.4f))
            continue;
        const float h = somaX / 2;
        // Must come before the split, which reads gNumDentesVirtual1. The split is a straight line
        // that gives a wheel half the sum at zm virtual teeth, with slope s.
        sNumDentesVirtuais(z1, z2);
        float s = 0, zm = 0;
        sDistribuiDesloc(s, zm, h);
        const DivisaoDesloc div = fCorrigeDivisao(somaX, (g.gNumDentesVirtual1 - zm) * s + h);
        if (!div.admissivel)
            continue;
        const bool corrigida = div.corrigida;
        const float x1 = div.x1, x2 = div.x2;
        // Neighbouring trials often round to the same teeth; the pair is listed once.
        const bool repetida = t > 0 && z1 == r.candidatosZ1[static_cast<std::size_t>(t - 1)] &&
                              z2 == r.candidatosZ2[static_cast<std::size_t>(t - 1)];
        if (!repetida) {
            OpcaoNumDentes o;
            o.zMenor = z1;
            o.zMaior = z2;
            o.somaX = somaX;
            o.x1 = x1;
            o.x2 = x2;
            o.bandeira = corrigida ? BandeiraNumDentes::Corrigida : BandeiraNumDentes::Normal;
            const bool troca = motoraMenor;  // the driving wheel is the larger one
            // The texts follow wheel 1 and wheel 2 as sEscolheNumDentes stores them, while zMenor
            // and zMaior keep the order by size.
            const float zT = troca ? z2 : z1, zG = troca ? z1 : z2;
            const float xT = troca ? x2 : x1, xG = troca ? x1 : x2;
            o.textoZT = num::formatMask(zT, "000");
            o.textoZG = num::formatMask(zG, "000");
            o.textoSoma = num::formatMask(somaX, "0.000");
            o.textoXT = num::formatMask(xT, "0.000");
            o.textoXG = num::formatMask(xG, "0.000");
            o.textoErro = num::formatMask(static_cast<float>(z2 / z1 - up), "0.000000");
            r.opcoes.push_back(std::move(o));
            ++k;
        }
        auxZ1[static_cast<std::size_t>(k)] = z1;
        auxZ2[static_cast<std::size_t>(k)] = z2;
        // The default moves to the present option while the shift sums shrink in magnitude, so it
        // settles near the smallest sum.
        if (std::fabs(somaAnterior) > std::fabs(somaX))
            d = k;
    }
    if (k == 0)
        return r;  // no option: no default either
    if (d < 1)
        d = 1;
    auto erro = [&](int j) {
        return std::fabs(auxZ2[static_cast<std::size_t>(j)] / auxZ1[static_cast<std::size_t>(j)] - up);
    };
    int m = 0;
    // Between the default and its neighbours the smallest ratio error wins: errors of 0.03, 0.05
    // and 0.02 first point back, then forward to the third. A default on the first option is not
    // moved.
    if (d > 1) {
        if (erro(d) > erro(d - 1))
            m = -1;
        if (d < k && erro(d + 1) < erro(d + m))
            m = 1;
    }
    d += m;
    r.opcoes[static_cast<std::size_t>(d - 1)].bandeira = BandeiraNumDentes::Padrao;
    r.padrao = d;
    return r;
}

namespace {

// The ratios of the pair just set: gRelacaoPar the larger over the smaller.
void relacoesDoPar()
{
    auto& g = gGeo;
    // The flag decides which wheel goes on top, not a comparison of the numbers, so it has to
    // agree with the teeth stored just before.
    g.gRelacaoPar = gEntCap.gRodaMotoraMaior == -1 ? g.gNumDentes2 / g.gNumDentes1 : g.gNumDentes1 / g.gNumDentes2;
    gDadosProjeto[161] = slotText(g.gRelacaoPar);
}

std::string tresDigitos(std::string s)
{
    // Pads 25 to 025 but leaves an empty text empty, so a missing number is not turned into zeros.
    while (!s.empty() && s.size() < 3)
        s.insert(0, "0");
    return s;
}

} // namespace

void sEscolheNumDentes(const OpcaoNumDentes& o)
{
    auto& g = gGeo;
    // The values are read back from the displayed texts, so the shifts are stored with the three
    // decimals shown: 0.4567 is kept as 0.457.
    g.gNumDentes1 = static_cast<float>(num::parseNumber(o.textoZT));
    g.gNumDentes2 = static_cast<float>(num::parseNumber(o.textoZG));
    g.gSomaDesloc = static_cast<float>(num::parseNumber(o.textoSoma));
    g.gDesloc1 = static_cast<float>(num::parseNumber(o.textoXT));
    g.gDesloc2 = static_cast<float>(num::parseNumber(o.textoXG));
    gDadosProjeto[131] = num::generalText(g.gNumDentes1);
    gDadosProjeto[132] = num::generalText(g.gNumDentes2);
    relacoesDoPar();
    // Wheel 2 over wheel 1, which can be below 1, unlike gRelacaoPar.
    g.gRelacao = g.gNumDentes2 / g.gNumDentes1;
    gDadosProjeto[210] = slotText(g.gRelacao);
}

std::optional<std::string> fNumDentesPrevio()
{
    if (gDadosProjeto[131].empty())
        return std::nullopt;
    // Slots holding 25 and 50 give "025 / 050", the form fNumDentesPrevioNaTabela takes apart
    // again.
    return tresDigitos(gDadosProjeto[131]) + " / " + tresDigitos(gDadosProjeto[132]);
}

bool fNumDentesPrevioNaTabela(const std::string& previo, const OpcoesNumDentes& t)
{
    // Two groups of three digits need six characters; a shorter text cannot name a pair, and the
    // substr calls below depend on this length.
    if (previo.size() < 6)
        return false;
    const std::string z1 = previo.substr(0, 3), z2 = previo.substr(previo.size() - 3);
    for (const auto& o : t.opcoes)
        if (o.textoZT == z1 && o.textoZG == z2)
            return true;
    return false;
}

void sNumDentesPrevio()
{
    auto& g = gGeo;
    g.gNumDentes1 = static_cast<float>(num::parseNumber(gDadosProjeto[131]));
    g.gNumDentes2 = static_cast<float>(num::parseNumber(gDadosProjeto[132]));
    // The pair taken is this calculation's, stored as a choice stores it: a
    // new calculation offers the teeth of the one before, and only a slot
    // this calculation wrote goes into its file.
    gDadosProjeto[131] = num::generalText(g.gNumDentes1);
    gDadosProjeto[132] = num::generalText(g.gNumDentes2);
    // No option is read here, so the sum is rebuilt from the shifts already held.
    g.gSomaDesloc = g.gDesloc1 + g.gDesloc2;
    relacoesDoPar();
}

std::string fTextoRelacaoDentes()
{
    const float u = gGeo.gNumDentes2 / gGeo.gNumDentes1;
    return num::formatMask(u, "#0.000000");
}

// --- profile shift ------------------------------------------------------------------

bool fCremalheiraCCC() { return gPastas.gSetup[19] == "1"; }

// Finds the shift sum that makes the stored teeth mesh at the stored distance. With 50 spur teeth,
// module 2, 20 degrees and 51 mm the cosine is 0.9213 and the sum about 0.54.
SomaXCCC sCalculaSomaX()
{
    SomaXCCC r;
    const auto& g = gGeo;
    const double alfaT = g.gAnguloPressaoT;
    r.somaDentes = num::toInt16(static_cast<double>(g.gNumDentes1) + g.gNumDentes2);
    const double c = r.somaDentes * static_cast<double>(g.gModuloNormal) * std::cos(alfaT) /
                     (2 * static_cast<double>(g.gDistCentros) * std::cos(static_cast<double>(g.gAnguloHelice)));
    r.alfaWt = static_cast<float>(fArcCos(c));
    r.somaX = static_cast<float>(r.somaDentes * (fInv(r.alfaWt) - fInv(alfaT)) /
                                 (2 * std::tan(static_cast<double>(g.gAnguloPressao))));
    // Just the sum is replaced; alfaWt stays as fArcCos gave it.
    if (!finito(r.somaX))
        r.somaX = 0;
    return r;
}

// Gives the range and the suggestion for x1 when x2 takes the rest of the sum, with both shifts
// meant to lie between -1.2 and 3.
LimitesDesloc fLimitesDesloc(float somaX)
{
    ProvisionalState provisorio;  // the split writes the virtual numbers of teeth
    LimitesDesloc r;
    r.somaX = somaX;
    const float h = somaX / 2;
    sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
    float s = 0, zm = 0;
    sDistribuiDesloc(s, zm, h);
    float padrao = (gGeo.gNumDentesVirtual1 - zm) * s + h;
    if (padrao > 3)
        padrao = 3;
    if (padrao < -1.2f)
        padrao = -1.2f;
    // x1 may go up until x2 reaches -1.2, and down, below, until x2 reaches 3: a sum of 0.5 allows
    // -1.2 to 1.7, a sum of 2.5 allows -0.5 to 3.
    float sup = somaX + 1.2f < 3 ? somaX + 1.2f : 3.0f;
    sup = static_cast<float>(fTrunca3(sup));
    if (sup > 3)
        sup = 3;
    float inf = somaX - 3 > -1.2f ? somaX - 3 : -1.2f;
    inf = static_cast<float>(fTrunca3Min(inf));
    if (inf < -1.2f)
        inf = -1.2f;
    // Sums under -2.4 would put the upper limit below the lower one; the range then shrinks to a
    // single value.
    if (sup < inf)
        sup = inf;
    r.superior = static_cast<float>(num::roundDecimals(sup, 2));
    r.inferior = static_cast<float>(num::roundDecimals(inf, 2));
    // The suggestion is held within the limits as they are shown, so its own
    // check never refuses it.
    if (padrao > r.superior)
        padrao = r.superior;
    if (padrao < r.inferior)
        padrao = r.inferior;
    // NaN passes the comparisons above unchanged, so it is caught here.
    if (!finito(padrao))
        padrao = r.inferior;
    r.sugestao = padrao;
    return r;
}

double fDeslocNaUnidade(double fator, bool emMm)
{
    // The inverse of the division in sAplicaDesloc: a factor of 0.5 at module 4 is 2 mm.
    return emMm ? fator * static_cast<double>(gGeo.gModuloNormal) : fator;
}

// The rack is given a sum of 0, so x2 is the opposite of x1.
LimitesDesloc fLimitesDeslocAtual() { return fLimitesDesloc(fCremalheiraCCC() ? 0.0f : sCalculaSomaX().somaX); }

void sPreencheDesloc()
{
    gDadosProjeto[39] = slotText(gGeo.gDesloc1);
    gDadosProjeto[40] = slotText(gGeo.gDesloc2);
}

void sAplicaDesloc(double valor, bool emMm, float somaX)
{
    auto& g = gGeo;
    // The shift is kept as a factor with three decimals whatever the unit typed; the unit itself
    // is stored apart, for display, in gDeslocEmMm and slot 92.
    float x1 = static_cast<float>(num::roundDecimals(emMm ? valor / g.gModuloNormal : valor, 3));
    if (fCremalheiraCCC()) {
        // The sum of the pinion and rack is the factor x1 (also when typed in mm).
        g.gSomaDesloc = x1;
        // The rack takes the distance without any shift, and the ISO class and distance allowance
        // are renewed after it because they depend on that value.
        g.gDistCentros = static_cast<float>((static_cast<double>(g.gNumDentes1) + g.gNumDentes2) * g.gModuloNormal /
                                            (2 * std::cos(static_cast<double>(g.gAnguloHelice))));
        // No window of the rack asks for the distance: its slot is kept here,
        // or an opened project would have none to compute with.
        gDadosProjeto[64] = slotText(g.gDistCentros);
        sDefineClasseIso(gDadosTol.gQualidade);
        sAfastamentoDistCent(g.gDistCentros, gDadosAjuste.gAfastDistCentros, gDadosTol.gClasseIso);
    } else {
        const SomaXCCC soma = sCalculaSomaX();
        g.gAnguloPressaoOper = soma.alfaWt;
        gAux.gAuxInteiro[1] = soma.somaDentes;
    }
    g.gDeslocEmMm = emMm ? 1 : 0;
    gDadosProjeto[92] = emMm ? "1" : "0";
    // An exact 0 is replaced by a tiny value, so gDesloc1 does not receive a plain zero here.
    if (x1 == 0)
        x1 = 1e-10f;
    float x2 = somaX - x1;
    // A remainder under half a thousandth counts as none: a sum of 0.5003 with x1 = 0.5 leaves
    // 0.0003, which becomes 1e-10.
    if (x2 >= -0.0005f && x2 < 0.0005f)
        x2 = 1e-10f;
    g.gDesloc1 = x1;
    g.gDesloc2 = x2;
    sPreencheDesloc();
}

void sAplicaLinhaDesloc(float x1, float x2, std::optional<float> novaDistancia)
{
    auto& g = gGeo;
    g.gDeslocEmMm = 0;
    gDadosProjeto[92] = "0";
    g.gDesloc1 = x1;
    if (novaDistancia) {
        // The distance must be stored before sCalculaSomaX, which reads it. In this branch x2
        // comes from the new sum and the argument x2 is ignored.
        g.gDistCentros = *novaDistancia;
        gDadosProjeto[64] = slotText(g.gDistCentros);
        const SomaXCCC soma = sCalculaSomaX();
        g.gAnguloPressaoOper = soma.alfaWt;
        gAux.gAuxInteiro[1] = soma.somaDentes;
        g.gDesloc2 = soma.somaX - x1;
        gDadosTol.gTextoQualidade =
            num::formatMask(g.gDistCentros, "#####0.000") + " / Q" + std::to_string(gDadosTol.gQualidade);
    } else {
        g.gDesloc2 = x2;
    }
    sPreencheDesloc();
}

} // namespace zarv::dialogs
