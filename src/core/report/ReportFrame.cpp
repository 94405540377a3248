/*
 * Supplies the parts that the report sheets share: title, header, identification block, contents,
 * table heads, table rows, material names and footer. The text depends on gModulo and, for module
 * "jdr", on the train type, which the small eh... predicates test. A table begins with
 * sImprimeTitulosColunas, which sets the style, and each row function then prints caption,
 * notation and unit through sImprimeInicioLinha and its values through fTextoValor. The cursor r.p
 * carries position, font and line width from one call to the next, so a function that changes them
 * affects what follows. The footer comes last on a sheet, since it moves the cursor to the bottom.
 */
#include "core/report/ReportFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/math/AngleTexts.h"
#include "core/math/Involute.h"
#include "core/math/RootFillet.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// Columns of the table, mm from the left edge.
constexpr double kColCaracteristica = 20, kColNotacao = 80, kColUnidade = 100;
// The three value columns, whose heads vary by module. Some rows use the numbers 120, 141 and 166
// directly, for example sImprimeTolDistCentros, so moving a column means changing those too.
constexpr double kColValor1 = 120, kColValor2 = 141, kColValor3 = 166;
constexpr double kColIdentTexto = 110;
constexpr double kDireitaQuadro = 180;  // the right edge of the sheet's rules

// Each module keeps its rack flag in its own settings array, at its own index. The module test
// comes first, so a flag left set for one module does not relabel the sheets of another.
bool ehCCCCremalheira() { return gModulo == "ccc" && gPastas.gSetup[19] == "1"; }
bool ehCGCCremalheira() { return gModulo == "cgc" && gPastas.gSetupCGC[7] == "1"; }
// The train type counts only while "jdr" is the current module; a value left over from earlier
// work has no effect on other reports.
bool ehJdr(int tipo) { return gModulo == "jdr" && gDadosJogo.gTipoTrem == tipo; }

std::string hoje()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // localtime_r fills this local struct, so the date does not depend on the static buffer that
    // localtime shares.
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[40];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return b;
}

} // namespace

// Turns a value into the text of a table cell. The tests go in order: finished text is returned
// untouched, mode 1 gives an angle in degrees, minutes and seconds, an empty mask gives the
// general number form, and anything else goes through the mask.
std::string fTextoValor(const Valor& v, int modoValor, const std::string& formato)
{
    if (v.eTexto)
        return v.texto;
    // A value marked simples is narrowed to float before it becomes text. A float 0.1 widened to
    // double is 0.10000000149, and without the narrowing those extra digits could reach the page
    // or the angle conversion.
    if (modoValor == 1)
        return fRadParaGMS(v.simples ? num::signedText(static_cast<float>(v.numero)) : num::signedText(v.numero));
    if (formato.empty())
        return v.simples ? num::generalText(static_cast<float>(v.numero)) : num::generalText(v.numero);
    return num::formatMask(v.numero, formato);
}

// Subtitle of the sheet, chosen by gModulo. An unknown module gives an empty text, for which the
// header still prints its line. Train type 6 has no common prefix because it names a gear and a
// rack.
std::string fTituloRelatorio()
{
    const std::string pre = "Engrenagens cilíndricas - ";
    const std::string& m = gModulo;
    if (m == "ccc") return pre + "Projeto / Comprovação da capacidade de carga";
    if (m == "cgc")
        return pre + "Cálculo geométrico completo do par" + (ehCGCCremalheira() ? " - Pinhão\\Cremalheira" : "");
    if (m == "dce") return pre + "Diâmetros conjugados";
    if (m == "DistCen") return pre + "Distância entre centros";
    if (m == "Diametros") return pre + "Diâmetros";
    if (m == "Angulos") return pre + "Ângulos";
    if (m == "DeslPerfil") return pre + "Deslocamento do perfil";
    if (m == "Recobrim") return pre + "Graus de recobrimento";
    if (m == "Ajuste") return pre + "Ajuste das engrenagens";
    if (m == "Jogo") return pre + "Jogo entre flancos (JEF)";
    if (m == "Espes") return pre + "Espessura do dente";
    if (m == "DimW") return pre + "Dimensão W (sobre dentes)";
    // Just the exact text "Ext" selects the title for over balls; any other value gives the one
    // for between balls.
    if (m == "DimM")
        return pre + (gOpcoes.gExt == "Ext" ? "Dimensão M (sobre esferas)" : "Dimensão M (entre esferas)");
    if (m == "agm")
        return pre + (gOpcoes.gOpcaoAGM != 0 ? "Análise geométrica do par" : "Análise geométrica de uma única roda");
    if (m == "jdr") {
        switch (gDadosJogo.gTipoTrem) {
        case 4: return pre + "Jogo de rodas para sistemas epicicloidais";
        case 5: return pre + "Jogo de rodas para variadores escalonados de velocidade";
        case 6: return "Engrenagem cilíndrica e cremalheira - Jogo de rodas";
        default: return pre + "Jogo de rodas";
        }
    }
    if (m == "tol") return pre + "Tolerâncias do dentado";
    if (m == "Des") return pre + "Desenho dos dentes";
    if (m == "Inv") return pre + "Involutometria do dente";
    if (m == "Tempo") return pre + "Tempo de usinagem";
    return "";
}

