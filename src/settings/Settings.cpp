#include "settings/Settings.h"

#include "platform/AtomicWrite.h"
#include "platform/DataFolder.h"
#include "platform/RegularFile.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/SettingsSchema.h"
#include "json/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace {

// The key paths a document may hold and every path that leads to one: only these are built and
// stored while a file is read, so that a file of long keys over many levels costs memory in
// proportion to its size instead of a full dotted path for each of its values.
struct KnownPaths
{
    explicit KnownPaths(const TSettingsDocument &layout)
    {
        for (auto it = layout.values().keyBegin(); it != layout.values().keyEnd(); ++it) {
            values.insert(*it);
            for (qsizetype dot = it->indexOf(u'.'); dot > 0; dot = it->indexOf(u'.', dot + 1))
                objects.insert(it->first(dot));
        }
    }
    QSet<QString> values;
    QSet<QString> objects;
};

void collect(const TSuperObject &object, const QString &prefix, const KnownPaths *known,
             TSettingsDocument &document)
{
    const QStringList &keys = object.keys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const TSuperObject &value = object.at(i);
        const QString path = prefix.isEmpty() ? keys[i] : prefix + u'.' + keys[i];
        if (value.kind() == TSuperObject::Kind::Object) {
            if (!known || known->objects.contains(path))
                collect(value, path, known, document);
            continue;
        }
        if (known && !known->values.contains(path))
            continue;
        switch (value.kind()) {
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
        collect(root, QString(), nullptr, document);
    return document;
}

TSettingsDocument settingsDocumentFrom(const TSuperObject &root, const TSettingsDocument &layout)
{
    TSettingsDocument document;
    const KnownPaths known(layout);
    if (root.isObject())
        collect(root, QString(), &known, document);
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
    if (isFileAbsent(m_filePath)) {
        if (m_current.isEmpty())
            m_current = m_defaults;
        Apply(m_current, target);
        return;
    }

    const QString versionPath = SettingsFileVersionPath.toString();
    QByteArray bytes;
    bool failed = false;
    std::optional<QString> version; // the file's settings version, when it names one
    QString failure; // the reader's error, or the reason the file could not be read
    // The reader the configuration uses: a FIFO, a device or a huge file at this name is
    // refused without waiting on it or reading it.
    Result<QByteArray> read = readRegularFile(m_filePath, maxSettingsFileSize);
    if (read) {
        bytes = std::move(read).value();
    } else {
        failed = true;
        failure = failureText(read.failure());
    }
    if (!failed) {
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
                m_current = settingsDocumentFrom(*parsed.Value, m_defaults);
        }
    }

    if (failed) {
        const std::optional<QString> kept =
            keepUnusableFile(bytes, QStringLiteral("could not be read (%1)").arg(failure), target);
        QString message = localized(TextId::MsgSettingsUnreadable) + failure;
        if (kept)
            message += localized(TextId::MsgSettingsKeptAs).arg(QDir::toNativeSeparators(*kept));
        target.showError(message);
        m_current = m_defaults;
        m_newSettings = false;
    } else if (version != m_defaults.text(versionPath)) {
        // A file of another settings version is ignored as a whole, without a message; its
        // copy keeps the user's values from being lost when this run saves.
        if (!QString::fromUtf8(bytes).trimmed().isEmpty()) {
            (void)keepUnusableFile(bytes,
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

QString TSettings::keptCopyPath(const QByteArray &bytes) const
{
    // Every copy stays: "settings.tolvane.broken", then ".broken.2", ".broken.3"... A copy that
    // already holds these very bytes is the one to name again, so that a file which stays
    // broken over many starts is kept once.
    const QString first = brokenFilePath();
    for (int number = 1; number < maxKeptCopies; ++number) {
        const QString name = number == 1 ? first : first + u'.' + QString::number(number);
        if (isFileAbsent(name))
            return name;
        const Result<QByteArray> held = readRegularFile(name, bytes.size());
        if (held && held.value() == bytes)
            return name;
    }
    // So many copies are a loop of failed starts, not a history worth keeping: the last one is
    // replaced.
    return first + u'.' + QString::number(maxKeptCopies);
}

std::optional<QString> TSettings::keepUnusableFile(const QByteArray &bytes, const QString &reason,
                                                   TSettingsTarget &target) const
{
    if (bytes.isEmpty()) {
        target.writeLog(QStringLiteral("Settings file %1 %2; defaults apply, nothing to keep")
                            .arg(QDir::toNativeSeparators(m_filePath), reason));
        return std::nullopt;
    }
    const QString kept = keptCopyPath(bytes);
    // Copied rather than renamed: the bytes already read are what the user had, and the file
    // itself stays in place until the defaults are saved over it.
    const Result<void> saved = writeFileAtomically(kept, bytes);
    if (saved) {
        target.writeLog(
            QStringLiteral("Settings file %1 %2; defaults apply, the file was kept "
                           "as %3")
                .arg(QDir::toNativeSeparators(m_filePath), reason, QDir::toNativeSeparators(kept)));
        return kept;
    }
    target.writeLog(QStringLiteral("Settings file %1 %2; defaults apply, the file could not "
                                   "be kept as %3: %4")
                        .arg(QDir::toNativeSeparators(m_filePath), reason,
                             QDir::toNativeSeparators(kept), saved.failure().detail));
    return std::nullopt;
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
