#pragma once
// The table of pair options of the gear train of one stage by ratio and
// centre distance: for 101 target sums of profile shifts (8.0 down to -2.0)
// the tooth sum that fits the centre distance, its pair of numbers of teeth
// split by the ratio and the shifts split along the split line, each distinct
// admissible pair one row; and the choice of a row, which hands the pair and
// the options of its complete calculation on to the next steps.
#include <optional>
#include <string>
#include <vector>

#include "core/trains/SetupJDR.h"

namespace zarv::trains {

struct OpcaoPar {
    float z1 = 0, z2 = 0;  // as shown: the driving wheel first
    float x1 = 0, x2 = 0;  // their shifts
    float somaX = 0;
    double razao = 0;      // driven over driving number of teeth
    double erro = 0;       // |razao - entered ratio| as the column shows it
    bool corrigida = false;  // the shifts were clamped or moved
};

struct TabelaPares {
    std::vector<OpcaoPar> linhas;
    int linhaAssistente = 0;  // 1-based row with the smallest |x1 + x2| (below 4); 0 for none
};

// The split of a sum of profile shifts between two wheels along the split
// line (virtual numbers of teeth into gGeo), each shift held within -1 .. 2:
// the first clamped, the second moved back into range through the first.
struct DivisaoDesloc {
    float x1 = 0, x2 = 0;
    bool corrigida = false;  // a shift was clamped or moved
};
DivisaoDesloc fDivideSomaDesloc(double z1, double z2, float soma);

// The 1-based row whose sum of shifts, as shown to three decimals, is the
// smallest in size and below 4 (the first of equals); 0 for none.
int fLinhaMenorSoma(const std::vector<float>& somas);

// The search, from the ratio, module, centre distance and angles entered.
TabelaPares fTabelaPares();

// The texts of a row: the picture name, then z1, z2, x1+x2, x1, x2, z2/z1, error.
std::vector<std::string> fTextosOpcaoPar(const OpcaoPar& o);
// The widest texts each column of the table can show, as written: wheels of
// 6 to 360 teeth (three digits), the sum within -2 .. 4 and the shifts within
// -1 .. 2 at their negative ends, the ratio of such wheels (at most 60, two
// digits) and its error, the rounding of a wheel's teeth, below one.
std::vector<std::string> fTextosOpcaoParMaisLargos();

// The row that slot 343 names when it lies within 1..linhas; no value otherwise.
std::optional<int> fLinhaGuardada(int linhas);

// No pair found: the message, the data box's steps 3 on disabled and emptied,
// the centre distance asked again.
void sSemOpcaoPar();

// "&Cálculo completo do par" with row `linha` (1-based) of the table: the
// pair into the program-wide values and the project record, the options into
// the settings file and the status bar, the rows after the table shown empty,
// then step 6. False when the settings file could not be written (said so);
// the calculation goes on all the same.
bool sOkOpcaoPar(const OpcaoPar& o, int linha, const OpcoesJDR& opcoes);

// ---------------------------------------------------------------------------
// Rack and pinion: every number of pinion teeth with the normal module that
// gives the rack travel C per pinion revolution (gLarguraContato).

struct LinhaCremalheira {
    int z = 0;
    float modulo = 0;  // mm, 3 decimals
};

struct TabelaCremalheira {
    std::vector<LinhaCremalheira> linhas;
    int usaveis = 0;          // rows of a pinion the opening takes with a module of at most 70 mm
    int linhaAssistente = 0;  // 1-based; 0 when the table is empty
};

TabelaCremalheira fTabelaCremalheira();
std::vector<std::string> fTextosCremalheira(const LinhaCremalheira& l);  // picture, z, module
// A module the complete calculation can take: 0.5 to 70 mm.
bool fModuloCremalheiraAceito(float modulo);
// A row "&Cálculo completo do par" takes: its module above, and a pinion of
// 6 to 360 teeth, the range of the pair tables that a file of the gear
// trains keeps (the table lists from 5 teeth: its rows keep their numbers,
// which the file keeps as the row chosen).
inline constexpr int kDentesPinhaoMin = 6, kDentesPinhaoMax = 360;
bool fLinhaCremalheiraAceita(const LinhaCremalheira& l);
inline constexpr const char* kMsgOpcaoInvalida = "Opção inválida. Escolha outra opção.";
inline constexpr const char* kMsgSemCremalheira =
    "Não existe nenhum jogo de Pinhão e Cremalheira que satisfaça as condições exigidas!";
// A row taken: the pinion, its module, the reference radii and the centre distance.
void sEscolheCremalheira(const LinhaCremalheira& l);
// "&Cálculo completo do par" for the rack and pinion (the row taken before).
bool sOkCremalheira(int linha, const OpcoesJDR& opcoes);

} // namespace zarv::trains
