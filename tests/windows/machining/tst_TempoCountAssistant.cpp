// The count dialog of the machining time (pieces machined at once, passes)
// as a user meets it: "&Assistente" stands right above "&OK" with "&Limpar"
// above it, and a click on it enters the usual count of the machining
// configured, within the limits shown; "&OK" then takes it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/machining/TempoWalk.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {


} // namespace

// Takes each row of a data table from the machining-time toolbar button through the function
// window and the earlier dialogs to frmKdentes, then checks that dialog's limits, its button
// column, the suggested count and the window that follows. The data function supplies the route
// and the expected texts, and the test function replays them. QtTest runs init and cleanup around
// each row, so a row starts with its own env_. The dialogs must be answered in the order listed,
// because each one is expected to be active when its turn comes.
class TempoCountAssistantTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    // Emptied here because the assignment in init builds the new environment before it destroys
    // the old one, so two would otherwise exist at once.
    void cleanup() { env_.reset(); }

    void assistantEntersTheCount_data()
    {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QStringList>("antes");  // "window:value,value" up to the count dialog
        QTest::addColumn<QString>("superior");
        QTest::addColumn<QString>("sugestao");
        QTest::addColumn<QString>("depois");  // the window OK goes on to
        QTest::newRow("passes, shaving, transversal table")
            << 2 << "optDirecao" << 2 << QStringList{"frmLargCont:20", "frmAngHelice:15", "frmAngHelice:25"} << "3"
            << "1" << "frmAvancoS";
        QTest::newRow("passes, shaving, diagonal table")
            << 2 << "optDirecao" << 0
            << QStringList{"frmZ:40,61", "frmLargura:20,25", "frmAngHelice:15", "frmAngHelice:25", "frmDiamCab:130"}
            << "20" << "6" << "frmAngChanfro";
        // An empty group means that no second option is clicked. The comma separates values, so
        // "frmAvancoD:3,1" gives 3 and 1, not the decimal 3.1.
        QTest::newRow("pieces, hobbing")
            << 0 << "" << 0
            << QStringList{"frmZ:40", "frmmodnorm:3", "frmZ0:2", "frmDiamCab:80", "frmLargCont:30", "frmAvancoD:3,1",
                           "frmAvancoD:70,90"}
            << "500" << "1" << "frmVida";
    }
    void assistantEntersTheCount()
    {
        QFETCH(int, operacao);
        QFETCH(QString, grupo);
        QFETCH(int, opcao);
        QFETCH(QStringList, antes);
        QFETCH(QString, superior);
        QFETCH(QString, sugestao);
        QFETCH(QString, depois);
        app::tbrToolbarButtonClick(35);
        test::ativa("frmTempoFuncao");
        Window* f = test::janela("frmTempoFuncao");
        f->option("optTFuncao", operacao)->click();
        if (!grupo.isEmpty())
            f->option(grupo.toUtf8().constData(), opcao)->click();
        test::clica(f->button("cmdTFuncao"));
        // Carries out pending deleteLater calls now, since the test does not return to an event
        // loop between steps.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString& a : antes) {
            const QStringList partes = a.split(':');
            const std::string nome = partes[0].toStdString();
            std::vector<std::string> valores;
            for (const QString& v : partes[1].split(','))
                valores.push_back(v.toStdString());
            test::tempo::Passo p{nome.c_str(), {}};
            // Pointers are taken only once valores is full, as a push_back that reallocates could
            // invalidate them. The loop goes by reference because a copy's c_str() would dangle.
            for (const std::string& v : valores)
                p.valores.push_back(v.c_str());
            test::tempo::confirma(p);
            // A failed check inside a helper returns from the helper only, so the walk has to stop
            // here.
            if (QTest::currentTestFailed())
                return;
        }
        test::ativa("frmKdentes");
        InputDialog* d = test::dialogo("frmKdentes");
        QVERIFY(d);
        QCOMPARE(d->limitText(0), QString("1"));
        QCOMPARE(d->limitText(1), superior);
        QCOMPARE(d->label("lblTexto")->text(), QString("n"));
        // The button column: "&OK", "&Assistente" 472 twips above, "&Limpar" 944.
        QPushButton* assistente = d->suggestionButton();
        QVERIFY(assistente->isVisible());
        QCOMPARE(assistente->text(), QString("&Assistente"));
        QCOMPARE(assistente->x(), d->okButton()->x());
        // Compared in twips to within one pixel, since widget positions are whole pixels. At 15
        // twips a pixel, 472 is 31.47 pixels; 31 pixels give 465, which is 7 off and passes.
        QVERIFY(std::abs((d->okButton()->y() - assistente->y()) * kTwipsPerPixel - 472) < kTwipsPerPixel);
        QVERIFY(std::abs((d->okButton()->y() - d->clearButton()->y()) * kTwipsPerPixel - 944) < kTwipsPerPixel);

        test::clica(assistente);
        QCOMPARE(d->fieldText(0), sugestao);
        // The focus widget is null unless a window of the application is active, so this relies on
        // the earlier activation.
        QCOMPARE(QApplication::focusWidget(), d->okButton());
        QVERIFY(env_->messages->shown.empty());
        test::clica(d->okButton());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmKdentes"));
        QVERIFY2(test::janela(depois.toUtf8().constData()), depois.toUtf8().constData());
    }
};

ZARV_WINDOW_TEST(TempoCountAssistant, TempoCountAssistantTest);

#include "tst_TempoCountAssistant.moc"
