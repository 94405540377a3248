#include "core/pair/ChamferBoxes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/math/ChamferBall.h"
#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/RegulaFalsi.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/math/TipRoot.h"
#include "core/math/ToothThickness.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv::dialogs {


// ---------------------------------------------------------------------------
// Tip chamfer length

CompChanfro compChanfro()
{
    CompChanfro c;
    const auto& g = gGeo;
    const double eps = gPerfilRef.gAngChanfro;
    const double da = gDadosDes.gDiamCabDesenho;
    float s = static_cast<float>(num::roundDecimals(g.gModuloNormal / (10 * std::cos(eps)), 1));

    // The half tooth angle on the base circle and on the tip circle (the
    // residual at the tooth's centre line). A tooth with thickness on the base
    // circle and none on the tip circle ends in its pointed tip there: the tip
    // box's upper limit, shown rounded up to three decimals. No chamfer fits
    // such a tip: the longest is 0, and there is no flank point to search.
    const double metadeNaBase = (math::kPi / 2 + 2 * g.gDesloc1 * std::tan(static_cast<double>(g.gAnguloPressao))) /
                                    g.gNumDentes1 +
                                fInv(g.gAnguloPressaoT);
    const double naCabeca = fCompChanfro(0);
    double L = 0;
    // A tooth without thickness on the base circle (a shift far below its
    // teeth and pressure angle) has no flank: what limits the search leaves
    // come from no tooth, and the shift is what to change.
    if (!(metadeNaBase > 0))
        c.alterar = "o deslocamento de perfil ou os dados da roda (o dente não tem espessura no círculo de base)";
    if (metadeNaBase > 0 && std::isfinite(naCabeca) && naCabeca <= 0) {
        c.ok = true;
    } else {
        float t = 0;
        const auto out = math::regulaFalsiIllinois(t, 0.0,
                                                   std::cos(static_cast<double>(g.gAnguloHelice)) / g.gNumDentes1,
                                                   [](double v) { return fCompChanfro(v); }, {1e-4, 500});
        c.iteracoes = out.iterations;
        L = da * std::sin(t) / (2 * std::sin(eps + t));
        c.ok = out.converged() && std::isfinite(L);
    }
    // A chamfer longer than the one that starts on the base circle would start
    // where the flank has no involute (the tip close above the base circle of
    // a tooth shifted far down): the chamfer start and its roll length have no
    // value there. The longest that starts on the base circle, from the flank
    // point there (half tooth angle psi_b) along the chamfer angle to the tip
    // circle, cut down to the thousandth the box shows.
    if (c.ok && metadeNaBase > 0) {
        const double rb = g.gModuloNormal * g.gNumDentes1 * std::cos(static_cast<double>(g.gAnguloPressaoT)) /
                          std::cos(static_cast<double>(g.gAnguloHelice)) / 2;
        const double cosB = std::cos(metadeNaBase + eps);
        const double naBase = -rb * cosB + std::sqrt(fMaximo(0.0, rb * rb * cosB * cosB - rb * rb + da * da / 4));
        L = std::min(L, std::max(0.0, std::floor(naBase * 1000 + 1e-9) / 1000));
    }
    c.superior = c.ok ? static_cast<float>(L) : 0.0f;
    if (c.superior < s)
        s = static_cast<float>(num::roundDecimals(c.superior, 1));
    if (s < 0.1f)
        s = 0.000001f;
    c.sugestao = s;
    c.limites.superior = c.superior;
    c.limites.texto0 = num::formatMask(0, "0.000");
    c.limites.texto1 = num::formatMask(c.superior, "#0.000");
    return c;
}

namespace {
constexpr OkRow kOkCompChanfro[] = {
    {"Diametros", nullptr, "frmD", "cmdDAltera", 8, -1, 8, 35, -1, showWindow("frmResultGeral")},
};
} // namespace

const OkRow* okCompChanfro() { return findOkRow(kOkCompChanfro, gModulo); }

// ---------------------------------------------------------------------------
// Root diameter

