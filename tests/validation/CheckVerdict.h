#pragma once

#include "json/JsonReader.h"

#include <gtest/gtest.h>

// Where a check should stop: offset 0 means the text passes. Line and column default to a
// one-line text, where the column equals the offset.
struct Verdict
{
    int offset = 0;
    int line = 1;
    int column = 0;
};

constexpr Verdict pass{};
constexpr Verdict at(int offset)
{
    return {offset, 1, offset};
}
constexpr Verdict at(int offset, int line, int column)
{
    return {offset, line, column};
}

inline void expectVerdict(const RSOError &error, const Verdict &expected)
{
    if (expected.offset == 0) {
        EXPECT_FALSE(error.Failed) << "failed at offset " << error.Offset;
        return;
    }
    EXPECT_TRUE(error.Failed);
    EXPECT_EQ(error.Offset, expected.offset);
    EXPECT_EQ(error.Line, expected.line);
    EXPECT_EQ(error.Column, expected.column);
}

// One text and its verdict, for checkers with a single notation.
struct CheckCase
{
    const char *name;
    const char16_t *text;
    Verdict verdict;
};

template <typename Checker> void checkCases(Checker checker, std::initializer_list<CheckCase> cases)
{
    for (const CheckCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(testing::Message() << c.name << ": " << text.toStdString());
        expectVerdict(checker(text), c.verdict);
    }
}
