#pragma once
// The tooth-thickness ("Espes"), span ("DimW") and over-ball ("DimM")
// modules as a user walks them: each module's toolbar button, menu, data box
// and file type; the menu's option (and toothing) chosen and confirmed; the
// steps with the values a user types.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"

namespace zarv::test::medidas {

struct Modulo {
    int botao;
    const char* menu;
    const char* opcoes;
    const char* ok;
    const char* caixa;
    int rotulos;
    const char* ext;
};
inline const Modulo kEspes{21, "frmEspFuncao", "optEspesOpcoes", "cmdEspesFuncao", "frmEspes", 8, "esp"};
inline const Modulo kW{22, "frmWFuncao", "optWOpcoes", "cmdWFuncao", "frmW", 10, "diw"};
inline const Modulo kM{23, "frmMFuncao", "optMOpcoes", "cmdMFuncao", "frmM", 10, "dim"};

inline const Passo kZ{"frmZ", "25"}, kZInterno{"frmZ", "-61"}, kMn{"frmmodnorm", "2"}, kAlfa{"frmAngPressao", "20"},
    kBeta0{"frmAngHelice", "0"}, kBeta15{"frmAngHelice", "15"}, kX{"frmX", "0.2"},
    kAfast{"frmAfastamento", "0.05"}, kTol{"frmTolerEsps", "="}, kEsferas{"frmEsferas", "="},
    kMd{"frmMd", "="}, kEspessura{"frmEspessura", "="}, kMaxMin{"frmEspesMaxMin", "=", "="},
    kMMaxMin{"frmMMaxMin", "=", "="}, kBola{"frmEsferas", "3.5"}, kBola2{"frmEsferas", "4"},
    kK{"frmKdentes", "4"}, kQ{"frmKdentes", "3"}, kWMaxMin{"frmWMaxMin", "=", "="};

// The module's menu is shown (its button was pressed): the option (and the
// internal toothing) chosen and confirmed; the menu closes.
inline void escolheNoMenu(const Modulo& m, int opcao, bool interno = false)
{
    ativa(m.menu);
    ui::Window* w = janela(m.menu);
    QVERIFY2(w, m.menu);
    clica(w->option(m.opcoes, opcao));
    if (interno)
        clica(w->option("optMTipo", 1));
    clica(w->button(m.ok));
    QVERIFY(!janela(m.menu));
}

} // namespace zarv::test::medidas
