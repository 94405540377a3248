/*
 * Prints sheet 1 of the pair-geometry reports: identification, summary of sections and the table
 * of geometric characteristics. sImprimeGeometriaFolha1 runs the blocks in paper order on one
 * shared cursor, then prints the footer and starts a new page. Small predicates over gModulo and
 * the option globals decide the variant: planetary train, rack, one analysed wheel or both. They
 * steer the summary, the section title and the table, so a change in one affects several blocks.
 * Values come from gGeo, gDadosTol and gPerfilRef, which must be calculated beforehand; derived
 * ones stay local.
 */
#include "core/report/RelatorioGeometria.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/math/WorkingAngle.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"

namespace zarv::report {

namespace {

constexpr float kPiFolha = 3.141592654f;
constexpr const char* kDiam = "####0.000";

// Planetary train. It has its own summary of ten sections, and its final sheet carries the ratios
// that the table here leaves out.
bool epicicloidal() { return gModulo == "jdr" && gDadosJogo.gTipoTrem == 4; }
// The second member is a rack. This holds for the complete geometry alone; the setup entry is
// compared as text, so anything but exactly "1" means a wheel.
bool cremalheira() { return gModulo == "cgc" && gPastas.gSetupCGC[7] == "1"; }
bool umaRoda() { return gModulo == "agm" && gOpcoes.gOpcaoAGM == 0; }
bool ambasRodas() { return gModulo == "agm" && gOpcoes.gOpcaoAGM == 1; }

// The flank modification of the module's configuration: "0" straight,
// "1" crowning, "2" end relief, "3" contact adjustment.
std::string modificacaoFlanco()
{
    // Each module keeps this setting in its own setup list and at its own index: 2 for "cgc" and
    // "agm", 0 for "jdr". For another module the result is empty, which sImprimeFechamento treats
    // like no crowning.
    if (gModulo == "cgc") return gPastas.gSetupCGC[2];
    if (gModulo == "agm") return gPastas.gSetupAGM[2];
    if (gModulo == "jdr") return gPastas.gSetupJDR[0];
    return "";
}

Notacao lat(const char* t) { return Notacao{0, "", t}; }
Notacao sym(const char* t) { return Notacao{1, t, ""}; }

// The lines of the summary for the current module and case.
std::vector<LinhaSumario> fLinhasSumario()
{
    // Each entry holds section number, title and sheet number, all as fixed text. They have to be
    // kept in step with the titles and footers of the sheets themselves, since nothing derives one
    // from the other.
    if (epicicloidal())
        return {{"1", "Características geométricas do par zZ, zP", "1"},
                {"2", "Características geométricas do par zP, zH", "2"},
                {"3", "Características de ajuste do par zP, zH", "2"},
                {"4", "Características de ajuste do par zZ, zP", "3"},
                {"5", "Desvios máximos do par zZ, zP", "4"},
                {"6", "Padrões para evolvente do par zZ, zP", "4"},
                {"7", "Temperaturas", "5"},
                {"8", "Características de influência no jogo do par zZ, zP", "5"},
                {"9", "Materiais do par zZ, zP", "5"},
                {"10", "Relações de transmissão", "5"}};
    // Sections 1 to 3 are common to the remaining reports; the conditions below append the rest in
    // ascending order. Complete geometry ends with 7 lines, analysis of both wheels with 8, and
    // one wheel with 5.
    std::vector<LinhaSumario> l{{"1", "Características geométricas", "1"},
                                {"2", "Características de ajuste", "2"},
                                {"3", "Desvios máximos", "3"}};
    if (!umaRoda()) {
        l.push_back({"4", "Padrões para evolvente", "3"});
        l.push_back({"5", "Temperaturas", "4"});
        l.push_back({"6", "Características de influência no jogo", "4"});
        l.push_back({"7", "Materiais", "4"});
    }
    if (ambasRodas())
        l.push_back({"8", "Grandezas auxiliares para o cálculo", "4"});
    if (umaRoda()) {
        // One wheel: its pattern chart follows the deviations on sheet 3 as
        // section 4, so the measures of the part are section 5.
        l.push_back({"4", "Padrões para evolvente", "3"});
        l.push_back({"5", "Grandezas auxiliares para o cálculo", "4"});
    }
    // Kind 5 is left out because the final sheet prints no ratio for it.
    if (gModulo == "jdr" && gDadosJogo.gTipoTrem != 5)
        l.push_back({"8", "Relação de transmissão requerida", "4"});
    return l;
}

void sImprimeSumario(Relatorio& r)
{
    PrintCursor& p = r.p;
    // The rules frame the summary, so the lower one depends on the number of lines: ten for the
    // planetary train (115), seven for "cgc" (103), up to eight otherwise (107). A line added in
    // fLinhasSumario needs these positions adjusted.
    const double yAlto = epicicloidal() ? 62 : 58;
    const double yBaixo = epicicloidal() ? 115 : gModulo == "cgc" ? 103 : 107;
    p.line(20, yAlto, 180, yAlto);
    p.line(20, yBaixo, 180, yBaixo);
    sImprimeTituloSumario(p, 64);
    sImprimeSumario(p, fLinhasSumario());
    // One wheel has 5 summary lines against 8 for an analysed pair, and these 3 blank lines make
    // up the difference.
    if (umaRoda())
        for (int i = 0; i < 3; ++i) p.printLine();  // section 1 starts where it does for a pair
    p.setBold(true);
    p.setItalic(false);
    p.printLine();
    p.printLine();
}

void sImprimeTituloSecao1(Relatorio& r)
{
    // Four wordings of the same title. The planetary one is split into number and zone, the rack
    // one adds how its diameters are to be read, and the complete geometry may add the speed
    // relation.
    PrintCursor& p = r.p;
    p.setBold(true);
    p.setX(20);
    if (epicicloidal()) {
        p.print("1");
        p.nextZone();
        p.printLine("Características geométricas do par zZ, zP");
    } else if (cremalheira()) {
        p.print("1. Características geométricas");
        // Bold is dropped for the remark alone and restored, so that the headings after it start
        // from the same state as in the other branches.
        p.setBold(false);
        p.printLine(" - Para a cremalheira: Diâmetro = Distância até a linha de referência.");
        p.setBold(true);
    } else if (gModulo == "cgc" && gOpcoes.gFuncaoPar != 0 && gOpcoes.gTipoTransmissao <= 2) {
        // Indexed by gTipoTransmissao: 0 reduction, 1 equal speeds, 2 increase. The condition
        // above sends larger values, and a gFuncaoPar of 0, to the plain title.
        static const char* const kSufixo[3] = {" - Redução de velocidade",
                                               " - Velocidades iguais em ambas as rodas",
                                               " - Ampliação de velocidade"};
        p.printLine(std::string("1. Características geométricas") + kSufixo[gOpcoes.gTipoTransmissao]);
    } else {
        p.printLine("1. Características geométricas");
    }
    sImprimeTitulosColunas(r);
}

// The hand of the first wheel and of the second: the first wheel's hand is
// the one the helix dialog stored; the mating wheel has the other.
std::string maoRoda1() { return gGeo.gDirecaoHelice != 0 ? "Esquerda" : "Direita"; }
std::string maoRoda2() { return gGeo.gDirecaoHelice != 0 ? "Direita" : "Esquerda"; }

void sImprimeLinhasHelice(Relatorio& r)
{
    const auto& g = gGeo;
    const Notacao beta = sym("b ");
    // The analysis of both wheels prints the angle kept in gAnguloHeliceAGM, not gAnguloHelice,
    // and has no line for the hand of the helix.
    if (ambasRodas()) {
        sImprimeLinhaComum(r, "Ângulo de hélice sobre d", beta, "gms", 1, g.gAnguloHeliceAGM, "", 1);
        return;
    }
    if (cremalheira()) {
        // Without an inclined rack one angle serves both members. With one, the pinion keeps its
        // angle and the rack's column shows zero. Neither case prints the hand.
        if (g.gRackInclinado == 0)
            sImprimeLinhaComum(r, "Ângulo de hélice sobre d", beta, "gms", 1, g.gAnguloHelice, "", 0);
        else
            sImprimeLinhaPar(r, "Ângulo de hélice sobre d", beta, "gms", 1, g.gAnguloHelice, 0.0f, "");
        return;
    }
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", beta, "gms", 1, g.gAnguloHelice, "", 0);
    // The hands are printed for a helical pair alone, one per wheel and opposite to each other. A
    // spur pair gets a blank line instead, so the rows below stay at the same height.
    if (g.gAnguloHelice != 0) {
        r.p.printAt(20, "Direção da hélice");
        r.p.printAt(80, "DirH");
        r.p.printAt(100, "-");
        r.p.printAt(120, maoRoda1());
        r.p.printAt(141, "-");
        r.p.printLineAt(166, maoRoda2());
    } else {
        r.p.printLine();
    }
}

// The working pitch diameters of the gear trains and of the analysed pair,
// from the centre distance and the ratio (the complete geometry prints the
// ones it computed).
std::array<float, 2> diamPrimitivos()
{
    // With u = z2/z1 the two diameters share the centre distance: dw1 = 2a/(u + 1) and dw2 =
    // u·dw1. For z1 = 20, z2 = 40 and a = 90, u is 2, dw1 = 180/3 = 60 and dw2 = 120, whose half
    // sum is again 90. z1 must not be zero.
    const auto& g = gGeo;
    if (gModulo == "jdr" || ambasRodas()) {
        const float u = g.gNumDentes2 / g.gNumDentes1;
        const float dw1 = 2 * g.gDistCentros / (u + 1);
        return {dw1, u * dw1};
    }
    return {g.gDiamPrimitivo1, g.gDiamPrimitivo2};
}

// The tooth-height factor printed: the analysis works it out from the tip
// diameter measured, to three decimals.
float fatorAltura(int roda)
{
    // Outside the analysis of both wheels the factor is taken from the reference profile.
    // Otherwise it is the addendum in modules less the profile shift: tip diameter 44.4, reference
    // radius 20, module 2 and x = 0.1 give (4.4/2)/2 - 0.1 = 1.000. The module must not be zero.
    const auto& g = gGeo;
    if (!ambasRodas())
        return roda == 1 ? gPerfilRef.gKa1 : gPerfilRef.gKa2;
    const float da = roda == 1 ? g.gDiamCabeca1 : g.gDiamCabeca2;
    const float rr = roda == 1 ? g.gRaioRef1 : g.gRaioRef2;
    const float x = roda == 1 ? g.gDesloc1 : g.gDesloc2;
    const float ka = ((da - 2 * rr) / 2) / g.gModuloNormal - x;
    return static_cast<float>(num::roundDecimals(ka, 3));
}

void sImprimeTabelaPar(Relatorio& r)
{
    // Wheel 2's column has two readings: diameters for a wheel, distances to the datum line for a
    // rack. Rows without a meaning for a rack show "-" there.
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    const auto& pr = gPerfilRef;
    const bool rack = cremalheira();
    // The datum of the rack conversion below: half the excess over d2. With d2 = 100, a stored tip
    // diameter of 104 prints as 2 mm; a root below the datum comes out negative.
    const float d2 = g.gDiamRef2;
    // A value of the rack is its distance to the datum line.
    auto rk = [&](float x) -> float { return (x - d2) / 2; };
    // The last argument replaces wheel 2's value when the mate is a rack. It is computed at each
    // call but ignored for a pair of wheels, so those rows can pass any number there.
    auto par = [&](const char* c, const char* n, float v1, float v2, float v2Rack) {
        sImprimeLinhaPar(r, c, lat(n), "mm", 0, v1, rack ? v2Rack : v2, kDiam);
    };

    const float z1 = g.gNumDentes1, z2 = g.gNumDentes2;
    // A rack has no tooth count to show. For two wheels, a fraction in z1 switches both columns to
    // three decimals, so 20.5 is not printed as a whole number.
    if (rack)
        sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, z1, "-", "###");
    else
        sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, z1, z2, fParteFrac(z1) != 0 ? "###.000" : "###");
    sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", sym("a "), "gms", 1, g.gAnguloPressao, "");
    sImprimeLinhaComum(r, "Ângulo de pressão normal", sym("aw"), "gms", 1, fAnguloPressaoNormalOper(), "");
    sImprimeLinhasHelice(r);
    const auto dw = diamPrimitivos();
    if (rack) {
        // Rack travel for one pinion turn is the circumference of the pitch circle: dw1 = 40 gives
        // 125.664 mm. With an inclined rack it is multiplied by the cosine of the helix angle, in
        // radians; 20 degrees brings it to about 118.09 mm.
        float uc = dw[0] * kPiFolha;
        if (g.gRackInclinado != 0)
            uc = uc * std::cos(g.gAnguloHelice);
        sImprimeLinhaMovida(r, "Deslocam para 1 volta do pinhão", lat("uc"), "mm", 0, uc, "####0.000");
    } else if (!epicicloidal()) {
        // Skipped for the planetary train, whose final sheet lists the sun-to-planet ratio z2/z1
        // among its transmission ratios.
        sImprimeLinhaComum(r, "Relação de transmissão (z2/z1)", lat("u"), "-", 0, z2 / z1, "#0.000000");
    }
    const float mn = g.gModuloNormal;
    // The datum line is the rack's own origin, so its reference value is zero by definition.
    if (rack)
        sImprimeLinhaPar(r, "Diâmetro de referência", lat("d"), "mm", 0, g.gDiamRef1, 0.0f, kDiam);
    else
        par("Diâmetro de referência", "d", g.gDiamRef1, d2, 0);
    // A shift x moves the reference by x·mn on the radius and so 2·x·mn on the diameter. The rack
    // gets the single x·mn because its column is a distance: x = 0.5 with mn = 2 adds 2 mm to a
    // wheel's diameter and gives 1 mm for the rack.
    par("Diâmetro de ref. deslocado", "dv", g.gDiamRef1 + 2 * g.gDesloc1 * mn, d2 + 2 * g.gDesloc2 * mn,
        g.gDesloc2 * mn);
    // The rack has no base circle, nor a pitch diameter two rows below. Both branches are wrapped
    // in Valor because a text and a number have no common type for the conditional.
    sImprimeLinhaPar(r, "Diâmetro de base", lat("db"), "mm", 0, 2 * g.gRaioBase1,
                     rack ? Valor("-") : Valor(2 * g.gRaioBase2), kDiam);
    sImprimeLinhaPar(r, "Diâmetro primitivo", lat("dw"), "mm", 0, dw[0], rack ? Valor("-") : Valor(dw[1]), kDiam);
    // From here the upper limit is the stored diameter and the lower limit is that value less its
    // tolerance: 44.000 with 0.100 gives 43.900. The tolerances are amounts to subtract, so a
    // positive one lowers the limit.
    par("Diâmetro de cabeça superior", "da s", g.gDiamCabeca1, g.gDiamCabeca2, rk(g.gDiamCabeca2));
    par("Diâmetro de cabeça inferior", "da i", g.gDiamCabeca1 - t.gTolDiamCabeca1, g.gDiamCabeca2 - t.gTolDiamCabeca2,
        rk(g.gDiamCabeca2 - t.gTolDiamCabeca2));
    // The root tolerances are gAjusteResult1 and 2, by wheel; gAjusteResult3 and 4 do the same for
    // the chamfer start below.
    par("Diâmetro de pé superior", "df s", g.gDiamPe1, g.gDiamPe2, rk(g.gDiamPe2));
    par("Diâmetro de pé inferior", "df i", g.gDiamPe1 - t.gAjusteResult1, g.gDiamPe2 - t.gAjusteResult2,
        rk(g.gDiamPe2 - t.gAjusteResult2));
    // The chamfer start is read from gDiamUtilCab1 and 2, the same fields sImprimeFechamento
    // compares with the tip diameter to see whether a chamfer exists. The useful tip diameter dNa
    // comes from gDiamChanfro1 and 2.
    par("Diâmetro de início do chanfro sup", "dNk s", g.gDiamUtilCab1, g.gDiamUtilCab2, rk(g.gDiamUtilCab2));
    par("Diâmetro de início do chanfro inf", "dNk i", g.gDiamUtilCab1 - t.gAjusteResult3,
        g.gDiamUtilCab2 - t.gAjusteResult4, rk(g.gDiamUtilCab2 - t.gAjusteResult4));
    par("Diâmetro útil de cabeça", "dNa", g.gDiamChanfro1, g.gDiamChanfro2, rk(g.gDiamChanfro2));
    par("Diâmetro útil de pé superior", "dNf s", g.gDiamUtilPe1, g.gDiamUtilPe2, rk(g.gDiamUtilPe2));
    // The analysis shows the width as a value for one wheel; the other reports show one contact
    // length common to both.
    if (gModulo == "agm")
        sImprimeLinhaMotora(r, "Largura da engrenagem", lat("bc"), "mm", 0, g.gLarguraDentado, "###0.000");
    else
        sImprimeLinhaComum(r, "Extensão de contato", lat("bc"), "mm", 0, g.gLarguraDentado, "###0.000");
    sImprimeLinhaPar(r, "Raio na cabeça da ferramenta", lat("rk0"), "mm", 0, pr.gRaioCrista1, pr.gRaioCrista2,
                     "#0.000");
    sImprimeLinhaComum(r, "Protuberância da ferramenta", lat("Spr"), "mm", 0, pr.gValorSobremetal, "0.000");
    r.p.printLine();
    sImprimeLinhaPar(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, g.gDesloc1, g.gDesloc2, "0.000");
    sImprimeLinhaPar(r, "Fator de altura do dente", lat("ka"), "-", 0, fatorAltura(1), fatorAltura(2), "0.000");
}

