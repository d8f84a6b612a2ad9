#include "net/channel/Serializers.h"

#include "core/util/LogUtil.h"
#include "platform/BoundedJson.h"

#include <stdexcept>

namespace caldmere {

namespace {
// The message's object, through the bounded reader; the error names what is wrong, never the body.
Json parseObject(const QByteArray& body) {
    QString why;
    std::optional<Json> object = BoundedJson::parse(body, &why);
    if (!object) throw std::runtime_error("the message is refused: " + why.toStdString());
    if (!object->is_object()) throw std::runtime_error("the message is not a JSON object");
    return std::move(*object);
}
}  // namespace

Json PushSerializer::read(const QByteArray& body) {
    // A body past the reader's bounds is named by them alone, not written out.
    const QString refused = BoundedJson::refusal(body);
    const QString text = refused.isEmpty() ? QString::fromUtf8(body) : QStringLiteral("(refused: %1)").arg(refused);
    LogUtil::info(QStringLiteral("\nAMQP Stream:") + text + QStringLiteral("\n"));
    Json object = parseObject(body);
    if (handler_) handler_(object);
    return object;
}

Json JSONSerializer::read(const QByteArray& body) { return parseObject(body); }

QByteArray JSONSerializer::write(const Json& object) { return QByteArray::fromStdString(object.dump()); }

}  // namespace caldmere
