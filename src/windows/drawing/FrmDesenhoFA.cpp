// frmDesenhoFA: the meshing teeth on screen. Its buttons, keys, mouse and
// animation timer change the view state and redraw through the core; the
// window itself draws nothing.
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "core/drawing/DrawingWindow.h"
#include "core/drawing/ToothDrawing.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/SliderKeys.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The result selector of the load capacity, reached by name (it lies above
// the drawing).
constexpr const char* kFrmSelecaoRes = "frmSelecaoRes";

// The controls at the right of the picture start from this size: 100 + 5800 + 50 = 5950 twips,
// computed in onLoad. A larger box pushes the labels and the slider towards the right-hand
// buttons, which are placed from the window's width.
constexpr int kLado = 5800;     // picture box, twips
constexpr int kBotao = 405;     // square view buttons, twips
constexpr int kCirculo = 435;   // circle buttons, twips

// Holds the widgets and the animation timer, while the view state stays in the core. Buttons and
// keys send the same ComandoVista values, so a change to a command's effect belongs in the core
// and reaches both.
class FrmDesenhoFA : public Window {
public:
    FrmDesenhoFA() : Window(kFrmDesenhoFA)
    {
        const int y1 = 6000, y2 = 6400;
        // Left edge of view button i: the pitch is 405 + 15 = 420 twips, so col(6) is 100 + 2520 =
        // 2620 and the circle buttons start at 2770. Those stand edge to edge, 435 apart, the last
        // one ending at 6250.
        auto col = [](int i) { return 100 + i * (kBotao + 15); };
        const int xc = col(6) + 150;  // the circle buttons
        // The second row leaves column 3 empty so that right pan lies under left pan, and down
        // under up. Controls given x = 0 get their final place in onLoad, once the window's width
        // is known.
        buildControls({
            {ControlKind::Button, "cmdZoomMais", -1, "+", col(0), y1, kBotao, 375},
            {ControlKind::Button, "cmdZoomMenos", -1, "−", col(1), y1, kBotao, 375},
            {ControlKind::Button, "cmdTamanho", -1, "□", col(2), y1, kBotao, 375},
            {ControlKind::Button, "cmdCentraliza", -1, "◎", col(3), y1, kBotao, 375},
            {ControlKind::Button, "cmdPanEsq", -1, "←", col(4), y1, kBotao, 375},
            {ControlKind::Button, "cmdAcima", -1, "↑", col(5), y1, kBotao, 375},
            {ControlKind::Label, "Label1", -1, "Círculos", xc, y1 + 60, 1200, 255},
            {ControlKind::Line, "Line1", -1, "", xc + 1250, 6100, 1800, 15},
            {ControlKind::Line, "Line2", -1, "", xc + 3050, 6100, 15, 105},
            {ControlKind::Button, "cmdGiraAH", -1, "↺", col(0), y2, kBotao, 375},
            {ControlKind::Button, "cmdGiraH", -1, "↻", col(1), y2, kBotao, 375},
            {ControlKind::Button, "cmdGiraContinuo", -1, "▶", col(2), y2, kBotao, 375},
            {ControlKind::Button, "cmdPanDir", -1, "→", col(4), y2, kBotao, 375},
            {ControlKind::Button, "cmdAbaixo", -1, "↓", col(5), y2, kBotao, 375},
            {ControlKind::Button, "cmdRefresh", -1, "C", xc, y2, kCirculo, 375},
            {ControlKind::Button, "cmdDB", -1, "db", xc + 1 * kCirculo, y2, kCirculo, 375},
            {ControlKind::Button, "cmdDnf", -1, "dNf", xc + 2 * kCirculo, y2, kCirculo, 375},
            {ControlKind::Button, "cmdDna", -1, "dNa", xc + 3 * kCirculo, y2, kCirculo, 375},
            {ControlKind::Button, "cmdden", -1, "de", xc + 4 * kCirculo, y2, kCirculo, 375},
            {ControlKind::Button, "cmdDU", -1, "du", xc + 5 * kCirculo, y2, kCirculo, 375},
            {ControlKind::Button, "cmddV", -1, "dv", xc + 6 * kCirculo, y2, kCirculo, 375},
            {ControlKind::Button, "cmdDW", -1, "dw", xc + 7 * kCirculo, y2, kCirculo, 375},
            {ControlKind::Button, "cmdCad1", -1, "CAD Motora", 0, 4400, 1212, 375},
            {ControlKind::Button, "cmdCad2", -1, "CAD Movida", 0, 4830, 1212, 375},
            {ControlKind::Button, "cmdComutaPares", -1, "Par zP, zH", 0, 3900, 1212, 375},
            {ControlKind::Button, "cmdDesenhoOk", -1, "&OK", 0, 5425, 1212, 375},
            {ControlKind::Label, "lblMotora", -1, "Motora", 0, 0, 1000, 255},
            {ControlKind::Label, "lblMovida", -1, "Movida", 0, 100, 1000, 255},
            {ControlKind::Label, "lblVeloc", -1, "&Velocidade", 0, 700, 1000, 255},
        });
        picture_ = new PictureBox(this);
        addControl(kPicDesenho, -1, picture_);
        setControlTwips(picture_, 100, 100, kLado, kLado);
        slider_ = new QSlider(Qt::Vertical, this);
        slider_->setRange(1, 10);
        // Set before valueChanged is connected, so it runs no handler; the handler uses timer_,
        // which does not exist yet at this point. alternaAnimacao() reads this starting value
        // itself.
        slider_->setValue(5);
        slider_->setToolTip(QString::fromUtf8("Regula a velocidade angular das engrenagens"));
        addControl("Slider1", -1, slider_);
        label("lblVeloc")->setBuddy(slider_);  // Alt+V moves to the slider
        timer_ = new QTimer(this);

        // The names here and in the two tables below must match those given to buildControls,
        // since the buttons are looked up by them.
        const struct {
            const char* nome;
            const char* dica;
        } dicas[] = {
            {"cmdPanEsq", " Desloca o desenho para a esquerda "},
            {"cmdPanDir", " Desloca o desenho para a direita "},
            {"cmdZoomMais", " Zoom para ampliar "},
            {"cmdZoomMenos", " Zoom para reduzir "},
            {"cmdTamanho", " Tamanho padrão  "},
            {"cmdCentraliza", " Centraliza o desenho "},
            {"cmdGiraAH", " Gira a roda motora no sentido anti-horário"},
            {"cmdGiraH", " Gira a roda motora no sentido horário"},
            {"cmdGiraContinuo", " Simula o movimento das engrenagens. Pare o movimento clicando neste botão e "
                                "pressionando a barra de espaço  "},
            {"cmdRefresh", " Remove todos os círculos "},
            {"cmdDB", " Diâmetro de base e Linha de ação "},
            {"cmdDnf", " Diâmetro útil de pé "},
            {"cmdDna", "  Diâmetro útil de cabeça "},
            {"cmdden", "  Diâmetros limites dos alívios de pé e cabeça "},
            {"cmdDU", "  Diâmetro de início da evolvente "},
            {"cmddV", "  Diâmetro de referência deslocado "},
            {"cmdDW", "  Diâmetro primitivo e Comprimento de contato  "},
        };
        for (const auto& d : dicas)
            button(d.nome)->setToolTip(QString::fromUtf8(d.dica));

        const struct {
            const char* nome;
            ComandoVista c;
        } vistas[] = {
            {"cmdPanEsq", ComandoVista::PanEsquerda}, {"cmdPanDir", ComandoVista::PanDireita},
            {"cmdAcima", ComandoVista::Acima},        {"cmdAbaixo", ComandoVista::Abaixo},
            {"cmdZoomMais", ComandoVista::ZoomMais},  {"cmdZoomMenos", ComandoVista::ZoomMenos},
            {"cmdTamanho", ComandoVista::Tamanho},    {"cmdCentraliza", ComandoVista::Centraliza},
            {"cmdGiraAH", ComandoVista::GiraAntiHorario}, {"cmdGiraH", ComandoVista::GiraHorario},
            {"cmdRefresh", ComandoVista::RemoveCirculos},
        };
        for (const auto& v : vistas) {
            // The lambda outlives the table and the loop variable, both local to the constructor,
            // so it captures a copy of the command and not a reference.
            const ComandoVista c = v.c;
            onClick(button(v.nome), [c] { sComandoVista(c); });
        }
        const struct {
            const char* nome;
            Circulo c;
        } circulos[] = {
            {"cmdDB", Circulo::Db}, {"cmdDnf", Circulo::Dnf}, {"cmdDna", Circulo::Dna}, {"cmdden", Circulo::De},
            {"cmdDU", Circulo::Du}, {"cmddV", Circulo::Dv},   {"cmdDW", Circulo::Dw},
        };
        for (const auto& k : circulos) {
            const Circulo c = k.c;
            onClick(button(k.nome), [c] { sBotaoCirculo(c); });
        }
        onClick(button("cmdGiraContinuo"), [this] { alternaAnimacao(); });
        // 1 stands for the driving wheel, "CAD Motora", and 2 for the driven one; onLoad may
        // replace both captions.
        onClick(button("cmdCad1"), [] { sBotaoCad(1); });
        onClick(button("cmdCad2"), [] { sBotaoCad(2); });
        // Not a plain close button: the core decides what a click does, and onLoad takes its
        // caption and visibility from the core as well.
        onClick(button("cmdDesenhoOk"), [] { sBotaoPerfilRef(); });
        // The caption is passed along because it carries the state of the switch, so its text is
        // more than decoration. onLoad puts it back to "Par zP, zH".
        onClick(button("cmdComutaPares"), [this] {
            const std::string legenda = button("cmdComutaPares")->text().toStdString();
            sComutaPares(legenda);
        });
        // QTimer accepts a new interval while it runs, so the speed changes during the animation;
        // on a stopped timer the interval is merely stored and nothing starts.
        connect(slider_, &QSlider::valueChanged, this,
                [this](int v) { timer_->setInterval(fIntervaloAnimacao(v)); });
        // Timer ticks and mouse releases do not come through onClick, so their core calls are
        // wrapped in runHandler here.
        connect(timer_, &QTimer::timeout, this, [this] { runHandler([] { sTiqueAnimacao(); }); });
        // The core gets the button as a yes or no: true for the left one, false for any other.
        picture_->onMouseUp = [this](double x, double y, Qt::MouseButton b) {
            runHandler([=] { sSoltaMouse(x, y, b == Qt::LeftButton); });
        };
    }

protected:
    // Asks the core for the texts, visibility and enabling that suit the current state, applies
    // them, and shows the window last, so that it appears already laid out.
    void onLoad() override
    {
        // Loading begins with the animation at rest, even if it was running before.
        timer_->stop();
        const CargaDesenhoFA c = fCargaDesenhoFA();
        setWindowTitle(QString::fromUtf8(c.titulo));
        setTwipsGeometry(40, c.topo, gLayoutJan.gLarguraJanelas, c.altura);
        // Must be read after setTwipsGeometry, because the right-hand column is measured from the
        // new width: a window 9000 twips wide puts the buttons at 9000 - 1212 - 100 = 7688.
        const int largura = widthTwips();
        QPushButton* ok = button("cmdDesenhoOk");
        const int esquerda = largura - 1212 - 100;
        // Moves the buttons sideways only: the present y, in pixels, is turned back into twips, so
        // the tops chosen in the constructor remain.
        for (const char* n : {"cmdDesenhoOk", "cmdComutaPares", "cmdCad1", "cmdCad2"})
            setControlTwips(button(n), esquerda, twips(button(n)->y()));
        // The labels sit 50 twips to the right of the picture, "Movida" level with its top and
        // "Motora" near its bottom, at 5700. The slider runs from 1000 to 3500, ending above the
        // pair button at 3900.
        const int xr = 100 + kLado + 50;
        setControlTwips(label("lblMovida"), xr, 100);
        setControlTwips(label("lblMotora"), xr, 100 + kLado - 200);
        setControlTwips(label("lblVeloc"), xr + 300, 700);
        setControlTwips(slider_, xr + 300, 1000, 400, 2500);
        ok->setVisible(c.okVisivel);
        ok->setText(QString::fromUtf8(c.ok));
        button("cmdComutaPares")->setVisible(c.comutaVisivel);
        // Goes back to the first caption on each load, since the next click hands this text to
        // sComutaPares.
        button("cmdComutaPares")->setText(QString::fromUtf8("Par zP, zH"));
        button("cmdCad1")->setText(QString::fromUtf8(c.cad1));
        button("cmdCad2")->setText(QString::fromUtf8(c.cad2));
        button("cmdCad2")->setVisible(c.cad2Visivel);
        label("lblMotora")->setText(QString::fromUtf8(c.motora));
        label("lblMovida")->setText(QString::fromUtf8(c.movida));
        label("lblMotora")->setVisible(c.rotulosVisiveis);
        label("lblMovida")->setVisible(c.rotulosVisiveis);
        // These three circles can be unavailable for the current gear pair or module; the other
        // circle buttons are left as they are.
        button("cmdden")->setEnabled(c.denHabilitado);
        button("cmdDnf")->setEnabled(c.dnfHabilitado);
        button("cmdDW")->setEnabled(c.dwHabilitado);
        setHelpTopic(c.ajuda);
        WindowRegistry::instance().show(windowName());
    }

