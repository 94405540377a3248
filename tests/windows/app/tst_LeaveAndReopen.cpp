// What is saved on leaving is what reopens, module by module, through the
// main window's toolbar: a module left with an entry stored but no result,
// "Sim" to the question, writes nothing; the same module left with its result
// shown, "Sim" to "Salvar arquivo" and a name in the Save dialog, writes the
// file of its own type, which a fresh program opens with every text of the
// data box and of the result window as it was. Every module is walked
// through its dialogs as a user does (the single-quantity modules and the
// backlash by their shared walks), and every window it shows at the result
// (each tab of the result selector, the windows the result opens on request)
// is compared after Open; those with a walk of their own make their early
// entry through their first dialog.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest/QtTest>

#include <filesystem>
#include <utility>

#include "core/app/Dispatcher.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/ProjectSlots.h"
#include "windows/RealWindows.h"
#include "windows/InvolutometryWalk.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/MeasurementWalk.h"
#include "windows/SingleQuantitySetups.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/drawing/DrawingWalk.h"
#include "windows/machining/TempoWalk.h"
#include "windows/trains/TrainWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"
#include "windows/report/ReportPdf.h"

using namespace zarv;
namespace fs = std::filesystem;


namespace {

constexpr int kBotaoAbre = 3;
constexpr int kBotaoSalva = 4;
constexpr int kBotaoTOL = 29;



// The messages shown, one a line, for the reader of a failure.
QString juntos(const std::vector<std::string>& textos)
{
    QStringList l;
    for (const std::string& t : textos)
        l << QString::fromStdString(t);
    return l.join('\n');
}


// Every window shown, in name order: its name and texts. An input dialog the
// last step leaves loaded behind the result (the ball diameter of the
// over-ball module) is no part of the result.
// The windows a reopened file does not show by design, left out of the
// comparison: the option table of the geometric analysis, which only the
// data box's table button rebuilds.
QStringList naoReabertas;

QStringList textosDasJanelas() { return test::textosDasJanelasMostradas(naoReabertas); }

// What the user sees at a result: every window shown, then, where the result
// selector is shown, every window each of its tabs shows, clicked in turn;
// the tab first chosen is chosen again at the end.
QStringList textosDoResultado() { return textosDasJanelas() << test::porAba(textosDasJanelas); }

// ---- the modules with windows of their own at the result ------------------
// A module walked through its windows from its button to its result, as a
// user does. A step is answered by its dialog (see test::responde), or, for a
// window without a field, by the button named in valor0 ("cmd..."); the
// quality by the button of the grade in valor0.
void passa(const std::vector<test::Passo>& passos)
{
    for (const test::Passo& p : passos) {
        test::ativa(p.janela);
        if (QTest::currentTestFailed())
            return;
        ui::Window* w = test::janela(p.janela);
        const QString valor = QString::fromUtf8(p.valor0);
        if (std::string(p.janela) == "frmQualidade")
            test::clica(w->button("cmdQualidade", valor.toInt() - 3));
        else if (valor.startsWith("cmd"))
            test::clica(w->button(p.valor0));
        else
            QVERIFY2(!test::responde(p).isEmpty(), p.janela);
        test::esvazia();
    }
}

// From the module's button pressed to its result, by a variant of the
// module (its function, option or kind).
using Caminho = void (*)(int);

// The step 5 of each function of the complete geometry: the shifts, their
// sum, the centre distance, the meshing property (its proposal at once).
const test::Passo kPasso5CGC[] = {
    {"frmX", "0.3", "0.1"}, {"frmSomaX", "0.4"}, {"frmDistC", "*"}, {"frmPropriedade", "cmdPropriedadeOk"}};

void caminhoCGC(int funcao)
{
    test::janela("frmCGCFuncao")->option("optCGCFuncao", funcao)->setChecked(true);
    passa({{"frmCGCFuncao", "cmdCGCFuncao"},
           {"frmZ", "20", "41"},
           {"frmAngPressao", "20"},
           {"frmmodnorm", "3"},
           {"frmAngHelice", "15"},
           kPasso5CGC[funcao],
           {"frmFatorKa", "*", "*"},
           {"frmDiamUtilCab", "*", "*"},
           {"frmRaiosCristas", "*", "*"}});
    if (QTest::currentTestFailed())
        return;
    // The roots: the assistant of each wheel, taken by its own OK.
    test::ativa("frmDiamPes");
    ui::InputDialog* d = test::dialogo("frmDiamPes");
    QVERIFY(d);
    d->field(0)->setFocus();
    for (int roda = 0; roda < 2; ++roda) {
        test::clica(d->suggestionButton());
        test::clica(d->button("cmdPerf"));
    }
    test::clica(d->okButton());
    test::esvazia();
    passa({{"frmEspessuras", "*", "*"},
           {"frmLargCont", "30"},
           {"frmQualidade", "7"}});
}
// Pinion and gear, or pinion and rack.
void caminhoCCC(int cremalheira)
{
    test::ccc::Valores v;
    v.iniciado = true;
    v.cremalheira = cremalheira != 0;
    if (v.cremalheira)
        v.rotacao = "400";
    test::ccc::ateEtapa(27, v);
    if (!QTest::currentTestFailed())
        test::ccc::calcula();
}
void caminhoTOL(int)
{
    passa({{"frmTOLFuncao", "cmdTOLFuncao"},
           {"frmZ", "25"},
           {"frmAngPressao", "20"},
           {"frmmodnorm", "2"},
           {"frmAngHelice", "15"},
           {"frmDiamContr", "=", "="},
           {"frmLargura", "20"},
           {"frmQualidade", "7"}});
}
// The fit screen's suggestions taken (0), or other series, classes and
// centre-distance grade chosen in its lists (1).
void caminhoAjuste(int escolhe)
{
    passa({{"frmZ", "20", "40"},
           {"frmmodnorm", "2"},
           {"frmAngHelice", "0"},
           {"frmAngPressao", "20"},
           {"frmX", "0.2", "-0.1"},
           {"frmDistC", "="},
           {"frmLargCont", "20"},
           {"frmDistManc", "60"},
           {"frmQualidade", "7"},
           {"frmErroCruz", "0.02"},
           {"frmExcentr", "0.015"},
           {"frmElastic", "="},
           {"frmTemperatura", "*"},
           {"frmDifTemperat", "cmdJogoOk"}});
    if (QTest::currentTestFailed())
        return;
    test::ativa("frmTelaAjuste");
    ui::Window* w = test::janela("frmTelaAjuste");
    if (escolhe)
        for (const auto& [lista, linha] : {std::pair{"lstAfastamento1", 5}, std::pair{"lstAfastamento2", 10},
                                           std::pair{"lstClasse1", 3}, std::pair{"lstClasse2", 6},
                                           std::pair{"lstAa", 1}})
            w->list(lista)->setCurrentRow(linha);
    passa({{"frmTelaAjuste", "cmdTelaAjOk"}});
}
// Options 1 (from W), 2 (from M over balls) and 4 (chordal).
void caminhoEspes(int opcao)
{
    using namespace test::medidas;
    escolheNoMenu(kEspes, opcao);
    std::vector<test::Passo> p{kZ, kMn, kBeta15, kAlfa, kX};
    switch (opcao) {
    case 1: p.insert(p.end(), {kK, {"frmWk", "="}}); break;
    case 2: p.insert(p.end(), {{"frmEsferas", "3.5"}, kMd}); break;
    default: p.insert(p.end(), {{"frmEspessura", "3.3"}, {"frmDiamCab", "="}}); break;
    }
    passa(p);
}
// Options 0 (theoretical), 2 (from Wq) and 3 (from M).
void caminhoDimW(int opcao)
{
    using namespace test::medidas;
    escolheNoMenu(kW, opcao);
    std::vector<test::Passo> p{kZ, kMn, kBeta0, kAlfa, kX};
    switch (opcao) {
    case 0: p.insert(p.end(), {kAfast, kTol, kK}); break;
    case 2: p.insert(p.end(), {kQ, kWMaxMin, kK}); break;
    default: p.insert(p.end(), {kEsferas, kMMaxMin, kK}); break;
    }
    passa(p);
}
// Options 1 (from the thicknesses), 3 (from Mq, two balls), 4 (the rack) and
// 10 + n: option n of an internal wheel.
void caminhoDimM(int variante)
{
    using namespace test::medidas;
    const int opcao = variante % 10;
    const bool interno = variante >= 10;
    escolheNoMenu(kM, opcao, interno);
    if (opcao == 4) {
        passa({kMn, kAlfa, kEspessura, kEsferas, {"frmDiamEixo", "12"}});
        return;
    }
    std::vector<test::Passo> p{interno ? kZInterno : kZ, kMn, kBeta15, kAlfa, kX};
    if (opcao == 3)
        p.insert(p.end(), {kBola2, kMMaxMin, kBola});
    else
        p.insert(p.end(), {kMaxMin, kBola});
    passa(p);
}
// A profile kind (1 to 12) of the hob; the kinds divisible by 3 helical.
void caminhoInv(int tipo) { test::inv::ateResultado(test::inv::kTipos[tipo - 1], tipo % 3 == 0); }

// The walks that look at their messages: the test's own (set by init).
test::RealProjectWindows* ambiente = nullptr;

// No message since the last look, but the one tolerated (null: none).
void semMensagensDoCaminho(const char* onde, const char* tolerada = nullptr)
{
    auto& vistas = ambiente->messages->shown;
    for (const auto& m : vistas)
        if (!tolerada || m.text.find(tolerada) == std::string::npos)
            QFAIL((std::string(onde) + ": " + m.text).c_str());
    vistas.clear();
}

// The single-quantity modules and the backlash, by their shared walks (the
// variant indexes kCaminhosSimples).
using CaminhoSimples = std::vector<test::passos::Passo> (*)();
const CaminhoSimples kCaminhosSimples[] = {&test::simples::distCen,   &test::simples::diametros,
                                           &test::simples::angulos,   &test::simples::deslPerfilEspessura,
                                           &test::simples::recobrim,  &test::simples::dce,
                                           &test::simples::jogo};
void caminhoSimples(int variante)
{
    test::passos::anda(kCaminhosSimples[variante](), [](const char* onde) { semMensagensDoCaminho(onde); });
}

// The geometric analysis of a measured spur pair 20/40 (0) or of a helical
// wheel of 24 teeth alone (1), to its 20-degree row and geometry sheet.
void caminhoAGM(int helicoidal)
{
    test::agm::Caminhada c(*ambiente->messages);
    c.configuraEMede(helicoidal ? test::agm::Medidas{24, 0, 0.1, 0.0, 0.0, 15.0}
                                : test::agm::Medidas{20, 40, 0.2, 0.1, 0.1, 0.0});
    if (!QTest::currentTestFailed())
        c.escolhe20Graus();
}
// The kind of a gear train chosen in frmJDRFuncao.
void tipoJDR(int tipo)
{
    ui::Window* m = test::janela("frmJDRFuncao");
    QVERIFY(m);
    m->option("optJogoRodas", tipo)->click();
    m->button("cmdJDRFuncao")->click();
}

// A gear train by its kind: 0, one stage of ratio 2 searched over 20 to 40
// teeth; 1, two stages of ratio 1 over 20 to 22 teeth; 4, the epicyclic
// train of 100 mm, ratio 5, mn 2, to its sheet; 5, the stepped variator
// "2x2x3" searched, a solution in the middle clicked.
void caminhoJDR(int tipo)
{
    using namespace test::trens;
    if (tipo == 5) {
        variadorDoTipoAteTabela(7, "1000", "1000");
        semMensagensDoCaminho("variator inputs");
        processaEEscolheSolucao();
        semMensagensDoCaminho("variator solution");
        return;
    }
    if (tipo == 4) {
        epicicloidalAteFolha([](const char* onde, const char* tolerada) { semMensagensDoCaminho(onde, tolerada); },
                             "100", "5", "2");
        return;
    }
    tipoJDR(tipo);
    responde("frmRelTransJDR", tipo == 0 ? "2" : "1");
    responde("frmZ", "20", tipo == 0 ? "40" : "22");
    semMensagensDoCaminho("ratio inputs");
    const char* res = tipo == 0 ? "frmResJDR0" : "frmResJDR1";
    QVERIFY(test::janela(res));
    test::janela(res)->button("cmdResultJDROk")->click();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(test::janela(res)->ctl<QTableWidget>("fxgResDivJDR")->rowCount() > 0);
}
// ---- an early step: the first entry through its dialog, no result --------
// The analysis configured for the pair or the wheel, its helix typed.
void cedoAGM(int helicoidal)
{
    test::agm::Caminhada c(*ambiente->messages);
    QVERIFY(test::agm::ativa("frmAGMFuncao"));
    test::janela("frmAGMFuncao")->option("optAGMFuncao", helicoidal ? 0 : 1)->click();
    test::janela("frmAGMFuncao")->button("cmdAGMFuncao")->click();
    c.responde({"frmAngHelice", helicoidal ? "15" : "0"});
}
// The train's kind and its first value: the ratio, or the planet circle.
// The variator: its type chosen, the speeds typed.
void cedoJDR(int tipo)
{
    if (tipo == 5) {
        tipoJDR(5);
        ui::Window* m = test::janela("frmMenuVarEsc");
        QVERIFY(m);
        m->option("optVarEsc", 7)->click();
        m->button("cmdVarEscOk")->click();
        ui::Window* c = test::janela("frmVariadConfig");
        QVERIFY(c);
        c->option("optEscalon", 1)->click();
        c->button("cmdEscalonOk")->click();
        test::trens::responde("frmRotacoes", "1000", "1000");
        return;
    }
    tipoJDR(tipo);
    if (!QTest::currentTestFailed())
        test::trens::responde(tipo == 4 ? "frmEpicicloidal" : "frmRelTransJDR", tipo == 4 ? "100" : "2");
}
// The teeth of the wheel to draw.
void cedoDes(int) { test::des::digitado("frmZ", "24"); }
// The operation of a machining-time walk, its first step.
void cedoTempo(int caminho)
{
    const test::tempo::Caminho& c = test::tempo::caminhos()[static_cast<std::size_t>(caminho)];
    test::tempo::configura(c);
    if (!QTest::currentTestFailed())
        test::tempo::confirma(c.passos.front());
}

// The tooth drawing of a helical wheel of 24 teeth by the hob.
void caminhoDes(int) { test::des::ateDesenho(); }
// The machining time by a walk of the module (hobbing, shaping, shaving).
void caminhoTempo(int caminho)
{
    test::tempo::ateResultado(test::tempo::caminhos()[static_cast<std::size_t>(caminho)],
                              [](const char* onde) { semMensagensDoCaminho(onde); });
}

// The windows a result opens on request, each read and closed again (a
// window that did not open reads "falta: " and its name).
using Mais = auto (*)() -> QStringList;

QStringList falta(const char* nome) { return {QString("falta: ") + nome}; }

// The tolerances: the reliefs' OK opens the pattern window of the results;
// its OK keeps the pattern chosen.
QStringList padraoTOL()
{
    test::clica(test::janela("frmResTol")->button("cmdPadroes"));
    test::esvazia();
    if (!test::janela("frmAlivios"))
        return falta("frmAlivios");
    test::ativa("frmAlivios");
    test::clica(test::janela("frmAlivios")->button("cmdAliviosOk"));
    test::esvazia();
    if (!test::janela("frmPadraoEv"))
        return falta("frmPadraoEv");
    test::ativa("frmPadraoEv");
    const QStringList l = textosDasJanelas();
    test::clica(test::janela("frmPadraoEv")->button("cmdPadraoOk"));
    test::esvazia();
    return l;
}

// The involutometry: the notable diameters (modal, read from inside) and
// the tooth section, then the involute view again.
QStringList diametrosESecaoInv()
{
    QStringList l = falta("frmPermutaDiam");
    ui::Window* r = test::janela("frmResultPermuta");
    test::respondeModal(
        "frmPermutaDiam", [r] { test::clica(r->button("cmdNotaveis")); },
        [&l](ui::Window* d) {
            l = test::textosVistos("frmPermutaDiam");
            test::clica(d->button("cmdDiamOk"));
        });
    test::esvazia();
    test::clica(r->button("cmdInvolutoOk"));
    test::esvazia();
    l << textosDasJanelas();
    test::clica(r->button("cmdInvolutoOk"));
    test::esvazia();
    return l;
}

} // namespace

