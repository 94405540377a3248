// frmResultCap: the regime values of both wheels beside the admissible ones,
// for bending and for pressure, with status icons and ">" marks; the EAG
// scroll bar and its "&Ok" rerun the calculation and the sweep.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/loadcap/ResultCap.h"
#include "core/platform/WindowService.h"
#include "core/pair/IconesEstado.h"
#include "core/pair/ResultGeo.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/ScrollBar.h"

namespace zarv::ui {

namespace {

// A row: top, title index and caption, then wheel 1 regime / icon / admissible
// / mark and the same for wheel 2; marks at markTop (0: none).
struct Linha {
    // The frame is the parent of the whole row, so the tops below are measured inside it.
    const char* frame;
    int top;
    // This is the index in the lblCapacTit array, not the row's position, and the values are not
    // consecutive. The value 8 also selects the wider Hertz label in the constructor.
    int titulo;
    const char* textoTitulo;
    // Slots 0 to 3 serve wheel 1 and 4 to 7 wheel 2, so slot k + 4 is the counterpart of slot k.
    // Slots 3 and 7 must be both set or both nullptr: the constructor tests only slot 3 before it
    // creates the two marks.
    const char* c[8];
    // A zero also marks the row as a stress row and changes the width of its last value, so a row
    // with marks needs a top other than 0.
    int topMarca;
};

// This table drives the creation of the rows, their fonts and the fitting of their titles, so a
// row added here goes through the three steps without further code. The control names are spelled
// unevenly (lblEntregTorF beside lblEntRegPotF) and serve as lookup keys, so they must be kept
// letter for letter.
const Linha kLinhas[] = {
    {"fraCapacFlexao", 1260, 9, "Potência (kW)",
     {"lblEntRegPotF", "imaPotFE", "lblEntAdmPotF", "ImaPotFEMaior", "lblSaiRegPotF", "imaPotFS", "lblSaiAdmPotF", "ImaPotFSMaior"}, 1275},
    {"fraCapacFlexao", 1572, 10, "Torque  (N.m)",
     {"lblEntregTorF", "imaTorFE", "lblEntAdmTorF", "ImaTorFEMaior", "lblSaiRegTorF", "imaTorFS", "lblSaiAdmTorF", "ImaTorFSMaior"}, 1590},
    {"fraCapacFlexao", 1896, 11, "Tensão de flexão  (N/mm²)",
     {"lblEntRegTenF", "imaTenFE", "lblEntAdmTenF", nullptr, "lblSaiRegTenF", "imaTenFS", "lblSaiAdmTenF", nullptr}, 0},
    {"fraCapacPressao", 1260, 6, "Potência sem pitting (kW)",
     {"lblEntRegPotP", "imaPotPE", "lblEntAdmPotP", "ImaPotHsEMaior", "lblSaiRegPotP", "imaPotPS", "lblSaiAdmPotP", "ImaPotHsSMaior"}, 1275},
    {"fraCapacPressao", 1596, 19, "Potência com pitting (kW)",
     {"lblEntRegPotPc", "ImaPotPEc", "lblEntAdmPotPc", "ImaPotHcEMaior", "lblSaiRegPotPc", "ImaPotPSc", "lblSaiAdmPotPc", "ImaPotHcSMaior"}, 1620},
    {"fraCapacPressao", 1938, 7, "Torque sem pitting (N.m)",
     {"lblEntRegTorP", "imaTorPE", "lblEntAdmTorP", "ImaTorHsEMaior", "lblSaiRegTorP", "imaTorPS", "lblSaiAdmTorP", "ImaTorHsSMaior"}, 1950},
    {"fraCapacPressao", 2277, 13, "Torque com pitting (N.m)",
     {"lblEntRegTorPc", "imaTorPEc", "lblEntAdmTorPc", "ImaTorHcEMaior", "lblSaiRegTorPc", "imaTorPSc", "lblSaiAdmTorPc", "ImaTorHcSMaior"}, 2295},
    {"fraCapacPressao", 2616, 8, "Pressão de Hertz  (N/mm²)",
     {"lblEntRegPreP", "imaTenPE", "lblEntAdmPreP", nullptr, "lblSaiRegPreP", "imaTenPS", "lblSaiAdmPreP", nullptr}, 0},
};

// The rows come from kLinhas, while the scroll bar is made by hand after buildControls. The
// extension travels from the bar to lblExtensao and from there, only when the button is clicked,
// to the core. The label is thus the value that counts, and moving the bar alone recalculates
// nothing.
class FrmResultCap : public Window {
public:
    FrmResultCap() : Window(loadcap::kFrmResultCap)
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Capacidade"));
        setHelpTopic(12700);
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraCapacFlexao", -1, "", 200, 100, 7296, 2325},
            {ControlKind::Frame, "fraCapacPressao", -1, "", 200, 2450, 7296, 3012},
            {ControlKind::Frame, "fraLegenda", -1, "Legenda", 200, 5550, 3336, 1092},
            {ControlKind::Frame, "fraExtensao", -1, "Extensão das abscissas dos gráficos (EAG)", 3636, 5550, 3860, 1092},
            {ControlKind::Label, "lblExtensao", -1, "6", 2400, 720, 372, 252, "fraExtensao"},
            {ControlKind::Button, "cmdExtensao", -1, "&Ok", 3240, 480, 492, 492, "fraExtensao"},
            {ControlKind::Label, "Label6", -1, "Flexão", 105, 210, 1500, 300, "fraCapacFlexao"},
            {ControlKind::Label, "Label7", -1, "Pressão", 105, 210, 1500, 300, "fraCapacPressao"},
        };
        const char* legendas[] = {"Regime < Admissível", "Regime > Admissível", "Torque não alcançado. Aumente  EAG"};
        for (int i = 0; i < 3; ++i) {
            s.push_back({ControlKind::Image, "Image1", i, "", 120, 240 + 240 * i, 228, 228, "fraLegenda"});
            s.push_back({ControlKind::Label, "Label1", i, legendas[i], 360, 240 + 240 * i, 2900, 228, "fraLegenda"});
        }
        // The frame counter spaces the indices: lblRoda gets 0 and 1 in the bending frame, 2 and 3
        // in the pressure frame, and lblCabecalho 0 to 3 and then 4 to 7. The font loops below
        // rely on these 4 and 8 labels.
        int cab = 0;
        for (const char* f : {"fraCapacFlexao", "fraCapacPressao"}) {
            const int topRoda = cab ? 240 : 216;
            s.push_back({ControlKind::Label, "lblRoda", cab * 2, "Motora", 4000, topRoda, 900, 300, f});
            s.push_back({ControlKind::Label, "lblRoda", cab * 2 + 1, "Movida", 6480, topRoda, 800, 300, f});
            // These are the left edges of the four value columns. A heading starts 250 earlier and
            // is 1100 wide, so the second runs from 3590 to 4690, exactly where its values end
            // (3840 + 850); right alignment then puts text and numbers in line.
            const int lefts[] = {2600, 3840, 5070, 6360};
            for (int k = 0; k < 4; ++k)
                s.push_back({ControlKind::Label, "lblCabecalho", cab * 4 + k, k % 2 ? "Máximo admissível " : "Máximo de regime ",
                             lefts[k] - 250, 636, 1100, 408, f});
            s.push_back({ControlKind::Line, "LinhaCab", cab, "", 60, 1140, 7176, 15, f});
            ++cab;
        }
        for (const Linha& l : kLinhas) {
            s.push_back({ControlKind::Label, "lblCapacTit", l.titulo, l.textoTitulo, 105, l.top + 12, 2150, 255, l.frame});
            // Stress rows have no ">" marks, and that free space lets their labels grow to the
            // left while the right edge stays. For wheel 2 the edge is 6240 + 972 = 7212, the same
            // as 6360 + 852; for the Hertz row of wheel 1 it is 4692 against 4690.
            const bool tensao = l.topMarca == 0;
            const bool hertz = l.titulo == 8;
            s.push_back({ControlKind::Image, l.c[1], -1, "", 2276, l.top, 228, 228, l.frame});
            s.push_back({ControlKind::Label, l.c[0], -1, "", 2600, l.top, 810, 228, l.frame});
            s.push_back({ControlKind::Label, l.c[2], -1, "", hertz ? 3720 : 3840, l.top, hertz ? 972 : 850, 228, l.frame});
            s.push_back({ControlKind::Image, l.c[5], -1, "", 4800, l.top, 228, 228, l.frame});
            s.push_back({ControlKind::Label, l.c[4], -1, "", 5070, l.top, 810, 228, l.frame});
            s.push_back({ControlKind::Label, l.c[6], -1, "", tensao ? 6240 : 6360, l.top, tensao ? 972 : 852, 228, l.frame});
            if (l.c[3]) {
                s.push_back({ControlKind::Label, l.c[3], -1, ">", 3600, l.topMarca, 240, 240, l.frame});
                s.push_back({ControlKind::Label, l.c[7], -1, ">", 6120, l.topMarca, 240, 240, l.frame});
            }
        }
        buildControls(s);
        s.clear();

