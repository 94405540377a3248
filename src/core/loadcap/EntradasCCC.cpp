#include "core/loadcap/EntradasCCC.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

bool modulo(const char* m) { return gModulo == m; }
double valorSlot(int slot) { return num::parseNumber(gDadosProjeto[static_cast<std::size_t>(slot)]); }

using R = OkRow;
constexpr std::array kLargura{
    R{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 28, 29, 18, 104, 105, router("sNavegaCCC", 19)},
    R{"agm", nullptr, "frmAGM", "cmdAGMAltera", 6, -1, 5, 104, -1, router("sNavegaAGM", 6)},
    R{"tol", nullptr, "frmTOL", "cmdTOLAltera", 7, -1, 6, 104, -1, router("sNavegaTOL", 7)},
    R{"Tempo", nullptr, "frmTempo", "cmdTempoAltera", 3, 4, 2, 104, 105, router("sNavegaTempo", 3)},
};

constexpr std::array kTemperatura{
    R{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 35, -1, 23, 175, -1, router("sNavegaCCC", 24)},
    R{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 14, -1, 12, 175, -1, router("sNavegaAjuste", 13)},
    R{"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 15, -1, 12, 175, -1, router("sNavegaJogo", 13)},
};

// Kinds of lubrication as enable bits.
constexpr uint8_t kG = 1 << Graxa, kI = 1 << Imersao, kC = 1 << Circulacao;

constexpr std::array<Equivalencia, 9> kEquivalencias{{
    {"1", "VG32", "75", 32, Circulacao, kI | kC},
    {"2", "VG68", "75", 68, Imersao, kI | kC},
    {"3", "VG100", "80", 100, Imersao, kI | kC},
    {"4", "VG150", "80", 150, Imersao, kI | kC},
    {"5", "VG220", "90", 220, Imersao, kI | kC},
    {"6", "VG320", "90", 320, Imersao, kI | kC},
    {"7", "VG460", "140", 460, Imersao, kI},
    {"8", "VG680", "140", 680, Imersao, kI},
    {"8A", "VG1000", "250", 1000, Graxa, kG},
}};

// ISO VG grades the suggestion snaps to, and the end mark after them.
constexpr std::array<int64_t, 11> kGrausVG{32, 46, 68, 100, 150, 220, 320, 460, 680, 1000, 1001};

// Mean flank roughness Rz (um) by quality 3..12: lower, upper, suggested for
// mn <= 6 mm, then for mn > 6 mm (values of the roughness series held as
// whole numbers).
struct LinhaRugosidade {
    int16_t v[6];
};
constexpr std::array<LinhaRugosidade, 10> kRugosidade{{
    {{0, 4, 1, 0, 4, 1}},
    {{1, 6, 2, 1, 6, 2}},
    {{1, 8, 3, 1, 10, 4}},
    {{2, 12, 5, 2, 16, 6}},
    {{3, 20, 8, 4, 25, 10}},
    {{5, 32, 12, 6, 40, 16}},
    {{8, 63, 20, 10, 80, 25}},
    {{12, 63, 32, 16, 80, 40}},
    {{20, 120, 63, 25, 160, 80}},
    {{32, 200, 125, 40, 250, 160}},
}};

} // namespace

// --- face width ------------------------------------------------------------------

VarianteLargura fVarianteLargura()
{
    if (modulo("agm"))
        return {false, gOpcoes.gOpcaoAGM != 0 ? "Motora" : nullptr, nullptr, false, false};
    if (modulo("tol"))
        return {false, nullptr, nullptr, false, false};
    if (modulo("Tempo"))
        return {true, "Roda", "Shaving", false, false};
    return {true, "Motora", "Movida", true, modulo("ccc")};
}

ShownLimits fLimitesLargura()
{
    if (modulo("agm") || modulo("tol") || modulo("Tempo"))
        return {"1", "1000"};
    return showLimits(gGeo.gLarguraDentado, fLarguraMaxima(gGeo.gModuloNormal), "###0.000");
}

ShownLimits fLimitesLarguraDoShaving(double largura1, bool transversal)
{
    ShownLimits l = fLimitesLargura();
    if (transversal)
        l.lower = num::generalText(largura1 + 3);
    return l;
}

float fLarguraMaxima(float mn) { return std::floor(30 * mn); }  // single precision, as the module is

std::span<const OkRow> okTableLargura() { return kLargura; }

void sPadraoDistMancais(float largura)
{
    if (gDadosAjuste.gDistMancais == 0)
        gDadosAjuste.gDistMancais = static_cast<float>(num::roundDecimals(1.2 * largura, 1));
}

