#pragma once

#include "settings/Options.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QMenu;
class TProposalList;
class TThesaurus;
class TXCSynEditor;

// The thesaurus at work in one edit control: the word list (properties and macros), the code
// list, and the substitution of a code's key by its text. The lists are filled from the
// thesaurus for the file's name and filled again only when the language or their sort or
// show-all option changes.
class TEditorCompletion : public QObject
{
    Q_OBJECT

public:
    enum ListKind
    {
        WordList = 0,
        CodeList = 1
    };

    // `fileName` is the file's name without folder.
    TEditorCompletion(TXCSynEditor *edit, const TThesaurus *thesaurus, const QString &fileName,
                      const TOptions &options);
    ~TEditorCompletion() override;

    // The completion of an edit control; null when it has none.
    [[nodiscard]] static TEditorCompletion *of(const TXCSynEditor *edit);

    void applyOptions(const TOptions &options);
    [[nodiscard]] bool listsEnabled() const;
    [[nodiscard]] bool substitutionEnabled() const;

    [[nodiscard]] TProposalList *list(ListKind kind) const;
    // The number of entries of a list, filled first when its options changed.
    [[nodiscard]] int itemCount(ListKind kind);
    // Opens a list at the caret, filtered by the token before it. False when the list is
    // switched off or nothing fits.
    bool showList(ListKind kind);
    void closeLists();
    // Closes an open list and opens it again, so that new options show at once.
    void reopenList(ListKind kind);
    // Replaces the code key before the caret with its code. False when there is none.
    bool substitute();
    // The menus the lists show on a right click.
    void setListMenus(QMenu *wordListMenu, QMenu *codeListMenu);

    // Inserts a code at the caret as one undo step, its continuation lines indented to the
    // caret's column, the caret where its cursor marker stood. False when nothing changed.
    static bool insertCode(TXCSynEditor *edit, const QString &code, const QString &cursorSymbol);
    // Inserts a text at the caret as one undo step, the caret after it, nothing selected.
    static void insertText(TXCSynEditor *edit, const QString &text);

signals:
    // The user resized an open list; the size becomes every editor's.
    void listResized(int kind, int width, int lines);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RFilledWith
    {
        int language = -1;
        bool sortByName = false;
        bool showAll = false;
    };

    void fill(ListKind kind);
    void ensureFilled(ListKind kind);
    void characterAdded(int character);
    void refilter();
    void accept(ListKind kind, int item);
    [[nodiscard]] QString textBeforeCaret() const;
    [[nodiscard]] TDropDownListOptions listOptions(ListKind kind) const;
    [[nodiscard]] TProposalList *openList() const;

    TXCSynEditor *m_edit;
    const TThesaurus *m_thesaurus;
    QString m_fileName;
    TOptions m_options;
    TProposalList *m_lists[2];
    RFilledWith m_filled[2];
    QPointer<QMenu> m_menus[2];
    // The token the open list completes; what an accepted entry replaces.
    QString m_token;
    QTimer m_openTimer;
};
