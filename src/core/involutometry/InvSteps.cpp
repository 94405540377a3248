#include "core/involutometry/InvSteps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/MeasuringRanges.h"
#include "core/math/PairGeometry.h"
#include "core/math/TipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/Qualidade.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/UiEdits.h"

namespace zarv::involutometry {

namespace {


double r3(double v) { return num::roundDecimals(v, 3); }

// The options of step 0 into the five flags.
void flags(const EscolhaPerfil& e)
{
    auto& p = gPerfilRef;
    p.gCaracolChanfrar = e.chanfrar ? 1 : 0;
    p.gSobremetal = e.sobremetal ? 1 : 0;
    p.gSemProtuberancia = e.protuberancia == 0 ? 1 : 0;
    p.gProtubTangente = e.protuberancia == 1 ? 1 : 0;
    p.gProtubParalela = e.protuberancia == 2 ? 1 : 0;
}

const std::array<TextosMembro, 7> kMembros{{
    {"frmEspDenteCar", "EspDenteCar", "Espessura do dente do caracol:", "Sn0", "##0.000", "##0.000", 6, 310, 7, true},
    {"frmAltCabCar", "AltCabCar", "Altura da cabeça do caracol:", "hk", "##0.000", "##0.000", 7, 311, 8, true},
    {"frmAltTotal", "AltTotal", "Altura total do dente do caracol:", "h", "##0.000", "##0.000", 8, 313, 9, true},
    {"frmAltChanfro", "AltChanfro", "Altura útil do caracol:", "hq", "##0.000", "##0.000", 10, 312, 11, true},
    {"frmProtub", "Protub", "Protuberância na cabeça do caracol:", "p", "0.000", "0.000", 12, 314, 13, true},
    {"frmAltProtub", "AltProtub", "Altura da protuberância:", "hp", "#0.000", "#0.000", 13, 315, 14, true},
    {"frmSobremetal", "Sobremetal", "Sobremetal por flanco:", "s", "#0.000", "0.000", 16, 317, -1, false},
}};

// The limit of the stock on a hob without protuberance, and the upper limit
// of the protuberance: (0.76 cos a0 + 0.0257) sqrt(mn) + 0.008.
double limiteProtuberancia()
{
    const double a0 = gPerfilRef.gAnguloPressaoFerr;
    return (0.76 * std::cos(a0) + 0.0257) * std::sqrt(static_cast<double>(gGeo.gModuloNormal)) + 0.008;
}

// The rack diameter the assistant proposes: the smallest 3k + 3.97 (k = 1 to
// 64) not below 2 kd + 1.808, compared in single precision.
double sugestaoCremalheira()
{
    const float d = 2.0f * gPerfilRef.gKaDif1 + 1.808f;
    if (d <= 6.97f)
        return 6.97;
    if (d > 195.97f)
        return 198.97;
    for (int k = 1; k <= 64; ++k) {
        const float v = static_cast<float>(3 * k) + 3.97f;
        if (v >= d)
            return r3(v);
    }
    return 198.97;
}

void depoisCremalheira()
{
    workflow::sPreencheCaixaJDR6();
    gDadosJogo.gParVariador = 1;
    // From the data its steps took, as the quality step's geometry of the
    // other pairs: a tooth the calculation before found pointed had its
    // usable tip set to its tip diameter (which moved the pinion's usable
    // root of a run gone back to a step after the box), the bearing
    // eccentricity proposed for the grade before stayed, and a pair beyond
    // the tolerance tables kept the tolerances of a pair before; a pointed
    // tooth had its tip angle set to 0.01, which a thicker tooth typed after
    // going back would have kept for its chamfer.
    dialogs::sDadosDoPasso();
    dialogs::sRetomaAngulosCabeca();
    const auto r = sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao);
    if (r.saida != SaidaGeometria::Completa) {
        // The geometry showed its message: the pair is taken back to its
        // tooth-height step, the rows from there on emptied, as a reopened file does.
        gEstado.gJanelaResultado.assign(1, '4');
        workflow::sFalhaGeometriaCremalheira();
        return;
    }
    dialogs::sSemToleranciaForaDasTabelas();
    workflow::showGeometryTabOrDisable(true);
}

bool finito(double v) { return std::isfinite(v); }

} // namespace

