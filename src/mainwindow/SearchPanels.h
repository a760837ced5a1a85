#pragma once

#include "search/SearchRun.h"

#include <optional>

class TEditors;
class TSearchDialogs;
class QWidget;
class TXCSynEditor;

// The stack's panels as the search sees them. Texts are the documents' own, so a panel whose
// edit control was never made is searched without making one; a control is made only where a
// match is shown or replaced.
//
// Replacements made without a question are collected in a copy of the panel's text and given
// to the document at once when the panel is done, which keeps a replace-all in a large file
// to one change, one check and one undo step.
class TStackSearchPanels final : public TSearchPanels
{
public:
    // `window` is the main window: the question is placed within it.
    // The replace question goes through `dialogs`, placed by `window`'s client area.
    TStackSearchPanels(QWidget &window, TEditors &editors, TSearchDialogs &dialogs);

    int count() const override;
    int activeIndex() const override;
    const QString &text(int index) const override;
    bool shown(int index) const override;
    bool editable(int index) const override;
    TTextSelection selection(int index) const override;
    void select(int index, qsizetype start, qsizetype end, bool caretAtStart) override;
    void unfold(int index) override;
    [[nodiscard]] bool folded(int index, qsizetype position) const override;
    void reveal(int index) override;
    void beginReplace(int index) override;
    void endReplace(int index) override;
    void replace(int index, qsizetype start, qsizetype length, const QString &text) override;
    TReplaceAnswer confirm(int index, const TTextMatch &match) override;

    // UTF-16 positions of a document and byte positions of its control.
    [[nodiscard]] static long bytePosition(TXCSynEditor *edit, qsizetype unit);
    [[nodiscard]] static qsizetype unitPosition(TXCSynEditor *edit, long byte);

private:
    // Gives the collected replacements to the document.
    void flush();

    QWidget &m_window;
    TSearchDialogs &m_dialogs;
    TEditors &m_editors;
    int m_pendingIndex = -1;
    QString m_pendingText;
};
