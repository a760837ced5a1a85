#pragma once

#include "base/FileKind.h"
#include "document/TextCodec.h"
#include "platform/SameFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class PathCaseResolver;

// One file of a configuration.
struct TXCFileInformation
{
    QString FileName;        // full name, native separators "/"
    QString RelativeName;    // relative to the boot file's folder; the boot file's short name
    QString ShortName;       // name without folder
    bool Missing = false;    // the file did not exist when the entry was made
    bool Unreadable = false; // it exists but could not be read; its text counted as empty
    Failure ReadError;       // why, when Unreadable
    TXCFileKind Kind = fkEmpty;
    QStringList References; // full names of the distinct files it refers to, first reference first
};

// The ordered set of files of a configuration: the boot file first, then every file reached
// from it through references, breadth first, each once. Full names are unique without regard
// to case.
class TXCConfigInformation
{
public:
    TXCConfigInformation(const QString &bootFileName, bool followReferences);

    // Appends an entry for the file and returns its position.
    int AddFile(const QString &FileName);
    // Walks the references from the boot file and sorts the result (0, 1 or 2).
    void BuildFileList(int SortType);
    // How the walk decodes the files it reads.
    void setReadOptions(const TextReadOptions &options) { m_readOptions = options; }
    // Called by the walk with each text it reads, so that the documents of the configuration
    // take the texts as they are and no file is read and decoded a second time.
    using TextVisitor =
        std::function<void(const TXCFileInformation &entry, const DecodedText &decoded)>;
    void setTextVisitor(TextVisitor visitor) { m_textVisitor = std::move(visitor); }
    void SortFiles(int SortType);

    [[nodiscard]] int Count() const { return int(Items.size()); }
    [[nodiscard]] int ExistingCount() const;
    [[nodiscard]] bool HasFile(const QString &FileName) const;
    // The entry whose full name is FileName without regard to case; -1 when none.
    [[nodiscard]] int indexOf(const QString &FileName) const;
    // The first entry whose full name contains `Part`, without regard to case; -1 when none.
    [[nodiscard]] int FindFile(const QString &Part) const;

    // The folder of the boot file the list was built from, with its trailing "/".
    [[nodiscard]] QString bootFolder() const;

    QString BootFileName;
    bool FollowReferences;
    std::vector<TXCFileInformation> Items;
    // Set when reading the boot file failed and the walk therefore ended at once.
    bool BootFileUnreadable = false;

private:
    void addReferencesOf(int index, const DecodedText &text, const QString &referringFolder,
                         PathCaseResolver &resolver);
    void rebuildIndex();
    // Appends an entry whose case-folded name and existence are known.
    int addEntry(const QString &FileName, const QString &foldedName, bool missing);

    // A resolver is given for referenced files, whose names may be written in another case
    // than on disk.
    [[nodiscard]] bool readEntry(int index, DecodedText &text, PathCaseResolver *resolver);

    QString m_bootFolder;
    QHash<QString, int> m_indexByName; // case-folded full name -> position
    // The files found so far by what they are, so that a file reached under a second name (a
    // symbolic or a hard link) is one entry; used while walking.
    QHash<FileIdentity, int> m_indexByIdentity;
    TextReadOptions m_readOptions;
    TextVisitor m_textVisitor;
    // During a walk: names as written that were found on disk only in another case, and the
    // names found.
    QHash<QString, QString> m_respelled;
};

// Name relative to the boot folder (which ends with "/"), with "../" steps where needed.
[[nodiscard]] QString GetRelativeName(const QString &BootFolder, const QString &FileName);

// Shortens a long relative path by eliding the middle of its folder part.
[[nodiscard]] QString ShortenPath(const QString &Path, int MaxLength, int KeepLength,
                                  const QString &Ellipsis);

// The sort types of a configuration set; any other value means discovery order.
[[nodiscard]] int normalizedSortType(int sortType);
