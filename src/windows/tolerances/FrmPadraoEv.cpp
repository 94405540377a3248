// frmPadraoEv: the limit pattern of the involute profile of one wheel at a
// time, with the choice of the pattern per wheel, the two scales, the unit of
// the roll labels, the relief Ca, the print of the chart and its DXF drawing.
#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "core/drawing/DxfBuffer.h"
#include "core/numeric/NumberText.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/InvolutePattern.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ResultReselection.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/tolerances/ToleranceWindowPlace.h"
#include "windows/tolerances/TolerancePictures.h"

namespace zarv::ui {

namespace {

constexpr int kLadoPicture = 4320;  // twips
constexpr int kTopoPicture = 840;

// A leader line between two points of the window (twips): a transparent
// widget over the bounding box of its ends that paints the line.
class LinhaGuia : public QWidget {
public:
    explicit LinhaGuia(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty("leaderLine", true);  // the layout checks count it as a rule
        hide();
    }
    void pontas(int x1, int y1, int x2, int y2)
    {
        a_ = QPoint(px(x1), px(y1));
        b_ = QPoint(px(x2), px(y2));
        setGeometry(QRect(QPoint(std::min(a_.x(), b_.x()), std::min(a_.y(), b_.y())),
                          QPoint(std::max(a_.x(), b_.x()), std::max(a_.y(), b_.y()))));
        update();
    }
    QPoint pontaA() const { return a_; }  // pixels in the window
    QPoint pontaB() const { return b_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(a_ - pos(), b_ - pos());
    }

private:
    QPoint a_, b_;
};

constexpr int kAbscLabel[6] = {120, 876, 1620, 2376, 3156, 3876};
constexpr int kLarguraAbsc = 552;

bool umaRodaAGM() { return gModulo == "agm" && gOpcoes.gOpcaoAGM == 0; }

bool layoutUmaRoda()
{
    return (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1") || gModulo == "tol" ||
           (gModulo == "ccc" && gPastas.gSetup[19] == "1");
}

class FrmPadraoEv : public Window {
public:
    FrmPadraoEv() : Window("frmPadraoEv")
    {
        setWindowTitle(QString::fromUtf8(" Padrões de limites para o perfil evolvente"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTitulo", -1, "Motora", 5040, 500, 1500, 255},
            {ControlKind::Label, "Label2", -1, "Raio", 5040, 1236, 800, 255},
            {ControlKind::Label, "lblDesenvTit", -1, "VD (mm)", 5880, 1236, 900, 255},
            {ControlKind::Button, "cmdRoda", -1, "Mo&vida", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdComuta", -1, "", 0, 0, 600, 375},
            {ControlKind::Button, "cmdAplicar", -1, "&Aplicar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCa", -1, "Alterar &Ca", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDxf", -1, "DXF", 0, 0, 600, 375},
            {ControlKind::Button, "cmdPadraoImprimir", -1, "&Imprimir", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdPadraoOk", -1, "&OK", 0, 0, 1212, 375},
        };
        for (int j = 0; j < 6; ++j) {
            s.push_back({ControlKind::Label, "lblAbsc", j, "", kAbscLabel[j], 120, kLarguraAbsc, 255});
            s.push_back({ControlKind::Label, "lblOrden", j, "", 5040, 1560 + 504 * j, 800, 255});
            s.push_back({ControlKind::Label, "lblOrden", j + 6, "", 5880, 1560 + 504 * j, 1000, 255});
            s.push_back({ControlKind::Label, "lblTit", j, "", 6936, 1560 + 504 * j, 500, 255});
        }
        static const char* kX[3] = {"250:1", "500:1", "1000:1"};
        static const char* kY[10] = {"1:5", "1:4", "1:3", "1:2", "1;1", "2:1", "4:1", "6:1", "8:1", "10:1"};
        for (int i = 0; i < 3; ++i)
            s.push_back({ControlKind::Label, "Label1", i, kX[i], 105 + 620 * i, 5520, 600, 255});
        for (int i = 0; i < 10; ++i)
            s.push_back({ControlKind::Label, "Label1", 3 + i, kY[i], 105 + 430 * i, 6120, 420, 255});
        for (int k = 0; k < 7; ++k)
            s.push_back({ControlKind::Option, "optPadrao", k, "", 0, 0, 450, 450});
        buildControls(s);
        for (int j = 0; j < 6; ++j)
            label("lblOrden", j)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        // The leader lines from the deviation labels down to their marks and
        // from the levels at the chart's right edge to their rows.
        for (int j = 0; j < 6; ++j) {
            addControl("LinAbsc", j, new LinhaGuia(this));
            addControl("linOrden", j, new LinhaGuia(this));
        }

        auto* pic = new PictureBox(this);
        addControl("picPadraoEv", -1, pic);
        setControlTwips(pic, 105, kTopoPicture, kLadoPicture, kLadoPicture);
        auto* bx = new QSlider(Qt::Horizontal, this);
        bx->setRange(1, 3);
        bx->setPageStep(1);
        bx->setToolTip(QString::fromUtf8(" Escala do padrão na direção horizontal "));
        addControl("brhX", -1, bx);
        setControlTwips(bx, 105, 5250, 1860, 255);
        auto* by = new QSlider(Qt::Horizontal, this);
        by->setRange(1, 10);
        by->setPageStep(1);
        by->setToolTip(QString::fromUtf8(" Escala do padrão na direção vertical "));
        addControl("brhY", -1, by);
        setControlTwips(by, 105, 5850, 4300, 255);
        connect(bx, &QSlider::valueChanged, this, [this](int p) { runHandler([&] { escalaX(p); }); });
        connect(by, &QSlider::valueChanged, this, [this](int p) { runHandler([&] { escalaY(p); }); });
        connect(by, &QSlider::sliderReleased, this,
                [this] { sGuardaEscalaYPadraoEv(ctl<QSlider>("brhY")->value()); });
        // Leaving the slider keeps its position, however it was moved (drag,
        // click on the groove, arrow keys): the next activation shows it again.
        onFocusOut(by, [this] { sGuardaEscalaYPadraoEv(ctl<QSlider>("brhY")->value()); });

        for (int k = 0; k < 7; ++k) {
            option("optPadrao", k)->setToolTip(QString::fromUtf8(" Padrão de limites para o perfil evolvente "));
            option("optPadrao", k)->setAccessibleName(QString::number(k));
            onSelected(option("optPadrao", k), [this, k] { padraoEscolhido(k); });
        }
        button("cmdComuta")->setToolTip(QString::fromUtf8(" Comutador de formatos (mm e angular)   "));
        button("cmdCa")->setToolTip(QString::fromUtf8(" Valor da correção na evolvente "));
        button("cmdDxf")->setToolTip(QString::fromUtf8(" Gerador de arquivo dxf para CAD "));
        button("cmdPadraoImprimir")->setToolTip(QString::fromUtf8(" Imprime somente o desenho do padrão "));
        label("lblDesenvTit")->setToolTip(QString::fromUtf8(" VD = Valor de desenvolvimento "));
        label("Label2")->setToolTip(QString::fromUtf8(" LP = Linha primitiva "));
        onClick(button("cmdRoda"), [this] { trocaRoda(); });
        onClick(button("cmdComuta"), [this] { comuta(); });
        onClick(button("cmdAplicar"), [this] { aplica(); });
        onClick(button("cmdPadraoOk"), [this] { ok(); });
        onClick(button("cmdCa"), [] { platform::windows().show("frmCa"); });
        onClick(button("cmdDxf"), [this] { exportaDxf(); });
        onClick(button("cmdPadraoImprimir"), [] {
            sPedeImpressaoPadraoEv();
            platform::windows().show("frmSelecPrintCCC");
        });
    }

    PictureBox* picture() const { return ctl<PictureBox>("picPadraoEv"); }
    int rodaMostrada() const
    {
        const QString t = label("lblTitulo")->text();
        return t == "Motora" || t == QString::fromUtf8("Pinhão") ? 1 : 2;
    }

    // Redraws the wheel shown (the relief dialog calls it after a new Ca).
    void redesenha()
    {
        const int roda = rodaMostrada();
        if (roda == 2 && umaRodaAGM()) return;
        const VistaPadrao v = sDesenhaPadraoEv(*picture(), fRodaPadrao(roda), label("lblTitulo")->text() == "Movida");
        mostraVista(v);
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        const bool uma = layoutUmaRoda();
        placeToleranceWindow(*this, uma);
        const int inner = widthTwips();
        const int esquerda = inner - 1212 - 100;
        const int pb = lay.gPosicaoBotoes;
        setControlTwips(button("cmdPadraoOk"), esquerda, uma ? pb : pb - 410, 1212, 375);
        setControlTwips(button("cmdAplicar"), esquerda, uma ? pb - 472 : pb - 882, 1212, 375);
        setControlTwips(button("cmdPadraoImprimir"), esquerda, uma ? pb - 944 : pb - 1354, 1212, 375);
        setControlTwips(button("cmdRoda"), esquerda, uma ? pb - 1416 : pb - 1826, 1212, 375);
        button("cmdRoda")->setVisible(!uma && !umaRodaAGM());
        if (uma) {
            label("lblTitulo")->setText(QString::fromUtf8("Pinhão"));
            label("lblTitulo")->setVisible(gModulo != "tol");
            if (gModulo == "tol") label("lblTitulo")->setText("Motora");
        }
        const int direita = esquerda + 1212;
        const int baseOpcoes = kTopoPicture + kLadoPicture;
        // The seven pattern pictures side by side up to the right edge of
        // "&OK"; narrower where the chart leaves less room, never over it.
        const int livre = direita - (105 + kLadoPicture + 60);
        const int lado = std::clamp(livre / 7, 240, 450);
        for (int k = 6; k >= 0; --k) {
            setControlTwips(option("optPadrao", k), direita - lado * (7 - k), baseOpcoes - lado, lado, lado);
            setTolerancePicture(option("optPadrao", k), "\\PadraoEv" + std::to_string(k) + ".ico");
            // A graphical option: the picture alone, framed, the chosen one marked.
            option("optPadrao", k)->setStyleSheet(
                "QRadioButton::indicator { width: 0px; height: 0px; margin: 0px; }"
                "QRadioButton { spacing: 0px; }"
                "QRadioButton { border: 1px solid rgb(160, 160, 160); padding-left: 2px; }"
                "QRadioButton:checked { border: 2px solid black; background: rgb(205, 225, 245); }"
                "QRadioButton:disabled { border: 1px solid rgb(220, 220, 220); }");
        }
        setControlTwips(button("cmdCa"), esquerda, baseOpcoes - 450 - 540 - 375, 1212, 375);
        setControlTwips(button("cmdComuta"), direita - 600, 840, 600, 375);
        // Above the switch, clear of the legends of the levels.
        setControlTwips(button("cmdDxf"), direita - 600, 840 - 375 - 60, 600, 375);
    }

    void onActivate() override
    {
        const auto& t = gDadosTol;
        const bool angular = sAtivaPadraoEv();
        const int atual = t.gPadraoEvAtual;
        button("cmdCa")->setEnabled(!(atual == 0 || atual >= 5));
        // The scales first, so that no drawing runs without them.
        {
            QSignalBlocker bx(ctl<QSlider>("brhX")), by(ctl<QSlider>("brhY"));
            const PosicoesPadrao p = sEscalasPadraoEv();
            ctl<QSlider>("brhX")->setValue(p.x);
            ctl<QSlider>("brhY")->setValue(p.y);
        }
        if (t.gPadraoEvAtual == 7) seleciona(0);
        label("lblDesenvTit")->setText(angular ? "VD (ang)" : "VD (mm)");
        setTolerancePicture(button("cmdComuta"), angular ? "\\ComutaAng.ico" : "\\ComutaMet.ico");
        sHabilitaPadroes(t.gArranjoAlivios);
        // The slot of the wheel shown, the one its options and OK write (the pinion of a rack is wheel 1).
        seleciona(fPadraoGuardado(rodaMostrada()));
        redesenha();
    }

    void onUnload() override
    {
        // The labels as shown: one hidden keeps the text of an earlier chart.
        const auto mostrado = [](const QLabel* l) { return l->isHidden() ? std::string() : l->text().toStdString(); };
        std::array<std::string, 6> abscissa;
        std::array<std::string, 11> ordenada;
        for (int i = 0; i < 6; ++i) abscissa[static_cast<std::size_t>(i)] = mostrado(label("lblAbsc", i));
        for (int i = 0; i <= 10; ++i) ordenada[static_cast<std::size_t>(i)] = mostrado(label("lblOrden", i));
        sFechaPadraoEv(ctl<QSlider>("brhX")->value(), ctl<QSlider>("brhY")->value(), abscissa, ordenada);
    }

private:
    int selecionado() const
    {
        for (int k = 0; k < 7; ++k)
            if (option("optPadrao", k)->isChecked()) return k;
        return 7;
    }

    // Selecting an option that is not yet selected runs its handler.
    void seleciona(int k)
    {
        if (k >= 0 && k <= 6) option("optPadrao", k)->setChecked(true);
    }

    void padraoEscolhido(int k)
    {
        sEscolhePadraoEv(rodaMostrada(), k);
        button("cmdCa")->setEnabled(k >= 1 && k <= 4);
        redesenha();
    }

    void sHabilitaPadroes(int arranjo)
    {
        const auto habilitados = fPadroesDoArranjo(arranjo, rodaMostrada());
        if (!habilitados) return;
        for (int k = 0; k < 7; ++k) option("optPadrao", k)->setEnabled((*habilitados)[static_cast<std::size_t>(k)]);
        const int atual = gDadosTol.gPadraoEvAtual;
        if (atual == 7) {
            if (auto p = fPadraoDoArranjo(arranjo, rodaMostrada())) seleciona(*p);
        } else if (atual <= 6 && (*habilitados)[static_cast<std::size_t>(atual)]) {
            seleciona(atual);
        } else {
            for (int k = 0; k < 7; ++k)
                if ((*habilitados)[static_cast<std::size_t>(k)]) {
                    seleciona(k);
                    break;
                }
        }
    }

    LinhaGuia* guia(const char* nome, int j) const { return static_cast<LinhaGuia*>(control(nome, j)); }

    void escondeRotulos()
    {
        for (int j = 0; j < 6; ++j) {
            label("lblAbsc", j)->hide();
            guia("LinAbsc", j)->hide();
            label("lblOrden", j)->hide();
            label("lblOrden", j + 6)->hide();
            guia("linOrden", j)->hide();
            label("lblTit", j)->clear();
        }
    }

    void mostraVista(const VistaPadrao& v)
    {
        if (!v.valido) {
            escondeRotulos();
            return;
        }
        if (!v.desenhado) {
            label("lblAbsc", 0)->setText("0.000");
            return;
        }
        escondeRotulos();
        // Chart fractions to the window: the picture's drawing area starts at
        // (105, 850) and is kLadoPicture square.
        for (std::size_t j = 0; j < v.marcas.size() && j < 6; ++j) {
            const int i = static_cast<int>(j);
            QLabel* l = label("lblAbsc", i);
            l->setText(QString::fromStdString(v.marcas[j].first));
            l->show();
            if (!std::isfinite(v.marcas[j].second)) continue;
            const int xMarca = 105 + static_cast<int>(std::lround(kLadoPicture * v.marcas[j].second));
            // Down to the mark on the picture's top edge (the pixel row just above it).
            guia("LinAbsc", i)->pontas(kAbscLabel[j] + kLarguraAbsc / 2, 396, xMarca, kTopoPicture - kTwipsPerPixel);
            guia("LinAbsc", i)->show();
            guia("LinAbsc", i)->raise();
        }
        label("Label2")->setText(QString::fromUtf8(v.cabecalhoRaio.c_str()));
        for (std::size_t j = 0; j < v.niveis.size() && j < 6; ++j) {
            const int i = static_cast<int>(j);
            label("lblOrden", i)->setText(QString::fromStdString(v.niveis[j].raio));
            label("lblOrden", i + 6)->setText(QString::fromStdString(v.niveis[j].rolo));
            label("lblTit", i)->setText(QString::fromStdString(v.niveis[j].legenda));
            label("lblOrden", i)->show();
            label("lblOrden", i + 6)->show();
            if (!std::isfinite(v.niveis[j].y)) continue;
            const int yNivel = 850 + static_cast<int>(std::lround(kLadoPicture * v.niveis[j].y));
            guia("linOrden", i)->pontas(105 + kLadoPicture, yNivel, 5000, 1680 + 504 * i);
            guia("linOrden", i)->show();
            guia("linOrden", i)->raise();
        }
    }

    void escalaX(int p)
    {
        sEscalaXPadraoEv(p);
        redesenha();
    }

    void escalaY(int p)
    {
        sEscalaYPadraoEv(p);
        const int v = fVerificaEscalaY(rodaMostrada());
        if (v == 0) {
            redesenha();
            return;
        }
        platform::msgBox(v > 0 ? "Escala muito ampliada. Fora dos limites aceitáveis"
                               : "Escala muito reduzida. Fora dos limites aceitáveis",
                         "Zarvell Info", platform::Icon::Warning, platform::Buttons::Ok);
        const int novo = std::clamp(v > 0 ? p - 1 : p + 1, 1, 10);  // kept within the slider's range
        QSignalBlocker b(ctl<QSlider>("brhY"));
        ctl<QSlider>("brhY")->setValue(novo);
        sEscalaYPadraoEv(novo);
    }

    void comuta()
    {
        const bool angular = sComutaUnidadePadraoEv();
        label("lblDesenvTit")->setText(angular ? "VD (ang)" : "VD (mm)");
        setTolerancePicture(button("cmdComuta"), angular ? "\\ComutaAng.ico" : "\\ComutaMet.ico");
        redesenha();
    }

    // The wheel's choice is kept before the title changes; the title changes
    // before the other wheel's option is selected, so each choice stays with its wheel.
    void trocaRoda()
    {
        const bool saiDaMovida = label("lblTitulo")->text() == "Movida";
        const int outro = sTrocaRodaPadraoEv(saiDaMovida ? 2 : 1, selecionado());
        if (!saiDaMovida) {
            button("cmdRoda")->setText("Mo&tora");
            label("lblTitulo")->setText("Movida");
        } else {
            button("cmdRoda")->setText("Mo&vida");
            label("lblTitulo")->setText("Motora");
        }
        seleciona(outro);
        sHabilitaPadroes(gDadosTol.gArranjoAlivios);
        redesenha();
        sGravaSlotsPadraoEv();
    }

    // The selected pattern is kept for the wheel shown.
    void guardaEscolha() { sGuardaEscolhaPadraoEv(rodaMostrada(), selecionado()); }

    void aplica()
    {
        sAplicaPadraoEv(rodaMostrada(), selecionado());
        workflow::sHabilitaSalvar();
    }

    // Outside the tolerance module the result selector goes back to the
    // result window the user came from.
    void ok()
    {
        guardaEscolha();
        WindowRegistry::instance().unload("frmPadraoEv");
        if (gModulo != "tol")
            workflow::sMarcaOpcaoResultado();
        workflow::sHabilitaSalvar();
    }

    // The DXF drawing of the pattern shown. A cancel ends silently; a file
    // that cannot be written is said so and leaves no partial file.
    void exportaDxf()
    {
        const int ultima = fMontaDxfPadrao(fRodaPadrao(rodaMostrada()));
        if (ultima == 0) {
            platform::msgBox("Não há padrão desenhado para exportar.", "Zarvell Info", platform::Icon::Information,
                             platform::Buttons::Ok);
            return;
        }
        platform::FileDialogRequest r;
        r.filter = "DXF|*.dxf";
        r.initialName = platform::joinPath(gPastas.gPastaDXF, "");
        const auto nome = platform::saveFileName(r);
        if (!nome)
            return;
        if (platform::fileExists(*nome) &&
            platform::msgBox("Deseja substituir " + *nome + " existente?", "Zarvell", platform::Icon::Question,
                             platform::Buttons::YesNo) != platform::Answer::Yes)
            return;
        if (!fGravaDxf(*nome, ultima))
            platform::msgFalhaGravacao(*nome);  // the file and the system's reason
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmPadraoEv", FrmPadraoEv);

} // namespace zarv::ui
