/*
 * Checks that ValidateText picks a checker by file kind and reports the kind it actually checked
 * as. A config text is checked as canonical JSON, so "// c\n{}" fails at offset 1. A blank or
 * control-only text is reported as fkEmpty, and kinds without a checker are not examined.
 */
#include "validation/Validation.h"

#include <gtest/gtest.h>

TEST(ValidateText, ChecksByKind)
{
    struct Row
    {
        const char *name;
        const char16_t *text;
        TXCFileKind kind;
        TXCFileKind checkedAs;
        int offset; // 0: passes
    };
    const Row rows[] = {
        {"config is checked canonically", u"// c\n{}", fkConfig, fkJSON, 1},
        {"canonical JSON", u"{\"a\": x}", fkJSON, fkJSON, 8},
        {"extended JSON", u"// c\n{a: x}", fkJSONExtended, fkJSONExtended, 0},
        {"XML", u"<a></b>", fkXML, fkXML, 6},
        {"INI", u"[s]\nk=v", fkINI, fkINI, 0},
        {"other kinds are not examined", u"<<<", fkOther, fkOther, 0},
        {"nor is a text of an empty name", u"<<<", fkEmpty, fkOther, 0},
        {"blank text", u"\r\n \t\r\n", fkXML, fkEmpty, 0},
        {"control characters only", u"\x01\x1f ", fkConfig, fkEmpty, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const RValidate result = ValidateText(QString::fromUtf16(row.text), row.kind);
        EXPECT_EQ(result.Kind, row.checkedAs);
        EXPECT_EQ(result.Failed, row.offset != 0);
        // A passing text reports offset -1, not 0.
        EXPECT_EQ(result.Offset, row.offset != 0 ? row.offset : -1);
    }
}
