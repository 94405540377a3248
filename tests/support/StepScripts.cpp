#include "support/StepScripts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/analysis/AnalysisInputs.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/LarguraContato.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/machining/TempoDialogs.h"
#include "core/math/ChamferBall.h"
#include "core/math/ProfileShift.h"
#include "core/math/ThicknessAllowance.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/AngleOkTables.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/HelixStandards.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/RCrista.h"
#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::test::roteiros {

namespace {

double digitadoCom(double v, const Oferta& o, int casas)
{
    const double f = std::pow(10.0, casas);
    double r = std::round(v * f) / f;
    if (r < o.inferior)
        r = std::ceil(o.inferior * f - 1e-9) / f;
    if (r > o.superior)
        r = std::floor(o.superior * f + 1e-9) / f;
    return r;
}

} // namespace

double digitado(double v, const Oferta& o) { return digitadoCom(v, o, o.casas); }

double sorteia(int sorteio, const Oferta& o, std::mt19937_64& rng, double (*digita)(double, const Oferta&))
{
    if (sorteio == 0)
        return digita(o.inferior, o);
    if (sorteio == 1)
        return digita(o.superior, o);
    if (sorteio == 2 && o.sugestao && *o.sugestao >= o.inferior && *o.sugestao <= o.superior)
        return *o.sugestao;
    if (o.escolha)
        return static_cast<double>(std::uniform_int_distribution<int>(static_cast<int>(o.inferior),
                                                                      static_cast<int>(o.superior))(rng));
    return digita(std::uniform_real_distribution<double>(o.inferior, o.superior)(rng), o);
}

double digitadoNasTeclas(double v, const Oferta& o)
{
    for (int casas = o.casas;; --casas) {
        const double r = digitadoCom(v, o, casas);
        // The text as typed: the decimals without the zeros that end them.
        std::string texto = num::formatMask(r, casas > 0 ? "0." + std::string(static_cast<std::size_t>(casas), '0') : "0");
        if (texto.find('.') != std::string::npos) {
            texto.erase(texto.find_last_not_of('0') + 1);
            if (texto.back() == '.')
                texto.pop_back();
        }
        if (o.caracteres <= 0 || casas <= 0 || static_cast<int>(texto.size()) <= o.caracteres)
            return r;
    }
}

double comuns::comoMostrado(double valor, std::string_view mascara)
{
    return num::parseNumber(num::formatMask(valor, mascara));
}

void comuns::gravaSlots(std::span<const dialogs::OkRow> tabela, const std::string& slot1, const std::string& slot2)
{
    if (const dialogs::OkRow* row = dialogs::findOkRow(tabela, gModulo))
        dialogs::sGravaSlotsOk(*row, slot1, slot2);
}

Passo comuns::umValor(std::string janela, std::string nome, std::function<std::optional<Oferta>()> oferta,
                      std::function<void(double)> ok)
{
    Passo p;
    p.janela = std::move(janela);
    p.nomes = {std::move(nome)};
    p.quantos = [] { return 1; };
    p.oferta = [oferta = std::move(oferta)](int, const Valores&) { return oferta(); };
    p.ok = [ok = std::move(ok)](const Valores& v, const std::vector<bool>&) { ok(v[0]); };
    return p;
}

Passo comuns::dentesAbrangidos(bool comSugestao)
{
    Passo p = umValor(
        "frmKdentes", "k",
        [comSugestao]() -> std::optional<Oferta> {
            const dialogs::LimitesKdentes l = dialogs::provisional([] { return dialogs::fLimitesKdentes(); });
            Oferta o = mostrada(l.inferior, l.superior, "##0", 0);
            if (comSugestao)
                o.sugestao = dialogs::provisional([] {
                    dialogs::fLimitesKdentes();
                    return static_cast<double>(dialogs::fSugestaoKdentes());
                });
            return o;
        },
        [](double v) {
            const int16_t k = dialogs::fKdentesDigitado(v);
            const dialogs::OkRow* row = dialogs::okKdentes();
            dialogs::sArmazenaKdentes(k);
            if (row)
                dialogs::sGravaSlotsOk(*row, std::to_string(k), {});
        });
    p.previo = [] { return Previos{dialogs::previousValue(dialogs::fSlotKdentes(), "##0")}; };
    return p;
}

