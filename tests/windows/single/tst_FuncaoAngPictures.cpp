// The calculation-option window of the profile-shift module as a user meets
// it: a click on a picture of the transmission-type frame confirms the type
// chosen at once, whichever picture is clicked.
#include <QLabel>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

// Drives one walk from a table of rows: a type is selected by its radio button, a picture is
// clicked, and the outcome is read back from the stored ratio, the project datum, the data box
// label and the next dialog, frmZ. Each row starts in a new project environment, so nothing stored
// by one row can satisfy the next.
class FuncaoAngPicturesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealProjectWindows>(); }
    void cleanup() { env_.reset(); }

    void aPictureConfirmsTheTypeChosen_data()
    {
        QTest::addColumn<QString>("figura");
        QTest::addColumn<int>("tipo");
        // The column type has to match the one in QFETCH exactly, hence the float literals in the
        // rows.
        QTest::addColumn<float>("relacao");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("Image3, speed-increasing chosen") << "Image3" << 1 << 0.5f << "Para mais veloz";
        QTest::newRow("Image4, speed-reducing chosen") << "Image4" << 0 << 2.0f << "Para mais lento";
        // Same picture as the row before with the other type: the ratio must turn from 2.0 to 0.5,
        // which shows that the picture clicked does not decide the type.
        QTest::newRow("Image4, speed-increasing chosen") << "Image4" << 1 << 0.5f << "Para mais veloz";
    }

    void aPictureConfirmsTheTypeChosen()
    {
        QFETCH(QString, figura);
        QFETCH(int, tipo);
        QFETCH(float, relacao);
        QFETCH(QString, rotulo);
        gModulo = "DeslPerfil";
        WindowRegistry::instance().get("frmDesloc");
        workflow::sNavegaDesloc(1);
        test::ativa("frmFuncaoAng");
        Window* w = test::janela("frmFuncaoAng");
        QVERIFY(w);
        QRadioButton* opcao = w->option("optDeslocTipo", tipo);
        // A radio button takes clicks only on its indicator and text, so the centre of a wide one
        // could miss.
        test::clica(opcao, QPoint(6, opcao->height() / 2));  // on its circle
        QVERIFY(opcao->isChecked());
        test::clica(w->label(qPrintable(figura)));
        // Deferred deletions are delivered here, otherwise the lookup below could still find a
        // window that is only waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!test::janela("frmFuncaoAng"), "the OK's router closed the window");
        QCOMPARE(gGeo.gRelacao, relacao);
        QCOMPARE(gDadosProjeto[178], std::to_string(tipo));
        QCOMPARE(test::textoVisto(test::janela("frmDesloc")->label("lblCxDados", 1)), rotulo);
        QVERIFY(test::janela("frmZ"));
    }
};

ZARV_WINDOW_TEST(FuncaoAngPictures, FuncaoAngPicturesTest);

#include "tst_FuncaoAngPictures.moc"
