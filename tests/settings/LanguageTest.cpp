/*
 * Checks the bilingual text table and the process-wide language index that picks which member of
 * each pair a lookup returns. The table tests walk allTextPairs, counting pairs per group and
 * comparing the markers later formatting relies on in both members. The lookup test moves the
 * index, so it runs under a guard that puts the index back. The locale test uses fixed QLocale
 * values, independent of the machine's own locale.
 */
#include "settings/Language.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>

namespace {

// Restores the process-wide index, so tests do not depend on each other's order.
class LanguageIndexGuard
{
public:
    // Reads the index at construction, so whatever a test sets afterwards is undone by the
    // destructor, even when an ASSERT returns early.
    LanguageIndexGuard() : m_saved(languageIndex()) {}
    ~LanguageIndexGuard() { setLanguageIndex(m_saved); }
    LanguageIndexGuard(const LanguageIndexGuard &) = delete;
    LanguageIndexGuard &operator=(const LanguageIndexGuard &) = delete;

private:
    int m_saved;
};

} // namespace

TEST(LanguageTable, HoldsEveryPairOfEachGroupWithBothMembers)
{
    // operator[] inserts a zero for a group seen for the first time, so a group without pairs
    // reads as 0 below instead of failing.
    std::map<TextGroup, int> counts;
    for (const TextPair &pair : allTextPairs()) {
        SCOPED_TRACE(pair.english.toString().toStdString());
        ++counts[pair.group];
        EXPECT_FALSE(pair.russian.isEmpty());
        EXPECT_FALSE(pair.english.isEmpty());
    }
    EXPECT_EQ(counts[TextGroup::Help], 1);
    EXPECT_EQ(counts[TextGroup::EditMode], 2);
    EXPECT_EQ(counts[TextGroup::Status], 15);
    EXPECT_EQ(counts[TextGroup::Menu], 187);
    EXPECT_EQ(counts[TextGroup::Dialog], 31);
    EXPECT_EQ(counts[TextGroup::Message], 37);
    // The six groups checked above sum to 1+2+15+187+31+37 = 273, so the table size minus the four
    // remaining groups equalling 273 proves no pair belongs to any other group. The casts keep the
    // arithmetic in size_t.
    EXPECT_EQ(allTextPairs().size() - size_t(counts[TextGroup::ProgramMessage]) -
                  size_t(counts[TextGroup::ColorDialog]) - size_t(counts[TextGroup::ProgramText]) -
                  size_t(counts[TextGroup::ClientDialog]),
              273u);
}

TEST(LanguageTable, MessagesFollowedByAnErrorEndTheSameWayInBothLanguages)
{
    // The reader's error is appended to these texts, so both members must leave room for it.
    for (const TextPair &pair : allTextPairs()) {
        SCOPED_TRACE(pair.english.toString().toStdString());
        const bool russianEnds = pair.russian.endsWith(u"\r\n\r\nОшибка: ");
        const bool englishEnds = pair.english.endsWith(u"\r\n\r\nError: ");
        EXPECT_EQ(russianEnds, englishEnds);
        // Equal %s counts keep one argument list valid for either language, and equal line-break
        // counts keep both texts laid out alike.
        EXPECT_EQ(pair.russian.count(u"%s"), pair.english.count(u"%s"));
        EXPECT_EQ(pair.russian.count(u"\r\n"), pair.english.count(u"\r\n"));
    }
}

TEST(LanguageTable, LookupFollowsTheCurrentIndex)
{
    const LanguageIndexGuard guard;
    ASSERT_TRUE(setLanguageIndex(liRussian));
    EXPECT_EQ(localized(TextId::aRUSLang), u"Русский");
    EXPECT_EQ(localized(TextId::aENGLang), u"English");
    EXPECT_EQ(editModeName(0), u"Вставка");
    EXPECT_EQ(editModeName(1), u"Замена");

    ASSERT_TRUE(setLanguageIndex(liEnglish));
    EXPECT_EQ(localized(TextId::aRUSLang), u"Russian");
    EXPECT_EQ(localized(TextId::aENGLang), u"English");
    EXPECT_EQ(editModeName(0), u"Insert");
    EXPECT_EQ(editModeName(1), u"Overwrite");

    // An index outside 0..1 never reaches a lookup.
    EXPECT_FALSE(setLanguageIndex(5));
    EXPECT_FALSE(setLanguageIndex(-1));
    // Both rejected calls left the English index set by the last accepted call.
    EXPECT_EQ(languageIndex(), liEnglish);
}

TEST(LanguageTable, SystemLanguageIsRussianOnlyForRussianLocales)
{
    // ru_UA against uk_UA shows the decision follows the language, not the country, and the C
    // locale stands for a system with no language.
    const struct
    {
        const char *name;
        QLocale locale;
        bool russian;
    } cases[] = {
        {"ru_RU", QLocale(QLocale::Russian, QLocale::Russia), true},
        {"ru_UA", QLocale(QLocale::Russian, QLocale::Ukraine), true},
        {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), false},
        {"uk_UA", QLocale(QLocale::Ukrainian, QLocale::Ukraine), false},
        {"be_BY", QLocale(QLocale::Belarusian, QLocale::Belarus), false},
        {"C", QLocale::c(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isRussianLocale(c.locale), c.russian);
    }
}