namespace {

using comuns::comoMostrado;
using comuns::umValor;
using comuns::gravaSlots;
using dialogs::slotText;

// The limits as the dialog's range check reads them: the texts shown.
Oferta mostrada(const std::string& inferior, const std::string& superior, int casas)
{
    Oferta o;
    o.inferior = num::parseNumber(inferior);
    o.superior = num::parseNumber(superior);
    o.casas = casas;
    return o;
}
Oferta mostrada(double inferior, double superior, const char* mascara, int casas)
{
    const dialogs::ShownLimits s = dialogs::showLimits(inferior, superior, mascara);
    return mostrada(s.lower, s.upper, casas);
}

Oferta escolha(int de, int ate)
{
    Oferta o;
    o.inferior = de;
    o.superior = ate;
    o.casas = 0;
    o.escolha = true;
    return o;
}

// The rack's teeth in the helix box (-1 straight, 0 inclined, as slot 340
// keeps them), the one in force checked; an angle of 0 gives straight teeth
// whatever was chosen, as the box's OK takes them.
Oferta ofertaDentesCremalheira()
{
    Oferta o = escolha(-1, 0);
    o.sugestao = gGeo.gDentesCremalheiraRetos != 0 ? -1 : 0;
    return o;
}
bool dentesInclinados(double escolhidos, float angulo) { return escolhidos == 0 && angulo != 0; }

// An angle step (v the values so far): value 0 its format (0 decimal
// degrees, 1 degrees-minutes-seconds, 2 radians), value 1 the angle in
// degrees, typed in the chosen format. The box compares the typed text with
// the limits shown in that format, so the degrees offered (five places) are
// those whose text in the format lies within them: with the limits at
// 45.461884 degrees and up, 45.46188 in decimal degrees, but from 45.46190 in
// radians, where 45.46188 types as 0.793459, below the 0.793460 shown.
Oferta ofertaAngulo(const dialogs::AngleLimits& l, std::optional<double> sugestao, const Valores& v)
{
    const int formato = v.empty() ? 0 : static_cast<int>(v[0]);
    if (formato != 1 && formato != 2) {
        const dialogs::AngleLimitTexts t = dialogs::limitTexts(l, 0);
        Oferta o = mostrada(t.lower, t.upper, 5);
        o.sugestao = sugestao;
        return o;
    }
    const dialogs::AngleLimitTexts t = dialogs::limitTexts(l, formato);
    const auto admite = [&](long n) {
        return dialogs::angleWithinLimits(dialogs::angleTextFromDegrees(static_cast<double>(n) / 1e5, formato),
                                          t.lower, t.upper, formato);
    };
    // From the limit's own degrees to the last five-place value the box
    // takes: a second of arc is under 28 such steps, a millionth of a radian
    // under 6.
    constexpr int kPassos = 100;
    const auto extremo = [&](double graus, long sentido) {
        long n = std::lround(graus * 1e5);
        for (int k = 0; k < kPassos && !admite(n); ++k)
            n -= sentido;
        for (int k = 0; k < kPassos && admite(n + sentido); ++k)
            n += sentido;
        return static_cast<double>(n) / 1e5;
    };
    Oferta o;
    o.inferior = extremo(l.lowerDegrees, -1);
    o.superior = extremo(l.upperDegrees, 1);
    o.casas = 5;
    o.sugestao = sugestao;
    return o;
}

bool gAngulosComoOArquivo = false;  // while a comuns::AngulosComoOArquivo lives

// The angle as the field holds it after it was typed in format f: the radians
// OK stores (replaying a file, a radians angle as the record keeps it).
std::optional<float> anguloDigitado(int formato, double graus)
{
    if (gAngulosComoOArquivo && formato == 2)
        return static_cast<float>(graus * 3.14159265358979323846 / 180);
    const std::string texto = dialogs::angleTextFromDegrees(graus, formato);
    return dialogs::storedAngle(formato, texto, texto);
}

// Whether a previous angle text keeps the angle of `graus` degrees typed in
// the format chosen first in the step.
bool anguloEPrevio(const std::string& texto, double graus, const Valores& antes)
{
    const int formato = antes.empty() ? 0 : static_cast<int>(antes[0]);
    const std::optional<float> previo = dialogs::storedAngle(formato, texto, texto);
    return previo && previo == anguloDigitado(formato, graus);
}

// ---- the dialogs ------------------------------------------------------------------

Passo numeroDentes()
{
    Passo p;
    p.janela = "frmZ";
    p.nomes = {"z1", "z2"};
    p.quantos = [] { return dialogs::fZDoisValores() ? 2 : 1; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::LimitesCampo l = dialogs::fLimitesZ(i, i == 0 ? 0.0 : v[0]);
        return mostrada(l.inferior, l.superior, l.mascara, 0);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const double z2 = v.size() > 1 ? v[1] : 0.0;
        const dialogs::ValoresZ z = dialogs::sOkZ(dialogs::fAtivacaoZ().transmissaoIgual, v[0], z2, {});
        gravaSlots(dialogs::okTableZ(), slotText(z.z1), slotText(z.z2));
    };
    return p;
}

Passo moduloNormal()
{
    Passo p = umValor(
        "frmmodnorm", "mn",
        []() -> std::optional<Oferta> {
            const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
            Oferta o = mostrada(l.inferior, l.superior, "#0.000", 3);
            o.sugestao = comoMostrado(l.sugestao, "#0.000");
            o.alterar = l.alterar;
            return o;
        },
        [](double v) {
            const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
            const float mn = static_cast<float>(v);
            dialogs::sOkModuloNormal(l, mn);
            gravaSlots(dialogs::okTableModulo(), slotText(mn));
        });
    p.previo = [] { return Previos{dialogs::previousValue(dialogs::fSlotModulo(), "#0.000")}; };
    return p;
}

Passo distanciaCentros()
{
    Passo p;
    p.janela = "frmDistC";
    p.nomes = {"a"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesCampo l = dialogs::fLimitesDistC();
        Oferta o = mostrada(l.inferior, l.superior, l.mascara, 3);
        if (!dialogs::fDistCSemSugestao())
            o.sugestao = comoMostrado(dialogs::fSugestaoDistC().valor, "#####0.000");
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        std::optional<dialogs::SugestaoDistC> sug;
        if (s[0])
            sug = dialogs::fSugestaoDistC();
        const float a = static_cast<float>(v[0]);
        dialogs::sOkDistC(sug ? &*sug : nullptr, a, false);
        gravaSlots(dialogs::okTableDistC(), slotText(a));
    };
    p.previo = [] { return Previos{dialogs::previousValue(dialogs::fSlotDistC(), "###0.000")}; };
    return p;
}

dialogs::HelixCase casoHelice()
{
    return {gModulo, gDadosJogo.gTipoTrem, gOpcoes.gOpcaoAngulos, gEstado.gEditaMembro2 != 0};
}

// Whether the helix box shows the rack's teeth of the complete geometry's
// rack system (frame "Dentes da cremalheira"), after the hand.
bool dentesDaCremalheiraCGC() { return gModulo == "cgc" && gPastas.gSetupCGC[7] == "1"; }

// The helix angle: format, angle, hand (0 right, 1 left), and on the rack of
// the complete geometry the rack's teeth. The suggestion is the nearest
// standard angle of the shaper window where the module offers the standard
// list.
Passo anguloHelice()
{
    Passo p;
    p.janela = "frmAngHelice";
    p.nomes = {"formato beta", "beta", "mão", "dentes retos"};
    // Herringbone teeth: no hand.
    p.quantos = [] { return (gPastas.gSetup[9] == "1" ? 2 : 3) + (dentesDaCremalheiraCGC() ? 1 : 0); };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        if (i == 3)
            return ofertaDentesCremalheira();
        if (i == 2)
            return escolha(0, 1);
        const dialogs::HelixCase c = casoHelice();
        // The modules with the standard list look up the shaper window first.
        const std::string& m = gModulo;
        float maisProximo = 0;
        if (m != "jdr" && m != "agm" && m != "dce" && m != "Angulos" && m != "DimM" && m != "DimW" && m != "Tempo") {
            const float sugerido = dialogs::helixSuggestedAngle(gEntCap.gMaxEspectro, gGeo.gModuloSugerido);
            float normal = gGeo.gModuloNormal;
            maisProximo = dialogs::sJanelaShaper(gGeo.gModuloSugerido, sugerido, normal, gModulo).nearestAngle;
        }
        return ofertaAngulo(dialogs::helixAngleLimits(c),
                            dialogs::helixAssistantDegrees(c, maisProximo, gGeo.gAnguloHelice1), v);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        const float angulo = anguloDigitado(formato, v[1]).value_or(gGeo.gAnguloHelice);
        // Where the box hides the rack's teeth they stay as they are.
        const bool crema = dentesInclinados(v.size() > 3 ? v[3] : gGeo.gDentesCremalheiraRetos, angulo);
        const bool direita = v.size() < 3 || v[2] == 0;
        dialogs::sOkAnguloHelice({angulo, formato, crema, direita});
    };
    p.previo = [] {
        const dialogs::HelixSlots s = dialogs::helixPreviousSlots(gModulo, gDadosJogo.gTipoTrem,
                                                                  gEstado.gEditaMembro2 != 0, gDadosJogo.gVariadorAngHelice);
        return Previos{dialogs::previousAngleText(s.value, s.format)};
    };
    p.ePrevio = anguloEPrevio;
    return p;
}

Passo anguloPressao()
{
    Passo p;
    p.janela = "frmAngPressao";
    p.nomes = {"formato alfa", "alfa"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        return ofertaAngulo(dialogs::pressureAngleLimits(gModulo, gDadosJogo.gTipoTrem),
                            dialogs::kPressureAngleSuggestionDegrees, v);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        dialogs::sOkAngPressao(anguloDigitado(formato, v[1]), formato);
    };
    p.previo = [] {
        // The stepped variator's box offers a previous angle for its three groups only.
        int variador = 0;
        if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 5) {
            variador = gDadosJogo.gVariadorAngPressao;
            if (variador < 1 || variador > 3)
                return Previos{std::nullopt};
        }
        const dialogs::AngleSlots s = dialogs::pressureAngleSlots(variador);
        return Previos{dialogs::previousAngleText(s.value, s.format)};
    };
    p.ePrevio = anguloEPrevio;
    return p;
}

