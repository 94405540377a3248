#pragma once
// Looks at the texts of a window as the user sees them: the program's font
// in force, and the single-line labels and the buttons whose text is wider
// than the control.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <algorithm>
#include <QGroupBox>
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

// The word-wrapped labels of a window whose lines need more height than the
// label has (the last lines cut off).
inline QStringList textosQuebradosCortados(const char* nome)
{
    QStringList cortados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    for (QLabel* l : w ? w->findChildren<QLabel*>() : QList<QLabel*>{}) {
        if (!l->isVisibleTo(w) || l->text().isEmpty() || !l->wordWrap())
            continue;
        if (l->heightForWidth(l->width()) > l->height())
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

// Controls of a window that overlap a sibling: labels with text, buttons,
// options, check boxes, text boxes, lists, frames and rules, visible, side
// by side in the same parent. A label's extent is its text's, not its box's
// (a wide label box over a neighbour is no fault while its text stays clear).
inline QStringList controlesSobrepostos(const char* nome)
{
    QStringList achados;
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    if (!w)
        return achados;
    auto extensao = [](QWidget* c) -> QRect {
        if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!l->pixmap().isNull())
                return l->geometry();
            if (l->text().isEmpty() && l->frameShape() == QFrame::NoFrame)
                return {};
            if (l->wordWrap() || l->frameShape() != QFrame::NoFrame)
                return l->geometry();
            const int larg = l->fontMetrics().horizontalAdvance(l->text()) + 2;
            QRect r = l->geometry();
            if (l->alignment() & Qt::AlignRight)
                r.setLeft(r.right() - larg);
            else if (l->alignment() & Qt::AlignHCenter)
                r = QRect(r.center().x() - larg / 2, r.top(), larg, r.height());
            else
                r.setWidth(larg);
            const int alt = l->fontMetrics().height();
            if (alt < r.height()) {
                const int topo = (l->alignment() & Qt::AlignTop) ? r.top()
                                 : (l->alignment() & Qt::AlignBottom) ? r.bottom() - alt
                                                                       : r.center().y() - alt / 2;
                r = QRect(r.left(), topo, r.width(), alt);
            }
            return r;
        }
        if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
            QRect r = c->geometry();  // the indicator and the caption
            r.setWidth(std::min(r.width(), c->sizeHint().width()));
            return r;
        }
        return c->geometry();
    };
    QList<QWidget*> pais = w->findChildren<QWidget*>();
    pais << w;
    for (QWidget* pai : pais) {
        if (!pai->isVisibleTo(w) && pai != w)
            continue;
        QList<QWidget*> filhos;
        for (QObject* o : pai->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || !c->isVisibleTo(w) || c->objectName().isEmpty())
                continue;
            filhos << c;
        }
        // Inside a frame, a control keeps clear of the frame's line.
        if (qobject_cast<QGroupBox*>(pai))
            for (QWidget* c : filhos) {
                const QRect e = extensao(c);
                if (!e.isEmpty() && !pai->rect().adjusted(3, 3, -3, -3).contains(e))
                    achados << QString("%1 touches its frame %2").arg(c->objectName(), pai->objectName());
            }
        for (int i = 0; i < filhos.size(); ++i)
            for (int j = i + 1; j < filhos.size(); ++j) {
                const QRect a = extensao(filhos[i]), b = extensao(filhos[j]);
                if (a.isEmpty() || b.isEmpty())
                    continue;
                // A frame around a control is its container only when it is its parent.
                // A rule (one pixel wide or high) counts as soon as a text touches it.
                // A leader line (a drawn diagonal) is a rule too, whatever its box.
                const bool reguaA = a.width() <= 1 || a.height() <= 1 || filhos[i]->property("leaderLine").toBool();
                const bool reguaB = b.width() <= 1 || b.height() <= 1 || filhos[j]->property("leaderLine").toBool();
                if (reguaA && reguaB)
                    continue;  // the lines of a table cross each other
                const bool regua = reguaA || reguaB;
                const QRect x = a.intersected(b);
                if (regua ? !x.isEmpty() : (x.width() > 1 && x.height() > 1))
                    achados << QString("%1 / %2").arg(filhos[i]->objectName(), filhos[j]->objectName());
            }
    }
    return achados;
}

// The program's font for a look at the texts (restored at the end).
struct FonteDoPrograma {
    QFont antiga = QApplication::font();
    FonteDoPrograma() { QApplication::setFont(ui::programFont()); }
    ~FonteDoPrograma() { QApplication::setFont(antiga); }
};

} // namespace zarv::test
