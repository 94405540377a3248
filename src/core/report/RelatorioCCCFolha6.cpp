/*
 * Prints sheet 6 of the load-capacity report, sections 10 to 14, from materials to dynamics. The
 * inputs come from gEntCap and gDadosAjuste and the results from gResCap; the sheet itself works
 * out just the rack travel, the resonance zone and the texts that stand for stored codes. Text
 * runs down the page through the one cursor in r.p, while the separating rules sit at fixed
 * heights, so the number of printed lines is part of the layout. Bold and italic also live in that
 * cursor and carry over until changed.
 */
#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/report/RelatorioCCC.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// A pair row of texts, printed by the sheet in the columns of the table.
void linhaTextos(PrintCursor& p, const char* caracteristica, const char* notacao, const char* unidade,
                 const std::string& v1, const std::string& v2)
{
    p.printAt(20, caracteristica);
    p.printAt(80, notacao);
    p.printAt(100, unidade);
    p.printAt(120, v1);
    p.printAt(141, "-");
    p.setX(166);
    p.printLine(v2);
}

void tituloSecao(Relatorio& r, const char* texto, bool comColunas = true)
{
    r.p.setBold(true);
    r.p.setItalic(false);
    r.p.setX(20);
    r.p.printLine(texto);
    // Without the columns the cursor stays bold and upright, so the caller has to set the row
    // style and print the column titles itself, as section 13 does after its free line of text.
    if (comColunas) {
        sImprimeTitulosColunas(r);
        r.p.setItalic(true);
    }
}

// Turns a code counted from 0 into its text: 1 with {"ML", "MQ", "ME"} gives "MQ". A negative code
// or one past the end of the list gives an empty text, so the cell stays blank.
std::string codigo(int v, std::initializer_list<const char*> nomes)
{
    int i = 0;
    for (const char* n : nomes)
        if (i++ == v) return n;
    return "";
}

// The limits are tested upwards, so a later test can rely on the ones before it. With ns = 0.85, a
// ratio of 0.84 is Subcrítica, 0.85 and 1.15 are Principal, 1.2 is Intermediária and 1.6 is
// Supercrítica. A NaN fails the three comparisons and ends as Supercrítica.
const char* zonaRessonancia(float n, float ns)
{
    if (n < ns) return "Subcrítica";
    if (n <= 1.15f) return "Principal";
    if (n <= 1.5f) return "Intermediária";
    return "Supercrítica";
}

} // namespace

