/*
 * Prints the second sheet of the load-capacity report: a long table of geometry values, then the
 * short surface-finish table. Most rows go through shared row helpers, while linhaHelice() and
 * linhasFlanco() place their columns by hand. The setup entry gSetup[19] shapes the driven-wheel
 * column: with "1" that wheel is a rack, and its diameters mostly turn into heights or dashes.
 * Rows follow the cursor, but the rule at 239 and the second table at 243 are fixed, so the
 * geometry rows have to end above them.
 */
#include "core/math/AngleTexts.h"
#include "core/math/WorkingAngle.h"
#include "core/numeric/NumberText.h"
#include "core/report/RelatorioCCC.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

constexpr const char* kMm = "mm";
constexpr const char* kDiam = "####0.000";

Notacao latina(const char* t) { return {0, "", t}; }
// The first text is in Symbol codes and the second is Latin, which is why "aw" given as the first
// argument is Greek throughout.
Notacao grega(const char* g, const char* t = "") { return {1, g, t}; }

// The helix-angle row, with the hand of each wheel or the herringbone mark.
void linhaHelice(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const float beta = g.gAnguloHelice;
    const bool espinha = num::parseNumber(gPastas.gSetup[9]) == 1;
    const std::string linha20 = gPastas.gSetup[19];
    // The angle is held in radians and handed over as text; the result is the degree, minute and
    // second form that the unit "gms" announces.
    const std::string angulo = fRadParaGMS(num::signedText(beta));
    sImprimeInicioLinha(r, "Ângulo de hélice sobre d", grega("b "), "gms");
    // The second form applies to a rack with gRackInclinado set, and to setup values other than
    // "0" and "1". A plain wheel pair and a rack without that flag use the first form.
    const bool segundaForma = (linha20 == "1" && g.gRackInclinado != 0) || (linha20 != "0" && linha20 != "1");
    if (!segundaForma) {
        if (num::parseNumber(gPastas.gSetup[9]) == 0) {
            p.setX(120);
            // The first wheel's hand: gDirecaoHelice 0 prints "Dir", another value "Esq", and a
            // helix angle of exactly 0 a dash.
            p.print(beta == 0 ? "-" : (g.gDirecaoHelice == 0 ? "Dir" : "Esq"));
        }
        p.setX(141);
        p.print(angulo);
        if (espinha) {
            // A herringbone gear has both hands, so the mark after the angle replaces them and the
            // line ends here.
            p.printLine(" V");
        } else {
            p.setX(166);
            // The second wheel gets the opposite hand: where the column at 120 shows "Dir", this
            // one shows "Esq".
            p.printLine(beta == 0 ? "-" : (g.gDirecaoHelice == 0 ? "Esq" : "Dir"));
        }
        return;
    }
    p.setX(120);
    // In this form the hand follows the angle as a suffix in the first column. The herringbone
    // mark takes precedence over it, and angle 0 has no suffix.
    const char* sufixo = espinha ? " V" : beta == 0 ? "" : g.gDirecaoHelice == 0 ? " D" : " E";
    p.print(angulo + sufixo);
    p.setX(141);
    p.print("-");
    p.setX(166);
    // The driven side is printed as a zero angle, formatted by the same function so that it
    // matches the first column.
    p.printLine(fRadParaGMS(num::signedText(0.0)));
}

// The two flank-line rows (crowning, end relief).
void linhasFlanco(Relatorio& r)
{
    PrintCursor& p = r.p;
    const std::string& l14 = gPastas.gSetup[13];
    // The labels start empty, so a setup value outside "0" to "3" prints both rows without a name;
    // print() skips an empty text.
    const char* sup = "";
    const char* inf = "";
    if (l14 == "0") sup = inf = "Linha de flancos normal";
    else if (l14 == "1") { sup = "Abaulamento (Crowning) superior"; inf = "Abaulamento (Crowning) inferior"; }
    else if (l14 == "2") { sup = "Alívios (End relief) superior"; inf = "Alívios (End relief) inferior"; }
    else if (l14 == "3") sup = inf = "Contato ajustado";
    // Only crowning and end relief carry amounts. The other settings print 0.000 whatever
    // gAbaulamento holds.
    const bool comValor = l14 == "1" || l14 == "2";
    const float ab = gDadosTol.gAbaulamento;
    // The lower limit is the upper one less gAlivioHelice: 0.020 with 0.008 gives 0.012.
    const float abInf = ab - gDadosTol.gAlivioHelice;
    for (int i = 0; i < 2; ++i) {
        p.setX(20);
        p.print(i == 0 ? sup : inf);
        p.setX(80);
        p.print("c");
        p.setFontName("Symbol");
        p.print("b ");
        // Back to Arial before the suffix, which would otherwise be converted too: " s" would
        // print as " σ".
        p.setFontName("Arial");
        p.print(i == 0 ? " s" : " i");
        p.setX(100);
        p.print(kMm);
        p.setX(120);
        p.print(comValor ? num::formatMask(i == 0 ? ab : abInf, "##0.000") : "0.000");
        p.setX(141);
        p.print("-");
        p.setX(166);
        p.printLine("0.000");
    }
}

} // namespace

