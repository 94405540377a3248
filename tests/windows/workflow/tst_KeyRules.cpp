// The key rules of the input dialogs (core/workflow/KeyRules.h), generated
// over every input dialog of the window registry: each dialog opened under
// the main window with a spur pair and its module, the field in hand brought
// into each state by real keys and clicks (nothing typed; a value below, above,
// at each limit and within the limits the dialog itself shows; emptied by a
// refusal; after "&Limpar"; after "&Assistente"), then each key pressed where
// the keyboard is (Enter, keypad Enter, Alt+O, a click on "&OK", Esc, Tab,
// Shift+Tab, F9, F4) and its outcome compared with the table's row: the button
// that acted, the message (one at most, with the limits of the field in hand
// in the frame while it is up), where the focus went and the field's text.
// A failing case prints the dialog, the state and the key.
//
// The dialogs that differ on purpose are listed below with their reason; the
// list of dialogs is checked against the registry. Then the faults met by
// users, each walked as it was met.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/KeyRules.h"
#include "support/GeneratorWalk.h"
#include "support/Recording.h"
#include "support/SpurPair.h"
#include "windows/DialogTestSupport.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
using namespace zarv::ui;
namespace k = zarv::dialogs::keys;

namespace {

// ---- The dialogs: module and data, and what differs on purpose ------------------

// The pair every dialog opens with: a spur pair 20/40 of module 2 at its
// reference centre distance, with the tips, roots and widths of a standard
// tooth, and a load spectrum already entered.
void parComum()
{
    test::spurPair(20, 2);
    auto& g = gGeo;
    g.gDistCentros = 60;
    g.gDiamRef2 = 80;
    g.gRaioRef2 = 40;
    g.gDiamPe1 = 35;
    g.gDiamPe2 = 75;
    g.gDiamUtilCab1 = 43;
    g.gDiamUtilCab2 = 83;
    g.gLargura1 = g.gLargura2 = 20;
    g.gNumDentesVirtual1 = 20;
    g.gNumDentesVirtual2 = 40;
    gPerfilRef.gKa1 = gPerfilRef.gKa2 = 1;
    gPerfilRef.gRaioCrista1 = gPerfilRef.gRaioCrista2 = 0.76f;
    gEntCap.gDiamEixo = 25;
    gEntCap.gRugosidadeFlanco = 17;
}

struct Contexto {
    const char* modulo;
    std::function<void()> dados;
};

// The module each dialog is opened in (any other: "cgc"), as its router
// shows it.
const std::map<QString, Contexto>& contextos()
{
    static const std::map<QString, Contexto> c = {
        // The quality step comes before the flank finish in the module.
        {"frmAcabFlancos", {"ccc", [] { gDadosTol.gQualidade = 7; }}},   {"frmAcabRaiz", {"ccc", {}}},      {"frmArranjoFisico", {"ccc", {}}},
        {"frmDeslocPerf", {"ccc", {}}},       {"frmDiamEixo", {"ccc", {}}},
        {"frmDistCent", {"ccc", {}}},      {"frmFatorAplic", {"ccc", {}}},    {"frmLargCont", {"ccc", {}}},
        {"frmLargura", {"ccc", {}}},       {"frmNumDentes", {"ccc", {}}},     {"frmTemperatura", {"ccc", {}}},
        {"frmVida", {"ccc", {}}},          {"frmViscosidade", {"ccc", [] {
             // The centre distance, the ratio and the load spectrum come first.
             gGeo.gDistCentros = 60;
             gGeo.gRelacao = 2;
             gEntCap.gMaxEspectro = 1500;
         }}},   {"frmccc2", {"ccc", {}}},
        {"frmccc3", {"ccc", {}}},          {"frmccc4", {"ccc", {}}},          {"frmccc6", {"ccc", {}}},
        {"frmccc7", {"ccc", {}}},          {"frmccc8", {"ccc", {}}},
        {"frmDiamAro", {"ccc", [] {
             gGeo.gDistCentros = 100;
             gGeo.gDiamCabeca1 = 54;
             gGeo.gDiamCabeca2 = 154;
             gGeo.gLargura2 = 30;
         }}},          {"frmEspessuras", {"ccc", {}}},
        {"frmFatorKa", {"ccc", {}}},       {"frmRaiosCristas", {"ccc", {}}},  {"frmDiamPes", {"ccc", {}}},
        {"frmEpicicloidal", {"jdr", [] { gDadosJogo.gTipoTrem = 4; }}},
        {"frmRelTransJDR", {"jdr", [] { gDadosJogo.gTipoTrem = 2; }}},
        // The stepped variators, the type "1x2" chosen in the step before.
        {"frmRotacoes", {"jdr", [] {
             gDadosJogo.gTipoTrem = 5;
             gDadosJogo.gTipoVariador = 0;
         }}},
        // The involutometry: the hob tooth thickness (step 6) by its
        // assistant, pi mn / 2, comes before the total height; the tool's
        // flank angle (step 9), 20 degrees within its fixed 12 to 45, before
        // the protuberance angle.
        {"frmAltTotal", {"Inv", [] { gDadosInv.gEspessuraFerr = 3.142f; }}},
        {"frmAngProtub", {"Inv", [] { gPerfilRef.gAnguloPressaoFerr = static_cast<float>(20 * 3.141592654 / 180); }}},
        {"frmZ0", {"Tempo", {}}},          {"frmAvancoD", {"Tempo", {}}},     {"frmAvancoS", {"Tempo", {}}},
        {"frmDistCentMaxMin", {"Ajuste", {}}},
        {"frmDistManc", {"Jogo", {}}},     {"frmElastic", {"Jogo", {}}},      {"frmErroCruz", {"Jogo", {}}},
        {"frmExcentr", {"Jogo", {}}},
        {"frmDiamHel", {"agm", {}}},       {"frmDimCristas", {"agm", {}}},    {"frmDimRaizes", {"agm", {}}},
        {"frmEspCab", {"agm", {}}},        {"frmJogoMedido", {"agm", {}}},    {"frmPrecInstr", {"agm", {}}},
        {"frmWkMenos1", {"agm", {}}},
        {"frmDiamContr", {"tol", {}}},
        {"frmEsferas", {"DimM", {}}},      {"frmMd", {"DimM", {}}},           {"frmDimM", {"DimM", {}}},
        {"frmMMaxMin", {"DimM", {}}},      {"frmEspesMaxMin", {"Espes", {}}}, {"frmTolerEsps", {"Espes", {}}},
        {"frmKdentes", {"DimW", {}}},      {"frmWk", {"DimW", {}}},           {"frmWMaxMin", {"DimW", {}}},
    };
    return c;
}

// The dialogs whose field in hand refuses being left empty, each with its
// reason: an empty field there reads as 0 (`setEmptyReadsAsZero`, the speed
// of the load spectrum), which their limits refuse, or is refused as OK
// refuses it (the profile shifts).
struct Diferenca {
    const char* dialogo;
    const char* razao;
};
const Diferenca kVazioRecusado[] = {
    {"frmX", "an empty profile shift is refused on leaving, as OK refuses it"},
    {"frmccc4", "a row's speed left empty reads as 0, below its lower limit 0.1"},
    {"frmDistManc", "the backlash influences read an empty field as 0"},
    {"frmErroCruz", "the backlash influences read an empty field as 0"},
    {"frmExcentr", "the backlash influences read an empty field as 0"},
    {"frmElastic", "the backlash influences read an empty field as 0"},
    {"frmPrecInstr", "the backlash influences read an empty field as 0"},
    {"frmAcabRaiz", "the root roughness read as 0 when left empty, below its lowest value 1"},
    {"frmDiamContr", "an inspection diameter left empty reads as 0, below its lower limit (the base diameter); "
                     "the end's limits are worked out from an accepted start"},
};
// Dialogs whose "&OK" reads the field in hand empty as 0.
const Diferenca kOkLeZero[] = {
    {"frmRaiosCristas", "the tool tip radius: a field left empty is written 0, an empty rk2 only gets the focus at OK"},
    {"frmDiamUtilCab", "the usable tip diameters: an empty second diameter only gets the focus at OK"},
};
// Dialogs whose fields may stay empty: the table's boxes.
const Diferenca kTabelas[] = {
    {"frmccc4", "the rows of the load spectrum may stay empty; \"&OK\" is enabled once the shares reach 100 %"},
};
// Dialogs whose limit frames show no range a typed value could fall outside
// of at a fresh start, or whose field is no text box: the typed states are
// passed by, with the reason, every other state and key runs.
const Diferenca kSemFaixa[] = {
    {"frmAngChanfro", "a masked angle field (pair/tst_AngleBoxes types its digits)"},
    {"frmAngFlancoCar", "a masked angle field (pair/tst_AngleBoxes types its digits)"},
    {"frmAngHelice", "a masked angle field (pair/tst_AngleBoxes types its digits)"},
    {"frmAngPressao", "a masked angle field (pair/tst_AngleBoxes types its digits)"},
    {"frmAngProtub", "a masked angle field (pair/tst_AngleBoxes types its digits)"},
};

bool listado(const Diferenca* b, const Diferenca* e, const QString& nome)
{
    for (; b != e; ++b)
        if (nome == QString::fromUtf8(b->dialogo))
            return true;
    return false;
}
template <std::size_t N> bool listado(const Diferenca (&l)[N], const QString& nome)
{
    return listado(l, l + N, nome);
}

// Dialogs without a text field: options and lists (tst_EveryWindow walks their keys).
const Diferenca kSemCampo[] = {
    {"frmDistCent", "the centre distance of the load capacity: options and a list"},
    {"frmNumDentes", "the numbers of teeth of the load capacity: options"},
    {"frmPropriedade", "the meshing property: options"},
    {"frmQualidade", "the quality: grade buttons"},
    {"frmccc3", "the materials: options"},
};

// Rows that still fail, each with what it meets; the rest of the dialog's
// cases are checked all the same (the row fails on any other finding too).
const Diferenca kFalhasConhecidas[] = {
    {"frmArranjoFisico", "on purpose: \"&Limpar\" gives the focus to the arrangement slider, as its steps say"},
};

// The default button each dialog opens with, as its own rules name it. The
// rule: the suggestion ("&Assistente", or "&Padrão" where that fills the
// field) wherever the dialog has one, and none where it has none. The dialogs
// below differ, each with its rules' words ("ok": "&OK"; "": none; else the
// button).
struct PadraoAoAbrir {
    const char* dialogo;
    const char* botao;
    const char* onde;
};
const PadraoAoAbrir kPadroesAoAbrir[] = {
    {"frmZ", "", "The window has no default button (Enter does not press OK)"},
    {"frmFolgaRaiz", "", "There is no \"&Assistente\" button and no default button"},
    {"frmDiamHel", "", "cmdDiamHelOk: accepts; not a default button"},
    {"frmDimCristas", "", "cmdCristasOk: not a default button"},
    {"frmEspCab", "", "\"&OK\" cmdEspCabOk (not a default button)"},
    {"frmDimRaizes", "", "\"&OK\" cmdRaizesOk (not a default button)"},
    {"frmRelTransJDR", "", "cmdRelTransJDROk: accepts; not a default button"},
    {"frmMd", "ok", "cmdMdOk: \"&OK\", the default button"},
    {"frmWkMenos1", "ok", "cmdWkMenos1Ok: default button (Enter)"},
    {"frmccc2", "ok", "cmdccc2ok: \"&OK\" (Enter presses it)"},
    {"frmQualidade", "ok", "activation: the OK button cmdQualidadeOk becomes the default button"},
    {"frmccc3", "cmdccc3Padrao", "\"&Padrão\" (the default button, pressed by Enter)"},
};

// ---- What a key did ------------------------------------------------------------

// The message boxes as scripted, each with the limits frame of the dialog in
// hand at the moment it shows, and every frame and label the dialog shows then.
struct CaixaVista {
    std::string texto;
    std::string titulo;
    QString molduras;  // "lower | upper | caption"
    QStringList quadros;
};

class CaixasComMolduras : public platform::MessageService {
public:
    explicit CaixasComMolduras(std::shared_ptr<test::ScriptedMessages> s) : scripted_(std::move(s)) {}
    std::function<QString()> molduras;
    std::function<QStringList()> quadros;
    std::vector<CaixaVista> vistas;
    int bipes = 0;
    platform::Answer show(const std::string& text, const std::string& title, platform::Icon icon,
                          platform::Buttons buttons) override
    {
        vistas.push_back({text, title, molduras ? molduras() : QString(), quadros ? quadros() : QStringList()});
        if (vistas.size() > 50)
            return platform::Answer::Ok;  // a refusal that re-enters itself: counted, not followed
        return scripted_->show(text, title, icon, buttons);
    }
    void beep() override { ++bipes; }

private:
    std::shared_ptr<test::ScriptedMessages> scripted_;
};

QString moldurasDe(InputDialog* d)
{
    if (!d)
        return {};
    return d->limitText(0) + " | " + d->limitText(1) + " | " + d->frame("fraLimites")->title();
}

// Every frame caption and every label a dialog shows (limits, symbol, unit,
// previous value, captions naming a wheel or a side, suggestions), by name.
QStringList quadrosDe(InputDialog* d)
{
    QStringList l;
    if (!d)
        return l;
    for (QWidget* c : d->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(d))
            continue;
        const QString nome = c->objectName() + "=";
        if (auto* r = qobject_cast<QLabel*>(c))
            l << nome + r->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            l << nome + g->title();
    }
    return l;
}

