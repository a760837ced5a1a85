/*
 * Wires three commands for each encoding in the table: reload the active document, reload every
 * document, or switch the encoding the active document is written in. It also builds a popup menu
 * from the pmSBar actions for the status bar's encoding panel. Reloads ask before discarding
 * modified text, skip files that no longer exist on disk, and report any files that fail in one
 * status message. Whether the single-file reload is enabled depends on an active document, and
 * reload-all on a loaded configuration.
 */
#include "mainwindow/EncodingCommands.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

// One row per encoding, holding the action ids of its reload-one, reload-all and switch commands.
struct REncodingIds
{
    TXCEncoding encoding;
    const char *reloadOne;
    const char *reloadAll;
    const char *switchTo;
};

constexpr REncodingIds encodingIds[] = {
    {xeANSI, "aLoadFileAsANSI", "aLoadAllFilesAsANSI", "aChangeEncodingToANSI"},
    {xeUnicode, "aLoadFileAsUnicode", "aLoadAllFilesAsUnicode", "aChangeEncodingToUnicode"},
    {xeUTF8, "aLoadFileAsUTF8", "aLoadAllFilesAsUTF8", "aChangeEncodingToUTF8"},
};

} // namespace

TEncodingCommands::TEncodingCommands(TMainActions &actions, EditorManager &editors,
                                     TMainStatusBar &statusBar, TMessageBoxes &boxes,
                                     QWidget *window)
    : m_editors(editors), m_boxes(boxes), m_window(window)
{
    registerAll(actions);
    // Parented to the window, so the window frees it.
    m_statusMenu = new QMenu(window);
    m_statusMenu->setObjectName(QStringLiteral("pmSBar"));
    actions.buildMenu(m_statusMenu, QStringLiteral("pmSBar"));
    QObject::connect(&statusBar, &TMainStatusBar::panelMenuRequested, m_statusMenu,
                     [this](int panel, const QPoint &at) {
                         // Right-clicks on other status-bar panels, or with no active document,
                         // open nothing.
                         if (panel == TMainStatusBar::EncodingPanel && m_editors.activeDocument())
                             m_statusMenu->popup(at);
                     });
}

TXCConfig *TEncodingCommands::config() const
{
    return m_editors.config();
}

void TEncodingCommands::registerAll(TMainActions &actions)
{
    const auto activePanel = [this](QAction *) { return m_editors.activeDocument() != nullptr; };
    const auto loaded = [this](QAction *) { return config() != nullptr; };
    for (const REncodingIds &ids : encodingIds) {
        const TXCEncoding encoding = ids.encoding;
        actions.setHandlers(
            QString::fromLatin1(ids.reloadOne), [this, encoding] { reloadActive(encoding); },
            activePanel);
        actions.setHandlers(
            QString::fromLatin1(ids.reloadAll), [this, encoding] { reloadAll(encoding); }, loaded);
        actions.setHandlers(QString::fromLatin1(ids.switchTo),
                            [this, encoding] { switchActive(encoding); });
    }
}

void TEncodingCommands::reportUnreadable(const QString &fileName)
{
    // The localized text carries a %s marker, which is filled by replace rather than by arg.
    m_editors.showMessage(
        localized(TextId::MsgTextReloadFailed).replace(QStringLiteral("%s"), fileName));
}

void TEncodingCommands::reloadActive(TXCEncoding encoding)
{
    FileDocument *document = m_editors.activeDocument();
    if (!document)
        return;
    // The question is asked only for modified text; any answer but Yes leaves the document
    // untouched.
    if (document->isModified() && m_boxes.Ask(m_window, localized(TextId::MsgChangesWillBeLost),
                                              false) != TMessageBoxes::mbYes)
        return;
    // A file that is gone from disk is skipped without a message.
    if (!QFileInfo::exists(document->fileName()))
        return;
    if (!config()->reloadFileAs(document, encoding))
        reportUnreadable(document->fileName());
}

void TEncodingCommands::reloadAll(TXCEncoding encoding)
{
    TXCConfig *configuration = config();
    if (!configuration)
        return;
    // One question covers all documents, asked only when at least one of them is modified.
    if (configuration->anyModified() &&
        m_boxes.Ask(m_window, localized(TextId::MsgChangesWillBeLost), false) !=
            TMessageBoxes::mbYes)
        return;
    QStringList unreadable;
    for (FileDocument *document : configuration->documents()) {
        const QString fileName = document->fileName();
        // Missing files are neither reloaded nor reported; only files that exist and fail to
        // reload are collected.
        if (QFileInfo::exists(fileName) && !configuration->reloadFileAs(document, encoding))
            unreadable << fileName;
    }
    if (!unreadable.isEmpty())
        reportUnreadable(unreadable.join(QStringLiteral(", ")));
}

void TEncodingCommands::switchActive(TXCEncoding encoding)
{
    // No question is asked here, whether or not the document is modified.
    if (FileDocument *document = m_editors.activeDocument())
        document->setEncoding(encoding);
}
