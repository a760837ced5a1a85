/*
 * Reads a syntax scheme from a line-based text. The text has "[scheme]", "[folding]" and rule
 * sections such as "[range name]", each followed by "key = value" lines, with '#' starting a
 * comment line. SchemeReader keeps the current section and its 1-based line number, and sends each
 * key to the handler for that section. Each rule header appends a rule and records the header's
 * line. When every line has been read, finishRules checks the rules as a whole. Any error stops
 * reading and carries the error kind, the line and a detail text.
 */
#include "syntax/SyntaxScheme.h"

#include "settings/Themes.h"

#include <QFile>

namespace {

// Maps a rule header's first word to the kind of rule it opens.
struct SectionKind
{
    const char *word;
    SyntaxRuleKind kind;
};

constexpr SectionKind ruleSections[] = {
    {"main", SyntaxRuleKind::Main},
    {"range", SyntaxRuleKind::Range},
    {"keys", SyntaxRuleKind::Keys},
    {"set", SyntaxRuleKind::CharSet},
};

enum class Section
{
    None,
    Scheme,
    Rule,
    Folding,
};

// Accepts exactly '#' followed by six characters that parse as hexadecimal, so "#FF8000" gives
// 0xFF8000. "#F80" and "FF8000" are rejected.
std::optional<quint32> parseColor(QStringView value)
{
    if (value.size() != 7 || value[0] != QLatin1Char('#'))
        return std::nullopt;
    bool ok = false;
    const uint rgb = value.mid(1).toUInt(&ok, 16);
    return ok ? std::optional<quint32>(rgb) : std::nullopt;
}

// Only lower-case "yes" and "no" are flags; "Yes" or "true" is rejected.
std::optional<bool> parseFlag(QStringView value)
{
    if (value == u"yes")
        return true;
    if (value == u"no")
        return false;
    return std::nullopt;
}

// Sets one bit for each byte value of the text, so repeated characters are harmless.
std::bitset<256> byteSet(const QByteArray &bytes)
{
    std::bitset<256> set;
    for (const char c : bytes)
        set.set(static_cast<unsigned char>(c));
    return set;
}

// Reads the document line by line, keeping the section it is in.
class SchemeReader
{
public:
    // Meant for a single pass: all state lives in the members, and readSyntaxScheme makes a new
    // reader for each call.
    SchemeReadResult read(const QString &text);

private:
    std::optional<SchemeReadError> startSection(QStringView header);
    std::optional<SchemeReadError> schemeValue(QStringView key, const QString &value);
    std::optional<SchemeReadError> ruleValue(QStringView key, const QString &value);
    std::optional<SchemeReadError> foldingValue(QStringView key, const QString &value);
    std::optional<SchemeReadError> finishRules();
    [[nodiscard]] SchemeReadError fail(SchemeError error, const QString &detail = {}) const
    {
        return {error, m_line, detail};
    }

    SyntaxScheme m_scheme;
    // Each "sample" line is collected in order and joined with '\n' once reading ends.
    QStringList m_sample;
    // The header line of each rule, kept parallel to rules, so that errors found in finishRules
    // point at the rule's header.
    std::vector<int> m_ruleLines;
    Section m_section = Section::None;
    int m_line = 0;
};

SchemeReadResult SchemeReader::read(const QString &text)
{
    // Splitting on '\n' and then dropping a trailing '\r' reads both LF and CR LF files.
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    for (QStringView line : lines) {
        ++m_line;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        // A line is blank or a comment when, after trimming, it is empty or starts with '#'.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        std::optional<SchemeReadError> error;
        // A header must start with '[' and end with ']' without trimming. An indented "[main x]"
        // is read as a key line instead and fails with NotKeyValue, since it has no '='.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            error = startSection(line.sliced(1, line.size() - 2));
        } else {
            // The split is at the first '=', so a value may itself contain '='.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                return {std::nullopt, fail(SchemeError::NotKeyValue, line.toString())};
            const QStringView key = line.first(equals).trimmed();
            QStringView value = line.sliced(equals + 1);
            // Only one space after '=' is dropped. "sample =     if" keeps four blanks of
            // indentation.
            if (value.startsWith(QLatin1Char(' ')))
                value = value.sliced(1);
            // Only the sample keeps its blanks: they are its indentation.
            const QString kept = key == u"sample" ? value.toString() : value.trimmed().toString();
            switch (m_section) {
            case Section::None:
                error = fail(SchemeError::LineOutsideSection, line.toString());
                break;
            case Section::Scheme:
                error = schemeValue(key, kept);
                break;
            case Section::Rule:
                error = ruleValue(key, kept);
                break;
            case Section::Folding:
                error = foldingValue(key, kept);
                break;
            }
        }
        if (error)
            return {std::nullopt, *error};
    }
    m_line = 0;
    if (auto error = finishRules())
        return {std::nullopt, *error};
    m_scheme.sample = m_sample.join(QLatin1Char('\n'));
    return {std::move(m_scheme), {SchemeError::MissingMainRule, 0, {}}};
}

