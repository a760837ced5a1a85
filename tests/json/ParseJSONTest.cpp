#include "json/JsonReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
TSuperObject parsed(const QString &text)
{
    RSOResult result = ParseJSON(text);
    EXPECT_FALSE(result.Error.Failed) << "at offset " << result.Error.Offset;
    return result.Value.value_or(TSuperObject());
}
} // namespace

TEST(ParseJSON, ScalarKinds)
{
    using Kind = TSuperObject::Kind;
    struct Row
    {
        const char16_t *text;
        Kind kind;
        QString asText;
    };
    const Row rows[] = {
        {u"null", Kind::Null, u"null"_qs},
        {u"true", Kind::Boolean, u"true"_qs},
        {u"false", Kind::Boolean, u"false"_qs},
        {u"42", Kind::Integer, u"42"_qs},
        {u"-9223372036854775808", Kind::Integer, u"-9223372036854775808"_qs},
        {u"9223372036854775807", Kind::Integer, u"9223372036854775807"_qs},
        {u"1.5", Kind::Currency, u"1.5"_qs},
        {u"-0.0625", Kind::Currency, u"-0.0625"_qs},
        {u"1.23456", Kind::Double, u"1.23456"_qs},
        {u"1e3", Kind::Double, u"1000"_qs},
        {u"\"text\"", Kind::String, u"text"_qs},
        {u"'it\"s'", Kind::String, u"it\"s"_qs},
        {u"\"\\u0416\\x41\\n\\q\"", Kind::String, u"ЖA\nq"_qs},
        // Too large for an integer or a currency value: kept as a double, not a failure.
        {u"9223372036854775808", Kind::Double, u"9223372036854776000"_qs},
        {u"922337203685477.5808", Kind::Double, u"922337203685477.6"_qs},
        {u"-922337203685477.5809", Kind::Double, u"-922337203685477.6"_qs},
    };
    for (const Row &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        const TSuperObject value = parsed(text);
        EXPECT_EQ(value.kind(), row.kind);
        EXPECT_EQ(value.asString(), row.asText);
    }
}

TEST(ParseJSON, NumberValues)
{
    const TSuperObject value = parsed(u"[12.5, 7, 0.0001, -3.25e1, 1-2]"_qs);
    ASSERT_EQ(value.count(), 5);
    EXPECT_EQ(value.at(0).asCurrency(), 125000);
    EXPECT_DOUBLE_EQ(value.at(0).asDouble(), 12.5);
    EXPECT_EQ(value.at(1).asInteger(), 7);
    EXPECT_EQ(value.at(2).asCurrency(), 1);
    EXPECT_DOUBLE_EQ(value.at(3).asDouble(), -32.5);
    EXPECT_TRUE(value.at(4).isNumber()); // a loose number is still a number
}

TEST(ParseJSON, UnquotedValuesAreStrings)
{
    const TSuperObject value =
        parsed(u"{a: x, b: y z \r\n, c: tab\t, d: True, e: nullable, f:, g: [1, , 2]}"_qs);
    EXPECT_EQ(value.stringAt(u"a"), u"x"_qs);
    EXPECT_EQ(value.stringAt(u"b"), u"y z"_qs);   // spaces and line breaks at the end go
    EXPECT_EQ(value.stringAt(u"c"), u"tab\t"_qs); // tabs at the end stay
    EXPECT_EQ(value.stringAt(u"d"), u"True"_qs);
    EXPECT_EQ(value.stringAt(u"e"), u"nullable"_qs);
    EXPECT_TRUE(value.find(u"f")->isString());
    EXPECT_EQ(value.stringAt(u"f", u"fallback"_qs), QString());
    const TSuperObject *g = value.find(u"g");
    ASSERT_TRUE(g && g->isArray());
    ASSERT_EQ(g->count(), 3);
    EXPECT_EQ(g->at(1).asString(), QString());
    EXPECT_EQ(g->at(2).asInteger(), 2);
}

TEST(ParseJSON, UnquotedTextSwallowsLookalikeMembers)
{
    const TSuperObject value = parsed(u"{a: x \"b\": 2}"_qs);
    EXPECT_EQ(value.count(), 1);
    EXPECT_EQ(value.stringAt(u"a"), u"x \"b\": 2"_qs);
}

TEST(ParseJSON, UnquotedKeysKeepTheirSpaces)
{
    const TSuperObject value = parsed(u"{a b : 1, ключ: 2, \\x41: 3}"_qs);
    EXPECT_EQ(value.integerAt(u"a b "), 1);
    EXPECT_EQ(value.integerAt(u"ключ"), 2);
    EXPECT_EQ(value.integerAt(u"A"), 3);
    EXPECT_EQ(value.find(u"a b"), nullptr);
}

