/*
 * Checks the pure parts of the update check: how parseVersionFile reads build, name and download
 * path from a version file's text, how updateBaseUrl picks between an environment override and a
 * built-in https address, and how newVersionMessage and its siblings compose a message's kind and
 * text.
 */
#include "update/UpdateFiles.h"
#include "settings/Language.h"
#include "update/UpdateMessage.h"

#include <gtest/gtest.h>

TEST(UpdateFiles, VersionFileLines)
{
    struct Case
    {
        const char *name;
        const char *text;
        qint64 build;
        const char *newName;
        bool hasDownload;
        const char *downloadPath;
    };
    // Line one is the build, line two the name kept with its blanks, line three the download path
    // trimmed. CR, LF and CR LF all end a line, and lines past the third are ignored. A first line
    // that is not wholly a number, such as "615a", gives build 0, yet the name is still read.
    const Case cases[] = {
        {"empty", "", 0, "", false, ""},
        {"build only", "615", 615, "", false, ""},
        {"build, CR LF", "615\r\n", 615, "", false, ""},
        {"three lines, CR LF", "700\r\nTolvane 1.2\r\n  files/Tolvane.zip \r\n", 700, "Tolvane 1.2",
         true, "files/Tolvane.zip"},
        {"three lines, LF", "700\nTolvane 1.2\nfiles/a.zip", 700, "Tolvane 1.2", true,
         "files/a.zip"},
        {"three lines, CR", "700\rTolvane 1.2\rfiles/a.zip", 700, "Tolvane 1.2", true,
         "files/a.zip"},
        {"name kept with its blanks", "700\n  name  ", 700, "  name  ", false, ""},
        {"further lines ignored", "700\nn\np\nq\nr", 700, "n", true, "p"},
        {"not a number", "seven\nn", 0, "n", false, ""},
        {"number with text after it", "615a", 0, "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RVersionFile file = parseVersionFile(QString::fromUtf8(c.text));
        EXPECT_EQ(file.build, c.build);
        EXPECT_EQ(file.name, QString::fromUtf8(c.newName));
        EXPECT_EQ(file.hasDownload, c.hasDownload);
        EXPECT_EQ(file.downloadPath, QString::fromUtf8(c.downloadPath));
    }
}

TEST(UpdateFiles, BaseAddressFromTheEnvironment)
{
    // The variable is saved and put back so that later tests see it as before; an empty saved
    // value leaves it unset.
    const QByteArray saved = qgetenv("TOLVANE_UPDATE_URL");
    qputenv("TOLVANE_UPDATE_URL", "http://127.0.0.1:8080/upd");
    // A slash is added to the override, so ".../upd" becomes ".../upd/".
    EXPECT_EQ(updateBaseUrl(), QStringLiteral("http://127.0.0.1:8080/upd/"));
    qunsetenv("TOLVANE_UPDATE_URL");
    EXPECT_TRUE(updateBaseUrl().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(updateBaseUrl().endsWith(QStringLiteral("/pub/TVN/")));
    if (!saved.isEmpty())
        qputenv("TOLVANE_UPDATE_URL", saved);
}

TEST(UpdateMessage, Composition)
{
    const QString head = localized(TextId::MsgUpdateFoundHead, liEnglish);
    const QString tail = localized(TextId::MsgUpdateFoundTail, liEnglish);
    const QString middle = localized(TextId::MsgUpdateDownloadMiddle, liEnglish);
    const QString downloadTail = localized(TextId::MsgUpdateDownloadTail, liEnglish);
    struct Case
    {
        const char *name;
        QString newName;
        QString changeList;
        bool hasDownload;
        RUpdateMessage::Kind kind;
        QString text;
    };
    // Without a name the text is the bare new-version message. With one it is head, name, the
    // change list framed by CR LF pairs, then the tail. With a download, the middle text follows
    // the name and the kind becomes Question.
    const Case cases[] = {
        {"no name",
         {},
         QStringLiteral("- fix"),
         true,
         RUpdateMessage::Information,
         localized(TextId::MsgUpdateNewVersion, liEnglish)},
        {"name, no download", QStringLiteral("2.0"), QStringLiteral("- fix"), false,
         RUpdateMessage::Information, head + "2.0.\r\n\r\n- fix\r\n\r\n" + tail},
        {"name, no download, no change list",
         QStringLiteral("2.0"),
         {},
         false,
         RUpdateMessage::Information,
         head + "2.0.\r\n\r\n" + tail},
        {"download question", QStringLiteral("2.0"), QStringLiteral("- fix"), true,
         RUpdateMessage::Question, head + "2.0" + middle + "\r\n\r\n- fix\r\n\r\n" + downloadTail},
        {"download question, no change list",
         QStringLiteral("2.0"),
         {},
         true,
         RUpdateMessage::Question,
         head + "2.0" + middle + "\r\n\r\n" + downloadTail},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RUpdateMessage message =
            newVersionMessage(c.newName, c.changeList, c.hasDownload, liEnglish);
        EXPECT_EQ(message.kind, c.kind);
        EXPECT_EQ(message.text, c.text);
    }
    // With false, the no-update and not-reachable messages have kind None, so nothing is shown;
    // with true, the no-update text is the localized one for the given language.
    EXPECT_EQ(noUpdateMessage(false, liEnglish).kind, RUpdateMessage::None);
    EXPECT_EQ(serverNotReachableMessage(false, liEnglish).kind, RUpdateMessage::None);
    EXPECT_EQ(noUpdateMessage(true, liRussian).text,
              localized(TextId::MsgUpdateNotRequired, liRussian));
}
