#include "net/channel/Serializers.h"

#include "core/util/LogUtil.h"

#include <stdexcept>

namespace caldmere {

namespace {
Json parseObject(const QByteArray& body) {
    Json object = Json::parse(body.constData(), body.constData() + body.size());
    if (!object.is_object()) throw std::runtime_error("the message is not a JSON object");
    return object;
}
}  // namespace

Json PushSerializer::read(const QByteArray& body) {
    const QString text = QString::fromUtf8(body);
    LogUtil::info(QStringLiteral("\nAMQP Stream:") + text + QStringLiteral("\n"));
    Json object = parseObject(body);
    if (handler_) handler_(object);
    return object;
}

Json JSONSerializer::read(const QByteArray& body) { return parseObject(body); }

QByteArray JSONSerializer::write(const Json& object) { return QByteArray::fromStdString(object.dump()); }

}  // namespace caldmere
