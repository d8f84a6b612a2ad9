/*
 * Builds one text line from a message and its values and writes it through Qt's message output.
 * The toLogValue overloads reduce JSON and type-erased payloads to a QVariant beforehand;
 * toRestString then appends the text that textOf gives for each value. textOf and elementText call
 * each other, so nested lists end up in one comma-joined text. Among the level methods debug goes
 * to qDebug, fatal writes nothing and the others share qInfo.
 */
#include "core/util/LogUtil.h"

#include "platform/TypeName.h"

#include <QDebug>

namespace caldmere {
namespace {

bool isList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

// Inside a list a missing element is blank, as a joined list shows it.
QString elementText(const QVariant& value) { return value.isValid() ? LogUtil::textOf(value) : QString(); }

void write(const QString& line, bool debugLevel) {
    // noquote() keeps QDebug from wrapping the line in quotation marks and escaping its special
    // characters.
    if (debugLevel)
        qDebug().noquote() << line;
    else
        qInfo().noquote() << line;
}

}  // namespace

QVariant toLogValue(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        // A discarded value is what the JSON parser yields for bad input when exceptions are off;
        // it is treated like null.
        case Json::value_t::discarded:
            return QVariant();
        case Json::value_t::array: {
            QVariantList items;
            // Recursion turns inner arrays into inner lists, and a null element into an invalid
            // QVariant, which elementText later shows as blank.
            for (const auto& element : value) items << toLogValue(element);
            return items;
        }
        default:
            return loose::toText(value);
    }
}

QVariant toLogValue(const std::any& value) {
    if (!value.has_value()) return QVariant();
    // any_cast matches the exact stored type and converts nothing, so a float or a const char*
    // passes all these tests and ends as the "[object ...]" text.
    if (auto text = std::any_cast<QString>(&value)) return *text;
    if (auto variant = std::any_cast<QVariant>(&value)) return *variant;
    if (auto json = std::any_cast<Json>(&value)) return toLogValue(*json);
    if (auto list = std::any_cast<QVariantList>(&value)) return *list;
    if (auto list = std::any_cast<QStringList>(&value)) return *list;
    if (auto number = std::any_cast<int>(&value)) return *number;
    if (auto number = std::any_cast<qint64>(&value)) return *number;
    if (auto number = std::any_cast<double>(&value)) return *number;
    if (auto flag = std::any_cast<bool>(&value)) return *flag;
    return QStringLiteral("[object %1]").arg(shortTypeName(value.type()));
}

QString maskSecret(const QString& secret) {
    if (secret.isEmpty()) return QString();
    // At 11 characters nothing of the secret shows; at 12 the last 4 do, so at most a third is
    // ever revealed.
    if (secret.size() < 12) return QStringLiteral("***");
    return QStringLiteral("***") + secret.right(4);
}

void LogUtil::fatal(const QString& message, const QVariantList& values) { (void)toRestString(message, values); }
void LogUtil::error(const QString& message, const QVariantList& values) { write(toRestString(message, values), false); }
void LogUtil::warn(const QString& message, const QVariantList& values) { write(toRestString(message, values), false); }
void LogUtil::info(const QString& message, const QVariantList& values) { write(toRestString(message, values), false); }
void LogUtil::debug(const QString& message, const QVariantList& values) { write(toRestString(message, values), true); }
void LogUtil::state(const QString& message, const QVariantList& values) { write(toRestString(message, values), false); }

QString LogUtil::toRestString(const QString& message, const QVariantList& values) {
    // Emptiness is tested first because first() needs an element. When the first value is a list,
    // the values after it are dropped: "a" with the list (1, 2) and then 3 gives "a 1 2".
    const QVariantList& rest = !values.isEmpty() && isList(values.first()) ? values.first().toList() : values;
    QString line = message;
    for (const auto& value : rest) line += u' ' + textOf(value);
    return line;
}

QString LogUtil::textOf(const QVariant& value) {
    // A null QString inside a QVariant is still valid, so it prints as empty text and not as
    // "null".
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr) return QStringLiteral("null");
    switch (value.typeId()) {
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            QStringList parts;
            // Only invalid elements are blank: 1, an invalid value and 2 give "1,,2", while an
            // element holding nullptr is valid and still reads "null".
            for (const auto& element : value.toList()) parts << elementText(element);
            return parts.join(u',');
        }
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QMetaType::Double:
        case QMetaType::Float:
            return loose::numberToText(value.toDouble());
        default:
            return value.toString();
    }
}

}  // namespace caldmere
