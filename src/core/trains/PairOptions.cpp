/*
 * Builds the option tables for a wheel pair and for a rack and pinion, and passes the chosen row
 * on to the complete calculation. fTabelaPares turns target sums of shifts into pairs of teeth,
 * works out the shifts the centre distance then needs and splits them with fDivideSomaDesloc;
 * fTabelaCremalheira runs through the pinion teeth and derives the module. Both leave working
 * values in gGeo, so a chosen row must be written there afterwards. sOkOpcaoPar does that itself,
 * whereas sOkCremalheira relies on sEscolheCremalheira having run.
 */
#include "core/trains/PairOptions.h"

#include <cmath>

#include "core/workflow/DialogFrame.h"
#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/UiEdits.h"

namespace zarv::trains {

namespace {

constexpr const char* kCaixa = "frmJDR2";
constexpr const char* kBotoes = "cmdJDRAltera";
constexpr const char* kRotulos = "lblCxDados";

float rnd(double v) { return static_cast<float>(num::roundHalfEven(v)); }

} // namespace

DivisaoDesloc fDivideSomaDesloc(double z1, double z2, float soma)
{
    // This must run before x1 is worked out, as it leaves gNumDentesVirtual1 in gGeo. The split
    // line has slope s around zm: a wheel 1 whose virtual number equals zm gets exactly half the
    // sum.
    sNumDentesVirtuais(z1, z2);
    float s = 0, zm = 0;
    sDistribuiDesloc(s, zm, soma / 2);
    DivisaoDesloc d;
    float& x1 = d.x1;
    float& x2 = d.x2;
    x1 = (gGeo.gNumDentesVirtual1 - zm) * s + soma / 2;
    if (x1 > 2) {
        x1 = 2;
        d.corrigida = true;
    }
    if (x1 < -1) {
        x1 = -1;
        d.corrigida = true;
    }
    x2 = soma - x1;
    // The fraction of x2 goes to x1 so that the sum is kept: with soma 3.9, shifts of 1.5 and 2.4
    // become 1.9 and 2.
    if (x2 > 2) {
        d.corrigida = true;
        x1 += x2 - std::trunc(x2);
        x2 = soma - x1;
    }
    // What x2 lacks to reach -1 is taken from x1: with soma -1, shifts of 0.5 and -1.5 become 0
    // and -1.
    if (x2 < -1) {
        d.corrigida = true;
        x1 += x2 + 1;
        x2 = soma - x1;
    }
    return d;
}

int fLinhaMenorSoma(const std::vector<float>& somas)
{
    int linha = 0;
    double limite = 4;
    for (size_t r = 0; r < somas.size(); ++r) {
        // Going through the shown text makes rows that look equal count as equal, and the strict
        // test keeps the first: 0.4121, -0.1052 and 0.1049 compare as 0.412, 0.105 and 0.105, so
        // row 2 wins.
        const double v = std::abs(num::parseNumber(num::formatMask(somas[r], "0.000")));
        if (v < limite) {
            limite = v;
            linha = static_cast<int>(r + 1);
        }
    }
    return linha;
}

TabelaPares fTabelaPares()
{
    TabelaPares t;
    GeometriaPar& g = gGeo;
    const double u = g.gRelacao;
    const double up = g.gRelacaoPar;
    const double mn = g.gModuloNormal, a = g.gDistCentros;
    const double alfaN = g.gAnguloPressao, beta = g.gAnguloHelice;
    // The negated tests refuse a NaN as well, and they keep a zero centre distance out of the
    // division below.
    if (!(mn > 0) || !(a > 0) || !(up >= 1) || !std::isfinite(u))
        return t;
    // The tooth-sum solve reads the transverse pressure angle: the one of
    // the table's own angles from the first target on (as the helix box's
    // OK leaves it), never the one some earlier box or calculation left, so
    // that the table worked out again on opening a file is the one shown.
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(alfaN, beta));
    float anteriorZ1 = -1, anteriorZ2 = -1;
    for (int i = 0; i <= 100; ++i) {
        const float alvo = static_cast<float>((100 - i) / 10.0 - 2);
        // A solve cut at its step limit still leaves its last estimate: the
        // tests below judge the pair it rounds to.
        sProcuraNumDentes(alvo);
        const double soma = g.gSomaDentes;
        if (!std::isfinite(soma))
            continue;  // no tooth sum for this target
        // The tooth sum is cut into up + 1 parts, one of them for z1: a sum of 100.3 with up = 3
        // gives 25.075, so 25 teeth, and leaves 75.3, so 75.
        const float z1 = rnd(soma / (up + 1));
        float z2 = rnd(soma - z1);
        // The candidate of the target, before a smaller driven wheel is raised.
        const bool repetida = i > 0 && z1 == anteriorZ1 && z2 == anteriorZ2;
        anteriorZ1 = z1;
        anteriorZ2 = z2;
        // Rounding can leave the driven wheel a tooth short near ratio 1: a sum of 51 with up = 1
        // gives 26 and 25, raised here to 26 and 26.
        if (u >= 1 && z2 < z1)
            z2 = z1;
        if (!(z1 > 5 && z1 < 361 && z2 > 5 && z2 < 361))
            continue;
        const int zSoma = static_cast<int>(z1 + z2);
        gAux.gAuxInteiro[1] = static_cast<int16_t>(zSoma);
        const double alfaT = fAngTransversal(alfaN, beta);
        g.gAnguloPressaoT = static_cast<float>(alfaT);
        // q is the cosine of the working transverse pressure angle, the sum of the base radii over
        // the centre distance; above 1 no such angle exists. With mn = 2, beta = 0, 100 teeth and
        // a = 100, q equals cos(alfaT) and the sum of shifts below is 0.
        const double q = mn * std::cos(alfaT) / std::cos(beta) * zSoma / 2 / a;
        if (!(q <= 1))
            continue;
        // The sum the rounded pair really needs replaces the target, which served only to find the
        // teeth.
        const float somaX = static_cast<float>((fInv(fArcCos(q)) - fInv(alfaT)) * zSoma / std::tan(alfaN) / 2);
        if (!(somaX >= -2 && somaX <= 4))
            continue;
        const DivisaoDesloc d = fDivideSomaDesloc(z1, z2, somaX);
        const bool corrigida = d.corrigida;
        const float x1 = d.x1, x2 = d.x2;
        if (!(x1 >= -1 && x1 <= 2 && x2 >= -1 && x2 <= 2) || !std::isfinite(x1) || !std::isfinite(x2))
            continue;
        if (repetida)
            continue;
        OpcaoPar o;
        o.somaX = somaX;
        o.corrigida = corrigida;
        if (u >= 1) {
            o.z1 = z1, o.z2 = z2, o.x1 = x1, o.x2 = x2;
            o.razao = static_cast<double>(z2) / z1;
            o.erro = std::abs(o.razao - up);
        } else {
            // For u below 1 the split worked with up, the inverse ratio, so z1 is the smaller,
            // driven wheel. For u = 0.5, a pair of 20 and 40 becomes the row 40, 20 with ratio
            // 0.5.
            o.z1 = z2, o.z2 = z1, o.x1 = x2, o.x2 = x1;
            o.razao = static_cast<double>(z1) / z2;
            o.erro = std::abs(o.razao - 1 / up);
        }
        t.linhas.push_back(o);
    }
    std::vector<float> somas;
    for (const OpcaoPar& o : t.linhas)
        somas.push_back(o.somaX);
    t.linhaAssistente = fLinhaMenorSoma(somas);
    return t;
}

