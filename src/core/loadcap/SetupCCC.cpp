/*
 * Converts the module's configuration between the 26 text lines of gSetup and a ConfigCCC, and
 * builds the status-bar summary from those lines. Reading checks each line it uses and falls back
 * as a whole, so a half-applied configuration is not returned. Storing updates gSetup, the
 * power-unit flag and its project slot first, and writes the file last. The summary reads the
 * lines directly and not through ConfigCCC, so it shows new values only after gSetup has been
 * updated.
 */
#include "core/loadcap/SetupCCC.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

// Line n of the file (1..26).
const std::string& linha(const std::array<std::string, 26>& l, int n) { return l[static_cast<std::size_t>(n - 1)]; }

// A line that is a whole number text (blanks around it allowed), rounded to
// an integer (halves to even); false for anything else.
bool lerInteiro(const std::string& s, int& out)
{
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return false;
    const std::size_t b = s.find_last_not_of(" \t");
    const std::string t = s.substr(a, b - a + 1);
    char* fim = nullptr;
    const double v = std::strtod(t.c_str(), &fim);
    // strtod must have consumed the whole trimmed text, so "12x" is refused. The magnitude bound
    // also keeps the cast to int below in range.
    if (fim != t.c_str() + t.size() || !std::isfinite(v) || std::fabs(v) > 32767)
        return false;
    out = static_cast<int>(num::roundHalfEven(v));
    return true;
}

