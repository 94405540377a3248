// The Print command through its own printer path: the report window's
// "&Imprimir" opens Qt's print dialog (no printer put in its place by the
// test), and the test answers the dialog as a user does. "Imprimir para
// arquivo (PDF)" onto a full disk leaves the old file whole, says so and
// keeps the window; the diagram window's request holds through a cancelled
// dialog until a print completes; and the picture of sheet 1 is decoded once
// while the program runs.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QKeySequence>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QtTest>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/ParExemplo.h"
#include "core/loadcap/SelecaoResultados.h"
#include "core/platform/DataFolders.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/platform/QtPrinter.h"
#include "windows/report/ReportPdf.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

Window* relatorio() { return test::janela(report::kFrmSelecPrintCCC); }

std::string bytes(const QString& arquivo)
{
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The pictures a PDF holds.
int figuras(const QString& pdf)
{
    const std::string b = bytes(pdf);
    int n = 0;
    for (std::size_t k = b.find("/Subtype /Image"); k != std::string::npos; k = b.find("/Subtype /Image", k + 1))
        ++n;
    return n;
}

// The helical steel pair, computed (its inputs straight into the records, as
// the module's last step leaves them).
void calculaPar()
{
    test::montaParHelicoidalAco();
    gModulo = "ccc";
    QVERIFY(calculaCapacidadeCompleta(30).ok);
}

// Answers Qt's print dialog while it lives, as a user does: "Imprimir para
// arquivo (PDF)" with the file typed into its field and the print button, or
// (no file) the cancel button. Qt's question whether to replace a file that
// exists is answered yes. A dialog still open kPrazo after its answer (the
// key or the button did not close it, or a box of its own waits over it)
// would hold its exec() for ever: the guard closes the boxes and the dialog
// and writes what was answered and what stayed open in `falha`, which each
// test checks as soon as the print command has returned.
class Dialogo : public QObject {
public:
    static constexpr int kPrazo = 10000;  // ms

    // With a key, the first dialog is answered by that key pressed where its
    // focus is (through the application's key filter), the file typed first;
    // any dialog after it is cancelled (and counted).
    explicit Dialogo(QString arquivo = {}, Qt::Key tecla = Qt::Key_unknown)
        : arquivo_(std::move(arquivo)), tecla_(tecla)
    {
        relogio_.setInterval(5);
        connect(&relogio_, &QTimer::timeout, this, [this] { responde(); });
        relogio_.start();
    }
    int vistos = 0;  // print dialogs answered
    QString falha;   // what the guard found, empty when every answer closed its dialog

private:
    void responde()
    {
        if (respondido_ && respondido_->isVisible() && desde_.elapsed() > kPrazo) {
            guarda();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto* m = qobject_cast<QMessageBox*>(w); m && m->button(QMessageBox::Yes)) {
                clica(m->button(QMessageBox::Yes));
                return;
            }
            auto* d = qobject_cast<QPrintDialog*>(w);
            if (!d || d == respondido_)
                continue;
            respondido_ = d;
            desde_.start();
            ++vistos;
            auto* botoes = d->findChild<QDialogButtonBox*>();
            QPushButton* aceita = nullptr;
            QPushButton* cancela = nullptr;
            for (QAbstractButton* b : botoes ? botoes->buttons() : QList<QAbstractButton*>{}) {
                if (botoes->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    aceita = qobject_cast<QPushButton*>(b);
                if (botoes->buttonRole(b) == QDialogButtonBox::RejectRole)
                    cancela = qobject_cast<QPushButton*>(b);
            }
            if (arquivo_.isEmpty() || (tecla_ != Qt::Key_unknown && vistos > 1)) {
                resposta_ = "its cancel button";
                clica(cancela);
                return;
            }
            if (auto* impressoras = d->findChild<QComboBox*>("printers"))
                for (int i = 0; i < impressoras->count(); ++i)
                    if (impressoras->itemText(i).contains("PDF"))
                        impressoras->setCurrentIndex(i);
            if (auto* campo = d->findChild<QLineEdit*>("filename"))
                campo->setText(arquivo_);
            if (tecla_ != Qt::Key_unknown) {
                resposta_ = "the key " + QKeySequence(tecla_).toString();
                QTimer::singleShot(0, d, [d, tecla = tecla_] {
                    QWidget* foco = QApplication::focusWidget();
                    QTest::keyClick(foco && d->isAncestorOf(foco) ? foco : d, tecla);
                });
                return;
            }
            resposta_ = "its print button";
            clica(aceita);
            return;
        }
    }

    // The dialog outlived its answer: what is open is written down, the
    // boxes over it closed, then the dialog, so its exec() returns.
    void guarda()
    {
        QStringList abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal())
                abertas << QString("%1 \"%2\"").arg(w->metaObject()->className(), w->windowTitle());
        falha = QString("the print dialog answered by %1 was still open %2 s later (open: %3)")
                    .arg(resposta_).arg(kPrazo / 1000).arg(abertas.join(", "));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible())
                m->reject();
        QPointer<QPrintDialog> d = respondido_;
        respondido_ = nullptr;
        relogio_.stop();  // nothing more is answered: the test fails
        QTimer::singleShot(0, d, [d] {
            if (d)
                d->reject();
        });
    }

    // Clicked once this answer has returned: the dialog's own question (a
    // modal loop of its own) is then answered by the next tick.
    static void clica(QAbstractButton* b)
    {
        if (b)
            QTimer::singleShot(0, b, &QAbstractButton::click);
    }

    QString arquivo_;
    Qt::Key tecla_;
    QTimer relogio_;
    QPointer<QPrintDialog> respondido_;  // cleared when the dialog is deleted, so a new one at its address is seen
    QElapsedTimer desde_;                // since the answer
    QString resposta_;                   // the answer, in words
};

