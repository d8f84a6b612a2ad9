#pragma once
// The local log: one plain line per call on the debug output, with no level mark and no time. It
// never leaves the device; the remote error log is the separate LogEvent road.
//
// Nothing secret goes in: callers that must mention a token, a device or session id, a receipt or
// a signature pass it through maskSecret() first.

#include "core/records/Json.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <any>
#include <type_traits>

namespace caldmere {

// One value of a log line. Texts, numbers, booleans, lists and JSON convert; an empty QVariant
// stands for a missing value.
inline QVariant toLogValue(const QVariant& value) { return value; }
inline QVariant toLogValue(const QString& value) { return value; }
inline QVariant toLogValue(const char* value) { return QString::fromUtf8(value); }
inline QVariant toLogValue(std::nullptr_t) { return QVariant(); }
inline QVariant toLogValue(const QStringList& value) { return QVariant(value); }
inline QVariant toLogValue(const QVariantList& value) { return QVariant(value); }
QVariant toLogValue(const Json& value);
// The payload of an event or a remote-log request; a type the log cannot show gives its class name.
QVariant toLogValue(const std::any& value);
template <class T>
requires std::is_arithmetic_v<T> QVariant toLogValue(T value) {
    if constexpr (std::is_same_v<T, bool>)
        return QVariant(value);
    else if constexpr (std::is_floating_point_v<T>)
        return QVariant(static_cast<double>(value));
    else if constexpr (std::is_signed_v<T>)
        return QVariant(static_cast<qint64>(value));
    else
        return QVariant(static_cast<quint64>(value));
}

// "***" and the last four characters of a long secret, "***" for a short one, "" for none; enough
// to tell two values apart in a line without giving either away.
QString maskSecret(const QString& secret);

class LogUtil {
public:
    // The line is built and dropped.
    static void fatal(const QString& message, const QVariantList& values = {});
    static void error(const QString& message, const QVariantList& values = {});
    static void warn(const QString& message, const QVariantList& values = {});
    static void info(const QString& message, const QVariantList& values = {});
    static void debug(const QString& message, const QVariantList& values = {});
    static void state(const QString& message, const QVariantList& values = {});

    // The same with the values written out: LogUtil::infoOf("a", 1, "b") writes "a 1 b".
    template <class... V>
    static void infoOf(const QString& message, const V&... values) {
        info(message, QVariantList{toLogValue(values)...});
    }

    // info() of an object's text form: its toString() when it has one.
    template <class T>
    static void toLog(const T& object) {
        if constexpr (requires { object.toString(); })
            info(object.toString());
        else
            info(textOf(toLogValue(object)));
    }

    // Kept for callers of the old interface; the log has nothing to trim.
    static void trim() {}

    // The line: the message, then a blank and the text of each value. A first value that is a list
    // stands for all the values.
    static QString toRestString(const QString& message, const QVariantList& values);
    // The text of one value: "null" for none, a list's elements joined by commas.
    static QString textOf(const QVariant& value);
};

}  // namespace caldmere
