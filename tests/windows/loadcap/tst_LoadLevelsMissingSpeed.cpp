// The load-levels grid as a user meets it when a power is typed before its
// row's speed: no limits "0.010 <= N <= 0" are shown, leaving the power says
// which row's speed is missing and keeps what was typed, and the way back to
// that speed stays open.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::ccc;

namespace {
QLineEdit* caixaNiveis(const char* nome, int linha) { return test::janela("frmccc4")->textBox(nome, linha); }
} // namespace

class LoadLevelsMissingSpeedTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> amb_;

private slots:
    void init() { amb_ = std::make_unique<test::RealWindows>(); }
    void cleanup() { amb_.reset(); }

    void aPowerBeforeItsSpeedNamesTheRowAndStays()
    {
        ateEspectro();
        InputDialog* d = test::dialogo("frmccc4");
        QVERIFY(d);
        // Row 1 typed; from its share a click goes straight into row 2's power.
        preenche("txtccc4R", 0, "1000");
        preenche("txtccc4N", 0, "10");
        caixaNiveis("txtccc4U", 0)->setFocus();
        QTest::keyClicks(caixaNiveis("txtccc4U", 0), "34");
        test::clica(caixaNiveis("txtccc4N", 1));
        QCOMPARE(QApplication::focusWidget(), caixaNiveis("txtccc4N", 1));
        QVERIFY2(d->limitText(0).isEmpty() && d->limitText(1).isEmpty(),
                 (d->limitText(0) + " .. " + d->limitText(1)).toUtf8().constData());
        QTest::keyClicks(caixaNiveis("txtccc4N", 1), "5");
        amb_->messages->shown.clear();
        test::clica(caixaNiveis("txtccc4U", 1));
        QCOMPARE(amb_->lastMessage(), loadcap::fMsgRotacaoFaltando(1));
        QCOMPARE(caixaNiveis("txtccc4N", 1)->text(), QString("5"));
        QCOMPARE(QApplication::focusWidget(), caixaNiveis("txtccc4N", 1));
        // The row's speed is reached with the mouse, the power kept; then its limits.
        amb_->messages->shown.clear();
        test::clica(caixaNiveis("txtccc4R", 1));
        QCOMPARE(QApplication::focusWidget(), caixaNiveis("txtccc4R", 1));
        QVERIFY(amb_->messages->shown.empty());
        QTest::keyClicks(caixaNiveis("txtccc4R", 1), "500");
        QTest::keyClick(caixaNiveis("txtccc4R", 1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), caixaNiveis("txtccc4N", 1));
        QCOMPARE(caixaNiveis("txtccc4N", 1)->text(), QString("5"));
        QVERIFY(!d->limitText(1).isEmpty());
        QVERIFY(amb_->messages->shown.empty());
    }
};

ZARV_WINDOW_TEST(LoadLevelsMissingSpeed, LoadLevelsMissingSpeedTest);

#include "tst_LoadLevelsMissingSpeed.moc"
