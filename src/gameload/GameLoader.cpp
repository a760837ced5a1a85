/*
 * Loads an XVM configuration as XVM does: from the boot file's root, through every reference, into
 * one LoadedTree of values and members. Files are read through a GameTextSource, and each parsed
 * file is cached under its case-folded located name until its revision changes. A Walk lives for
 * one load. It adds each file it uses to the load, marks every node where it resolved a reference,
 * keeps a stack against cycles and keeps a set so each finding is reported once. After the walk,
 * references it never reached are resolved as warnings, and the findings are sorted by file and
 * offset.
 */
#include "gameload/GameLoader.h"

#include "references/ReferencePath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

const QString refKey = QStringLiteral("$ref");

QString foldedName(const QString &fileName)
{
    // Case folding lets names that differ only in letter case share one cache slot.
    return fileName.toCaseFolded();
}

// What a value refers to, in either way of writing it: ${"file":"path"}, or an object with a
// "$ref" member holding {"file": ..., "path": ...}.
struct ReferenceTarget
{
    bool valid = false;
    QString file; // empty: the current file
    QString path;
};

// A "$ref" value that is not an object gives an invalid target. A missing or non-string "file" or
// "path" becomes empty text, and an empty file means the current file.
ReferenceTarget referenceOfRefValue(const GameTree &tree, int refValue)
{
    ReferenceTarget target;
    const GameNode &node = tree.node(refValue);
    if (node.kind != GameKind::Object)
        return target;
    target.valid = true;
    const auto text = [&](QStringView key) {
        const GameMember *member = tree.member(refValue, key);
        if (!member)
            return QString();
        const GameNode &value = tree.node(member->value);
        return value.kind == GameKind::String ? tree.strings[size_t(value.first)] : QString();
    };
    target.file = text(u"file");
    target.path = text(u"path");
    return target;
}

// Names a value's kind for messages; a reference is named as an object.
QString kindName(GameKind kind)
{
    switch (kind) {
    case GameKind::Object:
    case GameKind::Reference:
        return QStringLiteral("an object");
    case GameKind::Array:
        return QStringLiteral("a list");
    case GameKind::String:
        return QStringLiteral("a string");
    case GameKind::Number:
        return QStringLiteral("a number");
    case GameKind::True:
    case GameKind::False:
        return QStringLiteral("a boolean");
    case GameKind::Null:
        return QStringLiteral("null");
    case GameKind::Invalid:
        break;
    }
    return QStringLiteral("not readable");
}

// A key that exists only in another letter case or with other blanks: what the user meant.
QString keyLookingLike(const GameTree &tree, int object, const QString &key)
{
    // Example: the key "textColor" finds a member written "text color", because both become
    // "textcolor".
    const auto plain = [](const QString &text) {
        QString out = text.toCaseFolded();
        out.remove(u' ');
        return out;
    };
    const QString wanted = plain(key);
    const GameNode &node = tree.node(object);
    for (int i = node.first; i < node.first + node.count; ++i)
        if (plain(tree.members[size_t(i)].key) == wanted)
            return tree.members[size_t(i)].key;
    return {};
}

} // namespace

QString GameFile::folder() const
{
    return QFileInfo(fileName).path();
}

bool GameLoad::loads() const
{
    return std::none_of(findings.begin(), findings.end(), [](const GameFinding &finding) {
        return finding.severity == GameSeverity::Error;
    });
}

GameLoader::GameLoader(GameTextSource &source) : m_source(source) {}

GameLoader::~GameLoader() = default;

std::shared_ptr<const GameFile> GameLoader::file(const QString &fileName)
{
    // The cache stores and compares the located name, so two spellings that the source locates to
    // one file share one record.
    const QString located = m_source.locate(QDir::cleanPath(fileName));
    const quint64 revision = m_source.revision(located);
    std::shared_ptr<GameFile> &slot = m_files[foldedName(located)];
    // A record is reused only if both its name and its revision match. Any change makes a new
    // record, so a holder of the old shared_ptr keeps the old text and can tell by pointer that
    // the file changed.
    if (slot && slot->fileName == located && slot->revision == revision)
        return slot;
    auto file = std::make_shared<GameFile>();
    file->fileName = located;
    file->revision = revision;
    GameTextSource::Entry entry = m_source.read(located);
    file->missing = entry.missing;
    file->failure = std::move(entry.failure);
    // A missing or unreadable file gets no parse and no line starts, so its tree stays empty.
    if (!file->missing && !file->failure) {
        file->parse = parseGameText(entry.text.text);
        // The source's decoding errors are placed before the parser's own errors.
        if (!entry.text.errors.empty())
            file->parse.errors.insert(file->parse.errors.begin(), entry.text.errors.begin(),
                                      entry.text.errors.end());
        // lineStarts holds 0 and then the offset after each newline, in rising order, for
        // placeFinding's binary search.
        file->lineStarts.push_back(0);
        const QString &text = entry.text.text;
        for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1))
            file->lineStarts.push_back(i + 1);
    }
    slot = std::move(file);
    return slot;
}

