#include "windows/WindowWalk.h"

#include "core/app/Appearance.h"
#include "core/state/ProgramState.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest/QtTest>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "windows/pair/AngleDialog.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::test {

ui::Window* janela(const char* nome) { return ui::WindowRegistry::instance().find(nome); }

bool visivel(const char* nome)
{
    ui::Window* w = janela(nome);
    return w && w->isVisible();
}

ui::Window* janelaAtiva(QMdiArea* area)
{
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    return sub ? qobject_cast<ui::Window*>(sub->widget()) : nullptr;
}
ui::InputDialog* dialogo(const char* nome) { return static_cast<ui::InputDialog*>(janela(nome)); }

namespace {

// The sub-window of the main window's area that holds a widget (null for a
// top-level window).
QMdiSubWindow* subJanela(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return sub;
    return nullptr;
}

bool ativaJa(QWidget* topo, QMdiSubWindow* sub)
{
    QWindow* h = topo->windowHandle();
    return h && h->isExposed() && topo->isActiveWindow() && QGuiApplication::focusWindow() == h
           && (!sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub);
}

} // namespace

QString nomeDe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString nome = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    for (const QWidget* o = w; o; o = o->parentWidget())
        if (auto* j = qobject_cast<const ui::Window*>(o))
            return QString("%1 (%2 of %3)").arg(nome, w->metaObject()->className(), j->windowName());
    return QString("%1 (%2)").arg(nome, w->metaObject()->className());
}

void esvazia()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList janelasPorAssentar()
{
    QStringList l;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        QWindow* h = t->windowHandle();
        if (!h || t->windowType() == Qt::ToolTip || t->windowType() == Qt::Desktop)
            continue;
        if (t->isVisible() && !h->isExposed())
            l << nomeDe(t) + ": shown, not exposed";
        else if (!t->isVisible() && h->isExposed())
            l << nomeDe(t) + ": hidden, still exposed";
    }
    return l;
}

bool janelasAssentadas() { return janelasPorAssentar().isEmpty(); }

bool espera(const std::function<bool()>& condicao, int ms)
{
    // Woken by every event that comes (the window system's answers), and by
    // a short timer for a condition that changes without one.
    QElapsedTimer desde;
    desde.start();
    QTimer relogio;
    relogio.start(20);
    while (!condicao()) {
        if (desde.elapsed() >= ms)
            return condicao();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool esperaPor(const std::function<bool()>& condicao, const QString& janela, const QString& oque, int ms)
{
    if (espera(condicao, ms))
        return true;
    QTest::qFail(qPrintable(QString("%1: %2 not within %3 ms; shown: %4; the keyboard is on %5")
                                .arg(janela, oque)
                                .arg(ms)
                                .arg(janelasMostradas(), ondeEstaOFoco())),
                 __FILE__, __LINE__);
    return false;
}

namespace {

// A round trip through the window manager on X11: a change it answers in
// the order of the events it gets, and the answer awaited. Once it has come,
// every request sent to the manager before (the activations the program
// asked, the windows it mapped and unmapped) has been handled, and the focus
// moves it made have arrived. The change: the names of the desktops deleted
// from the root window, which openbox writes back at once (it keeps a name
// for every desktop). Asking it for the frame extents of a window of our own
// did the same, but openbox answers that by managing the window for a moment
// (reading all its properties, building and painting a frame): thousands of
// round trips a class cost the manager and the server more than the windows
// the test shows.
class IdaEVolta : public QAbstractNativeEventFilter {
public:
    static IdaEVolta* instancia()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return nullptr;  // no window manager to wait for (offscreen)
        static IdaEVolta* unica = new IdaEVolta(x11->connection());
        return unica;
    }

    // False when the answer does not come within kEsperaJanelasMs.
    bool faz()
    {
        // Only a write the server made after our deletion answers it: one
        // made before (the manager writing its desktops as it starts, the
        // answer to an earlier round trip) is no news of the requests sent
        // since. Each event carries the number of the last request of ours
        // the server had handled when it made the event.
        pedido_ = xcb_delete_property(c_, raiz_, nomes_).sequence;
        xcb_flush(c_);
        const int antes = respostas_;
        return espera([&] { return respostas_ > antes; }, kEsperaJanelasMs);
    }

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        auto* ev = static_cast<xcb_generic_event_t*>(mensagem);
        if ((ev->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            auto* p = reinterpret_cast<xcb_property_notify_event_t*>(ev);
            if (p->window == raiz_ && p->atom == nomes_) {
                // Our deletion, then the manager's answer (the sequence
                // numbers are the low 16 bits of the requests', and wrap).
                if (p->state == XCB_PROPERTY_NEW_VALUE
                    && static_cast<uint16_t>(p->sequence - static_cast<uint16_t>(pedido_)) < 0x8000)
                    ++respostas_;
                return true;
            }
        }
        return false;
    }

private:
    explicit IdaEVolta(xcb_connection_t* c) : c_(c)
    {
        raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        nomes_ = atomo("_NET_DESKTOP_NAMES");
        // The root's changes of property come to this connection too (added
        // to the events Qt takes from the root, which it keeps).
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, raiz_), nullptr);
        const uint32_t mascara = (a ? a->your_event_mask : 0u) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        std::free(a);
        xcb_change_window_attributes(c, raiz_, XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(c);
        qGuiApp->installNativeEventFilter(this);
    }
    xcb_atom_t atomo(const char* nome)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    }

    xcb_connection_t* c_;
    xcb_window_t raiz_ = 0;
    xcb_atom_t nomes_ = 0;
    int respostas_ = 0;
    unsigned int pedido_ = 0;  // the sequence number of the last deletion
};

} // namespace

