#include "config/ConfigInformation.h"

#include "config/ConfigReferences.h"
#include "platform/PathCaseResolver.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

QString folderOf(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

QString shortNameOf(const QString &fileName)
{
    return fileName.mid(fileName.lastIndexOf(u'/') + 1);
}

// Whether QDir::cleanPath would leave the name as it is: no empty, "." or ".." part, no
// trailing separator and no backslash. Most names are, and the check is far cheaper.
bool isCleanPath(QStringView name)
{
    if (name.isEmpty() || name.contains(u'\\') || (name.size() > 1 && name.endsWith(u'/')))
        return false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype slash = name.indexOf(u'/', start);
        const QStringView part = name.sliced(start, (slash < 0 ? name.size() : slash) - start);
        if ((part.isEmpty() && slash > 0) || part == u"." || part == u"..")
            return false;
        if (slash < 0)
            return true;
        start = slash + 1;
    }
}

// "/a/b/" -> "/a/"; the root (or a drive root) stays itself.
QString parentFolderWithSeparator(const QString &folder)
{
    const qsizetype slash = folder.lastIndexOf(u'/', folder.size() - 2);
    return slash < 0 ? folder : folder.left(slash + 1);
}

} // namespace

int normalizedSortType(int sortType)
{
    return sortType == 1 || sortType == 2 ? sortType : 0;
}

TXCConfigInformation::TXCConfigInformation(const QString &bootFileName, bool followReferences)
    : BootFileName(bootFileName), FollowReferences(followReferences),
      m_bootFolder(folderOf(bootFileName))
{
}

int TXCConfigInformation::AddFile(const QString &FileName)
{
    return addEntry(FileName, FileName.toCaseFolded(), isFileAbsent(FileName));
}

int TXCConfigInformation::addEntry(const QString &FileName, const QString &foldedName, bool missing)
{
    TXCFileInformation entry;
    entry.FileName = FileName;
    entry.ShortName = shortNameOf(FileName);
    entry.Missing = missing;
    entry.Kind = GetFileKind(FileName);
    Items.push_back(std::move(entry));
    const int index = Count() - 1;
    m_indexByName.insert(foldedName, index);
    if (!missing)
        if (const std::optional<FileIdentity> identity = fileIdentity(FileName))
            m_indexByIdentity.insert(*identity, index);
    return index;
}

QString TXCConfigInformation::bootFolder() const
{
    return m_bootFolder;
}

void TXCConfigInformation::BuildFileList(int SortType)
{
    PathCaseResolver resolver;
    const int boot = AddFile(BootFileName);
    Items[boot].RelativeName = Items[boot].ShortName;

    // The boot file is read even when references are not followed, so that an unreadable
    // boot file is reported the same way in both cases.
    if (!Items[boot].Missing) {
        DecodedText text;
        if (!readEntry(boot, text, nullptr)) {
            BootFileUnreadable = true;
            return;
        }
        if (FollowReferences)
            addReferencesOf(boot, text, m_bootFolder, resolver);
    }
    if (!FollowReferences || Count() < 2)
        return;

    // Entries appended while walking are walked too: breadth first, in order of discovery.
    // One unreadable file must not hide the files that come after it.
    for (int i = 1; i < Count(); ++i) {
        DecodedText text;
        if (!Items[i].Missing && readEntry(i, text, &resolver))
            addReferencesOf(i, text, folderOf(Items[i].FileName), resolver);
    }
    // References to a file that was found only in another case take its name on disk.
    if (!m_respelled.isEmpty()) {
        for (TXCFileInformation &entry : Items)
            for (QString &reference : entry.References)
                if (const auto onDisk = m_respelled.constFind(reference);
                    onDisk != m_respelled.cend())
                    reference = *onDisk;
        m_respelled.clear();
    }
    SortFiles(SortType);
}

bool TXCConfigInformation::readEntry(int index, DecodedText &text, PathCaseResolver *resolver)
{
    TXCFileInformation &entry = Items[size_t(index)];
    Result<DecodedText> decoded = readTextFile(entry.FileName, m_readOptions);
    // A referenced file is looked for as written first; only when that fails is it looked for
    // in other cases, as Windows would find it, which lists folders.
    if (!decoded && resolver) {
        const QString onDisk = resolver->resolve(entry.FileName);
        if (onDisk != entry.FileName) {
            m_respelled.insert(entry.FileName, onDisk);
            m_indexByName.remove(entry.FileName.toCaseFolded());
            m_indexByName.insert(onDisk.toCaseFolded(), index);
            entry.FileName = onDisk;
            entry.ShortName = shortNameOf(onDisk);
            entry.RelativeName = GetRelativeName(m_bootFolder, onDisk);
            entry.Kind = GetFileKind(onDisk);
            decoded = readTextFile(entry.FileName, m_readOptions);
        }
    }
    // Files the walk found are looked at first by reading them; only one that cannot be read
    // is asked whether it exists at all.
    if (!decoded && isFileAbsent(entry.FileName)) {
        entry.Missing = true;
        return false;
    }
    if (!decoded) {
        entry.Unreadable = true;
        entry.ReadError = decoded.failure();
        return false;
    }
    if (m_textVisitor)
        m_textVisitor(entry, decoded.value());
    text = std::move(decoded.value());
    return true;
}

