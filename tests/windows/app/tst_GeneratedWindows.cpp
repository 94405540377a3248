// One generated case of each module driven through the real windows: the
// values come from the module's step script (tests/support/StepScripts.h),
// each drawn from the limits and the suggestion its dialog offers given the
// values before it (a seeded draw, as the round-trip generator draws them);
// the module is then started from the toolbar and every value is typed with
// keys into the focused field of the real dialog (a suggestion taken with the
// dialog's "&Assistente" on that field), step after step, to the result
// window. Every text of every window shown and the status bar panels are
// recorded; the module's Save writes the file through the save dialog, a
// program started afresh opens it through the toolbar's Open, and the
// windows it shows must hold the same texts, the same status panels, and the
// same changed state of the file ("Salvar" off, as after Save).
//
// The choices of the script are made as the user makes them: options and
// buttons clicked, list rows reached with the arrows and clicked (an
// assistant pressed first where the list shows only then). The angle
// dialogs are typed in decimal degrees: the format is a choice of the
// script that the typing itself does not exercise (the format's own tests
// type the others). A case whose data give no result (nothing to save) is
// drawn again with the next seed; messages of the last step (the result's
// own) must come again on Open. Texts an opening writes otherwise on
// purpose are admitted from a written list, each with its reason.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QScrollBar>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/involutometry/InvSteps.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/ToolTipRoot.h"
#include "core/platform/Messages.h"
#include "core/analysis/AnalysisSetup.h"
#include "core/loadcap/Durezas.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/ResultGeoModulos.h"
#include "core/platform/Messages.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/trains/Variators.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"
#include "support/StepScripts.h"
#include "windows/BarPoints.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/StepWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
namespace fs = std::filesystem;
namespace rt = zarv::test::roteiros;

namespace {

// ---- "jdr": the gear trains -----------------------------------------------------------

std::string& falhaGeometriaJDR()
{
    static std::string janela;
    return janela;
}

// Every kind of the gear trains in one list: the ratio tables (0, 1), the pair
// by ratio and distance (2), the change gears (3), the epicyclic train (4),
// the stepped variator of each type (5) and the rack and pinion (6).
std::vector<rt::Roteiro> roteirosJDRTodos()
{
    std::vector<rt::Roteiro> r = rt::roteirosJDR();
    for (auto* f : {rt::roteirosJDRPar, rt::roteirosJDRSistemas})
        for (rt::Roteiro& t : f())
            r.push_back(std::move(t));
    std::stable_sort(r.begin(), r.end(), [](const rt::Roteiro& a, const rt::Roteiro& b) { return a.opcao < b.opcao; });
    // The first step whose OK leaves the pair's geometry failed (its message
    // "Não é possível calcular essa geometria."): the script walks on where
    // the windows show the message, so the case is drawn again.
    for (rt::Roteiro& t : r) {
        auto inicia = t.inicia;
        t.inicia = [inicia] {
            falhaGeometriaJDR().clear();
            inicia();
        };
        for (rt::Passo& p : t.passos) {
            auto ok = p.ok;
            p.ok = [ok, janela = p.janela](const rt::Valores& v, const std::vector<bool>& s) {
                ok(v, s);
                if (gEstado.gErroCalculo == -1 && falhaGeometriaJDR().empty())
                    falhaGeometriaJDR() = janela;
            };
        }
    }
    return r;
}

// "dce" through the windows: each option with each quantity for the wheel
// and for the shaving cutter once, six of the script's eighteen pairs (the
// two members' steps take their quantities apart; the core's round trip
// walks all eighteen): option 0 the same quantity for both, option 1 the
// shaving's the next after the wheel's.
std::vector<rt::Roteiro> roteirosDCEJanelas()
{
    static const char* const kPares[] = {"roda Sn, shaving Sn", "roda W, shaving W", "roda M, shaving M",
                                         "roda Sn, shaving W", "roda W, shaving M", "roda M, shaving Sn"};
    std::vector<rt::Roteiro> r;
    for (rt::Roteiro& t : rt::roteirosDCE())
        for (std::size_t i = 0; i < std::size(kPares); ++i)
            if (t.opcao == (i < 3 ? 0 : 1) && t.variante == kPares[i])
                r.push_back(std::move(t));
    return r;
}

// How the toolbar starts a module and how its first window takes the option.
struct Entrada {
    const char* modulo;
    int botao;
    const char* janela;  // null: the module has no option window
    const char* opcao;
    const char* confirma;
    std::vector<rt::Roteiro> (*roteiros)();  // the module's step scripts
};

// "cgc": each function of frmCGCFuncao (the system drawn with the rest of
// its first window), then pinion and rack, which the window offers with
// function 0 only (the draw of function 0 may not take it).
std::vector<rt::Roteiro> roteirosCGCJanelas()
{
    std::vector<rt::Roteiro> r = rt::roteirosCGC();
    for (rt::Roteiro& t : rt::roteirosCGCPorSistema())
        if (t.variante == "cremalheira")
            r.push_back(std::move(t));
    return r;
}

constexpr Entrada kEntradas[] = {
    {"DistCen", 13, "frmAFuncao", "optAFuncao", "cmdAFuncao", rt::roteirosDistCen},
    {"Angulos", 15, "frmAngFuncao", "optAngOpcoes", "cmdAngFuncao", rt::roteirosAngulos},
    {"DeslPerfil", 16, "frmDeslocFuncao", "optDeslocOpcoes", "cmdDeslocFuncao", rt::roteirosDeslPerfil},
    {"Recobrim", 17, nullptr, nullptr, nullptr, rt::roteirosRecobrim},
    {"Diametros", 14, "frmDFuncao", "optDOpcoes", "cmdDFuncao", rt::roteirosDiametros},
    {"Espes", 21, "frmEspFuncao", "optEspesOpcoes", "cmdEspesFuncao", rt::roteirosEspes},
    {"DimW", 22, "frmWFuncao", "optWOpcoes", "cmdWFuncao", rt::roteirosDimW},
    {"DimM", 23, "frmMFuncao", "optMOpcoes", "cmdMFuncao", rt::roteirosDimM},
    {"jdr", 27, "frmJDRFuncao", "optJogoRodas", "cmdJDRFuncao", roteirosJDRTodos},
    {"dce", 12, "frmDCfuncao", "optDCOpcao", "cmdDCOK", roteirosDCEJanelas},
    {"Des", 31, nullptr, nullptr, nullptr, rt::roteirosDes},
    {"Inv", 33, "frmProtubFuncao", "optProtub", "cmdProtubFuncao", rt::roteirosInv},
    {"Ajuste", 19, nullptr, nullptr, nullptr, rt::roteirosAjuste},
    {"Jogo", 20, nullptr, nullptr, nullptr, rt::roteirosJogo},
    {"Tempo", 35, "frmTempoFuncao", "optTFuncao", "cmdTFuncao", rt::roteirosTempo},
    {"tol", 29, "frmTOLFuncao", "optgrf", "cmdTOLFuncao", rt::roteirosTol},
    {"agm", 25, "frmAGMFuncao", "optAGMFuncao", "cmdAGMFuncao", rt::roteirosAGM},
    {"cgc", 11, "frmCGCFuncao", "optCGCFuncao", "cmdCGCFuncao", roteirosCGCJanelas},
    {"ccc", 9, nullptr, nullptr, nullptr, rt::roteirosCCC},
};

const Entrada* entradaDe(const std::string& modulo)
{
    for (const Entrada& e : kEntradas)
        if (modulo == e.modulo)
            return &e;
    return nullptr;
}

// One value of the case: what the script drew and how the dialog takes it.
struct Valor {
    std::string nome;  // "janela.valor"
    double valor = 0;
    rt::Oferta oferta;
    bool sugerido = false;
};

struct Caso {
    std::string parou;  // the script could not go on (why); empty when it reached the end
    std::vector<std::vector<Valor>> passos;
};

// ---- "Inv" and "Des": a case whose figure cannot be drawn ---------------------
// The involutometry's result window draws the figure from the hob's and the
// wheel's data, the tooth drawing generates the flanks on the last step's
// OK; data within every box that give no tooth make them say so and leave
// Save off: no result to save. The involutometry's script result says
// which; the drawing's generation leaves Save off.
bool semFigura(const rt::Roteiro& t)
{
    if (t.modulo == "Des")
        return !workflow::mainFrame().buttonEnabled(app::kBotaoSalva);
    return t.modulo == "Inv" && t.tela && t.tela().rfind("não desenhou", 0) == 0;
}

// Why a module with its own result window gives none with the case's data
// (empty when it gives one): the tolerances' tables end at a module of 70
// and a diameter of 10000 (the result refuses the data with its message);
// the load capacity's calculation may fail on the data.
std::string semResultadoProprio(const rt::Roteiro& t)
{
    if (t.modulo == "tol")
        if (const auto fora = fForaDasTabelasTolerancia())
            return *fora;
    // The load capacity's calculation may find the data within the limits
    // give no result (its message; Save stays off).
    if (t.modulo == "ccc")
        if (const std::string r = t.tela(); r.starts_with("falhou"))
            return r;
    // So may the complete geometry of "cgc" (a tooth pointed below its
    // usable tip, a thickness of no tooth, flanks that do not mesh): its
    // message "Não é possível calcular essa geometria.", no result sheet,
    // Save off.
    if (t.modulo == "cgc" && (gEstado.gErroCalculo == -1 || gEstado.gErroGeometria == -1))
        return "a geometria do par não se calcula com estes dados";
    return {};
}

// The analysis's geometry sheet: its profile generation may find no
// junction of a flank (very large gears) and then shows no sheet and turns
// Save off; such a case has nothing to save. Empty when the sheet shows.
std::string semFolhaAGM(const rt::Roteiro& t)
{
    if (t.modulo != "agm")
        return {};
    const bool mostra = dialogs::provisional([] {
        workflow::UiEdits e;
        return results::sPreencheResultGeoAGM(e);
    });
    return mostra ? std::string() : "a geometria não se desenha: sem folha, Salvar desligado";
}

// The case of the seed walked through the script in the core: each value the
// lower limit, the upper limit, the suggestion or a value between, drawn as
// the round-trip generator draws them; the angle formats decimal degrees.
Caso geraCaso(const rt::Roteiro& t, uint64_t semente)
{
    Caso c;
    std::mt19937_64 rng(semente * 7919 + static_cast<uint64_t>(t.opcao));
    resetProgramState();
    t.inicia();
    for (const rt::Passo& p : t.passos) {
        if (p.seleciona)
            p.seleciona();
        rt::Valores v;
        std::vector<bool> sugeridos;
        std::vector<Valor> passo;
        for (int tentativa = 0;; ++tentativa) {
            v.clear();
            sugeridos.clear();
            passo.clear();
            for (int i = 0; i < p.quantos(); ++i) {
                const std::string nome = p.janela + "." + p.nomes[static_cast<std::size_t>(i)];
                const std::optional<rt::Oferta> o = p.oferta(i, v);
                if (!o || !std::isfinite(o->inferior) || !std::isfinite(o->superior) || o->inferior > o->superior) {
                    c.parou = nome + ": sem limites que aceitem um valor";
                    return c;
                }
                // The window says it cannot calculate this geometry when the
                // field takes the focus: the user types other data.
                if (!o->aviso.empty()) {
                    c.parou = nome + ": a janela avisa: " + o->aviso;
                    return c;
                }
                double x;
                const int sorteio = std::uniform_int_distribution<int>(0, 3)(rng);
                if (nome.find(".formato") != std::string::npos)
                    x = 0;
                else if (o->medida)
                    x = rt::digitadoNasTeclas(*o->medida, *o);
                else
                    x = rt::sorteia(sorteio, *o, rng, rt::digitadoNasTeclas);
                v.push_back(x);
                const bool sug = !o->escolha && o->sugestao && *o->sugestao == x;
                sugeridos.push_back(sug);
                passo.push_back({nome, x, *o, sug});
            }
            // A refusal of OK, or the calculation OK runs failing (its
            // message, Save off): the user chooses other values.
            if ((!p.recusa || !p.recusa(v)) && (!p.falhaAposOk || !p.falhaAposOk(v)))
                break;
            if (tentativa == 20) {
                c.parou = p.janela + ": recusado";
                return c;
            }
        }
        p.ok(v, sugeridos);
        c.passos.push_back(passo);
    }
    // A case whose data give no result (the result window says it cannot
    // calculate, and there is nothing to save) is no round trip.
    if ((!t.tela && results::sPreencheTela().falhou) || semFigura(t))
        c.parou = "o resultado não se calcula com estes dados";
    else if (const std::string m = semFolhaAGM(t); !m.empty())
        c.parou = m;
    else if (t.tela)
        c.parou = semResultadoProprio(t);
    return c;
}

// The case's inputs, for a failure's message.
std::string entradas(const rt::Roteiro& t, const Caso& c)
{
    std::ostringstream s;
    s.precision(10);
    s << t.modulo << " " << t.opcao << (t.variante.empty() ? "" : " (" + t.variante + ")") << ":";
    for (const auto& passo : c.passos)
        for (const Valor& v : passo)
            s << " " << v.nome << "=" << (v.sugerido ? "assistente " : "") << v.valor;
    return s.str();
}

// A number as typed: `casas` decimals.
std::string texto(double v, int casas)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(casas);
    s << v;
    return s.str();
}