bool fKindChanfra(int t) { return t >= 1 && t <= 6; }
bool fKindTangente(int t) { return t == 3 || t == 4 || t == 9 || t == 10; }
bool fKindParalela(int t) { return t == 5 || t == 6 || t == 11 || t == 12; }
bool fKindSobremetal(int t) { return t == 1 || t == 3 || t == 6 || t == 7 || t == 9 || t == 12; }

EscolhaPerfil sCarregaProtubFuncao()
{
    workflow::UiEdits e;
    for (int i = 0; i <= kUltimoPasso; ++i)
        e.enabled(kCaixa, kBotoes, i, false);
    workflow::applyEdits(e);

    auto& inv = gDadosInv;
    auto& p = gPerfilRef;
    EscolhaPerfil escolha;  // the design: both boxes ticked, tangent
    if (inv.gTipoPerfilFerr != 0) {
        if (inv.gProtuberancia <= 2)
            escolha.protuberancia = inv.gProtuberancia;
    } else {
        inv.gTipoPerfilFerr = 3;
        inv.gComSobremetal = 1;
        inv.gComChanfro = 1;
        p.gCaracolChanfrar = 1;
        p.gSemProtuberancia = 0;
        p.gProtubTangente = 1;
        p.gProtubParalela = 0;
        p.gSobremetal = 1;
    }
    if (inv.gComSobremetal == 0)
        escolha.sobremetal = false;
    if (inv.gComChanfro == 0)
        escolha.chanfrar = false;
    if (p.gSemProtuberancia == 1)
        escolha.protuberancia = 0;
    if (p.gProtubTangente == 1)
        escolha.protuberancia = 1;
    if (p.gProtubParalela == 1)
        escolha.protuberancia = 2;
    sEscolhePerfil(escolha);
    return escolha;
}

void sMarcaPerfil(const EscolhaPerfil& e) { flags(e); }

void sEscolhePerfil(const EscolhaPerfil& e)
{
    flags(e);
    workflow::sMontaCaixaPerfilRef();
}

void sOkProtubFuncao(const EscolhaPerfil& e)
{
    workflow::sPreencheStatusInv();
    workflow::UiEdits ui;
    ui.caption(kCaixa, "lblCxDados", 0, "Barra de Status");
    ui.enabled(kCaixa, kBotoes, 0, true);
    workflow::applyEdits(ui);
    auto& inv = gDadosInv;
    inv.gComSobremetal = e.sobremetal ? 1 : 0;
    inv.gComChanfro = e.chanfrar ? 1 : 0;
    auto& p = gPerfilRef;
    p.gSemProtuberancia = e.protuberancia == 0 ? 1 : 0;
    p.gProtubTangente = e.protuberancia == 1 ? 1 : 0;
    p.gProtubParalela = e.protuberancia == 2 ? 1 : 0;
    gDadosProjeto[316] = std::to_string(inv.gTipoPerfilFerr);
    gDadosProjeto[322] = std::to_string(inv.gComSobremetal);
    gDadosProjeto[323] = std::to_string(inv.gComChanfro);
    gDadosProjeto[300] = std::to_string(inv.gProtuberancia);
}

const TextosMembro& fTextosMembro(Membro m) { return kMembros[static_cast<std::size_t>(m)]; }

bool fDiametroCremalheira() { return gModulo == "jdr"; }

std::string fAlterarMembro(Membro m)
{
    if (m == Membro::AltCabCar && fDiametroCremalheira())
        return "a distância ac, ou a largura de contato e os ângulos que dão o pinhão (o círculo de referência do "
               "pinhão passa da linha de cabeça da cremalheira em mais de 10 módulos)";
    return "os valores dos passos anteriores";
}

TitulosAltCabCar fTitulosAltCabCar()
{
    if (fDiametroCremalheira())
        return {"Diâmetro da cremalheira:", "dC", 30800};
    return {"Altura da cabeça do caracol:", "hk", 25900};
}

void sAtivaMembro(Membro m)
{
    if (m != Membro::Sobremetal)
        return;
    auto& p = gPerfilRef;
    const int tipo = gDadosInv.gTipoPerfilFerr;
    if (fKindTangente(tipo) || fKindParalela(tipo)) {
        sSobremetalPadrao();  // in "Inv" the upper limit is the protuberance p
    } else {
        p.gFlagSobremetal = 0;
        p.gAuxSobremetal1 = static_cast<float>(limiteProtuberancia());
    }
}

