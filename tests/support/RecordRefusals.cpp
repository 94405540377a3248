/*
 * Picks record numbers out of the Portuguese text of a refusal by matching its fixed phrases, and
 * sets up the global state a refused open is tested against.
 */
#include "support/RecordRefusals.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "core/state/ProgramState.h"

namespace zarv::test {

bool nomeiaRegistro(const std::string& motivo, std::size_t r)
{
    const std::string n = std::to_string(r);
    // The " (" after the number keeps record 13 from matching a refusal of record 131.
    if (motivo.starts_with("o registro " + n + " ("))
        return true;
    const auto lista = motivo.find(" registros ");
    if (lista == std::string::npos)
        return motivo.find(" registro " + n + " não deixa") != std::string::npos;
    // 11 is the length of " registros ". A list "12, 13 e 14" becomes the words 12, 13, e, 14,
    // compared whole, so 1 matches none of them.
    std::string resto = motivo.substr(lista + 11, motivo.find(" não deixam") - lista - 11);
    for (char& ch : resto)
        if (ch == ',')
            ch = ' ';
    std::istringstream s(resto);
    for (std::string item; s >> item;)
        if (item == n)
            return true;
    return false;
}

void poeTrabalhoEmMaos()
{
    resetProgramState();
    gModulo = "Diametros";
    gGeo.gNumDentes1 = 17;
    gDadosProjeto[131] = "17";
    gEntCap.gExtensaoVida = 3;
}

std::size_t registroNomeado(const std::string& motivo)
{
    constexpr std::string_view inicio = "o registro ";
    if (!motivo.starts_with(inicio))
        return 0;
    return static_cast<std::size_t>(std::atoi(motivo.c_str() + inicio.size()));
}

} // namespace zarv::test
