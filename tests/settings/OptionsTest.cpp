/*
 * Tests OptionsSet's change signal. Each set, update or assign that alters values emits changed
 * once, carrying the union of the groups whose fields differ. A call that alters nothing emits
 * nothing. The tests also check that the language option moves the process-wide language index,
 * and that differingGroups maps single fields to their groups.
 */
#include "settings/Options.h"

#include "settings/Language.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(OptionsSet, AnnouncesEachChangeOnceWithTheGroupsItTouched)
{
    OptionsSet options;
    QSignalSpy changed(&options, &OptionsSet::changed);

    options.set(&TOptions::wordWrap, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).value<OptionGroups>(), OptionGroups(OptionGroup::Editors));
    EXPECT_TRUE(options.values().wordWrap);

    // Setting the value already held is compared away before any signal.
    options.set(&TOptions::wordWrap, true);
    EXPECT_EQ(changed.count(), 0) << "nothing changed";

    options.update([](TOptions &o) {
        o.theme = thBlack;
        o.validateXML = false;
        o.thesaurusEnable = false;
    });
    ASSERT_EQ(changed.count(), 1);
    // Three fields from three groups give one signal with all three groups OR-ed together.
    EXPECT_EQ(changed.takeFirst().at(0).value<OptionGroups>(),
              OptionGroup::Theme | OptionGroup::Validation | OptionGroup::Other);

    // Returning to defaults undoes wordWrap, theme, validateXML and thesaurusEnable, so the four
    // groups of those fields arrive together in one signal.
    options.assign(TOptions{});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).value<OptionGroups>(),
              OptionGroup::Editors | OptionGroup::Theme | OptionGroup::Validation |
                  OptionGroup::Other);
}

TEST(OptionsSet, TheLanguageIsAnOptionThatTheTextsFollow)
{
    const int saved = languageIndex();
    OptionsSet options;
    // Russian is set before the spy exists, so the English set below is a real change whatever
    // index the process started with.
    options.set(&TOptions::language, int(liRussian));
    QSignalSpy changed(&options, &OptionsSet::changed);
    options.set(&TOptions::language, int(liEnglish));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).value<OptionGroups>(), OptionGroups(OptionGroup::Language));
    EXPECT_EQ(languageIndex(), liEnglish);
    EXPECT_EQ(localized(TextId::aFile), u"File"_qs);
    setLanguageIndex(saved);
}

TEST(OptionsSet, EveryGroupIsToldApart)
{
    struct Row
    {
        const char *name;
        void (*change)(TOptions &);
        OptionGroup group;
    };
    const Row rows[] = {
        {"editor font", [](TOptions &o) { o.editorsFont.size = u"12"_qs; }, OptionGroup::Editors},
        {"code folding", [](TOptions &o) { o.codeFolding = !o.codeFolding; }, OptionGroup::Editors},
        {"main scroll bar", [](TOptions &o) { o.mainScrollBarVisible = false; },
         OptionGroup::MainScroll},
        {"wheel activation", [](TOptions &o) { o.mainScrollActivation = msaCursor; },
         OptionGroup::MainScroll},
        {"tree side", [](TOptions &o) { o.filesListPosition = flpRight; }, OptionGroup::FilesTree},
        {"syntax", [](TOptions &o) { o.syntaxScheme = ssPython; }, OptionGroup::Theme},
        {"notation", [](TOptions &o) { o.jsonFormat = jfCanonical; }, OptionGroup::Validation},
        {"date update", [](TOptions &o) { o.updateDateInConfig = true; }, OptionGroup::Scripts},
        {"search text", [](TOptions &o) { o.findText = u"x"_qs; }, OptionGroup::Other},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh default, so the row's field is the only difference and
        // exactly one group is expected.
        TOptions after;
        row.change(after);
        EXPECT_EQ(differingGroups(TOptions{}, after), OptionGroups(row.group));
    }
}

} // namespace
