// Sheet 1 of the rack-and-pinion report: the summary, the identification and
// the geometry of pinion and rack. The rack's "diameters" are distances to
// its reference line LR: a diameter D of the 2000-tooth wheel that stands for
// the rack prints as (D - d2) / 2.
#include "core/report/RelatorioJDR.h"

#include <cmath>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {


Notacao latina(const char* t) { return {0, "", t}; }
// The letters are those of the Symbol font: "a " shows as alpha and "b " as beta.
Notacao grega(const char* t) { return {1, t, ""}; }

// A value the sheet works out, in single precision like the values it
// stands beside.
Valor simples(double v) { return Valor(static_cast<float>(v)); }

// A row the sheet lays out itself: caption, notation pieces, unit and the
// three value columns.
void linhaLivre(PrintCursor& p, const std::string& caracteristica, const std::string& latinaAntes,
                const std::string& gregaTexto, const std::string& latinaDepois, const std::string& unidade,
                const std::string& v1, const std::string& v2, const std::string& v3)
{
    p.printAt(20, caracteristica);
    p.setX(80);
    p.setFontName("Arial");
    p.print(latinaAntes);
    // Symbol is set for the Greek piece alone. Without the return to Arial, the rest of the
    // notation, the unit and the values would print in Greek letters.
    if (!gregaTexto.empty()) {
        p.setFontName("Symbol");
        p.print(gregaTexto);
        p.setFontName("Arial");
    }
    p.print(latinaDepois);
    p.printAt(100, unidade);
    p.printAt(120, v1);
    p.printAt(141, v2);
    p.printLineAt(166, v3);
}

} // namespace