void esperaGerenciador()
{
    // A test that has failed waits no more: it ends at its next check, not
    // after a wait of every step that follows.
    if (QTest::currentTestFailed()) {
        esvazia();
        return;
    }
    IdaEVolta* v = IdaEVolta::instancia();
    const bool respondeu = !v || v->faz();
    esvazia();
    QVERIFY2(respondeu, qPrintable(QString("the window manager did not answer a round trip within %1 ms "
                                           "(activations and maps asked before it); shown: %2; active: %3")
                                       .arg(kEsperaJanelasMs)
                                       .arg(janelasMostradas(), nomeDe(QApplication::activeWindow()))));
}

void esperaJanelas()
{
    if (QTest::currentTestFailed()) {
        esvazia();  // as in esperaGerenciador
        return;
    }
    QVERIFY2(espera(janelasAssentadas, kEsperaJanelasMs),
             qPrintable(QString("the window system did not map or unmap these windows within %1 ms: %2")
                            .arg(kEsperaJanelasMs)
                            .arg(janelasPorAssentar().join("; "))));
    // The activations the program asked for the windows just mapped go to
    // the window manager as they are mapped: handled before the test goes on.
    esperaGerenciador();
}

namespace {

// A top-level window named for a failure's message: its name and its title.
QString nomeComTitulo(const QWidget* topo)
{
    return topo ? QString("%1 \"%2\"").arg(nomeDe(topo), topo->windowTitle()) : nomeDe(topo);
}

} // namespace

bool esperaExposta(QWidget* w)
{
    if (!w || !w->isVisible()) {
        QTest::qFail(qPrintable(QString("%1 is not shown").arg(nomeDe(w))), __FILE__, __LINE__);
        return false;
    }
    QWidget* topo = w->window();
    // The window manager maps a window it is asked to show: once it has
    // answered a round trip asked after the window was shown, the map is
    // done and its exposure on its way.
    esperaGerenciador();
    if (QTest::currentTestFailed())
        return false;
    const auto exposta = [topo] { return topo->windowHandle() && topo->windowHandle()->isExposed(); };
    if (espera(exposta, kEsperaJanelasMs))
        return true;
    QTest::qFail(qPrintable(QString("%1 was shown but not exposed within %2 ms of the window manager's answer; "
                                    "the active window is %3")
                                .arg(nomeComTitulo(topo))
                                .arg(kEsperaJanelasMs)
                                .arg(nomeDe(QApplication::activeWindow()))),
                 __FILE__, __LINE__);
    return false;
}

