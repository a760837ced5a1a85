#include "mainwindow/EncodingCommands.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editors.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace {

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

TEncodingCommands::TEncodingCommands(TMain &window, TMainActions &actions) : m_window(window)
{
    registerAll(actions);
}

TXCConfig *TEncodingCommands::config() const
{
    return m_window.config();
}

void TEncodingCommands::registerAll(TMainActions &actions)
{
    const auto activePanel = [this](QAction *) { return activeIndex() >= 0; };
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
    m_statusMenu = new QMenu(&m_window);
    m_statusMenu->setObjectName(QStringLiteral("pmSBar"));
    actions.buildMenu(m_statusMenu, QStringLiteral("pmSBar"));
    QLabel *panel = m_window.statusBarPanels()->panel(TMainStatusBar::EncodingPanel);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, m_statusMenu,
                     [this, panel](const QPoint &at) {
                         if (activeIndex() < 0)
                             return;
                         m_statusMenu->popup(panel->mapToGlobal(at));
                     });
}

int TEncodingCommands::activeIndex() const
{
    return config() && m_window.editors() ? m_window.editors()->ActiveIndex() : -1;
}

void TEncodingCommands::reportUnreadable(const QString &fileName)
{
    m_window.statusBarPanels()->showMessage(
        localized(TextId::MsgTextReloadFailed).replace(QStringLiteral("%s"), fileName));
}

void TEncodingCommands::reloadActive(TXCEncoding encoding)
{
    TXCConfig *configuration = config();
    const int index = activeIndex();
    if (index < 0)
        return;
    const FileDocument *document = configuration->documentAt(index);
    if (document->isModified() &&
        messageBoxes().Ask(&m_window, localized(TextId::MsgChangesWillBeLost), false) !=
            TMessageBoxes::mbYes)
        return;
    if (!QFileInfo::exists(document->fileName()))
        return;
    if (!configuration->reloadFileAs(index, encoding))
        reportUnreadable(document->fileName());
}

void TEncodingCommands::reloadAll(TXCEncoding encoding)
{
    TXCConfig *configuration = config();
    if (!configuration)
        return;
    if (configuration->anyModified() &&
        messageBoxes().Ask(&m_window, localized(TextId::MsgChangesWillBeLost), false) !=
            TMessageBoxes::mbYes)
        return;
    QStringList unreadable;
    for (int i = 0; i < configuration->count(); ++i) {
        const QString fileName = configuration->documentAt(i)->fileName();
        if (QFileInfo::exists(fileName) && !configuration->reloadFileAs(i, encoding))
            unreadable << fileName;
    }
    if (!unreadable.isEmpty())
        reportUnreadable(unreadable.join(QStringLiteral(", ")));
}

void TEncodingCommands::switchActive(TXCEncoding encoding)
{
    if (FileDocument *document = config() ? config()->documentAt(activeIndex()) : nullptr)
        document->setEncoding(encoding);
}
