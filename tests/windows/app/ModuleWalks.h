#pragma once
// The walks of every module of the toolbar to its result, as a user takes
// them through the module's own windows, and the module's whole report as
// the print command prints it: shared by the tests that compare what a
// module prints after other modules, after Save and Open, and after its
// result windows were looked at.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/InvolutometryWalk.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/ResultGeralTexts.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/StepWalk.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/drawing/DrawingWalk.h"
#include "windows/framework/Window.h"
#include "windows/machining/TempoWalk.h"
#include "windows/report/ReportPdf.h"
#include "windows/trains/TrainWalk.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test::modulos {

using test::janela;
using ui::InputDialog;
using ui::Window;

// What a walk needs of the test: its messages, and the answers of a module
// switch over an open calculation.
// The walks take other values for a calculation that a New then leaves: the
// pressure angle 22 degrees instead of 20 (every limit the walks type or
// take stays within reach); the over-ball walk an internal gear.
inline bool gOutrosValores = false;

// A program started afresh: no window, the clean state, the main frame
// reset and the default appearance.
inline void programaNovo()
{
    RealWindows::unloadWindows();
    resetProgramState();
    workflow::mainFrame().reset();
    aparenciaPadrao();
}

// The real windows over project files of their own, the step routers
// registered and the program started afresh: the set-up of a walk test.
inline std::unique_ptr<RealProjectWindows> ambienteNovo()
{
    auto env = std::make_unique<RealProjectWindows>();
    workflow::registerStepRouters();
    programaNovo();
    return env;
}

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
inline void trem(Ambiente& a, const char* circulo, const char* relacao, const char* modulo)
{
    a.modulo(27);
    test::trens::epicicloidalAteFolha(
        [&a](const char* onde, const char* tolerada) { a.semMensagens(onde, tolerada); }, circulo, relacao, modulo);
}

// The train of the gear-train walk: 100 mm, ratio 5, mn 2 (20/30/-80).
inline void epicicloidal(Ambiente& a) { trem(a, "100", "5", "2"); }

// Sun 24, planet 24, ring -72: 144 mm, ratio 4, mn 3.
inline void epicicloidal24(Ambiente& a)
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

// The complete geometry of a spur pair 20/40, mn 3, x 0.2/0.1, every step
// of the tooth form with its suggestions, quality 7, to the results.
inline void parCGC(Ambiente& a)
{
    using namespace test::trens;
    a.modulo(11);
    trens::ativa("frmCGCFuncao");
    Window* f = janela("frmCGCFuncao");
    QVERIFY(f);
    test::clica(f->option("optCGCFuncao", 0));
    test::clica(f->button("cmdCGCFuncao"));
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
    trens::ativa("frmQualidade");
    InputDialog* q = test::dialogo("frmQualidade");
    QVERIFY(q);
    test::clica(q->button("cmdQualidade", 7 - 3));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    a.semMensagens("frmQualidade");
    QVERIFY(janela("frmResultGeo"));
}

// The family window of the deviation window shown: family G accepted with
// test group B at quality 8 (the list's sixth entry), clicked as a user
// does, then OK.
inline void aceitaFamiliaG(const char* janelaDesvios)
{
    ui::Window* w = janela(janelaDesvios);
    QVERIFY2(w && w->isVisible(), janelaDesvios);
    test::clica(w->button("cmdFamiliaTol"));
    test::esvazia();
    ui::Window* f = janela("frmFamilia");
    QVERIFY(f && f->isVisible());
    test::clica(f->check("chkG"));
    QListWidget* lista = f->list("lstG");
    QVERIFY(lista->count() > 5);
    test::clica(lista->viewport(), lista->visualItemRect(lista->item(5)).center());
    QCOMPARE(lista->currentItem()->text(), QString("8"));
    test::clica(f->button("cmdFamiliaAplicar"));
    test::esvazia();
    QVERIFY(!janela("frmFamilia"));
    QCOMPARE(w->label("lblFamilia", 0)->text(), QString("G8B"));
}

