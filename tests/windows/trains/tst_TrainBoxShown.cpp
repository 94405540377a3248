// Each gear-train kind shows its own data box, and only that box, at every
// step: the kind chosen in its menu, the first steps answered with the keys
// and the mouse, and after each step exactly one data box on screen, the
// kind's own (for the variators the box of the type), showing the value just
// entered. Once in a fresh program and once after another module has run.
// A module started after a rack and pinion was left (the kind menu's "Voltar"
// from its box, or "Novo") shows its own box only: the load capacity its
// box, the gear trains the box of the kind the menu preselects.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <memory>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;

namespace {


// A step of a walk: how it is answered, and the label it writes with the
// text it shows ("*": any text but empty).
struct Passo {
    enum Tipo { Valor, Angulo, Ok, Opcao } tipo;
    const char* janela;
    const char* v0;  // the value typed, the OK button, or the option "name index"
    const char* v1;  // a second value, or the OK button after an option
    int rotulo;
    const char* texto;
};

struct Walk {
    const char* nome;
    int tipo;
    const char* caixa;  // the kind's box; a variator's box after its type
    std::vector<Passo> passos;
};

const std::vector<Walk>& walks()
{
    using P = Passo;
    static const std::vector<Walk> w = {
        {"one stage", 0, "frmJDR0",
         {{P::Valor, "frmRelTransJDR", "2", nullptr, 1, "2.000000000"},
          {P::Valor, "frmZ", "20", "40", 3, "40"}}},
        {"two stages", 1, "frmJDR0",
         {{P::Valor, "frmRelTransJDR", "1", nullptr, 1, "1.000000000"},
          {P::Valor, "frmZ", "20", "22", 3, "22"}}},
        {"ratio and centre distance", 2, "frmJDR2",
         {{P::Opcao, "frmccc2", "cmdccc2rodamenor", "2.5", 1, "2.500000"},
          {P::Valor, "frmmodnorm", "2", nullptr, 2, "2.000"},
          {P::Valor, "frmDistC", "100", nullptr, 3, "100.000"}}},
        {"change gears", 3, "frmJDR3",
         {{P::Ok, "frmMaquina", "cmdMaquinaOk", nullptr, 1, "HM-250"},
          {P::Valor, "frmZ0", "1", nullptr, 2, "*"},
          {P::Valor, "frmZ", "101", nullptr, 3, "101"}}},
        {"epicyclic", 4, "frmJDR4",
         {{P::Valor, "frmEpicicloidal", "100", nullptr, 1, "100.000"},
          {P::Valor, "frmRelTransJDR", "5", nullptr, 2, "5.000000000"},
          {P::Valor, "frmmodnorm", "2", nullptr, 3, "2.000"}}},
        {"variator 1x3", 5, "frmJDRVB1",
         {{P::Opcao, "frmMenuVarEsc", "optVarEsc 1", "cmdVarEscOk", 1, "1x3"},
          {P::Opcao, "frmVariadConfig", "optEscalon 1", "cmdEscalonOk", 2, "*"},
          {P::Valor, "frmRotacoes", "1000", "500", 4, "500"},
          {P::Valor, "frmmodnorm", "2.5", nullptr, 5, "2.500"}}},
        {"variator 2x2", 5, "frmJDRVB2",
         {{P::Opcao, "frmMenuVarEsc", "optVarEsc 2", "cmdVarEscOk", 1, "2x2"},
          {P::Opcao, "frmVariadConfig", "optEscalon 1", "cmdEscalonOk", 2, "*"},
          {P::Valor, "frmRotacoes", "1000", "500", 4, "500"},
          {P::Valor, "frmmodnorm", "2.5", nullptr, 5, "2.500"},
          {P::Valor, "frmmodnorm", "3", nullptr, 6, "3.000"}}},
        {"variator 2x2x2", 5, "frmJDR",
         {{P::Opcao, "frmMenuVarEsc", "optVarEsc 5", "cmdVarEscOk", 1, "2x2x2"},
          {P::Opcao, "frmVariadConfig", "optEscalon 1", "cmdEscalonOk", 2, "*"},
          {P::Valor, "frmRotacoes", "1000", "500", 4, "500"},
          {P::Valor, "frmmodnorm", "2.5", nullptr, 5, "2.500"}}},
        {"rack and pinion", 6, "frmJDR6",
         {{P::Valor, "frmDistC", "60", nullptr, 1, "60.000"},
          {P::Valor, "frmLargCont", "100", nullptr, 2, "100.000"},
          {P::Angulo, "frmAngPressao", "20", nullptr, 3, "*"}}},
    };
    return w;
}

// The data boxes on screen.
QStringList caixasVisiveis()
{
    QStringList l;
    for (const workflow::DataBoxDesign* d : workflow::dataBoxDesigns())
        if (ui::Window* w = test::janela(d->window); w && w->isVisible())
            l << QString::fromUtf8(d->window);
    return l;
}

} // namespace

class TrainBoxShownTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    void semMensagens()
    {
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
    }

    // Only the box of the walk is on screen, showing the step's value.
    void soACaixa(const char* caixa, const Passo& p, const QString& onde)
    {
        QCOMPARE(caixasVisiveis().join(", "), QString(caixa));
        const QString t = test::rotuloCaixa(caixa, p.rotulo);
        if (QString(p.texto) == "*")
            QVERIFY2(!t.isEmpty() && !t.startsWith("[oculto]"), qPrintable(onde + ": " + t));
        else
            QCOMPARE(t, QString::fromUtf8(p.texto));
    }

    void responde(const Passo& p)
    {
        test::trens::ativa(p.janela);
        ui::Window* w = test::janela(p.janela);
        QVERIFY2(w, p.janela);
        switch (p.tipo) {
        case Passo::Valor: test::trens::responde(p.janela, p.v0, p.v1); break;
        case Passo::Angulo: test::trens::respondeAngulo(p.janela, p.v0); break;
        case Passo::Ok: test::clica(w->button(p.v0)); break;
        case Passo::Opcao: {
            const QStringList o = QString(p.v0).split(' ');
            if (o.size() == 2) {
                test::clica(w->option(o[0], o[1].toInt()));
                test::clica(w->button(p.v1));
            } else {  // a button, then the value typed
                test::clica(w->button(p.v0));
                test::trens::responde(p.janela, p.v1);
            }
            break;
        }
        }
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void eachKindShowsItsOwnBox_data()
    {
        QTest::addColumn<int>("walk");
        QTest::addColumn<bool>("depoisDeOutro");
        QTest::addColumn<bool>("naJanelaPrincipal");
        for (int i = 0; i < static_cast<int>(walks().size()); ++i)
            for (bool area : {false, true}) {
                const QString onde = area ? ", in the main window" : "";
                QTest::newRow(qPrintable(walks()[i].nome + onde)) << i << false << area;
                QTest::newRow(qPrintable(walks()[i].nome + QString(", after another module") + onde)) << i << true << area;
            }
    }
    void eachKindShowsItsOwnBox()
    {
        QFETCH(int, walk);
        QFETCH(bool, depoisDeOutro);
        QFETCH(bool, naJanelaPrincipal);
        const Walk& k = walks()[walk];
        // The boxes as child windows of the main window's area, where the area
        // activates a window again when the one in front closes.
        std::unique_ptr<ui::MainWindow> principal;
        if (naJanelaPrincipal) {
            principal = std::make_unique<ui::MainWindow>();
            principal->show();
            test::esperaAtiva(principal.get());
        }
        struct Fecha {
            ~Fecha() { test::RealWindows::unloadWindows(); }  // before the main window goes
        } fecha;
        if (depoisDeOutro) {
            // The complete geometry configured, so its calculation is open.
            app::tbrToolbarButtonClick(11);
            QVERIFY(test::janela("frmCGCFuncao"));
            test::clica(test::janela("frmCGCFuncao")->button("cmdCGCFuncao"));
            QCOMPARE(gEstado.gCalculoAberto, int16_t(-1));
        }
        // A new calculation: yes; save the one in hand: no.
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        env_->messages->shown.clear();
        ui::Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        test::clica(m->option("optJogoRodas", k.tipo));
        test::clica(m->button("cmdJDRFuncao"));
        semMensagens();
        const char* primeira = k.tipo == 5 ? "frmJDRVB1" : k.caixa;
        soACaixa(primeira, {Passo::Ok, "", nullptr, nullptr, 0, "Barra de Status"}, "kind menu");
        for (const Passo& p : k.passos) {
            responde(p);
            semMensagens();
            soACaixa(k.caixa, p, p.janela);
            QVERIFY2(!QTest::currentTestFailed(), p.janela);
        }
    }

    void aModuleStartShowsItsOwnBoxOnly_data()
    {
        QTest::addColumn<bool>("porNovo");
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("caixa");
        constexpr int kBotaoCCC = 9;
        QTest::newRow("load capacity after the kind menu's Voltar") << false << kBotaoCCC << "frmCCC";
        QTest::newRow("gear trains after the kind menu's Voltar") << false << test::kBotaoJDR << "frmJDR6";
        QTest::newRow("load capacity after Novo") << true << kBotaoCCC << "frmCCC";
        QTest::newRow("gear trains after Novo") << true << test::kBotaoJDR << "frmJDR6";
    }
    void aModuleStartShowsItsOwnBoxOnly()
    {
        QFETCH(bool, porNovo);
        QFETCH(int, botao);
        QFETCH(QString, caixa);
        constexpr int kBotaoNovo = 2;
        struct Fecha {
            ~Fecha() { test::RealWindows::unloadWindows(); }
        } fecha;
        // A rack and pinion with its centre distance entered.
        test::trens::escolheTipoNoMenu(6, "frmJDR6");
        test::trens::responde("frmDistC", "60");
        QCOMPARE(caixasVisiveis().join(", "), QString("frmJDR6"));
        if (porNovo) {
            env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
            app::tbrToolbarButtonClick(kBotaoNovo);
        } else {
            // Back to the kind menu from the box, and out of the module by Esc.
            test::clica(test::janela("frmJDR6")->button("cmdJDRAltera", 0));
            QVERIFY(test::visivel("frmJDRFuncao"));
            test::ativa("frmJDRFuncao");
            test::tecla(Qt::Key_Escape);
            QVERIFY2(!test::janela("frmJDRFuncao"), "Esc leaves the kind menu");
        }
        // New ends the calculation; the menu's Voltar leaves the entries to
        // the question of the way out, answered "Sim".
        QCOMPARE(gEstado.gCalculoAberto, int16_t(porNovo ? 0 : -1));
        env_->messages->shown.clear();
        env_->messages->answers = {platform::Answer::Yes};
        app::tbrToolbarButtonClick(botao);
        QCoreApplication::processEvents();
        QCOMPARE(env_->messages->shown.empty(), porNovo);
        QCOMPARE(caixasVisiveis().join(", "), caixa);
        if (botao == test::kBotaoJDR) {
            ui::Window* m = test::janela("frmJDRFuncao");
            QVERIFY(m);
            QVERIFY2(m->option("optJogoRodas", 6)->isChecked(), "the stored kind is preselected");
        }
    }
};

ZARV_WINDOW_TEST(TrainBoxShown, TrainBoxShownTest);

#include "tst_TrainBoxShown.moc"
