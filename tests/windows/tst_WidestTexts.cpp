// Every grid column and every value label holds its whole text at the widest
// values its module gives, at the shipped window size, under the program's
// font: each window of the table below is driven as a user drives it with
// the largest inputs its dialogs take (a ratio search over the widest tooth
// range, the largest number of results), and where a window fills from a
// result structure of the core, that structure is given the widest texts its
// formats allow (digits share one width in the fonts used, so one widest text
// stands for every other). test::textosLargos then measures every label,
// button, cell and heading with the control's own font.
//
// Every option of the menus of the single-quantity and measurement modules
// is walked the same way, generated from the modules' step scripts
// (caminhoDaOpcao); the other modules along their own walks with every
// typed value at the upper limit its dialog shows (alargado), or at the
// widest search (the variator's widest band, the change gears' largest
// number of results).
//
// Grid columns are also held against the widest row their search keeps,
// generated from the bounds of each column's values in the column's own
// format (colunasEstreitas). Every input dialog no walk answers is shown over
// the largest pair and driven to the limits it shows (dialogosNosLimites).
//
// A calculator a dialog opens beside it is opened from its button at the
// widest values, and its result label is measured with the widest answer the
// dialog it writes into takes: that dialog's limits in the calculator's own
// format (calculadora). The backlash charts are drawn at the widest factors
// and every bar must stand within its outline (graficosDoJogo).
//
// The windows checked are compared with the window registry: every
// registered window is either checked here or stands on the written list of
// the windows left out, with its reason; a name on either list that the
// registry no longer has fails.
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/fit/BacklashInfluences.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/loadcap/Materiais.h"
#include "core/loadcap/Reparticao.h"
#include "core/loadcap/SetupCCC.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/numeric/NumberText.h"
#include "core/trains/RatioSearch.h"
#include "core/trains/VariatorSearch.h"
#include "core/workflow/Routers.h"
#include "support/StepScripts.h"
#include "windows/InvolutometryWalk.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/StepWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/WindowCheck.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/drawing/DrawingWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/machining/ChangeGearSetups.h"
#include "windows/machining/TempoWalk.h"
#include "windows/pair/AngleDialog.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

// The widest texts of the ratio searches' table as its formats write them:
// the number of the last set at the largest maximum of results, wheels at the
// tooth dialog's upper limit (2000), the ratio at the ratio dialog's upper
// limit (99, nine decimals) and its error (below 1, nine decimals).
std::vector<std::string> linhaMaisLarga(bool doisEstagios)
{
    const std::string n = std::to_string(trains::kMaxResultadosMax);
    std::vector<std::string> l{n, "2000", "2000"};
    if (doisEstagios)
        l.insert(l.end(), {"2000", "2000"});
    l.insert(l.end(), {"99.999999999", "0.999999999"});
    return l;
}

// A ratio search of one or two stages from the module's button: the widest
// ratio and the widest tooth range the dialogs take, the largest number of
// results and the coarsest precision (the most sets), "&Processar"; then the widest row the
// table's formats give joins the sets found and a click on the heading of the
// first column lists the table again (sorted, as the user sorts it).
QStringList buscaDeRelacao(int estagios)
{
    QStringList achados;
    app::tbrToolbarButtonClick(27);  // "jdr"
    Window* m = test::janela("frmJDRFuncao");
    if (!m)
        return {"frmJDRFuncao did not open"};
    test::clica(m->option("optJogoRodas", estagios - 1));
    test::clica(m->button("cmdJDRFuncao"));
    test::Passo passos[] = {{"frmRelTransJDR", "99"}, {"frmZ", "20", "2000"}};
    for (const test::Passo& p : passos)
        if (test::responde(p).isEmpty())
            return {QString("%1 was not open to answer").arg(p.janela)};
    const char* nome = estagios == 1 ? "frmResJDR0" : "frmResJDR1";
    Window* w = test::janela(nome);
    if (!w || !w->isVisible())
        return {QString("%1 did not open").arg(nome)};
    achados << test::verificaJanela(test::janela("frmJDR0"));  // the data box at the widest ratio and teeth
    test::ativa(nome);
    for (const auto& [barra, tecla] : {std::pair{"brhNMaxResDiv", Qt::Key_End}, std::pair{"brhRigorDiv", Qt::Key_Home}}) {
        auto* b = w->findChild<QScrollBar*>(barra);
        test::clica(b, QPoint(b->width() / 2, b->height() / 2));
        test::tecla(tecla);
    }
    if (w->label("lblNResult", 0)->text() != QString::number(trains::kMaxResultadosMax))
        achados << QString("%1: the largest number of results not reached").arg(nome);
    if (estagios == 2) {
        // A condition on the sums keeps the two-stage search short.
        test::digitaEm(w->textBox("txtZ1Z2"), "2020");
    }
    test::clica(w->button("cmdResultJDROk"));
    if (!test::espera([&] { return w->button("cmdResultJDROk")->text() == "&Processar"; }))
        return {QString("%1: the search never ended").arg(nome)};
    auto* g = w->findChild<QTableWidget*>("fxgResDivJDR");
    achados << test::verificaJanela(w);
    if (g->rowCount() < 2)
        return achados << QString("%1: the search found %2 sets, too few to sort").arg(nome).arg(g->rowCount());
    gTabelas.gTabelaJDR.push_back(linhaMaisLarga(estagios == 2));
    test::clica(g->horizontalHeader()->viewport(),
                QPoint(g->columnViewportPosition(0) + g->columnWidth(0) / 2, g->horizontalHeader()->height() / 2));
    if (g->rowCount() != static_cast<int>(gTabelas.gTabelaJDR.size()))
        achados << QString("%1: the widest row is not listed").arg(nome);
    achados << test::verificaJanela(w);
    return achados;
}

// The change gears of a wheel of 100 teeth, every set of three-digit wheels,
// at the largest number of results.
QStringList engrenagensDeTroca()
{
    test::cemDentes();
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 3;
    Window* w = WindowRegistry::instance().show("frmResultJDR");
    if (!w)
        return {"frmResultJDR did not open"};
    test::ativa("frmResultJDR");
    auto* maximo = w->findChild<QScrollBar*>("brhNMaxResDiv");
    test::clica(maximo, QPoint(maximo->width() / 2, maximo->height() / 2));
    test::tecla(Qt::Key_End);
    test::clica(w->button("cmdResultJDROk"));
    if (!test::espera([&] { return w->button("cmdResultJDROk")->text() == "&Processar"; }))
        return {"frmResultJDR: the search never ended"};
    return test::verificaJanela(w);
}


// A step of a walk to the widest values: the step as test::passos::anda
// takes it, where a value "^" types the upper limit the field shows when it
// has the focus and "_" the lower one (as the dialog shows them; a shown
// limit rounded past the dialog's own and refused is typed again one unit
// of its last decimal inside).

test::RealProjectWindows* gAmbiente = nullptr;
// What the walk found in the input dialogs it answered, each looked at with
// the limits of every field it shows (the frames rewritten for the field in
// hand) and the values typed; the names of the dialogs looked at.
QStringList gAchadosDialogos;
std::set<QString> gDialogosVistos;

void olhaDialogo(ui::InputDialog* d)
{
    gDialogosVistos.insert(d->windowName());
    for (const QString& a : test::verificaJanela(d))
        if (!gAchadosDialogos.contains(a))
            gAchadosDialogos << a;
}

bool limite(const char* v) { return v && (std::string(v) == "^" || std::string(v) == "_"); }

QString dentroDoLimite(const QString& mostrado, bool superior)
{
    const int ponto = mostrado.indexOf('.');
    const int casas = ponto < 0 ? 0 : static_cast<int>(mostrado.size()) - ponto - 1;
    const double passo = std::pow(10.0, -casas);
    return QString::number(ui::InputDialog::num(mostrado) + (superior ? -passo : passo), 'f', casas);
}

void noLimite(const test::passos::Passo& p)
{
    ui::InputDialog* d = test::dialogo(p.janela);
    QVERIFY2(d && d->isVisible(), qPrintable(QString("%1 is not shown; shown: %2").arg(p.janela, test::janelasMostradas())));
    test::ativa(p.janela);
    for (const char* b : p.antes)
        test::clica(d->button(b));
    for (int tentativa = 0; tentativa < 2 && !QTest::currentTestFailed(); ++tentativa) {
        for (int i = 0; i < static_cast<int>(p.valores.size()) && !QTest::currentTestFailed(); ++i) {
            const char* v = p.valores[static_cast<size_t>(i)];
            if (!d->field(i) || !d->field(i)->isVisibleTo(d) || std::string(v).empty())
                continue;
            test::focaCampo(d->field(i), p.janela);
            QString texto = QString::fromUtf8(v);
            if (limite(v)) {
                const bool superior = texto == "^";
                texto = d->limitText(superior ? 1 : 0);
                QVERIFY2(!texto.isEmpty(), qPrintable(QString("%1 shows no limits").arg(p.janela)));
                if (tentativa > 0)
                    texto = dentroDoLimite(texto, superior);
            }
            test::digitaEm(d->field(i), texto);
            olhaDialogo(d);
        }
        if (QTest::currentTestFailed())
            return;
        const size_t mensagens = gAmbiente->messages->shown.size();
        test::clica(d->okButton());
        if (gAmbiente->messages->shown.size() == mensagens)
            return;  // taken
        if (test::dialogo(p.janela) != d || !d->isVisible())
            return;  // a message of the step after it
    }
    QFAIL(qPrintable(QString("%1 refuses its own limits: %2").arg(p.janela, QString::fromStdString(gAmbiente->lastMessage()))));
}

void umPasso(const test::passos::Passo& p);

// The steps in order; a step the widest values repeat (another cut of a
// larger number of cuts) is answered as the step before it, while that
// window stands in place of the next one (a few times at most).
void andaNosLimites(const std::vector<test::passos::Passo>& passos)
{
    const test::passos::Passo* anterior = nullptr;
    for (const test::passos::Passo& p : passos) {
        for (int k = 0; k < 30 && anterior && !QTest::currentTestFailed() && std::string(anterior->janela) != p.janela
                            && !test::visivel(p.janela) && test::visivel(anterior->janela);
             ++k)
            umPasso(*anterior);
        if (QTest::currentTestFailed())
            return;
        umPasso(p);
        anterior = &p;
    }
}

void umPasso(const test::passos::Passo& p)
{
    {
        if (std::any_of(p.valores.begin(), p.valores.end(), limite) && !dynamic_cast<ui::AngleDialog*>(test::janela(p.janela)))
            noLimite(p);
        else {
            if (auto* d = dynamic_cast<ui::InputDialog*>(test::janela(p.janela)); d && d->isVisible()) {
                test::ativa(p.janela);
                olhaDialogo(d);
            } else if (Window* w = test::janela(p.janela); w && w->isVisible()) {
                // A window of the walk that shows what the steps before gave
                // (the thermal dialog, the fit screen), as they left it.
                test::ativa(p.janela);
                for (const QString& a : test::verificaJanela(w))
                    if (!gAchadosDialogos.contains(a))
                        gAchadosDialogos << a;
            }
            test::passos::anda({p}, [](const char*) {});
        }
    }
}

