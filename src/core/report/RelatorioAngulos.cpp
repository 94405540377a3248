/*
 * Prints a single-sheet report of one calculated angle with the input values listed above it.
 * sImprimeAngulos() opens the sheet, passes the option and sub-option from gOpcoes to corpo(),
 * then prints the footer. corpo() builds the body for that option from small row helpers that read
 * gGeo, and adds the result held in gResGer, in most cases through sImprimeLinhaAngulo(). Apart
 * from the helix lead of option 7 nothing is calculated here, so the result in gResGer must
 * already belong to the selected options.
 */
#include "core/report/RelatorioSimples.h"

#include <cmath>
#include <string>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {


// The text is in Symbol font codes, where "a" and "b" stand for α and β. Notations with such a
// Greek part start with 1, purely Latin ones with 0.
const Notacao kAlfa{1, "a ", ""};
const Notacao kBeta{1, "b ", ""};
Notacao lat(const char* t) { return Notacao{0, "", t}; }

void linhaZ(Relatorio& r) { sImprimeLinhaMotora(r, "Número de dentes", lat("z"), "qtd", 0, gGeo.gNumDentes1, "###"); }
void linhaZPar(Relatorio& r)
{
    sImprimeLinhaPar(r, "Número de dentes", lat("z"), "qtd", 0, gGeo.gNumDentes1, gGeo.gNumDentes2, "###");
}
void linhaMN(Relatorio& r) { sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, gGeo.gModuloNormal, "#0.000"); }
void linhaAN(Relatorio& r)
{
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
// The given diameter dy.
void linhaDy(Relatorio& r)
{
    sImprimeLinhaMotora(r, "Diâmetro de referência", lat("dy"), "mm", 0, gGeo.gDiametroY, "####0.000");
}

// An option outside 0 to 8 prints no body, while the caller still prints the start of the sheet
// and the footer.
void corpo(Relatorio& r, int opcao, int sub)
{
    PrintCursor& p = r.p;
    auto vazia = [&p] { p.printLine(); };
    auto inicio = [&](const char* titulo) {
        // Option 0 passes no title because it has already printed its own in two parts.
        if (titulo != nullptr)
            p.printLineAt(20, titulo);
        sImprimeTitulosColunas(r);
        vazia();
    };
    const float res = gResGer.gAnguloResultado;
    switch (opcao) {
    case 0:
        // printAt() leaves the cursor just after this text, so the ending chosen by sub continues
        // on the same line.
        p.printAt(20, "Ângulo de perfil transversal");
        p.printLine(sub == 0 ? " - função do ângulo de perfil normal" : " - função da evoluta do ang de perfil transv.");
        inicio(nullptr);
        if (sub == 0) {
            // The comma operator runs the calls from left to right, so the rows come out in the
            // order written, here and in the cases below.
            linhaAN(r), linhaB(r);
        } else {
            // This row is placed by hand on the same columns as sImprimeLinhaAngulo(): name at 20,
            // symbol at 80, unit at 100, and values or dashes at 120, 141 and 166.
            p.printAt(20, "Ev do âng de perfil transv.");
            p.printAt(80, "Ev");
            p.printAt(100, "-");
            p.printAt(120, num::formatMask(gGeo.gEvoluta, "0.0000000"));
            p.printAt(141, "-");
            p.printLineAt(166, "-");
        }
        vazia();
        sImprimeLinhaAngulo(r, "Âng de perfil transv.", 0, res);
        break;
    case 1:
        inicio("Ângulo de perfil transv.");
        linhaZPar(r), linhaMN(r), linhaAN(r), linhaB(r), vazia();
        // The sub-option selects the last input listed: both shift factors, their sum, or the
        // centre distance. Another value leaves only the blank lines.
        if (sub == 0)
            sImprimeLinhaPar(r, "Fator de deslocamento do perfil", lat("x"), "-", 0, gGeo.gDesloc1, gGeo.gDesloc2,
                             "0.000");
        else if (sub == 1)
            sImprimeLinhaComum(r, "Soma dos fatores de desloc do perfil", Notacao{1, "S ", "x"}, "-", 0,
                               gGeo.gSomaDesloc, "0.000");
        else if (sub == 2)
            sImprimeLinhaComum(r, "Distância entre centros", lat("a"), "mm", 0, gGeo.gDistCentros, "####0.000");
        vazia();
        sImprimeLinhaAngulo(r, "Âng de perfil transv", 1, res);
        break;
    case 2:
        inicio("Ângulo de perfil normal num círculo de referência");
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), linhaX(r), vazia();
        linhaDy(r), vazia();
        sImprimeLinhaAngulo(r, "Âng de pres normal no círc de ref", 2, res);
        break;
    case 3:
        if (sub == 0) {
            inicio("Ângulo de hélice no círculo de base");
            linhaAN(r), linhaB(r);
        } else {
            inicio("Ângulo de hélice sobre um círculo de base aproximado");
            linhaZ(r), linhaMN(r), linhaB(r);
            sImprimeLinhaMotora(r, "Diâmetro de base aproximado", lat("dh"), "mm", 0, gGeo.gDiametroY, "###0.000");
        }
        vazia();
        sImprimeLinhaAngulo(r, "Âng de hélice no círculo de base", 3, res);
        break;
    case 4:
        inicio("Ângulo de hélice no círculo de ref. deslocado");
        linhaZ(r), linhaMN(r), linhaB(r), linhaX(r), vazia();
        sImprimeLinhaAngulo(r, "Âng de hélice no círc prim deslocado", 4, res);
        break;
    case 5:
        inicio("Ângulo de hélice num círculo de referência");
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), linhaX(r), vazia();
        linhaDy(r), vazia();
        sImprimeLinhaAngulo(r, "Âng de hélice no círculo de ref", 5, res);
        break;
    case 6:
        inicio("Ângulo de desenvolvimento num círculo de referência");
        linhaZ(r), linhaMN(r), linhaAN(r), linhaB(r), vazia();
        linhaDy(r), vazia();
        sImprimeLinhaAngulo(r, "Âng de desenvolv no círc de ref", 6, res);
        vazia();
        sImprimeLinhaMotora(r, "Valor de desenvolvimento linear", lat("Ldn"), "mm", 0, gResGer.gAngDesenvolvimento,
                            "###0.000");
        break;
    case 7: {
        inicio("Ângulo de hélice no diâmetro de ref. e passo de hélice");
        linhaZ(r), linhaMN(r);
        sImprimeLinhaComum(r, "Ângulo de hélice medido", Notacao{1, "b ", "y"}, "gms", 1, gGeo.gAnguloHelice, "", 1);
        vazia();
        linhaDy(r), vazia();
        sImprimeLinhaAngulo(r, "Âng de hélice no diâm de ref.", 7, res);
        vazia();
        // The helix lead; a spur gear has none.
        const double seno = std::sin(static_cast<double>(gGeo.gAnguloHelice));
        // Lead = teeth × module × π / sin of the helix angle, which is in radians. With 20 teeth,
        // module 2 and 0.5236 rad (30°) it is 125.66 / 0.5, about 251.33 mm. At angle 0 the
        // division yields no finite number, and the next line prints the text "Infinito" instead.
        const double passo = static_cast<double>(gGeo.gNumDentes1) * gGeo.gModuloNormal * math::kPi / seno;
        const Valor v = seno == 0 || !std::isfinite(passo) ? Valor("Infinito") : Valor(passo);
        sImprimeLinhaMotora(r, "Passo de hélice", lat("Ph"), "mm", 0, v, "#####0.000");
        break;
    }
    case 8:
        inicio("Ângulo de hélice de corte");
        sImprimeLinhaMotora(r, "Ângulo de hélice sobre d", kBeta, "gms", 1, gGeo.gAnguloHelice, "");
        sImprimeLinhaMotora(r, "Ângulo de perfil normal", kAlfa, "gms", 1, gGeo.gAnguloPressao, "");
        sImprimeLinhaMovida(r, "Ângulo do flanco normal", Notacao{1, "a0 ", ""}, "gms", 1,
                            gPerfilRef.gAnguloPressaoFerr, "");
        vazia();
        // The symbol table of sImprimeLinhaAngulo() ends at 7, so this option gives its own
        // notation to the common row.
        sImprimeLinhaComum(r, "Ângulo de hélice de corte", Notacao{1, "b", "k"}, "gms", 1, res, "");
        break;
    default:
        break;
    }
}

} // namespace

