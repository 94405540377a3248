/*
 * Moves the four option numbers between the configuration file's lines, the shared
 * gPastas.gSetupJDR and the status-bar texts. Text enters through fOpcoesDasLinhas, which applies
 * the limits and defaults; saving and display send a struct through text and back to get the same
 * limits. sLeSetupJDR and sGravaSetupJDR replace the shared lines, while fOpcoesArquivoJDR leaves
 * them as they are.
 */
#include "core/trains/SetupJDR.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/UiEdits.h"

namespace zarv::trains {

namespace {

int linha(const std::string& texto, int maximo, int padrao)
{
    const auto v = num::parseWholeText(texto);
    // A finite number is rounded and clamped, not refused: with maximo 3, 7 gives 3, -1 gives 0
    // and 2.5 gives 2. Clamping comes before the cast, so a huge number cannot overflow the int.
    if (texto.empty() || !v || !std::isfinite(*v))
        return padrao;
    return static_cast<int>(std::clamp(num::roundHalfEven(*v), 0.0, static_cast<double>(maximo)));
}

} // namespace

OpcoesJDR fOpcoesDasLinhas(const std::array<std::string, 4>& l)
{
    const OpcoesJDR p;
    return {linha(l[0], 3, p.linhaFlanco), linha(l[1], 3, p.grupoFuncao), linha(l[2], 2, p.grupoEnsaio),
            linha(l[3], 1, p.protuberancia)};
}

std::array<std::string, 4> fLinhasDasOpcoes(const OpcoesJDR& o)
{
    return {std::to_string(o.linhaFlanco), std::to_string(o.grupoFuncao), std::to_string(o.grupoEnsaio),
            std::to_string(o.protuberancia)};
}

OpcoesJDR fOpcoesArquivoJDR(const char* arquivo)
{
    // Lines the file lacks stay empty, which linha turns into defaults; lines past the fourth are
    // ignored.
    std::array<std::string, 4> l{};
    if (const auto lidas = platform::readLines(platform::joinPath(gPastas.gPastaSetup, arquivo)))
        for (size_t i = 0; i < l.size() && i < lidas->size(); ++i)
            l[i] = (*lidas)[i];
    return fOpcoesDasLinhas(l);
}

OpcoesJDR sLeSetupJDR(const char* arquivo)
{
    const OpcoesJDR o = fOpcoesArquivoJDR(arquivo);
    gPastas.gSetupJDR = fLinhasDasOpcoes(o);
    return o;
}

bool sGravaSetupJDR(const OpcoesJDR& o, const char* arquivo)
{
    const auto l = fLinhasDasOpcoes(fOpcoesDasLinhas(fLinhasDasOpcoes(o)));
    // Stored before the write, so the options hold for the session even when the file fails.
    gPastas.gSetupJDR = l;
    const std::string caminho = platform::joinPath(gPastas.gPastaSetup, arquivo);
    if (platform::writeLinesAtomically(caminho, {l[0], l[1], l[2], l[3]}))
        return true;
    platform::msgFalhaGravacao(caminho);  // the file and the system's reason
    return false;
}

std::array<std::string, 4> fTextosStatusJDR(const OpcoesJDR& o)
{
    static const char* const kFlanco[] = {"LF: Reto", "LF: Crown", "LF: E Relief", "LF: Acasal"};
    static const char* const kFuncao[] = {"Gr Funç: L", "Gr Funç: T", "Gr Funç: N", "Gr Funç: G"};
    static const char* const kEnsaio[] = {"Gr Ens: A", "Gr Ens: B", "Gr Ens: C"};
    // The limits keep the indices below inside the three text tables.
    const OpcoesJDR c = fOpcoesDasLinhas(fLinhasDasOpcoes(o));
    return {kFlanco[c.linhaFlanco], kFuncao[c.grupoFuncao], kEnsaio[c.grupoEnsaio],
            c.protuberancia == 1 ? "Protub: Sim" : "Protub: Não"};
}

void sMostraOpcoesJDR(const OpcoesJDR& o)
{
    const auto t = fTextosStatusJDR(o);
    workflow::UiEdits e;
    for (int p = 2; p <= 5; ++p)
        e.panelText(p, t[static_cast<size_t>(p - 2)]);
    for (int p = 1; p <= 12; ++p)
        e.panelVisible(p, p <= 5);
    workflow::applyEdits(e);
}

} // namespace zarv::trains
