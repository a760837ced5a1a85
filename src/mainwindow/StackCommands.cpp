#include "mainwindow/StackCommands.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCConfig.h"
#include "mainwindow/MainActions.h"

#include <QFileInfo>

namespace {

enum TRange
{
    rgAll,
    rgAbove,
    rgBelow
};

// The editors a command covers: all, or those before or after the active one.
bool inRange(const TEditors &editors, int index, TRange range)
{
    switch (range) {
    case rgAll:
        return true;
    case rgAbove:
        return index < editors.ActiveIndex();
    case rgBelow:
        return index > editors.ActiveIndex();
    }
    return false;
}

void showActiveFirst(TEditors &editors)
{
    if (TEditor *active = editors.ActiveEditor(); active && !active->Shown())
        editors.SetShown(active, true);
    editors.ScrollToActive();
}

} // namespace

TStackCommands::TStackCommands(TMainActions &actions, TConfigSource config,
                               THeightSource editorAreaHeight)
    : m_config(std::move(config)), m_editorAreaHeight(std::move(editorAreaHeight))
{
    registerAll(actions);
}

void TStackCommands::registerAll(TMainActions &actions)
{
    const auto editors = [this]() -> TEditors * {
        TXCConfig *config = m_config();
        return config ? config->Editors() : nullptr;
    };
    const auto manyShown = [editors](QAction *) {
        return editors() && editors()->ShownCount() > 1;
    };
    const auto manyShownAndActive = [editors](QAction *) {
        return editors() && editors()->ShownCount() > 1 && editors()->ActiveIndex() >= 0;
    };
    const auto manyEditors = [editors](QAction *) { return editors() && editors()->Count() > 1; };
    const auto manyEditorsAndActive = [editors](QAction *) {
        return editors() && editors()->Count() > 1 && editors()->ActiveIndex() >= 0;
    };

    const auto collapse = [editors](TRange range, bool value) {
        TEditors *stack = editors();
        if (!stack)
            return;
        for (int i = 0; i < stack->Count(); ++i) {
            TEditor *editor = stack->Items(i);
            if (editor && editor->Shown() && editor->Collapsed() != value &&
                inRange(*stack, i, range))
                stack->SetCollapsed(editor, value);
        }
    };
    actions.setHandlers(
        QStringLiteral("aCollapseAllEditor"),
        [=] {
            collapse(rgAll, true);
            editors()->ScrollToFirstShown();
        },
        manyShown);
    actions.setHandlers(
        QStringLiteral("aCollapseAboveActiveEditor"),
        [=] {
            collapse(rgAbove, true);
            editors()->ScrollToFirstShown();
        },
        manyShownAndActive);
    actions.setHandlers(
        QStringLiteral("aCollapseBelowActiveEditor"),
        [=] {
            collapse(rgBelow, true);
            editors()->ScrollToLastShown();
        },
        manyShownAndActive);
    actions.setHandlers(
        QStringLiteral("aExpandAllEditors"),
        [=] {
            collapse(rgAll, false);
            editors()->ScrollToFirstShown();
        },
        manyShown);
    actions.setHandlers(
        QStringLiteral("aExpandAboveActiveEditor"),
        [=] {
            collapse(rgAbove, false);
            editors()->ScrollToActive();
        },
        manyShownAndActive);
    actions.setHandlers(
        QStringLiteral("aExpandBelowActiveEditor"),
        [=] {
            collapse(rgBelow, false);
            editors()->ScrollToActive();
        },
        manyShownAndActive);

    // The boot file's panel is never hidden by these commands.
    const auto hide = [editors](TRange range) {
        TEditors *stack = editors();
        for (int i = 1; i < stack->Count(); ++i) {
            TEditor *editor = stack->Items(i);
            if (editor && editor->Shown() && inRange(*stack, i, range))
                stack->SetShown(editor, false);
        }
    };
    actions.setHandlers(
        QStringLiteral("aHideAllEditor"),
        [=] {
            hide(rgAll);
            editors()->ScrollToFirstShown();
        },
        manyShown);
    actions.setHandlers(
        QStringLiteral("aHideAboveActiveEditor"),
        [=] {
            hide(rgAbove);
            showActiveFirst(*editors());
        },
        manyShownAndActive);
    actions.setHandlers(
        QStringLiteral("aHideBelowActiveEditor"),
        [=] {
            hide(rgBelow);
            showActiveFirst(*editors());
        },
        manyShownAndActive);

    const auto show = [this, editors](TRange range) {
        TEditors *stack = editors();
        const TXCConfigInformation *files = m_config()->Information();
        for (int i = 1; i < stack->Count(); ++i) {
            TEditor *editor = stack->Items(i);
            if (!editor || editor->Shown() || !inRange(*stack, i, range))
                continue;
            if (editor->Modified() || QFileInfo::exists(files->Items[size_t(i)].FileName))
                stack->SetShown(editor, true);
        }
    };
    actions.setHandlers(
        QStringLiteral("aShowAllEditors"),
        [=] {
            show(rgAll);
            editors()->ScrollToFirstShown();
        },
        manyEditors);
    actions.setHandlers(
        QStringLiteral("aShowAboveActiveEditor"),
        [=] {
            show(rgAbove);
            showActiveFirst(*editors());
        },
        manyEditorsAndActive);
    actions.setHandlers(
        QStringLiteral("aShowBelowActiveEditor"),
        [=] {
            show(rgBelow);
            showActiveFirst(*editors());
        },
        manyEditorsAndActive);

    actions.setHandlers(
        QStringLiteral("aSetHeightAsActiveEditor"),
        [=] {
            TEditors *stack = editors();
            const int height = stack->ActiveEditor()->height();
            for (int i = 0; i < stack->Count(); ++i) {
                TEditor *editor = stack->Items(i);
                if (editor && editor->Shown() && i != stack->ActiveIndex())
                    stack->SetEditorHeight(editor, height);
            }
            stack->ScrollToActive();
        },
        manyShownAndActive);
    actions.setHandlers(
        QStringLiteral("aSetHeightAsMain"),
        [=, this] {
            TEditors *stack = editors();
            const int height = m_editorAreaHeight();
            for (int i = 0; i < stack->Count(); ++i) {
                TEditor *editor = stack->Items(i);
                if (editor && editor->Shown())
                    stack->SetEditorHeight(editor, height);
            }
            if (stack->ActiveIndex() >= 0)
                stack->ScrollToActive();
            else
                stack->ScrollToFirstShown();
        },
        manyShown);
}