void GameLoader::placeFinding(const GameFile &file, GameFinding &finding)
{
    finding.fileName = file.fileName;
    const auto after =
        std::upper_bound(file.lineStarts.begin(), file.lineStarts.end(), finding.offset);
    const qsizetype line = std::max<qsizetype>(after - file.lineStarts.begin(), 1);
    finding.line = int(line);
    finding.column =
        int(finding.offset - (file.lineStarts.empty() ? 0 : file.lineStarts[size_t(line - 1)]) + 1);
}

// One load: the walk from the boot file through every reference, as XVM makes it.
class GameLoader::Walk
{
public:
    Walk(GameLoader &loader, GameLoad &load) : m_loader(loader), m_load(load) {}

    void run(const QString &bootFile)
    {
        const GameFile *boot = use(bootFile);
        if (!boot->loads()) {
            reportFileProblems(*boot, std::nullopt);
            // What could be read is walked all the same, so that one run shows the errors of
            // the files it leads to as well.
            if (boot->parse.tree.empty())
                return;
        }
        // The boot file is also `current`, so its references that name no file resolve inside it.
        m_load.tree.root = walkValue(boot, boot->parse.tree.root(), boot, 0);
        // This must come after the walk, because only then are all the reached nodes marked.
        findUnusedBrokenReferences();
    }

private:
    using Member = std::pair<const GameFile *, const GameMember *>;

    // A file of this load; kept alive by the load.
    const GameFile *use(const QString &fileName)
    {
        std::shared_ptr<const GameFile> file = m_loader.file(fileName);
        const GameFile *raw = file.get();
        // The first use adds the file to the load, which holds its shared_ptr so the raw pointers
        // stay valid for the walk. It also sizes the file's visited flags to its node count.
        if (m_used.insert(raw).second) {
            m_load.files.push_back(std::move(file));
            m_visited[raw].assign(raw->parse.tree.nodes.size(), false);
        }
        return raw;
    }

    void report(const GameFile &file, qsizetype offset, GameSeverity severity,
                const QString &message)
    {
        // A reference walked from many places would otherwise repeat the same finding.
        if (!m_reported.insert({&file, offset, message}).second)
            return;
        GameFinding finding;
        finding.offset = offset;
        finding.severity = severity;
        finding.message = message;
        placeFinding(file, finding);
        m_load.findings.push_back(std::move(finding));
    }

    // The errors of a file XVM reads but cannot load; `at` names the reference that led there.
    void reportFileProblems(const GameFile &file,
                            std::optional<std::pair<const GameFile *, qsizetype>> at)
    {
        const QString name = QFileInfo(file.fileName).fileName();
        QString why;
        if (file.missing)
            why = QStringLiteral("file \"%1\" not found").arg(name);
        else if (file.failure)
            why = QStringLiteral("file \"%1\" cannot be read: %2")
                      .arg(name, file.failure->detail.isEmpty()
                                     ? QStringLiteral("not a regular file, or too large")
                                     : file.failure->detail);
        else
            why = QStringLiteral("file \"%1\" does not load").arg(name);
        // Reached through a reference, the problem is placed at that reference. A boot file that
        // is missing or unreadable gets it at offset 0. A file that only fails to parse gets its
        // parse errors and no summary line.
        if (at)
            report(*at->first, at->second, GameSeverity::Error,
                   QStringLiteral("Bad reference: ") + why);
        else if (file.missing || file.failure)
            report(file, 0, GameSeverity::Error, why);
        for (const GameTextError &error : file.parse.errors)
            report(file, error.offset, GameSeverity::Error, error.message);
    }