std::vector<std::string> fTextosOpcaoPar(const OpcaoPar& o)
{
    // sOkOpcaoPar reads texts 1, 2, 4 and 5 back by position, so a new column must not shift them.
    return {o.corrigida ? "\\Exclama.bmp" : "\\Ok.bmp",
            num::formatMask(o.z1, "000"),
            num::formatMask(o.z2, "000"),
            num::formatMask(o.somaX, "0.000"),
            num::formatMask(o.x1, "0.000"),
            num::formatMask(o.x2, "0.000"),
            num::formatMask(o.razao, "0.000000"),
            num::formatMask(o.erro, "0.000000")};
}

std::vector<std::string> fTextosOpcaoParMaisLargos()
{
    OpcaoPar o;
    o.z1 = o.z2 = 360;
    o.somaX = -2;
    o.x1 = o.x2 = -1;
    o.razao = 99.999999;  // two digits: 360 / 6 at most
    o.erro = 0.999999;
    return fTextosOpcaoPar(o);
}

std::optional<int> fLinhaGuardada(int linhas)
{
    const std::string& s = gDadosProjeto[343];
    const auto v = num::parseWholeText(s);
    if (s.empty() || !v || *v != std::floor(*v) || *v < 1 || *v > linhas)
        return std::nullopt;
    return static_cast<int>(*v);
}

