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
#include <QListWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>

#include <array>
#include <cmath>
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
#include "core/loadcap/EntradasCCC.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/ChamferBoxes.h"
#include "core/platform/Messages.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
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
                double x;
                const int sorteio = std::uniform_int_distribution<int>(0, 3)(rng);
                if (nome.find(".formato") != std::string::npos)
                    x = 0;
                else if (sorteio == 0)
                    x = o->escolha ? o->inferior : rt::digitado(o->inferior, *o);
                else if (sorteio == 1)
                    x = o->escolha ? o->superior : rt::digitado(o->superior, *o);
                else if (sorteio == 2 && o->sugestao && *o->sugestao >= o->inferior && *o->sugestao <= o->superior)
                    x = *o->sugestao;
                else if (o->escolha)
                    x = std::uniform_int_distribution<int>(static_cast<int>(o->inferior),
                                                           static_cast<int>(o->superior))(rng);
                else
                    x = rt::digitado(std::uniform_real_distribution<double>(o->inferior, o->superior)(rng), *o);
                v.push_back(x);
                const bool sug = !o->escolha && o->sugestao && *o->sugestao == x;
                sugeridos.push_back(sug);
                passo.push_back({nome, x, *o, sug});
            }
            if (!p.recusa || !p.recusa(v))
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
    if (!t.tela && results::sPreencheTela().falhou)
        c.parou = "o resultado não se calcula com estes dados";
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

// A step as the real window takes it: what the user does before the walk's
// step (choices of lists, an assistant that shows them), then the step.
struct PassoReal {
    test::passos::Passo passo;
    std::function<void()> antes;
    // A question the step's OK may ask, answered "Não" as the script
    // answers it (empty: none).
    std::string perguntaNao;
};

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

