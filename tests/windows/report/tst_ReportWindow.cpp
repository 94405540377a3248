// The report window frmSelecPrintCCC: opened by Print after a load-capacity
// calculation, its options, the cancel of the printer dialog, a failing
// print, and the whole report written to a real PDF file whose text is read
// back with pdftotext.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "core/app/Dispatcher.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/ParExemplo.h"
#include "core/platform/WindowService.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/WindowTestRegistry.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/framework/QtWindowService.h"
#include "windows/report/FrmSelecPrintCCC.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// Runs what a click has queued and then completes pending deletions, so that a window closed by a
// button is really gone before the test looks for it again. The tests call it after each click on
// a window button.
void flush()
{
    QCoreApplication::processEvents();
    // deleteLater() only posts a DeferredDelete event, which processEvents() can leave pending
    // when no event loop is running. Sending that type explicitly, with a null receiver for all
    // objects, makes the deletion happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks the window up without opening it and gives null when it is not loaded. The tests call it
// again after a click or an unload instead of keeping the old pointer, which may then refer to a
// deleted window.
Window* janelaDoRelatorio() { return WindowRegistry::instance().find(report::kFrmSelecPrintCCC); }

// The helical steel pair, computed. The input dialogs of the module are not
// on this branch: its inputs go straight into the program-wide records and
// the core calculation runs on them, as the module's last step does.
void calculaPar()
{
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    QVERIFY(calculaCapacidadeCompleta(30).ok);
}

// The text of the PDF as pdftotext writes it: "-" sends it to standard output and -layout keeps
// the columns of the sheet. If the program does not start or needs more than 20 seconds the result
// is an empty string, so the first text looked for is reported as missing.
QString textoPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Each test creates its own TestEnvironment as a local, so it is already destroyed when cleanup()
// runs. The window service and the printer source are program-wide and have to be put back after
// each test.
class ReportWindowTest : public QObject {
    Q_OBJECT
private slots:
    // installWindows() hands back the service it replaces; it is kept so that cleanup() can
    // reinstall it.
    void init() { oldWindows_ = platform::installWindows(makeQtWindowService()); }
    void cleanup()
    {
        // The installed source may hold a reference to a local counter of the finished test, so it
        // is dropped before anything else. The windows are then unloaded and deleted while the Qt
        // service is still installed, and the old service returns last.
        setReportPrinterSource({});
        WindowRegistry::instance().unloadAll();
        flush();
        platform::installWindows(oldWindows_);
    }

    void printOpensTheWindowWithTheSevenSheets()
    {
        test::TestEnvironment env;
        calculaPar();
        app::tbrToolbarButtonClick(6);  // Print
        Window* w = janelaDoRelatorio();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString::fromUtf8(" Impressão do relatório"));
        // isVisibleTo(w) asks whether the box would show when w does, so it reports the box's own
        // hiding and that of the frames between them. The sheets have the indexes 0 to 6 and all
        // start out selected.
        for (int k = 0; k < 7; ++k) {
            QVERIFY(w->check("chkSelecPag", k)->isVisibleTo(w));
            QVERIFY(w->check("chkSelecPag", k)->isChecked());
        }
        QVERIFY(!w->check("chkImprimeX")->isVisibleTo(w));
        QVERIFY(!w->textBox("txtId", 5)->isVisibleTo(w));
        QVERIFY(!w->textBox("txtUltimaPg")->isVisibleTo(w));
        QCOMPARE(w->textBox("txtId", 0)->maxLength(), 40);

        // Opened from the diagram window: no sheet boxes.
        WindowRegistry::instance().unload(report::kFrmSelecPrintCCC);
        flush();
        // Set between the unload and the next show: the window opened with this flag must come up
        // with the whole sheet frame hidden, not just the single boxes.
        gEstado.gImprimeDiagrama = -1;
        WindowRegistry::instance().show(report::kFrmSelecPrintCCC);
        QVERIFY(!janelaDoRelatorio()->frame("fraSelecPrintCCC")->isVisibleTo(janelaDoRelatorio()));
    }

    void cancelInThePrinterDialogPrintsNothing()
    {
        test::TestEnvironment env;
        calculaPar();
        int pedidos = 0;
        // A null printer is how a source reports that the user cancelled the dialog. The counter
        // proves that the dialog was reached once, so that the missing message cannot come from a
        // print that never started.
        setReportPrinterSource([&pedidos](QWidget*) {
            ++pedidos;
            return std::unique_ptr<ReportPrinter>();
        });
        WindowRegistry::instance().show(report::kFrmSelecPrintCCC);
        janelaDoRelatorio()->textBox("txtId", 2)->setText("Redutor");
        janelaDoRelatorio()->button("cmdPrintOk")->click();
        flush();
        QCOMPARE(pedidos, 1);
        QVERIFY(janelaDoRelatorio() != nullptr && janelaDoRelatorio()->isVisible());
        QVERIFY(env.messages->shown.empty());
        // The texts were kept before the dialog; the next opening shows them.
        QCOMPARE(QString::fromStdString(report::fLeIdentificacao()[2]), QString("Redutor"));
        janelaDoRelatorio()->button("cmdCancela")->click();
        flush();
        QVERIFY(janelaDoRelatorio() == nullptr);
    }

    void aFailingPrintSaysWhatFailedAndKeepsTheWindow()
    {
        test::TestEnvironment env;
        calculaPar();
        // The test creates no such folder, so the first picture the report needs cannot be loaded.
        // The job has then already been given its printer, which is why the absence of the PDF is
        // checked as well as the message.
        gPastas.gPastaImagens = env.root + "/sem-figuras";
        QTemporaryDir dir;
        const QString pdf = dir.filePath("falha.pdf");
        setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
        WindowRegistry::instance().show(report::kFrmSelecPrintCCC);
        janelaDoRelatorio()->button("cmdPrintOk")->click();
        flush();
        QCOMPARE(env.messages->shown.size(), size_t(1));
        QVERIFY(env.messages->shown[0].text.find("arranjo1Print.jpg") != std::string::npos);
        QVERIFY(janelaDoRelatorio() != nullptr);
        QVERIFY2(!QFile::exists(pdf), "an aborted job leaves no file");
    }

    // A PDF into a folder that does not exist: the printer cannot start; the
    // message names the file and the reason, nothing is printed, the window stays.
    void aPrinterThatCannotStartSaysWhichFileAndWhy()
    {
        test::TestEnvironment env;
        calculaPar();
        QTemporaryDir dir;
        // Only the temporary folder exists, not "nao-existe" inside it, so the output file cannot
        // be created.
        const QString pdf = dir.filePath("nao-existe/relatorio.pdf");
        setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
        WindowRegistry::instance().show(report::kFrmSelecPrintCCC);
        janelaDoRelatorio()->button("cmdPrintOk")->click();
        flush();
        QCOMPARE(env.messages->shown.size(), size_t(1));
        const std::string& t = env.messages->shown[0].text;
        // rfind() with position 0 can match only at the very start, so this checks that the
        // message begins with the sentence. The next check wants the full path followed by ": ",
        // and leaves the wording of the reason open.
        QVERIFY2(t.rfind("Não foi possível abrir a impressora ou o arquivo de saída.", 0) == 0, t.c_str());
        QVERIFY2(t.find(pdf.toStdString() + ": ") != std::string::npos, t.c_str());
        QVERIFY(janelaDoRelatorio() != nullptr);
        QVERIFY(!QFile::exists(pdf));
    }

    // The identification texts cannot be kept (a file stands where the
    // configuration folder should be): the message names the file and the system's reason, nothing is
    // printed and the window stays.
    void aFailedWriteOfTheIdentificationSaysWhichFileAndWhy()
    {
        test::TestEnvironment env;
        calculaPar();
        int pedidos = 0;
        setReportPrinterSource([&pedidos](QWidget*) {
            ++pedidos;
            return std::unique_ptr<ReportPrinter>();
        });
        WindowRegistry::instance().show(report::kFrmSelecPrintCCC);
        // Changed only after the window is open, so the blocked folder is met by the write that
        // "cmdPrintOk" triggers and not by the opening.
        gPastas.gPastaSetup = env.root + "/ocupado";
        QFile ocupado(QString::fromStdString(gPastas.gPastaSetup));
        // Opening for writing creates an empty regular file with the folder's name. A path such as
        // <root>/ocupado/ArqIdentCCC.txt then runs through a file, which the system refuses as
        // "not a directory".
        QVERIFY(ocupado.open(QIODevice::WriteOnly));
        ocupado.close();
        janelaDoRelatorio()->button("cmdPrintOk")->click();
        flush();
        QCOMPARE(env.messages->shown.size(), size_t(1));
        const std::string& t = env.messages->shown[0].text;
        const std::string esperado = "Não foi possível gravar o arquivo \"" + env.root +
                                     "/ocupado/ArqIdentCCC.txt\": Parte do caminho não é uma pasta. "
                                     "Nada foi impresso.";
        QCOMPARE(QString::fromStdString(t), QString::fromStdString(esperado));
        QCOMPARE(env.messages->shown[0].title, std::string("Erro"));
        // The texts are written before the printer is asked for, so a failed write must leave the
        // source uncalled.
        QCOMPARE(pedidos, 0);
        QVERIFY(janelaDoRelatorio() != nullptr && janelaDoRelatorio()->isVisible());
    }

    void theReportPrintsToARealPdf()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
        test::TestEnvironment env;
        calculaPar();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("relatorio.pdf");
        setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
        app::tbrToolbarButtonClick(6);
        Window* w = janelaDoRelatorio();
        QVERIFY(w != nullptr);
        // One text for each txtId box, 0 to 5. The last stays empty because box 5 is hidden in
        // this module, as the first test checks.
        const char* id[6] = {"Pinhão nº 19", "Coroa", "Redutor de guincho", "João", "Zarvell Engrenagens", ""};
        for (int i = 0; i < 6; ++i) w->textBox("txtId", i)->setText(QString::fromUtf8(id[i]));
        w->button("cmdPrintOk")->click();
        flush();
        QVERIFY2(janelaDoRelatorio() == nullptr, "the window closes after printing");
        QVERIFY(QFile::exists(pdf));
        const QString t = textoPdf(pdf);
        // Headings, symbols and footers from all seven sheets. The Greek letters, "√", "⇒" and "∞"
        // also show that the characters in the PDF can be read back as Unicode. Only presence is
        // checked, not order or sheet, and a missing text is named in the failure.
        for (const char* s : {"Zarvell Engrenagens", "Projeto / Comprovação da capacidade de carga", "Roda motora:",
                              "Pinhão nº 19", "Nome do responsável:", "João", "Sumário", "Montagem e forças",
                              "Força tangencial (sobre o dw):", "2. Características geométricas", "Característica",
                              "Notação", "Ângulo de hélice sobre d", "β", "α", "ετ", "12°00'00\"",
                              "Tolerância para dist entre centros", "3. Acabamento superficial", "µm",
                              "Zarvell - Folha 1 de 7", "Zarvell - Folha 2 de 7", "4. Características de ajuste",
                              "Espessura circular normal teórica", "Gráfico do jogo máximo entre flancos", "ΣAste",
                              "Zarvell - Folha 3 de 7", "5. Desvios máximos (mm)", "Desvio total no perfil evolvente",
                              "FHα", "⇒", "Propagação esperada com o erro da roda master", "6. Padrões para evolvente",
                              "Padrão de evolvente nº", "Zarvell - Folha 4 de 7", "7. Fatores de influência", "KHβ",
                              "√", "∞ = Vida longa (teoricamente infinita)", "Zarvell - Folha 5 de 7",
                              "10. Materiais", "σ", "Temperatura máxima das rodas", "Zarvell - Folha 6 de 7",
                              "16. Histograma de utilização", "Percentual equivalente = 100.000 %",
                              "18. Capacidade pelo critério de pressão", "Zarvell - Folha 7 de 7"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        // pdftotext ends each page with a form feed, so seven of them mean exactly seven pages,
        // with no blank one added.
        QCOMPARE(t.count(QChar('\f')), 7);
    }

private:
    // The service that was installed before init(), held for the length of one test.
    std::shared_ptr<platform::WindowService> oldWindows_;
};

ZARV_WINDOW_TEST(ReportWindow, ReportWindowTest);
#include "tst_ReportWindow.moc"
