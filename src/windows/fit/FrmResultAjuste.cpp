// frmResultAjuste: thicknesses, spans and dimensions over balls of both
// wheels at the chosen fit.
#include <QGroupBox>
#include <QLabel>

#include "core/fit/FitResults.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

struct Linha {
    // Index of the row's lblGeomTit label. The numbers do not follow the rows, and 0, 1, 14 and 36
    // are taken by the headings.
    int titulo;
    const char* texto;
    const char* simbolo;
};
// The row order has to match the texts from sCalculaResultAjuste, since onActivate assigns them by
// position alone. Moving a row here without moving its two results would put values under the
// wrong name.
constexpr Linha kLinhas[11] = {
    {2, "Espessura circular normal teórica", "Sn"},
    {3, "Espessura circular normal efetiva inferior", "Sni"},
    {6, "Espessura circular normal efetiva superior", "Sns"},
    {9, "Dimensão W teórica sobre k dentes", "Wk"},
    {10, "Dimensão W inferior sobre k dentes ", "Wki"},
    {11, "Dimensão W superior sobre k dentes", "Wks"},
    {12, "Número k de dentes consecutivos medidos", "k"},
    {13, "Dimensão M teórica sobre esferas", "Md"},
    {4, "Dimensão M inferior sobre esferas", "Mdi"},
    {5, "Dimensão M superior sobre esferas", "Mds"},
    {8, "Diâmetro das esferas", "DM"},
};
// Symbol label of each row (Label10 index).
constexpr int kSimbolo[11] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};

// The constructor lays out the table with empty value cells, and onActivate fills them with
// finished text. The window does no arithmetic or formatting of its own, and it offers no input.
class FrmResultAjuste : public Window {
public:
    FrmResultAjuste() : Window("frmResultAjuste")
    {
        setWindowTitle(QString::fromUtf8(" Resultados do Sistema de Ajuste"));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "Frame2", -1, "", 300, 100, 7150, 4200},
            {ControlKind::Label, "lblGeomTit", 14, "Características geométricas", 120, 200, 3800, 250, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 36, "Not", 4350, 200, 600, 250, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 0, "Roda 1", 4950, 200, 1000, 250, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 1, "Roda 2", 6050, 200, 1000, 250, "Frame2"},
        };
        for (int r = 0; r < 11; ++r) {
            // Rows are 330 twips apart; the last starts at 550 + 330 * 10 = 3850 and ends at 4100,
            // inside the frame's height of 4200.
            const int top = 550 + 330 * r;
            s.push_back({ControlKind::Label, "lblGeomTit", kLinhas[r].titulo, kLinhas[r].texto, 120, top, 4150, 250,
                         "Frame2"});
            s.push_back({ControlKind::Label, "Label10", kSimbolo[r], kLinhas[r].simbolo, 4350, top, 600, 250, "Frame2"});
            // Even indices belong to wheel 1, odd ones to wheel 2: row 3, the theoretical W, uses
            // cells 6 and 7.
            s.push_back({ControlKind::Label, "lblAjuste", 2 * r, "", 4950, top, 1000, 250, "Frame2"});
            s.push_back({ControlKind::Label, "lblAjuste", 2 * r + 1, "", 6050, top, 1000, 250, "Frame2"});
        }
        buildControls(s);
        // 22 cells are 11 rows for two wheels; a new row in kLinhas needs this count and the one
        // in onActivate raised.
        for (int i = 0; i < 22; ++i) label("lblAjuste", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The wheel headings are set to the right as well, so they stand over the figures of their
        // columns.
        for (int i : {0, 1}) label("lblGeomTit", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setHelpTopic(21100);
    }

protected:
    void onLoad() override
    {
        const auto& l = gLayoutJan;
        setTwipsGeometry(40, 50, l.gLarguraJanelas, l.gAlturaJanelas - 10);
    }

    void onActivate() override
    {
        workflow::sHabilitaSalvar();
        // Calculated at each activation, so coming back after a change of the fit shows current
        // values. The result must hold at least 22 texts, with wheel 1 before wheel 2 in each row.
        const auto t = ajuste::sCalculaResultAjuste();
        for (int i = 0; i < 22; ++i) label("lblAjuste", i)->setText(QString::fromStdString(t[i]));
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        // F4 is used up here and moves the focus to the data box; other keys keep the usual
        // handling of the base window.
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        return Window::onKeyDown(key, mods);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultAjuste", FrmResultAjuste);

} // namespace zarv::ui
