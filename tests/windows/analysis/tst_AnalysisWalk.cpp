// The geometric analysis over the real windows, as a user meets it: its
// toolbar button, the configuration, every measurement typed into its
// dialog, the table of options with the known geometry's row chosen (by a
// click, or by the keyboard alone), the
// geometry sheet, Save, a fresh program and Open, with every data-box text
// and every value of the sheet the same.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/ClippedTexts.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/app/MainWindow.h"
#include "windows/report/FrmSelecPrintCCC.h"

using namespace zarv;
using namespace zarv::ui;

using namespace zarv::test::agm;

class AnalysisWalkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    QStringList cortados_;  // texts wider than their controls, in every window met

    void olha(const char* nome)
    {
        test::FonteDoPrograma fonte;
        cortados_ << test::textosCortados(nome) << test::botoesCortados(nome);
    }

    void semMensagens(const char* onde) { caminhada().semMensagens(onde); }

    Caminhada caminhada()
    {
        return Caminhada(*env_->messages, [this](const char* nome) { olha(nome); });
    }

    // The acceptance index (a Tab stop moved by the arrows), the sorting and
    // the exact row, then the table as it was.
    void tabela()
    {
        QVERIFY(ativa("frmResultAGM"));
        Window* t = janela("frmResultAGM");
        auto* rigor = t->ctl<QScrollBar>("brhRigor");
        QCOMPARE(rigor->maximum(), 20);  // 0.2 / 0.010 mm
        QVERIFY2(test::tabAte(rigor), "Tab reaches \"Índice de aceitação\"");
        test::tecla(Qt::Key_Right);
        test::tecla(Qt::Key_Right);
        QCOMPARE(gGeo.gToleranciaAGM, 9.0);
        QCOMPARE(t->label("lblRigor")->text(), QString("3"));
        test::tecla(Qt::Key_Left);
        test::tecla(Qt::Key_Left);
        QCOMPARE(t->label("lblRigor")->text(), QString("1"));
        QPushButton* classifica = t->button("cmdClassifica");
        classifica->click();
        QCOMPARE(classifica->text(), QString("&Classifica AP"));
        classifica->click();
        QCOMPARE(classifica->text(), QString("&Classifica Erro"));
        auto* grade = t->ctl<QTableWidget>("fxgResultAGM");
        QVERIFY(grade->item(0, 1)->text().startsWith("14"));
        auto* exata = t->ctl<QTableWidget>("fxgExata");
        QVERIFY(exata->item(0, 1)->text().startsWith("14"));
        t->button("cmdRolaBaixo")->click();
        QVERIFY(exata->item(0, 1)->text().startsWith("45"));
        t->button("cmdRolaCima")->click();
        QVERIFY(exata->item(0, 1)->text().startsWith("14"));
        QVERIFY(!t->button("cmdResultAGMOk")->isEnabled());
    }

    // Print on the toolbar, "&Imprimir" to a PDF read back with pdftotext:
    // the analysis report's four sheets with the sheet's reference diameter,
    // the measures typed and the summary of the option.
    void imprimeRelatorio(const Medidas& m, bool teclado = false)
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            return;  // the setup script installs it; the walk goes on without the print
        QTemporaryDir dir;
        const QString pdf = dir.filePath("analise.pdf");
        setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
        if (teclado)
            test::tecla(Qt::Key_P, Qt::ControlModifier);  // "&Imprimir..."
        else
            app::tbrToolbarButtonClick(6);
        Window* w = janela(report::kFrmSelecPrintCCC);
        QVERIFY(w);
        if (teclado)
            test::tecla(Qt::Key_I, Qt::AltModifier);  // "&Imprimir"
        else
            w->button("cmdPrintOk")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setReportPrinterSource({});
        QVERIFY(!janela(report::kFrmSelecPrintCCC));
        if (qEnvironmentVariableIsSet("ZARV_REPORT_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("ZARV_REPORT_PDF") + "/analise_" +
                                 QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_') + ".pdf");
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(20000));
        const QString t = QString::fromUtf8(p.readAllStandardOutput());
        const bool par = m.z2 != 0;
        QStringList esperados{par ? QString::fromUtf8("Engrenagens cilíndricas - Análise geométrica do par")
                                  : QString::fromUtf8("Engrenagens cilíndricas - Análise geométrica de uma única roda"),
                              QString::fromUtf8("Sumário"), QString::fromUtf8("1. Características geométricas"),
                              f(m.d(m.z1), 3), QString::number(gGeo.gKMedido),
                              QString::fromStdString(num::formatMask(gGeo.gWk, "##0.000")),
                              QString::fromUtf8(par ? "8. Grandezas auxiliares para o cálculo, tomadas da peça física"
                                                    : "5. Grandezas auxiliares para o cálculo, tomadas da peça física"),
                              QString::fromUtf8("4. Padrões para evolvente"), "Zarvell - Folha 1 de 4",
                              "Zarvell - Folha 4 de 4"};
        // One number, one section: the pattern chart of one wheel is section 4.
        QVERIFY(!t.contains(QString::fromUtf8("4. Grandezas auxiliares")));
        if (par)
            esperados << QString::fromUtf8("Distância entre centros") << "5. Temperaturas";
        // The chamfer angle as the geometry sheet shows it.
        if (gGeo.gDiamUtilCab1 != gGeo.gDiamCabeca1)
            esperados << janela("frmResultGeoAGM")->label("lblGeometria", 30)->text();
        for (const QString& e : esperados)
            QVERIFY2(t.contains(e), qPrintable(e));
        QVERIFY(!t.contains("nan"));
        QCOMPARE(t.count(QChar('\f')), 4);
        semMensagens("print");
    }

    // The contact ratios' notations read as Greek letters (epsilon alpha,
    // beta, tau), one wheel or a pair; the diameters' stay Latin.
    void notacoesGregas()
    {
        Window* folha = janela("frmResultGeoAGM");
        QVERIFY(folha);
        QCOMPARE(folha->label("Label10", 15)->text(), QString::fromUtf8("εα"));
        QCOMPARE(folha->label("Label10", 14)->text(), QString::fromUtf8("εβ"));
        QCOMPARE(folha->label("Label10", 13)->text(), QString::fromUtf8("ετ"));
        QCOMPARE(folha->label("Label10", 2)->text(), QString("da"));
        QCOMPARE(folha->label("Label10", 1)->text(), QString("db"));
    }

