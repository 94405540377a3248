#include "windows/WindowWalk.h"

#include "core/state/ProgramState.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QtTest>

#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::test {

ui::Window* janela(const char* nome) { return ui::WindowRegistry::instance().find(nome); }
ui::InputDialog* dialogo(const char* nome) { return static_cast<ui::InputDialog*>(janela(nome)); }

void ativa(const char* nome)
{
    ui::Window* w = janela(nome);
    QVERIFY2(w, nome);
    QApplication::setActiveWindow(w->window());
    QVERIFY(QTest::qWaitForWindowActive(w->window(), 1000));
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

void aparenciaPadrao()
{
    gLayoutJan.gLarguraJanelas = 7750;
    gLayoutJan.gAlturaJanelas = 8900;
    gLayoutJan.gPosicaoBotoes = 8000;
    gLayoutJan.gPosicaoJanelasRef = 7520;
    gLayoutJan.gPosicaoJanelasDIN = 6520;
}

} // namespace zarv::test