std::optional<dialogs::ShownLimits> fLimitesMembro(Membro m)
{
    const double mn = gGeo.gModuloNormal;
    const double an = gGeo.gAnguloPressao;
    const auto& inv = gDadosInv;
    const auto& p = gPerfilRef;
    const char* mascara = fTextosMembro(m).mascara;
    double lo = 0, hi = 0;
    switch (m) {
    case Membro::EspDenteCar: {
        double sMin = 0, sMax = 0;
        sLimitesAngMedicao(sMin, sMax);
        lo = r3(std::max(math::kPi * mn - sMax, 0.0));
        hi = r3(math::kPi * mn - sMin);
        break;
    }
    case Membro::AltCabCar:
        // The hob addendum may be below 0; the rack's diameter (of the bar
        // its teeth are cut in) is above 0: from the thousandth the box shows.
        lo = fDiametroCremalheira() ? 0.001 : r3(-0.25 * mn);
        hi = fDiametroCremalheira() ? r3(2 * (10 * mn + p.gKaDif1)) : r3(4.25 * mn);
        break;
    case Membro::AltTotal:
        lo = inv.gEspessuraFerr / std::tan(an) / 4;
        hi = inv.gEspessuraFerr / std::tan(an);
        break;
    case Membro::AltChanfro:
        lo = static_cast<double>(inv.gAltTotal) - mn;
        hi = inv.gAltTotal;
        break;
    case Membro::Protub:
        lo = 0;
        hi = limiteProtuberancia();
        break;
    case Membro::AltProtub:
        hi = fMaximo(inv.gAltTotal, p.gAltChanfro);
        if (!finito(hi))
            return std::nullopt;
        return dialogs::ShownLimits{"0.000", num::formatMask(hi, mascara)};
    case Membro::Sobremetal:
        lo = r3(p.gFlagSobremetal);
        hi = r3(p.gAuxSobremetal1);
        break;
    }
    if (!finito(lo) || !finito(hi))
        return std::nullopt;
    return dialogs::showLimits(lo, hi, mascara);
}

double fSobremetalPadrao(double mn)
{
    const float m = static_cast<float>(mn);
    if (m <= 1.9f)
        return (0.04 * m + 0.015) / 4;
    if (m <= 3)
        return 0.03;
    if (m <= 5.5f)
        return 0.036;
    if (m <= 8.5f)
        return 0.046;
    return 0.06;
}

double fAlturaProtubSugerida()
{
    const float mn = gGeo.gModuloNormal;
    const float a0 = gPerfilRef.gAnguloPressaoFerr;
    const float apAntes = gPerfilRef.gAnguloProtuberancia;
    const float rk = 0.2f * mn;
    float c = a0 - apAntes;
    if (c == 0)
        c = apAntes;
    const float ap = a0 <= 0.2618f ? a0 - 0.061086524f : a0 - 0.087266463f;
    const float p = gPerfilRef.gValorSobremetal;
    const int tipo = gDadosInv.gTipoPerfilFerr;
    if (fKindTangente(tipo)) {
        const float e = rk / std::cos(c);
        const float o = static_cast<float>((1.570796327 - ap) / 2);
        const float d = rk / std::cos(o);
        const float t = ap + o - a0;
        const float f = (e - rk + p) / std::sin(c);
        const float raiz = std::sqrt(d * d + e * e - 2 * d * e * std::cos(t));
        return static_cast<float>((raiz + f) * std::cos(ap));
    }
    const float t1 = 0.16f * mn * std::cos(a0);
    const float t2 = (1 - std::sin(a0)) * rk;
    const float t3 = p * std::cos(ap) / std::sin(c);
    return static_cast<float>(t1 + t2 + t3);
}

namespace {
// The finishing stock a kind with stock suggests for the module in hand (0
// for a kind without): its own figure, whatever step was suggested before.
double sobremetalSugerido(double mn)
{
    return fKindSobremetal(gDadosInv.gTipoPerfilFerr) ? fSobremetalPadrao(mn) : 0.0;
}
} // namespace

