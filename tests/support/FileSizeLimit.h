#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Runs work in a child process whose files cannot grow beyond limit bytes, which stops a write
// the way a full disk does but needs no special rights, and returns the bytes work produced.
// The child ignores SIGXFSZ, so the write fails with EFBIG instead of ending the process. Empty
// where the system has no such limit.
[[nodiscard]] std::optional<QByteArray>
runInChildWithFileSizeLimit(qint64 limit, const std::function<QByteArray()> &work);

QDataStream &operator<<(QDataStream &out, const Result<void> &result);
QDataStream &operator>>(QDataStream &in, Result<void> &result);

// The same for a work that returns any value QDataStream can carry, such as Result<void>.
template <typename Work>
[[nodiscard]] auto runWithFileSizeLimit(qint64 limit, Work work) -> std::optional<decltype(work())>
{
    using Value = decltype(work());
    const std::optional<QByteArray> reply = runInChildWithFileSizeLimit(limit, [&work] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << work();
        return bytes;
    });
    if (!reply)
        return std::nullopt;
    Value value{};
    QDataStream in(*reply);
    in >> value;
    if (in.status() != QDataStream::Ok)
        ADD_FAILURE() << "the child's reply could not be read";
    return value;
}
