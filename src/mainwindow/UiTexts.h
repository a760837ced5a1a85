#pragma once

#include <QString>
#include <QStringView>

#include <vector>

struct Failure;
struct RSaveFailure;

// Texts of the main window that the language table (settings/Language.h) does not hold yet:
// the reasons a save failed and the report of an unexpected error. They are pairs like every
// other text and move into the table with their own TextId; until then they are looked up
// here by key, in the current language of the table.
[[nodiscard]] QString uiText(QStringView key);

// The application title: the window caption's start and every message box's caption.
[[nodiscard]] inline QString applicationTitle()
{
    return QStringLiteral("Tolvane");
}

// Why a write failed, in the current language.
[[nodiscard]] QString failureText(const Failure &failure);

// The message that names every file that could not be written, and why.
[[nodiscard]] QString saveFailuresMessage(const std::vector<RSaveFailure> &failures);