CaixaDiamPe caixaDiamPe()
{
    CaixaDiamPe c;
    auto& g = gGeo;
    const double mn = g.gModuloNormal, an = g.gAnguloPressao, z1 = g.gNumDentes1, x1 = g.gDesloc1;
    const double cb = std::cos(static_cast<double>(g.gAnguloHelice));
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, g.gAnguloHelice));
    g.gDiamRef1 = static_cast<float>(math::diametroReferencia(z1, mn, g.gAnguloHelice));
    const double d1 = g.gDiamRef1;
    const double cat = std::cos(static_cast<double>(g.gAnguloPressaoT));
    const double A = (mn * math::kPi - mn * (math::kPi / 2 - 2 * x1 * std::tan(an))) / 2 / std::tan(an);
    const float lowD = static_cast<float>(fMaximo(d1 - 2 * A, d1 * cat + 0.01));
    const float upD = static_cast<float>((2 * x1 + z1 / cb) * mn);
    float sug = static_cast<float>(fMinimo((z1 / cb - 7.0 / 3 + 2 * x1) * mn, fTrunca3(upD)));
    if (sug < lowD)
        sug = lowD + 0.001f;
    c.sugestao = sug;
    c.des = gModulo == "Des";
    double inferior = lowD, superior = upD;
    if (c.des) {
        c.titulo = "Diâmetro de pé:";
        c.contexto = 6000;
        c.slot = 50;
        inferior = d1 - (math::kPi * mn - g.gEspessura1) / std::tan(an);
        superior = g.gDiamUtilCab1 - mn;
        c.alterar = "a espessura ou o diâmetro de início do chanfro (o diâmetro de pé vai de d - (π mn - Sn) / tan αn "
                    "até o início do chanfro menos mn)";
    } else {
        c.titulo = "Diâmetro útil de pé (Início do perfil ativo):";
        c.alterar = "o deslocamento de perfil ou os dados da roda (o diâmetro útil de pé vai até (z / cos β + 2 x) mn, "
                    "que não pode ficar abaixo do diâmetro de base)";
    }
    c.limites.inferior = static_cast<float>(inferior);
    c.limites.superior = static_cast<float>(superior);
    c.limites.texto0 = num::formatMask(inferior, "#####0.000");
    c.limites.texto1 = num::formatMask(superior, "#####0.000");
    return c;
}

float dedendumDiamPe(bool perfilII)
{
    const auto& g = gGeo;
    const double mn = g.gModuloNormal, z1 = g.gNumDentes1, x1 = g.gDesloc1;
    const double cb = std::cos(static_cast<double>(g.gAnguloHelice));
    const float v = static_cast<float>((2 * x1 + z1 / cb) * mn);
    const double df = (z1 / cb - (perfilII ? 5.0 / 2 : 7.0 / 3) + 2 * x1) * mn;
    return static_cast<float>(fMinimo(df, fTrunca3(v)));
}

namespace {
constexpr OkRow kOkDiamPe[] = {
    {"Des", nullptr, "frmDes", "cmdDesAltera", 8, -1, 8, 50, -1, router("sNavegaDes", 9)},
};
constexpr OkRow kOkDiamPeDiametros{"Diametros", nullptr, "frmD", "cmdDAltera", 6, -1, 6, 56, -1, router("sNavegaD", 9)};
} // namespace

// Every module key other than "Des" is the Diametros variant.
const OkRow* okDiamPe()
{
    const OkRow* r = findOkRow(kOkDiamPe, gModulo);
    return r ? r : &kOkDiamPeDiametros;
}

void sOkDiamPe(float diametro)
{
    caixaDiamPe();
    (gModulo == "Des" ? gGeo.gDiamPe1 : gGeo.gDiamPeUtil) = diametro;
}

// ---------------------------------------------------------------------------
// Involute function

namespace {
constexpr OkRow kOkEvoluta[] = {
    {"Angulos", nullptr, "frmAng", "cmdAngAltera", 2, -1, 2, 88, -1, unloadAndShow("frmResultGeral")},
};
} // namespace

const OkRow* okEvoluta() { return findOkRow(kOkEvoluta, gModulo); }

// ---------------------------------------------------------------------------
// Tooth-thickness deviation

bool afastamentoPorFaixa() { return gModulo == "Espes" || gModulo == "DeslPerfil"; }

