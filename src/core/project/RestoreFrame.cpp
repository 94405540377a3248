/*
 * Looks up a module's key in one table and, from its row, checks a file's slots or rebuilds the
 * module's state and window. Checking works on the slots: restoreRefusal runs the record limits,
 * then the row's own check, whose slot tests note a failure through recusaValor in a per-thread
 * record that is read back at the end. Restoring works on the program-wide state, which must
 * already hold the file's values: runCoreRestore first refines the helix angles, then calls the
 * row's restore. The remaining functions are helpers for those restores, gathering window edits
 * and deriving values.
 */
#include "core/project/RestoreFrame.h"

#include <array>
#include <cmath>

#include "core/project/RecordLimits.h"
#include "core/project/RestoreAGM.h"
#include "core/math/AngleTexts.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/ModuloNormal.h"
#include "core/project/RestoreTempo.h"
#include "core/project/RestoreInv.h"
#include "core/project/RestoreCCC.h"
#include "core/project/RestoreCGC.h"
#include "core/project/RestoreSingle.h"
#include "core/project/RestoreFit.h"
#include "core/project/RestoreTOL.h"
#include "core/state/ProgramState.h"
#include "core/project/RestoreJDR.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"

namespace zarv::project {

namespace {

// One row per module. A row written with three initialisers leaves `built` null, which holds for
// every row but "jdr".
struct RestoreEntry {
    const char* moduleKey;
    CoreRestore restore;
    RestoreCheck accepts;  // null: every value
    RestoreCheck built = nullptr;  // null: every file of the module; else the files whose variant is built
};

// The restores built so far. A module that is not listed cannot be opened yet.
constexpr std::array<RestoreEntry, 19> kRestauracoes{{
    {"cgc", sRestauraCGC, fValoresCGCAceitos},
    {"tol", sRestauraTOL, fValoresTOLAceitos},
    {"ccc", sRestauraCCC, fValoresCCCAceitos},
    {"dce", sRestauraDCE, fValoresDCEAceitos},
    {"DistCen", sRestauraDistCen, fValoresDistCenAceitos},
    {"Diametros", sRestauraDiametros, fValoresDiametrosAceitos},
    {"Angulos", sRestauraAngulos, fValoresAngulosAceitos},
    {"DeslPerfil", sRestauraDeslPerfil, fValoresDeslPerfilAceitos},
    {"Recobrim", sRestauraRecobrim, fValoresRecobrimAceitos},
    {"Espes", sRestauraEspes, fValoresEspesAceitos},
    {"DimW", sRestauraDimW, fValoresDimWAceitos},
    {"DimM", sRestauraDimM, fValoresDimMAceitos},
    {"Ajuste", sRestauraAjuste, fValoresAjusteAceitos},
    {"Jogo", sRestauraJogo, fValoresJogoAceitos},
    {"Des", sRestauraDes, fValoresDesAceitos},
    {"agm", analysis::sRestauraAGM, fValoresAGMAceitos},
    {"Tempo", machining::sRestauraTempo, machining::fValoresTempoAceitos},
    {"Inv", involutometry::sRestauraInv, involutometry::fValoresInvAceitos},
    {"jdr", trains::sRestauraJDR, trains::fValoresJDRAceitos, trains::fRestauracaoJDRDisponivel},
}};

// Exact, case-sensitive match of the key. The pointer goes into the constant table, so it stays
// valid for the whole run; null means the module has no restore, and callers must test for it.
const RestoreEntry* entryOf(std::string_view key)
{
    for (const RestoreEntry& e : kRestauracoes)
        if (key == e.moduleKey)
            return &e;
    return nullptr;
}

} // namespace

// Looks at the key alone, so "jdr" answers true here whatever the kind of train; the overload with
// the slots also asks the row's variant test.
bool restoreAvailable(std::string_view moduleKey) { return entryOf(moduleKey) != nullptr; }

bool restoreAvailable(std::string_view moduleKey, const ProjectSlots& slots)
{
    const RestoreEntry* e = entryOf(moduleKey);
    return e && (!e->built || e->built(slots));
}

namespace {

// The refusal the running check recorded last (one check runs at a time per thread).
thread_local ValorRecusado tRecusa;

std::string textoLimite(double v) { return num::generalText(static_cast<float>(v)); }

} // namespace

// Returning false lets a test be written as `condition || recusaValor(...)`: the refusal is
// recorded only when the condition fails, and the whole expression is then false. Each call
// overwrites the one before.
bool recusaValor(int slot, std::string limites)
{
    tRecusa = ValorRecusado{slot, std::move(limites)};
    return false;
}

// With -3 and 3 the text is "deve estar entre -3 e 3"; with 1e-7 and 70 it is "deve ser maior que
// 0 e no máximo 70". A lower limit of exactly 0 takes the first form, since 0 itself is then
// allowed.
std::string limitesEntre(double de, double ate, const char* unidade)
{
    // A lower limit just above zero stands for "above zero".
    if (de > 0 && de < 1e-6)
        return "deve ser maior que 0 e no máximo " + textoLimite(ate) + unidade;
    return "deve estar entre " + textoLimite(de) + " e " + textoLimite(ate) + unidade;
}

std::string limitesEspessura(double passo) { return "deve ser maior que 0 e menor que o passo " + textoLimite(passo); }

// An unlisted module gives a refusal with slot -1, not an empty optional, because an empty
// optional means the file is accepted.
std::optional<ValorRecusado> restoreRefusal(std::string_view moduleKey, const ProjectSlots& slots)
{
    const RestoreEntry* e = entryOf(moduleKey);
    if (!e)
        return ValorRecusado{};
    // Cleared before each run; otherwise a check that answers false without naming a value would
    // report the slot left by an earlier file.
    tRecusa = ValorRecusado{};
    // Every record within the limits of the dialog that writes it, then the
    // module's own check of the limits that depend on other values.
    if (const FileType* tipo = fileTypeOfModule(moduleKey))
        if (auto r = recordsRefusal(*tipo, slots))
            return ValorRecusado{tipo->records[static_cast<std::size_t>(r->record - 1)], std::move(r->limites)};
    // Reached only when no record was refused, so a module's check can count on the record limits
    // already holding. Those refusals number records from 1, hence the minus one when the record
    // is turned into its slot.
    if (!e->accepts || e->accepts(slots))
        return std::nullopt;
    return tRecusa;
}

bool restoreAccepts(std::string_view moduleKey, const ProjectSlots& slots)
{
    return !restoreRefusal(moduleKey, slots).has_value();
}

std::optional<RestoreView> runCoreRestore(std::string_view moduleKey)
{
    const RestoreEntry* e = entryOf(moduleKey);
    if (!e)
        return std::nullopt;
    // Must come before the restore, which computes from these angles; afterwards the results would
    // rest on the shorter text of the record.
    helixAnglesAsTyped(moduleKey);
    const RestoreView v = e->restore();
    // The module box's suggestion, which no file keeps: where the calculation
    // took a module, the box's OK kept the suggestion it showed, and the
    // helix box after it starts its standard list and shaper window there.
    // (The geometric analysis works its module out: it shows no module box.)
    const int slot = dialogs::fSlotModulo();
    // The sign of the slot is tested before the cast, since -1 turned into an unsigned index would
    // point far outside the array. An empty slot means no module was entered, so there is no
    // suggestion to keep.
    if (moduleKey != "agm" && slot >= 0 && !gDadosProjeto[static_cast<std::size_t>(slot)].empty())
        dialogs::sGuardaSugestaoModulo(dialogs::fLimitesModulo());
    return v;
}

void helixAnglesAsTyped(std::string_view moduleKey)
{
    // The variable-ratio trains' helix box serves the base variator chosen
    // (none on opening): their rows hang on that choice.
    const bool variadores = moduleKey == "jdr" && gDadosJogo.gTipoTrem == 5;
    if (!variadores && !dialogs::findHelixOkRow(moduleKey))
        return;  // no helix box in this module's steps
    // Option 7 of the angles: slot 12 keeps the reference helix its result
    // worked out (the measured one, as typed, is in slot 418).
    if (moduleKey == "Angulos" && gOpcoes.gOpcaoAngulos == 7)
        return;
    // Indexed by value slot less 12: slot 12 is the common helix angle and slot 14, index 2, is
    // gAnguloHelice2. Pairs with a slot outside 12 to 15 are skipped, and an angle stays as loaded
    // when previousAngleAsTyped gives no value.
    float* const angulos[] = {&gGeo.gAnguloHelice, &gGeo.gAnguloHelice1, &gGeo.gAnguloHelice2, &gGeo.gAnguloHelice3};
    const auto toma = [&](dialogs::HelixSlots s) {
        if (s.value >= 12 && s.value <= 15)
            if (const std::optional<float> a = dialogs::previousAngleAsTyped(s.value, s.format))
                *angulos[s.value - 12] = *a;
    };
    toma({12, 7});
    // The members of the shaving modules and the base variators of the
    // variable-ratio trains: each has its own value (and format) slot.
    if (moduleKey == "dce" || moduleKey == "Tempo") {
        for (const bool segundo : {false, true})
            toma(dialogs::helixPreviousSlots(moduleKey, 0, segundo, 0));
    } else if (variadores) {
        for (int variador = 1; variador <= 3; ++variador)
            toma(dialogs::helixPreviousSlots(moduleKey, 5, false, variador));
    }
}

// The toolbar button is stored only after the restore has run; for an unlisted module the main
// frame is left untouched.
bool restoreModule(std::string_view moduleKey)
{
    const std::optional<RestoreView> view = runCoreRestore(moduleKey);
    if (!view)
        return false;
    workflow::mainFrame().mBotaoModulo = view->toolbarButton;
    return true;
}

// Only adds to the caller's edits, which the caller must apply; hideStatusPanels below applies its
// own at once. Both ends of the range are included.
void preparePanels(workflow::UiEdits& edits, int first, int last)
{
    for (int p = first; p <= last; ++p) {
        edits.panelMinWidth(p, 100);
        edits.panelVisible(p, true);
    }
}

void hideStatusPanels(int first, int last)
{
    workflow::UiEdits edits;
    for (int p = first; p <= last; ++p)
        edits.panelVisible(p, false);
    workflow::applyEdits(edits);
}

std::optional<AngleRow> angleRow(float angle, int unit, const std::string& stem)
{
    switch (unit) {
    case 0:
        return AngleRow{stem + " (dec)", num::formatMask(angle * 180.0 / 3.141592654, "00.00000")};
    case 1:
        return AngleRow{stem + " (sex)", fRadParaGMS(num::signedText(angle))};
    case 2:
        return AngleRow{stem + " (rad)", num::formatMask(angle, "0.000000")};
    default:
        return std::nullopt;
    }
}

void angleRowEdits(workflow::UiEdits& e, const std::string& box, const std::string& labels, const std::string& buttons,
                   int labelIndex, int buttonIndex, float angle, int unit, const std::string& stem)
{
    if (auto row = angleRow(angle, unit, stem)) {
        e.caption(box, labels, labelIndex, row->text);
        e.caption(box, buttons, buttonIndex, row->caption);
    }
}

void CaixaRestauro::rotulo(int i, const std::string& texto) { e_.caption(janela_, "lblCxDados", i, texto); }

void CaixaRestauro::rotulo(int i, double valor, const char* mascara) { rotulo(i, num::formatMask(valor, mascara)); }

// The extra suffix goes on the label's text, not on the button's caption. An unknown unit writes
// neither.
void CaixaRestauro::angulo(int i, int botao, float valor, int unidade, const std::string& raiz,
                           const std::string& sufixo)
{
    if (auto row = angleRow(valor, unidade, raiz)) {
        rotulo(i, row->text + sufixo);
        if (botao >= 0)
            e_.caption(janela_, botoes_, botao, row->caption);
    }
}

void CaixaRestauro::habilita(int ultimo)
{
    for (int i = 0; i <= ultimo; ++i)
        e_.enabled(janela_, botoes_, i, true);
}

void CaixaRestauro::limpa(int ultimo)
{
    for (int i = 0; i <= ultimo; ++i)
        rotulo(i, "");
}

// The edits are emptied once applied, so a second call sends only what was written since the
// first.
void CaixaRestauro::aplica()
{
    workflow::applyEdits(e_);
    e_ = workflow::UiEdits{};
}

// A slot outside the array also gives NaN, which fails every range test built on this function, so
// it ends as a refusal and not as a bad read.
double slotNumero(const ProjectSlots& slots, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(slots.size()))
        return std::nan("");
    return num::parseWholeText(slots[static_cast<std::size_t>(slot)]).value_or(std::nan(""));
}

