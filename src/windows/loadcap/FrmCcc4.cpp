// frmccc4: the load spectrum of the load-capacity module (step 2): up to six
// rows of speed, power and share of running time, with their histogram, the
// assistant, the previous spectrum and the power from a torque (frmNfT).
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/ValidationTarget.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using loadcap::Espectro;

// The values are also the position of a box within its row: field number = row * 3 + column, so
// the power of the third row is 2 * 3 + 1 = 7. The constructor adds the fields in this order, and
// caixa, fieldFocused and rangeCheck rely on it. On screen the power column stands to the left of
// the speed.
enum Coluna { Rotacao = 0, Potencia = 1, Utilizacao = 2 };

// Bars and row markers share their colours except in the second row, where the bar has a darker
// green.
const QColor kCorBarra[6] = {{0, 0, 255}, {0, 192, 0}, {0, 255, 255}, {255, 0, 0}, {255, 0, 255}, {255, 255, 0}};
const QColor kCorMarcador[6] = {{0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 0}, {255, 0, 255}, {255, 255, 0}};

// The picture box of the histogram, drawn in twips: bars, the hatched
// rectangle of the equivalent share, the axes and the share scale.
class PictureHistograma : public QWidget {
public:
    explicit PictureHistograma(QWidget* parent) : QWidget(parent)
    {
        // Qt fills the background with the Window colour before paintEvent, so after limpa an
        // empty white box remains although nothing is drawn.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    // Keeps its own copy of the histogram, as Qt may ask for a repaint long after this call.
    void mostra(const loadcap::Histograma& h)
    {
        h_ = h;
        visivel_ = true;
        update();
    }
    void limpa()
    {
        visivel_ = false;
        update();
    }
    bool visivel() const { return visivel_; }
    const loadcap::Histograma& histograma() const { return h_; }

protected:
    // Later shapes cover earlier ones: the bars come first, then the hatching, then the axes and
    // the scale, which must stay readable on top.
    void paintEvent(QPaintEvent*) override
    {
        if (!visivel_)
            return;
        QPainter g(this);
        auto px = [](double t) { return t / kTwipsPerPixel; };
        g.setPen(Qt::black);
        for (std::size_t i = 0; i < 6; ++i) {
            const auto& b = h_.barras[i];
            // A bar is skipped only when it has neither width nor height; with one of them it
            // still shows as a line.
            if (b.largura <= 0 && b.altura <= 0)
                continue;
            g.setBrush(kCorBarra[i]);
            g.drawRect(QRectF(px(b.esquerda), px(b.topo), px(b.largura), px(b.altura)));
        }
        // The diagonal pattern leaves gaps, so the bars below stay visible. The rectangle starts
        // at 46 and is 1508 high, which puts its lower edge on the horizontal axis at 1554.
        g.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
        g.drawRect(QRectF(px(100), px(46), px(h_.larguraEquivalente), px(1508)));
        g.setBrush(Qt::NoBrush);
        g.drawLine(QPointF(px(100), px(1554)), QPointF(px(2600), px(1554)));
        g.drawLine(QPointF(px(100), px(46)), QPointF(px(100), px(1554)));
        // The scale runs over 2400 twips from 100 to 2500. The long marks stand at its ends and
        // its middle, the short ones at the quarters: 700 is 100 + 2400 / 4.
        g.drawLine(QPointF(px(100), px(1800)), QPointF(px(2500), px(1800)));
        for (int x : {100, 1300, 2500})
            g.drawLine(QPointF(px(x), px(1600)), QPointF(px(x), px(1800)));
        for (int x : {700, 1900})
            g.drawLine(QPointF(px(x), px(1680)), QPointF(px(x), px(1800)));
    }

private:
    loadcap::Histograma h_;
    bool visivel_ = false;
};

// The text of the eighteen boxes is the working state: espectro() reads it afresh whenever limits,
// share sums, the histogram or the final check need it. Each change recalculates limits_, against
// which speeds and powers are checked when a box is left. The shares steer the rest: once they
// reach 100% the table is locked and "&OK" opens, and commit then checks and stores the spectrum.
class FrmCcc4 : public InputDialog {
public:
    FrmCcc4() : InputDialog("frmccc4", " Serviço", "n")
    {
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblccc4Titulo", -1, "", 100, 60, 5000, 300},
            {ControlKind::Frame, "fraTabela", -1, "Tabela de utilização", 120, 450, 4350, 2900},
            {ControlKind::Label, "lblccc47", -1, "Potência (kW)", 450, 260, 1300, 250, "fraTabela"},
            {ControlKind::Label, "lblccc48", -1, "Rotação n", 1750, 260, 1300, 250, "fraTabela"},
            {ControlKind::Label, "lblccc49", -1, "% U", 3050, 260, 800, 250, "fraTabela"},
            {ControlKind::Frame, "fraHistograma", -1, "Histograma de utilização", 4600, 450, 2950, 2600},
            {ControlKind::Label, "lblEixoPotencia", -1, "↑ Potência", 100, 2170, 1200, 250, "fraHistograma"},
            {ControlKind::Label, "lblEixoU", -1, "→ %U", 1500, 2170, 1200, 250, "fraHistograma"},
            {ControlKind::Button, "cmdccc4Limpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdccc4ok", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdNfT", -1, "&Pot = f (Tor)", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 6; ++i) {
            // Row pitch of 370 twips: the third row, i = 2, starts at 560 + 740 = 1300 within the
            // table frame.
            const int y = 560 + 370 * i;
            s.push_back({ControlKind::Label, "lblLinha", i, "", 120, y + 40, 250, 250, "fraTabela"});
            s.push_back({ControlKind::TextBox, "txtccc4N", i, "", 450, y, 1200, 330, "fraTabela"});
            s.push_back({ControlKind::TextBox, "txtccc4R", i, "", 1750, y, 1200, 330, "fraTabela"});
            s.push_back({ControlKind::TextBox, "txtccc4U", i, "", 3050, y, 800, 330, "fraTabela"});
            s.push_back({ControlKind::Label, "shpccc4", i, "", 3980, y + 90, 150, 150, "fraTabela"});
        }
        buildControls(s);
        setTitle(label("lblccc4Titulo"), "Regime de Trabalho  (Histograma de utilização):");
        unitLabel()->setText(QString::fromUtf8("N/mm²"));
        // The frame is the parent and deletes the picture with itself; histograma_ is only a plain
        // pointer to it.
        histograma_ = new PictureHistograma(frame("fraHistograma"));
        addControl("pctHistograma", -1, histograma_);
        setControlTwips(histograma_, 100, 250, 2750, 1900);
        for (int i = 0; i < 6; ++i) {
            label("lblLinha", i)->setText(QString::number(i + 1));
            QLabel* m = label("shpccc4", i);
            m->setAutoFillBackground(true);
            m->setFrameShape(QFrame::Box);
            QPalette p = m->palette();
            p.setColor(QPalette::Window, kCorMarcador[i]);
            m->setPalette(p);
            // Markers stay hidden until mostraHistograma shows those whose bar asks for one.
            m->hide();
            // Speed first: the tab order of a row is n, N, U.
            addField(caixa(i, Rotacao));
            addField(caixa(i, Potencia));
            addField(caixa(i, Utilizacao));
            // Lets eventFilter see mouse clicks on a share box, which it answers with a message
            // once the box is locked.
            caixa(i, Utilizacao)->installEventFilter(this);
        }
        // Tab goes along a row (n, N, U), then to the next row.
        for (int i = 0; i < 6; ++i) {
            setTabOrder(caixa(i, Rotacao), caixa(i, Potencia));
            setTabOrder(caixa(i, Potencia), caixa(i, Utilizacao));
            if (i < 5)
                setTabOrder(caixa(i, Utilizacao), caixa(i + 1, Rotacao));
        }
        setButtons(button("cmdccc4ok"), button("cmdPadrao"), button("cmdccc4Limpar"));
        okButton()->setToolTip(" Entra com todos os dados introduzidos ");
        suggestionButton()->setToolTip(" Preenche a tabela de utilização com dados padrão ");
        clearButton()->setToolTip(" Limpa todas as caixas de entrada ");
        button("cmdNfT")->setToolTip(" Calcula a potência em função do torque ");
        previousButton()->setToolTip(" Insere os dados previamente introduzidos ");
        onClick(button("cmdNfT"), [] { WindowRegistry::instance().show("frmNfT"); });
        setHelpTopic(4000);
    }