CaixaAfastamento caixaAfastamento()
{
    CaixaAfastamento c;
    const auto& g = gGeo;
    c.diametro = afastamentoPorFaixa()
                     ? 350 * g.gModuloNormal / std::cos(math::kPi / 4)
                     : std::fabs(math::diametroReferencia(g.gNumDentes1, g.gModuloNormal, g.gAnguloHelice));
    c.classe = fClasseDiametroAfast(c.diametro);
    sAfastamentoSuperiorClasse(0, c.classe);
    c.superiorUm = gDadosTol.gAfastamentoSup;
    c.limites.superior = c.superiorUm / 1000;
    c.limites.texto0 = "0.000";
    // The upper limit as the plain decimal text of the table value in mm
    // ("0.45", "2").
    c.limites.texto1 = num::generalText(c.superiorUm / 1000);
    return c;
}

std::array<bool, 11> faixasHabilitadas()
{
    static constexpr double kSuperior[11] = {10, 50, 125, 280, 560, 1000, 1600, 2500, 4000, 6300, 10000};
    const double mn = gGeo.gModuloNormal;
    const double dMin = 6 * mn;
    const double dMax = 350 * mn / std::cos(math::kPi / 4);
    std::array<bool, 11> h{};
    for (int k = 0; k < 11; ++k) {
        const bool abaixo = dMin > kSuperior[k];
        const bool acima = k >= 1 && kSuperior[k - 1] >= dMax;
        h[static_cast<std::size_t>(k)] = !abaixo && !acima;
    }
    return h;
}

FaixasDoOk faixasDoOk(bool serieEscolhida)
{
    FaixasDoOk f;
    if (!serieEscolhida)
        return f;
    // The enabled ranges follow one another: those wholly below dmin come
    // first, those from dmax on last.
    const std::array<bool, 11> h = faixasHabilitadas();
    const auto primeira = std::find(h.begin(), h.end(), true);
    if (primeira == h.end())
        return f;
    f.primeira = static_cast<int>(primeira - h.begin());
    f.ultima = static_cast<int>(std::find(primeira, h.end(), false) - h.begin()) - 1;
    return f;
}

int16_t classeConsulta(const CaixaAfastamento& c, int faixaSelecionada)
{
    if (afastamentoPorFaixa())
        return static_cast<int16_t>(faixaSelecionada >= 0 && faixaSelecionada <= 10 ? faixaSelecionada : 11);
    return c.classe;  // the one class rule, as for the upper limit
}

float afastamentoConsulta(int16_t serie, int16_t classe)
{
    sAfastamentoSuperiorClasse(serie, classe);
    return gDadosTol.gAfastamentoSup;
}

namespace {
constexpr OkRow kOkAfastamento[] = {
    {"DeslPerfil", nullptr, "frmDesloc", "cmdDeslocAltera", 4, -1, 4, 4, -1, showWindow("frmResultGeral")},
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 4, -1, 4, 4, -1, router("sNavegaEspes", 12)},
    {"DimW", nullptr, "frmW", "cmdWAltera", 6, -1, 6, 4, -1, router("sNavegaW", 12)},
    {"DimM", nullptr, "frmM", "cmdMAltera", 6, -1, 6, 4, -1, router("sNavegaM", 12)},
};
} // namespace

const OkRow* okAfastamento() { return findOkRow(kOkAfastamento, gModulo); }

void sOkCompChanfro(float comprimento) { gGeo.gCompChanfro = comprimento; }

void sOkEvoluta(float evoluta) { gGeo.gEvoluta = evoluta; }

void sOkAfastamento(float asne, const std::string& indice, int faixa, const CaixaAfastamento& c)
{
    // Asne in mm has its own value; the allowances stay in µm.
    gDadosTol.gAfastamentoAsne = asne;
    gDadosTol.gAfastamentoSup = asne * 1000;
    gGeo.gAfastamento1 = asne * 1000;
    gDadosTol.gIndiceAfast1 = indice;
    gDadosProjeto[417] = indice;  // the sheets print it after Asne and Tsn
    if (afastamentoPorFaixa()) {
        gDadosTol.gSerieAfastamento = static_cast<uint8_t>(faixa >= 0 ? faixa : 11);
        gDadosProjeto[301] = num::generalText(static_cast<int>(gDadosTol.gSerieAfastamento));
    }
    gGeo.gDiamRef1 = static_cast<float>(c.diametro);
}

// ---------------------------------------------------------------------------
// Chamfer-start (usable tip) diameters

