#pragma once
// The data folders and the module setup arrays.
// Each calculation that needs a further member adds it here, with a one-line
// comment: meaning, symbol, unit.


#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

struct PastasSetup {
    std::string gPastaAparencia;  // "zvaparencia": window layout
    std::string gPastaSetup;      // "zvconfig": setup files and report identification
    std::string gPastaAjuda;      // "zvAjuda": help
    std::string gPastaImagens;    // "zvimage": pictures and icons
    std::string gPastaCodMaq;     // "zvcodmaq": machine codes
    std::string gPastaMaquinas;   // "zvmaquinas": machine database
    std::string gPastaDXF;        // "zvdxf": DXF and profile point files
    std::string gPastaVemor;      // "zvvemor": CAD command-text files
    std::array<std::string, 26> gSetup{};    // "ArqSetup.txt"
    std::array<std::string, 8> gSetupCGC{};  // "ArqSetupCGC.txt"
    std::array<std::string, 7> gSetupAGM{};  // "ArqSetupAGM.txt"
    std::array<std::string, 3> gSetupTOL{};  // "ArqSetupTOL.txt"
    std::array<std::string, 4> gSetupJDR{};  // "ArqSetupJDR.txt" / "ArqSetupJDR5.txt"
    std::array<std::string, 4> gSetupA{};    // "ArqSetupA.txt"
};

} // namespace zarv
