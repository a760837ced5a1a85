#pragma once

#include "config/FileKind.h"
#include "config/TextEncoding.h"
#include "editors/EditorOptions.h"
#include "system/Result.h"
#include "validation/Validation.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class TEditors;
class TXCSynEditor;

// One file's panel: a header with the file's name between runs of dashes, a collapse button
// at the header's right end, and the edit control below. The widget itself is the panel.
class TEditor : public QWidget
{
    Q_OBJECT

public:
    TEditor(TEditors *Owner, bool Shown, const QString &HeaderText, int Index, QMenu *PopupMenu,
            QWidget *ScrollBox, const REditorOptions &options);
    ~TEditor() override;

    [[nodiscard]] TEditors *Owner() const { return m_owner; }
    [[nodiscard]] int Index() const { return m_index; }
    [[nodiscard]] QLabel *Header() const { return m_header; }
    [[nodiscard]] QToolButton *CollapseButton() const { return m_collapseButton; }
    // The edit control, made on first use.
    [[nodiscard]] TXCSynEditor *Edit();
    [[nodiscard]] bool hasEdit() const { return m_edit != nullptr; }
    void ensureEdit();

    [[nodiscard]] bool Shown() const { return m_shown; }
    [[nodiscard]] bool Modified() const { return m_modified; }
    [[nodiscard]] bool Collapsed() const { return m_collapsed; }
    [[nodiscard]] bool Active() const { return m_active; }
    [[nodiscard]] int SavedHeight() const { return m_savedHeight; }
    [[nodiscard]] TXCEncoding Encoding() const { return m_encoding; }
    void setEncoding(TXCEncoding encoding) { m_encoding = encoding; }
    [[nodiscard]] QString EncodingName() const;
    [[nodiscard]] int headerHeight() const;
    // The line break that typed line breaks use: the file's own.
    [[nodiscard]] QString lineBreak() const { return m_lineBreak; }
    [[nodiscard]] QString text() const;

    // Loads the file; false when it is missing or cannot be read or decoded. The encoding is
    // decided (and kept) before the file is read.
    bool LoadFromFile(const QString &FileName, TXCEncoding DefaultEncoding, bool AutoDetect);
    // Writes the text as it stands, atomically: a failed write leaves the old file whole and
    // the panel modified.
    Result<void> SaveToFile(const QString &FileName, bool AsCopy);
    void SetModified(bool Value);
    void SetActive(bool Value);
    void SetHeader(const QString &Text);
    void applyOptions(const REditorOptions &options);

    // The format check of the text, re-run after every change while it is switched on.
    [[nodiscard]] const RValidInfo &ValidInfo() const { return m_validInfo; }
    // Enabled, with a current result that found an error.
    [[nodiscard]] bool ValidationFailed() const;
    [[nodiscard]] TXCFileKind FileKind() const { return m_fileKind; }
    void setFileKind(TXCFileKind kind) { m_fileKind = kind; }
    // Takes the file's kind and switches checking on when that kind's option is on; it never
    // switches it off.
    void InitValidation(TXCFileKind Kind, bool OptionOn);
    // On: checks the text now. Off: hides the result but keeps it.
    void SetValidation(bool Enabled);
    // Checks the text now, in the notation the stack's options choose. True when what the
    // status bar or the tree show of the result changed.
    bool Validate();

    void setHeaderColor(const QColor &color);

    // Stack bookkeeping; the stack alone calls these.
    void setShownFlag(bool value) { m_shown = value; }
    void setCollapsedFlag(bool value);
    void setSavedHeight(int value) { m_savedHeight = value; }
    void setActiveFlag(bool value) { m_active = value; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onTextChanged();
    void validateAfterChange();
    void clearUndo();
    void createEdit();
    void applyEditOptions();

    TEditors *m_owner;
    int m_index;
    QLabel *m_header;
    QToolButton *m_collapseButton;
    QPointer<QMenu> m_popupMenu;
    REditorOptions m_options;
    TXCSynEditor *m_edit = nullptr;
    QString m_pendingText;
    bool m_shown;
    bool m_modified = false;
    bool m_collapsed = false;
    bool m_active = false;
    bool m_loading = false;
    bool m_undecodable = false; // the file held bytes its encoding could not decode
    int m_savedHeight = 0;
    TXCEncoding m_encoding = xeANSI;
    QString m_lineBreak = QStringLiteral("\r\n");
    TXCFileKind m_fileKind = fkOther;
    RValidInfo m_validInfo;
};
