// What an input dialog shows when the user comes back to it: its "Prévio"
// is a value of its own quantity, and F9 puts into the field the value the
// label shows. Every module of the toolbar is walked to its result, then
// brought back in one way (its data box right after the walk; the same, with
// the dialog that each step gone back to leads to; after another module and
// its own walk again; after New and its walk; after Save and Open); from its
// data box every step that opens an input dialog is reopened, the last first
// (a click re-runs the steps from there on, so the earlier buttons stay
// enabled), and answered by F9 alone: on each press the field that has the
// keyboard must receive the label's text, and that text must be a value of
// the field's quantity in the unit of the limits the dialog shows for it
// (within them, as the values before it are the ones it was typed with, or
// refused by the range check when the steps after it moved them a little).
// One row a module and a way back; a failure lists each dialog, field, text
// shown, text taken and limits.
// Beside them: each module walked from a program just started, where no
// dialog has a value of the user's to offer; and each option menu or
// configuration window that keeps a choice, its module started again after
// its walk in each of the ways back, showing the choice the walk made; and
// each window reached through a result that keeps one (the involute pattern,
// the centre-distance series of the tolerance results, the variator's pair
// menu), brought back in each way.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/loadcap/SetupCCC.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/Routers.h"
#include "support/GeneratorWalk.h"
#include "windows/LoadCapacityWalk.h"
#include "windows/RealWindows.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/StepWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/analysis/AnalysisWalk.h"
#include "windows/app/ModuleWalks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/DataBoxWindow.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;
namespace modulos = zarv::test::modulos;

namespace {

// The toolbar's "Novo".
constexpr int kBotaoNovo = 2;

// How the module comes back before its dialogs are reopened.
enum class Volta : int {
    MesmoModulo,   // its data box right after its walk
    SegundoCampoPrimeiro,  // the same, the second field of a dialog of two clicked before the first
    DepoisDeVoltar,  // the same, and the dialog each step gone back to and answered leads to
    OutroModulo,   // another module walked, then this one again
    DepoisDeNovo,  // New, then this one again
    DepoisDeAbrir,  // saved and opened in a fresh program
    ProgramaNovo,  // a program started afresh (its setup files kept), then this module
    NoOutroModulo  // another module started and walked, its window opened there
};

// A way back as a row names it.
const char* nomeDaVolta(Volta v)
{
    switch (v) {
    case Volta::MesmoModulo: return "next visit";
    case Volta::SegundoCampoPrimeiro: return "next visit, second field first";
    case Volta::DepoisDeVoltar: return "after going back";
    case Volta::OutroModulo: return "after another module and back";
    case Volta::DepoisDeNovo: return "after New";
    case Volta::DepoisDeAbrir: return "after Open";
    case Volta::ProgramaNovo: return "from a program just started";
    case Volta::NoOutroModulo: return "then opened in";
    }
    return "?";
}

// The input dialog on screen (the active one when several are), null when none.
InputDialog* dialogoMostrado()
{
    InputDialog* achado = nullptr;
    for (const QString& n : WindowRegistry::instance().loadedNames()) {
        auto* d = dynamic_cast<InputDialog*>(WindowRegistry::instance().find(n));
        if (!d || !d->isVisible())
            continue;
        if (!achado || d->isActiveWindow())
            achado = d;
    }
    return achado;
}

// The data box shown, null when none.
DataBoxWindow* caixaMostrada()
{
    for (const QString& n : WindowRegistry::instance().loadedNames())
        if (auto* c = dynamic_cast<DataBoxWindow*>(WindowRegistry::instance().find(n)); c && c->isVisible())
            return c;
    return nullptr;
}

// The field of a dialog that has the keyboard, -1 when none.
int campoComFoco(const InputDialog* d)
{
    for (int i = 0; i < d->fieldCount(); ++i)
        if (d->fieldVisible(i) && test::temFoco(d->field(i)))
            return i;
    return -1;
}

// The editable text of a field (its line edit, or the one inside it).
QLineEdit* edicaoDe(QWidget* campo)
{
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        return e;
    return campo ? campo->findChild<QLineEdit*>() : nullptr;
}

bool numero(const QString& t)
{
    static const QRegularExpression re(R"(^\s*-?\d+(\.\d+)?\s*$)");
    return re.match(t).hasMatch();
}

// Whether a previous value is one of the field's quantity, in the unit of
// the limits it shows: within them, or outside by less than the larger of
// their width and a tenth of the larger limit (a value of another quantity
// or unit, a diameter for an offset, micrometres for millimetres, lies
// orders of magnitude off). A text that is no number passes.
bool naUnidade(const QString& valor, const QString& inferior, const QString& superior)
{
    if (!numero(valor) || !numero(inferior) || !numero(superior))
        return true;
    if (dialogs::withinDisplayedLimits(inferior.toStdString(), superior.toStdString(), valor.toStdString()))
        return true;
    const double v = valor.toDouble();
    const double lo = inferior.toDouble();
    const double hi = superior.toDouble();
    const double fora = v < lo ? lo - v : v - hi;
    return fora < std::max(hi - lo, 0.1 * std::max(std::abs(lo), std::abs(hi)));
}

class Verificador {
public:
    explicit Verificador(test::RealProjectWindows& env) : env_(env) {}
    QStringList faltas;
    QStringList vistos;  // "dialog.field" of every press checked
    QStringList notas;   // previous values refused as outside the limits now

    // The dialog shown answered by F9 alone, press by press, until it closes
    // (its OK ran) or F9 does nothing more. With `segundoPrimeiro` the user
    // first clicks into the second field of a dialog of two and presses F9
    // there, then starts over from the first.
    void respondePorF9(InputDialog* d, bool segundoPrimeiro = false)
    {
        QPointer<InputDialog> dp(d);
        const QString nome = d->objectName();
        // A dialog of no field (the quality's buttons) takes its choice by F9,
        // no text to compare.
        if (d->fieldCount() == 0 || !d->fieldVisible(0))
            return;
        test::ativaJanela(d);
        if (segundoPrimeiro && d->fieldCount() > 1 && d->fieldVisible(1) && d->field(1)->isEnabled()) {
            // A dialog that wants the first field first gives it the keyboard back.
            test::clica(d->field(1));
            test::esperaGerenciador();
            if (dp && campoComFoco(dp) == 1 && dp->previousButton()->isEnabled() && !pressiona(dp, 1))
                return;
            if (!dp || !dp->isVisible())
                return;
            if (campoComFoco(dp) != 0)
                test::focaCampo(dp->field(0), qPrintable(nome));
        } else if (campoComFoco(d) < 0 && d->field(0)->isEnabled()) {
            test::focaCampo(d->field(0), qPrintable(nome));
        }
        for (int vez = 0; vez < 4 && dp && dp->isVisible(); ++vez) {
            if (!dp->previousButton()->isEnabled())
                return;  // no previous value: the user types one
            if (dp->previousText() == "OK") {
                test::tecla(Qt::Key_F9);  // the press that confirms
                continue;
            }
            const int i = campoComFoco(dp);
            if (i < 0 && vez > 0)
                return;  // its OK ran: the next step's window has the keyboard
            if (i < 0) {
                faltas << QString("%1: no field has the keyboard for F9 (it is at %2)").arg(nome, test::ondeEstaOFoco());
                return;
            }
            if (!pressiona(dp, i))
                return;
        }
    }

