// The helix-angle adjustment of a helical choice in the program's area, as a
// user meets it: the 20-degree row of a measured helical wheel clicked, the
// bar's arrows and trough clicked at their points (up raises the angle, one
// arrow click one second of arc, the trough about a minute), the arrows
// where the keyboard is; "&Cancelar" clicked and Esc pressed take the whole
// window away, frame included, so a click where it stood reaches the table
// of options beneath, and give the keyboard back to the table.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/BarPoints.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::agm;

namespace {

// The global rectangle a widget covers on the screen.
QRect naTela(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

} // namespace

class HelixAdjustmentTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    double angulo() const { return fGMSParaSegundos(janela("frmAHCorrige")->label("lblAHCorrigido")->text()); }

    // The grid's 20-degree row clicked at its point: the adjustment is shown.
    void escolhe20Graus(QTableWidget* grade)
    {
        int linha = -1;
        for (int r = 0; r < grade->rowCount(); ++r)
            if (grade->item(r, 1)->text().startsWith("20"))
                linha = r;
        QVERIFY(linha >= 0);
        test::clica(grade->viewport(), grade->visualItemRect(grade->item(linha, 3)).center());
        QTRY_VERIFY(janela("frmAHCorrige") && janela("frmAHCorrige")->isVisible());
        QCOMPARE(janela("frmAHCorrige")->label("lblAHCorrigido")->text(), grade->item(linha, 7)->text());
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void barMovesTheAngleUpwardAndCancelLeavesNothingOverTheTable()
    {
        MainWindow principal;
        principal.show();
        if (!test::esperaAtiva(&principal))
            return;
        Caminhada caminhada(*env_->messages);
        caminhada.anda(Medidas{24, 0, 0.1, 0, 0, 15.0});
        if (QTest::currentTestFailed())
            return;
        auto* grade = janela("frmResultAGM")->ctl<QTableWidget>("fxgResultAGM");
        QVERIFY(grade);
        escolhe20Graus(grade);
        if (QTest::currentTestFailed())
            return;
        Window* aj = janela("frmAHCorrige");
        auto* barra = aj->ctl<QScrollBar>("brhAHCorrigido");
        const double proprio = angulo();

        // Arrows and trough at their points: up raises the angle.
        const auto clica = [barra](QStyle::SubControl parte) {
            test::clica(barra, test::pontoDaBarra(barra, parte));
        };
        clica(QStyle::SC_ScrollBarSubLine);  // the top arrow
        QCOMPARE(angulo(), proprio + 1);
        clica(QStyle::SC_ScrollBarAddLine);  // the bottom arrow
        QCOMPARE(angulo(), proprio);
        clica(QStyle::SC_ScrollBarAddLine);
        QCOMPARE(angulo(), proprio - 1);
        clica(QStyle::SC_ScrollBarSubLine);
        clica(QStyle::SC_ScrollBarSubPage);  // the trough above the thumb: about a minute up
        QVERIFY2(angulo() >= proprio + 59 && angulo() <= proprio + 62, qPrintable(QString::number(angulo() - proprio)));
        clica(QStyle::SC_ScrollBarAddPage);  // below it: back
        QCOMPARE(angulo(), proprio);
        // The clicked bar has the keyboard: Up raises, Down lowers, Home is the upper limit.
        test::confereFoco(barra, "the bar after its clicks");
        test::tecla(Qt::Key_Up);
        QCOMPARE(angulo(), proprio + 1);
        test::tecla(Qt::Key_Down);
        QCOMPARE(angulo(), proprio);
        test::tecla(Qt::Key_Home);
        QVERIFY(angulo() > proprio + 30);
        QCOMPARE(barra->sliderPosition(), barra->minimum());  // the thumb at the top

        // "&Cancelar": nothing of the window stays where it stood.
        const QRect onde = naTela(aj->frameWidget());
        const QRect sobreGrade = onde.intersected(naTela(grade->viewport()));
        QVERIFY2(!sobreGrade.isEmpty(), "the adjustment stands over the table of options");
        const QPoint ponto = sobreGrade.center();
        test::clica(aj->button("cmdAHCorrigCancelar"));
        QWidget* sob = principal.childAt(principal.mapFromGlobal(ponto));
        QVERIFY2(sob == grade->viewport(),
                 qPrintable(QString("where the adjustment stood, %1 is met in place of the table of options (%2)")
                                .arg(test::nomeDe(sob), test::nomeDe(grade->viewport()))));
        QVERIFY(!aj->frameWidget()->isVisible());
        QVERIFY(!janela("frmResultAGM")->button("cmdResultAGMOk")->isEnabled());
        // The keyboard goes back to the table, never stays in the hidden window.
        const auto tecladoNaTabela = [] {
            QWidget* foco = QApplication::focusWidget();
            return foco && janela("frmResultAGM")->isAncestorOf(foco);
        };
        QTRY_VERIFY(tecladoNaTabela());
        const int linha = grade->rowAt(grade->viewport()->mapFromGlobal(ponto).y());
        QVERIFY(linha >= 0);
        test::clica(sob, sob->mapFromGlobal(ponto));
        QCOMPARE(grade->currentRow(), linha);

        // Esc where the keyboard is, in the adjustment shown again: the same
        // (the row clicked beneath may have opened it for its own angle).
        if (aj->frameWidget()->isVisible())
            test::clica(aj->button("cmdAHCorrigCancelar"));
        escolhe20Graus(grade);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(QApplication::focusWidget() && aj->isAncestorOf(QApplication::focusWidget()));
        test::tecla(Qt::Key_Escape);
        QVERIFY(!aj->frameWidget()->isVisible());
        QTRY_VERIFY(tecladoNaTabela());
        sob = principal.childAt(principal.mapFromGlobal(ponto));
        QVERIFY2(sob == grade->viewport(),
                 qPrintable(QString("after Esc, where the adjustment stood, %1 is met in place of the table of options (%2)")
                                .arg(test::nomeDe(sob), test::nomeDe(grade->viewport()))));
    }
};

ZARV_WINDOW_TEST(HelixAdjustment, HelixAdjustmentTest);

#include "tst_HelixAdjustment.moc"