// The profile shifts: the range check of each field is fLimitesX(i); OK keeps
// the limits of the last field in focus (with x1 for x2 of a pair) and the
// last suggestion asked.
Passo deslocamento()
{
    Passo p;
    p.janela = "frmX";
    p.nomes = {"x1", "x2"};
    p.quantos = [] { return dialogs::fXDoisValores() ? 2 : 1; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::LimitesX l = dialogs::fLimitesX(i);
        Oferta o = mostrada(l.calculo.inferior, l.calculo.superior, l.calculo.mascara, 3);
        o.sugestao = num::parseNumber(dialogs::fSugestaoX(i, i == 0 ? std::string() : num::formatMask(v[0], "0.000")).texto);
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        const int n = static_cast<int>(v.size());
        std::optional<dialogs::SugestaoX> sug;
        for (int i = 0; i < n; ++i)
            if (s[static_cast<std::size_t>(i)])
                sug = dialogs::fSugestaoX(i, num::formatMask(v[0], "0.000"));
        const std::optional<double> x1 = n == 2 ? std::optional<double>(v[0]) : std::nullopt;
        const dialogs::LimitesX foco = dialogs::fLimitesX(n - 1, x1);
        dialogs::sOkX(sug ? &*sug : nullptr, &foco, v[0], n > 1 ? v[1] : 0.0);
        gravaSlots(dialogs::okTableX());
    };
    return p;
}

Passo espessura()
{
    return umValor(
        "frmEspessura", "sn",
        []() -> std::optional<Oferta> {
            const dialogs::CaixaEspessura c = dialogs::provisional([] { return dialogs::caixaEspessura(); });
            Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
            o.inferior = std::max(o.inferior, 0.001);  // a thickness must be positive
            o.sugestao = comoMostrado(dialogs::sugestaoEspessura(gGeo.gDesloc1, c.limites), "##0.000");
            return o;
        },
        [](double v) {
            gEstado.gCaixaAtual = 1;
            const dialogs::CaixaEspessura c = dialogs::provisional([] { return dialogs::caixaEspessura(); });
            if (c.rodaAtual >= 0)
                gEstado.gRodaAtual = c.rodaAtual;
            const dialogs::OkRow* row = dialogs::okEspessura();
            if (!row)
                return;
            const float sn = static_cast<float>(v);
            dialogs::sOkEspessura(sn);
            dialogs::sGravaSlotsOk(*row, slotText(sn), {});
        });
}

// The tip thickness of wheel 1 outside the analysis: 0 up to the pointed tip.
Passo espessuraCabeca()
{
    return umValor(
        "frmEspCab", "Snca",
        []() -> std::optional<Oferta> {
            const auto superior = analysis::fSuperiorEspCab(analysis::fLimiteEspCab(0));
            if (!superior)
                return std::nullopt;
            return mostrada("0.000", dialogs::showLimits(0, *superior, "##0.000").upper, 3);
        },
        [](double v) {
            const float s = static_cast<float>(v);
            analysis::sOkEspCab(s, 0);
            dialogs::sGravaSlotsOk(*analysis::okEspCab(), slotText(s), {});
        });
}

Passo diametroCabeca()
{
    return umValor(
        "frmDiamCab", "da",
        []() -> std::optional<Oferta> {
            const dialogs::CaixaDiamCab c = dialogs::provisional([] { return dialogs::caixaDiamCab(); });
            Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
            if (c.temSugestao)
                o.sugestao = comoMostrado(c.sugestao, "####0.000");
            o.alterar = c.alterar;
            return o;
        },
        [](double v) {
            const int caso = dialogs::casoDiamCab();
            const float d = static_cast<float>(v);
            const dialogs::OkRow* row = dialogs::okDiamCab();
            dialogs::caixaDiamCab();
            dialogs::guardaDiamCab(caso, d);
            const std::string slot1 = slotText(caso == 1 ? gGeo.gDiamCabeca1 : d);
            const std::string slot2 = caso == 5 ? slotText(gGeo.gAngCabeca1) : std::string();
            if (row)
                dialogs::sGravaSlotsOk(*row, slot1, slot2);
        });
}

Passo anguloChanfro()
{
    Passo p;
    p.janela = "frmAngChanfro";
    p.nomes = {"formato chanfro", "ângulo do chanfro"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        double raiz = 0;
        if (gModulo == "Diametros")
            raiz = dialogs::chamferAngleRoot([](double x) { return fAngChanfro(x); });
        const dialogs::TableAngle mesa =
            dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
        const dialogs::ChamferSetup s = dialogs::chamferSetup(gModulo, gGeo.gAnguloPressao, gGeo.gRaioBase1,
                                                              gDadosDes.gDiamCabDesenho, raiz, mesa);
        Oferta o = ofertaAngulo(s.limits, s.suggestionDegrees, v);
        o.alterar = s.alterar;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        const dialogs::TableAngle mesa =
            dialogs::tableAngleSuggestion(gGeo.gLargura1, gGeo.gLargura2, gGeo.gAnguloHelice1, gGeo.gAnguloHelice2);
        dialogs::sOkAngChanfro(anguloDigitado(formato, v[1]), formato, mesa.usefulWidth);
    };
    return p;
}

// frmDiamPe: the root diameter named nome within its box's limits, with the
// suggestion sugestao gives (none where it is empty).
Passo diametroPe(std::string nome, std::function<double()> sugestao)
{
    return umValor(
        "frmDiamPe", std::move(nome),
        [sugestao = std::move(sugestao)]() -> std::optional<Oferta> {
            const dialogs::CaixaDiamPe c = dialogs::provisional([] { return dialogs::caixaDiamPe(); });
            Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
            if (sugestao)
                o.sugestao = sugestao();
            o.alterar = c.alterar;
            return o;
        },
        [](double v) {
            const float d = static_cast<float>(v);
            dialogs::sOkDiamPe(d);
            dialogs::sGravaSlotsOk(*dialogs::okDiamPe(), slotText(d), {});
        });
}

// The usable root diameter (the Diametros variant offers no suggestion).
Passo diametroPe() { return diametroPe("dNf", {}); }

// frmRCrista: the tool tip radius; its activation takes the angle, the module
// and the thickness again from their records. With protuberanciaDoRegistro
// the OK's protuberance follows record 302 (the tick hidden), else none.
Passo raioCrista(bool protuberanciaDoRegistro)
{
    Passo p;
    p.janela = "frmRCrista";
    p.nomes = {"rk0"};
    p.quantos = [] { return 1; };
    p.seleciona = [] { dialogs::sAtivaRCrista(); };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        Oferta o = mostrada(0, dialogs::fLimiteRCrista(), "#0.000", 3);
        o.sugestao = comoMostrado(dialogs::fSugestaoRCrista(o.superior), "#0.000");
        return o;
    };
    p.ok = [protuberanciaDoRegistro](const Valores& v, const std::vector<bool>&) {
        const std::string& protub = gDadosProjeto[302];
        dialogs::sOkRCrista(v[0], protuberanciaDoRegistro && (protub == "True" || protub == "-1"));
    };
    // OK keeps the larger of the radius typed and 1E-05: a record up to
    // 1E-05 is the 0 typed (the box takes three decimals).
    p.digitadoDoRegistro = [](int, double guardado) { return guardado >= 0 && guardado <= 1e-5 ? 0.0 : guardado; };
    return p;
}

