/*
 * Translates between QVariant values and the pairs of type name and JSON source that the store
 * keeps. LSOItem::of() walks a value downwards and wraps each nested element in a pair of its own.
 * CloneUtil::strongType() goes the other way through restore(), which checks that the source fits
 * the named type before converting it. Whatever does not fit falls back to plain(), which goes by
 * the JSON kind alone. A new type therefore needs a case in both of() and restore().
 */
#include "assets/LSOItem.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace caldmere {
namespace {

// JSON has no words for these; the store writes them as texts under the type Number.
Json numberSource(double value) {
    // NaN is tested first because it is neither infinite nor greater than 0, and would otherwise
    // pass through as an ordinary number.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

std::optional<double> numberFrom(const Json& source) {
    // A whole number such as 3 is accepted as well and becomes 3.0.
    if (source.is_number()) return source.get<double>();
    if (source.is_string()) {
        const std::string text = source.get<std::string>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}

QString textOf(const Json& json) { return QString::fromStdString(json.get<std::string>()); }

// The restored value, or none when the source does not fit the type.
std::optional<QVariant> restore(const Json& source, const QString& type) {
    // The outer optional tells success from failure. A stored null is a success that holds an
    // empty QVariant, so the validity of the QVariant cannot serve as the test.
    if (type == LSOItem::NONE) return source.is_null() ? std::optional<QVariant>(QVariant()) : std::nullopt;
    if (type == LSOItem::BOOLEAN)
        return source.is_boolean() ? std::optional<QVariant>(source.get<bool>()) : std::nullopt;
    if (type == LSOItem::INT) {
        if (!source.is_number_integer()) return std::nullopt;
        const qint64 value = source.get<qint64>();
        // The range is checked before narrowing to int. 2147483648 is one too many, so it is
        // refused here and comes back from plain() as a quint64.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return QVariant(int(value));
    }
    if (type == LSOItem::UINT) {
        // JSON text without a minus sign is read as unsigned, so 5 fits and -5 is refused before
        // its value is ever fetched as a quint64.
        if (!source.is_number_unsigned() || source.get<quint64>() > std::numeric_limits<uint>::max())
            return std::nullopt;
        return QVariant(uint(source.get<quint64>()));
    }
    if (type == LSOItem::LONG) {
        // Unsigned sources above the qint64 maximum are turned away first, as the conversion below
        // would wrap them to negative numbers.
        if (!source.is_number_integer() ||
            (source.is_number_unsigned() && source.get<quint64>() > quint64(std::numeric_limits<qint64>::max())))
            return std::nullopt;
        return QVariant(source.get<qint64>());
    }
    if (type == LSOItem::ULONG)
        return source.is_number_unsigned() ? std::optional<QVariant>(QVariant(source.get<quint64>())) : std::nullopt;
    if (type == LSOItem::NUMBER) {
        const auto number = numberFrom(source);
        return number ? std::optional<QVariant>(*number) : std::nullopt;
    }
    if (type == LSOItem::STRING) return source.is_string() ? std::optional<QVariant>(textOf(source)) : std::nullopt;
    if (type == LSOItem::DATE) {
        if (!source.is_number_integer()) return std::nullopt;
        // The stored number is milliseconds since 1970 in UTC. The instant survives, but the time
        // zone of the written value does not: a local time comes back as the same moment in UTC.
        return QVariant(QDateTime::fromMSecsSinceEpoch(source.get<qint64>(), Qt::UTC));
    }
    if (type == LSOItem::BYTE_ARRAY) {
        if (!source.is_string()) return std::nullopt;
        // Strict decoding makes a damaged text fail as a whole instead of skipping bad characters.
        // The caller then gets the undecoded text as a string.
        auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(source.get<std::string>()),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? std::optional<QVariant>(QVariant(*decoded)) : std::nullopt;
    }
    if (type == LSOItem::STRING_LIST) {
        if (!source.is_array()) return std::nullopt;
        QStringList texts;
        for (const Json& element : source) {
            // One element that is not a text refuses the whole list, which then comes back from
            // plain() as a QVariantList.
            if (!element.is_string()) return std::nullopt;
            texts << textOf(element);
        }
        return QVariant(texts);
    }
    // An element that is not a stored form of its own stays in its plain form.
    auto element = [](const Json& json) {
        // strongType() calls restore() again, so the types come back at every level. In an Array
        // whose source is [{"type":"Date","source":0}], the element becomes a QDateTime at the
        // start of 1970.
        const auto item = LSOItem::fromJson(json);
        return item ? CloneUtil::strongType(item->source, item->type) : CloneUtil::plain(json);
    };
    if (type == LSOItem::ARRAY) {
        if (!source.is_array()) return std::nullopt;
        QVariantList list;
        for (const Json& json : source) list << element(json);
        return QVariant(list);
    }
    if (type == LSOItem::OBJECT) {
        if (!source.is_object()) return std::nullopt;
        QVariantMap map;
        for (const auto& [key, json] : source.items()) map.insert(QString::fromStdString(key), element(json));
        return QVariant(map);
    }
    // An unknown type name ends here, and strongType() answers with the plain form.
    return std::nullopt;
}

}  // namespace

std::optional<LSOItem> LSOItem::of(const QVariant& value) { return of(value, 0); }

std::optional<LSOItem> LSOItem::of(const QVariant& value, int depth) {
    // The outermost value has depth 0, so an element at depth 32 is still taken and one at depth
    // 33 makes the whole value unstorable.
    if (depth > MAX_DEPTH) return std::nullopt;
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr) return LSOItem{NONE, nullptr};
    switch (value.typeId()) {
        case QMetaType::Bool:
            return LSOItem{BOOLEAN, value.toBool()};
        case QMetaType::Int:
        // Narrower integers share the stored name of the wider type, so a short comes back as an
        // int. The same holds for the unsigned kinds, and a float comes back as a double.
        case QMetaType::Short:
        case QMetaType::SChar:
            return LSOItem{INT, value.toInt()};
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::UChar:
            return LSOItem{UINT, value.toUInt()};
        case QMetaType::LongLong:
        case QMetaType::Long:
            return LSOItem{LONG, value.toLongLong()};
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            return LSOItem{ULONG, value.toULongLong()};
        case QMetaType::Double:
        case QMetaType::Float:
            return LSOItem{NUMBER, numberSource(value.toDouble())};
        case QMetaType::QString:
            return LSOItem{STRING, value.toString().toStdString()};
        case QMetaType::QDateTime: {
            const QDateTime date = value.toDateTime();
            // An invalid date has no milliseconds to store. It is written as null and reads back
            // as an empty value, no longer as a date.
            if (!date.isValid()) return LSOItem{NONE, nullptr};
            return LSOItem{DATE, date.toMSecsSinceEpoch()};
        }
        case QMetaType::QByteArray:
            return LSOItem{BYTE_ARRAY, value.toByteArray().toBase64().toStdString()};
        case QMetaType::QStringList: {
            Json texts = Json::array();
            for (const QString& text : value.toStringList()) texts.push_back(text.toStdString());
            return LSOItem{STRING_LIST, std::move(texts)};
        }
        case QMetaType::QVariantList: {
            Json elements = Json::array();
            for (const QVariant& element : value.toList()) {
                auto item = of(element, depth + 1);
                // A single element that cannot be stored refuses the whole list, so nothing is
                // ever stored with a gap. Maps below follow the same rule.
                if (!item) return std::nullopt;
                elements.push_back(item->toJson());
            }
            return LSOItem{ARRAY, std::move(elements)};
        }
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: {
            Json members = Json::object();
            // A hash is stored in the same form as a map and therefore comes back as a
            // QVariantMap.
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                auto item = of(it.value(), depth + 1);
                if (!item) return std::nullopt;
                members[it.key().toStdString()] = item->toJson();
            }
            return LSOItem{OBJECT, std::move(members)};
        }
        default:
            return std::nullopt;
    }
}

