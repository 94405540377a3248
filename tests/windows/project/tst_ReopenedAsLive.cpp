// A calculation reopened from its file behaves as the one that was saved:
// a step reopened from the data box offers what it offered before Save, and
// looking at a window of the opened file leaves it unchanged (no question
// about saving it on New).
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QPushButton>
#include <QtTest/QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

// The step of a data box reopened by its button: the dialog shown, active.
ui::InputDialog* reabrePasso(const char* caixa, const char* botoes, int indice, const char* dialogo)
{
    ui::Window* c = test::janela(caixa);
    if (!c) {
        QTest::qFail(qPrintable(QString("the data box %1 is not loaded").arg(caixa)), __FILE__, __LINE__);
        return nullptr;
    }
    test::clica(c->button(botoes, indice));
    test::esvazia();
    if (!test::espera([dialogo] { return test::visivel(dialogo); })) {
        QTest::qFail(qPrintable(QString("%1 is not shown; shown: %2").arg(dialogo, test::janelasMostradas())),
                     __FILE__, __LINE__);
        return nullptr;
    }
    test::ativa(dialogo);
    return test::dialogo(dialogo);
}

// "&Assistente" pressed with each field focused in turn: the texts it puts
// into the fields.
QStringList assistenteEmCadaCampo(ui::InputDialog* d, int campos)
{
    QStringList l;
    for (int i = 0; i < campos; ++i) {
        test::focaCampo(d->field(i), "assistant field");
        test::clica(d->suggestionButton());
        l << d->fieldText(i);
    }
    return l;
}

} // namespace

class ReopenedAsLiveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = test::modulos::ambienteNovo(); }
    void cleanup() { env_.reset(); }

    // The backlash of the pair 20/40, mn 2, x 0.2: the step "Espessura circ
    // normal da roda 1" reopened from the data box, its assistant in the
    // lower then the upper field. Before Save (after the eccentricity step)
    // and after Open it gives the tolerance of d1 = 40 mm for the quality's
    // series 25 (DIN 3967: 30 um) below the upper limit of the module's
    // series: (pi/2 + 2 x 0.2 tan 20) 2 = 3.433 mm less 30 um, 3.403 mm.
    void backlashThicknessAssistantAsBeforeSave()
    {
        test::modulos::Ambiente a{*env_};
        test::modulos::jogo(a);
        if (QTest::currentTestFailed())
            return;
        ui::InputDialog* d = reabrePasso("frmJogo", "cmdJogoAltera", 14, "frmEspesMaxMin");
        QVERIFY(d);
        const QStringList vivo = assistenteEmCadaCampo(d, 2);
        QCOMPARE(vivo, (QStringList{"3.373", "3.403"}));
        test::clica(d->okButton());
        test::esvazia();
        a.semMensagens("the thickness of wheel 1 confirmed");
        // The step of wheel 2 follows, as in the walk: the calculation complete again.
        a.anda({{"frmEspesMaxMin", {"<", ">"}}});
        if (QTest::currentTestFailed())
            return;

        QVERIFY(env_->salvaEAbre("jogo.jef", "Jogo"));
        a.semMensagens("open");
        d = reabrePasso("frmJogo", "cmdJogoAltera", 14, "frmEspesMaxMin");
        QVERIFY(d);
        QCOMPARE(assistenteEmCadaCampo(d, 2), vivo);
    }

    // The tolerances of the pair with their involute pattern looked at
    // ("Padrões de limites...", "&OK" in the relief window, the pattern
    // window closed with its OK), saved and opened; the pattern looked at
    // again the same way: the opened file is unchanged ("Salvar como" writes
    // the same bytes) and New, with no work to lose, asks nothing and closes
    // the calculation.
    void lookingAtThePatternLeavesTheFileUnchanged()
    {
        test::modulos::Ambiente a{*env_};
        test::modulos::tolerancias(a);
        if (QTest::currentTestFailed())
            return;
        olhaPadrao();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(env_->salvaEAbre("olhado.tol", "tol"));
        a.semMensagens("open");
        const QByteArray salvo = lido("olhado.tol");
        olhaPadrao();
        if (QTest::currentTestFailed())
            return;
        a.semMensagens("the pattern looked at");
        QVERIFY(project::saveProjectFile((std::filesystem::path(env_->root) / "de-novo.tol").string(), "tol").status ==
                project::SaveStatus::Ok);
        QCOMPARE(lido("de-novo.tol"), salvo);

        app::tbrToolbarButtonClick(app::kBotaoNovo);
        test::esvazia();
        QStringList vistas;
        for (const auto& m : env_->messages->shown)
            vistas << QString::fromStdString(m.text);
        QCOMPARE(vistas, QStringList());
        QCOMPARE(QString::fromStdString(gModulo), QString("Novo"));
    }

private:
    // The pattern of the deviation window looked at: the relief window's
    // OK with the arrangement it shows, then the pattern window's OK.
    void olhaPadrao()
    {
        QVERIFY(test::janela("frmResTol"));
        test::ativa("frmResTol");
        test::clica(test::janela("frmResTol")->button("cmdPadroes"));
        QVERIFY(test::janela("frmAlivios"));
        test::ativa("frmAlivios");
        test::clica(test::janela("frmAlivios")->button("cmdAliviosOk"));
        QVERIFY(test::janela("frmPadraoEv"));
        test::ativa("frmPadraoEv");
        test::clica(test::janela("frmPadraoEv")->button("cmdPadraoOk"));
        QVERIFY(!test::janela("frmPadraoEv"));
    }

    QByteArray lido(const char* nome)
    {
        QFile f(QString::fromStdString((std::filesystem::path(env_->root) / nome).string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

ZARV_WINDOW_TEST(ReopenedAsLive, ReopenedAsLiveTest);

#include "tst_ReopenedAsLive.moc"
