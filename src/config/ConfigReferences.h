#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Textual scans over one configuration file: comments, keys and references to other files.
// None of this parses JSON: a comment marker inside a string value counts as a marker, and a
// key is found wherever its quoted form first occurs.

// One comment, as 1-based inclusive character positions. EndPos is the last character of the
// closing marker, or the text length when the comment never closes.
struct RPosition
{
    qsizetype StartPos = 0;
    qsizetype EndPos = 0;
};

using APosition = std::vector<RPosition>;

// The comment spans of one text, in ascending order and never overlapping. A block comment
// runs from "/*" to "*/"; a line comment from "//" through the end of its line.
class TCommentPosition
{
public:
    explicit TCommentPosition(QStringView Text);

    // True when the 1-based position lies within some comment.
    [[nodiscard]] bool IsInComment(qsizetype Position) const;
    [[nodiscard]] const APosition &positions() const { return FPositions; }

private:
    APosition FPositions;
};

// How many characters the comment and reference scans of this thread have looked at since the
// last reset: their work, counted independently of the machine's speed.
[[nodiscard]] qsizetype scanWork();
void resetScanWork();

// Removes every span from OpenMarker through the next CloseMarker (or to the end of the text
// when it never comes). Nothing happens when any of the three is empty.
void DeleteSpans(QString &Text, QStringView OpenMarker, QStringView CloseMarker);

// Removes block comments first, then line comments, as the mod's own loader does.
void removeComments(QString &text);

// Replaces the string value of the first occurrence of "Key" (any case) that is not inside a
// comment. True when something was replaced; the text is untouched otherwise.
bool SetKeyValue(QString &Text, const QString &Key, const QString &Value);

// The file names that a text refers to, in order found, duplicates included, still relative,
// with every "\" turned into "/".
[[nodiscard]] QStringList GetFileReferences(const QString &Text);
// The same for a text given as its UTF-8 bytes, read in place; malformed bytes give what their
// decoding would.
[[nodiscard]] QStringList GetFileReferences(QByteArrayView Utf8);

// Whether the one part of a substitution ${"..."} names a file rather than a key path in the
// same file: exactly one dot, that of a ".xc", ".json" or ".ptc" extension.
[[nodiscard]] bool isOnePartFileName(QStringView name);

// The full name of a reference. Both folders end with "/". A reference that starts with "./"
// is relative to the boot folder, any other to the referring file's folder.
[[nodiscard]] QString ResolveReference(const QString &BootFolder, const QString &ReferringFolder,
                                       const QString &Reference);
