#include "json/TextHash.h"

#include <QSet>

#include <gtest/gtest.h>

// Texts that differ in one character, at every place of a text longer than the eight bytes
// hashed at a time, and in length alone: each must change the hash, or tables filled with such
// names would put them all in one place.
TEST(TextHash, EveryCharacterAndTheLengthCount)
{
    const QString base = u"interface.view.thesaurus.enabled"_qs;
    const std::size_t seeds[] = {1, 0x5bd1e995, ~std::size_t(0)};
    for (const std::size_t seed : seeds) {
        SCOPED_TRACE(seed);
        QSet<std::size_t> hashes;
        hashes.insert(textHash(base, seed));
        for (qsizetype at = 0; at < base.size(); ++at) {
            QString changed = base;
            changed[at] = QChar(changed[at].unicode() ^ 1);
            hashes.insert(textHash(changed, seed));
        }
        for (qsizetype length = 0; length < base.size(); ++length)
            hashes.insert(textHash(QStringView(base).first(length), seed));
        // a text and the same text followed by a NUL differ only in length
        hashes.insert(textHash(base + QChar(0), seed));
        EXPECT_EQ(hashes.size(), 2 * base.size() + 2);
    }
}

TEST(TextHash, EqualTextsHashEquallyAndSeedsDiffer)
{
    const QString texts[] = {QString(), u"k"_qs, u"include"_qs, u"a text of some length"_qs};
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString copy = QString(text.constData(), text.size()); // another buffer
        EXPECT_EQ(textHash(text, 7), textHash(copy, 7));
        EXPECT_EQ(qHash(TTextKey{text}, 7), textHash(text, 7));
        EXPECT_NE(textHash(text, 7), textHash(text, 8));
    }
}

TEST(TextHash, KeysFindTheirEntriesInTables)
{
    QHash<TTextKey, int> table;
    for (int i = 0; i < 500; ++i)
        table.insert({QStringLiteral("name%1").arg(i)}, i);
    table.insert({u"name1"_qs}, -1); // replaces
    EXPECT_EQ(table.size(), 500);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(table.value({QStringLiteral("name%1").arg(i)}, -2), i == 1 ? -1 : i);
    EXPECT_FALSE(table.contains({u"name500"_qs}));
    EXPECT_FALSE(table.contains({u"Name0"_qs}));
}
