#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Line by line differences between two texts: the file on disk and the text in the editor.

// The lines of a text: CR LF, LF and CR each end one, and a last line without a break counts;
// an empty text has none. The breaks are not part of the lines, so texts that differ only in
// their kind of line break hold the same lines.
[[nodiscard]] QStringList splitLines(QStringView text);

struct DiffLine
{
    enum class Kind
    {
        Same,
        Removed, // only in the text before
        Added,   // only in the text after
    };
    Kind kind = Kind::Same;
    // 0-based lines of the text before and after; -1 where the line is not in that text.
    int before = -1;
    int after = -1;
};

// A shortest script that turns `before` into `after`: every line of both in order, those the
// two share (a longest common run of lines) as Same. Within each changed stretch the removed
// lines come before the added ones. Should the two differ in more than a few thousand lines,
// the script is still right but no longer the shortest: the stretch between the lines they
// share at both ends counts as removed and added whole.
[[nodiscard]] std::vector<DiffLine> diffLines(const QStringList &before, const QStringList &after);

// A changed stretch with up to `context` unchanged lines around it; stretches whose contexts
// meet make one hunk.
struct DiffHunk
{
    int beforeStart = 0; // the first line of the hunk in the text before, 0-based
    int beforeCount = 0;
    int afterStart = 0;
    int afterCount = 0;
    std::vector<DiffLine> lines;
};

[[nodiscard]] std::vector<DiffHunk> diffHunks(const std::vector<DiffLine> &lines, int context);
