/*
 * An in-memory GameTextSource for tests. set stores each text under its case-folded name while
 * keeping the name as given. locate, revision and read look names up in the same folded form, so
 * any spelling in any case finds the file. reads counts every call to read, so a test can tell
 * whether a text was fetched again.
 */
#pragma once

#include "gameload/GameSource.h"

#include <QHash>
#include <QString>

// Files held in memory under full names, found without regard to case as on Windows; a text
// given again gets a new revision.
class MemorySource : public GameTextSource
{
public:
    void set(const QString &fileName, const QString &text)
    {
        // One counter serves all files, so each set, even of the same file with the same text,
        // gets a higher revision than any before it. The first set gets revision 1.
        m_texts.insert(fileName.toCaseFolded(), {fileName, text, ++m_revisions});
    }
    [[nodiscard]] int reads() const { return m_reads; }

    QString locate(const QString &fileName) override
    {
        const auto found = m_texts.constFind(fileName.toCaseFolded());
        // An unknown name is returned as given. A known one comes back in the spelling it was set
        // with.
        return found == m_texts.cend() ? fileName : found->name;
    }
    quint64 revision(const QString &fileName) override
    {
        // For an unknown name, value() returns a default Text, so the revision is 0, below any
        // revision that set gives.
        return m_texts.value(fileName.toCaseFolded()).revision;
    }
    Entry read(const QString &fileName) override
    {
        // The count grows on every call, including calls for missing files.
        ++m_reads;
        Entry entry;
        const auto found = m_texts.constFind(fileName.toCaseFolded());
        if (found == m_texts.cend())
            entry.missing = true;
        else
            entry.text.text = found->text;
        return entry;
    }

private:
    struct Text
    {
        QString name;
        QString text;
        quint64 revision = 0;
    };
    QHash<QString, Text> m_texts;
    quint64 m_revisions = 0;
    int m_reads = 0;
};
