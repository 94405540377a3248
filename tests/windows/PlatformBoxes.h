#pragma once
// The platform's own message box in a window test, answered as a user
// answers it: once the box is shown and holds the keyboard, a key (Enter by
// default) goes to the control that has the focus in it. A box that never
// gets the keyboard, or that the key does not close, is closed by the test
// all the same, so the test goes on and never waits for its time-out; what
// went wrong is kept in `faltas`, for the test to fail on.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest/QtTest>

#include <string>
#include <vector>

#include "core/platform/Messages.h"
#include "windows/WindowWalk.h"
#include "windows/app/QtPlatform.h"

namespace zarv::test {

class CaixasDaPlataforma : public platform::MessageService {
public:
    explicit CaixasDaPlataforma(Qt::Key tecla = Qt::Key_Return) : tecla_(tecla) {}

    std::vector<std::string> textos;  // the text of every box shown, in order
    std::vector<std::string> faltas;  // each box the key did not close, and why

    platform::Answer show(const std::string& text, const std::string& title, platform::Icon icon,
                          platform::Buttons buttons) override
    {
        textos.push_back(text);
        if (textos.size() > 5) {  // a chain of refusals: answered at once, the test fails on the count
            faltas.push_back("more than five boxes: " + text);
            return platform::Answer::Ok;
        }
        auto caixa = ui::makeMessageBox(text, title, icon, buttons, QApplication::activeWindow());
        QPointer<QMessageBox> c = caixa.get();
        QTimer::singleShot(0, caixa.get(), [this, c, text] { responde(c, text); });
        switch (caixa->exec()) {
        case QMessageBox::Yes: return platform::Answer::Yes;
        case QMessageBox::No: return platform::Answer::No;
        case QMessageBox::Cancel: return platform::Answer::Cancel;
        case QMessageBox::Retry: return platform::Answer::Retry;
        default: return platform::Answer::Ok;
        }
    }
    void beep() override {}
    // The faults, one a line, for a test's failure message.
    std::string relatoDasFaltas() const
    {
        std::string r;
        for (const std::string& f : faltas)
            r += f + "\n";
        return r;
    }

private:
    void responde(const QPointer<QMessageBox>& c, const std::string& text)
    {
        const auto temTeclado = [&c] {
            return espera(
                [&c] {
                    QWidget* foco = QApplication::focusWidget();
                    return !c || (c->isActiveWindow() && foco && c->isAncestorOf(foco));
                },
                kEsperaJanelasMs);
        };
        // Answered once the window manager has handled the box's map too: a
        // box closed before openbox has taken it in leaves openbox holding a
        // modal child of the owner, so the owner is no window to give the
        // keyboard back to and the keyboard stays on no window. A user
        // answers a box that is on the screen.
        bool pronta = temTeclado();
        if (pronta && c) {
            esperaGerenciador();
            pronta = temTeclado();
        }
        if (!c)
            return;
        if (!pronta) {
            faltas.push_back("the box never had the keyboard: " + text);
        } else {
            QTest::keyClick(QApplication::focusWidget(), tecla_);
            if (espera([&c] { return !c || !c->isVisible(); }, kEsperaJanelasMs))
                return;
            faltas.push_back("the key did not close the box: " + text);
        }
        if (c)
            c->done(QMessageBox::Ok);
    }

    Qt::Key tecla_;
};

} // namespace zarv::test