void sPadraoTemperatura()
{
    if (gEntCap.gTemperaturaRodas == 0)
        gEntCap.gTemperaturaRodas = 50;
}

void sPadroesLargura()
{
    if (!modulo("agm") && !modulo("tol"))
        return;
    gGeo.gLarguraDentado = gGeo.gLargura1;
    // No step of these modules asks for the bearing distance: it follows the
    // width each time, as the opening works it out, so that a width typed
    // again after going back is not printed with the distance of the one
    // before.
    gDadosAjuste.gDistMancais = 0;
    sPadraoDistMancais(gGeo.gLargura1);
    sPadraoTemperatura();
}

// --- application factor -------------------------------------------------------------

float fForcaTangencialNominal()
{
    const float v = gResCap.gVelocidade;
    if (!(v > 0) || !std::isfinite(v))
        return 0;
    return 1000 * gEntCap.gPotenciaDeterminante / v;
}

bool fRiscoVibracao(float ka, float ft, float b1, float b2)
{
    const float carga = ka * ft;
    const float b = fMaximo(b1, b2);
    if (!(b > 0))
        return false;
    return carga / b <= 50 && b1 != 0.5f && b2 != 0.5f;
}

// --- bearing arrangement ----------------------------------------------------------------

LimitesNum fLimitesDistS(int arranjo, float b1, double l)
{
    if (arranjo == 5)
        return {std::floor(b1 / 2.0 + 1.5), std::floor(0.5 * l)};
    return {2, std::floor(0.4 * l)};
}

LimitesNum fLimitesDistL(float bmax, float mn, int arranjo, float b1)
{
    LimitesNum l{std::floor(1.07 * bmax), 150 * mn};  // single precision, as the module is
    if (arranjo >= 3 && arranjo <= 7) {
        // s from its lower limit to Int(0.4 L) (Int(0.5 L) for arrangement 5).
        const double sMinimo = fLimitesDistS(arranjo, b1, 0).inferior;
        l.inferior = std::max(l.inferior, arranjo == 5 ? 2 * sMinimo : std::ceil(sMinimo / 0.4));
    }
    return l;
}

SugestaoDistL fSugestaoDistL(float bmax, float mn)
{
    const double lsug = fMaximo(std::floor(1.07 * bmax), 1.0);
    SugestaoDistL s;
    s.limites = {lsug, fMinimo(lsug, static_cast<double>(100 * mn))};
    // Beyond 100 mn the field's own upper limit holds, so the suggestion is
    // never refused by the check it is shown with.
    if (s.limites.superior < lsug)
        s.limites.superior = fLimitesDistL(bmax, mn).superior;
    if (lsug <= s.limites.superior)
        s.valor = lsug;
    return s;
}

std::string fTextoArranjo(int arranjo, double l, double s)
{
    return std::to_string(arranjo) + " / 0" + num::generalText(l) + " / 0" + num::generalText(s);
}

bool sArranjoDuasMovidas(int arranjo)
{
    auto& setup = gPastas.gSetup;
    if (arranjo != 2 || num::parseNumber(setup[7]) == 2)
        return false;
    setup[3] = "2";
    setup[7] = "2";
    // Written whole and atomically: a write that fails leaves the old file
    // and says so with the file and the reason (the lines hold for this run).
    const std::string caminho = platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt");
    if (!platform::writeLinesAtomically(caminho, std::vector<std::string>(setup.begin(), setup.end())))
        platform::msgFalhaGravacao(caminho);
    return true;
}

// --- shaft diameter -----------------------------------------------------------------------

void sGravaArranjo(int arranjo, double l, double s)
{
    auto& e = gEntCap;
    e.gArranjoFisico = static_cast<int16_t>(arranjo);
    gDadosAjuste.gDistMancais = static_cast<float>(num::roundHalfEven(l));
    e.gDistS = static_cast<float>(num::roundHalfEven(s));
    gDadosProjeto[70] = num::generalText(gDadosAjuste.gDistMancais);
    gDadosProjeto[71] = num::generalText(e.gDistS);
    gDadosProjeto[26] = std::to_string(arranjo);
}

void sGravaAjusteEixo(bool deslizante)
{
    auto& g = gGeo;
    g.gRaioRef1 = static_cast<float>(g.gNumDentes1 * g.gModuloNormal / std::cos(g.gAnguloHelice) / 2);
    auto& e = gEntCap;
    e.gAjusteEixo = deslizante ? 1 : 0;
    e.gTextoAjusteEixo = deslizante ? " / AD" : " / AP";
    gDadosProjeto[8] = deslizante ? "1" : "0";
}

