#pragma once

#include "gameload/ConfigGameSource.h"
#include "gameload/GameCheck.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class TEditor;
class TEditors;
class TXCConfig;

// XVM's own verdict on the loaded configuration in the window: fed by the documents' changes,
// it checks again a moment after typing pauses, marks what XVM refuses or passes over in each
// panel, and tells the counts and the verdict. Only files that changed are read again.
class TGameLiveCheck : public QObject
{
    Q_OBJECT

public:
    // How long after the last change the configuration is checked again.
    static constexpr int RecheckDelay = 150;

    TGameLiveCheck(const TXCConfig &config, TEditors *editors, const QString &defaultsFolder,
                   qint64 maxFileSize, QObject *parent = nullptr);

    // The folder of XVM's default configuration (empty: looked for beside the configuration).
    void setDefaultsFolder(const QString &folder);
    // Checks the changes that wait for the timer now.
    void flush();
    [[nodiscard]] const GameVerdict &verdict() const { return m_verdict; }

signals:
    void verdictChanged(int errors, int warnings, bool loads);

private:
    void documentChanged(int file);
    void recheck();
    void underline(int file);
    [[nodiscard]] QString defaultBoot();

    const TXCConfig &m_config;
    QPointer<TEditors> m_editors;
    ConfigGameSource m_source;
    GameChecker m_checker;
    QString m_defaultsFolder;
    GameVerdict m_verdict;
    // The findings of each document, as last marked in its panel.
    std::vector<std::vector<GameFinding>> m_findings;
    QTimer m_timer;
};
