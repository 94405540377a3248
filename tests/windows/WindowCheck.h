#pragma once
// One look at a window as the user meets it, under the program's font:
//   - every visible control lies inside the window's client area and its frame;
//   - no text is wider than its control (labels, buttons, options, check
//     boxes, text boxes, and the cells and headings of the grids), measured
//     with the control's own font;
//   - no two visible controls of one parent overlap, unless the window stacks
//     them on purpose (kEmpilhados below);
//   - no two enabled, visible controls share one access key;
//   - no caption ends in a dash with nothing after it.
// And, with real keys (focoETab, after the look): an input dialog opens with
// the focus on a field (on its first Tab stop when no field can take it),
// never on "Prévio", and Tab from its last field reaches "&OK" (through the
// controls its order puts between, never through another field or a button
// of the frame); after "&Assistente" Enter never runs it again; a grid that
// holds cells is one Tab stop (gradeUmaParadaTab); every bar the user moves
// is a Tab stop moved by the arrows (barraParadaTab).
// Each finding names the window, the control and the text.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QStringList>

#include <QApplication>
#include <QtTest/QtTest>

#include "core/workflow/KeyRules.h"
#include "windows/ClippedTexts.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test {

// Pairs of controls a window stacks on purpose: "window", "a / b" as
// controlesSobrepostos names them (in the order of the window's children).
struct Empilhado {
    const char* janela;
    const char* par;
};
inline constexpr Empilhado kEmpilhados[] = {
    // The exact-module grid reaches under the acceptance frame, whose caption stays in front.
    {"frmResultAGM", "fxgExata / fraRigor"},
    // The backlash bars, each drawn inside its grey outline.
    {"frmGraficoJn", "shpContorno(0) / shpJnMin(0)"},  {"frmGraficoJn", "shpContorno(1) / shpJnMin(1)"},
    {"frmGraficoJn", "shpContorno(2) / shpJnMin(2)"},  {"frmGraficoJn", "shpContorno(3) / shpJnMin(3)"},
    {"frmGraficoJn", "shpContorno(4) / shpJnMin(4)"},  {"frmGraficoJn", "shpContorno(5) / shpJnMin(5)"},
    {"frmGraficoJn", "shpContorno(6) / shpJnMin(6)"},  {"frmGraficoJn", "shpContorno(7) / shpJnMax(0)"},
    {"frmGraficoJn", "shpContorno(8) / shpJnMax(1)"},  {"frmGraficoJn", "shpContorno(9) / shpJnMax(2)"},
    {"frmGraficoJn", "shpContorno(10) / shpJnMax(3)"}, {"frmGraficoJn", "shpContorno(11) / shpJnMax(4)"},
    {"frmGraficoJn", "shpContorno(12) / shpJnMax(5)"}, {"frmGraficoJn", "shpContorno(13) / shpJnMax(6)"},
};

// Grids that scroll sideways on purpose: their columns grow with the case.
inline constexpr Empilhado kGradesRolantes[] = {
    // The variator's solutions: five columns per pair of the chosen variator type.
    {"frmResJDR5", "fxgResJDR5"},
    // The change gears' sets: the seven columns' needs (286 px) exceed the
    // width the grid has beside its vertical bar (282 px).
    {"frmResultJDR", "fxgResDivJDR"},
    {"frmResultJDR", "fxgResDifJDR"},
};

inline bool rolaDeLado(const QString& janela, const QString& grade)
{
    for (const Empilhado& e : kGradesRolantes)
        if (janela == QString::fromUtf8(e.janela) && grade == QString::fromUtf8(e.par))
            return true;
    return false;
}

inline bool empilhado(const QString& janela, const QString& par)
{
    for (const Empilhado& e : kEmpilhados)
        if (janela == QString::fromUtf8(e.janela) && par == QString::fromUtf8(e.par))
            return true;
    return false;
}

