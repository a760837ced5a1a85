#include "settings/Settings.h"

#include "platform/AtomicWrite.h"
#include "platform/DataFolder.h"
#include "settings/Language.h"
#include "settings/SettingsSchema.h"
#include "json/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

void collect(const TSuperObject &object, const QString &prefix, TSettingsDocument &document)
{
    const QStringList &keys = object.keys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const TSuperObject &value = object.at(i);
        const QString path = prefix.isEmpty() ? keys[i] : prefix + u'.' + keys[i];
        switch (value.kind()) {
        case TSuperObject::Kind::Object:
            collect(value, path, document);
            break;
        case TSuperObject::Kind::Boolean:
            document.set(path, value.asBoolean());
            break;
        case TSuperObject::Kind::Integer:
            document.set(path, value.asInteger());
            break;
        case TSuperObject::Kind::String:
            document.set(path, value.asString());
            break;
        default:
            break;
        }
    }
}

// The scalar that collect() would leave at `path` (the last one set there in reading order), or
// null: found without building the document, so that a file of another version costs no more
// than reading it.
void lastScalarAt(const TSuperObject &object, QStringView prefix, QStringView path,
                  const TSuperObject *&found)
{
    const QStringList &keys = object.keys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys[i];
        const qsizetype length = prefix.isEmpty() ? key.size() : prefix.size() + 1 + key.size();
        if (length > path.size() || (!prefix.isEmpty() && path[prefix.size()] != u'.') ||
            path.sliced(length - key.size(), key.size()) != key)
            continue;
        const TSuperObject &value = object.at(i);
        switch (value.kind()) {
        case TSuperObject::Kind::Object:
            // an empty path puts the members' keys at the top, as collect() does
            if (length == 0 || (length < path.size() && path[length] == u'.'))
                lastScalarAt(value, path.first(length), path, found);
            break;
        case TSuperObject::Kind::Boolean:
        case TSuperObject::Kind::Integer:
        case TSuperObject::Kind::String:
            if (length == path.size())
                found = &value;
            break;
        default:
            break;
        }
    }
}

// The file's text: UTF-8 unless a byte-order mark names another Unicode form.
QString decodeSettingsFile(const QByteArray &bytes)
{
    const std::optional<QStringConverter::Encoding> marked =
        QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}

} // namespace

TSettingsDocument settingsDocumentFrom(const TSuperObject &root)
{
    TSettingsDocument document;
    if (root.isObject())
        collect(root, QString(), document);
    return document;
}

QString TSettings::defaultSettingsFilePath()
{
    return dataFilePath(QStringLiteral("settings.tolvane"));
}

TSettings::TSettings(QString filePath, OptionsSet &options)
    : m_filePath(std::move(filePath)), m_options(options),
      m_defaults(buildSettingsDocument(options.values()))
{
}

void TSettings::Load(TSettingsTarget &target)
{
    m_newSettings = true;
    QFile file(m_filePath);
    if (!file.exists()) {
        if (m_current.isEmpty())
            m_current = m_defaults;
        Apply(m_current, target);
        return;
    }

    const QString versionPath = SettingsFileVersionPath.toString();
    QByteArray bytes;
    bool failed = false;
    std::optional<QString> version; // the file's settings version, when it names one
    QString failure; // the reader's error, or the system's reason the file could not be read
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        failed = file.error() != QFileDevice::NoError;
    } else {
        failed = true;
    }
    if (failed) {
        failure = file.errorString();
    } else {
        const RSOResult parsed = ParseJSON(decodeSettingsFile(bytes));
        failed = parsed.Error.Failed || !parsed.Value;
        if (failed) {
            failure = ErrorToText(parsed.Error, QStringLiteral("<%Str> (%Line:%Column)"));
        } else {
            const TSuperObject *stored = nullptr;
            if (parsed.Value->isObject())
                lastScalarAt(*parsed.Value, {}, versionPath, stored);
            if (stored && stored->isString())
                version = stored->asString();
            if (version == m_defaults.text(versionPath))
                m_current = settingsDocumentFrom(*parsed.Value);
        }
    }

    if (failed) {
        target.showError(localized(TextId::MsgSettingsUnreadable) + failure);
        keepUnusableFile(bytes, QStringLiteral("could not be read (%1)").arg(failure), target);
        m_current = m_defaults;
        m_newSettings = false;
    } else if (version != m_defaults.text(versionPath)) {
        // A file of another settings version is ignored as a whole, without a message; its
        // copy keeps the user's values from being lost when this run saves.
        if (!QString::fromUtf8(bytes).trimmed().isEmpty()) {
            keepUnusableFile(bytes,
                             QStringLiteral("has settings version %1")
                                 .arg(version.value_or(QStringLiteral("none"))),
                             target);
        }
        m_current = m_defaults;
    } else {
        m_newSettings = false;
    }
    Apply(m_current, target);
}

void TSettings::keepUnusableFile(const QByteArray &bytes, const QString &reason,
                                 TSettingsTarget &target) const
{
    const QString kept = brokenFilePath();
    if (bytes.isEmpty()) {
        target.writeLog(QStringLiteral("Settings file %1 %2; defaults apply, nothing to keep")
                            .arg(QDir::toNativeSeparators(m_filePath), reason));
        return;
    }
    // Copied rather than renamed: the bytes already read are what the user had, and the file
    // itself stays in place until the defaults are saved over it. A copy kept by an earlier run
    // is replaced only by a complete one.
    const Result<void> saved = writeFileAtomically(kept, bytes);
    if (saved) {
        target.writeLog(
            QStringLiteral("Settings file %1 %2; defaults apply, the file was kept "
                           "as %3")
                .arg(QDir::toNativeSeparators(m_filePath), reason, QDir::toNativeSeparators(kept)));
    } else {
        target.writeLog(QStringLiteral("Settings file %1 %2; defaults apply, the file could not "
                                       "be kept as %3: %4")
                            .arg(QDir::toNativeSeparators(m_filePath), reason,
                                 QDir::toNativeSeparators(kept), saved.failure().detail));
    }
}

void TSettings::RestoreDefaults(TSettingsTarget &target)
{
    Apply(m_defaults, target);
}

void TSettings::Apply(const TSettingsDocument &document, TSettingsTarget &target)
{
    TOptions values = m_options.values();
    applySettingsDocument(document, m_defaults, values, target);
    m_options.assign(values);
}

Result<void> TSettings::Save()
{
    m_current = buildSettingsDocument(m_options.values());
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{FailureCode::CannotCreateFolder, folder};
    return writeFileAtomically(m_filePath, serializeSettingsDocument(m_current));
}
