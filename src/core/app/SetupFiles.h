#pragma once
// The module setup files of the configuration folder, as the start-up and the
// module switch read them. A missing or short file never stops the program:
// the lines it lacks take the defaults of the module's configuration window
// ("Padrão"), and a file that lacked lines is written whole again (atomically:
// a write that fails leaves the old file).
#include <span>
#include <string>
#include <vector>

#include "core/app/ShellTables.h"

namespace zarv::app {

// The default lines of a setup file (the values "Padrão" then OK writes; the
// lines no configuration sets are empty).
std::span<const char* const> fSetupPadrao(ArraySetup a);

// The array of the program-wide state that holds a setup file (element i-1 = line i).
std::span<std::string> fArraySetup(ArraySetup a);

// Reads the file into its array: every line the file has, the defaults for
// the lines it lacks; a file that lacked lines is rewritten whole. Returns
// true when the file held every line.
bool sLeArquivoSetup(ArraySetup a, const std::string& arquivo);

// Reads n lines of a text file into `linhas` (resized to n), missing lines
// from `padrao`; rewrites the file atomically when it lacked lines. True when
// the file held all n lines.
bool sLeLinhasComPadrao(const std::string& caminho, std::span<const char* const> padrao,
                        std::span<std::string> linhas);

} // namespace zarv::app
