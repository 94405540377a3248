// Work in hand as a user leaves it, through the main window's toolbar: a
// module switch asks about the module left and saves that module's file; a
// cancel or a save that fails keeps everything as it was and a failed write
// says so in Portuguese; an Open that opens no file after the save question
// keeps the work in hand as it was; "Novo", a module switch and closing ask the same
// question for entries typed since Open; printing leaves nothing to save; a
// PDF that cannot be written whole keeps the old file and the report window.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest/QtTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

#include "core/app/Dispatcher.h"
#include "core/math/PairGeometryFixture.h"
#include "core/math/ProfileShift.h"
#include "core/platform/DataFolders.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/trains/VariatorSearch.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/ProjectSlots.h"
#include "windows/DialogTestSupport.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"
#include "windows/report/ReportPdf.h"
#include "windows/trains/TrainWalk.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
namespace fs = std::filesystem;


namespace {

constexpr int kBotaoNovo = 2;
constexpr int kBotaoAbre = 3;
constexpr int kBotaoSalva = 4;
constexpr int kBotaoPrint = 6;
constexpr int kBotaoCGC = 11;
constexpr float kGrau = static_cast<float>(3.141592654 / 180);
constexpr int kBotaoDiametros = 14;
constexpr int kBotaoTOL = 29;



void clica(QAbstractButton* b)
{
    QVERIFY(b && b->isEnabled());
    test::clica(b);
}

std::string bytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> textos(const test::ScriptedMessages& m)
{
    std::vector<std::string> t;
    for (const auto& b : m.shown)
        t.push_back(b.text);
    return t;
}

// The main window's furniture the user sees: caption, file name, buttons,
// status panels; and the project record.
struct Moldura {
    std::string caption, arquivo;
    std::vector<bool> pressionados, habilitados;
    std::vector<std::string> paineis;
    project::ProjectSlots projeto;
    std::string modulo;
    bool operator==(const Moldura&) const = default;
};

Moldura moldura()
{
    Moldura m{workflow::mainFrame().caption(), workflow::mainFrame().fileName(), {}, {}, {}, gDadosProjeto, gModulo};
    for (int p = 1; p <= 44; ++p) {
        m.pressionados.push_back(workflow::mainFrame().buttonPressed(p));
        m.habilitados.push_back(workflow::mainFrame().buttonEnabled(p));
    }
    for (int i = 1; i <= workflow::kPaineis; ++i)
        m.paineis.push_back(std::to_string(workflow::mainFrame().panel(i).visible) + workflow::mainFrame().panel(i).text);
    return m;
}

// A cell of a grid clicked as the user clicks it.
void clicaCelula(QTableWidget* g, int r, int c)
{
    g->scrollToItem(g->item(r, c));
    test::clica(g->viewport(), g->visualItemRect(g->item(r, c)).center());
}

} // namespace

class WorkKeptTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    std::string caminho(const char* nome) const { return (fs::path(env_->root) / nome).string(); }

    void semMensagens()
    {
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
    }

    // Gear trains of one stage: the kind, the ratio 2, teeth 20 to 40, the
    // search; its table shown (Save enabled).
    void buscaRelacao(ui::MainWindow& mw)
    {
        test::clicaBarra(mw, test::kBotaoJDR);
        ui::Window* m = test::janela("frmJDRFuncao");
        QVERIFY(m);
        clica(m->option("optJogoRodas", 0));
        clica(m->button("cmdJDRFuncao"));
        test::trens::responde("frmRelTransJDR", "2");
        test::trens::responde("frmZ", "20", "40");
        ui::Window* w = test::janela("frmResJDR0");
        QVERIFY(w);
        clica(w->button("cmdResultJDROk"));
        semMensagens();
        QVERIFY(w->ctl<QTableWidget>("fxgResDivJDR")->rowCount() > 0);
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoSalva));
    }

    // A stepped variator "2x2x3": its data typed, the search run and a
    // solution clicked (its speeds shown; Save and Print enabled).
    void solucaoVariador(ui::MainWindow& mw)
    {
        using namespace test::trens;
        test::clicaBarra(mw, test::kBotaoJDR);
        ui::Window* f = test::janela("frmJDRFuncao");
        QVERIFY(f);
        clica(f->option("optJogoRodas", 5));
        clica(f->button("cmdJDRFuncao"));
        ui::Window* m = test::janela("frmMenuVarEsc");
        QVERIFY(m);
        clica(m->option("optVarEsc", 7));
        clica(m->button("cmdVarEscOk"));
        ui::Window* c = test::janela("frmVariadConfig");
        QVERIFY(c);
        clica(c->option("optEscalon", 1));
        clica(c->button("cmdEscalonOk"));
        responde("frmRotacoes", "1000", "1000");
        for (int g = 0; g < trains::fNumeroGrupos(7); ++g)
            responde("frmmodnorm", "2.5");
        for (int g = 0; g < trains::fNumeroGrupos(7); ++g)
            respondeAngulo("frmAngPressao", "20");
        for (int g = 0; g < trains::fNumeroGrupos(7); ++g)
            respondeAngulo("frmAngHelice", "15");
        for (int g = 0; g < trains::fNumeroGrupos(7); ++g)
            responde("frmDistC", "110");
        semMensagens();
        ui::Window* r = test::janela("frmResJDR5");
        QVERIFY(r && r->isVisible());
        clica(r->button("cmdRes5Ok"));
        auto* g = r->ctl<QTableWidget>("fxgResJDR5");
        QVERIFY(g->rowCount() > 0);
        clicaCelula(g, g->rowCount() / 2, 3);
        semMensagens();
        QVERIFY(r->ctl<QTableWidget>("fxgResJDR5R")->rowCount() > 0);
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoPrint));
    }

    // The complete geometry of a helical pair z 20 / 41 from its toolbar
    // button to the geometry sheet (Save enabled).
    void geometriaDoPar(ui::MainWindow& mw)
    {
        test::clicaBarra(mw, kBotaoCGC);
        QVERIFY(test::showActive("frmCGCFuncao"));
        test::janela("frmCGCFuncao")->option("optCGCFuncao", 0)->setChecked(true);
        clica(test::janela("frmCGCFuncao")->button("cmdCGCFuncao"));
        QVERIFY(test::showActive("frmZ"));
        auto* z = static_cast<ui::InputDialog*>(test::janela("frmZ"));
        test::typeInto(z, 0, "20");
        test::typeInto(z, 1, "41");
        clica(z->okButton());
        gGeo.gAnguloPressao = 20 * kGrau;
        workflow::sNavegaCGC(3);
        QVERIFY(test::showActive("frmmodnorm"));
        auto* mn = static_cast<ui::InputDialog*>(test::janela("frmmodnorm"));
        test::typeInto(mn, 0, "3");
        clica(mn->okButton());
        gGeo.gAnguloHelice = 15 * kGrau;
        sNumDentesVirtuais(gGeo.gNumDentes1, gGeo.gNumDentes2);
        workflow::sNavegaCGC(5);
        QVERIFY(test::showActive("frmX"));
        auto* x = static_cast<ui::InputDialog*>(test::janela("frmX"));
        test::typeInto(x, 0, "0.3");
        test::typeInto(x, 1, "0.1");
        clica(x->okButton());
        test::completaParComCremalheiraBasica();
        gGeo.gLarguraDentado = 30;
        workflow::sNavegaCGC(12);
        QVERIFY(test::showActive("frmQualidade"));
        QTest::keyClick(test::janela("frmQualidade")->focusWidget(), Qt::Key_Return);
        semMensagens();
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoSalva));
    }

    // The main window shown and the work `trabalho` does in it; the caller
    // stops where this failed.
    void mostraCom(ui::MainWindow& mw, void (WorkKeptTest::*trabalho)(ui::MainWindow&))
    {
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        (this->*trabalho)(mw);
    }

    // A helical pair saved as a ".cgc" file and opened with the toolbar's "Abre".
    void parAberto(ui::MainWindow& mw)
    {
        test::carregaParHelicoidal();
        gUnidAng.gUnidAngPressao = 0;
        gUnidAng.gUnidAngHelice = 0;
        test::writeSlotsAsDialogs("cgc");
        const std::string par = caminho("par.cgc");
        QVERIFY(project::saveProjectFile(par, "cgc").status == project::SaveStatus::Ok);
        resetProgramState();
        test::aparenciaPadrao();  // as the program has it from its appearance file
        env_->files->answers = {par};
        test::clicaBarra(mw, kBotaoAbre);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), QString("cgc"));
        QCOMPARE(workflow::mainFrame().fileName(), par);
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        test::aparenciaPadrao();
    }
    void cleanup() { env_.reset(); }

    // "T" with gear-train work shown, "Sim" to the new calculation, "Sim" to
    // "Salvar arquivo", a name typed without its ending: the file written is
    // the ".jdr" of the module left, byte for byte what Save writes for it,
    // and the tolerance module starts afterwards.
    void switchSavesTheModuleLeft_data()
    {
        QTest::addColumn<bool>("variador");
        QTest::newRow("variator solution shown") << true;
        QTest::newRow("ratio table shown (Save on)") << false;
    }
    void switchSavesTheModuleLeft()
    {
        QFETCH(bool, variador);
        ui::MainWindow mw;
        mostraCom(mw, variador ? &WorkKeptTest::solucaoVariador : &WorkKeptTest::buscaRelacao);
        if (QTest::currentTestFailed())
            return;
        const std::string nomeAntes = workflow::mainFrame().fileName();
        const std::string referencia = caminho("referencia.jdr");
        QVERIFY(project::saveProjectFile(referencia, "jdr").status == project::SaveStatus::Ok);

        env_->messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
        env_->files->answers = {caminho("trabalho")};
        test::clicaBarra(mw, kBotaoTOL);
        QCOMPARE(textos(*env_->messages),
                 (std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?", "Salvar arquivo: " + nomeAntes}));
        QCOMPARE(env_->files->requests.back().filter, std::string("Jogo de rodas|*.jdr"));
        QVERIFY2(!fs::exists(caminho("trabalho.tol")), "no tolerance file is written");
        QVERIFY(fs::exists(caminho("trabalho.jdr")));
        QVERIFY2(bytes(caminho("trabalho.jdr")) == bytes(referencia), "the file holds the gear train's slots");
        QCOMPARE(QString::fromStdString(gModulo), QString("tol"));
        QVERIFY(mw.toolbarAction(kBotaoTOL)->isChecked());
        QVERIFY(!mw.toolbarAction(test::kBotaoJDR)->isChecked());

        // The file opens again into the gear trains.
        resetProgramState();
        env_->messages->answers = {platform::Answer::No};
        env_->files->answers = {caminho("trabalho.jdr")};
        test::clicaBarra(mw, kBotaoAbre);
        QCOMPARE(QString::fromStdString(gModulo), QString("jdr"));
    }

    // The same switch ended by "Cancelar" in the save question, by a cancel in
    // the Save dialog, or by a write that fails: the gear train stays as it
    // was (module, windows, buttons, status panels, caption, project record),
    // nothing is written, and a failed write says that writing failed, naming
    // the file and the reason in Portuguese.
    void cancelOrFailedSaveKeepsEverything_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("Save dialog cancelled") << 1;
        QTest::newRow("write fails") << 2;
    }
    void cancelOrFailedSaveKeepsEverything()
    {
        QFETCH(int, caso);
        ui::MainWindow mw;
        mostraCom(mw, &WorkKeptTest::buscaRelacao);
        if (QTest::currentTestFailed())
            return;
        std::ofstream(caminho("arquivo")) << "um arquivo, não uma pasta";
        const Moldura antes = moldura();
        env_->messages->shown.clear();
        env_->messages->answers = {platform::Answer::Yes, caso == 0 ? platform::Answer::Cancel : platform::Answer::Yes};
        env_->files->answers = {caso == 1 ? std::nullopt : std::optional<std::string>(caminho("arquivo/trabalho"))};
        test::clicaBarra(mw, kBotaoTOL);
        QVERIFY(moldura() == antes);
        QVERIFY(test::janela("frmResJDR0") && test::janela("frmResJDR0")->isVisible());
        QVERIFY(test::janela("frmJDR0"));
        QVERIFY(!test::janela("frmTOL"));
        QVERIFY(mw.toolbarAction(test::kBotaoJDR)->isChecked());
        QVERIFY(!mw.toolbarAction(kBotaoTOL)->isChecked());
        const auto t = textos(*env_->messages);
        if (caso == 2) {
            QCOMPARE(t.size(), std::size_t(3));
            QCOMPARE(t[2], "Não foi possível gravar o arquivo \"" + caminho("arquivo/trabalho.jdr")
                               + "\": Parte do caminho não é uma pasta.");
            QCOMPARE(env_->messages->shown[2].title, std::string("Erro"));
        } else {
            QCOMPARE(t.size(), std::size_t(2));
        }
        for (const auto& e : fs::directory_iterator(env_->root))
            QVERIFY2(e.path().extension() != ".tol" && e.path().extension() != ".jdr", e.path().c_str());
    }

    // Entries typed after Open ("Módulo normal" reopened, 5 typed) are work:
    // "Novo", a module switch and closing the main window each ask whether to
    // leave them (the result they change is no longer the one shown, so no
    // file is offered); untouched, the opened file is left without a question.
    void typedEntriesAreAskedForOnEveryWayOut_data()
    {
        QTest::addColumn<int>("saida");
        QTest::addColumn<bool>("digitado");
        for (bool d : {true, false}) {
            const char* s = d ? "typed" : "untouched";
            QTest::addRow("Novo, %s", s) << 0 << d;
            QTest::addRow("module switch, %s", s) << 1 << d;
            QTest::addRow("close, %s", s) << 2 << d;
        }
    }
    void typedEntriesAreAskedForOnEveryWayOut()
    {
        QFETCH(int, saida);
        QFETCH(bool, digitado);
        ui::MainWindow mw;
        mostraCom(mw, &WorkKeptTest::parAberto);
        if (QTest::currentTestFailed())
            return;
        const std::string par = workflow::mainFrame().fileName();
        if (digitado) {
            ui::Window* caixa = test::janela("frmCGC");
            QVERIFY(caixa);
            QCOMPARE(caixa->button("cmdCGCAltera", 3)->text(), QString::fromUtf8("Módulo normal"));
            clica(caixa->button("cmdCGCAltera", 3));
            test::ativa("frmmodnorm");
            ui::InputDialog* d = test::dialogo("frmmodnorm");
            QVERIFY(d);
            test::digita(d, 0, "5");
            clica(d->okButton());
            test::esvazia();
            semMensagens();
            QCOMPARE(gGeo.gModuloNormal, 5.0f);
        }
        const project::ProjectSlots projeto = gDadosProjeto;
        env_->messages->answers = {platform::Answer::No};
        switch (saida) {
        case 0: test::clicaBarra(mw, kBotaoNovo); break;
        case 1: test::clicaBarra(mw, kBotaoDiametros); break;
        default: QVERIFY(mw.close() != digitado); break;
        }
        std::vector<std::string> esperado;
        if (digitado)
            esperado.push_back(saida == 2 ? "Deseja realmente sair do programa?"
                                          : "Deseja realmente iniciar um novo cálculo?");
        QCOMPARE(textos(*env_->messages), esperado);
        // "Não" keeps the pair; with nothing typed, the way out went on.
        QCOMPARE(QString::fromStdString(gModulo),
                 QString(digitado ? "cgc" : saida == 0 ? "Novo" : saida == 1 ? "Diametros" : "cgc"));
        if (digitado)
            QVERIFY(gDadosProjeto == projeto);
    }

    // A pair file opened and its result changed (the quality gone back to
    // through the data box, 5 chosen), then "Abre" answered "Não" at "Salvar
    // arquivo" and no file opened after all: the Open dialog cancelled, a
    // file cut inside a record, a file with a value out of limits. The work
    // stays as it was and still unsaved: the sheet, Save and Print on, and
    // "Novo" offers the file again ("Cancelar" there keeps it).
    void openNotDoneKeepsTheChangedWork_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("Open dialog cancelled") << 0 << QString();
        QTest::newRow("file cut inside a record") << 1 << QString::fromUtf8("Atenção! Arquivo não é do tipo Zarvell\n");
        QTest::newRow("value out of limits") << 2 << QString::fromUtf8("O arquivo contém valores fora dos limites");
    }
    void openNotDoneKeepsTheChangedWork()
    {
        QFETCH(int, caso);
        QFETCH(QString, recusa);
        ui::MainWindow mw;
        mostraCom(mw, &WorkKeptTest::parAberto);
        if (QTest::currentTestFailed())
            return;
        const std::string par = workflow::mainFrame().fileName();
        // The file the Open is given: the pair's own bytes, cut or with record
        // 24 (a thickness) made 2147483648.
        std::string dados = bytes(par);
        std::string outro;
        if (caso == 1) {
            dados.resize(dados.size() - 5);
        } else if (caso == 2) {
            const std::string texto = "2147483648";
            const std::size_t at = 23 * 14;
            dados[at] = static_cast<char>(texto.size());
            dados.replace(at + 2, 12, texto + std::string(12 - texto.size(), '\0'));
        }
        if (caso != 0) {
            outro = caminho("outro.cgc");
            std::ofstream(outro, std::ios::binary) << dados;
        }

        ui::Window* caixa = test::janela("frmCGC");
        QVERIFY(caixa);
        QPushButton* qualidade = caixa->button("cmdCGCAltera", 12);
        QCOMPARE(qualidade->text(), QString("Qualidade do dentado"));
        const QStringList vistoAntes = test::textosDasJanelasMostradas();
        clica(qualidade);
        test::ativa("frmQualidade");
        clica(test::janela("frmQualidade")->button("cmdQualidade", 5 - 3));
        test::esvazia();
        semMensagens();
        QCOMPARE(gDadosTol.gQualidade, int16_t(5));
        QVERIFY(test::janela("frmResultGeo") && test::janela("frmResultGeo")->isVisible());
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoSalva));
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoPrint));
        const QStringList visto = test::textosDasJanelasMostradas();
        QVERIFY(visto != vistoAntes);  // the quality shown is 5
        const Moldura antes = moldura();

        env_->messages->answers = {platform::Answer::No};
        env_->files->answers = {caso == 0 ? std::nullopt : std::optional<std::string>(outro)};
        test::clicaBarra(mw, kBotaoAbre);
        test::esvazia();
        const auto t = textos(*env_->messages);
        QCOMPARE(t.size(), std::size_t(caso == 0 ? 1 : 2));
        QCOMPARE(t[0], "Salvar arquivo: " + par);
        if (caso != 0)
            QVERIFY2(QString::fromStdString(t[1]).startsWith(recusa), t[1].c_str());
        QVERIFY(moldura() == antes);  // Save and Print on, the caption, the module, the record
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        QCOMPARE(gEstado.gResultadoDesatualizado, int16_t(0));
        QCOMPARE(test::textosDasJanelasMostradas(), visto);

        env_->messages->shown.clear();
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::Cancel};
        test::clicaBarra(mw, kBotaoNovo);
        QCOMPARE(textos(*env_->messages),
                 (std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?", "Salvar arquivo: " + par}));
        QCOMPARE(QString::fromStdString(gModulo), QString("cgc"));
        QCOMPARE(test::textosDasJanelasMostradas(), visto);
    }

    // A pair file opened, family G accepted on its deviation tab (G8B), then
    // "Abre" answered "Sim" at "Salvar arquivo" (the file written) and the
    // Open dialog cancelled: the work stays in hand as saved, its accepted
    // family with it; the deviation tab shown again still reads G8B.
    void savedThenOpenCancelledKeepsTheAcceptedFamily()
    {
        ui::MainWindow mw;
        mostraCom(mw, &WorkKeptTest::parAberto);
        if (QTest::currentTestFailed())
            return;
        const std::string par = workflow::mainFrame().fileName();
        test::modulos::aba("optResDes");
        test::modulos::aceitaFamiliaG("frmResultDes");
        if (QTest::currentTestFailed())
            return;
        semMensagens();
        const QStringList visto = test::textosDasJanelasMostradas();

        env_->messages->answers = {platform::Answer::Yes};
        env_->files->answers = {caminho("salvo"), std::nullopt};
        test::clicaBarra(mw, kBotaoAbre);
        QCOMPARE(textos(*env_->messages), std::vector<std::string>{"Salvar arquivo: " + par});
        QVERIFY(fs::exists(caminho("salvo.cgc")));
        QVERIFY(!workflow::mainFrame().buttonEnabled(kBotaoSalva));  // saved
        QCOMPARE(QString::fromStdString(gModulo), QString("cgc"));
        test::modulos::aba("optResGeo");
        test::modulos::aba("optResDes");
        QCOMPARE(test::janela("frmResultDes")->label("lblFamilia", 0)->text(), QString("G8B"));
        QCOMPARE(test::textosDasJanelasMostradas(), visto);
    }

    // Save, then Print to a PDF: quitting asks nothing, for printing changed
    // nothing of the work.
    void printingLeavesNothingToSave_data()
    {
        QTest::addColumn<bool>("par");
        QTest::newRow("gear-train table") << false;
        QTest::newRow("pair geometry, with the tooth drawing sheet") << true;
    }
    void printingLeavesNothingToSave()
    {
        QFETCH(bool, par);
        ui::MainWindow mw;
        mostraCom(mw, par ? &WorkKeptTest::geometriaDoPar : &WorkKeptTest::buscaRelacao);
        if (QTest::currentTestFailed())
            return;
        env_->files->answers = {caminho(par ? "par.cgc" : "trem.jdr")};
        test::clicaBarra(mw, kBotaoSalva);
        QVERIFY(fs::exists(caminho(par ? "par.cgc" : "trem.jdr")));
        semMensagens();
        {
            test::ImpressoraPdf pdf;
            test::clicaBarra(mw, kBotaoPrint);
            ui::Window* rel = test::janela(report::kFrmSelecPrintCCC);
            QVERIFY(rel);
            clica(rel->button("cmdPrintOk"));
            QVERIFY(pdf.impresso());
        }
        semMensagens();
        QVERIFY(!workflow::mainFrame().buttonEnabled(kBotaoSalva));
        QVERIFY(mw.close());
        QVERIFY2(env_->messages->shown.empty(), env_->lastMessage().c_str());
    }

    // A PDF that cannot be written whole (the file size limit stands for a
    // full disk): the report window says so, naming the file and the reason,
    // and stays open; the old PDF is whole and no temporary file is left.
    void aPdfNotWrittenWholeKeepsTheOldFileAndTheWindow()
    {
        ui::MainWindow mw;
        mostraCom(mw, &WorkKeptTest::buscaRelacao);
        if (QTest::currentTestFailed())
            return;
        test::ImpressoraPdf pdf;
        const std::string alvo = pdf.caminho().toStdString();
        std::ofstream(alvo) << "relatório antigo";
        test::clicaBarra(mw, kBotaoPrint);
        ui::Window* rel = test::janela(report::kFrmSelecPrintCCC);
        QVERIFY(rel);
        {
            struct Limite {
                rlimit antes{};
                void (*sinal)(int) = std::signal(SIGXFSZ, SIG_IGN);
                Limite()
                {
                    getrlimit(RLIMIT_FSIZE, &antes);
                    rlimit r = antes;
                    r.rlim_cur = 2048;
                    setrlimit(RLIMIT_FSIZE, &r);
                }
                ~Limite()
                {
                    setrlimit(RLIMIT_FSIZE, &antes);
                    std::signal(SIGXFSZ, sinal);
                }
            } limite;
            clica(rel->button("cmdPrintOk"));
            test::esvazia();
        }
        QCOMPARE(textos(*env_->messages),
                 std::vector<std::string>{"Não foi possível gravar o arquivo \"" + alvo + "\": Arquivo grande demais."});
        QVERIFY2(test::janela(report::kFrmSelecPrintCCC), "the report window stays");
        QCOMPARE(bytes(alvo), std::string("relatório antigo"));
        for (const auto& e : fs::directory_iterator(fs::path(alvo).parent_path()))
            QCOMPARE(QString::fromStdString(e.path().string()), QString::fromStdString(alvo));
    }
};

ZARV_WINDOW_TEST(WorkKept, WorkKeptTest);

#include "tst_WorkKept.moc"