// Leaves out untouched on failure. Rounding comes before the range check, so "14.6" becomes 15 and
// passes a lower limit of 15.
bool lerEmFaixa(const std::string& s, int lo, int hi, int& out)
{
    int v = 0;
    if (!lerInteiro(s, v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

const char* const kLetraFuncao[] = {"L", "T", "N", "G"};
const char* const kLetraEnsaio[] = {"A", "B", "C"};

std::string textoInteiro(int v) { return std::to_string(v); }

// The number of slot 342 as text, without anything that could break a line.
std::string textoSlot342()
{
    const std::string& s = gDadosProjeto[342];
    // A blank slot gives an empty line, so that it stays distinct from a stored number.
    if (s.find_first_not_of(" \t\r\n") == std::string::npos)
        return "";
    return num::generalText(num::parseNumber(s));
}

} // namespace

// Position 28 gives 28 / 20 = 1.4, shown with two decimals; one position is a step of 0.05.
std::string fTextoSeguranca(int posicao) { return num::formatMask(posicao / 20.0, "0.00"); }

ConfigCCC fConfigDeSetup(const std::array<std::string, 26>& l)
{
    ConfigCCC c;
    // A copy of the fallback, because its system field may still be replaced below.
    ConfigCCC reserva = kReservaCCC;
    // The window's order: positions, check boxes, semi-topping, options.
    const bool ok = lerEmFaixa(linha(l, 5), kPosMinimoMin, kPosMinimoMax, c.posSFmin) &&
                    lerEmFaixa(linha(l, 6), kPosMinimoMin, kPosMinimoMax, c.posSHmin) &&
                    lerEmFaixa(linha(l, 17), kPosMaximoMin, kPosMaximoMax, c.posSFmax) &&
                    lerEmFaixa(linha(l, 18), kPosMaximoMin, kPosMaximoMax, c.posSHmax) &&
                    lerEmFaixa(linha(l, 7), 1, 6, c.fatorAssist) && lerEmFaixa(linha(l, 8), 1, 8, c.numRodas) &&
                    lerEmFaixa(linha(l, 19), 1, 4, c.master) && lerEmFaixa(linha(l, 9), 0, 1, c.limiteVida) &&
                    lerEmFaixa(linha(l, 10), 0, 1, c.heliceV);
    if (!ok)
        return reserva;
    // A semi-topping line that is not 0 to 3 leaves the boxes as they are.
    const std::string& ch = linha(l, 22);
    // This line is not trimmed and must be exactly one digit. Otherwise chanfro keeps the default
    // of ConfigCCC, 3, and reading goes on instead of falling back.
    if (ch.size() == 1 && ch[0] >= '0' && ch[0] <= '3')
        c.chanfro = ch[0] - '0';
    if (!lerEmFaixa(linha(l, 12), 0, 3, c.grupoFuncao) || !lerEmFaixa(linha(l, 13), 0, 2, c.grupoEnsaio) ||
        !lerEmFaixa(linha(l, 14), 0, 3, c.modifHelice) || !lerEmFaixa(linha(l, 20), 0, 1, c.sistema))
        return reserva;
    reserva.sistema = c.sistema;
    if (!lerEmFaixa(linha(l, 23), 0, 1, c.unidadePotencia))
        return reserva;
    return c;
}

ConfigCCC configAtualCCC() { return fConfigDeSetup(gPastas.gSetup); }

bool sGravaArquivoSetupCCC()
{
    const auto& s = gPastas.gSetup;
    return platform::writeLinesAtomically(platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt"),
                                          std::vector<std::string>(s.begin(), s.end()));
}

bool sGravaSetupCCC(const ConfigCCC& c)
{
    auto& s = gPastas.gSetup;
    // n is the line number counted from 1, as in the file; the element written is n - 1.
    auto put = [&](int n, std::string t) { s[static_cast<std::size_t>(n - 1)] = std::move(t); };
    put(1, fTextoSeguranca(c.posSFmin));
    put(2, fTextoSeguranca(c.posSHmin));
    put(3, textoInteiro(c.fatorAssist));
    put(4, textoInteiro(c.numRodas));
    put(5, textoInteiro(c.posSFmin));
    put(6, textoInteiro(c.posSHmin));
    put(7, textoInteiro(c.fatorAssist));
    put(8, textoInteiro(c.numRodas));
    put(9, textoInteiro(c.limiteVida));
    put(10, textoInteiro(c.heliceV));
    put(12, textoInteiro(c.grupoFuncao));
    put(13, textoInteiro(c.grupoEnsaio));
    put(14, textoInteiro(c.modifHelice));
    put(15, fTextoSeguranca(c.posSFmax));
    put(16, fTextoSeguranca(c.posSHmax));
    put(17, textoInteiro(c.posSFmax));
    put(18, textoInteiro(c.posSHmax));
    put(19, textoInteiro(c.master));
    put(20, c.sistema == 0 ? "0" : "1");
    // Taken from the project data and not from c, so slot 342 must be up to date before this call.
    put(21, textoSlot342());
    put(22, textoInteiro(c.chanfro));
    put(23, c.unidadePotencia == 0 ? "0" : "1");
    put(25, "0");
    put(26, "0");
    gEntCap.gPotenciaEmCv = c.unidadePotencia == 0 ? 0 : 1;
    gDadosProjeto[117] = textoInteiro(gEntCap.gPotenciaEmCv);
    return sGravaArquivoSetupCCC();
}

std::array<std::string, 14> fResumoStatusCCC(const std::array<std::string, 26>& l)
{
    std::array<std::string, 14> p;
    auto L = [&l](int n) -> const std::string& { return linha(l, n); };
    auto numero = [&L](int n) { return num::parseNumber(L(n)); };
    // The digit of line n when it is below quantos, otherwise -1. A line that does not fit thus
    // leaves its panel empty, or panel 10 with only its prefix, instead of indexing past a table.
    auto indice = [&L](int n, int quantos) {
        const std::string& t = L(n);
        return t.size() == 1 && t[0] >= '0' && t[0] < '0' + quantos ? t[0] - '0' : -1;
    };
    p[1] = L(1) + " F " + L(15);
    p[2] = L(2) + " H " + L(16);
    p[3] = " Fator A: " + L(3) + " ";
    p[4] = L(20) == "1" ? " Cremal " : " Nº Mov: " + L(4) + " ";
    p[5] = numero(9) == 0 ? " Lim DIN: Não " : " Lim DIN: Sim ";
    p[6] = numero(10) == 1 ? " Dent V: Sim " : " Dent V: Não ";
    p[7] = L(20) == "0" ? " Sist: 2 Rodas " : " Sist: P & Cr ";
    static const char* const kLinhaFlanco[] = {" LF:No ", " LF:Ab ", " LF:Al ", " LF:Aj "};
    if (const int i = indice(14, 4); i >= 0)
        p[9] = kLinhaFlanco[i];
    p[10] = "Gr FE: ";
    if (const int i = indice(12, 4); i >= 0)
        p[10] += kLetraFuncao[i];
    if (const int i = indice(13, 3); i >= 0)
        p[10] += kLetraEnsaio[i];
    static const char* const kChanfro[] = {" Chanfro: Mot.:Não/Mov.:Não ", " Chanfro: Mot.:Sim/Mov.:Não ",
                                           " Chanfro: Mot.:Não/Mov.:Sim ", " Chanfro: Mot.:Sim/Mov.:Sim "};
    if (const int i = indice(22, 4); i >= 0)
        p[11] = kChanfro[i];
    p[12] = " QM: " + L(19) + " ";
    p[13] = numero(23) == 0 ? " Pot: kW " : " Pot: cv ";
    return p;
}

workflow::UiEdits fEdicoesConfigCCC()
{
    workflow::UiEdits e;
    const auto p = fResumoStatusCCC(gPastas.gSetup);
    // Panel 8 gets no text in the summary, so it is made visible but empty.
    for (int i = 1; i <= 13; ++i) {
        e.panelText(i, p[static_cast<std::size_t>(i)]);
        e.panelVisible(i, true);
    }
    e.caption("frmCCC", "lblCxDados", 0, "Barra de Status");
    e.enabled("frmCCC", "cmdCCCAltera", 0, true);
    return e;
}

workflow::UiEdits fEdicaoPainelMovidas()
{
    workflow::UiEdits e;
    e.panelText(4, fResumoStatusCCC(gPastas.gSetup)[4]);
    return e;
}

} // namespace zarv::loadcap
