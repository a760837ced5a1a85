#pragma once

#include "editors/TokenClass.h"

#include <Qsci/qsciscintilla.h>

#include <vector>

class QPainter;
class TEditor;
class TEditorMarks;

// The edit control of a panel. It differs from its base only in that a wheel turn it cannot
// use any more is handed to the stack, which then scrolls all panels together.
class TXCSynEditor : public QsciScintilla
{
    Q_OBJECT

public:
    TXCSynEditor(TEditor *Editor, QWidget *parent);

    [[nodiscard]] TEditor *Editor() const { return m_editor; }
    // The bracket pair, repeated words, colour codes and styles marked in the text.
    [[nodiscard]] TEditorMarks *marks() const { return m_marks; }
    [[nodiscard]] bool showsFirstLine() const;
    [[nodiscard]] bool showsLastLine() const;
    // The pixel distance one wheel notch moves the text.
    [[nodiscard]] int wheelStep() const;

    // The whole document. Unlike text() and setText(), these keep a NUL character and what
    // follows it, so a file holding one is neither cut short on screen nor on save.
    [[nodiscard]] QString documentText() const;
    // The control's own UTF-8 buffer, without a copy; valid until the text changes.
    [[nodiscard]] QByteArrayView documentBytes() const;
    // Setting the text also starts a new undo history.
    void setDocumentText(const QString &text);

    // The class of the character at a byte position, by the style the colouring gave it; the
    // text up to there is coloured first when it is not yet.
    [[nodiscard]] TokenClass tokenClassAt(long position);
    // The class of each style number of the colouring in use; styles not listed are code.
    void setStyleClasses(std::vector<TokenClass> classes) { m_styleClasses = std::move(classes); }

    // With grouping on, consecutive edits of one kind make one undo step (the control's own
    // way); with it off every keystroke is a step of its own.
    void setGroupUndo(bool value) { m_groupUndo = value; }

    // Line breaks shown as small grey "CR LF", "LF" or "CR" after each line. The control's own
    // marks are boxes filled with the colour of the line's last token.
    void setLineEndMarks(bool value);
    [[nodiscard]] bool lineEndMarks() const { return m_lineEndMarks; }

    // Replaces the control's keystrokes by the program's table; everything else is done by
    // the main window's commands.
    void installKeyTable();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintLineEnds(QPainter &painter);

    TEditor *m_editor;
    TEditorMarks *m_marks;
    std::vector<TokenClass> m_styleClasses;
    bool m_groupUndo = false;
    bool m_lineEndMarks = false;
};
