/*
 * Parses thesaurus JSON with Qt and reports a failure as a character position, line and column
 * counted like the program's own reader. It can also fill an error template from that position and
 * follow dotted paths through nested objects.
 */
#include "thesaurus/ThesaurusJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

ThJsonRead readThesaurusJson(const QString &text)
{
    ThJsonRead result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        result.Value =
            document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        return result;
    }
    // The parser reports a UTF-8 byte offset; turn it into a character position with the line
    // and column counting of the program's reader (columns restart after each line feed).
    const QByteArray utf8 = text.toUtf8();
    const qsizetype byteOffset = qBound(qsizetype(0), qsizetype(parseError.offset), utf8.size());
    const QString before = QString::fromUtf8(utf8.left(byteOffset));
    // At the end of the text, the error points at the last character. An empty text gives -1 and
    // an empty Str.
    const qsizetype index = qMin(before.size(), text.size() - 1);
    ThReadError &error = result.Error;
    error.Failed = true;
    error.Offset = qint32(index + 1);
    error.Line = qint32(before.count(u'\n') + 1);
    // Example: "before" is "{", then a line feed, then "  x". Its size is 5 and its last line feed
    // is at 1. So Line is 2 and Column is 5 - 2 + 1 = 4.
    error.Column = qint32(before.size() - (before.lastIndexOf(u'\n') + 1) + 1);
    error.Str = index >= 0 ? QString(text.at(index)) : QString();
    return result;
}

QString thReadErrorToText(const ThReadError &error, const QString &templateText)
{
    if (templateText.isEmpty() || !error.Failed || error.Line < 0)
        return {};
    QString text = templateText;
    text.replace(QStringLiteral("%Str"), error.Str);
    text.replace(QStringLiteral("%Line"), QString::number(error.Line));
    text.replace(QStringLiteral("%Column"), QString::number(error.Column));
    return text;
}

QJsonValue valueAtPath(const QJsonValue &root, const QString &path)
{
    QJsonValue value = root;
    const QStringList steps = path.split(u'.');
    for (const QString &step : steps) {
        // A step through anything but an object ends the walk with Undefined.
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(step);
    }
    return value;
}
