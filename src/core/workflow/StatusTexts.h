#pragma once
// Status-bar texts of the tolerance options that several modules show, from
// the setup line as text ("0", "1", ...; compared exactly, no trimming); an
// empty text for any other line.
#include <string>

namespace zarv::workflow {

// Flank-line modification: " LF: Reto ", " LF: Crown ", " LF: E Relief ", " LF: Acasal ".
std::string fTextoLinhaFlanco(const std::string& linha);
// Function group: " Gr Funç: L " (0), T, N, G.
std::string fTextoGrupoFuncao(const std::string& linha);
// Test group: " Gr Ens: A " (0), B, C.
std::string fTextoGrupoEnsaio(const std::string& linha);

} // namespace zarv::workflow
