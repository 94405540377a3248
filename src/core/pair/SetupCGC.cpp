/*
 * Converts the eight settings between a struct of ints and eight text lines, checks them and
 * stores them. One ordered list of field pointers and one table of ranges, both indexed by line,
 * drive reading and writing alike. Text passes through a single digit parser, whether it is
 * tested, repaired or loaded, so these paths accept the same values. Saving updates the shared
 * program state first and then the file.
 */
#include "core/pair/SetupCGC.h"

#include <vector>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

// The values each line may hold, inclusive.
constexpr std::array<std::pair<int, int>, 8> kFaixas{{{0, 3}, {0, 2}, {0, 3}, {0, 3}, {0, 2}, {0, 1}, {1, 4}, {0, 1}}};

// The order must match kFaixas and the file's lines; the pointers are valid only while c lives.
std::array<int*, 8> campos(ConfigCGC& c)
{
    return {&c.funcao, &c.tipo, &c.modifHelice, &c.grupoFuncao, &c.grupoEnsaio, &c.protuberancia, &c.master,
            &c.cremalheira};
}

// A line of decimal digits only, within its range.
bool lerInteiro(const std::string& s, int lo, int hi, int& out)
{
    // Three characters at most keep v below 1000, so it cannot overflow; "002" reads as 2, but
    // "0002", "-1" and " 2" fail.
    if (s.empty() || s.size() > 3)
        return false;
    int v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9')
            return false;
        v = v * 10 + (ch - '0');
    }
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace

std::array<std::string, 8> linhasSetupCGC(const ConfigCGC& c)
{
    // campos needs a modifiable object, hence the copy.
    ConfigCGC copia = c;
    std::array<std::string, 8> out;
    auto f = campos(copia);
    for (std::size_t i = 0; i < 8; ++i)
        out[i] = std::to_string(*f[i]);
    return out;
}

bool lerLinhasSetupCGC(const std::array<std::string, 8>& linhas, ConfigCGC& c)
{
    // Parsing into a local leaves c untouched when a later line fails.
    ConfigCGC lido;
    auto f = campos(lido);
    for (std::size_t i = 0; i < 8; ++i)
        if (!lerInteiro(linhas[i], kFaixas[i].first, kFaixas[i].second, *f[i]))
            return false;
    c = lido;
    return true;
}

bool fLinhaSetupCGCAceita(std::size_t linha, const std::string& texto)
{
    int v = 0;
    return linha < kFaixas.size() && lerInteiro(texto, kFaixas[linha].first, kFaixas[linha].second, v);
}

std::string caminhoSetupCGC() { return platform::joinPath(gPastas.gPastaSetup, "ArqSetupCGC.txt"); }

bool fCorrigeLinhasSetupCGC(std::array<std::string, 8>& linhas)
{
    const auto padrao = linhasSetupCGC(kPadraoCGC);
    bool valido = true;
    for (std::size_t i = 0; i < 8; ++i) {
        int v = 0;
        if (!lerInteiro(linhas[i], kFaixas[i].first, kFaixas[i].second, v)) {
            // Only the bad line changes: "7" on the first line (0 to 3) becomes "2".
            linhas[i] = padrao[i];
            valido = false;
        }
    }
    return valido;
}

ConfigCGC configAtualCGC()
{
    ConfigCGC c = kPadraoCGC;
    if (!lerLinhasSetupCGC(gPastas.gSetupCGC, c))
        c = kPadraoCGC;
    return c;
}

bool sGravaSetupCGC(const ConfigCGC& c)
{
    // Ranges are not checked here, so c must already hold permitted values.
    const auto linhas = linhasSetupCGC(c);
    gPastas.gSetupCGC = linhas;
    gOpcoes.gFuncaoPar = static_cast<uint8_t>(c.funcao);
    gOpcoes.gTipoTransmissao = static_cast<uint8_t>(c.tipo);
    gDadosProjeto[95] = linhas[0];
    gDadosProjeto[178] = linhas[1];
    return platform::writeLinesAtomically(caminhoSetupCGC(), std::vector<std::string>(linhas.begin(), linhas.end()));
}

} // namespace zarv::dialogs
