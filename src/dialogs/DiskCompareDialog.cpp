/*
 * Shows how the disk text differs from the panel's own text, in the manner of a unified diff. The
 * constructor builds the window, splits both texts into lines, diffs them, groups the result into
 * hunks with three lines of context and writes each hunk into a read-only fixed-font view. Each
 * hunk gets a coloured "@@" header followed by its lines: blank-prefixed lines have no colour, "-"
 * lines are red and "+" lines are green. The dialog has no result beyond being closed.
 */
#include "dialogs/DiskCompareDialog.h"

#include "document/LineDiff.h"
#include "settings/Language.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Lines of unchanged text shown around each change.
constexpr int contextLines = 3;

// Appends one line as its own text block, with an optional background colour.
void addLine(QTextCursor &cursor, bool first, const QString &text, const QColor &background)
{
    QTextBlockFormat format;
    // The default QColor passed for unchanged lines is invalid, so those blocks keep the plain
    // background.
    if (background.isValid())
        format.setBackground(background);
    // A new document already holds one empty block. The first line formats that block instead of
    // inserting another, which would leave a blank line at the top.
    if (first)
        cursor.setBlockFormat(format);
    else
        cursor.insertBlock(format);
    cursor.insertText(text);
}

} // namespace

TDiskCompareDialog::TDiskCompareDialog(const QString &fileName, const QString &diskText,
                                       const QString &ownText, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DiskCompareDialog"));
    setWindowTitle(localized(TextId::DiskCompareCaption).arg(QFileInfo(fileName).fileName()));
    resize(760, 520);
    auto *legend = new QLabel(this);
    legend->setTextFormat(Qt::PlainText);
    auto *view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("eDiskCompare"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(legend);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);

    const QStringList before = splitLines(diskText);
    const QStringList after = splitLines(ownText);
    // The disk text is the "before" side and the panel's text the "after" side, which is why
    // disk-only lines come out as removals.
    const std::vector<DiffHunk> hunks = diffHunks(diffLines(before, after), contextLines);
    // No hunks means the texts have no differing lines, so the legend says they are the same and
    // the view stays empty.
    legend->setText(localized(hunks.empty() ? TextId::DiskCompareSame : TextId::DiskCompareLegend));
    QTextCursor cursor(view->document());
    bool first = true;
    const QColor removed(0xFF, 0xD8, 0xD8);
    const QColor added(0xD8, 0xF5, 0xD8);
    const QColor header(0xE0, 0xE8, 0xF8);
    for (const DiffHunk &hunk : hunks) {
        // Hunk starts are zero-based and shown one-based. For example, beforeStart 9 with
        // beforeCount 4 prints "-10,4".
        addLine(cursor, first,
                QStringLiteral("@@ -%1,%2 +%3,%4 @@")
                    .arg(hunk.beforeStart + 1)
                    .arg(hunk.beforeCount)
                    .arg(hunk.afterStart + 1)
                    .arg(hunk.afterCount),
                header);
        first = false;
        for (const DiffLine &line : hunk.lines) {
            switch (line.kind) {
            case DiffLine::Kind::Same:
                addLine(cursor, false, QLatin1Char(' ') + before[line.before], {});
                break;
            case DiffLine::Kind::Removed:
                addLine(cursor, false, QLatin1Char('-') + before[line.before], removed);
                break;
            case DiffLine::Kind::Added:
                addLine(cursor, false, QLatin1Char('+') + after[line.after], added);
                break;
            }
        }
    }
    // Inserting leaves the cursor at the end, so it is moved back to show the first hunk.
    view->moveCursor(QTextCursor::Start);
}