private slots:
    void init()
    {
        cortados_.clear();
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void fromTheToolbarToTheSheetAndBackFromTheFile_data()
    {
        QTest::addColumn<int>("z1");
        QTest::addColumn<int>("z2");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("jt");
        QTest::addColumn<double>("beta");
        QTest::addColumn<int>("tecla");  // the row chosen by a click (0) or by this key
        QTest::newRow("one wheel") << 20 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0;
        QTest::newRow("helical wheel") << 24 << 0 << 0.1 << 0.0 << 0.0 << 15.0 << int(Qt::Key_Return);
        QTest::newRow("pair") << 20 << 40 << 0.2 << 0.1 << 0.1 << 0.0 << int(Qt::Key_Space);
    }
    void fromTheToolbarToTheSheetAndBackFromTheFile()
    {
        QFETCH(int, z1);
        QFETCH(int, z2);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, jt);
        QFETCH(double, beta);
        QFETCH(int, tecla);
        const Medidas m{z1, z2, x1, x2, jt, beta};
        caminhada().anda(m);
        if (QTest::currentTestFailed())
            return;
        tabela();
        if (QTest::currentTestFailed())
            return;
        caminhada().escolhe20Graus(true, tecla);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ativa("frmResultGeoAGM"));
        olha("frmResultGeoAGM");
        if (!cortados_.isEmpty())
            qWarning("%s", qPrintable(cortados_.join(" | ")));
        QCOMPARE(cortados_, QStringList());
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        const QStringList caixa = rotulosCaixa(), folha = textosFolha(), botoes = botoesCaixa();
        QCOMPARE(folha.at(0), f(m.d(z1), 3));  // d1 = z1 mn / cos beta
        notacoesGregas();
        if (QTest::currentTestFailed())
            return;
        imprimeRelatorio(m);
        if (QTest::currentTestFailed())
            return;
        const float wk = gGeo.gWk, wk1 = gGeo.gWkMenos1, cristas = gGeo.gDimCristas;

        const std::string path = (std::filesystem::path(env_->root) / "analise.agm").string();
        QVERIFY(project::saveProjectFile(path, "agm").status == project::SaveStatus::Ok);
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        env_->messages->shown.clear();
        app::tbrToolbarButtonClick(3);  // "Abre"
        semMensagens("open");
        QCOMPARE(gModulo, std::string("agm"));
        QCOMPARE(gGeo.gWk, wk);
        QCOMPARE(gGeo.gWkMenos1, wk1);
        QCOMPARE(gGeo.gDimCristas, cristas);
        QVERIFY(janela("frmResultGeoAGM"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        QCOMPARE(rotulosCaixa(), caixa);
        QCOMPARE(botoesCaixa(), botoes);
        QCOMPARE(textosFolha(), folha);
        notacoesGregas();
        for (int b = 0; b <= 14; ++b)
            if (janela("frmAGM")->control("cmdAGMAltera", b)->isVisible())
                QVERIFY(janela("frmAGM")->control("cmdAGMAltera", b)->isEnabled());
    }

    // The same walk with the keyboard alone in the program's main window, a
    // spur pair from its entry in "&Módulos" to the printed report: each
    // dialog opens with the keyboard in its field and Enter confirms it, the
    // row is reached with Tab and the arrows and chosen with Enter, Alt+O
    // applies it, Ctrl+P and Alt+I print.
    void byTheKeyboardAlone()
    {
        MainWindow principal;
        principal.show();
        if (!test::esperaAtiva(&principal))
            return;
        const Medidas m{20, 40, 0.2, 0.1, 0.1, 0.0};
        Caminhada c = caminhada();
        c.porTeclado();
        test::moduloPeloTeclado("Análise geométrica");
        QVERIFY(janela("frmAGMFuncao"));
        c.configuraEMede(m);
        if (QTest::currentTestFailed())
            return;
        c.escolhe20Graus(false, Qt::Key_Return);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(janela("frmResultGeoAGM") && janela("frmResultGeoAGM")->isVisible());
        imprimeRelatorio(m, true);
    }
};

ZARV_WINDOW_TEST(AnalysisWalk, AnalysisWalkTest);

#include "tst_AnalysisWalk.moc"
