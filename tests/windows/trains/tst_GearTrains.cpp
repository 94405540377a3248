// The gear trains of one and two stages over the real toolbar, kind menu,
// data box, dialogs and search windows: the kind chosen, the ratio and the
// tooth range typed, the search run and its table read; then Save, a fresh
// program and Open give back the data box, the settings and the same table.
#include <QCheckBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>
#include <cmath>
#include <filesystem>

#include "core/app/Dispatcher.h"
#include "core/project/ProjectFile.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "core/trains/RatioSearch.h"
#include "core/trains/VariatorSearch.h"
#include "windows/ClippedTexts.h"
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
#include "windows/platform/QtPrinter.h"
#include "windows/report/FrmSelecPrintCCC.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::trens;

namespace {


// Every cell of the result table, row by row.
QList<QStringList> tabela(const char* nome)
{
    return celulas(test::janela(nome)->ctl<QTableWidget>("fxgResDivJDR"));
}

} // namespace

class GearTrainsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    void semMensagens() { semMensagemAlguma(*env_); }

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
        escolheTipoNoMenu(tipo);
        responde("frmRelTransJDR", u.toUtf8().constData());
        QCOMPARE(rotulos("frmJDR0", 2).at(1), QString::number(u.toDouble(), 'f', 9));
        QCOMPARE(test::dialogo("frmZ")->titleLabel()->text(),
                 QString::fromUtf8("Número de dentes mínimo e máximo disponíveis:"));
        responde("frmZ", "20", tipo == 0 ? "40" : "22");
        semMensagens();
        QCOMPARE(rotulos("frmJDR0", 4), (QStringList{"Barra de Status", QString::number(u.toDouble(), 'f', 9), "20",
                                                    tipo == 0 ? "40" : "22"}));
        Window* w = test::janela(res);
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
        QVERIFY(env_->salvaEAbre("trem.jdr", "jdr"));
        semMensagens();
        QCOMPARE(gModulo, std::string("jdr"));
        QCOMPARE(rotulos("frmJDR0", 4), caixa);
        for (int i = 0; i <= 2; ++i)
            QVERIFY(test::janela("frmJDR0")->button("cmdJDRAltera", i)->isEnabled());
        w = test::janela(res);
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
        escolheTipoNoMenu(0);
        responde("frmRelTransJDR", "0.1");
        responde("frmZ", "20", "100");
        QVERIFY(!test::janela("frmResJDR0"));
        QCOMPARE(env_->lastMessage(), std::string(trains::kMsgRodasInsuficientes));
        QVERIFY(test::janela("frmZ"));
        QVERIFY(!test::janela("frmJDR0")->button("cmdJDRAltera", 2)->isEnabled());
        QCOMPARE(rotulos("frmJDR0", 4).mid(2), (QStringList{"", ""}));
    }

    // "&Parar" pressed while the search runs: the search ends at its next yield.
    void stopEndsTheSearch()
    {
        escolheTipoNoMenu(1);
        responde("frmRelTransJDR", "3.14159265");
        responde("frmZ", "8", "2000");
        semMensagens();
        Window* w = test::janela("frmResJDR1");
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
        escolheTipoNoMenu(2, "frmJDR2");
        ativa("frmccc2");
        test::janela("frmccc2")->button("cmdccc2rodamenor")->click();
        test::digita(test::dialogo("frmccc2"), 0, "2.5");
        test::dialogo("frmccc2")->okButton()->click();
        semMensagens();
        responde("frmmodnorm", "2");
        responde("frmDistC", "100");
        respondeAngulo("frmAngPressao", "20");
        respondeAngulo("frmAngHelice", "0");
        semMensagens();
        Window* t = test::janela("frmResJDR2");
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
        QVERIFY(test::janela("frmFatorKa"));
        confirmaPassosDoPar(*env_);
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        Window* caixa = test::janela("frmJDR2");
        QVERIFY(caixa->frame("fraComplem5")->isVisible());
        QCOMPARE(caixa->label("lblOpcSelecionada", 0)->text(), z1.toInt() == 0 ? z1 : QString::number(z1.toInt()));
        QCOMPARE(caixa->label("lblOpcSelecionada", 1)->text(), QString::number(z2.toInt()));
        for (int i = 0; i <= 12; ++i)
            QVERIFY(caixa->button("cmdJDRAltera", i)->isEnabled());
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // the pair's report prints

        // Save, a fresh program, Open: the box, its pair frame and the sheet again.
        const QStringList rotulosAntes = rotulos("frmJDR2", 18);
        const QStringList par{caixa->label("lblOpcSelecionada", 0)->text(), caixa->label("lblOpcSelecionada", 1)->text(),
                              caixa->label("lblOpcSelecionada", 2)->text()};
        const auto folha = test::textosFolhaGeo();
        QVERIFY(env_->salvaEAbre("par.jdr", "jdr"));
        semMensagens();
        QCOMPARE(rotulos("frmJDR2", 18), rotulosAntes);
        caixa = test::janela("frmJDR2");
        QVERIFY(caixa->frame("fraComplem5")->isVisible());
        QCOMPARE((QStringList{caixa->label("lblOpcSelecionada", 0)->text(), caixa->label("lblOpcSelecionada", 1)->text(),
                              caixa->label("lblOpcSelecionada", 2)->text()}),
                 par);
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        QCOMPARE(test::textosFolhaGeo(), folha);
        for (int i = 0; i <= 12; ++i)
            QVERIFY(caixa->button("cmdJDRAltera", i)->isEnabled());
    }

    // Rack and pinion: the steps before the table, the table of pinions, a
    // module outside 0.5..70 mm refused, the assistant's row taken on to the
    // profile shift.
    void rackAndPinionTable()
    {
        escolheTipoNoMenu(6, "frmJDR6");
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
        Window* t = test::janela("frmResJDR2");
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
        QVERIFY(test::janela("frmX"));
        for (int i = 6; i <= 13; ++i)
            QVERIFY(test::janela("frmJDR6")->button("cmdJDRAltera", i)->isVisible());
    }

    // Stepped variators: the type, its configuration and the speeds, whose
    // highest output goes beyond 16 bits, up to the first module.
    void variatorInputs()
    {
        escolheTipoNoMenu(5, "frmJDRVB1");
        Window* m = test::janela("frmMenuVarEsc");
        QVERIFY(m);
        QVERIFY(m->option("optVarEsc", 0)->isChecked());
        m->option("optVarEsc", 7)->click();  // "2x2x3": three groups
        m->button("cmdVarEscOk")->click();
        semMensagens();
        QCOMPARE(rotulos("frmJDR", 2), (QStringList{"Barra de Status", "2x2x3"}));
        Window* c = test::janela("frmVariadConfig");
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
        QVERIFY(test::janela("frmmodnorm"));
    }

    // A kind stored in the project selects its option; any other text selects none.
    void menuSelectsOnlyAStoredKind()
    {
        gDadosProjeto[329] = "9";
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        Window* m = test::janela("frmJDRFuncao");
        for (int i = 0; i < trains::kTiposTrem; ++i)
            QVERIFY(!m->option("optJogoRodas", i)->isChecked());
        QVERIFY(!m->button("cmdJDRFuncao")->isEnabled());
        test::RealWindows::unloadWindows();
        gDadosProjeto[329] = "1";
        gEstado.gCalculoAberto = 0;
        app::tbrToolbarButtonClick(test::kBotaoJDR);
        QVERIFY(test::janela("frmJDRFuncao")->option("optJogoRodas", 1)->isChecked());
        QVERIFY(test::janela("frmJDR0"));
    }
};

