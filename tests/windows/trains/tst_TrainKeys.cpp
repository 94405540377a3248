// The gear trains with the keyboard, in the program's own main window: the
// kind menu opens on a kind, so Enter runs "&OK" and Esc "&Voltar"; the
// variator configuration has no F4 and takes the keyboard; a result grid is
// one Tab stop, its cells reached with the arrows, and Enter or Space there
// does what a click does (the row chosen, the table sorted); every bar is a
// Tab stop moved by the arrows, framed while it has the keyboard. The change
// gears judge the number of teeth confirmed by Enter; the variator's print
// and its scheme leave its windows as they were.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest/QtTest>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/state/SolucaoVariador.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/report/ReportPdf.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::trens;

namespace {



QWidget* foco() { return QApplication::focusWidget(); }


// Whether the rows of a grid stand in ascending order of a column's numbers.
bool crescente(QTableWidget* g, int coluna)
{
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->item(r, coluna)->text().toDouble() < g->item(r - 1, coluna)->text().toDouble())
            return false;
    return true;
}

// The rows of a grid, the cells of each joined, for a comparison whose
// failure names the rows that differ (test::diferencas).
QStringList linhas(QTableWidget* g)
{
    QStringList l;
    for (const QStringList& r : celulas(g))
        l << r.join(" | ");
    return l;
}

// Waits until the window of that name is shown with the keyboard in it.
void esperaFoco(const char* nome)
{
    QTRY_VERIFY2(test::visivel(nome), nome);
    QTRY_VERIFY2(test::janela(nome)->isAncestorOf(foco()), nome);
}

// A value typed where the keyboard is, in the window of that name, and the
// key given.
void digitaEConfirma(const char* nome, const char* valor, Qt::Key k, Qt::KeyboardModifiers m)
{
    esperaFoco(nome);
    if (QTest::currentTestFailed())
        return;
    QTest::keyClicks(foco(), valor);
    test::tecla(k, m);
}

// The same, confirmed by the dialog's "&OK" from the keyboard (Enter where it
// has a default button, else Alt+O).
void digitaEConfirma(const char* nome, const char* valor)
{
    esperaFoco(nome);
    if (QTest::currentTestFailed())
        return;
    QTest::keyClicks(foco(), valor);
    InputDialog* d = test::dialogo(nome);
    QVERIFY2(d, nome);
    test::confirmaPeloTeclado(d);
}

} // namespace

class TrainKeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::unique_ptr<MainWindow> mw_;

    void abreMenu()
    {
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        QCoreApplication::processEvents();
        QVERIFY(test::janela("frmJDRFuncao"));
        test::esperaAtiva(mw_.get());
    }
    // The kind chosen in the menu with the mouse and its "&OK" clicked.
    void escolheTipo(int tipo)
    {
        abreMenu();
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        test::clica(m->option("optJogoRodas", tipo));
        test::clica(m->button("cmdJDRFuncao"));
    }

    // A "1x2" variator up to its speeds: the type menu's "&OK" clicked, the
    // configuration's step ratio 1.40 by Enter, the input and output speeds typed.
    void velocidadesDoVariador(const char* entrada, const char* saida)
    {
        escolheTipo(5);
        esperaFoco("frmMenuVarEsc");
        test::clica(test::janela("frmMenuVarEsc")->button("cmdVarEscOk"));  // "1x2"
        esperaFoco("frmVariadConfig");
        test::tecla(Qt::Key_Return);
        esperaFoco("frmRotacoes");
        QTest::keyClicks(foco(), entrada);
        test::tecla(Qt::Key_Tab);
        digitaEConfirma("frmRotacoes", saida);
    }

    // A "1x2" variator typed to its results: the type menu's "&OK" clicked,
    // the configuration's step ratio 1.40 by Enter, 1750 rpm in and out,
    // module 2.5, 20 degrees, 15 degrees and 110 mm, each confirmed by Enter.
    void ateResultadosDoVariador()
    {
        velocidadesDoVariador("1750", "1750");
        digitaEConfirma("frmmodnorm", "2.5");
        digitaEConfirma("frmAngPressao", "20");
        digitaEConfirma("frmAngHelice", "15");
        digitaEConfirma("frmDistC", "110");
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        mw_ = std::make_unique<MainWindow>();
        mw_->show();
        test::esperaAtiva(mw_.get());
    }
    void cleanup()
    {
        env_.reset();
        mw_.reset();
    }

    // The variator's speeds: "&Assistente" in the input field writes 1750 and
    // takes the keyboard on to the output field, whose limits follow from it
    // (one group: 1750 / 4 = 437.5 to the even 438, 1750 / 0.5 = 3500). It
    // used to give the keyboard to "&OK": Enter then refused the empty output
    // as 0 rpm. Enter in the empty output runs the assistant (the input
    // speed), Enter again is "&OK".
    void variatorSpeedsByTheAssistant()
    {
        escolheTipo(5);
        esperaFoco("frmMenuVarEsc");
        QTest::mouseClick(test::janela("frmMenuVarEsc")->button("cmdVarEscOk"), Qt::LeftButton);  // "1x2"
        esperaFoco("frmVariadConfig");
        test::tecla(Qt::Key_Return);
        esperaFoco("frmRotacoes");
        InputDialog* d = test::dialogo("frmRotacoes");
        QVERIFY(d);
        QCOMPARE(foco(), d->field(0));
        test::clica(d->suggestionButton());
        QCOMPARE(d->fieldText(0), QString("1750"));
        QVERIFY2(foco() == d->field(1), qPrintable(test::ondeEstaOFoco()));
        QCOMPARE(d->limitText(0), QString("438"));
        QCOMPARE(d->limitText(1), QString("3500"));
        test::tecla(Qt::Key_Return);
        QCOMPARE(d->fieldText(1), QString("1750"));
        QVERIFY(env_->messages->shown.empty());
        test::tecla(Qt::Key_Return);
        esperaFoco("frmmodnorm");
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        QCOMPARE(int(gDadosJogo.gRotacaoEntrada), 1750);
        QCOMPARE(int(gDadosJogo.gRotacaoSaidaMax), 1750);
    }

    // The variator's speeds again from the data box: F9 takes the previous
    // input speed and gives the keyboard to the output field, a second F9
    // the previous output speed, which ends the step at once (it used to
    // wait for a third press).
    void variatorSpeedsByPreviousInTwoPresses()
    {
        velocidadesDoVariador("1500", "2000");
        esperaFoco("frmmodnorm");
        test::clica(test::janela("frmJDRVB1")->button("cmdJDRAltera", 3));
        esperaFoco("frmRotacoes");
        InputDialog* d = test::dialogo("frmRotacoes");
        QVERIFY(d);
        QCOMPARE(d->previousText(), QString("1500"));
        test::tecla(Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("1500"));
        QVERIFY2(foco() == d->field(1), qPrintable(test::ondeEstaOFoco()));
        QCOMPARE(d->previousText(), QString("2000"));
        test::tecla(Qt::Key_F9);
        esperaFoco("frmmodnorm");
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        QCOMPARE(int(gDadosJogo.gRotacaoEntrada), 1500);
        QCOMPARE(int(gDadosJogo.gRotacaoSaidaMax), 2000);
    }

    // The change gears of the sample hobbing machine: the number of teeth
    // confirmed by Alt+O with the keyboard still in its field is
    // judged as typed, whatever the field showed before. 100 is composite:
    // the division alone, ratio 24/100 exactly; 101 lies beyond the
    // division wheels (20 to 100): the differential, the first increment
    // 1/5 and the ratio 24/101.2; 97 is a prime the list holds: 24/97.
    void changeGearTeethJudgedAsConfirmed()
    {
        escolheTipo(3);
        Window* maquina = test::janela("frmMaquina");
        QVERIFY(maquina);
        test::clica(maquina->button("cmdMaquinaOk"));
        digitaEConfirma("frmZ0", "1");
        struct Caso {
            const char* dentes;
            bool tabAntes;  // 100 typed and left by Tab first, then replaced
            Qt::KeyboardModifiers mods;
            Qt::Key tecla;
            const char* status;
            bool diferencial;
            const char* incremento;
            const char* razao;
        };
        const Caso casos[] = {
            {"100", false, Qt::AltModifier, Qt::Key_O, "Nº composto ", false, "", "0.240000000"},
            {"101", true, Qt::AltModifier, Qt::Key_O, "Nº primo indisp. ", true, "Incremento em z = 0.200000",
             "0.237154150"},
            {"97", false, Qt::AltModifier, Qt::Key_O, "Nº primo disp. ", false, "", "0.247422680"},
        };
        bool primeiro = true;
        for (const Caso& c : casos) {
            if (!primeiro) {
                test::clica(test::janela("frmJDR3")->button("cmdJDRAltera", 3));
                QCoreApplication::processEvents();
            }
            primeiro = false;
            esperaFoco("frmZ");
            InputDialog* z = test::dialogo("frmZ");
            QVERIFY(z);
            QCOMPARE(foco(), z->field(0));
            if (c.tabAntes) {
                QTest::keyClicks(foco(), "100");
                test::tecla(Qt::Key_Tab);
                QCOMPARE(z->label("lblPrimo")->text(), QString::fromUtf8("Número composto"));
                test::tecla(Qt::Key_Backtab);
                QCOMPARE(foco(), z->field(0));
                QTest::keyClick(foco(), Qt::Key_A, Qt::ControlModifier);
            }
            digitaEConfirma("frmZ", c.dentes, c.tecla, c.mods);
            QVERIFY2(!test::janela("frmZ"), c.dentes);
            QCOMPARE(QString::fromStdString(workflow::mainFrame().panel(3).text),
                     QString::fromUtf8(" Nº dentes = ") + QString::fromUtf8(c.status));
            digitaEConfirma("frmAngHelice", "0");
            digitaEConfirma("frmmodnorm", "3");
            esperaFoco("frmResultJDR");
            Window* r = test::janela("frmResultJDR");
            QVERIFY(r);
            test::clica(r->button("cmdResultJDROk"));
            QTRY_COMPARE(r->button("cmdResultJDROk")->text(), QString("&Processar"));
            for (const auto& msg : env_->messages->shown)
                QFAIL(msg.text.c_str());
            QCOMPARE(r->frame("fraAvanco")->isVisible(), c.diferencial);
            QCOMPARE(r->label("lblIncremento")->text(), QString::fromUtf8(c.incremento));
            QCOMPARE(r->label("lblUDiv")->text(), QString(c.razao));
            auto* div = r->findChild<QTableWidget*>("fxgResDivJDR");
            QVERIFY2(div->rowCount() > 0, c.dentes);
            for (const QStringList& linha : celulas(div)) {
                QCOMPARE(linha.at(5), QString(c.razao));
                QCOMPARE(linha.at(6), QString("0.000000000"));
            }
        }
    }

    // Every bar of the gear-train result windows, reached by Tab or by a
    // click, shows that it has the keyboard, and loses the mark with it;
    // its keys follow the one mapping of the program's bars: Left and Up
    // one small step toward the left end, Right and Down toward the right
    // end, Page Up and Page Down a large step alike, Home and End the ends.
    // "Ampliação máxima" runs from 1.00 at its left end to 0.25 at its
    // right end, so Down lowers it; its arrows, clicked, move it the way they
    // point.
    void barsShowTheKeyboardAndFollowOneMapping()
    {
        struct Passo {
            Qt::Key tecla;
            const char* mostra;
        };
        struct Barra {
            const char* janela;
            const char* barra;
            const char* rotulo;
            int indice;
            const char* inicio;
            std::vector<Passo> passos;
        };
        const Barra barras[] = {
            {"frmResJDR0", "brhNMaxResDiv", "lblNResult", 0, "200",
             {{Qt::Key_Right, "300"}, {Qt::Key_Down, "400"}, {Qt::Key_Left, "300"}, {Qt::Key_Up, "200"},
              {Qt::Key_PageDown, "700"}, {Qt::Key_PageUp, "200"}, {Qt::Key_End, "2000"}, {Qt::Key_Home, "100"}}},
            {"frmResJDR0", "brhRigorDiv", "lblRigor", 0, "5",
             {{Qt::Key_Right, "6"}, {Qt::Key_Down, "7"}, {Qt::Key_Left, "6"}, {Qt::Key_Up, "5"},
              {Qt::Key_PageUp, "1"}, {Qt::Key_PageDown, "6"}, {Qt::Key_End, "9"}, {Qt::Key_Home, "1"}}},
            {"frmResJDR5", "brhRTAmp", "lblRTAmp", -1, "0.50",
             {{Qt::Key_Down, "0.25"}, {Qt::Key_Up, "0.50"}, {Qt::Key_Left, "0.75"}, {Qt::Key_Right, "0.50"},
              {Qt::Key_PageUp, "1.00"}, {Qt::Key_PageDown, "0.50"}, {Qt::Key_End, "0.25"}, {Qt::Key_Home, "1.00"}}},
            {"frmResJDR5", "brhRTRed", "lblRTRed", -1, "4.00",
             {{Qt::Key_Right, "5.00"}, {Qt::Key_Down, "6.00"}, {Qt::Key_Left, "5.00"}, {Qt::Key_Up, "4.00"},
              {Qt::Key_PageDown, "6.00"}, {Qt::Key_PageUp, "4.00"}, {Qt::Key_End, "9.00"}, {Qt::Key_Home, "1.00"}}},
        };
        int vistas = 0;
        for (const char* janelaDasBarras : {"frmResJDR0", "frmResJDR5"}) {
            if (std::string(janelaDasBarras) == "frmResJDR0") {
                escolheTipo(0);
                digitaEConfirma("frmRelTransJDR", "2.3456");
                esperaFoco("frmZ");
                QTest::keyClicks(foco(), "20");
                test::tecla(Qt::Key_Tab);
                digitaEConfirma("frmZ", "60");
            } else {
                ateResultadosDoVariador();
            }
            esperaFoco(janelaDasBarras);
            Window* w = test::janela(janelaDasBarras);
            QVERIFY2(w, janelaDasBarras);
            for (const Barra& b : barras) {
                if (std::string(b.janela) != janelaDasBarras)
                    continue;
                auto* barra = w->ctl<QScrollBar>(b.barra);
                QLabel* rotulo = w->label(b.rotulo, b.indice);
                QVERIFY(barra->isVisible());
                if (foco() == barra)
                    test::tecla(Qt::Key_Backtab);
                QVERIFY2(foco() != barra, b.barra);
                const QImage semFoco = barra->grab().toImage();
                QVERIFY2(test::tabAte(barra), b.barra);
                QVERIFY2(barra->grab().toImage() != semFoco, qPrintable(QString("%1 shows no focus").arg(b.barra)));
                QCOMPARE(rotulo->text(), QString(b.inicio));
                for (const Passo& p : b.passos) {
                    test::tecla(p.tecla);
                    QVERIFY2(rotulo->text() == QString(p.mostra),
                             qPrintable(QString("%1, key %2: %3, not %4")
                                            .arg(b.barra, QKeySequence(p.tecla).toString(), rotulo->text(), p.mostra)));
                }
                const QImage comFoco = barra->grab().toImage();
                test::tecla(Qt::Key_Tab);
                QVERIFY2(foco() != barra, b.barra);
                QVERIFY2(barra->grab().toImage() != comFoco, qPrintable(QString("%1 keeps its mark").arg(b.barra)));
                ++vistas;
            }
        }
        QCOMPARE(vistas, 4);

        // The arrows of "Ampliação máxima" clicked: the right one toward 0.25,
        // the left one toward 1.00; the click gives the bar the keyboard, and
        // the mark shows it.
        Window* w = test::janela("frmResJDR5");
        auto* amp = w->ctl<QScrollBar>("brhRTAmp");
        QLabel* rotulo = w->label("lblRTAmp");
        const QString antes = rotulo->text();
        const int lado = amp->height() / 2;
        test::clica(amp, QPoint(amp->width() - lado, lado));
        QCOMPARE(foco(), static_cast<QWidget*>(amp));
        const QString depois = rotulo->text();
        QCOMPARE((QStringList{antes, depois}), (QStringList{"1.00", "0.75"}));
        const QImage comFoco = amp->grab().toImage();
        test::tecla(Qt::Key_Tab);
        QVERIFY2(amp->grab().toImage() != comFoco, "the mark of a bar clicked goes with the keyboard");
        test::clica(amp, QPoint(lado, lado));
        QCOMPARE(rotulo->text(), QString("1.00"));
    }

    // The stepped variator's sheet printed (Ctrl+P, Alt+I) after a solution
    // was clicked: the print leaves the band, both grids, the chosen row and
    // every button as they were, and Save and Print stay enabled.
    void variatorPrintChangesNothing()
    {
        ateResultadosDoVariador();
        esperaFoco("frmResJDR5");
        Window* r = test::janela("frmResJDR5");
        auto* g = r->ctl<QTableWidget>("fxgResJDR5");
        auto* v = r->ctl<QTableWidget>("fxgResJDR5R");
        // The band 0.25 / 5.00, then the search: the ratios 1.00 and 1.25.
        QVERIFY(test::tabAte(r->ctl<QScrollBar>("brhRTRed")));
        test::tecla(Qt::Key_Right);
        QCOMPARE(r->label("lblRTRed")->text(), QString("5.00"));
        QVERIFY(test::tabAte(r->ctl<QScrollBar>("brhRTAmp")));
        test::tecla(Qt::Key_Right);
        QCOMPARE(r->label("lblRTAmp")->text(), QString("0.25"));
        test::clica(r->button("cmdRes5Ok"));
        QCOMPARE(g->rowCount(), 1);
        test::clica(g->viewport(), g->visualItemRect(g->item(0, 3)).center());
        QCOMPARE(celulas(v).at(0).at(3), QString("1"));
        QCOMPARE(celulas(v).at(1).at(3), QString("2"));
        QVERIFY(r->button("cmdCalcComp")->isEnabled());
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));

        const QStringList solucoes = linhas(g), rotacoes = linhas(v);
        const int linha = g->currentRow();
        const QStringList faixa{r->label("lblRTAmp")->text(), r->label("lblRTRed")->text()};
        auto botoes = [r] {
            QString b;
            for (const char* n : {"cmdRes5Ok", "cmdPrevio", "cmdCalcComp"})
                b += r->button(n)->isEnabled() ? "1" : "0";
            return b;
        };
        const QString habilitados = botoes();
        test::ImpressoraPdf pdf;
        test::tecla(Qt::Key_P, Qt::ControlModifier);  // "&Imprimir..."
        QVERIFY(test::janela(report::kFrmSelecPrintCCC));
        test::tecla(Qt::Key_I, Qt::AltModifier);  // "&Imprimir"
        QVERIFY(pdf.impresso());
        QTRY_VERIFY(!test::janela(report::kFrmSelecPrintCCC));
        QTRY_VERIFY(r->isAncestorOf(foco()));
        QVERIFY2(pdf.texto().contains(QString::fromUtf8("1. Características do variador")), "the variator's sheet");
        const QString solucoesMudadas = test::diferencas(solucoes, linhas(g)).join('\n');
        QVERIFY2(solucoesMudadas.isEmpty(), qPrintable("the solutions' rows, before and after the print:\n" + solucoesMudadas));
        const QString rotacoesMudadas = test::diferencas(rotacoes, linhas(v)).join('\n');
        QVERIFY2(rotacoesMudadas.isEmpty(), qPrintable("the speeds' rows, before and after the print:\n" + rotacoesMudadas));
        QCOMPARE(g->currentRow(), linha);
        QCOMPARE(gSolVariador.gLinhaSolucao, int16_t(linha + 1));
        QCOMPARE((QStringList{r->label("lblRTAmp")->text(), r->label("lblRTRed")->text()}), faixa);
        QCOMPARE(botoes(), habilitados);
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        QVERIFY(env_->messages->shown.empty());
    }

    // The variator type menu: "3x3" clicked, "&Esquema" shows its scheme
    // (a window of its own, modal) and its "&Ok" comes back to "3x3" still
    // chosen, with nothing stored; the menu's "&OK" then stores "3x3".
    void variatorSchemeKeepsTheChoice()
    {
        escolheTipo(5);
        esperaFoco("frmMenuVarEsc");
        Window* m = test::janela("frmMenuVarEsc");
        QVERIFY(m->option("optVarEsc", 0)->isChecked());  // "1x2", the stored type
        test::clica(m->option("optVarEsc", 6));
        QVERIFY(m->option("optVarEsc", 6)->isChecked());
        auto projeto = [] {
            QStringList l;
            for (const auto& t : gDadosProjeto)
                l << QString::fromStdString(t);
            return l;
        };
        const QStringList antes = projeto();
        const auto& j = gDadosJogo;
        const QStringList valores{QString::number(j.gTipoVariador), QString::fromStdString(j.gTituloVariador),
                                  QString::fromStdString(j.gTituloVariadorAux), QString::number(j.gLinhaPrevia)};
        QString legenda;
        bool ativo = false;
        test::respondeModal(
            "frmEsqVraEsc", [&] { test::clica(m->button("cmdEsquema")); },
            [&](Window* e) {
                ativo = test::esperaAtiva(e);
                legenda = e->windowTitle();
                test::clica(e->button("cmdEsqVarEsc"));
            });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!test::janela("frmEsqVraEsc"), "\"&Ok\" closes the scheme");
        QVERIFY2(ativo, "the scheme shows as the active window");
        QCOMPARE(legenda, QString::fromUtf8(" Esquema de uma transmissão de 3 eixos e 9 marchas"));
        QTRY_VERIFY(m->isAncestorOf(foco()));
        QVERIFY2(m->option("optVarEsc", 6)->isChecked(), "\"3x3\" stays chosen");
        const QString projetoMudado = test::diferencas(antes, projeto()).join('\n');
        QVERIFY2(projetoMudado.isEmpty(), qPrintable("the project's slots, before and after the scheme:\n" + projetoMudado));
        QCOMPARE((QStringList{QString::number(j.gTipoVariador), QString::fromStdString(j.gTituloVariador),
                              QString::fromStdString(j.gTituloVariadorAux), QString::number(j.gLinhaPrevia)}),
                 valores);
        test::clica(m->button("cmdVarEscOk"));
        QCOMPARE(int(gDadosJogo.gTipoVariador), 6);
        QCOMPARE(gDadosJogo.gTituloVariador, std::string("3x3"));
        QCOMPARE(gDadosProjeto[267], std::string("6"));
        QVERIFY(test::visivel("frmVariadConfig"));
    }

    // A fresh module, started from the menu bar by keys or from the toolbar
    // by a click: the kind menu is the active window with the keyboard on the
    // first kind (not the change-gear data box shown after it), none chosen,
    // so an Enter at once leaves nothing (the module stays open); Space
    // chooses the kind and Enter runs "&OK".
    void kindMenuOpensOnTheFirstKind_data()
    {
        QTest::addColumn<bool>("pelaBarraDeMenus");
        QTest::newRow("Alt+M, Jogo de rodas, Enter") << true;
        QTest::newRow("toolbar button") << false;
    }
    void kindMenuOpensOnTheFirstKind()
    {
        QFETCH(bool, pelaBarraDeMenus);
        if (pelaBarraDeMenus)
            test::moduloPeloTeclado("Jogo de rodas");
        else
            test::clicaBarra(*mw_, test::kBotaoJDR);
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m && m->isVisible());
        QVERIFY(test::visivel("frmJDR3"));
        QCOMPARE(mw_->findChild<QMdiArea*>()->activeSubWindow(), m->parentWidget());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 0)));
        QVERIFY(!m->option("optJogoRodas", 0)->isChecked());
        test::tecla(Qt::Key_Return);
        QVERIFY2(test::janela("frmJDRFuncao"), "Enter with no kind chosen keeps the menu");
        QVERIFY(m->isVisible());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 0)));
        test::tecla(Qt::Key_Down);
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 1)));
        test::tecla(Qt::Key_Space);
        QVERIFY(m->option("optJogoRodas", 1)->isChecked());
        QVERIFY(m->button("cmdJDRFuncao")->isEnabled());
        test::tecla(Qt::Key_Up);  // once a kind is chosen the arrows choose
        QVERIFY(m->option("optJogoRodas", 0)->isChecked());
        test::tecla(Qt::Key_Return);
        QVERIFY(!test::janela("frmJDRFuncao"));
        QCOMPARE(int(gDadosJogo.gTipoTrem), 0);
        QVERIFY(test::visivel("frmRelTransJDR"));
    }

    // A new calculation over one in hand (yes; save it: no): the router
    // brings the menu in front, on the kind the project keeps, and Enter at
    // once goes on with it.
    void newCalculationOpensTheMenuOnItsKind()
    {
        escolheTipo(1);
        QCOMPARE(gEstado.gCalculoAberto, int16_t(-1));
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        QCoreApplication::processEvents();
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m && m->isVisible());
        QVERIFY(m->option("optJogoRodas", 1)->isChecked());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 1)));
        test::tecla(Qt::Key_Return);
        QVERIFY(!test::janela("frmJDRFuncao"));
        QCOMPARE(int(gDadosJogo.gTipoTrem), 1);
        QVERIFY(test::visivel("frmRelTransJDR"));
    }

    // Reopened from the kind's data box: the menu opens on the stored kind
    // and Enter at once goes on with it; Esc runs "&Voltar".
    void kindMenuReopensOnTheStoredKind()
    {
        escolheTipo(4);
        QVERIFY(test::visivel("frmEpicicloidal"));
        test::janela("frmJDR4")->button("cmdJDRAltera", 0)->click();  // back to the kind menu
        QCoreApplication::processEvents();
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        QVERIFY(m->option("optJogoRodas", 4)->isChecked());
        QCOMPARE(foco(), static_cast<QWidget*>(m->option("optJogoRodas", 4)));
        test::tecla(Qt::Key_Return);
        QVERIFY(!test::janela("frmJDRFuncao"));
        QCOMPARE(int(gDadosJogo.gTipoTrem), 4);
        QVERIFY(test::visivel("frmEpicicloidal"));

        test::janela("frmJDR4")->button("cmdJDRAltera", 0)->click();
        QCoreApplication::processEvents();
        QVERIFY(test::janela("frmJDRFuncao"));
        test::tecla(Qt::Key_Escape);
        QVERIFY(!test::janela("frmJDRFuncao"));
        // The kind chosen is an entry: the calculation stays open for the
        // question of the way out.
        QCOMPARE(gEstado.gCalculoAberto, int16_t(-1));
    }

    // The variator configuration has no F4: its data box, closed, stays
    // closed, and the configuration stays in front.
    void variatorConfigurationHasNoF4()
    {
        escolheTipo(5);
        Window* tipo = test::janela("frmMenuVarEsc");
        QVERIFY(tipo);
        test::clica(tipo->button("cmdVarEscOk"));
        Window* c = test::janela("frmVariadConfig");
        QVERIFY(c);
        test::janela("frmJDRVB1")->close();
        QVERIFY(!test::visivel("frmJDRVB1"));
        ativa("frmVariadConfig");
        test::clica(c->option("optEscalon", 0));
        QVERIFY(c->isAncestorOf(foco()));
        test::tecla(Qt::Key_F4);
        QVERIFY2(!test::visivel("frmJDRVB1"), "F4 does not bring the data box back");
        QVERIFY(c->isAncestorOf(foco()));
        QVERIFY(c->option("optEscalon", 0)->isChecked());
    }

    // The ratio search by keys: Tab reaches "Rigor de precisão" and "Nº máx
    // de resultados", whose arrows loosen the precision; Alt+P processes;
    // Enter or Space in the table sorts by the column of the current cell.
    void ratioSearchByKeys()
    {
        escolheTipo(0);
        responde("frmRelTransJDR", "2.3456");
        responde("frmZ", "20", "60");
        Window* r = test::janela("frmResJDR0");
        QVERIFY(r);
        ativa("frmResJDR0");
        auto* rigor = r->ctl<QScrollBar>("brhRigorDiv");
        auto* maximo = r->ctl<QScrollBar>("brhNMaxResDiv");
        // A fresh module: at most 200 results, precision 5; the maximum steps
        // by 100 from 100 to 2000, the precision by 1 from 1 to 9.
        QVERIFY2(test::tabAte(maximo), "Tab reaches \"Nº máx de resultados\"");
        QCOMPARE(r->label("lblNResult", 0)->text(), QString("200"));
        test::tecla(Qt::Key_Right);
        QCOMPARE(r->label("lblNResult", 0)->text(), QString("300"));
        test::tecla(Qt::Key_Left);
        QCOMPARE(r->label("lblNResult", 0)->text(), QString("200"));
        QVERIFY2(test::tabAte(rigor), "Tab reaches \"Rigor de precisão\"");
        QCOMPARE(r->label("lblRigor", 0)->text(), QString("5"));
        test::tecla(Qt::Key_Home);  // the loosest precision
        QCOMPARE(r->label("lblRigor", 0)->text(), QString("1"));
        test::tecla(Qt::Key_P, Qt::AltModifier);
        auto* g = r->ctl<QTableWidget>("fxgResDivJDR");
        QVERIFY(g->rowCount() > 2);
        QVERIFY2(!crescente(g, 4), "the table comes in another order");
        QVERIFY(test::tabAte(g));
        while (g->currentColumn() < 4)
            test::tecla(Qt::Key_Right);
        test::tecla(Qt::Key_Space);
        QVERIFY2(crescente(g, 4), "sorted by \"Erro de u\"");
        while (g->currentColumn() > 2)
            test::tecla(Qt::Key_Left);
        test::tecla(Qt::Key_Return);
        QVERIFY2(crescente(g, 2), "sorted by z2");
        QVERIFY(!crescente(g, 4));
    }

    // The stepped variator by keys, from its configuration to the printed
    // report: the configuration takes the keyboard (an arrow chooses the step
    // ratio, Tab stays in the window, Enter is "&OK"); the results open with
    // the keyboard in the window, so Alt+P is "&Processar"; the band's bars
    // are Tab stops moved by the arrows; Space on a solution lists its speeds
    // and enables "&Cálculo completo do par"; Ctrl+P and Alt+I print.
    void variatorByKeys()
    {
        escolheTipo(5);
        Window* tipo = test::janela("frmMenuVarEsc");
        QVERIFY(tipo);
        test::clica(tipo->button("cmdVarEscOk"));  // "1x2"
        Window* c = test::janela("frmVariadConfig");
        QVERIFY(c);
        QVERIFY2(c->isAncestorOf(foco()), "the configuration has the keyboard");
        QVERIFY(c->option("optEscalon", 2)->isChecked());
        test::tecla(Qt::Key_Up);
        QVERIFY(c->option("optEscalon", 1)->isChecked());  // 1.25
        QWidget* escalon = foco();
        test::tecla(Qt::Key_Tab);
        QVERIFY2(c->isAncestorOf(foco()), "Tab moves within the configuration");
        test::tecla(Qt::Key_Backtab);
        QCOMPARE(foco(), escalon);
        test::tecla(Qt::Key_Return);
        QVERIFY2(test::visivel("frmRotacoes"), "Enter is \"&OK\"");
        QCOMPARE(gDadosJogo.gRazaoEscalonamento, 1.25f);
        variadorDasRotacoesAteTabela(0, "1750", "1750");  // ratios 1.00 and 1.25
        Window* r = test::janela("frmResJDR5");
        QVERIFY(r && r->isVisible());
        QVERIFY2(r->isAncestorOf(foco()), "the results have the keyboard");
        test::tecla(Qt::Key_P, Qt::AltModifier);
        QVERIFY2(!QApplication::activePopupWidget(), "no menu opened");
        auto* g = r->ctl<QTableWidget>("fxgResJDR5");
        auto* v = r->ctl<QTableWidget>("fxgResJDR5R");
        QCOMPARE(g->rowCount(), 1);
        QVERIFY2(test::tabAte(r->ctl<QScrollBar>("brhRTRed")), "Tab reaches \"Redução máxima\"");
        test::tecla(Qt::Key_Right);
        QCOMPARE(r->label("lblRTRed")->text(), QString("5.00"));
        QCOMPARE(g->rowCount(), 0);
        test::tecla(Qt::Key_Left);
        QCOMPARE(r->label("lblRTRed")->text(), QString("4.00"));
        QVERIFY2(test::tabAte(r->ctl<QScrollBar>("brhRTAmp")), "Tab reaches \"Ampliação máxima\"");
        test::tecla(Qt::Key_Left);  // 1.00 at the left end
        QCOMPARE(r->label("lblRTAmp")->text(), QString("0.75"));
        test::tecla(Qt::Key_Right);
        QCOMPARE(r->label("lblRTAmp")->text(), QString("0.50"));
        test::tecla(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(g->rowCount(), 1);
        QVERIFY(!r->button("cmdCalcComp")->isEnabled());
        QVERIFY(test::tabAte(g));
        QCOMPARE(g->currentRow(), 0);
        test::tecla(Qt::Key_Space);
        QCOMPARE(celulas(v).at(0).at(3), QString("1"));
        QCOMPARE(celulas(v).at(1).at(3), QString("2"));
        QVERIFY(r->button("cmdCalcComp")->isEnabled());
        test::ImpressoraPdf pdf;
        test::tecla(Qt::Key_P, Qt::ControlModifier);  // "&Imprimir..."
        QVERIFY(test::janela(report::kFrmSelecPrintCCC));
        test::tecla(Qt::Key_I, Qt::AltModifier);  // "&Imprimir"
        QVERIFY(pdf.impresso());
        const QString texto = pdf.texto();
        QVERIFY2(texto.contains(QString::fromUtf8("1. Características do variador")), qPrintable(texto));
        QVERIFY2(texto.contains("2. Jogo de rodas"), qPrintable(texto));
    }

    // The rack-and-pinion table opens with the keyboard in its grid: a row
    // reached with the arrows and chosen with Enter makes "&Cálculo completo
    // do par" available, as a click does.
    void rackTableRowByKeys()
    {
        escolheTipo(6);
        responde("frmDistC", "60");
        responde("frmLargCont", "100");
        respondeAngulo("frmAngPressao", "20");
        respondeAngulo("frmAngHelice", "15");
        respondeAngulo("frmAngChanfro", "75");
        Window* t = test::janela("frmResJDR2");
        QVERIFY(t);
        ativa("frmResJDR2");
        auto* g = t->ctl<QTableWidget>("fxgResJDR2");
        QCOMPARE(g->currentRow(), 56);  // 61 teeth, the last row
        QVERIFY(!t->button("cmdResultJDROk")->isEnabled());
        QCOMPARE(foco(), static_cast<QWidget*>(g));
        test::tecla(Qt::Key_Up);
        QCOMPARE(g->currentRow(), 55);
        QVERIFY(!t->button("cmdResultJDROk")->isEnabled());
        test::tecla(Qt::Key_Return);
        QVERIFY(t->button("cmdResultJDROk")->isEnabled());
        QVERIFY(env_->messages->shown.empty());
        test::tecla(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(gGeo.gNumDentes1, 60.0f);
        QVERIFY(test::visivel("frmX"));
    }

    // The epicyclic table: the window sets its preferred row without
    // offering the calculation; a row reached with the arrows offers
    // "&Esquema" and "&Cálculo completo do sistema", as a click does.
    void epicyclicRowByArrows()
    {
        escolheTipo(4);
        responde("frmEpicicloidal", "100");
        responde("frmRelTransJDR", "5");
        responde("frmmodnorm", "2");
        respondeAngulo("frmAngPressao", "20");
        respondeAngulo("frmAngHelice", "0");
        Window* t = test::janela("frmResJDR4");
        QVERIFY(t);
        ativa("frmResJDR4");
        auto* g = t->ctl<QTableWidget>("fxgResJDR4");
        QVERIFY(g->rowCount() > 2);
        const int preferida = g->currentRow();
        QVERIFY(test::tabAte(g));
        QVERIFY2(!t->button("cmdResultPZOk")->isEnabled(), "the window's own row is no choice");
        QVERIFY(!t->button("cmdEsquema")->isEnabled());
        test::tecla(preferida > 0 ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(g->currentRow() != preferida);
        QVERIFY(t->button("cmdResultPZOk")->isEnabled());
        QVERIFY(t->button("cmdEsquema")->isEnabled());
        QVERIFY(t->frame("fraModifLinhaFlanco")->isVisible());
        const QString zZ = g->item(g->currentRow(), 1)->text();
        test::tecla(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(gGeo.gNumDentes1, zZ.toFloat());
    }

    // The table of a ratio search: a click on a cell gives the grid the
    // keyboard, the arrows move between its cells, Tab leaves it for the
    // window's next control and Shift+Tab comes back.
    void resultGridIsOneTabStop()
    {
        escolheTipo(0);
        responde("frmRelTransJDR", "2");
        responde("frmZ", "20", "60");
        Window* r = test::janela("frmResJDR0");
        QVERIFY(r);
        test::clica(r->button("cmdResultJDROk"));  // "&Processar"
        auto* g = r->ctl<QTableWidget>("fxgResDivJDR");
        QVERIFY(g->rowCount() > 2);
        ativa("frmResJDR0");
        test::clica(g->viewport(), g->visualItemRect(g->item(0, 1)).center());
        QCOMPARE(foco(), static_cast<QWidget*>(g));
        const int linha = g->currentRow();
        test::tecla(Qt::Key_Down);
        QCOMPARE(g->currentRow(), linha + 1);
        const int coluna = g->currentColumn();
        test::tecla(Qt::Key_Right);
        QCOMPARE(g->currentColumn(), coluna + 1);
        test::tecla(Qt::Key_Tab);
        QVERIFY2(foco() != g, "Tab leaves the grid");
        QVERIFY2(r->isAncestorOf(foco()), "for a control of the same window");
        test::tecla(Qt::Key_Backtab);
        QCOMPARE(foco(), static_cast<QWidget*>(g));
        QCOMPARE(g->currentRow(), linha + 1);
    }
};

ZARV_WINDOW_TEST(TrainKeys, TrainKeysTest);

#include "tst_TrainKeys.moc"