    // F9 pressed in field i, which has the keyboard: what the label showed
    // and what the field received compared. Whether the dialog goes on
    // (no refusal).
    bool pressiona(const QPointer<InputDialog>& dp, int i)
    {
        const QString mostrado = dp->previousText();
        const QString inferior = dp->limitText(0);
        const QString superior = dp->limitText(1);
        const QString onde = QString("%1.%2").arg(dp->objectName()).arg(i);
        vistos << onde;
        // What F9 writes into the field, before any OK it runs closes the dialog.
        auto tomado = std::make_shared<QString>();
        auto escrito = std::make_shared<bool>(false);
        QLineEdit* e = edicaoDe(dp->field(i));
        QMetaObject::Connection c;
        if (e)
            c = QObject::connect(e, &QLineEdit::textChanged, [tomado, escrito](const QString& t) {
                // The first text put there: the range check may write it
                // again in the field's own mask.
                if (!*escrito)
                    *tomado = t;
                *escrito = true;
            });
        const std::size_t mensagens = env_.messages->shown.size();
        test::tecla(Qt::Key_F9);
        QObject::disconnect(c);
        if (env_.messages->shown.size() != mensagens) {
            const QString mensagem = QString::fromStdString(env_.messages->shown.back().text);
            env_.messages->shown.clear();
            // A value of the field's quantity the steps after it left
            // outside its limits now is refused as any typed value is.
            if (naUnidade(mostrado, inferior, superior)) {
                notas << QString("%1: Prévio \"%2\" outside its limits %3 … %4, refused").arg(onde, mostrado, inferior, superior);
                return false;
            }
            faltas << QString("%1: Prévio \"%2\" refused by F9 (limits %3 … %4): %5")
                          .arg(onde, mostrado, inferior, superior, mensagem);
            return false;
        }
        // A label that is a name (the kind of lubrication, the shaft's
        // fit "AP" / "AD") or a share ("100%" of a load spectrum) stands
        // for a choice or a table the press fills, not for the field's text.
        if (!numero(mostrado) && !mostrado.contains(QChar(0x00B0)))
            return true;
        if (!*escrito)
            *tomado = dp ? dp->fieldText(i) : QString();
        const bool mesmo = tomado->trimmed() == mostrado.trimmed() ||
                           (numero(*tomado) && numero(mostrado) && tomado->toDouble() == mostrado.toDouble());
        if (!mesmo)
            faltas << QString("%1: Prévio shows \"%2\", F9 puts \"%3\"").arg(onde, mostrado, *tomado);
        if (!naUnidade(mostrado, inferior, superior))
            faltas << QString("%1: Prévio \"%2\" outside its limits %3 … %4").arg(onde, mostrado, inferior, superior);
        return true;
    }

    // Every step of the data box that opens an input dialog, the last first,
    // reopened and answered by F9.
    void reabreCadaPasso(bool seguinte, bool segundoPrimeiro)
    {
        DataBoxWindow* caixa = caixaMostrada();
        if (!caixa) {
            faltas << "no data box shown; shown: " + test::janelasMostradas();
            return;
        }
        const workflow::DataBoxDesign& design = caixa->design();
        for (int b = static_cast<int>(design.buttons.size()) - 1; b >= 1; --b) {
            caixa = caixaMostrada();
            if (!caixa)
                return;
            QPushButton* botao = caixa->button(design.buttonArray, b);
            if (!botao || !botao->isVisible() || !botao->isEnabled())
                continue;
            test::clica(botao);
            env_.messages->shown.clear();
            if (InputDialog* d = dialogoMostrado()) {
                respondePorF9(d, segundoPrimeiro);
                // The dialog the step gone back to leads to, answered the same way.
                if (InputDialog* depois = dialogoMostrado(); seguinte && depois && depois != d) {
                    env_.messages->shown.clear();
                    respondePorF9(depois);
                }
            }
            env_.messages->shown.clear();
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    test::RealProjectWindows& env_;
};

// Every module of the toolbar by its walk, the module walked between in the
// row "after another module", and its project file.
struct Modulo {
    const char* nome;
    modulos::Passeio walk;
    modulos::Passeio outro;
    const char* arquivo;
    const char* chave;
};
const std::vector<Modulo>& modulosDaBarra()
{
    static const std::vector<Modulo> lista = {
        {"rack and pinion", modulos::cremalheira, modulos::parCGC, "cremalheira.jdr", "jdr"},
        {"epicyclic train", modulos::epicicloidal, modulos::parCGC, "epicicloidal.jdr", "jdr"},
        {"ratio and centre distance", modulos::relacaoEDistancia, modulos::capacidade, "relacao.jdr", "jdr"},
        {"complete geometry", modulos::parCGC, modulos::capacidade, "par.cgc", "cgc"},
        {"load capacity", modulos::capacidade, modulos::parCGC, "capacidade.prj", "ccc"},
        {"load capacity, rack", modulos::capacidadeCremalheira, modulos::parCGC, "capacidade-crem.prj", "ccc"},
        {"analysis", modulos::analise, modulos::parCGC, "analise.agm", "agm"},
        {"tolerances", modulos::tolerancias, modulos::parCGC, "tolerancias.tol", "tol"},
        {"conjugate diameters", modulos::dce, modulos::dimW, "conjugados.dcg", "dce"},
        {"centre distance", modulos::distCen, modulos::parCGC, "distancia.dec", "DistCen"},
        {"diameters", modulos::diametros, modulos::parCGC, "diametros.dia", "Diametros"},
        {"angles", modulos::angulos, modulos::distCen, "angulos.ang", "Angulos"},
        {"profile shift", modulos::deslPerfil, modulos::parCGC, "deslocamento.dpf", "DeslPerfil"},
        {"contact ratio", modulos::recobrim, modulos::parCGC, "recobrimento.grb", "Recobrim"},
        {"fit", modulos::ajuste, modulos::capacidade, "ajuste.aje", "Ajuste"},
        {"backlash", modulos::jogo, modulos::capacidade, "jogo.jef", "Jogo"},
        {"thickness", modulos::espes, modulos::relacaoEDistancia, "espessura.esp", "Espes"},
        {"thickness from the allowance", modulos::espesAsne, modulos::relacaoEDistancia, "espessura-asne.esp",
         "Espes"},
        {"span", modulos::dimW, modulos::espes, "dimensao.diw", "DimW"},
        {"over balls", modulos::dimM, modulos::dimW, "dimensao.dim", "DimM"},
        {"tooth drawing", modulos::desenho, modulos::parCGC, "desenho.des", "Des"},
        {"machining time", modulos::tempo, modulos::desenho, "tempo.tpo", "Tempo"},
        {"involutometry", modulos::involutometria, modulos::desenho, "involutometria.inv", "Inv"},
    };
    return lista;
}

// What each input dialog shows the first time the user acts in it (a key or
// a click into it), by dialog: its "Prévio" on or off, the text, the limits.
class PrimeiraVista : public QObject {
public:
    QStringList faltas;
    QStringList ligados;  // "dialog: text" of every Prévio on at its first showing

    PrimeiraVista() { qApp->installEventFilter(this); }
    ~PrimeiraVista() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::MouseButtonPress)
            return false;
        for (auto* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget())
            if (auto* d = dynamic_cast<InputDialog*>(w)) {
                anota(d);
                break;
            }
        return false;
    }

private:
    QStringList vistos_;