// A module walked on from the step shown to its result window
// with the widest values; the result window and the data box are looked at.
QStringList doPassoAoResultado(const std::vector<test::passos::Passo>& passos, const char* caixa,
                               const char* resultado = "frmResultGeral")
{
    gAchadosDialogos.clear();
    andaNosLimites(passos);
    if (QTest::currentTestFailed())
        return {QString("the walk to %1 stopped").arg(resultado)};
    Window* r = test::janela(resultado);
    if (!r || !r->isVisible())
        return {QString("%1 did not open; shown: %2 (%3)").arg(resultado, test::janelasMostradas(), QString::fromStdString(gAmbiente->lastMessage()))};
    test::ativa(resultado);
    if (!test::janela(caixa))
        return {QString("%1 is not loaded").arg(caixa)};
    return test::verificaJanela(r) + test::verificaJanela(test::janela(caixa)) + gAchadosDialogos;
}

QStringList ateOResultado(int botao, const std::vector<test::passos::Passo>& passos, const char* caixa,
                          const char* resultado = "frmResultGeral")
{
    app::tbrToolbarButtonClick(botao);
    return doPassoAoResultado(passos, caixa, resultado);
}

const test::passos::Passo kZMax{"frmZ", {"^", "^"}};
const test::passos::Passo kMnMax{"frmmodnorm", {"^"}};
const test::passos::Passo kBetaMax{"frmAngHelice", {"45"}};
const test::passos::Passo kAlfaMax{"frmAngPressao", {"25"}};

const test::passos::Passo kXMax{"frmX", {"^", "^"}};

// The single-quantity modules of the largest pair the dialogs take (the
// upper limits of the teeth and of the module, the steepest helix and
// pressure angle, the largest shifts), each through its data box to the
// common result window.
QStringList diametros()
{
    return ateOResultado(14, {{"frmDFuncao", {}, {{"optDOpcoes", 0}}, "cmdDFuncao"}, kZMax, kMnMax, kBetaMax}, "frmD");
}
QStringList distCen()
{
    return ateOResultado(13, {{"frmAFuncao", {}, {{"optAFuncao", 0}}, "cmdAFuncao"}, kZMax, kAlfaMax, kMnMax, kBetaMax, kXMax},
                         "frmA");
}
QStringList angulos()
{
    return ateOResultado(15, {{"frmAngFuncao", {}, {{"optAngOpcoes", 1}}, "cmdAngFuncao"}, {"frmFuncaoAng", {}, {}, "cmdAngFuncao"},
                              kZMax, kMnMax, kBetaMax, kAlfaMax, kXMax},
                         "frmAng");
}
QStringList deslPerfil()
{
    return ateOResultado(16, {{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 4}}, "cmdDeslocFuncao"},
                              {"frmFuncaoAng", {}, {}, "cmdAngFuncao"}, kZMax, kMnMax, kBetaMax, kAlfaMax,
                              {"frmDistC", {"^"}}},
                         "frmDesloc");
}
QStringList recobrim()
{
    return ateOResultado(17, {kZMax, kMnMax, kBetaMax, kAlfaMax, kXMax, {"frmDiamUtilCab", {"^", "^"}},
                              {"frmLargCont", {"^"}}},
                         "frmRecobrim");
}

QStringList dce()
{
    return ateOResultado(12, {{"frmDCfuncao", {}, {{"optDCOpcao", 0}, {"optDCFuncaoR", 0}, {"optDCFuncaoS", 0}}, "cmdDCOK"},
                              kZMax, kAlfaMax, kMnMax, {"frmAngHelice", {"0"}}, kBetaMax, {"frmEspessura", {"^"}},
                              {"frmEspessura", {"^"}}, {"frmDiametro", {"^"}}},
                         "frmDCE");
}

// The measurement modules of the largest wheel (and of the internal wheel
// of the most teeth, negative) the dialogs take.
QStringList espessura()
{
    return ateOResultado(21, {{"frmEspFuncao", {}, {{"optEspesOpcoes", 1}}, "cmdEspesFuncao"}, {"frmZ", {"^"}}, kMnMax,
                              kBetaMax, kAlfaMax, {"frmX", {"^"}}, {"frmKdentes", {"^"}}, {"frmWk", {"^"}}},
                         "frmEspes");
}
QStringList dimensaoW()
{
    return ateOResultado(22, {{"frmWFuncao", {}, {{"optWOpcoes", 1}}, "cmdWFuncao"}, {"frmZ", {"^"}}, kMnMax,
                              {"frmAngHelice", {"0"}}, kAlfaMax, {"frmX", {"^"}}, {"frmEspesMaxMin", {"^", "^"}},
                              {"frmKdentes", {"^"}}},
                         "frmW");
}
QStringList dimensaoM()
{
    return ateOResultado(23, {{"frmMFuncao", {}, {{"optMOpcoes", 0}}, "cmdMFuncao"}, {"frmZ", {"^"}}, kMnMax, kBetaMax,
                              kAlfaMax, {"frmX", {"^"}}, {"frmAfastamento", {"^"}}, {"frmTolerEsps", {"^"}},
                              {"frmEsferas", {"^"}}},
                         "frmM");
}
QStringList dimensaoMInterna()
{
    return ateOResultado(23, {{"frmMFuncao", {}, {{"optMOpcoes", 0}, {"optMTipo", 1}}, "cmdMFuncao"}, {"frmZ", {"_"}},
                              kMnMax, {"frmAngHelice", {"0"}}, kAlfaMax, {"frmX", {"^"}}, {"frmAfastamento", {"^"}},
                              {"frmTolerEsps", {"^"}}, {"frmEsferas", {"^"}}},
                         "frmM");
}

// The coarsest quality the dialog offers (12, its last button): the widest tolerances.
const test::passos::Passo kQualMax{"frmQualidade", {}, {}, "cmdQualidade", 9};

// The backlash of the largest pair the dialogs take: the centre-distance
// limits, width, bearing distance and every influence at their upper limits,
// each wheel's thickness limits at their lower ones (the largest backlash).
QStringList jogo()
{
    return ateOResultado(20, {kZMax, kMnMax, kBetaMax, kAlfaMax, kXMax, {"frmDistCentMaxMin", {"^", "^"}},
                              {"frmLargCont", {"^"}}, {"frmDistManc", {"^"}}, kQualMax, {"frmErroCruz", {"^"}},
                              {"frmExcentr", {"^"}}, {"frmElastic", {"^"}}, {"frmTemperatura", {"^"}},
                              {"frmDifTemperat", {}, {}, "cmdJogoOk"}, {"frmEspesMaxMin", {"_", "_"}},
                              {"frmEspesMaxMin", {"_", "_"}}},
                         "frmJogo");
}

// The fit of the largest pair the dialogs take, every input at its upper
// limit, through the thermal dialog and the fit screen to its result window.
QStringList ajuste()
{
    return ateOResultado(19, {kZMax, kMnMax, kBetaMax, kAlfaMax, kXMax, {"frmDistC", {"^"}}, {"frmLargCont", {"^"}},
                              {"frmDistManc", {"^"}}, kQualMax, {"frmErroCruz", {"^"}}, {"frmExcentr", {"^"}},
                              {"frmElastic", {"^"}}, {"frmTemperatura", {"^"}},
                              {"frmDifTemperat", {}, {}, "cmdJogoOk"}, {"frmTelaAjuste", {}, {}, "cmdTelaAjOk"}},
                         "frmAjuste", "frmResultAjuste");
}

// The tolerances at the edge of their tables (a module of 70 mm and
// diameters of 10000 mm at most: 142 teeth of the largest module, spur) at
// the coarsest quality.
QStringList tolerancias()
{
    QStringList achados = ateOResultado(29, {{"frmTOLFuncao", {}, {}, "cmdTOLFuncao"}, {"frmZ", {"142", "142"}}, kAlfaMax,
                              {"frmmodnorm", {"70"}}, {"frmAngHelice", {"0"}},
                              {"frmDiamContr", {"^", "^"}}, {"frmLargura", {"^"}}, kQualMax},
                         "frmTOL", "frmResTol");
    Window* r = test::janela("frmResTol");
    if (!r || !r->isVisible())
        return achados;
    // Every deviation of the optional rows shown; then the family of
    // tolerances and the patterns of the involute's limits from the buttons.
    for (int i = 0; i < 4; ++i)
        if (r->check("Check1", i)->isVisible() && !r->check("Check1", i)->isChecked())
            test::clica(r->check("Check1", i));
    achados << test::verificaJanela(r);
    for (const auto& [botao, janela] : {std::pair{"cmdFamiliaTol", "frmFamilia"}, std::pair{"cmdPadroes", "frmAlivios"}}) {
        test::ativa("frmResTol");
        test::clica(r->button(botao));
        Window* j = test::janela(janela);
        if (!j || !j->isVisible())
            achados << QString("%1 did not open from %2").arg(janela, botao);
        else
            achados << test::verificaJanela(j);
    }
    // The patterns of the arrangement offered.
    if (Window* a = test::janela("frmAlivios"); a && a->isVisible()) {
        test::ativa("frmAlivios");
        test::clica(a->button("cmdAliviosOk"));
        Window* padrao = test::janela("frmPadraoEv");
        if (!padrao || !padrao->isVisible())
            return achados << "frmPadraoEv did not open from frmAlivios";
        test::ativa("frmPadraoEv");
        achados << test::verificaJanela(padrao);
    }
    return achados;
}

// The relief's box of the involute patterns: the tolerances' row, the
// patterns again with the arrangement of tip and root relief, the pattern
// of tip relief (4) and "Alterar Ca"; the largest relief its check takes
// (five times the pattern's own) typed into its field, the box looked at.
QStringList alivioCa()
{
    tolerancias();  // its findings belong to its own row
    if (QTest::currentTestFailed())
        return {"the walk to the tolerances stopped"};
    Window* tol = test::janela("frmResTol");
    if (!tol || !tol->isVisible())
        return {"frmResTol is not shown"};
    test::ativa("frmResTol");
    test::clica(tol->button("cmdPadroes"));
    Window* alivios = test::janela("frmAlivios");
    if (!alivios || !alivios->isVisible())
        return {"frmAlivios did not open from cmdPadroes"};
    test::ativa("frmAlivios");
    test::clica(alivios->option("optAlivio", 2));
    test::clica(alivios->button("cmdAliviosOk"));
    Window* padrao = test::janela("frmPadraoEv");
    if (!padrao || !padrao->isVisible())
        return {"frmPadraoEv did not open from frmAlivios"};
    test::ativa("frmPadraoEv");
    test::clica(padrao->option("optPadrao", 4));
    if (!padrao->button("cmdCa")->isEnabled())
        return {"frmPadraoEv: \"Alterar Ca\" is not enabled for pattern 4"};
    test::clica(padrao->button("cmdCa"));
    Window* ca = test::janela("frmCa");
    if (!ca || !ca->isVisible())
        return {"frmCa did not open from cmdCa"};
    test::ativa("frmCa");
    QStringList achados = test::verificaJanela(ca);
    if (!(gDadosTol.gCaPadrao > 0))
        return achados << "frmCa: the pattern has no relief of its own to bound the typed one";
    test::focaCampo(ca->textBox("txtCa"), "frmCa");
    test::digitaEm(ca->textBox("txtCa"), QString::number(5 * gDadosTol.gCaPadrao, 'f', 3));
    return achados << test::verificaJanela(ca);
}

// The angle dialogs: they show no limits to type.
const QStringList kDialogosDeAngulo{"frmAngHelice", "frmAngChanfro", "frmAngPressao", "frmAngFlancoCar", "frmAngProtub"};