// The lines of `antes` and `durante` that differ, "-" before and "+" while
// the message is up.
QString quadrosDiferentes(const QStringList& antes, const QStringList& durante)
{
    QStringList d;
    for (const QString& t : antes)
        if (!durante.contains(t))
            d << "-" + t;
    for (const QString& t : durante)
        if (!antes.contains(t))
            d << "+" + t;
    return d.join("; ");
}

int campoComFoco(InputDialog* d)
{
    for (int i = 0; i < d->fieldCount(); ++i)
        if (test::temFoco(d->field(i)))
            return i;
    return -1;
}

// A field holds no value: no digit (a masked angle field keeps its pattern).
bool semValor(const QString& t)
{
    for (QChar c : t)
        if (c.isDigit())
            return false;
    return true;
}

// Two texts of one number (a check that writes the value back with its mask).
bool mesmoNumero(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB && x == y;
}

int casas(const QString& t)
{
    const int p = t.indexOf('.');
    return p < 0 ? 0 : static_cast<int>(t.size()) - p - 1;
}

QString numero(double v, int decimais) { return QString::number(v, 'f', decimais); }

bool eNumero(const QString& t, double& v)
{
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

// The typed text of a state, from the limits the dialog shows for the field.
std::optional<QString> textoDoEstado(k::State s, const QString& inf, const QString& sup)
{
    double a = 0, b = 0;
    if (!eNumero(inf, a) || !eNumero(sup, b) || !(a < b))
        return std::nullopt;
    const int c = std::max(casas(inf), casas(sup));
    switch (s) {
    case k::State::BelowLower: {
        if (!(a > 0))
            return numero(a - 1, c);
        // Half the lower limit, with one decimal more where the rounding
        // would give the limit itself back (0.001 / 2).
        QString t = numero(a / 2, std::max(c, 3));
        double v = 0;
        if (!eNumero(t, v) || !(v < a))
            t = numero(a / 2, std::max(c, 3) + 1);
        return t;
    }
    case k::State::AboveUpper: return numero(b + 1 + std::abs(b) / 2, c);
    case k::State::AtLower: return inf.trimmed();
    case k::State::AtUpper: return sup.trimmed();
    case k::State::Within: {
        // The middle, at the precision shown, strictly inside.
        const QString m = c == 0 && b - a >= 2 ? numero(std::floor((a + b) / 2), 0) : numero((a + b) / 2, c + 1);
        double v = 0;
        eNumero(m, v);
        return v > a && v < b ? std::optional<QString>(m) : std::nullopt;
    }
    default: return QString();
    }
}

void pressiona(k::Key key, InputDialog* d)
{
    switch (key) {
    case k::Key::Enter: test::tecla(Qt::Key_Return); break;
    case k::Key::KeypadEnter: test::tecla(Qt::Key_Enter, Qt::KeypadModifier); break;
    case k::Key::AltO: test::tecla(Qt::Key_O, Qt::AltModifier); break;
    case k::Key::ClickOk: test::clica(d->okButton()); break;
    case k::Key::Esc: test::tecla(Qt::Key_Escape); break;
    case k::Key::Tab: test::tecla(Qt::Key_Tab); break;
    case k::Key::ShiftTab: test::tecla(Qt::Key_Backtab, Qt::ShiftModifier); break;
    case k::Key::F9: test::tecla(Qt::Key_F9); break;
    case k::Key::F4: test::tecla(Qt::Key_F4); break;
    }
}

constexpr k::Key kTeclas[] = {k::Key::Enter, k::Key::KeypadEnter, k::Key::AltO, k::Key::ClickOk, k::Key::Esc,
                              k::Key::Tab,   k::Key::ShiftTab,    k::Key::F9,   k::Key::F4};
constexpr k::State kEstados[] = {k::State::FreshEmpty, k::State::EmptyAfterRefusal, k::State::BelowLower,
                                 k::State::AboveUpper, k::State::AtLower,           k::State::AtUpper,
                                 k::State::Within,     k::State::AfterClear,        k::State::AfterSuggestion};

bool visivelEAtivo(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The control Tab (or Shift+Tab) reaches from a field, in the dialog's order.
QWidget* vizinho(InputDialog* d, QWidget* campo, bool adiante)
{
    QWidget* w = campo->focusProxy() ? campo->focusProxy() : campo;
    if (auto* c = campo->findChild<QLineEdit*>(); c && !qobject_cast<QLineEdit*>(campo))
        w = campo;
    for (int n = 0; n < 500; ++n) {
        w = adiante ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == campo)
            return nullptr;
        if (d->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !campo->isAncestorOf(w))
            return w;
    }
    return nullptr;
}

// Whether the control makes the field being left check its value.
bool verifica(InputDialog* d, QWidget* w)
{
    for (; w && w != d; w = w->parentWidget())
        if (!d->causesValidation(w))
            return false;
    return true;
}

// The program as it starts: no window left, its state reset, the default
// appearance.
void programaInicial()
{
    WindowRegistry::instance().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetProgramState();
    test::aparenciaPadrao();
}

// A dialog's stage: the real windows under the main window, shown and
// active, the router recorded and, with `molduras`, the message boxes that
// note the frames shown while they are up (put back when the stage ends).
struct Cena {
    test::RealWindows amb;
    MainWindow principal;
    bool mostrada = (principal.show(), QApplication::setActiveWindow(&principal), true);
    test::DialogHarness h;
    std::shared_ptr<CaixasComMolduras> caixas;
    std::shared_ptr<platform::MessageService> antes;
    explicit Cena(bool molduras = true)
    {
        if (molduras) {
            caixas = std::make_shared<CaixasComMolduras>(amb.messages);
            antes = platform::installMessages(caixas);
        }
    }
    ~Cena()
    {
        if (antes)
            platform::installMessages(antes);
    }
};

} // namespace