    QLineEdit* caixa(int linha, int coluna) const
    {
        // Indexed by Coluna. The last letters mislead: the R boxes hold the speed and the N boxes
        // the power.
        static const char* const kNome[] = {"txtccc4R", "txtccc4N", "txtccc4U"};
        return textBox(kNome[coluna], linha);
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // The table's boxes stay where the table puts them.
        setControlTwips(caixa(0, Rotacao), 1750, 560, 1200, 330);
        setControlTwips(caixa(0, Potencia), 450, 560, 1200, 330);
        const int topo = gLayoutJan.gPosicaoBotoes - 4 * 472;
        // Qt gives x() in pixels while setControlTwips takes twips, hence the conversion; the
        // button lines up with "&OK".
        setControlTwips(button("cmdNfT"), okButton()->x() * kTwipsPerPixel, topo, 1212, 375);
        label("lblccc47")->setText(QString::fromUtf8(gEntCap.gPotenciaEmCv != 0 ? "Potência (cv)" : "Potência (kW)"));
        // Stays off until a power box gets the focus, since the torque window serves that column
        // alone.
        button("cmdNfT")->setEnabled(false);
    }

    void onActivate() override
    {
        okButton()->setEnabled(false);
        mostraPrevio();
        // The limits must exist before the first box can be left: rangeCheck compares with
        // limits_, which holds only default values until this call.
        calculaLimites();
        caixa(0, Rotacao)->setFocus();
    }

