/*
 * Loads the thesaurus file into blocks of properties, macros, codes and interchangeable words. The
 * constructor writes the built-in copy when the file is missing, and on a start with new settings
 * may replace a file whose stamp is older than the built-in one. Load reads with a size cap and
 * parses the JSON, then clears the old content and reads each section. A write failure from
 * construction is reported through Load. The aggregate word and code lists take an entry only when
 * its case-insensitive key is new.
 */
#include "thesaurus/Thesaurus.h"

#include "platform/AtomicWrite.h"
#include "platform/RegularFile.h"
#include "thesaurus/BuiltinThesaurus.h"
#include "thesaurus/ThesaurusBlockNames.h"
#include "thesaurus/VersionCompare.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// Reads system.date as day.month.year. A part that is not a number, a wrong count of parts or an
// impossible date gives an invalid date.
QDate readThesaurusDate(const TSuperObject &root)
{
    const TSuperObject *date = root.find(u"system.date");
    if (date == nullptr || !date->isString())
        return {};
    const QStringList parts = date->asString().trimmed().split(u'.');
    if (parts.size() != 3)
        return {};
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    const int year = parts[2].toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return {};
    return QDate(year, month, day);
}

struct ThesaurusStamp
{
    QDate date;
    QString version;
};

// A stamp exists only when the text parses, the date is valid and system.version is neither an
// array nor an object and is accepted by versionComponents.
std::optional<ThesaurusStamp> readStamp(const QByteArray &bytes)
{
    const QString text = thesaurusText(bytes);
    const RSOResult read = ParseJSON(text);
    if (!read.Value)
        return std::nullopt;
    ThesaurusStamp stamp;
    stamp.date = readThesaurusDate(*read.Value);
    const TSuperObject *version = read.Value->find(u"system.version");
    if (!stamp.date.isValid() || version == nullptr || version->isArray() || version->isObject() ||
        !versionComponents(version->asString()))
        return std::nullopt;
    stamp.version = version->asString();
    return stamp;
}

Result<void> writeThesaurusFile(const QString &fileName, const QByteArray &bytes)
{
    // On the first start the data folder does not exist yet.
    const QString folder = QFileInfo(fileName).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Failure{FailureCode::CannotCreateFolder, QDir::toNativeSeparators(folder)};
    const Result<void> written = writeFileAtomically(fileName, bytes);
    if (!written) {
        // The reason alone would not say which file it concerns.
        return Failure{FailureCode::SystemReason, QDir::toNativeSeparators(fileName) +
                                                      QStringLiteral(": ") +
                                                      written.failure().detail};
    }
    return written;
}

} // namespace

TThesaurus::TThesaurus(const QString &fileName, bool newSettings, TThesaurusQuestions *questions)
    : m_fileName(fileName)
{
    // Both aggregate blocks are marked as applying to every file.
    m_allWords.BlockKind = TSFilesItem::ForAll;
    m_allCodes.BlockKind = TSFilesItem::ForAll;
    // A constructor cannot return the failure, so it waits in m_writeFailure for Load.
    if (const Result<void> checked = runCreationCheck(newSettings, questions); !checked)
        m_writeFailure = checked.failure();
}

Result<void> TThesaurus::runCreationCheck(bool newSettings, TThesaurusQuestions *questions) const
{
    // A missing file is written whatever newSettings says, and no question is asked.
    if (isFileAbsent(m_fileName))
        return writeThesaurusFile(m_fileName, builtinThesaurus());
    if (!newSettings || questions == nullptr)
        return {};
    // Whatever cannot be read here is not replaced either: Load() says why it was not read.
    const Result<QByteArray> bytes = readRegularFile(m_fileName, maxThesaurusFileSize);
    if (!bytes)
        return {};
    const std::optional<ThesaurusStamp> present = readStamp(bytes.value());
    const QByteArray builtin = builtinThesaurus();
    const std::optional<ThesaurusStamp> shipped = readStamp(builtin);
    // Without a stamp on both sides there is nothing to compare, so the file stays.
    if (!present || !shipped)
        return {};
    // The built-in copy counts as newer when its date is later. When its date is not later, it
    // counts as newer if the file's version compares lower. The question is asked only in these
    // cases.
    const bool newer =
        shipped->date > present->date ||
        (shipped->date <= present->date && compareVersions(present->version, shipped->version) < 0);
    if (newer && questions->confirmThesaurusUpdate())
        return writeThesaurusFile(m_fileName, builtin);
    return {};
}