// A row of a list chosen as the user chooses it: a click on the row shown
// gives the list the keyboard, the arrows move to the row, and a click on it
// takes it (the lists that act on a click act then).
void escolheNaLista(QListWidget* l, int linha, const char* onde)
{
    QVERIFY2(l && l->isVisible(), onde);
    QVERIFY2(linha >= 0 && linha < l->count(), qPrintable(QString("%1: a lista não tem a linha %2").arg(onde).arg(linha)));
    QListWidgetItem* vista = l->currentItem() ? l->currentItem() : l->item(0);
    test::clica(l->viewport(), l->visualItemRect(vista).center());
    test::confereFoco(l, onde);
    for (int i = 0; i < l->count() && l->currentRow() != linha; ++i)
        test::tecla(l->currentRow() < linha ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY2(l->currentRow() == linha, qPrintable(QString("%1: as setas não chegam à linha %2").arg(onde).arg(linha)));
    test::clica(l->viewport(), l->visualItemRect(l->currentItem()).center());
}

// A number below 1 as a user enters it into a field that empties itself
// whenever its text reads as 0 (frmWk, frmKdentes, frmEsferas ...): "0",
// "0." and "." each vanish as typed, so "0.687" typed from its first key
// becomes "687". The user types the digits after the point, goes back to
// the start (Home) and types the "0." before them: "687", then "0.687"
// (no text on the way reads as 0). Other numbers are typed as they read.
bool abaixoDeUm(const std::string& texto)
{
    return texto.rfind("0.", 0) == 0 || texto.rfind("-0.", 0) == 0;
}
void digitaAbaixoDeUm(const char* janela, int campo, const std::string& texto)
{
    auto* d = dynamic_cast<ui::InputDialog*>(test::janela(janela));
    QVERIFY2(d && d->field(campo), janela);
    const std::size_t ponto = texto.find('.');
    test::digitaEm(d->field(campo), QString::fromStdString(texto.substr(ponto + 1)));
    if (QTest::currentTestFailed())
        return;
    test::tecla(Qt::Key_Home);
    test::digitaNoFoco(QString::fromStdString(texto.substr(0, ponto + 1)));
    QVERIFY2(d->fieldText(campo) == QString::fromStdString(texto),
             qPrintable(QString("%1: \"%2\" digitado ficou \"%3\"")
                            .arg(janela, QString::fromStdString(texto), d->fieldText(campo))));
}

// The fields of a dialog of several, from the first up to its last number
// below 1, typed in their order as a user types them (a later field's limits
// may follow from an earlier one: the inspection's end from its start); a
// number below 1 as digitaAbaixoDeUm types it. The fields after them are
// typed by the step. A field the dialog hides is not typed.
void digitaCamposAteAbaixoDeUm(const char* janela, const std::vector<std::string>& textos)
{
    auto* d = dynamic_cast<ui::InputDialog*>(test::janela(janela));
    QVERIFY2(d, janela);
    for (std::size_t i = 0; i < textos.size() && !QTest::currentTestFailed(); ++i) {
        const int campo = static_cast<int>(i);
        QVERIFY2(d->field(campo), janela);
        if (!d->field(campo)->isVisibleTo(d))
            continue;
        if (abaixoDeUm(textos[i]))
            digitaAbaixoDeUm(janela, campo, textos[i]);
        else
            test::digitaEm(d->field(campo), QString::fromStdString(textos[i]));
    }
}

// A step as the real window takes it: what the user does before the walk's
// step (choices of lists, an assistant that shows them), then the step.
struct PassoReal {
    test::passos::Passo passo;
    std::function<void()> antes;
    bool semConfirmar = false;  // the case ends with what `antes` does (no button confirms it)
    // Questions the step may ask that the script answers with their first
    // button ("Sim"), as the user does, and warnings it may show that the
    // script walks past (a part of the text each).
    std::vector<std::string> perguntas{};
    // The window `antes` acts on, when it is not the step's own (null: the step's).
    const char* onde = nullptr;
    // The step's window stays shown after its confirmation (the analysis's
    // table of options, from which another row may be chosen): the messages
    // of the result are the live run's even with it shown.
    bool fica = false;
    // A question the step's OK may ask, answered "Não" as the script
    // answers it (empty: none).
    std::string perguntaNao{};
};

// ---- scroll bars ---------------------------------------------------------------

// How the user moves a scroll bar (moveBarra).
enum class PelaBarra {
    // The keys, the keyboard given by a click on its arrow: Home takes it to
    // one end (the highest value where the bar runs from right to left) and
    // an arrow shows which way the values go.
    Teclas,
    // The keys, the bar reached with Tab: Home or End at its ends, else the
    // values rise with Right and PageDown; it stops where the bar stops (a
    // bar another one bounds).
    TeclasTab,
    // Clicks on its trough (a page at a time) and on its arrows (one), on
    // the side of the thumb where the value lies: the thumb moves toward the
    // click, so on a bar whose values run the other way (an inverted
    // appearance: the largest at the top) a higher value is above the thumb.
    Cliques,
};

// A scroll bar moved to `valor` as the user moves it (`como`): a page at a
// time while the value is a page or more away, then a line at a time, each
// key or click leaving it nearer the value, until the bar shows the value
// (but for TeclasTab, which stops where the bar stops).
void moveBarra(QScrollBar* b, int valor, const char* onde, PelaBarra como)
{
    QVERIFY2(b && b->isVisible() && b->isEnabled(), onde);
    // The keys of each way: a line less, a line more, a page less, a page more.
    std::array<Qt::Key, 4> teclas{Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
    int vezes = 40;
    if (como == PelaBarra::Teclas) {
        QVERIFY2(valor >= b->minimum() && valor <= b->maximum(),
                 qPrintable(QString("%1: %2 fora de %3 .. %4").arg(onde).arg(valor).arg(b->minimum()).arg(b->maximum())));
        const int lado = std::min(b->width(), b->height()) / 2;
        test::clica(b, QPoint(lado, lado));
        test::confereFoco(b, onde);
        test::tecla(Qt::Key_Home);
        const int ponta = b->value();
        test::tecla(Qt::Key_Down);
        const bool desceSobe = b->value() > ponta || (b->value() == ponta && ponta == b->maximum());
        teclas = desceSobe ? std::array{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}
                           : std::array{Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp};
        vezes = 4000;
    } else if (como == PelaBarra::TeclasTab) {
        b->setFocus(Qt::TabFocusReason);
        test::confereFoco(b, onde);
        if (QTest::currentTestFailed())
            return;
        if (valor <= b->minimum() || valor >= b->maximum()) {
            test::tecla(valor <= b->minimum() ? Qt::Key_Home : Qt::Key_End);
            return;
        }
        vezes = 60;
    }
    for (int i = 0; i < vezes && b->value() != valor; ++i) {
        const int antes = b->value(), falta = valor - antes;
        const bool pagina = std::abs(falta) >= b->pageStep();
        if (como == PelaBarra::Cliques) {
            // The parts after the thumb (below it, right of it) or those before it.
            const bool adiante = (falta > 0) != b->invertedAppearance();
            const QStyle::SubControl parte = adiante ? (pagina ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarAddLine)
                                                  : (pagina ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarSubLine);
            test::clica(b, test::pontoDaBarra(b, parte));
            QVERIFY2(std::abs(valor - b->value()) < std::abs(falta),
                     qPrintable(QString("%1: o clique afasta a barra de %2 (%3)").arg(onde).arg(valor).arg(b->value())));
        } else {
            test::tecla(teclas[(pagina ? 2 : 0) + (falta > 0 ? 1 : 0)]);
            if (como == PelaBarra::TeclasTab && b->value() == antes)
                break;
        }
    }
    if (como == PelaBarra::Teclas)
        QVERIFY2(b->value() == valor,
                 qPrintable(QString("%1: as teclas deixam %2, não %3").arg(onde).arg(b->value()).arg(valor)));
    else if (como == PelaBarra::Cliques)
        QVERIFY2(b->value() == valor, qPrintable(QString("%1: os cliques não chegam a %2").arg(onde).arg(valor)));
}

// ---- "jdr": its windows as the user works them ---------------------------------------

// A row of a grid clicked as the user clicks it (scrolled into view first).
void clicaLinha(QTableWidget* g, int linha, int coluna, const char* onde)
{
    QVERIFY2(g && g->isVisible(), onde);
    QVERIFY2(linha >= 0 && linha < g->rowCount(),
             qPrintable(QString("%1: a grade não tem a linha %2 (%3 linhas)").arg(onde).arg(linha + 1).arg(g->rowCount())));
    g->scrollToItem(g->item(linha, coluna));
    test::esvazia();
    test::clica(g->viewport(), g->visualItemRect(g->item(linha, coluna)).center());
    QVERIFY2(g->currentRow() == linha, qPrintable(QString("%1: o clique não escolhe a linha %2").arg(onde).arg(linha + 1)));
}

// The type of a variator's case, from its variant ("variador 1x2").
int tipoVariador(const rt::Roteiro& t)
{
    for (int i = 0; i < trains::kTiposVariador; ++i) {
        const std::string v = std::string("variador ") + trains::kVariadores[i].titulo;
        if (t.variante == v || t.variante.rfind(v + ",", 0) == 0)
            return i;
    }
    return -1;
}

// The gear trains' steps that are no field typed: the search windows, the
// tables whose row is clicked, the option windows and the pair's choices.
// False when the step is typed as any other.
bool passoJDR(const rt::Roteiro& t, const std::vector<Valor>& passo, const std::string& janela, PassoReal& r,
              std::deque<std::string>& textos, std::string& porque)
{
    test::passos::Passo& p = r.passo;
    if (!falhaGeometriaJDR().empty()) {
        porque = falhaGeometriaJDR() + ": a geometria do par não se calcula com estes dados";
        return true;
    }
    auto v = [&passo](std::size_t i) { return static_cast<int>(passo[i].valor); };
    auto digitado = [&textos](const Valor& x) -> const char* {
        return x.sugerido ? "*" : textos.emplace_back(texto(x.valor, x.oferta.casas)).c_str();
    };
    auto nome = [&textos](const char* n) { return textos.emplace_back(n).c_str(); };
    // The options of a pair's complete calculation (flank line, function
    // group, test group) and the protuberance box where the step has it.
    auto opcoesDoPar = [&](std::size_t de) {
        p.opcoes = {{"optmodifhelice", v(de)}, {"optgrf", v(de + 1)}, {"optgre", v(de + 2)}};
        if (passo.size() > de + 3)
            p.marcas = {{"chkProtuber", -1, v(de + 3) == 1}};
    };
    if (janela == "frmResultJDR" && (t.opcao == 0 || t.opcao == 1)) {
        // The ratio table's search: precision and largest number of sets on
        // their bars, the tooth sums of two stages typed (empty: free), then
        // "&Processar".
        // A search that finds no set shows its message and leaves nothing
        // to save (the case's state is the live run's end here).
        if (gTabelas.gTabelaJDR.empty()) {
            porque = "a pesquisa não acha jogo com estes dados";
            return true;
        }
        const char* w = nome(t.opcao == 0 ? "frmResJDR0" : "frmResJDR1");
        p.janela = w;
        const int rigor = v(0), maximo = 100 * v(1);
        std::vector<std::string> somas;
        for (std::size_t i = 2; i < passo.size(); ++i)
            somas.push_back(v(i) == 0 ? std::string() : std::to_string(v(i)));
        r.antes = [w, rigor, maximo, somas] {
            ui::Window* j = test::janela(w);
            moveBarra(j->ctl<QScrollBar>("brhRigorDiv"), rigor, "brhRigorDiv", PelaBarra::Teclas);
            moveBarra(j->ctl<QScrollBar>("brhNMaxResDiv"), maximo, "brhNMaxResDiv", PelaBarra::Teclas);
            const char* campos[] = {"txtZ1Z2", "txtZ3Z4"};
            for (std::size_t i = 0; i < somas.size() && i < 2; ++i) {
                QLineEdit* c = j->textBox(campos[i]);
                test::clica(c);
                test::tecla(Qt::Key_End);
                // One Backspace a character; a field that keeps its text
                // (the keyboard elsewhere) fails below.
                for (qsizetype n = c->text().size(); n > 0 && !c->text().isEmpty(); --n)
                    test::tecla(Qt::Key_Backspace);
                test::digitaNoFoco(QString::fromStdString(somas[i]));
                QVERIFY2(c->text() == QString::fromStdString(somas[i]), campos[i]);
            }
        };
        p.botao = "cmdResultJDROk";
        return true;
    }
    if (janela == "frmResultJDR") {
        // The change gears' search: the largest numbers of sets and the
        // precision on their bars, the axial feed's option where it shows,
        // then "&Processar".
        // Sets that do not give the workpiece (the window's message): no case.
        if (gTabelas.gTabelaDiv.empty() || (gGeo.gAnguloHelice != 0 && gTabelas.gTabelaDif.empty())) {
            porque = "as rodas da máquina não geram esta peça";
            return true;
        }
        const int div = v(0), dif = v(1), rigor = v(2), avanco = v(3);
        r.antes = [div, dif, rigor, avanco] {
            ui::Window* j = test::janela("frmResultJDR");
            // The differential's bars show for a helical wheel only.
            moveBarra(j->findChild<QScrollBar*>("brhNMaxResDiv"), div, "brhNMaxResDiv", PelaBarra::Teclas);
            for (const auto& [barra, valor] : {std::pair{"brhNMaxResDif", dif}, std::pair{"brhRigorDif", rigor}})
                if (QScrollBar* b = j->findChild<QScrollBar*>(barra); b && b->isVisible())
                    moveBarra(b, valor, barra, PelaBarra::Teclas);
            if (QRadioButton* o = j->option("optAvAxial", avanco); o && o->isVisible() && !o->isChecked())
                test::clica(o);
        };
        p.botao = "cmdResultJDROk";
        return true;
    }
    if (janela == "frmccc2") {
        // The wheel that drives (its button), then the ratio typed (equal
        // wheels: the field hidden).
        // Equal wheels: their button confirms the window at once.
        if (v(0) == 2) {
            p.botao = "cmdccc2rodaigual";
            return true;
        }
        p.antes = {v(0) == 0 ? "cmdccc2rodamenor" : "cmdccc2rodamaior"};
        p.valores = {digitado(passo[1])};
        p.botao = "cmdccc2ok";
        return true;
    }
    if (janela == "frmResJDR2") {
        // The table of pairs (of pinions): the row clicked, the options, "&Cálculo completo do par".
        const int linha = v(0) - 1;
        r.antes = [linha] {
            ui::Window* j = test::janela("frmResJDR2");
            clicaLinha(j->ctl<QTableWidget>("fxgResJDR2"), linha, 1, "frmResJDR2.fxgResJDR2");
        };
        opcoesDoPar(1);
        p.botao = "cmdResultJDROk";
        return true;
    }
    if (janela == "frmResJDR4") {
        const int linha = v(0) - 1;
        r.antes = [linha] {
            ui::Window* j = test::janela("frmResJDR4");
            clicaLinha(j->ctl<QTableWidget>("fxgResJDR4"), linha, 1, "frmResJDR4.fxgResJDR4");
        };
        opcoesDoPar(1);
        p.botao = "cmdResultPZOk";
        return true;
    }
    if (janela == "frmVariadConfig") {
        p.opcoes = {{"optEscalon", v(0)}, {"optRede", v(1)}};
        p.botao = "cmdEscalonOk";
        return true;
    }
    if (janela == "frmResJDR5") {
        // The band on its bars, "&Processar", the solution clicked; then
        // "&Cálculo completo do par" when the pair's menu follows.
        const int amp = v(0), red = v(1), linha = v(2) - 1;
        r.antes = [amp, red, linha] {
            ui::Window* j = test::janela("frmResJDR5");
            moveBarra(j->ctl<QScrollBar>("brhRTAmp"), amp, "brhRTAmp", PelaBarra::Teclas);
            moveBarra(j->ctl<QScrollBar>("brhRTRed"), red, "brhRTRed", PelaBarra::Teclas);
            if (QTest::currentTestFailed())
                return;
            test::clica(j->button("cmdRes5Ok"));
            const bool fim = test::espera([j] { return j->button("cmdRes5Ok")->text() == "&Processar"; });
            QVERIFY2(fim, "frmResJDR5: a pesquisa não termina");
            clicaLinha(j->ctl<QTableWidget>("fxgResJDR5"), linha, 1, "frmResJDR5.fxgResJDR5");
        };
        // Saved with the solution chosen and no pair: the case ends at the click.
        r.semConfirmar = t.variante.find(", sem par") != std::string::npos;
        p.botao = "cmdCalcComp";
        return true;
    }
    if (janela == "frmPar7") {
        // The pair, then its options.
        opcoesDoPar(1);
        p.opcoes.insert(p.opcoes.begin(), {"optPar7", v(0) - 1});
        p.botao = "cmdPar7Ok";
        return true;
    }
    if (janela == "frmQualidade") {
        // A pair whose geometry cannot be calculated (the quality's message)
        // leaves nothing to save (the case's state is the live run's end here).
        if (gEstado.gErroCalculo == -1 || gEstado.gErroGeometria == -1) {
            porque = "a geometria do par não se calcula com estes dados";
            return true;
        }
        p.botao = "cmdQualidade";
        p.indice = v(0) - 3;
        return true;
    }
    if (janela == "frmRaiosCristas") {
        // Each radius typed, or its box "r. máx" ticked (the field takes the upper limit).
        const bool max1 = v(2) == 1, max2 = v(3) == 1;
        p.marcas = {{"Check1", -1, max1}, {"Check2", -1, max2}};
        p.valores = {max1 ? "" : digitado(passo[0]), max2 ? "" : digitado(passo[1])};
        return true;
    }
    if (janela == "frmDiamPes") {
        // A tip radius that does not fit the root is changed, as the question offers.
        p.valores = {digitado(passo[0]), digitado(passo[1])};
        p.escolha = "cmdPerf";
        r.perguntas = {"deverá ser alterado para atender o diâmetro de pé"};
        return true;
    }
    if (janela == "frmZ0") {
        p.valores = {digitado(passo[0])};
        p.opcoes = {{"optDirecaoHob", v(1)}};
        return true;
    }
    if (janela == "frmDistC" && passo.size() == 2) {
        // The rack's distance and its box "backlash 0".
        p.valores = {digitado(passo[0])};
        p.marcas = {{"chkMola", -1, v(1) == 1}};
        return true;
    }
    if (janela == "frmMaquina") {
        // The machine reached with "&Próximo", the rules of the sums, the system.
        const int maquina = v(0);
        if (maquina != 1) {
            porque = "frmMaquina: uma máquina além da primeira";
            return true;
        }
        static const char* const kRegras[] = {"optAceitaDiv12", "optAceitaDiv34", "optAceitaDif12", "optAceitaDif34"};
        for (std::size_t i = 0; i < 4; ++i)
            p.opcoes.push_back({kRegras[i], v(i + 1)});
        p.opcoes.push_back({"optSistema", v(5)});
        p.botao = "cmdMaquinaOk";
        return true;
    }
    return false;
}

// ---- "dce" and "Inv": the choices of their first window ----------------------
// "dce": besides the conjugate sought (the option), the quantity given for the
// wheel and for the shaving cutter, read from the script's variant ("roda W,
// shaving M"). "Inv": the option is the profile kind the choices give, so the
// window takes the choices themselves: the chamfering and stock ticks and the
// protuberance option of the kind.
void escolhasDaPrimeiraJanela(const rt::Roteiro& t, test::passos::Passo& p)
{
    if (t.modulo == "dce") {
        auto quantidade = [&t](const char* membro) {
            const std::size_t i = t.variante.find(membro);
            const std::string q = i == std::string::npos ? "" : t.variante.substr(i + std::strlen(membro));
            return q.rfind("W", 0) == 0 ? 1 : q.rfind("M", 0) == 0 ? 2 : 0;
        };
        p.opcoes.push_back({"optDCFuncaoR", quantidade("roda ")});
        p.opcoes.push_back({"optDCFuncaoS", quantidade("shaving ")});
    } else if (t.modulo == "Inv") {
        const int tipo = t.opcao;
        p.marcas = {{"chkPermuta", 0, involutometry::fKindChanfra(tipo)},
                    {"chkPermuta", 1, involutometry::fKindSobremetal(tipo)}};
        p.opcoes = {{"optProtub", involutometry::fKindTangente(tipo)   ? 1
                                  : involutometry::fKindParalela(tipo) ? 2
                                                                       : 0}};
    }
}

// "Des": the root box's "&Assistente" opens the dedendum proposal, where the
// option of the script's variant (Perfil I or II) is clicked and "Ok" takes it.
void escolhaDoAssistenteDes(const rt::Roteiro& t, test::passos::Passo& p)
{
    if (t.modulo != "Des" || std::string(p.janela) != "frmDiamPe")
        return;
    p.escolha = "cmdPerf";
    p.opcaoEscolha = {"optPerfil", t.variante == "Perfil II" ? 1 : 0};
}

// ---- the fit, backlash, machining-time and tolerance modules ----------------

// The choices of frmTempoFuncao past the operation, by the configuration's
// variant (the options marked when the window opens, 0 of each group, left
// as they are).
std::vector<std::pair<const char*, int>> opcoesTempo(const std::string& variante)
{
    std::vector<std::pair<const char*, int>> o;
    auto tem = [&variante](const char* s) { return variante.find(s) != std::string::npos; };
    if (tem("radial"))
        o.push_back({"optTipoAv", 1});
    if (tem("tangencial"))
        o.push_back({"optTipoAv", 2});
    if (tem("bits"))
        o.push_back({"optTipoFer", 1});
    if (tem("longitudinal"))
        o.push_back({"optDirecao", 1});
    if (tem("transversal"))
        o.push_back({"optDirecao", 2});
    if (tem("eixo"))
        o.push_back({"optFormato", 1});
    return o;
}

bool moduloDeEscolhas(const rt::Roteiro& t)
{
    return t.modulo == "Ajuste" || t.modulo == "Jogo" || t.modulo == "Tempo" || t.modulo == "tol";
}

// The dialogs of choices of "Ajuste", "Jogo", "Tempo" and "tol" as the user
// makes them; false when the step is none of them.
bool passoDeEscolhas(const rt::Roteiro& t, const std::vector<Valor>& passo, PassoReal& r,
                     std::deque<std::string>& textos)
{
    if (passo.empty())
        return false;
    const std::string janela = passo[0].nome.substr(0, passo[0].nome.find('.'));
    test::passos::Passo& p = r.passo;
    auto v = [&passo](std::size_t i) { return static_cast<int>(passo[i].valor); };
    if (janela == "frmQualidade") {
        // The grade's button (grades 3 to 12).
        p.botao = "cmdQualidade";
        p.indice = v(0) - 3;
        return true;
    }
    if (janela == "frmDifTemperat") {
        // The three bars in the script's order (each pulls the others as it
        // moves), then the materials of both wheels and the housing.
        const int tcMax = v(0), tcMd = v(1), trMd = v(2);
        r.antes = [tcMax, tcMd, trMd] {
            ui::Window* w = test::janela("frmDifTemperat");
            moveBarra(w->ctl<QScrollBar>("sbhTCmax"), tcMax, "frmDifTemperat.sbhTCmax", PelaBarra::TeclasTab);
            moveBarra(w->ctl<QScrollBar>("sbhTCmd"), tcMd, "frmDifTemperat.sbhTCmd", PelaBarra::TeclasTab);
            moveBarra(w->ctl<QScrollBar>("sbhTRmd"), trMd, "frmDifTemperat.sbhTRmd", PelaBarra::TeclasTab);
        };
        p.opcoes = {{"optMatRoda1", v(3)}, {"optMatRoda2", v(4)}, {"optMatCx", v(5)}};
        p.botao = "cmdJogoOk";
        return true;
    }
    if (janela == "frmTelaAjuste") {
        // The series of each wheel's deviation and tolerance and the
        // centre distance's grade, each clicked in its list.
        const std::vector<int> linhas = {v(0), v(1), v(2), v(3), v(4)};
        r.antes = [linhas] {
            ui::Window* w = test::janela("frmTelaAjuste");
            const char* listas[] = {"lstAfastamento1", "lstAfastamento2", "lstClasse1", "lstClasse2", "lstAa"};
            for (std::size_t i = 0; i < linhas.size() && !QTest::currentTestFailed(); ++i)
                escolheNaLista(w->list(listas[i]), linhas[i], listas[i]);
        };
        p.botao = "cmdTelaAjOk";
        return true;
    }
    if (janela == "frmTOLFuncao") {
        // The function group (the option), the test group and the master
        // wheel's quality on its bar.
        const int mestre = v(1);
        r.antes = [mestre] {
            ui::Window* w = test::janela("frmTOLFuncao");
            moveBarra(w->ctl<QScrollBar>("brhMaster"), mestre, "frmTOLFuncao.brhMaster", PelaBarra::TeclasTab);
        };
        p.opcoes = {{"optgrf", t.opcao}, {"optgre", v(0)}};
        p.botao = "cmdTOLFuncao";
        return true;
    }
    if (janela == "frmZ0") {
        // The hob's starts typed and the hand of its helix clicked.
        p.valores.push_back(textos.emplace_back(texto(passo[0].valor, passo[0].oferta.casas)).c_str());
        p.opcoes = {{"optDirecaoHob", v(1)}};
        return true;
    }
    return false;
}

// ---- the geometric analysis ("agm") ------------------------------------------

// The configuration of the analysis's first window the script starts with:
// its options and its two check boxes, set on the window before its OK.
void configuracaoAGM(const rt::Roteiro& t, test::passos::Passo& p)
{
    const analysis::ConfigAGM c = dialogs::provisional([&t] {
        t.inicia();
        return analysis::configAtualAGM();
    });
    p.opcoes.push_back({"optSistema", c.sistema});
    p.opcoes.push_back({"optmodifhelice", c.modifHelice});
    p.opcoes.push_back({"optgrf", c.grupoFuncao});
    p.opcoes.push_back({"optgre", c.grupoEnsaio});
    p.marcas.push_back({"chkProtuber", -1, c.protuberancia == 1});
    p.marcas.push_back({"chkRaioTotal", -1, c.raioTotal == 1});
}

// The analysis's steps of a choice: the grade's button of the quality; the
// table of options sorted by error ("&Classifica Erro"), the script's row
// clicked at its point, then "&Ok" (a spur gear) or, for a helical one, the
// adjustment of its helix confirmed at the row's own angle. False when the
// step is none of them.
bool passoAGM(const Caso& c, const std::string& janela, const std::vector<Valor>& passo, PassoReal& r,
              std::vector<PassoReal>& l)
{
    // A step the data box skips (the centre distance of one wheel, the
    // helix diameter of a spur gear): no window.
    if (passo.empty())
        return true;
    bool helicoidal = false;
    for (const auto& q : c.passos)
        for (const Valor& x : q)
            helicoidal = helicoidal || (x.nome == "frmAngHelice.beta" && x.valor != 0);
    test::passos::Passo& p = r.passo;
    if (janela == "frmQualidAGM") {
        p.botao = "cmdQualidade";
        p.indice = static_cast<int>(passo[0].valor) - 3;
        l.push_back(r);
        return true;
    }
    if (janela != "frmResultAGM")
        return false;
    const int linha = static_cast<int>(passo[0].valor);
    r.antes = [linha] {
        ui::Window* w = test::janela("frmResultAGM");
        test::clica(w->button("cmdClassifica"));
        auto* grade = w->ctl<QTableWidget>("fxgResultAGM");
        QVERIFY2(grade && linha < grade->rowCount(), "frmResultAGM: a linha da tabela");
        test::clica(grade->viewport(), grade->visualItemRect(grade->item(linha, 3)).center());
    };
    if (helicoidal) {
        r.onde = "frmResultAGM";
        p.janela = "frmAHCorrige";
        p.botao = "cmdAHCorrigOk";
    } else {
        p.botao = "cmdResultAGMOk";
        r.fica = true;
    }
    l.push_back(r);
    return true;
}

// The windows a live run leaves shown that an opening does not show, each
// with its reason: (module, window).
struct JanelaAdmitida {
    const char* modulo;
    const char* janela;
    const char* motivo;
};
constexpr JanelaAdmitida kJanelasAdmitidas[] = {
    // The table of options stays shown behind the geometry sheet after the
    // choice; the file keeps the option chosen, and the opening shows its
    // sheet (the table comes from a new search, at the roots' step).
    {"agm", "frmResultAGM", "the table of options: the file keeps the option chosen, not the search"},
};

// The texts of the shown windows without the blocks of the windows an
// opening does not show on purpose.
QStringList semJanelasAdmitidas(const rt::Roteiro& t, const QStringList& textos)
{
    QStringList l;
    bool fora = false;
    for (const QString& x : textos) {
        if (x.startsWith('[')) {
            fora = false;
            for (const JanelaAdmitida& j : kJanelasAdmitidas)
                fora = fora || (t.modulo == j.modulo && x == QString("[%1]").arg(j.janela));
        }
        if (!fora)
            l << x;
    }
    return l;
}

// ---- "cgc" and "ccc": the kinds of their dialogs -------------------------

// A value as the walk types it: the text, or "*" for the assistant.
const char* valorDigitado(const Valor& x, std::deque<std::string>& textos)
{
    return x.sugerido ? "*" : textos.emplace_back(texto(x.valor, x.oferta.casas)).c_str();
}

// A check box brought to `estado` with a click, as the user ticks it.
void marca(QCheckBox* c, bool estado, const char* onde)
{
    QVERIFY2(c && c->isVisible() && c->isEnabled(), onde);
    if (c->isChecked() != estado)
        test::clica(c);
    QVERIFY2(c->isChecked() == estado, qPrintable(QString("%1: o clique não muda a marca").arg(onde)));
}

// An option clicked, and chosen.
void escolhe(QRadioButton* o, const char* onde)
{
    QVERIFY2(o && o->isVisible() && o->isEnabled(), onde);
    test::clica(o);
    QVERIFY2(o->isChecked(), qPrintable(QString("%1: o clique não escolhe a opção").arg(onde)));
}

// A slider moved to `valor` as the user moves it: a click gives it the
// keyboard, the arrows move it.
void moveSlider(QSlider* s, int valor, const char* onde)
{
    QVERIFY2(s && s->isVisible() && s->isEnabled(), onde);
    test::focaCampo(s, onde);
    int seta = Qt::Key_Right;
    for (int i = 0; i < 40 && s->value() != valor; ++i) {
        const int falta = std::abs(valor - s->value());
        test::tecla(seta);
        if (std::abs(valor - s->value()) >= falta)
            seta = seta == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
    QVERIFY2(s->value() == valor, qPrintable(QString("%1: as setas não chegam a %2").arg(onde).arg(valor)));
}

// A field of a dialog given its value: the assistant's ("*") with the field
// focused, or the text typed.
void preencheCampo(ui::InputDialog* d, int campo, const std::string& valor, const char* onde)
{
    QVERIFY2(d && d->field(campo), onde);
    test::focaCampo(d->field(campo), onde);
    if (QTest::currentTestFailed())
        return;
    if (valor == "*") {
        QVERIFY2(d->suggestionButton() && d->suggestionButton()->isEnabled(), onde);
        test::clica(d->suggestionButton());
    } else {
        test::digitaEm(d->field(campo), QString::fromStdString(valor));
    }
}

// The dialogs of "ccc" of their own kind (options, scroll bars, sliders,
// the load spectrum's table, lists): fills `r` and returns true for one.
bool passoCCC(const std::string& janela, const std::vector<Valor>& passo, PassoReal& r, std::deque<std::string>& textos,
              bool cremalheira)
{
    auto v = [&passo](std::size_t i) { return static_cast<int>(passo[i].valor); };
    test::passos::Passo& p = r.passo;
    if (janela == "frmccc0") {
        // The selectors on their scroll bars, the boxes, the groups and the
        // power's unit, in the order the script draws them, with two wheels
        // (their bar of driven wheels enabled); then the system of the case
        // (pinion and rack disables that bar and keeps its value).
        std::array<int, 14> c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = v(i);
        r.antes = [c, cremalheira] {
            ui::Window* w = test::janela("frmccc0");
            escolhe(w->option("OptCrema", 0), "frmccc0.OptCrema");
            const char* barras[] = {"brvsfmin1", "brvshmin1", "brvsfmax", "brvshmax", "brvfatrec1", "brvnumrodas1",
                                    "brvMaster"};
            for (std::size_t i = 0; i < 7 && !QTest::currentTestFailed(); ++i)
                moveBarra(w->ctl<QScrollBar>(barras[i]), c[i], barras[i], PelaBarra::Cliques);
            marca(w->check("chkLimiteVida"), c[7] == 1, "frmccc0.chkLimiteVida");
            marca(w->check("chkHeliceV"), c[8] == 1, "frmccc0.chkHeliceV");
            marca(w->check("chkSemiTopping", 0), (c[9] & 1) != 0, "frmccc0.chkSemiTopping(0)");
            marca(w->check("chkSemiTopping", 1), (c[9] & 2) != 0, "frmccc0.chkSemiTopping(1)");
            escolhe(w->option("optgrf", c[10]), "frmccc0.optgrf");
            escolhe(w->option("optgre", c[11]), "frmccc0.optgre");
            escolhe(w->option("optmodifhelice", c[12]), "frmccc0.optmodifhelice");
            escolhe(w->option("optModoN", c[13]), "frmccc0.optModoN");
            if (cremalheira)
                escolhe(w->option("OptCrema", 1), "frmccc0.OptCrema");
        };
        p.botao = "cmdsetupok";
        return true;
    }
    if (janela == "frmccc2") {
        // The arrangement's button; equal wheels and the rack ("Crem.", the
        // step's one value) confirm the step by it.
        if (passo.size() == 1) {
            p.botao = "cmdCrema";
            return true;
        }
        const int arranjo = v(0);
        if (arranjo == 2) {
            p.botao = "cmdccc2rodaigual";
            return true;
        }
        p.antes = {arranjo == 0 ? "cmdccc2rodamenor" : "cmdccc2rodamaior"};
        p.valores = {textos.emplace_back(texto(passo[1].valor, passo[1].oferta.casas)).c_str()};
        return true;
    }
    if (janela == "frmccc4") {
        // The spectrum's rows: speed, power and share, each typed into its
        // box and left with Tab.
        std::vector<std::array<std::string, 3>> linhas;
        for (std::size_t i = 0; i + 2 < passo.size(); i += 3)
            linhas.push_back({texto(passo[i].valor, passo[i].oferta.casas),
                              texto(passo[i + 1].valor, passo[i + 1].oferta.casas),
                              texto(passo[i + 2].valor, passo[i + 2].oferta.casas)});
        r.antes = [linhas] {
            for (std::size_t l = 0; l < linhas.size() && !QTest::currentTestFailed(); ++l) {
                const int linha = static_cast<int>(l);
                test::ccc::preenche("txtccc4R", linha, linhas[l][0].c_str());
                test::ccc::preenche("txtccc4N", linha, linhas[l][1].c_str());
                test::ccc::preenche("txtccc4U", linha, linhas[l][2].c_str());
            }
        };
        return true;
    }
    if (janela == "frmccc3") {
        p.opcoes = {{"optmat1", v(0)}, {"optmat2", v(1)}, {"optQM1", v(2)}, {"optQM2", v(3)}};
        return true;
    }
    if (janela == "frmccc6") {
        // Each wheel with its field focused (its frames enabled then): the
        // unit among those its material enables, the core class where it is
        // offered, then the hardness. The class is clicked where the
        // hardness (or the suggestion) lies within its limits; else the material's box takes it
        // (the step script's OK keeps the limits so): a class other than
        // the one chosen on opening is clicked first, and "&Limpar" puts the
        // material's limits back, the class staying chosen.
        std::array<int, 2> unidade{v(0), v(3)}, nucleo{v(1), v(4)};
        const std::array<std::string, 2> dureza{valorDigitado(passo[2], textos), valorDigitado(passo[5], textos)};
        r.antes = [unidade, nucleo, dureza] {
            ui::InputDialog* d = test::dialogo("frmccc6");
            const char* const grupos[] = {"optDureza1", "optDureza2"};
            const char* const nucleos[] = {"OptNucleo1", "OptNucleo2"};
            // The unit option of a wheel: the n-th its material enables (its
            // frame is enabled only while its field has the focus).
            auto opcaoDaUnidade = [&](int w) -> int {
                const loadcap::MaterialDureza* m = loadcap::fMaterialDureza(gEntCap.gMaterial[static_cast<std::size_t>(w)]);
                int n = 0;
                for (int i = 0; i < 3; ++i)
                    if (m && m->unidades[static_cast<std::size_t>(i)] && n++ == unidade[static_cast<std::size_t>(w)])
                        return i;
                return loadcap::kHB;
            };
            std::array<bool, 2> clica{};
            bool limpa = false;
            for (int w = 0; w < 2; ++w) {
                const std::size_t k = static_cast<std::size_t>(w);
                const loadcap::LimitesDureza classe =
                    loadcap::fLimitesCaixaDureza(gEntCap.gMaterial[k], opcaoDaUnidade(w), nucleo[k]);
                // The suggestion ("*", "&Assistente") lies within the class's limits.
                const double valor = num::parseNumber(dureza[k]);
                clica[k] = dureza[k] == "*" || (valor >= classe.inferior && valor <= classe.superior);
                QRadioButton* o = d->option(nucleos[w], nucleo[k]);
                if (!clica[k] && loadcap::fNucleoOferecido(gEntCap.gMaterial[k]) && !o->isChecked()) {
                    test::focaCampo(d->field(w), "frmccc6");
                    escolhe(o, nucleos[w]);
                    limpa = true;
                }
            }
            if (limpa)
                test::clica(d->clearButton());
            for (int w = 0; w < 2 && !QTest::currentTestFailed(); ++w) {
                const std::size_t k = static_cast<std::size_t>(w);
                test::focaCampo(d->field(w), "frmccc6");
                escolhe(d->option(grupos[w], opcaoDaUnidade(w)), grupos[w]);
                // The class's limits come with a click on it: one already
                // chosen (class 0 on opening) is reached through another.
                if (QRadioButton* o = d->option(nucleos[w], nucleo[k]); clica[k] && o->isVisible() && o->isEnabled()) {
                    if (o->isChecked())
                        escolhe(d->option(nucleos[w], nucleo[k] == 0 ? 1 : 0), nucleos[w]);
                    escolhe(o, nucleos[w]);
                }
                preencheCampo(d, w, dureza[k], "frmccc6");
            }
        };
        return true;
    }
    if (janela == "frmDistCent") {
        // The distance, then the quality on the slider.
        const std::string a = valorDigitado(passo[0], textos);
        const int q = v(1);
        r.antes = [a, q] {
            ui::InputDialog* d = test::dialogo("frmDistCent");
            preencheCampo(d, 0, a, "frmDistCent");
            moveSlider(d->ctl<QSlider>("sldQualidade"), q, "frmDistCent.sldQualidade");
        };
        return true;
    }
    if (janela == "frmNumDentes") {
        // The option's button takes the pair.
        p.botao = "cmdNumDentes";
        p.indice = v(0);
        return true;
    }
    if (janela == "frmDeslocPerf") {
        p.opcoes = {{"optDesloc", v(0)}};
        p.valores = {valorDigitado(passo[1], textos)};
        return true;
    }
    if (janela == "frmFatorAplic") {
        // A vibration risk asks whether to narrow the wheels: "Não".
        r.perguntaNao = dialogs::kMsgRiscoVibracao;
        // Its suggestion is "&Padrão" (the assistant opens the machines).
        if (passo[0].sugerido)
            p.antes = {"cmdFatorAplicPadrao"};
        else
            p.valores = {textos.emplace_back(texto(passo[0].valor, passo[0].oferta.casas)).c_str()};
        return true;
    }
    if (janela == "frmArranjoFisico") {
        // The arrangement on the slider (it empties the distances), then L
        // typed (its assistant goes back to arrangement 1: the value it
        // proposes is typed instead) and s where the arrangement asks it
        // (arrangements 1 and 2 hold it at 0, the field disabled).
        const int arranjo = v(0);
        const std::array<std::string, 2> d{texto(passo[1].valor, passo[1].oferta.casas),
                                           texto(passo[2].valor, passo[2].oferta.casas)};
        r.antes = [arranjo, d] {
            ui::InputDialog* j = test::dialogo("frmArranjoFisico");
            moveSlider(j->ctl<QSlider>("sldArranjo"), arranjo, "frmArranjoFisico.sldArranjo");
            preencheCampo(j, 0, d[0], "frmArranjoFisico");
            if (j->field(1)->isEnabled() || arranjo > 2)
                preencheCampo(j, 1, d[1], "frmArranjoFisico");
        };
        return true;
    }
    if (janela == "frmDiamEixo" || janela == "frmViscosidade") {
        // The value, then the option (leaving an option takes the keyboard
        // to OK, not to a field clicked after it); none chosen: -1.
        const std::string valor = valorDigitado(passo[0], textos), nome = janela;
        const int opcao = v(1);
        r.antes = [valor, nome, opcao] {
            ui::InputDialog* d = test::dialogo(nome.c_str());
            preencheCampo(d, 0, valor, nome.c_str());
            // The viscosity left enables the kinds it admits (and chooses
            // one): a kind it does not admit stays the window's.
            test::tecla(Qt::Key_Tab);
            QRadioButton* o = d->option(nome == "frmDiamEixo" ? "optAjuste" : "optTipoLub", opcao);
            if (opcao >= 0 && o->isEnabled())
                escolhe(o, nome.c_str());
        };
        return true;
    }
    if (janela == "frmDiamAro") {
        // Both diameters, then the web thickness's row where one is chosen
        // (the rack: the pinion's rim alone).
        if (passo.size() == 1) {
            p.valores = {valorDigitado(passo[0], textos)};
            return true;
        }
        const std::array<std::string, 2> d{valorDigitado(passo[0], textos), valorDigitado(passo[1], textos)};
        const int bs = v(2);
        r.antes = [d, bs] {
            ui::InputDialog* j = test::dialogo("frmDiamAro");
            preencheCampo(j, 0, d[0], "frmDiamAro");
            preencheCampo(j, 1, d[1], "frmDiamAro");
            // The list is on only for a rim above the shaft.
            if (bs >= 0 && j->list("lstBs")->isEnabled())
                escolheNaLista(j->list("lstBs"), bs, "frmDiamAro.lstBs");
        };
        return true;
    }
    if (janela == "frmVida") {
        // The life typed, the graphs' extent on its scroll bar.
        const std::string horas = valorDigitado(passo[0], textos);
        const int extensao = v(1);
        r.antes = [horas, extensao] {
            ui::InputDialog* d = test::dialogo("frmVida");
            preencheCampo(d, 0, horas, "frmVida");
            moveBarra(d->ctl<QScrollBar>("hscExtensao"), extensao, "frmVida.hscExtensao", PelaBarra::Cliques);
        };
        return true;
    }
    return false;
}

// The steps of "cgc" (and those "ccc" shares) the common kinds do not take:
// fills `r` and returns true for such a step.
bool passoDeCarga(const rt::Roteiro& t, const std::string& janela, const std::vector<Valor>& passo, PassoReal& r,
                  std::deque<std::string>& textos)
{
    if (t.modulo != "cgc" && t.modulo != "ccc")
        return false;
    auto v = [&passo](std::size_t i) { return static_cast<int>(passo[i].valor); };
    test::passos::Passo& p = r.passo;
    if (janela == "frmCGCFuncao") {
        // The system first (pinion and rack leaves function 0 alone), the
        // function, the type (function 0 disables the types: the gear pair
        // selected again after the rack enables them), the flank line, the
        // groups, the protuberance and the master's quality on its scroll
        // bar.
        const int funcao = t.opcao;
        std::array<int, 7> c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = v(i);
        r.antes = [funcao, c] {
            ui::Window* w = test::janela("frmCGCFuncao");
            escolhe(w->option("optCrema", c[0]), "frmCGCFuncao.optCrema");
            escolhe(w->option("optCGCFuncao", funcao), "frmCGCFuncao.optCGCFuncao");
            if (c[0] == 0 && !w->option("optTipo", c[1])->isChecked() && !w->option("optTipo", c[1])->isEnabled()) {
                escolhe(w->option("optCrema", 1), "frmCGCFuncao.optCrema");
                escolhe(w->option("optCrema", 0), "frmCGCFuncao.optCrema");
            }
            if (QRadioButton* o = w->option("optTipo", c[1]); o->isEnabled())
                escolhe(o, "frmCGCFuncao.optTipo");
            QVERIFY2(w->option("optTipo", c[1])->isChecked(), "frmCGCFuncao.optTipo");
            escolhe(w->option("optmodifhelice", c[2]), "frmCGCFuncao.optmodifhelice");
            escolhe(w->option("optgrf", c[3]), "frmCGCFuncao.optgrf");
            escolhe(w->option("optgre", c[4]), "frmCGCFuncao.optgre");
            marca(w->check("chkProtuber"), c[5] == 1, "frmCGCFuncao.chkProtuber");
            moveBarra(w->ctl<QScrollBar>("brhMaster"), c[6], "frmCGCFuncao.brhMaster", PelaBarra::Cliques);
        };
        p.botao = "cmdCGCFuncao";
        return true;
    }
    if (janela == "frmRaiosCristas") {
        // Each wheel's field in turn: "r. máx" ticked (the field takes the
        // upper limit), or the radius typed or the assistant's.
        const std::array<std::string, 2> raio{valorDigitado(passo[0], textos), valorDigitado(passo[1], textos)};
        const std::array<bool, 2> maximo{v(2) == 1, v(3) == 1};
        r.antes = [raio, maximo] {
            ui::InputDialog* d = test::dialogo("frmRaiosCristas");
            for (int i = 0; i < 2 && !QTest::currentTestFailed(); ++i) {
                test::focaCampo(d->field(i), "frmRaiosCristas");
                const std::size_t k = static_cast<std::size_t>(i);
                if (maximo[k])
                    marca(d->check(i == 0 ? "Check1" : "Check2"), true, "frmRaiosCristas: r. máx");
                else if (raio[k] == "*")
                    test::clica(d->suggestionButton());
                else
                    test::digitaEm(d->field(i), QString::fromStdString(raio[k]));
            }
        };
        return true;
    }
    if (janela == "frmDiamPes") {
        // The assistant offers the tool's profile: the plain one (the first
        // option) and its "Ok".
        p.valores = {valorDigitado(passo[0], textos), valorDigitado(passo[1], textos)};
        p.escolha = "cmdPerf";
        p.opcaoEscolha = {"optPerfil", 0};
        // Leaving each field ("cgc") tests the tool's tip radius against the
        // field's default root: it tells that no radius cuts it, or that the
        // radius is reduced (the script's OK reduces it as well); "&OK" asks
        // to reduce a radius that does not cut the root typed ("Sim", as the
        // script answers). The user takes each and goes on.
        r.perguntas = {"deverá ser alterado para atender o diâmetro de pé", dialogs::kMsgRaioAlterado,
                       dialogs::kMsgGeracaoImpossivel, dialogs::kMsgDiamUtilPeInalcancavel};
        return true;
    }
    if (janela == "frmQualidade") {
        // The grade's button (grades 3 to 12) confirms it.
        p.botao = "cmdQualidade";
        p.indice = v(0) - 3;
        return true;
    }
    return passoCCC(janela, passo, r, textos, t.modulo == "ccc" && t.opcao == 1);
}

// The steps of the walk through the real windows, from the case: the angle
// dialogs their angle (decimal degrees) and the hand; the lists and options
// of a window the rows and options the script chose; the others each field
// typed, or "*" for the assistant. Empty with `porque` set when a step takes
// a choice the windows cannot give.
std::vector<PassoReal> passosDoCaso(const rt::Roteiro& t, const Entrada& e, const Caso& c,
                                    std::deque<std::string>& textos, std::string& porque)
{
    std::vector<PassoReal> l;
    if (e.janela && (c.passos.empty() || c.passos[0].empty() || c.passos[0][0].nome.rfind(e.janela, 0) != 0))
        l.push_back({{e.janela, {}, {{e.opcao, t.opcao}}, e.confirma}, {}});
    if (e.janela && !l.empty())
        escolhasDaPrimeiraJanela(t, l.back().passo);
    // The machining time's configuration past the operation.
    if (t.modulo == "Tempo" && !l.empty())
        for (const auto& o : opcoesTempo(t.variante))
            l.back().passo.opcoes.push_back(o);
    // The stepped variator's type, on the window its kind shows first.
    if (t.modulo == "jdr" && t.opcao == 5)
        l.push_back({{"frmMenuVarEsc", {}, {{"optVarEsc", tipoVariador(t)}}, "cmdVarEscOk"}, {}});
    // The over-ball dimension's teeth, external or internal, on its first window.
    if (t.modulo == "DimM" && !t.variante.empty())
        l.back().passo.opcoes.push_back({"optMTipo", t.variante == "dentado interno" ? 1 : 0});
    if (t.modulo == "agm")
        configuracaoAGM(t, l.back().passo);
    // The angles' functions of a sub-option: the window of the function's
    // variants, its option (of the group it shows) chosen by the variant's
    // place in the script's list.
    if (t.modulo == "Angulos" && !t.variante.empty()) {
        int sub = 0;
        for (const rt::Roteiro& o : rt::roteirosAngulos()) {
            if (o.opcao != t.opcao)
                continue;
            if (o.variante == t.variante)
                break;
            ++sub;
        }
        PassoReal r;
        r.passo = {"frmFuncaoAng", {}, {}, "cmdAngFuncao"};
        r.antes = [sub] {
            ui::Window* w = test::janela("frmFuncaoAng");
            for (const char* grupo : {"optFuncaoAT", "optFuncaoAWT"})
                if (QRadioButton* o = w->option(grupo, sub); o && o->isVisible()) {
                    test::clica(o);
                    return;
                }
            QFAIL("frmFuncaoAng: nenhum grupo de opções mostrado");
        };
        l.push_back(r);
    }
    for (const auto& passo : c.passos) {
        PassoReal r;
        test::passos::Passo& p = r.passo;
        const std::string janela = passo.empty() ? std::string() : passo[0].nome.substr(0, passo[0].nome.find('.'));
        p.janela = textos.emplace_back(janela).c_str();  // a deque keeps its strings in place
        auto v = [&passo](std::size_t i) { return static_cast<int>(passo[i].valor); };
        if (t.modulo == "jdr" && passoJDR(t, passo, janela, r, textos, porque)) {
            if (!porque.empty())
                return {};
            l.push_back(r);
            continue;
        }
        if (moduloDeEscolhas(t) && passoDeEscolhas(t, passo, r, textos)) {
            l.push_back(r);
            continue;
        }
        if (passoDeCarga(t, janela, passo, r, textos)) {
            l.push_back(r);
            continue;
        }
        if (janela == "frmAFuncao") {
            // The function, the quality group (which fills the list of
            // classes), the class and, where it applies, the transmission.
            const int funcao = t.opcao, qualidade = v(0), classe = v(1), tipo = passo.size() > 2 ? v(2) : -1;
            r.antes = [funcao, qualidade, classe, tipo] {
                ui::Window* w = test::janela("frmAFuncao");
                test::clica(w->option("optAFuncao", funcao));
                test::clica(w->option("optQualidade", qualidade));
                escolheNaLista(w->list("lstAa"), classe, "frmAFuncao.lstAa");
                if (tipo >= 0)
                    test::clica(w->option("optTipoTransm", tipo));
            };
            p.botao = "cmdAFuncao";
            l.push_back(r);
            continue;
        }
        if (janela == "frmAfastamento") {
            // A series chosen: the assistant shows the list and the ranges,
            // the row and the range are clicked, and Asne is the lookup
            // the window writes (the suggestion) or is typed. The draw
            // offers a range only with a series, one the assistant leaves
            // enabled: any other is a fault of the draw.
            const int serie = v(0), faixa = v(1);
            const bool porFaixa = dialogs::afastamentoPorFaixa();
            if (porFaixa && (serie < 11) != (faixa < 11))
                r.antes = [] { QFAIL("frmAfastamento: o sorteio deu uma faixa sem série ou uma série sem faixa"); };
            else if (serie < 11)
                r.antes = [serie, faixa, porFaixa] {
                    ui::Window* w = test::janela("frmAfastamento");
                    test::clica(w->button("cmdAfastamPadrao"));
                    escolheNaLista(w->list("lstAfastamento1"), serie, "frmAfastamento.lstAfastamento1");
                    if (porFaixa) {
                        QVERIFY2(w->option("optDiamPrim", faixa)->isEnabled(), "frmAfastamento: a faixa desligada");
                        test::clica(w->option("optDiamPrim", faixa));
                    }
                };
            p.valores.push_back(passo[2].sugerido ? "" : textos.emplace_back(texto(passo[2].valor, passo[2].oferta.casas)).c_str());
            l.push_back(r);
            continue;
        }
        if (t.modulo == "agm" && passoAGM(c, janela, passo, r, l))
            continue;
        if (janela == "frmFuncaoAng") {
            // The transmission type of the shifts.
            p.opcoes.push_back({"optDeslocTipo", v(0)});
            p.botao = "cmdAngFuncao";
            l.push_back(r);
            continue;
        }
        if (janela == "frmEspessuras" && passo.size() == 4) {
            // The layout with the deviation lists: each wheel's series
            // clicked in its list (11: none), then each thickness typed or
            // the assistant's (the series of the list, the module's default
            // when none was clicked).
            const int s1 = v(0), s2 = v(2);
            r.antes = [s1, s2] {
                ui::Window* w = test::janela("frmEspessuras");
                if (s1 < 11)
                    escolheNaLista(w->list("lstAfastamento1"), s1, "frmEspessuras.lstAfastamento1");
                if (s2 < 11)
                    escolheNaLista(w->list("lstAfastamento2"), s2, "frmEspessuras.lstAfastamento2");
            };
            for (std::size_t i : {std::size_t{1}, std::size_t{3}})
                p.valores.push_back(passo[i].sugerido ? "*"
                                                      : textos.emplace_back(texto(passo[i].valor, passo[i].oferta.casas)).c_str());
            l.push_back(r);
            continue;
        }
        if (janela == "frmPropriedade") {
            // The meshing property: the button of the row of the proposal chosen.
            p.botao = "cmdDeslocPerf";
            p.indice = v(0) - 1;
            l.push_back(r);
            continue;
        }
        if (janela == "frmTolerEsps") {
            // A series chosen (10: none): the assistant shows the list, the
            // row is chosen, and Tsn is the lookup the window writes (the
            // suggestion) or is typed; no series, the assistant's value
            // (series 26) or a value typed.
            const int serie = v(0);
            if (serie < 10)
                r.antes = [serie] {
                    ui::Window* w = test::janela("frmTolerEsps");
                    test::clica(w->button("cmdTolerEspesPadrao"));
                    escolheNaLista(w->list("lstTolerEspes"), serie, "frmTolerEsps.lstTolerEspes");
                };
            p.valores.push_back(passo[1].sugerido ? (serie < 10 ? "" : "*")
                                                  : textos.emplace_back(texto(passo[1].valor, passo[1].oferta.casas)).c_str());
            l.push_back(r);
            continue;
        }
        std::vector<std::optional<std::string>> campos;  // per field of several: its text typed (none: the assistant's)
        for (const Valor& x : passo) {
            const std::string campo = x.nome.substr(x.nome.find('.') + 1);
            if (campo.rfind("formato", 0) == 0) {
                p.formato = 0;
            } else if (campo == "mão") {
                // The hand, where the module's helix window shows it (the
                // single-quantity modules without a hand hide it).
                const int mao = static_cast<int>(x.valor);
                const std::string onde = janela;
                auto antes = r.antes;
                r.antes = [antes, mao, onde] {
                    if (antes)
                        antes();
                    ui::Window* w = test::janela(onde.c_str());
                    if (QRadioButton* o = w->option("optDirecao", mao); o && o->isVisible() && o->isEnabled())
                        test::clica(o);
                };
            } else if (campo == "dentes retos") {
                // The rack's teeth (-1 straight, 0 inclined) in their frame.
                const int opcao = x.valor != 0 ? 1 : 0;
                const std::string onde = janela;
                auto antes = r.antes;
                r.antes = [antes, opcao, onde] {
                    if (antes)
                        antes();
                    escolhe(test::janela(onde.c_str())->option("OptCrema", opcao), "frmAngHelice.OptCrema");
                };
            } else if (x.oferta.escolha) {
                porque = x.nome + ": uma escolha que o passeio não dá";
                return {};
            } else if (const std::string digitado = texto(x.valor, x.oferta.casas);
                       !x.sugerido && passo.size() == 1 && abaixoDeUm(digitado)) {
                // A number below 1 of a one-field dialog typed as a user
                // does (digitaAbaixoDeUm); the walk then leaves the field.
                const std::string onde = janela;
                r.antes = [onde, digitado] { digitaAbaixoDeUm(onde.c_str(), 0, digitado); };
                p.valores.push_back("");
            } else {
                if (passo.size() > 1) {
                    campos.resize(p.valores.size());
                    campos.push_back(x.sugerido ? std::nullopt : std::optional<std::string>(digitado));
                }
                p.valores.push_back(x.sugerido ? "*" : textos.emplace_back(digitado).c_str());
            }
        }
        // A number below 1 in a dialog of several fields: it and the fields
        // before it typed first (digitaCamposAteAbaixoDeUm), where none of
        // them is the assistant's. Not in an angle dialog (a format drawn):
        // its one angle field takes its text in the format clicked first.
        const auto ultimo = std::find_if(campos.rbegin(), campos.rend(),
                                         [](const auto& c) { return c && abaixoDeUm(*c); });
        if (ultimo != campos.rend() && p.formato < 0) {
            const std::size_t ate = static_cast<std::size_t>(campos.rend() - ultimo);
            std::vector<std::string> antesDoOk;
            for (std::size_t i = 0; i < ate && campos[i]; ++i)
                antesDoOk.push_back(*campos[i]);
            if (antesDoOk.size() == ate) {
                const std::string onde = janela;
                auto antes = r.antes;
                r.antes = [antes, onde, antesDoOk] {
                    if (antes)
                        antes();
                    if (!QTest::currentTestFailed())
                        digitaCamposAteAbaixoDeUm(onde.c_str(), antesDoOk);
                };
                for (std::size_t i = 0; i < ate; ++i)
                    p.valores[i] = "";
            }
        }
        escolhaDoAssistenteDes(t, p);
        l.push_back(r);
    }
    return l;
}

std::unique_ptr<ui::MainWindow> programaNovo()
{
    test::modulos::programaNovo();
    auto mw = std::make_unique<ui::MainWindow>();
    mw->show();
    return mw;
}

// What a module's case leaves on the screen: every shown window's texts,
// the status panels, and the toolbar and menus (Save among them).
struct Visto {
    QStringList textos, paineis, barra;
};

Visto visto(const ui::MainWindow& mw)
{
    return {test::textosDasJanelasMostradas(), test::paineisVistos(mw), test::barraVista(mw)};
}

// The options whose generated case the windows do not yet take, each with
// its reason; reported, to be walked once the reason is gone.
struct Pendente {
    const char* caso;
    const char* motivo;
};
// (none now: every option of every module walks)
const std::vector<Pendente> kPendentes = {};

// Texts an opened file shows otherwise than the live entry on purpose, each
// with its reason: (module, option (-1 every option), live text, reopened text).
struct Admitida {
    const char* modulo;
    int opcao;
    const char* vivo;
    const char* aberto;
};
constexpr Admitida kAdmitidas[] = {
    // The angles' option 0 from the normal pressure angle: the calculation-
    // option window writes "Ang Pres normal" during entry, the opening
    // writes "Ang Pres transv." (the restore of the angles' box as it was).
    {"Angulos", 0, "lblCxDados(1)=Ang Pres normal", "lblCxDados(1)=Ang Pres transv."},
    // The angles' option 8: the helix angle's OK writes no caption in its
    // row (its dispatch row names none), the opening captions step 1 with
    // the angle's unit as for every angle it restores.
    {"Angulos", 8, "cmdAngAltera(1)=Ângulo de hélice", "cmdAngAltera(1)=Angulo de hélice (dec)"},
    // The conjugate diameters, every option (-1): an opened file shows the
    // status panels 1 to 3 visible and empty; the opening writes no text into
    // the configuration window's panels (passing through that window writes
    // them again). The status panels by number, then as the main window's
    // panels (sfmin, shmin, fr) among the toolbar and menus.
    {"dce", -1, "1= Diâmetro no shaving sobre o perfil da Roda ", "1="},
    {"dce", -1, "1= Diâmetro na roda sobre o perfil do Shaving ", "1="},
    {"dce", -1, "2= Função da Espessura circular normal da roda ", "2="},
    {"dce", -1, "2= Função da Dimensão W (sobre dentes) da roda ", "2="},
    {"dce", -1, "2= Função da Dimensão M (sobre esferas) da roda ", "2="},
    {"dce", -1, "3= Função da Espessura circular normal do shaving ", "3="},
    {"dce", -1, "3= Função da Dimensão W (sobre dentes) do shaving ", "3="},
    {"dce", -1, "3= Função da Dimensão M (sobre esferas) do shaving ", "3="},
    {"dce", -1, "sfmin= Diâmetro no shaving sobre o perfil da Roda ", "sfmin="},
    {"dce", -1, "sfmin= Diâmetro na roda sobre o perfil do Shaving ", "sfmin="},
    {"dce", -1, "shmin= Função da Espessura circular normal da roda ", "shmin="},
    {"dce", -1, "shmin= Função da Dimensão W (sobre dentes) da roda ", "shmin="},
    {"dce", -1, "shmin= Função da Dimensão M (sobre esferas) da roda ", "shmin="},
    {"dce", -1, "fr= Função da Espessura circular normal do shaving ", "fr="},
    {"dce", -1, "fr= Função da Dimensão W (sobre dentes) do shaving ", "fr="},
    {"dce", -1, "fr= Função da Dimensão M (sobre esferas) do shaving ", "fr="},
};

// Messages of a live result that the opening does not show on purpose, each
// with its reason: (module, option, a part of the message).
struct MensagemAdmitida {
    const char* modulo;
    int opcao;
    const char* texto;
};
constexpr MensagemAdmitida kMensagensAdmitidas[] = {
    // The epicyclic train: the planet's tip reduced for the clearance at the
    // ring's root is told when the geometry reduces it; the opening restores
    // with the warnings off and recalculates the same reduced tip in silence
    // (the sheet shows it as the live run does).
    {"jdr", 4, "foi alterado para atender uma folga mínima com o pé da roda fixa"},
};

// The live result's messages the opening should show again (those it leaves
// out on purpose taken away).
QStringList mensagensQueVoltam(const rt::Roteiro& t, const QStringList& vivas)
{
    QStringList l;
    for (const QString& m : vivas) {
        bool admitida = false;
        for (const MensagemAdmitida& a : kMensagensAdmitidas)
            admitida = admitida || (t.modulo == a.modulo && t.opcao == a.opcao && m.contains(QString::fromUtf8(a.texto)));
        if (!admitida)
            l << m;
    }
    return l;
}

// The differences of `d` ("n: \"live\" became \"reopened\"") but those
// admitted for the module's option.
QStringList naoAdmitidas(const rt::Roteiro& t, const QStringList& d)
{
    QStringList l;
    for (const QString& x : d) {
        bool admitida = false;
        for (const Admitida& a : kAdmitidas)
            admitida = admitida || (t.modulo == a.modulo && (a.opcao < 0 || t.opcao == a.opcao) &&
                                    x.contains(QString::fromUtf8("\"%1\" became \"%2\"").arg(QString::fromUtf8(a.vivo),
                                                                                                QString::fromUtf8(a.aberto))));
        if (!admitida)
            l << x;
    }
    return l;
}

// The first seed of a case whose seed 1 gives data the windows refuse on
// the way (the script walks on) or a long search: one that keeps the case
// short; each with its reason.
struct Semente {
    const char* caso;
    int semente;
};
constexpr Semente kSementes[] = {
    // The variators of two groups of three or two gears: seed 1's band
    // searches for some 3 s each through the windows, seed 11's below 1 s.
    {"jdr 5 variador 2x2", 11},
    {"jdr 5 variador 2x3", 11},
    {"jdr 5 variador 3x2", 11},
    {"jdr 5 variador 3x3", 11},
};

int primeiraSemente(const std::string& caso)
{
    if (qEnvironmentVariableIsSet("ZARV_SEMENTE"))
        return qEnvironmentVariableIntValue("ZARV_SEMENTE");
    for (const Semente& s : kSementes)
        if (caso == s.caso)
            return s.semente;
    return 1;
}

// Warnings a dialog shows on OK for a value within its limits, which the
// user answers so as to keep the value (the script's OK keeps it), or
// which tell what the OK sets besides (the script's OK sets it too): the
// module, the dialog, the message and the answer the user gives.
struct AvisoAceito {
    const char* modulo;
    const char* janela;
    const char* mensagem;
    platform::Answer resposta;
};
const AvisoAceito kAvisosAceitos[] = {
    // "Des": a tip diameter below those used normally; "Cancelar" keeps it.
    {"Des", "frmDiamCab", dialogs::kMsgDiamCabMenor, platform::Answer::Cancel},
    // "Des": the chamfer-start box of a tip at the pointed tip, whose solver
    // does not converge, says so as it shows and still offers its limits;
    // the user takes the message and types the value (the script goes on).
    {"Des", "frmDiamCab", dialogs::kMsgGeometriaImpossivel, platform::Answer::Ok},
    // "cgc": a tooth so thin at its reference circle (a shift far below
    // what its teeth and pressure angle bear) that the pointed tip of the
    // tooth-height box, or the chamfer start of the usable tip box shown on
    // its OK, cannot be found: each box says so as its field takes the focus
    // and still offers its limits; the user takes the message and types the
    // value (the calculation at the end tells whether a pair results).
    {"cgc", "frmFatorKa", dialogs::kMsgGeometriaImpossivel, platform::Answer::Ok},
    {"cgc", "frmDiamUtilCab", dialogs::kMsgGeometriaImpossivel, platform::Answer::Ok},
    // "ccc": arrangement 2 is worked with two driven wheels; its OK, with
    // another number in the configuration, says that it sets two and sets
    // them (the case drawn with other driven wheels, the script's OK sets
    // two as well); the user takes the message.
    {"ccc", "frmArranjoFisico", dialogs::kMsgDuasMovidas, platform::Answer::Ok},
};

// The answers that keep the values of the step at `janela`, queued before it.
void preparaAvisos(const rt::Roteiro& t, const char* janela, test::ScriptedMessages& m)
{
    for (const AvisoAceito& a : kAvisosAceitos)
        if (t.modulo == a.modulo && std::string(janela) == a.janela)
            m.answers.push_back(a.resposta);
}

// The messages of the step at `janela` but the warnings answered to keep
// its values; the answers not used are dropped.
QStringList semAvisosAceitos(const rt::Roteiro& t, const char* janela, QStringList m, test::ScriptedMessages& s)
{
    s.answers.clear();
    for (const AvisoAceito& a : kAvisosAceitos)
        if (t.modulo == a.modulo && std::string(janela) == a.janela)
            m.removeAll(QString::fromUtf8(a.mensagem));
    return m;
}

bool pendente(const std::string& caso)
{
    for (const Pendente& p : kPendentes)
        if (caso == p.caso)
            return true;
    return false;
}

} // namespace

class GeneratedWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void generatedCaseReopensAsLive_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("semente");
        // Every option (and variant) of each module, one seed each.
        for (const Entrada& e : kEntradas) {
            const char* m = e.modulo;
            const std::vector<rt::Roteiro> r = e.roteiros();
            for (std::size_t i = 0; i < r.size(); ++i) {
                const std::string nome = r[i].modulo + " " + std::to_string(r[i].opcao) +
                                         (r[i].variante.empty() ? "" : " " + r[i].variante);
                // ZARV_PENDENTES set: the pending options walked too (to mend them).
                if (!pendente(nome) || qEnvironmentVariableIsSet("ZARV_PENDENTES"))
                    QTest::newRow(nome.c_str()) << QString(m) << static_cast<int>(i) << primeiraSemente(nome);
            }
        }
    }
    void generatedCaseReopensAsLive()
    {
        QFETCH(QString, modulo);
        QFETCH(int, indice);
        QFETCH(int, semente);
        const Entrada* e = entradaDe(modulo.toStdString());
        QVERIFY(e);
        const std::vector<rt::Roteiro> roteiros = e->roteiros();
        QVERIFY(indice < static_cast<int>(roteiros.size()));
        const rt::Roteiro& t = roteiros[static_cast<std::size_t>(indice)];
        // The first seed from `semente` whose case the script walks to its
        // end, whose data give a result, and which the windows can take.
        Caso caso;
        std::deque<std::string> textos;  // the texts the steps point to
        std::vector<PassoReal> passos;
        std::string porque;
        for (int s = semente; s < semente + 50; ++s) {
            caso = geraCaso(t, static_cast<uint64_t>(s));
            porque = caso.parou;
            if (porque.empty())
                passos = passosDoCaso(t, *e, caso, textos, porque);
            if (porque.empty())
                break;
        }
        QVERIFY2(porque.empty(), qPrintable(QString::fromStdString(entradas(t, caso) + ": " + porque)));
        const QString nomeCaso = QString::fromStdString(entradas(t, caso));

        std::unique_ptr<ui::MainWindow> mw = programaNovo();
        test::esperaExposta(mw.get());
        if (QTest::currentTestFailed())
            return;
        test::modulos::Ambiente a{*env_};
        // The module's button clicked on the toolbar, as the user starts it.
        test::clicaBarra(*mw, e->botao);
        env_->messages->shown.clear();
        // The messages of the last step (the result's own calculation, which
        // may find that the data within the limits give no result) are the
        // live run's; before it no step may show one.
        QStringList mensagensVivas;
        for (const PassoReal& p : passos) {
            const bool ultimo = &p == &passos.back();
            if (p.antes) {
                const char* onde = p.onde ? p.onde : p.passo.janela;
                const bool visto = test::espera([onde] { return test::visivel(onde); });
                QVERIFY2(visto, qPrintable(QString("%1\n%2 não é mostrada; mostradas: %3")
                                               .arg(nomeCaso, onde, test::janelasMostradas())));
                test::ativa(onde);
                if (!QTest::currentTestFailed())
                    p.antes();
            }
            preparaAvisos(t, p.passo.janela, *env_->messages);
            if (!p.perguntaNao.empty())
                env_->messages->answers.push_back(platform::Answer::No);
            const auto depois = [&](const char* janela) {
                QStringList m;
                for (const auto& x : env_->messages->shown)
                    if (std::none_of(p.perguntas.begin(), p.perguntas.end(),
                                     [&x](const std::string& q) { return x.text.find(q) != std::string::npos; }) &&
                        (p.perguntaNao.empty() || x.text != p.perguntaNao))
                        m << QString::fromStdString(x.text);
                env_->messages->shown.clear();
                m = semAvisosAceitos(t, janela, m, *env_->messages);
                if (ultimo && !(m.size() && test::visivel(janela) && !p.fica)) {
                    mensagensVivas = m;
                    return;
                }
                // A refusal leaves its dialog open: what it shows.
                // (the message first: a long case's inputs are cut short)
                QVERIFY2(m.isEmpty(), qPrintable(QString("%2: %3\n%1\n%4")
                                                     .arg(nomeCaso, janela, m.join(" | "),
                                                          test::textosVistos(janela).join(" | "))));
            };
            if (!QTest::currentTestFailed() && p.semConfirmar)
                depois(p.passo.janela);
            else if (!QTest::currentTestFailed())
                test::passos::anda({p.passo}, depois);
            if (QTest::currentTestFailed()) {
                qWarning("%s", qPrintable(nomeCaso));
                return;
            }
        }
        test::esvazia();
        QVERIFY2(QString::fromStdString(gModulo) == modulo, qPrintable(nomeCaso));
        QVERIFY2(mw->toolbarAction(app::kBotaoSalva)->isEnabled(), qPrintable("Salvar desligado no fim; mostradas: " + test::janelasMostradas() +
                                                                      "; mensagens: " + mensagensVivas.join(" | ") + "\n" + nomeCaso));
        const Visto vivo = visto(*mw);

        // The module's Save through the save dialog.
        const QStringList pasta = test::arquivosDoProjeto(env_->root);
        env_->files->answers = {(fs::path(env_->root) / "gerado").string()};
        test::clicaBarra(*mw, app::kBotaoSalva);
        a.semMensagens("save");
        QStringList novos = test::arquivosDoProjeto(env_->root);
        for (const QString& n : pasta)
            novos.removeOne(n);
        QCOMPARE(novos.size(), 1);
        const std::string arquivo = (fs::path(env_->root) / novos[0].toStdString()).string();
        const bool salvoNaoSalvo = app::fTrabalhoNaoSalvo();
        QVERIFY2(!mw->toolbarAction(app::kBotaoSalva)->isEnabled(), qPrintable(nomeCaso + ": Salvar ligado após salvar"));

        // A program started afresh opens it through the toolbar's Open.
        mw.reset();
        mw = programaNovo();
        test::esperaExposta(mw.get());
        if (QTest::currentTestFailed())
            return;
        env_->files->answers = {arquivo};
        test::clicaBarra(*mw, app::kBotaoAbre);
        test::esvazia();
        // The opening shows the messages the live result showed, and no other.
        QStringList mensagensAbertas;
        for (const auto& x : env_->messages->shown)
            mensagensAbertas << QString::fromStdString(x.text);
        env_->messages->shown.clear();
        mensagensVivas = mensagensQueVoltam(t, mensagensVivas);
        QVERIFY2(mensagensAbertas == mensagensVivas,
                 qPrintable(QString("as mensagens, ao vivo: %1\napós abrir: %2\n%3")
                                .arg(mensagensVivas.join(" | "), mensagensAbertas.join(" | "), nomeCaso)));
        QCOMPARE(QString::fromStdString(gModulo), modulo);
        const Visto aberto = visto(*mw);

        auto confere = [&](const char* oque, const QStringList& antes, const QStringList& depois) {
            const QString d = naoAdmitidas(t, test::diferencas(antes, depois)).join('\n');
            // The differences first: a long case's inputs are cut short.
            QVERIFY2(d.isEmpty(), qPrintable(QString("%2, ao vivo e após abrir:\n%3\n%1").arg(nomeCaso, oque, d)));
        };
        confere("os textos das janelas", semJanelasAdmitidas(t, vivo.textos), aberto.textos);
        if (QTest::currentTestFailed())
            return;
        confere("os painéis de status", vivo.paineis, aberto.paineis);
        if (QTest::currentTestFailed())
            return;
        // The toolbar and the menus as the live run left them (Save on, the
        // module's button pressed), the title aside (it names the file).
        confere("a barra e os menus", vivo.barra.mid(1), aberto.barra.mid(1));
        if (QTest::currentTestFailed())
            return;
        // The file opened is unchanged, as the one just saved: New would
        // ask nothing about saving it.
        QVERIFY2(!salvoNaoSalvo, qPrintable(nomeCaso + ": o trabalho conta como não salvo após Salvar"));
        QVERIFY2(!app::fTrabalhoNaoSalvo(), qPrintable(nomeCaso + ": o arquivo aberto conta como alterado"));
    }
};

ZARV_WINDOW_TEST(GeneratedWindows, GeneratedWindowsTest);

#include "tst_GeneratedWindows.moc"