// Texts their controls cut, by Qt's own measures (ClippedTexts.h).
inline QStringList textosLargos(ui::Window* w)
{
    QStringList achados;
    auto nome = [](QWidget* c) { return c->objectName(); };
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->objectName().isEmpty())
            continue;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText)
                continue;
            if (rotuloCorta(l))
                achados << QString("%1 text \"%2\" wider than the control").arg(nome(l), l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            if (!b->text().isEmpty() && botaoCorta(b))
                achados << QString("%1 caption \"%2\" wider than the control").arg(nome(b), b->text());
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            // A text box shows what it holds from its start: it fits between the margins.
            if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal
                && e->fontMetrics().horizontalAdvance(e->text()) + 8 > e->width())
                achados << QString("%1 text \"%2\" wider than the field").arg(nome(e), e->text());
        } else if (auto* g = qobject_cast<QTableWidget*>(c)) {
            // The columns stand whole within the grid's visible width (no column cut at the right).
            for (int col = rolaDeLado(w->windowName(), g->objectName()) ? -1 : g->columnCount() - 1; col >= 0; --col) {
                if (g->isColumnHidden(col) || g->columnWidth(col) == 0)
                    continue;
                if (g->columnViewportPosition(col) + g->columnWidth(col) > g->viewport()->width()) {
                    const QString titulo = g->horizontalHeaderItem(col) ? g->horizontalHeaderItem(col)->text() : QString();
                    achados << QString("%1 column \"%2\" runs past the grid's visible width").arg(nome(g), titulo);
                }
                break;
            }
            achados << celulasCortadas(g);
        }
    }
    return achados;
}

// Captions of frames and labels that end in a dash with nothing after it
// ("Limites para cálculo - ").
inline QStringList tracosSoltos(ui::Window* w)
{
    QStringList achados;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->objectName().isEmpty())
            continue;
        QString t;
        if (auto* f = qobject_cast<QGroupBox*>(c))
            t = f->title();
        else if (auto* l = qobject_cast<QLabel*>(c))
            t = l->text();
        if (t.trimmed().endsWith(" -"))
            achados << QString("%1 caption \"%2\" ends in a dash").arg(c->objectName(), t);
    }
    return achados;
}

// Visible controls outside the window's client area.
inline QStringList foraDaJanela(ui::Window* w)
{
    QStringList achados;
    const QRect area = w->rect();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->isWindow())
            continue;
        // Only the controls of the window's own table (not the parts of a grid or a list).
        if (!qobject_cast<ui::Window*>(c->parentWidget()) && !qobject_cast<QGroupBox*>(c->parentWidget()))
            continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        if (!area.contains(r))
            achados << QString("%1 at (%2,%3 %4x%5) outside the window's %6x%7")
                           .arg(c->objectName())
                           .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                           .arg(area.width()).arg(area.height());
        else if (auto* f = qobject_cast<QGroupBox*>(c->parentWidget()); f && !f->rect().contains(c->geometry()))
            achados << QString("%1 at (%2,%3 %4x%5) outside its frame %6 (%7x%8)")
                           .arg(c->objectName())
                           .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                           .arg(f->objectName()).arg(f->width()).arg(f->height());
    }
    return achados;
}

// Access keys marking two enabled, visible controls.
inline QStringList teclasRepetidas(ui::Window* w)
{
    QStringList achados;
    QMap<int, QStringList> porTecla;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isEnabled() || !b->isVisibleTo(w) || b->objectName().isEmpty())
            continue;
        const QKeySequence k = QKeySequence::mnemonic(b->text());
        if (!k.isEmpty())
            porTecla[k[0].key()] << QString("%1 \"%2\"").arg(b->objectName(), b->text());
    }
    for (auto it = porTecla.cbegin(); it != porTecla.cend(); ++it)
        if (it.value().size() > 1)
            achados << QString("Alt+%1 marks %2").arg(QKeySequence(it.key()).toString(), it.value().join(", "));
    return achados;
}

