/*
 * Finds XVM's default configuration near a boot file and compares a loaded configuration tree with
 * the defaults' tree. The comparison walks both trees from their roots in step. It matches each
 * configuration member to the default member with the same key, and recurses where both values are
 * objects. A key the defaults lack is checked against the default keys for a near miss. Warnings
 * pass through one set, so a member reached through several references is reported once.
 */
#include "gameload/GameDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <set>

namespace {

// How many folders above the configuration's own the default one is looked for.
constexpr int FoldersUp = 3;

// Edits between two keys, a swap of neighbours counting as one; anything over `limit` is
// limit + 1.
int editDistanceWithin(QStringView a, QStringView b, int limit)
{
    // When the lengths differ by more than the limit, at least that many insertions are needed, so
    // no table is built.
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    const size_t width = size_t(b.size() + 1);
    // Three rows of the table are kept: the row two above the current one is needed for the swap
    // of neighbours.
    std::vector<int> before(width), previous(width), row(width);
    for (size_t j = 0; j < width; ++j)
        previous[j] = int(j);
    // Letters are compared case folded, so "Key" and "key" are zero edits apart.
    const auto same = [&](qsizetype i, qsizetype j) {
        return a[i].toCaseFolded() == b[j].toCaseFolded();
    };
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const size_t k = size_t(j);
            int cost = std::min(
                {previous[k - 1] + (same(i - 1, j - 1) ? 0 : 1), previous[k] + 1, row[k - 1] + 1});
            // Example: "ab" against "ba". At i = 2, j = 2 both crossed letters match, so the cost
            // is before[0] + 1 = 1 instead of the 2 that two changes would take.
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1))
                cost = std::min(cost, before[k - 2] + 1);
            row[k] = cost;
            best = std::min(best, cost);
        }
        // The smallest cell of a row never falls in the rows below it, so once a whole row exceeds
        // the limit the answer is settled.
        if (best > limit)
            return limit + 1;
        std::swap(before, previous);
        std::swap(previous, row);
    }
    // After the last swap the final row is held in `previous`; its last cell compares all of `a`
    // with all of `b`.
    return std::min(previous[width - 1], limit + 1);
}

class Comparison
{
public:
    Comparison(const LoadedTree &config, const LoadedTree &defaults,
               std::vector<GameFinding> &findings)
        : m_config(config), m_defaults(defaults), m_findings(findings)
    {
    }

    // Both indexes must name values that are objects, that is, with a memberCount of zero or more.
    // Leaves carry -1.
    void compare(int value, int defaultValue)
    {
        const LoadedValue &object = m_config.values[size_t(value)];
        const LoadedValue &defaultObject = m_defaults.values[size_t(defaultValue)];
        for (int i = object.firstMember; i < object.firstMember + object.memberCount; ++i) {
            const LoadedMember &member = m_config.members[size_t(i)];
            const int known = defaultMember(defaultValue, defaultObject, member.member->key);
            // A key the defaults lack is not compared further; it is only checked for being a slip
            // of a known key.
            if (known < 0) {
                nearMiss(member, defaultObject);
                continue;
            }
            compareValue(member, m_defaults.members[size_t(known)].value);
        }
    }

private:
    void compareValue(const LoadedMember &member, int defaultValue)
    {
        const LoadedValue &value = m_config.values[size_t(member.value)];
        const LoadedValue &fallback = m_defaults.values[size_t(defaultValue)];
        const GameKind kind = value.file->parse.tree.node(value.node).kind;
        const GameKind defaultKind = fallback.file->parse.tree.node(fallback.node).kind;
        if (kind == GameKind::Invalid)
            return;
        // A default with members is an object. The configuration's value is compared member by
        // member only if it is an object too.
        if (fallback.memberCount >= 0) {
            if (value.memberCount >= 0)
                compare(member.value, defaultValue);
            else if (kind != GameKind::Reference) // one XVM did not follow: not known
                warn(member, QStringLiteral("XVM expects an object here and keeps its default "
                                            "instead of this value"));
        } else if (defaultKind == GameKind::Array) {
            if (kind != GameKind::Array && kind != GameKind::Reference)
                warn(member, QStringLiteral("XVM expects a list here and keeps its default "
                                            "instead of this value"));
        } else if (defaultKind == GameKind::True || defaultKind == GameKind::False) {
            // Only a quoted string is questioned here; numbers, null and other kinds are left
            // alone.
            if (kind != GameKind::String)
                return;
            // A string node's `first` indexes the string table of its file's tree.
            const QString &text =
                value.file->parse.tree
                    .strings[size_t(value.file->parse.tree.node(value.node).first)];
            if (text.compare(u"true", Qt::CaseInsensitive) != 0 &&
                text.compare(u"false", Qt::CaseInsensitive) != 0)
                warn(member, QStringLiteral("XVM expects true or false here, not the string "
                                            "\"%1\"")
                                 .arg(text));
        }
    }

