#include "document/LineDiff.h"

#include <QHash>

#include <algorithm>

namespace {

// Past this many differences the search (whose memory grows with their square) gives up on
// the shortest script.
constexpr int maxDifferences = 2000;

using Kind = DiffLine::Kind;

// Myers' greedy search over the lines between the common head and tail: `a` and `b` are the
// lines as numbers. Appends the script of a[0..n) against b[0..m) to `out`, indices offset by
// `aFrom` and `bFrom`; false, with nothing appended, when they differ in too many lines.
bool shortestScript(const std::vector<int> &a, const std::vector<int> &b, int aFrom, int bFrom,
                    std::vector<DiffLine> &out)
{
    const int n = int(a.size());
    const int m = int(b.size());
    const int limit = std::min(n + m, maxDifferences);
    // v[k + offset]: the furthest x reached on diagonal k = x - y.
    const int offset = limit + 1;
    std::vector<int> v(size_t(2 * limit + 3), 0);
    // The diagonals of each step, kept for the way back: step d holds k in [-d, d].
    std::vector<std::vector<int>> trace;
    int steps = -1;
    for (int d = 0; d <= limit && steps < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[size_t(k - 1 + offset)] < v[size_t(k + 1 + offset)]))
                        ? v[size_t(k + 1 + offset)]
                        : v[size_t(k - 1 + offset)] + 1;
            int y = x - k;
            while (x < n && y < m && a[size_t(x)] == b[size_t(y)]) {
                ++x;
                ++y;
            }
            v[size_t(k + offset)] = x;
            if (x >= n && y >= m) {
                steps = d;
                break;
            }
        }
        trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
    }
    if (steps < 0)
        return false;

    std::vector<DiffLine> reversed;
    int x = n;
    int y = m;
    for (int d = steps; d > 0; --d) {
        const std::vector<int> &previous = trace[size_t(d - 1)];
        const auto at = [&previous, d](int k) { return previous[size_t(k + d - 1)]; };
        const int k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = at(previousK);
        const int previousY = previousX - previousK;
        while (x > previousX + (down ? 0 : 1) && y > previousY + (down ? 1 : 0)) {
            --x;
            --y;
            reversed.push_back({Kind::Same, aFrom + x, bFrom + y});
        }
        if (down)
            reversed.push_back({Kind::Added, -1, bFrom + --y});
        else
            reversed.push_back({Kind::Removed, aFrom + --x, -1});
    }
    while (x > 0) {
        --x;
        --y;
        reversed.push_back({Kind::Same, aFrom + x, bFrom + y});
    }
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
    return true;
}

} // namespace

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        lines << text.sliced(start, i - start).toString();
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.sliced(start).toString();
    return lines;
}

std::vector<DiffLine> diffLines(const QStringList &before, const QStringList &after)
{
    std::vector<DiffLine> script;
    script.reserve(size_t(std::max(before.size(), after.size())));
    int head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    int tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    for (int i = 0; i < head; ++i)
        script.push_back({Kind::Same, i, i});

    // The lines between as numbers, so that the search compares integers.
    QHash<QString, int> numbers;
    const auto number = [&numbers](const QString &line) {
        const auto found = numbers.constFind(line);
        return found != numbers.cend() ? *found : *numbers.insert(line, int(numbers.size()));
    };
    std::vector<int> a;
    std::vector<int> b;
    for (qsizetype i = head; i < before.size() - tail; ++i)
        a.push_back(number(before[i]));
    for (qsizetype i = head; i < after.size() - tail; ++i)
        b.push_back(number(after[i]));
    if (!shortestScript(a, b, head, head, script)) {
        for (int i = 0; i < int(a.size()); ++i)
            script.push_back({Kind::Removed, head + i, -1});
        for (int i = 0; i < int(b.size()); ++i)
            script.push_back({Kind::Added, -1, head + i});
    }

    for (int i = 0; i < tail; ++i)
        script.push_back({Kind::Same, int(before.size()) - tail + i, int(after.size()) - tail + i});

    // Removed lines before added ones within each changed stretch, as readers expect them.
    for (auto stretch = script.begin(); stretch != script.end();) {
        const auto end = std::find_if(stretch, script.end(),
                                      [](const DiffLine &line) { return line.kind == Kind::Same; });
        std::stable_partition(stretch, end,
                              [](const DiffLine &line) { return line.kind == Kind::Removed; });
        stretch = end == script.end() ? end : end + 1;
    }
    return script;
}

std::vector<DiffHunk> diffHunks(const std::vector<DiffLine> &lines, int context)
{
    std::vector<DiffHunk> hunks;
    const int count = int(lines.size());
    // Where each line stands in both texts, for hunks that begin with a line of only one.
    std::vector<int> beforeAt(size_t(count) + 1, 0);
    std::vector<int> afterAt(size_t(count) + 1, 0);
    for (int i = 0; i < count; ++i) {
        beforeAt[size_t(i) + 1] = beforeAt[size_t(i)] + (lines[size_t(i)].before >= 0 ? 1 : 0);
        afterAt[size_t(i) + 1] = afterAt[size_t(i)] + (lines[size_t(i)].after >= 0 ? 1 : 0);
    }
    int i = 0;
    while (i < count) {
        if (lines[size_t(i)].kind == Kind::Same) {
            ++i;
            continue;
        }
        const int first = std::max(0, i - context);
        int last = i; // one past the last changed line taken in
        int j = i;
        while (j < count) {
            if (lines[size_t(j)].kind != Kind::Same) {
                last = ++j;
                continue;
            }
            // A run of unchanged lines ends the hunk when it is longer than both contexts.
            int same = j;
            while (same < count && lines[size_t(same)].kind == Kind::Same)
                ++same;
            if (same == count || same - j > 2 * context)
                break;
            j = same;
        }
        const int end = std::min(count, last + context);
        DiffHunk hunk;
        hunk.beforeStart = beforeAt[size_t(first)];
        hunk.afterStart = afterAt[size_t(first)];
        hunk.beforeCount = beforeAt[size_t(end)] - hunk.beforeStart;
        hunk.afterCount = afterAt[size_t(end)] - hunk.afterStart;
        hunk.lines.assign(lines.begin() + first, lines.begin() + end);
        hunks.push_back(std::move(hunk));
        i = end;
    }
    return hunks;
}
