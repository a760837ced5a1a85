#pragma once

#include "settings/Language.h"
#include "settings/Options.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Every command of the main window, declared once: id, caption key, keys; those that switch or
// choose an option in the option table, the rest here. Menus are built from lists of ids. The
// update handlers run whenever the event loop is about to wait and set the enabled state; the
// check marks of the option commands follow the options set, and captions come from the
// language table when the actions are made and again when the language changes.
class TMainActions : public QObject
{
    Q_OBJECT

public:
    using TExecute = std::function<void()>;
    // Returns whether the command is enabled.
    using TUpdate = std::function<bool(QAction *)>;

    explicit TMainActions(QWidget *window, OptionsSet &options = optionsSet());

    [[nodiscard]] QAction *action(const QString &id) const;
    void setHandlers(const QString &id, TExecute execute, TUpdate update = {});
    // Runs the command's update and, when it is enabled, its execution; as a menu click does.
    bool trigger(const QString &id);
    void buildMenuBar(QMenuBar *menuBar);
    // Fills a menu of its own (a context menu) from the menu list named `id`.
    void buildMenu(QMenu *menu, const QString &id);
    // Runs every update handler now.
    void updateAll();
    // Sets every caption in the current language.
    void retranslate();

private:
    void makeAction(const char *name, TextId caption, const char *keys,
                    const char *fixedCaption = nullptr);
    void updateOne(QAction *action);
    void fillMenu(QMenu *menu, const std::vector<const char *> &ids);

    QWidget *m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, TUpdate> m_updates;
    QHash<QString, TextId> m_captions;
};
