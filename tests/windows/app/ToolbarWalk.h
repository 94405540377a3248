#pragma once
// Leaving and opening work through the main window in the window tests: a
// toolbar button clicked as the user clicks it, and the files the project
// folder holds (to see what a question wrote or did not write).
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidget>
#include <QtTest/QtTest>

#include <filesystem>
#include <string>

#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/report/ReportPdf.h"

namespace zarv::test {

inline void clicaBarra(ui::MainWindow& mw, int posicao)
{
    QWidget* b = mw.toolbar()->widgetForAction(mw.toolbarAction(posicao));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(QString("toolbar button %1").arg(posicao)));
    clica(b);
    esvaziaEventos();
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
