#pragma once

#include "base/FileKind.h"
#include "base/Result.h"
#include "base/TextEncoding.h"
#include "document/DiskStamp.h"
#include "document/TextCodec.h"
#include "validation/Validation.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One file of a configuration as the program holds it: its text, the encoding it is read and
// written in, its line break, whether it differs from the file on disk, and the check of its
// text. Every change of the text goes through here; the editor panel that shows the document is
// a view of it and keeps its edit control in step through the change signals.
class FileDocument : public QObject
{
    Q_OBJECT

public:
    // What is known of the file on disk.
    enum class State
    {
        NotRead,    // nothing was read yet
        Missing,    // the file did not exist
        Unreadable, // it exists but could not be read; the document is empty and read-only
        Read,       // the text came from the file (or has been written to it)
    };

    explicit FileDocument(const QString &fileName, QObject *parent = nullptr);

    [[nodiscard]] const QString &fileName() const { return m_fileName; }
    // The name without its folder.
    [[nodiscard]] QString shortName() const;
    // The kind of the file by its name.
    [[nodiscard]] TXCFileKind kind() const { return m_kind; }
    // The file takes another name (a save under a new name); the text stays.
    void setFileName(const QString &fileName);

    // Where the file stands in its configuration, set by the configuration when the file joins
    // it and when it takes another name: its name relative to the boot file's folder (the boot
    // file's short name for the boot file), and whether it lies outside that folder's tree.
    [[nodiscard]] const QString &relativeName() const { return m_relativeName; }
    [[nodiscard]] bool isOutsideFolder() const { return m_outsideFolder; }
    void setPlace(const QString &relativeName, bool outsideFolder);
    // The full names of the distinct files its text referred to when the configuration was
    // walked, first reference first.
    [[nodiscard]] const QStringList &references() const { return m_references; }
    void setReferences(QStringList references) { m_references = std::move(references); }

    [[nodiscard]] State state() const { return m_state; }
    // Why the file could not be read, when it is Unreadable.
    [[nodiscard]] const Failure &readFailure() const { return m_readError; }
    // Whether the text may change: not while a file that exists is unread.
    [[nodiscard]] bool isEditable() const { return m_state != State::Unreadable; }
    // The file is not on disk and nobody has typed into it or asked for it to be created: it
    // has no text to show, save, check or refer to.
    [[nodiscard]] bool isMissingAndUntouched() const
    {
        return m_state == State::Missing && !m_modified;
    }

    [[nodiscard]] const QString &text() const { return m_text; }
    // The encoding the text is written in by the next save.
    [[nodiscard]] TXCEncoding encoding() const { return m_encoding; }
    void setEncoding(TXCEncoding encoding);
    // The line break typed line breaks use: the file's own, CR LF for a file without one.
    [[nodiscard]] const QString &lineBreak() const { return m_lineBreak; }
    // The file held bytes its encoding could not decode; they show as replacement characters.
    [[nodiscard]] bool hasUndecodableBytes() const { return m_undecodable; }

    // Takes the text read from the file (by the configuration's walk or by load()).
    void setRead(const DecodedText &decoded);
    // Records that the file does not exist: the text is empty and nothing is on disk.
    void setMissing();
    // Records that the file exists but could not be read, and why.
    void setUnreadable(const Failure &reason);
    // Reads the file. A file that was read before keeps its text when reading fails now.
    Result<void> load(const TextReadOptions &options);
    // Takes the text of another file (a backup) in the document's own encoding; the document
    // is then modified, since the file itself still holds its own text.
    Result<void> loadFrom(const QString &otherFile);

    // Replaces `removed` characters at `position` by `inserted`. Nothing happens to a document
    // that is not editable.
    void replace(qsizetype position, qsizetype removed, QStringView inserted);
    // Replaces the text by `text`, changing only the part that differs, so that a view keeps
    // its caret, scroll position and the undo history of the rest.
    void replaceAll(const QString &text);

    // Whether the text differs from the file on disk; a file that is not on disk differs from
    // any text once someone has typed into it or asked for it to be created.
    [[nodiscard]] bool isModified() const { return m_modified; }
    // True: the text is to be written, whatever the file holds. False: the text is what the
    // file holds.
    void setModified(bool modified);

    // The bytes a save writes: refused for a file that was never read (it would replace what
    // the user has not seen), for a text with bytes that did not decode, and for a text the
    // encoding cannot hold.
    [[nodiscard]] Result<QByteArray> bytesToSave() const;
    // Writes the text to `fileName` atomically. Unless `asCopy`, the document then holds what
    // the file holds. A failure leaves the old file whole and the document as it was.
    Result<void> save(const QString &fileName, bool asCopy);
    // The text has been written to the document's file by other means, as `written`.
    void markSaved(QByteArrayView written);

