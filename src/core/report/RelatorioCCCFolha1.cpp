/*
 * Prints the opening sheet of the load-capacity report: header, identification, table of contents,
 * assembly and force data, and the picture of the chosen arrangement. Text rows follow the cursor,
 * while the two rules and the picture have fixed heights, so the number of lines printed between
 * them matters. The data come from the shared state, and the forces in gResCap must have been
 * calculated before the call. The sheet ends with its footer and a request for the next page.
 */
#include <algorithm>

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/report/RelatorioCCC.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// The sheet number is written by hand and not derived from the printing, so moving a section to
// another sheet means changing its entry in the table below.
struct SecaoSumario {
    const char* numero;
    const char* titulo;
    int folha;
};

// The table of contents of the whole report.
constexpr SecaoSumario kSumario[] = {
    {"1", "Montagem e forças", 1},
    {"2", "Características geométricas", 2},
    {"3", "Acabamento superficial", 2},
    {"4", "Características de ajuste", 3},
    {"5", "Desvios máximos", 4},
    {"6", "Padrões para evolvente", 4},
    {"7", "Fatores de influência", 5},
    {"8", "Coeficientes de segurança", 5},
    {"9", "Vidas úteis", 5},
    {"10", "Materiais", 6},
    {"11", "Características metalúrgicas", 6},
    {"12", "Temperaturas", 6},
    {"13", "Lubrificação", 6},
    {"14", "Dinâmica", 6},
    {"15", "Regime de trabalho", 7},
    {"16", "Histograma de utilização", 7},
    {"17", "Capacidade pelo critério de flexão", 7},
    {"18", "Capacidade pelo critério de pressão", 7},
};

void linhaDado(Relatorio& r, const std::string& rotulo, const std::string& valor)
{
    r.p.printAt(20, rotulo);
    r.p.printLineAt(110, valor);
}

// A force rounded to two decimals, in its shortest text.
std::string forca(float f) { return num::generalText(static_cast<float>(num::roundDecimals(f, 2))) + " N"; }

} // namespace

void sImprimeCCCFolha1(Relatorio& r)
{
    PrintCursor& p = r.p;
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    p.line(20, 58, 180, 58);
    p.line(20, 148, 180, 148);

    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printLine();
    sImprimeTituloSumario(p, 64);
    std::vector<LinhaSumario> linhas;
    // The rows are passed as text, so the sheet number is converted here; table order is printing
    // order.
    for (const SecaoSumario& s : kSumario)
        linhas.push_back({s.numero, s.titulo, std::to_string(s.folha)});
    sImprimeSumario(p, linhas);
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printLine();
    p.setX(20);
    p.printLine("1. Montagem e forças");
    p.printLine();

    const auto& e = gEntCap;
    const auto& c = gResCap;
    p.setItalic(true);
    p.setBold(false);
    linhaDado(r, "Ajuste da roda motora com o eixo:",
              e.gAjusteEixo == 0 ? "AP (Ajuste prensado ou Peça integral)" : "AD (Ajuste deslizante)");
    linhaDado(r, "Distância L entre os mancais:", num::generalText(gDadosAjuste.gDistMancais) + " mm");
    linhaDado(r, "Distância s da roda motora:", num::generalText(e.gDistS) + " mm");
    // When the row does not apply, a blank line takes its place, so the forces and the caption
    // keep their height above the picture fixed at 215.
    if (gPastas.gSetup[19] == "0")
        linhaDado(r, "Número de rodas movidas:", gPastas.gSetup[7]);
    else
        p.printLine();
    linhaDado(r, "Força tangencial (sobre o dw):", forca(c.gForcaTangencial));
    linhaDado(r, "Força radial:", forca(c.gForcaRadial));
    linhaDado(r, "Força axial:", forca(c.gForcaAxial));
    p.printLine();
    p.printLine();
    p.printLine();
    p.setItalic(false);
    p.setX(20);
    p.print("Arranjo físico de referência Nº ");
    p.printLine(std::to_string(e.gArranjoFisico) + ":");
    static const char* const kFiguras[7] = {"arranjo1Print.jpg", "arranjo2Print.jpg", "arranjo3Print.jpg",
                                            "arranjo4Print.jpg", "arranjo5Print.jpg", "arranjo6Print.jpg",
                                            "arranjo7Print.jpg"};
    // The arrangement counts from 1 and the array from 0: number 3 takes kFiguras[2]. A number
    // outside 1 to 7 keeps its caption but prints no picture, while a missing image file makes
    // picture() throw PrintError and stops the sheet.
    if (e.gArranjoFisico >= 1 && e.gArranjoFisico <= 7)
        p.picture(platform::joinPath(gPastas.gPastaImagens, kFiguras[e.gArranjoFisico - 1]), 20, 215);
    sImprimeRodape(r, 1);
    p.newPage();
}

} // namespace zarv::report