ZARV_WINDOW_TEST(GearTrains, GearTrainsTest);

namespace {

// The window as the user sees it, saved when ZARV_SCREENSHOT_DIR names a folder.
void retrato(Window* w, const char* nome)
{
    const QString dir = qEnvironmentVariable("ZARV_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->window()->grab().save(dir + "/" + nome + ".png");
}

// A click on a cell of a grid, as the user makes it.
void clicaCelula(QTableWidget* g, int r, int c)
{
    g->scrollToItem(g->item(r, c));
    test::clica(g->viewport(), g->visualItemRect(g->item(r, c)).center());
}

} // namespace

// Stepped variators from the toolbar to the teeth of a pair and back from the
// file: type, configuration, speeds and the data of each group typed; the
// search, the speeds of a solution, the pair menu and the steps of the pair's
// complete calculation; Save, a fresh program and Open.
class VariatorWalkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    void semMensagens() { semMensagemAlguma(*env_); }

    // Toolbar, kind 5, the type, ratio 1.25 with the type's network, the speeds,
    // then the module, pressure angle, helix angle and centre distance of each group.
    void ateTabela(int tipo, const char* caixa, const char* nE, const char* nS)
    {
        variadorAteTabela(tipo, nE, nS);
        semMensagens();
        QVERIFY(test::janela(caixa));
        QVERIFY2(test::janela("frmResJDR5") && test::janela("frmResJDR5")->isVisible(), "frmResJDR5");
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        test::aparenciaPadrao();
    }
    void cleanup() { env_.reset(); }