bool cremalheiraDiamUtilCab()
{
    return (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") || (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6);
}

double fDiamPorEvolvente(double delta, double z)
{
    const auto& g = gGeo;
    const double alfaT = g.gAnguloPressaoT;
    const double db = z * g.gModuloNormal * std::cos(alfaT) / std::cos(static_cast<double>(g.gAnguloHelice));
    return db / std::cos(fInvInversa(fInv(alfaT) + delta));
}

double espessuraChanfrada(double db, double s, double z, double alfa, double gama, double da, double K, double dy)
{
    const double alfaY = fArcCos(db / dy);
    const double psi = s / (gGeo.gModuloNormal * z) + fInv(alfa) - fInv(alfaY);
    const float A = static_cast<float>(dy * std::cos(psi + gama));
    const double a1 = fArcCos(A / da);
    const double a2 = fArcCos(A / dy);
    return (psi + fInv(a2) - fInv(a1)) * K;
}

namespace {

double diamPonta(int roda)
{
    const auto& g = gGeo;
    const double x = roda == 0 ? g.gDesloc1 : g.gDesloc2;
    const double z = roda == 0 ? g.gNumDentes1 : g.gNumDentes2;
    return fDiamPorEvolvente((math::kPi / 2 + 2 * x * std::tan(static_cast<double>(g.gAnguloPressao))) / z, z);
}

// Steps dy from its value until the chamfered tip thickness turns positive;
// gives up at `fim` (the tip) or on a value that is not finite. The step that
// would pass the tip is taken at the tip itself: there the chamfer has no
// length and the thickness is the tip land's, so a tooth not pointed at its
// tip always finds its start, at the tip at the latest (a land thinner than
// what one step of chamfer removes would otherwise be lost between the last
// step below the tip and the first above it). Each step is counted from the
// start (dy = inicio + i passo), so a large diameter, where adding a step to
// a single would no longer change it, still ends.
constexpr double kPassosMaximos = 1e7;

template <class T, class F>
bool varre(T& dy, T passo, double fim, float& espessura, F&& sk)
{
    espessura = 0;
    const double inicio = static_cast<double>(dy), h = static_cast<double>(passo);
    const double passos = std::ceil((fim - inicio) / h) + 1;
    if (!std::isfinite(inicio) || !std::isfinite(fim) || !std::isfinite(passos) || !(h > 0))
        return false;
    const auto n = static_cast<long long>(std::clamp(passos, 1.0, kPassosMaximos));
    for (long long i = 1; i <= n; ++i) {
        const double y = inicio + static_cast<double>(i) * h;
        const bool naPonta = !(y < fim);
        dy = static_cast<T>(naPonta ? fim : y);
        espessura = static_cast<float>(sk(static_cast<double>(dy)));
        if (!std::isfinite(espessura))
            return false;
        if (espessura > 0)
            return true;
        if (naPonta)
            return false;
    }
    return false;
}

// The usable tip lies above the base circle db (the involute starts there):
// the box starts a thousandth above it (shown to three decimals, still
// above), never above the tip.
double acimaDaBase(double L, double U, double db)
{
    if (!std::isfinite(db) || !(L < db + 0.001))
        return L;
    return fMinimo(db + 0.001, U);
}

} // namespace

float raioRefMovida()
{
    const auto& g = gGeo;
    const bool trem6 = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6;
    return math::raioReferencia(g.gNumDentes2, g.gModuloNormal, trem6 ? g.gAnguloHelice2 : g.gAnguloHelice);
}

float sRaioRefMovidaDiamUtilCab()
{
    auto& g = gGeo;
    const bool trem6 = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6;
    g.gDiamRef2 = static_cast<float>(
        math::diametroReferencia(g.gNumDentes2, g.gModuloNormal, trem6 ? g.gAnguloHelice2 : g.gAnguloHelice));
    g.gRaioRef2 = g.gDiamRef2 / 2;
    return g.gRaioRef2;
}

LimitesDiamUtilCab limitesDiamUtilCab(int roda)
{
    LimitesDiamUtilCab r;
    auto& g = gGeo;
    const bool recobrim = gModulo == "Recobrim";
    const double mn = g.gModuloNormal, an = g.gAnguloPressao, beta = g.gAnguloHelice;
    const double cb = std::cos(beta);
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, beta));
    const double alfaT = g.gAnguloPressaoT;
    double U = 0, L = 0;
    if (roda == 0) {
        const double z1 = g.gNumDentes1, x1 = g.gDesloc1, da1 = g.gDiamCabeca1;
        U = recobrim ? diamPonta(0) : da1;
        L = fMinimo(U - 0.001, fMaximo((2 * x1 + z1 / cb) * mn, z1 * mn * std::cos(alfaT) / cb)) - 0.1;
        if (!recobrim) {
            const double rb1 = g.gRaioBase1;
            const double sna1 = fEspessuraNoDiam(2 * rb1, da1, g.gEspessura1, g.gNumDentes1, alfaT);
            g.gEspessuraCabeca1 = static_cast<float>(sna1);
            const double alfaA1 = fArcCos(2 * rb1 / da1);
            g.gAngCabeca1 = static_cast<float>(math::kPi / 4 + alfaA1 / 2 - sna1 / da1);
            const double gama = std::atan(std::tan(static_cast<double>(g.gAngCabeca1)) / cb);
            float l = static_cast<float>(L);
            r.ok = varre(l, 0.001f, U, g.gEspCabecaChanfro1, [&](double dy) {
                return espessuraChanfrada(2 * rb1, g.gEspessura1, z1, alfaT, gama, da1, da1 * cb, dy);
            });
            L = acimaDaBase(r.ok ? l : U, U, z1 * mn * std::cos(alfaT) / cb);
        } else {
            // The path of contact takes the root of dNa^2 - db^2: a usable tip
            // at or above the base circle, where the involute starts.
            L = acimaDaBase(L, U, z1 * mn * std::cos(alfaT) / cb);
        }
    } else {
        const bool trem6 = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6;
        const double beta2 = trem6 ? g.gAnguloHelice2 : beta;
        const double alfa2 = trem6 ? an : alfaT;
        const double cb2 = std::cos(beta2);
        const double z2 = g.gNumDentes2, x2 = g.gDesloc2, da2 = g.gDiamCabeca2;
        if (recobrim) {
            // Up to the pointed tip, down to the base circle: the path of
            // contact takes the root of dNa^2 - db^2, so the usable tip lies on
            // the involute (a diameter down to 0 has none inside the base circle).
            U = diamPonta(1);
            L = z2 > 0 ? acimaDaBase(0, U, z2 * mn * std::cos(alfa2) / cb2) : 0;
        } else {
            U = da2 > 0 ? da2 : 0;
            L = std::fabs(fMaximo((2 * x2 + z2 / cb2) * mn, z2 * mn * std::cos(alfa2) / cb2));
            if (z2 > 0 && !cremalheiraDiamUtilCab())
                L = acimaDaBase(L, U, z2 * mn * std::cos(alfa2) / cb2);
        }
        r.r2 = sRaioRefMovidaDiamUtilCab();
        if (cremalheiraDiamUtilCab()) {
            // The chamfer start of the rack's tooth, as a height over its reference line.
            float S = 0;
            if (trem6) {
                const double d2 = z2 * mn / std::cos(static_cast<double>(g.gAnguloHelice2));
                // The rack's own virtual teeth, of its own helix: the value in
                // force may be the one the pair's diameters of a calculation
                // before worked out with the pinion's helix.
                const double zn2 = math::dentesVirtuais(z2, beta2);
                g.gRaioRefAtual = static_cast<float>(zn2 * mn / 2);
                const double rn = g.gRaioRefAtual;
                const double dan = 2 * rn + da2 - d2;
                S = static_cast<float>(dan - mn);
                r.ok = varre(S, 0.01f, dan, g.gEspCabecaChanfro2, [&](double dy) {
                    return espessuraChanfrada(2 * rn * std::cos(an), g.gEspessura2, zn2, an,
                                              gPerfilRef.gAngChanfro, dan, dan, dy);
                });
                S = static_cast<float>(S + d2 - 2 * rn);
            } else {
                const double rb2 = g.gRaioBase2;
                S = static_cast<float>(da2 - mn);
                const double sna2 = fEspessuraNoDiam(2 * rb2, da2, g.gEspessura2, z2, alfaT);
                g.gEspessuraCabeca2 = static_cast<float>(sna2);
                // The driven wheel's own automatic chamfer angle, as for the driving wheel.
                const double alfaCh2 = math::kPi / 4 + fArcCos(2 * rb2 / da2) / 2 - sna2 / da2;
                const double gama = std::atan(std::tan(alfaCh2) / cb);
                r.ok = varre(S, 0.01f, da2, g.gEspCabecaChanfro2, [&](double dy) {
                    return espessuraChanfrada(2 * rb2, g.gEspessura2, z2, alfaT, gama, da2, da2 * cb, dy);
                });
            }
            U = U / 2 - r.r2;
            L = S / 2.0 - r.r2;
        }
        L = fMinimo(L, U);
        if (z2 < 0) {
            const double u = U;
            U = -L;
            L = -u;
        }
    }
    r.limites.inferior = static_cast<float>(L);
    r.limites.superior = static_cast<float>(U);
    r.limites.texto0 = num::formatMask(L, "###0.000");
    r.limites.texto1 = num::formatMask(U, "###0.000");
    return r;
}