void sSemOpcaoPar()
{
    platform::msgBox("Não existe nenhum jogo de rodas que satisfaça as condições exigidas!", "Atenção",
                     platform::Icon::Warning);
    workflow::UiEdits e;
    for (int b = 3; b <= 12; ++b)
        e.enabled(kCaixa, kBotoes, b, false);
    for (int l = 3; l <= 17; ++l)
        e.caption(kCaixa, kRotulos, l, "");
    workflow::applyEdits(e);
    workflow::callRouter("sNavegaJDR2", 3);
}

bool sOkOpcaoPar(const OpcaoPar& o, int linha, const OpcoesJDR& opcoes)
{
    workflow::UiEdits e;
    for (int b = 6; b <= 12; ++b) {
        e.visible(kCaixa, kBotoes, b, true);
        e.enabled(kCaixa, kBotoes, b, false);
    }
    for (int l = 6; l <= 17; ++l) {
        e.visible(kCaixa, kRotulos, l, true);
        e.caption(kCaixa, kRotulos, l, "");
    }
    workflow::applyEdits(e);
    gDadosProjeto[343] = std::to_string(linha);
    gOpcoes.gFuncaoPar = 0;
    // The values as the row shows them.
    GeometriaPar& g = gGeo;
    // Reading the shown texts back makes the calculation use the three decimals on screen: a shift
    // of 0.41267 goes on as 0.413.
    const auto textos = fTextosOpcaoPar(o);
    g.gNumDentes1 = static_cast<float>(num::parseNumber(textos[1]));
    g.gNumDentes2 = static_cast<float>(num::parseNumber(textos[2]));
    g.gDesloc1 = static_cast<float>(num::parseNumber(textos[4]));
    g.gDesloc2 = static_cast<float>(num::parseNumber(textos[5]));
    gDadosProjeto[131] = dialogs::slotText(g.gNumDentes1);
    gDadosProjeto[132] = dialogs::slotText(g.gNumDentes2);
    gDadosProjeto[39] = dialogs::slotText(g.gDesloc1);
    gDadosProjeto[40] = dialogs::slotText(g.gDesloc2);
    gDadosProjeto[95] = "0";
    const bool gravado = sGravaSetupJDR(opcoes);
    sMostraOpcoesJDR(opcoes);
    workflow::callRouter("sNavegaJDR2", 6);
    return gravado;
}

TabelaCremalheira fTabelaCremalheira()
{
    TabelaCremalheira t;
    GeometriaPar& g = gGeo;
    const double pi = 3.141592654;
    const double c = gEntCap.gLarguraContato;
    const double beta = g.gAnguloHelice, beta2 = g.gAnguloHelice2;
    if (!(c > 0) || !std::isfinite(c) || !std::isfinite(beta) || !std::isfinite(beta2))
        return t;
    // The pinion's teeth from 5 to 350; a width near the single's range (or
    // one the helix turns negative) leaves no row.
    const auto zMax = num::wholeInRange<int>(std::min(std::floor(c * std::cos(beta) / 0.5 / pi), 350.0), 0, 350);
    // Rounding down can let in a first row above 70 mm: with c = 2000 and no helix angles, 9.09
    // becomes 9 teeth, whose module is 70.736. Such a row is listed but not counted as usable.
    const auto zMin = num::wholeInRange<int>(std::max(std::floor(c * std::cos(beta) / 70 / pi), 5.0), 5, 350);
    if (!zMax || !zMin)
        return t;
    double melhor = 0;
    for (int z = *zMin; z <= *zMax; ++z) {
        g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, beta));
        // One pinion revolution moves the rack by c, which fixes the module for each z: with c =
        // 100 and no helix angles, 16 teeth give 1.989.
        const float m = static_cast<float>(num::roundDecimals(c * std::cos(beta2) / z / pi, 3));
        g.gDiamRef1 = static_cast<float>(z * m / std::cos(beta));
        g.gDiamRef2 = static_cast<float>(m * 2000 / std::cos(beta));
        // The rack is carried as a wheel 2 of 2000 teeth. After the loop gGeo holds the values of
        // the last z, not those of a chosen row.
        g.gNumDentes2 = 2000;
        g.gNumDentes1 = static_cast<float>(z);
        t.linhas.push_back({z, m});
        if (m <= 70 && z >= kDentesPinhaoMin)
            ++t.usaveis;
        // The assistant's row: the usable module nearest to 2 mm (the first of equals).
        const double d = std::abs(m - 2.0);
        // The test for 0 lets the first accepted row in while melhor has no value yet. With c =
        // 100 and no helix angles the table starts at 5 teeth, and row 12, with 16 teeth, is
        // nearest.
        if (fLinhaCremalheiraAceita(t.linhas.back()) && (t.linhaAssistente == 0 || d < melhor)) {
            melhor = d;
            t.linhaAssistente = static_cast<int>(t.linhas.size());
        }
    }
    // With no accepted row the last one is proposed: c = 8 without helix angles gives the single
    // row of 5 teeth, module 0.509, too few teeth to be accepted.
    if (t.linhaAssistente == 0 && !t.linhas.empty())
        t.linhaAssistente = static_cast<int>(t.linhas.size());
    return t;
}

