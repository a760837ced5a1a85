#pragma once

#include <QString>

#include <optional>

class QWidget;

// The question of "Go to path...", so that widget tests can answer it.
class TPathQuestion
{
public:
    virtual ~TPathQuestion() = default;
    // The key path typed, or none when the question was cancelled. `previous` is offered.
    virtual std::optional<QString> askPath(QWidget *parent, const QString &previous) = 0;
};

// The real question.
[[nodiscard]] TPathQuestion &desktopPathQuestion();