namespace {

// A question a dialog asks, reached as users reached it: `guardado` what
// the program holds before the dialog opens, `passos` the keys, clicks and
// answers up to and including the question; then Enter in field `campo`
// (with `digitado` typed when it is empty), whose suggestion asks
// `perguntasNoEnter` questions of its own.
struct PerguntaDeDialogo {
    const char* nome;
    const char* dialogo;
    std::function<void()> guardado;
    std::function<void(InputDialog*, std::deque<platform::Answer>&)> passos;
    int campo;
    const char* digitado;
    int perguntasNoEnter;
};

// The load spectrum stored by an earlier "&OK": one row of 1500 rpm, 5 kW, 100 %.
void espectroJaGuardado()
{
    gDadosProjeto[139] = "1";
    gDadosProjeto[148] = "1500";
    gDadosProjeto[124] = "5";
    gDadosProjeto[188] = "100";
    gDadosProjeto[164] = "1500";
    gDadosProjeto[165] = "1500";
}

// Row 1 of the load spectrum typed, its share 100 %: "&OK" enabled.
void primeiraLinhaCompleta(InputDialog* d)
{
    test::digitaNoFoco("1000");
    test::tecla(Qt::Key_Tab);
    test::digitaNoFoco("10");
    test::tecla(Qt::Key_Tab);
    test::digitaNoFoco("100");
    test::tecla(Qt::Key_Tab);
    QTRY_VERIFY(d->okButton()->isEnabled());
}

const std::vector<PerguntaDeDialogo>& perguntasDeDialogos()
{
    using Respostas = std::deque<platform::Answer>;
    static const std::vector<PerguntaDeDialogo> p = {
        {"spectrum: Esc, Enter, Nao, 1000 typed", "frmccc4", {},
         [](InputDialog*, Respostas& r) {
             test::tecla(Qt::Key_Escape);
             r.push_back(platform::Answer::No);
             test::tecla(Qt::Key_Return);  // the assistant asks
         },
         0, "1000", 1},
        {"spectrum: shares to 100, Previo, assistant Nao", "frmccc4", espectroJaGuardado,
         [](InputDialog* d, Respostas& r) {
             primeiraLinhaCompleta(d);
             QVERIFY(d->previousButton()->isEnabled());
             test::clica(d->previousButton());
             r.push_back(platform::Answer::No);
             test::clica(d->suggestionButton());
         },
         0, "1000", 1},
        {"spectrum: assistant Sim", "frmccc4", {},
         [](InputDialog* d, Respostas& r) {
             r.push_back(platform::Answer::Yes);
             test::clica(d->suggestionButton());
             QVERIFY(d->okButton()->isEnabled());
         },
         0, "1000", 1},
        {"spectrum: shares to 100, assistant Sim", "frmccc4", {},
         [](InputDialog* d, Respostas& r) {
             primeiraLinhaCompleta(d);
             r.push_back(platform::Answer::Yes);
             test::clica(d->suggestionButton());
         },
         0, "1000", 1},
        {"profile shift: a row of another centre distance, Nao", "frmDeslocPerf", {},
         [](InputDialog* d, Respostas& r) {
             test::clica(d->button("cmdDeslocPropriedades"));
             QVERIFY(d->button("cmdDeslocPerf", 0)->isVisible());
             r.push_back(platform::Answer::No);
             test::clica(d->button("cmdDeslocPerf", 0));
             QVERIFY(!d->frame("fraDeslocPerf")->isVisible());
         },
         0, "0.1", 0},
    };
    return p;
}

} // namespace

class KeyRulesTest : public QObject {
    Q_OBJECT

