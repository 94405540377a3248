// The involutometry module through its real windows, as a user meets them:
// the toolbar button, the profile-kind window, every step of each of the
// twelve profile kinds with values typed where a user types them (or the
// assistant where a user takes it); then Save, a fresh program, Open, and
// every text of the data box the same. Beside it the profile-kind window
// (its rows at once, Voltar) and the keys of the hob dialogs.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"
#include "support/DxfReadBack.h"

using namespace zarv;
using namespace zarv::ui;
using test::ativa;
using test::dialogo;
using test::digita;
using test::janela;

namespace {

constexpr int kBotaoInv = 33;

struct Tipo {
    int tipo;
    bool chanfrar;
    int protuberancia;
    bool sobremetal;
};

const Tipo kTipos[] = {
    {1, true, 0, true},   {2, true, 0, false},   {3, true, 1, true},   {4, true, 1, false},
    {5, true, 2, false},  {6, true, 2, true},    {7, false, 0, true},  {8, false, 0, false},
    {9, false, 1, true},  {10, false, 1, false}, {11, false, 2, false}, {12, false, 2, true},
};

// The steps a kind asks, in order, with the value typed ("*": the assistant).
std::vector<std::pair<const char*, const char*>> passos(const Tipo& t, bool helicoidal)
{
    std::vector<std::pair<const char*, const char*>> p{
        {"frmZ", "23"},           {"frmmodnorm", "2"},        {"frmAngPressao", "20"},
        {"frmAngHelice", helicoidal ? "15" : "0"},               {"frmEspessura", "3.1"},
        {"frmEspDenteCar", "*"},  {"frmAltCabCar", "*"},      {"frmAltTotal", "4.6"},
        {"frmAngFlancoCar", helicoidal ? "22" : "*"},
    };
    if (t.chanfrar) {
        p.push_back({"frmAltChanfro", "*"});
        p.push_back({"frmAngChanfro", "*"});
    }
    if (t.protuberancia != 0) {
        p.push_back({"frmProtub", "*"});
        p.push_back({"frmAltProtub", "*"});
        p.push_back({"frmAngProtub", "*"});
    }
    p.push_back({"frmRCrista", "*"});
    if (t.sobremetal)
        p.push_back({"frmSobremetal", "*"});
    return p;
}

void confirma(const char* nome, const char* valor)
{
    ativa(nome);
    if (QTest::currentTestFailed())
        return;
    InputDialog* d = dialogo(nome);
    QVERIFY2(d, nome);
    if (std::string(valor) == "*") {
        d->field(0)->setFocus();
        QTest::mouseClick(d->suggestionButton(), Qt::LeftButton);
    } else {
        digita(d, 0, valor);
    }
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The tip radius of a kind without stock shows the result and stays (the
    // result window comes in front of it).
    if (janela(nome) && janela(nome)->isVisible() && std::string(nome) != "frmRCrista")
        QFAIL((std::string(nome) + " stays open: " + d->limitText(0).toStdString() + ".." +
               d->limitText(1).toStdString() + " field " + d->fieldText(0).toStdString())
                  .c_str());
}

QStringList caixa()
{
    QStringList l;
    Window* w = janela("frmPermuta");
    // A hidden row's label is not seen (the restore fills it, the steps do not).
    for (int i = 0; i <= 16 && w; ++i) {
        const bool visivel = w->button("cmdPermutaAltera", i)->isVisibleTo(w);
        l << (visivel ? w->button("cmdPermutaAltera", i)->text() + " | " + w->label("lblCxDados", i)->text() + " | shown"
                      : QString(" |  | hidden"));
    }
    return l;
}

void escolhe(const Tipo& t)
{
    Window* f = janela("frmProtubFuncao");
    if (f->check("chkPermuta", 0)->isChecked() != t.chanfrar)
        QTest::mouseClick(f->check("chkPermuta", 0), Qt::LeftButton);
    if (f->check("chkPermuta", 1)->isChecked() != t.sobremetal)
        QTest::mouseClick(f->check("chkPermuta", 1), Qt::LeftButton);
    f->option("optProtub", t.protuberancia)->click();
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
    }
    void cleanup() { env_.reset(); }

    // The first use shows kind 3 with every row; each click lays the data box
    // out at once; Voltar closes the module and asks nothing afterwards.
    void profileKindWindow()
    {
        app::tbrToolbarButtonClick(kBotaoInv);
        ativa("frmProtubFuncao");
        Window* f = janela("frmProtubFuncao");
        Window* caixa = janela("frmPermuta");
        QVERIFY(f && caixa);
        QCOMPARE(f->windowTitle(), QString::fromUtf8(" Características do perfil de referência"));
        QVERIFY(f->check("chkPermuta", 0)->isChecked());
        QVERIFY(f->check("chkPermuta", 1)->isChecked());
        QVERIFY(f->option("optProtub", 1)->isChecked());
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), 3);
        for (int i = 0; i <= 16; ++i) {
            QVERIFY(caixa->button("cmdPermutaAltera", i)->isVisibleTo(caixa));
            QVERIFY(!caixa->button("cmdPermutaAltera", i)->isEnabled());
        }
        escolhe({8, false, 0, false});
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), 8);
        for (int i : {10, 11, 12, 13, 14, 16})
            QVERIFY(!caixa->button("cmdPermutaAltera", i)->isVisibleTo(caixa));
        QCOMPARE(twips(caixa->button("cmdPermutaAltera", 15)->y()), 2550);
        QCOMPARE(f->control("pctProtub", 1)->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(f->control("pctProtub", 2)->palette().color(QPalette::Window), QColor(128, 128, 0));
        QVERIFY(test::textosCortados("frmProtubFuncao").isEmpty());

        QTest::mouseClick(f->button("cmdProtubCancela"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmProtubFuncao"));
        QVERIFY(!janela("frmPermuta"));
        QVERIFY(!workflow::mainFrame().buttonPressed(kBotaoInv));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), 8);  // the clicks before Voltar stay
    }

    // The hob dialogs as a user meets them: limits shown, a value out of them
    // refused and the field emptied, F9 takes the previous value; reopening a step clears the later rows.
    void hobDialogKeysAndReopening()
    {
        app::tbrToolbarButtonClick(kBotaoInv);
        ativa("frmProtubFuncao");
        QTest::mouseClick(janela("frmProtubFuncao")->button("cmdProtubFuncao"), Qt::LeftButton);
        for (auto [nome, valor] : passos(kTipos[2], false)) {
            if (std::string(nome) == "frmEspDenteCar")
                break;
            confirma(nome, valor);
            if (QTest::currentTestFailed())
                return;
        }
        ativa("frmEspDenteCar");
        InputDialog* d = dialogo("frmEspDenteCar");
        QCOMPARE(d->limitText(0), QString("0.000"));
        QCOMPARE(d->limitText(1), QString("3.142"));
        QVERIFY(!d->previousButton()->isEnabled());
        digita(d, 0, "9");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QCOMPARE(env_->lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QVERIFY(d->fieldText(0).isEmpty());
        QVERIFY(janela("frmEspDenteCar")->isVisible());
        digita(d, 0, "3.1");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmEspDenteCar"));
        QCOMPARE(gDadosInv.gEspessuraFerr, 3.1f);
        QCOMPARE(gDadosProjeto[310], std::string("3.1"));
        Window* caixa = janela("frmPermuta");
        QCOMPARE(caixa->label("lblCxDados", 6)->text(), QString("3.100"));
        QVERIFY(caixa->button("cmdPermutaAltera", 6)->isEnabled());

        // Reopening step 6: buttons 6 on disabled, labels 6 on cleared, the
        // dialog shows its previous value and F9 takes it.
        QTest::mouseClick(caixa->button("cmdPermutaAltera", 6), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!caixa->button("cmdPermutaAltera", 6)->isEnabled());
        QVERIFY(caixa->label("lblCxDados", 6)->text().isEmpty());
        QVERIFY(caixa->button("cmdPermutaAltera", 5)->isEnabled());
        ativa("frmEspDenteCar");
        d = dialogo("frmEspDenteCar");
        QCOMPARE(d->previousText(), QString("3.100"));
        QTest::keyClick(d->field(0), Qt::Key_F9);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!janela("frmEspDenteCar"));
        QCOMPARE(caixa->label("lblCxDados", 6)->text(), QString("3.100"));
        ativa("frmAltCabCar");
        QVERIFY(dialogo("frmAltCabCar"));
        QCOMPARE(dialogo("frmAltCabCar")->limitText(0), QString("-0.500"));
        QVERIFY(test::textosCortados("frmAltCabCar").isEmpty());
    }

    void walkEveryKindSaveAndOpen_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("helicoidal");
        for (const Tipo& t : kTipos)
            QTest::newRow(qPrintable(QString("kind %1").arg(t.tipo))) << t.tipo << (t.tipo % 3 == 0);
    }
    void walkEveryKindSaveAndOpen()
    {
        QFETCH(int, tipo);
        QFETCH(bool, helicoidal);
        const Tipo& t = kTipos[tipo - 1];
        app::tbrToolbarButtonClick(kBotaoInv);
        ativa("frmProtubFuncao");
        escolhe(t);
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), t.tipo);
        QTest::mouseClick(janela("frmProtubFuncao")->button("cmdProtubFuncao"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QString::fromStdString(workflow::mainFrame().panel(1).text),
                 QString::fromUtf8(t.chanfrar ? " Caracol para chanfrar: Sim " : " Caracol para chanfrar: Não "));
        for (auto [nome, valor] : passos(t, helicoidal)) {
            confirma(nome, valor);
            for (const auto& m : env_->messages->shown)
                QFAIL((std::string(nome) + ": " + m.text).c_str());
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList antes = caixa();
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
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        for (const auto& m : env_->messages->shown)
            QFAIL(m.text.c_str());
        QCOMPARE(int(gDadosInv.gTipoPerfilFerr), t.tipo);
        QCOMPARE(caixa(), antes);
        Window* c = janela("frmPermuta");
        for (int i = 0; i <= 16; ++i)
            QVERIFY(c->button("cmdPermutaAltera", i)->isEnabled());
        QVERIFY(workflow::mainFrame().buttonPressed(kBotaoInv));
    }
};

ZARV_WINDOW_TEST(Involutometry, InvolutometryTest);

#include "tst_Involutometry.moc"
