/*
 * Hashes the raw UTF-16 bytes of a text in 8-byte words, folding each one in by xor, multiply and
 * a right shift.
 */
#include "json/TextHash.h"

#include <QtGlobal>

#include <cstring>

std::size_t textHash(QStringView text, std::size_t seed) noexcept
{
    constexpr quint64 Multiplier = 0x9E3779B97F4A7C15ull;
    const char *bytes = reinterpret_cast<const char *>(text.utf16());
    std::size_t left = std::size_t(text.size()) * sizeof(char16_t);
    quint64 hash = (quint64(seed) | 1u) ^ (quint64(left) * Multiplier);
    const auto mix = [&hash](quint64 word) {
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 29;
    };
    for (; left >= 8; left -= 8, bytes += 8) {
        quint64 word;
        memcpy(&word, bytes, 8);
        mix(word);
    }
    // The 1 to 7 trailing bytes go in zero-padded; the byte length mixed into the start value
    // keeps a trailing zero unit apart from none.
    if (left > 0) {
        quint64 word = 0;
        memcpy(&word, bytes, left);
        mix(word);
    }
    hash *= Multiplier;
    // The high half is the best mixed; tables take the low bits.
    return std::size_t(hash ^ (hash >> 32));
}
