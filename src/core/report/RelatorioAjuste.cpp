/*
 * Prints the first sheet of two closely related reports with one routine, whose flag selects the
 * title of section 4, the rule heights and the rows that differ. The sheet runs from header,
 * identification and table of contents through geometry, temperatures and materials to the footer,
 * and then asks for a new page. Values are read straight from the shared state (gGeo,
 * gDadosAjuste, gDadosTol, gEntCap), which has to be filled beforehand. The order of the calls is
 * the order on paper, since the rows follow the cursor of r.p.
 */
#include "core/report/RelatorioSimples.h"

#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

Notacao lat(const char* t) { return Notacao{0, "", t}; }

// Shortens a plain row to a Latin symbol with kind 0, which goes with a number mask; the angle
// rows below pass kind 1 and an empty mask instead.
void comum(Relatorio& r, const char* c, const char* n, const char* u, const Valor& v, const char* f)
{
    sImprimeLinhaComum(r, c, lat(n), u, 0, v, f);
}

// The first sheet of the fit ("Ajuste") and backlash ("Jogo") reports: the
// same contents and sections; the backlash report prints the centre-distance
// and tooth-thickness limits where the fit report prints the centre distance
// and its tolerance.
void sImprimeFolha1AjusteJogo(Relatorio& r, bool jogo)
{
    PrintCursor& p = r.p;
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    // Heights of the horizontal rules, fixed and not taken from the cursor. The backlash sheet has
    // three more lines for the tooth thickness in section 1, so its last two rules sit lower, at
    // 193 and 241 against 185 and 230. Adding or removing rows means moving these too.
    static constexpr double kRegrasAjuste[4] = {58.0, 90.0, 185.0, 230.0};
    static constexpr double kRegrasJogo[4] = {58.0, 90.0, 193.0, 241.0};
    for (double y : jogo ? kRegrasJogo : kRegrasAjuste)
        p.line(20, y, 180, y);
    sImprimeTituloSumario(p, 64);
    sImprimeSumario(p, {{"1", "Características geométricas", "1"},
                        {"2", "Temperaturas", "1"},
                        {"3", "Materias", "1"},
                        {"4", jogo ? "Jogo entre flancos" : "Características de ajuste", "2"}});
    auto secao = [&p](const char* titulo) {
        // The style is set before the blank lines because each of them takes the line height of
        // the font in force.
        p.setBold(true);
        p.setItalic(false);
        p.printLine();
        p.printLine();
        p.printLineAt(20, titulo);
    };
    secao("1. Características geométricas");
    sImprimeTitulosColunas(r);
    p.printLine();
    const auto& g = gGeo;
    const auto& a = gDadosAjuste;
    sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, g.gNumDentes2, "###");
    comum(r, "Módulo normal", "mn", "mm", g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", Notacao{1, "a ", ""}, "gms", 1, g.gAnguloPressao, "");
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", Notacao{1, "b ", ""}, "gms", 1, g.gAnguloHelice, "", 1);
    comum(r, "Extensão de contato", "bc", "mm", g.gLarguraDentado, "###0.000");
    sImprimeLinhaPar(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, g.gDesloc1, g.gDesloc2, "0.000");
    p.printLine();
    if (jogo) {
        comum(r, "Distância entre centros inferior", "a i", "mm", a.gDistCentrosMin, "####0.000");
        comum(r, "Distância entre centros superior", "a s", "mm", a.gDistCentrosMax, "####0.000");
    } else {
        comum(r, "Distância entre centros", "a", "mm", g.gDistCentros, "####0.000");
        sImprimeTolDistCentros(r);
    }
    p.printLine();
    comum(r, "Distância entre mancais", "L", "mm", a.gDistMancais, "###0.000");
    comum(r, "Erro de cruzamento dos eixos", "fSb", "mm", a.gErroCruzamento, "0.000");
    comum(r, "Excentricidade dos mancais", "fB", "mm", a.gExcentricidade, "0.000");
    comum(r, "Elasticidade máxima do conjunto", "fE", "mm", a.gElasticidade, "0.000");
    p.printLine();
    if (jogo) {
        sImprimeLinhaPar(r, "Espessura circ normal do dente inf", lat("Sn i"), "mm", 0, g.gEspessuraMin1,
                         g.gEspessuraMin2, "##0.000");
        sImprimeLinhaPar(r, "Espessura circ normal do dente sup", lat("Sn s"), "mm", 0, g.gEspessura1, g.gEspessura2,
                         "##0.000");
        p.printLine();
    }
    comum(r, "Qualidade do dentado", "Qd", "-", static_cast<int>(gDadosTol.gQualidade), "##0");

    secao("2. Temperaturas");
    sImprimeTitulosColunas(r);
    p.printLine();
    // The cast cuts any fraction before the mask is applied, so the value is truncated and not
    // rounded.
    comum(r, "Temperatura máxima das rodas", "Ts", "ºC", static_cast<int>(gEntCap.gTemperaturaRodas), "##0");
    comum(r, "Temperatura máxima da caixa", "Tc", "ºC", a.gTempCaixaMax, "##0");
    comum(r, "Temperatura das rodas no IMD", "TRmd", "ºC", a.gTempRodaMedia, "##0");
    comum(r, "Temperatura da caixa no IMD", "TCmd", "ºC", a.gTempCaixaMedia, "##0");
    p.printLine();
    p.printLineAt(20, "IMD = Instante da máxima diferença de temperatura entre a caixa e as rodas");

    secao("3. Materiais");
    sImprimeMateriais(r);
    // The footer has to come before newPage(), which homes the cursor and sends later output to
    // the next sheet.
    sImprimeRodape(r, 1);
    p.newPage();
}

} // namespace

void sImprimeAjusteFolha1(Relatorio& r) { sImprimeFolha1AjusteJogo(r, false); }

void sImprimeJogoFolha1(Relatorio& r) { sImprimeFolha1AjusteJogo(r, true); }

} // namespace zarv::report