bool esperaAtiva(QWidget* w)
{
    if (!w || !w->isVisible()) {
        QTest::qFail(qPrintable(QString("%1 is not shown").arg(nomeDe(w))), __FILE__, __LINE__);
        return false;
    }
    QWidget* topo = w->window();
    esperaGerenciador();
    if (QTest::currentTestFailed())
        return false;
    const auto ativa = [topo] {
        QWindow* h = topo->windowHandle();
        return h && h->isExposed() && topo->isActiveWindow();
    };
    if (espera(ativa, kEsperaJanelasMs))
        return true;
    QTest::qFail(qPrintable(QString("%1 was shown but is not the active window within %2 ms (%3); the active "
                                    "window is %4; the keyboard is on %5")
                                .arg(nomeComTitulo(topo))
                                .arg(kEsperaJanelasMs)
                                .arg(topo->windowHandle() && topo->windowHandle()->isExposed() ? "exposed" : "not exposed",
                                     nomeComTitulo(QApplication::activeWindow()), ondeEstaOFoco())),
                 __FILE__, __LINE__);
    return false;
}

void ativaJanela(QWidget* w)
{
    QVERIFY2(w, "a window to activate");
    QVERIFY2(w->isVisible(), qPrintable(QString("%1 is not shown").arg(nomeDe(w))));
    QWidget* topo = w->window();
    QMdiSubWindow* sub = subJanela(w);
    // The windows shown and hidden before are mapped and unmapped first: the
    // activations they bring (a window the manager maps takes the keyboard)
    // come before this one, as they do for a user who clicks once the screen
    // has settled.
    esperaJanelas();
    for (int vez = 0; vez < 3 && !(ativaJa(topo, sub) && janelasAssentadas()); ++vez) {
        // As a click on it: the window manager activates the window; the
        // area makes the clicked sub-window its active one. A request the
        // manager passed over (another window mapped meanwhile) is made again.
        QElapsedTimer desde;
        desde.start();
        qint64 pedido = -1;
        const bool ativa = espera(
            [&] {
                if (ativaJa(topo, sub))
                    return true;
                if (pedido < 0 || desde.elapsed() - pedido > 1000) {
                    pedido = desde.elapsed();
                    if (!(topo->windowHandle() && QGuiApplication::focusWindow() == topo->windowHandle()))
                        topo->activateWindow();
                    if (sub && sub->mdiArea())
                        sub->mdiArea()->setActiveSubWindow(sub);
                }
                return false;
            },
            kEsperaJanelasMs / 3);
        QVERIFY2(ativa, qPrintable(QString("%1 never became the active window; the active one is %2")
                                       .arg(nomeDe(w), nomeDe(QApplication::activeWindow()))));
        esperaJanelas();
    }
    QVERIFY2(ativaJa(topo, sub), qPrintable(QString("%1 does not stay the active window; the active one is %2")
                                                 .arg(nomeDe(w), nomeDe(QApplication::activeWindow()))));
    esvazia();
}

QString janelasMostradas()
{
    QStringList l;
    for (const QString& n : ui::WindowRegistry::instance().loadedNames())
        if (ui::Window* w = ui::WindowRegistry::instance().find(n); w && w->isVisible())
            l << n;
    return l.join(", ");
}

void ativa(const char* nome)
{
    ui::Window* w = janela(nome);
    QVERIFY2(w, qPrintable(QString("%1 is not loaded; shown: %2").arg(nome, janelasMostradas())));
    ativaJanela(w);
}