void sImprimeCCCFolha6(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& e = gEntCap;
    const auto& c = gResCap;
    const bool rack = gPastas.gSetup[19] == "1";
    sImprimeCabecalho(r);
    for (double y : {57.0, 114.0, 163.0, 216.0}) p.line(20, y, 180, y);
    p.setFontSize(10);
    p.printLine();
    p.setBold(true);
    p.moveTo(20, 35);
    p.printLine("10. Materiais");
    sImprimeMateriais(r);
    p.printLine();
    p.printLine();

    tituloSecao(r, "11. Características metalúrgicas");
    const auto grau = [](int g) { return codigo(g, {"ML", "MQ", "ME"}); };
    const auto metodo = [](int u) { return codigo(u, {"Brinell", "Rc", "Vickers"}); };
    const auto nucleo = [](int n) { return codigo(n, {">28 <34", ">34 <40", ">40"}); };
    linhaTextos(p, "Controle de qualidade metalúrgico", "CQM", "-", grau(e.gGrauQualidade1), grau(e.gGrauQualidade2));
    sImprimeLinhaPar(r, "Módulo de elasticidade", {0, "", "E"}, "N/mm²", 0, e.gModuloElasticidade[0],
                     e.gModuloElasticidade[1], "######0");
    sImprimeLinhaPar(r, "Coeficiente de Poisson", {0, "", "v"}, "-", 0, 0.3, 0.3, "0.0");
    sImprimeLinhaPar(r, "Tensão limite à flexão", {1, "s ", "FLim"}, "N/mm²", 0, e.gSigmaFlim1, e.gSigmaFlim2, "####0");
    sImprimeLinhaPar(r, "Pressão de Hertz limite", {1, "s ", "HLim"}, "N/mm²", 0, e.gSigmaHlim1, e.gSigmaHlim2, "####0");
    sImprimeLinhaPar(r, "Dureza superficial dos flancos", {0, "", "HS"}, "kgf/mm²", 0, e.gDurezaSup1, e.gDurezaSup2,
                     "##0");
    linhaTextos(p, "Método de medição da dureza", "-", "-", metodo(e.gUnidadeDureza1), metodo(e.gUnidadeDureza2));
    linhaTextos(p, "Dureza no núcleo do dente", "HE", "kgf/mm²", nucleo(e.gNucleo1), nucleo(e.gNucleo2));
    p.printLine();
    p.printLine();

    tituloSecao(r, "12. Temperaturas");
    const auto& a = gDadosAjuste;
    sImprimeLinhaComum(r, "Temperatura máxima das rodas", {0, "", "Ts"}, "ºC", 0, e.gTemperaturaRodas, "##0");
    sImprimeLinhaComum(r, "Temperatura máxima da caixa", {0, "", "Tc"}, "ºC", 0, a.gTempCaixaMax, "##0");
    sImprimeLinhaComum(r, "Temperatura das rodas no IMD", {0, "", "TRmd"}, "ºC", 0, a.gTempRodaMedia, "##0");
    sImprimeLinhaComum(r, "Temperatura da caixa no IMD", {0, "", "TCmd"}, "ºC", 0, a.gTempCaixaMedia, "##0");
    p.printLine();
    p.setX(20);
    p.printLine("IMD = Instante da máxima diferença de temperatura entre a caixa e as rodas");
    p.printLine();
    p.printLine();

    tituloSecao(r, "13. Lubrificação", false);
    p.printLine();
    p.setBold(false);
    p.setItalic(true);
    p.printAt(20, "Tipo de lubrificação adotado: ");
    p.setX(80);
    p.printLine(codigo(e.gTipoLubrificacao, {"Engraxamento", "Imersão", "Circulação"}));
    sImprimeTitulosColunas(r);
    p.setItalic(true);
    sImprimeLinhaComum(r, "Viscosidade do lubrificante a 40 ºC", {0, "", "v40"}, "cSt", 0, e.gViscosidade, "###0");
    // Each lubrication fills four lines, so the next section stands in one place.
    if (e.gTipoLubrificacao == 1) {
        sImprimeLinhaComum(r, "Volume mínimo de óleo", {0, "", "Vol i"}, "litros", 0, c.gOleoMin, "#######0.00");
        sImprimeLinhaComum(r, "Volume máximo sugerido de óleo", {0, "", "Vol s"}, "litros", 0, c.gOleoMax,
                           "#######0.00");
        sImprimeLinhaComum(r, "Profundidade mínima de imersão", {0, "", "Prof i"}, "mm", 0, c.gImersaoMin,
                           "#######0.0");
        sImprimeLinhaComum(r, "Prof. máxima sugerida de imersão", {0, "", "Prof s"}, "mm", 0, c.gImersaoMax,
                           "#######0.0");
    } else {
        // Code 0 prints a sentence and the remaining codes print the oil flow. Either way it is
        // one line, and the three blank lines below bring it to the four rows of the immersion
        // case.
        if (e.gTipoLubrificacao == 0) {
            p.setX(20);
            p.printLine("Camada de graxa aplicada");
        } else {
            sImprimeLinhaComum(r, "Vazão aproximada", {0, "", "Vazão"}, "l/min", 0, c.gVazaoOleo, "#######0.00");
        }
        p.printLine();
        p.printLine();
        p.printLine();
    }
    p.printLine();
    p.printLine();

    tituloSecao(r, "14. Dinâmica");
    sImprimeLinhaPar(r, "Veloc de deslizamento na cabeça", {0, "", "vg (relat)"}, "m/s", 0, c.gVelDeslizamento1,
                     c.gVelDeslizamento2, "#######0.000");
    sImprimeLinhaComum(r, "Velocidade periférica (sobre o dw)", {0, "", "vt"}, "m/s", 0, c.gVelocidade,
                       "#######0.000");
    // A rack does not turn, so its speed is "-" and the resonance rows give way to the travel of
    // the rack.
    if (rack) {
        sImprimeLinhaPar(r, "Rotação no maior torque", {0, "", "n"}, "rpm", 0, c.gRotacao1, "-", "#######0");
        const auto& g = gGeo;
        // The travel for one pinion turn is the circumference of gDiamPrimitivo1, times the cosine
        // of the helix angle for an inclined rack. A diameter of 50 mm gives 157.080 mm, and
        // 147.607 mm with 20 degrees. It is worked out in double precision and narrowed at the
        // end.
        const float curso = static_cast<float>(g.gRackInclinado != 0
                                                   ? 3.141592654 * g.gDiamPrimitivo1 * std::cos(g.gAnguloHelice)
                                                   : 3.141592654 * g.gDiamPrimitivo1);
        sImprimeLinhaMovida(r, "Deslocam para 1 volta do pinhão", {0, "", "uc"}, "mm", 0, curso, "####0.000");
    } else {
        sImprimeLinhaPar(r, "Rotação no maior torque", {0, "", "n"}, "rpm", 0, c.gRotacao1, c.gRotacao2, "#######0");
        sImprimeLinhaPar(r, "Rotação para ressonância crítica", {0, "", "nE"}, "rpm", 0, c.gRotacaoRessonancia1,
                         c.gRotacaoRessonancia2, "#######0");
        sImprimeLinhaPar(r, "Coeficiente de ressonância", {0, "", "n/nE"}, "-", 0, c.gRazaoRessonancia1,
                         c.gRazaoRessonancia2, "#######0.000");
        p.printLine();
        p.printAt(20, "Zona de ressonância:");
        p.printAt(80, zonaRessonancia(c.gRazaoRessonancia1, c.gNSubcritico));
    }
    sImprimeRodape(r, 6);
    // The page is ended here because sheet 7 starts straight with its header and makes no page
    // break of its own.
    p.newPage();
}

} // namespace zarv::report
