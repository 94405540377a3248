#pragma once
// Dimension tolerances of the pair (window frmResultTol): tip, chamfer-start,
// root and tip-relief diameters, tooth thickness, span W, dimension over balls
// M, crowning, root clearances, the centre-distance allowance and the backlash
// with its verdicts; and the choices of the Tsn series and the js grade.
#include <array>
#include <string>

namespace zarv {

// The four js grades of the "Aa" list by quality (Q 3: 5..8; 4-6: 6..9;
// 7-9: 7..10; 10-12: 8..11).
std::array<int, 4> fGrausListaAa(int qualidade);

// The default Tsn series position (0..9 for 21..30) by quality: 3 for 3-5,
// 4 for 6-7, 5 for 8-10, 6 for 11-12; 0 outside.
int fSerieTsnPadrao(int qualidade);

// A choice in the "Aa" list (position 0..3): js grade chosen by hand, slot
// 288, and the allowance at the pair's centre distance.
void sEscolheAa(int posicao);

// A choice in a Tsn series list (wheel 1 or 2, series 21..30), slot 286/287.
void sEscolheSerieTsn(int roda, int serie);

// The list positions after a computation (-1: none selected).
struct SeriesTsn {
    int s1 = -1;
    int s2 = -1;
};

// sCalculaResultTol: with the positions selected in the two series lists
// (-1 none), computes the tolerances and, for a pair, the deviations as the
// deviation window shows them (sMostraTolerancias) and the backlash; a list
// whose selection the computation changes is chosen as a user's click would
// (sEscolheSerieTsn). Returns the positions to show.
SeriesTsn sCalculaResultTol(int selecionada1, int selecionada2);

// The texts of the window (rows top to bottom: Ada, ANk, Adf, Ade, Tsn, AWk,
// AMd, ACc, Css, Csi) of both wheels, the "Aa" row, the four backlash values
// (service min, max; inspection min, max) and the verdict pictures.
struct TextosResultTol {
    std::array<std::string, 10> roda1;
    std::array<std::string, 10> roda2;
    std::string aa;
    std::array<std::string, 4> jogo;
    std::string iconeJogoMin, iconeJogoMax, iconeTsn1, iconeTsn2;
    bool umaRoda = false;  // analysis of one wheel: wheel 2, Aa and backlash not written
};
TextosResultTol sPreencheResultTol();

// The text of the "Aa" row: "js ", the grade, "    ±" and Aa.
std::string fTextoAa();

// The "Tolerâncias" tab of the result selector: closes the result windows,
// then refuses a pair beyond the tolerance tables with its message (false,
// nothing shown) or records result window 6 and shows frmResultTol, whose
// opening computes (sAbreResultTol).
bool sClicaResultTol();

// The opening of frmResultTol: the four grades of the "Aa" list by quality,
// the entry chosen (the stored one, else the second) as its click does, the
// tip-diameter tolerances and the computation. Positions to select.
struct AberturaResultTol {
    std::array<int, 4> graus{};
    int posicaoAa = 1;
    SeriesTsn series;
};
AberturaResultTol sAbreResultTol();

// "Padrão": the second "Aa" entry and both Tsn series at wheel 1's default
// position by quality, each chosen as its click does, then the computation.
AberturaResultTol sPadraoResultTol();

// What frmResultTol's load changes by module: the centre-distance row of a
// pinion and rack (caption, symbol, the rack-diameter tolerance of the gear
// train, computed here into gTolDiamCremalheira) and the controls hidden.
struct LayoutResultTol {
    bool umaRoda = false;         // one wheel analysed: wheel 2, Aa and backlash controls hidden
    bool cremalheiraJDR = false;  // gear-train rack: the "Aa" row is the rack diameter's
    bool ocultaJogoServico = false;
    bool ocultaAaEJogo = false;   // gear-train rack with zero backlash
    std::string legendaAa = "Tolerância da distâncias entre centros";
    std::string simboloAa = "Aa";
    std::string textoAa;          // the rack-diameter tolerance text; empty otherwise
};
LayoutResultTol fLayoutResultTol();

// Whether the elasticity field of frmJogoFlancos admits e (mm): from the
// shaft-deflection limits of the load capacity, compared in single
// precision. Without a load-capacity run only 0 passes.
bool fElasticidadeAdmitida(float e);

// The backlash-factor button: the elasticity frmJogoFlancos offers, from
// slot 79 and at least 0.001 where its field admits that, else the
// calculation's own (so the window shows the input the results were worked
// with); its fields from the calculation's values again (what "Gráficos"
// took is let go). The calculation's elasticity stays.
void sPreparaJogoFlancos();

} // namespace zarv
