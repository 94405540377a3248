// frmResultGeo: the sheet of geometric characteristics of a gear pair, one
// value column per wheel and the single values of the pair. Its load applies
// the title variant of the module; the geometry dispatch fills its values
// and check icons; F5 and the arrows step to the neighbouring result tabs.
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/platform/WindowService.h"
#include "core/pair/ResultGeo.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// One row of the sheet: its top, title, symbol and value labels (-1: none).
struct Linha {
    // Vertical position inside Frame2, shared by the title, symbol and value labels of the row.
    int top;
    // Index of the title in the lblGeomTit array. That array also holds the headings 14, 36, 0 and
    // 1, so no row can use those.
    int titulo;
    const char* textoTitulo;
    const char* simbolo;  // control name of the symbol ("Label10" or "Label1")
    int indiceSimbolo;
    const char* textoSimbolo;
    bool grego;           // symbol in the Symbol font
    // The three value fields are indices into the one lblGeometria array and do not follow the row
    // order (0, 1, 2, then 29). A new row needs an index no other row uses, not the next number.
    int motora;           // value label of the driving wheel (or -1)
    int movida;           // value label of the driven wheel (or -1)
    int unico;            // single value of the pair (or -1)
    bool regra;           // a rule line follows the row
    bool icone = false;   // check icons stand before the values (narrower values)
    // The left positions have defaults so that a plain row can stop at regra. Changing leftUnico
    // alone still means spelling out icone, leftMotora and leftMovida first, as the row of the
    // normal pressure angle does.
    int leftMotora = 4200;
    int leftMovida = 5880;
    int leftUnico = 4932;
};

// The constructor walks this table to create the labels and again to style them, and onLoad walks
// it to fit the titles, so a row added here needs no other code for its labels. The tops are
// absolute: inserting a row means moving the rows below it and the matching tops in kIcones.
constexpr Linha kLinhas[] = {
    {570, 2, "Diâmetro de referência", "Label10", 0, "d", false, 0, 12, -1, false},
    {891, 3, "Diâmetro de base", "Label10", 1, "db", false, 1, 13, -1, false},
    {1212, 6, "Diâmetro útil de pé", "Label10", 2, "dNf", false, 2, 14, -1, false, true, 4320},
    {1530, 15, "Diâmetro útil de cabeça", "Label10", 16, "dNa", false, 29, 30, -1, false, true, 4320, 6000},
    {1854, 16, "Diâmetro de início do chanfro", "Label1", -1, "dNk", false, 31, 32, -1, false},
    {2175, 9, "Diâmetro de cabeça", "Label10", 4, "da", false, 5, 17, -1, true},
    {2496, 10, "Dimensão W sobre k dentes consecutivos", "Label10", 5, "Wk", false, 6, 18, -1, false},
    {2817, 11, "Número k consecutivos de dentes", "Label10", 6, "k", false, 7, 19, -1, false},
    {3138, 12, "Dimensão M sobre esferas ou rolos", "Label10", 7, "Md", false, 8, 20, -1, false},
    {3459, 13, "Diâmetro das esferas ou rolos", "Label10", 8, "DM", false, 9, 21, -1, true},
    {3780, 4, "Espes circ normal de cabeça sem chanfro", "Label10", 9, "sna", false, 10, 22, -1, false, true, 4320, 6000},
    {4101, 5, "Espes circ normal de cabeça com chanfro", "Label10", 10, "snk", false, 11, 23, -1, true, true, 4320, 6000},
    {4422, 8, "Abaulamento ou alívios de hélice mínimo", "Label10", 11, "c", false, 4, 16, -1, true},
    {4743, 30, "Protuberância na cabeça da ferramenta", "Label10", 17, "Spr", false, -1, -1, 15, true},
    {5054, 31, "Máxima flexão do dente (estimada em µ)", "Label10", 18, "Ceff", false, 24, 3, -1, true},
    {5385, 7, "Distância entre centros", "Label10", 12, "a", false, -1, -1, 28, true},
    {5706, 18, "Grau de recobrimento de perfil", "Label10", 15, "ea", true, -1, -1, 25, false, true},
    {6027, 19, "Grau de recobrimento de hélice", "Label10", 14, "eb", true, -1, 52, 26, false},
    {6348, 20, "Grau de recobrimento total", "Label10", 13, "et", true, -1, 53, 27, true, false, 4200, 6000},
    {6710, 17, "Ângulo de pressão normal", "Label10", 3, "a", true, -1, -1, 33, true, false, 4200, 5880, 5040},
    {7080, 21, "Diâmetro primitivo", "Label10", 19, "dw", false, 35, 34, -1, false},
};