// frmZ0: the starts of the hob (1 to 5, whole) and the hand of its helix.
Passo entradasHob()
{
    Passo p;
    p.janela = "frmZ0";
    p.nomes = {"z0", "mão do hob"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 1)
            return escolha(0, 1);
        return mostrada("1", "5", 0);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { machining::sOkZ0(v[0], static_cast<int>(v[1])); };
    return p;
}

Passo folgaRaiz()
{
    Passo p;
    p.janela = "frmFolgaRaiz";
    p.nomes = {"folga"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::Limites l = dialogs::limitesFolgaRaiz();
        Oferta o = mostrada(l.texto0, l.texto1, 2);
        o.alterar = dialogs::kAlterarFolgaRaiz;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkFolgaRaiz(static_cast<float>(v[0])); };
    return p;
}

Passo comprimentoChanfro()
{
    return umValor(
        "frmCompChanf", "comprimento do chanfro",
        []() -> std::optional<Oferta> {
            const dialogs::CompChanfro c = dialogs::compChanfro();
            if (!c.ok)
                return std::nullopt;
            Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
            o.sugestao = comoMostrado(c.sugestao, "#0.0");
            o.alterar = c.alterar;
            return o;
        },
        [](double v) {
            const float c = static_cast<float>(v);
            dialogs::sOkCompChanfro(c);
            dialogs::sGravaSlotsOk(*dialogs::okCompChanfro(), slotText(c), {});
        });
}

Passo dimensaoCristas()
{
    return umValor(
        "frmDimCristas", "Ma",
        []() -> std::optional<Oferta> {
            const analysis::Limites l = dialogs::provisional([] { return analysis::fLimitesCristas(0); });
            return mostrada(l.inferior, l.superior, "###0.000", 3);
        },
        [](double v) {
            const float m = static_cast<float>(v);
            analysis::sOkCristas(m, 0);
            dialogs::sGravaSlotsOk(*analysis::okCristas(), slotText(m), slotText(0));
        });
}

Passo dimensaoRaizes()
{
    return umValor(
        "frmDimRaizes", "Mf",
        []() -> std::optional<Oferta> {
            const auto l = dialogs::provisional([] { return analysis::fLimitesRaizes(0); });
            if (!l)
                return std::nullopt;
            return mostrada(l->inferior, l->superior, "###0.0", 1);
        },
        [](double v) {
            const float m = static_cast<float>(v);
            analysis::sOkRaizes(m, 0);
            dialogs::sGravaSlotsOk(*analysis::okRaizes(), slotText(m), {});
        });
}

// ---- the dialogs of the angle, shift, overlap, centre-distance and conjugate modules

Passo somaDeslocamentos()
{
    Passo p;
    p.janela = "frmSomaX";
    p.nomes = {"x1+x2"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesCampo l = dialogs::fLimitesSomaX();
        Oferta o = mostrada(l.inferior, l.superior, l.mascara, 3);
        o.sugestao = comoMostrado(dialogs::fSugestaoSomaX(), "###0.000");
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        std::optional<float> padrao;
        if (s[0])
            padrao = dialogs::fSugestaoSomaX();
        dialogs::sOkSomaX(padrao, v[0]);
        gravaSlots(dialogs::okTableSomaX(), slotText(gGeo.gSomaDesloc));
    };
    p.previo = [] { return Previos{dialogs::previousValue(dialogs::fSlotSomaX(), "0.000")}; };
    return p;
}

// The diameter on the flank: of the conjugate ("dce"), of an angle ("Angulos").
Passo diametroFlanco()
{
    return umValor(
        "frmDiametro", "d",
        []() -> std::optional<Oferta> {
            const dialogs::CaixaDiametro c = dialogs::provisional([] { return dialogs::caixaDiametro(); });
            if (!c.ok)
                return std::nullopt;
            Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
            if (c.sugestao)
                o.sugestao = comoMostrado(*c.sugestao, "##0.000");
            o.alterar = c.alterar;
            return o;
        },
        [](double v) {
            const dialogs::CaixaDiametro c = dialogs::provisional([] { return dialogs::caixaDiametro(); });
            const dialogs::OkRow* row = dialogs::okDiametro();
            const float d = static_cast<float>(v);
            dialogs::sOkDiametro(d, c);
            if (row)
                dialogs::sGravaSlotsOk(*row, slotText(d), {});
        });
}

Passo evoluta()
{
    return umValor(
        "frmEvoluta", "ev",
        []() -> std::optional<Oferta> {
            Oferta o = mostrada(0, 5, "0.000", 7);
            o.sugestao = comoMostrado(dialogs::kSugestaoEvoluta, "0.0000000");
            return o;
        },
        [](double v) {
            const float e = static_cast<float>(v);
            dialogs::sOkEvoluta(e);
            if (const dialogs::OkRow* row = dialogs::okEvoluta())
                dialogs::sGravaSlotsOk(*row, slotText(e), {});
        });
}

// The flank angle of the hob's reference profile: format, angle.
Passo anguloFlancoCaracol()
{
    Passo p;
    p.janela = "frmAngFlancoCar";
    p.nomes = {"formato alfa0", "alfa0"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 2);
        return ofertaAngulo(dialogs::flankAngleLimits(), gGeo.gAnguloPressao * 180.0 / 3.141592654, v);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        dialogs::sOkAngFlanco(anguloDigitado(formato, v[1]), formato);
    };
    return p;
}

// The thickness deviation Asne: the series chosen in the list (11 none: the
// value typed), the diameter range (where the module offers ranges; 11 none)
// and Asne, whose suggestion is the allowance of the series chosen.
Passo afastamento()
{
    Passo p;
    p.janela = "frmAfastamento";
    p.nomes = {"série", "faixa", "Asne"};
    p.quantos = [] { return 3; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return escolha(0, 11);
        if (i == 1) {
            // The range as the window lets it be chosen: none without the
            // assistant (no series), else one of the ranges the assistant
            // leaves enabled, the first of them (its own choice) suggested.
            if (!dialogs::afastamentoPorFaixa() || v[0] >= 11)
                return escolha(11, 11);
            const auto h = dialogs::faixasHabilitadas();
            const auto primeira = std::find(h.begin(), h.end(), true);
            if (primeira == h.end())
                return escolha(11, 11);  // none enabled: none selected
            const auto ultima = std::find(primeira, h.end(), false);
            Oferta o = escolha(static_cast<int>(primeira - h.begin()), static_cast<int>(ultima - h.begin()) - 1);
            o.sugestao = o.inferior;
            return o;
        }
        const dialogs::CaixaAfastamento c = dialogs::provisional([] { return dialogs::caixaAfastamento(); });
        Oferta o = mostrada(c.limites.texto0, c.limites.texto1, 3);
        if (v[0] < 11) {
            const int faixa = v[1] < 11 ? static_cast<int>(v[1]) : -1;
            const float a = dialogs::provisional([&] {
                return dialogs::afastamentoConsulta(static_cast<int16_t>(v[0]), dialogs::classeConsulta(c, faixa));
            });
            o.sugestao = comoMostrado(a / 1000, "#0.000");
        }
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const dialogs::CaixaAfastamento c = dialogs::provisional([] { return dialogs::caixaAfastamento(); });
        const float asne = static_cast<float>(v[2]);
        const std::string indice = v[0] < 11 ? kSeriesAfastamento[static_cast<int>(v[0])] : "";
        const int faixa = dialogs::afastamentoPorFaixa() && v[1] < 11 ? static_cast<int>(v[1]) : -1;
        dialogs::sOkAfastamento(asne, indice, faixa, c);
        if (const dialogs::OkRow* row = dialogs::okAfastamento())
            dialogs::sGravaSlotsOk(*row, slotText(asne), {});
    };
    p.previo = [] { return Previos{dialogs::previousValue(4, "#0.000")}; };
    return p;
}