// The machining time along each of its module's paths (test::tempo::caminhos),
// widened: every value (a suggestion too) typed at the upper limit its
// field shows; the angles (an angle dialog shows no limits to type) as the
// path takes them.
QStringList tempo(size_t caminho)
{
    const test::tempo::Caminho& c = test::tempo::caminhos()[caminho];
    std::vector<test::passos::Passo> passos{{"frmTempoFuncao", {}, {{"optTFuncao", c.operacao}}, "cmdTFuncao"}};
    if (c.grupo)
        passos.front().opcoes.push_back({c.grupo, c.opcao});
    for (const test::tempo::Passo& p : c.passos) {
        test::passos::Passo largo{p.janela, p.valores};
        if (!kDialogosDeAngulo.contains(QString::fromUtf8(p.janela)))
            for (const char*& v : largo.valores)
                v = "^";
        passos.push_back(largo);
    }
    return ateOResultado(35, passos, "frmTempo");
}

// The result selector's options and the windows they show.
const std::pair<const char*, const char*> kResultados[] = {
    {"optResGeo", "frmResultGeo"}, {"optResDes", "frmResultDes"}, {"optResTol", "frmResultTol"},
    {"optResCS", "frmResultCS"},   {"optResFI", "frmResultFI"},   {"optResCap", "frmResultCap"},
    {"optResDin", "frmResultDin"}};

// Each result window the selector offers (its enabled options), shown by a
// click on its option and looked at; `vistos` gets their names.
QStringList resultadosDoSeletor(QStringList& vistos)
{
    QStringList achados;
    Window* s = test::janela("frmSelecaoRes");
    if (!s || !s->isVisible())
        return {"frmSelecaoRes is not shown; shown: " + test::janelasMostradas()};
    achados << test::verificaJanela(s);
    for (const auto& [opcao, janela] : kResultados) {
        QRadioButton* o = s->findChild<QRadioButton*>(opcao);
        if (!o || !o->isVisible() || !o->isEnabled())
            continue;
        test::ativa("frmSelecaoRes");
        const size_t mensagens = gAmbiente->messages->shown.size();
        test::clica(o);
        Window* r = test::janela(janela);
        if (!r || !r->isVisible()) {
            // Refused with its reason (a pair beyond the tolerance tables).
            if (gAmbiente->messages->shown.size() == mensagens)
                achados << QString("%1 did not show %2, and said nothing").arg(opcao, janela);
            continue;
        }
        test::ativa(janela);
        vistos << janela;
        achados << test::verificaJanela(r);
    }
    return achados;
}

// The complete geometry of the largest pair the dialogs take, every step of
// the tooth form at its upper limits, the coarsest quality; the data box and
// each result the selector offers.
// At the edge of the tolerance tables (142 teeth of a module of 70 mm,
// spur: diameters up to 10000 mm) the selector offers the deviations and the
// tolerances as well.
QStringList geometriaCompleta(bool bordaDasTabelas)
{
    const test::passos::Passo z = bordaDasTabelas ? test::passos::Passo{"frmZ", {"142", "142"}} : kZMax;
    const test::passos::Passo mn = bordaDasTabelas ? test::passos::Passo{"frmmodnorm", {"70"}} : kMnMax;
    const test::passos::Passo beta = bordaDasTabelas ? test::passos::Passo{"frmAngHelice", {"0"}} : kBetaMax;
    QStringList achados = ateOResultado(11, {{"frmCGCFuncao", {}, {{"optCGCFuncao", 0}}, "cmdCGCFuncao"}, z,
                                             kAlfaMax, mn, beta, kXMax, {"frmFatorKa", {"^", "^"}},
                                             {"frmDiamUtilCab", {"^", "^"}}, {"frmRaiosCristas", {"^", "^"}},
                                             {"frmDiamPes", {"^", "^"}}, {"frmEspessuras", {"^", "^"}},
                                             {"frmLargCont", {"^"}}, kQualMax},
                                        "frmCGC", "frmResultGeo");
    QStringList vistos;
    achados << resultadosDoSeletor(vistos);
    if (!bordaDasTabelas)
        return achados;
    if (!vistos.contains("frmResultTol"))
        return achados << "the selector did not offer the tolerances at the edge of their tables";
    // The tolerances with the last (coarsest) entry of each list chosen by a
    // click, then the backlash factors from their button.
    Window* t = test::janela("frmResultTol");
    test::ativa("frmResultTol");
    for (const char* nome : {"lstClasse1", "lstClasse2", "lstAa"}) {
        QListWidget* l = t->list(nome);
        if (!l || !l->isVisible() || l->count() == 0)
            continue;
        l->scrollToItem(l->item(l->count() - 1));
        test::clica(l->viewport(), l->visualItemRect(l->item(l->count() - 1)).center());
        if (l->currentRow() != l->count() - 1)
            achados << QString("frmResultTol: the click did not choose the last entry of %1").arg(nome);
    }
    achados << test::verificaJanela(t);
    test::clica(t->button("cmdJogo"));
    Window* j = test::janela("frmJogoFlancos");
    if (!j || !j->isVisible())
        return achados << "frmJogoFlancos did not open from cmdJogo";
    test::ativa("frmJogoFlancos");
    return achados << test::verificaJanela(j);
}

// The backlash charts at the widest factors the factors' window takes: the
// complete geometry at the edge of the tolerance tables, then each influence
// of frmJogoFlancos at the upper limit the core gives it (the bearing
// distance, the highest temperature, the elasticity, the eccentricity and
// the crossing error of the class), "Gráficos". Every bar must stand within
// its outline (from 50 mm above to 10 mm below the zero line), clear of the
// captions under it; the window is looked at as the other sheets.
QStringList graficosDoJogo()
{
    geometriaCompleta(true);  // its findings belong to its own row
    if (QTest::currentTestFailed())
        return {"the walk to frmJogoFlancos stopped"};
    QStringList achados;
    Window* j = test::janela("frmJogoFlancos");
    if (!j || !j->isVisible())
        return achados << "frmJogoFlancos is not shown";
    test::ativa("frmJogoFlancos");
    const std::pair<const char*, double> influencias[] = {
        {"txtDistMancais", ajuste::fLimitesDistMancais(gGeo.gLarguraDentado).superior},
        {"txtTemperatura", 150},
        {"txtElasticidade", gResCap.gFlexaoEixoPos},
        {"txtExcentricidade", ajuste::fAtivaExcentricidade().superior},
        {"txtCruzamento", ajuste::fLimitesCruzamento().superior}};
    for (const auto& [campo, valor] : influencias) {
        const size_t mensagens = gAmbiente->messages->shown.size();
        test::focaCampo(j->textBox(campo), campo);
        test::digitaEm(j->textBox(campo), QString::number(valor, 'f', 3));
        test::tecla(Qt::Key_Tab);
        if (QTest::currentTestFailed() || gAmbiente->messages->shown.size() > mensagens)
            return achados << QString("frmJogoFlancos refused %1 = %2: %3")
                                  .arg(campo).arg(valor).arg(QString::fromStdString(gAmbiente->lastMessage()));
    }
    test::clica(j->button("cmdGraficos"));
    Window* g = test::janela("frmGraficoJn");
    if (!g || !g->isVisible())
        return achados << "frmGraficoJn did not open from cmdGraficos";
    test::ativa("frmGraficoJn");
    achados << test::verificaJanela(g);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 7; ++k) {
            QWidget* barra = g->control(c == 0 ? "shpJnMin" : "shpJnMax", k);
            QWidget* contorno = g->control("shpContorno", 7 * c + k);
            if (barra && contorno && barra->isVisible() && !contorno->geometry().contains(barra->geometry()))
                achados << QString("frmGraficoJn: %1(%2) (%3 mm of %4) leaves its outline")
                               .arg(c == 0 ? "shpJnMin" : "shpJnMax").arg(k)
                               .arg(c == 0 ? gDadosAjuste.gJogoMin[static_cast<size_t>(k)]
                                           : gDadosAjuste.gJogoMax[static_cast<size_t>(k)])
                               .arg(ajuste::fEscalaBarras());
        }
    return achados;
}

// An ordinary one-stage search as the user runs it: ratio 2 over wheels of
// 20 to 220 teeth at the window's default settings, which gives the 91 sets
// z1 = 2 z2 (z2 from 20 to 110), each with an error of 0.000000000; and the
// same table as a saved file of it shows when it is opened again (the
// search runs again by itself).
QStringList buscaComum(bool reaberta)
{
    app::tbrToolbarButtonClick(test::kBotaoJDR);
    Window* m = test::janela("frmJDRFuncao");
    if (!m)
        return {"frmJDRFuncao did not open"};
    test::clica(m->option("optJogoRodas", 0));
    test::clica(m->button("cmdJDRFuncao"));
    test::Passo passos[] = {{"frmRelTransJDR", "2"}, {"frmZ", "20", "220"}};
    for (const test::Passo& p : passos)
        if (test::responde(p).isEmpty())
            return {QString("%1 was not open to answer").arg(p.janela)};
    Window* w = test::janela("frmResJDR0");
    if (!w || !w->isVisible())
        return {"frmResJDR0 did not open"};
    test::clica(w->button("cmdResultJDROk"));
    if (!test::espera([&] { return w->button("cmdResultJDROk")->text() == "&Processar"; }))
        return {"frmResJDR0: the search never ended"};
    if (reaberta) {
        if (!gAmbiente->salvaEAbre("trem-91.jdr", "jdr"))
            return {"frmResJDR0: the search was not saved and opened again"};
        w = test::janela("frmResJDR0");
        if (!w || !test::espera([&] { return w->findChild<QTableWidget*>("fxgResDivJDR")->rowCount() > 0; }))
            return {"frmResJDR0: the opened file's search lists no set"};
        test::ativa("frmResJDR0");
    }
    QStringList achados;
    if (const int n = w->findChild<QTableWidget*>("fxgResDivJDR")->rowCount(); n != 91)
        achados << QString("frmResJDR0: %1 sets listed, not 91").arg(n);
    return achados << test::verificaJanela(w);
}

// A gear train of the kind chosen in the module's menu, walked to its table
// with the largest values its dialogs take; the table, the data box and the
// dialogs are looked at.
QStringList trem(int tipo, const std::vector<test::passos::Passo>& passos, const char* tabela, const char* caixa)
{
    app::tbrToolbarButtonClick(27);  // "jdr"
    Window* m = test::janela("frmJDRFuncao");
    if (!m)
        return {"frmJDRFuncao did not open"};
    test::clica(m->option("optJogoRodas", tipo));
    test::clica(m->button("cmdJDRFuncao"));
    gAchadosDialogos.clear();
    andaNosLimites(passos);
    if (QTest::currentTestFailed())
        return {QString("the walk to %1 stopped").arg(tabela)};
    Window* t = test::janela(tabela);
    if (!t || !t->isVisible())
        return {QString("%1 did not open; shown: %2").arg(tabela, test::janelasMostradas())};
    test::ativa(tabela);
    if (!test::janela(caixa))
        return {QString("%1 is not loaded").arg(caixa)};
    return test::verificaJanela(t) + test::verificaJanela(test::janela(caixa)) + gAchadosDialogos;
}

// The bounds of the values a column of a table can show and the format it
// writes them with, as the table's search keeps them.
struct Faixa {
    double menor, maior;
    const char* mascara;
};