// The total that the footer prints after "de". It is a fixed table apart from the printing code,
// so adding a sheet to a module means changing its number here.
int fTotalFolhas()
{
    const std::string& m = gModulo;
    const auto& j = gDadosJogo;
    // Tested before the module, because a separately printed involute pattern is one sheet
    // whichever module it comes from. In these flags -1 means on.
    if (gEstado.gImprimePadraoEv == -1) return 1;
    if (m == "ccc") return gEstado.gImprimeDiagrama == -1 ? 1 : 7;
    if (m == "cgc" || m == "agm") return 4;
    if (m == "Ajuste" || m == "tol" || m == "Jogo") return 2;
    if (m == "Inv") return 3;
    if (m == "jdr") {
        switch (j.gTipoTrem) {
        case 2: return 4;
        case 4: return 5;
        // With a pair selected the report covers that gear pair in 4 sheets; with gParVariador at
        // 0 it is the single variator sheet.
        case 5: return j.gParVariador != 0 ? 4 : 1;
        case 6: return gGeo.gJogoZeroRack != 0 ? 3 : 4;
        case 0:
        case 1:
        // The table of these types has a varying length, so gUltimaPagina must hold the page count
        // before the first footer is printed.
        case 3: return gEstado.gUltimaPagina;
        default: return 1;
        }
    }
    return 1;
}

// Starts a sheet: r.id[4] in bold 14 point, the subtitle in 12 point and a rule at y 30. It leaves
// the size at 12, so the caller or the identification block has to set its own.
void sImprimeCabecalho(Relatorio& r)
{
    PrintCursor& p = r.p;
    p.printLine();
    p.printLine();
    p.setFontSize(14);
    p.setBold(true);
    p.setFontName("Arial");
    p.setItalic(false);
    r.p.printLineAt(20, r.id[4]);
    p.setFontSize(12);
    p.printLine();
    p.setBold(false);
    p.setX(20);
    if (gEstado.gImprimePadraoEv == -1) {
        // On a pattern sheet the pattern number replaces the report title; r.padraoRodaMotora
        // tells which wheel's number applies.
        const int n = r.padraoRodaMotora ? gDadosTol.gPadraoEvAplicado1 : gDadosTol.gPadraoEvAplicado2;
        p.print("Padrão de evolvente nº " + std::to_string(n));
    } else {
        p.printLine(fTituloRelatorio());
        const auto& j = gDadosJogo;
        if (ehJdr(5) && j.gParVariador != 0) {
            // Number of gear pairs by variator type 0 to 6, and 7 from type 7 on. Type 3 with pair
            // 2 selected prints "Par 2 de 5 - " and the group label.
            static const int kPares[] = {2, 3, 4, 5, 5, 6, 6};
            const int pares = j.gTipoVariador < 7 ? kPares[j.gTipoVariador] : 7;
            r.p.printLineAt(20, "Par " + std::to_string(j.gNumeroPar) + " de " + std::to_string(pares) + " - "
                              + j.gRotuloGrupoVB);
        }
    }
    // The width stays in force after the header, so the rules a sheet draws next, such as those at
    // y 62 and 91 of the tolerance sheet, get it too.
    p.setLineWidth(2);
    p.line(20, 30, 180, 30);
}

