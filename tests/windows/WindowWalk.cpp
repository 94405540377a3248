#include "windows/WindowWalk.h"

#include "core/state/ProgramState.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest/QtTest>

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

void ativa(const char* nome)
{
    ui::Window* w = janela(nome);
    QVERIFY2(w, nome);
    QApplication::setActiveWindow(w->window());
    QVERIFY(QTest::qWaitForWindowActive(w->window(), 1000));
}

void tecla(int key, Qt::KeyboardModifiers mods)
{
    QWidget* alvo = QApplication::focusWidget();
    if (!alvo)
        alvo = QApplication::activeWindow();
    QVERIFY2(alvo, "some window has the keyboard");
    QTest::keyClick(alvo, static_cast<Qt::Key>(key), mods);
    QCoreApplication::processEvents();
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
        QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY2(menu->activeAction() && menu->activeAction()->text() == alvo, legenda);
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void digita(ui::InputDialog* d, int campo, const char* texto)
{
    d->field(campo)->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(d->field(campo)))
        e->selectAll();
    QTest::keyClick(d->field(campo), Qt::Key_Delete);
    QTest::keyClicks(d->field(campo), texto);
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
    d->field(campo)->setFocus();
    QString texto = QString::fromUtf8(valor);
    if (texto == "*" && d->suggestionButton()) {
        QTest::mouseClick(d->suggestionButton(), Qt::LeftButton);
        return d->fieldText(campo);
    }
    if (texto == "=") {
        const double a = ui::InputDialog::num(d->limitText(0)), b = ui::InputDialog::num(d->limitText(1));
        if (d->limitText(1).isEmpty())
            qWarning("%s shows no limits", d->windowName().toUtf8().constData());
        texto = QString::number((a + b) / 2, 'f', 3);
    }
    QTest::keyClicks(d->field(campo), texto);
    return texto;
}

} // namespace

QStringList responde(const Passo& p)
{
    QStringList digitado;
    ui::Window* w = janela(p.janela);
    if (!w) {
        qWarning("%s is not open", p.janela);
        return digitado;
    }
    QApplication::setActiveWindow(w->window());
    if (!QTest::qWaitForWindowActive(w->window(), 1000))
        qWarning("%s is not active", p.janela);
    auto* d = dynamic_cast<ui::InputDialog*>(w);
    if (!d)
        return digitado;
    if (auto* a = dynamic_cast<ui::AngleDialog*>(d)) {
        a->angleField()->setFocus();
        QTest::keyClicks(a->angleField(), p.valor0);
        digitado << p.valor0;
    } else {
        digitado << digitaValor(d, 0, p.valor0);
        if (p.valor1)
            digitado << digitaValor(d, 1, p.valor1);
    }
    d->okButton()->click();
    return digitado;
}

void aparenciaPadrao()
{
    gLayoutJan.gLarguraJanelas = 7750;
    gLayoutJan.gAlturaJanelas = 8900;
    gLayoutJan.gPosicaoBotoes = 8000;
    gLayoutJan.gPosicaoJanelasRef = 7520;
    gLayoutJan.gPosicaoJanelasDIN = 6520;
}

} // namespace zarv::test
