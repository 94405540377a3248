/*
 * Searches for sun, planet and ring teeth that fit a given planet circle and ratio, stores the
 * chosen train and draws its pitch circles. sOkEpicicloidal stores the planet circle that
 * fTabelaEpicicloidal needs; the table then tries 101 target shift sums and keeps the candidates
 * whose shifts stay in range. fTextosEpicicloidal turns a row into texts, and sOkOpcaoEpicicloidal
 * reads teeth and shifts back from those texts before it moves on to step 6. Data passes between
 * the steps through gDadosJogo, gGeo and the project slots.
 */
#include "core/trains/Epicyclic.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/numeric/NumberText.h"
#include "core/platform/DrawingSurface.h"
#include "core/state/ProgramState.h"
#include "core/trains/PairOptions.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/UiEdits.h"

namespace zarv::trains {

namespace {

constexpr const char* kCaixa = "frmJDR4";
constexpr const char* kBotoes = "cmdJDRAltera";
constexpr const char* kRotulos = "lblCxDados";

float rnd(double v) { return static_cast<float>(num::roundHalfEven(v)); }

} // namespace

void sOkEpicicloidal(double dP)
{
    gDadosJogo.gDiamCentrosPlan = static_cast<float>(dP);
    workflow::UiEdits e;
    e.caption(kCaixa, kRotulos, 1, num::formatMask(gDadosJogo.gDiamCentrosPlan, "###0.000"));
    e.enabled(kCaixa, kBotoes, 1, true);
    workflow::applyEdits(e);
    gDadosProjeto[266] = dialogs::slotText(gDadosJogo.gDiamCentrosPlan);
    workflow::callRouter("sNavegaJDR4", 2);
}

TabelaEpicicloidal fTabelaEpicicloidal()
{
    TabelaEpicicloidal t;
    GeometriaPar& g = gGeo;
    const double u = gDadosJogo.gRelacaoJDR;
    const float a = gDadosJogo.gDiamCentrosPlan / 2;
    g.gDistCentros = a;
    gDadosProjeto[64] = dialogs::slotText(a);
    // This is the planet to sun ratio. A ring of zZ + 2 zP teeth makes u = 2 + 2 zP / zZ; for u =
    // 5 the result is 1.5, as with 20, 30 and 80 teeth.
    const float uLinha = static_cast<float>((u - 2) / 2);
    g.gRelacao = uLinha;
    const double mn = g.gModuloNormal;
    const double alfaN = g.gAnguloPressao, beta = g.gAnguloHelice;
    // The comparisons are negated so that a value that is not a number is refused too. The centre
    // distance, its slot and gRelacao have already been written by then.
    if (!(mn > 0) || !(a > 0) || !std::isfinite(u) || !(u > 2) || !std::isfinite(alfaN) || !std::isfinite(beta))
        return t;
    const double alfaT = fAngTransversal(alfaN, beta);
    g.gAnguloPressaoT = static_cast<float>(alfaT);
    const double invAlfaT = fInv(alfaT);
    float anteriorZ = -1, anteriorP = -1;  // the candidate before, as stored (whole numbers)
    for (int k = 0; k <= 100; ++k) {
        const float alvo = static_cast<float>((100 - k) / 10.0 - 2);
        sProcuraNumDentes(alvo);  // a step-limited solve leaves its last estimate
        const double soma = g.gSomaDentes;
        if (!std::isfinite(soma)) {
            anteriorZ = anteriorP = -1;  // no candidate of this target
            continue;
        }
        // A tooth sum of 50 at ratio 1.5 gives a sun of 50 / 2.5 = 20 and a planet of 30.
        const float zZf = rnd(soma / (uLinha + 1));
        float zPf = rnd(soma - zZf);
        // Rounding can leave the planet one tooth smaller than the sun although the ratio is at
        // least 1. At ratio 1 a sum of 27 gives 13.5, rounded to 14, and a remainder of 13, which
        // is raised to 14.
        if (uLinha >= 1 && zPf < zZf)
            zPf = zZf;
        // The candidate of the target as stored, before any test drops it.
        const bool repetida = k > 0 && zZf == anteriorZ && zPf == anteriorP;
        anteriorZ = zZf;
        anteriorP = zPf;
        if (!(zZf > 5 && zZf < 361 && zPf > 5 && zPf < 361))
            continue;
        const int zZ = static_cast<int>(zZf), zP = static_cast<int>(zPf);
        // The sun-planet mesh.
        const int zs = zZ + zP;
        gAux.gAuxInteiro[1] = static_cast<int16_t>(zs);
        // Cosine of the working pressure angle: the centre distance of the base circles over the
        // real one. Above 1 no such angle exists and the candidate is dropped. With mn 2, 20
        // degrees, no helix, 50 teeth and a = 50 it is 0.9397, so the working angle stays 20
        // degrees and the shift sum is 0.
        const double c = mn * std::cos(alfaT) / std::cos(beta) * zs / 2 / a;
        if (!(c <= 1))
            continue;
        const float somaB = static_cast<float>(zs * (fInv(fArcCos(c)) - invAlfaT) / std::tan(alfaN) / 2);
        if (!(somaB >= -2 && somaB <= 4))
            continue;
        // The split of B along the split line, held within -1 .. 2.
        const DivisaoDesloc d = fDivideSomaDesloc(zZ, zP, somaB);
        const bool corrigida = d.corrigida;
        const float xZ = d.x1, xP = d.x2;
        if (!(xZ >= -1 && xZ <= 2 && xP >= -1 && xP <= 2))
            continue;
        // The ring and the planet-ring mesh (zH + zP is negative).
        const int zH = -static_cast<int>(rnd(zZ * (u - 1)));
        const double a0 = std::abs((zH + zP) * mn / (2 * std::cos(beta)));
        const double alfaW2 = fArcCos(std::cos(alfaT) * a0 / a);
        const float somaH = static_cast<float>((zH + zP) * (fInv(alfaW2) - invAlfaT) / (2 * std::tan(alfaN)));
        const float xH = somaH - xP;
        // An angle or sum that is not a number fails these negated ranges, so such a train gets no
        // row.
        if (!(somaH >= -2 && somaH <= 4 && xH >= -1 && xH <= 2) || !std::isfinite(xH))
            continue;
        // Neighbouring targets often round to the same teeth, and the rest of the row depends on
        // the teeth and fixed inputs, not on the target; without this test the row would appear
        // twice.
        if (repetida)
            continue;
        OpcaoEpicicloidal o;
        o.zZ = zZ, o.zP = zP, o.zH = zH;
        o.somaZP = somaB, o.somaPH = somaH;
        o.xZ = xZ, o.xP = xP, o.xH = xH;
        // The ratio the whole teeth really give. With zZ 17 and u 5.1 the ring is 69.7 rounded to
        // 70, the ratio 5.117647 and the error 0.017647.
        o.razao = 1 + std::abs(static_cast<double>(zH)) / zZ;
        o.erro = std::abs(o.razao - u);
        o.corrigida = corrigida;
        t.linhas.push_back(o);
    }
    std::vector<float> somas;
    for (const OpcaoEpicicloidal& o : t.linhas)
        somas.push_back(o.somaPH);
    t.linhaPreferida = fLinhaMenorSoma(somas);
    return t;
}

std::vector<std::string> fTextosEpicicloidal(const OpcaoEpicicloidal& o)
{
    // The column order is a contract: sOkOpcaoEpicicloidal reads the teeth from positions 1 and 2
    // and the shifts from 6, 7 and 8.
    return {o.corrigida ? "\\Exclama.bmp" : "\\Ok.bmp",
            num::formatMask(o.zZ, "000"),
            num::formatMask(o.zP, "000"),
            num::formatMask(o.zH, "000"),
            num::formatMask(o.somaZP, "0.000"),
            num::formatMask(o.somaPH, "0.000"),
            num::formatMask(o.xZ, "0.000"),
            num::formatMask(o.xP, "0.000"),
            num::formatMask(o.xH, "0.000"),
            num::formatMask(o.razao, "0.000000"),
            num::formatMask(o.erro, "0.000000")};
}

std::vector<std::string> fTextosEpicicloidalMaisLargos()
{
    OpcaoEpicicloidal o;
    o.zZ = 360, o.zP = 360, o.zH = -1999;
    o.somaZP = o.somaPH = -2;
    o.xZ = o.xP = o.xH = -1;
    o.razao = 99.999999;  // two digits: below the dialog's upper limit of 12 and the rounding of zH
    o.erro = 0.999999;
    return fTextosEpicicloidal(o);
}

bool sOkOpcaoEpicicloidal(const OpcaoEpicicloidal& o, int linha, const OpcoesJDR& opcoes)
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
    // Later steps therefore calculate with the three decimals the user saw: a shift of 0.1234 is
    // stored as 0.123. The ring's teeth come straight from the row and keep their negative sign.
    const auto textos = fTextosEpicicloidal(o);
    g.gNumDentes1 = static_cast<float>(num::parseNumber(textos[1]));
    g.gNumDentes2 = static_cast<float>(num::parseNumber(textos[2]));
    g.gNumDentesAnel = static_cast<int16_t>(o.zH);
    g.gDesloc1 = static_cast<float>(num::parseNumber(textos[6]));
    g.gDesloc2 = static_cast<float>(num::parseNumber(textos[7]));
    g.gDeslocAnel = static_cast<float>(num::parseNumber(textos[8]));
    g.gRelacaoPar = g.gNumDentes2 / g.gNumDentes1;
    gDadosProjeto[131] = dialogs::slotText(g.gNumDentes1);
    gDadosProjeto[132] = dialogs::slotText(g.gNumDentes2);
    gDadosProjeto[269] = std::to_string(g.gNumDentesAnel);
    gDadosProjeto[39] = dialogs::slotText(g.gDesloc1);
    gDadosProjeto[40] = dialogs::slotText(g.gDesloc2);
    gDadosProjeto[270] = dialogs::slotText(g.gDeslocAnel);
    gDadosProjeto[161] = dialogs::slotText(g.gRelacaoPar);
    const bool gravado = sGravaSetupJDR(opcoes);
    sMostraOpcoesJDR(opcoes);
    workflow::callRouter("sNavegaJDR4", 6);
    return gravado;
}