Q_DECLARE_METATYPE(Caminho)
Q_DECLARE_METATYPE(Mais)

class LeaveAndReopenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const auto& b : env_->messages->shown)
            t.push_back(b.text);
        return t;
    }
    void semMensagens()
    {
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
    }

    // A fresh program: the module started by its button and left at an
    // early step (an entry stored as its dialog's OK stores it, no result):
    // the question of leaving only, "Sim", nothing written.
    // A module with a walk of its own makes its first entry through its dialog
    // (`cedo`).
    // The module left with its result shown, by the toolbar button saida:
    // "Sim" to the question and to "Salvar arquivo", a name in the Save
    // dialog; the file of the module's own type is written. Returns its path.
    std::string saiESalva(ui::MainWindow& mw, int saida, const QString& extensao, const QStringList& antes)
    {
        const std::string nome = workflow::mainFrame().fileName();
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
        env_->files->answers = {(fs::path(env_->root) / "calculo").string()};
        test::clicaBarra(mw, saida);
        [&] {
            QCOMPARE(textos(), (std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?",
                                                          "Salvar arquivo: " + nome}));
        }();
        const std::string arquivo = (fs::path(env_->root) / ("calculo." + extensao.toStdString())).string();
        [&] {
            QVERIFY2(fs::exists(arquivo), arquivo.c_str());
            QCOMPARE(test::arquivosDoProjeto(env_->root).size(), antes.size() + 1);
        }();
        env_->messages->shown.clear();
        return arquivo;
    }
    // A fresh program opens the file through the toolbar's Open.
    void abreNovo(ui::MainWindow& mw, const std::string& arquivo, const QString& modulo)
    {
        test::RealWindows::unloadWindows();
        resetProgramState();
        test::aparenciaPadrao();  // as a fresh start reads it from the appearance file
        workflow::mainFrame().reset();
        env_->files->answers = {arquivo};
        test::clicaBarra(mw, kBotaoAbre);
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), modulo);
    }
    void saiCedo(int botao, const std::string& m, int saida = kBotaoTOL, const char* depoisDele = "tol",
                 Caminho cedo = nullptr, int variante = 0)
    {
        test::RealWindows::unloadWindows();
        resetProgramState();
        test::aparenciaPadrao();  // as a fresh start reads it from the appearance file
        workflow::mainFrame().reset();
        env_->messages->shown.clear();
        env_->files->requests.clear();
        const QStringList depois = test::arquivosDoProjeto(env_->root);
        ui::MainWindow novo;
        novo.show();
        if (!test::esperaExposta(&novo))
            return;
        test::clicaBarra(novo, botao);
        QCOMPARE(gModulo, m);
        semMensagens();
        if (cedo) {
            cedo(variante);
            if (QTest::currentTestFailed())
                return;
            test::esvazia();
            semMensagens();
        } else {
            test::parDeslocado(0);
            test::writeSlotsAsDialogs(m);
        }
        QVERIFY(!workflow::mainFrame().buttonEnabled(kBotaoSalva));
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
        env_->files->answers = {(fs::path(env_->root) / "cedo").string()};
        test::clicaBarra(novo, saida);
        QVERIFY2(textos() == std::vector<std::string>{"Deseja realmente iniciar um novo cálculo?"},
                 qPrintable(juntos(textos())));
        QVERIFY(env_->files->requests.empty());
        QCOMPARE(test::arquivosDoProjeto(env_->root), depois);
        QCOMPARE(QString::fromStdString(gModulo), QString(depoisDele));
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        ambiente = env_.get();
        workflow::registerStepRouters();
        test::aparenciaPadrao();
    }
    void cleanup()
    {
        ambiente = nullptr;
        naoReabertas.clear();
        env_.reset();
    }

    // The modules whose result shows windows of their own (the load-capacity
    // and geometry tabs, the fit results, the tolerances, the involutometry
    // with its diameters, the analysis sheet, the trains' tables and sheets,
    // the drawing, the machining times, the single-quantity modules and the
    // backlash): walked through their dialogs to the result, left
    // with "Sim" to "Salvar arquivo", reopened in a fresh program: every
    // window and every tab shows every text as it was.
    void walkedToItsResultLeftAndReopened_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("extensao");
        QTest::addColumn<QStringList>("janelas");
        QTest::addColumn<Caminho>("caminho");
        QTest::addColumn<int>("variante");
        QTest::addColumn<Mais>("mais");
        QTest::addColumn<Caminho>("cedo");
        const Mais nada = nullptr;
        // The early step of the modules without a walk of their own: the
        // records written as their dialogs write them.
        const Caminho porRegistros = nullptr;
        const QStringList geo{"frmCGC", "frmSelecaoRes", "frmResultGeo"}, cap{"frmCCC", "frmSelecaoRes", "frmResultGeo"};
        for (int f = 0; f < 4; ++f)
            QTest::addRow("cgc function %d", f)
                << "cgc" << 11 << "cgc" << geo << &caminhoCGC << f << nada << porRegistros;
        QTest::newRow("ccc") << "ccc" << 9 << "prj" << cap << &caminhoCCC << 0 << nada << porRegistros;
        QTest::newRow("ccc rack") << "ccc" << 9 << "prj" << cap << &caminhoCCC << 1 << nada
                                  << porRegistros;
        QTest::newRow("tol") << "tol" << kBotaoTOL << "tol" << QStringList{"frmTOL", "frmResTol"} << &caminhoTOL << 0
                             << &padraoTOL << porRegistros;
        for (int e = 0; e < 2; ++e)
            QTest::addRow("Ajuste %s", e ? "chosen in the lists" : "as suggested")
                << "Ajuste" << 19 << "aje" << QStringList{"frmAjuste", "frmResultAjuste"} << &caminhoAjuste << e << nada
                << porRegistros;
        for (int o : {1, 2, 4})
            QTest::addRow("Espes option %d", o) << "Espes" << 21 << "esp" << QStringList{"frmEspes", "frmResultGeral"}
                                                << &caminhoEspes << o << nada << porRegistros;
        for (int o : {0, 2, 3})
            QTest::addRow("DimW option %d", o) << "DimW" << 22 << "diw" << QStringList{"frmW", "frmResultGeral"}
                                               << &caminhoDimW << o << nada << porRegistros;
        for (int v : {1, 3, 4, 11, 13})
            QTest::addRow("DimM option %d%s", v % 10, v >= 10 ? " internal" : "")
                << "DimM" << 23 << "dim" << QStringList{"frmM", "frmResultGeral"} << &caminhoDimM << v << nada
                << porRegistros;
        for (int t : {3, 8, 12})
            QTest::addRow("Inv kind %d", t) << "Inv" << test::inv::kBotaoInv << "inv"
                                            << QStringList{"frmPermuta", "frmResultPermuta"} << &caminhoInv << t
                                            << &diametrosESecaoInv << porRegistros;
        for (int h = 0; h < 2; ++h)
            QTest::addRow("agm %s", h ? "helical wheel" : "spur pair")
                << "agm" << 25 << "agm" << QStringList{"frmAGM", "frmResultGeoAGM"} << &caminhoAGM << h << nada
                << &cedoAGM;
        QTest::newRow("jdr one stage") << "jdr" << 27 << "jdr" << QStringList{"frmJDR0", "frmResJDR0"} << &caminhoJDR
                                       << 0 << nada << &cedoJDR;
        QTest::newRow("jdr two stages") << "jdr" << 27 << "jdr" << QStringList{"frmJDR0", "frmResJDR1"}
                                        << &caminhoJDR << 1 << nada << &cedoJDR;
        QTest::newRow("jdr epicyclic") << "jdr" << 27 << "jdr" << QStringList{"frmJDR4", "frmResGeoPlan"}
                                       << &caminhoJDR << 4 << nada << &cedoJDR;
        QTest::newRow("jdr variator") << "jdr" << 27 << "jdr" << QStringList{"frmJDR", "frmResJDR5"} << &caminhoJDR
                                      << 5 << nada << &cedoJDR;
        QTest::newRow("Des") << "Des" << 31 << "des" << QStringList{"frmDes", "frmDesenhoFA"} << &caminhoDes << 0
                             << nada << &cedoDes;
        // The single-quantity modules and the backlash: their data box and
        // the common result window (the data box is filled by the dialogs'
        // OKs before Save, by the module's restore after Open).
        const struct {
            const char* modulo;
            int botao;
            const char* extensao;
            const char* caixa;
        } kSimples[] = {{"DistCen", 13, "dec", "frmA"},         {"Diametros", 14, "dia", "frmD"},
                        {"Angulos", 15, "ang", "frmAng"},       {"DeslPerfil", 16, "dpf", "frmDesloc"},
                        {"Recobrim", 17, "grb", "frmRecobrim"}, {"dce", 12, "dcg", "frmDCE"},
                        {"Jogo", 20, "jef", "frmJogo"}};
        for (int v = 0; v < 7; ++v)
            QTest::newRow(kSimples[v].modulo) << kSimples[v].modulo << kSimples[v].botao << kSimples[v].extensao
                                              << QStringList{kSimples[v].caixa, "frmResultGeral"} << &caminhoSimples
                                              << v << nada << porRegistros;
        for (int c = 0; c < static_cast<int>(test::tempo::caminhos().size()); ++c)
            QTest::addRow("Tempo %s", test::tempo::caminhos()[static_cast<std::size_t>(c)].nome)
                << "Tempo" << 35 << "tpo" << QStringList{"frmTempo", "frmResultGeral"} << &caminhoTempo << c << nada
                << &cedoTempo;
    }
    void walkedToItsResultLeftAndReopened()
    {
        QFETCH(QString, modulo);
        QFETCH(int, botao);
        QFETCH(QString, extensao);
        QFETCH(QStringList, janelas);
        QFETCH(Caminho, caminho);
        QFETCH(int, variante);
        QFETCH(Mais, mais);
        QFETCH(Caminho, cedo);
        const std::string m = modulo.toStdString();
        naoReabertas = m == "agm" ? QStringList{"frmResultAGM"} : QStringList{};
        // Another module's button leaves the tolerances.
        const int saida = m == "tol" ? 13 : kBotaoTOL;
        const char* depois = m == "tol" ? "DistCen" : "tol";
        ui::MainWindow mw;
        mw.show();
        if (!test::esperaExposta(&mw))
            return;
        const QStringList antes = test::arquivosDoProjeto(env_->root);

        test::clicaBarra(mw, botao);
        caminho(variante);
        if (QTest::currentTestFailed())
            return;
        test::esvazia();
        semMensagens();
        QCOMPARE(QString::fromStdString(gModulo), modulo);
        QVERIFY(workflow::mainFrame().buttonEnabled(kBotaoSalva));
        for (const QString& j : janelas)
            QVERIFY2(test::janela(j.toLatin1().constData()) && test::janela(j.toLatin1().constData())->isVisible(), qPrintable(j));
        QStringList vistos = textosDoResultado();
        QStringList fora;
        for (const QString& j : naoReabertas)
            fora << test::textosVistos(j.toLatin1().constData());
        if (mais)
            vistos << mais();
        for (const QString& t : vistos)
            QVERIFY2(!t.startsWith("falta: "), qPrintable(t));
        static const QRegularExpression kNaoNumero("\\b(nan|inf)\\b", QRegularExpression::CaseInsensitiveOption);
        // (A notation is no number: the lower centre distance is "a inf".)
        for (const QString& t : vistos)
            QVERIFY2(t.startsWith("lblResultNot(") || !t.contains(kNaoNumero), qPrintable(t));

        const std::string arquivo = saiESalva(mw, saida, extensao, antes);
        if (QTest::currentTestFailed())
            return;

        abreNovo(mw, arquivo, modulo);
        if (QTest::currentTestFailed())
            return;
        for (const QString& j : janelas)
            QVERIFY2(test::janela(j.toLatin1().constData()) && test::janela(j.toLatin1().constData())->isVisible(), qPrintable(j));
        QStringList reabertos = textosDoResultado();
        if (mais)
            reabertos << mais();
        // Every text that differs, for the reader of a failure.
        QStringList diferentes;
        for (int i = 0; i < std::min(vistos.size(), reabertos.size()); ++i)
            if (vistos[i] != reabertos[i])
                diferentes << QString("%1: \"%2\" reopened as \"%3\"").arg(i).arg(vistos[i], reabertos[i]);
        if (vistos.size() != reabertos.size())
            diferentes << QString("%1 texts reopened as %2").arg(vistos.size()).arg(reabertos.size());
        const QString diferenca = diferentes.join('\n');
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
        // The option table the Open leaves closed by design shows again, by
        // the data box's table button, what it showed before Save; its OK
        // waits for a row to be chosen again.
        if (!naoReabertas.isEmpty()) {
            QVERIFY(fora.size() > 3);
            test::clica(test::janela("frmAGM")->button("cmdTabela"));
            test::esvazia();
            QStringList reconstruidas;
            for (const QString& j : naoReabertas)
                reconstruidas << test::textosVistos(j.toLatin1().constData());
            QVERIFY(reconstruidas.contains("cmdResultAGMOk=&Ok (off)"));
            static const QRegularExpression kOk("^cmdResultAGMOk=");
            reconstruidas.removeIf([](const QString& t) { return t.contains(kOk); });
            fora.removeIf([](const QString& t) { return t.contains(kOk); });
            QCOMPARE(reconstruidas, fora);
        }

        mw.hide();
        saiCedo(botao, m, saida, depois, cedo, variante);
    }
};

ZARV_WINDOW_TEST(LeaveAndReopen, LeaveAndReopenTest);

#include "tst_LeaveAndReopen.moc"