SugestaoDiamUtilCab sugestaoDiamUtilCab(int roda, float r2, const std::string& texto0, const std::string& texto1)
{
    SugestaoDiamUtilCab s;
    auto& g = gGeo;
    const bool recobrim = gModulo == "Recobrim";
    const bool trem6 = gModulo == "jdr" && gDadosJogo.gTipoTrem == 6;
    const double mn = g.gModuloNormal, cb = std::cos(static_cast<double>(g.gAnguloHelice));
    // The chamfer sizes and angles of both wheels, from the pair as it stands:
    // each suggestion runs in a scope of its own, so the driven wheel's cannot
    // take what the driving wheel's worked out (before a first OK it found a
    // chamfer of size 0 and suggested the tip itself).
    if (!recobrim && !trem6)
        sEspessuraCabeca(g.gResultadoCabeca1, g.gResultadoCabeca2, g.gAnguloHelice, g.gAnguloPressao);
    double v = 0;
    if (roda == 0) {
        if (recobrim) {
            v = fMinimo(diamPonta(0) - 0.0001, (g.gNumDentes1 / cb + 2 + 2 * g.gDesloc1) * mn);
        } else if (trem6) {
            v = g.gDiamCabeca1;
        } else {
            s.ok = sCalculaDiamUtil(g.gDiamUtilCalc, g.gResultadoCabeca1, g.gDesloc1, g.gNumDentes1,
                                    2 * static_cast<double>(g.gRaioRef1), g.gAngCabeca1, g.gDiamCabeca1)
                       .converged();
            g.gDiamUtilCab1 = static_cast<float>(g.gDiamUtilCalc);
            v = fMinimo(num::roundDecimals(g.gDiamUtilCalc, 2), static_cast<double>(g.gDiamCabeca1));
        }
    } else {
        if (recobrim) {
            v = fMinimo(diamPonta(1) - 0.0001, (g.gNumDentes2 / cb + 2 + 2 * g.gDesloc2) * mn);
        } else if (trem6) {
            v = g.gDiamCabeca2 / 2 - 0.1 * mn * (1 - std::sin(static_cast<double>(g.gAnguloPressao))) - r2;
        } else {
            g.gDiamUtilCalc = 0;
            s.ok = sCalculaDiamUtil(g.gDiamUtilCalc, g.gResultadoCabeca2, g.gDesloc2, g.gNumDentes2, 2 * r2,
                                    g.gAngCabeca2, g.gDiamCabeca2)
                       .converged();
            g.gDiamUtilCab2 = static_cast<float>(g.gDiamUtilCalc);
            v = fMinimo(num::roundDecimals(g.gDiamUtilCalc, 2), static_cast<double>(g.gDiamCabeca2));
            if (gModulo == "cgc" && cremalheiraDiamUtilCab())
                v = v / 2 - r2;
        }
    }
    if (!(roda == 1 && recobrim)) {
        const double lo = num::parseNumber(texto0), hi = num::parseNumber(texto1);
        if (v < lo)
            v = lo;
        if (v > hi)
            v = hi;
    }
    s.ok = s.ok && std::isfinite(v);
    s.valor = static_cast<float>(v);
    return s;
}

