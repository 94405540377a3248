// frmResultFI: the 34 influence factors in two frames, each row with its
// symbol, the marks of the calculations it enters (bending, pressure), the
// current and previous values and the arrow of its change. The long name of
// a factor shows under the frames while the mouse is over its symbol.
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/loadcap/ResultFI.h"
#include "core/platform/Files.h"
#include "core/platform/WindowService.h"
#include "core/pair/ResultGeo.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The first index is the frame, the second the row in it. The steps are uneven, from 285 to 345
// twips, so a top is looked up and not computed. Factor 20, for example, is in frame 20 / 17 = 1,
// row 20 % 17 = 3, at top 1560.
constexpr int kTops[2][17] = {
    {630, 945, 1245, 1560, 1860, 2175, 2475, 2790, 3090, 3405, 3705, 4050, 4350, 4680, 4965, 5265, 5580},
    {630, 945, 1245, 1560, 1890, 2175, 2475, 2790, 3090, 3405, 3705, 4020, 4320, 4632, 4932, 5256, 5568}};

// One number r from 0 to 33 ties everything together: it is the position in kFatoresInfluencia,
// the index of the row's controls and the key by which the event filter finds the long name.
// Reordering the table therefore also affects the row numbers written out in the constructor (0, 1
// to 16, 9 to 12).
class FrmResultFI : public Window {
public:
    FrmResultFI() : Window(loadcap::kFrmResultFI)
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Fatores de influência"));
        setHelpTopic(10200);
        const char* frames[] = {"fraFatInf1", "fraFatInf2"};
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraFatInf1", -1, "", 300, 300, 3375, 5895},
            {ControlKind::Frame, "fraFatInf2", -1, "", 3947, 300, 3375, 5895},
            {ControlKind::Label, "lblDescricaoFI", -1, "", 300, 6480, 6372, 252},
        };
        for (int f = 0; f < 2; ++f) {
            s.push_back({ControlKind::Label, "Label1", f, "Fator", 105, 210, 700, 255, frames[f]});
            s.push_back({ControlKind::Label, "Label2", f, "F", f ? 870 : 885, 210, 240, 255, frames[f]});
            s.push_back({ControlKind::Label, "Label3", f, "P", 1200, 210, 240, 255, frames[f]});
            s.push_back({ControlKind::Label, "Label4", f, "Atual", 1875, 210, 600, 255, frames[f]});
            s.push_back({ControlKind::Label, "Label5", f, "Anterior", 2580, 210, 700, 255, frames[f]});
        }
        // This counter numbers the lblFatInf1 labels separately from r: rows 9, 10, 11 and 12 get
        // 0, 1, 2 and 3.
        int subT = 0;
        for (int r = 0; r < 34; ++r) {
            const loadcap::FatorInfluencia& fi = loadcap::kFatoresInfluencia[static_cast<size_t>(r)];
            const char* fr = frames[r / 17];
            const int top = kTops[r / 17][r % 17];
            s.push_back({ControlKind::Label, "lblFatInf", r, fi.simbolo, 105, top, 360, 255, fr});
            // An empty index text means a factor without a subscript, and then no label is created
            // for it.
            if (*fi.indice) {
                const bool rel = r >= 9 && r <= 12;
                // The subscript is placed by the length of the symbol, 90 twips for each char. A
                // symbol of two chars gives 105 + 180 = 285, and the subscript starts 60 further
                // on, at 345. size() counts bytes, so a multibyte letter would push it further
                // right.
                const int leftSub = 105 + 90 * static_cast<int>(std::string(fi.simbolo).size());
                // These two subscripts need two fonts, so they are split: the "d" becomes an
                // lblSub that later goes through setSymbolFont, and the rest follows 120 further
                // right in plain small type. The texts are fixed here; the table's own index text
                // is only tested for being empty.
                if (r == 9 || r == 10) {
                    s.push_back({ControlKind::Label, "lblSub", r, "d", leftSub + 60, top + 60, 120, 220, fr});
                    s.push_back({ControlKind::Label, "lblFatInf1", subT++, r == 9 ? "rel T1" : "rel T2",
                                 leftSub + 180, top + 60, 480, 220, fr});
                } else if (rel) {
                    s.push_back({ControlKind::Label, "lblFatInf1", subT++, fi.indice, leftSub + 60, top + 60, 480, 220, fr});
                } else {
                    s.push_back({ControlKind::Label, "lblSub", r, fi.indice, leftSub + 60, top + 60, 300, 220, fr});
                }
            }
            // The two numbers serve as flags here, where zero means that the factor does not enter
            // that calculation; onLoad uses the value to choose the arrow.
            if (fi.flexao)
                s.push_back({ControlKind::Image, "imaProporcaoF", r, "", r == 0 ? 810 : 840, top, 240, 240, fr});
            if (fi.pressao)
                s.push_back({ControlKind::Image, "imaProporcaoP", r, "", 1155, top, 240, 240, fr});
            s.push_back({ControlKind::Image, "imaAlterado", r, "", 1470, top, 225, 225, fr});
            s.push_back({ControlKind::Label, "lblAtual", r, "", 1785, top, 540, 255, fr});
            // The wider label starts earlier but ends at the same place: 2670 + 600 = 2730 + 540 =
            // 3270.
            const bool largo = r >= 1 && r <= 16;
            s.push_back({ControlKind::Label, "lblAnterior", r, "", largo ? 2670 : 2730, top, largo ? 600 : 540, 255, fr});
        }
        buildControls(s);

        QFont pequena = sansSerifFont(6.75);
        for (int r = 0; r < 34; ++r) {
            const loadcap::FatorInfluencia& fi = loadcap::kFatoresInfluencia[static_cast<size_t>(r)];
            // Rows without a subscript, and rows 11 and 12 with their lblFatInf1, have no lblSub,
            // so the lookup may give null.
            if (QLabel* sub = label("lblSub", r)) {
                sub->setFont(pequena);
                setSymbolFont(sub, fi.indiceGrego || r == 9 || r == 10);
            }
            label("lblAtual", r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label("lblAnterior", r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Without mouse tracking Qt sends move events only while a button is held down. The
            // same holds for the frames and the window below.
            label("lblFatInf", r)->setMouseTracking(true);
            label("lblFatInf", r)->installEventFilter(this);
        }
        // The fixed count of 4 holds as long as rows 9 to 12 of the table have an index text; with
        // an empty one, fewer of these labels would exist.
        for (int i = 0; i < 4; ++i)
            label("lblFatInf1", i)->setFont(pequena);
        for (const char* f : frames) {
            frame(f)->setMouseTracking(true);
            frame(f)->installEventFilter(this);
        }
        setMouseTracking(true);
    }

protected:
    void onLoad() override
    {
        const results::RetanguloTwips r = results::fPosicaoResultGeo();
        setTwipsGeometry(r.left, r.top, r.width, r.height);
        // The fixed marks: the factor lowers (down) or raises (up) the capacity.
        auto marca = [](int m) {
            // Only 2 means the upward figure; any other value gives the downward one. Zero does
            // not get here because the callers test for it.
            const char* nome = m == 2 ? loadcap::kFiguraMarcaCima : loadcap::kFiguraMarcaBaixo;
            // The picture folder is read when the window loads, not when it is constructed. If the
            // file is missing, QIcon yields an empty pixmap and the mark stays blank without an
            // error.
            return QIcon(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, nome))).pixmap(16, 16);
        };
        for (int i = 0; i < 34; ++i) {
            const loadcap::FatorInfluencia& fi = loadcap::kFatoresInfluencia[static_cast<size_t>(i)];
            // The condition is the one under which the constructor created the image, and the cast
            // guards against a control that is absent or not a label.
            if (fi.flexao)
                if (auto* l = qobject_cast<QLabel*>(control("imaProporcaoF", i)))
                    l->setPixmap(marca(fi.flexao));
            if (fi.pressao)
                if (auto* l = qobject_cast<QLabel*>(control("imaProporcaoP", i)))
                    l->setPixmap(marca(fi.pressao));
        }
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        case Qt::Key_F5:
        case Qt::Key_Right: platform::windows().selectOption("frmSelecaoRes", "optResCap", -1); return true;
        case Qt::Key_Left: platform::windows().selectOption("frmSelecaoRes", "optResCS", -1); return true;
        default: return false;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            // The text stays empty unless the watched object is one of the symbols, and an empty
            // text sent to the label clears the name.
            QString texto;
            for (int r = 0; r < 34; ++r)
                if (watched == label("lblFatInf", r))
                    texto = QString::fromUtf8(loadcap::kFatoresInfluencia[static_cast<size_t>(r)].nome);
            const bool quadro = watched == frame("fraFatInf1") || watched == frame("fraFatInf2");
            // A move over a control of the frame that the control did not take
            // (a symbol, a value, an arrow) comes on to the frame: only the
            // frame's free area clears the name.
            if (quadro && event->type() == QEvent::MouseMove &&
                static_cast<QWidget*>(watched)->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                return Window::eventFilter(watched, event);
            // A symbol writes its name and a frame clears it; other watched objects leave the
            // label as it is.
            if (!texto.isEmpty() || quadro)
                label("lblDescricaoFI")->setText(texto);
        }
        // The filter only observes: it returns the base class result, so the event still reaches
        // its control.
        return Window::eventFilter(watched, event);
    }

    // The window's own free area clears the name; a move over one of its
    // controls that the control passed on does not.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // childAt gives null where no child lies under the mouse, which is the window's free area.
        if (!childAt(e->position().toPoint()))
            label("lblDescricaoFI")->setText(QString());
        Window::mouseMoveEvent(e);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultFI", FrmResultFI);

} // namespace zarv::ui
