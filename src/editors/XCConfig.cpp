/*
 * Ties a configuration's list of files to its edit panels and tree. LoadConfig builds the file
 * information from the boot file, then creates one panel per entry with a tree node each. With
 * fewer than two existing files, only the boot entry gets a single panel; otherwise each entry
 * gets a stacked panel. Save, reload, backup and validation calls address entries by their index
 * in that one list, which the panels and the tree nodes share. SaveAllFiles sets m_savingAll for
 * the length of its loop and empties m_backedUpInRun before and after it.
 */
#include "editors/XCConfig.h"

#include "config/BackupFile.h"
#include "editors/BackupSaving.h"
#include "editors/Editor.h"
#include "editors/Editors.h"

#include <QFileInfo>
#include <QTreeWidget>

TXCConfig::TXCConfig() = default;

TXCConfig::~TXCConfig()
{
    // The panels go before the list they show.
    m_editors.reset();
}

bool TXCConfig::validIndex(int Index) const
{
    // False before LoadConfig has built the list, and for any index outside it.
    return m_information && Index >= 0 && Index < m_information->Count();
}

QString TXCConfig::treeNodeText(const TXCFileInformation &entry)
{
    // A relative name no longer than the short name adds nothing, so only the short name shows;
    // otherwise the shortened relative path follows in brackets.
    if (entry.RelativeName.size() <= entry.ShortName.size())
        return entry.ShortName;
    return entry.ShortName + QStringLiteral(" [%1]").arg(
                                 ShortenPath(entry.RelativeName, 50, 3, QStringLiteral("...")));
}

QString TXCConfig::headerText(const TXCFileInformation &entry)
{
    return QString(entry.RelativeName).replace(u'\\', u'/');
}

void TXCConfig::loadText(TEditor *editor, const TXCFileInformation &entry,
                         const RLoadOptions &options)
{
    // Before the text arrives, so that loading it gives the first result.
    editor->InitValidation(entry.Kind, options.Validation.optionOf(entry.Kind));
    editor->LoadFromFile(entry.FileName, options.DefaultEncoding, options.AutoDetect);
}

void TXCConfig::LoadConfig(const QString &BootFileName, int SortType, bool FollowReferences,
                           const RConfigWidgets &widgets, const RLoadOptions &options)
{
    m_sortType = normalizedSortType(SortType);
    m_information = std::make_unique<TXCConfigInformation>(BootFileName, FollowReferences);
    m_information->BuildFileList(m_sortType);
    m_editors = std::make_unique<TEditors>(widgets.PopupMenu, widgets.ScrollBar, widgets.TreeView,
                                           widgets.ScrollBox, options.Editor);
    m_editors->setValidationOptions(options.Validation);
    if (m_information->Count() == 0)
        return;
    const auto &items = m_information->Items;
    // With fewer than two existing files, only the boot entry gets a panel and a root node, even
    // when other entries are listed.
    if (m_information->ExistingCount() < 2) {
        const TXCFileInformation &boot = items[0];
        TEditor *editor = m_editors->AddSingleEditor(0, boot.ShortName);
        editor->setFileKind(boot.Kind);
        if (!boot.Missing)
            loadText(editor, boot, options);
        m_editors->AddRootNode(boot.ShortName);
        return;
    }
    // A missing entry's panel is created with false, and text is loaded only into panels that are
    // shown.
    for (int i = 0; i < m_information->Count(); ++i) {
        const TXCFileInformation &entry = items[size_t(i)];
        TEditor *editor = m_editors->AddStackedEditor(i, headerText(entry), !entry.Missing);
        editor->setFileKind(entry.Kind);
        if (editor->Shown())
            loadText(editor, entry, options);
        if (i == 0)
            m_editors->AddRootNode(entry.ShortName);
        else
            m_editors->AddChildNode(treeNodeText(entry), i, !entry.Missing);
        // Progress gets one-based counts: with 5 entries, 1 of 5 after the first and 5 of 5 after
        // the last.
        if (options.Progress)
            options.Progress(i + 1, m_information->Count());
    }
    if (options.Editor.alignHeightAsMain && widgets.ScrollBox)
        m_editors->SetEditorHeight(m_editors->Items(0), widgets.ScrollBox->height());
}

bool TXCConfig::BackupFile(int Index, bool ByCopy)
{
    return validIndex(Index) && ::BackupFile(m_information->Items[size_t(Index)].FileName, ByCopy);
}

bool TXCConfig::ReloadFile(int Index, bool FromBackup)
{
    if (!validIndex(Index) || !m_editors->Items(Index))
        return false;
    TEditor *editor = m_editors->Items(Index);
    const QString fileName = m_information->Items[size_t(Index)].FileName;
    const QString backup = backupFileName(fileName);
    // Text loaded from the backup marks the panel modified, so it counts as changed against its
    // own file.
    if (FromBackup && QFileInfo::exists(backup)) {
        const bool loaded = editor->LoadFromFile(backup, editor->Encoding(), false);
        editor->SetModified(true);
        return loaded;
    }
    // Reloads keep the panel's current encoding and skip detection.
    return editor->LoadFromFile(fileName, editor->Encoding(), false);
}

bool TXCConfig::ReloadActive(bool FromBackup)
{
    return m_editors && m_editors->ActiveIndex() >= 0 &&
           ReloadFile(m_editors->ActiveIndex(), FromBackup);
}