// The widest text of each column, generated from its bounds: the wider of
// the two ends as the format writes them (digits share one width in the
// fonts used, so the end with more digits and its sign is the widest of the
// range), put into a row of its own at the grid's end (the first column
// keeps the picture of the row above it) and measured as the grid shows it
// (test::celulasCortadas); the row is taken out again. `faixas` from the
// grid's second column on.
QStringList colunasEstreitas(Window* w, const char* nome, const std::vector<Faixa>& faixas)
{
    QStringList achados;
    auto* g = w ? w->findChild<QTableWidget*>(nome) : nullptr;
    if (!g)
        return {QString("%1 has no grid %2").arg(w ? w->windowName() : "the window", nome)};
    const QFontMetrics fm(g->font());
    const int linha = g->rowCount();
    g->insertRow(linha);
    if (linha > 0 && g->item(0, 0) && !g->item(0, 0)->icon().isNull())
        g->setItem(linha, 0, g->item(0, 0)->clone());
    for (size_t i = 0; i < faixas.size(); ++i) {
        const QString a = QString::fromStdString(num::formatMask(faixas[i].menor, faixas[i].mascara));
        const QString b = QString::fromStdString(num::formatMask(faixas[i].maior, faixas[i].mascara));
        g->setItem(linha, static_cast<int>(i) + 1,
                   new QTableWidgetItem(fm.horizontalAdvance(a) >= fm.horizontalAdvance(b) ? a : b));
    }
    for (const QString& c : test::celulasCortadas(g))
        achados << QString("%1: %2").arg(w->windowName(), c);
    g->removeRow(linha);
    return achados;
}

// The pairs' table keeps wheels of 6 to 360 teeth, a sum of shifts within
// -2 .. 4 and each shift within -1 .. 2; the ratio of such wheels is at most
// 360 / 6 and its error (the rounding of a wheel's teeth) below one.
const std::vector<Faixa> kFaixasPares{{6, 360, "000"},       {6, 360, "000"},         {-2, 4, "0.000"},
                                      {-1, 2, "0.000"},      {-1, 2, "0.000"},        {1.0 / 60, 60, "0.000000"},
                                      {0, 0.999999, "0.000000"}};
// The epicyclic table keeps sun and planet of 6 to 360 teeth; the ring
// (negative) has the sun's teeth and twice the planet's, a few more for the
// shifts; the sums within -2 .. 4, the shifts within -1 .. 2; the ratio
// within the dialog's 3 .. 12 (and the rounding of the ring's teeth), its
// error below one.
const std::vector<Faixa> kFaixasEpicicloidal{
    {6, 360, "000"},   {6, 360, "000"},   {-(360 + 2 * 360 + 10), -18, "000"}, {-2, 4, "0.000"},
    {-2, 4, "0.000"},  {-1, 2, "0.000"},  {-1, 2, "0.000"},                     {-1, 2, "0.000"},
    {3, 12.1, "0.000000"}, {0, 0.999999, "0.000000"}};

// A modal window a button of `dono` opens: checked as shown, closed by its OK.
QStringList modalVerificada(Window* dono, const char* botao, const char* janela, const char* ok)
{
    QStringList achados;
    test::respondeModal(
        janela, [dono, botao] { test::clica(dono->button(botao)); },
        [&achados, ok](Window* d) {
            achados << test::verificaJanela(d);
            test::clica(d->button(ok));
        });
    return achados;
}

// The epicyclic train at the largest distance and ratio its dialogs take, a
// module in the middle of its limits (the upper limit leaves no sun of six
// teeth), the steepest angles, up to its table; null, and a finding, where
// the table lists no row.
Window* tabelaEpicicloidal(QStringList& achados)
{
    achados << trem(4, {{"frmEpicicloidal", {"^"}}, {"frmRelTransJDR", {"^"}}, {"frmmodnorm", {"<"}}, kAlfaMax,
                        {"frmAngHelice", {"30"}}},
                    "frmResJDR4", "frmJDR4");
    Window* t = test::janela("frmResJDR4");
    auto* g = t ? t->findChild<QTableWidget*>("fxgResJDR4") : nullptr;
    if (g && g->rowCount() > 0)
        return t;
    achados << "frmResJDR4 lists no row: " + QString::fromStdString(gAmbiente->lastMessage());
    return nullptr;
}

// That train's table, its columns at the widest values its search keeps,
// the data box and the dialogs are looked at.
QStringList epicicloidal()
{
    QStringList achados;
    Window* t = tabelaEpicicloidal(achados);
    if (!t)
        return achados;
    auto* g = t->findChild<QTableWidget*>("fxgResJDR4");
    achados << colunasEstreitas(t, "fxgResJDR4", kFaixasEpicicloidal);
    // The scheme of the last row (modal, from "Esquema").
    test::ativa("frmResJDR4");
    g->scrollToItem(g->item(g->rowCount() - 1, 1));
    test::clica(g->viewport(), g->visualItemRect(g->item(g->rowCount() - 1, 1)).center());
    achados << modalVerificada(t, "cmdEsquema", "frmEsquema", "cmdEsquemaOk");
    return achados;
}

// The same train on to the sheet of its system: the row the table prefers,
// every step of the pair at the upper limits its dialogs show, the coarsest
// quality; the sheet and the data box.
QStringList epicicloidalAteFolha()
{
    QStringList achados;
    Window* t = tabelaEpicicloidal(achados);
    if (!t)
        return achados;
    test::ativa("frmResJDR4");
    test::clica(t->button("cmdAssistente"));
    test::clica(t->button("cmdResultPZOk"));
    gAchadosDialogos.clear();
    andaNosLimites({{"frmFatorKa", {"^", "^"}}, {"frmDiamUtilCab", {"^", "^"}}, {"frmRaiosCristas", {"^", "^"}},
                    {"frmDiamPes", {"^", "^"}}, {"frmEspessuras", {"^", "^"}}, {"frmLargCont", {"^"}}, kQualMax});
    if (QTest::currentTestFailed())
        return achados << "the walk to frmResGeoPlan stopped";
    Window* folha = test::janela("frmResGeoPlan");
    if (!folha || !folha->isVisible())
        return achados << "frmResGeoPlan did not open; shown: " + test::janelasMostradas() + " ("
                              + QString::fromStdString(gAmbiente->lastMessage()) + ")";
    test::ativa("frmResGeoPlan");
    return achados << test::verificaJanela(folha) << test::verificaJanela(test::janela("frmJDR4")) << gAchadosDialogos;
}

// One stage by ratio and centre distance: the largest ratio, module and distance.
QStringList relacaoEDistancia()
{
    QStringList achados = trem(2, {{"frmccc2", {"^"}, {}, nullptr, -1, nullptr, {nullptr, -1}, -1, {}, {"cmdccc2rodamenor"}}, kMnMax,
                    {"frmDistC", {"^"}}, kAlfaMax, kBetaMax},
                "frmResJDR2", "frmJDR2");
    return achados + colunasEstreitas(test::janela("frmResJDR2"), "fxgResJDR2", kFaixasPares);
}
// The same table at a common ratio (2) and inputs well inside the dialogs'
// limits: its columns hold the widest values of the search whatever rows the
// inputs give.
QStringList relacaoEDistanciaAoMeio()
{
    QStringList achados = trem(2, {{"frmccc2", {"2"}, {}, nullptr, -1, nullptr, {nullptr, -1}, -1, {}, {"cmdccc2rodamenor"}},
                                   {"frmmodnorm", {"<"}}, {"frmDistC", {"="}}, {"frmAngPressao", {"20"}},
                                   {"frmAngHelice", {"0"}}},
                               "frmResJDR2", "frmJDR2");
    return achados + colunasEstreitas(test::janela("frmResJDR2"), "fxgResJDR2", kFaixasPares);
}
// The rack and pinion: the largest centre distance and contact width.
QStringList cremalheira(const char* helice = "45")
{
    return trem(6, {{"frmDistC", {"^"}}, {"frmLargCont", {"^"}}, kAlfaMax, {"frmAngHelice", {helice}}, {"frmAngChanfro", {"75"}}},
                "frmResJDR2", "frmJDR6");
}

// The rack and pinion on to the geometry sheet: the widest table of
// cremalheira(), the row its assistant chooses, every step of the pair at the
// upper limits its dialogs show, the coarsest quality and the rack's tip
// height at its upper limit; the sheet, the data box and the magnitudes in
// the imaginary plane (modal, from the sheet's button). The steepest helix
// the sheet is walked with is 15 degrees: at 45 the table's pinion (85
// teeth, reference radius above the largest distance ac) leaves the rack's
// tip line so far below the bar axis that no diameter the rack diameter box
// offers has a chord there (no face width: the geometry refuses it); the
// steeper helices tried between 16 and 44 degrees are refused too, most of
// them because the tool tip radius the rack's box offers at its upper limit
// (tens of modules) leaves the rack's profile point without a solution.
QStringList cremalheiraAteFolha(const char* helice)
{
    QStringList achados = cremalheira(helice);
    Window* t = test::janela("frmResJDR2");
    if (!t || !t->isVisible())
        return achados << "frmResJDR2 did not open: " + QString::fromStdString(gAmbiente->lastMessage());
    test::ativa("frmResJDR2");
    test::clica(t->button("cmdLegenda"));
    test::clica(t->button("cmdResultJDROk"));
    gAchadosDialogos.clear();
    andaNosLimites({kXMax, {"frmFatorKa", {"^", "^"}}, {"frmDiamUtilCab", {"^", "^"}}, {"frmRaiosCristas", {"^", "^"}},
                    {"frmDiamPes", {"^", "^"}}, {"frmEspessuras", {"^", "^"}}, kQualMax, {"frmAltCabCar", {"^"}}});
    if (QTest::currentTestFailed())
        return achados << "the walk to the rack's sheet stopped";
    Window* folha = test::janela("frmResultGeo");
    if (!folha || !folha->isVisible())
        return achados << "frmResultGeo did not open; shown: " + test::janelasMostradas() + " ("
                              + QString::fromStdString(gAmbiente->lastMessage()) + ")";
    test::ativa("frmResultGeo");
    achados << test::verificaJanela(folha) << test::verificaJanela(test::janela("frmJDR6")) << gAchadosDialogos;
    bool aberta = false;
    test::respondeModal(
        "frmImaginarios", [folha] { test::clica(folha->button("cmdImaginario")); },
        [&](Window* m) {
            aberta = true;
            achados << test::verificaJanela(m);
            test::clica(m->button("cmdDiamOk", 0));
        });
    if (!aberta)
        achados << "frmImaginarios did not open from cmdImaginario";
    return achados;
}

// A module's own walk widened: every value typed, suggested or taken from
// the middle of its limits typed at the upper limit its field shows; the
// helix at its steepest (45 degrees) where the walk takes one, the pressure
// angle at 25 degrees (`angulos`), every other angle as the walk takes it
// (an angle dialog shows no limits to type).
std::vector<test::passos::Passo> alargado(std::vector<test::passos::Passo> passos, bool angulos = true)
{
    for (test::passos::Passo& p : passos) {
        const std::string j = p.janela;
        if (kDialogosDeAngulo.contains(QString::fromUtf8(p.janela))) {
            if (angulos && j == "frmAngHelice" && !p.valores.empty() && std::string(p.valores[0]) != "0")
                p.valores = {"45"};
            else if (angulos && j == "frmAngPressao")
                p.valores = {"25"};
            continue;
        }
        for (const char*& v : p.valores)
            if (!std::string(v).empty())
                v = "^";
    }
    return passos;
}

// The other options of the single-quantity and measurement modules, each
// along its module's own walk widened, to the common result window.
QStringList simplesAlargado(int botao, std::vector<test::passos::Passo> (*passos)(), const char* caixa)
{
    return ateOResultado(botao, alargado(passos()), caixa);
}

