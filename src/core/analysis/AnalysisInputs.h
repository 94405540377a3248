#pragma once
// The measurement dialogs of the geometric analysis ("agm", steps 4 and 8 to
// 14): limits, suggestions, what each OK stores and the OK rows. The windows
// work the limits out inside a provisional scope (some of them run library
// routines that write program-wide values); the OKs run the same
// calculations outside it, so what the later steps read is what the OK left.
// The largest module of the option search (gWkAGM) is stored by the OKs of
// steps 6 to 8 from the values in force.
#include <optional>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::analysis {

inline constexpr const char* kMsgIncompativeis = "Os dados introduzidos não são compatíveis entre sí";
inline constexpr const char* kMsgDivisaoZero =
    "Os dados introduzidos não permitem calcular os limites: um módulo, um diâmetro ou um número de dentes é "
    "zero. Corrija os passos anteriores.";

struct Limites {
    double inferior = 0, superior = 0;
};

// The dimension over tips, the tip thickness and the dimension over roots
// also serve the diameters module ("Diametros": options 12, 3 and 13, steps
// 14, 8 or 15 and 16). There each takes one value of wheel 1; the two
// dimensions lie between these limits.
inline constexpr double kDiametroMin = 1;
inline constexpr double kDiametroMax = 25000;

// A refusal of data that would divide by a zero module, diameter or tooth
// count (the module of the spans when `comModulo`, the diameter of the
// measured helix when `comDiametro`); nothing when they are usable.
std::optional<std::string> fRecusaDivisaoAGM(bool comModulo, bool comDiametro = true);

// ---- step 4: diameter of the measured helix angle (frmDiamHel) ---------------
Limites fLimitesDiamHel();  // whole numbers, mask "###0.000"
void sOkDiamHel(float dh);
const dialogs::OkRow* okDiamHel();

// ---- step 8: span over k - 1 teeth (frmWkMenos1) ------------------------------------
std::string fTituloWkMenos1();
Limites fLimitesWkMenos1();
// OK: W(k-1); for one wheel also the largest module of the search from the
// two spans just confirmed.
void sOkWkMenos1(float W);
const dialogs::OkRow* okWkMenos1();

// ---- step 9: measured backlash (frmJogoMedido) -----------------------------------
struct LimitesJogo {
    double inferior = 0, superior = 0, sugestao = 0;
};
LimitesJogo fLimitesJogoMedido();
std::optional<std::string> fPrevioJogoMedido();  // the backlash as it was typed, "#0.000"
void sOkJogoMedido(float jt);  // stores jt cos(beta)
const dialogs::OkRow* okJogoMedido();

// ---- step 10: quality (frmQualidAGM) --------------------------------------------
int fSugestaoQualidAGM();
std::optional<int> fPrevioQualidAGM();  // a grade 3..12 in slot 145
void sOkQualidAGM(int grau);
const dialogs::OkRow* okQualidAGM();

// ---- step 11: instrument precision (frmPrecInstr) ---------------------------------
inline constexpr const char* kPrecisaoMin = "0.002";
inline constexpr const char* kPrecisaoMax = "0.200";
inline constexpr const char* kPrecisaoSugestao = "0.010";
void sOkPrecInstr(float p);
const dialogs::OkRow* okPrecInstr();

// ---- step 12: dimension over tips (frmDimCristas) ---------------------------------
// Limits of wheel `roda` (0 or 1); wheel 2 takes the reference helix angle
// and x1 of wheel 1 from the same data. Writes gModuloNormal, gDeslocAtual
// and, for wheel 2, gSomaDesloc and gAnguloPressaoT. Outside "agm": 1 to 25000.
Limites fLimitesCristas(int roda);
// OK: gDimCristas; in "agm" also the provisional tip diameters (and the
// second wheel's values for the pair).
void sOkCristas(float m1, float m2);
const dialogs::OkRow* okCristas();

// ---- step 13: tip thickness (frmEspCab) ------------------------------------------
// The raw upper limit of wheel `roda` (the tip thickness without chamfer);
// writes the quantities of that wheel (module, reference helix angle,
// thickness, shift, diameters, gEspessuraCabeca1/2 and slots 325, 326).
// Outside "agm" it writes nothing: option 3 the thickness at the base circle
// (three decimals), option 12 Int(Ma pi / 8) + 0.01, any other 100.01.
double fLimiteEspCab(int roda);
// The title, the help topic and whether the notes show, by module and option.
struct TituloEspCab {
    const char* titulo;
    int32_t ajuda;
    bool notas;
};
TituloEspCab fTituloEspCab();
// OK rows of the diameters module (none in "agm", whose OK goes on itself).
const dialogs::OkRow* okEspCab();
const dialogs::OkRow* okRaizes();
// The upper limit as shown: raw - 0.001 to three decimals (nothing when the
// tooth is pointed before the tip: the data do not fit).
std::optional<double> fSuperiorEspCab(double bruto);
// OK: the quantities of both wheels, the tip thicknesses and the tip
// diameters from the dimensions over tips. In the diameters module gEspCab1 =
// gEspCab and, for option 12, the tip diameter gDiamCabeca1; slot 85.
void sOkEspCab(float s1, float s2);

// ---- step 14: dimension over roots (frmDimRaizes) ---------------------------------
// Nothing when the data do not fit (the caller reports it and goes back to
// step 6). Outside "agm": 1 to 25000.
std::optional<Limites> fLimitesRaizes(int roda);
// OK: the root diameters, then (in "agm") the option search with the
// acceptance index 1 and the table of options; in the diameters module the
// root diameter gDiamPe1 of wheel 1 only.
void sOkRaizes(float m1, float m2);

// Data that do not fit (tip thickness, root limits): the message, steps 6 to
// 14 disabled, labels 7 to 18 emptied, the module back at step 6.
void sDadosIncompativeisAGM();

} // namespace zarv::analysis