std::string previoDiamUtilCab2(float r2)
{
    double v = num::parseNumber(gDadosProjeto[54]);
    if (cremalheiraDiamUtilCab())
        v = v / 2 - r2;
    return num::formatMask(v, "###0.000");
}

void guardaDiamUtilCab(float campo0, float campo1, float angulo0, float angulo1, float r2)
{
    auto& g = gGeo;
    g.gDiamUtilCab1 = campo0;
    g.gAnguloChanfro1 = static_cast<float>(angulo0 * math::kPi / 180);
    g.gAnguloChanfro2 = static_cast<float>(angulo1 * math::kPi / 180);
    if (cremalheiraDiamUtilCab()) {
        g.gDiamUtilCabAux = campo1;
        g.gDiamUtilCab2 = 2 * (r2 + g.gDiamUtilCabAux);
    } else {
        g.gDiamUtilCab2 = campo1;
    }
}

namespace {

bool t2() { return gDadosJogo.gTipoTrem == 2; }
bool t4() { return gDadosJogo.gTipoTrem == 4; }
bool t6() { return gDadosJogo.gTipoTrem == 6; }
bool v1() { return gDadosJogo.gTipoTrem == 5 && gDadosJogo.gTipoVariador <= 1; }
bool v2()
{
    const auto t = gDadosJogo.gTipoVariador;
    return gDadosJogo.gTipoTrem == 5 && (t == 2 || t == 3 || t == 4 || t == 6);
}
bool v3() { return gDadosJogo.gTipoTrem == 5; }

constexpr OkRow kOkDiamUtilCab[] = {
    {"cgc", nullptr, "frmCGC", "cmdCGCAltera", 10, 11, 7, -1, -1, router("sNavegaCGC", 8)},
    {"Recobrim", nullptr, "frmRecobrim", "cmdRecobrimAltera", 7, 8, 5, -1, -1, router("sNavegaRecobrim", 6)},
    {"jdr", t2, "frmJDR2", "cmdJDRAltera", 8, 9, 7, -1, -1, router("sNavegaJDR2", 8)},
    {"jdr", t4, "frmJDR4", "cmdJDRAltera", 8, 9, 7, -1, -1, router("sNavegaJDR4", 8)},
    {"jdr", v1, "frmJDRVB1", "cmdJDRAltera", 11, 12, 9, -1, -1, router("sNavegaJDR5", 10)},
    {"jdr", v2, "frmJDRVB2", "cmdJDRAltera", 15, 16, 13, -1, -1, router("sNavegaJDR5", 14)},
    {"jdr", v3, "frmJDR", "cmdJDRAltera", 19, 20, 17, -1, -1, router("sNavegaJDR5", 18)},
    {"jdr", t6, "frmJDR6", "cmdJDRAltera", 10, 11, 8, -1, -1, router("sNavegaJDR6", 9)},
};

} // namespace

