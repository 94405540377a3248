// Every window the program registers, at its shipped size with the default
// appearance and the program's font, looked at by test::verificaJanela:
// inside the client area, no text wider than its control, no controls over
// one another unless stacked on purpose, no access key twice; every window
// opens with the keyboard on a control of its own (its frame for a window
// of labels); every input dialog opens with the focus on a field (never on
// "Prévio"), Tab from its last field reaches "&OK", after "&Assistente"
// Enter never runs it again, and after a refused Tab the first press on
// "&OK" reaches it; every grid is one Tab stop and every bar the user moves
// a Tab stop moved by the arrows. The dialogs and bars those keyboard checks
// pass by are the ones listed below with their reasons, and at least the
// listed number of each is checked to the end. First as loaded from a fresh
// start, then as the walks leave the windows that only fill after a
// calculation (the load capacity's results and diagrams, the change gears
// found).
//
// With ZARV_SCREENSHOT_DIR set, every window looked at is saved there as
// "<name>.png".
#include <QDir>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>

#include "core/loadcap/SelecaoResultados.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowCheck.h"
#include "windows/WindowTestRegistry.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"
#include "windows/machining/ChangeGearSetups.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

void foto(Window* w, const QString& sufixo = {})
{
    const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR");
    if (pasta.isEmpty() || !w)
        return;
    QDir().mkpath(pasta);
    QCoreApplication::processEvents();
    w->grab().save(pasta + "/" + w->windowName() + sufixo + ".png");
}

// While the walk runs, a modal window that another window's loading shows
// is hidden at once, so its wait ends and the walk goes on.
struct SemEsperaModal {
    QTimer t;
    SemEsperaModal()
    {
        QObject::connect(&t, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal())
                    w->hide();
        });
        t.start(50);
    }
};

// Findings that a window's own rule makes right, each with its reason. The
// capacity window takes Left and Right before its controls (the neighbouring
// result windows), also while its EAG bar has the keyboard; Up and Down move
// that bar (windows.LoadCapResults).
const QStringList kAchadosDaRegra{"frmResultCap: the arrows do not reach the bar hscExtensao"};

QStringList semAchadosDaRegra(QStringList achados)
{
    for (const QString& a : kAchadosDaRegra)
        achados.removeAll(a);
    return achados;
}

// Loads the window (not through a modal wait), shows and activates it, and
// looks at it.
QStringList olhaJanela(const QString& nome, test::Vistoria& recusas, test::Vistoria& barras)
{
    WindowRegistry& reg = WindowRegistry::instance();
    Window* w = reg.get(nome);
    if (!w)
        return {};
    QWidget* quadro = w->frameWidget();
    quadro->show();
    w->show();
    reg.activate(nome);
    // A window of its own on the desktop (a modal one) has the keyboard once
    // the window manager has mapped and activated it: a user waits for it.
    (void)QTest::qWaitFor([&] { return test::janelasAssentadas() && (!reg.find(nome) || reg.find(nome)->isActiveWindow()); },
                    5000);
    test::esvazia();
    w = reg.find(nome);
    if (!w || !w->isVisible())
        return {};  // a window that closes itself at once (nothing to show)
    foto(w);
    QStringList achados = test::verificaJanela(w) + test::tecladoAoAbrir(w);
    if (auto* d = dynamic_cast<InputDialog*>(w)) {
        achados << test::focoETab(d);
        if (reg.find(nome) == d && d->isVisible())
            achados << test::cliqueAposRecusa(d, recusas);
    }
    achados << test::gradeUmaParadaTab(w) << semAchadosDaRegra(test::barraParadaTab(w, barras));
    return achados;
}

// Every window shown at the moment, looked at (and saved when asked).
QStringList olhaAsVisiveis(const QString& sufixo, test::Vistoria& barras)
{
    QCoreApplication::processEvents();
    QStringList achados;
    for (const QString& nome : WindowRegistry::instance().loadedNames()) {
        Window* w = WindowRegistry::instance().find(nome);
        if (!w || !w->isVisible())
            continue;
        foto(w, sufixo);
        achados << test::verificaJanela(w) << test::gradeUmaParadaTab(w)
                << semAchadosDaRegra(test::barraParadaTab(w, barras));
    }
    return achados;
}

// What the keyboard checks of a fresh start pass by, in the order of the
// registered names, each with its reason: a dialog whose last field has no
// range check or whose limits, worked out from nothing, take any number; the
// end of the inspection diameters, which takes the focus only after an
// accepted start; the bar of the exact module, with one position before a
// calculation. At least this many dialogs and bars are checked to the end.
const QStringList kRecusasPassadas = {
    "frmDeslocPerf: 999999999 taken by Tab",
    "frmDiamContr: the last field does not take the focus",
    "frmDiamHel: 999999999 taken by Tab",
    "frmDistCent: no last field with a range check",
    "frmNumDentes: no last field with a range check",
    "frmPropriedade: no last field with a range check",
    "frmQualidade: no last field with a range check",
    "frmccc2: 999999999 taken by Tab",
    "frmccc3: no last field with a range check",
    "frmmodnorm: no last field with a range check",
};
const QStringList kBarrasPassadas = {"frmResultAGM brhRigor: the bar has one position only"};
constexpr int kRecusasVerificadas = 71;
constexpr int kBarrasVerificadas = 30;

} // namespace

class EveryWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every registered window as loaded from a fresh start.
    void everyWindowAsLoaded()
    {
        test::FonteDoPrograma fonte;
        QStringList achados;
        test::Vistoria recusas, barras;
        int vistas = 0;
        const QStringList nomes = WindowRegistry::instance().registeredNames();
        QVERIFY(nomes.size() > 150);
        for (const QString& nome : nomes) {
            if (nome == "MDIForm1" || nome == "frmSplash")
                continue;  // the shell: its own tests look at it
            test::RealWindows amb;
            MainWindow principal;  // child windows in its area, with their frames
            principal.show();
            // The main window active, as on a desktop: the keyboard goes
            // where the program puts it.
            QApplication::setActiveWindow(&principal);
            QVERIFY(principal.isActiveWindow());
            test::aparenciaPadrao();
            SemEsperaModal semEspera;
            achados << olhaJanela(nome, recusas, barras);
            ++vistas;
        }
        qInfo("%d windows looked at", vistas);
        qInfo("refused Tab then a press: %d dialogs checked; bars moved by the arrows: %d",
              int(recusas.verificadas.size()), int(barras.verificadas.size()));
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
        // The dialogs and bars the keyboard checks pass by, each for its
        // reason; any other was passed by where it should have been checked.
        QCOMPARE(recusas.passadas, kRecusasPassadas);
        QCOMPARE(barras.passadas, kBarrasPassadas);
        QVERIFY2(recusas.verificadas.size() >= kRecusasVerificadas, qPrintable(recusas.verificadas.join(", ")));
        QVERIFY2(barras.verificadas.size() >= kBarrasVerificadas, qPrintable(barras.verificadas.join(", ")));
    }

    // The windows that fill only after a calculation: the load capacity's
    // result tabs and its S x T and life diagrams, the change gears found.
    void windowsAfterACalculation()
    {
        test::FonteDoPrograma fonte;
        QStringList achados;
        test::Vistoria barras;
        {
            test::RealWindows amb;
            MainWindow principal;
            principal.show();
            QApplication::setActiveWindow(&principal);
            QVERIFY(QTest::qWaitForWindowActive(&principal, 1000));  // the bars take the keyboard only then
            test::aparenciaPadrao();
            test::ccc::iniciaModulo();
            test::ccc::ateEtapa(27);
            QVERIFY(!QTest::currentTestFailed());
            test::ccc::calcula();
            QVERIFY(WindowRegistry::instance().find("frmSelecaoRes"));
            for (const loadcap::AbaInfo& a : loadcap::kAbasResultado) {
                if (a.aba == loadcap::AbaResultado::Desenho)
                    continue;  // the tooth drawing: its own tests look at it
                loadcap::sClicaAbaResultado(a.aba);
                achados << olhaAsVisiveis("-" + QString::fromUtf8(a.opcao), barras);
            }
            loadcap::sClicaAbaResultado(loadcap::AbaResultado::CS);
            for (int d = 0; d < 4; ++d) {  // S x T and life x T of both wheels
                Window* cs = WindowRegistry::instance().find("frmResultCS");
                QVERIFY(cs);
                cs->button("cmdDiagrama", d)->click();
                QVERIFY(WindowRegistry::instance().find("frmDiagrama"));
                achados << olhaAsVisiveis(QString("-diagrama%1").arg(d), barras);
                WindowRegistry::instance().find("frmDiagrama")->button("cmdDiagramaOk")->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        {
            test::RealWindows amb;
            MainWindow principal;
            principal.show();
            QApplication::setActiveWindow(&principal);
            QVERIFY(QTest::qWaitForWindowActive(&principal, 1000));  // the bars take the keyboard only then
            test::aparenciaPadrao();
            gModulo = "jdr";
            gDadosJogo.gTipoTrem = 3;
            test::primoForaDaLista();
            Window* r = WindowRegistry::instance().show("frmResultJDR");
            QVERIFY(r);
            test::clica(r->button("cmdResultJDROk"));
            QVERIFY(r->findChild<QTableWidget*>("fxgResDivJDR")->rowCount() > 0);
            achados << olhaAsVisiveis("-processado", barras);
        }
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
        // Every bar of these windows moved by the arrows: the extension of
        // the load capacity's results, the cutter's entries and blades, the
        // change gears' three bars.
        QCOMPARE(barras.passadas, QStringList());
        QCOMPARE(barras.verificadas, (QStringList{"frmResultCap hscExtensao", "frmFerramenta brhEntradas",
                                                  "frmFerramenta brhLaminas", "frmResultJDR brhNMaxResDiv",
                                                  "frmResultJDR brhNMaxResDif", "frmResultJDR brhRigorDif"}));
    }
};

ZARV_WINDOW_TEST(EveryWindow, EveryWindowTest);

#include "tst_EveryWindow.moc"