LimitesDiamEixo fLimitesDiamEixo()
{
    const auto& g = gGeo;
    LimitesDiamEixo r;
    if (!modulo("ccc")) {
        r.inferior = 2.0 * g.gModuloNormal;
        r.superior = 100.0 * g.gModuloNormal;
        return r;
    }
    const double da = g.gDiamCabeca1, df = g.gDiamPe1;
    r.superior = num::roundDecimals(da - 0.1, 1);
    // The shaft below the root: of a large wheel the lesser of half the
    // root plus 7 and the root less one and a half tooth heights, of a small
    // one 0.95 of the root. A value not above 0 is no diameter: a tooth
    // taller than two thirds of the root takes the other term, and a root
    // at or below the axis (a root box's negative offer) gives no
    // suggestion and the box takes from its least shown value.
    double ds = df > 50 ? fMinimo(df / 2 + 7, df - 1.5 * (da - df)) : 0.95 * df;
    if (df > 50 && !(num::roundDecimals(ds, 1) > 0))
        ds = df / 2 + 7;
    ds = num::roundDecimals(ds, 1);
    if (!(ds > 0)) {
        r.inferior = kDiamEixoMinimo;
        return r;
    }
    if (ds > r.superior)
        ds = r.superior;
    r.sugestao = ds;
    r.inferior = ds / 5;
    return r;
}

// --- rim ---------------------------------------------------------------------------------

bool fAroCremalheira() { return modulo("ccc") && gPastas.gSetup[19] == "1"; }

float fDiamAroMax(float a, float mn, float daOutra, float dsh)
{
    // Held in single precision, as the shaft diameter it may equal: the
    // limit shown and checked is then the shaft diameter itself.
    return static_cast<float>(fMaximo(std::floor(2.0 * a - 0.4 * mn - daOutra - 6.75 * mn), static_cast<double>(dsh)));
}

LimitesNum fLimitesDiamAro(int campo)
{
    const auto& g = gGeo;
    const float dsh = gEntCap.gDiamEixo;
    const float maximo = fDiamAroMax(g.gDistCentros, g.gModuloNormal, campo == 0 ? g.gDiamCabeca2 : g.gDiamCabeca1, dsh);
    return {num::roundDecimals(dsh, 3), num::roundDecimals(maximo, 3)};
}

std::string fSugestaoDiamAro() { return num::formatMask(gEntCap.gDiamEixo, "##0.000"); }

std::array<float, 11> fListaBs(float b2)
{
    std::array<float, 11> l{};
    for (int i = 0; i < 11; ++i)
        l[static_cast<std::size_t>(i)] = static_cast<float>(num::roundDecimals((i / 10.0 + 0.2) * b2, 1));
    return l;
}

// --- temperature ---------------------------------------------------------------------------

std::span<const OkRow> okTableTemperatura() { return kTemperatura; }

// --- viscosity -------------------------------------------------------------------------------

std::span<const Equivalencia> tabelaEquivalencias() { return kEquivalencias; }

TipoEscolhido fTipoPorViscosidade(double v)
{
    if (v < 75)
        return {Circulacao, kI | kC};
    if (v < 1000)
        return {Imersao, kI | kC};
    return {Graxa, kG};
}

TipoLub fTipoPorVelocidade(float v)
{
    if (v < 0.8f)
        return Graxa;
    if (v <= 12)
        return Imersao;
    return Circulacao;
}

std::optional<int32_t> fViscosidadeSugerida(float u, float a, float nmax)
{
    const double base = (u + 1.0) / a / nmax;
    if (!(a > 0) || !(nmax > 0) || !(base > 0) || !std::isfinite(base))
        return std::nullopt;
    const float x1 = static_cast<float>(5862 * std::pow(base, 0.4));
    const float x2 = static_cast<float>(1.2 * std::pow(static_cast<double>(x1), 1.08));
    const float l = static_cast<float>(std::log10(static_cast<double>(x2)));
    const double d = std::floor(l);
    const double k = num::roundHalfEven((l - d) * 10);
    const double bruto = std::pow(10.0, d) * std::pow(10.0, k / 10);
    if (!std::isfinite(bruto))
        return std::nullopt;
    int64_t nu = static_cast<int64_t>(fMinimo(bruto, 1e15));
    // Snap to the nearest grade (a tie keeps the lower one); beyond the list it stays.
    std::size_t i = 0;
    while (i + 1 < kGrausVG.size() && std::llabs(kGrausVG[i + 1] - nu) < std::llabs(kGrausVG[i] - nu))
        ++i;
    if (i + 1 < kGrausVG.size())
        nu = kGrausVG[i];
    return static_cast<int32_t>(std::clamp<int64_t>(nu, 32, 30000));
}