// A tab of the result selector clicked.
inline void aba(const char* opcao)
{
    ui::Window* s = janela("frmSelecaoRes");
    QVERIFY(s && s->isVisible());
    test::clica(s->option(opcao));
    test::esvazia();
}

// The pair of the complete geometry with family G accepted on its
// deviation tab.
inline void parCGCFamilia(Ambiente& a)
{
    parCGC(a);
    if (QTest::currentTestFailed())
        return;
    aba("optResDes");
    aceitaFamiliaG("frmResultDes");
}

// The analysis of a spur pair 20/40, x 0.2/0.1, to its 20-degree row.
inline void analise(Ambiente& a)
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
inline void rodaHelicoidal(Ambiente& a)
{
    a.modulo(25);
    test::agm::Caminhada c(*a.env.messages);
    c.configuraEMede({24, 0, 0.1, 0.0, 0.0, 15.0});
    if (QTest::currentTestFailed())
        return;
    c.escolhe20Graus();
}

// The machining time of a hobbed wheel, radial feed, to its results.
inline void tempo(Ambiente& a)
{
    a.modulo(35);
    // The other values: the first configuration of the machining-time walks.
    test::tempo::ateResultado(test::tempo::caminhos()[gOutrosValores ? 0 : 2],
                              [&a](const char* onde) { a.semMensagens(onde); });
}

using test::passos::Passo;

// A module's result window shown at the end of its walk.
inline void mostrada(const char* nome)
{
    QVERIFY2(janela(nome) && janela(nome)->isVisible(),
             qPrintable(QString(nome) + " is not shown; shown: " + test::passos::janelasVistas()));
}

// The common result window of a single-quantity or measurement module.
inline void resultadoGeral() { mostrada("frmResultGeral"); }

// The steps the single-quantity, fit and measurement modules share: the pair
// 20/40, mn 2, 20 degrees, a spur or a 15-degree helix.
inline const Passo kZ2040{"frmZ", {"20", "40"}};
inline const Passo kMn2{"frmmodnorm", {"2"}};
inline Passo alfa() { return {"frmAngPressao", {gOutrosValores ? "22" : "20"}}; }

// The steps of a single-quantity walk, with the pressure angle of the values
// in hand.
inline std::vector<Passo> simples(std::vector<Passo> (*passos)())
{
    test::simples::gAlfa = gOutrosValores ? "22" : "20";
    return passos();
}
inline const Passo kBeta15{"frmAngHelice", {"15"}};
inline const Passo kBeta0{"frmAngHelice", {"0"}};

// The centre distance of the pair from its shifts 0.2 / -0.1, helical 15°.
inline void distCen(Ambiente& a)
{
    a.modulo(13);
    a.anda(simples(test::simples::distCen));
    resultadoGeral();
}

// The centre distance of the same pair from the sum of its shifts 0.310.
inline void distCenSoma(Ambiente& a)
{
    a.modulo(13);
    a.anda(simples(test::simples::distCenSoma));
    resultadoGeral();
}

// The centre distance of the same pair from the suggested tooth thicknesses.
inline void distCenEspessuras(Ambiente& a)
{
    a.modulo(13);
    a.anda(simples(test::simples::distCenEspessuras));
    resultadoGeral();
}

// The centre distance of the same pair from the proposed meshing property.
inline void distCenPropriedade(Ambiente& a)
{
    a.modulo(13);
    a.anda(simples(test::simples::distCenPropriedade));
    resultadoGeral();
}

// The diameters of the helical pair (the menu's first option).
inline void diametros(Ambiente& a)
{
    a.modulo(14);
    a.anda(simples(test::simples::diametros));
    resultadoGeral();
}