// A stepped variator of the type given (one, two or three groups), walked
// with the widest values its dialogs take: both speeds, each group's module
// and centre distance at their upper limits, the steepest angles. Its search
// runs over the widest band the bars give (the smallest ratio "0.25", the
// largest "9.00") and a solution in the middle of the list is clicked (its
// speeds listed); the result window and the data box of the type are looked at.
QStringList variador(int tipo, const char* caixa)
{
    std::vector<test::passos::Passo> passos{{"frmMenuVarEsc", {}, {{"optVarEsc", tipo}}, "cmdVarEscOk"},
                              {"frmVariadConfig", {}, {{"optEscalon", 1}}, "cmdEscalonOk"},
                              {"frmRotacoes", {"^", "^"}}, kMnMax, kAlfaMax, kBetaMax};
    // The centre distance of each group (the last step: no next window tells the walk to repeat it).
    for (int g = 0; g < trains::fNumeroGrupos(tipo); ++g)
        passos.push_back({"frmDistC", {"^"}});
    QStringList achados = trem(5, passos, "frmResJDR5", caixa);
    Window* r = test::janela("frmResJDR5");
    if (!r || !r->isVisible())
        return achados;
    test::ativa("frmResJDR5");
    const std::pair<const char*, std::string> faixa[] = {{"brhRTAmp", trains::fTextoAmpliacao(1)},
                                                         {"brhRTRed", trains::fTextoReducao(9)}};
    for (const auto& [barra, alvo] : faixa) {
        auto* b = r->findChild<QScrollBar*>(barra);
        const QString rotulo = QString(barra).replace("brh", "lbl");
        for (int k : {Qt::Key_Home, Qt::Key_End})
            if (r->label(rotulo)->text().toStdString() != alvo) {
                test::clica(b, QPoint(b->width() / 2, b->height() / 2));
                test::tecla(k);
            }
        if (r->label(rotulo)->text().toStdString() != alvo)
            return achados << QString("frmResJDR5: %1 never showed %2").arg(rotulo, QString::fromStdString(alvo));
    }
    test::clica(r->button("cmdRes5Ok"));
    if (!test::espera([&] { return r->button("cmdRes5Ok")->text() == "&Processar"; }))
        return achados << "frmResJDR5: the search never ended";
    auto* g = r->findChild<QTableWidget*>("fxgResJDR5");
    if (g->rowCount() == 0)
        return achados << "frmResJDR5 lists no solution: " + QString::fromStdString(gAmbiente->lastMessage());
    const int linha = g->rowCount() / 2;
    g->scrollToItem(g->item(linha, 1));
    test::clica(g->viewport(), g->visualItemRect(g->item(linha, 1)).center());
    return achados << test::verificaJanela(r) << test::verificaJanela(test::janela(caixa));
}

// The change gears along the module's own walk at the widest values its
// dialogs take: the machine as offered, the hob's starts, the wheel's teeth
// and module at their upper limits, the steepest helix; the search at the
// largest number of results. The result window and the data box.
QStringList engrenagensDeTrocaAndando()
{
    QStringList achados = trem(3, {{"frmMaquina", {}, {}, "cmdMaquinaOk"}, {"frmZ0", {"^"}}, {"frmZ", {"^"}},
                                   kBetaMax, kMnMax},
                               "frmResultJDR", "frmJDR3");
    Window* w = test::janela("frmResultJDR");
    if (!w || !w->isVisible())
        return achados;
    test::ativa("frmResultJDR");
    auto* maximo = w->findChild<QScrollBar*>("brhNMaxResDiv");
    test::clica(maximo, QPoint(maximo->width() / 2, maximo->height() / 2));
    test::tecla(Qt::Key_End);
    test::clica(w->button("cmdResultJDROk"));
    if (!test::espera([&] { return w->button("cmdResultJDROk")->text() == "&Processar"; }))
        return achados << "frmResultJDR: the search never ended";
    return achados << test::verificaJanela(w) << test::verificaJanela(test::janela("frmJDR3"));
}

// The involutometry of a tool of the kind given along the module's own walk,
// every size at the upper limit its dialog shows, the helix at its steepest;
// the result window, the data box and the notable diameters (modal, from
// "Notáveis").
QStringList involutometria(const test::inv::Tipo& t)
{
    std::vector<test::passos::Passo> passos{{"frmProtubFuncao", {}, {{"optProtub", t.protuberancia}}, "cmdProtubFuncao", -1, nullptr,
                               {nullptr, -1}, -1, {{"chkPermuta", 0, t.chanfrar}, {"chkPermuta", 1, t.sobremetal}}}};
    for (const auto& [janela, valor] : test::inv::passos(t, true))
        passos.push_back({janela, {valor}, {}, nullptr, -1, nullptr, {nullptr, -1}, 1});
    QStringList achados = ateOResultado(test::inv::kBotaoInv, alargado(passos), "frmPermuta", "frmResultPermuta");
    Window* r = test::janela("frmResultPermuta");
    if (!r || !r->isVisible())
        return achados;
    test::ativa("frmResultPermuta");
    achados << modalVerificada(r, "cmdNotaveis", "frmPermutaDiam", "cmdDiamOk");
    return achados;
}

// The tooth drawing along the module's own walk with the teeth and the
// module at the upper limits their dialogs show, the tooth form by its
// suggestions as the walk takes them (the drawing cannot be drawn with every
// size at its upper limit at once), the angles as the walk types them: the
// drawing and the data box.
QStringList desenho()
{
    std::vector<test::passos::Passo> passos = test::des::passos();
    for (test::passos::Passo& p : passos)
        if (std::string(p.janela) == "frmZ" || std::string(p.janela) == "frmmodnorm")
            p.valores = {"^"};
    return ateOResultado(31, passos, "frmDes", "frmDesenhoFA");
}

// The material and grade whose data-box text is the widest the core
// writes (fTextoMaterial over every option of frmccc3), measured with the
// program's font.
std::pair<int, int> materialMaisLargo()
{
    const QFontMetrics fm(ui::programFont());
    std::pair<int, int> largo{0, 0};
    int maior = -1;
    for (int m = 0; m < 13; ++m)
        for (int g = 0; g < 3; ++g)
            if (const int w = fm.horizontalAdvance(QString::fromStdString(loadcap::fTextoMaterial(m, g))); w > maior) {
                maior = w;
                largo = {m, g};
            }
    return largo;
}

// The load capacity of two wheels (the program's own set-up) with every step
// at the upper limits its dialog shows: the ratio, one load level at the
// largest speed, power and use, the material of the widest text, hardness
// and limit stresses, the largest pair, every size, factor, temperature,
// roughness and life; the steepest angles. Then the calculation's result
// windows the selector offers, the tool's profile from its tab, the
// diagrams from the safety-factor sheet and the summary of the print
// selection; the data box with them.
QStringList capacidadeDeCarga()
{
    if (!loadcap::sGravaSetupCCC(loadcap::kPadraoCCC))
        return {"the load capacity's set-up was not written"};
    const auto [material, grau] = materialMaisLargo();
    app::tbrToolbarButtonClick(9);
    gAchadosDialogos.clear();
    andaNosLimites({{"frmccc0", {}, {}, "cmdsetupok"},
                    {"frmccc2", {"^"}, {}, nullptr, -1, nullptr, {nullptr, -1}, -1, {}, {"cmdccc2rodamenor"}}});
    if (QTest::currentTestFailed())
        return {"the walk to the load spectrum stopped"};
    // The load spectrum's first row: each box left with Tab (the share box
    // enables OK once left), at the upper limit it shows.
    auto* espectro = test::dialogo("frmccc4");
    if (!espectro || !espectro->isVisible())
        return {"frmccc4 did not open; shown: " + test::janelasMostradas()};
    test::ativa("frmccc4");
    for (const char* caixa : {"txtccc4R", "txtccc4N", "txtccc4U"}) {
        test::focaCampo(espectro->textBox(caixa, 0), caixa);
        if (QTest::currentTestFailed())
            return {QString("frmccc4: %1 not reached").arg(caixa)};
        test::digitaNoFoco(espectro->limitText(1));
        olhaDialogo(espectro);
        test::tecla(Qt::Key_Tab);
    }
    test::esvazia();
    test::clica(espectro->okButton());
    andaNosLimites({{"frmccc3", {}, {{"optmat1", material}, {"optmat2", material}, {"optQM1", grau}, {"optQM2", grau}}},
                    {"frmccc6", {"^", "^"}}, {"frmccc7", {"^", "^"}}, {"frmccc8", {"^", "^"}},
                    kAlfaMax, kMnMax, kBetaMax, {"frmDistCent", {"^"}}, {"frmNumDentes"}, {"frmDeslocPerf", {"^"}},
                    {"frmFatorKa", {"^", "^"}}, {"frmRaiosCristas", {"^", "^"}}, {"frmDiamPes", {"^", "^"}},
                    {"frmEspessuras", {"^", "^"}}, {"frmLargCont", {"^"}}, {"frmLargura", {"^", "^"}},
                    {"frmFatorAplic", {"^"}}});
    if (QTest::currentTestFailed())
        return {"the walk to the arrangement stopped"};
    // The arrangement whose distance S may be longest (arrangement 5, S up
    // to half of L) chosen on the bar with the arrow keys.
    Window* arranjo = test::janela("frmArranjoFisico");
    if (!arranjo || !arranjo->isVisible())
        return {"frmArranjoFisico did not open; shown: " + test::janelasMostradas()};
    test::ativa("frmArranjoFisico");
    auto* barra = arranjo->findChild<QSlider*>("sldArranjo");
    test::clica(barra, QPoint(barra->width() / 2, barra->height() / 2));
    for (int k = 0; k < 8 && barra->value() != 5; ++k)
        test::tecla(barra->value() < 5 ? Qt::Key_Down : Qt::Key_Up);
    if (barra->value() != 5)
        return {QString("frmArranjoFisico: the bar stands at %1, not at arrangement 5").arg(barra->value())};
    const QStringList dialogos = gAchadosDialogos;
    QStringList achados = dialogos + doPassoAoResultado(
        {{"frmArranjoFisico", {"^", "^"}}, {"frmDiamEixo", {"^"}}, {"frmDiamAro", {"^", "^"}},
         {"frmTemperatura", {"^"}}, {"frmViscosidade", {"^"}}, {"frmAcabFlancos", {"^"}},
         {"frmAcabRaiz", {"^", "^"}}, {"frmVida", {"^"}}},
        "frmCCC", "frmSelecaoRes");
    if (!test::visivel("frmSelecaoRes"))
        return achados;
    QStringList vistos;
    achados << resultadosDoSeletor(vistos);
    // The tool's profile and its characteristic sizes.
    Window* s = test::janela("frmSelecaoRes");
    test::ativa("frmSelecaoRes");
    test::clica(s->option("optResGer"));
    if (Window* f = test::janela("frmFerramenta"); f && f->isVisible()) {
        test::ativa("frmFerramenta");
        achados << test::verificaJanela(f);
        test::clica(f->button("cmdCaractOK"));
        if (Window* c = test::janela("frmCaractFerr"); c && c->isVisible()) {
            test::ativa("frmCaractFerr");
            achados << test::verificaJanela(c);
        } else {
            achados << "frmCaractFerr did not open from cmdCaractOK";
        }
    } else {
        achados << "frmFerramenta did not open from optResGer";
    }
    // Each diagram of the safety factors and lives.
    for (int i = 0; i < 4; ++i) {
        test::ativa("frmSelecaoRes");
        test::clica(s->option("optResCS"));
        Window* cs = test::janela("frmResultCS");
        if (!cs || !cs->isVisible())
            return achados << "frmResultCS did not open from optResCS";
        test::ativa("frmResultCS");
        test::clica(cs->button("cmdDiagrama", i));
        Window* d = test::janela("frmDiagrama");
        if (!d || !d->isVisible())
            return achados << QString("frmDiagrama did not open from cmdDiagrama(%1)").arg(i);
        test::ativa("frmDiagrama");
        for (const QString& a : test::verificaJanela(d))
            if (!achados.contains(a))
                achados << a;
    }
    // The summary of the report, from the print selection.
    app::tbrToolbarButtonClick(6);
    Window* impressao = test::janela("frmSelecPrintCCC");
    if (!impressao || !impressao->isVisible())
        return achados << "frmSelecPrintCCC did not open from Print";
    test::ativa("frmSelecPrintCCC");
    test::clica(impressao->button("cmdSumario"));
    Window* sumario = test::janela("frmSumario");
    if (!sumario || !sumario->isVisible())
        return achados << "frmSumario did not open from cmdSumario";
    test::ativa("frmSumario");
    return achados << test::verificaJanela(sumario);
}

