#pragma once
// Limits and suggestion of the normal-module dialog (frmmodnorm): a rule per
// module, the pre-design of the module by the load capacity in "ccc", the
// tooth numbers of the epicyclic train; and the standard list it offers.
#include <array>
#include <cstdint>

namespace zarv::dialogs {

// The 59 modules of the list (DIN 780 part 1, series I and II), as shown.
extern const std::array<const char*, 59> kListaModulos;
inline constexpr const char* kComentarioModulos =
    "Módulos normais conforme normas DIN 780 Parte 1 Série I e II \r\rMaior ou igual a 0.500";

// What activation computes. Nothing of it is program-wide until OK.
struct LimitesModulo {
    double inferior = 0.2;
    double superior = 70;
    float sugestao = 1;            // gFatorSugestao
    float alfaT = 0;               // gAnguloPressaoT of the last helix estimate
    bool preProjeto = false;       // "ccc": the load-capacity pre-design ran
    bool preProjetoValido = true;  // false: an input of the pre-design is missing (general rule used)
    float fatorVidaSug = 0;        // YN of the pre-design (gFatorVidaSug)
    float fatorVidaFlancoSug = 0;  // ZN (gFatorVidaFlancoSug)
    float estaticoVidaSug = 0;     // gEstaticoVidaSug
    // What the refusal names to change when the limits cross (a planet of
    // 5 teeth or fewer at module 1 leaves the epicyclic train's upper limit
    // below 0.5).
    const char* alterar = "os valores dos passos anteriores";
};

// The epicyclic train's advice: a small planet circle or a large ratio
// leaves too few planet teeth for any module of the box.
inline constexpr const char* kAlterarModuloEpicicloidal =
    "o círculo dos centros das planetárias ou a relação de transmissão (o planeta teria 5 dentes ou menos "
    "no módulo 1; o módulo máximo é zP / 10)";

// The largest module the box offers: in "ccc" the pre-design's upper limit
// is 1.3 times a module of the series, which ends at 70.
inline constexpr double kModuloMaximoSerie = 70;
inline constexpr double kModuloMaximoPreProjeto = 1.3 * kModuloMaximoSerie;

// Limits rule sLimitesModulo for one helix estimate (double beta, rad).
LimitesModulo sLimitesModulo(double beta, double betaB, double alfaT);
// The limits and suggestion of the current module: the epicyclic rule for
// gear-train kind 4, otherwise the helix estimate iterated with the rule (at
// most 100 passes; a non-finite estimate ends it).
LimitesModulo fLimitesModulo();

// Slot of the previous module: 118; 119, 120, 121 for the base variators of
// gear-train kind 5 (-1 when gVariadorModulo is another value).
int fSlotModulo();

// What "&OK" stores: what activation computed (the suggestion, which is also
// the module the helix box starts from, gAnguloPressaoT and, after a valid
// pre-design, its life factors), then the module mn itself (sDefineModuloNormal,
// slot 118) and, for the base variators of kind 5, the group's module.
void sOkModuloNormal(const LimitesModulo& l, float mn);
// The suggestion "&OK" keeps (gFatorSugestao, gModuloSugerido). An opened
// file keeps none: its restore keeps the suggestion the box shows again,
// so that the helix box's standard list and shaper window start where
// they did before Save.
void sGuardaSugestaoModulo(const LimitesModulo& l);

} // namespace zarv::dialogs
