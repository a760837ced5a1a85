#include "mainwindow/MessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Texts that come from a server or a file name are shown as they are: a text that looks like
// markup keeps its tags on screen, and no link or image comes of it.
TEST(MessageBoxes, TextsThatLookLikeMarkupAreShownAsTheyAre)
{
    const QString text = QStringLiteral("<b>Bold</b> <a href=\"http://127.0.0.1/\">site</a> "
                                        "<img src=\"x.png\">");
    struct RCase
    {
        const char *name;
        std::function<void()> show;
    };
    TMessageBoxes &boxes = desktopMessageBoxes();
    const RCase cases[] = {
        {"information", [&] { boxes.ShowInformation(nullptr, text); }},
        {"question", [&] { (void)boxes.Ask(nullptr, text, true); }},
        {"error", [&] { boxes.ShowError(nullptr, text); }},
        {"warning", [&] { boxes.ShowWarning(nullptr, text); }},
        {"warning question", [&] { (void)boxes.AskWarning(nullptr, text); }},
        {"error report", [&] { (void)boxes.AskAfterError(nullptr, text); }},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        bool looked = false;
        QTimer::singleShot(0, qApp, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            looked = true;
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            EXPECT_NE(label, nullptr);
            if (label) {
                // Shown as written: the tags stay on screen, and no link can be activated.
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                EXPECT_EQ(label->text(), text);
            }
            box->reject();
        });
        c.show();
        EXPECT_TRUE(looked);
    }
}

// The About box links to the mod's site; its text, like every message, is not markup.
TEST(MessageBoxes, AboutBoxLinksToTheSite)
{
    const QUrl site(QStringLiteral("https://example.invalid/en/?a=1&b=<2>"));
    const QString text = QStringLiteral("Tolvane <b>1.0</b>");
    bool looked = false;
    QTimer::singleShot(0, qApp, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        looked = true;
        auto *message = box->findChild<QLabel *>(QStringLiteral("lAboutText"));
        auto *link = box->findChild<QLabel *>(QStringLiteral("lAboutSite"));
        EXPECT_NE(message, nullptr);
        EXPECT_NE(link, nullptr);
        if (message && link) {
            EXPECT_EQ(message->textFormat(), Qt::PlainText);
            EXPECT_EQ(message->text(), text);
            EXPECT_TRUE(link->openExternalLinks());
            // The link's target, as the label hands it out when clicked.
            QTextDocument document;
            document.setHtml(link->text());
            EXPECT_EQ(document.toPlainText(), site.toDisplayString());
            EXPECT_TRUE(link->text().contains(site.toString(QUrl::FullyEncoded).toHtmlEscaped()));
        }
        box->close();
    });
    desktopMessageBoxes().ShowAbout(nullptr, text, site);
    EXPECT_TRUE(looked);
}

} // namespace
