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
using test::janela;
using test::diferencas;
using test::textosVistos;
using test::modulos::Ambiente;
using test::modulos::Passeio;

namespace {

// A button of a window the user can click (shown and enabled).
QAbstractButton* clicavel(const char* janelaNome, const char* botao, int indice = -1)
{
    ui::Window* w = janela(janelaNome);
    if (!w || !w->isVisible())
        return nullptr;
    QAbstractButton* b = w->button(botao, indice);
    return b && b->isVisibleTo(w) && b->isEnabled() ? b : nullptr;
}

void clica(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
    test::esvaziaEventos();
}

QStringList janelasVistas() { return test::textosDasJanelasMostradas(); }

// A modal window opened by a click: its texts read while it is open, then
// closed by its button.
QStringList modal(QAbstractButton* abre, const char* nome, const char* fecha, int indice = -1)
{
    QStringList l{QString("not opened: ") + nome};
    QTimer::singleShot(0, [&l, nome, fecha, indice] {
        if (ui::Window* d = janela(nome)) {
            l = textosVistos(nome);
            QTest::mouseClick(d->button(fecha, indice), Qt::LeftButton);
        }
    });
    clica(abre);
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
        l << "{cmdJogo}" << textosVistos("frmJogoFlancos");
        if (QAbstractButton* c = clicavel("frmJogoFlancos", "cmdCancelar"))
            clica(c);
    }
    // The reliefs of the involute patterns: looked at and cancelled (their
    // OK is an entry, the arrangement of the reliefs).
    for (const char* res : {"frmResultDes", "frmResTol"})
        if (QAbstractButton* b = clicavel(res, "cmdPadroes")) {
            clica(b);
            l << "{cmdPadroes}" << textosVistos("frmAlivios");
            if (QAbstractButton* c = clicavel("frmAlivios", "cmdAliviosCancela"))
                clica(c);
        }
    for (int i = 0; i < 4; ++i)
        if (QAbstractButton* b = clicavel("frmResultCS", "cmdDiagrama", i)) {
            clica(b);
            l << QString("{cmdDiagrama %1}").arg(i) << textosVistos("frmDiagrama");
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
    if (ui::Window* g = janela("frmResultGeral"); g && g->isVisible())
        for (int i = 0; i < 2; ++i) {
            QRadioButton* o = g->option("optDeddendum", i);
            if (!o || !o->isVisibleTo(g) || !o->isEnabled() || o->isChecked())
                continue;
            QRadioButton* antes = g->option("optDeddendum", 1 - i);
            clica(o);
            l << QString("{optDeddendum %1}").arg(i) << textosVistos("frmResultGeral");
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
        QTest::addColumn<Passeio>("modulo");
        // A difference known and being mended elsewhere: the sheet's, the
        // windows' (empty: none expected).
        QTest::addColumn<QString>("folhaMuda");
        QTest::addColumn<QString>("textosMudam");
        const QString nada;
        QTest::newRow("cgc") << &parCGC << nada << nada;
        QTest::newRow("ccc") << &capacidade << nada << nada;
        QTest::newRow("ccc rack") << &capacidadeCremalheira << nada << nada;
        QTest::newRow("tol") << &tolerancias << nada << nada;
        QTest::newRow("Ajuste") << &ajuste << nada << nada;
        QTest::newRow("Jogo") << &jogo << nada << nada;
        QTest::newRow("Espes") << &espes << nada << nada;
        QTest::newRow("DimW") << &dimW << nada << nada;
        QTest::newRow("DimM") << &dimM << nada << nada;
        QTest::newRow("DistCen") << &distCen << nada << nada;
        QTest::newRow("Diametros") << &diametros << nada << nada;
        QTest::newRow("Angulos") << &angulos << nada << nada;
        QTest::newRow("DeslPerfil") << &deslPerfil << nada << nada;
        QTest::newRow("DeslPerfil from a thickness") << &deslPerfilEspessura << nada << nada;
        QTest::newRow("Recobrim") << &recobrim << nada << nada;
        QTest::newRow("dce") << &dce << nada << nada;
        QTest::newRow("agm pair") << &analise << nada << nada;
        QTest::newRow("agm wheel") << &rodaHelicoidal << nada << nada;
        QTest::newRow("jdr one stage") << &umEstagio << nada << nada;
        QTest::newRow("jdr two stages") << &doisEstagios << nada << nada;
        QTest::newRow("jdr ratio and centre distance") << &relacaoEDistancia << nada << nada;
        QTest::newRow("jdr change gears") << &trocaDeEngrenagens << nada << nada;
        QTest::newRow("jdr epicyclic") << &epicicloidal24 << nada << nada;
        QTest::newRow("jdr variator") << &variador << nada << nada;
        QTest::newRow("jdr rack and pinion") << &cremalheira << nada << nada;
        QTest::newRow("Des") << &desenho << nada << nada;
        QTest::newRow("Tempo") << &tempo << nada << nada;
        QTest::newRow("Inv") << &involutometria << nada
                             << "the tooth sheet's print marks the tooth section as the figure drawn last while the "
                                "window shows the involutometry, so the figure switch's next click draws the "
                                "involutometry again and the look ends on the tooth section";
    }
    void everyTabLookedAtPrintsAndShowsTheSame()
    {
        QFETCH(Passeio, modulo);
        QFETCH(QString, folhaMuda);
        QFETCH(QString, textosMudam);
        test::modulos::programaNovo();
        Ambiente a{*env_};
        modulo(a);
        if (QTest::currentTestFailed())
            return;
        test::esvaziaEventos();
        a.semMensagens("walk");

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

        const QString folha = diferencas(folhas, deNovo);
        if (!folhaMuda.isEmpty())
            QEXPECT_FAIL("", qPrintable(folhaMuda), Continue);
        QVERIFY2(folha.isEmpty(), qPrintable("printed sheets, before and after the look:\n" + folha));
        const QString textos = (diferencas(vistos, vistosDeNovo) + "\n" + diferencas(olhados, olhadosDeNovo)).trimmed();
        if (!textosMudam.isEmpty())
            QEXPECT_FAIL("", qPrintable(textosMudam), Continue);
        QVERIFY2(textos.isEmpty(), qPrintable("shown texts, first look and second:\n" + textos));
    }
};

ZARV_WINDOW_TEST(LookingChangesNothing, LookingChangesNothingTest);

#include "tst_LookingChangesNothing.moc"