// Sets its own line width and solid style, so whatever a chart left behind does not alter the
// footer rule. Afterwards the cursor is below y 277, which is why this is the last output on a
// page.
void sImprimeRodape(Relatorio& r, int folha)
{
    PrintCursor& p = r.p;
    p.setLineWidth(3);
    p.setLineStyle(LineStyle::Solid);
    p.setItalic(false);
    // The tooth drawing's sheet gets the footer text without the rule.
    if (gModulo != "Des")
        p.line(20, 275, 180, 275);
    p.moveTo(20, 277);
    p.printLine("Zarvell - Folha " + std::to_string(folha) + " de " + std::to_string(fTotalFolhas()));
}

// Five rows from y 35, or six for the sun and planet train, which adds r.id[5]. Entries 0 and 1
// name the two wheels under labels that fit the module, 2 is the application and 3 the person
// responsible.
void sImprimeIdentificacao(Relatorio& r)
{
    PrintCursor& p = r.p;
    p.setFontSize(10);
    p.moveTo(20, 35);
    p.setItalic(true);
    auto linha = [&](const char* rotulo, const std::string& texto) {
        r.p.printAt(20, rotulo);
        sImprimeLinhaAjustada(r.p, kColIdentTexto, kDireitaQuadro, texto);
        p.setX(20);
    };
    if (ehJdr(4)) {
        linha("Roda solar:", r.id[0]);
        linha("Rodas planetárias:", r.id[5]);
        linha("Roda fixa:", r.id[1]);
    } else if (ehJdr(6)) {
        linha("Pinhão:", r.id[0]);
        linha("Cremalheira:", r.id[1]);
    } else if (gModulo == "Inv") {
        linha("Roda a ser trabalhada:", r.id[0]);
        // The pattern flag is tested after the train types and "Inv", so those keep their own
        // labels even on a pattern sheet.
        linha("Fresa caracol:", r.id[1]);
    } else if (gEstado.gImprimePadraoEv == -1) {
        linha("Roda:", r.id[0]);
        linha("Roda conjugada:", r.id[1]);
    } else {
        linha("Roda motora:", r.id[0]);
        linha(ehCCCCremalheira() ? "Cremalheira:" : "Roda movida:", r.id[1]);
    }
    linha("Aplicação:", r.id[2]);
    linha("Nome do responsável:", r.id[3]);
    linha("Data:", hoje());
}

// Prints a text between x and direita, in a smaller font if it is too wide, and ends the line. The
// width is measured in the font in force, so the caller must have set font and style first.
void sImprimeLinhaAjustada(PrintCursor& p, double x, double direita, const std::string& texto)
{
    const double tamanho = p.font().size;
    p.setX(x);
    const double largura = p.printer().textWidth(texto);
    // The tests on largura and on direita > x keep the division below from a zero divisor and the
    // size from becoming zero or negative.
    if (largura > direita - x && largura > 0 && direita > x) {
        // Down in half points to the size that fits.
        const double cabe = std::floor(2 * tamanho * (direita - x) / largura) / 2;
        // With size 10, 70 mm of room and a text 90 mm wide, 2 * 10 * 70 / 90 is 15.55, cut to 15,
        // which gives 7.5 points. The size never goes below 5 points nor above the caller's.
        p.setFontSize(std::max(5.0, std::min(tamanho, cabe)));
    }
    p.print(texto);
    // The size is put back before the line ends, so the next row starts in the caller's size.
    if (p.font().size != tamanho)
        p.setFontSize(tamanho);
    p.printLine();
}

// Leaves the style at italic and not bold, in which sImprimeSumario then prints its rows.
void sImprimeTituloSumario(PrintCursor& p, double y)
{
    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, y);
    p.printLine("Sumário");
    p.setBold(false);
    p.setItalic(true);
    p.printLine();
}

