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
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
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
// that bar (windows.LoadCapResults). An entry no look meets any more fails
// the test (it would hide a finding come back).
const QStringList kAchadosDaRegra{"frmResultCap: the arrows do not reach the bar hscExtensao"};

QStringList semAchadosDaRegra(QStringList achados, QStringList& encontrados)
{
    for (const QString& a : kAchadosDaRegra)
        if (achados.removeAll(a) > 0 && !encontrados.contains(a))
            encontrados << a;
    return achados;
}

// The window a line of the lists below names: "window: reason",
// "window bar: reason".
QString janelaDaLinha(const QString& linha)
{
    return linha.section(':', 0, 0).section(' ', 0, 0);
}

// The lines of a list that name a window.
QStringList daJanela(const QStringList& linhas, const QString& janela)
{
    QStringList l;
    for (const QString& a : linhas)
        if (janelaDaLinha(a) == janela)
            l << a;
    return l;
}

// Fails the test, naming them, when entries of the findings a window's own
// rule makes right (those of `janela`, when one is given) are no longer met.
void confereAchadosDaRegra(const QStringList& encontrados, const QString& janela = {})
{
    QStringList semUso;
    for (const QString& a : janela.isEmpty() ? kAchadosDaRegra : daJanela(kAchadosDaRegra, janela))
        if (!encontrados.contains(a))
            semUso << a;
    QVERIFY2(semUso.isEmpty(),
             qPrintable("findings allowed by a window's own rule that no look meets any more: " + semUso.join("; ")));
}

// The registered windows the look of a fresh start leaves out, each with its
// reason. An entry that names no registered window fails the test.
const QStringList kForaDaVista{
    "frmSplash: the start-up picture, shown before the main window; its own tests look at it",
};

// Windows that close themselves at once over a fresh start's data, and the
// data each one needs to stay open for the look, with the reason: the ratio
// searches refuse a range of teeth that cannot give the ratio (none, at a
// fresh start); teeth 10 to 100 and u = 3 give it in one stage and in two.
struct Preparo {
    const char* janela;
    void (*prepara)();
};
void faixaDeDentes()
{
    gGeo.gNumDentes1 = 10;
    gGeo.gNumDentes2 = 100;
    gDadosJogo.gRelacaoJDR = 3;
}
constexpr Preparo kPreparos[] = {{"frmResJDR0", faixaDeDentes}, {"frmResJDR1", faixaDeDentes}};

// The named bars of a window a user may meet (not a grid's or a list's own
// scroll bars), "window bar", whether shown or not: each one must come out
// of the bar check as checked or as passed by with its reason.
QStringList barrasDe(Window* w)
{
    QStringList l;
    for (QAbstractSlider* b : w->findChildren<QAbstractSlider*>()) {
        bool daGrade = false;
        for (QWidget* p = b->parentWidget(); p && p != w; p = p->parentWidget())
            daGrade = daGrade || qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (!daGrade && !b->objectName().isEmpty())
            l << w->windowName() + " " + b->objectName();
    }
    return l;
}

// The names in a list of "name: reason" lines.
QStringList nomesDe(const QStringList& linhas)
{
    QStringList l;
    for (const QString& a : linhas)
        l << a.section(':', 0, 0);
    return l;
}

// What the look of one window met beside its findings: the dialogs and bars
// it holds, which the keyboard checks must each check or pass by.
struct Encontro {
    QStringList dialogos;
    QStringList barras;
    QStringList achadosDaRegra;
};

// Loads the window (not through a modal wait), shows and activates it, and
// looks at it. A window that is not built, not shown active within the window
// system's time or closes itself at once is a finding that names it.
QStringList olhaJanela(const QString& nome, test::Vistoria& recusas, test::Vistoria& barras, Encontro& encontro)
{
    WindowRegistry& reg = WindowRegistry::instance();
    Window* w = reg.get(nome);
    if (!w)
        return {nome + ": registered, but no window is built"};
    QWidget* quadro = w->frameWidget();
    quadro->show();
    w->show();
    reg.activate(nome);
    // A window of its own on the desktop (a modal one) has the keyboard once
    // the window manager has mapped and activated it: a user waits for it.
    const bool ativa = test::espera(
        [&] { return test::janelasAssentadas() && (!reg.find(nome) || reg.find(nome)->isActiveWindow()); },
        test::kEsperaJanelasMs);
    // The keyboard follows the activation: under load its focus-in event
    // may come a moment after (a window that never takes it is a finding below).
    if (ativa)
        test::espera([] { return QApplication::focusWidget() != nullptr; }, test::kEsperaJanelasMs);
    test::esvazia();
    if (!ativa)
        return {QString("%1: not shown active within %2 ms; the active window is %3; not settled: %4")
                    .arg(nome)
                    .arg(test::kEsperaJanelasMs)
                    .arg(test::nomeDe(QApplication::activeWindow()), test::janelasPorAssentar().join("; "))};
    w = reg.find(nome);
    if (!w || !w->isVisible())
        return {QString("%1: closes itself at once (%2); shown: %3")
                    .arg(nome, w ? "hidden" : "unloaded", test::janelasMostradas())};
    foto(w);
    encontro.barras << barrasDe(w);
    QStringList achados = test::verificaJanela(w) + test::tecladoAoAbrir(w);
    if (auto* d = dynamic_cast<InputDialog*>(w)) {
        encontro.dialogos << nome;
        achados << test::focoETab(d);
        if (reg.find(nome) == d && d->isVisible())
            achados << test::cliqueAposRecusa(d, recusas);
        else
            achados << nome + ": closed by the focus and Tab checks before the refused Tab";
    }
    achados << test::gradeUmaParadaTab(w)
            << semAchadosDaRegra(test::barraParadaTab(w, barras), encontro.achadosDaRegra);
    return achados;
}