void TXCConfigInformation::addReferencesOf(int index, const DecodedText &text,
                                           const QString &referringFolder,
                                           PathCaseResolver &resolver)
{
    // A UTF-8 text may come as its bytes alone.
    const QByteArrayView utf8 = text.utf8();
    if (utf8.isNull() ? text.text.isEmpty() : utf8.isEmpty())
        return;
    QStringList references;
    QStringList foldedNames;
    QSet<QString> seen;
    QHash<FileIdentity, QString> newByIdentity;
    const QStringList found =
        utf8.isNull() ? GetFileReferences(text.text) : GetFileReferences(utf8);
    for (const QString &reference : found) {
        // "sub/../a.xc" and "sub//a.xc" name the files "a.xc" and "sub/a.xc": the names are
        // cleaned before they are compared, so that one file is one entry.
        const QString written = ResolveReference(m_bootFolder, referringFolder, reference);
        if (written.isEmpty())
            continue;
        QString name = isCleanPath(written) ? written : QDir::cleanPath(written);
        QString folded = name.toCaseFolded();
        // A new file is looked for in other cases only if reading it as written fails. A file
        // already listed under another spelling is that entry's file only when this spelling
        // is not on disk as it stands.
        const auto known = m_indexByName.constFind(folded);
        if (known != m_indexByName.cend() && Items[size_t(*known)].FileName != name) {
            name = resolver.resolve(name);
            folded = name.toCaseFolded();
        }
        // A name not seen yet may lead to a file listed, or named earlier in this text, under
        // another name: it is that file.
        if (!seen.contains(folded) && !m_indexByName.contains(folded)) {
            if (const std::optional<FileIdentity> identity = fileIdentity(name)) {
                if (const auto listed = m_indexByIdentity.constFind(*identity);
                    listed != m_indexByIdentity.cend())
                    name = Items[size_t(*listed)].FileName;
                else if (const auto named = newByIdentity.constFind(*identity);
                         named != newByIdentity.cend())
                    name = *named;
                else
                    newByIdentity.insert(*identity, name);
                folded = name.toCaseFolded();
            }
        }
        if (!seen.contains(folded)) {
            seen.insert(folded);
            references.append(name);
            foldedNames.append(std::move(folded));
        }
    }
    for (qsizetype i = 0; i < references.size(); ++i) {
        if (m_indexByName.contains(foldedNames[i]))
            continue;
        // Whether it exists is found out when the walk reads it.
        const int added = addEntry(references[i], foldedNames[i], false);
        Items[added].RelativeName = GetRelativeName(m_bootFolder, references[i]);
    }
    Items[index].References = std::move(references);
}

void TXCConfigInformation::SortFiles(int SortType)
{
    SortType = normalizedSortType(SortType);
    if (Count() <= 2 || SortType == 0)
        return;
    const auto key = [SortType](const TXCFileInformation &e) -> const QString & {
        return SortType == 1 ? e.ShortName : e.RelativeName;
    };
    std::stable_sort(Items.begin() + 1, Items.end(),
                     [&](const TXCFileInformation &l, const TXCFileInformation &r) {
                         return QString::compare(key(l), key(r), Qt::CaseSensitive) < 0;
                     });
    rebuildIndex();
}

int TXCConfigInformation::ExistingCount() const
{
    return int(std::count_if(Items.begin(), Items.end(),
                             [](const TXCFileInformation &e) { return !e.Missing; }));
}

bool TXCConfigInformation::HasFile(const QString &FileName) const
{
    return m_indexByName.contains(FileName.toCaseFolded());
}

int TXCConfigInformation::indexOf(const QString &FileName) const
{
    return m_indexByName.value(FileName.toCaseFolded(), -1);
}

int TXCConfigInformation::FindFile(const QString &Part) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items[i].FileName.contains(Part, Qt::CaseInsensitive))
            return i;
    return -1;
}

void TXCConfigInformation::rebuildIndex()
{
    m_indexByIdentity.clear();
    m_indexByName.clear();
    for (int i = 0; i < Count(); ++i)
        m_indexByName.insert(Items[i].FileName.toCaseFolded(), i);
}

QString GetRelativeName(const QString &BootFolder, const QString &FileName)
{
    if (FileName.isEmpty())
        return QString();
    if (BootFolder.isEmpty())
        return FileName;
    if (FileName.startsWith(BootFolder, Qt::CaseSensitive))
        return FileName.mid(BootFolder.size());

    QString prefix = QStringLiteral("../");
    QString folder = parentFolderWithSeparator(BootFolder);
    while (!FileName.startsWith(folder, Qt::CaseSensitive)) {
        const QString up = parentFolderWithSeparator(folder);
        if (up == folder)
            return FileName; // no common root: another drive, or a relative name
        prefix.prepend(QStringLiteral("../"));
        folder = up;
    }
    return prefix + FileName.mid(folder.size());
}

QString ShortenPath(const QString &Path, int MaxLength, int KeepLength, const QString &Ellipsis)
{
    if (Path.size() <= MaxLength)
        return Path;
    const qsizetype slash = Path.lastIndexOf(u'/');
    if (slash < 0)
        return Path;
    QString folder = Path.left(slash + 1);
    QString fileName = Path.mid(slash + 1);

    QString prefix;
    while (folder.startsWith(u"../")) {
        prefix += QStringLiteral("../");
        folder.remove(0, 3);
    }
    if (folder.isEmpty())
        return prefix + fileName;

    folder.chop(1);
    fileName.prepend(u'/');
    const int room = MaxLength - int(prefix.size()) - int(fileName.size());
    const int ellipsisLength = int(Ellipsis.size());
    if (folder.size() > ellipsisLength + 2 * KeepLength) {
        const int right = std::max((room - ellipsisLength) / 2, KeepLength);
        const int left = std::max(room - ellipsisLength - right, KeepLength);
        folder = folder.left(left) + Ellipsis + folder.right(right);
    }
    return prefix + folder + fileName;
}