    // A program just started holds nothing the user typed: a "Prévio" is off,
    // or it names a default choice of the dialog (the rack of the load
    // capacity's ratio box); a number would be a value nobody entered.
    void anota(InputDialog* d)
    {
        const QString nome = d->objectName();
        if (vistos_.contains(nome) || d->fieldCount() == 0)
            return;
        vistos_ << nome;
        if (!d->previousButton()->isEnabled() || d->previousText() == "OK")
            return;
        const QString texto = d->previousText();
        ligados << QString("%1: %2").arg(nome, texto);
        if (numero(texto) || texto.contains(QChar(0x00B0)))
            faltas << QString("%1: Prévio \"%2\" at its first showing (limits %3 … %4)")
                          .arg(nome, texto, d->limitText(0), d->limitText(1));
    }

public:
    const QStringList& vistos() const { return vistos_; }
};

// The option menus and configuration windows that keep a choice, each with
// a walk that leaves a choice other than the one the window starts with:
// the module's button, the window its step 0 shows, the option array, the
// index the walk chose, and whether a module start keeps it. Within the
// calculation (its data box's first step) the window shows the choice made;
// an opened file gives its own. A module start resets none of these: the
// menus whose choice lies in the project record show the one the module
// stored last (after another module, after New), the centre-distance
// configuration (its setup file) and the gear-train kind keep theirs for the
// run.
struct Escolha {
    const char* nome;
    modulos::Passeio walk;
    modulos::Passeio outro;
    const char* arquivo;
    const char* chave;
    int botao;
    const char* janela;
    const char* opcoes;
    int indice;
    bool mantidaNoInicio;
};
void dimMInterno(modulos::Ambiente& a)
{
    modulos::gOutrosValores = true;
    modulos::dimM(a);
    modulos::gOutrosValores = false;
}
const std::vector<Escolha>& escolhasGuardadas()
{
    static const std::vector<Escolha> lista = {
        {"centre distance menu", modulos::distCenSoma, modulos::parCGC, "distancia.dec", "DistCen", 13, "frmAFuncao",
         "optAFuncao", 1, true},
        {"diameter menu", modulos::diametrosAlivios, modulos::parCGC, "diametros.dia", "Diametros", 14, "frmDFuncao",
         "optDOpcoes", 10, true},
        {"angle menu", modulos::angulos, modulos::parCGC, "angulos.ang", "Angulos", 15, "frmAngFuncao",
         "optAngOpcoes", 1, true},
        {"profile-shift menu", modulos::deslPerfil, modulos::parCGC, "deslocamento.dpf", "DeslPerfil", 16,
         "frmDeslocFuncao", "optDeslocOpcoes", 4, true},
        {"thickness menu", modulos::espes, modulos::parCGC, "espessura.esp", "Espes", 21, "frmEspFuncao",
         "optEspesOpcoes", 1, true},
        {"span menu", modulos::dimW, modulos::parCGC, "dimensao.diw", "DimW", 22, "frmWFuncao", "optWOpcoes", 1, true},
        {"over-ball toothing", dimMInterno, modulos::parCGC, "dimensao.dim", "DimM", 23, "frmMFuncao", "optMTipo", 1, true},
        {"gear-train kind menu", modulos::relacaoEDistancia, modulos::parCGC, "relacao.jdr", "jdr", 27,
         "frmJDRFuncao", "optJogoRodas", 2, true},
    };
    return lista;
}


// The configuration and option windows of a module, each with a walk that
// leaves a choice other than the one a program just started offers. Where
// the choice is kept: the project record or a module option, for the run
// (an opened file gives its own); a setup file, which every start of the
// module reads again, also in a program started afresh.
enum class Guarda { Corrida, Arquivo };
using test::passos::Passo;
struct Configuracao {
    const char* nome;
    modulos::Passeio walk;
    modulos::Passeio outro;
    const char* arquivo;
    const char* chave;
    int botao;               // the module's toolbar button
    std::vector<Passo> ate;  // the windows confirmed after the module's start before it
    int passo;               // the data box's step that opens it again
    const char* janela;
    // What is read, in order: an option array (its selected index), a check
    // box "chk…#i", a button "cmd…" (enabled or not), "!cmd…" a button pressed
    // when it is enabled.
    std::vector<const char*> mostra;
    const char* feita;    // what it shows after the walk
    const char* inicial;  // what a program just started shows
    Guarda guarda;
    // An option clicked and the window left by its back button: what the
    // module started again then shows (no back button: not walked).
    std::pair<const char*, int> outra{nullptr, -1};
    const char* voltar = nullptr;
    const char* aposVoltar = nullptr;
};

// What a window shows of the controls named.
QString mostrado(Window* w, const std::vector<const char*>& mostra)
{
    QStringList l;
    for (const char* c : mostra) {
        const QString nome = QString::fromLatin1(c);
        if (nome.startsWith('!')) {
            QPushButton* b = w->button(nome.mid(1));
            if (!b || !b->isEnabled()) {
                l << nome + "=off";
                continue;
            }
            test::clica(b);
            test::esvazia();
            l << nome;
        } else if (nome.startsWith("chk")) {
            const QStringList partes = nome.split('#');
            QCheckBox* k = w->check(partes[0], partes.size() > 1 ? partes[1].toInt() : -1);
            l << nome + (k ? (k->isChecked() ? "=1" : "=0") : "=missing");
        } else if (nome.startsWith("lst")) {
            QListWidget* k = w->list(nome);
            l << nome + "=" + (k ? QString::number(k->currentRow()) : QString("missing"));
        } else if (nome.startsWith("brh")) {
            auto* b = w->ctl<QSlider>(nome);
            l << nome + "=" + (b ? QString::number(b->value()) : QString("missing"));
        } else if (nome.startsWith("cmd")) {
            QPushButton* b = w->button(nome);
            l << nome + (b ? (b->isEnabled() ? "=on" : "=off") : "=missing");
        } else {
            QStringList marcadas;
            for (int i = 0; i < 20; ++i)
                if (QRadioButton* o = w->option(nome, i); o && o->isChecked())
                    marcadas << QString::number(i);
            l << nome + "=" + (marcadas.isEmpty() ? QString("none") : marcadas.join(","));
        }
    }
    return l.join(' ');
}

// The pair's load capacity with test group C chosen in its configuration
// (the setup file first written with the program's defaults).
void capacidadeEnsaioC(modulos::Ambiente& a)
{
    QVERIFY(loadcap::sGravaSetupCCC(loadcap::kPadraoCCC));
    a.modulo(9);
    test::ativa("frmccc0");
    Window* c = test::janela("frmccc0");
    QVERIFY(c);
    test::clica(c->option("optgre", 2));
    test::ccc::Valores v;
    v.iniciado = true;
    test::ccc::ateEtapa(27, v);
    if (QTest::currentTestFailed())
        return;
    a.env.messages->shown.clear();
    test::ccc::calcula();
    a.semMensagens("load capacity");
    QVERIFY(test::janela("frmSelecaoRes"));
}
// The analysis with test group C chosen in its configuration.
void analiseEnsaioC(modulos::Ambiente& a)
{
    a.modulo(25);
    test::ativa("frmAGMFuncao");
    Window* c = test::janela("frmAGMFuncao");
    QVERIFY(c);
    test::clica(c->option("optgre", 2));
    test::agm::Caminhada caminhada(*a.env.messages);
    caminhada.configuraEMede({20, 40, 0.2, 0.1, 0.1, 0.0});
    if (QTest::currentTestFailed())
        return;
    caminhada.escolhe20Graus();
    QVERIFY(test::janela("frmResultGeoAGM"));
}
// The tolerances with test group C chosen in their configuration.
void toleranciasEnsaioC(modulos::Ambiente& a)
{
    a.modulo(29);
    std::vector<Passo> p = modulos::simples(test::simples::tolerancias);
    p.front().opcoes = {{"optgre", 2}};
    a.anda(p);
    modulos::mostrada("frmResTol");
}
// The sum of the shifts of a speed-increasing pair.
void deslPerfilMaisVeloz(modulos::Ambiente& a)
{
    a.modulo(16);
    std::vector<Passo> p = modulos::simples(test::simples::deslPerfil);
    p[1].opcoes = {{"optDeslocTipo", 1}};
    a.anda(p);
    modulos::resultadoGeral();
}

// The angles of the pair from its centre distance (the second option's third function).
void angulosDaDistancia(modulos::Ambiente& a)
{
    a.modulo(15);
    std::vector<Passo> p = modulos::simples(test::simples::angulos);
    p[1].opcoes = {{"optFuncaoAWT", 2}};
    p.back() = {"frmDistC", {"="}};
    a.anda(p);
    modulos::resultadoGeral();
}

const Passo kVariador{"frmJDRFuncao", {}, {{"optJogoRodas", 5}}, "cmdJDRFuncao"};

const std::vector<Configuracao>& configuracoesGuardadas()
{
    static const std::vector<Configuracao> lista = {
        {"load-capacity configuration", capacidadeEnsaioC, modulos::parCGC, "capacidade.prj", "ccc", 9, {}, 0,
         "frmccc0", {"optgrf", "optgre", "OptCrema"}, "optgrf=2 optgre=2 OptCrema=0", "optgrf=2 optgre=1 OptCrema=0",
         Guarda::Arquivo, {"optgre", 0}, "cmdsetupVoltar", "optgrf=2 optgre=2 OptCrema=0"},
        {"complete-geometry configuration", modulos::parCGC, modulos::capacidade, "par.cgc", "cgc", 11, {}, 0,
         "frmCGCFuncao", {"optCGCFuncao", "optTipo"}, "optCGCFuncao=0 optTipo=0", "optCGCFuncao=2 optTipo=0",
         Guarda::Arquivo, {"optCGCFuncao", 3}, "cmdCGCCancela", "optCGCFuncao=0 optTipo=0"},
        {"analysis configuration", analiseEnsaioC, modulos::parCGC, "analise.agm", "agm", 25, {}, 0, "frmAGMFuncao",
         {"optAGMFuncao", "optgrf", "optgre"}, "optAGMFuncao=1 optgrf=2 optgre=2", "optAGMFuncao=1 optgrf=2 optgre=1",
         Guarda::Arquivo, {"optgre", 0}, "cmdAGMCancela", "optAGMFuncao=1 optgrf=2 optgre=2"},
        {"tolerance configuration", toleranciasEnsaioC, modulos::parCGC, "tolerancias.tol", "tol", 29, {}, 0,
         "frmTOLFuncao", {"optgrf", "optgre"}, "optgrf=2 optgre=2", "optgrf=2 optgre=1", Guarda::Arquivo,
         {"optgre", 0}, "cmdTOLVoltar", "optgrf=2 optgre=2"},
        {"conjugate-diameter configuration", modulos::dceNoShaving, modulos::dimW, "conjugados.dcg", "dce", 12, {},
         0, "frmDCfuncao", {"optDCOpcao", "optDCFuncaoR", "optDCFuncaoS"},
         "optDCOpcao=1 optDCFuncaoR=0 optDCFuncaoS=0", "optDCOpcao=0 optDCFuncaoR=0 optDCFuncaoS=0", Guarda::Corrida,
         {"optDCOpcao", 0}, "cmdDCVoltar", "optDCOpcao=1 optDCFuncaoR=0 optDCFuncaoS=0"},
        {"profile-shift transmission type", deslPerfilMaisVeloz, modulos::diametros, "deslocamento.dpf",
         "DeslPerfil", 16, {{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 4}}, "cmdDeslocFuncao"}}, 1,
         "frmFuncaoAng", {"optDeslocTipo"}, "optDeslocTipo=1", "optDeslocTipo=0", Guarda::Corrida,
         {"optDeslocTipo", 0}, "cmdAngCancela", "optDeslocTipo=1"},
        {"angle calculation option", angulosDaDistancia, modulos::diametros, "angulos.ang", "Angulos", 15,
         {{"frmAngFuncao", {}, {{"optAngOpcoes", 1}}, "cmdAngFuncao"}}, 1, "frmFuncaoAng", {"optFuncaoAWT"},
         "optFuncaoAWT=2", "optFuncaoAWT=0", Guarda::Corrida, {"optFuncaoAWT", 0}, "cmdAngCancela",
         "optFuncaoAWT=2"},
        // A choice of the machining time's configuration is kept as it is clicked.
        {"machining-time configuration", modulos::tempo, modulos::desenho, "tempo.tpo", "Tempo", 35, {}, 0,
         "frmTempoFuncao", {"optTFuncao", "optTipoAv", "optTipoFer", "optFormato", "optDirecao"},
         "optTFuncao=0 optTipoAv=1 optTipoFer=0 optFormato=0 optDirecao=0",
         "optTFuncao=0 optTipoAv=0 optTipoFer=0 optFormato=0 optDirecao=0", Guarda::Corrida, {"optTipoAv", 2},
         "cmdTCancela", "optTFuncao=0 optTipoAv=2 optTipoFer=0 optFormato=0 optDirecao=0"},
        {"involutometry reference profile", modulos::involutometria, modulos::desenho, "involutometria.inv", "Inv",
         33, {}, 0, "frmProtubFuncao", {"optProtub", "chkPermuta#0", "chkPermuta#1"},
         "optProtub=0 chkPermuta#0=1 chkPermuta#1=1", "optProtub=1 chkPermuta#0=1 chkPermuta#1=1", Guarda::Corrida},
        {"variator type menu", modulos::variador, modulos::parCGC, "variador.jdr", "jdr", 27, {kVariador}, 1,
         "frmMenuVarEsc", {"optVarEsc"}, "optVarEsc=7", "optVarEsc=0", Guarda::Corrida},
        // Each opening starts from 1.40 and the type's network; "&Previo" gives the stored ones.
        {"variator configuration", modulos::variador, modulos::parCGC, "variador.jdr", "jdr", 27,
         {kVariador, {"frmMenuVarEsc", {}, {}, "cmdVarEscOk"}}, 2, "frmVariadConfig",
         {"cmdEscalonPrevio", "optEscalon", "optRede", "!cmdEscalonPrevio", "optEscalon", "optRede"},
         "cmdEscalonPrevio=on optEscalon=2 optRede=1 !cmdEscalonPrevio optEscalon=1 optRede=1",
         "cmdEscalonPrevio=off optEscalon=2 optRede=0 !cmdEscalonPrevio=off optEscalon=2 optRede=0",
         Guarda::Corrida},
    };
    return lista;
}

