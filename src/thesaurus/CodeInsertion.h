#pragma once

#include <QString>

#include <optional>
#include <vector>

// A code's text made ready to go into an edit control at a caret.
struct RCodeInsertion
{
    QString text; // lines joined with "\r\n", without the cursor marker
    bool markerFound = false;
    int caretLineOffset = 0; // lines below the caret's line (0: the same line)
    int caretColumn = 0;     // from 1, on that line
};

// Indents the continuation lines of a code for a caret at `column` (from 1), takes out the
// first character of the cursor marker where it first occurs and says where the caret goes.
// Empty when the text cannot be prepared.
[[nodiscard]] std::optional<RCodeInsertion> prepareCodeInsertion(const QString &code, int column,
                                                                 const QString &cursorSymbol);

// One template of the substitution: a code's key and its text.
struct RCodeTemplate
{
    QString key;
    QString text;
};

// Splits the text of the code templates ("[key | TOLVANE]\r\ntext", separated by a blank
// line) into its templates, in order.
[[nodiscard]] std::vector<RCodeTemplate> parseCodeTemplates(const QString &templates);

// The template whose key ends the text before the caret, the longest key first; keys are
// compared without regard to case. -1 when none does.
[[nodiscard]] int findTemplateForKey(const std::vector<RCodeTemplate> &templates,
                                     const QString &textBeforeCaret);