    // A box filled by typing, "Prévio", the assistant or the power from a
    // torque: the limits of the rows follow.
    void fieldChanged(int) override { calculaLimites(); }

    // Splits the field number into row and column, for example 7 into row 2 and column 1, and
    // adapts captions, unit, limits and the torque button to the box entered.
    void fieldFocused(int f) override
    {
        const int linha = f / 3;
        const int coluna = f % 3;
        button("cmdNfT")->setEnabled(coluna == Potencia);
        if (coluna == Rotacao) {
            label("lblTexto")->setText("n");
            unitLabel()->setText("RPM");
            // The assistant checks the box being left only from rows 2 to 6.
            setCausesValidation(suggestionButton(), linha != 0);
            mostraLimites(f, loadcap::fLimitesRotacao(cremalheira()));
        } else if (coluna == Potencia) {
            label("lblTexto")->setText("N");
            loadcap::sLinhaEspectroFocada(linha);
            unitLabel()->setText(cv() ? "cv" : "kW");
            if (semRotacao(linha))
                showLimitsText(f, "", "");  // no limits without the row's speed
            else
                mostraLimites(f, loadcap::fLimitesPotencia(valor(linha, Rotacao), cv()));
        } else {
            label("lblTexto")->setText("U%");
            unitLabel()->setText("%");
            // A locked share can't be changed, so no limits are offered for it. The texts are for
            // display only; the share is judged by verificaUtilizacao and not by limits_.
            if (!caixa(linha, Utilizacao)->isReadOnly())
                showLimitsText(f, "1", loadcap::fLimiteUtilizacao(espectro()));
        }
    }

    // Rows may stay empty; the commit checks the rows that hold a share.
    bool fieldRequired(int) const override { return false; }

