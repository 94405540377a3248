#pragma once
// The involutometry module ("Inv") as a user walks it: the twelve kinds of
// tool profile of its menu (chamfer, protuberance, stock), the menu set to a
// kind, and the steps a kind asks in order with the value typed ("*": the
// assistant).
#include <QCheckBox>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <utility>
#include <vector>

#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"

namespace zarv::test::inv {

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

// The menu frmProtubFuncao set to a kind (its OK not pressed).
inline void escolhe(const Tipo& t)
{
    ui::Window* f = janela("frmProtubFuncao");
    if (f->check("chkPermuta", 0)->isChecked() != t.chanfrar)
        QTest::mouseClick(f->check("chkPermuta", 0), Qt::LeftButton);
    if (f->check("chkPermuta", 1)->isChecked() != t.sobremetal)
        QTest::mouseClick(f->check("chkPermuta", 1), Qt::LeftButton);
    f->option("optProtub", t.protuberancia)->click();
}

} // namespace zarv::test::inv
