#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The filters of the open and save dialogs, written as the user sees them: pairs of a
// description and its patterns separated by "|", the patterns joined by ";".
extern const QString OpenDialogFilter;
extern const QString SaveDialogFilter;

// The filter entries in Qt's form: the description with its patterns in parentheses, separated
// by spaces. "*.*" matches every file, with or without an extension.
[[nodiscard]] QStringList qtNameFilters(const QString &filter);

// How the save dialog is prepared for a file: the 1-based filter entry to select and the
// default extension (without dot). An empty extension selects nothing (index 0).
struct RSaveFilterChoice
{
    int index = 0;
    QString defaultSuffix;
};
[[nodiscard]] RSaveFilterChoice saveFilterChoice(const QString &filter, const QString &extension);

// Every file dialog of the main window goes through this, so that widget tests can answer.
class TFileDialogs
{
public:
    virtual ~TFileDialogs() = default;
    // The chosen file, or empty when cancelled.
    virtual QString OpenFileName(QWidget *parent, const QString &filter) = 0;
    // The same, starting in `folder`; tests that do not care where it starts answer through
    // OpenFileName.
    virtual QString OpenFileNameIn(QWidget *parent, const QString &filter, const QString &folder)
    {
        Q_UNUSED(folder);
        return OpenFileName(parent, filter);
    }
    virtual QString SaveFileName(QWidget *parent, const QString &fileName, const QString &filter,
                                 const RSaveFilterChoice &choice) = 0;
};

// The desktop's file dialogs.
[[nodiscard]] TFileDialogs &desktopFileDialogs();