        label("Label6")->setFont(sansSerifFont(9.75, true));
        label("Label7")->setFont(sansSerifFont(9.75, true));
        for (int i = 0; i < 4; ++i)
            label("lblRoda", i)->setFont(sansSerifFont(9.75));
        for (int i = 0; i < 8; ++i) {
            label("lblCabecalho", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // At 1100 twips the headings need two lines, for which the height of 408 leaves room.
            label("lblCabecalho", i)->setWordWrap(true);
        }
        QFont negrito = sansSerifFont(8.25, true);
        // The labels can be looked up only now that buildControls has run. Even slots are values,
        // 3 and 7 the optional marks; the icon slots 1 and 5 need no font.
        for (const Linha& l : kLinhas) {
            for (int k : {0, 2, 4, 6}) {
                label(l.c[k])->setFont(negrito);
                label(l.c[k])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            for (int k : {3, 7})
                if (l.c[k])
                    marca(label(l.c[k]));
        }
        // The third legend entry shows the same red ">" as the rows instead of an icon, so only
        // entries 0 and 1 receive a picture below.
        marca(label("Image1", 2));
        workflow::UiEdits legenda;
        legenda.picture(loadcap::kFrmResultCap, "Image1", 0, results::fCaminhoIcone(results::Icone::Ok));
        legenda.picture(loadcap::kFrmResultCap, "Image1", 1, results::fCaminhoIcone(results::Icone::Bad));
        applyOwnEdits(*this, legenda);
        label("lblExtensao")->setAlignment(Qt::AlignCenter);
        label("lblExtensao")->setStyleSheet("background: white; border: 1px solid gray;");

        auto* barra = newScrollBar(Qt::Horizontal, frame("fraExtensao"));
        barra->setRange(1, 7);
        barra->setSingleStep(1);
        barra->setPageStep(2);
        // The value is set before the signal is connected, so the label is not told of it; its
        // caption "6" must therefore agree with this number.
        barra->setValue(6);
        // The bar is entered under its name so that onLoad can find it with ctl<QScrollBar>.
        addControl("hscExtensao", -1, barra);
        setControlTwips(barra, 120, 720, 2172, 252);
        connect(barra, &QScrollBar::valueChanged, this,
                [this](int v) { runHandler([&] { label("lblExtensao")->setText(QString::number(v)); }); });
        onClick(button("cmdExtensao"), [this] {
            // The text is a number because it is either the initial "6" or what the bar wrote,
            // within 1 to 7. Other text would reach the core as 0, which is what toInt returns
            // when it fails.
            const int eag = label("lblExtensao")->text().toInt();
            loadcap::sClicaOkExtensao(eag);
        });
    }

protected:
    void onLoad() override
    {
        const results::RetanguloTwips r = results::fPosicaoResultGeo();
        setTwipsGeometry(r.left, r.top, r.width, r.height);
        // By now the signal is connected, so a change of value also updates lblExtensao; an
        // unchanged value sends no signal and needs none. Qt holds the value to the range, so 9
        // would become 7.
        ctl<QScrollBar>("hscExtensao")->setValue(loadcap::fExtensaoInicial());
        applyOwnEdits(*this, loadcap::fLayoutResultCap());
        std::vector<QLabel*> titulos;
        for (const Linha& l : kLinhas)
            titulos.push_back(label("lblCapacTit", l.titulo));
        // The fitting comes last so that it works on the titles as the layout edits left them.
        fitFontsToWidth(titulos, 7.0);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // The window takes the keys before its controls: Left and Right go to
        // the neighbouring windows also while the extension bar has the
        // keyboard (its other keys move it).
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        case Qt::Key_F5:
        case Qt::Key_Right: platform::windows().selectOption("frmSelecaoRes", "optResDin", -1); return true;
        case Qt::Key_Left: platform::windows().selectOption("frmSelecaoRes", "optResFI", -1); return true;
        default: return false;
        }
    }

private:
    // The ">" mark: a bold red sign.
    static void marca(QLabel* l)
    {
        // The row marks already carry this text, but the legend entry was created with an empty
        // caption and gets its sign here.
        l->setText(">");
        l->setFont(sansSerifFont(9.75, true));
        l->setStyleSheet("color: red;");
        l->setAlignment(Qt::AlignCenter);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultCap", FrmResultCap);

} // namespace zarv::ui