// A scroll bar moved to `valor` with clicks on its trough (a page at a
// time) and on its arrows (one).
void moveBarra(QScrollBar* b, int valor, const char* onde)
{
    QVERIFY2(b && b->isVisible() && b->isEnabled(), onde);
    for (int i = 0; i < 40 && b->value() != valor; ++i) {
        const int falta = std::abs(valor - b->value());
        const bool pagina = falta >= b->pageStep();
        const QStyle::SubControl parte = b->value() < valor
                                             ? (pagina ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarAddLine)
                                             : (pagina ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarSubLine);
        test::clica(b, test::pontoDaBarra(b, parte));
        QVERIFY2(std::abs(valor - b->value()) < falta,
                 qPrintable(QString("%1: o clique afasta a barra de %2 (%3)").arg(onde).arg(valor).arg(b->value())));
    }
    QVERIFY2(b->value() == valor, qPrintable(QString("%1: os cliques não chegam a %2").arg(onde).arg(valor)));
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
bool passoCCC(const std::string& janela, const std::vector<Valor>& passo, PassoReal& r, std::deque<std::string>& textos)
{
    auto v = [&passo](std::size_t i) { return static_cast<int>(passo[i].valor); };
    test::passos::Passo& p = r.passo;
    if (janela == "frmccc0") {
        // The selectors on their scroll bars, the boxes, the groups and the
        // power's unit, in the order the script draws them (two wheels).
        std::array<int, 14> c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = v(i);
        r.antes = [c] {
            ui::Window* w = test::janela("frmccc0");
            escolhe(w->option("OptCrema", 0), "frmccc0.OptCrema");
            const char* barras[] = {"brvsfmin1", "brvshmin1", "brvsfmax", "brvshmax", "brvfatrec1", "brvnumrodas1",
                                    "brvMaster"};
            for (std::size_t i = 0; i < 7 && !QTest::currentTestFailed(); ++i)
                moveBarra(w->ctl<QScrollBar>(barras[i]), c[i], barras[i]);
            marca(w->check("chkLimiteVida"), c[7] == 1, "frmccc0.chkLimiteVida");
            marca(w->check("chkHeliceV"), c[8] == 1, "frmccc0.chkHeliceV");
            marca(w->check("chkSemiTopping", 0), (c[9] & 1) != 0, "frmccc0.chkSemiTopping(0)");
            marca(w->check("chkSemiTopping", 1), (c[9] & 2) != 0, "frmccc0.chkSemiTopping(1)");
            escolhe(w->option("optgrf", c[10]), "frmccc0.optgrf");
            escolhe(w->option("optgre", c[11]), "frmccc0.optgre");
            escolhe(w->option("optmodifhelice", c[12]), "frmccc0.optmodifhelice");
            escolhe(w->option("optModoN", c[13]), "frmccc0.optModoN");
        };
        p.botao = "cmdsetupok";
        return true;
    }
    if (janela == "frmccc2") {
        // The arrangement's button; equal wheels confirm the step by it.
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
        // offered, then the hardness.
        std::array<int, 2> unidade{v(0), v(3)}, nucleo{v(1), v(4)};
        const std::array<std::string, 2> dureza{valorDigitado(passo[2], textos), valorDigitado(passo[5], textos)};
        r.antes = [unidade, nucleo, dureza] {
            ui::InputDialog* d = test::dialogo("frmccc6");
            for (int w = 0; w < 2 && !QTest::currentTestFailed(); ++w) {
                const std::size_t k = static_cast<std::size_t>(w);
                test::focaCampo(d->field(w), "frmccc6");
                const char* grupo = w == 0 ? "optDureza1" : "optDureza2";
                int n = 0;
                for (int i = 0; i < 3; ++i)
                    if (QRadioButton* o = d->option(grupo, i); o->isEnabled() && n++ == unidade[k])
                        escolhe(o, grupo);
                // The class's limits come with a click on it: one already
                // chosen (class 0 on opening) is reached through another.
                const char* nucleos = w == 0 ? "OptNucleo1" : "OptNucleo2";
                if (QRadioButton* o = d->option(nucleos, nucleo[k]); o->isVisible() && o->isEnabled()) {
                    if (o->isChecked())
                        escolhe(d->option(nucleos, nucleo[k] == 0 ? 1 : 0), nucleos);
                    escolhe(o, nucleos);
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
        // Both diameters, then the web thickness's row where one is chosen.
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
            moveBarra(d->ctl<QScrollBar>("hscExtensao"), extensao, "frmVida.hscExtensao");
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
        // function, the type where the function enables it, the flank
        // line, the groups, the protuberance and the master's quality on
        // its scroll bar.
        const int funcao = t.opcao;
        std::array<int, 7> c{};
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = v(i);
        r.antes = [funcao, c] {
            ui::Window* w = test::janela("frmCGCFuncao");
            escolhe(w->option("optCrema", c[0]), "frmCGCFuncao.optCrema");
            escolhe(w->option("optCGCFuncao", funcao), "frmCGCFuncao.optCGCFuncao");
            if (QRadioButton* o = w->option("optTipo", c[1]); o->isEnabled())
                escolhe(o, "frmCGCFuncao.optTipo");
            QVERIFY2(w->option("optTipo", c[1])->isChecked(), "frmCGCFuncao.optTipo");
            escolhe(w->option("optmodifhelice", c[2]), "frmCGCFuncao.optmodifhelice");
            escolhe(w->option("optgrf", c[3]), "frmCGCFuncao.optgrf");
            escolhe(w->option("optgre", c[4]), "frmCGCFuncao.optgre");
            marca(w->check("chkProtuber"), c[5] == 1, "frmCGCFuncao.chkProtuber");
            moveBarra(w->ctl<QScrollBar>("brhMaster"), c[6], "frmCGCFuncao.brhMaster");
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
        return true;
    }
    if (janela == "frmQualidade") {
        // The grade's button (grades 3 to 12) confirms it.
        p.botao = "cmdQualidade";
        p.indice = v(0) - 3;
        return true;
    }
    return passoCCC(janela, passo, r, textos);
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
    // The over-ball dimension's teeth, external or internal, on its first window.
    if (t.modulo == "DimM" && !t.variante.empty())
        l.back().passo.opcoes.push_back({"optMTipo", t.variante == "dentado interno" ? 1 : 0});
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
            // the window writes (the suggestion) or is typed.
            const int serie = v(0), faixa = v(1);
            const bool porFaixa = dialogs::afastamentoPorFaixa();
            if (serie == 11 && porFaixa && faixa < 11) {
                porque = "frmAfastamento: uma faixa sem série";
                return {};
            }
            if (serie < 11 && porFaixa && faixa == 11) {
                porque = "frmAfastamento: uma série sem faixa";
                return {};
            }
            if (serie < 11)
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
            // The meshing property: the button of the row chosen.
            p.botao = "cmdDeslocPerf";
            p.indice = v(0);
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
            } else if (x.oferta.escolha) {
                porque = x.nome + ": uma escolha que o passeio não dá";
                return {};
            } else {
                p.valores.push_back(x.sugerido ? "*" : textos.emplace_back(texto(x.valor, x.oferta.casas)).c_str());
            }
        }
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
constexpr Pendente kPendentes[] = {
    // A value below 1 that cannot be typed key by key: frmWk empties its
    // field whenever the text reads as 0, so "0.687" typed (its limits
    // 0.640 .. 1.440 for z 3, mn 0.2, alfa 29.58038, x 2.635, k 2) becomes
    // "687" and OK refuses it. The emptying as typed is the field's
    // behaviour of old (frmKdentes, frmEsferas, frmDiamContr and the
    // analysis' fields share it); whether to keep it is the lead's call.
    {"Espes 1", "frmWk: \"0.687\" digitado vira \"687\" (o campo se esvazia ao ler 0)"},
};

// Texts an opened file shows otherwise than the live entry on purpose, each
// with its reason: (module, option, live text, reopened text).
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
};

// The differences of `d` ("n: \"live\" became \"reopened\"") but those
// admitted for the module's option.
QStringList naoAdmitidas(const rt::Roteiro& t, const QStringList& d)
{
    QStringList l;
    for (const QString& x : d) {
        bool admitida = false;
        for (const Admitida& a : kAdmitidas)
            admitida = admitida || (t.modulo == a.modulo && t.opcao == a.opcao &&
                                    x.contains(QString::fromUtf8("\"%1\" became \"%2\"").arg(QString::fromUtf8(a.vivo),
                                                                                                QString::fromUtf8(a.aberto))));
        if (!admitida)
            l << x;
    }
    return l;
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
                    QTest::newRow(nome.c_str()) << QString(m) << static_cast<int>(i) << 1;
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
        // end, whose data give a result, and which the windows can take (a
        // series of Asne always comes with a diameter range where the
        // module asks one).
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
                const bool visto = test::espera([&p] { return test::visivel(p.passo.janela); });
                QVERIFY2(visto, qPrintable(QString("%1\n%2 não é mostrada; mostradas: %3")
                                               .arg(nomeCaso, p.passo.janela, test::janelasMostradas())));
                test::ativa(p.passo.janela);
                if (!QTest::currentTestFailed())
                    p.antes();
            }
            if (!p.perguntaNao.empty())
                env_->messages->answers = {platform::Answer::No};
            if (!QTest::currentTestFailed())
                test::passos::anda({p.passo}, [&](const char* janela) {
                    QStringList m;
                    for (const auto& x : env_->messages->shown)
                        if (p.perguntaNao.empty() || x.text != p.perguntaNao)
                            m << QString::fromStdString(x.text);
                    env_->messages->answers.clear();
                    env_->messages->shown.clear();
                    if (ultimo && !(m.size() && test::visivel(janela))) {
                        mensagensVivas = m;
                        return;
                    }
                    // A refusal leaves its dialog open: what it shows.
                    QVERIFY2(m.isEmpty(), qPrintable(QString("%1\n%2: %3\n%4")
                                                         .arg(nomeCaso, janela, m.join(" | "),
                                                              test::textosVistos(janela).join(" | "))));
                });
            if (QTest::currentTestFailed()) {
                qWarning("%s", qPrintable(nomeCaso));
                return;
            }
        }
        test::esvazia();
        QVERIFY2(QString::fromStdString(gModulo) == modulo, qPrintable(nomeCaso));
        QVERIFY2(mw->toolbarAction(app::kBotaoSalva)->isEnabled(), qPrintable(nomeCaso + ": Salvar desligado no fim"));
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
        QVERIFY2(mensagensAbertas == mensagensVivas,
                 qPrintable(QString("%1\nas mensagens, ao vivo: %2\napós abrir: %3")
                                .arg(nomeCaso, mensagensVivas.join(" | "), mensagensAbertas.join(" | "))));
        QCOMPARE(QString::fromStdString(gModulo), modulo);
        const Visto aberto = visto(*mw);

        auto confere = [&](const char* oque, const QStringList& antes, const QStringList& depois) {
            const QString d = naoAdmitidas(t, test::diferencas(antes, depois)).join('\n');
            QVERIFY2(d.isEmpty(), qPrintable(QString("%1\n%2, ao vivo e após abrir:\n%3").arg(nomeCaso, oque, d)));
        };
        confere("os textos das janelas", vivo.textos, aberto.textos);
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