// The focus of an input dialog as it opened, and Tab from its last field,
// each line "window: finding", with real keys.
inline QStringList focoETab(ui::InputDialog* d)
{
    QStringList achados;
    auto nome = [](QWidget* c) { return c ? c->objectName() : QString("nothing"); };
    auto ehCampo = [d](QWidget* w) {
        for (int i = 0; i < d->fieldCount(); ++i)
            if (w && (w == d->field(i) || d->field(i)->isAncestorOf(w)))
                return true;
        return false;
    };
    int ultimo = -1;
    for (int i = 0; i < d->fieldCount(); ++i)
        if (d->field(i)->isVisibleTo(d) && d->field(i)->isEnabled())
            ultimo = i;
    QWidget* foco = d->focusWidget();
    if (foco == d->previousButton())
        achados << QString::fromUtf8("opens with the focus on \"Prévio\"");
    else if (!foco || !d->isAncestorOf(foco))
        achados << "opens with no control of its own focused";
    else if (ultimo >= 0 && !ehCampo(foco) && foco != d->firstFocus())
        achados << QString("opens with the focus on %1, not on a field").arg(nome(foco));
    QPushButton* ok = d->okButton();
    if (ultimo >= 0 && ok && ok->isVisibleTo(d) && ok->isEnabled()) {
        QWidget* campo = d->field(ultimo);
        // The controls the dialog's order puts between the last field and OK
        // (options, lists, a slider, a button of its own) are passed by. The
        // windows hold no data at a fresh start: the range checks, which
        // would judge the field against limits worked out from nothing, are
        // left out of the moves.
        const QList<QWidget*> doQuadro = {d->clearButton(), d->suggestionButton(), d->previousButton()};
        QString falta = QString("Tab from %1 never reaches \"&OK\"").arg(nome(campo));
        d->withoutValidation([&] {
            campo->setFocus();
            QWidget* de = QApplication::focusWidget();
            if (!ehCampo(de) || !(de == campo || campo->isAncestorOf(de))) {
                falta.clear();  // the dialog keeps the focus from that field until another holds a value
                return;
            }
            for (int passo = 0; passo < 12; ++passo) {
                QTest::keyClick(de, Qt::Key_Tab);
                QWidget* para = QApplication::focusWidget();
                if (para == ok) {
                    falta.clear();
                    return;
                }
                if (para == de || !para || ehCampo(para) || doQuadro.contains(para)) {
                    falta = QString("Tab from %1 reaches %2 before \"&OK\"").arg(nome(campo), nome(para));
                    return;
                }
                de = para;
            }
        });
        if (!falta.isEmpty())
            achados << falta;
    }
    // "&Assistente", pressed, hands Enter on ("&OK", or the button of the
    // helper it opens): Enter after the suggestion never runs it again, but
    // where the dialog's row of the default buttons keeps the suggestion the
    // default throughout.
    QPushButton* assistente = d->suggestionButton();
    const dialogs::keys::DialogDefault* padrao = dialogs::keys::dialogDefault(d->windowName().toStdString());
    const bool assistenteFica = padrao && padrao->afterSuggestion == dialogs::keys::Default::Suggestion;
    if (assistente && ok && assistente->isVisibleTo(d) && assistente->isEnabled() && ok->isVisibleTo(d)) {
        d->withoutValidation([&] { assistente->click(); });
        if (ui::WindowRegistry::instance().find(d->windowName()) == d &&
            (d->defaultButton() == assistente) != assistenteFica)
            achados << QString(assistenteFica ? "after \"%1\" Enter no longer runs it" :
                                                "after \"%1\" Enter runs it again").arg(assistente->text());
    }
    for (QString& a : achados)
        a = d->windowName() + ": " + a;
    return achados;
}

// Every grid of the window that holds cells is one Tab stop, as in the
// platform's grid: with the focus in it, Tab leaves it (the arrows move
// between its cells). Real keys; each line "window: finding".
inline QStringList gradeUmaParadaTab(ui::Window* w)
{
    QStringList achados;
    for (QTableWidget* g : w->findChildren<QTableWidget*>()) {
        if (!g->isVisibleTo(w) || !g->isEnabled() || g->rowCount() == 0 || g->columnCount() == 0)
            continue;
        w->withoutValidation([&] {
            g->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != g)
                return;  // the window keeps the focus elsewhere
            QTest::keyClick(g, Qt::Key_Tab);
            if (QApplication::focusWidget() == g)
                achados << QString("%1: Tab stays in the grid %2").arg(w->windowName(), g->objectName());
        });
    }
    return achados;
}

