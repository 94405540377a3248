// A module started after others in the same run of the program prints the
// sheet a fresh program prints for the same clicks: every module of the
// toolbar, walked through its own windows in a fresh program and again after
// three other modules that leave values it also uses were walked to their
// results (the toolbar's "Sim" to the new calculation, "Não" to saving the
// one left), its whole report printed on the recording printer and compared
// line by line; and each module's file, saved and opened in a fresh program,
// prints the sheet printed before Save.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <functional>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/StepWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/drawing/DrawingWalk.h"
#include "windows/framework/Window.h"
#include "windows/machining/TempoWalk.h"
#include "windows/InvolutometryWalk.h"
#include "windows/trains/TrainWalk.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;
using test::janela;

namespace {

// The walks take other values for a calculation that a New then leaves: the
// pressure angle 22 degrees instead of 20 (every limit the walks type or
// take stays within reach); the over-ball walk an internal gear.
bool gOutrosValores = false;

// What a walk needs of the test: its messages, and the answers of a module
// switch over an open calculation.
struct Ambiente {
    test::RealProjectWindows& env;

    void semMensagens(const char* onde, const char* tolerada = nullptr)
    {
        for (const auto& m : env.messages->shown)
            if (!tolerada || m.text.find(tolerada) == std::string::npos)
                QFAIL((std::string(onde) + ": " + m.text).c_str());
        env.messages->shown.clear();
    }
    // The toolbar's module button; over an open calculation "Sim" to the new
    // one and "Não" to saving the one left.
    void modulo(int botao)
    {
        if (gEstado.gCalculoAberto == -1)
            env.messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(botao);
        env.messages->answers.clear();
        env.messages->shown.clear();
    }
    // The module's windows walked step by step, no message after any.
    void anda(const std::vector<test::passos::Passo>& passos)
    {
        test::passos::anda(passos, [this](const char* janela) { semMensagens(janela); });
    }
};

// An epicyclic train: planet circle, ratio and mn typed, 20 degrees, spur,
// the preferred row, every step of the pair with its suggestions, to the
// sheet of the system.
void trem(Ambiente& a, const char* circulo, const char* relacao, const char* modulo)
{
    a.modulo(27);
    test::trens::epicicloidalAteFolha(
        [&a](const char* onde, const char* tolerada) { a.semMensagens(onde, tolerada); }, circulo, relacao, modulo);
}

// The train of the gear-train walk: 100 mm, ratio 5, mn 2 (20/30/-80).
void epicicloidal(Ambiente& a) { trem(a, "100", "5", "2"); }

// Sun 24, planet 24, ring -72: 144 mm, ratio 4, mn 3.
void epicicloidal24(Ambiente& a)
{
    trem(a, "144", "4", "3");
    QCOMPARE(gGeo.gNumDentes1, 24.0f);
    QCOMPARE(gGeo.gNumDentes2, 24.0f);
    QCOMPARE(gGeo.gNumDentesAnel, int16_t(-72));
    // The ring's span beside its k on the sheet of the system: over 8 spaces
    // of a ring of 72 teeth, mn 3, no shift, thickness 4.792 mm:
    // 3 cos 20° (8 pi - 4.792 / 3 + 72 inv 20°) = 69.373 mm.
    QCOMPARE(janela("frmResGeoPlan")->label("lblGeometria", 21)->text(), QString("8"));
    QCOMPARE(janela("frmResGeoPlan")->label("lblGeometria", 29)->text(), QString("4.792"));
    QCOMPARE(janela("frmResGeoPlan")->label("lblGeometria", 20)->text(), QString("69.373"));
}

// The rack and pinion: centre distance 60 (62 for the other values), length
// 100, 20 degrees, helical 15 degrees, chamfer 75, every step by its
// suggestion.
void cremalheira(Ambiente& a)
{
    a.modulo(27);
    test::trens::cremalheiraAteFolha(
        a.env, [&a](const char* onde, const char* tolerada) { a.semMensagens(onde, tolerada); },
        gOutrosValores ? "62" : "60");
}

// The complete geometry of a spur pair 20/40, mn 3, x 0.2/0.1, every step
// of the tooth form with its suggestions, quality 7, to the results.
void parCGC(Ambiente& a)
{
    using namespace test::trens;
    a.modulo(11);
    ativa("frmCGCFuncao");
    Window* f = janela("frmCGCFuncao");
    QVERIFY(f);
    f->option("optCGCFuncao", 0)->click();
    f->button("cmdCGCFuncao")->click();
    responde("frmZ", "20", "40");
    respondeAngulo("frmAngPressao", gOutrosValores ? "22" : "20");
    responde("frmmodnorm", "3");
    respondeAngulo("frmAngHelice", "0");
    responde("frmX", "0.2", "0.1");
    a.semMensagens("pair inputs");
    for (const char* p : {"frmFatorKa", "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes", "frmEspessuras",
                          "frmLargCont"}) {
        const std::string nome = p;
        sugere(p, nome == "frmLargCont" ? 1 : 2, nome == "frmDiamPes" ? "cmdPerf" : nullptr);
        a.semMensagens(p);
        if (QTest::currentTestFailed())
            return;
    }
    ativa("frmQualidade");
    InputDialog* q = test::dialogo("frmQualidade");
    QVERIFY(q);
    QTest::mouseClick(q->button("cmdQualidade", 7 - 3), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    a.semMensagens("frmQualidade");
    QVERIFY(janela("frmResultGeo"));
}

// The analysis of a spur pair 20/40, x 0.2/0.1, to its 20-degree row.
void analise(Ambiente& a)
{
    a.modulo(25);
    test::agm::Caminhada c(*a.env.messages);
    c.configuraEMede({20, 40, 0.2, 0.1, 0.1, 0.0});
    if (QTest::currentTestFailed())
        return;
    c.escolhe20Graus();
    QVERIFY(janela("frmResultGeoAGM"));
}

// A helical wheel of 24 teeth measured alone, to its 20-degree row.
void rodaHelicoidal(Ambiente& a)
{
    a.modulo(25);
    test::agm::Caminhada c(*a.env.messages);
    c.configuraEMede({24, 0, 0.1, 0.0, 0.0, 15.0});
    if (QTest::currentTestFailed())
        return;
    c.escolhe20Graus();
}

// The machining time of a hobbed wheel, radial feed, to its results.
void tempo(Ambiente& a)
{
    a.modulo(35);
    // The other values: the first configuration of the machining-time walks.
    test::tempo::ateResultado(test::tempo::caminhos()[gOutrosValores ? 0 : 2],
                              [&a](const char* onde) { a.semMensagens(onde); });
}

using test::passos::Passo;

// A module's result window shown at the end of its walk.
void mostrada(const char* nome)
{
    QVERIFY2(janela(nome) && janela(nome)->isVisible(),
             qPrintable(QString(nome) + " is not shown; shown: " + test::passos::janelasVistas()));
}

// The common result window of a single-quantity or measurement module.
void resultadoGeral() { mostrada("frmResultGeral"); }

// The steps the single-quantity, fit and measurement modules share: the pair
// 20/40, mn 2, 20 degrees, a spur or a 15-degree helix.
const Passo kZ2040{"frmZ", {"20", "40"}};
const Passo kMn2{"frmmodnorm", {"2"}};
Passo alfa() { return {"frmAngPressao", {gOutrosValores ? "22" : "20"}}; }
const Passo kBeta15{"frmAngHelice", {"15"}};
const Passo kBeta0{"frmAngHelice", {"0"}};

// The centre distance of the pair from its shifts 0.2 / -0.1, helical 15°.
void distCen(Ambiente& a)
{
    a.modulo(13);
    a.anda({{"frmAFuncao", {}, {{"optAFuncao", 0}}, "cmdAFuncao"}, kZ2040, alfa(), kMn2, kBeta15,
            {"frmX", {"0.2", "-0.1"}}});
    resultadoGeral();
}

// The diameters of the helical pair (the menu's first option).
void diametros(Ambiente& a)
{
    a.modulo(14);
    a.anda({{"frmDFuncao", {}, {{"optDOpcoes", 0}}, "cmdDFuncao"}, kZ2040, kMn2, kBeta15});
    resultadoGeral();
}

// The angles of the helical pair 20/40, x 0.2 / -0.1 (the menu's second
// option, its function as the menu proposes it).
void angulos(Ambiente& a)
{
    a.modulo(15);
    a.anda({{"frmAngFuncao", {}, {{"optAngOpcoes", 1}}, "cmdAngFuncao"},
            {"frmFuncaoAng", {}, {}, "cmdAngFuncao"}, kZ2040, kMn2, kBeta15, alfa(),
            {"frmX", {"0.2", "-0.1"}}});
    resultadoGeral();
}

// The sum of the shifts of the helical pair from a centre distance in the
// middle of its limits (the menu's fifth option).
void deslPerfil(Ambiente& a)
{
    a.modulo(16);
    a.anda({{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 4}}, "cmdDeslocFuncao"},
            {"frmFuncaoAng", {}, {}, "cmdAngFuncao"}, kZ2040, kMn2, kBeta15, alfa(), {"frmDistC", {"="}}});
    resultadoGeral();
}