// The pattern window of the result in hand, by its "Padrões": the tolerance
// module's own result, or the deviation tab of the result selector. The
// relief window's choice is read as it comes up, then the tip relief (of both
// wheels, of the one wheel in the tolerances) confirmed: the pattern window
// active, with patterns 1 and 4 to choose from.
QString abrePadroes()
{
    if (Window* s = test::janela("frmSelecaoRes"); s && s->isVisible())
        modulos::aba("optResDes");
    Window* r = test::janela("frmResTol");
    if (!r || !r->isVisible())
        r = test::janela("frmResultDes");
    if (!r || !r->isVisible()) {
        QTest::qFail(qPrintable("no deviation window shown; shown: " + test::janelasMostradas()), __FILE__, __LINE__);
        return {};
    }
    test::ativa(qPrintable(r->objectName()));
    test::clica(r->button("cmdPadroes"));
    test::esvazia();
    test::ativa("frmAlivios");
    Window* alivios = test::janela("frmAlivios");
    if (!alivios || !alivios->isVisible()) {
        QTest::qFail("frmAlivios not shown", __FILE__, __LINE__);
        return {};
    }
    const QString visto = mostrado(alivios, {"optAlivio"});
    test::clica(alivios->option("optAlivio", 2));
    test::clica(alivios->button("cmdAliviosOk"));
    test::esvazia();
    test::ativa("frmPadraoEv");
    return visto;
}
// Pattern 4 and the vertical scale 6 (2:1), kept by "&OK".
void escolhePadrao(modulos::Ambiente& a)
{
    Window* p = test::janela("frmPadraoEv");
    QVERIFY2(p && p->isVisible(), "frmPadraoEv");
    test::clica(p->option("optPadrao", 4));
    auto* barra = p->ctl<QSlider>("brhY");
    barra->setFocus();
    barra->setValue(6);
    test::clica(p->button("cmdPadraoOk"));
    test::esvazia();
    a.semMensagens("frmPadraoEv");
    QVERIFY(!test::janela("frmPadraoEv"));
}