QPoint pontoDe(QWidget* controle)
{
    // An option or a check box takes a click on its mark and caption only
    // (the rest of its width is empty): the user clicks the caption.
    if (auto* r = qobject_cast<QRadioButton*>(controle)) {
        QStyleOptionButton o;
        o.initFrom(r);
        o.text = r->text();
        o.icon = r->icon();
        o.iconSize = r->iconSize();
        return r->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &o, r).center();
    }
    if (auto* c = qobject_cast<QCheckBox*>(controle)) {
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        o.icon = c->icon();
        o.iconSize = c->iconSize();
        return c->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &o, c).center();
    }
    return controle->rect().center();
}

QWidget* widgetNoPonto(QWidget* controle, QPoint pos)
{
    if (!controle || !controle->isVisible())
        return nullptr;
    if (pos.isNull())
        pos = pontoDe(controle);
    QWidget* topo = controle->window();
    const QPoint p = controle->mapTo(topo, pos);
    QWidget* achado = topo->childAt(p);
    return achado ? achado : (topo->rect().contains(p) ? topo : nullptr);
}

namespace {

// The names of the modal windows respondeModal is answering.
QStringList& modaisRespondidas()
{
    static QStringList nomes;
    return nomes;
}

// The name of a modal window for a message and whether respondeModal answers it.
QString nomeDaModal(QWidget* m, bool& respondida)
{
    ui::Window* j = qobject_cast<ui::Window*>(m);
    if (!j)
        j = m->findChild<ui::Window*>();
    respondida = j && modaisRespondidas().contains(j->windowName());
    return j ? j->windowName() + " \"" + j->windowTitle() + "\"" : nomeDe(m) + " \"" + m->windowTitle() + "\"";
}

// The press (and release) of a click delivered to the control's window at
// the control's point, after the checks of clica.
void clicaNoPonto(QWidget* controle, QPoint pos, Qt::MouseButton botao, Qt::KeyboardModifiers mods, bool duplo)
{
    QVERIFY2(controle, "a control to click");
    QVERIFY2(controle->isVisible(), qPrintable(QString("%1 is not shown").arg(nomeDe(controle))));
    if (pos.isNull())
        pos = pontoDe(controle);
    QWidget* topo = controle->window();
    // The user clicks on the screen as it stands once the window manager has
    // done what the program asked of it (a window it activates later would
    // take the click's window away).
    esperaJanelas();
    if (!topo->isActiveWindow() && !QApplication::activePopupWidget()) {
        ativaJanela(topo);
        if (QTest::currentTestFailed())
            return;
    }
    QWidget* achado = widgetNoPonto(controle, pos);
    const QPoint ponto = controle->mapTo(topo, pos);
    if (!(achado == controle || controle->isAncestorOf(achado)))
        if (const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR"); !pasta.isEmpty())
            topo->grab().save(pasta + "/missed-" + controle->objectName() + ".png");
    QVERIFY2(achado == controle || controle->isAncestorOf(achado),
             qPrintable(QString("the point of %1 (%2,%3 in %4, %5x%6) is covered by %7")
                            .arg(nomeDe(controle)).arg(ponto.x()).arg(ponto.y())
                            .arg(nomeDe(topo)).arg(topo->width()).arg(topo->height()).arg(nomeDe(achado))));
    QWindow* h = topo->windowHandle();
    QVERIFY2(h, qPrintable(QString("%1 has no window").arg(nomeDe(topo))));
    // A modal window the click opens blocks the click until it is closed:
    // one that nobody answers is hidden after kEsperaJanelasMs.
    QString semResposta;
    QElapsedTimer desde;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        bool respondida = false;
        const QString nome = m ? nomeDaModal(m, respondida) : QString();
        if (!m || respondida) {
            desde.invalidate();
            return;
        }
        if (!desde.isValid())
            desde.start();
        if (desde.elapsed() < kEsperaJanelasMs)
            return;
        semResposta = QString("%1 opened by a click on %2 was not answered within %3 ms (hidden so the click returns)")
                          .arg(nome, nomeDe(controle))
                          .arg(kEsperaJanelasMs);
        m->hide();
        desde.invalidate();
    });
    vigia.start(50);
    if (duplo)
        QTest::mouseDClick(h, botao, mods, ponto);
    else
        QTest::mouseClick(h, botao, mods, ponto);
    vigia.stop();
    QCoreApplication::processEvents();
    if (!semResposta.isEmpty())
        QTest::qFail(qPrintable(semResposta), __FILE__, __LINE__);
}

} // namespace

