/*
 * Holds the texts of a configuration's files and derives two things from each on first request: a
 * parse result and a table of line starts. setText clears both caches. Files are looked up by a
 * cleaned, case-folded name, so differently written paths to one file reach the same index.
 * resolveFile turns a reference written in one file into a full name with ResolveReference, then
 * looks that name up. fromConfig builds the set from a TXCConfig's documents, adding missing and
 * unreadable ones as files without text.
 */
#include "references/ReferenceFiles.h"

#include "config/ConfigReferences.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString nameKey(const QString &fileName)
{
    // cleanPath drops "." and ".." parts and doubled slashes, and case folding makes "A/B.xc" and
    // "a/b.xc" one key.
    return QDir::cleanPath(fileName).toCaseFolded();
}

QString folderOf(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    // Keeps the trailing slash: "sub/b.xc" gives "sub/", and a name without a slash gives an empty
    // folder.
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

} // namespace

TReferenceFiles::TReferenceFiles(const QString &bootFolder) : m_bootFolder(bootFolder) {}

TReferenceFiles TReferenceFiles::fromConfig(const TXCConfig &config, qsizetype treeLimit)
{
    TReferenceFiles files(config.bootFolder());
    files.setTreeLimit(treeLimit);
    for (const FileDocument *document : config.documents()) {
        if (missingIn(*document))
            files.addMissingFile(document->fileName(), unreadableIn(*document));
        else
            files.addFile(document->fileName(), document->text());
    }
    return files;
}

bool TReferenceFiles::missingIn(const FileDocument &document)
{
    return document.state() == FileDocument::State::Missing ||
           document.state() == FileDocument::State::Unreadable;
}

std::optional<Failure> TReferenceFiles::unreadableIn(const FileDocument &document)
{
    if (document.state() != FileDocument::State::Unreadable)
        return std::nullopt;
    return document.readFailure();
}

int TReferenceFiles::addFile(const QString &fileName, const QString &text)
{
    auto file = std::make_unique<File>();
    file->fileName = fileName;
    file->shortName = QFileInfo(fileName).fileName();
    file->text = text;
    m_files.push_back(std::move(file));
    const int index = count() - 1;
    // QHash::insert replaces an existing key, so a second file under the same key takes over
    // lookups while both stay in the list.
    m_indexByName.insert(nameKey(fileName), index);
    return index;
}

int TReferenceFiles::addMissingFile(const QString &fileName, std::optional<Failure> unreadable)
{
    // Added with an empty text, so position sees a single line and the tree limit never applies to
    // it.
    const int index = addFile(fileName, QString());
    m_files.back()->missing = true;
    m_files.back()->unreadable = std::move(unreadable);
    return index;
}

void TReferenceFiles::setText(int index, const QString &text, bool missing,
                              std::optional<Failure> unreadable)
{
    File &f = *m_files[size_t(index)];
    f.text = missing ? QString() : text;
    f.missing = missing;
    // A failure reason is kept only for a missing file; a file with text never carries one.
    f.unreadable = missing ? std::move(unreadable) : std::nullopt;
    // Resetting these makes parseResult and position rebuild from the new text on their next call.
    f.parseTried = false;
    f.parsed = RSOResult();
    f.lineStarts.clear();
}

int TReferenceFiles::indexOf(const QString &fileName) const
{
    return m_indexByName.value(nameKey(fileName), -1);
}

int TReferenceFiles::resolveFile(int from, const QString &written) const
{
    QString reference = written;
    // Backslashes become slashes first, so "sub\b.xc" and "sub/b.xc" name one file.
    reference.replace(u'\\', u'/');
    const QString full = ResolveReference(m_bootFolder, folderOf(file(from).fileName), reference);
    return full.isEmpty() ? -1 : indexOf(full);
}

const RSOResult &TReferenceFiles::parseResult(int index)
{
    File &f = *m_files[size_t(index)];
    // The flag, not the result, marks the parse as done, so a text that fails to parse is not
    // parsed again.
    if (!f.parseTried) {
        f.parseTried = true;
        f.parsed = ParseJSON(f.text);
    }
    return f.parsed;
}

const TSuperObject *TReferenceFiles::parsed(int index)
{
    // Both checks come before parseResult, so neither a missing file nor one over the limit is
    // parsed on this path.
    if (file(index).missing || overTreeLimit(index))
        return nullptr;
    const RSOResult &result = parseResult(index);
    return result.Value ? &*result.Value : nullptr;
}

TReferenceFiles::Position TReferenceFiles::position(int index, qsizetype offset)
{
    File &f = *m_files[size_t(index)];
    // Built once: 0, then the offset after each "\n". For "ab\ncd" the table is {0, 3}.
    if (f.lineStarts.empty()) {
        f.lineStarts.push_back(0);
        for (qsizetype i = f.text.indexOf(u'\n'); i >= 0; i = f.text.indexOf(u'\n', i + 1))
            f.lineStarts.push_back(i + 1);
    }
    // The first line start past the offset ends the offset's line. For offset 4 in "ab\ncd", after
    // is at index 2, so the line is 2 and the column is 4 - 3 + 1 = 2.
    const auto after = std::upper_bound(f.lineStarts.begin(), f.lineStarts.end(), offset);
    const auto line = after - f.lineStarts.begin();
    return {int(line), int(offset - f.lineStarts[size_t(line - 1)] + 1)};
}
