/*
 * Prints the machining-time sheet from values already held in gDadosTempo, gGeo, gDadosDes,
 * gPerfilRef and gResGer. The functions titulo and corpo switch on the same operation codes: 0
 * hobbing, 1 shaping, 2 shaving. A null title works as the gate, so corpo runs for known
 * combinations alone. The small row helpers decide which value column a quantity lands in:
 * workpiece first, operation in the middle, tool last. Rows flow down the page through the cursor
 * r.p, so the order of calls is the order on paper.
 */
#include "core/report/RelatorioSimples.h"

#include <string>

#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// Mode 0 notation: sImprimeInicioLinha prints just the Latin text, in Arial, and the Greek part
// stays empty.
Notacao lat(const char* t) { return Notacao{0, "", t}; }

// Puts the value in the first column, headed "Roda" in this module, with dashes in the other two.
// Value mode 0 means f is applied as a number mask.
void roda(Relatorio& r, const char* c, const char* n, const char* u, const Valor& v, const char* f)
{
    sImprimeLinhaMotora(r, c, lat(n), u, 0, v, f);
}
// Same row shape, with the value in the third column, headed "Ferramenta".
void ferramenta(Relatorio& r, const char* c, const char* n, const char* u, const Valor& v, const char* f)
{
    sImprimeLinhaMovida(r, c, lat(n), u, 0, v, f);
}
// Same row shape, with the value in the middle column, headed "Operação".
void operacao(Relatorio& r, const char* c, const char* n, const char* u, const Valor& v, const char* f)
{
    sImprimeLinhaComum(r, c, lat(n), u, 0, v, f);
}
void tempoPassivo(Relatorio& r)
{
    operacao(r, "Tempos passivo + manual", "Tp", "min", gDadosTempo.gVidaFerramenta, "###0.0");
}
// The cast drops any fraction before the mask is applied, so a stored 2.9 would print as 2.
void pecas(Relatorio& r)
{
    operacao(r, "Nº de peças usinadas por vez", "n", "qtd", static_cast<int>(gGeo.gKMedido2), "##0");
}

// The helix angles of workpiece and shaving cutter with their hands.
void linhaHeliceShaving(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    // Mode 1 sends the angle through fRadParaGMS. The hand letter is D for the exact text
    // "Direita" and E for any other text; a zero angle gets no letter, since a spur gear has no
    // hand.
    auto texto = [](float angulo, const std::string& sentido) {
        std::string t = fTextoValor(Valor(angulo), 1, "");
        if (angulo != 0)
            t += sentido == "Direita" ? " D" : " E";
        return t;
    };
    // The pair row of the frame has no argument for a hand letter, so this row is laid out by hand
    // at the frame's own columns 20, 80, 100, 120, 141 and 166.
    p.printAt(20, "Ângulo de hélice sobre d");
    p.setX(80);
    // In the Symbol font the letter b shows as beta. Arial has to come back before the unit, or
    // the rest of the row would print in Greek letters.
    p.setFontName("Symbol");
    p.print("b ");
    p.setFontName("Arial");
    p.printAt(100, "gms");
    p.printAt(120, texto(g.gAnguloHelice1, g.gSentidoHelice2));
    p.printAt(141, "-");
    p.printLineAt(166, texto(g.gAnguloHelice2, g.gSentidoHelice1));
}

// Returns null for an operation, feed kind or table direction without a title, which makes
// sImprimeTempo skip the whole body. The tool type matters for tangential hobbing alone.
const char* titulo()
{
    const auto& t = gDadosTempo;
    switch (t.gOperacaoTempo) {
    case 0:
        switch (t.gTipoAvanco) {
        case 0: return "Tempo em operação de fresamento axial";
        case 1: return "Tempo em operação de fresamento radial";
        case 2:
            return t.gTipoFerramenta != 0 ? "Tempo em operação de fresamento tangencial com bits"
                                          : "Tempo em operação de fresamento tangencial com caracol";
        default: return nullptr;
        }
    case 1: return "Tempo em operação de aplainamento (shaped)";
    case 2:
        switch (t.gDirecaoMesa) {
        case 0: return "Tempo em operação de rasqueteamento (shaving) diagonal";
        case 1: return "Tempo em operação de rasqueteamento (shaving) longitudinal";
        case 2: return "Tempo em operação de rasqueteamento (shaving) transversal";
        default: return nullptr;
        }
    default: return nullptr;
    }
}

