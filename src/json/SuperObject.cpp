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
constexpr qint64 CurrencyScale = 10000;

QString currencyText(qint64 scaled)
{
    const bool negative = scaled < 0;
    // Unsigned so that the most negative value does not overflow when negated.
    const quint64 magnitude = negative ? 0 - quint64(scaled) : quint64(scaled);
    QString text = QString::number(magnitude / CurrencyScale);
    quint64 fraction = magnitude % CurrencyScale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}

QString doubleText(double value)
{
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
    static const size_t seed = size_t(QHashSeed::globalSeed());
    return quint32(textHash(key, seed));
}

void newLine(QString &out, int indent, int depth)
{
    if (indent <= 0)
        return;
    out += u'\n';
    out += QString(indent * depth, u' ');
}
} // namespace

// Small objects find a key by comparing names. From IndexThreshold members on, an open-addressing
// table of member indices finds it by hash; the hash of each key is kept so that the table grows
// without hashing a name again, and a hash and a name compare only after the hashes match.
struct TSuperObject::Names
{
    struct Place
    {
        qsizetype index = -1; // the member's index, or -1
        size_t slot = 0;      // where the table would take the key when it is absent
    };

    QStringList keys;
    std::vector<quint32> hashes; // parallel to keys once indexed
    std::vector<quint32> table;  // member index + 1, 0 for a free slot; at most half full

    [[nodiscard]] bool isIndexed() const { return !table.empty(); }

