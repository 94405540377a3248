#pragma once
// The values of the deviation result windows (frmResTol of the tolerance
// module, one wheel; frmResultDes of the pair modules, both wheels): the
// eighteen rows in mm, the combination of the composite rows 13..16 with a
// master wheel, and the inputs of the involute patterns of the tolerance module.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zarv {

// The master wheel's quality stored in a setup line: a grade 1..12, else the default 4.
uint8_t fQualidadeMaster(const std::string& linha);

// The stored deviation of a row (0..16) of wheel 1 or 2, mm.
float fValorDesvio(int linha, int roda);

// The combination of composite row 13 + i with the master wheel (quality
// gQualidadeMaster): ticked, each wheel's value becomes the root of the sum of
// the squares of the master's value and its base copy; unticked, the base
// copy. `soRoda1` combines wheel 1 only (the tolerance module's window).
void sCombinaComposto(int i, bool marcado, bool soRoda1);

// The pair windows' check box i (frmResultDes): stores the flag and slot
// 304 + i, takes the master quality of "ccc" or "cgc", combines both wheels.
void sMarcaDesvio(int i, bool marcado);

// The tolerance module window's check box i (frmResTol): the master quality of
// the module's setup, wheel 1 only; the tick is kept only as the window shows
// it (gMarcasResTol, which the printed sheet reads), in no flag and no slot.
void sMarcaDesvioTOL(int i, bool marcado);

// Activation of frmResTol: the master quality of the module's setup (line 3).
void sAtivaResTol();

// What a deviation window shows: the four check boxes and the value texts of
// the rows ("#0.000"; row 17 "Visual"; "---" for the wheel not analysed).
struct TextosDesvios {
    std::array<bool, 4> marcas{};
    std::array<std::string, 18> roda1;
    std::array<std::string, 18> roda2;
};

// The value texts of a row (0..16) of both wheels as the pair window shows
// them: "#0.000", and "---" for wheel 2 when one wheel is analysed.
std::array<std::string, 2> fTextosLinhaDesvio(int linha);

// sPreencheTolerancias: applies the stored check-box flags to the values of
// the current window (frmResTol in module "tol", frmResultDes otherwise) and
// formats every row.
TextosDesvios sPreencheTolerancias();

// The inputs of the involute patterns that the pair geometry computes in the
// pair modules, computed by the tolerance module's calculation (the quality
// dialog's OK and the restoring of a project) right after the deviations: the
// estimated tangential force, the default relief Ca (from the module's own
// face width), the thickness tolerance of wheel 1 by the quality band and the
// depth of its tip-relief zone gAjusteResult3. The pattern button, the relief
// and pattern windows and the printed sheet read them as computed here.
void sPreparaPadroesTOL();

// The results of the tolerance module for its wheel: every deviation row at
// the quality and the patterns' values. A wheel beyond the tolerance tables
// is refused with its message (false) and keeps no result of a wheel before,
// as a calculation that never worked them out has none.
bool sCalculaResultadosTOL();

// The pattern button of frmResultDes is disabled above Ff1 = 0.4 mm.
bool fBotaoPadroesHabilitado();

// The text of the description line of frmResultDes for a row (0..17) under
// the mouse; empty outside the rows.
std::string fDescricaoDesvio(int linha);

// The heads of the two value columns of the pair windows: "Motora" and
// "Movida", or "Solar" and "Planet" for the epicyclic gear train.
std::array<std::string, 2> fCabecasRodas();

// The "Desvios" tab of the result selector: closes the result windows, then
// refuses a pair beyond the tolerance tables with its message (false, nothing
// shown) or computes the dimension tolerances, records result window 5 and
// shows frmResultDes, letting it paint.
bool sClicaResultDes();

// The message that refuses a pair beyond the tolerance tables (a normal
// module above 70 mm or a reference diameter above 10000 mm); none within.
std::optional<std::string> fForaDasTabelasTolerancia();

// Shows that message (title "Atenção") when the pair is beyond the tables;
// true when it was refused.
bool fRecusaForaDasTabelas();

// A pair beyond the tables has no tolerance results: those a pair before
// left (the deviations, the thickness, span, ball, tip and root tolerances
// the sheets subtract, the centre-distance allowance, the root clearances
// and the backlash) go back to none, as a calculation that never computed
// them has them. The load capacity keeps its js grade and allowance Aa,
// which its own centre-distance step works out from the grade.
void sSemResultadosTolerancia();
// Nor the series its tolerance windows would have the user choose (Tsn of each
// wheel, Aa): a choice made there for another pair is not this pair's.
void sSemSeriesTolerancia();

} // namespace zarv
