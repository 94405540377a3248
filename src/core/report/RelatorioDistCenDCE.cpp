/*
 * Prints two single-page sheets: the centre distance of a gear pair, and the conjugate diameter
 * between a gear and its shaving cutter. Both start with inicio, print the given data in columns
 * for the driving member, the pair in common and the driven member, then the results, and end with
 * the footer. The values come from gGeo, gResGer and gOpcoes, which must be filled beforehand; the
 * linear roll value alone is requested from its calculation while the page is printed.
 */
#include <cmath>
#include <string>

#include "core/math/AngleTexts.h"
#include "core/numeric/NumberText.h"
#include "core/report/RelatorioGeometria.h"
#include "core/single/ConjugateDiameters.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

Notacao lat(const char* t) { return Notacao{0, "", t}; }
Notacao sym(const char* t) { return Notacao{1, t, ""}; }

// The header, the identification, the rule at y 58, bold upright and an
// empty line.
void inicio(Relatorio& r)
{
    // Unlike sInicioFolhaUnica, this leaves one blank line and does not set x, so the title that
    // follows has to give its own position with printLineAt.
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    r.p.line(20, 58, 180, 58);
    r.p.setBold(true);
    r.p.setItalic(false);
    r.p.printLine();
}

} // namespace

void sImprimeDistCen(Relatorio& r, bool imprimeX)
{
    // Indexed by gFuncaoPar. The range test below repeats the limit as a literal 3, so a fifth
    // title also needs that test changed.
    static const char* const kTitulos[4] = {
        "Distância entre centros - função dos fatores de desloc dos perfís",
        "Distância entre centros - função da somatória de x",
        "Distância entre centros - função das espessuras dos dentes",
        "Distância entre centros - função da propriedade de engrenamento",
    };
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const int opcao = gOpcoes.gFuncaoPar;
    inicio(r);
    auto desloc = [&] {
        sImprimeLinhaPar(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, g.gDesloc1, g.gDesloc2, "0.000");
    };
    // An option outside 0 to 3 loses only the title and the given data; the centre distance and
    // its tolerances are printed in every case.
    if (opcao >= 0 && opcao <= 3) {
        p.printLineAt(20, kTitulos[opcao]);
        sImprimeTitulosColunas(r);
        sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, g.gNumDentes2, "###");
        sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, g.gModuloNormal, "#0.000");
        sImprimeLinhaComum(r, "Ângulo de perfil normal", sym("a "), "gms", 1, g.gAnguloPressao, "");
        sImprimeLinhaComum(r, "Ângulo de hélice sobre d", sym("b "), "gms", 1, g.gAnguloHelice, "", 1);
        // In option 0 the x factors are themselves the given data, so the blank line sets them off
        // from the rows above. In the others it comes after x, before the row with the option's
        // own given value.
        if (opcao == 0)
            p.printLine();
        desloc();
        if (opcao != 0)
            p.printLine();
        // Each option adds the quantity it starts from; option 0 has none, since its x row is
        // already there. The mesh property is printed with at least two digits, so 6 appears as
        // 06.
        if (opcao == 1)
            sImprimeLinhaComum(r, "Soma dos fatores de desloc do perfil", Notacao{1, "S ", "x"}, "-", 0,
                               g.gSomaDesloc, "0.000");
        else if (opcao == 2)
            sImprimeLinhaPar(r, "Espessura circular normal do dente", lat("Sn"), "mm", 0, g.gEspessura1,
                             g.gEspessura2, "##0.000");
        else if (opcao == 3)
            sImprimeLinhaComum(r, "Propriedade de engrenamento", lat("PE"), "-", 0, static_cast<int>(g.gPropriedade),
                               "00");
    }
    p.printLine();
    sImprimeLinhaComum(r, "Distância entre centros", lat("a"), "mm", 0, g.gDistCentros, "####0.000");
    sImprimeTolDistCentros(r);
    // Only the calculation from tooth thicknesses has a centre distance without backlash to show.
    // The row is placed by hand on the table's columns: the value at 141, the common column, and
    // dashes at 120 and 166 for the two members.
    if (opcao == 2) {
        p.printLine();
        p.printAt(20, "Distância entre centros sem jogo");
        p.printAt(80, "a\" ");
        p.printAt(100, "mm");
        p.printAt(120, "-");
        p.printAt(141, num::formatMask(gResGer.gValorAuxResultado, "###0.000"));
        p.printLineAt(166, "-");
    }
    if (opcao != 0 && imprimeX) {
        p.printLine();
        desloc();
        p.printLine();
        // With equal tooth numbers the ratio is 1 and the pair neither slows down nor speeds up,
        // so the sentence is left out.
        if ((opcao == 1 || opcao == 3) && g.gNumDentes1 != g.gNumDentes2)
            p.printLineAt(20, gOpcoes.gTipoTransmissao == 0 ? "Transmissão para mais lento"
                                                            : "Transmissão para mais veloz");
    }
    sImprimeRodape(r, 1);
}

