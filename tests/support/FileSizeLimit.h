#pragma once

#include "system/Result.h"

#include <functional>
#include <optional>

// Runs work in a child process whose files cannot grow beyond limit bytes, which stops a write
// the way a full disk does but needs no special rights, and returns the child's result. The
// child ignores SIGXFSZ, so the write fails with EFBIG instead of ending the process. Empty
// where the system has no such limit.
[[nodiscard]] std::optional<Result<void>>
runWithFileSizeLimit(qint64 limit, const std::function<Result<void>()> &work);