std::optional<std::string> fSugestaoMembro(Membro m)
{
    const double mn = gGeo.gModuloNormal;
    const double an = gGeo.gAnguloPressao;
    const auto& inv = gDadosInv;
    auto& p = gPerfilRef;
    double v = 0;
    switch (m) {
    case Membro::EspDenteCar: v = r3(math::kPi * mn / 2); break;
    case Membro::AltCabCar:
        if (fDiametroCremalheira()) {
            v = sugestaoCremalheira();
            break;
        }
        p.gAuxSobremetal2 = static_cast<float>(sobremetalSugerido(mn));
        v = r3(p.gAuxSobremetal2 / std::sin(an) + 1.25 * mn);
        break;
    case Membro::AltTotal: {
        // 2.25 mn, the standard tooth; a thin hob tooth (or a wide pressure
        // angle) keeps h below it: then the nearest height the limits shown
        // take, so "&Assistente" never writes a value its own check refuses.
        v = 2.25 * mn;
        if (const auto l = fLimitesMembro(m)) {
            const double lo = num::parseNumber(l->lower), hi = num::parseNumber(l->upper);
            if (finito(lo) && finito(hi) && lo <= hi)
                v = std::clamp(v, lo, hi);
        }
        break;
    }
    case Membro::AltChanfro: v = 0.92 * inv.gAltTotal; break;
    case Membro::Protub: v = 0.0212 * std::pow(mn, 0.56); break;
    case Membro::AltProtub: v = fAlturaProtubSugerida(); break;
    case Membro::Sobremetal:
        // Not the figure the hob addendum's suggestion left: after an Open,
        // or an addendum typed, that is none or another calculation's.
        p.gAuxSobremetal2 = static_cast<float>(sobremetalSugerido(mn));
        v = p.gAuxSobremetal2;
        break;
    }
    if (!finito(v))
        return std::nullopt;
    return num::formatMask(v, fTextosMembro(m).mascara);
}

std::optional<std::string> fPrevioMembro(Membro m)
{
    if (m == Membro::AltCabCar && fDiametroCremalheira())
        return dialogs::previousValue(347, "##0.000");
    const TextosMembro& t = fTextosMembro(m);
    return dialogs::previousValue(t.slot, t.mascara);
}

std::string fFiguraMembro(Membro m)
{
    if (m == Membro::AltProtub)
        return fKindTangente(gDadosInv.gTipoPerfilFerr) ? "CaracolHP.bmp" : "CaracolDPT.bmp";
    if (m == Membro::AltCabCar && fDiametroCremalheira())
        return {};
    static const char* const kFiguras[] = {"CaracolSn0.bmp", "CaracolHK.bmp", "CaracolH.bmp", "CaracolHQ.bmp",
                                           "CaracolP.bmp",   "",              ""};
    return kFiguras[static_cast<std::size_t>(m)];
}

OkMembro sOkMembro(Membro m, double valor)
{
    const TextosMembro& t = fTextosMembro(m);
    auto& inv = gDadosInv;
    auto& p = gPerfilRef;
    OkMembro ok;
    if (m == Membro::AltCabCar && fDiametroCremalheira()) {
        const float v = static_cast<float>(valor);
        inv.gAltCabCar = v;
        gGeo.gDiamCremalheira = v;
        gEstado.gJanelaResultado.assign(1, '4');
        ok.rotulo = num::formatMask(v, "##0.000");
        ok.slot = dialogs::slotText(v);
        ok.linha = {"jdr", nullptr, "frmJDR6", "cmdJDRAltera", 19, -1, 13, 347, -1, dialogs::kNothing};
        ok.depois = depoisCremalheira;
        return ok;
    }
    if (m == Membro::Protub)
        valor = r3(valor);
    const float v = static_cast<float>(valor);
    switch (m) {
    case Membro::EspDenteCar: inv.gEspessuraFerr = v; break;
    case Membro::AltCabCar: inv.gAltCabCar = v; break;
    case Membro::AltTotal: inv.gAltTotal = v; break;
    case Membro::AltChanfro: p.gAltChanfro = v; break;
    case Membro::Protub: p.gValorSobremetal = v; break;
    case Membro::AltProtub: p.gAltProtub = v; break;
    case Membro::Sobremetal: p.gSobremetalFlanco = v; break;
    }
    ok.rotulo = num::formatMask(v, t.mascaraCaixa);
    ok.slot = dialogs::slotText(v);
    const dialogs::NextStep proximo =
        t.proximo < 0 ? dialogs::unloadAndShow(kResultado) : dialogs::router("sNavegaPermuta", t.proximo);
    ok.linha = {"Inv", nullptr, kCaixa, kBotoes, t.linha, -1, t.linha, t.slot, -1, proximo};
    return ok;
}

} // namespace zarv::involutometry
