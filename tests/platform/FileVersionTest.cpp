/*
 * Tests fileVersionFromImage on images made by buildPeImage and GetFileVersionStr on files on
 * disk. Well-formed PE32 and PE32+ images must give their four version parts joined by dots. Every
 * truncated prefix, each patched field and each file that is no image must give an empty string,
 * and a single byte set to 0xFF must give either nothing or a four-number version. Outside
 * Windows, programVersionStr falls back to the build version.
 */
#include "platform/FileVersion.h"

#include "platform/PeImageBuilder.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FileVersion, ReadsTheFixedFileVersionOfBothImageKinds)
{
    struct Case
    {
        const char *name;
        QByteArray image;
        QString expected;
    };
    // 65535 is the largest value a 16-bit part holds, so reading it as a signed number would show
    // up.
    const Case cases[] = {
        {"PE32+", buildPeImage(1, 2, 3, 4), "1.2.3.4"},
        {"PE32", buildPeImage(65535, 0, 17, 20300, false), "65535.0.17.20300"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fileVersionFromImage(c.image), c.expected);
    }
}

TEST(FileVersion, ReadsTheFileFromDisk)
{
    QTemporaryDir folder;
    const QString exe =
        writeFile(folder.path(), "win64/WorldOfTanks.exe", buildPeImage(1, 24, 1, 0));
    EXPECT_EQ(GetFileVersionStr(exe), "1.24.1.0");
}

TEST(FileVersion, EveryTruncationGivesNoVersion)
{
    const QByteArray image = buildPeImage(1, 2, 3, 4);
    // The built image is 0x200 + 0x58 + 92 = 692 bytes, so lengths 0 to 691 are each tried.
    for (qsizetype length = 0; length < image.size(); ++length) {
        SCOPED_TRACE(length);
        // A copy of exactly `length` bytes, so a read past it is caught by the sanitizers.
        const QByteArray prefix(image.constData(), length);
        EXPECT_EQ(fileVersionFromImage(prefix), QString());
    }
}

TEST(FileVersion, MalformedImagesGiveNoVersion)
{
    struct Patch
    {
        int offset;
        int width;
        quint32 value;
    };
    struct Case
    {
        const char *name;
        std::vector<Patch> patches;
    };
    // Offsets mirror buildPeImage: the optional header follows the 4-byte signature and the
    // 20-byte COFF header, and the resource entry is the third 8-byte data directory after the 112
    // bytes of PE32+ fields.
    const int optional = PeImageLayout::peHeader + 24;
    const int resourceDirectory = optional + 112 + 16;
    const int rsrc = PeImageLayout::sectionData;
    const int info = PeImageLayout::versionInfo;
    // Each resource directory keeps its entry count at +14, its id at +16 and its target at +20,
    // and the data entry at rsrc + 0x48 holds address then size; each case breaks one such field,
    // or one of the version block, at a time.
    const Case cases[] = {
        {"PE header far beyond the file", {{0x3C, 4, 0x7FFFFFF0}}},
        {"PE header offset wraps", {{0x3C, 4, 0xFFFFFFFF}}},
        {"wrong optional header magic", {{optional, 2, 0x0107}}},
        {"too few data directories", {{optional + 108, 4, 2}}},
        {"no resource directory", {{resourceDirectory, 4, 0}}},
        {"resource outside every section", {{resourceDirectory, 4, 0x9000}}},
        {"section count beyond the file", {{PeImageLayout::peHeader + 6, 2, 0xFFFF}}},
        {"no version type", {{rsrc + 16, 4, 3}}},
        {"huge entry count without a version", {{rsrc + 14, 2, 0xFFFF}, {rsrc + 16, 4, 3}}},
        {"type entry is not a directory", {{rsrc + 20, 4, 0x18}}},
        {"empty language directory", {{rsrc + 0x30 + 14, 2, 0}}},
        {"subdirectory offset past the end", {{rsrc + 0x18 + 20, 4, 0xFFFFFFFF}}},
        {"data entry points past the end", {{rsrc + 0x48, 4, 0x7FFFFFFF}}},
        {"data size past the end", {{rsrc + 0x4C, 4, 0xFFFFFFFF}}},
        {"wrong key", {{info + 6, 2, 'X'}}},
        {"no fixed information", {{info + 2, 2, 0}}},
        {"length shorter than the fixed information", {{info, 2, 60}}},
        {"wrong signature", {{info + 40, 4, 0xFEEF04BC}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray image = buildPeImage(1, 2, 3, 4);
        for (const Patch &patch : c.patches) {
            if (patch.width == 2)
                putU16(image, patch.offset, quint16(patch.value));
            else
                putU32(image, patch.offset, patch.value);
        }
        EXPECT_EQ(fileVersionFromImage(image), QString());
    }
}

TEST(FileVersion, AnyCorruptedByteGivesAVersionOrNothing)
{
    const QByteArray image = buildPeImage(1, 2, 3, 4);
    const QRegularExpression fourNumbers("^\\d+\\.\\d+\\.\\d+\\.\\d+$");
    for (qsizetype at = 0; at < image.size(); ++at) {
        SCOPED_TRACE(at);
        QByteArray corrupted = image;
        corrupted[at] = char(0xFF);
        const QString version = fileVersionFromImage(corrupted);
        // Either the parser gives up or its result still has the four-number form; a crash or
        // stray text fails.
        EXPECT_TRUE(version.isEmpty() || fourNumbers.match(version).hasMatch())
            << version.toStdString();
    }
}

TEST(FileVersion, FilesThatAreNoImagesGiveNothing)
{
    QTemporaryDir folder;
    struct Case
    {
        const char *name;
        QString fileName;
    };
    // The text file begins with MZ, so it passes a first check and must fail later; the ELF
    // literal is split so E and F are not read as more hex digits of the \x7F escape.
    const Case cases[] = {
        {"text file", writeFile(folder.path(), "readme.txt", "MZ is not enough\n")},
        {"empty file", writeFile(folder.path(), "empty.exe", "")},
        {"ELF file", writeFile(folder.path(), "tool",
                               QByteArray("\x7F"
                                          "ELF\x02\x01\x01",
                                          7))},
        {"missing file", folder.path() + "/missing.exe"},
        {"folder", folder.path()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFileVersionStr(c.fileName), QString());
    }
}

#ifndef Q_OS_WIN
TEST(FileVersion, ProgramVersionFallsBackToTheBuildVersion)
{
    // The test executable carries no version resource here.
    EXPECT_EQ(programVersionStr(), QStringLiteral(TOLVANE_VERSION) + ".0");
}
#endif

} // namespace
