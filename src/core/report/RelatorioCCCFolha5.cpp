/*
 * Prints one sheet with three tables: influence factors, safety coefficients and service lives.
 * The values come from the capacity results in gResCap, the limits from the setup texts and the
 * required life from gEntCap; nothing is calculated here beyond capping and classifying. The
 * factor table is driven by kFatores, while the other two are written row by row. Each table opens
 * at a fixed height through titulo, and the footer and page break come last.
 */
#include <algorithm>

#include "core/numeric/NumberText.h"
#include "core/report/RelatorioCCC.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

// The sheet reads indexes 1 to 36, so the factor container must hold at least 37 elements.
double fi(int k) { return gResCap.gFatoresInfluencia[static_cast<size_t>(k)]; }

// elemento is both the index of the value and the key by which the page loop picks out rows 10 and
// 21, so renumbering either row means changing those tests too. A pair row also takes the next
// index: YF at 6 reads 6 and 7, and YS therefore starts at 8.
struct LinhaFator {
    const char* caracteristica;
    Notacao notacao;
    int elemento;  // the driving wheel's or the common element
    bool par;      // a pair row: the driven wheel's element follows
};

// The influence factors of the last calculation, as the result window shows them.
const LinhaFator kFatores[] = {
    {"Dinâmica", {0, "", "Kv"}, 1, false},
    {"Carga transversal para pressão", {2, "a ", "KH"}, 2, false},
    {"Carga de face para pressão", {2, "b ", "KH"}, 3, false},
    {"Carga transversal para flexão", {2, "a ", "KF"}, 4, false},
    {"Carga de face para flexão", {2, "b ", "KF"}, 5, false},
    {"Forma do dente", {0, "", "YF"}, 6, true},
    {"Correção de tensão", {0, "", "YS"}, 8, true},
    {"Sensibilidade", {}, 10, true},  // printed by the sheet
    {"Condição superficial do pé", {0, "", "YR rel T"}, 12, true},
    {"Tamanho do dente ref à flexão", {0, "", "YX"}, 14, true},
    {"Vida útil de flexão", {0, "", "YN"}, 16, true},
    {"Ângulo de hélice ref à flexão", {2, "b ", "Y"}, 18, false},
    {"Forma do flanco", {0, "", "ZH"}, 19, false},
    {"Recobrimento do perfil", {2, "e ", "Z"}, 20, false},
    {"Elasticidade", {}, 21, false},  // printed by the sheet
    {"Ângulo de hélice ref à pressão", {2, "b ", "Z"}, 22, false},
    {"Lubrificação", {0, "", "ZL"}, 23, false},
    {"Velocidade", {0, "", "Zv"}, 24, false},
    {"Rugosidade dos flancos", {0, "", "ZR"}, 25, false},
    {"Dureza superficial", {0, "", "ZW"}, 26, false},
    {"Tamanho do dente ref à pressão", {0, "", "ZX"}, 27, true},
    {"Engrenamento indiv da roda menor", {0, "", "ZB"}, 29, false},
    {"Engrenamento indiv da roda maior", {0, "", "ZD"}, 30, false},
    {"Vida útil de pressão sem pitting", {0, "", "ZN"}, 31, true},
    {"Vida útil de pressão com pitting", {0, "", "ZG"}, 33, true},
};

constexpr const char* kMascara = "##0.000";

// The face is set back to Arial, not to whatever was active before, so callers are expected to be
// printing in Arial.
void simbolo(PrintCursor& p, const std::string& t)
{
    p.setFontName("Symbol");
    p.print(t);
    p.setFontName("Arial");
}

// Leaves italic on for the rows that follow. The height is absolute, so a table does not move down
// when the one above it grows.
void titulo(Relatorio& r, double y, const char* texto)
{
    r.p.setBold(true);
    r.p.setItalic(false);
    r.p.moveTo(20, y);
    r.p.printLine(texto);
    sImprimeTitulosColunas(r);
    r.p.setItalic(true);
}

// Caps a coefficient for print: 250 becomes 99.99, while 1.4 stays as it is.
double minimo(double a, double b) { return a < b ? a : b; }

// A life row: the infinity mark after the unit when the driving wheel's life
// is long (life factor below 1 or the life at its cap).
void linhaVida(PrintCursor& p, const std::string& caracteristica, const char* notacao, double vida1, double vida2,
               bool infinita)
{
    p.printAt(20, caracteristica);
    p.printAt(80, notacao);
    p.printAt(100, "h");
    if (infinita)
        simbolo(p, " ¥ ");
    p.printAt(120, num::formatMask(vida1, "000000"));
    p.printAt(141, "-");
    p.setX(166);
    p.printLine(num::formatMask(vida2, "000000"));
}

} // namespace

