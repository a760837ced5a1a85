#pragma once

#include "base/Result.h"
#include "gameload/GameText.h"
#include "platform/PathCaseResolver.h"

#include <QString>

#include <optional>

// Where the loader takes the texts of files from: the disk for the command line, the open
// documents in the window. Names are full, clean paths.
class GameTextSource
{
public:
    struct Entry
    {
        bool missing = false;
        std::optional<Failure> failure; // there, but could not be read
        GameText text;
    };

    virtual ~GameTextSource() = default;
    // The file `fileName` stands for, matched without regard to case as on Windows; the name
    // as given when nothing matches.
    [[nodiscard]] virtual QString locate(const QString &fileName) = 0;
    // A number that changes whenever the file's text does, so that a text already read under
    // the same number is not read again.
    [[nodiscard]] virtual quint64 revision(const QString &fileName) = 0;
    [[nodiscard]] virtual Entry read(const QString &fileName) = 0;
};

// Files on disk, read as regular files under a size limit. A file is read once: its revision
// never changes.
class DiskGameSource : public GameTextSource
{
public:
    explicit DiskGameSource(qint64 maxFileSize) : m_maxFileSize(maxFileSize) {}

    [[nodiscard]] QString locate(const QString &fileName) override;
    [[nodiscard]] quint64 revision(const QString &) override { return 0; }
    [[nodiscard]] Entry read(const QString &fileName) override;

private:
    qint64 m_maxFileSize;
    PathCaseResolver m_resolver;
};
