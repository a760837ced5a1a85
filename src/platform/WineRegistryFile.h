#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The keys and values of one registry file in the text format Wine keeps in a prefix
// ("system.reg", "user.reg"). Key paths are relative to the file's root and compared without
// regard to case. Malformed lines are skipped; a file without Wine's header holds no keys.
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
        QHash<QString, Value> values; // by lower-cased name; "" is the default value
    };

    Key &ensureKey(const QString &path);

    QHash<QString, Key> m_keys; // by lower-cased, normalised path
};
