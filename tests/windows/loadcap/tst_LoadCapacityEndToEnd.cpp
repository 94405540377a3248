// The load-capacity module as a gear engineer uses it, through its windows
// only, over the real registry, routers, data box, printer and project files:
// every step confirmed with the suggestions, the calculation run by the OK of
// the required life, the result tabs, the report printed to a PDF file and
// read back with pdftotext, the project saved, the program started afresh
// and the project opened again with every digit as before. Then the ratio
// typed again from the data box with the same teeth taken back by "Prévio",
// saved and opened; and the walk of pinion and rack through its own steps.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest/QtTest>

#include <cmath>
#include <filesystem>
#include <set>

#include "core/app/Dispatcher.h"
#include "core/platform/ProjectFileHook.h"
#include "core/project/ProjectFilesHook.h"
#include "core/numeric/NumberText.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/Recording.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::ccc;

namespace {

// Every label of a window, in the order the window holds them.
QStringList textos(const char* nome)
{
    QStringList t;
    Window* w = janela(nome);
    if (!w) return {QString("<%1 missing>").arg(nome)};
    for (QLabel* l : w->findChildren<QLabel*>())
        t << l->objectName() + "=" + l->text();
    return t;
}

QString mensagens(const test::ScriptedMessages& m)
{
    QStringList t;
    for (const auto& s : m.shown) t << QString::fromStdString(s.text);
    return t.join(" | ");
}

// A value shown as nan or inf: it stands before a number, a dash or the line
// end ("inf" alone abbreviates "inferior" in the report's row titles).
const QRegularExpression& naoNumero()
{
    static const QRegularExpression r(R"((^|\s)-?(nan|inf)(?=\s*([-\d]|$)))",
                                      QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    return r;
}

// No shown text ("name=text") is nan or inf.
bool semNaoNumeros(const QStringList& t)
{
    for (const QString& s : t)
        if (naoNumero().match(s.section('=', 1)).hasMatch()) return false;
    return true;
}

bool positivo(float v) { return std::isfinite(v) && v > 0; }

void clicaAba(const char* opcao)
{
    test::clica(janela("frmSelecaoRes")->option(opcao));
    zarv::test::esvazia();
}

QString textoPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The load-capacity tabs and the tolerance tabs clicked in turn: every text they show.
QStringList mostraAbas()
{
    QStringList t;
    for (const char* aba : {"optResCS", "optResFI", "optResCap", "optResDin", "optResTol", "optResDes"}) {
        clicaAba(aba);
        const QString nome = QString("frmResult") + QString(aba).mid(6);
        if (!janela(qPrintable(nome))) return {nome + " missing"};
        t << textos(qPrintable(nome));
    }
    return t;
}

// What a calculation shows: the data-box texts, the geometry sheet, then
// every other tab clicked in turn (the last, "Desvios", stays open).
struct Mostrado {
    QStringList caixa, geometria, abas;
};

Mostrado mostrado()
{
    Mostrado m;
    for (int i = 0; i <= 40; ++i) m.caixa << rotulo(i);
    // The step captions too: the hardness step names its units.
    for (int b = 0; b <= 29; ++b)
        if (auto* c = qobject_cast<QAbstractButton*>(janela("frmCCC")->control("cmdCCCAltera", b))) m.caixa << c->text();
    m.geometria = textos("frmResultGeo");
    m.abas = mostraAbas();
    return m;
}

// Save on the toolbar into a new file, a fresh start, Open on the toolbar.
void salvaEAbre(test::RealWindows& amb, const char* nome)
{
    const std::string arquivo = (std::filesystem::path(amb.root) / nome).string();
    amb.files->answers = {arquivo};
    app::tbrToolbarButtonClick(4);
    QVERIFY2(amb.messages->shown.empty(), qPrintable(mensagens(*amb.messages)));
    QVERIFY(std::filesystem::exists(arquivo));
    WindowRegistry::instance().unloadAll();
    zarv::test::esvazia();
    resetProgramState();
    test::aparenciaPadrao();  // as a fresh start reads it from the appearance file
    workflow::mainFrame().reset();
    amb.files->answers = {arquivo};
    app::tbrToolbarButtonClick(3);
    zarv::test::esvazia();
    QVERIFY2(amb.messages->shown.empty(), qPrintable(mensagens(*amb.messages)));
    QCOMPARE(QString::fromStdString(gModulo), QString("ccc"));
    QVERIFY(janela("frmResultGeo") && janela("frmResultGeo")->isVisible());
}

// Print on the toolbar: the report window with the project named, its OK
// prints the seven sheets into a PDF file; their text ("" without pdftotext).
QString imprime(test::RealWindows& amb, const char* arquivo)
{
    const QString pdf = QString::fromStdString(amb.root) + "/" + arquivo;
    setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
    app::tbrToolbarButtonClick(6);
    Window* w = janela(report::kFrmSelecPrintCCC);
    if (!w || !w->isVisible()) {
        QTest::qFail("the report window does not open", __FILE__, __LINE__);
        return {};
    }
    w->textBox("txtId", 2)->setText(QString::fromUtf8("Redutor de guincho"));
    w->button("cmdPrintOk")->click();
    zarv::test::esvazia();
    if (!amb.messages->shown.empty() || janela(report::kFrmSelecPrintCCC) || !QFile::exists(pdf)) {
        QTest::qFail(qPrintable("the report is not printed: " + mensagens(*amb.messages)), __FILE__, __LINE__);
        return {};
    }
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
    return textoPdf(pdf);
}

// Sheet 4 on the recording printer: the involute-pattern charts of both
// wheels have outlines (thick lines over more than the chart's frame: three
// abscissae and three ordinates at least within each chart).
bool graficosComContorno()
{
    test::RecordingPrinter pr;
    report::PedidoImpressao pedido;
    pedido.folhas = {false, false, false, true, false, false, false};
    if (!report::sImprimeRelatorio(pr, pedido).ok) return false;
    std::set<std::string> x[2], y[2];
    bool grossa = false;
    for (const std::string& l : pr.log) {
        if (l.rfind("width ", 0) == 0) grossa = l == "width 5";
        if (!grossa || l.rfind("line ", 0) != 0) continue;
        const QStringList v = QString::fromStdString(l).split(' ');
        const int roda = v[1].toDouble() < 100 ? 0 : 1;
        x[roda].insert(v[1].toStdString());
        x[roda].insert(v[3].toStdString());
        y[roda].insert(v[2].toStdString());
        y[roda].insert(v[4].toStdString());
    }
    return x[0].size() >= 3 && y[0].size() >= 3 && x[1].size() >= 3 && y[1].size() >= 3;
}

// The printed line of a row caption (pdftotext -layout): it holds every text given.
bool linhaTem(const QString& relatorio, const char* rotulo, const QStringList& valores)
{
    for (const QString& l : relatorio.split('\n'))
        if (l.contains(QString::fromUtf8(rotulo))) {
            for (const QString& v : valores)
                if (!l.contains(v)) return false;
            return true;
        }
    return false;
}

QString fator(int elemento)
{
    return QString::fromStdString(num::formatMask(gResCap.gFatoresInfluencia[static_cast<size_t>(elemento)], "##0.000"));
}

QString rotuloDe(const char* janelaNome, const char* controle, int indice = -1)
{
    Window* w = janela(janelaNome);
    return w ? w->label(controle, indice)->text() : QString();
}

} // namespace

class LoadCapacityEndToEndTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> amb_;

private slots:
    void init()
    {
        amb_ = std::make_unique<test::RealProjectWindows>();
    }
    void cleanup()
    {
        setReportPrinterSource({});
        WindowRegistry::instance().unloadAll();
        zarv::test::esvazia();
        amb_.reset();
    }

