/*
 * Prints the three sheets of the involutometry report from shared program state, chiefly gGeo,
 * gDadosInv and gPerfilRef. Sheet 1 is text; sheets 2 and 3 draw a frame first, then work out a
 * scale or a position, store it in the shared state and call the drawing routines on the printer.
 * The sheets carry fixed numbers 1 to 3, so they must run in that order: the first two end with a
 * new page and the last one closes the document. Dimensions or a magnification that give no figure
 * stop the print with a PrintError.
 */
#include "core/report/RelatorioInv.h"

#include <cmath>
#include <cstdint>

#include "core/involutometry/InvolutometryFigure.h"
#include "core/involutometry/NotablePoints.h"
#include "core/involutometry/ToothSection.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {


// The frame of the figure sheets: header, the drawing area and the title
// position.
void moldura(Relatorio& r)
{
    // Leaves bold on and the position at (20, 38), above the frame's top rule at 45. The callers
    // print their title straight after this call and rely on both.
    PrintCursor& p = r.p;
    sImprimeCabecalho(r);
    p.line(20, 45, 180, 45);
    p.line(20, 260, 180, 260);
    p.line(20, 45, 20, 260);
    p.line(180, 45, 180, 260);
    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 38);
}

std::string valorDiametro(float v) { return fTextoValor(Valor(v), 0, "####0.000"); }

} // namespace

