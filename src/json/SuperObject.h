#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// One value of a JSON-like text: null, boolean, 64-bit integer, currency (fixed point with four
// decimal places, held as the value times 10000), double, string, array or object. Objects keep
// one value per key: setting a key again replaces its value. Lookup by dotted path
// ("interface.view.thesaurus.enable") walks object members, and array elements by index.
class TSuperObject
{
public:
    enum class Kind : quint8
    {
        Null,
        Boolean,
        Integer,
        Currency,
        Double,
        String,
        Array,
        Object
    };

    TSuperObject() noexcept {}
    TSuperObject(const TSuperObject &other)
        : m_kind(other.m_kind), m_reference(other.m_reference),
          m_sourceOffset(other.m_sourceOffset), m_keyOffset(other.m_keyOffset)
    {
        copyPayload(other);
    }
    // Scalars, most of a tree, are moved and ended here without a call.
    TSuperObject(TSuperObject &&other) noexcept
        : m_kind(other.m_kind), m_reference(other.m_reference),
          m_sourceOffset(other.m_sourceOffset), m_keyOffset(other.m_keyOffset)
    {
        if (hasPayload())
            movePayload(other);
        else
            m_integer = other.m_integer;
    }
    TSuperObject &operator=(const TSuperObject &other);
    TSuperObject &operator=(TSuperObject &&other) noexcept
    {
        if (hasPayload() || other.hasPayload()) {
            moveAssign(other);
        } else {
            m_kind = other.m_kind;
            m_reference = other.m_reference;
            m_sourceOffset = other.m_sourceOffset;
            m_keyOffset = other.m_keyOffset;
            m_integer = other.m_integer;
        }
        return *this;
    }
    ~TSuperObject()
    {
        if (hasPayload())
            destroyPayload();
    }

    [[nodiscard]] static TSuperObject fromBoolean(bool value);
    [[nodiscard]] static TSuperObject fromInteger(qint64 value);
    // scaled: the amount times 10000 (12.5 is 125000)
    [[nodiscard]] static TSuperObject fromCurrency(qint64 scaled);
    [[nodiscard]] static TSuperObject fromDouble(double value);
    [[nodiscard]] static TSuperObject fromString(QString value);
    [[nodiscard]] static TSuperObject makeArray();
    [[nodiscard]] static TSuperObject makeObject();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isNull() const { return m_kind == Kind::Null; }
    [[nodiscard]] bool isBoolean() const { return m_kind == Kind::Boolean; }
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isString() const { return m_kind == Kind::String; }
    [[nodiscard]] bool isArray() const { return m_kind == Kind::Array; }
    [[nodiscard]] bool isObject() const { return m_kind == Kind::Object; }

    // Conversions between the scalar kinds: numbers convert among themselves (a double to an
    // integer rounds toward zero), strings convert to numbers and booleans when their text is
    // one ("12", "true"), and everything else yields false, 0 or an empty text.
    [[nodiscard]] bool asBoolean() const;
    [[nodiscard]] qint64 asInteger() const;
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] qint64 asCurrency() const; // times 10000
    [[nodiscard]] QString asString() const;

    // Elements of an array, or member values of an object in the order they were first set.
    [[nodiscard]] qsizetype count() const
    {
        return isContainer() ? qsizetype(m_container.items.size()) : 0;
    }
    [[nodiscard]] const TSuperObject &at(qsizetype index) const
    {
        return m_container.items[size_t(index)];
    }
    [[nodiscard]] TSuperObject &at(qsizetype index) { return m_container.items[size_t(index)]; }
    [[nodiscard]] const std::vector<TSuperObject> &items() const;
    void append(TSuperObject value); // arrays only

    // Objects: the member names, parallel to items().
    [[nodiscard]] const QStringList &keys() const;
    [[nodiscard]] const TSuperObject *member(const QString &key) const;
    [[nodiscard]] TSuperObject *member(const QString &key);
    void setMember(const QString &key, TSuperObject value); // objects only
    void setMember(QString &&key, TSuperObject value);
    bool removeMember(const QString &key);

    // The value at a dotted path, or nullptr when some step is missing. An empty path is the
    // value itself.
    [[nodiscard]] const TSuperObject *find(QStringView path) const;
    [[nodiscard]] QString stringAt(QStringView path, const QString &fallback = {}) const;
    [[nodiscard]] bool booleanAt(QStringView path, bool fallback = false) const;
    [[nodiscard]] qint64 integerAt(QStringView path, qint64 fallback = 0) const;
    [[nodiscard]] double doubleAt(QStringView path, double fallback = 0.0) const;

    // Where the reader found the value: the 0-based UTF-16 index of its first character in the
    // text, and for a member value the index of its key's first character (the opening quote
    // of a quoted key). -1 for values that were not read from a text.
    [[nodiscard]] qsizetype sourceOffset() const { return m_sourceOffset; }
    [[nodiscard]] qsizetype keyOffset() const { return m_keyOffset; }
    // The key offset of an object's member `index`.
    [[nodiscard]] qsizetype keyOffset(qsizetype index) const { return at(index).m_keyOffset; }
    void setSourceOffset(qsizetype offset) { m_sourceOffset = qint32(offset); }
    void setKeyOffset(qsizetype offset) { m_keyOffset = qint32(offset); }
    // An object read from a reference "${...}": its members are what the reference names, and a
    // reference of one part (${"a.b"}) has none, so its text is read again from sourceOffset().
    [[nodiscard]] bool isReference() const { return m_reference; }
    void setReference(bool reference) { m_reference = reference; }

    // Canonical JSON text of the value; indent 0 writes it on one line.
    [[nodiscard]] QString toJson(int indent = 2) const;

    friend bool operator==(const TSuperObject &a, const TSuperObject &b);

private:
    // Finds the members of larger objects by their names.
    struct KeyIndex;
    // What arrays and objects hold: an object's keys are parallel to its items, and it has an
    // index from a dozen members on.
    struct Container
    {
        std::vector<TSuperObject> items;
        QStringList keys;
        KeyIndex *index = nullptr;
    };

    // Strings and containers own memory; the other kinds are their bits.
    [[nodiscard]] bool hasPayload() const { return m_kind >= Kind::String; }
    [[nodiscard]] bool isContainer() const
    {
        return m_kind == Kind::Array || m_kind == Kind::Object;
    }
    void writeJson(QString &out, int indent, int depth) const;
    [[nodiscard]] qsizetype indexOf(const QString &key) const;
    template <typename Key> void setMemberOf(Key &&key, TSuperObject &&value);
    // The payload of the current kind: made from another value's, or ended.
    void copyPayload(const TSuperObject &other);
    void movePayload(TSuperObject &other) noexcept;
    void moveAssign(TSuperObject &other) noexcept;
    void destroyPayload() noexcept;

    // A value is built for every member of a file, so only what its kind needs is kept: the
    // text of a string or the items of a container share the space of the scalars.
    Kind m_kind = Kind::Null;
    bool m_reference = false;
    // 32 bits: the texts read are far below 2 GB, and the tree of a large file stays small.
    qint32 m_sourceOffset = -1;
    qint32 m_keyOffset = -1;
    union {
        bool m_boolean;
        qint64 m_integer; // integer and currency
        double m_double = 0.0;
        QString m_string;
        Container m_container; // arrays and objects
    };
};