// Works in two passes: the first moves the cursor as if printing, without output, to find where
// the widest title ends; the second prints. That way the sheet numbers line up in one column
// whatever the titles.
void sImprimeSumario(PrintCursor& p, const std::vector<LinhaSumario>& linhas)
{
    const double zona = p.zoneWidth();
    double fimTitulos = 0;
    for (const LinhaSumario& s : linhas) {
        p.setX(20 + p.printer().textWidth(s.numero));
        p.nextZone();
        // The two added blanks keep a gap between the widest title and the sheet number.
        fimTitulos = std::max(fimTitulos, p.x() + p.printer().textWidth(std::string(s.titulo) + "  "));
    }
    // Takes the first zone border beyond the widest title. With zones of 25 mm and titles ending
    // at 80, it is (3 + 1) * 25 = 100; a title ending exactly at 75 also gives 100. Without a zone
    // width the column starts 5 mm after the titles.
    const double xFolha = zona > 0 ? (static_cast<int>(fimTitulos / zona) + 1) * zona : fimTitulos + 5;
    for (const LinhaSumario& s : linhas) {
        p.setX(20);
        p.print(s.numero);
        p.nextZone();
        p.print(s.titulo);
        p.setX(xFolha);
        p.printLine(s.folha);
    }
}

// Prints the table heads underlined and leaves the style for the rows: italic, not bold, not
// underlined. The heads start as "Motora", "Comum" and "Movida", and a branch replaces just those
// that differ for the module.
void sImprimeTitulosColunas(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& m = gModulo;
    const bool angulos8 = m == "Angulos" && gOpcoes.gOpcaoAngulos == 8;
    std::string c1 = "Motora", c2 = "Comum", c3 = "Movida";
    if (ehJdr(4)) {
        c1 = "Solar";
        c3 = "Planetária";
    } else if (m == "dce") {
        c1 = "Roda";
        c3 = "Shaving";
    } else if (m == "Inv") {
        c1 = "Roda";
        c3 = "Fresa";
    } else if (angulos8) {
        c1 = "Roda";
        c2 = "Máquina";
        c3 = "Fresa";
    } else if (m == "Tempo") {
        c1 = "Roda";
        c2 = "Operação";
        c3 = "Ferramenta";
    } else if (ehCGCCremalheira()) {
        c1 = "Roda";
        c3 = "Cremalheira";
    } else if (ehJdr(6)) {
        c1 = "Pinhão";
        c3 = "Cremalheira";
    } else if (ehCCCCremalheira()) {
        c3 = "Cremalheira";
    } else if (ehJdr(3)) {
        // Train type 3 has a single value column; the empty heads are skipped below, and
        // sImprimeLinhaMotora leaves out the dashes to match.
        c1 = "Valor";
        c2.clear();
        c3.clear();
    }
    p.printLine();
    p.setBold(false);
    p.setUnderline(true);
    p.setItalic(false);
    r.p.printAt(kColCaracteristica, "Característica");
    r.p.printAt(kColNotacao, "Notação");
    r.p.printAt(kColUnidade, "Unidade");
    r.p.printAt(kColValor1, c1);
    if (!c2.empty())
        r.p.printAt(kColValor2, c2);
    if (!c3.empty()) {
        r.p.printLineAt(kColValor3, c3);
        p.printLine();
    } else {
        // Only ends the heading row, so this table gets no blank line under its heads, unlike the
        // three-column one.
        p.printLine();
    }
    p.setUnderline(false);
    p.setItalic(true);
}

// Prints the first three columns and leaves the cursor on the same row, for the caller to add the
// values and end the line.
void sImprimeInicioLinha(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                         const std::string& unidade)
{
    PrintCursor& p = r.p;
    r.p.printAt(kColCaracteristica, caracteristica);
    p.setX(kColNotacao);
    // The Symbol font shows Latin letters as Greek ones, "a" as alpha and "b" as beta. Mode 1 puts
    // the Greek part first, mode 2 the Latin part, and any other mode prints no notation. Each
    // branch ends in Arial, which the unit and the values need.
    switch (n.modo) {
    case 0:
        p.setFontName("Arial");
        p.print(n.latina);
        break;
    case 1:
        p.setFontName("Symbol");
        p.print(n.grega);
        p.setFontName("Arial");
        p.print(n.latina);
        break;
    case 2:
        p.setFontName("Arial");
        p.print(n.latina);
        p.setFontName("Symbol");
        p.print(n.grega);
        p.setFontName("Arial");
        break;
    default: break;
    }
    r.p.printAt(kColUnidade, unidade);
}