// The meshing property: the proposal (1 to 11) of a row of the table, as its
// record keeps it (the fifth has the focus).
Passo propriedade()
{
    Passo p = umValor(
        "frmPropriedade", "propriedade",
        []() -> std::optional<Oferta> {
            Oferta o = escolha(1, 11);
            o.sugestao = 5;
            return o;
        },
        [](double v) {
            const TabelaDesloc t = sTabelaDesloc(gGeo.gNumDentesVirtual1, gGeo.gNumDentesVirtual2);
            const int i = static_cast<int>(v) - 1;
            const LinhaDesloc& l = t.linhas[static_cast<std::size_t>(i)];
            dialogs::sOkPropriedade({static_cast<double>(i + 1), num::parseNumber(l.textoSoma), num::parseNumber(l.textoX1),
                                     num::parseNumber(l.textoX2), num::parseNumber(l.textoDistancia)});
        });
    p.previo = [] {
        const int slot = dialogs::fSlotPropriedade();
        return slot >= 0 ? Previos{dialogs::previousValue(slot, "#0")} : Previos{};
    };
    return p;
}

// The maximum thickness of wheel roda as the thickness box offers it: the
// limits shown (wheel 2's within the band wheel 1's value sn1 leaves it;
// 0 for wheel 1) and
// the thickness of series serie suggested.
Oferta ofertaEspessura(int roda, bool par, double sn1, int16_t serie)
{
    const float campo0 = static_cast<float>(sn1);
    const auto l = dialogs::provisional([&] { return dialogs::limitesEspessuras(roda, par, campo0); });
    Oferta o = mostrada(l.limites.texto0, l.limites.texto1, 3);
    if (par)
        o.alterar = l.alterar;
    const double d = roda == 0 ? dialogs::diametroRefRoda(0) : dialogs::diametroAfastSugestao2();
    const auto e = dialogs::provisional([&] { return dialogs::espessuraSerie(roda, serie, d); });
    o.sugestao = comoMostrado(e.espessura, "##0.000");
    return o;
}

// The thickness box's OK (the last field in focus) with both thicknesses and,
// for each wheel, the series selected in its list (-1 none) with the allowance
// the list's click leaves at the wheel's reference diameter.
void sOkEspessurasSeries(double sn1, double sn2, bool par, std::array<int16_t, 2> series)
{
    gEstado.gCaixaAtual = 2;
    gEstado.gRodaAtual = 1;
    dialogs::OkEspessuras ok;
    ok.sn1 = static_cast<float>(sn1);
    ok.sn2 = static_cast<float>(sn2);
    ok.par = par;
    for (int roda = 0; roda < 2; ++roda) {
        const int16_t serie = series[static_cast<std::size_t>(roda)];
        if (serie < 0)
            continue;
        const float a = dialogs::provisional([&] {
                            return dialogs::espessuraSerie(roda, serie, dialogs::diametroRefRoda(roda));
                        }).afastamento;
        (roda == 0 ? ok.serie1 : ok.serie2) = serie;
        (roda == 0 ? ok.afastamento1 : ok.afastamento2) = a;
    }
    dialogs::sOkEspessuras(ok);
}

// The maximum thicknesses of both wheels in the layout with the deviation
// lists: for each wheel the series clicked in its list (11 none) and the
// thickness; the suggestion takes the series of the list (the module's
// default when none was clicked).
Passo espessurasDesvio()
{
    Passo p;
    p.janela = "frmEspessuras";
    p.nomes = {"série 1", "sn1", "série 2", "sn2"};
    p.seleciona = [] { gEstado.gEspessurasLayout = 0; };
    p.quantos = [] { return 4; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0 || i == 2)
            return escolha(0, 11);
        const double clicada = v[static_cast<std::size_t>(i - 1)];
        const int16_t serie = clicada < 11 ? static_cast<int16_t>(clicada) : fSeriePadraoModulo();
        const int roda = i / 2;
        return ofertaEspessura(roda, false, roda == 0 ? 0.0 : v[1], serie);
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        std::array<int16_t, 2> series{-1, -1};
        for (std::size_t roda = 0; roda < 2; ++roda) {
            const double clicada = v[2 * roda];
            if (clicada < 11)
                series[roda] = static_cast<int16_t>(clicada);
            else if (s[2 * roda + 1])
                series[roda] = fSeriePadraoModulo();  // the suggestion selects the default in the list
        }
        sOkEspessurasSeries(v[1], v[3], false, series);
    };
    return p;
}

// frmEspessuras in the pair layout of the gear trains (the router sets it):
// wheel 1, then wheel 2 within the band the first leaves it. The suggestion
// takes the module's default series, which OK keeps with its allowance.
Passo espessurasPar()
{
    Passo p;
    p.janela = "frmEspessuras";
    p.nomes = {"sn1", "sn2"};
    p.seleciona = [] { gEstado.gEspessurasLayout = -1; };
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        return ofertaEspessura(i, true, i == 0 ? 0.0 : v[0], fSeriePadraoModulo());
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        // The suggestion selects the default series in the wheel's list.
        std::array<int16_t, 2> series{-1, -1};
        for (std::size_t roda = 0; roda < 2; ++roda)
            if (s[roda])
                series[roda] = fSeriePadraoModulo();
        sOkEspessurasSeries(v[0], v[1], true, series);
    };
    return p;
}

// The chamfer-start diameters of both wheels (the chamfer angles computed).
Passo diametrosUteisCabeca()
{
    Passo p;
    p.janela = "frmDiamUtilCab";
    p.nomes = {"dNa1", "dNa2"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const auto l = dialogs::provisional([i] { return dialogs::limitesDiamUtilCab(i); });
        Oferta o = mostrada(l.limites.texto0, l.limites.texto1, 3);
        const float r2 = i == 1 ? l.r2 : dialogs::raioRefMovida();
        const auto s = dialogs::provisional(
            [&] { return dialogs::sugestaoDiamUtilCab(i, r2, l.limites.texto0, l.limites.texto1); });
        if (s.ok)
            o.sugestao = comoMostrado(s.valor, "###0.000");
        if (!l.ok)
            o.aviso = dialogs::kMsgGeometriaImpossivel;  // the window's message on the field's focus
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        gEstado.gRodaAtual = 1;  // the last field in focus
        const float r2 = dialogs::provisional([] { return dialogs::limitesDiamUtilCab(1); }).r2;
        const float semAngulo = static_cast<float>(num::parseNumber(""));
        dialogs::guardaDiamUtilCab(static_cast<float>(v[0]), static_cast<float>(v[1]), semAngulo, semAngulo, r2);
        dialogs::concluiDiamUtilCab();
    };
    return p;
}

