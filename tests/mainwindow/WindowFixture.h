#pragma once

#include "TestDialogs.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "support/TestFolders.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

class FileDocument;
class TXCConfig;
class TEditor;

// Answers questions with a preset answer and remembers what was shown.
class TScriptedMessageBoxes final : public TMessageBoxes
{
public:
    TAnswer Ask(QWidget *, const QString &text, bool withCancel) override
    {
        questions << text;
        offeredCancel << withCancel;
        return answers.isEmpty() ? answer : answers.takeFirst();
    }
    void ShowError(QWidget *, const QString &text) override { errors << text; }
    void ShowInformation(QWidget *, const QString &text) override { information << text; }
    void ShowWarning(QWidget *, const QString &text) override { warnings << text; }
    TAnswer AskWarning(QWidget *, const QString &text) override
    {
        warningQuestions << text;
        return answer;
    }
    TAnswer AskAfterError(QWidget *, const QString &text) override
    {
        errors << text;
        return answer;
    }
    void ShowAbout(QWidget *, const QString &text, const QUrl &site) override
    {
        information << text;
        aboutSites << site;
    }

    TAnswer answer = mbNo;
    // Answers to the next questions in turn, before `answer` is given again.
    QList<TAnswer> answers;
    QStringList questions;
    QList<bool> offeredCancel; // whether each question had a Cancel button
    QStringList errors;
    QStringList information;
    QStringList warnings;
    QStringList warningQuestions;
    QList<QUrl> aboutSites;
};

// Returns a preset file name and remembers how the dialog was prepared.
class TScriptedFileDialogs final : public TFileDialogs
{
public:
    QString OpenFileName(QWidget *, const QString &filter) override
    {
        openFilter = filter;
        return chosen;
    }
    QString OpenFileNameIn(QWidget *parent, const QString &filter, const QString &folder) override
    {
        openFolder = folder;
        return OpenFileName(parent, filter);
    }
    QString SaveFileName(QWidget *, const QString &fileName, const QString &filter,
                         const RSaveFilterChoice &choice) override
    {
        proposedName = fileName;
        saveFilter = filter;
        lastChoice = choice;
        return chosen;
    }

    QString chosen;
    QString openFilter;
    QString openFolder;
    QString saveFilter;
    QString proposedName;
    RSaveFilterChoice lastChoice;
};

// A main window over a small configuration in a temporary folder: @xvm.xc refers to a.xc,
// sub/b.xc and missing.xc.
class WindowTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Starts the window and loads `boot` (the sample when empty).
    void start(const QString &boot = {});
    // Makes the window over `commandLineFile` with the test's dialogs, without showing it.
    void makeWindow(const QString &commandLineFile);
    [[nodiscard]] TXCConfig *config() const;
    // Forgets the questions every first start asks (registration, update check), which the
    // tests of those questions look at themselves.
    void dropStartupQuestions();
    [[nodiscard]] TEditor *editor(int index) const;
    [[nodiscard]] FileDocument *documentAt(int index) const;
    void activate(int index);
    void typeInto(int index, const QString &text = QStringLiteral("// typed\r\n"));
    // Runs every update handler and tells whether the command is enabled.
    [[nodiscard]] bool enabled(const char *id) const;
    bool trigger(const char *id);
    [[nodiscard]] QString path(const QString &relative) const;

    QTemporaryDir m_folder;
    std::unique_ptr<IsolatedHome> m_home;
    // XDG_DATA_HOME and XDG_CONFIG_HOME point here, so that no test registers the program with
    // the desktop of the user who runs it.
    QTemporaryDir m_desktop;
    QByteArray m_previousDataHome;
    QByteArray m_previousConfigHome;
    // start() forgets the first-start question about the desktop registration unless set.
    bool m_keepStartupQuestions = false;
    TScriptedMessageBoxes m_boxes;
    TScriptedFileDialogs m_dialogs;
    // Put in place of the desktop's by a test before the window is made.
    TSearchDialogs *m_useSearch = nullptr;
    TClientDialogs *m_useClients = nullptr;
    TPathQuestion *m_usePath = nullptr;
    TBrowser *m_useBrowser = nullptr;
    QString m_boot;
    std::unique_ptr<TMain> m_window;
};
