// The angle module's option 7 (the reference helix angle from one measured
// on a given diameter), walked from the toolbar through its real dialogs to
// the result; then back through the data box to the measured angle and
// every step answered by F9: the box offers the angle measured, and the
// result comes back as it was.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/ResultGeralTexts.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

class MeasuredHelixTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    void semMensagens(const char* onde)
    {
        for (const auto& m : env_->messages->shown)
            QFAIL((std::string(onde) + ": " + m.text).c_str());
    }

    // The dialog shown now answered by F9.
    void previo(const char* nome)
    {
        InputDialog* d = test::dialogo(nome);
        QVERIFY2(d && d->isVisible(), nome);
        test::ativa(nome);
        d->field(0)->setFocus();
        test::tecla(Qt::Key_F9);
        test::esvazia();
        semMensagens(nome);
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // z 20, mn 2, 30 degrees measured on dy 45: the reference angle
    // asin(tan 30 * 40 / 45) = 30°52'38".
    void answeredAgainByPrevioGivesTheSameResult()
    {
        app::tbrToolbarButtonClick(15);  // "Angulos"
        test::ativa("frmAngFuncao");
        test::clica(test::janela("frmAngFuncao")->option("optAngOpcoes", 7));
        test::clica(test::janela("frmAngFuncao")->button("cmdAngFuncao"));
        QCOMPARE(int(gOpcoes.gOpcaoAngulos), 7);
        env_->respondeSemMensagens({"frmZ", "20"});
        env_->respondeSemMensagens({"frmmodnorm", "2"});
        env_->respondeSemMensagens({"frmAngHelice", "30"});
        env_->respondeSemMensagens({"frmDiametro", "45"});
        QVERIFY2(test::janela("frmResultGeral") && test::janela("frmResultGeral")->isVisible(), "the result");
        test::ativa("frmResultGeral");
        const QStringList antes = test::textosResultado();
        QVERIFY2(antes.join('|').contains(QString::fromUtf8("30°52'38\"")), qPrintable(antes.join('|')));

        test::ativa("frmAng");
        test::clica(test::janela("frmAng")->button("cmdAngAltera", 3));
        InputDialog* d = test::dialogo("frmAngHelice");
        QVERIFY2(d && d->isVisible(), "the data box's helix step shows the helix box");
        test::ativa("frmAngHelice");
        QCOMPARE(d->previousText(), QString::fromUtf8("30°00'00\""));
        previo("frmAngHelice");
        previo("frmDiametro");
        QVERIFY2(test::janela("frmResultGeral") && test::janela("frmResultGeral")->isVisible(), "the result again");
        test::ativa("frmResultGeral");
        QCOMPARE(test::textosResultado(), antes);
    }
};

ZARV_WINDOW_TEST(MeasuredHelix, MeasuredHelixTest);

#include "tst_MeasuredHelix.moc"
