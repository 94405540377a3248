// Sheet 2 of the epicyclic train's report: the geometry and the fit of the
// internal pair planet / ring gear. The ring gear is kept with negative
// tooth number and diameters; the sheet prints them so, except its span and
// over-ball dimensions, which it prints positive.
#include "core/report/RelatorioJDR.h"

#include <cmath>

#include "core/math/Involute.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {


Notacao latina(const char* t) { return {0, "", t}; }
Notacao grega(const char* t) { return {1, t, ""}; }

} // namespace

void sImprimeTitulosPlanetaria(Relatorio& r)
{
    PrintCursor& p = r.p;
    p.printLine();
    p.setBold(false);
    p.setUnderline(true);
    p.setItalic(false);
    p.printAt(20, "Característica");
    p.printAt(80, "Notação");
    p.printAt(100, "Unidade");
    p.printAt(120, "Planetária");
    p.printAt(141, "Comum");
    p.printLineAt(166, "Fixa");
    p.printLine();
    p.setUnderline(false);
    p.setItalic(true);
}

void sImprimeEpicicloidalFolha2(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const float mn = g.gModuloNormal;
    sImprimeCabecalho(r);
    p.line(20, 144, 180, 144);
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.moveTo(20, 35);
    p.setFontSize(10);
    p.print("2");
    p.nextZone();
    p.printLine("Características geométricas do par zP, zH");
    sImprimeTitulosPlanetaria(r);

    // Table A: the pair planet / ring gear.
    sImprimeLinhaPar(r, "Número de dentes", latina("z"), "qtd", 0, g.gNumDentes2,
                     static_cast<float>(g.gNumDentesAnel), "###");
    sImprimeLinhaComum(r, "Módulo normal", latina("mn"), "mm", 0, mn, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", grega("a "), "gms", 1, g.gAnguloPressao, "");
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", grega("b "), "gms", 1, g.gAnguloHelice, "", 1);
    p.printLine();
    sImprimeLinhaPar(r, "Diâmetro de referência", latina("d"), "mm", 0, g.gDiamRef2, g.gDiamRef3, "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de ref. deslocado", latina("dv"), "mm", 0,
                     static_cast<float>(g.gDiamRef2 + 2 * mn * g.gDesloc2),
                     static_cast<float>(g.gDiamRef3 + 2 * mn * g.gDeslocAnel), "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de base", latina("db"), "mm", 0, 2 * g.gRaioBase2, 2 * g.gRaioBase3, "####0.000");
    // The working pitch diameters of the internal mesh, for the sheet only:
    // the geometry keeps those of the sun / planet mesh.
    const float razao = static_cast<float>(g.gNumDentesAnel) / g.gNumDentes2;
    const float dwPlaneta = -2 * g.gDistCentros / (razao + 1);
    const float dwAnel = razao * dwPlaneta;
    sImprimeLinhaPar(r, "Diâmetro primitivo", latina("dw"), "mm", 0, dwPlaneta, dwAnel, "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de cabeça superior", latina("da s"), "mm", 0, g.gDiamCabeca2, g.gDiamAnel2,
                     "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de pé superior", latina("df s"), "mm", 0, g.gDiamPe2, g.gDiamAnel1, "####0.000");
    sImprimeLinhaPar(r, "Diâmetro útil de pé superior", latina("dNf s"), "mm", 0, g.gDiamUtilPe2, g.gDiamUtil3,
                     "####0.000");
    sImprimeLinhaComum(r, "Extensão de contato", latina("bc"), "mm", 0, g.gLarguraDentado, "###0.000");
    p.printLine();
    sImprimeLinhaPar(r, "Fator de deslocamento do perfil", latina("x"), "-", 0, g.gDesloc2, g.gDeslocAnel, "0.000");
    p.printLine();
    sImprimeLinhaComum(r, "Grau de recobrimento de perfil", grega("ea "), "", 0, g.gRecobrimentoPerfil, "0.000");
    sImprimeLinhaComum(r, "Grau de recobrimento de hélice", grega("eb "), "", 0, g.gRecobrimentoHelice, "0.000");
    sImprimeLinhaComum(r, "Grau de recobrimento total", grega("et "), "", 0,
                       static_cast<float>(g.gRecobrimentoPerfil + g.gRecobrimentoHelice), "0.000");
    p.printLine();
    sImprimeLinhaComum(r, "Distância entre centros", latina("a"), "mm", 0, g.gDistCentros, "####0.000");
    sImprimeTolDistCentros(r);

    // Section 3: the fit of the pair.
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printLine();
    p.setX(20);
    p.print("3");
    p.nextZone();
    p.printLine("Características de ajuste do par zP, zH");
    sImprimeTitulosPlanetaria(r);
    p.setItalic(true);
    const float tanAlfa = static_cast<float>(std::tan(static_cast<double>(g.gAnguloPressao)));
    const float snPlaneta = static_cast<float>(mn * (math::kPi / 2 + 2 * g.gDesloc2 * tanAlfa));
    const float enAnel = static_cast<float>(mn * (math::kPi / 2 - 2 * g.gDeslocAnel * tanAlfa));
    sImprimeLinhaPar(r, "Espes e vão circular normal teóricos", latina("Sn t"), "mm", 0, snPlaneta, enAnel, "##0.000");
    p.printLine();
    sImprimeLinhaPar(r, "Espes e vão circ normal (Max Mat)", latina("Sn s"), "mm", 0, g.gEspessura2, g.gEspessura3,
                     "##0.000");
    p.printLine();
    // The ring's column follows its sign rule: the spanned count negative like
    // its teeth, the span and the dimension between balls as positive lengths.
    // The calculation keeps the span negative, the count as the positive number
    // of spaces and the dimension between balls positive.
    sImprimeLinhaPar(r, "Dim W sobre k dentes (Max Mat)", latina("Wk s"), "mm", 0, g.gDimWk2, -g.gDimWk3, "###0.000");
    sImprimeLinhaPar(r, "Número k de dentes", latina("k"), "qtd", 0, static_cast<float>(g.gKDentes2),
                     static_cast<float>(-g.gKDentesAnel), "##0");
    p.printLine();
    sImprimeLinhaPar(r, "Dim M sobre esferas (Max Mat)", latina("Md s"), "mm", 0, g.gDimMd2, g.gDimMd3, "####0.000");
    sImprimeLinhaPar(r, "Diâmetro das esferas", latina("DM"), "mm", 0, g.gDimM2, g.gDiamEsferaCalc3, "#0.000");
    p.printLine();
    sImprimeLinhaComum(r, "Fator de interferência", latina("K"), "-", 0, g.gRecobrimentoAnel, "#0.000");
    p.printLine();
    p.printLine();
    p.printLineAt(20, "Max Mat = Condição de máximo material");
    sImprimeRodape(r, 2);
    p.newPage();
}

} // namespace zarv::report
