#pragma once

#include "gameload/GameSource.h"

#include <QHash>

#include <vector>

class FileDocument;
class TXCConfig;

// The texts of a loaded configuration as its documents hold them now, saved or not; files it
// has no document for are read from disk, once. The owner tells it which document changed.
class ConfigGameSource : public GameTextSource
{
public:
    ConfigGameSource(const TXCConfig &config, qint64 maxFileSize);

    // The documents came or went, or took other names.
    void rebuild();
    // The text or state of the document at `index` changed.
    void touch(int index);

    [[nodiscard]] QString locate(const QString &fileName) override;
    [[nodiscard]] quint64 revision(const QString &fileName) override;
    [[nodiscard]] Entry read(const QString &fileName) override;

private:
    [[nodiscard]] int indexOf(const QString &fileName) const;

    const TXCConfig &m_config;
    DiskGameSource m_disk;
    QHash<QString, int> m_indexByName; // case folded
    std::vector<quint64> m_revisions;
    quint64 m_nextRevision = 1;
};
