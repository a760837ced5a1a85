/*
 * Drives the file association commands against the desktop entry that TDesktopRegistration places
 * for the test's environment, with the fixture answering message boxes. The first test restarts
 * the window with a fresh home for each answer to the first-start question. It then starts once
 * more to see the registration renewed without a word. The second test triggers the menu commands
 * in order on one window, so each step starts from the registration the previous one left.
 */
#include "WindowFixture.h"

#include "associations/DesktopRegistration.h"
#include "mainwindow/MainActions.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QFileInfo>

namespace {

class AssociationCommandsTest : public WindowTest
{
protected:
    // Built from the environment on each call rather than stored, so every check uses the folders
    // in effect at that moment.
    [[nodiscard]] QString desktopEntry() const
    {
        return TDesktopRegistration(RDesktopFolders::fromEnvironment(), QString())
            .desktopEntryFile();
    }
};

} // namespace

TEST_F(AssociationCommandsTest, TheFirstStartAsksAndTheAnswerDecidesTheRenewal)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Removed first, so an entry that exists afterwards can only have been written by this
        // start.
        QFile::remove(desktopEntry());
        m_boxes.questions.clear();
        m_boxes.information.clear();
        m_keepStartupQuestions = true;
        // A fresh settings file starts from the program's defaults.
        optionsSet().update([](TOptions &o) { o.possRegisterShowMessage = true; });
        m_boxes.answer = yes ? TMessageBoxes::mbYes : TMessageBoxes::mbNo;
        // The window is destroyed while the old home still exists, and only then is the home
        // replaced.
        m_window.reset();
        // Each start reads a settings file of its own.
        m_home.reset();
        m_home = std::make_unique<IsolatedHome>();
        start();
        // Later prompts are answered No, so only the start-up answer decides the outcome.
        m_boxes.answer = TMessageBoxes::mbNo;

        EXPECT_EQ(m_boxes.questions, QStringList{localized(TextId::MsgAskRegister)});
        EXPECT_EQ(options().autoCheckRegistry, yes);
        EXPECT_FALSE(options().possRegisterShowMessage);
        EXPECT_EQ(QFileInfo::exists(desktopEntry()), yes);
        EXPECT_EQ(m_boxes.information.contains(localized(TextId::MsgRegistryChanged)), yes);
    }

    // Later starts renew the registration without a word.
    ASSERT_TRUE(QFile::remove(desktopEntry()));
    m_boxes.questions.clear();
    m_boxes.information.clear();
    m_window.reset(); // writes the settings with the question already asked
    start();
    EXPECT_TRUE(m_boxes.questions.isEmpty());
    EXPECT_TRUE(m_boxes.information.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(desktopEntry()));
}

TEST_F(AssociationCommandsTest, TheSettingsMenuRegistersRemovesAndSwitchesTheCheck)
{
    start();
    const struct
    {
        const char *command;
        TMessageBoxes::TAnswer answer;
        TextId question;
        bool registered;
    } steps[] = {
        {"aAddToRegistry", TMessageBoxes::mbNo, TextId::MsgRegisterQuestion, false},
        {"aAddToRegistry", TMessageBoxes::mbYes, TextId::MsgRegisterQuestion, true},
        {"aDelFromRegistry", TMessageBoxes::mbNo, TextId::MsgUnregisterQuestion, true},
        {"aDelFromRegistry", TMessageBoxes::mbYes, TextId::MsgUnregisterQuestion, false},
    };
    // The steps run in order: No leaves nothing, Yes registers, No keeps the registration, Yes
    // removes it. Only a Yes shows the changed-registry message.
    for (const auto &step : steps) {
        SCOPED_TRACE(std::string(step.command) +
                     (step.answer == TMessageBoxes::mbYes ? " Yes" : " No"));
        m_boxes.questions.clear();
        m_boxes.information.clear();
        EXPECT_TRUE(enabled(step.command));
        m_boxes.answer = step.answer;
        ASSERT_TRUE(trigger(step.command));
        m_boxes.answer = TMessageBoxes::mbNo;
        EXPECT_EQ(m_boxes.questions, QStringList{localized(step.question)});
        EXPECT_EQ(QFileInfo::exists(desktopEntry()), step.registered);
        EXPECT_EQ(m_boxes.information, step.answer == TMessageBoxes::mbYes
                                           ? QStringList{localized(TextId::MsgRegistryChanged)}
                                           : QStringList());
    }

    // The check switch flips the option, and after updateAll the action's checked state shows the
    // new value.
    const bool before = options().autoCheckRegistry;
    ASSERT_TRUE(trigger("aCheckRegistration"));
    EXPECT_EQ(options().autoCheckRegistry, !before);
    m_window->actions()->updateAll();
    EXPECT_EQ(m_window->actions()->action(QStringLiteral("aCheckRegistration"))->isChecked(),
              !before);
}
