#pragma once

#include "document/FileDocument.h"
#include "editors/CaretFacts.h"
#include "editors/DiskChangeBar.h"
#include "settings/Options.h"
#include "settings/SettingsTarget.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class TCaretColumnLine;
class TLongLineNotice;
class TEditors;
class TXCSynEditor;

// One file's panel: a header with the file's name between runs of dashes, a collapse button at
// the header's right end, and the edit control below. The panel is a view of its document:
// what is typed goes to the document, and what the document changes by itself (a reload, the
// date update) comes back to the control, both through the same two signals.
class TEditor : public QWidget
{
    Q_OBJECT

public:
    // The gutter's margins after the line numbers: the changed-line marks, and a one-pixel
    // border after all others.
    static constexpr int ModifiedLineMargin = 1;
    static constexpr int ModifiedLineMarker = 0;
    static constexpr int GutterBorderMargin = 3;

    TEditor(TEditors *Owner, FileDocument *Document, bool Shown, const QString &HeaderText,
            int Index, QMenu *PopupMenu, const TOptions &options);
    ~TEditor() override;

    [[nodiscard]] TEditors *Owner() const { return m_owner; }
    [[nodiscard]] FileDocument *document() const { return m_document; }
    [[nodiscard]] int Index() const { return m_index; }
    [[nodiscard]] QLabel *Header() const { return m_header; }
    [[nodiscard]] QToolButton *CollapseButton() const { return m_collapseButton; }
    // The edit control; none before it is made or while the panel withholds it (see
    // withholdsEdit), so every caller that may meet such a panel checks for null.
    [[nodiscard]] TXCSynEditor *edit() const { return m_edit; }
    [[nodiscard]] bool hasEdit() const { return m_edit != nullptr; }
    // Makes the control, or shows the long-line notice in its place; returns the control.
    TXCSynEditor *ensureEdit();

    // The control lays out a whole line at once, at about a second of CPU and several bytes
    // per character for every million characters; a panel whose document has a longer line
    // shows a notice instead and makes the control only when the user asks for it.
    static constexpr qsizetype DefaultLongLineLimit = 1'000'000;
    [[nodiscard]] static qsizetype longLineLimit();
    // For every panel, also those made already; the next ensureEdit decides by it.
    static void setLongLineLimit(qsizetype limit);
    // No control yet, and the document has a line over the limit that the user did not ask to
    // see.
    [[nodiscard]] bool withholdsEdit();
    // Makes the control whatever the length of the lines (the notice's button).
    void showAnyway();
    [[nodiscard]] TLongLineNotice *longLineNotice() const { return m_longLineNotice; }

    [[nodiscard]] bool Shown() const { return m_shown; }
    [[nodiscard]] bool Collapsed() const { return m_collapsed; }
    [[nodiscard]] bool Active() const { return m_active; }
    [[nodiscard]] int SavedHeight() const { return m_savedHeight; }
    [[nodiscard]] int headerHeight() const;

    void SetActive(bool Value);
    void SetHeader(const QString &Text);
    void applyOptions(const TOptions &options);
    void setHeaderColor(const QColor &color);
    // Takes every colour of a theme that a panel shows: its frame, header and the edit
    // control's background, selection, caret line, gutter and folding bar. It runs after the
    // colouring scheme is loaded, whose selection and caret-line colours it overrides.
    void applyThemeColors(int theme);
    // Shows a font the font dialog offers, before it becomes the option.
    void previewFont(TFontTarget target, const TFontOption &font, const TFontStyle &style);
    // Makes a font target show its option again: the name when it differs (in any case), the
    // size when it differs and is a number, and for the gutter the style.
    void applyFontOption(TFontTarget target, const TOptions &options);
    // The fonts the edit control draws the text and the line numbers in; empty fonts while
    // the control is not made.
    [[nodiscard]] QFont textFont() const;
    [[nodiscard]] QFont gutterFont() const;
    [[nodiscard]] TCaretColumnLine *caretColumnLine() const { return m_caretColumnLine; }
    // Where the caret of the control stands now; nothing before the control is made.
    [[nodiscard]] CaretFacts caretFacts() const;

    // Stack bookkeeping; the stack alone calls these.
    void setShownFlag(bool value) { m_shown = value; }
    void setCollapsedFlag(bool value);
    void setSavedHeight(int value) { m_savedHeight = value; }
    void setActiveFlag(bool value) { m_active = value; }

signals:
    // The control's caret, selection or edit mode may have changed; where they stand now.
    void caretMoved(const CaretFacts &facts);
    // The user chose on the bar that tells of another program's change of the file.
    void diskChoice(DiskBarChoice choice);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createEdit();
    void applyEditOptions();
    void applySyntax();
    void layoutChildren();
    void showDocumentText();
    void showDocumentState();
    void showDiskChange(bool changed);
    [[nodiscard]] qsizetype longestLine();
    void showLongLineNotice();
    void removeLongLineNotice();
    void textChangedWithoutEdit();
    void showModified(bool modified);
    void documentChanged(qsizetype position, qsizetype removed, qsizetype added);
    void documentSaved();
    void controlModified(int position, int type, const char *text, int length, int linesAdded);
    void sizeGutter();
    void fitHeader();
    void moveCaretForMenu(const QPoint &at);
    void setTextFont(const QFont &font);
    void setGutterFont(const QFont &font);
    [[nodiscard]] QFont styleFont(int style) const;

    TEditors *m_owner;
    QPointer<FileDocument> m_document;
    int m_index;
    QLabel *m_header;
    QToolButton *m_collapseButton;
    // Why the file could not be read, above the read-only text; hidden otherwise.
    QLabel *m_readError;
    // Made when the document first meets another program's change of its file.
    TDiskChangeBar *m_diskBar = nullptr;
    QPointer<QMenu> m_popupMenu;
    TXCSynEditor *m_edit = nullptr;
    TLongLineNotice *m_longLineNotice = nullptr;
    // The length of the document's longest line; -1 when it has to be measured again.
    qsizetype m_longestLine = -1;
    bool m_showAnyway = false;
    bool m_shown;
    bool m_collapsed = false;
    bool m_active = false;
    int m_savedHeight = 0;
    // Set while a change travels between the control and the document, so that it does not
    // come back as a change of the other side.
    bool m_syncing = false;
    // Set while the control takes the whole text anew; no line counts as changed by that.
    bool m_resetting = false;
    int m_gutterDigits = 0;
    // The theme whose colours the panel shows; -1 before the first.
    int m_appliedTheme = -1;
    TCaretColumnLine *m_caretColumnLine = nullptr;
    // The values the panel shows, kept for the edit control that is made later.
    TOptions m_options;
};
