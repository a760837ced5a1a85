#pragma once

#include "system/ErrorHandler.h"

// The error handler's boxes through the window's message boxes, so that tests answer them.
class TWindowErrorQuestions final : public TErrorQuestions
{
public:
    bool askCloseAfterError(const QString &text) override;
    void showLogNotSaved(const QString &text) override;
};