    // The file a reference written as `name` names from `current`; the same names come back
    // many times in one walk.
    const GameFile *fileNamed(const GameFile *current, const QString &name)
    {
        // The cache key includes the referring file, because one relative name can name different
        // files from different folders.
        const auto key = std::make_pair(current, name);
        const auto found = m_named.constFind(key);
        if (found != m_named.cend())
            return found.value();
        // Relative names are resolved against the referring file's folder.
        const GameFile *file = use(QDir(current->folder()).absoluteFilePath(name));
        m_named.insert(key, file);
        return file;
    }

    int addLeaf(const GameFile *file, int node)
    {
        // A leaf has a memberCount of -1; the comparison with the defaults uses that to tell
        // leaves from objects.
        m_load.tree.values.push_back({file, node, 0, -1});
        return int(m_load.tree.values.size()) - 1;
    }

    bool overBudget(const GameFile *file, qsizetype offset)
    {
        // Once the tree holds MaxValues values, every further value becomes a leaf. The warning is
        // given once per load, at the first place the walk stopped.
        if (qsizetype(m_load.tree.values.size()) < MaxValues)
            return false;
        if (!m_budgetReported) {
            m_budgetReported = true;
            report(*file, offset, GameSeverity::Warning,
                   QStringLiteral("the configuration grows beyond %1 values through its "
                                  "references; not followed further")
                       .arg(MaxValues));
        }
        return true;
    }

    // A value written in `file` at `node`, walked with `current` as the file references are
    // relative to.
    int walkValue(const GameFile *file, int node, const GameFile *current, int level)
    {
        const GameTree &tree = file->parse.tree;
        const GameNode &n = tree.node(node);
        if (overBudget(file, n.offset))
            return addLeaf(file, node);
        switch (n.kind) {
        case GameKind::Reference: {
            const GameReference &reference = tree.references[size_t(n.first)];
            return walkReference(
                file, node, n.offset,
                {true, reference.hasFile ? reference.file : QString(), reference.path}, {}, current,
                level);
        }
        case GameKind::Object: {
            std::vector<Member> members;
            members.reserve(size_t(n.count));
            for (int i = n.first; i < n.first + n.count; ++i)
                if (!tree.members[size_t(i)].shadowed)
                    members.emplace_back(file, &tree.members[size_t(i)]);
            return walkMembers(file, node, std::move(members), current, level);
        }
        case GameKind::Array:
            // An array's items are walked for their references and findings, but the array is
            // stored as a leaf, so its items are not in the loaded tree.
            for (int i = n.first; i < n.first + n.count; ++i)
                walkValue(file, tree.items[size_t(i)], current, level + 1);
            return addLeaf(file, node);
        default:
            return addLeaf(file, node);
        }
    }

    // An object made of `members` (from one object, or a reference's target with the referring
    // object's members laid over it); `file` and `node` say where it stands.
    int walkMembers(const GameFile *file, int node, std::vector<Member> members,
                    const GameFile *current, int level)
    {
        // A "$ref" member makes the whole object a reference, and its other members become an
        // overlay on the target.
        const auto ref = std::find_if(members.begin(), members.end(), [](const Member &member) {
            return member.second->key == refKey;
        });
        if (ref != members.end()) {
            const GameFile *refFile = ref->first;
            const int refValue = ref->second->value;
            const ReferenceTarget target = referenceOfRefValue(refFile->parse.tree, refValue);
            const qsizetype offset = ref->second->keyOffset;
            // The member is removed so the overlay does not carry "$ref" into the target again.
            members.erase(ref);
            if (target.valid)
                return walkReference(refFile, refValue, offset, target, std::move(members), current,
                                     level);
            report(*refFile, offset, GameSeverity::Error,
                   QStringLiteral("Bad reference: \"$ref\" must hold an object with \"file\" and "
                                  "\"path\""));
            // An invalid "$ref" leaves its value as a leaf, and the object's other members are
            // dropped.
            return addLeaf(refFile, refValue);
        }
        std::vector<LoadedMember> loaded;
        loaded.reserve(members.size());
        // Each member's value is walked before the object's members are stored. The walk appends
        // nested members to the tree, and storing this object's members only afterwards keeps them
        // next to each other.
        for (const Member &member : members)
            loaded.push_back({member.first, member.second,
                              walkValue(member.first, member.second->value, current, level + 1)});
        LoadedTree &tree = m_load.tree;
        const int first = int(tree.members.size());
        tree.members.insert(tree.members.end(), loaded.begin(), loaded.end());
        tree.values.push_back({file, node, first, int(loaded.size())});
        return int(tree.values.size()) - 1;
    }

