#pragma once
// Every text of a window as the user sees it, for tests that compare what a
// window shows before and after an action.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTableWidget>

#include "windows/WindowWalk.h"
#include "windows/framework/Window.h"

namespace zarv::test {

// Every text of a window the user sees ("" while the window is not shown):
// its title; each visible label with the Latin letters of a notation; the
// caption of each button, check box and option with its state; each text
// box, frame title and list choice; each grid's headings and cells.
inline QStringList textosVistos(const char* nome)
{
    QStringList l;
    ui::Window* w = janela(nome);
    if (!w || !w->isVisible())
        return l;
    l << w->windowTitle();
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w))
            continue;
        QString t = c->objectName() + "=";
        if (const auto* r = qobject_cast<const QLabel*>(c)) {
            t += r->text();
            // A notation in the Symbol font: the Latin letters it stands for.
            if (r->property("symbolFont").toBool())
                t += "|" + r->property("latinText").toString();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(c)) {
            t += b->text();
            if (b->isCheckable())
                t += b->isChecked() ? " [x]" : " [ ]";
            if (!b->isEnabled())
                t += " (off)";
        } else if (const auto* e = qobject_cast<const QLineEdit*>(c)) {
            t += e->text();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(c)) {
            t += g->title();
        } else if (const auto* lista = qobject_cast<const QListWidget*>(c)) {
            t += lista->currentItem() ? lista->currentItem()->text() : QString();
        } else if (const auto* grade = qobject_cast<const QTableWidget*>(c)) {
            // A grid: its headings and cells, row by row.
            QStringList linhas;
            for (int r = -1; r < grade->rowCount(); ++r) {
                QStringList celulas;
                for (int k = 0; k < grade->columnCount(); ++k) {
                    const QTableWidgetItem* i = r < 0 ? grade->horizontalHeaderItem(k) : grade->item(r, k);
                    celulas << (i ? i->text() : QString());
                }
                linhas << celulas.join('|');
            }
            t += linhas.join(" / ");
        } else {
            continue;
        }
        l << t;
    }
    return l;
}

} // namespace zarv::test
