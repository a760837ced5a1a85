#pragma once

#include "base/Result.h"
#include "platform/RegularFile.h"

#include <QString>
#include <QStringList>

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
    // The folder that the archive's root stands for: the boot file's folder, or, when files
    // outside it are included, raised by as many levels as the entry that reaches highest up.
    QString Root;
    std::vector<RPackEntry> Entries; // in list order, entries missing at loading left out
    // The first file that is gone (psFilesMissing) or cannot be read (psFileUnreadable).
    QString MissingFile;
    Failure UnreadableReason; // why, for psFileUnreadable
    // Files left out, full names in list order: those outside the boot folder (unless they were
    // included), and those the walk could not read or that are over the size limit now.
    QStringList Outside;
    QStringList Unreadable;
};

// What the user agreed to.
struct RPackChoices
{
    bool IncludeOutside = false; // files outside the boot folder go in as well
    qint64 MaxFileSize = defaultMaxFileSize;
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
// at loading are left out without notice; one that has disappeared since, or that is no longer
// a regular file, stops the packing. Files outside the boot folder, unreadable ones and those
// over the size limit are left out and listed (outside ones go in when `choices` says so).
// `bootFolder` ends with "/".
[[nodiscard]] RPackPlan planPacking(const QString &bootFolder,
                                    const std::vector<RPackSource> &files,
                                    const RPackChoices &choices = {});
// The same for a walked list of files, and for a loaded configuration.
[[nodiscard]] RPackPlan planPacking(const TXCConfigInformation &information,
                                    const RPackChoices &choices = {});
[[nodiscard]] RPackPlan planPacking(const TXCConfig &config, const RPackChoices &choices = {});

// Whether archiveName names one of the files (the same name, or the same file through a link):
// such an archive would replace a file of the configuration.
[[nodiscard]] bool isPackedFile(const QString &archiveName, const std::vector<RPackSource> &files);
[[nodiscard]] std::vector<RPackSource> packSources(const TXCConfigInformation &information);
[[nodiscard]] std::vector<RPackSource> packSources(const TXCConfig &config);
