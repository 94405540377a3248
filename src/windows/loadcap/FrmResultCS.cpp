// frmResultCS: safety factors and lives of both wheels, current and previous,
// with their status icons, the legend of the icons and the four diagram
// buttons. The tab of the result strip fills it.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/loadcap/ResultCS.h"
#include "core/platform/WindowService.h"
#include "core/pair/ResultGeo.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The position in this table is the control index of a row: 0 bending, 2 pressure without pitting,
// 3 pressure with pitting. Index 1 has no row, so its -1 is only a filler, and loops over the rows
// must name {0, 2, 3}; a plain loop from 0 to 3 would create controls at top -1.
constexpr int kLinhasTop[] = {945, -1, 1770, 2190};

// The constructor creates the controls once, with empty value labels, and onLoad then takes the
// position and the title from the core. Nothing in this class writes the numbers or the row icons;
// they are reached by name and index, so a control renamed or renumbered here must be changed
// wherever it is filled too.
class FrmResultCS : public Window {
public:
    FrmResultCS() : Window(loadcap::kFrmResultCS)
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Coeficientes de segurança e Vidas úteis "));
        setHelpTopic(9900);
        // An entry gives kind, name, index (-1 when the control is not part of an array), caption,
        // then left, top, width and height in twips, and last the frame they are measured in.
        // Entries without a frame are measured in the window.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraCoefSeg", -1, "", 300, 100, 7000, 2535},
            {ControlKind::Frame, "Frame1", -1, "", 300, 2700, 7000, 2535},
            {ControlKind::Frame, "fraLegenda", -1, "Legenda", 300, 5350, 4215, 1212},
            {ControlKind::Label, "lblTituloCS", -1, "Coeficientes de segurança", 105, 240, 2300, 255, "fraCoefSeg"},
            {ControlKind::Label, "lblTituloVU", -1, "Vidas úteis  (horas)", 105, 240, 2300, 255, "Frame1"},
            {ControlKind::Label, "lblTituloFlexao", -1, "Flexão", 105, 945, 700, 255, "fraCoefSeg"},
            {ControlKind::Label, "lblTituloPressaoSP", -1, "Pressão sem pitting", 105, 1785, 1900, 255, "fraCoefSeg"},
            {ControlKind::Label, "lblTituloPressaoCP", -1, "Pressão com pitting", 105, 2205, 1900, 255, "fraCoefSeg"},
            {ControlKind::Label, "Label15", -1, "Flexão", 105, 945, 700, 255, "Frame1"},
            {ControlKind::Label, "lblTituloVidautilSP", -1, "Pressão sem pitting", 105, 1785, 1900, 255, "Frame1"},
            {ControlKind::Label, "lblTituloVidaUtilCP", -1, "Pressão com pitting", 105, 2205, 1900, 255, "Frame1"},
        };
        const char* frames[] = {"fraCoefSeg", "Frame1"};
        for (int f = 0; f < 2; ++f) {
            s.push_back({ControlKind::Label, "lblTituloRodaEnt", f, "Motora", 3765, 165, 900, 300, frames[f]});
            s.push_back({ControlKind::Label, "lblTituloRodaSai", f, "Movida", 6177, 165, 800, 300, frames[f]});
            // The numbering runs on across the frames: images 0 and 1 belong to the safety
            // factors, 2 and 3 to the lives. They start at 840, just after the title "Flexão",
            // which ends at 105 + 700 = 805.
            s.push_back({ControlKind::Image, "imaFadExt", f * 2, "", 840, 945, 435, 225, frames[f]});
            s.push_back({ControlKind::Image, "imaFadExt", f * 2 + 1, "", 1365, 945, 435, 225, frames[f]});
            s.push_back({ControlKind::Line, "LinhaCab", f, "", 60, 520, 6880, 15, frames[f]});
            s.push_back({ControlKind::Line, "LinhaTit", f, "", 60, 850, 6880, 15, frames[f]});
            s.push_back({ControlKind::Line, "LinhaCol", f, "", 2040, 120, 15, 2350, frames[f]});
            s.push_back({ControlKind::Line, "LinhaRoda", f, "", 4560, 120, 15, 2350, frames[f]});
        }
        // The headings "Atual" and "Anterior" over each wheel.
        s.push_back({ControlKind::Label, "lblTituloAtu", 0, "Atual", 2415, 550, 720, 255, "fraCoefSeg"});
        s.push_back({ControlKind::Label, "lblTituloAnt", 0, "Anterior", 3675, 550, 720, 255, "fraCoefSeg"});
        s.push_back({ControlKind::Label, "lblTituloAtu", 1, "Atual", 4935, 550, 720, 255, "fraCoefSeg"});
        s.push_back({ControlKind::Label, "lblTituloAnt", 1, "Anterior", 6192, 550, 720, 255, "fraCoefSeg"});
        s.push_back({ControlKind::Label, "lblTituloAtu", 2, "Atual", 2400, 550, 720, 255, "Frame1"});
        // In this frame the lblTituloAnt indices run against the columns: 3 stands over the
        // driving wheel at 3675 and 2 over the driven wheel at 6192, while lblTituloAtu goes 2, 3
        // from left to right. Code that addresses a heading by index has to follow this.
        s.push_back({ControlKind::Label, "lblTituloAnt", 3, "Anterior", 3675, 550, 720, 255, "Frame1"});
        s.push_back({ControlKind::Label, "lblTituloAtu", 3, "Atual", 4935, 550, 720, 255, "Frame1"});
        s.push_back({ControlKind::Label, "lblTituloAnt", 2, "Anterior", 6192, 550, 720, 255, "Frame1"});
        // One pass makes the same row in both frames. "Ent" fills the half under "Motora", "Sai"
        // the half under "Movida"; only the current value gets an icon, which ends at 2100 + 240 =
        // 2340, before the value begins.
        for (int linha : {0, 2, 3}) {
            const int top = kLinhasTop[linha];
            s.push_back({ControlKind::Image, "imaCSEntAtu", linha, "", 2100, top, 240, 240, "fraCoefSeg"});
            s.push_back({ControlKind::Label, "lblCSEntAtu", linha, "", 2415, top, 720, 255, "fraCoefSeg"});
            s.push_back({ControlKind::Label, "lblCSEntAnt", linha, "", 3675, top, 720, 255, "fraCoefSeg"});
            s.push_back({ControlKind::Image, "imaCSSaiAtu", linha, "", 4620, top, 240, 240, "fraCoefSeg"});
            s.push_back({ControlKind::Label, "lblCSSaiAtu", linha, "", 4935, top, 720, 255, "fraCoefSeg"});
            s.push_back({ControlKind::Label, "lblCSSaiAnt", linha, "", 6192, top, 720, 255, "fraCoefSeg"});
            s.push_back({ControlKind::Image, "imaVUEntAtu", linha, "", 2100, top, 240, 240, "Frame1"});
            s.push_back({ControlKind::Label, "lblVUEntAtu", linha, "", 2400, top, 720, 255, "Frame1"});
            s.push_back({ControlKind::Label, "lblVUEntAnt", linha, "", 3675, top, 720, 255, "Frame1"});
            s.push_back({ControlKind::Image, "imaVUSaiAtu", linha, "", 4620, top, 240, 240, "Frame1"});
            s.push_back({ControlKind::Label, "lblVUSaiAtu", linha, "", 4935, top, 720, 255, "Frame1"});
            s.push_back({ControlKind::Label, "lblVUSaiAnt", linha, "", 6192, top, 720, 255, "Frame1"});
        }
        const char* legendas[] = {"Dentro dos limites", "Abaixo do limite mínimo", "Acima do limite máximo",
                                  "Vida longa",         "Fadiga",                  "Estático"};
        for (int i = 0; i < 6; ++i) {
            // The six entries fill two columns of three. For i = 4 the text is at left 3120, top
            // 360 + 240 * 1 = 600, and its icon 300 further left, at 2820.
            const int left = i < 3 ? 480 : 3120, top = 360 + 240 * (i % 3);
            s.push_back({ControlKind::Image, "imaLegenda", i, "", left - 300, top, 240, 240, "fraLegenda"});
            s.push_back({ControlKind::Label, "lblLegenda", i, legendas[i], left, top, i < 3 ? 2000 : 1000, 240, "fraLegenda"});
        }
        const char* diagramas[] = {"CS Roda T", "CS Roda G", "Vida Roda T", "Vida Roda G"};
        // The zero position is provisional: onLoad moves the buttons to their columns.
        for (int i = 0; i < 4; ++i)
            s.push_back({ControlKind::Button, "cmdDiagrama", i, diagramas[i], 0, 0, 1212, 375});
        buildControls(s);

        for (int i : {0, 1}) {
            label("lblTituloRodaEnt", i)->setFont(sansSerifFont(9.75));
            label("lblTituloRodaSai", i)->setFont(sansSerifFont(9.75));
        }
        // Only the current values become bold, which sets them off from the previous ones beside
        // them.
        for (const char* c : {"lblCSEntAtu", "lblCSSaiAtu", "lblVUEntAtu", "lblVUSaiAtu"})
            for (int linha : {0, 2, 3})
                label(c, linha)->setFont(sansSerifFont(8.25, true));
        // The order must match that of legendas, because the index i alone joins an icon to its
        // text.
        const results::Icone icones[] = {results::Icone::Ok,       results::Icone::Bad,    results::Icone::Exclama,
                                         results::Icone::Infinito, results::Icone::Fadiga, results::Icone::Estatico};
        workflow::UiEdits legenda;
        for (int i = 0; i < 6; ++i)
            legenda.picture(loadcap::kFrmResultCS, "imaLegenda", i, results::fCaminhoIcone(icones[i]));
        applyOwnEdits(*this, legenda);
        // The index is captured by value, since the handler runs long after the loop variable is
        // gone. It is the position in diagramas that tells the core which diagram to open.
        for (int i = 0; i < 4; ++i)
            onClick(button("cmdDiagrama", i), [i] { loadcap::sClicaDiagramaCS(i); });
    }

