/*
 * Constant rows tell the acceptance of six pair boxes where an entered value goes. A row joins a
 * module key and an optional test with a form, its label indices, its step button, up to two
 * project slots and the next navigation step; -1 marks a label, button or slot that is not used.
 * The tests are plain function pointers that read the program state when a row is tried, so the
 * options and gear-train data must be set before a table is searched. Within one module key,
 * narrow rows stand before wide ones, and a row with a null test takes whatever is left.
 */
#include "core/pair/OkTables.h"

#include <array>

#include "core/state/ProgramState.h"

namespace zarv::dialogs {

namespace {

// Options the rows depend on.
int opDiam() { return gOpcoes.gOpcaoDiametros; }
// Decides the label position more than the route: in the tooth table, options 1, 3 and the rest
// use first labels 2, 2 and 1 but go on to the same step 4. In the shift table the option also
// decides whether there is a target, since a value outside 1, 2, 4 and 5 ends on a row with no
// form and kNothing.
int opAng() { return gOpcoes.gOpcaoAngulos; }
// Options are grouped by the form layout they share: 1 and 2 together, 3 to 5 together, and 0 with
// 6 in the module table. The tooth table has no label for 0 or 6, yet its last row still navigates
// to step 4, so a row without a form is not a dead end. The centre-distance table singles out 2,
// whose label is 8 instead of 7.
int opDesloc() { return gOpcoes.gOpcaoDesloc; }
// Zero is the special case in the module table: label 1 and step 2, against label 2 and step 4 for
// other values. The shift table splits further: 0 goes to step 5, 1 to step 6, 2 and 5 to step 7,
// 3 and 4 to step 8, and another value fills its label but navigates nowhere.
int opEspes() { return gOpcoes.gOpcaoEspes; }
// Read by the shift table alone, where the label stays 5 and only the next step changes: 0, 1, 2
// and 3 lead to steps 5, 8, 11 and 7. The steps do not rise with the option, so they can't be
// computed from it.
int opW() { return gOpcoes.gOpcaoDimW; }
// Shares the step pattern of opW in the shift table (0, 1, 2, 3 to 5, 8, 11, 7). Option 4 matters
// earlier, in the module table, where it goes to step 2 while the others go to step 4; in the
// shift table it would fall to the kNothing row.
int opM() { return gOpcoes.gOpcaoDimM; }
// Operation 2 has two rows in the tooth table, and the one that also asks for gDirecaoMesa 2 must
// stay first: it leads to step 20, the plain one to step 7. That table has no row with a null test
// for "Tempo", so an operation outside 0 to 2 matches nothing there, while the module table ends
// with a kNothing row for it.
int operacao() { return gDadosTempo.gOperacaoTempo; }
// Gear-train kind, which picks the form among the "jdr" rows. Kinds the tables name get their own
// rows and the remaining ones share the last "jdr" row, so a new kind silently takes that row's
// form and route until it has one of its own placed above it.
int trem() { return gDadosJogo.gTipoTrem; }
// Matters only together with kind 5, where it selects the form: 0 and 1 use frmJDRVB1, the set 2,
// 3, 4, 6 uses frmJDRVB2, and the others frmJDR. Type 5 belongs to the last group although it lies
// between 4 and 6, so these sets must not be turned into ranges.
int variador() { return gDadosJogo.gTipoVariador; }
// Membership test that lets one row serve several option values. An empty list gives false, so
// such a row would never match.
bool umDe(int v, std::initializer_list<int> l)
{
    // A linear scan is enough for lists of a few values, and it stops at the first hit.
    for (int x : l)
        if (v == x)
            return true;
    // No value matched, so the search goes on to the later rows of the same module.
    return false;
}

using R = OkRow;

// ---------------------------------------------------------------------------
constexpr std::array kZ{
    R{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 15, 16, 11, 131, 132, router("sNavegaCCC", 12)},
    R{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 1, 2, 1, 131, 132, router("sNavegaCGC", 2)},
    R{"DistCen", nullptr, "frmA", "cmdAAltera", 1, 2, 1, 131, 132, router("sNavegaA", 2)},
    R{"agm", +[] { return gOpcoes.gOpcaoAGM == 1; }, "frmAGM", "cmdAGMAltera", 2, 3, 2, 131, 132, router("sNavegaAGM", 3)},
    R{"agm", +[] { return gGeo.gAnguloHelice != 0; }, "frmAGM", "cmdAGMAltera", 2, 3, 2, 131, 132, router("sNavegaAGM", 4)},
    R{"agm", nullptr, "frmAGM", "cmdAGMAltera", 2, 3, 2, 131, 132, router("sNavegaAGM", 6)},
    R{"jdr", +[] { return trem() == 0; }, "frmJDR0", "cmdJDRAltera", 2, 3, 2, 131, 132, unloadAndShow("frmResJDR0")},
    R{"jdr", +[] { return trem() == 1; }, "frmJDR0", "cmdJDRAltera", 2, 3, 2, 131, 132, unloadAndShow("frmResJDR1")},
    R{"jdr", +[] { return trem() == 3; }, "frmJDR3", "cmdJDRAltera", 3, -1, 3, 131, -1, router("sNavegaJDR3", 4)},
    R{"jdr", nullptr, nullptr, nullptr, -1, -1, -1, -1, -1, kNothing},
    R{"dce", nullptr, "frmDCE", "cmdDCEAltera", 1, 2, 1, 131, 132, router("sNavegaDC", 2)},
    R{"tol", nullptr, "frmTOL", "cmdTOLAltera", 1, -1, 1, 131, -1, router("sNavegaTOL", 2)},
    R{"Diametros", +[] { return opDiam() == 7; }, "frmD", "cmdDAltera", 1, 2, 1, 131, 132, router("sNavegaD", 3)},
    R{"Diametros", +[] { return opDiam() == 9; }, "frmD", "cmdDAltera", 1, 2, 1, 131, 132, router("sNavegaD", 2)},
    R{"Diametros", +[] { return opDiam() == 12; }, "frmD", "cmdDAltera", 1, -1, 1, 131, -1, router("sNavegaD", 14)},
    R{"Diametros", +[] { return opDiam() == 13; }, "frmD", "cmdDAltera", 1, -1, 1, 131, -1, router("sNavegaD", 16)},
    R{"Diametros", nullptr, "frmD", "cmdDAltera", 1, -1, 1, 131, -1, router("sNavegaD", 2)},
    R{"Angulos", +[] { return opAng() == 1; }, "frmAng", "cmdAngAltera", 2, 3, 2, 131, 132, router("sNavegaAng", 4)},
    R{"Angulos", +[] { return opAng() == 3; }, "frmAng", "cmdAngAltera", 2, -1, 2, 131, -1, router("sNavegaAng", 4)},
    R{"Angulos", nullptr, "frmAng", "cmdAngAltera", 1, -1, 1, 131, -1, router("sNavegaAng", 4)},
    R{"DeslPerfil", +[] { return umDe(opDesloc(), {1, 2}); }, "frmDesloc", "cmdDeslocAltera", 1, 2, 1, 131, 132,
      router("sNavegaDesloc", 4)},
    R{"DeslPerfil", +[] { return umDe(opDesloc(), {3, 4, 5}); }, "frmDesloc", "cmdDeslocAltera", 2, 3, 2, 131, 132,
      router("sNavegaDesloc", 4)},
    R{"DeslPerfil", nullptr, nullptr, nullptr, -1, -1, -1, -1, -1, router("sNavegaDesloc", 4)},
    R{"Recobrim", nullptr, "frmRecobrim", "cmdRecobrimAltera", 0, 1, 0, 131, 132, router("sNavegaRecobrim", 1)},
    R{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 0, 1, 0, 131, 132, router("sNavegaAjuste", 1)},
    R{"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 0, 1, 0, 131, 132, router("sNavegaJogo", 1)},
    R{"Espes", nullptr, "frmEspes", "cmdEspesAltera", 1, -1, 1, 131, -1, router("sNavegaEspes", 3)},
    R{"DimW", nullptr, "frmW", "cmdWAltera", 1, -1, 1, 131, -1, router("sNavegaW", 3)},
    R{"DimM", nullptr, "frmM", "cmdMAltera", 1, -1, 1, 131, -1, router("sNavegaM", 3)},
    R{"Des", nullptr, "frmDes", "cmdDesAltera", 0, -1, 0, 131, -1, router("sNavegaDes", 1)},
    R{"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 1, -1, 1, 131, -1, router("sNavegaPermuta", 2)},
    R{"Tempo", +[] { return operacao() == 1; }, "frmTempo", "cmdTempoAltera", 1, 2, 1, 131, 132, router("sNavegaTempo", 2)},
    R{"Tempo", +[] { return operacao() == 2 && gDadosTempo.gDirecaoMesa == 2; }, "frmTempo", "cmdTempoAltera", 1, 2, 1,
      131, 132, router("sNavegaTempo", 20)},
    R{"Tempo", +[] { return operacao() == 2; }, "frmTempo", "cmdTempoAltera", 1, 2, 1, 131, 132, router("sNavegaTempo", 7)},
    R{"Tempo", +[] { return operacao() == 0; }, "frmTempo", "cmdTempoAltera", 1, -1, 1, 131, -1, router("sNavegaTempo", 2)},
};

// ---------------------------------------------------------------------------
// The module table; gear-train kind 5 stores the module of a base variator.
constexpr std::array kModulo{
    R{"ccc", nullptr, "frmCCC", "cmdCCCAltera", 12, -1, 8, -1, -1, router("sNavegaCCC", 9)},
    R{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 4, -1, 3, -1, -1, router("sNavegaCGC", 4)},
    R{"DistCen", nullptr, "frmA", "cmdAAltera", 4, -1, 3, -1, -1, router("sNavegaA", 4)},
    R{"Recobrim", nullptr, "frmRecobrim", "cmdRecobrimAltera", 2, -1, 1, -1, -1, router("sNavegaRecobrim", 2)},
    R{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 2, -1, 1, -1, -1, router("sNavegaAjuste", 2)},
    R{"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 2, -1, 1, -1, -1, router("sNavegaJogo", 2)},
    R{"Espes", +[] { return opEspes() == 0; }, "frmEspes", "cmdEspesAltera", 1, -1, 1, -1, -1, router("sNavegaEspes", 2)},
    R{"Espes", nullptr, "frmEspes", "cmdEspesAltera", 2, -1, 2, -1, -1, router("sNavegaEspes", 4)},
    R{"DimW", nullptr, "frmW", "cmdWAltera", 2, -1, 2, -1, -1, router("sNavegaW", 4)},
    R{"DimM", +[] { return opM() == 4; }, "frmM", "cmdMAltera", 2, -1, 2, -1, -1, router("sNavegaM", 2)},
    R{"DimM", nullptr, "frmM", "cmdMAltera", 2, -1, 2, -1, -1, router("sNavegaM", 4)},
    R{"Diametros", +[] { return opDiam() == 9; }, "frmD", "cmdDAltera", 3, -1, 2, -1, -1, router("sNavegaD", 4)},
    R{"Diametros", nullptr, "frmD", "cmdDAltera", 2, -1, 2, -1, -1, router("sNavegaD", 4)},
    R{"Angulos", +[] { return opAng() == 1; }, "frmAng", "cmdAngAltera", 4, -1, 3, -1, -1, router("sNavegaAng", 5)},
    R{"Angulos", +[] { return opAng() == 3; }, "frmAng", "cmdAngAltera", 3, -1, 3, -1, -1, router("sNavegaAng", 5)},
    R{"Angulos", nullptr, "frmAng", "cmdAngAltera", 2, -1, 2, -1, -1, router("sNavegaAng", 5)},
    R{"DeslPerfil", +[] { return umDe(opDesloc(), {0, 6}); }, "frmDesloc", "cmdDeslocAltera", 1, -1, 1, -1, -1,
      router("sNavegaDesloc", 3)},
    R{"DeslPerfil", +[] { return umDe(opDesloc(), {1, 2}); }, "frmDesloc", "cmdDeslocAltera", 3, -1, 2, -1, -1,
      router("sNavegaDesloc", 5)},
    R{"DeslPerfil", +[] { return umDe(opDesloc(), {3, 4, 5}); }, "frmDesloc", "cmdDeslocAltera", 4, -1, 3, -1, -1,
      router("sNavegaDesloc", 5)},
    R{"DeslPerfil", nullptr, nullptr, nullptr, -1, -1, -1, -1, -1, router("sNavegaDesloc", 5)},
    R{"jdr", +[] { return trem() == 2; }, "frmJDR2", "cmdJDRAltera", 2, -1, 2, -1, -1, router("sNavegaJDR2", 3)},
    R{"jdr", +[] { return trem() == 3; }, "frmJDR3", "cmdJDRAltera", 5, -1, 5, -1, -1, unloadAndShow("frmResultJDR")},
    R{"jdr", +[] { return trem() == 4; }, "frmJDR4", "cmdJDRAltera", 3, -1, 3, -1, -1, router("sNavegaJDR4", 4)},
    // Stepped variators: the module of base variator 1, 2 or 3 (slots 119 to 121).
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorModulo == 1 && umDe(variador(), {0, 1}); }, "frmJDRVB1",
      "cmdJDRAltera", 5, -1, 4, 119, -1, router("sNavegaJDR5", 5)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorModulo == 1 && umDe(variador(), {2, 3, 4, 6}); },
      "frmJDRVB2", "cmdJDRAltera", 5, -1, 4, 119, -1, router("sNavegaJDR5", 5)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorModulo == 1; }, "frmJDR", "cmdJDRAltera", 5, -1, 4, 119, -1,
      router("sNavegaJDR5", 5)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorModulo == 2 && umDe(variador(), {2, 3, 4, 6}); },
      "frmJDRVB2", "cmdJDRAltera", 6, -1, 5, 120, -1, router("sNavegaJDR5", 6)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorModulo == 2; }, "frmJDR", "cmdJDRAltera", 6, -1, 5, 120, -1,
      router("sNavegaJDR5", 6)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorModulo == 3; }, "frmJDR", "cmdJDRAltera", 7, -1, 6, 121, -1,
      router("sNavegaJDR5", 7)},
    R{"jdr", +[] { return trem() == 5; }, nullptr, nullptr, -1, -1, -1, -1, -1, kNothing},
    R{"jdr", nullptr, "frmJDR", "cmdJDRAltera", 5, -1, 5, -1, -1, unloadAndShow("frmResultJDR")},
    R{"dce", nullptr, "frmDCE", "cmdDCEAltera", 4, -1, 3, -1, -1, router("sNavegaDC", 4)},
    R{"tol", nullptr, "frmTOL", "cmdTOLAltera", 3, -1, 3, -1, -1, router("sNavegaTOL", 4)},
    R{"Des", nullptr, "frmDes", "cmdDesAltera", 1, -1, 1, -1, -1, router("sNavegaDes", 2)},
    R{"Inv", nullptr, "frmPermuta", "cmdPermutaAltera", 2, -1, 2, -1, -1, router("sNavegaPermuta", 3)},
    R{"Tempo", +[] { return operacao() == 0; }, "frmTempo", "cmdTempoAltera", 2, -1, 2, -1, -1, router("sNavegaTempo", 4)},
    R{"Tempo", +[] { return operacao() == 1; }, "frmTempo", "cmdTempoAltera", 3, -1, 2, -1, -1, router("sNavegaTempo", 3)},
    R{"Tempo", +[] { return operacao() == 2; }, "frmTempo", "cmdTempoAltera", 6, -1, 5, -1, -1, router("sNavegaTempo", 18)},
    R{"Tempo", nullptr, "frmTempo", "cmdTempoAltera", 2, -1, 2, -1, -1, kNothing},
};