// The shift of a wheel from its normal tooth thickness 3.3 mm, mn 2, 20
// degrees (the menu's first option: no teeth asked).
void deslPerfilEspessura(Ambiente& a)
{
    a.modulo(16);
    a.anda({{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 0}}, "cmdDeslocFuncao"}, kMn2, alfa(),
            {"frmEspessura", {"3.3"}}});
    resultadoGeral();
}

// The contact ratio of the pair, helical 12°, tips by the suggestion, 25 mm.
void recobrim(Ambiente& a)
{
    a.modulo(17);
    a.anda({kZ2040, kMn2, {"frmAngHelice", {"12"}}, alfa(), {"frmX", {"0.2", "-0.1"}},
            {"frmDiamUtilCab", {"*", "*"}}, {"frmLargCont", {"25"}}});
    resultadoGeral();
}

// The conjugate diameters of a wheel 40 and a shaving cutter 73.
void dce(Ambiente& a)
{
    a.modulo(12);
    a.anda({{"frmDCfuncao", {}, {{"optDCOpcao", 0}, {"optDCFuncaoR", 0}, {"optDCFuncaoS", 0}}, "cmdDCOK"},
            {"frmZ", {"40", "73"}}, alfa(), kMn2, kBeta0, kBeta15, {"frmEspessura", {"3.2"}},
            {"frmEspessura", {"3.1"}}, {"frmDiametro", {"78.5"}}});
    resultadoGeral();
}

