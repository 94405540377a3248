/*
 * Prints two single-page reports, one for the profile shift and one for the contact ratios. Small
 * helpers print one row each from gGeo, and the sheets are built by calling them in page order.
 * For the profile shift, gOpcoes.gOpcaoDesloc picks both the heading in kTitulos and the case in
 * corpoDesloc, so the two must keep the same numbering. The values have to be calculated
 * beforehand; the sheets add just a few products and sums and store nothing back.
 */
#include "core/report/RelatorioSimples.h"

#include <string>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

Notacao lat(const char* t) { return Notacao{0, "", t}; }


// The rows both sheets of this file share.
void linhaZPar(Relatorio& r)
{
    sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, gGeo.gNumDentes1, gGeo.gNumDentes2, "###");
}
void linhaMN(Relatorio& r) { sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, gGeo.gModuloNormal, "#0.000"); }
// The 1 asks for an angle in place of a plain number, which is why the mask is empty.
void linhaAN(Relatorio& r)
{
    sImprimeLinhaComum(r, "Ângulo de perfil normal", Notacao{1, "a ", ""}, "gms", 1, gGeo.gAnguloPressao, "");
}
void linhaB(Relatorio& r)
{
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", Notacao{1, "b ", ""}, "gms", 1, gGeo.gAnguloHelice, "", 1);
}
void linhaXPar(Relatorio& r)
{
    sImprimeLinhaPar(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, gGeo.gDesloc1, gGeo.gDesloc2, "0.000");
}

// Profile shifts in millimetres (single precision, as the result window).
float xm1() { return gGeo.gModuloNormal * gGeo.gDesloc1; }
// A module of 2 and a factor of -0.25 give -0.5 mm; the sign of the factor is kept.
float xm2() { return gGeo.gDesloc2 * gGeo.gModuloNormal; }

void linhaA(Relatorio& r)
{
    sImprimeLinhaComum(r, "Distância entre centros", lat("a"), "mm", 0, gGeo.gDistCentros, "####0.000");
}
// The sum is taken as stored in gSomaDesloc and not added up from the two factors.
void linhaSoma(Relatorio& r)
{
    sImprimeLinhaComum(r, "Soma dos fatores de desloc do perfil", Notacao{1, "S ", "x"}, "-", 0, gGeo.gSomaDesloc,
                       "0.000");
}
void linhaSn1(Relatorio& r)
{
    sImprimeLinhaMotora(r, "Espessura circular normal do dente", lat("Sn"), "mm", 0, gGeo.gEspessura1, "##0.000");
}
void linhaX1(Relatorio& r)
{
    sImprimeLinhaMotora(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, gGeo.gDesloc1, "0.000");
}
void linhaXm1(Relatorio& r) { sImprimeLinhaMotora(r, "Deslocamento do perfil", lat("xm"), "mm", 0, xm1(), "##0.000"); }
void linhaXmPar(Relatorio& r)
{
    sImprimeLinhaPar(r, "Deslocamento do perfil", lat("xm"), "mm", 0, xm1(), xm2(), "##0.000");
}
// The pair's data of options 1 to 5.
void dadosPar(Relatorio& r) { linhaZPar(r), linhaMN(r), linhaAN(r), linhaB(r); }

// The direction of the transmission; a pair of equal wheels has none.
void transmissao(Relatorio& r)
{
    // Type 0 prints as slower and the other types as faster.
    if (gGeo.gNumDentes1 != gGeo.gNumDentes2)
        r.p.printLineAt(20, gOpcoes.gTipoTransmissao == 0 ? "Transmissão para mais lento"
                                                          : "Transmissão para mais veloz");
}

struct Titulo {
    const char* primeiro;
    const char* segundo;
};
// The index is the option number from 0 to 6. A new option needs its entry here, its case in
// corpoDesloc and a wider range check in sImprimeDeslPerfil.
constexpr Titulo kTitulos[7] = {
    {"Fator de desloc do perfil de produção", " - função da espes circ normal do dente"},
    {"Fator de desloc do perfil", " - função da dist entre centros e de x2"},
    {"Fatores de deslocamento dos perfís", " - função da distância entre centros, de Sn1 e Sn2"},
    {"Fatores de deslocamento dos perfís", " - função da somatória de x"},
    {"Soma dos fatores de deslocamento dos perfís", " - função da distância entre centros"},
    {"Soma dos fatores de deslocamento dos perfís", " - função da propriedade de engrenamento"},
    {"Fator de desloc do perfil", " - função da espes circ normal do dente e afast Asne"},
};