const char* fNomeTipoLub(int tipo)
{
    switch (tipo) {
    case Graxa: return "Engraxamento";
    case Imersao: return "Imersão";
    case Circulacao: return "Circulação";
    default: return "";
    }
}

const char* fNomeCurtoTipoLub(int tipo) { return tipo == Graxa ? "Engraxam" : fNomeTipoLub(tipo); }

// --- roughness -----------------------------------------------------------------------------------

LimitesRugosidade fLimitesRugosidadeFlanco(int qualidade, float mn)
{
    LimitesRugosidade r;
    if (qualidade >= 3 && qualidade <= 12) {
        const auto& v = kRugosidade[static_cast<std::size_t>(qualidade - 3)].v;
        const int o = mn > 6 ? 3 : 0;
        r = {v[o], v[o + 1], v[o + 2]};
    }
    // The calculation divides by the roughness: 0 is never accepted.
    r.inferior = fMaximo(r.inferior, int16_t{1});
    return r;
}

const char* fTextoAcabamento(int rz)
{
    if (rz < 7)
        return "Acabamento retificado";
    if (rz <= 20)
        return "Acabamento rasqueteado";
    if (rz <= 30)
        return "Acabamento fresado fino";
    if (rz <= 63)
        return "Acabamento fresado médio";
    return "Acabamento fresado grosso";
}

int16_t fSugestaoRugosidadePe(int32_t flanco)
{
    return flanco <= 16 ? int16_t{30} : static_cast<int16_t>(fMinimo(flanco, int32_t{32767}));
}

// --- required life -------------------------------------------------------------------------------

int32_t fVidaMinima(float rotacaoMedia)
{
    if (!(rotacaoMedia > 0) || !std::isfinite(rotacaoMedia))
        return 1;
    return num::toInt32(fMaximo(3000.0 / 60 / rotacaoMedia, 1.0));
}

std::optional<int16_t> fFatorExtensao(int extensao)
{
    return num::wholeInRange<int16_t>(8 * std::pow(8.0 - extensao, 2.2), 1, 32767, num::Rounding::Floor);
}

int fExtensaoGuardada()
{
    const std::string& s = gDadosProjeto[352];
    if (s.empty())
        return 4;
    // A record written elsewhere may hold any number: the scroll bar runs from 1 to 7.
    return std::clamp<int>(num::toInt16(fMaximo(fMinimo(valorSlot(352), 100.0), -100.0)), 1, 7);
}

int32_t fVidaAssistente(int horasDia, int anos, bool cincoDias)
{
    return num::toInt32(static_cast<double>(horasDia) * (anos * (cincoDias ? 260 : 364)));
}

void sGuardaResultadosAnteriores()
{
    auto& r = gResCap;
    // Elements 37 to 42 too: the life-factor rows of the factor window show
    // them, so their previous values are kept beside the others.
    for (std::size_t i = 1; i <= 42; ++i)
        r.gFatoresAnteriores[i] = r.gFatoresInfluencia[i];
    r.gSegFlexao1Ant = r.gSegFlexao1;
    r.gSegFlexao2Ant = r.gSegFlexao2;
    r.gSegPressao1Ant = r.gSegPressao1;
    r.gSegPressao2Ant = r.gSegPressao2;
    r.gSegPressaoPit1Ant = r.gSegPressaoPit1;
    r.gSegPressaoPit2Ant = r.gSegPressaoPit2;
    r.gVidaFlexaoAnt = r.gVidaFlexao;
    r.gVidaPressaoAnt = r.gVidaPressao;
}

LinhaTempoVida fLinhaTempoVida()
{
    const auto& t = gDadosTempo;
    switch (t.gOperacaoTempo) {
    case 0:
        if (t.gTipoAvanco == 0) return {11, 9};
        if (t.gTipoAvanco == 1) return {7, 7};
        if (t.gTipoAvanco == 2) return {8, 8};
        return {};
    case 1: return {16, 11};
    case 2:
        if (t.gDirecaoMesa == 0) return {11, 9};
        if (t.gDirecaoMesa == 1) return {10, 8};
        if (t.gDirecaoMesa == 2) return {6, 6};
        return {};
    default: return {};
    }
}

LimitesNum fLimitesFatorAplic() { return {1, 3}; }
LimitesNum fLimitesArranjo() { return {1, 7}; }
LimitesNum fLimitesViscosidade() { return {32, 30000}; }
LimitesNum fLimitesRugosidadePe() { return {1, 320}; }

LimitesNum fLimitesVida(float rotacaoMedia) { return {static_cast<double>(fVidaMinima(rotacaoMedia)), 999999}; }

LimitesNum fLimitesTemposPassivos() { return {0, 1000}; }

} // namespace zarv::dialogs
