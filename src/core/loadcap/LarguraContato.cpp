/*
 * Supports one input step that asks for a different width or length depending on the active
 * module. fUsoLargCont reads the module, gear train and operation from the program state, and the
 * texts, limits, suggestion and slot all follow its answer, so they agree as long as that state
 * does not change between the calls. The result of fPreProjetoLargura is handed to the limits and
 * the suggestion, which use it only in module "ccc". sPadroesLargCont derives further defaults
 * from the stored width and therefore belongs after the width has been stored.
 */
#include "core/loadcap/LarguraContato.h"

#include "core/loadcap/EntradasCCC.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/math/FatoresVida.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {


bool modulo(const char* m) { return gModulo == m; }
int trem() { return gDadosJogo.gTipoTrem; }
int variador() { return gDadosJogo.gTipoVariador; }
int operacao() { return gDadosTempo.gOperacaoTempo; }
bool umDe(int v, std::initializer_list<int> l)
{
    for (int x : l)
        if (v == x)
            return true;
    return false;
}
double decimo(double v) { return num::roundDecimals(v, 1); }
// A lower width of 0.2 mn to the tenth, never below the tenth above 0: the
// width of a module below 0.25 mm rounds to 0, which no gear has (and no
// file opens).
double decimoInferior(double v) { return std::max(decimo(v), 0.1); }
// The table direction stays stored when another operation is configured:
// only shaving with the transversal table asks for the shaving width.
bool shavingTransversal() { return operacao() == 2 && gDadosTempo.gDirecaoMesa == 2; }

using R = OkRow;
// The conditions are evaluated when called, so they see the current state. Among the rows for
// train 5, the one without a variator test comes last: placed earlier, it would also match the
// variators 0 to 4 and 6 that have their own windows. The slots 103, 104 and 344 also appear in
// fSlotLargCont and must stay in step with it.
constexpr std::array kLargCont{
    R{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 27, -1, 17, 103, -1, router("sNavegaCCC", 18)},
    R{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 18, -1, 11, 103, -1, router("sNavegaCGC", 12)},
    R{"jdr", +[] { return trem() == 2; }, "frmJDR2", "cmdJDRAltera", 16, -1, 11, 103, -1, router("sNavegaJDR2", 12)},
    R{"jdr", +[] { return trem() == 4; }, "frmJDR4", "cmdJDRAltera", 16, -1, 11, 103, -1, router("sNavegaJDR4", 12)},
    R{"jdr", +[] { return trem() == 5 && umDe(variador(), {0, 1}); }, "frmJDRVB1", "cmdJDRAltera", 19, -1, 13, 103,
      -1, router("sNavegaJDR5", 14)},
    R{"jdr", +[] { return trem() == 5 && umDe(variador(), {2, 3, 4, 6}); }, "frmJDRVB2", "cmdJDRAltera", 23, -1, 17,
      103, -1, router("sNavegaJDR5", 18)},
    R{"jdr", +[] { return trem() == 5; }, "frmJDR", "cmdJDRAltera", 27, -1, 21, 103, -1, router("sNavegaJDR5", 22)},
    R{"jdr", +[] { return fUsoLargCont() == UsoLargCont::FatorC; }, "frmJDR6", "cmdJDRAltera", 2, -1, 2, 344, -1,
      router("sNavegaJDR6", 3)},
    R{"Recobrim", nullptr, "frmRecobrim", "cmdRecobrimAltera", 9, -1, 6, 103, -1, showWindow("frmResultGeral")},
    R{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 8, -1, 6, 103, -1, router("sNavegaAjuste", 7)},
    R{"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 9, -1, 6, 103, -1, router("sNavegaJogo", 7)},
    R{"Tempo", +[] { return operacao() == 0; }, "frmTempo", "cmdTempoAltera", 5, -1, 5, 103, 104,
      router("sNavegaTempo", 8)},
    R{"Tempo", +[] { return operacao() == 1; }, "frmTempo", "cmdTempoAltera", 5, -1, 4, 103, 104,
      router("sNavegaTempo", 15)},
    R{"Tempo", +[] { return operacao() == 2; }, "frmTempo", "cmdTempoAltera", 1, -1, 1, 103, 104,
      router("sNavegaTempo", 3)},
};

} // namespace

// Train 6 asks for the factor only while gEtapaLargCont is 0; at any other stage it falls through
// to the contact width. Operation and table direction matter only in module "Tempo".
UsoLargCont fUsoLargCont()
{
    if (modulo("jdr") && trem() == 6 && gEstado.gEtapaLargCont == 0)
        return UsoLargCont::FatorC;
    if (modulo("Tempo"))
        return shavingTransversal() ? UsoLargCont::LarguraShaving : UsoLargCont::LarguraPeca;
    return UsoLargCont::Contato;
}