void clica(QWidget* controle, QPoint pos, Qt::MouseButton botao, Qt::KeyboardModifiers mods)
{
    clicaNoPonto(controle, pos, botao, mods, false);
}

void clicaDuas(QWidget* controle, QPoint pos) { clicaNoPonto(controle, pos, Qt::LeftButton, {}, true); }

void passaMouse(QWidget* controle, QPoint pos)
{
    QVERIFY2(controle && controle->isVisible(), qPrintable(QString("%1 is not shown").arg(nomeDe(controle))));
    if (pos.isNull())
        pos = pontoDe(controle);
    esperaJanelas();  // the window where the window manager put it
    QWidget* achado = widgetNoPonto(controle, pos);
    QVERIFY2(achado == controle || controle->isAncestorOf(achado),
             qPrintable(QString("the point of %1 is covered by %2").arg(nomeDe(controle), nomeDe(achado))));
    QTest::mouseMove(controle, pos);
    QVERIFY2(espera([controle] { return controle->underMouse(); }, 5000),
             qPrintable(QString("the pointer never reaches %1").arg(nomeDe(controle))));
    esvazia();
}

void tecla(int key, Qt::KeyboardModifiers mods)
{
    esperaJanelas();  // as for a click: the keyboard where the window manager leaves it
    QWidget* alvo = QApplication::activePopupWidget();
    if (alvo && alvo->focusWidget())
        alvo = alvo->focusWidget();
    if (!alvo)
        alvo = QApplication::focusWidget();
    if (!alvo)
        alvo = QApplication::activeWindow();
    QVERIFY2(alvo, "some window has the keyboard");
    if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Ctrl and a letter carry a control character, as a keyboard gives
        // them (Qt Test would give the letter itself).
        QTest::sendKeyEvent(QTest::Click, alvo, static_cast<Qt::Key>(key), QString(QChar(key - Qt::Key_A + 1)), mods);
    } else if (key == Qt::Key_Delete) {
        // Delete carries the DEL character on X11 (Qt Test gives none).
        QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_Delete, QString(QChar(0x7f)), mods);
    } else {
        QTest::keyClick(alvo, static_cast<Qt::Key>(key), mods);
    }
    QCoreApplication::processEvents();
}

void confirmaPeloTeclado(ui::InputDialog* d)
{
    const QPushButton* padrao = d->defaultButton();
    if (padrao && padrao == d->okButton() && padrao->isVisible() && padrao->isEnabled())
        tecla(Qt::Key_Return);
    else
        tecla(Qt::Key_O, Qt::AltModifier);
}

void digitaNoFoco(const QString& texto)
{
    for (const QChar c : texto) {
        QWidget* alvo = QApplication::focusWidget();
        QVERIFY2(alvo, qPrintable(QString("no control has the keyboard for \"%1\"").arg(texto)));
        QTest::keyClicks(alvo, QString(c));
    }
    QCoreApplication::processEvents();
}

bool temFoco(const QWidget* controle)
{
    QWidget* f = QApplication::focusWidget();
    return controle && f && (f == controle || controle->isAncestorOf(f));
}

QString ondeEstaOFoco() { return nomeDe(QApplication::focusWidget()); }

void confereFoco(const QWidget* controle, const char* onde)
{
    // The keyboard comes back once the window manager has activated the
    // window again (after another window closed): waited for, bounded.
    esperaPor([controle] { return temFoco(controle); }, QString::fromUtf8(onde),
              QString("the keyboard on %1").arg(nomeDe(controle)));
}