std::optional<LSOItem> LSOItem::fromJson(const Json& json) {
    // Exactly these two members are required, which keeps an ordinary object with further members
    // from passing as a stored form. The type name itself is not checked here; an unknown one is
    // accepted and later read in plain form.
    if (!json.is_object() || json.size() != 2 || !json.contains("type") || !json["type"].is_string() ||
        !json.contains("source"))
        return std::nullopt;
    return LSOItem{textOf(json["type"]), json["source"]};
}

QVariant CloneUtil::strongType(const Json& source, const QString& type) {
    // Tests the optional, not the value in it, so a restored null is returned as it is.
    if (auto restored = restore(source, type)) return *restored;
    return plain(source);
}

QVariant CloneUtil::plain(const Json& source) {
    switch (source.type()) {
        case Json::value_t::boolean:
            return source.get<bool>();
        case Json::value_t::number_integer:
            return QVariant(source.get<qint64>());
        // A non-negative whole number read from a file arrives here, so a plain 3 becomes a
        // quint64 and a plain -3 a qint64.
        case Json::value_t::number_unsigned:
            return QVariant(source.get<quint64>());
        case Json::value_t::number_float:
            return source.get<double>();
        case Json::value_t::string:
            return textOf(source);
        case Json::value_t::array: {
            QVariantList list;
            // Nested stored forms are not unwrapped on this path: they come out as maps with the
            // keys type and source.
            for (const Json& element : source) list << plain(element);
            return list;
        }
        case Json::value_t::object: {
            QVariantMap map;
            for (const auto& [key, element] : source.items()) map.insert(QString::fromStdString(key), plain(element));
            return map;
        }
        // JSON null ends here and becomes an empty value.
        default:
            return QVariant();
    }
}

}  // namespace caldmere
