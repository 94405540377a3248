/*
 * Prints the one-page sheet for a tooth diameter calculation. sImprimeDiametros opens the page,
 * uses gOpcoes.gOpcaoDiametros as the index of both the title and the row set in linhasOpcao, and
 * closes with the footer. The small row helpers pass the gear data and the option's results from
 * the global state to the sImprimeLinha functions. Almost nothing is calculated here, so gGeo,
 * gResGer and the other globals must already hold the results of that same option.
 * sInicioFolhaUnica also opens the dimension M and dimension W sheets.
 */
#include "core/report/RelatorioSimples.h"

#include <array>
#include <string>

#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// A notation has a Greek part in the second field, with 1 in front of it, and a Latin part in the
// third. Plain notations such as those of lat leave the second field empty and pass 0.
const Notacao kAlfa{1, "a ", ""};
const Notacao kBeta{1, "b ", ""};
Notacao lat(const char* t) { return Notacao{0, "", t}; }

// The rows several options share.
void linhaZ(Relatorio& r)
{
    sImprimeLinhaMotora(r, "Número de dentes", lat("z"), "qtd", 0, gGeo.gNumDentes1, "###");
}
void linhaZPar(Relatorio& r)
{
    sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, gGeo.gNumDentes1, gGeo.gNumDentes2, "###");
}
void linhaMN(Relatorio& r) { sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, gGeo.gModuloNormal, "#0.000"); }
void linhaAN(Relatorio& r)
{
    // The angle is held in radians and goes out with 1 and an empty mask, while lengths and
    // factors pass 0 and a numeric mask. Change the two arguments together.
    sImprimeLinhaComum(r, "Ângulo de perfil normal", kAlfa, "gms", 1, gGeo.gAnguloPressao, "");
}
void linhaB(Relatorio& r)
{
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", kBeta, "gms", 1, gGeo.gAnguloHelice, "", 1);
}
void linhaX(Relatorio& r)
{
    sImprimeLinhaMotora(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, gGeo.gDesloc1, "0.000");
}
void linhaXPar(Relatorio& r)
{
    sImprimeLinhaPar(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, gGeo.gDesloc1, gGeo.gDesloc2, "0.000");
}
void linhaA(Relatorio& r)
{
    sImprimeLinhaComum(r, "Distância entre centros", lat("a"), "mm", 0, gGeo.gDistCentros, "####0.000");
}

void motora(Relatorio& r, const char* caracteristica, const char* notacao, const char* unidade, const Valor& v,
            const char* formato)
{
    sImprimeLinhaMotora(r, caracteristica, lat(notacao), unidade, 0, v, formato);
}
void mm(Relatorio& r, const char* caracteristica, const char* notacao, const Valor& v)
{
    motora(r, caracteristica, notacao, "mm", v, "####0.000");
}
// A roll angle: the text the result window wrote, printed unchanged.
void angulo(Relatorio& r, const char* caracteristica, const char* notacao, const std::string& texto)
{
    // The 0 matters here: the value is already text in degrees, minutes and seconds, so it must
    // not take the 1 that linhaAN passes for an angle still in radians.
    motora(r, caracteristica, notacao, "gms", Valor(texto), "");
}
// The upper and lower roll values, linear then angular.
void desenvolvimentos(Relatorio& r, const char* sup, const char* inf)
{
    // Upper and lower values sit in unlike-named fields: gAngDesenvolvimento (a length, printed in
    // mm) and gTextoAngulo2 are the upper pair, gRolamentoInf and gTextoAngulo1 the lower. Linear
    // and angular rows share one notation, so only the label and the unit tell them apart.
    const auto& g = gResGer;
    motora(r, "Valor de desenvolvimento linear sup", sup, "mm", g.gAngDesenvolvimento, "###0.000");
    motora(r, "Valor de desenvolvimento linear inf", inf, "mm", g.gRolamentoInf, "###0.000");
    r.p.printLine();
    angulo(r, "Valor de desenvolvimento ang sup", sup, g.gTextoAngulo2);
    angulo(r, "Valor de desenvolvimento angular inf", inf, g.gTextoAngulo1);
}

// The position of a title is its option number and must match the case in linhasOpcao. The size is
// also the range limit in sImprimeDiametros: if 14 is raised without adding a title, the last
// entry is a null pointer that passes the range test.
constexpr std::array<const char*, 14> kTitulos = {
    "Diâmetro de referência",
    "Diâmetro de base",
    "Diâmetro de cabeça",
    "Diâmetro de cabeça - função da espessura de cabeça",
    "Diâmetro de pé",
    "Diâmetro de ref. equivalente",
    "Diâmetro de ref. deslocado",
    "Diâmetro primitivo",
    "Diâmetro de início do chanfro",
    "Diâmetro útil de pé",
    "Diâmetros limites para alívio na cabeça e no pé do dente",
    "Diâmetro de pé - função do diâmetro de cabeça da roda conjugada",
    "Diâmetro de cabeça - função da dimensão sobre cristas",
    "Diâmetro de pé - função da dimensão sobre raízes",
};

