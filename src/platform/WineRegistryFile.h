#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The keys and values of one registry file in the text format Wine keeps in a prefix
// ("system.reg", "user.reg"). Key paths are relative to the file's root and compared without
// regard to case. Malformed lines are skipped; a file without Wine's header holds no keys.
// Reading indexes the keys only: a prefix's files run to megabytes, and discovery asks for a
// few dozen values, so each value is parsed when it is asked for.
class WineRegistryFile
{
public:
    enum class ValueType
    {
        String,       // "text" and str(1)
        ExpandString, // str(2):"text" and hex(2):
        MultiString,  // str(7):"text" and hex(7):
        DWord,
        Binary, // hex: and every other hex(n):
    };

    struct Value
    {
        ValueType type = ValueType::String;
        QString text;      // the strings of the string types (multi-strings joined by "\n")
        quint32 dword = 0; // the number of a DWord value
    };

    WineRegistryFile() = default;

    [[nodiscard]] static WineRegistryFile parse(QByteArrayView bytes);

    [[nodiscard]] bool hasKey(const QString &key) const;
    // Plain and expandable strings only; other types are not strings.
    [[nodiscard]] std::optional<QString> stringValue(const QString &key, const QString &name) const;
    [[nodiscard]] std::optional<Value> value(const QString &key, const QString &name) const;
    [[nodiscard]] std::optional<QStringList> subkeyNames(const QString &key) const;

private:
    struct Key
    {
        QStringList subkeys;
        QList<std::pair<qsizetype, qsizetype>> bodies; // offset and size of the value lines
    };

    // The lookup path of the key, created with its missing parents.
    QString ensureKey(const QString &path);

    QByteArray m_text;          // UTF-8
    QHash<QString, Key> m_keys; // by lower-cased, normalised path
};