std::vector<std::string> fTextosCremalheira(const LinhaCremalheira& l)
{
    return {"\\Ok.bmp", num::formatMask(l.z, "00"), num::formatMask(l.modulo, "#0.000")};
}

bool fModuloCremalheiraAceito(float modulo) { return modulo >= 0.5f && modulo <= 70; }

bool fLinhaCremalheiraAceita(const LinhaCremalheira& l)
{
    return fModuloCremalheiraAceito(l.modulo) && l.z >= kDentesPinhaoMin && l.z <= kDentesPinhaoMax;
}

void sEscolheCremalheira(const LinhaCremalheira& l)
{
    GeometriaPar& g = gGeo;
    const double cosBeta = std::cos(static_cast<double>(g.gAnguloHelice));
    g.gNumDentes1 = static_cast<float>(l.z);
    g.gModuloNormal = l.modulo;
    // With module 2, 20 teeth and no helix angle the radii are 20 and 2000, and the centre
    // distance is 2020. Only gGeo changes here; the project slots are written by sOkCremalheira.
    g.gRaioRef1 = static_cast<float>(l.modulo * l.z / cosBeta / 2);
    g.gRaioRef2 = static_cast<float>(l.modulo * 2000 / cosBeta / 2);
    g.gDistCentros = g.gRaioRef2 + g.gRaioRef1;
}

bool sOkCremalheira(int linha, const OpcoesJDR& opcoes)
{
    constexpr const char* caixa = "frmJDR6";
    workflow::UiEdits e;
    for (int b = 6; b <= 13; ++b) {
        e.visible(caixa, kBotoes, b, true);
        e.enabled(caixa, kBotoes, b, false);
    }
    for (int l = 6; l <= 19; ++l) {
        e.visible(caixa, kRotulos, l, true);
        e.caption(caixa, kRotulos, l, "");
    }
    workflow::applyEdits(e);
    gDadosProjeto[343] = std::to_string(linha);
    gOpcoes.gFuncaoPar = 0;
    // Teeth, module and radii come from gGeo, so sEscolheCremalheira must have run for this same
    // row; linha is only stored, not looked up.
    const GeometriaPar& g = gGeo;
    gDadosProjeto[64] = dialogs::slotText(g.gRaioRef2 + g.gRaioRef1);
    gDadosProjeto[131] = dialogs::slotText(g.gNumDentes1);
    gDadosProjeto[132] = "2000";
    gDadosProjeto[346] = dialogs::slotText(g.gDistCentrosRack);
    gDadosProjeto[118] = dialogs::slotText(g.gModuloNormal);
    gDadosProjeto[95] = "0";
    // Working on a copy gives the settings file and the status bar the same changed options and
    // leaves the caller's untouched.
    OpcoesJDR o = opcoes;
    o.protuberancia = 0;  // not offered for the rack and pinion
    const bool gravado = sGravaSetupJDR(o);
    sMostraOpcoesJDR(o);
    workflow::callRouter("sNavegaJDR6", 6);
    return gravado;
}

} // namespace zarv::trains