    [[nodiscard]] Place find(const QString &key, quint32 hash) const
    {
        if (!isIndexed())
            return {keys.indexOf(key), 0};
        const size_t mask = table.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const quint32 entry = table[slot];
            if (entry == 0)
                return {-1, slot};
            const qsizetype index = qsizetype(entry) - 1;
            if (hashes[size_t(index)] == hash && keys[index] == key)
                return {index, slot};
        }
    }

    // `hash` and `slot` are those find() gave for the key.
    template <typename Key> void add(Key &&key, quint32 hash, size_t slot)
    {
        keys.append(std::forward<Key>(key));
        if (isIndexed()) {
            hashes.push_back(hash);
            table[slot] = quint32(keys.size());
            if (size_t(keys.size()) * 2 > table.size())
                rebuild(table.size() * 2);
        } else if (keys.size() >= IndexThreshold) {
            hashes.reserve(size_t(keys.size()) * 2);
            for (const QString &name : std::as_const(keys))
                hashes.push_back(keyHash(name));
            rebuild(std::bit_ceil(size_t(keys.size()) * 4));
        }
    }

    void remove(qsizetype index)
    {
        keys.removeAt(index);
        if (!isIndexed())
            return;
        hashes.erase(hashes.begin() + index);
        if (keys.size() < IndexThreshold) {
            hashes = {};
            table = {};
            return;
        }
        rebuild(table.size());
    }

    void rebuild(size_t size)
    {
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

TSuperObject::TSuperObject(const TSuperObject &other)
    : m_kind(other.m_kind), m_reference(other.m_reference), m_sourceOffset(other.m_sourceOffset),
      m_keyOffset(other.m_keyOffset)
{
    copyPayload(other);
}

TSuperObject::TSuperObject(TSuperObject &&other) noexcept
    : m_kind(other.m_kind), m_reference(other.m_reference), m_sourceOffset(other.m_sourceOffset),
      m_keyOffset(other.m_keyOffset)
{
    movePayload(other);
}

TSuperObject &TSuperObject::operator=(const TSuperObject &other)
{
    if (this != &other) {
        // Copied first: `other` may live inside this value.
        TSuperObject copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TSuperObject &TSuperObject::operator=(TSuperObject &&other) noexcept
{
    if (this != &other) {
        // Taken first: `other` may live inside this value, which ending the payload would free.
        TSuperObject taken(std::move(other));
        destroyPayload();
        m_kind = taken.m_kind;
        m_reference = taken.m_reference;
        m_sourceOffset = taken.m_sourceOffset;
        m_keyOffset = taken.m_keyOffset;
        movePayload(taken);
    }
    return *this;
}

TSuperObject::~TSuperObject()
{
    destroyPayload();
}

void TSuperObject::copyPayload(const TSuperObject &other)
{
    switch (m_kind) {
    case Kind::String:
        new (&m_string) QString(other.m_string);
        break;
    case Kind::Array:
    case Kind::Object:
        new (&m_container) Container{other.m_container.items, nullptr};
        if (other.m_container.names)
            m_container.names = new Names(*other.m_container.names);
        break;
    default:
        m_integer = other.m_integer;
        break;
    }
}

// `other` is left a null value, so that it ends without freeing what was taken.
void TSuperObject::movePayload(TSuperObject &other) noexcept
{
    switch (m_kind) {
    case Kind::String:
        new (&m_string) QString(std::move(other.m_string));
        break;
    case Kind::Array:
    case Kind::Object:
        new (&m_container) Container{std::move(other.m_container.items), other.m_container.names};
        other.m_container.names = nullptr;
        break;
    default:
        m_integer = other.m_integer;
        return;
    }
    other.destroyPayload();
    other.m_kind = Kind::Null;
}

void TSuperObject::destroyPayload() noexcept
{
    switch (m_kind) {
    case Kind::String:
        m_string.~QString();
        break;
    case Kind::Array:
    case Kind::Object:
        delete m_container.names;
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
        return m_integer / CurrencyScale;
    case Kind::Double:
        if (!(std::fabs(m_double) < 9.2e18))
            return 0;
        return qint64(m_double);
    case Kind::String: {
        bool ok = false;
        const qint64 value = m_string.toLongLong(&ok);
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
        if (m_integer > std::numeric_limits<qint64>::max() / CurrencyScale ||
            m_integer < std::numeric_limits<qint64>::min() / CurrencyScale)
            return 0;
        return m_integer * CurrencyScale;
    default: {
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
        return toJson(0);
    }
}

void TSuperObject::append(TSuperObject value)
{
    if (m_kind == Kind::Array)
        m_container.items.push_back(std::move(value));
}

const std::vector<TSuperObject> &TSuperObject::items() const
{
    static const std::vector<TSuperObject> none;
    return isContainer() ? m_container.items : none;
}

const QStringList &TSuperObject::keys() const
{
    static const QStringList none;
    return m_kind == Kind::Object && m_container.names ? m_container.names->keys : none;
}

qsizetype TSuperObject::indexOf(const QString &key) const
{
    if (m_kind != Kind::Object || !m_container.names)
        return -1;
    return m_container.names->find(key, keyHash(key)).index;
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

template <typename Key> void TSuperObject::setMemberOf(Key &&key, TSuperObject &&value)
{
    if (m_kind != Kind::Object)
        return;
    if (!m_container.names)
        m_container.names = new Names;
    Names &names = *m_container.names;
    const quint32 hash = names.isIndexed() ? keyHash(key) : 0;
    const Names::Place place = names.find(key, hash);
    if (place.index >= 0) {
        m_container.items[size_t(place.index)] = std::move(value);
        return;
    }
    m_container.items.push_back(std::move(value));
    names.add(std::forward<Key>(key), hash, place.slot);
}

void TSuperObject::setMember(const QString &key, TSuperObject value)
{
    setMemberOf(key, std::move(value));
}

void TSuperObject::setMember(QString &&key, TSuperObject value)
{
    setMemberOf(std::move(key), std::move(value));
}

bool TSuperObject::removeMember(const QString &key)
{
    const qsizetype index = indexOf(key);
    if (index < 0)
        return false;
    m_container.items.erase(m_container.items.begin() + index);
    m_container.names->remove(index);
    return true;
}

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
        out += asString();
        return;
    }
}

bool operator==(const TSuperObject &a, const TSuperObject &b)
{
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
