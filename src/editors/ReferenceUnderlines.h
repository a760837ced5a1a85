#pragma once

#include <QtGlobal>

#include <vector>

class TXCSynEditor;

// One reference to underline in an edit control: its written extent in UTF-16 units of the
// text.
struct RReferenceUnderline
{
    qsizetype offset = 0;
    qsizetype length = 0;
};

// The underlines of references that lead nowhere. They use an indicator of their own, below
// those of the text marks.
class ReferenceUnderlines
{
public:
    static constexpr int BrokenIndicator = 16;

    // Replaces the control's reference underlines by these.
    static void show(TXCSynEditor *edit, const std::vector<RReferenceUnderline> &underlines);
};