void linhasOpcao(Relatorio& r, int opcao)
{
    const auto& g = gGeo;
    const auto& res = gResGer;
    auto vazia = [&r] { r.p.printLine(); };
    switch (opcao) {
    case 0:
        // The comma operator runs these calls from left to right, so their order is the order of
        // the rows on the sheet.
        linhaZ(r), linhaMN(r), linhaB(r), vazia();
        mm(r, "Diâmetro de referência", "d", g.gDiamRef1);
        break;
    case 1:
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), vazia();
        // The state keeps the base radius, and the sheet shows the diameter: a radius of 23.5
        // prints as 47.
        mm(r, "Diâmetro de base", "db", static_cast<float>(g.gRaioBase1 + g.gRaioBase1));
        break;
    case 2:
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), linhaX(r), vazia();
        mm(r, "Diâmetro de cabeça superior", "da s", g.gDiamCabeca1);
        mm(r, "Diâmetro de cabeça inferior", "da i", res.gDiamCabMin);
        vazia();
        motora(r, "Percentual da altura máx do dente", "ka%", "%", res.gPercentualKa, "##0.000");
        motora(r, "Fator de altura do dente", "ka", "-", gPerfilRef.gKa1, "0.000");
        vazia();
        desenvolvimentos(r, "Lda s", "Lda i");
        break;
    case 3:
        // No x row in this option: the normal tooth thickness and the tip thickness stand in its
        // place, and the blank line comes after them.
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r);
        motora(r, "Espessura circular normal do dente", "Sn", "mm", g.gEspessura1, "##0.000");
        motora(r, "Espessura circular normal de cabeça", "Sna", "mm", g.gEspCab, "##0.000");
        vazia();
        mm(r, "Diâmetro de cabeça superior", "da s", g.gDiamCabeca1);
        mm(r, "Diâmetro de cabeça inferior", "da i", res.gDiamCabMin);
        vazia();
        desenvolvimentos(r, "Lda s", "Lda i");
        break;
    case 4:
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), linhaX(r), vazia();
        mm(r, "Diâmetro de pé superior", "df s", g.gDiamPe1);
        mm(r, "Diâmetro de pé inferior", "df i", res.gDiametrosRes);
        break;
    case 5:
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), vazia();
        mm(r, "Diâmetro de ref. equivalente", "dn", res.gDiamRefEquivalente);
        break;
    case 6:
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), linhaX(r), vazia();
        mm(r, "Diâmetro de ref. deslocado", "dv", res.gDiamRefDeslocado);
        vazia();
        // A single roll value here, so the fields that hold the upper value in desenvolvimentos
        // are used alone, without their lower partners.
        motora(r, "Valor de desenvolvimento linear", "Ldv", "mm", res.gAngDesenvolvimento, "###0.000");
        vazia();
        angulo(r, "Valor de desenvolvimento angular", "Ldv", res.gTextoAngulo2);
        break;
    case 7:
        // Pitch diameters follow from the two tooth numbers and the centre distance alone, so
        // module, angles and x are left out and both members get a value.
        linhaZPar(r), linhaA(r), vazia();
        sImprimeLinhaPar(r, "Diâmetro primitivo", lat("dw"), "mm", 0, g.gDiamPrimitivo1, g.gDiamPrimitivo2,
                         "####0.000");
        break;
    case 8:
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), linhaX(r), vazia();
        mm(r, "Diâmetro de cabeça", "da", gDadosDes.gDiamCabDesenho);
        sImprimeLinhaMotora(r, "Ângulo do chanfro de cabeça normal", Notacao{1, "a ", "a"}, "gms", 1,
                            gPerfilRef.gAngChanfro, "");
        motora(r, "Comprimento do chanfro de cabeça", "ca", "mm", g.gCompChanfro, "#0.000");
        vazia();
        // Only the upper diameter is stored. The lower one is derived by taking off the tolerance
        // in gAjusteResult3: 100 with a tolerance of 0.1 gives 99.9.
        mm(r, "Diâmetro de início do chanfro sup", "dNk s", g.gDiamUtilCab1);
        mm(r, "Diâmetro de início do chanfro inf", "dNk i",
           static_cast<float>(g.gDiamUtilCab1 - gDadosTol.gAjusteResult3));
        vazia();
        desenvolvimentos(r, "LdNa s", "LdNa i");
        break;
    case 9:
        // This option needs the mate as well: both tooth numbers and both x factors are printed,
        // and the mate's chamfer start goes in the driven column as dNk2.
        linhaZPar(r), linhaMN(r), linhaAN(r), linhaB(r), linhaXPar(r), vazia();
        sImprimeLinhaMovida(r, "Diâmetro de início do chanfro", lat("dNk2"), "mm", 0, g.gDiamInicioChanfro,
                            "####0.000");
        vazia();
        mm(r, "Diâmetro útil de pé", "dNf", g.gDiamUtilPe1);
        vazia();
        motora(r, "Valor de desenvolvimento linear", "LdNf", "mm", res.gAngDesenvolvimento, "###0.000");
        angulo(r, "Valor de desenvolvimento angular", "LdNf", res.gTextoAngulo2);
        break;
    case 10:
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), linhaX(r), vazia();
        // The useful root diameter comes from gDiamPeUtil, not from the gDiamUtilPe1 that option 9
        // prints under the same label. The chamfer start is read from gDiamExtHob, so look here
        // before changing the use of that field.
        mm(r, "Diâmetro útil de pé", "dNf", g.gDiamPeUtil);
        mm(r, "Diâmetro de início do chanfro", "dNk", gPerfilRef.gDiamExtHob);
        vazia();
        mm(r, "Diâmetro final do alívio no pé", "def", g.gDiamPerfilInf1);
        vazia();
        mm(r, "Diâmetro início do alívio na cabeça", "dea", g.gDiamPerfilSup1);
        vazia();
        // Root relief takes the lower fields (gRolamentoInf, gTextoAngulo1) and tip relief the
        // upper ones (gAngDesenvolvimento, gTextoAngulo2), the same pairing as in
        // desenvolvimentos, but with the root first.
        motora(r, "Valor de desenvolv do pé linear", "Ldef", "mm", res.gRolamentoInf, "###0.000");
        motora(r, "Valor de desenvolv da cabeça linear", "Ldea", "mm", res.gAngDesenvolvimento, "###0.000");
        vazia();
        angulo(r, "Valor de desenvolv do pé angular", "Ldef", res.gTextoAngulo1);
        angulo(r, "Valor de desenvolvimento ang sup", "Ldea", res.gTextoAngulo2);
        break;
    case 11:
        // The root is set by the mate's tip circle, the centre distance and the clearance, so the
        // gear's own teeth, module and angles do not appear.
        linhaA(r);
        sImprimeLinhaMovida(r, "Diâm de cabeça da roda conjugada", lat("da2"), "mm", 0, g.gDiamCabInformado,
                            "####0.000");
        sImprimeLinhaComum(r, "Folga de raiz mínima", lat("c"), "mm", 0, g.gFolgaRaiz, "#0.000");
        vazia();
        mm(r, "Diâmetro de pé", "df", g.gDiamPe1);
        break;
    case 12:
        // The tooth number belongs with the measured dimension: with an odd count no crest stands
        // opposite another, so Ma alone does not give da.
        linhaZ(r);
        mm(r, "Dimensão sobre cristas", "Ma", g.gDimCristas);
        motora(r, "Espessura circular normal de cabeça", "Sna", "mm", g.gEspCab, "##0.000");
        vazia();
        mm(r, "Diâmetro de cabeça", "da", g.gDiamCabeca1);
        break;
    case 13:
        linhaZ(r);
        mm(r, "Dimensão sobre raízes", "Mf", g.gDimRaizes1);
        vazia();
        mm(r, "Diâmetro de pé", "df", g.gDiamPe1);
        break;
    default:
        break;
    }
}

} // namespace

void sInicioFolhaUnica(Relatorio& r)
{
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    // Bold upright is set for the title that follows, and x returns to 20, the left margin where
    // the rule also starts.
    r.p.line(20, 58, 180, 58);
    r.p.setBold(true);
    r.p.setItalic(false);
    r.p.printLine();
    r.p.printLine();
    r.p.setX(20);
}

void sImprimeDiametros(Relatorio& r)
{
    sInicioFolhaUnica(r);
    const int opcao = gOpcoes.gOpcaoDiametros;
    // The range test comes before the cast to size_t, which would turn -1 into a huge index. An
    // option outside 0 to 13 still gives a page with header and footer, but without title or rows.
    if (opcao >= 0 && opcao < static_cast<int>(kTitulos.size())) {
        r.p.printLineAt(20, kTitulos[static_cast<size_t>(opcao)]);
        sImprimeTitulosColunas(r);
        r.p.printLine();
        linhasOpcao(r, opcao);
    }
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
