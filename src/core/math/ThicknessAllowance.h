#pragma once
// DIN 3967 upper tooth-thickness allowance by series and reference-diameter
// class.
#include <cstdint>
#include <optional>

namespace zarv {

// Series index 0 to 10 ("a", "ab", "b", "bc", "c", "cd", "d", "e", "f", "g",
// "h") and reference diameter d (mm): writes the allowance magnitude (um) into
// gAfastamentoSup and the series formula C*e^(k*class) into gAfastTabela.
// Series "h" and any other index give 0 (gAfastTabela unchanged).
void sAfastamentoSuperior(int16_t serie, double diametro);

// The reference-diameter class of the allowance table, the one rule every
// caller uses: 0 below 10 mm, 1 for 10 to 50 mm, then up to 125, 280, 560,
// 1000, 1600, 2500, 4000, 6300 and 10000 mm (each upper bound included).
// Diameters above 10000 mm lie beyond the table and take its last class, 10;
// a diameter that is not a number takes class 0.
int16_t fClasseDiametroAfast(double diametro);

// The allowance of a series at a class given directly (the range a user
// picked): class 0 to 10; 11 (no range picked) reads the series' last entry.
// Same outputs as sAfastamentoSuperior.
void sAfastamentoSuperiorClasse(int16_t serie, int16_t classe);

// The same lookups without writing anything: the allowance magnitude (um)
// and the series formula (none for series "h" and other indices).
struct AfastamentoSuperior {
    float superior = 0;
    std::optional<double> tabela;
};
AfastamentoSuperior fAfastamentoSuperior(int16_t serie, double diametro);
AfastamentoSuperior fAfastamentoSuperiorClasse(int16_t serie, int16_t classe);

// Default allowance series for the current pair: 10 ("h") in the rack and
// pinion of the gear trains; otherwise by the normal module, each bound in
// the lower range: up to 2.5 "e" (7), 4 "d", 6 "cd", 10 "c", 16 "bc",
// 33 "b", 40 "ab", above 40 "a" (0).
int16_t fSeriePadraoModulo();

// The thicknesses the tooth-height step works out for the pair in force,
// before the thickness step chooses its own: each wheel's theoretical
// thickness (2 x tan αn + π/2) mn (gEspessuraTeorica1/2) less the upper
// allowance of the default series at its reference diameter z mn / cos β
// (gEspessura1/2). The allowances are looked up as sAfastamentoSuperior does
// (gAfastamentoSup keeps wheel 2's); wheel 1's is returned, um.
float sEspessurasDaAltura();

// Letters of the allowance series, index 0 to 10.
inline constexpr const char* kSeriesAfastamento[11] = {"a", "ab", "b", "bc", "c", "cd", "d", "e", "f", "g", "h"};


// Tooth-thickness tolerance Tsn (um) of tolerance series `serie` (0 to 9 for
// the DIN 3967 series 21 to 30) into `resultado`. The class comes from the
// reference diameter by the one class rule above (in module "Espes" the
// argument is the range index 0 to 10 the user picked); the smallest class
// takes its fixed row, the others the formula snapped to the 29 standard
// values (ties to the larger). A series outside 0 to 9 leaves the smallest
// class's result unchanged.
void sTolEspessura(int16_t& resultado, double diametro, int16_t serie);

// The tolerance (um) of class number 1 (d < 10 mm, the fixed row) to 11 and
// series 0 to 9; nothing for a series outside that range in class 1.
std::optional<int16_t> fTolEspessuraClasse(int classe, int16_t serie);

// The 29 standard tooth-thickness tolerances, um.
inline constexpr int16_t kTolEspessuraPadrao[29] = {3,   5,   6,   8,   10,  12,  16,  20,   25,   30,
                                                    40,  50,  60,  80,  100, 130, 160, 200,  250,  300,
                                                    400, 500, 600, 800, 1000, 1300, 1600, 2000, 2400};

// Allowance and tolerance of the wheel whose maximum and minimum thickness
// were entered (wheel 2 in module "Jogo" when gRodaMaxMin is 2, else wheel 1):
// its theoretical thickness, its allowance (wheel 1 never below 0) and its
// tolerance, whole um.
void sCalculaEspessuraMaxMin();

// Whether a minimum thickness may stand with a maximum: not above it.
inline bool fEspessuraMinAceita(double maxima, double minima) { return minima <= maxima; }

} // namespace zarv
