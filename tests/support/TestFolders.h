#pragma once

#include "support/QtPrinters.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Points TOLVANE_HOME at a fresh temporary folder for the life of the object.
class IsolatedHome
{
public:
    IsolatedHome();
    ~IsolatedHome();
    IsolatedHome(const IsolatedHome &) = delete;
    IsolatedHome &operator=(const IsolatedHome &) = delete;

    [[nodiscard]] QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// The real configurations shared by every developer (read only: copy before changing).
[[nodiscard]] QString testDataPath(const QString &relative);

// Empty when `relative` exists in the shared test data, else why a test that needs it cannot
// run, naming what is missing.
[[nodiscard]] QString missingTestData(const QString &relative);

// Skips the running test when `relative` is missing from the shared test data, which a clone
// of the repository alone does not have. A macro because only the test's own body (or its
// SetUp) can skip it.
#define REQUIRE_TEST_DATA(relative)                                                                \
    do {                                                                                           \
        const QString missingTestDataReason = missingTestData(relative);                           \
        if (!missingTestDataReason.isEmpty())                                                      \
            GTEST_SKIP() << missingTestDataReason.toStdString();                                   \
    } while (false)

// Writes bytes to folder/relative, creating folders on the way. Returns the full name.
QString writeFile(const QString &folder, const QString &relative, const QByteArray &bytes);

// The whole file; empty when it cannot be read.
[[nodiscard]] QByteArray readAll(const QString &fileName);

// The byte-order marks of UTF-8 and of UTF-16 little-endian.
inline const QByteArray utf8Mark("\xEF\xBB\xBF", 3);
inline const QByteArray utf16Mark("\xFF\xFE", 2);

// A text as UTF-16 little-endian bytes, without and with the byte-order mark.
[[nodiscard]] QByteArray utf16(QStringView text);
[[nodiscard]] QByteArray utf16WithMark(QStringView text);

// Copies a whole folder tree; returns false when any file could not be copied.
[[nodiscard]] bool copyTree(const QString &from, const QString &to);
