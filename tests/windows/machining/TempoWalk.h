#pragma once
// The machining time ("Tempo") as a user walks it from its first window to
// its results: a hobbed wheel of 40 teeth, mn 3, a single-start hob, radial
// feed, the feeds by their suggestions.
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <functional>
#include <string>
#include <vector>

#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test::tempo {

// Hobbing with radial feed chosen in frmTempoFuncao (the module's button
// already pressed), its OK clicked.
inline void escolheFresaRadial()
{
    test::ativa("frmTempoFuncao");
    ui::Window* f = janela("frmTempoFuncao");
    QVERIFY(f);
    f->option("optTFuncao", 0)->click();
    f->option("optTipoAv", 1)->click();
    QTest::mouseClick(f->button("cmdTFuncao"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From frmTempoFuncao to the results; `semMensagens` looks at the messages
// after each step, told which step.
inline void fresaRadialAteResultado(const std::function<void(const char*)>& semMensagens)
{
    escolheFresaRadial();
    if (QTest::currentTestFailed())
        return;
    struct Passo {
        const char* janela;
        std::vector<const char*> valores;
    };
    for (const Passo& p : std::vector<Passo>{{"frmZ", {"40"}}, {"frmmodnorm", {"3"}}, {"frmZ0", {"1"}},
                                             {"frmDiamCab", {"80"}}, {"frmAvancoS", {"*"}}, {"frmAvancoS", {"*"}},
                                             {"frmVida", {"2"}}}) {
        test::ativa(p.janela);
        ui::InputDialog* d = test::dialogo(p.janela);
        QVERIFY2(d, p.janela);
        for (int i = 0; i < static_cast<int>(p.valores.size()); ++i) {
            if (std::string(p.valores[static_cast<std::size_t>(i)]) == "*") {
                d->field(i)->setFocus();
                QTest::mouseClick(d->suggestionButton(), Qt::LeftButton);
            } else {
                test::digita(d, i, p.valores[static_cast<std::size_t>(i)]);
            }
        }
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        semMensagens(p.janela);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(janela("frmResultGeral"));
}

} // namespace zarv::test::tempo
