/*
 * Prints the last sheet of the pair-geometry reports, choosing its blocks by gModulo and by the
 * analysis or gear-train kind. sImprimeGeometriaFinal draws the header and the fixed dividing
 * rules, then runs up to three blocks: temperatures, backlash influences and materials for a pair;
 * measures of the part for "agm"; transmission ratios for "jdr". The blocks share one cursor, so
 * each starts where the previous one stopped and inherits its font settings. Section numbers are
 * written into the titles and have to agree with the summary printed on sheet 1.
 */
#include "core/report/RelatorioGeometria.h"

#include <cstdlib>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// The module is tested along with the train kind, so a gTipoTrem left in the state does not count
// while another module is active.
bool ehJdr(int tipo) { return gModulo == "jdr" && gDadosJogo.gTipoTrem == tipo; }
// One analysed wheel: there is no mate, so pair rows, the adjustment block and the rules for a
// pair are left out.
bool umaRoda() { return gModulo == "agm" && gOpcoes.gOpcaoAGM == 0; }

Notacao lat(const char* t) { return Notacao{0, "", t}; }

// Leaves bold on and italic off. Callers that want italic rows set it again after the column
// headings.
void titulo(PrintCursor& p, const std::string& texto)
{
    p.setBold(true);
    p.setItalic(false);
    p.printLineAt(20, texto);
}

// Temperatures, backlash influences and materials.
void sImprimeBlocoAjuste(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& a = gDadosAjuste;
    // The planetary train has two more sections before this point, so its numbers run 7, 8, 9
    // where the other reports have 5, 6, 7.
    const bool epi = ehJdr(4);
    p.printLine();
    p.setBold(true);
    p.setItalic(false);
    // An absolute position, which overrides where the header and the blank line left the cursor.
    // The rules at 78 and 120 are fixed too, so adding or removing rows here moves the text
    // against them.
    p.moveTo(20, 35);
    p.printLine(epi ? "7. Temperaturas" : "5. Temperaturas");
    sImprimeTitulosColunas(r);
    p.setItalic(true);
    auto comum = [&](const char* c, const char* n, const char* u, const Valor& v, const char* f) {
        sImprimeLinhaComum(r, c, lat(n), u, 0, v, f);
    };
    comum("Temperatura máxima das rodas", "Ts", "ºC", static_cast<double>(gEntCap.gTemperaturaRodas), "##0");
    comum("Temperatura máxima da caixa", "Tc", "ºC", a.gTempCaixaMax, "##0");
    comum("Temperatura das rodas no IMD", "TRmd", "ºC", a.gTempRodaMedia, "##0");
    comum("Temperatura da caixa no IMD", "TCmd", "ºC", a.gTempCaixaMedia, "##0");
    p.printLine();
    p.printLineAt(20, "IMD = Instante da máxima diferença de temperatura entre a caixa e as rodas");
    p.printLine();
    p.printLine();
    titulo(p, epi ? "8. Características de influência no jogo entre flancos do par zZ, zP"
                  : "6. Características de influência no jogo entre flancos");
    sImprimeTitulosColunas(r);
    p.setItalic(true);
    comum("Distância entre mancais", "L", "mm", a.gDistMancais, "###0.000");
    comum("Erro de cruzamento dos eixos", "fSb", "mm", a.gErroCruzamento, "0.000");
    comum("Excentricidade dos mancais", "fB", "mm", a.gExcentricidade, "0.000");
    comum("Elasticidade máxima do conjunto", "fE", "mm", gDadosAjuste.gElasticidade, "0.000");
    p.printLine();
    p.printLine();
    titulo(p, epi ? "9. Materiais das rodas Solar e Planetárias" : "7. Materiais");
    sImprimeMateriais(r);
}

