#pragma once
// The common result window of the single-quantity modules (frmResultGeral):
// each activation computes the results of the current module (gModulo) from
// the program-wide inputs and writes them as rows of four texts (name,
// notation, value, unit) in three blocks: main results (rows 0 to 3), related
// quantities (rows 4 to 9) and two free text lines (10 and 11). A branch per
// module computes its rows into a sheet; the window applies the sheet.
//
// A branch that cannot compute shows its message (title "Zarvell Info") and
// writes no rows; the sheet then says it failed, so the window leaves Save
// and Print as they were. A value that is not finite is never shown: the
// branch fails instead.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/workflow/UiEdits.h"

namespace zarv::results {

inline constexpr const char* kFrmResultGeral = "frmResultGeral";

// One row: the captions of lblResultPrinc, lblResultNot, lblResultValor and
// lblResultUnidade; the notation's font ("Symbol" shows Latin letters as
// Greek ones), empty for the window's own font.
struct LinhaGeral {
    std::string nome;
    std::string notacao;
    std::string valor;
    std::string unidade;
    std::string fonteNotacao;
};

// What a branch writes into the window.
struct FolhaGeral {
    std::string caption;                 // the window's caption
    int32_t ajuda = 0;                   // the window's help topic
    std::optional<std::string> tituloPrinc;
    std::optional<std::string> tituloRelac;
    std::optional<bool> titulosRelac;    // header of the related block: true enabled, false greyed
    std::optional<bool> info;            // lblTituloInfo enabled
    std::array<std::optional<LinhaGeral>, 10> linhas;
    std::array<std::optional<std::string>, 2> textos;  // lblResultPrinc(10) and (11)
    // Diameter module, tip diameter from ka: the admissible ka values for
    // cmbFatorAlt (refilled on each run of that option).
    std::optional<std::vector<std::string>> itensFatorAlt;
    bool falhou = false;                 // the branch could not compute (its message was shown)
};

// The values chosen in the four extra controls of the diameter module.
struct ControlesDiametros {
    std::string textoFatorAlt = "1.0";  // text of cmbFatorAlt
    std::string textoClasseIso = "10";  // text of cmbClasseIso
    int qualidade = 0;                  // the selected entry of lstQualidade (3..12), 0 none
    bool perfilII = false;              // optDeddendum(1) selected
};

// sPreencheTela: computes the results of the current module; a key that is
// none of the eleven gives an empty sheet (nothing changes in the window).
FolhaGeral sPreencheTela(const ControlesDiametros& controles = {});
// The same into a sheet the caller holds: the branch writes the caption and
// help topic into it first, so that a message shown while it computes can
// come up over a window that already shows them.
void sPreencheTela(FolhaGeral& folha, const ControlesDiametros& controles);

// The sheet as edits of frmResultGeral's controls.
workflow::UiEdits fEditsFolha(const FolhaGeral& folha);

// The extra controls of the diameter module that the activation shows, by
// gOpcaoDiametros (control names of frmResultGeral); empty outside "Diametros".
std::vector<std::string> fControlesDiametrosVisiveis();

// fDistCentrosServ: the centre distance at which the pair (gDiamRefAux1,
// gDiamRefAux2, gAnguloPressaoT) meshes with the transverse working pressure
// angle y (radians).
double fDistCentrosServ(double y);

// The limits of the two combo boxes of the diameter module; a refused text
// is replaced by "10" and "1.00". When no ka is admissible (gFatorAlturaMax
// below 0.4) the ka combo refuses nothing, so it never holds the focus.
bool fClasseIsoAceita(const std::string& texto);
bool fFatorAltAceito(const std::string& texto);
// The ISO class of the combo's text (the number of its last two characters).
uint8_t fClasseIsoDoTexto(const std::string& texto);
// A class chosen in the ISO combo: gClasseIso and slot 299 ("5" to "11").
void sEscolheClasseIso(const std::string& texto);

// ---------------------------------------------------------------------------
// Helpers the branches share.
namespace geral {

// Writes one row; false (and nothing written) when the value is not finite.
bool linha(FolhaGeral& f, int i, const std::string& nome, const std::string& notacao, double valor,
           const char* mascara, const std::string& unidade, const std::string& fonte = {});
// A row whose value is already a text.
void linhaTexto(FolhaGeral& f, int i, const std::string& nome, const std::string& notacao,
                const std::string& valor, const std::string& unidade, const std::string& fonte = {});
// A row with an angle in radians shown in degrees, minutes and seconds.
bool linhaGMS(FolhaGeral& f, int i, const std::string& nome, const std::string& notacao, double rad,
              const std::string& fonte = {});
// fRadParaGMS of the text of a single-precision angle in radians.
std::string textoGMS(double rad);
// The unit text of an angle in degrees, minutes and seconds.
extern const std::string kUnidadeGMS;
// Shows the message of a branch that cannot compute and clears its rows.
void falha(FolhaGeral& f, const std::string& linha1, const std::string& linha2);
// The message of a branch whose arithmetic gives no real value.
void falhaCalculo(FolhaGeral& f);
// The sheet fails when any of its values is not finite.
bool finitos(std::initializer_list<double> valores);
// A value rounded to three decimals (halves to even) as the text of a slot.
std::string textoSlot3(double v);
// A single-precision value as the text of a slot.
std::string textoSlot(float v);

} // namespace geral

} // namespace zarv::results
