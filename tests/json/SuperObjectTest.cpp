/*
 * Tests TSuperObject as a container. numberedObject builds objects with members k0, k1, ... that
 * hold their own numbers, and expectNumbered checks that keys(), at(i) and member(key) agree on
 * order and values. Each test runs over sizes from ObjectSizes so that both ways of finding keys
 * are covered. The tests cover replacing a value, removing members, the independence of copies,
 * moving, assigning from an object's own parts and container calls on other kinds.
 */
#include "json/SuperObject.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

QString keyName(int i)
{
    return QStringLiteral("k%1").arg(i);
}

// An object of `count` members k0, k1, ... whose values are their numbers.
TSuperObject numberedObject(int count)
{
    TSuperObject object = TSuperObject::makeObject();
    for (int i = 0; i < count; ++i)
        object.setMember(keyName(i), TSuperObject::fromInteger(i));
    return object;
}

// Every key is found at its own position with its own value, and the keys are in order.
void expectNumbered(const TSuperObject &object, const QList<int> &numbers)
{
    ASSERT_EQ(object.count(), numbers.size());
    ASSERT_EQ(object.keys().size(), numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(object.keys()[i], keyName(numbers[i]));
        const TSuperObject *value = object.member(keyName(numbers[i]));
        ASSERT_NE(value, nullptr);
        // Pointer equality shows that member() returns the stored element at the same position
        // that keys() reports, not a copy.
        EXPECT_EQ(value, &object.at(i));
        EXPECT_EQ(value->asInteger(), numbers[i]);
    }
}

QList<int> upTo(int count)
{
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(i);
    return numbers;
}

// Sizes around the point where an object starts to index its keys, and well past it.
constexpr int ObjectSizes[] = {0, 1, 11, 12, 13, 24, 25, 100, 3000};

} // namespace

TEST(SuperObject, MembersAreFoundInTheOrderFirstSet)
{
    for (const int size : ObjectSizes) {
        SCOPED_TRACE(size);
        const TSuperObject object = numberedObject(size);
        expectNumbered(object, upTo(size));
        // keyName(size) is one past the last key, so it must be absent.
        EXPECT_EQ(object.member(keyName(size)), nullptr);
        EXPECT_EQ(object.member(QString()), nullptr);
        // a prefix or an extension of a key is another key
        EXPECT_EQ(object.member(u"k"_qs), nullptr);
        // "k00" extends "k0" and must not match it.
        EXPECT_EQ(object.member(keyName(0) + u'0'), nullptr);
    }
}

TEST(SuperObject, SettingAKeyAgainReplacesItsValueInPlace)
{
    for (const int size : ObjectSizes) {
        if (size == 0)
            continue;
        SCOPED_TRACE(size);
        TSuperObject object = numberedObject(size);
        // The positions tested are the first, middle and last; for size 1 all three are 0.
        for (const int repeated : {0, size / 2, size - 1}) {
            object.setMember(keyName(repeated), TSuperObject::fromString(u"again"_qs));
            // Replacing a value keeps both the count and the key's position.
            ASSERT_EQ(object.count(), size);
            EXPECT_EQ(object.keys()[repeated], keyName(repeated));
            EXPECT_EQ(object.at(repeated).asString(), u"again"_qs);
            EXPECT_EQ(object.member(keyName(repeated)), &object.at(repeated));
        }
        // a key moved into the object is stored as well as a copied one
        QString added = keyName(size);
        object.setMember(std::move(added), TSuperObject::fromInteger(size));
        EXPECT_EQ(object.count(), size + 1);
        EXPECT_EQ(object.integerAt(keyName(size)), size);
    }
}

TEST(SuperObject, RemovingMembersKeepsTheOthersFound)
{
    struct Row
    {
        int size;
        QList<int> removed;
    };
    const Row rows[] = {
        {5, {0}},
        {12, {11}},              // back below the indexing size
        {13, {0, 12}},           // the indices after the first one shift
        {40, {3, 4, 39, 0, 20}}, // stays indexed
        {14, {1, 2, 3, 4, 5}},   // from indexed to compared names
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.size);
        TSuperObject object = numberedObject(row.size);
        QList<int> left = upTo(row.size);
        for (const int number : row.removed) {
            EXPECT_TRUE(object.removeMember(keyName(number)));
            // A second removal of the same key returns false, which shows the first removal left
            // no trace.
            EXPECT_FALSE(object.removeMember(keyName(number)));
            left.removeOne(number);
        }
        expectNumbered(object, left);
        for (const int number : row.removed)
            EXPECT_EQ(object.member(keyName(number)), nullptr);
        // a key removed and set again goes to the end
        object.setMember(keyName(row.removed.first()),
                         TSuperObject::fromInteger(row.removed.first()));
        left.append(row.removed.first());
        expectNumbered(object, left);
    }
}