TEST(ParseJSON, RepeatedKeyKeepsItsLastValue)
{
    QString text = u"{\"a\": 1, \"b\": {\"x\": 1}, \"a\": \"second\""_qs;
    // Enough members for the object to index its keys, then the repeat.
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral(", \"k%1\": %1").arg(i);
    text += u", \"k3\": \"last\", \"b\": {\"y\": 2}}"_qs;
    const TSuperObject value = parsed(text);
    EXPECT_EQ(value.count(), 22);
    EXPECT_EQ(value.stringAt(u"a"), u"second"_qs);
    EXPECT_EQ(value.stringAt(u"k3"), u"last"_qs);
    EXPECT_EQ(value.integerAt(u"k19"), 19);
    EXPECT_EQ(value.find(u"b.x"), nullptr);
    EXPECT_EQ(value.integerAt(u"b.y"), 2);
}

TEST(ParseJSON, DottedPathLookup)
{
    const TSuperObject value = parsed(uR"({
        // settings of the kind the program keeps
        "interface": {"view": {"thesaurus": {"enable": true, "size": 12}}},
        "list": [10, {"name": "second"}],
        "plain": "text"
    })"_qs);
    EXPECT_TRUE(value.booleanAt(u"interface.view.thesaurus.enable"));
    EXPECT_EQ(value.integerAt(u"interface.view.thesaurus.size"), 12);
    EXPECT_EQ(value.integerAt(u"list.0"), 10);
    EXPECT_EQ(value.stringAt(u"list.1.name"), u"second"_qs);
    EXPECT_EQ(value.find(u"list.2"), nullptr);
    EXPECT_EQ(value.find(u"plain.more"), nullptr);
    EXPECT_EQ(value.find(u"interface.missing.enable"), nullptr);
    EXPECT_EQ(value.integerAt(u"interface.view.thesaurus.missing", 5), 5);
    EXPECT_EQ(value.find(u""), &value);
}

TEST(ParseJSON, ReferenceObjects)
{
    const TSuperObject value = parsed(uR"({
        ${"common.xc":"shared"},
        "full": ${"minimap.xc":"minimap"},
        "keyOnly": ${"def.standardText"},
        "mixed": ${"a": 1, "b"},
        "after": 1
    })"_qs);
    // A reference object standing as a member adds nothing to its object.
    EXPECT_EQ(value.keys(), (QStringList{u"full"_qs, u"keyOnly"_qs, u"mixed"_qs, u"after"_qs}));
    EXPECT_EQ(value.stringAt(u"full.minimap.xc"), QString()); // the dot splits the path
    const TSuperObject *full = value.find(u"full");
    ASSERT_TRUE(full && full->isObject());
    EXPECT_EQ(full->member(u"minimap.xc"_qs)->asString(), u"minimap"_qs);
    EXPECT_EQ(value.find(u"keyOnly")->count(), 0); // keys without a value are not stored
    EXPECT_EQ(value.find(u"mixed")->keys(), QStringList{u"a"_qs});
}

TEST(ParseJSON, TextsWithoutAValue)
{
    const TSuperObject empty = parsed(QString());
    EXPECT_TRUE(empty.isString());
    EXPECT_TRUE(empty.asString().isEmpty());
    EXPECT_TRUE(parsed(u"// nothing but a comment"_qs).isString());
    EXPECT_TRUE(parsed(u"  \n "_qs).isString());
}

TEST(ParseJSON, FailureHasNoValue)
{
    const RSOResult result = ParseJSON(u"{\"a\": [1, 2,]}"_qs);
    EXPECT_FALSE(result.Value.has_value());
    EXPECT_TRUE(result.Error.Failed);
    EXPECT_EQ(result.Error.Offset, 13);
    EXPECT_EQ(ErrorToText(result.Error, u"<%Str> (%Line:%Column)"_qs), u"<]> (1:13)"_qs);
}

TEST(ParseJSON, WrittenTextReadsBackEqual)
{
    const TSuperObject value = parsed(uR"({
        "s": "quote \" backslash \\ tab \t nl \n ctl \u0001",
        "n": [null, true, false, -5, 2.5, 1.25e-7, -9223372036854775808],
        "o": {"nested": {"deep": []}, "empty": {}}
    })"_qs);
    for (const int indent : {0, 2}) {
        const RSOResult again = ParseJSON(value.toJson(indent));
        ASSERT_TRUE(again.Value.has_value()) << value.toJson(indent).toStdString();
        EXPECT_EQ(*again.Value, value);
    }
    EXPECT_EQ(parsed(u"{\"a\": [1, {}]}"_qs).toJson(0), u"{\"a\":[1,{}]}"_qs);
}

