/*
 * Converts JSON values to numbers, texts and truth values by the rules of a loosely typed script.
 * Text and number conversion lean on each other: a list becomes a number through its joined text,
 * and a number inside a list becomes text by `numberToText`. Going on to whole numbers is a
 * separate step with two manners: `toInt32` and `toUint32` wrap, while the clamping functions stop
 * at the nearest end.
 */
#include "core/records/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace caldmere::loose {

double textToNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 0;
    bool ok = false;
    // The hexadecimal form takes no sign: "0x1F" gives 31, but "-0x1F" falls to the character
    // check below and gives NaN for its `x`.
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const qulonglong value = trimmed.mid(2).toULongLong(&ok, 16);
        return ok ? double(value) : std::numeric_limits<double>::quiet_NaN();
    }
    if (trimmed == QLatin1String("Infinity") || trimmed == QLatin1String("+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (trimmed == QLatin1String("-Infinity")) return -std::numeric_limits<double>::infinity();
    // Only the plain decimal forms: no "nan", "inf" or thousands separators.
    for (QChar c : trimmed)
        if (!(c.isDigit() || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-'))
            return std::numeric_limits<double>::quiet_NaN();
    const double value = trimmed.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

double toNumber(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return 0;
        case Json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return value.get<double>();
        case Json::value_t::string:
            return textToNumber(toQString(value.get<std::string>()));
        case Json::value_t::array:
            // So [] gives 0, [5] gives 5, and [1,2] gives NaN because of the comma.
            return textToNumber(toText(value));
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

// Values from 2^31 up to 2^32 come out negative: 4294967295 gives -1.
qint32 toInt32(double number) { return qint32(toUint32(number)); }

quint32 toUint32(double number) {
    if (!std::isfinite(number)) return 0;
    const double cut = std::trunc(number);
    // `fmod` keeps the sign, so a negative rest is moved up by 2^32: -1.5 is cut to -1 and gives
    // 4294967295.
    const double wrapped = std::fmod(cut, 4294967296.0);
    return quint32(qint64(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
}

qint64 toInt64(const Json& value) {
    // Unsigned comes first because the library counts unsigned values as integers too. Whole
    // numbers skip double, which would lose digits past 2^53.
    if (value.is_number_unsigned())
        return qint64(std::min(value.get<quint64>(), quint64(std::numeric_limits<qint64>::max())));
    if (value.is_number_integer()) return value.get<qint64>();
    if (!value.is_number_float()) return 0;
    return clampToInt64(value.get<double>());
}

qint64 clampToInt64(double number) {
    // NaN fails both comparisons below and casting it is undefined, so it must leave here.
    if (std::isnan(number)) return 0;
    // 2^63 is the first double past the top; the bottom, -2^63, is itself a 64-bit value.
    if (number >= 9223372036854775808.0) return std::numeric_limits<qint64>::max();
    if (number <= -9223372036854775808.0) return std::numeric_limits<qint64>::min();
    return qint64(number);
}

// The caller must do the sum or product in 64 bits already; 3000000000 then gives 2147483647.
qint32 clampToInt32(qint64 number) {
    return qint32(std::clamp<qint64>(number, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QString numberToText(double number) {
    if (std::isnan(number)) return QStringLiteral("NaN");
    if (std::isinf(number)) return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // From 1e21 up the exponent form below is used: 1e21 reads "1e+21". Negative zero loses its
    // sign.
    if (number == std::trunc(number) && std::fabs(number) < 1e21)
        return QString::number(number, 'f', 0) == QLatin1String("-0") ? QStringLiteral("0")
                                                                      : QString::number(number, 'f', 0);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    // `to_chars` writes no closing zero, so the length is passed.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString toText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return QString();
        case Json::value_t::boolean:
            return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return numberToText(value.get<double>());
        case Json::value_t::string:
            return toQString(value.get<std::string>());
        case Json::value_t::array: {
            QStringList parts;
            // Inner lists flatten and null leaves an empty place: [1,[2,3],null] gives "1,2,3,".
            for (const auto& element : value) parts << (element.is_null() ? QString() : toText(element));
            return parts.join(u',');
        }
        default:
            return QStringLiteral("[object Object]");
    }
}

bool toBoolean(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return false;
        case Json::value_t::boolean:
            return value.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            return !(number == 0 || std::isnan(number));
        }
        case Json::value_t::string:
            // Only the empty text is false; "0" and "false" are true.
            return !value.get<std::string>().empty();
        default:
            // Lists and objects are true even when empty.
            return true;
    }
}

}  // namespace caldmere::loose