void sImprimeCCCFolha5(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& c = gResCap;
    sImprimeCabecalho(r);
    // The two rules lie 6 mm above the headings at 161 and 218; added rows must still end above
    // them.
    p.line(20, 155, 180, 155);
    p.line(20, 212, 180, 212);
    p.setFontSize(10);
    p.printLine();
    titulo(r, 35, "7. Fatores de influência");
    for (const LinhaFator& l : kFatores) {
        if (l.elemento == 10) {
            // This notation has Latin text on both sides of the Greek letter, so it is printed in
            // pieces.
            p.printAt(20, l.caracteristica);
            p.printAt(80, "Y");
            simbolo(p, "d ");
            p.print(" rel T");
            p.printAt(100, "-");
            p.printAt(120, num::formatMask(fi(10), kMascara));
            p.printAt(141, "-");
            p.setX(166);
            p.printLine(num::formatMask(fi(11), kMascara));
        } else if (l.elemento == 21) {
            p.printAt(20, l.caracteristica);
            p.printAt(80, "ZE");
            // In the Symbol face this character is the radical sign, giving the unit as the root
            // of N/mm². The single value goes in the middle column, with dashes under both wheels.
            p.setX(99);
            simbolo(p, "Ö ");
            p.print("(N/mm²)");
            p.printAt(120, "-");
            p.printAt(141, num::formatMask(fi(21), "##0.0"));
            p.setX(166);
            p.printLine("-");
        } else if (l.par) {
            sImprimeLinhaPar(r, l.caracteristica, l.notacao, "-", 0, fi(l.elemento), fi(l.elemento + 1), kMascara);
        } else {
            sImprimeLinhaComum(r, l.caracteristica, l.notacao, "-", 0, fi(l.elemento), kMascara);
        }
    }

    // A wheel counts as static once its value reaches the limit in element 35 or 36, equality
    // included. The driving wheel's word comes first, as in "estática, fadiga", and the text
    // labels both bending rows, safety and life.
    const bool estatica1 = c.gYdeltaYR1 >= fi(35);
    const bool estatica2 = c.gYdeltaYR2 >= fi(36);
    const std::string regimes = std::string(estatica1 ? "estática" : "fadiga") + ", " + (estatica2 ? "estática" : "fadiga");
    titulo(r, 161, "8. Coeficientes de segurança");
    const auto& s = gPastas.gSetup;
    const char* m = "#0.000";
    // Setup entries 0 and 1 hold the minima for bending and pressure, 14 and 15 the desired
    // maxima, all kept as text.
    sImprimeLinhaComum(r, "Flexão - Mínimo admissível", {0, "", "SFmín"}, "-", 0, num::parseNumber(s[0]), m);
    sImprimeLinhaComum(r, "Flexão - Máximo desejável", {0, "", "SFmáx"}, "-", 0, num::parseNumber(s[14]), m);
    sImprimeLinhaComum(r, "Pressão - Mínimo admissível", {0, "", "SHmín"}, "-", 0, num::parseNumber(s[1]), m);
    sImprimeLinhaComum(r, "Pressão - Máximo desejável", {0, "", "SHmáx"}, "-", 0, num::parseNumber(s[15]), m);
    sImprimeLinhaPar(r, "Flexão (" + regimes + ")", {0, "", "SF"}, "-", 0, minimo(c.gSegFlexao1, 99.99),
                     minimo(c.gSegFlexao2, 99.99), m);
    sImprimeLinhaPar(r, "Pressão sem pitting", {0, "", "SH"}, "-", 0, minimo(c.gSegPressao1, 99.99),
                     minimo(c.gSegPressao2, 99.99), m);
    sImprimeLinhaPar(r, "Pressão com pitting admissível", {0, "", "SG"}, "-", 0, minimo(c.gSegPressaoPit1, 99.99),
                     minimo(c.gSegPressaoPit2, 99.99), m);
    p.printLine();
    p.printLine();

    titulo(r, 218, "9. Vidas úteis");
    sImprimeLinhaComum(r, "Mínima requerida", {0, "", "VR"}, "h", 0, static_cast<double>(gEntCap.gVidaRequerida),
                       "     0");
    p.printLine();
    // Either condition is enough: a factor of 0.92 sets the mark even at 500000 h. The cap is
    // compared exactly, so it must arrive as 999999.
    linhaVida(p, "Flexão (" + regimes + ")", "VF", c.gVidaFlexao[0], c.gVidaFlexao[1],
              fi(16) < 1 || c.gVidaFlexao[0] == 999999);
    linhaVida(p, "Pressão sem pitting", "VH", c.gVidaPressao[0], c.gVidaPressao[1],
              fi(31) < 1 || c.gVidaPressao[0] == 999999);
    // Elements 2 and 3 of the pressure lives are those with pitting admitted; 0 and 1 are those
    // without.
    linhaVida(p, "Pressão com pitting admissível", "VG", c.gVidaPressao[2], c.gVidaPressao[3],
              fi(33) < 1 || c.gVidaPressao[2] == 999999);
    p.printLine();
    p.setX(20);
    simbolo(p, "¥ =");
    p.printLine(" Vida longa (teoricamente infinita)");
    // The footer has to come before the page break to land on this sheet.
    sImprimeRodape(r, 5);
    p.newPage();
}

} // namespace zarv::report
