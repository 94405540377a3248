/*
 * Rules behind the pair boxes for tooth numbers, profile shift, shift sum, centre distance and
 * meshing property. For a box, functions starting with f work out the fields, limits and
 * suggestion from the current module (gModulo), its options and the geometry in gGeo, without
 * changing them; the matching sOk function then stores the accepted values. Later boxes build on
 * earlier ones: shift limits need teeth, module and angles, and the centre distance follows from
 * the shift sum or gives it back. Some slots are written here, others by the OK tables, so both
 * sides must agree on who writes which.
 */
#include "core/pair/PairDialogs.h"

#include <cmath>
#include <cstdlib>

#include "core/math/ChamferBall.h"
#include "core/math/Involute.h"
#include "core/math/PairDiameters.h"
#include "core/math/ProfileShift.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/UiEdits.h"

namespace zarv::dialogs {

namespace {

bool modulo(const char* m) { return gModulo == m; }
// fZDoisValores compares the same entry with "0", so a text that is neither "0" nor "1" counts as
// no rack and yet offers no second tooth field.
bool cremalheiraCGC() { return gPastas.gSetupCGC[7] == "1"; }
bool cremalheiraCCC() { return gPastas.gSetup[19] == "1"; }
// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Tooth limits and the divisor
// bound of fTestePrimo depend on this.
double rnd(double v) { return num::roundHalfEven(v); }
double sen2(double a)
{
    const double s = std::sin(a);
    return s * s;
}
double cos3(double a)
{
    const double c = std::cos(a);
    return c * c * c;
}

} // namespace

// Angles are in radians. The tangent of the normal angle is divided by cos(beta), so 20 degrees at
// a 15 degree helix gives about 20.65 degrees, and a spur gear keeps its normal angle. The result
// is narrowed to float, as the program state holds it.
float fAlfaTransversal(double alfaN, double beta) { return static_cast<float>(std::atan(std::tan(alfaN) / std::cos(beta))); }

// Adds the effect of the shift sum to the involute of the transverse angle, inverts that to get
// the working angle, and scales the reference distance by cos(alfaT) / cos(alfaWt). With a zero
// sum both angles agree: 20 and 40 teeth at module 2 and no helix give 60. The tooth sum must not
// be zero, as it is a divisor.
float fDistCentrosDaSoma(double soma, double z1, double z2, double mn, double alfaN, double alfaT, double beta)
{
    double invW = fInv(alfaT) + 2 * soma * std::tan(alfaN) / (z1 + z2);
    // At a working angle of 0 the distance shrinks to the sum of the base radii, the smallest
    // value this function can give for the pair; fLimitesDistC relies on it for its lower limit.
    const float alfaWt = static_cast<float>(fInvInversa(invW));  // a negative argument gives 0
    return static_cast<float>((z1 + z2) * mn / 2 / std::cos(beta) * std::cos(alfaT) / std::cos(alfaWt));
}

// Returns the address of the caller's own variable, so the result can be read or written through.
// A group outside 1 to 3 gives null, which callers must test before use.
float* fValorDoVariador(float& grupo1, float& grupo2, float& grupo3, int variador)
{
    switch (variador) {
    case 1: return &grupo1;
    case 2: return &grupo2;
    case 3: return &grupo3;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Number of teeth

bool fZDoisValores()
{
    // Modules not named below, such as "ccc", have one field. The answer must agree with the
    // fields fAtivacaoZ sets up and with the cases in which fValoresZ takes the second text.
    const auto& o = gOpcoes;
    if (modulo("cgc"))
        return gPastas.gSetupCGC[7] == "0" && o.gTipoTransmissao != 1;
    if (modulo("agm"))
        return o.gOpcaoAGM == 1;
    if (modulo("DistCen") || modulo("dce") || modulo("DeslPerfil") || modulo("Recobrim") || modulo("Ajuste") ||
        modulo("Jogo"))
        return true;
    if (modulo("jdr"))
        return gDadosJogo.gTipoTrem != 3;
    if (modulo("Diametros"))
        return o.gOpcaoDiametros == 7 || o.gOpcaoDiametros == 9;
    if (modulo("Angulos"))
        return o.gOpcaoAngulos == 1;
    if (modulo("Tempo"))
        return gDadosTempo.gOperacaoTempo != 0;
    return false;
}

// Three small helpers describe the usual layouts and the chain picks one by module and option. An
// empty optional label is different from an empty text: the first carries no new caption, the
// second blanks it. Where alteraCampos is false the field layout is not to be changed, even if
// captions are given, as for "DistCen".
AtivacaoZ fAtivacaoZ()
{
    AtivacaoZ a;
    const auto& o = gOpcoes;
    auto um = [&a](const char* rotulo, int32_t ajuda) {
        a.segundoCampo = false;
        a.rotulo1 = rotulo;
        a.ajuda = ajuda;
    };
    // Blanks both captions as well as hiding the first, unlike um, which leaves the second caption
    // untouched.
    auto umOculto = [&a](int32_t ajuda) {
        a.segundoCampo = false;
        a.rotulo1Visivel = false;
        a.rotulo1 = "";
        a.rotulo2 = "";
        a.ajuda = ajuda;
    };
    auto dois = [&a](std::optional<std::string> r1, std::optional<std::string> r2, int32_t ajuda) {
        a.rotulo1 = std::move(r1);
        a.rotulo2 = std::move(r2);
        a.ajuda = ajuda;
    };
    if (modulo("ccc")) {
        um("Roda", 15400);
    } else if (modulo("cgc")) {
        if (cremalheiraCGC())
            um("Roda", 15400);
        else if (o.gTipoTransmissao == 1)
            um("Motora e Movida", 15400);
        else if (o.gTipoTransmissao == 0 || o.gTipoTransmissao == 2)
            dois("Motora", "Movida", 15400);
        else {
            a.alteraCampos = false;
            a.ajuda = 15400;
        }
    } else if (modulo("DistCen")) {
        a.alteraCampos = false;
        dois("Roda 1", "Roda 2", 15400);
    } else if (modulo("agm")) {
        if (o.gOpcaoAGM != 0) {
            dois("Roda 1", "Movida", 15400);
        } else {
            um("", 15400);
            // Passed to sOkZ as its argument of the same name, this becomes transmission type 1 on
            // acceptance.
            a.transmissaoIgual = true;
        }
    } else if (modulo("jdr")) {
        const int k = gDadosJogo.gTipoTrem;
        if (k == 0 || k == 1) {
            dois("Mínimo", "Máximo", 23200);
            a.titulo = "Número de dentes mínimo e máximo disponíveis:";
        } else if (k == 3) {
            umOculto(15400);
        } else {
            a.alteraCampos = false;
        }
    } else if (modulo("dce")) {
        dois("Roda", "Shaving", 14600);
    } else if (modulo("tol") || modulo("Espes") || modulo("DimW") || modulo("DimM") || modulo("Inv")) {
        um("", 15400);
    } else if (modulo("Des")) {
        um("", 1600);
    } else if (modulo("Diametros")) {
        if (o.gOpcaoDiametros == 9)
            dois("Roda", "Roda conjugada", 15400);
        else if (o.gOpcaoDiametros == 7)
            dois(std::nullopt, std::nullopt, 15400);
        else
            umOculto(15400);
    } else if (modulo("Angulos")) {
        if (o.gOpcaoAngulos == 1)
            dois(std::nullopt, std::nullopt, 15400);
        else
            umOculto(15400);
    } else if (modulo("DeslPerfil") || modulo("Recobrim") || modulo("Ajuste") || modulo("Jogo")) {
        dois(std::nullopt, std::nullopt, 15400);
    } else if (modulo("Tempo")) {
        if (gDadosTempo.gOperacaoTempo == 1 || gDadosTempo.gOperacaoTempo == 2) {
            dois("Peça", "Ferramenta", 15400);
        } else if (gDadosTempo.gOperacaoTempo == 0) {
            um("", 15400);
            a.transmissaoIgual = true;
        } else {
            a.alteraCampos = false;
        }
    } else {
        a.alteraCampos = false;
    }
    a.voltar = modulo("Ajuste") || modulo("Recobrim");
    return a;
}

// The first field has fixed ranges by module; the second depends on the z1 already entered, which
// keeps the ratio within 250 either way. For z1 = 1000 the second wheel runs from 4 to 2000, for
// z1 = 5 from 3 to 1250.
LimitesCampo fLimitesZ(int campo, double z1)
{
    if (campo == 0) {
        // Internal teeth are entered as negative numbers, so the lower limit is the one with the
        // larger count.
        if ((modulo("DimM") && gOpcoes.gExt == "Int") || (modulo("Espes") && gOpcoes.gOpcaoEspes == 5))
            return {-350, -3, "##0"};
        // The first wheel's limits with three decimals ("3.000", "2000.000"):
        // the complete geometry takes a number of teeth with a fraction.
        if (modulo("agm"))
            return {5, 2000, "##0.000"};
        if (modulo("Inv"))
            return {3, 200, "##0.000"};
        // The smallest wheel of a gear train's tooth range leaves room for
        // the largest after it (at least one more): 2000 would cross the
        // second field's limits and no range could be entered.
        if (modulo("jdr") && (gDadosJogo.gTipoTrem == 0 || gDadosJogo.gTipoTrem == 1))
            return {3, 1999, "##0.000"};
        // The complete geometry with the driving wheel the larger: the driven
        // wheel takes 3 teeth up to z1 - 1, so the driving wheel starts at 4
        // (from 3 the second field would show 3 to 2 and take nothing).
        if (modulo("cgc") && gOpcoes.gFuncaoPar != 0 && gOpcoes.gTipoTransmissao == 2 && !cremalheiraCGC())
            return {4, 2000, "##0.000"};
        return {3, 2000, "##0.000"};
    }
    // Rounded to whole teeth because the second field's mask has no decimals.
    const double menor = rnd(fMaximo(z1 / 250, 3.0));
    const double maior = rnd(fMinimo(250 * z1, 2000.0));
    if (modulo("jdr") && (gDadosJogo.gTipoTrem == 0 || gDadosJogo.gTipoTrem == 1))
        return {z1 + 1, maior, "##0"};
    // With a nonzero gFuncaoPar the transmission type fixes which wheel is larger. For z1 = 30,
    // type 2 allows 3 to 29 and type 0 allows 30 to 2000; type 1 keeps the general range.
    if (modulo("cgc") && gOpcoes.gFuncaoPar != 0) {
        if (gOpcoes.gTipoTransmissao == 2)
            return {menor, rnd(z1 - 1), "##0"};
        if (gOpcoes.gTipoTransmissao == 0)
            return {rnd(z1), maior, "##0"};
    }
    return {menor, maior, "##0"};
}

// A status outside the known pairs gives an empty text, for example composite with an availability
// other than 1.
std::string fTextoPrimo(int16_t primo, uint8_t disponivel)
{
    if (primo == 0)
        return disponivel == 1 ? "Nº composto " : "";
    if (primo == -1)
        return disponivel == 1 ? "Nº primo disp. " : disponivel == 0 ? "Nº primo indisp. " : "";
    return "";
}

// Trial division decides between composite (0) and prime (-1); for a prime, the machine's range
// and then its list of wheels decide availability. The list is read last, so an entry there
// overrides the range: a prime above zMaxDiv that is listed as available ends up available.
StatusPrimo fTestePrimo(double z1, int16_t primoAnterior, const StatusPrimo& anterior, int16_t zMinDiv,
                        int16_t zMaxDiv, const std::optional<std::vector<RodaDivisora>>& rodas)
{
    static constexpr const char* kIndisponivel =
        "Número primo indisponível. Será necessário a utilização do diferencial da máquina.";
    // Starting from the former status matters for a prime that lies inside the range and is not in
    // the list: its availability and texts are carried over unchanged.
    StatusPrimo s = anterior;
    s.primo = primoAnterior;
    const long n = std::lround(rnd(z1));
    // Half the number is bound enough, as no proper divisor is larger. For 15 the loop marks -1 at
    // 2, finds 3 and ends with 0; for 3 the bound rounds to 2 and the mark stays -1. Below 3 the
    // loop does not run and the former value remains.
    const long k = std::lround(rnd(z1 / 2));
    for (long d = 2; d <= k; ++d) {  // k is at most 1000 within the limits
        if (n % d == 0) {
            s.primo = 0;
            break;
        }
        s.primo = -1;
    }
    if (s.primo == 0) {
        s.rotulo = "Número composto";
        s.texto = "Nº composto ";
        s.disponivel = 1;
        return s;
    }
    // Reached with another value only when the loop did not run, so the former status is returned
    // as it was.
    if (s.primo != -1)
        return s;
    if (z1 > zMaxDiv || z1 < zMinDiv) {
        s.disponivel = 0;
        s.rotulo = kIndisponivel;
        s.texto = "Nº primo indisp. ";
    }
    if (rodas) {
        for (const RodaDivisora& r : *rodas) {
            // Compares with the number as typed, not the rounded one, so a fractional count
            // matches no wheel of whole teeth. The first match decides.
            if (r.dentes != z1)
                continue;
            if (!r.disponivel) {
                s.disponivel = 0;
                s.rotulo = kIndisponivel;
                s.texto = "Nº primo indisp. ";
            } else {
                s.disponivel = 1;
                s.rotulo = "Número primo disponível";
                s.texto = "Nº primo disp. ";
            }
            break;
        }
    }
    return s;
}

// Works out both tooth numbers and, where the module defines one, the ratio, without touching the
// state. The second number starts as the current one, so modules with a single field keep it.
ValoresZ fValoresZ(double z1Texto, double z2Texto, float z2Atual)
{
    ValoresZ v;
    v.z1 = static_cast<float>(z1Texto);
    v.z2 = z2Atual;
    const auto& o = gOpcoes;
    const bool diamOuAng = (modulo("Diametros") && (o.gOpcaoDiametros == 7 || o.gOpcaoDiametros == 9)) ||
                           (modulo("Angulos") && o.gOpcaoAngulos == 1);
    if (diamOuAng)
        v.z2 = static_cast<float>(z2Texto);
    const bool cremalheira = (modulo("ccc") && cremalheiraCCC()) || (modulo("cgc") && cremalheiraCGC());
    // A rack is treated as a wheel of 2000 teeth, the upper limit of the ordinary range, whatever
    // the second text says.
    if (cremalheira)
        v.z2 = 2000;
    else if (!(modulo("Inv") || modulo("Des") || modulo("tol") || modulo("Diametros") || modulo("Angulos")))
        v.z2 = static_cast<float>(z2Texto);
    if ((modulo("cgc") && !cremalheiraCGC()) || modulo("Recobrim")) {
        const float z1 = v.z1;
        const float z2 = v.z2;
        // Type 1 copies z1 to z2. Type 0 gives a ratio of at least 1 and type 2 of at most 1 for
        // positive teeth: 20 and 40 yield 2 or 0.5. With a zero tooth number the ratio stays unset
        // and sOkZ keeps the former one.
        switch (o.gTipoTransmissao) {
        case 1:
            v.z2 = z1;
            v.relacao = 1.0f;
            break;
        case 0:
            if (z1 != 0 && z2 != 0)
                v.relacao = z2 > z1 ? z2 / z1 : z1 / z2;
            break;
        case 2:
            if (z1 != 0 && z2 != 0)
                v.relacao = z2 > z1 ? z1 / z2 : z2 / z1;
            break;
        default: break;
        }
    }
    // Not ordered by size: the second number is divided by the first, so a rack with a wheel of 20
    // teeth gives 100.
    if (modulo("ccc") && v.z1 != 0)
        v.relacao = v.z2 / v.z1;
    return v;
}

bool fZTestaPrimo() { return modulo("jdr") && gDadosJogo.gTipoTrem == 3; }

ValoresZ sOkZ(bool transmissaoIgual, double z1Texto, double z2Texto, const EntradaPrimo& primo)
{
    auto& g = gGeo;
    // Must come before fValoresZ, which switches on the transmission type.
    if (transmissaoIgual)
        gOpcoes.gTipoTransmissao = 1;
    ValoresZ v = fValoresZ(z1Texto, z2Texto, g.gNumDentes2);
    g.gNumDentes1 = v.z1;
    g.gNumDentes2 = v.z2;
    if (v.relacao)
        g.gRelacaoPar = *v.relacao;
    // The former status arrives in the argument primo, not from gDadosJogo, and the new one
    // replaces the state and slots 400 and 409 together so that a saved project agrees with the
    // screen.
    if (fZTestaPrimo()) {
        auto& j = gDadosJogo;
        v.primo = fTestePrimo(z1Texto, primo.anterior.primo, primo.anterior, j.gZMinDiv, j.gZMaxDiv, primo.rodas);
        j.gPrimo = v.primo->primo;
        j.gPrimoDisponivel = v.primo->disponivel;
        j.gTextoPrimo = v.primo->texto;
        gDadosProjeto[400] = booleanText(j.gPrimo);
        gDadosProjeto[409] = std::to_string(j.gPrimoDisponivel);
        // The status bar says what the test decided (another module may have
        // hidden its panel), as the restore of the change gears writes it.
        workflow::UiEdits e;
        e.panelMinWidth(1, 100);
        e.panelText(3, std::string(" Nº dentes = ") + j.gTextoPrimo);
        e.panelVisible(3, true);
        workflow::applyEdits(e);
    }
    // Written after gRelacaoPar is updated. If z1 is 0 no new ratio exists and the slot repeats
    // the former one.
    if (gModulo == "ccc")
        gDadosProjeto[161] = slotText(g.gRelacaoPar);
    return v;
}

// ---------------------------------------------------------------------------
// Profile shift

bool fXDoisValores()
{
    if (modulo("DeslPerfil") || modulo("Espes") || modulo("DimW") || modulo("DimM"))
        return false;
    if (modulo("Diametros"))
        return gOpcoes.gOpcaoDiametros == 9;
    if (modulo("Angulos"))
        return gOpcoes.gOpcaoAngulos == 1;
    return true;
}

namespace {

// |z| of the field's wheel, rounded to a whole number.
double dentesDoCampo(int campo)
{
    return std::fabs(rnd(campo == 0 ? gGeo.gNumDentes1 : gGeo.gNumDentes2));
}

} // namespace

// Finds the shift sum at which the working involute in fDistCentrosDaSoma falls to zero; below it
// no working angle exists. For 60 teeth at 20 degrees without helix this is about -1.2285.
double fSomaDeslocMinima()
{
    const double alfaN = gGeo.gAnguloPressao;
    const double alfaT = fAlfaTransversal(alfaN, gGeo.gAnguloHelice);
    const double z = static_cast<double>(gGeo.gNumDentes1) + gGeo.gNumDentes2;
    const double soma = -fInv(alfaT) * z / (2 * std::tan(alfaN));
    // A zero pressure angle divides by zero here, and the general limit is used instead.
    if (!std::isfinite(soma))
        return kLimitesSomaX.inferior;
    // Rounds down to a thousandth and adds one, so the limit lies just above the exact value:
    // -1.2285 becomes -1.229 and then -1.228.
    return std::floor(soma * 1000) / 1000 + 0.001;
}

// The pair's own minimum can only raise the general lower limit; the upper one stays.
LimitesCampo fLimitesSomaX()
{
    LimitesCampo l = kLimitesSomaX;
    l.inferior = fMaximo(l.inferior, fSomaDeslocMinima());
    return l;
}

// Gives two ranges: calculo, the one sOkX takes its lower limit from, and recomendado, a narrower
// guide from the tooth count of the chosen wheel. Also returns alfaT and d1, which sOkX stores.
// The normal module must not be zero, since it divides.
LimitesX fLimitesX(int campo, std::optional<double> x1)
{
    LimitesX r;
    const double alfaN = gGeo.gAnguloPressao;
    const double beta = gGeo.gAnguloHelice;
    const double mn = gGeo.gModuloNormal;
    const double u = modulo("cgc") && cremalheiraCGC() && campo == 1 ? 0.0 : 3.0;
    r.alfaT = fAlfaTransversal(alfaN, beta);
    r.d1 = static_cast<float>(math::diametroReferencia(gGeo.gNumDentes1, mn, beta));
    const double d1 = std::fabs(static_cast<double>(r.d1));
    // For 20 teeth at module 2, 20 degrees and no helix, d1 is 40 and the limit comes to about
    // -1.452. kDeslocMinimo then keeps it from going lower for large wheels.
    double l = ((d1 * std::cos(static_cast<double>(r.alfaT)) - d1) / mn - 1.7) / 2 + 0.001;
    l = fMaximo(l, kDeslocMinimo);
    // With x1 known, the second shift may not pull the sum below what the pair allows: if the
    // minimum sum is -1.228 and x1 is -1, x2 starts at -0.228.
    if (campo == 1 && x1)
        l = fMaximo(l, fSomaDeslocMinima() - *x1);
    r.calculo = {l, u, "###0.000"};
    // The absolute tooth count makes internal wheels use the same formula. Ten teeth at 20 degrees
    // without helix give s of about 1.17, so the advice runs from 0.298 to 0.660 at module 1.
    const double s = dentesDoCampo(campo) * sen2(alfaN) / cos3(beta);
    const double rl = fMaximo(1 - 0.6 * s, -1.5);
    double ru = fMaximo(mn, 1.0) - (1.883 - s) / 2.1;
    ru = fMinimo(ru, 2.0);
    if (ru > u)
        ru = u;
    // For very few teeth the two formulas cross: 3 teeth at module 1 give 0.789 below and 0.270
    // above. The range then shrinks to the single value 0.789.
    if (ru < rl)
        ru = rl;
    r.recomendado = {rl, ru, "###0.000"};
    return r;
}

// Proposes the shift that the tooth count calls for, plus a margin of 0.01, rounded to two
// decimals and capped at 2. Ten teeth at 20 degrees without helix give 0.298 and so 0.31.
SugestaoX fSugestaoX(int campo, const std::string& textoX1)
{
    SugestaoX r;
    double alfaN = gGeo.gAnguloPressao;
    // An unset pressure angle would make the sine vanish and the formula return 1 for any wheel.
    // The replacement is returned in alfaN, and sOkX stores it.
    if (alfaN == 0)
        alfaN = 0.349066f;  // 20 degrees
    r.alfaN = static_cast<float>(alfaN);
    const double beta = gGeo.gAnguloHelice;
    double x = fMaximo(1 - 0.6 * dentesDoCampo(campo) * sen2(alfaN) / cos3(beta), -0.6);
    const bool pinhaoCremalheira = modulo("jdr") && gDadosJogo.gTipoTrem == 6;
    if (modulo("Espes"))
        x = -1;
    if (pinhaoCremalheira) {
        // The rack train has its own formula and never proposes a negative shift: 10 teeth at 20
        // degrees without helix give 0.771, which ends as 0.78.
        x = num::roundDecimals(1 - sen2(alfaN) * (0.3593 * gGeo.gNumDentes1 - 1.6337) / cos3(beta), 3);
        x = fMaximo(x, 0.0);
    }
    if (x <= 0) {
        // No shift needed: the stored value is a tiny positive number, not zero, though the mask
        // shows it as 0.000.
        r.padrao = 1e-9f;
    } else {
        double p = fMinimo(x + 0.01, 2.0);
        p = num::roundDecimals(p, 2);
        r.padrao = static_cast<float>(fMinimo(p, 2.0));
    }
    // The second field proposes the opposite of x1, which makes the sum zero and leaves the pair
    // at its reference distance. Only the text changes; padrao still holds the computed value.
    if (campo == 1 && pinhaoCremalheira)
        r.texto = num::formatMask(-num::parseNumber(textoX1), "###0.000");
    else
        r.texto = num::formatMask(r.padrao, "###0.000");
    return r;
}

float fDistCentrosX(float x1, float x2, float alfaT)
{
    // One shift is widened first so that the sum is formed in double precision.
    return fDistCentrosDaSoma(static_cast<double>(x1) + x2, gGeo.gNumDentes1, gGeo.gNumDentes2, gGeo.gModuloNormal,
                              gGeo.gAnguloPressao, alfaT, gGeo.gAnguloHelice);
}

// Stores a complete proposal at once, so that property, shifts, sum and distance in the state and
// in the slots always belong to the same row. The okTablePropriedade rows add labels and
// navigation only.
void sOkPropriedade(const LinhaPropriedade& l)
{
    auto& g = gGeo;
    g.gPropriedade = static_cast<uint8_t>(l.propriedade);
    g.gSomaDesloc = static_cast<float>(l.somaDesloc);
    g.gDesloc1 = static_cast<float>(l.x1);
    g.gDesloc2 = static_cast<float>(l.x2);
    g.gDistCentros = static_cast<float>(l.distCentros);
    gDadosProjeto[143] = std::to_string(g.gPropriedade);
    gDadosProjeto[39] = slotText(g.gDesloc1);
    gDadosProjeto[40] = slotText(g.gDesloc2);
    gDadosProjeto[64] = slotText(g.gDistCentros);
    gDadosProjeto[173] = slotText(g.gSomaDesloc);
}

void sOkX(const SugestaoX* sugestao, const LimitesX* foco, double x1, double x2)
{
    auto& g = gGeo;
    // A null sugestao or foco leaves the earlier values in place. These come first because the
    // pressure angles they carry are used by the calculations further down.
    if (sugestao) {
        g.gDeslocPadrao = sugestao->padrao;
        g.gAnguloPressao = sugestao->alfaN;
    }
    if (foco) {
        g.gAnguloPressaoT = foco->alfaT;
        g.gDiamRef1 = foco->d1;
        g.gDeslocLimite = static_cast<float>(foco->calculo.inferior);
    }
    if (fXDoisValores())
        g.gDesloc2 = static_cast<float>(x2);
    g.gDesloc1 = static_cast<float>(x1);
    sNumDentesVirtuais(g.gNumDentes1, g.gNumDentes2);
    if (gModulo == "cgc" || gModulo == "DistCen")
        sDistCentrosFuncionamento(g.gAnguloHelice, g.gAnguloPressao, g.gModuloNormal);
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem == 6) {
        // The working distance of the shifted pair, kept with every digit:
        // an opened file starts from it as the steps left it.
        g.gDistCentros = fDistCentrosX(g.gDesloc1, g.gDesloc2, g.gAnguloPressaoT);
        gDadosProjeto[64] = num::exactText(g.gDistCentros);
    }
    // Both slots are written even for a single-field module; slot 40 then repeats the second shift
    // already held.
    gDadosProjeto[39] = slotText(g.gDesloc1);
    gDadosProjeto[40] = slotText(g.gDesloc2);
}

// ---------------------------------------------------------------------------
// Sum of profile shifts

float fSugestaoSomaX()
{
    const double alfaN = gGeo.gAnguloPressao;
    const double beta = gGeo.gAnguloHelice;
    double soma[2] = {0, 0};
    const float zs[2] = {gGeo.gNumDentes1, gGeo.gNumDentes2};
    for (int i = 0; i < 2; ++i) {
        const double z = rnd(zs[i]);
        const double u = 1 - (z * sen2(alfaN) * 3 / 5) / cos3(beta);
        soma[i] = u > 0 ? num::roundDecimals(fMinimo(u + 0.01, 2.0), 2) : 1e-9;
    }
    return static_cast<float>(soma[1] + soma[0]);
}

void sOkSomaX(std::optional<float> padrao, double soma)
{
    auto& g = gGeo;
    if (padrao)
        g.gDeslocPadrao = *padrao;
    // The sum must be stored before it is divided between the wheels, with the virtual tooth
    // numbers refreshed in between. The distance also uses gAnguloPressaoT as it stands, so that
    // angle has to be current when the box is accepted.
    g.gSomaDesloc = static_cast<float>(soma);
    sNumDentesVirtuais(g.gNumDentes1, g.gNumDentes2);
    sDivideSomaDesloc();
    g.gDistCentros = fDistCentrosDaSoma(g.gSomaDesloc, g.gNumDentes1, g.gNumDentes2, g.gModuloNormal, g.gAnguloPressao,
                                        g.gAnguloPressaoT, g.gAnguloHelice);
}

// Names the slot of the former value; it has to match the one okTableSomaX writes. A module
// without a row gives -1, which must not be used as an index.
int fSlotSomaX()
{
    if (modulo("cgc") || modulo("Angulos") || modulo("DeslPerfil"))
        return 173;
    if (modulo("DistCen"))
        return 39;
    return -1;
}

// ---------------------------------------------------------------------------
// Centre distance

namespace {

// The module of the centre distance asked: a variator group's own for that
// group's box of "jdr" kind 5 (its assistant makes it current), else the
// current one. The box's limits and its suggestion both follow it.
float moduloDaDistC()
{
    auto& j = gDadosJogo;
    if (modulo("jdr") && j.gTipoTrem != 6)
        if (const float* m = fValorDoVariador(j.gModuloGrupo1, j.gModuloGrupo2, j.gModuloGrupo3, j.gVariadorDistC))
            return *m;
    return gGeo.gModuloNormal;
}

} // namespace

// Wide ranges scaled by teeth or module serve the simple cases. For 100 teeth without helix "agm"
// allows 25 to 3500; a train of kind 2 or 5 at module 2 allows 12 to 472.
LimitesCampo fLimitesDistC()
{
    const double z = static_cast<double>(gGeo.gNumDentes1) + gGeo.gNumDentes2;
    const double beta = gGeo.gAnguloHelice;
    const double mn = gGeo.gModuloNormal;
    const int trem = gDadosJogo.gTipoTrem;
    if (modulo("agm"))
        return {z * 0.25, z * 35 / std::cos(beta), "###0.000"};
    if (modulo("Diametros"))
        return gOpcoes.gOpcaoDiametros == 11 ? LimitesCampo{3, 30000, "###0.000"} : LimitesCampo{z * 0.25, z * 35, "###0.000"};
    if (modulo("jdr") && (trem == 2 || trem == 5)) {
        const double m = moduloDaDistC();
        return {6 * m, 236 * m, "###0.000"};
    }
    if (modulo("jdr") && trem == 6)
        return {5, 100, "###0.000"};
    const double alfaN = gGeo.gAnguloPressao;
    const float alfaT = fAlfaTransversal(alfaN, beta);
    // The last case turns shift sums of -3 and 6 into distances. For 60 teeth at module 2 and 20
    // degrees the lower sum is beyond reach, so the limit becomes the base radii sum, about 56.38.
    return {fDistCentrosDaSoma(-3, gGeo.gNumDentes1, gGeo.gNumDentes2, mn, alfaN, alfaT, beta),
            fDistCentrosDaSoma(6, gGeo.gNumDentes1, gGeo.gNumDentes2, mn, alfaN, alfaT, beta), "###0.000"};
}

int fSlotDistC()
{
    if (modulo("cgc") || modulo("Diametros") || modulo("Angulos") || modulo("DeslPerfil") || modulo("agm") ||
        modulo("Ajuste"))
        return 64;
    if (modulo("jdr")) {
        const int trem = gDadosJogo.gTipoTrem;
        if (trem == 2)
            return 64;
        if (trem == 5) {
            const int v = gDadosJogo.gVariadorDistC;
            // Groups 1 to 3 map to slots 65 to 67, the same ones the kind 5 rows of okTableDistC
            // write.
            return v >= 1 && v <= 3 ? 64 + v : -1;
        }
        return 346;
    }
    return -1;
}

bool fDistCSemSugestao()
{
    return modulo("agm") || (modulo("Diametros") && (gOpcoes.gOpcaoDiametros == 7 || gOpcoes.gOpcaoDiametros == 11));
}

// Outside "jdr" it proposes the distance at zero shift. A gear train has no pair yet, so the
// proposal is built on a sum of 72 teeth: at module 2 without helix that is 72, with preferred
// distances from 48 to 108.
SugestaoDistC fSugestaoDistC()
{
    SugestaoDistC s;
    const double cb = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    if (!modulo("jdr")) {
        float z2 = gGeo.gNumDentes2;
        // A missing second wheel is taken as equal to the first. The number is returned too, so
        // that sOkDistC stores the pair the proposal was computed for.
        if (z2 == 0) {
            z2 = gGeo.gNumDentes1;
            s.z2 = z2;
        }
        s.valor = (static_cast<double>(gGeo.gNumDentes1) + z2) * gGeo.gModuloNormal / cb / 2;
        return s;
    }
    if (gDadosJogo.gTipoTrem == 6) {
        s.valor = 14.75;
        return s;
    }
    const float mn = moduloDaDistC();
    // Repeats the lookup to tell a group's own module from the fallback of moduloDaDistC; only a
    // group's module is handed back to become the current one.
    if (fValorDoVariador(gDadosJogo.gModuloGrupo1, gDadosJogo.gModuloGrupo2, gDadosJogo.gModuloGrupo3,
                         gDadosJogo.gVariadorDistC))
        s.modulo = mn;
    s.valor = static_cast<double>(mn) * 72 / cb / 2;
    // Centre distances of the tooth sums k at zero shift.
    for (int k : {48, 54, 60, 72, 84, 90, 96, 108})
        s.preferenciais.push_back(static_cast<double>(mn) * k / cb / 2);
    return s;
}

// Splits twice the distance in the proportion of the teeth, so the two diameters add up to 2a: a
// distance of 60 with 20 and 40 teeth gives 40 and 80. If z1 is 0 the first diameter takes it all
// and the second is 0.
std::array<float, 2> fDiamPrimitivos(float a)
{
    const float u = gGeo.gNumDentes1 != 0 ? gGeo.gNumDentes2 / gGeo.gNumDentes1 : 0.0f;
    const float dw1 = 2 * a / (u + 1);
    return {dw1, u * dw1};
}

void sOkDistC(const SugestaoDistC* sugestao, float a, bool semFolga)
{
    auto& g = gGeo;
    // Tooth number and module from the proposal go in first, because the pitch diameters below are
    // worked out from the stored teeth.
    if (sugestao) {
        if (sugestao->z2)
            g.gNumDentes2 = *sugestao->z2;
        if (sugestao->modulo)
            g.gModuloNormal = *sugestao->modulo;
    }
    g.gDistCentros = a;
    const auto& o = gOpcoes;
    const std::string& m = gModulo;
    bool primitivos = false;
    if (m == "cgc") {
        // Here the distance is the input, so the shift sum is derived from it and then divided,
        // the reverse of sOkSomaX. The transverse angle is renewed first, and slots 39 and 40 are
        // written only after the division.
        g.gAnguloPressaoT = fAlfaTransversal(g.gAnguloPressao, g.gAnguloHelice);
        g.gSomaDesloc = static_cast<float>(fSomaDesloc(a, g.gAnguloPressao, g.gAnguloHelice));
        gDadosProjeto[173] = slotText(g.gSomaDesloc);
        sNumDentesVirtuais(g.gNumDentes1, g.gNumDentes2);
        sDivideSomaDesloc();
        gDadosProjeto[39] = slotText(g.gDesloc1);
        gDadosProjeto[40] = slotText(g.gDesloc2);
    } else if (m == "Diametros") {
        primitivos = o.gOpcaoDiametros == 7 || o.gOpcaoDiametros == 9;
    } else if (m == "DeslPerfil") {
        primitivos = true;
    } else if (m == "Angulos") {
        primitivos = o.gOpcaoAngulos == 1;
    } else if (m == "jdr" && gDadosJogo.gTipoTrem == 5) {
        auto& j = gDadosJogo;
        // The group keeps its own copy as well as gDistCentros, which the next group's box
        // overwrites. A group outside 1 to 3 has no copy.
        if (float* v = fValorDoVariador(j.gDistCentrosGrupo1, j.gDistCentrosGrupo2, j.gDistCentrosGrupo3,
                                        j.gVariadorDistC))
            *v = a;
    } else if (m == "jdr" && gDadosJogo.gTipoTrem == 6) {
        g.gDistCentrosRack = a;
        // Stored as -1 for true, the form in which slot 350 receives it as boolean text.
        g.gJogoZeroRack = semFolga ? -1 : 0;
        gDadosProjeto[350] = booleanText(g.gJogoZeroRack);
    }
    if (primitivos) {
        const auto dw = fDiamPrimitivos(a);
        g.gDiamPrimitivo1 = dw[0];
        g.gDiamPrimitivo2 = dw[1];
    }
}

// ---------------------------------------------------------------------------
// Meshing property

int fSlotPropriedade() { return modulo("cgc") || modulo("DistCen") || modulo("DeslPerfil") ? 143 : -1; }

// Reads back the property row chosen earlier. An empty slot or a module without one gives no
// choice.
std::optional<int> fPropriedadePrevia()
{
    const int slot = fSlotPropriedade();
    // The sign is tested first: -1 converted to an unsigned index would read far outside the
    // slots.
    if (slot < 0 || gDadosProjeto[static_cast<std::size_t>(slot)].empty())
        return std::nullopt;
    const double n = num::parseNumber(gDadosProjeto[static_cast<std::size_t>(slot)]);
    // Accepts whole numbers from 1 to 11 only, so 7 is returned while 7.5, 0 and 12 are refused.
    if (n != std::floor(n) || n < 1 || n > 11)
        return std::nullopt;  // a damaged slot has no row to pick
    return static_cast<int>(n);
}

} // namespace zarv::dialogs
