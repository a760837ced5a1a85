#include "json/SuperObject.h"

#include <QLocale>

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

void newLine(QString &out, int indent, int depth)
{
    if (indent <= 0)
        return;
    out += u'\n';
    out += QString(indent * depth, u' ');
}
} // namespace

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
    object.m_kind = Kind::String;
    object.m_string = std::move(value);
    return object;
}

TSuperObject TSuperObject::makeArray()
{
    TSuperObject object;
    object.m_kind = Kind::Array;
    return object;
}

TSuperObject TSuperObject::makeObject()
{
    TSuperObject object;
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
        m_items.push_back(std::move(value));
}

qsizetype TSuperObject::indexOf(const QString &key) const
{
    if (m_kind != Kind::Object)
        return -1;
    if (!m_index.isEmpty())
        return m_index.value(key, -1);
    return m_keys.indexOf(key);
}

const TSuperObject *TSuperObject::member(const QString &key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : &m_items[size_t(index)];
}

TSuperObject *TSuperObject::member(const QString &key)
{
    const qsizetype index = indexOf(key);
    return index < 0 ? nullptr : &m_items[size_t(index)];
}

void TSuperObject::setMember(const QString &key, TSuperObject value)
{
    if (m_kind != Kind::Object)
        return;
    if (!m_index.isEmpty()) {
        // One hash look-up finds the key or makes its slot: large objects are read key by key.
        const qsizetype count = m_index.size();
        qsizetype &slot = m_index[key];
        if (m_index.size() == count) {
            m_items[size_t(slot)] = std::move(value);
            return;
        }
        slot = m_keys.size();
        m_keys.append(key);
        m_items.push_back(std::move(value));
        return;
    }
    const qsizetype index = indexOf(key);
    if (index >= 0) {
        m_items[size_t(index)] = std::move(value);
        return;
    }
    m_keys.append(key);
    m_items.push_back(std::move(value));
    if (!m_index.isEmpty()) {
        m_index.insert(key, m_keys.size() - 1);
    } else if (m_keys.size() >= IndexThreshold) {
        m_index.reserve(m_keys.size() * 2);
        for (qsizetype i = 0; i < m_keys.size(); ++i)
            m_index.insert(m_keys[i], i);
    }
}

bool TSuperObject::removeMember(const QString &key)
{
    const qsizetype index = indexOf(key);
    if (index < 0)
        return false;
    m_keys.removeAt(index);
    m_items.erase(m_items.begin() + index);
    m_index.clear();
    if (m_keys.size() >= IndexThreshold) {
        for (qsizetype i = 0; i < m_keys.size(); ++i)
            m_index.insert(m_keys[i], i);
    }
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
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (i > 0)
                out += u',';
            newLine(out, indent, depth + 1);
            if (object) {
                writeQuoted(out, m_keys[qsizetype(i)]);
                out += indent > 0 ? QStringLiteral(": ") : QStringLiteral(":");
            }
            m_items[i].writeJson(out, indent, depth + 1);
        }
        if (!m_items.empty())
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
        return a.m_items == b.m_items;
    case TSuperObject::Kind::Object:
        if (a.m_items.size() != b.m_items.size())
            return false;
        for (qsizetype i = 0; i < a.m_keys.size(); ++i) {
            const TSuperObject *other = b.member(a.m_keys[i]);
            if (!other || !(*other == a.m_items[size_t(i)]))
                return false;
        }
        return true;
    }
    return false;
}
