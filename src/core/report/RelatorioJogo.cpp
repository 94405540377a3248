/*
 * Prints sheet 2 of the backlash report from gDadosAjuste: a table of lower and upper values in
 * pairs, then the charts and the footer, leaving the page open for the caller.
 */
#include "core/report/RelatorioSimples.h"

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

void sImprimeJogoFolha2(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& a = gDadosAjuste;
    sImprimeCabecalho(r);
    p.line(20, 147, 180, 147);
    p.setFontSize(10);
    p.printLine();
    p.setBold(true);
    p.moveTo(20, 35);
    p.printLine("4. Jogo entre flancos");
    sImprimeTitulosColunas(r);
    p.setItalic(true);
    p.printLine();

    // The pairs of the table: lower value, upper value, a blank line between.
    struct Linha {
        const char* caracteristica;
        const char* notacao;
        bool superior;
        int indice;
    };
    // Rows stand in pairs that share one index, the lower value first. The index picks the entry
    // in gJogoMin or gJogoMax and does not follow the printed order, so a row can be moved only
    // together with its partner.
    static constexpr Linha kLinhas[10] = {
        {"JEF de serviço, estabilizado inferior", "Jns i", false, 6},
        {"JEF de serviço, estabilizado superior", "jns s", true, 6},
        {"JEF de serviço, mínimo atingido", "jne i", false, 8},
        {"JEF de serviço, máximo alcançado", "jne s", true, 8},
        {"JEF de insp na própria máquina inf", "jni i", false, 4},
        {"JEF de insp na própria máquina sup", "jni s", true, 4},
        {"JEF de inspeção em dispositivo inf", "jnr i", false, 7},
        {"JEF de inspeção em dispositivo sup", "jnr s", true, 7},
        {"JEF teórico inferior", "jnt i", false, 0},
        {"JEF teórico superior", "jnt s", true, 0},
    };
    for (int i = 0; i < 10; ++i) {
        const Linha& l = kLinhas[i];
        // An empty line goes before rows 2, 4, 6 and 8, which separates the pairs; the test on i
        // keeps it from appearing above the first pair.
        if (i > 0 && i % 2 == 0)
            p.printLine();
        // The flag superior chooses the array and indice the entry: row 0 reads gJogoMin[6] and
        // row 1 gJogoMax[6].
        const float v = (l.superior ? a.gJogoMax : a.gJogoMin)[static_cast<std::size_t>(l.indice)];
        p.printAt(20, l.caracteristica);
        p.printAt(80, l.notacao);
        p.printAt(100, "mm");
        p.printAt(120, "-");
        p.printAt(141, num::formatMask(v, "#0.000"));
        p.printLineAt(166, "-");
    }

    sImprimeGraficosJogo(r);
    sImprimeRodape(r, 2);
}

} // namespace zarv::report