// The geometric analysis of three-digit wheels measured as the analysis
// walk measures them, the 20-degree row chosen (a helical row through the
// helix adjustment): every window of the walk that is no input dialog as it
// is met (the quality, the table of options, the adjustment), the geometry
// sheet and the data box. A spur pair of 998 and 999 teeth with a measured
// backlash its dialog takes (2 mm, within the limits of a centre distance of
// about 3000 mm), spans over 111 teeth; one helical wheel of 998 teeth at
// 45 degrees, spans over the teeth its virtual number asks for.
QStringList analise(const test::agm::Medidas& medidas)
{
    app::tbrToolbarButtonClick(25);
    QStringList achados;
    test::agm::Caminhada c(*gAmbiente->messages, [&achados](const char* nome) {
        Window* w = test::janela(nome);
        if (w && w->isVisible() && !dynamic_cast<ui::InputDialog*>(w) && std::string(nome) != "frmAGMFuncao")
            achados << test::verificaJanela(w);
    });
    c.configuraEMede(medidas);
    if (QTest::currentTestFailed())
        return achados << "the analysis walk stopped";
    c.escolhe20Graus();
    if (QTest::currentTestFailed())
        return achados << "the analysis' row choice stopped";
    Window* folha = test::janela("frmResultGeoAGM");
    if (!folha || !folha->isVisible())
        return achados << "frmResultGeoAGM did not open";
    test::ativa("frmResultGeoAGM");
    return achados << test::verificaJanela(folha) << test::verificaJanela(test::janela("frmAGM"));
}

// A calculator a dialog opens beside it, from its button: looked at as
// opened (its captions), and its result label measured with the widest
// result the dialog its answer goes to takes (`largos`: that dialog's limits
// in the calculator's own format, each end; digits share one width, so the
// end with more digits and its sign is the widest). Closed by `fechar`.
QStringList calculadora(const char* dono, const char* botao, const char* nome, const char* resultado, int indice,
                        const QStringList& largos, const char* fechar)
{
    Window* d = test::janela(dono);
    if (!d || !d->isVisible())
        return {QString("%1 is not shown to open %2").arg(dono, nome)};
    test::ativa(dono);
    test::clica(d->button(botao));
    Window* c = test::janela(nome);
    if (!c || !c->isVisible())
        return {QString("%1 did not open from %2").arg(nome, botao)};
    test::ativa(nome);
    QStringList achados = test::verificaJanela(c);
    QLabel* r = c->label(resultado, indice);
    for (const QString& largo : largos) {
        const int precisa = r->fontMetrics().horizontalAdvance(largo) + 2 * r->frameWidth() + 2;
        if (largo.isEmpty() || precisa > r->width())
            achados << QString("%1: %2 (%3 px) cannot hold \"%4\" (%5 px)")
                           .arg(nome, resultado).arg(r->width()).arg(largo).arg(precisa);
    }
    test::clica(c->button(fechar));
    if (test::visivel(nome))
        achados << QString("%1 stayed open after %2").arg(nome, fechar);
    return achados;
}

// The two ends of the limits a dialog shows for its field, in a format.
QStringList limitesNoFormato(const char* janela, int campo, const char* mascara)
{
    ui::InputDialog* d = test::dialogo(janela);
    if (!d || !d->isVisible())
        return {};
    test::ativa(janela);
    test::focaCampo(d->field(campo), janela);
    QStringList l;
    for (int i : {0, 1})
        if (!d->limitText(i).isEmpty())
            l << QString::fromStdString(num::formatMask(ui::InputDialog::num(d->limitText(i)), mascara));
    return l;
}

// The calculators of the tooth-height and thickness boxes over the largest
// pair the dialogs take (the complete geometry's walk): ka from da, from the
// mating root and from a diameter on the mating wheel (wheel 2 in hand),
// against the limits of the tooth-height box; Sn from Wk and from Md,
// against the limits of the thickness box.
QStringList calculadorasDoPar()
{
    QStringList achados;
    app::tbrToolbarButtonClick(11);
    andaNosLimites({{"frmCGCFuncao", {}, {{"optCGCFuncao", 0}}, "cmdCGCFuncao"}, kZMax, kAlfaMax, kMnMax, kBetaMax, kXMax});
    if (QTest::currentTestFailed())
        return {"the walk to frmFatorKa stopped"};
    for (const auto& [botao, nome, campo] : {std::tuple{"cmdCalculo", "frmKafda", 0}, std::tuple{"cmdCalc", "frmkafdf", 0},
                                            std::tuple{"cmdCalcu", "frmkafdy", 1}}) {
        const QStringList largos = limitesNoFormato("frmFatorKa", campo, "0.000");
        if (largos.isEmpty())
            return achados << "frmFatorKa shows no limits";
        achados << calculadora("frmFatorKa", botao, nome, "lblKa", -1, largos, "cmdKafDaCancelar");
    }
    andaNosLimites({{"frmFatorKa", {"^", "^"}}, {"frmDiamUtilCab", {"^", "^"}}, {"frmRaiosCristas", {"^", "^"}},
                    {"frmDiamPes", {"^", "^"}}});
    if (QTest::currentTestFailed())
        return achados << "the walk to frmEspessuras stopped";
    for (const auto& [botao, nome, cancelar] : {std::tuple{"cmdfWk", "frmSnWk", "cmdSnfWkCancelar"},
                                               std::tuple{"cmdfMd", "frmSnMd", "cmdSnfMdCancelar"}}) {
        const QStringList largos = limitesNoFormato("frmEspessuras", 0, "##0.000");
        if (largos.isEmpty())
            return achados << "frmEspessuras shows no limits";
        achados << calculadora("frmEspessuras", botao, nome, "lblSn", -1, largos, cancelar);
    }
    return achados;
}

// The calculators of the load capacity's first steps at the widest values:
// the ratio split against the limits of the ratio window (its stages as the
// core writes them for three stages), the power from a torque against the
// limits of the spectrum's power box at the largest speed.
QStringList calculadorasDaCapacidade()
{
    if (!loadcap::sGravaSetupCCC(loadcap::kPadraoCCC))
        return {"the load capacity's set-up was not written"};
    app::tbrToolbarButtonClick(9);
    andaNosLimites({{"frmccc0", {}, {}, "cmdsetupok"}});
    if (QTest::currentTestFailed())
        return {"the walk to frmccc2 stopped"};
    test::ativa("frmccc2");
    test::clica(test::janela("frmccc2")->button("cmdccc2rodamenor"));
    QStringList largos;
    for (const QString& limite : limitesNoFormato("frmccc2", 0, "0.00000")) {
        const double v = ui::InputDialog::num(limite);
        largos << QString::fromStdString(loadcap::fTextosReparticao({v, v, v}, 3)[0]);
    }
    if (largos.isEmpty())
        return {"frmccc2 shows no limits"};
    QStringList achados = calculadora("frmccc2", "cmdReparticao", "frmReparticao", "lblRelacao1", 0, largos,
                                      "cmdReparticaoCancelar");
    andaNosLimites({{"frmccc2", {"^"}, {}, nullptr, -1, nullptr, {nullptr, -1}, -1, {}, {"cmdccc2rodamenor"}}});
    auto* espectro = test::dialogo("frmccc4");
    if (QTest::currentTestFailed() || !espectro || !espectro->isVisible())
        return achados << "frmccc4 did not open; shown: " + test::janelasMostradas();
    test::ativa("frmccc4");
    test::focaCampo(espectro->textBox("txtccc4R", 0), "txtccc4R");
    test::digitaNoFoco(espectro->limitText(1));
    test::tecla(Qt::Key_Tab);
    const QStringList potencias = limitesNoFormato("frmccc4", 1, "#####0.00");
    if (potencias.isEmpty())
        return achados << "frmccc4 shows no limits of the power";
    // "&Pot = f (Tor)" checks the power box it leaves: a power typed first.
    test::digitaNoFoco(espectro->limitText(1));
    return achados << calculadora("frmccc4", "cmdNfT", "frmNfT", "lblPot", -1, potencias, "cmdNfTCancelar");
}

// The menus of the modules whose every option the check walks: the
// toolbar button, the menu window, its option group and its button.
struct Menu {
    const char* modulo;
    int botao;
    const char* janela;
    const char* grupo;
    const char* confirma;
    const char* caixa;
};
const Menu kMenus[] = {
    {"Diametros", 14, "frmDFuncao", "optDOpcoes", "cmdDFuncao", "frmD"},
    {"Angulos", 15, "frmAngFuncao", "optAngOpcoes", "cmdAngFuncao", "frmAng"},
    {"DeslPerfil", 16, "frmDeslocFuncao", "optDeslocOpcoes", "cmdDeslocFuncao", "frmDesloc"},
    {"Espes", 21, "frmEspFuncao", "optEspesOpcoes", "cmdEspesFuncao", "frmEspes"},
    {"DimW", 22, "frmWFuncao", "optWOpcoes", "cmdWFuncao", "frmW"},
    {"DimM", 23, "frmMFuncao", "optMOpcoes", "cmdMFuncao", "frmM"},
};

// The options the table's own rows walk by hand (both kinds of teeth of
// the over-ball menu's first option).
const std::set<std::pair<std::string, int>> kOpcoesAMao{
    {"Diametros", 0}, {"DeslPerfil", 4}, {"Espes", 1}, {"DimW", 1}, {"DimM", 0}};

// Every option of those modules (and each kind of teeth the over-ball menu
// offers), as their step scripts order the dialogs
// (tests/support/StepScripts.h), kept for the life of the check: the walks
// point into their names.
struct OpcaoDeModulo {
    const Menu* menu;
    test::roteiros::Roteiro roteiro;
    bool interno() const { return roteiro.variante == "dentado interno"; }
};
const std::vector<OpcaoDeModulo>& opcoesDeModulos()
{
    static const std::vector<OpcaoDeModulo> o = [] {
        std::vector<OpcaoDeModulo> l;
        for (const Menu& m : kMenus) {
            const std::string n = m.modulo;
            const auto roteiros = n == "Diametros"    ? test::roteiros::roteirosDiametros()
                                  : n == "Angulos"    ? test::roteiros::roteirosAngulos()
                                  : n == "DeslPerfil" ? test::roteiros::roteirosDeslPerfil()
                                  : n == "Espes"      ? test::roteiros::roteirosEspes()
                                  : n == "DimW"       ? test::roteiros::roteirosDimW()
                                                      : test::roteiros::roteirosDimM();
            for (const auto& r : roteiros)
                if (!kOpcoesAMao.count({n, r.opcao}))
                    l.push_back({&m, r});
        }
        return l;
    }();
    return o;
}

