#pragma once
// The epicyclic gear train (kind 4): a sun (zZ), planets (zP) and a fixed
// internal ring (zH, held negative), both meshes at the centre distance
// dP / 2. The planet-circle dialog's limits and OK, the options table (for
// 101 target sums of profile shifts of the sun-planet mesh, 8.0 down to -2.0,
// the tooth sum that fits the centre distance, the sun and planet split by
// the ratio, the ring from the ratio, the shifts of the three wheels), the
// choice of a row, and the scheme of the pitch circles.
#include <string>
#include <vector>

#include "core/trains/SetupJDR.h"

namespace zarv {
class DrawingSurface;
}

namespace zarv::trains {

// The planet-circle dialog: both limits are allowed values.
inline constexpr double kDiamCentrosPlanMin = 9;
inline constexpr double kDiamCentrosPlanMax = 1500;
// The OK: dP into gDiamCentrosPlan and slot 266, row 1 of frmJDR4, step 2.
void sOkEpicicloidal(double dP);

struct OpcaoEpicicloidal {
    int zZ = 0, zP = 0, zH = 0;  // zH negative
    float somaZP = 0;            // B = xZ + xP
    float somaPH = 0;            // H = xP + xH
    float xZ = 0, xP = 0, xH = 0;
    double razao = 0;  // 1 + |zH| / zZ
    double erro = 0;   // |razao - u|
    bool corrigida = false;  // xZ was limited or xP moved
};

struct TabelaEpicicloidal {
    std::vector<OpcaoEpicicloidal> linhas;
    int linhaPreferida = 0;  // 1-based row with the smallest |xP + xH| as shown (below 4); 0 for none
};

// The search from dP, u, mn, alpha n and beta: gDistCentros := dP / 2 (slot
// 64), gRelacao := (u - 2) / 2, then the rows.
TabelaEpicicloidal fTabelaEpicicloidal();

// The texts of a row: the picture name, then zZ, zP, zH, B, H, xZ, xP, xH, u
// efetivo, error.
std::vector<std::string> fTextosEpicicloidal(const OpcaoEpicicloidal& o);
// The widest texts each column of the table can show, as written: the
// search keeps sun and planet of 6 to 360 teeth, so the ring has at most
// zZ + 2 zP (and a few for the shifts), four digits and its sign; the sums
// within -2 .. 4 and the shifts within -1 .. 2 at their negative ends; the
// ratio at the dialog's upper limit (12, two digits) and its error, the
// rounding of the ring's teeth, below one.
std::vector<std::string> fTextosEpicicloidalMaisLargos();

inline constexpr const char* kMsgSemEpicicloidal =
    "Não existe nenhum jogo de rodas que satisfaça as condições exigidas!";

// "&Cálculo completo do sistema" with row `linha` (1-based): the rows after
// the table shown empty, the train's teeth and shifts as the row shows them
// into the program-wide values and the project record, the options into the
// settings file and the status bar, then step 6. False when the settings file
// could not be written (said so); the calculation goes on all the same.
bool sOkOpcaoEpicicloidal(const OpcaoEpicicloidal& o, int linha, const OpcoesJDR& opcoes);

// The scheme of the pitch circles of a train (zZ, zP, zH of a row) with mn,
// beta and dP in hand: the scale from -0.6 dH to 0.6 dH (y upwards) into
// gJanelaXMin .. gJanelaYMax, then the three axes, the sun, the ring, the
// three planets and the circle of the planet centres. False (nothing drawn)
// for a train whose circles cannot be formed.
bool sDesenhaEsquema(DrawingSurface& s, int zZ, int zP, int zH);

} // namespace zarv::trains
