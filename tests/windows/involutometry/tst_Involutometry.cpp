// The involutometry module through its real windows, as a user meets them:
// the toolbar button, the profile-kind window, every step of each of the
// twelve profile kinds with values typed where a user types them (or the
// assistant where a user takes it); then Save, a fresh program, Open, and
// every text of the data box the same. Beside it the profile-kind window
// (its rows at once, Voltar) and the keys of the hob dialogs.
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/involutometry/InvResult.h"
#include "core/project/ProjectFile.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/InvolutometryWalk.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"
#include "windows/workflow/InputDialog.h"
#include "support/DxfReadBack.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

using namespace test::inv;

QStringList caixaInvolutometria()
{
    QStringList l;
    Window* w = test::janela("frmPermuta");
    // A hidden row's label is not seen (the restore fills it, the steps do not).
    for (int i = 0; i <= 16 && w; ++i) {
        const bool visivel = w->button("cmdPermutaAltera", i)->isVisibleTo(w);
        l << (visivel ? w->button("cmdPermutaAltera", i)->text() + " | " + test::textoVisto(w->label("lblCxDados", i)) + " | shown"
                      : QString(" |  | hidden"));
    }
    return l;
}

// Print from the toolbar to a PDF; the text of the PDF ("" when none came).
QString imprime()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("relatorio.pdf");
    setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
    app::tbrToolbarButtonClick(6);  // Print
    if (Window* w = test::janela(report::kFrmSelecPrintCCC))
        w->button("cmdPrintOk")->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setReportPrinterSource({});
    if (!QFile::exists(pdf))
        return {};
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The result window after the last step: the figure drawn, Save on, the
// notable diameters by kind, the tooth section and back, a DXF that ezdxf
// reads. Returns the texts that must come back after Open.
void resultado(test::RealProjectWindows& env, const test::inv::Tipo& t, QStringList& textos)
{
    textos.clear();
    Window* r = test::janela("frmResultPermuta");
    QVERIFY2(r && r->isVisible(), "the result window is shown");
    test::ativa("frmResultPermuta");
    foto("frmResultPermuta", t.tipo == 3 ? "" : "-outro");
    QCOMPARE(r->windowTitle(), QString::fromUtf8(" Involutometria do dente"));
    QVERIFY2(workflow::mainFrame().menuEnabled("mdiArqSalvar"), "Save");
    QVERIFY(r->button("cmdDa")->isEnabled());

    // The notable diameters, modal: read and closed from inside.
    QStringList diametros;
    test::respondeModal(
        "frmPermutaDiam", [r] { test::clica(r->button("cmdNotaveis")); },
        [&diametros](Window* d) {
            foto("frmPermutaDiam");
            // Centred on the screen it stands on (a window of its own by its
            // area, one in the main window's area by its frame).
            const QWidget* f = d->frameWidget();
            const QRect tela = f->screen()->geometry();
            const QRect janela(f->mapToGlobal(QPoint(0, 0)), f->size());
            QCOMPARE(janela.x(), tela.x() + (tela.width() - janela.width()) / 2);
            QCOMPARE(janela.y(), tela.y() + (tela.height() - janela.height()) / 2);
            for (int i = 0; i < 6; ++i)
                diametros << d->label("lblDiametros", i)->text();
            test::clica(d->button("cmdDiamOk"));
        });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(diametros.size(), 6);
    const bool chanfroAcabado = t.tipo == 1 || t.tipo == 3 || t.tipo == 6;
    const bool chanfroFresado = t.tipo <= 6;
    const bool evolventeAcabada = t.tipo == 3 || t.tipo == 6 || t.tipo == 9 || t.tipo == 12;
    const bool tem[6] = {true, chanfroAcabado, chanfroFresado, true, evolventeAcabada, true};
    for (int i = 0; i < 6; ++i) {
        QVERIFY2((diametros[i] == "---") == !tem[i], qPrintable(QString("row %1: %2").arg(i).arg(diametros[i])));
        QVERIFY2(!diametros[i].contains("nan") && !diametros[i].contains("inf") && !diametros[i].isEmpty(),
                 qPrintable(diametros[i]));
    }
    QVERIFY(diametros[0].toDouble() > diametros[5].toDouble());
    QVERIFY(!test::janela("frmPermutaDiam"));

    // The tooth section and back; the keys of the view.
    test::clica(r->button("cmdInvolutoOk"));
    QCOMPARE(r->windowTitle(), QString::fromUtf8(" Desenho do dente - Seção transversal"));
    foto("frmResultPermuta", t.tipo == 3 ? "-dente" : "-dente-outro");
    QCOMPARE(int(gDadosInv.gDesenhoDente), -1);
    QTest::keyClick(r->textBox("txtDiametro"), Qt::Key_PageUp);
    QTest::keyClick(r->textBox("txtDiametro"), Qt::Key_Left);
    QVERIFY(gDadosDes.gNivelZoom < 0);
    QTest::keyClick(r->textBox("txtDiametro"), Qt::Key_Home);
    QCOMPARE(gDadosDes.gNivelZoom, 0.0f);
    QCOMPARE(gDadosDes.gPanEsquerda, 0.0f);
    test::clica(r->button("cmdInvolutoOk"));
    QCOMPARE(r->windowTitle(), QString::fromUtf8(" Involutometria do dente"));

    // DXF on ten layers, read back.
    static int n = 0;
    const std::string dxf = (std::filesystem::path(env.root) / ("dente" + std::to_string(++n) + ".dxf")).string();
    env.files->answers = {dxf};
    test::clica(r->button("cmdInvolutoDXF", 0));
    for (const auto& m : env.messages->shown)
        QFAIL(("DXF: " + m.text).c_str());
    QVERIFY(std::filesystem::exists(dxf));
    if (const auto l = test::fLeDxfComEzdxf(dxf)) {
        QVERIFY2(l->erro.empty(), l->erro.c_str());
        QCOMPARE(l->entidades.count("LINE LCentro") ? l->entidades.at("LINE LCentro") : 0, 3);
        QCOMPARE(l->entidades.count("ARC RaioCab") ? l->entidades.at("ARC RaioCab") : 0, 1);
    }
    // The report: every sheet printed, the tip diameter as the window shows it.
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty() && workflow::mainFrame().menuEnabled("mdiArqImprimir")) {
        const QString t = imprime();
        QVERIFY2(!t.isEmpty(), ("a PDF was printed: " + env.lastMessage()).c_str());
        QVERIFY2(t.contains(diametros[0]), qPrintable(diametros[0]));
        QVERIFY(t.contains("Zarvell - Folha 1 de"));
        QVERIFY(!t.contains("nan") && !t.contains("inf"));
        for (const auto& m : env.messages->shown)
            QFAIL(("print: " + m.text).c_str());
        test::ativa("frmResultPermuta");
        // The report drew the tooth section on paper; the window still shows the
        // involutometry, so the first click on the switch shows the section.
        QCOMPARE(r->windowTitle(), QString::fromUtf8(" Involutometria do dente"));
        test::clica(r->button("cmdInvolutoOk"));
        QCOMPARE(r->windowTitle(), QString::fromUtf8(" Desenho do dente - Seção transversal"));
        QCOMPARE(int(gDadosInv.gDesenhoDente), -1);
        test::clica(r->button("cmdInvolutoOk"));
        QCOMPARE(r->windowTitle(), QString::fromUtf8(" Involutometria do dente"));
    }
    textos << r->windowTitle() << diametros;
}
} // namespace

class InvolutometryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        // The window layout of the shipped appearance file.
        auto& l = gLayoutJan;
        l.gLarguraJanelas = 7750;
        l.gAlturaJanelas = 8900;
        l.gPosicaoBotoes = 8000;
        l.gPosicaoJanelasRef = 7520;
    }
    void cleanup() { env_.reset(); }

    // The first use shows kind 3 with every row; each click lays the data box
    // out at once; Voltar closes the module and asks nothing afterwards.
    void profileKindWindow()
    {
        app::tbrToolbarButtonClick(kBotaoInv);
        test::ativa("frmProtubFuncao");
        Window* f = test::janela("frmProtubFuncao");
        Window* caixaInvolutometria = test::janela("frmPermuta");
        QVERIFY(f && caixaInvolutometria);
        QCOMPARE(f->windowTitle(), QString::fromUtf8(" Características do perfil de referência"));
        QVERIFY(f->check("chkPermuta", 0)->isChecked());
        QVERIFY(f->check("chkPermuta", 1)->isChecked());
        QVERIFY(f->option("optProtub", 1)->isChecked());
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), 3);
        for (int i = 0; i <= 16; ++i) {
            QVERIFY(caixaInvolutometria->button("cmdPermutaAltera", i)->isVisibleTo(caixaInvolutometria));
            QVERIFY(!caixaInvolutometria->button("cmdPermutaAltera", i)->isEnabled());
        }
        test::inv::escolhe({8, false, 0, false});
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), 8);
        for (int i : {10, 11, 12, 13, 14, 16})
            QVERIFY(!caixaInvolutometria->button("cmdPermutaAltera", i)->isVisibleTo(caixaInvolutometria));
        QCOMPARE(twips(caixaInvolutometria->button("cmdPermutaAltera", 15)->y()), 2550);
        QCOMPARE(f->control("pctProtub", 1)->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(f->control("pctProtub", 2)->palette().color(QPalette::Window), QColor(128, 128, 0));
        QVERIFY(test::textosCortados("frmProtubFuncao").isEmpty());

        test::clica(f->button("cmdProtubCancela"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmProtubFuncao"));
        QVERIFY(!test::janela("frmPermuta"));
        QVERIFY(!workflow::mainFrame().buttonPressed(kBotaoInv));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), 8);  // the clicks before Voltar stay
    }

    // The hob dialogs as a user meets them: limits shown, a value out of them
    // refused and the field emptied, F9 takes the previous value; reopening a step clears the later rows.
    void hobDialogKeysAndReopening()
    {
        app::tbrToolbarButtonClick(kBotaoInv);
        test::ativa("frmProtubFuncao");
        test::clica(test::janela("frmProtubFuncao")->button("cmdProtubFuncao"));
        for (auto [nome, valor] : test::inv::passos(test::inv::kTipos[2], false)) {
            if (std::string(nome) == "frmEspDenteCar")
                break;
            confirma(nome, valor);
            if (QTest::currentTestFailed())
                return;
        }
        test::ativa("frmEspDenteCar");
        InputDialog* d = test::dialogo("frmEspDenteCar");
        QCOMPARE(d->limitText(0), QString("0.000"));
        QCOMPARE(d->limitText(1), QString("3.142"));
        QVERIFY(!d->previousButton()->isEnabled());
        test::digita(d, 0, "9");
        test::clica(d->okButton());
        QCOMPARE(env_->lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(test::janela("frmEspDenteCar")->isVisible());
        test::digita(d, 0, "3.1");
        test::clica(d->okButton());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmEspDenteCar"));
        QCOMPARE(gDadosInv.gEspessuraFerr, 3.1f);
        QCOMPARE(gDadosProjeto[310], std::string("3.1"));
        Window* caixaInvolutometria = test::janela("frmPermuta");
        QCOMPARE(test::textoVisto(caixaInvolutometria->label("lblCxDados", 6)), QString("3.100"));
        QVERIFY(caixaInvolutometria->button("cmdPermutaAltera", 6)->isEnabled());

        // Reopening step 6: buttons 6 on disabled, labels 6 on cleared, the
        // dialog shows its previous value and F9 takes it.
        test::clica(caixaInvolutometria->button("cmdPermutaAltera", 6));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!caixaInvolutometria->button("cmdPermutaAltera", 6)->isEnabled());
        QVERIFY(test::textoVisto(caixaInvolutometria->label("lblCxDados", 6)).isEmpty());
        QVERIFY(caixaInvolutometria->button("cmdPermutaAltera", 5)->isEnabled());
        test::ativa("frmEspDenteCar");
        d = test::dialogo("frmEspDenteCar");
        QCOMPARE(d->previousText(), QString("3.100"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmEspDenteCar"));
        QCOMPARE(test::textoVisto(caixaInvolutometria->label("lblCxDados", 6)), QString("3.100"));
        test::ativa("frmAltCabCar");
        QVERIFY(test::dialogo("frmAltCabCar"));
        QCOMPARE(test::dialogo("frmAltCabCar")->limitText(0), QString("-0.500"));
        QVERIFY(test::textosCortados("frmAltCabCar").isEmpty());
    }

    // A thin hob tooth: 0.5 mm typed at step 6 (its limits take 0 to 3.142)
    // keeps the total height within 0.5 / tan 20 / 4 = 0.343 and 0.5 / tan 20
    // = 1.374, below 2.25 mn = 4.5. "&Assistente" proposed 4.5 there, which
    // its own check refused and emptied, and "&OK" then asked for a value:
    // it proposes the nearest height the limits take, and Enter goes on.
    void thinHobToothSuggestsAHeightWithinItsLimits()
    {
        app::tbrToolbarButtonClick(kBotaoInv);
        test::ativa("frmProtubFuncao");
        QTest::mouseClick(test::janela("frmProtubFuncao")->button("cmdProtubFuncao"), Qt::LeftButton);
        for (auto [nome, valor] : test::inv::passos(test::inv::kTipos[2], false)) {
            if (std::string(nome) == "frmAltTotal")
                break;
            confirma(nome, std::string(nome) == "frmEspDenteCar" ? "0.5" : valor);
            if (QTest::currentTestFailed())
                return;
        }
        test::ativa("frmAltTotal");
        InputDialog* d = test::dialogo("frmAltTotal");
        QVERIFY(d);
        QCOMPARE(d->limitText(0), QString("0.343"));
        QCOMPARE(d->limitText(1), QString("1.374"));
        const std::size_t mensagens = env_->messages->shown.size();
        test::clica(d->suggestionButton());
        QCOMPARE(env_->messages->shown.size(), mensagens);
        QCOMPARE(d->fieldText(0), QString("1.374"));
        test::tecla(Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(env_->messages->shown.size(), mensagens);
        QVERIFY(!test::janela("frmAltTotal"));
        QCOMPARE(gDadosInv.gAltTotal, 1.374f);
        test::ativa("frmAngFlancoCar");
    }

    // A tooth too large for the drawing area: the report window proposes the
    // magnification 0 and brings a typed 1 back to it; the report still
    // prints, the involutometry at 1:n and the tooth at 1:1.
    void toothLargerThanTheSheetPrints()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
        app::tbrToolbarButtonClick(kBotaoInv);
        test::ativa("frmProtubFuncao");
        test::inv::escolhe({8, false, 0, false});
        test::clica(test::janela("frmProtubFuncao")->button("cmdProtubFuncao"));
        test::esvazia();
        const std::pair<const char*, const char*> grande[] = {
            {"frmZ", "6"},           {"frmmodnorm", "70"},        {"frmAngPressao", "20"},
            {"frmAngHelice", "0"},   {"frmEspessura", "109.956"}, {"frmEspDenteCar", "109.956"},
            {"frmAltCabCar", "87.5"}, {"frmAltTotal", "157.5"},   {"frmAngFlancoCar", "20"},
            {"frmRCrista", "17.5"},
        };
        for (auto [nome, valor] : grande) {
            confirma(nome, valor);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(test::janela("frmResultPermuta"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("grande.pdf");
        setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
        app::tbrToolbarButtonClick(6);  // Print
        test::ativa(report::kFrmSelecPrintCCC);
        Window* w = test::janela(report::kFrmSelecPrintCCC);
        QVERIFY(w);
        QCOMPARE(w->label("lblNumPg")->text(), QString::fromUtf8("Ampliação máx para o desenho do dente 0:1"));
        QLineEdit* caixaAmpliacao = w->textBox("txtUltimaPg");
        QCOMPARE(caixaAmpliacao->text(), QString("0"));
        test::focaCampo(caixaAmpliacao, "txtUltimaPg");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::esvazia();
        QCOMPARE(caixaAmpliacao->text(), QString("0"));
        test::clica(w->button("cmdPrintOk"));
        test::esvazia();
        setReportPrinterSource({});
        for (const auto& m : env_->messages->shown)
            QFAIL(("print: " + m.text).c_str());
        QVERIFY(QFile::exists(pdf));
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished(20000));
        const QString t = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(t.contains("4. Involutometria - Escala: 1:2"), qPrintable(t));
        QVERIFY2(t.contains("5. Desenho do dente - Escala: 1:1"), qPrintable(t));
        QVERIFY(t.contains("Zarvell - Folha 3 de 3"));
    }

    void walkEveryKindSaveAndOpen_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("helicoidal");
        for (const test::inv::Tipo& t : test::inv::kTipos)
            QTest::newRow(qPrintable(QString("kind %1").arg(t.tipo))) << t.tipo << (t.tipo % 3 == 0);
    }
    void walkEveryKindSaveAndOpen()
    {
        QFETCH(int, tipo);
        QFETCH(bool, helicoidal);
        const test::inv::Tipo& t = test::inv::kTipos[tipo - 1];
        app::tbrToolbarButtonClick(kBotaoInv);
        test::ativa("frmProtubFuncao");
        test::inv::escolhe(t);
        foto("frmProtubFuncao");
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), t.tipo);
        test::clica(test::janela("frmProtubFuncao")->button("cmdProtubFuncao"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QString::fromStdString(workflow::mainFrame().panel(1).text),
                 QString::fromUtf8(t.chanfrar ? " Caracol para chanfrar: Sim " : " Caracol para chanfrar: Não "));
        for (auto [nome, valor] : test::inv::passos(t, helicoidal)) {
            confirma(nome, valor);
            for (const auto& m : env_->messages->shown)
                QFAIL((std::string(nome) + ": " + m.text).c_str());
            if (QTest::currentTestFailed())
                return;
        }
        QStringList figura;
        resultado(*env_, t, figura);
        if (QTest::currentTestFailed())
            return;
        const QStringList antes = caixaInvolutometria();
        for (int i = 0; i <= 16; ++i) {
            const QStringList partes = antes[i].split(" | ");
            if (partes[2] == "shown")
                QVERIFY2(!partes[1].isEmpty(), qPrintable(antes[i]));
            QVERIFY2(!antes[i].contains("nan") && !antes[i].contains("inf"), qPrintable(antes[i]));
        }

        const std::string path = (std::filesystem::path(env_->root) / "dente.inv").string();
        QVERIFY(project::saveProjectFile(path, "Inv").status == project::SaveStatus::Ok);
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        gLayoutJan.gLarguraJanelas = 7000;  // a fresh program: another layout, the same texts
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), t.tipo);
        QCOMPARE(caixaInvolutometria(), antes);
        Window* c = test::janela("frmPermuta");
        for (int i = 0; i <= 16; ++i)
            QVERIFY(c->button("cmdPermutaAltera", i)->isEnabled());
        QVERIFY(workflow::mainFrame().buttonPressed(kBotaoInv));
        QStringList deNovo;
        resultado(*env_, t, deNovo);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(deNovo, figura);
    }
};

ZARV_WINDOW_TEST(Involutometry, InvolutometryTest);

#include "tst_Involutometry.moc"
