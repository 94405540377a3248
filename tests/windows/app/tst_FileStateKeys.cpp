// The frame around a module's work as a user meets it: F4 brings the data box
// back from every window of a module (the result window and the initial
// configuration included), and "Novo" leaves nothing to save: Save and Print
// disabled, the file in hand forgotten, no question until something is
// entered again.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/fit/BacklashInfluences.h"
#include "core/project/ProjectFile.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "core/workflow/ModuleSetup.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

constexpr float kGrau = static_cast<float>(3.141592654 / 180);
constexpr int kBotaoSalva = 4;
constexpr int kBotaoPrint = 6;

void par(float beta) { test::parDeslocado(beta); }

// A backlash calculation up to its result window, as after every step.
void jogo() { test::calculoDeJogo(); }

// An angle calculation up to its result window.
void angulos()
{
    gModulo = "Angulos";
    par(15 * kGrau);
    gOpcoes.gOpcaoAngulos = 1;
    gOpcoes.gOpcaoCalculoAng = 0;
    test::writeSlotsAsDialogs("Angulos");
    project::runCoreRestore("Angulos");
}


// F4 pressed as a user presses it, after clicking the window's frame in
// the main window's area: on the widget that then has the keyboard focus.
void f4(const char* nome)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(test::janela(nome)->parentWidget());
    QVERIFY2(sub, "the window lives in the main window's area");
    sub->mdiArea()->setActiveSubWindow(sub);
    test::clica(test::janela(nome), QPoint(5, 5));
    QWidget* alvo = QApplication::focusWidget();
    QVERIFY2(alvo, "some widget has the keyboard");
    QTest::keyClick(alvo, Qt::Key_F4);
}

} // namespace

class FileStateKeysTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init() { env_ = std::make_unique<test::RealProjectWindows>(); }
    void cleanup() { env_.reset(); }

    void f4FromTheResultWindow_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("Jogo") << "Jogo" << "frmJogo";
        QTest::newRow("Angulos") << "Angulos" << "frmAng";
    }

    // The same from the initial configuration of the centre-distance module,
    // started from its toolbar button.
    void f4FromTheConfiguration()
    {
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        app::tbrToolbarButtonClick(13);  // "DistCen"
        QVERIFY(test::visivel("frmA"));
        workflow::sNavegaA(0);  // its first step, as the data box's first row opens it
        QVERIFY(test::visivel("frmAFuncao"));
        QVERIFY(test::visivel("frmA"));
        test::janela("frmA")->close();
        QVERIFY(!test::visivel("frmA"));
        f4("frmAFuncao");
        QVERIFY2(test::visivel("frmA"), "F4 in the configuration brings the data box back");
    }
    // The data box closed with its close button comes back with F4 pressed
    // in the result window.
    void f4FromTheResultWindow()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, caixa);
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaAtiva(&mw))
            return;
        if (modulo == "Jogo")
            jogo();
        else
            angulos();
        const QByteArray nomeCaixa = caixa.toUtf8();
        QVERIFY(test::visivel(nomeCaixa));
        QVERIFY(test::visivel("frmResultGeral"));
        test::janela(nomeCaixa)->close();
        QVERIFY(!test::visivel(nomeCaixa));
        f4("frmResultGeral");
        QVERIFY2(test::visivel(nomeCaixa), "F4 in the result window brings the data box back");
    }

    void newLeavesNothingToSave_data()
    {
        QTest::addColumn<bool>("salva");
        QTest::newRow("saved first") << true;
        QTest::newRow("not saved") << false;
    }
    // "Novo" answered "Sim", its save question answered either way: nothing
    // is left to save, no window is open, the file in hand is forgotten and
    // the next Open asks nothing.
    void newLeavesNothingToSave()
    {
        QFETCH(bool, salva);
        ui::MainWindow mw;
        mw.show();
        jogo();
        auto& f = workflow::mainFrame();
        gEstado.gCalculoAberto = -1;
        const std::string arquivo = (std::filesystem::path(env_->root) / "j1.jef").string();
        f.setFileName(arquivo);
        QVERIFY(f.buttonEnabled(kBotaoSalva));
        env_->messages->answers = {platform::Answer::Yes, salva ? platform::Answer::Yes : platform::Answer::No};
        env_->files->answers = {arquivo};
        app::tbrToolbarButtonClick(2);  // "Novo"
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(std::filesystem::exists(arquivo), salva);
        QVERIFY(!test::visivel("frmResultGeral"));
        QVERIFY(!test::visivel("frmJogo"));
        QVERIFY(!f.buttonEnabled(kBotaoSalva));
        QVERIFY(!f.buttonEnabled(kBotaoPrint));
        QVERIFY(!f.menuEnabled("mdiArqSalvar"));
        QVERIFY(!f.menuEnabled("mdiArqImprimir"));
        QVERIFY(f.fileName().find("j1.jef") == std::string::npos);
        // Open asks no question about a file no longer shown.
        env_->messages->shown.clear();
        env_->files->answers = {std::nullopt};
        app::tbrToolbarButtonClick(3);  // "Abre", cancelled
        QVERIFY2(env_->messages->shown.empty(),
                 env_->messages->shown.empty() ? "" : env_->messages->shown.front().text.c_str());
    }

    // "Novo" whose save question is answered "Não" after the first question
    // was answered "Não": the calculation stays as it was.
    void newAnsweredNoKeepsTheWork()
    {
        ui::MainWindow mw;
        mw.show();
        jogo();
        auto& f = workflow::mainFrame();
        gEstado.gCalculoAberto = -1;
        env_->messages->answers = {platform::Answer::No};
        app::tbrToolbarButtonClick(2);  // "Novo", then "Não"
        QVERIFY(test::visivel("frmResultGeral"));
        QVERIFY(f.buttonEnabled(kBotaoSalva));
        QCOMPARE(QString::fromStdString(gModulo), QString("Jogo"));
    }

    // The span module started again after "Novo": its menu and its data box
    // show the same function (the one a fresh start shows).
    void spanMenuAfterNewMatchesTheDataBox_data() { newLeavesNothingToSave_data(); }
    void spanMenuAfterNewMatchesTheDataBox()
    {
        QFETCH(bool, salva);
        const std::string arquivo = (std::filesystem::path(env_->root) / "w1.diw").string();
        env_->files->answers = {arquivo};
        ui::MainWindow mw;
        mw.show();
        auto legendas = [] {
            QStringList l;
            for (int i = 0; i < 12; ++i)
                if (QPushButton* b = test::janela("frmW")->button("cmdWAltera", i))
                    l << b->text();
            return l;
        };
        auto menu = [] {
            if (!test::visivel("frmWFuncao"))
                workflow::sNavegaW(0);
            QVERIFY(test::visivel("frmWFuncao"));
        };
        app::tbrToolbarButtonClick(22);  // "DimW"
        menu();
        const QStringList inicial = legendas();
        test::janela("frmWFuncao")->option("optWOpcoes", 3)->click();
        test::janela("frmWFuncao")->button("cmdWFuncao")->click();
        QVERIFY(legendas() != inicial);
        gEstado.gCalculoAberto = -1;
        env_->messages->answers = {platform::Answer::Yes, salva ? platform::Answer::Yes : platform::Answer::No};
        app::tbrToolbarButtonClick(2);  // "Novo"
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::tbrToolbarButtonClick(22);
        menu();
        int marcada = -1;
        for (int i = 0; i < 4; ++i)
            if (test::janela("frmWFuncao")->option("optWOpcoes", i)->isChecked())
                marcada = i;
        QVERIFY(marcada >= 0);
        // The rows the data box shows are those of the ticked function.
        const QStringList mostradas = legendas();
        workflow::sMontaCaixaDadosDimW(marcada);
        QCOMPARE(mostradas, legendas());
    }

    // The limits as the dialogs' tables give them: the first wheel's teeth
    // with three decimals (the complete geometry takes a fraction), the
    // second wheel's whole; the allowance from 0.000 to the plain decimal of
    // its table value.
    void limitsInTheFieldsOwnFormat()
    {
        gModulo = "Jogo";
        workflow::sNavegaJogo(0);
        auto* z = test::dialogo("frmZ");
        QVERIFY(z);
        test::ativa("frmZ");
        z->field(0)->setFocus();
        const QString z1Limites = z->limitText(0) + " " + z->limitText(1);
        test::digita(z, 0, "20");
        z->field(1)->setFocus();
        const QString z2Limites = z->limitText(0) + " " + z->limitText(1);
        QCOMPARE(z1Limites, QString("3.000 2000.000"));
        QCOMPARE(z2Limites, QString("3 2000"));
        test::RealWindows::unloadWindows();

        gModulo = "DimW";
        par(0);
        workflow::sNavegaW(5);
        auto* a = test::dialogo("frmAfastamento");
        QVERIFY(a);
        test::ativa("frmAfastamento");
        QCOMPARE(a->limitText(0), QString("0.000"));
        QVERIFY2(a->limitText(1).contains(QRegularExpression("^\\d+(\\.\\d*[1-9])?$")), qPrintable(a->limitText(1)));
    }

    // The angle menu: every caption ends before the symbols of its row.
    void angleMenuCaptionsBeforeTheirSymbols()
    {
        test::FonteDoPrograma fonte;
        gModulo = "Angulos";
        ui::WindowRegistry::instance().show("frmAngFuncao");
        ui::Window* w = test::janela("frmAngFuncao");
        QVERIFY(w);
        QStringList sobrepostas;
        for (QRadioButton* o : w->findChildren<QRadioButton*>()) {
            const QRect texto(o->mapTo(w, QPoint(0, 0)), o->sizeHint());
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (!l->objectName().startsWith("Label1") || l->text().isEmpty())
                    continue;
                const QRect simbolo(l->mapTo(w, QPoint(0, 0)), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
                if (texto.intersects(simbolo))
                    sobrepostas << o->text() + " / " + l->text();
            }
        }
        QVERIFY2(sobrepostas.isEmpty(), qPrintable(sobrepostas.join("; ")));
    }
};

ZARV_WINDOW_TEST(FileStateKeys, FileStateKeysTest);

#include "tst_FileStateKeys.moc"
