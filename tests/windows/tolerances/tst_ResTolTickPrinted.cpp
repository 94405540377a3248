// The tolerance module's deviation window as a user changes it: a composite
// deviation ticked by a click on its check box combines its value with the
// master wheel's, and the report printed from the toolbar shows on the
// deviation sheet the tick and the value the window shows; unticked again,
// the sheet shows the dot and the value without the master wheel.
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QtTest/QtTest>

#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"

using namespace zarv;

namespace {

// The printed line of the first composite deviation on the deviation sheet.
QString linhaImpressa(const QString& texto)
{
    for (const QString& l : texto.split('\n'))
        if (l.contains("Desvio de trabalho composto radial"))
            return l.simplified();
    return {};
}

// A click at the point of the check box, then the posted events delivered.
void clicaCaixa(QCheckBox* c)
{
    QVERIFY2(c && c->isEnabled(), "the check box can be clicked");
    test::clica(c);
    test::esvazia();
}

} // namespace

class ResTolTickPrintedTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = test::modulos::ambienteNovo();
    }
    void cleanup() { env_.reset(); }

    void sheetShowsTheTickOfTheWindow()
    {
        test::modulos::Ambiente a{*env_};
        test::modulos::tolerancias(a);
        if (QTest::currentTestFailed())
            return;
        test::ativa("frmResTol");
        ui::Window* w = test::janela("frmResTol");
        QCheckBox* caixa = w->check("Check1", 0);
        const QString semMestre = w->label("lblToler", 13)->text();

        clicaCaixa(caixa);
        QVERIFY(caixa->isChecked());
        const QString comMestre = w->label("lblToler", 13)->text();
        QVERIFY2(comMestre != semMestre, "the tick combines the value with the master wheel's");

        QString texto;
        test::imprimePelaBarra(texto);
        if (QTest::currentTestFailed())
            return;
        // Caption, notation, family, the important-deviation arrow, the tick
        // (the radical sign) and the value shown, left to right.
        QCOMPARE(linhaImpressa(texto),
                 QString::fromUtf8("Desvio de trabalho composto radial Fi\" N7B ⇒ √ ") + comMestre);
        // The window still shows what it showed.
        QVERIFY(test::janela("frmResTol") && test::janela("frmResTol")->check("Check1", 0)->isChecked());
        QCOMPARE(test::janela("frmResTol")->label("lblToler", 13)->text(), comMestre);

        // Unticked again: the dot and the value without the master wheel.
        test::ativa("frmResTol");
        clicaCaixa(test::janela("frmResTol")->check("Check1", 0));
        QVERIFY(!test::janela("frmResTol")->check("Check1", 0)->isChecked());
        QCOMPARE(test::janela("frmResTol")->label("lblToler", 13)->text(), semMestre);
        test::imprimePelaBarra(texto);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(linhaImpressa(texto), QString::fromUtf8("Desvio de trabalho composto radial Fi\" N7B ⇒ . ") + semMestre);
    }
};

ZARV_WINDOW_TEST(ResTolTickPrinted, ResTolTickPrintedTest);

#include "tst_ResTolTickPrinted.moc"
