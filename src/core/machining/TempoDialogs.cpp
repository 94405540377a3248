/*
 * Supplies the texts, suggestions, limits and OK actions of the dialogs that collect data for
 * machining time, some of which also serve the change-gear module. The configuration dialog stores
 * the operation and its variants in gDadosTempo, and the later functions branch on that state and
 * on the step numbers gEtapaAvanco and gModoAvancoS. Those must be set before a dialog asks for
 * its texts, and must not change until its OK runs. An OK stores the value in the state and
 * usually in a project slot, then returns the labels to fill, a button index and the next
 * navigation step.
 */
#include "core/machining/TempoDialogs.h"

#include <algorithm>
#include <cmath>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/machining/ChangeGearState.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/UiEdits.h"

namespace zarv::machining {

namespace {

constexpr const char* kConfig = "frmTempoFuncao";
constexpr const char* kCaixa = "frmTempo";
constexpr const char* kBotoes = "cmdTempoAltera";

bool fresamento() { return gDadosTempo.gOperacaoTempo == 0; }
bool jdr() { return gModulo == "jdr"; }

std::string texto(double v, const char* mascara) { return num::formatMask(v, mascara); }
std::string simples(double v) { return num::generalText(v); }

void grupo(workflow::UiEdits& e, const char* frame, const char* option, int n, bool on)
{
    // Index -1 addresses the frame itself, while the loop goes through its n option buttons from
    // 0.
    e.enabled(kConfig, frame, -1, on);
    for (int i = 0; i < n; ++i)
        e.enabled(kConfig, option, i, on);
}

// Gathers what is common to the time dialogs: label index and text pairs for the data box, the
// button index for it, and the sNavegaTempo step that follows.
EfeitoOk tempo(std::vector<std::pair<int, std::string>> rotulos, int botao, int passo)
{
    return {kCaixa, kBotoes, std::move(rotulos), botao, dialogs::router("sNavegaTempo", passo)};
}

bool finito(double v) { return std::isfinite(v); }

} // namespace

// frmTempoFuncao ---------------------------------------------------------------

void sAtivacaoTempoFuncao()
{
    workflow::UiEdits e;
    // The three groups start disabled.
    grupo(e, "fraFormato", "optFormato", 2, false);
    grupo(e, "fraDirecao", "optDirecao", 3, false);
    grupo(e, "fraTipoFerram", "optTipoFer", 2, false);
    // The rows beyond the hobbing start state; shaping keeps them, since
    // marking its option again, already marked, lays nothing out anew.
    if (gDadosTempo.gOperacaoTempo != 1) {
        for (int b = 10; b <= 11; ++b)
            e.visible(kCaixa, kBotoes, b, false);
        for (int l = 12; l <= 16; ++l)
            e.visible(kCaixa, "lblCxDados", l, false);
    }
    workflow::applyEdits(e);
}

// The choice is kept as 0 for hobbing, 1 for shaping or 2 for shaving; the later functions test
// these numbers directly.
void sEscolheOperacao(int i)
{
    gDadosTempo.gOperacaoTempo = static_cast<uint8_t>(i);
    workflow::sMontaCaixaDadosTempo(i);
}

void sEscolheTipoAvanco(int i)
{
    gDadosTempo.gTipoAvanco = static_cast<uint8_t>(i);
    workflow::sMontaCaixaTempoFerram(i);
}

void sEscolheDirecao(int i)
{
    gDadosTempo.gDirecaoMesa = static_cast<uint8_t>(i);
    workflow::sMontaCaixaTempoShaving();
}

void sEscolheFormato(int i) { gDadosTempo.gFormatoPeca = static_cast<uint8_t>(i); }
void sEscolheFerramenta(int i) { gDadosTempo.gTipoFerramenta = static_cast<uint8_t>(i); }

int sOkTempoFuncao()
{
    // The box of the configuration chosen, as an opened file shows it again.
    workflow::sMontaCaixaTempoConfigurada();
    workflow::sPreencheStatusTempo();
    workflow::UiEdits e;
    e.enabled(kCaixa, kBotoes, 0, true);
    workflow::applyEdits(e);
    gDadosProjeto[138] = std::to_string(gDadosTempo.gOperacaoTempo);
    // Direction 2 matters for operation 2 alone, so a direction left from an earlier shaving
    // choice does not alter the result for hobbing or shaping.
    return gDadosTempo.gOperacaoTempo == 2 && gDadosTempo.gDirecaoMesa == 2 ? 6 : 1;
}

// frmZ0 ----------------------------------------------------------------------

std::string fTituloZ0()
{
    // The same dialog asks for the starts of the workpiece in one case, hobbing with feed type 2;
    // otherwise it asks for those of the tool. sOkZ0 stores the answer in the same field either
    // way.
    if (gModulo == "Tempo" && gDadosTempo.gOperacaoTempo == 0 && gDadosTempo.gTipoAvanco == 2)
        return "Número de entradas da peça";
    return "Número de entradas da ferramenta:";
}

EfeitoOk sOkZ0(double entradas, int direcao)
{
    auto& p = gPerfilRef;
    // A number outside 1 to 5 becomes 1, so 7 starts are stored as 1.
    p.gEntradasFerramenta = num::wholeInRange<uint8_t>(entradas, 1, 5).value_or(1);
    p.gDirecaoHob = direcao == 1 ? 1 : 0;
    gTrocaRodas.gSentidoHeliceFerr = direcao == 1 ? " à esquerda" : " à direita";
    gDadosProjeto[130] = std::to_string(p.gEntradasFerramenta);
    // In the time module the direction stays in the global state; slot 399 and the direction text
    // in the label belong to the change-gear path below.
    if (gModulo == "Tempo")
        return tempo({{3, std::to_string(p.gEntradasFerramenta)}}, 3, 5);
    gDadosProjeto[399] = std::to_string(p.gDirecaoHob);
    return {"frmJDR3", "cmdJDRAltera", {{2, std::to_string(p.gEntradasFerramenta) + gTrocaRodas.gSentidoHeliceFerr}}, 2,
            dialogs::router("sNavegaJDR3", 3)};
}

// frmAvancoD -----------------------------------------------------------------

TextosAvancoD fTextosAvancoD()
{
    // gEtapaAvanco selects the quantity: 0 feed, 1 cutting speed, 2 number of passes, anything
    // else angular feed. The other functions of this dialog use the same order, so a new step has
    // to be added to all of them.
    const bool f = fresamento();
    switch (gDadosTempo.gEtapaAvanco) {
    case 0:
        return f ? TextosAvancoD{"Avanço da ferramenta:", "mm/volta", "Ar", "1º passe", "2º passe", 26600}
                 : TextosAvancoD{"Avanço radial da ferramenta:", "mm/golpe", "Ar", "Desbaste", "Acabamento", 27400};
    case 1:
        return f ? TextosAvancoD{"Velocidade de corte:", "m/min", "Vc", "1º passe", "2º passe", 26700}
                 : TextosAvancoD{"Velocidade de corte:", "golpes/min", "Vc", "Desbaste", "Acabamento", 26700};
    case 2: return {"Número total de passes:", "Adimens", "np", "", "", 27000, false};
    default:
        return {"Avanço angular para ferramenta diâmetro 100 mm:", "mm/golpe", "Aa", "Desbaste", "Acabamento", 27500};
    }
}

SugestoesAvancoD fSugestoesAvancoD()
{
    const auto& g = gGeo;
    const double mn = g.gModuloNormal;
    SugestoesAvancoD s;
    // Suggestions are calculated for the shaping speed, the passes and the angular feeds. The
    // other steps keep the default values, as fSugestaoAvancoD has fixed texts for them.
    switch (gDadosTempo.gEtapaAvanco) {
    case 1: {
        if (fresamento())
            break;
        const double beta = g.gAnguloHelice;
        // The cutting speed falls with hardness: at 200 Brinell, 221.14 * exp(-1.7) is about 40.4.
        // The next expression turns it into strokes per minute; with no helix angle and a face
        // width of 20, that is 40400 / 22.8 / pi, about 564.
        const double v = 221.14 * std::exp(-0.0085 * gDadosTempo.gDurezaBrinell);
        const double x =
            1000 * v * std::cos(beta) / (math::kPi * mn * std::sin(beta) + 1.14 * g.gLarguraDentado) / math::kPi;
        // Adding 0.5 before floor rounds to the nearest whole number, and 2000 is the ceiling.
        // With 564 for the first pass, the second is floor(846.5) = 846. std::min returns its
        // first argument when that is NaN, so an undefined result survives to be caught by finito
        // later.
        s.s1 = std::floor(std::min(x + 0.5, 2000.0));
        s.s2 = std::min(std::floor(1.5 * s.s1 + 0.5), 2000.0);
        break;
    }
    // The step is strict: module 6 suggests 2 passes, 6.5 suggests 3.
    case 2: s.s1 = mn > 6 ? 3 : 2; break;
    case 3:
        // For module 3 the exponentials give 0.56 for roughing and 0.18 for finishing.
        s.s1 = num::roundDecimals(0.1224 * std::exp(0.5045 * mn), 2);
        s.s2 = num::roundDecimals(0.0389 * std::exp(0.5028 * mn), 2);
        break;
    default: break;
    }
    return s;
}

std::optional<dialogs::ShownLimits> fLimitesAvancoD(int campo, const SugestoesAvancoD& s)
{
    const bool f = fresamento();
    const bool primeiro = campo == 0;
    switch (gDadosTempo.gEtapaAvanco) {
    case 0:
        if (f)
            return primeiro ? dialogs::ShownLimits{"0.1", "10"} : dialogs::ShownLimits{"0", "10"};
        return primeiro ? dialogs::showLimits(0.010, 0.100, "#0.000") : dialogs::showLimits(0.005, 0.050, "#0.000");
    case 1: {
        if (f)
            return primeiro ? dialogs::ShownLimits{"10", "400"} : dialogs::ShownLimits{"0", "400"};
        const double v = primeiro ? s.s1 : s.s2;
        // Without a finite suggestion there is no range to derive, so the caller gets nothing
        // instead of limits built from NaN.
        if (!finito(v))
            return std::nullopt;
        // The range runs from a fifth to five times the suggestion, both held at 2000: 564 gives
        // 112.8 to 2000, since 2820 is over the ceiling.
        return dialogs::showLimits(std::min(v / 5, 2000.0), std::min(5 * v, 2000.0), primeiro ? "#0.000" : "###0");
    }
    case 2: return dialogs::ShownLimits{"1", "4"};
    default: return primeiro ? dialogs::showLimits(0.10, 16.00, "##0.00") : dialogs::showLimits(0.03, 30.00, "##0.00");
    }
}

std::string fTituloLimitesAvancoD(int campo)
{
    if (fresamento())
        return "Limites para cálculo";
    return campo == 0 ? "Limites para cálculo - 1º passe" : "Limites para cálculo - 2º passe";
}

std::optional<std::string> fSugestaoAvancoD(int campo, const SugestoesAvancoD& s)
{
    const bool f = fresamento();
    const bool primeiro = campo == 0;
    switch (gDadosTempo.gEtapaAvanco) {
    case 0:
        if (f)
            return primeiro ? "3.000" : "1.000";
        return primeiro ? "0.016" : "0.01";
    case 1:
        if (f)
            return primeiro ? "70" : "90";
        // Mirrors the test in fLimitesAvancoD, so suggestion and limits are absent together.
        if (!finito(primeiro ? s.s1 : s.s2))
            return std::nullopt;
        return simples(primeiro ? s.s1 : s.s2);
    case 2: return simples(s.s1);
    default: return texto(primeiro ? s.s1 : s.s2, "#0.000");
    }
}

std::optional<std::string> fPrevioAvancoD()
{
    switch (gDadosTempo.gEtapaAvanco) {
    case 0: return dialogs::previousValue(29, "#0.000");
    case 1: return dialogs::previousValue(195, "##0.000");
    case 2: {
        // The slot keeps the passes beyond the first, as sOkAvancoD wrote them, so 1 is added to
        // show the total: "2" is shown as 3. The empty test keeps a missing value from appearing
        // as 1.
        const std::string& s = gDadosProjeto[135];
        if (s.empty())
            return std::nullopt;
        return texto(num::parseNumber(s) + 1, "#0");
    }
    default: return dialogs::previousValue(28, "##0.000");
    }
}

int fSlotSegundoAvancoD()
{
    // These are the partners of the slots in fPrevioAvancoD. The angular feeds run backwards,
    // first value in 28 and second in 27, and -1 means the number of passes has no second value.
    switch (gDadosTempo.gEtapaAvanco) {
    case 0: return 30;
    case 1: return 196;
    case 2: return -1;
    default: return 27;
    }
}

EfeitoOk sOkAvancoD(double v1, double v2)
{
    auto& t = gDadosTempo;
    const bool f = fresamento();
    // Narrowed once here, so the state, the slots and the labels all start from the same float.
    const float a = static_cast<float>(v1);
    const float b = static_cast<float>(v2);
    switch (t.gEtapaAvanco) {
    case 0:
        t.gAvancoTempo1 = a;
        t.gAvancoTempo2 = b;
        gDadosProjeto[29] = dialogs::slotText(a);
        gDadosProjeto[30] = dialogs::slotText(b);
        return f ? tempo({{6, texto(a, "#0.000")}, {7, texto(b, "#0.000")}}, 6, 10)
                 : tempo({{9, texto(a, "#0.000")}, {10, texto(b, "#0.000")}}, 7, 19);
    case 1:
        t.gAvancoTempo3 = a;
        t.gAvancoTempo4 = b;
        gDadosProjeto[195] = dialogs::slotText(a);
        gDadosProjeto[196] = dialogs::slotText(b);
        return f ? tempo({{8, texto(a, "##0")}, {9, texto(b, "##0")}}, 7, 12)
                 : tempo({{13, texto(a, "##0")}, {14, texto(b, "##0")}}, 9, 12);
    // The dialog asks for the total but the state holds the extra passes: 3 entered is stored as
    // 2, and label 6 shows that 2. The second argument is not used in this step.
    case 2: {
        // OK checks the field against 1 to 4 first, so the count never goes below 0.
        t.gPassesAdicionais = num::wholeInRange<uint8_t>(v1 - 1, 0, 3).value_or(0);
        t.gAvancoPorPasse = 1;
        gDadosProjeto[135] = std::to_string(t.gPassesAdicionais);
        gDadosProjeto[134] = "1";
        return tempo({{6, texto(t.gPassesAdicionais, "#0")}, {7, texto(t.gAvancoPorPasse, "#0")}}, 5, 17);
    }
    default: {
        t.gAvanco1 = a;
        t.gAvanco2 = b;
        gDadosProjeto[28] = dialogs::slotText(a);
        gDadosProjeto[27] = dialogs::slotText(b);
        // Has to follow the two assignments above, which it reads. The labels show the feeds as
        // entered for the reference diameter, not the converted ones.
        sAvancosAngularesReais();
        return tempo({{11, texto(a, "##0.000")}, {12, texto(b, "##0.000")}}, 8, 10);
    }
    }
}

void sAvancosAngularesReais()
{
    auto& t = gDadosTempo;
    // Normal module times teeth over the cosine of the helix angle is the pitch diameter, and
    // dividing by 100 relates it to the reference of 100 mm. Module 2 with 100 teeth and no helix
    // gives 2, so an entered 0.5 becomes 1.0. std::cos takes radians, so the angle must be stored
    // in them.
    const double fator = static_cast<double>(gGeo.gModuloNormal) * gGeo.gNumDentes2 /
                         std::cos(static_cast<double>(gGeo.gAnguloHelice)) / 100;
    t.gAvancoAngDesbaste = static_cast<float>(fator * t.gAvanco1);
    t.gAvancoAngAcabamento = static_cast<float>(fator * t.gAvanco2);
}

// frmAvancoS -----------------------------------------------------------------

TextosAvancoS fTextosAvancoS()
{
    const auto& t = gDadosTempo;
    // The change-gear module is tested first because it reuses this dialog, and the time settings
    // must not influence its texts. fFaixaAvancoS keeps the same order of tests.
    if (jdr())
        return {"Avanço axial da ferramenta:", "Af", "mm/rot"};
    if (t.gModoAvancoS == -1)
        return {t.gTipoAvanco == 2 ? "Velocidade de corte de cada passe:" : "Velocidade de corte:", "Vc", "m/min"};
    if (t.gOperacaoTempo == 2)
        return {"Velocidade da mesa:", "Vm", "mm/min"};
    if (t.gTipoAvanco == 1)
        return {"Avanço da ferramenta:", "Af", "mm/volta"};
    return {"Avanço da ferramenta de cada passe:", "Af", "mm/volta"};
}

std::optional<FaixaAvancoS> fFaixaAvancoS()
{
    const auto& t = gDadosTempo;
    const bool bits = t.gTipoFerramenta != 0;
    // The axial feed of the change gears: the range of the feed options of the change-gear window.
    if (jdr())
        return FaixaAvancoS{1.41, 0.4, 4.0, "#0.000"};
    if (t.gModoAvancoS == -1)
        return bits ? FaixaAvancoS{20, 5, 100, "##0.0"} : FaixaAvancoS{70, 10, 300, "##0.0"};
    if (t.gOperacaoTempo == 2) {
        const bool disco = t.gFormatoPeca == 0;
        if (t.gDirecaoMesa == 2)
            return FaixaAvancoS{disco ? 10.0 : 8.0, 3, 20, "###0.0"};
        const double da1 = gGeo.gDiamCabeca1;
        const double k = disco ? 150000 : 120000;
        // With an outside diameter of 100 and k = 150000, 18000 / (pi * 100) gives 57.3, and the
        // limits are a tenth and ten times that, 5.73 and 573.
        const double s = num::roundDecimals(0.12 * k / (math::kPi * da1), 2);
        // The diameter is a divisor, so zero or a negative value yields no range.
        if (!(da1 > 0) || !finito(s))
            return std::nullopt;
        return FaixaAvancoS{s, s / 10, 10 * s, "###0.0"};
    }
    if (t.gTipoAvanco == 1)
        return bits ? FaixaAvancoS{0.05, 0.005, 0.5, "#0.000"} : FaixaAvancoS{0.42, 0.05, 5, "#0.000"};
    if (t.gTipoAvanco == 2)
        return bits ? FaixaAvancoS{0.3, 0.03, 3, "#0.000"} : FaixaAvancoS{2.4, 0.2, 25, "#0.000"};
    // Axial hobbing has no single-feed step.
    return std::nullopt;
}

int fSlotPrevioAvancoS()
{
    // The change-gear feed has no slot to recall, which matches sOkAvancoS returning before it
    // writes slot 31.
    if (jdr())
        return -1;
    return gDadosTempo.gModoAvancoS == -1 ? 197 : 31;
}

EfeitoOk sOkAvancoS(double v)
{
    auto& t = gDadosTempo;
    const float a = static_cast<float>(v);
    // The speed step ends here with its own field and slot, leaving the feed in gAvancoTempoS
    // untouched. Feed type 2 goes on to step 18, the others to 13.
    if (!jdr() && t.gModoAvancoS == -1) {
        t.gAvancoTempoS2 = a;
        gDadosProjeto[197] = dialogs::slotText(a);
        return tempo({{6, texto(a, "##0.0")}}, 6, t.gTipoAvanco == 2 ? 18 : 13);
    }
    t.gAvancoTempoS = a;
    if (jdr())
        return {"frmJDR3", "cmdJDRAltera", {{5, texto(a, "0.000")}}, 5, dialogs::unloadAndShow("frmResultJDR")};
    gDadosProjeto[31] = dialogs::slotText(a);
    // In shaving, the row and button that receive the table speed depend on the table direction,
    // so these indices must match the box laid out for that direction.
    if (t.gOperacaoTempo == 2) {
        switch (t.gDirecaoMesa) {
        case 0: return tempo({{10, texto(a, "#0.000")}}, 8, 13);
        case 1: return tempo({{9, texto(a, "#0.000")}}, 7, 13);
        default: return tempo({{5, texto(a, "#0.000")}}, 5, 13);
        }
    }
    return tempo({{5, texto(a, "#0.000")}}, 5, 11);
}

} // namespace zarv::machining