// The limit diameters of the tip and root reliefs of a wheel of 20 teeth,
// helix 10 degrees, x 0.2, from the usable root diameter 39 and the chamfer
// start 45. The window shows the figures worked out by hand (d 40.617,
// db 38.098, roll lengths at 19.5 and 22.5 mm of radius): def 40.262,
// dea 42.692, Ldef 6.510, Ldea 9.633, 19°34'55" and 28°58'21" (a chamfer
// start lost gives those of a diameter 0: 38.543, 38.180, 2.918, 1.251).
inline void diametrosAlivios(Ambiente& a)
{
    a.modulo(14);
    a.anda(simples(test::simples::diametrosAlivios));
    resultadoGeral();
    if (gOutrosValores)
        return;
    const QStringList vistos = test::textosResultado();
    for (const char* v : {"40.262", "42.692", "6.510", "9.633", "19°34'55\"", "28°58'21\""})
        QVERIFY2(vistos.contains(QString::fromUtf8(v)), qPrintable(QString::fromUtf8(v) + " not in: " + vistos.join(" | ")));
}

// The tip diameter from the tip thickness of a wheel of 1000 teeth, mn 1,
// the tip thickness in the middle of its limits.
inline void diametrosEspCab(Ambiente& a)
{
    a.modulo(14);
    a.anda(simples(test::simples::diametrosEspCab));
    resultadoGeral();
}

// The angles of the helical pair 20/40, x 0.2 / -0.1 (the menu's second
// option, its function as the menu proposes it).
inline void angulos(Ambiente& a)
{
    a.modulo(15);
    a.anda(simples(test::simples::angulos));
    resultadoGeral();
}

// The sum of the shifts of the helical pair from a centre distance in the
// middle of its limits (the menu's fifth option).
inline void deslPerfil(Ambiente& a)
{
    a.modulo(16);
    a.anda(simples(test::simples::deslPerfil));
    resultadoGeral();
}

// The shift of a wheel from its normal tooth thickness 3.3 mm, mn 2, 20
// degrees (the menu's first option: no teeth asked).
inline void deslPerfilEspessura(Ambiente& a)
{
    a.modulo(16);
    a.anda(simples(test::simples::deslPerfilEspessura));
    resultadoGeral();
}

// The shift of a wheel from its thickness 3.3 mm and the allowance of the
// module's series, chosen by the assistant (the menu's seventh option).
inline void deslPerfilAsne(Ambiente& a)
{
    a.modulo(16);
    a.anda(simples(test::simples::deslPerfilAsne));
    resultadoGeral();
}

// The contact ratio of the pair, helical 12°, tips by the suggestion, 25 mm.
inline void recobrim(Ambiente& a)
{
    a.modulo(17);
    a.anda(simples(test::simples::recobrim));
    resultadoGeral();
}

// The conjugate diameters of a wheel 40 and a shaving cutter 73.
inline void dce(Ambiente& a)
{
    a.modulo(12);
    a.anda(simples(test::simples::dce));
    resultadoGeral();
}

// The same pair, the diameter on the shaving cutter's flank at its box's suggestion.
inline void dceNoShaving(Ambiente& a)
{
    a.modulo(12);
    a.anda(simples(test::simples::dceNoShaving));
    resultadoGeral();
}

// The fit of the spur pair 20/40, quality 7 (the fifth button), the
// influences by their assistants, the thermal dialog and the fit screen as
// they open.
inline void ajuste(Ambiente& a)
{
    a.modulo(19);
    a.anda(simples(test::simples::ajuste));
    mostrada("frmResultAjuste");
}

// The backlash of the spur pair 20/40 as the fit, the centre-distance limits
// by the assistant, each wheel's thickness limits a quarter in from the
// limits shown.
inline void jogo(Ambiente& a)
{
    a.modulo(20);
    a.anda(simples(test::simples::jogo));
    resultadoGeral();
}

// The thickness of a helical wheel of 25 teeth from its span over 4 teeth.
inline void espes(Ambiente& a)
{
    a.modulo(21);
    a.anda(simples(test::simples::espes));
    resultadoGeral();
}

// The span of a spur wheel of 25 teeth from its thickness limits.
inline void dimW(Ambiente& a)
{
    a.modulo(22);
    a.anda(simples(test::simples::dimW));
    resultadoGeral();
}

// The thickness of a wheel from the allowance and the tolerance of the
// series the assistants choose (the menu's first function).
inline void espesAsne(Ambiente& a)
{
    a.modulo(21);
    a.anda(simples(test::simples::espesAsne));
    resultadoGeral();
}

