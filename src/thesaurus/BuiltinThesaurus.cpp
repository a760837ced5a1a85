/*
 * Supplies the thesaurus built into the program's resources, and turns thesaurus bytes into text
 * without a leading byte-order mark; an unopenable resource gives empty bytes.
 */
#include "thesaurus/BuiltinThesaurus.h"

#include <QFile>

QByteArray builtinThesaurus()
{
    QFile resource(QStringLiteral(":/tolvane/thesaurus.tolvane"));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

QString thesaurusText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
