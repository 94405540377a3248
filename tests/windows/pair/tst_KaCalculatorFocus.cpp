// The focus in the tooth-height factor calculators: the entry field is typed
// left-aligned and shown right-aligned once left; in the da calculator the
// focus that leaves "C&alcula" for another button comes back while nothing is
// calculated, and moves freely once a factor is calculated; the entry field
// stays reachable; the df and dy calculators open by access keys of their own.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>
#include <tuple>

#include "core/state/ProgramState.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {
bool esquerda(QLineEdit* e) { return e->alignment() & Qt::AlignLeft; }
bool direita(QLineEdit* e) { return e->alignment() & Qt::AlignRight; }
} // namespace

class KaCalculatorFocusTest : public test::DialogTestCase {
    Q_OBJECT

    void prepare() override
    {
        gModulo = "cgc";
        test::spurPair(20, 2);
        gGeo.gDistCentros = 60;
        gGeo.gRaioRef2 = 40;
    }

    // The box with wheel 1 current, then the calculator of that button.
    Window* abre(const char* botao, const char* calculadora)
    {
        InputDialog* d = test::showDialog("frmFatorKa");
        d->field(0)->setFocus();
        test::clica(d->button(botao));
        return test::showActive(calculadora);
    }

private slots:
    void tipCalculatorKeepsTheFocusOnCalculate()
    {
        Window* c = abre("cmdCalculo", "frmKafda");
        QVERIFY(c);
        QLineEdit* da = c->textBox("txtDa");
        QCOMPARE(c->focusWidget(), da);
        QVERIFY(esquerda(da));
        QTest::keyClicks(da, "44");
        QTest::keyClick(da, Qt::Key_Tab);
        QCOMPARE(c->focusWidget(), c->button("cmdCalcula"));
        QVERIFY(direita(da));
        // Nothing calculated: Tab, or a click that does not press, leaves the
        // focus on "C&alcula".
        QTest::keyClick(c->button("cmdCalcula"), Qt::Key_Tab);
        QCOMPARE(c->focusWidget(), c->button("cmdCalcula"));
        c->button("cmdKafDaOk")->setFocus();
        QCOMPARE(c->focusWidget(), c->button("cmdCalcula"));
        // The entry field is reachable, left-aligned again.
        QTest::keyClick(c->button("cmdCalcula"), Qt::Key_Backtab);
        QCOMPARE(c->focusWidget(), da);
        QVERIFY(esquerda(da));
        QTest::keyClick(da, Qt::Key_Tab);
        QTest::keyClick(c->button("cmdCalcula"), Qt::Key_Space);
        QCOMPARE(c->label("lblKa")->text(), QString("1.000"));
        QCOMPARE(c->focusWidget(), c->button("cmdKafDaOk"));
        c->button("cmdCalcula")->setFocus();
        QTest::keyClick(c->button("cmdCalcula"), Qt::Key_Tab);
        QVERIFY(c->focusWidget() != c->button("cmdCalcula"));  // free once calculated
        QVERIFY(env->messages->shown.empty());
    }

    // With the field empty, "C&alcula" says so and the field takes the focus.
    void anEmptyFieldTakesTheFocus()
    {
        Window* c = abre("cmdCalculo", "frmKafda");
        QTest::keyClick(c->textBox("txtDa"), Qt::Key_Tab);
        QTest::keyClick(c->button("cmdCalcula"), Qt::Key_Space);
        QCOMPARE(int(env->messages->shown.size()), 1);
        QCOMPARE(c->focusWidget(), c->textBox("txtDa"));
    }

    void rootCalculatorShowsItsValueRightAligned()
    {
        Window* c = abre("cmdCalc", "frmkafdf");
        QVERIFY(c);
        QLineEdit* df = c->textBox("txtDf2");
        QTest::keyClicks(df, "70");
        QTest::keyClick(df, Qt::Key_Tab);
        QVERIFY(direita(df));
        QVERIFY(c->focusWidget() != df);
    }

    // The dy calculator aligns its field right when the focus leaves the window.
    void diameterCalculatorAlignsWhenTheWindowIsLeft()
    {
        InputDialog* d = test::showDialog("frmFatorKa");
        d->field(1)->setFocus();
        test::clica(d->button("cmdCalcu"));
        Window* c = test::showActive("frmkafdy");
        QVERIFY(c);
        QLineEdit* dy = c->textBox("txtDf2");
        QTest::keyClicks(dy, "38");
        QTest::keyClick(dy, Qt::Key_Tab);
        QVERIFY(!direita(dy));  // moving inside the calculator keeps it
        dy->setFocus();
        test::showActive("frmFatorKa");
        QVERIFY(direita(dy));
    }

    // With wheel 2 current both calculators are offered, each on its own
    // access key: Alt+F the root-diameter one, Alt+Y the diameter one.
    void eachCalculatorHasItsOwnAccessKey()
    {
        auto& reg = WindowRegistry::instance();
        for (const auto& [tecla, calculadora, outra] :
             {std::tuple{Qt::Key_F, "frmkafdf", "frmkafdy"}, std::tuple{Qt::Key_Y, "frmkafdy", "frmkafdf"}}) {
            InputDialog* d = test::showDialog("frmFatorKa");
            QVERIFY(d);
            d->field(0)->setFocus();
            QTest::keyClick(d->field(0), Qt::Key_Tab);  // to wheel 2
            QCOMPARE(d->focusWidget(), d->field(1));
            QVERIFY(d->button("cmdCalc")->isEnabled() && d->button("cmdCalcu")->isEnabled());
            QTest::keyClick(d->field(1), tecla, Qt::AltModifier);
            QVERIFY2(reg.find(calculadora), calculadora);
            QVERIFY2(!reg.find(outra), outra);
            reg.unload(calculadora);
        }
    }
};

ZARV_WINDOW_TEST(KaCalculatorFocus, KaCalculatorFocusTest);

#include "tst_KaCalculatorFocus.moc"
