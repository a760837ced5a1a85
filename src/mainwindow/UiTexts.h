#pragma once

#include <QString>
#include <QStringView>

#include <vector>

struct Failure;
struct RSaveFailure;

// The text of a failure by the key it carries, in the current language; "%1" (the system's
// reason alone) for a key without a text of its own.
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
