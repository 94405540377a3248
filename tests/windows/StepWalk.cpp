#include "windows/StepWalk.h"

#include <QApplication>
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

QString janelasVistas()
{
    QStringList l;
    for (const QString& n : ui::WindowRegistry::instance().loadedNames())
        if (ui::Window* w = ui::WindowRegistry::instance().find(n); w && w->isVisible())
            l << n;
    return l.join(", ");
}

namespace {

void responde(const Passo& p)
{
    ui::Window* w = janela(p.janela);
    QVERIFY2(w && w->isVisible(), qPrintable(QString("%1 is not shown; shown: %2").arg(p.janela, janelasVistas())));
    ativa(p.janela);
    if (QTest::currentTestFailed())
        return;
    for (const auto& [nome, i] : p.opcoes) {
        QRadioButton* o = w->option(nome, i);
        QVERIFY2(o && o->isEnabled(), qPrintable(QString("%1: %2(%3)").arg(p.janela, nome).arg(i)));
        QTest::mouseClick(o, Qt::LeftButton);
    }
    auto* d = dynamic_cast<ui::InputDialog*>(w);
    auto* a = dynamic_cast<ui::AngleDialog*>(w);
    if (a && p.formato >= 0)
        QTest::mouseClick(a->formatOption(p.formato), Qt::LeftButton);
    if (a && !p.valores.empty() && std::string(p.valores[0]) != "*") {
        a->angleField()->setFocus();
        QTest::keyClicks(a->angleField(), p.valores[0]);
    } else {
        for (int i = 0; i < static_cast<int>(p.valores.size()); ++i) {
            QVERIFY2(d, p.janela);
            const std::string v = p.valores[static_cast<std::size_t>(i)];
            if (v.empty())
                continue;
            if (v == "*") {
                d->field(i)->setFocus();
                QVERIFY2(d->suggestionButton() && d->suggestionButton()->isEnabled(), p.janela);
                QTest::mouseClick(d->suggestionButton(), Qt::LeftButton);
                QPushButton* e = p.escolha ? d->button(p.escolha) : nullptr;
                if (e && e->isVisible()) {
                    if (p.opcaoEscolha.first)
                        QTest::mouseClick(d->option(p.opcaoEscolha.first, p.opcaoEscolha.second), Qt::LeftButton);
                    QTest::mouseClick(e, Qt::LeftButton);
                }
            } else if (v == "=" || v == "<" || v == ">") {
                d->field(i)->setFocus();
                const double a = ui::InputDialog::num(d->limitText(0)), b = ui::InputDialog::num(d->limitText(1));
                QVERIFY2(!d->limitText(1).isEmpty(), qPrintable(QString("%1 shows no limits").arg(p.janela)));
                const double t = v == "=" ? 0.5 : v == "<" ? 0.25 : 0.75;
                digita(d, i, qPrintable(QString::number(a + (b - a) * t, 'f', 3)));
            } else {
                digita(d, i, v.c_str());
            }
        }
    }
    QPushButton* ok = p.botao ? w->button(p.botao, p.indice) : d ? d->okButton() : nullptr;
    QVERIFY2(ok && ok->isEnabled(), qPrintable(QString("%1: no enabled button to confirm").arg(p.janela)));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void anda(const std::vector<Passo>& passos, const std::function<void(const char*)>& depois)
{
    for (const Passo& p : passos) {
        responde(p);
        if (QTest::currentTestFailed())
            return;
        depois(p.janela);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace zarv::test::passos
