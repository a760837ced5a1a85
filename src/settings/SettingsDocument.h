#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>
#include <variant>

// One value of the settings file: a switch, an integer (choices, sizes, font sizes) or a text
// (free texts already in Base64, versions, the date).
using TSettingValue = std::variant<bool, qint64, QString>;

// A settings document: every scalar value by its dotted key path, such as
// "interface.view.fileslist.width". Objects are implied by the paths.
class TSettingsDocument
{
public:
    void set(const QString &path, TSettingValue value) { m_values.insert(path, std::move(value)); }
    [[nodiscard]] bool contains(const QString &path) const { return m_values.contains(path); }
    [[nodiscard]] bool isEmpty() const { return m_values.isEmpty(); }
    [[nodiscard]] const QMap<QString, TSettingValue> &values() const { return m_values; }

    // The value at the path when it is there and of the asked type; nothing otherwise.
    [[nodiscard]] std::optional<bool> boolean(const QString &path) const;
    [[nodiscard]] std::optional<qint64> integer(const QString &path) const;
    [[nodiscard]] std::optional<QString> text(const QString &path) const;

    friend bool operator==(const TSettingsDocument &, const TSettingsDocument &) = default;

private:
    QMap<QString, TSettingValue> m_values;
};

// The file's bytes: UTF-8 with byte-order mark, the object in indented form (one member a
// line, CR LF, one space of indentation per level), strings escaped with "\/" for a slash and
// "\u" with four lower-case hexadecimal digits for every character from 128 up.
[[nodiscard]] QByteArray serializeSettingsDocument(const TSettingsDocument &document);

// A JSON string literal escaped as above, quotes included.
[[nodiscard]] QString quoteSettingsString(const QString &text);