constexpr int kAltura = 255;
constexpr int kLargura = 915;
// Keeps the right edges of a column in line: a value moved from 4200 to 4320 ends at 4320 + 795 =
// 5115, the same as 4200 + 915.
constexpr int kLarguraComIcone = 795;

// The check icons (name, index, left, top, tooltip).
struct Icone {
    const char* nome;
    int indice;
    int left;
    int top;
    const char* dica;
};
constexpr const char* kDicaDNf = " Ponto de exclamação indica dNf < du. X vermelho indica dNf < db.     ";
constexpr const char* kDicaDNa = " Ponto de exclamação indica falso engrenamento   ";
constexpr const char* kDicaEsp = " Pto de exclamação indica valor < 27,5% do módulo normal ";
// Each icon is 240 wide and ends where its value begins: 4080 + 240 = 4320, 5760 + 240 = 6000 and
// 4692 + 240 = 4932. The tops repeat those of the rows in kLinhas and must be changed together
// with them.
constexpr Icone kIcones[] = {
    {"ImgDNA", 2, 4080, 1212, kDicaDNf},    {"ImgDNA", 0, 4080, 1530, kDicaDNa},
    {"ImgDNA", 1, 5760, 1530, kDicaDNa},    {"ImgEsp", 0, 4080, 3780, kDicaEsp},
    {"ImgEsp", 1, 5760, 3780, kDicaEsp},    {"ImgEsp", 2, 4080, 4101, kDicaEsp},
    {"ImgEsp", 3, 5760, 4101, kDicaEsp},
    {"imgRecobr", -1, 4692, 5706, " x vermelho ou ponto de exclamação indica valor < que 1 "},
};