std::optional<SchemeReadError> SchemeReader::startSection(QStringView header)
{
    // Returns an error for an unknown word, a missing name, a duplicate name, one rule too many,
    // or a main rule that is not the first rule.
    if (header == u"scheme") {
        m_section = Section::Scheme;
        return std::nullopt;
    }
    if (header == u"folding") {
        m_section = Section::Folding;
        return std::nullopt;
    }
    const qsizetype space = header.indexOf(QLatin1Char(' '));
    // The first word of the header picks the kind; everything after the first space, trimmed, is
    // the rule's name.
    const QStringView word = header.first(space < 0 ? header.size() : space);
    const QString name = space < 0 ? QString() : header.sliced(space + 1).trimmed().toString();
    for (const SectionKind &section : ruleSections) {
        if (word != QLatin1String(section.word))
            continue;
        if (name.isEmpty())
            return fail(SchemeError::UnknownSection, header.toString());
        if (m_scheme.ruleIndex(name) >= 0)
            return fail(SchemeError::DuplicateRule, name);
        if (int(m_scheme.rules.size()) == MaxSyntaxRules)
            return fail(SchemeError::TooManyRules, name);
        const bool isMain = section.kind == SyntaxRuleKind::Main;
        // Only the first rule may be, and must be, the main rule. "[range str]" as the first
        // header fails, and so does a second "[main x]".
        if (isMain != m_scheme.rules.empty())
            return fail(SchemeError::MissingMainRule, name);
        SyntaxRule rule;
        rule.name = name;
        rule.kind = section.kind;
        m_scheme.rules.push_back(std::move(rule));
        // Recorded in step with push_back, so m_ruleLines[i] always belongs to rules[i].
        m_ruleLines.push_back(m_line);
        m_section = Section::Rule;
        return std::nullopt;
    }
    return fail(SchemeError::UnknownSection, header.toString());
}

