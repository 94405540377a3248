// The tooth-drawing module as a user works it, through its windows only, over
// the real registry, routers, data box and project files: started from its
// toolbar button, every step typed or taken from its suggestion (the hob's
// flank angle other than the pressure angle), the drawing, the report printed
// to a PDF while the CAD export window waits, Save, a fresh
// start and Open; the data box and every point of the drawn flank as before.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/drawing/ToothDrawing.h"
#include "core/platform/Files.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/JanelaRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/drawing/DrawingWalk.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

QString mensagens(const test::ScriptedMessages& m)
{
    QStringList t;
    for (const auto& s : m.shown) t << QString::fromStdString(s.text);
    return t.join(" | ");
}

// The data box: every label and step caption.
QStringList caixaDesenho()
{
    QStringList t;
    Window* w = test::janela("frmDes");
    if (!w) return {"frmDes missing"};
    for (int i = 0; i <= 9; ++i) {
        t << test::textoVisto(w->label("lblCxDados", i));
        if (auto* b = qobject_cast<QAbstractButton*>(w->control("cmdDesAltera", i))) t << b->text();
    }
    return t;
}

// The values of the data box that the report prints as they stand: teeth,
// module, thickness, tip, chamfer-start and root diameters, tool tip radius
// (the angles print in degrees, minutes and seconds).
QStringList valoresCaixa()
{
    QStringList t;
    Window* w = test::janela("frmDes");
    for (int i : {0, 1, 5, 6, 7, 8, 9})
        t << test::textoVisto(w->label("lblCxDados", i));
    return t;
}

// The generated flank of the module's wheel, point for point.
QStringList flanco()
{
    QStringList t;
    for (const Ponto& p : fPerfilFlanco(1, 0, 60)) t << QString::number(p.x, 'g', 17) + " " + QString::number(p.y, 'g', 17);
    return t;
}

} // namespace

class ToothDrawingEndToEndTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> amb_;

    // Print on the toolbar: the report window proposes the largest scale and
    // brings a larger one typed back to it; "&Imprimir" prints to a PDF; its
    // text (pdftotext).
    void imprimeRelatorio(QString& texto)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("des.pdf");
        setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        app::tbrToolbarButtonClick(6);
        test::ativa(report::kFrmSelecPrintCCC);
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        QVERIFY(w);
        const int maxima = report::fAmpliacaoMaxima(gGeo.gNumDentes1, gGeo.gDiamPe1, gGeo.gDiamCabeca1, 140);
        QVERIFY(maxima > 1);
        QCOMPARE(w->label("lblNumPg")->text(), QString::fromUtf8("Ampliação máxima possível  ") + QString::number(maxima) + ":1");
        for (int k = 0; k < 7; ++k)
            QVERIFY(!w->check("chkSelecPag", k)->isVisible());
        QLineEdit* escala = w->textBox("txtUltimaPg");
        QCOMPARE(escala->text(), QString::number(maxima));
        escala->setFocus();
        escala->selectAll();
        QTest::keyClicks(escala, QString::number(maxima + 7));
        QTest::keyClick(escala, Qt::Key_Tab);
        QCOMPARE(escala->text(), QString::number(maxima));
        w->button("cmdPrintOk")->click();
        test::des::esvazia();
        setReportPrinterSource({});
        QVERIFY(!test::janela(report::kFrmSelecPrintCCC));
        QVERIFY(QFile::exists(pdf));
        if (qEnvironmentVariableIsSet("ZARV_PDF_COPIA"))  // for a look at the sheets
            QFile::copy(pdf, qEnvironmentVariable("ZARV_PDF_COPIA") + QFileInfo(pdf).fileName());
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(20000));
        texto = QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void init()
    {
        amb_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        test::des::esvazia();
        amb_.reset();
    }

    void fromTheButtonToTheDrawingAndBackFromTheFile()
    {
        auto& lay = gLayoutJan;
        lay.gLarguraJanelas = 7750;
        lay.gAlturaJanelas = 8900;
        lay.gPosicaoBotoes = 8000;
        lay.gPosicaoJanelasRef = 7520;
        app::tbrToolbarButtonClick(31);
        test::des::esvazia();
        QCOMPARE(QString::fromStdString(gModulo), QString("Des"));
        test::des::ateDesenho();
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(mensagens(*amb_->messages)));
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QCOMPARE(gPerfilRef.gUsaPerfilFerr, int16_t(-1));
        Window* desenho = test::janela(kFrmDesenhoFA);
        QVERIFY(desenho && desenho->isVisible());
        const QStringList antesCaixa = caixaDesenho();
        for (int i = 0; i <= 9; i += 1)
            QVERIFY2(!test::textoVisto(test::janela("frmDes")->label("lblCxDados", i)).isEmpty(), qPrintable(antesCaixa.join('|')));
        const QStringList antesFlanco = flanco();
        QVERIFY(antesFlanco.size() > 20);

        // "CAD Motora" opens the export window, which will read the wheel's
        // exchange file; then the report is printed while it stays open.
        test::clica(desenho->button("cmdCad1"));
        test::des::esvazia();
        QVERIFY(test::janela("frmVemor"));
        const std::string troca = platform::joinPath(gPastas.gPastaSetup, "zvfrome.dat");
        const auto antesTroca = platform::readRegularFile(troca, 1 << 20);
        QVERIFY(antesTroca && antesTroca->size() > 208);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
        QString t;
        imprimeRelatorio(t);
        QVERIFY2(!QTest::currentTestFailed(), "the report window");
        for (const char* s : {"Engrenagens cilíndricas - Desenho dos dentes", "1. Características geométricas",
                              "Número de dentes", "Diâmetro de início do chanfro", "Raio na cabeça da ferramenta",
                              "Seção transversal", "Zarvell - Folha 1 de 1"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QVERIFY2(t.contains("Escala " + QString::number(gEstado.gAmpliacaoDes) + ":1"), qPrintable(t));
        QVERIFY(t.contains(QString::fromUtf8("22°30'00\"")) == false);  // the pair's pressure angle prints, not the hob's
        QVERIFY(t.contains(QString::fromUtf8("20°00'00\"")));
        QVERIFY(t.contains(QString::fromUtf8("15°00'00\"")));
        for (const QString& valor : valoresCaixa()) {
            QVERIFY(!valor.isEmpty());
            QVERIFY2(t.contains(valor), qPrintable(valor));
        }
        QCOMPARE(t.count(QChar('\f')), 1);
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        // Printing changed neither the drawing nor the data nor the exchange file.
        QCOMPARE(caixaDesenho(), antesCaixa);
        QCOMPARE(flanco(), antesFlanco);
        QCOMPARE(platform::readRegularFile(troca, 1 << 20), antesTroca);
        const std::string dxf = (std::filesystem::path(amb_->root) / "dente.dxf").string();
        amb_->files->answers = {dxf};
        test::clica(test::janela("frmVemor")->button("cmdVemorOK"));
        test::des::esvazia();
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QVERIFY(std::filesystem::file_size(dxf) > 1000);
        QVERIFY(!test::janela("frmVemor"));

        // Save on the toolbar, a fresh start, Open on the toolbar.
        const std::string arquivo = (std::filesystem::path(amb_->root) / "dente.des").string();
        amb_->files->answers = {arquivo};
        app::tbrToolbarButtonClick(4);
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QVERIFY(std::filesystem::exists(arquivo));
        WindowRegistry::instance().unloadAll();
        test::des::esvazia();
        resetProgramState();
        workflow::mainFrame().reset();
        amb_->files->answers = {arquivo};
        app::tbrToolbarButtonClick(3);
        test::des::esvazia();
        QVERIFY2(amb_->messages->shown.empty(), qPrintable(mensagens(*amb_->messages)));
        QCOMPARE(QString::fromStdString(gModulo), QString("Des"));
        desenho = test::janela(kFrmDesenhoFA);
        QVERIFY(desenho && desenho->isVisible());
        QCOMPARE(caixaDesenho(), antesCaixa);
        QCOMPARE(flanco(), antesFlanco);
    }
};

ZARV_WINDOW_TEST(ToothDrawingEndToEnd, ToothDrawingEndToEndTest);
#include "tst_ToothDrawingEndToEnd.moc"
