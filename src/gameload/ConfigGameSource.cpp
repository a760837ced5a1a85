/*
 * Serves the texts of the configuration's documents by case-folded file name, and hands any other
 * name to the disk source. Each document carries a revision number drawn from one rising counter:
 * rebuild renumbers every document and touch bumps one, so a loader that compares revisions
 * rereads only what changed. read turns a document's state into an entry that is missing, failed,
 * or holds its current text.
 */
#include "gameload/ConfigGameSource.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"

ConfigGameSource::ConfigGameSource(const TXCConfig &config, qint64 maxFileSize)
    : m_config(config), m_disk(maxFileSize)
{
    rebuild();
}

void ConfigGameSource::rebuild()
{
    m_indexByName.clear();
    // Revisions keep rising across rebuilds, so a document that moved to another index or name
    // never shows a revision a loader already holds.
    m_revisions.assign(size_t(m_config.count()), 0);
    for (int i = 0; i < m_config.count(); ++i) {
        m_indexByName.insert(m_config.documentAt(i)->fileName().toCaseFolded(), i);
        m_revisions[size_t(i)] = m_nextRevision++;
    }
}

void ConfigGameSource::touch(int index)
{
    if (index >= 0 && index < int(m_revisions.size()))
        m_revisions[size_t(index)] = m_nextRevision++;
}

int ConfigGameSource::indexOf(const QString &fileName) const
{
    return m_indexByName.value(fileName.toCaseFolded(), -1);
}

QString ConfigGameSource::locate(const QString &fileName)
{
    const int index = indexOf(fileName);
    return index >= 0 ? m_config.documentAt(index)->fileName() : m_disk.locate(fileName);
}

quint64 ConfigGameSource::revision(const QString &fileName)
{
    const int index = indexOf(fileName);
    // Files that are not documents always report 0, so a loader that compares revisions keeps its
    // first reading of them.
    return index >= 0 ? m_revisions[size_t(index)] : 0;
}

GameTextSource::Entry ConfigGameSource::read(const QString &fileName)
{
    const int index = indexOf(fileName);
    if (index < 0)
        return m_disk.read(fileName);
    const FileDocument &document = *m_config.documentAt(index);
    Entry entry;
    switch (document.state()) {
    case FileDocument::State::Missing:
    case FileDocument::State::NotRead:
        // Until it is saved there is no file for XVM to read, typed into or not.
        entry.missing = true;
        break;
    case FileDocument::State::Unreadable:
        entry.failure = document.readFailure();
        break;
    case FileDocument::State::Read:
        entry.text = gameTextOfDocument(document.text(), document.encoding(),
                                        document.hasUndecodableBytes());
        break;
    }
    return entry;
}
