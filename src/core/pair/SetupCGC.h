#pragma once
// The configuration of the complete-geometry module ("cgc") and its file
// "ArqSetupCGC.txt": eight lines of one non-negative integer each, in the
// configuration folder. A missing, short or invalid file gives the
// "&Padrão" values (line by line); the file is written atomically (a failed
// write leaves the old file).
#include <array>
#include <string>

namespace zarv::dialogs {

struct ConfigCGC {
    int funcao = 2;       // line 1: 0 x1 and x2, 1 x1 + x2, 2 centre distance, 3 meshing property
    int tipo = 0;         // line 2: 0 driving wheel smaller, 1 equal, 2 larger
    int modifHelice = 0;  // line 3: flank line 0 straight, 1 crowning, 2 end relief, 3 contact adjustment
    int grupoFuncao = 2;  // line 4: function group 0 L, 1 T, 2 N, 3 G
    int grupoEnsaio = 1;  // line 5: test group 0 A, 1 B, 2 C
    int protuberancia = 0;  // line 6: 0 no, 1 yes
    int master = 4;       // line 7: quality of the master gear 1 to 4
    int cremalheira = 0;  // line 8: 0 gear pair, 1 pinion and rack

    bool operator==(const ConfigCGC&) const = default;
};

// The "&Padrão" configuration.
inline constexpr ConfigCGC kPadraoCGC{};

// The eight lines as they are written ("2", "0", "0", "2", "1", "0", "4", "0").
std::array<std::string, 8> linhasSetupCGC(const ConfigCGC& c);
// Reads eight lines; nothing when a line is missing or not one of its values.
bool lerLinhasSetupCGC(const std::array<std::string, 8>& linhas, ConfigCGC& c);

// Whether a text is one of the values of line `linha` (0 to 7) of the
// configuration (the tolerance configuration offers the same function group,
// test group and master quality as lines 4, 5 and 7).
bool fLinhaSetupCGCAceita(std::size_t linha, const std::string& texto);

// Full path of "ArqSetupCGC.txt" in the configuration folder.
std::string caminhoSetupCGC();

// Every line that is not one of its values gets its "&Padrão" value (the
// module start reads the file with the defaults for missing lines, then
// this); true when every line was valid.
bool fCorrigeLinhasSetupCGC(std::array<std::string, 8>& linhas);

// OK of the configuration window: stores the choices in gSetupCGC(1..8),
// gFuncaoPar, gTipoTransmissao and slots 95 and 178, and writes the file.
// Returns false when the file could not be written (the old file stays; the
// choices hold for this run).
bool sGravaSetupCGC(const ConfigCGC& c);

// The configuration that gSetupCGC holds (the "&Padrão" one when invalid).
ConfigCGC configAtualCGC();


} // namespace zarv::dialogs