    // Without this, ticks could go on asking the core to redraw after the window is unloaded.
    void onUnload() override { timer_->stop(); }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // Must come before the switch: otherwise Left, Right, Up and Down would pan the drawing
        // while the user is setting the speed with the slider.
        if (movesBar(focusWidget(), key))
            return false;  // the speed slider, focused, moves by the arrows
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        // Leaves the drawing for the result selector and picks its option "optResGer". After the
        // unload no member of this window is used; keep it so if steps are added.
        case Qt::Key_F5:
            WindowRegistry::instance().unload(windowName());
            platform::windows().selectOption(kFrmSelecaoRes, "optResGer", -1);
            return true;
        case Qt::Key_Left: sComandoVista(ComandoVista::PanEsquerda); return true;
        case Qt::Key_Up: sComandoVista(ComandoVista::Acima); return true;
        case Qt::Key_Right: sComandoVista(ComandoVista::PanDireita); return true;
        case Qt::Key_Down: sComandoVista(ComandoVista::Abaixo); return true;
        case Qt::Key_PageUp: sComandoVista(ComandoVista::ZoomMais); return true;
        case Qt::Key_PageDown: sComandoVista(ComandoVista::ZoomMenos); return true;
        // Home does the work of two buttons, default size and then centring, whereas "□" alone
        // does not centre.
        case Qt::Key_Home:
            sComandoVista(ComandoVista::Tamanho);
            sComandoVista(ComandoVista::Centraliza);
            return true;
        case Qt::Key_Insert: sComandoVista(ComandoVista::GiraAntiHorario); return true;
        case Qt::Key_Delete: sComandoVista(ComandoVista::GiraHorario); return true;
        case Qt::Key_End: alternaAnimacao(); return true;
        default: return false;
        }
    }

private:
    // Starts or stops the animation, for both the "▶" button and the End key. The interval is
    // taken from the slider first, because an untouched slider has sent no valueChanged and the
    // timer would still have Qt's default interval of 0.
    void alternaAnimacao()
    {
        timer_->setInterval(fIntervaloAnimacao(slider_->value()));
        if (timer_->isActive())
            timer_->stop();
        else
            timer_->start();
    }

    // The three objects are Qt children of this window, which deletes them; the pointers do not
    // own them.
    PictureBox* picture_ = nullptr;
    QSlider* slider_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace

ZARV_REGISTER_WINDOW("frmDesenhoFA", FrmDesenhoFA);

} // namespace zarv::ui