TEST(SuperObject, CopiesAreIndependent)
{
    for (const int size : {3, 30}) {
        SCOPED_TRACE(size);
        TSuperObject original = numberedObject(size);
        original.setMember(u"list"_qs, TSuperObject::makeArray());
        original.member(u"list"_qs)->append(TSuperObject::fromString(u"first"_qs));

        TSuperObject copy = original;
        EXPECT_TRUE(copy == original);
        copy.setMember(keyName(0), TSuperObject::fromString(u"changed"_qs));
        copy.setMember(u"added"_qs, TSuperObject());
        // The nested list is changed through the copy; the checks below expect the original's list
        // to keep one element.
        copy.member(u"list"_qs)->append(TSuperObject::fromBoolean(true));
        EXPECT_TRUE(copy.removeMember(keyName(1)));

        EXPECT_FALSE(copy == original);
        EXPECT_EQ(original.count(), size + 1);
        EXPECT_EQ(original.integerAt(keyName(0)), 0);
        // The -1 default would show through if k1 had gone from the original as well.
        EXPECT_EQ(original.integerAt(keyName(1), -1), 1);
        EXPECT_EQ(original.find(u"added"), nullptr);
        EXPECT_EQ(original.find(u"list")->count(), 1);
        EXPECT_EQ(copy.stringAt(keyName(0)), u"changed"_qs);
        EXPECT_EQ(copy.find(u"list")->count(), 2);

        TSuperObject assigned = TSuperObject::fromString(u"before"_qs);
        // Assigning over a value of another kind, here a string, takes the object's keys and order
        // too.
        assigned = original;
        EXPECT_TRUE(assigned == original);
        EXPECT_EQ(assigned.keys(), original.keys());
        EXPECT_EQ(assigned.integerAt(keyName(size - 1)), size - 1);
    }
}

TEST(SuperObject, MovedValuesKeepTheirContent)
{
    TSuperObject object = numberedObject(20);
    object.setSourceOffset(7);
    object.setReference(true);
    TSuperObject moved = std::move(object);
    expectNumbered(moved, upTo(20));
    EXPECT_EQ(moved.sourceOffset(), 7);
    // A move carries the source offset and the reference flag as well as the members.
    EXPECT_TRUE(moved.isReference());
    // a value moved from is an empty one that can be used again
    EXPECT_TRUE(object.isNull()); // NOLINT(bugprone-use-after-move)
    object = TSuperObject::fromString(u"text"_qs);
    EXPECT_EQ(object.asString(), u"text"_qs);

    // replacing a value by one of its own parts, moved or copied
    TSuperObject nested = TSuperObject::makeArray();
    nested.append(numberedObject(15));
    nested.append(TSuperObject::fromString(u"second"_qs));
    TSuperObject copied = nested;
    // The source of the move lives inside the target being replaced; the result must still be the
    // 15-member object.
    nested = std::move(nested.at(0));
    expectNumbered(nested, upTo(15));
    copied = copied.at(1);
    EXPECT_EQ(copied.asString(), u"second"_qs);
    // and by itself
    TSuperObject &same = copied;
    // Self-assignment through a reference must leave the value as it was.
    copied = same;
    EXPECT_EQ(copied.asString(), u"second"_qs);
}

TEST(SuperObject, ContainerOperationsOnOtherKindsDoNothing)
{
    // One value of each kind other than object; member calls on them change nothing and find
    // nothing.
    const TSuperObject values[] = {
        TSuperObject(),
        TSuperObject::fromBoolean(true),
        TSuperObject::fromInteger(5),
        TSuperObject::fromDouble(0.5),
        TSuperObject::fromString(u"k0"_qs),
        TSuperObject::makeArray(),
    };
    for (const TSuperObject &original : values) {
        SCOPED_TRACE(original.toJson(0).toStdString());
        TSuperObject value = original;
        value.setMember(keyName(0), TSuperObject::fromInteger(1));
        EXPECT_TRUE(value == original);
        EXPECT_EQ(value.member(keyName(0)), nullptr);
        EXPECT_FALSE(value.removeMember(keyName(0)));
        EXPECT_TRUE(value.keys().isEmpty());
        // Arrays are skipped here, since append on an array adds an element.
        if (!value.isArray()) {
            value.append(TSuperObject::fromInteger(1));
            EXPECT_EQ(value.count(), 0);
            EXPECT_TRUE(value.items().empty());
        }
    }
    TSuperObject object = TSuperObject::makeObject();
    // An object ignores append too, so its count stays 0.
    object.append(TSuperObject::fromInteger(1));
    EXPECT_EQ(object.count(), 0);
}
