#pragma once
// The data boxes (" Caixa de dados") of the modules as data: one column of
// step buttons and, beside each, the value labels lblCxDados of its step (one
// label 1455 twips wide at left 2475, or two: 735 at 2475 and 720 at 3210;
// rows 255 twips apart). One window kind shows every design. A click on step
// button i disables the buttons from i on, disables Save and Print, calls the
// module's router with the step of that button and clears the labels from
// the first label of that step on.
#include <cstdint>
#include <string>
#include <vector>

#include "core/workflow/UiEdits.h"

namespace zarv::workflow {

struct DataBoxButton {
    const char* caption;
    int16_t top;  // twips
};

struct DataBoxLabel {
    int16_t left, top, width;  // twips
    // A label with no row of its own: the module's set-up places and shows it
    // (the extra labels of the machining-time box); hidden until then.
    bool placedBySetUp = false;
};

// A control of a box beside its two columns (a frame that summarises the
// chosen option, its labels, its button).
struct DataBoxExtra {
    enum class Kind : uint8_t { Frame, Label, Button };
    Kind kind;
    const char* name;
    int16_t index;  // -1 for a single control
    const char* caption;
    int16_t left, top, width, height;  // twips, relative to the parent
    const char* parent = nullptr;      // frame name, or null for the box itself
    bool visible = true;
    const char* toolTip = nullptr;     // the hint a button shows under the mouse
};

struct DataBoxDesign {
    const char* window = "";       // "frmCGC"
    const char* buttonArray = "";  // "cmdCGCAltera"
    const char* router = nullptr;  // "sNavegaCGC"; null: the router of the current module
    const char* title = " Caixa de dados";
    std::vector<DataBoxButton> buttons;
    std::vector<DataBoxLabel> labels;
    std::vector<int16_t> firstLabel;  // first value label of each button's row
    int16_t disabledOnLoad = 0;       // buttons 0 .. n - 1 start disabled
    // The step a button opens (null: the button's own number).
    int16_t (*stepOfButton)(int button) = nullptr;
    // Windows unloaded before a click runs (the S-T diagram of "ccc").
    std::vector<const char*> unloadOnClick;
    bool dropsDrawing = false;    // a click drops the pending tooth drawing
    // Work of a click before the router runs (null: none).
    void (*beforeRouter)(int button) = nullptr;
    // Bounds that depend on the module's option (null: the last button, the
    // first label of the button's row, the last label of the box).
    int (*lastButton)() = nullptr;
    int (*firstLabelOf)(int button) = nullptr;
    int (*lastLabel)() = nullptr;
    // Controls beside the columns and the click of their buttons.
    std::vector<DataBoxExtra> extras;
    void (*onExtraClick)(const DataBoxDesign& box, const char* control) = nullptr;
    // The frame that summarises the chosen option: hidden by every click.
    const char* pairFrame = nullptr;
    // Boxes with a table of options: the first button and label after the
    // table; those rows are hidden when the box loads and when a step before
    // the table reopens (-1: no table).
    int16_t tableButton = -1;
    int16_t tableLabel = -1;
    const char* tableWindow = nullptr;  // the table of options ("Tabela" brings it back)
    bool tableKeepsRows = false;        // "Tabela" leaves the rows after the table (and Save)
    bool enterClicks = true;            // Enter on a step button clicks it
};

// Label rows of the data-box grid.
inline constexpr int16_t kLinhaCaixa = 255;   // twips between rows
inline constexpr int16_t kLeftValor = 2475;   // left of a one-value label and of the left of two
inline constexpr int16_t kLarguraValor = 1455;
inline constexpr int16_t kLeftDireito = 3210;  // left of the right label of two
inline constexpr int16_t kLarguraEsquerdo = 735;
inline constexpr int16_t kLarguraDireito = 720;
inline constexpr int16_t kLarguraCaixa = 4125;  // width of a data box

// The step a button of the span (W) and over-ball (M) boxes opens, by the
// menu option (-1: a button the option hides); the machining-time box by the
// operation, the feed kind and the table direction.
int16_t fPassoBotaoW(int opcao, int button);
int16_t fPassoBotaoM(int opcao, int button);
int16_t fPassoBotaoEspes(int opcao, int button);
int16_t fPassoBotaoTempo(int operacao, int tipoAvanco, int direcaoMesa, int button);

// "Tabela" of a gear-train box: Save and Print disabled, the step windows
// closed, the pair frame and the rows after the table hidden, the table of
// options of the kind shown (the epicyclic box keeps Save and its rows).
void sTabelaCaixaJDR(const DataBoxDesign& box);

// "Tabela" of the analysis box: the step windows closed, the options of the
// analysis searched again with the data in force, the rigour scroll bar of
// the table of options limited to the larger of 1 and Int(0.2 / precision),
// and the table shown.
void sMostraTabelaAGM();

// Every data box by its window name; null when none.
const DataBoxDesign* dataBoxDesign(const std::string& window);
std::vector<const DataBoxDesign*> dataBoxDesigns();

// The step a button of a box opens.
int16_t fPassoDoBotao(const DataBoxDesign& box, int button);

// The click of step button i: the buttons from i on disabled, Save and Print
// disabled, the router called with the button's step, the labels from the
// first label of that step emptied (and, where the box says so, the S-T
// diagram closed and the drawing request dropped). A button whose step the
// option does not know only disables Save and Print.
void sCliqueCaixaDados(const DataBoxDesign& box, int button);

} // namespace zarv::workflow