    void threeGroupsToTheTeethOfAPairAndBackFromTheFile()
    {
        ateTabela(7, "frmJDR", "1000", "1000");  // "2x2x3", network B
        if (QTest::currentTestFailed())
            return;
        Window* r = test::janela("frmResJDR5");
        auto* g = r->ctl<QTableWidget>("fxgResJDR5");
        auto* v = r->ctl<QTableWidget>("fxgResJDR5R");
        QCOMPARE(r->label("lblRTAmp")->text(), QString("0.50"));
        QCOMPARE(r->label("lblRTRed")->text(), QString("4.00"));
        QCOMPARE(g->columnCount(), 36);
        QCOMPARE(v->rowCount(), 12);
        QVERIFY(!r->button("cmdCalcComp")->isEnabled());
        QVERIFY(!r->button("cmdPrevio")->isEnabled());
        test::clica(r->button("cmdRes5Ok"));
        semMensagens();
        QVERIFY(g->rowCount() > 0);
        QVERIFY(!r->button("cmdRes5Ok")->isEnabled());
        QCOMPARE(g->item(0, 0)->text(), QString("1"));
        QCOMPARE(g->item(0, 1)->text().size(), 3);  // "020"

        // A solution clicked: its twelve speeds, about 1000 / 1.25^k.
        const int linha = g->rowCount() / 2;
        clicaCelula(g, linha, 3);
        QVERIFY(r->button("cmdRes5Ok")->isEnabled());
        QVERIFY(r->button("cmdCalcComp")->isEnabled());
        QCOMPARE(gSolVariador.gLinhaSolucao, int16_t(linha + 1));
        QCOMPARE(gDadosJogo.gParVariador, int16_t(0));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // the variator sheet prints
        QCOMPARE(v->item(0, 0)->text(), QString("12"));
        QCOMPARE(v->item(0, 2)->text(), QString("---"));
        QCOMPARE(v->item(0, 3)->text(), QString("1,3,5"));
        QCOMPARE(v->item(11, 0)->text(), QString("1"));
        QCOMPARE(v->item(11, 3)->text(), QString("2,4,7"));
        for (int i = 0; i < 12; ++i) {
            const double esperada = 1000 / std::pow(1.25, i);
            QVERIFY2(std::abs(v->item(i, 1)->text().toDouble() / esperada - 1) < 0.06, qPrintable(v->item(i, 1)->text()));
            if (i > 0)
                QVERIFY(std::abs(v->item(i, 2)->text().toDouble() - 1.25) < 0.1);
        }
        const QStringList solucao = celulas(g).at(linha);
        retrato(r, "frmResJDR5");
        QCOMPARE(test::textosCortados("frmResJDR5"), QStringList());
        QCOMPARE(test::botoesCortados("frmResJDR5"), QStringList());
        QCOMPARE(test::controlesSobrepostos("frmResJDR5"), QStringList());

        // Print: the one-sheet variator report of the clicked solution, to a PDF.
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath("variador.pdf");
            setReportPrinterSource([pdf](QWidget*) { return std::unique_ptr<ReportPrinter>(QtPrinter::toPdf(pdf)); });
            app::tbrToolbarButtonClick(6);
            Window* rel = test::janela(report::kFrmSelecPrintCCC);
            QVERIFY(rel);
            QVERIFY(!rel->frame("fraSelecPrintCCC")->isVisible());
            test::clica(rel->button("cmdPrintOk"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            setReportPrinterSource({});
            semMensagens();
            QVERIFY(!test::janela(report::kFrmSelecPrintCCC));
            QProcess texto;
            texto.start("pdftotext", {"-layout", pdf, "-"});
            QVERIFY(texto.waitForFinished(20000));
            const QString t = QString::fromUtf8(texto.readAllStandardOutput());
            QCOMPARE(t.count(QChar('\f')), 1);
            QVERIFY(t.contains(QString::fromUtf8("Jogo de rodas para variadores escalonados de velocidade")));
            QVERIFY(t.contains(QString::fromUtf8("1. Características do variador")));
            QVERIFY(t.contains(QString::fromUtf8("3. Rede de arranjo")));
            QVERIFY(t.contains(QRegularExpression("(^|\\s)12\\s+0*" + QString::number(v->item(0, 1)->text().toInt()) +
                                                  "\\s+-\\s+1,3,5")));
            QVERIFY(t.contains("Zarvell - Folha 1 de 1"));
            ativa("frmResJDR5");
        }

        // The pair menu: pair 6 (third group) with options; the teeth of the row.
        test::clica(r->button("cmdCalcComp"));
        Window* m = test::janela("frmPar7");
        QVERIFY(m && m->isVisible());
        QVERIFY(!r->isVisible());
        QVERIFY(m->option("optPar7", 0)->isChecked());
        retrato(m, "frmPar7");
        for (int i = 0; i < 7; ++i)
            QVERIFY(m->option("optPar7", i)->isVisible());
        QCOMPARE(m->option("optPar7", 5)->text(),
                 QString(" Par nº 6 (%1/%2) ").arg(solucao.at(27), solucao.at(26)));
        QCOMPARE(test::textosCortados("frmPar7"), QStringList());
        QCOMPARE(test::botoesCortados("frmPar7"), QStringList());
        QCOMPARE(test::controlesSobrepostos("frmPar7"), QStringList());
        m->option("optPar7", 5)->click();
        m->option("optmodifhelice", 2)->click();
        m->option("optgrf", 1)->click();
        m->option("optgre", 2)->click();
        m->check("chkProtuber")->click();
        QVERIFY(!m->option("optPar7", 0)->isChecked());
        test::clica(m->button("cmdPar7Ok"));
        semMensagens();
        QCOMPARE(gDadosJogo.gNumeroPar, uint8_t(6));
        QCOMPARE(gDadosJogo.gParVariador, int16_t(6));
        QCOMPARE(gGeo.gNumDentes1, solucao.at(26).toFloat());
        QCOMPARE(gGeo.gNumDentes2, solucao.at(27).toFloat());
        QCOMPARE(gGeo.gDesloc1, solucao.at(28).toFloat());
        QVERIFY((gPastas.gSetupJDR == std::array<std::string, 4>{"2", "1", "2", "1"}));
        QCOMPARE(workflow::mainFrame().panel(3).text, std::string(" LF: E Relief "));
        QCOMPARE(gDadosJogo.gRotuloGrupoVB, std::string("3º VB"));

        confirmaPassosDoPar(*env_);
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        Window* caixa = test::janela("frmJDR");
        QVERIFY(caixa->frame("fraComplem5")->isVisible());
        QCOMPARE(caixa->label("lblOpcSelecionada", 3)->text(), QString::fromUtf8("3º VB"));
        QCOMPARE(caixa->label("lblOpcSelecionada", 4)->text(), QString::fromUtf8("Par nº 6"));
        for (int i = 0; i <= 22; ++i)
            QVERIFY(caixa->button("cmdJDRAltera", i)->isEnabled());
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));  // the pair's report prints