void sImprimeLinhaMotora(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                         const std::string& unidade, int modoValor, const Valor& valor, const std::string& formato,
                         int comObs, const Valor& obs)
{
    PrintCursor& p = r.p;
    sImprimeInicioLinha(r, caracteristica, n, unidade);
    r.p.printAt(kColValor1, fTextoValor(valor, modoValor, formato));
    // The remark needs both the caller's request and a filled gIndiceAfast1; with that field empty
    // the row prints without it.
    const bool comObservacao = comObs == 1 && !gDadosTol.gIndiceAfast1.empty();
    // With one value column there are no dashes to print. The remark goes on a line of its own at
    // the second column, without the brackets used in the other tables.
    if (ehJdr(3)) {
        p.printLine();
        if (comObservacao)
            r.p.printLineAt(kColValor2, fTextoValor(obs, 0, ""));
        return;
    }
    if (comObservacao)
        p.print("(" + fTextoValor(obs, 0, "") + ")");
    r.p.printAt(kColValor2, "-");
    r.p.printLineAt(kColValor3, "-");
}

// Mirrors sImprimeLinhaMotora for the third column. The remark follows the value directly in
// brackets, and the line ends after it.
void sImprimeLinhaMovida(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                         const std::string& unidade, int modoValor, const Valor& valor, const std::string& formato,
                         int comObs, const Valor& obs)
{
    PrintCursor& p = r.p;
    sImprimeInicioLinha(r, caracteristica, n, unidade);
    r.p.printAt(kColValor1, "-");
    r.p.printAt(kColValor2, "-");
    r.p.printAt(kColValor3, fTextoValor(valor, modoValor, formato));
    if (comObs == 1 && !gDadosTol.gIndiceAfast1.empty())
        p.print("(" + fTextoValor(obs, 0, "") + ")");
    p.printLine();
}

void sImprimeLinhaComum(Relatorio& r, const std::string& caracteristica, const Notacao& n,
                        const std::string& unidade, int modoValor, const Valor& valor, const std::string& formato,
                        int comMao)
{
    PrintCursor& p = r.p;
    sImprimeInicioLinha(r, caracteristica, n, unidade);
    r.p.printAt(kColValor1, "-");
    r.p.printAt(kColValor2, fTextoValor(valor, modoValor, formato));
    // The hand letter needs a numeric, non-zero angle, since text values and spur gears have none
    // to show. A gDirecaoHelice of 0 prints D, any other value E.
    if (modoValor == 1 && comMao == 1 && !valor.eTexto && valor.numero != 0)
        p.print(gGeo.gDirecaoHelice != 0 ? " E" : " D");
    r.p.printLineAt(kColValor3, "-");
}

void sImprimeLinhaPar(Relatorio& r, const std::string& caracteristica, const Notacao& n, const std::string& unidade,
                      int modoValor, const Valor& valor1, const Valor& valor2, const std::string& formato)
{
    auto texto = [&](const Valor& v) {
        // In angle mode the number 9999 marks an angle that does not exist, and it prints as a
        // dash. In the other modes 9999 is an ordinary value and goes through the mask.
        if (modoValor == 1 && !v.eTexto && v.numero == 9999)
            return std::string("-");
        return fTextoValor(v, modoValor, formato);
    };
    sImprimeInicioLinha(r, caracteristica, n, unidade);
    r.p.printAt(kColValor1, texto(valor1));
    r.p.printAt(kColValor2, "-");
    r.p.printLineAt(kColValor3, texto(valor2));
}

void sImprimeTolDistCentros(Relatorio& r)
{
    r.p.printAt(20, "Tolerância para dist entre centros");
    r.p.printAt(80, "Aa");
    r.p.printAt(100, "mm");
    r.p.printAt(120, "-");
    // Class 7 with a deviation of 0.02 prints as "js 7  ±0.020".
    r.p.printAt(141, "js " + std::to_string(gDadosTol.gClasseIso) + "  ±"
                    + num::formatMask(gDadosAjuste.gAfastDistCentros, "#0.000"));
    r.p.printLineAt(166, "-");
}