// Bars kept out of the Tab order on purpose: "window", "bar".
inline constexpr Empilhado kBarrasForaDoTab[] = {
    // The finish's bar, shown by the assistant, is moved with the mouse only.
    {"frmAcabFlancos", "vsbAcabamento"},
};

// What a keyboard check looked at: each window (or "window bar") it checked
// to the end, and each it passed by with the reason ("window: reason"), so
// a test compares both with what it expects and a check that stopped early
// cannot pass as one that found nothing.
struct Vistoria {
    QStringList verificadas;
    QStringList passadas;
};

// Every scroll bar and slider of the window that the user moves is a Tab
// stop moved by the arrows: it takes the focus by Tab, and Right (Down on a
// vertical bar) reaches it as a step (the window's rules may still refuse the
// value: a fresh start holds no data); a moved bar is put back with the other
// arrow. Real keys; each line "window: finding"; each bar checked, or passed
// by with the reason (hidden, disabled, out of the Tab order on purpose, one
// position only, the focus kept elsewhere), is counted in the Vistoria.
inline QStringList barraParadaTab(ui::Window* w, Vistoria& vistoria)
{
    QStringList achados;
    for (QAbstractSlider* b : w->findChildren<QAbstractSlider*>()) {
        if (b->objectName().isEmpty())
            continue;
        bool daGrade = false;  // the bars of a grid or a list scroll it: not the window's own
        for (QWidget* p = b->parentWidget(); p && p != w; p = p->parentWidget())
            daGrade = daGrade || qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (daGrade)
            continue;
        const QString barra = w->windowName() + " " + b->objectName();
        bool foraDoTab = false;
        for (const Empilhado& e : kBarrasForaDoTab)
            foraDoTab = foraDoTab || (w->windowName() == QString::fromUtf8(e.janela)
                                      && b->objectName() == QString::fromUtf8(e.par));
        if (foraDoTab) {
            vistoria.passadas << barra + ": out of the Tab order on purpose";
            continue;
        }
        if (!b->isVisibleTo(w)) {
            vistoria.passadas << barra + ": hidden";
            continue;
        }
        if (!b->isEnabled()) {
            vistoria.passadas << barra + ": disabled";
            continue;
        }
        if (!(b->focusPolicy() & Qt::TabFocus)) {
            achados << QString("%1: Tab never reaches the bar %2").arg(w->windowName(), b->objectName());
            continue;
        }
        if (b->minimum() == b->maximum()) {
            vistoria.passadas << barra + ": the bar has one position only";
            continue;
        }
        w->withoutValidation([&] {
            b->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != b) {
                vistoria.passadas << barra + ": the window keeps the focus elsewhere";
                return;
            }
            const bool vertical = b->orientation() == Qt::Vertical;
            int passos = 0;
            const auto c = QObject::connect(b, &QAbstractSlider::actionTriggered, [&](int a) {
                if (a == QAbstractSlider::SliderSingleStepAdd || a == QAbstractSlider::SliderSingleStepSub)
                    ++passos;
            });
            const int antes = b->value();
            QTest::keyClick(b, vertical ? Qt::Key_Down : Qt::Key_Right);
            QObject::disconnect(c);
            vistoria.verificadas << barra;
            if (passos == 0)
                achados << QString("%1: the arrows do not reach the bar %2").arg(w->windowName(), b->objectName());
            else if (b->value() != antes && ui::WindowRegistry::instance().find(w->windowName()) == w
                     && QApplication::focusWidget() == b)
                QTest::keyClick(b, vertical ? Qt::Key_Up : Qt::Key_Left);
        });
    }
    return achados;
}