// The span of a spur wheel of 25 teeth from the allowance and the tolerance
// of the series the assistants choose (the menu's first option).
inline void dimWAsne(Ambiente& a)
{
    a.modulo(22);
    a.anda(simples(test::simples::dimWAsne));
    resultadoGeral();
}

// The dimension over balls of a helical wheel of 25 teeth (the other values:
// an internal gear of 60 teeth) from the allowance and the tolerance of the
// series the assistants choose (the menu's first option).
inline void dimMAsne(Ambiente& a)
{
    a.modulo(23);
    test::simples::gAlfa = gOutrosValores ? "22" : "20";
    a.anda(test::simples::dimMAsne(gOutrosValores));
    resultadoGeral();
}

// The dimension over balls of a helical wheel of 25 teeth, theoretical.
inline void dimM(Ambiente& a)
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
    a.anda(simples(test::simples::dimM));
    resultadoGeral();
}

// The tooth drawing of a helical wheel of 24 teeth by the hob, every size
// by its suggestion, as the module's own walk takes it.
inline void desenho(Ambiente& a)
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
inline void involutometria(Ambiente& a)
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
inline void tolerancias(Ambiente& a)
{
    a.modulo(29);
    a.anda(simples(test::simples::tolerancias));
    mostrada("frmResTol");
}

// The tolerances of the pair with family G accepted in their window.
inline void toleranciasFamilia(Ambiente& a)
{
    tolerancias(a);
    if (!QTest::currentTestFailed())
        aceitaFamiliaG("frmResTol");
}

// The load capacity of the walk's pair, every step by its assistant, 20000 h.
inline void capacidade(Ambiente& a)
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

// The same load capacity from the module's button as a user starts it over
// whatever is in hand: the system chosen in the configuration window, no
// setup written under the module's start (which would be an entry of the
// start, not the user's).
inline void capacidadePeloBotao(Ambiente& a)
{
    a.modulo(9);
    test::ccc::Valores v;
    v.iniciado = true;
    if (gOutrosValores)
        v.rotacao = "1000";
    test::ccc::ateEtapa(27, v);
    if (QTest::currentTestFailed())
        return;
    a.semMensagens("load capacity steps");
    test::ccc::calcula();
    a.semMensagens("load capacity");
    QVERIFY(janela("frmSelecaoRes"));
}

// A stepped variator "2x2x3", 1000 rpm in and out, its search processed and a
// solution in the middle of the list clicked: its one sheet.
inline void variador(Ambiente& a)
{
    a.modulo(27);
    test::trens::variadorDoTipoAteTabela(7, "1000", "1000");
    a.semMensagens("variator inputs");
    test::trens::processaEEscolheSolucao();
    a.semMensagens("variator solution");
}


// The load capacity with family G accepted on its deviation tab.
inline void capacidadeFamilia(Ambiente& a)
{
    capacidade(a);
    if (QTest::currentTestFailed())
        return;
    aba("optResDes");
    aceitaFamiliaG("frmResultDes");
}

// The load capacity of a pinion and rack, every step by its assistant, 400
// rpm, 20000 h.
inline void capacidadeCremalheira(Ambiente& a)
{
    if (gEstado.gCalculoAberto == -1)
        a.env.messages->answers = {platform::Answer::Yes, platform::Answer::No};
    test::ccc::Valores v;
    v.cremalheira = true;
    v.rotacao = "400";
    test::ccc::ateEtapa(27, v);
    a.env.messages->answers.clear();
    if (QTest::currentTestFailed())
        return;
    a.env.messages->shown.clear();  // the questions of the module switch, when there were any
    test::ccc::calcula();
    a.semMensagens("load capacity of the rack");
    QVERIFY(janela("frmSelecaoRes"));
}

// A gear train's kind chosen in its menu, the module's button pressed.
inline void tipoDeTrem(Ambiente& a, int tipo)
{
    a.modulo(27);
    Window* m = janela("frmJDRFuncao");
    QVERIFY(m);
    test::clica(m->option("optJogoRodas", tipo));
    test::clica(m->button("cmdJDRFuncao"));
}

