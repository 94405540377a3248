/*
 * Each function passes its own fixed label table to the shared textByLine together with the setup
 * line; the entries stand in line order, so moving one changes the text shown for a stored option.
 */
#include "core/workflow/StatusTexts.h"

#include "core/workflow/SetupCommon.h"

namespace zarv::workflow {

std::string fTextoLinhaFlanco(const std::string& linha)
{
    static const char* const t[] = {" LF: Reto ", " LF: Crown ", " LF: E Relief ", " LF: Acasal "};
    return textByLine(linha, t);
}

std::string fTextoGrupoFuncao(const std::string& linha)
{
    static const char* const t[] = {" Gr Funç: L ", " Gr Funç: T ", " Gr Funç: N ", " Gr Funç: G "};
    return textByLine(linha, t);
}

std::string fTextoGrupoEnsaio(const std::string& linha)
{
    static const char* const t[] = {" Gr Ens: A ", " Gr Ens: B ", " Gr Ens: C "};
    return textByLine(linha, t);
}

} // namespace zarv::workflow
