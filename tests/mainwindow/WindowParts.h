/*
 * Finds parts of a main window for the tests by type, or by object name where a type alone could
 * match other widgets. Each lookup gives the first match from findChild, or null when the window
 * has no such child.
 */
#pragma once

#include "mainwindow/ClientCommands.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OpenFilesTree.h"

#include <QLabel>
#include <QTreeView>

// The parts of a main window that tests look at, found as the window lays them out.
inline TMainStatusBar *statusPanels(const TMain &window)
{
    return window.findChild<TMainStatusBar *>();
}

inline TOpenFilesTree *openFilesOf(const TMain &window)
{
    return window.findChild<TOpenFilesTree *>();
}

inline QTreeView *filesTreeOf(const TMain &window)
{
    // The name picks the open-files tree among any other tree views in the window.
    return window.findChild<QTreeView *>(QStringLiteral("tvOpenFiles"));
}

inline QWidget *editorAreaOf(const TMain &window)
{
    return window.findChild<QWidget *>(QStringLiteral("pMain"));
}

inline QLabel *helpLabelOf(const TMain &window)
{
    return window.findChild<QLabel *>(QStringLiteral("lMainHelp"));
}

inline TClientCommands *clientCommandsOf(const TMain &window)
{
    return window.findChild<TClientCommands *>();
}
