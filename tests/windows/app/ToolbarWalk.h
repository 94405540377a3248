#pragma once
// Leaving, opening and printing work through the main window in the window
// tests: a toolbar button clicked as the user clicks it, what the main window
// shows, the report printed by the toolbar's Print to a PDF, and the files the
// project folder holds (to see what a question wrote or did not write).
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidget>
#include <QtTest/QtTest>

#include <filesystem>
#include <string>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/workflow/MainFrame.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/framework/Window.h"
#include "windows/report/FrmSelecPrintCCC.h"
#include "windows/report/ReportPdf.h"

namespace zarv::test {

inline void clicaBarra(ui::MainWindow& mw, int posicao)
{
    QWidget* b = mw.toolbar()->widgetForAction(mw.toolbarAction(posicao));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(QString("toolbar button %1").arg(posicao)));
    clica(b);
    esvazia();
}

// What the main window shows: its title, each toolbar button and each menu
// entry enabled or not (and pressed or not), each status panel's text.
inline QStringList barraVista(const ui::MainWindow& mw)
{
    QStringList l{mw.windowTitle()};
    const auto estado = [](const QAction* a) {
        return a->objectName() + (a->isEnabled() ? "" : " (off)") + (a->isChecked() ? " [x]" : "");
    };
    for (const QAction* a : mw.toolbar()->actions())
        if (!a->isSeparator())
            l << estado(a);
    for (const QMenu* m : mw.menuBar()->findChildren<QMenu*>())
        for (const QAction* a : m->actions())
            if (!a->isSeparator())
                l << m->objectName() + "/" + estado(a);
    for (int i = 1; i <= workflow::kPaineis; ++i)
        if (const QLabel* p = mw.statusPanel(i))
            l << p->objectName() + "=" + (p->isVisibleTo(&mw) ? p->text() : QString("(hidden)"));
    return l;
}

// The status panels of the main window as the user sees them, by number.
inline QStringList paineisVistos(const ui::MainWindow& mw)
{
    QStringList l;
    for (int i = 1; i <= workflow::kPaineis; ++i) {
        const QLabel* p = mw.statusPanel(i);
        l << QString::number(i) + (p && p->isVisibleTo(&mw) ? "=" + p->text() : QString(" (hidden)"));
    }
    return l;
}

// The module's whole report as the toolbar's Print prints it: its button (on
// the main window where one is given, else the command it runs), then
// "&Imprimir" in the report window with every sheet it offers, to a PDF read
// back as text.
inline void imprimePelaBarra(QString& texto, ui::MainWindow* mw = nullptr)
{
    texto.clear();
    ImpressoraPdf pdf;
    if (mw)
        clicaBarra(*mw, app::kBotaoPrint);
    else
        app::tbrToolbarButtonClick(app::kBotaoPrint);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(esperaPor([] { return janela(report::kFrmSelecPrintCCC) && janela(report::kFrmSelecPrintCCC)->isVisible(); },
                      QString::fromUtf8(report::kFrmSelecPrintCCC), "the report window shown"));
    test::clica(janela(report::kFrmSelecPrintCCC)->button("cmdPrintOk"));
    QVERIFY2(pdf.impresso(), "not printed");
    texto = pdf.texto();
    QVERIFY2(!texto.trimmed().isEmpty(), "an empty PDF");
}

// The names of the files in the folder, sorted.
inline QStringList arquivosDoProjeto(const std::string& pasta)
{
    QStringList l;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        if (e.is_regular_file())
            l << QString::fromStdString(e.path().filename().string());
    l.sort();
    return l;
}

} // namespace zarv::test
