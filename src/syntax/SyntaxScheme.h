#pragma once

#include "syntax/TokenClass.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <bitset>
#include <optional>
#include <vector>

// A colouring scheme as its document describes it: rules that form a tree under one main rule,
// each with its colour and font, and how the text folds. A rule's index is its style number.
enum class SyntaxRuleKind
{
    Main,    // the whole text
    Range,   // from an opening token to a closing one (or to the line end)
    Keys,    // whole words of a list
    CharSet, // a run of characters of a set
};

struct SyntaxRule
{
    QString name;
    SyntaxRuleKind kind = SyntaxRuleKind::Main;
    int parent = -1; // index of the enclosing main rule or range; -1 for the main rule
    TokenClass tokenClass = TokenClass::Code;
    quint32 color = 0; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    // Ranges.
    QByteArray open;
    QByteArray close;
    bool closeAtLineEnd = false;
    // Whether the opening token may be glued to a term on its left or right; an edge of a token
    // that is a delimiter needs no boundary anyway.
    bool openPartOfTermLeft = false;
    bool openPartOfTermRight = false;
    // Key lists.
    std::vector<QByteArray> words;
    // Character sets.
    std::bitset<256> chars;
};

struct SyntaxFoldSkip
{
    QByteArray open;
    QByteArray close;
};

struct SyntaxFolding
{
    std::vector<SyntaxFoldSkip> skips; // braces between these do not count
    QByteArray regionOpen;
    QByteArray regionClose;
    bool closeLineInRegion = true;
};

struct SyntaxScheme
{
    QString name;
    QStringList extensions;
    int version = 0;
    int revision = 0;
    QString sample;
    quint32 background = 0xFFFFFF;
    // Characters that end a word; blanks and line ends always do.
    std::bitset<256> delimiters;
    std::vector<SyntaxRule> rules; // rules[0] is the main rule
    SyntaxFolding folding;

    [[nodiscard]] int ruleIndex(const QString &ruleName) const;
};

// Limits that keep a line's state in one int: the style of a rule is its index, below the
// styles the edit control reserves for itself, and ranges nest only this deep.
inline constexpr int MaxSyntaxRules = 32;
inline constexpr int MaxSyntaxDepth = 5;

enum class SchemeError
{
    NotFound,
    UnknownSection,
    LineOutsideSection,
    NotKeyValue,
    UnknownKey,
    BadColor,
    BadFont,
    BadClass,
    BadNumber,
    BadFlag,
    DuplicateRule,
    UnknownParent,
    ParentNotRange,
    TooDeep,
    TooManyRules,
    MissingMainRule,
    MissingField,
};

struct SchemeReadError
{
    SchemeError error;
    int line = 0; // 1-based line of the document, 0 when the whole document is at fault
    QString detail;
};

struct SchemeReadResult
{
    std::optional<SyntaxScheme> scheme;
    SchemeReadError error{SchemeError::MissingMainRule, 0, {}};

    [[nodiscard]] bool ok() const { return scheme.has_value(); }
};

[[nodiscard]] SchemeReadResult readSyntaxScheme(const QString &text);

// The built-in scheme for a theme (0..2) and a scheme choice (0 the program's own, 1 JavaScript,
// 2 Python).
[[nodiscard]] SchemeReadResult loadSyntaxScheme(int theme, int scheme);