// tipoNotacao is the option number of corpo() and picks only the symbol. The value is formatted
// with kind 1 and no mask, like the other angle rows, and stands in the column at 120 with dashes
// in the next two.
void sImprimeLinhaAngulo(Relatorio& r, const std::string& caracteristica, int tipoNotacao, float valor)
{
    struct Tipo {
        const char* grega;
        const char* latina;
    };
    // Each entry holds a Symbol part and a Latin part, and a null pointer leaves that part out:
    // entry 1 prints α followed by "wt", entry 7 only β.
    static constexpr Tipo kTipos[8] = {{"a", "t"},  {"a", "wt"}, {"a", "yn"},    {"b ", "b"},
                                       {"b ", "v"}, {"b ", "y"}, {nullptr, "Ldn"}, {"b ", nullptr}};
    PrintCursor& p = r.p;
    p.printAt(20, caracteristica);
    p.printAt(100, "g°m's\"");
    // The symbol comes after the unit although it stands left of it; its parts are printed with
    // print(), each starting where the one before ended.
    p.setX(80);
    // An index outside the table leaves the symbol column empty and still prints the name, unit
    // and value.
    if (tipoNotacao >= 0 && tipoNotacao < 8) {
        const Tipo& t = kTipos[tipoNotacao];
        if (t.grega != nullptr) {
            p.setFontName("Symbol");
            p.print(t.grega);
        }
        // The font name persists on the cursor. Without this reset "wt" would be converted to
        // "ωτ", and so would the letters of later rows.
        p.setFontName("Arial");
        if (t.latina != nullptr)
            p.print(t.latina);
    }
    p.printAt(120, fTextoValor(Valor(valor), 1, ""));
    p.printAt(141, "-");
    p.printLineAt(166, "-");
}

void sImprimeAngulos(Relatorio& r)
{
    sInicioFolhaUnica(r);
    corpo(r, gOpcoes.gOpcaoAngulos, gOpcoes.gOpcaoCalculoAng);
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