TextosLargCont fTextosLargCont(UsoLargCont uso)
{
    switch (uso) {
    case UsoLargCont::FatorC: return {"Fator C (Desloc da cremalheira para 1 volta do pinhão):", "fC", 30600};
    case UsoLargCont::LarguraPeca: return {"Largura das rodas + espaços entre elas:", "b", 26500};
    case UsoLargCont::LarguraShaving: return {"Largura do shaving:", "b", 6300};
    case UsoLargCont::Contato: break;
    }
    return {"Extensão de contato dos dentes:", "bc0", 6200};
}

// Computes one width from bending (bF) and one from surface pressure (bH), takes the larger,
// rounds it to a whole number and holds it within the limits. Missing inputs are not tested
// beforehand; they surface as infinite or NaN results and clear valido.
PreProjetoLargura fPreProjetoLargura()
{
    PreProjetoLargura r;
    const auto& g = gGeo;
    const auto& e = gEntCap;
    const double mn = g.gModuloNormal;
    const double up = g.gRelacaoPar;
    const double u = g.gRelacao;
    const double sfMin = num::parseNumber(gPastas.gSetup[0]);
    const double shMin = num::parseNumber(gPastas.gSetup[1]);
    const double fa = num::parseNumber(gPastas.gSetup[2]);
    const double n1 = e.gRotacaoMotora;
    const double n2 = e.gRotacaoMovida;
    const double q = e.gParcelaTempo;
    const double dw1 = g.gDiamPrimitivo1;
    const double potencia = e.gPotenciaDeterminante;
    const double sigF = fMinimo(e.gSigmaFlim1, e.gSigmaFlim2);
    const double sigH = fMinimo(e.gSigmaHlim1, e.gSigmaHlim2);

    const double betaB = fArcSen(std::cos(static_cast<double>(g.gAnguloPressao)) * std::sin(g.gAnguloHelice));
    // The lower limit grows with the root of gRelacaoPar but never drops below 0.5: ratio 4 and
    // module 2 give 0.45, raised to 0.5, while module 4 gives 0.9.
    r.inferior = fMaximo((2 * std::sqrt(up) + 0.5) * mn / 20, 0.5);
    r.superior = num::intFloor(30 * mn);

    // Logarithm of the load cycles: n2 = 100, fa = 5 and q = 1 give 6e7 cycles, so about 7.78. A
    // zero share q makes it infinite.
    const float lg = static_cast<float>(std::log10(60 * n2 * std::pow(10.0, fa - 1) / q));
    const VidaPreProjeto vida = fVidaPreProjeto(e.gMaterial[0], lg);
    r.fatorVidaSug = static_cast<float>(vida.yN);
    // Pitch-line speed in m/s from mm and revolutions per minute: 60 mm at 1000 gives about 3.14.
    r.velocidade = static_cast<float>(dw1 * math::kPi * n1 / 60000);
    const double v = r.velocidade;
    const double bF = sfMin * 2000 * potencia / v / mn * e.gPreLargura / sigF / r.fatorVidaSug;
    const double zN = vida.zN;
    // Only yN and zN enter the two widths; the other life values are just passed on in the result.
    r.inclinacaoVidaSug = vida.zN;
    r.estaticoVidaSug = vida.zNPitting;
    r.yntEstatico = vida.yNTEstatico;
    r.zntEstatico = vida.zNEstatico;
    // Zone factor with the working pressure angle taken equal to the transverse one, that is,
    // without the effect of profile shifts; spur teeth at 20 degrees give about 2.495.
    const double zH = 2 * std::sqrt(std::cos(betaB) / std::sin(2 * static_cast<double>(g.gAnguloPressaoT)));
    const double zE = std::sqrt(static_cast<double>(gResCap.gZE2));
    const double t = zH * shMin * zE;
    const double bH = t * t * (1000 * potencia / v) * (u + 1) / ((sigH * zN) * (sigH * zN)) / dw1 / u;

    const double maior = fMaximo(bF, bH);
    // A pre-design input not entered yet (a zero speed, share, limit or
    // ratio) gives no width: the lower limit is suggested then.
    r.valido = std::isfinite(bF) && std::isfinite(bH) && std::isfinite(r.velocidade) && std::isfinite(r.fatorVidaSug);
    // Must come after valido is set, otherwise a speed that is not finite would look like a valid
    // zero.
    if (!std::isfinite(r.velocidade))
        r.velocidade = 0;
    double sug = r.valido ? num::intFloor(maior + 0.5) : r.inferior;
    if (sug > r.superior)
        sug = r.superior;
    // The lower limit is applied last, so it wins if a very small module puts the upper limit
    // below it: module 0.03 gives an upper limit of 0 and a suggestion of 0.5.
    if (sug < r.inferior)
        sug = r.inferior;
    r.sugestao = sug;
    return r;
}