// The offsets let a reference be reported where it is written and let a panel put its caret on
// the key that a reference names.
TEST(ParseJSON, SourceOffsetsOfValuesAndKeys)
{
    const QString text = u"/* c */ {\"a\": [1, 'x'],\n  b : ( true, \"a\": {\"c\": null}}"_qs;
    const TSuperObject root = parsed(text);
    EXPECT_EQ(root.sourceOffset(), text.indexOf(u'{'));
    EXPECT_EQ(root.keyOffset(), -1);

    // The repeated key keeps the later member and its position.
    const TSuperObject *a = root.member(u"a"_qs);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->keyOffset(), text.lastIndexOf(u"\"a\""));
    EXPECT_EQ(a->sourceOffset(), text.lastIndexOf(u"{\"c\""));
    EXPECT_EQ(a->member(u"c"_qs)->sourceOffset(), text.indexOf(u"null"));

    const TSuperObject *b = root.member(u"b"_qs.append(u' '));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->keyOffset(), text.indexOf(u"b :"));
    // A "(" before a value is skipped, so the value's text starts at it.
    EXPECT_EQ(b->sourceOffset(), text.indexOf(u'('));
    EXPECT_EQ(root.keyOffset(root.keys().indexOf(u"b "_qs)), b->keyOffset());

    // Array elements carry their own offsets; values made in code carry none.
    const TSuperObject array = parsed(u"[1, 'x']"_qs);
    EXPECT_EQ(array.at(0).sourceOffset(), 1);
    EXPECT_EQ(array.at(1).sourceOffset(), 4);
    EXPECT_EQ(TSuperObject::fromInteger(1).sourceOffset(), -1);
}

// How references stand in the tree: a "${...}" in value position is an object marked as a
// reference, whose members are the two-part form's file and path; a one-part form keeps no
// member, so its text is found again through the offset. A "$ref" member is an ordinary member,
// and a "${...}" in member position is read and dropped.
TEST(ParseJSON, ReferencesInTheTree)
{
    const QString text =
        u"{\"a\": ${\"f.xc\":\"x.y\"}, \"b\": ${\"def.c\"}, \"c\": [${'g.xc'}],"
        "\"d\": {\"$ref\": {\"path\": \"a\"}, \"e\": 1}, ${\"h.xc\":\"z\"}, \"f\": "
        "{\"f.xc\": \"x.y\"}}"_qs;
    const TSuperObject root = parsed(text);

    const TSuperObject *a = root.member(u"a"_qs);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isReference());
    EXPECT_EQ(a->sourceOffset(), text.indexOf(u"${\"f.xc\""));
    EXPECT_EQ(a->keys(), QStringList{u"f.xc"_qs});
    EXPECT_EQ(a->member(u"f.xc"_qs)->asString(), u"x.y"_qs);

    const TSuperObject *b = root.member(u"b"_qs);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isReference());
    EXPECT_EQ(b->count(), 0);
    EXPECT_EQ(text.mid(b->sourceOffset(), 11), u"${\"def.c\"}"_qs.append(u','));

    const TSuperObject *c = root.member(u"c"_qs);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->at(0).isReference());
    EXPECT_EQ(c->at(0).sourceOffset(), text.indexOf(u"${'g.xc'}"));

    const TSuperObject *d = root.member(u"d"_qs);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isReference());
    EXPECT_EQ(d->stringAt(u"$ref.path"), u"a"_qs);

    // The object written like a reference's members is not one.
    EXPECT_FALSE(root.member(u"f"_qs)->isReference());
    EXPECT_EQ(root.keys(), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"f"_qs}));
}

TEST(ParseJSON, KeysOfManyObjectsReadBackAsWritten)
{
    // Objects of one shape share their key texts; keys that only look alike, long keys and keys
    // with escapes must still come back as written, whatever was read before them.
    QString text = u"["_qs;
    std::vector<QStringList> written;
    for (int i = 0; i < 700; ++i) {
        const QStringList keys = {
            u"x"_qs,
            QStringLiteral("k%1").arg(i),
            QStringLiteral("j%1").arg(i % 7),
            QStringLiteral("%1long").arg(i).leftJustified(60, u'-'),
            QStringLiteral("e\\u00%1").arg(40 + i % 50),
        };
        text += i == 0 ? u"{"_qs : u",{"_qs;
        for (qsizetype k = 0; k < keys.size(); ++k)
            text += QStringLiteral("%1\"%2\":%3").arg(k == 0 ? u""_qs : u","_qs, keys[k]).arg(k);
        text += u'}';
        written.push_back(keys);
    }
    text += u']';
    const TSuperObject value = parsed(text);
    ASSERT_EQ(value.count(), qsizetype(written.size()));
    for (qsizetype i = 0; i < value.count(); ++i) {
        SCOPED_TRACE(i);
        QStringList expected = written[size_t(i)];
        expected.last() = parsed(u"\""_qs + expected.last() + u'"').asString();
        EXPECT_EQ(value.at(i).keys(), expected);
        for (qsizetype k = 0; k < expected.size(); ++k)
            EXPECT_EQ(value.at(i).member(expected[k])->asInteger(), k);
    }
}
