/*
 * Checks that a file's kind, default encoding and short label follow from its extension alone, in
 * any letter case. The config extensions give UTF-8 JSON, .xml and .ini keep encoding detection,
 * anything else is fkOther, and an empty name is fkEmpty.
 */
#include "base/FileKind.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(FileKind, ByExtensionAlone)
{
    const struct
    {
        const char *name;
        TXCFileKind kind;
        TXCEncoding encoding;
        const char *shortName;
    } cases[] = {
        {"@xvm.xc", fkConfig, xeUTF8, "JSON"},
        {"/cfg/battle.XC", fkConfig, xeUTF8, "JSON"},
        {"settings.tolvane", fkConfig, xeUTF8, "JSON"},
        {"a.json", fkConfig, xeUTF8, "JSON"},
        {"x.xvmconf", fkConfig, xeUTF8, "JSON"},
        {"x.sample", fkConfig, xeUTF8, "JSON"},
        {"a.ptc", fkConfig, xeUTF8, "JSON"},
        {"a.xml", fkXML, xeDetect, "XML"},
        {"a.XML", fkXML, xeDetect, "XML"},
        {"a.ini", fkINI, xeDetect, "INI"},
        {"readme.txt", fkOther, xeDetect, "UNK"},
        {"readme", fkOther, xeDetect, "UNK"},
        {"/cfg.d/file", fkOther, xeDetect, "UNK"},
        {"C:\\cfg.d\\file", fkOther, xeDetect, "UNK"},
        {"", fkEmpty, xeDetect, "EMPT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A dot in a folder name is no extension, so /cfg.d/file and its backslash form are
        // fkOther.
        EXPECT_EQ(GetFileKind(c.name), c.kind);
        EXPECT_EQ(GetConfigEncoding(QString::fromUtf8(c.name)), c.encoding);
        EXPECT_EQ(fileKindShortName(GetFileKind(c.name)), QString(c.shortName));
    }
}