// ---------------------------------------------------------------------------
constexpr std::array kX{
    R{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 6, 7, 5, -1, -1, router("sNavegaCGC", 6)},
    R{"Recobrim", nullptr, "frmRecobrim", "cmdRecobrimAltera", 5, 6, 4, -1, -1, router("sNavegaRecobrim", 5)},
    R{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 5, 6, 4, -1, -1, router("sNavegaAjuste", 5)},
    R{"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 5, 6, 4, -1, -1, router("sNavegaJogo", 5)},
    R{"DistCen", nullptr, "frmA", "cmdAAltera", 6, 7, 5, -1, -1, unloadAndShow("frmResultGeral")},
    R{"DeslPerfil", nullptr, "frmDesloc", "cmdDeslocAltera", 6, -1, 5, -1, -1, router("sNavegaDesloc", 7)},
    R{"Espes", +[] { return opEspes() == 0; }, "frmEspes", "cmdEspesAltera", 3, -1, 3, -1, -1, router("sNavegaEspes", 5)},
    R{"Espes", +[] { return opEspes() == 1; }, "frmEspes", "cmdEspesAltera", 5, -1, 5, -1, -1, router("sNavegaEspes", 6)},
    R{"Espes", +[] { return umDe(opEspes(), {2, 5}); }, "frmEspes", "cmdEspesAltera", 5, -1, 5, -1, -1,
      router("sNavegaEspes", 7)},
    R{"Espes", +[] { return umDe(opEspes(), {3, 4}); }, "frmEspes", "cmdEspesAltera", 5, -1, 5, -1, -1,
      router("sNavegaEspes", 8)},
    R{"Espes", nullptr, "frmEspes", "cmdEspesAltera", 5, -1, 5, -1, -1, kNothing},
    R{"DimW", +[] { return opW() == 0; }, "frmW", "cmdWAltera", 5, -1, 5, -1, -1, router("sNavegaW", 5)},
    R{"DimW", +[] { return opW() == 1; }, "frmW", "cmdWAltera", 5, -1, 5, -1, -1, router("sNavegaW", 8)},
    R{"DimW", +[] { return opW() == 2; }, "frmW", "cmdWAltera", 5, -1, 5, -1, -1, router("sNavegaW", 11)},
    R{"DimW", +[] { return opW() == 3; }, "frmW", "cmdWAltera", 5, -1, 5, -1, -1, router("sNavegaW", 7)},
    R{"DimW", nullptr, "frmW", "cmdWAltera", 5, -1, 5, -1, -1, kNothing},
    R{"DimM", +[] { return opM() == 0; }, "frmM", "cmdMAltera", 5, -1, 5, -1, -1, router("sNavegaM", 5)},
    R{"DimM", +[] { return opM() == 1; }, "frmM", "cmdMAltera", 5, -1, 5, -1, -1, router("sNavegaM", 8)},
    R{"DimM", +[] { return opM() == 2; }, "frmM", "cmdMAltera", 5, -1, 5, -1, -1, router("sNavegaM", 11)},
    R{"DimM", +[] { return opM() == 3; }, "frmM", "cmdMAltera", 5, -1, 5, -1, -1, router("sNavegaM", 7)},
    R{"DimM", nullptr, "frmM", "cmdMAltera", 5, -1, 5, -1, -1, kNothing},
    R{"Diametros", +[] { return umDe(opDiam(), {2, 4, 6}); }, "frmD", "cmdDAltera", 5, -1, 5, -1, -1,
      unloadAndShow("frmResultGeral")},
    R{"Diametros", +[] { return opDiam() == 8; }, "frmD", "cmdDAltera", 5, -1, 5, -1, -1, router("sNavegaD", 9)},
    R{"Diametros", +[] { return opDiam() == 9; }, "frmD", "cmdDAltera", 6, 7, 5, -1, -1, router("sNavegaD", 9)},
    R{"Diametros", +[] { return opDiam() == 10; }, "frmD", "cmdDAltera", 5, -1, 5, -1, -1, router("sNavegaD", 11)},
    R{"Diametros", nullptr, nullptr, nullptr, -1, -1, -1, -1, -1, kNothing},
    R{"Angulos", +[] { return opAng() == 1; }, "frmAng", "cmdAngAltera", 7, 8, 6, -1, -1, showWindow("frmResultGeral")},
    R{"Angulos", +[] { return umDe(opAng(), {2, 5}); }, "frmAng", "cmdAngAltera", 5, -1, 5, -1, -1, router("sNavegaAng", 9)},
    R{"Angulos", +[] { return opAng() == 4; }, "frmAng", "cmdAngAltera", 4, -1, 4, -1, -1, showWindow("frmResultGeral")},
    R{"Angulos", nullptr, nullptr, nullptr, -1, -1, -1, -1, -1, kNothing},
    R{"jdr", nullptr, "frmJDR6", "cmdJDRAltera", 6, 7, 6, -1, -1, router("sNavegaJDR6", 7)},
};

// ---------------------------------------------------------------------------
constexpr std::array kSomaX{
    R{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 6, -1, 5, 173, -1, router("sNavegaCGC", 6)},
    R{"DistCen", nullptr, "frmA", "cmdAAltera", 6, -1, 5, 39, -1, showWindow("frmResultGeral")},
    R{"Angulos", nullptr, "frmAng", "cmdAngAltera", 7, -1, 6, 173, -1, showWindow("frmResultGeral")},
    R{"DeslPerfil", nullptr, "frmDesloc", "cmdDeslocAltera", 7, -1, 6, 173, -1, showWindow("frmResultGeral")},
};

// ---------------------------------------------------------------------------
constexpr std::array kDistC{
    R{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 6, -1, 5, 64, -1, router("sNavegaCGC", 6)},
    R{"Diametros", +[] { return opDiam() == 7; }, "frmD", "cmdDAltera", 3, -1, 2, 64, -1, showWindow("frmResultGeral")},
    R{"Diametros", nullptr, "frmD", "cmdDAltera", 1, -1, 1, 64, -1, router("sNavegaD", 9)},
    R{"DeslPerfil", +[] { return opDesloc() == 2; }, "frmDesloc", "cmdDeslocAltera", 8, -1, 6, 64, -1,
      showWindow("frmResultGeral")},
    R{"DeslPerfil", nullptr, "frmDesloc", "cmdDeslocAltera", 7, -1, 6, 64, -1, showWindow("frmResultGeral")},
    R{"Angulos", nullptr, "frmAng", "cmdAngAltera", 7, -1, 6, 64, -1, showWindow("frmResultGeral")},
    R{"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 7, -1, 5, 64, -1, router("sNavegaAjuste", 6)},
    R{"agm", +[] { return gGeo.gAnguloHelice == 0; }, "frmAGM", "cmdAGMAltera", 4, -1, 3, 64, -1, router("sNavegaAGM", 5)},
    R{"agm", nullptr, "frmAGM", "cmdAGMAltera", 4, -1, 3, 64, -1, router("sNavegaAGM", 4)},
    // Stepped variators: the centre distance of base variator 1, 2 or 3 (slots 65 to 67).
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorDistC == 1 && umDe(variador(), {0, 1}); }, "frmJDRVB1",
      "cmdJDRAltera", 8, -1, 7, 65, -1, showWindow("frmResJDR5")},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorDistC == 1 && umDe(variador(), {2, 3, 4, 6}); },
      "frmJDRVB2", "cmdJDRAltera", 11, -1, 10, 65, -1, router("sNavegaJDR5", 11)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorDistC == 1 && umDe(variador(), {5, 7, 8, 9}); }, "frmJDR",
      "cmdJDRAltera", 14, -1, 13, 65, -1, router("sNavegaJDR5", 14)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorDistC == 2 && umDe(variador(), {2, 3, 4, 6}); },
      "frmJDRVB2", "cmdJDRAltera", 12, -1, 11, 66, -1, showWindow("frmResJDR5")},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorDistC == 2; }, "frmJDR", "cmdJDRAltera", 15, -1, 14, 66, -1,
      router("sNavegaJDR5", 15)},
    R{"jdr", +[] { return trem() == 5 && gDadosJogo.gVariadorDistC == 3; }, "frmJDR", "cmdJDRAltera", 16, -1, 15, 67, -1,
      unloadAndShow("frmResJDR5")},
    R{"jdr", +[] { return trem() == 5; }, nullptr, nullptr, -1, -1, -1, -1, -1, kNothing},
    R{"jdr", +[] { return trem() == 6; }, "frmJDR6", "cmdJDRAltera", 1, -1, 1, 346, -1, router("sNavegaJDR6", 2)},
    R{"jdr", nullptr, "frmJDR2", "cmdJDRAltera", 3, -1, 3, 64, -1, router("sNavegaJDR2", 4)},
};

