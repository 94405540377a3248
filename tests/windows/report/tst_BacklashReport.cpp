// The backlash report as the user prints it: the backlash chain computed up to
// its result window, Print on the toolbar, the sheet boxes of the report
// window, "&Imprimir", the PDF read back with pdftotext. Both sheets carry the
// result window's values; sheet 2 alone prints without the identification;
// saved, opened again and printed, the report reads the same.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/project/ProjectFile.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// Captions and values of the result window's ten rows.
QStringList resultado()
{
    QStringList l;
    Window* w = test::janela("frmResultGeral");
    for (int i = 0; i < 10; ++i)
        l << w->label("lblResultValor", i)->text();
    return l;
}

} // namespace

class BacklashReportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // Print on the toolbar with the given sheet boxes to a PDF; its text.
    QString imprime(bool folha1, bool folha2)
    {
        test::ImpressoraPdf impressora("jogo.pdf");
        const QString& pdf = impressora.caminho();
        app::tbrToolbarButtonClick(6);
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        if (w == nullptr)
            return {};
        const bool folhas[2] = {folha1, folha2};
        for (int k = 0; k < 7; ++k) {
            QCheckBox* c = w->check("chkSelecPag", k);
            if (k >= 2) {
                if (c->isVisible())
                    return "sheet box " + QString::number(k) + " shown";
                continue;
            }
            if (!c->isVisible())
                return "sheet box " + QString::number(k) + " hidden";
            if (c->isChecked() != folhas[k])
                test::clica(c, QPoint(5, c->height() / 2));
        }
        w->button("cmdPrintOk")->click();
        if (!impressora.impresso())
            return {};
        if (qEnvironmentVariableIsSet("ZARV_PDF_COPIA"))  // for a look at the sheets
            QFile::copy(pdf, qEnvironmentVariable("ZARV_PDF_COPIA") + QFileInfo(pdf).fileName());
        return impressora.texto();
    }

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
        env_ = std::make_unique<test::RealProjectWindows>();
    }
    void cleanup() { env_.reset(); }

    void bothSheetsCarryTheResultsAndReadTheSameAfterOpen()
    {
        test::calculoDeJogo();  // every step of the module, then its result window
        test::ativa("frmResultGeral");
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        const QStringList valores = resultado();
        for (const QString& v : valores)
            QVERIFY(!v.isEmpty());
        const std::array<float, 9> antesMin = gDadosAjuste.gJogoMin;

        const QString t = imprime(true, true);
        QVERIFY2(!t.isEmpty(), "a PDF was printed");
        for (const char* s :
             {"Engrenagens cilíndricas - Jogo entre flancos (JEF)", "Sumário", "Jogo entre flancos", "Materias",
              "1. Características geométricas", "Distância entre centros inferior", "59.950",
              "Distância entre centros superior", "60.050", "Espessura circ normal do dente inf", "3.250",
              "2.875", "Espessura circ normal do dente sup", "3.375", "2.950", "2. Temperaturas", "3. Materiais",
              "Material da caixa:", "4. Jogo entre flancos", "JEF de serviço, estabilizado inferior", "Jns i", "jne s",
              "JEF teórico superior", "Gráfico do jogo mínimo entre flancos", "Gráfico do jogo máximo entre flancos",
              "jn7 = jn6 + influência da temperatura = Jogo resultante", "Folga", "Interferência",
              "Zarvell - Folha 1 de 2", "Zarvell - Folha 2 de 2"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QVERIFY2(!t.contains(QString::fromUtf8("Tolerância para dist entre centros")), "the limits take its place");
        for (const QString& v : valores)
            QVERIFY2(t.contains(v), qPrintable(v));
        QCOMPARE(t.count(QChar('\f')), 2);
        QVERIFY(gDadosAjuste.gJogoMin == antesMin);
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());

        // Sheet 2 alone: its header, table and charts, no identification.
        const QString t2 = imprime(false, true);
        QVERIFY(t2.contains(QString::fromUtf8("Zarvell - Folha 2 de 2")));
        QVERIFY(!t2.contains(QString::fromUtf8("Sumário")));
        QVERIFY(!t2.contains(QString::fromUtf8("Folha 1 de 2")));
        QCOMPARE(t2.count(QChar('\f')), 1);

        // Save, a fresh start, Open: the same report.
        const std::string arquivo = (std::filesystem::path(env_->root) / "jogo.jef").string();
        QVERIFY(project::saveProjectFile(arquivo, "Jogo").status == project::SaveStatus::Ok);
        WindowRegistry::instance().unloadAll();
        test::esvazia();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {arquivo};
        app::tbrToolbarButtonClick(3);
        test::esvazia();
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QVERIFY(test::janela("frmResultGeral"));
        QCOMPARE(resultado(), valores);
        QCOMPARE(imprime(true, true), t);
    }
};

ZARV_WINDOW_TEST(BacklashReport, BacklashReportTest);

#include "tst_BacklashReport.moc"