    // The file on disk as the text was last read from it or written to it.
    [[nodiscard]] const DiskStamp &diskStamp() const { return m_diskStamp; }
    // Takes `stamp` for the file without touching the text: the file was found to hold the
    // same bytes under newer times, or the text was read by other means.
    void setDiskStamp(const DiskStamp &stamp) { m_diskStamp = stamp; }
    // Another program changed the file while the text was modified; nothing was overwritten.
    [[nodiscard]] bool changedOnDisk() const { return m_changedOnDisk; }
    void setChangedOnDisk(bool changed);
    // Whether a save would overwrite what another program wrote: the file holds other bytes
    // than the text was read from or last written as, looked at now. A file that is gone is
    // not (saving only writes it again), and neither is one that cannot be read: whether it
    // changed is unknown, and writing over what is no file fails by itself.
    [[nodiscard]] bool fileChangedSinceRead(qint64 maxSize) const;
    // Takes the file's new text, read under `stamp`, as one change of the text, so that a view
    // keeps its caret, scroll position and undo history; the text is then what the file holds.
    void reloadFromDisk(const DecodedText &decoded, const DiskStamp &stamp);
    // Keeps the text over another program's change: the file as it is now (`stamp`) is what
    // the next save replaces without asking, and the text stays modified until then.
    void keepOwnText(const DiskStamp &stamp);
    // The file has gone from disk: the text stays, modified, so that the next save writes it
    // again.
    void setGoneFromDisk();
    // The file went from disk while the text was what it held, and nobody has changed the text
    // since: a save of this file writes it again, saving all leaves it gone.
    [[nodiscard]] bool isGoneUnedited() const { return m_goneUnedited; }

    // The check of the text by its kind, re-run after every change while it is on.
    [[nodiscard]] const RValidInfo &validInfo() const { return m_validInfo; }
    // On, with a current result that found an error.
    [[nodiscard]] bool validationFailed() const;
    // The kind the text is checked as (fkJSON or fkJSONExtended for .xc files).
    void setCheckKind(TXCFileKind kind) { m_checkKind = kind; }
    // Switches checking on without checking now; the text that arrives next is checked.
    void enableCheckOnLoad() { m_validInfo.Enabled = true; }
    // On: checks the text now. Off: hides the result but keeps it.
    void setCheckEnabled(bool enabled);
    // Checks the text again when checking is on (a change of notation).
    void recheck();
    // Where the check after an edit may read the text as UTF-8 bytes instead: a view that
    // holds the same text in UTF-8 (the edit control's own buffer) hands it out without a copy.
    // The view answers with a null view once it no longer can; then the text is read.
    using Utf8View = std::function<QByteArrayView()>;
    void setUtf8View(Utf8View view) { m_utf8View = std::move(view); }

signals:
    void stateChanged();
    // The whole text was replaced by a read; a view starts over with it.
    void textReset();
    // `added` characters at `position` took the place of `removed` ones.
    void contentsChanged(qsizetype position, qsizetype removed, qsizetype added);
    void modifiedChanged(bool modified);
    // The text is now what the file holds: a save or a read.
    void saved();
    void encodingChanged();
    // What the status bar or the tree show of the check result changed.
    void validationChanged();
    void changedOnDiskChanged(bool changed);

private:
    void setState(State state);
    // The text is what the file holds now; the stamp was taken already.
    void markWritten();
    // The file's text is unknown: it does not exist or could not be read.
    void setWithoutText(State state, const Failure &reason);
    void updateModified();
    // Both take the bytes the text was just decoded from, when they are UTF-8, to check them in
    // place.
    void checkAfterChange(QByteArrayView utf8 = {});
    // Checks the text; true when the shown result changed.
    bool check(QByteArrayView utf8 = {});

    QString m_fileName;
    TXCFileKind m_kind;
    QString m_relativeName;
    bool m_outsideFolder = false;
    QStringList m_references;
    State m_state = State::NotRead;
    Failure m_readError;
    QString m_text;
    // The text as the file holds it; none when the file is not on disk or the text is to be
    // written whatever it holds.
    std::optional<QString> m_diskText;
    bool m_modified = false;
    TXCEncoding m_encoding = xeANSI;
    QString m_lineBreak = QStringLiteral("\r\n");
    bool m_undecodable = false;
    TXCFileKind m_checkKind = fkOther;
    RValidInfo m_validInfo;
    Utf8View m_utf8View;
    DiskStamp m_diskStamp;
    bool m_changedOnDisk = false;
    bool m_goneUnedited = false;
};
