#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as a text. Files reach the readers decoded from UTF-8, but texts typed or
// pasted into the editor may hold any UTF-16 code unit, lone surrogates included: an odd
// first byte takes the rest as raw UTF-16, so both kinds of text are tried.
inline QString fuzzText(const uint8_t *data, size_t size)
{
    if (size == 0)
        return {};
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    if ((data[0] & 1) == 0)
        return QString::fromUtf8(rest, length);
    QString text(length / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(quint8(rest[2 * i]) | (quint8(rest[2 * i + 1]) << 8)));
    return text;
}

inline QByteArrayView fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}