class FrmResultGeo : public Window {
public:
    FrmResultGeo() : Window("frmResultGeo")
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Características geométricas"));
        setHelpTopic(28400);
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "Frame2", -1, "", 120, 50, 7400, 7400},
            {ControlKind::Button, "cmdImaginario", -1, "Grandezas no plano imaginário", 300, 7600, 3000, 375},
            {ControlKind::Label, "lblGeomTit", 14, "Características geométricas", 120, 180, 3100, 255, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 36, "Not", 3540, 180, 420, 255, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 0, "Motora", 4200, 180, kLargura, 255, "Frame2"},
            {ControlKind::Label, "lblGeomTit", 1, "Movida", 5880, 180, kLargura, 255, "Frame2"},
            {ControlKind::Line, "Line1", 0, "", 3255, 120, 15, 7200, "Frame2"},
            {ControlKind::Line, "Line1", 1, "", 3990, 120, 15, 7200, "Frame2"},
            {ControlKind::Line, "Line2", -1, "", 60, 480, 7280, 15, "Frame2"},
            {ControlKind::Label, "lblAbaul", -1, "b", 3660, 4482, 200, 200, "Frame2"},
            {ControlKind::Label, "Label2", -1, "wn", 3660, 6790, 300, 200, "Frame2"},
        };
        // Numbers the Line3 controls from 0, counting only the rows that ask for a rule, so the
        // index is not the row number.
        int regra = 0;
        for (const Linha& l : kLinhas) {
            s.push_back({ControlKind::Label, "lblGeomTit", l.titulo, l.textoTitulo, 120, l.top, 3100, kAltura, "Frame2"});
            s.push_back({ControlKind::Label, l.simbolo, l.indiceSimbolo, l.textoSimbolo, 3540, l.top, 420, kAltura,
                         "Frame2"});
            // A value after an icon is narrower.
            auto estreito = [&](int i, int left) { return l.icone && (left == 4320 || left == 6000 || i == l.unico); };
            // Adds one value label. The narrow width goes by position, not by row alone: in the
            // dNf row the driving value at 4320 gets 795, while the driven one, left at 5880 with
            // no icon before it, keeps 915. The row of the total contact ratio also uses 6000 but
            // has icone false, so it stays at full width.
            auto valor = [&](int i, int left) {
                s.push_back({ControlKind::Label, "lblGeometria", i, "", left, l.top,
                             estreito(i, left) ? kLarguraComIcone : kLargura, kAltura, "Frame2"});
            };
            if (l.motora >= 0)
                valor(l.motora, l.leftMotora);
            if (l.movida >= 0)
                valor(l.movida, l.leftMovida);
            if (l.unico >= 0)
                valor(l.unico, l.leftUnico);
            // The rule starts 30 below the labels. For the row at 4743 that is 4743 + 255 + 30 =
            // 5028, and with its thickness of 15 it ends at 5043, just above the next row at 5054.
            // Rows set closer than 300 would run into it.
            if (l.regra)
                s.push_back({ControlKind::Line, "Line3", regra++, "", 60, l.top + kAltura + 30, 7280, 15, "Frame2"});
        }
        for (const Icone& i : kIcones)
            s.push_back({ControlKind::Image, i.nome, i.indice, "", i.left, i.top, 240, 240, "Frame2"});
        // The controls exist only from here on, so the fonts, alignments, tooltips and click
        // handler have to be set after this call.
        buildControls(s);

        for (int i : {14, 36, 0, 1})
            label("lblGeomTit", i)->setFont(sansSerifFont(9.75, i == 14));
        // The wheel headings stand flush right over their values.
        label("lblGeomTit", 0)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label("lblGeomTit", 1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The Symbol font draws Latin letters as Greek ones, so "ea" reads as epsilon alpha. The
        // flag also tells apart two rows that both have "a" as symbol: the centre distance keeps
        // the letter, the pressure angle shows alpha.
        for (const Linha& l : kLinhas)
            if (l.grego)
                setSymbolFont(label(l.simbolo, l.indiceSimbolo), true);
        setSymbolFont(label("lblAbaul"), true);
        // The copy is taken after the Symbol font is set, so the smaller font keeps that family
        // and Label2 receives it too. Both labels serve as subscripts, placed slightly lower than
        // the symbol of their row.
        QFont pequena = label("lblAbaul")->font();
        pequena.setPointSizeF(7.5);
        label("lblAbaul")->setFont(pequena);
        label("Label2")->setFont(pequena);
        // An index of -1 has no label behind it, so it is skipped here just as it was when the
        // labels were created.
        for (const Linha& l : kLinhas)
            for (int i : {l.motora, l.movida, l.unico})
                if (i >= 0)
                    label("lblGeometria", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (const Icone& i : kIcones)
            control(i.nome, i.indice)->setToolTip(QString::fromUtf8(i.dica));
        onClick(button("cmdImaginario"), [] { WindowRegistry::instance().show("frmImaginarios"); });
    }

protected:
    // Position and size come from the core for each load. The button is hidden before the edits
    // are applied, so an edit that concerns it has the last word.
    void onLoad() override
    {
        const results::RetanguloTwips r = results::fPosicaoResultGeo();
        setTwipsGeometry(r.left, r.top, r.width, r.height);
        button("cmdImaginario")->hide();
        applyOwnEdits(*this, results::fLayoutResultGeo());
        // The titles are fitted last because the edits may have changed their texts, and a width
        // measured earlier would no longer apply. They are handed over as one list, not label by
        // label.
        std::vector<QLabel*> titulos;
        for (const Linha& l : kLinhas)
            titulos.push_back(label("lblGeomTit", l.titulo));
        fitFontsToWidth(titulos, 7.0);
    }

    // Returns true for the keys it handles and false for the others. Stepping to a neighbour does
    // not open that sheet directly: it selects the option in frmSelecaoRes through the window
    // service.
    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        case Qt::Key_F5:
        case Qt::Key_Right: platform::windows().selectOption("frmSelecaoRes", "optResTol", -1); return true;
        case Qt::Key_Left: platform::windows().selectOption("frmSelecaoRes", "optResGer", -1); return true;
        default: return false;
        }
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultGeo", FrmResultGeo);

} // namespace zarv::ui
