/*
 * Holds one file's text together with its state, its encoding, its line break and the stamp of the
 * file as last read or written. A document counts as modified when m_diskText (the text as last
 * read, reloaded or saved) is absent or differs from m_text. load and reloadFromDisk take text in,
 * with reloadFromDisk applying it through replaceAll as one minimal replace. save encodes, writes
 * atomically and stamps the file again. After text changes, validation reruns when it is enabled,
 * and validationChanged fires only when the result differs.
 */
#include "document/FileDocument.h"

#include "platform/AtomicWrite.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

FileDocument::FileDocument(const QString &fileName, QObject *parent)
    : QObject(parent), m_fileName(fileName), m_kind(GetFileKind(fileName))
{
}

void FileDocument::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    m_kind = GetFileKind(fileName);
}

QString FileDocument::shortName() const
{
    // With no slash, lastIndexOf gives -1, so the whole name is returned; "a/b.txt" gives "b.txt".
    return m_fileName.mid(m_fileName.lastIndexOf(u'/') + 1);
}

void FileDocument::setPlace(const QString &relativeName, bool outsideFolder)
{
    m_relativeName = relativeName;
    m_outsideFolder = outsideFolder;
}

void FileDocument::setState(State state)
{
    // Going to Read clears the flag even when the state is already Read.
    if (state == State::Read)
        m_goneUnedited = false;
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void FileDocument::setEncoding(TXCEncoding encoding)
{
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    emit encodingChanged();
}

void FileDocument::setRead(const DecodedText &decoded)
{
    m_text = decoded.text;
    m_diskText = m_text;
    m_undecodable = decoded.undecodable;
    // A text without any line break gets CRLF as the break to write.
    m_lineBreak = decoded.lineBreak.isEmpty() ? QStringLiteral("\r\n") : decoded.lineBreak;
    m_readError = {};
    setEncoding(decoded.encoding);
    setState(State::Read);
    emit textReset();
    // m_diskText equals m_text here, so this can only clear modified.
    updateModified();
    emit saved();
    // The bytes stand for the text only while no one has changed it in answer to the signals.
    checkAfterChange(m_text.isSharedWith(decoded.text) ? decoded.utf8() : QByteArrayView());
}

void FileDocument::setMissing()
{
    setWithoutText(State::Missing, {});
}

void FileDocument::setUnreadable(const Failure &reason)
{
    setWithoutText(State::Unreadable, reason);
}

void FileDocument::setWithoutText(State state, const Failure &reason)
{
    m_text.clear();
    m_diskText.reset();
    // With no stamp, a file that appears later is reported by checkDisk as Changed.
    m_diskStamp = {};
    setChangedOnDisk(false);
    m_undecodable = false;
    m_readError = reason;
    setState(state);
    emit textReset();
    // Nobody asked for the file yet, or nobody could read it: there is nothing to save.
    if (m_modified) {
        m_modified = false;
        emit modifiedChanged(false);
    }
}

Result<void> FileDocument::load(const TextReadOptions &options)
{
    // Only a document never read becomes Missing; a Read document keeps its text, yet the failure
    // is still returned.
    if (isFileAbsent(m_fileName)) {
        if (m_state == State::NotRead) {
            // The encoding the file will be created in.
            setEncoding(encodingByName(m_fileName, options));
            setMissing();
        }
        return Failure{FailureCode::SystemReason, qt_error_string(ENOENT)};
    }
    DiskStamp stamp;
    const Result<QByteArray> bytes = readWithStamp(m_fileName, options.maxFileSize, stamp);
    if (!bytes) {
        // A failed read leaves a Read document's text in place; any other state becomes
        // Unreadable.
        if (m_state != State::Read) {
            setEncoding(encodingByName(m_fileName, options));
            setUnreadable(bytes.failure());
        }
        return bytes.failure();
    }
    // The stamp and the conflict flag are set before setRead emits its signals.
    m_diskStamp = stamp;
    setChangedOnDisk(false);
    setRead(decodeText(bytes.value(), decideEncoding(bytes.value(), m_fileName, options)));
    return {};
}

Result<void> FileDocument::loadFrom(const QString &otherFile)
{
    const Result<QByteArray> bytes = readFileBytes(otherFile);
    if (!bytes)
        return bytes.failure();
    // The other file is decoded in the document's current encoding, and the stamp is left
    // unchanged.
    setRead(decodeText(bytes.value(), m_encoding));
    // Dropping m_diskText keeps the document modified until it is saved, even if the text matches
    // the file.
    setModified(true);
    return {};
}

void FileDocument::replace(qsizetype position, qsizetype removed, QStringView inserted)
{
    if (!isEditable())
        return;
    // Text of size 10, position 12 and removed 5 become 10 and 0; with nothing inserted, this
    // returns.
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    removed = std::clamp<qsizetype>(removed, 0, m_text.size() - position);
    if (removed == 0 && inserted.isEmpty())
        return;
    m_goneUnedited = false;
    m_text.replace(position, removed, inserted.data(), inserted.size());
    emit contentsChanged(position, removed, inserted.size());
    updateModified();
    // Every view has taken the change by now, in answer to the signal.
    checkAfterChange(m_utf8View && m_validInfo.Enabled ? m_utf8View() : QByteArrayView());
}

void FileDocument::replaceAll(const QString &text)
{
    const qsizetype shorter = std::min(m_text.size(), text.size());
    qsizetype head = 0;
    // Common head and tail are skipped so that only the differing middle is replaced; "abcd" to
    // "abXd" gives head 2, tail 1, replace(2, 1, "X").
    while (head < shorter && m_text[head] == text[head])
        ++head;
    qsizetype tail = 0;
    // Bounding the tail by shorter - head keeps it from overlapping the head, as in "aa" to "aaa".
    while (tail < shorter - head &&
           m_text[m_text.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    replace(head, m_text.size() - head - tail,
            QStringView(text).sliced(head, text.size() - head - tail));
}

void FileDocument::updateModified()
{
    const bool modified = !m_diskText || *m_diskText != m_text;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void FileDocument::setModified(bool modified)
{
    m_goneUnedited = false;
    // With the disk text forgotten, undoing back to the file's text no longer clears modified.
    if (modified)
        m_diskText.reset();
    else
        m_diskText = m_text;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

Result<QByteArray> FileDocument::bytesToSave() const
{
    if (m_state == State::Unreadable)
        return Failure{FailureCode::NotRead, m_readError.detail, -1, m_readError.code};
    // Bytes that did not decode show as replacement characters; writing those back would
    // destroy the original bytes, so the user has to reload in the right encoding or remove
    // them first.
    if (m_undecodable) {
        // Saving is refused only while a replacement character is still in the text.
        const qsizetype position = m_text.indexOf(QChar::ReplacementCharacter);
        if (position >= 0)
            return Failure{FailureCode::UndecodableBytes, encodingName(m_encoding), position};
    }
    return encodeText(m_text, m_encoding);
}

Result<void> FileDocument::save(const QString &fileName, bool asCopy)
{
    const Result<QByteArray> bytes = bytesToSave();
    if (!bytes)
        return bytes.failure();
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{FailureCode::CannotCreateFolder, folder};
    if (const Result<void> written = writeFileAtomically(fileName, bytes.value()); !written)
        return written;
    // A copy leaves the stamp, the state and modified as they were.
    if (!asCopy) {
        // Under a new name the document takes that name only after this.
        m_diskStamp = DiskStamp::ofBytes(fileName, bytes.value());
        markWritten();
    }
    return {};
}

void FileDocument::markSaved(QByteArrayView written)
{
    m_diskStamp = DiskStamp::ofBytes(m_fileName, written);
    markWritten();
}

void FileDocument::markWritten()
{
    setChangedOnDisk(false);
    setState(State::Read);
    setModified(false);
    emit saved();
}

void FileDocument::setChangedOnDisk(bool changed)
{
    if (changed == m_changedOnDisk)
        return;
    m_changedOnDisk = changed;
    emit changedOnDiskChanged(changed);
}

bool FileDocument::fileChangedSinceRead(qint64 maxSize) const
{
    // A conflict already recorded counts as a change without touching the disk.
    if (m_changedOnDisk)
        return true;
    return checkDisk(m_fileName, m_diskStamp, maxSize).change == DiskChange::Changed;
}

void FileDocument::reloadFromDisk(const DecodedText &decoded, const DiskStamp &stamp)
{
    m_diskStamp = stamp;
    setChangedOnDisk(false);
    // An unreadable document has no text to change.
    if (!isEditable()) {
        setRead(decoded);
        return;
    }
    // Set before the change, so that the document never looks modified on the way.
    m_diskText = decoded.text;
    m_undecodable = decoded.undecodable;
    // An incoming text with no line break keeps the current one.
    if (!decoded.lineBreak.isEmpty())
        m_lineBreak = decoded.lineBreak;
    replaceAll(decoded.text);
    setEncoding(decoded.encoding);
    setState(State::Read);
    updateModified();
}

void FileDocument::keepOwnText(const DiskStamp &stamp)
{
    // Taking the file's current stamp keeps the next check from reporting the same change again;
    // forcing modified makes the next save write the text.
    m_diskStamp = stamp;
    setModified(true);
    setChangedOnDisk(false);
}

void FileDocument::setGoneFromDisk()
{
    // Read before setModified(true), which would otherwise always make it true.
    const bool edited = m_modified;
    m_diskStamp = {};
    setChangedOnDisk(false);
    setModified(true);
    // Set after setModified, which clears it.
    m_goneUnedited = !edited;
    setState(State::Missing);
}

bool FileDocument::validationFailed() const
{
    return m_validInfo.Enabled && m_validInfo.HasResult && m_validInfo.Result.Failed;
}

bool FileDocument::check(QByteArrayView utf8)
{
    // The earlier result is kept so that check reports only a real difference.
    const RValidInfo kept = m_validInfo;
    m_validInfo.Result = ValidateText(m_text, utf8, m_checkKind);
    m_validInfo.Enabled = true;
    m_validInfo.HasResult = true;
    const RValidate &now = m_validInfo.Result;
    // The kind and the character take part as well: a text emptied to blanks, or a different
    // wrong character at the same place, changes the status text.
    return !kept.HasResult || kept.Result.Failed != now.Failed ||
           kept.Result.Offset != now.Offset || kept.Result.Kind != now.Kind ||
           kept.Result.Str != now.Str;
}

void FileDocument::checkAfterChange(QByteArrayView utf8)
{
    if (m_validInfo.Enabled && check(utf8))
        emit validationChanged();
}

void FileDocument::setCheckEnabled(bool enabled)
{
    if (enabled) {
        // Enabling always emits, even when the result is unchanged.
        check();
        emit validationChanged();
        return;
    }
    // Disabling emits only if a result was being shown.
    const bool shown = m_validInfo.Enabled && m_validInfo.HasResult;
    m_validInfo.Enabled = false;
    m_validInfo.HasResult = false;
    if (shown)
        emit validationChanged();
}

void FileDocument::recheck()
{
    checkAfterChange(m_utf8View && m_validInfo.Enabled ? m_utf8View() : QByteArrayView());
}
