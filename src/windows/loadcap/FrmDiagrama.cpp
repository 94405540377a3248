// frmDiagrama: the S x T or life x T diagram of one wheel of the load-capacity
// pair, with its axis labels and legend; buttons step the range of each axis,
// a click into the picture zooms, "=" puts both wheels on common scales,
// "&Imprime" asks the report window to print the diagram.
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "core/loadcap/DiagramaSxT.h"
#include "core/loadcap/JanelaDiagrama.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The legend entries: label, caption, line colour, dotted, line x1, x2, y, label left, top.
struct Legenda {
    // Name of the caption's label control. redesenha finds "Label6" and "Label7" by it, so a
    // renamed entry must be renamed there too.
    const char* nome;
    const char* texto;
    QColor cor;
    // Picks the border style that draws the sample line, dotted or solid.
    bool pontilhada;
    // Twips inside fraLegenda, not in the window; the sample line is x2 - x1 long.
    int x1, x2, y, left, top;
};

// Shows the diagram and passes each user action on to loadcap, which keeps the ranges; the window
// holds no scale of its own. Range buttons, clicks in the picture and "=" follow one pattern: call
// the loadcap function that changes the state, then redesenha, which draws everything again from
// that state. The constructor creates the controls and onLoad places those that depend on the
// window's width.
class FrmDiagrama : public Window {
public:
    FrmDiagrama() : Window(loadcap::kFrmDiagrama)
    {
        setWindowTitle(QString::fromUtf8(" Diagrama S x T"));
        setHelpTopic(30400);
        // The buttons have left 0 here because their place depends on the window's width; onLoad
        // moves them.
        std::vector<ControlSpec> s{
            {ControlKind::Label, "Label2", -1, "T (Nm)", 120, 5280, 660, 255},
            {ControlKind::Frame, "fraLegenda", -1, "", 120, 5640, 4452, 972},
            {ControlKind::Button, "cmdTorque", 0, "", 0, 5760, 320, 320},
            {ControlKind::Button, "cmdTorque", 1, "", 0, 5760, 320, 320},
            {ControlKind::Button, "cmdTorque", 2, "", 0, 5950, 320, 320},
            {ControlKind::Button, "cmdTorque", 3, "", 0, 5540, 320, 320},
            {ControlKind::Button, "cmdTorque", 4, "Padrão", 0, 5760, 735, 320},
            {ControlKind::Button, "cmdEscIgual", -1, "=", 0, 5760, 320, 320},
            {ControlKind::Button, "cmdImprime", -1, "&Imprime", 0, 6350, 1215, 375},
            {ControlKind::Button, "cmdDiagramaOk", -1, "&OK", 0, 6350, 1215, 375},
        };
        // Sixteen ordinate labels and, below, eight abscissa labels are created empty; redesenha
        // gives them text and position with each drawing.
        for (int i = 0; i < 16; ++i)
            s.push_back({ControlKind::Label, "lblCS", i, "", 120, 0, 640, 255});
        for (int i = 0; i < 8; ++i)
            s.push_back({ControlKind::Label, "lblTorque", i, "", 0, 5280, 735, 255});
        for (const Legenda& l : kLegendas)
            s.push_back({ControlKind::Label, l.nome, -1, l.texto, l.left, l.top, 1400, 240, "fraLegenda"});
        buildControls(s);

        // Made by hand, so it needs addControl: redesenha looks it up by that name. The window is
        // its Qt parent and deletes it.
        auto* pic = new PictureBox(this);
        pic->setBackColor(Qt::black);
        addControl("picDiagrama", -1, pic);
        setControlTwips(pic, 800, 120, 6347, 4960);
        // The left button passes true and any other button false, together with the point clicked.
        pic->onMouseUp = [this](double x, double y, Qt::MouseButton b) {
            runHandler([&] {
                loadcap::sCliqueDiagrama(b == Qt::LeftButton, x, y);
                redesenha();
            });
        };
        // The legend's grey ground, on which its white lines show: the frame
        // draws only its edges, so the ground is its filled background.
        QWidget* legenda = frame("fraLegenda");
        QPalette cinza = legenda->palette();
        cinza.setColor(QPalette::Window, QColor(128, 128, 128));
        legenda->setPalette(cinza);
        // Without this Qt would not paint the palette's window colour behind a child widget.
        legenda->setAutoFillBackground(true);
        for (const Legenda& l : kLegendas) {
            label(l.nome)->setStyleSheet(QStringLiteral("color: palette(highlighted-text); background: rgb(128,128,128);"));
            // The sample line is an empty label whose top border is the line: "Label5" runs from
            // 2496 to 2876, so it is 380 twips wide.
            auto* linha = new QLabel(frame("fraLegenda"));
            linha->setStyleSheet(QString("border-top: 2px %1 %2;").arg(l.pontilhada ? "dotted" : "solid", l.cor.name()));
            setControlTwips(linha, l.x1, l.y, l.x2 - l.x1, 45);
        }
        // In the order of the cmdTorque indices: 0 and 1 for torque, 2 and 3 for the ordinate, 4
        // for the standard scale.
        const char* dicas[] = {" Reduz a escala de torque (abscissa) ", " Amplia a escala de torque (abscissa) ",
                               " Reduz a escala de CS ou Vida (ordenada) ", " Amplia a escala de CS ou Vida (ordenada) ",
                               " Retorna à escala padrão  "};
        for (int i = 0; i < 5; ++i) {
            button("cmdTorque", i)->setToolTip(QString::fromUtf8(dicas[i]));
            onClick(button("cmdTorque", i), [this, i] {
                loadcap::BotoesZoom b;
                // Whether each arrow is enabled is kept in the buttons themselves. It is copied
                // into b, changed by sBotaoZoom and copied back. Button 4 takes no part, so it
                // stays enabled.
                for (int k = 0; k < 4; ++k)
                    b.habilitado[static_cast<size_t>(k)] = button("cmdTorque", k)->isEnabled();
                loadcap::sBotaoZoom(i, b);
                for (int k = 0; k < 4; ++k)
                    button("cmdTorque", k)->setEnabled(b.habilitado[static_cast<size_t>(k)]);
                // Follows the loop above because a disabled button cannot take the focus. A
                // negative foco leaves the focus where it is.
                if (b.foco >= 0)
                    button("cmdTorque", b.foco)->setFocus();
                redesenha();
            });
        }
        button("cmdEscIgual")->setToolTip(QString::fromUtf8(
            " Desenha os diagramas com a mesma escala para as rodas de entrada e saída  "));
        button("cmdImprime")->setToolTip(QString::fromUtf8(" Imprime o diagrama que está na tela "));
        button("cmdDiagramaOk")->setToolTip(QString::fromUtf8(" Sai desta tela "));
        button("cmdDiagramaOk")->setDefault(true);
        onClick(button("cmdEscIgual"), [this] {
            loadcap::sAlternaEscalasIguais();
            redesenha();
        });
        // Passes the request on and changes nothing in this window, so no redraw follows.
        onClick(button("cmdImprime"), [] { loadcap::sPedeImpressaoDiagrama(); });
        // Has to remain the handler's last act, since the window may be gone afterwards.
        onClick(button("cmdDiagramaOk"), [this] { WindowRegistry::instance().unload(windowName()); });
    }

protected:
    void onLoad() override
    {
        // Comes first: the places worked out below from widthTwips() need the final width.
        setTwipsGeometry(40, 450, gLayoutJan.gLarguraJanelas, gLayoutJan.gAlturaJanelas - 410);
        // The range buttons in graphical style: their arrows from the images folder.
        for (int i = 0; i < 4; ++i) {
            QPushButton* b = button("cmdTorque", i);
            const QPixmap figura(QString::fromStdString(
                platform::joinPath(gPastas.gPastaImagens, loadcap::kFigurasZoom[static_cast<size_t>(i)])));
            // A figure that cannot be loaded gives a null pixmap, and the button shows no picture.
            b->setIcon(figura);
            b->setIconSize(QSize(18, 18));
            // At 96 dpi the 320-twip button is about 21 pixels wide; without padding the 18-pixel
            // icon fits.
            b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        }
        QPushButton* ok = button("cmdDiagramaOk");
        // The right-hand group hangs from the window's right edge with gaps of 100 twips. With a
        // width of 9000, OK starts at 7685 and "&Imprime" at 6370.
        const int okLeft = widthTwips() - 1215 - 100;
        const int impLeft = okLeft - 1215 - 100;
        setControlTwips(ok, okLeft, 6350);
        setControlTwips(button("cmdImprime"), impLeft, 6350);
        setControlTwips(button("cmdTorque", 0), okLeft, 5760);
        // Right edge flush with that of OK: 7685 + 1215 - 320 = 8580 in the example.
        setControlTwips(button("cmdTorque", 1), okLeft + 1215 - 320, 5760);
        // Centres the ordinate buttons over OK: 7685 + 607 - 160 = 8132. Button 3 ends at 5540 +
        // 320 = 5860, clear of button 2 at 5950.
        const int centro = okLeft + 1215 / 2 - 320 / 2;
        setControlTwips(button("cmdTorque", 2), centro, 5950);
        setControlTwips(button("cmdTorque", 3), centro, 5540);
        setControlTwips(button("cmdTorque", 4), impLeft + 1215 - 735, 5760);
        setControlTwips(button("cmdEscIgual"), impLeft, 5760);
        redesenha();
    }

private:
    static const Legenda kLegendas[6];