bool slotEntre(const ProjectSlots& slots, int slot, double de, double ate)
{
    const double v = slotNumero(slots, slot);
    return (std::isfinite(v) && v >= de && v <= ate) || recusaValor(slot, limitesEntre(de, ate));
}

// The comparison with the floor refuses fractions: 2.5 lies between 0 and 12 but its floor is 2.
bool slotInteiroEntre(const ProjectSlots& slots, int slot, double de, double ate)
{
    const double v = slotNumero(slots, slot);
    return (std::isfinite(v) && v >= de && v <= ate && v == std::floor(v)) ||
           recusaValor(slot, "deve ser um número inteiro entre " + textoLimite(de) + " e " + textoLimite(ate));
}

bool slotAnguloEntre(const ProjectSlots& slots, int slot, double deGraus, double ateGraus)
{
    constexpr double kGrau = 3.141592654 / 180, kFolga = 1e-6;
    const double v = slotNumero(slots, slot);
    return (std::isfinite(v) && v >= deGraus * kGrau - kFolga && v <= ateGraus * kGrau + kFolga) ||
           recusaValor(slot, limitesEntre(deGraus, ateGraus, " graus (em radianos no arquivo)"));
}

bool slotUnidadeAngulo(const ProjectSlots& slots, int slot) { return slotInteiroEntre(slots, slot, 0, 2); }