    // The member of a default object under `key`, or -1.
    int defaultMember(int index, const LoadedValue &object, const QString &key)
    {
        // Small objects are searched in place; large ones get an index, built once.
        if (object.memberCount <= 8) {
            // The search runs from the last member backwards, so where a key appears twice the
            // later copy wins, just as the later insert wins in the hash below.
            for (int i = object.firstMember + object.memberCount - 1; i >= object.firstMember; --i)
                if (m_defaults.members[size_t(i)].member->key == key)
                    return i;
            return -1;
        }
        // Indexes are kept by the default value's index, so each large default object is hashed
        // once for the whole comparison.
        auto found = m_indexes.find(index);
        if (found == m_indexes.end()) {
            QHash<QString, int> keys;
            keys.reserve(object.memberCount);
            for (int i = object.firstMember; i < object.firstMember + object.memberCount; ++i)
                keys.insert(m_defaults.members[size_t(i)].member->key, i);
            found = m_indexes.insert(index, std::move(keys));
        }
        return found->value(key, -1);
    }

    // The first default key, in member order, that isNearMissKey accepts is suggested; at most one
    // suggestion is given.
    void nearMiss(const LoadedMember &member, const LoadedValue &defaultObject)
    {
        const QString &key = member.member->key;
        for (int i = defaultObject.firstMember;
             i < defaultObject.firstMember + defaultObject.memberCount; ++i) {
            const QString &known = m_defaults.members[size_t(i)].member->key;
            if (isNearMissKey(key, known)) {
                warn(member,
                     QStringLiteral("XVM ignores this key; did you mean \"%1\"?").arg(known));
                return;
            }
        }
    }

    void warn(const LoadedMember &member, const QString &message)
    {
        // A block that references bring to several places is reported once.
        if (!m_reported.insert({member.file, member.member->keyOffset, message}).second)
            return;
        GameFinding finding;
        finding.offset = member.member->keyOffset;
        finding.severity = GameSeverity::Warning;
        finding.message = message;
        GameLoader::placeFinding(*member.file, finding);
        m_findings.push_back(std::move(finding));
    }

    const LoadedTree &m_config;
    const LoadedTree &m_defaults;
    std::vector<GameFinding> &m_findings;
    QHash<int, QHash<QString, int>> m_indexes;
    std::set<std::tuple<const GameFile *, qsizetype, QString>> m_reported;
};

} // namespace

bool isNearMissKey(const QString &key, const QString &known)
{
    // Exactly equal keys are not a slip.
    if (key == known)
        return false;
    if (key.compare(known, Qt::CaseInsensitive) == 0)
        return true;
    // Short keys are too alike to guess between: "x" is one letter from "y".
    const qsizetype shorter = std::min(key.size(), known.size());
    if (shorter < 4)
        return false;
    // Example: "colr" against "color" gives shorter = 4 and limit 1; one letter is left out, so it
    // is a near miss. Keys of six or more letters allow two edits.
    const int limit = shorter < 6 ? 1 : 2;
    return editDistanceWithin(key, known, limit) <= limit;
}

QString defaultBootIn(const QString &folder, GameTextSource &source)
{
    // QFileInfo checks the disk, so the located name counts only if a regular file exists there.
    const QString boot = source.locate(QDir::cleanPath(folder + QStringLiteral("/@xvm.xc")));
    return QFileInfo(boot).isFile() ? boot : QString();
}

QString findDefaultBoot(const QString &bootFile, GameTextSource &source)
{
    QDir folder = QFileInfo(bootFile).absoluteDir();
    // The "default" folder beside the boot file is tried first, then the one in each parent up to
    // FoldersUp levels, so at most four folders are tried. A failed cdUp at the top of the tree
    // stops the search early.
    for (int up = 0; up <= FoldersUp; ++up) {
        const QString boot = defaultBootIn(folder.filePath(QStringLiteral("default")), source);
        if (!boot.isEmpty())
            return boot;
        if (!folder.cdUp())
            break;
    }
    return {};
}

void compareWithDefaults(const LoadedTree &config, const LoadedTree &defaults,
                         std::vector<GameFinding> &findings)
{
    // Both trees need a root object to compare; otherwise no warnings are added.
    if (config.empty() || defaults.empty())
        return;
    if (config.values[size_t(config.root)].memberCount < 0 ||
        defaults.values[size_t(defaults.root)].memberCount < 0)
        return;
    Comparison(config, defaults, findings).compare(config.root, defaults.root);
}
