#pragma once

#include "base/Result.h"

#include <QString>

#include <optional>
#include <vector>

class TXCConfig;
class TXCConfigInformation;

// One file of the configuration and the path it gets inside the archive.
struct RPackEntry
{
    QString FileName;    // full name on disk
    QString ArchivePath; // relative to the archive's root, "/" between folders
};

// What packing a configuration would write, decided before anything is written.
struct RPackPlan
{
    enum TStatus
    {
        psReady,
        psFilesMissing,   // a file that was there at loading is gone: nothing may be written
        psFileUnreadable, // a file is there but cannot be read: nothing may be written
        psNothingToPack,  // every entry is missing
    };
    TStatus Status = psNothingToPack;
    // The folder that the archive's root stands for: the boot file's folder, raised by as many
    // levels as the entry that reaches highest up goes.
    QString Root;
    std::vector<RPackEntry> Entries; // in list order, entries missing at loading left out
    // The first file that is gone (psFilesMissing) or cannot be read (psFileUnreadable).
    QString MissingFile;
    Failure UnreadableReason; // why, for psFileUnreadable
};

// One file of the configuration as packing sees it.
struct RPackSource
{
    QString FileName;
    QString RelativeName; // relative to the boot folder
    bool Missing = false; // missing when the configuration was loaded (and not created since)
    std::optional<Failure> Unreadable; // there when loaded, but not read: why
};

// The files of a configuration with their paths inside the archive. Files that were missing
// at loading are left out without notice; one that has disappeared since, or that is there but
// cannot be read (a folder, a device, a link loop, a file too large), stops the packing.
// `bootFolder` ends with "/".
[[nodiscard]] RPackPlan planPacking(const QString &bootFolder,
                                    const std::vector<RPackSource> &files);
// The same for a walked list of files, and for a loaded configuration.
[[nodiscard]] RPackPlan planPacking(const TXCConfigInformation &information);
[[nodiscard]] RPackPlan planPacking(const TXCConfig &config);