// The fit of the spur pair 20/40, quality 7 (the fifth button), the
// influences by their assistants, the thermal dialog and the fit screen as
// they open.
void ajuste(Ambiente& a)
{
    a.modulo(19);
    a.anda({kZ2040, kMn2, kBeta0, alfa(), {"frmX", {"0.2", "-0.1"}}, {"frmDistC", {"60.1"}},
            {"frmLargCont", {"20"}}, {"frmDistManc", {"60"}}, {"frmQualidade", {}, {}, "cmdQualidade", 4},
            {"frmErroCruz", {"*"}}, {"frmExcentr", {"*"}}, {"frmElastic", {"*"}}, {"frmTemperatura", {"50"}},
            {"frmDifTemperat", {}, {}, "cmdJogoOk"}, {"frmTelaAjuste", {}, {}, "cmdTelaAjOk"}});
    mostrada("frmResultAjuste");
}

// The backlash of the spur pair 20/40 as the fit, the centre-distance limits
// by the assistant, each wheel's thickness limits a quarter in from the
// limits shown.
void jogo(Ambiente& a)
{
    a.modulo(20);
    a.anda({kZ2040, kMn2, kBeta0, alfa(), {"frmX", {"0.2", "-0.1"}}, {"frmDistCentMaxMin", {"*", "*"}},
            {"frmLargCont", {"20"}}, {"frmDistManc", {"60"}}, {"frmQualidade", {}, {}, "cmdQualidade", 4},
            {"frmErroCruz", {"*"}}, {"frmExcentr", {"*"}}, {"frmElastic", {"*"}}, {"frmTemperatura", {"50"}},
            {"frmDifTemperat", {}, {}, "cmdJogoOk"}, {"frmEspesMaxMin", {"<", ">"}}, {"frmEspesMaxMin", {"<", ">"}}});
    resultadoGeral();
}