// The contact width; in "ccc" within the limits of the width's pre-design,
// which suggests it (as the window takes it on activation).
Passo extensaoContato()
{
    const auto preProjeto = [] {
        return gModulo == "ccc" ? dialogs::fPreProjetoLargura() : dialogs::PreProjetoLargura{};
    };
    Passo p = umValor(
        "frmLargCont", "b",
        [preProjeto]() -> std::optional<Oferta> {
            const dialogs::PreProjetoLargura pre = preProjeto();
            const dialogs::LimitesLargCont l = dialogs::fLimitesLargCont(pre);
            Oferta o = mostrada(l.inferior, l.superior, "###0.000", 3);
            if (const auto s = dialogs::fSugestaoLargCont(pre, ""))
                o.sugestao = num::parseNumber(s->texto);
            return o;
        },
        [preProjeto](double v) {
            dialogs::sOkLargCont(static_cast<float>(v), dialogs::fUsoLargCont(), preProjeto());
        });
    p.previo = [] { return Previos{dialogs::previousValue(dialogs::fSlotLargCont(), "###0.000")}; };
    return p;
}

// frmLargura: the face width of each wheel as the module's variant asks it
// (two fields in "ccc" and "Tempo"); "&Assistente" where the variant shows it
// (the contact width, in "ccc"); in transversal shaving the cutter's width
// from 3 mm above the workpiece's, as its field shows. The keys type six
// characters into each field: a value of four whole digits one decimal.
Passo largura()
{
    Passo p;
    p.janela = "frmLargura";
    p.nomes = {"b1", "b2"};
    p.quantos = [] { return dialogs::fVarianteLargura().doisCampos ? 2 : 1; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::ShownLimits l = dialogs::fLimitesLargura();
        if (i == 1 && gModulo == "Tempo" && gDadosTempo.gDirecaoMesa == 2) {
            const dialogs::ShownLimits l2 = dialogs::fLimitesLarguraDoShaving(v[0], true);
            Oferta o = mostrada(l2.lower, l2.upper, 3);
            o.caracteres = dialogs::kCaracteresLargura;
            return o;
        }
        Oferta o = mostrada(l.lower, l.upper, 3);
        o.caracteres = dialogs::kCaracteresLargura;
        if (dialogs::fVarianteLargura().assistente)
            o.sugestao = comoMostrado(gGeo.gLarguraDentado, "###0.000");
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const bool dois = v.size() > 1;
        dialogs::sOkLargura(v[0], dois ? v[1] : 0.0, dois);
    };
    return p;
}

// The span of a member of "dce"; OK refuses a span that no whole number of
// teeth spans.
Passo dimensaoW()
{
    Passo p;
    p.janela = "frmWk";
    p.nomes = {"W"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::FaixaWk f = dialogs::provisional([] { return dialogs::fFaixaWk(); });
        return mostrada(f.inferior, f.superior, "##0.000", 3);
    };
    p.recusa = [](const Valores& v) -> std::optional<std::string> {
        if (dialogs::provisional([&] { return dialogs::sArmazenaWk(static_cast<float>(v[0])); }))
            return std::nullopt;
        return std::string(dialogs::kMsgSemKInteiro);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const float W = static_cast<float>(v[0]);
        const dialogs::OkRow* row = dialogs::okWk();
        dialogs::sArmazenaWk(W);
        const int16_t k = dialogs::fWkRoda() ? gGeo.gZ1AGM : gGeo.gZ2AGM;
        if (row)
            dialogs::sGravaSlotsOk(*row, slotText(W), std::to_string(k));
    };
    return p;
}

// M and DM of a member of "dce" (both positive); OK refuses a pair that
// gives no thickness of the range the limits come from. Each field's limits
// span every ball of its range, so M and a ball drawn apart mostly give a
// tooth outside it (some one case in fifty met twenty refusals in a row): the
// walk takes M as drawn and the ball as the one the member was measured with,
// the ball of the box that gives the thickness in the middle of the range
// (the nearest end of the ball's limits where none gives it).
Passo dimensaoM()
{
    Passo p;
    p.janela = "frmDimM";
    p.nomes = {"M", "DM"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::CaixaDimM c = dialogs::provisional([] { return dialogs::caixaDimM(); });
        Oferta o = i == 0 ? mostrada(c.mInferior, c.mSuperior, "###0.000", 3)
                          : mostrada(c.dmInferior, c.dmSuperior, "###0.000", 3);
        o.inferior = std::max(o.inferior, 0.001);
        if (i == 1 && o.inferior <= o.superior) {
            const float M = static_cast<float>(v[0]);
            const double meio = (c.snMin + c.snMax) / 2;
            // The thickness less the middle one: it falls as the ball grows
            // over the same M; bisected over the ball's limits.
            const auto desvio = [&](double dm) {
                return dialogs::provisional(
                           [&] { return dialogs::espessuraDeDimM(c, M, static_cast<float>(dm)); }) - meio;
            };
            double a = o.inferior, b = o.superior;
            const double fa = desvio(a), fb = desvio(b);
            if (std::isfinite(fa) && std::isfinite(fb) && (fa > 0) != (fb > 0)) {
                for (int k = 0; k < 60; ++k) {
                    const double m = (a + b) / 2;
                    const double fm = desvio(m);
                    if (!std::isfinite(fm))
                        break;
                    ((fm > 0) == (fa > 0) ? a : b) = m;
                }
                o.medida = (a + b) / 2;
            } else if (std::isfinite(fa) && std::isfinite(fb)) {
                o.medida = std::fabs(fa) < std::fabs(fb) ? o.inferior : o.superior;
            }
        }
        return o;
    };
    p.recusa = [](const Valores& v) {
        return dialogs::provisional([&] {
            return dialogs::recusaDimM(dialogs::caixaDimM(), static_cast<float>(v[0]), static_cast<float>(v[1]));
        });
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const dialogs::OkRow* row = dialogs::okDimM();
        const float M = static_cast<float>(v[0]);
        const float DM = static_cast<float>(v[1]);
        dialogs::sGuardaMembroDimM(dialogs::caixaDimM(), M, DM);
        if (row)
            dialogs::sGravaSlotsOk(*row, slotText(M), slotText(DM));
    };
    return p;
}

// frmFuncaoAng in "DeslPerfil": the transmission type (0 slower, 1 faster).
Passo tipoTransmissao()
{
    Passo p;
    p.janela = "frmFuncaoAng";
    p.nomes = {"tipo"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> { return escolha(0, 1); };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int e = static_cast<int>(v[0]);
        modules::sOkFuncaoAng(e);
        modules::sConcluiFuncaoAng(e);
    };
    return p;
}