Result<void> TXCConfig::SaveFile(int Index, const QString &NewName, bool AsCopy, bool WithBackup)
{
    if (!validIndex(Index) || !m_editors->Items(Index))
        return Failure{TextId::MsgNoSuchEntry, {}};
    TEditor *editor = m_editors->Items(Index);
    TXCFileInformation &entry = m_information->Items[size_t(Index)];
    UpdateDateInConfig(Index, WithBackup, AsCopy);
    Result<void> written;
    // A new name differing only in letter case counts as the same file and takes the plain save
    // path.
    if (!NewName.isEmpty() && NewName.compare(entry.FileName, Qt::CaseInsensitive) != 0) {
        // The file itself is not written here, so its backup is a copy and it stays whole.
        if (WithBackup)
            BackupFile(Index, true);
        written = editor->SaveToFile(NewName, AsCopy);
        // Only a real save-as, not a copy, renames the entry, and kind, header and tree follow
        // only when the rename succeeds.
        if (written && !AsCopy && m_information->RenameFile(Index, NewName)) {
            // Checked by its new kind from the next change on; a save itself checks nothing.
            editor->setFileKind(entry.Kind);
            editor->SetHeader(Index == 0 && m_editors->ShownCount() == 1 && m_editors->Count() == 1
                                  ? entry.ShortName
                                  : headerText(entry));
            if (QTreeWidget *tree = m_editors->TreeView(); tree && tree->topLevelItemCount() > 0) {
                QTreeWidgetItem *root = tree->topLevelItem(0);
                if (Index == 0)
                    root->setText(0, entry.ShortName);
                for (int i = 0; i < root->childCount(); ++i) {
                    // Tree children carry their entry index in UserRole, so the renamed entry is
                    // found by index, not by position.
                    if (root->child(i)->data(0, Qt::UserRole).toInt() == Index)
                        root->child(i)->setText(0, treeNodeText(entry));
                }
            }
        }
    } else if (backupDue(Index, WithBackup)) {
        // The entry is noted as backed up only when this write succeeded.
        written = SaveWithBackup(*editor, entry.FileName);
        if (written)
            noteBackedUp(Index);
    } else {
        written = editor->SaveToFile(entry.FileName, AsCopy);
    }
    // A file written under the entry's own or new name now exists, so the entry is no longer
    // missing; a copy leaves that flag as it was.
    if (written && !AsCopy)
        entry.Missing = false;
    return written;
}

Result<void> TXCConfig::SaveActive(const QString &NewName, bool AsCopy, bool WithBackup)
{
    if (!m_editors || m_editors->ActiveIndex() < 0)
        return Failure{TextId::MsgNoSuchEntry, {}};
    return SaveFile(m_editors->ActiveIndex(), NewName, AsCopy, WithBackup);
}

std::vector<RSaveFailure> TXCConfig::SaveAllFiles(bool WithBackup)
{
    std::vector<RSaveFailure> failures;
    if (!m_information || !m_editors)
        return failures;
    m_savingAll = true;
    m_backedUpInRun.clear();
    for (int i = 0; i < m_information->Count(); ++i) {
        const TEditor *editor = m_editors->Items(i);
        // Entries without a panel, and missing files nobody typed into, are skipped, so no file is
        // created for them.
        if (!editor || (m_information->Items[size_t(i)].Missing && !editor->Modified()))
            continue;
        const Result<void> written = SaveFile(i, {}, false, WithBackup);
        // Date failures are collected after each save, whether the write itself succeeded or not.
        for (RSaveFailure &failure : TakeDateFailures())
            failures.push_back(std::move(failure));
        if (!written)
            failures.push_back({i, m_information->Items[size_t(i)].FileName, written.failure()});
    }
    m_savingAll = false;
    m_backedUpInRun.clear();
    return failures;
}

bool TXCConfig::BackupAllFiles()
{
    if (!m_information)
        return false;
    for (int i = 0; i < m_information->Count(); ++i) {
        // Stops at the first failed backup and returns false; missing files are passed over.
        if (!m_information->Items[size_t(i)].Missing && !BackupFile(i, true))
            return false;
    }
    return true;
}

void TXCConfig::SetKindValidation(TXCFileKind Kind, bool On)
{
    if (!m_editors)
        return;
    RValidationOptions validation = m_editors->validationOptions();
    switch (Kind) {
    case fkConfig:
        validation.JSON = On;
        break;
    case fkXML:
        validation.XML = On;
        break;
    case fkINI:
        validation.INI = On;
        break;
    // Other kinds have no switch of their own and leave both the options and the panels untouched.
    default:
        return;
    }
    m_editors->setValidationOptions(validation);
    for (int i = 0; i < m_information->Count(); ++i) {
        const TXCFileInformation &entry = m_information->Items[size_t(i)];
        TEditor *editor = m_editors->Items(i);
        // A missing file nobody has typed into has no text to check yet.
        if (!editor || entry.Kind != Kind || (entry.Missing && !editor->Modified()))
            continue;
        editor->SetValidation(On);
    }
}

void TXCConfig::SetJSONNotation(bool Extended)
{
    if (!m_editors)
        return;
    RValidationOptions validation = m_editors->validationOptions();
    validation.ExtendedJSON = Extended;
    m_editors->setValidationOptions(validation);
    for (int i = 0; i < m_information->Count(); ++i) {
        TEditor *editor = m_editors->Items(i);
        // Only JSON panels whose checking is on are checked again under the new notation.
        if (editor && m_information->Items[size_t(i)].Kind == fkConfig &&
            editor->ValidInfo().Enabled)
            editor->Validate();
    }
}
