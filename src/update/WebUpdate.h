#pragma once

#include "update/TextRequest.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

struct RUpdateMessage;

// What a check shows and does in the window; the window gives the real boxes, the browser and
// its own close, tests give their own.
class TUpdateUi
{
public:
    virtual ~TUpdateUi() = default;
    virtual void showUpdateInformation(const QString &caption, const QString &text) = 0;
    // The download question; true for Yes.
    virtual bool askUpdateDownload(const QString &caption, const QString &text) = 0;
    // Opens the download page in the browser. Nothing is downloaded or run by the program.
    virtual void openUpdateDownload(const QUrl &url) = 0;
    // The main window's normal close, with its questions about unsaved files.
    virtual void closeMainWindow() = 0;
};

// The times of a check: the requests' timeout and attempts, and the starter's delay.
struct RUpdateTimings
{
    int connectTimeout = 5000;
    int attempts = 2;
    int attemptPause = 500;
    int startDelay = 250;
    int closeDelay = 100;
};

// One update check. Creating it starts it: after a short delay it asks the server for the
// version file and, when a newer build is there, for the change list in its language, then tells
// the user. The requests run asynchronously; nothing blocks the window, and destroying the check
// cancels whatever is still running.
class TWebUpdate : public QObject
{
    Q_OBJECT

public:
    TWebUpdate(const QString &Build, bool Interactive, const QString &Caption, int Language,
               const QString &InfoFileEn, const QString &InfoFileRu, const QString &VersionFile,
               const QString &BaseURL, TUpdateUi &ui, const RUpdateTimings &timings = {},
               QObject *parent = nullptr);
    ~TWebUpdate() override;

signals:
    // The check has told the user what it found (or found nothing to tell). A check whose user
    // chose to download closes the window instead.
    void finished();

private:
    void onTimer();
    void request(const QString &url, void (TWebUpdate::*done)(const RIStringResult &));
    void versionFileArrived(const RIStringResult &result);
    void changeListArrived(const RIStringResult &result);
    void tellNewVersion();
    void show(const RUpdateMessage &message);

    QString m_build;
    bool m_interactive;
    QString m_caption;
    int m_language;
    QString m_infoFileEn;
    QString m_infoFileRu;
    QString m_versionFile;
    QString m_baseUrl;
    TUpdateUi &m_ui;
    RUpdateTimings m_timings;
    QTimer m_timer;
    bool m_closing = false;
    QNetworkAccessManager m_network;
    std::unique_ptr<TTextRequest> m_request;
    QString m_newName;
    QString m_changeList;
    QString m_downloadUrl;
    bool m_hasDownload = false;
};
