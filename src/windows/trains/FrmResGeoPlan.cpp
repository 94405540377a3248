// frmResGeoPlan: the geometric characteristics of an epicyclic train, sun,
// planet and ring side by side, and the values of its two meshes between the
// wheels' columns. The geometry option of the result selector shows and fills it.
#include <QFont>
#include <QGroupBox>
#include <QLabel>

#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Builds a results sheet from one table of rows: the constructor turns each row into a title, a
// notation and blank value labels, then walks the same table again to set fonts and alignment. The
// window calculates nothing; its values belong in the lblGeometria labels, addressed by index.
// Those indices are therefore the contract with whatever fills the sheet, and they follow neither
// row nor column order. All positions are in twips inside Frame1.
constexpr int kAltura = 255;
constexpr int kLargura = 975;
constexpr int kSolar = 4095, kPlanetaria = 5130, kAnelar = 6180;
// Mesh columns straddle the wheel columns, so a row uses one set or the other. With a width of
// 975, sun to planet covers 4605 to 5580 and planet to ring starts at 5745, so the two never
// overlap.
constexpr int kMalhaSP = 4605, kMalhaPA = 5745;

// One row: its top, title (label index and text), notation, Symbol font, and
// the value labels of sun, planet and ring, or of the two meshes (-1: none).
struct Linha {
    int top;
    int titulo;
    const char* texto;
    const char* notacao;
    bool grego;
    int solar, planetaria, anelar;
    // The defaults let wheel rows leave out the mesh indices; mesh rows give -1 for the three
    // wheels.
    int malhaSP = -1, malhaPA = -1;
    int leftNotacao = 3540;
};

// Fourteen wheel rows with three values and five mesh rows with two use each index from 0 to 51
// once. A new row needs unused indices, or two cells would share a label. The title index is not
// the row position either: the thirteenth row has 31.
constexpr Linha kLinhas[] = {
    {555, 0, "Diâmetro de referência", "d", false, 0, 35, 12},
    {870, 1, "Diâmetro de base", "db", false, 1, 36, 13},
    {1185, 2, "Diâmetro de cabeça", "da", false, 2, 37, 14},
    {1500, 3, "Diâmetro de pé", "df", false, 5, 38, 17},
    {1830, 4, "Diâmetro útil de cabeça", "dNa", false, 6, 39, 18},
    {2145, 5, "Diâmetro útil de pé", "dNf", false, 7, 40, 19},
    {2460, 6, "Dimensão W sobre k dentes e k vãos", "Wk", false, 8, 41, 20},
    {2775, 7, "Número k  consecutivos de dentes e vãos", "k", false, 9, 42, 21},
    {3090, 8, "Dimensão M sobre e entre esferas ou rolos", "Md", false, 10, 43, 22},
    {3420, 9, "Diâmetro das esferas ou rolos", "DM", false, 11, 44, 23},
    {3735, 10, "Espes circ normal no diâm maior s/ chanfro", "Sna", false, 4, 45, 16},
    {4050, 11, "Espes circ normal (Máx Mat) no diâm de ref.", "Sn", false, 15, 46, 29},
    {4380, 31, "Abaulamento ou alívios de hélice", "c", false, 24, 47, 3},
    {4695, 13, "Protuberância na cabeça da ferramenta", "Spr", false, 28, 32, 33},
    {5025, 14, "Distância entre centros", "a", false, -1, -1, -1, 30, 31},
    {5325, 15, "Grau de recobrimento de perfil", "ea", true, -1, -1, -1, 25, 48},
    {5640, 16, "Grau de recobrimento de hélice", "eb", true, -1, -1, -1, 26, 49},
    {5955, 17, "Grau de recobrimento total", "et", true, -1, -1, -1, 27, 50, 3570},
    {6315, 18, "Fator de interferência ( Condição: K > 1 )", "K", false, -1, -1, -1, 51, 34, 3570},
};

