#pragma once
// The stored form of one value of the local store: the name of its type and the value itself.
// Arrays and objects hold stored forms in turn, so a date or a byte array deep inside a list
// comes back as a date or a byte array. CloneUtil turns a stored form back into a value.

#include "core/records/Json.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace caldmere {

struct LSOItem {
    static inline const QString BOOLEAN = QStringLiteral("Boolean");
    static inline const QString INT = QStringLiteral("int");
    static inline const QString UINT = QStringLiteral("uint");
    static inline const QString LONG = QStringLiteral("long");
    static inline const QString ULONG = QStringLiteral("ulong");
    static inline const QString NUMBER = QStringLiteral("Number");
    static inline const QString STRING = QStringLiteral("String");
    static inline const QString DATE = QStringLiteral("Date");
    static inline const QString BYTE_ARRAY = QStringLiteral("ByteArray");
    static inline const QString ARRAY = QStringLiteral("Array");
    static inline const QString STRING_LIST = QStringLiteral("StringList");
    static inline const QString OBJECT = QStringLiteral("Object");
    static inline const QString NONE = QStringLiteral("null");
    // Values nest at most this deep; the store refuses deeper ones and treats a deeper file as
    // damaged.
    static constexpr int MAX_DEPTH = 32;

    QString type;
    Json source;

    // The stored form of a value; none when the value (or anything inside it) is of a type the
    // store cannot hold, or nests too deep.
    static std::optional<LSOItem> of(const QVariant& value);
    // A stored form read back from disk; none when the JSON is not one.
    static std::optional<LSOItem> fromJson(const Json& json);
    Json toJson() const { return Json{{"type", type.toStdString()}, {"source", source}}; }

private:
    static std::optional<LSOItem> of(const QVariant& value, int depth);
};

class CloneUtil {
public:
    // The source as a value of the type recorded with it. When the type is unknown or the source
    // does not fit it, the source comes back as it was stored, in its plain form.
    static QVariant strongType(const Json& source, const QString& type);
    // A stored JSON value as plain texts, numbers, booleans, lists and maps.
    static QVariant plain(const Json& source);
};

}  // namespace caldmere
