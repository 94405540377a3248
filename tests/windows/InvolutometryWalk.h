#pragma once
// The involutometry module ("Inv") as a user walks it: the twelve profile
// kinds of the hob (chamfering, protuberance, stock), the steps each kind
// asks with the values typed (or the assistant taken), the kind chosen in
// the profile-kind window and each step confirmed.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <string>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"
#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test::inv {

inline constexpr int kBotaoInv = 33;

struct Tipo {
    int tipo;
    bool chanfrar;
    int protuberancia;
    bool sobremetal;
};

inline const Tipo kTipos[] = {
    {1, true, 0, true},   {2, true, 0, false},   {3, true, 1, true},   {4, true, 1, false},
    {5, true, 2, false},  {6, true, 2, true},    {7, false, 0, true},  {8, false, 0, false},
    {9, false, 1, true},  {10, false, 1, false}, {11, false, 2, false}, {12, false, 2, true},
};

// The steps a kind asks, in order, with the value typed ("*": the assistant).
inline std::vector<std::pair<const char*, const char*>> passos(const Tipo& t, bool helicoidal)
{
    std::vector<std::pair<const char*, const char*>> p{
        {"frmZ", "23"},           {"frmmodnorm", "2"},        {"frmAngPressao", "20"},
        {"frmAngHelice", helicoidal ? "15" : "0"},               {"frmEspessura", "3.1"},
        {"frmEspDenteCar", "*"},  {"frmAltCabCar", "*"},      {"frmAltTotal", "4.6"},
        {"frmAngFlancoCar", helicoidal ? "22" : "*"},
    };
    if (t.chanfrar) {
        p.push_back({"frmAltChanfro", "*"});
        p.push_back({"frmAngChanfro", "*"});
    }
    if (t.protuberancia != 0) {
        p.push_back({"frmProtub", "*"});
        p.push_back({"frmAltProtub", "*"});
        p.push_back({"frmAngProtub", "*"});
    }
    p.push_back({"frmRCrista", "*"});
    if (t.sobremetal)
        p.push_back({"frmSobremetal", "*"});
    return p;
}

// With ZARV_SCREENSHOT_DIR set, the window is saved there as "<name>.png".
inline void foto(const char* nome, const char* sufixo = "")
{
    const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR");
    if (ui::Window* w = janela(nome); w && !pasta.isEmpty() && gLayoutJan.gLarguraJanelas == 7750)
        w->grab().save(pasta + "/" + nome + sufixo + ".png");
}

inline void confirma(const char* nome, const char* valor)
{
    ativa(nome);
    if (QTest::currentTestFailed())
        return;
    ui::InputDialog* d = dialogo(nome);
    QVERIFY2(d, nome);
    foto(nome);
    if (std::string(valor) == "*") {
        focaCampo(d->field(0), nome);
        clica(d->suggestionButton());
    } else {
        digita(d, 0, valor);
    }
    if (QTest::currentTestFailed())
        return;
    clica(d->okButton());
    esvazia();
    // The tip radius of a kind without stock shows the result and stays (the
    // result window comes in front of it).
    if (janela(nome) && janela(nome)->isVisible() && std::string(nome) != "frmRCrista")
        QFAIL((std::string(nome) + " stays open: " + d->limitText(0).toStdString() + ".." +
               d->limitText(1).toStdString() + " field " + d->fieldText(0).toStdString())
                  .c_str());
}

inline void escolhe(const Tipo& t)
{
    ui::Window* f = janela("frmProtubFuncao");
    if (f->check("chkPermuta", 0)->isChecked() != t.chanfrar)
        clica(f->check("chkPermuta", 0));
    if (f->check("chkPermuta", 1)->isChecked() != t.sobremetal)
        clica(f->check("chkPermuta", 1));
    clica(f->option("optProtub", t.protuberancia));
}

// The profile-kind window is shown (the module's button was pressed): the
// kind chosen and confirmed, then every step it asks up to the result window.
inline void ateResultado(const Tipo& t, bool helicoidal)
{
    ativa("frmProtubFuncao");
    if (QTest::currentTestFailed())
        return;
    escolhe(t);
    clica(janela("frmProtubFuncao")->button("cmdProtubFuncao"));
    esvazia();
    for (auto [nome, valor] : passos(t, helicoidal)) {
        confirma(nome, valor);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace zarv::test::inv
