#pragma once

#include <QPointer>
#include <QStatusBar>

#include <array>

class FileDocument;
class QLabel;
class TEditors;
class TXCSynEditor;
class TXCConfig;

// The status bar's eight panels with their fixed roles. It alone writes them: panels 0 to 3
// follow the active panel's edit control (caret, character, selection, edit mode); panels 4 to 6
// follow the file it shows (the active panel's, or the one picked in the tree) through that
// document's signals; panel 7 holds the messages of the commands.
class TMainStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int PanelCount = 8;
    static constexpr int CaretPanel = 0;
    static constexpr int CharacterPanel = 1;
    static constexpr int SelectionPanel = 2;
    static constexpr int EditModePanel = 3;
    static constexpr int ModifiedPanel = 4;
    static constexpr int EncodingPanel = 5;
    static constexpr int ValidationPanel = 6;
    static constexpr int MessagePanel = 7;

    explicit TMainStatusBar(QWidget *parent);

    // Follows the active panel of the stack; null for no configuration, which empties the bar.
    void setConfiguration(const TXCConfig *config, const TEditors *editors);
    // Shows the facts of one file, and follows them until another file is shown.
    void showFile(int index);
    // The index of the file whose check result the validation panel shows, or -1.
    [[nodiscard]] int shownFile() const { return m_shownCheck; }

    void showMessage(const QString &text);
    // The broken references and near misses of the loaded configuration, beside the eight
    // panels; nothing is shown while both are 0.
    void showReferenceCounts(int broken, int nearMisses);
    [[nodiscard]] QString referenceCountsText() const;
    // Writes a message and lets pending events run, so that it is drawn during long steps.
    void showProgress(const QString &text);
    // Words what the panels show in the current language again.
    void retranslate();
    void clearPanels();
    // The theme's colours of the bar and of each of its panels.
    void applyColors(const QColor &background, const QColor &text);

    [[nodiscard]] QString panelText(int index) const;
    [[nodiscard]] QLabel *panel(int index) const;

private:
    void setPanelText(int index, const QString &text);
    void showFileState();
    void showCheck();
    void showEncoding();
    void followEdit(TXCSynEditor *edit);
    void showCaret();

    std::array<QLabel *, PanelCount> m_panels{};
    QLabel *m_references = nullptr;
    int m_brokenReferences = 0;
    int m_nearMissReferences = 0;
    QPointer<const TXCConfig> m_config;
    QPointer<FileDocument> m_document;
    int m_shownFile = -1;
    int m_shownCheck = -1;
    QMetaObject::Connection m_activeConnection;
    QPointer<TXCSynEditor> m_edit;
    QMetaObject::Connection m_editConnection;
    std::array<QMetaObject::Connection, 4> m_documentConnections;
};
