// The load-capacity result windows over the real registry: the helical steel
// pair calculated and swept, each result tab showing its window with its
// rows, the keys stepping through the tabs, the S x T diagram drawn in its
// window with its labels, zoomed by its buttons, its curves ending where the
// sweep ended.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QtTest>

#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/DiagramaImpresso.h"
#include "core/loadcap/ParExemplo.h"
#include "core/loadcap/ResultFI.h"
#include "core/loadcap/SelecaoResultados.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "support/Recording.h"
#include "windows/BarPoints.h"
#include "windows/RealWindows.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

QString texto(const char* j, const char* c, int i = -1)
{
    Window* w = test::janela(j);
    QLabel* l = w ? w->label(c, i) : nullptr;
    return l ? l->text() : QString("<%1.%2(%3) missing>").arg(j, c).arg(i);
}

// The program's window shown and active, the helical steel pair with the
// extension factor given and its load capacity calculated.
void parCalculado(MainWindow& principal, int16_t fatorExtensao)
{
    principal.show();
    if (!test::esperaAtiva(&principal))
        return;
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    gEntCap.gFatorExtensao = fatorExtensao;
    QVERIFY(calculaCapacidadeCompleta(gEntCap.gPotenciaDeterminante).ok);
}

} // namespace

class LoadCapResultsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { env_.reset(); }

    // The required-life step opened again (it keeps the results as the
    // previous ones), then the factor tab with nothing changed: every row's
    // "Anterior" is its current value, the life-factor rows (YN, ZNs, ZNc)
    // included, and no row shows a change arrow.
    void anUnchangedRerunMarksNoFactorAsChanged()
    {
        test::montaParHelicoidalAco();
        gModulo = "ccc";
        loadcap::sClicaAbaResultado(loadcap::AbaResultado::FI);
        QVERIFY(test::janela(loadcap::kFrmResultFI));
        WindowRegistry::instance().show("frmVida");
        Window* vida = test::janela("frmVida");
        QVERIFY(vida);
        QApplication::setActiveWindow(vida->window());
        if (!test::esperaAtiva(vida->window()))
            return;
        QCOMPARE(gResCap.gFatoresAnteriores[1], gResCap.gFatoresInfluencia[1]);
        WindowRegistry::instance().unload("frmVida");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        loadcap::sClicaAbaResultado(loadcap::AbaResultado::FI);
        Window* w = test::janela(loadcap::kFrmResultFI);
        QVERIFY(w);
        for (int r = 0; r < 34; ++r) {
            QVERIFY2(!texto(loadcap::kFrmResultFI, "lblAnterior", r).isEmpty(), qPrintable(QString::number(r)));
            QCOMPARE(texto(loadcap::kFrmResultFI, "lblAnterior", r), texto(loadcap::kFrmResultFI, "lblAtual", r));
            auto* seta = qobject_cast<QLabel*>(w->control("imaAlterado", r));
            QVERIFY(seta);
            QVERIFY2(seta->pixmap().isNull(), qPrintable(QString::number(r)));
        }
    }

    // The input dialogs of the load capacity are not on this branch: the
    // helical steel pair's inputs go into the state directly. The result
    // windows stand in the program's area and take the keys where the
    // keyboard is, as a user presses them.
    void everyTabShowsItsWindowAndTheDiagramIsDrawn()
    {
        MainWindow principal;
        parCalculado(principal, 89);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(sCalculaCurvaVida().ok);

        loadcap::sClicaAbaResultado(loadcap::AbaResultado::CS);
        QVERIFY(test::janela("frmResultCS"));
        QVERIFY(texto("frmResultCS", "lblCSEntAtu", 0).toDouble() > 0);
        QCOMPARE(texto("frmResultCS", "lblVUEntAnt", 0), QString());

        // F5 steps through FI, Cap and Din; each tab replaces the window before it.
        test::tecla(Qt::Key_F5);
        QVERIFY(test::janela("frmResultFI"));
        QVERIFY(!test::janela("frmResultCS"));
        QVERIFY(texto("frmResultFI", "lblAtual", 0).toDouble() > 0);
        test::tecla(Qt::Key_Right);
        QVERIFY(test::janela("frmResultCap"));
        QVERIFY(texto("frmResultCap", "lblEntregTorF").toDouble() > 0);
        QCOMPARE(texto("frmResultCap", "lblCapacTit", 9), QString::fromUtf8("Potência (kW)"));

        // The EAG bar clicked at its right arrow moves to 7 and takes the
        // keyboard (Up and Down move it); Left and Right still go to the
        // neighbouring windows, and the EAG not confirmed is dropped.
        const auto clicaSetaDaBarra = [] {
            auto* barra = test::janela("frmResultCap")->ctl<QScrollBar>("hscExtensao");
            QCOMPARE(barra->value(), 6);
            test::clica(barra, test::pontoDaBarra(barra, QStyle::SC_ScrollBarAddLine));
            QCOMPARE(barra->value(), 7);
            QCOMPARE(texto("frmResultCap", "lblExtensao"), QString("7"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(barra));
            test::tecla(Qt::Key_Up);  // Up and Down move the bar
            QCOMPARE(barra->value(), 6);
            test::tecla(Qt::Key_Down);
            QCOMPARE(barra->value(), 7);
        };
        for (const auto& [seta, vizinha] : {std::pair{Qt::Key_Right, "frmResultDin"}, std::pair{Qt::Key_Left, "frmResultFI"}}) {
            clicaSetaDaBarra();
            if (QTest::currentTestFailed())
                return;
            test::tecla(seta);
            QVERIFY2(test::janela(vizinha), vizinha);
            QVERIFY(!test::janela("frmResultCap"));
            QCOMPARE(gDadosProjeto[352], std::string());
            test::tecla(seta == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right);
            QVERIFY(test::janela("frmResultCap"));
        }

        // "&Ok" reruns and shows the window again at the EAG chosen.
        clicaSetaDaBarra();
        if (QTest::currentTestFailed())
            return;
        test::clica(test::janela("frmResultCap")->button("cmdExtensao"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gEntCap.gFatorExtensao, int16_t(8));
        QCOMPARE(gDadosProjeto[352], std::string("7"));
        QVERIFY(test::janela("frmResultCap"));
        QCOMPARE(test::janela("frmResultCap")->ctl<QScrollBar>("hscExtensao")->value(), 7);
        test::tecla(Qt::Key_F5);
        QVERIFY(test::janela("frmResultDin"));
        QVERIFY(texto("frmResultDin", "lblForcaPerif").toDouble() > 0);
        test::tecla(Qt::Key_Left);
        QVERIFY(test::janela("frmResultCap"));
        QCOMPARE(gEstado.gJanelaResultado, std::string("2"));

        // The diagram of the driving wheel from the safety-factor window.
        loadcap::sClicaAbaResultado(loadcap::AbaResultado::CS);
        test::janela("frmResultCS")->button("cmdDiagrama", 0)->click();
        Window* d = test::janela("frmDiagrama");
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString(" Diagrama S x T para roda motora"));
        QCOMPARE(texto("frmDiagrama", "lblCS", 15), QString("S"));
        QVERIFY(!texto("frmDiagrama", "lblTorque", 7).isEmpty());
        const QString antes = texto("frmDiagrama", "lblTorque", 7);
        d->button("cmdTorque", 1)->click();
        QCOMPARE(gResCap.gZoomDiagramaX, 1.2f);
        QVERIFY(texto("frmDiagrama", "lblTorque", 7) != antes);
        d->button("cmdTorque", 4)->click();
        QCOMPARE(gResCap.gZoomDiagramaX, 1.0f);
        // The life diagram renames the legend's dotted lines.
        test::janela("frmResultCS")->button("cmdDiagrama", 3)->click();
        QCOMPARE(texto("frmDiagrama", "Label6"), QString::fromUtf8("Vida útil requerida"));
        // The page of that diagram printed to a PDF file.
        const QString pdf = QString::fromStdString(env_->root) + "/diagrama.pdf";
        {
            auto impressora = QtPrinter::toPdf(pdf);
            QVERIFY(impressora && impressora->isOpen());
            gEstado.gImprimeDiagrama = -1;
            loadcap::sImprimeDiagramaST(*impressora, {});
            impressora->endDoc();
        }
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QCOMPARE(gEstado.gImprimeDiagrama, int16_t(0));
        test::janela("frmDiagrama")->button("cmdDiagramaOk")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmDiagrama"));
    }

    // Extension factor 13 ends the sweep at step 9999. The S x T diagram of
    // the driving wheel opened from the safety-factor window, its torque
    // axis widened and its S axis narrowed to their bounds by the window's
    // buttons, so that the whole sweep and its low end show: the curves end
    // at that step, and none runs on back to the picture's origin (bottom
    // left). Low on the picture, from a tenth to a quarter of its width, no
    // curve of this pair passes (its safety factors there lie above the top)
    // and no limit line (they stand left of it).
    void aSweepEndingAtStep9999DrawsNoCurveIntoTheOrigin()
    {
        MainWindow principal;
        parCalculado(principal, 13);
        if (QTest::currentTestFailed())
            return;
        int passos = -1;
        QVERIFY(sCalculaCurvaVida([&](double, double, double) { ++passos; }).ok);
        QCOMPARE(passos, 9999);
        loadcap::sClicaAbaResultado(loadcap::AbaResultado::CS);
        QVERIFY(test::janela("frmResultCS"));
        test::clica(test::janela("frmResultCS")->button("cmdDiagrama", 0));
        Window* d = test::janela("frmDiagrama");
        QVERIFY2(d, "frmDiagrama");
        for (const auto& [botao, vezes] : {std::pair{1, 18}, std::pair{2, 14}})
            for (int n = 0; n < vezes; ++n)
                test::clica(d->button("cmdTorque", botao));
        QCOMPARE(gResCap.gZoomDiagramaX, static_cast<float>(std::pow(1.2, 18)));
        const QImage& img = d->ctl<PictureBox>("picDiagrama")->image();
        QVERIFY(img.width() > 40 && img.height() > 40);
        // Pixels of the curves' colours (red, cyan, yellow) in that part:
        // the bottom tenth of the picture, from a tenth to a quarter of its width.
        int naOrigem = 0;
        for (int y = img.height() - img.height() / 10; y < img.height(); ++y)
            for (int x = img.width() / 10; x < img.width() / 4; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.saturation() < 60)
                    continue;  // white, grey and black
                for (int matiz : {0, 60, 180}) {
                    const int d = std::abs(c.hue() - matiz);
                    naOrigem += std::min(d, 360 - d) <= 12;
                }
            }
        QCOMPARE(naOrigem, 0);
        test::clica(d->button("cmdDiagramaOk"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmDiagrama"));
    }
};

ZARV_WINDOW_TEST(LoadCapResults, LoadCapResultsTest);

#include "tst_LoadCapResults.moc"