// The thickness of a helical wheel of 25 teeth from its span over 4 teeth.
void espes(Ambiente& a)
{
    a.modulo(21);
    a.anda({{"frmEspFuncao", {}, {{"optEspesOpcoes", 1}}, "cmdEspesFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta15, alfa(),
            {"frmX", {"0.2"}}, {"frmKdentes", {"4"}}, {"frmWk", {"="}}});
    resultadoGeral();
}

// The span of a spur wheel of 25 teeth from its thickness limits.
void dimW(Ambiente& a)
{
    a.modulo(22);
    a.anda({{"frmWFuncao", {}, {{"optWOpcoes", 1}}, "cmdWFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta0, alfa(),
            {"frmX", {"0.2"}}, {"frmEspesMaxMin", {"=", "="}}, {"frmKdentes", {"4"}}});
    resultadoGeral();
}

// The dimension over balls of a helical wheel of 25 teeth, theoretical.
void dimM(Ambiente& a)
{
    a.modulo(23);
    if (gOutrosValores) {
        // An internal gear of 60 teeth, spur, between balls.
        a.anda({{"frmMFuncao", {}, {{"optMOpcoes", 0}, {"optMTipo", 1}}, "cmdMFuncao"}, {"frmZ", {"-60"}}, kMn2,
                kBeta0, alfa(), {"frmX", {"0.2"}}, {"frmAfastamento", {"="}}, {"frmTolerEsps", {"="}},
                {"frmEsferas", {"3.5"}}});
        resultadoGeral();
        return;
    }
    a.anda({{"frmMFuncao", {}, {{"optMOpcoes", 0}}, "cmdMFuncao"}, {"frmZ", {"25"}}, kMn2, kBeta15, alfa(),
            {"frmX", {"0.2"}}, {"frmAfastamento", {"0.05"}}, {"frmTolerEsps", {"="}}, {"frmEsferas", {"3.5"}}});
    resultadoGeral();
}

// The tooth drawing of a helical wheel of 24 teeth by the hob, every size
// by its suggestion, as the module's own walk takes it.
void desenho(Ambiente& a)
{
    a.modulo(31);
    test::des::ateDesenho();
    a.semMensagens("tooth drawing");
    mostrada("frmDesenhoFA");
}

// The involutometry of a helical wheel of 23 teeth, a tool with chamfer and
// stock, its sizes by the assistant. Each angle dialog is set to degrees,
// minutes and seconds, the format of a first entry: a dialog shows the format
// of the previous value, and the tooth drawing's walk takes decimal degrees.
void involutometria(Ambiente& a)
{
    a.modulo(33);
    const test::inv::Tipo& tipo = test::inv::kTipos[gOutrosValores ? 1 : 0];
    test::ativa("frmProtubFuncao");
    test::inv::escolhe(tipo);
    std::vector<Passo> passos{{"frmProtubFuncao", {}, {}, "cmdProtubFuncao"}};
    for (const auto& [janela, valor] : test::inv::passos(tipo, true))
        passos.push_back({janela, {valor}, {}, nullptr, -1, nullptr, {nullptr, -1}, 1});
    a.anda(passos);
    mostrada("frmResultPermuta");
}

// The tolerances of the pair 20/40, mn 2, quality 7.
void tolerancias(Ambiente& a)
{
    a.modulo(29);
    a.anda({{"frmTOLFuncao", {}, {}, "cmdTOLFuncao"}, kZ2040, alfa(), kMn2, kBeta0, {"frmDiamContr", {"=", "="}},
            {"frmLargura", {"20"}}, {"frmQualidade", {}, {}, "cmdQualidade", 4}});
    mostrada("frmResTol");
}

// The load capacity of the walk's pair, every step by its assistant, 20000 h.
void capacidade(Ambiente& a)
{
    // The walk presses the module's button itself: over an open calculation
    // "Sim" to the new one and "Não" to saving, those two questions only.
    const bool aberto = gEstado.gCalculoAberto == -1;
    if (aberto)
        a.env.messages->answers = {platform::Answer::Yes, platform::Answer::No};
    test::ccc::Valores v;
    if (gOutrosValores)
        v.rotacao = "1000";
    test::ccc::ateEtapa(27, v);
    a.env.messages->answers.clear();
    if (QTest::currentTestFailed())
        return;
    auto& vistas = a.env.messages->shown;
    if (aberto) {
        QVERIFY(vistas.size() >= 2);
        vistas.erase(vistas.begin(), vistas.begin() + 2);
    }
    a.semMensagens("load capacity steps");
    test::ccc::calcula();
    a.semMensagens("load capacity");
    QVERIFY(janela("frmSelecaoRes"));
}

// The whole report of the module in hand, as the print command prints it.
std::vector<std::string> relatorio()
{
    test::RecordingPrinter pr;
    const report::ResultadoImpressao r = report::sImprimeRelatorio(pr, report::PedidoImpressao{});
    std::vector<std::string> l = pr.log;
    if (!r.ok)
        l.push_back("failed: " + r.mensagem);
    return l;
}

using Passeio = void (*)(Ambiente&);

// The toolbar's "Novo".
constexpr int kBotaoNovo = 2;

// Two prints line by line: the first line that differs, for the reader of a failure.
void comparaFolhas(const std::vector<std::string>& antes, const std::vector<std::string>& depois, const char* nomeAntes,
                   const char* nomeDepois)
{
    for (std::size_t i = 0; i < std::min(antes.size(), depois.size()); ++i)
        QVERIFY2(antes[i] == depois[i], qPrintable(QString::fromStdString("line " + std::to_string(i) + ": " +
                                                                          nomeAntes + " \"" + antes[i] + "\", " +
                                                                          nomeDepois + " \"" + depois[i] + "\"")));
    QCOMPARE(depois.size(), antes.size());
}

} // namespace

class ModuleAfterOthersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // The walk in a program started afresh, its report.
    std::vector<std::string> emProgramaNovo(Passeio modulo)
    {
        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        test::aparenciaPadrao();
        Ambiente a{*env_};
        modulo(a);
        return relatorio();
    }

private slots:
    void init()
    {
        gOutrosValores = false;
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void sameSheetAsAFreshProgram_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<QList<void*>>("antes");
        const auto p = [](Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("epicyclic train after analysis, time, wheel")
            << p(epicicloidal) << QList<void*>{p(analise), p(tempo), p(rodaHelicoidal)};
        QTest::newRow("train 24/24/-72 after pair geometry, time, analysis")
            << p(epicicloidal24) << QList<void*>{p(parCGC), p(tempo), p(analise)};
        QTest::newRow("epicyclic train after time, analysis, epicyclic train")
            << p(epicicloidal) << QList<void*>{p(tempo), p(analise), p(epicicloidal)};
        QTest::newRow("complete geometry after epicyclic train, analysis, time")
            << p(parCGC) << QList<void*>{p(epicicloidal), p(analise), p(tempo)};
        QTest::newRow("analysis after epicyclic train, time, wheel")
            << p(analise) << QList<void*>{p(epicicloidal), p(tempo), p(rodaHelicoidal)};
        QTest::newRow("load capacity after complete geometry, backlash, analysis")
            << p(capacidade) << QList<void*>{p(parCGC), p(jogo), p(analise)};
        QTest::newRow("tolerances after complete geometry, load capacity, fit")
            << p(tolerancias) << QList<void*>{p(parCGC), p(capacidade), p(ajuste)};
        QTest::newRow("conjugate diameters after span, over balls, thickness")
            << p(dce) << QList<void*>{p(dimW), p(dimM), p(espes)};
        QTest::newRow("centre distance after complete geometry, profile shift, diameters")
            << p(distCen) << QList<void*>{p(parCGC), p(deslPerfil), p(diametros)};
        QTest::newRow("diameters after complete geometry, centre distance, angles")
            << p(diametros) << QList<void*>{p(parCGC), p(distCen), p(angulos)};
        QTest::newRow("angles after centre distance, profile shift, complete geometry")
            << p(angulos) << QList<void*>{p(distCen), p(deslPerfil), p(parCGC)};
        QTest::newRow("profile shift after complete geometry, centre distance, thickness")
            << p(deslPerfil) << QList<void*>{p(parCGC), p(distCen), p(espes)};
        QTest::newRow("profile shift from a thickness after thickness, span, complete geometry")
            << p(deslPerfilEspessura) << QList<void*>{p(espes), p(dimW), p(parCGC)};
        QTest::newRow("contact ratio after complete geometry, load capacity, backlash")
            << p(recobrim) << QList<void*>{p(parCGC), p(capacidade), p(jogo)};
        QTest::newRow("fit after load capacity, backlash, tolerances")
            << p(ajuste) << QList<void*>{p(capacidade), p(jogo), p(tolerancias)};
        QTest::newRow("backlash after load capacity, fit, tolerances")
            << p(jogo) << QList<void*>{p(capacidade), p(ajuste), p(tolerancias)};
        QTest::newRow("thickness after span, over balls, complete geometry")
            << p(espes) << QList<void*>{p(dimW), p(dimM), p(parCGC)};
        QTest::newRow("span after over balls, thickness, analysis")
            << p(dimW) << QList<void*>{p(dimM), p(espes), p(analise)};
        QTest::newRow("over balls after span, thickness, conjugate diameters")
            << p(dimM) << QList<void*>{p(dimW), p(espes), p(dce)};
        QTest::newRow("drawing after involutometry, time, complete geometry")
            << p(desenho) << QList<void*>{p(involutometria), p(tempo), p(parCGC)};
        QTest::newRow("machining time after drawing, involutometry, epicyclic train")
            << p(tempo) << QList<void*>{p(desenho), p(involutometria), p(epicicloidal)};
        QTest::newRow("involutometry after drawing, time, complete geometry")
            << p(involutometria) << QList<void*>{p(desenho), p(tempo), p(parCGC)};
    }
    void sameSheetAsAFreshProgram()
    {
        QFETCH(void*, modulo);
        QFETCH(QList<void*>, antes);
        const auto walk = reinterpret_cast<Passeio>(modulo);
        const std::vector<std::string> novo = emProgramaNovo(walk);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(novo.size() > 20);

        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        test::aparenciaPadrao();
        Ambiente a{*env_};
        for (void* p : antes) {
            reinterpret_cast<Passeio>(p)(a);
            if (QTest::currentTestFailed())
                return;
        }
        walk(a);
        if (QTest::currentTestFailed())
            return;
        const std::vector<std::string> depois = relatorio();
        // The first line that differs, for the reader of a failure.
        for (std::size_t i = 0; i < std::min(novo.size(), depois.size()); ++i)
            QVERIFY2(novo[i] == depois[i], qPrintable(QString::fromStdString("line " + std::to_string(i) + ": fresh \"" +
                                                                             novo[i] + "\", after others \"" +
                                                                             depois[i] + "\"")));
        QCOMPARE(depois.size(), novo.size());
    }

    // A module walked with other values, left by New ("Sim" to the new
    // calculation, "Não" to saving) and walked again prints the sheet a fresh
    // program prints; its file, opened in a fresh program, prints the same
    // sheet: the calculation left by New reaches neither the menus, nor the
    // sheet, nor the file (a dialog may still offer its values).
    void sameModuleAfterNewPrintsAndSavesItsOwnSheet_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<void*>("outro");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("chave");
        const auto p = [](Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("epicyclic train") << p(epicicloidal) << p(epicicloidal24) << "epi.jdr" << "jdr";
        QTest::newRow("rack and pinion") << p(cremalheira) << p(cremalheira) << "cremalheira.jdr" << "jdr";
        QTest::newRow("analysis of a pair after one wheel") << p(analise) << p(rodaHelicoidal) << "analise.agm"
                                                            << "agm";
        QTest::newRow("complete geometry") << p(parCGC) << p(parCGC) << "par.cgc" << "cgc";
        QTest::newRow("load capacity") << p(capacidade) << p(capacidade) << "capacidade.prj" << "ccc";
        QTest::newRow("tolerances") << p(tolerancias) << p(tolerancias) << "tolerancias.tol" << "tol";
        QTest::newRow("conjugate diameters") << p(dce) << p(dce) << "conjugados.dcg" << "dce";
        QTest::newRow("centre distance") << p(distCen) << p(distCen) << "distancia.dec" << "DistCen";
        QTest::newRow("diameters") << p(diametros) << p(diametros) << "diametros.dia" << "Diametros";
        QTest::newRow("angles") << p(angulos) << p(angulos) << "angulos.ang" << "Angulos";
        QTest::newRow("profile shift after one from a thickness")
            << p(deslPerfil) << p(deslPerfilEspessura) << "deslocamento.dpf" << "DeslPerfil";
        QTest::newRow("contact ratio") << p(recobrim) << p(recobrim) << "recobrimento.grb" << "Recobrim";
        QTest::newRow("fit") << p(ajuste) << p(ajuste) << "ajuste.aje" << "Ajuste";
        QTest::newRow("backlash") << p(jogo) << p(jogo) << "jogo.jef" << "Jogo";
        QTest::newRow("thickness") << p(espes) << p(espes) << "espessura.esp" << "Espes";
        QTest::newRow("span") << p(dimW) << p(dimW) << "dimensao.diw" << "DimW";
        QTest::newRow("over balls after an internal gear") << p(dimM) << p(dimM) << "dimensao.dim" << "DimM";
        QTest::newRow("tooth drawing") << p(desenho) << p(desenho) << "desenho.des" << "Des";
        QTest::newRow("machining time") << p(tempo) << p(tempo) << "tempo.tpo" << "Tempo";
        QTest::newRow("involutometry") << p(involutometria) << p(involutometria) << "involutometria.inv" << "Inv";
    }
    void sameModuleAfterNewPrintsAndSavesItsOwnSheet()
    {
        QFETCH(void*, modulo);
        QFETCH(void*, outro);
        QFETCH(QString, arquivo);
        QFETCH(QString, chave);
        const auto walk = reinterpret_cast<Passeio>(modulo);
        const std::vector<std::string> novo = emProgramaNovo(walk);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(novo.size() > 20);

        test::RealWindows::unloadWindows();
        resetProgramState();
        workflow::mainFrame().reset();
        test::aparenciaPadrao();
        Ambiente a{*env_};
        gOutrosValores = true;
        reinterpret_cast<Passeio>(outro)(a);
        gOutrosValores = false;
        if (QTest::currentTestFailed())
            return;
        // New: "Sim" to the new calculation, "Não" to saving the one left.
        env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
        app::tbrToolbarButtonClick(kBotaoNovo);
        env_->messages->answers.clear();
        env_->messages->shown.clear();
        QCOMPARE(gModulo, std::string("Novo"));
        walk(a);
        if (QTest::currentTestFailed())
            return;
        const std::vector<std::string> depois = relatorio();
        comparaFolhas(novo, depois, "fresh", "after New");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(env_->salvaEAbre(arquivo.toUtf8().constData(), chave.toUtf8().constData()));
        Ambiente{*env_}.semMensagens("open", "foi alterado para atender uma folga");
        comparaFolhas(depois, relatorio(), "saved", "reopened");
    }

    // Saved, then opened in a fresh program: the report prints the sheet
    // printed before Save.
    void reopenedFilePrintsTheSheetPrintedBeforeSave_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("chave");
        const auto p = [](Passeio f) { return reinterpret_cast<void*>(f); };
        QTest::newRow("epicyclic train") << p(epicicloidal) << "epicicloidal.jdr" << "jdr";
        QTest::newRow("train 24/24/-72") << p(epicicloidal24) << "epicicloidal24.jdr" << "jdr";
        QTest::newRow("rack and pinion") << p(cremalheira) << "cremalheira.jdr" << "jdr";
        QTest::newRow("analysis of a pair") << p(analise) << "analise.agm" << "agm";
        QTest::newRow("complete geometry of a pair") << p(parCGC) << "par.cgc" << "cgc";
        QTest::newRow("load capacity") << p(capacidade) << "capacidade.prj" << "ccc";
        QTest::newRow("tolerances") << p(tolerancias) << "tolerancias.tol" << "tol";
        QTest::newRow("conjugate diameters") << p(dce) << "conjugados.dcg" << "dce";
        QTest::newRow("centre distance") << p(distCen) << "distancia.dec" << "DistCen";
        QTest::newRow("diameters") << p(diametros) << "diametros.dia" << "Diametros";
        QTest::newRow("angles") << p(angulos) << "angulos.ang" << "Angulos";
        QTest::newRow("profile shift") << p(deslPerfil) << "deslocamento.dpf" << "DeslPerfil";
        QTest::newRow("profile shift from a thickness")
            << p(deslPerfilEspessura) << "deslocamento-espessura.dpf" << "DeslPerfil";
        QTest::newRow("contact ratio") << p(recobrim) << "recobrimento.grb" << "Recobrim";
        QTest::newRow("fit") << p(ajuste) << "ajuste.aje" << "Ajuste";
        QTest::newRow("backlash") << p(jogo) << "jogo.jef" << "Jogo";
        QTest::newRow("thickness") << p(espes) << "espessura.esp" << "Espes";
        QTest::newRow("span") << p(dimW) << "dimensao.diw" << "DimW";
        QTest::newRow("over balls") << p(dimM) << "dimensao.dim" << "DimM";
        QTest::newRow("tooth drawing") << p(desenho) << "desenho.des" << "Des";
        QTest::newRow("machining time") << p(tempo) << "tempo.tpo" << "Tempo";
        QTest::newRow("involutometry") << p(involutometria) << "involutometria.inv" << "Inv";
    }
    void reopenedFilePrintsTheSheetPrintedBeforeSave()
    {
        QFETCH(void*, modulo);
        QFETCH(QString, arquivo);
        QFETCH(QString, chave);
        const std::vector<std::string> antes = emProgramaNovo(reinterpret_cast<Passeio>(modulo));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(env_->salvaEAbre(arquivo.toUtf8().constData(), chave.toUtf8().constData()));
        Ambiente{*env_}.semMensagens("open", "foi alterado para atender uma folga");
        const std::vector<std::string> depois = relatorio();
        for (std::size_t i = 0; i < std::min(antes.size(), depois.size()); ++i)
            QVERIFY2(antes[i] == depois[i], qPrintable(QString::fromStdString("line " + std::to_string(i) + ": saved \"" +
                                                                              antes[i] + "\", reopened \"" +
                                                                              depois[i] + "\"")));
        QCOMPARE(depois.size(), antes.size());
    }
};

ZARV_WINDOW_TEST(ModuleAfterOthers, ModuleAfterOthersTest);

#include "tst_ModuleAfterOthers.moc"
