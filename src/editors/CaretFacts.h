#pragma once

#include <QMetaType>
#include <QString>

class QsciScintillaBase;

// Where the caret of an edit control stands, as the status bar shows it. Lines and columns
// count from 1, in characters; the selection counts the lines it touches and its characters.
struct CaretFacts
{
    long line = 0;
    long column = 0;
    // The character under the caret as "\xHH", empty at a line's end.
    QString character;
    long selectedLines = 0;
    long selectedCharacters = 0;
    bool overwrite = false;

    friend bool operator==(const CaretFacts &, const CaretFacts &) = default;
};
Q_DECLARE_METATYPE(CaretFacts)

// The facts of a control as it stands now.
[[nodiscard]] CaretFacts caretFactsOf(QsciScintillaBase &edit);
