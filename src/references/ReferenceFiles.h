#pragma once

#include "base/Result.h"
#include "json/JsonReader.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class FileDocument;
class TXCConfig;

// The files of a configuration as references see them: full names, texts, and each text's
// value tree, read once, on first use, and kept for the whole check.
class TReferenceFiles
{
public:
    // One file. `parsed` is filled by parsed(); `lineStarts` by position().
    struct File
    {
        QString fileName;
        QString shortName;
        bool missing = false; // no text to refer to
        // Why a file that exists has no text: it could not be read.
        std::optional<Failure> unreadable;
        QString text;
        bool parseTried = false;
        RSOResult parsed;
        std::vector<qsizetype> lineStarts;
    };

    // `bootFolder` ends with "/": the base of references written with a leading "./".
    explicit TReferenceFiles(const QString &bootFolder);

    // The files of a loaded configuration with the texts its documents hold now; `treeLimit`
    // as in setTreeLimit().
    [[nodiscard]] static TReferenceFiles fromConfig(const TXCConfig &config,
                                                    qsizetype treeLimit = -1);
    // Whether a document of a loaded configuration has no text to refer to: it found no file
    // (typed into or not: until it is saved there is no file to refer to), or could not read
    // it.
    [[nodiscard]] static bool missingIn(const FileDocument &document);
    // Why a document that has a file could not read it; none for one that read it or has no
    // file.
    [[nodiscard]] static std::optional<Failure> unreadableIn(const FileDocument &document);

    // Returns the index of the new file.
    int addFile(const QString &fileName, const QString &text);
    // A file without text: not there, or there but unreadable for the reason given.
    int addMissingFile(const QString &fileName, std::optional<Failure> unreadable = std::nullopt);
    // Gives a file a new text (or none, for a file that is missing or unreadable now) and
    // forgets what was read from the old one: its value tree and its line starts.
    void setText(int index, const QString &text, bool missing = false,
                 std::optional<Failure> unreadable = std::nullopt);

    [[nodiscard]] int count() const { return int(m_files.size()); }
    [[nodiscard]] const File &file(int index) const { return *m_files[size_t(index)]; }
    [[nodiscard]] const QString &bootFolder() const { return m_bootFolder; }

    // The file of that full name, without regard to case; -1 when the set has none.
    [[nodiscard]] int indexOf(const QString &fileName) const;
    // The file that a reference written in file `from` names: relative to that file's folder,
    // or to the boot folder after "./". -1 when the set has none.
    [[nodiscard]] int resolveFile(int from, const QString &written) const;

    // Files longer than `units` UTF-16 units get no value tree: a tree takes many times the
    // memory of its text, too much to keep for a hostile file. -1: no limit.
    void setTreeLimit(qsizetype units) { m_treeLimit = units; }
    [[nodiscard]] bool overTreeLimit(int index) const
    {
        return m_treeLimit >= 0 && file(index).text.size() > m_treeLimit;
    }

    // The value tree of a file that exists, parses and is within the tree limit, else nullptr.
    [[nodiscard]] const TSuperObject *parsed(int index);
    // The parse result (for its error) of a file that exists.
    [[nodiscard]] const RSOResult &parseResult(int index);

    // 1-based line and column (UTF-16 units) of an offset in a file.
    struct Position
    {
        int line = 0;
        int column = 0;
    };
    [[nodiscard]] Position position(int index, qsizetype offset);

private:
    QString m_bootFolder;
    qsizetype m_treeLimit = -1;
    // Pointers keep a file where it is while others are added.
    std::vector<std::unique_ptr<File>> m_files;
    QHash<QString, int> m_indexByName; // case-folded clean name -> index
};