    // The input dialogs of the registry, each loaded once to see its kind.
    static QStringList dialogosDoRegistro()
    {
        static QStringList nomes;
        if (!nomes.isEmpty())
            return nomes;
        test::RealWindows amb;
        for (const QString& n : WindowRegistry::instance().registeredNames()) {
            if (n == "MDIForm1" || n == "frmSplash")
                continue;
            if (dynamic_cast<InputDialog*>(WindowRegistry::instance().get(n)))
                nomes << n;
            WindowRegistry::instance().unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return nomes;
    }

    // One run of a dialog: opened afresh, the field in hand brought into the
    // state, the key pressed, the outcome compared. The findings, each line
    // "dialog | state | key: what differs"; `passados` the states passed by.
    struct Execucao {
        QStringList achados;
        QStringList passados;
        int verificados = 0;
    };

    // `antes`: what the program holds before the dialog opens (a stored value).
    InputDialog* abre(const QString& nome, const std::function<void()>& antes = {})
    {
        programaInicial();
        parComum();
        const auto it = contextos().find(nome);
        gModulo = it != contextos().end() ? it->second.modulo : "cgc";
        if (it != contextos().end() && it->second.dados)
            it->second.dados();
        if (antes)
            antes();
        auto* d = dynamic_cast<InputDialog*>(WindowRegistry::instance().show(nome));
        if (!d || !d->isVisible())
            return nullptr;
        test::ativaJanela(d);
        return d;
    }

    void caso(const QString& nome, k::State estado, k::Key tecla, Execucao& ex, test::DialogHarness& h,
              CaixasComMolduras& caixas)
    {
        const QString rotulo = QString("%1 | %2 | %3")
                                   .arg(nome, QString::fromUtf8(k::stateName(estado).data()),
                                        QString::fromUtf8(k::keyName(tecla).data()));
        InputDialog* d = abre(nome);
        if (!d) {
            ex.achados << rotulo + ": the dialog does not open";
            return;
        }
        int f = campoComFoco(d);
        // A dialog whose first control is no field (the arrangement bar): Tab
        // goes on to its first field, as the user goes.
        if (f < 0 && d->firstFocus() && test::temFoco(d->firstFocus()) && test::tabAte(d->field(0)))
            f = campoComFoco(d);
        if (f < 0) {
            ex.passados << rotulo + ": no field has the keyboard when the dialog opens";
            return;
        }
        // The limits of the field in hand, as the dialog shows them.
        const QString inf = d->limitText(0), sup = d->limitText(1);
        const QString moldura = moldurasDe(d);
        auto falha = [&](const QString& o) { ex.achados << rotulo + ": " + o; };
        caixas.molduras = [nome] { return moldurasDe(test::dialogo(nome.toUtf8().constData())); };
        // Bringing the field into the state.
        auto digita = [&](const QString& t) {
            test::digitaNoFoco(t);
            return d->fieldText(f) == t;
        };
        const bool texto = qobject_cast<QLineEdit*>(d->field(f)) || d->field(f)->findChild<QLineEdit*>();
        // A button the state is reached by; one not offered passes the state by.
        auto oferecido = [&](QPushButton* b, const char* legenda) {
            if (visivelEAtivo(b))
                return true;
            ex.passados << rotulo + QString(": no \"%1\"").arg(legenda);
            return false;
        };
        switch (estado) {
        case k::State::FreshEmpty:
            if (!semValor(d->fieldText(f))) {
                ex.passados << rotulo + ": the field opens holding a text";
                return;
            }
            break;
        case k::State::EmptyAfterRefusal: {
            const auto t = textoDoEstado(k::State::BelowLower, inf, sup);
            if (!t || !texto || listado(kSemFaixa, nome)) {
                ex.passados << rotulo + ": no lower limit to type below";
                return;
            }
            // A field of whole numbers takes no "0.5": nothing below a lower
            // limit of 1 can be typed there (frmVida), and no refusal comes.
            if (!digita(*t)) {
                ex.passados << rotulo + QString(": %1 cannot be typed (the field shows \"%2\")").arg(*t, d->fieldText(f));
                return;
            }
            const std::size_t antes = caixas.vistas.size();
            // Refused as "&OK" (or, while it is not available, the next box) checks it.
            if (visivelEAtivo(d->okButton()))
                test::clica(d->okButton());
            else
                test::tecla(Qt::Key_Tab);
            const bool esvaziado = d->refusalKeepsText() ? d->fieldText(f) == *t : d->fieldText(f).isEmpty();
            if (caixas.vistas.size() != antes + 1 || !test::temFoco(d->field(f)) || !esvaziado) {
                falha(QString("%1 then \"&OK\" was not refused once with the field emptied (or kept) and focused")
                          .arg(*t));
                return;
            }
            // A dialog that keeps a refused value: the user empties it.
            if (d->refusalKeepsText()) {
                test::tecla(Qt::Key_A, Qt::ControlModifier);
                test::tecla(Qt::Key_Delete);
            }
            break;
        }
        case k::State::BelowLower:
        case k::State::AboveUpper:
        case k::State::AtLower:
        case k::State::AtUpper:
        case k::State::Within: {
            const auto t = textoDoEstado(estado, inf, sup);
            if (!t || !texto || listado(kSemFaixa, nome)) {
                ex.passados << rotulo + QString(": limits \"%1\" / \"%2\" give no such value").arg(inf, sup);
                return;
            }
            if (!digita(*t)) {
                ex.passados << rotulo + QString(": %1 cannot be typed (the field shows \"%2\")").arg(*t, d->fieldText(f));
                return;
            }
            break;
        }
        case k::State::AfterClear: {
            QPushButton* limpar = d->clearButton();
            if (!oferecido(limpar, "&Limpar"))
                return;
            if (const auto t = textoDoEstado(k::State::Within, inf, sup); t && texto)
                digita(*t);
            test::clica(limpar);
            f = campoComFoco(d);
            if (f < 0 || !semValor(d->fieldText(f))) {
                falha("\"&Limpar\" left no empty field with the keyboard");
                return;
            }
            break;
        }
        case k::State::AfterSuggestion: {
            QPushButton* s = d->suggestionButton();
            if (!oferecido(s, "&Assistente"))
                return;
            test::clica(s);
            if (WindowRegistry::instance().find(nome) != d || !d->isVisible()) {
                ex.passados << rotulo + ": the suggestion closed the dialog";
                return;
            }
            break;
        }
        }
        if (QTest::currentTestFailed())
            return;
        // The state as the key finds it, and the dialog's shape.
        k::State agora = estado;
        const int emFoco = campoComFoco(d);
        if (estado == k::State::AfterSuggestion) {
            // The suggestion left the focus on "&OK", back in its field, or in
            // the other wheel's field, which then waits empty.
            if (emFoco >= 0 && semValor(d->fieldText(emFoco))) {
                agora = k::State::FreshEmpty;
                f = emFoco;
            } else if (emFoco < 0 && !test::temFoco(d->okButton())) {
                ex.passados << rotulo + ": the suggestion left the keyboard on " + test::ondeEstaOFoco();
                return;
            } else {
                // A suggestion is a value the limits take, else "&OK" refuses it.
                const QString t = d->fieldText(emFoco >= 0 ? emFoco : f);
                double v = 0, a = 0, b = 0;
                if (eNumero(t, v) && eNumero(d->limitText(0), a) && eNumero(d->limitText(1), b) && (v < a || v > b))
                    agora = v < a ? k::State::BelowLower : k::State::AboveUpper;
            }
        }
        k::Shape forma;
        forma.suggestion = visivelEAtivo(d->suggestionButton());
        QPushButton* padrao = d->defaultButton();
        forma.defaultButton = visivelEAtivo(padrao);
        forma.ownDefault = forma.defaultButton && padrao != d->suggestionButton() && padrao != d->okButton();
        forma.okDefault = forma.defaultButton && padrao == d->okButton();
        forma.required = !listado(kTabelas, nome);
        forma.okAvailable = visivelEAtivo(d->okButton());
        forma.previous = visivelEAtivo(d->previousButton());
        forma.okNeedsValue = !listado(kOkLeZero, nome);
        forma.refusalKeepsText = d->refusalKeepsText();
        for (int i = 0; i < d->fieldCount(); ++i)
            if (i != f && d->field(i)->isVisibleTo(d) && d->field(i)->isEnabled() && forma.required
                && semValor(d->fieldText(i)))
                forma.otherFieldWaiting = true;
        forma.tabChecks = verifica(d, vizinho(d, d->field(f), true));
        forma.backTabChecks = verifica(d, vizinho(d, d->field(f), false));
        double a = 0, b = 0;
        forma.emptyIsZero = listado(kVazioRecusado, nome)
                            && (nome == "frmX" || !(eNumero(inf, a) && eNumero(sup, b) && a <= 0 && 0 <= b));
        // A key that only asks for a value in an empty field is looked at with
        // the focus on "&OK" as the key finds it there: that button acts.
        const bool focoNoOk = emFoco < 0 && test::temFoco(d->okButton());
        if (focoNoOk && (tecla == k::Key::Enter || tecla == k::Key::KeypadEnter))
            agora = k::State::AfterSuggestion;
        const k::Row& regra = k::keyRule(tecla, agora, forma);
        const k::Outcome& o = regra.outcome;
        if (focoNoOk && tecla != k::Key::Enter && tecla != k::Key::KeypadEnter && tecla != k::Key::AltO
            && tecla != k::Key::ClickOk && tecla != k::Key::F4) {
            ex.passados << rotulo + ": the keyboard is on \"&OK\", no field is in hand";
            return;
        }

        // What acts: the buttons of the frame clicked, the beeps, the messages.
        QStringList clicados;
        std::vector<QMetaObject::Connection> ligacoes;
        for (QPushButton* bt : {d->okButton(), d->suggestionButton(), d->clearButton(), padrao})
            if (bt)
                ligacoes.push_back(QObject::connect(bt, &QPushButton::clicked,
                                                    [&clicados, bt] { clicados << bt->objectName(); }));
        const std::size_t mensagensAntes = caixas.vistas.size();
        const int bipesAntes = caixas.bipes;
        const int rotasAntes = static_cast<int>(h.routerCalls.size());
        const int descargasAntes = h.inputWindowsUnloaded;
        const int caixaAntes = h.dataBoxFocused;
        const QString textoAntes = d->fieldText(f);
        QPointer<InputDialog> dp(d);
        // The buttons by name: "&OK" may close the dialog.
        auto nomeDe = [](QPushButton* bt) { return bt ? bt->objectName() : QString(); };
        const QString nomeOk = nomeDe(d->okButton()), nomeSugestao = nomeDe(d->suggestionButton()),
                      nomeLimpar = nomeDe(d->clearButton()), nomePadrao = nomeDe(padrao);
        // The frames as the user leaves the field: a message of the key shows them unchanged.
        const QStringList quadrosAntes = quadrosDe(d);
        caixas.quadros = [nome] { return quadrosDe(test::dialogo(nome.toUtf8().constData())); };
        pressiona(tecla, d);
        caixas.quadros = nullptr;
        for (const auto& c : ligacoes)
            QObject::disconnect(c);
        if (QTest::currentTestFailed())
            return;
        ++ex.verificados;
        const bool aberto = dp && WindowRegistry::instance().find(nome) == dp && dp->isVisible();
        const bool seguiu = static_cast<int>(h.routerCalls.size()) > rotasAntes || h.inputWindowsUnloaded > descargasAntes
                            || !aberto || (aberto && !dp->isActiveWindow());
        const std::size_t novas = caixas.vistas.size() - mensagensAntes;
        auto esperado = [&] {
            return QString(" (row: %1; %2, %3, %4)")
                .arg(QString::fromUtf8(regra.why), QString::fromUtf8(k::actsName(o.acts).data()),
                     QString::fromUtf8(k::messageName(o.message).data()),
                     QString::fromUtf8(k::focusName(o.focus).data()));
        };
        // The message: none, or one box of its title "Erro" with the frame of
        // the field in hand.
        if (o.acts == k::Acts::Suggestion || o.acts == k::Acts::Default) {
            // the button's own messages (the spectrum's assistant asks first)
        } else if (o.message == k::Message::None && o.acts == k::Acts::Ok) {
            // Taken by "&OK": its step may speak (a warning, a calculation
            // that fails); a refusal of the value is no answer of its own.
            for (std::size_t m = mensagensAntes; m < caixas.vistas.size(); ++m)
                if (caixas.vistas[m].titulo == dialogs::kTituloErro)
                    falha(QString("a value within its limits refused: \"%1\"")
                              .arg(QString::fromStdString(caixas.vistas[m].texto)) + esperado());
        } else if (o.message == k::Message::None) {
            if (novas != 0)
                falha(QString("a message \"%1\"").arg(QString::fromStdString(caixas.vistas.back().texto)) + esperado());
        } else {
            if (novas != 1) {
                falha(QString("%1 messages where one was expected").arg(novas) + esperado());
            } else {
                const CaixaVista& c = caixas.vistas.back();
                if (c.titulo != dialogs::kTituloErro)
                    falha(QString("the message \"%1\" has the title \"%2\"")
                              .arg(QString::fromStdString(c.texto), QString::fromStdString(c.titulo)));
                if (c.molduras != moldura && agora != k::State::FreshEmpty)
                    falha(QString("while the message is up the frames show \"%1\", not \"%2\"").arg(c.molduras, moldura));
                if (c.quadros != quadrosAntes)
                    falha("while the message is up the frames changed: " + quadrosDiferentes(quadrosAntes, c.quadros));
            }
        }
        // What acted.
        auto clicou = [&](const QString& bt) { return !bt.isEmpty() && clicados.contains(bt); };
        switch (o.acts) {
        case k::Acts::Suggestion:
            if (!clicou(nomeSugestao) && aberto)
                falha("\"&Assistente\" did not act" + esperado());
            break;
        case k::Acts::Clear:
            if (!clicou(nomeLimpar))
                falha("\"&Limpar\" did not act" + esperado());
            break;
        case k::Acts::Default:
            if (!clicou(nomePadrao))
                falha("the default button did not act" + esperado());
            break;
        case k::Acts::Ok:
            // "&OK" acted (what its step then does is the dialog's own).
            if (o.message != k::Message::Refusal && !clicou(nomeOk) && !seguiu)
                falha("\"&OK\" did not act" + esperado());
            break;
        case k::Acts::Beep:
            if (caixas.bipes == bipesAntes || !clicados.isEmpty())
                falha(QString("no beep (buttons acted: %1)").arg(clicados.join(", ")) + esperado());
            break;
        case k::Acts::Nothing:
        case k::Acts::MoveOn:
        case k::Acts::MoveBack:
            if (!clicados.isEmpty())
                falha(QString("%1 acted").arg(clicados.join(", ")) + esperado());
            break;
        case k::Acts::DataBox:
            if (h.dataBoxFocused == caixaAntes)
                falha("the data box did not come forward" + esperado());
            break;
        case k::Acts::Previous: break;
        }
        if (!aberto) {
            if (o.focus != k::Focus::Elsewhere && o.acts != k::Acts::Suggestion && o.acts != k::Acts::Default)
                falha("the dialog closed" + esperado());
            return;
        }
        // Where the keyboard went, and the field's text.
        const bool noCampo = test::temFoco(d->field(f));
        switch (o.focus) {
        case k::Focus::Stays:
            if (!noCampo)
                falha("the field lost the keyboard to " + test::ondeEstaOFoco() + esperado());
            break;
        case k::Focus::Next:
        case k::Focus::Previous:
            if (noCampo && o.acts != k::Acts::Ok)
                falha("the keyboard stayed in the field" + esperado());
            break;
        case k::Focus::FirstField:
            if (!test::temFoco(d->firstFocus() ? d->firstFocus() : d->field(0)))
                falha("the first field has not the keyboard, " + test::ondeEstaOFoco() + " has" + esperado());
            break;
        case k::Focus::Elsewhere:
            // (the data box and "&OK" are looked at above: the harness keeps
            // the keyboard here, and the step after "&OK" is the dialog's own)
            if (!seguiu && o.acts != k::Acts::Previous && o.acts != k::Acts::DataBox && o.acts != k::Acts::Ok)
                falha("the dialog did not move on" + esperado());
            break;
        case k::Focus::OkButton:
        case k::Focus::AsTheButton: break;
        }
        if (o.text == k::Text::Emptied && !semValor(d->fieldText(f)))
            falha(QString("the field still holds \"%1\"").arg(d->fieldText(f)) + esperado());
        if (o.text == k::Text::Kept && o.message == k::Message::Refusal && d->fieldText(f) != textoAntes)
            falha(QString("the refused \"%1\" became \"%2\"").arg(textoAntes, d->fieldText(f)) + esperado());
        if (o.text == k::Text::Kept && o.message == k::Message::None
            && (o.acts == k::Acts::Nothing || o.acts == k::Acts::Beep || o.acts == k::Acts::MoveOn
                || o.acts == k::Acts::MoveBack || o.acts == k::Acts::DataBox)
            && d->fieldText(f) != textoAntes && !mesmoNumero(d->fieldText(f), textoAntes)
            && !(listado(kOkLeZero, nome) && semValor(textoAntes)))
            falha(QString("the field's \"%1\" became \"%2\"").arg(textoAntes, d->fieldText(f)) + esperado());
    }

private slots:
    // The list of input dialogs the table runs over is the registry's, and
    // every dialog named below as differing is one of them.
    void everyInputDialogOfTheRegistry()
    {
        const QStringList nomes = dialogosDoRegistro();
        qInfo("%d input dialogs in the registry", int(nomes.size()));
        QVERIFY(nomes.size() >= 74);
        auto confere = [&](const Diferenca* b, const Diferenca* e) {
            for (; b != e; ++b)
                QVERIFY2(nomes.contains(QString::fromUtf8(b->dialogo)), b->dialogo);
        };
        confere(std::begin(kVazioRecusado), std::end(kVazioRecusado));
        confere(std::begin(kTabelas), std::end(kTabelas));
        confere(std::begin(kSemFaixa), std::end(kSemFaixa));
        confere(std::begin(kOkLeZero), std::end(kOkLeZero));
        confere(std::begin(kFalhasConhecidas), std::end(kFalhasConhecidas));
        confere(std::begin(kSemCampo), std::end(kSemCampo));
        for (auto it = contextos().begin(); it != contextos().end(); ++it)
            QVERIFY2(nomes.contains(it->first), qPrintable(it->first));
    }

    // Every state, every key, in every input dialog: a row a dialog
    // (ZARV_PARTE gives a CTest entry its part of them).
    void everyDialogEveryStateEveryKey_data()
    {
        QTest::addColumn<QString>("dialogo");
        std::uint64_t i = 0;
        for (const QString& n : dialogosDoRegistro())
            if (test::roteiros::linhaDaParte(i++))
                QTest::newRow(n.toUtf8().constData()) << n;
    }
    void everyDialogEveryStateEveryKey()
    {
        QFETCH(QString, dialogo);
        Cena cena;
        auto& h = cena.h;
        auto& caixas = cena.caixas;
        Execucao ex;
        for (k::State s : kEstados)
            for (k::Key t : kTeclas) {
                caso(dialogo, s, t, ex, h, *caixas);
                if (QTest::currentTestFailed())
                    break;
            }
        platform::installMessages(cena.antes);
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInfo("%s: %d cases checked, %d passed by", qPrintable(dialogo), ex.verificados, int(ex.passados.size()));
        for (const QString& p : ex.passados)
            qInfo("  passed by: %s", qPrintable(p));
        if (listado(kSemCampo, dialogo))
            QCOMPARE(ex.verificados, 0);
        else
            QVERIFY2(ex.verificados >= 9, qPrintable(QString("%1 cases only").arg(ex.verificados)));
        for (const Diferenca& c : kFalhasConhecidas)
            if (dialogo == QString::fromUtf8(c.dialogo))
                QEXPECT_FAIL("", c.razao, Continue);
        QVERIFY2(ex.achados.isEmpty(), qPrintable("\n" + ex.achados.join('\n')));
    }

    // Every input dialog opens with the default button its own rules name,
    // the key rules' table of opening defaults says the same, and Enter over
    // a value typed into the field with the keyboard presses that button
    // (the suggestion replaces the value; with no default button Enter beeps).
    void everyDialogOpensWithItsDefaultButton_data()
    {
        QTest::addColumn<QString>("dialogo");
        for (const QString& n : dialogosDoRegistro())
            QTest::newRow(n.toUtf8().constData()) << n;
    }
    void everyDialogOpensWithItsDefaultButton()
    {
        QFETCH(QString, dialogo);
        const k::DialogDefault* linha = k::dialogDefault(dialogo.toStdString());
        QVERIFY2(linha, "no row in the table of opening defaults");
        Cena cena;
        InputDialog* d = abre(dialogo);
        QVERIFY2(d, "the dialog does not open");
        const PadraoAoAbrir* excecao = nullptr;
        for (const PadraoAoAbrir& p : kPadroesAoAbrir)
            if (dialogo == QString::fromUtf8(p.dialogo))
                excecao = &p;
        // (a suggestion the dialog hides stays its default: the root diameter of "Diametros")
        QPushButton* esperado = d->suggestionButton();
        if (excecao)
            esperado = QString(excecao->botao) == "ok" ? d->okButton()
                       : QString(excecao->botao).isEmpty() ? nullptr
                                                           : d->button(excecao->botao);
        const QString onde = excecao ? excecao->onde : esperado ? "the suggestion" : "no suggestion, none named";
        auto nome = [](const QPushButton* b) { return b ? b->objectName() : QString("none"); };
        QPushButton* daTabela = nullptr;
        switch (linha->atOpening) {
        case k::Default::Suggestion: daTabela = d->suggestionButton(); break;
        case k::Default::Ok: daTabela = d->okButton(); break;
        case k::Default::Own: daTabela = d->button(linha->ownButton); break;
        case k::Default::None: break;
        }
        QVERIFY2(daTabela == esperado, qPrintable(QString("the table names \"%1\", the dialog's rules \"%2\" (%3)")
                                                      .arg(nome(daTabela), nome(esperado), onde)));
        QPushButton* padrao = d->defaultButton();
        QVERIFY2(padrao == esperado, qPrintable(QString("the default is \"%1\", the dialog's rules name \"%2\" (%3)")
                                                    .arg(nome(padrao), nome(esperado), onde)));
        // Enter over a typed value, from the field the dialog opens on.
        const int f = campoComFoco(d);
        if (f >= 0) {
            test::digitaNoFoco("1");
            QVERIFY2(!d->fieldText(f).trimmed().isEmpty(), "the digit typed did not reach the field");
            const bool ativo = visivelEAtivo(esperado);
            QList<QPushButton*> botoes{d->okButton(), d->suggestionButton(), padrao};
            const QString nomeEsperado = nome(esperado);
            QStringList nomes;
            std::vector<std::unique_ptr<QSignalSpy>> espioes;
            for (QPushButton* b : botoes) {
                nomes << nome(b);
                espioes.push_back(b ? std::make_unique<QSignalSpy>(b, &QPushButton::clicked) : nullptr);
            }
            const int bipes = cena.caixas->bipes;
            test::tecla(Qt::Key_Return);
            QStringList apertados;
            for (std::size_t i = 0; i < espioes.size(); ++i)
                if (espioes[i] && espioes[i]->count() > 0 && !apertados.contains(nomes[int(i)]))
                    apertados << nomes[int(i)];
            const QStringList devia = ativo ? QStringList{nomeEsperado} : QStringList{};
            QVERIFY2(apertados == devia,
                     qPrintable(QString("Enter over a typed value pressed \"%1\", the default is \"%2\" (%3)")
                                    .arg(apertados.isEmpty() ? "nothing" : apertados.join(", "), nomeEsperado, onde)));
            if (!ativo)
                QCOMPARE(cena.caixas->bipes, bipes + 1);
        }
        WindowRegistry::instance().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The faults met by users, each walked as it was met --------------------------

    // Enter in the value field presses "&Assistente", the default button: the
    // suggestion replaces the typed value and nothing is taken (it used to
    // press "&OK" and store the typed value). The tip chamfer length of the
    // diameters module (z 20, mn 3, da 66, 60 deg: the suggestion mn / (10 cos
    // 60 deg) = 0.6) and the involute of the angle module (inv 20 deg = 0.0149044),
    // with a value within the limits typed; again after "&Limpar".
    void enterInTheFieldPressesTheSuggestion_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("sugestao");
        QTest::newRow("frmCompChanf") << "frmCompChanf" << "Diametros" << "0.9" << "0.6";
        QTest::newRow("frmEvoluta") << "frmEvoluta" << "Angulos" << "1" << "0.0149044";
    }
    void enterInTheFieldPressesTheSuggestion()
    {
        QFETCH(QString, dialogo);
        QFETCH(QString, modulo);
        QFETCH(QString, digitado);
        QFETCH(QString, sugestao);
        Cena cena;
        auto& h = cena.h;
        auto& caixas = cena.caixas;
        programaInicial();
        test::spurPair(20, 3);
        gModulo = modulo.toStdString();
        gOpcoes.gOpcaoDiametros = 8;
        gDadosDes.gDiamCabDesenho = 66;
        gPerfilRef.gAngChanfro = static_cast<float>(60 * 3.141592654 / 180);
        auto* d = dynamic_cast<InputDialog*>(WindowRegistry::instance().show(dialogo));
        QVERIFY2(d && d->isVisible(), qPrintable(dialogo + " does not open"));
        test::ativaJanela(d);
        QVERIFY2(test::temFoco(d->field(0)), qPrintable(test::ondeEstaOFoco()));
        for (int vez = 0; vez < 2; ++vez) {
            QSignalSpy ok(d->okButton(), &QPushButton::clicked);
            test::digitaNoFoco(digitado);
            QCOMPARE(d->fieldText(0), digitado);
            test::tecla(Qt::Key_Return);
            QVERIFY2(WindowRegistry::instance().find(dialogo) == d && d->isVisible(), "the dialog closed");
            QCOMPARE(ok.count(), 0);
            QVERIFY(h.routerCalls.isEmpty());
            QCOMPARE(h.inputWindowsUnloaded, 0);
            QVERIFY(caixas->vistas.empty());
            QCOMPARE(d->fieldText(0).trimmed(), sugestao);
            // "&Limpar" gives the default back to the suggestion.
            test::clica(d->clearButton());
            QVERIFY2(test::temFoco(d->field(0)), qPrintable(test::ondeEstaOFoco()));
        }
    }


    // A dialog with no default button: Enter is no key of its field, empty
    // or typed (it used to press "&OK" over a typed value and move on): a
    // beep, the value kept, no step; "&OK" asks for a value or takes it.
    void enterInADialogWithoutDefaultButtonBeeps_data()
    {
        QTest::addColumn<QString>("dialogo");
        for (const char* n : {"frmEpicicloidal", "frmZ", "frmRelTransJDR", "frmDiamHel", "frmDimCristas",
                              "frmDimRaizes", "frmFolgaRaiz", "frmDiamContr", "frmDiamPe", "frmDimM", "frmEspCab",
                              "frmEspesMaxMin", "frmWk", "frmWMaxMin", "frmMMaxMin", "frmZ0"})
            QTest::newRow(n) << QString(n);
    }
    void enterInADialogWithoutDefaultButtonBeeps()
    {
        QFETCH(QString, dialogo);
        Cena cena;
        auto& h = cena.h;
        auto& caixas = cena.caixas;
        InputDialog* d = abre(dialogo);
        QVERIFY(d);
        const int f = campoComFoco(d);
        QVERIFY2(f >= 0, qPrintable(test::ondeEstaOFoco()));
        QVERIFY(!visivelEAtivo(d->suggestionButton()));
        QVERIFY(!visivelEAtivo(d->defaultButton()));
        const auto enterBipa = [&](int campo, const QString& texto) {
            const std::size_t mensagens = caixas->vistas.size();
            for (int vez = 0; vez < 2; ++vez) {
                const int bipes = caixas->bipes;
                test::tecla(vez == 1 ? Qt::Key_Enter : Qt::Key_Return,
                            vez == 1 ? Qt::KeypadModifier : Qt::NoModifier);
                QCOMPARE(caixas->bipes, bipes + 1);
                QCOMPARE(caixas->vistas.size(), mensagens);
                QVERIFY(test::temFoco(d->field(campo)));
                QCOMPARE(d->fieldText(campo), texto);
                QVERIFY(h.routerCalls.isEmpty());
            }
        };
        enterBipa(f, QString());
        if (QTest::currentTestFailed())
            return;
        // "&OK" asks for the value (in a two-wheel dialog, for each field)
        // and keeps the keyboard in the dialog's fields.
        test::clica(d->okButton());
        QVERIFY(!caixas->vistas.empty());
        QVERIFY(h.routerCalls.isEmpty());
        const int g = campoComFoco(d);
        QVERIFY2(g >= 0, qPrintable(test::ondeEstaOFoco()));
        // A value typed: Enter still beeps and keeps it.
        test::digitaNoFoco("1");
        QVERIFY(!d->fieldText(g).isEmpty());
        enterBipa(g, d->fieldText(g));
    }

    // The lower and upper dimension: a lower value below its limits. The
    // dialogs name no default button: Enter beeps and keeps the value (it
    // used to press "&OK"); Tab to the upper field refuses it once, empties
    // it and keeps the focus.
    void refusedLowerDimensionBeepsOnEnterRefusedOnTab_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("frmWMaxMin") << QString("frmWMaxMin");
        QTest::newRow("frmMMaxMin") << QString("frmMMaxMin");
    }
    void refusedLowerDimensionBeepsOnEnterRefusedOnTab()
    {
        QFETCH(QString, dialogo);
        test::RealWindows amb;
        MainWindow principal;
        principal.show();
        QApplication::setActiveWindow(&principal);
        test::DialogHarness h;
        auto caixas = std::make_shared<CaixasComMolduras>(amb.messages);
        const auto antes = platform::installMessages(caixas);
        struct Volta {
            std::shared_ptr<platform::MessageService> s;
            ~Volta() { platform::installMessages(s); }
        } volta{antes};
        InputDialog* d = abre(dialogo);
        QVERIFY(d);
        QVERIFY(test::temFoco(d->field(0)));
        const auto t = textoDoEstado(k::State::BelowLower, d->limitText(0), d->limitText(1));
        QVERIFY2(t, qPrintable(d->limitText(0) + " / " + d->limitText(1)));
        test::digitaNoFoco(*t);
        QSignalSpy ok(d->okButton(), &QPushButton::clicked);
        const int bipes = caixas->bipes;
        test::tecla(Qt::Key_Return);
        QCOMPARE(caixas->bipes, bipes + 1);
        QVERIFY(caixas->vistas.empty());
        QCOMPARE(d->fieldText(0), *t);
        test::tecla(Qt::Key_Tab);
        QCOMPARE(ok.count(), 0);
        QCOMPARE(caixas->vistas.size(), std::size_t(1));
        QVERIFY2(test::temFoco(d->field(0)), qPrintable(test::ondeEstaOFoco()));
        QCOMPARE(d->fieldText(0), QString());
        QVERIFY(h.routerCalls.isEmpty());
    }