void focaCampo(QWidget* campo, const char* onde)
{
    QVERIFY2(campo, onde);
    if (!temFoco(campo) || !campo->isActiveWindow())
        clica(campo);
    if (QTest::currentTestFailed())
        return;
    confereFoco(campo, onde);
}

bool tabAte(QWidget* alvo)
{
    for (int i = 0; i < 60 && QApplication::focusWidget() != alvo; ++i) {
        tecla(Qt::Key_Tab);
        if (QTest::currentTestFailed())
            return false;
    }
    return QApplication::focusWidget() == alvo;
}

void moduloPeloTeclado(const char* legenda)
{
    tecla(Qt::Key_M, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "Alt+M opens the menu");
    const QString alvo = QString::fromUtf8(legenda);
    for (int i = 0; i < 40 && !(menu->activeAction() && menu->activeAction()->text() == alvo); ++i)
        tecla(Qt::Key_Down);
    QVERIFY2(menu->activeAction() && menu->activeAction()->text() == alvo, legenda);
    tecla(Qt::Key_Return);
}

void digitaEm(QWidget* campo, const QString& texto)
{
    focaCampo(campo, qPrintable(QString("typing \"%1\"").arg(texto)));
    if (QTest::currentTestFailed())
        return;
    tecla(Qt::Key_A, Qt::ControlModifier);
    tecla(Qt::Key_Delete);
    confereFoco(campo, qPrintable(QString("typing \"%1\" after emptying the field").arg(texto)));
    if (QTest::currentTestFailed())
        return;
    digitaNoFoco(texto);
}

void digita(ui::InputDialog* d, int campo, const char* texto)
{
    QVERIFY2(d && d->field(campo), texto);
    digitaEm(d->field(campo), QString::fromUtf8(texto));
}

QString textoVisto(const QLabel* rotulo)
{
    if (!rotulo)
        return QStringLiteral("<sem rótulo>");
    if (rotulo->isVisible() || rotulo->text().isEmpty())
        return rotulo->text();
    return QStringLiteral("[oculto] ") + rotulo->text();
}

QString rotuloCaixa(const char* caixa, int i)
{
    ui::Window* w = janela(caixa);
    return w ? textoVisto(w->label("lblCxDados", i)) : QString();
}

namespace {

// Types a value into a field ("=": the middle of its limits; "*": the
// dialog's suggestion pressed with the field in focus); returns the text typed.
QString digitaValor(ui::InputDialog* d, int campo, const char* valor)
{
    focaCampo(d->field(campo), qPrintable(d->windowName()));
    if (QTest::currentTestFailed())
        return {};
    QString texto = QString::fromUtf8(valor);
    if (texto == "*" && d->suggestionButton()) {
        clica(d->suggestionButton());
        return d->fieldText(campo);
    }
    if (texto == "=") {
        texto = valorEntreLimites(d, 0.5);
        if (QTest::currentTestFailed())
            return {};
    }
    digitaEm(d->field(campo), texto);
    return texto;
}

} // namespace