// The variator's pair menu from its solution table: the solution in the
// middle processed and clicked, "&Cálculo completo do par".
QString abrePares()
{
    test::trens::processaEEscolheSolucao();
    if (QTest::currentTestFailed())
        return {};
    test::clica(test::janela("frmResJDR5")->button("cmdCalcComp"));
    test::esvazia();
    test::ativa("frmPar7");
    return {};
}
// Pair 2, end relief, function group T, test group C, protuberance; then
// the pair's steps to its geometry.
void escolhePar(modulos::Ambiente& a)
{
    Window* m = test::janela("frmPar7");
    QVERIFY2(m && m->isVisible(), "frmPar7");
    test::clica(m->option("optPar7", 1));
    test::clica(m->option("optmodifhelice", 2));
    test::clica(m->option("optgrf", 1));
    test::clica(m->option("optgre", 2));
    test::clica(m->check("chkProtuber"));
    test::clica(m->button("cmdPar7Ok"));
    test::esvazia();
    a.semMensagens("frmPar7");
    test::trens::confirmaPassosDoPar(a.env);
}
// The variator in hand back to its table: the last centre distance of its
// data box ("2x2x3": step 15) confirmed again.
void voltaAosPares(modulos::Ambiente& a)
{
    DataBoxWindow* caixa = caixaMostrada();
    QVERIFY2(caixa, qPrintable("no data box shown; shown: " + test::janelasMostradas()));
    QPushButton* b = caixa->button("cmdJDRAltera", 15);
    QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(caixa->objectName() + ": step 15"));
    test::clica(b);
    test::esvazia();
    test::trens::responde("frmDistC", "110");
    test::esvazia();
    a.semMensagens("frmDistC");
}
void nada(modulos::Ambiente&) {}

// The tolerance tab of the result selector opened again (from another tab
// when it is the one in hand).
QString abreTolerancias()
{
    Window* s = test::janela("frmSelecaoRes");
    if (!s || !s->isVisible()) {
        QTest::qFail(qPrintable("no result selector shown; shown: " + test::janelasMostradas()), __FILE__, __LINE__);
        return {};
    }
    if (s->option("optResTol")->isChecked())
        modulos::aba("optResGeo");
    modulos::aba("optResTol");
    test::ativa("frmResultTol");
    return {};
}
// The last grade of the "Aa" series clicked.
void escolheAa(modulos::Ambiente& a)
{
    Window* t = test::janela("frmResultTol");
    QVERIFY2(t && t->isVisible(), "frmResultTol");
    QListWidget* l = t->list("lstAa");
    QVERIFY(l && l->count() == 4);
    test::clica(l->viewport(), l->visualItemRect(l->item(3)).center());
    test::esvazia();
    QCOMPARE(l->currentRow(), 3);
    a.semMensagens("frmResultTol");
}