        // Save, a fresh program, Open: the box, its pair frame and the sheet again.
        const QStringList rotulosAntes = rotulos("frmJDR", 29);
        QStringList par;
        for (int i = 0; i <= 4; ++i)
            par << caixa->label("lblOpcSelecionada", i)->text();
        const auto folha = test::textosFolhaGeo();
        QVERIFY(env_->salvaEAbre("variador.jdr", "jdr"));
        semMensagens();
        QCOMPARE(rotulos("frmJDR", 29), rotulosAntes);
        caixa = test::janela("frmJDR");
        QVERIFY(caixa->frame("fraComplem5")->isVisible());
        QStringList parDepois;
        for (int i = 0; i <= 4; ++i)
            parDepois << caixa->label("lblOpcSelecionada", i)->text();
        QCOMPARE(parDepois, par);
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        QCOMPARE(test::textosFolhaGeo(), folha);
        QCOMPARE(workflow::mainFrame().panel(2).text,
                 std::string(" 12 marchas, 4 eixos, 7 pares de engrenagens "));
        QCOMPARE(workflow::mainFrame().panel(3).text, std::string(" LF: E Relief "));
        QCOMPARE(gDadosJogo.gParVariador, int16_t(1));
        for (int i = 0; i <= 22; ++i)
            QVERIFY(caixa->button("cmdJDRAltera", i)->isEnabled());
    }

    // The band: a change empties both grids; a band of zero width is searched
    // once; no solution says so; the pair menu's "&Cancelar" comes back to an
    // empty window whose "&Linha prévia selecionada" waits for the next search.
    void bandPreviousRowAndCancel()
    {
        ateTabela(0, "frmJDRVB1", "1750", "1750");  // "1x2": ratios 1.00 and 1.25
        if (QTest::currentTestFailed())
            return;
        Window* r = test::janela("frmResJDR5");
        auto* g = r->ctl<QTableWidget>("fxgResJDR5");
        auto* v = r->ctl<QTableWidget>("fxgResJDR5R");
        QCOMPARE(g->columnCount(), 11);
        test::clica(r->button("cmdRes5Ok"));
        semMensagens();
        QCOMPARE(g->rowCount(), 1);
        clicaCelula(g, 0, 1);
        QCOMPARE(celulas(v).at(0).at(3), QString("1"));
        QCOMPARE(celulas(v).at(1).at(3), QString("2"));
        QVERIFY(r->button("cmdCalcComp")->isEnabled());
        // Band change: both grids empty, nothing to choose.
        r->ctl<QScrollBar>("brhRTRed")->setValue(5);
        QCOMPARE(r->label("lblRTRed")->text(), QString("5.00"));
        QCOMPARE(g->rowCount(), 0);
        QVERIFY(celulas(v).at(0).at(1).isEmpty());
        QVERIFY(r->button("cmdRes5Ok")->isEnabled());
        QVERIFY(!r->button("cmdCalcComp")->isEnabled());
        QVERIFY(gSolVariador.gRotacoesVariador.empty());
        // Zero width (1.00 / 1.00): the ratio 1.25 lies beyond it; the search ends and says so.
        r->ctl<QScrollBar>("brhRTAmp")->setValue(4);
        r->ctl<QScrollBar>("brhRTRed")->setValue(1);
        QCOMPARE(r->label("lblRTAmp")->text(), QString("1.00"));
        test::clica(r->button("cmdRes5Ok"));
        QCOMPARE(env_->messages->shown.size(), size_t(1));
        QCOMPARE(env_->messages->shown[0].text,
                 std::string("Não existe nenhum jogo de rodas que satisfaça as condições exigidas!"));
        QVERIFY(r->button("cmdRes5Ok")->isEnabled());
        env_->messages->shown.clear();

        // Back to the default band, a solution, the pair menu, "&Cancelar".
        r->ctl<QScrollBar>("brhRTAmp")->setValue(2);
        r->ctl<QScrollBar>("brhRTRed")->setValue(4);
        test::clica(r->button("cmdRes5Ok"));
        clicaCelula(g, 0, 1);
        test::clica(r->button("cmdCalcComp"));
        Window* m = test::janela("frmPar7");
        QVERIFY(m);
        QVERIFY(m->option("optPar7", 1)->isVisible());
        QVERIFY(!m->option("optPar7", 2)->isVisible());
        QCOMPARE(gDadosJogo.gLinhaPrevia, int16_t(1));
        m->option("optmodifhelice", 3)->click();
        test::clica(m->option("optPar7", 1));
        QVERIFY(m->option("optPar7", 1)->isChecked());
        test::clica(m->button("cmdPar7Cancela"));
        QVERIFY(!test::janela("frmPar7"));
        // A pair chosen and cancelled is not the current pair: Print keeps the variator's own sheet.
        QCOMPARE(gDadosJogo.gParVariador, int16_t(0));
        QVERIFY(r->isVisible());
        QCOMPARE(g->rowCount(), 0);
        QCOMPARE(r->label("lblRTRed")->text(), QString("4.00"));
        QVERIFY(!r->button("cmdPrevio")->isEnabled());  // no row yet
        QCOMPARE(gPastas.gSetupJDR[0], std::string("0"));  // the cancelled option was not stored
        test::clica(r->button("cmdRes5Ok"));
        QVERIFY(r->button("cmdPrevio")->isEnabled());
        test::clica(r->button("cmdPrevio"));
        QCOMPARE(g->currentRow(), 0);
        QVERIFY(r->button("cmdCalcComp")->isEnabled());
        QCOMPARE(celulas(v).at(0).at(0), QString("2"));
        semMensagens();
    }

    // The pair menu of a solution whose second pair has no teeth: that pair
    // cannot be chosen; a double click on the first acts as "&Ok".
    void pairWithoutTeethCannotBeChosen()
    {
        gModulo = "jdr";
        gEstado.gCalculoAberto = -1;
        gDadosJogo.gTipoTrem = 5;
        gDadosJogo.gTipoVariador = 0;
        gDadosJogo.gModuloGrupo1 = 2;
        gDadosJogo.gDistCentrosGrupo1 = 65;
        gDadosJogo.gAnguloPressaoGrupo1 = 0.349066f;
        gSolVariador.gParesSolucao = {ParVariador{20, 45, 0.25f, -0.1f, 2.25f}, ParVariador{}};
        gSolVariador.gLinhaSolucao = 3;
        WindowRegistry::instance().show("frmPar7");
        Window* m = test::janela("frmPar7");
        QVERIFY(m);
        QCOMPARE(m->option("optPar7", 1)->text(), QString::fromUtf8(" Par nº 2 (---/---) "));
        QVERIFY(!m->option("optPar7", 1)->isEnabled());
        QVERIFY(m->option("optPar7", 0)->isChecked());
        QCOMPARE(gDadosJogo.gLinhaPrevia, int16_t(3));
        test::clica(m->option("optPar7", 1));
        QVERIFY(m->option("optPar7", 0)->isChecked());
        test::clicaDuas(m->option("optPar7", 0));
        semMensagens();
        QCOMPARE(gDadosJogo.gNumeroPar, uint8_t(1));
        QCOMPARE(gDadosJogo.gParVariador, int16_t(1));
        QCOMPARE(gGeo.gNumDentes2, 45.0f);
        QVERIFY(test::janela("frmFatorKa"));
        QVERIFY(!test::janela("frmPar7"));
    }

    // "&Parar" pressed while the search runs: it ends after the outer value in
    // hand with the rows found so far, and the window is ready for another run.
    void stopEndsTheSearch()
    {
        ateTabela(5, "frmJDR", "1000", "1000");
        if (QTest::currentTestFailed())
            return;
        Window* r = test::janela("frmResJDR5");
        QPushButton* b = r->button("cmdRes5Ok");
        QString legenda;
        // At the search's first yield (armed by the press, so the events run
        // before the click do not take it), "&Parar" pressed.
        QObject::connect(
            b, &QAbstractButton::pressed, r,
            [&] {
                QTimer::singleShot(0, r, [&] {
                    legenda = b->text();
                    b->click();
                });
            },
            Qt::SingleShotConnection);
        test::clica(b);
        QCOMPARE(legenda, QString("&Parar"));
        QCOMPARE(b->text(), QString("&Processar"));
        QVERIFY(r->ctl<QScrollBar>("brhRTAmp")->isEnabled());
        const int parciais = r->ctl<QTableWidget>("fxgResJDR5")->rowCount();
        const auto inteira = trains::fPesquisaVariador(trains::fEntradaVariador(), 0.5f, 4.0f);
        QVERIFY(parciais < static_cast<int>(inteira.solucoes.size()));
        semMensagens();
    }

    // A highest output speed of 0 (10 rpm in, three groups) is refused by the search.
    void zeroOutputSpeedIsRefused()
    {
        ateTabela(5, "frmJDR", "10", "0");
        if (QTest::currentTestFailed())
            return;
        Window* r = test::janela("frmResJDR5");
        test::clica(r->button("cmdRes5Ok"));
        QCOMPARE(env_->messages->shown.size(), size_t(1));
        QCOMPARE(env_->messages->shown[0].text, std::string(trains::kMsgSaidaZero));
        QCOMPARE(r->ctl<QTableWidget>("fxgResJDR5")->rowCount(), 0);
    }
};

ZARV_WINDOW_TEST(VariatorWalk, VariatorWalkTest);

#include "tst_GearTrains.moc"