    // Two wheels: wheel 1's profile shift refused by Tab; while the message
    // is up the frames name wheel 1 and show its limits, not wheel 2's.
    void refusalShowsTheLimitsOfTheRefusedWheel()
    {
        Cena cena;
        auto& caixas = cena.caixas;
        WindowRegistry::instance().unloadAll();
        resetProgramState();
        test::aparenciaPadrao();
        test::spurPair(20, 2);
        gModulo = "DistCen";
        auto* d = static_cast<InputDialog*>(WindowRegistry::instance().show("frmX"));
        QVERIFY(d && d->fieldVisible(1));
        test::ativaJanela(d);
        test::focaCampo(d->field(0));
        const QString roda1 = moldurasDe(d);
        QVERIFY2(roda1.contains("Roda 1"), qPrintable(roda1));
        const QString recomendados1 = d->frame("fraSugestao")->title();
        QString recomendadosNaMensagem;
        caixas->molduras = [&] {
            recomendadosNaMensagem = d->frame("fraSugestao")->title();
            return moldurasDe(d);
        };
        test::digitaNoFoco("3.5");
        test::tecla(Qt::Key_Tab);
        QCOMPARE(caixas->vistas.size(), std::size_t(1));
        QCOMPARE(caixas->vistas.front().molduras, roda1);
        QCOMPARE(recomendadosNaMensagem, recomendados1);
        QVERIFY(test::temFoco(d->field(0)));
        QCOMPARE(d->fieldText(0), QString());
        QCOMPARE(moldurasDe(d), roda1);
    }

