#pragma once
// Virtual spur pair of a helical pair, the split of a sum of profile-shift
// coefficients between the wheels along a split line, and the table of
// eleven ready-made meshing properties the profile-shift windows offer.
#include <array>
#include <string>

namespace zarv {

// zn = z/cos^3(beta) for both wheels into gNumDentesVirtual1/2 (beta =
// gAnguloHelice).
void sNumDentesVirtuais(double z1, double z2);

// Slope s of the split line through (zm, xm) and the mean virtual number of
// teeth zm: the reducing line when gRelacao >= 1, else the increasing line
// (minus root). The caller forms x1 = xm + (zn1 - zm)*s, x2 = xm + (zn2 - zm)*s.
void sDistribuiDesloc(float& s, float& zm, float xm);
// The same with the line chosen by the caller: reducing (true) or increasing.
void sDistribuiDesloc(float& s, float& zm, float xm, bool reducao);

// Splits gSomaDesloc into gDesloc1 and gDesloc2: the reducing line when
// gTipoTransmissao is 0, else the increasing line (plus root); x1 is held in
// -1.5 .. 2 and then x2 is brought into -1.5 .. 2 by moving the excess to x1.
void sDivideSomaDesloc();

// One row of the profile-shift option table.
struct LinhaDesloc {
    float somaLinha = 0; // v: the row's sum of profile-shift coefficients
    float x1 = 0;        // profile-shift coefficient of wheel 1, 3 decimals
    float x2 = 0;        // profile-shift coefficient of wheel 2, 3 decimals
    float soma = 0;      // x1 + x2 of the rounded values
    float distancia = 0; // working centre distance aV, mm, 3 decimals
    std::string textoX1;        // "0.000"
    std::string textoX2;        // "0.000"
    std::string textoSoma;      // "0.000"
    std::string textoDistancia; // "#####0.000"
};

struct TabelaDesloc {
    // Window whose label arrays lblDeslocX1, lblDeslocX2, lblSXDesloc and
    // lblDistDesloc show the rows (row i at index i - 1): "frmDeslocPerf" in
    // module "ccc", "frmPropriedade" otherwise.
    std::string janela;
    std::array<LinhaDesloc, 11> linhas{};
};

// The eleven meshing properties ("01" to "11") for the virtual numbers of
// teeth zn1, zn2. Leaves gAnguloPressaoOperN, gInclinacaoDesloc and
// gNumDentesVirtualMedio as set by row 11.
TabelaDesloc sTabelaDesloc(double zn1, double zn2);

} // namespace zarv
