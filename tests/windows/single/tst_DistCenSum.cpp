// The centre distance from the sum of the profile shifts, as a user meets
// it: after the results, the sum's step reopened from the data box offers
// the sum as its previous value (not the x1 the results split from it), so
// F9 gives the same results again; a saved file keeps that previous value.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/ResultGeralTexts.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

QStringList caixaDistCen()
{
    QStringList l;
    for (int i = 0; i <= 6; ++i)
        l << test::rotuloCaixa("frmA", i);
    return l;
}

// The sum's step (button 5 of the data box) clicked: its dialog, active.
ui::InputDialog* passoDaSoma()
{
    ui::Window* a = test::janela("frmA");
    if (!a)
        return nullptr;
    test::ativa("frmA");
    test::clica(a->control("cmdAAltera", 5));
    test::esvazia();
    if (!test::janela("frmSomaX"))
        return nullptr;
    test::ativa("frmSomaX");
    return test::dialogo("frmSomaX");
}

} // namespace

class DistCenSumTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = test::modulos::ambienteNovo();
    }
    void cleanup() { env_.reset(); }

    void previousValueOfTheSumIsTheSum()
    {
        test::modulos::Ambiente a{*env_};
        a.modulo(13);
        namespace s = test::simples;
        a.anda({{"frmAFuncao", {}, {{"optAFuncao", 1}}, "cmdAFuncao"}, s::kZ2040, s::alfa(), s::kMn2, s::kBeta15,
                {"frmSomaX", {"0.310"}}});
        if (QTest::currentTestFailed())
            return;
        test::modulos::resultadoGeral();
        const QStringList resultado = test::textosResultado();
        const QStringList dados = caixaDistCen();
        QCOMPARE(dados[6], QString("0.310"));

        ui::InputDialog* d = passoDaSoma();
        QVERIFY(d);
        QCOMPARE(d->label("lblPrevio")->text(), QString("0.310"));
        // F9 takes it and confirms: the same results.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        test::esvazia();
        test::modulos::resultadoGeral();
        QCOMPARE(test::textosResultado(), resultado);
        QCOMPARE(caixaDistCen(), dados);
        QVERIFY(env_->messages->shown.empty());

        QVERIFY(env_->salvaEAbre("soma.dec", "DistCen"));
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        d = passoDaSoma();
        QVERIFY(d);
        QCOMPARE(d->label("lblPrevio")->text(), QString("0.310"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        test::esvazia();
        test::modulos::resultadoGeral();
        QCOMPARE(test::textosResultado(), resultado);
        QCOMPARE(caixaDistCen(), dados);
    }
};

ZARV_WINDOW_TEST(DistCenSum, DistCenSumTest);

#include "tst_DistCenSum.moc"
