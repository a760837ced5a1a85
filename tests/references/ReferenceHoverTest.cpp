#include "references/ReferenceHover.h"
#include "references/ReferenceCheck.h"
#include "settings/Language.h"

#include <gtest/gtest.h>

namespace {

// Targets of the references in the rows: values of every shape, written as people write them.
const char16_t *const targetText = uR"({
    "num": 5 // five
    , "str": "a, b}",
    "obj": {
        "x": 1,
        /* } */ "y": [2, 3]
    },
    "long": {
        "a": 1,
        "b": 2,
        "c": 3,
        "d": 4,
        "e": 5
    },
    "wide": "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789",
    "via": ${"m.xc":"p"},
    "Near": true
})";

} // namespace

TEST(ReferenceHover, ShowsTheValueAndTheFilesOrWhyNot)
{
    struct Row
    {
        const char16_t *reference; // the value of "a" in the boot file
        const char16_t *hover;
        int language = liEnglish;
    };
    const Row rows[] = {
        {uR"(${"t.xc":"num"})", u"${\"t.xc\":\"num\"}\n5\nthrough: t.xc"},
        {uR"(${"t.xc":"str"})", u"${\"t.xc\":\"str\"}\n\"a, b}\"\nthrough: t.xc"},
        // Lines lose the indentation of the value's first line; a closing bracket in a comment
        // does not end it.
        {uR"(${"t.xc":"obj"})", u"${\"t.xc\":\"obj\"}\n{\n    \"x\": 1,\n    /* } */ \"y\": "
                                u"[2, 3]\n}\nthrough: t.xc"},
        {uR"(${"t.xc":"obj.y"})", u"${\"t.xc\":\"obj.y\"}\n[2, 3]\nthrough: t.xc"},
        {uR"(${"t.xc":"long"})", u"${\"t.xc\":\"long\"}\n{\n    \"a\": 1,\n    \"b\": 2,\n    "
                                 u"\"c\": 3,\u2026\nthrough: t.xc"},
        {uR"(${"t.xc":"wide"})",
         u"${\"t.xc\":\"wide\"}\n\"0123456789012345678901234567890123456789012345678901234567890"
         u"123456789012345678\u2026\nthrough: t.xc"},
        // Through another file: the value where the chain ends, every file on the way.
        {uR"(${"t.xc":"via"})", u"${\"t.xc\":\"via\"}\n\"end\"\nthrough: t.xc \u2192 m.xc"},
        {uR"({"$ref": {"file": "t.xc", "path": "num"}})",
         u"$ref {\"file\": \"t.xc\", \"path\": \"num\"}\n5\nthrough: t.xc"},
        {uR"(${"l"})", u"${\"l\"}\n7\nthrough: @xvm.xc"},
        // A near miss fails, and names the key meant.
        {uR"(${"t.xc":"near"})",
         uR"(reference ${"t.xc":"near"}: key "near" not found in t.xc; did you mean "Near"?)"},
        // A broken one says why.
        {uR"(${"t.xc":"obj.q"})", uR"(reference ${"t.xc":"obj.q"}: key "q" not found in t.xc)"},
        {uR"(${"no.xc":"x"})", uR"(reference ${"no.xc":"x"}: file no.xc not found)"},
        {uR"(${"t.xc":"num"})", u"${\"t.xc\":\"num\"}\n5\nчерез: t.xc", liRussian},
    };
    for (const Row &row : rows) {
        const QString boot = u"{\"a\": "_qs + QString::fromUtf16(row.reference) + u", \"l\": 7}"_qs;
        SCOPED_TRACE(boot.toStdString());
        TReferenceFiles files(u"/cfg/"_qs);
        files.addFile(u"/cfg/@xvm.xc"_qs, boot);
        files.addFile(u"/cfg/t.xc"_qs, QString::fromUtf16(targetText));
        files.addFile(u"/cfg/m.xc"_qs, u"{\"p\": \"end\"}"_qs);
        const std::vector<RReference> references = referencesIn(files, 0);
        ASSERT_EQ(references.size(), 1u);
        TReferenceResolver resolver(files);
        const RReferenceResult result = resolver.resolve(0, references[0]);
        EXPECT_EQ(referenceHoverText(files, 0, references[0], result, row.language),
                  QString::fromUtf16(row.hover));
    }
}
