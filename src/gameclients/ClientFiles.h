#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A descriptor file read whole as bytes. The game's files are not parsed as XML: values are
// cut out between literal tags, and only the cut text is decoded.
struct DescriptorFile
{
    enum Status
    {
        Read,
        Missing,
        Failed
    };

    Status status = Missing;
    QByteArray bytes;
    QString reason; // why a file that exists could not be read
};

// Opens read-only; other programs (a running game) keep their access.
[[nodiscard]] DescriptorFile readDescriptorFile(const QString &fileName);

// Drops every byte up to and including the space from both ends, control characters too.
[[nodiscard]] QByteArray trimmedText(QByteArrayView text);

// The text after `open` up to the next `close`, searched from `from`; nothing when either tag
// is missing. `end`, when given, receives the offset just after `close`.
[[nodiscard]] std::optional<QByteArray> textBetween(QByteArrayView text, QByteArrayView open,
                                                    QByteArrayView close, qsizetype from = 0,
                                                    qsizetype *end = nullptr);

[[nodiscard]] QString withTrailingSlash(const QString &path);

// The folder part of a path, with its trailing "/"; empty when the path has no folder part.
[[nodiscard]] QString folderOf(const QString &path);

// While the path runs through a "win32" or "win64" folder, drops its last component: the
// executables of newer clients stand one level below the client folder.
[[nodiscard]] QString liftOutOfWinFolders(QString path);

[[nodiscard]] bool fileExists(const QString &fileName);
