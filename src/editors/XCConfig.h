#pragma once

#include "config/ConfigInformation.h"
#include "config/TextEncoding.h"
#include "editors/EditorOptions.h"
#include "system/Result.h"
#include "validation/Validation.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QScrollBar;
class QTreeWidget;
class QWidget;
class TEditor;
class TEditors;
class TThesaurus;

// The widgets of the main window that a loaded configuration puts its panels and nodes into.
struct RConfigWidgets
{
    QMenu *PopupMenu = nullptr;
    QScrollBar *ScrollBar = nullptr;
    QTreeWidget *TreeView = nullptr;
    QWidget *ScrollBox = nullptr;
};

// How the files' texts are loaded.
struct RLoadOptions
{
    TXCEncoding DefaultEncoding = xeUTF8;
    bool AutoDetect = true;
    REditorOptions Editor;
    // Which files' panels check their text after every change.
    RValidationOptions Validation;
    // The dictionary the panels' completion draws from; may be null.
    const TThesaurus *Thesaurus = nullptr;
    // Called after each panel is made, so that a long load can show progress and let the
    // window repaint.
    std::function<void(int done, int total)> Progress;
};

// A file that could not be written, and why.
struct RSaveFailure
{
    int Index = -1;
    QString FileName;
    Failure Reason;
};

// A loaded configuration: the set of files and one panel per file, at the same index.
class TXCConfig
{
public:
    TXCConfig();
    ~TXCConfig();
    TXCConfig(const TXCConfig &) = delete;
    TXCConfig &operator=(const TXCConfig &) = delete;

    void LoadConfig(const QString &BootFileName, int SortType, bool FollowReferences,
                    const RConfigWidgets &widgets, const RLoadOptions &options);

    [[nodiscard]] TEditors *Editors() const { return m_editors.get(); }
    [[nodiscard]] TXCConfigInformation *Information() const { return m_information.get(); }
    [[nodiscard]] int SortType() const { return m_sortType; }
    bool ScopeFromCaret = true;

    bool BackupFile(int Index, bool ByCopy);
    bool ReloadFile(int Index, bool FromBackup);
    bool ReloadActive(bool FromBackup);
    Result<void> SaveFile(int Index, const QString &NewName, bool AsCopy, bool WithBackup);
    Result<void> SaveActive(const QString &NewName, bool AsCopy, bool WithBackup);
    // Saves every file that exists or was typed into; the failures, in list order.
    [[nodiscard]] std::vector<RSaveFailure> SaveAllFiles(bool WithBackup);
    bool BackupAllFiles();
    // Switches the checking of one kind (fkConfig, fkXML or fkINI) on or off in every panel of
    // that kind whose file exists or was typed into; switching on checks the text at once.
    void SetKindValidation(TXCFileKind Kind, bool On);
    // Chooses the notation of .xc files and checks again every .xc panel whose checking is on.
    void SetJSONNotation(bool Extended);
    // Writes today's date into the mod's boot file when that option is on, and saves the boot
    // file unless it is the file being saved (Skip for a copy).
    void UpdateDateInConfig(int Index, bool WithBackup, bool Skip);
    // The boot file that the date update could not write since the last call, if any.
    [[nodiscard]] std::vector<RSaveFailure> TakeDateFailures();

    // The node text of an entry in the open-files tree.
    [[nodiscard]] static QString treeNodeText(const TXCFileInformation &entry);
    // The header of an entry's panel in the stacked view.
    [[nodiscard]] static QString headerText(const TXCFileInformation &entry);

private:
    [[nodiscard]] bool validIndex(int Index) const;
    void loadText(TEditor *editor, const TXCFileInformation &entry, const RLoadOptions &options);

    std::unique_ptr<TXCConfigInformation> m_information;
    std::unique_ptr<TEditors> m_editors;
    int m_sortType = 0;
    std::vector<RSaveFailure> m_dateFailures;
    // During a save of all files each file is backed up once: the boot file, written again
    // for every file's date, would otherwise end up with a backup of its own new text.
    bool m_savingAll = false;
    std::vector<int> m_backedUpInRun;
    [[nodiscard]] bool backupDue(int Index, bool WithBackup) const;
    void noteBackedUp(int Index);
};
