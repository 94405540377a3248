// frmResultPermuta: the involutometry result window. The picture box shows
// the involutometry (the tooth space the hob generates) or the transverse
// section of the tooth; the buttons and keys move and zoom the view, draw
// circles, switch figures, open the notable diameters and export the figure
// as DXF. Everything is drawn by the core on the picture box.
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/involutometry/InvResult.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {

namespace {

using involutometry::ComandoInv;

// Drives a figure that the core draws on a picture box, and holds no drawing state of its own.
// Buttons and keys lead to the same small set of private methods. Those follow one pattern: call
// the core with the picture box, refresh the buttons with estado(), since the call may change
// whether a figure exists, and ask for a repaint with update(). The focus is put back in the
// diameter field after several actions, so that a typed diameter and Enter work without a click.
constexpr int kLado = 5800;  // picture box, twips
constexpr int kBotao = 420;  // square view buttons, twips
// Left edge of the button column: the picture box ends at 100 + 5800 = 5900, which leaves a gap of
// 150 twips.
constexpr int kColuna = 6050;

class FrmResultPermuta : public Window {
public:
    FrmResultPermuta() : Window("frmResultPermuta")
    {
        setWindowTitle(QString::fromUtf8(involutometry::kCaptionInvolutometria));
        // Columns are 450 twips apart: col(0) = 6050, col(1) = 6500 and col(2) = 6950. A control
        // across two columns is therefore 2 * 420 + 30 = 870 wide, and one across all three 3 *
        // 420 + 60 = 1320.
        auto col = [](int i) { return kColuna + i * (kBotao + 30); };
        // Rows are 435 twips apart, for example lin(4) = 100 + 4 * 435 = 1840.
        auto lin = [](int i) { return 100 + i * (375 + 60); };
        buildControls({
            {ControlKind::Button, "cmdZoomMais", -1, "+", col(0), lin(0), kBotao, 375},
            {ControlKind::Button, "cmdZoomMenos", -1, "−", col(1), lin(0), kBotao, 375},
            {ControlKind::Button, "cmdTamanho", -1, "□", col(2), lin(0), kBotao, 375},
            {ControlKind::Button, "cmdPanCima", -1, "↑", col(1), lin(1), kBotao, 375},
            {ControlKind::Button, "cmdPanEsq", -1, "←", col(0), lin(2), kBotao, 375},
            {ControlKind::Button, "cmdCentraliza", -1, "◎", col(1), lin(2), kBotao, 375},
            {ControlKind::Button, "cmdPanDir", -1, "→", col(2), lin(2), kBotao, 375},
            {ControlKind::Button, "cmdPanBaixo", -1, "↓", col(1), lin(3), kBotao, 375},
            {ControlKind::Button, "Command1", -1, "C", col(0), lin(4), kBotao, 375},
            {ControlKind::Button, "cmdInvolutoOk", -1, "", col(1), lin(4), 2 * kBotao + 30, 375},
            {ControlKind::Button, "cmdNotaveis", -1, "Notáveis", kColuna, lin(5), 3 * kBotao + 60, 375},
            {ControlKind::Frame, "Frame1", -1, "DXF", kColuna, lin(6), 3 * kBotao + 60, 1050},
            {ControlKind::Button, "cmdInvolutoDXF", 0, "Grupos", 80, 240, 3 * kBotao - 100, 360, "Frame1"},
            {ControlKind::Button, "cmdInvolutoDXF", 1, "Único", 80, 630, 3 * kBotao - 100, 360, "Frame1"},
            {ControlKind::Button, "cmdArco", -1, "&Desenha círculo =", 100, 6050, 2000, 375},
            {ControlKind::TextBox, "txtDiametro", -1, "", 2150, 6050, 1300, 375},
            {ControlKind::Button, "cmdDa", -1, "da", 3550, 6050, 600, 375},
        });
        // The picture box is made by hand, outside the control list, and then added under its own
        // name. This window is its Qt parent and so deletes it; picture_ only points to it.
        picture_ = new PictureBox(this);
        picture_->setBackColor(Qt::black);
        addControl("picInvoluto", -1, picture_);
        setControlTwips(picture_, 100, 100, kLado, kLado);

        const struct {
            const char* nome;
            int indice;
            const char* dica;
        } dicas[] = {
            {"cmdInvolutoOk", -1, " Desenha o dente ou a involutometria  "},
            {"cmdZoomMais", -1, " Zoom para ampliar "},
            {"cmdZoomMenos", -1, " Zoom para reduzir "},
            {"cmdTamanho", -1, " Tamanho padrão  "},
            {"cmdCentraliza", -1, " Centraliza o desenho "},
            {"cmdPanEsq", -1, " Desloca o desenho para a esquerda "},
            {"cmdPanDir", -1, " Desloca o desenho para a direita "},
            {"cmdPanCima", -1, " Desloca o desenho para cima "},
            {"cmdPanBaixo", -1, " Desloca o desenho para baixo"},
            {"cmdArco", -1, "Desenha um círculo com diâmetro especificado "},
            {"cmdDa", -1, " Desenha o círculo de cabeça "},
            {"cmdNotaveis", -1, "Mostra os diâmetros notáveis "},
            {"cmdInvolutoDXF", 0, "Gera um arquivo DXF em diferentes grupos "},
            {"cmdInvolutoDXF", 1, "Gera um arquivo DXF em um único grupo "},
            {"Command1", -1, " Desenha novamente "},
        };
        for (const auto& d : dicas)
            button(d.nome, d.indice)->setToolTip(QString::fromUtf8(d.dica));

        const struct {
            const char* nome;
            ComandoInv c;
        } comandos[] = {
            {"cmdPanEsq", ComandoInv::PanEsquerda}, {"cmdPanDir", ComandoInv::PanDireita},
            {"cmdPanCima", ComandoInv::PanCima},    {"cmdPanBaixo", ComandoInv::PanBaixo},
            {"cmdZoomMais", ComandoInv::ZoomMais},  {"cmdZoomMenos", ComandoInv::ZoomMenos},
            {"cmdTamanho", ComandoInv::Tamanho},    {"cmdCentraliza", ComandoInv::Centraliza},
            {"Command1", ComandoInv::Redesenha},
        };
        for (const auto& k : comandos) {
            // The command is copied so that the handler holds its own value; the table is a local
            // of the constructor and is gone by the time a button is clicked.
            const ComandoInv c = k.c;
            onClick(button(k.nome), [this, c] { comando(c); });
        }
        onClick(button("cmdInvolutoOk"), [this] { alterna(); });
        onClick(button("cmdArco"), [this] {
            involutometry::sCirculoInv(*picture_, involutometry::fNumeroInicial(textBox("txtDiametro")->text().toStdString()));
            picture_->update();
        });
        onClick(button("cmdDa"), [this] {
            // Without a head diameter no circle is drawn; estado() also keeps the button disabled
            // in that case.
            if (const auto da = involutometry::fDiametroCabecaInv())
                involutometry::sCirculoInv(*picture_, *da);
            picture_->update();
        });
        onClick(button("cmdNotaveis"), [this] { notaveis(); });
        for (int i = 0; i < 2; ++i)
            onClick(button("cmdInvolutoDXF", i), [this, i] {
                // Index 0, "Grupos", passes true and index 1, "Único", passes false.
                involutometry::sExportaDxfResultado(i == 0);
                foca();
            });
        setKeyPressFilter(textBox("txtDiametro"), [](int c) { return links::filterKey(c); });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        icone();
        involutometry::sCarregaResultadoInv(*picture_);
        // Must follow the loading of the result, because the buttons depend on whether that call
        // left a figure drawn.
        estado();
    }

    // Runs on activation, not only on loading, so the button states are worked out again after the
    // core has been told that the window is active.
    void onActivate() override
    {
        involutometry::sAtivaResultadoInv();
        estado();
        foca();
    }

    // Lets the keyboard move and zoom the figure while the focus stays in the diameter field. True
    // marks a key as handled, and false leaves it to the normal processing.
    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        switch (key) {
        case Qt::Key_F4: links::focusDataBox(); return true;
        case Qt::Key_Left: comando(ComandoInv::PanEsquerda); return true;
        case Qt::Key_Up: comando(ComandoInv::PanCima); return true;
        case Qt::Key_Right: comando(ComandoInv::PanDireita); return true;
        case Qt::Key_Down: comando(ComandoInv::PanBaixo); return true;
        case Qt::Key_PageUp: comando(ComandoInv::ZoomMais); return true;
        case Qt::Key_PageDown: comando(ComandoInv::ZoomMenos); return true;
        // Inicio is a command of its own that no button sends; "cmdTamanho" and "cmdCentraliza"
        // send two others.
        case Qt::Key_Home: comando(ComandoInv::Inicio); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter in the diameter field draws its circle, as "&Desenha círculo =".
            if (focusWidget() == textBox("txtDiametro") && button("cmdArco")->isEnabled()) {
                // Going through click() runs the same handler as the mouse. With the button
                // disabled, click() would do nothing, so the condition above lets Enter fall
                // through to false instead of swallowing it.
                button("cmdArco")->click();
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    void comando(ComandoInv c)
    {
        involutometry::sComandoInv(*picture_, c);
        estado();
        picture_->update();
    }

    void alterna()
    {
        // The core switches the figure and returns the caption for it, so this call has to come
        // before icone() and estado(), which read the state it leaves. The returned string lives
        // until the end of the statement, long enough for the c_str() pointer.
        setWindowTitle(QString::fromUtf8(involutometry::sAlternaFiguraInv(*picture_).c_str()));
        icone();
        estado();
        picture_->update();
        foca();
    }

    // When the calculation reports failure, the modal window is not opened and only the buttons
    // are refreshed. Otherwise the lines after show() wait until that window has been closed.
    void notaveis()
    {
        if (!involutometry::sCalculaNotaveisInv()) {
            estado();
            return;
        }
        // The notable-diameter window is modal: once it is closed the figure
        // is drawn again.
        WindowRegistry::instance().show(involutometry::kDiametros);
        involutometry::sDesenhaFiguraInv(*picture_);
        estado();
        picture_->update();
        foca();
    }

    // The switch button shows the icon of the other figure.
    void icone()
    {
        // With gDesenhoDente at -1 the button offers "Involut.ico"; with any other value it offers
        // "Dente.ico".
        const char* fig = gDadosInv.gDesenhoDente == -1 ? "Involut.ico" : "Dente.ico";
        button("cmdInvolutoOk")
            ->setIcon(QIcon(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, fig))));
    }

    // Buttons that need a drawn figure.
    void estado()
    {
        const bool ok = involutometry::fFiguraDesenhada();
        // Needs both a drawn figure and a known head diameter; the other buttons here need only
        // the figure.
        button("cmdDa")->setEnabled(ok && involutometry::fDiametroCabecaInv().has_value());
        button("cmdNotaveis")->setEnabled(ok);
        button("cmdInvolutoDXF", 0)->setEnabled(ok);
        button("cmdInvolutoDXF", 1)->setEnabled(ok);
        button("cmdArco")->setEnabled(ok);
    }

    // Enter draws the circle only while this field has the focus, as onKeyDown() checks, so
    // actions that end here leave the window ready for the next diameter.
    void foca() { textBox("txtDiametro")->setFocus(); }

    PictureBox* picture_ = nullptr;
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultPermuta", FrmResultPermuta);

} // namespace zarv::ui