// A full disk while it lives: no file grows past 2 kB (the write fails with
// EFBIG, the signal ignored).
struct DiscoCheio {
    rlimit antes{};
    void (*sinal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    DiscoCheio()
    {
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit r = antes;
        r.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiscoCheio()
    {
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, sinal);
    }
};

std::vector<std::string> textos(const test::ScriptedMessages& m)
{
    std::vector<std::string> t;
    for (const auto& s : m.shown)
        t.push_back(s.text);
    return t;
}

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealWindows>(); }
    void cleanup()
    {
        ui::setReportPrinterSource({});
        ui::QtPrinter::esqueceFiguras();
        env_.reset();
    }

    // "Imprimir para arquivo (PDF)" in the print dialog, onto a full disk:
    // the old PDF stays whole and no temporary file is left, the window says
    // which file and why, and stays. With room, the same command writes the
    // PDF whole and closes the window.
    void aPdfChosenInThePrintDialogIsWrittenWholeOrNotAtAll()
    {
        calculaPar();
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath("relatorio.pdf");
        std::ofstream(alvo.toStdString()) << "relatório antigo";
        app::tbrToolbarButtonClick(6);  // Print
        QVERIFY(relatorio());
        {
            Dialogo dialogo(alvo);
            DiscoCheio cheio;
            relatorio()->button("cmdPrintOk")->click();
            test::esvazia();
            QVERIFY2(dialogo.falha.isEmpty(), qPrintable(dialogo.falha));
            QCOMPARE(dialogo.vistos, 1);
        }
        QCOMPARE(textos(*env_->messages), std::vector<std::string>{"Não foi possível gravar o arquivo \"" +
                                                                   alvo.toStdString() +
                                                                   "\": Arquivo grande demais."});
        QVERIFY2(relatorio(), "the report window stays");
        QCOMPARE(bytes(alvo), std::string("relatório antigo"));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"relatorio.pdf"});

        env_->messages->shown.clear();
        {
            Dialogo dialogo(alvo);
            relatorio()->button("cmdPrintOk")->click();
            test::esvazia();
            QVERIFY2(dialogo.falha.isEmpty(), qPrintable(dialogo.falha));
            QCOMPARE(dialogo.vistos, 1);
        }
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        QVERIFY(!relatorio());
        const QString t = test::textoPdf(alvo);
        QVERIFY(t.contains("Folha 1 de 7"));
        QVERIFY(t.contains("Folha 7 de 7"));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"relatorio.pdf"});
    }

    // The printer dialog's keys are its own: Enter there prints once (no
    // second dialog over it) and closes the report window; Esc cancels once
    // and leaves the report window as it was.
    void theKeysOfThePrinterDialogAreItsOwn()
    {
        calculaPar();
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath("relatorio.pdf");
        app::tbrToolbarButtonClick(6);  // Print
        QVERIFY(relatorio());
        {
            Dialogo dialogo(alvo, Qt::Key_Escape);
            QTest::keyClick(relatorio()->button("cmdPrintOk"), Qt::Key_I, Qt::AltModifier);
            test::esvazia();
            QVERIFY2(dialogo.falha.isEmpty(), qPrintable(dialogo.falha));
            QCOMPARE(dialogo.vistos, 1);
        }
        QVERIFY2(relatorio(), "Esc in the printer dialog closed the report window");
        QVERIFY(!QFile::exists(alvo));
        {
            Dialogo dialogo(alvo, Qt::Key_Return);
            QTest::keyClick(relatorio()->button("cmdPrintOk"), Qt::Key_I, Qt::AltModifier);
            test::esvazia();
            QVERIFY2(dialogo.falha.isEmpty(), qPrintable(dialogo.falha));
            QCOMPARE(dialogo.vistos, 1);
        }
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        QVERIFY2(!relatorio(), "Enter in the printer dialog printed nothing");
        QVERIFY(test::textoPdf(alvo).contains("Folha 7 de 7"));
    }

    // The diagram window's "&Imprime" opens the report window in its diagram
    // layout; the print dialog cancelled, the window stays so, and the next
    // "&Imprimir" prints the diagram (one sheet), not the seven sheets.
    void theDiagramRequestHoldsUntilAPrintCompletes()
    {
        calculaPar();
        QVERIFY(sCalculaCurvaVida().ok);
        loadcap::sClicaAbaResultado(loadcap::AbaResultado::CS);
        QVERIFY(test::janela("frmResultCS"));
        test::janela("frmResultCS")->button("cmdDiagrama", 0)->click();
        QVERIFY(test::janela("frmDiagrama"));
        test::janela("frmDiagrama")->button("cmdImprime")->click();
        Window* r = relatorio();
        QVERIFY(r && r->isVisible());
        QVERIFY(!r->frame("fraSelecPrintCCC")->isVisibleTo(r));  // the diagram layout: no sheets to choose

        {
            Dialogo cancela;
            r->button("cmdPrintOk")->click();
            test::esvazia();
            QVERIFY2(cancela.falha.isEmpty(), qPrintable(cancela.falha));
            QCOMPARE(cancela.vistos, 1);
        }
        QVERIFY(env_->messages->shown.empty());
        QCOMPARE(relatorio(), r);
        QVERIFY(!r->frame("fraSelecPrintCCC")->isVisibleTo(r));

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("diagrama.pdf");
        {
            Dialogo imprime(pdf);
            r->button("cmdPrintOk")->click();
            test::esvazia();
            QVERIFY2(imprime.falha.isEmpty(), qPrintable(imprime.falha));
            QCOMPARE(imprime.vistos, 1);
        }
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        QVERIFY(!relatorio());
        const QString t = test::textoPdf(pdf);
        QVERIFY2(t.contains("Folha 1 de 1"), qPrintable(t));
        QVERIFY(t.contains("Torque requerido"));
        QVERIFY(!t.contains("de 7"));
        QCOMPARE(gEstado.gImprimeDiagrama, int16_t(0));
    }

    // The picture of sheet 1 (arranjoNPrint.jpg) is decoded at the first
    // print and kept: its file's bytes replaced behind the program's back
    // (same size, same time), the next print still holds the picture it
    // decoded; the file changed (a new time), it is decoded again (and this
    // one is no picture: the sheet prints without it).
    void eachPictureIsDecodedOnce()
    {
        calculaPar();
        QTemporaryDir pasta;
        for (int n = 1; n <= 7; ++n) {
            const QString nome = QString("arranjo%1Print.jpg").arg(n);
            QVERIFY(QFile::copy(QString::fromStdString(platform::defaultsRoot()) + "/zvimage/" + nome,
                                pasta.filePath(nome)));
        }
        gPastas.gPastaImagens = pasta.path().toStdString();
        const QString arquivo = pasta.filePath(QString("arranjo%1Print.jpg").arg(gEntCap.gArranjoFisico));
        QVERIFY(QFileInfo::exists(arquivo));
        ui::QtPrinter::esqueceFiguras();

        const auto imprime = [] {
            test::ImpressoraPdf pdf;
            app::tbrToolbarButtonClick(6);  // Print
            if (!relatorio())
                return -1;
            relatorio()->button("cmdPrintOk")->click();
            return pdf.impresso() ? figuras(pdf.caminho()) : -1;
        };
        QCOMPARE(imprime(), 1);

        // The same size and time, other bytes.
        const std::string caminho = arquivo.toStdString();
        struct stat antes {};
        QCOMPARE(stat(caminho.c_str(), &antes), 0);
        {
            std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
            f << std::string(static_cast<std::size_t>(antes.st_size), 'x');
        }
        timespec tempos[2] = {antes.st_atim, antes.st_mtim};
        QCOMPARE(utimensat(AT_FDCWD, caminho.c_str(), tempos, 0), 0);
        QCOMPARE(QFileInfo(arquivo).size(), qint64(antes.st_size));
        QCOMPARE(imprime(), 1);

        // A new time: decoded again, and no picture any more.
        tempos[1].tv_sec += 10;
        QCOMPARE(utimensat(AT_FDCWD, caminho.c_str(), tempos, 0), 0);
        QCOMPARE(imprime(), 0);
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
    }
};

ZARV_WINDOW_TEST(PrintCommand, PrintCommandTest);
#include "tst_PrintCommand.moc"