    int walkReference(const GameFile *file, int node, qsizetype offset,
                      const ReferenceTarget &reference, std::vector<Member> overlay,
                      const GameFile *current, int level)
    {
        // The node is marked before any check, so findUnusedBrokenReferences never reports it
        // again as unreached.
        m_visited[file][size_t(node)] = true;
        if (level > MaxLevels) {
            report(*file, offset, GameSeverity::Warning,
                   QStringLiteral("more than %1 levels of objects and references: XVM stops "
                                  "following references here")
                       .arg(MaxLevels));
            return addLeaf(file, node);
        }
        // The cycle key includes `current`, because the same written reference resolves
        // differently from another file's folder.
        const auto key = std::make_tuple(file, node, current);
        if (std::find(m_stack.begin(), m_stack.end(), key) != m_stack.end()) {
            report(*file, offset, GameSeverity::Error,
                   QStringLiteral("XVM would not finish loading: this reference leads back to "
                                  "itself"));
            return addLeaf(file, node);
        }
        // If resolving fails, the reason has been reported and the reference stays a leaf.
        const Resolved resolved = resolve(file, offset, reference, current, GameSeverity::Error);
        if (!resolved.file)
            return addLeaf(file, node);
        m_stack.push_back(key);
        const GameFile *target = resolved.file;
        const GameTree &tree = target->parse.tree;
        const GameNode &value = tree.node(resolved.node);
        int result;
        // For an object target, its members that the overlay does not replace come first, then the
        // overlay's members. All of them, overlay members too, are walked with the target as
        // `current`.
        if (value.kind == GameKind::Object) {
            std::vector<Member> members;
            for (int i = value.first; i < value.first + value.count; ++i) {
                const GameMember *member = &tree.members[size_t(i)];
                if (member->shadowed)
                    continue;
                const bool replaced =
                    std::any_of(overlay.begin(), overlay.end(), [&](const Member &over) {
                        return over.second->key == member->key;
                    });
                if (!replaced)
                    members.emplace_back(target, member);
            }
            members.insert(members.end(), overlay.begin(), overlay.end());
            result = walkMembers(target, resolved.node, std::move(members), target, level + 1);
        } else if (value.kind == GameKind::Reference && !overlay.empty()) {
            const GameReference &inner = tree.references[size_t(value.first)];
            result = walkReference(target, resolved.node, value.offset,
                                   {true, inner.hasFile ? inner.file : QString(), inner.path},
                                   std::move(overlay), target, level + 1);
        } else {
            // Any other target, or a reference without an overlay, is walked as written; an
            // overlay on a target that is not an object is dropped.
            result = walkValue(target, resolved.node, target, level + 1);
        }
        // The stack holds only the references that are still open, so reaching the same reference
        // again from elsewhere is not taken for a cycle.
        m_stack.pop_back();
        return result;
    }

    struct Resolved
    {
        const GameFile *file = nullptr;
        int node = -1;
    };

