/*
 * Answers a list of window steps in two ways: with mouse clicks and typing, or with the keyboard
 * alone. The mouse walk reports through QtTest's failure flag, which its callers test because a
 * failed check returns just from the function it stands in. The keyboard walk returns a text that
 * is empty on success and gains context on its way up: control, then step number and window. Both
 * set check boxes first, then options, then the buttons pressed before the values, then an angle
 * format, then the values, and confirm last, since an earlier action may change what a later one
 * finds.
 */
#include "windows/StepWalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest/QtTest>

#include <string>

#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test::passos {

QString janelasVistas() { return janelasMostradas(); }

namespace {

// The share of the way between the limits a value "=", "<" or ">" stands for.
double fracaoDe(const std::string& v) { return v == "=" ? 0.5 : v == "<" ? 0.25 : 0.75; }

// Returns void because QVERIFY2 leaves with a bare return. A failure therefore shows just in
// QtTest's flag, and the caller has to read it before going on.
void responde(const Passo& p)
{
    ui::Window* w = janela(p.janela);
    QVERIFY2(w && w->isVisible(), qPrintable(QString("%1 is not shown; shown: %2").arg(p.janela, janelasVistas())));
    ativa(p.janela);
    // A failed check inside a helper ends the helper, not this function. Without this test the
    // clicks below would go on in a window that was not made ready.
    if (QTest::currentTestFailed())
        return;
    for (const auto& [nome, i, marcada] : p.marcas) {
        QCheckBox* c = w->check(nome, i);
        QVERIFY2(c && c->isEnabled(), qPrintable(QString("%1: %2(%3)").arg(p.janela, nome).arg(i)));
        // A click toggles the box, so one that already stands as asked must be left alone:
        // clicking a checked box whose step asks for checked would clear it.
        if (c->isChecked() != marcada)
            clica(c);
    }
    for (const auto& [nome, i] : p.opcoes) {
        QRadioButton* o = w->option(nome, i);
        QVERIFY2(o && o->isEnabled(), qPrintable(QString("%1: %2(%3)").arg(p.janela, nome).arg(i)));
        clica(o);
        QVERIFY2(o->isChecked(), qPrintable(QString("%1: a click on %2(%3) does not choose it").arg(p.janela, nome).arg(i)));
    }
    for (const auto& [nome, i] : p.linhas) {
        QListWidget* l = w->list(nome);
        // The count is tested before item(i) is used, because a row past the end has no item and
        // so no rectangle to click in.
        QVERIFY2(l && l->isEnabled() && i < l->count(), qPrintable(QString("%1: %2 row %3").arg(p.janela, nome).arg(i)));
        // Scrolling comes before the rectangle is read: visualItemRect gives viewport coordinates,
        // so for a row still out of sight the centre would lie outside the area being clicked.
        l->scrollToItem(l->item(i));
        clica(l->viewport(), l->visualItemRect(l->item(i)).center());
        QVERIFY2(l->currentRow() == i, qPrintable(QString("%1: a click on %2 row %3 does not choose it").arg(p.janela, nome).arg(i)));
    }
    for (const char* nome : p.antes) {
        QPushButton* b = w->button(nome);
        QVERIFY2(b && b->isEnabled(), qPrintable(QString("%1: %2").arg(p.janela, nome)));
        clica(b);
    }
    if (QTest::currentTestFailed())
        return;
    // Either cast may give null. A window that is no input dialog can still be answered, provided
    // the step has no values and names its confirming button.
    auto* d = dynamic_cast<ui::InputDialog*>(w);
    auto* a = dynamic_cast<ui::AngleDialog*>(w);
    if (a && p.formato >= 0)
        clica(a->formatOption(p.formato));
    // The entries are C strings, so the first is wrapped in std::string to compare its characters
    // and not its address. An angle dialog whose entry is "*" goes to the other branch, which
    // takes the suggestion through the input dialog's own fields.
    if (a && !p.valores.empty() && std::string(p.valores[0]) != "*") {
        digitaEm(a->angleField(), QString::fromUtf8(p.valores[0]));
    } else {
        // The flag is part of the loop's condition so that a failure recorded while one field was
        // being filled keeps the next from being touched.
        for (int i = 0; i < static_cast<int>(p.valores.size()) && !QTest::currentTestFailed(); ++i) {
            QVERIFY2(d, p.janela);
            const std::string v = p.valores[static_cast<std::size_t>(i)];
            // A field the dialog hides (the second wheel of a one-wheel
            // module) is not there for the user: its value is not typed.
            if (v.empty() || !d->field(i)->isVisibleTo(d))
                continue;
            if (v == "*") {
                focaCampo(d->field(i), p.janela);
                QVERIFY2(d->suggestionButton() && d->suggestionButton()->isEnabled(), p.janela);
                clica(d->suggestionButton());
                QPushButton* e = p.escolha ? d->button(p.escolha) : nullptr;
                // The choice is looked at after the suggestion was clicked, since that click may
                // or may not open it. A hidden or unnamed choice is passed by without failing.
                if (e && e->isVisible()) {
                    if (p.opcaoEscolha.first)
                        clica(d->option(p.opcaoEscolha.first, p.opcaoEscolha.second));
                    clica(e);
                }
            } else if (v == "=" || v == "<" || v == ">") {
                focaCampo(d->field(i), p.janela);
                // The limits are read once the field has the focus. Between limits 10 and 30, "<"
                // stands for 0.25 of the way, 15; "=" for 20; ">" for 25.
                const QString texto = valorEntreLimites(d, fracaoDe(v));
                // The call returns a text even when a check in it failed, so the flag is tested
                // before that text is typed.
                if (QTest::currentTestFailed())
                    return;
                digitaEm(d->field(i), texto);
            } else {
                digita(d, i, v.c_str());
            }
        }
    }
    if (QTest::currentTestFailed())
        return;
    // A named button wins over the dialog's OK, and with neither the pointer is null and the next
    // check fails. In {"frmDiamPes", {"*", "*"}, {}, nullptr, -1, "cmdPerf"} the button is null,
    // so OK confirms; "cmdPerf" is the choice pressed after each suggestion.
    QPushButton* ok = p.botao ? w->button(p.botao, p.indice) : d ? d->okButton() : nullptr;
    QVERIFY2(ok && ok->isEnabled(), qPrintable(QString("%1: no enabled button to confirm").arg(p.janela)));
    clica(ok);
    esvazia();
}

} // namespace

