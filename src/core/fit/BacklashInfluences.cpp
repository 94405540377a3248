/*
 * Checks, stores and previews the factors that change a gear pair's backlash, and alters the tooth
 * thicknesses towards a suggested value. Temperature positions pass through setters that call one
 * another; confirming them copies them into program-wide values and numbered text slots. The
 * preview applies the entered factors, runs the tolerance calculation and keeps seven of its nine
 * pairs for the graphs. The bar scale and the thickness change read those kept pairs, so they must
 * be filled first. A snapshot of five global records lets a caller undo whatever was stored in
 * them.
 */
#include "core/fit/BacklashInfluences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/fit/InfluenceDialogs.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DimensionTolerances.h"

namespace zarv::ajuste {

LimitesMancais fLimitesDistMancais(float b)
{
    // The factor k shrinks with the logarithm of b: for b = 20 it is about 5.93, which gives the
    // limits 21 and 118. Above roughly b = 163 the upper formula falls below 1.07 b, as at b = 200
    // with 118 against 214.
    const float k = 12.871f - 2.317f * std::log(b);
    LimitesMancais l;
    l.inferior = static_cast<float>(num::intFloor(1.07 * b));
    l.superior = static_cast<float>(num::intFloor(static_cast<double>(b * k)));
    // The negated test also replaces a NaN upper limit, which a plain less-than would let through.
    if (!(l.superior >= l.inferior)) l.superior = l.inferior;
    return l;
}

namespace {
int faixa(int v) { return std::clamp(v, TemperaturasJogo::kMin, TemperaturasJogo::kMax); }
} // namespace

int fTemperaturaPadrao(double fator, int T) { return faixa(num::toInt32(fator * T)); }

// Keeps TCmax no farther from T than the difference between TRmd and TCmd. With T = 100, TRmd = 80
// and TCmd = 60, a request for 70 lies 30 away and is moved to 80, on the same side of T.
void TemperaturasJogo::defineTCmax(int v)
{
    v = faixa(v);
    // An unchanged position ends the call without running the rule. This also stops the chain when
    // clamping yields the same value again.
    if (v == tcMax) return;
    tcMax = v;
    const int dif = std::abs(trMd - tcMd);
    if (std::abs(tcMax - T) > dif) defineTCmax(tcMax > T ? T + dif : T - dif);
}

// A new TCmd changes the distance allowed to TCmax, which is drawn in when it lies too far out and
// then lands below T. With T = 100, TRmd = 80 and TCmax = 75, moving TCmd to 65 leaves a
// difference of 15 and sends TCmax to 85.
void TemperaturasJogo::defineTCmd(int v)
{
    v = faixa(v);
    if (v == tcMd) return;
    tcMd = v;
    // Updated before the early return, so the shown difference follows the positions even when the
    // rule is skipped.
    diferenca = trMd - tcMd;
    if (fatores_ && !(trMd > tcMd)) return;
    const int dif = std::abs(trMd - tcMd);
    if (dif < std::abs(T - tcMax)) defineTCmax(T - dif);
}

void TemperaturasJogo::defineTRmd(int v)
{
    v = faixa(v);
    if (v == trMd) return;
    trMd = v;
    diferenca = trMd - tcMd;
    // In the factors variant both the cap at T and the TCmax adjustment depend on this test. While
    // TCmax lies below T the right side is negative, so the rule runs for whatever difference
    // there is.
    if (fatores_ && !(std::abs(trMd - tcMd) > tcMax - T)) return;
    if (trMd >= T) {
        // Caps TRmd at T. The nested call returns at once when TRmd already equals T, so TCmax is
        // not adjusted in that case.
        defineTRmd(T);
        return;
    }
    const int dif = std::abs(trMd - tcMd);
    if (dif < std::abs(T - tcMax)) defineTCmax(T - dif);
}

void TemperaturasJogo::padrao()
{
    // TCmax goes first, so its rule sees the difference standing before this call: with T = 100,
    // TRmd = 80 and TCmd = 60, the new 90 lies within 20 of T and stays.
    defineTCmax(fTemperaturaPadrao(0.9, T));
    defineTCmd(fTemperaturaPadrao(0.6, T));
    defineTRmd(fTemperaturaPadrao(0.8, T));
}

void TemperaturasJogo::ativa(std::optional<double> rMd, std::optional<double> cMd, std::optional<double> cMax)
{
    auto posicao = [this](std::optional<double> v, double fator) {
        return v ? faixa(num::toInt32(*v)) : fTemperaturaPadrao(fator, T);
    };
    // TCmax comes last because the two earlier calls may move it. With T = 100, nothing stored and
    // all positions at 1, TRmd = 80 sends TCmax to 21, TCmd = 60 sends it to 80, and the final 90
    // then holds.
    defineTRmd(posicao(rMd, 0.8));
    defineTCmd(posicao(cMd, 0.6));
    defineTCmax(posicao(cMax, 0.9));
}

// An index outside 0 to 2, such as -1 for no option, gives code 0, for which fTextoMaterial
// returns an empty text.
int fCodigoMaterial(int indice) { return indice >= 0 && indice < 3 ? kCodigosMaterialAjuste[indice] : 0; }

std::string fTextoMaterial(int codigo)
{
    const int i = fIndiceMaterial(codigo);
    return i >= 0 ? kTextosMaterialAjuste[i] : "";
}

int fIndiceMaterial(int codigo)
{
    for (int i = 0; i < 3; ++i)
        if (fCodigoMaterial(i) == codigo) return i;
    return -1;
}

workflow::UiEdits sOkDifTemperat(const TemperaturasJogo& t, int matRoda1, int matRoda2, int matCaixa)
{
    auto& aj = gDadosAjuste;
    aj.gTempCaixaMax = static_cast<float>(t.tcMax);
    aj.gTempRodaMedia = static_cast<float>(t.trMd);
    aj.gTempCaixaMedia = static_cast<float>(t.tcMd);
    const int caixa = fCodigoMaterial(matCaixa), roda1 = fCodigoMaterial(matRoda1), roda2 = fCodigoMaterial(matRoda2);
    aj.gMaterialCaixa = static_cast<uint8_t>(caixa);
    gDadosProjeto[107] = std::to_string(caixa);
    // The wheel codes go to slots 182 and 183 here, whereas sAplicaFatoresJogo writes them to 335
    // and 336.
    gEntCap.gClasseMaterial[0] = static_cast<uint8_t>(roda1);
    gDadosProjeto[182] = std::to_string(roda1);
    gEntCap.gClasseMaterial[1] = static_cast<uint8_t>(roda2);
    gDadosProjeto[183] = std::to_string(roda2);
    aj.gMaterialRoda1Texto = gDadosProjeto[108] = fTextoMaterial(roda1);
    aj.gMaterialRoda2Texto = gDadosProjeto[109] = fTextoMaterial(roda2);
    aj.gMaterialCaixaTexto = gDadosProjeto[106] = fTextoMaterial(caixa);
    gDadosProjeto[174] = std::to_string(t.tcMax);
    gDadosProjeto[176] = std::to_string(t.trMd);
    gDadosProjeto[110] = std::to_string(t.tcMd);
    workflow::UiEdits e;
    if (gModulo == "Ajuste") {
        e.caption("frmAjuste", "lblCxDados", 15, "Barra de Status");
        e.enabled("frmAjuste", "cmdAjusteAltera", 13, true);
    } else {
        e.caption("frmJogo", "lblCxDados", 16, "Barra de Status");
        e.enabled("frmJogo", "cmdJogoAltera", 13, true);
    }
    return e;
}

int fIndiceMaterialSlot(int slot)
{
    // The text must match exactly: "03" or "3 " counts as no code.
    const std::string& t = gDadosProjeto[slot];
    if (t == "3") return 0;
    if (t == "4") return 1;
    if (t == "13") return 2;
    return -1;
}

void sAplicaFatoresJogo(const FatoresJogo& f, bool ok)
{
    auto& aj = gDadosAjuste;
    aj.gErroCruzamento = f.cruzamento;
    aj.gExcentricidade = f.excentricidade;
    aj.gElasticidade = f.elasticidade;
    aj.gTempCaixaMax = static_cast<float>(f.tcMax);
    aj.gTempRodaMedia = static_cast<float>(f.trMd);
    aj.gTempCaixaMedia = static_cast<float>(f.tcMd);
    // The flag is -1 for true, and fFatoresMostrados tests for exactly that value.
    aj.gOscilatorio = f.oscilatorio ? -1 : 0;
    aj.gMaterialCaixa = static_cast<uint8_t>(fCodigoMaterial(f.matCaixa));
    aj.gDistMancais = f.distMancais;
    gEntCap.gTemperaturaRodas = f.temperatura;
    // A preview stops here with the wheel materials and project slots untouched, although the
    // housing material above is already set.
    if (!ok) return;
    gEntCap.gClasseMaterial[0] = static_cast<uint8_t>(fCodigoMaterial(f.matRoda1));
    gEntCap.gClasseMaterial[1] = static_cast<uint8_t>(fCodigoMaterial(f.matRoda2));
    auto& s = gDadosProjeto;
    s[107] = std::to_string(aj.gMaterialCaixa);
    s[335] = std::to_string(gEntCap.gClasseMaterial[0]);
    s[336] = std::to_string(gEntCap.gClasseMaterial[1]);
    s[70] = num::exactText(aj.gDistMancais);
    s[175] = std::to_string(gEntCap.gTemperaturaRodas);
    s[79] = num::exactText(aj.gElasticidade);
    s[80] = num::exactText(aj.gExcentricidade);
    s[81] = num::exactText(aj.gErroCruzamento);
    s[174] = std::to_string(f.tcMax);
    s[176] = std::to_string(f.trMd);
    s[110] = std::to_string(f.tcMd);
    s[378] = f.oscilatorio ? "True" : "False";
}

void sGraficosJogo(const FatoresJogo& f)
{
    std::array<float, 9> minimo{}, maximo{};
    {
        const ValoresGuardados guardados;
        sAplicaFatoresJogo(f, false);
        sCalculaResultTol(-1, -1);
        // Copied to arrays declared outside the block, because guardados is destroyed at its end
        // and the results are needed after that.
        minimo = gDadosAjuste.gJogoMin;
        maximo = gDadosAjuste.gJogoMax;
    }
    auto& aj = gDadosAjuste;
    // Only indexes 0 to 6 go to the graphs; the last two of the nine pairs are dropped.
    std::copy_n(minimo.begin(), 7, aj.gJogoGraficoMin.begin());
    std::copy_n(maximo.begin(), 7, aj.gJogoGraficoMax.begin());
    aj.gFatoresGraficos = true;
    aj.gElasticidadeFatores = f.elasticidade;
    aj.gExcentricidadeFatores = f.excentricidade;
    aj.gOscilatorioFatores = f.oscilatorio ? -1 : 0;
}

FatoresMostrados fFatoresMostrados()
{
    const auto& aj = gDadosAjuste;
    FatoresMostrados m;
    // Elasticity is chosen by a nonzero test and not by the flag, so a previewed 0 falls back to
    // the calculation's value, while a previewed eccentricity of 0 is shown as 0.
    m.elasticidade = aj.gElasticidadeFatores != 0 ? aj.gElasticidadeFatores : aj.gElasticidade;
    m.excentricidade = aj.gFatoresGraficos ? aj.gExcentricidadeFatores : aj.gExcentricidade;
    m.cruzamento = aj.gErroCruzamento;
    m.oscilatorio = (aj.gFatoresGraficos ? aj.gOscilatorioFatores : aj.gOscilatorio) == -1;
    return m;
}

void sBarraTemperaturaJogo(int barra, int valor)
{
    static constexpr int kSlots[3] = {174, 110, 176};
    // Only the text slot changes here; the temperatures in gDadosAjuste keep their values until
    // the factors are applied. Other bar numbers are ignored.
    if (barra >= 0 && barra < 3)
        gDadosProjeto[static_cast<std::size_t>(kSlots[barra])] = std::to_string(valor);
}

namespace {

std::string foraDosLimites(float maximo, float minimo)
{
    return std::string(dialogs::kMsgForaLimites) + ". Máx. = " + num::exactText(maximo) +
           " e Mín. = " + num::exactText(minimo);
}

} // namespace

std::optional<std::string> sValidaFatorJogo(int campo, double v)
{
    switch (campo) {
    case 0: {
        const auto l = fLimitesDistMancais(gGeo.gLarguraDentado);
        if (v >= l.inferior && v <= l.superior) {
            gDadosAjuste.gDistMancais = static_cast<float>(v);
            return std::nullopt;
        }
        // The limit is stored even though the entry is refused: with a face width of 20, an entry
        // of 150 stores 118 and still returns the message. NaN fails both comparisons and stores
        // the lower limit.
        gDadosAjuste.gDistMancais = v > l.superior ? l.superior : l.inferior;
        return std::string(dialogs::kMsgForaLimites);
    }
    case 1:
        if (v >= 1 && v <= 150) {
            gEntCap.gTemperaturaRodas = num::toInt32(v);
            return std::nullopt;
        }
        return std::string(dialogs::kMsgForaLimites);
    // The limits are single precision: the value is compared as one, so
    // the limit the message shows (0.144 for 0.14399999) is taken.
    case 2:
        // Elasticity and eccentricity are only checked in this function; sAplicaFatoresJogo stores
        // them.
        if (fElasticidadeAdmitida(static_cast<float>(v)))
            return std::nullopt;
        return foraDosLimites(gResCap.gFlexaoEixoPos, gResCap.gFlexaoEixoNeg);
    case 3: {
        const auto l = fAtivaExcentricidade();
        const float f = static_cast<float>(v);
        if (f >= l.inferior && f <= l.superior)
            return std::nullopt;
        return foraDosLimites(l.superior, l.inferior);
    }
    default: {
        // The entry is taken as the crossing error (0 or no number gives the
        // default of the class and quality) and the class limits widen to
        // hold it: only 0 or a field without a number is refused.
        auto& aj = gDadosAjuste;
        const auto l = fLimitesCruzamento();
        const float f = std::isfinite(v) ? static_cast<float>(v) : 0.0f;
        // An entry of 0 stores the suggested error and still returns the message. With class
        // limits 0.01 and 0.03, an entry of 0.05 raises the upper limit to 0.05 and passes.
        aj.gErroCruzamento = f == 0 ? l.sugestao : f;
        aj.gLimiteCruzInf = std::min(l.inferior, aj.gErroCruzamento);
        aj.gLimiteCruzSup = std::max(l.superior, aj.gErroCruzamento);
        if (f != 0 && f >= aj.gLimiteCruzInf && f <= aj.gLimiteCruzSup)
            return std::nullopt;
        return foraDosLimites(aj.gLimiteCruzSup, aj.gLimiteCruzInf);
    }
    }
}

CopiaFatoresJogo::CopiaFatoresJogo()
    : aj_(gDadosAjuste), ent_(gEntCap), tol_(gDadosTol), geo_(gGeo), slots_(gDadosProjeto)
{
}

// Overwrites the five records whole, so changes made to them since construction by any other code
// are lost too.
void CopiaFatoresJogo::restaura() const
{
    gDadosAjuste = aj_;
    gEntCap = ent_;
    gDadosTol = tol_;
    gGeo = geo_;
    gDadosProjeto = slots_;
}

float fJogoSugerido(float mn)
{
    // For example, mn = 4 gives 0.120 and mn = 2 gives 0.062.
    return static_cast<float>(num::roundDecimals(0.0324 * std::pow(static_cast<double>(mn), 0.946), 3));
}

float fEscalaBarras()
{
    const auto& jn = gDadosAjuste.gJogoGraficoMax;
    // The factor 1.1 leaves headroom: the largest bar reaches 50 / 1.1, about 45.5 mm. If no upper
    // value is positive, the scale is not positive either and fBarraJogo draws flat bars.
    return 1.1f * *std::max_element(jn.begin(), jn.end());
}

BarraJogo fBarraJogo(float jn, float escala)
{
    constexpr double zero = 53.71;
    if (!(escala > 0) || !std::isfinite(jn)) return {zero, 0};
    // A bar stands inside its outline, which reaches 50 mm above and 10 mm
    // below the zero line: a lower value far below zero (a large crossing
    // error) hangs down to the outline's foot, not over the caption under
    // it and out of the chart.
    const double v = std::clamp(jn * 50.0 / escala, -10.0, 50.0);
    // The top is measured downwards, so a positive bar starts above the zero line and a negative
    // one hangs from it. With a scale of 0.22, jn = 0.2 gives top 8.26 and height 45.45, while jn
    // = -0.1 is cut to height 10.
    return {v > 0 ? zero - v : zero, std::abs(v)};
}

namespace {

struct LinhaEspessuras {
    const char* caixa;
    const char* botoes;
    int lbl1;          // thickness label of wheel 1 (wheel 2 the next)
    int lblAte;        // last label emptied
    int botaoProprio;  // thickness button enabled, -1 none
    int botaoDe, botaoAte;
    const char* router;
    int passo;
};

// Each row ties control indexes to one window's layout, so renumbering its labels or buttons means
// changing the row. In every row the step to return to equals the first button disabled.
std::optional<LinhaEspessuras> linhaEspessuras()
{
    if (gModulo == "ccc") return LinhaEspessuras{"frmCCC", "cmdCCCAltera", 25, 40, 16, 17, 27, "sNavegaCCC", 17};
    if (gModulo == "cgc") return LinhaEspessuras{"frmCGC", "cmdCGCAltera", 16, 19, 10, 11, 12, "sNavegaCGC", 11};
    if (gModulo != "jdr") return std::nullopt;
    const auto& j = gDadosJogo;
    switch (j.gTipoTrem) {
    case 2: return LinhaEspessuras{"frmJDR2", "cmdJDRAltera", 14, 17, -1, 11, 12, "sNavegaJDR2", 11};
    case 4: return LinhaEspessuras{"frmJDR4", "cmdJDRAltera", 14, 17, -1, 11, 12, "sNavegaJDR2", 11};
    case 5:
        if (j.gTipoVariador <= 1)
            return LinhaEspessuras{"frmJDRVB1", "cmdJDRAltera", 17, 20, -1, 13, 14, "sNavegaJDR5", 13};
        // Variator kind 5 is left out on purpose of the test and falls to the frmJDR row, together
        // with kinds above 6.
        if (j.gTipoVariador <= 4 || j.gTipoVariador == 6)
            return LinhaEspessuras{"frmJDRVB2", "cmdJDRAltera", 21, 24, -1, 17, 18, "sNavegaJDR5", 17};
        return LinhaEspessuras{"frmJDR", "cmdJDRAltera", 25, 28, -1, 21, 22, "sNavegaJDR5", 21};
    case 6: return LinhaEspessuras{"frmJDR6", "cmdJDRAltera", 16, 19, -1, 12, 13, "sNavegaJDR6", 12};
    default: return std::nullopt;
    }
}

} // namespace

bool fAlteraEspessurasDisponivel() { return linhaEspessuras().has_value(); }

std::optional<RetornoEspessuras> sAlteraEspessurasJogo()
{
    const auto linha = linhaEspessuras();
    if (!linha) return std::nullopt;
    // With mn = 4 and a lower jn7 of 0.080 the difference is 0.040, so each thickness loses 0.020;
    // a negative difference thickens the teeth. The graph value is not refreshed here, so a second
    // call without a new calculation takes the same amount off again.
    const float d = fJogoSugerido(gGeo.gModuloNormal) - gDadosAjuste.gJogoGraficoMin[6];
    gGeo.gEspessura1 = gGeo.gEspessura1 - d / 2;
    gGeo.gEspessura2 = gGeo.gEspessura2 - d / 2;
    gDadosProjeto[169] = num::exactText(gGeo.gEspessura1);
    gDadosProjeto[170] = num::exactText(gGeo.gEspessura2);

    RetornoEspessuras r;
    auto& e = r.edits;
    e.caption(linha->caixa, "lblCxDados", linha->lbl1, num::formatMask(gGeo.gEspessura1, "#0.000"));
    e.caption(linha->caixa, "lblCxDados", linha->lbl1 + 1, num::formatMask(gGeo.gEspessura2, "#0.000"));
    // Clears the labels after the two thicknesses, such as 27 to 40 in "ccc", since they belong to
    // steps that follow.
    for (int i = linha->lbl1 + 2; i <= linha->lblAte; ++i) e.caption(linha->caixa, "lblCxDados", i, "");
    if (linha->botaoProprio >= 0) e.enabled(linha->caixa, linha->botoes, linha->botaoProprio, true);
    for (int i = linha->botaoDe; i <= linha->botaoAte; ++i) e.enabled(linha->caixa, linha->botoes, i, false);
    r.router = linha->router;
    r.passo = linha->passo;
    return r;
}

} // namespace zarv::ajuste