void sImprimeDCE(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    inicio(r);
    p.printLineAt(20, "Diâmetro conjugado e valor de desenvolvimento");
    sImprimeTitulosColunas(r);
    sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, g.gNumDentes2, "###");
    sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", sym("a "), "gms", 1, g.gAnguloPressao, "");

    // The helix of each member with its own hand letter straight after it: the
    // wheel's hand is gSentidoHelice2, the shaving cutter's gSentidoHelice1.
    auto helice = [](float angulo, const std::string& mao) {
        // A zero angle has no hand, so a space takes the letter's place and the text keeps its
        // length. Otherwise the first character of the hand is added; an empty hand adds nothing,
        // as substr(0, 1) accepts an empty string.
        const std::string t = fRadParaGMS(num::signedText(angulo));
        return angulo != 0 ? t + mao.substr(0, 1) : t + " ";
    };
    // The row is built by hand because each member has its own angle and letter: the wheel at 120,
    // a dash in the common column at 141, the cutter at 166.
    sImprimeInicioLinha(r, "Ângulo de hélice sobre d", sym("b "), "gms");
    p.printAt(120, helice(g.gAnguloHelice1, g.gSentidoHelice2));
    p.printAt(141, "-");
    p.printLineAt(166, helice(g.gAnguloHelice2, g.gSentidoHelice1));

    p.printLine();
    auto membro = [&](bool roda, int funcao) {
        auto linha = [&](const char* c, const char* nRoda, const char* nShaving, const char* u, const Valor& vRoda,
                         const Valor& vShaving, const char* f) {
            // The wheel always takes the driving column and the cutter the driven one. Both values
            // are passed in, but only the one for the chosen member is printed.
            if (roda)
                sImprimeLinhaMotora(r, c, lat(nRoda), u, 0, vRoda, f);
            else
                sImprimeLinhaMovida(r, c, lat(nShaving), u, 0, vShaving, f);
        };
        switch (funcao) {
        case 0:
            linha("Espessura circular normal do dente", "Sn", "Sn0", "mm", g.gEspessura1, g.gEspessura2, "##0.000");
            break;
        case 1:
            linha("Dimensão W sobre k dentes", "Wk", "Wk0", "mm", g.gWk1, g.gWk2, "###0.000");
            // The spanned tooth counts are read from gZ1AGM and gZ2AGM in this calculation, not
            // from the gKMedido of the dimension W sheet.
            linha("Número k de dentes", "k", "k0", "qtd", static_cast<int>(g.gZ1AGM), static_cast<int>(g.gZ2AGM),
                  "##0");
            break;
        case 2:
            // In this module M is kept in gDiamEsferaPar and the ball diameter in gDimM.
            linha("Dimensão M sobre esferas", "Md", "Md0", "mm", g.gDiamEsferaPar1, g.gDiamEsferaPar2, "####0.000");
            linha("Diâmetro das esferas", "DM", "DM0", "mm", g.gDimM1, g.gDimM2, "#0.000");
            break;
        default: break;
        }
    };
    // The two choices are independent: the wheel may be given by its thickness and the cutter by
    // its span, so each call prints the rows of one member only.
    membro(true, gOpcoes.gFuncaoRoda);
    membro(false, gOpcoes.gFuncaoShaving);

    // The given diameter on one member, the conjugate and its roll value on
    // the other.
    const bool sobreRoda = gOpcoes.gOpcaoConjugado == 0;
    auto resultado = [&](bool naRoda, const char* c, const char* nRoda, const char* nShaving, const char* u, int modo,
                         const Valor& v, const char* f) {
        if (naRoda)
            sImprimeLinhaMotora(r, c, lat(nRoda), u, modo, v, f);
        else
            sImprimeLinhaMovida(r, c, lat(nShaving), u, modo, v, f);
    };
    p.printLine();
    // With gOpcaoConjugado 0 the given diameter appears as dy in the wheel's column, and the
    // conjugate and both roll values go to the cutter as dy0 and Ly0. Any other value swaps the
    // sides.
    resultado(sobreRoda, "Diâmetro de referência", "dy", "dy0", "mm", 0, g.gDiametroY, "####0.000");
    p.printLine();
    resultado(!sobreRoda, "Diâmetro conjugado", "dy", "dy0", "mm", 0, gResGer.gDiamConjugado, "####0.000");
    p.printLine();
    // The roll value as a length and as the angle it spans on the base circle.
    const auto linear = modules::fDesenvolvimentoLinearDCE();
    // When the calculation returns no value, the row stays on the sheet with a dash in place of a
    // number.
    resultado(!sobreRoda, "Valor de desenvolvimento linear", "Ly", "Ly0", "mm", 0,
              linear ? Valor(*linear) : Valor("-"), "####0.000");
    // Despite its name, gComprimentoRolamento is printed as an angle, hence the 1 and the empty
    // mask.
    resultado(!sobreRoda, "Valor de desenvolvimento angular", "Ly", "Ly0", "gms", 1,
              gResGer.gComprimentoRolamento, "");
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
