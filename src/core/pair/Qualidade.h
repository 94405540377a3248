#pragma once
// The toothing quality grade (DIN 3 to 12): the suggested grade, the
// difficulty table of the finishing operation, the previous grade, and what
// a chosen grade does in each module (values, data box, calculation, next
// step). The calculations it starts (the pair geometry, the deviation rows)
// run here; the window shows what the result asks for.
#include <array>
#include <optional>
#include <string>

#include "core/math/PairGeometry.h"

namespace zarv::dialogs {

// The grade suggested on activation: 10 for the pinion and rack of the gear
// trains, otherwise min(12, mn * 0.3 + 5) rounded half to even, at least 3.
int fQualidadeSugerida();

// The previous grade: slot 145 in "ccc", "cgc", "jdr", "tol", "Ajuste" and
// "Jogo", taken only when it reads as a whole grade 3 to 12.
std::optional<int> fQualidadePrevia();

// Difficulty of the finishing operation: one label per filled cell.
struct CelulaDificuldade {
    int indice;        // lblGrauDific(indice)
    int coluna;        // 0 "Retificado", 1 "Rasqueteado", 2 "Fresado"
    int grau;          // the row's grade
    const char* texto; // "Muito alto" ... "Muito baixo"
};
extern const std::array<CelulaDificuldade, 15> kDificuldade;

// "Cremalheira / Q" followed by the grade's digits.
std::string fTextoQualidade(int grau);

// gGrupoEnsaio, the test group of the tolerance tables, from the module's
// configuration: line 13 of gSetup in "ccc", line 2 of gSetupTOL elsewhere
// (a damaged setting takes "B", the configuration's default).
void sDefineGrupoEnsaio();

// The thickness tolerance series of each wheel follows the grade where it is
// the one the grade before (`antes`) proposed (the tolerance results take the
// proposed series as chosen): a grade typed anew proposes its own, as on a
// first pass. A series chosen otherwise stays. Likewise the js grade of the
// centre distance the "Aa" list selected by default for the grade before.
void sSerieSegueQualidade(int antes, int grau);

// What the pair's geometry after the steps starts from, on every pass: the
// bearing eccentricity typed (none: the geometry proposes it from d1 and the
// grade), the usable tips and the tip radii as their steps took them, not
// what a calculation before left in force.
void sDadosDoPasso();

// A pair geometry beyond the tolerance tables has no tolerance results nor
// series of a pass before (nothing changes within the tables).
void sSemToleranciaForaDasTabelas();

// How the module goes on after a grade.
enum class FimQualidade : uint8_t {
    Nada,
    Router,              // the module's step router with a step
    ResultadoGeometria,  // the result selector's geometry option
    ResultadoTolerancia, // the tolerance result window frmResTol
    Epiciclico,          // the epicyclic check failed: see EpicicloFalha
    FalhaGeometria       // the pair geometry ended on one of its failure exits (its
                         // message shown): no result sheet, Save and Print disabled
};

enum class EpicicloFalha : uint8_t {
    Nenhuma,
    Informacao,  // the planet tip was reduced: the information message
    Pergunta     // the Yes/No question about larger tip diameters
};

struct QualidadeSaida {
    const char* dataBox = nullptr;      // data box written
    const char* stepButtons = nullptr;  // its step-button array
    int rotulo = -1;                    // value label
    std::string texto;                  // the label's text
    int botao = -1;                     // step button enabled
    const char* moldura = nullptr;      // frame of the data box made visible ("fraComplem5")
    FimQualidade fim = FimQualidade::Nada;
    const char* router = nullptr;
    int passo = 0;
    EpicicloFalha epiciclo = EpicicloFalha::Nenhuma;
};

// A grade chosen (grade click or OK with the remembered grade; previo for the
// previous-value action, which leaves the test group, the material codes and
// the other slots alone, but stores the grade as a click does: a new
// calculation offers the grade of the one before, and only a slot this
// calculation wrote goes into its file). Writes the program-wide values in the module's order and
// runs the calculation the module starts: the deviation rows here, the pair
// geometry through calculaGeometria (sCalculaGeometria with the pair's helix
// and pressure angles), which the caller passes.
// A run that ends on a failure exit makes the grade end in FalhaGeometria.
using CalculoGeometria = SaidaGeometria (*)();
QualidadeSaida sAplicaQualidade(int grau, bool previo, CalculoGeometria calculaGeometria);

// The texts of the epicyclic messages.
inline constexpr const char* kMsgRecobrimentoImpossivel =
    "Grau de recobrimento do par PLANETÁRIA E FIXA < 1.1    Engrenamento impossível.";
inline constexpr const char* kMsgRecobrimentoPergunta =
    "Grau de recobrimento do par PLANETÁRIA E FIXA < 1.1\r\rDeseja aumentar os diametros de cabeça das rodas "
    "SOLAR e (ou) PLANETÁRIA";

} // namespace zarv::dialogs
