// The temperature bars of the thermal dialog and of the backlash modifying
// factors with the keyboard, as the platform's scroll bar moves: Left and Up
// one degree down, Right and Down one degree up, Page Up and Page Down ten
// degrees, Home and End the ends of the bar; the rules of the temperatures
// then apply as after a click. F4 and F9 do nothing in the thermal dialog.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QtTest/QtTest>

#include <algorithm>
#include <memory>

#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/fit/FitWindows.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/QtNavigationHost.h"

using namespace zarv;
using namespace zarv::ui;

Q_DECLARE_METATYPE(Qt::Key)

class ThermalBarKeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::JanelasDeAjuste> amb_;  // wheels at 50 degrees: TCmax 45, TCmd 30, TRmd 40

private slots:
    void init() { amb_ = std::make_unique<test::JanelasDeAjuste>(); }
    void cleanup() { amb_.reset(); }

    void barKeys_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("barra");
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<int>("passo");  // from the position held; 999 the maximum, -999 the minimum
        for (const char* j : {"frmDifTemperat", "frmJogoFlancos"}) {
            const QByteArray n(j);
            QTest::newRow(n + " Left") << j << "sbhTRmd" << Qt::Key_Left << -1;
            QTest::newRow(n + " Right") << j << "sbhTRmd" << Qt::Key_Right << 1;
            QTest::newRow(n + " Up") << j << "sbhTRmd" << Qt::Key_Up << -1;
            QTest::newRow(n + " Down") << j << "sbhTRmd" << Qt::Key_Down << 1;
            QTest::newRow(n + " Page Up") << j << "sbhTCmd" << Qt::Key_PageUp << -10;
            QTest::newRow(n + " Page Down") << j << "sbhTCmd" << Qt::Key_PageDown << 10;
            QTest::newRow(n + " Home") << j << "sbhTRmd" << Qt::Key_Home << -999;
            QTest::newRow(n + " End") << j << "sbhTCmd" << Qt::Key_End << 999;
        }
    }
    void barKeys()
    {
        QFETCH(QString, janela);
        QFETCH(QString, barra);
        QFETCH(Qt::Key, tecla);
        QFETCH(int, passo);
        Window* w = test::showActive(janela);
        QVERIFY(w);
        auto* b = w->ctl<QScrollBar>(barra);
        QVERIFY(b && b->isVisible());
        b->setFocus(Qt::TabFocusReason);  // reached with Tab like the other controls
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
        const int antes = b->value();
        QVERIFY(antes > 1 + 10 && antes < 150 - 10);
        QTest::keyClick(b, tecla);
        const int esperado = passo == 999 ? b->maximum() : passo == -999 ? b->minimum() : antes + passo;
        QCOMPARE(b->value(), esperado);
        QLabel* rotulo = w->label(barra == "sbhTRmd" ? "lblTRmd" : "lblTCmd");
        QCOMPARE(rotulo->text(), QString::number(esperado));
    }

    // F4 and F9 do nothing in the thermal dialog: the data box is not
    // called, and the dialog keeps the keyboard and its positions.
    void thermalDialogHasNoF4OrF9()
    {
        Window* w = test::showActive("frmDifTemperat");
        QVERIFY(w);
        auto* b = w->ctl<QScrollBar>("sbhTRmd");
        b->setFocus(Qt::TabFocusReason);
        for (Qt::Key k : {Qt::Key_F4, Qt::Key_F9}) {
            QTest::keyClick(b, k);
            QCOMPARE(amb_->harness.dataBoxFocused, 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
            QCOMPARE(b->value(), 40);
        }
        QVERIFY(amb_->harness.routerCalls.isEmpty());
    }
};

ZARV_WINDOW_TEST(ThermalBarKeys, ThermalBarKeysTest);

#include "tst_ThermalBarKeys.moc"