class FrmResGeoPlan : public Window {
public:
    FrmResGeoPlan() : Window("frmResGeoPlan")
    {
        setWindowTitle(QString::fromUtf8(" Resultados  -  Características geométricas  -  Sistema Epicicloidal"));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "Frame1", -1, "", 175, 50, 7250, 6800},
            {ControlKind::Label, "lblCabecalho", 0, "Características geométricas", 120, 165, 3300, kAltura, "Frame1"},
            {ControlKind::Label, "lblCabecalho", 1, "Not", 3465, 165, 500, kAltura, "Frame1"},
            {ControlKind::Label, "lblCabecalho", 2, "Solar", 4500, 165, 700, kAltura, "Frame1"},
            {ControlKind::Label, "lblCabecalho", 3, "Planetária", 5250, 165, 1100, kAltura, "Frame1"},
            {ControlKind::Label, "lblCabecalho", 4, "Anelar", 6500, 165, 700, kAltura, "Frame1"},
            {ControlKind::Line, "Line1", 0, "", 60, 480, 7130, 15, "Frame1"},
            {ControlKind::Line, "Line1", 1, "", 60, 4990, 7130, 15, "Frame1"},
            {ControlKind::Label, "lblAbaul", -1, "b", 3645, 4440, 200, 200, "Frame1"},
        };
        for (const Linha& l : kLinhas) {
            s.push_back({ControlKind::Label, "lblGeomTit", l.titulo, l.texto, 105, l.top, 3400, kAltura, "Frame1"});
            s.push_back({ControlKind::Label, "lblNotacao", l.titulo, l.notacao, l.leftNotacao, l.top, 420, kAltura,
                         "Frame1"});
            // Skips a -1 index, so a column that does not apply gets no label at all.
            auto valor = [&](int i, int left) {
                if (i >= 0)
                    s.push_back({ControlKind::Label, "lblGeometria", i, "", left, l.top, kLargura, kAltura, "Frame1"});
            };
            valor(l.solar, kSolar);
            valor(l.planetaria, kPlanetaria);
            valor(l.anelar, kAnelar);
            valor(l.malhaSP, kMalhaSP);
            valor(l.malhaPA, kMalhaPA);
        }
        buildControls(s);
        for (int i = 0; i <= 4; ++i)
            label("lblCabecalho", i)->setFont(sansSerifFont(9.75, i == 0));
        // The Symbol font draws Latin letters as Greek, so "ea" in the table appears as epsilon
        // alpha.
        for (const Linha& l : kLinhas) {
            if (l.grego)
                setSymbolFont(label("lblNotacao", l.titulo), true);
            for (int i : {l.solar, l.planetaria, l.anelar, l.malhaSP, l.malhaPA})
                if (i >= 0)
                    label("lblGeometria", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // This small "b" becomes a beta placed just right of and below the "c" of the crowning
        // row, serving as its subscript.
        setSymbolFont(label("lblAbaul"), true);
        QFont pequena = label("lblAbaul")->font();
        pequena.setPointSizeF(7.5);
        label("lblAbaul")->setFont(pequena);
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        // Starts 400 twips below the usual top of 50 and is 410 shorter, so the bottom edge ends
        // 10 twips higher than that of a full-height window.
        setTwipsGeometry(40, 450, lay.gLarguraJanelas, lay.gAlturaJanelas - 410);
        std::vector<QLabel*> titulos;
        for (const Linha& l : kLinhas)
            titulos.push_back(label("lblGeomTit", l.titulo));
        // Titles end at 105 + 3400 = 3505 and the notation starts at 3540, so a text wider than
        // its label would run into it.
        fitFontsToWidth(titulos, 7.0);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // The modifiers are ignored, so F4 moves the focus to the data box in any combination;
        // other keys are reported as not handled.
        if (key == Qt::Key_F4) {
            workflow::sFocaCaixaDados();
            return true;
        }
        return false;
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResGeoPlan", FrmResGeoPlan);

} // namespace zarv::ui
