// The gear trains of one and two stages over the real toolbar, kind menu,
// data box, dialogs and search windows: the kind chosen, the ratio and the
// tooth range typed, the search run and its table read; then Save, a fresh
// program and Open give back the data box, the settings and the same table.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "core/trains/RatioSearch.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/ResultTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using test::janela;
using namespace zarv::test::trens;

namespace {

constexpr int kBotaoJDR = 27;

// Every cell of the result table, row by row.
QList<QStringList> tabela(const char* nome)
{
    QList<QStringList> t;
    auto* g = janela(nome)->ctl<QTableWidget>("fxgResDivJDR");
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList linha;
        for (int c = 0; c < g->columnCount(); ++c)
            linha << (g->item(r, c) ? g->item(r, c)->text() : QString());
        t << linha;
    }
    return t;
}

} // namespace

class GearTrainsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // The module's button, the kind in the menu, OK.
    void escolheTipo(int tipo, const char* caixa = "frmJDR0")
    {
        app::tbrToolbarButtonClick(kBotaoJDR);
        Window* m = janela("frmJDRFuncao");
        QVERIFY(m);
        QVERIFY(!m->button("cmdJDRFuncao")->isEnabled());  // no kind yet
        m->option("optJogoRodas", tipo)->click();
        QVERIFY(m->button("cmdJDRFuncao")->isEnabled());
        m->button("cmdJDRFuncao")->click();
        QVERIFY(!janela("frmJDRFuncao"));
        QCOMPARE(rotulos(caixa, 1).at(0), QString("Barra de Status"));
    }

    void semMensagens()
    {
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Each kind from its menu to its table, then the file.
    void searchesAndTheirFiles_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<int>("rigor");
        QTest::addColumn<QList<QStringList>>("esperada");
        QTest::newRow("one stage") << 0 << "2" << "" << 5
                                   << QList<QStringList>{{"1", "40", "20", "2.000000000", "0.000000000"}};
        QTest::newRow("two stages, z1 + z2 = 41")
            << 1 << "1" << "41" << 9
            << QList<QStringList>{{"1", "20", "21", "21", "20", "1.000000000", "0.000000000"}};
    }
    void searchesAndTheirFiles()
    {
        QFETCH(int, tipo);
        QFETCH(QString, u);
        QFETCH(QString, condicao);
        QFETCH(int, rigor);
        QFETCH(QList<QStringList>, esperada);
        const char* res = tipo == 0 ? "frmResJDR0" : "frmResJDR1";
        escolheTipo(tipo);
        responde("frmRelTransJDR", u.toUtf8().constData());
        QCOMPARE(rotulos("frmJDR0", 2).at(1), QString::number(u.toDouble(), 'f', 9));
        QCOMPARE(test::dialogo("frmZ")->titleLabel()->text(),
                 QString::fromUtf8("Número de dentes mínimo e máximo disponíveis:"));
        responde("frmZ", "20", tipo == 0 ? "40" : "22");
        semMensagens();
        QCOMPARE(rotulos("frmJDR0", 4), (QStringList{"Barra de Status", QString::number(u.toDouble(), 'f', 9), "20",
                                                    tipo == 0 ? "40" : "22"}));
        Window* w = janela(res);
        QVERIFY(w && w->isActiveInProgram());
        QCOMPARE(w->label("lblRigor", 0)->text(), QString("5"));  // a fresh module's defaults
        QCOMPARE(w->label("lblNResult", 0)->text(), QString("200"));
        w->ctl<QScrollBar>("brhRigorDiv")->setValue(rigor);
        QCOMPARE(w->label("lblErro")->text(), QString::fromStdString(trains::fTextoErro(rigor)));
        if (!condicao.isEmpty()) {
            w->textBox("txtZ1Z2")->setFocus();
            QTest::keyClicks(w->textBox("txtZ1Z2"), condicao);
        }
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        w->button("cmdResultJDROk")->click();
        semMensagens();
        QCOMPARE(tabela(res), esperada);
        QCOMPARE(w->button("cmdResultJDROk")->text(), QString("&Processar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // its table prints

        // Save, a fresh program, Open: the box, the settings and the table again.
        const QStringList caixa = rotulos("frmJDR0", 4);
        const std::string path = (std::filesystem::path(env_->root) / "trem.jdr").string();
        QVERIFY(project::saveProjectFile(path, "jdr").status == project::SaveStatus::Ok);
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        semMensagens();
        QCOMPARE(gModulo, std::string("jdr"));
        QCOMPARE(rotulos("frmJDR0", 4), caixa);
        for (int i = 0; i <= 2; ++i)
            QVERIFY(janela("frmJDR0")->button("cmdJDRAltera", i)->isEnabled());
        w = janela(res);
        QVERIFY(w);
        QVERIFY(w->isActiveInProgram());
        QCOMPARE(w->label("lblRigor", 0)->text(), QString::number(rigor));
        if (!condicao.isEmpty())
            QCOMPARE(w->textBox("txtZ1Z2")->text(), condicao);
        QCOMPARE(tabela(res), esperada);
        semMensagens();
    }

    // A range that cannot give u sends the user back to the tooth range.
    void rangeBelowTheRatioGoesBack()
    {
        escolheTipo(0);
        responde("frmRelTransJDR", "0.1");
        responde("frmZ", "20", "100");
        QVERIFY(!janela("frmResJDR0"));
        QCOMPARE(env_->lastMessage(), std::string(trains::kMsgRodasInsuficientes));
        QVERIFY(janela("frmZ"));
        QVERIFY(!janela("frmJDR0")->button("cmdJDRAltera", 2)->isEnabled());
        QCOMPARE(rotulos("frmJDR0", 4).mid(2), (QStringList{"", ""}));
    }

    // "&Parar" pressed while the search runs: the search ends at its next yield.
    void stopEndsTheSearch()
    {
        escolheTipo(1);
        responde("frmRelTransJDR", "3.14159265");
        responde("frmZ", "8", "2000");
        semMensagens();
        Window* w = janela("frmResJDR1");
        QVERIFY(w);
        w->ctl<QScrollBar>("brhRigorDiv")->setValue(9);
        QPushButton* b = w->button("cmdResultJDROk");
        QString durante;
        QTimer::singleShot(0, b, [&] {
            durante = b->text();
            b->click();
        });
        b->click();
        QCOMPARE(durante, QString("&Parar"));
        QCOMPARE(b->text(), QString("&Processar"));
        QCOMPARE(env_->lastMessage(), std::string(trains::fMsgNenhumJogo(2)));
        QVERIFY(w->frame("fraRigor")->isEnabled());
    }

    // One stage by ratio and centre distance: the steps before the table, the
    // table of pairs, the assistant's pair, then every step to the geometry.
    void pairByRatioAndCentreDistance()
    {
        escolheTipo(2, "frmJDR2");
        ativa("frmccc2");
        janela("frmccc2")->button("cmdccc2rodamenor")->click();
        test::digita(test::dialogo("frmccc2"), 0, "2.5");
        test::dialogo("frmccc2")->okButton()->click();
        semMensagens();
        responde("frmmodnorm", "2");
        responde("frmDistC", "100");
        respondeAngulo("frmAngPressao", "20");
        respondeAngulo("frmAngHelice", "0");
        semMensagens();
        Window* t = janela("frmResJDR2");
        QVERIFY(t);
        auto* g = t->ctl<QTableWidget>("fxgResJDR2");
        QVERIFY(g->rowCount() > 0);
        QVERIFY(!t->button("cmdResultJDROk")->isEnabled());
        t->button("cmdLegenda")->click();
        QVERIFY(t->button("cmdResultJDROk")->isEnabled());
        const QString z1 = g->item(g->currentRow(), 1)->text(), z2 = g->item(g->currentRow(), 2)->text();
        t->button("cmdResultJDROk")->click();
        semMensagens();
        QCOMPARE(gGeo.gNumDentes1, z1.toFloat());
        QCOMPARE(gGeo.gNumDentes2, z2.toFloat());
        QVERIFY(janela("frmFatorKa"));
        struct Passo { const char* janela; int sugestoes; const char* escolha; };
        for (const Passo& p : {Passo{"frmFatorKa", 2, nullptr}, Passo{"frmDiamUtilCab", 2, nullptr},
                               Passo{"frmRaiosCristas", 2, nullptr}, Passo{"frmDiamPes", 2, "cmdPerf"},
                               Passo{"frmEspessuras", 2, nullptr}, Passo{"frmLargCont", 1, nullptr},
                               Passo{"frmQualidade", 0, nullptr}}) {
            sugere(p.janela, p.sugestoes, p.escolha);
            semMensagens();
            QVERIFY2(!janela(p.janela), p.janela);
        }
        QVERIFY(janela("frmResultGeo") && janela("frmResultGeo")->isVisible());
        Window* caixa = janela("frmJDR2");
        QVERIFY(caixa->frame("fraComplem5")->isVisible());
        QCOMPARE(caixa->label("lblOpcSelecionada", 0)->text(), z1.toInt() == 0 ? z1 : QString::number(z1.toInt()));
        QCOMPARE(caixa->label("lblOpcSelecionada", 1)->text(), QString::number(z2.toInt()));
        for (int i = 0; i <= 12; ++i)
            QVERIFY(caixa->button("cmdJDRAltera", i)->isEnabled());
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqImprimir"));

        // Save, a fresh program, Open: the box, its pair frame and the sheet again.
        const QStringList rotulosAntes = rotulos("frmJDR2", 18);
        const QStringList par{caixa->label("lblOpcSelecionada", 0)->text(), caixa->label("lblOpcSelecionada", 1)->text(),
                              caixa->label("lblOpcSelecionada", 2)->text()};
        const auto folha = test::textosFolhaGeo();
        const std::string path = (std::filesystem::path(env_->root) / "par.jdr").string();
        QVERIFY(project::saveProjectFile(path, "jdr").status == project::SaveStatus::Ok);
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        app::tbrToolbarButtonClick(3);  // "Abre"
        semMensagens();
        QCOMPARE(rotulos("frmJDR2", 18), rotulosAntes);
        caixa = janela("frmJDR2");
        QVERIFY(caixa->frame("fraComplem5")->isVisible());
        QCOMPARE((QStringList{caixa->label("lblOpcSelecionada", 0)->text(), caixa->label("lblOpcSelecionada", 1)->text(),
                              caixa->label("lblOpcSelecionada", 2)->text()}),
                 par);
        QVERIFY(janela("frmResultGeo") && janela("frmResultGeo")->isVisible());
        QCOMPARE(test::textosFolhaGeo(), folha);
        for (int i = 0; i <= 12; ++i)
            QVERIFY(caixa->button("cmdJDRAltera", i)->isEnabled());
    }

    // Rack and pinion: the steps before the table, the table of pinions, a
    // module outside 0.5..70 mm refused, the assistant's row taken on to the
    // profile shift.
    void rackAndPinionTable()
    {
        escolheTipo(6, "frmJDR6");
        responde("frmDistC", "60");
        semMensagens();
        responde("frmLargCont", "100");
        semMensagens();
        respondeAngulo("frmAngPressao", "20");
        semMensagens();
        respondeAngulo("frmAngHelice", "15");
        semMensagens();
        respondeAngulo("frmAngChanfro", "75");  // the rack's teeth straight
        semMensagens();
        Window* t = janela("frmResJDR2");
        QVERIFY(t);
        auto* g = t->ctl<QTableWidget>("fxgResJDR2");
        QCOMPARE(g->rowCount(), 57);  // 5 to 61 teeth: 100 cos 15° / 0.5 / pi = 61.5
        QCOMPARE(g->item(0, 2)->text(), QString("6.366"));
        QCOMPARE(g->currentRow(), 56);  // the last row
        t->button("cmdLegenda")->click();
        semMensagens();
        QVERIFY(t->button("cmdResultJDROk")->isEnabled());
        QVERIFY(!t->check("chkProtuber")->isVisible());
        const int z = g->item(g->currentRow(), 1)->text().toInt();
        t->button("cmdResultJDROk")->click();
        semMensagens();
        QCOMPARE(gGeo.gNumDentes1, float(z));
        QCOMPARE(gDadosProjeto[132], std::string("2000"));
        QCOMPARE(gPastas.gSetupJDR[3], std::string("0"));
        QVERIFY(janela("frmX"));
        for (int i = 6; i <= 13; ++i)
            QVERIFY(janela("frmJDR6")->button("cmdJDRAltera", i)->isVisible());
    }

    // Stepped variators: the type, its configuration and the speeds, whose
    // highest output goes beyond 16 bits, up to the first module.
    void variatorInputs()
    {
        escolheTipo(5, "frmJDRVB1");
        Window* m = janela("frmMenuVarEsc");
        QVERIFY(m);
        QVERIFY(m->option("optVarEsc", 0)->isChecked());
        m->option("optVarEsc", 7)->click();  // "2x2x3": three groups
        m->button("cmdVarEscOk")->click();
        semMensagens();
        QCOMPARE(rotulos("frmJDR", 2), (QStringList{"Barra de Status", "2x2x3"}));
        Window* c = janela("frmVariadConfig");
        QVERIFY(c);
        QVERIFY(c->option("optRede", 1)->isChecked());  // the type's default network B
        QVERIFY(!c->button("cmdEscalonPrevio")->isEnabled());
        c->option("optEscalon", 4)->click();
        c->option("optRede", 5)->click();
        c->button("cmdEscalonOk")->click();
        QCOMPARE(rotulos("frmJDR", 3).at(2), QString("2.00 / F"));
        responde("frmRotacoes", "10000", "80000");
        semMensagens();
        QCOMPARE(rotulos("frmJDR", 5).mid(3), (QStringList{"10000", "80000"}));
        QCOMPARE(gDadosJogo.gRotacaoSaidaMax, 80000);
        QVERIFY(janela("frmmodnorm"));
    }

    // A kind stored in the project selects its option; any other text selects none.
    void menuSelectsOnlyAStoredKind()
    {
        gDadosProjeto[329] = "9";
        app::tbrToolbarButtonClick(kBotaoJDR);
        Window* m = janela("frmJDRFuncao");
        for (int i = 0; i < trains::kTiposTrem; ++i)
            QVERIFY(!m->option("optJogoRodas", i)->isChecked());
        QVERIFY(!m->button("cmdJDRFuncao")->isEnabled());
        test::RealWindows::unloadWindows();
        gDadosProjeto[329] = "1";
        gEstado.gCalculoAberto = 0;
        app::tbrToolbarButtonClick(kBotaoJDR);
        QVERIFY(janela("frmJDRFuncao")->option("optJogoRodas", 1)->isChecked());
        QVERIFY(janela("frmJDR0"));
    }
};

ZARV_WINDOW_TEST(GearTrains, GearTrainsTest);

#include "tst_GearTrains.moc"
