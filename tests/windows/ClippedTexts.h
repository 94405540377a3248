#pragma once
// Looks at the texts of a window as the user sees them: the program's font
// in force, and the single-line labels and the buttons whose text is wider
// than the control.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::test {

// The single-line labels of a window whose text is wider than the label.
inline QStringList textosCortados(const char* nome)
{
    QStringList cortados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    for (QLabel* l : w ? w->findChildren<QLabel*>() : QList<QLabel*>{}) {
        if (!l->isVisibleTo(w) || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
            continue;
        if (l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() > l->width())
            cortados << QString("%1 %2").arg(l->objectName(), l->text());
    }
    return cortados;
}

// The buttons of a window whose caption is wider than the button.
inline QStringList botoesCortados(const char* nome)
{
    QStringList cortados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    for (QPushButton* b : w ? w->findChildren<QPushButton*>() : QList<QPushButton*>{})
        if (!b->text().isEmpty() && b->fontMetrics().horizontalAdvance(b->text()) + 4 > b->width())
            cortados << QString("%1 %2").arg(QString::fromUtf8(nome), b->text());
    return cortados;
}

// The program's font for a look at the texts (restored at the end).
struct FonteDoPrograma {
    QFont antiga = QApplication::font();
    FonteDoPrograma() { QApplication::setFont(ui::programFont()); }
    ~FonteDoPrograma() { QApplication::setFont(antiga); }
};

} // namespace zarv::test
