// Machining time: the data box frmTempo and the configuration window
// frmTempoFuncao by operation, feed kind and table direction, and the status.
#include <initializer_list>
#include <utility>

#include "core/state/ProgramState.h"
#include "core/workflow/BoxEdits.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/SetupCommon.h"

namespace zarv::workflow {

namespace {

// Window that holds the option groups; the data box itself is frmTempo.
const char* const kConfig = "frmTempoFuncao";

// A row of value labels: one label, or a pair (second >= 0).
struct Row {
    int first;
    // The mark for "no second label" must be negative, because 0 is a valid label number.
    int second = -1;
};

// Each entry is a row number followed by its labels: {6, {6, 7}} puts label 6 on the left and
// label 7 on the right of row 6. Visibility is not changed, and labels that are not listed keep
// their place and width.
void placeRows(BoxEdits& box, std::initializer_list<std::pair<int, Row>> rows)
{
    for (auto [r, row] : rows) {
        if (row.second < 0) {
            box.labelSingle(row.first, kLinhaCaixa * r);
        } else {
            box.labelLeftOfTwo(row.first, kLinhaCaixa * r);
            box.labelRightOfTwo(row.second, kLinhaCaixa * r);
        }
    }
}

// Switches the frame and its options 0 to count - 1 together, so count must match the number of
// option buttons in the group.
void enableGroup(UiEdits& e, const char* frame, const char* option, int count, bool on)
{
    e.enabled(kConfig, frame, -1, on);
    for (int i = 0; i < count; ++i)
        e.enabled(kConfig, option, i, on);
}

void captions(BoxEdits& box, std::initializer_list<std::pair<int, const char*>> list)
{
    for (auto [i, c] : list)
        box.buttonCaption(i, c);
}

// Both ends of the range are included; the flag buttons chooses between step buttons and value
// labels.
void show(BoxEdits& box, bool buttons, int first, int last, bool on)
{
    for (int i = first; i <= last; ++i)
        buttons ? box.buttonVisible(i, on) : box.labelVisible(i, on);
}

} // namespace

// Starts from an empty box, so each operation only has to show its own rows and an unknown
// operation leaves the box empty. The option groups are switched at the same time, so that just
// the choices belonging to the operation can be made.
void sMontaCaixaDadosTempo(int operacao)
{
    UiEdits e;
    BoxEdits box(e, "frmTempo", "cmdTempoAltera");
    show(box, true, 0, 11, false);
    show(box, false, 0, 16, false);
    if (operacao == 0) {
        // Ten rows need twelve labels, because feed and cutting speed on rows 6 and 7 have a value
        // for each of the two passes.
        show(box, true, 0, 9, true);
        show(box, false, 0, 11, true);
        enableGroup(e, "fraFormato", "optFormato", 2, false);
        enableGroup(e, "fraDirecao", "optDirecao", 3, false);
        e.enabled(kConfig, "fraTipoAvanco", -1, true);
        e.enabled(kConfig, "fraTipoFerram", -1, true);
        // Selecting the feed kind runs its click: the layout of that feed kind.
        e.on(kConfig, "optTipoAv", gDadosTempo.gTipoAvanco).select = true;
        for (int i = 0; i < 3; ++i)
            e.enabled(kConfig, "optTipoAv", i, true);
        // Enabled for the moment only: sMontaCaixaTempoFerram disables the tool kind again for
        // feed kinds 0 and 1 and keeps it for 2.
        for (int i = 0; i < 2; ++i)
            e.enabled(kConfig, "optTipoFer", i, true);
        captions(box, {{1, "Número de dentes"},
                       {2, "Módulo normal"},
                       {3, "Nº de entradas da fresa"},
                       {4, "Diâmetro externo da fresa"},
                       {5, "Largura efetiva de corte"},
                       {6, "Avanço » 1º e 2º passes"},
                       {7, "Veloc de corte » 1º e 2º passes"},
                       {8, "No. de peças usinadas por vez"},
                       {9, "Tempos » passivos + manual"}});
        placeRows(box, {{0, {0}}, {1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}, {6, {6, 7}}, {7, {8, 9}},
                        {8, {10}}, {9, {11}}});
        applyEdits(e);
    } else if (operacao == 1) {
        // The fullest layout: twelve rows, five of them with a pair, give labels 0 to 16. Labels
        // 15 and 16 are used by this operation alone.
        show(box, true, 0, 11, true);
        show(box, false, 0, 16, true);
        enableGroup(e, "fraFormato", "optFormato", 2, false);
        enableGroup(e, "fraDirecao", "optDirecao", 3, false);
        enableGroup(e, "fraTipoAvanco", "optTipoAv", 3, false);
        enableGroup(e, "fraTipoFerram", "optTipoFer", 2, false);
        captions(box, {{1, "No. de dentes » peça \\ shaping"},
                       {2, "Módulo normal"},
                       {3, "Angulo de hélice"},
                       {4, "Largura a ser aplainada"},
                       {5, "Nº de passes » desb \\ acab"},
                       {6, "Dureza Brinell"},
                       {7, "Avanço radial » desb \\ acab"},
                       {8, "Avanço angular » desb \\ acab"},
                       {9, "Veloc de corte » desb \\ acab"},
                       {10, "Nº de peças usinadas por vez"},
                       {11, "Tempos » passivos + manual"}});
        placeRows(box, {{0, {0}}, {1, {1, 2}}, {2, {3}}, {3, {4}}, {4, {5}}, {5, {6, 7}}, {6, {8}}, {7, {9, 10}},
                        {8, {11, 12}}, {9, {13, 14}}, {10, {15}}, {11, {16}}});
        applyEdits(e);
    } else if (operacao == 2) {
        // The hiding edits must be applied before the call, because sMontaCaixaTempoShaving
        // collects and applies its own set. In the opposite order they would hide the rows it had
        // just shown.
        applyEdits(e);
        sMontaCaixaTempoShaving();
    } else {
        applyEdits(e);
    }
}

// Adapts the hobbing box to the feed kind and expects sMontaCaixaDadosTempo(0) to have run.
// Captions 1 to 4 and the visibility of buttons and labels 0 to 7 are taken over from there; only
// rows from 5 on are reworded, shown or hidden.
void sMontaCaixaTempoFerram(int tipoAvanco)
{
    UiEdits e;
    BoxEdits box(e, "frmTempo", "cmdTempoAltera");
    switch (tipoAvanco) {
    case 0:
        captions(box, {{5, "Largura efetiva de corte"},
                       {6, "Avanço - 1º e 2º passes"},
                       {7, "Veloc de corte - 1º e 2º passes"},
                       {8, "Nº de peças usinadas por vez"},
                       {9, "Tempos: passivo + manual"}});
        show(box, true, 8, 9, true);
        show(box, false, 8, 11, true);
        show(box, false, 12, 14, false);
        // Lists every row, so that labels 6 to 9 become pairs again after feed kinds 1 or 2 have
        // spread them over single rows.
        placeRows(box, {{0, {0}}, {1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}, {6, {6, 7}}, {7, {8, 9}},
                        {8, {10}}, {9, {11}}});
        enableGroup(e, "fraTipoFerram", "optTipoFer", 2, false);
        break;
    case 1:
        captions(box, {{5, "Avanço"}, {6, "Velocidade de corte"}, {7, "Tempos: passivo + manual"}});
        show(box, true, 8, 9, false);
        show(box, false, 8, 11, false);
        // Feed kind 0 keeps labels 6 and 7 side by side on row 6; here each needs its own full
        // row.
        placeRows(box, {{6, {6}}, {7, {7}}});
        enableGroup(e, "fraTipoFerram", "optTipoFer", 2, false);
        break;
    case 2:
        captions(box, {{5, "Avanço de cada passe"},
                       {6, "Veloc de corte de cada passe"},
                       {7, "Nº total de passes"},
                       {8, "Tempos: passivo + manual"}});
        box.buttonVisible(8, true);
        box.buttonVisible(9, false);
        box.labelVisible(8, true);
        show(box, false, 9, 11, false);
        placeRows(box, {{6, {6}}, {7, {7}}, {8, {8}}});
        // Tangential feed is the one kind for which the tool, hob or bits, can be chosen.
        enableGroup(e, "fraTipoFerram", "optTipoFer", 2, true);
        break;
    // Leaves without applying anything, so an unknown feed kind keeps the current box.
    default: return;
    }
    applyEdits(e);
}

// Rebuilds the box from the stored choices. The general layout has to come first, since the
// feed-kind layout changes only part of it. Shaving needs no second step here because
// sMontaCaixaDadosTempo already calls its layout.
void sMontaCaixaTempoConfigurada()
{
    const auto& t = gDadosTempo;
    sMontaCaixaDadosTempo(t.gOperacaoTempo);
    if (t.gOperacaoTempo == 0)
        sMontaCaixaTempoFerram(t.gTipoAvanco);
}

// Lays out the box by table direction. Each direction hides the rows that a longer one may have
// left, but labels 15 and 16 are not touched, so a change from shaping must go through
// sMontaCaixaDadosTempo. For an unknown direction only the option groups are switched.
void sMontaCaixaTempoShaving()
{
    UiEdits e;
    BoxEdits box(e, "frmTempo", "cmdTempoAltera");
    enableGroup(e, "fraFormato", "optFormato", 2, true);
    enableGroup(e, "fraDirecao", "optDirecao", 3, true);
    enableGroup(e, "fraTipoAvanco", "optTipoAv", 3, false);
    enableGroup(e, "fraTipoFerram", "optTipoFer", 2, false);
    const char* const tempos = "Tempos » passivos + manual";
    switch (gDadosTempo.gDirecaoMesa) {
    case 0:
        captions(box, {{1, "No. de dentes » peça \\ shaving"},
                       {2, "Largura » peça \\ shaving"},
                       {3, "Angulo de hélice da roda"},
                       {4, "Angulo de hélice do shaving"},
                       {5, "Diâmetro de cabeça da peça"},
                       {6, "Número total de ciclos"},
                       {7, "Angulo da mesa"},
                       {8, "Velocidade da mesa"},
                       {9, tempos}});
        show(box, true, 0, 9, true);
        show(box, true, 10, 11, false);
        show(box, false, 0, 11, true);
        show(box, false, 12, 14, false);
        // Ten rows with pairs on rows 1 and 2, where workpiece and cutter stand side by side, use
        // labels 0 to 11. From row 3 on, the label number is the row plus 2.
        placeRows(box, {{0, {0}}, {1, {1, 2}}, {2, {3, 4}}, {3, {5}}, {4, {6}}, {5, {7}}, {6, {8}}, {7, {9}},
                        {8, {10}}, {9, {11}}});
        break;
    case 1:
        captions(box, {{1, "No. de dentes » roda \\ shaving"},
                       {2, "Largura » peça \\ shaving"},
                       {3, "Angulo de hélice da roda"},
                       {4, "Angulo de hélice do shaving"},
                       {5, "Diâmetro de cabeça da peça"},
                       {6, "Número total de ciclos"},
                       {7, "Velocidade da mesa"},
                       {8, tempos}});
        // One row less than the diagonal direction: the table angle drops out, and speed and times
        // move up to buttons 7 and 8.
        show(box, true, 0, 8, true);
        show(box, true, 9, 10, false);
        show(box, false, 0, 10, true);
        show(box, false, 11, 14, false);
        placeRows(box, {{0, {0}}, {1, {1, 2}}, {2, {3, 4}}, {3, {5}}, {4, {6}}, {5, {7}}, {6, {8}}, {7, {9}},
                        {8, {10}}});
        break;
    case 2:
        captions(box, {{1, "Largura do shaving"},
                       {2, "Angulo de hélice da roda"},
                       {3, "Angulo de hélice do shaving"},
                       {4, "Número total de ciclos"},
                       {5, "Velocidade da mesa"},
                       {6, tempos}});
        show(box, true, 0, 6, true);
        show(box, true, 7, 10, false);
        show(box, false, 0, 6, true);
        show(box, false, 7, 14, false);
        // No pairs remain, so label and row numbers agree. Listing rows 1 and 2 also gives labels
        // 1 to 4 back the full width that the other directions halve.
        placeRows(box, {{0, {0}}, {1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {5}}, {6, {6}}});
        break;
    default: break;
    }
    applyEdits(e);
}

// Besides filling the panels, this stores the current choices as text in the project record:
// entries 179 and 180 for hobbing, 60 and 94 for shaving. Calling it is therefore not a mere
// display refresh. Shaping stores nothing.
void sPreencheStatusTempo()
{
    UiEdits e;
    // Panels 2 to 12 are hidden first, and each operation then shows the ones it fills. An unknown
    // operation leaves panel 1 visible with its former text.
    hidePanels(e, 2, 12);
    e.panelVisible(1, true);
    e.caption("frmTempo", "lblCxDados", 0, "Barra de Status");
    const DadosTempo& t = gDadosTempo;
    switch (t.gOperacaoTempo) {
    case 0: {
        e.panelText(1, " Operação: Fresamento (Hobbing) ");
        e.panelVisible(2, true);
        gDadosProjeto[179] = std::to_string(t.gTipoAvanco);
        static const char* const kAvanco[] = {" Tipo de avanço: Axial ", " Tipo de avanço: Radial ",
                                              " Tipo de avanço: Tangencial "};
        if (t.gTipoAvanco <= 2)
            e.panelText(2, kAvanco[t.gTipoAvanco]);
        // The tool kind is shown and stored for tangential feed only; with the other feed kinds
        // entry 180 keeps its earlier value.
        if (t.gTipoAvanco == 2) {
            gDadosProjeto[180] = std::to_string(t.gTipoFerramenta);
            e.panelVisible(3, true);
            e.panelText(3, t.gTipoFerramenta != 0 ? " Tipo de ferramenta: Bits " : " Tipo de ferramenta: Caracol ");
        } else {
            e.panelVisible(3, false);
        }
        break;
    }
    case 1:
        e.panelText(1, " Operação: Aplainamento (Shaper) ");
        e.panelVisible(2, false);
        break;
    case 2: {
        e.panelText(1, " Operação: Rasqueteamento (Shaving) ");
        e.panelVisible(2, true);
        e.panelVisible(3, true);
        static const char* const kDirecao[] = {" Direção da mesa: Diagonal ", " Direção da mesa: Longitudinal ",
                                               " Direção da mesa: Transversal "};
        // The bound protects the table of three directions; a larger value leaves the panel text
        // as it was.
        if (t.gDirecaoMesa <= 2)
            e.panelText(2, kDirecao[t.gDirecaoMesa]);
        e.panelText(3, t.gFormatoPeca != 0 ? " Formato da peça: Eixo " : " Formato da peça: Disco ");
        gDadosProjeto[60] = std::to_string(t.gDirecaoMesa);
        gDadosProjeto[94] = std::to_string(t.gFormatoPeca);
        break;
    }
    default: break;
    }
    applyEdits(e);
}

} // namespace zarv::workflow