// Relies on titulo having accepted the combination first: the hobbing case tests feed kind 0 and 2
// only, so an unknown kind would otherwise print the rows of the radial one.
void corpo(Relatorio& r)
{
    const auto& g = gGeo;
    const auto& t = gDadosTempo;
    const int entradas = gPerfilRef.gEntradasFerramenta;
    switch (t.gOperacaoTempo) {
    case 0:
        roda(r, "Número de dentes", "z", "qtd", g.gNumDentes1, "###");
        roda(r, "Módulo normal", "mn", "mm", g.gModuloNormal, "#0.000");
        ferramenta(r, "Número de entradas", "z0", "qtd", entradas, "#");
        // Axial hobbing prints a feed and a speed for each of two passes, from gAvancoTempo1 to
        // gAvancoTempo4. The radial and tangential kinds have one feed and one speed, from
        // gAvancoTempoS and gAvancoTempoS2, and the tangential kind adds the number of passes.
        if (t.gTipoAvanco == 0) {
            ferramenta(r, "Diâmetro de cabeça", "da0", "mm", gDadosDes.gDiamCabDesenho, "####0.000");
            roda(r, "Largura da(s) roda(s) + espaço", "b", "mm", g.gLarguraDentado, "###0.000");
            operacao(r, "Avanço da ferramenta 1º passe", "Af1", "mm/volta", t.gAvancoTempo1, "#0.000");
            operacao(r, "Avanço da ferramenta 2º passe", "Af2", "mm/volta", t.gAvancoTempo2, "#0.000");
            operacao(r, "Velocidade de corte 1º passe", "Vc1", "m/min", t.gAvancoTempo3, "##0");
            operacao(r, "Velocidade de corte 2º passe", "Vc2", "m/min", t.gAvancoTempo4, "##0");
            pecas(r);
        } else {
            ferramenta(r, "Diâmetro externo da fresa", "da0", "mm", gDadosDes.gDiamCabDesenho, "####0.000");
            operacao(r, "Avanço da ferramenta", "Af", "mm/volta", t.gAvancoTempoS, "#0.000");
            operacao(r, "Velocidade de corte", "Vc", "m/min", t.gAvancoTempoS2, "##0.0");
            if (t.gTipoAvanco == 2)
                operacao(r, "Número total de passes", "n", "qtd", static_cast<int>(t.gQuantidadeTempo), "#0");
        }
        break;
    case 1:
        roda(r, "Número de dentes", "z", "qtd", g.gNumDentes1, "###");
        roda(r, "Módulo normal", "mn", "mm", g.gModuloNormal, "#0.000");
        // Value mode 1 formats the angle as degrees, minutes and seconds and ignores the mask,
        // which is why the mask is empty.
        sImprimeLinhaMotora(r, "Ângulo de hélice", Notacao{1, "b", ""}, "gms", 1, g.gAnguloHelice, "");
        roda(r, "Largura da(s) roda(s) + espaço", "b", "mm", g.gLarguraDentado, "###0.000");
        operacao(r, "Número de passes em desbaste", "nd", "qtd", static_cast<int>(t.gPassesAdicionais), "#0");
        operacao(r, "Número de passes em acabamento", "na", "qtd", static_cast<int>(t.gAvancoPorPasse), "#0");
        operacao(r, "Dureza Brinell do material", "HB", "kg/mm2", t.gDurezaBrinell, "0.000");
        // Shaping reads the same four fields as axial hobbing with other units: gAvancoTempo1 and
        // 2 are radial feeds in mm per stroke, gAvancoTempo3 and 4 are strokes per minute.
        operacao(r, "Avanço radial em desbaste", "Ard", "mm/golpe", t.gAvancoTempo1, "#0.000");
        operacao(r, "Avanço radial em acabamento", "Ara", "mm/golpe", t.gAvancoTempo2, "#0.000");
        // The feeds for ds = 100 and the real ones share the notations Aad and Aaa, so the
        // captions alone tell the two pairs of rows apart.
        operacao(r, "Avanço ang em desbaste (p/ds=100)", "Aad", "mm/golpe", t.gAvanco1, "##0.00");
        operacao(r, "Avanço ang em acabam (p/ ds=100)", "Aaa", "mm/golpe", t.gAvanco2, "##0.00");
        operacao(r, "Avanço ang em desbaste real", "Aad", "mm/golpe", t.gAvancoAngDesbaste, "##0.00");
        operacao(r, "Avanço ang em acabam real", "Aaa", "mm/golpe", t.gAvancoAngAcabamento, "##0.00");
        operacao(r, "Velocidade de corte em desbaste", "Vcd", "golpes/min", t.gAvancoTempo3, "##0");
        operacao(r, "Velocidade de corte em acabamento", "Vca", "golpes/min", t.gAvancoTempo4, "##0");
        pecas(r);
        break;
    case 2: {
        const int direcao = t.gDirecaoMesa;
        // Direction 2, the transverse one, prints just the tool width. The other two print teeth
        // and widths of workpiece and cutter side by side, and later the tip diameter.
        if (direcao != 2) {
            sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, g.gNumDentes2, "###");
            sImprimeLinhaPar(r, "Largura das rodas", lat("b "), "mm", 0, g.gLargura1, g.gLargura2, "###0.000");
        } else {
            ferramenta(r, "Largura da ferramenta", "b", "mm", g.gLarguraDentado, "###0.000");
        }
        linhaHeliceShaving(r);
        if (direcao != 2)
            roda(r, "Diâmetro de cabeça", "da", "mm", g.gDiamCabeca1, "###0.000");
        operacao(r, "Número total de ciclos", "n", "qtd", static_cast<int>(t.gQuantidadeTempo), "#0");
        // The table angle belongs to the diagonal direction, code 0.
        if (direcao == 0)
            sImprimeLinhaComum(r, "Ângulo da mesa", Notacao{1, "aM", ""}, "gms", 1, gPerfilRef.gAngChanfro, "");
        operacao(r, "Velocidade da mesa", "Vm", "mm/min", t.gAvancoTempoS, "#0.000");
        break;
    }
    default:
        // Leaves before tempoPassivo, so an unknown operation prints no row at all.
        return;
    }
    tempoPassivo(r);
}

} // namespace

void sImprimeTempo(Relatorio& r)
{
    sInicioFolhaUnica(r);
    if (const char* t = titulo()) {
        r.p.printLineAt(20, t);
        // Must come before the rows: besides the heads it sets the italic, not underlined style in
        // which they print.
        sImprimeTitulosColunas(r);
        r.p.printLine();
        corpo(r);
        r.p.printLine();
        r.p.printLine();
        const auto& res = gResGer;
        operacao(r, "Tempo (decimal)", "t", "min", res.gTempoRes, "###0.000");
        // The Valor holds finished text here, so fTextoValor returns it as it is and neither mode
        // nor mask applies.
        operacao(r, "Tempo (sexagesimal)", "t", "hms", Valor(res.gTextoAngulo3), "");
    }
    // Outside the condition, so a sheet without a title still gets its footer.
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