void sImprimeTabelaUmaRoda(Relatorio& r)
{
    // Counterpart of sImprimeTabelaPar for a wheel without a mate: the same diameters and limits
    // for wheel 1, but no ratio, pitch diameter or working pressure angle, since those need a
    // second wheel.
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    auto m = [&](const char* c, const Notacao& n, const char* u, int modo, const Valor& v, const char* f) {
        sImprimeLinhaMotora(r, c, n, u, modo, v, f);
    };
    const float mn = g.gModuloNormal;
    m("Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, "###");
    // The size is printed in the unit system chosen: 0 gives the module, 1 the diametral pitch
    // 25.4/mn, so mn = 2 prints 12.700. Another value prints neither row.
    if (g.gSistemaAGM == 0)
        m("Módulo normal", lat("mn"), "mm", 0, mn, "#0.000");
    else if (g.gSistemaAGM == 1)
        m("D Pitch normal", lat("P"), "-", 0, 25.4 / static_cast<double>(mn), "#0.000");
    m("Ângulo de perfil normal", sym("a "), "gms", 1, g.gAnguloPressao, "");
    m("Ângulo de hélice sobre d", sym("b "), "gms", 1, g.gAnguloHeliceAGM, "");
    m("Diâmetro de referência", lat("d"), "mm", 0, g.gDiamRef1, kDiam);
    m("Diâmetro de ref. deslocado", lat("dv"), "mm", 0, g.gDiamRef1 + 2 * g.gDesloc1 * mn, kDiam);
    m("Diâmetro de base", lat("db"), "mm", 0, 2 * g.gRaioBase1, kDiam);
    m("Diâmetro de cabeça superior", lat("da s"), "mm", 0, g.gDiamCabeca1, kDiam);
    m("Diâmetro de cabeça inferior", lat("da i"), "mm", 0, g.gDiamCabeca1 - t.gTolDiamCabeca1, kDiam);
    m("Diâmetro de pé superior", lat("df s"), "mm", 0, g.gDiamPe1, kDiam);
    m("Diâmetro de pé inferior", lat("df i"), "mm", 0, g.gDiamPe1 - t.gAjusteResult1, kDiam);
    m("Diâmetro de início do chanfro sup", lat("dNk s"), "mm", 0, g.gDiamUtilCab1, kDiam);
    m("Diâmetro de início do chanfro inf", lat("dNk i"), "mm", 0, g.gDiamUtilCab1 - t.gAjusteResult3, kDiam);
    // The start of the involute is read from the drawing data, gDadosDes, which must therefore be
    // filled before this sheet as well.
    m("Diâmetro de início da evolvente", lat("du"), "mm", 0, gDadosDes.gDiamAuxGeracao1, kDiam);
    // One spur wheel is analysed without its face width: no value to print.
    if (workflow::fLarguraNaAnaliseAGM())
        m("Largura da engrenagem", lat("bc"), "mm", 0, g.gLargura1, "###0.000");
    else
        m("Largura da engrenagem", lat("bc"), "mm", 0, "-", "###0.000");
    r.p.printLine();
    m("Raio na cabeça da ferramenta", lat("rk0"), "mm", 0, gPerfilRef.gRaioCrista1, "#0.000");
    m("Protuberância da ferramenta", lat("Spr"), "mm", 0, gPerfilRef.gValorSobremetal, "0.000");
    r.p.printLine();
    // The shift is the same gDesloc1 that enters dv above, labelled here as the shift for
    // production.
    m("Fator de desloc do perfil p/ produção", lat("xE"), "-", 0, g.gDesloc1, "0.000");
}

// The text of a tip chamfer angle: "-" without a chamfer. The complete
// geometry and the gear trains keep both angles in degrees; the analysis
// keeps the first wheel's in whole degrees and the second's in radians, and
// the sheet prints them as its geometry sheet shows them.
std::string anguloChanfro(float da, float dNk, float angulo, int roda)
{
    // The comparison is exact, so the dash appears when both diameters hold the identical value;
    // the smallest difference prints an angle.
    if (da == dNk)
        return "-";
    if (gModulo != "agm")
        return fGrausParaGMS(num::signedText(angulo));
    // Wheel 1's degrees are converted first, because the formatter expects radians: 45 becomes
    // 45/180·pi = 0.785398. Wheel 2's angle is passed on unconverted.
    if (roda == 1)
        return fRadParaGMS(num::generalText(static_cast<double>(angulo) / 180 * 3.141592654));
    return fRadParaGMS(num::generalText(static_cast<double>(angulo)));
}

void sImprimeFechamento(Relatorio& r)
{
    // Closes the table with flank modification, contact ratios, tip chamfer and centre distance.
    // For one wheel the ratios and the centre distance are left out and the second column shows
    // "-".
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const auto& t = gDadosTol;
    const std::string mod = modificacaoFlanco();
    // Crowning ("1") and end relief ("2") print their amount; any other setting prints 0.000,
    // whatever amount is still stored.
    const bool comValor = mod == "1" || mod == "2";
    const bool uma = umaRoda();
    p.printLine();
    // Prints one limit of the modification; end relief replaces the label passed in. The columns
    // are placed by hand because the symbol mixes fonts, and the switch back to Arial must come
    // before the suffix, or it and the text after it would print in Symbol.
    auto abaulamento = [&](const char* rotulo, const char* sufixo, float valor) {
        p.printAt(20, mod == "2" ? "Alívios (End relief)" : rotulo);
        p.setX(80);
        p.print("c");
        p.setFontName("Symbol");
        p.print("b ");
        p.setFontName("Arial");
        p.print(sufixo);
        p.printAt(100, "mm");
        p.printAt(120, comValor ? num::formatMask(valor, "##0.000") : "0.000");
        p.printAt(141, "-");
        p.printLineAt(166, uma ? "-" : "0.000");
    };
    abaulamento("Abaulamento (Crowning) superior", " s", t.gAbaulamento);
    // The lower limit is the upper one less its tolerance: 0.010 with 0.004 gives 0.006.
    abaulamento("Abaulamento (Crowning) inferior", " i", t.gAbaulamento - t.gAlivioHelice);
    p.printLine();
    if (!uma) {
        sImprimeLinhaComum(r, "Grau de recobrimento de perfil", sym("ea "), "", 0, g.gRecobrimentoPerfil, "0.000");
        sImprimeLinhaComum(r, "Grau de recobrimento de hélice", sym("eb "), "", 0, g.gRecobrimentoHelice, "0.000");
        // Summed from the unrounded ratios, so the printed total can differ in the last decimal
        // from the sum of the two printed rows: 1.0004 + 1.0004 is 2.0008.
        const float total = g.gRecobrimentoPerfil + g.gRecobrimentoHelice;
        sImprimeLinhaComum(r, "Grau de recobrimento total", sym("et "), "", 0, total, "0.000");
    }
    p.printLine();
    // Starts the row alone; the values are ready-made texts from anguloChanfro and are placed at
    // the column positions used for the crowning rows.
    sImprimeInicioLinha(r, "Ângulo do chanfro de cabeça", Notacao{1, "a", "a"}, "gms");
    p.printAt(120, anguloChanfro(g.gDiamCabeca1, g.gDiamUtilCab1, g.gAngCabeca1, 1));
    p.printAt(141, "-");
    p.printLineAt(166, uma ? "-" : anguloChanfro(g.gDiamCabeca2, g.gDiamUtilCab2, g.gAngCabeca2, 2));
    if (gModulo == "agm")
        p.printLine();
    // Centre distance and its tolerance belong to a pair, so one wheel ends with the chamfer row.
    if (!uma) {
        sImprimeLinhaComum(r, "Distância entre centros", lat("a"), "mm", 0, g.gDistCentros, kDiam);
        sImprimeTolDistCentros(r);
    }
}

} // namespace

// The order matters: the blocks after the summary continue from the cursor position it leaves, and
// the footer has to be printed before the new page is opened. The next sheet can then start
// printing directly.
void sImprimeGeometriaFolha1(Relatorio& r)
{
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    sImprimeSumario(r);
    sImprimeTituloSecao1(r);
    // One analysed wheel has its own table; the other cases, the rack included, share the pair
    // table.
    if (umaRoda())
        sImprimeTabelaUmaRoda(r);
    else
        sImprimeTabelaPar(r);
    sImprimeFechamento(r);
    sImprimeRodape(r, 1);
    r.p.newPage();
}

} // namespace zarv::report
