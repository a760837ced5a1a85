/*
 * Offers each recovery copy left by an ended run, and either discards it or writes its text into
 * the matching open document. When the copy's file is not part of the shown configuration, the
 * copy's boot configuration is loaded first. Once restored, the copy passes to the store through
 * `adopt`.
 */
#include "mainwindow/RecoveryOffer.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "document/RecoveryStore.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

FileDocument *documentOf(const TXCConfig *config, const QString &fileName)
{
    if (!config)
        return nullptr;
    // Paths are compared in cleaned form, so "cfg/./a.txt" matches "cfg/a.txt".
    const QString wanted = QDir::cleanPath(fileName);
    for (int i = 0; i < config->count(); ++i) {
        FileDocument *document = config->documentAt(i);
        if (QDir::cleanPath(document->fileName()) == wanted)
            return document;
    }
    return nullptr;
}

} // namespace

void offerRecoveredTexts(EditorManager &editors, TFileCommands &files, TMessageBoxes &boxes,
                         QWidget *window, TRecoveryStore &store)
{
    for (const RRecoveredText &copy : TRecoveryStore::recovered(store.folder())) {
        const QString question =
            localized(TextId::MsgRecoveredText)
                .arg(QDir::toNativeSeparators(copy.fileName),
                     QLocale::system().toString(copy.written, QLocale::ShortFormat));
        // Any answer other than Yes discards the copy.
        if (boxes.Ask(window, question, false) != TMessageBoxes::mbYes) {
            TRecoveryStore::discard(copy);
            continue;
        }
        FileDocument *document = documentOf(editors.config(), copy.fileName);
        // A load happens only when the boot file still exists and the current configuration
        // closed. A refused close leaves the copy in place.
        if (!document && QFileInfo(copy.bootFile).isFile() && files.closeConfig()) {
            files.loadConfig(copy.bootFile, options().fileLinks);
            document = documentOf(editors.config(), copy.fileName);
        }
        // A file that is still not found, or that is read-only, is skipped without a discard, so
        // its copy stays in the folder.
        if (!document || !document->isEditable())
            continue;
        document->replaceAll(copy.text);
        document->setModified(true);
        // The restored text is only in memory until the store has written it again: a crash
        // before that would lose it with the copy.
        store.adopt(document, copy);
    }
}