// Windows whose choice lies in the program's state, the project record or a
// setup file, reached through a result: the module walked (`passeio`), the
// window opened (`abre`, which gives what a window before it showed) and the
// choice made (`escolhe`); brought back from the calculation in hand
// (`pelaCalculo`, then `abre`) or from its module walked again. What each
// way back shows, as the program's design has it:
// - the involute pattern (`gPadraoEvAtual`) is the engineer's choice of
//   standard, kept for the run; the module starts of "ccc" and "cgc" set it
//   to 0, those of "agm" and "jdr" to 7 (none), so there the window offers
//   the arrangement's first pattern; "tol" and the modules without patterns
//   leave it. An opened file gives its own (slot 292). The scale and the
//   arrangement are slots of the module's record (294, 295, 293), kept with
//   it; a program just started offers the defaults (the arrangement "none"
//   or "normal", the scale by module and quality: 4:1, position 7, for
//   these pairs, where the walk chose 2:1, position 6).
// - the "Aa" series picked by hand in the tolerance results belongs to
//   the calculation: a module start forgets it (the grade then follows the
//   new pair's quality, as the opening's default), an opened file gives its
//   own (slot 288).
// - the pair menu opens with its first pair and the options of
//   "ArqSetupJDR5.txt", whatever way it comes back.
struct Reaberta {
    const char* nome;
    modulos::Passeio passeio;
    modulos::Passeio outro;  // walked between (NoOutroModulo: the module whose window is opened)
    const char* arquivo;
    const char* chave;       // its key (NoOutroModulo: the key of `outro`)
    QString (*abre)();
    void (*escolhe)(modulos::Ambiente&);
    void (*pelaCalculo)(modulos::Ambiente&);
    const char* janela;
    std::vector<const char*> mostra;
    std::vector<std::pair<Volta, const char*>> vistas;
};
// The pattern window of a module whose start resets the pattern (ccc, cgc,
// agm, jdr), the walk having chosen relief 2, pattern 4 and scale 6.
const std::vector<std::pair<Volta, const char*>> padraoReposto = {
    {Volta::MesmoModulo, "optAlivio=2 optPadrao=4 brhY=6"},
    {Volta::OutroModulo, "optAlivio=2 optPadrao=1 brhY=6"},
    {Volta::DepoisDeNovo, "optAlivio=2 optPadrao=1 brhY=6"},
    {Volta::DepoisDeAbrir, "optAlivio=2 optPadrao=4 brhY=6"},
    {Volta::ProgramaNovo, "optAlivio=6 optPadrao=1 brhY=7"}};

const std::vector<Reaberta>& reabertas()
{
    static const std::vector<Reaberta> lista = {
        {"involute pattern, tolerances", modulos::tolerancias, modulos::distCen, "tolerancias.tol", "tol",
         abrePadroes, escolhePadrao, nada, "frmPadraoEv", {"optPadrao", "brhY"},
         {{Volta::MesmoModulo, "optAlivio=2 optPadrao=4 brhY=6"},
          {Volta::OutroModulo, "optAlivio=2 optPadrao=4 brhY=6"},
          {Volta::DepoisDeNovo, "optAlivio=2 optPadrao=4 brhY=6"},
          {Volta::DepoisDeAbrir, "optAlivio=2 optPadrao=4 brhY=6"},
          {Volta::ProgramaNovo, "optAlivio=1 optPadrao=1 brhY=7"}}},
        {"involute pattern, complete geometry", modulos::parCGC, modulos::capacidade, "par.cgc", "cgc", abrePadroes,
         escolhePadrao, nada, "frmPadraoEv", {"optPadrao", "brhY"},
         padraoReposto},
        {"involute pattern, load capacity", modulos::capacidade, modulos::parCGC, "capacidade.prj", "ccc",
         abrePadroes, escolhePadrao, nada, "frmPadraoEv", {"optPadrao", "brhY"},
         padraoReposto},
        {"involute pattern, analysis", modulos::analise, modulos::parCGC, "analise.agm", "agm", abrePadroes,
         escolhePadrao, nada, "frmPadraoEv", {"optPadrao", "brhY"},
         padraoReposto},
        {"involute pattern, gear trains", modulos::relacaoEDistancia, modulos::parCGC, "relacao.jdr", "jdr",
         abrePadroes, escolhePadrao, nada, "frmPadraoEv", {"optPadrao", "brhY"},
         padraoReposto},
        // The pattern chosen in one module, the window opened in the next.
        {"involute pattern of the complete geometry", modulos::parCGC, modulos::tolerancias, nullptr, "tol",
         abrePadroes, escolhePadrao, nada, "frmPadraoEv", {"optPadrao"},
         {{Volta::NoOutroModulo, "optAlivio=1 optPadrao=4"}}},
        {"involute pattern of the tolerances", modulos::tolerancias, modulos::parCGC, nullptr, "cgc", abrePadroes,
         escolhePadrao, nada, "frmPadraoEv", {"optPadrao"}, {{Volta::NoOutroModulo, "optAlivio=6 optPadrao=1"}}},
        {"involute pattern of the tolerances", modulos::tolerancias, modulos::analise, nullptr, "agm", abrePadroes,
         escolhePadrao, nada, "frmPadraoEv", {"optPadrao"}, {{Volta::NoOutroModulo, "optAlivio=6 optPadrao=1"}}},
        {"centre-distance series, complete geometry", modulos::parCGC, modulos::capacidade, "par.cgc", "cgc",
         abreTolerancias, escolheAa, nada, "frmResultTol", {"lstAa"},
         {{Volta::MesmoModulo, "lstAa=3"},
          {Volta::OutroModulo, "lstAa=1"},
          {Volta::DepoisDeNovo, "lstAa=1"},
          {Volta::DepoisDeAbrir, "lstAa=3"},
          {Volta::ProgramaNovo, "lstAa=1"}}},
        {"centre-distance series, load capacity", modulos::capacidade, modulos::parCGC, "capacidade.prj", "ccc",
         abreTolerancias, escolheAa, nada, "frmResultTol", {"lstAa"},
         {{Volta::MesmoModulo, "lstAa=3"},
          {Volta::OutroModulo, "lstAa=1"},
          {Volta::DepoisDeNovo, "lstAa=1"},
          {Volta::DepoisDeAbrir, "lstAa=3"},
          {Volta::ProgramaNovo, "lstAa=1"}}},
        {"variator pair menu", modulos::variador, modulos::parCGC, "variador.jdr", "jdr", abrePares, escolhePar,
         voltaAosPares, "frmPar7", {"optPar7", "optmodifhelice", "optgrf", "optgre", "chkProtuber"},
         {{Volta::MesmoModulo, "optPar7=0 optmodifhelice=2 optgrf=1 optgre=2 chkProtuber=1"},
          {Volta::OutroModulo, "optPar7=0 optmodifhelice=2 optgrf=1 optgre=2 chkProtuber=1"},
          {Volta::DepoisDeNovo, "optPar7=0 optmodifhelice=2 optgrf=1 optgre=2 chkProtuber=1"},
          {Volta::DepoisDeAbrir, "optPar7=0 optmodifhelice=2 optgrf=1 optgre=2 chkProtuber=1"},
          {Volta::ProgramaNovo, "optPar7=0 optmodifhelice=2 optgrf=1 optgre=2 chkProtuber=1"}}},
    };
    return lista;
}

} // namespace

class ShownAgainTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // Away from the module walked and back the way `v` says: another module
    // walked, New, or its file saved and opened (the other ways back are
    // each generator's own).
    void vaiEVolta(Volta v, modulos::Ambiente& a, modulos::Passeio outro, const char* arquivo, const char* chave)
    {
        switch (v) {
        case Volta::OutroModulo:
            modulos::gOutrosValores = true;
            outro(a);
            modulos::gOutrosValores = false;
            break;
        case Volta::DepoisDeNovo:
            env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
            app::tbrToolbarButtonClick(kBotaoNovo);
            env_->messages->answers.clear();
            env_->messages->shown.clear();
            QCOMPARE(gModulo, std::string("Novo"));
            break;
        case Volta::DepoisDeAbrir:
            QVERIFY(env_->salvaEAbre(arquivo, chave));
            break;
        default:
            break;
        }
    }