    // Each column has its own rule: a share goes to verificaUtilizacao, a power without a speed in
    // its row has no limits to compare with, and the rest is compared with limits_.
    bool rangeCheck(int f) override
    {
        const int linha = f / 3;
        const int coluna = f % 3;
        if (coluna == Utilizacao)
            return verificaUtilizacao(linha);
        // A power typed before its row's speed stays typed: the message names
        // the row, and the way to that row's speed stays open.
        if (coluna == Potencia && semRotacao(linha)) {
            // Passing when the focus is on its way to the speed box keeps the user from being
            // caught: the power can't be checked without a speed, and the speed can't be typed
            // without leaving the power.
            if (fieldEmpty(f) || validationTarget() == caixa(linha, Rotacao))
                return true;
            return refuse(f, loadcap::fMsgRotacaoFaltando(linha).c_str(), false);
        }
        const float v = valor(linha, coluna);
        // Both ends of the range are allowed. calculaLimites has refreshed the entry at the last
        // change of a box, so a new speed already counts for the power of its row.
        const loadcap::LimitesCaixa& l = limites_[static_cast<std::size_t>(f)];
        if (l.inferior <= v && v <= l.superior)
            return true;
        // The box is emptied and keeps the keyboard; the message also says
        // where the assistant may be used.
        return refuse(f, coluna == Rotacao ? loadcap::kMsgRotacao : loadcap::kMsgPotencia);
    }

