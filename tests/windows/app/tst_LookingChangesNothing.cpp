// Looking at a result changes nothing: every module of the toolbar (and each
// kind of gear train, the load capacity of a rack) walked to its result in a
// fresh program, its report printed, then every result tab of the selector
// clicked in turn and every window a result window opens on request looked
// at (the imaginary plane, the backlash factors, the involute patterns of
// each wheel, the load-capacity diagrams, the notable diameters, the other
// dedendum), back to the tab first shown: the report prints the same sheets
// again, and the windows show the texts of the first look, before as after
// the print.
#include <QAbstractButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

// A button of a window the user can click (shown and enabled).
QAbstractButton* clicavel(const char* janelaNome, const char* botao, int indice = -1)
{
    ui::Window* w = test::janela(janelaNome);
    if (!w || !w->isVisible())
        return nullptr;
    QAbstractButton* b = w->button(botao, indice);
    return b && b->isVisibleTo(w) && b->isEnabled() ? b : nullptr;
}

void clica(QAbstractButton* b)
{
    test::clica(b);
    test::esvazia();
}

QStringList janelasVistas() { return test::textosDasJanelasMostradas(); }

// A modal window opened by a click: its texts read while it is open, then
// closed by its button.
QStringList modal(QAbstractButton* abre, const char* nome, const char* fecha, int indice = -1)
{
    QStringList l{QString("not opened: ") + nome};
    test::respondeModal(
        nome, [abre] { clica(abre); },
        [&l, nome, fecha, indice](ui::Window* d) {
            l = test::textosVistos(nome);
            test::clica(d->button(fecha, indice));
        });
    return l;
}

// The windows the result windows in view open on request, each looked at and
// closed again (the texts each shows), and the other choice of a view option
// looked at and chosen back.
QStringList janelasPedidas()
{
    QStringList l;
    if (QAbstractButton* b = clicavel("frmResultGeo", "cmdImaginario"))
        l << "{cmdImaginario}" << modal(b, "frmImaginarios", "cmdDiamOk", 0);
    if (QAbstractButton* b = clicavel("frmResultTol", "cmdJogo")) {
        clica(b);
        l << "{cmdJogo}" << test::textosVistos("frmJogoFlancos");
        if (QAbstractButton* c = clicavel("frmJogoFlancos", "cmdCancelar"))
            clica(c);
    }
    // The reliefs of the involute patterns: looked at and cancelled (their
    // OK is an entry, the arrangement of the reliefs).
    for (const char* res : {"frmResultDes", "frmResTol"})
        if (QAbstractButton* b = clicavel(res, "cmdPadroes")) {
            clica(b);
            l << "{cmdPadroes}" << test::textosVistos("frmAlivios");
            if (QAbstractButton* c = clicavel("frmAlivios", "cmdAliviosCancela"))
                clica(c);
        }
    for (int i = 0; i < 4; ++i)
        if (QAbstractButton* b = clicavel("frmResultCS", "cmdDiagrama", i)) {
            clica(b);
            l << QString("{cmdDiagrama %1}").arg(i) << test::textosVistos("frmDiagrama");
            if (QAbstractButton* ok = clicavel("frmDiagrama", "cmdDiagramaOk"))
                clica(ok);
        }
    if (QAbstractButton* b = clicavel("frmResultPermuta", "cmdNotaveis")) {
        l << "{cmdNotaveis}" << modal(b, "frmPermutaDiam", "cmdDiamOk");
        // The tooth section, then the involute view again.
        if (QAbstractButton* v = clicavel("frmResultPermuta", "cmdInvolutoOk")) {
            clica(v);
            l << "{cmdInvolutoOk}" << janelasVistas();
            clica(v);
        }
    }
    if (ui::Window* g = test::janela("frmResultGeral"); g && g->isVisible())
        for (int i = 0; i < 2; ++i) {
            QRadioButton* o = g->option("optDeddendum", i);
            if (!o || !o->isVisibleTo(g) || !o->isEnabled() || o->isChecked())
                continue;
            QRadioButton* antes = g->option("optDeddendum", 1 - i);
            clica(o);
            l << QString("{optDeddendum %1}").arg(i) << test::textosVistos("frmResultGeral");
            clica(antes);
            break;
        }
    return l;
}

// A look at the whole result: the windows shown and what they open; then,
// where the result selector is shown, each of its tabs clicked in turn and
// the same looked at; the tab first chosen is chosen again at the end.
QStringList olhaTudo()
{
    return QStringList{janelasVistas()} << janelasPedidas()
                                        << test::porAba([] { return QStringList{janelasVistas()} << janelasPedidas(); });
}

// The second tab of the result selector a user can click, clicked (as a
// user who went on to it before printing): neither the tab a walk leaves
// chosen nor the one a look through the tabs ends on.
void clicaSegundaAba()
{
    ui::Window* s = test::janela("frmSelecaoRes");
    QVERIFY2(s && s->isVisible(), "the result selector is shown");
    QList<QRadioButton*> abas;
    for (QRadioButton* o : s->findChildren<QRadioButton*>())
        if (o->isVisibleTo(s) && o->isEnabled())
            abas << o;
    QVERIFY(abas.size() > 2 && !abas[1]->isChecked());
    clica(abas[1]);
    QVERIFY(abas[1]->isChecked());
}

} // namespace

class LookingChangesNothingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        test::aparenciaPadrao();
    }
    void cleanup() { env_.reset(); }

    void everyTabLookedAtPrintsAndShowsTheSame_data()
    {
        using namespace test::modulos;
        QTest::addColumn<test::modulos::Passeio>("modulo");
        // A difference known and being mended elsewhere: the sheet's, the
        // windows' (empty: none expected); for the windows, the one line
        // expected to differ as diferencas() writes it without its index
        // ("\"before\" became \"after\""): every other line is compared.
        QTest::addColumn<QString>("folhaMuda");
        QTest::addColumn<QString>("textosMudam");
        QTest::addColumn<QString>("linhaQueMuda");
        // The look started from the selector's second tab instead of the tab
        // the walk leaves chosen.
        QTest::addColumn<bool>("daSegundaAba");
        const QString nada;
        QTest::newRow("cgc") << &parCGC << nada << nada << nada << false;
        QTest::newRow("ccc") << &capacidade << nada << nada << nada << false;
        QTest::newRow("ccc from its second tab") << &capacidade << nada << nada << nada << true;
        QTest::newRow("ccc rack") << &capacidadeCremalheira << nada << nada << nada << false;
        QTest::newRow("tol") << &tolerancias << nada << nada << nada << false;
        QTest::newRow("Ajuste") << &ajuste << nada << nada << nada << false;
        QTest::newRow("Jogo") << &jogo << nada << nada << nada << false;
        QTest::newRow("Espes") << &espes << nada << nada << nada << false;
        QTest::newRow("DimW") << &dimW << nada << nada << nada << false;
        QTest::newRow("DimM") << &dimM << nada << nada << nada << false;
        QTest::newRow("DistCen") << &distCen << nada << nada << nada << false;
        QTest::newRow("Diametros") << &diametros << nada << nada << nada << false;
        QTest::newRow("Angulos") << &angulos << nada << nada << nada << false;
        QTest::newRow("DeslPerfil") << &deslPerfil << nada << nada << nada << false;
        QTest::newRow("DeslPerfil from a thickness") << &deslPerfilEspessura << nada << nada << nada << false;
        QTest::newRow("Recobrim") << &recobrim << nada << nada << nada << false;
        QTest::newRow("dce") << &dce << nada << nada << nada << false;
        QTest::newRow("agm pair") << &analise << nada << nada << nada << false;
        QTest::newRow("agm wheel") << &rodaHelicoidal << nada << nada << nada << false;
        QTest::newRow("jdr one stage") << &umEstagio << nada << nada << nada << false;
        QTest::newRow("jdr two stages") << &doisEstagios << nada << nada << nada << false;
        QTest::newRow("jdr ratio and centre distance") << &relacaoEDistancia << nada << nada << nada << false;
        QTest::newRow("jdr change gears") << &trocaDeEngrenagens << nada << nada << nada << false;
        QTest::newRow("jdr epicyclic") << &epicicloidal24 << nada << nada << nada << false;
        QTest::newRow("jdr variator") << &variador << nada << nada << nada << false;
        QTest::newRow("jdr rack and pinion") << &cremalheira << nada << nada << nada << false;
        QTest::newRow("Des") << &desenho << nada << nada << nada << false;
        QTest::newRow("Tempo") << &tempo << nada << nada << nada << false;
        QTest::newRow("Inv") << &involutometria << nada << nada << nada << false;
    }
    void everyTabLookedAtPrintsAndShowsTheSame()
    {
        QFETCH(test::modulos::Passeio, modulo);
        QFETCH(QString, folhaMuda);
        QFETCH(QString, textosMudam);
        QFETCH(QString, linhaQueMuda);
        QFETCH(bool, daSegundaAba);
        test::modulos::programaNovo();
        test::modulos::Ambiente a{*env_};
        modulo(a);
        if (QTest::currentTestFailed())
            return;
        test::esvazia();
        a.semMensagens("walk");
        if (daSegundaAba) {
            clicaSegundaAba();
            if (QTest::currentTestFailed())
                return;
        }

        const QStringList vistos = janelasVistas();
        QVERIFY(vistos.size() > 4);
        const std::vector<std::string> folhas = test::modulos::relatorio();
        QVERIFY(folhas.size() > 20);
        const QStringList olhados = olhaTudo();
        a.semMensagens("first look");
        const std::vector<std::string> deNovo = test::modulos::relatorio();
        const QStringList vistosDeNovo = janelasVistas();
        const QStringList olhadosDeNovo = olhaTudo();
        a.semMensagens("second look");

        const QString folha = test::diferencas(folhas, deNovo).join('\n');
        if (!folhaMuda.isEmpty())
            QEXPECT_FAIL("", qPrintable(folhaMuda), Continue);
        QVERIFY2(folha.isEmpty(), qPrintable("printed sheets, before and after the look:\n" + folha));
        // The shown texts: the line known to differ apart, nothing else may.
        QStringList conhecidas, outras;
        for (const QString& d : test::diferencas(vistos, vistosDeNovo) + test::diferencas(olhados, olhadosDeNovo))
            (!linhaQueMuda.isEmpty() && d.section(": ", 1) == linhaQueMuda ? conhecidas : outras) << d;
        QVERIFY2(outras.isEmpty(), qPrintable("shown texts, first look and second:\n" + outras.join('\n')));
        if (!textosMudam.isEmpty())
            QEXPECT_FAIL("", qPrintable(textosMudam), Continue);
        QVERIFY2(conhecidas.isEmpty(), qPrintable("shown texts, first look and second:\n" + conhecidas.join('\n')));
    }
};

ZARV_WINDOW_TEST(LookingChangesNothing, LookingChangesNothingTest);

#include "tst_LookingChangesNothing.moc"
