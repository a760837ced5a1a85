#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>

// A hash of texts for tables filled from files: it reads eight bytes at a time, where Qt's seeded
// string hash (about 150 ns for a short key) made hashing most of reading a file of many names.
// Give it a seed that is random per process (QHash passes its own), so that a file cannot be
// made of names that all collide.
[[nodiscard]] std::size_t textHash(QStringView text, std::size_t seed) noexcept;

// A QString key for QHash and QSet that hashes with textHash.
struct TTextKey
{
    QString text;

    friend bool operator==(const TTextKey &a, const TTextKey &b) noexcept
    {
        return a.text == b.text;
    }
    friend std::size_t qHash(const TTextKey &key, std::size_t seed) noexcept
    {
        return textHash(key.text, seed);
    }
};