// frmAFuncao's lists: the quality group, the class of the centre-distance
// allowance and, where the function has it, the transmission type.
Passo configuracaoA(int funcao)
{
    Passo p;
    p.janela = "frmAFuncao";
    p.nomes = {"qualidade", "classe Aa", "tipo"};
    p.quantos = [funcao] { return modules::fTipoTransmissaoAplica(funcao) ? 3 : 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> { return i == 2 ? escolha(0, 1) : escolha(0, 3); };
    p.ok = [funcao](const Valores& v, const std::vector<bool>&) {
        modules::EscolhaA e;
        e.funcao = funcao;
        e.qualidade = static_cast<int>(v[0]);
        e.posicaoAa = static_cast<int>(v[1]);
        e.tipo = v.size() > 2 ? static_cast<int>(v[2]) : 0;
        modules::sOkAFuncao(e);
    };
    return p;
}

Passo comSeletor(Passo p, std::function<void()> seleciona)
{
    p.seleciona = std::move(seleciona);
    return p;
}

// The dialog of each router step of "Diametros" (sNavegaD).
Passo passoDiametros(int passo)
{
    switch (passo) {
    case 1: return numeroDentes();
    case 2: return moduloNormal();
    case 3: return distanciaCentros();
    case 4: return anguloHelice();
    case 5: return anguloPressao();
    case 6: return deslocamento();
    case 7: return espessura();
    case 8:
    case 15: return espessuraCabeca();
    case 9: return diametroCabeca();
    case 10: return anguloChanfro();
    case 11: return diametroPe();
    case 12: return folgaRaiz();
    case 13: return comprimentoChanfro();
    case 14: return dimensaoCristas();
    case 16: return dimensaoRaizes();
    default: return {};
    }
}

} // namespace

std::vector<Roteiro> roteirosDiametros()
{
    // The router steps of each option's data box, in its order (the step
    // table of the data box, DataBoxes.cpp).
    static const std::vector<std::vector<int>> kPassos = {
        {1, 2, 4},                      // 0
        {1, 2, 4, 5},                   // 1
        {1, 2, 4, 5, 6},                // 2
        {1, 2, 4, 5, 7, 8},             // 3
        {1, 2, 4, 5, 6},                // 4
        {1, 2, 4, 5},                   // 5
        {1, 2, 4, 5, 6},                // 6
        {1, 3},                         // 7
        {1, 2, 4, 5, 6, 9, 10, 13},     // 8
        {1, 2, 4, 5, 6, 9},             // 9
        {1, 2, 4, 5, 6, 11, 9},         // 10
        {3, 9, 12},                     // 11
        {1, 14, 15},                    // 12
        {1, 16},                        // 13
    };
    std::vector<Roteiro> r;
    for (int op = 0; op < static_cast<int>(kPassos.size()); ++op) {
        Roteiro t;
        t.modulo = "Diametros";
        t.opcao = op;
        t.extensao = "dia";
        t.inicia = [op] {
            gModulo = "Diametros";
            modules::sSelecionaDiametro(op);
            modules::sOkDFuncao(op);
        };
        for (int passo : kPassos[static_cast<std::size_t>(op)])
            t.passos.push_back(passoDiametros(passo));
        r.push_back(std::move(t));
    }
    return r;
}

// ---- "Angulos" ------------------------------------------------------------------

namespace {

// The dialog of each router step of "Angulos" (sNavegaAng); step 1, the
// calculation option, is part of the start.
Passo passoAngulos(int passo)
{
    switch (passo) {
    case 2: return numeroDentes();
    case 3: return anguloPressao();
    case 4: return moduloNormal();
    case 5: return anguloHelice();
    case 6: return deslocamento();
    case 7: return somaDeslocamentos();
    case 8: return distanciaCentros();
    case 9: return diametroFlanco();
    case 10: return evoluta();
    case 11: return anguloFlancoCaracol();
    default: return {};
    }
}

} // namespace

std::vector<Roteiro> roteirosAngulos()
{
    // Option, sub-option of frmFuncaoAng (-1: the option has none) and the
    // router steps of its data box after that window, in the box's order.
    struct Caso {
        int opcao, sub;
        std::vector<int> passos;
        const char* variante;
    };
    static const std::vector<Caso> kCasos = {
        {0, 0, {5, 3}, "ângulo de pressão"},
        {0, 1, {10}, "evoluta"},
        {1, 0, {2, 4, 5, 3, 6}, "x1 e x2"},
        {1, 1, {2, 4, 5, 3, 7}, "x1 + x2"},
        {1, 2, {2, 4, 5, 3, 8}, "distância entre centros"},
        {2, -1, {2, 4, 5, 3, 6, 9}, ""},
        {3, 0, {5, 3}, "diâmetro de base correto"},
        {3, 1, {2, 4, 5, 9}, "diâmetro de base aproximado"},
        {4, -1, {2, 4, 5, 6}, ""},
        {5, -1, {2, 4, 5, 3, 6, 9}, ""},
        {6, -1, {2, 4, 5, 3, 9}, ""},
        {7, -1, {2, 4, 5, 9}, ""},
        {8, -1, {5, 3, 11}, ""},
    };
    std::vector<Roteiro> r;
    for (const Caso& c : kCasos) {
        Roteiro t;
        t.modulo = "Angulos";
        t.opcao = c.opcao;
        t.variante = c.variante;
        t.extensao = "ang";
        t.inicia = [op = c.opcao, sub = c.sub] {
            gModulo = "Angulos";
            modules::sMostraPassosAngulos(op);
            modules::sOkAngFuncao(op);
            if (sub < 0)
                return;
            if (sub != modules::fLayoutFuncaoAng().escolha)
                modules::sSelecionaFuncaoAng(sub);
            modules::sOkFuncaoAng(sub);
            modules::sConcluiFuncaoAng(sub);
        };
        for (int passo : c.passos)
            t.passos.push_back(passoAngulos(passo));
        r.push_back(std::move(t));
    }
    return r;
}

// ---- "DeslPerfil" ----------------------------------------------------------------

namespace {

Passo passoDeslPerfil(int passo)
{
    switch (passo) {
    case 1: return tipoTransmissao();
    case 2: return numeroDentes();
    case 3: return anguloPressao();
    case 4: return moduloNormal();
    case 5: return anguloHelice();
    case 6: return afastamento();
    case 7: return distanciaCentros();
    case 8: return propriedade();
    case 9: return espessura();
    case 10: return deslocamento();
    case 11: return espessurasDesvio();
    case 12: return somaDeslocamentos();
    default: return {};
    }
}

} // namespace