std::optional<SchemeReadError> SchemeReader::schemeValue(QStringView key, const QString &value)
{
    // ok is changed only by the number keys, so BadNumber below can come only from version or
    // revision.
    bool ok = true;
    if (key == u"name") {
        m_scheme.name = value;
    } else if (key == u"extensions") {
        // A repeated key overwrites the earlier value, except sample, which appends.
        m_scheme.extensions = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else if (key == u"version") {
        m_scheme.version = value.toInt(&ok);
    } else if (key == u"revision") {
        m_scheme.revision = value.toInt(&ok);
    } else if (key == u"background") {
        const auto color = parseColor(value);
        if (!color)
            return fail(SchemeError::BadColor, value);
        m_scheme.background = *color;
    } else if (key == u"delimiters") {
        m_scheme.delimiters = byteSet(value.toLatin1());
    } else if (key == u"sample") {
        m_sample << value;
    } else {
        return fail(SchemeError::UnknownKey, key.toString());
    }
    if (!ok)
        return fail(SchemeError::BadNumber, value);
    return std::nullopt;
}

std::optional<SchemeReadError> SchemeReader::ruleValue(QStringView key, const QString &value)
{
    // A rule always exists here, because the Rule section is entered only after its rule has been
    // pushed.
    SyntaxRule &rule = m_scheme.rules.back();
    const auto flag = [&](bool &target) -> std::optional<SchemeReadError> {
        const auto parsed = parseFlag(value);
        if (!parsed)
            return fail(SchemeError::BadFlag, value);
        target = *parsed;
        return std::nullopt;
    };
    if (key == u"parent") {
        const int parent = m_scheme.ruleIndex(value);
        // A parent must come first, so the rules are always in an order that a scan can use.
        if (parent < 0 || parent == int(m_scheme.rules.size()) - 1)
            return fail(SchemeError::UnknownParent, value);
        const SyntaxRuleKind parentKind = m_scheme.rules[size_t(parent)].kind;
        // Only main and range rules may contain other rules.
        if (parentKind != SyntaxRuleKind::Main && parentKind != SyntaxRuleKind::Range)
            return fail(SchemeError::ParentNotRange, value);
        rule.parent = parent;
    } else if (key == u"class") {
        if (value == u"code")
            rule.tokenClass = TokenClass::Code;
        else if (value == u"string")
            rule.tokenClass = TokenClass::String;
        else if (value == u"comment")
            rule.tokenClass = TokenClass::Comment;
        else
            return fail(SchemeError::BadClass, value);
    } else if (key == u"color") {
        const auto color = parseColor(value);
        if (!color)
            return fail(SchemeError::BadColor, value);
        rule.color = *color;
    } else if (key == u"font") {
        // The style is reset first, so "regular" alone leaves neither flag set and "bold italic"
        // sets both.
        rule.bold = rule.italic = false;
        for (const QString &part : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (part == u"bold")
                rule.bold = true;
            else if (part == u"italic")
                rule.italic = true;
            else if (part != u"regular")
                return fail(SchemeError::BadFont, value);
        }
    } else if (key == u"open" && rule.kind == SyntaxRuleKind::Range) {
        // The range-only keys fall through to UnknownKey under rules of other kinds.
        rule.open = value.toLatin1();
    } else if (key == u"close" && rule.kind == SyntaxRuleKind::Range) {
        rule.close = value.toLatin1();
    } else if (key == u"close-at-line-end" && rule.kind == SyntaxRuleKind::Range) {
        return flag(rule.closeAtLineEnd);
    } else if (key == u"open-part-of-term" && rule.kind == SyntaxRuleKind::Range) {
        // Accepts none, left, right or both; any other word leaves both flags false and fails.
        rule.openPartOfTermLeft = value == u"left" || value == u"both";
        rule.openPartOfTermRight = value == u"right" || value == u"both";
        if (!rule.openPartOfTermLeft && !rule.openPartOfTermRight && value != u"none")
            return fail(SchemeError::BadFlag, value);
    } else if (key == u"words" && rule.kind == SyntaxRuleKind::Keys) {
        // Several "words" lines add to the same list.
        for (const QString &word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            rule.words.push_back(word.toLatin1());
    } else if (key == u"chars" && rule.kind == SyntaxRuleKind::CharSet) {
        rule.chars = byteSet(value.toLatin1());
    } else {
        return fail(SchemeError::UnknownKey, key.toString());
    }
    return std::nullopt;
}

std::optional<SchemeReadError> SchemeReader::foldingValue(QStringView key, const QString &value)
{
    // "skip" and "region" each need exactly two space-separated tokens. Skips accumulate; a later
    // region replaces an earlier one.
    const QStringList pair = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (key == u"skip" || key == u"region") {
        if (pair.size() != 2)
            return fail(SchemeError::MissingField, value);
        if (key == u"skip") {
            m_scheme.folding.skips.push_back({pair[0].toLatin1(), pair[1].toLatin1()});
        } else {
            m_scheme.folding.regionOpen = pair[0].toLatin1();
            m_scheme.folding.regionClose = pair[1].toLatin1();
        }
        return std::nullopt;
    }
    if (key == u"region-includes-close-line") {
        const auto parsed = parseFlag(value);
        if (!parsed)
            return fail(SchemeError::BadFlag, value);
        m_scheme.folding.closeLineInRegion = *parsed;
        return std::nullopt;
    }
    return fail(SchemeError::UnknownKey, key.toString());
}

// Checks what only the whole document can tell: every rule has what its kind needs and hangs
// below the main rule no deeper than a line state can hold.
std::optional<SchemeReadError> SchemeReader::finishRules()
{
    if (m_scheme.rules.empty())
        return fail(SchemeError::MissingMainRule);
    for (size_t i = 0; i < m_scheme.rules.size(); ++i) {
        const SyntaxRule &rule = m_scheme.rules[i];
        // Each check reports the line of the rule's header.
        m_line = m_ruleLines[i];
        if (rule.kind == SyntaxRuleKind::Main)
            continue;
        if (rule.parent < 0)
            return fail(SchemeError::MissingField, QStringLiteral("parent"));
        const bool incomplete =
            (rule.kind == SyntaxRuleKind::Range &&
             (rule.open.isEmpty() || (rule.close.isEmpty() != rule.closeAtLineEnd))) ||
            (rule.kind == SyntaxRuleKind::Keys && rule.words.empty()) ||
            (rule.kind == SyntaxRuleKind::CharSet && rule.chars.none());
        if (incomplete)
            return fail(SchemeError::MissingField, rule.name);
        // Counts the range rules on the chain from this rule upwards, not counting the main rule.
        // A keys rule under range B, under range A, under main has depth 2. The walk ends because
        // each parent has a smaller index.
        int depth = 0;
        for (int at = int(i); m_scheme.rules[size_t(at)].parent >= 0;
             at = m_scheme.rules[size_t(at)].parent) {
            if (m_scheme.rules[size_t(at)].kind == SyntaxRuleKind::Range)
                ++depth;
        }
        if (depth > MaxSyntaxDepth)
            return fail(SchemeError::TooDeep, rule.name);
    }
    return std::nullopt;
}

} // namespace

int SyntaxScheme::ruleIndex(const QString &ruleName) const
{
    // A linear search by exact name, giving the first match or -1.
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i].name == ruleName)
            return int(i);
    }
    return -1;
}

SchemeReadResult readSyntaxScheme(const QString &text)
{
    return SchemeReader().read(text);
}

SchemeReadResult loadSyntaxScheme(int theme, int scheme)
{
    // The resource name comes from schemeResourceName, so out-of-range indexes read scheme 0 of
    // theme 0. The bytes are read as UTF-8.
    const QString path = QStringLiteral(":/tolvane/syntax/%1.scheme")
                             .arg(schemeResourceName(theme, scheme).toString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, {SchemeError::NotFound, 0, path}};
    return readSyntaxScheme(QString::fromUtf8(file.readAll()));
}