// Reads the calculated state through const references and works out the lower limits and other
// derived values while printing. In the pair rows the first value belongs to the pinion and the
// second to the rack. The order of the calls is the order of the rows on the page.
void sImprimeCremalheiraFolha1(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    const auto& f = gPerfilRef;
    const double mn = g.gModuloNormal;
    const double d2 = g.gDiamRef2;
    const bool semJogo = g.gJogoZeroRack != 0;
    // The distance is signed: with module 2 and no helix d2 is 4000, so a diameter of 4004 gives 2
    // and one of 3995 gives -2.5. The subtraction runs in double precision before the result is
    // narrowed.
    auto distancia = [d2](double diametro) { return simples((diametro - d2) / 2); };

    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    p.line(20, 58, 180, 58);
    p.line(20, 103, 180, 103);
    sImprimeTituloSumario(p, 64);
    std::vector<LinhaSumario> linhas{{"1", "Características geométricas", "1"},
                                     {"2", "Características de ajuste", "2"},
                                     {"3", "Desvios máximos", "3"},
                                     {"4", "Padrões para evolvente", "3"}};
    if (!semJogo) {
        linhas.push_back({"5", "Temperaturas", "4"});
        linhas.push_back({"6", "Características de influência no jogo", "4"});
        linhas.push_back({"7", "Materiais", "4"});
    }
    sImprimeSumario(p, linhas);
    // The three blank lines stand in for sections 5 to 7, left out of the summary above, so
    // section 1 starts at the same height with four entries as with seven.
    if (semJogo) {
        p.printLine();
        p.printLine();
        p.printLine();
    }
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printLine();
    p.setX(20);
    p.print("1. Características geométricas");
    p.setBold(false);
    p.printLine(" - Para a cremalheira: Diâmetro = Distância até a linha de referência LR");
    p.setBold(true);
    sImprimeTitulosColunas(r);

    const std::string mm = "mm";
    sImprimeLinhaPar(r, "Número de dentes", latina("z"), "qtd", 0, g.gNumDentes1, "-", "###");
    sImprimeLinhaComum(r, "Módulo normal", latina("mn"), mm, 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", grega("a "), "gms", 1, g.gAnguloPressao, "");
    sImprimeLinhaPar(r, "Ângulo de hélice sobre d", grega("b "), "gms", 1, g.gAnguloHelice, g.gAnguloHelice2, "");
    linhaLivre(p, "Direção da hélice", "Dir", "", "", "-", g.gSentidoHelice2, "-",
               g.gAnguloHelice2 != 0 ? g.gSentidoHelice1 : "-");
    sImprimeLinhaComum(r, "Ângulo de intersecção", grega("d "), "gms", 1, simples(math::kPi / 2 - g.gAngChanfroCompl), "");
    sImprimeLinhaMovida(r, "Fator C (Desloc p/ 1 volta do pinhão", latina("fC"), mm, 0, gEntCap.gLarguraContato,
                        "##0.000");
    // The rack's reference diameter is the line LR itself, at distance 0 from it.
    sImprimeLinhaPar(r, "Diâmetro de referência", latina("d"), mm, 0, g.gDiamRef1, 0.0f, "####0.000");
    // The profile shift widens the pinion's diameter on both sides but moves the rack's line once:
    // module 2 and x = 0.5 add 2 mm to the pinion and give 1 mm for the rack.
    sImprimeLinhaPar(r, "Diâmetro de ref. deslocado", latina("dv"), mm, 0, simples(g.gDiamRef1 + 2 * mn * g.gDesloc1),
                     simples(g.gDesloc2 * mn), "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de base", latina("db"), mm, 0, simples(2.0 * g.gRaioBase1), "-", "####0.000");
    // The two limits lie a fixed 0.01 mm around the nominal diameter, so 30 prints as 30.010 and
    // 29.990.
    sImprimeLinhaPar(r, "Diâmetro da cremalheira superior", latina("dC s"), mm, 0, "-",
                     simples(g.gDiamCremalheira + 0.01), "##0.000");
    sImprimeLinhaPar(r, "Diâmetro da cremalheira inferior", latina("dC i"), mm, 0, "-",
                     simples(g.gDiamCremalheira - 0.01), "##0.000");
    sImprimeLinhaPar(r, "Dimensão sobre cristas (Ref)", latina("Ma"), mm, 0, "-",
                     simples(g.gDiamCremalheira / 2.0 + f.gKaDif1), "##0.000");
    sImprimeLinhaPar(r, "Diâmetro de cabeça superior", latina("da s"), mm, 0, g.gDiamCabeca1,
                     distancia(g.gDiamCabeca2), "####0.000");
    // The rack's tolerance comes off the diameter before the conversion, so half of it reaches the
    // distance: with d2 = 4000, a diameter of 4004 and a tolerance of 0.2 go from 2.000 to 1.900.
    // The cast keeps the subtraction in double precision, because just below 4096 a float moves in
    // steps of about 0.00024.
    sImprimeLinhaPar(r, "Diâmetro de cabeça inferior", latina("da i"), mm, 0,
                     simples(g.gDiamCabeca1 - t.gTolDiamCabeca1),
                     distancia(static_cast<double>(g.gDiamCabeca2) - t.gTolDiamCabeca2), "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de pé superior", latina("df s"), mm, 0, g.gDiamPe1, distancia(g.gDiamPe2),
                     "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de pé inferior", latina("df i"), mm, 0, simples(g.gDiamPe1 - t.gAjusteResult1),
                     distancia(static_cast<double>(g.gDiamPe2) - t.gAjusteResult2), "####0.000");
    // gDiamUtilCabAux is printed without distancia, so it must already hold a distance to LR, and
    // in the next row its tolerance comes off whole, not halved.
    sImprimeLinhaPar(r, "Diâmetro de início do chanfro sup", latina("dNk s"), mm, 0, g.gDiamUtilCab1,
                     g.gDiamUtilCabAux, "####0.000");
    sImprimeLinhaPar(r, "Diâmetro de início do chanfro inf", latina("dNk i"), mm, 0,
                     simples(g.gDiamUtilCab1 - t.gAjusteResult3), simples(g.gDiamUtilCabAux - t.gAjusteResult4),
                     "####0.000");
    sImprimeLinhaPar(r, "Diâmetro útil de cabeça", latina("dNa"), mm, 0, g.gDiamChanfro1, distancia(g.gDiamChanfro2),
                     "####0.000");
    sImprimeLinhaPar(r, "Diâmetro útil de pé superior", latina("dNf s"), mm, 0, g.gDiamUtilPe1,
                     distancia(g.gDiamUtilPe2), "####0.000");
    sImprimeLinhaComum(r, "Extensão de contato", latina("bc"), mm, 0, g.gLarguraDentado, "###0.000");
    sImprimeLinhaPar(r, "Raio na cabeça da ferramenta", latina("rk0"), mm, 0, f.gRaioCrista1, f.gRaioCrista2,
                     "#0.000");
    sImprimeLinhaMovida(r, "Dist: Centro da cremalheira à sua LR", latina("dC"), mm, 0, g.gImagAux5, "##0.000");
    sImprimeLinhaPar(r, "Fator de deslocamento do perfil", latina("x"), "-", 0, g.gDesloc1, g.gDesloc2, "0.000");
    sImprimeLinhaPar(r, "Fator de altura do dente", latina("ka"), "-", 0, f.gKa1, f.gKa2, "0.000");

    // Crowning or end relief of the pinion by the flank-line option.
    const std::string& opcao = gPastas.gSetupJDR[0];
    const bool alivios = opcao == "2";
    // Other options print the crowning caption with 0.000, so the two rows are there in every case
    // and the rows below keep their place.
    const bool comValor = opcao == "1" || opcao == "2";
    linhaLivre(p, alivios ? "Alívios (End relief)" : "Abaulamento (Crowning) superior", "c", "b ", " s", mm,
               comValor ? fTextoValor(t.gAbaulamento, 0, "##0.000") : "0.000", "-", "0.000");
    // The lower limit is the upper one less gAlivioHelice: 0.020 and 0.008 give 0.012.
    linhaLivre(p, alivios ? "Alívios (End relief)" : "Abaulamento (Crowning) inferior", "c", "b ", " i", mm,
               comValor ? fTextoValor(simples(t.gAbaulamento - t.gAlivioHelice), 0, "##0.000") : "0.000", "-",
               "0.000");

    // The lead of a spur pinion has no value: "-".
    const double tanBeta = std::tan(static_cast<double>(g.gAnguloHelice));
    // With no helix the tangent is 0 and this division is not finite, which the row below turns
    // into "-". A reference radius of 25 mm and 20 degrees give a lead of about 431.57 mm.
    const double passoHelice = 2 * g.gRaioRef1 * math::kPi / tanBeta;
    sImprimeLinhaPar(r, "Passo de hélice", latina("Ph"), mm, 0,
                     tanBeta != 0 && std::isfinite(passoHelice) ? simples(passoHelice) : Valor("-"), "-", "###0.000");
    // The cosine is 1 for straight teeth, so this pitch needs no dash: module 2 gives 6.283.
    sImprimeLinhaPar(r, "Passo axial", latina("Pa"), mm, 0, simples(mn * math::kPi / std::cos(g.gAnguloHelice)),
                     simples(mn * math::kPi / std::cos(g.gAnguloHelice2)), "###0.000");
    sImprimeLinhaComum(r, "Grau de recobrim. de perfil imag.", grega("ea "), "", 0, g.gRecobrimentoPerfil, "0.000");
    sImprimeLinhaPar(r, "Grau de recobrimento de hélice", grega("eb "), "", 0, g.gRecobrimentoAux1,
                     g.gRecobrimentoAux2, "0.000");
    sImprimeLinhaPar(r, "Grau de recobrimento total", grega("et "), "", 0,
                     simples(g.gRecobrimentoPerfil + g.gRecobrimentoAux1),
                     simples(g.gRecobrimentoPerfil + g.gRecobrimentoAux2), "0.000");
    // A chamfer counts as present when the tip diameter differs from the diameter where the
    // chamfer starts; equal values print "-". The angle is passed in degrees, unlike the helix
    // angles, which are in radians.
    auto chanfro = [](bool tem, float graus) { return tem ? fGrausParaGMS(num::signedText(graus)) : std::string("-"); };
    linhaLivre(p, "Ângulo do chanfro de cabeça", "", "a", "a", "gms",
               chanfro(g.gDiamCabeca1 != g.gDiamUtilCab1, g.gAngCabeca1), "-",
               chanfro(g.gDiamCabeca2 != g.gDiamUtilCab2, g.gAngCabeca2));
    sImprimeLinhaComum(r, "Distância entre centros", latina("a"), mm, 0, g.gDistCentrosRack, "###0.000");
    sImprimeRodape(r, 1);
    p.newPage();
}

} // namespace zarv::report
