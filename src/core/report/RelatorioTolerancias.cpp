/*
 * Prints the first tolerance sheet in one pass: heading, contents, gear data, quality of the
 * master gear and footer. It uses the shared frame functions and reads gGeo and gDadosTol without
 * changing them. On return the cursor is on a new page, ready for the second sheet.
 */
#include "core/report/RelatorioSimples.h"

#include <string>

#include "core/state/ProgramState.h"

namespace zarv::report {

void sImprimeTolFolha1(Relatorio& r)
{
    PrintCursor& p = r.p;
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    // The two rules stand at fixed heights around the contents, whose rows flow down from y 68.
    // Further contents rows can reach the rule at 91.
    p.line(20, 62, 180, 62);
    p.line(20, 91, 180, 91);
    sImprimeTituloSumario(p, 68);
    sImprimeSumario(p, {{"1", "Características geométricas", "1"},
                        {"2", "Desvios máximos", "2"},
                        {"3", "Padrões para evolvente", "2"}});
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printLine();
    p.printLine();
    p.printLineAt(20, "1. Características geométricas");
    sImprimeTitulosColunas(r);
    const auto& g = gGeo;
    auto lat = [](const char* t) { return Notacao{0, "", t}; };
    sImprimeLinhaMotora(r, "Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, "###");
    sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", Notacao{1, "a ", ""}, "gms", 1, g.gAnguloPressao, "");
    // The last argument asks for the hand letter after a non-zero angle.
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", Notacao{1, "b ", ""}, "gms", 1, g.gAnguloHelice, "", 1);
    sImprimeLinhaMotora(r, "Diâmetro de controle - pé", lat("dMf"), "mm", 0, g.gDiamUtilPe1, "####0.0");
    sImprimeLinhaMotora(r, "Diâmetro de controle - cab", lat("dMa"), "mm", 0, g.gDiamUtilCab1, "####0.0");
    sImprimeLinhaMotora(r, "Extensão da engrenagem", lat("b"), "mm", 0, g.gLarguraDentado, "###0.000");
    p.printLine();
    p.printLine();
    p.printLineAt(20, "Qualidade da roda master (DIN) = " + std::to_string(gDadosTol.gQualidadeMaster));
    sImprimeRodape(r, 1);
    // The footer has to be printed before this call, or it would land on the next sheet.
    p.newPage();
}

} // namespace zarv::report
