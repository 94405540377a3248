/*
 * Turns the safety factors and lives held in gResCap into captions, icons and greyed titles, and
 * opens the window that shows them. The status functions compare each current value with limits
 * from gPastas.gSetup or with the required life in gEntCap, and fPreencheResultCS collects the
 * outcome as a list of edits without touching the window. The tab click closes the other results,
 * shows the window and only then applies that list. The diagram click leaves its choice in gResCap
 * for the diagram window to pick up.
 */
#include "core/loadcap/ResultCS.h"

#include <array>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::loadcap {

using results::Icone;

namespace {

const std::string kJanela = kFrmResultCS;
// Position k in the value arrays is not the control index: k = 1 goes to control 2 and k = 2 to
// control 3. Code that tests for the limited-pitting row must therefore compare linha with 3, not
// k with 2.
constexpr int kLinhas[3] = {0, 2, 3};  // Flexão, Pressão sem pitting, Pressão com pitting

float linhaSetup(int n) { return static_cast<float>(num::parseNumber(gPastas.gSetup[static_cast<size_t>(n - 1)])); }

void icone(workflow::UiEdits& e, const std::string& controle, int i, Icone ic)
{
    e.picture(kJanela, controle, i, results::fCaminhoIcone(ic));
}

} // namespace

std::string fLegendaResultCS()
{
    if (gPastas.gSetup[19] == "1")
        return " Resultados - Coef de seg e Vidas úteis - Cremalheira = roda com 2000 dentes";
    return " Resultados - Coeficientes de segurança e Vidas úteis";
}

bool fMaterialAdmitePitting(int codigo) { return codigo == 1 || (codigo >= 3 && codigo <= 9); }

Icone fIconeSeguranca(int linha, float fator)
{
    // An exact 0 in row 3 gives no icon. In the other rows a 0 is judged like any other factor.
    if (linha == 3 && fator == 0)
        return Icone::Nenhum;
    const float minimo = linhaSetup(linha == 0 ? 1 : 2);
    const float maximo = linhaSetup(linha == 0 ? 15 : 16);
    if (minimo > fator)
        return Icone::Bad;
    if (maximo >= fator)
        return Icone::Ok;
    return Icone::Exclama;
}

Icone fIconeVida(int linha, double vida, double fatorVida)
{
    if (linha == 3 && vida == 0)
        return Icone::Nenhum;
    // The required life is tested first, so a life factor below 1 cannot hide a life that is too
    // short.
    if (vida < static_cast<double>(gEntCap.gVidaRequerida))
        return Icone::Bad;
    if (vida == 999999 || fatorVida < 1)
        return Icone::Infinito;
    return Icone::Ok;
}

