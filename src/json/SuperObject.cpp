/*
 * Holds one value of several kinds (null, boolean, integer, currency, double, string, array,
 * object), with the kind kept in m_kind and the payload built in place in storage the kinds share.
 * Copying and moving set the kind first, then build the payload through copyPayload or
 * movePayload, and destroyPayload ends it. Objects keep their names and values as parallel lists
 * in insertion order, and add a KeyIndex hash table once they reach IndexThreshold keys. The as*
 * methods convert between kinds. find and the *At helpers walk dotted paths, and toJson writes the
 * value back as text.
 */
#include "json/SuperObject.h"

#include "json/TextHash.h"

#include <QHashFunctions>
#include <QLocale>

#include <bit>
#include <cmath>
#include <limits>

namespace {
// Below this many members a linear search beats hashing.
constexpr qsizetype IndexThreshold = 12;
// Currency is held as an integer scaled by this factor, which gives four decimal places; 12.5 is
// held as 125000.
constexpr qint64 CurrencyScale = 10000;

// Splits the magnitude into whole and fraction parts; for -125000 that is 12 and 5000, the
// fraction "5000" loses its trailing zeros to "5", and the result is "-12.5". A zero fraction
// writes no decimal point.
QString currencyText(qint64 scaled)
{
    const bool negative = scaled < 0;
    // Unsigned so that the most negative value does not overflow when negated.
    const quint64 magnitude = negative ? 0 - quint64(scaled) : quint64(scaled);
    QString text = QString::number(magnitude / CurrencyScale);
    quint64 fraction = magnitude % CurrencyScale;
    if (fraction != 0) {
        // Padding to four digits keeps leading zeros, so a fraction of 5 (0.0005) becomes "0005"
        // and not "5".
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}

QString doubleText(double value)
{
    // JSON has no NaN or infinity, so such values are written as null.
    if (!std::isfinite(value))
        return QStringLiteral("null");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void writeQuoted(QString &out, const QString &text)
{
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += u"\\\"";
            break;
        case u'\\':
            out += u"\\\\";
            break;
        case u'\b':
            out += u"\\b";
            break;
        case u'\f':
            out += u"\\f";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\t':
            out += u"\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
}

quint32 keyHash(QStringView key)
{
    // Read once into a static, so every hash taken during a run uses the same seed, which the
    // hashes stored in KeyIndex depend on.
    static const size_t seed = size_t(QHashSeed::globalSeed());
    return quint32(textHash(key, seed));
}

void newLine(QString &out, int indent, int depth)
{
    // An indent of zero or less writes nothing, which gives compact output; otherwise a line feed
    // and indent * depth spaces.
    if (indent <= 0)
        return;
    out += u'\n';
    out += QString(indent * depth, u' ');
}
} // namespace

// Small objects find a key by comparing names. From IndexThreshold members on, an open-addressing
// table of member indices finds it by hash; the hash of each key is kept so that the table grows
// without hashing a name again, and a hash and a name compare only after the hashes match.
struct TSuperObject::KeyIndex
{
    std::vector<quint32> hashes; // parallel to the keys
    std::vector<quint32> table;  // member index + 1, 0 for a free slot; at most half full

    explicit KeyIndex(const QStringList &keys)
    {
        hashes.reserve(size_t(keys.size()) * 2);
        for (const QString &name : keys)
            hashes.push_back(keyHash(name));
        // The table size must be a power of two because find and rebuild mask with size - 1; 12
        // keys give 48, rounded up to 64 slots, so the table starts at most a quarter full.
        rebuild(std::bit_ceil(size_t(keys.size()) * 4));
    }

    // The member's index, or -1 with `slot` set to where the table takes the key.
    [[nodiscard]] qsizetype find(const QStringList &keys, const QString &key, quint32 hash,
                                 size_t &slot) const
    {
        const size_t mask = table.size() - 1;
        // Linear probing from the hash's home slot. The loop ends because the table is never more
        // than half full, so a free slot is always reached; on a miss, `slot` is that first free
        // slot.
        for (slot = hash & mask;; slot = (slot + 1) & mask) {
            const quint32 entry = table[slot];
            if (entry == 0)
                return -1;
            const qsizetype index = qsizetype(entry) - 1;
            // The cheap hash comparison runs first, so names are compared only when the hashes
            // match.
            if (hashes[size_t(index)] == hash && keys[index] == key)
                return index;
        }
    }

    // The key was appended as member `count` - 1; `hash` and `slot` are those find() gave.
    void add(qsizetype count, quint32 hash, size_t slot)
    {
        hashes.push_back(hash);
        // `count` is the new member's index + 1, which fits the encoding where 0 marks a free
        // slot. With 64 slots, the 33rd member makes count * 2 exceed the size and doubles the
        // table to 128.
        table[slot] = quint32(count);
        if (size_t(count) * 2 > table.size())
            rebuild(table.size() * 2);
    }

    void remove(qsizetype index)
    {
        hashes.erase(hashes.begin() + index);
        // Erasing a member shifts every later index down by one, and clearing one slot would break
        // linear-probe chains, so the whole table is rebuilt at its current size.
        rebuild(table.size());
    }

    void rebuild(size_t size)
    {
        // Reinserts every stored hash in member order without hashing a name again; `size` must be
        // a power of two.
        table.assign(size, 0);
        const size_t mask = size - 1;
        for (size_t index = 0; index < hashes.size(); ++index) {
            size_t slot = hashes[index] & mask;
            while (table[slot] != 0)
                slot = (slot + 1) & mask;
            table[slot] = quint32(index + 1);
        }
    }
};

// hasPayload() takes the kinds from String on.
static_assert(TSuperObject::Kind::String < TSuperObject::Kind::Array &&
              TSuperObject::Kind::Array < TSuperObject::Kind::Object &&
              TSuperObject::Kind::Double < TSuperObject::Kind::String);

TSuperObject &TSuperObject::operator=(const TSuperObject &other)
{
    // Copies into a temporary first and then moves it in, so the old payload is never ended while
    // `other` is still being read.
    if (this != &other) {
        // Copied first: `other` may live inside this value.
        TSuperObject copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void TSuperObject::moveAssign(TSuperObject &other) noexcept
{
    if (this == &other)
        return;
    // Taken first: `other` may live inside this value, which ending the payload would free.
    TSuperObject taken(std::move(other));
    // The kind is set before movePayload because movePayload switches on this value's kind.
    destroyPayload();
    m_kind = taken.m_kind;
    m_reference = taken.m_reference;
    m_sourceOffset = taken.m_sourceOffset;
    m_keyOffset = taken.m_keyOffset;
    movePayload(taken);
}

// Expects m_kind already set to the kind of `other` and no live payload in this value. All kinds
// other than string and the containers are copied through m_integer.
void TSuperObject::copyPayload(const TSuperObject &other)
{
    switch (m_kind) {
    case Kind::String:
        new (&m_string) QString(other.m_string);
        break;
    case Kind::Array:
    case Kind::Object:
        // The index pointer starts null and gets its own deep copy below, so two values never
        // share one KeyIndex.
        new (&m_container) Container{other.m_container.items, other.m_container.keys, nullptr};
        if (other.m_container.index)
            m_container.index = new KeyIndex(*other.m_container.index);
        break;
    default:
        m_integer = other.m_integer;
        break;
    }
}

// `other` is left a null value. What it held was moved out and left nothing to free (a moved
// QString, vector or QStringList holds no memory), so its members are not ended one by one.
void TSuperObject::movePayload(TSuperObject &other) noexcept
{
    switch (m_kind) {
    case Kind::String:
        new (&m_string) QString(std::move(other.m_string));
        break;
    case Kind::Array:
    case Kind::Object:
        // The KeyIndex pointer is taken over as it is; setting `other` to Null below keeps its
        // destroyPayload from deleting it a second time.
        new (&m_container) Container{std::move(other.m_container.items),
                                     std::move(other.m_container.keys), other.m_container.index};
        break;
    default:
        m_integer = other.m_integer;
        // Scalar kinds return early and leave `other` holding its value.
        return;
    }
    other.m_kind = Kind::Null;
    other.m_double = 0.0;
}

void TSuperObject::destroyPayload() noexcept
{
    switch (m_kind) {
    case Kind::String:
        m_string.~QString();
        break;
    case Kind::Array:
    case Kind::Object:
        // The KeyIndex is owned by the container and deleted with it. Resetting to Null afterwards
        // makes a second call harmless.
        delete m_container.index;
        m_container.~Container();
        break;
    default:
        break;
    }
    m_kind = Kind::Null;
    m_double = 0.0;
}

TSuperObject TSuperObject::fromBoolean(bool value)
{
    TSuperObject object;
    object.m_kind = Kind::Boolean;
    object.m_boolean = value;
    return object;
}

TSuperObject TSuperObject::fromInteger(qint64 value)
{
    TSuperObject object;
    object.m_kind = Kind::Integer;
    object.m_integer = value;
    return object;
}

TSuperObject TSuperObject::fromCurrency(qint64 scaled)
{
    TSuperObject object;
    object.m_kind = Kind::Currency;
    object.m_integer = scaled;
    return object;
}

TSuperObject TSuperObject::fromDouble(double value)
{
    TSuperObject object;
    object.m_kind = Kind::Double;
    object.m_double = value;
    return object;
}

TSuperObject TSuperObject::fromString(QString value)
{
    TSuperObject object;
    // The string is built in place because the payload storage holds no live QString until this
    // line.
    new (&object.m_string) QString(std::move(value));
    object.m_kind = Kind::String;
    return object;
}

TSuperObject TSuperObject::makeArray()
{
    TSuperObject object;
    new (&object.m_container) Container;
    object.m_kind = Kind::Array;
    return object;
}

TSuperObject TSuperObject::makeObject()
{
    TSuperObject object;
    new (&object.m_container) Container;
    object.m_kind = Kind::Object;
    return object;
}

bool TSuperObject::isNumber() const
{
    return m_kind == Kind::Integer || m_kind == Kind::Currency || m_kind == Kind::Double;
}

bool TSuperObject::asBoolean() const
{
    switch (m_kind) {
    case Kind::Boolean:
        return m_boolean;
    case Kind::Integer:
    case Kind::Currency:
        return m_integer != 0;
    case Kind::Double:
        return m_double != 0.0;
    case Kind::String:
        // Only the exact text "true" counts; "1" and "TRUE" give false, as do null, arrays and
        // objects.
        return m_string == u"true";
    default:
        return false;
    }
}

qint64 TSuperObject::asInteger() const
{
    switch (m_kind) {
    case Kind::Boolean:
        return m_boolean ? 1 : 0;
    case Kind::Integer:
        return m_integer;
    case Kind::Currency:
        // Integer division truncates toward zero: 125000 gives 12 and -125000 gives -12.
        return m_integer / CurrencyScale;
    case Kind::Double:
        // The negated test also catches NaN, since any comparison with NaN is false; out-of-range
        // values give 0, and the cast truncates, so 2.9 gives 2.
        if (!(std::fabs(m_double) < 9.2e18))
            return 0;
        return qint64(m_double);
    case Kind::String: {
        bool ok = false;
        const qint64 value = m_string.toLongLong(&ok);
        // Text that is not an integer is read as a double and truncated the same way, so "2.7"
        // gives 2, and text that does not parse gives 0.
        return ok ? value : fromDouble(m_string.toDouble()).asInteger();
    }
    default:
        return 0;
    }
}

double TSuperObject::asDouble() const
{
    switch (m_kind) {
    case Kind::Boolean:
        return m_boolean ? 1.0 : 0.0;
    case Kind::Integer:
        return double(m_integer);
    case Kind::Currency:
        return double(m_integer) / double(CurrencyScale);
    case Kind::Double:
        return m_double;
    case Kind::String:
        return m_string.toDouble();
    default:
        return 0.0;
    }
}

qint64 TSuperObject::asCurrency() const
{
    switch (m_kind) {
    case Kind::Currency:
        return m_integer;
    case Kind::Integer:
        // The bounds are checked before multiplying so the product cannot overflow; beyond about
        // 9.2e14 the result is 0.
        if (m_integer > std::numeric_limits<qint64>::max() / CurrencyScale ||
            m_integer < std::numeric_limits<qint64>::min() / CurrencyScale)
            return 0;
        return m_integer * CurrencyScale;
    default: {
        // Other kinds are rounded to four places: 1.23456 scales to 12345.6 and rounds to 12346,
        // and true becomes 10000. NaN or out-of-range values give 0.
        const double scaled = std::round(asDouble() * double(CurrencyScale));
        if (!(std::fabs(scaled) < 9.2e18))
            return 0;
        return qint64(scaled);
    }
    }
}

QString TSuperObject::asString() const
{
    switch (m_kind) {
    case Kind::String:
        return m_string;
    case Kind::Boolean:
        return m_boolean ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Integer:
        return QString::number(m_integer);
    case Kind::Currency:
        return currencyText(m_integer);
    case Kind::Double:
        return doubleText(m_double);
    case Kind::Null:
        return QStringLiteral("null");
    default:
        // Arrays and objects give their compact JSON text.
        return toJson(0);
    }
}

void TSuperObject::append(TSuperObject value)
{
    // Ignored for any kind but an array.
    if (m_kind == Kind::Array)
        m_container.items.push_back(std::move(value));
}

const std::vector<TSuperObject> &TSuperObject::items() const
{
    static const std::vector<TSuperObject> none;
    // Kinds without members get a static empty list, so callers can iterate without checking the
    // kind first.
    return isContainer() ? m_container.items : none;
}

const QStringList &TSuperObject::keys() const
{
    static const QStringList none;
    return m_kind == Kind::Object ? m_container.keys : none;
}

qsizetype TSuperObject::indexOf(const QString &key) const
{
    if (m_kind != Kind::Object)
        return -1;
    // Below IndexThreshold there is no table, and the keys are searched in order.
    if (!m_container.index)
        return m_container.keys.indexOf(key);
    size_t slot = 0;
    return m_container.index->find(m_container.keys, key, keyHash(key), slot);
}

const TSuperObject *TSuperObject::member(const QString &key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : &m_container.items[size_t(index)];
}

TSuperObject *TSuperObject::member(const QString &key)
{
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : &m_container.items[size_t(index)];
}

// Replacing a value keeps the key where it is; new keys are appended, so members stay in insertion
// order. The call does nothing unless this is an object.
template <typename Key> void TSuperObject::setMemberOf(Key &&key, TSuperObject &&value)
{
    if (m_kind != Kind::Object)
        return;
    Container &object = m_container;
    if (!object.index) {
        const qsizetype index = object.keys.indexOf(key);
        if (index >= 0) {
            object.items[size_t(index)] = std::move(value);
            return;
        }
        object.items.push_back(std::move(value));
        object.keys.append(std::forward<Key>(key));
        // The member that brings the count to IndexThreshold (12) builds the table from all the
        // keys at once.
        if (object.keys.size() >= IndexThreshold)
            object.index = new KeyIndex(object.keys);
        return;
    }
    const quint32 hash = keyHash(key);
    size_t slot = 0;
    const qsizetype index = object.index->find(object.keys, key, hash, slot);
    if (index >= 0) {
        object.items[size_t(index)] = std::move(value);
        return;
    }
    object.items.push_back(std::move(value));
    object.keys.append(std::forward<Key>(key));
    // Must follow the append: add takes the new key count as the stored index + 1, and the slot
    // that find reported.
    object.index->add(object.keys.size(), hash, slot);
}

void TSuperObject::setMember(const QString &key, TSuperObject value)
{
    setMemberOf(key, std::move(value));
}

void TSuperObject::setMember(QString &&key, TSuperObject value)
{
    setMemberOf(std::move(key), std::move(value));
}

// Returns false for a missing key or for a value that is not an object, since indexOf gives -1
// then.
bool TSuperObject::removeMember(const QString &key)
{
    const qsizetype index = indexOf(key);
    if (index < 0)
        return false;
    Container &object = m_container;
    // Items and keys are erased at the same index to keep the two lists parallel.
    object.items.erase(object.items.begin() + index);
    object.keys.removeAt(index);
    // Dropping below IndexThreshold frees the table and returns to linear search; otherwise the
    // table drops the hash and rebuilds.
    if (object.index && object.keys.size() < IndexThreshold) {
        delete object.index;
        object.index = nullptr;
    } else if (object.index) {
        object.index->remove(index);
    }
    return true;
}

// Steps through a dot-separated path such as "a.0.b": names for object members, non-negative
// decimal indices for array elements. A key that contains a dot cannot be reached, and any step
// into a scalar gives nullptr. An empty path gives this value.
const TSuperObject *TSuperObject::find(QStringView path) const
{
    const TSuperObject *current = this;
    if (path.isEmpty())
        return current;
    for (const QStringView step : path.split(u'.')) {
        if (current->isObject()) {
            current = current->member(step.toString());
        } else if (current->isArray()) {
            bool ok = false;
            const qsizetype index = step.toLongLong(&ok);
            current = ok && index >= 0 && index < current->count() ? &current->at(index) : nullptr;
        } else {
            current = nullptr;
        }
        if (!current)
            return nullptr;
    }
    return current;
}

QString TSuperObject::stringAt(QStringView path, const QString &fallback) const
{
    const TSuperObject *value = find(path);
    // A missing or null value gives the fallback; any other value is converted, so a string "abc"
    // read with integerAt gives 0 and not the fallback.
    return value && !value->isNull() ? value->asString() : fallback;
}

bool TSuperObject::booleanAt(QStringView path, bool fallback) const
{
    const TSuperObject *value = find(path);
    return value && !value->isNull() ? value->asBoolean() : fallback;
}

qint64 TSuperObject::integerAt(QStringView path, qint64 fallback) const
{
    const TSuperObject *value = find(path);
    return value && !value->isNull() ? value->asInteger() : fallback;
}

double TSuperObject::doubleAt(QStringView path, double fallback) const
{
    const TSuperObject *value = find(path);
    return value && !value->isNull() ? value->asDouble() : fallback;
}

QString TSuperObject::toJson(int indent) const
{
    QString out;
    writeJson(out, indent, 0);
    return out;
}

// With indent 2, {"a":1} is written as "{", a line feed, two spaces, "a": 1, a line feed and "}".
// Empty containers stay "{}" or "[]" with no line feed.
void TSuperObject::writeJson(QString &out, int indent, int depth) const
{
    switch (m_kind) {
    case Kind::String:
        writeQuoted(out, m_string);
        return;
    case Kind::Array:
    case Kind::Object: {
        const bool object = m_kind == Kind::Object;
        out += object ? u'{' : u'[';
        const std::vector<TSuperObject> &members = m_container.items;
        for (size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                out += u',';
            newLine(out, indent, depth + 1);
            if (object) {
                // Keys run parallel to the items, so index i names member i.
                writeQuoted(out, keys()[qsizetype(i)]);
                out += indent > 0 ? QStringLiteral(": ") : QStringLiteral(":");
            }
            members[i].writeJson(out, indent, depth + 1);
        }
        if (!members.empty())
            newLine(out, indent, depth);
        out += object ? u'}' : u']';
        return;
    }
    default:
        // Scalars go through asString, so non-finite doubles are written as null and currency as a
        // decimal.
        out += asString();
        return;
    }
}

bool operator==(const TSuperObject &a, const TSuperObject &b)
{
    // Kinds must match, so integer 1 and double 1.0 are unequal. Currency compares its scaled
    // integers, and doubles compare with ==, so NaN never equals itself.
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case TSuperObject::Kind::Null:
        return true;
    case TSuperObject::Kind::Boolean:
        return a.m_boolean == b.m_boolean;
    case TSuperObject::Kind::Integer:
    case TSuperObject::Kind::Currency:
        return a.m_integer == b.m_integer;
    case TSuperObject::Kind::Double:
        return a.m_double == b.m_double;
    case TSuperObject::Kind::String:
        return a.m_string == b.m_string;
    case TSuperObject::Kind::Array:
        return a.m_container.items == b.m_container.items;
    // Object comparison ignores key order: the counts must match and each key of `a` must be found
    // in `b` with an equal value.
    case TSuperObject::Kind::Object: {
        if (a.m_container.items.size() != b.m_container.items.size())
            return false;
        const QStringList &keys = a.keys();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const TSuperObject *other = b.member(keys[i]);
            if (!other || !(*other == a.m_container.items[size_t(i)]))
                return false;
        }
        return true;
    }
    }
    return false;
}