void TThesaurus::clear()
{
    m_propertyBlocks.clear();
    m_macroBlocks.clear();
    m_codeBlocks.clear();
    m_insertWordBlocks.clear();
    m_allWords.Items.clear();
    m_allCodes.Items.clear();
    m_allWordKeys.clear();
    m_allCodeKeys.clear();
    m_tooLarge = false;
}

ThLoadResult TThesaurus::Load(int language)
{
    ThLoadResult result;
    // The failure is copied first, so it reaches the caller even when the read below fails.
    result.WriteFailure = m_writeFailure;
    if (isFileAbsent(m_fileName))
        return result;
    const Result<QByteArray> bytes = readRegularFile(m_fileName, maxThesaurusFileSize);
    if (!bytes) {
        result.ReadFailure = bytes.failure();
        return result;
    }
    const QString text = thesaurusText(bytes.value());
    result.FileRead = true;
    const RSOResult read = ParseJSON(text);
    if (!read.Value) {
        result.Error = read.Error;
        return result;
    }
    // Clearing only after a successful parse keeps the previous content when the text is not JSON.
    clear();
    const TSuperObject &root = *read.Value;
    result.PropertyRead = readPropertySection(root, language);
    result.MacrosRead = readMacroSection(root, language);
    result.CodeRead = readCodeSection(root, language);
    result.InsertWordsRead = readInsertWordSection(root);
    if (m_tooLarge) {
        // Nothing of a thesaurus shaped to fill the memory is kept: it is refused as a text
        // that cannot be parsed, and the error names no position because the text itself is
        // well formed.
        clear();
        result.PropertyRead = result.MacrosRead = result.CodeRead = result.InsertWordsRead = false;
        result.Error.Failed = true;
        return result;
    }
    // Complete needs all four sections. A section that fails does not undo the others.
    result.Complete =
        result.PropertyRead && result.MacrosRead && result.CodeRead && result.InsertWordsRead;
    return result;
}

void TThesaurus::addToAllWords(const RStringsItem &item)
{
    // The kind prefix keeps a property and a macro with the same text apart ("0:color" and
    // "1:color"). Texts that differ only in case collapse to the first one added.
    TTextKey key{QString::number(item.ItemKind) + u':' + item.Text.toLower()};
    // one look-up: the set grows unless the entry was there
    const qsizetype before = m_allWordKeys.size();
    m_allWordKeys.insert(std::move(key));
    if (m_allWordKeys.size() == before)
        return;
    m_allWords.Items.push_back(item);
}

void TThesaurus::addToAllCodes(const RStringsItem &item)
{
    // The NUL between key and text keeps "ab" with "c" apart from "a" with "bc".
    TTextKey key{item.Key.toLower() + QChar(0) + item.Text.toLower()};
    // one look-up: the set grows unless the entry was there
    const qsizetype before = m_allCodeKeys.size();
    m_allCodeKeys.insert(std::move(key));
    if (m_allCodeKeys.size() == before)
        return;
    m_allCodes.Items.push_back(item);
}

int TThesaurus::FindPropertyBlock(const QString &name) const
{
    // Names are compared without regard to case; the first match wins, and -1 means no match.
    return findBlock(m_propertyBlocks, name);
}

int TThesaurus::FindMacroBlock(const QString &name) const
{
    return findBlock(m_macroBlocks, name);
}

int TThesaurus::FindCodeBlock(const QString &name) const
{
    return findBlock(m_codeBlocks, name);
}

int TThesaurus::FindInsertWordBlock(const QString &name) const
{
    return findBlock(m_insertWordBlocks, name);
}