    // Clears the picture and draws the diagram of the kind with its labels.
    void redesenha()
    {
        // The cast holds because the constructor registers a PictureBox under this name; another
        // kind of control there would break it.
        auto* pic = static_cast<PictureBox*>(control("picDiagrama"));
        pic->clear();
        DiagramaTextos t;
        // Draws straight into the picture and returns in t the texts and positions of the labels
        // around it.
        const CapacityStatus st = sDesenhaDiagramaSxT(*pic, t);
        if (!st.ok) {
            // Nothing to draw with these results: the picture stays empty.
            return;
        }
        setWindowTitle(QString::fromStdString(t.legenda));
        for (int i = 0; i < 8; ++i) {
            QLabel* l = label("lblTorque", i);
            l->setText(QString::fromStdString(t.torque[static_cast<size_t>(i)]));
            // The torque labels move sideways along a fixed top; the ordinate labels below do the
            // reverse, with left fixed at 120.
            setControlTwips(l, t.torqueEsquerda[static_cast<size_t>(i)], 5280);
        }
        for (int i = 0; i < 16; ++i) {
            QLabel* l = label("lblCS", i);
            l->setText(QString::fromStdString(t.cs[static_cast<size_t>(i)]));
            setControlTwips(l, 120, t.csTopo[static_cast<size_t>(i)]);
        }
        // The captions of these two legend entries in kLegendas are just starting texts, replaced
        // here with each drawing.
        label("Label6")->setText(QString::fromStdString(t.label6));
        label("Label7")->setText(QString::fromStdString(t.label7));
    }
};

// Two columns of three rows, 240 twips apart. Each caption is 240 high and starts 120 above its
// line, so the line meets its middle: top 120, line at 240. A new row must keep that offset and
// fit into the frame's height of 972.
const Legenda FrmDiagrama::kLegendas[6] = {
    {"Label1", "Flexão", QColor(255, 0, 0), false, 120, 480, 240, 600, 120},
    {"Label3", "Pressão sem pitting", QColor(0, 255, 255), false, 120, 480, 480, 600, 360},
    {"Label4", "Pressão com pitting", QColor(255, 255, 0), false, 120, 480, 720, 600, 600},
    {"Label5", "Torque requerido", QColor(255, 255, 255), false, 2496, 2876, 240, 3000, 120},
    {"Label6", "SF mín", QColor(255, 255, 255), true, 2520, 2900, 480, 3000, 360},
    {"Label7", "SH mín", QColor(255, 192, 128), true, 2520, 2900, 720, 3000, 600},
};

} // namespace

// Must agree with loadcap::kFrmDiagrama, the name given to the base class, because OK unloads the
// window by windowName().
ZARV_REGISTER_WINDOW("frmDiagrama", FrmDiagrama);

} // namespace zarv::ui