    // Two-field dialogs: the first field's value below its limits, then Tab
    // (Enter presses "&Assistente", their default, whose suggestion replaces
    // the value: no refusal). The refusal is the one message; while it is up every frame and
    // label still describes the first field (the centre distance's suggestion
    // frame named the upper side; the tooth height of a pair whose wheel 2
    // cannot be worked out said so over wheel 2's empty limits first). Once
    // the field is emptied and focused, the frames are still its own.
    void refusalKeepsTheFramesOfTheFieldLeft_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<float>("desloc2");
        for (const char* n : {"frmDistCentMaxMin", "frmFatorKa"})
            QTest::newRow(qPrintable(QString("%1 Tab").arg(n)))
                << QString(n) << int(Qt::Key_Tab) << (QString(n) == "frmFatorKa" ? -5.f : 0.f);
    }
    void refusalKeepsTheFramesOfTheFieldLeft()
    {
        QFETCH(QString, dialogo);
        QFETCH(int, tecla);
        QFETCH(float, desloc2);
        Cena cena;
        auto& h = cena.h;
        auto& caixas = cena.caixas;
        programaInicial();
        parComum();
        // A shift of wheel 2 that leaves no tooth: its tooth height has no limits.
        gGeo.gDesloc2 = desloc2;
        gModulo = contextos().at(dialogo).modulo;
        auto* d = dynamic_cast<InputDialog*>(WindowRegistry::instance().show(dialogo));
        QVERIFY(d && d->isVisible() && d->fieldVisible(1));
        test::ativaJanela(d);
        QVERIFY2(test::temFoco(d->field(0)), qPrintable(test::ondeEstaOFoco()));
        const auto t = textoDoEstado(k::State::BelowLower, d->limitText(0), d->limitText(1));
        QVERIFY2(t, qPrintable(d->limitText(0) + " / " + d->limitText(1)));
        test::digitaNoFoco(*t);
        const QStringList antes = quadrosDe(d);
        caixas->quadros = [d] { return quadrosDe(d); };
        test::tecla(static_cast<Qt::Key>(tecla));
        caixas->quadros = nullptr;
        QStringList mensagens;
        for (const CaixaVista& c : caixas->vistas)
            mensagens << QString::fromStdString(c.texto);
        QVERIFY2(caixas->vistas.size() == 1, qPrintable(mensagens.join(" / ")));
        QCOMPARE(caixas->vistas.front().titulo, std::string(dialogs::kTituloErro));
        QVERIFY2(caixas->vistas.front().quadros == antes,
                 qPrintable(quadrosDiferentes(antes, caixas->vistas.front().quadros)));
        QVERIFY2(test::temFoco(d->field(0)), qPrintable(test::ondeEstaOFoco()));
        QCOMPARE(d->fieldText(0), QString());
        QVERIFY2(quadrosDe(d) == antes, qPrintable(quadrosDiferentes(antes, quadrosDe(d))));
        QVERIFY(h.routerCalls.isEmpty());
    }

    // The load spectrum: a share of row 1 refused leaves its box empty with
    // the keyboard, where an empty share is refused too. Esc is "&Limpar":
    // the table emptied, the first speed focused, no message, each time, as
    // a click on "&Limpar" does.
    void spectrumEscFromARefusedShareClears()
    {
        Cena cena;
        auto& caixas = cena.caixas;
        InputDialog* d = abre("frmccc4");
        QVERIFY(d);
        QVERIFY(test::temFoco(d->field(0)));
        test::digitaNoFoco("1000");
        test::tecla(Qt::Key_Tab);
        test::digitaNoFoco("10");
        test::tecla(Qt::Key_Tab);
        QVERIFY2(test::temFoco(d->field(2)), qPrintable(test::ondeEstaOFoco()));
        test::digitaNoFoco("0.4");
        test::tecla(Qt::Key_Tab);
        QCOMPARE(caixas->vistas.size(), std::size_t(1));
        QVERIFY2(test::temFoco(d->field(2)), qPrintable(test::ondeEstaOFoco()));
        QCOMPARE(d->fieldText(2), QString());
        for (int vez = 0; vez < 2; ++vez) {
            test::tecla(Qt::Key_Escape);
            QVERIFY2(caixas->vistas.size() == 1, caixas->vistas.back().texto.c_str());
            QVERIFY2(test::temFoco(d->field(0)), qPrintable(test::ondeEstaOFoco()));
            for (int i = 0; i < d->fieldCount(); ++i)
                QCOMPARE(d->fieldText(i), QString());
            // Back to the emptied share for the next Esc.
            if (vez == 0) {
                test::digitaNoFoco("1000");
                test::tecla(Qt::Key_Tab);
                test::digitaNoFoco("10");
                test::tecla(Qt::Key_Tab);
                QVERIFY2(test::temFoco(d->field(2)), qPrintable(test::ondeEstaOFoco()));
                QCOMPARE(caixas->vistas.size(), std::size_t(1));
            }
        }
    }

    // The load spectrum: a table filled to 100 %, "&Limpar", a speed typed
    // and Enter: "&OK" of the emptied table does not act; Enter presses
    // "&Assistente", the default button, which asks before it writes ("Não"
    // keeps the speed typed), and the keyboard stays on the table's usable
    // boxes; after "&Assistente" and "&Limpar" Enter goes back to the assistant.
    void loadSpectrumAfterClear()
    {
        Cena cena(false);
        auto& amb = cena.amb;
        auto& h = cena.h;
        InputDialog* d = abre("frmccc4");
        QVERIFY(d);
        QVERIFY(test::temFoco(d->field(0)));
        test::digitaNoFoco("1000");
        test::tecla(Qt::Key_Tab);
        test::digitaNoFoco("10");
        test::tecla(Qt::Key_Tab);
        test::digitaNoFoco("100");
        test::tecla(Qt::Key_Tab);
        QVERIFY(amb.messages->shown.empty());
        QTRY_VERIFY(d->okButton()->isEnabled());
        test::clica(d->clearButton());
        QVERIFY(test::temFoco(d->field(0)));
        QVERIFY(!d->okButton()->isEnabled());
        test::digitaNoFoco("10");
        {
            QSignalSpy assistente(d->suggestionButton(), &QPushButton::clicked);
            amb.messages->answers.push_back(platform::Answer::No);
            test::tecla(Qt::Key_Return);
            QCOMPARE(assistente.count(), 1);
        }
        QCOMPARE(int(amb.messages->shown.size()), 1);  // the assistant's question
        QCOMPARE(d->fieldText(0), QString("10"));
        QVERIFY(h.routerCalls.isEmpty());
        QWidget* foco = QApplication::focusWidget();
        QVERIFY2(foco && foco->isEnabled() && d->isAncestorOf(foco), qPrintable(test::ondeEstaOFoco()));
        // After the assistant (answered "Sim") and "&Limpar", Enter in the
        // empty first box runs the assistant again; the assistant stays the
        // default after its question.
        test::clica(d->suggestionButton());
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        test::clica(d->clearButton());
        QCOMPARE(d->defaultButton(), d->suggestionButton());
        QVERIFY(!d->okButton()->isEnabled());
        int assistente = 0;
        QObject::connect(d->suggestionButton(), &QPushButton::clicked, [&] { ++assistente; });
        test::tecla(Qt::Key_Return);
        QCOMPARE(assistente, 1);
    }

    // A dialog's own question, answered as a user answers it, in the orders
    // users met: afterwards the default button is still the one the dialog's
    // rules name, the suggestion, so Enter over the value in the field presses
    // it (the spectrum's assistant asks again), never "&OK". The load
    // spectrum's assistant once left "&OK" the default after its question:
    // Enter then moved on to the power box, or, with "&OK" enabled, took the
    // table and opened step 3. The profile shift asks before a row of the
    // property table changes the centre distance.
    void enterAfterAQuestionPressesTheSuggestion_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < static_cast<int>(perguntasDeDialogos().size()); ++i)
            QTest::newRow(perguntasDeDialogos()[static_cast<std::size_t>(i)].nome) << i;
    }
    void enterAfterAQuestionPressesTheSuggestion()
    {
        QFETCH(int, caso);
        const PerguntaDeDialogo& c = perguntasDeDialogos()[static_cast<std::size_t>(caso)];
        Cena cena(false);
        auto& amb = cena.amb;
        InputDialog* d = abre(c.dialogo, c.guardado);
        QVERIFY(d);
        QVERIFY(test::temFoco(d->field(0)));
        c.passos(d, amb.messages->answers);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(amb.messages->answers.empty(), "every answer of the row was asked for");
        QVERIFY(cena.h.routerCalls.isEmpty());
        // Enter over the value in the field.
        test::focaCampo(d->field(c.campo));
        if (d->fieldText(c.campo).isEmpty())
            test::digitaNoFoco(c.digitado);
        QVERIFY(!d->fieldText(c.campo).isEmpty());
        const std::size_t mensagens = amb.messages->shown.size();
        for (int i = 0; i < c.perguntasNoEnter; ++i)
            amb.messages->answers.push_back(platform::Answer::No);
        QPushButton* padrao = d->defaultButton();
        QSignalSpy ok(d->okButton(), &QPushButton::clicked);
        QSignalSpy assistente(d->suggestionButton(), &QPushButton::clicked);
        test::tecla(Qt::Key_Return);
        QVERIFY2(ok.count() == 0 && cena.h.routerCalls.isEmpty(), "Enter pressed \"&OK\"");
        QCOMPARE(assistente.count(), 1);
        QCOMPARE(amb.messages->shown.size(), mensagens + static_cast<std::size_t>(c.perguntasNoEnter));
        QCOMPARE(padrao, d->suggestionButton());
    }

    // The load spectrum's "&OK" clicked with the first speed emptied: one
    // refusal, whatever answers its message (a scripted box gives the focus
    // back at once).
    void spectrumRefusesOnceWithTheFirstSpeedEmpty()
    {
        Cena cena;
        auto& h = cena.h;
        auto& caixas = cena.caixas;
        InputDialog* d = abre("frmccc4");
        QVERIFY(d);
        // "&OK" disabled, a click on it lands on the window's frame: nothing
        // is checked, the speed keeps the keyboard.
        QVERIFY(!d->okButton()->isEnabled());
        test::clica(d->okButton());
        QCOMPARE(caixas->vistas.size(), std::size_t(0));
        QTRY_VERIFY(test::temFoco(d->field(0)));
        test::clica(d->suggestionButton());  // "Sim": row 1 filled, "&OK" enabled
        QCOMPARE(caixas->vistas.size(), std::size_t(1));
        QVERIFY(d->okButton()->isEnabled());
        test::focaCampo(d->field(0));
        test::tecla(Qt::Key_A, Qt::ControlModifier);
        test::tecla(Qt::Key_Delete);
        QCOMPARE(d->fieldText(0), QString());
        test::clica(d->okButton());
        QCOMPARE(caixas->vistas.size(), std::size_t(2));
        QVERIFY(test::temFoco(d->field(0)));
        QVERIFY(h.routerCalls.isEmpty());
    }

    // The rim diameter and the root roughness: a refused value stays in its
    // field, which keeps the keyboard; the root roughness left empty reads
    // as 0, below its lowest value, and is refused.
    void rimAndRootRoughnessKeepARefusedValue_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("frmDiamAro") << QString("frmDiamAro");
        QTest::newRow("frmAcabRaiz") << QString("frmAcabRaiz");
    }
    void rimAndRootRoughnessKeepARefusedValue()
    {
        QFETCH(QString, dialogo);
        Cena cena(false);
        auto& amb = cena.amb;
        InputDialog* d = abre(dialogo);
        QVERIFY(d);
        test::focaCampo(d->field(0));
        const auto t = textoDoEstado(k::State::AboveUpper, d->limitText(0), d->limitText(1));
        QVERIFY2(t, qPrintable(d->limitText(0) + " / " + d->limitText(1)));
        test::digitaNoFoco(*t);
        test::tecla(Qt::Key_Tab);
        QCOMPARE(amb.messages->shown.size(), std::size_t(1));
        QCOMPARE(amb.lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QVERIFY(test::temFoco(d->field(0)));
        QCOMPARE(d->fieldText(0), *t);
        if (dialogo != "frmAcabRaiz")
            return;
        // The driven wheel's field left empty for the driving wheel's.
        test::tecla(Qt::Key_A, Qt::ControlModifier);
        test::digitaNoFoco("30");
        test::tecla(Qt::Key_Tab);
        QVERIFY(test::temFoco(d->field(1)));
        test::clica(d->field(0));
        QCOMPARE(amb.messages->shown.size(), std::size_t(2));
        QCOMPARE(amb.lastMessage(), std::string("O valor está fora dos limites permitidos"));
        QVERIFY(test::temFoco(d->field(1)));
    }
};

ZARV_WINDOW_TEST(KeyRules, KeyRulesTest);

#include "tst_KeyRules.moc"
