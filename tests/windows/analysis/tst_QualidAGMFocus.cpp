// The quality dialog of the analysis remembers the grade button the focus
// left last: "&OK" confirms that grade, not the one suggested on opening.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/ClippedTexts.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/FitText.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

class QualidAGMFocusTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        test::spurPair();
        gModulo = "agm";
        gOpcoes.gOpcaoAGM = 1;
        gGeo.gDistCentros = 60;
        gGeo.gWkAGM = 3;
    }

private slots:
    // The grade left last, by the keyboard or by a click on "&OK", is the one confirmed.
    void okConfirmsTheGradeLeftLast_data()
    {
        QTest::addColumn<int>("focado");  // index of the grade button that had the focus
        QTest::addRow("grade 3") << 0;
        QTest::addRow("grade 8") << 5;
        QTest::addRow("grade 12") << 9;
    }
    void okConfirmsTheGradeLeftLast()
    {
        QFETCH(int, focado);
        Window* q = test::showActive("frmQualidAGM");
        QVERIFY(q);
        q->button("cmdQualidade", focado)->setFocus();
        QCOMPARE(QApplication::focusWidget(), q->button("cmdQualidade", focado));
        test::clica(q->button("cmdQualidadeOk"));
        QCOMPARE(int(gDadosTol.gQualidade), focado + 3);
        QCOMPARE(gDadosProjeto[145], std::to_string(focado + 3));
        QCOMPARE(harness->routerCalls, QStringList{"sNavegaAGM 11"});
    }

    // A text too long for its label takes a smaller program font, by whole
    // pixels, with no font of a size below zero asked for on the way.
    void longTextShrinksTheProgramFontWithoutAWarning()
    {
        test::FonteDoPrograma fonte;
        QLabel l;
        l.resize(120, 16);
        l.setText(QString::fromUtf8("Engrenagens de máquinas-ferramenta, de turbinas e de redutores"));
        static QStringList avisos;
        avisos.clear();
        const QtMessageHandler antigo = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            avisos << m;
        });
        fitTextToLabel(&l);
        std::vector<QLabel*> rotulos{&l};
        l.setFont(programFont());
        fitFontsToWidth(rotulos, 6.0);
        qInstallMessageHandler(antigo);
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join("; ")));
        QVERIFY(QFontInfo(l.font()).pixelSize() < 11);
    }
};

ZARV_WINDOW_TEST(QualidAGMFocus, QualidAGMFocusTest);

#include "tst_QualidAGMFocus.moc"
