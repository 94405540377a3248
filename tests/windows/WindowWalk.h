#pragma once
// What a walk through a module's windows needs of them in the window tests,
// done as a user does it, so the tests hold on a desktop with a window
// manager (X11 under openbox) as on the offscreen platform:
//   - a window made the active one as a click on it makes it (the window
//     manager asked, the test waiting until the window is exposed and active);
//   - keys pressed where the keyboard is (the control that has the focus);
//   - clicks at the point of a control, delivered to its window, which hands
//     them to the widget found there;
//   - a value typed into a field only once the field has the focus (a click
//     on it gives it), checked with a message naming where the keyboard is;
//   - the event loop run after every step.
// Every helper of the walks goes through these.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QLabel;
class QMdiArea;
class QWidget;

namespace zarv::ui {
class InputDialog;
class Window;
}

namespace zarv::test {

// The main window's toolbar button of the gear trains.
inline constexpr int kBotaoJDR = 27;

// The loaded window of that name (null when not loaded).
ui::Window* janela(const char* nome);
ui::InputDialog* dialogo(const char* nome);
// Whether the window of that name is loaded and shown.
bool visivel(const char* nome);
// The names of the loaded windows shown, for a failure's message.
QString janelasMostradas();
// The window of the main window's area that is active (after a step opened it).
ui::Window* janelaAtiva(QMdiArea* area);
// Waits until the condition holds, at most `ms` milliseconds, the event loop
// running (woken by each event that comes); whether it holds. The one loop
// every wait of the window tests goes through.
bool espera(const std::function<bool()>& condicao, int ms = 5000);
// How long the window system (the X server and its window manager) may take
// over one answer on a machine loaded by a build. A wait for it that misses
// this time fails the test, naming the window and what it waited for; a wait
// that is answered takes only the time the answer takes (under a load of
// three times the cores an activation took more than Qt Test's five seconds).
inline constexpr int kEsperaJanelasMs = 30000;
// espera, failing the test at once when the condition does not hold within
// `ms`: "<janela>: <oque> not within <ms> ms", the windows shown and where
// the keyboard is. Whether it holds.
bool esperaPor(const std::function<bool()>& condicao, const QString& janela, const QString& oque,
               int ms = kEsperaJanelasMs);
// Whether the window system has caught up with the windows shown and hidden:
// every top-level window shown is exposed (the window manager has mapped it)
// and none hidden still is. Until then the window manager may still move the
// keyboard (to a window it maps, away from one it unmaps).
bool janelasAssentadas();
// The top-level windows it has not caught up with, for a failure's message:
// "name (class of window): shown, not exposed" or "...: hidden, still exposed".
QStringList janelasPorAssentar();
// Waits until it has, and until the window manager has handled what the
// program asked of it meanwhile (esperaGerenciador); the event loop runs.
// Fails the test, naming the windows not mapped or not unmapped, when the
// window system has not caught up within kEsperaJanelasMs.
void esperaJanelas();
// On X11, a round trip through the window manager: every request it got
// before (activations, maps) handled, the focus moves it made arrived.
// Nothing to wait for offscreen. Fails the test, naming the windows shown
// and the active one, when the manager does not answer within
// kEsperaJanelasMs.
void esperaGerenciador();
// The window of a widget just shown, once the window manager has mapped it
// (its round trip answered) and the window system has exposed it; fails the
// test naming the window when it is not exposed within kEsperaJanelasMs.
// Whether it is.
bool esperaExposta(QWidget* w);
// The window of a widget shown, once the window manager has handled what it
// was asked before (a round trip) and the window is exposed and the active
// one; only waits (activating it is the program's or the caller's part,
// ativaJanela does it as a click). Fails the test when it is not so within
// kEsperaJanelasMs, naming the window (its name and title), the active one
// and where the keyboard is. Whether it is.
bool esperaAtiva(QWidget* w);
// A widget named for a failure's message: "name (class of window)".
QString nomeDe(const QWidget* w);
// The window of a widget made the active one as a click on it makes it: the
// window manager asked to activate it and, for a window of the main
// window's area, its sub-window made the area's active one, once the windows
// shown before are mapped (esperaJanelas); waits until it is exposed and
// active, with the posted events delivered. Fails the test (naming the window
// that is active) when it never becomes so.
void ativaJanela(QWidget* w);
// The same for a loaded window by name.
void ativa(const char* nome);
// The posted events run and the closed windows deleted.
void esvazia();
// The point of a control a user clicks: the middle of the mark and caption
// of an option or a check box, the centre of any other control.
QPoint pontoDe(QWidget* controle);
// The widget a mouse meets at a point of a control (pontoDe when `pos` is
// null); null when the control is not shown.
QWidget* widgetNoPonto(QWidget* controle, QPoint pos = {});
// A click at the point of a control as the mouse gives it, once the screen
// has settled (esperaJanelas): its window made active first when it is not
// (a click activates the window it lands in),
// then press and release delivered to the window at the control's point
// (pontoDe, or `pos` in the control's coordinates), which hands them to
// the widget found there; the event loop runs after. Fails the test when the
// control is not shown or another widget covers that point (with
// ZARV_SCREENSHOT_DIR set, the window is saved there as "missed-<control>.png").
// The event loop runs before the press too: a click that opens a modal window
// goes inside respondeModal's `abre`, and an action meant for the middle of
// the click's work (a search's first yield) is armed by the button's
// `pressed` signal, never by a timer started before the click. A modal window
// the click opens that no respondeModal answers is hidden after
// kEsperaJanelasMs, so the click returns, and the test fails naming it and
// the control clicked.
void clica(QWidget* controle, QPoint pos = {}, Qt::MouseButton botao = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier);
// A double click at the point of a control, the same way.
void clicaDuas(QWidget* controle, QPoint pos = {});
// The mouse pointer moved onto the point of a control (pontoDe, or `pos`), as
// the user moves it; waits until the control has it (the window system
// delivers the motion after the move), the event loop running.
void passaMouse(QWidget* controle, QPoint pos = {});
// A key pressed where the keyboard is (the focused control, the open menu)
// once the screen has settled (esperaJanelas), as the user presses it,
// through the application's key filter; the event loop runs after. Fails the
// test when no window has the keyboard.
void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// A text typed where the keyboard is, key by key.
void digitaNoFoco(const QString& texto);
// A dialog's "&OK" from the keyboard, as the user confirms: Enter where "&OK"
// is the default button, else its access key (Alt+O: Enter beeps where the
// dialog has no default, and presses the suggestion where that is the default).
void confirmaPeloTeclado(ui::InputDialog* d);
// Whether the control (or a widget inside it) has the keyboard.
bool temFoco(const QWidget* controle);
// What has the keyboard, for a failure's message: "name (class of window)".
QString ondeEstaOFoco();
// Checks that the control has the keyboard (waiting, up to kEsperaJanelasMs,
// for the window manager to give it back), failing the test with `onde` and
// the control that has it instead.
void confereFoco(const QWidget* controle, const char* onde);
// A field given the keyboard as a user gives it, by a click on it; checked.
void focaCampo(QWidget* campo, const char* onde = "");
// Tab pressed where the keyboard is until the control has it; false when it
// never comes within a round of the window's Tab stops.
bool tabAte(QWidget* alvo);
// A module started by the keyboard alone: Alt+M opens "&Módulos", Down
// moves to the entry of that caption, Enter starts it.
void moduloPeloTeclado(const char* legenda);
// A field of a dialog given the focus by a click, emptied (Ctrl+A, Delete)
// and the text typed into it; the keys go only once the field has the focus.
void digita(ui::InputDialog* d, int campo, const char* texto);
// The same for any text box.
void digitaEm(QWidget* campo, const QString& texto);
// A value label as the user sees it: its text while it is shown; a text it
// holds while hidden comes back as "[oculto] " and the text, so a comparison
// with the expected text fails and says why (a hidden empty label reads "").
QString textoVisto(const QLabel* rotulo);
// Label i of a data box as the user sees it ("" while the box is not loaded).
QString rotuloCaixa(const char* caixa, int i);
// A step of a walk: the dialog and what is typed into it (an angle dialog
// takes valor0 as the digits of its masked field). A value "=" types the
// middle of the limits the field shows when it gets the focus; "*" presses
// the dialog's suggestion with the field in focus.
struct Passo {
    const char* janela;
    const char* valor0;
    const char* valor1 = nullptr;
};
// Makes the step's dialog active, types its values and presses OK; returns
// the texts typed. Fails the test, naming the step's window and the windows
// shown, when that window is not open or is not an input dialog.
QStringList responde(const Passo& p);
// The text of a value a share of the way from the lower to the upper limit
// the dialog shows for its focused field (0.5: the middle), to three
// decimals (an empty lower limit reads 0). Fails the test, naming the
// dialog, when it shows no upper limit or a limit that is not a number;
// empty then.
QString valorEntreLimites(ui::InputDialog* d, double fracao);
// A modal window answered as the user answers it: `abre` opens it (and
// returns once it is closed); from the event loop that runs while it is
// shown, as soon as the window of that name is shown, `resposta(janela)`
// looks at it and closes it. Fails the test within kEsperaJanelasMs, naming
// the window and the windows shown instead, when it is not shown (a modal
// window shown in its place is hidden, so `abre` returns), and naming it when
// `resposta` leaves it open (it is hidden then); never hangs on a window
// that does not come.
void respondeModal(const char* nome, const std::function<void()>& abre,
                   const std::function<void(ui::Window*)>& resposta);
// The program's default appearance of a first start: the lines of its
// appearance file (which the main window's activation applies) and the
// dialog width and height, the button row and the two frame positions.
void aparenciaPadrao();

} // namespace zarv::test
