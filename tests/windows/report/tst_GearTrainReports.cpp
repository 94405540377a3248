// The ratio-search reports of the gear trains as the user prints them: the
// kind chosen from the toolbar, the ratio and the tooth range typed, the
// search run; Print on the toolbar, the report window's sheet count and
// last-sheet box, "&Imprimir" to a PDF read back with pdftotext.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <cmath>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

constexpr int kBotaoPrint = 6;

void flush() { test::esvazia(); }

} // namespace

class GearTrainReportsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    void semMensagens()
    {
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
    }

    // The module's button, the kind, the ratio, the tooth range and the search.
    void pesquisa(int tipo, const char* u, const char* zmin, const char* zmax, const char* condicao = nullptr)
    {
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        m->option("optJogoRodas", tipo)->click();
        m->button("cmdJDRFuncao")->click();
        test::trens::responde("frmRelTransJDR", u);
        test::trens::responde("frmZ", zmin, zmax);
        semMensagens();
        Window* w = test::janela(tipo == 0 ? "frmResJDR0" : "frmResJDR1");
        QVERIFY(w);
        if (condicao) {
            w->textBox("txtZ1Z2")->setFocus();
            QTest::keyClicks(w->textBox("txtZ1Z2"), condicao);
        }
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        w->button("cmdResultJDROk")->click();
        semMensagens();
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoPrint));
    }

    // Print on the toolbar; the report window as it opens.
    Window* abreRelatorio()
    {
        app::tbrToolbarButtonClick(kBotaoPrint);
        flush();
        return test::janela(report::kFrmSelecPrintCCC);
    }

    // "&Imprimir" to a PDF; its text (and its words where they stand).
    QString imprime(Window* w, std::vector<test::PalavraPdf>* palavras = nullptr)
    {
        test::ImpressoraPdf pdf;
        test::clica(w->button("cmdPrintOk"));
        if (!pdf.impresso())
            return {};
        if (palavras)
            *palavras = pdf.palavras();
        return pdf.texto();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
    }
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // One stage, u = 2 over 10..250 teeth: 116 exact pairs, two sheets.
    void oneStageTableOverTwoSheets()
    {
        pesquisa(0, "2", "10", "250");
        auto* g = test::janela("frmResJDR0")->ctl<QTableWidget>("fxgResDivJDR");
        QCOMPARE(g->rowCount(), 116);
        const QString ultima = g->item(115, 1)->text();

        Window* w = abreRelatorio();
        QVERIFY(w);
        QLabel* numPg = w->label("lblNumPg");
        QVERIFY(numPg->isVisible());
        QCOMPARE(numPg->text(), QString::fromUtf8("O relatório completo contém 2 páginas"));
        QVERIFY(!w->option("optPrint", 0)->isVisible());
        if (const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR"); !pasta.isEmpty())
            w->grab().save(pasta + "/frmSelecPrintCCC_jdr0.png");
        // The sheet count, its box and their captions are whole.
        QStringList cortados;
        for (const QString& c : test::textosCortados(report::kFrmSelecPrintCCC))
            if (c.startsWith("lblNumPg") || c.startsWith("lblPaginas") || c.startsWith("txtUltimaPg"))
                cortados << c;
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(" | ")));
        // The box: a number above the count becomes the count when it is left.
        QLineEdit* caixa = w->textBox("txtUltimaPg");
        test::digitaEm(caixa, "9");
        test::clica(w->textBox("txtId", 0));
        flush();
        QCOMPARE(caixa->text(), QString("2"));

        std::vector<test::PalavraPdf> palavras;
        const QString t = imprime(w, &palavras);
        QVERIFY2(!t.isEmpty(), "a PDF was printed");
        semMensagens();
        QCOMPARE(t.count(QChar('\f')), 2);
        QVERIFY(t.contains(QString::fromUtf8("Engrenagens cilíndricas - Jogo de rodas")));
        QVERIFY(t.contains(QString::fromUtf8("Um estágio - Função da relação de transmissão")));
        QVERIFY(t.contains("2.000000000"));
        QVERIFY(t.contains("Zarvell - Folha 1 de 2"));
        QVERIFY(t.contains("Zarvell - Folha 2 de 2"));
        const QString folha2 = t.section(QChar('\f'), 1, 1);
        QVERIFY(folha2.contains(QString::fromUtf8("Continuação...")));
        auto linhaDoItem = [](int n) { return QRegularExpression(QString("(^|\\s)%1\\s+\\d{3}\\s+\\d{3}\\s").arg(n)); };
        QVERIFY(folha2.contains(linhaDoItem(85)));
        QVERIFY(!folha2.contains(linhaDoItem(84)));
        QVERIFY(folha2.contains(QRegularExpression(
            QString("(^|\\s)116\\s+%1\\s").arg(ultima.toInt(), 3, 10, QChar('0')))));
        QVERIFY(!folha2.contains(linhaDoItem(117)));

        // Sheet 2 goes on under the header's rule (y 30 mm): one empty line,
        // as high as a row of the table, then "Continuação..." (it once
        // stood across the rule).
        auto naFolha2 = [&](const QString& texto, double esquerda) -> const test::PalavraPdf* {
            for (const auto& p : palavras)
                if (p.folha == 2 && p.texto == texto && std::abs(p.esquerda - esquerda) < 1)
                    return &p;
            return nullptr;
        };
        const auto* continuacao = naFolha2(QString::fromUtf8("Continuação..."), 20);
        const auto* item85 = naFolha2("85", 21);
        const auto* item86 = naFolha2("86", 21);
        QVERIFY(continuacao && item85 && item86);
        const double linha = item86->topo - item85->topo;
        QVERIFY2(linha > 3 && linha < 6, qPrintable(QString::number(linha)));
        QVERIFY2(std::abs(continuacao->topo - (30 + linha)) < 0.3,
                 qPrintable(QString("Continuação... at %1 mm, one line %2 mm").arg(continuacao->topo).arg(linha)));
    }

    // Two stages with a tooth-sum condition: one set, one sheet, the report
    // window without the last-sheet box.
    void twoStageTableOnOneSheet()
    {
        pesquisa(1, "1", "20", "22", "41");
        Window* w = abreRelatorio();
        QVERIFY(w);
        QVERIFY(!w->frame("fraSelecPrintCCC")->isVisible());
        const QString t = imprime(w);
        QVERIFY2(!t.isEmpty(), "a PDF was printed");
        semMensagens();
        QCOMPARE(t.count(QChar('\f')), 1);
        QVERIFY(t.contains(QString::fromUtf8("Dois estágios - Função da relação de transmissão")));
        QVERIFY(t.contains(QString::fromUtf8("Condições:")));
        QVERIFY(t.contains(QRegularExpression("z1\\+z2 =\\s+41")));
        QVERIFY(t.contains(QRegularExpression("020\\s+021\\s+021\\s+020\\s+1\\.000000000\\s+0\\.000000000")));
        QVERIFY(t.contains("Zarvell - Folha 1 de 1"));
    }

    // The order the user sorted the table in is the order printed.
    void sortedTablePrintsSorted()
    {
        // u = 1.5 within 0.1 over 10..16 teeth, in scan order (z1 ascending).
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        test::janela("frmJDRFuncao")->option("optJogoRodas", 0)->click();
        test::janela("frmJDRFuncao")->button("cmdJDRFuncao")->click();
        test::trens::responde("frmRelTransJDR", "1.5");
        test::trens::responde("frmZ", "10", "16");
        Window* r = test::janela("frmResJDR0");
        QVERIFY(r);
        r->ctl<QScrollBar>("brhRigorDiv")->setValue(1);
        r->button("cmdResultJDROk")->click();
        semMensagens();
        auto* g = r->ctl<QTableWidget>("fxgResDivJDR");
        QVERIFY(g->rowCount() >= 2);
        const QString primeiro = g->item(0, 1)->text() + "/" + g->item(0, 2)->text();
        QVERIFY(g->item(0, 4)->text() != "0.000000000");  // the exact 15/10 is not found first
        // A click in the error column sorts the rows by it: 15/10 comes first.
        test::clica(g->viewport(), g->visualItemRect(g->item(0, 4)).center());
        QCOMPARE(g->item(0, 1)->text() + "/" + g->item(0, 2)->text(), QString("15/10"));
        QVERIFY(primeiro != "15/10");
        const QString t = imprime(abreRelatorio());
        QVERIFY2(!t.isEmpty(), "a PDF was printed");
        // The sheet numbers the rows in the order shown.
        for (int i = 0; i < g->rowCount(); ++i) {
            const QString linha = QString("%1\\s+%2\\s+%3\\s+%4")
                                      .arg(i + 1)
                                      .arg(g->item(i, 1)->text().toInt(), 3, 10, QChar('0'))
                                      .arg(g->item(i, 2)->text().toInt(), 3, 10, QChar('0'))
                                      .arg(QRegularExpression::escape(g->item(i, 3)->text()));
            QVERIFY2(t.contains(QRegularExpression(linha)), qPrintable(linha));
        }
    }

    // The change gears: "Divisão" chosen when the window opens; the other
    // table changes the count shown and, when the box is left, its limit.
    void changeGearTablesChooseTheirCount()
    {
        gModulo = "jdr";
        gDadosJogo.gTipoTrem = 3;
        gTabelas.gTabelaDiv.assign(29, {"1", "20", "21", "21", "20", "1.000000000", "0.000000000"});  // 2 sheets
        gTabelas.gTabelaDif.assign(90, {"1", "20", "21", "21", "20", "1.000000000", "0.000000000"});  // 3 sheets
        WindowRegistry::instance().show(report::kFrmSelecPrintCCC);
        flush();
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        QVERIFY(w);
        QVERIFY(w->option("optPrint", 0)->isVisible() && w->option("optPrint", 0)->isChecked());
        QCOMPARE(w->label("lblNumPg")->text(), QString::fromUtf8("O relatório completo contém 2 páginas"));
        // The two tables side by side at the top of the frame (left 100 and 1000, top 300 twips).
        QCOMPARE(w->option("optPrint", 0)->pos(), QPoint(px(100), px(300)));
        QCOMPARE(w->option("optPrint", 1)->pos(), QPoint(px(1000), px(300)));
        // The options, the count and its box overlap nothing.
        QStringList sobrepostos;
        for (const QString& c : test::controlesSobrepostos(report::kFrmSelecPrintCCC))
            for (const char* nome : {"optPrint", "lblNumPg", "lblPaginas", "txtUltimaPg", "cmdSumario"})
                if (c.contains(QString::fromUtf8(nome)))
                    sobrepostos << c;
        QVERIFY2(sobrepostos.isEmpty(), qPrintable(sobrepostos.join(" | ")));
        QLineEdit* caixa = w->textBox("txtUltimaPg");
        test::digitaEm(caixa, "9");
        test::clica(w->option("optPrint", 1));
        flush();
        QCOMPARE(w->label("lblNumPg")->text(), QString::fromUtf8("O relatório completo contém 3 páginas"));
        QCOMPARE(caixa->text(), QString("2"));  // left for the option, under the division's count
        test::digitaEm(caixa, "9");
        test::clica(w->textBox("txtId", 0));
        flush();
        QCOMPARE(caixa->text(), QString("3"));  // now the differential's
        test::digitaEm(caixa, "0");
        test::clica(w->textBox("txtId", 0));
        flush();
        QCOMPARE(caixa->text(), QString("1"));
    }
};

ZARV_WINDOW_TEST(GearTrainReports, GearTrainReportsTest);

#include "tst_GearTrainReports.moc"