// Every window shown at the moment, looked at (and saved when asked).
QStringList olhaAsVisiveis(const QString& sufixo, test::Vistoria& barras, QStringList& achadosDaRegra)
{
    QCoreApplication::processEvents();
    QStringList achados;
    for (const QString& nome : WindowRegistry::instance().loadedNames()) {
        Window* w = WindowRegistry::instance().find(nome);
        if (!w || !w->isVisible())
            continue;
        foto(w, sufixo);
        achados << test::verificaJanela(w) << test::gradeUmaParadaTab(w)
                << semAchadosDaRegra(test::barraParadaTab(w, barras), achadosDaRegra);
    }
    return achados;
}

// What the keyboard checks of a fresh start pass by, in the order of the
// registered names, each with its reason: a dialog whose last field has no
// range check or whose limits, worked out from nothing, take any number; the
// end of the inspection diameters, which takes the focus only after an
// accepted start; the bar of the exact module, with one position before a
// calculation; the finish's bar, moved with the mouse only; the quality bar
// of the load capacity's centre distance, disabled while there is no centre
// distance to take (none at a fresh start). Every other dialog and bar of
// the registered windows is checked to the end.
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
const QStringList kBarrasPassadas = {
    "frmAcabFlancos vsbAcabamento: out of the Tab order on purpose",
    "frmDistCent sldQualidade: disabled",
    "frmResultAGM brhRigor: the bar has one position only",
};

// Fails the test when a list differs from the one expected, naming the
// entries met and not expected and those expected and not met.
void confereLista(const QStringList& vistas, const QStringList& esperadas, const char* oque)
{
    QStringList d;
    for (const QString& v : vistas)
        if (!esperadas.contains(v))
            d << "met, not listed: " + v;
    for (const QString& e : esperadas)
        if (!vistas.contains(e))
            d << "listed, not met: " + e;
    if (d.isEmpty() && vistas != esperadas)
        d << "the same entries in another order or count: " + vistas.join("; ");
    QVERIFY2(d.isEmpty(), qPrintable(QString("%1:\n%2").arg(oque, d.join('\n'))));
}

// The names of `todos` that are neither in `verificados` nor among the names
// of `passados` ("name: reason"), and the names checked or passed by twice.
QStringList semDestino(const QStringList& todos, const QStringList& verificados, const QStringList& passados)
{
    QStringList faltam;
    const QStringList comDestino = verificados + nomesDe(passados);
    for (const QString& n : todos)
        if (comDestino.count(n) != 1)
            faltam << QString("%1 (%2 times checked or passed by)").arg(n).arg(comDestino.count(n));
    for (const QString& n : comDestino)
        if (!todos.contains(n))
            faltam << n + " (checked, but not met in a window)";
    return faltam;
}

} // namespace

class EveryWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The lists of this look name registered windows, each one looked at:
    // the windows left out, the windows prepared, and the windows of the
    // dialogs and bars passed by and of the findings a window's own rule
    // makes right (each window's row checks its own entries).
    void everyListedWindowIsLookedAt()
    {
        const QStringList nomes = WindowRegistry::instance().registeredNames();
        const QStringList foraDaVista = nomesDe(kForaDaVista);
        for (const QString& n : foraDaVista)
            QVERIFY2(nomes.contains(n), qPrintable(n + " is left out of the look but is not registered any more"));
        for (const Preparo& p : kPreparos)
            QVERIFY2(nomes.contains(QString::fromUtf8(p.janela)),
                     qPrintable(QString("%1 has its data prepared but is not registered any more").arg(p.janela)));
        for (const QString& a : kRecusasPassadas + kBarrasPassadas + kAchadosDaRegra) {
            const QString j = janelaDaLinha(a);
            QVERIFY2(nomes.contains(j) && !foraDaVista.contains(j),
                     qPrintable(QString("%1: its window is not among those looked at").arg(a)));
        }
    }

    // Every registered window as loaded from a fresh start, one row a window.
    void everyWindowAsLoaded_data()
    {
        QTest::addColumn<QString>("nome");
        const QStringList foraDaVista = nomesDe(kForaDaVista);
        for (const QString& nome : WindowRegistry::instance().registeredNames())
            if (!foraDaVista.contains(nome))
                QTest::newRow(qPrintable(nome)) << nome;
    }
    void everyWindowAsLoaded()
    {
        QFETCH(QString, nome);
        test::FonteDoPrograma fonte;
        QStringList achados;
        test::Vistoria recusas, barras;
        Encontro encontro;
        {
            test::RealWindows amb;
            MainWindow principal;  // child windows in its area, with their frames
            principal.show();
            // The main window active, as on a desktop: the keyboard goes
            // where the program puts it.
            QApplication::setActiveWindow(&principal);
            QVERIFY(principal.isActiveWindow());
            test::aparenciaPadrao();
            for (const Preparo& p : kPreparos)
                if (nome == QString::fromUtf8(p.janela))
                    p.prepara();
            SemEsperaModal semEspera;
            achados << olhaJanela(nome, recusas, barras, encontro);
        }
        qInfo("refused Tab then a press: %d dialogs checked; bars moved by the arrows: %d",
              int(recusas.verificadas.size()), int(barras.verificadas.size()));
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
        // The dialogs and bars the keyboard checks pass by, each for its
        // reason (the entries of this window); any other was passed by where
        // it should have been checked.
        confereLista(recusas.passadas, daJanela(kRecusasPassadas, nome), "dialogs the refused-Tab check passed by");
        confereLista(barras.passadas, daJanela(kBarrasPassadas, nome), "bars the arrow check passed by");
        // Every dialog and every bar of the window is checked to the end or
        // passed by for a reason listed above.
        const QStringList dialogosSemDestino = semDestino(encontro.dialogos, recusas.verificadas, recusas.passadas);
        QVERIFY2(dialogosSemDestino.isEmpty(),
                 qPrintable("dialogs the refused-Tab check neither checked nor passed by:\n" + dialogosSemDestino.join('\n')));
        const QStringList barrasSemDestino = semDestino(encontro.barras, barras.verificadas, barras.passadas);
        QVERIFY2(barrasSemDestino.isEmpty(),
                 qPrintable("bars the arrow check neither checked nor passed by:\n" + barrasSemDestino.join('\n')));
        confereAchadosDaRegra(encontro.achadosDaRegra, nome);
    }

    // The windows that fill only after a calculation: the load capacity's
    // result tabs and its S x T and life diagrams, the change gears found.
    void windowsAfterACalculation()
    {
        test::FonteDoPrograma fonte;
        QStringList achados;
        QStringList achadosDaRegra;
        test::Vistoria barras;
        {
            test::RealWindows amb;
            MainWindow principal;
            principal.show();
            QApplication::setActiveWindow(&principal);
            if (!test::esperaAtiva(&principal))  // the bars take the keyboard only then
                return;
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
                achados << olhaAsVisiveis("-" + QString::fromUtf8(a.opcao), barras, achadosDaRegra);
            }
            loadcap::sClicaAbaResultado(loadcap::AbaResultado::CS);
            for (int d = 0; d < 4; ++d) {  // S x T and life x T of both wheels
                Window* cs = WindowRegistry::instance().find("frmResultCS");
                QVERIFY(cs);
                cs->button("cmdDiagrama", d)->click();
                QVERIFY(WindowRegistry::instance().find("frmDiagrama"));
                achados << olhaAsVisiveis(QString("-diagrama%1").arg(d), barras, achadosDaRegra);
                WindowRegistry::instance().find("frmDiagrama")->button("cmdDiagramaOk")->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        {
            test::RealWindows amb;
            MainWindow principal;
            principal.show();
            QApplication::setActiveWindow(&principal);
            if (!test::esperaAtiva(&principal))  // the bars take the keyboard only then
                return;
            test::aparenciaPadrao();
            gModulo = "jdr";
            gDadosJogo.gTipoTrem = 3;
            test::primoForaDaLista();
            Window* r = WindowRegistry::instance().show("frmResultJDR");
            QVERIFY(r);
            test::clica(r->button("cmdResultJDROk"));
            QVERIFY(r->findChild<QTableWidget*>("fxgResDivJDR")->rowCount() > 0);
            achados << olhaAsVisiveis("-processado", barras, achadosDaRegra);
        }
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
        // Every bar of these windows moved by the arrows: the extension of
        // the load capacity's results, the cutter's entries and blades, the
        // change gears' three bars.
        confereLista(barras.passadas, {}, "bars the arrow check passed by");
        confereAchadosDaRegra(achadosDaRegra);
        confereLista(barras.verificadas,
                     {"frmResultCap hscExtensao", "frmFerramenta brhEntradas", "frmFerramenta brhLaminas",
                      "frmResultJDR brhNMaxResDiv", "frmResultJDR brhNMaxResDif", "frmResultJDR brhRigorDif"},
                     "bars moved by the arrows");
    }
};

ZARV_WINDOW_TEST(EveryWindow, EveryWindowTest);

#include "tst_EveryWindow.moc"
