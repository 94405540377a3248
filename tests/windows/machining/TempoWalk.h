#pragma once
// The machining time ("Tempo") as a user walks it from its first window to
// its results, by operation: hobbing (axial, tangential and radial feed),
// shaping and shaving (transversal and diagonal table), each step with the
// values a user types or the assistant's.
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test::tempo {

using test::ativa;
using test::dialogo;
using test::digita;
using test::janela;
using ui::InputDialog;

// One step: the window, the texts typed into its fields ("*" takes the
// assistant's value of that field), and the hand option clicked first.
struct Passo {
    const char* janela;
    std::vector<const char*> valores;
    const char* opcao = nullptr;
};

struct Caminho {
    const char* nome;
    int operacao;            // option of "Operação"
    const char* grupo;       // a second option group clicked, or null
    int opcao;
    std::vector<Passo> passos;
    int rotulos;             // labels of the data box filled
};

inline const std::vector<Caminho>& caminhos()
{
    static const std::vector<Caminho> c{
        {"hobbing, axial feed", 0, nullptr, 0,
         {{"frmZ", {"40"}}, {"frmmodnorm", {"3"}}, {"frmZ0", {"2"}}, {"frmDiamCab", {"80"}},
          {"frmLargCont", {"30"}}, {"frmAvancoD", {"3", "1"}}, {"frmAvancoD", {"70", "90"}},
          {"frmKdentes", {"2"}}, {"frmVida", {"2"}}},
         12},
        {"hobbing, tangential feed", 0, "optTipoAv", 2,
         {{"frmZ", {"40"}}, {"frmmodnorm", {"3"}}, {"frmZ0", {"1"}}, {"frmDiamCab", {"80"}},
          {"frmAvancoS", {"*"}}, {"frmAvancoS", {"80"}}, {"frmKdentes", {"2"}}, {"frmVida", {"2"}}},
         9},
        {"hobbing, radial feed", 0, "optTipoAv", 1,
         {{"frmZ", {"40"}}, {"frmmodnorm", {"3"}}, {"frmZ0", {"1"}}, {"frmDiamCab", {"80"}},
          {"frmAvancoS", {"*"}}, {"frmAvancoS", {"*"}}, {"frmVida", {"2"}}},
         8},
        {"shaving, transversal table", 2, "optDirecao", 2,
         {{"frmLargCont", {"20"}}, {"frmAngHelice", {"15"}}, {"frmAngHelice", {"25"}}, {"frmKdentes", {"2"}},
          {"frmAvancoS", {"*"}}, {"frmVida", {"2"}}},
         7},
        {"shaping", 1, nullptr, 0,
         {{"frmZ", {"40", "25"}}, {"frmmodnorm", {"3"}}, {"frmAngHelice", {"15"}}, {"frmLargCont", {"30"}},
          {"frmAvancoD", {"3"}}, {"frmErroCruz", {"200"}}, {"frmAvancoD", {"0.016", "0.01"}},
          {"frmAvancoD", {"*", "*"}}, {"frmAvancoD", {"*", "*"}}, {"frmKdentes", {"1"}}, {"frmVida", {"2"}}},
         17},
        {"shaving, diagonal table", 2, "optDirecao", 0,
         {{"frmZ", {"40", "61"}}, {"frmLargura", {"20", "25"}}, {"frmAngHelice", {"15"}},
          {"frmAngHelice", {"25"}}, {"frmDiamCab", {"130"}}, {"frmKdentes", {"4"}}, {"frmAngChanfro", {"10"}},
          {"frmAvancoS", {"*"}}, {"frmVida", {"2"}}},
         12},
    };
    return c;
}

// A step confirmed: its values typed (or the assistant taken), then OK; the
// dialog closes, but for the feed and helix dialogs that open again.
inline void confirma(const Passo& p)
{
    ativa(p.janela);
    if (QTest::currentTestFailed())
        return;
    InputDialog* d = dialogo(p.janela);
    for (int i = 0; i < static_cast<int>(p.valores.size()); ++i) {
        if (std::string(p.valores[static_cast<std::size_t>(i)]) == "*") {
            focaCampo(d->field(i), p.janela);
            clica(d->suggestionButton());
        } else {
            digita(d, i, p.valores[static_cast<std::size_t>(i)]);
        }
    }
    if (QTest::currentTestFailed())
        return;
    clica(d->okButton());
    esvazia();
    const bool reaberta = p.janela == std::string("frmAvancoD") || p.janela == std::string("frmAvancoS") ||
                          p.janela == std::string("frmAngHelice");
    if (janela(p.janela) && janela(p.janela)->isVisible() && !reaberta) {
        InputDialog* aberta = dialogo(p.janela);
        QFAIL((std::string(p.janela) + " stays open: " + aberta->limitText(0).toStdString() + ".." +
               aberta->limitText(1).toStdString())
                  .c_str());
    }
}

// The configuration of a walk chosen in frmTempoFuncao (the module's button
// already pressed), its OK clicked.
inline void configura(const Caminho& c)
{
    ativa("frmTempoFuncao");
    ui::Window* f = janela("frmTempoFuncao");
    QVERIFY(f);
    clica(f->option("optTFuncao", c.operacao));
    if (c.grupo)
        clica(f->option(c.grupo, c.opcao));
    clica(f->button("cmdTFuncao"));
    esvazia();
}

// From frmTempoFuncao to the results; `semMensagens` looks at the messages
// after each step, told which step.
inline void ateResultado(const Caminho& c, const std::function<void(const char*)>& semMensagens)
{
    configura(c);
    for (const Passo& p : c.passos) {
        if (QTest::currentTestFailed())
            return;
        confirma(p);
        semMensagens(p.janela);
    }
    if (!QTest::currentTestFailed())
        QVERIFY(janela("frmResultGeral"));
}

// Hobbing with radial feed: the configuration, or the whole walk.
inline void escolheFresaRadial() { configura(caminhos()[2]); }

inline void fresaRadialAteResultado(const std::function<void(const char*)>& semMensagens)
{
    ateResultado(caminhos()[2], semMensagens);
}

} // namespace zarv::test::tempo
