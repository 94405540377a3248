#include "core/pair/DiameterBoxes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/Measurements.h"
#include "core/math/PairDiameters.h"
#include "core/math/PairGeometry.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/math/TipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/pair/ToolTipRoot.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"

namespace zarv::dialogs {


namespace {

Limites limites(double inferior, double superior, const char* mascara)
{
    Limites l;
    l.inferior = static_cast<float>(inferior);
    l.superior = static_cast<float>(superior);
    l.texto0 = num::formatMask(num::roundDecimals(l.inferior, 3), mascara);
    l.texto1 = num::formatMask(num::roundDecimals(l.superior, 3), mascara);
    return l;
}

bool eModulo(std::initializer_list<const char*> chaves)
{
    for (const char* c : chaves)
        if (gModulo == c)
            return true;
    return false;
}

} // namespace

void avisaGeometriaImpossivel()
{
    // The solver's own message: title "Zarvell Info", information icon.
    platform::msgBox(kMsgGeometriaImpossivel, "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
}

// ---------------------------------------------------------------------------
// Tooth thickness

CaixaEspessura caixaEspessura()
{
    CaixaEspessura c;
    const bool dce = gModulo == "dce";
    const bool roda = (gModulo == "Diametros" && gOpcoes.gOpcaoDiametros == 3) ||
                      (dce && gEstado.gEtapaShaving == 1) ||
                      eModulo({"DeslPerfil", "Espes", "Inv", "Des", "DimM"});
    c.shaving = !roda;
    double inferior = 0, superior = 0;
    if (gModulo == "DeslPerfil" && roda) {
        inferior = 0;
        superior = gGeo.gModuloNormal * (math::kPi / 2 + 4 * std::tan(static_cast<double>(gGeo.gAnguloPressao)));
    } else {
        sLimitesAngMedicao(inferior, superior);  // the thickness range of the profile-shift range
    }
    c.limites = limites(inferior, superior, "##0.000");
    // Any thickness above 0 passes the check; the lower limit shown is the
    // smallest one the three-decimal field holds, so that the value shown is
    // itself accepted (a thickness of 0 is no tooth).
    c.limites.texto0 = num::formatMask(kEspessuraMinimaMostrada, "##0.000");
    c.titulo = "Espessura circular normal do dente:";
    if (c.shaving) {
        c.rodaAtual = 1;
        c.titulo = "Espessura circular normal do dente do shaving:";
        c.slot = 170;
    } else if (dce) {
        c.rodaAtual = 0;
        c.titulo = "Espessura circular normal do dente da roda:";
    } else if (gModulo == "Inv") {
        c.titulo = "Espessura circular normal acabada do dente:";
    } else if (gModulo == "DimM") {
        c.titulo = "Espessura do dente sobre a linha primitiva:";
    }
    c.contexto = gModulo == "Inv" ? 25800 : 7700;
    return c;
}

double deslocSugeridoDes()
{
    const double an = gGeo.gAnguloPressao;
    const double cb = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    double x = 1 - (gGeo.gNumDentes1 * std::sin(an) * std::sin(an) * 3 / 5) / (cb * cb * cb);
    x = fMaximo(x, -0.6);
    if (x > 0) {
        const double r = num::roundDecimals(fMinimo(x + 0.01, 2.0), 2);
        return fMinimo(r, 2.0);
    }
    return 1e-9;
}

float sugestaoEspessura(double x1, const Limites& l)
{
    float sn = static_cast<float>(gGeo.gModuloNormal *
                                  (math::kPi / 2 + 2 * x1 * std::tan(static_cast<double>(gGeo.gAnguloPressao))));
    if (!(sn >= l.inferior))
        sn = l.inferior;
    if (sn > l.superior)
        sn = l.superior;
    return static_cast<float>(num::roundDecimals(sn, 3));
}

float deslocDeEspessura(float sn)
{
    return static_cast<float>((sn / gGeo.gModuloNormal - math::kPi / 2) / 2 /
                              std::tan(static_cast<double>(gGeo.gAnguloPressao)));
}

bool espessuraAceita(const std::string& texto0, const std::string& texto1, const std::string& valor)
{
    return withinDisplayedLimits(texto0, texto1, valor) && num::parseNumber(valor) > 0;
}

namespace {

bool dceRoda() { return gEstado.gEtapaShaving == 1; }
bool dceShaving() { return gEstado.gEtapaShaving != 1; }
bool deslocOpcao0() { return gOpcoes.gOpcaoDesloc == 0; }
bool deslocOutra() { return gOpcoes.gOpcaoDesloc != 0; }
bool espesOpcao3() { return gOpcoes.gOpcaoEspes == 3; }
bool espesOutra() { return gOpcoes.gOpcaoEspes != 3; }

constexpr OkRow kOkEspessura[] = {
    {"dce", dceRoda, "frmDCE", "cmdDCEAltera", 7, -1, 6, 169, -1, router("sNavegaDC", 7)},
    {"dce", dceShaving, "frmDCE", "cmdDCEAltera", 9, -1, 7, 170, -1, router("sNavegaDC", 8)},
    {"Diametros", nullptr, "frmD", "cmdDAltera", 5, -1, 5, 169, -1, router("sNavegaD", 8)},
    {"DeslPerfil", deslocOutra, "frmDesloc", "cmdDeslocAltera", 3, -1, 3, 169, -1, router("sNavegaDesloc", 6)},
    {"DeslPerfil", deslocOpcao0, "frmDesloc", "cmdDeslocAltera", 3, -1, 3, 169, -1, showWindow("frmResultGeral")},
    {"Espes", espesOpcao3, "frmEspes", "cmdEspesAltera", 6, -1, 6, 169, -1, router("sNavegaEspes", 14)},
    {"Espes", espesOutra, "frmEspes", "cmdEspesAltera", 6, -1, 6, 169, -1, router("sNavegaEspes", 10)},
    {"Des", nullptr, "frmDes", "cmdDesAltera", 5, -1, 5, 169, -1, router("sNavegaDes", 6)},
    {"DimM", nullptr, "frmM", "cmdMAltera", 5, -1, 5, 169, -1, router("sNavegaM", 4)},
    {"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 5, -1, 5, 169, -1, router("sNavegaPermuta", 6)},
};

} // namespace

const OkRow* okEspessura() { return findOkRow(kOkEspessura, gModulo); }
bool okEspessuraSegundoMembro() { return gModulo == "dce" && gEstado.gEtapaShaving != 1; }

// ---------------------------------------------------------------------------
// Diameter on the flank

CargaDiametro cargaDiametro()
{
    CargaDiametro c;
    if (gModulo == "Angulos") {
        const bool base = gOpcoes.gOpcaoCalculoAng == 1 && gOpcoes.gOpcaoAngulos == 3;
        c.titulo = base ? "Diâmetro de base (aproximado) utilizado:"
                        : "Diâmetro sobre o qual se deseja calcular o ângulo:";
        c.contexto = base ? 18800 : 18500;
    } else if (gModulo == "Espes") {
        c.titulo = "Diâmetro sobre o qual se deseja calcular a espessura:";
        c.contexto = 18500;
        c.semAssistente = true;
    } else if (gOpcoes.gOpcaoConjugado == 0) {
        c.titulo = "Diâmetro sobre o perfil da roda:";
        c.simbolo = "dy";
    } else {
        c.titulo = "Diâmetro sobre o perfil do shaving:";
        c.simbolo = "dy0";
    }
    return c;
}

PontaDente sCalculaDiamPonta(float sn, float z, float beta)
{
    PontaDente p;
    const double mn = gGeo.gModuloNormal;
    const double an = gGeo.gAnguloPressao;
    const double meioPi = 2 * std::atan(1.0);
    const double x = (sn / mn - meioPi) / 2 / std::tan(an);
    const double psi = 2 * (std::atan(1.0) + x * std::tan(an)) / z;
    p.alfaT = fAngTransversal(an, beta);
    const float s = static_cast<float>(fInv(p.alfaT) + psi);
    // Newton from above the root: the iterates descend towards it. The start
    // 1.35 s^0.318 lies above the root up to s of about 1.6 and passes π/2
    // beyond (a thick tooth of few teeth given by its M or W); there the
    // start is atan(s + π/2), above the root (its involute is s + π/2 less
    // an angle below π/2) and below π/2.
    float alfa = static_cast<float>(1.35 * std::pow(static_cast<double>(s), 0.318));
    if (!(alfa < meioPi) || !(fInv(alfa) > s))
        alfa = static_cast<float>(std::atan(static_cast<double>(s) + meioPi));
    bool convergiu = false;
    for (int passo = 0; passo < 200 && std::isfinite(alfa); ++passo) {
        const double r = fInv(alfa) - s;
        if (!std::isfinite(r))
            break;
        if (r <= 1e-6) {
            convergiu = true;
            break;
        }
        const double t = std::tan(static_cast<double>(alfa));
        const float proximo = static_cast<float>(alfa - r / (t * t));
        // Near π/2 (a thick tooth of few teeth) the involute climbs so
        // steeply that a single's step of α moves it by more than 1e-6: a
        // step that no longer moves α leaves it the single next above the
        // root, the closest the search can come.
        if (proximo == alfa) {
            convergiu = true;
            break;
        }
        alfa = proximo;
    }
    const double diam = z * mn / std::cos(static_cast<double>(beta));
    p.inferior = z * mn * std::cos(p.alfaT) / std::cos(static_cast<double>(beta));
    p.superior = diam * std::cos(p.alfaT) / std::cos(static_cast<double>(alfa));
    p.ok = convergiu && std::isfinite(p.superior) && std::isfinite(p.inferior);
    if (p.superior < p.inferior)
        p.superior = p.inferior;
    return p;
}

CaixaDiametro caixaDiametro()
{
    CaixaDiametro c;
    const auto& g = gGeo;
    const float mn = g.gModuloNormal;
    const float d = static_cast<float>(mn * g.gNumDentes1 / std::cos(static_cast<double>(g.gAnguloHelice)));
    double inferior = 0, superior = 0;
    if (gModulo == "dce") {
        const bool roda = gOpcoes.gOpcaoConjugado == 0;
        const PontaDente p = roda ? sCalculaDiamPonta(g.gEspessura1, g.gNumDentes1, g.gAnguloHelice1)
                                  : sCalculaDiamPonta(g.gEspessura2, g.gNumDentes2, g.gAnguloHelice2);
        inferior = p.inferior;
        superior = p.superior;
        c.ok = p.ok;
        c.alfaT = static_cast<float>(p.alfaT);
        c.sugestao = roda ? static_cast<float>(mn * g.gNumDentes1 / std::cos(static_cast<double>(g.gAnguloHelice1)))
                          : static_cast<float>(mn * g.gNumDentes2 / std::cos(static_cast<double>(g.gAnguloHelice2)));
    } else if (gModulo == "Angulos") {
        inferior = 0.7071 * d;
        superior = d + 3 * mn;
        float s = d;
        if (s < static_cast<float>(inferior))
            s = static_cast<float>(inferior);
        if (s > static_cast<float>(superior))
            s = static_cast<float>(superior);
        c.sugestao = s;
    } else {
        // The pointed tip of wheel 1, whole hundredths of the addendum factor below it.
        const double an = g.gAnguloPressao;
        const double db = d * std::cos(std::atan(std::tan(an) / std::cos(static_cast<double>(g.gAnguloHelice))));
        inferior = db;
        const double psi = (math::kPi + 4 * g.gDesloc1 * std::tan(an)) / g.gNumDentes1 / 2;
        const double s = fInv(g.gAnguloPressaoT) + psi;
        const double alfa = fInvInversa(s);
        const double dp = db / std::cos(alfa);
        const double k = std::floor(((dp - d) / mn / 2 - g.gDesloc1) * 100) / 100;
        c.fatorAlturaMax = static_cast<float>(k);
        superior = num::roundDecimals(d + 2 * mn * (k + g.gDesloc1), 3);
        c.ok = std::isfinite(superior);
        c.alterar = "o deslocamento de perfil ou os dados da roda";
    }
    if (c.sugestao)
        c.sugestao = static_cast<float>(num::roundDecimals(*c.sugestao, 3));
    c.limites = limites(inferior, superior, "##0.000");
    return c;
}

namespace {

bool angOpcao3ou6() { return gOpcoes.gOpcaoAngulos == 3 || gOpcoes.gOpcaoAngulos == 6; }
bool angOpcao7() { return gOpcoes.gOpcaoAngulos == 7; }

constexpr OkRow kOkDiametro[] = {
    {"dce", nullptr, "frmDCE", "cmdDCEAltera", 11, -1, 8, 47, -1, unloadAndShow("frmResultGeral")},
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 7, -1, 7, 47, -1, unloadAndShow("frmResultGeral")},
    {"Angulos", angOpcao3ou6, "frmAng", "cmdAngAltera", 5, -1, 5, 47, -1, unloadAndShow("frmResultGeral")},
    {"Angulos", angOpcao7, "frmAng", "cmdAngAltera", 4, -1, 4, 47, -1, unloadAndShow("frmResultGeral")},
    {"Angulos", nullptr, "frmAng", "cmdAngAltera", 6, -1, 6, 47, -1, unloadAndShow("frmResultGeral")},
};

} // namespace

const OkRow* okDiametro() { return findOkRow(kOkDiametro, gModulo); }

// ---------------------------------------------------------------------------
// Dimension over balls

CaixaDimM caixaDimM()
{
    CaixaDimM c;
    auto& g = gGeo;
    c.roda = gEstado.gEtapaShaving == 1;
    const double z = c.roda ? g.gNumDentes1 : g.gNumDentes2;
    const double beta = c.roda ? g.gAnguloHelice1 : g.gAnguloHelice2;
    double xMin = 0, xMax = 0, snMin = 0, snMax = 0;
    sDadosMedicao(c.zv, z, beta, c.d, c.betaB, c.alfaT, xMin, xMax, snMin, snMax);
    c.snMin = snMin;
    c.snMax = snMax;
    double dma1 = 0, dmb1 = 0, dma2 = 0, dmb2 = 0;
    sFaixaDiamEsfera(c.zv, xMin, dma1, dmb1);
    sFaixaDiamEsfera(c.zv, xMax, dma2, dmb2);
    g.gAnguloPressaoT = static_cast<float>(c.alfaT);  // the over-ball formula reads it
    const double ma1 = fDimM(beta, snMin, z, c.d, dma1, "Ext");
    const double mb1 = fDimM(beta, snMin, z, c.d, dmb1, "Ext");
    const double ma2 = fDimM(beta, snMax, z, c.d, dma2, "Ext");
    const double mb2 = fDimM(beta, snMax, z, c.d, dmb2, "Ext");
    const bool a1 = ma1 < ma2;
    c.mInferior = static_cast<float>(num::roundDecimals(a1 ? ma1 : ma2, 3));
    c.dmInferior = static_cast<float>(num::roundDecimals(a1 ? dma1 : dma2, 3));
    const bool b1 = mb1 > mb2;
    c.mSuperior = static_cast<float>(num::roundDecimals(b1 ? mb1 : mb2, 3));
    c.dmSuperior = static_cast<float>(b1 ? dmb1 : dmb2);
    return c;
}

float espessuraDeDimM(const CaixaDimM& c, float M, float DM)
{
    const auto& g = gGeo;
    const float z = c.roda ? g.gNumDentes1 : g.gNumDentes2;
    const float d = static_cast<float>(c.d);
    const double beta = c.roda ? g.gAnguloHelice1 : g.gAnguloHelice2;
    return static_cast<float>(fSnDeM(M, DM, beta, static_cast<float>(c.alfaT), z, d, "Ext"));
}

std::optional<std::string> recusaDimM(const CaixaDimM& c, float M, float DM)
{
    // A thickness outside the range the limits come from is a real tooth all
    // the same (the fields' limits are taken apart): OK takes it. Refused is
    // only a pair that gives no tooth, or one whose pointed tip the diameter
    // box after it cannot find.
    const float sn = espessuraDeDimM(c, M, DM);
    const auto& g = gGeo;
    if (std::isfinite(sn) && sn > 0 &&
        sCalculaDiamPonta(sn, c.roda ? g.gNumDentes1 : g.gNumDentes2, c.roda ? g.gAnguloHelice1 : g.gAnguloHelice2).ok)
        return std::nullopt;
    const std::string da = std::isfinite(sn) && sn > 0
                               ? "dão uma espessura de dente de " + num::formatMask(sn, "##0.000") +
                                     " mm, de que não se pode calcular o diâmetro da ponta"
                               : "não dão uma espessura de dente";
    return "A dimensão M e o diâmetro das esferas, embora dentro dos limites, " + da +
           ". Altere a dimensão M ou o diâmetro das esferas.";
}

void sGuardaMembroDimM(const CaixaDimM& c, float M, float DM)
{
    auto& g = gGeo;
    // In "dce" M is kept in gDiamEsferaPar and DM in gDimM, the values a
    // reopened file sets from slots 58/59 and 72/73.
    (c.roda ? g.gDiamEsferaPar1 : g.gDiamEsferaPar2) = M;
    (c.roda ? g.gDimM1 : g.gDimM2) = DM;
    g.gAnguloPressaoT = static_cast<float>(c.alfaT);
    g.gAnguloHeliceBase = static_cast<float>(c.betaB);
    (c.roda ? g.gDiamRef1 : g.gDiamRef2) = static_cast<float>(c.d);
    (c.roda ? g.gNumDentesVirtualM1 : g.gNumDentesVirtualM2) = static_cast<float>(c.zv);
    (c.roda ? g.gEspessura1 : g.gEspessura2) = espessuraDeDimM(c, M, DM);
}

namespace {

constexpr OkRow kOkDimM[] = {
    {"dce", dceRoda, "frmDCE", "cmdDCEAltera", 7, 8, 6, 58, 72, router("sNavegaDC", 7)},
    {"dce", dceShaving, "frmDCE", "cmdDCEAltera", 9, 10, 7, 59, 73, router("sNavegaDC", 8)},
};

} // namespace

const OkRow* okDimM() { return findOkRow(kOkDimM, gModulo); }

// ---------------------------------------------------------------------------
// Maximum thicknesses of both wheels

double diametroRefRoda(int roda)
{
    const auto& g = gGeo;
    const float z = roda == 0 ? g.gNumDentes1 : g.gNumDentes2;
    return static_cast<float>(math::diametroReferencia(z, g.gModuloNormal, g.gAnguloHelice));
}

namespace {

float espessuraTeoricaDe(double x)
{
    const auto& g = gGeo;
    return static_cast<float>((2 * x * std::tan(static_cast<double>(g.gAnguloPressao)) + math::kPi / 2) * g.gModuloNormal);
}

// The layout with the deviation lists ("DistCen", "DeslPerfil") asks for the
// thicknesses the shifts follow from: a shift in force there is one a result
// of a pass before left, which its limits and theoretical thicknesses do not
// read; they take the shifts of a first pass, 0.
bool layoutDesvios() { return gEstado.gEspessurasLayout == 0; }

} // namespace

float espessuraTeorica(int roda)
{
    const auto& g = gGeo;
    return espessuraTeoricaDe(roda == 0 ? g.gDesloc1 : g.gDesloc2);
}

LimitesEspessuras limitesEspessuras(int roda, bool layoutPar, float campo0)
{
    LimitesEspessuras r;
    if (!layoutPar) {
        double inferior = 0, superior = 0;
        sLimitesAngMedicao(0.0, inferior, superior);
        r.limites = limites(inferior, superior, "###0.000");
        return r;
    }
    float superior = espessuraTeorica(roda);
    if (roda == 1)  // the band of wheel 2 follows what field 0 lies off its theoretical thickness
        superior = superior + espessuraTeorica(0) - campo0;
    sAfastamentoSuperior(0, diametroRefRoda(roda));
    r.teorica = superior;
    r.limiteCalc1 = superior - 2 * gDadosTol.gAfastamentoSup / 1000;
    // The gear trains' pairs start at a tooth of some thickness; the complete
    // geometry and the load capacity keep the band as their files hold it
    // (a pointed tooth's negative maximum thickness among them).
    const bool trem = gModulo == "jdr";
    const double inferior = trem ? std::max<double>(r.limiteCalc1, kEspessuraParMinima) : r.limiteCalc1;
    r.limites = limites(inferior, superior, "##0.000");
    r.alterar = roda == 1 && espessuraTeorica(1) >= kEspessuraParMinima ? kAlterarEspessuraRoda1 : kAlterarEspessuraDesloc;
    return r;
}

std::string serieDoisCaracteres(int16_t serie)
{
    if (serie < 0 || serie > 10)
        return "  ";
    std::string s = kSeriesAfastamento[serie];
    return s.size() < 2 ? s + " " : s;
}

EspessuraSerie espessuraSerie(int roda, int16_t serie, double diametro)
{
    EspessuraSerie e;
    sAfastamentoSuperior(serie, diametro);
    e.afastamento = gDadosTol.gAfastamentoSup;
    e.teorica = layoutDesvios() ? espessuraTeoricaDe(0) : espessuraTeorica(roda);
    e.espessura = e.teorica - e.afastamento / 1000;
    const char* letra = serie >= 0 && serie <= 10 ? kSeriesAfastamento[serie] : "";
    e.rotulo = std::string(letra) + "  (- " + num::generalText(e.afastamento) + " µm)";
    return e;
}

double diametroAfastSugestao2()
{
    const bool cremalheira = (gModulo == "ccc" && gPastas.gSetup[19] == "1") ||
                             (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1");
    return diametroRefRoda(cremalheira ? 0 : 1);
}

namespace {

bool trem2() { return gDadosJogo.gTipoTrem == 2; }
bool trem4() { return gDadosJogo.gTipoTrem == 4; }
bool trem6() { return gDadosJogo.gTipoTrem == 6; }
bool variador1() { return gDadosJogo.gTipoTrem == 5 && gDadosJogo.gTipoVariador <= 1; }
bool variador2()
{
    const auto t = gDadosJogo.gTipoVariador;
    return gDadosJogo.gTipoTrem == 5 && (t == 2 || t == 3 || t == 4 || t == 6);
}
bool variador3() { return gDadosJogo.gTipoTrem == 5; }

constexpr OkEspessurasRow kOkEspessuras[] = {
    {{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 25, 26, 16, 169, 170, router("sNavegaCCC", 17)}, 21, 22},
    {{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 16, 17, 10, 169, 170, router("sNavegaCGC", 11)}, 12, 13},
    {{"jdr", trem2, "frmJDR2", "cmdJDRAltera", 14, 15, 10, 169, 170, router("sNavegaJDR2", 11)}, 10, 11},
    {{"jdr", trem4, "frmJDR4", "cmdJDRAltera", 14, 15, 10, 169, 170, router("sNavegaJDR4", 11)}, 10, 11},
    {{"jdr", variador1, "frmJDRVB1", "cmdJDRAltera", 17, 18, 12, 169, 170, router("sNavegaJDR5", 13)}, 13, 14},
    {{"jdr", variador2, "frmJDRVB2", "cmdJDRAltera", 21, 22, 16, 169, 170, router("sNavegaJDR5", 17)}, 17, 18},
    {{"jdr", variador3, "frmJDR", "cmdJDRAltera", 25, 26, 20, 169, 170, router("sNavegaJDR5", 21)}, 21, 22},
    {{"jdr", trem6, "frmJDR6", "cmdJDRAltera", 16, 17, 11, 169, 170, router("sNavegaJDR6", 12)}, 12, 13},
    {{"DistCen", nullptr, "frmA", "cmdAAltera", 6, 7, 5, 169, 170, showWindow("frmResultGeral")}, -1, -1},
    {{"DeslPerfil", nullptr, "frmDesloc", "cmdDeslocAltera", 6, 7, 5, 169, 170, router("sNavegaDesloc", 7)}, -1, -1},
};

} // namespace

const OkEspessurasRow* okEspessuras()
{
    for (const auto& r : kOkEspessuras)
        if (gModulo == r.row.modulo && (!r.row.when || r.row.when()))
            return &r;
    return nullptr;
}

bool raioDoMaximo(float maior, float raio)
{
    return maior == raio && static_cast<float>(num::roundDecimals(raio, 3)) != raio;
}

bool raioMaximoMarcado(int roda)
{
    return (roda == 0 ? gPerfilRef.gRaioCristaMax1 : gPerfilRef.gRaioCristaMax2) == -1;
}

void raiosCristaEspessuras()
{
    auto& g = gGeo;
    auto& p = gPerfilRef;
    for (int i = 0; i < 2; ++i) {
        const bool um = i == 0;
        sAfastamentoSuperior(0, diametroRefRoda(i));
        const double corte = (um ? g.gEspessura1 : g.gEspessura2) + 2 * (um ? p.gFatorRaioCrista1 : p.gFatorRaioCrista2);
        const double diam = 2 * (um ? g.gRaioRef1 : g.gRaioRef2);
        sRaioCristaMax(corte, um ? g.gDesloc1 : g.gDesloc2, diam, um ? g.gDiamPe1 : g.gDiamPe2,
                       um ? g.gNumDentesVirtual1 : g.gNumDentesVirtual2, um ? g.gDiamUtilPe1 : g.gDiamUtilPe2,
                       gAux.gLimiteCalc2, um ? p.gRaioCristaFerr1 : p.gRaioCristaFerr2);
        // No radius cuts the root (the largest comes out negative or not a
        // number): the tool takes none, as the tip radius box offers 0 then.
        float maior = gAux.gLimiteCalc2;
        // The rack and pinion's radii no more than its radius box offers.
        if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6 && std::isfinite(maior))
            maior = std::min(maior, raioCristaCremalheiraMax(g.gModuloNormal, g.gAnguloPressao));
        if ((um ? p.gRaioCristaMax1 : p.gRaioCristaMax2) == -1)
            (um ? p.gRaioCrista1 : p.gRaioCrista2) = std::isfinite(maior) && maior > 0 ? maior : 0.0F;
    }
}

void sOkFolgaRaiz(float folga)
{
    gGeo.gFolgaRaiz = folga;
    gDadosProjeto[93] = slotText(folga);
}

void sOkDiametro(float valor, const CaixaDiametro& c)
{
    gGeo.gDiametroY = valor;
    if (c.fatorAlturaMax)
        gGeo.gFatorAlturaMax = *c.fatorAlturaMax;
    if (c.alfaT)
        gGeo.gAnguloPressaoT = *c.alfaT;
}

void sOkEspessura(float sn)
{
    (okEspessuraSegundoMembro() ? gGeo.gEspessura2 : gGeo.gEspessura1) = sn;
    if (gModulo == "Des")
        gGeo.gDesloc1 = deslocDeEspessura(sn);
}

const OkEspessurasRow* sOkEspessuras(const OkEspessuras& ok)
{
    auto& g = gGeo;
    g.gEspessura1 = ok.sn1;
    g.gEspessura2 = ok.sn2;
    // The radii in force are kept in their records in every layout of a
    // module whose data box shows them. A radius of 0 a calculation before
    // took as 0.001 (the step gone back to after it, or after opening a
    // file) is the 0 its step entered, as in a walk forward.
    const OkEspessurasRow* r = okEspessuras();
    const bool registraRaios = r && (ok.par || r->rkLabel1 >= 0);
    if (registraRaios)
        sRaiosCristaDoPasso();
    raiosCristaEspessuras();
    if (ok.par) {
        g.gEspessuraTeorica1 = espessuraTeorica(0);
        g.gEspessuraTeorica2 = espessuraTeorica(1);
    }
    // In the layout with the deviation lists a wheel whose thickness was
    // typed without a series keeps no allowance: none of a pass before,
    // worked at another diameter, stays behind its thickness.
    if (ok.afastamento1 >= 0 || !ok.par)
        g.gAfastamento1 = std::max(ok.afastamento1, 0.0F);
    if (ok.afastamento2 >= 0 || !ok.par)
        g.gAfastamento2 = std::max(ok.afastamento2, 0.0F);
    // A "largest" radius the thickness moved is what the calculation uses
    // and the file keeps.
    if (registraRaios) {
        gDadosProjeto[154] = slotText(gPerfilRef.gRaioCrista1);
        gDadosProjeto[155] = slotText(gPerfilRef.gRaioCrista2);
    }
    gDadosTol.gSerieAfast1 = serieDoisCaracteres(ok.serie1);
    gDadosTol.gSerieAfast2 = serieDoisCaracteres(ok.serie2);
    gDadosProjeto[5] = gDadosTol.gSerieAfast1;
    gDadosProjeto[6] = gDadosTol.gSerieAfast2;
    gDadosProjeto[169] = slotText(g.gEspessura1);
    gDadosProjeto[170] = slotText(g.gEspessura2);
    return r;
}

// ---------------------------------------------------------------------------
// Tip diameter

int casoDiamCab()
{
    if (gModulo == "Tempo")
        return gDadosTempo.gOperacaoTempo != 0 ? 1 : 2;
    if (gModulo == "Espes")
        return 3;
    if (gModulo == "Des")
        return gEstado.gModoDiamCab == 0 ? 4 : 5;
    if (gModulo == "Diametros") {
        switch (gOpcoes.gOpcaoDiametros) {
        case 8: return 6;
        case 9: return 7;
        case 10: return 8;
        case 11: return 9;
        default: return 0;
        }
    }
    return 0;
}

CargaDiamCab cargaDiamCab(int caso)
{
    CargaDiamCab c;
    switch (caso) {
    case 1: c = {"Diâmetro de cabeça da roda:", "da", 15900, false}; break;
    case 2: c = {"Diâmetro externo da fresa:", "da0", 25700, false}; break;
    case 3: c = {nullptr, "", -1, false}; break;
    case 4: c = {"Diâmetro de cabeça:", "da", 15900, false}; break;
    case 5: c = {"Diâmetro de início do chanfro:", "dNk", 5800, false}; break;
    case 6: c = {"Diâmetro de cabeça:", "da", 15900, false}; break;
    case 7: c = {"Diâmetro de início do chanfro da roda conjugada:", "dNa2", 17800, false}; break;
    case 8: c = {"Diâmetro de início do chanfro:", "dNk", 5800, false}; break;
    case 9: c = {"Diâmetro de cabeça da roda conjugada:", "da2", 16900, true}; break;
    default: break;
    }
    // The tool's member in "Tempo", and case 1 (no suggested value of its own).
    if ((gModulo == "Tempo" && gEstado.gEditaMembro2 == -1) || caso == 1)
        c.semAssistente = true;
    return c;
}

double diamPontaRoda(int roda)
{
    auto& g = gGeo;
    const bool um = roda == 0;
    const double z = um ? g.gNumDentes1 : g.gNumDentes2;
    const double x = um ? g.gDesloc1 : g.gDesloc2;
    const double mn = g.gModuloNormal;
    const double an = g.gAnguloPressao;
    const double alfaT = g.gAnguloPressaoT;
    const float d = static_cast<float>(math::diametroReferencia(z, mn, g.gAnguloHelice));
    const float rb = static_cast<float>(d * std::cos(alfaT) / 2);
    (um ? g.gDiamRef1 : g.gDiamRef2) = d;
    (um ? g.gRaioBase1 : g.gRaioBase2) = rb;
    const double I = fInv(alfaT) + (4 * x * std::tan(an) + math::kPi) / z / 2;
    return 2 * static_cast<double>(rb) / std::cos(fInvInversa(I));
}

float sugestaoDiamFresa(float mn, int entradas)
{
    const double K = entradas == 1 ? (mn * 8.889 + 41.111) / 10 : (mn * 10.555 + 54.444) / 10;
    const double J = std::floor(K);
    const double I = (K - J) * 10;
    if (I <= 2.5)
        return static_cast<float>(10 * J);
    if (I <= 7.5)
        return static_cast<float>(10 * J + 5);
    return static_cast<float>(10 * J + 10);
}

PontaRodaShaving pontaRodaShaving(double z1, double beta)
{
    PontaRodaShaving p;
    const double cb = std::cos(beta);
    p.diamRef = static_cast<float>(z1 * 70 / cb);
    p.alfaT = static_cast<float>(fAngTransversal(0.349, beta));
    p.raioBase = static_cast<float>(p.diamRef * std::cos(std::atan(0.349 / cb)) / 2);
    const double I = fInv(p.alfaT) + 6.053 / z1 / 2;
    p.superior = 2 * static_cast<double>(p.raioBase) / std::cos(fInvInversa(I));
    return p;
}

namespace {

// A lower limit of a tip or chamfer start, raised to the base circle db
// rounded up to the thousandth the box shows: the box compares with the
// limit as shown, and db rounded to the nearest let in a tip inside the
// circle (db 2.78834 shown 2.788), where the flank has no involute and the
// chamfer start no roll length. A tooth pointed less than a thousandth
// above its base circle leaves no thousandth between the two: the box then
// offers the one just above the circle alone (the upper limit raised to it,
// under a thousandth above the pointed tip; the chamfer length box offers
// such a tip no chamfer, and the result takes it).
double noCirculoDeBase(double inferior, double db, double& superior)
{
    const double v = fMaximo(inferior, std::ceil(db * 1000) / 1000);
    superior = fMaximo(superior, v);
    return v;
}

} // namespace

CaixaDiamCab caixaDiamCab()
{
    CaixaDiamCab c;
    auto& g = gGeo;
    c.caso = casoDiamCab();
    const double mn = g.gModuloNormal;
    const double an = g.gAnguloPressao;
    const double beta = g.gAnguloHelice;
    const double cb = std::cos(beta);
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(an, beta));
    const double cat = std::cos(static_cast<double>(g.gAnguloPressaoT));
    const double z1 = g.gNumDentes1, z2 = g.gNumDentes2, x1 = g.gDesloc1, x2 = g.gDesloc2;
    double sup = 0, inf = 0;
    auto sugestaoPonta = [&](double U, double z, double x) {
        return fMinimo(fMinimo(U - 1e-9, (z / cb + 2 + 2 * x) * mn), U);
    };
    switch (c.caso) {
    case 1: {
        const PontaRodaShaving p = pontaRodaShaving(z1, beta);
        g.gDiamRef1 = p.diamRef;
        g.gAnguloPressaoT = p.alfaT;
        g.gRaioBase1 = p.raioBase;
        sup = p.superior;
        inf = fMinimo(sup - 0.001,
                      fMaximo(z1 * 0.5 * std::cos(std::atan(0.577 / cb)) / cb, (z1 / cb - 1.5) * 0.5));
        c.slot = 44;
        break;
    }
    case 2:
        c.sugestao = sugestaoDiamFresa(g.gModuloNormal, gPerfilRef.gEntradasFerramenta);
        c.temSugestao = true;
        sup = 3.0 * c.sugestao;
        inf = fMinimo(7 * mn + 16, static_cast<double>(c.sugestao));
        c.slot = 43;
        break;
    case 3:
    case 6:
    case 8: {
        const double U = diamPontaRoda(0);
        const double termo = c.caso == 6 ? 0 : 1.5;
        sup = U;
        inf = noCirculoDeBase(fMinimo(U - 0.001, fMaximo(z1 * mn * cat / cb, (z1 / cb + termo + 2 * x1) * mn)),
                              z1 * mn * cat / cb, sup);
        c.sugestao = static_cast<float>(sugestaoPonta(U, z1, x1));
        c.temSugestao = true;
        c.definicao = c.caso == 8;
        c.slot = c.caso == 3 ? 43 : (c.caso == 6 ? 43 : 52);
        break;
    }
    case 7: {
        const double U = diamPontaRoda(1);
        sup = U;
        inf = noCirculoDeBase(fMinimo(U - 0.001, fMaximo(z2 * mn * cat / cb, (2 * x2 + z2 / cb) * mn)),
                              z2 * mn * cat / cb, sup);
        c.sugestao = static_cast<float>(sugestaoPonta(U, z2, x2));
        c.temSugestao = true;
        c.definicao = true;
        c.slot = 55;
        break;
    }
    case 4: {
        const double U = diamPontaRoda(0);
        sup = U;
        inf = num::roundDecimals(2.1 * g.gRaioBase1, 2);
        c.minimoUsual = static_cast<float>(
            fMinimo(U - mn / 3, fMaximo(z1 * mn * cat / cb, (z1 / cb + 1.5 + 2 * x1) * mn)));
        double s = (z1 + 2) * mn / cb + 2 * mn * x1;
        if (s < static_cast<float>(inf))
            s = static_cast<float>(inf);
        if (s > static_cast<float>(sup))
            s = static_cast<float>(sup);
        c.sugestao = static_cast<float>(s);
        c.temSugestao = true;
        c.slot = 44;
        c.alterar = "a espessura ou os dados da roda (o diâmetro de cabeça vai de 1,05 vez o diâmetro de base "
                    "até a ponta do dente)";
        break;
    }
    case 5: {
        // The wheel's own reference and base circles, as the tip step works
        // them out: gone back to straight after a generation with a tool of
        // its own flank angle, they would be the generating circles it left.
        diamPontaRoda(0);
        g.gRaioRef1 = g.gDiamRef1 / 2;
        const double d1 = 2 * static_cast<double>(g.gRaioRef1);
        const double db1 = 2 * static_cast<double>(g.gRaioBase1);
        const double da1 = g.gDiamCabeca1;
        sEspessuraCabeca(g.gResultadoCabeca1, g.gResultadoCabeca2, beta, an);
        const auto r1 = sIteraDiamCab2(g.gDiamUtilCalc, da1, g.gAngCabeca1, d1, z1, da1 - 2 * mn, g.gEspessura1);
        if (static_cast<float>(db1) > static_cast<float>(g.gDiamUtilCalc))
            g.gDiamUtilCalc = db1;
        sup = da1;
        inf = num::roundDecimals(g.gDiamUtilCalc, 2);
        const auto r2 = sCalculaDiamUtil(g.gDiamUtilCalc, g.gResultadoCabeca1, x1, z1, d1, g.gAngCabeca1, da1);
        g.gDiamUtilCab1 = static_cast<float>(num::roundDecimals(g.gDiamUtilCalc, 2));
        c.ok = r1.converged() && r2.converged() && std::isfinite(g.gDiamUtilCalc);
        c.definicao = true;
        if (inf > sup)
            inf = sup;
        float s = g.gDiamUtilCab1;
        if (s < static_cast<float>(inf))
            s = static_cast<float>(inf);
        if (s > static_cast<float>(sup))
            s = static_cast<float>(sup);
        c.sugestao = s;
        c.temSugestao = true;
        c.slot = 53;
        break;
    }
    case 9:
        sup = (g.gDistCentros - 2) * 2.0;
        inf = 4.0;
        c.slot = 46;
        c.alterar = "a distância entre centros (o diâmetro de cabeça vai até 2 (a - 2))";
        break;
    default: break;
    }
    if (!std::isfinite(sup) || !std::isfinite(inf))
        c.ok = false;
    c.limites.inferior = static_cast<float>(inf);
    c.limites.superior = static_cast<float>(sup);
    c.limites.texto0 = num::formatMask(c.limites.inferior, "#####0.000");
    c.limites.texto1 = num::formatMask(c.limites.superior, "#####0.000");
    return c;
}

namespace {

bool caso(int n) { return casoDiamCab() == n; }
bool caso1() { return caso(1); }
bool caso2Axial() { return caso(2) && gDadosTempo.gTipoAvanco == 0; }
bool caso2() { return caso(2); }
bool caso4() { return caso(4); }
bool caso5() { return caso(5); }
bool caso6() { return caso(6); }
bool caso7() { return caso(7); }
bool caso8() { return caso(8); }
bool caso9() { return caso(9); }

constexpr OkRow kOkDiamCab[] = {
    {"Tempo", caso1, "frmTempo", "cmdTempoAltera", 7, -1, 5, 44, -1, router("sNavegaTempo", 18)},
    {"Tempo", caso2Axial, "frmTempo", "cmdTempoAltera", 4, -1, 4, 43, -1, router("sNavegaTempo", 6)},
    {"Tempo", caso2, "frmTempo", "cmdTempoAltera", 4, -1, 4, 43, -1, router("sNavegaTempo", 9)},
    {"Espes", nullptr, "frmEspes", "cmdEspesAltera", 7, -1, 7, 43, -1, unloadAndShow("frmResultGeral")},
    {"Des", caso4, "frmDes", "cmdDesAltera", 6, -1, 6, 44, -1, router("sNavegaDes", 7)},
    {"Des", caso5, "frmDes", "cmdDesAltera", 7, -1, 7, 53, 9, router("sNavegaDes", 8)},
    {"Diametros", caso6, "frmD", "cmdDAltera", 6, -1, 6, 43, -1, router("sNavegaD", 10)},
    {"Diametros", caso7, "frmD", "cmdDAltera", 8, -1, 6, 55, -1, showWindow("frmResultGeral")},
    {"Diametros", caso8, "frmD", "cmdDAltera", 7, -1, 7, 52, -1, showWindow("frmResultGeral")},
    {"Diametros", caso9, "frmD", "cmdDAltera", 2, -1, 2, 46, -1, router("sNavegaD", 12)},
};

} // namespace

const OkRow* okDiamCab() { return findOkRow(kOkDiamCab, gModulo); }

void guardaDiamCab(int n, float v)
{
    auto& g = gGeo;
    switch (n) {
    case 1:
        gDadosDes.gDiamCabDesenho = v;
        g.gDiamCabeca1 = v;
        break;
    case 2:
    case 3:
    case 6: gDadosDes.gDiamCabDesenho = v; break;
    case 4: g.gDiamCabeca1 = v; break;
    case 5: g.gDiamUtilCab1 = v; break;
    case 7: g.gDiamInicioChanfro = v; break;
    case 8: gPerfilRef.gDiamExtHob = v; break;  // what the limit diameters, the sheet and slot 52 read
    case 9: g.gDiamCabInformado = v; break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Root clearance

Limites limitesFolgaRaiz()
{
    const double a = gGeo.gDistCentros;
    const double da2 = gGeo.gDiamCabInformado;
    Limites l;
    l.inferior = static_cast<float>(num::roundDecimals(fMaximo((2 * a - da2) / 3480, 0.05), 2));
    l.superior = static_cast<float>(fMinimo(da2 / 16, (2 * a - da2) / 16));
    l.texto0 = num::formatMask(l.inferior, "#0.00");
    l.texto1 = num::formatMask(l.superior, "#0.00");
    return l;
}

} // namespace zarv::dialogs