// One stage of ratio 2 searched over 20 to 40 teeth (0), or two stages of
// ratio 1 over 20 to 22 teeth (1): the table of the search.
inline void estagios(Ambiente& a, int tipo)
{
    tipoDeTrem(a, tipo);
    if (QTest::currentTestFailed())
        return;
    trens::responde("frmRelTransJDR", tipo == 0 ? "2" : "1");
    trens::responde("frmZ", "20", tipo == 0 ? "40" : "22");
    a.semMensagens("ratio inputs");
    const char* res = tipo == 0 ? "frmResJDR0" : "frmResJDR1";
    QVERIFY(janela(res));
    test::clica(janela(res)->button("cmdResultJDROk"));
    test::esvazia();
    QVERIFY(janela(res)->ctl<QTableWidget>("fxgResDivJDR")->rowCount() > 0);
}
inline void umEstagio(Ambiente& a) { estagios(a, 0); }
inline void doisEstagios(Ambiente& a) { estagios(a, 1); }

// One stage by ratio 2.5 and centre distance 100, mn 2, spur: the table's
// proposed pair, every step of its tooth form by its suggestions.
inline void relacaoEDistancia(Ambiente& a)
{
    tipoDeTrem(a, 2);
    if (QTest::currentTestFailed())
        return;
    trens::ativa("frmccc2");
    test::clica(janela("frmccc2")->button("cmdccc2rodamenor"));
    test::digita(test::dialogo("frmccc2"), 0, "2.5");
    test::clica(test::dialogo("frmccc2")->okButton());
    trens::responde("frmmodnorm", "2");
    trens::responde("frmDistC", "100");
    trens::respondeAngulo("frmAngPressao", "20");
    trens::respondeAngulo("frmAngHelice", "0");
    a.semMensagens("ratio and centre distance");
    Window* t = janela("frmResJDR2");
    QVERIFY(t);
    test::clica(t->button("cmdLegenda"));
    test::clica(t->button("cmdResultJDROk"));
    a.semMensagens("table of pairs");
    trens::confirmaPassosDoPar(a.env);
    mostrada("frmResultGeo");
}

// The change gears of the program's first machine for a single-start hob and
// a spur wheel of 101 teeth, module 3: the search processed.
inline void trocaDeEngrenagens(Ambiente& a)
{
    tipoDeTrem(a, 3);
    if (QTest::currentTestFailed())
        return;
    trens::ativa("frmMaquina");
    test::clica(janela("frmMaquina")->button("cmdMaquinaOk"));
    trens::responde("frmZ0", "1");
    trens::responde("frmZ", "101");
    trens::respondeAngulo("frmAngHelice", "0");
    trens::responde("frmmodnorm", "3");
    a.semMensagens("change-gear inputs");
    Window* w = janela("frmResultJDR");
    QVERIFY(w);
    test::clica(w->button("cmdResultJDROk"));
    a.semMensagens("change-gear search");
    auto* divisao = w->findChild<QTableWidget*>("fxgResDivJDR");
    QVERIFY(divisao && divisao->rowCount() > 0);
}

// The rack and pinion: centre distance 60 (62 for the other values), length
// 100, 20 degrees, helical 15 degrees, chamfer 75, every step by its
// suggestion.
inline void cremalheira(Ambiente& a)
{
    a.modulo(27);
    trens::cremalheiraAteFolha(
        a.env, [&a](const char* onde, const char* tolerada) { a.semMensagens(onde, tolerada); },
        gOutrosValores ? "62" : "60");
}

// The whole report of the module in hand, as the print command prints it.
inline std::vector<std::string> relatorio()
{
    test::RecordingPrinter pr;
    const report::ResultadoImpressao r = report::sImprimeRelatorio(pr, report::PedidoImpressao{});
    std::vector<std::string> l = pr.log;
    if (!r.ok)
        l.push_back("failed: " + r.mensagem);
    return l;
}

using Passeio = void (*)(Ambiente&);

} // namespace zarv::test::modulos

// A walk as a column of a test table.
Q_DECLARE_METATYPE(zarv::test::modulos::Passeio)