const OkRow* okDiamUtilCab() { return findOkRow(kOkDiamUtilCab, gModulo); }

float valorMostradoDiamUtilCab2()
{
    return cremalheiraDiamUtilCab() ? gGeo.gDiamUtilCabAux : gGeo.gDiamUtilCab2;
}

void concluiDiamUtilCab()
{
    auto& g = gGeo;
    if (gModulo != "Recobrim")
        sEspessuraCabeca(g.gResultadoCabeca1, g.gResultadoCabeca2, g.gAnguloHelice, g.gAnguloPressao);
    gEstado.gSemAvisos = 0;
    g.gDiamCabeca2Ant = g.gDiamCabeca2;
    g.gDiamUtilCab2Ant = g.gDiamUtilCab2;
    gDadosProjeto[9] = slotText(g.gAngCabeca1);
    gDadosProjeto[10] = slotText(g.gAngCabeca2);
    gDadosProjeto[53] = slotText(g.gDiamUtilCab1);
    gDadosProjeto[354] = slotText(g.gDiamUtilCabAux);
    gDadosProjeto[54] = slotText(g.gDiamUtilCab2);
}

namespace {

// Each value a step took, read back from its record; an empty record leaves
// the value in force.
void retomaDosRegistros(std::initializer_list<std::pair<std::size_t, float*>> tomados)
{
    for (auto [slot, valor] : tomados) {
        const std::string& tomado = gDadosProjeto[slot];
        if (tomado.empty())
            continue;
        if (const auto v = num::floatInRange(num::parseNumber(tomado)))
            *valor = *v;
    }
}

} // namespace

void sRetomaDiamUtilCab()
{
    retomaDosRegistros({{53, &gGeo.gDiamUtilCab1}, {54, &gGeo.gDiamUtilCab2}});
}

void sRetomaAngulosCabeca()
{
    retomaDosRegistros({{9, &gGeo.gAngCabeca1}, {10, &gGeo.gAngCabeca2}});
}

} // namespace zarv::dialogs
