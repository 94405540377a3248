#pragma once
// The common frame of the restore procedures. After a project file has been
// put into the program-wide state, the restore of the file's module makes
// that module current again, as if every step had just been entered: module
// key, toolbar button, status bar, data box (every label filled, every step
// enabled), derived values, the module's calculation and its result.
//
// A restore computes the module's values and applies its changes of the data
// box, the status bar and the result selector as window edits (through the
// navigation host and the main frame), in the order of its steps, between
// the module's own set-up routines. The frame dispatches by module
// key; a module whose restore is not built yet has no entry, and its files
// are refused before anything changes.
#include "core/workflow/InputUtilities.h"
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "core/project/ProjectRecords.h"
#include "core/workflow/UiEdits.h"

namespace zarv::project {

// What a restore leaves for the open command.
struct RestoreView {
    std::string moduleKey;      // gModulo after the restore
    uint8_t toolbarButton = 0;  // the button the open command presses (mBotaoModulo)
};

using CoreRestore = RestoreView (*)();
using RestoreCheck = bool (*)(const ProjectSlots&);

// Whether a module's files can be restored.
bool restoreAvailable(std::string_view moduleKey);
// Whether this file can be restored: its module has a restore and the file's
// variant (the kind of a gear train) is one that restore serves.
bool restoreAvailable(std::string_view moduleKey, const ProjectSlots& slots);

// Whether a file's values can be restored by its module: false for a value
// that no dialog of the module accepts and that makes its calculation
// meaningless (a module without a check accepts every value).
bool restoreAccepts(std::string_view moduleKey, const ProjectSlots& slots);

// The value an opening check refused, for the refusal's message: its slot and
// its limits in words ("deve estar entre -3 e 3"). A check records each value
// it refuses as it goes; the last one recorded before the check answers false
// is the one that made it refuse (slot -1: the check named none).
struct ValorRecusado {
    int slot = -1;
    std::string limites;
};
// The module's check of a file: no value when every value is accepted.
std::optional<ValorRecusado> restoreRefusal(std::string_view moduleKey, const ProjectSlots& slots);
// Records the refusal of a slot's value with its limits in words; returns false.
bool recusaValor(int slot, std::string limites);
// The limits in words: "deve estar entre A e B" (angles in degrees: "... graus").
std::string limitesEntre(double de, double ate, const char* unidade = "");
// A tooth thickness's limits in words: above 0, below the pitch.
std::string limitesEspessura(double passo);

// Runs the module's restore; no value when there is none.
std::optional<RestoreView> runCoreRestore(std::string_view moduleKey);

// The restore of a module after an open, leaving mBotaoModulo for the open
// command to press. False when the module has no restore.
// The helix angles of the file opened as their boxes took them, before the
// module's restore works from them: an angle below a thousandth of a radian
// typed in degrees has more digits than its record of 12 characters holds;
// the box's previous value typed again gives it back where it writes as the
// record's own text (dialogs::previousAngleAsTyped).
void helixAnglesAsTyped(std::string_view moduleKey);
bool restoreModule(std::string_view moduleKey);

// The status panels a module uses: 100 twips minimum width, visible.
void preparePanels(workflow::UiEdits& edits, int first, int last);
// The status panels a module does not use, hidden now as its start from the
// toolbar hides them.
void hideStatusPanels(int first, int last);

// An angle row of a data box by its display unit: the step button's caption
// (the stem and " (dec)", " (sex)" or " (rad)") and the label's text (decimal
// degrees "00.00000", degrees-minutes-seconds, or radians "0.000000"). No
// value for a unit outside 0 to 2: caption and label stay as they are.
struct AngleRow {
    std::string caption;
    std::string text;
};
std::optional<AngleRow> angleRow(float angle, int unit, const std::string& stem);
// The same row written as edits of a data box: label `labelIndex` of `labels`
// and the caption of step button `buttonIndex` of `buttons`.
void angleRowEdits(workflow::UiEdits& e, const std::string& box, const std::string& labels, const std::string& buttons,
                   int labelIndex, int buttonIndex, float angle, int unit, const std::string& stem);

// The labels ("lblCxDados") and step buttons of a module's data box as a
// restore writes them: edits gathered and applied together (`aplica`), before
// or after the box's set-up routine runs.
class CaixaRestauro {
public:
    CaixaRestauro(std::string janela, std::string botoes) : janela_(std::move(janela)), botoes_(std::move(botoes)) {}

    void rotulo(int i, const std::string& texto);
    void rotulo(int i, double valor, const char* mascara);
    // An angle by its unit; the step button's caption takes the unit's suffix
    // (a button below 0: no caption).
    void angulo(int i, int botao, float valor, int unidade, const std::string& raiz, const std::string& sufixo = {});
    void habilita(int ultimo);  // step buttons 0 to ultimo enabled
    void limpa(int ultimo);     // labels 0 to ultimo emptied
    void aplica();              // applies what was written so far
    workflow::UiEdits& edits() { return e_; }

private:
    std::string janela_, botoes_;
    workflow::UiEdits e_;
};

using workflow::showGeometryTabOrDisable;

// The opening checks read a slot as its number (an empty text is 0, a text
// without a number is not finite) and test it against a dialog's limits;
// angles are kept in radians and compared with limits in degrees, with room
// for the rounding of their texts.
double slotNumero(const ProjectSlots& slots, int slot);
bool slotEntre(const ProjectSlots& slots, int slot, double de, double ate);
bool slotInteiroEntre(const ProjectSlots& slots, int slot, double de, double ate);
bool slotAnguloEntre(const ProjectSlots& slots, int slot, double deGraus, double ateGraus);
// An angle's display unit as the angle boxes offer it: 0 decimal degrees,
// 1 degrees-minutes-seconds, 2 radians (an empty slot is 0).
bool slotUnidadeAngulo(const ProjectSlots& slots, int slot);
// A slot above a lower limit (a length, a feed): finite, above `acima`, up to `ate`.
bool slotAcima(const ProjectSlots& slots, int slot, double acima, double ate);
// A slot whose text is one of the given ones (a setup line, a mark).
bool slotUmDe(const ProjectSlots& slots, int slot, std::initializer_list<const char*> textos);

// The theoretical normal tooth thicknesses (2 x tan(alpha n) + pi/2) mn and the
// thickness allowances (theoretical less entered thickness) x 1000 um of both wheels.
void deriveThicknessAllowances();

// What the start of the analysis or the gear trains leaves for the sheets and
// a reopened file must give back: the deviation families of the pair's
// quality, and, when the pattern window was never used (slot 292 empty),
// no involute pattern chosen or applied to wheel 1 (7).
void restorePatternAndFamilies();

} // namespace zarv::project