workflow::UiEdits fPreencheResultCS()
{
    const ResultadosCapacidade& r = gResCap;
    workflow::UiEdits e;
    const std::array<float, 3> seg1{r.gSegFlexao1, r.gSegPressao1, r.gSegPressaoPit1};
    const std::array<float, 3> seg2{r.gSegFlexao2, r.gSegPressao2, r.gSegPressaoPit2};
    const std::array<float, 3> seg1Ant{r.gSegFlexao1Ant, r.gSegPressao1Ant, r.gSegPressaoPit1Ant};
    const std::array<float, 3> seg2Ant{r.gSegFlexao2Ant, r.gSegPressao2Ant, r.gSegPressaoPit2Ant};
    // The pressure lives are stored in pairs: elements 0 and 1 are wheels 1 and 2 without pitting,
    // 2 and 3 the same wheels with pitting.
    const std::array<double, 3> vida1{r.gVidaFlexao[0], r.gVidaPressao[0], r.gVidaPressao[2]};
    const std::array<double, 3> vida2{r.gVidaFlexao[1], r.gVidaPressao[1], r.gVidaPressao[3]};
    const std::array<double, 3> vida1Ant{r.gVidaFlexaoAnt[0], r.gVidaPressaoAnt[0], r.gVidaPressaoAnt[2]};
    const std::array<double, 3> vida2Ant{r.gVidaFlexaoAnt[1], r.gVidaPressaoAnt[1], r.gVidaPressaoAnt[3]};
    const std::array<bool, 2> pitting{fMaterialAdmitePitting(gEntCap.gMaterial[0]),
                                      fMaterialAdmitePitting(gEntCap.gMaterial[1])};

    // Per wheel: the domain icons, then the current safety factors.
    auto segurancas = [&](int roda, const std::array<float, 3>& seg, float yDeltaYR, double referencia,
                          const char* lbl, const char* ima) {
        const Icone dominio = yDeltaYR >= referencia ? Icone::Estatico : Icone::Fadiga;
        icone(e, "imaFadExt", roda, dominio);
        // Each wheel has two domain icons, two indices apart: wheel 0 sets 0 and 2, wheel 1 sets 1
        // and 3.
        icone(e, "imaFadExt", roda + 2, dominio);
        for (int k = 0; k < 3; ++k) {
            const int linha = kLinhas[k];
            // The icon is judged on the factor itself, before fMinimo and the mask are applied for
            // the caption.
            icone(e, ima, linha, fIconeSeguranca(linha, seg[k]));
            if (linha == 3 && !pitting[roda]) {
                e.caption(kJanela, lbl, linha, "-");
                // Both wheels share this title. One wheel whose material does not admit pitting is
                // enough to grey it, and no edit in this list enables it again.
                e.enabled(kJanela, "lblTituloPressaoCP", -1, false);
            } else {
                e.caption(kJanela, lbl, linha, num::formatMask(fMinimo(seg[k], 99.99f), "#0.000"));
            }
        }
    };
    segurancas(0, seg1, r.gYdeltaYR1, r.gFatoresInfluencia[35], "lblCSEntAtu", "imaCSEntAtu");
    segurancas(1, seg2, r.gYdeltaYR2, r.gFatoresInfluencia[36], "lblCSSaiAtu", "imaCSSaiAtu");

    auto vidas = [&](int roda, const std::array<double, 3>& vida, float segPit, const char* lbl, const char* ima) {
        // Elements of gFatoresInfluencia with the life factors: 37, 39 and 41 for the first wheel,
        // 38, 40 and 42 for the second, in the order of kLinhas.
        const std::array<int, 3> fator{37 + roda, 39 + roda, 41 + roda};
        for (int k = 0; k < 3; ++k) {
            const int linha = kLinhas[k];
            Icone ic = fIconeVida(linha, vida[k], r.gFatoresInfluencia[static_cast<size_t>(fator[k])]);
            // A zero pitting safety factor removes the life icon even when the life itself is not
            // zero.
            if (linha == 3 && segPit == 0)
                ic = Icone::Nenhum;
            icone(e, ima, linha, ic);
            if (linha == 3 && !pitting[roda]) {
                e.caption(kJanela, lbl, linha, "-");
                e.enabled(kJanela, "lblTituloVidaUtilCP", -1, false);
            } else {
                // A life of exactly 1 also shows as "< 1".
                e.caption(kJanela, lbl, linha, vida[k] > 1 ? num::formatMask(vida[k], "#####0") : "< 1");
            }
        }
    };
    vidas(0, vida1, r.gSegPressaoPit1, "lblVUEntAtu", "imaVUEntAtu");
    vidas(1, vida2, r.gSegPressaoPit2, "lblVUSaiAtu", "imaVUSaiAtu");

    // The previous calculation: no icons; 0 leaves a cell empty.
    auto anterior = [&](int roda, const char* lbl, auto valores, auto texto) {
        for (int k = 0; k < 3; ++k) {
            const int linha = kLinhas[k];
            // The dash follows the material now in gEntCap, not the one used in the previous
            // calculation.
            if (linha == 3 && !pitting[roda])
                e.caption(kJanela, lbl, linha, "-");
            else if (valores[k] != 0)
                e.caption(kJanela, lbl, linha, texto(valores[k]));
        }
    };
    auto textoSeg = [](float v) { return num::formatMask(fMinimo(v, 99.99f), "#0.00"); };
    auto textoVida = [](double v) { return num::formatMask(v, "#####0"); };
    anterior(0, "lblCSEntAnt", seg1Ant, textoSeg);
    anterior(1, "lblCSSaiAnt", seg2Ant, textoSeg);
    anterior(0, "lblVUEntAnt", vida1Ant, textoVida);
    anterior(1, "lblVUSaiAnt", vida2Ant, textoVida);
    return e;
}

void sClicaResultCS()
{
    workflow::sFechaResultados();
    gEstado.gJanelaResultado.assign(1, '0');
    platform::windows().show(kFrmResultCS);
    workflow::navigationHost().processPendingEvents();  // the empty window paints first
    workflow::applyEdits(fPreencheResultCS());
}

void sClicaDiagramaCS(int indice)
{
    // Choice and zoom are stored before the unload and show below, so a diagram window that is
    // already open loads again with the new values. The zoom returns to 1 on each choice.
    gResCap.gTipoDiagrama = static_cast<uint8_t>(indice);
    gResCap.gZoomDiagramaX = 1;
    // The diagram window draws the chosen diagram as it loads.
    platform::windows().unload("frmDiagrama");
    platform::windows().show("frmDiagrama");
}

} // namespace zarv::loadcap
