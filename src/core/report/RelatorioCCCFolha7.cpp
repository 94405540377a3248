/*
 * Prints sheet 7 of the load-capacity report: the duty cycle table, the utilization histogram and
 * the capacity tables for bending and pressure. The table and the histogram read the same six load
 * levels from gEntCap, and the capacity rows set its determining power beside results from
 * gResCap. Powers are stored in kW and turned into cv only as text is made, so the stored state
 * does not change. The histogram has fixed page coordinates, which is why the headings of sections
 * 16 and 17 are placed by moveTo.
 */
#include <array>

#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/numeric/NumberText.h"
#include "core/report/RelatorioCCC.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

using loadcap::kCvParaKw;
constexpr const char* kMascara = "#######0.000";

// The shortest text of a value, without a zero before the point below 1.
std::string textoSimples(float v)
{
    std::string t = num::signedText(v);
    if (!t.empty() && t[0] == ' ')
        t.erase(0, 1);
    return t;
}

// The duty cycle: speed, power and time share of the six load levels.
void tabelaRegime(PrintCursor& p, bool cv)
{
    const auto& e = gEntCap;
    for (int linha = 0; linha < 4; ++linha) {
        static const char* const kRotulos[4] = {"Faixa de torque", "Rotação", "Potência", "Utilização"};
        static const char* const kUnidades[4] = {"nº", "rpm", "kW", "%"};
        p.printAt(20, kRotulos[linha]);
        p.printAt(50, linha == 2 && cv ? "cv" : kUnidades[linha]);
        for (size_t i = 0; i < 6; ++i) {
            std::string t;
            switch (linha) {
            case 0: t = std::to_string(i + 1); break;
            case 1: t = textoSimples(e.gRotacoes[i]); break;
            case 2: {
                // In cv: divided in double precision, held in single precision.
                const float potencia = cv ? static_cast<float>(e.gPotencia[i] / kCvParaKw) : e.gPotencia[i];
                // The power goes through its shortest text before the mask, so the mask rounds the
                // decimal value that text shows and not the binary float behind it.
                t = num::formatMask(num::parseNumber(textoSimples(potencia)), "####0.000");
                break;
            }
            default: t = textoSimples(e.gUtilizacao[i]); break;
            }
            // The six columns stand 20 apart, from 65 for the first level to 165 for the last.
            p.printAt(45 + 20.0 * static_cast<double>(i + 1), t);
        }
        p.printLine();
    }
}

// Bars of power over time share and the equivalent share as a dotted
// rectangle. A spectrum without a positive power has no height scale: the
// bars are left out and the axes and the rectangle still drawn.
void histograma(PrintCursor& p)
{
    const auto& e = gEntCap;
    // Starting at 0 leaves negative powers out of the maximum, and a result of 0 marks the
    // spectrum that has nothing to divide by.
    float pmax = 0;
    for (float v : e.gPotencia)
        if (v > pmax) pmax = v;
    p.setLineWidth(8);
    p.setLineStyle(LineStyle::Solid);
    p.line(20, 93, 20, 145);
    p.line(20, 145, 122, 145);
    if (pmax > 0) {
        std::array<float, 6> topo{};
        std::array<int16_t, 6> direita{};
        for (size_t i = 0; i < 6; ++i) {
            // Heights count downwards from the top of the page to the axis at 145: the largest
            // power reaches 95, and half of it 120.
            topo[i] = 145 - e.gPotencia[i] * 50 / pmax;
            // One percent is one unit of width. Each edge becomes a whole number before the next
            // share is added to it, so shares of 50 and 30 end at 70 and 100.
            direita[i] = num::toInt16((i == 0 ? 20 : direita[i - 1]) + e.gUtilizacao[i]);
        }
        p.setLineWidth(3);
        p.line(20, topo[0], direita[0], topo[0]);
        p.line(direita[0], topo[0], direita[0], 145);
        for (size_t i = 1; i < 6; ++i) {
            p.line(direita[i - 1], topo[i], direita[i], topo[i]);
            p.line(direita[i], topo[i], direita[i], 145);
            // The left side is drawn from this bar's own top, since the right side of a lower bar
            // before it stops short: after a top at 120, a bar reaching 95 would stay open between
            // the two.
            p.line(direita[i - 1], topo[i], direita[i - 1], 145);
        }
    }
    const double pe = e.gParcelaPercentual;
    p.setLineWidth(1);
    p.setLineStyle(LineStyle::Dot);
    // The rectangle uses the scale of the bars: 40 percent ends at x = 60, and its top at 95 is
    // the height of the largest power.
    p.line(20 + pe, 95, 20 + pe, 145);
    p.line(20, 95, 20 + pe, 95);
    p.line(20, 95, 20, 145);
    p.line(20, 145, 20 + pe, 145);
}

// One row of a capacity table. The values are held as stored, powers in kW; tabela picks the unit,
// the conversion and the dash from tipo.
struct LinhaCapacidade {
    const char* caracteristica;
    Notacao notacao;
    int tipo;  // 0 power, 1 torque (a "-" for the rack), 2 stress
    float v1, v2;
};