// Name of a material class 0 to 13, or an empty text outside that range. The pair modules shorten
// codes 3 and 4 to the plain names that the housing row also uses.
std::string fNomeMaterial(int codigo)
{
    static const char* const kNomes[14] = {
        "Ferro fundido cinzento",
        "Ferro fundido nodular (perlítico, bainítico",
        "Ferro fundido nodular (ferrítico",
        "Ferro fundido nodular perlítico tratado termicamente",
        "Aço fundido",
        "Aço fundido tratado termicamente",
        "Aço normalizado ou recozido",
        "Aço temperado e revenido",
        "Aço cement ou Carbonit c/ camada > 0.3, temperado e revenido",
        "Aço ou ferro fundido nodular temperado por indução ou chama",
        "Aço para nitretação temperado, revenido e nitretado em gás",
        "Aço para benefic temperado, revenido e nitretado em líquido",
        "Aço p/ benefic: Benef ou Normaliz e carbonit c/ camada < 0.3",
        "Metal leve"};
    // Must come before the table access, which has exactly 14 entries.
    if (codigo < 0 || codigo > 13)
        return "";
    const auto& m = gModulo;
    const bool curto = m == "Jogo" || m == "Ajuste" || m == "cgc" || m == "agm" || m == "jdr";
    if (curto && codigo == 3) return "Ferro fundido";
    if (curto && codigo == 4) return "Aço";
    return kNomes[codigo];
}

void sPrintMaterial(Relatorio& r, int codigo)
{
    // A code without a name returns before the line is ended, so the cursor stays on the caller's
    // row.
    if (codigo < 0 || codigo > 13)
        return;
    r.p.printLine(fNomeMaterial(codigo));
}

void sImprimeMateriais(Relatorio& r)
{
    PrintCursor& p = r.p;
    p.setBold(false);
    p.setItalic(true);
    p.printLine();
    const bool ccc = gModulo == "ccc";
    // An unset wheel class of the pair modules reads as steel (the class the
    // backlash expands) and an unset housing as cast iron. Printing stores
    // neither: the calculation stays as the user left it.
    auto codigoRoda = [&](size_t i) -> int {
        // The load capacity module reads the class as entered; the others take it from
        // fClasseMaterialRoda.
        return ccc ? gEntCap.gMaterial[i] : fClasseMaterialRoda(static_cast<int>(i));
    };
    const char* rotulo1 = "Material da roda motora: ";
    const char* rotulo2 = "Material da roda movida: ";
    if (ehJdr(4)) {
        rotulo1 = "Material da roda solar: ";
        rotulo2 = "Material da roda planetária: ";
    } else if (ehJdr(6)) {
        rotulo1 = "Material do pinhão: ";
        rotulo2 = "Material da cremalheira: ";
    }
    r.p.printAt(20, rotulo1);
    p.setX(80);
    sPrintMaterial(r, codigoRoda(0));
    p.setX(20);
    r.p.printAt(20, rotulo2);
    p.setX(80);
    sPrintMaterial(r, codigoRoda(1));
    const int caixa = gDadosAjuste.gMaterialCaixa == 0 ? 3 : gDadosAjuste.gMaterialCaixa;
    r.p.printAt(20, "Material da caixa: ");
    // The housing has three named classes, 3, 4 and 13; any other code leaves the cell blank and
    // still ends the row.
    r.p.printLineAt(80, caixa == 4 ? "Aço" : caixa == 13 ? "Metal leve" : caixa == 3 ? "Ferro fundido" : "");
}

// Pages needed for n rows when the first page takes f and each further page c; c must not be zero.
// With n = 100, f = 40 and c = 30 the quotient is exactly 2, giving 2 + 1 = 3 pages. One row more
// gives 2.03, so 2 + 2 = 4.
int fContaPaginas(double n, double f, double c)
{
    const float x = static_cast<float>((n - f) / c);
    const double inteiro = num::intFloor(x);
    return static_cast<int>(inteiro) + (fParteFrac(x) == 0 ? 1 : 2);
}

