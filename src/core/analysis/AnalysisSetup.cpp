/*
 * Turns the seven configuration lines into numbers and carries a confirmed configuration into the
 * program state, its file and the windows. Both the correction of a caller's lines and the reading
 * of gSetupAGM go through one table of ranges and defaults, so the same text gives the same value
 * in either. The OK stores the state and the slots before it writes the file, so a failed write
 * loses nothing of the running calculation. It empties the data box next and enables step button 0
 * last, because the emptying disables that button too.
 */
#include "core/analysis/AnalysisSetup.h"

#include <cmath>
#include <vector>

#include "core/numeric/NumberText.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::analysis {

namespace {

struct Faixa {
    int maximo;
    int padrao;
};
// Range 0..maximo and default of each line.
constexpr std::array<Faixa, 7> kFaixas{{{1, 1}, {1, 0}, {3, 0}, {3, 2}, {2, 1}, {1, 0}, {1, 0}}};

// The index picks the row of kFaixas unchecked, so it must be below 7. For index 3, "9" gives 3,
// "-2" gives 0 and a blank line gives 2.
int valorLinha(const std::string& texto, std::size_t i)
{
    if (texto.find_first_not_of(' ') == std::string::npos)
        return kFaixas[i].padrao;
    const auto v = num::parseWholeText(texto);
    if (!v || !std::isfinite(*v))
        return kFaixas[i].padrao;
    if (*v < 0)
        return 0;
    // The limits are tested on the parsed number, before the cast, so a value too large for an int
    // never reaches it.
    if (*v > kFaixas[i].maximo)
        return kFaixas[i].maximo;
    return static_cast<int>(*v);
}

} // namespace

std::array<std::string, 7> linhasSetupAGM(const ConfigAGM& c)
{
    return {std::to_string(c.funcao),      std::to_string(c.sistema),       std::to_string(c.modifHelice),
            std::to_string(c.grupoFuncao), std::to_string(c.grupoEnsaio),   std::to_string(c.protuberancia),
            std::to_string(c.raioTotal)};
}

bool fCorrigeLinhasSetupAGM(std::array<std::string, 7>& linhas)
{
    bool valido = true;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string corrigida = std::to_string(valorLinha(linhas[i], i));
        // The texts are compared, not the numbers: " 1" is rewritten as "1" and makes the result
        // false, even where 1 is in range.
        if (corrigida != linhas[i]) {
            linhas[i] = corrigida;
            valido = false;
        }
    }
    return valido;
}

ConfigAGM configAtualAGM()
{
    const auto& s = gPastas.gSetupAGM;
    ConfigAGM c;
    c.funcao = valorLinha(s[0], 0);
    c.sistema = valorLinha(s[1], 1);
    c.modifHelice = valorLinha(s[2], 2);
    c.grupoFuncao = valorLinha(s[3], 3);
    c.grupoEnsaio = valorLinha(s[4], 4);
    c.protuberancia = valorLinha(s[5], 5);
    c.raioTotal = valorLinha(s[6], 6);
    return c;
}

std::string caminhoSetupAGM() { return platform::joinPath(gPastas.gPastaSetup, "ArqSetupAGM.txt"); }

std::string fTextoOpcaoAGM(int funcao)
{
    return funcao == 0 ? "  Análise geométrica de uma única roda  " : "  Análise geométrica de ambas as rodas do par  ";
}

std::string fTextoSistemaAGM(int sistema)
{
    return sistema == 0 ? "  Sistema Módulo  " : "  Sistema Diametral Pitch  ";
}

void sOkAGMFuncao(const ConfigAGM& c)
{
    // The values are stored as they come, without a range check; configAtualAGM holds them in
    // range when it reads them back.
    const auto linhas = linhasSetupAGM(c);
    for (std::size_t i = 0; i < linhas.size(); ++i)
        gPastas.gSetupAGM[i] = linhas[i];
    gOpcoes.gOpcaoAGM = static_cast<int16_t>(c.funcao);
    gGeo.gSistemaAGM = static_cast<int16_t>(c.sistema);
    gDadosProjeto[114] = std::to_string(c.funcao);
    gDadosProjeto[168] = std::to_string(c.sistema);
    const std::string caminho = caminhoSetupAGM();
    // A failed write names the file and the system's reason; the options hold for this calculation.
    if (!platform::writeLinesAtomically(caminho, std::vector<std::string>(linhas.begin(), linhas.end())))
        platform::msgFalhaGravacao(caminho);
    workflow::sPreencheStatusAGM(fTextoOpcaoAGM(c.funcao), fTextoSistemaAGM(c.sistema));

    // A new analysis: the helix angle adjusted in an earlier one is not its own.
    gGeo.gAnguloHeliceAGM = 0;
    gDadosProjeto[324].clear();
    sLimpaCaixaAGM();
    workflow::UiEdits e;
    e.enabled("frmAGM", "cmdAGMAltera", 0, true);
    e.caption("frmAGM", "lblCxDados", 0, "Barra de Status");
    workflow::applyEdits(e);
}

void sLimpaCaixaAGM()
{
    workflow::UiEdits e;
    for (int b = 0; b <= 14; ++b)
        e.enabled("frmAGM", "cmdAGMAltera", b, false);
    for (int l = 0; l <= 18; ++l)
        e.caption("frmAGM", "lblCxDados", l, "");
    e.visible("frmAGM", "fraComplemento", -1, false);
    workflow::applyEdits(e);
}

} // namespace zarv::analysis