    // The value a reference written at `offset` of `file` stands for, or nothing after
    // reporting why with `severity`.
    Resolved resolve(const GameFile *file, qsizetype offset, const ReferenceTarget &reference,
                     const GameFile *current, GameSeverity severity)
    {
        const QString prefix = severity == GameSeverity::Error
                                   ? QStringLiteral("Bad reference: ")
                                   : QStringLiteral("XVM does not use this value, and its "
                                                    "reference is broken: ");
        // An empty file name means a path inside `current`.
        const GameFile *target =
            reference.file.isEmpty() ? current : fileNamed(current, reference.file);
        // With Error severity, the file's problems are reported at the reference, and whatever
        // parsed is still searched. With Warning severity, one line at the reference says so and
        // the search ends.
        if (!target->loads()) {
            if (severity == GameSeverity::Error) {
                reportFileProblems(*target, std::make_pair(file, offset));
                if (target->parse.tree.empty())
                    return {};
            } else {
                const QString name = QFileInfo(target->fileName).fileName();
                report(*file, offset, severity,
                       prefix + (target->missing ? QStringLiteral("file \"%1\" not found")
                                                 : QStringLiteral("file \"%1\" does not load"))
                                    .arg(name));
                return {};
            }
        }
        const GameTree &tree = target->parse.tree;
        // In a file that does not load, its own errors have been said: a path that fails in
        // what could be read adds nothing.
        const bool quiet = !target->loads();
        int at = tree.root();
        QString walked;
        // Each key of the split path must be a member of the object reached so far. `walked` joins
        // the keys already passed with "." for the messages.
        for (const QString &key : splitReferencePath(reference.path)) {
            if (tree.node(at).kind != GameKind::Object) {
                if (!quiet)
                    report(*file, offset, severity,
                           prefix + QStringLiteral("\"%1\" is %2, not an object")
                                        .arg(walked.isEmpty() ? QStringLiteral("the file") : walked,
                                             kindName(tree.node(at).kind)));
                return {};
            }
            const GameMember *member = tree.member(at, key);
            if (!member) {
                if (quiet)
                    return {};
                const QString near = keyLookingLike(tree, at, key);
                report(*file, offset, severity,
                       prefix + QStringLiteral("no key \"%1\" in %2%3")
                                    .arg(key,
                                         walked.isEmpty()
                                             ? QStringLiteral("\"%1\"").arg(
                                                   QFileInfo(target->fileName).fileName())
                                             : QStringLiteral("\"%1\"").arg(walked),
                                         near.isEmpty()
                                             ? QString()
                                             : QStringLiteral("; did you mean \"%1\"?").arg(near)));
                return {};
            }
            walked += (walked.isEmpty() ? QString() : QStringLiteral(".")) + key;
            at = member->value;
        }
        return {target, at};
    }

    // References the walk never reached, in the files it read and in the files those lead to:
    // XVM never resolves them, so a broken one only means a value XVM does not use.
    void findUnusedBrokenReferences()
    {
        // An index is used instead of iterators because resolve can use new files and append them
        // to m_load.files; files appended this way are then checked as well.
        for (size_t index = 0; index < m_load.files.size(); ++index) {
            const GameFile *file = m_load.files[index].get();
            // A file that does not load has already reported its own errors.
            if (!file->loads())
                continue;
            const GameTree &tree = file->parse.tree;
            for (int node = 0; node < int(tree.nodes.size()); ++node) {
                if (m_visited[file][size_t(node)])
                    continue;
                const GameNode &n = tree.nodes[size_t(node)];
                if (n.kind == GameKind::Reference) {
                    const GameReference &reference = tree.references[size_t(n.first)];
                    resolve(file, n.offset,
                            {true, reference.hasFile ? reference.file : QString(), reference.path},
                            file, GameSeverity::Warning);
                } else if (n.kind == GameKind::Object) {
                    // The walk marks the "$ref" member's value, which is where it resolved.
                    const GameMember *ref = tree.member(node, refKey);
                    // A "$ref" whose value the walk reached has been resolved already; an object
                    // without one is no reference.
                    if (!ref || m_visited[file][size_t(ref->value)])
                        continue;
                    const ReferenceTarget target = referenceOfRefValue(tree, ref->value);
                    if (target.valid)
                        resolve(file, ref->keyOffset, target, file, GameSeverity::Warning);
                }
            }
        }
    }

    GameLoader &m_loader;
    GameLoad &m_load;
    std::set<const GameFile *> m_used;
    // Resolved files, keyed by the referring file and the name as written.
    QHash<std::pair<const GameFile *, QString>, const GameFile *> m_named;
    // One flag per node of each used file, set where the walk resolved a reference.
    QHash<const GameFile *, std::vector<bool>> m_visited;
    std::set<std::tuple<const GameFile *, qsizetype, QString>> m_reported;
    // The references being followed now, each with the file it was relative to; a repeat means a
    // cycle.
    std::vector<std::tuple<const GameFile *, int, const GameFile *>> m_stack;
    bool m_budgetReported = false;
};

GameLoad GameLoader::load(const QString &bootFile)
{
    GameLoad result;
    // The located name becomes the load's boot name, so it matches the names that the findings
    // carry.
    result.bootFile = m_source.locate(QDir::cleanPath(bootFile));
    Walk(*this, result).run(result.bootFile);
    // Findings are made in walk order; sorting stably by file and offset lists them as they stand
    // in the files.
    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [](const GameFinding &a, const GameFinding &b) {
                         return std::tie(a.fileName, a.offset) < std::tie(b.fileName, b.offset);
                     });
    return result;
}