// Contents lines of the current module's report, one per entry; entries not listed stay empty
// strings. The list is kept apart from fTotalFolhas and neither reads the other, so a change in a
// module's sheets concerns both.
std::array<std::string, 7> fSumarioRelatorio()
{
    const auto& m = gModulo;
    // These three texts serve several modules, so rewording one changes the contents of each
    // report that uses it.
    const std::string cgc1 = "Folha 1 - Identificação das engrenagens, Sumário e Características geométricas.";
    const std::string aj2 = "Folha 2 - Características de ajuste e Gráficos do jogo entre flancos.";
    const std::string dv3 = "Folha 3 - Desvios máximos e Padrões para as evolventes.";
    if (m == "ccc")
        return {"Folha 1 - Identificação das engrenagens, Sumário, Montagem, Forças e Arranjo físico de referência.",
                "Folha 2 - Características geométricas e Acabamento superficial.",
                "Folha 3 - Características de ajuste e Gráficos do jogo entre flancos.",
                "Folha 4 - Desvios máximos e Padrões para as evolventes.",
                "Folha 5 - Fatores de influência, Coeficientes de segurança e Vidas úteis.",
                "Folha 6 - Materiais, Características metalúrgicas, Temperaturas, Lubrificação e Dinâmica.",
                "Folha 7 - Regime de trabalho, Histograma de utilização, Capacidade á flexão e Capacidade á Pressão."};
    if (m == "cgc")
        return {cgc1, aj2, dv3, "Folha 4 - Temperaturas e Características de influência no jogo entre flancos."};
    if (m == "agm")
        return {cgc1, aj2, dv3,
                "Folha 4 - Temperaturas, Caract de influência no jogo entre flancos e Grandezas auxiliares para o "
                "cálculo."};
    const std::string geral1 =
        "Folha 1 - Identificação das engrenagens, Sumário, Características geométricas, Temperaturas e Materiais.";
    if (m == "Ajuste") return {geral1, aj2};
    if (m == "Jogo") return {geral1, "Folha 2 - Jogo entre flancos e Gráficos do jogo entre flancos."};
    if (m == "tol") return {cgc1, "Folha 2 - Desvios máximos e Padrões para evolvente."};
    if (m == "Inv")
        return {"Folha 1 - Identificação das engrenagens, Características geométricas e Diâmetros notáveis.",
                "Folha 2 - Involutometria do dente.", "Folha 3 - Desenho do dente."};
    if (m == "Des")
        return {"Folha 1 - Identificação das engrenagens, Características geométricas e Desenho do dente."};
    if (m == "jdr") {
        const std::string jdr4 =
            "Folha 4 - Temperaturas, Caract de influência no jogo entre flancos e Relação de transmissão requerida.";
        switch (gDadosJogo.gTipoTrem) {
        case 2: return {cgc1, aj2, dv3, jdr4};
        case 4:
            return {"Folha 1 - Identificação das engrenagens, Sumário e Características geométricas do par zZ, zP.",
                    "Folha 2 - Características geométricas do par zP, zH e Ajuste da roda zH",
                    "Folha 3 - Características de ajuste e Gráficos do jogo entre flancos do par zZ, zP.",
                    "Folha 4 - Desvios máximos e Padrões para as evolventes do par zZ, zP.",
                    "Folha 5 - Temperaturas, Caract de influência no jogo entre flancos e Relação de transmissão "
                    "requerida."};
        case 5:
            return {"Folha 1 - Identificação das engrenagens, Sumário e Características do variador e Jogo de rodas.",
                    "Folha 2 - Características geométricas.",
                    "Folha 3 - Características de ajuste e Gráficos do jogo entre flancos.",
                    "Folha 4 - Desvios máximos e Padrões para as evolventes.",
                    "Folha 5 - Temperaturas, Caract de influência no jogo entre flancos."};
        case 6:
            // The same condition makes fTotalFolhas count 3 sheets instead of 4, so the two must
            // change together.
            if (gGeo.gJogoZeroRack != 0)
                return {cgc1, aj2, dv3};
            return {cgc1, aj2, dv3, jdr4};
        default:
            // The table's length varies, so one line stands for all the sheets after the first.
            return {"Folha 1 - Identificação das engrenagens, Tabela com o jogo de rodas, rel de transm e erro.",
                    "Demais folhas - Continuação da tabela."};
        }
    }
    return {"Folha 1 - Identificação das engrenagens e Resultados."};
}

} // namespace zarv::report
