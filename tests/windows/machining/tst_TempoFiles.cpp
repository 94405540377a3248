// The machining time as a user meets two of its ends: the note of shaving
// along the table names the cutter's useful width the calculation took, and
// a ".tpo" or ".inv" file whose values no dialog takes is refused at Open,
// the work in hand left as it was.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/platform/Messages.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/ResultGeralTexts.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

struct Passo {
    const char* janela;
    std::vector<const char*> valores;  // "*": the assistant's value of that field
};

void confirma(const Passo& p)
{
    test::ativa(p.janela);
    InputDialog* d = test::dialogo(p.janela);
    QVERIFY2(d, p.janela);
    for (std::size_t i = 0; i < p.valores.size(); ++i) {
        if (std::string(p.valores[i]) == "*") {
            d->field(static_cast<int>(i))->setFocus();
            test::clica(d->suggestionButton());
        } else {
            test::digita(d, static_cast<int>(i), p.valores[i]);
        }
    }
    test::clica(d->okButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TempoFilesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    void semMensagens()
    {
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
    }

    // Shaving along the table: wheel of 40 teeth 20 mm wide, cutter of 61
    // teeth 25 mm wide (useful width min(20, 25 - 2) = 20).
    void rasqueteamentoLongitudinal()
    {
        app::tbrToolbarButtonClick(35);
        test::ativa("frmTempoFuncao");
        Window* f = test::janela("frmTempoFuncao");
        f->option("optTFuncao", 2)->click();
        f->option("optDirecao", 1)->click();
        test::clica(f->button("cmdTFuncao"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const Passo& p : {Passo{"frmZ", {"40", "61"}}, Passo{"frmLargura", {"20", "25"}},
                               Passo{"frmAngHelice", {"15"}}, Passo{"frmAngHelice", {"25"}},
                               Passo{"frmDiamCab", {"130"}}, Passo{"frmKdentes", {"4"}}, Passo{"frmAvancoS", {"*"}},
                               Passo{"frmVida", {"2"}}}) {
            confirma(p);
            semMensagens();
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(test::janela("frmResultGeral"));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void longitudinalShavingNamesTheUsefulWidth()
    {
        rasqueteamentoLongitudinal();
        if (QTest::currentTestFailed())
            return;
        const QStringList textos = test::textosResultado();
        QVERIFY(textos.contains(QString::fromUtf8("Tempo para rasqueteamento longitudinal")));
        QVERIFY(textos.contains(QString::fromUtf8("Rasqueteado longitudinal")));
        QVERIFY2(textos.contains(
                     QString::fromUtf8("O cálculo foi processado com a largura da ferramenta igual a 20 (Largura útil).")),
                 qPrintable(textos.filter("largura").join(" | ")));
        // The same after Save and Open.
        QVERIFY(env_->salvaEAbre("rasq.tpo", "Tempo"));
        semMensagens();
        QCOMPARE(test::textosResultado(), textos);
    }

    // A file whose value no dialog takes, opened over the work in hand: the
    // refusal, and the work's windows and values as they were.
    void openRefusesValuesNoDialogTakes_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("texto");
        QTest::newRow("a table speed of 1E+30") << "rasq.tpo" << 31 << "1E+30";
        QTest::newRow("a wheel of one tooth") << "rasq.tpo" << 131 << "1";
        QTest::newRow("an involute of 1E+30") << "dente.inv" << 310 << "1E+30";
    }
    void openRefusesValuesNoDialogTakes()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, slot);
        QFETCH(QString, texto);
        rasqueteamentoLongitudinal();
        if (QTest::currentTestFailed())
            return;
        const std::string path = (std::filesystem::path(env_->root) / arquivo.toStdString()).string();
        const auto guardados = gDadosProjeto;
        gDadosProjeto[static_cast<std::size_t>(slot)] = texto.toStdString();
        const std::string modulo = arquivo.endsWith(".inv") ? "Inv" : "Tempo";
        QCOMPARE(project::saveProjectFile(path, modulo).status, project::SaveStatus::Ok);
        gDadosProjeto = guardados;
        const QStringList textos = test::textosResultado();
        env_->messages->answers = {platform::Answer::No};  // the work in hand is not saved first
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        QCoreApplication::processEvents();
        // The message names the file and a record refused (the ".inv" holds no
        // module of the shaving either, the first value its check reads).
        const QString mensagem = QString::fromStdString(env_->lastMessage());
        QVERIFY2(mensagem.startsWith(QString::fromStdString(project::kTextoValoresRecusados)), qPrintable(mensagem));
        QVERIFY2(mensagem.contains(QString::fromStdString(path + ": o registro ")), qPrintable(mensagem));
        QCOMPARE(gModulo, std::string("Tempo"));
        QCOMPARE(test::textosResultado(), textos);
        QVERIFY(test::janela("frmTempo"));
    }
};

ZARV_WINDOW_TEST(TempoFiles, TempoFilesTest);

#include "tst_TempoFiles.moc"
