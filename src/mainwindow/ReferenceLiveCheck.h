#pragma once

#include "references/LiveReferences.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class TEditor;
class TEditors;
class TXCConfig;

// The reference check of the loaded configuration in the window: fed by the documents' changes,
// it re-checks a moment after typing pauses, underlines the references that lead nowhere in
// each panel, and explains a reference under the mouse.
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

    // The files as the documents hold them now, with changes not yet checked taken in first;
    // references resolved against them agree with the texts on screen.
    [[nodiscard]] TReferenceFiles &files();
    // The check itself, current as of its last re-check.
    [[nodiscard]] const TLiveReferences &references() const { return m_live; }
    // Re-checks the changes that wait for the timer now.
    void flush();

    // What the tooltip over a UTF-16 offset of a file says: the reference there explained, or
    // nothing.
    [[nodiscard]] QString hoverText(int file, qsizetype offset);

signals:
    // The numbers of broken references and near misses of the configuration changed.
    void countsChanged(int broken, int nearMisses);

private:
    void documentChanged(int file);
    void findingsChanged(const QList<int> &files);
    void editMade(TEditor *editor);
    void underline(int file);
    void rebuild();

    const TXCConfig &m_config;
    QPointer<TEditors> m_editors;
    TLiveReferences m_live;
    // Files whose documents changed since the last re-check.
    std::vector<int> m_changed;
    QTimer m_timer;
};
