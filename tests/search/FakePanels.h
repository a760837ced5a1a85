/*
 * Stands in for the editor panels that the search run drives. Each panel is a text with a
 * visibility flag, a selection, an editable flag, a count of finished replace groups and its
 * folded ranges. The search code reads texts, selections and folds through the overrides and
 * writes back selections, replacements and reveals, and the test then inspects the public fields.
 * confirm reveals the panel, records the question and pops the next queued answer, so a test lists
 * exactly the answers it expects to be asked for.
 */
#pragma once

#include "search/SearchRun.h"

#include <QStringList>

#include <deque>
#include <vector>

// Panels made of texts, answering the replace question from a list of answers.
class FakePanels : public TSearchPanels
{
public:
    struct RPanel
    {
        QString text;
        bool shown = true;
        TTextSelection selection;
        bool editable = true;
        int undoSteps = 0;
        bool revealed = false;
        // Start and end of each folded block, out of sight.
        std::vector<TTextSelection> folds;
    };

    std::vector<RPanel> panels;
    // The run tests set -1 here for no active panel; reveal makes the revealed panel the active
    // one.
    int active = 0;
    std::deque<TReplaceAnswer> answers;
    // Each question as "panel:start".
    QStringList questions;

    explicit FakePanels(const QStringList &texts)
    {
        for (const QString &t : texts) {
            RPanel panel;
            panel.text = t;
            panels.push_back(panel);
        }
    }

    int count() const override { return int(panels.size()); }
    int activeIndex() const override { return active; }
    const QString &text(int index) const override { return panels.at(index).text; }
    bool shown(int index) const override { return panels.at(index).shown; }
    bool editable(int index) const override { return panels.at(index).editable; }
    TTextSelection selection(int index) const override { return panels.at(index).selection; }
    void select(int index, qsizetype start, qsizetype end, bool) override
    {
        panels.at(index).selection = {start, end};
    }
    void unfold(int index) override { panels.at(index).folds.clear(); }
    // A position is folded when start <= position < end, so with the fold {5, 13} position 13 is
    // already outside it.
    bool folded(int index, qsizetype position) const override
    {
        for (const TTextSelection &fold : panels.at(index).folds) {
            if (position >= fold.start && position < fold.end)
                return true;
        }
        return false;
    }
    void reveal(int index) override
    {
        panels.at(index).shown = true;
        panels.at(index).revealed = true;
        active = index;
    }
    void beginReplace(int) override {}
    // Counts each finished replace group, so a test can see how many undo steps one panel got.
    void endReplace(int index) override { ++panels.at(index).undoSteps; }
    void replace(int index, qsizetype start, qsizetype length, const QString &with) override
    {
        panels.at(index).text.replace(start, length, with);
    }
    TReplaceAnswer confirm(int index, const TTextMatch &match) override
    {
        reveal(index);
        questions << QStringLiteral("%1:%2").arg(index).arg(match.start);
        // Once the queued answers run out, the run ends as if Cancel had been chosen.
        if (answers.empty())
            return raCancel;
        const TReplaceAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    [[nodiscard]] QStringList texts() const
    {
        QStringList result;
        for (const RPanel &p : panels)
            result << p.text;
        return result;
    }
};