// The measures taken from the part by the geometric analysis.
void sImprimeBlocoAnalise(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const bool uma = umaRoda();
    p.printLine();
    p.printLine();
    // With one wheel this is section 5, as the adjustment block with sections 5 to 7 was not
    // printed; for a pair it follows them as section 8.
    titulo(p, uma ? "5. Grandezas auxiliares para o cálculo, tomadas da peça física"
                  : "8. Grandezas auxiliares para o cálculo, tomadas da peça física");
    sImprimeTitulosColunas(r);
    p.setItalic(true);
    auto motora = [&](const char* c, const Notacao& n, const char* u, int modo, const Valor& v, const char* f) {
        sImprimeLinhaMotora(r, c, n, u, modo, v, f);
    };
    motora("Ângulo de hélice", Notacao{1, "b", ""}, "gms", 1, g.gAnguloHelice, "");
    motora("Diâm corresp ao âng de hélice", lat("dh"), "mm", 0, g.gDiamHeliceAGM, "###0.000");
    // The stored count is cut to an integer, so k appears without decimals.
    motora("Número k de dentes medidos", lat("k"), "-", 0, static_cast<int>(g.gKMedido), "##0");
    motora("Dimensão W sobre k dentes", lat("W(k)"), "mm", 0, g.gWk, "##0.000");
    motora("Dimensão W sobre k-1 dentes", lat("W(k-1)"), "mm", 0, g.gWkMenos1, "##0.000");
    // One wheel fills a single column. A pair adds the measured backlash and prints tip, root and
    // tooth-tip measures for both wheels, while W(k) and W(k-1) above stay single values in either
    // case.
    if (uma) {
        motora("Dimensão sobre cristas", lat("Ma"), "mm", 0, g.gDimCristas, "####0.000");
        motora("Dimensão sobre raízes", lat("Mf"), "mm", 0, g.gDimRaizes1, "####0.000");
        motora("Espes cordal normal de cabeça", lat("Snca"), "mm", 0, g.gEspCab1, "#0.000");
    } else {
        sImprimeLinhaComum(r, "Jogo entre flancos", lat("jn"), "mm", 0, g.gJogoMedido, "0.000");
        sImprimeLinhaPar(r, "Dimensão sobre cristas", lat("Ma"), "mm", 0, g.gDimCristas, g.gDimCristas2, "####0.000");
        sImprimeLinhaPar(r, "Dimensão sobre raízes", lat("Mf"), "mm", 0, g.gDimRaizes1, g.gDimRaizes2, "####0.000");
        sImprimeLinhaPar(r, "Espes cordal normal de cabeça", lat("Snca"), "mm", 0, g.gEspCab1, g.gEspCab2, "#0.000");
    }
    p.printLine();
    p.printAt(20, "Precisão do instrumento utilizado: ");
    p.printLine(num::formatMask(g.gPrecisaoInstr, "0.000"));
    // The rule at 120 closes the block here because sImprimeGeometriaFinal skips its rules for one
    // wheel.
    if (uma)
        p.line(20, 120, 180, 120);
}

// The transmission ratios of the gear trains.
void sImprimeBlocoRelacoes(Relatorio& r)
{
    // Planetary trains (kind 4) get four ratios, kinds 2 and 6 get one required ratio, and other
    // kinds leave after the blank lines.
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    p.printLine();
    p.printLine();
    p.setBold(true);
    p.setItalic(false);
    p.setX(20);
    if (ehJdr(4)) {
        p.printLine("10. Relações de transmissão");
        p.printLine();
        p.setItalic(true);
        p.setBold(false);
        // The absolute value lets the ring's tooth count be stored with a negative sign, and the
        // float keeps the divisions below from cutting decimals. With sun 24, planet 24 and ring
        // -72, the ring counts as 72: total 72/24 + 1 = 4, sun to planet 1, planet to ring 3. The
        // counts of sun and planet must not be zero.
        const float anel = static_cast<float>(std::abs(static_cast<int>(g.gNumDentesAnel)));
        auto linha = [&](const char* rotulo, double valor) {
            p.printAt(20, rotulo);
            p.printLineAt(80, num::formatMask(valor, "#0.000000"));
        };
        linha("Total requerida", gDadosJogo.gRelacaoJDR);
        linha("Total efetiva", anel / g.gNumDentes1 + 1);
        linha("Entre as rodas Solar e Planetária", g.gNumDentes2 / g.gNumDentes1);
        linha("Entre as rodas Planetária e Fixa", anel / g.gNumDentes2);
        return;
    }
    if (!ehJdr(2) && !ehJdr(6))
        return;
    p.printLine("8. Relação de transmissão requerida");
    sImprimeTitulosColunas(r);
    p.setItalic(true);
    // Kind 6 prints this ratio without a note. Kind 2 adds a note on the speed change and, for the
    // speed-increasing case, replaces the value with gRelacao.
    float valor = g.gRelacaoPar;
    std::string nota;
    if (ehJdr(2)) {
        const auto& e = gEntCap;
        if (e.gRodaMotoraMaior == -1) {
            nota = "Redução de velocidade";
        } else if (e.gRodaMotoraMenor == -1) {
            valor = g.gRelacao;
            nota = "Ampliação de velocidade";
        } else {
            nota = "Velocidades iguais em ambas as rodas";
        }
    }
    sImprimeLinhaComum(r, "Relação de transmissão requerida", lat("u"), "-", 0, valor, "#0.0000000");
    if (!nota.empty())
        p.printLineAt(20, nota);
}

} // namespace

void sImprimeGeometriaFinal(Relatorio& r)
{
    PrintCursor& p = r.p;
    const bool uma = umaRoda();
    sImprimeCabecalho(r);
    // The rules separate the sections of the pair layout. The third, at 149, is drawn just for
    // reports that have a further block after the materials: trains other than kind 5 and the
    // analysis of both wheels.
    if (!uma) {
        p.line(20, 78, 180, 78);
        p.line(20, 120, 180, 120);
        if ((gModulo == "jdr" && gDadosJogo.gTipoTrem != 5) || (gModulo == "agm" && gOpcoes.gOpcaoAGM == 1))
            p.line(20, 149, 180, 149);
    }
    p.setFontSize(10);
    if (!uma)
        sImprimeBlocoAjuste(r);
    if (gModulo == "agm")
        sImprimeBlocoAnalise(r);
    if (gModulo == "jdr")
        sImprimeBlocoRelacoes(r);
    // The sheet number agrees with the summary: the planetary train has a second pair and so one
    // sheet more, 5 instead of 4.
    sImprimeRodape(r, ehJdr(4) ? 5 : 4);
}

} // namespace zarv::report
