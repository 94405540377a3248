#pragma once
// The table of options of the geometric analysis: the rows of the option
// search as the grids show them, the exact-module row, the acceptance index,
// the choice of a row, the helix-angle adjustment of a helical choice and the
// confirmation, which applies the row and computes the complete geometry.
// The windows show these rows; values are read back from the rows, never
// from the cell texts.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/math/PairGeometry.h"

namespace zarv::analysis {

inline constexpr const char* kIconeOk = "\\Ok.bmp";
inline constexpr const char* kIconeExclama = "\\Exclama.bmp";
inline constexpr const char* kIconeRuim = "\\bad.bmp";

struct LinhaTabelaAGM {
    int opcao = 0;                       // option 0..14 (pressure angle)
    std::string icone;                   // status picture, "" for none
    std::array<std::string, 9> celulas;  // column texts; column 0 holds the icon
    float anguloPressao = 0;             // rad
    float modulo = 0;                    // normal module, mm
    float x1 = 0, x2 = 0, sn1 = 0, sn2 = 0;
    float anguloHelice = 0;              // rad, as column 7 shows it (whole seconds)
    double erro = 0;                     // column 8, micrometres
};

std::string fTituloTabelaAGM();
std::array<std::string, 9> fCabecasTabelaAGM();

// The acceptance index runs from 1 to max(1, Int(0.2 / precision)).
int fMaximoRigor();
// The index stored in slot 327 when it is a whole number from 1 to maximo.
std::optional<int> fRigorGuardado(int maximo);
// A new index: gRigorPrecisao, gToleranciaAGM = n², the search again.
void sMudaRigor(int n);

// The fifteen rows of the last search, in option order.
std::vector<LinhaTabelaAGM> fLinhasTabelaAGM();
// The exact-module row of option e (0..14); writes gDiamRefAux1/2.
LinhaTabelaAGM fLinhaExataAGM(int e);
// Sorting: column 8 (error, by value) or column 1 (pressure angle); stable, ascending.
void sOrdenaLinhasAGM(std::vector<LinhaTabelaAGM>& linhas, int coluna);

// The profile shifts a chosen row may have (each wheel).
inline constexpr double kDeslocMinAGM = -1.5;
inline constexpr double kDeslocMaxAGM = 2;

enum class EscolhaAGM { Valida, ForaDoIndice, ForaDosDeslocamentos };
// A click on a row: records the grid (gAvisoPendenteAGM -1 for the exact
// row) and clears gAnguloHeliceAGM, then judges the row.
EscolhaAGM fEscolheLinhaAGM(const LinhaTabelaAGM& linha, bool exata);
const char* fMensagemEscolhaAGM(EscolhaAGM e);

// ---- helix-angle adjustment -------------------------------------------------------
struct AjusteHeliceAGM {
    float maximo = 0, minimo = 0;  // degrees
    int posicoes = 1;              // bar from 1 (lower limit) to posicoes (upper limit)
    int posicao = 1;               // the option's own angle
    std::string texto;             // the option's angle as column 7 shows it
};
double fFatorQualidadeHelice(int q);
AjusteHeliceAGM fAjusteHeliceAGM(const LinhaTabelaAGM& linha);
// The angle at bar position p, degrees-minutes-seconds text.
std::string fAnguloAjusteAGM(const AjusteHeliceAGM& a, int p);

// ---- confirmation -------------------------------------------------------------------
// "&Ok" of the table (helix nullopt: the row's own angle, spur 0) or of the
// adjustment (the angle shown, a degrees-minutes-seconds text): applies the
// row, computes the complete geometry, fills the frame "Opção selecionada"
// and shows the geometry sheet; a geometry that fails takes the analysis back
// to the step its exit names. True when the sheet is shown.
bool sConfirmaOpcaoAGM(const LinhaTabelaAGM& linha, const std::optional<std::string>& heliceAjustada);

// The end of a run of the pair geometry in the analysis (the table's OK, the
// adjustment's OK, an opened file): the option it shows in the data box
// (frame "Opção selecionada", filled before the run can end) and, on a failed
// exit, Save disabled and the step the exit names asked again. True when the
// run was complete.
bool sFimGeometriaAGM(const ResultadoGeometria& r);

// The geometry sheet was shown: Save and Print enabled; the pressure angle
// shown in degrees-minutes-seconds.
void sResultadoMostradoAGM();

} // namespace zarv::analysis