// The walk of one option at the widest values: the option chosen in the
// module's menu, then each dialog of its script with every field at the
// upper limit it shows (an internal wheel's teeth at the lower one: the
// most teeth, negative; the shift of its limit spaces too: the widest
// space, where the highest shift leaves none), the helix at its steepest, the pressure angle at
// 25 degrees, every other angle by its suggestion, the transmission type
// and the meshing property as their windows propose them.
std::vector<test::passos::Passo> caminhoDaOpcao(const OpcaoDeModulo& o)
{
    std::vector<test::passos::Passo> p{{o.menu->janela, {}, {{o.menu->grupo, o.roteiro.opcao}}, o.menu->confirma}};
    if (o.interno())
        p.front().opcoes.push_back({"optMTipo", 1});
    // The function of the angles' option (its sub-option in frmFuncaoAng), by its name.
    const std::pair<const char*, std::pair<const char*, int>> kFuncoes[] = {
        {"ângulo de pressão", {"optFuncaoAT", 0}},        {"evoluta", {"optFuncaoAT", 1}},
        {"x1 e x2", {"optFuncaoAWT", 0}},                 {"x1 + x2", {"optFuncaoAWT", 1}},
        {"distância entre centros", {"optFuncaoAWT", 2}}, {"diâmetro de base correto", {"optFuncaoAT", 0}},
        {"diâmetro de base aproximado", {"optFuncaoAT", 1}}};
    if (std::string(o.menu->modulo) == "Angulos")
        for (const auto& [variante, opcao] : kFuncoes)
            if (o.roteiro.variante == variante)
                p.push_back({"frmFuncaoAng", {}, {opcao}, "cmdAngFuncao"});
    for (const test::roteiros::Passo& r : o.roteiro.passos) {
        const char* j = r.janela.c_str();
        if (r.janela == "frmFuncaoAng")
            p.push_back({j, {}, {}, "cmdAngFuncao"});
        else if (r.janela == "frmPropriedade")
            p.push_back({j, {}, {}, "cmdPropriedadeOk"});
        else if (r.janela == "frmAngHelice")
            p.push_back({j, {o.interno() ? "0" : "45"}});
        else if (r.janela == "frmAngPressao")
            p.push_back(kAlfaMax);
        else if (kDialogosDeAngulo.contains(QString::fromStdString(r.janela)))
            p.push_back({j, {"*"}});
        else if (r.janela == "frmZ" && o.interno())
            p.push_back({j, {"_"}});
        else if (r.janela == "frmX" && o.interno() && o.roteiro.opcao == 1)
            p.push_back({j, {"_"}});  // the widest space: the highest shift closes it
        else
            p.push_back({j, {"^", "^"}});
    }
    return p;
}

QString nomeDaOpcao(const OpcaoDeModulo& o)
{
    return QString("%1 option %2%3")
        .arg(QString::fromUtf8(o.menu->modulo))
        .arg(o.roteiro.opcao)
        .arg(o.roteiro.variante.empty() ? QString() : ", " + QString::fromStdString(o.roteiro.variante));
}

// A row of the check: the registered window it covers, the case (a window
// that serves many modules has a row per module) and the walk that fills it.
struct Coberta {
    const char* janela;
    const char* caso;
    std::function<QStringList()> enche;
};

const std::vector<Coberta>& cobertas()
{
    static const std::vector<Coberta> todas = [] {
        std::vector<Coberta> c{
            {"frmResJDR0", "", [] { return buscaDeRelacao(1); }},
            {"frmResJDR0", "91 sets", [] { return buscaComum(false); }},
            {"frmResJDR0", "91 sets, file opened", [] { return buscaComum(true); }},
            {"frmResJDR1", "", [] { return buscaDeRelacao(2); }},
            {"frmResultJDR", "", engrenagensDeTroca},
            {"frmResJDR2", "", relacaoEDistancia},
            {"frmResJDR2", "middle inputs", relacaoEDistanciaAoMeio},
            {"frmResJDR2", "rack", [] { return cremalheira(); }},
            {"frmResultGeo", "rack", [] { return cremalheiraAteFolha("15"); }},
            {"frmResultGeo", "rack, smallest helix", [] { return cremalheiraAteFolha("5"); }},
            {"frmResJDR4", "", epicicloidal},
            {"frmResultGeral", "diameters", diametros},
            {"frmResultGeral", "centre distance", distCen},
            {"frmResultGeral", "angles", angulos},
            {"frmResultGeral", "profile shift", deslPerfil},
            {"frmResultGeral", "contact ratio", recobrim},
            {"frmResultGeral", "conjugate diameters", dce},
            {"frmResultGeral", "tooth thickness", espessura},
            {"frmResultGeral", "span", dimensaoW},
            {"frmResultGeral", "over balls", dimensaoM},
            {"frmResultGeral", "over balls internal", dimensaoMInterna},
            {"frmResultGeral", "backlash", jogo},
            {"frmResultAjuste", "", ajuste},
            {"frmResultGeo", "", [] { return geometriaCompleta(false); }},
            {"frmResultGeo", "tolerance tables' edge", [] { return geometriaCompleta(true); }},
            {"frmGraficoJn", "", graficosDoJogo},
            {"frmResultGeral", "machining time, hobbing axial", [] { return tempo(0); }},
            {"frmResultGeral", "machining time, hobbing tangential", [] { return tempo(1); }},
            {"frmResultGeral", "machining time, hobbing radial", [] { return tempo(2); }},
            {"frmResultGeral", "machining time, shaving transversal", [] { return tempo(3); }},
            {"frmResultGeral", "machining time, shaping", [] { return tempo(4); }},
            {"frmResultGeral", "machining time, shaving diagonal", [] { return tempo(5); }},
            {"frmResTol", "", tolerancias},
            {"frmCa", "", alivioCa},
            {"frmKafda", "calculators of the pair", calculadorasDoPar},
            {"frmReparticao", "calculators of the load capacity", calculadorasDaCapacidade},
            {"frmResultGeral", "centre distance, sum of shifts", [] { return simplesAlargado(13, test::simples::distCenSoma, "frmA"); }},
            {"frmResultGeral", "centre distance, thicknesses", [] { return simplesAlargado(13, test::simples::distCenEspessuras, "frmA"); }},
            {"frmResultGeral", "centre distance, meshing property", [] { return simplesAlargado(13, test::simples::distCenPropriedade, "frmA"); }},
            {"frmResultGeral", "conjugate diameters on the cutter", [] { return simplesAlargado(12, test::simples::dceNoShaving, "frmDCE"); }},
            {"frmResJDR5", "one group", [] { return variador(1, "frmJDRVB1"); }},
            {"frmResJDR5", "two groups", [] { return variador(3, "frmJDRVB2"); }},
            {"frmResJDR5", "three groups", [] { return variador(7, "frmJDR"); }},
            {"frmResultJDR", "walked", engrenagensDeTrocaAndando},
            {"frmResultPermuta", "chamfer, stock", [] { return involutometria(test::inv::kTipos[0]); }},
            {"frmResultPermuta", "protuberance", [] { return involutometria(test::inv::kTipos[4]); }},
            {"frmDesenhoFA", "", desenho},
            {"frmResGeoPlan", "", epicicloidalAteFolha},
            {"frmResultCap", "", capacidadeDeCarga},
            {"frmResultAGM", "pair", [] { return analise({998, 999, 0.5, 0.5, 2.0, 0.0, 111}); }},
            {"frmResultAGM", "helical wheel", [] { return analise({998, 0, 0.5, 0.0, 0.0, 45.0, 314}); }},
        };
        // Every option of the modules of kMenus, generated from their scripts.
        for (const OpcaoDeModulo& o : opcoesDeModulos()) {
            static std::deque<std::string> nomes;  // the rows' names, kept in place
            nomes.push_back(nomeDaOpcao(o).toStdString());
            c.push_back({"frmResultGeral", nomes.back().c_str(),
                         [&o] { return ateOResultado(o.menu->botao, caminhoDaOpcao(o), o.menu->caixa); }});
        }
        return c;
    }();
    return todas;
}

QString linha(const Coberta& c) { return QString("%1 %2").arg(c.janela, c.caso).trimmed(); }

// Windows checked along with another (a data box filled by the same walk).
const QStringList kJuntoCom{"frmJDR0", "frmD", "frmA", "frmAng", "frmDesloc", "frmRecobrim",
                            "frmDCE", "frmEspes", "frmW", "frmM", "frmJDR2", "frmJDR6", "frmJDR4",
                            "frmJogo", "frmAjuste", "frmTOL", "frmFamilia", "frmAlivios", "frmDifTemperat",
                            "frmTelaAjuste", "frmTempo", "frmCGC", "frmSelecaoRes", "frmResultDes", "frmResultTol",
                            "frmJogoFlancos", "frmJDRVB1", "frmJDRVB2", "frmJDR", "frmJDR3", "frmPermuta",
                            "frmPermutaDiam", "frmDes", "frmPadraoEv", "frmEsquema",
                            "frmMaquina", "frmCCC", "frmResultCS", "frmResultFI", "frmResultDin", "frmFerramenta",
                            "frmCaractFerr", "frmDiagrama", "frmSumario", "frmAGM", "frmResultGeoAGM", "frmQualidAGM",
                            "frmAHCorrige", "frmImaginarios", "frmkafdf", "frmkafdy", "frmSnWk", "frmSnMd", "frmNfT"};

// The input dialogs the walks answer, looked at with the widest limits they
// show (the largest pair, each field in hand) and the values typed.
const QStringList kDialogosDasCaminhadas{
    "frmAfastamento", "frmAngHelice", "frmAngPressao", "frmDiamUtilCab", "frmDiametro", "frmDistC", "frmEsferas",
    "frmEspesMaxMin", "frmEspessura", "frmKdentes", "frmLargCont", "frmTolerEsps", "frmWk", "frmX", "frmZ", "frmccc2",
    "frmmodnorm", "frmAngChanfro", "frmEpicicloidal", "frmRelTransJDR", "frmDiamContr", "frmDistCentMaxMin",
    "frmDistManc", "frmElastic", "frmErroCruz", "frmExcentr", "frmLargura", "frmQualidade", "frmTemperatura",
    "frmAvancoD", "frmAvancoS", "frmDiamCab", "frmVida", "frmZ0", "frmFatorKa", "frmRaiosCristas", "frmDiamPes",
    "frmEspessuras"};

// The input dialogs no walk answers, each shown over the largest pair the
// dialogs take and driven to its widest limits (dialogosNosLimites).
const QStringList kDialogosDaVarredura{
    "frmAcabFlancos", "frmAcabRaiz", "frmAltCabCar", "frmAltChanfro", "frmAltProtub", "frmAltTotal",
    "frmAngFlancoCar", "frmAngProtub", "frmArranjoFisico", "frmCompChanf", "frmDeslocPerf", "frmDiamAro",
    "frmDiamEixo", "frmDiamHel", "frmDiamPe", "frmDimCristas", "frmDimM", "frmDimRaizes", "frmDistCent",
    "frmEspCab", "frmEspDenteCar", "frmEvoluta", "frmFatorAplic", "frmFolgaRaiz", "frmJogoMedido", "frmMMaxMin",
    "frmMd", "frmNumDentes", "frmPrecInstr", "frmPropriedade", "frmProtub", "frmRCrista", "frmRotacoes",
    "frmSobremetal", "frmSomaX", "frmViscosidade", "frmWMaxMin", "frmWkMenos1", "frmccc3", "frmccc4", "frmccc6",
    "frmccc7", "frmccc8"};