void sImprimeInvFolha1(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    const auto& inv = gDadosInv;
    const auto& ferr = gPerfilRef;
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    // These rules split the sheet into its blocks. The headings are placed at fixed heights just
    // under them (68, 106, 198 and 241), so a rule and its heading have to move together.
    for (double y : {62.0, 100.0, 191.0, 234.0})
        p.line(20, y, 180, y);
    sImprimeTituloSumario(p, 68);
    sImprimeSumario(p, {{"1", "Características geométricas", "1"},
                        {"2", "Diâmetros notáveis", "1"},
                        {"3", "Características da ferramenta", "1"},
                        {"4", "Involutometria", "2"},
                        {"5", "Desenho do dente", "3"}});

    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 106);
    p.printLine("1. Características geométricas");
    sImprimeTitulosColunas(r);
    // The first field of Notacao goes with the slot that holds the text: 0 with the last slot, 1
    // with the middle one, used here for the Greek symbols.
    auto lat = [](const char* t) { return Notacao{0, "", t}; };
    auto grega = [](const char* t) { return Notacao{1, t, ""}; };
    sImprimeLinhaMotora(r, "Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, "###");
    sImprimeLinhaMotora(r, "Módulo normal", lat("mn"), "mm", 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaMotora(r, "Ângulo de perfil normal", grega("a "), "gms", 1, g.gAnguloPressao, "");
    sImprimeLinhaMotora(r, "Ângulo de hélice sobre d", grega("b "), "gms", 1, g.gAnguloHelice, "");
    sImprimeLinhaMotora(r, "Espes circ normal do dente acabado", lat("Sn"), "mm", 0, g.gEspessura1, "##0.000");
    // Rows for optional values appear only when the value is not 0, so the length of this table
    // varies. Section 2 therefore starts from an absolute position and not from where the table
    // ends.
    if (ferr.gSobremetalFlanco != 0)
        sImprimeLinhaMotora(r, "Sobremetal por flanco", lat("s"), "mm", 0, ferr.gSobremetalFlanco, "0.000");
    sImprimeLinhaMovida(r, "Espessura do dente", lat("Sn0"), "mm", 0, inv.gEspessuraFerr, "##0.000");
    sImprimeLinhaMovida(r, "Altura da cabeça", lat("hk"), "mm", 0, inv.gAltCabCar, "##0.000");
    sImprimeLinhaMovida(r, "Altura total do dente", lat("h"), "mm", 0, inv.gAltTotal, "##0.000");
    sImprimeLinhaMovida(r, "Ângulo do flanco normal", grega("a0 "), "gms", 1, ferr.gAnguloPressaoFerr, "");
    if (ferr.gAltChanfro != 0)
        sImprimeLinhaMovida(r, "Altura útil do caracol", lat("hq"), "mm", 0, ferr.gAltChanfro, "##0.000");
    if (ferr.gAngChanfro != 0)
        sImprimeLinhaMovida(r, "Ângulo do chanfro normal", grega("aA"), "gms", 1, ferr.gAngChanfro, "");
    // The protuberance value alone decides all three rows; its height and angle are printed with
    // it even when they are 0.
    if (ferr.gValorSobremetal != 0) {
        sImprimeLinhaMovida(r, "Protuberância", lat("p"), "mm", 0, ferr.gValorSobremetal, "0.000");
        sImprimeLinhaMovida(r, "Altura da protuberância", lat("hp"), "mm", 0, ferr.gAltProtub, "#0.000");
        sImprimeLinhaMovida(r, "Ângulo da protuberância", grega("ar"), "gms", 1, ferr.gAnguloProtuberancia, "");
    }
    sImprimeLinhaMovida(r, "Raio na cabeça da ferramenta", lat("rk0"), "mm", 0, ferr.gRaioCrista1, "#0.000");

    p.printLine();
    p.printLine();
    p.printLine();
    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 198);
    p.printLine("2. Diâmetros notáveis");
    p.setBold(false);
    p.setItalic(true);
    p.printLine();
    const int tipo = inv.gTipoPerfilFerr;
    const auto dn = fDiametrosNotaveis(tipo);
    // The report lists the finished start of the involute for kind 11 too.
    const bool evolventeAcabado = dn.temEvolventeAcabado || tipo == 11;
    // One entry for each printed row: label, value and whether the value applies to this kind of
    // profile. The two rows set to true apply to every kind, besides the root diameter at the end.
    const struct {
        const char* rotulo;
        float valor;
        bool mostra;
    } kLinhas[6] = {{"Diâmetro de cabeça máximo:", dn.cabeca, true},
                    {"Diâmetro do início do chanfro - acabado:", dn.chanfroAcabado, dn.temChanfroAcabado},
                    {"Diâmetro do início do chanfro - fresado:", dn.chanfroFresado, dn.temChanfroFresado},
                    {"Diâmetro do início da evolvente - fresado:", dn.evolventeFresado, true},
                    {"Diâmetro do início da evolvente - acabado:", dn.evolventeAcabado, evolventeAcabado},
                    {"Diâmetro de pé:", dn.pe, true}};
    // A value that does not apply prints as "-" instead of being skipped, so the block keeps six
    // rows and the fixed start of section 3 stays clear of it.
    for (const auto& l : kLinhas) {
        p.printAt(20, l.rotulo);
        p.printLineAt(100, l.mostra ? valorDiametro(l.valor) : "-");
    }

    p.printLine();
    p.printLine();
    p.printLine();
    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 241);
    p.printLine("3. Características da ferramenta");
    p.setBold(false);
    p.setItalic(true);
    p.printLine();
    p.printAt(20, "Para chanfrar:");
    p.printLineAt(100, ferr.gCaracolChanfrar == 1 ? "Sim" : "Não");
    p.printAt(20, "Sobremetal para acabamento posterior:");
    p.printLineAt(100, ferr.gSobremetal == 1 ? "Sim" : "Não");
    p.printAt(20, "Protuberância:");
    // The first flag equal to 1 decides, so gSemProtuberancia wins over the two protuberance
    // types.
    if (ferr.gSemProtuberancia == 1)
        p.printLineAt(100, "Não");
    else if (ferr.gProtubTangente == 1)
        p.printLineAt(100, "Tipo tangente");
    else if (ferr.gProtubParalela == 1)
        p.printLineAt(100, "Tipo paralela");
    sImprimeRodape(r, 1);
    p.newPage();
}