std::vector<Roteiro> roteirosDeslPerfil()
{
    // The router steps of each option's data box, in its order.
    static const std::vector<std::vector<int>> kPassos = {
        {4, 3, 9},              // 0
        {2, 4, 5, 3, 10, 7},    // 1
        {2, 4, 5, 3, 11, 7},    // 2
        {1, 2, 4, 5, 3, 12},    // 3
        {1, 2, 4, 5, 3, 7},     // 4
        {1, 2, 4, 5, 3, 8},     // 5
        {4, 3, 9, 6},           // 6
    };
    std::vector<Roteiro> r;
    for (int op = 0; op < static_cast<int>(kPassos.size()); ++op) {
        Roteiro t;
        t.modulo = "DeslPerfil";
        t.opcao = op;
        t.extensao = "dpf";
        t.inicia = [op] {
            gModulo = "DeslPerfil";
            modules::sLayoutInicialDesloc();
            if (op != modules::fOpcaoDesloc())
                modules::sSelecionaDesloc(op);
            modules::sOkDeslocFuncao(op);
        };
        for (int passo : kPassos[static_cast<std::size_t>(op)])
            t.passos.push_back(passoDeslPerfil(passo));
        r.push_back(std::move(t));
    }
    return r;
}

// ---- "Recobrim" ------------------------------------------------------------------

std::vector<Roteiro> roteirosRecobrim()
{
    Roteiro t;
    t.modulo = "Recobrim";
    t.opcao = 0;
    t.extensao = "grb";
    t.inicia = [] { gModulo = "Recobrim"; };
    t.passos = {numeroDentes(),  moduloNormal(),         anguloHelice(),    anguloPressao(),
                deslocamento(),  diametrosUteisCabeca(), extensaoContato()};
    return {t};
}

// ---- "DistCen" -------------------------------------------------------------------

std::vector<Roteiro> roteirosDistCen()
{
    std::vector<Roteiro> r;
    for (int funcao = 0; funcao <= 3; ++funcao) {
        Roteiro t;
        t.modulo = "DistCen";
        t.opcao = funcao;
        t.extensao = "dec";
        t.inicia = [] { gModulo = "DistCen"; };
        t.passos = {configuracaoA(funcao), numeroDentes(), anguloPressao(), moduloNormal(), anguloHelice()};
        switch (funcao) {
        case 0: t.passos.push_back(deslocamento()); break;
        case 1: t.passos.push_back(somaDeslocamentos()); break;
        case 2: t.passos.push_back(espessurasDesvio()); break;
        default: t.passos.push_back(propriedade()); break;
        }
        r.push_back(std::move(t));
    }
    return r;
}

// ---- "dce" -----------------------------------------------------------------------

namespace {

// The quantity given for a member (0 thickness, 1 span, 2 over balls), with
// the member (1 the wheel, 2 the shaving cutter) set as the router does.
Passo medidaMembro(int funcao, uint8_t membro)
{
    Passo p = funcao == 0 ? espessura() : funcao == 1 ? dimensaoW() : dimensaoM();
    return comSeletor(std::move(p), [membro] { gEstado.gEtapaShaving = membro; });
}

} // namespace

std::vector<Roteiro> roteirosDCE()
{
    static const char* const kQuantidade[] = {"Sn", "W", "M"};
    std::vector<Roteiro> r;
    for (int op = 0; op <= 1; ++op)
        for (int roda = 0; roda <= 2; ++roda)
            for (int shaving = 0; shaving <= 2; ++shaving) {
                Roteiro t;
                t.modulo = "dce";
                t.opcao = op;
                t.variante = std::string("roda ") + kQuantidade[roda] + ", shaving " + kQuantidade[shaving];
                t.extensao = "dcg";
                t.inicia = [op, roda, shaving] {
                    gModulo = "dce";
                    modules::sOkDCfuncao({op, roda, shaving});
                };
                t.passos = {numeroDentes(),
                            anguloPressao(),
                            moduloNormal(),
                            comSeletor(anguloHelice(), [] { gEstado.gEditaMembro2 = 0; }),
                            comSeletor(anguloHelice(), [] { gEstado.gEditaMembro2 = -1; }),
                            medidaMembro(roda, 1),
                            medidaMembro(shaving, 2),
                            diametroFlanco()};
                r.push_back(std::move(t));
            }
    return r;
}


// ---- the dialogs other script files share ---------------------------------------

namespace comuns {
Passo numeroDentes() { return roteiros::numeroDentes(); }
Passo moduloNormal() { return roteiros::moduloNormal(); }
Passo distanciaCentros() { return roteiros::distanciaCentros(); }
Passo anguloHelice() { return roteiros::anguloHelice(); }
Passo anguloPressao() { return roteiros::anguloPressao(); }
Passo deslocamento() { return roteiros::deslocamento(); }
Passo diametroCabeca() { return roteiros::diametroCabeca(); }
Passo anguloChanfro() { return roteiros::anguloChanfro(); }
Passo extensaoContato() { return roteiros::extensaoContato(); }
Passo largura() { return roteiros::largura(); }
Passo espessuraCabeca() { return roteiros::espessuraCabeca(); }
Passo dimensaoCristas() { return roteiros::dimensaoCristas(); }
Passo dimensaoRaizes() { return roteiros::dimensaoRaizes(); }
Passo diametrosUteisCabeca() { return roteiros::diametrosUteisCabeca(); }
Passo espessurasDesvio() { return roteiros::espessurasDesvio(); }
Passo espessurasPar() { return roteiros::espessurasPar(); }
Passo diametroPe(std::string nome, std::function<double()> sugestao)
{
    return roteiros::diametroPe(std::move(nome), std::move(sugestao));
}
Passo raioCrista(bool protuberanciaDoRegistro) { return roteiros::raioCrista(protuberanciaDoRegistro); }
Passo entradasHob() { return roteiros::entradasHob(); }
Passo comSeletor(Passo p, std::function<void()> seleciona) { return roteiros::comSeletor(std::move(p), std::move(seleciona)); }
Oferta escolha(int de, int ate) { return roteiros::escolha(de, ate); }
Oferta ofertaDentesCremalheira() { return roteiros::ofertaDentesCremalheira(); }
bool dentesInclinados(double escolhidos, float angulo) { return roteiros::dentesInclinados(escolhidos, angulo); }
Passo espessura() { return roteiros::espessura(); }
Passo diametroFlanco() { return roteiros::diametroFlanco(); }
Passo afastamento() { return roteiros::afastamento(); }
Passo dimensaoW() { return roteiros::dimensaoW(); }
Passo anguloFlancoCaracol() { return roteiros::anguloFlancoCaracol(); }
Passo somaDeslocamentos() { return roteiros::somaDeslocamentos(); }
Passo propriedade() { return roteiros::propriedade(); }
Oferta mostrada(const std::string& inferior, const std::string& superior, int casas)
{
    return roteiros::mostrada(inferior, superior, casas);
}
Oferta mostrada(double inferior, double superior, const char* mascara, int casas)
{
    return roteiros::mostrada(inferior, superior, mascara, casas);
}
Oferta ofertaAngulo(const dialogs::AngleLimits& l, std::optional<double> sugestao, const Valores& v)
{
    return roteiros::ofertaAngulo(l, sugestao, v);
}
std::optional<float> anguloDigitado(int formato, double graus) { return roteiros::anguloDigitado(formato, graus); }
AngulosComoOArquivo::AngulosComoOArquivo() { gAngulosComoOArquivo = true; }
AngulosComoOArquivo::~AngulosComoOArquivo() { gAngulosComoOArquivo = false; }
} // namespace comuns

} // namespace zarv::test::roteiros
