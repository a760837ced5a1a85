#pragma once

#include "references/BackgroundReferenceCheck.h"
#include "references/ReferenceFindings.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class TEditor;
class TEditors;
class TXCConfig;

// The reference check of the loaded configuration in the window: fed by the documents' changes,
// it has the references checked in the background a moment after typing pauses, underlines the
// references that lead nowhere in each panel, and explains a reference under the mouse.
// Findings that arrive after a newer change are dropped: the newer change's own check follows.
class TReferenceLiveCheck : public QObject
{
    Q_OBJECT

public:
    // How long after the last change the references are checked again.
    static constexpr int RecheckDelay = 150;
    // Files longer than this (UTF-16 units) are not followed: their value trees would take
    // many times their text in memory. The largest file of a real configuration is about 80 K.
    static constexpr qsizetype TreeLimit = 4 * 1024 * 1024;

    TReferenceLiveCheck(const TXCConfig &config, TEditors *editors, QObject *parent = nullptr);

    // The files as the documents hold them now; references resolved against them agree with
    // the texts on screen. Each text is read into a tree when first needed.
    [[nodiscard]] TReferenceFiles &files();
    // The findings of the last check that saw the documents as they are (none before it ends).
    [[nodiscard]] const ReferenceFindings &references() const { return m_findings; }
    // Hands the changes that wait for the timer to the check now.
    void flush();

    // What the tooltip over a UTF-16 offset of a file says: the reference there explained, or
    // nothing.
    [[nodiscard]] QString hoverText(int file, qsizetype offset);

signals:
    // The numbers of broken references and of near misses among them changed.
    void countsChanged(int broken, int nearMisses);

private:
    void documentChanged(int file);
    void checked(quint64 revision, const ReferenceFindings &findings);
    void editMade(TEditor *editor);
    void underline(int file);
    void rebuild();

    const TXCConfig &m_config;
    QPointer<TEditors> m_editors;
    BackgroundReferenceCheck m_check;
    ReferenceFindings m_findings;
    // Counts the changes of the documents; a check is current when it saw the last one.
    quint64 m_revision = 0;
    // Files whose documents changed since they were last handed to the check; and since
    // `m_files` last took their text.
    std::vector<int> m_changed;
    std::vector<int> m_stale;
    TReferenceFiles m_files;
    QTimer m_timer;
};
