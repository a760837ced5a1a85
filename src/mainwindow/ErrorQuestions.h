#pragma once

#include "system/ErrorHandler.h"

class TMessageBoxes;

// The error handler's boxes through the window's message boxes, so that tests answer them.
class TWindowErrorQuestions final : public TErrorQuestions
{
public:
    explicit TWindowErrorQuestions(TMessageBoxes &boxes) : m_boxes(boxes) {}

    bool askCloseAfterError(const QString &text) override;
    void showLogNotSaved(const QString &text) override;

private:
    TMessageBoxes &m_boxes;
};
