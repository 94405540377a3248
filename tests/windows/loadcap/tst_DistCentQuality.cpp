// The quality slider of the centre-distance step of the load capacity as a
// user moves it: every move by the user writes gQualidade at once, a
// position the window sets itself writes nothing, and the window closed
// without OK puts back the quality it found.
#include <QPushButton>
#include <QSlider>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "support/LoadCapacityPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

class DistCentQualityTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        test::loadCapacityPair(10, 1400);
        gEntCap.gPreDistCentros = 1.0f;
        gEntCap.gRodaMotoraMaior = -1;
        gPastas.gSetup[11] = "2";
        gPastas.gSetup[12] = "1";
        gDadosTol.gQualidade = 9;  // the quality of an earlier pass
    }

    static QSlider* slider(InputDialog* d) { return d->ctl<QSlider>("sldQualidade"); }

private slots:
    void movesWriteTheQuality_data()
    {
        QTest::addColumn<QString>("movimento");
        QTest::addColumn<int>("posicao");
        QTest::newRow("right arrow") << "right" << 4;
        QTest::newRow("End") << "end" << 12;
        QTest::newRow("page up") << "pageup" << 4;
    }

    void movesWriteTheQuality()
    {
        QFETCH(QString, movimento);
        QFETCH(int, posicao);
        InputDialog* d = test::showDialog("frmDistCent");
        QSlider* s = slider(d);
        QCOMPARE(s->value(), 3);
        QCOMPARE(gDadosTol.gQualidade, int16_t(9));  // opening writes nothing
        test::typeInto(d, 0, "150");
        QTest::keyClick(d->field(0), Qt::Key_Tab);  // the distance accepted, the slider next
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(s));
        if (movimento == "right")
            QTest::keyClick(s, Qt::Key_Right);
        else if (movimento == "end")
            QTest::keyClick(s, Qt::Key_End);
        else
            QTest::keyClick(s, Qt::Key_PageUp);
        QCOMPARE(s->value(), posicao);
        QCOMPARE(gDadosTol.gQualidade, int16_t(posicao));

        // Closed without OK (the data box's F4 and another step): the quality found comes back.
        WindowRegistry::instance().unload("frmDistCent");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gDadosTol.gQualidade, int16_t(9));
    }

    // "&Assistente" sets the slider itself: nothing is written until OK,
    // which keeps the quality chosen.
    void suggestionWritesNothingAndOkKeeps()
    {
        InputDialog* d = test::showDialog("frmDistCent");
        d->suggestionButton()->click();
        QVERIFY(slider(d)->value() != 9);
        QCOMPARE(gDadosTol.gQualidade, int16_t(9));
        slider(d)->setFocus();
        QTest::keyClick(slider(d), Qt::Key_Left);
        const int escolhida = slider(d)->value();
        QCOMPARE(gDadosTol.gQualidade, int16_t(escolhida));
        test::clica(d->okButton());
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaCCC 11"});
        WindowRegistry::instance().unload("frmDistCent");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gDadosTol.gQualidade, int16_t(escolhida));
    }
};

ZARV_WINDOW_TEST(DistCentQuality, DistCentQualityTest);

#include "tst_DistCentQuality.moc"
