// The focus, Tab and Enter as a user meets them, over the real main window,
// toolbar, step routers and windows: a dialog with a previous value opens on
// its field, so digits typed then Enter store the typed value and never the
// previous one; Tab from the last field of the teeth and profile-shift
// dialogs reaches OK (Space then presses it); the ratio dialog of gear-train
// kind 2 opens with a control of its own focused, so F4 works at once; Enter
// presses OK in the configuration windows, "Opção de cálculo" and
// "Influências térmicas"; Esc goes back as "&Voltar" from the menus of the
// single-quantity modules.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <string>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/Routers.h"
#include "support/SpurPair.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {

QWidget* foco() { return QApplication::focusWidget(); }

// The window of the main window's area that is active.
ui::Window* janelaAtiva()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* area = w->findChild<QMdiArea*>())
            if (QMdiSubWindow* sub = area->activeSubWindow())
                return qobject_cast<ui::Window*>(sub->widget());
    return nullptr;
}

// The "&OK" of the dialog holding that control, from the keyboard (Enter
// where it has a default button, else Alt+O); Enter elsewhere.
void okPeloTeclado(QWidget* alvo)
{
    for (QWidget* w = alvo; w; w = w->parentWidget())
        if (auto* d = qobject_cast<ui::InputDialog*>(w)) {
            test::confirmaPeloTeclado(d);
            return;
        }
    QTest::keyClick(alvo, Qt::Key_Return);
}

// Keys typed where the focus is: "\t" is Tab, " " Space, "\n" the dialog's
// "&OK" from the keyboard.
void teclas(const char* texto)
{
    for (const char* c = texto; *c; ++c) {
        QWidget* alvo = foco();
        QVERIFY2(alvo, "some control has the keyboard");
        if (*c == '\t')
            QTest::keyClick(alvo, Qt::Key_Tab);
        else if (*c == '\n')
            okPeloTeclado(alvo);
        else if (*c == ' ')
            QTest::keyClick(alvo, Qt::Key_Space);
        else
            QTest::keyClicks(alvo, QString(QChar(*c)));
    }
}

// The module's first window by its toolbar button.
void inicia(int botao)
{
    app::tbrToolbarButtonClick(botao);
    QCoreApplication::processEvents();
}

// A configuration or menu window confirmed with a click on its OK.
void confirma(const char* nome, const char* ok)
{
    ui::Window* w = test::janela(nome);
    QVERIFY2(w, nome);
    test::clica(w->button(ok));
    QCoreApplication::processEvents();
}

constexpr int kCGC = 11, kDCE = 12, kDistCen = 13, kDiametros = 14, kAngulos = 15, kDeslPerfil = 16, kAjuste = 19,
              kJogo = 20, kEspes = 21, kAGM = 25, kJDR = 27, kTOL = 29, kInv = 33;

// A dialog reached through its module with a previous value its own keys
// stored there before.
struct Caso {
    const char* dialogo;
    std::function<void()> abre;  // from the toolbar to the dialog
    const char* anteriores;      // typed at the first opening: the previous values
    const char* teclas;
    int slot1;
    const char* esperado1;
    int slot2;
    const char* esperado2;
};

const std::vector<std::pair<const char*, Caso>>& casos()
{
    static const std::vector<std::pair<const char*, Caso>> c = {
        {"teeth, fit",
         {"frmZ", [] { inicia(kAjuste); }, "20\t40\n", "25\t50\n", 131, "25", 132, "50"}},
        {"teeth, backlash",
         {"frmZ", [] { inicia(kJogo); }, "20\t40\n", "25\t50\n", 131, "25", 132, "50"}},
        {"teeth, tolerances",
         {"frmZ",
          [] {
              inicia(kTOL);
              confirma("frmTOLFuncao", "cmdTOLFuncao");
          },
          "20\n", "25\n", 131, "25", -1, nullptr}},
        {"profile shift, thickness function 2",
         {"frmX",
          [] {
              inicia(kEspes);
              gOpcoes.gOpcaoEspes = 2;
              test::spurPair();
              workflow::sNavegaEspes(9);
          },
          "0.1\n", "0.2\n", 39, "0.2", -1, nullptr}},
        {"helix angle, load capacity",
         {"frmAngHelice",
          [] {
              test::ccc::iniciaModulo();
              test::ccc::ateEtapa(8);
              test::ccc::confirmaEtapa(8);
          },
          "12\n", "0\n", 12, "0", -1, nullptr}},
    };
    return c;
}

} // namespace

class FocusAndEnterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::unique_ptr<ui::MainWindow> mw_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        mw_ = std::make_unique<ui::MainWindow>();
        mw_->show();
        test::esperaAtiva(mw_.get());
    }
    void cleanup()
    {
        env_->unloadWindows();
        mw_.reset();
        env_.reset();
    }

    // The previous values stored, the dialog opened through its module:
    // digits typed then "&OK" from the keyboard store the digits.
    void typedDigitsThenOkStoreTheTypedValue_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < static_cast<int>(casos().size()); ++i)
            QTest::newRow(casos()[static_cast<std::size_t>(i)].first) << i;
    }
    void typedDigitsThenOkStoreTheTypedValue()
    {
        QFETCH(int, caso);
        const Caso& c = casos()[static_cast<std::size_t>(caso)].second;
        c.abre();
        QVERIFY2(test::dialogo(c.dialogo), c.dialogo);
        teclas(c.anteriores);
        QVERIFY2(!gDadosProjeto[static_cast<std::size_t>(c.slot1)].empty(), "the first opening stores a value");
        // The module started again by its button: "Sim" to the new
        // calculation, "Não" to saving the one left.
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        c.abre();
        env_->messages->answers.clear();
        auto* d = test::dialogo(c.dialogo);
        QVERIFY2(d, c.dialogo);
        QCOMPARE(janelaAtiva(), static_cast<ui::Window*>(d));
        QVERIFY2(d->previousButton()->isEnabled(), "a previous value is offered");
        QVERIFY2(foco() == d->field(0), qPrintable(foco() ? foco()->objectName() : QString("nothing")));
        const std::size_t antes = env_->messages->shown.size();  // the module start may ask to save
        teclas(c.teclas);
        QVERIFY2(env_->messages->shown.size() == antes, env_->lastMessage().c_str());
        QCOMPARE(QString::fromStdString(gDadosProjeto[static_cast<std::size_t>(c.slot1)]), QString(c.esperado1));
        if (c.slot2 >= 0)
            QCOMPARE(QString::fromStdString(gDadosProjeto[static_cast<std::size_t>(c.slot2)]), QString(c.esperado2));
    }

    // Two values typed with Tab between them, then Tab and Space: OK takes them.
    void tabFromTheLastFieldReachesOk_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("teeth, gear train kind 1") << "jdr" << "frmZ";
        QTest::newRow("teeth, conjugate diameters") << "dce" << "frmZ";
        QTest::newRow("profile shifts, complete geometry") << "cgc" << "frmX";
    }
    void tabFromTheLastFieldReachesOk()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, dialogo);
        const char* chaves = "20\t40\t ";
        int slot1 = 131, slot2 = 132;
        if (modulo == "jdr") {
            inicia(kJDR);
            ui::Window* menu = test::janela("frmJDRFuncao");
            QVERIFY(menu);
            menu->option("optJogoRodas", 1)->click();
            confirma("frmJDRFuncao", "cmdJDRFuncao");
            QVERIFY(test::dialogo("frmRelTransJDR"));
            teclas("2\n");  // the total ratio; the teeth follow
        } else if (modulo == "dce") {
            inicia(kDCE);
            confirma("frmDCfuncao", "cmdDCOK");
        } else {
            inicia(kCGC);
            confirma("frmCGCFuncao", "cmdCGCFuncao");
            test::spurPair();
            gOpcoes.gFuncaoPar = 0;
            workflow::sNavegaCGC(5);
            chaves = "0.1\t0.2\t ";
            slot1 = 39;
            slot2 = 40;
        }
        auto* d = test::dialogo(dialogo.toUtf8().constData());
        QVERIFY(d);
        QVERIFY2(d->fieldVisible(1), "both wheels asked");
        QCOMPARE(foco(), d->field(0));
        teclas(chaves);
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
        const QString esperado1 = modulo == "cgc" ? "0.1" : "20", esperado2 = modulo == "cgc" ? "0.2" : "40";
        QCOMPARE(QString::fromStdString(gDadosProjeto[static_cast<std::size_t>(slot1)]), esperado1);
        QCOMPARE(QString::fromStdString(gDadosProjeto[static_cast<std::size_t>(slot2)]), esperado2);
    }

    // Gear-train kind 2 begins with the ratio: a control of the dialog has
    // the keyboard, so F4 brings the data box at once.
    void theRatioOfKindTwoOpensWithAControlFocused()
    {
        inicia(kJDR);
        ui::Window* menu = test::janela("frmJDRFuncao");
        QVERIFY(menu);
        menu->option("optJogoRodas", 2)->click();
        confirma("frmJDRFuncao", "cmdJDRFuncao");
        ui::Window* d = test::janela("frmccc2");
        QVERIFY(d);
        QCOMPARE(janelaAtiva(), d);
        QVERIFY2(foco() && d->isAncestorOf(foco()), qPrintable(foco() ? foco()->objectName() : QString("nothing")));
        QVERIFY(foco() != d->button("cmdPrevio"));
        test::janela("frmJDR2")->close();
        QVERIFY(!test::janela("frmJDR2")->isVisible());
        QTest::keyClick(foco(), Qt::Key_F4);
        QVERIFY2(test::janela("frmJDR2")->isVisible(), "F4 brings the data box back");
    }

    // Enter presses OK: the next step's window takes the place of the window.
    void enterPressesOk_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("janela");
        QTest::newRow("GC") << kCGC << "frmCGCFuncao";
        QTest::newRow("DC") << kDCE << "frmDCfuncao";
        QTest::newRow("DistCen") << kDistCen << "frmAFuncao";
        QTest::newRow("Diametros") << kDiametros << "frmDFuncao";
        QTest::newRow("Angulos") << kAngulos << "frmAngFuncao";
        QTest::newRow("DeslPerfil") << kDeslPerfil << "frmDeslocFuncao";
        QTest::newRow("agm") << kAGM << "frmAGMFuncao";
        QTest::newRow("tol") << kTOL << "frmTOLFuncao";
        QTest::newRow("Inv") << kInv << "frmProtubFuncao";
        QTest::newRow("Opção de cálculo") << kAngulos << "frmFuncaoAng";
        QTest::newRow("Influências térmicas") << kJogo << "frmDifTemperat";
    }
    void enterPressesOk()
    {
        QFETCH(int, botao);
        QFETCH(QString, janela);
        inicia(botao);
        if (janela == "frmFuncaoAng") {
            ui::Window* menu = test::janela("frmAngFuncao");
            QVERIFY(menu);
            menu->option("optAngOpcoes", 0)->click();
            confirma("frmAngFuncao", "cmdAngFuncao");
        } else if (janela == "frmDifTemperat") {
            gEntCap.gTemperaturaRodas = 50;
            workflow::sNavegaJogo(13);
        }
        const QByteArray nome = janela.toUtf8();
        ui::Window* w = test::janela(nome.constData());
        QVERIFY2(w && w->isVisible(), nome.constData());
        QCOMPARE(janelaAtiva(), w);
        QVERIFY2(foco() && w->isAncestorOf(foco()), "a control of the window has the keyboard");
        QTest::keyClick(foco(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::Window* depois = test::janela(nome.constData());
        QVERIFY2(!depois || !depois->isVisible() || janelaAtiva() != depois, "OK moved on to the next step");
        QCOMPARE(env_->messages->shown.size(), std::size_t(0));
    }

    // Esc in a menu of the single-quantity modules is "&Voltar": the menu
    // and the module's data box close, and no calculation stays open.
    void escGoesBackFromTheMenus_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("dce") << kDCE << "frmDCfuncao" << "frmDCE";
        QTest::newRow("DistCen") << kDistCen << "frmAFuncao" << "frmA";
        QTest::newRow("Diametros") << kDiametros << "frmDFuncao" << "frmD";
        QTest::newRow("Angulos") << kAngulos << "frmAngFuncao" << "frmAng";
        QTest::newRow("DeslPerfil") << kDeslPerfil << "frmDeslocFuncao" << "frmDesloc";
    }
    void escGoesBackFromTheMenus()
    {
        QFETCH(int, botao);
        QFETCH(QString, janela);
        QFETCH(QString, caixa);
        inicia(botao);
        ui::Window* w = test::janela(janela.toUtf8().constData());
        QVERIFY2(w && w->isVisible(), qPrintable(janela));
        QCOMPARE(janelaAtiva(), w);
        QVERIFY2(foco() && w->isAncestorOf(foco()), "a control of the menu has the keyboard");
        QCOMPARE(gEstado.gCalculoAberto, int16_t(-1));
        QTest::keyClick(foco(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!ui::WindowRegistry::instance().find(janela), "the menu is closed");
        QVERIFY2(!ui::WindowRegistry::instance().find(caixa), "the data box is closed");
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        QCOMPARE(env_->messages->shown.size(), std::size_t(0));
    }
};

ZARV_WINDOW_TEST(FocusAndEnter, FocusAndEnterTest);

#include "tst_FocusAndEnter.moc"
