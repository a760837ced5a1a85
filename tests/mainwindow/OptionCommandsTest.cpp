/*
 * Checks the option commands that `TMainActions` builds from the option table: their check marks,
 * what triggering them changes, and their captions in each language. Most tests build the actions
 * on their own options set and a bare parent widget, so no window or event loop takes part.
 * `setChosen` changes an option from code the way a command would, so a check mark can be compared
 * with the values. Commands whose option is marked `ownerRuns` are tested in a full window
 * instead, where their owners' handlers set the option.
 */
#include "mainwindow/OptionCommands.h"

#include "WindowFixture.h"
#include "mainwindow/MainActions.h"
#include "settings/Language.h"
#include "settings/OptionTable.h"

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Makes the command chosen (its check mark on) or not, by changing the option from code.
void setChosen(const OptionDescriptor &option, const OptionAction &command, bool chosen,
               TOptions &options)
{
    // A command with no value toggles a flag, so choosing it means setting the flag.
    if (!command.value) {
        option.flag.at(options) = chosen;
        return;
    }
    int value = *command.value;
    // To unchoose a valued command, the option takes another command's value. The loop keeps the
    // last value in table order that differs from this one.
    if (!chosen) {
        for (const OptionAction &other : option.commands()) {
            if (*other.value != *command.value)
                value = *other.value;
        }
    }
    // An option stored as a flag takes a nonzero value as true, and a numeric option stores the
    // value itself.
    if (option.flag.at)
        option.flag.at(options) = value != 0;
    else
        option.number.at(options) = value;
}

// The option commands alone, on an options set of their own; the event loop never runs, so no
// idle update ever comes.
class OptionCommandsTest : public testing::Test
{
protected:
    // The language is global state that `CaptionsFollowTheLanguage` changes through the option, so
    // each test restores it afterwards.
    void SetUp() override { m_savedLanguage = languageIndex(); }
    void TearDown() override { setLanguageIndex(m_savedLanguage); }

    QAction *actionOf(const OptionAction &command) const
    {
        return m_actions.action(QString::fromLatin1(command.id));
    }
    // Every command of the option has its check mark as the values say.
    void expectChecksAgree(const OptionDescriptor &option) const
    {
        for (const OptionAction &command : option.commands()) {
            EXPECT_EQ(actionOf(command)->isChecked(),
                      isOptionCommandChosen(option, command, m_options.values()))
                << command.id;
        }
    }

    OptionsSet m_options;
    QWidget m_window;
    // Declared after `m_options` and `m_window` because it is built from both, and members are
    // built in declaration order.
    TMainActions m_actions{&m_window, m_options};

private:
    int m_savedLanguage = liRussian;
};

TEST_F(OptionCommandsTest, CheckMarksFollowAChangeMadeFromCode)
{
    for (const OptionDescriptor &option : optionTable()) {
        expectChecksAgree(option);
        for (const OptionAction &command : option.commands()) {
            SCOPED_TRACE(command.id);
            QAction *action = actionOf(command);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->isCheckable());
            // Choosing, unchoosing and choosing again tests both directions and that a second
            // change is followed too.
            for (const bool chosen : {true, false, true}) {
                m_options.update([&](TOptions &o) { setChosen(option, command, chosen, o); });
                EXPECT_EQ(action->isChecked(), chosen);
                expectChecksAgree(option);
            }
        }
    }
}

TEST_F(OptionCommandsTest, ACommandSetsItsOptionAloneAndItsCheckMarkAgrees)
{
    for (const OptionDescriptor &option : optionTable()) {
        // Commands with effects beyond their option need the window's handlers, so the window test
        // covers them.
        if (option.ownerRuns)
            continue;
        for (const OptionAction &command : option.commands()) {
            SCOPED_TRACE(command.id);
            // Two clicks: a valued command stays chosen, and a toggle flips each time, so two
            // clicks return it to where it began.
            for (int click = 0; click < 2; ++click) {
                const TOptions before = m_options.values();
                ASSERT_TRUE(m_actions.trigger(QString::fromLatin1(command.id)));
                const TOptions &after = m_options.values();
                if (command.value)
                    EXPECT_EQ(option.choiceIn(after), *command.value);
                else
                    EXPECT_NE(option.flag.read(after), option.flag.read(before));
                // Compares every other option before and after, so a command that touched some
                // other option fails here.
                for (const OptionDescriptor &other : optionTable()) {
                    if (&other != &option) {
                        EXPECT_TRUE(other.sameIn(before, after)) << other.path().toStdString();
                    }
                }
                expectChecksAgree(option);
            }
        }
    }
}

TEST_F(OptionCommandsTest, CaptionsFollowTheLanguage)
{
    for (const int language : {int(liRussian), int(liEnglish), int(liRussian)}) {
        m_options.set(&TOptions::language, language);
        for (const OptionDescriptor &option : optionTable()) {
            for (const OptionAction &command : option.commands()) {
                SCOPED_TRACE(command.id);
                // A caption id of `TextId::Count` marks a command whose caption is fixed text, the
                // same in every language.
                const QString expected = command.caption == TextId::Count
                                             ? QString::fromLatin1(command.fixedCaption)
                                             : localized(command.caption, language);
                EXPECT_FALSE(expected.isEmpty());
                EXPECT_EQ(actionOf(command)->text(), expected);
            }
        }
    }
}

// The commands with effects beyond their option keep their owners' handlers in the window, and
// those set the option as the table says.
using OwnedOptionCommandsTest = WindowTest;

TEST_F(OwnedOptionCommandsTest, SetTheirOptionAsTheTableSays)
{
    start();
    for (const OptionDescriptor &option : optionTable()) {
        if (!option.ownerRuns)
            continue;
        for (const OptionAction &command : option.commands()) {
            SCOPED_TRACE(command.id);
            for (int click = 0; click < 2; ++click) {
                const bool before = isOptionCommandChosen(option, command, options());
                ASSERT_TRUE(trigger(command.id));
                const bool after = isOptionCommandChosen(option, command, options());
                // Afterwards, a valued command is always chosen, and a toggle is the opposite of
                // what it was before.
                EXPECT_EQ(after, command.value || !before);
                EXPECT_EQ(m_window->actions()->action(QString::fromLatin1(command.id))->isChecked(),
                          after);
            }
        }
    }
}

} // namespace