bool sDesenhaEsquema(DrawingSurface& s, int zZ, int zP, int zH)
{
    const double mn = gGeo.gModuloNormal;
    const double cosBeta = std::cos(static_cast<double>(gGeo.gAnguloHelice));
    const double dZ = zZ * mn / cosBeta;
    const double dP1 = zP * mn / cosBeta;
    const double dH = std::abs(zH * mn / cosBeta);
    const double r = gDadosJogo.gDiamCentrosPlan / 2.0;
    // Clearing comes before the check, so a refused train leaves an empty surface and not the
    // previous drawing.
    s.clear();
    if (!(dH > 0) || !std::isfinite(dH) || !std::isfinite(dZ) || !std::isfinite(dP1) || !std::isfinite(r))
        return false;
    DadosDesenho& d = gDadosDes;
    d.gJanelaXMin = static_cast<float>(-0.6 * dH);
    d.gJanelaXMax = static_cast<float>(0.6 * dH);
    d.gJanelaYMin = static_cast<float>(0.6 * dH);
    d.gJanelaYMax = static_cast<float>(-0.6 * dH);
    s.setScale(d.gJanelaXMin, d.gJanelaYMin, d.gJanelaXMax, d.gJanelaYMax);
    const double c30 = std::cos(math::kPi / 6), s30 = std::sin(math::kPi / 6);
    constexpr uint32_t kVerde = 0x32BE14;  // RGB(50, 190, 20)
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    s.setColor(kVerde);
    // The axes end at 0.55 dH, just outside the ring's radius of 0.5 dH and inside the 0.6 dH edge
    // of the window.
    const double e = 0.55 * dH;
    s.line(0, 0, 0, e);
    s.line(0, 0, -e * c30, -e * s30);
    s.line(0, 0, e * c30, -e * s30);
    s.setColor(0xFF0000);
    s.circle(0, 0, dZ / 2);
    s.setColor(0xFFFF00);
    s.circle(0, 0, dH / 2);
    s.setColor(0x00FFFF);
    // The planets sit 120 degrees apart, on the ends of the three axes' directions. With mn 2, no
    // helix, 20, 30 and -80 teeth and dP 100, the radii 20 and 30 add up to r = 50, and 50 + 30
    // reaches the ring at 80.
    s.circle(0, r, dP1 / 2);
    s.circle(-r * c30, -r * s30, dP1 / 2);
    s.circle(r * c30, -r * s30, dP1 / 2);
    s.setColor(kVerde);
    s.circle(0, 0, r);
    return true;
}

} // namespace zarv::trains