void sImprimeCCCFolha2(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    const auto& e = gEntCap;
    const auto& f = gPerfilRef;
    const bool rack = gPastas.gSetup[19] == "1";
    // A driven-wheel value, or its rack form.
    auto mov = [rack](float roda, float cremalheira) { return rack ? cremalheira : roda; };
    // Half the difference to the reference diameter, that is the height above the reference line
    // of a rack: 104 against 100 gives 2, and a root diameter of 95 gives -2.5.
    auto altura = [&](float d) { return static_cast<float>((d - g.gDiamRef2) / 2); };

    sImprimeCabecalho(r);
    p.line(20, 239, 180, 239);
    p.setFontSize(10);
    p.setBold(true);
    // Sets the start explicitly, so the table does not depend on where the header left the cursor.
    p.moveTo(20, 35);
    p.printLine("2. Características geométricas");
    sImprimeTitulosColunas(r);

    // Both branches are wrapped in Valor because the conditional operator needs one common type
    // for a text and a number.
    sImprimeLinhaPar(r, "Número de dentes", latina("z"), "qtd", 0, g.gNumDentes1,
                     rack ? Valor("-") : Valor(g.gNumDentes2), "###");
    sImprimeLinhaComum(r, "Relação de transmissão", latina("u"), "-", 0, rack ? Valor("-") : Valor(g.gRelacao),
                       "#0.000000");
    sImprimeLinhaComum(r, "Módulo normal", latina("mn"), kMm, 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", grega("a "), "gms", 1, g.gAnguloPressao, "");
    sImprimeLinhaComum(r, "Ângulo de pressão normal", grega("aw"), "gms", 1, fAnguloPressaoNormalOper(), "");
    linhaHelice(r);
    sImprimeLinhaPar(r, "Diâmetro de referência", latina("d"), kMm, 0, g.gDiamRef1, rack ? Valor(0) : Valor(g.gDiamRef2),
                     kDiam);
    const float dv1 = g.gDiamRef1 + 2 * g.gModuloNormal * g.gDesloc1;
    // A wheel adds twice the shift to its diameter: 100 with module 2 and factor 0.5 gives 102. A
    // rack shows the shift alone, here 1, in line with its other heights.
    const float dv2 = rack ? g.gDesloc2 * g.gModuloNormal : g.gDiamRef2 + 2 * g.gModuloNormal * g.gDesloc2;
    sImprimeLinhaPar(r, "Diâmetro de ref. deslocado", latina("dv"), kMm, 0, dv1, dv2, kDiam);
    // The state holds base radii, so they are doubled to print as diameters.
    sImprimeLinhaPar(r, "Diâmetro de base", latina("db"), kMm, 0, static_cast<float>(2 * g.gRaioBase1),
                     rack ? Valor("-") : Valor(static_cast<float>(2 * g.gRaioBase2)), kDiam);
    sImprimeLinhaPar(r, "Diâmetro primitivo", latina("dw"), kMm, 0, g.gDiamPrimitivo1,
                     rack ? Valor("-") : Valor(g.gDiamPrimitivo2), kDiam);
    p.printLine();
    sImprimeLinhaPar(r, "Diâmetro de cabeça superior", latina("da s"), kMm, 0, g.gDiamCabeca1,
                     mov(g.gDiamCabeca2, altura(g.gDiamCabeca2)), kDiam);
    // The lower limits are the upper values less the tolerance kept in gDadosTol; the root and
    // chamfer rows below are built the same way.
    sImprimeLinhaPar(r, "Diâmetro de cabeça inferior", latina("da i"), kMm, 0,
                     static_cast<float>(g.gDiamCabeca1 - t.gTolDiamCabeca1),
                     mov(g.gDiamCabeca2 - t.gTolDiamCabeca2, altura(g.gDiamCabeca2) - t.gTolDiamCabeca2), kDiam);
    p.printLine();
    sImprimeLinhaPar(r, "Diâmetro de pé superior", latina("df s"), kMm, 0, g.gDiamPe1,
                     mov(g.gDiamPe2, altura(g.gDiamPe2)), kDiam);
    sImprimeLinhaPar(r, "Diâmetro de pé inferior", latina("df i"), kMm, 0,
                     static_cast<float>(g.gDiamPe1 - t.gAjusteResult1),
                     mov(g.gDiamPe2 - t.gAjusteResult2, altura(g.gDiamPe2) - t.gAjusteResult2), kDiam);
    p.printLine();
    sImprimeLinhaPar(r, rack ? "Diâmetro de início do chanfro sup" : "Diâmetro  de início do chanfro sup",
                     latina("dNk s"), kMm, 0, g.gDiamUtilCab1, mov(g.gDiamUtilCab2, altura(g.gDiamUtilCab2)), kDiam);
    sImprimeLinhaPar(r, rack ? "Diâmetro de início do chanfro inf" : "Diâmetro  de início do chanfro inf",
                     latina("dNk i"), kMm, 0, static_cast<float>(g.gDiamUtilCab1 - t.gAjusteResult3),
                     mov(g.gDiamUtilCab2 - t.gAjusteResult4, altura(g.gDiamUtilCab2) - t.gAjusteResult4), kDiam);
    sImprimeLinhaPar(r, "Diâmetro útil de cabeça", latina("dNa"), kMm, 0, g.gDiamChanfro1,
                     mov(g.gDiamChanfro2, altura(g.gDiamChanfro2)), kDiam);
    sImprimeLinhaPar(r, "Diâmetro útil de pé superior", latina("dNf s"), kMm, 0, g.gDiamUtilPe1,
                     mov(g.gDiamUtilPe2, altura(g.gDiamUtilPe2)), kDiam);
    p.printLine();
    sImprimeLinhaMotora(r, "Diâmetro do eixo da roda motora", latina("dsh"), kMm, 0, e.gDiamEixo, kDiam);
    sImprimeLinhaPar(r, "Diâmetro interno do aro", latina("di"), kMm, 0, e.gDiamAro1,
                     rack ? Valor("-") : Valor(e.gDiamAro2), kDiam);
    p.printLine();
    sImprimeLinhaComum(r, "Extensão de contato", latina("bc"), kMm, 0, g.gLarguraDentado, "###0.000");
    sImprimeLinhaPar(r, "Largura efetiva das rodas", latina("b "), kMm, 0, g.gLargura1, g.gLargura2, "###0.000");
    p.printLine();
    sImprimeLinhaPar(r, "Raio na cabeça da ferramenta", latina("rk0"), kMm, 0, f.gRaioCrista1, f.gRaioCrista2,
                     "#0.000");
    sImprimeLinhaComum(r, "Protuberância da ferramenta", latina("Spr"), kMm, 0, f.gValorSobremetal, "0.000");
    p.printLine();
    sImprimeLinhaPar(r, "Fator de deslocamento do perfil", latina("x"), "-", 0, g.gDesloc1, g.gDesloc2, "0.000");
    sImprimeLinhaPar(r, "Fator de altura do dente", latina("ka"), "-", 0, f.gKa1, f.gKa2, "0.000");
    p.printLine();
    linhasFlanco(r);
    sImprimeLinhaPar(r, "Máxima flexão do dente estimada", latina("Ceff"), "µm", 0, gResCap.gFlexaoDente, "-",
                     "#0.000");
    p.printLine();
    sImprimeLinhaComum(r, "Grau de recobrimento de perfil", grega("ea "), "-", 0, g.gRecobrimentoPerfil, "0.000");
    sImprimeLinhaComum(r, "Grau de recobrimento de hélice", grega("eb "), "-", 0, g.gRecobrimentoHelice, "0.000");
    sImprimeLinhaComum(r, "Grau de recobrimento total", grega("et "), "-", 0,
                       static_cast<float>(g.gRecobrimentoPerfil + g.gRecobrimentoHelice), "0.000");
    p.printLine();
    // A wheel without a tip chamfer (tip diameter equal to the chamfer start) prints "-".
    constexpr double kGrauRad = 3.141592654 / 180;
    // A marker far above a real angle in radians, standing for "no chamfer". The angles themselves
    // are stored in degrees and converted, so 45 becomes about 0.785, as kind 1 expects radians.
    const double semChanfro = 9999;
    const double ang1 = g.gDiamCabeca1 == g.gDiamUtilCab1 ? semChanfro : g.gAngCabeca1 * kGrauRad;
    // A rack has no chamfer angle here, so it takes the marker without its diameters being
    // compared.
    const double ang2 = rack || g.gDiamCabeca2 == g.gDiamUtilCab2 ? semChanfro : g.gAngCabeca2 * kGrauRad;
    sImprimeLinhaPar(r, "Ângulo do chanfro de cabeça", {1, "a", "a"}, "gms", 1, ang1, ang2, "");
    p.printLine();
    // For a rack the driven reference radius is taken off the centre distance: 150 with a
    // reference diameter of 200 gives 50, which is measured to the reference line.
    sImprimeLinhaComum(r, "Distância entre centros", latina("a"), kMm, 0,
                       rack ? static_cast<float>(g.gDistCentros - g.gDiamRef2 / 2) : g.gDistCentros, kDiam);
    sImprimeTolDistCentros(r);

    p.setItalic(false);
    // A fixed position just below the rule at 239, independent of where the rows above ended.
    p.moveTo(20, 243);
    p.setBold(true);
    p.printLine("3. Acabamento superficial");
    sImprimeTitulosColunas(r);
    sImprimeLinhaComum(r, "Rugosidade média dos flancos", latina("Rz"), "µm", 0, static_cast<int>(e.gRugosidadeFlanco),
                       "##0");
    sImprimeLinhaPar(r, "Rugosidade do pé do dente", latina("Rzf"), "µm", 0, static_cast<int>(e.gRugosidadePe1),
                     static_cast<int>(e.gRugosidadePe2), "##0");
    // The footer closes this sheet, so it is printed before newPage() homes the cursor for sheet
    // 3.
    sImprimeRodape(r, 2);
    p.newPage();
}

} // namespace zarv::report
