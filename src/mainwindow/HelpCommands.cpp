/*
 * Binds the Help menu's link commands and the About box. The pages table pairs each command id
 * with one address for each interface language. The constructor gives each id a handler that opens
 * pageOf for the language chosen at the moment of the click. About shows aboutText, which fills
 * the localized message with the program, build, Qt and QScintilla versions and the data folder.
 */
#include "mainwindow/HelpCommands.h"

#include "mainwindow/MainActions.h"
#include "mainwindow/MessageBoxes.h"
#include "platform/DataFolder.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/SettingsSchema.h"

#include <QDesktopServices>
#include <QDir>
#include <Qsci/qsciglobal.h>

namespace {

struct RPage
{
    const char *id;
    const char *russian;
    const char *english;
};

// Each id must match an action made by TMainActions. setHandlers ignores an unknown id, so a row
// here without that action would never be reached.
constexpr RPage pages[] = {
    {"aXVMSite", "https://modxvm.com/", "https://modxvm.com/en/"},
    {"aXVMForum", "https://koreanrandom.com/forum/", "https://koreanrandom.com/forum/?lang=en"},
    {"aDownloadXVM", "https://modxvm.com/skachat/", "https://modxvm.com/en/download-xvm/"},
    {"aDownloadNightlyXVM", "https://nightly.modxvm.com/", "https://nightly.modxvm.com/"},
};

} // namespace

THelpCommands::THelpCommands(QWidget &window, TMainActions &actions, TMessageBoxes &boxes)
    : m_window(window), m_boxes(boxes)
{
    for (const RPage &page : pages) {
        const QString id = QString::fromLatin1(page.id);
        actions.setHandlers(id,
                            [id] { QDesktopServices::openUrl(pageOf(id, options().language)); });
    }
    actions.setHandlers(QStringLiteral("aAbout"),
                        [this] {
                            m_boxes.ShowAbout(&m_window, aboutText(),
                                              pageOf(QStringLiteral("aXVMSite"), options().language));
                        });
}

QUrl THelpCommands::pageOf(const QString &id, int language)
{
    for (const RPage &page : pages) {
        if (id == QLatin1String(page.id))
            return QUrl(QString::fromLatin1(language == liEnglish ? page.english : page.russian));
    }
    return {};
}

QString THelpCommands::aboutText()
{
    // Placeholders are filled in order: %1 is the file version and %2 the build, then %3 to %5 are
    // the Qt version, the QScintilla version and the data folder with native separators.
    return localized(TextId::MsgAbout)
        .arg(programFileVersion())
        .arg(ProgramBuild)
        .arg(QString::fromLatin1(qVersion()), QStringLiteral(QSCINTILLA_VERSION_STR),
             QDir::toNativeSeparators(dataFolder()));
}