void sImprimeInvolutometria(Relatorio& r)
{
    PrintCursor& p = r.p;
    auto& inv = gDadosInv;
    moldura(r);
    // gModuloDesenho serves as the root diameter in these formulas, whatever its name says.
    const double z = gGeo.gNumDentes1, da = inv.gDiamCabDesenho, df = inv.gModuloDesenho;
    // The size s is the larger of the figure's radial height and the chord of one pitch at the tip
    // circle. With z = 20, da = 110 and df = 87.5 the height is 10.57 and the chord 17.21, so s =
    // 17.21, and 150 / 17.21 = 8.7 gives the scale 8:1.
    const double s = fMaximo(da / 2 * std::cos(math::kPi / z) - df / 2, da * std::sin(math::kPi / z));
    // Zero teeth make both terms NaN, which the finite test catches; the negated comparison also
    // rejects a size of 0 or less before it is used as a divisor.
    if (!std::isfinite(s) || !(s > 0))
        throw PrintError("os diâmetros de cabeça e de pé do dente não formam uma figura");
    // The largest whole scale at which one pitch fits into 150 mm; a larger
    // figure prints at 1:n.
    // A scale no integer holds (a pitch near the ends of the numbers) is no figure.
    const double inteira = std::floor(150 / s);
    std::string escala;
    if (inteira >= 1) {
        const auto e = num::wholeInRange<int32_t>(inteira);
        if (!e)
            throw PrintError("os diâmetros de cabeça e de pé do dente não formam uma figura");
        inv.gEscalaFigura = inteira;
        escala = std::to_string(*e) + ":1";
    } else {
        // Rounding up keeps the reduced figure within 150 mm. For s = 400 the quotient 2.67
        // becomes 3, the title shows 1:3 and the stored scale is one third.
        const auto n = num::wholeInRange<int32_t>(s / 150, 1, INT32_MAX, num::Rounding::Ceiling);
        if (!n)
            throw PrintError("os diâmetros de cabeça e de pé do dente não formam uma figura");
        inv.gEscalaFigura = 1.0 / *n;
        escala = "1:" + std::to_string(*n);
    }
    // The cap keeps the cast within int16_t. A figure printed at 1:n stores 0 here, so only
    // gEscalaFigura holds its real scale.
    gEstado.gAmpliacaoDes = static_cast<int16_t>(std::fmin(inteira, 32767.0));
    p.setFontSize(10);
    p.printLine("4. Involutometria - Escala: " + escala);
    float angulo = 0;
    int contador = 0;
    p.printer().resetScale();
    // The call takes no scale argument; gEscalaFigura and gAmpliacaoDes have to be set before it.
    sDesenhaInvolutometria("Impressora", p.printer(), angulo, contador);
    p.setLineWidth(1);
    sImprimeRodape(r, 2);
    p.newPage();
}

void sImprimeInvDesenhoDente(Relatorio& r)
{
    PrintCursor& p = r.p;
    auto& inv = gDadosInv;
    moldura(r);
    const int A = gEstado.gAmpliacaoInv;
    // A magnification of 0 (or less) would draw the whole tooth onto one point.
    if (A < 1)
        throw PrintError("a ampliação do desenho do dente deve ser de pelo menos 1:1");
    p.setFontSize(10);
    p.printLine("5. Desenho do dente - Escala: " + std::to_string(A) + ":1");
    // The sheet draws the tooth section on paper only: the result window keeps
    // the figure it shows, which its switch, view commands and DXF act on.
    const CabecaDoDesenhoDente cabeca;
    // The diameters are read only after these two calls, so whatever they change in gDadosInv also
    // reaches the placement below.
    sCalculaPontosNotaveis();
    sCorrigeDentePontudo(0);
    const double z = gGeo.gNumDentes1, df = inv.gModuloDesenho, da = inv.gDiamCabDesenho;
    gDadosDes.gXDesenho = 100;
    // Puts the gear centre so that the middle between root and tip lands at y = 150. With the gear
    // above and A = 5, the centre is at 395.5, the tip at 120.5 and the root at 179.5.
    gDadosDes.gYDesenho = static_cast<float>((df / 2 * std::cos(math::kPi / z) + da / 2) * A / 2 + 150);
    p.printer().resetScale();
    p.setLineWidth(1);
    float anguloPe = 0, anguloCabeca = 0, razao = 0;
    int contador = 0;
    sDesenhaDenteInv1("Impressora", p.printer(), anguloPe, contador);
    sDesenhaDenteInv2("Impressora", p.printer(), anguloCabeca, razao, contador);
    sDesenhaProtubTangente("Impressora", p.printer(), contador);
    sDesenhaProtubParalela("Impressora", p.printer(), contador);
    // This step takes both angles that were handed to the two tooth steps before it, and one
    // counter runs through all five calls, so their order matters.
    sDesenhaDenteInv3("Impressora", p.printer(), anguloCabeca, anguloPe, contador);
    sImprimeRodape(r, 3);
    p.endDoc();
}

} // namespace zarv::report