// The cases print given values ahead of results, with blank lines between the groups. The comma
// expressions run from left to right, so the rows come out as written.
void corpoDesloc(Relatorio& r, int opcao)
{
    PrintCursor& p = r.p;
    auto vazia = [&p] { p.printLine(); };
    const auto& g = gGeo;
    switch (opcao) {
    case 0:
        linhaMN(r), linhaAN(r), linhaSn1(r), vazia();
        sImprimeLinhaMotora(r, "Fator de desloc do perfil de prod", lat("xE"), "-", 0, gDadosDes.gDeslocAtual, "0.000");
        break;
    case 1:
        dadosPar(r), vazia();
        linhaA(r);
        // Here x2 is given and x1 is the result, so the second factor stands above the first.
        sImprimeLinhaMovida(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, g.gDesloc2, "0.000");
        vazia();
        linhaX1(r), vazia();
        linhaXm1(r);
        break;
    case 2:
        dadosPar(r), vazia();
        linhaA(r);
        sImprimeLinhaPar(r, "Espessura circular normal do dente", lat("Sn"), "mm", 0, g.gEspessura1, g.gEspessura2,
                         "##0.000");
        vazia();
        linhaXPar(r);
        // The production factors come from gResGer, apart from the factors x of gGeo in the row
        // above.
        sImprimeLinhaPar(r, "Fator de desl do perfil de produção", lat("xE"), "-", 0, gResGer.gDeslocRes1,
                         gResGer.gDeslocRes2, "0.000");
        linhaXmPar(r), linhaSoma(r), vazia();
        sImprimeLinhaComum(r, "Jogo entre flancos normal teór mín", lat("Jn"), "mm", 0, gResGer.gJogoTeoricoMin,
                           "#0.000");
        break;
    case 3:
        dadosPar(r), vazia();
        linhaSoma(r), vazia();
        linhaXPar(r), linhaXmPar(r), vazia();
        transmissao(r);
        break;
    case 4:
        dadosPar(r), vazia();
        linhaA(r), vazia();
        linhaSoma(r), vazia();
        linhaXPar(r), vazia();
        transmissao(r);
        break;
    case 5:
        dadosPar(r), vazia();
        // The mask fills up to two digits, so 5 prints as 05.
        sImprimeLinhaComum(r, "Propriedade de engrenamento", lat("PE"), "-", 0, static_cast<int>(gGeo.gPropriedade),
                           "00");
        vazia();
        linhaSoma(r), vazia();
        linhaXPar(r), vazia();
        transmissao(r);
        break;
    case 6:
        linhaMN(r), linhaAN(r), linhaSn1(r);
        sImprimeLinhaAsne(r);
        vazia();
        linhaX1(r), vazia();
        linhaXm1(r);
        break;
    default:
        break;
    }
}

} // namespace

void sImprimeDeslPerfil(Relatorio& r)
{
    sInicioFolhaUnica(r);
    const int opcao = gOpcoes.gOpcaoDesloc;
    // The check comes before the table is indexed. An option outside 0 to 6 leaves a sheet with
    // its opening and footer and no body.
    if (opcao >= 0 && opcao < 7) {
        const Titulo& t = kTitulos[opcao];
        r.p.printAt(20, t.primeiro);
        r.p.printLine(t.segundo);
        sImprimeTitulosColunas(r);
        r.p.printLine();
        corpoDesloc(r, opcao);
    }
    sImprimeRodape(r, 1);
}

void sImprimeRecobrim(Relatorio& r)
{
    PrintCursor& p = r.p;
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    p.line(20, 58, 180, 58);
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printAt(20, "Graus de recobrimento");
    p.printLine();
    sImprimeTitulosColunas(r);
    p.printLine();
    const auto& g = gGeo;
    linhaZPar(r), linhaMN(r), linhaAN(r), linhaB(r), linhaXPar(r), p.printLine();
    sImprimeLinhaPar(r, "Diâmetro útil de cabeça", lat("dNa"), "mm", 0, g.gDiamUtilCab1, g.gDiamUtilCab2, "####0.000");
    p.printLine();
    sImprimeLinhaComum(r, "Extensão de contato", lat("bc"), "mm", 0, g.gLarguraDentado, "###0.000");
    p.printLine();
    // The ratios and the path of contact: Greek notation, the value in the
    // middle column.
    auto razao = [&p](const char* caracteristica, const char* notacao, const char* unidade, float valor) {
        p.printAt(20, caracteristica);
        p.setX(80);
        // Symbol serves the notation alone; the return to Arial keeps the unit and the value in
        // normal letters.
        p.setFontName("Symbol");
        p.print(notacao);
        p.setFontName("Arial");
        p.printAt(100, unidade);
        // The outer dashes show that the value belongs to the pair and to neither wheel alone.
        p.printAt(120, "-");
        p.printAt(141, num::formatMask(valor, "##0.000"));
        p.printLineAt(166, "-");
    };
    razao("Grau de recobrimento de perfil", "da ", "-", g.gRecobrimentoPerfil);
    razao("Grau de recobrimento de hélice", "db ", "-", g.gRecobrimentoHelice);
    // The total is added up here in the call: 1.45 and 1.1 print as 2.550.
    razao("Grau de recobrimento total", "dt ", "-", g.gRecobrimentoPerfil + g.gRecobrimentoHelice);
    p.printLine();
    // Despite its name, gRecobrimento is printed as a length in mm and not as a ratio.
    razao("Comprimento de contato", "ga ", "mm", g.gRecobrimento);
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