LimitesLargCont fLimitesLargCont(const PreProjetoLargura& pre)
{
    const double mn = gGeo.gModuloNormal;
    switch (fUsoLargCont()) {
    case UsoLargCont::FatorC:
        // A rack centre distance of 50 gives 97.33 times pi, cut down to 305; fSugestaoLargCont
        // proposes 258 for the same distance.
        return {14, num::intFloor(math::kPi * (2 * static_cast<double>(gGeo.gDistCentrosRack) - 2.67))};
    // The cap of 3500 takes effect above module 14.
    case UsoLargCont::LarguraPeca: return {decimoInferior(0.2 * mn), decimo(fMinimo(250 * mn, 3500.0))};
    case UsoLargCont::LarguraShaving: return {5, 500};
    case UsoLargCont::Contato: break;
    }
    // These limits need no guard against rounding to 0, since pre.inferior is at least 0.5.
    if (modulo("ccc"))
        return {decimo(pre.inferior), decimo(pre.superior)};
    return {decimoInferior(0.2 * mn), decimo(50 * mn)};
}

double fLarguraMaxVibracao()
{
    // The width at which the tangential force times the application factor comes to 50 per unit of
    // width: 1.25 times 8000 gives 200. Any wider face carries less than that.
    return static_cast<double>(gEntCap.gFatorAplicacao) * gResCap.gForcaTangencial / 50;
}

std::optional<SugestaoLargCont> fSugestaoLargCont(const PreProjetoLargura& pre, const std::string& larguraMax)
{
    const UsoLargCont uso = fUsoLargCont();
    if (uso == UsoLargCont::LarguraShaving)
        return std::nullopt;
    if (uso == UsoLargCont::FatorC) {
        const double c = num::roundHalfEven((gGeo.gDistCentrosRack - 9.0) * 2 * math::kPi);
        return SugestaoLargCont{num::formatMask(c, "###0.0"), false};
    }
    if (modulo("ccc")) {
        // A maximum width passed in replaces the pre-design value, less 0.1 so that the suggestion
        // stays below it: 200 gives 199.9. The floor of 0.5 still applies afterwards.
        const double b = larguraMax.empty() ? pre.sugestao : num::parseNumber(larguraMax) - 0.1;
        return SugestaoLargCont{num::formatMask(decimo(fMaximo(b, 0.5)), "###0.000"), false};
    }
    const double mn = gGeo.gModuloNormal;
    // Also reached for the workpiece width of "Tempo". Module 3 at 15 degrees gives about 36.415,
    // and spur teeth give 18; below module 0.5 the spur formula falls under 0.5 and the floor
    // takes over.
    const double beta = gGeo.gAnguloHelice;
    // The width of an overlap ratio of 1 for helical gears.
    const double b = beta != 0 ? mn * math::kPi / std::sin(beta) : 7 * mn - 3;
    return SugestaoLargCont{num::formatMask(num::roundDecimals(fMaximo(b, 0.5), 3), "###0.000"), beta != 0};
}

const char* fFiguraLargCont()
{
    // The shaving width has no picture, so callers must be ready for a null pointer.
    if (!modulo("Tempo"))
        return "LargCont.jpg";
    return shavingTransversal() ? nullptr : "Largura.jpg";
}

int fSlotLargCont()
{
    switch (fUsoLargCont()) {
    case UsoLargCont::FatorC: return 344;
    case UsoLargCont::LarguraPeca:
    case UsoLargCont::LarguraShaving: return 104;
    case UsoLargCont::Contato: break;
    }
    return 103;
}

// The span views a constant array of static lifetime, so it may be kept.
std::span<const OkRow> okTableLargCont() { return kLargCont; }

bool fLargContProximoAntes() { return modulo("Tempo") && operacao() == 0; }

void sPadroesLargCont()
{
    // No step of the complete geometry or of the gear trains asks for the
    // bearing distance (a file keeps none): their geometry always takes it
    // from the width, not that of the width of a pass before.
    if (modulo("cgc") || modulo("jdr"))
        gDadosAjuste.gDistMancais = 0;
    // "Ajuste" and "Jogo" get here with gDistMancais as it was, unlike the two modules reset
    // above. "Recobrim" passes gLargura1 instead of the face width; "ccc" and "Tempo" set no
    // defaults here.
    if (modulo("cgc") || modulo("jdr") || modulo("Ajuste") || modulo("Jogo"))
        sPadraoDistMancais(gGeo.gLarguraDentado);
    else if (modulo("Recobrim"))
        sPadraoDistMancais(gGeo.gLargura1);
    if (modulo("cgc") || modulo("jdr") || modulo("Recobrim") || modulo("Ajuste") || modulo("Jogo"))
        sPadraoTemperatura();
}

} // namespace zarv::dialogs
