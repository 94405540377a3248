/*
 * Makes one machine record the current choice by copying it, with four acceptance rules and the
 * cutting system, to three places: the program-wide fields, the numbered project slots and the
 * screen. The field texts are converted to numbers first and the slots are then written from those
 * numbers, so state and slots agree. The status panels come last and also depend on which sums the
 * record leaves empty. The two readers at the end turn slots 408 and 412 to 415 back into
 * arguments of the same form.
 */
#include "core/machining/MachineChoice.h"

#include "core/numeric/NumberText.h"
#include "core/machining/ChangeGearState.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/UiEdits.h"

namespace zarv::machining {

std::string fTituloMaquina(int atual, int contagem)
{
    return "Características da máquina " + std::string(" ") + std::to_string(atual) + " de " + " " +
           std::to_string(contagem) + ":";
}

void sEscolheMaquina(const RegistroMaquina& m, const std::array<int, 4>& regras, bool climb)
{
    auto& j = gDadosJogo;
    auto& t = gTrocaRodas;
    j.gAceitaDiv12 = static_cast<uint8_t>(regras[0]);
    j.gAceitaDiv34 = static_cast<uint8_t>(regras[1]);
    j.gAceitaDif12 = static_cast<uint8_t>(regras[2]);
    j.gAceitaDif34 = static_cast<uint8_t>(regras[3]);
    // The sign carries the cutting system: 1 for climb, -1 for conventional. Slot 408 gets the
    // same number as text, and fClimbPrevio compares that text with "1", so the two must change
    // together.
    j.gSistemaCorte = climb ? 1 : -1;
    gDadosProjeto[408] = std::to_string(j.gSistemaCorte);
    const auto& c = m.campos;
    j.gCodMaquina = c[kCodigo];
    j.gCteDivisao = static_cast<float>(fValorCampo(c[kCteDivisao]));
    j.gZMinDiv = fInteiroCampo(c[kMinDiv]);
    j.gZMaxDiv = fInteiroCampo(c[kMaxDiv]);
    j.gZ12Div = fInteiroCampo(c[kZ12Div]);
    j.gZ34Div = fInteiroCampo(c[kZ34Div]);
    j.gCteDiferencial = fValorCampo(c[kCteDiferencial]);
    j.gZMinDif = fInteiroCampo(c[kMinDif]);
    j.gZMaxDif = fInteiroCampo(c[kMaxDif]);
    j.gZ12Dif = fInteiroCampo(c[kZ12Dif]);
    j.gZ34Dif = fInteiroCampo(c[kZ34Dif]);
    // The path kept here is that of the division list. It is an empty text when the code names no
    // lists.
    t.gArqCodMaquina = BaseMaquinas::programa().fArquivoLista(j.gCodMaquina, Trem::Divisao).value_or("");

    gDadosProjeto[34] = j.gCodMaquina;
    gDadosProjeto[254] = num::generalText(j.gCteDivisao);
    // Slots 255 to 258 follow the order of this array, and 260 to 263 that of the differential
    // one. Reordering an array would put values in the wrong slots.
    const int16_t inteiros[] = {j.gZMinDiv, j.gZMaxDiv, j.gZ12Div, j.gZ34Div};
    for (int i = 0; i < 4; ++i)
        gDadosProjeto[static_cast<std::size_t>(255 + i)] = std::to_string(inteiros[i]);
    gDadosProjeto[259] = num::generalText(j.gCteDiferencial);
    const int16_t inteirosDif[] = {j.gZMinDif, j.gZMaxDif, j.gZ12Dif, j.gZ34Dif};
    for (int i = 0; i < 4; ++i)
        gDadosProjeto[static_cast<std::size_t>(260 + i)] = std::to_string(inteirosDif[i]);
    for (int i = 0; i < 4; ++i)
        gDadosProjeto[static_cast<std::size_t>(412 + i)] = std::to_string(regras[static_cast<std::size_t>(i)]);

    workflow::UiEdits e;
    e.caption("frmJDR3", "lblCxDados", 1, j.gCodMaquina);
    e.enabled("frmJDR3", "cmdJDRAltera", 1, true);
    workflow::applyEdits(e);
    const int campos[] = {kZ12Div, kZ34Div, kZ12Dif, kZ34Dif};
    std::array<bool, 4> livres{};
    // A sum counts as free when its text is empty, not when its value is 0: both "" and "0" may
    // convert to the same number, so the test has to look at the record's text.
    for (int i = 0; i < 4; ++i)
        livres[static_cast<std::size_t>(i)] = c[static_cast<std::size_t>(campos[i])].empty();
    sPreencheStatusMaquina(climb, regras, livres);
}

void sPreencheStatusMaquina(bool climb, const std::array<int, 4>& regras, const std::array<bool, 4>& somasLivres)
{
    workflow::UiEdits e;
    e.panelText(2, climb ? " Sist corte: Climb " : " Sist corte: Conven ");
    static const char* const kSomas[] = {"Div.z1+z2", "Div.z3+z4", "Dif.z1+z2", "Dif.z3+z4"};
    static const char* const kRegras[] = {"[=]", "[<]", "[>]"};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int r = regras[k];
        // The range test comes before the lookup because kRegras has three entries and
        // fRegrasPrevias can return -1.
        const char* regra = somasLivres[k] || r < 0 || r > 2 ? "[S/R]" : kRegras[r];
        e.panelText(4 + i, std::string(" ") + kSomas[i] + " " + regra + " ");
        e.panelVisible(4 + i, true);
    }
    e.panelVisible(2, true);
    workflow::applyEdits(e);
}

std::array<int, 4> fRegrasPrevias()
{
    std::array<int, 4> r{};
    for (int i = 0; i < 4; ++i) {
        const std::string& s = gDadosProjeto[static_cast<std::size_t>(412 + i)];
        // A slot holding "2" gives 2, while "3" or "-1" is out of range and gives -1, the same
        // result as an empty slot.
        r[static_cast<std::size_t>(i)] =
            s.empty() ? -1 : num::wholeInRange<int>(num::parseNumber(s), 0, 2).value_or(-1);
    }
    return r;
}

bool fClimbPrevio() { return gDadosProjeto[408] == "1"; }

} // namespace zarv::machining
