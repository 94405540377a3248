#pragma once
// The texts of the common result window frmResultGeral as the user reads
// them: its caption, the main title and every row (name, notation with its
// Latin letters, value, unit) and the two text lines.
#include <QLabel>
#include <QStringList>

#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::test {

inline QStringList textosResultado()
{
    QStringList l;
    ui::Window* w = ui::WindowRegistry::instance().find("frmResultGeral");
    if (!w)
        return l;
    l << w->windowTitle() << w->label("lblTituloPrinc")->text();
    for (int i = 0; i < 12; ++i) {
        l << w->label("lblResultPrinc", i)->text();
        if (i < 10)
            l << w->label("lblResultNot", i)->property("latinText").toString() + "|" +
                     w->label("lblResultNot", i)->text()
              << w->label("lblResultValor", i)->text() << w->label("lblResultUnidade", i)->text();
    }
    return l;
}

} // namespace zarv::test
