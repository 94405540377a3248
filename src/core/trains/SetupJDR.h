#pragma once
// The options of the complete calculation of a gear-train pair (flank-line
// modification, function group, test group, protuberance on the tool tip),
// kept in "ArqSetupJDR.txt" of the configuration folder (the stepped
// variators keep theirs in "ArqSetupJDR5.txt") and held in gSetupJDR.
#include <array>
#include <string>

namespace zarv::trains {

inline constexpr const char* kArquivoSetupJDR = "ArqSetupJDR.txt";
inline constexpr const char* kArquivoSetupJDR5 = "ArqSetupJDR5.txt";

// The four options as option indices: line 1 0..3, line 2 0..3, line 3 0..2, line 4 0..1.
struct OpcoesJDR {
    int linhaFlanco = 0;
    int grupoFuncao = 2;
    int grupoEnsaio = 1;
    int protuberancia = 0;
};

// The options of the four lines: each line's whole number held within its
// group; a line that is missing or no number takes its default (0, 2, 1, 0).
OpcoesJDR fOpcoesDasLinhas(const std::array<std::string, 4>& linhas);
std::array<std::string, 4> fLinhasDasOpcoes(const OpcoesJDR& o);

// The options the file holds (clamped as above, a missing file gives the
// defaults); nothing is stored. A table preselects them when it opens.
OpcoesJDR fOpcoesArquivoJDR(const char* arquivo = kArquivoSetupJDR);

// Reads the file into gSetupJDR (every line clamped as above, a missing file
// gives the defaults) and returns the options.
OpcoesJDR sLeSetupJDR(const char* arquivo = kArquivoSetupJDR);

// Stores the options in gSetupJDR and writes the file (atomically). False when
// the file could not be written; the message naming the file has been shown.
bool sGravaSetupJDR(const OpcoesJDR& o, const char* arquivo = kArquivoSetupJDR);

// The status-bar texts of the options as the pair tables write them into panels
// 2 to 5: "LF: Reto" .., "Gr Funç: L" .., "Gr Ens: A" .., "Protub: Sim"/"Protub: Não".
std::array<std::string, 4> fTextosStatusJDR(const OpcoesJDR& o);
// Writes them into panels 2 to 5, panels 1 to 5 shown and 6 to 12 hidden.
void sMostraOpcoesJDR(const OpcoesJDR& o);

} // namespace zarv::trains
