#pragma once

#include "references/ReferenceFiles.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class EditorManager;
class QWidget;
class TEditor;
class TMainActions;
class TPathQuestion;
class TSearchDialogs;
class TSearchResults;
struct RReference;

// Following references from the panels: to a reference's target (by command or Ctrl+click),
// back to where the caret was before, to every reference of the key at the caret (listed in
// the search results), to a typed key path; and the key path at the caret to the clipboard.
// What fails is said in the status bar's message panel.
class TReferenceCommands : public QObject
{
    Q_OBJECT

public:
    // The references of a key are listed in `results`; "Go to path" asks through `path` over
    // `window`.
    TReferenceCommands(TMainActions &actions, EditorManager &editors, TSearchResults &results,
                       TPathQuestion &path, TSearchDialogs &dialogs, QWidget *window);

    void goToTarget();
    void goBack();
    void findReferences();
    void copyPath();
    void goToPath();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A place to come back to; by file name, so that it outlives the panel's control.
    struct RPlace
    {
        QString fileName;
        qsizetype offset = 0;
    };

    void registerAll(TMainActions &actions);
    void watchClicks();
    void watchClicksOn(TEditor *editor);
    // The files with the texts the panels hold now; only while a configuration is loaded.
    [[nodiscard]] TReferenceFiles &referenceFiles() const;
    // The caret of the active panel, in UTF-16 units of its text.
    [[nodiscard]] std::optional<qsizetype> caretOffset(TEditor *editor) const;
    // Jumps to the target of the reference written in panel `from` at `offset`; the place
    // to come back to is `offset` there.
    void followReference(TReferenceFiles &files, int from, const RReference &reference,
                         qsizetype offset);
    // Reveals panel `panel` with the caret at `offset`, remembering `origin` unless none.
    void jump(int panel, qsizetype offset, const std::optional<RPlace> &origin);
    [[nodiscard]] QString fileNameOf(int panel) const;
    void showMessage(const QString &text) const;
    [[nodiscard]] bool haveActivePanel() const;

    EditorManager &m_editors;
    TPathQuestion &m_path;
    TSearchDialogs &m_dialogs;
    QWidget &m_window;
    TSearchResults &m_results;
    std::vector<RPlace> m_history;
    QString m_lastPath;
};