    void fromTheSetupToTheReportAndBackFromTheFile()
    {
        // Steps 0 to 26 with the suggestions; the required life runs the calculation.
        ateEtapa(27);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(mensagens(*amb_->messages)));
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        for (int b = 0; b <= 26; ++b) QVERIFY2(botao(b), qPrintable(QString::number(b)));
        calcula();
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QCOMPARE(rotulo(40), QString("20000"));
        // Straight after the calculation, no result window opened: sheet 4
        // draws the pattern applied to each wheel.
        QVERIFY(graficosComContorno());
        // The deviations mark the rows of the configuration's test group ("B").
        QCOMPARE(int(gDadosTol.gGrupoEnsaio), 1);

        // The result selector with the geometry sheet; sane safety factors.
        QVERIFY(janela("frmSelecaoRes") && janela("frmSelecaoRes")->isVisible());
        QVERIFY(janela("frmResultGeo") && janela("frmResultGeo")->isVisible());
        const auto& r = gResCap;
        for (float s : {r.gSegFlexao1, r.gSegFlexao2, r.gSegPressao1, r.gSegPressao2})
            QVERIFY2(positivo(s), qPrintable(QString::number(s)));
        const float antesSF1 = r.gSegFlexao1;
        const Mostrado antes = mostrado();
        QVERIFY(semNaoNumeros(antes.geometria));
        for (const QString& t : antes.caixa) QVERIFY2(!t.isEmpty() && semNaoNumeros({"=" + t}), qPrintable(antes.caixa.join('|')));
        QVERIFY(janela("frmResultDes") && janela("frmResultDes")->isVisible());
        QVERIFY(!janela("frmResultTol"));
        QVERIFY(semNaoNumeros(antes.abas));
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));

        // Print: the seven sheets in a PDF file.
        const QString relatorio = imprime(*amb_, "relatorio.pdf");
        QVERIFY(!QTest::currentTestFailed());
        if (relatorio.isEmpty())
            qWarning("pdftotext is not installed: the report's text is not read back");
        else {
            for (int k = 1; k <= 7; ++k)
                QVERIFY2(relatorio.contains(QString("Folha %1 de 7").arg(k)), qPrintable(QString::number(k)));
            QVERIFY(relatorio.contains(QString::fromUtf8("Redutor de guincho")));
            QVERIFY2(!naoNumero().match(relatorio).hasMatch(), qPrintable(naoNumero().match(relatorio).captured(0)));
            // The factor table against the influence-factor window; its life
            // rows are the factors the printed safety factors were computed
            // with. The sliding speeds at the tips as the "Din" tab shows them.
            clicaAba("optResFI");
            QVERIFY(linhaTem(relatorio, "Forma do dente", {rotuloDe("frmResultFI", "lblAtual", 5), rotuloDe("frmResultFI", "lblAtual", 6)}));
            QVERIFY(linhaTem(relatorio, "Recobrimento do perfil", {rotuloDe("frmResultFI", "lblAtual", 19)}));
            QVERIFY(linhaTem(relatorio, "Vida útil de flexão", {fator(16), fator(17)}));
            QVERIFY(linhaTem(relatorio, "Vida útil de pressão sem pitting", {fator(31), fator(32)}));
            clicaAba("optResDin");
            const QString v1 = rotuloDe("frmResultDin", "lblVeloDesl1"), v2 = rotuloDe("frmResultDin", "lblVeloDesl2");
            QVERIFY(v1.toDouble() > 0 && v2.toDouble() > 0);
            QVERIFY2(linhaTem(relatorio, "Veloc de deslizamento na cabeça", {v1, v2}), qPrintable(v1 + " " + v2));
            clicaAba("optResDes");
        }

        // Save, start afresh, open: every digit as before.
        salvaEAbre(*amb_, "redutor.prj");
        QVERIFY(!QTest::currentTestFailed());
        const Mostrado depois = mostrado();
        QCOMPARE(depois.caixa, antes.caixa);
        QCOMPARE(depois.geometria, antes.geometria);
        QCOMPARE(depois.abas, antes.abas);
        // The report of the opened project: the same sheets line by line.
        const QString reaberto = imprime(*amb_, "reaberto.pdf");
        QCOMPARE(reaberto.split('\n'), relatorio.split('\n'));

        // The opened project calculated again from its data box: a longer life.
        test::clica(janela("frmCCC")->control("cmdCCCAltera", 27));
        zarv::test::esvazia();
        QVERIFY(janela("frmVida") && janela("frmVida")->isVisible());
        calcula("40000");
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QCOMPARE(rotulo(40), QString("40000"));
        QVERIFY(janela("frmResultGeo") && janela("frmResultGeo")->isVisible());
        QVERIFY(positivo(gResCap.gSegFlexao1) && positivo(gResCap.gSegPressao2));
        QCOMPARE(gResCap.gSegFlexao1Ant, antesSF1);  // the results before become the comparison values
    }

    // The ratio typed again from the data box, the same teeth taken back by
    // "Prévio": row 1 shows the teeth's ratio while the ratio typed stays in
    // gRelacao, and the opened project shows the data box as it was.
    void theTeethTakenBackAfterTheRatioChanged()
    {
        ateEtapa(27);
        calcula();
        QVERIFY2(!QTest::currentTestFailed() && amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QCOMPARE(rotulo(15) + " / " + rotulo(16), QString("22 / 44"));
        QCOMPARE(rotulo(1), QString("2.000000"));
        refazRelacao("2.05");
        QCOMPARE(rotulo(1), QString("2.050000"));
        for (int e = 7; e <= 10 && !QTest::currentTestFailed(); ++e)
            confirmaEtapa(e);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(mensagens(*amb_->messages)));
        ui::InputDialog* d = dialogo("frmNumDentes");
        QVERIFY(d->previousButton()->isEnabled());
        QTest::keyClick(d, Qt::Key_F9);
        zarv::test::esvazia();
        ativa("frmDeslocPerf");
        QCOMPARE(rotulo(15) + " / " + rotulo(16), QString("22 / 44"));
        QCOMPARE(rotulo(1), QString("2.000000"));
        QCOMPARE(gGeo.gRelacao, 2.05f);
        for (int e = 12; e <= 26 && !QTest::currentTestFailed(); ++e)
            confirmaEtapa(e);
        calcula();
        QVERIFY2(!QTest::currentTestFailed() && amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        const Mostrado antes = mostrado();
        salvaEAbre(*amb_, "relacao.prj");
        QVERIFY(!QTest::currentTestFailed());
        const Mostrado depois = mostrado();
        QCOMPARE(depois.caixa, antes.caixa);
        QCOMPARE(depois.geometria, antes.geometria);
        // (The result tabs show the run before this one as their comparison
        // values, which a fresh start has not.)
    }

    // Pinion and rack: the quality and the number of teeth of steps 28 and
    // 29 stand for the centre distance and the numbers of teeth.
    void pinionAndRack()
    {
        Valores v;
        v.cremalheira = true;
        v.rotacao = "400";
        ateEtapa(27, v);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(mensagens(*amb_->messages)));
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QCOMPARE(rotulo(1), QString("Cremalheira"));
        QVERIFY(rotulo(14).startsWith("Cremalheira / Q"));
        QCOMPARE(rotulo(16), QString("Crem"));
        calcula();
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QVERIFY(janela("frmResultGeo") && janela("frmResultGeo")->isVisible());
        for (float s : {gResCap.gSegFlexao1, gResCap.gSegFlexao2, gResCap.gSegPressao1, gResCap.gSegPressao2})
            QVERIFY2(positivo(s), qPrintable(QString::number(s)));
        const Mostrado antes = mostrado();
        QVERIFY(semNaoNumeros(antes.geometria) && semNaoNumeros(antes.abas));
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        const QString relatorio = imprime(*amb_, "cremalheira.pdf");
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(relatorio.isEmpty() || relatorio.contains("Folha 7 de 7"));
        QVERIFY(!naoNumero().match(relatorio).hasMatch());
        salvaEAbre(*amb_, "cremalheira.prj");
        QVERIFY(!QTest::currentTestFailed());
        const Mostrado depois = mostrado();
        QCOMPARE(depois.caixa, antes.caixa);
        QCOMPARE(depois.geometria, antes.geometria);
        QCOMPARE(depois.abas, antes.abas);
        QCOMPARE(imprime(*amb_, "cremalheira2.pdf").split('\n'), relatorio.split('\n'));
    }
};

ZARV_WINDOW_TEST(LoadCapacityEndToEnd, LoadCapacityEndToEndTest);
#include "tst_LoadCapacityEndToEnd.moc"