// Each dialog of the sweep shown, as its module's router shows it, over the
// largest pair the dialogs take (the contact ratio's walk leaves it: 2000
// teeth, the largest module, the steepest angles, the largest shifts, tip
// diameters and width); each field given the keyboard by a click (the
// dialog frames that field's limits), looked at, then the upper and the
// lower limit it shows typed into it, each looked at. The dialog is left
// without its OK, so nothing of the pair changes between dialogs.
QStringList dialogosNosLimites()
{
    recobrim();  // its findings belong to its own row
    if (QTest::currentTestFailed())
        return {"the walk to the largest pair stopped"};
    QStringList achados;
    auto junta = [&](const QStringList& novos) {
        for (const QString& a : novos)
            if (!achados.contains(a))
                achados << a;
    };
    for (const QString& nome : kDialogosDaVarredura) {
        const QByteArray n = nome.toUtf8();
        Window* w = WindowRegistry::instance().show(nome);
        test::esvazia();
        auto* d = dynamic_cast<ui::InputDialog*>(w);
        if (!d) {
            achados << nome + " is not an input dialog";
            WindowRegistry::instance().unload(nome);
            continue;
        }
        if (!d->isVisible()) {
            achados << nome + " did not stay open over the largest pair: " + QString::fromStdString(gAmbiente->lastMessage());
            WindowRegistry::instance().unload(nome);
            continue;
        }
        test::ativa(n.constData());
        junta(test::verificaJanela(d));
        // The value each field is left with, tried in turn until the next
        // field takes the keyboard: the middle of its limits, then each
        // limit (a field's limits may hang on the one before).
        QStringList saidas;
        QLineEdit* anterior = nullptr;
        for (int i = 0; i < d->fieldCount() && !QTest::currentTestFailed(); ++i) {
            if (!d->field(i)->isVisibleTo(d) || !d->field(i)->isEnabled())
                continue;
            bool chegou = false;
            for (int t = 0; t <= saidas.size() && !chegou && !QTest::currentTestFailed(); ++t) {
                if (t > 0 && anterior)
                    test::digitaEm(anterior, saidas[t - 1]);
                test::clica(d->field(i));
                chegou = test::espera([&] { return test::temFoco(d->field(i)); }, 1000);
            }
            if (!chegou) {
                achados << QString("%1: field %2 not reached: %3").arg(nome).arg(i).arg(QString::fromStdString(gAmbiente->lastMessage()));
                break;
            }
            junta(test::verificaJanela(d));
            auto* campo = qobject_cast<QLineEdit*>(d->field(i));
            anterior = nullptr;
            saidas.clear();
            if (!campo || campo->isReadOnly())
                continue;
            const QString inferior = d->limitText(0), superior = d->limitText(1);
            if (superior.isEmpty())
                continue;
            for (const QString& limite : {inferior, superior})
                if (!limite.isEmpty() && !QTest::currentTestFailed()) {
                    test::digitaEm(campo, limite);
                    junta(test::verificaJanela(d));
                }
            const double a = ui::InputDialog::num(inferior.isEmpty() ? "0" : inferior), b = ui::InputDialog::num(superior);
            if (std::isfinite(a) && std::isfinite(b))
                saidas << QString::number((a + b) / 2, 'f', 3);
            saidas << superior;
            if (!inferior.isEmpty())
                saidas << inferior;
            anterior = campo;
            test::digitaEm(campo, saidas.takeFirst());
        }
        WindowRegistry::instance().unload(nome);
        test::esvazia();
        if (QTest::currentTestFailed())
            return achados << nome + ": the sweep stopped";
    }
    return achados;
}

// Texts a shipped size cannot hold, kept as the window is laid out, each
// with its reason. Each must still be found (a mended one comes off).
struct NaoCabe {
    const char* linha;  // the row of the check that finds it
    const char* achado;
    const char* razao;
};
const NaoCabe kNaoCabem[] = {
    {"frmResultGeral contact ratio", "frmRecobrim: lblCxDados(7) text \"34053.129\" wider than the control",
     "the two-wheel rows of a data box are 735 and 720 twips, as laid out: eight characters; the tip "
     "diameters of the largest pair the dialogs take (2000 teeth, module 12, 45 degrees) have nine"},
    {"frmResultGeral contact ratio", "frmRecobrim: lblCxDados(8) text \"34053.129\" wider than the control", "as row 7"},
    // The complete geometry's box: the tip diameters (labels 10 and 11) and
    // the root form diameters (14 and 15) of the pairs checked.
    {"frmResultGeo", "frmCGC: lblCxDados(10) text \"34049.605\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeo", "frmCGC: lblCxDados(11) text \"34049.582\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeo", "frmCGC: lblCxDados(14) text \"33976.324\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeo", "frmCGC: lblCxDados(15) text \"33976.301\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeo tolerance tables' edge", "frmCGC: lblCxDados(10) text \"10523.240\" wider than the control",
     "as frmRecobrim's row 7: five integer digits already at 142 teeth of 70 mm"},
    {"frmResultGeo tolerance tables' edge", "frmCGC: lblCxDados(11) text \"10523.100\" wider than the control",
     "as frmRecobrim's row 7"},
    {"frmResultGeo tolerance tables' edge", "frmCGC: lblCxDados(14) text \"10133.221\" wider than the control",
     "as frmRecobrim's row 7"},
    {"frmResultGeo tolerance tables' edge", "frmCGC: lblCxDados(15) text \"10133.080\" wider than the control",
     "as frmRecobrim's row 7"},    // The measurement boxes' two-value row (labels 7 and 8, the dimension
    // over balls and its options' measures) of the largest wheel the
    // dialogs take: five integer digits, as frmRecobrim's row 7.
    {"frmResultGeral DimW option 2", "frmW: lblCxDados(7) text \"24568.406\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimW option 2", "frmW: lblCxDados(8) text \"24568.406\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimW option 3", "frmW: lblCxDados(7) text \"34245.738\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimW option 3", "frmW: lblCxDados(8) text \"34245.738\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 2, dentado externo", "frmM: lblCxDados(7) text \"24568.406\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 2, dentado externo", "frmM: lblCxDados(8) text \"24568.406\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 2, dentado interno", "frmM: lblCxDados(7) text \"11705.347\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 2, dentado interno", "frmM: lblCxDados(8) text \"11705.347\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 3, dentado externo", "frmM: lblCxDados(7) text \"34245.738\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 3, dentado externo", "frmM: lblCxDados(8) text \"34245.738\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 3, dentado interno", "frmM: lblCxDados(7) text \"23740.111\" wider than the control", "as frmRecobrim's row 7"},
    {"frmResultGeral DimM option 3, dentado interno", "frmM: lblCxDados(8) text \"23740.111\" wider than the control", "as frmRecobrim's row 7"},
    // The backlash box's tip diameter of the largest wheel (the framed
    // label's indent counted, as the label draws it).
    {"frmResultGeral backlash", "frmJogo: lblCxDados(7) text \"34353.270\" wider than the control", "as frmRecobrim's row 7"},
};

struct Deixadas {
    const char* razao;
    QStringList janelas;
};

// The registered windows left out, each with its reason.
const std::vector<Deixadas>& deixadas()
{
    static const std::vector<Deixadas> d{
        {"the splash: fixed texts, checked as shown by its own test (MainWindow)", {"frmSplash"}},
        // Options, buttons and fixed captions: no value is written into
        // them, so their texts as loaded (windows.EveryWindow) are their widest.
        // (The progress window's one caption, the table of the program's
        // limits, the variator type's scheme picture, the options of the
        // profiles' CAD export.)
        {"menu, configuration or fixed texts: nothing wider than as loaded",
            {"frmAFuncao", "frmAGMFuncao", "frmAbout", "frmAngFuncao", "frmAparencia", "frmBarraProgressao",
             "frmCGCFuncao", "frmccc0", "frmDCfuncao", "frmDFuncao", "frmDeslocFuncao", "frmEspFuncao", "frmEsqVraEsc",
             "frmFuncaoAng", "frmJDRFuncao", "frmLimites", "frmMFuncao", "frmMenuVarEsc", "frmPar7",
             "frmProtubFuncao", "frmSelecPrintCCC", "frmTOLFuncao", "frmTempoFuncao", "frmVariadConfig",
             "frmVemor", "frmWFuncao"}},
    };
    return d;
}

} // namespace

class WidestTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        gAmbiente = env_.get();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Every registered window is checked here or left out with its reason,
    // and every name of both lists is registered.
    void everyWindowAccountedFor()
    {
        const QStringList registradas = WindowRegistry::instance().registeredNames();
        std::multiset<QString> listadas;
        std::set<QString> cobertasUmaVez;
        for (const Coberta& c : cobertas())
            cobertasUmaVez.insert(QString::fromUtf8(c.janela));
        for (const QString& j : cobertasUmaVez)
            listadas.insert(j);
        for (const QString& j : kJuntoCom + kDialogosDasCaminhadas + kDialogosDaVarredura)
            listadas.insert(j);
        for (const Deixadas& d : deixadas())
            for (const QString& j : d.janelas)
                listadas.insert(j);
        QStringList faltam, sobram, repetidas;
        for (const QString& r : registradas)
            if (!listadas.count(r))
                faltam << r;
        for (auto it = listadas.begin(); it != listadas.end(); it = listadas.upper_bound(*it)) {
            if (!registradas.contains(*it))
                sobram << *it;
            if (listadas.count(*it) > 1)
                repetidas << *it;
        }
        for (const QString& f : faltam)
            qInfo("registered, on no list: %s", qPrintable(f));
        QVERIFY2(faltam.isEmpty(), qPrintable("registered, on no list: " + faltam.join(' ')));
        QVERIFY2(sobram.isEmpty(), qPrintable("listed, not registered: " + sobram.join(' ')));
        QVERIFY2(repetidas.isEmpty(), qPrintable("on two lists: " + repetidas.join(' ')));
    }

    void widestTexts_data()
    {
        QTest::addColumn<int>("indice");
        for (size_t i = 0; i < cobertas().size(); ++i)
            QTest::newRow(qPrintable(linha(cobertas()[i]))) << static_cast<int>(i);
    }
    void widestTexts()
    {
        QFETCH(int, indice);
        test::FonteDoPrograma fonte;
        QStringList achados = cobertas()[static_cast<size_t>(indice)].enche();
        QVERIFY(!QTest::currentTestFailed());
        for (const NaoCabe& n : kNaoCabem) {
            const QString a = QString::fromUtf8(n.achado);
            if (QString::fromUtf8(n.linha) == QString::fromUtf8(QTest::currentDataTag()) && !achados.removeAll(a))
                achados << "kept on the list, no longer found: " + a;
        }
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
    }

    // Every input dialog no walk answers, at the widest limits it shows for
    // the largest pair (dialogosNosLimites).
    void dialogsAtTheirLimits()
    {
        test::FonteDoPrograma fonte;
        const QStringList achados = dialogosNosLimites();
        QVERIFY(!QTest::currentTestFailed());
        for (const QString& a : achados)
            qInfo("%s", qPrintable(a));
        QCOMPARE(achados.join('\n'), QString());
    }

    // The input dialogs the walks answered are each looked at with the
    // widest limits they showed: those of the list, every one (a dialog the
    // sweep drives to both its limits may be answered by a walk as well).
    void walksLookedAtTheirDialogs()
    {
        if (gDialogosVistos.empty()) {  // run alone: the walks first
            test::FonteDoPrograma fonte;
            for (const Coberta& c : cobertas()) {
                cleanup();
                init();
                c.enche();
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(linha(c)));
            }
        }
        QStringList vistos;
        for (const QString& d : gDialogosVistos)
            if (!kDialogosDaVarredura.contains(d))
                vistos << d;
        QStringList esperados = kDialogosDasCaminhadas;
        esperados.sort();
        QCOMPARE(vistos, esperados);
    }
};

ZARV_WINDOW_TEST(WidestTexts, WidestTextsTest);

#include "tst_WidestTexts.moc"