void anda(const std::vector<Passo>& passos, const std::function<void(const char*)>& depois)
{
    for (const Passo& p : passos) {
        responde(p);
        if (QTest::currentTestFailed())
            return;
        // Runs just for a step that passed. It gets the window's name, not a pointer, as the
        // confirming button may have closed the window. Its own checks set the same flag, hence
        // the second test.
        depois(p.janela);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace zarv::test::passos

namespace zarv::test::passos {

namespace {

// Null when no widget of this application has the focus, so callers compare it or cast it before
// using it.
QWidget* foco() { return QApplication::focusWidget(); }

// Climbs from the focused widget, itself included, to the nearest ui::Window, so that a failure's
// message tells which window took the keyboard.
QString nomeDoFoco()
{
    QWidget* f = foco();
    if (!f)
        return QStringLiteral("nothing");
    for (QWidget* o = f; o; o = o->parentWidget())
        if (auto* w = qobject_cast<ui::Window*>(o))
            return QString("%1 (%2 of %3)").arg(f->objectName(), f->metaObject()->className(), w->windowName());
    return QString("%1 (%2 of no window)").arg(f->objectName(), f->metaObject()->className());
}

// The access key of a caption ("&Assistente": A), 0 when it has none.
int teclaDeAcesso(const QString& legenda)
{
    for (int i = 0; i + 1 < legenda.size(); ++i) {
        if (legenda[i] != '&')
            continue;
        const QChar c = legenda[i + 1].toUpper();
        // A doubled ampersand is a literal one and marks no key; skipping its second half keeps
        // that from being read as a marker. In "A && &B" the pair is passed over and the later
        // "&B" gives B.
        if (c == '&') {
            ++i;
            continue;
        }
        // Qt's key codes for letters and digits run in sequence, so the offset is enough: "C"
        // gives Key_A + 2, which is Key_C.
        if (c >= 'A' && c <= 'Z')
            return Qt::Key_A + (c.unicode() - 'A');
        if (c >= '0' && c <= '9')
            return Qt::Key_0 + (c.unicode() - '0');
        // A marked character outside A-Z and 0-9, such as an accented letter, counts as no access
        // key, and the callers fall back on Tab.
        return 0;
    }
    return 0;
}

// A button pressed by its access key, or reached by Tab and pressed by Space.
QString pressiona(QAbstractButton* b)
{
    // Accepts null, so callers may pass the result of a lookup by name directly.
    if (!b || !b->isVisible() || !b->isEnabled())
        return QStringLiteral("the button is not available");
    if (const int k = teclaDeAcesso(b->text())) {
        // An empty result means that the key was sent, not that it had an effect; a caller that
        // depends on the effect checks it, as is done for check boxes.
        tecla(k, Qt::AltModifier);
        return {};
    }
    if (!tabAte(b))
        return QString("Tab never reaches \"%1\" %2; the keyboard is on %3").arg(b->text(), b->objectName(), nomeDoFoco());
    tecla(Qt::Key_Space);
    return {};
}

// An option chosen by its access key, or reached by Tab (the group's checked
// option) and moved to by the arrows (and Space where none was chosen).
QString escolhe(QRadioButton* alvo)
{
    if (!alvo || !alvo->isEnabled())
        return QStringLiteral("the option is not available");
    if (alvo->isChecked())
        return {};
    if (const int k = teclaDeAcesso(alvo->text())) {
        tecla(k, Qt::AltModifier);
        return alvo->isChecked() ? QString() : QString("Alt+access key of \"%1\" does not choose it").arg(alvo->text());
    }
    // Radio buttons with the same parent count as one group. With no focus at all the cast gives
    // null and the answer is false.
    auto doGrupo = [alvo](QWidget* f) {
        auto* r = qobject_cast<QRadioButton*>(f);
        return r && r->parentWidget() == alvo->parentWidget();
    };
    // Bounded, so a group that Tab cannot reach ends in a message and not in an endless loop. The
    // test is repeated below because the loop ends in either case.
    for (int i = 0; i < 60 && !doGrupo(foco()); ++i)
        tecla(Qt::Key_Tab);
    if (!doGrupo(foco()))
        return QString("Tab never reaches the options of \"%1\"; the keyboard is on %2").arg(alvo->text(), nomeDoFoco());
    // In a group with no option chosen the arrows only move the keyboard:
    // Space then chooses the option it is on.
    for (int k : {Qt::Key_Down, Qt::Key_Up})
        for (int i = 0; i < 20 && !alvo->isChecked(); ++i) {
            // The keyboard is on the option but the arrow did not choose it, so Space does. Once
            // it is checked, the pass with Up sends nothing more.
            if (foco() == alvo) {
                tecla(Qt::Key_Space);
                break;
            }
            tecla(k);
        }
    return alvo->isChecked() ? QString() : QString("the arrows never choose \"%1\"").arg(alvo->text());
}

// The field of a dialog reached by Tab, what it holds selected for typing over.
QString campo(ui::InputDialog* d, int i)
{
    QWidget* f = d->field(i);
    if (!tabAte(f))
        return QString("Tab never reaches field %1; the keyboard is on %2 holding \"%3\"")
            .arg(i)
            .arg(nomeDoFoco(), qobject_cast<QLineEdit*>(foco()) ? qobject_cast<QLineEdit*>(foco())->text() : QString());
    // Typing replaces just what is selected. In a field holding "12" with the cursor at its end,
    // typing 5 would leave "125"; with the whole text selected it leaves "5".
    if (auto* e = qobject_cast<QLineEdit*>(f); e && !e->text().isEmpty() && e->selectedText() != e->text())
        tecla(Qt::Key_A, Qt::ControlModifier);
    return {};
}

// The texts returned here leave out the step number, which andaPeloTeclado puts in front together
// with the window's name.
QString respondeTeclado(const Passo& p)
{
    ui::Window* w = janela(p.janela);
    if (!w || !w->isVisible())
        return QString("not shown; shown: %1; loaded: %2")
            .arg(janelasVistas(), ui::WindowRegistry::instance().loadedNames().join(", "));
    // A window just shown takes the keyboard once the window manager has
    // activated it: the user waits for that before typing.
    if (!espera([&] { return janelasAssentadas() && w->isAncestorOf(foco()); }, kEsperaJanelasMs))
        return QString("does not hold the keyboard; the keyboard is on %1").arg(nomeDoFoco());
    esvazia();
    for (const auto& [nome, i, marcada] : p.marcas) {
        QCheckBox* c = w->check(nome, i);
        if (!c || !c->isEnabled())
            return QString("check box %1(%2) is not available").arg(nome).arg(i);
        if (c->isChecked() == marcada)
            continue;
        if (QString e = pressiona(c); !e.isEmpty())
            return QString("check box %1(%2): %3").arg(nome).arg(i).arg(e);
        if (c->isChecked() != marcada)
            return QString("the keys do not turn check box %1(%2)").arg(nome).arg(i);
    }
    for (const auto& [nome, i] : p.opcoes)
        if (QString e = escolhe(w->option(nome, i)); !e.isEmpty())
            return QString("option %1(%2): %3").arg(nome).arg(i).arg(e);
    for (const char* nome : p.antes)
        if (QString e = pressiona(w->button(nome)); !e.isEmpty())
            return QString("%1: %2").arg(nome, e);
    auto* d = dynamic_cast<ui::InputDialog*>(w);
    auto* a = dynamic_cast<ui::AngleDialog*>(w);
    if (a && p.formato >= 0)
        if (QString e = escolhe(a->formatOption(p.formato)); !e.isEmpty())
            return QString("angle format %1: %2").arg(p.formato).arg(e);
    // The angle field is reached by tabAte and not through campo(), so no Ctrl+A is sent to it;
    // Home goes before the text instead.
    if (a && !p.valores.empty() && std::string(p.valores[0]) != "*") {
        if (!tabAte(a->angleField()))
            return QString("Tab never reaches the angle field; the keyboard is on %1").arg(nomeDoFoco());
        tecla(Qt::Key_Home);
        digitaNoFoco(QString::fromUtf8(p.valores[0]));
    } else {
        for (int i = 0; i < static_cast<int>(p.valores.size()); ++i) {
            const std::string v = p.valores[static_cast<std::size_t>(i)];
            if (v.empty())
                continue;
            // Tested after the empty entries are skipped, so a window that is no dialog fails just
            // when there is something to type.
            if (!d)
                return QStringLiteral("values for a window that is not a dialog");
            // A field the dialog hides (the second wheel of a one-wheel
            // module) is not there for the user: its value is not typed.
            if (d->field(i)->isHidden())
                continue;
            if (QString e = campo(d, i); !e.isEmpty())
                return e;
            if (v == "*") {
                if (QString e = pressiona(d->suggestionButton()); !e.isEmpty())
                    return QString("suggestion: %1").arg(e);
                QPushButton* escolha = p.escolha ? d->button(p.escolha) : nullptr;
                if (escolha && escolha->isVisible()) {
                    if (p.opcaoEscolha.first)
                        if (QString e = escolhe(d->option(p.opcaoEscolha.first, p.opcaoEscolha.second)); !e.isEmpty())
                            return QString("choice: %1").arg(e);
                    if (QString e = pressiona(escolha); !e.isEmpty())
                        return QString("choice %1: %2").arg(p.escolha, e);
                }
            } else if (v == "=" || v == "<" || v == ">") {
                const QString texto = valorEntreLimites(d, fracaoDe(v));
                // Turns a failure recorded by the helper into this walk's text, before an unusable
                // value is typed.
                if (QTest::currentTestFailed())
                    return QString("field %1 shows no limits").arg(i);
                digitaNoFoco(texto);
            } else {
                digitaNoFoco(QString::fromStdString(v));
            }
            // The window is looked up again by name, so that d is not used for another field after
            // typing or a suggestion has closed the dialog.
            if (!janela(p.janela))
                return QString("field %1 closed the window before its OK").arg(i);
        }
    }
    if (p.botao) {
        QPushButton* b = w->button(p.botao, p.indice);
        if (QString e = pressiona(b); !e.isEmpty())
            return QString("%1(%2): %3").arg(p.botao).arg(p.indice).arg(e);
    } else {
        if (!d)
            return QStringLiteral("no OK");
        // Keys go to whatever holds the focus, so a confirmation sent now would act on another
        // window.
        if (!w->isAncestorOf(foco()))
            return QString("the keyboard left before OK; it is on %1").arg(nomeDoFoco());
        if (d->okButton()->isEnabled()) {
            confirmaPeloTeclado(d);
        } else {
            // A box that enables OK once its value is checked: Tab leaves it,
            // then OK by its access key.
            tecla(Qt::Key_Tab);
            if (QString e = pressiona(d->okButton()); !e.isEmpty())
                return QString("OK after Tab: %1").arg(e);
        }
    }
    esvazia();
    return {};
}

} // namespace

// Steps are counted from 1: a fault in the second step, on frmmodnorm, reads "step 2 frmmodnorm:
// ...". The name and the fault go into one arg() call, so a "%1" inside either is not replaced.
QString andaPeloTeclado(const std::vector<Passo>& passos, const std::function<QString(const char*)>& depois)
{
    int n = 0;
    for (const Passo& p : passos) {
        ++n;
        QString e = respondeTeclado(p);
        if (e.isEmpty())
            e = depois(p.janela);
        if (!e.isEmpty())
            return QString("step %1 %2: %3").arg(n).arg(p.janela, e);
        // Catches checks that failed in a helper without giving a text; it comes second so that a
        // more exact message wins.
        if (QTest::currentTestFailed())
            return QString("step %1 %2 failed").arg(n).arg(p.janela);
    }
    return {};
}

} // namespace zarv::test::passos