void tabela(Relatorio& r, std::initializer_list<LinhaCapacidade> linhas, bool cv, bool rack)
{
    for (const LinhaCapacidade& l : linhas) {
        const bool potencia = l.tipo == 0;
        const char* unidade = potencia ? (cv ? "cv" : "kW") : l.tipo == 1 ? "N.m" : "N/mm²";
        // A power in cv is the kW value divided in double precision, as the
        // result window shows it; every other value prints as stored.
        auto valor = [&](float v) { return potencia && cv ? Valor(v / kCvParaKw) : Valor(v); };
        const Valor v2 = l.tipo == 1 && rack ? Valor("-") : valor(l.v2);
        sImprimeLinhaPar(r, l.caracteristica, l.notacao, unidade, 0, valor(l.v1), v2, kMascara);
    }
}

} // namespace

void sImprimeCCCFolha7(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& e = gEntCap;
    const auto& c = gResCap;
    const bool cv = e.gPotenciaEmCv != 0;
    const bool rack = gPastas.gSetup[19] == "1";
    sImprimeCabecalho(r);
    p.line(20, 73, 180, 73);
    p.line(20, 157, 180, 157);
    p.line(20, 206, 180, 206);
    // Width and style stay in force for later lines, so the three section rules are drawn before
    // the dash style is set.
    p.setLineWidth(1);
    p.setLineStyle(LineStyle::Dash);
    p.line(20, 62, 180, 62);

    p.setFontSize(10);
    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 35);
    p.printLine("15. Regime de trabalho");
    p.setBold(false);
    p.printLine();
    p.setItalic(true);
    tabelaRegime(p, cv);
    p.printLine();
    p.printLine();
    p.printAt(20, "Fator de aplicação (relativo à choques):");
    p.setX(110);
    p.printLine(num::formatMask(e.gFatorAplicacao, "0.000"));

    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 78);
    p.printLine("16. Histograma de utilização");
    p.setBold(false);
    p.moveTo(20, 87);
    // The caption stays kW even when the table prints cv, because the bars are scaled from the
    // stored powers.
    p.print("kW");
    p.moveTo(125, 142);
    p.print("%");
    p.setItalic(true);
    p.moveTo(20, 150);
    p.printLine("Percentual equivalente = " + num::formatMask(e.gParcelaPercentual, "##0.000") + " %");
    histograma(p);

    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 164);
    p.printLine("17. Capacidade pelo critério de flexão");
    sImprimeTitulosColunas(r);
    p.setItalic(true);
    tabela(r,
           {{"Potência máxima de regime", {0, "", "P"}, 0, e.gPotenciaDeterminante, c.gPotenciaSaida},
            {"Potência máxima admissível", {0, "", "PFP"}, 0, c.gPotenciaAdm[0], c.gPotenciaAdm[1]},
            {"Torque máximo de regime", {0, "", "T"}, 1, c.gTorque1, c.gTorque2},
            {"Torque máximo admissível", {0, "", "TFP"}, 1, c.gTorqueAdm[0], c.gTorqueAdm[1]},
            {"Tensão de flexão máx de regime", {1, "s ", "F"}, 2, c.gTensaoFlexao[0], c.gTensaoFlexao[1]},
            {"Tensão de flexão máx admissível", {1, "s ", "FP"}, 2, c.gTensaoFlexaoAdm[0], c.gTensaoFlexaoAdm[1]}},
           cv, rack);
    p.printLine();
    p.printLine();
    p.setBold(true);
    p.setItalic(false);
    p.setX(20);
    p.printLine("18. Capacidade pelo critério de pressão");
    sImprimeTitulosColunas(r);
    // The regime rows with and without pitting print the same values; the two cases differ in the
    // admissible rows.
    tabela(r,
           {{"Potência máx de regime s/ pitting", {0, "", "P"}, 0, e.gPotenciaDeterminante, c.gPotenciaSaida},
            {"Potência máx de regime c/ pitting", {0, "", "Pg"}, 0, e.gPotenciaDeterminante, c.gPotenciaSaida},
            {"Potência máx admis s/ pitting", {0, "", "PHP"}, 0, c.gPotenciaSemPit[0], c.gPotenciaSemPit[1]},
            {"Potência máx admis c/ pitting", {0, "", "PHPg"}, 0, c.gPotenciaComPit[0], c.gPotenciaComPit[1]},
            {"Torque máx de regime s/ pitting", {0, "", "T"}, 1, c.gTorque1, c.gTorque2},
            {rack ? "Torque máximo de regime c/ pitting" : "Torque máx de regime c/ pitting", {0, "", "Tg"}, 1,
             c.gTorque1, c.gTorque2},
            {"Torque máx admis s/ pitting", {0, "", "THP"}, 1, c.gTorqueSemPit[0], c.gTorqueSemPit[1]},
            {"Torque máx admis c/ pitting", {0, "", "THPg"}, 1, c.gTorqueComPit[0], c.gTorqueComPit[1]},
            {"Pressão de Hertz máx de regime", {1, "s ", "H"}, 2, c.gTensaoHertz[0], c.gTensaoHertz[1]},
            {"Pressão de Hertz máx admissível", {1, "s ", "HP"}, 2, c.gPressaoAdm[0], c.gPressaoAdm[1]}},
           cv, rack);
    sImprimeRodape(r, 7);
}

} // namespace zarv::report