// ---------------------------------------------------------------------------
constexpr std::array kPropriedade{
    R{"cgc", nullptr, "frmCGC", "cmdCGCAltera", 6, -1, 5, -1, -1, router("sNavegaCGC", 6)},
    R{"DistCen", nullptr, "frmA", "cmdAAltera", 6, -1, 5, -1, -1, showWindow("frmResultGeral")},
    R{"DeslPerfil", nullptr, "frmDesloc", "cmdDeslocAltera", 7, -1, 6, -1, -1, showWindow("frmResultGeral")},
};

} // namespace

// The span views an array with static storage, so it stays valid for the whole run and the caller
// owns nothing. Row order carries meaning for "agm": option 1 gives step 3 even with a helix
// angle, then a nonzero helix gives step 4 and a zero one step 6. Rows with a second label also
// carry slot 132; those with a single label write slot 131 alone.
std::span<const OkRow> okTableZ() { return kZ; }
// Rows for kind 5 first look at gVariadorModulo, then at the variator type. With gVariadorModulo 2
// and type 3, the three rows for group 1 fail and the next one matches: frmJDRVB2, label 6, button
// 5, slot 120, step 6. With type 0 the row after it applies, on frmJDR. The empty kind 5 row must
// stay above the last "jdr" row, or a group outside 1 to 3 would open frmResultJDR.
std::span<const OkRow> okTableModulo() { return kModulo; }
// No row carries a slot, because sOkX writes 39 and 40 itself. Two labels appear where two shifts
// are entered, such as "Diametros" option 9 with labels 6 and 7, while option 8 has label 5 only.
// The "jdr" row has no test and points at frmJDR6, so this table must be searched only for the
// kind that uses that form.
std::span<const OkRow> okTableX() { return kX; }
// "DistCen" keeps its sum in slot 39, the other three modules in 173. fSlotSomaX gives the same
// numbers when the former value is read back, so the two have to change together.
std::span<const OkRow> okTableSomaX() { return kSomaX; }
// Slots must agree with fSlotDistC for the modules and kinds that open the box: 64 in general, 65
// to 67 for the variator groups, 346 for kind 6. For group 1 the type sets are written out in
// full, so a type outside 0 to 9 reaches the empty kind 5 row and goes nowhere. For groups 2 and 3
// the frmJDR row takes the types left over.
std::span<const OkRow> okTableDistC() { return kDistC; }
// The rows have no slots because sOkPropriedade stores the property, both shifts, their sum and
// the centre distance itself. The three module keys are the ones for which fSlotPropriedade
// returns a slot.
std::span<const OkRow> okTablePropriedade() { return kPropriedade; }

} // namespace zarv::dialogs
