// frmFerramenta: the generating tool of one wheel, as its reference profile
// (the rack in the normal section) or as the generation of the tooth by it,
// with zoom, pan, the wheel switch, the hob's starts and blades, the usable
// tip and root form circles and the table of its characteristics
// (frmCaractFerr). The tool is drawn by the core on the picture box.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/drawing/ToolProfile.h"
#include "core/drawing/ToolWindow.h"
#include "core/state/ProgramState.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/ScrollBar.h"
#include "windows/framework/SliderKeys.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {

namespace {

// The picture ends at 100 + 5700 = 5800 twips, so this column starts 193 to the right of it. The
// scroll bars use the same left edge.
constexpr int kColuna = 5993;
constexpr int kLado = 5700;
constexpr int kBotao = 405;

// Passes the choices of wheel, mode, starts and blades to the core, which draws, and then asks the
// picture box to repaint. The wheel has no member of its own: it is read from the title label.
class FrmFerramenta : public Window {
public:
    FrmFerramenta() : Window(kFrmFerramenta)
    {
        setWindowTitle(QString::fromUtf8(" Perfil de referência"));
        // Places are relative to the frame, with a pitch of 425: nav(8) + 60 = 3580, and the
        // button of 700 there ends at 4280, just before "dNa" at 4300.
        auto nav = [](int i) { return 120 + i * (kBotao + 20); };
        buildControls({
            {ControlKind::Label, "lblTitulo", -1, "Motora", kColuna, 100, 1500, 255},
            {ControlKind::Option, "optPerfilRef", -1, "Perfil de Ref", kColuna, 500, 1600, 300},
            {ControlKind::Option, "optGeracao", -1, "Geração", kColuna, 850, 1600, 300},
            {ControlKind::Label, "lblSecao", -1, "Seção normal", kColuna, 1250, 1600, 255},
            {ControlKind::Label, "lblTit", 0, "Nº de Entradas", kColuna, 1700, 1600, 255},
            {ControlKind::Label, "lblEntradas", -1, "1", kColuna + 1300, 2000, 300, 255},
            {ControlKind::Button, "cmdUmaEntrada", -1, "Padrão", kColuna, 2300, 1600, 375},
            {ControlKind::Label, "lblTit", 1, "Nº de Lâminas", kColuna, 2850, 1600, 255},
            {ControlKind::Label, "lblLaminas", -1, "1", kColuna + 1300, 3150, 300, 255},
            {ControlKind::Button, "cmdPadrao", -1, "Padrão", kColuna, 3450, 1600, 375},
            {ControlKind::Button, "cmdCaractOK", -1, "Características", kColuna, 4000, 1600, 375},
            {ControlKind::Button, "cmdRoda", -1, "Mo&vida", kColuna, 5425, 1600, 375},
            {ControlKind::Frame, "fraNavegadores", -1, "", 100, 5880, 5700, 980},
            {ControlKind::Label, "lblTituloZoom", -1, "Zoom", nav(0), 120, 1200, 255, "fraNavegadores"},
            {ControlKind::Label, "lblTituloPan", -1, "Pan", nav(4), 120, 1200, 255, "fraNavegadores"},
            {ControlKind::Button, "cmdZoomMais", -1, "+", nav(0), 420, kBotao, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdZoomMenos", -1, "−", nav(1), 420, kBotao, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdTamanho", -1, "□", nav(2), 420, kBotao, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdCima", -1, "↑", nav(4), 420, kBotao, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdBaixo", -1, "↓", nav(5), 420, kBotao, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdEsquerda", -1, "←", nav(6), 420, kBotao, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdDireira", -1, "→", nav(7), 420, kBotao, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdNavPadrao", -1, "Padrão", nav(8) + 60, 420, 700, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdDna", -1, "dNa", 4300, 420, 600, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdDnf", -1, "dNf", 4950, 420, 600, 375, "fraNavegadores"},
            {ControlKind::Button, "cmdFerramentaOK", -1, "&OK", 0, 0, 1212, 375},
        });
        picture_ = new PictureBox(this);
        picture_->setBackColor(Qt::black);
        addControl(kPicFerramenta, -1, picture_);
        setControlTwips(picture_, 100, 100, kLado, kLado);
        // Both bars are created before their valueChanged is connected, so the starting values run
        // no handler.
        entradas_ = barra("brhEntradas", 1, 5, 2, 1, 2000);
        laminas_ = barra("brhLaminas", 1, 20, 4, 1, 3150);
        // Checked before onSelected is attached below, so that building the window does not call
        // modo() and draw.
        option("optPerfilRef")->setChecked(true);

        const struct {
            const char* nome;
            ComandoFerramenta c;
        } comandos[] = {
            {"cmdZoomMais", ComandoFerramenta::ZoomMais}, {"cmdZoomMenos", ComandoFerramenta::ZoomMenos},
            {"cmdTamanho", ComandoFerramenta::Tamanho},   {"cmdNavPadrao", ComandoFerramenta::Padrao},
            {"cmdCima", ComandoFerramenta::Cima},         {"cmdBaixo", ComandoFerramenta::Baixo},
            {"cmdDireira", ComandoFerramenta::Direita},   {"cmdEsquerda", ComandoFerramenta::Esquerda},
            {"cmdDna", ComandoFerramenta::Dna},           {"cmdDnf", ComandoFerramenta::Dnf},
        };
        for (const auto& k : comandos) {
            const ComandoFerramenta c = k.c;
            // The wheel is looked up at each click, not captured, because trocaRoda() can change
            // it after the handlers are made.
            onClick(button(k.nome), [this, c] {
                sComandoFerramenta(c, roda1());
                picture_->update();
            });
        }
        onSelected(option("optPerfilRef"), [this] { modo(false); });
        onSelected(option("optGeracao"), [this] { modo(true); });
        connect(entradas_, &QScrollBar::valueChanged, this, [this](int v) {
            label("lblEntradas")->setText(QString::number(v));
            // The label always follows the bar, but the core is asked to draw only once onLoad has
            // finished its first run.
            if (carregado_) {
                sEntradasFerramenta(v, roda1());
                picture_->update();
            }
        });
        connect(laminas_, &QScrollBar::valueChanged, this, [this](int v) { laminas(v); });
        // Setting the bar sends valueChanged only if it was not at 1 already;
        // sUmaEntradaFerramenta runs in both cases.
        onClick(button("cmdUmaEntrada"), [this] {
            entradas_->setValue(1);
            sUmaEntradaFerramenta();
        });
        // The order matters: the core restores the count first, and the bar then takes it from
        // gNumLaminas.
        onClick(button("cmdPadrao"), [this] {
            sLaminasPadrao();
            laminas_->setValue(gDadosDes.gNumLaminas);
        });
        onClick(button("cmdRoda"), [this] { trocaRoda(); });
        onClick(button("cmdCaractOK"), [this] { caracteristicas(); });
        onClick(button("cmdFerramentaOK"), [] { sOkFerramenta(); });
    }

protected:
    // fCarregaFerramenta comes first, as its result decides the geometry, the captions and which
    // buttons are usable. The wheel title must be in place before any handler calls roda1().
    void onLoad() override
    {
        const JanelaFerramenta j = fCarregaFerramenta();
        const auto& lay = gLayoutJan;
        if (j.dentroDes)
            setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        else
            setTwipsGeometry(40, 450, lay.gLarguraJanelas, lay.gAlturaJanelas - 410);
        setControlTwips(button("cmdFerramentaOK"), widthTwips() - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        label("lblTitulo")->setText(QString::fromStdString(j.titulo));
        button("cmdRoda")->setText(QString::fromStdString(j.botaoRoda));
        button("cmdFerramentaOK")->setVisible(j.okVisivel);
        button("cmdRoda")->setVisible(j.rodaVisivel);
        label("lblTitulo")->setVisible(j.rodaVisivel);
        button("cmdRoda")->setEnabled(j.rodaHabilitada);
        dnfPermitido_ = j.dnfPermitido;
        setWindowTitle(QString::fromStdString(fCaptionPerfilRef()));
        // A bar already at this value sends no signal, so laminas() is also called directly to
        // bring the number and its colour up to date.
        laminas_->setValue(gDadosDes.gNumLaminas);
        laminas(gDadosDes.gNumLaminas);
        // Set last: during the first load the bar handlers then change labels without drawing.
        carregado_ = true;
    }

    // Each activation returns to one start, so a number of starts chosen earlier does not survive
    // leaving the window and coming back.
    void onActivate() override
    {
        if (entradas_->value() != 1)
            entradas_->setValue(1);  // its change draws again
        sUmaEntradaFerramenta();
        // The "dNa" circle belongs to the generation view, so it follows that option; "dNf" stays
        // off until modo() decides on it.
        button("cmdDna")->setEnabled(option("optGeracao")->isChecked());
        button("cmdDnf")->setEnabled(false);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // A focused scroll bar keeps its arrow keys; without this test Left and Right would move
        // to another result instead.
        if (movesBar(focusWidget(), key))
            return false;  // "Nº de Entradas" and "Nº de Lâminas" move by the arrows
        switch (key) {
        case Qt::Key_F4: links::focusDataBox(); return true;
        case Qt::Key_F5:
        case Qt::Key_Right: sNavegaResultadoFerramenta(true); return true;
        case Qt::Key_Left: sNavegaResultadoFerramenta(false); return true;
        default: return false;
        }
    }

private:
    // Creates one scroll bar in the right-hand column and registers it by name. An arrow moves it
    // by 1 and a page step by passoGrande. It is 1250 wide, which leaves 50 twips before the
    // number label at kColuna + 1300.
    QScrollBar* barra(const char* nome, int min, int max, int passoGrande, int valor, int topo)
    {
        auto* b = newScrollBar(Qt::Horizontal, this);
        b->setRange(min, max);
        b->setSingleStep(1);
        b->setPageStep(passoGrande);
        b->setValue(valor);
        addControl(nome, -1, b);
        setControlTwips(b, kColuna, topo, 1250, 255);
        return b;
    }

    // True for wheel 1, judged by the text of lblTitulo. That text is therefore state: writing
    // anything else into the label would change which wheel the commands act on.
    bool roda1() const { return fRoda1(label("lblTitulo")->text().toStdString()); }

    // Switches between reference profile (false) and generation (true). "dNf" needs both the
    // generation view and the core's permission: with geracao true and dnfPermitido_ false, "dNa"
    // is enabled and "dNf" is not.
    void modo(bool geracao)
    {
        button("cmdDna")->setEnabled(geracao);
        button("cmdDnf")->setEnabled(geracao && dnfPermitido_);
        setWindowTitle(QString::fromStdString(geracao ? kCaptionGeracao : fCaptionPerfilRef()));
        sModoFerramenta(geracao, roda1());
        picture_->update();
    }

    // Shows the number of blades on a background whose colour depends on it, then redraws if
    // loading is done. Called by the bar's signal and directly by onLoad.
    void laminas(int v)
    {
        QLabel* l = label("lblLaminas");
        l->setText(QString::number(v));
        // A QLabel does not normally fill its background, so the palette colour set below would
        // not show without this.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(fCorLaminas(v)));
        l->setPalette(p);
        if (carregado_) {
            sLaminasFerramenta(v, roda1());
            picture_->update();
        }
    }

    // Goes over to the other wheel. The title is changed before drawing, so the picture and later
    // calls of roda1() agree on the wheel.
    void trocaRoda()
    {
        const TrocaRoda t = fTrocaRoda(label("lblTitulo")->text().toStdString());
        label("lblTitulo")->setText(QString::fromStdString(t.titulo));
        button("cmdRoda")->setText(QString::fromStdString(t.botao));
        sDesenhaFerramenta(fRoda1(t.titulo));
        picture_->update();
    }

    void caracteristicas()
    {
        const auto valores = sCaracteristicasFerramenta(roda1());
        Window* c = WindowRegistry::instance().get(kFrmCaractFerr);
        // With no such window to fill, the request is dropped quietly.
        if (!c)
            return;
        // Value i goes beside caption i of frmCaractFerr, so both lists need the same twelve
        // entries in the same order. The table is filled before show(), so old values are not
        // seen.
        for (int i = 0; i < 12; ++i)
            c->label("lblFerramenta", i)->setText(QString::fromStdString(valores[static_cast<std::size_t>(i)]));
        c->label("lblRoda")->setText(label("lblTitulo")->text());
        WindowRegistry::instance().show(kFrmCaractFerr);
    }

    PictureBox* picture_ = nullptr;
    QScrollBar* entradas_ = nullptr;
    QScrollBar* laminas_ = nullptr;
    // False until the end of the first onLoad; holds back drawing by the scroll bar handlers.
    bool carregado_ = false;
    // The core's answer from the last load, kept for modo(), which needs it whenever the view
    // changes.
    bool dnfPermitido_ = true;
};

} // namespace

ZARV_REGISTER_WINDOW(kFrmFerramenta, FrmFerramenta);

} // namespace zarv::ui