// The keyboard of a window as it opened (shown and activated), each line
// "window: finding": a control of its own, shown and enabled, has the
// keyboard (the window's frame holds it for a window of labels), and keeps
// it when the window system takes the activation away and gives it back
// (a slow window manager's focus moves, landing after the program's own).
inline QStringList tecladoAoAbrir(ui::Window* w)
{
    QStringList achados;
    QWidget* quadro = w->frameWidget();
    const auto naJanela = [&] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == quadro || quadro->isAncestorOf(f)) && (f == quadro || f->window() == w->window());
    };
    const auto onde = [] {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() + " " + f->metaObject()->className() : QString("nothing");
    };
    // On X11 the window manager's focus moves come in their own time (one
    // asked for a window closed before may land after this one's
    // activation): the keyboard is given its time, bounded, to settle.
    test::espera(naJanela, test::kEsperaJanelasMs);
    if (!naJanela()) {
        achados << QString("%1: opens without the keyboard (it is on %2)").arg(w->windowName(), onde());
        return achados;
    }
    QWidget* foco = QApplication::focusWidget();
    if (!foco->isVisible() || !foco->isEnabled()) {
        achados << QString("%1: opens with the keyboard on a %2 control (%3)")
                       .arg(w->windowName(), foco->isVisible() ? "disabled" : "hidden", onde());
        return achados;
    }
    // The window manager takes the activation away and gives it back, as its
    // late focus moves do under load.
    QWidget* topo = w->window();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(topo);
    test::espera(naJanela, test::kEsperaJanelasMs);
    if (!naJanela())
        achados << QString("%1: loses the keyboard when activated again (it is on %2)").arg(w->windowName(), onde());
    return achados;
}

// A field refused by Tab blocks no later press: with a value no field takes
// typed into the dialog's last field and Tab refused, a press on "&OK"
// reaches it (the test lets no check run for the press itself). Real keys;
// each line "window: finding"; the dialog is counted in the Vistoria as
// checked, or as passed by with the reason (no field with a range check, the
// value taken, the focus kept elsewhere).
inline QStringList cliqueAposRecusa(ui::InputDialog* d, Vistoria& vistoria)
{
    QStringList achados;
    const QString nome = d->windowName();
    QPushButton* ok = d->okButton();
    int ultimo = -1;
    for (int i = 0; i < d->fieldCount(); ++i)
        if (d->field(i)->isVisibleTo(d) && d->field(i)->isEnabled())
            ultimo = i;
    auto* campo = ultimo >= 0 ? qobject_cast<QLineEdit*>(d->field(ultimo)) : nullptr;
    if (!campo || !d->hasValidation(campo)) {
        vistoria.passadas << nome + ": no last field with a range check";
        return achados;
    }
    if (!ok || !ok->isVisibleTo(d) || !ok->isEnabled()) {
        vistoria.passadas << nome + ": no \"&OK\" to press";
        return achados;
    }
    campo->setFocus();
    if (QApplication::focusWidget() != campo) {
        vistoria.passadas << nome + ": the last field does not take the focus";
        return achados;
    }
    campo->clear();
    QTest::keyClicks(campo, "999999999");
    QTest::keyClick(campo, Qt::Key_Tab);
    if (ui::WindowRegistry::instance().find(nome) != d) {
        vistoria.passadas << nome + ": Tab closed the dialog";
        return achados;
    }
    if (QApplication::focusWidget() != campo) {
        vistoria.passadas << nome + ": 999999999 taken by Tab";
        return achados;
    }
    // Counts the presses that reach OK (after the program's own filter).
    struct Contador : QObject {
        int prensas = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            prensas += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } contador;
    ok->installEventFilter(&contador);
    d->withoutValidation([&] {
        QTest::mousePress(ok, Qt::LeftButton);
        QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(-5, -5));  // released off the button: no click
    });
    ok->removeEventFilter(&contador);
    vistoria.verificadas << nome;
    if (contador.prensas == 0)
        achados << QString("%1: after a refused Tab the first press on \"%2\" is lost").arg(nome, ok->text());
    return achados;
}

// Everything the look finds in a loaded window, each line "window: finding".
inline QStringList verificaJanela(ui::Window* w)
{
    QStringList achados;
    if (!w)
        return achados;
    const QString j = w->windowName();
    const QByteArray nome = j.toUtf8();
    QStringList sobrepostos;
    for (const QString& s : controlesSobrepostos(nome.constData()))
        if (!s.contains(" touches its frame ") && !empilhado(j, s))
            sobrepostos << s + " overlap";
    for (const QString& a : foraDaJanela(w) + textosLargos(w) + sobrepostos + teclasRepetidas(w) + tracosSoltos(w))
        achados << QString("%1: %2").arg(j, a);
    return achados;
}

} // namespace zarv::test