QString valorEntreLimites(ui::InputDialog* d, double fracao)
{
    QString falta;
    if (!d)
        falta = QStringLiteral("no dialog shows limits");
    else if (d->limitText(1).isEmpty())
        falta = QString("%1 shows no limits (\"%2\" .. \"%3\"); the keyboard is on %4")
                    .arg(d->windowName(), d->limitText(0), d->limitText(1), ondeEstaOFoco());
    if (!falta.isEmpty()) {
        QTest::qFail(qPrintable(falta), __FILE__, __LINE__);
        return {};
    }
    const double a = ui::InputDialog::num(d->limitText(0)), b = ui::InputDialog::num(d->limitText(1));
    if (!std::isfinite(a) || !std::isfinite(b)) {
        QTest::qFail(qPrintable(QString("%1 shows limits that are not numbers: \"%2\" .. \"%3\"")
                                    .arg(d->windowName(), d->limitText(0), d->limitText(1))),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::number(a + (b - a) * fracao, 'f', 3);
}

QStringList responde(const Passo& p)
{
    QStringList digitado;
    ui::Window* w = janela(p.janela);
    if (!w) {
        QTest::qFail(qPrintable(QString("%1 is not open to answer; shown: %2").arg(p.janela, janelasMostradas())),
                     __FILE__, __LINE__);
        return digitado;
    }
    auto* d = dynamic_cast<ui::InputDialog*>(w);
    if (!d) {
        QTest::qFail(qPrintable(QString("%1 is not an input dialog to answer").arg(p.janela)), __FILE__, __LINE__);
        return digitado;
    }
    ativaJanela(w);
    if (QTest::currentTestFailed())
        return digitado;
    if (auto* a = dynamic_cast<ui::AngleDialog*>(d)) {
        digitaEm(a->angleField(), QString::fromUtf8(p.valor0));
        digitado << p.valor0;
    } else {
        digitado << digitaValor(d, 0, p.valor0);
        if (p.valor1 && d->field(1)->isVisibleTo(d))  // a hidden second field is not there for the user
            digitado << digitaValor(d, 1, p.valor1);
    }
    if (!QTest::currentTestFailed())
        clica(d->okButton());
    return digitado;
}

void respondeModal(const char* nome, const std::function<void()>& abre,
                   const std::function<void(ui::Window*)>& resposta)
{
    bool respondida = false;
    QString falta;
    QElapsedTimer desde;
    QTimer olhar;
    olhar.setInterval(10);
    QObject::connect(&olhar, &QTimer::timeout, [&] {
        if (ui::Window* w = janela(nome); w && w->isVisible()) {
            olhar.stop();
            respondida = true;
            resposta(w);
            // Never left open over an answer that failed: the modal wait ends.
            if (ui::Window* aberta = janela(nome); aberta && aberta->isVisible()) {
                falta = QString("%1 stays open after its answer; the keyboard is on %2").arg(nome, ondeEstaOFoco());
                ui::WindowRegistry::instance().hide(nome);
            }
            return;
        }
        if (desde.elapsed() < kEsperaJanelasMs)
            return;
        olhar.stop();
        QStringList modais;
        for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) {
            QWidget* m = QApplication::activeModalWidget();
            modais << nomeDe(m);
            m->hide();
        }
        falta = QString("%1 was not shown within %2 ms; shown: %3; modal windows hidden so the step returns: %4")
                    .arg(nome)
                    .arg(kEsperaJanelasMs)
                    .arg(janelasMostradas(), modais.isEmpty() ? QStringLiteral("none") : modais.join(", "));
    });
    modaisRespondidas() << QString::fromUtf8(nome);
    desde.start();
    olhar.start();
    abre();
    // A window shown later, from the events after the step: waited for the same.
    espera([&] { return respondida || !falta.isEmpty(); }, kEsperaJanelasMs + 1000);
    olhar.stop();
    modaisRespondidas().removeOne(QString::fromUtf8(nome));
    esvazia();
    if (!respondida && falta.isEmpty())
        falta = QString("%1 was not shown; shown: %2").arg(nome, janelasMostradas());
    if (!falta.isEmpty())
        QTest::qFail(qPrintable(falta), __FILE__, __LINE__);
}

void aparenciaPadrao()
{
    // The appearance file of a first start, which the main window's
    // activation applies again.
    for (std::size_t i = 0; i < gLayoutJan.gAparencia.size(); ++i)
        gLayoutJan.gAparencia[i] = app::kAparenciaPadrao[i];
    gLayoutJan.gLarguraJanelas = 7750;
    gLayoutJan.gAlturaJanelas = 8900;
    gLayoutJan.gPosicaoBotoes = 8000;
    gLayoutJan.gPosicaoJanelasRef = 7520;
    gLayoutJan.gPosicaoJanelasDIN = 6520;
}

} // namespace zarv::test
