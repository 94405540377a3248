#pragma once
// The configuration of the geometric analysis ("agm") and its file
// "ArqSetupAGM.txt": seven lines of one digit each in the configuration
// folder. A line read from the file is held within its range (a number
// below the range takes the lowest value, above it the highest; a line that
// is no number takes its "&Padrão" value). The file is written atomically.
#include <array>
#include <string>

namespace zarv::analysis {

struct ConfigAGM {
    int funcao = 1;         // line 1: 0 one wheel, 1 both wheels of the pair
    int sistema = 0;        // line 2: 0 normal module, 1 diametral pitch
    int modifHelice = 0;    // line 3: flank line 0 straight, 1 crowning, 2 end relief, 3 contact adjustment
    int grupoFuncao = 2;    // line 4: function group 0 L, 1 T, 2 N, 3 G
    int grupoEnsaio = 1;    // line 5: test group 0 A, 1 B, 2 C
    int protuberancia = 0;  // line 6: 0 no, 1 yes
    int raioTotal = 0;      // line 7: full root radius 0 no, 1 yes

    bool operator==(const ConfigAGM&) const = default;
};

// The "&Padrão" configuration: "1", "0", "0", "2", "1", "0", "0".
inline constexpr ConfigAGM kPadraoAGM{};

std::array<std::string, 7> linhasSetupAGM(const ConfigAGM& c);

// Holds every line within its range; true when every line was already valid.
bool fCorrigeLinhasSetupAGM(std::array<std::string, 7>& linhas);

// The configuration that gSetupAGM holds (each line within its range).
ConfigAGM configAtualAGM();

std::string caminhoSetupAGM();

// The two status texts of panels 1 and 2.
std::string fTextoOpcaoAGM(int funcao);
std::string fTextoSistemaAGM(int sistema);

// OK of the configuration window: gSetupAGM, gOpcaoAGM (slot 114),
// gSistemaAGM (slot 168), the file, the status bar and the data box reset
// (every step button disabled, every value label empty, label 0 "Barra de
// Status", step button 0 enabled, the frame of the chosen option hidden);
// the helix angle adjusted in an earlier analysis (slot 324) is forgotten.
// A file that cannot be written is reported, naming it; the choices hold for
// this run. The caller then moves the module to step 1.
void sOkAGMFuncao(const ConfigAGM& c);

// The data box at the start of every analysis (the configuration window
// loaded by the module start or by step 0): all fifteen step buttons
// disabled, every value label empty, the frame of the chosen option hidden.
void sLimpaCaixaAGM();

} // namespace zarv::analysis