    // Leads Shift+Tab back along the same path as Tab: from power to the speed of the row, and
    // from speed to the share of the row above, for example from field 3 to field 2. From a share,
    // or from the speed of the first row, the base class decides.
    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (mods & Qt::ShiftModifier))) {
            const int f = activeField();
            const int linha = f / 3;
            if (f % 3 == Potencia) {
                entra(caixa(linha, Rotacao));
                return true;
            }
            if (f % 3 == Rotacao && linha > 0) {
                entra(caixa(linha - 1, Utilizacao));
                return true;
            }
        }
        return InputDialog::onKeyDown(key, mods);
    }

    // A press on a locked share box is swallowed after the message, so the box does not take the
    // focus. The lock is the read-only state; other boxes and events go on to the base class.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            for (int i = 0; i < 6; ++i)
                if (o == caixa(i, Utilizacao) && caixa(i, Utilizacao)->isReadOnly()) {
                    platform::msgBox("A soma dos percentuais de utilização atingiu 100%.\nPara modificar os valores "
                                     "percentuais, clique em limpar e reintroduza todos os dados novamente.",
                                     "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
                    return true;
                }
        return InputDialog::eventFilter(o, e);
    }

    void suggestionAction() override
    {
        // The question comes before anything is written: "Não" leaves the
        // table as the user typed it.
        QWidget* antes = focusWidget();
        const auto resposta = platform::msgBox(
            "Utilize estes valores somente para uma comparação de resistência entre dois pares de engrenagens!\n\n"
            "Deseja continuar?",
            "Atenção", platform::Icon::Question, platform::Buttons::YesNo);
        if (resposta != platform::Answer::Yes) {
            // The focus returns without a check, since the user has only declined an offer.
            // Nothing is done if the focus was on the assistant button itself or outside this
            // window.
            if (antes && antes != suggestionButton() && isAncestorOf(antes))
                withoutValidation([antes] { antes->setFocus(); });
            return;
        }
        // Whether the first speed is still empty is passed on before anything is written to the
        // row. The result is optional; without one the first row keeps its text.
        const auto linha = loadcap::sAssistenteEspectro(cremalheira(), caixa(0, Rotacao)->text().isEmpty());
        if (linha) {
            caixa(0, Rotacao)->setText(QString::fromStdString(num::generalText(linha->rotacao)));
            caixa(0, Potencia)->setText(QString::fromStdString(num::generalText(linha->potencia)));
            caixa(0, Utilizacao)->setText(QString::fromStdString(num::generalText(linha->utilizacao)));
        }
        mostraHistograma(0);
        for (int c = 0; c < 3; ++c)
            caixa(0, c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        okButton()->setEnabled(true);
        okButton()->setFocus();
    }

    // The first press loads the stored spectrum and leaves the focus on the button, so that a
    // second press confirms it.
    void previousAction() override
    {
        if (segundaVez_) {
            // Reset before confirming: if commit refuses the table, the next press loads the
            // stored rows again instead of confirming once more.
            segundaVez_ = false;
            okAction();
            return;
        }
        const loadcap::EspectroPrevio p = loadcap::fEspectroPrevio(cv());
        // Kept for commit, which hands it to sGravaEspectro together with the table.
        previo_ = p;
        for (int i = 0; i < p.linhasPreenchidas; ++i) {
            const auto& l = p.linhas[static_cast<std::size_t>(i)];
            caixa(i, Rotacao)->setText(QString::fromStdString(num::generalText(l.rotacao)));
            caixa(i, Potencia)->setText(QString::fromStdString(num::generalText(l.potencia)));
            caixa(i, Utilizacao)->setText(QString::fromStdString(num::generalText(l.utilizacao)));
            for (int c = 0; c < 3; ++c)
                caixa(i, c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            trava(caixa(i, Utilizacao), true);
            // The count must be raised before the histogram is drawn, as mostraHistograma passes
            // it on. With three stored rows the calls use row and count (0, 1), (1, 2) and (2, 3).
            k_ = i + 1;
            mostraHistograma(i);
        }
        if (p.linhasPreenchidas < 6)
            for (int i = p.linhasPreenchidas; i < 6; ++i)
                for (int c = 0; c < 3; ++c)
                    desabilita(caixa(i, c));
        okButton()->setEnabled(true);
        label("lblLimite", 0)->clear();
        label("lblLimite", 1)->clear();
        segundaVez_ = true;
        label("lblPrevio")->setText("OK");
        previousButton()->setFocus();
    }

    // "&Limpar" (Esc): an emptied table has nothing "&OK" could take, and
    // Enter goes back to the assistant, as in every dialog.
    void clearAction() override
    {
        limpaTabela();
        okButton()->setEnabled(false);
        segundaVez_ = false;  // "Prévio" starts over from the stored spectrum
        // Replaces the "OK" left by previousAction with the stored percentage again, if there is
        // one.
        mostraPrevio();
        setDefaultButton(suggestionButton());
    }

    // Slot 139 of the project data decides whether "Prévio" is offered: an empty text disables the
    // button and leaves the label untouched.
    void mostraPrevio()
    {
        const std::string& s139 = gDadosProjeto[139];
        if (!s139.empty()) {
            label("lblPrevio")->setText(QString::fromStdString(num::formatMask(num::parseNumber(s139), "##0%")));
            previousButton()->setEnabled(true);
        } else {
            previousButton()->setEnabled(false);
        }
    }

    // The whole table is checked again here, because boxes may be left empty while typing. The
    // first error stops the step before anything is stored, and its row and column lead the user
    // to the box.
    void commit() override
    {
        const Espectro e = espectro();
        if (const auto erro = loadcap::fErroOkEspectro(e, cremalheira(), cv())) {
            platform::msgBox(erro->mensagem, dialogs::kTituloErro, platform::Icon::Critical, platform::Buttons::Ok);
            QLineEdit* c = caixa(erro->linha, erro->coluna);
            // A locked share keeps its value; it can only be retyped after "&Limpar" has unlocked
            // it.
            if (!c->isReadOnly())
                c->clear();
            // The box may have been disabled when the shares reached 100% or by "Prévio", and Qt
            // gives no focus to a disabled box.
            c->setEnabled(true);
            c->setFocus();
            gEstado.gErroValidacao = -1;
            return;
        }
        const std::string texto = loadcap::sGravaEspectro(e, cv(), previo_);
        writeDataBox("frmCCC", "cmdCCCAltera", 2, QString::fromStdString(texto), 2);
        goNext(dialogs::router("sNavegaCCC", 3));
    }

private:
    static bool cremalheira() { return gPastas.gSetup[19] == "1"; }
    static bool cv() { return gEntCap.gPotenciaEmCv != 0; }

    // Written as a negation so that a value that is not a number counts as missing too, besides
    // zero and negative speeds.
    bool semRotacao(int linha) const { return !(valor(linha, Rotacao) > 0); }

    float valor(int linha, int coluna) const
    {
        return static_cast<float>(num::parseNumber(caixa(linha, coluna)->text().toStdString()));
    }

    // Holds all six rows, empty ones included, and fills each by position: speed, power, share.
    Espectro espectro() const
    {
        Espectro e;
        for (int i = 0; i < 6; ++i)
            e[static_cast<std::size_t>(i)] = {valor(i, Rotacao), valor(i, Potencia), valor(i, Utilizacao)};
        return e;
    }

    // The limits the checks of the speed and power boxes compare with, for
    // every row, whichever box had the focus.
    void calculaLimites()
    {
        const auto l = loadcap::fLimitesLinhas(espectro(), cremalheira(), cv());
        // Row i fills the entries 3 * i and 3 * i + 1, so row 1 fills 3 and 4. The share entries
        // 2, 5, 8 and so on are left alone and not read by the checks.
        for (int i = 0; i < 6; ++i) {
            limites_[static_cast<std::size_t>(f(i, Rotacao))] = l[static_cast<std::size_t>(i)].rotacao;
            limites_[static_cast<std::size_t>(f(i, Potencia))] = l[static_cast<std::size_t>(i)].potencia;
        }
    }

    void mostraLimites(int f, const loadcap::LimitesCaixa& l)
    {
        // The limits shown are also the ones stored, so that the check agrees with what the user
        // reads beside the box.
        limites_[static_cast<std::size_t>(f)] = l;
        showLimitsText(f, l.textoInferior, l.textoSuperior);
    }

    void entra(QLineEdit* c)
    {
        c->setFocus();
        c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    void cor(QLineEdit* c, QPalette::ColorRole papel)
    {
        QPalette p = c->palette();
        p.setColor(QPalette::Base, palette().color(papel));
        c->setPalette(p);
    }
    void desabilita(QLineEdit* c)
    {
        c->setEnabled(false);
        cor(c, QPalette::Button);
    }
    // Makes the box read-only but does not disable it, so it can still be entered and its text
    // copied. Unlocking restores the inherited colours with an empty palette.
    void trava(QLineEdit* c, bool on)
    {
        c->setReadOnly(on);
        if (on)
            cor(c, QPalette::Button);
        else
            c->setPalette(QPalette());
    }

    // sDesabJanelasccc4: every empty box but the speed of row 1.
    void desabilitaVazias()
    {
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 3; ++c)
                if (!(i == 0 && c == Rotacao) && caixa(i, c)->text().isEmpty())
                    desabilita(caixa(i, c));
    }
    // sHabilitaLinhas.
    void habilitaLinhas()
    {
        // Starts at the second row. Locked boxes are enabled as well but keep their grey, which
        // marks them as not editable.
        for (int i = 1; i < 6; ++i)
            for (int c = 0; c < 3; ++c) {
                caixa(i, c)->setEnabled(true);
                if (!caixa(i, c)->isReadOnly())
                    caixa(i, c)->setPalette(QPalette());
            }
    }

    // Runs when a share box is left. It either refuses the share, closes the table at 100%, or
    // opens the rows for further input, and it redraws the histogram only for an accepted share.
    bool verificaUtilizacao(int r)
    {
        QLineEdit* u = caixa(r, Utilizacao);
        if (u->isReadOnly())
            return true;
        // Brought to whole percent before the sum is taken, so that the check adds the numbers the
        // user sees.
        u->setText(QString::fromStdString(num::formatMask(valor(r, Utilizacao), "#0")));
        const loadcap::VerificacaoUtilizacao v = loadcap::fVerificaUtilizacao(espectro(), r);
        k_ = v.k;
        // recusada is the row whose share has to go; a negative value means that none was refused.
        if (v.recusada >= 0) {
            // The share that broke the sum is emptied (it may be an earlier
            // row's); the box being left keeps the focus.
            caixa(v.recusada, Utilizacao)->clear();
            return refuse(f(r, Utilizacao), loadcap::kMsgUtilizacao, v.recusada == r);
        }
        if (v.atingiu100) {
            // At 100% no further row can take a share. The empty boxes are closed, all shares are
            // locked, and only filled speeds and powers, and the first speed, remain open for
            // correction.
            okButton()->setEnabled(true);
            desabilitaVazias();
            for (int i = 0; i < 6; ++i)
                trava(caixa(i, Utilizacao), true);
            label("lblLimite", 0)->clear();
            label("lblLimite", 1)->clear();
            focoOk();
        } else {
            habilitaLinhas();
        }
        // After the last row nothing can make up the difference, so the sum must be exactly 100:
        // shares of 50, 20, 10, 10, 5 and 4 give 99 and are refused. Whole numbers of this size
        // add up exactly in float, so the direct comparison holds.
        if (r == 5) {
            float soma = 0;
            for (int i = 0; i < 6; ++i)
                soma += valor(i, Utilizacao);
            if (soma != 100) {
                // Unlocked first, because the refused box must accept a new value.
                trava(u, false);
                return refuse(f(5, Utilizacao), loadcap::kMsgSoma100);
            }
            okButton()->setEnabled(true);
            focoOk();
        }
        mostraHistograma(r);
        return true;
    }

    // Inverse of the split by / 3 and % 3. The highest number is f(5, Utilizacao) = 17, the last
    // entry of limits_. Methods with a parameter named f hide this function inside their body.
    static int f(int linha, int coluna) { return linha * 3 + coluna; }

    // OK takes the focus once the move of the focus that ran the check is over.
    void focoOk()
    {
        // A zero delay runs the step when control is back in the event loop. Setting the focus
        // directly would interfere with the change still in progress. By then the window may be
        // unloaded or "&OK" disabled again, so both are tested; with this as context Qt drops the
        // call if the window is gone.
        QTimer::singleShot(0, this, [this] {
            if (!isUnloaded() && okButton()->isEnabled())
                okButton()->setFocus();
        });
    }

    void mostraHistograma(int i)
    {
        // Combines the current table with the row i just completed, the row count k_ and the kept
        // copies. The row markers and the picture are both set from this one result, so they
        // agree.
        const loadcap::Histograma h = loadcap::fHistograma(espectro(), copias_, i, k_, gEntCap.gHistogramaPadrao);
        for (int j = 0; j < 6; ++j)
            label("shpccc4", j)->setVisible(h.barras[static_cast<std::size_t>(j)].marcador);
        histograma_->mostra(h);
    }

    void limpaTabela()
    {
        for (int i = 0; i < 6; ++i) {
            for (int c = 0; c < 3; ++c) {
                caixa(i, c)->clear();
                // Clearing does not enable anything: a disabled box stays so until habilitaLinhas
                // opens the rows after an accepted share below 100%.
                if (caixa(i, c)->isEnabled())
                    caixa(i, c)->setPalette(QPalette());
            }
            trava(caixa(i, Utilizacao), false);
            label("shpccc4", i)->hide();
        }
        // Emptied together with the table, so that the next histogram does not start from copies
        // of the cleared rows.
        copias_ = {};
        histograma_->limpa();
        entra(caixa(0, Rotacao));
    }

    PictureHistograma* histograma_ = nullptr;
    // One entry per box, indexed by f(linha, coluna); only the speed and power entries are used.
    std::array<loadcap::LimitesCaixa, 18> limites_{};
    loadcap::CopiasHistograma copias_;
    // Row count for the histogram, set from the share check or, with "Prévio", from the number of
    // rows loaded so far.
    int k_ = 0;
    // True between the first press of "Prévio" and the next press or "&Limpar".
    bool segundaVez_ = false;
    // Without a value until "Prévio" is used, which lets sGravaEspectro tell a table typed from
    // scratch from one that began with stored rows.
    std::optional<loadcap::EspectroPrevio> previo_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmccc4", FrmCcc4);

} // namespace zarv::ui
