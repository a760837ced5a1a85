#pragma once

#include <QPointer>
#include <QStatusBar>

#include <array>
#include <optional>

class EditorManager;
class FileDocument;
class QLabel;
class TEditor;
struct CaretFacts;

// The status bar's eight panels with their fixed roles. It alone writes them: panels 0 to 3
// show the caret facts the active panel announces (caret, character, selection, edit mode);
// panels 4 to 6 follow the file it shows (the active panel's, or the one picked in the tree)
// through that document's signals; panel 7 holds the messages of the commands. A click on a
// panel is announced; what it does belongs to the commands.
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

    // Follows the active panel of the editors' configuration from now on.
    void follow(EditorManager &editors);
    // Shows the facts of one file, and follows them until another file is shown.
    void showDocument(FileDocument *document);
    // The file whose check result the validation panel shows, or null.
    [[nodiscard]] FileDocument *checkShown() const;

    void showMessage(const QString &text);
    // The broken references and near misses of the loaded configuration, beside the eight
    // panels; nothing is shown while both are 0.
    void showReferenceCounts(int broken, int nearMisses);
    [[nodiscard]] QString referenceCountsText() const;
    // XVM's own verdict on the loaded configuration, with its errors and warnings, beside the
    // references' counts; clearGameVerdict() hides it while nothing is loaded.
    void showGameVerdict(int errors, int warnings, bool loads);
    void clearGameVerdict();
    [[nodiscard]] QString gameVerdictText() const;
    // Writes a message and lets pending events run, so that it is drawn during long steps.
    void showProgress(const QString &text);
    // Words what the panels show in the current language again.
    void retranslate();
    void clearPanels();
    // The theme's colours of the bar and of each of its panels.
    void applyColors(const QColor &background, const QColor &text);

    [[nodiscard]] QString panelText(int index) const;
    [[nodiscard]] QLabel *panel(int index) const;

signals:
    // A panel was clicked with the left button.
    void panelClicked(int index);
    // A panel's context menu was asked for, at a point of the screen.
    void panelMenuRequested(int index, const QPoint &globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPanelText(int index, const QString &text);
    void showFileState();
    void showCheck();
    void showEncoding();
    void followPanel(TEditor *panel);
    void showCaret(const CaretFacts &facts);

    std::array<QLabel *, PanelCount> m_panels{};
    QLabel *m_references = nullptr;
    int m_brokenReferences = 0;
    int m_nearMissReferences = 0;
    QLabel *m_game = nullptr;
    struct GameCounts
    {
        int errors = 0;
        int warnings = 0;
        bool loads = true;
    };
    std::optional<GameCounts> m_gameCounts;
    QPointer<FileDocument> m_document;
    bool m_checkShown = false;
    QPointer<TEditor> m_panel;
    QMetaObject::Connection m_panelConnection;
    std::array<QMetaObject::Connection, 4> m_documentConnections;
};