private slots:
    void init()
    {
        modulos::gOutrosValores = false;
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    void previousShownIsWhatF9Takes_data()
    {
        QTest::addColumn<void*>("modulo");
        QTest::addColumn<void*>("outro");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("volta");
        const auto p = [](modulos::Passeio f) { return reinterpret_cast<void*>(f); };
        const Volta voltas[] = {Volta::MesmoModulo, Volta::SegundoCampoPrimeiro, Volta::DepoisDeVoltar,
                                Volta::OutroModulo,  Volta::DepoisDeNovo,          Volta::DepoisDeAbrir};
        // Under the sanitizers (ZARV_AMOSTRA=k) the first of every k rows;
        // CTest's entries take their part (ZARV_PARTE).
        std::uint64_t linha = 0;
        for (const Modulo& m : modulosDaBarra())
            for (const Volta v : voltas)
                if (test::roteiros::linhaDestaCorrida(linha++))
                    QTest::newRow(qPrintable(QString("%1, %2").arg(m.nome, nomeDaVolta(v))))
                    << p(m.walk) << p(m.outro) << QString(m.arquivo) << QString(m.chave) << static_cast<int>(v);
    }
    void previousShownIsWhatF9Takes()
    {
        QFETCH(void*, modulo);
        QFETCH(void*, outro);
        QFETCH(QString, arquivo);
        QFETCH(QString, chave);
        QFETCH(int, volta);
        const auto walk = reinterpret_cast<modulos::Passeio>(modulo);
        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        walk(a);
        if (QTest::currentTestFailed())
            return;
        switch (static_cast<Volta>(volta)) {
        case Volta::MesmoModulo:
        case Volta::SegundoCampoPrimeiro:
        case Volta::DepoisDeVoltar:
        case Volta::ProgramaNovo:
        case Volta::NoOutroModulo:
            break;
        case Volta::OutroModulo:
            modulos::gOutrosValores = true;
            reinterpret_cast<modulos::Passeio>(outro)(a);
            modulos::gOutrosValores = false;
            if (QTest::currentTestFailed())
                return;
            walk(a);
            break;
        case Volta::DepoisDeNovo:
            env_->messages->answers = {platform::Answer::Yes, platform::Answer::No};
            app::tbrToolbarButtonClick(kBotaoNovo);
            env_->messages->answers.clear();
            env_->messages->shown.clear();
            QCOMPARE(gModulo, std::string("Novo"));
            walk(a);
            break;
        case Volta::DepoisDeAbrir:
            QVERIFY(env_->salvaEAbre(arquivo.toUtf8().constData(), chave.toUtf8().constData()));
            break;
        }
        if (QTest::currentTestFailed())
            return;
        env_->messages->shown.clear();
        Verificador v(*env_);
        v.reabreCadaPasso(static_cast<Volta>(volta) == Volta::DepoisDeVoltar,
                          static_cast<Volta>(volta) == Volta::SegundoCampoPrimeiro);
        if (QTest::currentTestFailed())
            return;
        if (qEnvironmentVariableIsSet("ZARV_SHOWN_AGAIN_TRACE"))
            qInfo("%s\n%s", qPrintable(v.vistos.join(", ")), qPrintable(v.notas.join("\n")));
        QVERIFY2(!v.vistos.isEmpty(), "no step of the data box offered a previous value");
        QVERIFY2(v.faltas.isEmpty(), qPrintable(v.faltas.join("\n")));
    }
    // A module started in a program just started, walked to its result:
    // each dialog, the first time the user acts in it, offers no previous
    // value (a named default choice at most).
    void firstVisitShowsNothingStored_data()
    {
        QTest::addColumn<void*>("modulo");
        for (const Modulo& m : modulosDaBarra())
            QTest::newRow(qPrintable(QString("%1, from a program just started").arg(m.nome)))
                << reinterpret_cast<void*>(m.walk);
    }
    void firstVisitShowsNothingStored()
    {
        QFETCH(void*, modulo);
        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        PrimeiraVista vista;
        reinterpret_cast<modulos::Passeio>(modulo)(a);
        if (QTest::currentTestFailed())
            return;
        if (qEnvironmentVariableIsSet("ZARV_SHOWN_AGAIN_TRACE"))
            qInfo("%s", qPrintable(vista.vistos().join(", ") + "\n" + vista.ligados.join(", ")));
        QVERIFY2(!vista.vistos().isEmpty(), "no input dialog seen");
        QVERIFY2(vista.faltas.isEmpty(), qPrintable(vista.faltas.join("\n")));
    }

    // An option menu or configuration window brought back after its module's
    // walk: from the data box of the calculation in hand (right away, after
    // Save and Open) it shows the choice the walk made; from its module
    // started again (after another module, after New) the choice a module
    // start leaves.
    void storedChoiceShownAgain_data()
    {
        QTest::addColumn<int>("escolha");
        QTest::addColumn<int>("volta");
        const Volta voltas[] = {Volta::MesmoModulo, Volta::OutroModulo, Volta::DepoisDeNovo, Volta::DepoisDeAbrir};
        for (std::size_t i = 0; i < escolhasGuardadas().size(); ++i)
            for (const Volta v : voltas)
                QTest::newRow(qPrintable(QString("%1 (%2 %3), %4")
                                             .arg(escolhasGuardadas()[i].nome, escolhasGuardadas()[i].opcoes)
                                             .arg(escolhasGuardadas()[i].indice)
                                             .arg(nomeDaVolta(v))))
                    << static_cast<int>(i) << static_cast<int>(v);
    }
    void storedChoiceShownAgain()
    {
        QFETCH(int, escolha);
        QFETCH(int, volta);
        const Escolha& e = escolhasGuardadas()[static_cast<std::size_t>(escolha)];
        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        e.walk(a);
        if (QTest::currentTestFailed())
            return;
        vaiEVolta(static_cast<Volta>(volta), a, e.outro, e.arquivo, e.chave);
        if (QTest::currentTestFailed())
            return;
        const Volta v = static_cast<Volta>(volta);
        if (v == Volta::MesmoModulo || v == Volta::DepoisDeAbrir) {
            // The calculation in hand: its data box's first step.
            DataBoxWindow* caixa = caixaMostrada();
            QVERIFY2(caixa, qPrintable("no data box shown; shown: " + test::janelasMostradas()));
            QPushButton* primeiro = caixa->button(caixa->design().buttonArray, 0);
            QVERIFY2(primeiro && primeiro->isVisible() && primeiro->isEnabled(), qPrintable(caixa->objectName()));
            test::clica(primeiro);
        } else {
            a.modulo(e.botao);
        }
        test::esvazia();
        // The window active, as in front of the user: its activation selects the stored choice.
        test::ativa(e.janela);
        Window* w = test::janela(e.janela);
        QVERIFY2(w && w->isVisible(), qPrintable(QString("%1 not shown; shown: %2").arg(e.janela, test::janelasMostradas())));
        const bool mantida = v == Volta::MesmoModulo || v == Volta::DepoisDeAbrir || e.mantidaNoInicio;
        const int esperada = mantida ? e.indice : 0;
        QStringList marcadas;
        for (int i = 0; i < 20; ++i)
            if (QRadioButton* o = w->option(e.opcoes, i); o && o->isChecked())
                marcadas << QString::number(i);
        QRadioButton* o = w->option(e.opcoes, esperada);
        QVERIFY2(o, e.opcoes);
        QVERIFY2(o->isChecked(), qPrintable(QString("%1: %2(%3) not selected; selected: %4")
                                                .arg(e.janela, e.opcoes)
                                                .arg(esperada)
                                                .arg(marcadas.join(", "))));
    }

    // A configuration or option window brought back after its module's walk
    // in each way: what it shows, against what the walk chose and where the
    // choice is kept.
    void configurationShownAgain_data()
    {
        QTest::addColumn<int>("configuracao");
        QTest::addColumn<int>("volta");
        const Volta voltas[] = {Volta::MesmoModulo,  Volta::DepoisDeVoltar, Volta::OutroModulo,
                                Volta::DepoisDeNovo, Volta::DepoisDeAbrir,  Volta::ProgramaNovo};
        const std::uint64_t amostra = test::roteiros::passoDaAmostra();
        std::uint64_t linha = 0;
        for (std::size_t i = 0; i < configuracoesGuardadas().size(); ++i) {
            const Configuracao& c = configuracoesGuardadas()[i];
            for (const Volta v : voltas) {
                if (v == Volta::DepoisDeVoltar && !c.voltar)
                    continue;
                if (linha++ % amostra == 0)
                    QTest::newRow(qPrintable(QString("%1 (%2), %3").arg(c.nome, c.janela, nomeDaVolta(v))))
                        << static_cast<int>(i) << static_cast<int>(v);
            }
        }
    }
    void configurationShownAgain()
    {
        QFETCH(int, configuracao);
        QFETCH(int, volta);
        const Configuracao& c = configuracoesGuardadas()[static_cast<std::size_t>(configuracao)];
        const Volta v = static_cast<Volta>(volta);
        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        c.walk(a);
        if (QTest::currentTestFailed())
            return;
        env_->messages->shown.clear();
        // The window opened again from the data box of the calculation in hand.
        const auto pelaCaixa = [&c]() {
            DataBoxWindow* caixa = caixaMostrada();
            QVERIFY2(caixa, qPrintable("no data box shown; shown: " + test::janelasMostradas()));
            QPushButton* b = caixa->button(caixa->design().buttonArray, c.passo);
            QVERIFY2(b && b->isVisible() && b->isEnabled(),
                     qPrintable(QString("%1: step %2").arg(caixa->objectName()).arg(c.passo)));
            test::clica(b);
            test::esvazia();
        };
        switch (v) {
        case Volta::DepoisDeVoltar: {
            pelaCaixa();
            if (QTest::currentTestFailed())
                return;
            test::ativa(c.janela);
            Window* w = test::janela(c.janela);
            QVERIFY2(w && w->isVisible(), c.janela);
            test::clica(w->option(c.outra.first, c.outra.second));
            test::clica(w->button(c.voltar));
            test::esvazia();
            break;
        }
        case Volta::ProgramaNovo:
            test::modulos::programaNovo();
            break;
        default:
            vaiEVolta(v, a, c.outro, c.arquivo, c.chave);
            break;
        }
        if (QTest::currentTestFailed())
            return;
        env_->messages->shown.clear();
        if (v == Volta::MesmoModulo || v == Volta::DepoisDeAbrir) {
            pelaCaixa();
        } else {
            a.modulo(c.botao);
            a.anda(c.ate);
        }
        if (QTest::currentTestFailed())
            return;
        test::esvazia();
        test::ativa(c.janela);
        Window* w = test::janela(c.janela);
        QVERIFY2(w && w->isVisible(),
                 qPrintable(QString("%1 not shown; shown: %2").arg(c.janela, test::janelasMostradas())));
        const bool mantida = v != Volta::ProgramaNovo || c.guarda == Guarda::Arquivo;
        const char* esperado = v == Volta::DepoisDeVoltar ? c.aposVoltar : mantida ? c.feita : c.inicial;
        QCOMPARE(mostrado(w, c.mostra), QString(esperado));
    }

    // A window reached through a result, its choice made, brought back in
    // each way: what it shows against where the choice is kept.
    void choiceThroughAResultShownAgain_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<int>("vista");
        std::uint64_t linha = 0;
        for (std::size_t i = 0; i < reabertas().size(); ++i) {
            const Reaberta& r = reabertas()[i];
            for (std::size_t k = 0; k < r.vistas.size(); ++k) {
                QString linhaNome = QString("%1 (%2), %3").arg(r.nome, r.janela, nomeDaVolta(r.vistas[k].first));
                if (r.vistas[k].first == Volta::NoOutroModulo)
                    linhaNome += QString(" \"%1\"").arg(r.chave);
                if (test::roteiros::linhaDestaCorrida(linha++))
                    QTest::newRow(qPrintable(linhaNome)) << static_cast<int>(i) << static_cast<int>(k);
            }
        }
    }
    void choiceThroughAResultShownAgain()
    {
        QFETCH(int, janela);
        QFETCH(int, vista);
        const Reaberta& r = reabertas()[static_cast<std::size_t>(janela)];
        const auto& [v, esperado] = r.vistas[static_cast<std::size_t>(vista)];
        test::modulos::programaNovo();
        modulos::Ambiente a{*env_};
        r.passeio(a);
        if (QTest::currentTestFailed())
            return;
        r.abre();
        if (QTest::currentTestFailed())
            return;
        r.escolhe(a);
        if (QTest::currentTestFailed())
            return;
        env_->messages->shown.clear();
        switch (v) {
        case Volta::ProgramaNovo:
            test::modulos::programaNovo();
            break;
        case Volta::NoOutroModulo:
            break;
        default:
            vaiEVolta(v, a, r.outro, r.arquivo, r.chave);
            break;
        }
        if (QTest::currentTestFailed())
            return;
        env_->messages->shown.clear();
        if (v == Volta::MesmoModulo || v == Volta::DepoisDeAbrir)
            r.pelaCalculo(a);
        else
            (v == Volta::NoOutroModulo ? r.outro : r.passeio)(a);
        if (QTest::currentTestFailed())
            return;
        const QString antes = r.abre();
        if (QTest::currentTestFailed())
            return;
        Window* w = test::janela(r.janela);
        QVERIFY2(w && w->isVisible(),
                 qPrintable(QString("%1 not shown; shown: %2").arg(r.janela, test::janelasMostradas())));
        const QString visto = mostrado(w, r.mostra);
        QCOMPARE(antes.isEmpty() ? visto : antes + " " + visto, QString(esperado));
    }
};

ZARV_WINDOW_TEST(ShownAgain, ShownAgainTest);

#include "tst_ShownAgain.moc"
