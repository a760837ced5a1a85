/*
 * Tests the parser for Wine's text registry files. It covers string escapes, value kinds and which
 * of them read as strings, key lookup that ignores case with lists of subkeys, skipping malformed
 * lines, merging a key written twice, and rejecting text that lacks the header. It also covers
 * parsing every truncation of a file and a bound on allocation when a long continued hex value is
 * read. Each test parses bytes with WineRegistryFile::parse, mostly through parseBody, and then
 * queries the result with stringValue, value, hasKey and subkeyNames.
 */
#include "platform/WineRegistryFile.h"

#include "support/AllocatedBytes.h"

#include <gtest/gtest.h>

namespace {

// A header line followed by a comment line; parseBody prepends it so that each test writes only
// the body it checks.
const QByteArray header =
    "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0\n\n";

WineRegistryFile parseBody(const QByteArray &body)
{
    return WineRegistryFile::parse(header + body);
}

// \x takes at most four hex digits, so in \x041f0 the digits 041f form one character and the final
// 0 stays text. \x followed by no hex digit leaves a plain x, and backslash with digits reads as
// octal, so \101 gives A.
TEST(WineRegistryFile, DecodesStringEscapes)
{
    struct Case
    {
        const char *name;
        QByteArray written;
        QString expected;
    };
    const Case cases[] = {
        {"plain", R"("C:\\Games\\World_of_Tanks\\")", R"(C:\Games\World_of_Tanks\)"},
        {"quote", R"("say \"hi\"")", R"(say "hi")"},
        {"line break and tab", R"("a\nb\tc")", "a\nb\tc"},
        {"short code point", R"("\x41-")", "A-"},
        {"code point ends at four digits", R"("\x041f0")", QString::fromUtf8("П0")},
        {"Cyrillic name", R"("\x41c\x438\x440 \x442\x430\x43d\x43a\x43e\x432")",
         QString::fromUtf8("Мир танков")},
        {"octal", R"("\101\060")", "A0"},
        {"x without digits", R"("\xyz")", "xyz"},
        {"empty", R"("")", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each written string becomes the only value, named Value, of a key named Key.
        const WineRegistryFile file = parseBody("[Key] 1\n\"Value\"=" + c.written + "\n");
        EXPECT_EQ(file.stringValue("Key", "Value"), c.expected);
    }
}

// stringValue gives text for a plain string, for str(2) and for hex(2), and @ is the default
// value, read with an empty name. hex(7), dword and hex values give nullopt from stringValue,
// though value still holds their text or number. The hex(2) value spans two lines joined by a
// trailing backslash.
TEST(WineRegistryFile, ReadsValueKindsAndOnlyStringsAsStrings)
{
    const WineRegistryFile file =
        parseBody(R"([Software\\Classes\\.wotreplay\\DefaultIcon] 1700000000
#time=1d9f0c7a2b3c4d5
@="\"C:\\Games\\World_of_Tanks\\win64\\WorldOfTanks.exe\",0"
"Expand"=str(2):"%ProgramFiles%\\wgc"
"HexExpand"=hex(2):43,00,3a,00,5c,00,\
  78,00,00,00
"Multi"=hex(7):61,00,00,00,62,00,00,00,00,00
"Number"=dword:0000002a
"Blob"=hex:de,ad,be,ef
)");
    const QString key = R"(Software\Classes\.wotreplay\DefaultIcon)";
    EXPECT_EQ(file.stringValue(key, ""), R"("C:\Games\World_of_Tanks\win64\WorldOfTanks.exe",0)");
    EXPECT_EQ(file.stringValue(key, "Expand"), R"(%ProgramFiles%\wgc)");
    EXPECT_EQ(file.stringValue(key, "HexExpand"), R"(C:\x)");
    EXPECT_EQ(file.stringValue(key, "Multi"), std::nullopt);
    // The parts of a multi-string are joined with a line break.
    EXPECT_EQ(file.value(key, "Multi")->text, "a\nb");
    EXPECT_EQ(file.stringValue(key, "Number"), std::nullopt);
    EXPECT_EQ(file.value(key, "Number")->dword, 42u);
    EXPECT_EQ(file.stringValue(key, "Blob"), std::nullopt);
    EXPECT_EQ(file.stringValue(key, "Missing"), std::nullopt);
}

// Keys are matched without regard to case and with backslashes at either end or doubled inside
// ignored. Keys such as Software, which are never written as sections, still exist because deeper
// keys pass through them. subkeyNames lists only direct children in the order they first appear,
// and gives nullopt for a key that does not exist.
TEST(WineRegistryFile, KeysAreFoundWithoutRegardToCaseAndListTheirSubkeys)
{
    const WineRegistryFile file =
        parseBody(R"([Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\WOT.RU.PRODUCTION] 1
"InstallLocation"="C:\\Games\\World_of_Tanks_RU"

[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lesta Game Center] 1
"DisplayIcon"="C:\\lgc\\lgc.exe,0"

[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\WOT.RU.PRODUCTION\\Sub] 1
)");
    EXPECT_TRUE(file.hasKey(R"(software\MICROSOFT\windows\currentversion\uninstall)"));
    EXPECT_TRUE(file.hasKey(R"(\Software\\Microsoft\Windows\CurrentVersion\Uninstall\)"));
    EXPECT_FALSE(file.hasKey(R"(Software\Microsoft\Windows\CurrentVersion\Run)"));
    EXPECT_EQ(
        file.stringValue(R"(SOFTWARE\microsoft\windows\currentversion\uninstall\wot.ru.production)",
                         "installlocation"),
        R"(C:\Games\World_of_Tanks_RU)");
    EXPECT_EQ(file.subkeyNames(R"(Software\Microsoft\Windows\CurrentVersion\Uninstall)"),
              QStringList({"WOT.RU.PRODUCTION", "Lesta Game Center"}));
    EXPECT_EQ(file.subkeyNames("Software"), QStringList({"Microsoft"}));
    EXPECT_EQ(file.subkeyNames("Nowhere"), std::nullopt);
}

// Each bad value line is dropped on its own and the section goes on, so After is still read. A
// section header without its closing bracket creates no key, and parsing resumes at the next
// well-formed header.
TEST(WineRegistryFile, SkipsMalformedLinesAndKeepsTheRest)
{
    const WineRegistryFile file = parseBody(R"([Good] 1
"Before"="kept"
"Unterminated"="no end
"NoEquals" "x"
"BadHex"=hex:zz,01
"BadDword"=dword:xyz
"UnknownKind"=sz:"x"
garbage line
@=
"After"="kept too"

[Unterminated\\Section
"Lost"="belongs to no key"

[Next] 1
"Value"="fine"
)");
    EXPECT_EQ(file.stringValue("Good", "Before"), "kept");
    EXPECT_EQ(file.stringValue("Good", "After"), "kept too");
    // The empty name checks that a bare @= with nothing after it stores no default value.
    for (const char *name : {"Unterminated", "NoEquals", "BadHex", "BadDword", "UnknownKind", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(file.value("Good", name), std::nullopt);
    }
    EXPECT_FALSE(file.hasKey("Unterminated"));
    EXPECT_EQ(file.stringValue("Next", "Value"), "fine");
}

// Section names match without regard to case, so [a\\b] adds to A\B: values from both sections
// survive, and for Both the later section wins. The section [] is the root key, read with an empty
// path.
TEST(WineRegistryFile, AKeyWrittenTwiceKeepsTheValuesOfBothSections)
{
    const WineRegistryFile file = parseBody(R"([A\\B] 1
"First"="one"
"Both"="old"

[A\\C] 1

[a\\b] 2
"Both"="new"
"Second"="two"

[] 3
"Root"="r"
)");
    EXPECT_EQ(file.stringValue(R"(A\B)", "First"), "one");
    EXPECT_EQ(file.stringValue(R"(A\B)", "Second"), "two");
    EXPECT_EQ(file.stringValue(R"(A\B)", "Both"), "new");
    // C holds no values but still counts as a subkey of A.
    EXPECT_EQ(file.subkeyNames("A"), QStringList({"B", "C"}));
    EXPECT_EQ(file.stringValue("", "Root"), "r");
}

// Without the header even a valid body yields no keys, and the root is absent too, so
// subkeyNames("") is nullopt.
TEST(WineRegistryFile, FilesWithoutTheHeaderHoldNoKeys)
{
    const QByteArray body = "[Key] 1\n\"Value\"=\"x\"\n";
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no header", body},
        {"regedit export", "REGEDIT4\n\n" + body},
        {"empty", ""},
        {"binary", QByteArray("\x00\xFF\x10[\\\"\n\x00", 9)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const WineRegistryFile file = WineRegistryFile::parse(c.bytes);
        EXPECT_FALSE(file.hasKey("Key"));
        EXPECT_EQ(file.subkeyNames(""), std::nullopt);
    }
}

// Cutting the text at every length from 0 to the full size must never make parsing fail. S is then
// either absent or complete, never a partial string.
TEST(WineRegistryFile, EveryTruncationParsesWithoutFailing)
{
    const QByteArray full = header + R"([A\\B] 1
"S"="x\\y\x41f"
"H"=hex(2):41,00,\
  42,00
"D"=dword:00000001
)";
    for (qsizetype length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(length);
        const QByteArray prefix(full.constData(), length);
        const WineRegistryFile file = WineRegistryFile::parse(prefix);
        const std::optional<QString> value = file.stringValue(R"(A\B)", "S");
        EXPECT_TRUE(!value || *value == QString::fromUtf8("x\\yП")) << value->toStdString();
    }
}

} // namespace

// A value continued over twenty thousand lines is joined in one pass: what reading it allocates
// stays within a small multiple of the text, where copying the joined part for every line
// allocates about ten thousand times the text.
TEST(WineRegistryFile, JoinsContinuedLinesWithinABoundOnWork)
{
    // Without a working counter the allocation bound below could not be measured.
    if (!allocationCounting())
        GTEST_SKIP() << "allocations cannot be counted under AddressSanitizer";
    const int lines = 20000;
    // Each chunk holds sixteen bytes, which are eight UTF-16 characters, and ends with a backslash
    // continuation and two spaces of indent, 52 bytes in all.
    const QByteArray chunk = "41,00,42,00,43,00,44,00,45,00,46,00,47,00,48,00,\\\n  ";
    QByteArray body = "[Key] 1\n\"Long\"=hex(2):";
    for (int i = 0; i < lines; ++i)
        body += chunk;
    // The closing 00,00 adds no character, so the text must be exactly 8 characters per continued
    // line.
    body += "00,00\n";
    const WineRegistryFile file = parseBody(body);

    // Only what stringValue allocates is measured, because the joined text is produced when the
    // value is read.
    const std::size_t before = allocatedBytes();
    const std::optional<QString> text = file.stringValue("Key", "Long");
    const std::size_t allocated = allocatedBytes() - before;

    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), qsizetype(lines) * 8);
    EXPECT_TRUE(text->startsWith(u"ABCDEFGH"));
    // The body is about 20000 × 52 ≈ 1,040,000 bytes; 40 times that allows work that grows in step
    // with the text but not a copy of the joined part for every line.
    EXPECT_LT(allocated, std::size_t(body.size()) * 40);
}
