// The involute pattern of the tolerance module as a user sets it: a relief
// arrangement, a pattern and a new relief Ca typed into its dialog and taken
// with Enter, then Save and Open in a fresh program: the pattern and the
// relief come back, in the window and on the printed sheet.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/framework/Window.h"

using namespace zarv;

namespace {

// A click on a control (enabled), then the closed windows deleted.
void clica(QWidget* w)
{
    QVERIFY2(w && w->isEnabled(), "the control can be clicked");
    test::clica(w);
    test::esvazia();
}

// "Padrões de limites para o perfil evolvente" of the deviation window, the
// arrangement (a reduced window: 1 normal, 2 tip relief, 3 tip and root)
// confirmed: the pattern window is open and active.
void abrePadroes(int arranjo)
{
    test::ativa("frmResTol");
    clica(test::janela("frmResTol")->button("cmdPadroes"));
    QVERIFY(test::janela("frmAlivios"));
    test::ativa("frmAlivios");
    if (arranjo >= 0)
        clica(test::janela("frmAlivios")->option("optAlivio", arranjo));
    clica(test::janela("frmAlivios")->button("cmdAliviosOk"));
    QVERIFY(test::janela("frmPadraoEv"));
    test::ativa("frmPadraoEv");
}

// What the pattern window shows: the chosen pattern and every label of its chart.
QStringList padraoVisto()
{
    ui::Window* w = test::janela("frmPadraoEv");
    QStringList l;
    for (int k = 0; k < 7; ++k)
        if (w->option("optPadrao", k)->isChecked())
            l << QString("padrão %1").arg(k);
    for (QLabel* r : w->findChildren<QLabel*>())
        if (r->isVisible() && !r->text().isEmpty())
            l << r->objectName() + "=" + r->text();
    return l;
}

// The module's report as the print command prints it, line by line.
QStringList relatorioImpresso()
{
    QStringList l;
    for (const auto& linha : test::modulos::relatorio())
        l << QString::fromStdString(linha);
    return l;
}

} // namespace

class PatternReopensTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = test::modulos::ambienteNovo();
    }
    void cleanup() { env_.reset(); }

    void patternAndReliefComeBackAsSaved()
    {
        test::modulos::Ambiente a{*env_};
        test::modulos::tolerancias(a);
        if (QTest::currentTestFailed())
            return;

        // Tip relief: patterns 1 and 4. Pattern 4 first.
        abrePadroes(2);
        if (QTest::currentTestFailed())
            return;
        ui::Window* p = test::janela("frmPadraoEv");
        clica(p->option("optPadrao", 4));
        QVERIFY(p->option("optPadrao", 4)->isChecked());

        // "Alterar Ca": 25 typed where the keyboard is, Enter takes it.
        clica(p->button("cmdCa"));
        QVERIFY(test::janela("frmCa"));
        test::ativa("frmCa");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(test::janela("frmCa")->textBox("txtCa")));
        QTest::keyClicks(QApplication::focusWidget(), "25");
        test::tecla(Qt::Key_Return);
        test::esvazia();
        QVERIFY2(!test::janela("frmCa"), "Enter with a typed value confirms the relief");
        QCOMPARE(gDadosTol.gCa, 25.0f);
        test::ativa("frmPadraoEv");
        // Pattern 4 (a crowned band) takes half the relief: its tip corner
        // stands the entered 25 um right of the zero line, its bend at the
        // start of the tip zone 12.5 / 3 um. Six marks.
        QCOMPARE(p->label("lblAbsc", 1)->text(), QString("0.004"));
        QCOMPARE(p->label("lblAbsc", 4)->text(), QString("0.025"));
        QVERIFY(!p->label("lblAbsc", 5)->isHidden());

        // Then pattern 1 (tip relief), kept with OK: its tip corner takes the
        // whole relief, 25 um; four marks (0, Ff 11 um, 25 um, the corner of
        // the tip zone), the other two hidden.
        clica(p->option("optPadrao", 1));
        QCOMPARE(p->label("lblAbsc", 1)->text(), QString("0.011"));
        QCOMPARE(p->label("lblAbsc", 2)->text(), QString("0.025"));
        QVERIFY(p->label("lblAbsc", 4)->isHidden());
        const QStringList janelaAntes = padraoVisto();
        clica(p->button("cmdPadraoOk"));
        QVERIFY(!test::janela("frmPadraoEv"));

        const auto relatorioAntes = relatorioImpresso();
        QVERIFY(!relatorioAntes.filter(QString::fromUtf8("Padrão de evolvente nº 1")).isEmpty());
        QVERIFY(env_->messages->shown.empty());

        QVERIFY(env_->salvaEAbre("padrao.tol", "tol"));
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QVERIFY(test::janela("frmResTol"));
        const QString folhas = test::diferencas(relatorioAntes, relatorioImpresso()).join('\n');
        QVERIFY2(folhas.isEmpty(), qPrintable("the printed sheets, before Save and after Open:\n" + folhas));

        abrePadroes(-1);  // the arrangement as stored
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(padraoVisto(), janelaAntes);
        QCOMPARE(gDadosTol.gCa, 25.0f);
    }
    // The vertical scale moved with the mouse and the keyboard is kept when
    // the slider loses the focus: the window coming back active after the
    // relief dialog shows the scale the user left, not the default.
    void verticalScaleKeptWhenTheWindowComesBack()
    {
        test::modulos::Ambiente a{*env_};
        test::modulos::tolerancias(a);
        if (QTest::currentTestFailed())
            return;
        abrePadroes(3);  // tip and root relief: pattern 2, "Alterar Ca" enabled
        if (QTest::currentTestFailed())
            return;
        ui::Window* p = test::janela("frmPadraoEv");
        auto* barra = p->ctl<QSlider>("brhY");
        QCOMPARE(barra->value(), 7);  // mn 2, quality 7
        // A click at the left end of the groove: one step down, and the keyboard.
        test::clica(barra, QPoint(3, barra->height() / 2));
        test::esvazia();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(barra));
        test::tecla(Qt::Key_Left);
        test::esvazia();
        QCOMPARE(barra->value(), 5);
        QVERIFY(env_->messages->shown.empty());

        clica(p->button("cmdCa"));
        QVERIFY(test::janela("frmCa"));
        QCOMPARE(gDadosProjeto[295], std::string("5"));
        test::ativa("frmCa");
        clica(test::janela("frmCa")->button("cmdCaCancelar"));
        QVERIFY(!test::janela("frmCa"));
        test::ativa("frmPadraoEv");
        QCOMPARE(barra->value(), 5);
        QCOMPARE(gDadosTol.gEscalaPadraoY, 1.0f);
    }
};

ZARV_WINDOW_TEST(PatternReopens, PatternReopensTest);

#include "tst_PatternReopens.moc"
