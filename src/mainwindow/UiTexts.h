#pragma once

#include <QString>
#include <QStringView>

#include <vector>

struct RSaveFailure;

// The application title: the window caption's start and every message box's caption.
[[nodiscard]] inline QString applicationTitle()
{
    return QStringLiteral("Tolvane");
}

// The message that names every file that could not be written, and why.
[[nodiscard]] QString saveFailuresMessage(const std::vector<RSaveFailure> &failures);