bool slotAcima(const ProjectSlots& slots, int slot, double acima, double ate)
{
    const double v = slotNumero(slots, slot);
    return (std::isfinite(v) && v > acima && v <= ate) ||
           recusaValor(slot, "deve ser maior que " + textoLimite(acima) + " e no máximo " + textoLimite(ate));
}

// The text must match exactly, with no trimming or number conversion. The slot is used directly as
// an index, so it must be a valid one. The quoted list is built along the way and used only when
// nothing matches.
bool slotUmDe(const ProjectSlots& slots, int slot, std::initializer_list<const char*> textos)
{
    std::string lista;
    for (const char* t : textos) {
        if (slots[static_cast<std::size_t>(slot)] == t)
            return true;
        lista += (lista.empty() ? "\"" : ", \"") + std::string(t) + "\"";
    }
    return recusaValor(slot, "deve ser um destes: " + lista);
}

void restorePatternAndFamilies()
{
    auto& t = gDadosTol;
    t.gQualidadeTolerancia = static_cast<uint8_t>(t.gQualidade);
    if (gDadosProjeto[292].empty())
        t.gPadraoEvAtual = t.gPadraoEvAplicado1 = 7;
}

void deriveThicknessAllowances()
{
    const double tanAlfa = std::tan(static_cast<double>(gGeo.gAnguloPressao));
    gGeo.gEspessuraTeorica1 =
        static_cast<float>((2.0 * gGeo.gDesloc1 * tanAlfa + 3.141592654 / 2.0) * gGeo.gModuloNormal);
    gGeo.gEspessuraTeorica2 =
        static_cast<float>((2.0 * gGeo.gDesloc2 * tanAlfa + 3.141592654 / 2.0) * gGeo.gModuloNormal);
    // Positive when the entered tooth is thinner than the theoretical one: 3.8695 less 3.8 mm
    // gives about 69.5 um.
    gGeo.gAfastamento1 = (gGeo.gEspessuraTeorica1 - gGeo.gEspessura1) * 1000.0f;
    gGeo.gAfastamento2 = (gGeo.gEspessuraTeorica2 - gGeo.gEspessura2) * 1000.0f;
}

} // namespace zarv::project
