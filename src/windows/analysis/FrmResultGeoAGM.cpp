// frmResultGeoAGM: the geometric characteristics of the analysed gear (one
// wheel or the pair). The values are written by the geometry results of the
// core (results::sPreencheResultGeoAGM); the sheet lays itself out, marks the
// result as shown and answers F4.
#include <QFont>
#include <QLabel>

#include "core/analysis/AnalysisTable.h"
#include "core/state/ProgramState.h"
#include "windows/analysis/FitText.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// One row of the sheet. The numbers titulo, notacao, motora and movida are control indexes, each
// within its own name: lblGeomTit, Label10 and, for both wheels, lblGeometria. They must stay
// unique within that name, and they do not follow the order of the rows. The top is in twips
// inside Frame2.
struct Linha {
    int top;
    int titulo;
    const char* textoTitulo;
    int notacao;
    const char* textoNotacao;
    bool grego;          // notation in the Symbol font
    int motora, movida;  // value labels (-1 none)
};

// Listed from top to bottom of the sheet. The movida index is often motora plus 12 (0 and 12, 11
// and 23) but not by rule: the rows at 4051 and 4369 use 15 and 29, 24 and 3. So neither index can
// be computed from the other or from the row's position. A row can be moved by its top alone,
// while a changed index makes a lookup by the old number reach another label or none. The three
// contact ratios at the end belong to the pair and have one value.
constexpr Linha kLinhas[] = {
    {555, 2, "Diâmetro de referência", 0, "d", false, 0, 12},
    {871, 3, "Diâmetro de base", 1, "db", false, 1, 13},
    {1189, 6, "Diâmetro de cabeça", 2, "da", false, 2, 14},
    {1507, 9, "Diâmetro de pé", 4, "df", false, 5, 17},
    {1830, 10, "Diâmetro de início do chanfro", 5, "dNk", false, 6, 18},
    {2143, 11, "Diâmetro útil de pé", 6, "dNf", false, 7, 19},
    {2461, 12, "Dimensão W sobre k dentes consecutivos", 7, "Wk", false, 8, 20},
    {2779, 13, "Número k  consecutivos de dentes", 8, "k", false, 9, 21},
    {3097, 4, "Dimensão M sobre esferas ou rolos", 9, "Md", false, 10, 22},
    {3415, 5, "Diâmetro das esferas ou rolos", 10, "DM", false, 11, 23},
    {3733, 8, "Espes circ normal de cabeça sem chanfro", 18, "Sna", false, 4, 16},
    {4051, 30, "Espes circ normal de cabeça com chanfro", 17, "Snk", false, 15, 29},
    {4369, 31, "Abaulamento ou alívios de hélice", 11, "c", false, 24, 3},
    {4680, 15, "Ângulo do chanfro de cabeça normal", 16, "Ch", false, 30, 31},
    {5010, 7, "Protuber \\ Raio na cabeça da ferramenta", 12, "Spr", false, 28, 33},
    {5323, 18, "Grau de recobrimento de perfil", 15, "ea", true, 25, -1},
    {5641, 19, "Grau de recobrimento de hélice", 14, "eb", true, 26, -1},
    {5959, 20, "Grau de recobrimento total", 13, "et", true, 27, -1},
};

// The constructor builds the labels with the values blank, and onLoad then sizes the window and
// adapts one row to the chosen option.
class FrmResultGeoAGM : public Window {
public:
    FrmResultGeoAGM() : Window("frmResultGeoAGM")
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Características geométricas"));
        // The headings take the lblGeomTit indexes that kLinhas leaves free: 14, 36, 0 and 1.
        // Values 32 and 34 complete the tool row at 5010, which reads 28 then 32 for one wheel and
        // 33 then 34 for the other.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "Frame2", -1, "", 300, 100, 7050, 6300},
            {ControlKind::Label, "lblGeomTit", 14, "Características geométricas", 105, 165, 3000, 255, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 36, "Not", 3465, 165, 500, 255, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 0, "Motora", 4410, 165, 900, 255, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 1, "Movida", 6120, 165, 900, 255, "Frame2"},
            // The second letter of the crowning row's symbol, set small and
            // low after its "c" as on the pair's geometry sheet.
            {ControlKind::Label, "lblAbaul", -1, "", 3660, 4429, 200, 200, "Frame2"},
            {ControlKind::Label, "lblGeometria", 32, "", 4900, 5010, 750, 255, "Frame2"},
            {ControlKind::Label, "lblGeometria", 34, "", 6300, 5010, 700, 255, "Frame2"},
        };
        for (const Linha& l : kLinhas) {
            s.push_back({ControlKind::Label, "lblGeomTit", l.titulo, l.textoTitulo, 120, l.top, 3380, 255, "Frame2"});
            s.push_back({ControlKind::Label, "Label10", l.notacao, l.textoNotacao, 3540, l.top, 500, 255, "Frame2"});
            // A single value stands at 4935, between the two columns at 4305 and 5880. Label 28
            // runs from 4200 to 4900, exactly where label 32 starts.
            const bool unico = l.movida < 0;
            // The tool row holds two values per wheel (protuberance \ tip radius), side by side within the frame.
            s.push_back({ControlKind::Label, "lblGeometria", l.motora, "", unico ? 4935 : l.motora == 28 ? 4200 : 4305,
                         l.top, l.motora == 28 ? 700 : 915, 255, "Frame2"});
            // Label 33 runs from 5700 to 6300, where label 34 starts and goes on to 7000, just
            // inside the frame's width of 7050.
            if (!unico)
                s.push_back({ControlKind::Label, "lblGeometria", l.movida, "", l.movida == 33 ? 5700 : 5880, l.top,
                             l.movida == 33 ? 600 : 915,
                             255, "Frame2"});
        }
        buildControls(s);
        // Runs after buildControls because label() can only find controls that have been built.
        for (const Linha& l : kLinhas) {
            fitTextToLabel(label("lblGeomTit", l.titulo));
            if (l.grego)
                setSymbolFont(label("Label10", l.notacao), true);
        }
        // The range 0 to 34 covers the values of the table and the two extra tool values. A label
        // added with a higher index needs the bound raised, or it keeps its default alignment.
        for (int i = 0; i <= 34; ++i)
            if (QLabel* v = label("lblGeometria", i))
                v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A copy of the font is changed, so the other labels keep their size.
        QFont pequena = label("lblAbaul")->font();
        pequena.setPointSizeF(7.5);
        label("lblAbaul")->setFont(pequena);
        setHelpTopic(21900);
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        // The 410 taken from the height makes up for the lower start: with a height of 6000 the
        // window is 5590 high and ends at 6040, 40 past the layout value, just as its right edge
        // is 40 past the layout width.
        setTwipsGeometry(40, 450, lay.gLarguraJanelas, lay.gAlturaJanelas - 410);
        // Title 11 and notation 6 belong to the same row, the one built with "dNf", so both change
        // together. The title is fitted again because the constructor fitted the earlier wording.
        if (gOpcoes.gOpcaoAGM == 0) {
            label("lblGeomTit", 11)->setText(QString::fromUtf8("Diâmetro de início da evolvente"));
            fitTextToLabel(label("lblGeomTit", 11));
            label("Label10", 6)->setText("du");
        }
    }

    void onActivate() override { analysis::sResultadoMostradoAGM(); }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        // The modifiers are not looked at, so F4 together with Shift counts too. Returning true
        // reports the key as handled; other keys go to the base class.
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        return Window::onKeyDown(key, mods);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultGeoAGM", FrmResultGeoAGM);

} // namespace zarv::ui