protected:
    void onLoad() override
    {
        const results::RetanguloTwips r = results::fPosicaoResultGeo();
        setTwipsGeometry(r.left, r.top, r.width, r.height);
        // The safety-factor buttons form the right column, the life buttons the left.
        const int direita = 300 + 7000 - 1212;
        // With direita = 6088 the right column ends at 7300, flush with the frames. The left
        // column starts at 6088 - 1212 - 100 = 4776, clear of the legend, which ends at 4515.
        // Button 3, for example, is at left 4776, top 6200.
        for (int i = 0; i < 4; ++i)
            setControlTwips(button("cmdDiagrama", i), i < 2 ? direita : direita - 1212 - 100, i % 2 ? 6200 : 5740);
        setWindowTitle(QString::fromStdString(loadcap::fLegendaResultCS()));
        // The row titles end before the column line (x 2040); a title a
        // little wider is drawn smaller, whole.
        for (const char* t : {"lblTituloCS", "lblTituloVU"}) {
            // This leaves 1890 twips, so the label ends at 1995, 45 before the column line; the
            // 2300 given at creation would run across it. fitCaption receives no width, so the
            // label has to be narrowed first.
            setControlTwips(label(t), 105, 240, 2040 - 105 - 45, 255);
            fitCaption(label(t), 2);
        }
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // The result is true for a key acted on and false for the rest. The modifiers are ignored,
        // so Shift+F4 acts like F4. Left and Right do not open a window themselves but select an
        // option in frmSelecaoRes.
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        case Qt::Key_F5:
        case Qt::Key_Right: platform::windows().selectOption("frmSelecaoRes", "optResFI", -1); return true;
        case Qt::Key_Left: platform::windows().selectOption("frmSelecaoRes", "optResDes", -1); return true;
        default: return false;
        }
    }
};

} // namespace

// The class is in an unnamed namespace and cannot be named from other source files, so it is
// registered here under its window name.
ZARV_REGISTER_WINDOW("frmResultCS", FrmResultCS);

} // namespace zarv::ui
